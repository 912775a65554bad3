"""A script zooms the plan: to a box, to two walls with the selection kept, and back twice through
the zoom history; each zoom is read with GetView2DTransformations and seen in the window itself.
A view given a rotation shows it when it is opened.
Every answer is checked against the command's response schema."""

import math
import unittest

from orvak_host import SavedSampleTestCase

# The sample's first two walls meet at (10, 0): one runs along y = 0, the other along x = 10.
WALL_SOUTH = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
WALL_EAST = "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"
# The First Floor view of the View Map's "Working Views", which saves no zoom of its own.
FIRST_FLOOR_VIEW = "0F82AE9D-2070-4638-8462-A3305E2A6CB2"


def holds(outer, inner):
    return (outer["xMin"] <= inner["xMin"] + 1e-9 and outer["yMin"] <= inner["yMin"] + 1e-9 and
            outer["xMax"] >= inner["xMax"] - 1e-9 and outer["yMax"] >= inner["yMax"] - 1e-9)


class ViewZoomScriptTest(SavedSampleTestCase):

    def transformation(self):
        answer = self.host.execute_ok("GetView2DTransformations")["transformations"]
        self.assertEqual(len(answer), 1)
        return answer[0]

    def test_set_zoom_then_walls_then_back_twice(self):
        first = self.transformation()["zoom"]

        box = {"xMin": 0.0, "yMin": 0.0, "xMax": 20.0, "yMax": 2.0}
        self.assertEqual(self.host.execute_ok("SetZoom", {"zoomBox": box}), {"success": True})
        zoomed = self.transformation()["zoom"]
        self.assertTrue(holds(zoomed, box), zoomed)
        window = self.host.call("Host.GetViewWindow")
        self.assertEqual(window["zoom"], zoomed)
        # The window keeps its pixel aspect ratio: the box is widened upright, not stretched.
        self.assertAlmostEqual((zoomed["xMax"] - zoomed["xMin"]) / (zoomed["yMax"] - zoomed["yMin"]),
                               window["width"] / window["height"])
        self.assertAlmostEqual(zoomed["xMax"] - zoomed["xMin"], 20.0)

        self.host.call("Host.SelectElements", {"guids": [WALL_EAST]})
        walls = [{"elementId": {"guid": WALL_SOUTH}}, {"elementId": {"guid": WALL_EAST}}]
        self.assertEqual(self.host.execute_ok("ZoomToElements", {"elements": walls}), {"success": True})
        on_walls = self.transformation()["zoom"]
        self.assertTrue(holds(on_walls, {"xMin": 0.0, "yMin": 0.0, "xMax": 10.0, "yMax": 8.0}), on_walls)
        self.assertLess(on_walls["xMax"] - on_walls["xMin"], 20.0)
        selected = self.host.execute_ok("GetSelectedElements")["elements"]
        self.assertEqual([item["elementId"]["guid"].upper() for item in selected], [WALL_EAST])

        self.assertEqual(self.host.execute_ok("ResetZoom"), {"success": True})
        self.assertEqual(self.transformation()["zoom"], zoomed)
        self.assertEqual(self.host.execute_ok("ResetZoom"), {"success": True})
        self.assertEqual(self.transformation()["zoom"], first)
        self.assertEqual(self.host.call("Host.GetViewWindow")["zoom"], first)
        refused = self.host.execute_ok("ResetZoom")
        self.assertFalse(refused["success"])

    def test_set_zoom_keeps_the_rotation_the_user_gave_the_plan(self):
        self.host.call("Host.SetViewWindow", {"rotation": math.pi / 6})
        self.assertAlmostEqual(self.transformation()["rotation"], math.pi / 6)
        self.host.execute_ok("SetZoom", {"zoomBox": {"xMin": 1.0, "yMin": 1.0, "xMax": 5.0, "yMax": 4.0}})
        self.assertAlmostEqual(self.transformation()["rotation"], math.pi / 6)
        self.assertAlmostEqual(self.host.call("Host.GetViewWindow")["rotation"], math.pi / 6)

    def test_a_rotated_view_shows_its_rotation_when_opened(self):
        view = {"navigatorItemId": {"guid": FIRST_FLOOR_VIEW}}
        self.assertEqual(self.host.execute_ok("SetViewRotation", {"navigatorItemIdsWithRotation": [dict(view, rotation=0.4)]}),
                         {"executionResults": [{"success": True}]})
        stored = self.host.execute_ok("GetViewSettings", {"navigatorItemIds": [view]})["viewSettings"][0]
        self.assertAlmostEqual(stored["rotation"], 0.4)
        self.assertTrue(stored["saveZoom"])
        before = self.transformation()
        self.assertEqual(before["rotation"], 0.0)

        self.host.call("Host.ChangeWindow", view)
        read = self.host.execute_ok("GetView2DTransformations", {"navigatorItemIds": [view]})["transformations"]
        self.assertAlmostEqual(read[0]["rotation"], 0.4)
        # The view had no zoom of its own, so it was given the extent of the plan's elements.
        self.assertTrue(holds(read[0]["zoom"], {"xMin": 0.0, "yMin": 0.0, "xMax": 10.0, "yMax": 8.0}), read[0]["zoom"])
        self.assertAlmostEqual(self.host.call("Host.GetViewWindow")["rotation"], 0.4)
        self.assertEqual(self.host.execute_ok("ResetZoom"), {"success": True})
        self.assertEqual(self.transformation(), before)


if __name__ == "__main__":
    unittest.main()
