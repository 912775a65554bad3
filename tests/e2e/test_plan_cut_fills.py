"""Floor-plan cut fills over HTTP: a script places one element of each construction kind beside the
sample house, some through the ground floor's cut plane (1.1 m), some wholly above or below it,
and reads what the plan fills: "floorPlanPolygons" of their details and the hatch borders of their
drawing primitives. Expected polygons are worked out by hand from the elements' geometry."""

import math
import unittest

from orvak_host import HostTestCase


def p(x, y):
    return {"x": x, "y": y}


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


def rectangle(x0, y0, x1, y1):
    return [p(x0, y0), p(x1, y0), p(x1, y1), p(x0, y1)]


def area_of(coordinates):
    ring = [(c["x"], c["y"]) for c in coordinates]
    twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1]))
    return abs(twice) / 2.0


def box_of(coordinates):
    xs = [c["x"] for c in coordinates]
    ys = [c["y"] for c in coordinates]
    return min(xs), min(ys), max(xs), max(ys)


class PlanCutFillTest(HostTestCase):

    def created(self, command, key, items):
        elements = self.host.execute_ok(command, {key: items})["elements"]
        self.assertEqual(len(elements), len(items), elements)
        for element in elements:
            self.assertIn("elementId", element, elements)
        return [element["elementId"] for element in elements]

    def cut_fills(self, element_ids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": e} for e in element_ids],
                                                               "fields": ["floorPlanPolygons"]})
        return [entry.get("floorPlanPolygons") for entry in answer["detailsOfElements"]]

    def hatch_borders(self, element_id):
        answer = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": element_id}]})
        primitives = answer["drawingPrimitivesOfElements"][0]["primitives"]
        return [primitive for primitive in primitives if primitive["type"] == "Ctrl_HatchBorderBeg"]

    def assert_one_rectangle(self, polygons, box, area):
        self.assertIsNotNone(polygons)
        self.assertEqual(len(polygons), 1, polygons)
        coordinates = polygons[0]["coordinates"]
        # The corners once, then the closing one.
        self.assertEqual(len(coordinates), 5, coordinates)
        self.assertEqual(coordinates[0], coordinates[-1])
        for got, expected in zip(box_of(coordinates), box):
            self.assertAlmostEqual(got, expected, places=6)
        self.assertAlmostEqual(area_of(coordinates), area, places=6)

    def test_elements_through_the_cut_plane_are_filled_and_those_above_or_below_are_not(self):
        cut_slab, high_slab, low_slab = self.created("CreateSlabs", "slabsData", [
            # 1.0 to 1.3 m, 1.0 to 1.3 m: the plane passes through.
            {"level": 1.3, "thickness": 0.3, "polygonCoordinates": rectangle(40, 40, 44, 43)},
            {"level": 2.6, "thickness": 0.3, "polygonCoordinates": rectangle(40, 50, 44, 53)},
            {"level": 0.5, "thickness": 0.3, "polygonCoordinates": rectangle(40, 60, 44, 63)},
        ])
        # The top-left anchor hangs the 0.4 m profile below its 1.3 m reference, to its right.
        (beam,) = self.created("CreateBeams", "beamsData", [
            {"begCoordinate": p(60, 40), "endCoordinate": p(65, 40), "zCoordinate": 1.3, "width": 0.2, "height": 0.4}])
        box_morph, high_morph = self.created("CreateMorphs", "morphsData", [
            {"basePoint": p3(70, 40, 0), "size": p3(2, 1, 3)},
            {"basePoint": p3(75, 40, 1.5), "size": p3(1, 1, 1)},
        ])
        # A flat terrain at 1.5 m whose skirt reaches 1 m below it.
        (mesh,) = self.created("CreateMeshes", "meshesData", [
            {"level": 1.5, "skirtType": "WithSkirt", "skirtLevel": 1.0,
             "polygonCoordinates": [p3(80, 40, 0), p3(86, 40, 0), p3(86, 45, 0), p3(80, 45, 0)]}])

        cuts = self.cut_fills([cut_slab, high_slab, low_slab, beam, box_morph, high_morph, mesh])
        slab_cut, high_cut, low_cut, beam_cut, morph_cut, high_morph_cut, mesh_cut = cuts
        self.assert_one_rectangle(slab_cut, (40, 40, 44, 43), 12.0)
        self.assert_one_rectangle(beam_cut, (60, 39.8, 65, 40), 1.0)
        self.assert_one_rectangle(morph_cut, (70, 40, 72, 41), 2.0)
        self.assert_one_rectangle(mesh_cut, (80, 40, 86, 45), 30.0)
        self.assertIsNone(high_cut)
        self.assertIsNone(low_cut)
        self.assertIsNone(high_morph_cut)

        # The plan's own drawing fills the same: one hatch border for the cut slab, none above.
        self.assertEqual(len(self.hatch_borders(cut_slab)), 1)
        self.assertEqual(self.hatch_borders(high_slab), [])

        # Raised above the plane, the slab is no longer filled; the step's undo fills it again.
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": cut_slab, "moveVector": {"x": 0, "y": 0, "z": 1.0}}]})
        self.assertEqual(moved, {"executionResults": [{"success": True}]})
        self.assertEqual(self.cut_fills([cut_slab]), [None])
        self.host.call("Host.Undo")
        self.assert_one_rectangle(self.cut_fills([cut_slab])[0], (40, 40, 44, 43), 12.0)

    def test_a_sloped_roof_is_filled_in_the_band_the_plane_cuts_from_it(self):
        # A single-plane roof 0.2 thick rising at 30 degrees from its pivot line at y = 20 (its
        # underside at 0 there): the plane at 1.1 m meets its top at y = 20 + (1.1 - 0.2 / cos 30)
        # / tan 30 and its underside at y = 20 + 1.1 / tan 30, a band 0.2 / sin 30 = 0.4 wide.
        angle = math.pi / 6
        (roof,) = self.created("CreateRoofs", "roofsData", [
            {"level": 0.0, "floorIndex": 0, "thickness": 0.2, "angle": angle, "polygonCoordinates": rectangle(50, 20, 54, 24),
             "pivotLine": {"begCoordinate": p(50, 20), "endCoordinate": p(54, 20)}}])
        near = 20 + (1.1 - 0.2 / math.cos(angle)) / math.tan(angle)
        far = 20 + 1.1 / math.tan(angle)
        (polygons,) = self.cut_fills([roof])
        self.assert_one_rectangle(polygons, (50, near, 54, far), 4 * 0.4)

    def test_the_sample_vault_is_filled_where_the_plane_cuts_its_two_sides(self):
        # The sample shell: a half circle of radius 2 about x = 16 at z = 0, 0.2 thick outward,
        # swept from y = -3 to y = -6. At z = 1.1 each side runs from sqrt(2^2 - 1.1^2) = 1.6703
        # to sqrt(2.2^2 - 1.1^2) = 1.9053 off the axis. Its body follows the arc in chords, which
        # move the cut by a few centimetres.
        (polygons,) = self.cut_fills([{"guid": "915795B9-B04C-4B61-B726-E975D7885EA1"}])
        self.assertEqual(len(polygons), 2, polygons)
        inner, outer = math.sqrt(2.0 ** 2 - 1.1 ** 2), math.sqrt(2.2 ** 2 - 1.1 ** 2)
        west, east = sorted(box_of(polygon["coordinates"]) for polygon in polygons)
        for (x0, y0, x1, y1), (near, far) in ((west, (16 - outer, 16 - inner)), (east, (16 + inner, 16 + outer))):
            self.assertAlmostEqual(y0, -6.0, places=6)
            self.assertAlmostEqual(y1, -3.0, places=6)
            self.assertAlmostEqual(x0, near, delta=0.05)
            self.assertAlmostEqual(x1, far, delta=0.05)
        for polygon in polygons:
            self.assertAlmostEqual(area_of(polygon["coordinates"]) / (3.0 * (outer - inner)), 1.0, delta=0.03)

    def test_an_object_through_the_plane_draws_its_symbol_and_no_cut_fill(self):
        (table,) = self.created("CreateObjects", "objectsData", [
            {"libraryPartName": "Table Rectangular 30", "coordinates": p3(90, 40, 0.5), "dimensions": p3(2.4, 1.8, 0.8)}])
        self.assertEqual(self.cut_fills([table]), [None])
        self.assertEqual(self.hatch_borders(table), [])

    def test_a_curved_wall_is_filled_along_its_arc(self):
        # Chord 10 m, a quarter circle: radius 10 / (2 sin 45) = 7.0711 about (105, 5); the wall's
        # outer face (0.15 beyond the reference line) reaches y = 5 - 7.2211 = -2.2211.
        (wall,) = self.created("CreateWalls", "wallsData", [
            {"begCoordinate": p(100, 0), "endCoordinate": p(110, 0), "arcAngle": math.pi / 2, "thickness": 0.3, "height": 3.0,
             "referenceLineLocation": "Center"}])
        (polygons,) = self.cut_fills([wall])
        self.assertEqual(len(polygons), 1, polygons)
        coordinates = polygons[0]["coordinates"]
        radius = 10 / (2 * math.sin(math.pi / 4))
        self.assertGreater(len(coordinates), 20)
        for c in coordinates:
            distance = math.hypot(c["x"] - 105, c["y"] - 5)
            self.assertGreaterEqual(distance, radius - 0.15 - 1e-6, c)
            self.assertLessEqual(distance, radius + 0.15 + 1e-6, c)
        self.assertAlmostEqual(min(c["y"] for c in coordinates), 5 - radius - 0.15, places=3)
        # The fill is the arc's length times the thickness, within a thousandth.
        self.assertAlmostEqual(area_of(coordinates) / (math.pi / 2 * radius * 0.3), 1.0, delta=1e-3)


if __name__ == "__main__":
    unittest.main()
