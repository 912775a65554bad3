"""A terrain script over HTTP on the sample project: CreateMeshes makes a terrain with a hole and
two level lines beside the house, and reads it back as the project keeps it and as its details
tell it; a wrong building material fails only its own item."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase


def p3(x, y, z):
    return {"x": x, "y": y, "z": z}


class CreateMeshesTest(HostTestCase):

    def test_a_terrain_with_a_hole_and_two_level_lines(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        answer = self.host.execute_ok("CreateMeshes", {"meshesData": [
            {
                "level": -0.5, "skirtType": "WithSkirt", "skirtLevel": 2.0, "ridges": "AllSmooth", "id": "SITE-1",
                # The outline is given closed; its last point is dropped.
                "polygonCoordinates": [p3(-20, -15, 0), p3(-12, -15, 0.5), p3(-12, -5, 1.5), p3(-20, -5, 1), p3(-20, -15, 0)],
                "holes": [{"polygonOutline": [p3(-18, -13, 0.2), p3(-15, -13, 0.4), p3(-15, -10, 0.8), p3(-18, -10, 0.6)]}],
                "sublines": [
                    {"coordinates": [p3(-19, -14, 0.1), p3(-19, -6, 0.9)]},
                    {"coordinates": [p3(-13, -14, 0.6), p3(-13, -9, 1.1), p3(-13, -6, 1.4)]},
                ],
            },
            {"polygonCoordinates": [p3(0, 0, 0), p3(1, 0, 0), p3(1, 1, 0)], "buildingMaterialId": {"guid": "00000000-0000-0000-0000-000000000000"}},
        ]})
        elements = answer["elements"]
        self.assertEqual(len(elements), 2, answer)
        self.assertEqual(elements[1], {"error": {"code": BAD_PARAMETERS, "message": "Invalid mesh building material."}})
        terrain = elements[0]["elementId"]
        self.assertEqual(len(self.host.call("Host.GetUndoSteps")["steps"]), steps_before + 1)

        record = self.host.call("Host.GetElementRecord", {"elementId": terrain})
        mesh = record["record"]
        self.assertEqual((mesh["skirt"], mesh["skirtLevel"], mesh["ridges"], mesh["level"]), (2, 2.0, 1, -0.5))
        self.assertEqual((mesh["poly"]["nCoords"], mesh["poly"]["nSubPolys"]), (10, 2))
        self.assertEqual((mesh["levelLines"], mesh["levelCoords"]), (2, 5))
        self.assertEqual(record["memo"]["meshLevelEnds"], [2, 5])

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": terrain}]})
        detail = details["detailsOfElements"][0]["details"]
        # The details list each contour closed on its first point.
        self.assertEqual([point["z"] for point in detail["polygonCoordinates"]], [0, 0.5, 1.5, 1, 0])
        self.assertEqual(len(detail["holes"]), 1)
        self.assertEqual([point["z"] for point in detail["holes"][0]["polygonCoordinates"]], [0.2, 0.4, 0.8, 0.6, 0.2])
        self.assertEqual([len(line["coordinates"]) for line in detail["sublines"]], [2, 3])
        self.assertEqual(detail["sublines"][1]["coordinates"][2], p3(-13, -6, 1.4))
        self.assertEqual(detail["skirtType"], "WithSkirt")

    def test_unknown_names_and_empty_level_lines_are_refused_by_the_schema(self):
        outline = [p3(0, 0, 0), p3(1, 0, 0), p3(1, 1, 0)]
        for item in ({"polygonCoordinates": outline, "skirtType": "Hovering"},
                     {"polygonCoordinates": outline, "ridges": "Jagged"},
                     {"polygonCoordinates": outline, "sublines": []},
                     {"polygonCoordinates": outline, "layerIndex": 1}):
            answer = self.host.execute("CreateMeshes", {"meshesData": [item]})
            self.assertFalse(answer.get("succeeded", True), (item, answer))


if __name__ == "__main__":
    unittest.main()
