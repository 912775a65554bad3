"""IFC files over HTTP, as a user's script works with them: saving the project as IFC through the
IFC add-on and with a named export translator (plain and zipped), opening and merging the file
again, and the command's parameter checks."""

import os
import re
import unittest
import zipfile

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, SavedSampleTestCase

SUCCESS = {"success": True}
BAD_NAME = -2130313113  # 0x81060067
IFC_BASE64 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"


def global_id(guid):
    """IFC's 22-character compression of a guid."""
    number = int(guid.replace("-", ""), 16)
    digits = []
    for _ in range(22):
        digits.append(IFC_BASE64[number & 63])
        number >>= 6
    return "".join(reversed(digits))


def failed(code, message):
    return {"success": False, "error": {"code": code, "message": message}}


def wall_ids_in(text):
    return re.findall(r"=IFCWALL\('([0-9A-Za-z_$]{22})'", text)


class IfcFilesTest(SavedSampleTestCase):

    folder_prefix = "ifc-files-"

    def ifc(self, parameters):
        return self.host.execute_ok("IFCFileOperation", parameters)

    def walls(self):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})
        return [item["elementId"]["guid"].upper() for item in answer["elements"]]

    def test_save_through_the_ifc_add_on_lists_the_walls(self):
        target = self.path("Plain.ifc")
        self.host.call("Host.ClearCallLog")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target}), SUCCESS)
        calls = self.host.call("Host.GetCallLog", {"function": "ACAPI_AddOnAddOnCommunication_Call"})["calls"]
        self.assertEqual(len(calls), 1, calls)
        self.assertIn("module=1198731108/138575850 command=1229341513 version=1 silent=1 fileType=1 method=4 saveFileType=35 flag=1 name=Plain.ifc", calls[0]["key"])
        with open(target, encoding="ascii") as f:
            text = f.read()
        self.assertTrue(text.startswith("ISO-10303-21;"))
        self.assertEqual(sorted(wall_ids_in(text)), sorted(global_id(guid) for guid in self.walls()))

    def test_save_with_a_translator_as_ifczip(self):
        target = self.path("Zipped.ifczip")
        translators = ["Preview Translator", "Coordination", "Coordination"]
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": translators})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "fileType": "ifczip", "translatorName": "Coordination",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        with zipfile.ZipFile(target) as archive:
            self.assertEqual(archive.namelist(), ["Zipped.ifc"])
            self.assertIsNone(archive.testzip())
            text = archive.read("Zipped.ifc").decode("ascii")
        # Two translators share the name: the later one is used.
        self.assertIn("'Translator: Coordination #3'", text)
        self.assertEqual(sorted(wall_ids_in(text)), sorted(global_id(guid) for guid in self.walls()))

    def test_elements_to_export_chooses_the_elements(self):
        walls = self.walls()
        self.host.call("Host.SelectElements", {"guids": walls[:1]})
        target = self.path("Chosen.ifc")
        for choice, expected in (("SelectedElementsOnly", walls[:1]), ("EntireProject", walls)):
            with self.subTest(choice=choice):
                self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                           "elementsToExport": choice}), SUCCESS)
                with open(target, encoding="ascii") as f:
                    self.assertEqual(sorted(wall_ids_in(f.read())), sorted(global_id(guid) for guid in expected))

    def test_the_translators_are_kept_in_the_project_file(self):
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": ["Preview", "Kept"]})
        saved = self.path("Translators.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.NewProject")
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": self.path("T.ifc"), "translatorName": "Gone"}),
                         failed(BAD_NAME, "The project has no IFC export translator named \"Gone\". Its translators: \"Preview\", \"Kept\""))

    def test_translator_refusals(self):
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": ["Preview Translator", "General Translator"]})
        target = self.path("Refused.ifc")
        cases = [
            ({"translatorName": "general translator"}, failed(BAD_NAME, "The project has no IFC export translator named \"general translator\". Its translators: \"Preview Translator\", \"General Translator\"")),
            ({"translatorName": "General Translator", "fileType": "ifcxml"}, failed(BAD_PARAMETERS, "translatorName needs a fileType of ifc or ifczip")),
            ({"elementsToExport": "EntireProject"}, failed(BAD_PARAMETERS, "elementsToExport is only valid together with translatorName")),
            ({"elementsToExport": "EntireProject", "translatorName": ""}, failed(BAD_PARAMETERS, "elementsToExport is only valid together with translatorName")),
        ]
        for extra, expected in cases:
            with self.subTest(extra=extra):
                self.assertEqual(self.ifc(dict({"method": "save", "ifcFilePath": target}, **extra)), expected)
        self.assertFalse(os.path.exists(target))
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": []})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "X"}),
                         failed(BAD_NAME, "The project has no IFC export translator named \"X\". Its translators: "))

    def test_parameter_checks_in_their_order(self):
        cases = [
            ({"method": "open", "ifcFilePath": "/tmp/x.ifc", "translatorName": "General Translator"}, "translatorName is only valid with the save method"),
            ({"method": "open", "ifcFilePath": ""}, "ifcFilePath parameter is invalid"),
        ]
        for parameters, message in cases:
            with self.subTest(parameters=parameters):
                self.assertEqual(self.ifc(parameters), failed(BAD_PARAMETERS, message))

    def test_open_gives_a_project_with_the_walls_and_merge_adds_them(self):
        target = self.path("RoundTrip.ifc")
        walls = self.walls()
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        self.assertEqual(sorted(self.walls()), sorted(walls))
        self.assertTrue(self.host.execute_ok("GetProjectInfo")["isUntitled"])
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        merged = self.walls()
        self.assertEqual(len(merged), 2 * len(walls))
        self.assertEqual(len(set(merged)), len(merged))

    def test_open_reads_an_ifczip(self):
        target = self.path("Open.ifczip")
        walls = self.walls()
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        self.host.call("Host.NewProject")
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        self.assertEqual(sorted(self.walls()), sorted(walls))

    def test_a_file_that_is_no_ifc_answers_the_error_and_changes_nothing(self):
        target = self.path("NotIfc.ifc")
        with open(target, "w", encoding="ascii") as f:
            f.write("this is no IFC file\n")
        before = self.host.call("Host.GetProjectState")["state"]
        for method in ("open", "merge"):
            with self.subTest(method=method):
                self.assertEqual(self.ifc({"method": method, "ifcFilePath": target}),
                                 failed(GENERAL_FAILURE, "Failed to execute the IFC operation"))
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)


if __name__ == "__main__":
    unittest.main()
