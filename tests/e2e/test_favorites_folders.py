"""The Favorites palette over HTTP, as an office script organises it: a folder made in the root is
read back in the tree, a Favorite's preview is one line of base64 of a PNG of the asked size, and a
folder with content is deleted only when asked to delete its content too."""

import base64
import unittest
import struct

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

SAMPLE_FAVORITES = ["Exterior Wall 300", "Floor Slab 200", "Entrance Door", "Casement 120", "Room Tag", "Dimension 1:50"]


def png_size(data):
    """(width, height) from the header of a PNG file."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", data[:8]
    length, kind = struct.unpack(">I4s", data[8:16])
    assert kind == b"IHDR" and length == 13, kind
    return struct.unpack(">II", data[16:24])


class FavoritesFoldersTest(SavedSampleTestCase):

    folder_prefix = "favorites-folders-"

    def tree(self):
        return self.host.execute_ok("GetFavoriteFolders")["rootFolder"]

    def test_a_folder_made_in_the_root_shows_in_the_tree(self):
        answer = self.host.execute_ok("CreateFavoriteFolder", {"parentPath": [], "name": "Office"})
        self.assertEqual(answer, {"folder": {"name": "Office", "path": ["Office"], "favorites": [], "subFolders": []}})
        self.host.execute_ok("CreateFavoriteFolder", {"parentPath": ["Office"], "name": "Walls"})
        root = self.tree()
        self.assertEqual((root["name"], root["path"], root["favorites"]), ("", [], SAMPLE_FAVORITES))
        self.assertEqual(root["subFolders"], [{"name": "Office", "path": ["Office"], "favorites": [], "subFolders": [
            {"name": "Walls", "path": ["Office", "Walls"], "favorites": [], "subFolders": []}]}])
        # Folder changes leave no undo entry.
        self.assertNotIn("CreateFavoriteFolder", [step.get("title") for step in self.host.call("Host.GetUndoSteps").get("steps", [])])

        moved = self.host.execute_ok("MoveFavoriteFolder", {"folder": ["Office", "Walls"], "targetFolder": []})
        self.assertEqual(moved, {"folder": ["Walls"]})
        self.assertEqual([folder["name"] for folder in self.tree()["subFolders"]], ["Office", "Walls"])

    def test_preview_is_one_line_of_base64_of_a_png(self):
        text = self.host.execute_ok("GetFavoritePreviewImage", {"favorite": "Exterior Wall 300"})["previewImage"]
        self.assertNotIn("\n", text)
        self.assertEqual(png_size(base64.b64decode(text, validate=True)), (128, 128))
        wide = self.host.execute_ok("GetFavoritePreviewImage", {"favorite": "Floor Slab 200", "imageType": "2D", "width": 300, "height": 90})
        self.assertEqual(png_size(base64.b64decode(wide["previewImage"], validate=True)), (300, 90))
        jpeg = self.host.execute_ok("GetFavoritePreviewImage", {"favorite": "Entrance Door", "format": "jpg"})
        self.assertEqual(base64.b64decode(jpeg["previewImage"])[:2], b"\xff\xd8")

    def test_an_oversized_preview_is_refused(self):
        answer = self.host.execute("GetFavoritePreviewImage", {"favorite": "Exterior Wall 300", "width": 100000})
        self.assertFalse(answer["succeeded"], answer)

    def test_a_folder_with_content_is_deleted_only_recursively(self):
        self.host.execute_ok("CreateFavoriteFolder", {"parentPath": [], "name": "Office"})
        self.host.execute_ok("CreateFavoriteFolder", {"parentPath": ["Office"], "name": "Walls"})
        refused = self.host.execute_ok("DeleteFavoriteFolder", {"path": ["Office"]})
        self.assertEqual(refused["error"]["code"], BAD_PARAMETERS, refused)
        self.assertIn("set recursive to true", refused["error"]["message"])
        self.assertEqual([folder["name"] for folder in self.tree()["subFolders"]], ["Office"])

        deleted = self.host.execute_ok("DeleteFavoriteFolder", {"path": ["Office"], "recursive": True})
        self.assertEqual(deleted, {"deletedFolder": {"name": "Office", "path": ["Office"], "favorites": [], "subFolders": [
            {"name": "Walls", "path": ["Office", "Walls"], "favorites": [], "subFolders": []}]}})
        self.assertEqual(self.tree()["subFolders"], [])

    def test_listing_and_details_of_the_sample(self):
        self.assertEqual(self.host.execute_ok("GetFavoritesByType", {"elementType": "Door"}), {"favorites": ["Entrance Door"]})
        listed = self.host.execute_ok("GetAllFavorites")["favorites"]
        self.assertEqual([favorite["name"] for favorite in listed], SAMPLE_FAVORITES)
        details = self.host.execute_ok("GetFavoriteDetails", {"favorites": ["Exterior Wall 300", "Nope"]})["favoriteDetails"]
        self.assertEqual(details[0]["elementType"], "Wall")
        self.assertEqual(details[0]["classifications"][0]["classificationId"]["classificationItemId"],
                         {"guid": "6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64"})
        self.assertIn("error", details[1])


if __name__ == "__main__":
    unittest.main()
