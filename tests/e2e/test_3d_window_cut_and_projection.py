"""A script sets up the sample's 3D window: two cut planes that the 3D Cutaway then shows as on and
that an undo takes away, the perspective passed back with the camera moved, and the window's pixel
size, which the 3D window shows. Every answer, the errors too, is checked against its schema."""

import os
import unittest

from orvak_host import SavedSampleTestCase

FROM_CAMERA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit", "cases", "Navigator", "Projects",
                           "Projection-FromCamera.project")
PLANES = [{"pa": 1.0, "pb": 0.0, "pc": 0.0, "pd": -4.0}, {"pa": 0.0, "pb": 0.6, "pc": -0.8, "pd": 1.5}]


class ThreeDWindowCutAndProjectionTest(SavedSampleTestCase):

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_cut_planes_turn_the_cutaway_on_until_undone(self):
        self.assertEqual(self.host.execute_ok("Set3DCutPlanes", {"cutPlanes": PLANES}), {"success": True})
        self.assertEqual(self.undo_titles()[-1], "Set3DCutPlanesCommand")
        self.assertEqual(self.host.execute_ok("Get3DCutPlanes"), {"isCutPlanes": True, "useCustom": False, "cutPlanes": PLANES})
        self.assertTrue(self.host.execute_ok("Get3DCutawayStatus")["cutawayEnabled"])

        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("Get3DCutPlanes"), {"isCutPlanes": False, "useCustom": False, "cutPlanes": []})
        self.assertFalse(self.host.execute_ok("Get3DCutawayStatus")["cutawayEnabled"])

    def test_the_perspective_passed_back_with_a_new_camera(self):
        current = self.host.execute_ok("Get3DProjectionSettings")
        self.assertTrue(current["isPersp"])
        self.assertNotIn("axonometric", current)
        perspective = dict(current["perspective"], cameraPosition={"x": -25.0, "y": 2.0, "z": 1.7})
        self.assertEqual(self.host.execute_ok("Set3DProjectionSettings", {"perspective": perspective}), {"success": True})
        self.assertEqual(self.host.execute_ok("Get3DProjectionSettings"), {"isPersp": True, "perspective": perspective})

    def test_a_view_from_a_camera_names_it_as_its_schema_says(self):
        self.host.call("Host.OpenProject", {"path": FROM_CAMERA})
        answer = self.host.execute_ok("Get3DProjectionSettings")
        self.assertEqual(answer["cameraElementId"], {"elementId": {"guid": "3D710000-0000-4000-8000-00000000CA01"}})
        self.assertEqual(answer["activeCameraSetElementId"], {"elementId": {"guid": "3D710000-0000-4000-8000-00000000C5E1"}})

    def test_the_window_size_is_what_the_3d_window_shows(self):
        answer = self.host.execute_ok("Set3DWindowSettings", {"hSize": 1600, "vSize": 900})
        self.assertEqual((answer["hSize"], answer["vSize"]), (1600, 900))
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        view = self.host.call("Host.GetViewWindow")
        self.assertEqual((view["width"], view["height"]), (1600, 900))

    def test_errors_answer_in_the_shape_their_schemas_give(self):
        refusals = [
            ("ACAPI_View_Get3DCuttingPlanes", "Get3DCutPlanes", None, {"error": {"code": -2130313215, "message": "Failed to get 3D cut planes."}}),
            ("ACAPI_View_Change3DCuttingPlanes", "Set3DCutPlanes", {"cutPlanes": PLANES},
             {"success": False, "error": {"code": -2130313215, "message": "Failed to set 3D cut planes."}}),
            ("ACAPI_View_Get3DProjectionSets", "Get3DProjectionSettings", None,
             {"error": {"code": -2130313215, "message": "Failed to get the 3D projection settings."}}),
            ("ACAPI_View_Get3DProjectionSets", "Set3DProjectionSettings",
             {"perspective": self.host.execute_ok("Get3DProjectionSettings")["perspective"]},
             {"success": False, "error": {"code": -2130313215, "message": "Failed to get the current 3D projection settings."}}),
            ("ACAPI_View_Get3DWindowSets", "Get3DWindowSettings", None,
             {"error": {"code": -2130313215, "message": "Failed to get the 3D window settings."}}),
            ("ACAPI_View_Change3DWindowSets", "Set3DWindowSettings", {"hSize": 800},
             {"error": {"code": -2130313215, "message": "Failed to set the 3D window settings."}}),
        ]
        for function, command, parameters, expected in refusals:
            with self.subTest(command=command):
                self.host.call("Host.InjectFault", {"function": function, "code": 0x81060001})
                self.assertEqual(self.host.execute_ok(command, parameters), expected)


if __name__ == "__main__":
    unittest.main()
