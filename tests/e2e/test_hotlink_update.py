"""Keeping hotlink nodes up to date over HTTP, as a user's script does it: repointing a node at
another module file and re-reading it, breaking a node so that its elements stay, deleting nodes
with their instances, and the Teamwork refusals while the hotlink management is not reserved."""

import json
import os
import shutil

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

SUCCESS = {"success": True}
NOT_A_NODE = {"success": False, "error": {"code": -2130313115,  # 0x81060065
                                          "message": "hotlinkNodeId is not a hotlink node"}}
NO_ACCESS_RIGHT = 0x81060133 - (1 << 32)
HOTLINK_MANAGEMENT = "HotlinkManagement"


class HotlinkUpdateTest(SavedSampleTestCase):

    folder_prefix = "hotlink-update-"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        walls = cls.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        # Two modules of different content: two walls, and one other wall.
        cls.module_a = os.path.join(cls.folder, "TwoWalls.mod")
        cls.module_b = os.path.join(cls.folder, "OneWall.mod")
        for path, elements in ((cls.module_a, walls[:2]), (cls.module_b, walls[2:3])):
            answer = cls.host.execute_ok("SaveAsModuleFile", {"moduleFilePath": path, "elements": elements})
            assert answer == SUCCESS, answer
        # What each module holds (its walls and what they carry): the sources its proxies name.
        cls.content_a = cls.module_content(cls.module_a)
        cls.content_b = cls.module_content(cls.module_b)
        assert cls.content_a and cls.content_b and cls.content_a.isdisjoint(cls.content_b)

    @staticmethod
    def module_markers(path):
        with open(path, encoding="utf-8") as f:
            return {e["marker"]["guid"].upper() for e in json.load(f)["elements"] if "marker" in e}

    @staticmethod
    def module_content(path):
        # The listed elements and the markers of the windows and doors among them.
        with open(path, encoding="utf-8") as f:
            elements = json.load(f)["elements"]
        return {e["guid"].upper() for e in elements} | {e["marker"]["guid"].upper() for e in elements if "marker" in e}

    def place(self, path):
        """A node of the module file with one instance; answers their ids."""
        created = self.host.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": [{"sourceLocation": path}]})
        node = created["hotlinkNodes"][0]["hotlinkNodeId"]
        placed = self.host.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [
            {"hotlinkNodeId": node, "origin": {"x": 10, "y": 0, "z": 0}}]})
        return node, placed["elements"][0]["elementId"]

    def proxy_table(self, instance):
        answer = self.host.execute_ok("GetHotlinkProxyElementTable", {"hotlinkInstances": [{"elementId": instance}]})
        table = answer["proxyElementTables"][0]
        self.assertIn("proxyElements", table, table)
        return {e["proxyElementId"]["guid"].upper(): e["sourceElementId"]["guid"].upper() for e in table["proxyElements"]}

    def element_guids(self):
        answer = self.host.execute_ok("GetAllElements")
        return {e["elementId"]["guid"].upper() for e in answer["elements"]}

    def owners(self, guids):
        answer = self.host.execute_ok("GetHotlinkOwnersOfElements",
                                      {"elements": [{"elementId": {"guid": g}} for g in guids]})
        return answer["hotlinkOwners"]

    def listed_nodes(self):
        def walk(nodes):
            for node in nodes:
                yield node
                yield from walk(node.get("children", []))
        return list(walk(self.host.execute_ok("GetHotlinks")["hotlinks"]))

    def run_for(self, command, items):
        return self.host.execute_ok(command, {"hotlinkNodes": items})["executionResults"]

    def test_relink_then_update_gives_proxies_of_the_new_content(self):
        node, instance = self.place(self.module_a)
        self.assertEqual(set(self.proxy_table(instance).values()), self.content_a)

        self.assertEqual(self.run_for("ChangeHotlinkNodes", [{"hotlinkNodeId": node, "sourceLocation": self.module_b}]),
                         [SUCCESS])
        # Relinking alone reads nothing: the old content stays until the update.
        self.assertEqual(set(self.proxy_table(instance).values()), self.content_a)
        listed = [n for n in self.listed_nodes() if n["hotlinkNodeId"]["guid"].upper() == node["guid"].upper()]
        self.assertEqual(len(listed), 1, listed)
        self.assertEqual(listed[0]["location"], self.module_b)
        self.assertEqual(listed[0]["name"], "TwoWalls.mod")  # the name stays as it was

        self.assertEqual(self.run_for("UpdateHotlinks", [{"hotlinkNodeId": node}]), [SUCCESS])
        table = self.proxy_table(instance)
        self.assertEqual(set(table.values()), self.content_b)
        self.assertTrue(set(table).isdisjoint(self.content_b))  # proxies are new elements, not the walls
        for owner in self.owners(table):
            self.assertTrue(owner["isInHotlink"], owner)

    def test_update_from_a_missing_file_answers_archicads_error_with_the_path(self):
        node, instance = self.place(self.module_a)
        gone = os.path.join(self.folder, "Gone.mod")
        shutil.copyfile(self.module_b, gone)
        self.assertEqual(self.run_for("ChangeHotlinkNodes", [{"hotlinkNodeId": node, "sourceLocation": gone}]),
                         [SUCCESS])
        os.remove(gone)
        [result] = self.run_for("UpdateHotlinks", [{"hotlinkNodeId": node}])
        self.assertFalse(result["success"], result)
        self.assertEqual(result["error"]["message"], "Failed to update the hotlink from " + gone)
        self.assertNotEqual(result["error"]["code"], 0)
        # Nothing changed: the old proxies are still there.
        self.assertEqual(set(self.proxy_table(instance).values()), self.content_a)

    def test_relink_refusals(self):
        node, _ = self.place(self.module_a)
        missing = os.path.join(self.folder, "Missing.mod")
        results = self.run_for("ChangeHotlinkNodes", [
            {"hotlinkNodeId": node, "sourceLocation": missing},
            {"hotlinkNodeId": node, "sourceLocation": ""},
            {"hotlinkNodeId": node, "sourceLocation": "/"},
            {"hotlinkNodeId": {"guid": ""}, "sourceLocation": self.module_b},
        ])
        # Archicad refuses a file it cannot find, with its own code.
        self.assertFalse(results[0]["success"], results[0])
        self.assertNotEqual(results[0]["error"]["code"], 0)
        self.assertEqual(results[0]["error"]["message"], "Failed to change the hotlink node's source to " + missing)
        self.assertEqual(results[1:], [
            {"success": False, "error": {"code": BAD_PARAMETERS, "message": "hotlinkNodeId or sourceLocation is missing"}},
            {"success": False, "error": {"code": BAD_PARAMETERS, "message": "sourceLocation is not a valid path"}},
            NOT_A_NODE,
        ])

    def test_break_leaves_the_elements_as_ordinary_ones(self):
        node, instance = self.place(self.module_a)
        table = self.proxy_table(instance)
        markers = self.module_markers(self.module_a)
        # Markers come with their openings and are not listed apart.
        proxies = {proxy for proxy, source in table.items() if source not in markers}
        self.assertEqual(self.run_for("BreakHotlinkNodes", [{"hotlinkNodeId": node}]), [SUCCESS])

        elements = self.element_guids()
        self.assertTrue(proxies <= elements)
        self.assertNotIn(instance["guid"].upper(), elements)
        self.assertEqual(self.owners(sorted(proxies)), [{"isInHotlink": False}] * len(proxies))
        self.assertEqual([n for n in self.listed_nodes() if n["hotlinkNodeId"]["guid"].upper() == node["guid"].upper()], [])
        # The node is gone: breaking it again names no node.
        self.assertEqual(self.run_for("BreakHotlinkNodes", [{"hotlinkNodeId": node}]), [NOT_A_NODE])

    def test_delete_twice_in_one_request_removes_the_node_and_its_elements(self):
        before = self.element_guids()
        node, instance = self.place(self.module_a)
        proxies = set(self.proxy_table(instance))
        self.assertEqual(len(proxies), len(self.content_a))  # one proxy per module element and marker

        results = self.run_for("DeleteHotlinkNodes", [{"hotlinkNodeId": node}, {"hotlinkNodeId": node}])
        self.assertEqual(results, [SUCCESS, NOT_A_NODE])
        self.assertEqual(self.element_guids(), before)

    def test_empty_lists_answer_empty_results(self):
        for command in ("UpdateHotlinks", "ChangeHotlinkNodes", "BreakHotlinkNodes", "DeleteHotlinkNodes"):
            with self.subTest(command=command):
                self.assertEqual(self.run_for(command, []), [])

    def test_teamwork_refuses_break_and_delete_until_the_hotlink_management_is_reserved(self):
        node_a, instance_a = self.place(self.module_a)
        node_b, _ = self.place(self.module_b)
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        try:
            for command, prefix in (("BreakHotlinkNodes", "Failed to break the hotlink node "),
                                    ("DeleteHotlinkNodes", "Failed to delete the hotlink node ")):
                with self.subTest(command=command):
                    [result] = self.run_for(command, [{"hotlinkNodeId": node_a}])
                    self.assertFalse(result["success"], result)
                    self.assertEqual(result["error"], {"code": NO_ACCESS_RIGHT, "message": prefix + "TwoWalls.mod"})
            # Refused, so nothing changed.
            self.assertEqual(set(self.proxy_table(instance_a).values()), self.content_a)

            self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": [HOTLINK_MANAGEMENT]})
            self.assertEqual(self.run_for("BreakHotlinkNodes", [{"hotlinkNodeId": node_a}]), [SUCCESS])
            self.assertEqual(self.run_for("DeleteHotlinkNodes", [{"hotlinkNodeId": node_b}]), [SUCCESS])
        finally:
            self.host.call("Host.SetTeamworkProject", {"teamwork": False})

    def test_a_step_archicad_does_not_run_answers_its_error(self):
        node, instance = self.place(self.module_a)
        for command in ("BreakHotlinkNodes", "DeleteHotlinkNodes"):
            with self.subTest(command=command):
                self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": -2130313215})
                answer = self.host.execute_ok(command, {"hotlinkNodes": [{"hotlinkNodeId": node}]})
                self.assertEqual(answer, {"error": {"code": -2130313215, "message": "Failed to open an undoable command."}})
        self.assertEqual(set(self.proxy_table(instance).values()), self.content_a)


if __name__ == "__main__":
    import unittest
    unittest.main()
