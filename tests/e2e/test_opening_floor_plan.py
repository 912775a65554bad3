"""GetOpeningFloorPlanParameters and SetOpeningFloorPlanParameters over HTTP on the sample project:
the wall opening gets the cut symbol "Opening Symbol 30" and reads it back, each opening changes in
an undoable step of its own, and a step refused halfway keeps what it changed before."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

WALL_OPENING = "06668223-6B0E-47FD-BD4D-FE4492CC6973"
SLAB_OPENING = "A36D4E08-1511-43A2-849C-662770BF5DB4"
OPENING_SYMBOL = "3F6B2A1C-7D4E-4C8B-9A15-6E2D0B7C5A31"  # "Opening Symbol 30", main guid
BRICK_FILL = "63322303-F4CD-4E52-9A0D-9F6C02FAF81C"
TITLE = "Set Opening Floor Plan Parameters"


def item(guid, parameters):
    return {"elementId": {"guid": guid}, "floorPlanParameters": parameters}


class OpeningFloorPlanParametersTest(HostTestCase):

    def floor_plan_of(self, guid):
        answer = self.host.execute_ok("GetOpeningFloorPlanParameters", {"elements": [{"elementId": {"guid": guid}}]})
        entry = answer["openings"][0]
        self.assertEqual(entry["elementId"]["guid"].upper(), guid)
        return entry["floorPlanParameters"]

    def set_floor_plan(self, *items):
        return self.host.execute_ok("SetOpeningFloorPlanParameters", {"openingsWithFloorPlanParameters": list(items)})["executionResults"]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_a_cut_symbol_set_on_the_wall_opening_is_read_back_and_undone(self):
        before = self.floor_plan_of(WALL_OPENING)
        self.assertNotIn("cutSymbolLibPartId", before)
        self.assertEqual(set(before["coverFillId"]), {"guid"})

        results = self.set_floor_plan(item(WALL_OPENING, {"cutSymbolLibPartId": OPENING_SYMBOL, "showReferenceAxis": True,
                                                          "coverFillId": {"guid": BRICK_FILL}}))
        self.assertEqual(results, [{"success": True}])
        after = self.floor_plan_of(WALL_OPENING)
        # A symbol is a plain guid text, an attribute an id object.
        self.assertEqual(after["cutSymbolLibPartId"].upper(), OPENING_SYMBOL)
        self.assertEqual(after["coverFillId"]["guid"].upper(), BRICK_FILL)
        self.assertTrue(after["showReferenceAxis"])
        self.assertNotIn("unCutSymbolLibPartId", after)
        self.assertEqual(self.undo_titles()[-1], TITLE)

        self.assertEqual(self.host.call("Host.Undo"), {"undone": TITLE})
        self.assertEqual(self.floor_plan_of(WALL_OPENING), before)

    def test_each_opening_changes_in_its_own_step_and_a_refused_step_keeps_its_earlier_changes(self):
        steps_before = len(self.undo_titles())
        singular = {"origin": {"x": 0, "y": 0}, "xAxis": {"x": 1, "y": 0}, "yAxis": {"x": 2, "y": 0}}
        results = self.set_floor_plan(
            item(SLAB_OPENING, {"clearCutSymbol": True}),
            item(WALL_OPENING, {"coverFillPen": 7, "coverFillOrientation": "Rotated", "coverFillTransformation": singular,
                                "cutSymbolLibPartId": OPENING_SYMBOL}),
            item(WALL_OPENING, {"coverFillId": {"guid": OPENING_SYMBOL}}))
        self.assertEqual(results[0], {"success": True})
        self.assertEqual(results[1]["error"]["code"], BAD_PARAMETERS)
        self.assertTrue(results[1]["error"]["message"].startswith(
            "Failed to set the cover fill transformation of the opening (the changes before it were applied): "))
        self.assertEqual(results[2], {"success": False, "error": {"code": BAD_PARAMETERS, "message":
                         "The 'coverFillId' is not an attribute of the right type in the project."}})
        # The refused input never opened a step.
        self.assertEqual(self.undo_titles()[steps_before:], [TITLE, TITLE])

        self.assertNotIn("cutSymbolLibPartId", self.floor_plan_of(SLAB_OPENING))
        wall = self.floor_plan_of(WALL_OPENING)
        self.assertEqual((wall["coverFillPen"], wall["coverFillOrientation"]), (7, "Rotated"))
        self.assertNotIn("cutSymbolLibPartId", wall)

    def test_the_input_schema_keeps_pens_to_the_pen_table(self):
        answer = self.host.execute("SetOpeningFloorPlanParameters", {"openingsWithFloorPlanParameters": [
            item(WALL_OPENING, {"referenceAxisPen": 300})]})
        self.assertFalse(answer["succeeded"])


if __name__ == "__main__":
    unittest.main()
