"""Opening details over HTTP on the sample project: GetOpeningDetails reads an opening that
CreateOpenings cut into the ground floor slab, SetOpeningDetails moves it by a transformation in an
undoable step of its own, and GetOpeningTransformations answers where Opening elements, windows
and doors sit, a mirrored window being left-handed."""

import unittest

from orvak_host import HostTestCase, body_volume

SLAB = {"guid": "BACDBB57-8DCF-47C7-B634-2447E47C5645"}
WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
WINDOW = {"guid": "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"}
DOOR = {"guid": "632A38FA-0D87-4902-8C8F-8E69301B9D24"}
MOVE_ONE_METER_ALONG_X = [1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0]


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


def apply(matrix, point):
    m = matrix
    x, y, z = point["x"], point["y"], point["z"]
    return (m[0] * x + m[1] * y + m[2] * z + m[3],
            m[4] * x + m[5] * y + m[6] * z + m[7],
            m[8] * x + m[9] * y + m[10] * z + m[11])


class OpeningDetailsTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")

    def create_opening(self, x=6.0, y=4.0):
        answer = self.host.execute_ok("CreateOpenings", {"openingsData": [
            {"ownerElementId": SLAB, "basePoint": p3(x, y, 0), "width": 0.6, "height": 0.8}]})
        return answer["elements"][0]["elementId"]

    def details_of(self, element_id):
        return self.host.execute_ok("GetOpeningDetails", {"elements": [{"elementId": element_id}]})["openings"][0]

    def transformations_of(self, *element_ids):
        answer = self.host.execute_ok("GetOpeningTransformations", {"elements": [{"elementId": e} for e in element_ids]})
        return answer["openingTransformations"]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def assertPointAlmostEqual(self, actual, expected):
        for axis in "xyz":
            self.assertAlmostEqual(actual[axis], expected[axis], places=9, msg=f"{axis} of {actual}")

    def test_details_of_a_created_opening(self):
        opening = self.create_opening()
        answer = self.host.execute_ok("GetOpeningDetails", {"elements": [{"elementId": opening}, {"elementId": WALL}]})
        details, wall = answer["openings"]

        self.assertEqual(details["elementId"], opening)
        self.assertTrue(details["exists"])
        self.assertEqual(details["parentElementId"], SLAB)
        self.assertEqual(details["cutElements"], [{"elementId": SLAB}])
        geometry = details["geometry"]
        self.assertEqual(set(geometry), {"anchorPoint", "extrusionDirection", "xAxis", "yAxis", "polygon"})
        self.assertAlmostEqual(geometry["anchorPoint"]["x"], 6.0, places=9)
        self.assertAlmostEqual(geometry["anchorPoint"]["y"], 4.0, places=9)
        polygon = geometry["polygon"]
        self.assertEqual(len(polygon), 4, polygon)
        xs = [point["x"] for point in polygon]
        ys = [point["y"] for point in polygon]
        # Its anchor, the centre, stands at the base point.
        self.assertEqual([round(v, 9) for v in (min(xs), max(xs), min(ys), max(ys))], [-0.3, 0.3, -0.4, 0.4])
        self.assertEqual(details["extrusionParameters"]["anchor"], "Center")

        self.assertEqual(wall["error"]["message"], "Failed to load opening: the element is missing or is not an Opening.")

    def test_transformation_moves_the_anchor_one_meter_along_x(self):
        opening = self.create_opening(x=7.0)
        before = self.details_of(opening)["geometry"]
        steps_before = self.undo_titles()

        answer = self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [
            {"elementId": opening, "transformation": MOVE_ONE_METER_ALONG_X}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.undo_titles(), steps_before + ["Set Opening Details"])

        after = self.details_of(opening)["geometry"]
        moved = dict(before["anchorPoint"], x=before["anchorPoint"]["x"] + 1.0)
        self.assertPointAlmostEqual(after["anchorPoint"], moved)
        for axis in ("xAxis", "yAxis", "extrusionDirection"):
            self.assertPointAlmostEqual(after[axis], before[axis])
        self.assertEqual(after["polygon"], before["polygon"])

    def test_failed_step_keeps_the_ones_before_it_and_other_items(self):
        opening = self.create_opening(x=8.0)
        other = self.create_opening(x=8.0, y=6.0)
        steps_before = self.undo_titles()
        answer = self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [
            {"elementId": opening, "parentElementId": WALL, "removeCutElements": [{"elementId": WINDOW}]},
            {"elementId": other, "extrusionParameters": {
                "shapeType": "Rectangular", "linkedStatus": "NotLinked", "width": 0.5, "height": 0.7}},
        ]})
        failed, succeeded = answer["executionResults"]
        self.assertFalse(failed["success"])
        self.assertTrue(failed["error"]["message"].startswith("Failed to set the cut elements of the opening: "), failed)
        self.assertEqual(succeeded, {"success": True})
        self.assertEqual(self.undo_titles(), steps_before + ["Set Opening Details", "Set Opening Details"])

        self.assertEqual(self.details_of(opening)["parentElementId"], WALL)
        sizes = self.details_of(other)["extrusionParameters"]
        self.assertEqual((sizes["linkedStatus"], sizes["width"], sizes["height"]), ("NotLinked", 0.5, 0.7))

    def test_transformation_of_an_opening_element(self):
        opening = self.create_opening(x=3.0, y=6.0)
        geometry = self.details_of(opening)["geometry"]
        entry, = self.transformations_of(opening)

        self.assertEqual(entry["elementId"], opening)
        self.assertPointAlmostEqual(entry["origin"], geometry["anchorPoint"])
        self.assertAlmostEqual(entry["determinant"], 1.0, places=9)
        self.assertFalse(entry["isMirrored"])
        self.assertPointAlmostEqual(entry["xAxis"], geometry["xAxis"])
        self.assertPointAlmostEqual(entry["yAxis"], geometry["yAxis"])
        extrusion = geometry["extrusionDirection"]
        self.assertPointAlmostEqual(entry["zAxis"], p3(-extrusion["x"], -extrusion["y"], -extrusion["z"]))
        for value in apply(entry["globalToLocal"], entry["origin"]):
            self.assertAlmostEqual(value, 0.0, places=9)

    def test_a_created_opening_is_centred_on_its_base_point_in_its_wall(self):
        # A 4 m wall along x of 0.3 m centred on y = 30, 3 m high; the base point on its face at
        # y = 29.85, 2 m along and 1.5 m up. The 0.6 x 0.8 m hole goes through it about that point:
        # x 61.7 to 62.3, z 1.1 to 1.9, and takes 0.6 * 0.8 * 0.3 = 0.144 m3 of its 3.6 m3.
        wall = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 60, "y": 30}, "endCoordinate": {"x": 64, "y": 30}, "thickness": 0.3, "height": 3.0,
             "structureType": "Basic", "referenceLineLocation": "Center"}]})["elements"][0]["elementId"]
        answer = self.host.execute_ok("CreateOpenings", {"openingsData": [
            {"ownerElementId": wall, "basePoint": p3(62, 29.85, 1.5), "width": 0.6, "height": 0.8}]})
        opening = answer["elements"][0]["elementId"]

        entry, = self.transformations_of(opening)
        self.assertPointAlmostEqual(entry["origin"], p3(62, 29.85, 1.5))
        local = self.details_of(opening)["geometry"]["polygon"]
        corners = sorted(tuple(round(value, 9) for value in apply(entry["localToGlobal"], {"x": q["x"], "y": q["y"], "z": 0.0}))
                         for q in local)
        self.assertEqual(corners, sorted((x, 29.85, z) for x in (61.7, 62.3) for z in (1.1, 1.9)))

        quantities = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": wall}]})["quantitiesOfElements"][0]
        self.assertAlmostEqual(quantities["quantities"]["volume"], 3.6 - 0.144, places=9)
        bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": wall}]})["geometries3D"][0]["bodies"]
        self.assertAlmostEqual(sum(body_volume(body) for body in bodies), 3.6 - 0.144, places=9)
        # The hole's corners on both faces are corners of the wall's body.
        vertices = {(round(v["x"], 6), round(v["y"], 6), round(v["z"], 6)) for body in bodies for v in body["vertices"]}
        for x in (61.7, 62.3):
            for y in (29.85, 30.15):
                for z in (1.1, 1.9):
                    self.assertIn((x, y, z), vertices)

    def test_windows_and_doors_and_a_mirrored_window(self):
        window, door = self.transformations_of(WINDOW, DOOR)
        for entry in (window, door):
            self.assertAlmostEqual(entry["determinant"], 1.0, places=9)
            self.assertFalse(entry["isMirrored"])
            for value in apply(entry["globalToLocal"], entry["origin"]):
                self.assertAlmostEqual(value, 0.0, places=9)

        self.host.execute_ok("ModifyWindows", {"windowsWithDetails": [{"elementId": WINDOW, "reflected": True}]})
        self.addCleanup(self.host.execute_ok, "ModifyWindows", {"windowsWithDetails": [{"elementId": WINDOW, "reflected": False}]})
        mirrored, = self.transformations_of(WINDOW)
        self.assertAlmostEqual(mirrored["determinant"], -1.0, places=9)
        self.assertTrue(mirrored["isMirrored"])
        self.assertPointAlmostEqual(mirrored["origin"], window["origin"])

        wall, = self.transformations_of(WALL)
        self.assertEqual(wall["error"]["message"], "Element is not an Opening, Window, Door or Skylight")


if __name__ == "__main__":
    unittest.main()
