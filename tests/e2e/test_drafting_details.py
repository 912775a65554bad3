"""GetDetailsOfElements over HTTP for the sample's zones, hatch, lines, polyline, arc, circle and
spline, read back against the sample project file; attributes that are gone, and memos that cannot
be read."""

import json
import os
import unittest

from orvak_host import HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
NULL_GUID = {"guid": "00000000-0000-0000-0000-000000000000"}
MEMFULL = 0x81060002
BADINDEX = 0x81060066
LINE_SETTINGS = ["roomSeparator", "linePenIndex", "lineTypeId"]


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def point(xy):
    return {"x": xy[0], "y": xy[1]}


class DraftingDetailsTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sample = read_sample()
        cls.elements = [element for element in sample["elements"] if element["database"] is None]
        cls.levels = {story["index"]: story["level"] for story in sample["stories"]}

    def of_type(self, element_type):
        return [element for element in self.elements if element["type"] == element_type]

    def details(self, elements):
        answer = self.host.execute_ok("GetDetailsOfElements", {
            "elements": [{"elementId": {"guid": element["guid"]}} for element in elements], "fields": ["details"]})
        return [entry["details"] for entry in answer["detailsOfElements"]]

    def tearDown(self):
        self.host.call("Host.ClearFaults")

    def test_every_drafting_type_answers_its_details(self):
        kinds = ["Zone", "Hatch", "Line", "PolyLine", "Arc", "Circle", "Spline"]
        elements = [self.of_type(kind)[0] for kind in kinds]
        for kind, element, details in zip(kinds, elements, self.details(elements)):
            with self.subTest(kind=kind):
                self.assertNotIn("error", details)
                self.assertEqual(details["zCoordinate"], self.levels[element["floorInd"]] + element["record"].get("bottomOffset", 0.0))
                if kind != "Zone" and kind != "Hatch":
                    self.assertEqual(list(details)[-4:], LINE_SETTINGS + ["zCoordinate"])
                    self.assertEqual(details["linePenIndex"], element["record"]["linePen"]["penIndex"])
                    self.assertNotEqual(details["lineTypeId"], NULL_GUID)

    def test_zones_answer_their_names_stamp_and_closed_outline(self):
        zones = self.of_type("Zone")
        for zone, details in zip(zones, self.details(zones)):
            record = zone["record"]
            with self.subTest(zone=record["roomName"]):
                self.assertEqual(details["name"], record["roomName"])
                self.assertEqual(details["numberStr"], record["roomNoStr"])
                self.assertEqual(details["stampPosition"], point(record["pos"]))
                # The sample's zones are drawn to the faces of their rooms, not found around a point.
                self.assertEqual(details["isManual"], True)
                self.assertNotIn("referencePosition", details)
                self.assertEqual(details["contourLine"]["use"], True)
                self.assertEqual(list(details["coverFill"]), ["use", "fillId", "foregroundPen", "backgroundPen"])
                self.assertEqual(details["height"], record["roomHeight"])
                self.assertEqual(details["relativeTopStory"], 0)
                self.assertEqual(details["polygonOutline"], [point(xy) for xy in zone["memo"]["coords"][1:]])
                self.assertEqual(details["holes"], [])
                self.assertNotIn("polygonArcs", details)

    def test_the_hatch_keeps_its_outline_and_arc_apart_from_its_hole(self):
        hatch = self.of_type("Hatch")[0]
        details = self.details([hatch])[0]
        coords = [point(xy) for xy in hatch["memo"]["coords"]]
        self.assertEqual(details["coordinates"], coords[1:6])
        self.assertEqual(details["holes"], [{"polygonOutline": coords[6:11]}])
        self.assertEqual(details["arcs"], [{"begIndex": 1, "endIndex": 2, "arcAngle": 0.8}])
        self.assertNotIn("foregroundColor", details)
        self.assertNotIn("backgroundColor", details)
        self.assertEqual(details["fillPenIndex"], 2)
        self.assertEqual(details["showArea"], True)
        self.assertNotEqual(details["fillId"], NULL_GUID)

    def test_curves_answer_their_own_geometry(self):
        polyline, arc, circle, spline = (self.of_type(kind)[0] for kind in ["PolyLine", "Arc", "Circle", "Spline"])
        polyline_details, arc_details, circle_details, spline_details = self.details([polyline, arc, circle, spline])
        # The polyline stays open: its points from the memo's first used entry, none added.
        self.assertEqual(polyline_details["coordinates"], [point(xy) for xy in polyline["memo"]["coords"][1:]])
        self.assertNotIn("arcs", polyline_details)
        self.assertEqual(arc_details["endAngle"], arc["record"]["endAng"])
        self.assertIn("begAngle", arc_details)
        self.assertNotIn("begAngle", circle_details)
        self.assertNotIn("endAngle", circle_details)
        self.assertEqual(circle_details["radius"], circle["record"]["r"])
        # A spline's memo points start at its first entry.
        self.assertEqual(spline_details["coordinates"], [point(xy) for xy in spline["memo"]["coords"]])
        self.assertEqual(spline_details["closed"], False)

    def test_attributes_that_are_gone_answer_the_null_guid(self):
        hatch, polyline = (self.of_type(kind)[0] for kind in ["Hatch", "PolyLine"])
        self.host.call("Host.InjectFault", {"function": "ACAPI_Attribute_Get", "code": BADINDEX, "mode": "Always"})
        hatch_details, polyline_details = self.details([hatch, polyline])
        self.assertEqual(hatch_details["fillId"], NULL_GUID)
        self.assertEqual(polyline_details["lineTypeId"], NULL_GUID)
        self.assertEqual(len(polyline_details["coordinates"]), len(polyline["memo"]["coords"]) - 1)

    def test_memos_that_cannot_be_read_answer_archicads_error_in_each_place(self):
        elements = [self.of_type(kind)[0] for kind in ["Hatch", "PolyLine", "Spline"]]
        self.host.call("Host.InjectFault", {"function": "ACAPI_Element_GetMemo", "code": MEMFULL, "mode": "Always"})
        answer = self.host.execute_ok("GetDetailsOfElements", {
            "elements": [{"elementId": {"guid": element["guid"]}} for element in elements], "fields": ["type", "details"]})
        for element, entry in zip(elements, answer["detailsOfElements"]):
            with self.subTest(kind=element["type"]):
                self.assertEqual(list(entry), ["error"])
                self.assertEqual(entry["error"]["code"] & 0xFFFFFFFF, MEMFULL)
                self.assertIn(element["guid"], entry["error"]["message"])

if __name__ == "__main__":
    unittest.main()
