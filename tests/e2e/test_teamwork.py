"""Teamwork as a coordination script drives it over HTTP: the solo sample is no Teamwork project;
once shared, another member's reservation of a wall shows as a conflict and as a locked status,
the wall is refused to the script's changes until it is the script's, a grant hands it over, and
a layout made in the shared project is its maker's, and reserving the Hotlink and XRef management
names the script's member as its holder. A free wall moves and a building material goes only once
the member has reserved it (the wall itself, the material through its lockable set); a wall the
member makes is theirs at once."""

import unittest

from orvak_host import SavedSampleTestCase

NO_ACCESS_RIGHT = -2130312909  # 0x81060133


def element(guid):
    return {"elementId": {"guid": guid}}


class TeamworkTest(SavedSampleTestCase):
    folder_prefix = "teamwork-"

    def share(self, **extra):
        parameters = {"teamwork": True, "serverUrl": "https://bimcloud.example:1234", "projectName": "Tower",
                      "currentMember": {"userId": 1, "userName": "anna", "fullName": "Anna Berg"},
                      "members": [{"userId": 2, "userName": "ben", "fullName": "Ben Cole"}]}
        parameters.update(extra)
        self.host.call("Host.SetTeamworkProject", parameters)

    def first_wall(self):
        return self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]["guid"]

    def test_the_solo_sample_is_no_teamwork_project(self):
        self.assertEqual(self.host.execute_ok("GetTeamworkProjectInfo", {}), {"isTeamwork": False, "isOnline": False})
        self.assertEqual(self.host.execute_ok("GetTeamworkStatus", {}), {"isShared": False, "isOnline": False})
        self.assertEqual(self.host.execute_ok("TeamworkSend", {})["success"], False)

    def test_another_members_wall_is_a_conflict_locked_and_not_editable_until_granted_back(self):
        self.share()
        info = self.host.execute_ok("GetTeamworkProjectInfo", {})
        self.assertEqual(info, {"isTeamwork": True, "isOnline": True, "userId": 1, "userName": "anna",
                                "serverUrl": "https://bimcloud.example:1234", "projectName": "Tower"})
        wall = self.first_wall()
        self.host.call("Host.SetReservation", {"elementId": {"guid": wall}, "memberId": 2})

        reserved = self.host.execute_ok("ReserveElements", {"elements": [element(wall)]})
        self.assertEqual(reserved, {"executionResult": {"success": True},
                                    "conflicts": [{"elementId": {"guid": wall}, "user": {"userId": 2, "userName": "ben"}}]})
        status = self.host.execute_ok("GetReservationStatusOfElements", {"elements": [element(wall)]})
        self.assertEqual(status["reservationStatuses"], [{"status": "Locked", "reservedBy": {"userId": 2, "userName": "ben"}}])

        stored = self.host.execute_ok("SetElementUserData", {"elementUserData": [{"elementId": {"guid": wall}, "userData": [{"key": "k", "value": "v"}]}]})
        self.assertEqual(stored["executionResults"][0]["error"]["code"], NO_ACCESS_RIGHT)

        # Ben lets go; the script reserves the wall, may change it, and hands it back.
        self.host.call("Host.SetReservation", {"elementId": {"guid": wall}, "reserved": False})
        self.assertEqual(self.host.execute_ok("ReserveElements", {"elements": [element(wall)]}), {"executionResult": {"success": True}})
        stored = self.host.execute_ok("SetElementUserData", {"elementUserData": [{"elementId": {"guid": wall}, "userData": [{"key": "k", "value": "v"}]}]})
        self.assertEqual(stored["executionResults"], [{"success": True}])
        self.assertEqual(self.host.execute_ok("GrantElements", {"elements": [element(wall)], "userId": 2}), {"success": True})
        status = self.host.execute_ok("GetReservationStatusOfElements", {"elements": [element(wall)]})
        self.assertEqual(status["reservationStatuses"][0]["status"], "Locked")

    def wall_start(self, wall):
        # The project file's form: [x, y], left out at the origin.
        x, y = self.host.call("Host.GetElementRecord", {"elementId": {"guid": wall}})["record"].get("begC", [0.0, 0.0])
        return {"x": x, "y": y}

    def move(self, wall, dx):
        return self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": {"guid": wall}, "moveVector": {"x": dx, "y": 0.0, "z": 0.0}}]})["executionResults"][0]

    def test_a_free_wall_moves_only_once_reserved_and_a_new_wall_is_its_makers(self):
        self.share()
        wall = self.first_wall()
        start = self.wall_start(wall)
        status = self.host.execute_ok("GetReservationStatusOfElements", {"elements": [element(wall)]})
        self.assertEqual(status["reservationStatuses"], [{"status": "Free"}])
        self.assertEqual(self.move(wall, 1.0), {"success": False, "error": {
            "code": -2130313215, "message": "The element was not moved, because it is not editable."}})
        self.assertEqual(self.wall_start(wall), start)

        self.assertEqual(self.host.execute_ok("ReserveElements", {"elements": [element(wall)]}), {"executionResult": {"success": True}})
        self.assertEqual(self.move(wall, 1.0), {"success": True})
        moved = self.wall_start(wall)
        self.assertAlmostEqual(moved["x"], start["x"] + 1.0)
        self.assertAlmostEqual(moved["y"], start["y"])

        # Let go, the wall is refused again.
        self.assertEqual(self.host.execute_ok("ReleaseElements", {"elements": [element(wall)]}), {"success": True})
        self.assertFalse(self.move(wall, 1.0)["success"])
        self.assertEqual(self.wall_start(wall), moved)

        made = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 40, "y": 40}, "endCoordinate": {"x": 44, "y": 40}, "height": 3.0, "thickness": 0.2}]})
        new_wall = made["elements"][0]["elementId"]["guid"]
        status = self.host.execute_ok("GetReservationStatusOfElements", {"elements": [element(new_wall)]})
        self.assertEqual(status["reservationStatuses"][0]["status"], "Editable")
        self.assertEqual(self.move(new_wall, 0.5), {"success": True})
        self.assertAlmostEqual(self.wall_start(new_wall)["x"], 40.5)

    def test_a_building_material_is_deleted_only_with_its_lockable_set_reserved(self):
        self.share()

        def material_names():
            return [item["name"] for item in self.host.execute_ok(
                "GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"]]

        listed = self.host.execute_ok("GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"]
        last = listed[-1]
        request = {"attributesToDelete": [{"attributeType": "BuildingMaterial", "attributeId": {"attributeId": last["attributeId"]}}]}
        self.assertEqual(self.host.execute_ok("DeleteAttributes", request), {"executionResults": [
            {"success": False, "error": {"code": NO_ACCESS_RIGHT, "message": "Failed to delete."}}]})
        self.assertEqual(len(material_names()), len(listed))

        self.assertEqual(self.host.execute_ok("ReserveLockableObjectSet", {"objectSetName": "BuildingMaterials"}),
                         {"executionResult": {"success": True}})
        self.assertEqual(self.host.execute_ok("DeleteAttributes", request), {"executionResults": [{"success": True}]})
        self.assertNotIn(last["name"], material_names())

    def test_a_layout_made_in_the_shared_project_is_owned_by_its_maker(self):
        self.share()
        made = self.host.execute_ok("CreateLayout", {"layoutsData": [{"masterLayoutName": "Master A3", "layoutName": "Shared sheet"}]})
        layout = made["databases"][0]["databaseId"]["guid"]
        sample_layout = "6ABB35B8-9E38-463B-B802-CE130BC66C49"
        owners = self.host.execute_ok("GetTeamworkOwnersOfDatabases", {"databases": [
            {"databaseId": {"guid": layout}}, {"databaseId": {"guid": sample_layout}}]})["owners"]
        self.assertEqual(owners, [{"userId": 1, "userName": "anna"}, {"userId": 0, "userName": ""}])

    def test_the_hotlink_management_reserved_names_the_member_and_is_released(self):
        self.share()
        self.assertNotIn("hotlinkCacheManagementOwner", self.host.execute_ok("GetTeamworkStatus", {}))
        self.assertEqual(self.host.execute_ok("ReserveHotlinkCacheManagement", {}), {"executionResult": {"success": True}})
        status = self.host.execute_ok("GetTeamworkStatus", {})
        self.assertEqual(status["hotlinkCacheManagementOwner"], {"userId": 1, "userName": "anna"})
        self.assertEqual([user["userName"] for user in status["users"]], ["anna", "ben"])
        self.assertEqual(self.host.execute_ok("GetLockableObjectSetStatus", {"objectSetName": "HotlinkManagement"})["status"], "Editable")
        self.assertEqual(self.host.execute_ok("ReleaseHotlinkCacheManagement", {}), {"success": True})
        self.assertNotIn("hotlinkCacheManagementOwner", self.host.execute_ok("GetTeamworkStatus", {}))

        self.host.call("Host.SetReservation", {"lockableObjectSet": "HotlinkManagement", "memberId": 2})
        refused = self.host.execute_ok("ReserveHotlinkCacheManagement", {})
        self.assertEqual(refused["conflicts"], [{"userId": 2, "userName": "ben"}])
        self.assertFalse(refused["executionResult"]["success"])


if __name__ == "__main__":
    unittest.main()
