"""An annotation script over HTTP on the sample project: a text of a bold and a plain run over a
CR LF break restyled italic with its runs kept, a label on a sample wall at its default position,
and a symbol label refused without a symbol favorite, then placed with "Room Tag"."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase


class CreateTextsAndLabelsTest(HostTestCase):

    def details(self, element_id):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id}]})
        return answer["detailsOfElements"][0]["details"]

    def record_of(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})

    def test_a_styled_text_is_restyled_italic_keeping_its_texts_and_runs(self):
        created = self.host.execute_ok("CreateTexts", {"textsData": [{
            "coordinate": {"x": 2, "y": 3, "z": 0},
            "runs": [{"text": "Living\r\n", "bold": True}, {"text": "room"}],
        }]})
        text_id = created["elements"][0]["elementId"]
        before = self.details(text_id)
        self.assertEqual(before["text"], "Living\nroom")
        self.assertEqual([(run["text"], run["bold"]) for run in before["runs"]], [("Living\n", True), ("room", False)])
        self.assertEqual(before["style"]["lineCount"], 2)

        modified = self.host.execute_ok("ModifyTexts", {"textsWithDetails": [{"elementId": text_id, "style": {"italic": True}}]})
        self.assertEqual(modified, {"executionResults": [{"success": True}]})
        after = self.details(text_id)
        self.assertEqual(after["text"], "Living\nroom")
        self.assertEqual([(run["text"], run["bold"], run["italic"]) for run in after["runs"]],
                         [("Living\n", True, True), ("room", False, True)])

    def test_labels_on_a_wall_and_symbol_labels(self):
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]
        labels = self.host.execute_ok("CreateLabels", {"labelsData": [
            {"parentElementId": wall, "text": "Outer wall"},
            {"parentElementId": wall, "labelClass": "Symbol"},
            {"parentElementId": wall, "labelClass": "Symbol", "favoriteName": "Room Tag"},
        ]})["elements"]
        self.assertIn("elementId", labels[0], labels)
        self.assertEqual(labels[1], {"error": {"code": BAD_PARAMETERS, "message":
            "labelClass 'Symbol' needs a symbol library part, but the Label tool default is a Text label - apply a Symbol label "
            "favorite (favoriteName) or set the Label tool to a symbol label first."}})
        self.assertIn("elementId", labels[2], labels)

        # The first wall of the sample runs from (0, 0) to (10, 0): its label starts at the wall's middle.
        text_label = self.record_of(labels[0]["elementId"])["record"]
        self.assertTrue(text_label["createAtDefaultPosition"])
        self.assertAlmostEqual(text_label["begC"][0], 5.0)
        self.assertNotEqual(text_label["midC"], text_label["begC"])
        tag = self.details(labels[2]["elementId"])
        self.assertEqual(tag["labelClass"], "Symbol")
        tag_memo = self.record_of(labels[2]["elementId"])["memo"]
        self.assertNotIn(18, [param["typeID"] for param in tag_memo["params"]])


if __name__ == "__main__":
    unittest.main()
