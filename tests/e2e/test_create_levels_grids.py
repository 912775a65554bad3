"""Level dimensions and the structural grid over HTTP on the sample project: a level dimension on
the upper slab reads the slab's top, and grid lines A to D and 1 to 3 are laid out and listed back
with their lengths, angles and "AC_Length"."""

import math
import unittest

from orvak_host import HostTestCase

UPPER_SLAB = "B777EAF4-E3C1-41E2-A706-5B05162781A8"    # story 1 (3 m), its top at the story level


def point(x, y):
    return {"x": x, "y": y}


def parameter(entry, name):
    return next(p for p in entry["parameters"] if p["name"] == name)


class LevelDimensionsAndGridsTest(HostTestCase):

    def test_a_level_dimension_on_a_slab_shows_the_slab_top(self):
        answer = self.host.execute_ok("CreateLevelDimensions", {"levelDimensionsData": [
            {"position": point(3, 3), "parentElementId": {"guid": UPPER_SLAB}, "level": 9.0, "textHeight": 3.0, "origin": "ProjectZero"},
            {"position": point(12, 3), "level": 1.25, "floorIndex": 0},
        ]})
        ids = [item["elementId"] for item in answer["elements"]]
        self.assertEqual(len(ids), 2, answer)

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": i} for i in ids]})["detailsOfElements"]
        on_slab, fixed = (entry["details"] for entry in details)
        self.assertEqual(on_slab["ownerElementId"]["guid"].upper(), UPPER_SLAB)
        self.assertEqual(on_slab["ownerElementType"], "Slab")
        self.assertFalse(on_slab["staticLevel"])
        self.assertAlmostEqual(on_slab["level"], 3.0)
        self.assertEqual(on_slab["textHeight"], 3.0)
        self.assertTrue(fixed["staticLevel"])
        self.assertAlmostEqual(fixed["level"], 1.25)
        self.assertNotIn("ownerElementId", fixed)

    def test_grid_lines_a_to_d_and_1_to_3_are_listed_with_their_lengths(self):
        defaults = self.host.execute_ok("GetGridElementDefaults", {})
        self.assertEqual((defaults["variation"], defaults["libraryPartName"]), ("GREL", "Grid Marker 30"))
        self.assertIn("AC_Length", [p["name"] for p in defaults["parameters"]])

        lettered = [{"begCoordinate": point(x, -2), "endCoordinate": point(x, 10),
                     "parameters": [{"name": "gs_grid_name", "value": name}]} for x, name in zip((0, 4, 8, 12), "ABCD")]
        numbered = [{"begCoordinate": point(-2, y), "endCoordinate": point(14, y),
                     "parameters": [{"name": "gs_grid_name", "value": name}]} for y, name in zip((0, 4, 8), "123")]
        created = self.host.execute_ok("CreateGridElements", {"gridElements": lettered + numbered})
        self.assertEqual(created["warnings"], [])
        ids = [item["elementId"]["guid"] for item in created["elements"]]
        self.assertEqual(len(ids), 7, created)

        plain = self.host.execute_ok("GetGridElements", {})["gridElements"]
        self.assertNotIn("parameters", plain[0])
        listed = {entry["elementId"]["guid"]: entry for entry in self.host.execute_ok("GetGridElements", {"includeParameters": True})["gridElements"]}
        self.assertEqual(len(plain), len(listed))
        for guid, (name, length, angle) in zip(ids, [(n, 12.0, math.pi / 2) for n in "ABCD"] + [(n, 16.0, 0.0) for n in "123"]):
            entry = listed[guid]
            self.assertAlmostEqual(entry["length"], length)
            self.assertAlmostEqual(entry["angle"], angle)
            self.assertAlmostEqual(parameter(entry, "AC_Length")["value"], length)
            self.assertEqual(parameter(entry, "gs_grid_name")["value"], name)
            self.assertEqual(entry["libraryPartName"], "Grid Marker 30")
        # Separators are left out of the list.
        self.assertNotIn("gs_sep_marker", [p["name"] for p in listed[ids[0]]["parameters"]])


if __name__ == "__main__":
    unittest.main()
