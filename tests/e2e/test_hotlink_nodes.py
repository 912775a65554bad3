"""Hotlink nodes over HTTP, as a user's script brings module files in: the sample's walls saved as a
module, nodes found or created for it, and the node trees that GetHotlinks lists."""

import math
import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

NOT_A_NODE = -2130313115  # 0x81060065
# The sample's own garden module, listed beside what a test makes.
GARDEN = "9FAE7C33-8B40-4BA7-B5FB-7004C32864FD"


class HotlinkNodesTest(SavedSampleTestCase):

    def hotlinks(self):
        """GetHotlinks without the sample's garden module."""
        return [node for node in self.host.execute_ok("GetHotlinks")["hotlinks"] if node["hotlinkNodeId"]["guid"] != GARDEN]

    folder_prefix = "hotlink-nodes-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        walls = cls.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        cls.wall_count = len(walls)
        cls.module = os.path.join(cls.folder, "Walls.mod")
        answer = cls.host.execute_ok("SaveAsModuleFile", {"moduleFilePath": cls.module, "elements": walls})
        assert answer == {"success": True}, answer

    def create(self, *nodes):
        return self.host.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": list(nodes)})["hotlinkNodes"]

    def can_place(self):
        answer = self.host.call("API.IsAddOnCommandAvailable", {"addOnCommandId": {
            "commandNamespace": "OrvakCommand", "commandName": "CreateHotlinkInstances"}})
        return answer.get("available") is True

    def place(self, node_id, **placement):
        item = {"hotlinkNodeId": node_id, "origin": {"x": 10, "y": 0, "z": 0}, "rotationAngle": math.pi / 2}
        item.update(placement)
        elements = self.host.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [item]})["elements"]
        self.assertIn("elementId", elements[0], elements)
        return elements[0]["elementId"]

    def test_the_same_file_in_other_letter_case_finds_the_node(self):
        first, again = self.create({"sourceLocation": self.module},
                                   {"sourceLocation": self.module.replace("Walls.mod", "WALLS.MOD")})
        self.assertEqual(first["existing"], False)
        self.assertEqual(again, {"hotlinkNodeId": first["hotlinkNodeId"], "existing": True})
        # A later request finds it too, whatever name it asks for.
        self.assertEqual(self.create({"sourceLocation": self.module, "name": "Other"}),
                         [{"hotlinkNodeId": first["hotlinkNodeId"], "existing": True}])

    def test_an_unplaced_node_is_listed_with_its_id_only(self):
        node_id = self.create({"sourceLocation": self.module})[0]["hotlinkNodeId"]
        hotlinks = self.hotlinks()
        self.assertEqual(len(hotlinks), 1)
        self.assertEqual(hotlinks[0]["hotlinkNodeId"], node_id)
        for field in ("location", "name", "type"):
            self.assertNotIn(field, hotlinks[0])

    def test_a_placed_node_is_listed_with_location_name_type_and_instance(self):
        if not self.can_place():
            self.skipTest("CreateHotlinkInstances is not registered")
        node_id = self.create({"sourceLocation": self.module})[0]["hotlinkNodeId"]
        instance = self.place(node_id)
        hotlinks = self.hotlinks()
        self.assertEqual(hotlinks, [{"location": self.module, "hotlinkNodeId": node_id, "name": "Walls.mod",
                                     "type": "Module", "instances": [{"elementId": instance}]}])

    def test_a_long_name_is_cut_on_a_character_boundary(self):
        if not self.can_place():
            self.skipTest("CreateHotlinkInstances is not registered")
        long_name = "a" * 254 + "\U0001F600" + "b" * 50
        node_id = self.create({"sourceLocation": self.module, "name": long_name})[0]["hotlinkNodeId"]
        self.place(node_id)
        listed = self.hotlinks()[0]
        self.assertEqual(listed["name"], "a" * 254)

    def test_a_nested_module_is_listed_under_its_parent(self):
        if not self.can_place():
            self.skipTest("CreateHotlinkInstances is not registered")
        self.place(self.create({"sourceLocation": self.module})[0]["hotlinkNodeId"])
        outer = os.path.join(self.folder, "Outer.pln")
        self.host.call("Host.SaveProject", {"path": outer})
        self.host.call("Host.OpenProject", {"path": self.sample})
        created = self.create({"sourceLocation": outer})
        self.assertIn("hotlinkNodeId", created[0], created)
        outer_id = created[0]["hotlinkNodeId"]
        self.place(outer_id)
        hotlinks = self.hotlinks()
        self.assertEqual([node["hotlinkNodeId"] for node in hotlinks], [outer_id])
        # The outer project brings the sample's garden module along, nested too.
        children = [child for child in hotlinks[0]["children"] if child.get("name") != "Garden"]
        self.assertEqual(len(hotlinks[0]["children"]), 2)
        self.assertEqual(len(children), 1)
        self.assertEqual(children[0].get("location"), self.module)
        self.assertNotIn("children", children[0])

    def test_item_errors_leave_the_other_items(self):
        answer = self.create({"sourceLocation": ""}, {"sourceLocation": "/"},
                             {"sourceLocation": self.module, "refFloorIndex": 40000},
                             {"sourceLocation": os.path.join(self.folder, "Missing.mod")},
                             {"sourceLocation": self.module, "storyRangeType": "SingleStory", "refFloorIndex": -1})
        self.assertEqual(answer[:3], [
            {"error": {"code": BAD_PARAMETERS, "message": "sourceLocation is missing"}},
            {"error": {"code": BAD_PARAMETERS, "message": "sourceLocation is not a valid path"}},
            {"error": {"code": BAD_PARAMETERS, "message": "The value of 'refFloorIndex' is out of range."}}])
        self.assertEqual(answer[3]["error"]["message"],
                         "Failed to create the hotlink node from " + os.path.join(self.folder, "Missing.mod"))
        self.assertEqual(answer[4]["existing"], False)
        self.assertEqual(len(self.hotlinks()), 1)

    def test_a_step_that_archicad_does_not_run_is_an_error(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060001 - 2**32})
        answer = self.host.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": [{"sourceLocation": self.module}]})
        self.assertEqual(answer, {"error": {"code": 0x81060001 - 2**32, "message": "Failed to open an undoable command."}})
        self.assertEqual(self.hotlinks(), [])


if __name__ == "__main__":
    unittest.main()
