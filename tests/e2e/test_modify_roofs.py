"""ModifyRoofs over HTTP on the sample project: the single-plane roof is refused, and the levels and
contour given to the multi-plane roof are read back with GetDetailsOfElements."""

import unittest

from orvak_host import HostTestCase

SINGLE_PLANE_ROOF = "1677B239-C75D-4E2D-8F0E-4AE2CAF3FA76"
MULTI_PLANE_ROOF = "468CAED5-3C94-4097-AA9B-E5A3BFEB26E4"
NOT_SUPPORTED = -2130312313  # 0x81060387


def element(guid):
    return {"elementId": {"guid": guid}}


def xy(x, y):
    return {"x": x, "y": y}


class ModifyRoofsTest(HostTestCase):

    def roof_details(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element(guid)], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def test_the_single_plane_roof_is_refused_and_stays_as_it_was(self):
        before = self.roof_details(SINGLE_PLANE_ROOF)
        answer = self.host.execute_ok("ModifyRoofs", {"roofsWithDetails": [dict(element(SINGLE_PLANE_ROOF), thickness=0.4)]})
        self.assertEqual(answer, {"executionResults": [
            {"success": False, "error": {"code": NOT_SUPPORTED, "message": "Only multi-plane roofs are supported."}},
        ]})
        self.assertEqual(self.roof_details(SINGLE_PLANE_ROOF), before)

    def test_new_levels_and_outline_of_the_multi_plane_roof_read_back(self):
        outline = [xy(11, 6), xy(17, 6), xy(17, 11), xy(11, 11)]
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        answer = self.host.execute_ok("ModifyRoofs", {"roofsWithDetails": [dict(
            element(MULTI_PLANE_ROOF),
            levels=[{"levelHeight": 0.0, "levelAngle": 0.7}, {"levelHeight": 1.5, "levelAngle": 0.4}],
            polygonOutline=outline)]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        steps = self.host.call("Host.GetUndoSteps")["steps"][steps_before:]
        self.assertEqual([step["title"] for step in steps], ["Modify Roofs"])

        details = self.roof_details(MULTI_PLANE_ROOF)
        self.assertEqual(details["levels"], [{"height": 0.0, "angle": 0.7}, {"height": 1.5, "angle": 0.4}])
        self.assertEqual(details["polygonOutline"], outline + [outline[0]])
        self.assertEqual(details["pivotPolygonOutline"], outline + [outline[0]])
        self.assertEqual(details["holes"], [])


if __name__ == "__main__":
    unittest.main()
