"""Element state snapshots, driven as a script does: capture, let the user change the model through
the host, list the changes, release; and the project events that release every state."""

import os
import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

UNKNOWN_ID = -2130313115  # 0x81060065
NOT_CAPTURED = "0BADF00D-0000-4000-8000-000000000001"


def unknown_message(name, guid):
    return (f"Unknown {name} {guid}: it was not captured by CaptureElementState in this Archicad session, or it was "
            "released - by ReleaseElementState, by closing the project or by restarting Archicad.")


def ids(*guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


class ElementStateTest(HostTestCase):

    # ---- the user at Archicad ---------------------------------------------------------------

    def draw(self, element_type, **fields):
        return self.host.call("Host.CreateElement", {"elementType": element_type, **fields})["elementId"]["guid"]

    def draw_wall(self, y):
        return self.draw("Wall", begCoordinate={"x": 0, "y": y}, endCoordinate={"x": 5, "y": y})

    def move(self, guid, dx):
        self.host.call("Host.MoveElement", {"elementId": {"guid": guid}, "offset": {"x": dx, "y": 0}})

    def delete(self, guid):
        self.host.call("Host.DeleteElement", {"elementId": {"guid": guid}})

    # ---- the script ---------------------------------------------------------------------------

    def capture(self, state_type=None):
        parameters = {} if state_type is None else {"type": state_type}
        answer = self.host.execute_ok("CaptureElementState", parameters)
        self.assertEqual(list(answer), ["stateId", "type"])
        self.assertEqual(answer["type"], state_type or "ModificationStamp")
        return answer["stateId"]["guid"]

    def changes(self, state_id, to_state_id=None):
        parameters = {"stateId": {"guid": state_id}}
        if to_state_id is not None:
            parameters["toStateId"] = {"guid": to_state_id}
        return self.host.execute_ok("GetElementChangesSince", parameters)

    def release(self, state_id):
        return self.host.execute_ok("ReleaseElementState", {"stateId": {"guid": state_id}})

    def state_files(self):
        folder = os.path.join(self.host.data_folder, "Temporary", "Orvak", "ElementStates")
        return set(os.listdir(folder)) if os.path.isdir(folder) else set()

    def assert_unknown(self, *state_ids):
        for state_id in state_ids:
            self.assertEqual(self.changes(state_id), {"error": {"code": UNKNOWN_ID, "message": unknown_message("stateId", state_id)}})
            self.assertEqual(self.release(state_id),
                             {"error": {"code": UNKNOWN_ID, "message": unknown_message("stateId", state_id)}, "success": False})

    # ---- tests ------------------------------------------------------------------------------

    def test_lists_what_the_user_changed_since_a_state(self):
        moved, deleted, kept = self.draw_wall(10), self.draw_wall(12), self.draw_wall(14)
        stamps = self.capture()
        model = self.capture("3DModel")
        self.assertLessEqual({stamps + ".pln", model}, self.state_files())

        self.move(moved, 1.5)
        self.delete(deleted)
        column = self.draw("Column", origin={"x": 20, "y": 20})
        line = self.draw("Line", begCoordinate={"x": 0, "y": 30}, endCoordinate={"x": 5, "y": 30})

        expected = {"newElements": ids(column, line), "modifiedElements": ids(moved), "deletedElements": ids(deleted)}
        answer = self.changes(stamps)
        self.assertEqual(list(answer), ["newElements", "modifiedElements", "deletedElements"])
        self.assertEqual(answer, expected)
        self.assertEqual(self.changes(stamps), expected, "comparing does not release the state")
        self.assertEqual(self.changes(model), {"newElements": ids(column), "modifiedElements": ids(moved), "deletedElements": ids(deleted)},
                         "a line has no 3D model")

        later = self.capture()
        self.move(kept, -1)
        self.assertEqual(self.changes(stamps, later), expected)
        self.assertEqual(self.changes(later), {"newElements": [], "modifiedElements": ids(kept), "deletedElements": []})

        self.assertEqual(self.release(stamps), {"success": True})
        self.assertNotIn(stamps + ".pln", self.state_files())
        self.assert_unknown(stamps)
        self.assertEqual(self.changes(later)["modifiedElements"], ids(kept), "the other states stay")
        for state_id in (model, later):
            self.assertEqual(self.release(state_id), {"success": True})

    def test_refuses_unknown_and_mismatched_states(self):
        stamps = self.capture()
        model = self.capture("3DModel")
        self.assertEqual(self.changes(NOT_CAPTURED), {"error": {"code": UNKNOWN_ID, "message": unknown_message("stateId", NOT_CAPTURED)}})
        self.assertEqual(self.changes(stamps, NOT_CAPTURED),
                         {"error": {"code": UNKNOWN_ID, "message": unknown_message("toStateId", NOT_CAPTURED)}})
        self.assertEqual(self.changes(model, stamps), {"error": {"code": BAD_PARAMETERS, "message": (
            "stateId was captured with type 3DModel and toStateId with type ModificationStamp; "
            "only states of the same type can be compared.")}})

        for command, parameters in (("CaptureElementState", {"type": "3dmodel"}),
                                    ("GetElementChangesSince", {}),
                                    ("GetElementChangesSince", {"stateId": {"guid": stamps}, "fromStateId": {"guid": model}}),
                                    ("ReleaseElementState", {"stateId": stamps})):
            answer = self.host.execute(command, parameters)
            self.assertFalse(answer["succeeded"], (command, parameters, answer))
        self.assertEqual(self.changes(stamps)["newElements"], [], "a refused request changes nothing")

    def test_new_open_and_close_of_a_project_release_every_state(self):
        project = os.path.join(self.host.work_folder, "saved.json")
        self.host.call("Host.SaveProject", {"path": project})
        # The saved project is opened last, so the host is left with a project to draw in.
        for command, parameters in (("Host.CloseProject", {}),
                                    ("Host.NewProject", {}),
                                    ("Host.OpenProject", {"path": project})):
            with self.subTest(command=command):
                states = [self.capture(), self.capture("3DModel")]
                self.host.call(command, parameters)
                self.assertEqual(self.state_files(), set())
                self.assert_unknown(*states)


if __name__ == "__main__":
    unittest.main()
