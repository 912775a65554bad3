"""Mirroring on the sample project over HTTP: whatever type an element is, the mirrored element
is the mirror image of the original in every reader (its 3D body and box, its floor plan drawing
and its hotspots, with what it hosts), mirroring back gives the original again, and a rotation
still turns the element as a whole. The images are computed here from the points read before."""

import math
import unittest

from orvak_host import SavedSampleTestCase

# The sample table, Table Rectangular 30 (1.6 x 0.9) at (3, 6).
TABLE = "C7F3E321-A1D2-4FDD-9E0C-3CE2044FB344"

# Across x = 5, and across an oblique axis through (2, 1) and (5, 3).
VERTICAL = ((5.0, 0.0), (5.0, 1.0))
OBLIQUE = ((2.0, 1.0), (5.0, 3.0))

# Keys whose {"x", "y"} values are directions or sizes, not places.
VECTOR_KEYS = {"normal", "direction", "extrusion", "xAxis", "yAxis", "zAxis", "size", "dimensions"}


def items(*guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def mirror(point, axis):
    (ax, ay), (bx, by) = axis
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = ((point[0] - ax) * dx + (point[1] - ay) * dy) / length2
    foot = (ax + t * dx, ay + t * dy)
    return (2 * foot[0] - point[0], 2 * foot[1] - point[1]) + tuple(point[2:])


def places(tree, key=None):
    """Every {"x", "y"[, "z"]} of an answer that names a place, as tuples."""
    found = []
    if isinstance(tree, dict):
        if key not in VECTOR_KEYS and isinstance(tree.get("x"), (int, float)) and isinstance(tree.get("y"), (int, float)):
            found.append((tree["x"], tree["y"]) + ((tree["z"],) if isinstance(tree.get("z"), (int, float)) else ()))
        for name, value in tree.items():
            found += places(value, name)
    elif isinstance(tree, list):
        listed = [places(value, key) for value in tree]
        # A closed ring repeats its first corner, which a mirror image may begin at another one.
        if len(listed) > 2 and all(len(p) == 1 for p in listed) and listed[0] == listed[-1]:
            listed.pop()
        for value in listed:
            found += value
    return found


def rounded(points):
    return sorted(tuple(round(c, 6) + 0.0 for c in p) for p in points)


class MirrorImagesTest(SavedSampleTestCase):

    def first(self, element_type):
        return self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]["guid"]

    def ids_of(self, element_type):
        return [e["elementId"]["guid"] for e in self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]]

    def plan_places(self, guids):
        """The floor plan drawing's places: each text line as the corners of its box; the lines of
        a fill's pattern follow the pattern's own origin, not the element, and are left out."""
        meters_per_mm = self.host.execute_ok("GetCurrentWindowDrawingScale")["scale"] / 1000.0
        answer = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": items(*guids)})
        found = []
        for entry in answer["drawingPrimitivesOfElements"]:
            in_pattern = False
            for primitive in entry["primitives"]:
                kind = primitive["type"]
                in_pattern = (in_pattern or kind == "Ctrl_HatchLinesBeg") and kind != "Ctrl_HatchLinesEnd"
                if in_pattern:
                    continue
                if kind == "Text":
                    w = primitive["widthMM"] * meters_per_mm
                    h = primitive["heightMM"] * meters_per_mm
                    c, s = math.cos(primitive["angle"]), math.sin(primitive["angle"])
                    x0, y0 = primitive["loc"]["x"], primitive["loc"]["y"]
                    found += [(x0 + u * c - v * s, y0 + u * s + v * c) for u, v in ((0, 0), (w, 0), (w, h), (0, h))]
                else:
                    found += places(primitive)
        return found

    def readings(self, guids):
        """The places each reader answers for the elements, by reader."""
        listed = {"elements": items(*guids)}
        return {
            "3D": places(self.host.execute_ok("Get3DGeometryOfElements", listed)),
            "plan": self.plan_places(guids),
            "hotspots": places(self.host.execute_ok("GetHotspotsOfElements", listed)),
        }

    def boxes(self, guids):
        answer = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(*guids)})["boundingBoxes3D"]
        return [entry.get("boundingBox3D") for entry in answer]

    def mirror_elements(self, guids, axis):
        (ax, ay), (bx, by) = axis
        answer = self.host.execute_ok("MirrorElements", {"elementsWithMirrorAxes": [{
            "elementId": {"guid": guid},
            "mirrorAxis": {"beginPoint": {"x": ax, "y": ay}, "endPoint": {"x": bx, "y": by}}} for guid in guids]})
        self.assertEqual(answer, {"executionResults": [{"success": True}] * len(guids)})

    def assertImage(self, before, after, axis):
        for reader, points in before.items():
            self.assertEqual(rounded(after[reader]), rounded(mirror(p, axis) for p in points), reader)

    def test_the_sample_table_mirrors_into_its_mirror_image(self):
        self.assertEqual(self.boxes([TABLE]), [{"xMin": 3.0, "xMax": 4.6, "yMin": 6.0, "yMax": 6.9, "zMin": 0.0, "zMax": 0.75}])
        self.mirror_elements([TABLE], VERTICAL)
        box = self.boxes([TABLE])[0]
        for name, value in {"xMin": 5.4, "xMax": 7.0, "yMin": 6.0, "yMax": 6.9}.items():
            self.assertAlmostEqual(box[name], value, places=9, msg=name)

    def test_every_type_mirrors_into_its_mirror_image_and_back(self):
        kinds = ["Object", "Lamp", "Column", "Beam", "Slab", "Zone", "Roof", "Mesh", "Morph", "Shell", "Wall", "CurtainWall",
                 "Stair", "Railing", "Text", "Label", "Line", "Arc", "Circle", "PolyLine", "Spline", "Hatch", "Hotspot",
                 "LevelDimension"]
        for kind in kinds:
            for axis in (VERTICAL, OBLIQUE):
                with self.subTest(kind=kind, axis=axis):
                    self.host.call("Host.OpenProject", {"path": self.sample})
                    # The walls together, so that their joins stay as they were, with what they host.
                    mirrored = self.ids_of("Wall") if kind == "Wall" else [self.first(kind)]
                    read = mirrored + (self.ids_of("Window") + self.ids_of("Door") if kind == "Wall" else [])
                    before = self.readings(read)
                    self.assertTrue(any(before.values()), kind)
                    if kind == "Morph" and axis == OBLIQUE:
                        del before["plan"]	# its plan is the box of its body along the plan's axes
                    if kind == "Roof" and axis == OBLIQUE:
                        del before["3D"]	# its skylight's hole is a rectangle along the plan's axes: it cannot turn
                    if kind == "LevelDimension":
                        del before["plan"]	# checked below: its height text stays readable beside the marker
                    self.mirror_elements(mirrored, axis)
                    self.assertImage(before, self.readings(read), axis)
                    self.mirror_elements(mirrored, axis)
                    again = self.readings(read)
                    self.assertEqual({reader: rounded(again[reader]) for reader in before},
                                     {reader: rounded(points) for reader, points in before.items()})

    def test_a_mirrored_level_dimension_keeps_its_marker_upright_and_its_height_readable(self):
        level = self.first("LevelDimension")
        before = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": items(level)})["drawingPrimitivesOfElements"][0]
        self.mirror_elements([level], VERTICAL)
        after = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": items(level)})["drawingPrimitivesOfElements"][0]

        def marker(entry):
            return [p for p in entry["primitives"] if p["type"] == "Line"]

        def texts(entry):
            return [p for p in entry["primitives"] if p["type"] == "Text"]

        self.assertEqual(rounded(places(marker(after))), rounded(mirror(p, VERTICAL) for p in places(marker(before))))
        self.assertEqual([(t["text"], round(math.remainder(t["angle"], 2 * math.pi), 9) + 0.0) for t in texts(after)],
                         [(t["text"], 0.0) for t in texts(before)])

    def test_a_rotation_still_turns_the_table_as_a_whole(self):
        before = self.readings([TABLE])
        answer = self.host.execute_ok("RotateElements", {"elementsWithRotations": [{
            "elementId": {"guid": TABLE},
            "rotation": {"beginPoint": {"x": 1, "y": 0}, "endPoint": {"x": 0, "y": 1}, "origin": {"x": 0, "y": 0}}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        turned = {reader: [(-p[1], p[0]) + tuple(p[2:]) for p in points] for reader, points in before.items()}
        after = self.readings([TABLE])
        for reader in before:
            self.assertEqual(rounded(after[reader]), rounded(turned[reader]), reader)


if __name__ == "__main__":
    unittest.main()
