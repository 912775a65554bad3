"""The override style elements are drawn with, over HTTP, as a script checks its drawing overrides:
a combination of a built-in renovation rule is applied to the floor plan, and the style of a wall
follows its renovation status, the step's undo and the window that shows it."""

import unittest

from orvak_host import SavedSampleTestCase

GENERAL = -2130313215  # 0x81060001
NOT_SHOWN = "Failed to get the graphic override style of the element. The current window must show the element."
NOT_OVERRIDDEN = {"overridden": False}
GREY = {"overridden": True, "color": {"red": 0.6, "green": 0.6, "blue": 0.6}}


class OverrideStyleOfElementsTest(SavedSampleTestCase):

    folder_prefix = "override-style-"

    def first_of(self, element_type):
        elements = self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
        return elements[0]["elementId"]["guid"]

    def styles(self, *guids):
        return self.host.execute_ok("GetGraphicalOverrideStyleOfElements", {"elements": [{"elementId": {"guid": guid}} for guid in guids]})["styles"]

    def apply_existing_colors(self):
        renovation = self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"][0]
        self.assertEqual(renovation["name"], "Renovation")
        existing = renovation["graphicOverrideRuleIds"][0]
        created = self.host.execute_ok("CreateGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"name": "Existing Only", "graphicOverrideRuleIds": [existing]}]})["graphicOverrideCombinationIds"][0]
        applied = self.host.call("Host.ApplyOverrideCombination", {"combinationId": created["graphicOverrideCombinationId"]})
        self.assertIn("combinationId", applied)

    def renovation_value(self, name):
        categories = self.host.execute_ok("GetElementCategories")["categories"]
        status = next(category for category in categories if category["type"] == "RenovationStatus")
        return next(value["categoryValueId"] for value in status["values"] if value["name"] == name)

    def test_a_walls_style_follows_its_renovation_status_and_the_undo(self):
        wall, slab = self.first_of("Wall"), self.first_of("Slab")
        self.apply_existing_colors()
        wall_style, slab_style = self.styles(wall, slab)
        self.assertEqual(wall_style["cutSurface"], NOT_OVERRIDDEN, "the sample's walls are new")
        self.assertEqual(slab_style["cutSurface"], GREY)
        self.assertEqual(slab_style["uncutSurface"], GREY)
        self.assertEqual(slab_style["cutFillBackgroundPen"], GREY)
        self.assertEqual(slab_style["draftFillBackgroundPen"], NOT_OVERRIDDEN)
        self.assertEqual(slab_style["lineType"], NOT_OVERRIDDEN)
        self.assertEqual(list(slab_style)[:3], ["lineType", "lineMarkerTextPen", "overrideLinePenThickness"])
        self.assertEqual(len(slab_style), 20)

        answer = self.host.execute_ok("SetCategoryValuesOfElements", {"elementCategoryValues": [
            {"elementId": {"guid": wall}, "type": "RenovationStatus", "categoryValueId": self.renovation_value("Existing")}]})
        self.assertEqual(answer["executionResults"], [{"success": True}])
        self.assertEqual(self.styles(wall)[0]["cutSurface"], GREY)

        self.assertEqual(self.host.call("Host.Undo"), {"undone": "SetCategoryValuesOfElements"})
        self.assertEqual(self.styles(wall)[0]["cutSurface"], NOT_OVERRIDDEN)

    def test_the_current_window_decides_what_is_shown_and_with_which_combination(self):
        slab, line = self.first_of("Slab"), self.first_of("Line")
        self.apply_existing_colors()
        self.assertEqual(self.styles(slab)[0]["cutSurface"], GREY)

        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        slab_style, line_style = self.styles(slab, line)
        self.assertEqual(slab_style["cutSurface"], NOT_OVERRIDDEN, "the 3D window applies a combination of its own")
        self.assertEqual(line_style, {"error": {"code": GENERAL, "message": NOT_SHOWN}}, "3D shows no drafting line")

        self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.styles(slab)[0]["cutSurface"], GREY)

    def test_elements_of_another_story_fail_alone_and_bad_lists(self):
        walls = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        stories = self.host.execute_ok("GetDetailsOfElements", {"elements": walls})["detailsOfElements"]
        upper = next(wall for wall, details in zip(walls, stories) if details["floorIndex"] == 1)["elementId"]["guid"]
        first, second = self.styles(upper, walls[0]["elementId"]["guid"])
        self.assertEqual(first, {"error": {"code": GENERAL, "message": NOT_SHOWN}})
        self.assertIn("cutSurface", second)

        self.assertEqual(self.host.execute_ok("GetGraphicalOverrideStyleOfElements", {"elements": []}), {"styles": []})
        refused = self.host.execute("GetGraphicalOverrideStyleOfElements", {})
        self.assertFalse(refused["succeeded"], "the schema asks for the list")


if __name__ == "__main__":
    unittest.main()
