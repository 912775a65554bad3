"""Groups over HTTP on the sample project: CreateGroups of two walls makes a group that
GetGroupsOfElements names, SetUserDataOfGroups stores a pair that GetUserDataOfGroups reads back
in layout 1, Undo takes the group back, and UngroupElements dissolves it."""

import base64
import unittest

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
EAST_WALL = {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"}


def items(*ids):
    return [{"elementId": i} for i in ids]


class ElementGroupsTest(HostTestCase):

    def group_walls(self):
        answer = self.host.execute_ok("CreateGroups", {"elementGroups": [{"elements": items(SOUTH_WALL, EAST_WALL)}]})
        return answer["groupGuids"][0]["groupId"]

    def groups_of(self, *ids):
        return self.host.execute_ok("GetGroupsOfElements", {"elements": items(*ids)})["groupGuids"]

    def test_group_user_data_and_ungroup(self):
        group = self.group_walls()
        self.assertEqual(self.groups_of(SOUTH_WALL, EAST_WALL), [{"groupId": group}, {"groupId": group}])

        stored = self.host.execute_ok("SetUserDataOfGroups", {"groups": [{"groupId": group}], "pairs": [{"key": "phase", "value": "2"}]})
        self.assertEqual(stored, {"executionResults": [{"success": True}]})
        user_data = self.host.execute_ok("GetUserDataOfGroups", {"groups": [{"groupId": group}]})["userDataOfGroups"][0]["userData"]
        self.assertEqual(user_data["dataVersion"], 1)
        self.assertEqual(user_data["platformSign"], 28013)
        self.assertNotIn("\n", user_data["data"])
        self.assertEqual(base64.b64decode(user_data["data"]), b"phase\x002\x00")
        self.assertEqual(user_data["pairs"], [{"key": "phase", "value": "2"}])

        ungrouped = self.host.execute_ok("UngroupElements", {"groups": [{"groupId": group}]})
        self.assertEqual(ungrouped, {"executionResults": [{"success": True}]})
        for entry in self.groups_of(SOUTH_WALL, EAST_WALL):
            self.assertEqual(entry["error"]["message"], "The element is not part of any group.")

    def test_undo_takes_the_group_back(self):
        self.group_walls()
        steps = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]
        self.assertEqual(steps[-1], "Create Element Groups")
        self.host.call("Host.Undo")
        self.assertIn("error", self.groups_of(SOUTH_WALL)[0])


if __name__ == "__main__":
    unittest.main()
