"""The MEP content of the sample as a script reads it over HTTP: the elements by kind and domain,
the distribution systems with their MEP system and ports, and both after a route is deleted and
the deletion undone. Every answer is also checked against the command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase


class MEPListingTest(SavedSampleTestCase):
    folder_prefix = "mep-listing-"

    def elements(self, **filters):
        return self.host.execute_ok("GetMEPElements", filters)["elements"]

    def systems(self):
        return self.host.execute_ok("GetMEPDistributionSystems", {})

    def test_the_sample_lists_its_routes_and_components_by_kind_and_domain(self):
        listed = self.elements()
        kinds = [(element["type"], element["domain"]) for element in listed]
        self.assertEqual(kinds.count(("RoutingElement", "Ventilation")), 1)
        self.assertEqual(kinds.count(("RoutingElement", "Piping")), 1)
        self.assertEqual(kinds.count(("Terminal", "Ventilation")), 1)
        self.assertEqual(kinds.count(("Equipment", "Piping")), 2)
        self.assertEqual(kinds.count(("Elbow", "Ventilation")), 1)	# the duct turns once
        pipes = self.elements(elementTypes=["RoutingElement", "Equipment"], domains=["Piping"])
        self.assertEqual([element["type"] for element in pipes], ["Equipment", "Equipment", "RoutingElement"])

    def test_each_system_names_an_mep_system_of_its_domain_and_holds_the_connected_elements(self):
        answer = self.systems()
        systems = self.host.execute_ok("GetAttributesByType", {"attributeType": "MEPSystem"})["attributes"]
        by_name = {system["name"]: system["attributeId"]["guid"] for system in systems}
        self.assertEqual([system["domain"] for system in answer["distributionSystems"]], ["Ventilation", "Piping"])
        ventilation, piping = answer["distributionSystems"]
        # The duct carries supply air, the pipe between the pumps domestic cold water.
        self.assertEqual(ventilation["mepSystemId"]["attributeId"]["guid"], by_name["Supply Air"])
        self.assertEqual(piping["mepSystemId"]["attributeId"]["guid"], by_name["Domestic Cold Water"])
        details = self.host.execute_ok("GetMEPSystems", {"attributeIds": [{"attributeId": {"guid": by_name["Domestic Cold Water"]}}]})
        self.assertEqual(details["mepSystems"][0]["domain"], ["Piping"])
        self.assertEqual(len(ventilation["elements"]), 2)
        self.assertEqual(len(piping["elements"]), 3)
        self.assertEqual(len(answer["ports"]), 9)
        self.assertEqual(len(set(answer["ports"])), 9)

    def test_a_deleted_route_leaves_the_lists_and_an_undo_brings_it_back(self):
        duct, = self.elements(elementTypes=["RoutingElement"], domains=["Ventilation"])
        before = self.elements()
        self.host.execute_ok("DeleteElements", {"elements": [{"elementId": duct["elementId"]}]})
        after = self.elements()
        self.assertNotIn(duct, after)
        # Its rigid segments and elbow went with it; the terminal stays, alone in its system.
        self.assertEqual([e["type"] for e in after if e["domain"] == "Ventilation"], ["Terminal"])
        ventilation = self.systems()["distributionSystems"][0]
        self.assertEqual(len(ventilation["elements"]), 1)
        self.host.call("Host.Undo")
        self.assertEqual(self.elements(), before)


if __name__ == "__main__":
    unittest.main()
