"""Plan polygons and skins over HTTP on the sample project: TriangulatePolygonsOfElements of the
upper slab with two holes answers triangles that cover its outline less the holes, the skylight in
the sample roof answers its hole rectangle, and the composite garden room slab keeps a visible skin
in every Partial Structure Display mode, its finish skin being only one of three."""

import unittest

from orvak_host import HostTestCase

SLAB_WITH_TWO_HOLES = {"guid": "B777EAF4-E3C1-41E2-A706-5B05162781A8"}
SKYLIGHT = {"guid": "8BAC1CFF-28AB-4B7B-9D6E-5F5FB700F2E4"}
FINISHED_SLAB = {"guid": "F9AD00D7-53B0-4237-B7FB-44E062BE9DD1"}
SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}


def items(*ids):
    return [{"elementId": i} for i in ids]


def triangle_area(vertices):
    a, b, c = vertices
    return ((b["x"] - a["x"]) * (c["y"] - a["y"]) - (b["y"] - a["y"]) * (c["x"] - a["x"])) / 2.0


class PolygonQueriesTest(HostTestCase):

    def test_triangles_of_the_slab_cover_it_less_its_holes(self):
        answer = self.host.execute_ok("TriangulatePolygonsOfElements", {"elements": items(SLAB_WITH_TWO_HOLES)})
        triangles = answer["triangulations"][0]["triangles"]
        areas = [triangle_area(t["vertices"]) for t in triangles]
        # 10 x 8 less the 2 x 2 stair hole and the 0.6 x 0.6 shaft.
        self.assertAlmostEqual(sum(areas), 80.0 - 4.0 - 0.36, places=9)
        self.assertTrue(all(area > 0.0 for area in areas))
        for t in triangles:
            centre_x = sum(v["x"] for v in t["vertices"]) / 3.0
            centre_y = sum(v["y"] for v in t["vertices"]) / 3.0
            self.assertFalse(7.0 < centre_x < 9.0 and 5.0 < centre_y < 7.0, "a triangle lies in the stair hole")

    def test_a_wall_has_no_plan_polygon_but_convex_faces(self):
        plan = self.host.execute_ok("TriangulatePolygonsOfElements", {"elements": items(SOUTH_WALL)})
        self.assertEqual(plan["triangulations"][0]["error"]["message"],
                         "The element has no polygon to triangulate. Supported types: Slab, Zone, Hatch, Mesh, Roof.")
        convex = self.host.execute_ok("TriangulatePolygonsOfElements", {"elements": items(SOUTH_WALL), "convex": True})
        self.assertGreater(len(convex["triangulations"][0]["convexPolygons"]), 0)

    def test_the_skylight_hole_in_the_roof(self):
        answer = self.host.execute_ok("GetSkylightHolePolygons", {"elements": items(SKYLIGHT)})
        self.assertEqual(answer, {"skylightHolePolygons": [{
            "polygonOutline": [{"x": 2.0, "y": 2.5}, {"x": 2.8, "y": 2.5}, {"x": 2.8, "y": 3.7}, {"x": 2.0, "y": 3.7}],
            "holes": []}]})

    def test_visible_skins_of_the_finished_slab(self):
        for mode in ("EntireStructure", "CoreOnly", "WithoutFinishes", "StructureOnly"):
            answer = self.host.execute_ok("GetVisibleSkinStatus", {"elements": items(FINISHED_SLAB), "structureDisplay": mode})
            self.assertEqual(answer, {"visibleSkinStatuses": [{"hasVisibleSkin": True}]}, mode)


if __name__ == "__main__":
    unittest.main()
