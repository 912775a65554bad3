"""IFC files over HTTP, as a user's script works with them: saving the project as IFC through the
IFC add-on and with a named export translator (plain and zipped), opening and merging the file
again, and the command's parameter checks."""

import decimal
import json
import math
import os
import re
import subprocess
import unittest
import zipfile

from orvak_host import BAD_PARAMETERS, GENERAL_FAILURE, SavedSampleTestCase, wait_until

NO_ACCESS_RIGHT = -2130312909  # 0x81060133

SUCCESS = {"success": True}
BAD_NAME = -2130313113  # 0x81060067
IFC_BASE64 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$"


def global_id(guid):
    """IFC's 22-character compression of a guid."""
    number = int(guid.replace("-", ""), 16)
    digits = []
    for _ in range(22):
        digits.append(IFC_BASE64[number & 63])
        number >>= 6
    return "".join(reversed(digits))


# The model elements and their IFC entities; everything else (drafting, views, hotlinks, segments,
# markers) has none.
ENTITIES = {
    "Wall": "IfcWall", "Column": "IfcColumn", "Beam": "IfcBeam", "Slab": "IfcSlab", "Roof": "IfcRoof",
    "Shell": "IfcBuildingElementProxy", "Stair": "IfcStair", "Railing": "IfcRailing", "CurtainWall": "IfcCurtainWall",
    "CurtainWallFrame": "IfcMember", "CurtainWallPanel": "IfcPlate", "CurtainWallJunction": "IfcMember",
    "CurtainWallAccessory": "IfcMember", "Window": "IfcWindow", "Skylight": "IfcWindow",
    "Door": "IfcDoor", "Zone": "IfcSpace", "Lamp": "IfcLamp", "Object": "IfcFurnishingElement",
    "Morph": "IfcBuildingElementProxy", "Mesh": "IfcBuildingElementProxy", "Opening": "IfcOpeningElement",
}


def check_ifc(path):
    """What IFC++ reads of the file (tests/ifc/IfcCheck.cpp); fails the test when it rejects it."""
    checker = os.environ.get("ORVAK_IFC_CHECK")
    if not checker:
        raise AssertionError("ORVAK_IFC_CHECK names no IFC checker: run the suite through ctest")
    done = subprocess.run([checker, path], capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise AssertionError("IFC++ rejects %s:\n%s" % (path, done.stderr))
    return json.loads(done.stdout)


def read_project(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def model_elements(project):
    """The floor plan's model elements of a project file, by guid."""
    return {e["guid"].upper(): e for e in project["elements"] if e["type"] in ENTITIES and e.get("database") is None}


def attribute_type_of(key):
    """The attribute type that a record field of this name holds an index of (pens are no attributes)."""
    name = key.lower()
    if name == "layer":
        return "Layer"
    if "buildingmaterial" in name or "buildmat" in name:
        return "BuildingMaterial"
    if "composite" in name:
        return "Composite"
    if name == "profileattr":
        return "Profile"
    if name.endswith("pen"):
        return None
    if "fill" in name:
        return "Fill"
    if "linetype" in name or "ltype" in name:
        return "LineType"
    if name == "catind":
        return "ZoneCategory"
    if "mat" in name or "surface" in name:
        return "Surface"
    return None


def with_attribute_names(element, project):
    """An element of a project file with each attribute index it holds given as its attribute's type and name:
    a project opened from a file names the same attributes by other indices."""
    names = {(a["type"], a["index"]): a["name"] for a in project["attributes"]}

    def named(value, key=None):
        if isinstance(value, dict):
            return {k: named(v, k) for k, v in value.items()}
        if isinstance(value, list):
            return [named(v, key) for v in value]
        kind = attribute_type_of(key) if key is not None else None
        if kind is not None and isinstance(value, int) and not isinstance(value, bool) and value > 0:
            return (kind, names.get((kind, value), value))
        return value
    return named(element)


def failed(code, message):
    return {"success": False, "error": {"code": code, "message": message}}


def project_wall_id(project, guid):
    """The Element ID of an element of a project file."""
    return next(e.get("memo", {}).get("elemInfoString") for e in project["elements"] if e["guid"].upper() == guid.upper())


def wall_ids_in(text):
    return re.findall(r"=IFCWALL\('([0-9A-Za-z_$]{22})'", text)


class IfcFilesTest(SavedSampleTestCase):

    folder_prefix = "ifc-files-"

    def ifc(self, parameters):
        return self.host.execute_ok("IFCFileOperation", parameters)

    def walls(self):
        answer = self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})
        return [item["elementId"]["guid"].upper() for item in answer["elements"]]

    def test_save_through_the_ifc_add_on_lists_the_walls(self):
        target = self.path("Plain.ifc")
        self.host.call("Host.ClearCallLog")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target}), SUCCESS)
        calls = self.host.call("Host.GetCallLog", {"function": "ACAPI_AddOnAddOnCommunication_Call"})["calls"]
        self.assertEqual(len(calls), 1, calls)
        self.assertIn("module=1198731108/138575850 command=1229341513 version=1 silent=1 fileType=1 method=4 saveFileType=35 flag=1 name=Plain.ifc", calls[0]["key"])
        with open(target, encoding="ascii") as f:
            text = f.read()
        self.assertTrue(text.startswith("ISO-10303-21;"))
        self.assertEqual(sorted(wall_ids_in(text)), sorted(global_id(guid) for guid in self.walls()))

    def test_save_with_a_translator_as_ifczip(self):
        target = self.path("Zipped.ifczip")
        translators = ["Preview Translator", "Coordination", "Coordination"]
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": translators})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "fileType": "ifczip", "translatorName": "Coordination",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        with zipfile.ZipFile(target) as archive:
            self.assertEqual(archive.namelist(), ["Zipped.ifc"])
            self.assertIsNone(archive.testzip())
            text = archive.read("Zipped.ifc").decode("ascii")
        # Two translators share the name: the later one is used.
        self.assertIn("'Translator: Coordination #3'", text)
        self.assertEqual(sorted(wall_ids_in(text)), sorted(global_id(guid) for guid in self.walls()))

    def test_elements_to_export_chooses_the_elements(self):
        walls = self.walls()
        self.host.call("Host.SelectElements", {"guids": walls[:1]})
        target = self.path("Chosen.ifc")
        for choice, expected in (("SelectedElementsOnly", walls[:1]), ("EntireProject", walls)):
            with self.subTest(choice=choice):
                self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                           "elementsToExport": choice}), SUCCESS)
                with open(target, encoding="ascii") as f:
                    self.assertEqual(sorted(wall_ids_in(f.read())), sorted(global_id(guid) for guid in expected))

    def test_the_translators_are_kept_in_the_project_file(self):
        # A schema or unit a translator cannot write changes nothing.
        for wrong in ({"name": "Old", "schema": "IFC2X2"}, {"name": "Imperial", "lengthUnit": "FOOT"}):
            with self.subTest(translator=wrong):
                answer = self.host.request("Host.SetIFCExportTranslators", {"translatorNames": ["Preview", wrong]})
                self.assertFalse(answer["succeeded"], answer)
                self.assertEqual([t["name"] for t in self.host.execute_ok("GetIFCExportTranslators")["translators"]],
                                 ["Preview Translator", "General Translator", "Reference View Translator", "Structural Analysis Translator"])
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": ["Preview", {"name": "Kept", "schema": "IFC2X3", "lengthUnit": "MILLIMETRE"}]})
        saved = self.path("Translators.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.NewProject")
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": self.path("Kept.ifc"), "translatorName": "Kept"}), SUCCESS)
        with open(self.path("Kept.ifc"), encoding="ascii") as f:
            text = f.read()
        self.assertIn("FILE_SCHEMA(('IFC2X3'));", text)
        self.assertIn("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)", text)
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": self.path("T.ifc"), "translatorName": "Gone"}),
                         failed(BAD_NAME, "The project has no IFC export translator named \"Gone\". Its translators: \"Preview\", \"Kept\""))

    def test_translator_refusals(self):
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": ["Preview Translator", "General Translator"]})
        target = self.path("Refused.ifc")
        cases = [
            ({"translatorName": "general translator"}, failed(BAD_NAME, "The project has no IFC export translator named \"general translator\". Its translators: \"Preview Translator\", \"General Translator\"")),
            ({"translatorName": "General Translator", "fileType": "ifcxml"}, failed(BAD_PARAMETERS, "translatorName needs a fileType of ifc or ifczip")),
            ({"elementsToExport": "EntireProject"}, failed(BAD_PARAMETERS, "elementsToExport is only valid together with translatorName")),
            ({"elementsToExport": "EntireProject", "translatorName": ""}, failed(BAD_PARAMETERS, "elementsToExport is only valid together with translatorName")),
        ]
        for extra, expected in cases:
            with self.subTest(extra=extra):
                self.assertEqual(self.ifc(dict({"method": "save", "ifcFilePath": target}, **extra)), expected)
        self.assertFalse(os.path.exists(target))
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": []})
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "X"}),
                         failed(BAD_NAME, "The project has no IFC export translator named \"X\". Its translators: "))

    def test_parameter_checks_in_their_order(self):
        cases = [
            ({"method": "open", "ifcFilePath": "/tmp/x.ifc", "translatorName": "General Translator"}, "translatorName is only valid with the save method"),
            ({"method": "open", "ifcFilePath": ""}, "ifcFilePath parameter is invalid"),
        ]
        for parameters, message in cases:
            with self.subTest(parameters=parameters):
                self.assertEqual(self.ifc(parameters), failed(BAD_PARAMETERS, message))

    def test_open_gives_a_project_with_the_walls_and_merge_adds_them(self):
        target = self.path("RoundTrip.ifc")
        walls = self.walls()
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        self.assertEqual(sorted(self.walls()), sorted(walls))
        self.assertTrue(self.host.execute_ok("GetProjectInfo")["isUntitled"])
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        merged = self.walls()
        self.assertEqual(len(merged), 2 * len(walls))
        self.assertEqual(len(set(merged)), len(merged))

    def test_open_reads_an_ifczip(self):
        target = self.path("Open.ifczip")
        walls = self.walls()
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        self.host.call("Host.NewProject")
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        self.assertEqual(sorted(self.walls()), sorted(walls))

    def test_a_file_that_is_no_ifc_answers_the_error_and_changes_nothing(self):
        target = self.path("NotIfc.ifc")
        with open(target, "w", encoding="ascii") as f:
            f.write("this is no IFC file\n")
        before = self.host.call("Host.GetProjectState")["state"]
        for method in ("open", "merge"):
            with self.subTest(method=method):
                self.assertEqual(self.ifc({"method": method, "ifcFilePath": target}),
                                 failed(GENERAL_FAILURE, "Failed to execute the IFC operation"))
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)


class IfcRoundTripTest(SavedSampleTestCase):
    """The whole sample saved as IFC, read by another IFC library, and opened and merged again."""

    folder_prefix = "ifc-round-trip-"

    def ifc(self, parameters):
        return self.host.execute_ok("IFCFileOperation", parameters)

    def saved_state(self, name):
        path = self.path(name)
        self.host.call("Host.SaveProject", {"path": path})
        return read_project(path)

    def test_every_model_element_goes_out_as_its_entity_in_the_spatial_tree(self):
        project = read_project(self.sample)
        elements = model_elements(project)
        self.assertGreater(len(elements), 40)
        target = self.path("Whole.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        self.assertRegex(read["fileName"], r"^FILE_NAME\('Whole\.ifc','\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d',")
        products = {p["id"]: p for p in read["products"]}
        by_entity = {}
        for p in read["products"]:
            by_entity.setdefault(p["entity"], []).append(p)
        # The spatial tree: project, site, building, one storey per story.
        aggregates = {parent: children for parent, children in read["aggregates"]}
        (site,) = by_entity["IfcSite"]
        (building,) = by_entity["IfcBuilding"]
        self.assertEqual(aggregates[site["id"]], [building["id"]])
        self.assertIn([site["id"]], aggregates.values())
        storeys = {p["id"]: p for p in by_entity["IfcBuildingStorey"]}
        self.assertEqual(sorted(aggregates[building["id"]]), sorted(storeys))
        self.assertEqual(sorted(p["name"] for p in storeys.values()), sorted(s["name"] for s in project["stories"]))
        storey_of = {}
        for storey, children in read["contained"] + [a for a in read["aggregates"] if a[0] in storeys]:
            for child in children:
                self.assertNotIn(child, storey_of)
                storey_of[child] = storeys[storey]
        for parent, children in read["aggregates"]:
            if parent in products and products[parent]["entity"] == "IfcCurtainWall":
                for child in children:
                    storey_of[child] = storey_of[parent]
        level_of = {s["index"]: s for s in project["stories"]}
        ids = {global_id(guid): guid for guid in elements}
        self.assertEqual(sorted(p["id"] for p in read["products"] if p["id"] in ids), sorted(ids))
        for gid, guid in ids.items():
            element, product = elements[guid], products[gid]
            with self.subTest(type=element["type"], guid=guid):
                self.assertEqual(product["entity"], ENTITIES[element["type"]])
                self.assertEqual(product["objectType"], element["type"])
                self.assertEqual(product["name"], element.get("memo", {}).get("elemInfoString", ""))
                if product["entity"] != "IfcSpace":
                    self.assertEqual(product["tag"], element.get("memo", {}).get("elemInfoString", ""))
                self.assertEqual(storey_of[gid]["name"], level_of[element.get("floorInd", 0)]["name"])
                self.assertAlmostEqual(storey_of[gid]["placement"][2], level_of[element.get("floorInd", 0)].get("level", 0.0))
        # Placements follow the elements' positions on their stories.
        def placed(guid):
            return products[global_id(guid)]["placement"]
        checked = 0
        for guid, element in elements.items():
            record, kind = element.get("record", {}), element["type"]
            base = level_of[element.get("floorInd", 0)].get("level", 0.0)
            expected = None
            if kind == "Wall":
                beg, end = record.get("begC", [0.0, 0.0]), record.get("endC", [0.0, 0.0])
                expected = (beg[0], beg[1], base + record.get("bottomOffset", 0.0), math.atan2(end[1] - beg[1], end[0] - beg[0]))
            elif kind in ("Object", "Lamp"):
                pos = record.get("pos", [0.0, 0.0])
                expected = (pos[0], pos[1], base + record.get("level", 0.0), record.get("angle", 0.0))
            elif kind == "Column":
                pos = record.get("origoPos", [0.0, 0.0])
                expected = (pos[0], pos[1], base + record.get("bottomOffset", 0.0), record.get("axisRotationAngle", 0.0))
            elif kind in ("Window", "Door") and record.get("owner", "").upper() in elements:
                wall = elements[record["owner"].upper()]["record"]
                beg, end = wall.get("begC", [0.0, 0.0]), wall.get("endC", [0.0, 0.0])
                angle = math.atan2(end[1] - beg[1], end[0] - beg[0])
                along = record.get("objLoc", 0.0)
                wall_base = placed(record["owner"])[2]
                expected = (beg[0] + along * math.cos(angle), beg[1] + along * math.sin(angle), wall_base + record.get("lower", 0.0), angle)
            if expected is None:
                continue
            checked += 1
            with self.subTest(type=kind, guid=guid):
                actual = placed(guid)
                for a, b in zip(actual, expected):
                    self.assertAlmostEqual(a, b, places=6)
        self.assertGreater(checked, 20)
        # Windows and doors fill an opening that voids their wall.
        voids = {opening: wall for wall, opening in read["voids"]}
        fills = {element: opening for opening, element in read["fills"]}
        hosted = [(guid, e["record"]["owner"].upper()) for guid, e in elements.items() if e["type"] in ("Window", "Door")]
        self.assertEqual(len(hosted), 11)
        for guid, wall in hosted:
            with self.subTest(opening=guid):
                opening = fills[global_id(guid)]
                self.assertEqual(products[opening]["entity"], "IfcOpeningElement")
                self.assertEqual(voids[opening], global_id(wall))

    def compared(self, element, project):
        """An element as the round trip must keep it: all but the stamps of its creation and change,
        its attributes by name, and no hotlink (the file has no hotlink instances: their elements
        come back as elements of their own)."""
        kept = with_attribute_names(element, project)
        for stamp in ("creaStamp", "modiStamp", "drwIndex", "hotlinkGuid"):
            kept.pop(stamp, None)
        return kept

    def test_a_door_in_a_wall_of_an_upper_story_goes_into_that_storey(self):
        wall = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 200.0, "y": 0.0}, "endCoordinate": {"x": 206.0, "y": 0.0}, "floorIndex": 1}]})["elements"][0]["elementId"]
        door = self.host.execute_ok("CreateDoors", {"doorsData": [{"ownerWallId": wall, "centerOffset": 2.0}]})["elements"][0]["elementId"]
        target = self.path("UpperDoor.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        storeys = {p["id"]: p["name"] for p in read["products"] if p["entity"] == "IfcBuildingStorey"}
        storey_of = {child: storeys[storey] for storey, children in read["contained"] if storey in storeys for child in children}
        upper = next(story["name"] for story in read_project(self.sample)["stories"] if story["index"] == 1)
        self.assertEqual(storey_of[global_id(wall["guid"].upper())], upper)
        self.assertEqual(storey_of[global_id(door["guid"].upper())], upper)

    def test_open_gives_back_every_element_and_merge_adds_them_again(self):
        before = model_elements(read_project(self.sample))
        target = self.path("RoundTrip.ifczip")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "fileType": "ifczip", "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        opened_project = self.saved_state("Opened.pln")
        opened = model_elements(opened_project)
        self.assertEqual(sorted(opened), sorted(before))
        for guid, element in before.items():
            with self.subTest(type=element["type"], guid=guid):
                self.assertEqual(self.compared(opened[guid], opened_project), self.compared(element, read_project(self.sample)))
                self.assertNotIn("hotlinkGuid", opened[guid])
        # Saved again, the opened project gives the same file but for its time stamp.
        again = self.path("Again.ifczip")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": again, "fileType": "ifczip", "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target, "fileType": "ifczip"}), SUCCESS)
        merged = model_elements(self.saved_state("Merged.pln"))
        self.assertEqual(len(merged), 2 * len(before))
        copies = {}
        for guid, element in merged.items():
            if guid not in before:
                copies.setdefault(element["type"], []).append(element)
        for guid, element in before.items():
            with self.subTest(type=element["type"], guid=guid):
                same = [c for c in copies[element["type"]] if c.get("floorInd", 0) == element.get("floorInd", 0)
                        and c.get("memo", {}).get("elemInfoString") == element.get("memo", {}).get("elemInfoString")]
                self.assertTrue(same)
        # The copies refer to each other: a merged window sits in a merged wall.
        for window in copies["Window"] + copies["Door"]:
            self.assertIn(window["record"]["owner"].upper(), [w["guid"].upper() for w in copies["Wall"]])

    def test_curtain_wall_junctions_and_accessories_go_out_as_its_members_and_come_back(self):
        # The sample's U curtain wall: a 0.1 m cube of a junction, an accessory 3 m x 0.05 m x 0.02 m along a mullion.
        wall, junction, accessory = ("C0A1C0A2-0000-4000-8000-000000000000", "C0A1C0A3-0000-4000-8000-000000000001",
                                     "C0A1C0A3-0000-4000-8000-000000000002")
        parts = {junction: ("CurtainWallJunction", 0.1 ** 3, ".POST."), accessory: ("CurtainWallAccessory", 3.0 * 0.05 * 0.02, ".MEMBER.")}
        boxes_of = lambda: [b["boundingBox3D"] for b in self.host.execute_ok(
            "Get3DBoundingBoxes", {"elements": [{"elementId": {"guid": g}} for g in parts]})["boundingBoxes3D"]]
        boxes = boxes_of()
        self.assertAlmostEqual(boxes[0]["zMax"] - boxes[0]["zMin"], 0.1, places=9)
        self.assertAlmostEqual(boxes[1]["zMax"] - boxes[1]["zMin"], 3.0, places=9)
        # The IFC object interface knows them as the file writes them.
        types = self.host.execute_ok("GetIFCTypeOfElements", {"elements": [{"elementId": {"guid": g}} for g in parts]})["elementIFCTypes"]
        self.assertEqual([t["ifcType"] for t in types], ["IfcMember", "IfcMember"])
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": [{"name": s, "schema": s} for s in ("IFC4", "IFC2X3")]})
        saved = self.path("Translators.pln")
        self.host.call("Host.SaveProject", {"path": saved})
        for schema in ("IFC4", "IFC2X3"):
            with self.subTest(schema=schema):
                self.host.call("Host.OpenProject", {"path": saved})
                target = self.save_with("Parts-%s.ifc" % schema, schema)
                read = check_ifc(target)
                products = {p["id"]: p for p in read["products"]}
                aggregated = {child for parent, children in read["aggregates"] if parent == global_id(wall) for child in children}
                contained = {child for _, children in read["contained"] for child in children}
                with open(target, encoding="ascii") as f:
                    lines = [line for line in f if line.startswith("#")]
                for guid, (kind, volume, predefined) in parts.items():
                    product = products[global_id(guid)]
                    self.assertEqual((product["entity"], product["objectType"]), ("IfcMember", kind))
                    self.assertTrue(product["body"]["closed"], product)
                    self.assertAlmostEqual(product["body"]["volume"], volume, delta=1e-9)
                    self.assertIn(global_id(guid), aggregated)
                    self.assertNotIn(global_id(guid), contained)
                    [line] = [line for line in lines if "IFCMEMBER('%s'" % global_id(guid) in line]
                    # IFC2X3's members have no predefined type.
                    if schema == "IFC4":
                        self.assertTrue(line.rstrip().endswith("," + predefined + ");"), line)
                    else:
                        self.assertNotIn(predefined, line)
                # Opened, the parts are back on their frames with the same boxes; merged, the copies on the copied frames.
                self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                self.assertEqual(boxes_of(), boxes)
                opened = {e["guid"].upper(): e for e in self.saved_state("Opened-%s.pln" % schema)["elements"]}
                self.assertEqual(opened[junction]["record"]["owner"].upper(), wall)
                self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
                merged = self.saved_state("Merged-%s.pln" % schema)["elements"]
                frames = {e["guid"].upper(): e for e in merged if e["type"] == "CurtainWallFrame"}
                copies = [e for e in merged if e["type"] in ("CurtainWallJunction", "CurtainWallAccessory") and e["guid"].upper() not in parts]
                self.assertEqual(sorted(e["type"] for e in copies), ["CurtainWallAccessory", "CurtainWallJunction"])
                for copy in copies:
                    record = copy["record"]
                    named = [record[k].upper() for k in ("frame1", "frame2", "frame") if k in record]
                    original = opened[junction if copy["type"] == "CurtainWallJunction" else accessory]["record"]
                    self.assertEqual(len(named), len([k for k in ("frame1", "frame2", "frame") if k in original]))
                    for frame in named:
                        self.assertIn(frame, frames)
                        self.assertNotIn(frame, opened)
                        self.assertEqual(frames[frame]["record"]["owner"].upper(), record["owner"].upper())
                    self.assertNotEqual(record["owner"].upper(), wall)

    def test_names_beyond_ascii_survive(self):
        project = read_project(self.sample)
        walls = [e for e in project["elements"] if e["type"] == "Wall"][:2]
        # IFC++ decodes \X2\ runs but neither doubled quotes and backslashes nor \X4\ runs: those only the stand-in's reader is held to.
        plain, special = "Wand \u00e4\u20ac", "W 'quoted' \\ \U0001F3E0 \u00e9"
        walls[0].setdefault("memo", {})["elemInfoString"] = plain
        walls[1].setdefault("memo", {})["elemInfoString"] = special
        project["stories"][0]["name"] = "Erdgescho\u00df"
        edited = self.path("Edited.pln")
        with open(edited, "w", encoding="utf-8") as f:
            json.dump(project, f)
        self.host.call("Host.OpenProject", {"path": edited})
        target = self.path("Names.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target}), SUCCESS)
        with open(target, encoding="ascii") as f:
            f.read()
        read = check_ifc(target)
        products = {p["id"]: p for p in read["products"]}
        self.assertEqual(products[global_id(walls[0]["guid"])]["name"], plain)
        self.assertIn("Erdgescho\u00df", [p["name"] for p in read["products"] if p["entity"] == "IfcBuildingStorey"])
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        opened = model_elements(self.saved_state("Names.pln"))
        for wall, name in zip(walls, (plain, special)):
            self.assertEqual(opened[wall["guid"].upper()]["memo"]["elemInfoString"], name)

    def test_open_takes_the_placements_of_the_file(self):
        """An element moved or turned in another program comes back where the file places it."""
        project = read_project(self.sample)
        elements = model_elements(project)
        wall = next(e for e in elements.values() if e["type"] == "Wall" and e["record"].get("hasWindow"))
        thing = next(e for e in elements.values() if e["type"] == "Object")
        target = self.path("Moved.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        with open(target, encoding="ascii") as f:
            lines = f.read().split("\n")
        by_id = {line.split("=", 1)[0]: i for i, line in enumerate(lines) if line.startswith("#")}

        def refs(ref):
            return re.findall(r"#\d+", lines[by_id[ref]].split("=", 1)[1])

        def axes_of(guid):
            """The point, z axis and x direction of the element's own placement."""
            product = next(line for line in lines if "('%s'," % global_id(guid) in line).split("=", 1)[0]
            placement = refs(product)[0]
            return refs(refs(placement)[-1])

        def set_line(ref, text):
            lines[by_id[ref]] = ref + "=" + text + ";"

        # The wall moves by (1, 2); the object turns a quarter about its origin.
        wall_point = axes_of(wall["guid"])[0]
        beg, end = wall["record"].get("begC", [0.0, 0.0]), wall["record"].get("endC", [0.0, 0.0])
        set_line(wall_point, "IFCCARTESIANPOINT((%r,%r,%r))" % (beg[0] + 1.0, beg[1] + 2.0, wall["record"].get("bottomOffset", 0.0)))
        thing_direction = axes_of(thing["guid"])[2]
        angle = thing["record"].get("angle", 0.0) + math.pi / 2
        set_line(thing_direction, "IFCDIRECTION((%r,%r,0.))" % (math.cos(angle), math.sin(angle)))
        edited = self.path("Edited.ifc")
        with open(edited, "w", encoding="ascii") as f:
            f.write("\n".join(lines))
        check_ifc(edited)
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": edited}), SUCCESS)
        opened = model_elements(self.saved_state("Moved.pln"))
        moved = opened[wall["guid"].upper()]["record"]
        for key, original in (("begC", beg), ("endC", end)):
            for a, b in zip(moved.get(key, [0.0, 0.0]), (original[0] + 1.0, original[1] + 2.0)):
                self.assertAlmostEqual(a, b)
        self.assertAlmostEqual(opened[thing["guid"].upper()]["record"].get("angle", 0.0), angle)
        for a, b in zip(opened[thing["guid"].upper()]["record"].get("pos", [0.0, 0.0]), thing["record"].get("pos", [0.0, 0.0])):
            self.assertAlmostEqual(a, b)
        # The wall's windows and doors keep their place along it, so they moved with it.
        for guid, element in elements.items():
            if element["type"] in ("Window", "Door") and element["record"]["owner"].upper() == wall["guid"].upper():
                self.assertEqual(opened[guid]["record"]["objLoc"], element["record"]["objLoc"])

    def test_a_file_whose_entities_do_not_match_their_records_changes_nothing(self):
        target = self.path("Saved.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        with open(target, encoding="ascii") as f:
            text = f.read()
        broken = self.path("Broken.ifc")
        with open(broken, "w", encoding="ascii") as f:
            f.write(text.replace("=IFCWALL(", "=IFCCOLUMN(", 1))
        before = self.host.call("Host.GetProjectState")["state"]
        for method in ("open", "merge"):
            with self.subTest(method=method):
                self.assertEqual(self.ifc({"method": method, "ifcFilePath": broken}),
                                 failed(GENERAL_FAILURE, "Failed to execute the IFC operation"))
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)

    def test_the_file_carries_the_property_sets_and_quantities_the_elements_report(self):
        target = self.path("Data.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        sets = {}
        for definition in read["definitions"]:
            self.assertNotIn(definition["name"], sets.setdefault(definition["object"], {}), "a set given twice to one object")
            sets[definition["object"]][definition["name"]] = definition
        elements = model_elements(read_project(self.sample))

        # W-003 bends through 0.6 rad over its chord of 10 m: its length runs along the arc.
        [curved] = [e for e in elements.values() if e["type"] == "Wall" and e.get("memo", {}).get("elemInfoString") == "W-003"]
        record = curved["record"]
        chord = math.hypot(record["endC"][0] - record["begC"][0], record["endC"][1] - record["begC"][1])
        angle = abs(record["angle"])
        arc = chord / (2 * math.sin(angle / 2)) * angle
        self.assertAlmostEqual(arc, 10.15159, places=5)
        quantities = sets[global_id(curved["guid"].upper())]["Qto_WallBaseQuantities"]
        self.assertEqual(quantities["entity"], "IfcElementQuantity")
        self.assertEqual(quantities["values"]["Length"], {"type": "IfcQuantityLength", "value": quantities["values"]["Length"]["value"]})
        self.assertAlmostEqual(quantities["values"]["Length"]["value"], arc, places=9)
        # The same numbers as the quantity commands give: one measurement in every reader.
        measured = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": {"guid": curved["guid"]}}]})
        wall = measured["quantitiesOfElements"][0]["quantities"]
        self.assertAlmostEqual(wall["length"], arc, places=9)
        for name, key in (("NetVolume", "volume"), ("GrossVolume", "grossVolume"), ("NetSideArea", "referenceSideSurface")):
            self.assertAlmostEqual(quantities["values"][name]["value"], wall[key], places=9, msg=name)

        # Every element's sets are what GetIFCPropertiesOfElements reports of it, preview and local.
        def same(reported, written):
            if written["value"] is None:
                return reported["value"] in ("", "Unknown")
            if isinstance(written["value"], bool):
                return reported["value"] == ("True" if written["value"] else "False")
            if isinstance(written["value"], (int, float)):
                return math.isclose(float(reported["value"]), written["value"], rel_tol=1e-9, abs_tol=1e-9)
            return reported["value"] == written["value"]
        answer = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [{"elementId": {"guid": guid}} for guid in elements]})
        compared = 0
        for entry in answer["elementIFCProperties"]:
            written = sets.get(global_id(entry["elementId"]["guid"].upper()), {})
            for reported in entry["ifcProperties"]:
                with self.subTest(element=entry["elementId"]["guid"], set=reported["propertySetName"], name=reported["name"]):
                    self.assertIn(reported["propertySetName"], written)
                    value = written[reported["propertySetName"]]["values"][reported["name"]]
                    if reported["propertyType"] == "SingleValue":
                        self.assertTrue(same(reported, value), (reported, value))
                        compared += 1
                    else:
                        self.assertEqual(value["kind"], "IfcProperty" + reported["propertyType"])
        self.assertGreater(compared, 200)
        # The record set stays, and no element carries a set beside its answer's but those of its
        # property groups.
        groups = {g["name"] for g in read_project(self.sample)["propertyGroups"]} | {"General", "Dimensions", "Building Material"}
        for entry in answer["elementIFCProperties"]:
            names = {p["propertySetName"] for p in entry["ifcProperties"]} | {"Orvak_Element"}
            names |= set(sets[global_id(entry["elementId"]["guid"].upper())]) & groups
            self.assertEqual(set(sets[global_id(entry["elementId"]["guid"].upper())]), names)

    def test_every_element_with_a_body_goes_out_with_it_and_walls_hold_their_net_volume(self):
        elements = model_elements(read_project(self.sample))
        target = self.path("Bodies.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        products = {p["id"]: p for p in read["products"]}
        guids = list(elements)
        boxes = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": {"guid": g}} for g in guids]})["boundingBoxes3D"]
        quantities = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})["quantitiesOfElements"]
        volumes = {}
        for guid, box, measured in zip(guids, boxes, quantities):
            kind = elements[guid]["type"]
            # A curtain wall's body is its frames' and panels'.
            if "boundingBox3D" not in box or kind == "CurtainWall":
                continue
            product = products[global_id(guid)]
            with self.subTest(type=kind, guid=guid):
                self.assertIn("body", product, "no body meshes")
                self.assertTrue(product["body"]["closed"], product["body"])
                if kind in ("Wall", "Slab", "Column", "Beam"):
                    expected = sum(c["volume"] for c in measured["composites"])
                    self.assertAlmostEqual(product["body"]["volume"], expected, delta=0.02 * expected)
                    volumes.setdefault(kind, 0)
                    volumes[kind] += 1
        self.assertEqual(sorted(volumes), ["Beam", "Column", "Slab", "Wall"])
        # Windows and doors have bodies of their own; their openings cut their walls once: the walls
        # go out whole beside the voids, and the net volumes above come out of the subtraction.
        hosted = [guid for guid, e in elements.items() if e["type"] in ("Window", "Door")]
        self.assertTrue(all("body" in products[global_id(guid)] for guid in hosted))

    def test_a_slanted_column_and_a_sloping_beam_go_out_as_they_lean(self):
        # 0.4 m square, 3 m high, leaning 0.3 rad toward +y; a 0.2 x 0.4 beam 4 m along x rising
        # 0.2 rad. The column is extruded along its axis from its level base: (0, sin, cos) of 0.3.
        column = self.host.execute_ok("CreateColumns", {"columnsData": [{
            "coordinates": {"x": 200.0, "y": 200.0, "z": 0.0}, "height": 3.0, "width": 0.4, "depth": 0.4,
            "slantAngle": 0.3, "slantDirectionAngle": math.pi / 2}]})["elements"][0]["elementId"]["guid"]
        beam = self.host.execute_ok("CreateBeams", {"beamsData": [{
            "begCoordinate": {"x": 200.0, "y": 210.0}, "endCoordinate": {"x": 204.0, "y": 210.0}, "zCoordinate": 0.5,
            "width": 0.2, "height": 0.4, "slantAngle": 0.2}]})["elements"][0]["elementId"]["guid"]
        target = self.path("Leaning.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        products = {p["id"]: p for p in check_ifc(target)["products"]}
        for guid, volume in ((column, 0.16 * 3.0 / math.cos(0.3)), (beam, 0.08 * 4.0 / math.cos(0.2))):
            body = products[global_id(guid.upper())]["body"]
            self.assertTrue(body["closed"], body)
            self.assertAlmostEqual(body["volume"], volume, delta=1e-6 * volume)
        with open(target, encoding="ascii") as f:
            directions = re.findall(r"=IFCDIRECTION\(\(([^)]*)\)\)", f.read())
        leaning = [tuple(float(v) for v in d.split(",")) for d in directions]
        self.assertTrue(any(abs(d[0]) < 1e-9 and abs(d[1] - math.sin(0.3)) < 1e-9 and abs(d[2] - math.cos(0.3)) < 1e-9
                            for d in leaning if len(d) == 3), directions)

    def test_a_beam_curved_in_elevation_goes_out_as_its_faces_along_the_arc(self):
        # 10 m along x, 0.2 x 0.4 about its axis, bowing up 1 m: radius 13, sin a = 5 / 13 for half
        # its turn, 26a long (a straight extrusion would hold 0.8 m3). Its faces close round it; the
        # void of a 0.3 x 0.2 hole at its crown, centred on its axis, takes 0.012 m3 out of it there.
        beam = self.host.execute_ok("CreateBeams", {"beamsData": [{
            "begCoordinate": {"x": 200.0, "y": 220.0}, "endCoordinate": {"x": 210.0, "y": 220.0}, "zCoordinate": 3.0,
            "width": 0.2, "height": 0.4, "anchorPoint": "Center", "verticalCurveHeight": 1.0}]})["elements"][0]["elementId"]["guid"]
        a = math.asin(5 / 13)
        holes = [{"type": "Rectangular", "centerX": 13 * a, "centerZ": -0.2, "width": 0.3, "height": 0.2}]
        self.assertEqual(self.host.execute_ok("ModifyBeams", {"beamsWithDetails": [{"elementId": {"guid": beam}, "holes": holes}]})["executionResults"],
                         [SUCCESS])
        target = self.path("Bowed.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        body = {p["id"]: p for p in check_ifc(target)["products"]}[global_id(beam.upper())]["body"]
        self.assertTrue(body["closed"], body)
        volume = 0.08 * 26 * a - 0.3 * 0.2 * 0.2
        self.assertAlmostEqual(body["volume"], volume, delta=1e-3 * volume)

    def test_profiled_columns_and_beams_go_out_as_extrusions_of_their_profile(self):
        project = read_project(self.sample)
        [profile] = [a for a in project["attributes"] if a["type"] == "Profile" and a["name"] == "Steel I-Beam 200"]
        # Flanges 0.1 x 0.015, a web 0.007 thick; its web stretches by 0.1 to the nominal depth of 0.3.
        area = 2 * 0.1 * 0.015 + 0.007 * (0.17 + 0.1)
        column = self.host.execute_ok("CreateColumns", {"columnsData": [{"coordinates": {"x": 30, "y": 0, "z": 0}, "height": 3.0, "width": 0.1,
                                                                         "depth": 0.3, "profileId": {"guid": profile["guid"]}}]})["elements"][0]["elementId"]["guid"]
        beam = self.host.execute_ok("CreateBeams", {"beamsData": [{"begCoordinate": {"x": 30, "y": 5}, "endCoordinate": {"x": 34, "y": 5}, "zCoordinate": 3.0,
                                                                   "width": 0.1, "height": 0.3, "profileId": {"guid": profile["guid"]}}]})["elements"][0]["elementId"]["guid"]
        quantities = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": {"guid": g}} for g in (column, beam)]})["quantitiesOfElements"]
        self.assertAlmostEqual(quantities[0]["quantities"]["coreVolume"], area * 3.0, places=9)
        self.assertAlmostEqual(quantities[1]["quantities"]["volume"], area * 4.0, places=9)
        # A skin each for the two flanges and the web.
        self.assertEqual(len(quantities[0]["composites"]), 3)
        box = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": {"guid": column}}]})["boundingBoxes3D"][0]["boundingBox3D"]
        self.assertAlmostEqual(box["xMax"] - box["xMin"], 0.1, places=9)
        self.assertAlmostEqual(box["yMax"] - box["yMin"], 0.3, places=9)
        for schema in ("IFC4", "IFC2X3"):
            with self.subTest(schema=schema):
                self.host.call("Host.SetIFCExportTranslators", {"translatorNames": [{"name": schema, "schema": schema}]})
                target = self.save_with("Profiled-%s.ifc" % schema, schema)
                with open(target, encoding="utf-8") as f:
                    text = f.read()
                products = {p["id"]: p for p in check_ifc(target)["products"]}
                for guid, volume in ((column, area * 3.0), (beam, area * 4.0)):
                    body = products[global_id(guid)]["body"]
                    self.assertTrue(body["closed"], body)
                    self.assertAlmostEqual(body["volume"], volume, delta=0.02 * volume)
                # Each goes out as one extrusion per skin: a flange, the web, a flange.
                lines = dict(re.findall(r"^(#\d+)=(.*);$", text, re.M))
                for guid in (column, beam):
                    product = next(line for line in lines.values() if "'%s'" % global_id(guid) in line)
                    [shape] = [lines[r] for r in re.findall(r"#\d+", product) if lines[r].startswith("IFCPRODUCTDEFINITIONSHAPE(")]
                    [body] = [lines[r] for r in re.findall(r"#\d+", shape) if "'Body'" in lines[r]]
                    self.assertIn("'SweptSolid'", body)
                    solids = [lines[r] for r in re.findall(r"#\d+", body.split("'SweptSolid'")[1])]
                    self.assertEqual([solid.split("(")[0] for solid in solids], ["IFCEXTRUDEDAREASOLID"] * 3)

    def test_elements_carry_their_building_material_or_their_composite_as_layers(self):
        project = read_project(self.sample)
        elements = model_elements(project)
        named = {(a["type"], a["index"]): a for a in project["attributes"]}
        target = self.path("Materials.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        material_of = {}
        for relation in read["materials"]:
            for product in relation["objects"]:
                self.assertNotIn(product, material_of, "two materials for one product")
                material_of[product] = relation["material"]
        checked = {"layers": 0, "basic": 0}
        for guid, element in elements.items():
            record = element.get("record", {})
            if element["type"] not in ("Wall", "Slab") or global_id(guid) not in material_of:
                continue
            material = material_of[global_id(guid)]
            with self.subTest(type=element["type"], guid=guid):
                if record.get("modelElemStructureType") == 1:
                    composite = named[("Composite", record["composite"])]
                    self.assertEqual(material["entity"], "IfcMaterialLayerSet")
                    self.assertEqual(material["name"], composite["name"])
                    self.assertEqual([(layer["material"], round(layer["thickness"], 9)) for layer in material["layers"]],
                                     [(named[("BuildingMaterial", skin["buildingMaterial"])]["name"], skin["thickness"]) for skin in composite["skins"]])
                    checked["layers"] += 1
                else:
                    self.assertEqual(material, {"entity": "IfcMaterial", "name": named[("BuildingMaterial", record.get("buildingMaterial", 1))]["name"]})
                    checked["basic"] += 1
        self.assertGreaterEqual(checked["layers"], 3)
        self.assertGreaterEqual(checked["basic"], 5)
        # Every element of a building material has it.
        structural = ("IfcWall", "IfcSlab", "IfcColumn", "IfcBeam", "IfcRoof", "IfcBuildingElementProxy")
        bodied = [p["id"] for p in read["products"] if "body" in p and p["entity"] in structural]
        self.assertGreater(len(bodied), 20)
        self.assertEqual([p for p in bodied if p not in material_of], [])

    def test_what_a_script_classifies_goes_out_as_classification_references(self):
        project = read_project(self.sample)
        [system] = project["classificationSystems"]
        items = {}
        def walk(nodes):
            for node in nodes:
                items[node["guid"].upper()] = node
                walk(node["children"])
        walk(system["items"])
        [interior] = [guid for guid, item in items.items() if item["id"] == "1.1.2"]
        classified = {entry["element"].upper(): entry["items"][0].upper() for entry in project["elementClassifications"]}
        # A script moves one wall to another item: the file follows the project, not the sample.
        moved = next(guid for guid, item in classified.items() if item != interior)
        self.assertEqual(self.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
            {"elementId": {"guid": moved}, "classificationId": {"classificationSystemId": {"guid": system["guid"]},
                                                                "classificationItemId": {"guid": interior}}}]}),
            {"executionResults": [{"success": True}]})
        classified[moved] = interior
        target = self.path("Classified.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        written = {}
        for reference in read["classifications"]:
            self.assertEqual(reference["system"], {"name": system["name"], "source": system["source"], "edition": system["editionVersion"]})
            for product in reference["objects"]:
                self.assertNotIn(product, written)
                written[product] = (reference["identification"], reference["name"])
        expected = {global_id(guid): (items[item]["id"], items[item]["name"]) for guid, item in classified.items()}
        self.assertEqual(written, expected)
        self.assertEqual(written[global_id(moved)], ("1.1.2", "Interior Wall"))

    def test_property_values_go_out_in_sets_of_their_groups_with_typed_values(self):
        project = read_project(self.sample)
        [group] = project["propertyGroups"]
        definitions = {d["name"]: d for d in project["propertyDefinitions"]}
        wall = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
        # What a script sets goes out with the element.
        self.assertEqual(self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": wall}, "propertyId": {"guid": definitions["Insulation Thickness"]["guid"]}, "propertyValue": {"value": "0.12"}},
            {"elementId": {"guid": wall}, "propertyId": {"guid": definitions["Fire Rating"]["guid"]}, "propertyValue": {"value": "EI 90"}}]}),
            {"executionResults": [{"success": True}] * 2})
        target = self.path("Properties.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        read = check_ifc(target)
        [written] = [d for d in read["definitions"] if d["object"] == global_id(wall) and d["name"] == group["name"]]
        values = written["values"]
        self.assertEqual(values["Fire Rating"], {"type": "IfcLabel", "value": "EI 90"})
        self.assertEqual(values["Load Bearing"], {"type": "IfcBoolean", "value": True})
        self.assertEqual(values["Insulation Thickness"], {"type": "IfcLengthMeasure", "value": 0.12})
        # An enumeration names its chosen option by its text.
        finish = definitions["Finish Class"]
        [chosen] = [v["value"] for v in project["propertyValues"] if v["element"] == wall and v["definition"] == finish["guid"]]
        [option] = [o["displayValue"] for o in finish["options"] if o["guid"] == chosen]
        self.assertEqual(values["Finish Class"], {"kind": "IfcPropertyEnumeratedValue", "values": [{"type": "IfcLabel", "value": option}]})
        # Built-in values go out in their group too: the Element ID as GetPropertyValuesOfElements gives it.
        general = [d for d in read["definitions"] if d["object"] == global_id(wall) and d["name"] == "General"]
        self.assertTrue(general, [d["name"] for d in read["definitions"] if d["object"] == global_id(wall)])

    def test_local_data_goes_out_in_its_sets_and_the_file_stays_valid(self):
        wall = [e for e in model_elements(read_project(self.sample)).values() if e.get("memo", {}).get("elemInfoString") == "W-001"][0]
        def single(set_name, name, value):
            return {"propertySetName": set_name, "name": name, "propertyType": "SingleValue", "value": value}
        self.host.call("Host.SetLocalIFCData", {"elementId": {"guid": wall["guid"]}, "properties": [
            single("Qto_WallBaseQuantities", "Length", {"type": "IfcLengthMeasure", "value": 12.5}),
            single("Mine", "Odd", {"type": "IfcNoSuchType", "value": "x"}),
            single("Mine", "Count", {"type": "IfcInteger", "value": 7}),
            single("Mine", "Ratio", {"type": "IfcRatioMeasure", "value": 1}),
            single("Mine", "Unset", {"type": "IfcLabel"}),
            {"propertySetName": "Mine", "name": "None", "propertyType": "ListValue", "values": []}]})
        target = self.path("Local.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        written = {d["name"]: d for d in check_ifc(target)["definitions"] if d["object"] == global_id(wall["guid"].upper())}
        # A value a person typed into the quantity set stands in for the measured one; the set is then
        # a property set, as a typed value is no measurement.
        quantities = written["Qto_WallBaseQuantities"]
        self.assertEqual(quantities["entity"], "IfcPropertySet")
        self.assertEqual(quantities["values"]["Length"], {"type": "IfcLengthMeasure", "value": 12.5})
        self.assertAlmostEqual(quantities["values"]["Width"]["value"], wall["record"]["thickness"])
        # A type IFC does not know goes out as the plain type of its value (the checker gives the
        # measures it does not read as numbers as their text).
        self.assertEqual(written["Mine"]["values"], {
            "Odd": {"type": "IfcLabel", "value": "x"}, "Count": {"type": "IfcInteger", "value": 7},
            "Ratio": {"type": "IfcRatioMeasure", "value": "1"}, "Unset": {"type": None, "value": None},
            "None": {"kind": "IfcPropertyListValue"}})

    def save_with(self, name, translator):
        target = self.path(name)
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": translator,
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        return target

    def assert_bodies_hold_their_volumes(self, read, elements):
        """Walls, slabs, columns and beams mesh to the volume GetQuantitiesOfElements gives (within 2 %),
        whatever the file's unit: the meshes are in metres."""
        products = {p["id"]: p for p in read["products"]}
        guids = [guid for guid, e in elements.items() if e["type"] in ("Wall", "Slab", "Column", "Beam")
                 and len(e.get("memo", {}).get("columnSegments", e.get("memo", {}).get("beamSegments", []))) <= 1]
        quantities = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})["quantitiesOfElements"]
        for guid, measured in zip(guids, quantities):
            with self.subTest(type=elements[guid]["type"], guid=guid):
                body = products[global_id(guid)]["body"]
                self.assertTrue(body["closed"], body)
                expected = sum(c["volume"] for c in measured["composites"])
                self.assertAlmostEqual(body["volume"], expected, delta=0.02 * expected)

    def test_the_save_follows_the_translators_schema_and_length_unit(self):
        elements = model_elements(read_project(self.sample))
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": [
            "Preview Translator", "Metres", {"name": "Coordination", "schema": "IFC2X3", "lengthUnit": "MILLIMETRE"},
            {"name": "Centimetres", "schema": "IFC4", "lengthUnit": "CENTIMETRE"}]})
        baseline = check_ifc(self.save_with("Metres.ifc", "Metres"))
        self.assertEqual((baseline["schema"], baseline["metresPerUnit"]), ("IFC4", 1.0))
        placed = {p["id"]: p["placement"] for p in baseline["products"] if "placement" in p}
        measured = {(d["object"], d["name"]): d["values"] for d in baseline["definitions"]}
        powers = {"IfcQuantityLength": 1, "IfcLengthMeasure": 1, "IfcQuantityArea": 2, "IfcAreaMeasure": 2, "IfcQuantityVolume": 3, "IfcVolumeMeasure": 3}
        for name, schema, per_metre in (("Coordination", "IFC2X3", 1000.0), ("Centimetres", "IFC4", 100.0)):
            with self.subTest(translator=name):
                target = self.save_with(name + ".ifc", name)
                read = check_ifc(target)
                self.assertEqual(read["schema"], schema)
                self.assertAlmostEqual(read["metresPerUnit"] * per_metre, 1.0)
                self.assert_bodies_hold_their_volumes(read, elements)
                # Every placement, quantity and measure is in the file's unit.
                for product in read["products"]:
                    if product["id"] in placed:
                        x, y, z, angle = placed[product["id"]]
                        self.assertEqual([round(v, 6) for v in product["placement"]], [round(v, 6) for v in (x * per_metre, y * per_metre, z * per_metre, angle)])
                lengths = 0
                for definition in read["definitions"]:
                    for key, value in definition["values"].items():
                        before = measured[(definition["object"], definition["name"])][key]
                        power = powers.get(value.get("type"), 0)
                        if power and isinstance(value.get("value"), float):
                            self.assertAlmostEqual(value["value"], before["value"] * per_metre ** power, delta=1e-6 * per_metre ** power)
                            lengths += power == 1
                        elif schema == "IFC2X3" and before == {"kind": "IfcPropertyEnumeratedValue", "values": []}:
                            # IFC2X3's enumerations hold a value: one without goes out as a single value without its datum.
                            self.assertEqual(value, {"type": None, "value": None})
                        else:
                            self.assertEqual(value, before)
                self.assertGreater(lengths, 20)
        # IFC2X3's entities: straight walls as standard cases along their layers, lamps as flow terminals.
        read = check_ifc(self.path("Coordination.ifc"))
        entity_of = {p["id"]: p["entity"] for p in read["products"]}
        material_of = {product: relation["material"] for relation in read["materials"] for product in relation["objects"]}
        for guid, element in elements.items():
            record = element.get("record", {})
            if element["type"] == "Wall" and record.get("type", 0) == 0 and record.get("angle", 0) == 0 and "profileType" not in record:
                with self.subTest(wall=guid):
                    self.assertEqual(entity_of[global_id(guid)], "IfcWallStandardCase")
                    usage = material_of[global_id(guid)]
                    self.assertEqual(usage["entity"], "IfcMaterialLayerSetUsage")
                    self.assertAlmostEqual(sum(layer["thickness"] for layer in usage["layerSet"]["layers"]), record["thickness"] * 1000.0)
            if element["type"] == "Lamp":
                self.assertEqual(entity_of[global_id(guid)], "IfcFlowTerminal")
        self.assertIn("IfcWallStandardCase", entity_of.values())
        # The stand-in opens its file again, whatever its schema and unit.
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": self.path("Coordination.ifc")}), SUCCESS)
        opened_project = self.saved_state("Opened.pln")
        opened = model_elements(opened_project)
        self.assertEqual(sorted(opened), sorted(elements))
        sample = read_project(self.sample)
        for guid, element in elements.items():
            with self.subTest(type=element["type"], guid=guid):
                self.assertEqual(self.compared(opened[guid], opened_project), self.compared(element, sample))

    UNIT_TRANSLATORS = ["Preview Translator", "Metres", {"name": "Coordination", "schema": "IFC2X3", "lengthUnit": "MILLIMETRE"},
                        {"name": "Centimetres", "schema": "IFC4", "lengthUnit": "CENTIMETRE"}]

    @staticmethod
    def in_unit(metres, digits):
        """A length as a file of 10^-digits metres must hold it: its shortest decimal with the point moved."""
        return float(decimal.Decimal(repr(metres)).scaleb(digits))

    def test_lengths_of_all_their_digits_come_back_to_the_bit_in_every_unit(self):
        """A wall and a slab whose coordinates and sizes have 15 to 17 significant digits: the file places
        them at those digits in its unit, and opening it gives back the very doubles."""
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": self.UNIT_TRANSLATORS})
        [wall] = self.host.execute_ok("CreateWalls", {"wallsData": [{
            "begCoordinate": {"x": 999999.8912345671, "y": 0.1234567890123456}, "endCoordinate": {"x": 999994.2718281828, "y": 4.000000000000001},
            "height": 2.7182818284590451, "structureType": "Basic", "thickness": 0.30000000000000004, "zCoordinate": 0.1000000000000001}]})["elements"]
        [slab] = self.host.execute_ok("CreateSlabs", {"slabsData": [{
            "level": 0.30000000000000004, "thickness": 0.2500000000000001, "polygonCoordinates": [
                {"x": -999990.123456789, "y": 7.000000000000001}, {"x": -999980.9876543211, "y": 7.000000000000001},
                {"x": -999980.9876543211, "y": 13.333333333333334}]}]})["elements"]
        wall, slab = wall["elementId"]["guid"].upper(), slab["elementId"]["guid"].upper()
        project = self.saved_state("Digits.pln")
        before = model_elements(project)
        self.assertEqual(before[wall]["record"]["begC"], [999999.8912345671, 0.1234567890123456])
        self.assertEqual(before[slab]["record"]["thickness"], 0.2500000000000001)
        for name, digits in (("Metres", 0), ("Coordination", 3), ("Centimetres", 2)):
            with self.subTest(translator=name):
                self.host.call("Host.OpenProject", {"path": self.path("Digits.pln")})
                target = self.save_with("Digits-%s.ifc" % name, name)
                placed = {p["id"]: p["placement"] for p in check_ifc(target)["products"] if "placement" in p}
                self.assertEqual(placed[global_id(wall)][:3], [self.in_unit(v, digits) for v in (999999.8912345671, 0.1234567890123456, 0.1000000000000001)])
                self.assertEqual(placed[global_id(slab)][:3], [0.0, 0.0, self.in_unit(0.30000000000000004, digits)])
                self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                opened_project = self.saved_state("Opened-%s.pln" % name)
                opened = model_elements(opened_project)
                for guid in (wall, slab):
                    self.assertEqual(self.compared(opened[guid], opened_project), self.compared(before[guid], project))

    def test_reals_too_small_or_large_for_fixed_digits_go_out_as_step_reals(self):
        """Tiny and huge values go out with a point in the mantissa and an upper-case signed exponent, read
        the same by another IFC library and by open."""
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": self.UNIT_TRANSLATORS})
        sample = read_project(self.sample)
        insulation = next(d["guid"] for d in sample["propertyDefinitions"] if d["name"] == "Insulation Thickness")
        walls = sorted(guid for guid, e in model_elements(sample).items() if e["type"] == "Wall")[:2]
        lengths = dict(zip(walls, (1.5e-07, 2.5e16)))
        self.assertEqual(self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": guid}, "propertyId": {"guid": insulation}, "propertyValue": {"value": repr(value)}} for guid, value in lengths.items()]}),
            {"executionResults": [SUCCESS] * 2})
        self.host.call("Host.SaveProject", {"path": self.path("Reals.pln")})
        # 1.5e-07 m is 0.00015 mm: fixed is no longer than "1.5E-04" there.
        for name, texts in (("Metres", ("1.5E-07", "2.5E+16")), ("Coordination", ("0.00015", "2.5E+19"))):
            with self.subTest(translator=name):
                self.host.call("Host.OpenProject", {"path": self.path("Reals.pln")})
                target = self.save_with("Reals-%s.ifc" % name, name)
                with open(target, encoding="ascii") as f:
                    text = f.read()
                read = check_ifc(target)
                for guid, written in zip(walls, texts):
                    self.assertIn("'Insulation Thickness',$,IFCLENGTHMEASURE(%s),$)" % written, text)
                    values = [d["values"]["Insulation Thickness"] for d in read["definitions"] if d["object"] == global_id(guid) and "Insulation Thickness" in d["values"]]
                    self.assertEqual(values, [{"type": "IfcLengthMeasure", "value": float(written)}])
                # Every real outside the strings is a STEP real: a point in the mantissa, "E" and a sign.
                data = re.sub(r"'(?:[^']|'')*'", "''", text)
                numbers = re.findall(r"(?<![\w.#])-?\d[\d.]*(?:[eE][-+]?\d+)?|\b(?:inf|nan)\b", data, re.IGNORECASE)
                self.assertEqual([n for n in numbers if re.search("[eEnN]", n) and not re.fullmatch(r"-?\d+\.\d*E[-+]\d+", n)], [])
                self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                opened = self.saved_state("Reals-opened-%s.pln" % name)
                names = {d["guid"].upper(): d["name"] for d in opened["propertyDefinitions"]}
                for guid, value in lengths.items():
                    self.assertEqual([v["value"] for v in opened["propertyValues"] if v["element"].upper() == guid and names[v["definition"].upper()] == "Insulation Thickness"], [value])

    def test_a_wall_too_tall_for_the_model_never_reaches_a_millimetre_file(self):
        """STEP has no infinity, and a wall 1e306 m high would be 1e309 mm: such a wall lies beyond the
        model's range, so it is never made, and the millimetre save of the project goes through."""
        self.host.call("Host.SetIFCExportTranslators", {"translatorNames": self.UNIT_TRANSLATORS})
        answer = self.host.execute_ok("CreateWalls", {"wallsData": [{
            "begCoordinate": {"x": 0.0, "y": -50.0}, "endCoordinate": {"x": 5.0, "y": -50.0}, "height": 1e306}]})
        self.assertEqual(answer["elements"], [{"error": {"code": 0x81060068 - 2**32, "message": "Failed to create new Wall"}}])
        target = self.path("Tall.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "Coordination", "elementsToExport": "EntireProject"}),
                         SUCCESS)
        with open(target, encoding="ascii") as f:
            self.assertNotRegex(re.sub(r"'(?:[^']|'')*'", "''", f.read()), r"(?i)\b(?:inf|nan)\b")

    def test_open_and_merge_bring_back_classifications_and_property_values(self):
        project = read_project(self.sample)
        [system] = project["classificationSystems"]
        items = {}
        def walk(nodes):
            for node in nodes:
                items[node["guid"].upper()] = node
                walk(node["children"])
        walk(system["items"])
        [interior] = [guid for guid, item in items.items() if item["id"] == "1.1.2"]
        definitions = {d["name"]: d for d in project["propertyDefinitions"]}
        wall = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
        self.assertEqual(self.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
            {"elementId": {"guid": wall}, "classificationId": {"classificationSystemId": {"guid": system["guid"]}, "classificationItemId": {"guid": interior}}}]}),
            {"executionResults": [{"success": True}]})
        self.assertEqual(self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": wall}, "propertyId": {"guid": definitions["Insulation Thickness"]["guid"]}, "propertyValue": {"value": "0.12"}},
            {"elementId": {"guid": wall}, "propertyId": {"guid": definitions["Fire Rating"]["guid"]}, "propertyValue": {"value": "EI 90"}}]}),
            {"executionResults": [{"success": True}] * 2})
        group = project["propertyGroups"][0]["name"]

        def custom_values(element):
            """The element's custom property values by group and name, and its classification items by system name."""
            catalogue = self.host.execute_ok("GetAllProperties", {"propertyTypes": ["Custom"]})["properties"]
            answer = self.host.execute_ok("GetPropertyValuesOfElements", {"elements": [{"elementId": {"guid": element}}],
                                                                          "properties": [{"propertyId": p["propertyId"]} for p in catalogue]})
            values = {}
            for details, value in zip(catalogue, answer["propertyValuesForElements"][0]["propertyValues"]):
                # An empty choice goes out without a value and comes back as none.
                if "propertyValue" in value and value["propertyValue"]["value"] not in ("", []):
                    values[(details["propertyGroupName"], details["propertyName"])] = value["propertyValue"]["value"]
            state = self.saved_state("State.pln")
            names = {}
            for s in state["classificationSystems"]:
                stack = list(s["items"])
                while stack:
                    node = stack.pop()
                    names[node["guid"].upper()] = (s["name"], node["id"], node["name"])
                    stack.extend(node["children"])
            classified = [names[i.upper()] for e in state["elementClassifications"] if e["element"].upper() == element.upper() for i in e["items"]]
            return values, classified

        before = custom_values(wall)
        self.assertEqual(before[1], [(system["name"], "1.1.2", "Interior Wall")])
        self.assertEqual(before[0][(group, "Fire Rating")], "EI 90")
        for translator in ("General Translator", "Structural Analysis Translator"):
            with self.subTest(translator=translator):
                target = self.save_with(translator + ".ifc", translator)
                self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                self.assertEqual(custom_values(wall), before)
                # A merge into the opened project classifies and fills the copy with what it has,
                # in the system and properties the project has already.
                same_id = lambda state: {e["guid"].upper() for e in state["elements"] if e["type"] == "Wall"
                                         and e.get("memo", {}).get("elemInfoString") == project_wall_id(project, wall)}
                had = same_id(self.saved_state("Opened.pln"))
                self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
                merged = self.saved_state("Merged.pln")
                copies = same_id(merged) - had
                self.assertTrue(copies)
                for copy in copies:
                    self.assertEqual(custom_values(copy), before)
                self.assertEqual([s["name"] for s in merged["classificationSystems"]].count(system["name"]), 1)

    def test_a_merge_that_makes_classifications_or_properties_needs_the_right_to_make_them(self):
        project = read_project(self.sample)
        [system] = project["classificationSystems"]
        item = system["items"][0]
        group = project["propertyGroups"][0]
        definitions = {d["name"]: d for d in project["propertyDefinitions"]}
        wall = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
        self.host.execute_ok("SetClassificationsOfElements", {"elementClassifications": [
            {"elementId": {"guid": wall}, "classificationId": {"classificationSystemId": {"guid": system["guid"]}, "classificationItemId": {"guid": item["guid"]}}}]})
        self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": wall}, "propertyId": {"guid": definitions["Fire Rating"]["guid"]}, "propertyValue": {"value": "EI 90"}}]})
        target = self.save_with("Classified.ifc", "General Translator")
        # Renamed, the project no longer has the file's system, or its property group: a merge makes them.
        renames = {
            "Classifications": ("UpdateClassificationSystems", {"classificationSystems": [{"classificationSystemId": {"guid": system["guid"]}, "name": "Renamed"}]}),
            "Properties": ("UpdatePropertyGroups", {"propertyGroups": [{"propertyGroupId": {"guid": group["guid"]}, "name": "Renamed"}]}),
        }
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        for right, (command, parameters) in renames.items():
            with self.subTest(right=right):
                self.host.call("Host.OpenProject", {"path": self.sample})
                self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["Classifications", "Properties"]})
                self.assertEqual(self.host.execute_ok(command, parameters), {"executionResults": [SUCCESS]})
                others = [name for name in renames if name != right]
                self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": others})
                before = self.host.call("Host.GetProjectState")["state"]
                self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), failed(NO_ACCESS_RIGHT, "Failed to execute the IFC operation"))
                self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
                self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": list(renames)})
                self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
                merged = self.saved_state("Merged.pln")
                if right == "Classifications":
                    self.assertIn(system["name"], [s["name"] for s in merged["classificationSystems"]])
                else:
                    self.assertIn(group["name"], [g["name"] for g in merged["propertyGroups"]])

    def test_a_saved_selection_is_a_file_that_ifc_software_reads(self):
        walls = [item["elementId"]["guid"].upper() for item in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]]
        self.host.call("Host.SelectElements", {"guids": walls[:2]})
        target = self.path("Selected.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "SelectedElementsOnly"}), SUCCESS)
        read = check_ifc(target)
        self.assertEqual(sorted(p["id"] for p in read["products"] if p["objectType"] in ENTITIES), sorted(global_id(w) for w in walls[:2]))


class IfcAttributeExchangeTest(SavedSampleTestCase):
    """What the elements of an IFC file refer to comes with them: opened or merged, every element
    stands on a layer and is built of composites and building materials that the project holds,
    found by name or made once, and the next step of the user's script goes through."""

    folder_prefix = "ifc-attributes-"

    def ifc(self, parameters):
        return self.host.execute_ok("IFCFileOperation", parameters)

    def headers(self, attribute_type):
        return self.host.execute_ok("GetAttributesByType", {"attributeType": attribute_type})["attributes"]

    def names(self, attribute_type):
        return {a["index"]: a["name"] for a in self.headers(attribute_type)}

    def create(self, command, field, item):
        [entry] = self.host.execute_ok(command, {field: [item]})["attributeIds"]
        self.assertIn("attributeId", entry, entry)
        return entry["attributeId"]

    def index_of(self, attribute_type, name):
        return next(a["index"] for a in self.headers(attribute_type) if a["name"] == name)

    def made_walls(self):
        """A layer, a building material and a composite of it made by the script, and two walls of them:
        a composite wall 5 m long and 3 m high (0.10 + 0.15 = 0.25 m thick) and a basic one 0.3 m thick."""
        self.create("CreateLayers", "layerDataArray", {"name": "Exchange Layer"})
        clay = self.create("CreateBuildingMaterials", "buildingMaterialDataArray", {"name": "Exchange Clay"})
        concrete = next(a["attributeId"] for a in self.headers("BuildingMaterial") if a["name"] != "Exchange Clay")
        line = self.headers("Line")[0]["attributeId"]
        composite = self.create("CreateComposites", "compositeDataArray", {
            "name": "Exchange Cavity", "useWith": ["Wall"], "separators": [{"lineTypeId": {"attributeId": line}, "linePen": 1}] * 3,
            "skins": [{"type": "Finish", "buildingMaterialId": {"attributeId": clay}, "framePen": 1, "thickness": 0.10},
                      {"type": "Core", "buildingMaterialId": {"attributeId": concrete}, "framePen": 1, "thickness": 0.15}]})
        layer = self.index_of("Layer", "Exchange Layer")
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            {"begCoordinate": {"x": 300.0, "y": 0.0}, "endCoordinate": {"x": 305.0, "y": 0.0}, "height": 3.0, "compositeId": composite, "layerIndex": layer},
            {"begCoordinate": {"x": 300.0, "y": 5.0}, "endCoordinate": {"x": 305.0, "y": 5.0}, "height": 3.0, "structureType": "Basic",
             "buildingMaterialId": clay, "thickness": 0.3, "layerIndex": layer}]})["elements"]
        return [w["elementId"] for w in walls]

    def save(self, name):
        target = self.path(name)
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "EntireProject"}), SUCCESS)
        return target

    def wall_attributes(self, wall_id):
        """The names of a wall's layer and of the composite or building material it is built of."""
        record = self.host.call("Host.GetElementRecord", {"elementId": wall_id})
        wall = record["record"]
        layer = self.names("Layer")[record["layer"]]
        if wall.get("modelElemStructureType", 0) in (0, "Basic"):
            return layer, "BuildingMaterial", self.names("BuildingMaterial")[wall["buildingMaterial"]]
        if "composite" in wall:
            return layer, "Composite", self.names("Composite")[wall["composite"]]
        return layer, "Profile", self.names("Profile")[wall["profileAttr"]]

    def wall_volume(self, wall_id):
        [entry] = self.host.execute_ok("GetQuantitiesOfElements", {"elements": [{"elementId": wall_id}]})["quantitiesOfElements"]
        return entry["quantities"]["volume"]

    def layer_names(self, state):
        layers = {a["index"]: a["name"] for a in state["attributes"] if a["type"] == "Layer"}
        return {e["guid"].upper(): layers[e.get("layer", 1)] for e in state["elements"] if e["type"] in ENTITIES and e.get("database") is None}

    def assert_a_step_goes_through(self):
        answer = self.host.execute_ok("CreateWalls", {"wallsData": [{"begCoordinate": {"x": 400.0, "y": 0.0}, "endCoordinate": {"x": 401.0, "y": 0.0}}]})
        self.assertIn("elementId", answer["elements"][0], answer)

    def saved_state(self, name):
        path = self.path(name)
        self.host.call("Host.SaveProject", {"path": path})
        return read_project(path)

    def test_an_opened_file_holds_what_its_elements_refer_to(self):
        composite_wall, basic_wall = self.made_walls()
        before = self.layer_names(self.saved_state("Before.pln"))
        target = self.save("Made.ifc")
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        self.assert_a_step_goes_through()
        self.assertEqual(self.wall_attributes(composite_wall), ("Exchange Layer", "Composite", "Exchange Cavity"))
        self.assertEqual(self.wall_attributes(basic_wall), ("Exchange Layer", "BuildingMaterial", "Exchange Clay"))
        # The composite came with its skins: 5 m x 3 m x (0.10 + 0.15) m = 3.75 m3; the basic wall 5 x 3 x 0.3 = 4.5 m3.
        [composite] = [c for c in self.headers("Composite") if c["name"] == "Exchange Cavity"]
        [read] = self.host.execute_ok("GetComposites", {"attributeIds": [{"attributeId": composite["attributeId"]}]})["composites"]
        self.assertEqual([(skin["thickness"], self.names("BuildingMaterial")[self.index_of("BuildingMaterial", "Exchange Clay")]) for skin in read["skins"][:1]],
                         [(0.10, "Exchange Clay")])
        self.assertAlmostEqual(sum(skin["thickness"] for skin in read["skins"]), 0.25)
        self.assertAlmostEqual(self.wall_volume(composite_wall), 3.75, places=6)
        self.assertAlmostEqual(self.wall_volume(basic_wall), 4.5, places=6)
        # Every element of the file stands on a layer of the name it had.
        opened = self.layer_names(self.saved_state("Opened.pln"))
        for guid, name in before.items():
            with self.subTest(element=guid):
                self.assertEqual(opened[guid], name)

    def test_a_merge_finds_attributes_by_name_and_makes_the_missing_ones_once(self):
        composite_wall, basic_wall = self.made_walls()
        target = self.save("Made.ifc")
        self.host.call("Host.OpenProject", {"path": self.sample})
        # The file's layer index is another layer's here, and its building material is here already.
        self.create("CreateLayers", "layerDataArray", {"name": "Other Layer"})
        self.create("CreateBuildingMaterials", "buildingMaterialDataArray", {"name": "Exchange Clay"})
        walls_before = {w["elementId"]["guid"] for w in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"]}
        for _ in range(2):
            self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        self.assert_a_step_goes_through()
        for attribute_type, name in (("Layer", "Exchange Layer"), ("Layer", "Other Layer"), ("BuildingMaterial", "Exchange Clay"), ("Composite", "Exchange Cavity")):
            with self.subTest(name=name):
                self.assertEqual([a["name"] for a in self.headers(attribute_type)].count(name), 1)
        merged = [w["elementId"] for w in self.host.execute_ok("GetElementsByType", {"elementType": "Wall"})["elements"] if w["elementId"]["guid"] not in walls_before]
        kinds = sorted(kind for kind in (self.wall_attributes(w) for w in merged) if kind[0] == "Exchange Layer")
        # Two merges of the two walls the script made.
        self.assertEqual(kinds, [("Exchange Layer", "BuildingMaterial", "Exchange Clay")] * 2 + [("Exchange Layer", "Composite", "Exchange Cavity")] * 2)
        [composite] = [c for c in self.headers("Composite") if c["name"] == "Exchange Cavity"]
        [read] = self.host.execute_ok("GetComposites", {"attributeIds": [{"attributeId": composite["attributeId"]}]})["composites"]
        clay = next(a["attributeId"] for a in self.headers("BuildingMaterial") if a["name"] == "Exchange Clay")
        self.assertEqual(read["skins"][0]["buildingMaterialId"], {"attributeId": clay})

    def test_a_merge_that_makes_attributes_needs_the_right_to_make_them(self):
        self.made_walls()
        target = self.save("Made.ifc")
        self.host.call("Host.OpenProject", {"path": self.sample})
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["LayerSettingsDialog", "BuildingMaterials"]})
        before = self.host.call("Host.GetProjectState")["state"]
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), failed(NO_ACCESS_RIGHT, "Failed to execute the IFC operation"))
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["LayerSettingsDialog", "BuildingMaterials", "Composites"]})
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)

    def test_a_file_without_its_attributes_keeps_the_indices_the_project_has_and_falls_back_to_the_first(self):
        composite_wall, _ = self.made_walls()
        filed_layer = self.host.call("Host.GetElementRecord", {"elementId": composite_wall})["layer"]
        target = self.save("Made.ifc")
        with open(target, encoding="ascii") as f:
            text = f.read()
        # Another program's set of another name: the reader finds no attributes in the file.
        bare = self.path("Bare.ifc")
        with open(bare, "w", encoding="ascii") as f:
            f.write(text.replace("'Orvak_Attributes'", "'Other_Set'"))
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": bare}), SUCCESS)
        self.assert_a_step_goes_through()
        layers = [a["index"] for a in self.headers("Layer")]
        expected = filed_layer if filed_layer in layers else layers[0]
        self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": composite_wall})["layer"], expected)

if __name__ == "__main__":
    unittest.main()
