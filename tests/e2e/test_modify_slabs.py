"""ModifySlabs over HTTP on the sample project: holes removed while the outline stays, and a
four-point slab given six points, each read back with GetDetailsOfElements."""

import unittest

from orvak_host import HostTestCase

PLAIN_SLAB = "BACDBB57-8DCF-47C7-B634-2447E47C5645"
SLAB_WITH_HOLES = "B777EAF4-E3C1-41E2-A706-5B05162781A8"
CONCRETE = "A788986A-E0E8-4ACA-B5BC-8633C6727C64"	# surface index 2


def element(guid):
    return {"elementId": {"guid": guid}}


def points(*pairs):
    return [{"x": x, "y": y} for x, y in pairs]


class ModifySlabsTest(HostTestCase):

    def slab_details(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid)], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def test_an_empty_hole_list_removes_the_holes_and_keeps_the_outline(self):
        before = self.slab_details(SLAB_WITH_HOLES)
        self.assertGreater(len(before["holes"]), 0)
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])

        answer = self.host.execute_ok("ModifySlabs", {"slabsWithDetails": [dict(element(SLAB_WITH_HOLES), holes=[])]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        after = self.slab_details(SLAB_WITH_HOLES)
        self.assertEqual(after["holes"], [])
        self.assertEqual(after["polygonOutline"], before["polygonOutline"])
        self.assertEqual(after["thickness"], before["thickness"])
        steps = self.host.call("Host.GetUndoSteps")["steps"][steps_before:]
        self.assertEqual([step["title"] for step in steps], ["Modify Slabs"])

    def test_six_outline_points_on_a_four_point_slab_are_saved(self):
        self.assertEqual(len(self.slab_details(PLAIN_SLAB)["polygonOutline"]), 5)
        six = points((0, 0), (5, -1), (10, 0), (10, 8), (5, 9), (0, 8))

        answer = self.host.execute_ok("ModifySlabs", {"slabsWithDetails": [dict(element(PLAIN_SLAB), polygonOutline=six)]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        # The saved polygon closes on its first point.
        self.assertEqual(self.slab_details(PLAIN_SLAB)["polygonOutline"], six + six[:1])

    def test_every_edge_of_a_new_polygon_takes_the_side_surface(self):
        five = points((0, 0), (5, 0), (5, 5), (2, 6), (0, 5))
        answer = self.host.execute_ok("ModifySlabs", {"slabsWithDetails": [dict(
            element(SLAB_WITH_HOLES), polygonOutline=five, sideMaterial={"overridden": True, "attributeId": {"guid": CONCRETE}})]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        memo = self.host.call("Host.GetElementRecord", {"elementId": {"guid": SLAB_WITH_HOLES}})["memo"]
        self.assertEqual(memo["pends"], [0, 6])
        # Entry 0 stands for no coordinate; the closing one repeats the first vertex.
        self.assertEqual(memo["sideMaterials"], [0] + [2] * 6)
        self.assertEqual(len(set(memo["vertexIDs"][1:6])), 5)


if __name__ == "__main__":
    unittest.main()
