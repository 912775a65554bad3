"""Attribute user data, folders, deletion and fonts over HTTP, as a script that organises the
attributes of a project uses them: its own key/value state on a layer kept across a save and a
reopen, a folder tree of layers built, moved, renamed and removed, line types deleted with
Archicad's refusal in place, and font names turned into font indices."""

import os
import unittest

from orvak_host import NAMESPACE, SavedSampleTestCase


def attribute_item(guid):
    return {"attributeId": {"guid": guid}}


def folder(path, attribute_type="Layer"):
    return {"attributeType": attribute_type, "path": path}


class AttributeOrganisationTest(SavedSampleTestCase):

    folder_prefix = "attribute-organisation-"

    def available(self, name):
        return self.host.call("API.IsAddOnCommandAvailable", {
            "addOnCommandId": {"commandNamespace": NAMESPACE, "commandName": name}})["available"]

    def attributes(self, attribute_type):
        return self.host.execute_ok("GetAttributesByType", {"attributeType": attribute_type})["attributes"]

    def attribute_named(self, attribute_type, name):
        [found] = [header for header in self.attributes(attribute_type) if header["name"] == name]
        return found

    def pairs_of(self, guid):
        [entry] = self.host.execute_ok("GetUserDataOfAttributes", {"attributeIds": [attribute_item(guid)]})["userDataOfAttributes"]
        return entry

    def set_user_data(self, guid, **changes):
        return self.host.execute_ok("SetUserDataOfAttributes", dict(attributeIds=[attribute_item(guid)], **changes))

    def test_user_data_survives_saving_and_reopening(self):
        layer = self.attribute_named("Layer", "Structural - Bearing")["attributeId"]["guid"]
        self.assertEqual(self.pairs_of(layer), {"pairs": []})
        self.assertEqual(self.set_user_data(layer, pairs=[{"key": "k", "value": "v"}]), {"executionResults": [{"success": True}]})
        self.assertEqual(self.set_user_data(layer, pairs=[{"key": "a", "value": "1"}]), {"executionResults": [{"success": True}]})
        stored = {"pairs": [{"key": "k", "value": "v"}, {"key": "a", "value": "1"}]}
        self.assertEqual(self.pairs_of(layer), stored)

        saved = self.path("UserData.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.pairs_of(layer), stored)

        self.set_user_data(layer, keysToDelete=["k"])
        self.assertEqual(self.pairs_of(layer), {"pairs": [{"key": "a", "value": "1"}]})
        removed = self.host.execute_ok("DeleteUserDataOfAttributes", {"attributeIds": [attribute_item(layer)]})
        self.assertEqual(removed, {"executionResults": [{"success": True}]})
        self.assertEqual(self.pairs_of(layer), {"pairs": []})

    def test_bad_changes_are_refused_before_any_attribute_is_touched(self):
        layer = self.attribute_named("Layer", "Structural - Bearing")["attributeId"]["guid"]
        refused = self.set_user_data(layer, pairs=[{"key": "x\u0000k", "value": "z"}])
        self.assertEqual(refused, {"error": {"code": 0x81060068 - (1 << 32),
                                             "message": "Invalid input: keys and values must not contain the character U+0000."}})
        self.assertEqual(self.pairs_of(layer), {"pairs": []})

    def test_a_folder_tree_is_built_moved_renamed_and_removed(self):
        created = self.host.execute_ok("CreateAttributeFolders", {"attributeFolders": [folder(["Orvak", "Walls"]), folder(["Archive"])]})
        self.assertEqual(created, {"executionResults": [{"success": True}] * 2})
        layer = self.attribute_named("Layer", "Interior - Furniture")["attributeId"]
        moved = self.host.execute_ok("MoveAttributesAndFolders", {
            "targetFolder": folder(["Orvak", "Walls"]), "attributeIds": [{"attributeId": layer}], "attributeFolders": [folder(["Archive"])]})
        self.assertEqual(moved, {"attributeExecutionResults": [{"success": True}], "folderExecutionResults": [{"success": True}]})

        renamed = self.host.execute_ok("RenameAttributeFolders", {"attributeFolders": [
            {"attributeType": "Layer", "path": ["Orvak"], "newName": "Studio"}]})
        self.assertEqual(renamed, {"executionResults": [{"success": True}]})
        into_itself = self.host.execute_ok("MoveAttributesAndFolders", {
            "targetFolder": folder(["Studio", "Walls", "Archive"]), "attributeFolders": [folder(["Studio"])]})
        self.assertEqual(into_itself["folderExecutionResults"], [{"success": False, "error": {
            "code": 0x81060068 - (1 << 32),
            "message": "Attribute folder 'Studio' cannot be moved into itself or one of its subfolders."}}])

        deleted = self.host.execute_ok("DeleteAttributeFolders", {"attributeFolders": [folder(["Studio"]), folder(["Studio", "Walls"])]})
        self.assertEqual(deleted["executionResults"][0], {"success": True})
        self.assertEqual(deleted["executionResults"][1]["error"]["message"], "Attribute folder 'Studio/Walls' not found.")
        # The layer went with its folder: it could be deleted.
        self.assertNotIn("Interior - Furniture", [header["name"] for header in self.attributes("Layer")])

    def test_deleting_line_types_answers_each_in_place(self):
        if self.available("CreateLines"):
            [created] = self.host.execute_ok("CreateLines", {"lineDataArray": [{"name": "Orvak Line"}]})["attributeIds"]
            line = created["attributeId"]
        else:
            # Without the line creation command, a line type of the sample stands in for a created one.
            line = self.attribute_named("Line", "Fence Line")["attributeId"]
        solid = self.attribute_named("Line", "Solid Line")["attributeId"]
        answer = self.host.execute_ok("DeleteAttributes", {"attributesToDelete": [
            {"attributeType": "Line", "attributeId": {"attributeId": line}},
            {"attributeType": "Line", "attributeId": {"attributeId": solid}}]})
        [deleted, kept] = answer["executionResults"]
        self.assertEqual(deleted, {"success": True})
        self.assertFalse(kept["success"])
        self.assertEqual(kept["error"]["message"], "Failed to delete.")
        names = [header["name"] for header in self.attributes("Line")]
        self.assertIn("Solid Line", names)
        self.assertNotIn(line["guid"], [header["attributeId"]["guid"] for header in self.attributes("Line")])

    def test_font_names_become_font_indices(self):
        answer = self.host.execute_ok("GetFontsByName", {"fontNames": ["arial", "No Such Font"]})
        [arial, missing] = answer["fonts"]
        self.assertEqual(arial["fontName"], "Arial")
        self.assertIsInstance(arial["fontIndex"], int)
        self.assertEqual(missing["error"]["message"], "No loaded font is named 'No Such Font'.")


if __name__ == "__main__":
    unittest.main()
