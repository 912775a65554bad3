"""The property catalogue and the properties of tool defaults over HTTP, as a script that sets
up property values does it: find the sample's custom properties and their ids, then read what a
new wall would get."""

from orvak_host import BAD_PARAMETERS, HostTestCase

MEMORY_FULL = -2130313214  # 0x81060002
NOT_AVAILABLE = -2130312908  # 0x81060134

PROJECT_DATA_GROUP = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A00"
FIRE_RATING = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A01"
FINISH_CLASS = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A04"
FINISH_B = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A12"
SUPPLIER_CODE = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A06"
EXTERIOR_WALL = "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64"
MASONRY = "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B21"


def by_name(properties):
    return {item["propertyName"]: item for item in properties}


class PropertyCatalogueTest(HostTestCase):

    def tearDown(self):
        self.host.call("Host.ClearFaults")

    def test_the_sample_custom_properties_and_one_found_by_its_id(self):
        catalogue = self.host.execute_ok("GetAllProperties")
        groups = {group["name"]: group for group in catalogue["propertyGroups"]}
        self.assertEqual(groups["Orvak Project Data"]["propertyGroupId"], {"guid": PROJECT_DATA_GROUP})
        self.assertTrue(groups["Orvak Project Data"]["isCustom"])
        self.assertFalse(groups["General"]["isCustom"])

        custom = by_name(item for item in catalogue["properties"] if item["propertyType"] == "Custom")
        self.assertEqual(sorted(custom), sorted(["Fire Rating", "Load Bearing", "Insulation Thickness", "Finish Class",
                                                 "Inspection Stages", "Supplier Code"]))
        finish = custom["Finish Class"]
        self.assertEqual(finish["propertyCollectionType"], "SingleChoiceEnumeration")
        self.assertEqual([option["enumValue"]["displayValue"] for option in finish["possibleEnumValues"]], ["A", "B", "C"])
        self.assertEqual((finish["defaultValueDisplay"], finish["defaultEnumValueIds"]), ("B", [{"guid": FINISH_B}]))
        self.assertEqual(custom["Inspection Stages"]["defaultEnumValueIds"], [])
        self.assertIn({"classificationItemId": {"guid": EXTERIOR_WALL}}, finish["availability"])
        self.assertEqual(custom["Supplier Code"]["availability"], [{"classificationItemId": {"guid": MASONRY}}])
        self.assertEqual(custom["Insulation Thickness"]["propertyMeasureType"], "Length")

        found = self.host.execute_ok("GetAllProperties", {"properties": [{"propertyId": {"guid": FIRE_RATING}}],
                                                          "includeAvailability": False})
        self.assertEqual([item["propertyName"] for item in found["properties"]], ["Fire Rating"])
        self.assertNotIn("availability", found["properties"][0])
        self.assertEqual(found["propertyGroups"], catalogue["propertyGroups"])

    def test_a_refused_group_listing_is_an_error_not_an_empty_catalogue(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_Property_GetPropertyGroups", "code": MEMORY_FULL, "mode": "Next"})
        answer = self.host.execute_ok("GetAllProperties")
        self.assertEqual(answer, {"error": {"code": MEMORY_FULL, "message": "Failed to get the property groups"}})

    def test_the_wall_tool_default_properties_with_their_values(self):
        answer = self.host.execute_ok("GetPropertiesOfToolDefaults", {"elementTypes": ["Wall"], "includeValues": True})
        properties = answer["propertiesOfToolDefaults"][0]["properties"]
        for item in properties:
            self.assertEqual(len({"propertyValue", "error"} & set(item)), 1, item)
        named = by_name(properties)
        # The wall tool default is classified Exterior Wall: the custom properties of walls are there.
        values = {name: named[name].get("propertyValue", {}).get("value") for name in
                  ("Fire Rating", "Load Bearing", "Insulation Thickness", "Finish Class", "Inspection Stages")}
        self.assertEqual(values, {"Fire Rating": "", "Load Bearing": "False", "Insulation Thickness": "0.1 m",
                                  "Finish Class": "B", "Inspection Stages": ""})
        self.assertEqual(named["Fire Rating"]["propertyGroupId"], {"guid": PROJECT_DATA_GROUP})
        self.assertNotIn("Supplier Code", named)
        # A length needs an element: the default has none to measure.
        self.assertEqual(named["Length"]["error"]["code"], NOT_AVAILABLE)

        custom_only = self.host.execute_ok("GetPropertiesOfToolDefaults", {"elementTypes": ["Wall"], "filter": "UserDefined"})
        listed = custom_only["propertiesOfToolDefaults"][0]["properties"]
        self.assertEqual(sorted(item["propertyName"] for item in listed), sorted(values))
        self.assertTrue(all(set(item) == {"propertyId", "propertyName", "propertyGroupId"} for item in listed))

    def test_a_misspelt_element_type_is_refused_by_the_schema_check(self):
        answer = self.host.execute("GetPropertiesOfToolDefaults", {"elementTypes": ["Wall", "Wal"]})
        self.assertFalse(answer["succeeded"])
        self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)


if __name__ == "__main__":
    import unittest
    unittest.main()
