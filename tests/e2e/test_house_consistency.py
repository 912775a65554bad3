"""A house built over HTTP on a new project, then edited, partly deleted, undone and redone: after
every step the answers must agree with each other and with the geometry the script gave.

Four 0.3 m walls on the centre lines of an 8 x 6 m rectangle, 3 m high, a slab under them and a
roof over them, a door in the south wall and a window in the east wall, an automatic zone inside,
a dimension and an associative label on the north wall. The east wall is thickened, the zones are
updated, the whole house is moved, the north wall is deleted, and that deletion is undone and
redone. Every expected value is worked out here from those coordinates, never read back first."""

import copy
import math
import unittest

from orvak_host import HostTestCase, body_volume, wait_until
from test_notifications import NotificationClient

TOLERANCE = 1e-6
HEIGHT = 3.0
THICKNESS = 0.3
MOVE = (1.0, 2.0)


def point(x, y):
    return {"x": x, "y": y}


def items(*ids):
    return [{"elementId": element_id} for element_id in ids]


class HouseModel:
    """What the house should be, by hand: wall centre lines, openings along their walls, the room."""

    def __init__(self):
        corners = [(0.0, 0.0), (8.0, 0.0), (8.0, 6.0), (0.0, 6.0)]
        self.walls = {name: {"beg": corners[i], "end": corners[(i + 1) % 4], "thickness": THICKNESS, "height": HEIGHT}
                      for i, name in enumerate(("south", "east", "north", "west"))}
        self.openings = {
            "door": {"wall": "south", "type": "Door", "offset": 2.0, "width": 0.9, "height": 2.1, "sill": 0.0},
            "window": {"wall": "east", "type": "Window", "offset": 3.0, "width": 1.2, "height": 1.4, "sill": 0.9},
        }
        self.deleted = set()
        # A zone's polygon is found when it is placed and when the zones are updated, not at each wall edit.
        self.zone_area = self.room_area()
        self.label_offsets = None  # the label's points less its wall's middle, as it was placed

    def live_walls(self):
        return {name: wall for name, wall in self.walls.items() if name not in self.deleted}

    def length(self, name):
        wall = self.walls[name]
        return math.dist(wall["beg"], wall["end"])

    def direction(self, name):
        wall = self.walls[name]
        length = self.length(name)
        return ((wall["end"][0] - wall["beg"][0]) / length, (wall["end"][1] - wall["beg"][1]) / length)

    def middle(self, name):
        wall = self.walls[name]
        return ((wall["beg"][0] + wall["end"][0]) / 2, (wall["beg"][1] + wall["end"][1]) / 2)

    def wall_volume(self, name, placed):
        """The wall's body less the openings placed in it so far."""
        wall = self.walls[name]
        # Centred reference lines: the mitred corners add to one end what they take from the other.
        gross = self.length(name) * wall["height"] * wall["thickness"]
        cut = [o for key, o in self.openings.items() if o["wall"] == name and key in placed]
        return gross - sum(o["width"] * o["height"] * wall["thickness"] for o in cut)

    def opening_box(self, key):
        """The box of an opening cut through the whole thickness of its (axis-parallel) wall."""
        opening = self.openings[key]
        wall = self.walls[opening["wall"]]
        (dx, dy), half = self.direction(opening["wall"]), wall["thickness"] / 2
        cx = wall["beg"][0] + dx * opening["offset"]
        cy = wall["beg"][1] + dy * opening["offset"]
        along = opening["width"] / 2
        return {"xMin": cx - abs(dx) * along - abs(dy) * half, "xMax": cx + abs(dx) * along + abs(dy) * half,
                "yMin": cy - abs(dy) * along - abs(dx) * half, "yMax": cy + abs(dy) * along + abs(dx) * half,
                "zMin": opening["sill"], "zMax": opening["sill"] + opening["height"]}

    def room_area(self):
        """The room inside the faces of the four walls; None once a wall is gone and it is open."""
        if self.deleted:
            return None
        walls = self.walls
        west = walls["west"]["beg"][0] + walls["west"]["thickness"] / 2
        east = walls["east"]["beg"][0] - walls["east"]["thickness"] / 2
        south = walls["south"]["beg"][1] + walls["south"]["thickness"] / 2
        north = walls["north"]["beg"][1] - walls["north"]["thickness"] / 2
        return (east - west) * (north - south)

    def move(self, dx, dy):
        for wall in self.walls.values():
            wall["beg"] = (wall["beg"][0] + dx, wall["beg"][1] + dy)
            wall["end"] = (wall["end"][0] + dx, wall["end"][1] + dy)


def shifted_box(box, dx, dy):
    return {key: value + (dx if key[0] == "x" else dy if key[0] == "y" else 0.0) for key, value in box.items()}




class HouseConsistencyTest(HostTestCase):

    # ---- building ------------------------------------------------------------------------

    def created(self, command, array, data):
        answer = self.host.execute_ok(command, {array: data})["elements"]
        self.assertTrue(all("elementId" in item for item in answer), f"{command}: {answer}")
        return [item["elementId"] for item in answer]

    def build_house(self, model):
        ids = {}
        walls = self.created("CreateWalls", "wallsData", [
            {"begCoordinate": point(*wall["beg"]), "endCoordinate": point(*wall["end"]), "floorIndex": 0, "zCoordinate": 0.0,
             "height": wall["height"], "thickness": wall["thickness"], "structureType": "Basic", "referenceLineLocation": "Center"}
            for wall in model.walls.values()])
        ids.update(zip(model.walls, walls))
        self.check_house(model, ids, "walls")
        outer = [point(-0.15, -0.15), point(8.15, -0.15), point(8.15, 6.15), point(-0.15, 6.15)]
        ids["slab"], = self.created("CreateSlabs", "slabsData", [
            {"level": 0.0, "floorIndex": 0, "thickness": 0.2, "structureType": "Basic", "polygonCoordinates": outer}])
        ids["roof"], = self.created("CreateRoofs", "roofsData", [
            {"level": HEIGHT, "floorIndex": 0, "thickness": 0.2, "structureType": "Basic",
             "polygonCoordinates": [point(-0.5, -0.5), point(8.5, -0.5), point(8.5, 6.5), point(-0.5, 6.5)],
             "pivotLine": {"begCoordinate": point(-0.5, -0.5), "endCoordinate": point(8.5, -0.5)}, "angle": 0.3}])
        for key, command, array in (("door", "CreateDoors", "doorsData"), ("window", "CreateWindows", "windowsData")):
            opening = model.openings[key]
            ids[key], = self.created(command, array, [
                {"ownerWallId": ids[opening["wall"]], "centerOffset": opening["offset"], "width": opening["width"],
                 "height": opening["height"], "sillHeight": opening["sill"]}])
            self.check_house(model, ids, key)
        ids["zone"], = self.created("CreateZones", "zonesData", [
            {"name": "Living", "numberStr": "1", "floorIndex": 0, "geometry": {"referencePosition": point(4.0, 3.0)}}])
        # Two fixed points outside the house keep the chain a dimension whatever becomes of the wall.
        ids["dimension"], = self.created("CreateAssociativeDimensions", "dimensionsData", [
            {"referencePoint": point(0.0, 7.0), "direction": point(1.0, 0.0),
             "witnessPoints": [{"coordinate": point(-1.0, 6.0)}, {"elementId": ids["north"], "inIndex": 1},
                               {"elementId": ids["north"], "inIndex": 2}, {"coordinate": point(9.0, 6.0)}]}])
        ids["label"], = self.created("CreateLabels", "labelsData", [{"parentElementId": ids["north"], "text": "North wall"}])
        label = self.record(ids["label"])
        # Placed at its default position: it starts at the middle of its wall.
        self.assertPlanPoint(label["begC"], model.middle("north"), "the label starts at its wall's middle")
        mx, my = model.middle("north")
        model.label_offsets = {key: (label[key][0] - mx, label[key][1] - my) for key in ("begC", "midC", "endC") if key in label}
        return ids

    # ---- reading -------------------------------------------------------------------------

    def record(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})["record"]

    def exists(self, element_id):
        return self.host.request("Host.GetElementRecord", {"elementId": element_id}).get("succeeded") is True

    def details(self, element_id):
        entry = self.host.execute_ok("GetDetailsOfElements", {"elements": items(element_id)})["detailsOfElements"][0]
        self.assertIn("details", entry, entry)
        return entry["details"]

    def quantities(self, element_id):
        entry = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(element_id)})["quantitiesOfElements"][0]
        self.assertIn("quantities", entry, entry)
        return entry["quantities"]

    def box(self, element_id):
        entry = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(element_id)})["boundingBoxes3D"][0]
        self.assertIn("boundingBox3D", entry, entry)
        return entry["boundingBox3D"]

    def snapshot(self, ids):
        """The complete answers of every read the checks take, for every element the house ever had."""
        every = list(ids.values())
        solid = [ids[key] for key in ("south", "east", "north", "west", "slab", "roof", "door", "window")]
        measured = [ids[key] for key in ("south", "east", "north", "west", "slab", "roof", "zone")]
        state = {
            "details": self.host.execute_ok("GetDetailsOfElements", {"elements": items(*every)}),
            "boxes": self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(*solid)}),
            "quantities": self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(*measured)}),
            "geometry": self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(*solid[:4])}),
            "dimension": self.host.execute_ok("GetDimensionData", {"elements": items(ids["dimension"])}),
            "records": {key: self.host.request("Host.GetElementRecord", {"elementId": element_id}) for key, element_id in ids.items()},
        }
        for element_type in ("Wall", "Slab", "Roof", "Door", "Window", "Zone", "Dimension", "Label"):
            state[element_type] = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return state

    # ---- checking ------------------------------------------------------------------------

    def assertPlanPoint(self, actual, expected, msg):
        actual = (actual["x"], actual["y"]) if isinstance(actual, dict) else tuple(actual[:2])
        self.assertAlmostEqual(actual[0], expected[0], places=6, msg=f"{msg}: {actual} != {expected}")
        self.assertAlmostEqual(actual[1], expected[1], places=6, msg=f"{msg}: {actual} != {expected}")

    def assertBoxWithin(self, inner, outer, msg):
        for axis in "xyz":
            self.assertGreaterEqual(inner[axis + "Min"], outer[axis + "Min"] - TOLERANCE, f"{msg}: {inner} in {outer}")
            self.assertLessEqual(inner[axis + "Max"], outer[axis + "Max"] + TOLERANCE, f"{msg}: {inner} in {outer}")

    def assertBoxEqual(self, actual, expected, msg):
        for key, value in expected.items():
            self.assertAlmostEqual(actual[key], value, places=6, msg=f"{msg}: {key} of {actual} != {expected}")

    def check_house(self, model, ids, step):
        """Every check of the house against its hand-made model; a failing one is reported and the
        others still run."""
        for name, wall in model.walls.items():
            if name not in ids:
                continue
            with self.subTest(step=step, check=f"{name} wall exists as it should"):
                self.assertEqual(self.exists(ids[name]), name not in model.deleted)
            if name in model.deleted:
                continue
            with self.subTest(step=step, check=f"{name} wall geometry"):
                details = self.details(ids[name])
                self.assertPlanPoint(details["begCoordinate"], wall["beg"], "begin")
                self.assertPlanPoint(details["endCoordinate"], wall["end"], "end")
                self.assertAlmostEqual(details["begThickness"], wall["thickness"])
                self.assertAlmostEqual(details["height"], wall["height"])
            hosted = [key for key, opening in model.openings.items() if opening["wall"] == name and key in ids]
            with self.subTest(step=step, check=f"{name} wall volume is its body less its openings"):
                self.assertAlmostEqual(self.quantities(ids[name])["volume"], model.wall_volume(name, ids), places=6)
            with self.subTest(step=step, check=f"{name} wall 3D body is cut by its openings"):
                bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(ids[name])})["geometries3D"][0]["bodies"]
                self.assertAlmostEqual(sum(body_volume(body) for body in bodies), model.wall_volume(name, ids), places=6)
            for key in hosted:
                self.check_opening(model, ids, key, step)
        if "zone" in ids and model.zone_area is not None:
            with self.subTest(step=step, check="the zone's area is the room inside the walls"):
                self.assertAlmostEqual(self.quantities(ids["zone"])["area"], model.zone_area, places=6)
        if "label" in ids:
            self.check_label(model, ids, step)
        if "dimension" in ids:
            self.check_dimension(model, ids, step)

    def check_opening(self, model, ids, key, step):
        opening, wall_name = model.openings[key], model.openings[key]["wall"]
        wall = model.walls[wall_name]
        with self.subTest(step=step, check=f"the {key} lies within its wall"):
            details = self.details(ids[key])
            self.assertEqual(details["ownerElementId"]["guid"].upper(), ids[wall_name]["guid"].upper())
            self.assertAlmostEqual(details["centerOffset"], opening["offset"])
            self.assertAlmostEqual(details["width"], opening["width"])
            self.assertAlmostEqual(details["height"], opening["height"])
            self.assertAlmostEqual(details["sillHeight"], opening["sill"])
            self.assertGreaterEqual(details["centerOffset"] - details["width"] / 2, -TOLERANCE)
            self.assertLessEqual(details["centerOffset"] + details["width"] / 2, model.length(wall_name) + TOLERANCE)
            self.assertGreaterEqual(details["sillHeight"], -TOLERANCE)
            self.assertLessEqual(details["sillHeight"] + details["height"], wall["height"] + TOLERANCE)
        with self.subTest(step=step, check=f"the {key}'s place along its wall is one value"):
            record = self.record(ids[key])
            self.assertAlmostEqual(record.get("objLoc", 0.0), opening["offset"])
            self.assertAlmostEqual(record.get("centerOffset", 0.0), opening["offset"])
        with self.subTest(step=step, check=f"the {key}'s 3D box lies within its wall's"):
            box = self.box(ids[key])
            self.assertBoxEqual(box, model.opening_box(key), key)
            self.assertBoxWithin(box, self.box(ids[wall_name]), key)

    def check_label(self, model, ids, step):
        alive = "north" not in model.deleted
        with self.subTest(step=step, check="the label lives as long as its wall"):
            self.assertEqual(self.exists(ids["label"]), alive)
        if not alive:
            return
        with self.subTest(step=step, check="the label's owner is its live wall and it keeps its place by it"):
            record = self.record(ids["label"])
            self.assertEqual(record["parent"].upper(), ids["north"]["guid"].upper())
            self.assertTrue(self.exists({"guid": record["parent"]}))
            mx, my = model.middle("north")
            for key, (ox, oy) in model.label_offsets.items():
                self.assertPlanPoint(record[key], (mx + ox, my + oy), f"label {key}")

    def check_dimension(self, model, ids, step):
        with self.subTest(step=step, check="the dimension's witness points name live elements at their places"):
            data = self.host.execute_ok("GetDimensionData", {"elements": items(ids["dimension"])})["dimensionsData"][0]
            witnesses = data["witnessPoints"]
            by_element = [w for w in witnesses if "baseElementId" in w]
            fixed = [w for w in witnesses if "baseElementId" not in w]
            for witness in by_element:
                self.assertTrue(self.exists(witness["baseElementId"]), witness)
            self.assertEqual([(w["coordinate"]["x"], w["coordinate"]["y"]) for w in fixed], [(-1.0, 6.0), (9.0, 6.0)])
            if "north" in model.deleted:
                self.assertEqual(by_element, [])
            else:
                north = model.walls["north"]
                self.assertEqual([w["inIndex"] for w in by_element], [1, 2])
                for witness, end in zip(by_element, (north["beg"], north["end"])):
                    self.assertEqual(witness["baseElementId"]["guid"].upper(), ids["north"]["guid"].upper())
                    self.assertPlanPoint(witness["coordinate"], end, "witness on the north wall")

    def assertSnapshotsEqual(self, actual, expected, step):
        for key in expected:
            with self.subTest(step=step, check=f"{key} answers as they were"):
                self.assertEqual(actual[key], expected[key])

    # ---- events --------------------------------------------------------------------------

    def events_since(self, client, start):
        events = set()
        for message in client.messages()[start:]:
            for kind, entries in message.items():
                events.update((kind, entry["elementId"]["guid"].upper()) for entry in entries)
        return events

    def check_events(self, client, start, step, expected):
        wanted = {(kind, element_id["guid"].upper()) for kind, element_id in expected}
        with self.subTest(step=step, check="the step's element events are posted"):
            wait_until(lambda: wanted <= self.events_since(client, start), timeout=5)
            self.assertLessEqual(wanted, self.events_since(client, start))

    # ---- the scenario --------------------------------------------------------------------

    def redo(self):
        answer = self.host.request("Host.Redo")
        if answer.get("succeeded") is not True and "Unknown command" in answer.get("error", {}).get("message", ""):
            return None
        self.assertTrue(answer.get("succeeded"), answer)
        return answer["result"]

    def test_the_house_stays_consistent_through_edits_deletion_undo_and_redo(self):
        self.host.call("Host.NewProject")
        self.host.call("Host.SetActiveStory", {"index": 0})
        model = HouseModel()
        ids = self.build_house(model)
        self.check_house(model, ids, "built")

        client = NotificationClient()
        self.addCleanup(client.close)
        self.assertEqual(self.host.execute_ok("SetElementNotificationClient", {"host": "127.0.0.1", "port": client.port}),
                         {"success": True})
        self.addCleanup(self.host.execute, "RemoveElementNotificationClient", {"host": "127.0.0.1", "port": client.port})

        # The east wall, with the window, thickened about its centre line; the room loses 0.05 m.
        mark = len(client.received())
        answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [{"elementId": ids["east"], "thickness": 0.4}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        model.walls["east"]["thickness"] = 0.4
        self.check_events(client, mark, "thickened", [("changedElements", ids["east"])])
        self.check_house(model, ids, "thickened")

        self.assertEqual(self.host.execute_ok("UpdateZones", {}), {"success": True})
        model.zone_area = model.room_area()
        self.assertAlmostEqual(model.zone_area, 7.65 * 5.7)
        self.check_house(model, ids, "zones updated")

        # The whole house moved: what hangs on its walls (openings, label, dimension) must follow.
        before_move = self.snapshot(ids)
        moved = [ids[key] for key in ("south", "east", "north", "west", "slab", "roof", "zone")]
        mark = len(client.received())
        answer = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": element_id, "moveVector": {"x": MOVE[0], "y": MOVE[1], "z": 0.0}} for element_id in moved]})
        self.assertEqual(answer, {"executionResults": [{"success": True}] * len(moved)})
        model.move(*MOVE)
        self.check_events(client, mark, "moved", [("changedElements", element_id) for element_id in moved])
        self.check_house(model, ids, "moved")
        with self.subTest(step="moved", check="every 3D box moved by the vector"):
            old = [entry["boundingBox3D"] for entry in before_move["boxes"]["boundingBoxes3D"]]
            new = [entry["boundingBox3D"] for entry in self.snapshot(ids)["boxes"]["boundingBoxes3D"]]
            for was, now in zip(old, new):
                self.assertBoxEqual(now, shifted_box(was, *MOVE), "moved box")

        # The labelled, dimensioned north wall deleted: its label goes with it, its witness points off the dimension.
        before_delete = self.snapshot(ids)
        deleted_model = copy.deepcopy(model)
        deleted_model.deleted.add("north")
        deleted_model.zone_area = None  # the room is open: nothing to compare until the zones are updated
        mark = len(client.received())
        answer = self.host.execute_ok("DeleteElements", {"elements": items(ids["north"])})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.check_events(client, mark, "deleted", [("deletedElements", ids["north"]), ("deletedElements", ids["label"])])
        self.check_house(deleted_model, ids, "deleted")
        after_delete = self.snapshot(ids)

        mark = len(client.received())
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "DeleteElementsCommand"})
        self.check_events(client, mark, "undone", [("newElements", ids["north"]), ("newElements", ids["label"])])
        self.assertSnapshotsEqual(self.snapshot(ids), before_delete, "undone")
        self.check_house(model, ids, "undone")

        mark = len(client.received())
        redone = self.redo()
        if redone is None:
            self.skipTest("the host does not know Host.Redo yet: the checks after a redo wait for it")
        self.check_events(client, mark, "redone", [("deletedElements", ids["north"]), ("deletedElements", ids["label"])])
        self.assertSnapshotsEqual(self.snapshot(ids), after_delete, "redone")
        self.check_house(deleted_model, ids, "redone")


if __name__ == "__main__":
    unittest.main()
