"""The user's own edits as undo steps, and the elements Archicad protects, over HTTP on the sample
project: a wall drawn and a wall deleted by the user after a command's step are steps of their own,
so Undo takes back the last of them and no more, and Redo brings it again; a user's drag or delete of
a locked, held or locked-layer element is refused with Archicad's code and changes nothing; and the
Opening commands refuse locked openings the same way, leaving them as they were."""

import unittest

from orvak_host import SavedSampleTestCase

LAYER_LOCKED = -2130312913    # 0x8106012F
NO_ACCESS_RIGHT = -2130312909  # 0x81060133
WALL_OPENING = "06668223-6B0E-47FD-BD4D-FE4492CC6973"


def element(guid):
    return {"elementId": {"guid": guid}}


class UserStepsTest(SavedSampleTestCase):
    folder_prefix = "user-steps-"

    def walls(self):
        return [item["elementId"]["guid"].upper() for item in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]]

    def info_string(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid)]})
        return answer["detailsOfElements"][0]["id"]

    def titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def undo(self, title):
        self.assertEqual(self.host.call("Host.Undo"), {"undone": title})

    def redo(self, title):
        self.assertEqual(self.host.call("Host.Redo"), {"redone": title})

    def refusal(self, command, parameters):
        answer = self.host.request(command, parameters)
        self.assertIs(answer["succeeded"], False, command)
        return answer["error"]["code"]

    def layer_of(self, guid):
        return self.host.call("Host.GetElementRecord", {"elementId": {"guid": guid}})["layer"]

    def test_undo_takes_back_the_users_last_step_and_redo_brings_it_again(self):
        named, deleted = self.walls()[:2]
        results = self.host.execute_ok("SetElementInfoStrings", {"elements": [dict(element(named), infoString="W-NAMED")]})
        self.assertEqual(results, {"executionResults": [{"success": True}]})
        self.host.call("Host.DeleteElement", element(deleted))
        drawn = self.host.call("Host.CreateElement", {"elementType": "Wall", "begCoordinate": {"x": 0, "y": 30},
                                                      "endCoordinate": {"x": 4, "y": 30}})["elementId"]["guid"].upper()
        self.assertEqual(self.titles()[-3:], ["SetElementInfoStrings", "Delete", "Draw Wall"])

        # Only the drawn wall goes; the deleted one stays deleted, the Element ID stays set.
        self.undo("Draw Wall")
        walls = self.walls()
        self.assertNotIn(drawn, walls)
        self.assertNotIn(deleted, walls)
        self.assertEqual(self.info_string(named), "W-NAMED")

        self.undo("Delete")
        self.assertIn(deleted, self.walls())
        self.assertEqual(self.info_string(named), "W-NAMED")

        self.redo("Delete")
        self.assertNotIn(deleted, self.walls())
        self.redo("Draw Wall")
        self.assertIn(drawn, self.walls())
        self.assertEqual(self.info_string(named), "W-NAMED")

        self.undo("Draw Wall")
        self.undo("Delete")
        self.undo("SetElementInfoStrings")
        self.assertNotEqual(self.info_string(named), "W-NAMED")
        self.assertIn(deleted, self.walls())

    def test_the_users_drag_and_delete_of_protected_walls_are_refused_with_archicads_code(self):
        locked, held, layered = self.walls()[:3]

        def lock_element():
            self.host.call("Host.LockElement", {"elementId": {"guid": locked}, "locked": True})
            self.addCleanup(self.host.call, "Host.LockElement", {"elementId": {"guid": locked}, "locked": False})

        def hold_element():
            self.host.call("Host.SetTeamworkProject", {"teamwork": True, "currentMember": {"userId": 1, "userName": "anna"},
                                                       "members": [{"userId": 2, "userName": "ben"}]})
            self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
            self.host.call("Host.SetReservation", {"elementId": {"guid": held}, "memberId": 2})

        def lock_layer():
            self.host.call("Host.SetLayerLocked", {"layerIndex": self.layer_of(layered), "locked": True})
            self.addCleanup(self.host.call, "Host.SetLayerLocked", {"layerIndex": self.layer_of(layered), "locked": False})

        steps = len(self.titles())
        for guid, protect, code in ((locked, lock_element, NO_ACCESS_RIGHT), (held, hold_element, NO_ACCESS_RIGHT),
                                    (layered, lock_layer, LAYER_LOCKED)):
            with self.subTest(protect=protect.__name__):
                protect()
                before = self.host.call("Host.GetElementRecord", {"elementId": {"guid": guid}})
                self.assertEqual(self.refusal("Host.MoveElement", dict(element(guid), offset={"x": 1, "y": 0})), code)
                self.assertEqual(self.refusal("Host.DeleteElement", element(guid)), code)
                self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": {"guid": guid}}), before)
                self.doCleanups()
        self.assertEqual(len(self.titles()), steps, "a refused action leaves no step")

    def test_a_locked_opening_is_refused_by_the_opening_commands_and_stays_as_it_was(self):
        details = {"openingsWithDetails": [{"elementId": {"guid": WALL_OPENING}, "transformation": [1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0]}]}
        floor_plan = {"openingsWithFloorPlanParameters": [{"elementId": {"guid": WALL_OPENING}, "floorPlanParameters": {"showReferenceAxis": True}}]}
        read = {"elements": [element(WALL_OPENING)]}

        def state():
            return (self.host.execute_ok("GetOpeningDetails", read), self.host.execute_ok("GetOpeningFloorPlanParameters", read))

        def lock_layer(locked):
            self.host.call("Host.SetLayerLocked", {"layerIndex": self.layer_of(WALL_OPENING), "locked": locked})

        def lock_element(locked):
            self.host.call("Host.LockElement", {"elementId": {"guid": WALL_OPENING}, "locked": locked})

        before = state()
        steps = len(self.titles())
        for lock, code, text in ((lock_layer, LAYER_LOCKED, "The element is on a locked layer."),
                                 (lock_element, NO_ACCESS_RIGHT, "You have no right to change the element.")):
            with self.subTest(code=code):
                lock(True)
                try:
                    for command, parameters in (("SetOpeningDetails", details), ("SetOpeningFloorPlanParameters", floor_plan)):
                        results = self.host.execute_ok(command, parameters)["executionResults"]
                        self.assertEqual(results, [{"success": False, "error": {"code": code, "message": "Failed to modify the opening: " + text}}], command)
                    self.assertEqual(state(), before)
                finally:
                    lock(False)
        self.assertEqual(len(self.titles()), steps, "a refused opening opens no step")

        # Unlocked again, the same change goes through.
        self.assertEqual(self.host.execute_ok("SetOpeningDetails", details)["executionResults"], [{"success": True}])
        self.assertNotEqual(state()[0], before[0])


if __name__ == "__main__":
    unittest.main()
