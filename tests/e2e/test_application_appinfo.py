"""What a script learns of the add-on and the running Archicad, and quitting it, over the JSON interface."""

import os
import re
import unittest

from orvak_host import ADDON_VERSION, Host, HostTestCase, STOP_TIMEOUT, ac_version


class ApplicationInfoTest(HostTestCase):

    def test_versions_and_location(self):
        self.assertEqual(self.host.execute_ok("GetAddOnVersion"), {"version": ADDON_VERSION})
        release = self.host.execute_ok("GetArchicadReleaseInfo")
        self.assertEqual(release["mainVersion"], ac_version())
        self.assertIn(" - Archicad %d" % ac_version(), release["caption"])
        location = self.host.execute_ok("GetArchicadLocation")["archicadLocation"]
        self.assertTrue(location.startswith(self.host.data_folder), location)
        product = self.host.execute_ok("GetProductVersionInfo")
        self.assertEqual(product["mainVersion"], str(ac_version()))
        self.assertEqual(product["availableDomains"], ["Architecture", "MEP"])

    def test_special_folders_and_the_previews_of_a_saved_project(self):
        answer = self.host.execute_ok("GetSpecialFolders", {"folderTypes": ["Temporary", "ApplicationPrefs", "ProjectPreviews"]})
        temporary, prefs, previews = answer["folderPaths"]
        self.assertTrue(os.path.isdir(temporary["path"]), temporary)
        self.assertTrue(os.path.isdir(prefs["path"]), prefs)
        self.assertEqual(previews["error"]["code"], 0x810600CB - 2**32)
        self.assertNotIn("ceipProjectId", self.host.execute_ok("GetProductVersionInfo"))

        saved = os.path.join(self.host.work_folder, "saved.json")
        self.host.call("Host.SaveProjectAs", {"path": saved})
        self.addCleanup(self.host.call, "Host.NewProject")
        found = self.host.execute_ok("GetSpecialFolders", {"folderTypes": ["ProjectPreviews"]})["folderPaths"][0]
        self.assertTrue(os.path.isdir(found["path"]), found)
        self.assertTrue(found["path"].startswith(prefs["path"] + os.sep), found)
        self.assertRegex(os.path.basename(found["path"]), r"^\d+$")
        self.assertRegex(self.host.execute_ok("GetProductVersionInfo")["ceipProjectId"], r"^CEIP-[0-9A-F]{8}$")

    def test_a_signed_out_user_and_a_signed_in_one(self):
        self.host.call("Host.SetSignedInUser", {})
        self.addCleanup(self.host.call, "Host.SetSignedInUser", {"userId": "someone"})
        self.assertEqual(self.host.execute_ok("GetUserGSID")["error"]["code"], 0x81060001 - 2**32)
        self.host.call("Host.SetSignedInUser", {"userId": "u-7", "organizationIds": ["o-2", "o-1"]})
        self.assertEqual(self.host.execute_ok("GetUserGSID"), {"userId": "u-7", "organizationIds": ["o-2", "o-1"]})

    def test_visibility_is_not_supported_and_the_schema_says_so(self):
        self.assertEqual(self.host.execute_ok("GetArchicadVisibility")["error"]["code"], 0x81060387 - 2**32)
        self.assertEqual(self.host.execute_ok("SetArchicadVisibility", {"isVisible": False})["success"], False)

    def test_a_refused_quit_keeps_the_host_serving(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_ProjectOperation_Quit", "code": 0x81060388 - 2**32})
        self.assertEqual(self.host.execute_ok("QuitArchicad"),
                         {"success": False, "error": {"code": 0x8106038C - 2**32, "message": "Failed to quit Archicad!"}})
        self.assertEqual(self.host.call("API.IsAlive"), {"isAlive": True})


class QuitTest(unittest.TestCase):

    def test_the_host_answers_then_quits(self):
        host = Host()
        host.start()
        try:
            # The answer is checked against the documented schema: read it while the host still serves.
            host.response_schemas()
            self.assertEqual(host.execute_ok("QuitArchicad"), {"success": True})
            self.assertEqual(host.process.wait(STOP_TIMEOUT), 0)
            self.assertTrue(host.output.wait_for(lambda line: line == "Stopped.", STOP_TIMEOUT))
        finally:
            host.stop()


if __name__ == "__main__":
    unittest.main()
