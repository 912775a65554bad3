"""Favorite settings over HTTP, as an office script keeps its standards: a Favorite created under a
taken name with "RenameNew" becomes "Name (2)" beside the existing one, which keeps its settings;
a Favorite made the tool default is what Host.GetToolDefaults shows for that tool (the sample's
door Favorite's part and width, which the fresh door tool does not have); and a Favorite
created from the Opening tool carries the tool's settings back to it. Every answer is checked
against the command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase

WALL = "Exterior Wall 300"
DOOR = "Entrance Door"


class FavoritesSettingsTest(SavedSampleTestCase):

    folder_prefix = "favorites-settings-"

    def settings(self, name):
        [item] = self.host.execute_ok("GetFavoriteSettings", {"favorites": [name]})["favoriteSettings"]
        return item

    def test_rename_new_on_a_taken_name_creates_name_2(self):
        answer = self.host.execute_ok("CreateFavorite", {
            "name": WALL, "source": {"favoriteName": DOOR}, "conflictPolicy": "RenameNew"})
        self.assertEqual(answer, {"name": WALL + " (2)", "outcome": "Created", "folder": []})
        self.assertEqual(self.settings(WALL + " (2)")["elementType"], "Door")
        self.assertEqual(self.settings(WALL)["elementType"], "Wall")
        names = self.host.execute_ok("GetFavoritesByType", {"elementType": "Door"})["favorites"]
        self.assertEqual(names, [DOOR, WALL + " (2)"])
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "CreateFavorite")

        # One undo takes the new Favorite away again.
        self.host.call("Host.Undo")
        self.assertIn("error", self.settings(WALL + " (2)"))

    def test_apply_to_tool_default_makes_the_tool_default(self):
        door = self.settings(DOOR)
        before = self.host.call("Host.GetToolDefaults", {"elementType": "Door"})
        self.assertEqual(self.host.execute_ok("ApplyFavoriteToToolDefault", {"favoriteName": DOOR}), {"elementType": "Door"})
        after = self.host.call("Host.GetToolDefaults", {"elementType": "Door"})
        self.assertNotEqual(after["record"]["openingBase"], before["record"]["openingBase"])
        # The sample's Favorite holds "Door Single 30" (library part 2), 1.0 m wide.
        self.assertEqual(door["libPart"]["name"], "Door Single 30")
        self.assertEqual(after["record"]["openingBase"]["libInd"], 2)
        self.assertEqual(after["record"]["openingBase"]["width"], 1.0)

    def test_the_opening_tool_settings_go_round_through_a_favorite(self):
        created = self.host.execute_ok("CreateFavorite", {"name": "Shaft", "source": {"toolDefault": "Opening"}})
        self.assertEqual(created, {"name": "Shaft", "outcome": "Created", "folder": []})
        kept = self.host.call("Host.GetToolDefaults", {"elementType": "Opening"})["opening"]
        self.assertEqual(self.host.execute_ok("ApplyFavoriteToToolDefault", {"favoriteName": "Shaft"}), {"elementType": "Opening"})
        self.assertEqual(self.host.call("Host.GetToolDefaults", {"elementType": "Opening"})["opening"], kept)
        self.assertEqual(self.settings("Shaft"), {"favorite": "Shaft", "elementType": "Opening", "folder": [],
                                                  "parameters": [], "subElements": []})


if __name__ == "__main__":
    unittest.main()
