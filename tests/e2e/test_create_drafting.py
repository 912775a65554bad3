"""A drafting script over HTTP on the sample project: a hatch with a hole, a polyline with an arc,
a spline and a line with a line type, each read back through GetDetailsOfElements and the stored
record, one undo step per command, and the attribute ids that name nothing refused per item."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

DASHED_LINE = {"guid": "C17693D2-73A4-474A-BA08-F7AA46E5A0CD"}
SOLID_FILL = {"guid": "4441D0FD-8CA6-4775-9BC1-EC0E0340624E"}
UNKNOWN = {"guid": "0badf00d-0000-4000-8000-000000000003"}


def point(x, y):
    return {"x": x, "y": y}


class CreateDraftingTest(HostTestCase):

    def create_one(self, command, field, item):
        answer = self.host.execute_ok(command, {field: [item]})
        self.assertEqual(len(answer["elements"]), 1, answer)
        self.assertIn("elementId", answer["elements"][0], answer)
        return answer["elements"][0]["elementId"]

    def details_of(self, element_id):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id}], "fields": ["details"]})
        return answer["detailsOfElements"][0]["details"]

    def test_a_drafting_script_draws_each_element_as_given(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        outline = [point(20, 0), point(24, 0), point(24, 3), point(20, 3)]
        hole = [point(21, 1), point(22, 1), point(22, 2), point(21, 2)]
        hatch = self.create_one("CreateHatches", "hatchesData", {
            "coordinates": outline, "holes": [{"polygonOutline": hole}],
            "fillId": SOLID_FILL, "fillPenIndex": 3, "foregroundColor": {"red": 1.0, "green": 0.0, "blue": 0.0}, "showArea": True})
        polyline = self.create_one("CreatePolylines", "polylinesData", {
            "coordinates": [point(20, 5), point(22, 5), point(22, 7)],
            "arcs": [{"begIndex": 0, "endIndex": 1, "arcAngle": 0.5}], "penWeightMm": 0.35})
        spline_points = [point(20, 10), point(21, 11), point(22, 10), point(23, 11)]
        spline = self.create_one("CreateSplines", "splinesData", {"coordinates": spline_points, "closed": True})
        line = self.create_one("CreateLineElements", "linesData", {
            "begCoordinate": point(20, 12), "endCoordinate": point(25, 12), "lineTypeId": DASHED_LINE, "linePenIndex": 4})

        hatch_details = self.details_of(hatch)
        self.assertEqual(hatch_details["coordinates"], outline + [outline[0]], "the outline closed on its first point")
        self.assertEqual(hatch_details["holes"], [{"polygonOutline": hole + [hole[0]]}])
        self.assertEqual(hatch_details["fillId"], SOLID_FILL)
        self.assertEqual(hatch_details["foregroundColor"], {"red": 1.0, "green": 0.0, "blue": 0.0}, "the colour wins over the pen")
        self.assertTrue(hatch_details["showArea"])
        hatch_record = self.host.call("Host.GetElementRecord", {"elementId": hatch})["record"]
        self.assertEqual(hatch_record.get("fillKind", 0), 0, "a fill given alone makes a fill hatch")

        polyline_details = self.details_of(polyline)
        self.assertEqual(polyline_details["coordinates"], [point(20, 5), point(22, 5), point(22, 7)], "open: no closing point")
        self.assertEqual(polyline_details["arcs"], [{"begIndex": 0, "endIndex": 1, "arcAngle": 0.5}])
        polyline_record = self.host.call("Host.GetElementRecord", {"elementId": polyline})["record"]
        self.assertEqual((polyline_record.get("overridePenWeight"), polyline_record.get("penWeight")), (True, 0.35))

        spline_details = self.details_of(spline)
        self.assertEqual(spline_details["coordinates"], spline_points, "from the first entry, not closed by a repeated point")
        self.assertTrue(spline_details["closed"])

        line_details = self.details_of(line)
        self.assertEqual((line_details["lineTypeId"], line_details["linePenIndex"]), (DASHED_LINE, 4))
        self.assertEqual(line_details["endCoordinate"], point(25, 12))

        titles = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][steps_before:]]
        self.assertEqual(titles, ["Create Hatch", "Create PolyLine", "Create Spline", "Create Line"])

    def test_attribute_ids_and_pens_that_do_not_fit_fail_their_item_only(self):
        answer = self.host.execute_ok("CreateHatches", {"hatchesData": [
            {"coordinates": [point(30, 0), point(31, 0), point(31, 1)], "buildingMaterialId": UNKNOWN},
            {"coordinates": [point(30, 0), point(31, 0), point(31, 1)], "fillId": DASHED_LINE},
            {"coordinates": [point(30, 0), point(31, 0), point(31, 1)], "contourPenIndex": 65536},
            {"coordinates": [point(30, 0), point(31, 0), point(31, 1)]},
        ]})
        self.assertEqual(answer["elements"][:3], [
            {"error": {"code": BAD_PARAMETERS, "message": "Invalid attribute reference in 'buildingMaterialId'."}},
            {"error": {"code": BAD_PARAMETERS, "message": "Invalid attribute reference in 'fillId'."}},
            {"error": {"code": BAD_PARAMETERS, "message": "The value of 'contourPenIndex' is out of range."}},
        ])
        self.assertIn("elementId", answer["elements"][3])


if __name__ == "__main__":
    unittest.main()
