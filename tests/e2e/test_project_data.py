"""Project data over the JSON interface: named texts kept in the project as add-on objects,
written in one undoable step, read back after the project is saved, closed and opened again, and
reserved in a Teamwork project in which another member holds some of them."""

import os
import unittest

from orvak_host import BAD_PARAMETERS, SavedSampleTestCase

SUCCESS = {"success": True}


class ProjectDataTest(SavedSampleTestCase):

    folder_prefix = "project-data-"

    def set_data(self, values):
        return self.host.execute_ok("SetProjectData", {"values": values})["executionResults"]

    def keys(self):
        return self.host.execute_ok("GetProjectDataKeys")["keys"]

    def test_settings_and_client_data_survive_save_close_and_open(self):
        values = [{"name": "tool/settings", "content": '{"scale": 50}'},
                  {"name": "tool/client", "content": "local ñ ✓", "clientOnly": True}]
        self.assertEqual(self.set_data(values), [SUCCESS, SUCCESS])
        self.assertEqual(self.set_data(values), [SUCCESS, SUCCESS])
        keys = self.keys()
        self.assertEqual([(key["name"], key["clientOnly"]) for key in keys], [("tool/settings", False), ("tool/client", True)])
        self.assertTrue(all("teamworkOwner" not in key for key in keys), keys)

        twice = self.set_data([{"name": "tool/settings", "content": "x"}, {"name": "tool/settings", "content": "y"}])
        self.assertEqual(twice, [SUCCESS, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "The name 'tool/settings' is given more than once."}}])
        self.set_data([{"name": "tool/settings", "content": '{"scale": 50}'}])

        target = os.path.join(self.folder, "WithData.pln")
        self.assertEqual(self.host.execute_ok("SaveProject", {"projectPath": target}), SUCCESS)
        self.assertEqual(self.host.execute_ok("CloseProject"), SUCCESS)
        self.assertEqual(self.host.execute_ok("OpenProject", {"projectFilePath": target}), SUCCESS)
        answer = self.host.execute_ok("GetProjectData", {"names": ["tool/settings", "tool/client", "tool/none"]})
        self.assertEqual(answer["values"][:2], [{"name": "tool/settings", "content": '{"scale": 50}'},
                                                {"name": "tool/client", "content": "local ñ ✓"}])
        self.assertEqual(answer["values"][2], {"error": {
            "code": BAD_PARAMETERS, "message": "There is no project data with the name 'tool/none'."}})
        self.assertEqual(self.keys(), keys)

    def test_a_text_holding_nul_reads_back_whole(self):
        text = "before\u0000after"
        self.assertEqual(self.set_data([{"name": "nul", "content": text}, {"name": "empty", "content": ""}]), [SUCCESS, SUCCESS])
        self.assertEqual(self.host.execute_ok("GetProjectData", {"names": ["nul", "empty"]})["values"],
                         [{"name": "nul", "content": text}, {"name": "empty", "content": ""}])

    def test_unique_data_are_made_after_the_others_and_undone_with_their_step(self):
        steps = len(self.host.call("Host.GetUndoSteps")["steps"])
        results = self.set_data([{"name": "u", "content": "one", "unique": True},
                                 {"name": "both", "content": "-", "unique": True, "clientOnly": True},
                                 {"name": "n", "content": "two"}])
        self.assertEqual(results[1]["error"]["message"], "Project data cannot be both clientOnly and unique.")
        self.assertEqual([results[0], results[2]], [SUCCESS, SUCCESS])
        self.assertEqual([key["name"] for key in self.keys()], ["n", "u"])
        self.assertEqual(self.host.execute_ok("GetProjectData", {"names": ["u"]})["values"], [{"name": "u", "content": "one"}])
        self.assertEqual([step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"][steps:]], ["Set Project Data"])
        self.host.call("Host.Undo")
        self.assertEqual(self.keys(), [])

    def test_delete_answers_each_name_and_deletes_the_others(self):
        self.set_data([{"name": "a", "content": "1"}, {"name": "b", "content": "2"}])
        answer = self.host.execute_ok("DeleteProjectData", {"names": ["a", "zz", "b"]})
        self.assertEqual(answer["executionResults"], [SUCCESS, {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "There is no project data with the name 'zz'."}}, SUCCESS])
        self.assertEqual(self.keys(), [])

    def test_reservation_in_teamwork_with_another_member_holding_a_datum(self):
        self.set_data([{"name": "tool/settings", "content": "s"}, {"name": "tool/other", "content": "o"},
                       {"name": "tool/client", "content": "c", "clientOnly": True}])
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "currentMember": {"userId": 1, "userName": "Ada"},
                                                   "members": [{"userId": 7, "userName": "Grace"}]})
        guid = next(key["guid"] for key in self.keys() if key["name"] == "tool/settings")
        self.host.call("Host.SetReservation", {"objectId": {"guid": guid}, "memberId": 7, "reserved": True})

        answer = self.host.execute_ok("ReserveProjectData", {"names": ["tool/settings", "tool/other", "tool/client"]})
        self.assertEqual(answer, {"executionResult": SUCCESS,
                                  "conflicts": [{"name": "tool/settings", "user": {"userId": 7, "userName": "Grace"}}]})
        owners = {key["name"]: key.get("teamworkOwner") for key in self.keys()}
        self.assertEqual(owners, {"tool/settings": {"userId": 7, "userName": "Grace"},
                                  "tool/other": {"userId": 1, "userName": "Ada"}, "tool/client": None})

        self.assertEqual(self.host.execute_ok("RequestProjectData", {"names": ["tool/settings"]}), SUCCESS)
        requests = self.host.call("Host.GetTeamworkRequests")["requests"]
        self.assertEqual(requests, [{"objectIds": [{"guid": guid}], "mailText": "", "fromMemberId": 1}])

        refused = self.host.execute_ok("GrantProjectData", {"names": ["tool/settings"], "toUserId": 7})
        self.assertFalse(refused["success"], refused)
        self.assertEqual(refused["error"]["message"], "Failed to grant the project data.")
        self.assertEqual(self.host.execute_ok("GrantProjectData", {"names": ["tool/other"], "toUserId": 7}), SUCCESS)
        self.assertEqual({key["name"]: key.get("teamworkOwner", {}).get("userId") for key in self.keys()},
                         {"tool/settings": 7, "tool/other": 7, "tool/client": None})
        self.assertEqual(self.host.execute("GrantProjectData", {"names": ["tool/other"], "toUserId": 0})["succeeded"], False)

        # Another project is a solo one again, with nobody holding anything.
        self.host.call("Host.OpenProject", {"path": self.sample})
        self.set_data([{"name": "tool/settings", "content": "s"}])
        self.assertNotIn("teamworkOwner", self.keys()[0])
        solo = self.host.execute_ok("ReleaseProjectData", {"names": ["tool/settings"]})
        self.assertEqual(solo["error"]["message"], "Failed to release the project data.")

    def test_a_missing_name_stops_the_reservation_before_archicad_is_called(self):
        self.set_data([{"name": "a", "content": "1"}])
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        answer = self.host.execute_ok("ReserveProjectData", {"names": ["a", "b"]})
        self.assertEqual(answer, {"executionResult": {"success": False, "error": {
            "code": BAD_PARAMETERS, "message": "There is no project data with the name 'b'."}}})
        self.assertTrue(all("teamworkOwner" not in key for key in self.keys()))


if __name__ == "__main__":
    unittest.main()
