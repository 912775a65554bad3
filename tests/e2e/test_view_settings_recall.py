"""A documentation lead sets up a view of the View Map for printing: 1:50, the "All Visible" layer
combination, the layout pens, the Construction model view options, the "Renovation Colors" override
combination and a zoom of its own; opening the view makes all of them current. Names the project
does not have are refused, and the view keeps what it had. Every answer is checked against the
command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase, ac_version

# The First Floor view of the View Map's "Working Views", which stores no settings of its own.
FIRST_FLOOR_VIEW = {"navigatorItemId": {"guid": "0F82AE9D-2070-4638-8462-A3305E2A6CB2"}}
ZOOM = {"xMin": 0.0, "yMin": 0.0, "xMax": 20.0, "yMax": 14.0}
UNKNOWN_NAMES = [
    ("modelViewOptions", "model view option combination"),
    ("layerCombination", "layer combination"),
    ("dimensionStyle", "dimension standard"),
    ("penSetName", "pen set"),
    ("graphicOverrideCombination", "graphic override combination"),
]


class ViewSettingsRecallTest(SavedSampleTestCase):

    def view_settings(self):
        return self.host.execute_ok("GetViewSettings", {"navigatorItemIds": [FIRST_FLOOR_VIEW]})["viewSettings"][0]

    def set_view_settings(self, settings):
        answer = self.host.execute_ok("SetViewSettings", {"navigatorItemIdsWithViewSettings": [dict(FIRST_FLOOR_VIEW, viewSettings=settings)]})
        return answer["executionResults"][0]

    def current(self):
        """What the current window shows, read as a script reads it."""
        shown = {
            "scale": self.host.execute_ok("GetCurrentWindowDrawingScale")["scale"],
            "layers": self.host.execute_ok("GetCurrentLayerCombination").get("name"),
            "pens": self.host.execute_ok("GetCurrentPenTable").get("name"),
            "options": self.host.execute_ok("GetViewOptions")["modelViewOptionIndex"],
            "zoom": self.host.execute_ok("GetView2DTransformations")["transformations"][0]["zoom"],
        }
        if ac_version() >= 30:
            shown["overrides"] = self.host.execute_ok("GetActiveGraphicalOverrideCombination").get("name")
        return shown

    def test_opening_the_view_makes_its_settings_current(self):
        construction = self.host.execute_ok("FindModelViewOption", {"name": "Construction"})["index"]
        before = self.current()
        self.assertEqual((before["scale"], before["layers"], before["pens"]), (100, "Working Layers", "Model View Pens"))
        self.assertNotEqual(before["options"], construction)

        self.assertEqual(self.set_view_settings({
            "drawingScale": 50, "layerCombination": "All Visible", "penSetName": "Layout Pens",
            "modelViewOptions": "Construction", "graphicOverrideCombination": "Renovation Colors", "zoom": ZOOM}), {"success": True})
        # Storing the settings changes nothing of what the open window shows.
        self.assertEqual(self.current(), before)

        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.host.execute_ok("ChangeWindow", FIRST_FLOOR_VIEW), {"success": True})
        shown = self.current()
        self.assertEqual(shown["scale"], 50)
        self.assertEqual(shown["layers"], "All Visible")
        self.assertEqual(shown["pens"], "Layout Pens")
        self.assertEqual(shown["options"], construction)
        # The window is 1000 by 700 pixels: a 20 by 14 m box fills it exactly.
        for corner, value in ZOOM.items():
            self.assertAlmostEqual(shown["zoom"][corner], value)
        if ac_version() >= 30:
            self.assertEqual(shown["overrides"], "Renovation Colors")

    def test_the_navigator_opens_the_view_with_its_settings(self):
        self.assertEqual(self.set_view_settings({"drawingScale": 200, "layerCombination": "All Visible"}), {"success": True})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.host.call("Host.ChangeWindow", FIRST_FLOOR_VIEW)
        shown = self.current()
        self.assertEqual((shown["scale"], shown["layers"]), (200, "All Visible"))
        # What the view did not store stays as it was.
        self.assertEqual(shown["pens"], "Model View Pens")

    def test_a_name_the_project_lacks_is_refused_and_the_view_keeps_its_settings(self):
        before = self.view_settings()
        for field, kind in UNKNOWN_NAMES:
            with self.subTest(field=field):
                result = self.set_view_settings({field: "No such", "drawingScale": 50, "rotation": 0.5})
                self.assertFalse(result["success"])
                self.assertEqual(result["error"]["code"] & 0xFFFFFFFF, 0x81060067)
                self.assertEqual(result["error"]["message"],
                                 f"The {field} 'No such' names no {kind} of the project. No setting of the view was changed.")
                self.assertEqual(self.view_settings(), before)


if __name__ == "__main__":
    unittest.main()
