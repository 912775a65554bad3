"""Graphic override rule groups and combinations over HTTP, as an office script sets up its
drawing overrides: groups are created, renamed and deleted by name; a combination of the built-in
renovation rules is made, changed, applied to the floor plan and deleted; the built-in
combination itself stays as it is."""

import os
import unittest

from orvak_host import SavedSampleTestCase

NO_ACCESS = -2130312909  # 0x81060133
NAME_TAKEN = -2130312988  # 0x810600E4


class GraphicOverrideGroupsTest(SavedSampleTestCase):

    folder_prefix = "graphic-override-groups-"

    def groups(self):
        return self.host.execute_ok("GetGraphicOverrideRuleGroups")["graphicOverrideRuleGroups"]

    def combinations(self):
        return {item["name"]: item for item in self.host.execute_ok("GetGraphicOverrideCombinations")["graphicOverrideCombinations"]}

    def test_groups_are_created_renamed_and_deleted_by_name(self):
        created = self.host.execute_ok("CreateGraphicOverrideRuleGroups", {"ruleGroupNames": ["Fire", "Site", "Fire"]})
        results = created["executionResults"]
        self.assertEqual(results[:2], [{"success": True}, {"success": True}])
        self.assertEqual(results[2]["error"]["code"], NAME_TAKEN)
        self.assertEqual([group["name"] for group in self.groups()], ["Renovation", "Fire", "Site"])

        renamed = self.host.execute_ok("RenameGraphicOverrideRuleGroups", {"ruleGroups": [
            {"name": "Fire", "newName": "Fire Rating"}, {"name": "Site", "newName": "Renovation"}]})["executionResults"]
        self.assertEqual(renamed[0], {"success": True})
        self.assertEqual(renamed[1]["error"], {"code": NAME_TAKEN, "message": "Another rule group is already named 'Renovation'."})

        deleted = self.host.execute_ok("DeleteGraphicOverrideRuleGroups", {"ruleGroupNames": ["Fire Rating", "Renovation"]})["executionResults"]
        self.assertEqual(deleted[0], {"success": True})
        self.assertEqual(deleted[1]["error"]["message"],
                         "The rule group 'Renovation' still contains 3 rule(s). Set 'moveRulesToGroup' to keep them or 'deleteRules' to delete them.")
        self.assertEqual([group["name"] for group in self.groups()], ["Renovation", "Site"])
        titles = [step.get("title") for step in self.host.call("Host.GetUndoSteps").get("steps", [])]
        self.assertIn("Delete Graphic Override Rule Groups", titles)

    def test_a_combination_of_the_renovation_rules_is_made_changed_applied_and_deleted(self):
        renovation = self.groups()[0]["graphicOverrideRuleIds"]
        created = self.host.execute_ok("CreateGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"name": "Phases", "graphicOverrideRuleIds": list(reversed(renovation))}]})["graphicOverrideCombinationIds"]
        combination_id = created[0]["graphicOverrideCombinationId"]
        self.assertEqual(self.combinations()["Phases"]["graphicOverrideRuleIds"], list(reversed(renovation)))

        modified = self.host.execute_ok("ModifyGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"graphicOverrideCombinationId": combination_id, "name": "Phases New", "graphicOverrideRuleIds": renovation[2:]}]})
        self.assertEqual(modified, {"executionResults": [{"success": True}]})
        self.assertEqual(self.combinations()["Phases New"]["graphicOverrideRuleIds"], renovation[2:])

        self.host.call("Host.ApplyOverrideCombination", {"combinationId": combination_id})
        if os.environ.get("ORVAK_AC_VERSION") != "29":  # the Archicad 29 build reads no active combination
            active = self.host.execute_ok("GetActiveGraphicalOverrideCombination")
            self.assertEqual(active["combinationId"], combination_id)

        deleted = self.host.execute_ok("DeleteGraphicOverrideCombinations", {"graphicOverrideCombinationIds": [
            {"graphicOverrideCombinationId": combination_id}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertNotIn("Phases New", self.combinations())
        self.assertEqual(self.groups()[0]["graphicOverrideRuleIds"], renovation, "the rules of a deleted combination stay")

    def test_the_built_in_combination_is_refused(self):
        colors = self.combinations()["Renovation Colors"]
        item = {"graphicOverrideCombinationId": colors["graphicOverrideCombinationId"]}
        modified = self.host.execute_ok("ModifyGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            dict(item, graphicOverrideRuleIds=[])]})["executionResults"]
        self.assertEqual(modified[0]["error"]["code"], NO_ACCESS)
        deleted = self.host.execute_ok("DeleteGraphicOverrideCombinations", {"graphicOverrideCombinationIds": [item]})["executionResults"]
        self.assertEqual(deleted[0]["error"]["code"], NO_ACCESS)
        self.assertEqual(self.combinations()["Renovation Colors"], colors)

    def test_a_rule_id_that_is_no_object_is_refused_by_the_schema(self):
        colors = self.combinations()["No Overrides"]
        answer = self.host.execute("ModifyGraphicOverrideCombinations", {"graphicOverrideCombinations": [
            {"graphicOverrideCombinationId": colors["graphicOverrideCombinationId"], "graphicOverrideRuleIds": ["not an id"]}]})
        self.assertFalse(answer["succeeded"], answer)


if __name__ == "__main__":
    unittest.main()
