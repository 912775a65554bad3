"""The structural analysis load data as a script builds it over HTTP on the sample project: a load
group, a case in it and a combination weighing the case read back in their shapes; deleting the
group takes its case along and out of the combination, and one undo brings both back."""

import unittest

from orvak_host import SavedSampleTestCase


class AnalyticalLoadDataTest(SavedSampleTestCase):
    folder_prefix = "analytical-load-data-"

    def test_created_load_data_reads_back_and_a_deleted_group_comes_back_with_undo(self):
        group_ids = self.host.execute_ok("CreateAnalyticalLoadGroups", {"loadGroups": [
            {"name": "Dead", "groupType": "PermanentLoad", "relation": "StandardRelation", "loadType": "Gravity"}]})["loadGroupIds"]
        group = group_ids[0]["loadGroupId"]
        case_ids = self.host.execute_ok("CreateAnalyticalLoadCases", {"loadCases": [
            {"name": "Self weight", "actionType": "PermanentAction", "loadGroupId": group, "loadType": "SelfWeightLoad",
             "duration": "LongDuration"}]})["loadCaseIds"]
        case = case_ids[0]["loadCaseId"]
        combination_ids = self.host.execute_ok("CreateAnalyticalLoadCombinations", {"loadCombinations": [
            {"name": "ULS", "category": "ULS", "type": "Linear", "loadFactors": [{"loadCaseId": case, "factor": 1.35, "multiplier": 1}]}]})
        combination = combination_ids["loadCombinationIds"][0]["loadCombinationId"]

        group_record = {"loadGroupId": group, "name": "Dead", "groupType": "PermanentLoad", "relation": "StandardRelation", "loadType": "Gravity"}
        case_record = {"loadCaseId": case, "name": "Self weight", "description": "", "actionType": "PermanentAction", "loadGroupId": group,
                       "loadType": "SelfWeightLoad", "duration": "LongDuration"}
        factor = {"loadCaseId": case, "factor": 1.35, "multiplier": 1.0}
        combination_record = {"loadCombinationId": combination, "name": "ULS", "description": "", "category": "ULS", "type": "Linear",
                              "loadFactors": [factor]}
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadGroups")["loadGroups"], [group_record])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCases", {"loadGroupId": group})["loadCases"], [case_record])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCombinations")["loadCombinations"], [combination_record])

        deleted = self.host.execute_ok("DeleteAnalyticalLoadGroups", {"loadGroupIds": [{"loadGroupId": group}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadGroups")["loadGroups"], [])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCases")["loadCases"], [])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCombinations")["loadCombinations"],
                         [dict(combination_record, loadFactors=[])])

        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadGroups")["loadGroups"], [group_record])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCases")["loadCases"], [case_record])
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadCombinations")["loadCombinations"], [combination_record])

    def test_a_refused_step_is_the_whole_error_and_changes_nothing(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060388 - (1 << 32), "mode": "Next"})
        answer = self.host.execute_ok("CreateAnalyticalLoadGroups", {"loadGroups": [
            {"name": "Dead", "groupType": "PermanentLoad", "relation": "StandardRelation"}]})
        self.assertEqual(answer, {"error": {"code": 0x81060388 - (1 << 32), "message": "Failed to open an undoable command."}})
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoadGroups")["loadGroups"], [])


if __name__ == "__main__":
    unittest.main()
