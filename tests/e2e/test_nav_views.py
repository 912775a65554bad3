"""A script fills the sample's View Map and tidies it up again: it makes a folder, clones the Ground
Floor into it, makes an independent view of "Section A-A" there and a new worksheet, then deletes
both views and the worksheet with DeleteNavigatorItems and proves they are gone. A view another
Teamwork member holds stays. Every answer is checked against the command's response schema."""

import json
import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

NO_ACCESS_RIGHT = -2130312909  # 0x81060133
VIEW_MAP_ROOT = "7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01"
GROUND_FLOOR = "9A45E67A-E7D1-4273-8EC0-357905D86105"
SECTION_A_A = "B525FA9C-6B9C-406E-8894-5D3047AF044C"
WORKING_VIEWS = "909C6A54-9174-4CAB-B004-26AA9E04DD61"


class NavViewsTest(SavedSampleTestCase):

    def navigator(self):
        """The navigator items by guid, as the project file keeps them."""
        path = self.path("navigator.pln")
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as f:
            items = json.load(f)["navigator"]
        os.remove(path)
        return {item["guid"]: item for item in items}

    def children(self, parent):
        return [item["name"] for item in self.navigator().values() if item["parent"] == parent]

    def new_item(self, command, parameters):
        answer = self.host.execute_ok(command, parameters)
        item = answer["navigatorItems"][0] if "navigatorItems" in answer else answer
        self.assertIn("navigatorItemId", item, answer)
        return item["navigatorItemId"]

    def test_views_and_a_worksheet_made_and_deleted_again(self):
        folder = self.new_item("CreateViewMapFolder", {"folderName": "Review"})
        self.assertIn("Review", self.children(VIEW_MAP_ROOT))
        clone = self.new_item("CloneProjectMapItemToViewMap", {"viewsData": [
            {"navigatorItemId": {"guid": GROUND_FLOOR}, "parentNavigatorItemId": folder}]})
        view = self.new_item("CreateViewsInViewMap", {"viewsData": [
            {"navigatorItemId": {"guid": SECTION_A_A}, "parentNavigatorItemId": folder, "name": "Section A-A for review"}]})
        worksheet = self.host.execute_ok("CreateWorksheets", {"worksheetsData": [{"name": "Roof Sketch", "referenceId": "WS-02"}]})["databases"][0]

        items = self.navigator()
        self.assertEqual(self.children(folder["guid"]), ["Ground Floor", "Section A-A for review"])
        self.assertEqual(items[clone["guid"]]["source"], GROUND_FLOOR)
        self.assertNotIn("isIndependent", items[clone["guid"]])
        self.assertEqual(items[view["guid"]]["source"], SECTION_A_A)
        self.assertTrue(items[view["guid"]]["isIndependent"])
        self.assertTrue(items[view["guid"]]["customName"])

        deleted = self.host.execute_ok("DeleteNavigatorItems", {"navigatorItemIds": [
            {"navigatorItemId": clone}, {"navigatorItemId": view}, {"navigatorItemId": worksheet["navigatorItemId"]}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}] * 3})

        gone = self.host.execute_ok("GetDatabaseIdFromNavigatorItemId", {"navigatorItemIds": [
            {"navigatorItemId": clone}, {"navigatorItemId": view}, {"navigatorItemId": worksheet["navigatorItemId"]}]})["databases"]
        self.assertEqual([("error" in entry) for entry in gone], [True, True, True], gone)
        worksheets = self.host.execute_ok("GetDatabases", {"types": ["Worksheet"]})["databases"]
        self.assertNotIn(worksheet["databaseId"], [entry["databaseId"] for entry in worksheets])
        self.assertEqual(self.children(folder["guid"]), [])
        self.assertIn("Stair Worksheet", self.children(self.project_map_root()))

    def project_map_root(self):
        return next(guid for guid, item in self.navigator().items() if item["map"] == 1 and item["parent"] is None)

    def test_the_view_map_root_is_refused_and_nothing_is_made(self):
        before = self.children(VIEW_MAP_ROOT)
        answer = self.host.execute_ok("CloneProjectMapItemToViewMap", {"viewsData": [
            {"navigatorItemId": {"guid": GROUND_FLOOR}, "parentNavigatorItemId": {"guid": VIEW_MAP_ROOT}}]})
        self.assertEqual(answer["navigatorItems"][0]["error"]["code"], BAD_PARAMETERS)
        answer = self.host.execute_ok("CreateViewsInViewMap", {"viewsData": [
            {"navigatorItemId": {"guid": SECTION_A_A}, "parentNavigatorItemId": {"guid": VIEW_MAP_ROOT}}]})
        self.assertEqual(answer["navigatorItems"][0]["error"]["code"], BAD_PARAMETERS)
        self.assertEqual(self.children(VIEW_MAP_ROOT), before)

    def test_a_view_another_member_holds_stays(self):
        view = self.new_item("CreateViewsInViewMap", {"viewsData": [
            {"navigatorItemId": {"guid": SECTION_A_A}, "parentNavigatorItemId": {"guid": WORKING_VIEWS}}]})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "currentMember": {"userId": 1, "userName": "Ada"},
                                                   "members": [{"userId": 7, "userName": "Grace"}]})
        self.host.call("Host.SetReservation", {"objectId": view, "memberId": 7})
        result = self.host.execute_ok("DeleteNavigatorItems", {"navigatorItemIds": [{"navigatorItemId": view}]})["executionResults"][0]
        self.assertEqual(result["error"]["code"], NO_ACCESS_RIGHT)
        self.assertIn(view["guid"], self.navigator())
        self.host.call("Host.SetReservation", {"objectId": view, "reserved": False})
        result = self.host.execute_ok("DeleteNavigatorItems", {"navigatorItemIds": [{"navigatorItemId": view}]})["executionResults"][0]
        self.assertEqual(result, {"success": True})
        self.assertNotIn(view["guid"], self.navigator())


if __name__ == "__main__":
    unittest.main()
