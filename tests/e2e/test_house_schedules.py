"""A schedule script's whole job over HTTP on a small house drawn into a new, empty project: an
8 × 6 m box of four 0.3 m walls 2.8 m high mitred at the corners, a 0.25 m floor slab, a door, two
windows, the room's zone found from the wall faces and a hipped roof. Every figure is worked out by
hand from the geometry, read live, after saving and opening the project again, and in the IFC file."""

import math
import os
import shutil
import tempfile
import unittest

from orvak_host import HostTestCase
from test_ifc_files import check_ifc, global_id

T, H = 0.3, 2.8                     # wall thickness and height
SLAB_T = 0.25
DOOR = (0.9, 2.1)
WINDOW = (1.2, 1.2)
SILL = 0.9
ROOF_T, SLOPE = 0.2, math.pi / 6

# Centre lines of the walls run 0.15 m inside the 8 × 6 m outline, so the outside faces are 8 and
# 6 m long, the inside faces 7.4 and 5.4 m and the centre lines 7.7 and 5.7 m.
CORNERS = [(0.15, 0.15), (7.85, 0.15), (7.85, 5.85), (0.15, 5.85)]
OUTER = {"long": 8.0, "short": 6.0}
INNER = {"long": 7.4, "short": 5.4}
CENTRE = {"long": 7.7, "short": 5.7}

DOOR_AREA = DOOR[0] * DOOR[1]           # 1.89
WINDOW_AREA = WINDOW[0] * WINDOW[1]     # 1.44

# What each wall carries: the south wall the door and one window, the north wall the other window.
OPENINGS = [(1, 1), (0, 0), (0, 1), (0, 0)]     # (doors, windows) of south, east, north, west
SIDES = ["long", "short", "long", "short"]

# The room inside the faces: 7.4 × 5.4.
ROOM_AREA = 7.4 * 5.4                   # 39.96
ROOM_PERIMETER = 2 * (7.4 + 5.4)        # 25.6

SYSTEM_XML = """<?xml version="1.0" encoding="UTF-8"?>
<ClassificationSystems>
  <ClassificationSystem guid="{system}" name="House Classes" version="1" date="2026-12-01">
    <Item guid="{walls}" id="10" name="Walls">
      <Item guid="{outer}" id="10.1" name="Outer walls"/>
    </Item>
  </ClassificationSystem>
</ClassificationSystems>"""
GUIDS = {name: "7A41B000-0000-4000-8000-00000000000%d" % n for n, name in enumerate(("system", "walls", "outer"), start=1)}

AREA_PROPERTY = {"guid": "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E13"}
LENGTH_PROPERTY = {"guid": "9D1E3B27-4C52-4F0A-8E61-2A7B5C9D0E14"}


def pt(x, y):
	return {"x": x, "y": y}


def hip(run):
	"""A hip at 45° in plan between two planes rising at the roof's slope from eaves run away."""
	return math.sqrt(2 * run * run + (run * math.tan(SLOPE)) ** 2)


def wall_figures(side, doors, windows):
	"""A wall's figures by hand. Mitred corners make each wall's plan a trapezoid between its
	outside and inside faces, so its volume is centre length × thickness × height and its plan area
	centre length × thickness; an opening takes its area off both sides and area × thickness off
	the volume. The two mitred ends are each 0.3·√2 wide."""
	cut = doors * DOOR_AREA + windows * WINDOW_AREA
	gross = CENTRE[side] * T * H
	mitre = T * math.sqrt(2)
	return {
		"grossVolume": gross, "volume": gross - cut * T,
		"grossReferenceSideSurface": OUTER[side] * H, "referenceSideSurface": OUTER[side] * H - cut,
		"grossOppositeSideSurface": INNER[side] * H, "oppositeSideSurface": INNER[side] * H - cut,
		"length": CENTRE[side], "referenceLineLength": CENTRE[side], "centerLength": CENTRE[side],
		"referenceSideLength": OUTER[side], "oppositeSideLength": INNER[side],
		"minHeight": H, "maxHeight": H, "area": CENTRE[side] * T, "edgeSurface": 2 * mitre * H,
		"doorsSurface": doors * DOOR_AREA, "windowsSurface": windows * WINDOW_AREA,
		"emptyOpeningsSurface": 0.0, "emptyOpeningsVolume": 0.0,
	}


SLAB = {"topSurface": 48.0, "bottomSurface": 48.0, "volume": 48.0 * SLAB_T, "grossVolume": 12.0,
		"perimeter": 28.0, "edgeSurface": 28.0 * SLAB_T, "holesSurface": 0.0}

# The zone is 2.8 m high; its walls' surface is the room's perimeter × height less the door and
# the two windows: 71.68 − 1.89 − 2.88 = 66.91.
ZONE = {"area": ROOM_AREA, "netArea": ROOM_AREA, "perimeter": ROOM_PERIMETER, "netPerimeter": ROOM_PERIMETER,
		"height": H, "volume": ROOM_AREA * H, "wallsPerimeter": ROOM_PERIMETER,
		"wallsSurface": ROOM_PERIMETER * H - DOOR_AREA - 2 * WINDOW_AREA,
		"doorsSurface": DOOR_AREA, "windowsSurface": 2 * WINDOW_AREA}

# An 8 × 6 hipped roof at 30°: a ridge of 8 − 6 = 2 m, four hips from the corners over a 3 m run,
# the slopes cover 48 / cos 30° and the 0.2 m slab, measured square to its slope, holds
# 48 × 0.2 / cos 30°.
ROOF = {"contourArea": 48.0, "perimeter": 28.0, "eavesLength": 28.0, "ridgesLength": 2.0, "hipsLength": 4 * hip(3.0),
		"valleysLength": 0.0, "gablesLength": 0.0, "topSurface": 48.0 / math.cos(SLOPE),
		"volume": 48.0 * ROOF_T / math.cos(SLOPE)}


class HouseSchedulesTest(HostTestCase):

	@classmethod
	def setUpClass(cls):
		super().setUpClass()
		cls.folder = tempfile.mkdtemp(prefix="house-schedules-")
		cls.addClassCleanup(shutil.rmtree, cls.folder, True)
		cls.host.call("Host.NewProject")
		cls.build_house()

	@classmethod
	def created(cls, command, field, items):
		answer = cls.host.execute_ok(command, {field: items})["elements"]
		assert all("elementId" in item for item in answer), answer
		return [item["elementId"] for item in answer]

	@classmethod
	def build_house(cls):
		cls.walls = cls.created("CreateWalls", "wallsData", [
			{"begCoordinate": pt(*CORNERS[i]), "endCoordinate": pt(*CORNERS[(i + 1) % 4]), "thickness": T, "height": H,
			 "structureType": "Basic", "referenceLineLocation": "Center"} for i in range(4)])
		south, _, north, _ = cls.walls
		[cls.slab] = cls.created("CreateSlabs", "slabsData", [
			{"level": 0.0, "thickness": SLAB_T, "polygonCoordinates": [pt(0, 0), pt(8, 0), pt(8, 6), pt(0, 6)]}])
		[cls.door] = cls.created("CreateDoors", "doorsData", [
			{"ownerWallId": south, "centerOffset": 2.0, "width": DOOR[0], "height": DOOR[1]}])
		cls.windows = cls.created("CreateWindows", "windowsData", [
			{"ownerWallId": wall, "centerOffset": offset, "width": WINDOW[0], "height": WINDOW[1], "sillHeight": SILL}
			for wall, offset in ((south, 5.5), (north, 3.85))])
		[cls.zone] = cls.created("CreateZones", "zonesData", [
			{"name": "Living", "numberStr": "1", "floorIndex": 0, "height": H, "geometry": {"referencePosition": pt(4, 3)}}])
		[cls.roof] = cls.created("CreateRoofs", "roofsData", [
			{"level": H, "floorIndex": 0, "thickness": ROOF_T, "polygonCoordinates": [pt(0, 0), pt(8, 0), pt(8, 6), pt(0, 6)],
			 "levels": [{"levelHeight": 0.0, "levelAngle": SLOPE}]}])
		imported = cls.host.execute_ok("ImportClassificationsXml", {
			"xml": SYSTEM_XML.format(**GUIDS), "systemConflictPolicy": "replace", "itemConflictPolicy": "replace"})
		assert imported["executionResult"] == {"success": True}, imported
		done = cls.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
			{"elementId": wall, "classificationId": cls.outer_class()} for wall in cls.walls]})
		assert done == {"executionResults": [{"success": True}] * 4}, done

	@staticmethod
	def outer_class():
		return {"classificationSystemId": {"guid": GUIDS["system"]}, "classificationItemId": {"guid": GUIDS["outer"]}}

	def quantities(self, elements):
		answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": e} for e in elements]})
		return answer["quantitiesOfElements"]

	def check_schedule(self):
		"""Everything a schedule script reads, against the figures by hand."""
		items = self.quantities(self.walls + [self.slab, self.zone, self.roof])
		for n, (item, side, (doors, windows)) in enumerate(zip(items, SIDES, OPENINGS)):
			self.assertEqual(item["type"], "Wall")
			for key, expected in wall_figures(side, doors, windows).items():
				self.assertAlmostEqual(item["quantities"][key], expected, places=6, msg=f"wall {n} {key}")
		# All four walls together hold the ring between the faces, (48 − 39.96) × 2.8, less the openings.
		total = sum(item["quantities"]["volume"] for item in items[:4])
		self.assertAlmostEqual(total, (48.0 - ROOM_AREA) * H - (DOOR_AREA + 2 * WINDOW_AREA) * T, places=6)
		for item, kind, figures in zip(items[4:], ("Slab", "Zone", "Roof"), (SLAB, ZONE, ROOF)):
			self.assertEqual(item["type"], kind)
			for key, expected in figures.items():
				self.assertAlmostEqual(item["quantities"][key], expected, places=6, msg=f"{kind} {key}")

		# Doors and windows have no quantities of their own: a schedule reads their sizes from the
		# walls and the zone above, and the command says so item by item.
		for item in self.quantities([self.door] + self.windows):
			self.assertEqual(item["error"]["message"].split(":")[0], "Quantities are not supported for this element type", item)

		# The built-in Area and Length properties read as the same figures, with their units.
		answer = self.host.execute_ok("GetPropertyValuesOfElements", {
			"elements": [{"elementId": e} for e in self.walls + [self.slab, self.zone, self.roof]],
			"properties": [{"propertyId": AREA_PROPERTY}, {"propertyId": LENGTH_PROPERTY}]})["propertyValuesForElements"]

		def number(entry, unit):
			text = entry["propertyValue"]["value"]
			self.assertTrue(text.endswith(" " + unit), text)
			return float(text[:-len(unit) - 1])
		for values, side in zip(answer[:4], SIDES):
			self.assertAlmostEqual(number(values["propertyValues"][1], "m"), CENTRE[side], places=6)
		for values, area in zip(answer[4:], (48.0, ROOM_AREA, 48.0)):
			self.assertAlmostEqual(number(values["propertyValues"][0], "m²"), area, places=6)

		# The walls keep their class.
		classes = self.host.execute_ok("GetClassificationsOfElements", {
			"elements": [{"elementId": wall} for wall in self.walls],
			"classificationSystemIds": [{"classificationSystemId": {"guid": GUIDS["system"]}}]})["elementClassifications"]
		self.assertEqual([entry["classificationIds"] for entry in classes], [[self.outer_class()]] * 4)

	def test_the_schedule_figures_live_after_reopening_and_in_the_ifc_file(self):
		with self.subTest(stage="live"):
			self.check_schedule()
		saved = os.path.join(self.folder, "House.pln")
		self.host.call("Host.SaveProject", {"path": saved})
		self.host.call("Host.NewProject")
		self.assertEqual(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"], [])
		self.host.call("Host.OpenProject", {"path": saved})
		with self.subTest(stage="reopened"):
			self.check_schedule()

		target = os.path.join(self.folder, "House.ifc")
		self.assertEqual(self.host.execute_ok("IFCFileOperation", {
			"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
			"elementsToExport": "EntireProject"}), {"success": True})
		read = check_ifc(target)
		sets = {}
		for definition in read["definitions"]:
			sets.setdefault(definition["object"], {})[definition["name"]] = definition["values"]

		def base(element, name):
			return sets[global_id(element["guid"].upper())][name]
		for wall, side, (doors, windows) in zip(self.walls, SIDES, OPENINGS):
			figures = wall_figures(side, doors, windows)
			q = base(wall, "Qto_WallBaseQuantities")
			for name, expected in (("Length", CENTRE[side]), ("Width", T), ("Height", H),
								   ("GrossVolume", figures["grossVolume"]), ("NetVolume", figures["volume"]),
								   ("GrossSideArea", figures["grossReferenceSideSurface"]),
								   ("NetSideArea", figures["referenceSideSurface"])):
				self.assertAlmostEqual(q[name]["value"], expected, places=6, msg=f"wall {name}")
		q = base(self.slab, "Qto_SlabBaseQuantities")
		for name, expected in (("Depth", SLAB_T), ("Perimeter", 28.0), ("GrossArea", 48.0), ("NetArea", 48.0), ("GrossVolume", 12.0), ("NetVolume", 12.0)):
			self.assertAlmostEqual(q[name]["value"], expected, places=6, msg=f"slab {name}")
		q = base(self.roof, "Qto_RoofBaseQuantities")
		for name, expected in (("GrossArea", ROOF["topSurface"]), ("NetArea", ROOF["topSurface"]), ("ProjectedArea", 48.0)):
			self.assertAlmostEqual(q[name]["value"], expected, places=6, msg=f"roof {name}")
		q = base(self.zone, "Qto_SpaceBaseQuantities")
		for name, expected in (("Height", H), ("GrossFloorArea", ROOM_AREA), ("NetFloorArea", ROOM_AREA),
							   ("GrossPerimeter", ROOM_PERIMETER), ("NetVolume", ROOM_AREA * H)):
			self.assertAlmostEqual(q[name]["value"], expected, places=6, msg=f"zone {name}")

	def test_a_mitred_wall_measures_its_mitres_in_its_plan(self):
		# The plan of the south wall is the trapezoid (0,0) (8,0) (7.7,0.3) (0.3,0.3): its outline
		# runs 8 + 7.4 + 2 × 0.3·√2 = 16.2485 m around (8 + 7.4) / 2 × 0.3 = 2.31 m², not round the
		# unjoined 7.7 × 0.3 rectangle's 16 m. A wall standing alone keeps its rectangle.
		[alone] = self.created("CreateWalls", "wallsData", [
			{"begCoordinate": pt(20, 0), "endCoordinate": pt(24, 0), "thickness": T, "height": H, "structureType": "Basic"}])
		try:
			joined, single = (item["quantities"] for item in self.quantities([self.walls[0], alone]))
			self.assertAlmostEqual(joined["perimeter"], 8.0 + 7.4 + 2 * T * math.sqrt(2), places=6)
			self.assertAlmostEqual(joined["area"], (8.0 + 7.4) / 2 * T, places=6)
			self.assertAlmostEqual(single["perimeter"], 2 * (4.0 + T), places=6)
			self.assertAlmostEqual(single["area"], 4.0 * T, places=6)
		finally:
			self.host.execute_ok("DeleteElements", {"elements": [{"elementId": alone}]})

if __name__ == "__main__":
	unittest.main()
