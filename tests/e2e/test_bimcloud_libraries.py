"""BIMcloud libraries over HTTP, as an office script publishes its libraries: local library folders
and a container file go to a folder of a server, a missing one fails on its own, the copies are
real folders under the stand-in's BIMcloud folder, and removing them by name takes them away."""

import os
import shutil
import tempfile
import unittest

from orvak_host import HostTestCase

SERVER = "https://bimcloud.example.com:22000"
GENERAL_FAILURE = -2130313215   # 0x81060001
BAD_NAME = -2130313113          # 0x81060067
NAME_TAKEN = -2130312988        # 0x810600E4


class BIMcloudLibrariesTest(HostTestCase):

    def setUp(self):
        self.local = tempfile.mkdtemp(prefix="bimcloud-local-")
        self.addCleanup(shutil.rmtree, self.local, True)
        for name, part in (("Office Library", "Door.gsm"), ("Site Library", "Tree.gsm")):
            os.makedirs(os.path.join(self.local, name, "Parts"))
            with open(os.path.join(self.local, name, "Parts", part), "w", encoding="utf-8") as file:
                file.write(part)
        with open(os.path.join(self.local, "Furniture.lcf"), "wb") as file:
            file.write(b"container")
        self.server_folder = self.host.call("Host.AddBIMcloudServer", {"serverUrl": SERVER, "folders": ["Projects/Tower"]})["folder"]
        self.parent = os.path.join(self.server_folder, "Projects", "Tower")

    def upload(self, paths, parent="Projects/Tower", server=SERVER):
        return self.host.execute_ok("UploadLibrariesToBIMcloud", {"libraryPaths": paths, "serverUrl": server, "parentPath": parent})

    def remove(self, names, parent="Projects/Tower"):
        return self.host.execute_ok("RemoveLibrariesFromBIMcloud", {"libraryNames": names, "serverUrl": SERVER, "parentPath": parent})

    def on_server(self):
        return self.host.call("Host.GetBIMcloudLibraries", {"serverUrl": SERVER, "parentPath": "Projects/Tower"})["libraries"]

    def test_two_folders_one_missing_answer_a_success_and_a_failure_in_order(self):
        office = os.path.join(self.local, "Office Library")
        missing = os.path.join(self.local, "Missing Library")
        answer = self.upload([office, missing])
        self.assertEqual(answer, {"executionResults": [
            {"success": True},
            {"success": False, "error": {"code": BAD_NAME, "message": f"Failed to upload the library '{missing}'."}}]})
        with open(os.path.join(self.parent, "Office Library", "Parts", "Door.gsm"), encoding="utf-8") as file:
            self.assertEqual(file.read(), "Door.gsm")
        self.assertEqual(self.on_server(), ["Office Library"])
        self.remove(["Office Library"])

    def test_a_container_file_and_a_taken_name_then_a_removal_by_name(self):
        site = os.path.join(self.local, "Site Library")
        self.assertEqual(self.upload([site, os.path.join(self.local, "Furniture.lcf")]),
                         {"executionResults": [{"success": True}, {"success": True}]})
        again = self.upload([site])["executionResults"][0]
        self.assertEqual(again["error"]["code"], NAME_TAKEN)
        self.assertEqual(sorted(os.listdir(self.parent)), ["Furniture.lcf", "Site Library"])

        answer = self.remove(["Furniture.lcf", "Nothing Here", "Site Library"])
        self.assertEqual(answer["executionResults"][0], {"success": True})
        self.assertEqual(answer["executionResults"][1]["error"],
                         {"code": BAD_NAME, "message": "Failed to remove the library 'Nothing Here'."})
        self.assertEqual(answer["executionResults"][2], {"success": True})
        self.assertEqual(os.listdir(self.parent), [])
        self.assertTrue(os.path.isdir(site), "the local library stays")

    def test_an_unknown_server_fails_the_whole_command(self):
        answer = self.upload([os.path.join(self.local, "Office Library")], parent="", server="https://elsewhere.example.com:22000")
        self.assertEqual(answer, {"error": {"code": GENERAL_FAILURE, "message":
            "Failed to upload the libraries. Check the server URL, the parent path and the connection to the server!"}})

    def test_the_schema_refuses_an_empty_server_url(self):
        answer = self.host.execute("UploadLibrariesToBIMcloud", {"libraryPaths": [self.local], "serverUrl": "", "parentPath": ""})
        self.assertFalse(answer["succeeded"])


if __name__ == "__main__":
    unittest.main()
