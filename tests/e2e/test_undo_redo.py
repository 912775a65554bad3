"""The user's Undo and Redo over HTTP on the sample project: both remake what depends on the
model (the 3D bodies of a wall's window), both tell notification clients what came back, went or
changed, and a step made after an undo leaves nothing to redo."""

import json
import unittest

from orvak_host import HostTestCase
from test_notifications import NotificationClient, event

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}	# (0, 0) to (10, 0)
WINDOW = {"guid": "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"}		# in the south wall
NOT_DONE = -2130312311	# 0x81060389


def items(*ids):
    return [{"elementId": element_id} for element_id in ids]


class UndoRedoTest(HostTestCase):

    def undo(self, title):
        self.assertEqual(self.host.call("Host.Undo"), {"undone": title})

    def redo(self, title):
        self.assertEqual(self.host.call("Host.Redo"), {"redone": title})

    def window_box(self):
        answer = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(WINDOW)})
        return answer["boundingBoxes3D"][0]["boundingBox3D"]

    def move_south_wall_to(self, y):
        answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [
            dict(items(SOUTH_WALL)[0], begCoordinate={"x": 0.0, "y": y}, endCoordinate={"x": 10.0, "y": y})]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

    def assertShifted(self, box, start, dy):
        for key in box:
            self.assertAlmostEqual(box[key], start[key] + (dy if key.startswith("y") else 0.0), places=6, msg=key)

    def test_undo_and_redo_remake_the_window_of_a_moved_wall(self):
        start = self.window_box()
        self.move_south_wall_to(-2.0)
        self.assertShifted(self.window_box(), start, -2.0)

        self.undo("Modify Walls")
        self.assertShifted(self.window_box(), start, 0.0)
        self.redo("Modify Walls")
        self.assertShifted(self.window_box(), start, -2.0)
        self.undo("Modify Walls")
        self.assertShifted(self.window_box(), start, 0.0)

    def test_a_step_after_an_undo_leaves_nothing_to_redo(self):
        self.move_south_wall_to(-1.0)
        self.undo("Modify Walls")
        self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [dict(items(SOUTH_WALL)[0], height=3.25)]})
        self.addCleanup(self.undo, "Modify Walls")

        answer = self.host.request("Host.Redo")
        self.assertIs(answer["succeeded"], False)
        self.assertEqual(answer["error"], {"code": NOT_DONE, "message": "There is nothing to redo."})

    def test_undo_and_redo_tell_clients_what_came_back_went_or_changed(self):
        # A line has nothing that lives in it, so each step concerns it alone.
        line = self.host.call("Host.CreateElement", {"elementType": "Line", "begCoordinate": {"x": 0, "y": 40},
                                                     "endCoordinate": {"x": 3, "y": 41}})["elementId"]
        client = NotificationClient()
        self.addCleanup(client.close)
        self.host.execute_ok("SetElementNotificationClient", {"host": "127.0.0.1", "port": client.port})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", {"host": "127.0.0.1", "port": client.port})

        self.assertEqual(self.host.execute_ok("DeleteElements", {"elements": items(line)}),
                         {"executionResults": [{"success": True}]})
        client.wait_for(1)
        self.undo("DeleteElementsCommand")
        client.wait_for(2)
        self.redo("DeleteElementsCommand")
        client.wait_for(3)
        self.undo("DeleteElementsCommand")
        client.wait_for(4)
        self.assertEqual(client.messages(), [
            {"deletedElements": [event(line, "Line")]},
            {"newElements": [event(line, "Line")]},
            {"deletedElements": [event(line, "Line")]},
            {"newElements": [event(line, "Line")]},
        ])

        self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [dict(items(SOUTH_WALL)[0], height=3.5)]})
        client.wait_for(5)
        self.undo("Modify Walls")
        changed = client.wait_for(6)[5]
        self.assertIn(event(SOUTH_WALL, "Wall"), json.loads(changed["body"])["changedElements"])


if __name__ == "__main__":
    unittest.main()
