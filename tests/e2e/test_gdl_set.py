"""SetGDLParametersOfElements over HTTP on the sample project, read back with
GetGDLParametersOfElements: an Angle given in radians reads in degrees, a 3 x 2 array given row by
row reads back flat and a wrong item count is refused, an element whose second change fails keeps
its first change's old value, and a label's text size that Archicad takes from the label's own
settings is reported as not kept while the label's other changes stay; a written A and B are the
object's size, in its parameters, its size fields and its hotspots; a window placed from the
tool's defaults has its part's whole parameter list."""

import math
import unittest

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, HostTestCase

LIBRARY_PART_TYPES = ("Object", "Lamp", "Window", "Door", "Label", "Zone")


class SetGDLParametersTest(HostTestCase):

    def setUp(self):
        for command in ("GetGDLParametersOfElements", "SetGDLParametersOfElements"):
            available = self.host.call("API.IsAddOnCommandAvailable", {"addOnCommandId": {
                "commandNamespace": "OrvakCommand", "commandName": command}})
            if not available.get("available"):
                self.skipTest(f"{command} is not registered")

    # ---- reading ----------------------------------------------------------------------------

    def elements_of(self, element_type):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return [item["elementId"] for item in answer["elements"]]

    def read_parameters(self, element_id):
        answer = self.host.execute_ok("GetGDLParametersOfElements", {"elements": [{"elementId": element_id}]})
        return answer["gdlParametersOfElements"][0]

    def parameters_of(self, element_id):
        item = self.read_parameters(element_id)
        self.assertIn("parameters", item, item)
        return {parameter["name"]: parameter for parameter in item["parameters"]}

    def find(self, matches, types=LIBRARY_PART_TYPES):
        """The first element of the sample with a parameter that matches, and that parameter."""
        for element_type in types:
            for element_id in self.elements_of(element_type):
                for parameter in self.read_parameters(element_id).get("parameters", []):
                    if matches(parameter):
                        return element_id, parameter
        self.fail("the sample has no such parameter")

    def set_parameters(self, element_id, changes):
        answer = self.host.execute_ok("SetGDLParametersOfElements", {"elementsWithGDLParameters": [
            {"elementId": element_id, "gdlParameters": changes}]})
        self.assertEqual(len(answer["executionResults"]), 1, answer)
        return answer["executionResults"][0]

    @staticmethod
    def single(type_name):
        return lambda p: p["type"] == type_name and "dimension1" not in p and "Fixed" not in p["flags"] and not p.get("isLocked")

    # ---- the steps --------------------------------------------------------------------------

    def test_an_angle_given_in_radians_reads_in_degrees(self):
        element_id, angle = self.find(self.single("Angle"), types=("Object",))
        self.assertIsInstance(angle["value"], (int, float))
        self.assertEqual(self.set_parameters(element_id, [{"name": angle["name"], "value": math.pi / 2}]), {"success": True})
        self.assertAlmostEqual(self.parameters_of(element_id)[angle["name"]]["value"], 90.0, places=6)

    def test_a_three_by_two_array_reads_back_flat_and_keeps_its_size(self):
        element_id, array = self.find(lambda p: p["type"] == "Length" and p.get("dimension1") == 3 and p.get("dimension2") == 2)
        name = array["name"]
        self.assertEqual(self.set_parameters(element_id, [{"name": name, "value": [[1, 2], [3, 4], [5, 6]]}]), {"success": True})
        written = self.parameters_of(element_id)[name]
        self.assertEqual((written["dimension1"], written["dimension2"]), (3, 2))
        self.assertEqual(written["value"], [1, 2, 3, 4, 5, 6])

        result = self.set_parameters(element_id, [{"name": name, "value": [7, 8, 9, 10]}])
        self.assertFalse(result["success"])
        self.assertEqual(result["error"]["code"], BAD_PARAMETERS)
        self.assertIn(f"array parameter {name} of element {element_id['guid']} has 3 x 2 items, but 4 x 1 were given - resizing "
                      "an array parameter is not supported", result["error"]["message"])
        self.assertEqual(self.parameters_of(element_id)[name]["value"], [1, 2, 3, 4, 5, 6])

    def test_an_element_whose_second_change_fails_keeps_its_old_values(self):
        element_id, length = self.find(lambda p: self.single("Length")(p) and p["name"] not in ("A", "B"))
        before = self.parameters_of(element_id)
        result = self.set_parameters(element_id, [
            {"name": length["name"], "value": length["value"] + 0.25},
            {"name": "NoSuchParameter", "value": 1},
        ])
        self.assertEqual(result, {"success": False, "error": {
            "code": BAD_PARAMETERS,
            "message": f"Invalid input: NoSuchParameter is not a GDL parameter of element {element_id['guid']}"}})
        self.assertEqual(self.parameters_of(element_id), before)

    def test_a_labels_text_size_is_reported_as_not_kept_while_its_other_changes_stay(self):
        label_id, text_size = self.find(lambda p: p["name"] in TEXT_SIZE_NAMES, types=("Label",))
        others = [p for p in self.parameters_of(label_id).values()
                  if self.single("String")(p) and p["name"] not in TEXT_SIZE_NAMES]
        self.assertTrue(others, "the sample label has no text parameter to change beside its text size")
        other = others[0]
        result = self.set_parameters(label_id, [
            {"name": text_size["name"], "value": text_size["value"] * 2 + 1},
            {"name": other["name"], "value": other["value"] + " (changed)"},
        ])
        self.assertFalse(result["success"], result)
        self.assertEqual(result["error"]["code"], GENERAL_FAILURE)
        self.assertIn(f"did not keep the value of {text_size['name']}:", result["error"]["message"])
        after = self.parameters_of(label_id)
        self.assertEqual(after[text_size["name"]]["value"], text_size["value"])
        self.assertEqual(after[other["name"]]["value"], other["value"] + " (changed)")

    def test_a_written_a_and_b_are_the_objects_size_and_its_hotspots_follow(self):
        # A table of the sample's part (1.6 x 0.9, hotspots at its corners and mid-edges) at its own size.
        created = self.host.execute_ok("CreateObjects", {"objectsData": [
            {"libraryPartName": "Table Rectangular 30", "coordinates": {"x": 20, "y": 20, "z": 0}}]})
        table = created["elements"][0]["elementId"]
        before = self.parameters_of(table)
        self.assertAlmostEqual(before["A"]["value"], 1.6, places=9)
        self.assertAlmostEqual(before["B"]["value"], 0.9, places=9)

        self.assertEqual(self.set_parameters(table, [{"name": "A", "value": 2.0}, {"name": "B", "value": 1.0}]), {"success": True})
        after = self.parameters_of(table)
        self.assertAlmostEqual(after["A"]["value"], 2.0, places=9)
        self.assertAlmostEqual(after["B"]["value"], 1.0, places=9)
        # The part's script derives its area from A and B.
        self.assertAlmostEqual(after["gs_area"]["value"], 2.0, places=9)

        hotspots = self.host.execute_ok("GetHotspotsOfElements", {"elements": [{"elementId": table}]})["hotspotsOfElements"][0]["hotspots"]
        expected = [(20, 20), (22, 20), (22, 21), (20, 21), (21, 20), (21, 21)]
        for x, y in expected:
            self.assertTrue(any(abs(h["x"] - x) < 1e-6 and abs(h["y"] - y) < 1e-6 for h in hotspots), (hotspots, (x, y)))

        # The same size reached through ModifyObjects reads the same.
        created = self.host.execute_ok("CreateObjects", {"objectsData": [
            {"libraryPartName": "Table Rectangular 30", "coordinates": {"x": 30, "y": 20, "z": 0}}]})
        twin = created["elements"][0]["elementId"]
        self.host.execute_ok("ModifyObjects", {"objectsWithDetails": [{"elementId": twin, "dimensions": {"x": 2.0, "y": 1.0, "z": 0.75}}]})
        written = self.host.call("Host.GetElementRecord", {"elementId": table})["record"]
        modified = self.host.call("Host.GetElementRecord", {"elementId": twin})["record"]
        for field in ("xRatio", "yRatio"):
            self.assertAlmostEqual(written[field], modified[field], places=9, msg=field)

    def test_a_window_from_the_tool_defaults_has_its_parts_whole_parameter_list(self):
        wall = self.elements_of("Wall")[0]
        created = self.host.execute_ok("CreateWindows", {"windowsData": [
            {"ownerWallId": wall, "centerOffset": 2.0},
            {"ownerWallId": wall, "centerOffset": 4.0, "libraryPartName": "Window Casement 30"}]})
        from_defaults, named = (item["elementId"] for item in created["elements"])
        names = [p["name"] for p in self.read_parameters(from_defaults)["parameters"]]
        self.assertEqual(names, [p["name"] for p in self.read_parameters(named)["parameters"]])
        self.assertIn("gs_sill_type", names)
        self.assertEqual(self.set_parameters(from_defaults, [{"name": "gs_sill_type", "value": "Wood"}]), {"success": True})
        self.assertEqual(self.parameters_of(from_defaults)["gs_sill_type"]["value"], "Wood")


# The names symbol labels give their text size parameter.
TEXT_SIZE_NAMES = ("txtSize", "gs_text_size", "textSize", "AC_TextSize")


if __name__ == "__main__":
    unittest.main()
