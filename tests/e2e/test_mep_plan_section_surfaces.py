"""A building services script checks that a duct looks the same in plan, section and 3D and is
measured as it is drawn: it lays a rectangular duct with an elbow through the ground floor's cut
plane (1.1 m) beside the sample house, reads its plan fill and the section that crosses it,
measures its outside, then moves its reference line off the duct's centre and reads the 3D box.
Expected figures are worked out by hand from the duct's geometry."""

import math
import unittest

from orvak_host import SavedSampleTestCase

# 0.4 x 0.3 m at 1 m: the runs from (50, 50) to the turn at (54, 50) and on to (54, 53); the
# elbow's centre line turns on 0.4 m (one width), so the runs are 3.6 and 2.6 m long.
POINTS = [{"x": 50.0, "y": 50.0, "z": 1.0}, {"x": 54.0, "y": 50.0, "z": 1.0}, {"x": 54.0, "y": 53.0, "z": 1.0}]
QUARTER_RING = 0.5 * (0.6 ** 2 - 0.2 ** 2) * math.pi / 2


def area_of(coordinates):
    ring = [(c["x"], c["y"]) for c in coordinates]
    twice = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1]))
    return abs(twice) / 2.0


class MEPPlanSectionSurfacesTest(SavedSampleTestCase):

    def duct(self):
        created = self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": POINTS, "crossSectionShape": "Rectangular",
            "crossSectionWidth": 0.4, "crossSectionHeight": 0.3}]})["elements"]
        route = created[0]["elementId"]
        segment = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": route}]})["routingElements"][0]["segments"][0]
        self.assertEqual((segment["anchor"], segment["referenceLineOffsetX"], segment["referenceLineOffsetY"]), ("Center", 0, 0))
        return route

    def test_the_plan_fills_the_cut_and_a_section_across_it_shows_it(self):
        route = self.duct()
        primitives = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": route}]})[
            "drawingPrimitivesOfElements"][0]["primitives"]
        borders = [p for p in primitives if p["type"] == "Ctrl_HatchBorderBeg"]
        fills = [p for p in primitives if p["type"] == "Poly"]
        self.assertEqual(len(borders), 3, primitives)
        areas = sorted(area_of(p["polygons"][0]["coordinates"]) for p in fills)
        self.assertEqual(len(areas), 3)
        self.assertAlmostEqual(areas[0], QUARTER_RING, delta=1e-3 * QUARTER_RING)
        self.assertAlmostEqual(areas[1], 2.6 * 0.4, places=9)
        self.assertAlmostEqual(areas[2], 3.6 * 0.4, places=9)

        # One section crosses the first run, the other passes beyond the duct's end.
        answer = self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": {"x": 52, "y": 49}, "endCoordinate": {"x": 52, "y": 51}, "depth": 1},
            {"startCoordinate": {"x": 52, "y": 54}, "endCoordinate": {"x": 56, "y": 54}, "depth": 1},
        ]})
        databases = []
        for item in answer["elements"]:
            record = self.host.call("Host.GetElementRecord", {"elementId": item["elementId"]})
            databases.append({"databaseId": {"guid": record["record"]["databaseID"]}})
        self.assertIn(route, self.owners_shown(databases[0]))
        self.assertNotIn(route, self.owners_shown(databases[1]))

        # What the section shows of the duct goes with it.
        self.host.execute_ok("DeleteElements", {"elements": [{"elementId": route}]})
        self.assertNotIn(route, self.owners_shown(databases[0]))
        self.assertEqual(self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": route}]})[
            "drawingPrimitivesOfElements"][0]["error"]["message"], "Failed to find element in Archicad")

    def owners_shown(self, database):
        listed = self.host.execute_ok("GetSectionElements", {"databases": [database]})["sectionElements"]
        return [entry["ownerElementId"] for entry in listed]

    def test_the_outside_is_measured_without_the_joints_of_its_pieces(self):
        route = self.duct()
        # The runs' sides (1.4 m around) and two ends, the elbow's sides on 0.2 and 0.6 m and its
        # top and bottom quarter rings.
        expected = 1.4 * (3.6 + 2.6) + 2 * 0.12 + (0.2 + 0.6) * math.pi / 2 * 0.3 + 2 * QUARTER_RING
        surfaces = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": [{"elementId": route}], "coverElements": []})[
            "surfaceQuantitiesOfElements"][0]["surfaces"]
        self.assertAlmostEqual(sum(s["exposedArea"] for s in surfaces), expected, delta=1e-3 * expected)

    def test_the_reference_line_offsets_move_the_body(self):
        route = self.duct()
        self.host.execute_ok("ModifyMEPRoutingElements", {"routingElementsData": [
            {"elementId": route, "referenceLineOffsetX": 0.1, "referenceLineOffsetY": 0.05}]})
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": route}]})["boundingBoxes3D"][0]["boundingBox3D"]
        # The reference line runs 0.1 m right of the section's centre and 0.05 m above it: along +x
        # the duct lies 0.1 m toward +y, along +y 0.1 m toward -x, and 0.05 m lower.
        self.assertAlmostEqual(box["yMin"], 49.9, places=9)
        self.assertAlmostEqual(box["xMax"], 54.1, places=9)
        self.assertAlmostEqual(box["zMin"], 0.8, places=9)
        self.assertAlmostEqual(box["zMax"], 1.1, places=9)


if __name__ == "__main__":
    unittest.main()
