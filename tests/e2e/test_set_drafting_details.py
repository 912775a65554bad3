"""SetDetailsOfElements over HTTP on the sample project's walls, zones, hatches and line elements:
what a script reads back with GetDetailsOfElements after it changed them, and the items refused."""

import unittest

from orvak_host import HostTestCase

BAD_PARS = -2130313112  # 0x81060068


def signed(code):
    return code - (1 << 32) if code >= 1 << 31 else code


class SetDraftingDetailsTest(HostTestCase):

    def guids_of(self, element_type):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return [item["elementId"]["guid"] for item in answer["elements"]]

    def details_of(self, guid):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": {"guid": guid}}]})
        return answer["detailsOfElements"][0]["details"]

    def set_details(self, guid, type_specific):
        answer = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": {"guid": guid}, "details": {"typeSpecificDetails": type_specific}}]})
        return answer["executionResults"][0]

    def test_a_straight_wall_takes_height_and_end_point_but_not_a_thickness(self):
        wall = next(guid for guid in self.guids_of("Wall") if self.details_of(guid)["geometryType"] == "Straight")
        before = self.details_of(wall)
        result = self.set_details(wall, {"height": 2.4, "endCoordinate": {"x": 12.0, "y": 0.5}, "begThickness": 0.9})
        self.assertEqual(result, {"success": True})
        after = self.details_of(wall)
        self.assertAlmostEqual(after["height"], 2.4)
        self.assertEqual(after["endCoordinate"], {"x": 12.0, "y": 0.5})
        self.assertEqual(after["begThickness"], before["begThickness"])

    def test_a_hatch_sent_back_as_read_keeps_its_vertices_and_refuses_a_degenerate_hole(self):
        hatch = self.guids_of("Hatch")[0]
        before = self.details_of(hatch)
        outline = before["coordinates"]
        self.assertEqual(outline[0], outline[-1])
        result = self.set_details(hatch, {"coordinates": outline, "fillPenIndex": 7,
                                          "foregroundColor": {"red": 0.5, "green": 0.5, "blue": 0.5}})
        self.assertEqual(result, {"success": True})
        sent_back = self.details_of(hatch)
        self.assertEqual(sent_back["coordinates"], outline)
        self.assertEqual(sent_back["fillPenIndex"], 7)
        self.assertIn("foregroundColor", sent_back)

        square = [{"x": 0.0, "y": 0.0}, {"x": 1.0, "y": 0.0}, {"x": 1.0, "y": 1.0}]
        hole = {"polygonOutline": [{"x": 0.2, "y": 0.2}, {"x": 0.4, "y": 0.2}, {"x": 0.2, "y": 0.2}]}
        refused = self.set_details(hatch, {"coordinates": square, "holes": [hole], "fillPenIndex": 3})
        self.assertEqual(refused, {"success": False, "error": {"code": BAD_PARS, "message":
                                   "Invalid hole at index 0: the hole outline must contain at least 3 coordinates."}})
        self.assertEqual(self.details_of(hatch), sent_back)

    def test_refused_fields_leave_the_element_as_it_was(self):
        zone = self.guids_of("Zone")[0]
        hatch = self.guids_of("Hatch")[0]
        line = self.guids_of("Line")[0]
        unknown = {"guid": "12345678-1234-1234-1234-123456789ABC"}
        rows = [
            (zone, {"name": "Renamed", "relativeTopStory": 70000}, "relativeTopStory must be between -32768 and 32767."),
            (hatch, {"showArea": True, "roomSpecial": 300}, "roomSpecial must be between -128 and 127."),
            (hatch, {"fillPenIndex": 2, "fillId": unknown}, "Invalid attribute reference in 'fillId'."),
            (line, {"linePenIndex": 9, "lineTypeId": unknown}, "Invalid attribute reference in 'lineTypeId'."),
        ]
        for guid, fields, message in rows:
            with self.subTest(message=message):
                before = self.details_of(guid)
                result = self.set_details(guid, fields)
                self.assertEqual(result, {"success": False, "error": {"code": BAD_PARS, "message": message}})
                self.assertEqual(self.details_of(guid), before)

    def test_line_elements_take_their_geometry_and_line_fields(self):
        polyline = self.guids_of("PolyLine")[0]
        points = [{"x": 0.0, "y": -6.0}, {"x": 2.0, "y": -6.0}, {"x": 2.0, "y": -7.0}]
        self.assertEqual(self.set_details(polyline, {"coordinates": points, "linePenIndex": 5, "roomSeparator": True}),
                         {"success": True})
        details = self.details_of(polyline)
        self.assertEqual(details["coordinates"], points)
        self.assertEqual(details["linePenIndex"], 5)
        self.assertTrue(details["roomSeparator"])

        # An arc past the open contour's last point is refused by name, and the polyline stays.
        outside = self.set_details(polyline, {"coordinates": points, "arcs": [{"begIndex": 2, "endIndex": 3, "arcAngle": 0.5}]})
        self.assertEqual(outside, {"success": False, "error": {"code": BAD_PARS, "message":
                                   "Invalid arc at index 0 in 'arcs': begIndex and endIndex must be whole numbers "
                                   "from 0 to 2, within the arc's own contour."}})
        self.assertEqual(self.details_of(polyline), details)

        circle = self.guids_of("Circle")[0]
        self.assertEqual(self.set_details(circle, {"radius": 0.75, "begAngle": 1.0}), {"success": True})
        self.assertAlmostEqual(self.details_of(circle)["radius"], 0.75)

        hotspot = self.guids_of("Hotspot")[0]
        self.assertEqual(self.set_details(hotspot, {"position": {"x": 1.5, "y": -1.5}, "penIndex": 4}), {"success": True})
        self.assertEqual(self.details_of(hotspot)["position"], {"x": 1.5, "y": -1.5})


if __name__ == "__main__":
    unittest.main()
