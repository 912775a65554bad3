"""A documentation lead cuts a section across the house, places it on the sample's "Sections" layout
at 1:50 and rescales it: the Drawing's bounds and content box are its paper size, and follow every
scale it is given; a scale no Drawing can have is refused and changes nothing, a custom one is kept
as given. A View Map view of the section is placed too and then deleted: its Drawing shows its
source as missing, and updating it is refused. Every answer is checked against the command's
response schema."""

import json
import math
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

DELETED = -2130312914      # 0x8106012E
NULL_GUID = "00000000-0000-0000-0000-000000000000"
WORKING_VIEWS = "909C6A54-9174-4CAB-B004-26AA9E04DD61"

# The section (5, -2) -> (5, 10), depth 6, shows 9 m of the house along its line and its height
# from 0.25 m below ground to the roof's top: the roof turns at 6 m on its pivot line y = -0.5 and
# rises 0.35 rad over 9 m, 0.25 m thick, so 6 + 9 tan 0.35 + 0.25 / cos 0.35 = 9.55139 m; at 1:50
# that is 0.18 x 0.19603 m of paper around the Drawing's position (0.1, 0.3).
MODEL_WIDTH, MODEL_HEIGHT = 9.0, 0.25 + 6.0 + 9.0 * math.tan(0.35) + 0.25 / math.cos(0.35)
POSITION = (0.1, 0.3)


def gid(guid):
    return {"guid": guid}


def paper_box(scale):
    half_w, half_h = MODEL_WIDTH / scale / 2, MODEL_HEIGHT / scale / 2
    return {"xMin": POSITION[0] - half_w, "yMin": POSITION[1] - half_h, "xMax": POSITION[0] + half_w, "yMax": POSITION[1] + half_h}


class DrawingScalesTest(SavedSampleTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(cls.sample, encoding="utf-8") as file:
            project = json.load(file)
        cls.layout = next(database["guid"] for database in project["databases"] if database["name"] == "Sections")

    def section_item(self):
        answer = self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": {"x": 5, "y": -2}, "endCoordinate": {"x": 5, "y": 10}, "depth": 6, "name": "Check Section"}]})
        section = answer["elements"][0]["elementId"]
        database = self.host.call("Host.GetElementRecord", {"elementId": section})["record"]["databaseID"]
        tree = self.host.execute_ok("GetNavigatorItemTree", {"navigatorMapId": "ProjectMap"})["navigatorItemTree"]
        stack = [tree]
        while stack:
            item = stack.pop()
            if item.get("name") == "Check Section" and item.get("type") == "SectionItem":
                found = self.host.execute_ok("GetDatabaseIdFromNavigatorItemId", {"navigatorItemIds": [
                    {"navigatorItemId": item["navigatorItemId"]}]})["databases"][0]
                self.assertEqual(found["databaseId"]["guid"], database)
                return item["navigatorItemId"]
            stack.extend(child for entry in item.get("children", []) for child in entry.values())
        self.fail("the new section has no Project Map item")

    def place(self, item, scale=50):
        self.host.call("Host.ChangeWindow", {"databaseId": gid(self.layout)})
        answer = self.host.execute_ok("CreateDrawings", {"drawingsData": [
            {"navigatorItemId": item, "position": {"x": POSITION[0], "y": POSITION[1]}, "drawingScale": scale}]})
        return answer["elements"][0]["elementId"]

    def details(self, drawing):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": drawing}], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def content_box(self, drawing):
        return self.host.execute_ok("GetDrawingContentBoxes", {"elements": [{"elementId": drawing}]})["contentBoxes"][0]["contentBox"]

    def set_scale(self, drawing, scale, **others):
        answer = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": drawing, "details": {"typeSpecificDetails": {"drawingScale": scale, **others}}}]})
        return answer["executionResults"][0]

    def assert_box(self, box, expected, what):
        for key in ("xMin", "yMin", "xMax", "yMax"):
            self.assertAlmostEqual(box[key], expected[key], places=9, msg=f"{what} {key}")

    def test_bounds_and_content_box_are_paper_sizes_that_follow_the_scale(self):
        drawing = self.place(self.section_item())
        self.assert_box(self.content_box(drawing), {"xMin": 0.01, "yMin": 0.3 - MODEL_HEIGHT / 100, "xMax": 0.19, "yMax": 0.3 + MODEL_HEIGHT / 100}, "1:50")
        for scale in (20, 1, 7.5, 50):
            with self.subTest(scale=scale):
                self.assertEqual(self.set_scale(drawing, scale), {"success": True})
                details = self.details(drawing)
                self.assertEqual(details["drawingScale"], scale)
                self.assert_box(self.content_box(drawing), paper_box(scale), f"content box at 1:{scale}")
                self.assert_box(details["bounds"], paper_box(scale), f"bounds at 1:{scale}")

        # Dragged on the sheet, the bounds go with it.
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": drawing, "moveVector": {"x": 0.05, "y": -0.02, "z": 0.0}}]})
        self.assertEqual(moved["executionResults"], [{"success": True}])
        bounds = self.details(drawing)["bounds"]
        expected = paper_box(50)
        self.assert_box(bounds, {"xMin": expected["xMin"] + 0.05, "yMin": expected["yMin"] - 0.02,
                                 "xMax": expected["xMax"] + 0.05, "yMax": expected["yMax"] - 0.02}, "moved")

    def test_a_scale_no_drawing_can_have_changes_nothing(self):
        drawing = self.place(self.section_item(), scale=100)
        before = self.details(drawing)
        for scale in (0, -20, 1e9):
            with self.subTest(scale=scale):
                result = self.set_scale(drawing, scale, hasBorderLine=not before["hasBorderLine"])
                self.assertEqual(result["success"], False)
                self.assertEqual(result["error"]["code"], BAD_PARAMETERS)
                self.assertEqual(result["error"]["message"], "Failed to change element")
                self.assertEqual(self.details(drawing), before)
        self.assertEqual(self.set_scale(drawing, 7.5), {"success": True})
        self.assertEqual(self.details(drawing)["drawingScale"], 7.5)

    def test_a_drawing_of_a_deleted_view_shows_its_source_as_missing(self):
        section = self.section_item()
        view = self.host.execute_ok("CreateViewsInViewMap", {"viewsData": [
            {"navigatorItemId": section, "parentNavigatorItemId": gid(WORKING_VIEWS), "name": "Check view"}]})
        view = view["navigatorItems"][0]["navigatorItemId"]
        of_view = self.place(view)
        of_section = self.place(section)
        self.assertEqual(self.details(of_view)["navigatorItemId"], view)
        shown = self.content_box(of_view)

        deleted = self.host.execute_ok("DeleteNavigatorItems", {"navigatorItemIds": [{"navigatorItemId": view}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertEqual(self.details(of_view)["navigatorItemId"], gid(NULL_GUID))
        self.assertEqual(self.details(of_section)["navigatorItemId"], section)
        # It still shows what it showed, and cannot be updated; the other Drawing can.
        self.assertEqual(self.content_box(of_view), shown)
        for elements in ([of_view], [of_section, of_view]):
            answer = self.host.execute_ok("UpdateDrawings", {"elements": [{"elementId": drawing} for drawing in elements]})
            self.assertEqual(answer, {"success": False, "error": {"code": DELETED, "message": "Failed to update drawings."}})
        self.assertEqual(self.host.execute_ok("UpdateDrawings", {"elements": [{"elementId": of_section}]}), {"success": True})


if __name__ == "__main__":
    unittest.main()
