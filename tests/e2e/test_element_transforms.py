"""Moving, rotating and mirroring on the sample project over HTTP: a moved copy of a column is a
new column beside the original, a locked layer stops a move with its own message and leaves no
step to undo, and a wall rotated or mirrored takes its windows along."""

import math
import unittest

from orvak_host import HostTestCase

COLUMN = {"guid": "9F6D665A-837F-4424-B07A-1B967B5CF1C5"}	# at (3, 4) on layer 1
WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}		# (0, 0) to (10, 0) on layer 2
WINDOW = {"guid": "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"}	# in WALL, 1.5 from its start


def point(x, y):
    return {"x": x, "y": y}


class ElementTransformsTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")

    def undo_afterwards(self):
        self.addCleanup(self.host.call, "Host.Undo")

    def record(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})["record"]

    def columns(self):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": "Column"})
        return [item["elementId"]["guid"] for item in answer["elements"]]

    def assertPlanPoint(self, actual, x, y):
        self.assertAlmostEqual(actual[0], x, places=9, msg=str(actual))
        self.assertAlmostEqual(actual[1], y, places=9, msg=str(actual))

    def test_a_moved_copy_adds_one_column_and_keeps_the_original(self):
        before = self.columns()
        answer = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": COLUMN, "moveVector": {"x": 0.0, "y": 2.0, "z": 0.0}, "copy": True}]})
        self.undo_afterwards()

        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        after = self.columns()
        self.assertEqual(len(after), len(before) + 1)
        self.assertEqual(after[:len(before)], before)
        self.assertPlanPoint(self.record(COLUMN)["origoPos"], 3.0, 4.0)
        self.assertPlanPoint(self.record({"guid": after[-1]})["origoPos"], 3.0, 6.0)

    def test_a_locked_layer_stops_the_move_and_leaves_no_step_to_undo(self):
        # The step the user's Undo must reach past the refused call.
        self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": COLUMN, "moveVector": {"x": 0.0, "y": 1.0, "z": 0.0}}]})
        self.host.call("Host.SetLayerLocked", {"layerIndex": 1, "locked": True})
        self.addCleanup(self.host.call, "Host.SetLayerLocked", {"layerIndex": 1, "locked": False})
        state = self.host.call("Host.GetProjectState")

        answer = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": COLUMN, "moveVector": {"x": 1.0, "y": 0.0, "z": 0.0}}]})

        self.assertEqual(answer, {"executionResults": [{"success": False, "error": {
            "code": 0x8106012F - (1 << 32), "message": "The element was not moved, because its layer is locked."}}]})
        self.assertEqual(self.host.call("Host.GetProjectState"), state)
        self.host.call("Host.SetLayerLocked", {"layerIndex": 1, "locked": False})
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})
        self.assertPlanPoint(self.record(COLUMN)["origoPos"], 3.0, 4.0)

    def test_a_rotated_wall_takes_its_window_along(self):
        answer = self.host.execute_ok("RotateElements", {"elementsWithRotations": [
            {"elementId": WALL, "rotation": {"beginPoint": point(1, 0), "endPoint": point(0, 1), "origin": point(0, 0)}}]})
        self.undo_afterwards()

        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        wall = self.record(WALL)
        self.assertPlanPoint(wall.get("begC", [0.0, 0.0]), 0.0, 0.0)
        self.assertPlanPoint(wall["endC"], 0.0, 10.0)
        window = self.record(WINDOW)
        self.assertEqual(window["owner"], WALL["guid"])
        self.assertAlmostEqual(window["objLoc"], 1.5)

    def test_a_mirrored_wall_shows_its_window_on_its_other_side(self):
        answer = self.host.execute_ok("MirrorElements", {"elementsWithMirrorAxes": [
            {"elementId": WALL, "mirrorAxis": {"beginPoint": point(0, 1), "endPoint": point(1, 1)}}]})
        self.undo_afterwards()

        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        wall = self.record(WALL)
        self.assertPlanPoint(wall["begC"], 0.0, 2.0)
        self.assertPlanPoint(wall["endC"], 10.0, 2.0)
        self.assertTrue(wall["flipped"])
        # The window keeps its place along the wall; the mirror image opens to the other side.
        self.assertTrue(self.record(WINDOW)["openingBase"].get("oSide", False))
        self.assertFalse(self.record(WINDOW)["openingBase"].get("reflected", False))

    def test_a_step_that_did_not_run_is_an_error(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060001 - (1 << 32)})
        answer = self.host.execute_ok("MirrorElements", {"elementsWithMirrorAxes": [
            {"elementId": WALL, "mirrorAxis": {"beginPoint": point(0, 1), "endPoint": point(1, 1)}}]})

        self.assertEqual(answer, {"error": {"code": 0x81060001 - (1 << 32), "message": "Failed to open an undoable command."}})
        self.assertFalse(math.isclose(self.record(WALL)["endC"][1], 2.0))


if __name__ == "__main__":
    unittest.main()
