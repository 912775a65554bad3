"""A script reads the sample's revision management (the issued issue R1 of the "Sections" layout
with the change C-01 on a wall, the open issue R2 with the newer change C-02), records a change on
a wall as a person does in the revision manager and finds it on the wall and the layout, issues R2,
and changes one issue twice in one request; in a shared project the issues change only once the
script's member has reserved the revision management. Every answer is checked against the command's
response schema."""

import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

NOT_EDITABLE = -2130312909  # 0x81060133


class RevisionManagementTest(SavedSampleTestCase):

    def issues(self):
        return {issue["id"]: issue for issue in self.host.execute_ok("GetRevisionIssues")["revisionIssues"]}

    def sections(self):
        databases = self.host.execute_ok("GetDatabases", {"types": ["Layout"]})["databases"]
        return next(entry["databaseId"] for entry in databases if entry["name"] == "Sections")

    def walls(self):
        return self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]

    def current_changes(self, layout):
        entry = self.host.execute_ok("GetCurrentRevisionChangesOfLayouts", {"layoutDatabaseIds": [{"databaseId": layout}]})
        return [change["id"] for change in entry["currentRevisionChangesOfLayouts"][0]["revisionChanges"]]

    def test_the_sample_issues_changes_and_revisions_agree(self):
        issues = self.issues()
        tender, construction = issues["R1"], issues["R2"]
        self.assertTrue(tender["isIssued"])
        self.assertEqual(tender["issueTime"], "2026-01-02 12:00:00")
        self.assertFalse(construction["isIssued"])
        revisions = {entry["revisionId"]["guid"]: entry for entry in self.host.execute_ok("GetDocumentRevisions")["documentRevisions"]}
        issued = revisions[tender["documentRevisions"][0]["revisionId"]["guid"]]
        actual = revisions[construction["documentRevisions"][0]["revisionId"]["guid"]]
        self.assertEqual((issued["status"], issued["changes"]), ("Issued", [{"id": "C-01"}]))
        self.assertEqual((actual["status"], actual["changes"]), ("Actual", [{"id": "C-02"}]))
        self.assertEqual((issued["layoutInfo"]["name"], issued["layoutInfo"]["id"]), ("Sections", "A.01"))
        self.assertEqual(issued["layoutInfo"]["databaseId"], self.sections())
        # The layout's current changes are those its open revision shows, not the issued ones.
        self.assertEqual(self.current_changes(self.sections()), ["C-02"])
        changes = {change["id"]: change for change in self.host.execute_ok("GetRevisionChanges")["revisionChanges"]}
        self.assertEqual(changes["C-01"]["firstRevisionIssueId"], tender["revisionIssueId"])
        self.assertNotIn("firstRevisionIssueId", changes["C-02"])

    def test_a_change_made_on_a_wall_shows_on_the_wall_and_its_layout(self):
        wall = self.walls()[1]
        self.host.call("Host.CreateRevisionChange", {"id": "C-03", "description": "Wall thickened",
                                                     "elements": [wall], "layouts": [{"databaseId": self.sections()}]})
        answer = self.host.execute_ok("GetRevisionChangesOfElements", {"elements": [wall, self.walls()[2]]})
        of_wall, of_other = answer["revisionChangesOfElements"]
        self.assertEqual([change["id"] for change in of_wall["revisionChanges"]], ["C-03"])
        self.assertEqual(of_wall["revisionChanges"][0]["description"], "Wall thickened")
        self.assertEqual(of_other, {"revisionChanges": []})
        self.assertEqual(self.current_changes(self.sections()), ["C-02", "C-03"])

        # Issuing R2 issues both current changes: the layout has none left, and R2 refuses a new ID.
        construction = self.issues()["R2"]
        self.host.call("Host.IssueRevisionIssue", {"issueId": construction["revisionIssueId"]})
        self.assertEqual(self.current_changes(self.sections()), [])
        changes = {change["id"]: change for change in self.host.execute_ok("GetRevisionChanges")["revisionChanges"]}
        self.assertTrue(changes["C-03"]["isIssued"])
        self.assertEqual(changes["C-03"]["firstRevisionIssueId"], construction["revisionIssueId"])
        refused = self.host.execute_ok("ModifyRevisionIssues", {"revisionIssues": [
            {"revisionIssueId": construction["revisionIssueId"], "id": "R2b"}]})
        self.assertEqual(refused["executionResults"][0]["error"]["code"], NOT_EDITABLE)
        self.assertEqual(self.issues()["R2"]["id"], "R2")

    def test_two_items_for_one_issue_keep_both_changes(self):
        construction = self.issues()["R2"]
        answer = self.host.execute_ok("ModifyRevisionIssues", {"revisionIssues": [
            {"revisionIssueId": construction["revisionIssueId"], "id": "R2-A"},
            {"revisionIssueId": construction["revisionIssueId"], "description": "Construction issue, phase A",
             "customSchemeData": [{"customSchemeName": "Transmittal", "customSchemeValue": "T-7"}]}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}, {"success": True}]})
        issue = self.issues()["R2-A"]
        self.assertEqual(issue["description"], "Construction issue, phase A")
        scheme = {field["customSchemeName"]: field["customSchemeKey"] for field in self.host.execute_ok("GetRevisionIssues")["customScheme"]}
        self.assertEqual(issue["customSchemeData"], [{"customSchemeKey": scheme["Transmittal"], "customSchemeValue": "T-7"}])
        steps = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]
        self.assertEqual(steps[-1], "Modify Revision Issues")

        self.host.call("Host.Undo")
        self.assertEqual(self.issues()["R2"]["description"], "Construction issue")

    def test_a_shared_project_changes_issues_only_for_the_member_who_reserved_them(self):
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "currentMember": {"userId": 1, "userName": "anna"},
                                                   "members": [{"userId": 2, "userName": "ben", "fullName": "Ben Cole"}]})
        construction = self.issues()["R2"]
        request = {"revisionIssues": [{"revisionIssueId": construction["revisionIssueId"], "description": "Phase B"}]}
        refused = {"executionResults": [{"success": False, "error": {"code": NOT_EDITABLE, "message": "Failed to modify the revision issue."}}]}
        self.assertEqual(self.host.execute_ok("ModifyRevisionIssues", request), refused)

        self.host.call("Host.SetReservation", {"lockableObjectSet": "RevisionManagement", "memberId": 2})
        reserve = self.host.execute_ok("ReserveLockableObjectSet", {"objectSetName": "RevisionManagement"})
        self.assertFalse(reserve["executionResult"]["success"])
        self.assertEqual(reserve["conflicts"], [{"userId": 2, "userName": "ben"}])
        self.assertEqual(self.host.execute_ok("ModifyRevisionIssues", request), refused)
        self.assertEqual(self.issues()["R2"], construction)

        self.host.call("Host.SetReservation", {"lockableObjectSet": "RevisionManagement", "reserved": False})
        self.assertEqual(self.host.execute_ok("ReserveLockableObjectSet", {"objectSetName": "RevisionManagement"}),
                         {"executionResult": {"success": True}})
        self.assertEqual(self.host.execute_ok("ModifyRevisionIssues", request), {"executionResults": [{"success": True}]})
        self.assertEqual(self.issues()["R2"]["description"], "Phase B")

    def test_a_malformed_list_is_refused_as_a_whole(self):
        answer = self.host.execute("ModifyRevisionIssues", {"revisionIssues": "R1"})
        self.assertFalse(answer["succeeded"])
        self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)


if __name__ == "__main__":
    unittest.main()
