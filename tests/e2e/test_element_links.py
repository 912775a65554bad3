"""Connections, relations and links over HTTP on the sample project: GetConnectedElements of a
wall answers exactly its windows, GetRelationsOfElements reads the connections of a wall and the
zones beside a door, and LinkElements records a directed link that GetLinksOfElements answers on
its start element only, that Undo takes back and that goes with a deleted element."""

import unittest

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
EAST_WALL = {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"}
WEST_WALL = {"guid": "598DF79F-252C-44A9-852F-7F0A26A58C8A"}
INNER_WALL = {"guid": "53D1255E-3AD1-4898-B10F-7D64CDBA7392"}
SOUTH_WINDOWS = [{"guid": "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"}, {"guid": "6DAE0412-B978-4575-A174-0D2E36EED2A2"}]
INNER_DOOR = {"guid": "C35FF27D-D56E-417E-938C-D8C05BD68BBA"}
LIVING_ROOM = {"guid": "A0C8536E-626F-40A3-95F2-A985DBA32EE1"}
KITCHEN = {"guid": "623EBBF1-3C2B-4CC3-8CE7-B33C7B440E0B"}


def items(*ids):
    return [{"elementId": i} for i in ids]


class ElementLinksTest(HostTestCase):

    def links_of(self, *ids):
        return self.host.execute_ok("GetLinksOfElements", {"elements": items(*ids)})["linksOfElements"]

    def undo(self):
        self.host.call("Host.Undo")

    def test_connected_windows_of_a_wall(self):
        answer = self.host.execute_ok("GetConnectedElements", {"elements": items(SOUTH_WALL), "connectedElementType": "Window"})
        self.assertEqual(answer, {"connectedElements": [{"elements": items(*SOUTH_WINDOWS)}]})

    def test_relations_of_a_wall_and_a_door(self):
        relations = self.host.execute_ok("GetRelationsOfElements", {"elements": items(SOUTH_WALL, INNER_DOOR)})["relations"]
        wall = relations[0]["wallConnections"]
        self.assertEqual(wall["connectedToBeginPoint"], [{"elementId": WEST_WALL, "connectedWithBeginPoint": False}])
        self.assertEqual(wall["connectedToEndPoint"], [{"elementId": EAST_WALL, "connectedWithBeginPoint": True}])
        self.assertEqual(relations[1], {"openingRelations": {"fromRoom": LIVING_ROOM, "toRoom": KITCHEN}})

    def test_link_is_reported_on_its_start_only_and_undone_with_its_step(self):
        results = self.host.execute_ok("LinkElements", {"links": [{"fromElementId": SOUTH_WALL, "toElementId": EAST_WALL, "flags": 5}]})
        self.assertEqual(results, {"executionResults": [{"success": True}]})
        self.assertEqual(self.links_of(SOUTH_WALL, EAST_WALL),
                         [{"links": [{"elementId": EAST_WALL, "flags": 5}]}, {"links": []}])
        # The other direction is another link: removing it fails and leaves this one in place.
        unlinked = self.host.execute_ok("UnlinkElements", {"links": [{"fromElementId": EAST_WALL, "toElementId": SOUTH_WALL}]})
        self.assertFalse(unlinked["executionResults"][0]["success"])
        self.assertEqual(self.links_of(SOUTH_WALL)[0]["links"], [{"elementId": EAST_WALL, "flags": 5}])
        # The refused unlink changed nothing, so the one Undo takes the link back.
        steps = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]
        self.assertEqual(steps[-2:], ["LinkElements", "UnlinkElements"])
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "LinkElements"})
        self.assertEqual(self.links_of(SOUTH_WALL), [{"links": []}])

    def test_unlink_removes_one_direction(self):
        self.host.execute_ok("LinkElements", {"links": [{"fromElementId": SOUTH_WALL, "toElementId": INNER_WALL, "flags": 1},
                                                        {"fromElementId": INNER_WALL, "toElementId": SOUTH_WALL, "flags": 2}]})
        self.addCleanup(self.undo)
        self.host.execute_ok("UnlinkElements", {"links": [{"fromElementId": INNER_WALL, "toElementId": SOUTH_WALL}]})
        self.addCleanup(self.undo)
        self.assertEqual(self.links_of(SOUTH_WALL, INNER_WALL),
                         [{"links": [{"elementId": INNER_WALL, "flags": 1}]}, {"links": []}])

    def test_refused_step_is_a_whole_command_error(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060001})
        answer = self.host.execute_ok("LinkElements", {"links": [{"fromElementId": SOUTH_WALL, "toElementId": EAST_WALL}]})
        self.assertEqual(answer["error"]["message"], "Failed to open an undoable command.")
        self.assertEqual(self.links_of(SOUTH_WALL), [{"links": []}])


if __name__ == "__main__":
    unittest.main()
