"""A building services script keeps the project's duct and pipe sizes in line with an office
standard: it reads the Piping tables with their fittings, adds a segment table, renames it and sets
a row's diameter, reads and sets single rows by their keys, adds an elbow row twice, empties a
segment row, drops an angle from the duct angle set with the fittings of that angle, and reads what
the commands of another Archicad answer. Every answer, the errors too,
is checked against its schema."""

import unittest

from orvak_host import SavedSampleTestCase

NEWER_ARCHICAD = -2130312313  # 0x81060387


class MEPPreferenceTablesTest(SavedSampleTestCase):

    def piping(self):
        return self.host.execute_ok("GetMEPPreferenceTables", {"domain": "Piping", "includeFittingTables": True})

    def table_named(self, tables, name):
        found = [t for t in tables if t["name"] == name]
        self.assertEqual(len(found), 1, f"{name} in {[t['name'] for t in tables]}")
        return found[0]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_the_piping_tables_are_listed_with_their_fittings(self):
        piping = self.piping()
        steel = self.table_named(piping["tables"], "Steel Pipe")
        self.assertTrue(steel["isEditable"])
        # A circular table has one row per reference id of the domain's set.
        self.assertEqual([row["referenceId"] for row in steel["rows"]], piping["referenceSet"]["referenceIds"])
        for field in ("elbowTables", "branchTables", "transitionTables"):
            self.assertTrue(piping[field], field)
        self.assertIn("angleSet", piping)
        self.assertNotIn("rectangularTables", piping)

    def test_a_segment_table_is_added_renamed_and_given_a_diameter(self):
        added = self.host.execute_ok("ModifyMEPPreferenceTables", {
            "domain": "Piping", "tablesToAdd": [{"type": "Segment", "name": "Office Standard"}]})
        guid = added["addedTables"][0]["guid"]
        self.assertEqual(added["tables"], [])
        table = self.table_named(self.piping()["tables"], "Office Standard")
        self.assertEqual(table["guid"], guid)
        # A new circular table has an empty row per reference id: none has a diameter to list yet.
        self.assertEqual(table["rows"], [])

        changed = self.host.execute_ok("ModifyMEPPreferenceTables", {"domain": "Piping", "tables": [{
            "guid": guid, "name": "Office Standard 2026", "rows": [{"index": 0, "diameter": 0.0215, "description": "DN15"}]}]})
        self.assertEqual(changed, {"addedTables": [], "tables": [{"success": True}], "deletedTables": []})
        table = self.table_named(self.piping()["tables"], "Office Standard 2026")
        first_reference_id = self.piping()["referenceSet"]["referenceIds"][0]
        self.assertEqual(table["rows"], [{"index": 0, "referenceId": first_reference_id, "diameter": 0.0215, "description": "DN15",
                                          "isValid": True}])
        self.assertEqual(self.undo_titles()[-2:], ["Add MEP Preference Table", "Modify MEP Preference Table"])

    def test_a_table_read_is_a_valid_change_and_a_refused_change_changes_nothing(self):
        steel = self.table_named(self.piping()["tables"], "Steel Pipe")
        steps = len(self.undo_titles())
        refused = steel | {"rows": [{"index": 0, "delete": True, "description": "gone"}]}
        answer = self.host.execute_ok("ModifyMEPPreferenceTables", {"domain": "Piping", "tables": [steel, refused]})
        self.assertEqual(answer["tables"][0], {"success": True})
        self.assertEqual(answer["tables"][1]["error"]["message"], "Row 0 is deleted, so it cannot get new values.")
        # The table as read passes and opens its step; the refused change opens none.
        self.assertEqual(len(self.undo_titles()), steps + 1)
        self.assertEqual(self.table_named(self.piping()["tables"], "Steel Pipe"), steel)

    def test_a_table_is_deleted_and_a_reference_id_leaves_the_segment_tables(self):
        piping = self.piping()
        elbow = piping["elbowTables"][0]
        reference_id = piping["referenceSet"]["referenceIds"][-1]
        answer = self.host.execute_ok("ModifyMEPPreferenceTables", {
            "domain": "Piping", "tablesToDelete": [elbow["guid"], elbow["guid"]], "referenceIdsToDelete": [reference_id]})
        self.assertEqual(answer["deletedTables"][0], {"success": True})
        self.assertEqual(answer["deletedTables"][1]["error"]["code"], -2130313115)  # 0x81060065
        self.assertEqual(answer["referenceSet"], {"success": True})
        piping = self.piping()
        self.assertNotIn(elbow["guid"], [t["guid"] for t in piping["elbowTables"]])
        self.assertNotIn(reference_id, piping["referenceSet"]["referenceIds"])
        for table in piping["tables"]:
            self.assertNotIn(reference_id, [row["referenceId"] for row in table["rows"]], table["name"])

    def test_rows_are_read_set_added_and_deleted_by_their_keys(self):
        piping = self.piping()
        steel = self.table_named(piping["tables"], "Steel Pipe")
        row = steel["rows"][0]
        key = {"referenceId": row["referenceId"]}
        read = self.host.execute_ok("GetMEPPreferenceTableRows", {"tableId": {"guid": steel["guid"]}, "keys": [key]})
        self.assertEqual(read["rows"][0]["key"], key)

        set_rows = self.host.execute_ok("SetMEPPreferenceTableRows", {"tableId": {"guid": steel["guid"]},
                                                                      "rows": [{"key": key, "values": {"wallThickness": 0.004}}]})
        self.assertEqual(set_rows["executionResults"], [{"success": True}])
        self.assertEqual(self.table_named(self.piping()["tables"], "Steel Pipe")["rows"][0]["wallThickness"], 0.004)

        elbow = piping["elbowTables"][0]
        angle = piping["angleSet"]["angles"][0]
        unused = max(piping["referenceSet"]["referenceIds"])
        elbow_key = {"referenceId": unused, "angle": angle}
        taken = {(r["referenceId"], r.get("angle")) for r in elbow["rows"]}
        self.assertNotIn((unused, angle), taken)
        first = self.host.execute_ok("AddMEPPreferenceTableRows", {"tableId": {"guid": elbow["guid"]}, "rows": [{"key": elbow_key}]})
        self.assertEqual(set(first["executionResults"][0]), {"success", "index"})
        second = self.host.execute_ok("AddMEPPreferenceTableRows", {"tableId": {"guid": elbow["guid"]}, "rows": [{"key": elbow_key}]})
        self.assertFalse(second["executionResults"][0]["success"])

        deleted = self.host.execute_ok("DeleteMEPPreferenceTableRows", {"tableId": {"guid": steel["guid"]}, "keys": [key]})
        self.assertEqual(deleted["executionResults"], [{"success": True}])
        emptied = self.table_named(self.piping()["tables"], "Steel Pipe")
        # The row stays, emptied: it no longer has a diameter to list.
        self.assertEqual(len(emptied["rows"]), len(steel["rows"]) - 1)
        self.assertNotIn(row["referenceId"], [r["referenceId"] for r in emptied["rows"]])

        segment_add = self.host.execute_ok("AddMEPPreferenceTableRows", {"tableId": {"guid": steel["guid"]}, "rows": [{"key": key}]})
        self.assertEqual(segment_add["executionResults"][0]["error"]["code"], NEWER_ARCHICAD)

    def test_a_deleted_angle_takes_its_elbow_and_branch_rows_along_in_one_undoable_step(self):
        def ventilation():
            return self.host.execute_ok("GetMEPPreferenceTables", {"domain": "Ventilation", "includeFittingTables": True})

        def keys(answer):
            elbows = [(row["referenceId"], row["angle"]) for table in answer["elbowTables"] for row in table["rows"]]
            tees = [(row["mainAxisReferenceId"], row["branchAxisAngle"], row["branchAxisReferenceId"])
                    for table in answer["branchTables"] for row in table["rows"]]
            return elbows, tees

        before = ventilation()
        self.assertIn(45.0, before["angleSet"]["angles"])
        # The sample's duct fittings: one elbow and one tee at 45 degrees.
        self.assertEqual(keys(before), ([(100, 45.0), (100, 90.0), (160, 60.0), (160, 90.0)],
                                        [(200, 45.0, 160), (200, 90.0, 100)]))
        steps = len(self.undo_titles())
        answer = self.host.execute_ok("ModifyMEPPreferenceTables", {"domain": "Ventilation", "anglesToDelete": [45.0]})
        self.assertEqual(answer["angleSet"], {"success": True})
        after = ventilation()
        self.assertEqual(after["angleSet"]["angles"], [15.0, 30.0, 60.0, 90.0])
        self.assertEqual(keys(after), ([(100, 90.0), (160, 60.0), (160, 90.0)], [(200, 90.0, 100)]))
        # The rows left keep their values; the transition tables do not key by angle.
        self.assertEqual(after["elbowTables"][0]["rows"][0] | {"index": 1}, before["elbowTables"][0]["rows"][1])
        self.assertEqual(after["transitionTables"], before["transitionTables"])
        self.assertEqual(self.undo_titles()[steps:], ["Modify MEP Angle Set"])

        self.host.call("Host.Undo")
        self.assertEqual(ventilation(), before)
        self.host.call("Host.Redo")
        self.assertEqual(ventilation(), after)

    def test_the_archicad_27_container_listing_answers_its_fixed_error(self):
        answer = self.host.execute_ok("GetMEPPreferenceTableContainers", {})
        self.assertEqual(answer["error"]["code"], NEWER_ARCHICAD)


if __name__ == "__main__":
    unittest.main()
