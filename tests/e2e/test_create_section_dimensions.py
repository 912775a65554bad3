"""A script dimensions the sample's section: it opens the section window, finds the section
elements of a wall and a slab, dimensions their composite faces by preset and reads the chains
back with their node statuses, in one undo step and with the Dimension tool defaults kept."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

SECTION_MARKER = {"guid": "F4C4ADA7-E488-4F97-9D93-03AA65A39C75"}
COMPOSITE_FACE_STATUSES = [256, 1024, 512, 768, 0]


class CreateSectionDimensionsTest(HostTestCase):

    def section_element_of(self, owner_type):
        listed = self.host.execute_ok("GetSectionElements")["sectionElements"]
        return next(item["sectionElementId"] for item in listed if item.get("ownerElementType") == owner_type)

    def test_composite_faces_of_a_wall_and_a_slab_in_the_section(self):
        self.host.call("Host.ChangeWindow", {"markerId": SECTION_MARKER})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        defaults = self.host.call("Host.GetToolDefaults", {"elementType": "Dimension"})
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        wall = self.section_element_of("Wall")
        slab = self.section_element_of("Slab")

        created = self.host.execute_ok("CreateAssociativeDimensionsOnSection", {"dimensionsData": [
            {"sectionElementId": wall, "preset": "WallCompositeFaces", "referencePoint": {"x": 0, "y": 3.5}},
            {"sectionElementId": slab, "preset": "SlabCompositeFaces", "referencePoint": {"x": 1, "y": 0},
             "favoriteName": "Dimension 1:50"},
        ]})["elements"]
        self.assertTrue(all("elementId" in item for item in created), created)

        chains = self.host.execute_ok("GetDimensionData", {"elements": created})["dimensionsData"]
        self.assertEqual(len(chains), 2)
        for chain, base, direction in ((chains[0], wall, {"x": 1.0, "y": 0.0}), (chains[1], slab, {"x": 0.0, "y": 1.0})):
            points = chain["witnessPoints"]
            self.assertEqual([point["nodeStatus"] for point in points], COMPOSITE_FACE_STATUSES)
            self.assertEqual([point["nodeType"] for point in points], [130, 130, 130, 130, 131])
            self.assertTrue(all(point["baseElementId"] == base and point["line"] for point in points), points)
            self.assertEqual(chain["direction"], direction)
        # The faces lie a wall's thickness apart across the cut, a slab's thickness apart up it.
        wall_faces = chains[0]["witnessPoints"]
        self.assertAlmostEqual(wall_faces[2]["coordinate"]["x"] - wall_faces[0]["coordinate"]["x"], 0.3)
        slab_faces = chains[1]["witnessPoints"]
        self.assertAlmostEqual(slab_faces[0]["coordinate"]["y"] - slab_faces[2]["coordinate"]["y"], 0.25)

        titles = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][steps_before:]]
        self.assertEqual(titles, ["Create Associative Dimensions On Section"])
        self.assertEqual(self.host.call("Host.GetToolDefaults", {"elementType": "Dimension"}), defaults)

    def test_a_section_element_of_a_view_that_is_not_open_is_not_found(self):
        self.host.call("Host.ChangeWindow", {"markerId": SECTION_MARKER})
        wall = self.section_element_of("Wall")
        self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        answer = self.host.execute_ok("CreateAssociativeDimensionsOnSection", {"dimensionsData": [
            {"sectionElementId": wall, "preset": "WallCompositeFaces", "referencePoint": {"x": 0, "y": 3.5}}]})
        self.assertEqual(answer["elements"], [{"error": {
            "code": BAD_PARAMETERS, "message": "The referenced 'sectionElementId' is not a valid section element."}}])


if __name__ == "__main__":
    unittest.main()
