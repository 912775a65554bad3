"""A script sets up views on the sample: two cut planes, the perspective with a new camera, the 3D
window's size, a 3D style made from "Shaded", walls hidden in 3D, the grid's background, the place
and date of the sun, and the dimension standard it finds by name. Every answer is checked against
the command's response schema."""

import math
import unittest

from orvak_host import SavedSampleTestCase

PLANES = [{"pa": 1.0, "pb": 0.0, "pc": 0.0, "pd": -4.0}, {"pa": 0.0, "pb": 0.6, "pc": -0.8, "pd": 1.5}]


class ThreeDWindowScriptTest(SavedSampleTestCase):

    def test_cut_planes_projection_and_window_size(self):
        self.assertEqual(self.host.execute_ok("Set3DCutPlanes", {"cutPlanes": PLANES}), {"success": True})
        self.assertEqual(self.host.execute_ok("Get3DCutPlanes")["cutPlanes"], PLANES)
        self.assertTrue(self.host.execute_ok("Get3DCutawayStatus")["cutawayEnabled"])

        current = self.host.execute_ok("Get3DProjectionSettings")
        perspective = dict(current["perspective"], cameraPosition={"x": -25.0, "y": 2.0, "z": 1.7})
        self.assertEqual(self.host.execute_ok("Set3DProjectionSettings", {"perspective": perspective}), {"success": True})
        self.assertEqual(self.host.execute_ok("Get3DProjectionSettings")["perspective"], perspective)

        self.host.execute_ok("Set3DWindowSettings", {"hSize": 1600, "vSize": 900})
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        view = self.host.call("Host.GetViewWindow")
        self.assertEqual((view["width"], view["height"]), (1600, 900))

    def test_a_style_made_from_shaded(self):
        shaded = self.host.execute_ok("Get3DStyleDetails")["styles"][0]
        self.assertEqual(shaded["name"], "Shaded")
        night = dict(shaded, name="Night", backgroundColor={"red": 0.1, "green": 0.1, "blue": 0.2})
        self.assertEqual(self.host.execute_ok("Create3DStyles", {"styles": [night]}), {"executionResults": [{"success": True}]})
        self.assertEqual(self.host.execute_ok("Change3DStyles", {"styles": [{"name": "Night", "contourThickness": 3}]}),
                         {"executionResults": [{"success": True}]})
        read = self.host.execute_ok("Get3DStyleDetails", {"names": ["Night"]})["styles"][0]
        self.assertEqual(read["backgroundColor"], night["backgroundColor"])
        self.assertEqual(read["contourThickness"], 3)
        self.assertEqual(read["shadingPercent"], shaded["shadingPercent"])

    def test_walls_hidden_and_the_grid_background_undone(self):
        answer = self.host.execute_ok("Set3DFilterAndCutSettings",
                                      {"settings": {"elemTypeFilter": [{"elementType": "Wall", "show": False}]}})
        shown = {entry["elementType"]: entry["show"] for entry in answer["settings"]["elemTypeFilter"]}
        self.assertFalse(shown["Wall"])
        self.assertTrue(shown["Slab"])

        before = self.host.execute_ok("GetGridSettings")["settings"]["backColor"]
        red = 0.25 if before["red"] != 0.25 else 0.75
        changed = self.host.execute_ok("SetGridSettings", {"settings": {"backColor": {"red": red}}})["settings"]["backColor"]
        self.assertEqual(changed, dict(before, red=red))
        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("GetGridSettings")["settings"]["backColor"], before)

    def test_the_sun_is_higher_at_midsummer_noon(self):
        place = {"latitude": 47.5, "longitude": 19.0, "hour": 12, "minute": 0, "second": 0, "day": 21}
        june = self.host.execute_ok("SetPlaceSettings", {"placeInfo": dict(place, month=6)})["placeInfo"]
        sun = self.host.execute_ok("GetSunSettings")
        self.assertAlmostEqual(sun["sunPosition"]["altitude"], math.degrees(june["sunAngZ"]), places=9)
        location = self.host.execute_ok("GetGeoLocation")["projectLocation"]
        self.assertEqual((location["latitude"], location["longitude"]), (47.5, 19.0))

        december = self.host.execute_ok("SetPlaceSettings", {"placeInfo": dict(place, month=12)})["placeInfo"]
        self.assertGreater(june["sunAngZ"], december["sunAngZ"])
        self.assertAlmostEqual(self.host.execute_ok("GetSunSettings")["sunPosition"]["altitude"], math.degrees(december["sunAngZ"]),
                               places=9)
        # Budapest at noon: no more than its solar noon (90° - latitude ± 23.44°) allows.
        self.assertLess(math.degrees(june["sunAngZ"]), 66.1)
        self.assertLess(math.degrees(december["sunAngZ"]), 19.1)

    def test_finds_a_dimension_standard_ignoring_case(self):
        answer = self.host.execute_ok("FindDimensionStandard", {"name": "metric detail"})
        self.assertEqual((answer["index"], answer["name"]), (2, "Metric Detail"))
        missing = self.host.execute_ok("FindDimensionStandard", {"name": "Nordic"})
        self.assertEqual(missing["error"]["message"], "No dimension standard was found with this name.")


if __name__ == "__main__":
    unittest.main()
