"""The story structure over HTTP on the sample project: reading it and rebuilding it from a list."""

import unittest

from orvak_host import HostTestCase

BAD_PARAMETERS = -2130313112  # 0x81060068


class ProjectStoriesTest(HostTestCase):

    def stories(self):
        return self.host.execute_ok("GetStories")

    def test_sample_project_has_two_stories_with_ifc_ids(self):
        answer = self.stories()
        self.assertEqual([story["index"] for story in answer["stories"]], [0, 1])
        self.assertIn("height", answer["stories"][0])
        self.assertNotIn("height", answer["stories"][1])
        for story in answer["stories"]:
            self.assertEqual(len(story["ifcId"]), 22)
        self.assertEqual((answer["firstStory"], answer["lastStory"], answer["skipNullFloor"]), (0, 1, False))

    def test_a_roof_is_added_above_the_sample_stories(self):
        before = self.stories()
        requested = [{key: story[key] for key in ("index", "level", "name", "dispOnSections")} for story in before["stories"]]
        self.addCleanup(self.host.execute_ok, "SetStories", {"stories": list(requested)})
        requested.append({"level": 6.0, "name": "Roof"})
        self.assertEqual(self.host.execute_ok("SetStories", {"stories": requested}), {"success": True})
        after = self.stories()
        self.assertEqual([story["name"] for story in after["stories"]], ["Ground Floor", "First Floor", "Roof"])
        for story, level in zip(after["stories"], (0.0, 3.0, 6.0)):
            self.assertAlmostEqual(story["level"], level, delta=0.0001)
        self.assertEqual(after["actStory"], before["actStory"])
        # The stories that were there keep their IFC ids.
        self.assertEqual([story["ifcId"] for story in after["stories"][:2]], [story["ifcId"] for story in before["stories"]])

    def test_non_consecutive_indices_change_nothing(self):
        before = self.stories()
        answer = self.host.execute_ok("SetStories", {"stories": [{"index": 0, "level": 0.0}, {"index": 2, "level": 6.0}]})
        self.assertEqual(answer, {"success": False, "error": {"code": BAD_PARAMETERS,
                                                              "message": "The given story indices are not consecutive."}})
        self.assertEqual(self.stories(), before)

    def test_unknown_fields_of_a_story_are_refused_before_anything_runs(self):
        answer = self.host.execute("SetStories", {"stories": [{"level": 0.0, "height": 3.0}]})
        self.assertFalse(answer["succeeded"])


if __name__ == "__main__":
    unittest.main()
