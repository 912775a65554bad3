"""Listing attributes over HTTP, as an audit script does it: the layers of the open project, the
dash items of a line type, and the attributes of a saved project file read from a new project
without opening the file."""

import os

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase, ac_version

NOT_SUPPORTED = -2130312313  # 0x81060387


def names(headers):
    return [header["name"] for header in headers]


class AttributeListingsTest(SavedSampleTestCase):

    folder_prefix = "attribute-listings-"

    def headers(self, attribute_type):
        return self.host.execute_ok("GetAttributesByType", {"attributeType": attribute_type})["attributes"]

    def test_layers_then_the_dash_items_of_the_dashed_line(self):
        layers = self.headers("Layer")
        self.assertIn("Structural - Bearing", names(layers))
        self.assertEqual([layer["index"] for layer in layers], sorted(layer["index"] for layer in layers))
        methods = {layer["name"]: layer.get("creationInfo", {}).get("method") for layer in layers}
        if ac_version() < 30:
            self.assertEqual(set(methods.values()), {None})
        else:
            self.assertEqual((methods["Archicad Layer"], methods["Structural - Bearing"], methods["Roof - Structure"]),
                             (None, "New", "Import"))

        lines = self.headers("Line")
        dashed = next(line for line in lines if line["name"] == "Dashed Line")
        answer = self.host.execute_ok("GetLines", {"attributeIds": [{"attributeId": dashed["attributeId"]}],
                                                   "fields": ["dashItems"]})
        line = answer["lines"][0]
        self.assertEqual(sorted(line), ["attributeId", "dashItems", "index", "name"])
        self.assertEqual(line["attributeId"], dashed["attributeId"])
        self.assertGreater(len(line["dashItems"]), 0)
        for item in line["dashItems"]:
            self.assertGreater(item["dash"], 0)

    def test_a_saved_file_read_from_a_new_project(self):
        composites = self.headers("Composite")
        self.host.call("Host.NewProject")
        self.assertNotEqual(names(self.headers("Composite")), names(composites))

        answer = self.host.execute_ok("GetAttributesFromProject", {
            "projectFilePath": self.sample, "attributeTypes": ["Composite", "Layer"]})
        read, layers = answer["attributesByType"]
        self.assertEqual(read["attributeType"], "Composite")
        self.assertEqual([(a["attributeId"], a["index"], a["name"]) for a in read["attributes"]],
                         [(a["attributeId"], a["index"], a["name"]) for a in composites])
        self.assertEqual(layers["error"]["code"], NOT_SUPPORTED, layers)
        self.assertIn("Archicad returned no Layer attributes from the project file.", layers["error"]["message"])

    def test_a_path_that_is_no_project_file(self):
        missing = os.path.join(self.folder, "Missing.pln")
        answer = self.host.execute_ok("GetAttributesFromProject", {
            "projectFilePath": missing, "attributeTypes": ["Composite"]})
        self.assertEqual(answer, {"error": {"code": BAD_PARAMETERS, "message": f"The file '{missing}' does not exist."}})

        # A folder is there, but Archicad cannot read attributes from it.
        answer = self.host.execute_ok("GetAttributesFromProject", {
            "projectFilePath": self.folder, "attributeTypes": ["Composite"]})
        error = answer["attributesByType"][0]["error"]
        self.assertEqual(error["message"], "Failed to read the Composite attributes of the project file.")
        self.assertNotEqual(error["code"], 0)


if __name__ == "__main__":
    import unittest
    unittest.main()
