"""A building services script organises the project's MEP systems and checks how its routes are drawn:
it adds a system group, puts physical systems into it (one with an MEP system that does not exist),
lists the groups, reads the routing parameters of the sample's supply air duct and of its nodes,
changes the duct's segment table and takes the change back with an undo. Every answer, the errors
too, is checked against its schema."""

import os
import unittest

from orvak_host import SavedSampleTestCase

NOT_FOUND = -2130313115  # 0x81060065
BAD_PARAMETERS = -2130313112  # 0x81060068
DUCT = {"guid": "DAB124DF-B813-4DB1-BE28-A23178C018BE"}
DIFFUSER = {"guid": "5AA6B165-2D98-4EE6-AF91-0DB297B6044D"}
RETURN_AIR = {"guid": "801AF7D7-CB0A-49EA-9213-478A70C0DBC8"}  # the sample's MEP system "Return Air"
NOTHING = {"guid": "11111111-2222-3333-4444-555555555555"}
TWO_TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit", "cases", "MEP", "Projects", "E3-Routing.project")
TWO_TABLES_DUCT = {"guid": "B43CB596-6708-428F-9801-E09BA24F2AE0"}
SPIRAL_DUCT = "E3A0B1C2-D3E4-4F50-8617-28394A5B6C7D"


class MEPSystemsTest(SavedSampleTestCase):

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_a_group_with_its_physical_systems(self):
        created = self.host.execute_ok("CreateMEPSystemGroups", {"systemGroupsData": [{"name": "Heating"}]})["systemGroups"]
        group = created[0]["systemGroupId"]
        systems = self.host.execute_ok("CreateMEPPhysicalSystems", {"physicalSystemsData": [
            {"systemGroupId": group, "name": "Unknown", "mepSystemId": NOTHING},
            {"systemGroupId": group, "name": "Flow", "mepSystemId": RETURN_AIR, "rootElementId": DUCT}]})["physicalSystems"]
        self.assertEqual(systems[0]["error"]["code"], NOT_FOUND)
        self.assertEqual(systems[0]["error"]["message"], "The 'mepSystemId' is not an MEP system attribute.")
        flow = systems[1]["physicalSystemId"]

        groups = self.host.execute_ok("GetMEPSystemGroups")["systemGroups"]
        self.assertEqual([g["name"] for g in groups], ["Ventilation", "Heating"])
        self.assertEqual(groups[0]["physicalSystems"][0]["rootElementId"], DIFFUSER)
        self.assertEqual(groups[1], {"systemGroupId": group, "name": "Heating", "isEditable": True, "physicalSystems": [
            {"physicalSystemId": flow, "name": "Flow", "isEditable": True, "rootElementId": DUCT, "mepSystemId": RETURN_AIR}]})
        self.assertEqual(self.undo_titles(), ["Create MEP System Group", "Create MEP Physical System", "Set MEP Physical System Data"])

        # Removing the system leaves its root in the model, and the group empty.
        self.assertEqual(self.host.execute_ok("DeleteMEPPhysicalSystems", {"physicalSystems": [{"physicalSystemId": flow}]}),
                         {"executionResults": [{"success": True}]})
        self.assertEqual(self.host.execute_ok("GetMEPSystemGroups")["systemGroups"][1]["physicalSystems"], [])
        routes = self.host.execute_ok("GetMEPElements", {"elementTypes": ["RoutingElement"]})["elements"]
        self.assertIn(DUCT, [r["elementId"] for r in routes])

    def test_the_sample_duct_routing_parameters(self):
        route = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": DUCT}]})["routingElements"][0]
        nodes = [n["elementId"] for n in route["nodes"]]
        table = route["segments"][0]["preferenceTableId"]
        answer = self.host.execute_ok("GetMEPRoutingParameters", {"elements": [{"elementId": DUCT}] + [{"elementId": n} for n in nodes]})
        parameters = answer["routingParameters"]
        self.assertEqual(parameters[0]["type"], "RoutingElement")
        segment = parameters[0]["routingSegmentParameters"]
        # The duct's parameters are those its segments were drawn with: round, 160 of its table.
        self.assertEqual((segment["crossSectionShape"], segment["crossSectionReferenceId"], segment["preferenceTableId"]),
                         ("Circular", route["segments"][0]["crossSectionReferenceId"], table))
        self.assertEqual((segment["crossSectionWidth"], segment["crossSectionHeight"]),
                         (route["segments"][0]["crossSectionWidth"], route["segments"][0]["crossSectionHeight"]))
        self.assertEqual(parameters[0]["routingNodeParameters"]["elbow"]["preferenceTableId"], table)
        self.assertEqual([p["type"] for p in parameters[1:]], ["RoutingNode"] * len(nodes))
        # Only the bend has an elbow: the end nodes give no radius factor.
        self.assertEqual(["factorRadius" in p["elbowParameters"] for p in parameters[1:]], [len(n.get("elbows", [])) > 0 for n in route["nodes"]])

        changed = self.host.execute_ok("SetMEPRoutingParameters", {"elements": [
            {"elementId": DUCT, "routingSegmentParameters": {"crossSectionReferenceId": 200}},
            {"elementId": nodes[1], "elbowParameters": {"factorRadius": 1.5}},
            {"elementId": DUCT, "elbowParameters": {"factorRadius": 1.5}}]})
        self.assertEqual(changed["executionResults"][:2], [{"success": True}, {"success": True}])
        self.assertEqual(changed["executionResults"][2]["error"]["code"], NOT_FOUND)
        after = self.host.execute_ok("GetMEPRoutingParameters", {"elements": [{"elementId": DUCT}, {"elementId": nodes[1]}]})["routingParameters"]
        self.assertEqual((after[0]["routingSegmentParameters"]["crossSectionReferenceId"], after[0]["routingSegmentParameters"]["crossSectionWidth"]), (200, 0.2))
        self.assertEqual(after[1]["elbowParameters"]["factorRadius"], 1.5)
        self.assertEqual(self.undo_titles(), ["Set MEP Routing Parameters"])

    def test_the_segment_table_changes_and_is_undone(self):
        self.host.call("Host.OpenProject", {"path": TWO_TABLES})
        before = self.host.execute_ok("GetMEPRoutingParameters", {"elements": [{"elementId": TWO_TABLES_DUCT}]})["routingParameters"][0]
        changed = self.host.execute_ok("SetMEPRoutingParameters", {"elements": [
            {"elementId": TWO_TABLES_DUCT, "routingSegmentParameters": {"preferenceTableId": SPIRAL_DUCT, "crossSectionReferenceId": 250}}]})
        self.assertEqual(changed, {"executionResults": [{"success": True}]})
        segment = self.host.execute_ok("GetMEPRoutingParameters", {"elements": [{"elementId": TWO_TABLES_DUCT}]})["routingParameters"][0]["routingSegmentParameters"]
        self.assertEqual((segment["preferenceTableId"], segment["crossSectionReferenceId"], segment["crossSectionWidth"]), (SPIRAL_DUCT, 250, 0.25))
        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("GetMEPRoutingParameters", {"elements": [{"elementId": TWO_TABLES_DUCT}]})["routingParameters"][0], before)

    def test_bad_items_change_nothing(self):
        answer = self.host.execute_ok("SetMEPRoutingParameters", {"elements": [
            {"elementId": DUCT, "routingSegmentParameters": {"crossSectionReferenceId": -1}},
            {"elementId": DUCT}]})
        self.assertEqual([r["error"]["message"] for r in answer["executionResults"]],
                         ["A value of routingSegmentParameters could not be set; nothing was changed.", "No routing parameters are given."])
        renamed = self.host.execute_ok("ModifyMEPSystemGroups", {"systemGroupsData": [
            {"systemGroupId": self.host.execute_ok("GetMEPSystemGroups")["systemGroups"][0]["systemGroupId"], "name": ""}]})
        self.assertEqual(renamed["executionResults"][0]["error"]["code"], BAD_PARAMETERS)
        self.assertEqual(self.undo_titles(), ["Set MEP Routing Parameters"])


if __name__ == "__main__":
    unittest.main()
