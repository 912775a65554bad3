"""Renaming, moving and deleting a Favorite over HTTP, as an office script tidies the palette: each
step shows in the folder tree and in the listing by type, a batch answers per name, and undo brings
a deleted Favorite back where it was."""

import unittest

from orvak_host import SavedSampleTestCase

NAME_NOT_FOUND = -2130313113  # 0x81060067
NAME_TAKEN = -2130312988  # 0x810600E4


class FavoritesRenameTest(SavedSampleTestCase):

    folder_prefix = "favorites-rename-"

    def tree(self):
        return self.host.execute_ok("GetFavoriteFolders")["rootFolder"]

    def walls(self):
        return self.host.execute_ok("GetFavoritesByType", {"elementType": "Wall"})["favorites"]

    def test_rename_move_into_a_new_folder_and_delete(self):
        root_names = self.tree()["favorites"]
        self.assertIn("Exterior Wall 300", root_names)

        renamed = self.host.execute_ok("RenameFavorites", {"renames": [{"oldName": "Exterior Wall 300", "newName": "Facade Wall 300"}]})
        self.assertEqual(renamed, {"executionResults": [{"success": True}]})
        self.assertEqual(self.walls(), ["Facade Wall 300"])
        # Same place in the root, new name.
        self.assertEqual(self.tree()["favorites"], [name if name != "Exterior Wall 300" else "Facade Wall 300" for name in root_names])

        self.host.execute_ok("CreateFavoriteFolder", {"parentPath": [], "name": "Office"})
        moved = self.host.execute_ok("MoveFavorites", {"favorites": ["Facade Wall 300"], "targetPath": ["Office"]})
        self.assertEqual(moved, {"executionResults": [{"success": True}]})
        root = self.tree()
        self.assertNotIn("Facade Wall 300", root["favorites"])
        self.assertEqual(root["subFolders"], [{"name": "Office", "path": ["Office"], "favorites": ["Facade Wall 300"], "subFolders": []}])
        self.assertEqual(self.walls(), ["Facade Wall 300"])

        deleted = self.host.execute_ok("DeleteFavorites", {"favorites": ["Facade Wall 300"]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertEqual(self.tree()["subFolders"][0]["favorites"], [])
        self.assertEqual(self.walls(), [])

        # Undo is a step like any other: the Favorite comes back in its folder, with its settings.
        self.host.call("Host.Undo")
        self.assertEqual(self.tree()["subFolders"][0]["favorites"], ["Facade Wall 300"])
        details = self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Facade Wall 300"]})["favoriteDetails"]
        self.assertEqual(details[0]["elementType"], "Wall")

    def test_batches_answer_per_name(self):
        renamed = self.host.execute_ok("RenameFavorites", {"renames": [
            {"oldName": "Nope", "newName": "Anything"},
            {"oldName": "Floor Slab 200", "newName": "Casement 120"},
            {"oldName": "Floor Slab 200", "newName": "Floor Slab 250"}]})["executionResults"]
        self.assertEqual([result.get("error", {}).get("code") for result in renamed], [NAME_NOT_FOUND, NAME_TAKEN, None])

        moved = self.host.execute_ok("MoveFavorites", {"favorites": ["Floor Slab 250"], "targetPath": ["Missing"]})
        self.assertEqual(moved["error"]["code"], NAME_NOT_FOUND, moved)
        self.assertEqual(self.tree()["subFolders"], [])

        deleted = self.host.execute_ok("DeleteFavorites", {"favorites": ["Floor Slab 250", "Floor Slab 250"]})["executionResults"]
        self.assertEqual(deleted[0], {"success": True})
        self.assertEqual(deleted[1]["error"]["code"], NAME_NOT_FOUND)
        self.assertEqual(self.host.execute_ok("GetFavoritesByType", {"elementType": "Slab"}), {"favorites": []})

    def test_a_rename_without_the_new_name_is_refused_by_archicad(self):
        answer = self.host.execute_ok("RenameFavorites", {"renames": [{"oldName": "Entrance Door"}]})
        self.assertEqual(answer["executionResults"][0]["success"], False)
        self.assertEqual(self.host.execute_ok("GetFavoritesByType", {"elementType": "Door"}), {"favorites": ["Entrance Door"]})


if __name__ == "__main__":
    unittest.main()
