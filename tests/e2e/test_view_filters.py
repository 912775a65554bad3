"""A script sets the display filters of the sample's windows and the floor plan's ghost story: the
story below the first floor in a color of its own, the core only in the floor plan, the existing
plan as renovation filter (named in another letter case) and, from Archicad 30, another graphic
override combination. Every answer is checked against the command's response schema."""

import json
import unittest

from orvak_host import SavedSampleTestCase, ac_version

SECTION = {"guid": "EE0CABDE-3F5D-4006-8A9F-3D369DA9767B"}
BLUE = {"red": 0.2, "green": 0.4, "blue": 1.0}


class ViewFiltersTest(SavedSampleTestCase):

    def floor_plan_trace(self):
        project = json.loads(self.host.call("Host.GetProjectState")["state"])["project"]
        return [trace for trace in project.get("traceReferences", []) if trace["database"] is None]

    def test_the_story_below_the_first_floor_as_ghost_story(self):
        self.host.call("Host.SetActiveStory", {"index": 1})
        self.assertEqual(self.host.execute_ok("SetGhostStorySettings", {"on": True, "showBelow": True, "ghostColor": BLUE}),
                         {"success": True})
        ghost = self.host.execute_ok("GetGhostStorySettings")
        self.assertEqual({key: ghost[key] for key in ("on", "showOne", "showAbove", "showBelow", "storyIndex", "ghostColor")},
                         {"on": True, "showOne": False, "showAbove": False, "showBelow": True, "storyIndex": 0, "ghostColor": BLUE})
        self.assertIn("Wall", ghost["filter"])
        self.assertEqual([(trace["reference"], trace["storyMode"]) for trace in self.floor_plan_trace()], [(None, 3)])

        # The record came in one undoable step, and its undo takes it away again.
        self.host.call("Host.Undo")
        self.assertEqual(self.floor_plan_trace(), [])
        self.assertFalse(self.host.execute_ok("GetGhostStorySettings")["on"])

    def test_from_a_section_the_section_stays_current(self):
        self.host.call("Host.ChangeWindow", {"databaseId": SECTION})
        self.assertEqual(self.host.execute_ok("SetGhostStorySettings", {"showOne": True, "storyIndex": 1}), {"success": True})
        self.assertTrue(self.host.execute_ok("GetGhostStorySettings")["showOne"])
        self.assertEqual(self.host.execute_ok("GetGridSettings")["database"]["databaseId"], SECTION)
        refused = self.host.execute_ok("SetGhostStorySettings", {"showOne": True, "showAbove": True})
        self.assertEqual(refused["error"]["code"], -2130313112)
        self.assertEqual(self.host.execute_ok("GetGridSettings")["database"]["databaseId"], SECTION)

    def test_a_traced_section_stays_until_a_story_is_chosen(self):
        self.host.call("Host.SetTraceReference", {"referenceDatabaseId": SECTION})
        self.assertEqual(self.host.execute_ok("SetGhostStorySettings", {"on": False}), {"success": True})
        self.assertEqual([(trace["reference"], trace["on"]) for trace in self.floor_plan_trace()], [(SECTION["guid"], False)])
        self.assertEqual(self.host.execute_ok("SetGhostStorySettings", {"showBelow": True}), {"success": True})
        self.assertEqual([(trace["reference"], trace["storyMode"], trace["on"]) for trace in self.floor_plan_trace()], [(None, 3, False)])

    def test_core_only_in_the_floor_plan_is_saved_with_the_project(self):
        self.assertEqual(self.host.execute_ok("SetStructureDisplay", {"structureDisplay": "CoreOnly"}), {"success": True})
        self.assertEqual(self.host.execute_ok("GetStructureDisplay"), {"structureDisplay": "CoreOnly", "is3D": False})
        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        self.assertEqual(self.host.execute_ok("GetStructureDisplay"), {"structureDisplay": "EntireStructure", "is3D": True})

        saved = self.path("CoreOnly.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.host.execute_ok("GetStructureDisplay"), {"structureDisplay": "CoreOnly", "is3D": False})

    def test_the_existing_plan_named_in_another_letter_case(self):
        listed = self.host.execute_ok("GetRenovationFilters")
        by_name = {entry["name"]: entry["renovationFilterId"] for entry in listed["renovationFilters"]}
        self.assertEqual(list(by_name), ["Existing Plan", "Demolition Plan", "New Construction", "Planned Status"])
        self.assertEqual(listed["activeRenovationFilterId"], by_name["Planned Status"])

        self.assertEqual(self.host.execute_ok("SetActiveRenovationFilter", {"name": "existing plan"}), {"success": True})
        self.assertEqual(self.host.execute_ok("GetRenovationFilters")["activeRenovationFilterId"], by_name["Existing Plan"])
        self.host.call("Host.ChangeWindow", {"databaseId": SECTION})
        self.assertEqual(self.host.execute_ok("GetRenovationFilters")["activeRenovationFilterId"], by_name["Planned Status"])

    def test_another_graphic_override_combination(self):
        if ac_version() < 30:
            for command, parameters in (("GetActiveGraphicalOverrideCombination", None),
                                        ("SetActiveGraphicalOverrideCombination", {"name": "Renovation Colors"})):
                answer = self.host.execute_ok(command, parameters)
                self.assertEqual(answer["error"], {"code": -2130312313, "message": "Available from Archicad 30."})
            return
        self.assertEqual(self.host.execute_ok("GetActiveGraphicalOverrideCombination")["name"], "No Overrides")
        self.assertEqual(self.host.execute_ok("SetActiveGraphicalOverrideCombination", {"name": "Renovation Colors"}), {"success": True})
        applied = self.host.execute_ok("GetActiveGraphicalOverrideCombination")
        self.assertEqual(applied["name"], "Renovation Colors")
        self.assertEqual(self.host.execute_ok("SetActiveGraphicalOverrideCombination", {"combinationId": applied["combinationId"]}),
                         {"success": True})


if __name__ == "__main__":
    unittest.main()
