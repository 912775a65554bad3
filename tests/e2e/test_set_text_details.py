"""SetDetailsOfElements on the sample's texts, labels and layout drawing over HTTP, read back with
GetDetailsOfElements: content with its line breaks, style-only height changes, clip polygons and
the drawing's own fields, and refused input."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
BAD_PARS = -2130313112     # 0x81060068
REFUSED = -2130312312      # 0x81060388
TEXT_LABEL_CLASS = 0x54455854


class SetTextDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(SAMPLE_PROJECT, encoding="utf-8") as file:
            sample = json.load(file)
        cls.elements = sample["elements"]
        cls.layout = next(database for database in sample["databases"] if database["type"] == "Layout")

    def first(self, element_type, predicate=lambda element: True):
        return next(element["guid"] for element in self.elements if element["type"] == element_type and predicate(element))

    def details_of(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": {"guid": guid}}], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def set_type_specific(self, guid, details):
        answer = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": {"guid": guid}, "details": {"typeSpecificDetails": details}}]})
        return answer["executionResults"][0]

    def undo(self):
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "SetDetailsOfElementsCommand"})

    def open_layout(self):
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.host.call("Host.ChangeWindow", {"databaseId": {"guid": self.layout["guid"]}})

    def test_a_texts_crlf_and_lone_cr_are_stored_as_line_feeds_and_counted(self):
        text = self.first("Text")
        before = self.details_of(text)
        self.assertEqual(self.set_type_specific(text, {"text": "a\r\nb\rc", "justification": "Right", "angle": 0.5}), {"success": True})
        after = self.details_of(text)
        self.assertEqual(after["text"], "a\nb\nc")
        self.assertEqual(after["style"]["lineCount"], 3)
        self.assertEqual(after["style"]["justification"], "Right")
        self.assertAlmostEqual(after["style"]["angle"], 0.5)
        self.assertEqual([run["text"] for run in after["runs"]], ["a\nb\nc"])
        self.undo()
        self.assertEqual(self.details_of(text)["text"], before["text"])

    def test_a_height_alone_over_the_sample_autotext_is_refused_and_changes_nothing(self):
        text = self.first("Text")
        before = self.details_of(text)
        result = self.set_type_specific(text, {"height": 9.0, "angle": 1.0})
        self.assertEqual(result["success"], False)
        self.assertEqual(result["error"]["code"], REFUSED)
        self.assertEqual(self.details_of(text), before)

    def test_a_height_alone_keeps_the_runs_of_plain_content(self):
        text = self.first("Text")
        self.assertEqual(self.set_type_specific(text, {"text": "plain"}), {"success": True})
        self.assertEqual(self.set_type_specific(text, {"height": 9.0}), {"success": True})
        after = self.details_of(text)
        self.assertEqual(after["text"], "plain")
        self.assertEqual([(run["text"], run["heightOverride"]) for run in after["runs"]], [("plain", 9.0)])
        self.undo()
        self.undo()

    def test_a_text_label_takes_its_text_and_a_symbol_label_ignores_it(self):
        text_label = self.first("Label", lambda e: e["record"].get("labelClass") == TEXT_LABEL_CLASS)
        symbol_label = self.first("Label", lambda e: e["record"].get("labelClass") != TEXT_LABEL_CLASS)
        symbol_before = self.details_of(symbol_label)
        self.assertEqual(self.set_type_specific(text_label, {"text": "North\rWall"}), {"success": True})
        self.assertEqual(self.set_type_specific(symbol_label, {"text": "ignored"}), {"success": True})
        self.assertIn("North\nWall", json.dumps(self.details_of(text_label)).replace("\\n", "\n"))
        self.assertEqual(self.details_of(symbol_label), symbol_before)
        self.undo()
        self.undo()

    def test_a_drawing_takes_a_closed_clip_polygon_and_its_own_fields(self):
        self.open_layout()
        drawing = self.first("Drawing", lambda e: e["database"] == self.layout["guid"])
        square = [{"x": 0.0, "y": 0.0}, {"x": 0.1, "y": 0.0}, {"x": 0.1, "y": 0.05}, {"x": 0.0, "y": 0.05}, {"x": 0.0, "y": 0.0}]
        result = self.set_type_specific(drawing, {
            "clipPolygon": square, "isCutWithFrame": False, "nameType": "CustomName", "customName": "Ground plan",
            "numberingType": "CustomNumber", "customNumber": "A-01", "hasBorderLine": True, "borderSize": 0.002})
        self.assertEqual(result, {"success": True})
        after = self.details_of(drawing)
        self.assertEqual(after["isCutWithFrame"], True)
        self.assertEqual(after["nameType"], "CustomName")
        self.assertEqual(after["customName"], "Ground plan")
        self.assertEqual(after["numberingType"], "CustomNumber")
        self.assertEqual(after["customNumber"], "A-01")
        # Read back closed: the four corners and the first again.
        self.assertEqual(after["clipPolygon"], square)
        self.undo()

    def test_a_custom_drawing_scale_is_kept_as_given_and_a_zero_one_refused_whole(self):
        self.open_layout()
        drawing = self.first("Drawing", lambda e: e["database"] == self.layout["guid"])
        before = self.details_of(drawing)
        result = self.set_type_specific(drawing, {"drawingScale": 0, "hasBorderLine": not before["hasBorderLine"]})
        self.assertEqual((result["success"], result["error"]["code"]), (False, BAD_PARS))
        self.assertEqual(self.details_of(drawing), before)
        result = self.set_type_specific(drawing, {"drawingScale": 75.5, "hasBorderLine": True})
        self.assertEqual(result, {"success": True})
        after = self.details_of(drawing)
        self.assertEqual((after["drawingScale"], after["hasBorderLine"]), (75.5, True))
        self.undo()

    def test_out_of_range_drawing_indices_and_degenerate_clip_polygons_fail_their_item(self):
        self.open_layout()
        drawing = self.first("Drawing", lambda e: e["database"] == self.layout["guid"])
        before = self.details_of(drawing)
        for field in ("borderLineTypeIndex", "titleLibraryPartIndex"):
            with self.subTest(field=field):
                result = self.set_type_specific(drawing, {field: 3000000000, "hasBorderLine": not before["hasBorderLine"]})
                self.assertEqual(result["success"], False)
                self.assertEqual(result["error"]["code"], BAD_PARS)
                self.assertIn(field, result["error"]["message"])
        line = [{"x": 0.0, "y": 0.0}, {"x": 0.1, "y": 0.0}, {"x": 0.1, "y": 0.0}]
        self.assertEqual(self.set_type_specific(drawing, {"clipPolygon": line})["success"], False)
        self.assertEqual(self.details_of(drawing), before)


if __name__ == "__main__":
    unittest.main()
