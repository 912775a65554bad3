"""The content of library parts over HTTP, as a script that keeps an office library does it: a
custom section written into an editable part reads back, a part's pictures are PNG files, and a new
part of a subtype made outside the libraries is a file on disk that is not loaded."""

import base64
import os
import struct
import unittest

from orvak_host import SavedSampleTestCase

SECTION_ABCD = 1094861636


def png_size(data):
    """(width, height) from the header of a PNG file."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    length, kind = struct.unpack(">I4s", data[8:16])
    assert kind == b"IHDR" and length == 13, kind
    return struct.unpack(">II", data[16:24])


class LibraryContentTest(SavedSampleTestCase):

    folder_prefix = "library-content-"

    def embedded(self, name):
        return os.path.join(self.host.data_folder, "EmbeddedProjectLibrary", name)

    def new_part(self, path):
        return self.host.execute_ok("CreateLibraryPart", {"path": path, "ancestorSubtype": "Generic Object 30.gsm"})

    def test_a_custom_section_written_reads_back(self):
        made = self.new_part(self.embedded("Section Part.gsm"))
        self.assertTrue(made["isLoaded"], made)
        self.assertEqual(made["libraryPart"]["fileName"], "Section Part.gsm")
        data = base64.b64encode(b"\x00\x01office data\xff").decode()
        answer = self.host.execute_ok("SetLibraryPartCustomSection",
                                      {"name": "Section Part.gsm", "sectionId": SECTION_ABCD, "dataVersion": -1, "data": data})
        self.assertEqual(answer, {"success": True})
        read = self.host.execute_ok("GetLibraryPartCustomSection", {"name": "Section Part.gsm", "sectionId": SECTION_ABCD})
        self.assertEqual(read, {"exists": True, "dataVersion": -1, "data": data})
        # The file on disk holds it: it is read back after the libraries are loaded again.
        self.host.call("Host.OpenProject", {"path": self.sample})
        again = self.host.execute_ok("GetLibraryPartCustomSection", {"name": "Section Part.gsm", "sectionId": SECTION_ABCD})
        self.assertEqual(again.get("data"), data, again)
        # A read-only part is refused and keeps its sections.
        refused = self.host.execute_ok("SetLibraryPartCustomSection", {"name": "Chair 30.gsm", "sectionId": SECTION_ABCD, "delete": True})
        self.assertFalse(refused["success"], refused)
        self.assertTrue(self.host.execute_ok("GetLibraryPartCustomSection", {"name": "Chair 30.gsm", "sectionId": SECTION_ABCD})["exists"])

    def test_pictures_are_png_files(self):
        answer = self.host.execute_ok("GetLibraryPartPictures", {"name": "Chair 30.gsm"})
        for text in [answer["previewPicture"], answer["darkPreviewPicture"]] + answer["gdlPictures"] + answer["darkGdlPictures"]:
            self.assertNotIn("\n", text)
        self.assertEqual(png_size(base64.b64decode(answer["previewPicture"], validate=True)), (64, 64))
        self.assertEqual([png_size(base64.b64decode(text, validate=True)) for text in answer["gdlPictures"]], [(32, 32), (16, 16)])
        self.assertEqual(len(answer["darkGdlPictures"]), 1)

    def test_a_part_made_outside_the_libraries_is_not_loaded(self):
        path = self.path("Outside Part.gsm")
        self.assertEqual(self.new_part(path), {"isLoaded": False})
        self.assertTrue(os.path.isfile(path))
        with open(path, encoding="utf-8") as f:
            self.assertIn("<LibraryPart", f.read())
        # A second one on the same path is refused and the file stays.
        again = self.host.execute_ok("CreateLibraryPart", {"path": path, "ancestorSubtype": "Generic Object 30.gsm"})
        self.assertEqual(again["error"]["message"], "A file already exists on the given path.")


if __name__ == "__main__":
    unittest.main()
