"""Analytical loads on the sample as a script makes and reads them over HTTP: a point load at a
column's bottom, an edge load along a beam and a surface load on a slab are created in one step and
read back in the form they were given, their geometry where the members lie; an undo takes them
away, and deleting their load case deletes them too. Every answer is also checked against the
command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase


def line(a, b):
    def node(c):
        return {"nodeId": 0, "coord": {"x": c[0], "y": c[1], "z": c[2]}}
    return {"type": "Line", "begNode": node(a), "endNode": node(b), "midCoords": []}


class AnalyticalLoadsTest(SavedSampleTestCase):
    folder_prefix = "analytical-loads-"

    def first_of_type(self, element_type):
        return self.host.execute_ok("GetElementsByType", {"elementType": element_type})["elements"][0]["elementId"]

    def member(self, element):
        item, = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": element}]})["analyticalMembers"]
        return item

    def load_case(self):
        group, = self.host.execute_ok("CreateAnalyticalLoadGroups", {"loadGroups": [
            {"name": "Dead", "groupType": "PermanentLoad", "relation": "StandardRelation"}]})["loadGroupIds"]
        case, = self.host.execute_ok("CreateAnalyticalLoadCases", {"loadCases": [
            {"name": "Finishes", "actionType": "PermanentAction", "loadGroupId": group["loadGroupId"], "loadType": "StaticLoad"}]})["loadCaseIds"]
        return case["loadCaseId"]

    def test_loads_read_back_in_their_form_with_the_geometry_of_their_member_parts_and_undo_takes_them(self):
        case = self.load_case()
        column, beam, slab = self.first_of_type("Column"), self.first_of_type("Beam"), self.first_of_type("Slab")
        beam_curve = self.member(beam)["curveMember"]["curve"]
        slab_contour = self.member(slab)["surfaceMember"]["contour"]
        column_bottom = self.member(column)["curveMember"]["curve"]["begNode"]["coord"]
        point = {"loadSettings": {"loadCaseId": case, "loadForceType": "Force", "coordinateSystemType": "Global",
                                  "xValue": 0.0, "yValue": 0.0, "zValue": -12.5},
                 "loadedMemberPartRef": {"elemGuid": column, "partRefType": "BegVertex"}}
        edge = {"loadSettings": {"loadCaseId": case, "loadForceType": "Moment", "loadDistributionType": "Trapezoid",
                                 "coordinateSystemType": "Local", "startValue": {"x": 0.0, "y": 0.0, "z": -1.0},
                                 "endValue": {"x": 0.0, "y": 0.0, "z": -3.0}},
                "loadedMemberPartRef": {"elemGuid": beam, "partRefType": "Edge"}}
        surface = {"loadSettings": {"loadCaseId": case, "coordinateSystemType": "Global", "xValue": 0.0, "yValue": 0.0, "zValue": -2.0},
                   "loadedMemberPartRef": {"elemGuid": slab, "partRefType": "Surface"}}
        drawn = [line((1.0, 2.0, 0.0), (4.0, 2.0, 0.0))]
        contour = [line((0.0, 0.0, 0.0), (2.0, 0.0, 0.0)), line((2.0, 0.0, 0.0), (2.0, 2.0, 0.0)), line((2.0, 2.0, 0.0), (0.0, 0.0, 0.0))]
        answer = self.host.execute_ok("CreateAnalyticalLoads", {"loads": [
            {"pointLoad": point}, {"edgeLoad": edge, "customData": {"curve": drawn}}, {"surfaceLoad": surface, "customData": {"contour": contour}}]})
        created = answer["elements"]
        self.assertEqual(len(created), 3)
        for item in created:
            self.assertIn("elementId", item)

        loads = self.host.execute_ok("GetAnalyticalLoads", {"elements": created})["loads"]
        point_answer, edge_answer, surface_answer = loads
        self.assertEqual(point_answer["pointLoad"]["loadSettings"], point["loadSettings"])
        self.assertEqual(point_answer["pointLoad"]["loadedMemberPartRef"]["partRefType"], "BegVertex")
        self.assertEqual(point_answer["geometry"], {"coordinate": column_bottom})
        self.assertNotIn("customData", point_answer)

        self.assertEqual(edge_answer["edgeLoad"]["loadSettings"], edge["loadSettings"])
        self.assertEqual(edge_answer["customData"], {"curve": drawn})
        self.assertEqual(edge_answer["geometry"], {"curve": [beam_curve]})

        self.assertEqual(surface_answer["surfaceLoad"]["loadSettings"], surface["loadSettings"])
        self.assertEqual(surface_answer["customData"], {"contour": contour})
        self.assertEqual(surface_answer["geometry"], {"contour": slab_contour})

        # An answer given back, less its geometry, makes the same load again.
        again = {"edgeLoad": edge_answer["edgeLoad"], "customData": edge_answer["customData"]}
        made, = self.host.execute_ok("CreateAnalyticalLoads", {"loads": [again]})["elements"]
        remade, = self.host.execute_ok("GetAnalyticalLoads", {"elements": [made]})["loads"]
        self.assertEqual(remade, edge_answer)

        self.host.call("Host.Undo")
        self.host.call("Host.Undo")
        for item in self.host.execute_ok("GetAnalyticalLoads", {"elements": created + [made]})["loads"]:
            self.assertEqual(item["error"]["message"], "Failed to get the element.")
        self.host.call("Host.Redo")
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoads", {"elements": created})["loads"], loads)

        # Deleting their load case deletes the loads with it, in the same step; its undo brings both back.
        deleted = self.host.execute_ok("DeleteAnalyticalLoadCases", {"loadCaseIds": [{"loadCaseId": case}]})
        self.assertEqual(deleted["executionResults"], [{"success": True}])
        for item in self.host.execute_ok("GetAnalyticalLoads", {"elements": created})["loads"]:
            self.assertEqual(item["error"]["message"], "Failed to get the element.")
        self.host.call("Host.Undo")
        self.assertEqual(self.host.execute_ok("GetAnalyticalLoads", {"elements": created})["loads"], loads)
        cases = self.host.execute_ok("GetAnalyticalLoadCases", {})["loadCases"]
        self.assertIn(case, [item["loadCaseId"] for item in cases])


if __name__ == "__main__":
    unittest.main()
