"""Fills, composites and pens made over HTTP on the sample project, as a script that sets up a
project's graphic standards does: a hatch and a layered wall made and read back, a pen table copied
from the model's with a few pens changed, then single pens changed in it, also in Teamwork."""

import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

NO_ACCESS_RIGHT = -2130312909  # 0x81060133
MODEL_VIEW_PENS = {"guid": "C6DC2051-C52F-4703-87DD-4F391D2A2673"}
CONCRETE = {"attributeId": {"guid": "8596D814-2815-4709-BCA1-649F160C8448"}}
INSULATION = {"attributeId": {"guid": "FBFCC4A9-B950-4681-AA3B-45BBBF3DB9FF"}}
SOLID_LINE = {"attributeId": {"guid": "DC030D76-59DC-4D6B-9951-6A562C72F13F"}}
DASHED_LINE = {"attributeId": {"guid": "C17693D2-73A4-474A-BA08-F7AA46E5A0CD"}}
TEAMWORK_MESSAGE = ("Failed to modify the active Pen Table. In a Teamwork project the PenTables lockable object set "
                    "must be reserved first (see ReserveLockableObjectSet).")


class AttributeFillsAndPensTest(SavedSampleTestCase):

    def created_id(self, command, array_field, items, **options):
        [entry] = self.host.execute_ok(command, {array_field: items, **options})["attributeIds"]
        self.assertIn("attributeId", entry, entry)
        return entry["attributeId"]

    def pens(self, *indices):
        return {pen["index"]: pen for pen in self.host.execute_ok("GetPens", {"indices": list(indices)})["pens"]}

    def test_vector_fill_with_two_hatch_lines_reads_back(self):
        hatch_lines = [
            {"frequency": 0.1, "direction": 0.0, "offsetLine": 0.0, "offset": {"x": 0.0, "y": 0.0}, "lineLengths": [0.2, 0.05]},
            {"frequency": 0.25, "direction": 1.5707963267948966, "offsetLine": 0.05, "offset": {"x": 0.1, "y": 0.0},
             "lineLengths": [0.1, 0.05, 0.02]},
        ]
        fill_id = self.created_id("CreateFills", "fillDataArray", [{
            "name": "Tiles 200", "subType": "Vector", "useForWalls": True, "useForCover": True,
            "horizontalSpacing": 1.0, "verticalSpacing": 1.0, "bitPattern": "FF818181818181FF", "lineItems": hatch_lines}])
        [fill] = self.host.execute_ok("GetFills", {"attributeIds": [{"attributeId": fill_id}]})["fills"]
        self.assertEqual(fill["name"], "Tiles 200")
        self.assertEqual(fill["subType"], "Vector")
        self.assertEqual((fill["useForWalls"], fill["useForDraft"], fill["useForCover"]), (True, False, True))
        self.assertEqual(fill["bitPattern"], "FF818181818181FF")
        self.assertEqual(fill["lineItems"], hatch_lines)

    def test_dash_parts_beyond_what_a_hatch_line_counts_are_refused(self):
        before = self.host.execute_ok("GetAttributesByType", {"attributeType": "Fill"})["attributes"]
        [entry] = self.host.execute_ok("CreateFills", {"fillDataArray": [{"name": "Too Many Dashes", "lineItems": [
            {"frequency": 0.1, "direction": 0.0, "offsetLine": 0.0, "offset": {"x": 0.0, "y": 0.0},
             "lineLengths": [0.001] * 32768}]}]})["attributeIds"]
        self.assertEqual(entry, {"error": {"code": BAD_PARAMETERS, "message": "The value of 'lineLengths' is out of range."}})
        self.assertEqual(self.host.execute_ok("GetAttributesByType", {"attributeType": "Fill"})["attributes"], before)

    def test_composite_of_two_building_materials_reads_back(self):
        skins = [{"type": "Core", "buildingMaterialId": CONCRETE, "framePen": 2, "thickness": 0.2},
                 {"type": "Other", "buildingMaterialId": INSULATION, "framePen": 3, "thickness": 0.1}]
        separators = [{"lineTypeId": SOLID_LINE, "linePen": 1}, {"lineTypeId": DASHED_LINE, "linePen": 4},
                      {"lineTypeId": SOLID_LINE, "linePen": 1}]
        composite_id = self.created_id("CreateComposites", "compositeDataArray", [{
            "name": "Insulated Concrete 300", "useWith": ["Wall", "Shell"], "skins": skins, "separators": separators}])
        [composite] = self.host.execute_ok("GetComposites", {"attributeIds": [{"attributeId": composite_id}]})["composites"]
        self.assertEqual(composite["name"], "Insulated Concrete 300")
        self.assertEqual(sorted(composite["useWith"]), ["Shell", "Wall"])
        self.assertEqual(composite["skins"], skins)
        self.assertEqual(composite["separators"], separators)

    def make_pen_table_in_effect(self):
        model_pens = self.pens(2, 3, 4, 5)
        table_id = self.created_id("CreatePenTables", "penTableDataArray", [{
            "name": "Drawing Pens", "isActiveForModel": True, "sourceAttributeId": {"attributeId": MODEL_VIEW_PENS},
            "pens": [{"index": 2, "width": 0.25},
                     {"index": 3, "color": {"red": 0.2, "green": 0.4, "blue": 0.6}, "description": "Blue grey"},
                     {"index": 4, "width": 0.5, "description": "Outline"}]}])
        return table_id, model_pens

    def test_pen_table_from_the_model_pens_then_single_pens_changed(self):
        table_id, model_pens = self.make_pen_table_in_effect()
        self.assertEqual(self.host.execute_ok("GetCurrentPenTable")["attributeId"], table_id)
        made = self.pens(2, 3, 4, 5)
        self.assertEqual(made[2], {**model_pens[2], "width": 0.25})
        self.assertEqual(made[3], {**model_pens[3], "color": {"red": 0.2, "green": 0.4, "blue": 0.6}, "description": "Blue grey"})
        self.assertEqual(made[4], {**model_pens[4], "width": 0.5, "description": "Outline"})
        self.assertEqual(made[5], model_pens[5])

        results = self.host.execute_ok("ModifyPens", {"pens": [{"index": 3, "width": -1}, {"index": 4, "width": 0.35}]})
        self.assertEqual(results, {"executionResults": [
            {"success": False, "error": {"code": BAD_PARAMETERS, "message": "width must not be negative."}},
            {"success": True}]})
        changed = self.pens(3, 4)
        self.assertEqual(changed[3], made[3])
        self.assertEqual(changed[4], {**made[4], "width": 0.35})

    def test_modify_pens_in_teamwork_needs_the_pen_tables_reserved(self):
        self.make_pen_table_in_effect()
        before = self.pens(4)[4]
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        refused = self.host.execute_ok("ModifyPens", {"pens": [{"index": 4, "width": 0.7}]})
        self.assertEqual(refused, {"executionResults": [
            {"success": False, "error": {"code": NO_ACCESS_RIGHT, "message": TEAMWORK_MESSAGE}}]})
        self.assertEqual(self.pens(4)[4], before)

        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["PenTables"]})
        self.assertEqual(self.host.execute_ok("ModifyPens", {"pens": [{"index": 4, "width": 0.7}]}),
                         {"executionResults": [{"success": True}]})
        self.assertEqual(self.pens(4)[4], {**before, "width": 0.7})


if __name__ == "__main__":
    unittest.main()
