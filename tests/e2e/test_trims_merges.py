"""Trims and merges over HTTP on the sample project: TrimElements trims a wall with the sample roof
and GetElementTrims answers the trim on both sides until RemoveElementTrims or Undo takes it back;
MergeElements joins two walls that meet, GetMergedElements answers the merge on either wall, and
UnmergeElements separates them whatever the order within the pair."""

import unittest

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
EAST_WALL = {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"}
ROOF = {"guid": "468CAED5-3C94-4097-AA9B-E5A3BFEB26E4"}
TEXT = {"guid": "5BC7F0B4-BE85-44AA-857F-C501ECB3D74E"}
# Used by the deletion test only: one host serves the whole class.
NORTH_WALL = {"guid": "37254239-7E4E-4D3E-8F20-87A41F6620F6"}
WEST_WALL = {"guid": "598DF79F-252C-44A9-852F-7F0A26A58C8A"}

NOT_TRIMMED = {"trimmedBy": [], "trims": []}


def items(*ids):
    return [{"elementId": i} for i in ids]


class TrimsMergesTest(HostTestCase):

    def trims_of(self, *ids):
        return self.host.execute_ok("GetElementTrims", {"elements": items(*ids)})["elementTrims"]

    def merges_of(self, *ids):
        return self.host.execute_ok("GetMergedElements", {"elements": items(*ids)})["elementMerges"]

    def test_roof_trims_a_wall_seen_from_both_sides(self):
        answer = self.host.execute_ok("TrimElements", {"elements": items(SOUTH_WALL), "trimmingElement": ROOF, "trimType": "KeepOutside"})
        self.assertEqual(answer, {"success": True})
        self.assertEqual(self.trims_of(SOUTH_WALL, ROOF, EAST_WALL), [
            {"trimmedBy": [{"elementId": ROOF, "trimType": "KeepOutside"}], "trims": []},
            {"trimmedBy": [], "trims": items(SOUTH_WALL)},
            NOT_TRIMMED])
        self.host.call("Host.Undo")
        self.assertEqual(self.trims_of(SOUTH_WALL, ROOF), [NOT_TRIMMED, NOT_TRIMMED])

        # Without a trimming element the roof of the list trims the others, keeping the inside.
        self.host.execute_ok("TrimElements", {"elements": items(ROOF, SOUTH_WALL, EAST_WALL)})
        self.assertEqual(self.trims_of(ROOF)[0]["trims"], items(SOUTH_WALL, EAST_WALL))
        removed = self.host.execute_ok("RemoveElementTrims", {"elementPairs": [
            {"elementId": EAST_WALL, "trimmingElementId": ROOF}, {"elementId": ROOF, "trimmingElementId": EAST_WALL}]})
        self.assertEqual(removed["executionResults"][0], {"success": True})
        self.assertFalse(removed["executionResults"][1]["success"])
        self.assertEqual(self.trims_of(SOUTH_WALL, EAST_WALL), [
            {"trimmedBy": [{"elementId": ROOF, "trimType": "KeepInside"}], "trims": []}, NOT_TRIMMED])

    def test_trim_refusals(self):
        refused = self.host.execute_ok("TrimElements", {"elements": items(SOUTH_WALL, TEXT, ROOF)})
        self.assertEqual(refused["success"], False)
        self.assertEqual(refused["error"]["code"], 0x81060069 - (1 << 32))
        answer = self.host.execute("TrimElements", {"elements": items(SOUTH_WALL), "trimmingElement": ROOF, "trimType": "Sideways"})
        self.assertFalse(answer["succeeded"])

    def test_merge_of_two_walls_that_meet(self):
        self.assertEqual(self.host.execute_ok("MergeElements", {"elements": items(SOUTH_WALL, EAST_WALL)}), {"success": True})
        self.assertEqual(self.merges_of(SOUTH_WALL, EAST_WALL, ROOF), [
            {"mergedElements": items(EAST_WALL)}, {"mergedElements": items(SOUTH_WALL)}, {"mergedElements": []}])
        unmerged = self.host.execute_ok("UnmergeElements", {"elementPairs": [
            {"elementId1": EAST_WALL, "elementId2": SOUTH_WALL}, {"elementId1": SOUTH_WALL, "elementId2": EAST_WALL}]})
        self.assertEqual(unmerged["executionResults"][0], {"success": True})
        self.assertFalse(unmerged["executionResults"][1]["success"])
        self.assertEqual(self.merges_of(SOUTH_WALL, EAST_WALL), [{"mergedElements": []}, {"mergedElements": []}])

    def test_a_deleted_element_takes_its_merge_along(self):
        self.host.execute_ok("MergeElements", {"elements": items(NORTH_WALL, WEST_WALL)})
        self.host.execute_ok("DeleteElements", {"elements": items(WEST_WALL)})
        merges = self.merges_of(WEST_WALL, NORTH_WALL)
        self.assertEqual(merges[0]["error"]["message"], "Failed to read the elements merged with the element.")
        self.assertEqual(merges[1], {"mergedElements": []})


if __name__ == "__main__":
    unittest.main()
