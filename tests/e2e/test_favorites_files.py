"""Favorites files over HTTP, as an office script moves its standards between projects: an export
writes one XML file per Favorite into a folder, and importing them again resolves the names the
project has already by the policy asked for."""

import json
import os
import unittest
import xml.etree.ElementTree as ElementTree

from orvak_host import SavedSampleTestCase

SAMPLE_FAVORITES = ["Exterior Wall 300", "Floor Slab 200", "Entrance Door", "Casement 120", "Room Tag", "Dimension 1:50"]
NAME_ALREADY_USED = 0x810600E4 - (1 << 32)


class FavoritesFilesTest(SavedSampleTestCase):

    folder_prefix = "favorites-files-"

    def names(self):
        return [favorite["name"] for favorite in self.host.execute_ok("GetAllFavorites")["favorites"]]

    def export_wall(self, folder):
        answer = self.host.execute_ok("ExportFavorites", {"path": folder, "format": "xml", "names": ["Exterior Wall 300"]})
        self.assertEqual(answer, {"success": True})

    def test_xml_export_writes_one_file_per_favorite(self):
        folder = self.path("wall-only")
        self.export_wall(folder)
        self.assertEqual(os.listdir(folder), ["Exterior Wall 300.xml"])
        root = ElementTree.parse(os.path.join(folder, "Exterior Wall 300.xml")).getroot()
        self.assertEqual((root.tag, root.get("name")), ("Favorite", "Exterior Wall 300"))
        settings = json.loads(root.find("Settings").text)
        self.assertEqual(settings["type"], "Wall")
        self.assertEqual(settings["classifications"][0]["item"], "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64")

        everything = self.path("everything")
        self.assertEqual(self.host.execute_ok("ExportFavorites", {"path": everything, "format": "xml"}), {"success": True})
        self.assertEqual(sorted(os.listdir(everything)), sorted(name.replace(":", "_") + ".xml" for name in SAMPLE_FAVORITES))

    def test_each_policy_resolves_a_name_the_project_has(self):
        folder = self.path("policies")
        self.export_wall(folder)
        wall = self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Exterior Wall 300"]})["favoriteDetails"][0]

        refused = self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml"})
        self.assertEqual(refused["error"]["code"], NAME_ALREADY_USED, refused)
        self.assertIn("'Exterior Wall 300'", refused["error"]["message"])
        self.assertEqual(self.names(), SAMPLE_FAVORITES)

        for policy in ("Skip", "OverwriteExisting"):
            with self.subTest(policy=policy):
                self.assertEqual(self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml", "conflictPolicy": policy}), {})
                self.assertEqual(self.names(), SAMPLE_FAVORITES)

        answer = self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml", "conflictPolicy": "RenameNew"})
        self.assertEqual(answer, {})
        self.assertEqual(self.names(), SAMPLE_FAVORITES + ["Exterior Wall 300 (2)"])
        copy = self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Exterior Wall 300 (2)"]})["favoriteDetails"][0]
        self.assertEqual({key: value for key, value in copy.items() if key != "favorite"},
                         {key: value for key, value in wall.items() if key != "favorite"})

    def test_imported_into_a_folder_of_the_palette(self):
        folder = self.path("into-office")
        self.export_wall(folder)
        self.host.execute_ok("CreateFavoriteFolder", {"parentPath": [], "name": "Office"})
        answer = self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml", "fileNames": ["Exterior Wall 300.xml"],
                                                          "targetFolder": ["Office"], "conflictPolicy": "RenameNew"})
        self.assertEqual(answer, {})
        office = self.host.execute_ok("GetFavoriteFolders")["rootFolder"]["subFolders"][0]
        self.assertEqual((office["name"], office["favorites"]), ("Office", ["Exterior Wall 300 (2)"]))

        outside = self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml", "fileNames": ["../into-office/Exterior Wall 300.xml"]})
        self.assertEqual(outside["error"]["code"], 0x81060068 - (1 << 32), outside)

    def test_a_deleted_favorite_comes_back_from_its_file(self):
        folder = self.path("brought-back")
        self.export_wall(folder)
        wall = self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Exterior Wall 300"]})["favoriteDetails"][0]
        deleted = self.host.execute_ok("DeleteFavorites", {"favorites": ["Exterior Wall 300"]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertNotIn("Exterior Wall 300", self.names())

        self.assertEqual(self.host.execute_ok("ImportFavorites", {"path": folder, "format": "xml"}), {})
        self.assertIn("Exterior Wall 300", self.names())
        self.assertEqual(self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Exterior Wall 300"]})["favoriteDetails"][0], wall)

    def test_prefs_rename_new_keeps_both(self):
        prefs = self.path("all.prefs")
        self.assertEqual(self.host.execute_ok("ExportFavorites", {"path": prefs}), {"success": True})
        answer = self.host.execute_ok("ImportFavorites", {"path": prefs, "conflictPolicy": "RenameNew"})
        self.assertEqual(answer, {"firstConflictName": "Exterior Wall 300"})
        self.assertEqual(self.names(), SAMPLE_FAVORITES + [name + " (2)" for name in SAMPLE_FAVORITES])


if __name__ == "__main__":
    unittest.main()
