"""User input and screen mapping over HTTP on the sample project: queued clicks come back from the
input commands, an input with nothing queued is cancelled at once, the line input draws its
feedback square, polygon handles are freed on every path, an element input keeps asking until an
acceptable click, and pixels map back to the model point within one pixel in a zoomed window."""

import unittest

from orvak_host import HostTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
GROUND_SLAB = {"guid": "BACDBB57-8DCF-47C7-B634-2447E47C5645"}


def click(x, y, z=0.0, element=None):
    item = {"kind": "click", "position": {"x": x, "y": y, "z": z}}
    if element:
        item["elementId"] = element
    return item


class UserInputTest(HostTestCase):

    def queue(self, *inputs):
        self.host.call("Host.ScriptUserInput", {"inputs": list(inputs)})

    def tearDown(self):
        # What a test left queued must not answer the next test's input.
        while self.host.call("Host.GetUserInput")["queued"]:
            self.host.execute("GetPointFromUser")

    def test_two_clicks_are_the_line_and_its_feedback_is_a_unit_square(self):
        drawn_before = len(self.host.call("Host.GetUserInput")["rubberLines"])
        self.queue(click(1, 2, 0.5), click(4, 5, 0.5))
        answer = self.host.execute_ok("GetLineFromUser")
        self.assertEqual(answer, {"cancelled": False, "startPoint": {"x": 1, "y": 2, "z": 0.5},
                                  "endPoint": {"x": 4, "y": 5, "z": 0.5}})
        lines = self.host.call("Host.GetUserInput")["rubberLines"][drawn_before:]
        corners = [(3.5, 4.5), (3.5, 5.5), (4.5, 5.5), (4.5, 4.5)]
        self.assertEqual([(line["c1"]["x"], line["c1"]["y"]) for line in lines], corners)
        self.assertEqual([(line["c2"]["x"], line["c2"]["y"]) for line in lines], corners[1:] + corners[:1])
        self.assertTrue(all(line["drawType"] == 1 and line["c1"]["z"] == 0.5 for line in lines))

    def test_nothing_queued_cancels_every_input_at_once(self):
        self.assertEqual(self.host.execute_ok("GetLineFromUser"), {"cancelled": True})
        self.assertEqual(self.host.execute_ok("GetPolygonFromUser"), {"cancelled": True})
        self.assertEqual(self.host.execute_ok("GetElementFromUser", {"elementTypes": ["Wall"]}), {"cancelled": True})
        point = self.host.execute_ok("GetPointFromUser")
        self.assertEqual(point["error"]["code"], 0x81060003 - 2**32)
        self.assertNotIn("cancelled", point)

    def test_polygon_handles_are_freed_on_success_and_on_a_handle_error(self):
        before = self.host.call("Host.GetUserInput")["liveMemoryHandles"]
        arcs = [{"begIndex": 2, "endIndex": 3, "arcAngle": 1.0}]
        self.queue(click(0, 0), {"kind": "polygon", "points": [{"x": 2, "y": 0}, {"x": 2, "y": 2}], "arcs": arcs})
        answer = self.host.execute_ok("GetPolygonFromUser", {"method": "Polyline"})
        self.assertEqual(answer["points"], [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}])
        self.assertEqual(answer["arcs"], [{"begIndex": 1, "endIndex": 2, "arcAngle": 1.0}])
        self.queue(click(0, 0), {"kind": "polygon", "points": [], "arcs": arcs, "emptyCoordinateHandle": True})
        refused = self.host.execute_ok("GetPolygonFromUser")
        self.assertEqual(refused["error"]["message"], "Polygon input returned an empty coordinate handle.")
        self.assertEqual(self.host.call("Host.GetUserInput")["liveMemoryHandles"], before)

    def test_element_input_skips_slabs_and_empty_space(self):
        self.queue(click(1, 1, 0, GROUND_SLAB), click(80, 80), click(2, 0.1, 0, SOUTH_WALL))
        answer = self.host.execute_ok("GetElementFromUser", {"elementTypes": ["Wall"]})
        self.assertEqual(answer["elementId"], SOUTH_WALL)
        self.assertEqual(answer["elementType"], "Wall")
        self.assertEqual(answer["position"], {"x": 2, "y": 0.1, "z": 0})
        self.assertIn("elementPosition", answer)
        self.assertEqual(self.host.call("Host.GetUserInput")["queued"], 0)

    def test_model_to_screen_and_back_is_within_one_pixel(self):
        self.host.call("Host.SetViewWindow", {"width": 1280, "height": 777, "zoom": {"xMin": -3.3, "yMin": -1.7, "xMax": 21.9, "yMax": 13.6}})
        points = [{"x": 0.123, "y": 4.567, "z": 2.0}, {"x": 20.01, "y": -1.5, "z": 0.0}, {"x": 7.77, "y": 13.1, "z": -1.0}]
        pixels = self.host.execute_ok("ModelToScreen", {"coordinates": points})["screenPoints"]
        back = self.host.execute_ok("ScreenToModel", {"screenPoints": pixels})["coordinates"]
        metres_per_pixel = max((21.9 + 3.3) / 1280, (13.6 + 1.7) / 777)
        for point, mapped in zip(points, back):
            self.assertLessEqual(abs(point["x"] - mapped["x"]), metres_per_pixel)
            self.assertLessEqual(abs(point["y"] - mapped["y"]), metres_per_pixel)

    def test_each_window_keeps_its_own_zoom(self):
        self.host.call("Host.SetViewWindow", {"zoom": {"xMin": 0, "yMin": 0, "xMax": 10, "yMax": 7}})
        zoomed = self.host.call("Host.GetViewWindow")
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        try:
            self.assertEqual(self.host.call("Host.GetViewWindow")["zoom"], {"xMin": -10, "yMin": -10, "xMax": 40, "yMax": 25})
        finally:
            self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.host.call("Host.GetViewWindow"), zoomed)


if __name__ == "__main__":
    unittest.main()
