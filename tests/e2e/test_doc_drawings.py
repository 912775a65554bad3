"""A script places the sample's worksheet on a second layout while "Sections" is current, reads the
box of what the new Drawing shows, relinks it to the section's view, and reads the numbering grid
of a layout. The second layout, "Plans", is added to a saved copy of the sample. Every answer is
checked against the command's response schema."""

import json
import unittest
import uuid

from orvak_host import SavedSampleTestCase

BOOK_ROOT = "7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04"
LAYOUT_WINDOW = 5
SHEET_WIDTH, SHEET_HEIGHT = 0.42, 0.297


def gid(guid):
    return {"guid": guid}


class DocDrawingsTest(SavedSampleTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(cls.sample, encoding="utf-8") as file:
            project = json.load(file)
        cls.plans = str(uuid.uuid4()).upper()
        project["databases"].append({"type": "Layout", "guid": cls.plans, "name": "Plans", "ref": "A.02", "linkedElement": None})
        project["navigator"].append({"guid": str(uuid.uuid4()).upper(), "parent": BOOK_ROOT, "map": 4, "itemType": 14,
                                     "database": cls.plans, "source": None, "floorNum": 0, "name": "Plans", "id": "A.02"})
        cls.project = project
        cls.with_plans = cls.path(cls, "WithPlans.pln")
        with open(cls.with_plans, "w", encoding="utf-8") as file:
            json.dump(project, file)

        databases = {database["name"]: database["guid"] for database in project["databases"]}
        cls.sections = databases["Sections"]
        cls.worksheet = databases["Stair Worksheet"]
        items = {(item["map"], item["name"]): item for item in project["navigator"]}
        cls.worksheet_item = items[(1, "Stair Worksheet")]["guid"]
        cls.section_item = items[(1, "Section A-A")]["guid"]

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.OpenProject", {"path": self.with_plans})

    def worksheet_box(self):
        """The box of the worksheet's lines, from the project's own geometry."""
        points = [point for element in self.project["elements"]
                  if element["database"] == self.worksheet and element["type"] == "Line"
                  for point in (element["record"].get("begC", [0.0, 0.0]), element["record"].get("endC", [0.0, 0.0]))]
        self.assertTrue(points)
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return min(xs), min(ys), max(xs), max(ys)

    def place_worksheet_on_plans(self):
        self.host.call("Host.ChangeWindow", {"databaseId": gid(self.sections)})
        self.host.call("Host.ClearCallLog")
        answer = self.host.execute_ok("CreateDrawings", {"drawingsData": [
            {"navigatorItemId": gid(self.worksheet_item), "layoutDatabaseId": gid(self.plans),
             "position": {"x": 0.3, "y": 0.2}, "drawingScale": 20, "name": "Stairs"}]})
        return answer["elements"][0]["elementId"]["guid"]

    def test_a_drawing_placed_on_another_layout_and_relinked(self):
        drawing = self.place_worksheet_on_plans()

        # Sections is the current database again, and once the command has returned its window
        # shows it: the window and the current database agree between commands.
        switches = self.host.call("Host.GetCallLog", {"function": "ACAPI_Database_ChangeCurrentDatabase"})["calls"]
        self.assertEqual([call["key"] for call in switches], [f"{LAYOUT_WINDOW}:{self.plans}", f"{LAYOUT_WINDOW}:{self.sections}"])
        self.assertEqual(self.host.call("Host.GetCurrentWindow")["databaseId"]["guid"], self.sections)
        record = self.host.call("Host.GetElementRecord", {"elementId": gid(drawing)})
        self.assertEqual(record["record"]["name"], "Stairs")
        self.assertEqual(record["record"]["nameType"], 2)

        # What the Drawing shows: the worksheet's lines at 1:20, centred on its position.
        x_min, y_min, x_max, y_max = self.worksheet_box()
        half_w, half_h = (x_max - x_min) * 0.05 / 2, (y_max - y_min) * 0.05 / 2
        box = self.host.execute_ok("GetDrawingContentBoxes", {"elements": [{"elementId": gid(drawing)}]})["contentBoxes"][0]["contentBox"]
        for key, expected in (("xMin", 0.3 - half_w), ("yMin", 0.2 - half_h), ("xMax", 0.3 + half_w), ("yMax", 0.2 + half_h)):
            self.assertAlmostEqual(box[key], expected, places=9, msg=key)
        self.assertEqual(self.host.execute_ok("UpdateDrawings", {"elements": [{"elementId": gid(drawing)}]}), {"success": True})

        # The Drawing is on Plans: from Sections it is not found; on Plans it is relinked, a new
        # Drawing of the section in the old one's place.
        relink = {"drawingsWithNewLinks": [
            {"elementId": gid(drawing), "navigatorItemId": gid(self.section_item), "layoutDatabaseId": gid(self.plans)}]}
        not_here = self.host.execute_ok("ChangeDrawingLink", relink)["elements"][0]
        self.assertEqual(not_here["error"]["message"], "Failed to find the Drawing to relink.")
        self.host.call("Host.ChangeWindow", {"databaseId": gid(self.plans)})
        answer = self.host.execute_ok("ChangeDrawingLink", relink)
        relinked = answer["elements"][0]["elementId"]["guid"]
        self.assertNotEqual(relinked, drawing)
        self.assertFalse(self.host.request("Host.GetElementRecord", {"elementId": gid(drawing)})["succeeded"])
        moved = self.host.call("Host.GetElementRecord", {"elementId": gid(relinked)})["record"]
        for key in ("pos", "ratio", "angle", "drawingScale", "modelOffset", "name", "nameType"):
            self.assertEqual(moved.get(key), record["record"].get(key), key)
        self.assertEqual(moved["drawingGuid"], self.section_item)

        relinked_box = self.host.execute_ok("GetDrawingContentBoxes", {"elements": [{"elementId": gid(relinked)}]})
        centre = relinked_box["contentBoxes"][0]["contentBox"]
        self.assertAlmostEqual((centre["xMin"] + centre["xMax"]) / 2, 0.3, places=9)
        self.assertAlmostEqual((centre["yMin"] + centre["yMax"]) / 2, 0.2, places=9)

    def test_the_numbering_grid_belongs_to_a_layout(self):
        self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        answer = self.host.execute_ok("GetDrawingNumberingGridLines")
        self.assertEqual(answer["error"]["code"], -2130313110)

        self.host.call("Host.ChangeWindow", {"databaseId": gid(self.sections)})
        lines = self.host.execute_ok("GetDrawingNumberingGridLines")["lines"]
        vertical = [line for line in lines if line["begC"]["x"] == line["endC"]["x"]]
        horizontal = [line for line in lines if line["begC"]["y"] == line["endC"]["y"]]
        self.assertGreaterEqual(len(vertical), 2)
        self.assertGreaterEqual(len(horizontal), 2)
        self.assertEqual(len(vertical) + len(horizontal), len(lines))
        for line in lines:
            for end in (line["begC"], line["endC"]):
                self.assertTrue(0 < end["x"] < SHEET_WIDTH and 0 < end["y"] < SHEET_HEIGHT, line)


if __name__ == "__main__":
    unittest.main()
