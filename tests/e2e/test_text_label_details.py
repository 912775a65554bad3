"""Texts, labels and level dimensions as a script reads them from the sample project over HTTP:
the title's autotext shown as the project name and as its placeholder, before and after the
user hides autotext values; a text label's style and content; a symbol label's library part."""

import unittest

from orvak_host import HostTestCase

PLACEHOLDER_TITLE = "<PROJECTNAME> - Ground Floor"


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


class TextLabelDetailsTest(HostTestCase):

    def guids_of(self, element_type):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return [item["elementId"]["guid"] for item in answer["elements"]]

    def details_of(self, guids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list(guids), "fields": ["details"]})
        return [entry["details"] for entry in answer["detailsOfElements"]]

    def set_autotext_flag(self, on):
        self.assertEqual(self.host.call("Host.SetAutoTextFlag", {"on": on}), {"on": on})

    def test_the_title_reads_the_project_name_until_autotext_values_are_hidden(self):
        title = self.guids_of("Text")[0]
        project_name = "Orvak Sample House"
        self.addCleanup(self.set_autotext_flag, True)

        shown, = self.details_of([title])
        self.assertEqual(shown["text"], project_name + " - Ground Floor")
        self.assertEqual(shown["rawText"], PLACEHOLDER_TITLE)
        self.assertEqual([run["text"] for run in shown["runs"]], [project_name, " - Ground Floor"])
        self.assertEqual([run["effectProtected"] for run in shown["runs"]], [True, False])

        self.set_autotext_flag(False)
        hidden, = self.details_of([title])
        self.assertEqual(hidden["text"], PLACEHOLDER_TITLE)
        self.assertEqual(hidden["rawText"], PLACEHOLDER_TITLE)
        self.assertEqual(hidden["runs"][0]["text"], "<PROJECTNAME>")

        # Reading the raw text switches the flag for a moment only: hidden stays hidden.
        again, = self.details_of([title])
        self.assertEqual(again["text"], PLACEHOLDER_TITLE)

    def test_labels_answer_by_their_class(self):
        text_label, symbol_label = self.details_of(self.guids_of("Label"))
        self.assertEqual(text_label["labelClass"], "Text")
        self.assertEqual(text_label["ownerElementType"], "Wall")
        self.assertEqual(text_label["libPart"]["name"], "")
        self.assertEqual(text_label["style"]["fontName"], "Arial")
        self.assertEqual(text_label["text"], "South Wall")
        self.assertNotIn("symbolStyle", text_label)

        self.assertEqual(symbol_label["labelClass"], "Symbol")
        self.assertEqual(symbol_label["libPart"]["name"], "Label Marker 30")
        self.assertNotEqual(symbol_label["libPart"]["ownUnID"]["guid"], "00000000-0000-0000-0000-000000000000")
        self.assertNotIn("ownerElementId", symbol_label)
        self.assertEqual(symbol_label["symbolStyle"]["textWay"], "Horizontal")
        for absent in ("style", "text", "runs"):
            self.assertNotIn(absent, symbol_label)

    def test_a_level_dimension_without_parent_answers_its_marker(self):
        dimension, = self.details_of(self.guids_of("LevelDimension"))
        self.assertEqual(list(dimension), ["position", "level", "staticLevel", "dimForm", "needPlus", "pen", "textHeight",
                                           "textPen", "markerSize", "angle", "origin"])
        self.assertEqual(dimension["origin"], "ProjectZero")


if __name__ == "__main__":
    unittest.main()
