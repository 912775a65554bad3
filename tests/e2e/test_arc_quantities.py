"""Arcs over HTTP: quantities of curved walls, arc-edged slabs and beams curved in elevation equal
the exact circle geometry, their bodies follow the arcs within 0.1 %, and arcs of a full turn or
more are refused."""

import math
import unittest

from orvak_host import HostTestCase, body_volume

BAD_PARAMETER = 0x81060068 - (1 << 32)
FULL_TURN = "less than a full turn (2 pi radians) either way"

# The curved wall of the checks: chord (x, 0)-(x + 10, 0), a quarter turn, 0.3 x 3 m, reference
# line on its centre. Radius 5 / sin(pi/4) = 7.0711; an annular sector of the quarter turn.
ANGLE = math.pi / 2
RADIUS = 5.0 / math.sin(ANGLE / 2)
THICKNESS, HEIGHT = 0.3, 3.0
WALL_VOLUME = ANGLE / 2 * ((RADIUS + THICKNESS / 2) ** 2 - (RADIUS - THICKNESS / 2) ** 2) * HEIGHT	# 9.99649
WALL_LENGTH = RADIUS * ANGLE																			# 11.10721


def point(x, y):
	return {"x": x, "y": y}


def items(*guids):
	return [{"elementId": guid} for guid in guids]




class ArcQuantitiesTest(HostTestCase):

	def created(self, command, array, data):
		answer = self.host.execute_ok(command, {array: data})["elements"]
		self.assertTrue(all("elementId" in item for item in answer), f"{command}: {answer}")
		return [item["elementId"] for item in answer]

	def curved_wall(self, x, angle=ANGLE):
		return self.created("CreateWalls", "wallsData", [
			{"begCoordinate": point(x, 0.0), "endCoordinate": point(x + 10.0, 0.0), "arcAngle": angle, "floorIndex": 0,
			 "zCoordinate": 0.0, "height": HEIGHT, "thickness": THICKNESS, "structureType": "Basic",
			 "referenceLineLocation": "Center"}])[0]

	def quantities(self, guid):
		answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(guid)})["quantitiesOfElements"]
		return answer[0]["quantities"]

	def assert_body_follows(self, guid, exact):
		bodies = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(guid)})["geometries3D"][0]["bodies"]
		self.assertTrue(bodies)
		volume = sum(body_volume(body) for body in bodies)
		self.assertLess(abs(volume - exact) / exact, 0.001, f"body volume {volume} for {exact}")

	def element_count(self, element_type):
		return len(self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"])

	def test_a_curved_wall_measures_its_annular_sector(self):
		wall = self.curved_wall(100.0)
		q = self.quantities(wall)
		exact = {
			"volume": WALL_VOLUME, "grossVolume": WALL_VOLUME,
			"length": WALL_LENGTH, "referenceLineLength": WALL_LENGTH, "centerLength": WALL_LENGTH,
			"referenceSideLength": (RADIUS - THICKNESS / 2) * ANGLE, "oppositeSideLength": (RADIUS + THICKNESS / 2) * ANGLE,
			"grossReferenceSideSurface": (RADIUS - THICKNESS / 2) * ANGLE * HEIGHT,
			"area": WALL_VOLUME / HEIGHT, "perimeter": 2 * WALL_LENGTH + 2 * THICKNESS,
		}
		# Which side is the reference side depends on the arc's direction: both are checked together.
		sides = sorted([q["referenceSideLength"], q["oppositeSideLength"]])
		self.assertAlmostEqual(sides[0], exact.pop("referenceSideLength"), places=6)
		self.assertAlmostEqual(sides[1], exact.pop("oppositeSideLength"), places=6)
		self.assertAlmostEqual(min(q["grossReferenceSideSurface"], q["grossOppositeSideSurface"]),
							   exact.pop("grossReferenceSideSurface"), places=6)
		for key, value in exact.items():
			self.assertAlmostEqual(q[key], value, places=6, msg=key)
		self.assert_body_follows(wall, WALL_VOLUME)

	def test_a_window_takes_its_share_of_the_arc_out_of_a_curved_wall(self):
		wall = self.curved_wall(130.0)
		self.created("CreateWindows", "windowsData", [
			{"ownerWallId": wall, "centerOffset": WALL_LENGTH / 2, "width": 1.0, "height": 1.2, "sillHeight": 0.9}])
		q = self.quantities(wall)
		# Along the centre line the window spans 1.0 of 11.107 m: the sector it cuts is 1.0 x 0.3 x 1.2.
		net = WALL_VOLUME - 1.0 * THICKNESS * 1.2
		self.assertAlmostEqual(q["grossVolume"], WALL_VOLUME, places=6)
		self.assertAlmostEqual(q["volume"], net, places=6)
		self.assertAlmostEqual(q["windowsSurface"], 1.2, places=6)
		inner = (RADIUS - THICKNESS / 2) * ANGLE * HEIGHT
		self.assertAlmostEqual(min(q["referenceSideSurface"], q["oppositeSideSurface"]),
							   inner * (1 - 1.0 / WALL_LENGTH * 1.2 / HEIGHT), places=6)
		self.assert_body_follows(wall, net)

	def test_a_slab_with_a_semicircular_edge_measures_the_half_disc(self):
		# A 4 x 2 rectangle whose top edge bulges out into a half disc of radius 2.
		slab, = self.created("CreateSlabs", "slabsData", [
			{"level": 0.0, "floorIndex": 0, "thickness": 0.25, "structureType": "Basic",
			 "polygonCoordinates": [point(200, 0), point(204, 0), point(204, 2), point(200, 2)],
			 "polygonArcs": [{"begIndex": 2, "endIndex": 3, "arcAngle": math.pi}]}])
		area = 4 * 2 + math.pi * 2 ** 2 / 2		# 14.28319
		q = self.quantities(slab)
		self.assertAlmostEqual(q["topSurface"], area, places=6)
		self.assertAlmostEqual(q["bottomSurface"], area, places=6)
		self.assertAlmostEqual(q["volume"], area * 0.25, places=6)
		self.assertAlmostEqual(q["perimeter"], 4 + 2 + 2 + math.pi * 2, places=6)
		self.assertAlmostEqual(q["edgeSurface"], (4 + 2 + 2 + math.pi * 2) * 0.25, places=6)
		self.assert_body_follows(slab, area * 0.25)

	def test_a_beam_curved_in_elevation_runs_along_its_arc(self):
		# 10 m along x at 3 m, 0.2 x 0.4 about its axis, bowing up 1 m: radius (25 + 1) / 2 = 13,
		# sin a = 5 / 13 for half its turn, 26a long; its sections square to it lean by a at its ends.
		beam, = self.created("CreateBeams", "beamsData", [
			{"begCoordinate": point(300, 0), "endCoordinate": point(310, 0), "zCoordinate": 3.0, "width": 0.2, "height": 0.4,
			 "anchorPoint": "Center", "verticalCurveHeight": 1.0}])
		a = math.asin(5 / 13)
		length = 26 * a																				# 10.26457
		q = self.quantities(beam)
		self.assertAlmostEqual(q["volume"], 0.08 * length, places=9)
		self.assertAlmostEqual(q["leftLength"], length, places=9)
		self.assertAlmostEqual(q["topSurface"], 0.2 * 13.2 * 2 * a, places=9)
		self.assertAlmostEqual(q["bottomSurface"], 0.2 * 12.8 * 2 * a, places=9)
		self.assertAlmostEqual(q["leftSurface"], 0.4 * length, places=9)
		self.assert_body_follows(beam, 0.08 * length)
		boxes = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(beam)})["boundingBoxes3D"]
		box = boxes[0]["boundingBox3D"]
		self.assertAlmostEqual(box["zMax"], 4.2, places=9)
		self.assertAlmostEqual(box["zMin"], 3.0 - 0.2 * 12 / 13, places=9)
		self.assertAlmostEqual(box["xMin"], 300 - 0.2 * 5 / 13, places=9)
		self.assertAlmostEqual(box["xMax"], 310 + 0.2 * 5 / 13, places=9)
		# Straightened, it is the 10 m box again.
		changed = self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": beam, "beamShape": "Straight"}]})
		self.assertEqual(changed["executionResults"], [{"success": True}])
		self.assertAlmostEqual(self.quantities(beam)["volume"], 0.8, places=9)
		box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(beam)})["boundingBoxes3D"][0]["boundingBox3D"]
		self.assertAlmostEqual(box["zMax"], 3.2, places=9)

	def test_arcs_of_a_full_turn_or_more_are_refused_and_nothing_is_written(self):
		walls, beams, slabs = (self.element_count(t) for t in ("Wall", "Beam", "Slab"))
		refused = {"error": {"code": BAD_PARAMETER, "message": f"The value of 'arcAngle' must be {FULL_TURN}."}}
		for angle in (7.0, 2 * math.pi, -2 * math.pi, 1e300):
			with self.subTest(angle=angle):
				answer = self.host.execute_ok("CreateWalls", {"wallsData": [
					{"begCoordinate": point(300, 0), "endCoordinate": point(305, 0), "arcAngle": angle}]})
				self.assertEqual(answer, {"elements": [refused]})
				answer = self.host.execute_ok("CreateBeams", {"beamsData": [
					{"begCoordinate": point(300, 5), "endCoordinate": point(305, 5), "zCoordinate": 0.0, "arcAngle": angle}]})
				self.assertEqual(answer, {"elements": [refused]})
		slab = self.host.execute_ok("CreateSlabs", {"slabsData": [
			{"level": 0.0, "floorIndex": 0, "thickness": 0.25,
			 "polygonCoordinates": [point(300, 10), point(304, 10), point(304, 12), point(300, 12)],
			 "polygonArcs": [{"begIndex": 2, "endIndex": 3, "arcAngle": -2 * math.pi}]}]})["elements"][0]
		self.assertEqual(slab["error"]["code"], BAD_PARAMETER)
		self.assertIn(f"Invalid arc at index 0 in 'polygonArcs': its 'arcAngle' must be {FULL_TURN}.", slab["error"]["message"])
		self.assertEqual([self.element_count(t) for t in ("Wall", "Beam", "Slab")], [walls, beams, slabs])

		# A NaN is no JSON number: the interface refuses the request and nothing is made.
		answer = self.host.execute_raw("CreateWalls", {"wallsData": [
			{"begCoordinate": point(300, 0), "endCoordinate": point(305, 0), "arcAngle": float("nan")}]})
		self.assertIsNot(answer.get("succeeded"), True, answer)
		self.assertEqual(self.element_count("Wall"), walls)

	def test_a_modification_to_a_full_turn_is_refused_and_leaves_the_wall(self):
		wall = self.curved_wall(400.0)
		before = self.host.execute_ok("GetDetailsOfElements", {"elements": items(wall)})
		answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [{"elementId": wall, "arcAngle": 7.0}]})
		self.assertEqual(answer, {"executionResults": [
			{"success": False, "error": {"code": BAD_PARAMETER, "message": f"The value of 'arcAngle' must be {FULL_TURN}."}}]})
		self.assertEqual(self.host.execute_ok("GetDetailsOfElements", {"elements": items(wall)}), before)
		# Just short of the turn is an arc.
		answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [{"elementId": wall, "arcAngle": -6.0}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})


if __name__ == "__main__":
	unittest.main()
