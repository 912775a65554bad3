"""CreateRailings over HTTP on the sample project: railings on both stories in one command, each
stored on its own story with its heights, one undo step per story, and the user's story kept."""

import unittest

from orvak_host import BAD_PARAMETERS, HostTestCase

BAD_INDEX = -2130313114  # 0x81060066


def point(x, y):
    return {"x": x, "y": y}


def error(code, message):
    return {"error": {"code": code, "message": message}}


class CreateRailingsTest(HostTestCase):

    def setUp(self):
        self.addCleanup(self.host.call, "Host.SetActiveStory", {"index": 0})

    def record_of(self, entry):
        self.assertIn("elementId", entry)
        return self.host.call("Host.GetElementRecord", {"elementId": entry["elementId"]})

    def active_story(self):
        return self.host.call("Host.GetActiveStory")["index"]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_railings_on_both_stories_land_on_their_own_story(self):
        self.host.call("Host.SetActiveStory", {"index": 0})
        steps_before = len(self.undo_titles())
        answer = self.host.execute_ok("CreateRailings", {"railingsData": [
            {"coordinates": [point(0.5, 0.5), point(9.5, 0.5), point(9.5, 7.5)], "floorIndex": 1, "height": 1.0},
            {"coordinates": [point(6.5, 1.0), point(9.0, 1.0)], "id": "RAIL-GROUND"},
            {"coordinates": [point(0.5, 7.5), point(5.5, 7.5)], "floorIndex": 1, "bottomOffset": 0.9, "height": 0.8},
        ]})
        elements = answer["elements"]
        self.assertEqual(len(elements), 3, answer)
        records = [self.record_of(entry) for entry in elements]
        self.assertEqual([record["floorInd"] for record in records], [1, 0, 1])
        self.assertEqual([record["record"]["nVertices"] for record in records], [3, 2, 2])
        self.assertEqual([record["record"]["nSegments"] for record in records], [2, 1, 1])
        self.assertEqual(records[0]["memo"]["coords"][1:], [[0.5, 0.5], [9.5, 0.5], [9.5, 7.5]])
        self.assertEqual(records[0]["memo"]["meshPolyZ"][1:], [3.0, 3.0, 3.0])
        for z in records[2]["memo"]["meshPolyZ"][1:]:
            self.assertAlmostEqual(z, 3.9)
        self.assertEqual(records[2]["record"]["height"], 0.8)

        self.assertEqual(self.undo_titles()[steps_before:], ["Create Railing", "Create Railing"])
        self.assertEqual(self.active_story(), 0)
        listed = {item["elementId"]["guid"] for item in self.host.execute_ok("GetElementsByType", {"elementType": "Railing"})["elements"]}
        self.assertLessEqual({entry["elementId"]["guid"] for entry in elements}, listed)

    def test_items_that_cannot_be_placed_fail_in_place_and_the_story_comes_back(self):
        self.host.call("Host.SetActiveStory", {"index": 1})
        line = [point(1, 1), point(2, 1)]
        answer = self.host.execute_ok("CreateRailings", {"railingsData": [
            {"coordinates": line, "floorIndex": 99},
            {"coordinates": line, "floorIndex": 65536},
            {"coordinates": [point(0, 0), point(1, 0), point(1, 0.0004)]},
            {"coordinates": line, "floorIndex": 0},
        ]})
        elements = answer["elements"]
        self.assertEqual(elements[0], error(BAD_INDEX, "Failed to activate story 99 in the floor plan, where the railing is created; "
                                                       "see GetStories for the valid story indices."))
        self.assertEqual(elements[1], error(BAD_PARAMETERS, "The value of 'floorIndex' is out of range."))
        self.assertEqual(elements[2], error(BAD_PARAMETERS, "Zero-length segment: coordinates[1] and coordinates[2] are identical."))
        self.assertEqual(self.record_of(elements[3])["floorInd"], 0)
        self.assertEqual(self.active_story(), 1)

    def test_the_interface_refuses_what_the_schema_does_not_allow(self):
        for item in ({"coordinates": [point(0, 0)]},
                     {"coordinates": [point(0, 0), point(1, 0)], "layerIndex": 1},
                     {"coordinates": [point(0, 0), point(1, 0)], "height": 0.0},
                     {"coordinates": [point(0, 0), point(1, 0)], "floorIndex": 0.5}):
            with self.subTest(item=item):
                answer = self.host.execute("CreateRailings", {"railingsData": [item]})
                self.assertFalse(answer["succeeded"], answer)


if __name__ == "__main__":
    unittest.main()
