"""A script prepares a drawing with graphic overrides, over HTTP: a rule that colours walls red is
made from a JSON criterion, its stored criterion XML is read back, put into a combination that the
floor plan applies, and the override style of a wall and of a slab is read. The rules of a group are
reordered, a group that still holds rules is not deleted without being told what to do with them,
and a rule made by name twice stays one rule."""

import unittest
import xml.parsers.expat

from orvak_host import SavedSampleTestCase

WALL_CRITERION_XML = (
    '<?xml version="1.0" encoding="UTF-8" standalone="no" ?><CriterionExpression Mv="2" Sv="2"><TextMatchType>1</TextMatchType>'
    '<Size>1</Size><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv="2" Sv="1"><LogicalOperator>2'
    '</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion '
    'Mv="2" Sv="1"><LogicalOperator>1</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>B4B7B134-EC56-4D40-8D4C-71D7C5A2493A'
    '</ClassGuid><ElemTypeCriterion Mv="2" Sv="3"><VBEF::CritToolType Mv="1" Sv="0"><ElemRegistryRefId>1463897138</ElemRegistryRefId>'
    '<ElemCreatorToolUnID><MainGuid>00000000-0000-0000-0000-000000000000</MainGuid><RevGuid>00000000-0000-0000-0000-000000000000'
    '</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion></CompositeCriterion>'
    '</CompositeCriterion></CriterionExpression>')


def parse_xml(text):
    """Parses criterion XML as a strict XML reader does, names with colons taken as they are."""
    parser = xml.parsers.expat.ParserCreate(namespace_separator=None)
    names = []
    parser.StartElementHandler = lambda name, attributes: names.append(name)
    parser.Parse(text.encode("utf-8"), True)
    return names


class GraphicOverrideDrawingTest(SavedSampleTestCase):

    folder_prefix = "graphic-override-drawing-"

    def element_of_type(self, element_type):
        elements = self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
        self.assertTrue(elements, "the sample has a " + element_type)
        return elements[0]["elementId"]

    def create_rules(self, group, *rules):
        answer = self.host.execute_ok("CreateGraphicOverrideRules", {"graphicOverrideRules": [
            dict(rule, ruleGroupName=group) for rule in rules]})["graphicOverrideRuleIds"]
        for item in answer:
            self.assertIn("graphicOverrideRuleId", item, item)
        return [item["graphicOverrideRuleId"] for item in answer]

    def group_rules(self, name):
        for group in self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"]:
            if group["name"] == name:
                return [item["graphicOverrideRuleId"] for item in group["graphicOverrideRuleIds"]]
        self.fail("no rule group " + name)

    def test_walls_drawn_red_through_a_combination_applied_to_the_floor_plan(self):
        [rule_id] = self.create_rules("Fire Rating", {"name": "Red Walls", "criterion": {"elementType": "Wall"},
                                                      "style": {"surfaceColor": {"red": 1}}})
        found = self.host.execute_ok("GetGraphicOverrideRulesByName", {"graphicOverrideRules": [{"name": "Red Walls"}]})
        [rule] = found["graphicOverrideRules"]
        self.assertEqual(rule["graphicOverrideRuleId"], rule_id)
        self.assertEqual(rule["ruleGroupName"], "Fire Rating")
        self.assertEqual(rule["criterionXML"], WALL_CRITERION_XML)
        self.assertIn("VBEF::CritToolType", parse_xml(rule["criterionXML"]))
        self.assertEqual(rule["style"]["surfaceColor"], {"red": 1, "green": 0, "blue": 0})

        combination = self.host.execute_ok("CreateGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"name": "Fire Plan", "graphicOverrideRuleIds": [{"graphicOverrideRuleId": rule_id}]}]})
        combination_id = combination["graphicOverrideCombinationIds"][0]["graphicOverrideCombinationId"]
        self.host.call("Host.ApplyOverrideCombination", {"combinationId": combination_id})

        wall, slab = self.element_of_type("Wall"), self.element_of_type("Slab")
        styles = self.host.execute_ok("GetGraphicalOverrideStyleOfElements", {"elements": [
            {"elementId": wall}, {"elementId": slab}]})["styles"]
        self.assertEqual(len(styles), 2)
        self.assertEqual(styles[0]["cutSurface"], {"overridden": True, "color": {"red": 1, "green": 0, "blue": 0}})
        self.assertEqual(styles[0]["uncutSurface"], {"overridden": True, "color": {"red": 1, "green": 0, "blue": 0}})
        self.assertEqual(styles[0]["lineType"], {"overridden": False}, "the rule overrides only the surfaces")
        self.assertEqual(styles[1]["cutSurface"], {"overridden": False})
        self.assertEqual(styles[1]["uncutSurface"], {"overridden": False})

        # The rule's style changes, and so does the wall's; a deleted rule leaves the wall as drawn.
        modified = self.host.execute_ok("ModifyGraphicOverrideRules", {"graphicOverrideRules": [
            {"graphicOverrideRuleId": rule_id, "style": {"lineMarkerTextPen": 20}}]})
        self.assertEqual(modified, {"executionResults": [{"success": True}]})
        [style] = self.host.execute_ok("GetGraphicalOverrideStyleOfElements", {"elements": [{"elementId": wall}]})["styles"]
        self.assertEqual(style["cutSurface"], {"overridden": False}, "a given style replaces the whole style")
        self.assertEqual(style["lineMarkerTextPen"], {"overridden": True, "penIndex": 20})

        deleted = self.host.execute_ok("DeleteGraphicOverrideRules", {"graphicOverrideRuleIds": [{"graphicOverrideRuleId": rule_id}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        [style] = self.host.execute_ok("GetGraphicalOverrideStyleOfElements", {"elements": [{"elementId": wall}]})["styles"]
        self.assertEqual(style["lineMarkerTextPen"], {"overridden": False})
        combinations = self.host.execute_ok("GetGraphicOverrideCombinations")["graphicOverrideCombinations"]
        [fire_plan] = [item for item in combinations if item["name"] == "Fire Plan"]
        self.assertEqual(fire_plan["graphicOverrideRuleIds"], [], "a deleted rule leaves its combinations")

    def test_rules_are_reordered_and_a_group_with_rules_is_kept(self):
        a, b, c, d = self.create_rules("Phases", *[{"name": name} for name in ("A", "B", "C", "D")])
        answer = self.host.execute_ok("SetGraphicOverrideRuleOrder", {"graphicOverrideRuleGroups": [
            {"name": "Phases", "graphicOverrideRuleIds": [{"graphicOverrideRuleId": c}, {"graphicOverrideRuleId": a}]}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.group_rules("Phases"), [c, a, b, d])

        titles = [step.get("title") for step in self.host.call("Host.GetUndoSteps").get("steps", [])]
        self.assertIn("Set Graphic Override Rule Order", titles)
        self.host.call("Host.Undo")
        self.assertEqual(self.group_rules("Phases"), [a, b, c, d], "undoing the order step restores the order")

        refused = self.host.execute_ok("DeleteGraphicOverrideRuleGroups", {"ruleGroupNames": ["Phases"]})["executionResults"]
        self.assertFalse(refused[0]["success"])
        self.assertIn("still contains 4 rule(s)", refused[0]["error"]["message"])
        self.assertEqual(self.group_rules("Phases"), [a, b, c, d])

    def test_a_rule_made_by_name_twice_stays_one_rule(self):
        first = self.host.execute_ok("CreateGraphicalOverrideRule", {"name": "Existing Grey", "ruleGroupName": "Site",
                                                                     "surfaceRGB": {"red": 0.5, "green": 0.5, "blue": 0.5}})
        second = self.host.execute_ok("CreateGraphicalOverrideRule", {"name": "Existing Grey", "ruleGroupName": "Other",
                                                                      "linePenIndex": 3})
        self.assertEqual(first["ruleId"], second["ruleId"])
        rules = [rule for rule in self.host.execute_ok("GetGraphicalOverrideRules")["rules"] if rule["name"] == "Existing Grey"]
        self.assertEqual(len(rules), 1)
        self.assertEqual(rules[0]["ruleId"], first["ruleId"])
        self.assertEqual(rules[0]["ruleGroupName"], "Site", "an overwritten rule stays in its group")
        [rule] = self.host.execute_ok("GetGraphicOverrideRulesByName", {"graphicOverrideRules": [{"name": "Existing Grey"}]})[
            "graphicOverrideRules"]
        self.assertEqual(rule["style"]["lineMarkerTextPen"], 3)
        self.assertNotIn("surfaceColor", rule["style"], "the second call replaced the whole style")


if __name__ == "__main__":
    unittest.main()
