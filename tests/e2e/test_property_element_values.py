"""Property values of the sample's walls and slabs over HTTP, as a script that keeps project data
on elements uses them: values read as text with their availability, written item by item with
the failed items in place and undone as one step, and one value written to many elements all or
none."""

import json
import math
import os
import unittest

from orvak_host import SavedSampleTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")

FIRE_RATING = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A01"
LOAD_BEARING = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A02"
INSULATION = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A03"
FINISH_CLASS = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A04"
SUPPLIER_CODE = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A06"
ELEMENT_ID = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E11"
LENGTH = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14"

NOT_AVAILABLE = {"code": 0x81060134 - (1 << 32), "message": "Not available or not evaluated property"}


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def property_list(guids):
    return [{"propertyId": {"guid": guid}} for guid in guids]


def value(text, **extra):
    return dict({"propertyValue": {"value": text}}, **extra)


def item(element, prop, text):
    return {"elementId": {"guid": element}, "propertyId": {"guid": prop}, "propertyValue": {"value": text}}


def read_sample_elements():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return {element["guid"].upper(): element for element in json.load(file)["elements"]}


class PropertyElementValuesTest(SavedSampleTestCase):

    folder_prefix = "property-element-values-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.sample_elements = read_sample_elements()

    def guids_of(self, element_type):
        return [entry["elementId"]["guid"] for entry in self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]]

    def walls(self):
        """The first two exterior walls (0.3 m thick) and the first interior one (0.15 m), in creation order."""
        walls = self.guids_of("Wall")
        exterior = [guid for guid in walls if self.sample_elements[guid.upper()]["record"]["thickness"] == 0.3]
        interior = [guid for guid in walls if self.sample_elements[guid.upper()]["record"]["thickness"] == 0.15]
        return exterior[0], exterior[1], interior[0]

    def wall_length(self, guid):
        record = self.sample_elements[guid.upper()]["record"]
        beg, end = record.get("begC", [0.0, 0.0]), record.get("endC", [0.0, 0.0])
        return math.hypot(end[0] - beg[0], end[1] - beg[1])

    def values(self, elements, properties, **options):
        answer = self.host.execute_ok("GetPropertyValuesOfElements", dict(elements=element_list(elements), properties=property_list(properties), **options))
        return answer["propertyValuesForElements"]

    def texts(self, elements, prop):
        return [entry["propertyValues"][0]["propertyValue"]["value"] for entry in self.values(elements, [prop])]

    def test_the_sample_values_read_as_text_with_their_availability(self):
        first, second, interior = self.walls()
        slab = self.guids_of("Slab")[0]
        answer = self.values([first, second, interior, slab], [FIRE_RATING, LOAD_BEARING, FINISH_CLASS, ELEMENT_ID, LENGTH], includeAvailability=True)
        available = {"isAvailable": True}
        self.assertEqual(answer[0], {"propertyValues": [value("EI 60", **available), value("True", **available), value("A", **available),
                                                        value("W-001", **available), value("%g m" % self.wall_length(first), **available)]})
        self.assertEqual(answer[1]["propertyValues"][:3], [value("EI 60", **available), value("True", **available), value("B", **available)])
        self.assertEqual(answer[1]["propertyValues"][4], value("%g m" % self.wall_length(second), **available))
        self.assertEqual(answer[2]["propertyValues"][:3], [value("", **available), value("False", **available), value("B", **available)])
        # Slabs have no length; their classification makes the custom properties available.
        self.assertEqual(answer[3]["propertyValues"][0], value("", **available))
        self.assertEqual(answer[3]["propertyValues"][4], {"error": NOT_AVAILABLE, "isAvailable": False})

    def test_set_keeps_the_items_that_succeed_and_undoes_as_one_step(self):
        first, second, interior = self.walls()
        answer = self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            item(first, FIRE_RATING, "REI 120"),
            item(second, INSULATION, "0.15"),
            item(first, SUPPLIER_CODE, "BRK-02"),
            item(interior, LOAD_BEARING, "not a boolean"),
            item(first, FIRE_RATING, "EI 30"),
            item(interior, FINISH_CLASS, "C")]})
        refused = answer["executionResults"]
        self.assertEqual([result["success"] for result in refused], [True, True, False, False, False, True])
        self.assertEqual(refused[2]["error"]["message"], "Failed to set property value for element")
        self.assertEqual(refused[3]["error"]["message"], "Failed to set property value for element")
        self.assertEqual(refused[4]["error"], {"code": 0x81060068 - (1 << 32), "message": "The property is given more than once for this element"})

        self.assertEqual(self.texts([first, second], FIRE_RATING), ["REI 120", "EI 60"])
        self.assertEqual(self.texts([first, second], INSULATION), ["0.1 m", "0.15 m"])
        self.assertEqual(self.texts([interior], FINISH_CLASS), ["C"])
        self.assertEqual(self.texts([interior], LOAD_BEARING), ["False"])

        self.host.call("Host.Undo")
        self.assertEqual(self.texts([first, second], FIRE_RATING), ["EI 60", "EI 60"])
        self.assertEqual(self.texts([second], INSULATION), ["0.1 m"])
        self.assertEqual(self.texts([interior], FINISH_CLASS), ["B"])

    def test_modify_changes_every_element_or_none(self):
        first, second, interior = self.walls()
        zone = self.guids_of("Zone")[0]
        refused = self.host.execute_ok("ModifyPropertyValueOfElements", {
            "elements": element_list([first, interior, zone, second]), "propertyId": {"guid": FIRE_RATING}, "propertyValue": {"value": "EI 90"}})
        self.assertFalse(refused["success"])
        self.assertEqual(refused["error"]["message"],
                         "Failed to set the property value, no element was changed. The property may not be available for every given element.")
        self.assertEqual(self.texts([first, second, interior], FIRE_RATING), ["EI 60", "EI 60", ""])

        written = self.host.execute_ok("ModifyPropertyValueOfElements", {
            "elements": element_list([first, interior, second]), "propertyId": {"guid": FIRE_RATING}, "propertyValue": {"value": "EI 90"}})
        self.assertEqual(written, {"success": True})
        self.assertEqual(self.texts([first, second, interior], FIRE_RATING), ["EI 90", "EI 90", "EI 90"])


if __name__ == "__main__":
    unittest.main()
