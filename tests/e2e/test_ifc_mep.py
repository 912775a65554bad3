"""MEP elements in IFC files, as a building services engineer exchanges them: a duct that turns at an
elbow into a diffuser, and a pipe, saved as IFC4 and IFC2X3, read by another IFC library (each
segment and fitting with its piece of the route's body, each port a distribution port with its
place, facing and flow, each connection between two of them), then opened and merged again with
their routes, ports and connections, and where another program moved them."""

import copy
import math
import re
import unittest

from orvak_host import GENERAL_FAILURE, SavedSampleTestCase
from test_bodies_by_type import body_volume
from test_ifc_files import check_ifc, global_id
from test_ifc_foreign import write_foreign

SUCCESS = {"success": True}
BAD_ELEMENT_TYPE = -2130313111  # 0x81060069
NO_ACCESS_RIGHT = -2130312909  # 0x81060133
FLOWS = {"FlowIn": "SINK", "FlowOut": "SOURCE", "FlowNotDefined": "NOTDEFINED"}
# The diffuser's second set in the services files of another program: a flag, a count, a ratio and a choice.
ACOUSTICS = [("Maker_Acoustics", "Attenuated", "IfcBoolean", "local"), ("Maker_Acoustics", "Slots", "IfcInteger", "local"),
             ("Maker_Acoustics", "Damping", "IfcReal", "local"), ("Maker_Acoustics", "Pattern", "IfcLabel", "local")]
GUID = re.compile(r"^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$")

# The duct runs along x, turns at (3, -2) and ends along +y at the diffuser, which faces back down it.
DUCT = [{"x": 0.0, "y": -2.0, "z": 3.0}, {"x": 3.0, "y": -2.0, "z": 3.0}, {"x": 3.0, "y": 2.0, "z": 3.0}]
PIPE = [{"x": 0.0, "y": 4.0, "z": 0.5}, {"x": 5.0, "y": 4.0, "z": 0.5}]

ENTITIES = {
    "IFC4": {("RoutingElement", "Ventilation"): "IfcDistributionFlowElement", ("RigidSegment", "Ventilation"): "IfcDuctSegment",
             ("Elbow", "Ventilation"): "IfcDuctFitting", ("Terminal", "Ventilation"): "IfcAirTerminal",
             ("RoutingElement", "Piping"): "IfcDistributionFlowElement", ("RigidSegment", "Piping"): "IfcPipeSegment"},
    "IFC2X3": {("RoutingElement", "Ventilation"): "IfcDistributionFlowElement", ("RigidSegment", "Ventilation"): "IfcFlowSegment",
               ("Elbow", "Ventilation"): "IfcFlowFitting", ("Terminal", "Ventilation"): "IfcFlowTerminal",
               ("RoutingElement", "Piping"): "IfcDistributionFlowElement", ("RigidSegment", "Piping"): "IfcFlowSegment"},
}


def without_preference_tables(state):
    """The MEP state of routes and parts that name no preference table and no size of one."""
    state = copy.deepcopy(state)
    for route in state["routes"]:
        route.pop("branchPreferenceTableId", None)
        for segment in route["segments"]:
            segment["preferenceTableId"] = "00000000-0000-0000-0000-000000000000"
            segment.pop("crossSectionReferenceId", None)
    for details in state["details"]:
        details.pop("preferenceTableId", None)
    return state


def relabelled(answer):
    """The answer with each guid named by the place it first appears at: two answers about copies of
    the same elements read alike."""
    names = {}

    def walk(value):
        if isinstance(value, dict):
            return {k: walk(v) for k, v in value.items()}
        if isinstance(value, list):
            return [walk(v) for v in value]
        if isinstance(value, str) and GUID.match(value):
            return names.setdefault(value.upper(), "guid-%d" % len(names))
        return value

    return walk(answer)


def rounded(value):
    """The answer with its reals to 9 places: a length read back from millimetres is the one written."""
    if isinstance(value, dict):
        return {k: rounded(v) for k, v in value.items()}
    if isinstance(value, list):
        return [rounded(v) for v in value]
    return round(value, 9) if isinstance(value, float) else value


def guids_in(answer):
    found = set()

    def walk(value):
        if isinstance(value, dict):
            for v in value.values():
                walk(v)
        elif isinstance(value, list):
            for v in value:
                walk(v)
        elif isinstance(value, str) and GUID.match(value):
            found.add(value.upper())

    walk(answer)
    return found


class IfcMEPTest(SavedSampleTestCase):

    folder_prefix = "ifc-mep-"

    def setUp(self):
        super().setUp()
        create = self.host.execute_ok
        self.duct = create("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": DUCT, "crossSectionShape": "Circular",
            "crossSectionWidth": 0.16, "crossSectionHeight": 0.16}]})["elements"][0]["elementId"]
        self.terminal = create("CreateMEPElements", {"elementsData": [{
            "type": "Terminal", "domain": "Ventilation", "position": DUCT[-1], "orientationDirection": {"x": 0.0, "y": -1.0, "z": 0.0},
            "orientationRotation": {"x": 0.0, "y": 0.0, "z": 1.0}}]})["elements"][0]["elementId"]
        self.assertEqual(create("ConnectMEPElements", {"connectionsData": [{"routingElementId": self.duct, "connectToId": self.terminal}]}),
                         {"connectionResults": [{}]})
        self.pipe = create("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Piping", "nodeCoordinates": PIPE}]})["elements"][0]["elementId"]

    def ifc(self, parameters):
        return self.host.execute_ok("IFCFileOperation", parameters)

    def save(self, name, translator="General Translator"):
        target = self.path(name)
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": translator, "elementsToExport": "EntireProject"}),
                         SUCCESS)
        return target

    def mep_state(self):
        """What the MEP commands answer of the project: its elements, its routes, every element's
        ports and details."""
        elements = self.host.execute_ok("GetMEPElements")["elements"]
        items = [{"elementId": e["elementId"]} for e in elements]
        routes = [{"elementId": e["elementId"]} for e in elements if e["type"] == "RoutingElement"]
        return {
            "elements": elements,
            "routes": self.host.execute_ok("GetMEPRoutingElements", {"elements": routes})["routingElements"],
            "ports": self.host.execute_ok("GetMEPPorts", {"elements": items})["elementPorts"],
            "details": self.host.execute_ok("GetMEPElementDetails", {"elements": items})["elementDetails"],
        }

    def route_parts(self, route):
        details = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": route}]})["routingElements"][0]
        rigid = [r["elementId"]["guid"].upper() for s in details["segments"] for r in s["rigidSegments"]]
        fittings = [e["elementId"]["guid"].upper() for n in details["nodes"] for e in n["elbows"] + n["transitions"]]
        return rigid, fittings

    def volume(self, element):
        geometry = self.host.execute_ok("Get3DGeometryOfElements", {"elements": [{"elementId": element}]})["geometries3D"][0]
        return sum(body_volume(body) for body in geometry["bodies"])

    def test_each_segment_and_fitting_goes_out_with_its_piece_of_the_route(self):
        kinds = {e["elementId"]["guid"].upper(): (e["type"], e["domain"]) for e in self.host.execute_ok("GetMEPElements")["elements"]}
        duct_rigid, duct_fittings = self.route_parts(self.duct)
        pipe_rigid, _ = self.route_parts(self.pipe)
        self.assertEqual((len(duct_rigid), len(duct_fittings), len(pipe_rigid)), (2, 1, 1))
        for translator, schema in (("General Translator", "IFC4"), ("Structural Analysis Translator", "IFC2X3")):
            with self.subTest(schema=schema):
                read = check_ifc(self.save("Services-%s.ifc" % schema, translator))
                self.assertEqual(read["schema"], schema)
                products = {p["id"]: p for p in read["products"]}
                for (guid, kind) in kinds.items():
                    if kind in ENTITIES[schema]:
                        self.assertEqual(products[global_id(guid)]["entity"], ENTITIES[schema][kind], kind)
                # Every MEP product with a body is closed; a route's parts hold its whole volume.
                for route, parts in ((self.duct, duct_rigid + duct_fittings), (self.pipe, pipe_rigid)):
                    bodies = [products[global_id(part)]["body"] for part in parts]
                    self.assertTrue(all(body["closed"] for body in bodies), bodies)
                    expected = self.volume(route)
                    self.assertAlmostEqual(sum(body["volume"] for body in bodies), expected, delta=0.02 * expected)
                    self.assertNotIn("body", products[global_id(route["guid"])], "the route's body would count twice")
                    aggregated = [children for parent, children in read["aggregates"] if parent == global_id(route["guid"])]
                    self.assertEqual([sorted(c) for c in aggregated], [sorted(global_id(p) for p in parts)])
                terminal = products[global_id(self.terminal["guid"])]
                self.assertTrue(terminal["body"]["closed"])
                self.assertAlmostEqual(terminal["body"]["volume"], self.volume(self.terminal), delta=0.02 * self.volume(self.terminal))
                # Routes and components stand in their storey; a route's parts only in their route.
                contained = {child for _, children in read["contained"] for child in children}
                self.assertTrue({global_id(e["guid"]) for e in (self.duct, self.pipe, self.terminal)} <= contained)
                self.assertFalse({global_id(p) for p in duct_rigid + duct_fittings + pipe_rigid} & contained)

    def test_every_mep_product_of_the_sample_has_a_closed_body(self):
        elements = self.host.execute_ok("GetMEPElements")["elements"]
        read = check_ifc(self.save("Sample.ifc"))
        products = {p["id"]: p for p in read["products"]}
        for element in elements:
            if element["type"] in ("RoutingElement", "RoutingSegment", "RoutingNode"):
                continue
            with self.subTest(type=element["type"]):
                product = products[global_id(element["elementId"]["guid"])]
                self.assertIn("body", product)
                self.assertTrue(product["body"]["closed"], product["body"])

    def test_each_mep_system_groups_the_products_that_serve_it(self):
        systems = {a["attributeId"]["guid"] for a in self.host.execute_ok("GetAttributesByType", {"attributeType": "MEPSystem"})["attributes"]}
        system = sorted(systems)[0]
        self.host.execute_ok("ModifyMEPRoutingElements", {"routingElementsData": [{"elementId": self.duct, "mepSystemId": {"guid": system}}]})
        for translator, entity in (("General Translator", "IFCDISTRIBUTIONSYSTEM"), ("Structural Analysis Translator", "IFCSYSTEM")):
            with self.subTest(entity=entity):
                with open(self.save("Systems-%s.ifc" % entity, translator), encoding="ascii") as f:
                    text = f.read()
                self.assertRegex(text, r"=%s\('" % entity)
                rigid, fittings = self.route_parts(self.duct)
                ids = {gid: number for number, gid in re.findall(r"^#(\d+)=IFC\w+\('([0-9A-Za-z_$]{22})'", text, re.M)}
                groups = re.findall(r"=IFCRELASSIGNSTOGROUP\('[^']*',[^,]*,\$,\$,\(([^)]*)\),\$,#(\d+)\);", text)
                served = [set(members.split(",")) for members, group in groups]
                self.assertIn({"#" + ids[global_id(g)] for g in [self.duct["guid"]] + rigid + fittings}, served)

    def test_open_gives_the_routes_back_and_merge_adds_copies_connected_among_themselves(self):
        before = self.mep_state()
        home = self.path("BeforeOpen.pln")
        self.host.call("Host.SaveProject", {"path": home})
        target = self.save("RoundTrip.ifc")
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        # The file carries no preference tables: the project it opens into has none, so the routes
        # come back with their sizes but name no table and no size of one.
        self.assertEqual(self.host.execute_ok("GetMEPPreferenceTables", {"domain": "Ventilation"})["tables"], [])
        self.assertEqual(self.mep_state(), without_preference_tables(before))

        # Merged into the project it was saved from, whose tables the copies find.
        self.host.call("Host.OpenProject", {"path": home})

        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        merged = self.mep_state()
        originals = {e["elementId"]["guid"] for e in before["elements"]}
        self.assertEqual([e["elementId"]["guid"] for e in merged["elements"][:len(originals)]], [e["elementId"]["guid"] for e in before["elements"]])
        copies = {key: values[len(before[key]):] for key, values in merged.items()}
        # The copies read as the originals do, with guids of their own throughout, their
        # connections among themselves.
        self.assertEqual(relabelled(copies), relabelled(before))
        shared = {a["attributeId"]["guid"].upper() for r in before["routes"] for a in [r["mepSystemId"]]}
        shared |= {r.get("branchPreferenceTableId", "").upper() for r in before["routes"]}
        shared |= {s["preferenceTableId"].upper() for r in before["routes"] for s in r["segments"]}
        shared |= {p["mepSystemId"]["attributeId"]["guid"].upper() for e in before["ports"] for p in e["ports"]}
        shared |= {d.get("preferenceTableId", "").upper() for d in before["details"]}
        self.assertFalse((guids_in(copies) - shared) & guids_in(before))
        copied_terminal = copies["elements"][[e["elementId"]["guid"] for e in before["elements"]].index(self.terminal["guid"])]
        terminal_port = copies["ports"][copies["elements"].index(copied_terminal)]["ports"][0]
        copied_duct = copies["elements"][[e["elementId"]["guid"] for e in before["elements"]].index(self.duct["guid"])]
        self.assertEqual(terminal_port["connectedElementId"], copied_duct["elementId"])

    def test_a_file_whose_route_misses_a_part_changes_nothing(self):
        target = self.save("Whole.ifc")
        rigid, _ = self.route_parts(self.duct)
        with open(target, encoding="ascii") as f:
            text = f.read()
        # The first rigid segment's record goes: its route still lists it.
        product = re.search(r"^#(\d+)=IFCDUCTSEGMENT\('%s'" % re.escape(global_id(rigid[0])), text, re.M).group(1)
        broken = re.sub(r"^#\d+=IFCRELDEFINESBYPROPERTIES\([^\n]*,\(#%s\),#\d+\);\n" % product, "", text, flags=re.M)
        self.assertNotEqual(broken, text)
        damaged = self.path("Damaged.ifc")
        with open(damaged, "w", encoding="ascii") as f:
            f.write(broken)
        state = self.host.call("Host.GetProjectState")["state"]
        for method in ("open", "merge"):
            with self.subTest(method=method):
                self.assertEqual(self.ifc({"method": method, "ifcFilePath": damaged}),
                                 {"success": False, "error": {"code": GENERAL_FAILURE, "message": "Failed to execute the IFC operation"}})
                self.assertEqual(self.host.call("Host.GetProjectState")["state"], state)

    def test_a_terminal_whose_duct_stays_home_comes_back_unconnected(self):
        # A duct on the sample's hidden layer, connected to a diffuser: saving the visible elements
        # takes the diffuser without its duct, and the connection with neither.
        hidden = self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": [{"x": 10.0, "y": 0.0, "z": 3.0}, {"x": 14.0, "y": 0.0, "z": 3.0}],
            "crossSectionShape": "Circular", "crossSectionWidth": 0.16, "crossSectionHeight": 0.16, "layerIndex": 8}]})["elements"][0]["elementId"]
        diffuser = self.host.execute_ok("CreateMEPElements", {"elementsData": [{
            "type": "Terminal", "domain": "Ventilation", "position": {"x": 14.0, "y": 0.0, "z": 3.0},
            "orientationDirection": {"x": -1.0, "y": 0.0, "z": 0.0}, "orientationRotation": {"x": 0.0, "y": 0.0, "z": 1.0}}]})["elements"][0]["elementId"]
        self.assertEqual(self.host.execute_ok("ConnectMEPElements", {"connectionsData": [{"routingElementId": hidden, "connectToId": diffuser}]}),
                         {"connectionResults": [{}]})
        target = self.path("Visible.ifc")
        self.assertEqual(self.ifc({"method": "save", "ifcFilePath": target, "translatorName": "General Translator",
                                   "elementsToExport": "VisibleElementsOnAllStories"}), SUCCESS)
        products = {p["id"] for p in check_ifc(target)["products"]}
        rigid, _ = self.route_parts(hidden)
        self.assertIn(global_id(diffuser["guid"]), products)
        self.assertFalse({global_id(g) for g in [hidden["guid"]] + rigid} & products)
        originals = self.host.execute_ok("GetMEPElements", {"elementTypes": ["Terminal"]})["elements"]
        self.assertEqual(originals[-1]["elementId"], diffuser)
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        copies = self.host.execute_ok("GetMEPElements", {"elementTypes": ["Terminal"]})["elements"][len(originals):]

        def connected(elements):
            ports = self.host.execute_ok("GetMEPPorts", {"elements": [{"elementId": e["elementId"]} for e in elements]})["elementPorts"]
            return ["connectedElementId" in entry["ports"][0] for entry in ports]

        # The other terminals come back connected to their copied ducts; the diffuser's copy free.
        self.assertEqual(connected(copies), connected(originals)[:-1] + [False])
        self.assertTrue(connected(originals)[-1])

    def ports_of(self, elements):
        entries = self.host.execute_ok("GetMEPPorts", {"elements": [{"elementId": e} for e in elements]})["elementPorts"]
        return [entry["ports"] for entry in entries]

    def test_ports_go_out_where_they_face_with_their_flow_and_connections(self):
        elements = [e["elementId"] for e in self.host.execute_ok("GetMEPElements")["elements"]]
        ports = dict(zip([e["guid"].upper() for e in elements], self.ports_of(elements)))
        # The diffuser is where the duct ends, both ports connected to each other.
        [terminal_port] = ports[self.terminal["guid"].upper()]
        self.assertEqual(terminal_port["connectedElementId"], self.duct)
        # One direction of flow of each kind among the ports, so the mapping is seen.
        self.host.execute_ok("ModifyMEPPorts", {"portsData": [{"portId": terminal_port["portId"], "flowDirection": "FlowIn"},
                                                              {"portId": terminal_port["connectedPortId"], "flowDirection": "FlowOut"}]})
        ports = dict(zip([e["guid"].upper() for e in elements], self.ports_of(elements)))
        connected = {frozenset((p["portId"].upper(), p["connectedPortId"].upper())) for group in ports.values() for p in group if "connectedPortId" in p}
        self.assertTrue(connected)
        for translator, schema in (("General Translator", "IFC4"), ("Structural Analysis Translator", "IFC2X3")):
            with self.subTest(schema=schema):
                read = check_ifc(self.save("Ports-%s.ifc" % schema, translator))
                scale = read["metresPerUnit"]
                products = {p["id"]: p for p in read["products"]}
                owned = {}
                for element, children in read["ports"]:
                    owned.setdefault(element, set()).update(children)
                for element, group in ports.items():
                    if not group:
                        continue
                    self.assertEqual(owned.get(global_id(element)), {global_id(p["portId"]) for p in group}, element)
                    for port in group:
                        product = products[global_id(port["portId"])]
                        self.assertEqual(product["entity"], "IfcDistributionPort")
                        self.assertEqual(product["flowDirection"], FLOWS[port["flowDirection"]] if "flowDirection" in port else "NOTDEFINED")
                        place = product["port"]
                        for k, axis in enumerate("xyz"):
                            self.assertAlmostEqual(place["position"][k] * scale, port["position"][axis], places=6)
                        length = math.sqrt(sum(port["direction"][a] ** 2 for a in "xyz"))
                        for k, axis in enumerate("xyz"):
                            self.assertAlmostEqual(place["axis"][k], port["direction"][axis] / length, places=6)
                by_id = {global_id(p["portId"]): p["portId"].upper() for group in ports.values() for p in group}
                self.assertEqual(len(read["connections"]), len(connected))
                self.assertEqual({frozenset(by_id[i] for i in pair) for pair in read["connections"]}, connected)
                # The connection runs from the port the air leaves by to the one it enters.
                relating = [a for a, b in read["connections"] if by_id[b] == terminal_port["portId"].upper()]
                self.assertEqual(relating, [global_id(terminal_port["connectedPortId"])])

    def moved(self, text, guid, by):
        """The file with the product of the guid placed `by` (metres) further than it was."""
        lines = {m.group(1): m.group(0) for m in re.finditer(r"^#(\d+)=[^\n]*$", text, re.M)}
        product = re.search(r"^#\d+=IFC\w+\('%s',[^\n]*$" % re.escape(global_id(guid)), text, re.M).group(0)
        placement = re.match(r"#\d+=IFC\w+\((?:'[^']*'|[^,']*),(?:[^,]*),(?:[^,]*),(?:[^,]*),(?:'[^']*'|[^,]*),#(\d+),", product).group(1)
        axes = re.search(r",#(\d+)\);$", lines[placement]).group(1)
        point = re.match(r"#\d+=IFCAXIS2PLACEMENT3D\(#(\d+),", lines[axes]).group(1)
        old = lines[point]
        xyz = [float(v) for v in re.search(r"\(\(([^)]*)\)\)", old).group(1).split(",")]
        new = "#%s=IFCCARTESIANPOINT((%r,%r,%r));" % (point, xyz[0] + by[0], xyz[1] + by[1], xyz[2] + by[2])
        return text.replace(old + "\n", new + "\n")

    def last_pipe_and_duct(self, elements):
        """The last pipe and the last duct among the elements, each with its route's details: what a
        file read last made."""
        routes = [e["elementId"] for e in elements if e["type"] == "RoutingElement"]
        details = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": r} for r in routes]})["routingElements"]
        by_domain = {}
        for route, detail in zip(routes, details):
            by_domain.setdefault(detail["domain"], []).append((route, detail))
        return by_domain["Piping"][-1], by_domain["Ventilation"][-1]

    def test_what_another_program_moved_opens_moved_with_its_ports(self):
        target = self.save("Moved.ifc")
        pipe_rigid, _ = self.route_parts(self.pipe)
        with open(target, encoding="ascii") as f:
            text = f.read()
        # The pipe's one segment 1 m along +y; the duct and its diffuser together 0.5 m up.
        for guid, by in ((pipe_rigid[0], (0.0, 1.0, 0.0)), (self.duct["guid"], (0.0, 0.0, 0.5)), (self.terminal["guid"], (0.0, 0.0, 0.5))):
            changed = self.moved(text, guid, by)
            self.assertNotEqual(changed, text)
            text = changed
        moved = self.path("MovedElsewhere.ifc")
        with open(moved, "w", encoding="ascii") as f:
            f.write(text)
        # Merge first, so the originals stand beside the copies; then open.
        for method in ("merge", "open"):
            with self.subTest(method=method):
                self.assertEqual(self.ifc({"method": method, "ifcFilePath": moved}), SUCCESS)
                elements = self.host.execute_ok("GetMEPElements")["elements"]
                (pipe, pipe_detail), (duct, duct_detail) = self.last_pipe_and_duct(elements)
                self.assert_points([n["position"] for n in pipe_detail["nodes"]], [dict(p, y=p["y"] + 1.0) for p in PIPE])
                self.assert_points([n["position"] for n in duct_detail["nodes"]], [dict(p, z=p["z"] + 0.5) for p in DUCT])
                [pipe_ports] = self.ports_of([pipe])
                pipe_ports.sort(key=lambda p: p["position"]["x"])
                self.assert_points([p["position"] for p in pipe_ports], [{"x": 0.0, "y": 5.0, "z": 0.5}, {"x": 5.0, "y": 5.0, "z": 0.5}])
                self.assert_points([p["direction"] for p in pipe_ports], [{"x": -1.0, "y": 0.0, "z": 0.0}, {"x": 1.0, "y": 0.0, "z": 0.0}])
                terminals = [e["elementId"] for e in elements if e["type"] == "Terminal"]
                [terminal_ports] = self.ports_of(terminals[-1:])
                self.assert_points([terminal_ports[0]["position"]], [dict(DUCT[-1], z=3.5)])
                # Moved alike, the duct and its diffuser stay connected.
                self.assertEqual(terminal_ports[0]["connectedElementId"], duct)
                if method == "merge":
                    self.assertNotEqual(pipe, self.pipe)
                    [original] = self.ports_of([self.pipe])
                    self.assertEqual(sorted(p["position"]["y"] for p in original), [4.0, 4.0])

    def test_a_duct_segment_moved_alone_takes_its_nodes_along(self):
        # The duct's second segment, (3, -2) to (3, 2), 1 m along +x: its two nodes go with it, the
        # first segment stretches to meet it, and the end port leaves the diffuser behind.
        rigid, _ = self.route_parts(self.duct)
        with open(self.save("Segment.ifc"), encoding="ascii") as f:
            text = f.read()
        moved = self.path("SegmentMoved.ifc")
        with open(moved, "w", encoding="ascii") as f:
            f.write(self.moved(text, rigid[1], (1.0, 0.0, 0.0)))
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": moved}), SUCCESS)
        detail = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": self.duct}]})["routingElements"][0]
        self.assert_points([n["position"] for n in detail["nodes"]], [DUCT[0], dict(DUCT[1], x=4.0), dict(DUCT[2], x=4.0)])
        [ports, [terminal_port]] = self.ports_of([self.duct, self.terminal])
        ports.sort(key=lambda p: p["position"]["x"])
        self.assert_points([p["position"] for p in ports], [DUCT[0], dict(DUCT[2], x=4.0)])
        self.assert_points([p["direction"] for p in ports], [{"x": -1.0, "y": 0.0, "z": 0.0}, {"x": 0.0, "y": 1.0, "z": 0.0}])
        self.assert_points([terminal_port["position"]], [DUCT[2]])
        self.assertFalse(any("connectedPortId" in p for p in ports + [terminal_port]))

    def swept(self, text, guid, scale, radius, start, axis, depth):
        """The file with the product of the guid given a new body, as another program writes one: a
        circle of the radius swept from the start (absolute, metres) along the axis for the depth."""
        lines = {m.group(1): m.group(0) for m in re.finditer(r"^#(\d+)=[^\n]*$", text, re.M)}
        product = re.search(r"^#\d+=IFC\w+\('%s',[^\n]*$" % re.escape(global_id(guid)), text, re.M).group(0)
        shape = re.match(r"#\d+=IFC\w+\((?:'[^']*'|[^,']*),(?:[^,]*),(?:[^,]*),(?:[^,]*),(?:'[^']*'|[^,]*),#\d+,#(\d+)", product).group(1)
        context = re.search(r"IFCSHAPEREPRESENTATION\(#(\d+),'Body'", lines[re.search(r"\(#(\d+)\)\);$", lines[shape]).group(1)]).group(1)
        # The product's placement chain, unturned as the stand-in writes it, gives its origin.
        origin = [0.0, 0.0, 0.0]
        at = re.match(r"#\d+=IFC\w+\((?:'[^']*'|[^,']*),(?:[^,]*),(?:[^,]*),(?:[^,]*),(?:'[^']*'|[^,]*),#(\d+),", product).group(1)
        while at:
            placement = re.match(r"#\d+=IFCLOCALPLACEMENT\((\$|#\d+),#(\d+)\);$", lines[at])
            point = re.match(r"#\d+=IFCAXIS2PLACEMENT3D\(#(\d+),", lines[placement.group(2)]).group(1)
            xyz = [float(v) for v in re.search(r"\(\(([^)]*)\)\)", lines[point]).group(1).split(",")]
            origin = [o + v * scale for o, v in zip(origin, xyz)]
            at = placement.group(1)[1:]
        n = max(int(k) for k in lines) + 1
        local = [(s - o) / scale for s, o in zip(start, origin)]
        ref = [0.0, 0.0, 1.0] if abs(axis[2]) < 0.9 else [1.0, 0.0, 0.0]
        real = lambda v: "%r" % float(v)
        added = [
            "#%d=IFCCARTESIANPOINT((0.,0.));" % n,
            "#%d=IFCAXIS2PLACEMENT2D(#%d,$);" % (n + 1, n),
            "#%d=IFCCIRCLEPROFILEDEF(.AREA.,$,#%d,%s);" % (n + 2, n + 1, real(radius / scale)),
            "#%d=IFCCARTESIANPOINT((%s));" % (n + 3, ",".join(real(v) for v in local)),
            "#%d=IFCDIRECTION((%s));" % (n + 4, ",".join(real(v) for v in axis)),
            "#%d=IFCDIRECTION((%s));" % (n + 5, ",".join(real(v) for v in ref)),
            "#%d=IFCAXIS2PLACEMENT3D(#%d,#%d,#%d);" % (n + 6, n + 3, n + 4, n + 5),
            "#%d=IFCDIRECTION((0.,0.,1.));" % (n + 7),
            "#%d=IFCEXTRUDEDAREASOLID(#%d,#%d,#%d,%s);" % (n + 8, n + 2, n + 6, n + 7, real(depth / scale)),
            "#%d=IFCSHAPEREPRESENTATION(#%s,'Body','SweptSolid',(#%d));" % (n + 9, context, n + 8),
            "#%d=IFCPRODUCTDEFINITIONSHAPE($,$,(#%d));" % (n + 10, n + 9),
        ]
        reshaped = product.replace(",#%s," % shape, ",#%d," % (n + 10), 1)
        text = text.replace(product + "\n", reshaped + "\n")
        return text.replace("ENDSEC;\nEND-ISO-10303-21;", "\n".join(added) + "\nENDSEC;\nEND-ISO-10303-21;")

    def test_segments_resized_and_lengthened_outside_open_at_their_new_sizes(self):
        # Another program gives the pipe's segment a body of its own, 0.1 m across and 6 m long from
        # where it began, and the duct's first segment 0.2 m across over the run it had: from x 0 to
        # the elbow's tangent point, 3 - 0.16 (a 90 degree elbow of radius 2 x 0.08 at the corner).
        pipe_rigid, _ = self.route_parts(self.pipe)
        duct_rigid, _ = self.route_parts(self.duct)
        for translator in ("General Translator", "Structural Analysis Translator"):
            target = self.save("Sized-%s.ifc" % translator.split()[0], translator)
            scale = check_ifc(target)["metresPerUnit"]
            for method in ("open", "merge"):
                with self.subTest(translator=translator, method=method):
                    # Each read starts from the project as saved.
                    self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                    with open(target, encoding="ascii") as f:
                        text = f.read()
                    text = self.swept(text, pipe_rigid[0], scale, 0.05, [p for p in PIPE[0].values()], [1.0, 0.0, 0.0], 6.0)
                    text = self.swept(text, duct_rigid[0], scale, 0.1, [p for p in DUCT[0].values()], [1.0, 0.0, 0.0], 2.84)
                    edited = self.path("Edited-%s-%s.ifc" % (translator.split()[0], method))
                    with open(edited, "w", encoding="ascii") as f:
                        f.write(text)
                    self.assertEqual(self.ifc({"method": method, "ifcFilePath": edited}), SUCCESS)
                    elements = self.host.execute_ok("GetMEPElements")["elements"]
                    (pipe, pipe_detail), (duct, duct_detail) = self.last_pipe_and_duct(elements)
                    self.assert_points(pipe_detail["polyline"], [PIPE[0], dict(PIPE[1], x=6.0)])
                    [segment] = pipe_detail["segments"]
                    self.assertEqual((segment["crossSectionShape"], round(segment["crossSectionWidth"], 6), round(segment["crossSectionHeight"], 6)),
                                     ("Circular", 0.1, 0.1))
                    self.assertNotIn("crossSectionReferenceId", segment)
                    [pipe_ports] = self.ports_of([pipe])
                    self.assertEqual(sorted((round(p["position"]["x"], 6), round(p["width"], 6)) for p in pipe_ports), [(0.0, 0.1), (6.0, 0.1)])
                    # The duct keeps its nodes; its first segment is wider, and a transition stands
                    # where the sections meet; the diffuser at its end stays connected.
                    self.assert_points(duct_detail["polyline"], DUCT)
                    self.assertEqual([round(s["crossSectionWidth"], 6) for s in duct_detail["segments"]], [0.2, 0.16])
                    self.assertEqual([len(n["transitions"]) for n in duct_detail["nodes"]], [0, 1, 0])
                    terminals = [e["elementId"] for e in elements if e["type"] == "Terminal"]
                    [terminal_ports] = self.ports_of(terminals[-1:])
                    self.assertEqual(terminal_ports[0]["connectedElementId"], duct)
                    if method == "merge":
                        [original] = self.ports_of([self.pipe])
                        self.assertEqual(sorted(p["position"]["x"] for p in original), [0.0, 5.0])

    def test_a_flow_changed_outside_opens_as_the_file_gives_it(self):
        # The pipe's ports have no flow; another program lets it in at x 0 and out at x 5.
        [ports] = self.ports_of([self.pipe])
        self.assertEqual([p["flowDirection"] for p in ports], ["FlowNotDefined", "FlowNotDefined"])
        ports.sort(key=lambda p: p["position"]["x"])
        for translator in ("General Translator", "Structural Analysis Translator"):
            target = self.save("Flows-%s.ifc" % translator.split()[0], translator)
            with open(target, encoding="ascii") as f:
                text = f.read()
            for port, flow in zip(ports, ("SINK", "SOURCE")):
                text, count = re.subn(r"^(#\d+=IFCDISTRIBUTIONPORT\('%s',[^\n]*),\.NOTDEFINED\." % re.escape(global_id(port["portId"])),
                                      r"\1,.%s." % flow, text, flags=re.M)
                self.assertEqual(count, 1)
            edited = self.path("Flowing-%s.ifc" % translator.split()[0])
            with open(edited, "w", encoding="ascii") as f:
                f.write(text)
            for method in ("open", "merge"):
                with self.subTest(translator=translator, method=method):
                    self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                    self.assertEqual(self.ifc({"method": method, "ifcFilePath": edited}), SUCCESS)
                    pipes = [e["elementId"] for e in self.host.execute_ok("GetMEPElements", {"elementTypes": ["RoutingElement"]})["elements"]]
                    [read] = self.ports_of(pipes[-1:])
                    self.assertEqual(sorted((p["position"]["x"], p["flowDirection"]) for p in read), [(0.0, "FlowIn"), (5.0, "FlowOut")])
                    # The duct's flows, as the file wrote them, stay.
                    [duct] = self.ports_of([self.duct])
                    self.assertEqual({p["flowDirection"] for p in duct}, {"FlowNotDefined"})

    def assert_points(self, got, expected):
        self.assertEqual(len(got), len(expected))
        for a, b in zip(got, expected):
            for axis in "xyz":
                self.assertAlmostEqual(a[axis], b[axis], places=7, msg=(got, expected))

    def test_mep_elements_have_their_ifc_ids_before_and_after_a_round_trip(self):
        rigid, fittings = self.route_parts(self.duct)
        segment = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": self.duct}]})["routingElements"][0]["segments"][0]["elementId"]
        products = [self.duct["guid"], rigid[0], fittings[0], self.terminal["guid"]]

        def ids(guids):
            return self.host.execute_ok("GetIFCIdsOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})["elementIFCIds"]

        def found(globals_):
            answer = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": globals_})["elementsByIFCIds"]
            return [sorted(e["elementId"]["guid"].upper() for e in entry["elements"]) for entry in answer]

        expected = [{"elementId": {"guid": g}, "ifcId": global_id(g), "externalIFCId": global_id(g)} for g in products]
        self.assertEqual(ids(products), expected)
        # A routing segment goes out inside its route's record: it has no IFC object.
        self.assertEqual(ids([segment["guid"]]), [{"error": {"code": BAD_ELEMENT_TYPE, "message": "Failed to get IFC accessor for the element"}}])
        self.assertEqual(found([global_id(g) for g in products]), [[g.upper()] for g in products])
        types = self.host.execute_ok("GetIFCTypeOfElements", {"elements": [{"elementId": {"guid": g}} for g in products]})["elementIFCTypes"]
        self.assertEqual([t["ifcType"] for t in types], ["IfcDistributionFlowElement", "IfcDuctSegment", "IfcDuctFitting", "IfcAirTerminal"])

        target = self.save("Ids.ifc")
        in_file = {p["id"] for p in check_ifc(target)["products"]}
        self.assertTrue({global_id(g) for g in products} <= in_file)
        # Merged copies carry the file's GlobalIds as their external ones, and are found by them.
        before = [e["elementId"]["guid"].upper() for e in self.host.execute_ok("GetMEPElements")["elements"]]
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        copies = [e["elementId"]["guid"].upper() for e in self.host.execute_ok("GetMEPElements")["elements"]][len(before):]
        merged = []
        for original, entry in zip(products, found([global_id(g) for g in products])):
            [copy] = [g for g in entry if g != original.upper()]
            self.assertIn(copy, copies)
            [answer] = ids([copy])
            self.assertEqual((answer["ifcId"], answer["externalIFCId"]), (global_id(copy), global_id(original)))
            merged.append(copy)
        # The project file keeps the copies' external GlobalIds.
        saved = self.path("Merged.json")
        self.host.call("Host.SaveProject", {"path": saved})
        self.host.call("Host.OpenProject", {"path": saved})
        self.assertEqual([a["externalIFCId"] for a in ids(merged)], [global_id(g) for g in products])
        # A deleted copy is found no more.
        self.host.execute_ok("DeleteElements", {"elements": [{"elementId": {"guid": merged[-1]}}]})
        self.assertEqual(found([global_id(products[-1])]), [[products[-1].upper()]])
        # Opened, the file's MEP elements are its products again.
        self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
        self.assertEqual(ids(products), expected)
        self.assertEqual(found([global_id(g) for g in products]), [[g.upper()] for g in products])

    def read_foreign(self, option, schema, unit, method):
        """Opens or merges a services file of another program: the routes and Morphs it made, with
        the routes' details, and the report lines it wrote."""
        path = write_foreign(self.path("%s-%s-%s.ifc" % (option, schema, unit)), schema, unit, option)
        known = [e["elementId"] for e in self.host.execute_ok("GetMEPElements", {"elementTypes": ["RoutingElement"]})["elements"]]
        morphs_before = self.host.execute_ok("GetElementsByType", {"elementType": "Morph"})["elements"]
        lines_before = len(self.host.call("Host.GetReportLines")["lines"])
        self.assertEqual(self.ifc({"method": method, "ifcFilePath": path}), SUCCESS)
        if method == "open":
            known, morphs_before = [], []
        routes = [e["elementId"] for e in self.host.execute_ok("GetMEPElements", {"elementTypes": ["RoutingElement"]})["elements"]]
        routes = [r for r in routes if r not in known]
        details = self.host.execute_ok("GetMEPRoutingElements", {"elements": [{"elementId": r} for r in routes]})["routingElements"]
        morphs = [m for m in self.host.execute_ok("GetElementsByType", {"elementType": "Morph"})["elements"] if m not in morphs_before]
        self.foreign_path = path
        return routes, details, morphs, self.host.call("Host.GetReportLines")["lines"][lines_before:]

    def test_segments_of_another_program_open_as_routes_connected_as_the_file_says(self):
        # Two round ducts end to end, connected, and a pipe, all swept circles; a duct fitting of a
        # cube's body stays a Morph, as the report window says.
        why = ("IFC: 1 services elements became Morphs of their bodies, not MEP elements: fittings (the stand-in makes its own"
               " where routes turn or change section).")
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            for method in ("open", "merge"):
                with self.subTest(schema=schema, method=method):
                    routes, details, morphs, lines = self.read_foreign("services", schema, unit, method)
                    got = sorted((d["domain"], d["segments"][0]["crossSectionShape"], round(d["segments"][0]["crossSectionWidth"], 6),
                                  [tuple(round(p[a], 6) for a in "xyz") for p in d["polyline"]]) for d in details)
                    self.assertEqual(got, [("Piping", "Circular", 0.05, [(6.0, 0.0, 2.5), (6.0, 3.0, 2.5)]),
                                           ("Ventilation", "Circular", 0.2, [(0.0, 0.0, 2.5), (4.0, 0.0, 2.5)]),
                                           ("Ventilation", "Circular", 0.2, [(4.0, 0.0, 2.5), (6.0, 0.0, 2.5)])])
                    # The ducts meet at x 4 and the file connects them there; the pipe is free.
                    by_start = {d["polyline"][0]["x"]: r for r, d in zip(routes, details) if d["domain"] == "Ventilation"}
                    [first, second] = [by_start[x] for x in sorted(by_start)]
                    [first_ports, second_ports] = self.ports_of([first, second])
                    joined = [p for p in first_ports if "connectedElementId" in p]
                    self.assertEqual([p["connectedElementId"] for p in joined], [second])
                    self.assertAlmostEqual(joined[0]["position"]["x"], 4.0, places=6)
                    [pipe] = [r for r, d in zip(routes, details) if d["domain"] == "Piping"]
                    self.assertFalse(any("connectedElementId" in p for p in self.ports_of([pipe])[0]))
                    # The file's ports give the flow: into each duct at its start, out at its end;
                    # the pipe is drawn against its flow, which leaves it at y 0 and enters at y 3.
                    for route, flows in ((first, {0.0: "FlowIn", 4.0: "FlowOut"}), (second, {4.0: "FlowIn", 6.0: "FlowOut"}),
                                         (pipe, {0.0: "FlowOut", 3.0: "FlowIn"})):
                        [ports] = self.ports_of([route])
                        axis = "y" if route == pipe else "x"
                        self.assertEqual({round(p["position"][axis], 6): p["flowDirection"] for p in ports}, flows)
                    # Each keeps the GlobalId of its segment in the file as its external one.
                    ids = self.host.execute_ok("GetIFCIdsOfElements", {"elements": [{"elementId": r} for r in routes]})["elementIFCIds"]
                    self.assertTrue(all(i["externalIFCId"] != i["ifcId"] for i in ids))
                    self.assertEqual(len(morphs), 1)
                    self.assertAlmostEqual(self.volume(morphs[0]["elementId"]), 1.0, delta=0.02)
                    # Their ports are places on them, no elements of their own.
                    if method == "open":
                        self.assertEqual(self.host.execute_ok("GetElementsByType", {"elementType": "Object"})["elements"], [])
                    self.assertIn(why, lines)


    def test_segments_joined_by_fittings_open_as_one_route_through_their_corner(self):
        # Ducts of 0.2 m joined by an elbow, a coupling and a reducer to a duct of 0.1 m become one
        # route along their axes, 2.5 m up: (0, 0) to the corner (4, 0), on to (4, 3) where the
        # coupling was, to (4, 5.15) halfway along the reducer (between y 5 and 5.3) and to (4, 6.3),
        # 4 + 3 + 2.15 + 1.15 = 10.3 m long, with the stand-in's own elbow at the corner and its own
        # transition from 0.2 to 0.1 m where the reducer was. No fitting stays a body.
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            for method in ("open", "merge"):
                with self.subTest(schema=schema, method=method):
                    routes, details, morphs, lines = self.read_foreign("fittings", schema, unit, method)
                    path = self.foreign_path
                    [route] = routes
                    [joined] = details
                    self.assertEqual([tuple(round(p[a], 6) for a in "xyz") for p in joined["polyline"]],
                                     [(0.0, 0.0, 2.5), (4.0, 0.0, 2.5), (4.0, 3.0, 2.5), (4.0, 5.15, 2.5), (4.0, 6.3, 2.5)])
                    self.assertEqual([round(s["crossSectionWidth"], 6) for s in joined["segments"]], [0.2, 0.2, 0.2, 0.1])
                    self.assertEqual(joined["domain"], "Ventilation")
                    self.assertEqual(sum(len(n["elbows"]) for n in joined["nodes"]), 1)
                    [transition] = [t["elementId"] for n in joined["nodes"] for t in n["transitions"]]
                    [transition_ports] = self.ports_of([transition])
                    self.assertEqual(sorted(round(p["width"], 6) for p in transition_ports), [0.1, 0.2])
                    self.assertTrue(all(round(p["position"]["y"], 6) == 5.15 for p in transition_ports))
                    self.assertEqual(morphs, [])
                    self.assertFalse([line for line in lines if "services elements became Morphs" in line])
                    # The flow enters at the run's start (0, 0); the last duct's end gives no flow.
                    [route_ports] = self.ports_of([route])
                    self.assertEqual(sorted((round(p["position"]["y"], 6), p["flowDirection"]) for p in route_ports),
                                     [(0.0, "FlowIn"), (6.3, "FlowNotDefined")])
                    # Each duct's GlobalId finds the rigid segment of the leg it became (and the first
                    # one's the route as well), which keeps it as its external id.
                    with open(path, encoding="ascii") as f:
                        text = f.read()
                    file_ids = {name: gid for gid, name in re.findall(r"^#\d+= ?IFC(?:DUCT|FLOW)SEGMENT\('([0-9A-Za-z_$]{22})',[^,]*,'(Duct \w)'", text, re.M)}
                    self.assertEqual(sorted(file_ids), ["Duct A", "Duct B", "Duct C", "Duct D"])
                    route_rigid, _ = self.route_parts(route)
                    ours = set(route_rigid) | {route["guid"].upper()}
                    expected = {"Duct A": {route["guid"].upper(), route_rigid[0]}, "Duct B": {route_rigid[1]}, "Duct C": {route_rigid[2]},
                                "Duct D": {route_rigid[3]}}
                    names = sorted(file_ids)
                    answer = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [file_ids[n] for n in names]})["elementsByIFCIds"]
                    self.assertEqual({n: {e["elementId"]["guid"].upper() for e in entry["elements"]} & ours for n, entry in zip(names, answer)}, expected)
                    # The project file keeps them.
                    saved = self.path("Joined-%s-%s.json" % (schema, method))
                    self.host.call("Host.SaveProject", {"path": saved})
                    self.host.call("Host.OpenProject", {"path": saved})
                    rigid_ids = self.host.execute_ok("GetIFCIdsOfElements", {"elements": [{"elementId": {"guid": g}} for g in route_rigid]})["elementIFCIds"]
                    self.assertEqual([i["externalIFCId"] for i in rigid_ids], [file_ids[n] for n in names])

    def test_each_joined_segment_keeps_its_property_sets_on_the_part_it_became(self):
        # Ducts A to D become one route; each rigid segment holds the sets of the duct it came
        # from, B's insulation among them, and the route those of its first duct, whose GlobalId it
        # keeps; an IFC file saved of the project gives them again. The lengths are the file's, in
        # metres: 3.8, 2.8, 2.0 and 1.0, B's insulation 0.05 thick (the IFC2X3 file gives them in
        # millimetres).
        def mark_and_length(mark, length):
            return [("Maker_Segment", "Mark", mark, "IfcLabel"), ("Maker_Segment", "Length", length, "IfcLengthMeasure")]

        insulation = [("Maker_Insulation", "Material", "Mineral wool", "IfcLabel"), ("Maker_Insulation", "Thickness", 0.05, "IfcLengthMeasure")]
        a, b, c, d = (mark_and_length("A", 3.8), mark_and_length("B", 2.8) + insulation, mark_and_length("C", 2.0), mark_and_length("D", 1.0))

        def properties(guids):
            answer = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})["elementIFCProperties"]
            read = []
            for entry in answer:
                self.assertTrue(all((p["propertyType"], p["source"]) == ("SingleValue", "local") for p in entry["ifcProperties"]))
                read.append([(p["propertySetName"], p["name"], p["value"] if p["valueType"] == "IfcLabel" else round(float(p["value"]), 9),
                              p["valueType"]) for p in entry["ifcProperties"]])
            return read

        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            for method in ("open", "merge"):
                with self.subTest(schema=schema, method=method):
                    [route], _, _, _ = self.read_foreign("fittings", schema, unit, method)
                    route_rigid, _ = self.route_parts(route)
                    guids = [route["guid"]] + route_rigid
                    self.assertEqual(properties(guids), [a, a, b, c, d])
                    # An IFC file saved of the project gives each product its sets, as IFC++ reads them.
                    read = check_ifc(self.save("Sets-%s-%s.ifc" % (schema, method)))
                    for guid, expected in zip(guids, [a, a, b, c, d]):
                        written = [(definition["name"], name, value["value"] if value["type"] == "IfcLabel" else round(value["value"] * read["metresPerUnit"], 9),
                                    value["type"]) for definition in read["definitions"]
                                   if definition["object"] == global_id(guid) and definition["name"] != "Orvak_Element" for name, value in definition["values"].items()]
                        self.assertEqual(sorted(written), sorted(expected))
                    # The project file keeps them.
                    saved = self.path("Sets-%s-%s.json" % (schema, method))
                    self.host.call("Host.SaveProject", {"path": saved})
                    self.host.call("Host.OpenProject", {"path": saved})
                    self.assertEqual(properties(guids), [a, a, b, c, d])

    def test_mep_products_keep_their_property_sets_through_an_ifc_file_of_their_own(self):
        # What another program's file gave the MEP products (each joined duct's sets on its rigid
        # segment, the diffuser's texts, length, flag, count, ratio and choice) is what they answer
        # again once a file the stand-in saved of them is opened, or merged as copies, in either
        # schema: the IFC2X3 translator writes millimetres, which read back as metres.
        def answer(guids):
            read = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [{"elementId": {"guid": g}} for g in guids]})["elementIFCProperties"]
            return rounded([entry["ifcProperties"] for entry in read])

        for option, schema, unit in (("fittings", "IFC4", "m"), ("network", "IFC2X3", "mm")):
            for translator in ("General Translator", "Structural Analysis Translator"):
                with self.subTest(option=option, schema=schema, translator=translator):
                    self.read_foreign(option, schema, unit, "open")
                    # Every MEP element, the routes' parts among them.
                    guids = [e["elementId"]["guid"].upper() for e in self.host.execute_ok("GetMEPElements")["elements"]]
                    before = answer(guids)
                    kept = [(p["propertySetName"], p["name"], p["valueType"], p["source"]) for entry in before for p in entry]
                    if option == "fittings":
                        # The route and its first rigid segment hold Duct A's sets; B's insulation is on the second.
                        self.assertEqual(kept.count(("Maker_Segment", "Length", "IfcLengthMeasure", "local")), 5)
                        self.assertEqual(kept.count(("Maker_Insulation", "Thickness", "IfcLengthMeasure", "local")), 1)
                    else:
                        self.assertTrue(set(ACOUSTICS) <= set(kept))
                        [pattern] = [p for entry in before for p in entry if p["name"] == "Pattern"]
                        self.assertEqual(pattern["propertyType"], "EnumeratedValue")
                    target = self.save("Kept-%s-%s.ifc" % (option, translator.split()[0]), translator)
                    self.assertEqual(self.ifc({"method": "open", "ifcFilePath": target}), SUCCESS)
                    self.assertEqual(answer(guids), before)
                    # Each merged copy answers its original's sets.
                    found = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [global_id(g) for g in guids]})["elementsByIFCIds"]
                    self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
                    again = self.host.execute_ok("GetElementsByIFCIds", {"ifcIds": [global_id(g) for g in guids]})["elementsByIFCIds"]
                    copies = []
                    for original, now in zip(found, again):
                        [copy] = [e["elementId"]["guid"] for e in now["elements"] if e not in original["elements"]]
                        copies.append(copy)
                    self.assertEqual(answer(copies), before)

    def test_a_merge_that_makes_an_mep_system_needs_the_right_to_make_it(self):
        # A duct of a system of its own goes out; the sample, opened again, lacks that system.
        [made] = self.host.execute_ok("CreateMEPSystems", {"mepSystemDataArray": [{"name": "Exchange Air", "domain": "Ventilation"}]})["attributeIds"]
        self.host.execute_ok("CreateMEPRoutingElements", {"routingElementsData": [{
            "domain": "Ventilation", "nodeCoordinates": [{"x": 0.0, "y": 8.0, "z": 3.0}, {"x": 2.0, "y": 8.0, "z": 3.0}],
            "mepSystemId": made["attributeId"]}]})
        target = self.save("System.ifc")
        self.host.call("Host.OpenProject", {"path": self.sample})

        def systems():
            return [a["name"] for a in self.host.execute_ok("GetAttributesByType", {"attributeType": "MEPSystem"})["attributes"]]

        self.assertNotIn("Exchange Air", systems())
        self.addCleanup(self.host.call, "Host.SetTeamworkProject", {"teamwork": False})
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": []})
        before = self.host.call("Host.GetProjectState")["state"]
        self.assertEqual(self.host.execute_ok("IFCFileOperation", {"method": "merge", "ifcFilePath": target}),
                         {"success": False, "error": {"code": NO_ACCESS_RIGHT, "message": "Failed to execute the IFC operation"}})
        self.assertEqual(self.host.call("Host.GetProjectState")["state"], before)
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": ["MEPSystems"]})
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        self.assertEqual(systems().count("Exchange Air"), 1)
        # Once the project has it, a merge makes nothing and needs no right.
        self.host.call("Host.SetTeamworkProject", {"teamwork": True, "reservedLockableObjectSets": []})
        self.assertEqual(self.ifc({"method": "merge", "ifcFilePath": target}), SUCCESS)
        self.assertEqual(systems().count("Exchange Air"), 1)

    def test_a_tee_and_a_terminal_that_meet_their_ducts_open_as_a_branch_and_a_terminal(self):
        # The main runs into the tee from x 3.9 and 4.1 along x, 2.5 m up, the branch duct leaves it
        # at y 0.1 and meets the main axis at (4, 0): a branch at a right angle, its branch port
        # 0.1 m off the main axis, each port connected to the duct it meets, of the ducts' 0.2 m.
        # The diffuser at the branch's end (4, 3) becomes a terminal connected there; the loose one,
        # whose port meets no duct, stays a Morph of its 1 m cube, as the report window says.
        why = ("IFC: 1 services elements became Morphs of their bodies, not MEP elements: terminals whose one port meets the end of"
               " no route the file connects it to.")
        for schema, unit in (("IFC4", "m"), ("IFC2X3", "mm")):
            for method in ("open", "merge"):
                with self.subTest(schema=schema, method=method):
                    before = [] if method == "open" else [e["elementId"] for e in self.host.execute_ok("GetMEPElements")["elements"]]
                    routes, details, morphs, lines = self.read_foreign("network", schema, unit, method)
                    by_start = {tuple(round(d["polyline"][0][a], 6) for a in "xy"): r for r, d in zip(routes, details)}
                    self.assertEqual({k: [tuple(round(p[a], 6) for a in "xyz") for p in d["polyline"]] for k, d in zip(by_start, details)},
                                     {(0.0, 0.0): [(0.0, 0.0, 2.5), (3.9, 0.0, 2.5)], (4.1, 0.0): [(4.1, 0.0, 2.5), (8.0, 0.0, 2.5)],
                                      (4.0, 0.1): [(4.0, 0.1, 2.5), (4.0, 3.0, 2.5)]})
                    made = [e for e in self.host.execute_ok("GetMEPElements", {"elementTypes": ["Branch", "Terminal"]})["elements"]
                            if e["elementId"] not in before]
                    self.assertEqual(sorted((e["type"], e["domain"]) for e in made), [("Branch", "Ventilation"), ("Terminal", "Ventilation")])
                    [branch] = [e["elementId"] for e in made if e["type"] == "Branch"]
                    [terminal] = [e["elementId"] for e in made if e["type"] == "Terminal"]
                    [shape] = self.host.execute_ok("GetMEPElementDetails", {"elements": [{"elementId": branch}]})["elementDetails"]
                    self.assertAlmostEqual(shape["branchAngle"], math.pi / 2, places=9)
                    self.assertAlmostEqual(shape["branchLength"], 0.1, places=9)
                    branch_ports, terminal_ports = self.ports_of([branch, terminal])
                    self.assertEqual([(p["name"], tuple(round(p["position"][a], 6) for a in "xyz"), round(p["width"], 6), p["connectedElementId"])
                                      for p in branch_ports + terminal_ports],
                                     [("Main In", (3.9, 0.0, 2.5), 0.2, by_start[(0.0, 0.0)]), ("Main Out", (4.1, 0.0, 2.5), 0.2, by_start[(4.1, 0.0)]),
                                      ("Branch", (4.0, 0.1, 2.5), 0.2, by_start[(4.0, 0.1)]), ("Port", (4.0, 3.0, 2.5), 0.2, by_start[(4.0, 0.1)])])
                    self.assertEqual(len(morphs), 1)
                    self.assertAlmostEqual(self.volume(morphs[0]["elementId"]), 1.0, delta=0.02)
                    self.assertIn(why, lines)
                    self.assertFalse([line for line in lines if "fittings" in line])
                    # Both keep the GlobalIds of their file's products as their external ones.
                    with open(self.foreign_path, encoding="ascii") as f:
                        text = f.read()
                    file_ids = {name: gid for gid, name in re.findall(r"^#\d+= ?IFC(?:DUCTFITTING|FLOWFITTING|AIRTERMINAL|FLOWTERMINAL)\('([0-9A-Za-z_$]{22})',[^,]*,'(\w+)'", text, re.M)}
                    ids = self.host.execute_ok("GetIFCIdsOfElements", {"elements": [{"elementId": branch}, {"elementId": terminal}]})["elementIFCIds"]
                    self.assertEqual([i["externalIFCId"] for i in ids], [file_ids["Tee"], file_ids["Diffuser"]])
                    # The terminal answers the diffuser's sets, its neck 0.2 m.
                    [read] = self.host.execute_ok("GetIFCPropertiesOfElements", {"elements": [{"elementId": terminal}]})["elementIFCProperties"]
                    self.assertEqual([(p["propertySetName"], p["name"], p["valueType"], p["source"]) for p in read["ifcProperties"]],
                                     [("Maker_Terminal", "Mark", "IfcLabel", "local"), ("Maker_Terminal", "Neck", "IfcLengthMeasure", "local")] + ACOUSTICS)
                    self.assertEqual(read["ifcProperties"][0]["value"], "T1")
                    self.assertAlmostEqual(float(read["ifcProperties"][1]["value"]), 0.2, places=9)

if __name__ == "__main__":
    unittest.main()
