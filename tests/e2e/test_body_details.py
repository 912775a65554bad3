"""GetDetailsOfElements over HTTP on the sample project's stair, railing, box morph, shell and hotspot."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


class BodyDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sample = read_sample()
        cls.attributes = {(a["type"], a["index"]): a["guid"] for a in sample["attributes"]}

    def details_of(self, element_type):
        """The full entry of the first element of the type, found the way a script finds it."""
        found = self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"]
        self.assertTrue(found, element_type)
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": found[:1]})
        entry = answer["detailsOfElements"][0]
        self.assertEqual(entry["type"], element_type)
        return entry

    def test_the_stair_answers_its_flight_and_base_line(self):
        entry = self.details_of("Stair")
        details = entry["details"]
        self.assertEqual(list(details), ["stepNum", "riserHeight", "treadDepth", "flightWidth", "totalHeight", "level",
                                         "zCoordinate", "finishVisible", "baseLinePoints"])
        self.assertEqual(details["stepNum"], 18)
        self.assertAlmostEqual(details["totalHeight"], 3.0)
        self.assertAlmostEqual(details["level"], 0.0)
        points = [(p["x"], p["y"]) for p in details["baseLinePoints"]]
        self.assertEqual(len(points), 2)
        for got, want in zip(points, [(1.0, 7.1), (4.0, 7.1)]):
            self.assertAlmostEqual(got[0], want[0])
            self.assertAlmostEqual(got[1], want[1])

    def test_the_railing_answers_its_line_and_segment_heights(self):
        entry = self.details_of("Railing")
        self.assertNotIn("floorPlanPolygons", entry)
        details = entry["details"]
        self.assertEqual(list(details), ["bottomOffset", "zCoordinate", "height", "referenceLine", "segmentHeights"])
        self.assertEqual(len(details["referenceLine"]), 3)
        self.assertEqual(details["segmentHeights"], [1.1, 1.1])

    def test_the_box_morph_answers_a_closed_body_without_overrides(self):
        details = self.details_of("Morph")["details"]
        self.assertEqual(details["origin"], {"x": 12.0, "y": -3.0, "z": 0.0})
        self.assertEqual(details["buildingMaterialId"], {"guid": self.attributes[("BuildingMaterial", 1)]})
        self.assertEqual(details["textureProjectionType"], "Box")
        body = details["body"]
        self.assertEqual(list(body), ["bodyType", "edgeDefault", "isClosed", "vertices", "polygons"])
        self.assertEqual((body["bodyType"], body["edgeDefault"], body["isClosed"]), ("Solid", "HardVisible", True))
        self.assertEqual(len(body["vertices"]), 8)
        self.assertEqual(len(body["polygons"]), 6)
        self.assertTrue(all(list(face) == ["vertexIds"] and len(face["vertexIds"]) == 4 for face in body["polygons"]))

    def test_the_shell_and_the_hotspot_answer_their_records(self):
        shell = self.details_of("Shell")["details"]
        self.assertEqual(shell, {"shellClass": "Extruded", "structureType": "Basic", "thickness": 0.2,
                                 "buildingMaterialId": {"guid": self.attributes[("BuildingMaterial", 1)]}})
        hotspot = self.details_of("Hotspot")
        self.assertNotIn("floorPlanPolygons", hotspot)
        self.assertEqual(list(hotspot["details"]), ["position", "height", "penIndex"])


if __name__ == "__main__":
    unittest.main()
