// Writing the MEP elements into IFC files. A route goes out as a distribution flow element that
// aggregates its rigid segments, elbows and transitions, each of them a segment or fitting of the
// route's domain with its own piece of the route's body; components go out as the flow element of
// their kind. Routing segments and nodes have no IFC entity: they travel in their route's record.
// IFC4 names the entity of the domain where it has one (IfcDuctSegment, IfcPipeFitting ...),
// IFC2X3 its flow element supertypes, which are all it has. Each MEP system is an IFC system
// (IFC4: a distribution system) grouping the products that serve it.
#include "Files/IfcFilesInternal.hpp"
#include "Attributes/AttributeFileValues.hpp"
#include "MEP/MEPExchange.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "Elements/Hierarchy.hpp"

#include "ACAPI/APIAttributes.hpp"
#include "StandIn/Selection.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

namespace acstub {

using namespace model;

namespace {

// An MEP product's entity in IFC4 (with its predefined type; null: none) and in IFC2X3.
struct IfcMEPEntity {
	const char* ifc4;
	const char* predefined;
	const char* ifc2x3;
};

IfcMEPEntity IfcMEPEntityOf (MEPKind kind, Int32 domain)
{
	// Ventilation, piping, cable carrier; another domain takes the generic flow elements.
	const auto byDomain = [&] (const char* duct, const char* pipe, const char* carrier, const char* other) {
		return domain == 0 ? duct : domain == 1 ? pipe : domain == 2 ? carrier : other;
	};
	const auto segment = [&] (const char* ductOrPipe, const char* carrier) {
		const char* entity = byDomain ("IfcDuctSegment", "IfcPipeSegment", "IfcCableCarrierSegment", "IfcFlowSegment");
		return IfcMEPEntity { entity, domain < 0 || domain > 2 ? nullptr : domain == 2 ? carrier : ductOrPipe, "IfcFlowSegment" };
	};
	const auto fitting = [&] (const char* ductOrPipe, const char* carrier) {
		const char* entity = byDomain ("IfcDuctFitting", "IfcPipeFitting", "IfcCableCarrierFitting", "IfcFlowFitting");
		return IfcMEPEntity { entity, domain < 0 || domain > 2 ? nullptr : domain == 2 ? carrier : ductOrPipe, "IfcFlowFitting" };
	};
	switch (kind) {
		case MEPKind::RoutingElement: return { "IfcDistributionFlowElement", nullptr, "IfcDistributionFlowElement" };
		case MEPKind::RoutingSegment:
		case MEPKind::RigidSegment: return segment (".RIGIDSEGMENT.", ".NOTDEFINED.");
		case MEPKind::FlexibleSegment: return segment (".FLEXIBLESEGMENT.", ".NOTDEFINED.");
		case MEPKind::Elbow: return fitting (".BEND.", ".BEND.");
		case MEPKind::Transition: return fitting (".TRANSITION.", ".REDUCER.");
		case MEPKind::Branch: return fitting (".JUNCTION.", ".TEE.");
		case MEPKind::TakeOff:
		case MEPKind::Fitting: return fitting (".NOTDEFINED.", ".NOTDEFINED.");
		// An air terminal is what a ventilation terminal is; the stand-in knows no more of the others.
		case MEPKind::Terminal: return domain == 0 ? IfcMEPEntity { "IfcAirTerminal", ".NOTDEFINED.", "IfcFlowTerminal" }
													: IfcMEPEntity { "IfcFlowTerminal", nullptr, "IfcFlowTerminal" };
		case MEPKind::Accessory: return { "IfcFlowController", nullptr, "IfcFlowController" };
		case MEPKind::Equipment: return { "IfcEnergyConversionDevice", nullptr, "IfcEnergyConversionDevice" };
		case MEPKind::ElectricalPanel: return { "IfcElectricDistributionBoard", ".NOTDEFINED.", "IfcFlowController" };
		case MEPKind::ElectricalDevice: return { "IfcFlowTerminal", nullptr, "IfcFlowTerminal" };
		default: return { "IfcFlowSegment", nullptr, "IfcFlowSegment" };
	}
}

// What goes out inside its route's record rather than as a product of its own.
bool IfcCarriedByRoute (MEPKind kind)
{
	return kind == MEPKind::RoutingSegment || kind == MEPKind::RoutingNode;
}

bool IfcMEPLayerHidden (const ProjectState& project, API_AttributeIndex layer)
{
	const AttributeData* attribute = FindAttribute (project, API_LayerID, layer);
	return attribute != nullptr && (attribute->attribute.header.flags & APILay_Hidden) != 0;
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
	// Routes before their parts, which are placed relative to them.
	for (int pass = 0; pass < 2; ++pass)
		for (const API_Guid& guid : chosen) {
			const MEPObjectData& object = MEPOf (project).objects.at (guid);
			const MEPObjectData* top = MEPTopOf (project, guid);
			const bool part = top != nullptr && top->guid != guid;
			if (part != (pass == 1) || IfcCarriedByRoute (object.kind))
				continue;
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
