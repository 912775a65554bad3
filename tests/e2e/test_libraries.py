"""The project's libraries over HTTP, as an office script keeps them: a folder holding a part file,
added as a library, lists its part among the loaded ones; replacing the local libraries by none
takes it away again while the embedded and built-in libraries stay; the libraries are folders of
part files on disk."""

import os
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from orvak_host import SavedSampleTestCase

BAD_INDEX = -2130313114     # 0x81060066 as the answers carry it

CRATE = """<?xml version="1.0" encoding="UTF-8"?>
<LibraryPart format="1" type="4" fileKind="0" subtype="false" placeable="true">
\t<DocumentName>Crate</DocumentName>
\t<OwnUnID>{0C1D2E3F-4051-4263-8475-869708192A3B}-{1D2E3F40-5162-4374-9586-97A8192A3B4C}</OwnUnID>
\t<ParentUnID>{5C0B1E2A-7D3F-4A61-9B8C-0D1E2F3A4B5C}-{6D1C2F3B-8E40-4B72-AC9D-1E2F3A4B5C6D}</ParentUnID>
\t<Parameters a="0.6" b="0.4"/>
</LibraryPart>
"""


class LibrariesTest(SavedSampleTestCase):

    folder_prefix = "libraries-"

    def listing(self, **filter):
        return self.host.execute_ok("GetAvailableLibraryParts", filter)

    def parts(self, **filter):
        answer = self.listing(**filter)
        self.assertEqual((answer["skippedCount"], answer["skippedSample"]), (0, []))
        return answer["libraryParts"]

    def library_types(self):
        return [(library["name"], library["type"]) for library in self.host.execute_ok("GetLibraries")["libraries"]]

    def test_an_added_folder_lists_its_parts_until_the_local_libraries_are_set_to_none(self):
        folder = tempfile.mkdtemp(prefix="office-library-", dir=self.folder)
        part_file = os.path.join(folder, "Crate.gsm")
        with open(part_file, "w", encoding="utf-8") as file:
            file.write(CRATE)
        before = self.parts()

        self.assertEqual(self.host.execute_ok("AddLibraries", {"libraries": [{"path": folder}]}), {"success": True})
        local = [library for library in self.host.execute_ok("GetLibraries")["libraries"] if library["type"] == "LocalLibrary"]
        self.assertEqual([library["name"] for library in local], ["Orvak Office Library", os.path.basename(folder)])
        self.assertEqual(local[-1], {"name": os.path.basename(folder), "path": folder, "type": "LocalLibrary", "available": True,
                                     "readOnly": False, "twServerUrl": "", "urlWebLibrary": ""})
        crate = {"guid": "0C1D2E3F-4051-4263-8475-869708192A3B", "index": len(before) + 1, "documentName": "Crate",
                 "fileName": "Crate.gsm", "typeId": "Object", "type": "Object"}
        self.assertEqual(self.parts(), before + [crate])
        self.assertEqual(self.host.execute_ok("GetLibraryPartOriginalLocations", {"libraryParts": [{"index": crate["index"]}]}),
                         {"locations": [{"path": part_file}]})
        self.assertEqual(self.host.execute_ok("OpenLibraryPartInEditor", {"name": "Crate"}), {"success": True})
        self.assertEqual(self.host.call("Host.GetLibraryPartEditors")["editors"],
                         [{"index": crate["index"], "documentName": "Crate", "path": part_file}])

        self.assertEqual(self.host.execute_ok("SetLibraries", {"libraries": []}), {"success": True})
        self.assertEqual(self.library_types(), [("Embedded Library", "EmbeddedLibrary"), ("Orvak Built-in Library", "BuiltInLibrary"),
                                                ("Orvak Furniture Package", "BuiltInLibrary")])
        # The parts of both local libraries (the crate and the office's desk) are no longer loaded,
        # their indices stay taken (unreadable), and every other part keeps its index.
        desk = next(part for part in before if part["fileName"] == "Office Desk 30.gsm")
        listing = self.listing()
        self.assertEqual(listing["libraryParts"], [part for part in before if part != desk])
        self.assertEqual((listing["skippedCount"], listing["skippedSample"]),
                         (2, [{"index": desk["index"], "code": BAD_INDEX}, {"index": crate["index"], "code": BAD_INDEX}]))
        self.assertTrue(os.path.isfile(part_file), "the library's files stay where they are")
        self.assertEqual(self.host.execute_ok("CheckLibraries"), {"success": True})

        # Added again, the part takes its own index again.
        self.host.execute_ok("AddLibraries", {"libraries": [{"path": folder}]})
        listing = self.listing(filterByTypeId="Object")
        self.assertEqual(listing["libraryParts"][-1], crate)
        self.assertEqual(listing["skippedSample"], [{"index": desk["index"], "code": BAD_INDEX}])

    def test_the_built_in_library_is_a_folder_of_part_files(self):
        libraries = self.host.execute_ok("GetLibraries")["libraries"]
        built_in = libraries[1]
        self.assertEqual((built_in["type"], built_in["readOnly"], built_in["available"]), ("BuiltInLibrary", True, True))
        self.assertEqual(built_in["path"], os.path.join(self.host.data_folder, "Libraries", "Orvak Built-in Library"))
        for part in self.parts(filterByTypeId="Window"):
            path = self.host.execute_ok("GetLibraryPartOriginalLocations", {"libraryParts": [{"index": part["index"]}]})["locations"][0]["path"]
            self.assertEqual(os.path.dirname(path), built_in["path"])
            root = ElementTree.parse(path).getroot()
            self.assertEqual((root.tag, root.get("type"), root.findtext("DocumentName")), ("LibraryPart", "2", part["documentName"]))
        package = libraries[2]
        self.assertEqual(package["package"]["packageId"], "7E2D3A4C-9F51-4C83-BDAE-2F3A4B5C6D7E")
        manifest = ElementTree.parse(os.path.join(package["path"], "package.xml")).getroot()
        self.assertEqual((manifest.tag, manifest.get("mainVersion")), ("Package", "2"))

    def test_a_missing_folder_is_listed_as_not_available_and_fails_the_check(self):
        gone = os.path.join(self.folder, "no-such-library")
        self.host.execute_ok("AddLibraries", {"libraries": [{"path": gone}]})
        listed = self.host.execute_ok("GetLibraries")["libraries"][-1]
        self.assertEqual((listed["path"], listed["available"]), (gone, False))
        failed = self.host.execute_ok("CheckLibraries")
        self.assertFalse(failed["success"])
        self.assertEqual(failed["error"]["message"], "Failed to check libraries.")
        self.assertEqual(self.host.execute_ok("ResetLibraries"), {"success": True})
        self.assertEqual(self.host.execute_ok("CheckLibraries"), {"success": True})


if __name__ == "__main__":
    unittest.main()
