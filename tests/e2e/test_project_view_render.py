"""Printing, rebuilding the view, Auto-Intersection, rendering scenes and photo rendering over
HTTP on the sample project, as a user's script sees them."""

import os
import shutil
import struct
import tempfile
import unittest

from orvak_host import HostTestCase, ac_version

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
BAD_PARS = -2130313112  # 0x81060068
GENERAL = -2130313215  # 0x81060001
REFUSED = -2130312312  # 0x81060388
RENDER_FAILED = ("Failed to render the 3D model: no project is open, the 3D model could not be generated (open the 3D window "
                 "first), or the file cannot be written.")


def png_size(data):
    return struct.unpack(">II", data[16:24])


class ViewAndPrintTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.ClearCallLog")

    def calls(self, function):
        return [(call["key"], call["result"]) for call in self.host.call("Host.GetCallLog", {"function": function})["calls"]]

    def test_print_view_hands_over_its_settings(self):
        before = len(self.host.call("Host.GetPrintJobs")["printJobs"])
        self.assertEqual(self.host.execute_ok("PrintView"), {"success": True})
        self.assertEqual(self.host.execute_ok("PrintView", {"grid": True, "fixText": True, "scale": 50, "printArea": "entireDrawing"}),
                         {"success": True})
        jobs = self.host.call("Host.GetPrintJobs")["printJobs"][before:]
        self.assertEqual(jobs, [
            {"printArea": "currentView", "grid": False, "fixText": False, "scale": 100, "windowType": "FloorPlan"},
            {"printArea": "entireDrawing", "grid": True, "fixText": True, "scale": 50, "windowType": "FloorPlan"},
        ])

    def test_print_view_refusals_print_nothing(self):
        before = self.host.call("Host.GetPrintJobs")["printJobs"]
        # A print area outside the schema's names is refused before the command runs.
        self.assertFalse(self.host.execute("PrintView", {"printArea": "Marquee"})["succeeded"])
        cases = [
            ({"scale": 40000}, BAD_PARS, "scale parameter is invalid"),
            ({"printArea": "marquee"}, REFUSED, "Failed to print the current view."),
        ]
        for parameters, code, message in cases:
            with self.subTest(parameters=parameters):
                self.assertEqual(self.host.execute_ok("PrintView", parameters),
                                 {"success": False, "error": {"code": code, "message": message}})
        self.assertEqual(self.host.call("Host.GetPrintJobs")["printJobs"], before)

    def test_rebuild_view_rebuilds_or_regenerates(self):
        self.assertEqual(self.host.execute_ok("RebuildView"), {"success": True})
        self.assertEqual(self.host.execute_ok("RebuildView", {"regenerate": True}), {"success": True})
        self.assertEqual(self.calls("ACAPI_View_Rebuild"), [("rebuild", 0), ("regenerate", 0)])
        self.host.call("Host.InjectFault", {"function": "ACAPI_View_Rebuild", "code": GENERAL})
        self.assertEqual(self.host.execute_ok("RebuildView"),
                         {"success": False, "error": {"code": GENERAL, "message": "Failed to rebuild the view."}})

    def test_set_auto_intersect_then_get_round_trips(self):
        start = self.host.execute_ok("GetAutoIntersect")["isOn"]
        self.addCleanup(self.host.execute_ok, "SetAutoIntersect", {"isOn": start})
        for state in (not start, start, not start):
            with self.subTest(isOn=state):
                self.assertEqual(self.host.execute_ok("SetAutoIntersect", {"isOn": state}), {"success": True})
                self.assertEqual(self.host.execute_ok("GetAutoIntersect"), {"isOn": state})
        # The state already set is not changed again.
        self.host.call("Host.ClearCallLog")
        self.assertEqual(self.host.execute_ok("SetAutoIntersect", {"isOn": not start}), {"success": True})
        self.assertEqual(self.calls("ACAPI_View_ChangeAutoIntersect"), [])

    def test_a_change_that_does_not_take_is_reported(self):
        start = self.host.execute_ok("GetAutoIntersect")["isOn"]
        self.host.call("Host.InjectFault", {"function": "ACAPI_View_ChangeAutoIntersect", "code": 0, "withoutEffect": True})
        self.assertEqual(self.host.execute_ok("SetAutoIntersect", {"isOn": not start}),
                         {"success": False, "error": {"code": GENERAL, "message": "The Auto-Intersection state did not change."}})
        self.assertEqual(self.host.execute_ok("GetAutoIntersect"), {"isOn": start})
        answer = self.host.execute("SetAutoIntersect", {})
        self.assertFalse(answer["succeeded"], "isOn is required by the input schema")


class RenderingTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.original = self.host.call("Host.GetRenderingScenes")
        self.addCleanup(self.host.call, "Host.SetRenderingScenes",
                        {"scenes": self.original["scenes"], "currentScene": self.original["currentScene"]})
        self.host.call("Host.SetRenderingScenes", {"scenes": [{"name": "A", "width": 400, "height": 300},
                                                              {"name": "B", "width": 320, "height": 200}]})
        self.folder = tempfile.mkdtemp(prefix="orvak-render-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        with open(self.path(name), "rb") as f:
            return f.read()

    def current(self):
        return self.host.call("Host.GetRenderingScenes")["currentScene"]

    def test_the_sample_project_has_scenes(self):
        self.assertGreater(len(self.original["scenes"]), 1)
        self.assertIn(self.original["currentScene"], [scene["name"] for scene in self.original["scenes"]])

    def test_scenes_are_listed_and_made_current(self):
        self.assertEqual(self.host.execute_ok("GetRenderingScenes"), {"sceneNames": ["A", "B"]})
        self.assertEqual(self.current(), "A")
        self.assertEqual(self.host.execute_ok("SetCurrentRenderingScene", {"sceneName": "B"}), {"success": True})
        self.assertEqual(self.current(), "B")

    def test_an_unknown_scene_fails_and_keeps_the_current_one(self):
        for name in ("b", "C"):
            with self.subTest(sceneName=name):
                message = f"There is no rendering scene named '{name}'. GetRenderingScenes lists the names."
                self.assertEqual(self.host.execute_ok("SetCurrentRenderingScene", {"sceneName": name}),
                                 {"success": False, "error": {"code": BAD_PARS, "message": message}})
                self.assertEqual(self.current(), "A")

    def test_photo_render_writes_the_asked_format_in_the_scenes_size(self):
        self.assertEqual(self.host.execute_ok("PhotoRender", {"imageFilePath": self.path("x.jpg"), "format": "png"}), {"success": True})
        data = self.read("x.jpg")
        self.assertTrue(data.startswith(PNG_SIGNATURE), "PNG data under the .jpg name")
        self.assertEqual(png_size(data), (400, 300))
        self.assertEqual(self.host.execute_ok("PhotoRender", {"imageFilePath": self.path("b.png"), "sceneName": "B"}), {"success": True})
        self.assertEqual(png_size(self.read("b.png")), (320, 200))
        self.assertEqual(self.current(), "B")
        if ac_version() >= 30:
            shown = self.host.execute_ok("GetCurrentViewImage", {"source": "RenderingWindow"})
            self.assertEqual((shown["width"], shown["height"]), (320, 200))

    def test_the_format_from_the_extension(self):
        self.assertEqual(self.host.execute_ok("PhotoRender", {"imageFilePath": self.path("render.JPEG")}), {"success": True})
        self.assertTrue(self.read("render.JPEG").startswith(b"\xff\xd8\xff"))
        cases = [
            ({"imageFilePath": self.path("render")},
             "format is missing and the extension of imageFilePath is not one of .png, .jpg, .jpeg, .bmp, .tif, .tiff and .gif."),
            ({"imageFilePath": ""}, "imageFilePath is missing."),
            ({"imageFilePath": self.path("render.png"), "sceneName": ""}, "sceneName is empty."),
        ]
        for parameters, message in cases:
            with self.subTest(parameters=parameters):
                self.assertEqual(self.host.execute_ok("PhotoRender", parameters),
                                 {"success": False, "error": {"code": BAD_PARS, "message": message}})
        # "jpeg" is no format name of the schema: the JSON interface refuses it.
        self.assertFalse(self.host.execute("PhotoRender", {"imageFilePath": self.path("render.jpg"), "format": "jpeg"})["succeeded"])
        self.assertEqual(os.listdir(self.folder), ["render.JPEG"])

    def test_a_scene_made_current_stays_when_the_rendering_fails(self):
        answer = self.host.execute_ok("PhotoRender", {"imageFilePath": self.path("no/such/folder/x.png"), "sceneName": "B"})
        self.assertEqual(answer, {"success": False, "error": {"code": GENERAL, "message": RENDER_FAILED}})
        self.assertEqual(self.current(), "B")
        answer = self.host.execute_ok("PhotoRender", {"imageFilePath": self.path("x.png"), "sceneName": "C"})
        self.assertEqual(answer["error"]["code"], BAD_PARS)
        self.assertEqual(self.current(), "B")
        self.assertEqual(os.listdir(self.folder), [])


if __name__ == "__main__":
    unittest.main()
