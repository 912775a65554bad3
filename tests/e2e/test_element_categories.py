"""Element categories over HTTP, as a script uses them on the sample project: list the
categories, set values of several elements in one step, read them back and undo the step."""

import unittest

from orvak_host import HostTestCase

BAD_PARS = -2130313112  # 0x81060068


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


class ElementCategoriesTest(HostTestCase):

    def first_of(self, element_type):
        return self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]["guid"]

    def categories_by_type(self):
        return {category["type"]: category for category in self.host.execute_ok("GetElementCategories")["categories"]}

    def position_of(self, wall):
        answer = self.host.execute_ok("GetCategoryValuesOfElements", {"elements": element_list([wall]), "categories": ["Position"]})
        return answer["categoryValuesOfElements"][0]["categoryValues"][0]["categoryValueId"]["guid"]

    def test_a_script_sets_a_walls_position_reads_it_back_and_one_undo_restores_it(self):
        categories = self.categories_by_type()
        self.assertEqual(list(categories), ["StructuralFunction", "Position", "RenovationStatus", "RenovationFilter"])
        wall, text = self.first_of("Wall"), self.first_of("Text")
        before = self.position_of(wall)
        other = next(value["categoryValueId"] for value in categories["Position"]["values"] if value["categoryValueId"]["guid"] != before)
        load_bearing = categories["StructuralFunction"]["values"][0]["categoryValueId"]

        answer = self.host.execute_ok("SetCategoryValuesOfElements", {"elementCategoryValues": [
            {"elementId": {"guid": wall}, "type": "Position", "categoryValueId": other},
            {"elementId": {"guid": text}, "type": "StructuralFunction", "categoryValueId": load_bearing}]})
        results = answer["executionResults"]
        self.assertEqual(results[0], {"success": True})
        self.assertEqual(results[1], {"success": False, "error": {"code": BAD_PARS, "message":
            "Failed to set the StructuralFunction category of the element. Elements of this type may not have this category."}})
        self.assertEqual(self.position_of(wall), other["guid"])

        self.assertEqual(self.host.call("Host.Undo"), {"undone": "SetCategoryValuesOfElements"})
        self.assertEqual(self.position_of(wall), before)

    def test_the_text_has_no_category_and_the_wall_tools_defaults_are_answered(self):
        text = self.first_of("Text")
        answer = self.host.execute_ok("GetCategoryValuesOfElements", {"elements": element_list([text])})
        self.assertEqual(answer["categoryValuesOfElements"][0]["error"]["message"], "The element has none of the requested categories.")
        defaults = self.host.execute_ok("GetCategoryValuesOfDefaults", {"elementTypes": ["Wall"]})["categoryValuesOfDefaults"][0]
        self.assertEqual([entry["type"] for entry in defaults["categoryValues"]],
                         ["StructuralFunction", "Position", "RenovationStatus", "RenovationFilter"])
        self.assertNotIn("categoryValueId", defaults["categoryValues"][3])


class GermanElementCategoriesTest(HostTestCase):
    host_options = {"extra_args": ("--language", "GER")}

    def test_the_german_version_has_bri_too(self):
        categories = self.host.execute_ok("GetElementCategories")["categories"]
        self.assertEqual([category["type"] for category in categories][-1], "BRI")
        self.assertEqual(self.host.call("API.GetProductInfo")["languageCode"], "GER")
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]["guid"]
        answer = self.host.execute_ok("GetCategoryValuesOfElements", {"elements": element_list([wall]), "categories": ["BRI"]})
        self.assertEqual(answer["categoryValuesOfElements"][0]["categoryValues"][0]["name"], "a")


if __name__ == "__main__":
    unittest.main()
