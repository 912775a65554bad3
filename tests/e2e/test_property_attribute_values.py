"""Property values of attributes over HTTP, as a script that keeps data on the sample's building
materials uses them: its custom supplier code read and written where the material's
classification makes it available, built-in density and connection priority written together and
seen again in the material's own record, both undone and redone with their steps, and the
availability of properties in a tool default."""

import unittest

from orvak_host import SavedSampleTestCase

SUPPLIER_CODE = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A06"
FIRE_RATING = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A01"
DENSITY = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E16"
CONNECTION_PRIORITY = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E17"
LENGTH = "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14"


def code(value):
    return value - (1 << 32)


def attribute_item(guid):
    return {"attributeId": {"guid": guid}}


def property_item(guid):
    return {"propertyId": {"guid": guid}}


def value_item(attribute, prop, text):
    return {"attributeId": {"guid": attribute}, "propertyId": {"guid": prop}, "propertyValue": {"value": text}}


class PropertyAttributeValuesTest(SavedSampleTestCase):

    folder_prefix = "property-attribute-values-"

    def materials(self):
        listed = self.host.execute_ok("GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"]
        return [header["attributeId"]["guid"] for header in listed]

    def values(self, attributes, properties, **options):
        return self.host.execute_ok("GetPropertyValuesOfAttributes", dict(
            attributeIds=[attribute_item(a) for a in attributes], properties=[property_item(p) for p in properties], **options))["propertyValuesForAttributes"]

    def split_by_supplier_code(self):
        """The one material the sample classifies so that Supplier Code applies, and another."""
        materials = self.materials()
        definitions = self.host.execute_ok("GetPropertyDefinitionsOfAttributes", {
            "attributeIds": [attribute_item(m) for m in materials]})["propertyDefinitionsOfAttributes"]
        having = [m for m, d in zip(materials, definitions) if property_item(SUPPLIER_CODE) in d["propertyIds"]]
        self.assertEqual(len(having), 1)
        [other] = [m for m in materials if m not in having][:1]
        return having[0], other

    def test_a_custom_value_is_written_only_where_it_is_available(self):
        masonry, other = self.split_by_supplier_code()
        self.assertEqual(self.values([masonry], [SUPPLIER_CODE]), [{"propertyValues": [{"propertyValue": {"value": "BRK-01"}}]}])

        written = self.host.execute_ok("SetPropertyValuesOfAttributes", {"attributePropertyValues": [
            value_item(masonry, SUPPLIER_CODE, "BRK-02"), value_item(other, SUPPLIER_CODE, "X-1"), value_item(masonry, SUPPLIER_CODE, "BRK-03")]})
        results = written["executionResults"]
        self.assertEqual(results[0], {"success": True})
        self.assertFalse(results[1]["success"])
        self.assertEqual(results[2], {"success": False, "error": {
            "code": code(0x81060068), "message": "The property is given more than once for this attribute"}})

        with_status = self.values([masonry, other], [SUPPLIER_CODE], includeStatus=True)
        self.assertEqual(with_status, [
            {"propertyValues": [{"isAvailable": True, "isEditable": True, "isVisible": True, "propertyValue": {"value": "BRK-02"}}]},
            {"propertyValues": [{"isAvailable": False, "isEditable": False, "isVisible": False}]}])
        self.assertEqual(self.values([other], [SUPPLIER_CODE]), [{"propertyValues": [
            {"error": {"code": code(0x81060134), "message": "Not available or not evaluated property"}}]}])

    def test_built_in_values_change_the_material_record(self):
        material = self.materials()[0]
        written = self.host.execute_ok("SetBuiltInPropertyValuesOfAttributes", {"attributes": [{
            "attributeId": {"guid": material},
            "properties": [{"propertyId": {"guid": DENSITY}, "propertyValue": {"value": "1234.5"}},
                           {"propertyId": {"guid": CONNECTION_PRIORITY}, "propertyValue": {"value": "7"}},
                           {"propertyId": {"guid": SUPPLIER_CODE}, "propertyValue": {"value": "no"}}]}]})
        self.assertEqual(written["executionResults"], [{"success": True}, {"success": True}, {"success": False, "error": {
            "code": code(0x81060134), "message": "Not a built-in property, use SetPropertyValuesOfAttributes for custom properties"}}])

        [record] = self.host.execute_ok("GetBuildingMaterials", {
            "attributeIds": [attribute_item(material)], "fields": ["density", "connPriority"]})["buildingMaterials"]
        self.assertEqual((record["density"], record["connPriority"]), (1234.5, 7))
        self.assertEqual(self.values([material], [DENSITY, CONNECTION_PRIORITY]), [{"propertyValues": [
            {"propertyValue": {"value": "1234.5"}}, {"propertyValue": {"value": "7"}}]}])

    def material_record(self, material):
        [record] = self.host.execute_ok("GetBuildingMaterials", {
            "attributeIds": [attribute_item(material)], "fields": ["density", "connPriority"]})["buildingMaterials"]
        return record["density"], record["connPriority"]

    def test_undo_and_redo_take_the_values_back_and_forth(self):
        masonry, _ = self.split_by_supplier_code()
        before = self.material_record(masonry)
        self.host.execute_ok("SetPropertyValuesOfAttributes", {"attributePropertyValues": [value_item(masonry, SUPPLIER_CODE, "BRK-02")]})
        self.host.execute_ok("SetBuiltInPropertyValuesOfAttributes", {"attributes": [{
            "attributeId": {"guid": masonry},
            "properties": [{"propertyId": {"guid": DENSITY}, "propertyValue": {"value": "1234.5"}},
                           {"propertyId": {"guid": CONNECTION_PRIORITY}, "propertyValue": {"value": "7"}}]}]})
        self.assertNotEqual(before, (1234.5, 7))

        self.assertEqual(self.host.call("Host.Undo"), {"undone": "SetBuiltInPropertyValuesOfAttributesCommand"})
        self.assertEqual(self.material_record(masonry), before)
        self.assertEqual(self.values([masonry], [SUPPLIER_CODE]), [{"propertyValues": [{"propertyValue": {"value": "BRK-02"}}]}])
        self.host.call("Host.Undo")
        self.assertEqual(self.values([masonry], [SUPPLIER_CODE]), [{"propertyValues": [{"propertyValue": {"value": "BRK-01"}}]}])
        self.host.call("Host.Redo")
        self.host.call("Host.Redo")
        self.assertEqual(self.values([masonry], [SUPPLIER_CODE]), [{"propertyValues": [{"propertyValue": {"value": "BRK-02"}}]}])
        self.assertEqual(self.material_record(masonry), (1234.5, 7))

    def test_a_deleted_definition_brings_its_attribute_values_back_on_undo(self):
        masonry, _ = self.split_by_supplier_code()
        self.host.execute_ok("DeletePropertyDefinitions", {"propertyIds": [property_item(SUPPLIER_CODE)]})
        self.assertIn("error", self.values([masonry], [SUPPLIER_CODE])[0]["propertyValues"][0])
        self.host.call("Host.Undo")
        self.assertEqual(self.values([masonry], [SUPPLIER_CODE]), [{"propertyValues": [{"propertyValue": {"value": "BRK-01"}}]}])

    def test_tool_default_availability_and_the_refusing_commands(self):
        answer = self.host.execute_ok("GetPropertyAvailabilityOfDefaults", {
            "elementType": "Wall", "properties": [property_item(FIRE_RATING), property_item(SUPPLIER_CODE), property_item(LENGTH)]})
        self.assertEqual(answer, {"propertyAvailabilities": [
            {"available": True, "visible": True}, {"available": False, "visible": False}, {"available": True, "visible": True}]})

        masonry, other = self.split_by_supplier_code()
        before = [self.values([m], [SUPPLIER_CODE], includeStatus=True) for m in (masonry, other)]
        for command, attributes in (("AddPropertyToAttributes", other), ("RemovePropertyFromAttributes", masonry)):
            refused = self.host.execute_ok(command, {"propertyId": {"guid": SUPPLIER_CODE}, "attributeIds": [attribute_item(attributes)]})
            self.assertEqual((refused["success"], refused["error"]["code"]), (False, code(0x81060387)))
        self.assertEqual([self.values([m], [SUPPLIER_CODE], includeStatus=True) for m in (masonry, other)], before)


if __name__ == "__main__":
    unittest.main()
