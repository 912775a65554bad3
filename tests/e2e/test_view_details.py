"""GetDetailsOfElements over HTTP for the sample's section, markers, hotlink and layout drawing, as a
script reads them: from the floor plan, then with the layout opened by Host.ChangeWindow."""

import json
import math
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
BAD_DATABASE = -2130313110  # 0x8106006A


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


class ViewDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sample = read_sample()
        cls.elements = sample["elements"]
        cls.databases = sample["databases"]
        cls.navigator = sample["navigator"]

    def one(self, predicate):
        found = [element for element in self.elements if predicate(element)]
        self.assertEqual(len(found), 1)
        return found[0]

    def entries(self, guids, fields=None):
        parameters = {"elements": element_list(guids)}
        if fields is not None:
            parameters["fields"] = fields
        return self.host.execute_ok("GetDetailsOfElements", parameters)["detailsOfElements"]

    def open_window(self, parameters):
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        return self.host.call("Host.ChangeWindow", parameters)

    def test_the_section_marker_looks_from_its_line_to_its_depth_line(self):
        marker = self.one(lambda e: e["type"] == "CutPlane" and e["record"].get("cutPlName") == "Section A-A")
        details = self.entries([marker["guid"]], ["details"])[0]["details"]
        record = marker["record"]
        beg, end = record["begC"], record["endC"]
        self.assertEqual(details["startCoordinate"], {"x": beg[0], "y": beg[1]})
        self.assertEqual(details["endCoordinate"], {"x": end[0], "y": end[1]})
        self.assertAlmostEqual(details["depth"], record["depth"])
        # The view direction is a unit normal of the line, pointing at the depth line.
        direction = details["viewDirection"]
        self.assertAlmostEqual(math.hypot(direction["x"], direction["y"]), 1.0)
        self.assertAlmostEqual(direction["x"] * (end[0] - beg[0]) + direction["y"] * (end[1] - beg[1]), 0.0)
        depth_point = details["depthCoordinates"][0]
        self.assertAlmostEqual(beg[0] + direction["x"] * details["depth"], depth_point["x"])
        self.assertAlmostEqual(beg[1] + direction["y"] * details["depth"], depth_point["y"])

    def test_an_element_placed_through_the_hotlink_names_its_instance(self):
        instance = self.one(lambda e: e["type"] == "Hotlink")
        placed = self.one(lambda e: e.get("hotlinkGuid") == instance["guid"])
        plain = next(e for e in self.elements if e["type"] == placed["type"] and "hotlinkGuid" not in e)
        hotlink_entry, placed_entry, plain_entry = self.entries([instance["guid"], placed["guid"], plain["guid"]],
                                                                ["type", "hotlinkId", "details"])
        self.assertEqual(placed_entry["hotlinkId"], {"guid": instance["guid"]})
        self.assertNotIn("hotlinkId", plain_entry)
        self.assertNotIn("hotlinkId", hotlink_entry)
        details = hotlink_entry["details"]
        matrix = instance["record"]["transformation"]
        self.assertEqual(details["hotlinkType"], "Module")
        self.assertEqual(details["hotlinkNodeId"], {"guid": instance["record"]["hotlinkNodeGuid"]})
        self.assertEqual(details["origin"], {"x": matrix[3], "y": matrix[7], "z": matrix[11]})
        self.assertAlmostEqual(details["rotationAngle"], math.atan2(-matrix[1], matrix[5]))
        self.assertFalse(details["mirrored"])

    def test_the_layout_drawing_is_read_where_it_lives(self):
        layout = next(database for database in self.databases if database["type"] == "Layout")
        drawing = self.one(lambda e: e["type"] == "Drawing" and e["database"] == layout["guid"])
        section_item = next(item for item in self.navigator if item["name"] == "Section A-A" and item["itemType"] == 3)

        self.assertEqual(self.entries([drawing["guid"]], ["type", "id", "details"]), [{"type": "Drawing", "fromOtherDatabase": True}])

        window = self.open_window({"databaseId": {"guid": layout["guid"]}})
        self.assertEqual(window, {"windowType": "Layout", "databaseId": {"guid": layout["guid"]}, "name": layout["name"]})
        self.assertEqual(self.host.call("Host.GetCurrentWindow"), window)
        entry = self.entries([drawing["guid"]])[0]
        self.assertNotIn("fromOtherDatabase", entry)
        details = entry["details"]
        self.assertEqual(details["navigatorItemId"], {"guid": section_item["guid"]})
        self.assertTrue(details["isCutWithFrame"])
        frame = drawing["memo"]["coords"][1:]
        self.assertEqual(details["clipPolygon"], [{"x": x, "y": y} for x, y in frame])
        self.assertEqual(details["nameType"], "ViewIdAndName")
        self.assertNotIn("customName", details)
        self.assertNotIn("titleElementId", details)

        self.assertEqual(self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"}), {"windowType": "FloorPlan", "name": "Floor Plan"})
        self.assertEqual(self.entries([drawing["guid"]], ["type"]), [{"type": "Drawing", "fromOtherDatabase": True}])

    def test_a_marker_opens_the_view_it_links_to(self):
        marker = self.one(lambda e: e["type"] == "Detail")
        window = self.open_window({"markerId": {"guid": marker["guid"]}})
        self.assertEqual(window["windowType"], "Detail")
        self.assertEqual(window["databaseId"], {"guid": marker["record"]["databaseID"]})
        # The marker itself lives on the floor plan.
        self.assertEqual(self.entries([marker["guid"]], ["type"]), [{"type": "Detail", "fromOtherDatabase": True}])

    def test_a_window_that_is_not_there_is_refused_and_the_current_one_stays(self):
        before = self.host.call("Host.GetCurrentWindow")
        answer = self.host.request("Host.ChangeWindow", {"databaseId": {"guid": "0BADF00D-0000-4000-8000-000000000001"}})
        self.assertEqual(answer["succeeded"], False)
        self.assertEqual(answer["error"]["code"], BAD_DATABASE)
        self.assertEqual(self.host.request("Host.ChangeWindow", {"windowType": "Layout"})["succeeded"], False)
        self.assertEqual(self.host.call("Host.GetCurrentWindow"), before)


if __name__ == "__main__":
    unittest.main()
