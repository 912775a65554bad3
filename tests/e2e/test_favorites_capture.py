"""Favorites captured from placed elements over HTTP, as an office script keeps its standards: a
sample wall stored as a Favorite in a folder of the palette is listed there and by its type, and
updating it from another wall gives it that wall's settings and classification."""

import unittest

from orvak_host import SavedSampleTestCase

EXTERIOR_WALL = {"guid": "4845DF18-C471-48C3-BC8C-F668B236A5FC"}
INTERIOR_WALL = {"guid": "53D1255E-3AD1-4898-B10F-7D64CDBA7392"}
EXTERIOR_ITEM = {"guid": "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64"}
INTERIOR_ITEM = {"guid": "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B12"}


class FavoritesCaptureTest(SavedSampleTestCase):

    folder_prefix = "favorites-capture-"

    def stored(self, name):
        return self.host.call("Host.GetFavorite", {"name": name})

    def classification_items(self, name):
        details = self.host.execute_ok("GetFavoriteDetails", {"favorites": [name]})["favoriteDetails"][0]
        return [item["classificationId"]["classificationItemId"] for item in details["classifications"]]

    def test_a_captured_wall_is_listed_in_its_folder_and_takes_another_walls_settings(self):
        folder = self.host.execute_ok("CreateFavoriteFolder", {"parentPath": [], "name": "Office"})
        self.assertEqual(folder, {"folder": {"name": "Office", "path": ["Office"], "favorites": [], "subFolders": []}})
        created = self.host.execute_ok("CreateFavoritesFromElements", {"favoritesFromElements": [
            {"elementId": EXTERIOR_WALL, "favorite": "Office Wall", "folder": ["Office"]}]})
        self.assertEqual(created, {"executionResults": [{"success": True}]})

        office = self.host.execute_ok("GetFavoriteFolders")["rootFolder"]["subFolders"][0]
        self.assertEqual((office["name"], office["favorites"]), ("Office", ["Office Wall"]))
        self.assertIn("Office Wall", self.host.execute_ok("GetFavoritesByType", {"elementType": "Wall"})["favorites"])
        self.assertEqual(self.classification_items("Office Wall"), [EXTERIOR_ITEM])
        self.assertEqual(self.stored("Office Wall")["record"]["thickness"], 0.3)

        updated = self.host.execute_ok("UpdateFavoritesFromElements", {"favoritesFromElements": [
            {"elementId": INTERIOR_WALL, "favorite": "Office Wall"}, {"elementId": INTERIOR_WALL, "favorite": "No Such Favorite"}]})
        self.assertTrue(updated["executionResults"][0]["success"], updated)
        self.assertEqual(updated["executionResults"][1]["error"]["message"], "Failed to update the favorite")
        self.assertEqual(self.classification_items("Office Wall"), [INTERIOR_ITEM])
        stored = self.stored("Office Wall")
        self.assertEqual((stored["record"]["thickness"], stored["folder"]), (0.15, ["Office"]))
        titles = [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]
        self.assertEqual(titles[-2:], ["CreateFavoritesFromElements", "UpdateFavoritesFromElements"])

        # An undo is a step like any other: the wall's settings come back.
        self.host.call("Host.Undo")
        self.assertEqual(self.classification_items("Office Wall"), [EXTERIOR_ITEM])

    def test_a_taken_name_fails_alone(self):
        answer = self.host.execute_ok("CreateFavoritesFromElements", {"favoritesFromElements": [
            {"elementId": EXTERIOR_WALL, "favorite": "Exterior Wall 300"}, {"elementId": INTERIOR_WALL, "favorite": "Inner Wall"}]})
        self.assertEqual(answer["executionResults"][0]["error"]["message"], "Failed to create the favorite")
        self.assertEqual(answer["executionResults"][1], {"success": True})
        self.assertEqual(self.stored("Exterior Wall 300")["record"]["thickness"], 0.3)


if __name__ == "__main__":
    unittest.main()
