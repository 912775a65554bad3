"""A script renames items of the sample's navigator with RenameNavigatorItem: the Layout Book's
"Plans" gets a new name and layout number (read back with GetLayoutSettings), and the Project Map
item of "Section A-A" renames the section behind it, so that its marker and its database show the
new name; a segment of a new interior elevation, which opens a view of its own, is renamed through
its item and the undo puts the old name back. Every answer is checked against the command's
response schema."""

import json
import os
import unittest

from orvak_host import SavedSampleTestCase

PLANS_ITEM = "0A96D4FA-FF51-4DF3-B332-ADF6CB55D5E2"
PLANS_DATABASE = "17FF7670-A4D5-476F-98B2-CC70918F5768"
SECTION_ITEM = "B525FA9C-6B9C-406E-8894-5D3047AF044C"
SECTION_MARKER = "F4C4ADA7-E488-4F97-9D93-03AA65A39C75"
SECTION_DATABASE = "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B"
STORY_ITEM = "9A45E67A-E7D1-4273-8EC0-357905D86105"
NOT_DONE = -2130312311  # 0x81060389


class NavRenameTest(SavedSampleTestCase):

    def rename(self, item, **fields):
        return self.host.execute_ok("RenameNavigatorItem", {"navigatorItemId": {"guid": item}, **fields})

    def layout_settings(self):
        return self.host.execute_ok("GetLayoutSettings", {"layoutDatabaseIds": [{"databaseId": {"guid": PLANS_DATABASE}}]})["layoutSettings"][0]

    def section_database(self):
        databases = self.host.execute_ok("GetDatabases", {"types": ["Section"]})["databases"]
        return next(entry for entry in databases if entry["databaseId"]["guid"] == SECTION_DATABASE)

    def test_plans_takes_a_new_name_and_layout_number(self):
        self.assertEqual(self.rename(PLANS_ITEM, newName="Floor Plans", newId="A-100"), {"success": True})
        settings = self.layout_settings()
        self.assertEqual(settings["customLayoutNumber"], "A-100")
        self.assertTrue(settings["customLayoutNumbering"])
        item = self.host.call("Host.GetNavigatorItem", {"navigatorItemId": {"guid": PLANS_ITEM}})
        self.assertEqual((item["name"], item["customName"]), ("Floor Plans", True))
        self.assertEqual(item["id"], "A-100")

    def test_the_section_behind_its_project_map_item_is_renamed(self):
        self.assertEqual(self.rename(SECTION_ITEM, newName="Section North", newId="S-10"), {"success": True})
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": {"guid": SECTION_MARKER}}]})
        self.assertEqual(details["detailsOfElements"][0]["details"]["name"], "Section North")
        database = self.section_database()
        self.assertEqual((database["name"], database["referenceId"]), ("Section North", "S-10"))
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "RenameNavigatorItemCommand")

    def project_map_item_of(self, database_guid):
        """The Project Map item of the database, as the project file keeps it."""
        path = self.path("items.pln")
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as f:
            navigator = json.load(f)["navigator"]
        os.remove(path)
        return next(item["guid"] for item in navigator if item["map"] == 1 and item["database"] == database_guid)

    def interior_elevation_views(self):
        return self.host.execute_ok("GetDatabases", {"types": ["InteriorElevation"]})["databases"]

    def test_an_interior_elevation_segment_is_renamed_through_its_item(self):
        created = self.host.execute_ok("CreateInteriorElevations", {"interiorElevationsData": [
            {"name": "Kitchen", "id": "IE-01", "nodeCoordinates": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 4, "y": 3}]}]})
        marker = created["elements"][0]["elementId"]["guid"]
        views = self.interior_elevation_views()
        self.assertEqual([(view["name"], view["referenceId"]) for view in views], [("Kitchen 1", "IE-01.1"), ("Kitchen 2", "IE-01.2")])

        item = self.project_map_item_of(views[1]["databaseId"]["guid"])
        self.assertEqual(self.rename(item, newName="Window Wall"), {"success": True})
        self.assertEqual([view["name"] for view in self.interior_elevation_views()], ["Kitchen 1", "Window Wall"])
        segments = self.host.call("Host.GetElementRecord", {"elementId": {"guid": marker}})["memo"]["intElevSegments"]
        self.assertEqual([segment["cutPlName"] for segment in segments], ["Kitchen 1", "Window Wall"])
        self.assertEqual(self.host.call("Host.GetNavigatorItem", {"navigatorItemId": {"guid": item}})["name"], "Window Wall")

        self.host.call("Host.Undo")
        self.assertEqual([view["name"] for view in self.interior_elevation_views()], ["Kitchen 1", "Kitchen 2"])
        self.assertEqual(self.host.call("Host.GetNavigatorItem", {"navigatorItemId": {"guid": item}})["name"], "Kitchen 2")

    def test_a_story_item_is_refused_and_stays(self):
        answer = self.rename(STORY_ITEM, newName="Level 0")
        self.assertFalse(answer["success"])
        self.assertEqual(answer["error"]["code"], NOT_DONE)
        item = self.host.call("Host.GetNavigatorItem", {"navigatorItemId": {"guid": STORY_ITEM}})
        self.assertEqual(item["name"], "Ground Floor")


if __name__ == "__main__":
    unittest.main()
