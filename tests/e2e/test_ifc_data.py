"""The IFC identity and data of elements over HTTP, as a user's script works with them: GlobalIds
that the commands and the saved IFC file agree on, elements found by them again (merged copies by
the GlobalId they came from), the IFC types, and the properties, attributes and classification
references of a wall that carries local IFC data."""

import re
import unittest

from orvak_host import SavedSampleTestCase

IFC_BASE64 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"


def global_id(guid):
    """IFC's 22-character compression of a guid, written independently of the stand-in."""
    number = int(guid.replace("-", ""), 16)
    digits = []
    for _ in range(22):
        digits.append(IFC_BASE64[number & 63])
        number >>= 6
    return "".join(reversed(digits))


def entity_ids(text, entity):
    return re.findall(r"=%s\('([0-9A-Za-z_$]{22})'" % entity, text)


class IfcDataTest(SavedSampleTestCase):

    folder_prefix = "ifc-data-"

    def elements(self, element_type):
        return self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]

    def ids(self, elements):
        answer = self.host.execute_ok("GetIFCIdsOfElements", {"elements": elements})["elementIFCIds"]
        self.assertEqual(len(answer), len(elements))
        return answer

    def saved_ifc(self, name):
        target = self.path(name)
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": target}), {"success": True})
        with open(target, encoding="ascii") as f:
            return target, f.read()

    def test_global_ids_of_the_walls_are_those_of_the_ifc_file(self):
        walls = self.elements("Wall")
        ids = self.ids(walls)
        for wall, entry in zip(walls, ids):
            guid = wall["elementId"]["guid"]
            self.assertEqual(entry["elementId"]["guid"].upper(), guid.upper())
            self.assertEqual(len(entry["ifcId"]), 22)
            self.assertEqual(entry["ifcId"], global_id(guid))
            self.assertEqual(entry["externalIFCId"], entry["ifcId"])
        found = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [entry["ifcId"] for entry in ids]})["elementsByIFCIds"]
        self.assertEqual([entry["elements"] for entry in found], [[wall] for wall in walls])

        _, text = self.saved_ifc("Walls.ifc")
        self.assertEqual(sorted(entity_ids(text, "IFCWALL")), sorted(entry["ifcId"] for entry in ids))
        # Slabs, columns and beams go out with the GlobalIds the commands give them as well.
        for element_type, entity in (("Slab", "IFCSLAB"), ("Column", "IFCCOLUMN"), ("Beam", "IFCBEAM")):
            with self.subTest(entity=entity):
                expected = sorted(entry["ifcId"] for entry in self.ids(self.elements(element_type)))
                self.assertTrue(expected)
                self.assertEqual(sorted(entity_ids(text, entity)), expected)
        # And so do the storeys, which GetStories names by GlobalId.
        stories = self.host.execute_ok("GetStories", {})["stories"]
        self.assertEqual(sorted(entity_ids(text, "IFCBUILDINGSTOREY")), sorted(story["ifcId"] for story in stories))

    def test_types_follow_the_element_types(self):
        cases = {"Wall": "IfcWall", "Slab": "IfcSlab", "Column": "IfcColumn", "Beam": "IfcBeam", "Window": "IfcWindow",
                 "Door": "IfcDoor", "Zone": "IfcSpace", "Roof": "IfcRoof", "Object": "IfcFurnishingElement"}
        for element_type, entity in cases.items():
            with self.subTest(type=element_type):
                element = self.elements(element_type)[:1]
                answer = self.host.execute_ok("GetIFCTypeOfElements", {"elements": element})["elementIFCTypes"]
                self.assertEqual(answer, [dict(element[0], ifcType=entity, typeObjectIFCType=entity + "Type")])

    def test_merged_copies_carry_the_global_id_they_came_from(self):
        wall = self.elements("Wall")[0]
        original = self.ids([wall])[0]["ifcId"]
        target, _ = self.saved_ifc("Merge.ifc")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": target}), {"success": True})
        found = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [original]})["elementsByIFCIds"][0]["elements"]
        self.assertEqual(len(found), 2)
        self.assertEqual(found[0], wall)
        copy = self.ids(found[1:])[0]
        self.assertNotEqual(copy["ifcId"], original)
        self.assertEqual(copy["externalIFCId"], original)
        # The copy's external GlobalId is kept in the project file.
        saved = self.path("Merged.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.ids(found[1:])[0]["externalIFCId"], original)

    def test_properties_of_the_wall_with_local_data(self):
        wall = self.elements("Wall")[-1]
        answer = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [wall]})["elementIFCProperties"]
        self.assertEqual(len(answer), 1)
        properties = answer[0]["ifcProperties"]
        sources = [p["source"] for p in properties]
        # The preview records first, then the local ones.
        self.assertEqual(sources, sorted(sources, key=lambda source: source != "preview"))
        self.assertIn("preview", sources)
        self.assertIn("local", sources)
        by_name = {(p["propertySetName"], p["name"]): p for p in properties}
        record = self.host.call("Host.GetElementRecord", {"elementId": wall["elementId"]})["record"]
        length = ((record["endC"][0] - record["begC"][0]) ** 2 + (record["endC"][1] - record["begC"][1]) ** 2) ** 0.5
        self.assertAlmostEqual(float(by_name[("Qto_WallBaseQuantities", "Length")]["value"]), length)
        self.assertAlmostEqual(float(by_name[("Qto_WallBaseQuantities", "Width")]["value"]), record["thickness"])
        self.assertEqual(by_name[("Orvak_Survey", "ThermalRange")]["value"], "-20.5 ... 40")
        self.assertEqual(by_name[("Orvak_Survey", "MoistureByFloor")]["value"], "0: 0.12; 1: 0.08")
        self.assertEqual(by_name[("Orvak_Survey", "Remarks")], {"propertySetName": "Orvak_Survey", "name": "Remarks", "value": "",
                                                                 "propertyType": "SingleValue", "source": "local", "valueType": "IfcText"})

    def test_local_data_a_person_stores_is_read_and_kept(self):
        wall = self.elements("Wall")[0]
        self.host.call("Host.SetLocalIFCData", {"elementId": wall["elementId"],
            "properties": [{"propertySetName": "Mine", "name": "Count", "propertyType": "SingleValue", "value": {"type": "IfcInteger", "value": 7}}],
            "classificationReferences": [{"identification": "A1", "referencedSource": {"name": "Mine"}}]})
        saved = self.path("Local.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        properties = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [wall]})["elementIFCProperties"][0]["ifcProperties"]
        self.assertEqual(properties[-1], {"propertySetName": "Mine", "name": "Count", "value": "7", "propertyType": "SingleValue",
                                          "source": "local", "valueType": "IfcInteger"})
        references = self.host.execute_ok("GetIFCClassificationReferencesOfElements", {"elements": [wall]})["elementIFCClassificationReferences"]
        self.assertEqual(references[0]["ifcClassificationReferences"][-1], {"identification": "A1", "referencedSource": {"name": "Mine"}, "source": "local"})
        attributes = self.host.execute_ok("GetIFCAttributesOfElements", {"elements": [wall], "storedOnly": True})["elementIFCAttributes"][0]["ifcAttributes"]
        self.assertIn({"name": "GlobalId", "valueType": "IfcGloballyUniqueId", "value": global_id(wall["elementId"]["guid"])}, attributes)

    def test_the_writers_are_not_supported_and_change_nothing(self):
        wall = self.elements("Wall")[-1]
        before = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [wall]})
        answer = self.host.execute("RemoveIFCPropertiesOfElements", {"elementIFCProperties": [
            dict(wall, propertySetName="Orvak_Survey", propertyName="Condition")]})
        self.assertEqual(answer["result"]["addOnCommandResponse"]["error"]["code"], -2130312313)
        self.assertEqual(self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [wall]}), before)


if __name__ == "__main__":
    unittest.main()
