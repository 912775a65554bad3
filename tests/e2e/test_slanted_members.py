"""A structural engineer's script places a slanted column, a sloping beam and a round beam beside the
sample house and checks that their 3D boxes, their quantities and the plan's cut agree with the
geometry; it reads the plan of the sample's segmented post and of a duct the plan cuts at the top of
its range. Expected figures are worked out by hand from the elements' geometry."""

import math
import unittest

from orvak_host import HostTestCase, body_volume


def p(x, y):
    return {"x": x, "y": y}




def box_of(coordinates):
    xs = [c["x"] for c in coordinates]
    ys = [c["y"] for c in coordinates]
    return min(xs), min(ys), max(xs), max(ys)


class SlantedMembersTest(HostTestCase):

    def created(self, command, key, item):
        entry = self.host.execute_ok(command, {key: [item]})["elements"][0]
        self.assertIn("elementId", entry, entry)
        return entry["elementId"]

    def box(self, element_id):
        return self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": element_id}]})["boundingBoxes3D"][0]["boundingBox3D"]

    def quantities(self, element_id):
        return self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": element_id}]})[
            "quantitiesOfElements"][0]["quantities"]

    def plan_polygons(self, element_id):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id}], "fields": ["floorPlanPolygons"]})
        return answer["detailsOfElements"][0].get("floorPlanPolygons")

    def assert_box(self, actual, expected):
        for key, value in expected.items():
            self.assertAlmostEqual(actual[key], value, places=9, msg=key)

    def test_a_slanted_column_leans_in_3d_in_its_quantities_and_on_the_plan(self):
        # 0.4 m square, 3 m high from 0, leaning 0.3 rad from the plumb line toward +y: its
        # sections are square to its axis and its ends level, so each level cut is 0.4 by
        # 0.4 / cos 0.3, moved along y by tan 0.3 per metre of height.
        c, t = math.cos(0.3), math.tan(0.3)
        column = self.created("CreateColumns", "columnsData", {
            "coordinates": {"x": 200.0, "y": 200.0, "z": 0.0}, "height": 3.0, "width": 0.4, "depth": 0.4,
            "slantAngle": 0.3, "slantDirectionAngle": math.pi / 2})
        self.assert_box(self.box(column), {"xMin": 199.8, "xMax": 200.2, "yMin": 200.0 - 0.2 / c,
                                           "yMax": 200.0 + 3.0 * t + 0.2 / c, "zMin": 0.0, "zMax": 3.0})
        quantities = self.quantities(column)
        self.assertAlmostEqual(quantities["coreVolume"], 0.16 * 3.0 / c, places=9)
        self.assertAlmostEqual(quantities["coreSurface"], 1.6 * 3.0 / c, places=9)
        self.assertAlmostEqual(quantities["crossSectionAreaCutBegin"], 0.16 / c, places=9)
        polygons = self.plan_polygons(column)
        self.assertEqual(len(polygons), 1, polygons)
        x0, y0, x1, y1 = box_of(polygons[0]["coordinates"])
        for actual, expected in zip((x0, y0, x1, y1), (199.8, 200.0 + 1.1 * t - 0.2 / c, 200.2, 200.0 + 1.1 * t + 0.2 / c)):
            self.assertAlmostEqual(actual, expected, places=9)

    def test_a_sloping_beam_and_a_round_beam_are_built_as_they_are_measured(self):
        # 4 m along x at 3.5 m, 0.2 wide and 0.4 high about its reference line, rising 0.2 rad:
        # 4 / cos 0.2 along its axis, its ends square to it.
        c, s = math.cos(0.2), math.sin(0.2)
        sloping = self.created("CreateBeams", "beamsData", {
            "begCoordinate": p(200.0, 210.0), "endCoordinate": p(204.0, 210.0), "zCoordinate": 3.5,
            "width": 0.2, "height": 0.4, "anchorPoint": "Center", "slantAngle": 0.2})
        self.assert_box(self.box(sloping), {"xMin": 200.0 - 0.2 * s, "xMax": 204.0 + 0.2 * s, "yMin": 209.9, "yMax": 210.1,
                                            "zMin": 3.5 - 0.2 * c, "zMax": 3.5 + 4.0 * math.tan(0.2) + 0.2 * c})
        self.assertAlmostEqual(self.quantities(sloping)["volume"], 0.08 * 4.0 / c, places=9)

        # 0.3 m round, 4 m level: a cylinder, not a 0.3 x 0.5 box.
        round_beam = self.created("CreateBeams", "beamsData", {
            "begCoordinate": p(200.0, 220.0), "endCoordinate": p(204.0, 220.0), "zCoordinate": 3.5,
            "width": 0.3, "height": 0.5, "anchorPoint": "Center", "circleBased": True})
        self.assert_box(self.box(round_beam), {"yMin": 219.85, "yMax": 220.15, "zMin": 3.35, "zMax": 3.65})
        quantities = self.quantities(round_beam)
        self.assertAlmostEqual(quantities["volume"], math.pi * 0.15 ** 2 * 4.0, places=9)
        mantle = sum(quantities[key] for key in ("topSurface", "bottomSurface", "leftSurface", "rightSurface"))
        self.assertAlmostEqual(mantle, math.pi * 0.3 * 4.0, places=9)

    def bodies_volume(self, element_id):
        bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": element_id}]})["geometries3D"][0]["bodies"]
        return sum(body_volume(body) for body in bodies)

    def test_a_round_beams_holes_are_cut_from_its_body_as_they_are_counted(self):
        # 0.3 m round, 4 m level at 3.5 m. A 0.2 x 0.1 hole at 1 m and a 0.1 m round one at 3 m,
        # both centred on its axis: the rectangle takes the circle's band 0.1 high over 0.2, the
        # round one at each height its width times the beam's breadth there.
        r = 0.15
        beam = self.created("CreateBeams", "beamsData", {
            "begCoordinate": p(200.0, 240.0), "endCoordinate": p(204.0, 240.0), "zCoordinate": 3.5,
            "width": 0.3, "height": 0.3, "anchorPoint": "Center", "circleBased": True})
        gross = self.bodies_volume(beam)
        answer = self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": beam, "holes": [
            {"type": "Rectangular", "centerX": 1.0, "centerZ": -r, "width": 0.2, "height": 0.1},
            {"type": "Circular", "centerX": 3.0, "centerZ": -r, "width": 0.1, "height": 0.1}]}]})
        self.assertEqual(answer["executionResults"], [{"success": True}])
        rectangle = 0.2 * 2.0 * (0.05 * math.sqrt(r * r - 0.05 ** 2) + r * r * math.asin(0.05 / r))
        steps = 20000
        heights = [-0.05 + (k + 0.5) * 0.1 / steps for k in range(steps)]
        round_hole = sum(2.0 * math.sqrt(0.05 ** 2 - y * y) * 2.0 * math.sqrt(r * r - y * y) * 0.1 / steps for y in heights)
        quantities = self.quantities(beam)
        self.assertAlmostEqual(quantities["holesVolume"], rectangle + round_hole, places=7)
        self.assertAlmostEqual(quantities["volume"], math.pi * r * r * 4.0 - rectangle - round_hole, places=7)
        # The body (its circles in 120 chords) loses what the quantities say within half a percent.
        self.assertAlmostEqual((gross - self.bodies_volume(beam)) / (rectangle + round_hole), 1.0, delta=5e-3)

    def test_a_profiled_beam_turned_a_quarter_stands_its_profile_upright_and_its_holes_cut_it(self):
        # The sample's "Steel I-Beam 200" profile, 0.1 wide and 0.2 high, on a 4 m beam at 3.5 m
        # anchored at its centre and turned a quarter about its axis: 0.2 across and 0.1 high.
        attributes = self.host.execute_ok("GetAttributesByType", {"attributeType": "Profile"})["attributes"]
        profile = [a["attributeId"] for a in attributes if a.get("name") == "Steel I-Beam 200"]
        self.assertEqual(len(profile), 1, attributes)
        item = {"begCoordinate": p(200.0, 250.0), "endCoordinate": p(204.0, 250.0), "zCoordinate": 3.5,
                "anchorPoint": "Center", "profileId": profile[0], "width": 0.1, "height": 0.2}
        level = self.created("CreateBeams", "beamsData", item)
        turned = self.created("CreateBeams", "beamsData", dict(item, profileAngle=math.pi / 2,
                                                                 begCoordinate=p(200.0, 252.0), endCoordinate=p(204.0, 252.0)))
        self.assert_box(self.box(level), {"yMin": 249.95, "yMax": 250.05, "zMin": 3.4, "zMax": 3.6})
        self.assert_box(self.box(turned), {"xMin": 200.0, "xMax": 204.0, "yMin": 251.9, "yMax": 252.1, "zMin": 3.45, "zMax": 3.55})
        self.assertAlmostEqual(self.quantities(turned)["volume"], self.quantities(level)["volume"], places=12)
        # A hole through the turned beam's middle is cut from its skins as it is counted.
        answer = self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": turned, "holes": [
            {"type": "Circular", "centerX": 2.0, "centerZ": -0.05, "width": 0.06, "height": 0.06}]}]})
        self.assertEqual(answer["executionResults"], [{"success": True}])
        quantities = self.quantities(turned)
        self.assertGreater(quantities["holesVolume"], 0.0)
        self.assertAlmostEqual(self.bodies_volume(turned) / quantities["volume"], 1.0, delta=1e-3)

    def test_a_rectangular_beam_turned_by_its_profile_angle_reaches_as_its_turned_corners(self):
        # 0.2 wide and 0.4 high about its centre, 4 m along x at 3.5 m, turned 30 degrees about its
        # axis: its corners (+-0.1, +-0.2) reach 0.1 cos 30 + 0.2 sin 30 = 0.18660 across and
        # 0.1 sin 30 + 0.2 cos 30 = 0.22321 up; its volume stays 0.08 x 4, its plan is 0.37321 broad.
        c, s = math.cos(math.pi / 6), math.sin(math.pi / 6)
        across, up = 0.1 * c + 0.2 * s, 0.1 * s + 0.2 * c
        beam = self.created("CreateBeams", "beamsData", {
            "begCoordinate": p(200.0, 260.0), "endCoordinate": p(204.0, 260.0), "zCoordinate": 3.5,
            "width": 0.2, "height": 0.4, "anchorPoint": "Center", "profileAngle": math.pi / 6})
        self.assert_box(self.box(beam), {"xMin": 200.0, "xMax": 204.0, "yMin": 260.0 - across, "yMax": 260.0 + across,
                                         "zMin": 3.5 - up, "zMax": 3.5 + up})
        quantities = self.quantities(beam)
        self.assertAlmostEqual(quantities["volume"], 0.32, places=9)
        self.assertAlmostEqual(quantities["area"], 4.0 * 2 * across, places=9)
        self.assertAlmostEqual(quantities["topSurface"], 0.8, places=9)
        self.assertAlmostEqual(self.bodies_volume(beam), 0.32, places=9)

    def test_a_profiled_beam_curved_in_elevation_runs_along_its_arc(self):
        # The sample's "Steel I-Beam 200" (0.1 x 0.2, symmetric top to bottom) about its centre, 10 m
        # along x at 3.5 m, bowing up 1 m: radius (25 + 1) / 2 = 13, sin a = 5 / 13, its axis 26a long
        # and, its centroid on the axis, its volume its section times that (Pappus); its crown's top
        # 3.5 + 1 + 0.1 up.
        attributes = self.host.execute_ok("GetAttributesByType", {"attributeType": "Profile"})["attributes"]
        profile = [a["attributeId"] for a in attributes if a.get("name") == "Steel I-Beam 200"][0]
        item = {"begCoordinate": p(200.0, 270.0), "endCoordinate": p(210.0, 270.0), "zCoordinate": 3.5,
                "anchorPoint": "Center", "profileId": profile, "width": 0.1, "height": 0.2}
        straight = self.created("CreateBeams", "beamsData", item)
        area = self.quantities(straight)["volume"] / 10.0
        bowed = self.created("CreateBeams", "beamsData", dict(item, verticalCurveHeight=1.0,
                                                                begCoordinate=p(200.0, 273.0), endCoordinate=p(210.0, 273.0)))
        a = math.asin(5 / 13)
        quantities = self.quantities(bowed)
        self.assertAlmostEqual(quantities["leftLength"], 26 * a, places=9)
        self.assertAlmostEqual(quantities["volume"], area * 26 * a, places=9)
        self.assertAlmostEqual(self.bodies_volume(bowed) / (area * 26 * a), 1.0, delta=1e-3)
        box = self.box(bowed)
        self.assertAlmostEqual(box["zMax"], 4.6, places=9)
        self.assertAlmostEqual(box["zMin"], 3.5 - 0.1 * 12 / 13, places=9)
        self.assertAlmostEqual(box["xMin"], 200.0 - 0.1 * 5 / 13, places=9)

    def test_the_plan_of_a_segmented_post_shows_the_segment_its_cut_plane_goes_through(self):
        # The sample's pergola post at (13, 4): three 1 m segments of 0.4, 0.3 and 0.2 m square; the
        # ground floor's plane at 1.1 m goes through the 0.3 m one.
        columns = self.host.execute_ok("GetElementsByType", {"elementType": "Column"})["elements"]
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": columns})["detailsOfElements"]
        post = [entry for entry, detail in zip(columns, details) if detail["details"]["origin"] == p(13.0, 4.0)]
        self.assertEqual(len(post), 1, details)
        polygons = self.plan_polygons(post[0]["elementId"])
        self.assertEqual(len(polygons), 1, polygons)
        for actual, expected in zip(box_of(polygons[0]["coordinates"]), (12.85, 3.85, 13.15, 4.15)):
            self.assertAlmostEqual(actual, expected, places=9)

    def test_a_duct_cut_at_the_upper_display_limit_is_cut_at_the_story_above(self):
        # 0.4 x 0.3 m at 2.9 m on the ground floor: 2.75 to 3.05 m, above the 1.1 m cut plane and
        # through the first floor's level at 3 m, the top of the ground floor plan's range.
        route = self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": [{"x": 200.0, "y": 230.0, "z": 2.9}, {"x": 204.0, "y": 230.0, "z": 2.9}],
            "crossSectionShape": "Rectangular", "crossSectionWidth": 0.4, "crossSectionHeight": 0.3}]})["elements"][0]["elementId"]

        def fills():
            primitives = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": route}]})[
                "drawingPrimitivesOfElements"][0]["primitives"]
            return [box_of(primitive["polygons"][0]["coordinates"]) for primitive in primitives if primitive["type"] == "Poly"]

        def cut_at(position):
            answer = self.host.execute_ok("ModifyMEPRoutingElements", {"routingElementsData": [{"elementId": route, "cutPlanePosition": position}]})
            self.assertEqual(answer["executionResults"], [{"success": True}])

        self.assertEqual(fills(), [])
        cut_at("AtUpperDisplayLimit")
        cut = fills()
        self.assertEqual(len(cut), 1, cut)
        for actual, expected in zip(cut[0], (200.0, 229.8, 204.0, 230.2)):
            self.assertAlmostEqual(actual, expected, places=9)
        cut_at("ByViewSettings")
        self.assertEqual(fills(), [])


if __name__ == "__main__":
    unittest.main()
