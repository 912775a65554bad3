"""Units over HTTP on the sample project: values formatted by the project preferences, the
Calculation Units page, the dimension standards, the export tolerance and the renovation status names."""

import math
import unittest

from orvak_host import HostTestCase

FAILED = 0x81060001 - 2**32


class ProjectUnitsTest(HostTestCase):

    def convert(self, *values):
        items = [{"value": value, "preference": preference} for value, preference in values]
        return self.host.execute_ok("ConvertUnitValues", {"values": items})["convertedValues"]

    def test_a_changed_working_unit_changes_the_converted_text(self):
        self.assertEqual(self.convert((1.5, "WorkModel")), [{"convertedValue": "1.50", "extraAccuracy": "", "unit": "m"}])
        answer = self.host.execute_ok("SetProjectPreferences", {"workingUnits": {"length": {"unit": "Millimeter", "decimals": 0}}})
        self.addCleanup(self.host.execute_ok, "SetProjectPreferences",
                        {"workingUnits": {"length": {"unit": "Meter", "decimals": 2}}})
        self.assertEqual(answer["workingUnits"], {"success": True})
        self.assertEqual(self.convert((1.5, "WorkModel"), (math.pi / 2, "WorkAngle")),
                         [{"convertedValue": "1500", "extraAccuracy": "", "unit": "mm"},
                          {"convertedValue": "90.00", "extraAccuracy": "", "unit": "\u00b0"}])

    def test_the_calculation_units_page_and_its_read_error(self):
        page = self.host.execute_ok("GetCalculationUnits")
        self.assertEqual(page, self.host.execute_ok("GetProjectPreferences",
                                                    {"preferenceTypes": ["CalculationUnits"]})["calculationUnits"])
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.host.call("Host.InjectFault", {"function": "ACAPI_ProjectSetting_GetPreferences", "code": FAILED})
        # The error object is admitted by the response schema the fixture checks against.
        self.assertEqual(self.host.execute_ok("GetCalculationUnits"),
                         {"error": {"code": FAILED, "message": "Failed to read the calculation units preferences."}})

    def test_dimension_standards_by_name(self):
        standards = self.host.execute_ok("GetDimensionStandards")["dimensionStandards"]
        self.assertEqual([(item["index"], item["name"]) for item in standards],
                         [(1, "Metric"), (2, "Metric Detail"), (3, "Imperial")])
        self.assertEqual(list(standards[0]["settings"]),
                         ["linear", "angle", "radial", "level", "elevation", "doorWindow", "parapet", "area"])
        self.assertEqual(self.host.execute_ok("GetDimensionStandards", {"name": "Imperial"})["dimensionStandards"], [standards[2]])
        self.assertEqual(self.host.execute_ok("GetDimensionStandards", {"name": "imperial"}), {"dimensionStandards": []})

    def test_read_errors_are_answered_as_error_objects(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")
        for function, command, message in (
                ("ACAPI_Navigator_DimStand_GetNum", "GetDimensionStandards", "Failed to get the number of dimension standards."),
                ("ACAPI_ProjectSetting_GetExportTolerance", "GetExportTolerance", "Failed to get the export tolerance.")):
            with self.subTest(command=command):
                self.host.call("Host.InjectFault", {"function": function, "code": FAILED})
                self.assertEqual(self.host.execute_ok(command), {"error": {"code": FAILED, "message": message}})

    def test_export_tolerance_and_renovation_status_names(self):
        self.assertEqual(self.host.execute_ok("GetExportTolerance"), {"arcTolerance": 0.001})
        statuses = self.host.execute_ok("GetRenovationStatusNames")["renovationStatuses"]
        self.assertEqual([item["status"] for item in statuses], ["Existing", "New", "Demolished"])
        self.assertTrue(all(item["name"] for item in statuses))


if __name__ == "__main__":
    unittest.main()
