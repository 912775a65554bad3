"""A building services script lays out a duct and checks what is connected: it places a ventilation
route and a terminal at its end, connects them, reads the route and its ports back, changes the
route and its ports (each change its own undo step), and deletes the route again. Every answer, the
errors too, is checked against its schema."""

import os
import unittest

from orvak_host import SavedSampleTestCase, ac_version

CONNECTIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "unit", "cases", "MEP", "Projects",
                           "Q3-Connections.project")
ROUTE = {"guid": "B43CB596-6708-428F-9801-E09BA24F2AE0"}
ROUTE_END_PORT = "C329D083-93AB-45EE-9438-8291A5059920"
TERMINAL = {"guid": "CBF1E377-DD88-4058-9F31-75DD87E99A9E"}
TERMINAL_PORT = "5C73D194-1F53-4AC1-9788-22E8F7D9945A"
POINTS = [{"x": 0.0, "y": 0.0, "z": 3.0}, {"x": 3.0, "y": 0.0, "z": 3.0}, {"x": 3.0, "y": 2.0, "z": 3.0}]
NEWER_ARCHICAD = -2130312313  # 0x81060387


class MEPRoutesTest(SavedSampleTestCase):

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def mep_elements(self, types):
        return [e["elementId"]["guid"] for e in self.host.execute_ok("GetMEPElements", {"elementTypes": types})["elements"]]

    def test_a_route_is_placed_read_connected_changed_and_deleted(self):
        created = self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": POINTS, "crossSectionShape": "Rectangular",
            "crossSectionWidth": 0.4, "crossSectionHeight": 0.3}]})["elements"]
        route = created[0]["elementId"]
        self.check_route_details(route)
        self.assertIn(route["guid"], self.mep_elements(["RoutingElement"]))

        # The sample's diffuser part has one round 0.16 m port on its anchor, facing its direction.
        # A round 0.16 m duct that ends at (3, 2, 3) running along +y joins only a port that stands
        # there, faces -y, and is round and 0.16 m; each refusal says which of these differs.
        round_route = self.route([{"x": 3.0, "y": -2.0, "z": 3.0}, POINTS[-1]], "Circular", 0.16, 0.16)
        cases = [
            ("place", round_route, {"x": 3.0, "y": 2.3, "z": 3.0}, {"x": 0.0, "y": -1.0, "z": 0.0},
             "No free port of the element lies at a free end of the routing element."),
            ("direction", round_route, POINTS[-1], {"x": 1.0, "y": 0.0, "z": 0.0},
             "The ports at the end of the routing element do not face each other."),
            ("same direction", round_route, POINTS[-1], {"x": 0.0, "y": 1.0, "z": 0.0},
             "The ports at the end of the routing element do not face each other."),
            ("shape", route, POINTS[-1], {"x": 0.0, "y": -1.0, "z": 0.0},
             "The ports at the end of the routing element differ in shape."),
            ("size", self.route([{"x": 3.0, "y": -2.0, "z": 3.0}, POINTS[-1]], "Circular", 0.2, 0.2), POINTS[-1],
             {"x": 0.0, "y": -1.0, "z": 0.0}, "The ports at the end of the routing element differ in size."),
        ]
        for what, duct, position, direction, message in cases:
            with self.subTest(what):
                terminal = self.terminal(position, direction)
                refused = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": duct, "connectToId": terminal}]})
                self.assertEqual(refused, {"connectionResults": [{"error": {
                    "code": 0x81060068 - (1 << 32), "message": "Failed to connect the elements. " + message}}]})
                self.assertFalse(self.ports_of(terminal)[0]["isPhysicallyConnected"])
                self.assertFalse(self.ports_of(duct)[-1]["isPhysicallyConnected"])

        terminal = self.terminal(POINTS[-1], {"x": 0.0, "y": -1.0, "z": 0.0})
        connected = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": round_route, "connectToId": terminal}]})
        self.assertEqual(connected, {"connectionResults": [{}]})
        self.check_ports_connected(round_route, terminal)

        self.host.execute_ok("DeleteElements", {"elements": [{"elementId": route}]})
        self.assertNotIn(route["guid"], self.mep_elements(["RoutingElement"]))

    def route(self, points, shape, width, height):
        return self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": points, "crossSectionShape": shape,
            "crossSectionWidth": width, "crossSectionHeight": height}]})["elements"][0]["elementId"]

    def terminal(self, position, direction):
        return self.host.execute_ok("CreateMEPElements", {"elementsData": [{
            "type": "Terminal", "domain": "Ventilation", "position": position, "orientationDirection": direction,
            "orientationRotation": {"x": 0.0, "y": 0.0, "z": 1.0}}]})["elements"][0]["elementId"]

    def check_route_details(self, route):
        details = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": route}]})["routingElements"][0]
        self.assertEqual([(p["x"], p["y"], p["z"]) for p in details["polyline"]], [(p["x"], p["y"], p["z"]) for p in POINTS])
        self.assertEqual([(s["crossSectionShape"], s["crossSectionWidth"], s["crossSectionHeight"]) for s in details["segments"]],
                         [("Rectangular", 0.4, 0.3)] * 2)
        # The route turns at its middle point only.
        self.assertEqual([len(node.get("elbows", [])) for node in details["nodes"]], [0, 1, 0])

    def check_ports_connected(self, route, terminal):
        ports = self.host.execute_ok("GetMEPPorts", {"elements": [{"elementId": route}, {"elementId": terminal}]})["elementPorts"]
        route_end = ports[0]["ports"][-1]
        terminal_port = ports[1]["ports"][0]
        self.assertTrue(route_end["isPhysicallyConnected"])
        self.assertEqual(route_end["connectedPortId"], terminal_port["portId"])
        self.assertEqual(terminal_port["connectedPortId"], route_end["portId"])

    def test_nothing_is_placed_for_an_unknown_system_or_a_locked_layer(self):
        before = self.mep_elements(["RoutingElement"])
        self.host.call("Host.SetLayerLocked", {"layerIndex": 1, "locked": True})
        answer = self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [
            {"domain": "Ventilation", "nodeCoordinates": POINTS, "mepSystemId": {"guid": "11111111-2222-3333-4444-555555555555"}},
            {"domain": "Ventilation", "nodeCoordinates": POINTS, "layerIndex": 1}]})
        self.assertTrue(all("error" in entry for entry in answer["elements"]))
        self.assertEqual(self.mep_elements(["RoutingElement"]), before)

    def test_a_route_connects_to_the_terminal_at_its_end_as_one_undo_step(self):
        self.host.call("Host.OpenProject", {"path": CONNECTIONS})
        pair = {"portPairs": [{"portId": ROUTE_END_PORT, "otherPortId": TERMINAL_PORT}]}
        self.assertEqual(self.host.execute_ok("CheckMEPPortConnectability", pair), {"results": [{"isConnectable": True}]})
        answer = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": ROUTE, "connectToId": TERMINAL}]})
        self.assertEqual(answer, {"connectionResults": [{}]})
        self.assertEqual(self.undo_titles()[-1], "Connect MEP Elements")
        # Taken ports fit nothing more.
        self.assertEqual(self.host.execute_ok("CheckMEPPortConnectability", pair), {"results": [{"isConnectable": False}]})
        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("CheckMEPPortConnectability", pair), {"results": [{"isConnectable": True}]})

    def test_a_port_takes_a_connection_style_from_archicad_30(self):
        answer = self.host.execute_ok("ModifyMEPPorts", {"portsData": [{"portId": "4100A43B-ECC5-41A5-BC08-57368203D9D7", "connectionStyle": "Flanged"}]})
        if ac_version() >= 30:
            self.assertEqual(answer, {"executionResults": [{"success": True}]})
            self.assertEqual(self.undo_titles()[-1], "Modify MEP Port")
        else:
            self.assertEqual(answer, {"executionResults": [{"success": False, "error": {
                "code": NEWER_ARCHICAD, "message": "'connectionStyle' and 'nominalSize' require Archicad 30 or newer."}}]})

    def test_each_changed_object_is_an_undo_step_of_its_own(self):
        route = {"guid": "DAB124DF-B813-4DB1-BE28-A23178C018BE"}
        steps = len(self.undo_titles())
        answer = self.host.execute_ok("ModifyMEPRoutingElements", {"routingElementsData": [
            {"elementId": route, "crossSectionReferenceId": 200, "preferredTransitionPlacement": "LargeToSmall"},
            {"elementId": route, "nodePositions": [{"x": 1.0, "y": 1.0, "z": 2.7}]}]})
        self.assertEqual(answer["executionResults"][0], {"success": True})
        self.assertEqual(answer["executionResults"][1]["error"]["message"],
                         "The size of 'nodePositions' must match the number of nodes of the route.")
        # Two segments and three nodes; the refused item left no step.
        self.assertEqual(self.undo_titles()[steps:], ["Modify Routing Segment"] * 2 + ["Modify Preferred Transition Placement of Routing Node"] * 3)

    def test_a_route_end_moved_off_its_terminal_is_connected_no_more(self):
        duct = {"guid": "DAB124DF-B813-4DB1-BE28-A23178C018BE"}
        polyline = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": duct}]})["routingElements"][0]["polyline"]
        self.assertEqual(polyline[0], {"x": 1.0, "y": 1.0, "z": 2.7})
        begin = self.ports_of(duct)[0]
        partner = begin["connectedPortId"]
        moved = [{"x": 3.0, "y": 1.0, "z": 2.7}] + polyline[1:]
        steps = len(self.undo_titles())
        answer = self.host.execute_ok("ModifyMEPRoutingElements", {"routingElementsData": [{"elementId": duct, "nodePositions": moved}]})
        self.assertEqual(answer["executionResults"], [{"success": True}])

        # Two metres apart: neither port is connected, and every reader says so.
        begin = self.ports_of(duct)[0]
        self.assertFalse(begin["isPhysicallyConnected"])
        self.assertNotIn("connectedPortId", begin)
        # Both ports are free again, so the pair may be connected anew.
        pair = {"portPairs": [{"portId": begin["portId"], "otherPortId": partner}]}
        self.assertEqual(self.host.execute_ok("CheckMEPPortConnectability", pair), {"results": [{"isConnectable": True}]})
        for system in self.host.execute_ok("GetMEPDistributionSystems", {})["distributionSystems"]:
            members = {e["elementId"]["guid"] for e in system.get("elements", [])}
            self.assertFalse(duct["guid"] in members and len(members) > 1 and self.owner_of(partner) in members)

        # Undo of the change's steps (one per node) brings the node and the connection back together.
        for _ in range(len(self.undo_titles()) - steps):
            self.host.call("Host.Undo")
        self.assertEqual(self.ports_of(duct)[0]["connectedPortId"], partner)

    def ports_of(self, element):
        return self.host.execute_ok("GetMEPPorts", {"elements": [{"elementId": element}]})["elementPorts"][0]["ports"]

    def owner_of(self, port):
        for element in self.mep_elements(["Terminal", "RoutingElement", "Equipment", "Accessory", "Fitting", "FlexibleSegment"]):
            if any(p["portId"] == port for p in self.ports_of({"guid": element})):
                return element
        return None


if __name__ == "__main__":
    unittest.main()
