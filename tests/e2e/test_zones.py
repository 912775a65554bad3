"""Zones over HTTP on the sample project: GetZoneBoundaries names the walls around each sample zone
and the zone across the inner wall, GetZoneReductions reports the columns standing in the rooms,
UpdateZones takes the reductions off the zones' areas in one undoable step and finds an automatic
zone's room again after its walls changed, and the automatic labeling settings round-trip, also
through the project file."""

import json
import os
import tempfile
import unittest

from orvak_host import HostTestCase, SavedSampleTestCase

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
        # The curved north wall's inside face lies beyond the rooms' straight north edges: it bounds neither.
        self.assertEqual([b["connectedElementId"] for b in living], [walls["south"], walls["inner"], walls["west"]])
        self.assertEqual([b["connectedElementId"] for b in kitchen], [walls["south"], walls["east"], walls["inner"]])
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


def point(x, y):
    return {"x": x, "y": y}


# A closed 8 x 6 m room on the walls' centre lines, walls 0.3 m thick, away from the sample house.
X0, Y0, X1, Y1 = 30.0, 30.0, 38.0, 36.0
HALF = 0.15
DRAWN = [point(X0 + HALF, Y0 + HALF), point(X1 - HALF, Y0 + HALF), point(X1 - HALF, Y1 - HALF), point(X0 + HALF, Y1 - HALF)]


class UpdateZonesFindsTheRoomTest(SavedSampleTestCase):
    """An automatic zone is found again around its reference point; a drawn one keeps its outline."""

    def setUp(self):
        super().setUp()
        self.host.call("Host.SetActiveStory", {"index": 0})
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(*beg), "endCoordinate": point(*end), "thickness": 2 * HALF, "height": 3.0,
             "structureType": "Basic", "referenceLineLocation": "Center"}
            for beg, end in (((X0, Y0), (X1, Y0)), ((X1, Y0), (X1, Y1)), ((X1, Y1), (X0, Y1)), ((X0, Y1), (X0, Y0)))]})["elements"]
        self.south, self.east, self.north, self.west = (w["elementId"] for w in walls)
        zones = self.host.execute_ok("CreateZones", {"zonesData": [
            {"name": "Found", "numberStr": "201", "floorIndex": 0, "height": 2.5, "geometry": {"referencePosition": point(32, 33)}},
            {"name": "Drawn", "numberStr": "202", "floorIndex": 0, "height": 2.5, "geometry": {"polygonCoordinates": DRAWN}},
        ]})["elements"]
        self.found, self.drawn = (z["elementId"] for z in zones)

    def box(self, zone):
        coords = self.host.call("Host.GetElementRecord", {"elementId": zone})["memo"]["coords"][1:]
        return [round(f(c[i] for c in coords), 9) for f, i in ((min, 0), (min, 1), (max, 0), (max, 1))]

    def area(self, zone):
        return self.host.call("Host.GetElementRecord", {"elementId": zone})["record"]["area"]

    def quantities(self, zone):
        answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": zone}]})
        return answer["quantitiesOfElements"][0]["quantities"]

    def modify_wall(self, wall, **fields):
        answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [dict(elementId=wall, **fields)]})
        self.assertEqual(answer["executionResults"], [{"success": True}])

    def update(self):
        self.assertEqual(self.host.execute_ok("UpdateZones", {}), {"success": True})

    def test_a_thicker_wall_narrows_the_found_room_and_undo_brings_it_back(self):
        room = [X0 + HALF, Y0 + HALF, X1 - HALF, Y1 - HALF]
        self.assertEqual(self.box(self.found), room)
        self.modify_wall(self.east, thickness=0.4)
        self.update()
        # The east face moves 0.05 m into the room: 7.65 x 5.7 m.
        narrowed = [X0 + HALF, Y0 + HALF, X1 - 0.2, Y1 - HALF]
        self.assertEqual(self.box(self.found), narrowed)
        self.assertAlmostEqual(self.area(self.found), 7.65 * 5.7, places=9)
        quantities = self.quantities(self.found)
        self.assertAlmostEqual(quantities["area"], 7.65 * 5.7, places=9)
        self.assertAlmostEqual(quantities["perimeter"], 2 * (7.65 + 5.7), places=9)
        self.assertAlmostEqual(quantities["volume"], 7.65 * 5.7 * 2.5, places=9)
        # The boundary along the east wall lies on its new face, as does the zone's 3D body.
        boundaries = self.host.execute_ok("GetZoneBoundaries", {"zoneElementId": self.found})["zoneBoundaries"]
        east, = [b for b in boundaries if b["connectedElementId"] == self.east]
        self.assertTrue(all(abs(p["x"] - (X1 - 0.2)) < 1e-9 for p in east["polygonOutline"]), east)
        self.assertAlmostEqual(east["area"], 5.7 * 2.5, places=9)
        box3d = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": self.found}]})["boundingBoxes3D"][0]["boundingBox3D"]
        self.assertAlmostEqual(box3d["xMax"], X1 - 0.2, places=5)  # the 3D model is single precision
        # The drawn zone keeps its outline; the thicker wall now reaches into it.
        self.assertEqual(self.box(self.drawn), room)
        self.assertAlmostEqual(self.area(self.drawn), 7.7 * 5.7 - 0.05 * 5.7, places=9)
        self.assertAlmostEqual(self.quantities(self.drawn)["area"], 7.7 * 5.7, places=9)

        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "UpdateZonesCommand")
        self.host.call("Host.Undo")
        self.assertEqual(self.box(self.found), room)
        self.assertAlmostEqual(self.area(self.found), 7.7 * 5.7, places=9)

    def test_moved_walls_move_the_found_room(self):
        # East wall 1 m further out, north wall 0.5 m in: 8.7 x 5.2 m inside.
        self.modify_wall(self.east, begCoordinate=point(X1 + 1, Y0), endCoordinate=point(X1 + 1, Y1))
        self.modify_wall(self.north, begCoordinate=point(X1 + 1, Y1 - 0.5), endCoordinate=point(X0, Y1 - 0.5))
        self.update()
        self.assertEqual(self.box(self.found), [X0 + HALF, Y0 + HALF, X1 + 1 - HALF, Y1 - 0.5 - HALF])
        self.assertAlmostEqual(self.area(self.found), 8.7 * 5.2, places=9)
        self.assertEqual(self.box(self.drawn), [X0 + HALF, Y0 + HALF, X1 - HALF, Y1 - HALF])

    def test_a_zone_whose_room_is_gone_stays_as_it_was(self):
        self.modify_wall(self.east, thickness=0.4)
        # The west wall moves east of the reference point: the room around it is open to the west.
        self.modify_wall(self.west, begCoordinate=point(33, Y1), endCoordinate=point(33, Y0))
        before = self.host.call("Host.GetElementRecord", {"elementId": self.found})
        self.update()
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": self.found}), before)


class WhatBoundsADrawnZoneTest(SavedSampleTestCase):
    """A wall bounds a zone where its face lies on the zone's edge, or where the edge runs inside it
    along its reference line or axis; its openings face the zone once. Every reader agrees: the
    boundaries, the zone relations, the zone's quantities and the rooms of the openings. The
    ground floor's north wall is curved: its inside face lies 6 to 75 cm beyond the straight north
    edges of the Living Room and the Kitchen, so it bounds neither."""

    def setUp(self):
        super().setUp()
        self.host.call("Host.SetActiveStory", {"index": 0})

    def quantities(self, zone):
        answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": zone}]})
        return answer["quantitiesOfElements"][0]["quantities"]

    def assert_zone(self, zone, walls_perimeter, windows, doors, height=ROOM_HEIGHT, opening_elements=0.0):
        q = self.quantities(zone)
        self.assertAlmostEqual(q["wallsPerimeter"], walls_perimeter, places=6)
        self.assertAlmostEqual(q["windowsSurface"], windows, places=6)
        self.assertAlmostEqual(q["doorsSurface"], doors, places=6)
        self.assertAlmostEqual(q["wallsSurface"], walls_perimeter * height - windows - doors - opening_elements, places=6)

    def bounding(self, zone):
        boundaries = self.host.execute_ok("GetZoneBoundaries", {"zoneElementId": zone})["zoneBoundaries"]
        return [b["connectedElementId"] for b in boundaries], boundaries

    def wall_parts(self, zone):
        relations = self.host.execute_ok("GetRelationsOfElements", {"elements": [{"elementId": zone}]})["relations"][0]
        return [part["elementId"] for part in relations["zoneRelations"]["wallParts"]]

    def rooms_of(self, opening):
        relations = self.host.execute_ok("GetRelationsOfElements", {"elements": [{"elementId": opening}]})["relations"][0]
        return relations["openingRelations"]

    def zone(self, outline, floor=0, height=ROOM_HEIGHT):
        answer = self.host.execute_ok("CreateZones", {"zonesData": [
            {"name": "Drawn", "numberStr": "301", "floorIndex": floor, "height": height,
             "geometry": {"polygonCoordinates": [point(x, y) for x, y in outline]}}]})
        return answer["elements"][0]["elementId"]

    def inner_door(self):
        doors = self.host.execute_ok("GetElementsByType", {"elementType": "Door"})["elements"]
        for door in doors:
            rooms = self.rooms_of(door["elementId"])
            if rooms == {"fromRoom": LIVING_ROOM, "toRoom": KITCHEN}:
                return door["elementId"]
        self.fail("no door between the Living Room and the Kitchen")

    def test_the_sample_rooms(self):
        walls = GROUND_WALLS
        # Living Room: south 5.625 m with the window at 1.5 (1.2 x 1.4) and the door at 4.5 (1.0 x 2.1),
        # the inner wall 7.4 m with its door (0.9 x 2.1), the west wall 7.4 m with its window (1.8 x 1.4);
        # the south wall's 0.9 x 0.9 Opening at 3 m is off its wall surface too.
        self.assert_zone(LIVING_ROOM, 5.625 + 7.4 + 7.4, 1.68 + 2.52, 2.1 + 1.89, opening_elements=0.81)
        # Kitchen: south 3.625 m with the window at 7.5, the east wall 7.4 m with its window
        # (1.0 x 1.4), the inner wall 7.4 m with its door.
        self.assert_zone(KITCHEN, 3.625 + 7.4 + 7.4, 1.68 + 1.4, 1.89)
        # Bedroom, upstairs, under a straight north wall: all four sides, no door to the south.
        self.assert_zone(BEDROOM, 2 * 5.625 + 2 * 7.4, 1.68 + 2.52, 1.89)
        self.assertEqual(self.bounding(LIVING_ROOM)[0], [walls["south"], walls["inner"], walls["west"]])
        self.assertEqual(self.wall_parts(LIVING_ROOM), [walls["south"], walls["inner"], walls["west"]])

    def test_a_wall_beyond_the_edge_does_not_bound_it(self):
        # The right edge at x = 9 lies 0.7 m short of the east wall's face (x = 9.7).
        zone = self.zone([(6.075, 0.3), (9, 0.3), (9, 5), (6.075, 5)])
        # South 2.925 m with the window at 7.5, the inner wall 4.7 m with its door; no east window.
        self.assert_zone(zone, 2.925 + 4.7, 1.68, 1.89)
        walls, boundaries = self.bounding(zone)
        self.assertEqual(walls, [GROUND_WALLS["south"], GROUND_WALLS["inner"]])
        self.assertEqual(boundaries[1]["neighbouringZoneElementId"], LIVING_ROOM)
        self.assertEqual(self.wall_parts(zone), walls)

    def test_a_partition_inside_a_zone_bounds_neither_room(self):
        door = self.inner_door()
        # The partition moves 1 m west, into the Living Room: its ends meet the room's south and
        # north edges from inside, and its east face lies exactly 1 m from the Kitchen's edge.
        self.assertEqual(self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [
            {"elementId": GROUND_WALLS["inner"], "begCoordinate": point(5, 0.3), "endCoordinate": point(5, 7.7)}]})["executionResults"],
            [{"success": True}])
        self.assert_zone(LIVING_ROOM, 5.625 + 7.4, 1.68 + 2.52, 2.1, opening_elements=0.81)
        self.assert_zone(KITCHEN, 3.625 + 7.4, 1.68 + 1.4, 0.0)
        self.assertEqual(self.bounding(LIVING_ROOM)[0], [GROUND_WALLS["south"], GROUND_WALLS["west"]])
        self.assertEqual(self.bounding(KITCHEN)[0], [GROUND_WALLS["south"], GROUND_WALLS["east"]])
        # The door now opens from the Living Room into the Living Room.
        self.assertEqual(self.rooms_of(door), {"fromRoom": LIVING_ROOM, "toRoom": LIVING_ROOM})

    def test_a_door_in_a_wall_the_zone_wraps_counts_once(self):
        # A 6 x 4 m box of centred 0.2 m walls away from the house (inside faces 40.1 / 45.9 and
        # 40.1 / 43.9), a stub wall from the north face down to y = 42 with a 0.8 x 2.1 door, and a
        # zone drawn around the stub.
        def wall(beg, end):
            return {"begCoordinate": point(*beg), "endCoordinate": point(*end), "thickness": 0.2, "height": 3.0,
                    "structureType": "Basic", "referenceLineLocation": "Center"}
        created = self.host.execute_ok("CreateWalls", {"wallsData": [
            wall(beg, end) for beg, end in (((40, 40), (46, 40)), ((46, 40), (46, 44)), ((46, 44), (40, 44)),
                                            ((40, 44), (40, 40)), ((43, 43.9), (43, 42)))]})["elements"]
        south, east, north, west, stub = (w["elementId"] for w in created)
        door = self.host.execute_ok("CreateDoors", {"doorsData": [
            {"ownerWallId": stub, "centerOffset": 0.9, "width": 0.8, "height": 2.1, "sillHeight": 0.0}]})["elements"][0]["elementId"]
        zone = self.zone([(40.1, 40.1), (45.9, 40.1), (45.9, 43.9), (43.1, 43.9), (43.1, 42), (42.9, 42), (42.9, 43.9), (40.1, 43.9)],
                         height=2.5)
        walls, _ = self.bounding(zone)
        self.assertEqual(walls, [south, east, north, stub, stub, stub, north, west])
        # 5.8 + 3.8 + 2.8 m of the box, 1.9 + 0.2 + 1.9 m of the stub, 2.8 + 3.8 m of the box; the
        # door faces the zone from both sides of the stub and counts once.
        self.assert_zone(zone, 5.8 + 3.8 + 2.8 + 1.9 + 0.2 + 1.9 + 2.8 + 3.8, 0.0, 0.8 * 2.1, height=2.5)
        self.assertEqual(self.rooms_of(door), {"fromRoom": zone, "toRoom": zone})

    def test_an_opening_element_in_a_wall_is_off_the_zones_wall_surface(self):
        # A 6 x 4 m box of centred 0.2 m walls 3 m high (inside faces 50.1 / 55.9 and 40.1 / 43.9)
        # round a zone 2.5 m high; a 1 x 1 m Opening through the south wall from 0.5 to 1.5 m up,
        # and one through the east wall from 2 to 3 m, of which 0.5 m lies under the zone's top
        # (each square's centre at its base point).
        def wall(beg, end):
            return {"begCoordinate": point(*beg), "endCoordinate": point(*end), "thickness": 0.2, "height": 3.0,
                    "structureType": "Basic", "referenceLineLocation": "Center"}
        created = self.host.execute_ok("CreateWalls", {"wallsData": [
            wall(beg, end) for beg, end in (((50, 40), (56, 40)), ((56, 40), (56, 44)), ((56, 44), (50, 44)), ((50, 44), (50, 40)))]})["elements"]
        south, east = created[0]["elementId"], created[1]["elementId"]
        zone = self.zone([(50.1, 40.1), (55.9, 40.1), (55.9, 43.9), (50.1, 43.9)], height=2.5)
        walls_perimeter = 2 * 5.8 + 2 * 3.8
        self.assert_zone(zone, walls_perimeter, 0.0, 0.0, height=2.5)
        answer = self.host.execute_ok("CreateOpenings", {"openingsData": [
            {"ownerElementId": south, "basePoint": {"x": 52, "y": 40.1, "z": 1.0}, "width": 1.0, "height": 1.0},
            {"ownerElementId": east, "basePoint": {"x": 55.9, "y": 42, "z": 2.5}, "width": 1.0, "height": 1.0}]})
        self.assertTrue(all("elementId" in item for item in answer["elements"]), answer)
        q = self.quantities(zone)
        self.assertAlmostEqual(q["wallsPerimeter"], walls_perimeter, places=6)
        self.assertEqual((q["windowsSurface"], q["doorsSurface"]), (0.0, 0.0))
        self.assertAlmostEqual(q["wallsSurface"], walls_perimeter * 2.5 - 1.0 - 0.5, places=6)
        # A 2 x 1 m window from x 51 to 53, 1 to 2 m up, over the south Opening's upper half (its
        # square runs along the wall from x 51.5 to 52.5, within the window's width): the face
        # loses the window's 2 m2 and, beyond it, the Opening's lower half from 0.5 to 1 m up; the
        # overlap is one hole, counted once.
        window = self.host.execute_ok("CreateWindows", {"windowsData": [
            {"ownerWallId": south, "centerOffset": 2.0, "width": 2.0, "height": 1.0, "sillHeight": 1.0}]})["elements"][0]
        self.assertIn("elementId", window)
        q = self.quantities(zone)
        self.assertAlmostEqual(q["windowsSurface"], 2.0, places=6)
        self.assertAlmostEqual(q["wallsSurface"], walls_perimeter * 2.5 - 2.0 - 0.5 - 0.5, places=6)
        # A second 1 x 1 m Opening from x 52 to 53, 0.5 to 1.5 m up, overlaps the window (x 52 to
        # 53, 1 to 1.5 m up) and the first Opening (x 52 to 52.5, 0.5 to 1 m up): of its square
        # only x 52.5 to 53, 0.5 to 1 m up is a hole of its own.
        answer = self.host.execute_ok("CreateOpenings", {"openingsData": [
            {"ownerElementId": south, "basePoint": {"x": 52.5, "y": 40.1, "z": 1.0}, "width": 1.0, "height": 1.0}]})
        self.assertTrue(all("elementId" in item for item in answer["elements"]), answer)
        q = self.quantities(zone)
        self.assertAlmostEqual(q["wallsSurface"], walls_perimeter * 2.5 - 2.0 - 0.5 - 0.5 - 0.25, places=6)

    def test_a_zone_drawn_to_the_reference_lines(self):
        # Upstairs the outside walls' reference lines are their outside faces: a zone over the whole
        # storey is bounded by all four, with their four windows (1.2, 1.2, 1.0 and 1.8 m wide, 1.4 m
        # high); the inner wall stands inside it.
        zone = self.zone([(0, 0), (10, 0), (10, 8), (0, 8)], floor=1)
        self.assert_zone(zone, 2 * 10 + 2 * 8, 2 * 1.68 + 1.4 + 2.52, 0.0)
        walls, boundaries = self.bounding(zone)
        self.assertEqual(len(walls), 4)
        self.assertTrue(all(b["isExternal"] for b in boundaries), boundaries)


if __name__ == "__main__":
    unittest.main()
