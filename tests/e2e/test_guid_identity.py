"""Guids over HTTP, as scripts of two hosts see them: each fresh host hands out guids of its own,
a repeatable run is asked for explicitly, and a module edited in another host never gives a new
element the guid of one it deleted, so the proxies of a hotlink keep source and proxy apart."""

import json
import os
import shutil
import tempfile
import unittest

from orvak_host import Host

SUCCESS = {"success": True}
NO_SEED = {"ORVAK_GUID_SEED": ""}
# Both hosts on the same stream: what two fresh hosts shared before guids were random.
SAME_STREAM = {"ORVAK_GUID_SEED": "0"}


def wall(x, y):
    return {"begCoordinate": {"x": x, "y": y}, "endCoordinate": {"x": x + 2, "y": y}}


class GuidIdentityTest(unittest.TestCase):

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="guid-identity-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def host(self, env):
        host = Host(env=env)
        host.start()
        self.addCleanup(host.stop)
        return host

    @staticmethod
    def create_walls(host, *walls):
        answer = host.execute_ok("CreateWalls", {"wallsData": list(walls)})
        return [item["elementId"]["guid"].upper() for item in answer["elements"]]

    def first_guids(self, env):
        host = self.host(env)
        made = self.create_walls(host, wall(0, 40), wall(0, 42))
        answer = host.execute_ok("CreateIssue", {"name": "First"})
        return made + [answer["issueId"]["guid"].upper()]

    def test_each_fresh_host_hands_out_its_own_guids_unless_a_stream_is_asked_for(self):
        one, other = self.first_guids(NO_SEED), self.first_guids(NO_SEED)
        self.assertTrue(set(one).isdisjoint(other), (one, other))
        self.assertEqual(len(set(one)), 3)
        # Asked for, the stream repeats: what the suites that need known guids rely on.
        self.assertEqual(self.first_guids(SAME_STREAM), self.first_guids(SAME_STREAM))

    def proxy_sources(self, host, instance):
        answer = host.execute_ok("GetHotlinkProxyElementTable", {"hotlinkInstances": [{"elementId": instance}]})
        return {e["proxyElementId"]["guid"].upper(): e["sourceElementId"]["guid"].upper()
                for e in answer["proxyElementTables"][0]["proxyElements"]}

    def test_a_module_edited_in_another_host_gives_no_new_wall_a_deleted_walls_guid(self):
        module = os.path.join(self.folder, "Block.mod")
        author = self.host(SAME_STREAM)
        walls = self.create_walls(author, wall(0, 40), wall(0, 43))
        saved = author.execute_ok("SaveAsModuleFile", {"moduleFilePath": module,
                                                       "elements": [{"elementId": {"guid": g}} for g in walls]})
        self.assertEqual(saved, SUCCESS)

        # The campus is on the same stream too: its proxies must not take the guids of their sources.
        campus = self.host(SAME_STREAM)
        node = campus.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": [{"sourceLocation": module}]})["hotlinkNodes"][0]
        placed = campus.execute_ok("CreateHotlinkInstances", {"hotlinkInstances": [
            {"hotlinkNodeId": node["hotlinkNodeId"], "origin": {"x": 50, "y": 0, "z": 0}}]})
        instance = placed["elements"][0]["elementId"]
        before = self.proxy_sources(campus, instance)
        self.assertEqual(set(before.values()), set(walls))
        self.assertTrue(set(before).isdisjoint(walls), (before, walls))

        # A second host on the same stream opens the module, deletes a wall and draws new ones.
        editor = self.host(SAME_STREAM)
        editor.call("Host.OpenProject", {"path": module})
        deleted = editor.execute_ok("DeleteElements", {"elements": [{"elementId": {"guid": walls[0]}}]})
        self.assertEqual(deleted, {"executionResults": [SUCCESS]})
        drawn = self.create_walls(editor, wall(0, 40), wall(0, 46), wall(0, 49))
        self.assertTrue(set(drawn).isdisjoint(walls), (drawn, walls))
        # Undo brings the deleted wall back beside the new ones, each under its own guid.
        editor.call("Host.Undo")
        editor.call("Host.Undo")
        kept = {e["elementId"]["guid"].upper() for e in editor.execute_ok("GetAllElements")["elements"]}
        self.assertIn(walls[0], kept)
        editor.call("Host.Redo")
        editor.call("Host.Redo")
        editor.call("Host.SaveProject", {"path": module})
        with open(module, encoding="utf-8") as f:
            held = [e["guid"].upper() for e in json.load(f)["elements"]]
        self.assertEqual(sorted(held), sorted([walls[1]] + drawn))

        self.assertEqual(campus.execute_ok("UpdateHotlinks", {"hotlinkNodes": [{"hotlinkNodeId": node["hotlinkNodeId"]}]}),
                         {"executionResults": [SUCCESS]})
        after = self.proxy_sources(campus, instance)
        self.assertEqual(set(after.values()), set([walls[1]] + drawn))
        # The kept wall keeps its proxy; each new wall has a proxy of its own, none the deleted wall's.
        old_proxy = {source: proxy for proxy, source in before.items()}
        self.assertIn(old_proxy[walls[1]], after)
        self.assertNotIn(old_proxy[walls[0]], after)
        self.assertTrue(set(after).isdisjoint(walls + drawn))


if __name__ == "__main__":
    unittest.main()
