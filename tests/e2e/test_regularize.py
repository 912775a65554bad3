"""RegularizePolygons and RegularizePolylines over HTTP: splitting, orientation and repeated points."""

import unittest

from orvak_host import HostTestCase


def points(*pairs):
    return [{"x": x, "y": y} for x, y in pairs]


def pairs(coordinates):
    return [(round(c["x"], 9), round(c["y"], 9)) for c in coordinates]


class RegularizeTest(HostTestCase):

    def test_a_figure_of_eight_splits_into_two_polygons_at_a_vertex_without_ancestry(self):
        answer = self.host.execute_ok("RegularizePolygons", {
            "withAncestry": True,
            "polygons": [{"polygonCoordinates": points((0, 0), (2, 2), (2, 0), (0, 2))}]})
        polygons = answer["results"][0]["polygons"]
        self.assertEqual(len(polygons), 2)
        for polygon in polygons:
            self.assertIn((1.0, 1.0), pairs(polygon["polygonCoordinates"]))
            vertices = polygon["ancestry"]["contours"][0]["vertices"]
            crossing = pairs(polygon["polygonCoordinates"]).index((1.0, 1.0))
            self.assertEqual(vertices[crossing], {"contourIndex": -1, "index": -1})
            others = [v for i, v in enumerate(vertices) if i != crossing]
            self.assertTrue(all(v["contourIndex"] == 0 and v["index"] >= 0 for v in others), others)

    def test_a_clockwise_square_comes_back_counter_clockwise(self):
        answer = self.host.execute_ok("RegularizePolygons", {
            "polygons": [{"polygonCoordinates": points((0, 0), (0, 1), (1, 1), (1, 0), (0, 0))}]})
        polygon = answer["results"][0]["polygons"][0]
        self.assertNotIn("ancestry", polygon)
        outline = pairs(polygon["polygonCoordinates"])
        self.assertEqual(len(outline), 4)
        twice_area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(outline, outline[1:] + outline[:1]))
        self.assertAlmostEqual(twice_area, 2.0)

    def test_polylines_lose_their_repeated_points(self):
        answer = self.host.execute_ok("RegularizePolylines", {
            "withAncestry": True,
            "polylines": [{"coordinates": points((0, 0), (1, 0), (1, 0), (1, 0), (2, 1))}]})
        result = answer["results"][0]
        self.assertEqual(pairs(result["coordinates"]), [(0, 0), (1, 0), (2, 1)])
        self.assertEqual(result["ancestry"]["vertices"], [{"index": 0}, {"index": 1}, {"index": 4}])


if __name__ == "__main__":
    unittest.main()
