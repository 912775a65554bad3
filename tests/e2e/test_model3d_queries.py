"""The 3D queries of elements over HTTP on the sample project: body materials, cut polygons,
connections and surface types of its walls and slabs; the current 3D model read component by
component: the 3D bounding box of the 10 m wall, the model's component counts in their fixed order,
the solid body of a wall (following an edit and its undo) and texture samples; and the surfaces that
side overrides paint on the skins of walls and slabs, read alike by the 3D model and the surface
quantities."""

import json
import math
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


SURFACES = {"PaintWhite": "182B476D-F0D9-4BB1-8AA5-581A9501D6A5", "WoodOak": "EEC3D6B6-553E-4B30-BC48-0CEAC462D498",
            "GlassClear": "12757019-7B83-4FE3-930E-18A1B0FFDF5E"}
CAVITY_WALL_COMPOSITE = "6FCB4CCD-A408-449B-AF8E-E4E32AA42AEE"		# brick 0.12, insulation 0.06, concrete 0.12
SAMPLE_PARTITION = "53D1255E-3AD1-4898-B10F-7D64CDBA7392"			# 7.4 m x 3 m, its door 0.9 x 2.1, skins 0.02, 0.10, 0.03
FINISHED_SLAB = "F9AD00D7-53B0-4237-B7FB-44E062BE9DD1"				# 16 m2, three skins


def overridden(name):
    return {"overridden": True, "attributeId": {"guid": SURFACES[name]}}


def face_area_and_normal(vertices, polygon):
    def newell(ids):
        n = [0.0, 0.0, 0.0]
        for a, b in zip(ids, ids[1:] + ids[:1]):
            p, q = vertices[a], vertices[b]
            n[0] += (p["y"] - q["y"]) * (p["z"] + q["z"])
            n[1] += (p["z"] - q["z"]) * (p["x"] + q["x"])
            n[2] += (p["x"] - q["x"]) * (p["y"] + q["y"])
        return n
    n = newell(polygon["vertexIds"])
    for hole in polygon.get("holes", []):
        n = [a - b for a, b in zip(n, newell(hole["vertexIds"]))]
    length = math.sqrt(sum(c * c for c in n))
    return length / 2, [c / length for c in n]


class SkinSurfaceOverridesTest(HostTestCase):
    """An override paints the element's outside on its side: the outer face of the skin on that
    side, and the edges of every skin; faces where two skins meet keep their skin's own surface and
    are not exposed."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sample = read_sample()
        surfaces = {a["index"]: a["guid"] for a in sample["attributes"] if a["type"] == "Surface"}
        cls.surface_of_material = {a["guid"]: surfaces[a["record"]["cutMaterial"]]
                                   for a in sample["attributes"] if a["type"] == "BuildingMaterial"}

    def change(self, command, parameters):
        answer = self.host.execute_ok(command, parameters)
        self.addCleanup(self.host.call, "Host.Undo")
        return answer

    def faces_of(self, guid):
        """Every face of the element's 3D bodies: its body's building material, surface, area and
        unit normal, and a point of it."""
        element = items(guid)
        geometry = self.host.execute_ok("Get3DGeometryOfElements", {"elements": element})["geometries3D"][0]
        materials = self.host.execute_ok("GetBodyMaterialsOfElements", {"elements": element})["bodyMaterials"][0]["bodies"]
        self.assertEqual(len(materials), len(geometry["bodies"]))
        faces = []
        for body, material in zip(geometry["bodies"], materials):
            for polygon in body["polygons"]:
                area, normal = face_area_and_normal(body["vertices"], polygon)
                faces.append({"material": material["buildingMaterialId"]["guid"], "surface": polygon.get("surfaceId", {}).get("guid"),
                              "area": area, "normal": normal, "point": body["vertices"][polygon["vertexIds"][0]]})
        return faces

    def exposed(self, guid):
        answer = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": items(guid), "coverElements": []})
        return {(s["surfaceId"]["attributeId"]["guid"], s["buildingMaterialId"]["attributeId"]["guid"]): s["exposedArea"]
                for s in answer["surfaceQuantitiesOfElements"][0]["surfaces"]}

    def sorted_by_offset(self, faces, direction, origin):
        """The faces square to a direction (the wall's side faces, the slab's top and bottom faces),
        by their offset along it from the origin; and the other faces."""
        across, others = [], []
        for face in faces:
            if abs(sum(n * d for n, d in zip(face["normal"], direction))) > 1 - 1e-9:
                offset = sum((face["point"][k] - origin[i]) * direction[i] for i, k in enumerate("xyz"))
                across.append((round(offset, 6), face))
            else:
                others.append(face)
        return across, others

    def assert_sides(self, across, outer):
        """The two outermost offsets carry the given surfaces; between them each face shows its own
        skin's surface. Answers the faces between skins."""
        offsets = sorted({offset for offset, _ in across})
        inner = []
        for offset, face in across:
            if offset in outer:
                self.assertEqual(face["surface"], outer[offset], offset)
            else:
                self.assertEqual(face["surface"], self.surface_of_material[face["material"]], offset)
                inner.append(face)
        self.assertEqual(sorted(outer), [offsets[0], offsets[-1]])
        return inner

    def assert_quantities_match_the_outside(self, guid, faces, inner):
        shown = {}
        for face in faces:
            if not any(face is f for f in inner):
                key = (face["surface"], face["material"])
                shown[key] = shown.get(key, 0.0) + face["area"]
        exposed = self.exposed(guid)
        self.assertEqual(sorted(exposed), sorted(shown))
        for key, area in shown.items():
            self.assertAlmostEqual(exposed[key], area, places=6, msg=key)
        return exposed

    def new_wall(self, y, **structure):
        answer = self.change("CreateWalls", {"wallsData": [dict(
            begCoordinate={"x": 0.0, "y": y}, endCoordinate={"x": 5.0, "y": y}, floorIndex=0, zCoordinate=0.0, height=3.0,
            referenceLineLocation="Outside", **structure)]})
        wall = answer["elements"][0]["elementId"]["guid"]
        self.change("ModifyWalls", {"wallsWithDetails": [{"elementId": {"guid": wall}, "referenceMaterial": overridden("PaintWhite"),
                                                          "oppositeMaterial": overridden("WoodOak"), "sideMaterial": overridden("GlassClear")}]})
        return wall

    def test_a_composite_wall_shows_its_overrides_on_its_outer_faces_only(self):
        # 5 m x 3 m, skins 0.12, 0.06 and 0.12 thick, the reference line on one face (y = 60).
        wall = self.new_wall(60.0, structureType="Composite", compositeId={"guid": CAVITY_WALL_COMPOSITE})
        faces = self.faces_of(wall)
        across, edges = self.sorted_by_offset(faces, (0.0, 1.0, 0.0), (0.0, 60.0, 0.0))
        far = -0.3 if min(offset for offset, _ in across) < -0.1 else 0.3
        inner = self.assert_sides(across, {0.0: SURFACES["PaintWhite"], far: SURFACES["WoodOak"]})
        self.assertAlmostEqual(sum(f["area"] for offset, f in across if offset == 0.0), 15.0)
        self.assertEqual(len(inner), 4)
        self.assertAlmostEqual(sum(f["area"] for f in inner), 4 * 15.0)
        # The ends (0.3 x 3) and the top and bottom (5 x 0.3) of the three skins.
        self.assertEqual({f["surface"] for f in edges}, {SURFACES["GlassClear"]})
        self.assertAlmostEqual(sum(f["area"] for f in edges), 2 * 0.9 + 2 * 1.5)

        exposed = self.assert_quantities_match_the_outside(wall, faces, inner)
        by_surface = {}
        for (surface, material), area in exposed.items():
            by_surface.setdefault(surface, []).append(round(area, 6))
        self.assertEqual(by_surface[SURFACES["PaintWhite"]], [15.0])
        self.assertEqual(by_surface[SURFACES["WoodOak"]], [15.0])
        # Each skin's edges: 2 x 3 m and 2 x 5 m times its thickness.
        self.assertEqual(sorted(by_surface[SURFACES["GlassClear"]]), [0.96, 1.92, 1.92])

    def test_a_basic_wall_shows_its_overrides_on_its_one_body(self):
        wall = self.new_wall(70.0, structureType="Basic", thickness=0.3)
        faces = self.faces_of(wall)
        across, edges = self.sorted_by_offset(faces, (0.0, 1.0, 0.0), (0.0, 70.0, 0.0))
        far = -0.3 if min(offset for offset, _ in across) < -0.1 else 0.3
        self.assertEqual(self.assert_sides(across, {0.0: SURFACES["PaintWhite"], far: SURFACES["WoodOak"]}), [])
        self.assertEqual({f["surface"] for f in edges}, {SURFACES["GlassClear"]})
        exposed = self.assert_quantities_match_the_outside(wall, faces, [])
        self.assertEqual(sorted(round(a, 6) for a in exposed.values()), [4.8, 15.0, 15.0])

    def test_the_sample_partition_and_its_door_reveals(self):
        self.change("ModifyWalls", {"wallsWithDetails": [{"elementId": {"guid": SAMPLE_PARTITION}, "referenceMaterial": overridden("PaintWhite"),
                                                          "oppositeMaterial": overridden("WoodOak")}]})
        faces = self.faces_of(SAMPLE_PARTITION)
        across, edges = self.sorted_by_offset(faces, (1.0, 0.0, 0.0), (6.0, 0.3, 0.0))
        outer = {offset for offset, _ in across if all(offset <= o for o, _ in across) or all(offset >= o for o, _ in across)}
        sides = {offset: face["surface"] for offset, face in across if offset in outer}
        self.assertEqual(sorted(sides.values()), sorted([SURFACES["PaintWhite"], SURFACES["WoodOak"]]))
        inner = self.assert_sides(across, sides)
        for name in ("PaintWhite", "WoodOak"):
            # 7.4 m x 3 m less the door's 0.9 m x 2.1 m, once.
            self.assertAlmostEqual(sum(f["area"] for f in faces if f["surface"] == SURFACES[name]), 22.2 - 1.89)
        # Without an edge override the ends, top, bottom and the door's reveals show each skin's own
        # surface: 0.15 m deep over 2 x 3 m of ends, 7.4 m of top, 6.5 m of bottom, 2 x 2.1 m of
        # jambs and the 0.9 m head.
        for face in edges:
            self.assertEqual(face["surface"], self.surface_of_material[face["material"]])
        self.assertAlmostEqual(sum(f["area"] for f in edges), 0.15 * (6.0 + 7.4 + 6.5 + 4.2 + 0.9))
        exposed = self.assert_quantities_match_the_outside(SAMPLE_PARTITION, faces, inner)
        self.assertAlmostEqual(sum(exposed.values()), 2 * 20.31 + 3.75)

    def test_a_composite_slab_shows_its_top_and_bottom_overrides_once(self):
        self.change("ModifySlabs", {"slabsWithDetails": [{"elementId": {"guid": FINISHED_SLAB}, "topMaterial": overridden("PaintWhite"),
                                                          "bottomMaterial": overridden("WoodOak")}]})
        faces = self.faces_of(FINISHED_SLAB)
        across, _ = self.sorted_by_offset(faces, (0.0, 0.0, 1.0), (0.0, 0.0, 0.0))
        offsets = sorted({offset for offset, _ in across})
        inner = self.assert_sides(across, {offsets[-1]: SURFACES["PaintWhite"], offsets[0]: SURFACES["WoodOak"]})
        self.assertEqual(len(inner), 4)
        for name in ("PaintWhite", "WoodOak"):
            self.assertAlmostEqual(sum(f["area"] for f in faces if f["surface"] == SURFACES[name]), 16.0)
        self.assert_quantities_match_the_outside(FINISHED_SLAB, faces, inner)

    def test_a_morph_surface_is_exposed_as_its_faces_show_it(self):
        morph = self.host.execute_ok("GetElementsByType", {"elementType": "Morph"})["elements"][0]["elementId"]["guid"]
        self.change("ModifyMorphs", {"morphsWithDetails": [{"elementId": {"guid": morph}, "surfaceId": {"guid": SURFACES["PaintWhite"]}}]})
        faces = self.faces_of(morph)
        self.assertEqual({f["surface"] for f in faces}, {SURFACES["PaintWhite"]})
        exposed = self.assert_quantities_match_the_outside(morph, faces, [])
        self.assertAlmostEqual(sum(exposed.values()), 6.0)


if __name__ == "__main__":
    unittest.main()
