"""ModifyCurtainWalls over HTTP on the sample's three-segment curtain wall: a new reference line and
a new primary pattern in one step, read back with GetDetailsOfElements and the project state, with
one pattern change per segment in the call log. On a new 12 m facade, a panel schedule's job: one
cell of the pattern unit given another class, then a taller wall, every panel that keeps its place
and size staying the element it was, with its user data, label and link, through undo and redo."""

import json
import unittest

from orvak_host import HostTestCase

U_WALL = "C0A1C0A2-0000-4000-8000-000000000000"
SEGMENTS = ["C0A1C0A2-0000-4000-8000-000000000001", "C0A1C0A2-0000-4000-8000-000000000002",
            "C0A1C0A2-0000-4000-8000-000000000003"]
NEW_LINE = [{"x": 20.0, "y": 2.0}, {"x": 27.5, "y": 2.0}, {"x": 27.5, "y": 8.0}, {"x": 20.0, "y": 8.0}]


def element(guid):
    return {"elementId": {"guid": guid}}


class ModifyCurtainWallsTest(HostTestCase):

    def test_a_new_reference_line_and_primary_pattern_reach_every_segment(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        self.host.call("Host.ClearCallLog")
        answer = self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [
            dict(element(U_WALL), coordinates=NEW_LINE, primaryPattern={"sizes": [1.5], "logic": "FixedSizes"}),
        ]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        steps = self.host.call("Host.GetUndoSteps")["steps"][steps_before:]
        self.assertEqual([step["title"] for step in steps], ["Modify Curtain Walls"])

        # The wall once, then each segment's patterns once.
        keys = [call["key"] for call in self.host.call("Host.GetCallLog", {"function": "ACAPI_Element_Change"})["calls"]]
        self.assertEqual(len(keys), 4, keys)
        self.assertIn(U_WALL.lower(), keys[0].lower())
        for guid, key in zip(SEGMENTS, keys[1:]):
            self.assertIn(guid.lower(), key.lower())

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid) for guid in SEGMENTS],
                                                                "fields": ["details"]})["detailsOfElements"]
        for index, entry in enumerate(details):
            self.assertAlmostEqual(entry["details"]["begCoordinate"]["x"], NEW_LINE[index]["x"])
            self.assertAlmostEqual(entry["details"]["begCoordinate"]["y"], NEW_LINE[index]["y"])
            self.assertAlmostEqual(entry["details"]["endCoordinate"]["x"], NEW_LINE[index + 1]["x"])
            self.assertAlmostEqual(entry["details"]["endCoordinate"]["y"], NEW_LINE[index + 1]["y"])

        project = json.loads(self.host.call("Host.GetProjectState")["state"])["project"]
        by_guid = {entry["guid"]: entry for entry in project["elements"]}
        for guid in SEGMENTS:
            self.assertEqual(by_guid[guid]["memo"]["cWallSegPrimaryPattern"]["sizes"], [1.5])
        # 1.5 m columns: five along 7.5 m and four along 6 m, on each segment's one row.
        panels = by_guid[U_WALL]["memo"]["cWallPanels"]
        self.assertEqual([sum(1 for panel in panels if panel.get("segmentID", 0) == k) for k in range(3)], [5, 4, 5])

    def panels_now(self):
        return [item["elementId"]["guid"] for item in
                self.host.execute_ok("GetElementsByType", {"elementType": "CurtainWallPanel"})["elements"]]

    def class_names(self, guids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid) for guid in guids], "fields": ["details"]})
        return [entry["details"]["className"] for entry in answer["detailsOfElements"]]

    def test_a_cell_and_a_height_change_keep_the_panels_that_stay_in_place(self):
        before = set(self.panels_now())
        created = self.host.execute_ok("CreateCurtainWalls", {"curtainWallsData": [{
            "coordinates": [{"x": 0.0, "y": -1.0}, {"x": 12.0, "y": -1.0}], "zCoordinate": 0.0, "height": 3.0,
            "primaryPattern": {"sizes": [1.5, 1.5], "logic": "FixedSizes"},
            "secondaryPattern": {"sizes": [1.5, 1.5], "logic": "FixedSizes"}}]})
        wall = created["elements"][0]["elementId"]["guid"]
        # Eight 1.5 m columns by two 1.5 m rows, row by row from the bottom.
        panels = [guid for guid in self.panels_now() if guid not in before]
        self.assertEqual(len(panels), 16)
        names = self.class_names(panels)
        self.assertEqual(len(set(names)), 1, names)

        tagged = panels[8]	# row 1, column 0: the cell that changes
        stored = self.host.execute_ok("SetElementUserData", {"elementUserData": [
            {"elementId": {"guid": tagged}, "userData": [{"key": "schedule.mark", "value": "P-09"}]}]})
        self.assertEqual(stored, {"executionResults": [{"success": True}]})
        label = self.host.execute_ok("CreateLabels", {"labelsData": [{"parentElementId": {"guid": tagged}, "text": "P-09"}]})
        label = label["elements"][0]["elementId"]["guid"]
        self.host.execute_ok("LinkElements", {"links": [{"fromElementId": {"guid": tagged}, "toElementId": {"guid": panels[0]}, "flags": 1}]})

        answer = self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [
            dict(element(wall), cells=[{"columnIndex": 0, "rowIndex": 1, "panelClassIndex": 2}])]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        after_cells = [guid for guid in self.panels_now() if guid not in before]
        self.assertEqual(after_cells, panels)
        # The cell (0, 1) of the unit is every other panel of the upper row: four change class.
        changed = self.class_names(panels)
        self.assertEqual([i for i in range(16) if changed[i] != names[i]], [8, 10, 12, 14])
        self.assertEqual(len(set(changed[i] for i in (8, 10, 12, 14))), 1)

        def hanging_on_tagged():
            data = self.host.execute_ok("GetElementUserData", {"elements": [{"elementId": {"guid": tagged}}]})["elementUserData"]
            links = self.host.execute_ok("GetLinksOfElements", {"elements": [{"elementId": {"guid": tagged}}]})["linksOfElements"]
            parent = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(label)], "fields": ["details"]})
            return data, links, parent["detailsOfElements"][0]
        data, links, parent = hanging_on_tagged()
        self.assertEqual(data, [{"userData": [{"key": "schedule.mark", "value": "P-09"}]}])
        self.assertEqual(links, [{"links": [{"elementId": {"guid": panels[0]}, "flags": 1}]}])
        self.assertNotIn("error", parent)

        # 4.5 m high: a third 1.5 m row on top; the sixteen panels below keep their place and size.
        self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [dict(element(wall), height=4.5)]})
        taller = [guid for guid in self.panels_now() if guid not in before]
        self.assertEqual(len(taller), 24)
        self.assertEqual(taller[:16], panels)
        self.assertEqual(hanging_on_tagged(), (data, links, parent))

        self.host.call("Host.Undo")
        self.assertEqual([guid for guid in self.panels_now() if guid not in before], panels)
        self.host.call("Host.Undo")
        self.assertEqual(self.class_names(panels), names)
        self.host.call("Host.Redo")
        self.host.call("Host.Redo")
        self.assertEqual([guid for guid in self.panels_now() if guid not in before], taller)
        self.assertEqual(hanging_on_tagged(), (data, links, parent))

        # Up to the first floor and 2 m along: the whole grid moves, every panel with it.
        self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [dict(
            element(wall), floorIndex=1, coordinates=[{"x": 2.0, "y": -1.0}, {"x": 14.0, "y": -1.0}])]})
        self.assertEqual([guid for guid in self.panels_now() if guid not in before], taller)
        self.assertEqual(hanging_on_tagged(), (data, links, parent))

        # A row pattern of 2.25 m lays every row out anew: no panel keeps its place, and the label on
        # the one that went goes with it.
        self.host.execute_ok("ModifyCurtainWalls", {"curtainWallsWithDetails": [
            dict(element(wall), secondaryPattern={"sizes": [2.25], "logic": "FixedSizes"})]})
        relaid = [guid for guid in self.panels_now() if guid not in before]
        self.assertEqual(len(relaid), 16)
        self.assertFalse(set(relaid) & set(taller))
        gone = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(label)], "fields": ["details"]})
        self.assertIn("error", gone["detailsOfElements"][0])


if __name__ == "__main__":
    unittest.main()
