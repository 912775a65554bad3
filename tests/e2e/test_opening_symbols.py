"""GetOpeningSymbolParameters and SetOpeningSymbolParameters over HTTP on the sample project: the
wall opening is given the cut symbol "Opening Symbol 30" with SetOpeningFloorPlanParameters, its
symbol's parameters are listed, one is changed by name and read back."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

WALL_OPENING = "06668223-6B0E-47FD-BD4D-FE4492CC6973"
SLAB_OPENING = "A36D4E08-1511-43A2-849C-662770BF5DB4"
OPENING_SYMBOL = "3F6B2A1C-7D4E-4C8B-9A15-6E2D0B7C5A31"  # "Opening Symbol 30", main guid
GENERAL_FAILURE = -2130313215  # 0x81060001


def element(guid):
    return {"elementId": {"guid": guid}}


class OpeningSymbolParametersTest(HostTestCase):

    def symbols_of(self, guid):
        answer = self.host.execute_ok("GetOpeningSymbolParameters", {"elements": [element(guid)]})
        entry = answer["openings"][0]
        self.assertEqual(entry["elementId"]["guid"].upper(), guid)
        return {key: {p["name"]: p for p in value} for key, value in entry.items() if key != "elementId"}

    def set_floor_plan(self, guid, parameters):
        answer = self.host.execute_ok("SetOpeningFloorPlanParameters", {"openingsWithFloorPlanParameters": [
            {"elementId": {"guid": guid}, "floorPlanParameters": parameters}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

    def set_symbols(self, item):
        return self.host.execute_ok("SetOpeningSymbolParameters", {"elements": [item]})["executionResults"][0]

    def test_a_cut_symbol_set_on_an_opening_lists_its_parameters_and_changes_one_by_name(self):
        self.assertEqual(self.symbols_of(WALL_OPENING), {})
        self.set_floor_plan(WALL_OPENING, {"cutSymbolLibPartId": OPENING_SYMBOL})

        symbols = self.symbols_of(WALL_OPENING)
        self.assertEqual(list(symbols), ["cutSymbolParameters"])
        cut = symbols["cutSymbolParameters"]
        self.assertEqual(list(cut), ["A", "B", "symbolPen", "showCross", "crossOverhang"])
        self.assertEqual(cut["symbolPen"], {"name": "symbolPen", "type": "PenColor", "value": 2})
        self.assertEqual(cut["showCross"]["value"], True)

        result = self.set_symbols({"elementId": {"guid": WALL_OPENING},
                                   "cutSymbolParameters": [{"name": "symbolPen", "value": 5}]})
        self.assertEqual(result, {"success": True})
        after = self.symbols_of(WALL_OPENING)["cutSymbolParameters"]
        self.assertEqual(after["symbolPen"]["value"], 5)
        # The parameters the change did not name keep their values.
        self.assertEqual({name: p for name, p in after.items() if name != "symbolPen"},
                         {name: p for name, p in cut.items() if name != "symbolPen"})

        refused = self.set_symbols({"elementId": {"guid": WALL_OPENING},
                                    "cutSymbolParameters": [{"name": "showCross", "value": "yes"}]})
        self.assertEqual(refused, {"success": False, "error": {"code": BAD_PARAMETERS, "message":
                         "The parameters of the cut symbol were not changed: "
                         "Invalid input: the value of parameter showCross is not a valid Boolean value."}})
        self.assertEqual(self.symbols_of(WALL_OPENING)["cutSymbolParameters"], after)

    def test_a_refused_uncut_symbol_keeps_the_cut_symbol_set_in_the_same_step(self):
        self.set_floor_plan(SLAB_OPENING, {"unCutSymbolLibPartId": OPENING_SYMBOL})
        self.host.call("Host.InjectFault", {
            "function": "ACAPI::Element::ModifiableOpeningFloorPlanParameters::SetUnCutSymbolParameters",
            "code": GENERAL_FAILURE})
        result = self.set_symbols({"elementId": {"guid": SLAB_OPENING},
                                   "cutSymbolParameters": [{"name": "crossOverhang", "value": 0.2}],
                                   "unCutSymbolParameters": [{"name": "crossOverhang", "value": 0.3}]})
        self.assertEqual(result["error"]["code"], GENERAL_FAILURE)
        self.assertTrue(result["error"]["message"].startswith(
            "Failed to set the parameters of the uncut symbol (the cut symbol's were set): "))
        symbols = self.symbols_of(SLAB_OPENING)
        self.assertAlmostEqual(symbols["cutSymbolParameters"]["crossOverhang"]["value"], 0.2)
        self.assertAlmostEqual(symbols["unCutSymbolParameters"]["crossOverhang"]["value"], 0.05)


if __name__ == "__main__":
    unittest.main()
