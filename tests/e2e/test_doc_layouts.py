"""A script builds the Layout Book of the sample: a layout on a new master "Master A2" at the last
place, a second one on the sample's "Master A3" found by its name, and a Layout Info custom field
set by name with SetLayoutSettings and read back with GetLayoutSettings. Every answer is checked
against the command's response schema."""

import json
import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

DRAWN_BY = "41CBF238-23AB-4579-BC13-4288210AFA0D"
CHECKED_BY = "BB169F01-D373-4CE4-97CA-31DAFE7077C8"
NOT_SUPPORTED = -2130312313  # 0x81060387


class DocLayoutsTest(SavedSampleTestCase):

    def create_layout(self, entry):
        answer = self.host.execute_ok("CreateLayout", {"layoutsData": [entry]})["databases"][0]
        self.assertIn("databaseId", answer)
        return answer["databaseId"]

    def settings(self, database_id):
        return self.host.execute_ok("GetLayoutSettings", {"layoutDatabaseIds": [{"databaseId": database_id}]})["layoutSettings"][0]

    def layout_book_order(self):
        """The names of the Layout Book root's children, in their order, as the project file keeps them."""
        path = self.path("order.pln")
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as f:
            navigator = json.load(f)["navigator"]
        os.remove(path)
        root = next(item["guid"] for item in navigator if item["map"] == 4 and item["parent"] is None)
        return [item["name"] for item in navigator if item["parent"] == root]

    def test_layouts_on_a_new_master_and_one_found_by_name(self):
        site = self.create_layout({"masterLayoutName": "Master A2", "layoutName": "Site Plan", "position": "last",
                                   "paperWidth": 594, "paperHeight": 420})
        elevations = self.create_layout({"masterLayoutName": "Master A3", "layoutName": "Elevations"})
        self.assertEqual(self.layout_book_order(), ["Elevations", "Masters", "Architecture", "Site Plan"])

        first, second = self.settings(site), self.settings(elevations)
        self.assertEqual(first["masterLayoutName"], "Master A2")
        self.assertEqual((first["horizontalSize"], first["verticalSize"]), (594.0, 420.0))
        self.assertEqual(second["masterLayoutName"], "Master A3")
        self.assertEqual((second["horizontalSize"], second["verticalSize"]), (420.0, 297.0))
        masters = self.host.execute_ok("GetDatabases", {"types": ["MasterLayout"]})["databases"]
        self.assertEqual([entry["name"] for entry in masters], ["Master A3", "Master A2"])
        master = self.settings(first["masterLayoutDatabaseId"])
        self.assertEqual((master["layoutName"], master["horizontalSize"]), ("Master A2", 594.0))
        self.assertNotIn("masterLayoutDatabaseId", master)

    def test_a_custom_field_set_by_name_reads_back(self):
        self.assertEqual(self.host.execute_ok("GetLayoutCustomScheme"),
                         {"customScheme": [{"customSchemeKey": DRAWN_BY, "customSchemeName": "Drawn by"},
                                           {"customSchemeKey": CHECKED_BY, "customSchemeName": "Checked by"}]})
        site = self.create_layout({"masterLayoutName": "Master A2", "layoutName": "Site Plan"})
        changed = self.host.execute_ok("SetLayoutSettings", {"layoutsData": [
            {"layoutDatabaseId": site, "customData": [{"customSchemeName": "Drawn by", "customSchemeValue": "A. Author"}]}]})
        self.assertEqual(changed, {"executionResults": [{"success": True}]})
        self.assertEqual(self.settings(site)["customData"],
                         [{"customSchemeKey": DRAWN_BY, "customSchemeValue": "A. Author", "customSchemeName": "Drawn by"}])

    def test_errors_keep_their_places(self):
        answer = self.host.execute_ok("CreateLayout", {"layoutsData": [
            {"layoutName": "No master"}, {"masterLayoutName": "Master A2", "layoutName": "Fine"}]})["databases"]
        self.assertEqual(answer[0]["error"]["code"], BAD_PARAMETERS)
        self.assertIn("databaseId", answer[1])
        results = self.host.execute_ok("SetLayoutSettings", {"layoutsData": [
            {"layoutDatabaseId": answer[1]["databaseId"], "horizontalSize": 841}, {"layoutDatabaseId": answer[1]["databaseId"]}]})
        self.assertEqual(results["executionResults"][0]["error"]["code"], NOT_SUPPORTED)
        self.assertEqual(results["executionResults"][1], {"success": True})


if __name__ == "__main__":
    unittest.main()
