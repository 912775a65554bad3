"""A script prepares the plan's views on the sample: it switches the model view options to
"Construction" with one on-screen option, reads them back, and turns the Ground Floor view of
"Working Views" by a rotation that GetViewSettings reads back. Every answer is checked against the
command's response schema."""

import math
import unittest

from orvak_host import SavedSampleTestCase

# The Ground Floor view of the sample's "Working Views" folder in the View Map.
GROUND_FLOOR_VIEW = {"navigatorItemId": {"guid": "0B11A3CC-F56E-443E-A31B-302DC13D4CB8"}}


class ViewOptionsScriptTest(SavedSampleTestCase):

    def test_construction_with_bold_cut_lines(self):
        names = [item["name"] for item in self.host.execute_ok("GetModelViewOptions")["modelViewOptions"]]
        self.assertEqual(names, ["Architectural", "Construction", "Presentation"])
        construction = self.host.execute_ok("FindModelViewOption", {"name": "Construction"})
        before = self.host.execute_ok("GetViewOptions")
        self.assertEqual(before["modelViewOptionIndex"], 1)
        self.assertFalse(before["viewOptions"]["onScreenViewOptions"]["boldCutLines"])

        self.assertEqual(self.host.execute_ok("SetViewOptions", {
            "modelViewOptionIndex": construction["index"],
            "viewOptions": {"onScreenViewOptions": {"boldCutLines": True}}}), {})

        after = self.host.execute_ok("GetViewOptions")
        self.assertEqual(after["modelViewOptionIndex"], construction["index"])
        onScreen = after["viewOptions"]["onScreenViewOptions"]
        self.assertTrue(onScreen["boldCutLines"])
        self.assertEqual(dict(onScreen, boldCutLines=False), before["viewOptions"]["onScreenViewOptions"])
        # The model view options are now Construction's, which draws doors and windows in more detail.
        self.assertGreater(after["viewOptions"]["modelViewOptions"]["doorMode"], before["viewOptions"]["modelViewOptions"]["doorMode"])

    def test_a_view_turned_by_a_rotation(self):
        before = self.host.execute_ok("GetViewSettings", {"navigatorItemIds": [GROUND_FLOOR_VIEW]})["viewSettings"][0]
        self.assertEqual(before["rotation"], 0.0)
        angle = math.pi / 6
        self.assertEqual(self.host.execute_ok("SetViewSettings", {"navigatorItemIdsWithViewSettings": [
            dict(GROUND_FLOOR_VIEW, viewSettings={"rotation": angle})]}), {"executionResults": [{"success": True}]})
        after = self.host.execute_ok("GetViewSettings", {"navigatorItemIds": [GROUND_FLOOR_VIEW]})["viewSettings"][0]
        self.assertAlmostEqual(after["rotation"], angle, places=9)
        self.assertEqual(dict(after, rotation=0.0), before)


if __name__ == "__main__":
    unittest.main()
