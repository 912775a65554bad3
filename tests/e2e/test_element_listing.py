"""The element listings over HTTP, on the sample project that the host opens."""

import json
import os
import unittest

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, HostTestCase

SAMPLE_PROJECT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "platform", "sample", "SampleProject.json")
FLOOR_PLAN_ID = "d5d16dd4-093f-4674-895d-410d634d8c7e"
UNKNOWN_ID = "0badf00d-0000-4000-8000-000000000001"
# How the stand-in logs a switch to the floor plan: its window type and the null guid.
FLOOR_PLAN_SWITCH_KEY = "1:00000000-0000-0000-0000-000000000000"
BAD_DATABASE = -2130313110  # 0x8106006A


def read_sample():
    with open(SAMPLE_PROJECT, encoding="utf-8") as file:
        return json.load(file)


def element_list(guids):
    return [{"elementId": {"guid": guid}} for guid in guids]


def guids_of(answer, field="elements"):
    return [item["elementId"]["guid"].upper() for item in answer[field]]


def databases(*ids):
    return [{"databaseId": {"guid": guid}} for guid in ids]


class ElementListingTest(HostTestCase):

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        sample = read_sample()
        elements = sorted(sample["elements"], key=lambda element: element["creaStamp"])
        cls.by_database = {}
        for element in elements:
            cls.by_database.setdefault(element["database"], []).append(element)
        cls.section = next(database["guid"] for database in sample["databases"] if database["type"] == "Section")
        cls.detail = next(database["guid"] for database in sample["databases"] if database["type"] == "Details")

    def floor_plan_guids(self, element_type=None):
        return [element["guid"] for element in self.by_database[None] if element_type in (None, element["type"])]

    def test_all_elements_of_the_sample_project(self):
        every = self.host.execute_ok("GetAllElements")
        self.assertEqual(set(every), {"elements"})
        self.assertEqual(guids_of(every), self.floor_plan_guids())
        self.assertEqual(guids_of(self.host.execute_ok("GetElementsInCreationOrder")), self.floor_plan_guids())
        self.assertEqual(guids_of(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})), self.floor_plan_guids("Wall"))
        in_draw_order = guids_of(self.host.execute_ok("GetElementsInDrawOrder"))
        self.assertCountEqual(in_draw_order, self.floor_plan_guids())

    def test_per_database_run_with_one_unknown_id(self):
        answer = self.host.execute_ok("GetAllElements", {"databases": databases(self.section, UNKNOWN_ID, self.detail)})
        section_elements = self.by_database[self.section]
        parents = [element["record"]["parentGuid"] for element in section_elements]
        detail_elements = [element["guid"] for element in self.by_database[self.detail]]
        self.assertEqual(guids_of(answer), parents + detail_elements)
        self.assertEqual(answer["executionResultForDatabases"], [
            {"success": True},
            {"success": False, "error": {"code": BAD_DATABASE, "message": "Failed to get database info"}},
            {"success": True},
        ])

        sections = self.host.execute_ok("GetSectionElements", {"databases": databases(UNKNOWN_ID, self.section)})
        self.assertEqual([item["sectionElementId"]["guid"].upper() for item in sections["sectionElements"]],
                         [element["guid"] for element in section_elements])
        self.assertEqual([item["ownerElementId"]["guid"].upper() for item in sections["sectionElements"]], parents)
        self.assertTrue(all("ownerElementType" in item for item in sections["sectionElements"]))
        self.assertFalse(sections["executionResultForDatabases"][0]["success"])

        # The run leaves the floor plan current.
        self.assertEqual(guids_of(self.host.execute_ok("GetAllElements", {"databases": []})), self.floor_plan_guids())
        self.assertEqual(guids_of(self.host.execute_ok("GetAllElements", {"databases": databases(FLOOR_PLAN_ID)})),
                         self.floor_plan_guids())

    def test_a_refused_switch_back_is_tried_again_and_then_names_the_database_left_current(self):
        self.addCleanup(self.host.call, "Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.addCleanup(self.host.call, "Host.ClearFaults")
        walls = self.floor_plan_guids("Wall")
        run = {"databases": databases(self.section)}

        # Refused once: the second try brings the floor plan back.
        self.host.call("Host.InjectFault", {"function": "ACAPI_Database_ChangeCurrentDatabase", "code": GENERAL_FAILURE,
                                            "key": FLOOR_PLAN_SWITCH_KEY})
        self.assertEqual(self.host.execute_ok("GetAllElements", run)["executionResultForDatabases"], [{"success": True}])
        self.assertEqual(self.host.call("Host.GetCurrentWindow")["windowType"], "FloorPlan")
        self.assertEqual(guids_of(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})), walls)

        # Refused every time: the answer names the section, and the window shows the database
        # the next commands work in.
        self.host.call("Host.InjectFault", {"function": "ACAPI_Database_ChangeCurrentDatabase", "code": GENERAL_FAILURE,
                                            "mode": "Always", "key": FLOOR_PLAN_SWITCH_KEY})
        error = self.host.execute_ok("GetAllElements", run)["error"]
        self.host.call("Host.ClearFaults")
        window = self.host.call("Host.GetCurrentWindow")
        self.assertEqual((window["windowType"], window["databaseId"]["guid"].upper()), ("Section", self.section))
        self.assertEqual(error, {"code": GENERAL_FAILURE, "message":
            "Failed to retrieve the starting database or to switch back to it after execution. "
            f'The database "{window["name"]}" (databaseId {self.section}) stayed current.'})
        self.assertNotEqual(guids_of(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})), walls)

        self.host.call("Host.ChangeWindow", {"windowType": "FloorPlan"})
        self.assertEqual(guids_of(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})), walls)

    def test_localized_type_names(self):
        answer = self.host.execute_ok("GetElementTypeNames", {"elementTypes": ["Wall", "CurtainWall", "SectElem"]})
        self.assertEqual(answer, {"names": [
            {"elementType": "Wall", "name": "Wall"},
            {"elementType": "CurtainWall", "name": "Curtain Wall"},
            {"elementType": "SectElem", "name": "Section Element"},
        ]})

    def test_schemas_refuse_what_the_commands_do_not_take(self):
        cases = [
            ("GetElementsByType", {}, "elementType"),
            ("GetElementsByType", {"elementType": "wall"}, "elementType"),
            ("GetElementsByType", {"elementType": "Wall", "filters": []}, "filters"),
            ("GetAllElements", {"elementType": "Wall"}, "elementType"),
            ("GetAllElements", {"filters": ["NoSuchFilter"]}, "filters"),
            ("GetAllElements", {"databases": [{"guid": FLOOR_PLAN_ID}]}, "databases"),
            ("GetElementsInDrawOrder", {"elementType": "Unknown"}, "elementType"),
            ("GetElementsInCreationOrder", {"filters": ["IsEditable"]}, "filters"),
            ("GetSectionElements", {"databases": databases("not a guid")}, "databases"),
            ("GetElementTypeNames", {}, "elementTypes"),
            ("GetElementTypeNames", {"elementTypes": []}, "elementTypes"),
            ("GetElementTypeNames", {"elementTypes": ["Wall", "NoSuchType"]}, "elementTypes"),
        ]
        for command, parameters, field in cases:
            with self.subTest(command=command, parameters=parameters):
                answer = self.host.execute(command, parameters)
                self.assertIs(answer.get("succeeded"), False, answer)
                self.assertEqual(answer["error"]["code"], BAD_PARAMETERS, answer)
                self.assertIn(field, answer["error"]["message"], answer)


if __name__ == "__main__":
    unittest.main()
