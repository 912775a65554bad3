"""An electrical planner's script sets up a distribution board: it adds a wiring type to the
project's electrical settings, places a panel with two circuits and a socket on the first, reads
the loads Archicad computes, moves the socket to the second circuit and removes that circuit again.
In a Teamwork project without the "MEPSystems" rights the settings stay as they are. The Archicad
29 build answers the electrical commands with an error. Every answer, the errors too, is checked
against its schema."""

import unittest

from orvak_host import SavedSampleTestCase, ac_version

NAME_TAKEN = -2130312988     # 0x810600E4
NEWER_ARCHICAD = -2130312313  # 0x81060387


@unittest.skipUnless(ac_version() >= 30, "the electrical commands need Archicad 30")
class ElectricalTest(SavedSampleTestCase):

    def settings(self):
        return self.host.execute_ok("GetElectricalProjectSettings", {})

    def circuit(self, circuit_id):
        answer = self.host.execute_ok("GetElectricalCircuits", {"elements": [{"elementId": circuit_id}]})
        return answer["electricalCircuits"][0]

    def device(self, device_id):
        answer = self.host.execute_ok("GetElectricalDevices", {"elements": [{"elementId": device_id}]})
        return answer["electricalDevices"][0]

    def undo_titles(self):
        return [step["title"] for step in self.host.call("Host.GetUndoSteps")["steps"]]

    def test_a_wiring_type_is_added_once_and_a_repeated_one_changes_nothing(self):
        before = self.settings()
        twice = {"wiringTypesToAdd": [{"name": "NYM 3x2.5", "crossSectionalArea": 2.5},
                                      {"name": "NYM 3x2.5", "crossSectionalArea": 2.5}]}
        answer = self.host.execute_ok("ModifyElectricalProjectSettings", twice)
        self.assertEqual(answer["success"], False)
        self.assertEqual(answer["error"]["code"], NAME_TAKEN)
        self.assertEqual(self.settings(), before)

        answer = self.host.execute_ok("ModifyElectricalProjectSettings",
                                      {"wiringTypesToAdd": [{"name": "NYM 3x2.5", "crossSectionalArea": 2.5}]})
        self.assertEqual(answer, {"success": True})
        self.assertEqual(self.settings()["wiringTypes"],
                         before["wiringTypes"] + [{"name": "NYM 3x2.5", "crossSectionalArea": 2.5}])

    def test_a_socket_is_fed_moved_and_left_unconnected_when_its_circuit_goes(self):
        panel = self.host.execute_ok("CreateElectricalPanels", {"electricalPanelsData": [
            {"position": {"x": 10.0, "y": 0.0, "z": 1.2}, "panelName": "DB-2"}]})["elements"][0]["elementId"]
        created = self.host.execute_ok("CreateElectricalCircuits", {"electricalCircuitsData": [
            {"electricalPanelId": panel, "description": "Sockets kitchen", "wiringTypeName": "NYM 3x1.5"},
            {"electricalPanelId": panel}]})["elements"]
        first, second = created[0]["elementId"], created[1]["elementId"]
        self.assertEqual(self.undo_titles()[-3:], ["Create Electrical Circuit", "Set Electrical Circuit Data", "Create Electrical Circuit"])

        device = self.host.execute_ok("CreateElectricalDevices", {"electricalDevicesData": [
            {"position": {"x": 13.0, "y": 4.0, "z": 0.3}, "apparentPower": 100, "loadClassificationName": "Sockets",
             "circuitId": first}]})["elements"][0]["elementId"]

        # The panel lists its circuits in the order they were added; the first feeds the socket.
        listed = self.host.execute_ok("GetElectricalCircuits", {"electricalPanels": [{"elementId": panel}]})["electricalCircuits"]
        self.assertEqual([c["elementId"] for c in listed], [first, second])
        fed = listed[0]
        self.assertEqual(fed["ownerPanelId"], panel)
        self.assertEqual(fed["description"], "Sockets kitchen")
        self.assertEqual(fed["wiringTypeName"], "NYM 3x1.5")
        self.assertEqual(fed["childDevices"], [{"elementId": device}])
        self.assertEqual(fed["connectedLoad"]["total"], 100)
        # "Sockets" counts 40 % of the apparent power.
        self.assertAlmostEqual(fed["demandLoad"]["total"], 40)
        # The cable runs along the axes from the panel at (10, 0, 1.2) to the socket at (13, 4, 0.3).
        self.assertAlmostEqual(fed["estimatedCableLength"], 3 + 4 + 0.9)
        self.assertEqual(listed[1]["childDevices"], [])
        self.assertEqual(listed[1]["connectedLoad"]["total"], 0)

        moved = self.host.execute_ok("ConnectToElectricalCircuits", {"connectionsData": [{"elementId": device, "circuitId": second}]})
        self.assertEqual(moved, {"executionResults": [{"success": True}]})
        self.assertEqual(self.circuit(first)["childDevices"], [])
        self.assertEqual(self.circuit(first)["connectedLoad"]["total"], 0)
        self.assertEqual(self.circuit(second)["childDevices"], [{"elementId": device}])
        self.assertAlmostEqual(self.circuit(second)["estimatedCableLength"], 3 + 4 + 0.9)
        self.assertEqual(self.circuit(first)["estimatedCableLength"], 0)
        self.assertEqual(self.device(device)["parentCircuitId"], second)

        deleted = self.host.execute_ok("DeleteElectricalCircuits", {"electricalCircuits": [{"elementId": second}]})
        self.assertEqual(deleted, {"executionResults": [{"success": True}]})
        self.assertNotIn("parentCircuitId", self.device(device))
        gone = self.host.execute_ok("GetElectricalCircuits", {"elements": [{"elementId": second}]})["electricalCircuits"][0]
        self.assertIn("error", gone)
        panels = self.host.execute_ok("GetElectricalPanels", {"elements": [{"elementId": panel}]})["electricalPanels"]
        self.assertEqual(panels[0]["panelName"], "DB-2")
        self.assertEqual(panels[0]["circuits"], [{"elementId": first}])

        # Undoing the removal brings the circuit back with the socket on it.
        self.host.call("Host.Undo")
        self.assertEqual(self.circuit(second)["childDevices"], [{"elementId": device}])
        self.assertEqual(self.device(device)["parentCircuitId"], second)

    def test_a_panel_cannot_feed_itself(self):
        panel = self.host.execute_ok("CreateElectricalPanels", {"electricalPanelsData": [
            {"position": {"x": 10.0, "y": 0.0, "z": 1.2}}]})["elements"][0]["elementId"]
        circuit = self.host.execute_ok("CreateElectricalCircuits", {"electricalCircuitsData": [
            {"electricalPanelId": panel}]})["elements"][0]["elementId"]
        answer = self.host.execute_ok("ConnectToElectricalCircuits", {"connectionsData": [{"elementId": panel, "circuitId": circuit}]})
        self.assertEqual(answer["executionResults"][0]["success"], False)
        self.assertEqual(self.circuit(circuit)["childPanels"], [])

    def test_without_the_mep_systems_rights_the_settings_stay(self):
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": []})
        before = self.settings()
        answer = self.host.execute_ok("ModifyElectricalProjectSettings", {
            "voltage": 400, "wiringTypesToAdd": [{"name": "NYM 3x2.5", "crossSectionalArea": 2.5}]})
        self.assertEqual(answer["success"], False)
        self.assertEqual(self.settings(), before)

        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["MEPSystems"]})
        answer = self.host.execute_ok("ModifyElectricalProjectSettings", {"voltage": 400})
        self.assertEqual(answer, {"success": True})
        self.assertEqual(self.settings()["voltage"], 400)


@unittest.skipUnless(ac_version() < 30, "the Archicad 29 build refuses the electrical commands")
class ElectricalBeforeArchicad30Test(SavedSampleTestCase):

    def test_the_electrical_commands_need_archicad_30(self):
        requests = {"GetElectricalPanels": {}, "GetElectricalCircuits": {}, "CreateElectricalCircuits": {"electricalCircuitsData": []},
                    "ConnectToElectricalCircuits": {"connectionsData": []}}
        for name, parameters in requests.items():
            answer = self.host.execute_ok(name, parameters)
            self.assertEqual(answer["error"], {"code": NEWER_ARCHICAD, "message": "This command requires Archicad 30 or newer."}, name)


if __name__ == "__main__":
    unittest.main()
