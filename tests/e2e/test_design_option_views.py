"""An architect studies two towers as design options: each option of one set holds its own wall,
a combination shows one of them, and the plan's element lists, its drawing and the 3D model show
what the combination shows as its active option is switched, emptied and the combination
deleted. Elements of the main model stay in every listing."""

import unittest

from orvak_host import SavedSampleTestCase


def option_id(guid):
    return {"designOptionId": {"guid": guid}}


def point(x, y):
    return {"x": x, "y": y}


class DesignOptionViewsTest(SavedSampleTestCase):
    folder_prefix = "design-option-views-"

    def setUp(self):
        super().setUp()
        self.assertEqual(self.host.execute_ok("CreateDesignOptionSets", {"designOptionSets": ["Tower"]}),
                         {"executionResults": [{"success": True}]})
        created = self.host.execute_ok("CreateDesignOptions", {"designOptions": [
            {"name": "Slim", "id": "T-S", "ownerSetName": "Tower"},
            {"name": "Wide", "id": "T-W", "ownerSetName": "Tower"}]})["designOptionIdsOrErrors"]
        self.slim, self.wide = (entry["designOptionId"]["guid"] for entry in created)
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(20, 0), "endCoordinate": point(24, 0), "height": 30.0, "thickness": 0.3},
            {"begCoordinate": point(20, 5), "endCoordinate": point(30, 5), "height": 20.0, "thickness": 0.3}]})["elements"]
        self.slim_wall, self.wide_wall = (entry["elementId"]["guid"] for entry in walls)
        moved = self.host.execute_ok("MoveElementsToDesignOptions", {"elementDesignOptionPairs": [
            {"elementId": {"guid": self.slim_wall}, "designOptionId": {"guid": self.slim}},
            {"elementId": {"guid": self.wide_wall}, "designOptionId": {"guid": self.wide}}]})
        self.assertEqual(moved, {"executionResults": [{"success": True}] * 2})
        combination = self.host.execute_ok("CreateDesignOptionCombinations", {"designOptionCombinations": [
            {"name": "Tower study", "activeDesignOptions": [option_id(self.slim)]}]})["designOptionCombinationIdsOrErrors"][0]
        self.study = combination["designOptionCombinationId"]["guid"]
        self.main_walls = [guid for guid in self.walls() if guid not in (self.slim_wall, self.wide_wall)]
        # The sample's canopy post stands in "Canopy A" of the set "Entrance", which the study leaves out.
        canopy_a = next(entry["designOptionId"] for entry in self.host.execute_ok("GetDesignOptions", {})["designOptions"]
                        if entry["name"] == "Canopy A")
        canopy = [e["elementId"]["guid"] for e in self.host.execute_ok("GetElementsOfDesignOptions", {
            "designOptions": [{"designOptionId": canopy_a}]})["elementsOfDesignOptions"][0]["elements"]]
        self.post, self.canopy = canopy[0], set(canopy)   # the column, then its segment

    def walls(self):
        return [e["elementId"]["guid"] for e in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]]

    def columns(self):
        return [e["elementId"]["guid"] for e in self.host.execute_ok("GetElementsByType", {"elementType": "Column"})["elements"]]

    def all_elements(self, filters=None):
        parameters = {"filters": filters} if filters else {}
        return {e["elementId"]["guid"] for e in self.host.execute_ok("GetAllElements", parameters)["elements"]}

    def drawn(self, guids):
        answer = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})
        return [bool(item["primitives"]) for item in answer["drawingPrimitivesOfElements"]]

    def show(self, combination=None):
        parameters = {"designOptionCombinationId": {"guid": combination}} if combination else {}
        self.assertEqual(self.host.call("Host.ShowDesignOptionCombination", parameters), {})

    def body_count(self):
        counts = self.host.execute_ok("Get3DModelCounts")["counts"]
        return next(entry["count"] for entry in counts if entry["componentType"] == "Body")

    def bodies_of(self, guids):
        answer = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})
        return [len(item["bodies"]) for item in answer["geometries3D"]]

    def test_the_plan_lists_and_draws_what_its_combination_shows(self):
        everything = self.all_elements()
        # No combination chosen: the plan shows every option.
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall, self.wide_wall])
        self.assertEqual(self.drawn([self.slim_wall, self.wide_wall]), [True, True])

        self.show(self.study)
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall])
        self.assertEqual(self.all_elements(), everything - {self.wide_wall} - self.canopy)
        self.assertNotIn(self.post, self.columns(), "the study shows no option of the set Entrance")
        self.assertEqual(self.drawn([self.slim_wall, self.wide_wall]), [True, False])

        # Switching the study's option switches the listings with it.
        answer = self.host.execute_ok("ActivateDesignOptionsInCombinations", {"designOptionsToActivate": [
            {"designOptionCombinationId": {"guid": self.study}, "designOptionId": {"guid": self.wide}}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.walls(), self.main_walls + [self.wide_wall])
        self.assertEqual(self.drawn([self.slim_wall, self.wide_wall]), [False, True])
        # The step is undone like any other: the study shows the slim tower again.
        self.host.call("Host.Undo")
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall])

        answer = self.host.execute_ok("SetActiveDesignOptionsInCombinations", {"activeDesignOptionsInCombinations": [
            {"designOptionCombinationId": {"guid": self.study}, "activeDesignOptions": []}]})
        self.assertEqual(answer, {"executionResults": [{"success": True}]})
        self.assertEqual(self.walls(), self.main_walls)

        # The window shows every option again once its combination is gone, or none is chosen.
        self.host.execute_ok("DeleteDesignOptionCombinations", {"designOptionCombinations": [
            {"designOptionCombinationId": {"guid": self.study}}]})
        self.assertEqual(self.all_elements(), everything)
        self.host.call("Host.Undo")
        self.assertEqual(self.walls(), self.main_walls)
        self.show()
        self.assertEqual(self.all_elements(), everything)

    def in_3d(self):
        guids = [self.slim_wall, self.wide_wall, self.post]
        answer = self.host.execute_ok("FilterElements", {"elements": [{"elementId": {"guid": g}} for g in guids], "filters": ["IsVisibleIn3D"]})
        return [guid in {item["elementId"]["guid"] for item in answer["elements"]} for guid in guids]

    def test_the_3d_window_shows_what_its_own_combination_shows(self):
        everything = self.all_elements(["IsVisibleIn3D"])
        bodies = self.body_count()
        # The plan's combination is the plan's: the 3D window keeps showing every option.
        self.show(self.study)
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall])
        self.assertEqual(self.in_3d(), [True, True, True])
        self.assertEqual(self.body_count(), bodies)
        self.show()

        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.all_elements(["IsVisibleIn3D"]), everything)
        slim, wide, post = self.bodies_of([self.slim_wall, self.wide_wall, self.post])
        self.assertTrue(slim and wide and post)
        self.show(self.study)
        self.assertEqual(self.all_elements(["IsVisibleIn3D"]), everything - {self.wide_wall} - self.canopy)
        self.assertEqual(self.in_3d(), [True, False, False])
        self.assertEqual(self.bodies_of([self.slim_wall, self.wide_wall, self.post]), [slim, 0, 0])
        self.assertEqual(self.body_count(), bodies - wide - post)
        self.host.execute_ok("ActivateDesignOptionsInCombinations", {"designOptionsToActivate": [
            {"designOptionCombinationId": {"guid": self.study}, "designOptionId": {"guid": self.wide}}]})
        self.assertEqual(self.all_elements(["IsVisibleIn3D"]), everything - {self.slim_wall} - self.canopy)
        self.assertEqual(self.in_3d(), [False, True, False])
        self.assertEqual(self.bodies_of([self.slim_wall, self.wide_wall, self.post]), [0, wide, 0])
        self.assertEqual(self.body_count(), bodies - slim - post)

    def test_an_unknown_combination_is_refused_and_the_choice_is_kept_with_the_project(self):
        self.show(self.study)
        answer = self.host.request("Host.ShowDesignOptionCombination", {
            "designOptionCombinationId": {"guid": "11111111-2222-3333-4444-555555555555"}})
        self.assertFalse(answer["succeeded"])
        self.assertEqual(answer["error"]["message"], "There is no design option combination with this guid.")
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall])
        # The window's choice is kept with the project.
        saved = self.path("Study.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.walls(), self.main_walls + [self.slim_wall])


if __name__ == "__main__":
    unittest.main()
