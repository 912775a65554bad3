"""A text-editing script over HTTP on the sample project: a text of a bold and a plain run has a
word replaced in place (the bold run keeps its style, the change is one undo step), and the same
lines are measured on paper and in the model at the drawing scale, with ties in the longest line."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

SYMBOL_LABEL = {"guid": "4EDB61AA-41E2-4F95-9EEA-DC77F2DE4CA9"}


class TextContentTest(HostTestCase):

    def create_text(self):
        answer = self.host.execute_ok("CreateTexts", {"textsData": [{
            "coordinate": {"x": 1, "y": 1, "z": 0}, "height": 2.5,
            "runs": [{"text": "Bold ", "bold": True}, {"text": "plain\r\nline"}],
        }]})
        return answer["elements"][0]["elementId"]

    def content_of(self, element_id):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id}]})
        details = answer["detailsOfElements"][0]["details"]
        return details["text"], [(run["text"], run["bold"]) for run in details["runs"]], details["style"]["fontIndex"]

    def change(self, *changes):
        return self.host.execute_ok("ChangeTextContent", {"contentChanges": list(changes)})["executionResults"]

    def measure(self, *texts):
        return self.host.execute_ok("MeasureTexts", {"texts": list(texts)})["measurements"]

    def test_a_word_is_replaced_in_place_and_the_lines_measured(self):
        text = self.create_text()
        self.assertEqual(self.content_of(text)[:2], ("Bold plain\nline", [("Bold ", True), ("plain\nline", False)]))
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])

        self.assertEqual(self.change({"elementId": text, "from": 5, "range": 5, "content": "small"},
                                     {"elementId": text, "from": 0, "range": 0, "content": "A "}),
                         [{"success": True}, {"success": True}])
        content, runs, font = self.content_of(text)
        # The insert at 0 took the bold style of the character there; the plain run kept its own.
        self.assertEqual(content, "A Bold small\nline")
        self.assertEqual(runs, [("A Bold ", True), ("small\nline", False)])
        steps = self.host.call("Host.GetUndoSteps")["steps"]
        self.assertEqual([step["title"] for step in steps[steps_before:]], ["ChangeTextContent"])

        paper, model, ties = self.measure(
            {"text": "A Bold small\nline", "fontIndex": font, "height": 2.5},
            {"text": "A Bold small\nline", "fontIndex": font, "height": 2.5, "inModelUnits": True},
            {"text": "line\r\nline\nli", "fontIndex": font, "height": 2.5})
        self.assertEqual(len(paper["lineLengths"]), 2)
        self.assertEqual(paper["longestLineIndex"], 0)
        self.assertGreater(paper["lineLengths"][0], paper["lineLengths"][1])
        self.assertEqual(paper["length"], paper["lineLengths"][0])
        self.assertIn("capitalSizeFactor", paper)
        self.assertAlmostEqual(model["length"], paper["length"] * 100 / 1000)
        self.assertEqual(ties["lineLengths"][0], ties["lineLengths"][1])
        self.assertEqual(ties["longestLineIndex"], 0)

        self.host.call("Host.SetDrawingScale", {"scale": 200})
        try:
            at_200 = self.measure({"text": "A Bold small", "fontIndex": font, "height": 2.5, "inModelUnits": True})[0]
            self.assertAlmostEqual(at_200["length"], paper["lineLengths"][0] * 200 / 1000)
        finally:
            self.host.call("Host.SetDrawingScale", {"scale": 100})

        self.assertEqual(self.host.call("Host.Undo")["undone"], "ChangeTextContent")
        self.assertEqual(self.content_of(text)[:2], ("Bold plain\nline", [("Bold ", True), ("plain\nline", False)]))

    def test_an_autotext_before_the_change_stays_an_autotext(self):
        sample_text = {"guid": "5BC7F0B4-BE85-44AA-857F-C501ECB3D74E"}
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": sample_text}]})["detailsOfElements"][0]["details"]
        # Positions count in the content as stored: the raw text, with the autotext's placeholder.
        start = details["rawText"].index("Ground")
        self.assertEqual(self.change({"elementId": sample_text, "from": start, "range": len("Ground"), "content": "First"}), [{"success": True}])
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": sample_text}]})["detailsOfElements"][0]["details"]
        self.assertEqual(details["rawText"], "<PROJECTNAME> - First Floor")
        self.assertEqual(details["text"], "Orvak Sample House - First Floor")
        self.assertEqual([run["effectProtected"] for run in details["runs"]], [True, False])
        self.host.call("Host.Undo")

    def test_refused_changes_leave_the_content_as_it_was(self):
        text = self.create_text()
        results = self.change({"elementId": text, "from": 9, "range": 3, "content": "x"},
                              {"elementId": text, "from": 0, "range": 0, "content": "two\nlines"},
                              {"elementId": SYMBOL_LABEL, "from": 0, "range": 0, "content": "x"})
        self.assertEqual([result["success"] for result in results], [False, False, False])
        self.assertEqual(results[0]["error"]["code"], BAD_PARAMETERS)
        self.assertEqual(results[1]["error"]["message"], "The content must not contain line ends.")
        self.assertEqual(results[2]["error"]["message"], "Element is not a Text or a Label of the Text class.")
        self.assertEqual(self.content_of(text)[0], "Bold plain\nline")
        # Positions beyond 32 bits never reach Archicad: the schema refuses them.
        refused = self.host.execute("ChangeTextContent", {"contentChanges": [
            {"elementId": text, "from": 2 ** 32 + 5, "range": 0, "content": "x"}]})
        self.assertFalse(refused["succeeded"])
        self.assertEqual(self.content_of(text)[0], "Bold plain\nline")


if __name__ == "__main__":
    unittest.main()
