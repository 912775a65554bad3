"""GenerateDocumentation: the two documentation files the add-on writes about its commands."""

import os
import tempfile
import unittest

from orvak_host import GENERAL_FAILURE, HostTestCase, ResponseSchemas

GROUPS = [
    "Application Commands", "Project Commands", "Custom Data Commands", "Element Commands",
    "Element grouping Commands", "Favorites Commands", "Property Commands", "Classification Commands",
    "Attribute Commands", "IFC Commands", "Library Commands", "Teamwork Commands", "Navigator Commands",
    "Graphic Override Commands", "Issue Management Commands", "Revision Management Commands",
    "Design Options Commands", "Keynote Commands", "Project Data Commands", "MEP Commands",
    "MEP Commands (extended)", "Analytical Commands", "Solid Element Operation Commands",
    "Script UI Commands", "Developer Commands",
]

FILES = ["command_definitions.js", "common_schema_definitions.js"]

FAILED = {"success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to generate documentation."}}


def references(schema):
    """Every "$ref" target in a schema tree."""
    if isinstance(schema, dict):
        for key, value in schema.items():
            if key == "$ref" and isinstance(value, str):
                yield value
            else:
                yield from references(value)
    elif isinstance(schema, list):
        for item in schema:
            yield from references(item)


class GenerateDocumentationTest(HostTestCase):

    def generate(self):
        folder = tempfile.mkdtemp(dir=self.host.work_folder)
        self.assertEqual(self.host.execute_ok("GenerateDocumentation", {"destinationFolder": folder}), {"success": True})
        return folder

    def test_writes_both_files_with_every_group_in_order(self):
        folder = self.generate()
        self.assertEqual(sorted(os.listdir(folder)), FILES)
        documentation = ResponseSchemas.read_documentation(folder)
        self.assertEqual([group["name"] for group in documentation.groups], GROUPS)
        for group in documentation.groups:
            self.assertEqual(set(group), {"name", "commands"})
            for command in group["commands"]:
                self.assertEqual(list(command), ["name", "version", "description", "inputScheme", "outputScheme"], command["name"])

        developer = documentation.groups[GROUPS.index("Developer Commands")]["commands"]
        generate = next(command for command in developer if command["name"] == "GenerateDocumentation")
        self.assertEqual(generate["version"], "1.0.7")
        self.assertEqual(generate["description"], "Generates files for the documentation. Used by Orvak developers only.")
        self.assertEqual(generate["outputScheme"], {"$ref": "#/ExecutionResult"})
        schema = generate["inputScheme"]
        self.assertEqual(schema["required"], ["destinationFolder"])
        self.assertIs(schema["additionalProperties"], False)
        self.assertEqual(schema["properties"]["destinationFolder"]["type"], "string")
        self.assertEqual(schema["properties"]["destinationFolder"]["minLength"], 1)

    def test_every_reference_names_a_definition(self):
        documentation = ResponseSchemas.read_documentation(self.generate())
        self.assertIsInstance(documentation.definitions, dict)
        schemas = [documentation.definitions] + [
            command[key] for command in documentation.commands.values() for key in ("inputScheme", "outputScheme")]
        missing = {ref for schema in schemas for ref in references(schema)
                   if not (ref.startswith("#/") and ref[2:] in documentation.definitions)}
        self.assertEqual(missing, set())

    def test_the_same_registry_writes_the_same_bytes(self):
        def contents(folder):
            result = {}
            for name in FILES:
                with open(os.path.join(folder, name), "rb") as file:
                    result[name] = file.read()
            return result
        self.assertEqual(contents(self.generate()), contents(self.generate()))

    def test_unwritable_folder_answers_the_failure(self):
        blocker = os.path.join(self.host.work_folder, "a-file")
        with open(blocker, "w") as file:
            file.write("not a folder")
        for folder in [os.path.join(self.host.work_folder, "missing", "folder"), blocker]:
            with self.subTest(folder=folder):
                self.assertEqual(self.host.execute_ok("GenerateDocumentation", {"destinationFolder": folder}), FAILED)


if __name__ == "__main__":
    unittest.main()
