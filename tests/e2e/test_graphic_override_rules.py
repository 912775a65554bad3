"""Graphic override rules over HTTP, as a script that prepares drawings sets them up: a rule made
from a criterion tree is stored as Archicad's criterion XML and found by name; rules are renamed,
restyled and deleted (leaving the combinations that held them); the built-in renovation rules
stay as they are."""

import unittest
import xml.parsers.expat

from orvak_host import SavedSampleTestCase

BAD_PARAMETERS = -2130313112  # 0x81060068
NO_SUCH_ID = -2130313115  # 0x81060065
NO_ACCESS = -2130312909  # 0x81060133
NAME_TAKEN = -2130312988  # 0x810600E4

WALL_CRITERION = (
    '<?xml version="1.0" encoding="UTF-8" standalone="no" ?><CriterionExpression Mv="2" Sv="2"><TextMatchType>1</TextMatchType>'
    '<Size>1</Size><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion Mv="2" Sv="1"><LogicalOperator>2'
    '</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>C6EBD1BD-7702-46FF-8ED9-9CC37648A7C7</ClassGuid><CompositeCriterion '
    'Mv="2" Sv="1"><LogicalOperator>1</LogicalOperator><CriteriaCount>1</CriteriaCount><ClassGuid>B4B7B134-EC56-4D40-8D4C-71D7C5A2493A'
    '</ClassGuid><ElemTypeCriterion Mv="2" Sv="3"><VBEF::CritToolType Mv="1" Sv="0"><ElemRegistryRefId>1463897138</ElemRegistryRefId>'
    '<ElemCreatorToolUnID><MainGuid>00000000-0000-0000-0000-000000000000</MainGuid><RevGuid>00000000-0000-0000-0000-000000000000'
    '</RevGuid></ElemCreatorToolUnID></VBEF::CritToolType><LogicalOperator>1</LogicalOperator></ElemTypeCriterion></CompositeCriterion>'
    '</CompositeCriterion></CriterionExpression>')

NOTHING_OVERRIDDEN = {
    "fillTypeAppliesTo": {"cutFill": False, "coverFill": False, "draftingFill": False},
    "fillForegroundPenAppliesTo": {"cutFill": False, "coverFill": False, "draftingFill": False},
    "fillBackgroundPenAppliesTo": {"cutFill": False, "coverFill": False, "draftingFill": False},
    "surfaceAppliesTo": {"cutSurface": False, "uncutSurface": False},
    "showSkinSeparators": False,
    "overridePenColorAndThickness": False,
    "hiddenContours": {"cutSurface": False, "uncutSurface": False},
    "overrideContours": False,
}


def parse_criterion(text):
    """Parses the criterion as Archicad's own reader takes it: names such as VBEF::CritToolType
    hold colons, so no namespace processing."""
    parser = xml.parsers.expat.ParserCreate()
    parser.Parse(text, True)


class GraphicOverrideRulesTest(SavedSampleTestCase):

    folder_prefix = "graphic-override-rules-"

    def rules(self):
        return {rule["name"]: rule for rule in self.host.execute_ok("GetGraphicOverrideRules")["graphicOverrideRules"]}

    def create(self, *items):
        return self.host.execute_ok("CreateGraphicOverrideRules", {"graphicOverrideRules": list(items)})["graphicOverrideRuleIds"]

    def test_a_rule_from_a_tree_is_stored_as_criterion_xml_and_found_by_name(self):
        created = self.create({"name": "Walls Red", "ruleGroupName": "Fire", "criterion": {"elementType": "Wall"},
                               "style": {"surfaceColor": {"red": 1}}})
        rule_id = created[0]["graphicOverrideRuleId"]

        found = self.host.execute_ok("GetGraphicOverrideRulesByName", {"graphicOverrideRules": [{"name": "Walls Red"}]})
        rule = found["graphicOverrideRules"][0]
        self.assertEqual(rule["graphicOverrideRuleId"], rule_id)
        self.assertEqual(rule["ruleGroupName"], "Fire")
        self.assertEqual(rule["criterionXML"], WALL_CRITERION)
        self.assertEqual(rule["style"], dict(NOTHING_OVERRIDDEN, surfaceColor={"red": 1, "green": 0, "blue": 0},
                                             surfaceAppliesTo={"cutSurface": True, "uncutSurface": True}))

        rules = self.rules()
        self.assertEqual(rules["Walls Red"], rule)
        self.assertEqual({name: rule["ruleGroupName"] for name, rule in rules.items()}, {
            "Renovation - Existing": "Renovation", "Renovation - To Be Demolished": "Renovation",
            "Renovation - New": "Renovation", "Walls Red": "Fire"})
        for rule in rules.values():
            parse_criterion(rule["criterionXML"])
        groups = self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"]
        self.assertEqual(groups[-1], {"name": "Fire", "graphicOverrideRuleIds": [{"graphicOverrideRuleId": rule_id}]})

    def test_a_rule_is_renamed_restyled_and_deleted_from_its_combination(self):
        created = self.create({"name": "Grey Slabs", "ruleGroupName": "Site", "criterion": {"elementType": "Slab"},
                               "style": {"lineMarkerTextPen": 3, "fillBackgroundColor": {"red": 0.5, "green": 0.5, "blue": 0.5}}},
                              {"name": "Other", "ruleGroupName": "Site"})
        rule_item = {"graphicOverrideRuleId": created[0]["graphicOverrideRuleId"]}
        before = self.rules()["Grey Slabs"]

        renamed = self.host.execute_ok("ModifyGraphicOverrideRules", {"graphicOverrideRules": [dict(rule_item, name="Slabs")]})
        self.assertEqual(renamed, {"executionResults": [{"success": True}]})
        after = self.rules()["Slabs"]
        self.assertEqual((after["criterionXML"], after["style"]), (before["criterionXML"], before["style"]))

        refused = self.host.execute_ok("ModifyGraphicOverrideRules", {"graphicOverrideRules": [dict(rule_item, name="Other")]})
        self.assertEqual(refused["executionResults"][0]["error"],
                         {"code": NAME_TAKEN, "message": "Failed to modify the rule 'Other'. Its name must be unique and not empty."})

        self.host.execute_ok("ModifyGraphicOverrideRules", {"graphicOverrideRules": [dict(rule_item, style={})]})
        self.assertEqual(self.rules()["Slabs"]["style"], NOTHING_OVERRIDDEN)

        combination = self.host.execute_ok("CreateGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"name": "Site Plan", "graphicOverrideRuleIds": [rule_item]}]})["graphicOverrideCombinationIds"][0]
        deleted = self.host.execute_ok("DeleteGraphicOverrideRules", {"graphicOverrideRuleIds": [rule_item, rule_item]})
        self.assertEqual(deleted["executionResults"][0], {"success": True})
        self.assertEqual(deleted["executionResults"][1]["error"], {"code": NO_SUCH_ID, "message": "The graphic override rule does not exist."})
        self.assertNotIn("Slabs", self.rules())
        combinations = self.host.execute_ok("GetGraphicOverrideCombinations")["graphicOverrideCombinations"]
        held = [item for item in combinations if item["graphicOverrideCombinationId"] == combination["graphicOverrideCombinationId"]]
        self.assertEqual(held[0]["graphicOverrideRuleIds"], [])

        titles = [step.get("title") for step in self.host.call("Host.GetUndoSteps").get("steps", [])]
        for title in ("Create Graphic Override Rules", "Modify Graphic Override Rules", "Delete Graphic Override Rules"):
            self.assertIn(title, titles)

    def test_the_built_in_renovation_rules_stay_as_they_are(self):
        before = self.rules()
        rule_item = {"graphicOverrideRuleId": before["Renovation - New"]["graphicOverrideRuleId"]}
        modified = self.host.execute_ok("ModifyGraphicOverrideRules", {"graphicOverrideRules": [dict(rule_item, style={})]})
        self.assertEqual(modified["executionResults"][0]["error"]["code"], NO_ACCESS)
        deleted = self.host.execute_ok("DeleteGraphicOverrideRules", {"graphicOverrideRuleIds": [rule_item]})
        self.assertEqual(deleted["executionResults"][0]["error"],
                         {"code": NO_ACCESS, "message": "Failed to delete the graphic override rule."})
        self.assertEqual(self.rules(), before)

    def test_bad_items_fail_alone_and_bad_input_is_refused(self):
        created = self.create({"name": "Both", "ruleGroupName": "Fire", "criterion": {"elementType": "Wall"}, "criterionXML": "<x/>"},
                              {"name": "Renovation - New", "ruleGroupName": "Fire"},
                              {"name": "Fine", "ruleGroupName": "Fire", "criterion": {"textPenIs": 3}})
        self.assertEqual(created[0]["error"], {"code": BAD_PARAMETERS, "message": "Give either 'criterion' or 'criterionXML', not both."})
        self.assertEqual(created[1]["error"]["code"], NAME_TAKEN)
        self.assertIn("graphicOverrideRuleId", created[2])
        parse_criterion(self.rules()["Fine"]["criterionXML"])

        answer = self.host.execute("CreateGraphicOverrideRules", {"graphicOverrideRules": [
            {"name": "Pen", "ruleGroupName": "Fire", "style": {"lineMarkerTextPen": 70000}}]})
        self.assertFalse(answer["succeeded"], answer)
        self.assertNotIn("Pen", self.rules())


if __name__ == "__main__":
    unittest.main()
