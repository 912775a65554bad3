"""The host commands a creation script's tests lean on, over HTTP on the sample project: the undo
journal, a tool's defaults, an element's stored record, and locking a layer."""

import unittest

from orvak_host import HostTestCase

BAD_ID = -2130313115     # 0x81060065
BAD_INDEX = -2130313114  # 0x81060066
BAD_PARS = -2130313112   # 0x81060068


class HostCreationSupportTest(HostTestCase):

    def error_of(self, command, parameters):
        answer = self.host.request(command, parameters)
        self.assertFalse(answer["succeeded"], answer)
        return answer["error"]["code"]

    def first_wall(self):
        return self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]["elementId"]

    def test_tool_defaults_come_in_the_project_files_form(self):
        wall = self.host.call("Host.GetToolDefaults", {"elementType": "Wall"})
        self.assertEqual(wall["type"], "Wall")
        self.assertEqual((wall["record"]["thickness"], wall["record"]["height"]), (0.3, 3.0))
        # The sample's wall tool is classified "Exterior Wall".
        self.assertEqual(wall["classificationItems"], ["6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64"])
        shown = self.host.execute_ok("GetCategoryValuesOfDefaults", {"elementTypes": ["Wall"]})["categoryValuesOfDefaults"][0]
        self.assertEqual({entry["value"] for entry in wall["categoryValues"]},
                         {entry["categoryValueId"]["guid"] for entry in shown["categoryValues"] if "categoryValueId" in entry})
        door = self.host.call("Host.GetToolDefaults", {"elementType": "Door"})
        self.assertEqual(door["marker"]["type"], "Object")
        self.assertEqual(self.error_of("Host.GetToolDefaults", {"elementType": "Tent"}), BAD_PARS)

    def test_an_elements_record_and_memo_are_answered_and_a_missing_one_is_an_error(self):
        record = self.host.call("Host.GetElementRecord", {"elementId": self.first_wall()})
        self.assertEqual(record["type"], "Wall")
        self.assertEqual(record["memo"]["elemInfoString"], "W-001")
        self.assertGreater(record["record"]["thickness"], 0)
        missing = {"elementId": {"guid": "12345678-1234-4234-8234-123456789012"}}
        self.assertEqual(self.error_of("Host.GetElementRecord", missing), BAD_ID)

    def test_a_locked_layer_is_shown_as_locked_and_a_missing_one_is_an_error(self):
        self.assertEqual(self.host.call("Host.SetLayerLocked", {"layerIndex": 2, "locked": True}), {"layerIndex": 2, "locked": True})
        self.addCleanup(self.host.call, "Host.SetLayerLocked", {"layerIndex": 2, "locked": False})
        wall = self.first_wall()
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": wall})["layer"], 2)
        editable = self.host.execute_ok("FilterElements", {"elements": [{"elementId": wall}], "filters": ["IsEditable"]})
        self.assertEqual(editable["elements"], [], "an element on a locked layer cannot be edited")
        self.assertEqual(self.error_of("Host.SetLayerLocked", {"layerIndex": 99, "locked": True}), BAD_INDEX)
        self.assertEqual(self.error_of("Host.SetLayerLocked", {"layerIndex": 2, "locked": "yes"}), BAD_PARS)

    def test_the_undo_journal_lists_each_step_with_its_result(self):
        before = self.host.call("Host.GetUndoSteps")["steps"]
        wall = self.first_wall()
        self.host.execute_ok("SetElementInfoStrings", {"elements": [{"elementId": wall, "infoString": "W-001"}]})
        # A step whose change Archicad refuses is rolled back and journaled with the refusal.
        self.host.call("Host.InjectFault", {"function": "ACAPI_Element_ChangeElementInfoString", "code": BAD_PARS, "mode": "Always"})
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.host.execute_ok("SetElementInfoStrings", {"elements": [{"elementId": wall, "infoString": "W-002"}]})
        steps = self.host.call("Host.GetUndoSteps")["steps"]
        self.assertEqual(steps[:len(before)], before)
        self.assertEqual([step["title"] for step in steps[len(before):]], ["SetElementInfoStrings"] * 2)
        self.assertEqual(steps[len(before)]["result"], 0)


    def test_the_active_story_is_read_and_set_as_the_user_does(self):
        self.assertEqual(self.host.call("Host.GetActiveStory", {}), {"index": 0})
        self.assertEqual(self.host.call("Host.SetActiveStory", {"index": 1}), {"index": 1})
        self.assertEqual(self.host.call("Host.GetActiveStory", {}), {"index": 1})
        self.assertEqual(self.error_of("Host.SetActiveStory", {"index": 7}), BAD_INDEX)
        self.assertEqual(self.host.call("Host.GetActiveStory", {}), {"index": 1})
        self.host.call("Host.SetActiveStory", {"index": 0})


if __name__ == "__main__":
    unittest.main()
