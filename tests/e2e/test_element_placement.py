"""Where elements are, over HTTP on the sample project: GetElementAtCoordinate finds the ground
floor slab under a point of it (also without "z"), GetCollisions finds two crossing walls a script
has just placed, and GetLibPartTransformations reads where the sample's objects and windows sit."""

import math
import unittest

from orvak_host import HostTestCase

GROUND_SLAB = {"guid": "BACDBB57-8DCF-47C7-B634-2447E47C5645"}
SOFA = {"guid": "EA5ACA0F-A36F-46F4-AEC4-5680F8A8F711"}
EAST_WINDOW = {"guid": "BECEDFFB-A04E-41C6-8CDF-05B5C1739BE5"}
SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}


def items(*ids):
    return [{"elementId": i} for i in ids]


def point(x, y):
    return {"x": x, "y": y}


class ElementPlacementTest(HostTestCase):

    def test_the_ground_floor_slab_under_a_point(self):
        for parameters in ({"elementType": "Slab", "coordinate": point(5, 4)},
                           {"elementType": "Slab", "coordinate": point(5, 4), "z": -0.1}):
            with self.subTest(parameters=parameters):
                answer = self.host.execute_ok("GetElementAtCoordinate", parameters)
                self.assertEqual(answer, {"found": True, "elementId": GROUND_SLAB})
        outside = self.host.execute_ok("GetElementAtCoordinate", {"elementType": "Slab", "coordinate": point(5, 4), "z": -0.5})
        self.assertEqual(outside, {"found": False})

    def test_two_crossing_walls_collide(self):
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(30, 30), "endCoordinate": point(34, 30), "height": 3.0, "thickness": 0.2},
            {"begCoordinate": point(32, 28), "endCoordinate": point(32, 32), "height": 3.0, "thickness": 0.3},
        ]})["elements"]
        try:
            first, second = (entry["elementId"] for entry in walls)
            answer = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(first, SOUTH_WALL), "elementsGroup2": items(second)})
            self.assertEqual(answer, {"collisions": [{"elementId1": first, "elementId2": second,
                                                      "hasBodyCollision": True, "hasClearanceCollision": False}]})
            # Their common volume is 0.2 x 0.3 x 3 = 0.18 m³.
            tolerant = self.host.execute_ok("GetCollisions", {"elementsGroup1": items(first), "elementsGroup2": items(second),
                                                               "settings": {"volumeTolerance": 0.19, "performSurfaceCheck": False,
                                                                            "surfaceTolerance": 0.001}})
            self.assertEqual(tolerant, {"collisions": []})
        finally:
            self.host.call("Host.Undo")

    def test_placements_of_an_object_and_a_window(self):
        answer = self.host.execute_ok("GetLibPartTransformations", {"elements": items(SOFA, EAST_WINDOW, SOUTH_WALL)})
        sofa, window, wall = answer["transformations"]
        self.assertEqual(sofa["transformation"]["location"], point(8.0, 2.0))
        self.assertAlmostEqual(sofa["transformation"]["angle"], math.pi / 2)
        # The east wall runs north from (10, 0); the window sits 4 m along it.
        self.assertEqual(window["transformation"]["location"], point(10.0, 4.0))
        self.assertAlmostEqual(window["transformation"]["angle"], math.pi / 2)
        self.assertEqual((window["transformation"]["xRatio"], window["transformation"]["yRatio"]), (1.0, 1.0))
        self.assertEqual(wall["error"]["code"] & 0xFFFFFFFF, 0x81060068)


if __name__ == "__main__":
    unittest.main()
