"""A roofing script over HTTP on the sample project: CreateRoofs puts a hip roof of two levels on
the house (its footprint a little outside the walls, at the walls' top) and lean-tos on a pivot
line beside it, in one undo step, and reads them back as the project keeps them and as their
details tell them."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

ROOF_TILES = {"guid": "E22D44CD-2DA7-41C3-8AF9-772A9E2CCCBF"}


def p(x, y):
    return {"x": x, "y": y}


class CreateRoofsTest(HostTestCase):

    def test_a_hip_roof_over_the_house_and_lean_tos_on_a_pivot_line(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        house = [p(-0.4, -0.4), p(10.4, -0.4), p(10.4, 8.4), p(-0.4, 8.4)]
        shed = [p(10.3, 2), p(13, 2), p(13, 6), p(10.3, 6)]
        answer = self.host.execute_ok("CreateRoofs", {"roofsData": [
            {
                # The walls' top is the first floor's level: the story is given so that the roof
                # stays on the ground floor with the walls it covers.
                "level": 3.0, "floorIndex": 0, "thickness": 0.25,
                "polygonCoordinates": house + [house[0]],
                "eavesOverhang": 0.4,
                "levels": [{"levelHeight": 0.0, "levelAngle": 0.6}, {"levelHeight": 1.2, "levelAngle": 0.35}],
                "structureType": "Basic", "buildingMaterialId": ROOF_TILES,
            },
            {
                "level": 2.4, "polygonCoordinates": shed, "thickness": 0.18, "angle": 0.3,
                "pivotLine": {"begCoordinate": p(13, 2), "endCoordinate": p(13, 6)},
                "buildingMaterialId": ROOF_TILES,
            },
            {"level": 2.4, "polygonCoordinates": shed, "pivotLine": {"begCoordinate": p(13, 2), "endCoordinate": p(13, 6)}},
            {"level": 2.4, "polygonCoordinates": shed, "pivotLine": {"begCoordinate": p(13, 2), "endCoordinate": p(13.0005, 2.0005)}},
        ]})
        elements = answer["elements"]
        self.assertEqual(len(elements), 4, answer)
        self.assertEqual(elements[3], {"error": {"code": BAD_PARAMETERS,
                                                 "message": "Zero-length pivot line: 'begCoordinate' and 'endCoordinate' are identical."}})
        hip, lean_to, plain_lean_to = (element["elementId"] for element in elements[:3])
        self.assertEqual(len(self.host.call("Host.GetUndoSteps")["steps"]), steps_before + 1)

        record = self.host.call("Host.GetElementRecord", {"elementId": hip})
        roof = record["record"]
        self.assertEqual(roof.get("roofClass"), 1)
        self.assertEqual((roof.get("levelNum"), roof.get("overHangType"), roof.get("eavesOverhang")), (2, 1, 0.4))
        self.assertEqual((record.get("floorInd", 0), roof["level"]), (0, 3.0))
        self.assertEqual((roof["poly"]["nCoords"], roof["poly"]["nSubPolys"]), (5, 1))
        self.assertEqual(record["memo"]["pends"], [0, 5])

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": hip}, {"elementId": lean_to},
                                                                             {"elementId": plain_lean_to}]})
        hip_details, lean_to_details, plain_details = (entry["details"] for entry in details["detailsOfElements"])
        self.assertEqual(hip_details["roofClass"], "MultiPlane")
        self.assertEqual([(level["height"], level["angle"]) for level in hip_details["levels"]], [(0.0, 0.6), (1.2, 0.35)])
        self.assertEqual(hip_details["buildingMaterialId"], ROOF_TILES)
        self.assertEqual(hip_details["zCoordinate"], 3.0)
        # The details list the footprint closed on its first point; the given closing point was dropped.
        self.assertEqual(hip_details["polygonOutline"], house + [house[0]])
        self.assertEqual(hip_details["pivotPolygonOutline"], house + [house[0]])

        self.assertEqual(lean_to_details["roofClass"], "SinglePlane")
        self.assertEqual((lean_to_details["angle"], lean_to_details["thickness"]), (0.3, 0.18))
        self.assertEqual(lean_to_details["pivotLine"], {"begin": p(13, 2), "end": p(13, 6)})
        self.assertEqual(lean_to_details["structureType"], "Basic")
        self.assertEqual(lean_to_details["buildingMaterialId"], ROOF_TILES)
        self.assertNotIn("levels", lean_to_details)

        # Without an angle the lean-to takes the slope of the roof defaults.
        defaults = self.host.call("Host.GetToolDefaults", {"elementType": "Roof"})
        self.assertEqual(plain_details["angle"], defaults["record"]["angle"])

    def test_values_the_schema_keeps_out(self):
        square = [p(0, 0), p(4, 0), p(4, 4), p(0, 4)]
        for item in ({"level": 0, "polygonCoordinates": square, "structureType": "Profile"},
                     {"level": 0, "polygonCoordinates": square, "levels": [{"levelHeight": i, "levelAngle": 0.5} for i in range(17)]},
                     {"level": 0, "polygonCoordinates": square[:2]},
                     {"level": 0, "polygonCoordinates": square, "floorIndex": 40000}):
            answer = self.host.execute("CreateRoofs", {"roofsData": [item]})
            self.assertFalse(answer.get("succeeded", True), (item, answer))


if __name__ == "__main__":
    unittest.main()
