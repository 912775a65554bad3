"""Layers, layer combinations and pens over HTTP on the sample project, as an auditing script reads
them: the layers listed and read with their visibility, the combination the layers match and how
hiding a layer leaves it, and the pens of the pen table in effect in model windows and layouts."""

import unittest

from orvak_host import NAMESPACE, HostTestCase

# The sample's layout "Sections", opened as the user opens it from the navigator.
SECTIONS_LAYOUT = {"guid": "6ABB35B8-9E38-463B-B802-CE130BC66C49"}


class AttributeLayersAndPensTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")

    def available(self, name):
        return self.host.call("API.IsAddOnCommandAvailable", {
            "addOnCommandId": {"commandNamespace": NAMESPACE, "commandName": name}})["available"]

    def layers(self, ids, fields=None):
        parameters = {"attributeIds": [{"attributeId": attribute_id} for attribute_id in ids]}
        if fields is not None:
            parameters["fields"] = fields
        return self.host.execute_ok("GetLayers", parameters)["layers"]

    def current_combination(self):
        return self.host.execute_ok("GetCurrentLayerCombination")

    def layer_ids_of(self, combination_id):
        [entry] = self.host.execute_ok("GetLayerCombinations", {"attributes": [{"attributeId": combination_id}]})["layerCombinations"]
        return [layer["attributeId"] for layer in entry["layerCombination"]["layers"]]

    def test_listed_layers_read_with_their_visibility(self):
        if not self.available("GetAttributesByType"):
            self.skipTest("the layers are listed by GetAttributesByType, which this build does not register")
        listed = self.host.execute_ok("GetAttributesByType", {"attributeType": "Layer"})["attributes"]
        self.assertGreater(len(listed), 1)
        read = self.layers([header["attributeId"] for header in listed], ["isHidden"])
        self.assertEqual([(layer["attributeId"], layer["index"], layer["name"]) for layer in read],
                         [(header["attributeId"], header["index"], header["name"]) for header in listed])
        for layer in read:
            self.assertEqual(set(layer), {"attributeId", "index", "name", "isHidden"})
        hidden = [layer["name"] for layer in read if layer["isHidden"]]
        self.assertEqual(hidden, ["Hidden - Notes"])

    def test_hiding_a_layer_leaves_the_combination_it_matched(self):
        matched = self.current_combination()
        self.assertIn("layerCombinationId", matched)
        layers = self.layers(self.layer_ids_of(matched["layerCombinationId"]))
        # The combination the layers match holds each layer as it is now.
        by_name = {layer["name"]: layer for layer in layers}
        self.assertTrue(by_name["Hidden - Notes"]["isHidden"])
        bearing = by_name["Structural - Bearing"]
        self.assertFalse(bearing["isHidden"])

        self.addCleanup(self.host.call, "Host.SetLayerHidden", {"layerIndex": bearing["index"], "hidden": False})
        self.host.call("Host.SetLayerHidden", {"layerIndex": bearing["index"], "hidden": True})
        self.assertEqual(self.current_combination(), {})
        [now] = self.layers([bearing["attributeId"]], ["isHidden", "isLocked"])
        self.assertEqual((now["isHidden"], now["isLocked"]), (True, False))

        self.host.call("Host.SetLayerHidden", {"layerIndex": bearing["index"], "hidden": False})
        self.assertEqual(self.current_combination(), matched)

    def pen_table_in_effect(self):
        current = self.host.execute_ok("GetCurrentPenTable")
        self.assertTrue(current["isPenTableAttribute"])
        pens = self.host.execute_ok("GetPens")["pens"]
        self.assertEqual(len(pens), current["penCount"])
        self.assertEqual([pen["index"] for pen in pens], list(range(1, current["penCount"] + 1)))
        [table] = self.host.execute_ok("GetPenTables", {"attributeIds": [{"attributeId": current["attributeId"]}]})["penTables"]
        self.assertEqual(table["index"], current["index"])
        # The pens in effect are those of the table GetCurrentPenTable names.
        self.assertEqual(table["pens"], pens)
        return current, table

    def test_pens_in_effect_follow_the_window(self):
        model, model_table = self.pen_table_in_effect()
        self.assertTrue(model_table["isActiveForModel"])

        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.host.call("Host.ChangeWindow", {"databaseId": SECTIONS_LAYOUT})
        layout, layout_table = self.pen_table_in_effect()
        self.assertEqual(layout["name"], "Layout Pens")
        self.assertTrue(layout_table["isActiveForLayout"])
        self.assertNotEqual(layout["index"], model["index"])

        # Some pens the script asks for, one of them twice and one out of range.
        asked = self.host.execute_ok("GetPens", {"indices": [2, 2, layout["penCount"] + 1]})["pens"]
        self.assertEqual(asked[:2], [layout_table["pens"][1]] * 2)
        self.assertEqual(asked[2]["error"]["code"], -2130313114)  # 0x81060066


if __name__ == "__main__":
    unittest.main()
