"""A coordinator's refurbishment job on the sample: three walls to be demolished, three new ones and
one that stays, then each of Archicad's four renovation filters in turn. The filter bits, the floor
plan's drawing and the 3D model show what each filter shows, hides or overrides, and the project
file keeps the filters and the one each window uses."""

import unittest

from orvak_host import SavedSampleTestCase

# Per status, what each filter does: "S" shows, "O" shows overridden, "H" hides.
FILTERS = {
    "Existing Plan": {"Existing": "S", "To Be Demolished": "S", "New": "H"},
    "Demolition Plan": {"Existing": "S", "To Be Demolished": "O", "New": "H"},
    "New Construction": {"Existing": "S", "To Be Demolished": "H", "New": "S"},
    "Planned Status": {"Existing": "S", "To Be Demolished": "S", "New": "S"},
}


def items(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def point(x, y):
    return {"x": x, "y": y}


class RenovationFiltersTest(SavedSampleTestCase):

    def setUp(self):
        super().setUp()
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": point(40, 2 * i), "endCoordinate": point(45, 2 * i), "height": 3.0, "thickness": 0.2}
            for i in range(7)]})
        guids = [item["elementId"]["guid"] for item in walls["elements"]]
        self.assertEqual(len(guids), 7, walls)
        self.status_of = dict(zip(guids, ["Existing"] + ["To Be Demolished"] * 3 + ["New"] * 3))
        category = next(entry for entry in self.host.execute_ok("GetElementCategories")["categories"]
                        if entry["type"] == "RenovationStatus")
        value_of = {value["name"]: value["categoryValueId"] for value in category["values"]}
        answer = self.host.execute_ok("SetCategoryValuesOfElements", {"elementCategoryValues": [
            {"elementId": {"guid": guid}, "type": "RenovationStatus", "categoryValueId": value_of[status]}
            for guid, status in self.status_of.items()]})
        self.assertEqual(answer["executionResults"], [{"success": True}] * 7)
        self.filter_id = {entry["name"]: entry["renovationFilterId"]
                          for entry in self.host.execute_ok("GetRenovationFilters")["renovationFilters"]}

    def filtered(self, filter_name):
        answer = self.host.execute_ok("FilterElements", {"elements": items(self.status_of), "filters": [filter_name]})
        return {item["elementId"]["guid"] for item in answer["elements"]}

    def expected(self, filter_name, marks):
        return {guid for guid, status in self.status_of.items() if FILTERS[filter_name][status] in marks}

    def test_each_filter_shows_hides_and_overrides_by_status_in_the_bits_and_the_drawing(self):
        for name in FILTERS:
            with self.subTest(filter=name):
                self.assertEqual(self.host.execute_ok("SetActiveRenovationFilter", {"renovationFilterId": self.filter_id[name]}),
                                 {"success": True})
                self.assertEqual(self.filtered("IsVisibleByRenovation"), self.expected(name, "SO"))
                self.assertEqual(self.filtered("IsOverriddenByRenovation"), self.expected(name, "O"))
                drawn = self.host.execute_ok("GetDrawingPrimitivesOfElements", {"elements": items(self.status_of)})
                shown = {guid for guid, item in zip(self.status_of, drawn["drawingPrimitivesOfElements"]) if item["primitives"]}
                self.assertEqual(shown, self.expected(name, "SO"), "a hidden wall draws nothing, the others draw")
        # A listing asked for visible elements follows the filter too.
        self.host.execute_ok("SetActiveRenovationFilter", {"name": "New Construction"})
        listed = self.host.execute_ok("GetElementsByType", {"elementType": "Wall", "filters": ["IsVisibleByRenovation"]})
        listed = {item["elementId"]["guid"] for item in listed["elements"]}
        self.assertEqual(listed & set(self.status_of), self.expected("New Construction", "SO"))

    def test_a_section_lists_what_its_own_filter_shows(self):
        answer = self.host.execute_ok("CreateSections", {"sectionsData": [
            {"startCoordinate": point(42.5, -1), "endCoordinate": point(42.5, 13), "depth": 5, "name": "Refurbishment"}]})
        section = answer["elements"][0]["elementId"]
        record = self.host.call("Host.GetElementRecord", {"elementId": section})["record"]
        self.host.call("Host.ChangeWindow", {"databaseId": {"guid": record["databaseID"]}})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})

        def listed():
            answer = self.host.execute_ok("GetAllElements", {"filters": ["IsVisibleByRenovation"]})
            return {item["elementId"]["guid"] for item in answer["elements"]} & set(self.status_of)

        self.assertEqual(listed(), set(self.status_of))
        self.assertEqual(self.host.execute_ok("SetActiveRenovationFilter", {"name": "New Construction"}), {"success": True})
        self.assertEqual(listed(), self.expected("New Construction", "SO"), "a section element is judged by its wall")

    def test_the_3d_window_shows_what_its_own_filter_shows(self):
        def bodies():
            answer = self.host.execute_ok("Get3DGeometryOfElements", {"elements": items(self.status_of)})
            return {guid: len(item["bodies"]) for guid, item in zip(self.status_of, answer["geometries3D"])}

        def body_count():
            counts = self.host.execute_ok("Get3DModelCounts")["counts"]
            return next(entry["count"] for entry in counts if entry["componentType"] == "Body")

        all_bodies, all_count = bodies(), body_count()
        self.assertTrue(all(all_bodies.values()), all_bodies)
        # The floor plan's filter is the floor plan's: the 3D window keeps its own.
        self.host.execute_ok("SetActiveRenovationFilter", {"name": "Existing Plan"})
        self.assertEqual(bodies(), all_bodies)

        self.host.call("Host.ChangeWindow", {"windowType": "3DModel"})
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(self.host.execute_ok("SetActiveRenovationFilter", {"name": "New Construction"}), {"success": True})
        shown = bodies()
        self.assertEqual({guid for guid, count in shown.items() if count}, self.expected("New Construction", "SO"))
        demolished = [guid for guid, status in self.status_of.items() if status == "To Be Demolished"]
        self.assertEqual(body_count(), all_count - sum(all_bodies[guid] for guid in demolished))
        self.assertEqual(self.filtered("IsVisibleIn3D"), self.expected("New Construction", "SO"))
        # The box of a hidden wall is still its geometry's.
        boxes = self.host.execute_ok("Get3DBoundingBoxes", {"elements": items(demolished[:1])})["boundingBoxes3D"][0]
        self.assertAlmostEqual(boxes["boundingBox3D"]["xMax"] - boxes["boundingBox3D"]["xMin"], 5.0, places=3)

    def test_the_saved_project_keeps_the_filters_and_what_each_window_uses(self):
        self.host.execute_ok("SetActiveRenovationFilter", {"name": "Demolition Plan"})
        saved = self.path("Refurbishment.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        listed = self.host.execute_ok("GetRenovationFilters")
        self.assertEqual({entry["name"]: entry["renovationFilterId"] for entry in listed["renovationFilters"]}, self.filter_id)
        self.assertEqual(listed["activeRenovationFilterId"], self.filter_id["Demolition Plan"])
        self.assertEqual(self.filtered("IsOverriddenByRenovation"), self.expected("Demolition Plan", "O"))
        self.assertEqual(self.filtered("IsVisibleByRenovation"), self.expected("Demolition Plan", "SO"))


if __name__ == "__main__":
    unittest.main()
