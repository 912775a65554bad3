"""CreateObjects, CreateLamps, ModifyObjects and ModifyLamps over HTTP on the sample project: a table
placed by its library part's name with its sizes and then turned, a lamp that keeps its part's own
light colour, a name that is not exactly a part's, a change that Archicad cannot read the parameters for leaving the object as it was,
and a height that a part without ZZYZX cannot take."""

import math
import unittest

from orvak_host import HostTestCase

NOT_FOUND = -2130313113  # 0x81060067
MEMO_FAILED = -2130313215  # 0x81060001


def params_of(record):
    return {par["name"]: par["value"] for par in record["memo"]["params"]}


class ObjectsAndLampsTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")

    def record_of(self, entry):
        self.assertIn("elementId", entry, entry)
        return self.host.call("Host.GetElementRecord", {"elementId": entry["elementId"]})

    def place_table(self):
        return self.host.execute_ok("CreateObjects", {"objectsData": [{
            "libraryPartName": "Table Rectangular 30",
            "coordinates": {"x": 2.0, "y": 3.0, "z": 3.5},
            "dimensions": {"x": 2.4, "y": 1.8, "z": 0.8},
        }]})["elements"][0]

    def test_a_table_is_placed_with_its_sizes_and_then_turned(self):
        table = self.place_table()
        record = self.record_of(table)
        # The sample's stories stand at 0 and 3: z = 3.5 is 0.5 above story 1.
        self.assertEqual(record["floorInd"], 1)
        self.assertAlmostEqual(record["record"]["level"], 0.5)
        # The part's own A and B are 1.6 and 0.9; its parameter list carries the sizes themselves.
        self.assertAlmostEqual(record["record"]["xRatio"], 1.5)
        self.assertAlmostEqual(record["record"]["yRatio"], 2.0)
        params = params_of(record)
        self.assertEqual((params["A"], params["B"], params["ZZYZX"]), (2.4, 1.8, 0.8))
        self.assertIn("gs_top_mat", params)

        answer = self.host.execute_ok("ModifyObjects", {"objectsWithDetails": [
            {"elementId": table["elementId"], "angle": math.pi / 2}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        turned = self.record_of(table)
        self.assertAlmostEqual(turned["record"]["angle"], math.pi / 2)
        self.assertEqual(params_of(turned), params)
        self.assertEqual(turned["record"]["pos"], record["record"]["pos"])

    def test_a_lamp_keeps_its_parts_light_colour_and_offset(self):
        lamp = self.host.execute_ok("CreateLamps", {"lampsData": [{
            "libraryPartName": "Ceiling Lamp 30",
            "coordinates": {"x": 5.0, "y": 4.0, "z": 2.6},
            "lightColor": {"red": 1.0, "green": 0.0, "blue": 0.0},
            "offset": {"x": 0.3, "y": 0.2},
            "useFixedAngle": True,
            "lightIsOn": False,
        }]})["elements"][0]
        record = self.record_of(lamp)["record"]
        self.assertEqual(record["lightColor"], [1.0, 1.0, 1.0])
        self.assertNotIn("offset", record)
        self.assertNotIn("fixedAngle", record)
        self.assertNotIn("lightIsOn", record)

        answer = self.host.execute_ok("ModifyLamps", {"lampsWithDetails": [
            {"elementId": lamp["elementId"], "lightIsOn": True, "lightColor": {"red": 0.0, "green": 0.0, "blue": 1.0}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        changed = self.record_of(lamp)["record"]
        self.assertTrue(changed["lightIsOn"])
        self.assertEqual(changed["lightColor"], [0.0, 0.0, 1.0])
        self.assertEqual(changed["pos"], record["pos"])

    def test_an_unknown_part_name_fails_its_item_only(self):
        long_name = "T" * 300
        answer = self.host.execute_ok("CreateObjects", {"objectsData": [
            {"libraryPartName": "No Such Part", "coordinates": {"x": 0, "y": 0, "z": 0}},
            {"libraryPartName": long_name, "coordinates": {"x": 0, "y": 0, "z": 0}},
            {"libraryPartName": "Chair 30", "coordinates": {"x": 1, "y": 1, "z": 0}},
        ]})["elements"]
        self.assertEqual(answer[0], {"error": {"code": NOT_FOUND, "message": "Not found library part with name 'No Such Part'"}})
        self.assertEqual(answer[1], {"error": {"code": NOT_FOUND, "message": "Not found library part with name '%s'" % long_name}})
        self.assertIn("elementId", answer[2])

    def test_a_name_holding_a_nul_names_no_part(self):
        before = self.host.execute_ok("GetElementsByType", {"elementType": "Object"})["elements"]
        answer = self.host.execute_ok("CreateObjects", {"objectsData": [
            {"libraryPartName": "Chair 30\u0000x", "coordinates": {"x": 0, "y": 0, "z": 0}}]})["elements"]
        self.assertEqual(answer[0]["error"]["code"], NOT_FOUND, answer)
        self.assertTrue(answer[0]["error"]["message"].startswith("Not found library part with name 'Chair 30"), answer)
        self.assertEqual(self.host.execute_ok("GetElementsByType", {"elementType": "Object"})["elements"], before)

    def test_parameters_that_cannot_be_read_leave_the_object_as_it_was(self):
        table = self.place_table()
        before = self.record_of(table)
        self.host.call("Host.InjectFault", {"function": "ACAPI_Element_GetMemo", "code": MEMO_FAILED, "mode": "Next"})
        answer = self.host.execute_ok("ModifyObjects", {"objectsWithDetails": [
            {"elementId": table["elementId"], "dimensions": {"x": 1, "y": 1, "z": 1}, "angle": 1.0}]})
        self.assertEqual(answer["executionResults"][0]["success"], False)
        self.assertEqual(answer["executionResults"][0]["error"]["code"], MEMO_FAILED)
        self.assertEqual(self.record_of(table), before)


    def test_a_height_the_part_cannot_take_fails_and_a_part_without_a_body_has_no_box(self):
        # Generic Object 30 has no ZZYZX: a height of 6 would be dropped, so the item says so.
        placed = {"libraryPartName": "Generic Object 30", "coordinates": {"x": 1.0, "y": 1.0, "z": 4.2}}
        answer = self.host.execute_ok("CreateObjects", {"objectsData": [
            dict(placed, dimensions={"x": 1.0, "y": 1.0, "z": 6.0}),
            dict(placed, dimensions={"x": 1.0, "y": 1.0, "z": 0.0}),
            dict(placed, libraryPartName="Stool 30", dimensions={"x": 0.4, "y": 0.4, "z": 6.0})]})["elements"]
        self.assertEqual(answer[0], {"error": {"code": -2130313112, "message":
                                               "The library part has no height parameter (ZZYZX), so the height in 'dimensions' (z) cannot be kept."}})
        flat, stool = answer[1], answer[2]
        self.assertEqual(params_of(self.record_of(stool))["ZZYZX"], 6.0)
        boxes = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [flat, stool]})["boundingBoxes3D"]
        # Without a body the flat object has no box, not one at the story level.
        self.assertEqual(boxes[0], {"error": {"code": MEMO_FAILED, "message": "The element has no 3D geometry to get the bounding box of"}})
        self.assertEqual(boxes[1], {"boundingBox3D": {"xMin": 1.0, "xMax": 1.4, "yMin": 1.0, "yMax": 1.4, "zMin": 4.2, "zMax": 10.2}})


if __name__ == "__main__":
    unittest.main()
