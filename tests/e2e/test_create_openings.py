"""Windows and doors placed by a script over HTTP: with the section window of the sample open they
are created on the floor plan and the section is current again afterwards; a Door favorite is no
window favorite; a favorite stays in the tool defaults; a door marker without parameters takes
those of its parent part."""

import os
import unittest

from orvak_host import HostTestCase

FAVORITE_OF_OTHER_TYPE = -2130312311  # 0x81060389
CASES_FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit", "cases")


def first_of_type(host, element_type):
    return host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]


class CreateOpeningsTest(HostTestCase):

    def record_of(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})

    def test_windows_are_created_on_the_floor_plan_while_a_section_is_open(self):
        wall = first_of_type(self.host, "Wall")
        section_marker = first_of_type(self.host, "CutPlane")
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        section = self.host.call("Host.ChangeWindow", {"markerId": section_marker})
        self.assertEqual(section["windowType"], "Section", section)
        self.assertIn("databaseId", section)

        answer = self.host.execute_ok("CreateWindows", {"windowsData": [
            {"ownerWallId": wall, "centerOffset": 3.0, "libraryPartName": "Window Casement 30"},
            {"ownerWallId": wall, "centerOffset": 6.0},
        ]})
        self.assertEqual([("elementId" in item) for item in answer["elements"]], [True, True], answer)
        for offset, item in zip((3.0, 6.0), answer["elements"]):
            record = self.record_of(item["elementId"])
            self.assertEqual(record["type"], "Window")
            self.assertIsNone(record.get("database"), "windows live on the floor plan")
            self.assertEqual(record["record"]["owner"], wall["guid"])
            self.assertAlmostEqual(record["record"]["objLoc"], offset)
        current = self.host.call("Host.GetCurrentWindow")
        self.assertEqual((current["windowType"], current["databaseId"]), (section["windowType"], section["databaseId"]))

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": answer["elements"][1]["elementId"]}]})
        window = details["detailsOfElements"][0]["details"]
        self.assertAlmostEqual(window["centerOffset"], 6.0)
        self.assertEqual(window["libPart"]["name"], "Window Casement 30")

    def test_doors_and_windows_their_markers_and_labels_stand_on_their_walls_story(self):
        wall = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 200.0, "y": 0.0}, "endCoordinate": {"x": 206.0, "y": 0.0}, "floorIndex": 1}]})["elements"][0]["elementId"]
        door = self.host.execute_ok("CreateDoors", {"doorsData": [{"ownerWallId": wall, "centerOffset": 2.0}]})["elements"][0]
        window = self.host.execute_ok("CreateWindows", {"windowsData": [{"ownerWallId": wall, "centerOffset": 4.5}]})["elements"][0]
        self.assertIn("elementId", door, door)
        self.assertIn("elementId", window, window)
        door, window = door["elementId"], window["elementId"]
        label = self.host.execute_ok("CreateLabels", {"labelsData": [{"parentElementId": door, "text": "D-1"}]})["elements"][0]["elementId"]

        def stories():
            markers = [{"guid": self.record_of(opening)["record"]["openingBase"]["markerGuid"]} for opening in (door, window)]
            return [self.record_of(element)["floorInd"] for element in [door, window, label] + markers]

        details = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": door}, {"elementId": window}]})
        self.assertEqual([item["floorIndex"] for item in details["detailsOfElements"]], [1, 1])
        self.assertEqual(stories(), [1] * 5)
        self.addCleanup(self.host.call, "Host.SetActiveStory", {"index": 0})
        self.host.call("Host.SetActiveStory", {"index": 1})
        on_story = self.host.execute_ok("GetElementsByType", {"elementType": "Door", "filters": ["OnActualFloor"]})["elements"]
        self.assertIn({"elementId": door}, on_story)

        # The wall takes them along to another story; alone, an opening cannot leave its wall's.
        moved = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [{"elementId": wall, "details": {"floorIndex": 0}}]})
        self.assertEqual(moved["executionResults"], [{"success": True}])
        self.assertEqual(stories(), [0] * 5)
        refused = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [{"elementId": door, "details": {"floorIndex": 1}}]})
        self.assertIs(refused["executionResults"][0]["success"], False, refused)
        self.assertEqual(stories(), [0] * 5)

    def test_a_door_favorite_is_no_window_favorite_and_a_window_favorite_stays_in_the_defaults(self):
        wall = first_of_type(self.host, "Wall")
        answer = self.host.execute_ok("CreateWindows", {"windowsData": [
            {"ownerWallId": wall, "centerOffset": 2.0, "favoriteName": "Entrance Door"},
            {"ownerWallId": wall, "centerOffset": 8.5, "favoriteName": "Casement 120"},
            {"ownerWallId": wall, "centerOffset": 2.5, "libraryPartName": "Window Casement 30"},
        ]})
        self.assertEqual(answer["elements"][0], {"error": {"code": FAVORITE_OF_OTHER_TYPE,
                                                           "message": "Failed to resolve `favoriteName` for window."}})
        self.assertIn("elementId", answer["elements"][1], answer)
        # The library part changes only the part of the defaults the favorite left.
        self.assertAlmostEqual(self.record_of(answer["elements"][2]["elementId"])["record"]["openingBase"]["width"], 1.2)
        defaults = self.host.call("Host.GetToolDefaults", {"elementType": "Window"})
        self.assertAlmostEqual(defaults["record"]["openingBase"]["width"], 1.2, msg="the favorite stays in the Window defaults")


class CreateDoorsMarkerTest(HostTestCase):
    """A project whose Door tool has a marker without parameters and without a pen."""

    host_options = {"extra_args": ["--project", os.path.join(CASES_FOLDER, "Element", "Projects", "OpeningMarkers.project")]}

    def test_a_door_marker_without_parameters_gets_its_parents_with_pen_166(self):
        self.host.call("Host.ClearCallLog")
        answer = self.host.execute_ok("CreateDoors", {"doorsData": [
            {"ownerWallId": {"guid": "A1000000-0000-4000-8000-000000000001"}, "centerOffset": 1.0, "width": 1.0},
        ]})
        self.assertIn("elementId", answer["elements"][0], answer)
        calls = self.host.call("Host.GetCallLog")["calls"]
        keys = {call["function"]: call["key"] for call in calls}
        self.assertEqual(keys.get("ACAPI_LibraryPart_Search"), "Opening Marker 30")
        self.assertEqual(keys.get("ACAPI_LibraryPart_GetParams"), "10")
        self.assertEqual(keys.get("ACAPI_Element_CreateExt"), "Door marker 9 pen 166 object pens 4 parameters")
        record = self.record_of(answer["elements"][0]["elementId"])
        self.assertAlmostEqual(record["record"]["openingBase"]["width"], 1.0)

    def record_of(self, element_id):
        return self.host.call("Host.GetElementRecord", {"elementId": element_id})


class NewProjectOpeningsTest(HostTestCase):
    """A new project has the built-in library: its window and door tools place parts that exist,
    and the sample's part names find them."""

    def setUp(self):
        self.host.call("Host.NewProject")
        self.wall = self.host.call("Host.CreateElement", {"elementType": "Wall", "begCoordinate": {"x": 0, "y": 0},
                                                          "endCoordinate": {"x": 8, "y": 0}})["elementId"]

    def test_openings_of_a_new_project_are_instances_of_library_parts(self):
        for command, field, named in (("CreateWindows", "windowsData", "Window Casement 30"),
                                      ("CreateDoors", "doorsData", "Door Single 30")):
            with self.subTest(command):
                answer = self.host.execute_ok(command, {field: [
                    {"ownerWallId": self.wall, "centerOffset": 2.0},
                    {"ownerWallId": self.wall, "centerOffset": 5.0, "libraryPartName": named}]})
                self.assertTrue(all("elementId" in item for item in answer["elements"]), answer)
                ids = [{"elementId": item["elementId"]} for item in answer["elements"]]
                details = self.host.execute_ok("GetDetailsOfElements", {"elements": ids})["detailsOfElements"]
                for entry in details:
                    self.assertNotEqual(entry["details"]["libPart"]["name"], "", entry)
                self.assertEqual(details[1]["details"]["libPart"]["name"], named)
                parameters = self.host.execute_ok("GetGDLParametersOfElements", {"elements": ids})
                for entry in parameters["gdlParametersOfElements"]:
                    self.assertNotIn("error", entry, entry)


if __name__ == "__main__":
    unittest.main()
