"""GetDrawingPrimitivesOfElements and GetStoryControlPrimitives over HTTP on the sample project:
the primitives agree with the elements' details, and each command refuses the wrong database."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
FLOOR_PLAN_ID = "d5d16dd4-093f-4674-895d-410d634d8c7e"
NOWHERE_ID = "0BADF00D-0000-4000-8000-000000000001"
BAD_DATABASE = -2130313110  # 0x8106006A


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


class DrawingPrimitivesTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(SAMPLE_PROJECT, encoding="utf-8") as file:
            sample = json.load(file)
        cls.elements = sample["elements"]
        cls.stories = sample["stories"]
        cls.section = next(database["guid"] for database in sample["databases"] if database["type"] == "Section")

    def setUp(self):
        self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})

    def first_of(self, element_type, **fields):
        return next(element["guid"] for element in self.elements
                    if element["type"] == element_type and element["database"] is None
                    and all(element.get(key) == value for key, value in fields.items()))

    def primitives_of(self, guids):
        answer = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": element_list(guids)})
        return answer["drawingPrimitivesOfElements"]

    def test_a_line_draws_one_line_between_its_detail_coordinates(self):
        line = self.first_of("Line")
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list([line]), "fields": ["details"]})
        geometry = details["detailsOfElements"][0]["details"]
        (item,) = self.primitives_of([line])
        lines = [primitive for primitive in item["primitives"] if primitive["type"] == "Line"]
        self.assertEqual(len(lines), 1)
        self.assertEqual(lines[0]["c1"], geometry["begCoordinate"])
        self.assertEqual(lines[0]["c2"], geometry["endCoordinate"])

    def test_a_ground_floor_wall_draws_its_cut_fill_inside_a_hatch_border(self):
        wall = self.first_of("Wall", floorInd=0)
        (item,) = self.primitives_of([wall])
        kinds = [primitive["type"] for primitive in item["primitives"]]
        begin = kinds.index("Ctrl_HatchBorderBeg")
        end = kinds.index("Ctrl_HatchBorderEnd", begin)
        self.assertIn("hatchBorder", item["primitives"][begin])
        self.assertIn("fill", item["primitives"][begin]["hatchBorder"])
        fills = [primitive for primitive in item["primitives"][begin + 1:end] if primitive["type"] == "Poly"]
        self.assertTrue(fills)
        outline = fills[0]["polygons"][0]["coordinates"]
        self.assertEqual(outline[0], outline[-1])

    def test_items_keep_their_positions_and_an_unknown_guid_is_an_error_item(self):
        wall = self.first_of("Wall", floorInd=0)
        items = self.primitives_of([wall, NOWHERE_ID, wall])
        self.assertEqual(len(items), 3)
        self.assertEqual(items[1]["error"]["message"], "Failed to find element in Archicad")
        self.assertEqual(items[0], items[2])

    def texts_of(self, element_id):
        (item,) = self.primitives_of([element_id["guid"]])
        return [primitive for primitive in item["primitives"] if primitive["type"] == "Text"]

    def details_of(self, element_id):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id}], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def test_a_text_label_draws_its_text_at_its_leaders_end_with_its_anchor(self):
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]
        (label,) = self.host.execute_ok("CreateLabels", {"labelsData": [{
            "parentElementId": wall, "labelClass": "Text", "text": "W-001", "style": {"anchor": "LeftTop", "height": 2.5},
            "begCoordinate": {"x": 5, "y": 0}, "midCoordinate": {"x": 5.5, "y": -0.5}, "endCoordinate": {"x": 6.5, "y": -0.5},
        }]})["elements"]
        details = self.details_of(label["elementId"])
        self.assertEqual(details["endCoordinate"], {"x": 6.5, "y": -0.5})
        (text,) = self.texts_of(label["elementId"])
        self.assertEqual(text["text"], "W-001")
        self.assertEqual(details["style"]["anchor"], "LeftTop")
        self.assertEqual(text["anchor"], "TopLeft")  # the primitives name anchors as every other anchor field does
        # The left baseline of a top-anchored 2.5 mm line lies 0.25 m (at 1:100) below the end point.
        self.assertAlmostEqual(text["loc"]["x"], 6.5)
        self.assertAlmostEqual(text["loc"]["y"], -0.75)
        # At 1:50 the same 2.5 mm stand 0.125 m high.
        self.host.call("Host.SetDrawingScale", {"scale": 50})
        try:
            (text,) = self.texts_of(label["elementId"])
        finally:
            self.host.call("Host.SetDrawingScale", {"scale": 100})
        self.assertAlmostEqual(text["loc"]["x"], 6.5)
        self.assertAlmostEqual(text["loc"]["y"], -0.625)

    def test_a_text_draws_its_autotexts_as_its_details_read_them(self):
        (created,) = self.host.execute_ok("CreateTexts", {"textsData": [{
            "coordinate": {"x": 2, "y": 3, "z": 0},
            "runs": [{"text": "<PROJECTNAME>", "effectProtected": True}, {"text": " story "}, {"text": "<STORYNAME>", "effectProtected": True}],
        }]})["elements"]
        shown = self.details_of(created["elementId"])["text"]
        story = next(story["name"] for story in self.stories if story["index"] == 0)
        self.assertTrue(shown.endswith(" story " + story), shown)
        self.assertNotIn("<", shown)
        self.assertEqual([text["text"] for text in self.texts_of(created["elementId"])], [shown])

    def test_with_the_section_current_only_the_error_is_answered(self):
        self.host.call("Host.ChangeWindow", {"databaseId": {"guid": self.section}})
        answer = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": element_list([self.first_of("Line")])})
        self.assertEqual(list(answer), ["error"])
        self.assertEqual(answer["error"]["code"], BAD_DATABASE)

    def test_the_section_draws_one_story_line_per_story(self):
        answer = self.host.execute_ok("GetStoryControlPrimitives", {"databaseId": {"guid": self.section}})
        lines = [primitive for primitive in answer["primitives"] if primitive["type"] == "Line"]
        self.assertEqual(len(lines), len(self.stories))
        levels = sorted(story["level"] for story in self.stories)
        self.assertEqual(sorted(line["c1"]["y"] for line in lines), levels)
        for line in lines:
            self.assertEqual(line["c1"]["y"], line["c2"]["y"])

    def test_story_control_refuses_the_floor_plan(self):
        answer = self.host.execute_ok("GetStoryControlPrimitives", {"databaseId": {"guid": FLOOR_PLAN_ID}})
        self.assertEqual(answer, {"error": {"code": BAD_DATABASE,
                                            "message": "The database must be a section, elevation or interior elevation."}})

    def test_the_schemas_refuse_other_fields(self):
        for command, parameters in (("GetDrawingPrimitivesOfElements", {"elements": [], "fields": []}),
                                    ("GetStoryControlPrimitives", {"databaseId": {"guid": FLOOR_PLAN_ID}, "extra": 1})):
            with self.subTest(command=command):
                self.assertIs(self.host.execute(command, parameters).get("succeeded"), False)


if __name__ == "__main__":
    unittest.main()
