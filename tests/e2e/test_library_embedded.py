"""The embedded library over HTTP, as a script that generates GDL objects uses it: a part made from
JSON is written as a file into the embedded library and placed at once; paths that lead out of the
library are refused with nothing written; folders and files added and deleted change the folder on
disk."""

import base64
import os
import unittest

from orvak_host import HostTestCase

BAR_BOX = {
    "name": "Bar Box",
    "parentName": "Generic Object 30",
    "script3D": "BLOCK A, B, length\n",
    "parameters": [{"name": "length", "type": "Length", "value": 0.75, "description": "Length"}],
}


class EmbeddedLibraryTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.library = os.path.join(self.host.data_folder, "EmbeddedProjectLibrary")

    def on_disk(self, *names):
        return os.path.exists(os.path.join(self.library, *names))

    def test_a_part_made_from_json_is_a_file_and_placeable(self):
        self.host.execute_ok("DeleteEmbeddedLibraryItems", {"embeddedLibraryItems": [{"path": "Bar Box.gsm"}]})
        answer = self.host.execute_ok("CreateLibraryParts", {"libraryParts": [BAR_BOX]})
        created = answer["libraryParts"][0]
        self.assertNotIn("error", created, created)
        self.assertEqual((created["name"], created["path"]), ("Bar Box", "Bar Box.gsm"))
        self.assertGreater(created["index"], 0)
        self.assertTrue(self.on_disk("Bar Box.gsm"))
        with open(os.path.join(self.library, "Bar Box.gsm"), encoding="utf-8") as file:
            text = file.read()
        self.assertIn("BLOCK A, B, length", text)

        placed = self.host.execute_ok("CreateObjects", {"objectsData": [{
            "libraryPartName": "Bar Box", "coordinates": {"x": 1.0, "y": 2.0, "z": 0.0}}]})
        element = placed["elements"][0]
        self.assertIn("elementId", element, element)
        record = self.host.call("Host.GetElementRecord", {"elementId": element["elementId"]})
        self.assertEqual(record["record"]["libInd"], created["index"])

        again = self.host.execute_ok("CreateLibraryParts", {"libraryParts": [BAR_BOX]})
        self.assertEqual(again["libraryParts"][0]["error"]["code"], -2130312988)     # 0x810600E4

    def test_a_part_made_from_json_is_listed_edited_and_keeps_a_custom_section(self):
        self.host.execute_ok("DeleteEmbeddedLibraryItems", {"embeddedLibraryItems": [{"path": "Bar Box.gsm"}]})
        created = self.host.execute_ok("CreateLibraryParts", {"libraryParts": [BAR_BOX]})["libraryParts"][0]
        self.assertNotIn("error", created, created)
        listed = [part for part in self.host.execute_ok("GetAvailableLibraryParts")["libraryParts"] if part["fileName"] == "Bar Box.gsm"]
        self.assertEqual([(part["index"], part["type"]) for part in listed], [(created["index"], "Object")])

        script = "RECT2 0, 0, A, B\n"
        answer = self.host.execute_ok("SetLibraryPartScripts", {"libraryParts": [{"name": "Bar Box.gsm", "scripts": {"2d": script}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        with open(os.path.join(self.library, "Bar Box.gsm"), encoding="utf-8") as file:
            text = file.read()
        self.assertIn("RECT2 0, 0, A, B", text)
        self.assertIn("BLOCK A, B, length", text)

        data = base64.b64encode(b"bar box data").decode()
        written = self.host.execute_ok("SetLibraryPartCustomSection",
                                       {"name": "Bar Box.gsm", "sectionId": 1094861636, "dataVersion": -1, "data": data})
        self.assertEqual(written, {"success": True})
        read = self.host.execute_ok("GetLibraryPartCustomSection", {"name": "Bar Box.gsm", "sectionId": 1094861636})
        self.assertEqual(read, {"exists": True, "dataVersion": -1, "data": data})

    def test_paths_leading_out_of_the_library_write_nothing(self):
        outside = os.path.join(self.host.data_folder, "outside.gsm")
        for path in ["../x.gsm", "Doors/../../x.gsm", "..\\x.gsm", outside]:
            with self.subTest(path=path):
                answer = self.host.execute_ok("CreateLibraryParts", {"libraryParts": [dict(BAR_BOX, path=path)]})
                self.assertEqual(answer["libraryParts"][0]["error"]["message"], "The given path is not a valid relative path.")
        self.assertFalse(os.path.exists(os.path.join(self.host.data_folder, "x.gsm")))
        self.assertFalse(os.path.exists(outside))

    def test_folders_and_files_change_the_folder_on_disk(self):
        self.assertEqual(self.host.execute_ok("CreateFolderInEmbeddedLibrary", {"folderPath": "Office\\Doors"}), {"success": True})
        self.assertTrue(os.path.isdir(os.path.join(self.library, "Office", "Doors")))

        source = os.path.join(self.host.work_folder, "Sign.png")
        with open(source, "wb") as file:
            file.write(b"\x89PNG\r\n\x1a\n" + b"\0" * 32)
        answer = self.host.execute_ok("AddFilesToEmbeddedLibrary", {"files": [
            {"inputPath": source, "outputPath": "Office/Doors/Sign.png"},
            {"inputPath": source, "outputPath": "Office/Sign.png", "type": "picture"},
            {"inputPath": source, "outputPath": "../Sign.png"}]})
        results = answer["executionResults"]
        self.assertEqual(results[0], {"success": True})
        self.assertEqual(results[1]["error"]["message"], "Unknown library part type.")
        self.assertEqual(results[2]["error"]["message"], "The given outputPath is not a valid relative path.")
        self.assertTrue(self.on_disk("Office", "Doors", "Sign.png"))
        # The unknown type is found before anything is copied.
        self.assertFalse(self.on_disk("Office", "Sign.png"))
        self.assertFalse(os.path.exists(os.path.join(self.host.data_folder, "Sign.png")))

        copied = self.host.execute_ok("CopyFilesIntoEmbeddedLibrary", {"files": [{"path": source}], "targetFolder": "Pictures"})
        self.assertEqual(copied, {"success": True})
        self.assertTrue(self.on_disk("Pictures", "Sign.png"))

        deleted = self.host.execute_ok("DeleteEmbeddedLibraryItems", {"embeddedLibraryItems": [
            {"path": "Office/Doors/Sign.png"}, {"path": "Pictures"}, {"path": "Office/../Pictures"}]})
        self.assertEqual(deleted["executionResults"][:2], [{"success": True}, {"success": True}])
        self.assertEqual(deleted["executionResults"][2]["error"]["message"], "Failed to delete the embedded library item on the given path.")
        self.assertFalse(self.on_disk("Office", "Doors", "Sign.png"))
        self.assertFalse(self.on_disk("Pictures"))
        self.assertTrue(self.on_disk("Office", "Doors"))


if __name__ == "__main__":
    unittest.main()
