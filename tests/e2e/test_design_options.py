"""Design options as a script that studies alternatives drives them over HTTP: a set with two
options and a combination made and switched, a wall moved into an option and back, an option
deleted twice in one request, the design option table of a hotlink made from the saved project,
another Teamwork member's reservation of a set, and the order, the default and the deletion of
sets, undone like any other step."""

import json
import os
import unittest

from orvak_host import SavedSampleTestCase

NULL_GUID = "00000000-0000-0000-0000-000000000000"
NO_ACCESS_RIGHT = -2130312909  # 0x81060133


def option_id(guid):
    return {"designOptionId": {"guid": guid}}


def set_id(guid):
    return {"designOptionSetId": {"guid": guid}}


class DesignOptionsTest(SavedSampleTestCase):
    folder_prefix = "design-options-"

    def sets(self):
        return self.host.execute_ok("GetDesignOptionSets", {})["designOptionSets"]

    def set_named(self, name):
        found = [entry for entry in self.sets() if entry["name"] == name]
        self.assertEqual(len(found), 1, found)
        return found[0]

    def options_of(self, set_entry):
        return [item["designOptionId"]["guid"] for item in set_entry["designOptions"]]

    def combination(self, guid):
        combinations = self.host.execute_ok("GetDesignOptionCombinations", {})["designOptionCombinations"]
        return next(entry for entry in combinations if entry["designOptionCombinationId"]["guid"] == guid)

    def design_option_of(self, wall):
        answer = self.host.execute_ok("GetDesignOptionForElements", {"elements": [{"elementId": {"guid": wall}}]})
        return answer["designOptionForElements"][0]

    def first_wall(self):
        return self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]["guid"]

    def make_bar_set(self):
        """"Bar Set" with "Bar A" and "Bar B", and a combination with "Bar A" on; answers their guids."""
        self.assertEqual(self.host.execute_ok("CreateDesignOptionSets", {"designOptionSets": ["Bar Set"]}),
                         {"executionResults": [{"success": True}]})
        bar_set = self.set_named("Bar Set")["designOptionSetId"]["guid"]
        created = self.host.execute_ok("CreateDesignOptions", {"designOptions": [
            {"name": "Bar A", "id": "BA", "ownerSetName": "Bar Set"},
            {"name": "Bar B", "id": "BB", "ownerSetName": "Bar Set"},
            {"name": "Bar C", "id": "BC", "ownerSetName": "bar set"},
        ]})["designOptionIdsOrErrors"]
        self.assertIn("error", created[2])
        bar_a, bar_b = [entry["designOptionId"]["guid"] for entry in created[:2]]
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_a, bar_b])
        combination = self.host.execute_ok("CreateDesignOptionCombinations", {"designOptionCombinations": [
            {"name": "Bar Scheme", "activeDesignOptions": [option_id(bar_a)]}]})["designOptionCombinationIdsOrErrors"][0]
        return bar_set, bar_a, bar_b, combination["designOptionCombinationId"]["guid"]

    def test_options_elements_hotlink_table_and_teamwork_as_a_script_meets_them(self):
        bar_set, bar_a, bar_b, scheme = self.make_bar_set()
        self.assertEqual(self.combination(scheme)["activeDesignOptions"], [option_id(bar_a)])
        answer = self.host.execute_ok("ActivateDesignOptionsInCombinations", {"designOptionsToActivate": [
            {"designOptionCombinationId": {"guid": scheme}, "designOptionId": {"guid": bar_b}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.combination(scheme)["activeDesignOptions"], [option_id(bar_b)])

        wall = self.first_wall()
        self.assertEqual(self.design_option_of(wall)["type"], "NotLinkedToAnyDesignOption")
        answer = self.host.execute_ok("MoveElementsToDesignOptions", {"elementDesignOptionPairs": [
            {"elementId": {"guid": wall}, "designOptionId": {"guid": bar_a}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.design_option_of(wall), {
            "elementId": {"guid": wall}, "type": "LinkedToDesignOption",
            "designOption": {"designOptionId": {"guid": bar_a}, "name": "Bar A", "id": "BA", "ownerSetName": "Bar Set"}})
        # The wall's openings go with it: they cannot stand in another option than their wall.
        members = [entry["elementId"]["guid"] for entry in self.host.execute_ok(
            "GetElementsOfDesignOptions", {"designOptions": [option_id(bar_a)]})["elementsOfDesignOptions"][0]["elements"]]
        self.assertEqual(members[0], wall)
        openings = members[1:]
        self.assertTrue(openings)
        for opening in openings:
            self.assertIn(self.host.call("Host.GetElementRecord", {"elementId": {"guid": opening}})["type"], ("Window", "Door", "Opening"))
            self.assertEqual(self.design_option_of(opening)["designOption"]["designOptionId"], {"guid": bar_a})
        self.host.execute_ok("MoveElementsToDesignOptions", {"elementDesignOptionPairs": [
            {"elementId": {"guid": wall}, "designOptionId": {"guid": NULL_GUID}}]})
        self.assertEqual(self.design_option_of(wall), {"elementId": {"guid": wall}, "type": "NotLinkedToAnyDesignOption"})
        for opening in openings:
            self.assertEqual(self.design_option_of(opening)["type"], "NotLinkedToAnyDesignOption")

        # The look-up list is read once, so the second item hands the deleted option to Archicad.
        answer = self.host.execute_ok("DeleteDesignOptions", {"designOptions": [option_id(bar_a), option_id(bar_a)]})
        first, second = answer["executionResults"]
        self.assertEqual(first, {"success": True})
        self.assertEqual(second["success"], False)
        self.assertEqual(second["error"]["message"], "Failed to delete design option.")
        self.assertNotEqual(second["error"]["code"], 0)
        self.assertEqual(self.host.call("API.IsAlive"), {"isAlive": True})
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_b])

        # The hotlink's table comes from the saved source: its sets by name with their options.
        source = self.path("Bar source.pln")
        self.host.call("Host.SaveProject", {"path": source})
        node = self.host.execute_ok("CreateHotlinkNodes", {"hotlinkNodes": [{"sourceLocation": source}]})["hotlinkNodes"][0]["hotlinkNodeId"]
        table = self.table(node)
        self.assertEqual(table["nodeGuid"], {"guid": node["guid"]})
        self.assertEqual(table["filterMode"], "MainModelOnly")
        bar_sets = [entry for entry in table["sets"] if entry["name"] == "Bar Set"]
        self.assertEqual(bar_sets, [{"name": "Bar Set", "options": ["Bar B"]}])
        self.assertEqual([entry["name"] for entry in table["sets"]], [entry["name"] for entry in self.sets()])
        self.assertIn("Bar Scheme", table["combinations"])

        self.host.call("Host.SetHotlinkDesignOptionFilter", {"hotlinkNodeId": node, "filterMode": "FilterByOptions",
                                                             "activeOptions": [{"setName": "Bar Set", "optionName": "Bar B"}]})
        table = self.table(node)
        self.assertEqual(table["filterMode"], "FilterByOptions")
        self.assertEqual([entry for entry in table["sets"] if entry["name"] == "Bar Set"],
                         [{"name": "Bar Set", "options": ["Bar B"], "activeOption": "Bar B"}])

        # Another member's reservation of the set shows in the listing; its options are listed all the same.
        self.assertNotIn("teamworkId", self.host.execute_ok("GetDesignOptionSets", {}))
        self.host.call("Host.SetTeamworkProject", {
            "teamwork": True, "serverUrl": "https://bimcloud.example:1234", "projectName": "Tower",
            "currentMember": {"userId": 1, "userName": "anna", "fullName": "Anna Berg"},
            "members": [{"userId": 2, "userName": "ben", "fullName": "Ben Cole"}]})
        self.host.call("Host.SetReservation", {"objectId": {"guid": bar_set}, "memberId": 2})
        answer = self.host.execute_ok("GetDesignOptionSets", {})
        self.assertIn("guid", answer["teamworkId"])
        listed = next(entry for entry in answer["designOptionSets"] if entry["designOptionSetId"]["guid"] == bar_set)
        self.assertEqual(listed["isEditable"], False)
        self.assertEqual(listed["notEditableError"]["code"], NO_ACCESS_RIGHT)
        self.assertIn("ben", listed["notEditableError"]["message"])
        self.assertEqual(self.options_of(listed), [bar_b])
        others = [entry for entry in answer["designOptionSets"] if entry["designOptionSetId"]["guid"] != bar_set]
        self.assertTrue(all(entry["isEditable"] and "notEditableError" not in entry for entry in others))

    def table(self, node):
        answer = self.host.execute_ok("GetHotlinkDesignOptionTableDetails", {"hotlinkNodes": [{"hotlinkNodeId": node}]})
        return answer["hotlinkDesignOptionTables"][0]

    def saved_design_options(self, name):
        path = self.path(name)
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as file:
            return json.load(file)["designOptions"]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_order_default_and_deletion_of_sets_are_steps_that_undo(self):
        sample_names = [entry["name"] for entry in self.sets()]
        self.host.execute_ok("CreateDesignOptionSets", {"designOptionSets": ["Other Set"]})
        bar_set, bar_a, bar_b, scheme = self.make_bar_set()
        other_set = self.set_named("Other Set")["designOptionSetId"]
        self.assertEqual([entry["name"] for entry in self.sets()], sample_names + ["Other Set", "Bar Set"])

        # "Bar Set" before "Other Set", then "Bar B" before "Bar A", then "Bar A" into "Other Set".
        answer = self.host.execute_ok("ReorderDesignOptionSets", {"designOptionSets": [
            {"designOptionSetId": {"guid": bar_set}, "beforeDesignOptionSetId": other_set}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual([entry["name"] for entry in self.sets()], sample_names + ["Bar Set", "Other Set"])
        self.host.execute_ok("ReorderDesignOptionsInSet", {"designOptions": [
            {"designOptionId": {"guid": bar_b}, "beforeDesignOptionId": {"guid": bar_a}}]})
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_b, bar_a])
        answer = self.host.execute_ok("MoveDesignOptionsToAnotherSet", {"designOptionAndSetPairs": [
            {"designOptionId": {"guid": bar_a}, "setName": "Other Set"}, {"designOptionId": {"guid": bar_b}, "setName": "No Such Set"}]})
        self.assertEqual(answer["executionResults"][0], {"success": True})
        self.assertEqual(answer["executionResults"][1]["error"]["code"], -2130313113)  # 0x81060067
        self.assertEqual(self.options_of(self.set_named("Other Set")), [bar_a])
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_b])
        options = self.host.execute_ok("GetDesignOptions", {})["designOptions"]
        self.assertEqual(next(entry["ownerSetName"] for entry in options if entry["designOptionId"]["guid"] == bar_a), "Other Set")

        # The default is the option's or the main model's, as the saved project keeps it.
        self.assertEqual(self.host.execute_ok("SetDefaultDesignOption", {"designOptionId": {"guid": bar_b}}), {"success": True})
        self.assertEqual(self.saved_design_options("Default B.pln")["default"], bar_b)
        self.assertEqual(self.host.execute_ok("SetDefaultDesignOption", {}), {"success": True})
        self.assertIsNone(self.saved_design_options("Default main.pln")["default"])

        # Deleting the set takes its option; the combination loses it; undo brings both back.
        self.assertEqual(self.combination(scheme)["activeDesignOptions"], [option_id(bar_a)])
        self.host.execute_ok("ActivateDesignOptionsInCombinations", {"designOptionsToActivate": [
            {"designOptionCombinationId": {"guid": scheme}, "designOptionId": {"guid": bar_b}}]})
        active_before = self.combination(scheme)["activeDesignOptions"]
        self.assertIn(option_id(bar_b), active_before)
        wall = self.first_wall()
        self.host.execute_ok("MoveElementsToDesignOptions", {"elementDesignOptionPairs": [
            {"elementId": {"guid": wall}, "designOptionId": {"guid": bar_b}}]})
        answer = self.host.execute_ok("DeleteDesignOptionSets", {"designOptionSets": [set_id(bar_set)]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.undo_titles()[-1], "Delete Design Option Sets")
        self.assertNotIn("Bar Set", [entry["name"] for entry in self.sets()])
        all_options = [entry["designOptionId"]["guid"] for entry in self.host.execute_ok("GetDesignOptions", {})["designOptions"]]
        self.assertNotIn(bar_b, all_options)
        self.assertIn(bar_a, all_options)
        self.assertNotIn(option_id(bar_b), self.combination(scheme)["activeDesignOptions"])
        self.assertEqual(self.design_option_of(wall)["type"], "MissingDesignOption")
        self.host.call("Host.Undo")
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_b])
        self.assertEqual(self.combination(scheme)["activeDesignOptions"], active_before)
        self.assertEqual(self.design_option_of(wall)["designOption"]["designOptionId"], {"guid": bar_b})

        answer = self.host.execute_ok("DeleteDesignOptionCombinations", {"designOptionCombinations": [
            {"designOptionCombinationId": {"guid": scheme}}, {"designOptionCombinationId": {"guid": scheme}}]})
        self.assertEqual(answer["executionResults"][0], {"success": True})
        self.assertEqual(answer["executionResults"][1]["success"], False)
        combinations = self.host.execute_ok("GetDesignOptionCombinations", {})["designOptionCombinations"]
        self.assertNotIn(scheme, [entry["designOptionCombinationId"]["guid"] for entry in combinations])
        self.assertEqual(self.options_of(self.set_named("Bar Set")), [bar_b])

    def test_a_step_that_archicad_does_not_run_is_an_error_and_changes_nothing(self):
        self.make_bar_set()
        sets_before = self.sets()
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": 0x81060001 - 2**32})
        answer = self.host.execute_ok("DeleteDesignOptionSets", {"designOptionSets": [
            {"designOptionSetId": sets_before[0]["designOptionSetId"]}]})
        self.assertEqual(answer, {"error": {"code": 0x81060001 - 2**32, "message": "Failed to open an undoable command."}})
        self.assertEqual(self.sets(), sets_before)


if __name__ == "__main__":
    unittest.main()
