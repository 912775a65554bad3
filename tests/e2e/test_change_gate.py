"""What Archicad refuses on every change path, over HTTP on the sample project: the Element ID and
the category values of an element that may not be edited (its layer locked, locked by the user,
held by another Teamwork member or by nobody in a Teamwork project, placed by a hotlink) stay as
they were and each item answers Archicad's code; a mesh change may not name a line type the project lacks; a wall may not be made
outside the model's range, nor be made or changed to a height beyond it, and a project or IFC file
holding such a wall (too high, or lying outside the range) does not read."""

import json
import unittest

from orvak_host import GENERAL_FAILURE, SavedSampleTestCase

BAD_INDEX = 0x81060066 - 2**32
BAD_PARS = 0x81060068 - 2**32
LAYER_LOCKED = 0x8106012F - 2**32
NO_ACCESS_RIGHT = 0x81060133 - 2**32

ON_LOCKED_LAYER = "4845DF18-C471-48C3-BC8C-F668B236A5FC"  # W-001, on layer 2
LOCKED = "53D1255E-3AD1-4898-B10F-7D64CDBA7392"           # walls on layer 1
RESERVED = "0F274F3C-3E9B-4F83-AE7D-4F5D4505183A"
FREE = "9F6D665A-837F-4424-B07A-1B967B5CF1C5"             # a column on layer 1, reserved by nobody
HOTLINKED = "F17D72B7-18BC-4725-B5F8-335309423B92"        # the table the garden hotlink placed
EDITABLE = "BACDBB57-8DCF-47C7-B634-2447E47C5645"         # a slab on layer 1
MESH = "47FD4905-4DD9-4CF3-A274-79F1F3813305"

INFO_STRING_FAILED = "Failed to change the info string of the element"
CATEGORY_FAILED = "Failed to set the Position category of the element. Elements of this type may not have this category."


def element_id(guid):
    return {"guid": guid}


def far_wall_ifc(x):
    """Another program's IFC4 file in metres: one wall W-Far 5 x 0.3 x 3 on storey Level 0, placed at
    (x, 0, 0), x as the file spells it."""
    data = f"""#1=IFCPROJECT('0YvctVUKr0kugbFTf53O9L',$,'Far',$,$,$,$,(#20),#10);
#10=IFCUNITASSIGNMENT((#11));
#11=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#21,$);
#21=IFCAXIS2PLACEMENT3D(#22,$,$);
#22=IFCCARTESIANPOINT((0.,0.,0.));
#30=IFCBUILDINGSTOREY('2FBUbDPpT1ZeW1nEMj0WzN',$,'Level 0',$,$,#31,$,$,.ELEMENT.,0.);
#31=IFCLOCALPLACEMENT($,#21);
#32=IFCRELAGGREGATES('1hqIFTRjfV6AWq_bMtnZwI',$,$,$,#1,(#30));
#50=IFCWALL('3vB2YO$MX4xv5uCqZZG05x',$,'W-Far',$,$,#51,#60,'W-Far',$);
#51=IFCLOCALPLACEMENT(#31,#52);
#52=IFCAXIS2PLACEMENT3D(#53,$,$);
#53=IFCCARTESIANPOINT(({x},0.,0.));
#60=IFCPRODUCTDEFINITIONSHAPE($,$,(#61));
#61=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#62));
#62=IFCEXTRUDEDAREASOLID(#63,#21,#66,3.);
#63=IFCRECTANGLEPROFILEDEF(.AREA.,$,#64,5.,0.3);
#64=IFCAXIS2PLACEMENT2D(#65,$);
#65=IFCCARTESIANPOINT((2.5,0.));
#66=IFCDIRECTION((0.,0.,1.));
#70=IFCRELCONTAINEDINSPATIALSTRUCTURE('0Lq3c4SlX1$e9pZ0MhG4Tw',$,$,$,(#50),#30);
"""
    return ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [ReferenceView]'),'2;1');\n"
            "FILE_NAME('far.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n"
            + data + "ENDSEC;\nEND-ISO-10303-21;\n")


class ChangeGateTest(SavedSampleTestCase):

    folder_prefix = "change-gate-"

    def hold_back(self):
        """The four elements a user could not change by hand, each for its own reason."""
        self.host.call("Host.SetLayerLocked", {"layerIndex": 2, "locked": True})
        self.host.call("Host.LockElement", {"elementId": element_id(LOCKED), "locked": True})
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        self.host.call("Host.SetTeamworkProject", {
            "teamwork": True, "currentMember": {"userId": 1, "userName": "anna", "fullName": "Anna Berg"},
            "members": [{"userId": 2, "userName": "ben", "fullName": "Ben Cole"}]})
        self.host.call("Host.SetReservation", {"elementId": element_id(RESERVED), "memberId": 2})
        # In Teamwork the script changes only what it has reserved; FREE stays nobody's.
        reserved = self.host.execute_ok("ReserveElements", {"elements": [{"elementId": element_id(g)} for g in (ON_LOCKED_LAYER, LOCKED, HOTLINKED, EDITABLE)]})
        self.assertEqual(reserved, {"executionResult": {"success": True}})
        return [(ON_LOCKED_LAYER, LAYER_LOCKED), (LOCKED, NO_ACCESS_RIGHT), (RESERVED, NO_ACCESS_RIGHT), (HOTLINKED, NO_ACCESS_RIGHT),
                (FREE, NO_ACCESS_RIGHT)]

    def ids_of(self, guids):
        answer = self.host.execute_ok("GetDetailsOfElements", {"elements": [{"elementId": element_id(g)} for g in guids]})
        return [entry["id"] for entry in answer["detailsOfElements"]]

    def positions_of(self, guids):
        answer = self.host.execute_ok("GetCategoryValuesOfElements", {
            "elements": [{"elementId": element_id(g)} for g in guids], "categories": ["Position"]})
        return [entry["categoryValues"][0]["categoryValueId"]["guid"] for entry in answer["categoryValuesOfElements"]]

    def other_position(self, guid):
        current = self.positions_of([guid])[0]
        categories = self.host.execute_ok("GetElementCategories")["categories"]
        position = next(category for category in categories if category["type"] == "Position")
        return next(value["categoryValueId"] for value in position["values"] if value["categoryValueId"]["guid"] != current)

    def test_elements_that_may_not_be_edited_keep_their_id_and_category_values(self):
        held = self.hold_back()
        guids = [guid for guid, _ in held] + [EDITABLE]
        ids, positions = self.ids_of(guids), self.positions_of(guids)
        expected = [{"success": False, "error": {"code": code, "message": INFO_STRING_FAILED}} for _, code in held]

        answer = self.host.execute_ok("SetElementInfoStrings", {"elements": [
            {"elementId": element_id(guid), "infoString": "X-%d" % n} for n, guid in enumerate(guids)]})
        self.assertEqual(answer["executionResults"], expected + [{"success": True}])
        self.assertEqual(self.ids_of(guids), ids[:-1] + ["X-%d" % (len(guids) - 1)])

        value = self.other_position(EDITABLE)
        answer = self.host.execute_ok("SetCategoryValuesOfElements", {"elementCategoryValues": [
            {"elementId": element_id(guid), "type": "Position", "categoryValueId": value} for guid in guids]})
        self.assertEqual(answer["executionResults"],
                         [{"success": False, "error": {"code": code, "message": CATEGORY_FAILED}} for _, code in held] + [{"success": True}])
        self.assertEqual(self.positions_of(guids), positions[:-1] + [value["guid"]])

    def test_the_hotlinked_table_keeps_its_layer_and_id_and_is_not_deleted(self):
        before = self.host.call("Host.GetElementRecord", {"elementId": element_id(HOTLINKED)})
        answer = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": element_id(HOTLINKED), "details": {"id": "T-99", "drawIndex": 3}}]})
        self.assertEqual(answer["executionResults"][0]["error"]["code"], NO_ACCESS_RIGHT)
        deleted = self.host.execute_ok("DeleteElements", {"elements": [{"elementId": element_id(HOTLINKED)}]})
        self.assertFalse(deleted["executionResults"][0]["success"])
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": element_id(HOTLINKED)}), before)

    def test_a_mesh_change_naming_a_line_type_the_project_lacks_is_refused(self):
        before = self.host.call("Host.GetElementRecord", {"elementId": element_id(MESH)})
        self.assertEqual(before["record"]["ltypeInd"], 1)
        answer = self.host.execute_ok("ModifyMeshes", {"meshesData": [
            {"elementId": element_id(MESH), "meshData": {"lineTypeIndex": 999}},
            {"elementId": element_id(MESH), "meshData": {"lineTypeIndex": 3}}]})
        self.assertEqual(answer["executionResults"], [
            {"success": False, "error": {"code": BAD_INDEX, "message": "Failed to modify mesh"}}, {"success": True}])
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": element_id(MESH)})["record"]["ltypeInd"], 3)

    def test_a_wall_outside_the_models_range_is_refused_and_one_at_its_edge_made(self):
        walls = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        answer = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 1e308, "y": 0}, "endCoordinate": {"x": -1e308, "y": 0}},
            {"begCoordinate": {"x": 0, "y": 0}, "endCoordinate": {"x": 1000001, "y": 0}},
            {"begCoordinate": {"x": -1000000, "y": 30}, "endCoordinate": {"x": 1000000, "y": 30}}]})
        self.assertEqual([item["error"]["code"] for item in answer["elements"][:2]], [BAD_PARS, BAD_PARS])
        made = answer["elements"][2]["elementId"]
        self.assertEqual(len(self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]), len(walls) + 1)
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": made}]})["boundingBoxes3D"][0]["boundingBox3D"]
        self.assertAlmostEqual(box["xMin"], -1000000, delta=1e-6)
        self.assertAlmostEqual(box["xMax"], 1000000, delta=1e-6)

    def test_a_wall_height_beyond_the_models_range_is_refused_and_leaves_no_undo_step(self):
        before = self.host.call("Host.GetProjectState")["state"]
        created = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 0, "y": 30}, "endCoordinate": {"x": 4, "y": 30}, "height": 1e300},
            {"begCoordinate": {"x": 0, "y": 31}, "endCoordinate": {"x": 4, "y": 31}, "height": 2.9, "thickness": 1000001}]})
        self.assertEqual(created["elements"], [{"error": {"code": BAD_PARS, "message": "Failed to create new Wall"}}] * 2)
        changed = self.host.execute_ok("SetDetailsOfElements", {"elementsWithDetails": [
            {"elementId": element_id(LOCKED), "details": {"typeSpecificDetails": {"height": 1e300}}},
            {"elementId": element_id(LOCKED), "details": {"typeSpecificDetails": {"offset": -2e6}}}]})
        self.assertEqual(changed["executionResults"], [{"success": False, "error": {"code": BAD_PARS, "message": "Failed to change element"}}] * 2)
        modified = self.host.execute_ok("ModifyWalls", {"wallsWithDetails": [{"elementId": element_id(LOCKED), "height": 1e300}]})
        self.assertEqual(modified["executionResults"], [{"success": False, "error": {"code": BAD_PARS, "message": "Failed to modify wall."}}])
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
        self.assertEqual(self.host.request("Host.Undo")["error"]["message"], "There is nothing to undo.")

    def saved_ifc_edited(self, name, old, new):
        """The project saved as its own IFC file, the first `old` of its text made `new`, as `name`."""
        saved = self.path("Saved.ifc")
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {
            "method": "save", "ifcFilePath": saved, "translatorName": "General Translator", "elementsToExport": "EntireProject"}),
            {"success": True})
        with open(saved, encoding="ascii") as f:
            text = f.read()
        self.assertIn(old, text)
        edited = self.path(name)
        with open(edited, "w", encoding="ascii") as f:
            f.write(text.replace(old, new, 1))
        return edited

    def test_an_ifc_file_with_a_wall_beyond_the_models_range_neither_opens_nor_merges(self):
        edited = self.saved_ifc_edited("Tall.ifc", '"height":3.0', '"height":1e300')
        before = self.host.call("Host.GetProjectState")["state"]
        for method in ("open", "merge"):
            with self.subTest(method=method):
                self.host.call("Host.ClearReport")
                self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": method, "ifcFilePath": edited}), {
                    "success": False, "error": {"code": 0x81060001 - 2**32, "message": "Failed to execute the IFC operation"}})
                lines = self.host.call("Host.GetReportLines")["lines"]
                self.assertRegex(lines[-1], r"^IFC: the file was not read: the Wall \S+ has a number that is not finite or a length "
                                            r"outside the model's range: height 1e\+300$")
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)

    def test_files_with_a_wall_outside_the_models_range_do_not_open(self):
        """A user opens files written elsewhere: a project file whose wall ends at x = 1e300, another
        program's IFC file with a wall placed 2,000 km out (2e6 m, twice the range), and the
        stand-in's own IFC file whose wall record ends at x = 2e6. Each answers the failure, the
        report names the wall and the number, and the open project stays as it was."""
        with open(self.sample, encoding="utf-8") as f:
            project = json.load(f)
        index, wall = next((i, e) for i, e in enumerate(project["elements"]) if e["type"] == "Wall")
        wall["record"]["endC"] = [1e300, 0.0]
        far_plan = self.path("FarWall.pln")
        with open(far_plan, "w", encoding="utf-8") as f:
            json.dump(project, f)
        far_foreign = self.path("FarForeign.ifc")
        with open(far_foreign, "w", encoding="ascii") as f:
            f.write(far_wall_ifc("2000000."))
        near_foreign = self.path("NearForeign.ifc")
        with open(near_foreign, "w", encoding="ascii") as f:
            f.write(far_wall_ifc("0."))
        far_own = self.saved_ifc_edited("FarOwn.ifc", '"endC":[10.0,0.0]', '"endC":[2000000.0,0.0]')

        before = self.host.call("Host.GetProjectState")["state"]
        self.host.call("Host.ClearReport")
        self.assertEqual(self.host.execute_ok("OpenProject", {"projectFilePath": far_plan}), {
            "success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to open the given project"}})
        self.assertEqual(self.host.call("Host.GetReportLines")["lines"][-1],
                         f"The project file was not opened: {far_plan}: elements[{index}]: the Wall has a coordinate outside "
                         "the model's range: endC 1e+300")
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
        cases = ((far_foreign, r"^IFC: the file was not read: the wall 3vB2YO\$MX4xv5uCqZZG05x lies outside the model's range: "
                               r"a point 2e\+06$"),
                 (far_own, r"^IFC: the file was not read: the Wall \S+ has a coordinate outside the model's range: endC 2e\+06$"))
        for path, report in cases:
            for method in ("open", "merge"):
                with self.subTest(path=path, method=method):
                    self.host.call("Host.ClearReport")
                    self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": method, "ifcFilePath": path}), {
                        "success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to execute the IFC operation"}})
                    self.assertRegex(self.host.call("Host.GetReportLines")["lines"][-1], report)
                    self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
        # The same wall at the origin is one the project takes.
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": near_foreign}), {"success": True})
        walls = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]
        self.assertEqual(len(walls), sum(1 for e in project["elements"] if e["type"] == "Wall") + 1)


if __name__ == "__main__":
    unittest.main()
