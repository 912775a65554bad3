"""Opening, starting, closing and saving projects over HTTP, as a user's script does it: real plan,
archive and module files, the project's own file after Save As, saving in place from another
window, and closing and opening again."""

import json
import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

SUCCESS = {"success": True}
COMMAND_FAILED = -2130312308  # 0x8106038C
FIRST_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"


def read_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class ProjectFilesTest(SavedSampleTestCase):

    folder_prefix = "project-files-"

    def project_state(self):
        return json.loads(self.host.call("Host.GetProjectState")["state"])["project"]

    def available(self, name):
        answer = self.host.call("API.IsAddOnCommandAvailable",
                                {"addOnCommandId": {"commandNamespace": "OrvakCommand", "commandName": name}})
        return answer.get("available") is True

    def test_save_as_gives_an_untitled_project_its_file(self):
        self.host.call("Host.NewProject")
        target = self.path("Saved.pln")
        self.assertEqual(self.host.execute_ok("SaveProject", {"projectPath": target}), SUCCESS)
        self.assertEqual(read_json(target)["format"], "archicad-standin-project")
        if self.available("GetProjectInfo"):
            info = self.host.execute_ok("GetProjectInfo")
            self.assertFalse(info["isUntitled"], info)
        # Now that it has a file, it saves in place.
        os.remove(target)
        self.assertEqual(self.host.execute_ok("SaveProject"), SUCCESS)
        self.assertTrue(os.path.isfile(target))

    def test_saving_in_place_from_3d_saves_from_the_floor_plan_and_ends_in_3d(self):
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        os.remove(self.sample)
        self.assertEqual(self.host.execute_ok("SaveProject", {"projectPath": self.sample}), SUCCESS)
        self.assertTrue(os.path.isfile(self.sample))
        self.assertEqual(self.host.execute_ok("GetCurrentWindowType")["currentWindowType"], "3DModel")

    def test_close_then_open_the_saved_file_brings_the_project_back(self):
        target = self.path("Reopened.pln")
        self.assertEqual(self.host.execute_ok("SaveProject", {"projectPath": target}), SUCCESS)
        before = self.project_state()
        self.assertEqual(self.host.execute_ok("CloseProject"), SUCCESS)
        again = self.host.execute_ok("CloseProject")
        self.assertEqual(again["error"]["code"], COMMAND_FAILED, again)
        saved = self.host.execute_ok("SaveProject")
        self.assertFalse(saved["success"], saved)
        self.assertEqual(self.host.execute_ok("OpenProject", {"projectFilePath": target}), SUCCESS)
        self.assertEqual(self.project_state(), before)

    def test_a_module_path_is_refused_with_the_extension_message(self):
        answer = self.host.execute_ok("OpenProject", {"projectFilePath": self.path("Part.mod")})
        self.assertEqual(answer, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "projectFilePath parameter is invalid, the extension must be pln or pla"}})

    def test_an_archive_becomes_the_open_project_and_opens_again(self):
        target = self.path("Archive.pla")
        answer = self.host.execute_ok("SaveProjectAsArchive", {"archiveFilePath": target, "includeTextures": True})
        self.assertEqual(answer, SUCCESS)
        self.assertEqual(read_json(target)["archive"],
                         {"textures": True, "backgroundPicture": False, "properties": True, "libraryParts": True})
        # Saved in place, it stays an archive with its options.
        os.remove(target)
        self.assertEqual(self.host.execute_ok("SaveProject"), SUCCESS)
        self.assertTrue(read_json(target)["archive"]["textures"])
        self.assertEqual(self.host.execute_ok("OpenProject", {"projectFilePath": target}), SUCCESS)

    def test_a_module_file_holds_the_given_elements(self):
        target = self.path("Wall.mod")
        answer = self.host.execute_ok("SaveAsModuleFile",
                                      {"moduleFilePath": target, "elements": [{"elementId": {"guid": FIRST_WALL}}]})
        self.assertEqual(answer, SUCCESS)
        module = read_json(target)
        walls = [e["guid"].upper() for e in module["elements"] if e["type"] == "Wall"]
        self.assertEqual(walls, [FIRST_WALL])
        self.assertLess(len(module["elements"]), len(read_json(self.sample)["elements"]))
        # The module is a project file: it opens as a plan.
        plan = self.path("WallModule.pln")
        os.replace(target, plan)
        self.assertEqual(self.host.execute_ok("OpenProject", {"projectFilePath": plan}), SUCCESS)


if __name__ == "__main__":
    unittest.main()
