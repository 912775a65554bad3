"""GetGDLParametersOfElements over HTTP on the sample project: an object's Angle parameter reads in
degrees as the list holds it, its array reads flat with its item descriptions, its value lists come
with it, and a wall in the same request answers its own error."""

import unittest

from orvak_host import HostTestCase

SAMPLE_TABLE = "C7F3E321-A1D2-4FDD-9E0C-3CE2044FB344"
SAMPLE_LAMP = "79BE8328-13FC-4349-8C16-F36C94A20569"
SAMPLE_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
BAD_ID = -2130313115  # 0x81060065


def element(guid):
    return {"elementId": {"guid": guid}}


class GDLParameterReadTest(HostTestCase):

    def parameters_of(self, *guids):
        answer = self.host.execute_ok("GetGDLParametersOfElements", {"elements": [element(guid) for guid in guids]})
        entries = answer["gdlParametersOfElements"]
        self.assertEqual(len(entries), len(guids), answer)
        return entries

    def test_an_objects_angle_reads_in_degrees(self):
        table, lamp = self.parameters_of(SAMPLE_TABLE, SAMPLE_LAMP)
        by_name = {p["name"]: p for p in table["parameters"]}
        rotation = by_name["gs_rotation"]
        self.assertEqual(rotation["type"], "Angle")
        self.assertEqual(rotation["value"], 15.0)
        self.assertEqual(rotation["displayName"], "Top Rotation")
        self.assertEqual(rotation["flags"], ["BoldName"])
        self.assertEqual(rotation["possibleValues"], [{"value": 0.0, "flag": "GreaterThanOrEqual"}])
        beam = {p["name"]: p for p in lamp["parameters"]}["gs_beam_angle"]
        self.assertEqual((beam["type"], beam["value"]), ("Angle", 45.0))

    def test_arrays_separators_and_value_lists(self):
        (table,) = self.parameters_of(SAMPLE_TABLE)
        by_name = {p["name"]: p for p in table["parameters"]}
        self.assertNotIn("gs_sep_details", by_name)
        offsets = by_name["gs_leg_offsets"]
        self.assertEqual((offsets["dimension1"], offsets["dimension2"]), (3, 2))
        self.assertEqual(offsets["value"], [0.05, 0.05, 0.1, 0.1, 0.15, 0.15])
        self.assertEqual(offsets["itemDescriptions"][:2], ["Front X", "Front Y"])
        self.assertEqual(by_name["gs_label"]["possibleValues"], ["Dining", "Desk", "Work"])
        self.assertTrue(by_name["gs_height_class"]["isLocked"])
        self.assertNotIn("possibleValues", by_name["gs_pen"])
        self.assertEqual(len(by_name["gs_legs_pen"]["possibleValues"]), 10)

    def test_a_wall_answers_its_error_beside_the_others(self):
        wall, table = self.parameters_of(SAMPLE_WALL, SAMPLE_TABLE)
        self.assertEqual(wall["error"]["code"], BAD_ID)
        self.assertEqual(wall["error"]["message"], f"Failed to get parameters of element with guid {SAMPLE_WALL}!")
        self.assertIn("parameters", table)


if __name__ == "__main__":
    unittest.main()
