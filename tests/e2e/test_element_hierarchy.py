"""Hierarchical elements over HTTP on the sample project: the subelements of the sample curtain
wall (an element that is not there answers an error item in its place), the owners of its panels, and one hierarchical editing mode at a time, entered on a column
and left with Cancel; a part deleted alone, as Archicad lets it go or keeps it in its curtain wall."""

import unittest

from orvak_host import HostTestCase, SavedSampleTestCase

CURTAIN_WALL = {"guid": "C0A1C0A1-0000-4000-8000-000000000000"}
FIRST_SEGMENT = {"guid": "C0A1C0A1-0000-4000-8000-000000000001"}
FIRST_PANEL = {"guid": "C0A1C0A1-0000-4000-8000-000000000013"}
COLUMN = {"guid": "9F6D665A-837F-4424-B07A-1B967B5CF1C5"}
MISSING = {"guid": "0E000000-0000-4000-8000-0000000000FF"}
SECOND_CURTAIN_WALL = {"guid": "C0A1C0A2-0000-4000-8000-000000000000"}
SECOND_WALL_PANEL = {"guid": "C0A1C0A2-0000-4000-8000-000000000017"}
JUNCTION = {"guid": "C0A1C0A3-0000-4000-8000-000000000001"}
REFUSED = -2130312312  # 0x81060388
NOT_FOUND = -2130313115  # 0x81060065


class ElementHierarchyTest(HostTestCase):

    def finish_quietly(self):
        self.host.execute("FinishHierarchicalEditing", {"accept": False})

    def test_subelements_of_the_sample_curtain_wall(self):
        answer = self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": [{"elementId": CURTAIN_WALL}, {"elementId": MISSING}]})
        parts, missing = answer["subelements"]
        self.assertEqual(missing, {"error": {"code": NOT_FOUND, "message": "Failed to get the subelements"}})
        self.assertEqual(list(parts), ["cWallSegments", "cWallFrames", "cWallPanels"])
        self.assertEqual(parts["cWallSegments"], [{"elementId": FIRST_SEGMENT}])
        self.assertEqual(len(parts["cWallFrames"]), 17)
        self.assertEqual(len(parts["cWallPanels"]), 6)
        self.assertEqual(parts["cWallPanels"][0], {"elementId": FIRST_PANEL})

    def test_owners_of_curtain_wall_panels(self):
        parts = self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": [{"elementId": CURTAIN_WALL}]})
        panels = parts["subelements"][0]["cWallPanels"]
        answer = self.host.execute_ok("GetHierarchicalElementOwners", {"elements": panels + [{"elementId": CURTAIN_WALL}], "ownerMode": "root"})
        owners = answer["owners"]
        self.assertEqual(len(owners), len(panels) + 1)
        for owner in owners[:-1]:
            self.assertEqual(owner, {"ownerElementId": CURTAIN_WALL, "hierarchicalElementType": "ChildElement"})
        self.assertEqual(owners[-1], {"ownerElementId": CURTAIN_WALL, "hierarchicalElementType": "MainElement"})

    def test_one_editing_mode_at_a_time(self):
        self.addCleanup(self.finish_quietly)
        self.assertEqual(self.host.execute_ok("EditHierarchicalElement", {"elementId": COLUMN}), {"success": True})
        second = self.host.execute_ok("EditHierarchicalElement", {"elementId": CURTAIN_WALL})
        self.assertFalse(second["success"])
        self.assertEqual(second["error"]["code"], REFUSED)

        self.assertEqual(self.host.execute_ok("FinishHierarchicalEditing", {"accept": False}), {"success": True})
        again = self.host.execute_ok("FinishHierarchicalEditing", {"accept": False})
        self.assertEqual(again, {"success": False, "error": {
            "code": REFUSED, "message": "Archicad is not in a hierarchical editing mode that can be finished."}})


class DeletedPartsTest(SavedSampleTestCase):

    def parts(self):
        return self.host.execute_ok("GetSubelementsOfHierarchicalElements", {"elements": [{"elementId": SECOND_CURTAIN_WALL}]})["subelements"][0]

    def counts(self):
        return {item["componentType"]: item["count"] for item in self.host.execute_ok("Get3DModelCounts", {})["counts"]}

    def delete(self, *ids):
        return self.host.execute_ok("DeleteElements", {"elements": [{"elementId": id} for id in ids]})["executionResults"]

    def test_a_junction_goes_alone_and_a_panel_stays_with_its_curtain_wall(self):
        whole = self.parts()
        self.assertEqual(whole["cWallJunctions"], [{"elementId": JUNCTION}])
        self.assertIn({"elementId": SECOND_WALL_PANEL}, whole["cWallPanels"])

        counts = self.counts()
        self.assertEqual(self.delete(JUNCTION), [{"success": True}])
        # The curtain wall's 3D model loses the junction's box: 1 body, 6 faces, 8 vertices, 12 edges.
        lost = {kind: counts[kind] - count for kind, count in self.counts().items() if counts[kind] != count}
        self.assertEqual(lost, {"Body": 1, "Pgon": 6, "Vect": 6, "Vert": 8, "Edge": 12, "Pedg": 24})
        after = self.parts()
        self.assertNotIn("cWallJunctions", after)
        self.assertEqual({key: value for key, value in whole.items() if key != "cWallJunctions"}, after)
        # Every part still listed reads.
        listed = [item for items in after.values() for item in items]
        owners = self.host.execute_ok("GetHierarchicalElementOwners", {"elements": listed})["owners"]
        self.assertEqual(owners, [{"ownerElementId": SECOND_CURTAIN_WALL, "hierarchicalElementType": "ChildElement"}] * len(listed))
        self.host.call("Host.Undo")
        self.assertEqual(self.parts(), whole)
        self.assertEqual(self.counts(), counts)

        self.assertEqual(self.delete(SECOND_WALL_PANEL), [{"success": False, "error": {"code": REFUSED, "message": "Failed to delete the element."}}])
        self.assertEqual(self.parts(), whole)
        # With its curtain wall it goes.
        self.assertEqual(self.delete(SECOND_WALL_PANEL, SECOND_CURTAIN_WALL), [{"success": True}, {"success": True}])
        self.assertEqual(self.host.execute_ok("GetHierarchicalElementOwners", {"elements": [{"elementId": JUNCTION}]})["owners"][0]["error"]["code"], NOT_FOUND)


if __name__ == "__main__":
    unittest.main()
