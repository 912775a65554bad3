"""The Project Info over HTTP, as a user's script sees it: the open project's file state, the fields
read and written through their autotext keys, custom fields (Archicad 29) and the groups of the
Project Info (Archicad 30), with Teamwork rights and undo."""

import unittest

from orvak_host import HostTestCase, ac_version

PROJECT_GROUP = {"guid": "5D1A0000-0000-4000-8000-000000000000"}
PREFIXES = ("PROJECT", "KEYWORD", "NOTES", "SITE", "BUILDING", "CONTACT", "CAD_TECHNICIAN", "CLIENT")
NO_ACCESS_RIGHT = -2130312909  # 0x81060133
NAME_USED = -2130312988  # 0x810600E4
SUCCESS = {"success": True}


def group_names(answer):
    return [group["name"] for group in answer["projectInfoGroups"]]


class ProjectInfoFieldsTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.NewProject")

    def fields(self):
        return {field["projectInfoId"]: field for field in self.host.execute_ok("GetProjectInfoFields")["fields"]}

    def test_an_untitled_project_and_a_teamwork_one(self):
        self.assertEqual(self.host.execute_ok("GetProjectInfo"), {"isUntitled": True, "isTeamwork": False})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        self.assertEqual(self.host.execute_ok("GetProjectInfo"), {"isUntitled": True, "isTeamwork": True})

    def test_fields_are_the_project_info_autotexts_only_and_take_values(self):
        fields = self.fields()
        self.assertIn("PROJECTNAME", fields)
        self.assertTrue(all(key.startswith(PREFIXES + ("autotext-",)) for key in fields), sorted(fields))
        self.assertNotIn("LAYOUTNAME", fields)

        self.assertEqual(self.host.execute_ok("SetProjectInfoField", {"projectInfoId": "CLIENTNAME", "projectInfoValue": "Orvak Ltd"}), {})
        self.assertEqual(self.fields()["CLIENTNAME"]["projectInfoValue"], "Orvak Ltd")
        self.assertEqual(self.host.execute_ok("SetProjectInfoField", {"projectInfoId": "CLIENTNAME", "projectInfoValue": ""}), {})
        self.assertEqual(self.fields()["CLIENTNAME"], {"projectInfoId": "CLIENTNAME", "projectInfoName": "Client Name", "projectInfoValue": ""})

    @unittest.skipUnless(ac_version() == 29, "custom fields are created in the Archicad 29 build")
    def test_archicad_29_creates_fills_and_deletes_a_custom_field(self):
        created = self.host.execute_ok("CreateProjectInfoFields", {"projectInfoFields": [{"projectInfoName": "Phase", "projectInfoValue": "Design"}]})
        field = created["fields"][0]
        self.assertTrue(field["projectInfoId"].startswith("autotext-"), field)
        self.assertEqual((field["projectInfoName"], field["projectInfoValue"]), ("Phase", "Design"))
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "CreateProjectInfoFields")

        # The field list holds the new field, after the built-in ones, as the id it was answered.
        listed = self.host.execute_ok("GetProjectInfoFields")["fields"]
        self.assertEqual(listed[-1], field)

        self.assertEqual(self.host.execute_ok("SetProjectInfoField", {"projectInfoId": field["projectInfoId"], "projectInfoValue": "Tender"}), {})
        self.assertEqual(self.fields()[field["projectInfoId"]]["projectInfoValue"], "Tender")
        self.assertIn(field["projectInfoId"], str(self.host.execute_ok("GetAutoTextKeys")))
        self.assertEqual(self.host.execute_ok("SetProjectInfoField", {"projectInfoId": field["projectInfoId"], "projectInfoValue": ""}), {})
        self.assertEqual(self.fields()[field["projectInfoId"]]["projectInfoValue"], "")

        deleted = self.host.execute_ok("DeleteProjectInfoFields", {"projectInfoIds": [field["projectInfoId"], field["projectInfoId"]]})
        self.assertEqual(deleted["executionResults"][0], SUCCESS)
        self.assertFalse(deleted["executionResults"][1]["success"])
        self.assertNotIn(field["projectInfoId"], self.fields())
        self.assertEqual(self.host.execute_ok("GetProjectInfoFields")["fields"], listed[:-1])
        self.assertNotIn(field["projectInfoId"], str(self.host.execute_ok("GetAutoTextKeys")))

    @unittest.skipUnless(ac_version() >= 30, "the Archicad 30 build creates no custom field")
    def test_archicad_30_refuses_a_custom_field_and_lists_nothing_new(self):
        before = self.host.execute_ok("GetProjectInfoFields")
        created = self.host.execute_ok("CreateProjectInfoFields", {"projectInfoFields": [{"projectInfoName": "Phase"}]})
        self.assertEqual(created["fields"][0]["error"]["code"], -2130312313)  # 0x81060387
        self.assertEqual(self.host.execute_ok("GetProjectInfoFields"), before)


@unittest.skipUnless(ac_version() >= 30, "Project Info groups exist from Archicad 30")
class ProjectInfoGroupsTest(HostTestCase):

    def setUp(self):
        self.host.call("Host.ClearFaults")
        self.host.call("Host.NewProject")

    def groups(self):
        return self.host.execute_ok("GetProjectInfoGroups")

    def test_groups_are_created_renamed_and_moved(self):
        before = self.groups()
        self.assertEqual(group_names(before)[0], "Project")
        created = self.host.execute_ok("CreateProjectInfoGroups", {"projectInfoGroups": [{"name": "Phases"}, {"name": "Permits"}]})
        phases, permits = (item["projectInfoGroupId"] for item in created["projectInfoGroupIdsOrErrors"])
        self.assertEqual(group_names(self.groups())[-2:], ["Phases", "Permits"])

        renamed = self.host.execute_ok("RenameProjectInfoGroups", {"projectInfoGroups": [
            {"projectInfoGroupId": permits, "name": "Phases"}, {"projectInfoGroupId": permits, "name": "Licences"}]})
        self.assertEqual(renamed["executionResults"][0], {"success": False, "error": {
            "code": NAME_USED, "message": "Failed to rename the Project Info group: the name is already used."}})
        self.assertEqual(renamed["executionResults"][1], SUCCESS)

        moved = self.host.execute_ok("MoveProjectInfoGroups", {"projectInfoGroups": [
            {"projectInfoGroupId": permits, "beforeProjectInfoGroupId": PROJECT_GROUP}, {"projectInfoGroupId": PROJECT_GROUP}]})
        self.assertEqual(moved["executionResults"], [SUCCESS, SUCCESS])
        names = group_names(self.groups())
        self.assertEqual(names[0], "Licences")
        self.assertEqual(names[-2:], ["Phases", "Project"])
        self.assertEqual(len(names), len(before["projectInfoGroups"]) + 2)

        deleted = self.host.execute_ok("DeleteProjectInfoGroups", {"projectInfoGroups": [{"projectInfoGroupId": phases}, {"projectInfoGroupId": PROJECT_GROUP}]})
        self.assertEqual(deleted["executionResults"][0], SUCCESS)
        self.assertEqual(deleted["executionResults"][1]["error"]["message"],
                         "Failed to delete the Project Info group: the group contains fixed (built-in) fields and cannot be deleted.")
        self.assertNotIn("Phases", group_names(self.groups()))

    def test_one_undo_reverts_every_item_of_a_command(self):
        before = self.groups()
        self.host.execute_ok("CreateProjectInfoGroups", {"projectInfoGroups": [{"name": "Phases"}, {"name": "Permits"}]})
        self.assertEqual(self.host.call("Host.GetUndoSteps")["steps"][-1]["title"], "CreateProjectInfoGroups")
        self.host.call("Host.Undo")
        self.assertEqual(self.groups(), before)

    def test_a_field_shows_its_autotext_value_and_the_groups_fail_without_the_autotexts(self):
        self.host.execute_ok("SetProjectInfoField", {"projectInfoId": "PROJECTNAME", "projectInfoValue": "Tower"})
        field = self.groups()["projectInfoGroups"][0]["fields"][0]
        self.assertEqual((field["name"], field["value"], field["projectInfoId"]), ("Project Name", "Tower", "PROJECTNAME"))
        # Fields without their keys would tell a script that no key exists.
        self.host.call("Host.InjectFault", {"function": "ACAPI_AutoText_GetAutoTexts", "code": 0x81060001})
        self.assertEqual(self.groups(), {"error": {"code": 0x81060001 - 2**32, "message": "Failed to retrieve the keys of the Project Info fields."}})
        self.assertEqual(self.groups()["projectInfoGroups"][0]["fields"][0]["projectInfoId"], "PROJECTNAME")

    def test_teamwork_without_the_right_changes_nothing(self):
        before = self.groups()
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "projectInfoRight": False})
        answer = self.host.execute_ok("MoveProjectInfoGroups", {"projectInfoGroups": [{"projectInfoGroupId": PROJECT_GROUP}]})
        self.assertEqual(answer["executionResults"][0]["error"], {"code": NO_ACCESS_RIGHT, "message":
            "Failed to move the Project Info group: no access right: in Teamwork this needs the permission to modify Project Info."})
        self.assertEqual(self.groups(), before)
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        self.assertEqual(self.host.execute_ok("MoveProjectInfoGroups", {"projectInfoGroups": [{"projectInfoGroupId": PROJECT_GROUP}]}),
                         {"executionResults": [SUCCESS]})

    def test_changed_groups_travel_with_the_project_file(self):
        self.host.execute_ok("CreateProjectInfoGroups", {"projectInfoGroups": [{"name": "Phases"}]})
        expected = self.groups()
        path = self.host.work_folder + "/groups.pln"
        self.host.call("Host.SaveProject", {"path": path})
        self.host.call("Host.NewProject")
        self.assertNotIn("Phases", group_names(self.groups()))
        self.host.call("Host.OpenProject", {"path": path})
        self.assertEqual(self.groups(), expected)


if __name__ == "__main__":
    unittest.main()
