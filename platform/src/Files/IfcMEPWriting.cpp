// Writing the MEP elements into IFC files. A route goes out as a distribution flow element that
// aggregates its rigid segments, elbows and transitions, each of them a segment or fitting of the
// route's domain with its own piece of the route's body; components go out as the flow element of
// their kind. Routing segments and nodes have no IFC entity: they travel in their route's record.
// IFC4 names the entity of the domain where it has one (IfcDuctSegment, IfcPipeFitting ...),
// IFC2X3 its flow element supertypes, which are all it has. Each MEP system is an IFC system
// (IFC4: a distribution system) grouping the products that serve it. Every port is a distribution
// port placed in its element's placement, its z axis the way the port faces and its x axis the
// port's rotation; IFC4 nests the ports in their element, IFC2X3 relates each to it, and each
// connection both of whose ports go out connects them. The property sets an MEP product keeps
// from another program's file go out with it.
#include "Files/IfcFilesInternal.hpp"
#include "Attributes/AttributeFileValues.hpp"
#include "MEP/MEPExchange.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "ObjectAPI/IfcPropertySets.hpp"
#include "Elements/Hierarchy.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_set>

namespace acstub {

using namespace model;

namespace {

bool IfcMEPLayerHidden (const ProjectState& project, API_AttributeIndex layer)
{
	const AttributeData* attribute = FindAttribute (project, API_LayerID, layer);
	return attribute != nullptr && (attribute->attribute.header.flags & APILay_Hidden) != 0;
}

// A direction in the frame of a placement written with z up.
API_Coord3D IfcLocalVector (const IfcAxes& frame, const API_Coord3D& v)
{
	return { frame.dx * v.x + frame.dy * v.y, -frame.dy * v.x + frame.dx * v.y, v.z };
}

API_Coord3D IfcUnit (const API_Coord3D& v)
{
	const double length = std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
	return length > 0.0 ? API_Coord3D { v.x / length, v.y / length, v.z / length } : API_Coord3D { 0.0, 0.0, 1.0 };
}

std::string IfcDirectionOf (const API_Coord3D& v)
{
	return "(" + IfcReal (v.x) + "," + IfcReal (v.y) + "," + IfcReal (v.z) + ")";
}

// The port's axes: z the way it faces, x its rotation made square to that (any square direction
// when the rotation runs along the face).
std::pair<API_Coord3D, API_Coord3D> IfcPortAxes (const ACAPI::MEP::Orientation& orientation)
{
	const API_Coord3D z = IfcUnit (orientation.direction);
	API_Coord3D x = orientation.rotation;
	const double along = x.x * z.x + x.y * z.y + x.z * z.z;
	x = { x.x - along * z.x, x.y - along * z.y, x.z - along * z.z };
	if (std::sqrt (x.x * x.x + x.y * x.y + x.z * x.z) < 1e-9)
		x = std::fabs (z.z) < 0.9 ? API_Coord3D { -z.y, z.x, 0.0 } : API_Coord3D { 1.0, 0.0, 0.0 };
	return { z, IfcUnit (x) };
}

const char* IfcFlowDirectionOf (Int32 flowDirection)
{
	// Flow into the element through the port makes the port a sink of the element.
	return flowDirection == 1 ? ".SINK." : flowDirection == 2 ? ".SOURCE." : ".NOTDEFINED.";
}

const char* IfcPortTypeOf (Int32 domain)
{
	return domain == 0 ? ".DUCT." : domain == 1 ? ".PIPE." : domain == 2 ? ".CABLECARRIER." : ".NOTDEFINED.";
}

// The element's ports, placed in its placement; their products by port guid go into written.
void IfcWritePorts (IfcWriter& w, const MEPData& data, const MEPObjectData& object, int product, int placement, std::map<API_Guid, int>& written)
{
	using R = IfcWriter;
	std::vector<int> ports;
	const IfcAxes frame = w.FrameOf (placement);
	for (const API_Guid& guid : object.ports) {
		const auto found = data.ports.find (guid);
		if (found == data.ports.end ())
			continue;
		const MEPPortData& port = found->second;
		const API_Coord3D at = IfcLocalVector (frame, { port.position.x - frame.x, port.position.y - frame.y, port.position.z - frame.z });
		const auto [z, x] = IfcPortAxes (port.orientation);
		const int axes = w.Add ("IFCAXIS2PLACEMENT3D", R::Ref (w.Point (at.x, at.y, at.z)) + "," + R::Ref (w.Add ("IFCDIRECTION", IfcDirectionOf (IfcLocalVector (frame, z)))) +
														  "," + R::Ref (w.Add ("IFCDIRECTION", IfcDirectionOf (IfcLocalVector (frame, x)))));
		const int local = w.Add ("IFCLOCALPLACEMENT", R::Ref (placement) + "," + R::Ref (axes));
		const std::string common = w.Root (IfcGlobalIdOf (guid)) + IfcText (port.name.ToUTF8 ()) + ",$,$," + R::Ref (local) + ",$," + IfcFlowDirectionOf (port.flowDirection);
		const int id = w.Add ("IFCDISTRIBUTIONPORT", w.ifc2x3 ? common : common + "," + IfcPortTypeOf (port.domain) + ",$");
		written[guid] = id;
		ports.push_back (id);
		if (w.ifc2x3)
			w.Add ("IFCRELCONNECTSPORTTOELEMENT", w.Root (IfcGlobalIdOf (IfcNamedGuid (guid, "element", 'E'))) + "$,$," + R::Ref (id) + "," + R::Ref (product));
	}
	if (!w.ifc2x3 && !ports.empty ())
		w.Add ("IFCRELNESTS", w.Root (IfcGlobalIdOf (IfcNamedGuid (object.guid, "ports", 'N'))) + "$,$," + R::Ref (product) + "," + R::Refs (ports));
}

// Each connection once, from the port that flows out (else the one written first) to the other.
void IfcWriteConnections (IfcWriter& w, const MEPData& data, const std::map<API_Guid, int>& written)
{
	std::vector<std::pair<int, API_Guid>> order;
	for (const auto& [guid, id] : written)
		order.emplace_back (id, guid);
	std::sort (order.begin (), order.end (), [] (const auto& a, const auto& b) { return a.first < b.first; });
	for (const auto& [id, guid] : order) {
		const MEPPortData& port = data.ports.at (guid);
		const auto other = written.find (port.connectedPort);
		if (other == written.end ())
			continue;
		const MEPPortData& far = data.ports.at (other->first);
		const bool out = port.flowDirection == 2, farOut = far.flowDirection == 2;
		if (out != farOut ? !out : id > other->second)
			continue;
		w.Add ("IFCRELCONNECTSPORTS", w.Root (IfcGlobalIdOf (IfcNamedGuid (guid, "connection", 'C'))) + "$,$," + IfcWriter::Ref (id) + "," +
										  IfcWriter::Ref (other->second) + ",$");
	}
}

void IfcWriteRecord (IfcWriter& w, const API_Guid& guid, int product, const Json& record)
{
	const int value = w.Add ("IFCPROPERTYSINGLEVALUE", "'Record',$,IFCTEXT(" + IfcText (record.dump (-1, ' ', true)) + "),$");
	const int set = w.Add ("IFCPROPERTYSET", w.Root (IfcGlobalIdOf (IfcNamedGuid (guid, "Orvak_Element", 'P'))) + "'Orvak_Element',$,(" + IfcWriter::Ref (value) + ")");
	w.Add ("IFCRELDEFINESBYPROPERTIES", w.Root (IfcGlobalIdOf (IfcNamedGuid (guid, "Orvak_Element", 'R'))) + "$,$,(" + IfcWriter::Ref (product) + ")," + IfcWriter::Ref (set));
}

}

std::vector<API_Guid> IfcChosenMEP (const ProjectState& project, short activeStory, Int32 elementsToExport)
{
	const MEPData& data = MEPOf (project);
	std::unordered_set<API_Guid> selected;
	if (elementsToExport == 5)
		for (const API_Guid& guid : GetSelection ())
			if (const MEPObjectData* top = MEPTopOf (project, guid))
				selected.insert (top->guid);
	std::unordered_set<API_Guid> tops;
	for (const API_Guid& guid : data.order) {
		const MEPObjectData* top = MEPTopOf (project, guid);
		if (top == nullptr || top->guid != guid)
			continue;
		const ExternalElementData* external = FindExternalElement (project, guid);
		if (external == nullptr)
			continue;
		const bool visible = !IfcMEPLayerHidden (project, external->header.layer);
		const bool onCurrent = external->header.floorInd == activeStory;
		bool take = false;
		switch (elementsToExport) {
			case 1: take = true; break;
			case 2: take = visible; break;
			case 3: take = onCurrent; break;
			case 4: take = onCurrent && visible; break;
			case 5: take = selected.contains (guid); break;
			default: break;
		}
		if (take)
			tops.insert (guid);
	}
	std::vector<API_Guid> chosen;
	for (const API_Guid& guid : data.order)
		if (const MEPObjectData* top = MEPTopOf (project, guid); top != nullptr && tops.contains (top->guid))
			chosen.push_back (guid);
	return chosen;
}

void IfcWriteMEP (IfcWriter& w, const ProjectState& project, const std::vector<API_Guid>& chosen, const IfcBodies& bodies, const IfcMEPTargets& targets)
{
	using R = IfcWriter;
	const std::set<API_Guid> taken (chosen.begin (), chosen.end ());
	std::map<API_Guid, std::pair<int, int>> routes;		// route: its product, its placement
	std::map<API_Guid, std::vector<int>> parts;			// route: its parts' products
	std::map<Int32, std::vector<int>> systems;			// MEP system index: the products serving it
	std::map<API_Guid, int> ports;						// port: its product
	// Routes before their parts, which are placed relative to them.
	for (int pass = 0; pass < 2; ++pass)
		for (const API_Guid& guid : chosen) {
			const MEPObjectData& object = MEPOf (project).objects.at (guid);
			const MEPObjectData* top = MEPTopOf (project, guid);
			const bool part = top != nullptr && top->guid != guid;
			if (part != (pass == 1) || IfcCarriedByRoute (object.kind))
				continue;
			w.writing = "the " + std::string (FindMEPKind (object.kind)->name) + " " + IfcGlobalIdOf (guid);
			const ExternalElementData* external = FindExternalElement (project, guid);
			const short floorInd = external != nullptr ? external->header.floorInd : 0;
			const auto storey = targets.storeys->find (floorInd);
			const int storeyPlacement = storey != targets.storeys->end () ? storey->second.second : targets.buildingPlacement;
			const auto route = part ? routes.find (top->guid) : routes.end ();
			const int placement = w.Placement (route != routes.end () ? route->second.second : storeyPlacement, {});
			const int body = bodies.Write (w, targets.bodyContext, guid, placement);
			const std::string shape = body != 0 ? R::Ref (w.Add ("IFCPRODUCTDEFINITIONSHAPE", "$,$,(" + R::Ref (body) + ")")) : std::string ("$");
			const IfcMEPEntity entity = IfcMEPEntityOf (object.kind, object.domain);
			const char* predefined = w.ifc2x3 ? nullptr : entity.predefined;
			const int product = w.Add (IfcEntityKeyword (w.ifc2x3 ? entity.ifc2x3 : entity.ifc4),
									   w.Root (IfcGlobalIdOf (guid)) + "$,$," + IfcText (FindMEPKind (object.kind)->name) + "," + R::Ref (placement) + "," + shape +
										   ",$" + (predefined != nullptr ? std::string (",") + predefined : std::string ()));
			// A route's record carries its segments and nodes.
			Json record = Json::array ({ MEPRecordOf (project, guid) });
			// Its MEP system goes with it, so that a project without the attribute gets it.
			if (const AttributeData* system = object.mepSystem > 0 ? FindAttribute (project, API_MEPSystemID, API_AttributeIndex (object.mepSystem)) : nullptr)
				record[0]["mepSystemAttribute"] = AttributeFileValue (*system);
			if (object.kind == MEPKind::RoutingElement)
				for (const std::vector<API_Guid>* list : { &object.segments, &object.nodes })
					for (const API_Guid& carried : *list)
						if (FindMEPObject (project, carried) != nullptr)
							record.push_back (MEPRecordOf (project, carried));
			IfcWriteRecord (w, guid, product, record);
			// The sets it carries (what another program's file gave it), as an element's local ones go out.
			if (const ElementIfcData* ifc = ElementIfcDataOf (project, guid); ifc != nullptr && !ifc->properties.empty ()) {
				IfcElementProperties kept;
				for (const IFCAPI::Property& property : ifc->properties)
					kept.local.Push (property);
				IfcWritePropertySets (w, guid, product, IfcPropertySetsOf (kept));
			}
			IfcWritePorts (w, MEPOf (project), object, product, placement, ports);
			targets.classify (guid, product);
			if (route != routes.end ())
				parts[top->guid].push_back (product);
			else if (!part)
				(*targets.contained)[floorInd].push_back (product);
			if (object.kind == MEPKind::RoutingElement)
				routes[guid] = { product, placement };
			const Int32 system = top != nullptr ? top->mepSystem : object.mepSystem;
			if (system > 0)
				systems[system].push_back (product);
		}
	IfcWriteConnections (w, MEPOf (project), ports);
	for (const auto& [route, members] : parts)
		w.Add ("IFCRELAGGREGATES", w.Root (IfcGlobalIdOf (IfcNamedGuid (route, "parts", 'A'))) + "$,$," + R::Ref (routes.at (route).first) + "," + R::Refs (members));
	for (const auto& [index, members] : systems) {
		const AttributeData* attribute = FindAttribute (project, API_MEPSystemID, API_AttributeIndex (index));
		const std::string name = attribute != nullptr ? IfcText (attribute->name.ToUTF8 ()) : std::string ("$");
		const API_Guid guid = IfcNamedGuid (IfcProjectGuid (), "mepSystem/" + std::to_string (index), 'S');
		const int system = w.ifc2x3 ? w.Add ("IFCSYSTEM", w.Root (IfcGlobalIdOf (guid)) + name + ",$,$")
									: w.Add ("IFCDISTRIBUTIONSYSTEM", w.Root (IfcGlobalIdOf (guid)) + name + ",$,$,$,.NOTDEFINED.");
		w.Add ("IFCRELASSIGNSTOGROUP", w.Root (IfcGlobalIdOf (IfcNamedGuid (guid, "members", 'G'))) + "$,$," + R::Refs (members) + ",$," + R::Ref (system));
	}
}

}
