"""A coordination script makes an issue with a sub-issue, comments on it without an author or a
status, attaches a wall for highlighting and moves it to another role, detaches it, deletes the
issue and undoes the deletion. Every answer is checked against the command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase

NULL_GUID = "00000000-0000-0000-0000-000000000000"
ROLES = ["Creation", "Highlight", "Deletion", "Modification"]


class IssueManagementTest(SavedSampleTestCase):

    def wall(self):
        return self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]

    def issues(self):
        return self.host.execute_ok("GetIssues")["issues"]

    def attached(self, issue_id):
        return {role: self.host.execute_ok("GetElementsAttachedToIssue", {"issueId": issue_id, "type": role})["elements"]
                for role in ROLES}

    def test_issue_comment_and_highlighted_wall(self):
        self.assertEqual(self.issues(), [])
        issue_id = self.host.execute_ok("CreateIssue", {"name": "Facade joint", "tagText": "J-1"})["issueId"]
        child_id = self.host.execute_ok("CreateIssue", {"name": "Sealant", "parentIssueId": issue_id})["issueId"]
        listed = self.issues()
        self.assertEqual([(entry["issueId"], entry["name"], entry["parentIssueId"]["guid"]) for entry in listed],
                         [(issue_id, "Facade joint", NULL_GUID), (child_id, "Sealant", issue_id["guid"])])
        self.assertEqual(listed[0]["tagText"], "J-1")
        self.assertLessEqual(listed[0]["creaTime"], listed[0]["modiTime"])

        self.assertEqual(self.host.execute_ok("AddCommentToIssue", {"issueId": issue_id, "text": "Gap too wide"}), {"success": True})
        comments = self.host.execute_ok("GetCommentsFromIssue", {"issueId": issue_id})["comments"]
        self.assertEqual([(entry["author"], entry["text"], entry["status"]) for entry in comments], [("API", "Gap too wide", "Unknown")])
        self.assertIsInstance(comments[0]["guid"], str)

        wall = self.wall()
        self.assertEqual(self.host.execute_ok("AttachElementsToIssue", {"issueId": issue_id, "elements": [wall], "type": "Highlight"}),
                         {"success": True})
        self.assertEqual(self.attached(issue_id), {"Creation": [], "Highlight": [wall], "Deletion": [], "Modification": []})
        self.host.execute_ok("AttachElementsToIssue", {"issueId": issue_id, "elements": [wall], "type": "Modification"})
        self.assertEqual(self.attached(issue_id), {"Creation": [], "Highlight": [], "Deletion": [], "Modification": [wall]})
        self.host.execute_ok("DetachElementsFromIssue", {"issueId": issue_id, "elements": [wall]})
        self.assertEqual(self.attached(issue_id), {role: [] for role in ROLES})

    def test_delete_then_undo_brings_the_issue_back_with_its_comment(self):
        issue_id = self.host.execute_ok("CreateIssue", {"name": "Stair headroom"})["issueId"]
        self.host.execute_ok("AddCommentToIssue", {"issueId": issue_id, "text": "Check", "author": "Ann", "status": "Warning"})
        self.assertEqual(self.host.execute_ok("DeleteIssue", {"issueId": issue_id}), {"success": True})
        self.assertEqual(self.issues(), [])
        refused = self.host.execute_ok("DeleteIssue", {"issueId": issue_id})
        self.assertEqual((refused["success"], refused["error"]["message"]), (False, "Failed to delete issue."))
        self.host.call("Host.Undo", {})
        self.assertEqual([entry["issueId"] for entry in self.issues()], [issue_id])
        comments = self.host.execute_ok("GetCommentsFromIssue", {"issueId": issue_id})["comments"]
        self.assertEqual([(entry["author"], entry["status"]) for entry in comments], [("Ann", "Warning")])

    def test_refused_input(self):
        # Unknown role names are refused by the schema before the command runs.
        answer = self.host.execute("AttachElementsToIssue", {"issueId": {"guid": NULL_GUID}, "elements": [], "type": "Other"})
        self.assertFalse(answer["succeeded"])
        unknown = self.host.execute_ok("GetCommentsFromIssue", {"issueId": {"guid": "B9000000-0000-4000-8000-000000000009"}})
        self.assertEqual(unknown["error"]["message"], "Failed to get comments for the given issue.")


if __name__ == "__main__":
    unittest.main()
