"""The Working Units, Dimensions, Calculation Units and Zones pages of the project preferences,
read and changed over HTTP, with their undo steps, the project file and the Teamwork reservation."""

import os
import tempfile
import unittest

from orvak_host import HostTestCase

BAD_PARAMETERS = -2130313112  # 0x81060068
NO_ACCESS_RIGHT = -2130312909  # 0x81060133

LENGTH_FORMAT_FIELDS = ["unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]


class ProjectPreferencesTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.NewProject")

    def prefs(self, parameters=None):
        return self.host.execute_ok("GetProjectPreferences", parameters)

    def set_prefs(self, parameters):
        return self.host.execute_ok("SetProjectPreferences", parameters)

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_all_pages_in_order_with_three_height_limits(self):
        pages = self.prefs()
        self.assertEqual(list(pages), ["workingUnits", "dimensions", "calculationUnits", "zones"])
        self.assertEqual(list(pages["workingUnits"]), ["length", "area", "volume", "angle"])
        self.assertEqual(pages["workingUnits"]["length"], {"unit": "Meter", "decimals": 2, "roundInch": 1})
        self.assertEqual(list(pages["dimensions"]),
                         ["dimensionStandardIndex", "linear", "angle", "radial", "level", "elevation", "doorWindow", "parapet", "area"])
        self.assertEqual(list(pages["dimensions"]["linear"]), LENGTH_FORMAT_FIELDS)
        self.assertEqual(list(pages["calculationUnits"]["length"]), ["unit", "accuracy", "decimals"])
        self.assertEqual(list(pages["calculationUnits"]["angle"]), ["unit", "decimals", "accuracy"])
        reduction = pages["zones"]["lowCeilingAreaReduction"]
        self.assertEqual(list(reduction), ["activeHeightLimits", "heightLimits", "reductionPercentAboveHeightLimits"])
        self.assertEqual(len(reduction["heightLimits"]), 3)
        self.assertEqual(list(self.prefs({"preferenceTypes": ["Zones", "WorkingUnits"]})), ["zones", "workingUnits"])

    def test_one_page_changes_one_undo_step_and_an_empty_page_none(self):
        steps_before = self.undo_titles()
        answer = self.set_prefs({"workingUnits": {"length": {"unit": "Millimeter", "decimals": 0}}, "zones": {}})
        self.assertEqual(answer["workingUnits"], {"success": True})
        self.assertFalse(answer["zones"]["success"])
        self.assertEqual(answer["zones"]["error"], {"code": BAD_PARAMETERS, "message": "No field of the zones preferences given."})
        length = self.prefs({"preferenceTypes": ["WorkingUnits"]})["workingUnits"]["length"]
        self.assertEqual(length, {"unit": "Millimeter", "decimals": 0, "roundInch": 1})
        self.assertEqual(self.undo_titles(), steps_before + ["Set Project Preferences"])

        # Undo puts the page back.
        self.host.call("Host.Undo")
        self.assertEqual(self.prefs({"preferenceTypes": ["WorkingUnits"]})["workingUnits"]["length"]["unit"], "Meter")

    def test_a_bad_page_changes_nothing_while_the_others_change(self):
        before = self.prefs()
        answer = self.set_prefs({
            "workingUnits": {"area": {"decimals": 4}, "length": {"unit": "Millimeter", "decimals": 99999}},
            "calculationUnits": {"area": {"unit": "SquareFoot", "accuracy": "ShowSmall5"}},
            "zones": {"lowCeilingAreaReduction": {"heightLimits": [{"height": 1.2}, {"reductionPercent": 300}]}},
        })
        self.assertEqual(answer["workingUnits"]["error"],
                         {"code": BAD_PARAMETERS, "message": "decimals of length has to be between -32768 and 32767."})
        self.assertEqual(answer["calculationUnits"], {"success": True})
        self.assertEqual(answer["zones"]["error"]["message"], "reductionPercent of heightLimits[1] has to be between 0 and 255.")
        after = self.prefs()
        self.assertEqual(after["workingUnits"], before["workingUnits"])
        self.assertEqual(after["zones"], before["zones"])
        self.assertEqual(after["calculationUnits"]["area"], {"unit": "SquareFoot", "accuracy": "ShowSmall5", "decimals": 2})

    def test_height_limits_change_by_index(self):
        self.set_prefs({"zones": {"lowCeilingAreaReduction": {
            "activeHeightLimits": 1, "heightLimits": [{"height": 1.2, "reductionPercent": 90}, {"height": 2.0}]}}})
        reduction = self.prefs({"preferenceTypes": ["Zones"]})["zones"]["lowCeilingAreaReduction"]
        self.assertEqual(reduction["activeHeightLimits"], 1)
        self.assertEqual(reduction["heightLimits"], [{"height": 1.2, "reductionPercent": 90}, {"height": 2.0, "reductionPercent": 50},
                                                     {"height": 3.0, "reductionPercent": 0}])

    def test_teamwork_needs_the_preferences_dialog_reserved(self):
        change = {"dimensions": {"linear": {"unit": "Millimeter"}}}
        try:
            self.host.call("Host.SetTeamworkProject", {"teamwork": True})
            answer = self.set_prefs(change)["dimensions"]
            self.assertEqual(answer["error"]["code"], NO_ACCESS_RIGHT)
            self.assertEqual(answer["error"]["message"], "Failed to set the dimensions preferences. In Teamwork the PreferencesDialog "
                                                         "lockable object set has to be reserved first.")
            self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["PreferencesDialog"]})
            self.assertEqual(self.set_prefs(change), {"dimensions": {"success": True}})
        finally:
            self.host.call("Host.SetTeamworkProject", {"teamwork": False})
        self.assertEqual(self.prefs({"preferenceTypes": ["Dimensions"]})["dimensions"]["linear"]["unit"], "Millimeter")

    def test_changed_pages_survive_saving_and_opening(self):
        self.set_prefs({"calculationUnits": {"volume": {"unit": "Liter", "decimals": 3}},
                        "zones": {"lowCeilingAreaReduction": {"reductionPercentAboveHeightLimits": 25}}})
        expected = self.prefs()
        path = os.path.join(tempfile.mkdtemp(prefix="prefs-", dir=self.host.work_folder), "prefs.json")
        self.host.call("Host.SaveProject", {"path": path})
        self.host.call("Host.NewProject")
        self.assertNotEqual(self.prefs(), expected)
        self.host.call("Host.OpenProject", {"path": path})
        self.assertEqual(self.prefs(), expected)


if __name__ == "__main__":
    unittest.main()
