"""Placing and changing hotlink instances over HTTP, and asking which hotlink an element comes from:
a module of the sample project's walls is placed, moved, rotated and mirrored, its proxies traced
back to their source walls, and its source file's status read."""

import math
import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

SUCCESS = {"success": True}
NOT_AN_INSTANCE = {"code": -2130313103,  # 0x81060071
                   "message": "The element is not a hotlink instance"}


def transform(point, origin, angle, mirrored):
    """Where the instance's matrix puts a point of the module."""
    x = -point["x"] if mirrored else point["x"]
    c, s = math.cos(angle), math.sin(angle)
    return c * x - s * point["y"] + origin[0], s * x + c * point["y"] + origin[1]


# The sample's own garden module, listed beside what a test makes.
GARDEN = "9FAE7C33-8B40-4BA7-B5FB-7004C32864FD"


class HotlinkInstancesTest(SavedSampleTestCase):

    def hotlinks(self):
        """GetHotlinks without the sample's garden module."""
        return [node for node in self.host.execute_ok("GetHotlinks")["hotlinks"] if node["hotlinkNodeId"]["guid"] != GARDEN]

    folder_prefix = "hotlink-instances-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.walls = cls.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        cls.module = os.path.join(cls.folder, "Walls.mod")
        answer = cls.host.execute_ok("SaveAsModuleFile", {"moduleFilePath": cls.module, "elements": cls.walls[:3]})
        assert answer == SUCCESS, answer

    def setUp(self):
        super().setUp()
        created = self.host.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": [{"sourceLocation": self.module}]})
        self.node = created["hotlinkNodes"][0]["hotlinkNodeId"]

    def place(self, **placement):
        item = {"hotlinkNodeId": self.node, "origin": {"x": 10, "y": 0, "z": 0}}
        item.update(placement)
        answer = self.host.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [item]})
        [element] = answer["elements"]
        self.assertIn("elementId", element, element)
        return element["elementId"]

    def change(self, *items):
        return self.host.execute_ok("ChangeHotlinkInstances", {"hotlinkInstances": list(items)})["executionResults"]

    def details(self, ids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": i} for i in ids],
                                                               "fields": ["details"]})
        return [entry["details"] for entry in answer["detailsOfElements"]]

    def proxy_table(self, instance):
        answer = self.host.execute_ok("GetHotlinkProxyElementTable", {"hotlinkInstances": [{"elementId": instance}]})
        [table] = answer["proxyElementTables"]
        return {e["proxyElementId"]["guid"]: e["sourceElementId"]["guid"] for e in table["proxyElements"]}

    def assert_proxies_placed(self, instance, origin, angle, mirrored):
        table = self.proxy_table(instance)
        sources = {w["elementId"]["guid"].upper(): w["elementId"] for w in self.walls[:3]}
        # One proxy per module element: the walls and the openings that went with them.
        self.assertEqual(len({s.upper() for s in table.values()}), len(table))
        self.assertLessEqual(set(sources), {s.upper() for s in table.values()})
        proxies = [p for p in table if table[p].upper() in sources]
        placed = self.details([{"guid": p} for p in proxies])
        originals = self.details([sources[table[p].upper()] for p in proxies])
        for proxy, source in zip(placed, originals):
            expected = transform(source["begCoordinate"], origin, angle, mirrored)
            self.assertAlmostEqual(proxy["begCoordinate"]["x"], expected[0], places=6)
            self.assertAlmostEqual(proxy["begCoordinate"]["y"], expected[1], places=6)

    def test_placed_instance_shows_one_proxy_per_module_element(self):
        instance = self.place(rotationAngle=math.pi / 2)
        self.assert_proxies_placed(instance, (10, 0), math.pi / 2, False)
        [details] = self.details([instance])
        self.assertEqual(details["hotlinkNodeId"]["guid"].upper(), self.node["guid"].upper())
        self.assertAlmostEqual(details["rotationAngle"], math.pi / 2)
        self.assertFalse(details["mirrored"])

    def test_owners_name_the_instance_of_a_proxy_and_nothing_for_a_wall(self):
        instance = self.place(rotationAngle=math.pi / 2)
        proxy = next(iter(self.proxy_table(instance)))
        answer = self.host.execute_ok("GetHotlinkOwnersOfElements", {"elements": [
            {"elementId": {"guid": proxy}}, self.walls[5], {"elementId": {"guid": "00000000-0000-0000-0000-0000000000AB"}}]})
        owned, wall, unknown = answer["hotlinkOwners"]
        self.assertTrue(owned["isInHotlink"], owned)
        self.assertEqual(owned["hotlinkInstanceId"]["guid"].upper(), instance["guid"].upper())
        self.assertEqual(wall, {"isInHotlink": False})
        self.assertEqual(unknown, {"error": {"code": -2130313115, "message": "Failed to find the element."}})

    def test_moving_keeps_elevation_rotation_and_mirroring(self):
        instance = self.place(origin={"x": 10, "y": 0, "z": 1.5}, rotationAngle=math.pi / 2, mirrored=True)
        self.assertEqual(self.change({"elementId": instance, "origin": {"x": 1, "y": 2}}), [SUCCESS])
        [details] = self.details([instance])
        self.assertAlmostEqual(details["origin"]["x"], 1)
        self.assertAlmostEqual(details["origin"]["y"], 2)
        self.assertAlmostEqual(details["origin"]["z"], 1.5)
        self.assertAlmostEqual(details["rotationAngle"], math.pi / 2)
        self.assertTrue(details["mirrored"])
        self.assert_proxies_placed(instance, (1, 2), math.pi / 2, True)

    def test_rotating_or_mirroring_alone_keeps_the_rest(self):
        instance = self.place(origin={"x": 3, "y": 4, "z": 0.5}, rotationAngle=0.5)
        self.assertEqual(self.change({"elementId": instance, "mirrored": True}), [SUCCESS])
        [details] = self.details([instance])
        self.assertAlmostEqual(details["rotationAngle"], 0.5)
        self.assertTrue(details["mirrored"])
        self.assertEqual(self.change({"elementId": instance, "rotationAngle": -1.0, "skipNested": True}), [SUCCESS])
        [details] = self.details([instance])
        self.assertAlmostEqual(details["rotationAngle"], -1.0)
        self.assertTrue(details["mirrored"])
        self.assertTrue(details["skipNested"])
        self.assertEqual((details["origin"]["x"], details["origin"]["y"]), (3, 4))
        self.assertAlmostEqual(details["origin"]["z"], 0.5)
        self.assert_proxies_placed(instance, (3, 4), -1.0, True)

    def test_change_without_fields_keeps_the_instance(self):
        instance = self.place(rotationAngle=0.25)
        before = self.details([instance])
        self.assertEqual(self.change({"elementId": instance}, {"elementId": instance, "layerIndex": 0}), [SUCCESS, SUCCESS])
        self.assertEqual(self.details([instance]), before)

    def test_change_refusals(self):
        instance = self.place()
        results = self.change({"elementId": self.walls[0]["elementId"], "origin": {"x": 1}},
                              {"elementId": instance, "floorDifference": 40000},
                              {"elementId": instance, "origin": {"x": 5, "y": 6}})
        self.assertEqual(results[0], {"success": False, "error": NOT_AN_INSTANCE})
        self.assertFalse(results[1]["success"])
        self.assertEqual(results[1]["error"]["code"], BAD_PARAMETERS)
        self.assertIn("floorDifference", results[1]["error"]["message"])
        self.assertEqual(results[2], SUCCESS)
        # The refused floor difference changed nothing of its instance.
        [details] = self.details([instance])
        self.assertEqual(details["floorDifference"], 0)
        answer = self.host.execute_ok("GetHotlinkProxyElementTable", {"hotlinkInstances": [self.walls[0]]})
        self.assertEqual(answer, {"proxyElementTables": [{"error": NOT_AN_INSTANCE}]})

    def test_proxies_are_not_editable_for_grouping_as_for_moving_and_deleting(self):
        instance = self.place()
        proxies = [{"elementId": {"guid": p}} for p in list(self.proxy_table(instance))[:2]]
        not_editable = "The element was not {}, because it is not editable."
        moved = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            dict(proxies[0], moveVector={"x": 1, "y": 0, "z": 0})]})["executionResults"]
        self.assertEqual(moved[0]["error"]["message"], not_editable.format("moved"))
        deleted = self.host.execute_ok("DeleteElements", {"elements": proxies[:1]})["executionResults"]
        self.assertEqual(deleted[0]["error"]["message"], not_editable.format("deleted"))
        grouped = self.host.execute_ok("CreateGroups", {"elementGroups": [{"elements": proxies}]})["groupGuids"]
        self.assertEqual(len(grouped), 1)
        self.assertIn("error", grouped[0], grouped)
        self.assertEqual(grouped[0]["error"]["message"], "Failed to create group.")
        groups = self.host.execute_ok("GetGroupsOfElements", {"elements": proxies})["groupGuids"]
        self.assertTrue(all("error" in g for g in groups), groups)
        # The instance itself is the user's to group, with a wall of the project.
        grouped = self.host.execute_ok("CreateGroups", {"elementGroups": [
            {"elements": [{"elementId": instance}, self.walls[5]]}]})["groupGuids"]
        self.assertIn("groupId", grouped[0], grouped)

    def test_story_out_of_range_fails_its_item_only(self):
        answer = self.host.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [
            {"hotlinkNodeId": self.node, "origin": {}, "floorIndex": 65536},
            {"hotlinkNodeId": {"guid": ""}, "origin": {}},
            {"hotlinkNodeId": self.node, "origin": {}},
        ]})
        story, missing, placed = answer["elements"]
        self.assertEqual(story["error"]["code"], BAD_PARAMETERS)
        self.assertIn("floorIndex", story["error"]["message"])
        self.assertEqual(missing, {"error": {"code": -2130313115, "message": "hotlinkNodeId is not a hotlink node"}})
        self.assertIn("elementId", placed)
        instances = [i for n in self.hotlinks() for i in n.get("instances", [])]
        self.assertEqual(len(instances), 1, instances)

    def test_step_that_archicad_refuses_answers_its_code(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060001 - 2**32})
        answer = self.host.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [
            {"hotlinkNodeId": self.node, "origin": {}}]})
        self.assertEqual(answer, {"error": {"code": 0x81060001 - 2**32, "message": "Failed to open an undoable command."}})

    def test_source_status_of_the_module_and_of_a_missing_file(self):
        missing = os.path.join(self.folder, "Gone.mod")
        answer = self.host.execute_ok("GetHotlinkSourceStatus", {"hotlinks": [
            {"location": self.module}, {"location": missing}, {"location": ""}]})
        self.assertEqual(answer["hotlinkSourceStatuses"], [
            {"status": "SourceAvailable"}, {"status": "SourceMissing"},
            {"error": {"code": BAD_PARAMETERS, "message": "location is missing"}}])


if __name__ == "__main__":
    unittest.main()
