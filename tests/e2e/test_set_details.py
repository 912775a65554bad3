"""Writing element details over HTTP, as a script does on the sample project: Element IDs through
SetElementInfoStrings, header fields, draw order and type-specific fields through
SetDetailsOfElements, read back with GetDetailsOfElements, and one undo per call."""

import unittest

from orvak_host import HostTestCase

BAD_PARS = -2130313112  # 0x81060068


class SetDetailsTest(HostTestCase):

    def first_of(self, element_type):
        return self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]["guid"]

    def details_of(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": {"guid": guid}}]})
        return answer["detailsOfElements"][0]

    def set_details(self, *items):
        answer = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": {"guid": guid}, "details": details} for guid, details in items]})
        return answer["executionResults"]

    def undo(self, title):
        self.assertEqual(self.host.call("Host.Undo"), {"undone": title})

    def test_a_script_sets_a_walls_element_id_reads_it_back_and_undoes_it(self):
        wall = self.first_of("Wall")
        before = self.details_of(wall)["id"]
        answer = self.host.execute_ok("SetElementInfoStrings", {"elements": [
            {"elementId": {"guid": wall}, "infoString": "W-099"},
            {"elementId": {"guid": wall}, "infoString": "W-100"}]})
        self.assertEqual(answer["executionResults"], [{"success": True}] * 2)
        self.assertEqual(self.details_of(wall)["id"], "W-100")
        self.undo("SetElementInfoStrings")
        self.assertEqual(self.details_of(wall)["id"], before)

    def test_a_line_goes_to_draw_index_2_and_back_to_its_default_and_one_undo_restores_it_all(self):
        line = self.first_of("Line")
        before = self.details_of(line)
        self.assertEqual(before["drawIndex"], 9)

        self.assertEqual(self.set_details((line, {"drawIndex": 2, "id": "L-2", "floorIndex": 1.7})), [{"success": True}])
        changed = self.details_of(line)
        self.assertEqual((changed["drawIndex"], changed["id"], changed["floorIndex"]), (2, "L-2", 1))

        self.assertEqual(self.set_details((line, {"drawIndex": 0})), [{"success": True}])
        self.assertEqual(self.details_of(line)["drawIndex"], 9)

        self.undo("SetDetailsOfElementsCommand")
        self.assertEqual(self.details_of(line)["drawIndex"], 2)
        self.undo("SetDetailsOfElementsCommand")
        restored = self.details_of(line)
        self.assertEqual((restored["drawIndex"], restored["id"], restored["floorIndex"]),
                         (before["drawIndex"], before["id"], before["floorIndex"]))

    def test_an_index_out_of_range_fails_its_item_alone(self):
        line, wall = self.first_of("Line"), self.first_of("Wall")
        before = self.details_of(line)
        results = self.set_details((line, {"floorIndex": 70000, "id": "never"}), (wall, {"drawIndex": 20}))
        self.assertEqual(results, [
            {"success": False, "error": {"code": BAD_PARS, "message": "The value of 'floorIndex' is out of range."}},
            {"success": True}])
        self.assertEqual(self.details_of(line)["id"], before["id"])
        self.assertEqual(self.details_of(wall)["drawIndex"], 14)
        self.undo("SetDetailsOfElementsCommand")

    def test_a_step_archicad_does_not_run_is_the_commands_error(self):
        line = self.first_of("Line")
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": -2130312312, "mode": "Next"})
        answer = self.host.execute("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": {"guid": line}, "details": {"drawIndex": 2}}]})
        self.assertEqual(answer["result"]["addOnCommandResponse"], {"error": {"code": -2130312312, "message": "Failed to open an undoable command."}})
        self.assertEqual(self.details_of(line)["drawIndex"], 9)

    def test_a_window_given_after_its_wall_is_changed_first_and_answered_in_input_order(self):
        window, wall = self.first_of("Window"), self.first_of("Wall")  # the sample's first window sits in its first wall
        self.host.call("Host.ClearCallLog")
        results = self.set_details((wall, {"floorIndex": 0, "drawIndex": 3}), (window, {"floorIndex": 0}), (window, {"drawIndex": 50}))
        self.assertEqual(results, [{"success": True}] * 3)
        changes = [call["key"] for call in self.host.call("Host.GetCallLog", {"function": "ACAPI_Element_Change"})["calls"]]
        self.assertEqual(changes, [window, wall])
        self.undo("SetDetailsOfElementsCommand")

    def test_type_specific_fields_are_written_and_read_back(self):
        line, wall, text = self.first_of("Line"), self.first_of("Wall"), self.first_of("Text")
        results = self.set_details(
            (line, {"typeSpecificDetails": {"begCoordinate": {"x": 1.0, "y": 2.0}, "endCoordinate": {"x": 4.0, "y": 6.0}}}),
            (wall, {"typeSpecificDetails": {"height": 2.75}}),
            (text, {"typeSpecificDetails": {"text": "one\ntwo\nthree"}}))
        self.assertEqual(results, [{"success": True}] * 3)
        line_details = self.details_of(line)["details"]
        self.assertEqual((line_details["begCoordinate"], line_details["endCoordinate"]),
                         ({"x": 1.0, "y": 2.0}, {"x": 4.0, "y": 6.0}))
        self.assertAlmostEqual(self.details_of(wall)["details"]["height"], 2.75)
        self.assertIn("two", str(self.details_of(text)["details"]))
        self.undo("SetDetailsOfElementsCommand")


if __name__ == "__main__":
    unittest.main()
