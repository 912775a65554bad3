"""Graphic override rules put in order over HTTP, as an office script arranges its drawing
overrides: rules are made by name into a group of their own, reordered, moved between groups
(and the move undone), the groups reordered; a rule made twice under one name stays one rule,
and a combination is made from rule names."""

import json
import unittest
import xml.parsers.expat

from orvak_host import SavedSampleTestCase

BAD_PARAMETER = -2130313112  # 0x81060068
NO_ACCESS = -2130312909  # 0x81060133


class GraphicOverrideOrderTest(SavedSampleTestCase):

    folder_prefix = "graphic-override-order-"

    def groups(self):
        answer = self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"]
        return {group["name"]: [item["graphicOverrideRuleId"]["guid"] for item in group["graphicOverrideRuleIds"]] for group in answer}

    def group_names(self):
        return [group["name"] for group in self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"]]

    def make_rule(self, name, **fields):
        return self.host.execute_ok("CreateGraphicalOverrideRule", dict(fields, name=name))["ruleId"]["guid"]

    def saved_rules(self):
        saved = self.path("Rules.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        with open(saved, encoding="utf-8") as file:
            return {rule["name"]: rule for rule in json.load(file)["graphicOverrides"]["rules"]}

    def test_rules_are_ordered_moved_and_the_move_undone(self):
        a, b, c, d = (self.make_rule(name, ruleGroupName="Fire") for name in "ABCD")
        self.assertEqual(self.groups()["Fire"], [a, b, c, d])

        ordered = self.host.execute_ok("SetGraphicOverrideRuleOrder", {"graphicOverrideRuleGroups": [
            {"name": "Fire", "graphicOverrideRuleIds": [{"graphicOverrideRuleId": {"guid": c}}, {"graphicOverrideRuleId": {"guid": a}}]}]})
        self.assertEqual(ordered, {"executionResults": [{"success": True}]})
        self.assertEqual(self.groups()["Fire"], [c, a, b, d])

        moved = self.host.execute_ok("MoveGraphicOverrideRules", {"graphicOverrideRules": [
            {"graphicOverrideRuleId": {"guid": b}, "ruleGroupName": "Site"},
            {"graphicOverrideRuleId": {"guid": d}, "ruleGroupName": "Fire", "beforeGraphicOverrideRuleId": {"guid": c}}]})
        self.assertEqual(moved, {"executionResults": [{"success": True}, {"success": True}]})
        groups = self.groups()
        self.assertEqual((groups["Fire"], groups["Site"]), ([d, c, a], [b]))
        by_name = {rule["name"]: rule for rule in self.host.execute_ok("GetGraphicalOverrideRules")["rules"]}
        self.assertEqual(by_name["B"]["ruleGroupName"], "Site")

        self.assertEqual(self.host.call("Host.Undo")["undone"], "Move Graphic Override Rules")
        groups = self.groups()
        self.assertEqual(groups["Fire"], [c, a, b, d])
        self.assertNotIn("Site", groups, "the group the move made goes with its undo")

    def test_groups_are_ordered_and_built_in_rules_stay(self):
        self.make_rule("Walls", ruleGroupName="Fire")
        self.make_rule("Slabs", ruleGroupName="Site")
        self.assertEqual(self.group_names(), ["Renovation", "Fire", "Site"])
        ordered = self.host.execute_ok("SetGraphicOverrideRuleGroupOrder", {"ruleGroupNames": ["Site", "Fire"]})
        self.assertEqual(ordered, {"success": True})
        self.assertEqual(self.group_names(), ["Site", "Fire", "Renovation"])
        twice = self.host.execute_ok("SetGraphicOverrideRuleGroupOrder", {"ruleGroupNames": ["Fire", "Fire"]})
        self.assertEqual(twice["error"], {"code": BAD_PARAMETER, "message": "The rule group 'Fire' is listed more than once."})

        renovation = self.groups()["Renovation"]
        refused = self.host.execute_ok("MoveGraphicOverrideRules", {"graphicOverrideRules": [
            {"graphicOverrideRuleId": {"guid": renovation[0]}, "ruleGroupName": "Phases"}]})["executionResults"][0]
        self.assertEqual(refused["error"]["code"], NO_ACCESS)
        self.assertTrue(refused["error"]["message"].endswith(" Built-in rules, like the renovation rules, cannot be moved."))
        self.assertEqual(self.group_names(), ["Site", "Fire", "Renovation"], "the group made for the refused move is gone")
        self.assertEqual(self.groups()["Renovation"], renovation)

    def test_a_rule_made_twice_under_one_name_stays_one_rule(self):
        first = self.make_rule("Fire Walls", surfaceRGB={"red": 1, "green": 0, "blue": 0}, linePenIndex=0)
        self.assertEqual(self.groups()["Orvak"], [first])
        rules = self.host.execute_ok("GetGraphicalOverrideRules")["rules"]
        fire = [rule for rule in rules if rule["name"] == "Fire Walls"]
        self.assertEqual([(rule["ruleId"]["guid"], rule["ruleGroupName"]) for rule in fire], [(first, "Orvak")])
        xml.parsers.expat.ParserCreate().Parse(fire[0]["criterionXML"], True)
        style = self.saved_rules()["Fire Walls"]["style"]
        self.assertEqual(style.get("surfaceColor"), {"red": 1, "green": 0, "blue": 0})
        self.assertEqual(style["surfaceAppliesTo"], {"cutSurface": True, "uncutSurface": True})
        self.assertNotIn("lineMarkerTextPen", style, "a pen index of 0 sets no pen")

        criterion = fire[0]["criterionXML"]
        second = self.make_rule("Fire Walls", ruleGroupName="Elsewhere", criterionXML=criterion, linePenIndex=5)
        self.assertEqual(second, first)
        self.assertEqual(self.groups()["Orvak"], [first])
        self.assertNotIn("Elsewhere", self.groups())
        style = self.saved_rules()["Fire Walls"]["style"]
        self.assertEqual(style.get("lineMarkerTextPen"), 5)
        self.assertNotIn("surfaceColor", style, "the overwritten rule takes the whole new style")

        combination = self.host.execute_ok("CreateGraphicalOverrideCombination", {"name": "Fire Plan", "ruleNames": ["Fire Walls"]})
        listed = {item["name"]: item for item in self.host.execute_ok("GetGraphicOverrideCombinations")["graphicOverrideCombinations"]}
        self.assertEqual(listed["Fire Plan"]["graphicOverrideCombinationId"], combination["combinationId"])
        self.assertEqual(listed["Fire Plan"]["graphicOverrideRuleIds"], [{"graphicOverrideRuleId": {"guid": first}}])
        unknown = self.host.execute_ok("CreateGraphicalOverrideCombination", {"name": "Fire Plan", "ruleNames": ["fire walls"]})
        self.assertEqual(unknown["error"], {"code": BAD_PARAMETER, "message": "Override rule not found: fire walls"})


if __name__ == "__main__":
    unittest.main()
