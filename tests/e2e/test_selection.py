"""Selecting, filtering and highlighting elements of the sample project, as a script does."""

import json
import os
import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

BAD_ID = -2130313115  # 0x81060065
UNKNOWN_GUID = "0BADF00D-0000-4000-8000-000000000001"
HIDDEN, LOCKED = 0x1, 0x2
HIDDEN_LAYER, LOCKED_LAYER = 3, 7


def items(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def guids_of(answer):
    return [item["elementId"]["guid"] for item in answer["elements"]]


class SelectionTest(HostTestCase):
    """The sample project with one layer hidden and one locked, opened from a file."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        saved = os.path.join(cls.host.work_folder, "sample.json")
        cls.host.call("Host.SaveProject", {"path": saved})
        with open(saved, encoding="utf-8") as file:
            project = json.load(file)
        for attribute in project["attributes"]:
            if attribute["type"] == "Layer" and attribute["index"] == HIDDEN_LAYER:
                attribute["flags"] = HIDDEN
            if attribute["type"] == "Layer" and attribute["index"] == LOCKED_LAYER:
                attribute["flags"] = LOCKED
        cls.project_file = os.path.join(cls.host.work_folder, "layers.json")
        with open(cls.project_file, "w", encoding="utf-8") as file:
            json.dump(project, file)
        cls.host.call("Host.OpenProject", {"path": cls.project_file})
        cls.elements = [e for e in project["elements"] if e["database"] is None]
        cls.active_story = project["activeStory"]

    def setUp(self):
        self.host.call("Host.SelectElements", {"guids": []})
        self.host.execute_ok("HighlightElements", {"elements": [], "highlightedColors": []})

    def guids(self, predicate):
        return [e["guid"] for e in self.elements if predicate(e)]

    def selected(self):
        return guids_of(self.host.execute_ok("GetSelectedElements"))

    def highlight(self):
        return self.host.call("Host.GetElementHighlight")

    def test_select_read_back_and_deselect(self):
        walls = self.guids(lambda e: e["type"] == "Wall")
        door = self.guids(lambda e: e["type"] == "Door")[0]
        self.assertEqual(self.selected(), [])

        answer = self.host.execute_ok("ChangeSelectionOfElements", {
            "addElementsToSelection": items([walls[2], door, UNKNOWN_GUID, walls[0]]),
            "removeElementsFromSelection": items([door]),
        })
        failed = {"success": False, "error": {"code": BAD_ID, "message": "Failed to add to selection"}}
        self.assertEqual(answer, {
            "executionResultsOfAddToSelection": [{"success": True}, {"success": True}, failed, {"success": True}],
            "executionResultsOfRemoveFromSelection": [{"success": True}],
        })
        self.assertEqual(self.selected(), [walls[2], walls[0]])
        self.assertEqual(self.host.call("Host.GetSelectedElements")["guids"], [walls[2], walls[0]])

        # What the user clicks replaces the selection; the script reads it back.
        self.host.call("Host.SelectElements", {"guids": [door]})
        self.assertEqual(self.selected(), [door])
        self.assertEqual(self.host.execute_ok("ChangeSelectionOfElements", {}),
                         {"executionResultsOfAddToSelection": [], "executionResultsOfRemoveFromSelection": []})

    def test_refused_selection_input(self):
        answer = self.host.execute("ChangeSelectionOfElements", {"addElementsToSelection": [{}]})
        self.assertIs(answer["succeeded"], False, answer)
        self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)

    def test_filter_by_type_layer_story_and_flags(self):
        everything = [e["guid"] for e in self.elements]
        on_story = lambda e: e["floorInd"] == self.active_story
        cases = [
            ({"elementTypes": ["Wall", "Window"], "floorIndices": [0]},
             self.guids(lambda e: e["type"] in ("Wall", "Window") and e["floorInd"] == 0)),
            ({"layerIndices": [HIDDEN_LAYER, LOCKED_LAYER]}, self.guids(lambda e: e["layer"] in (HIDDEN_LAYER, LOCKED_LAYER))),
            ({"floorIndices": [1]}, self.guids(lambda e: e["floorInd"] == 1)),
            ({"filters": ["OnActualFloor"]}, self.guids(on_story)),
            ({"filters": ["IsVisibleByLayer"]}, self.guids(lambda e: e["layer"] != HIDDEN_LAYER)),
            ({"filters": ["IsEditable", "IncludeSubElemObjects"]},
             self.guids(lambda e: e["layer"] not in (HIDDEN_LAYER, LOCKED_LAYER) and "hotlinkGuid" not in e)),
            ({"filters": ["IsEditable"], "elementTypes": ["Object", "Line"]}, []),
        ]
        for criteria, expected in cases:
            with self.subTest(criteria=criteria):
                answer = self.host.execute_ok("FilterElements", {"elements": items(everything), **criteria})
                self.assertEqual(guids_of(answer), expected)

    def test_filter_refusals(self):
        elements = items([self.elements[0]["guid"]])
        errors = [
            ({}, BAD_PARAMETERS, "Invalid or missing filters!"),
            ({"filters": ["IncludeSubElemObjects"]}, BAD_PARAMETERS, "Invalid or missing filters!"),
            ({"layerIndices": [2 ** 32 + 2]}, BAD_PARAMETERS,
             "Invalid 'layerIndices' parameter: layer indices are integers from -2147483648 to 2147483647."),
        ]
        for criteria, code, message in errors:
            with self.subTest(criteria=criteria):
                answer = self.host.execute_ok("FilterElements", {"elements": elements, **criteria})
                self.assertEqual(answer, {"error": {"code": code, "message": message}})
        for criteria in ({"filters": ["NoSuchFilter"]}, {"elementTypes": ["Unknown"]}, {"filters": []}):
            with self.subTest(criteria=criteria):
                answer = self.host.execute("FilterElements", {"elements": elements, **criteria})
                self.assertIs(answer["succeeded"], False, answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)

    def test_highlight_and_clear(self):
        walls = self.guids(lambda e: e["type"] == "Wall")
        before = self.highlight()["redrawCount"]
        answer = self.host.execute_ok("HighlightElements", {
            "elements": items([walls[0], walls[1], walls[0]]),
            "highlightedColors": [[255, 0, 0, 128], [0, 255, 0, 255], [0, 0, 255, 255]],
            "wireframe3D": True,
            "nonHighlightedColor": [0, 0, 0, 51],
        })
        self.assertEqual(answer, {"success": True})
        highlight = self.highlight()
        self.assertTrue(highlight["highlighted"])
        self.assertEqual(highlight["elements"], [
            {"guid": walls[0], "color": [1.0, 0.0, 0.0, 128 / 255]},
            {"guid": walls[1], "color": [0.0, 1.0, 0.0, 1.0]},
        ])
        self.assertIs(highlight["wireframe3D"], True)
        self.assertEqual(highlight["nonHighlightedColor"], [0.0, 0.0, 0.0, 0.2])
        self.assertEqual(highlight["redrawCount"], before + 1)

        mismatch = self.host.execute_ok("HighlightElements", {"elements": items(walls[:2]), "highlightedColors": [[0, 0, 0, 0]]})
        self.assertEqual(mismatch, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "The size of 'elements' array and 'highlightedColors' array does not match."}})
        self.assertEqual(self.highlight()["elements"], highlight["elements"])

        refused = self.host.execute("HighlightElements", {"elements": items(walls[:1]), "highlightedColors": [[0, 0, 0]]})
        self.assertIs(refused["succeeded"], False, refused)

        cleared = self.host.execute_ok("HighlightElements", {"elements": [], "highlightedColors": [[1, 2, 3, 4]]})
        self.assertEqual(cleared, {"success": True})
        self.assertEqual(self.highlight(), {"highlighted": False, "elements": [], "wireframe3D": None,
                                            "nonHighlightedColor": None, "redrawCount": before + 2})

    def test_opening_a_project_clears_selection_and_highlight(self):
        wall = self.guids(lambda e: e["type"] == "Wall")[0]
        self.host.execute_ok("ChangeSelectionOfElements", {"addElementsToSelection": items([wall])})
        self.host.execute_ok("HighlightElements", {"elements": items([wall]), "highlightedColors": [[9, 9, 9, 9]]})
        self.host.call("Host.OpenProject", {"path": self.project_file})
        self.assertEqual(self.selected(), [])
        self.assertIs(self.highlight()["highlighted"], False)


if __name__ == "__main__":
    unittest.main()
