"""Solid element operations over HTTP on the sample project: CreateSolidOperations intersects the
two overlapping box morphs into one new morph and both inputs are gone; a solid link between a
wall and the shell is made, read from both ends and removed."""

import unittest

from orvak_host import HostTestCase

FIRST_MORPH = {"guid": "A46E73C0-FD3B-4C61-B70A-338D27BF9B7A"}
SECOND_MORPH = {"guid": "1052AD3C-DEA2-4ADF-BCCB-7F380DEFB9D1"}
SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
SHELL = {"guid": "915795B9-B04C-4B61-B726-E975D7885EA1"}


def items(*ids):
    return [{"elementId": i} for i in ids]


class SolidOperationsTest(HostTestCase):

    def exists(self, element_id):
        return self.host.request("Host.GetElementRecord", {"elementId": element_id}).get("succeeded") is True

    def test_intersection_replaces_both_morphs_by_their_common_box(self):
        answer = self.host.execute_ok("CreateSolidOperations", {"operations": [
            {"targetId": FIRST_MORPH, "operatorId": SECOND_MORPH, "operation": "Intersection"}]})
        elements = answer["results"][0]["elements"]
        self.assertEqual(len(elements), 1)
        result = elements[0]["elementId"]
        self.assertNotIn(result, (FIRST_MORPH, SECOND_MORPH))
        self.assertFalse(self.exists(FIRST_MORPH))
        self.assertFalse(self.exists(SECOND_MORPH))
        self.assertTrue(self.exists(result))

        # The first box spans (12, -3, 0)-(13, -2, 1), the second is shifted by half a metre.
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(result)})["boundingBoxes3D"][0]["boundingBox3D"]
        expected = {"xMin": 12.5, "xMax": 13.0, "yMin": -2.5, "yMax": -2.0, "zMin": 0.5, "zMax": 1.0}
        for key, value in expected.items():
            self.assertAlmostEqual(box[key], value, places=6, msg=key)

        again = self.host.execute_ok("CreateSolidOperations", {"operations": [
            {"targetId": FIRST_MORPH, "operatorId": result, "operation": "Addition"}]})
        self.assertEqual(again["results"][0]["error"]["message"], "targetId and operatorId must both be existing morphs.")


class SolidLinksTest(HostTestCase):

    def links_of(self, *ids):
        return self.host.execute_ok("GetSolidElementLinks", {"elements": items(*ids)})["solidLinks"]

    def test_link_made_read_and_removed(self):
        link = {"targetId": SOUTH_WALL, "operatorId": SHELL}
        made = self.host.execute_ok("CreateSolidElementLinks", {"solidLinks": [
            dict(link, operation="SubtractionUpwards", linkFlags={"inheritOperatorAttributes": True})]})
        self.assertEqual(made, {"executionResults": [{"success": True}]})

        wall, shell = self.links_of(SOUTH_WALL, SHELL)
        self.assertEqual(wall["solidLinksWithTheGivenOperator"], [])
        [seen] = wall["solidLinksWithTheGivenTarget"]
        self.assertEqual(seen["operatorId"], SHELL)
        self.assertEqual(seen["operation"], "SubtractionUpwards")
        self.assertEqual(seen["linkFlags"], {"inheritOperatorAttributes": True, "skipPolygonHoles": False})
        self.assertRegex(seen["linkTime"], r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
        [from_shell] = shell["solidLinksWithTheGivenOperator"]
        self.assertEqual(from_shell["targetId"], SOUTH_WALL)
        self.assertEqual(from_shell["linkTime"], seen["linkTime"])

        removed = self.host.execute_ok("RemoveSolidElementLinks", {"solidLinks": [link, link]})
        self.assertEqual(removed["executionResults"][0], {"success": True})
        self.assertEqual(removed["executionResults"][1]["error"]["message"], "Failed to remove solid element link.")
        self.assertEqual(self.links_of(SOUTH_WALL), [{"solidLinksWithTheGivenTarget": [], "solidLinksWithTheGivenOperator": []}])


if __name__ == "__main__":
    unittest.main()
