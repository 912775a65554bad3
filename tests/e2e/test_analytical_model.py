"""The structural analytical model of the sample as a script reads it over HTTP: the model of the
floor plan and its variation, none in a layout, the members of the columns, beams, walls and slabs,
the roofs' members, the holes that windows and doors cut into their walls and the skylight into
its sloped roof plane, the member types, and a column's member with its connections; a support created at a column's
bottom and read back, a link created and converted. Every answer is also checked against the
command's response schema."""

import unittest

from orvak_host import SavedSampleTestCase

SECTIONS_LAYOUT = "6ABB35B8-9E38-463B-B802-CE130BC66C49"
SKYLIGHT = {"guid": "8BAC1CFF-28AB-4B7B-9D6E-5F5FB700F2E4"}


class AnalyticalModelTest(SavedSampleTestCase):
    folder_prefix = "analytical-model-"

    def elements_of_type(self, element_type):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": element_type})
        return [item["elementId"] for item in answer["elements"]]

    def test_the_floor_plans_model_and_its_variation_lead_to_each_other_and_a_layout_has_none(self):
        model = self.host.execute_ok("GetCurrentAnalyticalModel", {})["analyticalModelId"]
        variation = self.host.execute_ok("GetAnalyticalModelVariation", {})["variation"]
        self.assertEqual(self.host.execute_ok("GetAnalyticalModelVariation", {"analyticalModelId": model})["variation"], variation)
        self.assertEqual(self.host.execute_ok("GetAnalyticalModel", {"variation": variation})["analyticalModelId"], model)
        self.host.call("Host.ChangeWindow", {"databaseId": {"guid": SECTIONS_LAYOUT}})
        answer = self.host.execute_ok("GetCurrentAnalyticalModel", {})
        self.assertEqual(answer["error"]["message"], "Failed to get the Structural Analytical Model of the current view.")

    def test_columns_and_beams_are_curve_members_walls_and_slabs_surface_members(self):
        members = self.host.execute_ok("GetAnalyticalMembers", {})
        curves = members["curveMembers"]
        surfaces = members["surfaceMembers"]
        for column in self.elements_of_type("Column") + self.elements_of_type("Beam"):
            self.assertIn({"elementId": column}, curves)
        for wall in self.elements_of_type("Wall") + self.elements_of_type("Slab"):
            self.assertIn({"elementId": wall}, surfaces)

    def test_roofs_are_roof_surface_members_and_windows_and_doors_cut_holes_into_their_walls(self):
        surfaces = self.host.execute_ok("GetAnalyticalMembers", {})["surfaceMembers"]
        roofs = self.elements_of_type("Roof")
        self.assertTrue(roofs)
        details = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": r} for r in roofs]})
        for roof, item in zip(roofs, details["analyticalMembers"]):
            self.assertIn({"elementId": roof}, surfaces)
            self.assertEqual(item["surfaceMember"]["analyticalMemberType"], "Roof")
        walls = self.elements_of_type("Wall")
        details = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": w} for w in walls]})
        holes = sum(len(item["surfaceMember"]["holeContours"]) for item in details["analyticalMembers"] if "surfaceMember" in item)
        cuts = len(self.elements_of_type("Window")) + len(self.elements_of_type("Door"))
        self.assertGreater(cuts, 0)
        self.assertGreaterEqual(holes, cuts)

    def test_the_skylight_cuts_its_hole_into_the_sloped_roof_plane(self):
        outline = self.host.execute_ok("GetSkylightHolePolygons", {"elements": [{"elementId": SKYLIGHT}]})
        expected = sorted((round(p["x"], 6), round(p["y"], 6)) for p in outline["skylightHolePolygons"][0]["polygonOutline"])
        roofs = self.elements_of_type("Roof")
        details = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": r} for r in roofs]})
        found = []
        for item in details["analyticalMembers"]:
            member = item["surfaceMember"]
            plane = member["surface"]["planeSurface"]
            base, normal = plane["basePoint"], plane["normalVector"]
            for hole in member["holeContours"]:
                corners = [curve["begNode"]["coord"] for curve in hole["contour"]]
                if sorted((round(c["x"], 6), round(c["y"], 6)) for c in corners) != expected:
                    continue
                found.append(hole)
                # The roof is sloped, and the hole lies in its plane.
                self.assertLess(abs(normal["z"]), 0.999)
                for c in corners:
                    off = sum((c[k] - base[k]) * normal[k] for k in "xyz")
                    self.assertAlmostEqual(off, 0.0, places=9)
        self.assertEqual(len(found), 1)

    def test_member_types_follow_the_element_type(self):
        kinds = ["Wall", "Column", "Beam", "Slab", "Window"]
        ids = [self.elements_of_type(kind)[0] for kind in kinds]
        answer = self.host.execute_ok("GetAnalyticalMemberTypesOfElements", {"elements": [{"elementId": i} for i in ids]})
        self.assertEqual([item["memberType"] for item in answer["memberTypesOfElements"]], ["Wall", "Column", "Beam", "Slab", "Unknown"])

    def test_a_columns_member_runs_along_its_axis_with_its_connections(self):
        column = self.elements_of_type("Column")[0]
        answer = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": column}]})
        item, = answer["analyticalMembers"]
        member = item["curveMember"]
        self.assertEqual(member["elemGuid"], column)
        self.assertEqual(member["analyticalMemberType"], "Column")
        beg, end = member["curve"]["begNode"]["coord"], member["curve"]["endNode"]["coord"]
        self.assertEqual((beg["x"], beg["y"]), (end["x"], end["y"]))
        self.assertGreater(end["z"], beg["z"])
        self.assertIsInstance(item["connections"], list)

    def column_and_beam(self):
        return self.elements_of_type("Column")[0], self.elements_of_type("Beam")[0]

    def member_curve(self, element):
        item, = self.host.execute_ok("GetAnalyticalMemberDetails", {"elements": [{"elementId": element}]})["analyticalMembers"]
        return item["curveMember"]["curve"]

    def test_a_support_at_a_columns_bottom_vertex_reads_back_with_its_settings(self):
        column, _ = self.column_and_beam()
        support = {
            "supportSettings": {
                "supportType": "SimplePoint",
                "supportValues": {"xType": "Rigid", "xValue": 0.0, "yType": "Rigid", "yValue": 0.0, "zType": "Custom", "zValue": 2.5,
                                  "rxType": "Free", "rxValue": 0.0, "ryType": "Free", "ryValue": 0.0, "rzType": "Free", "rzValue": 0.0},
                "coordinateSystem": "Global",
            },
            "supportedMemberPartRef": {"elemGuid": {"guid": column["guid"]}, "partRefType": "BegVertex"},
        }
        created, = self.host.execute_ok("CreateAnalyticalSupports", {"supports": [support]})["elements"]
        answer, = self.host.execute_ok("GetAnalyticalSupports", {"elements": [created]})["supports"]
        self.assertEqual(answer["support"]["supportSettings"], support["supportSettings"])
        self.assertEqual(answer["support"]["supportedMemberPartRef"]["elemGuid"], {"guid": column["guid"]})
        self.assertEqual(answer["support"]["supportedMemberPartRef"]["partRefType"], "BegVertex")
        # The support sits where the column's member begins.
        self.assertEqual(answer["geometry"]["coordinates"], [self.member_curve(column)["begNode"]["coord"]])
        # Given back unchanged, the support it read is created again.
        again, = self.host.execute_ok("CreateAnalyticalSupports", {"supports": [answer["support"]]})["elements"]
        self.assertIn("elementId", again)

    def test_a_shortest_link_converted_ends_at_the_point_it_reached(self):
        column, beam = self.column_and_beam()
        translation = {"kxType": "Rigid", "kyType": "Rigid", "kzType": "Free"}
        rotation = {"kxxType": "Free", "kyyType": "Free", "kzzType": "Free"}
        link = {
            "linkSettings": {
                "geometry": "Link1D", "type": "Rigid",
                "rigidSettings": {"startConnectionType": "RigidConnection", "endConnectionType": "HingeConnection"},
                "springSettings": {"direction": "Global", "translation": translation, "rotation": rotation},
            },
            "startElementPartRef": {"elemGuid": {"guid": column["guid"]}, "partRefType": "BegVertex"},
            "endElementPartRef": {"elemGuid": {"guid": beam["guid"]}, "partRefType": "Edge"},
        }
        created, = self.host.execute_ok("CreateAnalyticalLinks", {"links": [link]})["elements"]
        before, = self.host.execute_ok("GetAnalyticalLinks", {"elements": [created]})["links"]
        start, end = before["geometry"]["coordinates"]
        self.assertEqual(start, self.member_curve(column)["begNode"]["coord"])
        self.assertEqual(before["link"]["linkSettings"]["rigidSettings"], link["linkSettings"]["rigidSettings"])
        converted, = self.host.execute_ok("ConvertAnalyticalLinksToNonShortest", {"elements": [created]})["links"]
        fixed = converted["link"]["endElementPartRef"]
        self.assertEqual(fixed["partRefType"], "CustomVertex")
        self.assertEqual(fixed["customVertexData"]["customVertexCoord"], end)
        # A converted link is no shortest link any more.
        again, = self.host.execute_ok("ConvertAnalyticalLinksToNonShortest", {"elements": [created]})["links"]
        self.assertEqual(again["error"]["message"], "Failed to convert the link.")


if __name__ == "__main__":
    unittest.main()
