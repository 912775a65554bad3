"""Element user data over HTTP, as a sync script keeps it: two keys stored on a wall and one of
them deleted leave the other to read, each call one undo step; a wall locked by the user fails
alone while the other items of the call are stored, and unlocking it lets the same call through."""

import unittest

from orvak_host import SavedSampleTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
EAST_WALL = {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"}
NOT_EDITABLE = ("Failed to store the user data: the element is not editable (locked, on a locked layer, "
                "or not reserved by you in Teamwork).")


def pairs(**values):
    return [{"key": key, "value": value} for key, value in values.items()]


class ElementUserDataTest(SavedSampleTestCase):

    folder_prefix = "element-user-data-"

    def read(self, *ids, **parameters):
        return self.host.execute_ok("GetElementUserData", {"elements": [{"elementId": i} for i in ids], **parameters})["elementUserData"]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_two_keys_stored_one_deleted_the_other_read(self):
        steps_before = len(self.undo_titles())
        stored = self.host.execute_ok("SetElementUserData", {"elementUserData": [
            {"elementId": SOUTH_WALL, "userData": pairs(**{"sync.dbId": "W-17", "sync.stamp": "2026-12-29T12:00"})}]})
        self.assertEqual(stored, {"executionResults": [{"success": True}]})
        deleted = self.host.execute_ok("SetElementUserData", {"elementUserData": [
            {"elementId": SOUTH_WALL, "keysToDelete": ["sync.dbId"]}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertEqual(self.read(SOUTH_WALL, EAST_WALL), [{"userData": pairs(**{"sync.stamp": "2026-12-29T12:00"})}, {"userData": []}])
        self.assertEqual(self.undo_titles()[steps_before:], ["SetElementUserData", "SetElementUserData"])

    def test_locked_wall_fails_alone_until_unlocked(self):
        self.host.call("Host.LockElement", {"elementId": SOUTH_WALL, "locked": True})
        request = {"elementUserData": [{"elementId": SOUTH_WALL, "userData": pairs(k="1")},
                                       {"elementId": EAST_WALL, "userData": pairs(k="1")}]}
        answer = self.host.execute_ok("SetElementUserData", request)["executionResults"]
        self.assertEqual(answer, [{"success": False, "error": {"code": 0x81060133 - 2**32, "message": NOT_EDITABLE}}, {"success": True}])
        self.assertEqual(self.read(SOUTH_WALL, EAST_WALL), [{"userData": []}, {"userData": pairs(k="1")}])
        self.host.call("Host.LockElement", {"elementId": SOUTH_WALL, "locked": False})
        self.assertEqual(self.host.execute_ok("SetElementUserData", request)["executionResults"], [{"success": True}] * 2)
        self.assertEqual(self.read(SOUTH_WALL, keys=["k"]), [{"userData": pairs(k="1")}])


if __name__ == "__main__":
    unittest.main()
