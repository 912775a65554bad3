"""A quantity take-off script over HTTP: roofs, morphs, a shell and slabs whose quantities are
worked out by hand from their geometry, checked against what GetQuantitiesOfElements answers."""

import math
import unittest

from orvak_host import HostTestCase

IRREGULAR_POLYGON = 0x81060072 - (1 << 32)
SLOPE = math.pi / 6		# 30°


def p(x, y):
	return {"x": x, "y": y}


def p3(x, y, z):
	return {"x": x, "y": y, "z": z}


def sloped(run):
	return run / math.cos(SLOPE)


def hip(run):
	"""A hip or valley at 45° in plan between two planes rising at 30° from eaves run away."""
	return math.sqrt(2 * run * run + (run * math.tan(SLOPE)) ** 2)


class QuantitiesByHandTest(HostTestCase):

	def quantities(self, element_ids):
		answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": element_ids})
		return [item["quantities"] for item in answer["quantitiesOfElements"]]

	def created(self, command, field, items):
		answer = self.host.execute_ok(command, {field: items})["elements"]
		self.assertEqual(len(answer), len(items), answer)
		return answer

	def test_hip_roofs_answer_their_ridges_hips_valleys_and_eaves(self):
		hipped = [p(0, 0), p(11, 0), p(11, 9), p(0, 9)]
		ell = [p(0, 0), p(10, 0), p(10, 4), p(4, 4), p(4, 10), p(0, 10)]
		roofs = self.created("CreateRoofs", "roofsData", [
			{"level": 0.0, "floorIndex": 0, "thickness": 0.2, "polygonCoordinates": outline,
			 "levels": [{"levelHeight": 0.0, "levelAngle": SLOPE}]} for outline in (hipped, ell)])
		hip_roof, ell_roof = self.quantities(roofs)
		# 11 × 9: a 2 m ridge along the middle, four hips from the corners to its ends.
		# Two wings 4 m wide: ridges of 6 m along each wing, five hips from the outer corners and
		# one valley from the inner corner, all meeting at (2, 2).
		for q, area, ridges, hips, valleys in ((hip_roof, 99.0, 2.0, 4 * hip(4.5), 0.0),
											   (ell_roof, 64.0, 12.0, 5 * hip(2.0), hip(2.0))):
			with self.subTest(area=area):
				self.assertAlmostEqual(q["ridgesLength"], ridges, places=6)
				self.assertAlmostEqual(q["hipsLength"], hips, places=6)
				self.assertAlmostEqual(q["valleysLength"], valleys, places=6)
				self.assertAlmostEqual(q["eavesLength"], 40.0, places=6)
				self.assertAlmostEqual(q["gablesLength"], 0.0, places=6)
				self.assertAlmostEqual(q["peaksLength"], 0.0, places=6)
				self.assertAlmostEqual(q["contourArea"], area, places=6)
				self.assertAlmostEqual(q["perimeter"], 40.0, places=6)
				self.assertAlmostEqual(q["topSurface"], sloped(area), places=6)
				self.assertAlmostEqual(q["volume"], area * 0.2 / math.cos(SLOPE), places=6)

	def test_a_lean_to_drips_at_its_low_edge_and_ends_in_a_peak(self):
		roof = self.created("CreateRoofs", "roofsData", [
			{"level": 0.0, "floorIndex": 0, "thickness": 0.2, "angle": SLOPE,
			 "polygonCoordinates": [p(0, 0), p(10, 0), p(10, 6), p(0, 6)],
			 "pivotLine": {"begCoordinate": p(0, 0), "endCoordinate": p(10, 0)}}])
		q = self.quantities(roof)[0]
		self.assertAlmostEqual(q["eavesLength"], 10.0, places=6)
		self.assertAlmostEqual(q["peaksLength"], 10.0, places=6)
		self.assertAlmostEqual(q["gablesLength"], 2 * sloped(6.0), places=6)
		self.assertAlmostEqual(q["ridgesLength"] + q["hipsLength"] + q["valleysLength"], 0.0, places=6)

	def test_morphs_answer_what_they_cover_in_plan(self):
		apex = [p3(0, 0, 0), p3(4, 0, 0), p3(4, 4, 0), p3(0, 4, 0), p3(2, 2, 3)]
		inward = [[0, 1, 2, 3], [0, 4, 1], [1, 4, 2], [2, 4, 3], [3, 4, 0]]
		open_sides = [[0, 1, 4], [1, 4, 2], [2, 4, 3], [3, 4, 0]]
		morphs = self.created("CreateMorphs", "morphsData", [
			{"basePoint": p3(40, 0, 0), "size": p3(2, 2, 1), "topExpansion": 0.5},
			{"basePoint": p3(50, 0, 0), "body": {"bodyType": "Solid", "edgeDefault": "HardVisible", "vertices": apex,
												 "polygons": [{"vertexIds": face} for face in inward]}},
			{"basePoint": p3(60, 0, 0), "body": {"bodyType": "Surface", "edgeDefault": "HardVisible", "vertices": apex,
												 "polygons": [{"vertexIds": face} for face in open_sides]}},
		])
		frustum, pyramid, open_pyramid = self.quantities(morphs)
		sides = 4 * 4 * math.hypot(2, 3) / 2
		for q, volume, surface, area, perimeter, height in (
				(frustum, (4 + 9 + 6) / 3, 4 + 9 + 4 * 2.5 * math.hypot(0.5, 1), 9.0, 12.0, 1.0),
				(pyramid, 16.0, 16 + sides, 16.0, 16.0, 3.0),
				(open_pyramid, 0.0, sides, 16.0, 16.0, 3.0)):
			with self.subTest(volume=volume):
				self.assertAlmostEqual(q["volume"], volume, places=6)
				self.assertAlmostEqual(q["surface"], surface, places=6)
				self.assertAlmostEqual(q["floorPlanArea"], area, places=6)
				self.assertAlmostEqual(q["floorPlanPerimeter"], perimeter, places=6)
				self.assertAlmostEqual(q["height"], height, places=6)

	def test_the_sample_shell_covers_its_box_in_plan(self):
		shell = self.host.execute_ok("GetElementsByType", {"elementType": "Shell"})["elements"]
		box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": shell})["boundingBoxes3D"][0]["boundingBox3D"]
		width, depth = box["xMax"] - box["xMin"], box["yMax"] - box["yMin"]
		self.assertGreater(width, 4.0)
		q = self.quantities(shell)[0]
		# A barrel vault swept along y covers the plan of its box.
		self.assertAlmostEqual(q["floorPlanArea"], width * depth, places=6)
		self.assertAlmostEqual(q["perimeter"], 2 * (width + depth), places=6)

	def test_a_slab_hole_outside_its_outline_is_refused_and_one_inside_is_taken_off(self):
		square = [p(0, 0), p(4, 0), p(4, 4), p(0, 4)]

		def hole(x, y):
			return {"polygonOutline": [p(x, y), p(x + 1, y), p(x + 1, y + 1), p(x, y + 1)]}

		answer = self.created("CreateSlabs", "slabsData", [
			{"level": 0.0, "thickness": 0.2, "polygonCoordinates": square, "holes": [h]}
			for h in (hole(5, 5), hole(3.5, 1), hole(1, 1))])
		for refused in answer[:2]:
			self.assertEqual(refused["error"]["code"], IRREGULAR_POLYGON, answer)
		slab = answer[2:]
		q = self.quantities(slab)[0]
		self.assertAlmostEqual(q["topSurface"], 15.0)
		self.assertAlmostEqual(q["volume"], 3.0)
		self.assertAlmostEqual(q["grossVolume"], 3.2)
		self.assertAlmostEqual(q["holesSurface"], 1.0)
		self.assertAlmostEqual(q["holesPerimeter"], 4.0)
		self.assertAlmostEqual(q["perimeter"], 16.0)
		# Moving the hole half out is refused too, and the slab keeps its hole.
		changed = self.host.execute_ok("ModifySlabs", {"slabsWithDetails": [dict(slab[0], holes=[hole(3.5, 1)])]})
		self.assertFalse(changed["executionResults"][0]["success"], changed)
		self.assertEqual(self.quantities(slab)[0], q)


if __name__ == "__main__":
	unittest.main()
