"""A stair script over HTTP on the sample project: SolveStairBaseline on an L-shaped baseline, then
CreateStairs with the solved step values, which Archicad lays out along the same winder turn."""

import math
import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase


def point(x, y):
    return {"x": x, "y": y}


# Along the inside of the sample's ground-floor box, turning left at (4.5, 1).
L_BASELINE = [point(1, 1), point(4.5, 1), point(4.5, 6)]


class CreateStairsTest(HostTestCase):

    def solve(self, *items):
        return self.host.execute_ok("SolveStairBaseline", {"stairsData": list(items)})["solutions"]

    def test_the_solved_l_shaped_stair_is_created_with_the_solved_values(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        item = {"baseLinePoints": L_BASELINE, "zCoordinate": 0.0, "totalHeight": 3.0, "flightWidth": 1.0,
                "stepNum": 10, "riserHeight": 0.2, "treadDepth": 0.3}
        solution = self.solve(item)[0]
        self.assertEqual(solution["solution"], "Solved", solution)
        # The corner became a quarter-turn winder between two points half a flight width from it.
        self.assertEqual(solution["baseLinePoints"], [point(1, 1), point(4, 1), point(4.5, 1.5), point(4.5, 6)])
        self.assertEqual(len(solution["baseLineArcs"]), 1)
        arc = solution["baseLineArcs"][0]
        self.assertEqual((arc["begIndex"], arc["endIndex"]), (1, 2))
        self.assertAlmostEqual(arc["arcAngle"], math.pi / 2)
        self.assertAlmostEqual(solution["riserHeight"] * solution["stepNum"], 3.0)
        walking_line = 3.0 + 4.5 + 0.5 * math.pi / 2
        self.assertAlmostEqual(solution["treadDepth"] * (solution["stepNum"] - 1), walking_line)
        # Solving creates nothing.
        self.assertEqual(len(self.host.call("Host.GetUndoSteps")["steps"]), steps_before)

        solved = dict(item, **{key: solution[key] for key in ("stepNum", "riserHeight", "treadDepth")})
        solved["id"] = "ST-L"
        entry = self.host.execute_ok("CreateStairs", {"stairsData": [solved]})["elements"][0]
        self.assertIn("elementId", entry)
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "Create Stair")
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [entry]})["detailsOfElements"][0]["details"]
        for key in ("stepNum", "riserHeight", "treadDepth", "totalHeight", "flightWidth", "baseLinePoints", "baseLineArcs"):
            self.assertEqual(details[key], solution[key], key)
        self.assertEqual(details["zCoordinate"], 0.0)

    def test_a_fitting_straight_stair_is_correct_and_an_empty_baseline_is_not_solved(self):
        straight = {"baseLinePoints": [point(1, 2), point(4.4, 2)], "zCoordinate": 3.0, "totalHeight": 3.0,
                    "flightWidth": 1.0, "stepNum": 18, "riserHeight": 3.0 / 18, "treadDepth": 0.2}
        empty = dict(straight, baseLinePoints=[point(1, 2), point(1, 2)])
        correct, not_solved = self.solve(straight, empty)
        self.assertEqual(correct, {"solution": "Correct", "baseLinePoints": straight["baseLinePoints"], "totalHeight": 3.0,
                                   "flightWidth": 1.0, "stepNum": 18, "riserHeight": 3.0 / 18, "treadDepth": 0.2})
        self.assertEqual(not_solved["solution"], "NotSolved")

        created = self.host.execute_ok("CreateStairs", {"stairsData": [straight, empty]})["elements"]
        self.assertIn("elementId", created[0])
        record = self.host.call("Host.GetElementRecord", {"elementId": created[0]["elementId"]})
        self.assertEqual(record["floorInd"], 1)
        self.assertEqual(created[1], {"error": {"code": BAD_PARAMETERS, "message": "Failed to create new Stair"}})


if __name__ == "__main__":
    unittest.main()
