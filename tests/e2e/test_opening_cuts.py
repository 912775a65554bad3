"""Holes and Opening elements over HTTP, measured by hand: a curved beam's holes go square through
it at their place along the arc, a round Opening goes through a straight wall, one down through a
beam takes its hole off the beam's top and bottom, an Opening cuts the elements it is given beyond
its parent, and Openings placed from above go plumb through the sample's vault and, in an L,
through its roof; bodies, quantities and the IFC file agree."""

import math
import os
import tempfile
import unittest

from orvak_host import HostTestCase, body_volume
from test_ifc_files import check_ifc, global_id


def point(x, y):
	return {"x": x, "y": y}


def p3(x, y, z):
	return {"x": x, "y": y, "z": z}


def items(*guids):
	return [{"elementId": guid} for guid in guids]




def ring_chord_area(radius, half):
	"""The integral over |t| <= half of sqrt(radius^2 - t^2): how deep a straight prism of that
	half width reaches into a disc, summed across it."""
	return half * math.sqrt(radius * radius - half * half) + radius * radius * math.asin(half / radius)


class OpeningCutsTest(HostTestCase):

	def created(self, command, array, data):
		answer = self.host.execute_ok(command, {array: data})["elements"]
		self.assertTrue(all("elementId" in item for item in answer), f"{command}: {answer}")
		return [item["elementId"] for item in answer]

	def volume(self, guid):
		answer = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(guid)})["quantitiesOfElements"]
		return answer[0]["quantities"]["volume"]

	def bodies(self, guid):
		return self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(guid)})["geometries3D"][0]["bodies"]

	def test_a_curved_beams_holes_go_square_through_it_at_their_place_along_the_arc(self):
		# Chord (500, 0)-(510, 0), a quarter turn: radius 7.0711 about (505, 5); 0.3 x 0.5 m.
		beam = self.created("CreateBeams", "beamsData", [
			{"begCoordinate": point(500, 0), "endCoordinate": point(510, 0), "zCoordinate": 3.0, "arcAngle": math.pi / 2,
			 "width": 0.3, "height": 0.5, "isWidthAndHeightLinked": False}])[0]
		gross_body = sum(body_volume(body) for body in self.bodies(beam))
		radii = [math.hypot(v["x"] - 505, v["y"] - 5) for body in self.bodies(beam) for v in body["vertices"]]
		inner, outer = min(radii), max(radii)
		self.assertAlmostEqual(outer - inner, 0.3, places=9)
		answer = self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": beam, "holes": [
			{"type": "Rectangular", "centerX": 3.0, "centerZ": -0.25, "width": 0.6, "height": 0.2}]}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})

		# The ring's sector, less the straight prism: its depth at t off its axis is the chord
		# sqrt(outer^2 - t^2) - sqrt(inner^2 - t^2) (0.018014 for 0.6 x 0.2 x 0.3 = 0.018).
		gross = math.pi / 4 * (outer * outer - inner * inner) * 0.5
		hole = 0.2 * (ring_chord_area(outer, 0.3) - ring_chord_area(inner, 0.3))
		self.assertAlmostEqual(self.volume(beam), gross - hole, places=9)
		body = sum(body_volume(body) for body in self.bodies(beam))
		# The bodies lay the arc in 3 degree chords; what the hole takes is within 0.5 % of it.
		self.assertAlmostEqual(gross_body - body, hole, delta=5e-3 * hole)

	def test_a_hole_through_a_round_beam_curved_in_plan_takes_what_it_cuts_out_of_the_ring(self):
		# A 0.4 m round beam on its axis, a half turn over the chord (900, 0)-(903, 0): radius 1.5,
		# 1.5 pi long. A 0.6 x 0.15 m hole on the axis at its middle goes along the radius: each of
		# its lines, t off its middle and y off the axis, crosses the ring from
		# sqrt((1.5 - w)^2 - t^2) to sqrt((1.5 + w)^2 - t^2), w = sqrt(0.2^2 - y^2); a straight
		# beam's breadth 2w there would be 0.7 % short.
		beam = self.created("CreateBeams", "beamsData", [
			{"begCoordinate": point(900, 0), "endCoordinate": point(903, 0), "zCoordinate": 3.0, "arcAngle": math.pi,
			 "width": 0.4, "height": 0.4, "circleBased": True, "anchorPoint": "Center"}])[0]
		answer = self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": beam, "holes": [
			{"type": "Rectangular", "centerX": 0.75 * math.pi, "centerZ": -0.2, "width": 0.6, "height": 0.15}]}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})
		steps, hole = 300, 0.0
		for i in range(steps):
			t = -0.3 + (i + 0.5) * 0.6 / steps
			for j in range(steps):
				y = -0.075 + (j + 0.5) * 0.15 / steps
				w = math.sqrt(0.04 - y * y)
				hole += (math.sqrt((1.5 + w) ** 2 - t * t) - math.sqrt((1.5 - w) ** 2 - t * t)) * (0.6 / steps) * (0.15 / steps)
		gross = math.pi * 0.04 * 1.5 * math.pi
		q = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(beam)})["quantitiesOfElements"][0]["quantities"]
		# Measured on the bodies, whose circles are 120 chords swept in chords of 3 degrees at most.
		self.assertAlmostEqual(q["holesVolume"], hole, delta=2.5e-3 * hole)
		self.assertAlmostEqual(q["volume"], gross - q["holesVolume"], places=9)
		body = sum(body_volume(body) for body in self.bodies(beam))
		self.assertAlmostEqual(body, q["volume"], delta=1e-3 * q["volume"])

	def test_a_round_opening_goes_through_a_straight_wall(self):
		wall = self.created("CreateWalls", "wallsData", [
			{"begCoordinate": point(600, 0), "endCoordinate": point(605, 0), "floorIndex": 0, "zCoordinate": 0.0,
			 "height": 3.0, "thickness": 0.3, "structureType": "Basic"}])[0]
		answer = self.host.execute_ok("PlaceOpenings", {"openingsData": [
			{"parentElementId": wall, "point": p3(602.5, 0, 1.5), "extrusionParameters": {"shapeType": "Circular", "width": 0.6}}]})
		self.assertIn("elementId", answer["elements"][0], answer)
		hole = math.pi * 0.3 * 0.3 * 0.3
		# The circle is cut in 120 chords: within 0.05 % of the hole.
		self.assertAlmostEqual(self.volume(wall), 4.5 - hole, delta=5e-4 * hole)
		self.assertAlmostEqual(sum(body_volume(body) for body in self.bodies(wall)), 4.5 - hole, delta=5e-4 * hole)

	def test_an_opening_down_through_a_beam_comes_off_its_top_and_bottom(self):
		# 6 m along x, 0.3 x 0.5 about its axis; a 0.1 x 0.1 Opening from its top straight down.
		beam = self.created("CreateBeams", "beamsData", [
			{"begCoordinate": point(800, 0), "endCoordinate": point(806, 0), "zCoordinate": 3.0, "width": 0.3, "height": 0.5,
			 "anchorPoint": "Center", "isWidthAndHeightLinked": False}])[0]
		placed = self.host.execute_ok("PlaceOpenings", {"openingsData": [
			{"parentElementId": beam, "point": p3(802, 0, 3.25),
			 "extrusionParameters": {"width": 0.1, "height": 0.1, "linkedStatus": "NotLinked", "limitType": "Infinite", "anchor": "Center"}}]})
		self.assertIn("elementId", placed["elements"][0], placed)
		q = self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(beam)})["quantitiesOfElements"][0]["quantities"]
		self.assertAlmostEqual(q["volume"], 0.9 - 0.1 * 0.1 * 0.5, places=9)
		self.assertAlmostEqual(q["topSurface"], 6 * 0.3 - 0.01, places=9)
		self.assertAlmostEqual(q["bottomSurface"], 6 * 0.3 - 0.01, places=9)
		self.assertAlmostEqual(q["leftSurface"], 6 * 0.5, places=9)
		self.assertAlmostEqual(q["rightSurface"], 6 * 0.5, places=9)
		self.assertAlmostEqual(sum(body_volume(body) for body in self.bodies(beam)), q["volume"], places=9)

	def test_an_opening_cuts_what_it_is_given_to_cut_beyond_its_parent(self):
		slab = self.created("CreateSlabs", "slabsData", [
			{"level": 3.0, "floorIndex": 0, "thickness": 0.2,
			 "polygonCoordinates": [point(700, 0), point(704, 0), point(704, 4), point(700, 4)]}])[0]
		wall = self.created("CreateWalls", "wallsData", [
			{"begCoordinate": point(700, 2), "endCoordinate": point(704, 2), "floorIndex": 0, "zCoordinate": 0.0,
			 "height": 2.8, "thickness": 0.2, "structureType": "Basic"}])[0]
		placed = self.host.execute_ok("PlaceOpenings", {"openingsData": [
			{"parentElementId": slab, "point": p3(702, 2, 3.0),
			 "extrusionParameters": {"width": 0.9, "height": 0.9, "linkedStatus": "NotLinked", "limitType": "Infinite"}}]})
		opening = placed["elements"][0]["elementId"]
		whole = 4 * 0.2 * 2.8
		self.assertAlmostEqual(self.volume(wall), whole, places=9)

		answer = self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [
			{"elementId": opening, "addCutElements": items(wall)}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})
		# 0.9 along the wall, through its 0.2, over its 2.8.
		cut = whole - 0.9 * 0.2 * 2.8
		self.assertAlmostEqual(self.volume(wall), cut, places=9)
		self.assertAlmostEqual(sum(body_volume(body) for body in self.bodies(wall)), cut, places=9)

		answer = self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [
			{"elementId": opening, "removeCutElements": items(wall)}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})
		self.assertAlmostEqual(self.volume(wall), whole, places=9)

	def test_the_plan_shows_the_gap_an_opening_leaves_at_the_cut_plane(self):
		# The round Opening's centre at the plan's cut plane, 1.1 m up: its 0.6 m across the wall.
		wall = self.created("CreateWalls", "wallsData", [
			{"begCoordinate": point(900, 0), "endCoordinate": point(905, 0), "floorIndex": 0, "zCoordinate": 0.0,
			 "height": 3.0, "thickness": 0.3, "structureType": "Basic"}])[0]
		self.host.execute_ok("PlaceOpenings", {"openingsData": [
			{"parentElementId": wall, "point": p3(902.5, 0, 1.1), "extrusionParameters": {"shapeType": "Circular", "width": 0.6}}]})
		answer = self.host.execute_ok("GetDetailsOfElements", {"elements": items(wall), "fields": ["floorPlanPolygons"]})
		polygons = answer["detailsOfElements"][0]["floorPlanPolygons"]
		self.assertEqual(len(polygons), 2, polygons)

		def area(coordinates):
			return abs(sum(a["x"] * b["y"] - b["x"] * a["y"] for a, b in zip(coordinates, coordinates[1:]))) / 2

		self.assertEqual(sorted(round(min(c["x"] for c in polygon["coordinates"]), 6) for polygon in polygons), [900.0, 902.8])
		self.assertAlmostEqual(sum(area(polygon["coordinates"]) for polygon in polygons), (5 - 0.6) * 0.3, places=6)

	def test_the_ifc_file_voids_what_the_bodies_are_cut_by(self):
		"""A reader that subtracts the file's voids from the whole bodies ends with the net volumes."""
		beam = self.created("CreateBeams", "beamsData", [
			{"begCoordinate": point(800, 0), "endCoordinate": point(810, 0), "zCoordinate": 3.0, "arcAngle": math.pi / 2,
			 "width": 0.3, "height": 0.5, "isWidthAndHeightLinked": False}])[0]
		self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": beam, "holes": [
			{"type": "Circular", "centerX": 3.0, "centerZ": -0.25, "width": 0.3, "height": 0.3},
			{"type": "Rectangular", "centerX": 7.0, "centerZ": -0.25, "width": 0.6, "height": 0.2}]}]})
		slab = self.created("CreateSlabs", "slabsData", [
			{"level": 3.0, "floorIndex": 0, "thickness": 0.2,
			 "polygonCoordinates": [point(820, 0), point(824, 0), point(824, 4), point(820, 4)]}])[0]
		wall, round_wall = self.created("CreateWalls", "wallsData", [
			{"begCoordinate": point(820, 2), "endCoordinate": point(824, 2), "floorIndex": 0, "zCoordinate": 0.0,
			 "height": 2.8, "thickness": 0.2, "structureType": "Basic"},
			{"begCoordinate": point(830, 0), "endCoordinate": point(835, 0), "floorIndex": 0, "zCoordinate": 0.0,
			 "height": 3.0, "thickness": 0.3, "structureType": "Basic"}])
		placed = self.host.execute_ok("PlaceOpenings", {"openingsData": [
			{"parentElementId": slab, "point": p3(822, 2, 3.0),
			 "extrusionParameters": {"width": 0.9, "height": 0.9, "linkedStatus": "NotLinked", "limitType": "Infinite"}},
			{"parentElementId": round_wall, "point": p3(832.5, 0, 1.5), "extrusionParameters": {"shapeType": "Circular", "width": 0.6}}]})
		self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [
			{"elementId": placed["elements"][0]["elementId"], "addCutElements": items(wall)}]})
		target = os.path.join(tempfile.mkdtemp(), "Cuts.ifc")
		answer = self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
														   "elementsToExport": "EntireProject"})
		self.assertEqual(answer, {"success": True})
		products = {product["id"]: product for product in check_ifc(target)["products"]}
		for guid in (beam, slab, wall, round_wall):
			with self.subTest(guid=guid):
				body = products[global_id(guid["guid"].upper())]["body"]
				self.assertTrue(body["closed"], body)
				self.assertAlmostEqual(body["volume"], self.volume(guid), delta=2e-3 * self.volume(guid))


	def test_openings_from_above_go_plumb_through_the_sample_vault_and_roof(self):
		shell = self.host.execute_ok("GetElementsByType", {"elementType": "Shell"})["elements"][0]["elementId"]
		roof = self.host.execute_ok("GetElementsByType", {"elementType": "Roof"})["elements"][0]["elementId"]

		def quantities(guid):
			return self.host.execute_ok("GetQuantitiesOfElements", {"elements": items(guid)})["quantitiesOfElements"][0]["quantities"]

		box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(shell)})["boundingBoxes3D"][0]["boundingBox3D"]
		whole_shell, whole_roof = quantities(shell), quantities(roof)
		placed = self.host.execute_ok("PlaceOpenings", {"openingsData": [
			# Over the vault's crown (radius 2 about x = 16, 0.2 thick outward, y -3 to -6).
			{"parentElementId": shell, "point": p3(16, -4.5, 10.0), "extrusionParameters": {"width": 1.0}},
			{"parentElementId": roof, "point": p3(5, 4, 10.0)}]})["elements"]
		self.assertTrue(all("elementId" in item for item in placed), placed)
		details = self.host.execute_ok("GetOpeningDetails", {"elements": [{"elementId": item["elementId"]} for item in placed]})["openings"]
		# On the crown's top, extruded plumb down.
		self.assertAlmostEqual(details[0]["geometry"]["anchorPoint"]["z"], 2.2, delta=1e-3)
		self.assertAlmostEqual(details[0]["geometry"]["extrusionDirection"]["z"], -1.0, places=9)
		# The roof's Opening becomes an L of 3 m2 about its anchor.
		ell = [point(0, 0), point(2, 0), point(2, 1), point(1, 1), point(1, 2), point(0, 2)]
		answer = self.host.execute_ok("SetOpeningDetails", {"openingsWithDetails": [{"elementId": placed[1]["elementId"], "polygon": ell}]})
		self.assertEqual(answer, {"executionResults": [{"success": True}]})

		# The vault loses the ring's piece under a 1 m square (a prism's depth at t off the crown's
		# line is sqrt(2.2^2 - t^2) - sqrt(2^2 - t^2)) over 1 m; seen from above, the square.
		cut_shell = quantities(shell)
		taken = ring_chord_area(2.2, 0.5) - ring_chord_area(2.0, 0.5)
		self.assertAlmostEqual(whole_shell["volume"] - cut_shell["volume"], taken, delta=2e-3 * taken)
		self.assertAlmostEqual(cut_shell["grossVolume"], whole_shell["volume"], places=9)
		self.assertAlmostEqual(cut_shell["floorPlanArea"], (box["xMax"] - box["xMin"]) * (box["yMax"] - box["yMin"]) - 1.0, places=6)
		self.assertAlmostEqual(sum(body_volume(body) for body in self.bodies(shell)), cut_shell["volume"], places=9)
		# The roof (0.25 thick at 0.35 rad) loses the L's 3 m2 from its plate and its top, beside
		# what its skylight takes.
		cut_roof = quantities(roof)
		self.assertAlmostEqual(whole_roof["volume"] - cut_roof["volume"], 3.0 * 0.25 / math.cos(0.35), places=9)
		self.assertAlmostEqual(whole_roof["topSurface"] - cut_roof["topSurface"], 3.0 / math.cos(0.35), places=9)
		self.assertAlmostEqual(cut_roof["openingsSurface"] - whole_roof["openingsSurface"], 3.0 / math.cos(0.35), places=9)
		self.assertAlmostEqual(sum(body_volume(body) for body in self.bodies(roof)), cut_roof["volume"], places=9)

		# The IFC file voids both with the Openings: a reader ends with the net volumes.
		target = os.path.join(tempfile.mkdtemp(), "Hosts.ifc")
		answer = self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
														   "elementsToExport": "EntireProject"})
		self.assertEqual(answer, {"success": True})
		products = {product["id"]: product for product in check_ifc(target)["products"]}
		for guid, net in ((shell, cut_shell["volume"]), (roof, cut_roof["volume"])):
			with self.subTest(guid=guid):
				body = products[global_id(guid["guid"].upper())]["body"]
				self.assertTrue(body["closed"], body)
				self.assertAlmostEqual(body["volume"], net, delta=2e-3 * net)


if __name__ == "__main__":
	unittest.main()
