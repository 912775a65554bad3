"""A coordination script sends an issue with a comment and a highlighted wall to a BCF file, reads
the zip itself, deletes the issue and imports the file to get it back; then it turns the two
markup annotations of a PDF it wrote into issues. Every answer is checked against the command's
response schema."""

import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

from orvak_host import SavedSampleTestCase


def pdf_with_annotations(annotations):
    """One page whose annotations are the given dictionaries, with a true cross-reference table."""
    refs = " ".join("%d 0 R" % (4 + i) for i in range(len(annotations)))
    objects = ["<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [%s] >>" % refs] + annotations
    pdf = b"%PDF-1.7\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(pdf))
        pdf += b"%d 0 obj\n%s\nendobj\n" % (number, body.encode("latin-1"))
    xref = len(pdf)
    pdf += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        pdf += b"%010d 00000 n \n" % offset
    pdf += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    return pdf


class IssueExchangeTest(SavedSampleTestCase):

    folder_prefix = "issue-exchange-"

    def issues(self):
        return self.host.execute_ok("GetIssues")["issues"]

    def test_bcf_round_trip_brings_the_issue_back_with_its_comment_and_wall(self):
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]
        issue_id = self.host.execute_ok("CreateIssue", {"name": "Facade joint", "tagText": "Facade, J-1"})["issueId"]
        self.host.execute_ok("AddCommentToIssue", {"issueId": issue_id, "text": "Gap too wide"})
        self.host.execute_ok("AttachElementsToIssue", {"issueId": issue_id, "elements": [wall], "type": "Highlight"})

        path = self.path("issues.bcfzip")
        self.assertEqual(self.host.execute_ok("ExportIssuesToBCF", {"exportPath": path, "useExternalId": False, "alignBySurveyPoint": True}),
                         {"success": True})
        with zipfile.ZipFile(path) as archive:
            self.assertIsNone(archive.testzip())
            names = archive.namelist()
            topic = issue_id["guid"]
            self.assertEqual(sorted(names), sorted(["bcf.version", topic + "/markup.bcf", topic + "/viewpoint.bcfv"]))
            self.assertEqual(ElementTree.fromstring(archive.read("bcf.version")).get("VersionId"), "2.1")
            markup = ElementTree.fromstring(archive.read(topic + "/markup.bcf"))
            self.assertEqual(markup.find("Topic").get("Guid"), topic)
            self.assertEqual(markup.findtext("Topic/Title"), "Facade joint")
            self.assertEqual([label.text for label in markup.findall("Topic/Labels")], ["Facade", "J-1"])
            self.assertEqual([(comment.findtext("Author"), comment.findtext("Comment")) for comment in markup.findall("Comment")],
                             [("API", "Gap too wide")])
            viewpoint = ElementTree.fromstring(archive.read(topic + "/viewpoint.bcfv"))
            components = viewpoint.findall("Components/Selection/Component")
            self.assertEqual([component.findtext("AuthoringToolId") for component in components], [wall["elementId"]["guid"]])
            self.assertEqual(len(components[0].get("IfcGuid")), 22)

        self.assertEqual(self.host.execute_ok("DeleteIssue", {"issueId": issue_id}), {"success": True})
        self.assertEqual(self.issues(), [])
        self.assertEqual(self.host.execute_ok("ImportIssuesFromBCF", {"importPath": path, "alignBySurveyPoint": True}), {"success": True})
        issues = self.issues()
        self.assertEqual([(entry["name"], entry["tagText"]) for entry in issues], [("Facade joint", "Facade, J-1")])
        back = issues[0]["issueId"]
        comments = self.host.execute_ok("GetCommentsFromIssue", {"issueId": back})["comments"]
        self.assertEqual([(entry["author"], entry["text"]) for entry in comments], [("API", "Gap too wide")])
        highlighted = self.host.execute_ok("GetElementsAttachedToIssue", {"issueId": back, "type": "Highlight"})["elements"]
        self.assertEqual(highlighted, [wall])

        # One undo takes the whole import back.
        self.host.call("Host.Undo", {})
        self.assertEqual(self.issues(), [])

    def test_pdf_with_two_annotations_answers_the_two_new_issues_only(self):
        existing = self.host.execute_ok("CreateIssue", {"name": "Before"})["issueId"]
        path = self.path("markups.pdf")
        with open(path, "wb") as pdf:
            pdf.write(pdf_with_annotations([
                "<< /Type /Annot /Subtype /Square /Rect [10 10 50 50] /Contents (Crack in slab) >>",
                "<< /Type /Annot /Subtype /Link /Rect [0 0 5 5] >>",
                "<< /Type /Annot /Subtype /Text /Rect [60 60 80 80] >>",
            ]))
        answer = self.host.execute_ok("ImportMarkupsFromPDF", {"pdfFilePath": path})
        self.assertEqual(answer["executionResult"], {"success": True})
        issues = self.issues()
        self.assertEqual([entry["name"] for entry in issues], ["Before", "Crack in slab", "Text"])
        self.assertEqual(answer["issues"], [{"issueId": entry["issueId"]} for entry in issues[1:]])
        self.assertNotIn({"issueId": existing}, answer["issues"])

        missing = self.host.execute_ok("ImportMarkupsFromPDF", {"pdfFilePath": self.path("missing.pdf")})
        self.assertEqual(missing, {"executionResult": {"success": False, "error": {"code": -2130313112, "message": "The PDF file does not exist."}},
                                   "issues": []})
        with open(self.path("note.pdf"), "w") as text:
            text.write("no PDF at all")
        refused = self.host.execute_ok("ImportMarkupsFromPDF", {"pdfFilePath": self.path("note.pdf")})
        self.assertEqual((refused["executionResult"]["success"], refused["executionResult"]["error"]["message"], refused["issues"]),
                         (False, "Failed to import the markups of the PDF file.", []))
        self.assertEqual(len(self.issues()), 3)


if __name__ == "__main__":
    unittest.main()
