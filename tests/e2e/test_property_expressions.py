"""Expression-based properties over HTTP, as a script that sets up a property standard uses them:
definitions whose defaults are expressions over an element's own values, read on the sample's
south wall W-001 (0,0)-(10,0), worked out again after the wall changes and after an undo, and an
expression that cannot be worked out answered as not evaluated."""

import json
import math
import os
import unittest

from orvak_host import SavedSampleTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
SOUTH_WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
FIRE_RATING = "5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A01"
NOT_EVALUATED = {"code": 0x81060134 - (1 << 32), "message": "Not available or not evaluated property"}


def sample_wall_length(guid):
    """The wall's length from the sample file itself: the distance between its ends."""
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        record = next(element for element in json.load(file)["elements"] if element["guid"].upper() == guid)["record"]
    beg, end = record.get("begC", [0.0, 0.0]), record.get("endC", [0.0, 0.0])
    return math.hypot(end[0] - beg[0], end[1] - beg[1])


class PropertyExpressionsTest(SavedSampleTestCase):

    folder_prefix = "property-expressions-"

    def define(self, name, kind, expressions):
        """A definition in Fire Rating's group, available where Fire Rating is."""
        fire_rating = self.host.execute_ok("GetAllProperties", {"properties": [{"propertyId": {"guid": FIRE_RATING}}]})["properties"][0]
        answer = self.host.execute_ok("CreatePropertyDefinitions", {"propertyDefinitions": [{"propertyDefinition": {
            "group": {"propertyGroupId": fire_rating["propertyGroupId"]},
            "name": name,
            "type": kind,
            "availability": fire_rating["availability"],
            "defaultValue": {"expressions": expressions}}}]})
        return answer["propertyIds"][0]["propertyId"]["guid"]

    def read(self, guids):
        answer = self.host.execute_ok("GetPropertyValuesOfElements", {
            "elements": [{"elementId": {"guid": SOUTH_WALL}}],
            "properties": [{"propertyId": {"guid": guid}} for guid in guids]})
        return [entry.get("propertyValue", {}).get("value", entry.get("error")) for entry in answer["propertyValuesForElements"][0]["propertyValues"]]

    def test_expressions_are_worked_out_on_the_wall_and_follow_its_change(self):
        length = sample_wall_length(SOUTH_WALL)
        self.assertAlmostEqual(length, 10.0)
        double = self.define("Double Length", "length", ["{Property:Dimensions/Length} * 2"])
        six = self.define("Six", "number", ["2 * 3"])
        tag = self.define("Tag", "string", ["CONCAT({Property:General/Element ID}, \" \", {Property:%s})" % FIRE_RATING])
        long_wall = self.define("Long Wall", "boolean", ["AND({Property:Length} >= 10 m, {Property:Thickness} > 250 mm)"])
        broken = self.define("Twice The Area", "area", ["{Property:Dimensions/Area} * 2"])

        listed = self.host.execute_ok("GetAllProperties", {"properties": [{"propertyId": {"guid": double}}]})["properties"][0]
        self.assertTrue(listed["isExpressionBased"])
        self.assertEqual(listed["expressions"], ["{Property:Dimensions/Length} * 2"])

        self.assertEqual(self.read([double, six, tag, long_wall, broken]),
                         ["%g m" % (2 * length), "6", "W-001 EI 60", "True", NOT_EVALUATED])

        reason = self.host.call("Host.GetPropertyExpressionFailure", {"elementId": {"guid": SOUTH_WALL}, "propertyId": {"guid": broken}})["reason"]
        self.assertIn("Expression \"{Property:Dimensions/Area} * 2\" of property ", reason)
        self.assertIn("at character 1: property \"Dimensions/Area\" is not available for this element", reason)
        self.assertEqual(self.host.call("Host.GetPropertyExpressionFailure", {"elementId": {"guid": SOUTH_WALL}, "propertyId": {"guid": double}}),
                         {"reason": ""})

        # The wall grows to 12.5 m: what is worked out from its length follows.
        answer = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [
            {"elementId": {"guid": SOUTH_WALL}, "endCoordinate": {"x": 12.5, "y": 0.0}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.read([double, tag, long_wall]), ["25 m", "W-001 EI 60", "True"])

        # A value of the wall's own changes what reads it.
        answer = self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": SOUTH_WALL}, "propertyId": {"guid": FIRE_RATING}, "propertyValue": {"value": "REI 90"}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.read([tag]), ["W-001 REI 90"])

        self.host.call("Host.Undo")
        self.host.call("Host.Undo")
        self.assertEqual(self.read([double, tag]), ["%g m" % (2 * length), "W-001 EI 60"])


if __name__ == "__main__":
    unittest.main()
