"""A building services engineer rearranges the sample's services as a script and by hand: the
ceiling diffuser, the pipe, its pumps and a socket outlet are moved, turned and copied like any
other element, a connection holds only while its two ports stay together, the user drags a
diffuser in the plan. Numbers are worked out from the sample's own layout."""

import unittest

from orvak_host import SavedSampleTestCase, ac_version, HostError



def point(x, y, z):
    return {"x": x, "y": y, "z": z}


def rounded(p):
    return (round(p["x"], 6), round(p["y"], 6), round(p["z"], 6))


class MEPMovesTest(SavedSampleTestCase):
    folder_prefix = "mep-moves-"

    def one(self, element_type, domain):
        found = [e["elementId"] for e in self.host.execute_ok("GetMEPElements", {"elementTypes": [element_type], "domains": [domain]})["elements"]]
        return found

    def ports(self, element):
        return self.host.execute_ok("GetMEPPorts", {"elements": [{"elementId": element}]})["elementPorts"][0]["ports"]

    def polyline(self, route):
        details = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": route}]})["routingElements"][0]
        return [rounded(p) for p in details["polyline"]]

    def move(self, element, vector, copy=None):
        item = {"elementId": element, "moveVector": vector}
        if copy is not None:
            item["copy"] = copy
        return self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [item]})["executionResults"]

    def test_a_diffuser_a_pipe_and_its_pumps_move_and_their_connections_follow_the_ports(self):
        diffuser, = self.one("Terminal", "Ventilation")
        duct, = self.one("RoutingElement", "Ventilation")
        pipe, = self.one("RoutingElement", "Piping")
        first_pump, second_pump = self.one("Equipment", "Piping")
        self.assertTrue(self.ports(diffuser)[0]["isPhysicallyConnected"])

        # The diffuser's supply port sits on its anchor (1, 1, 2.7); half a metre along x it leaves the duct's end.
        self.assertEqual(self.move(diffuser, point(0.5, 0.0, 0.0)), [{"success": True}])
        supply, = self.ports(diffuser)
        self.assertEqual(rounded(supply["position"]), (1.5, 1.0, 2.7))
        self.assertFalse(supply["isPhysicallyConnected"])
        self.assertFalse(self.ports(duct)[0]["isPhysicallyConnected"])
        self.assertEqual(self.polyline(duct), [(1.0, 1.0, 2.7), (4.0, 1.0, 2.7), (4.0, 4.0, 2.7)])

        # A quarter turn around (1.5, 1) turns the port from +x to +y and leaves it in place.
        turned = self.host.execute_ok("RotateElements", {"elementsWithRotations": [{"elementId": diffuser, "rotation": {
            "origin": {"x": 1.5, "y": 1.0}, "beginPoint": {"x": 2.5, "y": 1.0}, "endPoint": {"x": 1.5, "y": 2.0}}}]})
        self.assertEqual(turned["executionResults"], [{"success": True}])
        supply, = self.ports(diffuser)
        self.assertEqual(rounded(supply["position"]), (1.5, 1.0, 2.7))
        self.assertEqual(rounded(supply["direction"]), (0.0, 1.0, 0.0))

        # The pipe moves with its nodes, 2 m along y; the pumps stay, so both ends are free.
        self.assertEqual(self.move(pipe, point(0.0, 2.0, 0.0)), [{"success": True}])
        self.assertEqual(self.polyline(pipe), [(6.3, 3.0, 0.3), (8.7, 3.0, 0.3)])
        self.assertEqual([p["isPhysicallyConnected"] for p in self.ports(pipe)], [False, False])
        outlet = self.ports(first_pump)[-1]
        self.assertEqual(rounded(outlet["position"]), (6.3, 1.0, 0.3))
        self.assertFalse(outlet["isPhysicallyConnected"])
        # The pumps follow; their ports meet the pipe's ends again and the pipe connects anew.
        answer = self.host.execute_ok("MoveElements", {"elementsWithMoveVectors": [
            {"elementId": first_pump, "moveVector": point(0.0, 2.0, 0.0)}, {"elementId": second_pump, "moveVector": point(0.0, 2.0, 0.0)}]})
        self.assertEqual(answer["executionResults"], [{"success": True}] * 2)
        self.assertEqual(rounded(self.ports(first_pump)[-1]["position"]), (6.3, 3.0, 0.3))
        connected = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": pipe, "connectToId": first_pump}]})
        self.assertEqual(connected, {"connectionResults": [{}]})
        self.assertTrue(self.ports(pipe)[0]["isPhysicallyConnected"])

        # Each move is its own step: undoing the five brings the diffuser back onto the duct.
        for _ in range(5):
            self.host.call("Host.Undo")
        supply, = self.ports(diffuser)
        self.assertEqual(rounded(supply["position"]), (1.0, 1.0, 2.7))
        self.assertTrue(supply["isPhysicallyConnected"])
        self.assertEqual(self.polyline(pipe), [(6.3, 1.0, 0.3), (8.7, 1.0, 0.3)])

    def test_a_diffuser_turned_on_the_ducts_end_is_connected_no_more(self):
        diffuser, = self.one("Terminal", "Ventilation")
        duct, = self.one("RoutingElement", "Ventilation")
        # The supply port stands on the duct's begin (1, 1, 2.7) and faces +x, the duct's begin port -x.
        self.assertEqual(rounded(self.ports(duct)[0]["direction"]), (-1.0, 0.0, 0.0))
        turned = self.host.execute_ok("RotateElements", {"elementsWithRotations": [{"elementId": diffuser, "rotation": {
            "origin": {"x": 1.0, "y": 1.0}, "beginPoint": {"x": 2.0, "y": 1.0}, "endPoint": {"x": 1.0, "y": 2.0}}}]})
        self.assertEqual(turned["executionResults"], [{"success": True}])
        supply, = self.ports(diffuser)
        self.assertEqual((rounded(supply["position"]), rounded(supply["direction"])), ((1.0, 1.0, 2.7), (0.0, 1.0, 0.0)))
        self.assertFalse(supply["isPhysicallyConnected"])
        self.assertFalse(self.ports(duct)[0]["isPhysicallyConnected"])
        refused = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": duct, "connectToId": diffuser}]})
        self.assertEqual(refused["connectionResults"][0]["error"]["message"],
                         "Failed to connect the elements. The ports at the end of the routing element do not face each other.")

        # A quarter turn back faces the duct again, and connecting joins the two once more.
        self.host.execute_ok("RotateElements", {"elementsWithRotations": [{"elementId": diffuser, "rotation": {
            "origin": {"x": 1.0, "y": 1.0}, "beginPoint": {"x": 1.0, "y": 2.0}, "endPoint": {"x": 2.0, "y": 1.0}}}]})
        self.assertEqual(rounded(self.ports(diffuser)[0]["direction"]), (1.0, 0.0, 0.0))
        self.assertFalse(self.ports(diffuser)[0]["isPhysicallyConnected"])
        connected = self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": duct, "connectToId": diffuser}]})
        self.assertEqual(connected, {"connectionResults": [{}]})
        self.assertTrue(self.ports(diffuser)[0]["isPhysicallyConnected"])

    def test_a_copied_duct_is_laid_out_anew_and_connected_to_nothing(self):
        duct, = self.one("RoutingElement", "Ventilation")
        self.assertEqual(self.move(duct, point(0.0, 0.0, -1.0), copy=True), [{"success": True}])
        routes = self.one("RoutingElement", "Ventilation")
        self.assertEqual(len(routes), 2)
        copy, = [route for route in routes if route != duct]
        self.assertEqual(self.polyline(duct), [(1.0, 1.0, 2.7), (4.0, 1.0, 2.7), (4.0, 4.0, 2.7)])
        self.assertEqual(self.polyline(copy), [(1.0, 1.0, 1.7), (4.0, 1.0, 1.7), (4.0, 4.0, 1.7)])
        self.assertTrue(self.ports(duct)[0]["isPhysicallyConnected"])
        self.assertEqual([p["isPhysicallyConnected"] for p in self.ports(copy)], [False, False])
        # Its turn gets an elbow of its own.
        self.assertEqual(len(self.one("Elbow", "Ventilation")), 2)

    def test_a_socket_outlet_moves_with_its_circuit(self):
        devices = self.host.execute_raw("GetElectricalDevices", {})
        if ac_version() < 30:
            self.assertEqual(devices["result"]["addOnCommandResponse"]["error"]["code"], 0x81060387 - (1 << 32))
            return
        listed = self.host.execute_ok("GetElectricalDevices", {})["electricalDevices"]
        device = next(entry for entry in listed if rounded(entry["anchorPoint"]) == (3.0, 4.0, 2.6))
        self.assertEqual(self.move(device["elementId"], point(1.0, 0.0, 0.0)), [{"success": True}])
        moved = next(entry for entry in self.host.execute_ok("GetElectricalDevices", {})["electricalDevices"]
                     if entry["elementId"] == device["elementId"])
        self.assertEqual(rounded(moved["anchorPoint"]), (4.0, 4.0, 2.6))
        self.assertEqual(moved.get("circuitId"), device.get("circuitId"))

    def test_a_user_drags_the_diffuser_and_undoes_the_drag(self):
        diffuser, = self.one("Terminal", "Ventilation")
        self.assertEqual(self.host.call("Host.MoveElement", {"elementId": diffuser, "offset": {"x": 0.5, "y": 0.0}}), {})
        self.assertEqual(rounded(self.ports(diffuser)[0]["position"]), (1.5, 1.0, 2.7))

        answer = self.move({"guid": "0123ABCD-0000-4000-8000-000000000001"}, point(1.0, 0.0, 0.0))
        self.assertEqual(answer[0]["success"], False)
        # The refused move left no step of its own: the user's Undo reaches the drag.
        self.assertEqual(self.host.call("Host.Undo"), {"undone": "Drag"})
        self.assertEqual(rounded(self.ports(diffuser)[0]["position"]), (1.0, 1.0, 2.7))
        with self.assertRaises(HostError):
            self.host.call("Host.MoveElement", {"elementId": {"guid": "0123ABCD-0000-4000-8000-000000000001"}, "offset": {"x": 1, "y": 0}})

        # The user deletes the diffuser: the duct's end it fed is free.
        duct, = self.one("RoutingElement", "Ventilation")
        self.assertEqual(self.host.call("Host.DeleteElement", {"elementId": diffuser}), {})
        self.assertEqual(self.one("Terminal", "Ventilation"), [])
        self.assertFalse(self.ports(duct)[0]["isPhysicallyConnected"])

    def test_the_user_drags_an_element_of_every_type_the_sample_holds(self):
        listed = self.host.execute_ok("GetAllElements", {})["elements"]
        listed += self.host.execute_ok("GetMEPElements", {})["elements"]
        seen = {}
        for entry in listed:
            guid = entry["elementId"]["guid"]
            record = self.host.request("Host.GetElementRecord", {"elementId": {"guid": guid}})
            kind = record["result"]["type"] if record.get("succeeded") else entry.get("type", "MEP")
            seen.setdefault(kind, guid)
        self.assertIn("Terminal", seen)
        for kind, guid in seen.items():
            answer = self.host.request("Host.MoveElement", {"elementId": {"guid": guid}, "offset": {"x": 0.0, "y": 0.01}})
            if answer.get("succeeded"):
                continue
            # Parts move with what they belong to; nothing is unknown to the drag.
            message = answer["error"]["message"]
            self.assertNotIn("cannot move this kind", message, kind)
            self.assertNotIn("no element has the guid", message, kind)


if __name__ == "__main__":
    unittest.main()
