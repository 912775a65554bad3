"""A script keeps viewpoints of its own in the sample's Project Map: a root, a group in it and a leaf
with attached data, lists and reads them, changes them, and finds them again after the project is
saved and opened. Every answer is checked against the command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase

HELLO = "aGVsbG8gd29ybGQ="


def vid(guid):
    return {"viewpointId": {"guid": guid}}


class AddOnViewpointScriptTest(SavedSampleTestCase):

    def create(self, entries):
        answer = self.host.execute_ok("CreateAddOnViewpoints", {"viewpoints": entries})["viewpoints"]
        for item in answer:
            self.assertIn("viewpointId", item, answer)
        return [item["viewpointId"]["guid"] for item in answer]

    def make_forest(self):
        [root] = self.create([{"itemType": "Root", "displayId": "S", "displayName": "Studies"}])
        [group] = self.create([{"itemType": "Group", "parentViewpointId": {"guid": root}, "displayId": "S.1", "displayName": "Daylight"}])
        [leaf] = self.create([{"itemType": "Leaf", "parentViewpointId": {"guid": group}, "displayId": "S.1.1", "displayName": "Noon",
                               "viewSettingsFlags": 6, "data": HELLO}])
        return root, group, leaf

    def read(self, *guids):
        return self.host.execute_ok("GetAddOnViewpoints", {"viewpointIds": [vid(guid) for guid in guids]})["viewpoints"]

    def test_a_root_a_group_and_a_leaf_are_listed_and_read_back(self):
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointRoots"), {"viewpointIds": []})
        root, group, leaf = self.make_forest()
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointRoots"), {"viewpointIds": [vid(root)]})
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointChildren", vid(root)), {"viewpointIds": [vid(group)]})
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointChildren", vid(group)), {"viewpointIds": [vid(leaf)]})
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointChildren", vid(leaf)), {"viewpointIds": []})
        self.assertEqual(self.read(root, group, leaf), [
            {"viewpointId": {"guid": root}, "itemType": "Root", "displayId": "S", "displayName": "Studies", "viewSettingsFlags": 0, "data": ""},
            {"viewpointId": {"guid": group}, "parentViewpointId": {"guid": root}, "itemType": "Group", "displayId": "S.1",
             "displayName": "Daylight", "viewSettingsFlags": 0, "data": ""},
            {"viewpointId": {"guid": leaf}, "parentViewpointId": {"guid": group}, "itemType": "Leaf", "displayId": "S.1.1",
             "displayName": "Noon", "viewSettingsFlags": 6, "data": HELLO},
        ])

    def test_a_change_touches_only_its_fields_and_empty_data_removes_it(self):
        root, group, leaf = self.make_forest()
        answer = self.host.execute_ok("ChangeAddOnViewpoints", {"viewpoints": [
            {"viewpointId": {"guid": leaf}, "data": ""},
            {"viewpointId": {"guid": group}, "displayName": "Dusk", "viewSettingsFlags": 4294967295},
            {"viewpointId": {"guid": leaf}, "data": "not base64!"},
        ]})
        self.assertEqual(answer["executionResults"][:2], [{"success": True}, {"success": True}])
        self.assertEqual(answer["executionResults"][2]["error"], {"code": 0x81060068 - 2**32, "message": "data is not valid base64."})
        leaf_now, group_now = self.read(leaf, group)
        self.assertEqual((leaf_now["data"], leaf_now["displayName"]), ("", "Noon"))
        self.assertEqual((group_now["displayName"], group_now["displayId"], group_now["viewSettingsFlags"]), ("Dusk", "S.1", 4294967295))

    def test_the_viewpoints_are_saved_with_the_project(self):
        root, group, leaf = self.make_forest()
        saved = self.path("WithViewpoints.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": self.sample})
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointRoots"), {"viewpointIds": []})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.host.execute_ok("GetAddOnViewpointChildren", vid(group)), {"viewpointIds": [vid(leaf)]})
        self.assertEqual(self.read(leaf)[0]["data"], HELLO)

    def test_roots_and_groups_wait_for_a_solo_project(self):
        [root] = self.create([{"itemType": "Root"}])
        self.host.call("Host.SetTeamworkProject", {"teamwork": True})
        answer = self.host.execute_ok("CreateAddOnViewpoints", {"viewpoints": [
            {"itemType": "Group", "parentViewpointId": {"guid": root}}, {"itemType": "Leaf", "parentViewpointId": {"guid": root}}]})
        self.assertEqual(answer["viewpoints"][0]["error"]["message"], "Roots and groups can't be created in a Teamwork project.")
        self.assertIn("viewpointId", answer["viewpoints"][1])
        refused = self.host.execute_ok("ChangeAddOnViewpoints", {"viewpoints": [{"viewpointId": {"guid": root}, "displayName": "x"}]})
        self.assertEqual(refused["executionResults"][0]["error"]["message"], "Roots and groups can't be changed in a Teamwork project.")


if __name__ == "__main__":
    unittest.main()
