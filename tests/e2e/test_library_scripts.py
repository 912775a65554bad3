"""Editing loaded library parts over HTTP, as an office script keeps its own objects: the 2D script
set on a part of a writable library is in the part's file on disk, a part of the read-only
built-in library is refused and its file stays as it was, and a password set as metadata appears
nowhere: not in the answer, the report window or the file."""

import unittest
import xml.etree.ElementTree as ElementTree

from orvak_host import HostTestCase

GENERAL_FAILURE = -2130313215  # 0x81060001
DESK = "Office Desk 30.gsm"
BUILT_IN = "Generic Object 30.gsm"


class LibraryScriptsTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")

    def file_of(self, file_name):
        return self.host.call("Host.GetLibraryPartFile", {"fileName": file_name})["path"]

    def scripts_on_disk(self, path):
        root = ElementTree.parse(path).getroot()
        return {script.get("name"): script.text or "" for script in root.find("Scripts")}

    def test_the_2d_script_set_is_in_the_file(self):
        script = "PROJECT2 3, 270, 2\nTEXT2 0, 0, \"Desk\""
        answer = self.host.execute_ok("SetLibraryPartScripts", {"libraryParts": [{"name": DESK, "scripts": {"2d": script}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.scripts_on_disk(self.file_of(DESK)).get("2D"), script)
        titles = [step.get("title") for step in self.host.call("Host.GetUndoSteps").get("steps", [])]
        self.assertIn("Set Library Part Scripts", titles)

    def test_a_built_in_part_is_refused_and_left_unchanged(self):
        path = self.file_of(BUILT_IN)
        with open(path, "rb") as part:
            before = part.read()
        answer = self.host.execute_ok("SetLibraryPartScripts", {"libraryParts": [
            {"name": BUILT_IN, "scripts": {"2d": "LINE2 0, 0, 1, 1"}, "deleteScripts": ["3d"]}]})
        result = answer["executionResults"][0]
        self.assertFalse(result["success"])
        self.assertEqual(result["error"]["code"], GENERAL_FAILURE)
        self.assertIn("is not editable, nothing was changed", result["error"]["message"])
        with open(path, "rb") as part:
            self.assertEqual(part.read(), before)

    def test_a_password_appears_nowhere(self):
        password = "Zebra-7734-secret"
        self.host.call("Host.InjectFault", {"function": "ACAPI::Library::Modifier::SetLicense", "code": GENERAL_FAILURE})
        failed = self.host.execute_ok("SetLibraryPartMetadata", {"libraryParts": [
            {"name": DESK, "metadata": {"password": password, "license": "CC BY 4.0"}}]})
        self.assertFalse(failed["executionResults"][0]["success"])
        self.assertIn("setting 'license' failed", failed["executionResults"][0]["error"]["message"])
        answer = self.host.execute_ok("SetLibraryPartMetadata", {"libraryParts": [
            {"name": DESK, "metadata": {"password": password, "author": "Office"}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertTrue(self.host.call("Host.GetLibraryPartFile", {"fileName": DESK})["metadata"]["hasPassword"])
        with open(self.file_of(DESK), encoding="utf-8") as part:
            self.assertNotIn(password, part.read())
        self.assertNotIn(password, str(failed))
        self.assertFalse([line for line in self.host.report_lines() if password in line])


if __name__ == "__main__":
    unittest.main()
