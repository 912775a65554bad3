"""The story structure over HTTP on the sample project: reading it and rebuilding it from a list;
a story left out of the list is deleted with its elements and what goes with them, and a story
moved to another level takes its elements along, each in one step that Undo takes back."""

import unittest

from orvak_host import HostTestCase, SavedSampleTestCase

SOUTH_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}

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


class StoryDeletionTest(SavedSampleTestCase):

    def stories(self):
        return [(story["index"], story["name"]) for story in self.host.execute_ok("GetStories")["stories"]]

    def all_elements(self):
        return {item["elementId"]["guid"] for item in self.host.execute_ok("GetAllElements")["elements"]}

    def group_members(self, group):
        answer = self.host.execute_ok("GetElementsOfGroups", {"groups": [{"groupId": group}]})["elementsOfGroups"][0]
        return [item["elementId"]["guid"] for item in answer["elements"]]

    def test_a_deleted_story_takes_its_wall_window_and_label_and_undo_brings_them_back(self):
        sample = [{key: story[key] for key in ("index", "level", "name", "dispOnSections")}
                  for story in self.host.execute_ok("GetStories")["stories"]]
        roof = sample + [{"level": 6.0, "name": "Roof"}]
        self.assertEqual(self.host.execute_ok("SetStories", {"stories": roof}), {"success": True})
        before = self.all_elements()
        wall = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 200.0, "y": 0.0}, "endCoordinate": {"x": 206.0, "y": 0.0}, "floorIndex": 2}]})["elements"][0]["elementId"]
        window = self.host.execute_ok("CreateWindows", {"windowsData": [{"ownerWallId": wall, "centerOffset": 3.0}]})["elements"][0]["elementId"]
        label = self.host.execute_ok("CreateLabels", {"labelsData": [{"parentElementId": window, "text": "W-1"}]})["elements"][0]["elementId"]
        group = self.host.execute_ok("CreateGroups", {"elementGroups": [{"elements": [{"elementId": wall}, {"elementId": SOUTH_WALL}]}]})
        group = group["groupGuids"][0]["groupId"]
        on_roof = {wall["guid"], window["guid"], label["guid"]}
        self.assertEqual(self.all_elements(), before | on_roof)

        # The sample's stories again: the roof goes, and its elements with it.
        self.assertEqual(self.host.execute_ok("SetStories", {"stories": sample}), {"success": True})
        self.assertEqual(self.stories(), [(0, "Ground Floor"), (1, "First Floor")])
        self.assertEqual(self.all_elements(), before)
        self.assertEqual(self.group_members(group), [SOUTH_WALL["guid"]])
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "Story Settings")

        self.host.call("Host.Undo")
        self.assertEqual(self.stories(), [(0, "Ground Floor"), (1, "First Floor"), (2, "Roof")])
        self.assertEqual(self.all_elements(), before | on_roof)
        self.assertEqual(self.group_members(group), [wall["guid"], SOUTH_WALL["guid"]])
        self.host.call("Host.Redo")
        self.assertEqual(self.all_elements(), before)
        self.assertEqual(self.group_members(group), [SOUTH_WALL["guid"]])


class StoryLevelUndoTest(SavedSampleTestCase):

    def sample_stories(self):
        return [{key: story[key] for key in ("index", "level", "name", "dispOnSections")}
                for story in self.host.execute_ok("GetStories")["stories"]]

    def wall_level(self, wall):
        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": wall}]})["detailsOfElements"][0]
        return details["details"]["zCoordinate"]

    def story_rows(self):
        return [(story["index"], story["level"], story["name"]) for story in self.host.execute_ok("GetStories")["stories"]]

    def test_a_story_moved_up_takes_its_wall_and_window_and_one_undo_takes_back_the_whole_command(self):
        wall = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 200.0, "y": 0.0}, "endCoordinate": {"x": 206.0, "y": 0.0},
             "zCoordinate": 3.0, "height": 3.0}]})["elements"][0]["elementId"]
        window = self.host.execute_ok("CreateWindows", {"windowsData": [{"ownerWallId": wall, "centerOffset": 3.0}]})["elements"][0]["elementId"]
        self.assertAlmostEqual(self.wall_level(wall), 3.0, delta=1e-9)
        self.assertEqual(self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": wall}]})
                         ["detailsOfElements"][0]["floorIndex"], 1)
        sample = self.story_rows()
        self.assertEqual(sample, [(0, 0.0, "Ground Floor"), (1, 3.0, "First Floor")])

        # One request: the ground floor renamed, the first floor up by 0.5 m, a roof added.
        stories = self.sample_stories()
        stories[0]["name"] = "Street Level"
        stories[1]["level"] = 3.5
        stories.append({"level": 7.0, "name": "Roof"})
        self.assertEqual(self.host.execute_ok("SetStories", {"stories": stories}), {"success": True})
        changed = [(0, 0.0, "Street Level"), (1, 3.5, "First Floor"), (2, 7.0, "Roof")]
        self.assertEqual(self.story_rows(), changed)
        # The wall stands on the first floor with no offset: its base is the story's new level.
        self.assertAlmostEqual(self.wall_level(wall), 3.5, delta=1e-9)
        elements = {item["elementId"]["guid"] for item in self.host.execute_ok("GetAllElements")["elements"]}
        self.assertIn(window["guid"], elements)

        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Story Settings"})
        self.assertEqual(self.story_rows(), sample)
        self.assertAlmostEqual(self.wall_level(wall), 3.0, delta=1e-9)
        self.assertEqual(self.host.call("Host.Redo"), {"redone": "Story Settings"})
        self.assertEqual(self.story_rows(), changed)
        self.assertAlmostEqual(self.wall_level(wall), 3.5, delta=1e-9)
        # The next Undo before the story change is of the window.
        self.host.call("Host.Undo")
        self.assertEqual(self.host.call("Host.Undo")["undone"], "Create Windows")


if __name__ == "__main__":
    unittest.main()
