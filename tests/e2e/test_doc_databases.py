"""A script lists the sample's databases, adds a worksheet and a Layout Book subset and reads them
back, and publishes a publisher set into a folder of its own, reading what arrived there. Every
answer is checked against the command's response schema."""

import json
import os
import tempfile
import unittest

from orvak_host import SavedSampleTestCase

SECTION = {"type": "Section", "databaseId": {"guid": "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B"}, "name": "Section A-A", "referenceId": "S-01"}
DETAIL = {"type": "Detail", "databaseId": {"guid": "AA774AE0-BADF-417D-BA1C-085FF6B38335"}, "name": "Entrance Detail", "referenceId": "D-01"}
WORKSHEET = {"type": "Worksheet", "databaseId": {"guid": "C0DA97D2-6CE6-4D90-B504-BD052AC19636"}, "name": "Stair Worksheet", "referenceId": "WS-01"}
LAYOUT = {"type": "Layout", "databaseId": {"guid": "6ABB35B8-9E38-463B-B802-CE130BC66C49"}, "name": "Sections", "referenceId": "A.01"}
SECTIONS_LAYOUT_ITEM = "6C730751-D871-4AB2-BA72-A809290804CE"
GROUND_FLOOR_VIEW = "0B11A3CC-F56E-443E-A31B-302DC13D4CB8"


class DocumentDatabasesScriptTest(SavedSampleTestCase):

    def test_the_sample_lists_its_documents_with_names_and_reference_ids(self):
        databases = self.host.execute_ok("GetDatabases")["databases"]
        for expected in (SECTION, DETAIL, WORKSHEET, LAYOUT):
            self.assertIn(expected, databases)
        self.assertEqual([entry["type"] for entry in databases], ["Section", "Detail", "Worksheet", "Layout", "Layout", "MasterLayout"])

    def test_a_new_worksheet_is_listed_and_found_from_its_project_map_item(self):
        created = self.host.execute_ok("CreateWorksheets", {"worksheetsData": [{"name": "Roof Sketch", "referenceId": "WS-02"}]})
        [worksheet] = created["databases"]
        listed = self.host.execute_ok("GetDatabases", {"types": ["Worksheet"]})["databases"]
        self.assertEqual(listed, [WORKSHEET, {"type": "Worksheet", "databaseId": worksheet["databaseId"], "name": "Roof Sketch",
                                              "referenceId": "WS-02"}])
        found = self.host.execute_ok("GetDatabaseIdFromNavigatorItemId",
                                     {"navigatorItemIds": [{"navigatorItemId": worksheet["navigatorItemId"]}]})
        self.assertEqual(found, {"databases": [{"databaseId": worksheet["databaseId"]}]})

    def test_a_subset_reads_back_with_the_settings_it_was_made_with(self):
        created = self.host.execute_ok("CreateLayoutSubset", {"subsetsData": [
            {"name": "Architecture", "ownPrefix": "A.", "numberingStyle": "01", "startAt": 3, "includeToIDSequence": False}]})
        [subset] = created["navigatorItems"]
        nested = self.host.execute_ok("CreateLayoutSubset", {"subsetsData": [
            {"name": "Interiors", "parentNavigatorItemId": subset["navigatorItemId"], "customNumber": "I", "customNumbering": False}]})
        [inner] = nested["navigatorItems"]
        settings = self.host.execute_ok("GetLayoutSubsetSettings", {"navigatorItemIds": [
            subset, inner, {"navigatorItemId": {"guid": SECTIONS_LAYOUT_ITEM}}]})["subsetSettings"]
        self.assertEqual(settings[0], {"name": "Architecture", "ownPrefix": "A.", "customNumber": "", "numberingStyle": "01", "startAt": 3,
                                       "continueNumbering": True, "useUpperPrefix": True, "includeToIDSequence": False,
                                       "customNumbering": False, "addOwnPrefix": True})
        self.assertEqual((settings[1]["name"], settings[1]["customNumber"], settings[1]["customNumbering"], settings[1]["addOwnPrefix"]),
                         ("Interiors", "I", False, False))
        self.assertEqual(settings[2]["error"]["message"], "The navigator item is not a Layout Book subset.")

    def open_with_publisher_set(self, folder):
        """The saved sample with a publisher set of the "Sections" layout and the Ground Floor view."""
        with open(self.sample, encoding="utf-8") as f:
            project = json.load(f)
        items = {item["guid"]: item for item in project["navigator"]}
        root = "5E7B0C11-9A3D-4E55-8C21-0D4F6A7B8C01"
        project["navigator"].append({"guid": root, "parent": None, "map": 5, "itemType": 1, "database": None, "source": None,
                                     "floorNum": 0, "name": "Script PDF Set", "id": ""})
        for number, source in enumerate((SECTIONS_LAYOUT_ITEM, GROUND_FLOOR_VIEW), start=2):
            item = dict(items[source], guid="5E7B0C11-9A3D-4E55-8C21-0D4F6A7B8C%02d" % number, parent=root, map=5, source=source)
            project["navigator"].append(item)
        project["publisherSets"] = [{"root": root, "folder": folder}]
        path = self.path("WithPublisherSet.pln")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(project, f)
        self.host.call("Host.OpenProject", {"path": path})

    def test_publishing_a_set_leaves_one_file_per_item_in_the_folder(self):
        with tempfile.TemporaryDirectory(prefix="publish-") as folder:
            self.open_with_publisher_set(os.path.join(folder, "set folder"))
            target = os.path.join(folder, "into")
            self.assertEqual(self.host.execute_ok("PublishPublisherSet", {"publisherSetName": "Script PDF Set", "outputPath": target}), {})
            self.assertEqual(sorted(os.listdir(target)), ["Ground Floor.pdf", "Sections.pdf"])
            self.assertFalse(os.path.exists(os.path.join(folder, "set folder")))
            with open(os.path.join(target, "Sections.pdf"), "rb") as f:
                content = f.read()
            self.assertTrue(content.startswith(b"%PDF-"))
            self.assertIn(b"(Sections) Tj", content)
            self.assertIn(b"(View: Layout A.01 Sections) Tj", content)

            self.assertEqual(self.host.execute_ok("PublishPublisherSet", {"publisherSetName": "Script PDF Set"}), {})
            self.assertEqual(len(os.listdir(os.path.join(folder, "set folder"))), 2)

    def test_the_sample_pdf_set_publishes_its_two_layouts(self):
        with tempfile.TemporaryDirectory(prefix="publish-") as folder:
            self.assertEqual(self.host.execute_ok("PublishPublisherSet", {"publisherSetName": "Sample PDF Set", "outputPath": folder}), {})
            self.assertEqual(sorted(os.listdir(folder)), ["Plans.pdf", "Sections.pdf"])
            with open(os.path.join(folder, "Plans.pdf"), "rb") as f:
                self.assertIn(b"(View: Layout A.02 Plans) Tj", f.read())

    def test_an_unknown_set_name_is_no_valid_publisher_set(self):
        answer = self.host.execute_ok("PublishPublisherSet", {"publisherSetName": "No Such Set"})
        self.assertEqual(answer, {"error": {"code": -7003, "message": "Not valid publisher set name."}})


if __name__ == "__main__":
    unittest.main()
