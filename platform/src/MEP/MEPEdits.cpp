// Dragging, rotating and mirroring MEP and electrical elements, or copies of them, with
// ACAPI_Element_Edit and the user's drag: a route moves with its nodes (its parts follow them), a
// component with its ports. A connection holds only while its two ports stay together, as after
// any change of a route's nodes; the element at the other end stays where it is.
#include "MEP/MEPExchange.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPStore.hpp"

#include "Elements/Hierarchy.hpp"

#include "ACAPI/APIErrors.hpp"

namespace acstub::model {

namespace {

struct EditMap {
	const double* m;

	API_Coord3D Point (const API_Coord3D& p) const
	{
		return { m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
				 m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11] };
	}
	API_Coord3D Vector (const API_Coord3D& v) const
	{
		return { m[0] * v.x + m[1] * v.y + m[2] * v.z, m[4] * v.x + m[5] * v.y + m[6] * v.z, m[8] * v.x + m[9] * v.y + m[10] * v.z };
	}
	ACAPI::MEP::Orientation Orientation (const ACAPI::MEP::Orientation& o) const
	{
		ACAPI::MEP::Orientation mapped = o;
		mapped.direction = Vector (o.direction);
		mapped.rotation = Vector (o.rotation);
		return mapped;
	}
	bool Reflects () const { return m[0] * m[5] - m[1] * m[4] < 0.0; }
};

bool MovesAlone (const MEPObjectData& object)
{
	return IsNullGuid (object.owner) && object.kind != MEPKind::RoutingSegment && object.kind != MEPKind::RoutingNode;
}

void Stamp (ProjectState& project, const API_Guid& guid)
{
	if (ExternalElementData* external = project.externalElements.Find (guid))
		external->header.modiStamp = NextStamp (project);
}

// A component, a branch, a take-off or a flexible segment and its ports.
void MapComponent (MEPData& data, MEPObjectData& object, const EditMap& map)
{
	object.anchorPoint = map.Point (object.anchorPoint);
	object.orientation = map.Orientation (object.orientation);
	for (API_Coord3D& point : object.controlPoints)
		point = map.Point (point);
	if (map.Reflects ())
		object.reflected = !object.reflected;
	for (const API_Guid& guid : object.ports) {
		MEPPortData& port = data.ports.at (guid);
		port.position = map.Point (port.position);
		port.orientation = map.Orientation (port.orientation);
	}
}

GSErrCode MoveOne (ProjectState& project, const MEPObjectData& object, const EditMap& map, std::vector<API_Guid>& changed)
{
	MEPData& data = EditMEP (project);
	if (object.kind == MEPKind::RoutingElement) {
		for (const API_Guid& node : object.nodes)
			data.objects.at (node).position = map.Point (data.objects.at (node).position);
		RefreshMEPRouteParts (project, object.guid);
	} else {
		MEPObjectData& stored = data.objects.at (object.guid);
		MapComponent (data, stored, map);
		DropConnectionsPulledApart (data, stored.ports);
	}
	Stamp (project, object.guid);
	changed.push_back (object.guid);
	return NoError;
}

// The copy of a route is laid out anew through the mapped nodes with the route's settings.
API_Guid CopyRoute (ProjectState& project, const MEPObjectData& route, const ExternalElementData& external, const EditMap& map)
{
	const MEPData& data = MEPOf (project);
	MEPRouteBuild build;
	build.domain = route.domain;
	build.mepSystem = route.mepSystem;
	build.floorInd = external.header.floorInd;
	build.layer = external.header.layer;
	for (const API_Guid& node : route.nodes)
		build.points.push_back (map.Point (data.objects.at (node).position));
	for (const API_Guid& guid : route.segments) {
		const MEPObjectData& segment = data.objects.at (guid);
		build.sections.push_back ({ segment.shape, segment.width, segment.height, segment.referenceId });
	}
	if (!route.segments.empty ()) {
		const MEPObjectData& first = data.objects.at (route.segments.front ());
		build.preferenceTable = first.preferenceTable;
		build.wallThickness = first.wallThickness;
	}
	for (const API_Guid& node : route.nodes)
		for (const API_Guid& elbow : data.objects.at (node).elbows) {
			build.elbowFactorRadius = data.objects.at (elbow).factorRadius;
			build.elbowTable = data.objects.at (elbow).preferenceTable;
		}
	const API_Guid copy = BuildMEPRoute (project, build);
	MEPObjectData& stored = EditMEP (project).objects.at (copy);
	stored.offsetFromHomeStory = route.offsetFromHomeStory;
	stored.branchPreferenceTable = route.branchPreferenceTable;
	stored.cutPlanePosition = route.cutPlanePosition;
	stored.floorPlanDisplayOption = route.floorPlanDisplayOption;
	stored.showProjection = route.showProjection;
	stored.onStoryVisibility = route.onStoryVisibility;
	stored.routingParameters = route.routingParameters;
	return copy;
}

// The copy of a component has ports of its own, connected to nothing, and the electrical data of
// the original without its circuits: a copied panel feeds nothing and a copied device is fed by none.
API_Guid CopyComponent (ProjectState& project, const MEPObjectData& object, const ExternalElementData& external, const EditMap& map)
{
	MEPData& data = EditMEP (project);
	MEPObjectData copy = object;
	copy.guid = NewGuid ();
	copy.ports.clear ();
	const API_Guid copyGuid = copy.guid;
	AddMEPObject (project, data, std::move (copy), external.header.floorInd, external.header.layer);
	for (const API_Guid& guid : object.ports) {
		MEPPortData port = data.ports.at (guid);
		port.guid = NewGuid ();
		port.element = copyGuid;
		port.connectedPort = APINULLGuid;
		AddMEPPort (data, std::move (port));
	}
	MapComponent (data, data.objects.at (copyGuid), map);
	if (auto electrical = data.electrical.elements.find (object.guid); electrical != data.electrical.elements.end ()) {
		MEPElectricalElementData copied = electrical->second;
		copied.circuits.clear ();
		copied.parentCircuit = APINULLGuid;
		EditElectricalElement (data, copyGuid) = std::move (copied);
	}
	return copyGuid;
}

}

GSErrCode EditMEPElement (ProjectState& project, const API_Guid& guid, const API_Tranmat& matrix, bool withDelete, std::vector<API_Guid>& changed,
						  std::vector<API_Guid>& created)
{
	const MEPObjectData* found = FindMEPObject (project, guid);
	const ExternalElementData* external = FindExternalElement (project, guid);
	// Analytical elements follow the structure they stand on; route parts move with their route.
	if (found == nullptr || external == nullptr || !MovesAlone (*found))
		return APIERR_BADELEMENTTYPE;
	const MEPObjectData object = *found;
	const ExternalElementData header = *external;
	const EditMap map { matrix.tmx };
	if (withDelete)
		return MoveOne (project, object, map, changed);
	const API_Guid copy = object.kind == MEPKind::RoutingElement ? CopyRoute (project, object, header, map) : CopyComponent (project, object, header, map);
	Stamp (project, copy);
	created.push_back (copy);
	return NoError;
}

void PlaceMEPElementsAsFiled (ProjectState& project, const std::vector<std::pair<API_Guid, API_Tranmat>>& moves)
{
	if (moves.empty ())
		return;
	// Two elements moved alike stay connected: connections are judged once everything stands.
	std::vector<std::pair<API_Guid, API_Guid>> connections;
	for (const auto& [guid, port] : MEPOf (project).ports)
		if (!IsNullGuid (port.connectedPort))
			connections.emplace_back (guid, port.connectedPort);
	for (const auto& [guid, matrix] : moves) {
		const MEPObjectData* found = FindMEPObject (project, guid);
		if (found == nullptr)
			continue;
		const MEPObjectData object = *found;
		const EditMap map { matrix.tmx };
		std::vector<API_Guid> changed;
		if (MovesAlone (object)) {
			MoveOne (project, object, map, changed);
			continue;
		}
		const MEPObjectData* route = MEPTopOf (project, guid);
		const MEPObjectData* owner = FindMEPObject (project, object.owner);
		if (route == nullptr || owner == nullptr)
			continue;
		std::vector<API_Guid> nodes;
		if (object.kind == MEPKind::RigidSegment)
			nodes = { owner->beginNode, owner->endNode };
		else if (object.kind == MEPKind::Elbow || object.kind == MEPKind::Transition)
			nodes = { owner->guid };
		const API_Guid routeGuid = route->guid;
		MEPData& data = EditMEP (project);
		for (const API_Guid& node : nodes)
			if (auto stored = data.objects.find (node); stored != data.objects.end ())
				stored->second.position = map.Point (stored->second.position);
		RefreshMEPRouteParts (project, routeGuid);
		Stamp (project, routeGuid);
	}
	MEPData& data = EditMEP (project);
	for (const auto& [a, b] : connections) {
		auto first = data.ports.find (a), second = data.ports.find (b);
		if (first != data.ports.end () && second != data.ports.end () && IsNullGuid (first->second.connectedPort) && IsNullGuid (second->second.connectedPort) &&
			MEPPortsMismatch (first->second, second->second) == MEPPortMismatch::None)
			first->second.connectedPort = b, second->second.connectedPort = a;
	}
}

}
