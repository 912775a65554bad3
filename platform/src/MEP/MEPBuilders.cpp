// The stand-in's own MEP builders (StandIn/MEP.hpp): tables, routes and components made directly
// on the open project, and raw enumeration values for tests.
#include "StandIn/MEP.hpp"

#include "MEP/MEPStore.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace acstub {

using namespace model;

namespace {

API_Coord3D Difference (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double Length (const API_Coord3D& v)
{
	return std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
}

API_Coord3D Unit (const API_Coord3D& v)
{
	const double length = Length (v);
	return { v.x / length, v.y / length, v.z / length };
}

API_Coord3D Midpoint (const API_Coord3D& a, const API_Coord3D& b)
{
	return { (a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0 };
}

// A vector at right angles to the direction, for the rotation of a port or part.
API_Coord3D Perpendicular (const API_Coord3D& direction)
{
	const API_Coord3D up = std::abs (direction.z) < 0.9 ? API_Coord3D { 0.0, 0.0, 1.0 } : API_Coord3D { 1.0, 0.0, 0.0 };
	const API_Coord3D cross { direction.y * up.z - direction.z * up.y, direction.z * up.x - direction.x * up.z, direction.x * up.y - direction.y * up.x };
	return Unit (cross);
}

bool Turns (const API_Coord3D& in, const API_Coord3D& out)
{
	const API_Coord3D a = Unit (in);
	const API_Coord3D b = Unit (out);
	return a.x * b.x + a.y * b.y + a.z * b.z < 1.0 - 1e-9;
}

MEPObjectData NewObject (MEPKind kind, Int32 domain, const API_Guid& owner = APINULLGuid)
{
	MEPObjectData object;
	object.guid = NewGuid ();
	object.kind = kind;
	object.domain = domain;
	object.owner = owner;
	return object;
}

MEPPortData NewPort (const API_Guid& element, Int32 domain, const GS::UniString& name, const API_Coord3D& position, const API_Coord3D& direction)
{
	MEPPortData port;
	port.guid = NewGuid ();
	port.element = element;
	port.domain = domain;
	port.name = name;
	port.position = position;
	port.orientation.direction = Unit (direction);
	port.orientation.rotation = Perpendicular (port.orientation.direction);
	return port;
}

MEPKind ComponentKind (const std::string& name)
{
	static const std::pair<const char*, MEPKind> kinds[] = {
		{ "Terminal", MEPKind::Terminal }, { "Accessory", MEPKind::Accessory }, { "Equipment", MEPKind::Equipment },
		{ "Fitting", MEPKind::Fitting }, { "Branch", MEPKind::Branch }, { "TakeOff", MEPKind::TakeOff },
		{ "FlexibleSegment", MEPKind::FlexibleSegment },
	};
	for (const auto& [text, kind] : kinds)
		if (name == text)
			return kind;
	throw std::invalid_argument ("not an MEP component kind: " + name);
}

}

API_Guid AddMEPPreferenceTable (ACAPI::MEP::Domain domain, const GS::UniString& name, const std::vector<std::pair<UInt32, double>>& rows)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPPreferenceTableData table;
	table.guid = NewGuid ();
	table.domain = static_cast<Int32> (domain);
	table.kind = "Circular";
	table.name = name;
	for (const auto& [referenceId, diameter] : rows)
		table.rows.push_back ({ referenceId, diameter });
	std::sort (table.rows.begin (), table.rows.end (), [] (const MEPPreferenceRowData& a, const MEPPreferenceRowData& b) { return a.referenceId < b.referenceId; });
	MEPData& data = EditMEP (session.project);
	const API_Guid guid = table.guid;
	data.tableOrder.push_back (guid);
	data.tables.emplace (guid, std::move (table));
	return guid;
}

API_Guid AddMEPRoute (const MEPRouteSpec& spec)
{
	if (spec.points.size () < 2)
		throw std::invalid_argument ("a route needs at least two points");
	for (size_t i = 1; i < spec.points.size (); ++i)
		if (Length (Difference (spec.points[i], spec.points[i - 1])) < 1e-6)
			throw std::invalid_argument ("a route's points must differ from their neighbours");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	double width = spec.width;
	double height = spec.height;
	if (spec.referenceId.has_value ()) {
		const MEPPreferenceTableData* table = FindMEPPreferenceTable (project, spec.preferenceTable);
		const auto row = table == nullptr ? std::vector<MEPPreferenceRowData>::const_iterator ()
										  : std::find_if (table->rows.begin (), table->rows.end (),
														  [&] (const MEPPreferenceRowData& r) { return r.referenceId == *spec.referenceId; });
		if (table == nullptr || row == table->rows.end ())
			throw std::invalid_argument ("the reference id is not a row of the route's table");
		width = height = row->diameter;
	}
	const Int32 domain = static_cast<Int32> (spec.domain);
	const API_AttributeIndex layer (spec.layer);
	MEPData& data = EditMEP (project);

	MEPObjectData route = NewObject (MEPKind::RoutingElement, domain);
	route.mepSystem = spec.mepSystem;
	const API_Guid routeGuid = route.guid;
	AddMEPObject (project, data, std::move (route), spec.floorInd, layer);

	std::vector<API_Guid> nodes;
	for (const API_Coord3D& point : spec.points) {
		MEPObjectData node = NewObject (MEPKind::RoutingNode, domain, routeGuid);
		node.position = point;
		nodes.push_back (node.guid);
		AddMEPObject (project, data, std::move (node), spec.floorInd, layer);
	}
	std::vector<API_Guid> segments;
	for (size_t i = 0; i + 1 < spec.points.size (); ++i) {
		MEPObjectData segment = NewObject (MEPKind::RoutingSegment, domain, routeGuid);
		segment.shape = static_cast<Int32> (spec.shape);
		segment.width = width;
		segment.height = height;
		segment.referenceId = spec.referenceId;
		segment.preferenceTable = spec.preferenceTable;
		segment.beginNode = nodes[i];
		segment.endNode = nodes[i + 1];
		const API_Guid segmentGuid = segment.guid;
		MEPObjectData rigid = NewObject (MEPKind::RigidSegment, domain, segmentGuid);
		rigid.anchorPoint = Midpoint (spec.points[i], spec.points[i + 1]);
		rigid.orientation.direction = Unit (Difference (spec.points[i + 1], spec.points[i]));
		rigid.orientation.rotation = Perpendicular (rigid.orientation.direction);
		segment.rigidSegments.push_back (rigid.guid);
		segments.push_back (segmentGuid);
		AddMEPObject (project, data, std::move (segment), spec.floorInd, layer);
		AddMEPObject (project, data, std::move (rigid), spec.floorInd, layer);
	}
	for (size_t i = 1; i + 1 < spec.points.size (); ++i) {
		const API_Coord3D in = Difference (spec.points[i], spec.points[i - 1]);
		const API_Coord3D out = Difference (spec.points[i + 1], spec.points[i]);
		if (!Turns (in, out))
			continue;
		MEPObjectData elbow = NewObject (MEPKind::Elbow, domain, nodes[i]);
		elbow.anchorPoint = spec.points[i];
		elbow.orientation.direction = Unit (in);
		elbow.orientation.rotation = Perpendicular (elbow.orientation.direction);
		elbow.factorRadius = 1.0;
		elbow.preferenceTable = spec.preferenceTable;
		data.objects.at (nodes[i]).elbows.push_back (elbow.guid);
		AddMEPObject (project, data, std::move (elbow), spec.floorInd, layer);
	}
	MEPObjectData& stored = data.objects.at (routeGuid);
	stored.nodes = nodes;
	stored.segments = segments;
	const size_t last = spec.points.size () - 1;
	const std::pair<size_t, size_t> ends[] = { { 0, 1 }, { last, last - 1 } };
	for (const auto& [at, inner] : ends) {
		MEPPortData port = NewPort (routeGuid, domain, at == 0 ? "Begin" : "End", spec.points[at], Difference (spec.points[at], spec.points[inner]));
		port.shape = static_cast<Int32> (spec.shape);
		port.width = width;
		port.height = height;
		AddMEPPort (data, std::move (port));
	}
	return routeGuid;
}

API_Guid AddMEPComponent (const std::string& kind, ACAPI::MEP::Domain domain, const API_Coord3D& position, const std::vector<MEPPortSpec>& ports,
						  Int32 mepSystem, const API_Guid& libraryPart)
{
	const MEPKind componentKind = ComponentKind (kind);
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	MEPData& data = EditMEP (project);
	MEPObjectData component = NewObject (componentKind, static_cast<Int32> (domain));
	component.anchorPoint = position;
	component.mepSystem = mepSystem;
	component.libraryPart = libraryPart;
	const API_Guid guid = component.guid;
	AddMEPObject (project, data, std::move (component), 0, API_AttributeIndex (1));
	for (const MEPPortSpec& spec : ports) {
		const API_Coord3D at { position.x + spec.offset.x, position.y + spec.offset.y, position.z + spec.offset.z };
		MEPPortData port = NewPort (guid, static_cast<Int32> (domain), spec.name, at, spec.direction);
		port.shape = static_cast<Int32> (spec.shape);
		port.width = spec.width;
		port.height = spec.height;
		port.flowDirection = static_cast<Int32> (spec.flowDirection);
		AddMEPPort (data, std::move (port));
	}
	return guid;
}

std::vector<API_Guid> GetMEPPortsOf (const API_Guid& element)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPObjectData* object = FindMEPObject (session.project, element);
	return object != nullptr ? object->ports : std::vector<API_Guid> ();
}

std::pair<API_Guid, API_Guid> GetMEPRouteEndPorts (const API_Guid& route)
{
	const std::vector<API_Guid> ports = GetMEPPortsOf (route);
	return ports.size () >= 2 ? std::make_pair (ports.front (), ports.back ()) : std::make_pair (APINULLGuid, APINULLGuid);
}

bool ConnectMEPPorts (const API_Guid& a, const API_Guid& b)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPortData* first = FindMEPPort (session.project, a);
	const MEPPortData* second = FindMEPPort (session.project, b);
	if (first == nullptr || second == nullptr || first->element == second->element || !IsNullGuid (first->connectedPort) ||
		!IsNullGuid (second->connectedPort))
		return false;
	MEPData& data = EditMEP (session.project);
	data.ports.at (a).connectedPort = b;
	data.ports.at (b).connectedPort = a;
	return true;
}

bool SetMEPEnumValue (const API_Guid& guid, const std::string& field, Int32 value)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (FindMEPObject (session.project, guid) == nullptr && FindMEPPort (session.project, guid) == nullptr)
		return false;
	MEPData& data = EditMEP (session.project);
	if (auto port = data.ports.find (guid); port != data.ports.end ()) {
		static const std::pair<const char*, Int32 MEPPortData::*> portFields[] = {
			{ "domain", &MEPPortData::domain }, { "shape", &MEPPortData::shape },
			{ "connectionStyle", &MEPPortData::connectionStyle }, { "flowDirection", &MEPPortData::flowDirection },
		};
		for (const auto& [name, member] : portFields)
			if (field == name) {
				port->second.*member = value;
				return true;
			}
		return false;
	}
	static const std::pair<const char*, Int32 MEPObjectData::*> objectFields[] = {
		{ "domain", &MEPObjectData::domain }, { "shape", &MEPObjectData::shape },
		{ "connectionStyle", &MEPObjectData::connectionStyle }, { "cutPlanePosition", &MEPObjectData::cutPlanePosition },
		{ "floorPlanDisplayOption", &MEPObjectData::floorPlanDisplayOption }, { "showProjection", &MEPObjectData::showProjection },
		{ "onStoryVisibility", &MEPObjectData::onStoryVisibility }, { "preferredTransitionPlacement", &MEPObjectData::preferredTransitionPlacement },
	};
	for (const auto& [name, member] : objectFields)
		if (field == name) {
			data.objects.at (guid).*member = value;
			return true;
		}
	return false;
}

}
