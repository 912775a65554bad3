"""A script over HTTP on the sample project cuts a section across the house, whose new database
then lists the section elements of what the section crosses, and draws interior elevations
around a room by its corners."""

import unittest

from orvak_host import HostTestCase


def point(x, y):
    return {"x": x, "y": y}


def xy(value):
    """A coordinate of the project file; zero fields are left out of it."""
    return value if value is not None else [0.0, 0.0]


class CreateSectionsTest(HostTestCase):

    def record_of(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})

    def created(self, answer):
        return [item["elementId"] for item in answer["elements"] if "elementId" in item]

    def walls_crossing_band(self, y_from, y_to):
        """The sample's walls whose plan body reaches into the band of y between the two values."""
        crossing = set()
        for item in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]:
            record = self.record_of(item["elementId"])["record"]
            begin, end = xy(record.get("begC")), xy(record.get("endC"))
            thickness = record.get("thickness", 0.0)
            if min(begin[1], end[1]) - thickness <= y_to and max(begin[1], end[1]) + thickness >= y_from:
                crossing.add(item["elementId"]["guid"])
        return crossing

    def test_a_section_across_the_house_lists_what_it_cuts(self):
        steps_before = len(self.host.call("Host.GetUndoSteps")["steps"])
        answer = self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": point(-2, 4), "endCoordinate": point(12, 4), "depth": 5, "name": "Section B-B"},
        ]})
        (section,) = self.created(answer)
        steps = self.host.call("Host.GetUndoSteps")["steps"]
        self.assertEqual([step["title"] for step in steps[steps_before:]], ["Create Sections"])

        record = self.record_of(section)
        self.assertEqual(record["type"], "CutPlane")
        self.assertEqual(record["record"]["cutPlName"], "Section B-B")
        self.assertTrue(record["record"]["useDepth"])
        database = {"databaseId": {"guid": record["record"]["databaseID"]}}

        listed = self.host.execute_ok("GetSectionElements", {"databases": [database]})["sectionElements"]
        owners = {item["ownerElementId"]["guid"] for item in listed}
        walls = {item["ownerElementId"]["guid"] for item in listed if item.get("ownerElementType") == "Wall"}
        # It looks towards +y, from y = 4 to its depth line at y = 9: not at the south walls.
        self.assertEqual(walls, self.walls_crossing_band(4, 9))
        self.assertEqual(len(walls), 8, listed)
        self.assertEqual(len(owners), len(listed), "one section element per element")
        self.assertIn("Slab", {item.get("ownerElementType") for item in listed})

    def test_the_depth_line_lies_on_the_left_of_the_section_line(self):
        cases = (
            (point(0, 0), point(10, 0), None, [[0.0, 1.0], [10.0, 1.0]]),
            (point(0, 0), point(0, 5), 2, [[-2.0, 0.0], [-2.0, 5.0]]),
            (point(0, 0), point(10, 0), -3, [[0.0, -3.0], [10.0, -3.0]]),
        )
        items = []
        for start, end, depth, _ in cases:
            item = {"startCoordinate": start, "endCoordinate": end}
            if depth is not None:
                item["depth"] = depth
            items.append(item)
        sections = self.created(self.host.execute_ok("CreateSections", {"sectionsData": items}))
        self.assertEqual(len(sections), len(cases))
        for section, (start, end, _, depth_line) in zip(sections, cases):
            memo = self.record_of(section)["memo"]
            self.assertEqual([xy(c) for c in memo["sectionSegmentMainCoords"]], [[start["x"], start["y"]], [end["x"], end["y"]]])
            for actual, expected in zip(memo["sectionSegmentDepthCoords"], depth_line):
                self.assertAlmostEqual(xy(actual)[0], expected[0])
                self.assertAlmostEqual(xy(actual)[1], expected[1])

    def test_names_and_ids_are_cut_to_255_units_between_characters(self):
        # A surrogate pair (U+1F600) would be split by a cut at unit 255: the whole character goes.
        long_name = "a" * 254 + "\U0001F600" + "tail"
        sections = self.created(self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": point(0, 0), "endCoordinate": point(1, 0), "name": long_name},
        ]}))
        elevations = self.created(self.host.execute_ok("CreateInteriorElevations", {"interiorElevationsData": [
            {"nodeCoordinates": [point(0, 0), point(1, 0)], "name": long_name, "id": "b" * 300},
        ]}))
        self.assertEqual(self.record_of(sections[0])["record"]["cutPlName"], "a" * 254)
        record = self.record_of(elevations[0])["record"]
        self.assertEqual(record["cutPlName"], "a" * 254)
        self.assertEqual(record["cutPlIdStr"], "b" * 255)

    def test_interior_elevations_of_four_room_corners(self):
        corners = [point(0.3, 0.3), point(5.925, 0.3), point(5.925, 7.7), point(0.3, 7.7)]
        answer = self.host.execute_ok("CreateInteriorElevations", {"interiorElevationsData": [
            {"nodeCoordinates": corners, "name": "Living", "id": "IE-01", "depth": 2.5},
            {"nodeCoordinates": [corners[0], point(0.3, 0.300005)]},
            {"nodeCoordinates": corners + [corners[0]], "floorIndex": 1},
        ]})
        self.assertEqual(answer["elements"][1]["error"]["message"],
                         "Two consecutive coordinates of 'nodeCoordinates' are too close.")
        opened, closed = self.created(answer)

        first = self.record_of(opened)
        self.assertEqual(first["type"], "InteriorElevation")
        self.assertEqual(first["floorInd"], 0)
        self.assertEqual((first["record"]["cutPlName"], first["record"]["cutPlIdStr"]), ("Living", "IE-01"))
        self.assertEqual(first["record"]["depth"], 2.5)
        self.assertEqual(first["record"]["nMainCoord"], 4)
        self.assertEqual([xy(c) for c in first["memo"]["sectionSegmentMainCoords"]], [[c["x"], c["y"]] for c in corners])
        self.assertEqual(len(first["memo"]["intElevSegments"]), 3)

        second = self.record_of(closed)
        self.assertEqual(second["floorInd"], 1)
        self.assertEqual(len(second["memo"]["intElevSegments"]), 4, "the repeated corner closes the room")
        listed = {item["elementId"]["guid"] for item in
                  self.host.execute_ok("GetElementsByType", {"elementType": "InteriorElevation"})["elements"]}
        self.assertLessEqual({opened["guid"], closed["guid"]}, listed)


if __name__ == "__main__":
    unittest.main()
