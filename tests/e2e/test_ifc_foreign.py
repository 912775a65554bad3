"""IFC files of another program, opened and merged over HTTP as a consultant's model would be: the
files are written by IFC++'s own model and writer (tests/ifc/IfcForeignFiles.cpp), in IFC4 and
IFC2X3, in metres, millimetres and feet. The house they hold, in metres:
- storeys "Level 0" at 0 and "Level 1" at 3 (or the level asked for);
- walls W-South from (0, 0) along x, 5 long, and W-East from (5, 0) along y, 4 long, both 0.3
  thick (centred on their axis) and 3 high; W-South carries Pset_WallCommon;
- door D-1, 0.9 x 2.1, filling an opening 2.0 to 2.9 along W-South;
- slab S-1, 5 x 4 from the origin, 0.2 thick, its top at 0;
- columns C-1, 0.4 x 0.4 at (1, 3), 3 high, and C-2, round of radius 0.2 at (4, 3) on Level 1;
- beam B-1 on Level 1 from (0, 2) to (5, 2), 0.2 wide and 0.4 high, its axis 2.8 above the storey;
- space Z-1 "Living", 4.7 x 3.7 from (0.15, 0.15), 2.8 high;
- proxy P-1, a faceted 1 m cube at (7, 0, 0).
The file of shapes ("shapes") holds on its one storey, in metres:
- columns C-I ... C-CH of the sections in SECTIONS, 1 m high, 2 m apart from (10, 0);
- beam B-I from (10, 4) to (14, 4), its axis 2.8 up, of an I section 0.2 x 0.3 (web 0.01, flanges 0.015);
- slabs 4 x 2 m, 0.2 thick, their tops at 0, with a half circle of 1 m on one end: S-Arc at (0, 10) on
  its right end (a trimmed circle by angles in degrees), S-Arc3 at (0, 14) on its left end (trimmed by
  points, clockwise, the segment walked backwards), and in IFC4 S-Arc2 at (0, 18) on its right end
  (an indexed poly curve with an arc);
- walls 5 x 0.3 x 3.5 along x: W-Clip at (0, 20) less the half space above 2 m, W-Slope at (0, 24)
  less the half space above a plane falling from 3 m at its start to 2 m at its end;
- proxy P-Map, the 1 m cube mapped 2 x 3 x 0.5 at (20, 0, 0); column C-Map, a 0.4 m square 3 m high
  mapped to 0.4 x 0.2 at (24, 0).
The file of booleans ("booleans") holds on its one storey, in metres (BOOLEANS):
- walls 5 x 0.3 x 3 along x: W-Hole at the origin less a 1 m box from 2 to 3 along it and 1 to 2 up,
  reaching out of both faces; W-Holes at (0, 4) less the union of two such boxes, from 1 and from 3;
  W-Nested at (0, 6) less the union of three such boxes, from 0.5, 2 and 3.5 (a union of a box and a union),
  and that less a box 0.2 wide and 0.5 high from 4.7 along and 0.5 up; W-Overlap at (0, 8) less the union
  of two boxes that overlap, 1.5 from 1 and 1 from 2 from 0.5 up; W-Clipped at (0, -4) less the union
  of W-Holes' boxes less the half space above 1.5 m;
  W-End from (8, 0) along y less a box round its last metre;
- slabs 5 x 4, 0.2 thick, their tops at 0, less a half space bounded by 3.5 <= x <= 6, 3 <= y <= 5 of
  the slab's frame: S-Corner from (0, 10) beyond x = 4, its corner of 1 x 1 m; S-Step from (0, 16)
  above 0.1 m of its thickness, the upper half of its corner of 1.5 x 1 m;
- proxy P-Union at (10, 0, 0), the union of a box 2 x 1 x 1 and one 2 x 1 x 2 from x = 1;
- proxies P-Edge at (14, 0, 0) and P-Corner at (17, 0, 0), the unions of two 1 m cubes that touch along
  an edge only (the second from (1, 1, 0)) and at a corner only (from (1, 1, 1)); P-Joined at (20, 0, 0),
  P-Edge's cubes joined with a box 1 x 1 x 0.5 from (0.5, 0.5, 0.25), a quarter of it in each cube."""

import json
import math
import os
import subprocess
import unittest

from orvak_host import GENERAL_FAILURE, SavedSampleTestCase, body_volume
from test_ifc_files import check_ifc

NO_ACCESS_RIGHT = -2130312909  # 0x81060133

SUCCESS = {"success": True}
FAILED = {"success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to execute the IFC operation"}}
HOUSE = {"Wall": 2, "Door": 1, "Slab": 1, "Column": 2, "Beam": 1, "Zone": 1, "Morph": 1}
QUARTER_ROUND = 1 - math.pi / 4  # what a fillet of radius 1 adds to a corner, or an edge rounding takes off
# Section areas by hand: the sharp outline, the fillets' corners added.
SECTIONS = {
    "C-I": 0.2 * 0.3 - (0.2 - 0.01) * (0.3 - 2 * 0.015) + 4 * QUARTER_ROUND * 0.02 ** 2,
    "C-L": 0.1 * 0.01 + (0.15 - 0.01) * 0.01,
    "C-T": 0.15 * 0.02 + (0.2 - 0.02) * 0.01,
    "C-U": 2 * 0.08 * 0.012 + (0.2 - 2 * 0.012) * 0.01,
    "C-C": 0.2 * 0.002 + 2 * (0.07 - 0.002) * 0.002 + 2 * (0.02 - 0.002) * 0.002,
    "C-Z": 0.2 * 0.005 + 2 * (0.07 - 0.005) * 0.008,
    "C-RH": 0.2 * 0.1 - (0.2 - 0.02) * (0.1 - 0.02),
    "C-CH": math.pi * (0.1 ** 2 - 0.09 ** 2),
}
ARC_SLAB = (4 * 2 + math.pi / 2) * 0.2
# Net volumes by hand, and the element each body makes.
BOOLEANS = {
    "W-Hole": ("Wall", 5 * 0.3 * 3 - 1 * 0.3 * 1),
    "W-Holes": ("Wall", 5 * 0.3 * 3 - 2 * 0.3 * 1),
    "W-Nested": ("Wall", 5 * 0.3 * 3 - 3 * 0.3 * 1 - 0.2 * 0.3 * 0.5),
    "W-Overlap": ("Morph", 5 * 0.3 * 3 - (1.5 * 1 + 1 * 1 - 0.5 * 0.5) * 0.3),
    "W-Clipped": ("Morph", 5 * 0.3 * 3 - 2 * 0.3 * 0.5),
    "W-End": ("Wall", 4 * 0.3 * 3),
    "S-Corner": ("Slab", (5 * 4 - 1 * 1) * 0.2),
    "S-Step": ("Morph", 5 * 4 * 0.2 - 1.5 * 1 * 0.1),
    "P-Union": ("Morph", 2 * 1 * 1 + 2 * 1 * 2 - 1 * 1 * 1),
    "P-Edge": ("Morph", 2),
    "P-Corner": ("Morph", 2),
    "P-Joined": ("Morph", 2 + 1 * 1 * 0.5 - 2 * 0.5 * 0.5 * 0.5),
}
PROFILE_NAMES = {"C-I": "I-Shape", "C-L": "L-Shape", "C-T": "T-Shape", "C-U": "U-Shape", "C-C": "C-Shape", "C-Z": "Z-Shape",
                 "C-RH": "Rectangle Hollow", "C-CH": "Circle Hollow"}


def field(element, name):
    """A record field of the project file, which leaves out what is zero."""
    default = [0.0, 0.0] if name in ("begC", "endC", "origoPos", "pos") else 0.0
    return element["record"].get(name, default)


def write_foreign(path, schema, unit, option=None):
    tool = os.environ.get("ORVAK_IFC_FOREIGN_FILES")
    if not tool:
        raise AssertionError("ORVAK_IFC_FOREIGN_FILES names no writer: run the suite through ctest")
    subprocess.run([tool, path, schema, unit] + ([option] if option else []), check=True, timeout=60)
    return path


class IfcForeignTest(SavedSampleTestCase):

    folder_prefix = "ifc-foreign-"

    def ifc(self, method, path):
        return self.host.execute_ok("IFCFileOperation", {"method": method, "ifcFilePath": path})

    def project(self):
        path = self.path("State.pln")
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as f:
            return json.load(f)

    @staticmethod
    def named(project):
        return {e["memo"]["elemInfoString"]: e for e in project["elements"] if "elemInfoString" in e.get("memo", {})}

    def assertNear(self, actual, expected, places=6):
        self.assertEqual(len(actual), len(expected))
        for a, b in zip(actual, expected):
            self.assertAlmostEqual(a, b, places=places)

    def check_house(self, project, upper_story):
        e = self.named(project)
        south, east = e["W-South"], e["W-East"]
        self.assertEqual((south["type"], east["type"]), ("Wall", "Wall"))
        # The reference line is the face with the wall to its left.
        self.assertNear(field(south, "begC") + field(south, "endC"), [0, -0.15, 5, -0.15])
        self.assertNear(field(east, "begC") + field(east, "endC"), [5.15, 0, 5.15, 4])
        for wall in (south, east):
            self.assertAlmostEqual(field(wall, "thickness"), 0.3)
            self.assertAlmostEqual(field(wall, "height"), 3.0)
            self.assertEqual(wall.get("floorInd", 0), 0)
        door = e["D-1"]
        self.assertEqual(door["type"], "Door")
        self.assertEqual(door["record"]["owner"].upper(), south["guid"].upper())
        self.assertAlmostEqual(field(door, "objLoc"), 2.45)
        self.assertAlmostEqual(field(door, "lower"), 0.0)
        self.assertAlmostEqual(door["record"]["openingBase"]["width"], 0.9)
        self.assertAlmostEqual(door["record"]["openingBase"]["height"], 2.1)
        slab = e["S-1"]
        self.assertEqual(slab["type"], "Slab")
        self.assertAlmostEqual(field(slab, "thickness"), 0.2)
        self.assertAlmostEqual(field(slab, "level"), 0.0)
        self.assertEqual(sorted((round(x, 6), round(y, 6)) for x, y in slab["memo"]["coords"][1:5]), [(0, 0), (0, 4), (5, 0), (5, 4)])
        square, round_ = e["C-1"], e["C-2"]
        self.assertNear(field(square, "origoPos"), [1, 3])
        self.assertAlmostEqual(field(square, "height"), 3.0)
        self.assertEqual(square.get("floorInd", 0), 0)
        self.assertAlmostEqual(square["memo"]["columnSegments"][0]["assemblySegmentData"]["nominalWidth"], 0.4)
        self.assertNear(field(round_, "origoPos"), [4, 3])
        self.assertEqual(round_["floorInd"], upper_story)
        self.assertTrue(round_["memo"]["columnSegments"][0]["assemblySegmentData"]["circleBased"])
        self.assertAlmostEqual(round_["memo"]["columnSegments"][0]["assemblySegmentData"]["nominalWidth"], 0.4)
        beam = e["B-1"]
        self.assertEqual(beam["floorInd"], upper_story)
        self.assertNear(field(beam, "begC") + field(beam, "endC"), [0, 2, 5, 2])
        self.assertAlmostEqual(field(beam, "level"), 2.8)
        section = beam["memo"]["beamSegments"][0]["assemblySegmentData"]
        self.assertNear([section["nominalWidth"], section["nominalHeight"]], [0.2, 0.4])
        zone = e["Z-1"]
        self.assertEqual((zone["type"], zone["record"]["roomName"]), ("Zone", "Living"))
        self.assertAlmostEqual(field(zone, "roomHeight"), 2.8)
        self.assertEqual(e["P-1"]["type"], "Morph")
        return e

    def count(self, project):
        counts = {}
        for element in project["elements"]:
            if element["type"] in HOUSE and element.get("database") is None:
                counts[element["type"]] = counts.get(element["type"], 0) + 1
        return counts

    def boxes(self, guids):
        answer = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": {"guid": g}} for g in guids]})
        return [item["boundingBox3D"] for item in answer["boundingBoxes3D"]]

    def test_open_makes_each_product_the_element_of_its_sizes_in_every_schema_and_unit(self):
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm"), ("IFC4", "ft")):
            with self.subTest(schema=schema, unit=unit):
                path = write_foreign(self.path("House-%s-%s.ifc" % (schema, unit)), schema, unit)
                self.assertEqual(self.ifc("open", path), SUCCESS)
                project = self.project()
                self.assertEqual([(s["index"], round(s.get("level", 0.0), 6), s["name"]) for s in project["stories"]],
                                 [(0, 0.0, "Level 0"), (1, 3.0, "Level 1")])
                self.assertEqual(self.count(project), HOUSE)
                e = self.check_house(project, 1)
                # The bodies stand where the file puts them: the wall to the left of its line, the cube as written.
                south, cube = self.boxes([e["W-South"]["guid"], e["P-1"]["guid"]])
                self.assertNear([south["xMin"], south["yMin"], south["zMin"], south["xMax"], south["yMax"], south["zMax"]],
                                [0, -0.15, 0, 5, 0.15, 3])
                self.assertNear([cube["xMin"], cube["yMin"], cube["zMin"], cube["xMax"], cube["yMax"], cube["zMax"]],
                                [7, 0, 0, 8, 1, 1])

    def volume(self, element):
        answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": {"guid": element["guid"]}}]})
        quantities = answer["quantitiesOfElements"][0]["quantities"]
        return quantities.get("volume", quantities.get("coreVolume"))

    def shells(self, element):
        """The volumes of the body's shells (polygons joined by the vertices they share), each of
        which must be closed: every edge of it has two polygons, walking it either way."""
        geometry = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": {"guid": element["guid"]}}]})["geometries3D"][0]
        volumes = []
        for body in geometry["bodies"]:
            polygons = body["polygons"]
            loops = [[p["vertexIds"]] + [h["vertexIds"] for h in p.get("holes", [])] for p in polygons]
            owner = list(range(len(polygons)))

            def root(i):
                while owner[i] != i:
                    owner[i] = owner[owner[i]]
                    i = owner[i]
                return i
            first = {}
            for i, polygon in enumerate(loops):
                for v in (v for loop in polygon for v in loop):
                    owner[root(i)] = root(first.setdefault(v, i))
            shells = {}
            for i in range(len(polygons)):
                shells.setdefault(root(i), []).append(i)
            for members in shells.values():
                walks = {}
                for i in members:
                    for loop in loops[i]:
                        for a, b in zip(loop, loop[1:] + loop[:1]):
                            walks[(a, b)] = walks.get((a, b), 0) + 1
                self.assertTrue(all(count == 1 and walks.get((b, a)) == 1 for (a, b), count in walks.items()), element["guid"])
                volumes.append(round(body_volume({"vertices": body["vertices"], "polygons": [polygons[i] for i in members]}), 9))
        return sorted(volumes)

    def box_of(self, element):
        box = self.boxes([element["guid"]])[0]
        return [box["xMin"], box["yMin"], box["zMin"], box["xMax"], box["yMax"], box["zMax"]]

    def test_sections_arcs_cuts_and_mapped_bodies_keep_their_sizes(self):
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            with self.subTest(schema=schema, unit=unit):
                path = write_foreign(self.path("Shapes-%s-%s.ifc" % (schema, unit)), schema, unit, "shapes")
                self.host.call("Host.ClearReport")
                self.assertEqual(self.ifc("open", path), SUCCESS)
                project = self.project()
                e = self.named(project)
                profiles = {a["index"]: a for a in project["attributes"] if a["type"] == "Profile"}
                # Sections no rectangle or circle holds: columns and beams of a profile attribute of that
                # shape, named by its kind; the I of the beam has no fillets, so its name takes a number.
                for name, area in SECTIONS.items():
                    column = e[name]
                    self.assertEqual(column["type"], "Column", name)
                    section = column["memo"]["columnSegments"][0]["assemblySegmentData"]
                    self.assertEqual(profiles[section["profileAttr"]]["name"], PROFILE_NAMES[name], name)
                    self.assertAlmostEqual(self.volume(column) / area, 1.0, delta=0.005, msg=name)
                beam = e["B-I"]
                self.assertEqual(beam["type"], "Beam")
                self.assertEqual(profiles[beam["memo"]["beamSegments"][0]["assemblySegmentData"]["profileAttr"]]["name"], "I-Shape 2")
                self.assertAlmostEqual(self.volume(beam), (0.2 * 0.3 - 0.19 * 0.27) * 4, places=9)
                self.assertNear(self.box_of(beam), [10, 3.85, 2.7, 14, 4.15, 2.9])
                # The I column's flanges run along x, 0.2 wide, its depth of 0.3 along y, centred on its place.
                self.assertNear(self.box_of(e["C-I"]), [9.9, -0.15, 0, 10.1, 0.15, 1])
                # A merge of the same file finds the profiles it made by their names and shapes.
                self.assertEqual(self.ifc("merge", path), SUCCESS)
                merged = self.project()
                self.assertEqual(len([a for a in merged["attributes"] if a["type"] == "Profile"]), len(profiles))
                # Arcs are followed: the slab reaches the half circle's far point, its area the circle's.
                slabs = {"S-Arc": (5, 11), "S-Arc3": (-1, 15)} | ({"S-Arc2": (5, 19)} if schema == "IFC4" else {})
                for name, (x, y) in slabs.items():
                    slab = e[name]
                    self.assertEqual(slab["type"], "Slab", name)
                    self.assertAlmostEqual(self.volume(slab) / ARC_SLAB, 1.0, delta=0.005, msg=name)
                    box = self.box_of(slab)
                    self.assertAlmostEqual(box[0] if x < 0 else box[3], x, places=6, msg=name)
                    # Chords of at most 5 degrees, their corners on the circle.
                    centre = (0.0, y) if x < 0 else (4.0, y)
                    corners = [(cx, cy) for cx, cy in slab["memo"]["coords"][1:] if (cx < -1e-9 if x < 0 else cx > 4 + 1e-9)]
                    # Angles in one run round the arc: about 180 degrees on the left, about 0 on the right.
                    angles = sorted(math.atan2(cy - centre[1], cx - centre[0]) % (2 * math.pi) if x < 0 else
                                    math.atan2(cy - centre[1], cx - centre[0]) for cx, cy in corners)
                    for cx, cy in corners:
                        self.assertAlmostEqual(math.hypot(cx - centre[0], cy - centre[1]), 1.0, places=6)
                    self.assertGreaterEqual(len(corners), 35, name)
                    steps = [b - a for a, b in zip(angles, angles[1:])]
                    self.assertLessEqual(max(steps), math.radians(5) + 1e-9, name)
                # The level cut leaves a wall 2 m high; the sloping one a morph of the cut body.
                clipped = e["W-Clip"]
                self.assertEqual(clipped["type"], "Wall")
                self.assertAlmostEqual(field(clipped, "height"), 2.0)
                self.assertAlmostEqual(self.volume(clipped), 5 * 0.3 * 2.0, places=9)
                sloped = e["W-Slope"]
                self.assertEqual(sloped["type"], "Morph")
                self.assertAlmostEqual(self.volume(sloped), 0.3 * (5 * 3 - 5 * 1 / 2), places=9)
                self.assertNear(self.box_of(sloped), [0, 23.85, 0, 5, 24.15, 3])
                # Mapped items are scaled along each axis by their own factor.
                self.assertEqual(e["P-Map"]["type"], "Morph")
                self.assertAlmostEqual(self.volume(e["P-Map"]), 2 * 3 * 0.5, places=9)
                self.assertNear(self.box_of(e["P-Map"]), [20, 0, 0, 22, 3, 0.5])
                column = e["C-Map"]
                self.assertEqual(column["type"], "Column")
                section = column["memo"]["columnSegments"][0]["assemblySegmentData"]
                self.assertNear([section["nominalWidth"], section["nominalHeight"]], [0.4, 0.2])
                self.assertNear(self.box_of(column), [23.8, -0.1, 0, 24.2, 0.1, 3])
                # Nothing was taken whole in place of its cut, nor skipped.
                lines = [line for line in self.host.call("Host.GetReportLines")["lines"] if line.startswith("IFC: ")]
                self.assertEqual(lines, [])

    def test_a_bounded_half_space_cuts_only_a_body_its_boundary_holds(self):
        with open(write_foreign(self.path("Bounded.ifc"), "IFC4", "m", "shapes"), encoding="ascii") as f:
            text = f.read()
        # W-Slope's half space bounded, in the wall's own frame, round the whole wall or its first 2 m only.
        half = [line for line in text.splitlines() if "IFCHALFSPACESOLID(" in line][1]
        number, plane = half.split("=")[0], half.split("(")[1].split(",")[0]
        # Round its first 2 m only, it takes what lies above the plane there: 0.3 * (0.5 * 2 + 0.2 * 2 ** 2 / 2).
        for reach, volume in ((6, 0.3 * (5 * 3 - 5 * 1 / 2)), (2, 0.3 * 5 * 3.5 - 0.3 * (0.5 * 2 + 0.1 * 2 ** 2))):
            with self.subTest(reach=reach):
                corners = [(-1, -1), (reach, -1), (reach, 1), (-1, 1), (-1, -1)]
                extra = "#900001= IFCAXIS2PLACEMENT3D(#900002,$,$);\n#900002= IFCCARTESIANPOINT((0.,0.,0.));\n"
                extra += "".join("#9001%02d= IFCCARTESIANPOINT((%g.,%g.));\n" % (i, x, y) for i, (x, y) in enumerate(corners))
                extra += "#900003= IFCPOLYLINE((%s));\n" % ",".join("#9001%02d" % i for i in range(len(corners)))
                bounded = text.replace(half, "%s= IFCPOLYGONALBOUNDEDHALFSPACE(%s,.F.,#900001,#900003);" % (number, plane))
                bounded = bounded.replace("ENDSEC;\nEND-ISO", extra + "ENDSEC;\nEND-ISO")
                path = self.path("Bounded-%d.ifc" % reach)
                with open(path, "w", encoding="ascii") as f:
                    f.write(bounded)
                self.host.call("Host.ClearReport")
                self.assertEqual(self.ifc("open", path), SUCCESS)
                sloped = self.named(self.project())["W-Slope"]
                self.assertEqual(sloped["type"], "Morph")
                self.assertAlmostEqual(self.volume(sloped), volume, places=9)
                self.assertNear(self.box_of(sloped), [0, 23.85, 0, 5, 24.15, 3.5 if reach == 2 else 3])
                self.assertEqual([line for line in self.host.call("Host.GetReportLines")["lines"] if line.startswith("IFC: ")], [])

    def test_bodies_cut_by_and_joined_with_solids_open_and_merge_as_their_net_bodies(self):
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            path = write_foreign(self.path("Booleans-%s-%s.ifc" % (schema, unit)), schema, unit, "booleans")
            # IFC++'s own geometry converter meshes the same booleans to the volumes by hand (all but
            # S-Corner: it finds no end for a boundary's prism that runs along the half space's plane;
            # and P-Joined: joining the box to cubes that touch along an edge, it keeps the cubes alone).
            meshed = {p["name"]: p["body"] for p in check_ifc(path)["products"] if "body" in p}
            for name, (_, volume) in BOOLEANS.items():
                if name in ("S-Corner", "P-Joined"):
                    continue
                self.assertTrue(meshed[name]["closed"], name)
                self.assertAlmostEqual(meshed[name]["volume"] / volume, 1.0, delta=1e-6, msg=name)
            for method in ("open", "merge"):
                with self.subTest(schema=schema, unit=unit, method=method):
                    self.host.call("Host.OpenProject", {"path": self.sample})
                    self.host.call("Host.ClearReport")
                    openings_before = [] if method == "open" else self.host.execute_ok("GetElementsByType", {"elementType": "Opening"})["elements"]
                    self.assertEqual(self.ifc(method, path), SUCCESS)
                    project = self.project()
                    e = self.named(project)
                    for name, (kind, volume) in BOOLEANS.items():
                        self.assertEqual(e[name]["type"], kind, name)
                        self.assertAlmostEqual(self.volume(e[name]), volume, places=9, msg=name)
                    self.assertNear(self.box_of(e["W-Hole"]), [0, -0.15, 0, 5, 0.15, 3])
                    # Less a box through it, the wall stays a wall 5 m long, 0.3 m thick and 3 m high, with
                    # an Opening element of the box's 1 x 1 m through it; less boxes joined, an Opening
                    # element for each box, unless they overlap.
                    hole = e["W-Hole"]
                    self.assertNear([field(hole, "thickness"), field(hole, "height")], [0.3, 3])
                    openings = self.host.execute_ok("GetElementsByType", {"elementType": "Opening"})["elements"]
                    self.assertEqual(len(openings), len(openings_before) + 1 + 2 + 4)
                    for name, count in (("W-Holes", 2), ("W-Nested", 4)):
                        self.assertNear([field(e[name], "thickness"), field(e[name], "height")], [0.3, 3])
                        self.assertEqual(len([o for o in project["openings"] if o["parent"] == e[name]["guid"]]), count, name)
                    # Cubes that touch along an edge or at a corner are one Morph of two closed shells.
                    for name, x in (("P-Edge", 14), ("P-Corner", 17)):
                        self.assertNear(self.box_of(e[name]), [x, 0, 0, x + 2, 2, 1 if name == "P-Edge" else 2])
                        self.assertEqual(self.shells(e[name]), [1, 1], name)
                    # Joined across that edge, one closed shell, though it touches itself at the edge's ends.
                    self.assertEqual(self.shells(e["P-Joined"]), [2.25])
                    self.assertNear(self.box_of(e["P-Union"]), [10, 0, 0, 13, 1, 2])
                    # Cut at its end, the wall keeps running its way, the wall to the left of its line.
                    end = e["W-End"]
                    self.assertNear(field(end, "begC") + field(end, "endC"), [8.15, 0, 8.15, 4])
                    self.assertNear([field(end, "thickness"), field(end, "height")], [0.3, 3])
                    # The slab keeps its plan, less the corner the bounded half space takes.
                    slab = e["S-Corner"]
                    self.assertAlmostEqual(field(slab, "thickness"), 0.2)
                    self.assertAlmostEqual(field(slab, "level"), 0.0)
                    self.assertEqual(sorted((round(x, 6), round(y, 6)) for x, y in slab["memo"]["coords"][1:-1]),
                                     [(0, 10), (0, 14), (4, 13), (4, 14), (5, 10), (5, 13)])
                    self.assertEqual([line for line in self.host.call("Host.GetReportLines")["lines"] if line.startswith("IFC: ")], [])
                    # An undoable step over what came in runs the model's own checks on the bodies.
                    moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
                        {"elementId": {"guid": e[name]["guid"]}, "moveVector": {"x": 1.0, "y": 0.0, "z": 0.0}} for name in BOOLEANS]})
                    self.assertEqual(moved["executionResults"], [SUCCESS] * len(BOOLEANS))
        # An operand of a kind the reader does not read: the wall is taken whole, and the report says so.
        with open(path, encoding="ascii") as f:
            text = f.read()
        hole = next(line for line in text.splitlines() if "IFCBOOLEANRESULT(.DIFFERENCE." in line)
        box = hole[hole.rindex(",") + 1:hole.rindex(")")]
        box_line = next(line for line in text.splitlines() if line.startswith(box + "="))
        unread = self.path("Unread.ifc")
        with open(unread, "w", encoding="ascii") as f:
            f.write(text.replace(box_line, box_line.replace("IFCEXTRUDEDAREASOLID(", "IFCSOMESOLIDOFTOMORROW(")))
        self.host.call("Host.ClearReport")
        self.assertEqual(self.ifc("open", unread), SUCCESS)
        self.assertAlmostEqual(self.volume(self.named(self.project())["W-Hole"]), 5 * 0.3 * 3, places=9)
        self.assertIn("IFC: 1 boolean cuts the reader does not make were left out; their bodies are taken whole.",
                      self.host.call("Host.GetReportLines")["lines"])

    def test_global_ids_and_property_sets_come_with_the_elements(self):
        path = write_foreign(self.path("Ids.ifc"), "IFC2X3", "mm")
        with open(path, encoding="ascii") as f:
            text = f.read()
        wall_id = text.split("IFCWALLSTANDARDCASE('", 1)[1][:22]
        self.assertEqual(self.ifc("open", path), SUCCESS)
        wall = self.named(self.project())["W-South"]["guid"]
        ids = self.host.execute_ok("GetIFCIdsOfElements", {"elements": [{"elementId": {"guid": wall}}]})["elementIFCIds"][0]
        self.assertEqual(ids["externalIFCId"], wall_id)
        found = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [wall_id]})["elementsByIFCIds"][0]["elements"]
        self.assertEqual([item["elementId"]["guid"].upper() for item in found], [wall.upper()])
        answer = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [{"elementId": {"guid": wall}}]})
        local = {(p["propertySetName"], p["name"]): (p["value"], p["valueType"])
                 for p in answer["elementIFCProperties"][0]["ifcProperties"] if p["source"] == "local"}
        # The width was written in millimetres; the model holds metres.
        self.assertEqual(local, {("Pset_WallCommon", "IsExternal"): ("True", "IfcBoolean"),
                                 ("Pset_WallCommon", "FireRating"): ("REI60", "IfcLabel"),
                                 ("Pset_WallCommon", "Width"): ("0.3", "IfcLengthMeasure")})

    def test_merge_puts_elements_on_the_story_of_their_level_or_a_new_one(self):
        before = self.project()
        levels = [(s["index"], round(s.get("level", 0.0), 6)) for s in before["stories"]]
        existing = self.count(before)
        # The sample's stories stand at 0 and 3: a storey at 3 m lands on story 1, one at 7 m on a new story above.
        for upper, story, stories in ((3.0, 1, levels), (7.0, 2, levels + [(2, 7.0)])):
            with self.subTest(upper=upper):
                self.host.call("Host.OpenProject", {"path": self.sample})
                path = write_foreign(self.path("Merge-%g.ifc" % upper), "IFC4", "m", "upper=%g" % upper)
                self.assertEqual(self.ifc("merge", path), SUCCESS)
                project = self.project()
                self.assertEqual([(s["index"], round(s.get("level", 0.0), 6)) for s in project["stories"]], stories)
                counts = self.count(project)
                self.assertEqual(counts, {t: existing.get(t, 0) + n for t, n in HOUSE.items()})
                named = self.check_house(project, story)
                house = [named[name] for name in ("W-South", "W-East", "D-1", "S-1", "C-1", "C-2", "B-1", "Z-1", "P-1")]
                # An undoable step over what came in runs the model's own checks on it (every reference live,
                # the door within its wall).
                moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
                    {"elementId": {"guid": e["guid"]}, "moveVector": {"x": 1.0, "y": 0.0, "z": 0.0}} for e in house]})
                self.assertEqual(moved["executionResults"], [SUCCESS] * len(house))

    def test_a_file_that_does_not_read_leaves_the_project_as_it_was(self):
        good = write_foreign(self.path("Good.ifc"), "IFC4", "m")
        with open(good, encoding="ascii") as f:
            text = f.read()
        project_line = next(line for line in text.splitlines() if "IFCPROJECT(" in line)
        cases = {
            "not STEP": "This is no IFC file.\n",
            "truncated": text[: len(text) * 3 // 5],
            "a reference to nothing": text.replace(project_line, project_line.replace(",#5);", ",#99999);")),
            "an unknown schema": text.replace("FILE_SCHEMA(('IFC4'))", "FILE_SCHEMA(('IFC9X9'))"),
        }
        placement = next(line for line in text.splitlines() if "IFCLOCALPLACEMENT(#" in line)
        own = placement.split("=")[0].strip()
        cases["a placement relative to itself"] = text.replace(placement, placement[:placement.index("(") + 1] + own + placement[placement.index(","):])
        shapes = write_foreign(self.path("Shapes.ifc"), "IFC4", "m", "shapes")
        with open(shapes, encoding="ascii") as f:
            shape_text = f.read()
        section = next(line for line in shape_text.splitlines() if "IFCISHAPEPROFILEDEF(" in line)
        args = section[section.index("(") + 1:-2].split(",")
        args[5] = "1."  # a web wider than the flanges
        cases["a section of no shape"] = shape_text.replace(section, section[:section.index("(") + 1] + ",".join(args) + ");")
        booleans = write_foreign(self.path("Booleans.ifc"), "IFC4", "m", "booleans")
        with open(booleans, encoding="ascii") as f:
            boolean_text = f.read()
        result = next(line for line in boolean_text.splitlines() if "IFCBOOLEANRESULT(.DIFFERENCE." in line)
        point = next(line for line in boolean_text.splitlines() if "IFCCARTESIANPOINT(" in line).split("=")[0]
        cases["a boolean operand that is no solid"] = boolean_text.replace(result, result[:result.rindex(",")] + "," + point + ");")
        cases["a boolean of no operator"] = boolean_text.replace(result, result.replace(".DIFFERENCE.", ".XOR."))
        for case, content in cases.items():
            path = self.path("Bad.ifc")
            with open(path, "w", encoding="ascii") as f:
                f.write(content)
            for method in ("open", "merge"):
                with self.subTest(case=case, method=method):
                    state = self.host.call("Host.GetProjectState")
                    self.assertEqual(self.ifc(method, path), FAILED)
                    self.assertEqual(self.host.call("Host.GetProjectState"), state)

    def test_a_sloped_flange_turns_about_the_middle_of_its_free_part(self):
        with open(write_foreign(self.path("Shapes.ifc"), "IFC4", "m", "shapes"), encoding="ascii") as f:
            text = f.read()
        # C-U's flanges (12 mm thick, 70 mm free beyond the 10 mm web) sloped 5 %, in the file's angle unit.
        section = next(line for line in text.splitlines() if "IFCUSHAPEPROFILEDEF(" in line)
        args = section[section.index("(") + 1:-2].split(",")
        args[9] = repr(math.degrees(math.atan(0.05)) if "'DEGREE'" in text else math.atan(0.05))
        path = self.path("Sloped.ifc")
        with open(path, "w", encoding="ascii") as f:
            f.write(text.replace(section, section[:section.index("(") + 1] + ",".join(args) + ");"))
        self.host.call("Host.ClearReport")
        self.assertEqual(self.ifc("open", path), SUCCESS)
        project = self.project()
        column = self.named(project)["C-U"]
        self.assertAlmostEqual(self.volume(column) / SECTIONS["C-U"], 1.0, places=9)
        index = column["memo"]["columnSegments"][0]["assemblySegmentData"]["profileAttr"]
        [profile] = [a for a in project["attributes"] if a["type"] == "Profile" and a["index"] == index]
        [skin] = self.host.execute_ok("GetProfiles", {"attributeIds": [{"attributeId": {"guid": profile["guid"]}}]})["profiles"][0]["skins"]
        corners = {(round(p["x"], 7), round(p["y"], 7)) for p in skin["outlineCoords"][1:]}
        # From the section's low corner: a flange tip 1.75 mm thinner, its root at the web as much thicker.
        self.assertIn((0.08, round(0.012 - 0.035 * 0.05, 7)), corners)
        self.assertIn((0.01, round(0.012 + 0.035 * 0.05, 7)), corners)
        self.assertEqual([line for line in self.host.call("Host.GetReportLines")["lines"] if line.startswith("IFC: ")], [])

    def test_a_merge_that_makes_profiles_needs_the_right_to_change_them(self):
        shapes = write_foreign(self.path("Shapes.ifc"), "IFC4", "m", "shapes")
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        state = self.host.call("Host.GetProjectState")
        self.assertEqual(self.ifc("merge", shapes), {"success": False, "error": {"code": NO_ACCESS_RIGHT, "message": "Failed to execute the IFC operation"}})
        self.assertEqual(self.host.call("Host.GetProjectState"), state)
        # A file of rectangles and circles only makes no profile: it merges without the right.
        self.assertEqual(self.ifc("merge", write_foreign(self.path("House.ifc"), "IFC4", "m")), SUCCESS)
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["Profiles"]})
        self.assertEqual(self.ifc("merge", shapes), SUCCESS)
        self.assertEqual(self.named(self.project())["C-I"]["type"], "Column")

    def test_entities_the_reader_does_not_know_are_skipped_and_counted(self):
        good = write_foreign(self.path("Known.ifc"), "IFC4", "m")
        with open(good, encoding="ascii") as f:
            text = f.read()
        extended = text.replace("ENDSEC;\nEND-ISO", "#900000= IFCSOMETHINGNEW('a',(1.,2.),$);\n#900001= IFCSOMETHINGNEW('b',(#900000),$);\nENDSEC;\nEND-ISO")
        path = self.path("Unknown.ifc")
        with open(path, "w", encoding="ascii") as f:
            f.write(extended)
        skipped = []
        for source in (good, path):
            self.host.call("Host.ClearReport")
            self.assertEqual(self.ifc("open", source), SUCCESS)
            lines = [line for line in self.host.call("Host.GetReportLines")["lines"] if line.startswith("IFC: ")]
            skipped.append(int(lines[0].split()[1]) if lines else 0)
            self.assertEqual(self.count(self.project()), HOUSE)
        self.assertEqual(skipped[1], skipped[0] + 2)


if __name__ == "__main__":
    unittest.main()
