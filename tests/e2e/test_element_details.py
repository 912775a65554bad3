"""GetDetailsOfElements over HTTP, as a script reads the sample project: every wall's cut fill,
then the entries of the other kinds a script meets."""

import json
import math
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
NOWHERE_ID = "0BADF00D-0000-4000-8000-000000000001"
BAD_ID = -2130313115  # 0x81060065


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def polygon_area(coordinates):
    twice = sum(a["x"] * b["y"] - b["x"] * a["y"] for a, b in zip(coordinates, coordinates[1:] + coordinates[:1]))
    return abs(twice) / 2.0


class ElementDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        project = read_sample()
        cls.sample = {element["guid"]: element for element in project["elements"]}
        cls.sample_openings = project.get("openings", [])

    def first_of(self, element_type, database=None):
        return next(guid for guid, element in self.sample.items()
                    if element["type"] == element_type and element["database"] == database)

    def test_straight_ground_floor_walls_draw_length_times_thickness_less_their_openings(self):
        walls = [item["elementId"]["guid"] for item in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]]
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list(walls), "fields": ["floorPlanPolygons"]})
        entries = answer["detailsOfElements"]
        self.assertEqual(len(entries), len(walls))
        checked = 0
        for guid, entry in zip(walls, entries):
            wall = self.sample[guid.upper()]
            record = wall["record"]
            if wall["floorInd"] != 0 or record.get("angle", 0.0) != 0.0:
                continue
            with self.subTest(wall=guid):
                self.assertEqual(list(entry), ["floorPlanPolygons"])
                beg, end = record.get("begC", [0.0, 0.0]), record.get("endC", [0.0, 0.0])
                length = math.hypot(end[0] - beg[0], end[1] - beg[1])
                # The plan is cut at 1.1 m, through every window (0.9 to 2.3 m) and door of the
                # ground floor and the Opening elements upright in a wall there: each leaves a gap
                # of its width.
                openings = [element["record"]["openingBase"]["width"] for element in self.sample.values()
                            if element["type"] in ("Window", "Door") and element["record"].get("owner", "").upper() == guid.upper()]
                for opening in self.sample_openings:
                    xs = [corner[0] for corner in opening["polygon"][0]]
                    zs = [opening["anchor"][2] + corner[1] * opening["yAxis"][2] for corner in opening["polygon"][0]]
                    if opening["parent"].upper() == guid.upper() and opening["yAxis"] == [0.0, 0.0, 1.0] and min(zs) < 1.1 < max(zs):
                        openings.append(max(xs) - min(xs))
                gaps = sum(openings)
                self.assertEqual(len(entry["floorPlanPolygons"]), len(openings) + 1)
                area = sum(polygon_area(polygon["coordinates"][:-1]) for polygon in entry["floorPlanPolygons"])
                self.assertAlmostEqual(area, (length - gaps) * record["thickness"], places=6)
                checked += 1
        self.assertGreaterEqual(checked, 5)

    def test_the_entries_a_script_meets(self):
        window = self.first_of("Window")
        text = self.first_of("Text")
        detail_line = next(guid for guid, element in self.sample.items() if element["type"] == "Line" and element["database"] is not None)
        answer = self.host.execute_ok("GetDetailsOfElements", {
            "elements": element_list([text, window, NOWHERE_ID]), "fields": ["floorPlanPolygons", "details"]})
        text_entry, window_entry, nowhere = answer["detailsOfElements"]
        self.assertEqual(list(text_entry), ["details"])
        self.assertEqual(text_entry["details"]["text"], "Orvak Sample House - Ground Floor")
        self.assertEqual(window_entry["details"]["ownerElementId"], {"guid": self.sample[window]["record"]["owner"]})
        self.assertEqual(window_entry["details"]["ownerElementType"], "Wall")
        self.assertNotIn("floorPlanPolygons", window_entry)
        self.assertEqual(nowhere, {"error": {"code": BAD_ID, "message":
                                             'Failed to get the details of element (element guid: "%s")' % NOWHERE_ID}})

        only_polygons = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list([text]), "fields": ["floorPlanPolygons"]})
        self.assertEqual(only_polygons, {"detailsOfElements": [{}]})
        other_database = self.host.execute_ok("GetDetailsOfElements", {"elements": element_list([detail_line]), "fields": ["id"]})
        self.assertEqual(other_database, {"detailsOfElements": [{"fromOtherDatabase": True}]})

    def test_every_element_of_the_plan_answers_a_full_entry(self):
        every = self.host.execute_ok("GetAllElements")["elements"]
        entries = self.host.execute_ok("GetDetailsOfElements", {"elements": every})["detailsOfElements"]
        self.assertEqual(len(entries), len(every))
        for item, entry in zip(every, entries):
            element = self.sample[item["elementId"]["guid"].upper()]
            with self.subTest(element=element["type"]):
                self.assertEqual(entry["type"], element["type"])
                self.assertEqual(entry["floorIndex"], element["floorInd"])
                self.assertIn("details", entry)


if __name__ == "__main__":
    unittest.main()
