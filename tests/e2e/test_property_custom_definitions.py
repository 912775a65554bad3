"""Custom property groups and definitions over HTTP, as a script that sets up a project's own
properties does it: a group and an enumeration in it, changed in place while a wall keeps its
value, then removed; every command one undo step, and the catalogue kept in the saved project."""

import json
import os
import unittest

from orvak_host import SavedSampleTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
EXTERIOR_WALL = "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64"


def exterior_walls():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        elements = json.load(file)["elements"]
    return [element["guid"] for element in elements if element["type"] == "Wall" and element["record"]["thickness"] == 0.3]


class PropertyCustomDefinitionsTest(SavedSampleTestCase):

    folder_prefix = "property-custom-definitions-"

    def catalogue(self):
        answer = self.host.execute_ok("GetAllProperties", {"propertyTypes": ["Custom"]})
        return {item["propertyName"]: item for item in answer["properties"]}, {group["name"]: group for group in answer["propertyGroups"]}

    def wall_texts(self, walls, prop):
        answer = self.host.execute_ok("GetPropertyValuesOfElements", {"elements": [{"elementId": {"guid": guid}} for guid in walls],
                                                                      "properties": [{"propertyId": {"guid": prop}}]})
        return [entry["propertyValues"][0]["propertyValue"]["value"] for entry in answer["propertyValuesForElements"]]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def create_grade(self):
        group = self.host.execute_ok("CreatePropertyGroups", {"propertyGroups": [{"propertyGroup": {"name": "Site Survey"}}]})
        group_id = group["propertyGroupIds"][0]["propertyGroupId"]
        created = self.host.execute_ok("CreatePropertyDefinitions", {"propertyDefinitions": [{"propertyDefinition": {
            "group": {"propertyGroupId": group_id}, "name": "Grade", "type": "singleEnum", "isEditable": True,
            "possibleEnumValues": [{"enumValue": {"displayValue": "A"}}, {"enumValue": {"displayValue": "B"}}],
            "availability": [{"classificationItemId": {"guid": EXTERIOR_WALL}}],
            "defaultValue": {"basicDefaultValue": {"status": "normal", "value": {"type": "displayValue", "displayValue": "B"}}}}}]})
        return group_id, created["propertyIds"][0]["propertyId"]["guid"]

    def test_an_enumeration_changed_in_place_keeps_the_wall_values_and_is_removed(self):
        steps_before = len(self.undo_titles())
        group_id, grade = self.create_grade()
        definitions, groups = self.catalogue()
        self.assertTrue(groups["Site Survey"]["isCustom"])
        options = {option["enumValue"]["displayValue"]: option["enumValue"]["guid"] for option in definitions["Grade"]["possibleEnumValues"]}
        self.assertEqual(definitions["Grade"]["defaultEnumValueIds"], [{"guid": options["B"]}])
        self.assertEqual(definitions["Grade"]["availability"], [{"classificationItemId": {"guid": EXTERIOR_WALL}}])

        first, second = exterior_walls()[:2]
        self.assertEqual(self.wall_texts([first], grade), ["B"])
        written = self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": first}, "propertyId": {"guid": grade}, "propertyValue": {"value": "B"}},
            {"elementId": {"guid": second}, "propertyId": {"guid": grade}, "propertyValue": {"value": "A"}}]})
        self.assertEqual(written["executionResults"], [{"success": True}] * 2)

        updated = self.host.execute_ok("UpdatePropertyDefinitions", {"propertyDefinitions": [{
            "propertyId": {"guid": grade},
            "renameEnumValues": [{"enumValueId": {"guid": options["A"]}, "displayValue": "A+"}],
            "possibleEnumValues": [{"enumValue": {"displayValue": "C"}}],
            "enumOrder": ["C", "B", "A+"]}]})
        self.assertEqual(updated["executionResults"], [{"success": True}])
        definitions, _ = self.catalogue()
        self.assertEqual([option["enumValue"]["displayValue"] for option in definitions["Grade"]["possibleEnumValues"]], ["C", "B", "A+"])
        self.assertEqual(definitions["Grade"]["propertyId"], {"guid": grade})
        self.assertEqual(self.wall_texts([first, second], grade), ["B", "A+"])

        # The option the second wall held goes: its value is no longer a choice of the options.
        removed = self.host.execute_ok("UpdatePropertyDefinitions", {"propertyDefinitions": [{
            "propertyId": {"guid": grade}, "removeEnumValues": [{"enumValueId": {"guid": options["A"]}}]}]})
        self.assertEqual(removed["executionResults"], [{"success": True}])
        first_text, second_text = self.wall_texts([first, second], grade)
        self.assertEqual(first_text, "B")
        self.assertNotIn(second_text, ("A", "A+", "B"))

        deleted = self.host.execute_ok("DeletePropertyDefinitions", {"propertyIds": [{"propertyId": {"guid": grade}}]})
        self.assertEqual(deleted["executionResults"], [{"success": True}])
        gone = self.host.execute_ok("DeletePropertyGroups", {"propertyGroupIds": [{"propertyGroupId": group_id}]})
        self.assertEqual(gone["executionResults"], [{"success": True}])
        definitions, groups = self.catalogue()
        self.assertNotIn("Grade", definitions)
        self.assertNotIn("Site Survey", groups)
        self.assertEqual(self.undo_titles()[steps_before:], [
            "CreatePropertyGroups", "CreatePropertyDefinitions", "SetPropertyValuesOfElementsCommand", "UpdatePropertyDefinitions",
            "UpdatePropertyDefinitions", "DeletePropertyDefinitions", "DeletePropertyGroups"])

    def test_a_deleted_group_comes_back_with_its_definition_and_values_on_undo(self):
        group_id, grade = self.create_grade()
        first = exterior_walls()[0]
        self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": first}, "propertyId": {"guid": grade}, "propertyValue": {"value": "A"}}]})
        self.host.execute_ok("DeletePropertyGroups", {"propertyGroupIds": [{"propertyGroupId": group_id}]})
        self.assertNotIn("Grade", self.catalogue()[0])
        self.host.call("Host.Undo")
        self.assertIn("Grade", self.catalogue()[0])
        self.assertEqual(self.wall_texts([first], grade), ["A"])

    def test_the_saved_project_keeps_the_catalogue_changes(self):
        _, grade = self.create_grade()
        self.host.execute_ok("UpdatePropertyGroups", {"propertyGroups": [{"propertyGroupId": self.catalogue()[1]["Site Survey"]["propertyGroupId"],
                                                                          "description": "Kept."}]})
        saved = self.path("Changed.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        definitions, groups = self.catalogue()
        self.assertEqual(groups["Site Survey"]["description"], "Kept.")
        self.assertEqual(definitions["Grade"]["propertyId"], {"guid": grade})
        self.assertEqual(definitions["Grade"]["defaultValueDisplay"], "B")


if __name__ == "__main__":
    unittest.main()
