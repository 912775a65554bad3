"""ModifyWalls over HTTP on the sample project: one undoable step for the whole request, one result
per item, and the changed wall read back with GetDetailsOfElements."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

SOUTH_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
EAST_WALL = "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"


def element(guid):
    return {"elementId": {"guid": guid}}


class ModifyWallsTest(HostTestCase):

    def wall_details(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid)], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def test_one_step_changes_a_height_and_refuses_an_item_without_fields(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        east_before = self.wall_details(EAST_WALL)

        answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [
            dict(element(SOUTH_WALL), height=3.75),
            element(EAST_WALL),
        ]})
        self.assertEqual(answer, {"executionResults": [
            {"success": True},
            {"success": False, "error": {"code": BAD_PARAMETERS, "message": "No wall fields to modify."}},
        ]})

        steps = self.host.call("Host.GetUndoSteps")["steps"][steps_before:]
        self.assertEqual([step["title"] for step in steps], ["Modify Walls"])
        self.assertAlmostEqual(self.wall_details(SOUTH_WALL)["height"], 3.75)
        self.assertEqual(self.wall_details(EAST_WALL), east_before)


if __name__ == "__main__":
    unittest.main()
