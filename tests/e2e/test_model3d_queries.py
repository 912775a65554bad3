"""The 3D queries of elements over HTTP on the sample project: body materials, cut polygons,
connections and surface types of its walls and slabs; and the current 3D model read component by
component: the 3D bounding box of the 10 m wall, the model's component counts in their fixed order,
the solid body of a wall (following an edit and its undo) and texture samples."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
UNKNOWN_GUID = "0BADF00D-0000-4000-8000-000000000001"


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def items(*guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def plane(base, axis_x, axis_y, axis_z):
    point = lambda v: {"x": v[0], "y": v[1], "z": v[2]}
    return {"basePoint": point(base), "axisX": point(axis_x), "axisY": point(axis_y), "axisZ": point(axis_z)}


def shoelace(outline):
    return abs(sum(a["x"] * b["y"] - b["x"] * a["y"] for a, b in zip(outline, outline[1:] + outline[:1]))) / 2


class Model3DQueriesTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.details = {}
        for element_type in ("Wall", "Slab"):
            found = cls.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
            answer = cls.host.execute_ok("GetDetailsOfElements", {"elements": found})
            for item, entry in zip(found, answer["detailsOfElements"]):
                cls.details[item["elementId"]["guid"]] = entry

    def find(self, element_type, floor, **wanted):
        for guid, entry in self.details.items():
            details = entry["details"]
            if entry["type"] == element_type and entry["floorIndex"] == floor and all(details.get(k) == v for k, v in wanted.items()):
                return guid
        self.fail(f"no {element_type} on story {floor} with {wanted}")

    def wall_starting_at(self, floor, x, y):
        return self.find("Wall", floor, begCoordinate={"x": x, "y": y})

    def composite_wall(self):
        return self.find("Wall", 0, structureType="Composite")

    def test_body_materials_give_a_body_per_skin_and_a_basic_wall_its_own_material(self):
        composite, basic = self.composite_wall(), self.wall_starting_at(0, 0.0, 0.0)
        answer = self.host.execute_ok("GetBodyMaterialsOfElements", {"elements": items(composite, basic, UNKNOWN_GUID)})
        composite_bodies, basic_item, unknown_item = answer["bodyMaterials"]

        sample = read_sample()
        record = next(e for e in sample["elements"] if e["guid"] == composite)["record"]
        attribute = next(a for a in sample["attributes"] if a["type"] == "Composite" and a["index"] == record["composite"])
        materials = {a["index"]: a for a in sample["attributes"] if a["type"] == "BuildingMaterial"}
        self.assertIn("skins", attribute, "the sample's composite lists its skins")
        expected = [{"bodyIndex": i, "buildingMaterialId": {"guid": materials[skin["buildingMaterial"]]["guid"]},
                     "buildingMaterialName": materials[skin["buildingMaterial"]]["name"]}
                    for i, skin in enumerate(attribute["skins"])]
        self.assertEqual(len(expected), 3)
        self.assertEqual(composite_bodies, {"bodies": expected})

        material = self.details[basic]["details"]["buildingMaterialId"]
        self.assertEqual(basic_item["bodies"], [{"bodyIndex": 0, "buildingMaterialId": material,
                                                 "buildingMaterialName": "Brick - Load Bearing"}])
        self.assertEqual(unknown_item["error"]["message"], "Failed to find element in Archicad")

    def test_a_horizontal_cut_through_the_first_floor_slab_gives_its_outline_and_two_holes(self):
        slab = self.find("Slab", 1)
        answer = self.host.execute_ok("GetCutPolygonsOfElements", {
            "elements": items(slab), "cutPlane": plane((0, 0, 2.875), (1, 0, 0), (0, 1, 0), (0, 0, 1))})
        bodies = answer["cutPolygons"][0]["bodies"]
        self.assertEqual(len(bodies), 1)
        body = bodies[0]
        self.assertEqual(len(body["polygons"]), 1)
        polygon = body["polygons"][0]
        self.assertEqual(len(polygon["polygonOutline"]), 4)
        self.assertEqual(sorted(len(hole["polygonOutline"]) for hole in polygon["holes"]), [4, 4])
        holes = sorted(shoelace(hole["polygonOutline"]) for hole in polygon["holes"])
        self.assertAlmostEqual(holes[0], 0.36)
        self.assertAlmostEqual(holes[1], 4.0)
        self.assertAlmostEqual(body["area"], shoelace(polygon["polygonOutline"]) - sum(holes))
        self.assertAlmostEqual(body["area"], 80.0 - 4.0 - 0.36)

    def test_a_vertical_cut_across_the_composite_wall_gives_a_polygon_per_skin(self):
        wall = self.composite_wall()
        details = self.details[wall]["details"]
        answer = self.host.execute_ok("GetCutPolygonsOfElements", {
            "elements": items(wall), "cutPlane": plane((0, 4, 0), (1, 0, 0), (0, 0, 1), (0, -1, 0))})
        bodies = answer["cutPolygons"][0]["bodies"]
        self.assertEqual([body["bodyIndex"] for body in bodies], [0, 1, 2])
        for body in bodies:
            self.assertEqual(len(body["polygons"]), 1)
            self.assertIn("buildingMaterialId", body)
        self.assertAlmostEqual(sum(body["area"] for body in bodies), details["begThickness"] * details["height"])

    def test_a_plane_without_an_axis_is_refused_by_the_input_schema(self):
        cut_plane = plane((0, 0, 1), (1, 0, 0), (0, 1, 0), (0, 0, 1))
        del cut_plane["axisY"]
        answer = self.host.execute("GetCutPolygonsOfElements", {"elements": items(self.find("Slab", 1)), "cutPlane": cut_plane})
        self.assertFalse(answer["succeeded"])

    def test_two_opposite_walls_and_their_slab_connect_only_through_the_slab(self):
        south, north, slab = self.wall_starting_at(0, 0.0, 0.0), self.wall_starting_at(0, 10.0, 8.0), self.find("Slab", 0)
        answer = self.host.execute_ok("GetElementConnections", {"elements": items(south, north, slab)})
        self.assertEqual(answer["executionResults"], [{"success": True}] * 3)
        pairs = [{c["elementId1"]["guid"], c["elementId2"]["guid"]} for c in answer["connections"]]
        self.assertCountEqual(pairs, [{south, slab}, {north, slab}])
        for connection in answer["connections"]:
            self.assertTrue(connection["polygons"])
            for polygon in connection["polygons"]:
                points = polygon["coordinates"]
                self.assertEqual(points[0], points[-1])
                for point in points:
                    self.assertAlmostEqual(point["z"], 0.0)

    def test_surface_types_restart_their_polygon_index_in_each_body(self):
        wall = self.composite_wall()
        polygons = self.host.execute_ok("GetSurfaceTypesOfElements", {"elements": items(wall)})["surfaceTypes"][0]["polygons"]
        by_body = {}
        for polygon in polygons:
            by_body.setdefault(polygon["bodyIndex"], []).append(polygon["polygonIndex"])
        self.assertEqual(sorted(by_body), [0, 1, 2])
        for indices in by_body.values():
            self.assertEqual(indices, list(range(len(indices))))
        self.assertTrue({1, 2} <= {polygon["surfaceType"] for polygon in polygons})



SOUTH_WALL_ID = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
LIVING_ROOM_ID = {"guid": "A0C8536E-626F-40A3-95F2-A985DBA32EE1"}


def element_items(*ids):
    return [{"elementId": i} for i in ids]


class Model3DComponentQueriesTest(HostTestCase):

    def geometry_of(self, element):
        return self.host.execute_ok("Get3DGeometryOfElements", {"elements": element_items(element)})["geometries3D"][0]

    def test_bounding_box_of_the_ten_metre_wall(self):
        answer = self.host.execute_ok("Get3DBoundingBoxes", {"elements": element_items(SOUTH_WALL_ID)})
        box = answer["boundingBoxes3D"][0]["boundingBox3D"]
        self.assertEqual(list(box), ["xMin", "xMax", "yMin", "yMax", "zMin", "zMax"])
        self.assertAlmostEqual(box["xMax"] - box["xMin"], 10.0, places=6)
        self.assertAlmostEqual(box["zMax"] - box["zMin"], 3.0, places=6)

    def test_model_counts_name_their_eight_kinds_in_order(self):
        counts = self.host.execute_ok("Get3DModelCounts")["counts"]
        self.assertEqual([c["componentType"] for c in counts], ["Body", "Pgon", "Pedg", "Edge", "Vert", "Vect", "Umat", "Lght"])
        by_kind = {c["componentType"]: c["count"] for c in counts}
        self.assertGreater(by_kind["Body"], 0)
        self.assertGreaterEqual(by_kind["Vect"], by_kind["Pgon"])
        self.assertGreaterEqual(by_kind["Lght"], 1)	# the sample's lamp

    def test_wall_body_is_a_closed_prism_in_project_coordinates(self):
        bodies = self.geometry_of(SOUTH_WALL_ID)["bodies"]
        self.assertEqual(len(bodies), 1)
        body = bodies[0]
        zs = sorted({round(v["z"], 6) for v in body["vertices"]})
        self.assertEqual((zs[0], zs[-1]), (0.0, 3.0))
        xs = [v["x"] for v in body["vertices"]]
        self.assertGreaterEqual(max(xs) - min(xs), 10.0 - 1e-6)
        # Every edge of a closed body is walked once in each direction by the faces around it.
        walked = {}
        for polygon in body["polygons"]:
            for contour in [polygon["vertexIds"]] + [h["vertexIds"] for h in polygon.get("holes", [])]:
                for a, b in zip(contour, contour[1:] + contour[:1]):
                    walked[(a, b)] = walked.get((a, b), 0) + 1
        for (a, b), times in walked.items():
            self.assertEqual(times, 1)
            self.assertIn((b, a), walked)
        self.assertTrue(any("surfaceId" in p for p in body["polygons"]))

    def test_the_sample_morph_answers_its_unit_box_body(self):
        morph = self.host.execute_ok("GetElementsByType", {"elementType": "Morph"})["elements"][0]["elementId"]
        bodies = self.geometry_of(morph)["bodies"]
        self.assertEqual([(len(b["vertices"]), len(b["polygons"])) for b in bodies], [(8, 6)])

    def test_geometry_follows_an_edit_and_its_undo(self):
        before = self.geometry_of(SOUTH_WALL_ID)
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": SOUTH_WALL_ID, "moveVector": {"x": 0.0, "y": -1.0, "z": 0.0}}]})
        self.assertTrue(moved["executionResults"][0]["success"])
        after = self.geometry_of(SOUTH_WALL_ID)
        self.assertNotEqual(after, before)
        self.host.call("Host.Undo")
        self.assertEqual(self.geometry_of(SOUTH_WALL_ID), before)

    def test_texture_samples_of_a_wall_and_a_zone(self):
        answer = self.host.execute_ok("GetTextureCoordinates", {"elements": element_items(SOUTH_WALL_ID, LIVING_ROOM_ID)})["textureCoordinates"]
        faces = answer[0]["bodies"][0]["polygons"]
        self.assertTrue(all({"point", "u", "v"} <= set(face) for face in faces))
        self.assertEqual(answer[1]["bodies"][0]["error"]["message"], "The body has no texture information.")


if __name__ == "__main__":
    unittest.main()
