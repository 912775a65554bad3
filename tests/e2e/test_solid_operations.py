"""Solid element operations over HTTP on the sample project: CreateSolidOperations intersects the
two overlapping box morphs into one new morph and both inputs are gone; the result of a subtraction
and of an addition is one closed body, measured and cut like one; a solid link between a wall and
the shell is made, read from both ends and removed; a linked box cuts a wall while the link lives."""

import unittest

from orvak_host import HostTestCase

FIRST_MORPH = {"guid": "A46E73C0-FD3B-4C61-B70A-338D27BF9B7A"}
SECOND_MORPH = {"guid": "1052AD3C-DEA2-4ADF-BCCB-7F380DEFB9D1"}
SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
SHELL = {"guid": "915795B9-B04C-4B61-B726-E975D7885EA1"}


def items(*ids):
    return [{"elementId": i} for i in ids]


class SolidOperationsTest(HostTestCase):

    def exists(self, element_id):
        return self.host.request("Host.GetElementRecord", {"elementId": element_id}).get("succeeded") is True

    def test_intersection_replaces_both_morphs_by_their_common_box(self):
        answer = self.host.execute_ok("CreateSolidOperations", {"operations": [
            {"targetId": FIRST_MORPH, "operatorId": SECOND_MORPH, "operation": "Intersection"}]})
        elements = answer["results"][0]["elements"]
        self.assertEqual(len(elements), 1)
        result = elements[0]["elementId"]
        self.assertNotIn(result, (FIRST_MORPH, SECOND_MORPH))
        self.assertFalse(self.exists(FIRST_MORPH))
        self.assertFalse(self.exists(SECOND_MORPH))
        self.assertTrue(self.exists(result))

        # The first box spans (12, -3, 0)-(13, -2, 1), the second is shifted by half a metre.
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(result)})["boundingBoxes3D"][0]["boundingBox3D"]
        expected = {"xMin": 12.5, "xMax": 13.0, "yMin": -2.5, "yMax": -2.0, "zMin": 0.5, "zMax": 1.0}
        for key, value in expected.items():
            self.assertAlmostEqual(box[key], value, places=6, msg=key)

        again = self.host.execute_ok("CreateSolidOperations", {"operations": [
            {"targetId": FIRST_MORPH, "operatorId": result, "operation": "Addition"}]})
        self.assertEqual(again["results"][0]["error"]["message"], "targetId and operatorId must both be existing morphs.")


def box(x, y, z, dx, dy, dz):
    return {"basePoint": {"x": x, "y": y, "z": z}, "size": {"x": dx, "y": dy, "z": dz}}


def shoelace(outline):
    return abs(sum(a["x"] * b["y"] - b["x"] * a["y"] for a, b in zip(outline, outline[1:] + outline[:1]))) / 2


def faces_area(body):
    """The faces' area, holes taken off: a hole runs against its outline, so Newell's vectors add up."""
    points = [(v["x"], v["y"], v["z"]) for v in body["vertices"]]
    total = 0.0
    for polygon in body["polygons"]:
        normal = [0.0, 0.0, 0.0]
        for contour in [polygon["vertexIds"]] + [h["vertexIds"] for h in polygon.get("holes", [])]:
            ring = [points[i] for i in contour]
            for a, b in zip(ring, ring[1:] + ring[:1]):
                normal[0] += (a[1] - b[1]) * (a[2] + b[2])
                normal[1] += (a[2] - b[2]) * (a[0] + b[0])
                normal[2] += (a[0] - b[0]) * (a[1] + b[1])
        total += sum(c * c for c in normal) ** 0.5 / 2
    return total


class SolidOperationResultBodyTest(HostTestCase):
    """The result is one body: faces where its pieces touch are not part of it, so its surface, plan
    perimeter and cuts are those of the solid a user sees (numbers worked out by hand)."""

    CASES = [
        # A 2 x 2 x 2 box with a 1 x 1 bar through its middle: a square ring. Surface: the outer
        # 24 less the two 1 x 1 openings, plus the hole's four 1 x 2 walls; perimeter 8 + 4.
        ("Subtraction", box(40, 0, 0, 2, 2, 2), box(40.5, 0.5, -1, 1, 1, 4),
         {"volume": 6.0, "surface": 30.0, "floorPlanArea": 3.0, "floorPlanPerimeter": 12.0}, 1.0, [(4.0, [1.0])]),
        # Two unit cubes side by side: one 2 x 1 x 1 box, without the square they share.
        ("Addition", box(50, 0, 0, 1, 1, 1), box(51, 0, 0, 1, 1, 1),
         {"volume": 2.0, "surface": 10.0, "floorPlanArea": 2.0, "floorPlanPerimeter": 6.0}, 0.5, [(2.0, [])]),
    ]

    def test_the_result_of_a_subtraction_or_addition_is_one_closed_body(self):
        for operation, target, operator, quantities, cut_height, cut in self.CASES:
            with self.subTest(operation=operation):
                made = self.host.execute_ok("CreateMorphs", {"morphsData": [target, operator]})["elements"]
                answer = self.host.execute_ok("CreateSolidOperations", {"operations": [
                    {"targetId": made[0]["elementId"], "operatorId": made[1]["elementId"], "operation": operation}]})
                [result] = answer["results"][0]["elements"]

                [read] = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [result]})["quantitiesOfElements"]
                for key, value in quantities.items():
                    self.assertAlmostEqual(read["quantities"][key], value, places=9, msg=key)

                level = {"basePoint": {"x": 0, "y": 0, "z": cut_height}, "axisX": {"x": 1, "y": 0, "z": 0},
                         "axisY": {"x": 0, "y": 1, "z": 0}, "axisZ": {"x": 0, "y": 0, "z": 1}}
                bodies = self.host.execute_ok("GetCutPolygonsOfElements", {"elements": [result], "cutPlane": level})["cutPolygons"][0]["bodies"]
                self.assertEqual(len(bodies), 1)
                found = [(round(shoelace(p["polygonOutline"]), 9), [round(shoelace(h["polygonOutline"]), 9) for h in p.get("holes", [])])
                         for p in bodies[0]["polygons"]]
                self.assertEqual(found, cut)
                self.assertAlmostEqual(bodies[0]["area"], sum(o - sum(h) for o, h in cut), places=9)

                # The 3D model holds the same body: one, its faces covering the same surface once.
                [geometry] = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [result]})["geometries3D"]
                self.assertEqual(len(geometry["bodies"]), 1)
                self.assertAlmostEqual(faces_area(geometry["bodies"][0]), quantities["surface"], places=9)

    def test_an_l_shaped_morph_is_cut_and_filled_as_the_solid_it_is(self):
        def quantities_of(element_id):
            [read] = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(element_id)})["quantitiesOfElements"]
            return read["quantities"]

        def operate(target, operator, operation):
            made = self.host.execute_ok("CreateMorphs", {"morphsData": [operator]})["elements"]
            answer = self.host.execute_ok("CreateSolidOperations", {"operations": [
                {"targetId": target, "operatorId": made[0]["elementId"], "operation": operation}]})
            [result] = answer["results"][0]["elements"]
            return result["elementId"]

        # A 2 x 2 x 1 box less its 1 x 1 corner at x, y > 71, 1: an L of 3 m3.
        [start] = self.host.execute_ok("CreateMorphs", {"morphsData": [box(70, 0, 0, 2, 2, 1)]})["elements"]
        shape = operate(start["elementId"], box(71, 1, -1, 1, 1, 3), "Subtraction")
        self.assertAlmostEqual(quantities_of(shape)["volume"], 3.0, places=9)
        # A bar upright over x 71.5..72.5 flush with the arm's sides takes off its last half metre:
        # plan (0,0) (1.5,0) (1.5,1) (1,1) (1,2) (0,2), 2.5 m2 and 7 m round; surface 2 x 2.5 + 7.
        shape = operate(shape, box(71.5, 0, -1, 1, 1, 3), "Subtraction")
        for key, value in {"volume": 2.5, "surface": 12.0, "floorPlanArea": 2.5, "floorPlanPerimeter": 7.0}.items():
            self.assertAlmostEqual(quantities_of(shape)[key], value, places=9, msg=key)
        level = {"basePoint": {"x": 0, "y": 0, "z": 0.5}, "axisX": {"x": 1, "y": 0, "z": 0},
                 "axisY": {"x": 0, "y": 1, "z": 0}, "axisZ": {"x": 0, "y": 0, "z": 1}}
        [body] = self.host.execute_ok("GetCutPolygonsOfElements", {"elements": items(shape), "cutPlane": level})["cutPolygons"][0]["bodies"]
        self.assertEqual([round(shoelace(p["polygonOutline"]), 9) for p in body["polygons"]], [2.5])
        # A 1 x 2 x 1 box over x 71..72 overlaps what is left of the arm and fills the corner: the
        # 2 x 2 x 1 box again, the overlap counted once.
        shape = operate(shape, box(71, 0, 0, 1, 2, 1), "Addition")
        for key, value in {"volume": 4.0, "surface": 16.0, "floorPlanArea": 4.0, "floorPlanPerimeter": 8.0}.items():
            self.assertAlmostEqual(quantities_of(shape)[key], value, places=9, msg=key)
        [geometry] = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(shape)})["geometries3D"]
        self.assertEqual(len(geometry["bodies"][0]["polygons"]), 6)


class SolidLinksTest(HostTestCase):

    def links_of(self, *ids):
        return self.host.execute_ok("GetSolidElementLinks", {"elements": items(*ids)})["solidLinks"]

    def test_link_made_read_and_removed(self):
        link = {"targetId": SOUTH_WALL, "operatorId": SHELL}
        made = self.host.execute_ok("CreateSolidElementLinks", {"solidLinks": [
            dict(link, operation="SubtractionUpwards", linkFlags={"inheritOperatorAttributes": True})]})
        self.assertEqual(made, {"executionResults": [{"success": True}]})

        wall, shell = self.links_of(SOUTH_WALL, SHELL)
        self.assertEqual(wall["solidLinksWithTheGivenOperator"], [])
        [seen] = wall["solidLinksWithTheGivenTarget"]
        self.assertEqual(seen["operatorId"], SHELL)
        self.assertEqual(seen["operation"], "SubtractionUpwards")
        self.assertEqual(seen["linkFlags"], {"inheritOperatorAttributes": True, "skipPolygonHoles": False})
        self.assertRegex(seen["linkTime"], r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
        [from_shell] = shell["solidLinksWithTheGivenOperator"]
        self.assertEqual(from_shell["targetId"], SOUTH_WALL)
        self.assertEqual(from_shell["linkTime"], seen["linkTime"])

        removed = self.host.execute_ok("RemoveSolidElementLinks", {"solidLinks": [link, link]})
        self.assertEqual(removed["executionResults"][0], {"success": True})
        self.assertEqual(removed["executionResults"][1]["error"]["message"], "Failed to remove solid element link.")
        self.assertEqual(self.links_of(SOUTH_WALL), [{"solidLinksWithTheGivenTarget": [], "solidLinksWithTheGivenOperator": []}])


class SolidLinkBodyTest(HostTestCase):
    """A script cuts a wall with a box through a solid link, moves the box, takes the link away and
    undoes: the wall's quantities, box and plan cut follow (numbers worked out by hand)."""

    LEVEL = {"basePoint": {"x": 0, "y": 0, "z": 1.5}, "axisX": {"x": 1, "y": 0, "z": 0},
             "axisY": {"x": 0, "y": 1, "z": 0}, "axisZ": {"x": 0, "y": 0, "z": 1}}

    def volume(self, element_id):
        [read] = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(element_id)})["quantitiesOfElements"]
        return read["quantities"]["volume"]

    def cut_area(self, element_id):
        bodies = self.host.execute_ok("GetCutPolygonsOfElements", {"elements": items(element_id), "cutPlane": self.LEVEL})["cutPolygons"][0]["bodies"]
        return sum(body["area"] for body in bodies)

    def test_a_linked_box_cuts_the_wall_follows_when_moved_and_undoes(self):
        # 5 m long, 0.3 m thick about its reference line, 3 m high: 4.5 m3, 1.5 m2 in plan.
        [wall] = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 200, "y": 0}, "endCoordinate": {"x": 205, "y": 0}, "floorIndex": 0, "zCoordinate": 0.0,
             "height": 3.0, "thickness": 0.3, "structureType": "Basic", "referenceLineLocation": "Center"}]})["elements"]
        wall = wall["elementId"]
        [block] = self.host.execute_ok("CreateMorphs", {"morphsData": [box(202, -0.5, 1, 1, 1, 1)]})["elements"]
        block = block["elementId"]
        self.assertAlmostEqual(self.volume(wall), 4.5, places=9)

        made = self.host.execute_ok("CreateSolidElementLinks", {"solidLinks": [{"targetId": wall, "operatorId": block}]})
        self.assertEqual(made, {"executionResults": [{"success": True}]})
        # The box takes 1 x 0.3 x 1 out of the wall's middle; at 1.5 m the plan cut is two 2 x 0.3 pieces.
        self.assertAlmostEqual(self.volume(wall), 4.2, places=9)
        self.assertAlmostEqual(self.cut_area(wall), 1.2, places=9)
        bounds = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(wall)})["boundingBoxes3D"][0]["boundingBox3D"]
        for key, value in {"xMin": 200, "xMax": 205, "yMin": -0.15, "yMax": 0.15, "zMin": 0, "zMax": 3}.items():
            self.assertAlmostEqual(bounds[key], value, places=9, msg=key)

        # 2.5 m along, the box stands half past the wall's end: 0.5 x 0.3 x 1 goes.
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": block, "moveVector": {"x": 2.5, "y": 0, "z": 0}}]})
        self.assertEqual(moved["executionResults"], [{"success": True}])
        self.assertAlmostEqual(self.volume(wall), 4.35, places=9)
        self.assertAlmostEqual(self.cut_area(wall), 1.35, places=9)

        removed = self.host.execute_ok("RemoveSolidElementLinks", {"solidLinks": [{"targetId": wall, "operatorId": block}]})
        self.assertEqual(removed, {"executionResults": [{"success": True}]})
        self.assertAlmostEqual(self.volume(wall), 4.5, places=9)
        self.assertAlmostEqual(self.cut_area(wall), 1.5, places=9)

        self.host.call("Host.Undo")
        self.assertAlmostEqual(self.volume(wall), 4.35, places=9)
        self.host.call("Host.Undo")
        self.assertAlmostEqual(self.volume(wall), 4.2, places=9)
        self.assertAlmostEqual(self.cut_area(wall), 1.2, places=9)


if __name__ == "__main__":
    unittest.main()
