"""A type's own details, as GetDetailsOfElements answers them, handed to its Modify command: the
writer accepts them and changes nothing, for the first sample element of every type that has both."""

import copy
import unittest

from orvak_host import SavedSampleTestCase

# Element type and its Modify command, for the type's first sample element the command takes.
# Not here: meshes, changed through their own mesh data.
ROUND_TRIPS = [
    ("Wall", "ModifyWalls"), ("Column", "ModifyColumns"), ("Beam", "ModifyBeams"),
    ("Slab", "ModifySlabs"), ("Shell", "ModifyShells"), ("Morph", "ModifyMorphs"),
    ("Window", "ModifyWindows"), ("Door", "ModifyDoors"), ("Object", "ModifyObjects"),
    ("Lamp", "ModifyLamps"), ("Label", "ModifyLabels"), ("Zone", "ModifyZones"),
    ("CurtainWall", "ModifyCurtainWalls"), ("Roof", "ModifyRoofs"), ("Text", "ModifyTexts"),
]

# Where a reader and its writer name one thing differently, the read is handed over under the
# writer's name: a roof's levels, and a text's content with its autotexts as placeholders ("text"
# shows them resolved, so writing it back would turn them into plain characters).
def renamed(element_type, details):
    details = copy.deepcopy(details)
    if element_type == "Roof":
        details["levels"] = [{"levelHeight": level["height"], "levelAngle": level["angle"]} for level in details.get("levels", [])]
    if element_type == "Text" and "rawText" in details:
        details["text"] = details.pop("rawText")
        details.pop("runs", None)
    return details

# The sample element a writer takes: ModifyRoofs changes multi-plane roofs only.
def takes(element_type, details):
    return element_type != "Roof" or details.get("roofClass") == "MultiPlane"


class DetailsRoundTripTest(SavedSampleTestCase):
    maxDiff = None

    folder_prefix = "details-round-trip-"

    def resolved(self, schema):
        while "$ref" in schema:
            schema = self.host.response_schemas().definitions[schema["$ref"].split("/")[-1]]
        return schema

    def writable(self, value, schema):
        """What of a read the writer's schema takes: the answer's read-only fields left out."""
        schema = self.resolved(schema)
        branches = [self.resolved(b) for b in schema.get("oneOf", schema.get("anyOf", []))]
        if branches and isinstance(value, dict):
            schema = max(branches, key=lambda b: len(set(b.get("properties", {})) & set(value)))
        if isinstance(value, dict) and "properties" in schema:
            return {k: self.writable(v, schema["properties"][k]) for k, v in value.items() if k in schema["properties"]}
        if isinstance(value, list) and "items" in schema:
            return [self.writable(v, schema["items"]) for v in value]
        return copy.deepcopy(value)

    def item_schema(self, command):
        """The list field of the command's input and the schema of one of its items."""
        schema = self.host.response_schemas().commands[command]["inputScheme"]
        [(list_field, listed)] = schema["properties"].items()
        return list_field, listed["items"]

    def details(self, element):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [element]})
        [entry] = answer["detailsOfElements"]
        self.assertIn("details", entry, entry)
        return entry

    def test_a_read_handed_to_the_writer_changes_nothing(self):
        for element_type, command in ROUND_TRIPS:
            with self.subTest(element_type):
                elements = self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
                taken = [(e, d) for e, d in ((e, self.details(e)) for e in elements) if takes(element_type, d["details"])]
                self.assertTrue(taken, f"the sample has no {element_type} that {command} takes")
                element, first = taken[0]
                list_field, item_schema = self.item_schema(command)
                item = self.writable(renamed(element_type, first["details"]), item_schema)
                item["elementId"] = element["elementId"]
                answer = self.host.execute_ok(command, {list_field: [item]})
                self.assertEqual(answer, {"executionResults": [{"success": True}]})
                self.assertEqual(self.details(element), first)


if __name__ == "__main__":
    unittest.main()
