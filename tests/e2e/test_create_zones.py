"""CreateZones and ModifyZones over HTTP on the sample project: automatic zones found in the rooms
of story 1 while story 0 is active, a manual zone beside them, the answers in input order and the
user's story given back; then the zones renamed and re-levelled."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

REFUSED = -2130312312  # 0x81060388
NOT_A_ZONE = -2130313115  # 0x81060065


def point(x, y):
    return {"x": x, "y": y}


class CreateZonesTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.SetActiveStory", {"index": 0})
        self.addCleanup(self.host.call, "Host.ClearFaults")
        self.addCleanup(self.host.call, "Host.SetActiveStory", {"index": 0})

    def record_of(self, entry):
        self.assertIn("elementId", entry)
        return self.host.call("Host.GetElementRecord", {"elementId": entry["elementId"]})

    def story_changes(self):
        return [call["key"] for call in self.host.call("Host.GetCallLog", {"function": "ACAPI_ProjectSetting_ChangeStorySettings"})["calls"]]

    def outline(self, record):
        xs = [c[0] for c in record["memo"]["coords"][1:]]
        ys = [c[1] for c in record["memo"]["coords"][1:]]
        return [round(v, 6) for v in (min(xs), min(ys), max(xs), max(ys))]

    def create_rooms(self):
        return self.host.execute_ok("CreateZones", {"zonesData": [
            {"name": "Study", "numberStr": "103", "floorIndex": 1, "geometry": {"referencePosition": point(3, 4)}},
            {"name": "Porch", "numberStr": "003", "floorIndex": 0,
             "geometry": {"polygonCoordinates": [point(0, -3), point(4, -3), point(4, -1), point(0, -1), point(0, -3)]}},
            {"name": "Dressing", "numberStr": "104", "floorIndex": 1, "geometry": {"referencePosition": point(8, 6)},
             "coverFill": {"use": True, "backgroundPen": -1}},
        ]})["elements"]

    def test_automatic_zones_follow_the_walls_of_their_story_and_the_story_comes_back(self):
        self.host.call("Host.ClearCallLog")
        elements = self.create_rooms()
        self.assertEqual(len(elements), 3, elements)
        study, porch, dressing = (self.record_of(entry) for entry in elements)
        self.assertEqual([study["floorInd"], porch["floorInd"], dressing["floorInd"]], [1, 0, 1])
        # The rooms of story 1, inside its 0.3 m outer walls and beside its 0.15 m inner wall at x = 6.
        self.assertEqual(self.outline(study), [0.3, 0.3, 5.925, 7.7])
        self.assertEqual(self.outline(dressing), [6.075, 0.3, 9.7, 7.7])
        self.assertAlmostEqual(study["record"]["area"], 5.625 * 7.4)
        self.assertEqual(self.outline(porch), [0, -3, 4, -1])
        self.assertAlmostEqual(porch["record"]["area"], 8.0)
        self.assertEqual(dressing["record"]["fillBackgroundPen"], -1)
        # Story 1 for both of its zones, then story 0 for the porch, where the user works.
        self.assertEqual(self.story_changes(), ["1", "0"])
        self.assertEqual(self.host.call("Host.GetActiveStory")["index"], 0)

    def test_a_story_archicad_will_not_go_to_fails_its_zones_only(self):
        self.host.call("Host.InjectFault", {"function": "ACAPI_ProjectSetting_ChangeStorySettings", "code": REFUSED, "mode": "Next"})
        elements = self.create_rooms()
        self.assertEqual(elements[0]["error"]["code"], REFUSED)
        self.assertEqual(elements[2]["error"]["code"], REFUSED)
        self.assertIn("Failed to activate story 1 in the floor plan", elements[0]["error"]["message"])
        self.assertEqual(self.record_of(elements[1])["floorInd"], 0)
        self.assertEqual(self.host.call("Host.GetActiveStory")["index"], 0)

    def test_floor_index_is_a_story_index_or_refused(self):
        polygon = {"polygonCoordinates": [point(0, -3), point(4, -3), point(4, -1)]}
        for floor_index in (65536, 1.5, -32769):
            answer = self.host.execute_ok("CreateZones", {"zonesData": [
                {"name": "R", "numberStr": "1", "floorIndex": floor_index, "geometry": polygon}]})
            self.assertEqual(answer["elements"], [{"error": {"code": BAD_PARAMETERS, "message": "The value of 'floorIndex' is out of range."}}])

    def test_modify_zones_renames_and_relevels_them(self):
        study, porch, _ = self.create_rooms()
        wall = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"][0]
        answer = self.host.execute_ok("ModifyZones", {"zonesWithDetails": [
            {"elementId": study["elementId"], "name": "Library", "numberStr": "105", "height": 2.6, "bottomOffset": 0.05,
             "floorThickness": 0.08},
            {"elementId": porch["elementId"], "name": "Veranda", "relativeTopStory": 1, "topOffset": -0.2},
            {"elementId": wall["elementId"], "name": "Not a zone"},
        ]})
        results = answer["executionResults"]
        self.assertEqual(results[:2], [{"success": True}, {"success": True}])
        self.assertEqual(results[2], {"success": False, "error": {"code": NOT_A_ZONE, "message": "Element is not a Zone."}})

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [study, porch]})["detailsOfElements"]
        library, veranda = (entry["details"] for entry in details)
        self.assertEqual((library["name"], library["numberStr"]), ("Library", "105"))
        self.assertEqual(veranda["name"], "Veranda")
        # The project file leaves out fields at zero.
        library_record = self.record_of(study)["record"]
        self.assertEqual([library_record.get(field, 0) for field in ("roomHeight", "relativeTopStory", "bottomOffset", "roomFlThick")],
                         [2.6, 0, 0.05, 0.08])
        veranda_record = self.record_of(porch)["record"]
        self.assertEqual([veranda_record.get(field, 0) for field in ("relativeTopStory", "topOffset")], [1, -0.2])


if __name__ == "__main__":
    unittest.main()
