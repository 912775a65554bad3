"""Holes of zones, meshes and hatches over HTTP, as a script that draws rooms and terrain makes them:
a hole must lie inside its outline and apart from the other holes, on creation and in an IFC file
merged into the project, and the zone's area is the outline's less its holes, worked out by hand."""

import re
import unittest

from orvak_host import GENERAL_FAILURE, SavedSampleTestCase

IRREGULAR_POLYGON = 0x81060072 - (1 << 32)
FAILED = {"success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to execute the IFC operation"}}


def p(x, y):
    return {"x": x, "y": y}


def p3(x, y):
    return {"x": x, "y": y, "z": 0.0}


def square(x, y, size, point=p):
    return [point(x, y), point(x + size, y), point(x + size, y + size), point(x, y + size)]


class PolygonHolesTest(SavedSampleTestCase):

    folder_prefix = "polygon-holes-"

    def created(self, command, field, items):
        answer = self.host.execute_ok(command, {field: items})["elements"]
        self.assertEqual(len(answer), len(items), answer)
        return answer

    def zone_area(self, zone):
        answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [zone]})
        return answer["quantitiesOfElements"][0]["quantities"]["area"]

    def zones(self, holes):
        return [{"name": "Room", "numberStr": str(k), "geometry": {"polygonCoordinates": square(100, 0, 10), "holes": h}}
                for k, h in enumerate(holes)]

    def test_a_hole_outside_its_outline_is_refused_and_one_inside_is_taken_off(self):
        # A 10 x 10 outline; 1 x 1 holes inside, half outside (x 109.5 to 110.5) and wholly outside.
        inside, half, outside = (100 + 4, 4), (100 + 9.5, 4), (100 + 12, 12)
        shapes = {
            "CreateZones": ("zonesData", lambda h: {"name": "Room", "numberStr": "1",
                                                     "geometry": {"polygonCoordinates": square(100, 0, 10),
                                                                  "holes": [{"polygonOutline": square(*h, 1)}]}}),
            "CreateMeshes": ("meshesData", lambda h: {"polygonCoordinates": square(100, 0, 10, p3),
                                                       "holes": [{"polygonOutline": square(*h, 1, p3)}]}),
            "CreateHatches": ("hatchesData", lambda h: {"coordinates": square(100, 0, 10),
                                                         "holes": [{"polygonOutline": square(*h, 1)}]}),
        }
        for command, (field, item) in shapes.items():
            with self.subTest(command=command):
                before = self.host.call("Host.GetProjectState")
                answer = self.created(command, field, [item(half), item(outside)])
                for refused in answer:
                    self.assertEqual(refused["error"]["code"], IRREGULAR_POLYGON, answer)
                self.assertEqual(self.host.call("Host.GetProjectState"), before)
                self.assertIn("elementId", self.created(command, field, [item(inside)])[0])
        zone = self.created("CreateZones", "zonesData", [shapes["CreateZones"][1](inside)])
        self.assertAlmostEqual(self.zone_area(zone[0]), 99.0, places=9)

    def test_an_ifc_file_with_a_zone_hole_outside_its_outline_does_not_merge(self):
        zone = self.created("CreateZones", "zonesData", [{"name": "Hall", "numberStr": "H",
                                                          "geometry": {"polygonCoordinates": square(100, 0, 10),
                                                                       "holes": [{"polygonOutline": square(104, 4, 1)}]}}])
        target = self.path("Holes.ifc")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": target}), {"success": True})
        with open(target, encoding="ascii") as f:
            text = f.read()
        # The zone's record: its hole's corners (104, 4) ... (105, 5) moved 5.5 m east, half out.
        moved = text.replace("[104.0,4.0]", "[109.5,4.0]").replace("[105.0,4.0]", "[110.5,4.0]")
        moved = moved.replace("[105.0,5.0]", "[110.5,5.0]").replace("[104.0,5.0]", "[109.5,5.0]")
        self.assertEqual(len(re.findall(r"\[1(09\.5|10\.5),[45]\.0\]", moved)), 5, "the hole's corners, its first again at its end")
        path = self.path("Moved.ifc")
        with open(path, "w", encoding="ascii") as f:
            f.write(moved)
        state = self.host.call("Host.GetProjectState")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": path}), FAILED)
        self.assertEqual(self.host.call("Host.GetProjectState"), state)
        # The file as saved merges.
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": target}), {"success": True})
        self.assertAlmostEqual(self.zone_area(zone[0]), 99.0, places=9)

    def test_another_programs_ifc_slab_whose_void_leaves_it_does_not_merge(self):
        self.created("CreateSlabs", "slabsData", [{"level": 0.0, "thickness": 0.2, "polygonCoordinates": square(100, 0, 4),
                                                   "holes": [{"polygonOutline": square(101, 1, 1)}]}])
        saved = self.path("Slab.ifc")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": saved}), {"success": True})
        with open(saved, encoding="ascii") as f:
            # Without the record set the file reads as another program's, by its profiles.
            text = f.read().replace("'Orvak_Element'", "'Other_Element'")
        lines = {line.split("=", 1)[0]: line for line in text.splitlines() if line.startswith("#")}

        def refs(line):
            return re.findall(r"#\d+", line.split("=", 1)[1])

        profile = next(line for line in lines.values() if "IFCARBITRARYPROFILEDEFWITHVOIDS" in line
                       and "((100.,0.))" in lines[refs(lines[refs(line)[0]])[0]])
        void = refs(lines[refs(profile)[1]])
        moved = text
        for point in set(void):	# the void 2.5 m east: x 103.5 to 104.5 across the slab's edge at 104
            line = lines[point]
            x, y = re.search(r"\(\(([-\d.E]+),([-\d.E]+)\)\)", line).groups()
            moved = moved.replace(line, "%s=IFCCARTESIANPOINT((%r,%s));" % (point, float(x) + 2.5, y))
        foreign, broken = self.path("Foreign.ifc"), self.path("Broken.ifc")
        for path, content in ((foreign, text), (broken, moved)):
            with open(path, "w", encoding="ascii") as f:
                f.write(content)
        state = self.host.call("Host.GetProjectState")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": broken}), FAILED)
        self.assertEqual(self.host.call("Host.GetProjectState"), state)
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": foreign}), {"success": True})


if __name__ == "__main__":
    unittest.main()
