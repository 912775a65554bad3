"""A script gives the sample's "Exterior Wall 300" Favorite to the garden wall, keeping its height:
the profiled wall becomes a basic wall of the Favorite's material and stays where it was, with its own height (the
values expected are read from the wall before the call), and one undo takes the change back. Made
the tool defaults with ApplyFavoritesToElementDefaults, the Favorite is what Host.GetToolDefaults
shows for the wall tool. Every answer is checked against the command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase

GARDEN_WALL = "4B35A027-9BEB-4A9D-BE64-F8AE81D1200F"
FAVORITE = "Exterior Wall 300"


class FavoritesApplyTest(SavedSampleTestCase):

    def wall(self):
        return self.host.call("Host.GetElementRecord", {"elementId": {"guid": GARDEN_WALL}})

    def test_the_wall_takes_the_favorite_and_keeps_its_height_and_place(self):
        before = self.wall()
        self.assertNotEqual(before["record"].get("buildingMaterial"), 2)
        answer = self.host.execute_ok("ApplyFavoritesToElements", {
            "favoritesToApply": [{"elementId": {"guid": GARDEN_WALL}, "favorite": FAVORITE}],
            "keepFields": ["height"]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        after = self.wall()
        for field in ("begC", "endC", "height", "bottomOffset"):
            self.assertEqual(after["record"].get(field), before["record"].get(field), field)
        self.assertEqual(after["floorInd"], before["floorInd"])
        # The Favorite's own settings: a basic wall of building material 2 on layer 2.
        self.assertEqual((after["layer"], after["record"].get("buildingMaterial")), (2, 2))
        self.assertEqual(after["record"].get("modelElemStructureType", 0), 0)
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "ApplyFavoritesToElements")

        self.host.call("Host.Undo")
        self.assertEqual(self.wall(), before)

    def test_the_favorite_becomes_the_wall_tool_default(self):
        self.assertNotEqual(self.host.call("Host.GetToolDefaults", {"elementType": "Wall"})["layer"], 2)
        answer = self.host.execute_ok("ApplyFavoritesToElementDefaults", {"favorites": [FAVORITE]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        defaults = self.host.call("Host.GetToolDefaults", {"elementType": "Wall"})
        self.assertEqual(defaults["layer"], 2)
        self.assertEqual(defaults["record"]["buildingMaterial"], 2)
        self.assertEqual(defaults["record"]["thickness"], 0.3)
        self.assertEqual(defaults["record"]["height"], 3.0)


if __name__ == "__main__":
    unittest.main()
