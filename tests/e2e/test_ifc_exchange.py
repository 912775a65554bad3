"""IFC files as model exchange, over HTTP as a user's script works with them: what a project holds
travels through the stand-in's own files and comes back as it was, in IFC4 in metres and IFC2X3 in
millimetres: properties that hold no value, lengths to the last bit, the sides of a wall's skins,
and the attributes an MEP system names."""

import math
import re
import unittest

from orvak_host import SavedSampleTestCase
from test_ifc_files import check_ifc, global_id, read_project
from test_ifc_foreign import write_foreign

SUCCESS = {"success": True}
WALL = "4845DF18-C471-48C3-BC8C-F668B236A5FC"
# The translators of a new project: IFC4 in metres, IFC2X3 in millimetres.
TRANSLATORS = (("General Translator", "IFC4", 1.0), ("Structural Analysis Translator", "IFC2X3", 1000.0))


class IfcExchangeTest(SavedSampleTestCase):

    folder_prefix = "ifc-exchange-"

    def ifc(self, method, path):
        return self.host.execute_ok("IFCFileOperation", {"method": method, "ifcFilePath": path})

    def save(self, name, translator):
        target = self.path(name)
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "save", "ifcFilePath": target, "translatorName": translator,
                                                                   "elementsToExport": "EntireProject"}), SUCCESS)
        return target

    def saved_state(self, name):
        path = self.path(name)
        self.host.call("Host.SaveProject", {"path": path})
        return read_project(path)

    def created(self, command, field, items, answer_field="attributeIds"):
        entries = self.host.execute_ok(command, {field: items})[answer_field]
        for entry in entries:
            self.assertIn("attributeId", entry, entry)
        return [entry["attributeId"] for entry in entries]

    # ---- properties without a value, and lengths to the bit -------------------------------------

    def survey_definitions(self):
        """A group of the script's with a length and an enumeration that hold no value on the wall
        (neither has a default) and a length the wall gets 0.12345678 m of; the sample's
        Insulation Thickness gets 3.8 m."""
        sample = read_project(self.sample)
        fire = next(d for d in sample["propertyDefinitions"] if d["name"] == "Fire Rating")
        availability = [{"classificationItemId": {"guid": guid}} for guid in fire["availability"]]
        group = self.host.execute_ok("CreatePropertyGroups", {"propertyGroups": [{"propertyGroup": {"name": "Exchange Survey"}}]})
        group_id = group["propertyGroupIds"][0]["propertyGroupId"]

        def definition(name, kind, **more):
            return {"propertyDefinition": dict({"group": {"propertyGroupId": group_id}, "name": name, "type": kind, "isEditable": True,
                                                "availability": availability}, **more)}
        made = self.host.execute_ok("CreatePropertyDefinitions", {"propertyDefinitions": [
            definition("Cover Depth", "length"),
            definition("Grade", "singleEnum", possibleEnumValues=[{"enumValue": {"displayValue": "A"}}, {"enumValue": {"displayValue": "B"}}]),
            definition("Plaster Depth", "length")]})
        cover, grade, plaster = [entry["propertyId"]["guid"] for entry in made["propertyIds"]]
        insulation = next(d["guid"] for d in sample["propertyDefinitions"] if d["name"] == "Insulation Thickness")
        self.assertEqual(self.host.execute_ok("SetPropertyValuesOfElements", {"elementPropertyValues": [
            {"elementId": {"guid": WALL}, "propertyId": {"guid": plaster}, "propertyValue": {"value": "0.12345678"}},
            {"elementId": {"guid": WALL}, "propertyId": {"guid": insulation}, "propertyValue": {"value": "3.8"}}]}),
            {"executionResults": [SUCCESS] * 2})
        state = self.saved_state("Survey.pln")
        owned = {v["definition"].upper() for v in state["propertyValues"] if v["element"].upper() == WALL}
        self.assertNotIn(cover.upper(), owned)
        self.assertNotIn(grade.upper(), owned)

    def wall_values(self, state, wall):
        """The wall's own values of a project file, by property name."""
        names = {d["guid"].upper(): d["name"] for d in state["propertyDefinitions"]}
        return {names[v["definition"].upper()]: v["value"] for v in state["propertyValues"] if v["element"].upper() == wall.upper()}

    def test_a_property_without_a_value_goes_out_and_opens_as_its_definition(self):
        self.survey_definitions()
        for translator, schema, per_metre in TRANSLATORS:
            with self.subTest(schema=schema):
                self.host.call("Host.OpenProject", {"path": self.path("Survey.pln")})
                target = self.save("Survey-%s.ifc" % schema, translator)
                read = check_ifc(target)
                [written] = [d for d in read["definitions"] if d["object"] == global_id(WALL) and d["name"] == "Exchange Survey"]
                nothing = {"type": None, "value": None}
                self.assertEqual(written["values"]["Cover Depth"], nothing)
                # IFC4's enumerations may hold no value; IFC2X3's must, so there it is a single value.
                self.assertEqual(written["values"]["Grade"], {"kind": "IfcPropertyEnumeratedValue", "values": []} if schema == "IFC4" else nothing)
                self.assertEqual(written["values"]["Plaster Depth"]["type"], "IfcLengthMeasure")
                self.assertAlmostEqual(written["values"]["Plaster Depth"]["value"], 0.12345678 * per_metre, delta=1e-9 * per_metre)
                # The value without a datum names the file's length unit, so a reader knows it for a length.
                with open(target, encoding="ascii") as f:
                    text = f.read()
                [unit] = re.findall(r"#(\d+)=IFCSIUNIT\(\*,\.LENGTHUNIT\.", text)
                self.assertIn("IFCPROPERTYSINGLEVALUE('Cover Depth',$,$,#%s)" % unit, text)

                self.assertEqual(self.ifc("open", target), SUCCESS)
                opened = self.saved_state("Opened-%s.pln" % schema)
                definitions = {d["name"]: d for d in opened["propertyDefinitions"]}
                cover = definitions["Cover Depth"]
                self.assertEqual((cover["collectionType"], cover["valueType"], cover["measureType"]), ("Single", "Real", "Length"))
                grade = definitions["Grade"]
                if schema == "IFC4":
                    self.assertEqual(grade["collectionType"], "SingleChoiceEnumeration")
                    self.assertEqual([o["displayValue"] for o in grade["options"]], ["A", "B"])
                else:
                    self.assertEqual((grade["collectionType"], grade["valueType"]), ("Single", "String"))
                # No value was set; the lengths came back to the bit (3800 mm is 3.8 m, not 3.8000000000000003).
                values = self.wall_values(opened, WALL)
                self.assertNotIn("Cover Depth", values)
                self.assertNotIn("Grade", values)
                self.assertEqual(values["Plaster Depth"], 0.12345678)
                self.assertEqual(values["Insulation Thickness"], 3.8)
                # A merge into the opened project finds the definitions and makes none again.
                walls = {e["guid"].upper() for e in opened["elements"] if e["type"] == "Wall"}
                self.assertEqual(self.ifc("merge", target), SUCCESS)
                merged = self.saved_state("Merged-%s.pln" % schema)
                self.assertEqual([d["name"] for d in merged["propertyDefinitions"]].count("Cover Depth"), 1)
                copies = [e["guid"] for e in merged["elements"] if e["type"] == "Wall" and e["guid"].upper() not in walls]
                copy = next(g for g in copies if self.wall_values(merged, g).get("Plaster Depth") is not None)
                self.assertEqual(self.wall_values(merged, copy), values)

    def test_a_storey_of_another_programs_millimetre_file_stands_at_its_exact_level(self):
        # The upper storey at 3800 mm; W-South, along x, 300 mm thick.
        path = write_foreign(self.path("House-mm.ifc"), "IFC2X3", "mm", "upper=3.8")
        self.assertEqual(self.ifc("open", path), SUCCESS)
        project = self.saved_state("House.pln")
        self.assertEqual([(s["index"], s.get("level", 0.0)) for s in project["stories"]], [(0, 0.0), (1, 3.8)])
        [south] = [e["record"] for e in project["elements"] if e["type"] == "Wall" and e.get("memo", {}).get("elemInfoString") == "W-South"]
        self.assertEqual(south["thickness"], 0.3)

    # ---- the sides of a wall's skins -----------------------------------------------------------

    def skin_walls(self):
        """A composite of a 0.05 m finish of clay on its reference side and a 0.20 m core, and five
        walls 4 m long of it, each with its clay skin, by hand, between these world y:
        drawn along x from y 0 (the clay on the reference line, the wall to its left): 0 to 0.05;
        drawn back along -x at y 3 (its left is -y): 2.95 to 3;
        flipped, along x at y 6 (mirrored to the right): 5.95 to 6;
        centred on its line, along x at y 9: 8.875 to 8.925;
        its line on the inside face, along x at y 12 (the wall to its right): 11.95 to 12."""
        clay, = self.created("CreateBuildingMaterials", "buildingMaterialDataArray", [{"name": "Skin Clay"}])
        concrete = next(a["attributeId"] for a in self.host.execute_ok("GetAttributesByType", {"attributeType": "BuildingMaterial"})["attributes"]
                        if a["name"] != "Skin Clay")
        line = self.host.execute_ok("GetAttributesByType", {"attributeType": "Line"})["attributes"][0]["attributeId"]
        composite, = self.created("CreateComposites", "compositeDataArray", [{
            "name": "Skin Pair", "useWith": ["Wall"], "separators": [{"lineTypeId": {"attributeId": line}, "linePen": 1}] * 3,
            "skins": [{"type": "Finish", "buildingMaterialId": {"attributeId": clay}, "framePen": 1, "thickness": 0.05},
                      {"type": "Core", "buildingMaterialId": {"attributeId": concrete}, "framePen": 1, "thickness": 0.20}]}])

        def wall(beg, end, **more):
            return dict({"begCoordinate": {"x": beg[0], "y": beg[1]}, "endCoordinate": {"x": end[0], "y": end[1]}, "height": 3.0,
                         "compositeId": composite}, **more)
        walls = self.host.execute_ok("CreateWalls", {"wallsData": [
            wall((300.0, 0.0), (304.0, 0.0)), wall((304.0, 3.0), (300.0, 3.0)), wall((300.0, 6.0), (304.0, 6.0), flipped=True),
            wall((300.0, 9.0), (304.0, 9.0), referenceLineLocation="Center"), wall((300.0, 12.0), (304.0, 12.0), referenceLineLocation="Inside")]})["elements"]
        return [w["elementId"]["guid"] for w in walls], [(0.0, 0.05), (2.95, 3.0), (5.95, 6.0), (8.875, 8.925), (11.95, 12.0)]

    def first_skin_across(self, guid):
        """The world y the stand-in's first skin body of a wall spans."""
        [geometry] = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": {"guid": guid}}]})["geometries3D"]
        ys = [v["y"] for v in geometry["bodies"][0]["vertices"]]
        return round(min(ys), 9), round(max(ys), 9)

    def test_a_walls_layers_lie_where_its_skins_are_whichever_way_it_runs(self):
        guids, clay = self.skin_walls()
        self.assertEqual([self.first_skin_across(g) for g in guids], clay)
        target = self.save("Skins.ifc", "Structural Analysis Translator")
        read = check_ifc(target)
        products = {p["id"]: p for p in read["products"]}
        usage_of = {product: relation["material"] for relation in read["materials"] for product in relation["objects"]}
        for guid, (low, high) in zip(guids, clay):
            with self.subTest(wall=guid):
                product = products[global_id(guid)]
                self.assertEqual(product["entity"], "IfcWallStandardCase")
                usage = usage_of[global_id(guid)]
                self.assertEqual(usage["entity"], "IfcMaterialLayerSetUsage")
                self.assertEqual([(layer["material"], round(layer["thickness"], 6)) for layer in usage["layerSet"]["layers"]][0], ("Skin Clay", 50.0))
                # The first layer from the offset across the placement (mm), the way its sense says,
                # turned into the plan: the placement's y axis is (-sin, cos) of its angle.
                x, y, z, angle = product["placement"]
                step = 50.0 if usage["sense"] == "POSITIVE" else -50.0
                across = [usage["offset"], usage["offset"] + step]
                world = sorted(round((y + a * math.cos(angle)) / 1000.0, 9) for a in across)
                self.assertEqual(world, [low, high])
        # Opened again, each wall has its skins on the same sides.
        self.assertEqual(self.ifc("open", target), SUCCESS)
        self.assertEqual([self.first_skin_across(g) for g in guids], clay)

    # ---- a mesh another program reshaped ---------------------------------------------------------

    def edited_points(self, path, guid, moves):
        """Rewrites the file as another program that moved points of the element's body would:
        each point of its "Body" (a face set's list or a B-rep's points) that stands at a world
        point of `moves` goes to the point given with it."""
        with open(path, encoding="ascii") as f:
            lines = f.read().split("\n")
        entity = {}
        for i, line in enumerate(lines):
            found = re.match(r"#(\d+)=([A-Z0-9]+)\((.*)\);$", line)
            if found:
                entity[found.group(1)] = (i, found.group(2), found.group(3))
        refs = lambda ref: re.findall(r"#(\d+)", entity[ref][2])
        numbers = lambda text: [float(v) for v in re.findall(r"-?[0-9.]+(?:E[-+]?[0-9]+)?", text)]
        [product] = [ref for ref, (_, _, args) in entity.items() if args.startswith("'%s'," % global_id(guid))]
        depth, parts, part = 0, [], ""
        for ch in entity[product][2]:
            depth += (ch == "(") - (ch == ")")
            if ch == "," and depth == 0:
                parts.append(part)
                part = ""
            else:
                part += ch
        placement, shape = parts[5].lstrip("#"), parts[6].lstrip("#")

        def frame(ref):
            """The absolute origin and angle of a local placement chain, in the file's units."""
            own = refs(ref)
            outer = (0.0, 0.0, 0.0, 0.0) if entity[ref][2].startswith("$") else frame(own.pop(0))
            point, _, direction = refs(own[0])
            x, y, z = (numbers(entity[point][2]) + [0.0])[:3]
            dx, dy = numbers(entity[direction][2])[:2]
            ox, oy, oz, turn = outer
            c, s = math.cos(turn), math.sin(turn)
            return ox + c * x - s * y, oy + s * x + c * y, oz + z, turn + math.atan2(dy, dx)
        ox, oy, oz, turn = frame(placement)
        unit = 1000.0 if "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)" in "\n".join(lines) else 1.0
        c, s = math.cos(turn), math.sin(turn)
        world = lambda p: ((ox + c * p[0] - s * p[1]) / unit, (oy + s * p[0] + c * p[1]) / unit, (oz + p[2]) / unit)
        local = lambda w: (c * (w[0] * unit - ox) + s * (w[1] * unit - oy), -s * (w[0] * unit - ox) + c * (w[1] * unit - oy), w[2] * unit - oz)
        text = lambda v: repr(round(v, 9))
        body = next(r for r in refs(shape) if entity[r][1] == "IFCSHAPEREPRESENTATION" and "'Body'" in entity[r][2])
        seen, stack, moved = set(), list(refs(body)[1:]), 0
        while stack:
            ref = stack.pop()
            if ref in seen:
                continue
            seen.add(ref)
            i, kind, args = entity[ref]
            if kind in ("IFCCARTESIANPOINT", "IFCCARTESIANPOINTLIST3D"):
                triples = [numbers(t) for t in re.findall(r"\(([^()]*)\)", args)]
                for old, new in moves:
                    for k, p in enumerate(triples):
                        if all(abs(a - b) < 1e-6 for a, b in zip(world(p), old)):
                            triples[k] = local(new)
                            moved += 1
                inside = ",".join("(" + ",".join(text(v) for v in p) + ")" for p in triples)
                lines[i] = "#%s=%s(%s);" % (ref, kind, "(" + inside + ")" if kind.endswith("LIST3D") else inside)
            else:
                stack.extend(refs(ref))
        edited = path.replace(".ifc", "-edited.ifc")
        with open(edited, "w", encoding="ascii") as f:
            f.write("\n".join(lines))
        return edited, moved

    def test_a_mesh_whose_points_another_program_moved_opens_as_the_file_has_it(self):
        # A 4 m square at x 300, its corners 0, 0.5, 1 and 0.5 m up, a level line point at its middle
        # 0.8 m up; the mesh's level 0 on story 0 (at 0), so heights are world z.
        [mesh] = self.host.execute_ok("CreateMeshes", {"meshesData": [{
            "polygonCoordinates": [{"x": 300.0, "y": 0.0, "z": 0.0}, {"x": 304.0, "y": 0.0, "z": 0.5},
                                                            {"x": 304.0, "y": 4.0, "z": 1.0}, {"x": 300.0, "y": 4.0, "z": 0.5}],
            "sublines": [{"coordinates": [{"x": 302.0, "y": 2.0, "z": 0.8}]}]}]})["elements"]
        guid = mesh["elementId"]["guid"]
        before = self.host.call("Host.GetElementRecord", {"elementId": mesh["elementId"]})["memo"]
        # The far corner rises to 1.6 m; the level point moves 0.5 m along x and rises to 0.9 m.
        moves = [((304.0, 4.0, 1.0), (304.0, 4.0, 1.6)), ((302.0, 2.0, 0.8), (302.5, 2.0, 0.9))]
        self.saved_state("Mesh.pln")
        for translator, schema, _ in TRANSLATORS:
            with self.subTest(schema=schema):
                self.host.call("Host.OpenProject", {"path": self.path("Mesh.pln")})
                target = self.save("Mesh-%s.ifc" % schema, translator)
                edited, moved = self.edited_points(target, guid, moves)
                self.assertGreaterEqual(moved, 2)
                check_ifc(edited)
                self.assertEqual(self.ifc("open", edited), SUCCESS)
                # Merged, the copy is reshaped alike.
                meshes = lambda: {e["elementId"]["guid"] for e in self.host.execute_ok("GetElementsByType", {"elementType": "Mesh"})["elements"]}
                had = meshes()
                self.assertEqual(self.ifc("merge", edited), SUCCESS)
                [copy] = [g for g in meshes() - had
                          if self.host.call("Host.GetElementRecord", {"elementId": {"guid": g}})["memo"]["coords"][1] == [300.0, 0.0]]
                for reshaped in (guid, copy):
                    memo = self.host.call("Host.GetElementRecord", {"elementId": {"guid": reshaped}})["memo"]
                    corners = [(round(p[0], 6), round(p[1], 6), round(z, 6)) for p, z in zip(memo["coords"][1:], memo["meshPolyZ"][1:])]
                    self.assertEqual(corners, [(300.0, 0.0, 0.0), (304.0, 0.0, 0.5), (304.0, 4.0, 1.6), (300.0, 4.0, 0.5), (300.0, 0.0, 0.0)])
                    self.assertEqual([tuple(round(v, 6) for v in p) for p in memo["meshLevelCoords"]], [(302.5, 2.0, 0.9)])
                # The surface follows: 3D reaches 1.6 m up.
                [box] = self.host.execute_ok("Get3DBoundingBoxes", {"elements": [{"elementId": {"guid": guid}}]})["boundingBoxes3D"]
                self.assertAlmostEqual(box["boundingBox3D"]["zMax"], 1.6)
                # A file no program changed opens the mesh as it was.
                self.assertEqual(self.ifc("open", target), SUCCESS)
                self.assertEqual(self.host.call("Host.GetElementRecord", {"elementId": {"guid": guid}})["memo"], before)

    # ---- an MEP system's attributes ------------------------------------------------------------

    def test_a_merged_mep_system_names_the_fill_and_surfaces_of_the_project_it_lands_in(self):
        hatch = [{"frequency": 0.1, "direction": 0.0, "offsetLine": 0.0, "offset": {"x": 0.0, "y": 0.0}, "lineLengths": [0.2, 0.05]}]

        def fill(name):
            return {"name": name, "subType": "Vector", "useForCover": True, "horizontalSpacing": 1.0, "verticalSpacing": 1.0,
                    "bitPattern": "FF818181818181FF", "lineItems": hatch}
        fill_id, = self.created("CreateFills", "fillDataArray", [fill("Exchange Hatch")])
        steel, wool = self.created("CreateSurfaces", "surfaceDataArray", [{"name": "Exchange Steel", "materialType": "Metal"},
                                                                          {"name": "Exchange Wool", "materialType": "General"}])
        system, = self.created("CreateMEPSystems", "mepSystemDataArray", [{
            "name": "Exchange Air", "domain": "Ventilation", "contourPen": 7, "fillPen": 8, "fillBackgroundPen": 9, "centerLinePen": 10,
            "fillId": {"attributeId": fill_id}, "materialId": {"attributeId": steel}, "insulationMaterialId": {"attributeId": wool}}])
        self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": [{"x": 0.0, "y": 8.0, "z": 3.0}, {"x": 2.0, "y": 8.0, "z": 3.0}], "mepSystemId": system}]})
        source = self.saved_state("Source.pln")
        for translator, schema, _ in TRANSLATORS:
            with self.subTest(schema=schema):
                self.host.call("Host.OpenProject", {"path": self.path("Source.pln")})
                target = self.save("System-%s.ifc" % schema, translator)
                # The project merged into has attributes of its own where the file's had theirs.
                self.host.call("Host.OpenProject", {"path": self.sample})
                self.created("CreateFills", "fillDataArray", [fill("Spacer Hatch")])
                self.created("CreateSurfaces", "surfaceDataArray", [{"name": "Spacer One", "materialType": "General"},
                                                                     {"name": "Spacer Two", "materialType": "General"},
                                                                     {"name": "Spacer Three", "materialType": "General"}])
                self.assertEqual(self.ifc("merge", target), SUCCESS)
                merged = self.saved_state("Merged-%s.pln" % schema)
                names = {(a["type"], a["index"]): a["name"] for a in merged["attributes"]}
                [copy] = [a for a in merged["attributes"] if a["type"] == "MEPSystem" and a["name"] == "Exchange Air"]
                record = copy["record"]
                self.assertEqual((names[("Fill", record["fillInd"])], names[("Surface", record["materialInd"])],
                                  names[("Surface", record["insulationMatInd"])]), ("Exchange Hatch", "Exchange Steel", "Exchange Wool"))
                # Pens are numbers of the pen table, the same in every project.
                self.assertEqual([record[k] for k in ("contourPen", "fillPen", "fillBackgroundPen", "centerLinePen")], [7, 8, 9, 10])
                [original] = [a for a in source["attributes"] if a["type"] == "MEPSystem" and a["name"] == "Exchange Air"]
                self.assertNotEqual(original["record"]["fillInd"], record["fillInd"])


if __name__ == "__main__":
    unittest.main()
