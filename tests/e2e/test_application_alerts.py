"""Alerts, the dialog auto close, the Action Center checks, the hierarchical editing modes and the
3D Cutaway over HTTP on the sample project, as a user's script sees them."""

import unittest

from orvak_host import Host, HostTestCase

STAIR = {"guid": "9692E1F6-DC6F-46E7-B8BB-7A0B501C8E42"}
COLUMN = {"guid": "8ABA5519-D960-4168-BD9F-9D25C4C089C0"}
WALL = {"guid": "0F274F3C-3E9B-4F83-AE7D-4F5D4505183A"}
NO_PROJECT = -2130313013  # 0x810600CB
REFUSED = -2130312312  # 0x81060388
WRONG_TYPE = -2130313111  # 0x81060069

NOT_EDITING = {"inEditMode": False}


class ApplicationAlertsTest(HostTestCase):

    def test_show_alert_answers_the_scripted_button(self):
        self.host.call("Host.ClearAlerts")
        self.host.call("Host.ScriptAlertAnswers", {"buttons": [2]})
        answer = self.host.execute_ok("ShowAlert", {"alertType": "warning", "title": "Replace", "message": "Replace the file?",
                                                    "button1": "Keep", "button2": "Replace"})
        self.assertEqual(answer, {"clickedButton": 2})
        alert = self.host.call("Host.GetAlerts")["alerts"][-1]
        # The warning icon, and empty texts for what the request left out.
        self.assertEqual(alert, {"kind": -2, "title": "Replace", "message": "Replace the file?", "detail": "",
                                 "buttons": ["Keep", "Replace", ""], "answer": 2})

    def test_show_alert_refuses_an_unknown_alert_type(self):
        answer = self.host.execute("ShowAlert", {"alertType": "question", "title": "T", "message": "M", "button1": "OK"})
        self.assertFalse(answer["succeeded"])

    def test_dialog_auto_close_round_trip(self):
        self.addCleanup(self.host.execute, "SetDialogAutoClose", {"enabled": False})
        self.assertEqual(self.host.execute_ok("GetDialogAutoClose"), {"enabled": False})
        self.assertEqual(self.host.execute_ok("SetDialogAutoClose", {"enabled": True}), {"success": True})
        self.assertEqual(self.host.execute_ok("GetDialogAutoClose"), {"enabled": True})
        self.assertEqual(self.host.execute_ok("SetDialogAutoClose", {"enabled": False}), {"success": True})
        self.assertEqual(self.host.execute_ok("GetDialogAutoClose"), {"enabled": False})

    def test_hotlink_check_refused_while_a_modal_dialog_is_open(self):
        self.assertEqual(self.host.execute_ok("RunActionCenterChecks"), {"executionResults": [{"success": True}]})
        self.host.call("Host.SetModalDialogOpen", {"open": True})
        self.addCleanup(self.host.call, "Host.SetModalDialogOpen", {"open": False})
        answer = self.host.execute_ok("RunActionCenterChecks", {"checks": ["Hotlinks", "Libraries"]})
        self.assertEqual([r["success"] for r in answer["executionResults"]], [False, False])
        self.assertEqual(answer["executionResults"][0]["error"],
                         {"code": REFUSED, "message": "Refused to run the check because a modal dialog is open."})

    def test_edit_mode_of_the_sample_stair(self):
        self.addCleanup(self.host.request, "Host.LeaveEditMode")
        self.host.call("Host.EnterEditMode", {"kind": "stair", "elementId": STAIR})
        self.assertEqual(self.host.execute_ok("GetEditModeState"), {
            "inEditMode": True, "curtainWall": NOT_EDITING, "stair": {"inEditMode": True, "elementId": STAIR},
            "beam": NOT_EDITING, "column": NOT_EDITING})
        # One mode at a time, as in Archicad.
        second = self.host.request("Host.EnterEditMode", {"kind": "column", "elementId": COLUMN})
        self.assertEqual(second["error"]["code"], REFUSED)
        self.host.call("Host.LeaveEditMode")
        self.assertEqual(self.host.execute_ok("GetEditModeState")["stair"], NOT_EDITING)

    def test_enter_edit_mode_refuses_an_element_of_another_kind(self):
        answer = self.host.request("Host.EnterEditMode", {"kind": "stair", "elementId": WALL})
        self.assertEqual(answer["error"]["code"], WRONG_TYPE)
        self.assertFalse(self.host.execute_ok("GetEditModeState")["inEditMode"])

    def test_cutaway_settings(self):
        self.addCleanup(self.host.execute, "Set3DCutawayStatus", {"cutawayEnabled": False, "cuttingPlanesVisible": False})
        self.assertEqual(self.host.execute_ok("Get3DCutawayStatus"), {"cutawayEnabled": False, "cuttingPlanesVisible": False})
        self.assertEqual(self.host.execute_ok("Set3DCutawayStatus", {"cutawayEnabled": True}), {"success": True})
        self.assertEqual(self.host.execute_ok("Set3DCutawayStatus", {}), {"success": True})
        self.assertEqual(self.host.execute_ok("Get3DCutawayStatus"), {"cutawayEnabled": True, "cuttingPlanesVisible": False})
        self.host.execute_ok("Set3DCutawayStatus", {"cuttingPlanesVisible": True})
        self.assertEqual(self.host.execute_ok("Get3DCutawayStatus"), {"cutawayEnabled": True, "cuttingPlanesVisible": True})


class HotlinkCheckWithoutProjectTest(HostTestCase):

    def test_no_open_project(self):
        self.host.call("Host.CloseProject")
        answer = self.host.execute_ok("RunActionCenterChecks", {"checks": ["Hotlinks"]})
        self.assertEqual(answer, {"executionResults": [
            {"success": False, "error": {"code": NO_PROJECT, "message": "There is no open project."}}]})


class DialogAutoCloseFromEnvironmentTest(unittest.TestCase):

    def test_only_the_exact_word_true_turns_it_on(self):
        for value, enabled in [("true", True), ("TRUE", False), ("1", False), (" true", False)]:
            with self.subTest(value=value), Host(env={"ORVAK_DIALOG_AUTOCLOSE": value}) as host:
                self.assertEqual(host.execute_ok("GetDialogAutoClose"), {"enabled": enabled})


if __name__ == "__main__":
    unittest.main()
