"""ModifyCurtainWalls over HTTP on the sample's three-segment curtain wall: a new reference line and
a new primary pattern in one step, read back with GetDetailsOfElements and the project state, with
one pattern change per segment in the call log."""

import json
import unittest

from orvak_host import HostTestCase

U_WALL = "C0A1C0A2-0000-4000-8000-000000000000"
SEGMENTS = ["C0A1C0A2-0000-4000-8000-000000000001", "C0A1C0A2-0000-4000-8000-000000000002",
            "C0A1C0A2-0000-4000-8000-000000000003"]
NEW_LINE = [{"x": 20.0, "y": 2.0}, {"x": 27.5, "y": 2.0}, {"x": 27.5, "y": 8.0}, {"x": 20.0, "y": 8.0}]


def element(guid):
    return {"elementId": {"guid": guid}}


class ModifyCurtainWallsTest(HostTestCase):

    def test_a_new_reference_line_and_primary_pattern_reach_every_segment(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        self.host.call("Host.ClearCallLog")
        answer = self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [
            dict(element(U_WALL), coordinates=NEW_LINE, primaryPattern={"sizes": [1.5], "logic": "FixedSizes"}),
        ]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        steps = self.host.call("Host.GetUndoSteps")["steps"][steps_before:]
        self.assertEqual([step["title"] for step in steps], ["Modify Curtain Walls"])

        # The wall once, then each segment's patterns once.
        keys = [call["key"] for call in self.host.call("Host.GetCallLog", {"function": "ACAPI_Element_Change"})["calls"]]
        self.assertEqual(len(keys), 4, keys)
        self.assertIn(U_WALL.lower(), keys[0].lower())
        for guid, key in zip(SEGMENTS, keys[1:]):
            self.assertIn(guid.lower(), key.lower())

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid) for guid in SEGMENTS],
                                                                "fields": ["details"]})["detailsOfElements"]
        for index, entry in enumerate(details):
            self.assertAlmostEqual(entry["details"]["begCoordinate"]["x"], NEW_LINE[index]["x"])
            self.assertAlmostEqual(entry["details"]["begCoordinate"]["y"], NEW_LINE[index]["y"])
            self.assertAlmostEqual(entry["details"]["endCoordinate"]["x"], NEW_LINE[index + 1]["x"])
            self.assertAlmostEqual(entry["details"]["endCoordinate"]["y"], NEW_LINE[index + 1]["y"])

        project = json.loads(self.host.call("Host.GetProjectState")["state"])["project"]
        by_guid = {entry["guid"]: entry for entry in project["elements"]}
        for guid in SEGMENTS:
            self.assertEqual(by_guid[guid]["memo"]["cWallSegPrimaryPattern"]["sizes"], [1.5])
        # 1.5 m columns: five along 7.5 m and four along 6 m, on each segment's one row.
        panels = by_guid[U_WALL]["memo"]["cWallPanels"]
        self.assertEqual([sum(1 for panel in panels if panel.get("segmentID", 0) == k) for k in range(3)], [5, 4, 5])


if __name__ == "__main__":
    unittest.main()
