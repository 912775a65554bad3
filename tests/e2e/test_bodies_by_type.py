"""Every model element type over HTTP: each model element of the sample, and one simple element of
each type created away from it, has a 3D body and a 3D box with height; the created ones have the
volume, areas and lengths computed by hand, read both from the quantities and from the bodies
(their volume summed here from the faces). Boxes keep their coordinates in double precision and
follow a move and its undo. The sample's skylight slides over its roof, grows with its size
parameters, and its roof's body and quantities follow it, through undo and redo."""

import math
import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase, SavedSampleTestCase, ac_version

# Types the stand-in builds no body for yet: their rows run and must fail until they are switched
# on here. The curtain wall, stair and railing rows check their parts too.
BODIES_BEING_BUILT = set()

# Segments hold no body of their own (the stand-in's columns and beams hold those of their
# segments, a curtain wall's frames and panels those of its segments): a segment's box has height.
BODIES_OF_OWNER = {"ColumnSegment", "BeamSegment", "CurtainWallSegment"}

# The model element types the sample holds as elements (Opening elements are voids: no body).
MODEL_TYPES = [
    "Wall", "Column", "ColumnSegment", "Beam", "BeamSegment", "Window", "Door", "Object", "Lamp", "Slab", "Roof", "Mesh", "Zone",
    "Shell", "Morph", "Skylight", "CurtainWall", "CurtainWallSegment", "CurtainWallFrame", "CurtainWallPanel",
    "CurtainWallJunction", "CurtainWallAccessory", "Stair", "Railing",
]

# MEP elements by kind: a route holds the bodies of its rigid segments, elbows and transitions,
# whose boxes have height; components hold their own. Electrical elements are listed from AC30.
MEP_WITH_BODIES = ["RoutingElement", "Terminal", "Equipment"] + (["ElectricalPanel", "ElectricalDevice"] if ac_version() >= 30 else [])
MEP_PARTS_OF_ROUTES = ["RigidSegment", "Elbow"]

# The parts of each hierarchical owner that hold bodies (segments, nodes, patterns and baluster
# sets hold none of their own), by the lists of GetSubelementsOfHierarchicalElements.
PARTS_WITH_BODIES = {
    "CurtainWall": ["cWallFrames", "cWallPanels", "cWallJunctions", "cWallAccessories"],
    "Stair": ["stairRisers", "stairTreads", "stairStructures"],
    "Railing": ["railingPosts", "railingInnerPosts", "railingBalusters", "railingPanels", "railingRails", "railingToprails",
                "railingHandrails"],
}


def point(x, y):
    return {"x": x, "y": y}


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


def square(x, y, size):
    return [point(x, y), point(x + size, y), point(x + size, y + size), point(x, y + size)]


def items(*ids):
    return [{"elementId": element_id} for element_id in ids]


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def contour_area_vector(points):
    total = (0.0, 0.0, 0.0)
    for a, b in zip(points, points[1:] + points[:1]):
        c = cross(a, b)
        total = (total[0] + c[0] / 2, total[1] + c[1] / 2, total[2] + c[2] / 2)
    return total


def body_volume(body):
    """The volume a closed body encloses (divergence theorem over its faces, holes taken off)."""
    vertices = [(v["x"], v["y"], v["z"]) for v in body["vertices"]]
    volume = 0.0
    for polygon in body["polygons"]:
        outline = [vertices[i] for i in polygon["vertexIds"]]
        area = contour_area_vector(outline)
        for hole in polygon.get("holes", []):
            h = contour_area_vector([vertices[i] for i in hole["vertexIds"]])
            sign = -1.0 if dot(h, area) > 0 else 1.0
            area = (area[0] + sign * h[0], area[1] + sign * h[1], area[2] + sign * h[2])
        volume += dot(outline[0], area) / 3
    return volume


class BodiesByTypeTest(HostTestCase):

    def rows(self, name):
        """A subTest whose failure is expected while the type's bodies are being built."""
        outer = self

        class Row:
            def __enter__(self):
                self.context = outer.subTest(row=name)
                self.context.__enter__()
                return self

            def __exit__(self, kind, value, trace):
                pending = name in BODIES_BEING_BUILT
                if pending and kind is None:
                    value = AssertionError(f"{name} passes now: take it out of BODIES_BEING_BUILT")
                    kind = AssertionError
                elif pending and issubclass(kind, (AssertionError, KeyError, IndexError)):
                    self.context.__exit__(None, None, None)
                    return True
                if kind is None:
                    return self.context.__exit__(None, None, None)
                return self.context.__exit__(kind, value, trace)

        return Row()

    def geometry(self, element_id):
        return self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(element_id)})["geometries3D"][0]

    def box(self, element_id):
        return self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(element_id)})["boundingBoxes3D"][0]

    def quantities(self, element_id):
        return self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(element_id)})["quantitiesOfElements"][0]

    def assert_solid(self, element_id):
        """The element's bodies and box; answers the volume of its bodies."""
        geometry = self.geometry(element_id)
        self.assertIn("bodies", geometry, geometry)
        self.assertTrue(geometry["bodies"], "no body")
        box = self.box(element_id)
        self.assertIn("boundingBox3D", box, box)
        box = box["boundingBox3D"]
        self.assertGreater(box["zMax"], box["zMin"], box)
        return sum(body_volume(body) for body in geometry["bodies"]), box

    def created(self, command, key, item):
        answer = self.host.execute_ok(command, {key: [item]})["elements"][0]
        self.assertIn("elementId", answer, answer)
        return answer["elementId"]

    # ---- the sample ----------------------------------------------------------------------

    def test_every_model_element_of_the_sample_has_a_body_and_a_box_with_height(self):
        for element_type in MODEL_TYPES:
            found = self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
            with self.rows(element_type):
                self.assertTrue(found, f"the sample holds no {element_type}")
                for entry in found:
                    if element_type in BODIES_OF_OWNER:
                        box = self.box(entry["elementId"])["boundingBox3D"]
                        self.assertGreater(box["zMax"], box["zMin"], entry)
                        continue
                    volume, _ = self.assert_solid(entry["elementId"])
                    self.assertGreater(volume, 0.0, entry)
                    if element_type in PARTS_WITH_BODIES:
                        self.assert_parts_solid(element_type, entry["elementId"])

    def test_every_mep_element_of_the_sample_has_a_body_or_a_box_with_height(self):
        for kind in MEP_WITH_BODIES + MEP_PARTS_OF_ROUTES:
            found = self.host.execute_ok("GetMEPElements", {"elementTypes": [kind]})["elements"]
            with self.subTest(kind=kind):
                self.assertTrue(found, f"the sample holds no {kind}")
                for entry in found:
                    if kind in MEP_PARTS_OF_ROUTES:
                        box = self.box(entry["elementId"])["boundingBox3D"]
                        self.assertGreater(box["zMax"], box["zMin"], entry)
                        self.assertEqual(self.geometry(entry["elementId"]), {"bodies": []})
                        continue
                    volume, _ = self.assert_solid(entry["elementId"])
                    self.assertGreater(volume, 0.0, entry)

    def assert_parts_solid(self, owner_type, owner_id):
        """Each part of an owner that holds a body has one; the owner holds at least one such part."""
        lists = self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": items(owner_id)})["subelements"][0]
        parts = [part["elementId"] for key in PARTS_WITH_BODIES[owner_type] for part in lists.get(key, [])]
        # A stair or railing holds the bodies of the parts it keeps in its own record; only those
        # that are elements of their own are listed here. A curtain wall's bodies are all its parts'.
        if owner_type == "CurtainWall":
            self.assertTrue(parts, f"the {owner_type} has no part with a body")
        for part in parts:
            volume, _ = self.assert_solid(part)
            self.assertGreater(volume, 0.0, part)
        # A curtain wall is measured through its parts, uncovered as much as all of them.
        if owner_type == "CurtainWall":
            whole, *each = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": items(owner_id, *parts), "coverElements": []})[
                "surfaceQuantitiesOfElements"]
            area = lambda item: sum(surface["exposedArea"] for surface in item["surfaces"])
            self.assertGreater(area(whole), 0.0)
            self.assertAlmostEqual(area(whole), sum(area(item) for item in each), places=9)

    # ---- one of each type, by hand ---------------------------------------------------------

    def test_one_element_of_each_type_measures_as_computed_by_hand(self):
        wall = lambda x, **extra: {"begCoordinate": point(x, 0), "endCoordinate": point(x + 5, 0), "thickness": 0.3,
                                   "height": 3.0, "zCoordinate": 0.0, "floorIndex": 0, "structureType": "Basic", **extra}
        host_wall = self.created("CreateWalls", "wallsData", wall(270.0))
        # (type, creation, volume, box height, quantities)
        cases = [
            ("Wall", ("CreateWalls", "wallsData", wall(200.0)), 4.5, 3.0, {"volume": 4.5, "length": 5.0, "maxHeight": 3.0}),
            ("Slab", ("CreateSlabs", "slabsData", {"level": 0.0, "floorIndex": 0, "thickness": 0.2, "structureType": "Basic",
                                                   "polygonCoordinates": square(210.0, 0.0, 4.0)}),
             3.2, 0.2, {"volume": 3.2, "topSurface": 16.0, "bottomSurface": 16.0, "edgeSurface": 3.2, "perimeter": 16.0}),
            ("Column", ("CreateColumns", "columnsData", {"coordinates": p3(220.0, 0.0, 0.0), "floorIndex": 0, "width": 0.3,
                                                         "depth": 0.4, "height": 3.0}),
             0.36, 3.0, {"coreVolume": 0.36, "maxHeight": 3.0}),
            ("Beam", ("CreateBeams", "beamsData", {"begCoordinate": point(225.0, 0.0), "endCoordinate": point(230.0, 0.0),
                                                   "zCoordinate": 3.0, "floorIndex": 0, "width": 0.2, "height": 0.4}),
             0.4, 0.4, {"volume": 0.4}),
            # Rising at 30 degrees from its edge at y = 0; 0.2 m thick across its plane.
            ("Roof", ("CreateRoofs", "roofsData", {"level": 3.0, "floorIndex": 0, "thickness": 0.2, "angle": math.radians(30),
                                                   "polygonCoordinates": square(235.0, 0.0, 4.0),
                                                   "pivotLine": {"begCoordinate": point(235.0, 0.0), "endCoordinate": point(239.0, 0.0)}}),
             16.0 * 0.2 / math.cos(math.radians(30)), 4.0 * math.tan(math.radians(30)) + 0.2 / math.cos(math.radians(30)),
             {"volume": 16.0 * 0.2 / math.cos(math.radians(30)), "contourArea": 16.0, "perimeter": 16.0,
              "topSurface": 16.0 / math.cos(math.radians(30)), "bottomSurface": 16.0 / math.cos(math.radians(30))}),
            ("Morph", ("CreateMorphs", "morphsData", {"basePoint": p3(245.0, 0.0, 0.0), "size": p3(1.0, 2.0, 3.0)}),
             6.0, 3.0, {"volume": 6.0, "surface": 22.0, "floorPlanArea": 2.0, "floorPlanPerimeter": 6.0, "height": 3.0}),
            ("Object", ("CreateObjects", "objectsData", {"libraryPartName": "Table Rectangular 30", "coordinates": p3(260.0, 0.0, 0.0),
                                                         "dimensions": p3(2.4, 1.8, 0.8)}),
             2.4 * 1.8 * 0.8, 0.8, {}),
            ("Window", ("CreateWindows", "windowsData", {"ownerWallId": host_wall, "centerOffset": 1.5, "width": 1.0, "height": 1.2,
                                                         "sillHeight": 0.9}),
             1.0 * 1.2 * 0.3, 1.2, {}),
            ("Door", ("CreateDoors", "doorsData", {"ownerWallId": host_wall, "centerOffset": 3.5, "width": 0.9, "height": 2.1}),
             0.9 * 2.1 * 0.3, 2.1, {}),
            ("Zone", ("CreateZones", "zonesData", {"name": "Box", "numberStr": "T1", "floorIndex": 0, "height": 2.5,
                                                   "geometry": {"polygonCoordinates": square(280.0, 0.0, 4.0)}}),
             40.0, 2.5, {"area": 16.0, "perimeter": 16.0, "volume": 40.0, "height": 2.5}),
            ("CurtainWall", ("CreateCurtainWalls", "curtainWallsData", {"coordinates": [point(290.0, 0.0), point(296.0, 0.0)],
                                                                        "zCoordinate": 0.0, "floorIndex": 0, "height": 3.0}),
             # The tool's unit (1.5 m glass 0.024 thick and 0.75 m opaque 0.05 thick, best division) fits
             # three times, stretched to 4/3 and 2/3 m, by one 3 m row; every frame is the tool's
             # "Mullion", 0.05 m across and 0.15 m deep: 7 verticals 3 m long and 2 × 6 m of
             # horizontals, the lowest and highest centred on the outline.
             3 * (4 / 3) * 3 * 0.024 + 3 * (2 / 3) * 3 * 0.05 + (7 * 3.0 + 2 * 6.0) * 0.05 * 0.15, 3.05, {}),
            ("Stair", ("CreateStairs", "stairsData", {"baseLinePoints": [point(300.0, 0.0), point(303.0, 0.0)], "zCoordinate": 0.0,
                                                      "floorIndex": 0, "totalHeight": 3.0, "flightWidth": 1.0}),
             None, 3.0, {}),
            ("Railing", ("CreateRailings", "railingsData", {"coordinates": [point(310.0, 0.0), point(314.0, 0.0)], "floorIndex": 0,
                                                            "height": 1.1}),
             None, 1.1, {}),
            ("MEP", ("CreateMEPRoutingElements", "routingElementsData", {
                "domain": "Ventilation", "nodeCoordinates": [p3(320.0, 0.0, 1.0), p3(325.0, 0.0, 1.0)],
                "crossSectionShape": "Rectangular", "crossSectionWidth": 0.4, "crossSectionHeight": 0.3}),
             5.0 * 0.4 * 0.3, 0.3, {}),
        ]
        made = {}
        for name, creation, volume, height, quantities in cases:
            with self.rows(name):
                element_id = made[name] = self.created(*creation)
                body_volume_, box = self.assert_solid(element_id)
                if name in PARTS_WITH_BODIES:
                    self.assert_parts_solid(name, element_id)
                self.assertAlmostEqual(box["zMax"] - box["zMin"], height, places=6)
                if volume is not None:
                    self.assertAlmostEqual(body_volume_, volume, places=6)
                answered = self.quantities(element_id).get("quantities", {})
                for key, value in quantities.items():
                    self.assertAlmostEqual(answered.get(key), value, places=6, msg=f"{name} {key}")
        # The wall that hosts the window and the door loses what they cut out of it.
        with self.rows("Wall with openings"):
            volume, _ = self.assert_solid(host_wall)
            expected = 5.0 * 0.3 * 3.0 - 0.3 * (1.0 * 1.2 + 0.9 * 2.1)
            self.assertAlmostEqual(volume, expected, places=6)
            self.assertAlmostEqual(self.quantities(host_wall)["quantities"]["volume"], expected, places=6)

    def test_segments_beam_holes_and_opening_elements_are_in_the_bodies_as_in_the_quantities(self):
        volume_of = lambda element_id: sum(body_volume(body) for body in self.geometry(element_id)["bodies"])
        first = lambda element_type: self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]
        # The pergola post: three 1 m segments of 0.4, 0.3 and 0.2 m square, each its own body.
        columns = [e["elementId"] for e in self.host.execute_ok("GetElementsByType", {"elementType": "Column"})["elements"]]
        post = [c for c in columns if len(self.quantities(c)["composites"]) == 3]
        self.assertEqual(len(post), 1, columns)
        self.assertEqual(len(self.geometry(post[0])["bodies"]), 3)
        self.assertAlmostEqual(volume_of(post[0]), 0.16 + 0.09 + 0.04, places=9)
        self.assertAlmostEqual(self.quantities(post[0])["quantities"]["coreVolume"], 0.16 + 0.09 + 0.04, places=9)
        # The first beam, 5.7 m of 0.25 x 0.4, with a 0.15 m round hole and a 0.3 x 0.15 one
        # through it (the round one in 120 chords: within 0.05 % of its volume).
        beam = first("Beam")
        holes = 0.25 * (math.pi * 0.075 ** 2 + 0.3 * 0.15)
        self.assertAlmostEqual(self.quantities(beam)["quantities"]["volume"], 5.7 * 0.25 * 0.4 - holes, places=9)
        self.assertAlmostEqual(volume_of(beam), 5.7 * 0.25 * 0.4 - holes, delta=5e-4 * holes)
        # The 0.9 x 0.9 m Opening elements through the south wall (0.3 thick, its windows and door cut
        # out too) and through the 0.25 m ground floor slab.
        wall, slab = first("Wall"), first("Slab")
        wall_volume = 3.0 * (10.0 + 9.4) / 2 * 0.3 - (2 * 1.2 * 1.4 + 1.0 * 2.1 + 0.81) * 0.3
        slab_volume = (10.0 * 8.0 - 0.81) * 0.25
        for element_id, expected in ((wall, wall_volume), (slab, slab_volume)):
            self.assertAlmostEqual(volume_of(element_id), expected, places=9)
            self.assertAlmostEqual(self.quantities(element_id)["quantities"]["volume"], expected, places=9)
        self.assertAlmostEqual(self.quantities(slab)["quantities"]["grossVolume"], 20.0, places=9)

    def test_the_sample_skylight_is_the_part_of_its_roof_it_cuts_out(self):
        # The sample roof: one plane over x -0.5..10.5, y -0.5..8.5, turning at 6 m on its edge at
        # y = -0.5 and rising 0.35 rad toward +y, 0.25 m thick square to its slope. The skylight's
        # 0.8 x 1.2 m hole stands 2.5 m east and 3 m north of the roof box's corner: x 2..2.8, y 2.5..3.7.
        roof, skylight = {"guid": "1677B239-C75D-4E2D-8F0E-4AE2CAF3FA76"}, {"guid": "8BAC1CFF-28AB-4B7B-9D6E-5F5FB700F2E4"}
        slope, vertical = math.tan(0.35), 0.25 / math.cos(0.35)
        volume, box = self.assert_solid(skylight)
        self.assertAlmostEqual(volume, 0.8 * 1.2 * vertical, places=9)
        expected = {"xMin": 2.0, "xMax": 2.8, "yMin": 2.5, "yMax": 3.7, "zMin": 6.0 + 3.0 * slope, "zMax": 6.0 + 4.2 * slope + vertical}
        for key, value in expected.items():
            self.assertAlmostEqual(box[key], value, places=9, msg=key)
        hole = self.host.execute_ok("GetSkylightHolePolygons", {"elements": items(skylight)})["skylightHolePolygons"][0]
        self.assertEqual(sorted((p["x"], p["y"]) for p in hole["polygonOutline"]),
                         sorted((x, y) for x in (box["xMin"], box["xMax"]) for y in (box["yMin"], box["yMax"])))
        # The roof loses what the skylight takes, in its bodies and in its quantities.
        roof_volume, _ = self.assert_solid(roof)
        self.assertAlmostEqual(roof_volume, (11.0 * 9.0 - 0.96) * vertical, places=9)
        self.assertAlmostEqual(self.quantities(roof)["quantities"]["volume"], (11.0 * 9.0 - 0.96) * vertical, places=9)

    def test_a_pipe_with_an_elbow_measures_as_computed_by_hand(self):
        # A 0.1 m pipe 4 m east, then 3 m north: the elbow's centre line turns on a radius of one
        # diameter, so each straight run is 0.1 m shorter and the elbow a quarter circle of 0.1 m.
        route = self.created("CreateMEPRoutingElements", "routingElementsData", {
            "domain": "Piping", "nodeCoordinates": [p3(330.0, 0.0, 1.0), p3(334.0, 0.0, 1.0), p3(334.0, 3.0, 1.0)],
            "crossSectionShape": "Circular", "crossSectionWidth": 0.1, "crossSectionHeight": 0.1})
        volume, box = self.assert_solid(route)
        length = (4.0 - 0.1) + (3.0 - 0.1) + 0.1 * math.pi / 2
        # Round sections are drawn with 120 chords: within 0.1 % of the round volume.
        self.assertAlmostEqual(volume, math.pi * 0.05 ** 2 * length, delta=1e-3 * math.pi * 0.05 ** 2 * length)
        for key, value in {"xMin": 330.0, "xMax": 334.05, "yMin": -0.05, "yMax": 3.0, "zMin": 0.95, "zMax": 1.05}.items():
            self.assertAlmostEqual(box[key], value, places=9, msg=key)
        # The elbow's own box is its quarter circle about (333.9, 0.1).
        elbows = self.host.execute_ok("GetMEPElements", {"elementTypes": ["Elbow"]})["elements"]
        boxes = [self.box(e["elementId"])["boundingBox3D"] for e in elbows]
        mine = [b for b in boxes if b["xMin"] > 333.0 and b["xMin"] < 334.0]
        self.assertEqual(len(mine), 1, boxes)
        for key, value in {"xMin": 333.9, "xMax": 334.05, "yMin": -0.05, "yMax": 0.1, "zMin": 0.95, "zMax": 1.05}.items():
            self.assertAlmostEqual(mine[0][key], value, places=9, msg=key)
        # Moved with its route and back after undo.
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [{"elementId": route, "moveVector": p3(1.0, 2.0, 0.0)}]})
        self.assertEqual(moved["executionResults"], [{"success": True}])
        self.assertAlmostEqual(self.box(route)["boundingBox3D"]["xMin"], 331.0, places=9)
        self.host.call("Host.Undo")
        self.assertAlmostEqual(self.box(route)["boundingBox3D"]["xMin"], 330.0, places=9)

    # ---- precision and what follows the element -------------------------------------------

    def test_boxes_keep_coordinates_in_double_precision(self):
        # A slab's, roof's and zone's box comes from their bodies, a wall's from Archicad's bounds.
        slab = self.created("CreateSlabs", "slabsData", {"level": 0.1, "floorIndex": 0, "thickness": 0.3, "structureType": "Basic",
                                                          "polygonCoordinates": [point(400.1, -0.2), point(403.7, -0.2),
                                                                                 point(403.7, 2.3), point(400.1, 2.3)]})
        zone = self.created("CreateZones", "zonesData", {"name": "Exact", "numberStr": "T2", "floorIndex": 0, "height": 2.7,
                                                          "geometry": {"polygonCoordinates": [point(410.1, -0.2), point(413.3, -0.2),
                                                                                              point(413.3, 1.9), point(410.1, 1.9)]}})
        wall = self.created("CreateWalls", "wallsData", {"begCoordinate": point(420.1, -0.2), "endCoordinate": point(423.7, -0.2),
                                                          "thickness": 0.3, "height": 2.9, "zCoordinate": 0.0, "floorIndex": 0,
                                                          "structureType": "Basic"})
        for element_id, expected in ((slab, {"xMin": 400.1, "xMax": 403.7, "yMin": -0.2, "yMax": 2.3, "zMin": -0.2, "zMax": 0.1}),
                                     (zone, {"xMin": 410.1, "xMax": 413.3, "yMin": -0.2, "yMax": 1.9, "zMin": 0.0, "zMax": 2.7})):
            box = self.box(element_id)["boundingBox3D"]
            for key, value in expected.items():
                # Exact to the last digits a double keeps of the input: a single-precision step loses them at 1e-8.
                self.assertAlmostEqual(box[key], value, delta=1e-12, msg=key)
        box = self.box(wall)["boundingBox3D"]
        self.assertAlmostEqual(min(abs(box["yMin"] + 0.2), abs(box["yMax"] + 0.2)), 0.0, delta=1e-12)
        self.assertAlmostEqual(box["xMin"], 420.1, delta=1e-12)
        self.assertAlmostEqual(box["zMax"], 2.9, delta=1e-12)

    def test_a_box_follows_its_element_moved_and_back_after_undo(self):
        created = {
            "Wall": ("CreateWalls", "wallsData", {"begCoordinate": point(500.0, 0.0), "endCoordinate": point(504.0, 0.0),
                                                  "thickness": 0.25, "height": 2.5, "zCoordinate": 0.0, "floorIndex": 0}),
            "Slab": ("CreateSlabs", "slabsData", {"level": 0.0, "floorIndex": 0, "thickness": 0.25, "polygonCoordinates": square(510.0, 0.0, 3.0)}),
            "Morph": ("CreateMorphs", "morphsData", {"basePoint": p3(520.0, 0.0, 0.0), "size": p3(1.0, 1.0, 1.0)}),
            "Object": ("CreateObjects", "objectsData", {"libraryPartName": "Table Rectangular 30", "coordinates": p3(530.0, 0.0, 0.0),
                                                        "dimensions": p3(1.2, 0.8, 0.75)}),
        }
        keys = ("xMin", "xMax", "yMin", "yMax", "zMin", "zMax")
        for name, creation in created.items():
            with self.subTest(type=name):
                element_id = self.created(*creation)
                before = self.box(element_id)["boundingBox3D"]
                moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
                    {"elementId": element_id, "moveVector": p3(1.5, -2.0, 0.0)}]})
                self.assertEqual(moved["executionResults"], [{"success": True}])
                after = self.box(element_id)["boundingBox3D"]
                shift = {"xMin": 1.5, "xMax": 1.5, "yMin": -2.0, "yMax": -2.0, "zMin": 0.0, "zMax": 0.0}
                for key in keys:
                    self.assertAlmostEqual(after[key], before[key] + shift[key], places=9, msg=key)
                self.host.call("Host.Undo")
                undone = self.box(element_id)["boundingBox3D"]
                for key in keys:
                    self.assertAlmostEqual(undone[key], before[key], places=9, msg=key)


# The sample roof: one plane over x -0.5..10.5, y -0.5..8.5, rising 0.35 rad toward +y from 6 m on its
# edge at y = -0.5, 0.25 m thick square to its slope, so 0.25 / cos(0.35) plumb. Its skylight's
# 0.8 x 1.2 m hole stands at x 2..2.8, y 2.5..3.7.
SAMPLE_ROOF = {"guid": "1677B239-C75D-4E2D-8F0E-4AE2CAF3FA76"}
SAMPLE_SKYLIGHT = {"guid": "8BAC1CFF-28AB-4B7B-9D6E-5F5FB700F2E4"}
ROOF_SLOPE = 0.35
ROOF_PLUMB = 0.25 / math.cos(ROOF_SLOPE)
ROOF_PLAN_AREA = 11.0 * 9.0


class SkylightEditsTest(SavedSampleTestCase):

    def hole(self, skylight=SAMPLE_SKYLIGHT):
        answer = self.host.execute_ok("GetSkylightHolePolygons", {"elements": items(skylight)})["skylightHolePolygons"][0]
        self.assertIn("polygonOutline", answer, answer)
        xs = [p["x"] for p in answer["polygonOutline"]]
        ys = [p["y"] for p in answer["polygonOutline"]]
        self.assertEqual(len(xs), 4, answer)
        return min(xs), min(ys), max(xs), max(ys)

    def assert_hole(self, expected, skylight=SAMPLE_SKYLIGHT):
        for got, want in zip(self.hole(skylight), expected):
            self.assertAlmostEqual(got, want, places=9)

    def assert_roof_less(self, hole_area):
        """The roof has lost the plan area its skylights take, plumb through its plate."""
        quantities = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(SAMPLE_ROOF)})["quantitiesOfElements"][0]["quantities"]
        volume = (ROOF_PLAN_AREA - hole_area) * ROOF_PLUMB
        self.assertAlmostEqual(quantities["volume"], volume, places=9)
        self.assertAlmostEqual(quantities["grossVolume"], ROOF_PLAN_AREA * ROOF_PLUMB, places=9)
        self.assertAlmostEqual(quantities["openingsSurface"], hole_area / math.cos(ROOF_SLOPE), places=9)
        bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(SAMPLE_ROOF)})["geometries3D"][0]["bodies"]
        self.assertAlmostEqual(sum(body_volume(body) for body in bodies), volume, places=9)

    def skylight_body(self, skylight=SAMPLE_SKYLIGHT):
        bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(skylight)})["geometries3D"][0]["bodies"]
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(skylight)})["boundingBoxes3D"][0]["boundingBox3D"]
        return sum(body_volume(body) for body in bodies), box

    def move(self, vector, copy=False):
        item = {"elementId": SAMPLE_SKYLIGHT, "moveVector": p3(*vector)}
        if copy:
            item["copy"] = True
        return self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [item]})["executionResults"][0]

    def test_the_skylight_slides_up_its_roof_grows_with_its_sizes_and_undo_puts_everything_back(self):
        # 1 m up the roof's plane: cos(0.35) north on the plan and sin(0.35) up, which the skylight
        # takes from its roof's surface there.
        run, rise = math.cos(ROOF_SLOPE), math.sin(ROOF_SLOPE)
        self.assertEqual(self.move((0.0, run, rise)), {"success": True})
        moved = (2.0, 2.5 + run, 2.8, 3.7 + run)
        self.assert_hole(moved)
        self.assert_roof_less(0.8 * 1.2)
        volume, box = self.skylight_body()
        self.assertAlmostEqual(volume, 0.8 * 1.2 * ROOF_PLUMB, places=9)
        self.assertAlmostEqual(box["zMin"], 6.0 + (3.0 + run) * math.tan(ROOF_SLOPE), places=9)
        self.assertAlmostEqual(box["zMin"] - (6.0 + 3.0 * math.tan(ROOF_SLOPE)), rise, places=9)

        # Its size parameters come from its own part and set the hole's width and height.
        parameters = self.host.execute_ok("GetGDLParametersOfElements", {"elements": items(SAMPLE_SKYLIGHT)})["gdlParametersOfElements"][0]
        values = {p["name"]: p.get("value") for p in parameters["parameters"]}
        self.assertEqual((values["A"], values["B"], values["gs_frame_thk"]), (0.8, 1.2, 0.06), values)
        answer = self.host.execute_ok("SetGDLParametersOfElements", {"elementsWithGDLParameters": [
            {"elementId": SAMPLE_SKYLIGHT, "gdlParameters": [{"name": "A", "value": 1.0}, {"name": "B", "value": 1.5}]}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        resized = (2.0, 2.5 + run, 3.0, 4.0 + run)
        self.assert_hole(resized)
        self.assert_roof_less(1.5)
        self.assertAlmostEqual(self.skylight_body()[0], 1.5 * ROOF_PLUMB, places=9)
        # A hole of no width is refused, and the skylight keeps its size.
        answer = self.host.execute_ok("SetGDLParametersOfElements", {"elementsWithGDLParameters": [
            {"elementId": SAMPLE_SKYLIGHT, "gdlParameters": [{"name": "A", "value": 0.0}]}]})
        self.assertEqual(answer["executionResults"][0]["error"]["code"], BAD_PARAMETERS, answer)
        self.assert_hole(resized)

        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Set GDL Parameters of Elements"})
        self.assert_hole(moved)
        self.assert_roof_less(0.96)
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})
        self.assert_hole((2.0, 2.5, 2.8, 3.7))
        self.assert_roof_less(0.96)
        self.assertAlmostEqual(self.skylight_body()[1]["zMin"], 6.0 + 3.0 * math.tan(ROOF_SLOPE), places=9)
        self.host.call("Host.Redo")
        self.host.call("Host.Redo")
        self.assert_hole(resized)
        self.assert_roof_less(1.5)

    def test_the_skylight_reaches_past_its_roof_edge_but_never_leaves_it(self):
        # 2.9 m west: x -0.9..-0.1, of which the roof holds -0.5..-0.1.
        self.assertEqual(self.move((-2.9, 0.0, 0.0)), {"success": True})
        self.assert_hole((-0.5, 2.5, -0.1, 3.7))
        self.assert_roof_less(0.4 * 1.2)
        # Wholly off the roof: refused, and it stays where it was.
        refused = self.move((-3.0, 0.0, 0.0))
        self.assertEqual(refused, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "Failed to move element with guid " + SAMPLE_SKYLIGHT["guid"] + "!"}})
        self.assert_hole((-0.5, 2.5, -0.1, 3.7))
        # The refused step changed nothing, so one undo takes the first move back.
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})
        self.assert_hole((2.0, 2.5, 2.8, 3.7))
        self.assert_roof_less(0.96)

    def test_the_plan_cut_fill_of_the_roof_follows_its_skylight(self):
        def fill():
            answer = self.host.execute_ok("GetDetailsOfElements", {"elements": items(SAMPLE_ROOF), "fields": ["floorPlanPolygons"]})
            (polygon,) = answer["detailsOfElements"][0]["floorPlanPolygons"]
            ring = [(c["x"], c["y"]) for c in polygon["coordinates"][:-1]]
            return abs(sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(ring, ring[1:] + ring[:1]))) / 2.0

        # 2.5 m down, the roof rises from 3.5 m through the upper story's cut plane at 3 + 1.1 m:
        # the plane cuts its plate where its top has passed 4.1 m and its underside has not.
        tan = math.tan(ROOF_SLOPE)
        self.assertEqual(self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": SAMPLE_ROOF, "moveVector": p3(0.0, 0.0, -2.5)}]})["executionResults"], [{"success": True}])
        low, high = (0.6 - ROOF_PLUMB) / tan - 0.5, 0.6 / tan - 0.5
        self.assertAlmostEqual(fill(), 11.0 * (high - low), places=9)
        # 2 m down the slope, the hole's lower part lies in that band and is not filled.
        run = 2.0 * math.cos(ROOF_SLOPE)
        self.assertEqual(self.move((0.0, -run, -2.0 * math.sin(ROOF_SLOPE))), {"success": True})
        self.assert_hole((2.0, 2.5 - run, 2.8, 3.7 - run))
        self.assertAlmostEqual(fill(), 11.0 * (high - low) - 0.8 * (high - (2.5 - run)), places=9)
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Move Elements"})
        self.assertAlmostEqual(fill(), 11.0 * (high - low), places=9)

    def test_a_copy_and_a_mirror_image_of_the_skylight_cut_holes_of_their_own(self):
        self.assertEqual(self.move((4.0, 0.0, 0.0), copy=True), {"success": True})
        skylights = [e["elementId"] for e in self.host.execute_ok("GetElementsByType", {"elementType": "Skylight"})["elements"]]
        self.assertEqual(len(skylights), 2, skylights)
        (copy,) = [s for s in skylights if s != SAMPLE_SKYLIGHT]
        self.assert_hole((2.0, 2.5, 2.8, 3.7))
        self.assert_hole((6.0, 2.5, 6.8, 3.7), copy)
        self.assert_roof_less(2 * 0.96)
        # Mirrored about the line x = 5: x 7.2..8.
        answer = self.host.execute_ok("MirrorElements", {"elementsWithMirrorAxes": [
            {"elementId": SAMPLE_SKYLIGHT, "mirrorAxis": {"beginPoint": point(5.0, 0.0), "endPoint": point(5.0, 1.0)}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assert_hole((7.2, 2.5, 8.0, 3.7))
        self.assert_roof_less(2 * 0.96)


if __name__ == "__main__":
    unittest.main()
