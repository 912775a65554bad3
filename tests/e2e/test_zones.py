"""Zones over HTTP on the sample project: GetZoneBoundaries names the walls around each sample zone
and the zone across the inner wall, GetZoneReductions reports the columns standing in the rooms,
UpdateZones takes the reductions off the zones' areas in one undoable step, and the automatic
labeling settings round-trip, also through the project file."""

import json
import os
import tempfile
import unittest

from orvak_host import HostTestCase

LIVING_ROOM = {"guid": "A0C8536E-626F-40A3-95F2-A985DBA32EE1"}
KITCHEN = {"guid": "623EBBF1-3C2B-4CC3-8CE7-B33C7B440E0B"}
BEDROOM = {"guid": "F8FE8239-FA5B-430C-9FEB-C5516EB36183"}
BATHROOM = {"guid": "FBE7C1F5-3925-4B9D-98AD-A39FE3F9B35D"}
GROUND_WALLS = {
    "south": {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"},
    "east": {"guid": "7EB8343E-C9F6-4690-93F3-D99AC47E4D7C"},
    "north": {"guid": "37254239-7E4E-4D3E-8F20-87A41F6620F6"},
    "west": {"guid": "598DF79F-252C-44A9-852F-7F0A26A58C8A"},
    "inner": {"guid": "53D1255E-3AD1-4898-B10F-7D64CDBA7392"},
}
NO_ZONE = {"guid": "00000000-0000-0000-0000-000000000000"}
ROOM_HEIGHT = 2.7


class ZonesTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.ClearFaults")

    def boundaries_of(self, *zones):
        answer = self.host.execute_ok("GetZoneBoundaries", {"zones": [{"elementId": z} for z in zones]})
        return [entry["zoneBoundaries"] for entry in answer["zoneBoundariesOfZones"]]

    def test_boundaries_of_the_ground_floor_zones_name_their_walls(self):
        living, kitchen = self.boundaries_of(LIVING_ROOM, KITCHEN)
        walls = GROUND_WALLS
        self.assertEqual([b["connectedElementId"] for b in living], [walls["south"], walls["inner"], walls["north"], walls["west"]])
        self.assertEqual([b["connectedElementId"] for b in kitchen], [walls["south"], walls["east"], walls["north"], walls["inner"]])
        # Only the inner wall has a zone on its other side.
        for mine, other, boundaries in ((LIVING_ROOM, KITCHEN, living), (KITCHEN, LIVING_ROOM, kitchen)):
            for boundary in boundaries:
                shared = boundary["connectedElementId"] == walls["inner"]
                self.assertEqual(boundary["isExternal"], not shared, boundary)
                self.assertEqual(boundary["neighbouringZoneElementId"], other if shared else NO_ZONE, boundary)
        # The area is the stretch of the outline times the zone's height; the outline is the
        # vertical rectangle over that stretch, closed.
        south = living[0]
        self.assertAlmostEqual(south["area"], (5.925 - 0.3) * ROOM_HEIGHT, places=9)
        outline = south["polygonOutline"]
        self.assertEqual(len(outline), 5)
        self.assertEqual(outline[0], outline[-1])
        self.assertEqual(sorted({round(p["z"], 9) for p in outline}), [0.0, ROOM_HEIGHT])
        self.assertTrue(all(abs(p["y"] - 0.3) < 1e-9 for p in outline), outline)

    def test_single_zone_form_and_the_upper_floor(self):
        bedroom = self.host.execute_ok("GetZoneBoundaries", {"zoneElementId": BEDROOM})["zoneBoundaries"]
        bathroom, = self.boundaries_of(BATHROOM)
        self.assertEqual(len(bedroom), 4)
        # The bathroom's north side is open: no element bounds it, so it reports three boundaries.
        self.assertEqual(len(bathroom), 3)
        neighbours = [b["neighbouringZoneElementId"] for b in bathroom if not b["isExternal"]]
        self.assertEqual(neighbours, [BEDROOM])
        ground_walls = [w["guid"] for w in GROUND_WALLS.values()]
        self.assertFalse(any(b["connectedElementId"]["guid"] in ground_walls for b in bedroom + bathroom))

    def test_reductions_of_the_sample_zones(self):
        answer = self.host.execute_ok("GetZoneReductions", {"elements": [{"elementId": z} for z in (LIVING_ROOM, KITCHEN, BEDROOM, GROUND_WALLS["south"])]})
        living, kitchen, bedroom, wall = answer["reductionsOfZones"]
        square, = living["reductions"]
        self.assertEqual((square["type"], square["percent"]), ("Column", 100))
        self.assertAlmostEqual(square["area"], 0.09, places=9)
        self.assertNotIn("polygonArcs", square)
        round_column, = kitchen["reductions"]
        self.assertEqual(len(round_column["polygonArcs"]), 2)
        self.assertEqual(bedroom, {"reductions": []})
        self.assertEqual(wall["error"], {"code": -2130313103, "message": "Element is not a Zone"})

    def test_update_takes_the_reductions_off_the_zone_area(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        self.assertEqual(self.host.execute_ok("UpdateZones", {}), {"success": True})
        steps = self.host.call("Host.GetUndoSteps")["steps"]
        self.assertEqual(len(steps), steps_before + 1)
        self.assertEqual(steps[-1]["title"], "UpdateZonesCommand")
        areas = self.saved_zone_areas()
        self.assertAlmostEqual(areas[LIVING_ROOM["guid"]], (5.925 - 0.3) * 7.4 - 0.09, places=9)
        self.assertAlmostEqual(areas[BEDROOM["guid"]], (5.925 - 0.3) * 7.4, places=9)
        self.host.call("Host.Undo")

    def test_a_refused_step_is_an_error(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_CallUndoableCommand", "code": -2130313215})
        answer = self.host.execute_ok("UpdateZones", {"keepStampPosition": False})
        self.assertEqual(answer, {"success": False, "error": {"code": -2130313215, "message": "Failed to update zones."}})

    def test_labeling_settings_round_trip(self):
        self.assertEqual(self.host.execute_ok("SetZoneLabelingSettings", {"automaticLabeling": True, "favoriteName": "Room Tag"}), {"success": True})
        expected = {"isAutomaticLabelingOn": True, "selectedFavoriteName": "Room Tag"}
        self.assertEqual(self.host.execute_ok("GetZoneLabelingSettings"), expected)

        refused = self.host.execute_ok("SetZoneLabelingSettings", {"automaticLabeling": False, "favoriteName": "Entrance Door"})
        self.assertEqual(refused["error"]["message"], "Failed to select the Favorite 'Entrance Door': it is not a Label Favorite.")
        self.assertEqual(self.host.execute_ok("GetZoneLabelingSettings"), expected)

        # The settings belong to the project: they travel with its file.
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "labeled.project")
            self.host.call("Host.SaveProject", {"path": path})
            self.assertEqual(self.host.execute_ok("SetZoneLabelingSettings", {"automaticLabeling": False}), {"success": True})
            self.assertEqual(self.host.execute_ok("GetZoneLabelingSettings"), {"isAutomaticLabelingOn": False, "selectedFavoriteName": "Room Tag"})
            self.host.call("Host.OpenProject", {"path": path})
            self.assertEqual(self.host.execute_ok("GetZoneLabelingSettings"), expected)
        self.host.execute_ok("SetZoneLabelingSettings", {"automaticLabeling": False})

    def saved_zone_areas(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "zones.project")
            self.host.call("Host.SaveProject", {"path": path})
            with open(path, encoding="utf-8") as file:
                project = json.load(file)
        return {e["guid"]: e["record"]["area"] for e in project["elements"] if e["type"] == "Zone"}


if __name__ == "__main__":
    unittest.main()
