"""Where the project lies and its last 3D default levels, over HTTP on the sample project."""

import json
import math
import os
import shutil
import tempfile
import unittest

from orvak_host import HostTestCase

BAD_PARAMETERS = -2130313112  # 0x81060068
REFUSED = -2130312312  # 0x81060388, a locked survey point refusing a move


def multiply(a, b):
    """Two 3x4 row-major transformations as 4x4 matrices: a after b."""
    def row(m, r):
        return m[r * 4:r * 4 + 4] if r < 3 else [0.0, 0.0, 0.0, 1.0]
    full_a = [row(a, r) for r in range(4)]
    full_b = [row(b, r) for r in range(4)]
    return [[sum(full_a[r][k] * full_b[k][c] for k in range(4)) for c in range(4)] for r in range(4)]


def apply(m, point):
    x, y, z = point
    return tuple(m[r * 4] * x + m[r * 4 + 1] * y + m[r * 4 + 2] * z + m[r * 4 + 3] for r in range(3))


class ProjectGeoLocationTest(HostTestCase):

    def geo(self):
        return self.host.execute_ok("GetGeoLocation")

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def set_geo(self, parameters):
        return self.host.execute_ok("SetGeoLocation", parameters)

    def keep_geo(self):
        before = self.geo()
        survey = before["surveyPoint"]
        restore = {"projectLocation": before["projectLocation"],
                   "surveyPoint": {key: survey[key] for key in ("position", "positionInProject", "geoReferencingParameters")}}
        restore["surveyPoint"]["isVisible"] = survey["isVisible"]
        restore["surveyPoint"]["isLocked"] = survey["isLocked"]
        self.addCleanup(self.set_geo, restore)
        self.addCleanup(self.set_geo, {"surveyPoint": {"isLocked": False}})
        return before

    def test_position_in_project_replaces_the_whole_coordinate_and_keeps_the_rest(self):
        before = self.keep_geo()
        self.set_geo({"surveyPoint": {"positionInProject": {"x": 2.5, "y": -1.0, "z": 0.5}}})
        steps = len(self.undo_titles())
        self.assertEqual(self.set_geo({"surveyPoint": {"positionInProject": {"x": 1}}}), {"success": True})
        after = self.geo()
        self.assertEqual(after["surveyPoint"]["positionInProject"], {"x": 1.0, "y": 0.0, "z": 0.0})
        after["surveyPoint"]["positionInProject"] = before["surveyPoint"]["positionInProject"]
        self.assertEqual(after, before)
        self.assertEqual(self.undo_titles()[steps:], ["Change GeoLocation"])

    def test_north_alone_changes_only_the_north(self):
        before = self.keep_geo()
        self.set_geo({"projectLocation": {"north": 0.5}})
        after = self.geo()
        before["projectLocation"]["north"] = 0.5
        self.assertEqual(after, before)

    def test_nothing_given_changes_nothing_and_leaves_no_step(self):
        before, steps = self.geo(), self.undo_titles()
        answer = self.set_geo({})
        self.assertEqual(answer, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "No valid input parameters provided to update geolocation."}})
        self.assertEqual((self.geo(), self.undo_titles()), (before, steps))

    def test_locking_comes_after_the_move_and_a_locked_point_refuses_to_move(self):
        self.keep_geo()
        moved = {"positionInProject": {"x": 4.0, "y": 5.0, "z": 0.0}, "isLocked": True, "isVisible": True}
        self.assertEqual(self.set_geo({"surveyPoint": moved}), {"success": True})
        survey = self.geo()["surveyPoint"]
        self.assertEqual((survey["positionInProject"], survey["isLocked"], survey["isVisible"]),
                         ({"x": 4.0, "y": 5.0, "z": 0.0}, True, True))
        answer = self.set_geo({"surveyPoint": {"position": {"eastings": 1.0}}})
        self.assertEqual(answer, {"success": False, "error": {"code": REFUSED, "message": "Failed to set geolocation."}})
        # Unlocking in the same request moves it.
        self.assertEqual(self.set_geo({"surveyPoint": {"position": {"eastings": 1.0}, "isLocked": False}}), {"success": True})
        self.assertEqual(self.geo()["surveyPoint"]["position"]["eastings"], 1.0)

    def test_the_transformation_follows_the_geo_record_and_inverts(self):
        self.keep_geo()
        angle = math.radians(30.0)
        self.set_geo({"surveyPoint": {
            "position": {"eastings": 2600123.25, "northings": 1199876.5, "elevation": 541.75},
            "positionInProject": {"x": 12.5, "y": -3.0, "z": 1.2},
            "geoReferencingParameters": {"xAxisAbscissa": math.cos(angle) * 2.0, "xAxisOrdinate": math.sin(angle) * 2.0,
                                         "scale": 0.9996}}})
        answer = self.host.execute_ok("GetSurveyPointTransformation")
        forward, inverse = answer["projectToSurvey"], answer["surveyToProject"]
        for a, b in ((forward, inverse), (inverse, forward)):
            product = multiply(a, b)
            for r in range(4):
                for c in range(4):
                    self.assertAlmostEqual(product[r][c], 1.0 if r == c else 0.0, delta=1e-9)
        for got, want in zip(apply(forward, (12.5, -3.0, 1.2)), (2600123.25, 1199876.5, 541.75)):
            self.assertAlmostEqual(got, want, delta=1e-6)
        # One metre along the project's X axis is 0.9996 m along the grid's rotated X axis.
        east, north, _ = apply(forward, (13.5, -3.0, 1.2))
        self.assertAlmostEqual(east - 2600123.25, 0.9996 * math.cos(angle), delta=1e-6)
        self.assertAlmostEqual(north - 1199876.5, 0.9996 * math.sin(angle), delta=1e-6)

    def test_the_geo_record_is_saved_with_the_project(self):
        self.keep_geo()
        self.set_geo({"projectLocation": {"latitude": 47.5}, "surveyPoint": {"isVisible": True,
                                                                             "geoReferencingParameters": {"mapZone": "Zone \u00e9"}}})
        folder = tempfile.mkdtemp(prefix="orvak-geo-")
        self.addCleanup(shutil.rmtree, folder, True)
        path = os.path.join(folder, "saved.json")
        self.host.call("Host.SaveProject", {"path": path})
        with open(path, encoding="utf-8") as f:
            saved = json.load(f)["geoLocation"]
        self.assertEqual((saved["latitude"], saved["surveyPoint"]["visible"], saved["surveyPoint"]["mapZone"]),
                         (47.5, True, "Zone \u00e9"))


class ProjectLast3DDefaultLevelsTest(HostTestCase):

    def levels(self, types):
        return self.host.execute_ok("GetLast3DDefaultLevels", {"elementTypes": types})

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_set_levels_read_back_in_one_step(self):
        steps = len(self.undo_titles())
        answer = self.host.execute_ok("SetLast3DDefaultLevels", {"elementTypes": ["Wall", "Slab"], "levels": [0.3, -1.2]})
        self.assertEqual(answer, {"success": True})
        self.assertEqual(self.levels(["Wall", "Slab"]), {"levels": [0.3, -1.2]})
        self.assertEqual(self.undo_titles()[steps:], ["Set Last 3D Default Levels"])

    def test_a_count_mismatch_changes_nothing(self):
        before, steps = self.levels(["Wall", "Slab"]), self.undo_titles()
        answer = self.host.execute_ok("SetLast3DDefaultLevels", {"elementTypes": ["Wall", "Slab"], "levels": [7.0, 8.0, 9.0]})
        self.assertEqual(answer, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "levels must contain one level for each of elementTypes."}})
        self.assertEqual((self.levels(["Wall", "Slab"]), self.undo_titles()), (before, steps))

    def test_an_unknown_type_name_is_refused_by_the_schema(self):
        self.assertFalse(self.host.execute("GetLast3DDefaultLevels", {"elementTypes": ["Walls"]})["succeeded"])


if __name__ == "__main__":
    unittest.main()
