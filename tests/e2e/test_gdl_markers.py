"""GetMarkerParametersOfElements, SetMarkerParametersOfElements, GetHotspotsOfElements and
RunParameterScriptOfElements over HTTP on the sample project: a window's marker parameter changed
and read back, the opening itself left alone, and the hotspots of a placed object."""

import unittest

from orvak_host import HostTestCase

SAMPLE_WINDOW = "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"
SAMPLE_TABLE = "C7F3E321-A1D2-4FDD-9E0C-3CE2044FB344"
SAMPLE_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
WRONG_KIND = -2130313103  # 0x81060071


def element(guid):
    return {"elementId": {"guid": guid}}


class MarkerParametersTest(HostTestCase):

    def marker_of(self, guid):
        answer = self.host.execute_ok("GetMarkerParametersOfElements", {"elements": [element(guid)]})
        entries = answer["markerParametersOfElements"]
        self.assertEqual(len(entries), 1)
        self.assertNotIn("error", entries[0], entries[0])
        return entries[0]

    def test_a_marker_parameter_that_is_set_reads_back(self):
        before = self.marker_of(SAMPLE_WINDOW)
        self.assertIn("libPart", before)
        lengths = [p for p in before["parameters"] if p["type"] == "Length" and "dimension1" not in p]
        self.assertTrue(lengths, before["parameters"])
        target = lengths[0]
        window_before = self.host.call("Host.GetElementRecord", {"elementId": {"guid": SAMPLE_WINDOW}})

        answer = self.host.execute_ok("SetMarkerParametersOfElements", {"elementsWithMarkerParameters": [{
            "elementId": {"guid": SAMPLE_WINDOW},
            "markerParameters": [{"name": target["name"], "value": target["value"] + 0.25}],
        }]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})

        after = self.marker_of(SAMPLE_WINDOW)
        changed = {p["name"]: p for p in after["parameters"]}
        self.assertAlmostEqual(changed[target["name"]]["value"], target["value"] + 0.25)
        untouched = [p for p in after["parameters"] if p["name"] != target["name"]]
        self.assertEqual(untouched, [p for p in before["parameters"] if p["name"] != target["name"]])
        self.assertEqual(after["libPart"], before["libPart"])
        window_after = self.host.call("Host.GetElementRecord", {"elementId": {"guid": SAMPLE_WINDOW}})
        self.assertEqual(window_after["record"], window_before["record"])

    def test_a_wall_has_no_marker(self):
        answer = self.host.execute_ok("GetMarkerParametersOfElements", {"elements": [element(SAMPLE_WALL)]})
        self.assertEqual(answer["markerParametersOfElements"][0]["error"]["code"], WRONG_KIND)


class HotspotsTest(HostTestCase):

    def test_the_hotspots_of_a_sample_object(self):
        answer = self.host.execute_ok("GetHotspotsOfElements", {"elements": [element(SAMPLE_TABLE)]})
        entries = answer["hotspotsOfElements"]
        self.assertEqual(len(entries), 1)
        hotspots = entries[0]["hotspots"]
        self.assertGreater(len(hotspots), 0)
        x, y = self.host.call("Host.GetElementRecord", {"elementId": {"guid": SAMPLE_TABLE}})["record"]["pos"]
        # The table's 1.6 x 0.9 box, placed where the object stands.
        for corner in [(x, y), (x + 1.6, y), (x + 1.6, y + 0.9), (x, y + 0.9)]:
            self.assertTrue(any(abs(h["x"] - corner[0]) < 1e-6 and abs(h["y"] - corner[1]) < 1e-6 for h in hotspots),
                            (hotspots, corner))

    def test_a_parameter_script_runs_on_an_object_and_not_on_a_wall(self):
        answer = self.host.execute_ok("RunParameterScriptOfElements", {"elements": [element(SAMPLE_TABLE), element(SAMPLE_WALL)]})
        results = answer["executionResults"]
        self.assertEqual(results[0], {"success": True})
        self.assertFalse(results[1]["success"])


if __name__ == "__main__":
    unittest.main()
