"""Deleting and locking elements over HTTP on the sample project: DeleteElements deletes a zone in
a call of its own before its walls, LockElements and UnlockElements set and clear the lock that
refuses changes, and DeleteSelectedElements deletes what the user selected. Each test undoes its
own step, so the sample project stays as it was for the next."""

import unittest

from orvak_host import HostTestCase

ZONE = {"guid": "A0C8536E-626F-40A3-95F2-A985DBA32EE1"}
WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
OTHER_WALL = {"guid": "598DF79F-252C-44A9-852F-7F0A26A58C8A"}
WINDOW = {"guid": "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"}
WALL_LABEL = {"guid": "B96B68DB-304B-419B-BE80-9026AA442180"}  # the associative label of WALL


def elements(*ids):
    return {"elements": [{"elementId": element_id} for element_id in ids]}


class ElementRemovalTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.host.call("Host.ClearCallLog")

    def undo_afterwards(self, title):
        self.addCleanup(lambda: self.assertEqual(self.host.call("Host.Undo"), {"undone": title}))

    def exists(self, element_id):
        return self.host.request("Host.GetElementRecord", {"elementId": element_id}).get("succeeded") is True

    def is_locked(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})["locked"]

    def test_the_label_of_a_wall_follows_its_move_and_goes_with_it(self):
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": WALL_LABEL})["record"]["parent"], WALL["guid"])
        before = self.host.call("Host.GetElementRecord", {"elementId": WALL_LABEL})["record"]["begC"]
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": WALL, "moveVector": {"x": 5, "y": 0, "z": 0}}]})
        self.assertEqual(moved, {"executionResults": [{"success": True}]})
        after = self.host.call("Host.GetElementRecord", {"elementId": WALL_LABEL})["record"]["begC"]
        self.assertAlmostEqual(after[0], before[0] + 5)
        self.assertAlmostEqual(after[1], before[1])
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})

        answer = self.host.execute_ok("DeleteElements", elements(WALL))
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertFalse(self.exists(WALL_LABEL))
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "DeleteElementsCommand"})
        self.assertTrue(self.exists(WALL_LABEL))
        back = self.host.call("Host.GetElementRecord", {"elementId": WALL_LABEL})["record"]["begC"]
        self.assertEqual(back, before)

    def test_the_zone_goes_before_its_walls(self):
        answer = self.host.execute_ok("DeleteElements", elements(WALL, ZONE, OTHER_WALL))
        self.undo_afterwards("DeleteElementsCommand")

        self.assertEqual(answer, {"executionResults": [{"success": True}] * 3})
        deletions = [call["key"] for call in self.host.call("Host.GetCallLog")["calls"] if call["function"] == "ACAPI_Element_Delete"]
        self.assertEqual(deletions, [ZONE["guid"], WALL["guid"] + "," + OTHER_WALL["guid"]])
        for element_id in (ZONE, WALL, OTHER_WALL, WINDOW):
            self.assertFalse(self.exists(element_id), element_id)

    def test_lock_refuses_changes_until_unlocked(self):
        self.assertEqual(self.host.execute_ok("LockElements", elements(WALL)), {"success": True})
        self.undo_afterwards("LockElementsCommand")
        self.assertTrue(self.is_locked(WALL))
        refused = self.host.execute_ok("DeleteElements", elements(WALL))
        self.assertEqual(refused["executionResults"][0]["error"]["code"], 0x81060001 - (1 << 32))
        self.assertTrue(self.exists(WALL))

        self.assertEqual(self.host.execute_ok("UnlockElements", elements(WALL)), {"success": True})
        self.undo_afterwards("UnlockElementsCommand")
        self.assertFalse(self.is_locked(WALL))

    def test_lock_with_a_missing_element_locks_nothing(self):
        answer = self.host.execute_ok("LockElements", elements(WALL, {"guid": "0F000000-0000-4000-8000-0000000000A1"}))
        self.assertEqual(answer, {"success": False, "error": {"code": 0x81060065 - (1 << 32), "message": "Failed to lock elements."}})
        self.assertFalse(self.is_locked(WALL))

    def test_delete_selected_elements(self):
        self.host.call("Host.SelectElements", {"guids": [WALL["guid"], ZONE["guid"]]})
        self.assertEqual(self.host.execute_ok("DeleteSelectedElements"), {"success": True})
        self.undo_afterwards("DeleteSelectedElementsCommand")
        self.assertFalse(self.exists(WALL))
        self.assertFalse(self.exists(ZONE))
        self.assertTrue(self.exists(OTHER_WALL))
        self.assertEqual(self.host.call("Host.GetSelectedElements"), {"guids": []})


if __name__ == "__main__":
    unittest.main()
