"""A script's round through the sample's custom properties: it finds them in the catalogue, sets
two of them on two walls in one undo step, reads them back as text, and sets one text on several
elements at once, which fails as a whole when one element does not take the property."""

import unittest

from orvak_host import SavedSampleTestCase


class PropertyScriptTest(SavedSampleTestCase):

    def custom_definitions(self):
        answer = self.host.execute_ok("GetAllProperties", {"propertyTypes": ["Custom"]})
        return {definition["propertyName"]: definition for definition in answer["properties"]}

    def elements(self, element_type):
        return [item["elementId"] for item in self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]]

    def values(self, elements, definitions):
        answer = self.host.execute_ok("GetPropertyValuesOfElements", {
            "elements": [{"elementId": element} for element in elements],
            "properties": [{"propertyId": definition["propertyId"]} for definition in definitions]})
        return [[entry.get("propertyValue", {}).get("value", entry.get("error")) for entry in item["propertyValues"]]
                for item in answer["propertyValuesForElements"]]

    def test_set_read_back_and_modify_all_or_none(self):
        definitions = self.custom_definitions()
        finish, insulation, fire = definitions["Finish Class"], definitions["Insulation Thickness"], definitions["Fire Rating"]
        self.assertEqual((finish["propertyCollectionType"], finish["propertyValueType"]), ("SingleChoiceEnumeration", "String"))
        self.assertEqual([option["enumValue"]["displayValue"] for option in finish["possibleEnumValues"]], ["A", "B", "C"])
        self.assertEqual((insulation["propertyValueType"], insulation["propertyMeasureType"]), ("Real", "Length"))

        walls = self.elements("Wall")
        first, second, third = walls[:3]
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        answer = self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": wall, "propertyId": definition["propertyId"], "propertyValue": {"value": text}}
            for wall in (first, second) for definition, text in ((finish, "C"), (insulation, "0.25"))]})
        self.assertEqual(answer, {"executionResults": [{"success": True}] * 4})
        titles = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][steps_before:]]
        self.assertEqual(titles, ["SetPropertyValuesOfElementsCommand"])
        self.assertEqual(self.values([first, second, third], [finish, insulation]),
                         [["C", "0.25 m"], ["C", "0.25 m"], ["B", "0.1 m"]])

        # A zone is not classified as a wall or slab, so the property is not available for it.
        zone = self.elements("Zone")[0]
        before = self.values([first, second, third], [fire])
        failed = self.host.execute_ok("ModifyPropertyValueOfElements", {
            "elements": [{"elementId": first}, {"elementId": zone}, {"elementId": third}],
            "propertyId": fire["propertyId"], "propertyValue": {"value": "REI 90"}})
        self.assertFalse(failed["success"])
        self.assertEqual(failed["error"]["message"],
                         "Failed to set the property value, no element was changed. The property may not be available for every given element.")
        self.assertEqual(self.values([first, second, third], [fire]), before)

        done = self.host.execute_ok("ModifyPropertyValueOfElements", {
            "elements": [{"elementId": wall} for wall in (first, second, third)],
            "propertyId": fire["propertyId"], "propertyValue": {"value": "REI 90"}})
        self.assertEqual(done, {"success": True})
        self.assertEqual(self.values([first, second, third], [fire]), [["REI 90"]] * 3)

        # One undo takes the three values back together.
        self.host.call("Host.Undo")
        self.assertEqual(self.values([first, second, third], [fire]), before)


if __name__ == "__main__":
    unittest.main()
