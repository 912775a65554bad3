"""Project Notes and the sun over the JSON interface: notes changed in one undoable step and read
back, the sun for the project's own place and for another date or place, which never changes the
project's place settings."""

import unittest

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, HostTestCase


class ProjectNotesAndSunTest(HostTestCase):

    def steps(self):
        return self.host.call("Host.GetUndoSteps")["steps"]

    def notes(self):
        return self.host.execute_ok("GetProjectNotes")

    def tearDown(self):
        self.host.call("Host.ClearFaults")

    def test_notes_are_changed_in_one_step_read_back_and_undone(self):
        before = self.notes()
        steps = len(self.steps())
        self.assertEqual(self.host.execute_ok("SetProjectNotes", {"city": "Bern", "client": "Orvak"}), {"success": True})
        after = self.notes()
        self.assertEqual(after["city"], "Bern")
        self.assertEqual(after["client"], "Orvak")
        self.assertEqual({k: v for k, v in after.items() if k not in ("city", "client")},
                         {k: v for k, v in before.items() if k not in ("city", "client")})
        self.assertEqual([step["title"] for step in self.steps()[steps:]], ["Change Project Notes"])

        # An empty text clears that field only.
        self.assertEqual(self.host.execute_ok("SetProjectNotes", {"city": ""}), {"success": True})
        self.assertEqual(self.notes()["city"], "")
        self.assertEqual(self.notes()["client"], "Orvak")

        self.host.call("Host.Undo")
        self.host.call("Host.Undo")
        self.assertEqual(self.notes(), before)

    def test_nothing_given_is_refused_without_a_step(self):
        steps = self.steps()
        answer = self.host.execute_ok("SetProjectNotes", {})
        self.assertEqual(answer, {"success": False, "error": {"code": BAD_PARAMETERS,
                                                               "message": "No project notes field was given to change."}})
        self.assertEqual(self.steps(), steps)

    def test_unknown_notes_field_is_refused_by_the_schema(self):
        self.assertFalse(self.host.execute("SetProjectNotes", {"town": "Bern"})["succeeded"])

    def test_noon_on_a_summer_day_at_latitude_47_leaves_the_place_settings(self):
        settings = self.host.execute_ok("GetSunSettings")
        steps = self.steps()
        position = self.host.execute_ok("CalculateSunPosition", {
            "dateTime": {"year": 2026, "month": 7, "day": 15, "hour": 12, "minute": 0, "second": 0},
            "location": {"latitude": 47}})
        self.assertGreater(position["altitude"], 0)
        self.assertLess(position["altitude"], 90)
        self.assertGreaterEqual(position["azimuth"], 0)
        self.assertLess(position["azimuth"], 360)
        self.assertEqual(self.host.execute_ok("GetSunSettings"), settings)
        self.assertEqual(self.steps(), steps)

    def test_no_parameters_and_partial_date_use_the_projects_own_values(self):
        settings = self.host.execute_ok("GetSunSettings")
        self.assertEqual(self.host.execute_ok("CalculateSunPosition"), settings["sunPosition"])
        self.assertEqual(self.host.execute_ok("CalculateSunPosition", {"dateTime": {}, "location": {}}), settings["sunPosition"])

        # Only the hour given: the same sun as the project's full date and place at that hour.
        full = dict(settings["dateTime"], hour=8)
        self.assertEqual(self.host.execute_ok("CalculateSunPosition", {"dateTime": {"hour": 8}}),
                         self.host.execute_ok("CalculateSunPosition", {"dateTime": full}))
        morning = self.host.execute_ok("CalculateSunPosition", {"dateTime": {"hour": 8}})
        self.assertLess(morning["altitude"], settings["sunPosition"]["altitude"])
        self.assertLess(morning["azimuth"], 180)

    def test_fields_out_of_range_are_named_not_wrapped(self):
        for field, value in [("month", 13), ("hour", 24), ("minute", -1), ("year", 65536 + 2026)]:
            with self.subTest(field=field, value=value):
                answer = self.host.execute_ok("CalculateSunPosition", {"dateTime": {field: value}})
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS)
                self.assertIn("dateTime." + field, answer["error"]["message"])

    def test_sun_settings_leave_out_the_light_archicad_cannot_report(self):
        full = self.host.execute_ok("GetSunSettings")
        self.assertIn("sunLight", full)
        self.host.call("Host.InjectFault", {"function": "ACAPI_GeoLocation_GetSunSets", "code": GENERAL_FAILURE})
        partial = self.host.execute_ok("GetSunSettings")
        self.assertNotIn("sunLight", partial)
        self.assertEqual(partial, {k: v for k, v in full.items() if k != "sunLight"})

    def test_read_failures_are_error_objects(self):
        for command, function, message in [
                ("GetProjectNotes", "ACAPI_ProjectSetting_GetProjectNotes", "Failed to get the project notes."),
                ("GetSunSettings", "ACAPI_GeoLocation_GetPlaceSets", "Failed to get the project's date, time and location."),
                ("CalculateSunPosition", "ACAPI_GeoLocation_GetPlaceSets", "Failed to get the project's date, time and location.")]:
            with self.subTest(command=command):
                self.host.call("Host.InjectFault", {"function": function, "code": GENERAL_FAILURE})
                self.assertEqual(self.host.execute_ok(command), {"error": {"code": GENERAL_FAILURE, "message": message}})


if __name__ == "__main__":
    unittest.main()
