"""Window types and databases over HTTP on the sample project, as a user's script sees them:
the current window and its database id, moving between windows and back, the drawing scale with
its undo step, closing windows and trace references."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

FLOOR_PLAN = {"guid": "D5D16DD4-093F-4674-895D-410D634D8C7E"}
MODEL_3D = {"guid": "F6A45617-C97C-44C8-9B98-25DBF98C35F3"}
SECTION = {"guid": "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B"}
WORKSHEET = {"guid": "C0DA97D2-6CE6-4D90-B504-BD052AC19636"}
LAYOUT = {"guid": "6ABB35B8-9E38-463B-B802-CE130BC66C49"}
LAYOUT_ITEM = {"guid": "6C730751-D871-4AB2-BA72-A809290804CE"}
NO_TRACE = -2130312991  # 0x810600E1
SUCCESS = {"success": True}


def same_guid(a, b):
    return a["guid"].upper() == b["guid"].upper()


class ApplicationWindowsTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})

    def current(self):
        return self.host.execute_ok("GetCurrentWindowType")

    def test_a_script_switches_to_3d_and_comes_back_by_the_database_id(self):
        start = self.current()
        self.assertEqual(start["currentWindowType"], "FloorPlan")
        self.assertTrue(same_guid(start["databaseId"], FLOOR_PLAN), start)

        self.assertEqual(self.host.execute_ok("ChangeWindow", {"windowType": "3DModel"}), SUCCESS)
        now = self.current()
        self.assertEqual(now["currentWindowType"], "3DModel")
        self.assertTrue(same_guid(now["databaseId"], MODEL_3D), now)
        self.assertEqual(self.host.call("Host.GetCurrentWindow")["windowType"], "3DModel")

        self.assertEqual(self.host.execute_ok("ChangeWindow", {"databaseId": start["databaseId"]}), SUCCESS)
        self.assertEqual(self.current(), start)

    def test_a_failed_change_leaves_the_window_and_the_database_where_they_were(self):
        self.host.call("Host.ChangeWindow", {"databaseId": SECTION})
        before = self.host.call("Host.GetProjectState")
        self.host.call("Host.InjectFault", {"function": "ACAPI_Window_ChangeWindow", "code": 0x81060001})
        answer = self.host.execute_ok("ChangeWindow", {"databaseId": LAYOUT})
        self.assertEqual(answer["error"]["message"], "Failed to change the window!")
        self.assertNotIn("success", answer)
        self.assertEqual(self.host.call("Host.GetProjectState"), before)
        self.assertEqual(self.current()["currentWindowType"], "Section")

    def test_the_session_report_and_a_layout_from_the_navigator(self):
        self.assertEqual(self.host.execute_ok("ChangeWindow", {"windowType": "Report"}), SUCCESS)
        self.assertEqual(self.current(), {"currentWindowType": "Report"})
        self.assertEqual(self.host.call("Host.GetCurrentWindow")["windowType"], "Report")

        self.assertEqual(self.host.execute_ok("ChangeWindow", {"navigatorItemId": LAYOUT_ITEM}), SUCCESS)
        now = self.current()
        self.assertEqual(now["currentWindowType"], "Layout")
        self.assertTrue(same_guid(now["databaseId"], LAYOUT), now)

    def test_the_drawing_scale_changes_in_one_undo_step(self):
        self.host.call("Host.ChangeWindow", {"databaseId": SECTION})
        self.assertEqual(self.host.execute_ok("GetCurrentWindowDrawingScale"), {"scale": 100})
        self.assertEqual(self.host.execute_ok("SetCurrentWindowDrawingScale", {"scale": 50}), SUCCESS)
        self.assertEqual(self.host.execute_ok("GetCurrentWindowDrawingScale"), {"scale": 50})
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "SetCurrentWindowDrawingScaleCommand")

        self.host.call("Host.ClearCallLog")
        refused = self.host.execute_ok("SetCurrentWindowDrawingScale", {"scale": 0.5})
        self.assertEqual(refused["success"], False)
        self.assertEqual(refused["error"]["code"], BAD_PARAMETERS)
        asked = [call["function"] for call in self.host.call("Host.GetCallLog")["calls"]]
        self.assertNotIn("ACAPI_Drawing_ChangeDrawingScale", asked)
        self.assertEqual(self.host.execute_ok("GetCurrentWindowDrawingScale"), {"scale": 50})

        self.assertEqual(self.host.call("Host.Undo")["undone"], "SetCurrentWindowDrawingScaleCommand")
        self.assertEqual(self.host.execute_ok("GetCurrentWindowDrawingScale"), {"scale": 100})

    def test_closing_an_open_window_brings_the_one_before_it_back(self):
        self.host.call("Host.ChangeWindow", {"databaseId": WORKSHEET})
        self.host.call("Host.ChangeWindow", {"databaseId": LAYOUT})
        answer = self.host.execute_ok("CloseWindows", {"windows": [{"databaseId": LAYOUT, "windowType": "Layout"},
                                                                   {"databaseId": LAYOUT}]})
        self.assertEqual(answer["executionResults"][0], SUCCESS)
        # Closed already: Archicad cannot close it a second time.
        self.assertEqual(answer["executionResults"][1]["success"], False)
        now = self.current()
        self.assertEqual(now["currentWindowType"], "Worksheet")
        self.assertTrue(same_guid(now["databaseId"], WORKSHEET), now)

    def test_the_databases_of_elements_and_their_windows(self):
        layout_drawing = {"guid": "A7CE72D8-AD7A-48B9-BB77-A0C36AD52867"}
        answer = self.host.execute_ok("GetContainingDatabases", {"elements": [{"elementId": layout_drawing}]})
        database = answer["databases"][0]
        self.assertEqual((database["windowType"], database["name"]), ("Layout", "Sections"))
        self.assertEqual(self.host.execute_ok("ChangeWindow", {"databaseId": database["databaseId"], "windowType": database["windowType"]}), SUCCESS)
        self.assertEqual(self.current()["currentWindowType"], "Layout")

    def test_a_trace_reference_is_deleted_once(self):
        self.host.call("Host.SetTraceReference", {"databaseId": SECTION, "referenceDatabaseId": WORKSHEET})
        first = self.host.execute_ok("DeleteGhostRecords", {"databases": [{"databaseId": SECTION}]})
        self.assertEqual(first, {"executionResults": [SUCCESS]})
        again = self.host.execute_ok("DeleteGhostRecords", {"databases": [{"databaseId": SECTION}]})
        self.assertEqual(again["executionResults"][0]["error"]["code"], NO_TRACE)

    def test_rebuild_and_redraw_of_the_current_database(self):
        self.assertEqual(self.host.execute_ok("RebuildCurrentDatabase"), SUCCESS)
        self.assertEqual(self.host.execute_ok("RedrawCurrentDatabase"), SUCCESS)


if __name__ == "__main__":
    unittest.main()
