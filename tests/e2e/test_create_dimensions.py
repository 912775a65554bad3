"""Dimensions over HTTP on the sample project: a wall's length chained from two points of the wall
and a fixed point, its thickness, both read back with their witness references and recreated from
them, the thickness dimension drawn; and a floor plan dimension refused while the section is the
current window."""

import unittest

from orvak_host import HostTestCase, GENERAL_FAILURE

SOUTH_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"     # story 0, (0, 0) to (10, 0), 0.3 m thick
SECTION_DATABASE = "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B"  # "Section A-A"


def point(x, y):
    return {"x": x, "y": y}


def references(witness_points):
    """The witness points as CreateAssociativeDimensions takes them back."""
    keys = ("line", "inIndex", "special", "nodeType", "nodeStatus", "nodeId")
    given = []
    for witness in witness_points:
        if "baseElementId" in witness:
            entry = {"elementId": witness["baseElementId"]}
            entry.update({key: witness[key] for key in keys})
        else:
            entry = {"coordinate": witness["coordinate"]}
        given.append(entry)
    return given


class DimensionsTest(HostTestCase):

    def dimension_data(self, *ids):
        answer = self.host.execute_ok("GetDimensionData", {"elements": [{"elementId": i} for i in ids]})
        return answer["dimensionsData"]

    def test_a_wall_is_dimensioned_read_back_and_dimensioned_again_from_what_was_read(self):
        wall = {"guid": SOUTH_WALL}
        length = self.host.execute_ok("CreateAssociativeDimensions", {"dimensionsData": [{
            "referencePoint": point(0, -1), "direction": point(1, 0),
            "witnessPoints": [{"elementId": wall, "inIndex": 1}, {"elementId": wall, "inIndex": 2}, {"coordinate": point(12, 0)}],
        }]})["elements"][0]["elementId"]
        thickness = self.host.execute_ok("CreateWallThicknessDimensions", {"dimensionsData": [{
            "wallId": wall, "referencePoint": point(2, 0), "direction": point(0, 1),
        }]})["elements"][0]["elementId"]

        chain, across = self.dimension_data(length, thickness)
        self.assertEqual(chain["elementId"]["guid"].upper(), length["guid"].upper())
        self.assertEqual(chain["direction"], point(1, 0))
        self.assertEqual(chain["dimensionLinePosition"], point(0, -1))
        self.assertEqual([w["dimensionValue"] for w in chain["witnessPoints"]], [0.0, 10.0, 2.0])
        self.assertEqual([w["dimensionPosition"] for w in chain["witnessPoints"]], [point(0, -1), point(10, -1), point(12, -1)])
        fixed = chain["witnessPoints"][2]
        self.assertNotIn("baseElementId", fixed)
        self.assertEqual((fixed["coordinate"], fixed["inIndex"], fixed["nodeId"]), (point(12, 0), 0, 0))

        self.assertEqual([w["inIndex"] for w in across["witnessPoints"]], [11, 21])
        self.assertTrue(all(w["line"] and w["baseElementId"]["guid"].upper() == SOUTH_WALL for w in across["witnessPoints"]))
        self.assertAlmostEqual(across["witnessPoints"][1]["dimensionValue"], 0.3)
        # drawn as its line, then a witness line and a tick per point
        drawn = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": thickness}]})
        self.assertEqual([p["type"] for p in drawn["drawingPrimitivesOfElements"][0]["primitives"]], ["Line"] * 5)

        again = self.host.execute_ok("CreateAssociativeDimensions", {"dimensionsData": [
            {"referencePoint": point(0, -1), "direction": point(1, 0), "witnessPoints": references(chain["witnessPoints"])},
            {"referencePoint": point(2, 0), "direction": point(0, 1), "witnessPoints": references(across["witnessPoints"])},
        ]})["elements"]
        for original, copy in zip((chain, across), self.dimension_data(*(entry["elementId"] for entry in again))):
            self.assertEqual([w["dimensionValue"] for w in copy["witnessPoints"]], [w["dimensionValue"] for w in original["witnessPoints"]])
            self.assertEqual([w["coordinate"] for w in copy["witnessPoints"]], [w["coordinate"] for w in original["witnessPoints"]])

    def test_a_floor_plan_thickness_dimension_is_refused_while_the_section_is_current(self):
        self.host.call("Host.ChangeWindow", {"databaseId": {"guid": SECTION_DATABASE}})
        try:
            answer = self.host.execute_ok("CreateWallThicknessDimensions", {"dimensionsData": [{
                "wallId": {"guid": SOUTH_WALL}, "referencePoint": point(2, 0), "direction": point(0, 1),
            }]})
        finally:
            self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(answer["elements"], [{"error": {
            "code": GENERAL_FAILURE,
            "message": "The dimension was not created (is a section or elevation window active? Activate a floor plan window and retry).",
        }}])


if __name__ == "__main__":
    unittest.main()
