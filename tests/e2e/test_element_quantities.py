"""GetQuantitiesOfElements and GetSurfaceQuantitiesOfElements over HTTP on the sample project."""

import unittest

from orvak_host import HostTestCase

WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"		# the 10 m wall: two windows and a door
WINDOW = "5A95BA96-3FA8-4BB0-A9A7-CEE0BB8683B8"
FINISHED_SLAB = "F9AD00D7-53B0-4237-B7FB-44E062BE9DD1"	# timber finish, insulation, concrete core

WALL_KEYS = ["volume", "volumeConditional", "grossVolume", "referenceSideSurface", "oppositeSideSurface", "edgeSurface",
			 "referenceSideSurfaceConditional", "oppositeSideSurfaceConditional", "grossReferenceSideSurface",
			 "grossOppositeSideSurface", "length", "referenceSideLength", "oppositeSideLength", "centerLength",
			 "referenceLineLength", "minHeight", "maxHeight", "area", "perimeter", "windowsSurface", "doorsSurface",
			 "emptyOpeningsSurface", "emptyOpeningsVolume"]


def ids(*guids):
	return [{"elementId": {"guid": guid}} for guid in guids]


class ElementQuantitiesTest(HostTestCase):

	def quantities(self, *guids, **options):
		return self.host.execute_ok("GetQuantitiesOfElements", dict(elements=ids(*guids), **options))["quantitiesOfElements"]

	def test_a_basic_wall_answers_its_keys_in_order_and_one_skin(self):
		wall, window = self.quantities(WALL, WINDOW)
		self.assertEqual(wall["type"], "Wall")
		self.assertEqual(list(wall["quantities"]), WALL_KEYS)
		self.assertEqual(len(wall["composites"]), 1)
		self.assertTrue(wall["composites"][0]["isCore"])
		q = wall["quantities"]
		self.assertAlmostEqual(q["length"], 10.0)
		self.assertAlmostEqual(q["maxHeight"], 3.0)
		self.assertAlmostEqual(q["windowsSurface"], 2 * 1.2 * 1.4)
		self.assertAlmostEqual(q["doorsSurface"], 1.0 * 2.1)
		self.assertLess(q["volume"], q["grossVolume"])
		self.assertEqual(window, {"error": {"code": 0x81060071 - (1 << 32),
											"message": "Quantities are not supported for this element type: Window"}})

	def test_the_minimum_opening_size_keeps_small_openings_in_the_conditional_values(self):
		every = self.quantities(WALL)[0]["quantities"]
		large_only = self.quantities(WALL, minOpeningSize=2.0)[0]["quantities"]
		self.assertAlmostEqual(every["volumeConditional"], every["volume"])
		# The windows (1.68 m2 each) and the empty opening stay in the wall, the door (2.1 m2) is still taken off.
		self.assertAlmostEqual(large_only["referenceSideSurfaceConditional"] - every["referenceSideSurfaceConditional"],
							   2 * 1.68 + every["emptyOpeningsSurface"])
		self.assertAlmostEqual(large_only["volume"], every["volume"])

	def test_two_overlapping_windows_take_their_shared_part_once(self):
		# A free 6 x 3 m wall, 0.3 thick; windows over 1.4..2.6 x 0.9..2.3 and 2.0..3.2 x 1.2..2.6
		# share 0.6 x 1.1, so the face loses 1.68 + 1.68 - 0.66 = 2.70 m2.
		wall = self.host.execute_ok("CreateWalls", {"wallsData": [
			{"begCoordinate": {"x": 400.0, "y": 0.0}, "endCoordinate": {"x": 406.0, "y": 0.0}, "floorIndex": 0,
			 "zCoordinate": 0.0, "height": 3.0, "thickness": 0.3, "structureType": "Basic",
			 "referenceLineLocation": "Center"}]})["elements"][0]["elementId"]
		windows = self.host.execute_ok("CreateWindows", {"windowsData": [
			{"ownerWallId": wall, "centerOffset": 2.0, "width": 1.2, "height": 1.4, "sillHeight": 0.9},
			{"ownerWallId": wall, "centerOffset": 2.6, "width": 1.2, "height": 1.4, "sillHeight": 1.2}]})["elements"]
		self.assertTrue(all("elementId" in item for item in windows), windows)
		for options in ({}, {"calculateInOneCall": True}):
			q = self.quantities(wall["guid"], **options)[0]["quantities"]
			self.assertAlmostEqual(q["windowsSurface"], 2.70)
			self.assertAlmostEqual(q["doorsSurface"], 0.0)
			self.assertAlmostEqual(q["grossReferenceSideSurface"], 18.0)
			self.assertAlmostEqual(q["referenceSideSurface"], 18.0 - 2.70)
			self.assertAlmostEqual(q["oppositeSideSurface"], 18.0 - 2.70)
			self.assertAlmostEqual(q["volume"], 5.4 - 2.70 * 0.3)

	def test_a_composite_slab_answers_one_skin_per_skin(self):
		answered = self.quantities(FINISHED_SLAB)
		self.assertEqual(answered, self.quantities(FINISHED_SLAB, calculateInOneCall=True))
		skins = answered[0]["composites"]
		self.assertEqual([(s["isCore"], s["isFinish"]) for s in skins], [(False, True), (False, False), (True, False)])
		for skin, thickness in zip(skins, [0.02, 0.06, 0.20]):
			self.assertAlmostEqual(skin["volume"], 16.0 * thickness)
			self.assertAlmostEqual(skin["projectedArea"], 16.0)

	def test_each_skin_names_its_own_building_material_in_one_request(self):
		listed = self.host.execute_ok("GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"]
		names = {a["attributeId"]["guid"]: a["name"] for a in listed}
		for options in ({}, {"calculateInOneCall": True}):
			wall, slab, again = self.quantities(WALL, FINISHED_SLAB, WALL, **options)
			slab_materials = [names[s["buildingMaterialId"]["attributeId"]["guid"]] for s in slab["composites"]]
			self.assertEqual(slab_materials, ["Timber - Structural", "Insulation - Mineral Wool", "Concrete - Structural"])
			self.assertEqual(names[wall["composites"][0]["buildingMaterialId"]["attributeId"]["guid"]], "Brick - Load Bearing")
			self.assertEqual(slab["composites"], self.quantities(FINISHED_SLAB)[0]["composites"])
			self.assertEqual(wall, again)
			self.assertEqual(wall["composites"], self.quantities(WALL)[0]["composites"])

	def test_covering_elements_take_their_contact_off_the_exposed_area(self):
		def total(**options):
			answer = self.host.execute_ok("GetSurfaceQuantitiesOfElements", dict(elements=ids(WALL), **options))
			return sum(s["exposedArea"] for s in answer["surfaceQuantitiesOfElements"][0]["surfaces"])
		whole = total(coverElements=[])
		# Both sides, the ends, the top and the bottom of the wall's body.
		self.assertGreater(whole, 50.0)
		self.assertLess(total(), whole)
		self.assertAlmostEqual(total(coverElements=ids(WALL)), whole)

	def test_the_sample_morph_exposes_the_six_faces_of_its_unit_box(self):
		morph = self.host.execute_ok("GetElementsByType", {"elementType": "Morph"})["elements"]
		answer = self.host.execute_ok("GetSurfaceQuantitiesOfElements", {"elements": morph})
		self.assertAlmostEqual(sum(s["exposedArea"] for s in answer["surfaceQuantitiesOfElements"][0]["surfaces"]), 6.0)


if __name__ == "__main__":
	unittest.main()
