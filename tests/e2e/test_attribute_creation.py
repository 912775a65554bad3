"""Attributes created over HTTP on the sample project, as a template script sets up a project:
layers (a name taken twice), a layer combination hiding one of them, a dashed and a symbol line,
a building material and a zone category; each read back through its reader, and in Archicad 30
marked as made by an add-on."""

import unittest

from orvak_host import SavedSampleTestCase, ac_version

ALREADY_EXISTS = 0x8106012D - (1 << 32)


def ids(answer):
    return [entry["attributeId"] for entry in answer["attributeIds"]]


class AttributeCreationTest(SavedSampleTestCase):

    def create(self, command, field, items, overwrite=None):
        parameters = {field: items}
        if overwrite is not None:
            parameters["overwriteExisting"] = overwrite
        return self.host.execute_ok(command, parameters)

    def headers(self, attribute_type):
        return {header["name"]: header for header in
                self.host.execute_ok("GetAttributesByType", {"attributeType": attribute_type})["attributes"]}

    def test_layers_a_taken_name_and_a_combination_hiding_one(self):
        first = self.create("CreateLayers", "layerDataArray", [{"name": "Survey", "intersectionGroupNr": 4}, {"name": "Survey Notes", "isLocked": True}])
        survey, notes = ids(first)
        again = self.create("CreateLayers", "layerDataArray", [{"name": "Survey"}])
        self.assertEqual(again, {"attributeIds": [{"error": {"code": ALREADY_EXISTS, "message": "Already exists."}}]})

        layers = self.host.execute_ok("GetLayers", {"attributeIds": [{"attributeId": survey}, {"attributeId": notes}]})["layers"]
        self.assertEqual([(layer["name"], layer["isHidden"], layer["isLocked"], layer["intersectionGroupNr"]) for layer in layers],
                         [("Survey", False, False, 4), ("Survey Notes", False, True, 0)])

        [combination] = ids(self.create("CreateLayerCombinations", "layerCombinationDataArray", [
            {"name": "Survey Only Visible", "layers": [{"attributeId": notes, "isHidden": True}]}]))
        [entry] = self.host.execute_ok("GetLayerCombinations", {"attributes": [{"attributeId": combination}]})["layerCombinations"]
        states = {layer["attributeId"]["guid"]: layer for layer in entry["layerCombination"]["layers"]}
        self.assertEqual(len(states), len(self.headers("Layer")))
        self.assertTrue(states[notes["guid"]]["isHidden"])
        self.assertEqual((states[survey["guid"]]["isHidden"], states[survey["guid"]]["intersectionGroupNr"]), (False, 1))
        self.assertTrue(all(not state["isHidden"] for guid, state in states.items() if guid != notes["guid"]))

    def test_a_dashed_and_a_symbol_line(self):
        dashed, symbol = ids(self.create("CreateLines", "lineDataArray", [
            {"name": "Long Dash", "lineType": "Dashed", "period": 0.005, "dashItems": [{"dash": 0.004, "gap": 0.001}]},
            {"name": "Dots And Arcs", "lineType": "Symbol", "scaleWithPlan": True, "defineScale": 100, "period": 0.01, "height": 0.002,
             "lineItems": [{"itemType": "Dot", "centerOffset": 0.005}, {"itemType": "Arc", "radius": 0.001, "beginAngle": 0, "endAngle": 3}]}]))
        lines = self.host.execute_ok("GetLines", {"attributeIds": [{"attributeId": dashed}, {"attributeId": symbol}]})["lines"]
        self.assertEqual([line["name"] for line in lines], ["Long Dash", "Dots And Arcs"])
        self.assertEqual((lines[0]["lineType"], lines[0]["period"]), ("Dashed", 0.005))
        self.assertEqual([(item["dash"], item["gap"]) for item in lines[0]["dashItems"]], [(0.004, 0.001)])
        self.assertEqual((lines[1]["lineType"], lines[1]["scaleWithPlan"], lines[1]["height"]), ("Symbol", True, 0.002))
        self.assertEqual([item["itemType"] for item in lines[1]["lineItems"]], ["Dot", "Arc"])

    def test_a_building_material_and_a_zone_category_without_stamp(self):
        [material] = ids(self.create("CreateBuildingMaterials", "buildingMaterialDataArray", [
            {"name": "Rammed Earth", "id": "RE-1", "manufacturer": "Local", "description": "Stabilised", "connPriority": 400,
             "density": 2000, "thermalConductivity": 1.1, "collisionDetection": False, "cutFillOrientation": "FitToSkin"}]))
        [read] = self.host.execute_ok("GetBuildingMaterials", {"attributeIds": [{"attributeId": material}]})["buildingMaterials"]
        self.assertEqual((read["name"], read["id"], read["manufacturer"], read["description"]), ("Rammed Earth", "RE-1", "Local", "Stabilised"))
        self.assertEqual((read["connPriority"], read["density"], read["thermalConductivity"]), (400, 2000, 1.1))
        # Overwriting with one text keeps the other two.
        self.create("CreateBuildingMaterials", "buildingMaterialDataArray", [{"name": "Rammed Earth", "id": "RE-2"}], overwrite=True)
        [read] = self.host.execute_ok("GetBuildingMaterials", {"attributeIds": [{"attributeId": material}]})["buildingMaterials"]
        self.assertEqual((read["id"], read["manufacturer"], read["description"]), ("RE-2", "Local", "Stabilised"))

        [category] = ids(self.create("CreateZoneCategories", "zoneCategoryDataArray", [
            {"name": "Office", "categoryCode": "OFF", "color": {"red": 0.5, "green": 0.25, "blue": 1.0}}]))
        [zone] = self.host.execute_ok("GetZoneCategories", {"attributeIds": [{"attributeId": category}]})["zoneCategories"]
        self.assertEqual((zone["name"], zone["categoryCode"], zone["color"]), ("Office", "OFF", {"red": 0.5, "green": 0.25, "blue": 1.0}))
        # The first zone category of the sample ("Living Area") lends its stamp.
        self.assertEqual((zone["stampName"], zone["stampMainGuid"], zone["stampRevGuid"]),
                         ("Zone Stamp 30", "A0B1C2D3-E4F5-4061-8728-394A5B6C7D8E", "B1C2D3E4-F5A6-4172-9839-4A5B6C7D8E9F"))

    def test_a_composite_of_two_new_building_materials(self):
        brick, wool = ids(self.create("CreateBuildingMaterials", "buildingMaterialDataArray", [{"name": "Clay Brick"}, {"name": "Wood Fibre"}]))
        solid_line = self.headers("Line")["Solid Line"]["attributeId"]
        skins = [{"type": "Finish", "buildingMaterialId": {"attributeId": brick}, "framePen": 1, "thickness": 0.115},
                 {"type": "Core", "buildingMaterialId": {"attributeId": wool}, "framePen": 2, "thickness": 0.16}]
        separators = [{"lineTypeId": {"attributeId": solid_line}, "linePen": 1}] * 3
        [composite_id] = ids(self.host.execute_ok("CreateComposites", {"compositeDataArray": [
            {"name": "Brick And Fibre", "useWith": ["Wall"], "skins": skins, "separators": separators}]}))
        [composite] = self.host.execute_ok("GetComposites", {"attributeIds": [{"attributeId": composite_id}]})["composites"]
        self.assertEqual(composite["skins"], skins)

    def test_new_attributes_carry_the_add_ons_creation_record_in_archicad_30(self):
        self.create("CreateLayers", "layerDataArray", [{"name": "Marked Layer"}])
        self.create("CreateZoneCategories", "zoneCategoryDataArray", [{"name": "Marked Category"}])
        for attribute_type, name in (("Layer", "Marked Layer"), ("ZoneCategory", "Marked Category")):
            header = self.headers(attribute_type)[name]
            if ac_version() >= 30:
                self.assertEqual((header["creationInfo"]["method"], header["creationInfo"]["methodDescription"]), ("AddOn", ""))
            else:
                self.assertNotIn("creationInfo", header)


if __name__ == "__main__":
    unittest.main()
