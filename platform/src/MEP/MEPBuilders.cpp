// The stand-in's own MEP builders (StandIn/MEP.hpp): tables, routes and components made directly
// on the open project, and raw enumeration values for tests.
#include "StandIn/MEP.hpp"

#include "MEP/MEPRouteGeometry.hpp"
#include "MEP/MEPStore.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

namespace acstub {

using namespace model;

namespace {

// The result points from b to a, so the order of the arguments matters: a step along a route is
// the later point minus the earlier one.
API_Coord3D Difference (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double Length (const API_Coord3D& v)
{
	return std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
}

// The vector must have a length, since nothing here guards the division. AddMEPRoute rejects
// neighbouring points that coincide for this reason.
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
	// The helper axis must not run nearly parallel to the direction, or the cross product would
	// shrink to nothing and Unit would divide by about zero. The test on z expects a unit vector:
	// (1, 0, 0) is crossed with the z axis and gives (0, -1, 0), while the vertical (0, 0, 1) is
	// crossed with the x axis and gives (0, 1, 0).
	const API_Coord3D up = std::abs (direction.z) < 0.9 ? API_Coord3D { 0.0, 0.0, 1.0 } : API_Coord3D { 1.0, 0.0, 0.0 };
	const API_Coord3D cross { direction.y * up.z - direction.z * up.y, direction.z * up.x - direction.x * up.z, direction.x * up.y - direction.y * up.x };
	return Unit (cross);
}

// The dot product of two unit vectors is 1 when they point the same way, and the small margin
// absorbs rounding on straight runs. A path that doubles back gives -1 and so counts as a turn.
bool Turns (const API_Coord3D& in, const API_Coord3D& out)
{
	const API_Coord3D a = Unit (in);
	const API_Coord3D b = Unit (out);
	return a.x * b.x + a.y * b.y + a.z * b.z < 1.0 - 1e-9;
}

// Only fills in a local object; it joins the project when the caller hands it to AddMEPObject. A
// null owner marks an element that stands by itself, while nodes, segments and fittings name the
// object they belong to.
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
	// The direction is normalised before the rotation is derived from it, because Perpendicular
	// compares its z with a limit meant for unit vectors. Shape and size are left for the caller
	// to set.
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
	// Matching is exact and case-sensitive. Names of route parts such as Elbow or Transition are
	// not in the list, so they end here too.
	throw std::invalid_argument ("not an MEP component kind: " + name);
}

}


namespace model {

// An unknown table, an id without a row and a row marked empty all give nullopt, so a caller
// cannot tell them apart. The first row with the id decides.
std::optional<double> MEPTableDiameter (const ProjectState& project, const API_Guid& table, UInt32 referenceId)
{
	const MEPPreferenceTableData* found = FindMEPPreferenceTable (project, table);
	if (found == nullptr)
		return std::nullopt;
	for (const MEPPreferenceRowData& row : found->rows)
		if (row.referenceId == referenceId)
			return row.empty ? std::nullopt : std::optional<double> (row.diameter);
	return std::nullopt;
}

// Lays out a route in dependency order: the route, a node per point, a segment with one rigid
// segment per gap, fittings at the inner nodes, and last the end ports. It takes no lock and
// checks nothing, so the caller must hold the session's lock and pass at least two points,
// distinct neighbours and one section per gap. Points (0,0,0), (2,0,0), (2,3,0) give three nodes,
// two segments and one elbow.
API_Guid BuildMEPRoute (ProjectState& project, const MEPRouteBuild& build)
{
	const Int32 domain = build.domain;
	MEPData& data = EditMEP (project);
	const std::vector<API_Coord3D>& points = build.points;

	MEPObjectData route = NewObject (MEPKind::RoutingElement, domain);
	// A guid given by the caller replaces the new one, which lets a route be laid out again under
	// its old identity.
	if (!IsNullGuid (build.guid))
		route.guid = build.guid;
	route.mepSystem = build.mepSystem;
	// The guid is copied out here because the next statement moves the object away.
	const API_Guid routeGuid = route.guid;
	AddMEPObject (project, data, std::move (route), build.floorInd, build.layer);

	std::vector<API_Guid> nodes;
	for (const API_Coord3D& point : points) {
		MEPObjectData node = NewObject (MEPKind::RoutingNode, domain, routeGuid);
		node.position = point;
		node.preferredTransitionPlacement = build.preferredTransitionPlacement;
		nodes.push_back (node.guid);
		AddMEPObject (project, data, std::move (node), build.floorInd, build.layer);
	}
	std::vector<API_Guid> segments;
	for (size_t i = 0; i + 1 < points.size (); ++i) {
		const MEPSectionData& section = build.sections[i];
		MEPObjectData segment = NewObject (MEPKind::RoutingSegment, domain, routeGuid);
		segment.shape = section.shape;
		segment.width = section.width;
		segment.height = section.height;
		segment.referenceId = section.referenceId;
		segment.preferenceTable = build.preferenceTable;
		segment.wallThickness = build.wallThickness;
		segment.beginNode = nodes[i];
		segment.endNode = nodes[i + 1];
		const API_Guid segmentGuid = segment.guid;
		MEPObjectData rigid = NewObject (MEPKind::RigidSegment, domain, segmentGuid);
		rigid.anchorPoint = Midpoint (points[i], points[i + 1]);
		rigid.orientation.direction = Unit (Difference (points[i + 1], points[i]));
		rigid.orientation.rotation = Perpendicular (rigid.orientation.direction);
		// The rigid segment's guid must be listed before the segment is moved into the store
		// below.
		segment.rigidSegments.push_back (rigid.guid);
		segments.push_back (segmentGuid);
		AddMEPObject (project, data, std::move (segment), build.floorInd, build.layer);
		AddMEPObject (project, data, std::move (rigid), build.floorInd, build.layer);
	}
	// Elbows and transitions use the route's own preference table unless the build names a
	// separate one for them.
	const auto tableOr = [&] (const API_Guid& table) { return IsNullGuid (table) ? build.preferenceTable : table; };
	// Only inner points can carry fittings; the first and last points get ports instead. Both
	// vectors run in the direction of the route, so a straight run has them parallel.
	for (size_t i = 1; i + 1 < points.size (); ++i) {
		const API_Coord3D in = Difference (points[i], points[i - 1]);
		const API_Coord3D out = Difference (points[i + 1], points[i]);
		if (Turns (in, out)) {
			MEPObjectData elbow = NewObject (MEPKind::Elbow, domain, nodes[i]);
			elbow.anchorPoint = points[i];
			elbow.orientation.direction = Unit (in);
			elbow.orientation.rotation = Perpendicular (elbow.orientation.direction);
			elbow.factorRadius = build.elbowFactorRadius;
			elbow.preferenceTable = tableOr (build.elbowTable);
			data.objects.at (nodes[i]).elbows.push_back (elbow.guid);
			AddMEPObject (project, data, std::move (elbow), build.floorInd, build.layer);
		}
		const MEPSectionData& before = build.sections[i - 1];
		const MEPSectionData& after = build.sections[i];
		// The reference id is not compared: two sections with different ids but equal shape and
		// size need no transition. This test is separate from the one for the elbow, so one node
		// can hold both fittings.
		if (before.shape == after.shape && std::abs (before.width - after.width) < 1e-9 && std::abs (before.height - after.height) < 1e-9)
			continue;
		// The wider side's port first, then the narrower one's.
		MEPObjectData transition = NewObject (MEPKind::Transition, domain, nodes[i]);
		transition.anchorPoint = points[i];
		transition.orientation.direction = Unit (out);
		transition.orientation.rotation = Perpendicular (transition.orientation.direction);
		transition.preferenceTable = tableOr (build.transitionTable);
		const API_Guid transitionGuid = transition.guid;
		data.objects.at (nodes[i]).transitions.push_back (transitionGuid);
		AddMEPObject (project, data, std::move (transition), build.floorInd, build.layer);
		// Wider means the larger product of width and height: 0.3 by 0.2 before and 0.25 by 0.2
		// after compare as 0.06 and 0.05, so the incoming side goes first. On a tie the incoming
		// side also goes first.
		const bool widerBefore = before.width * before.height >= after.width * after.height;
		for (const MEPSectionData* side : { widerBefore ? &before : &after, widerBefore ? &after : &before }) {
			// The name follows the side and not the position in the list, so a route that widens
			// gets "Out" before "In". Each port faces away from the node: "In" back to the
			// previous point, "Out" on to the next.
			MEPPortData port = NewPort (transitionGuid, domain, side == &before ? "In" : "Out", points[i], side == &before ? Difference (points[i - 1], points[i]) : out);
			port.shape = side->shape;
			port.width = side->width;
			port.height = side->height;
			AddMEPPort (data, std::move (port));
		}
	}
	// The route went into the store before its parts existed, so its lists are filled in
	// afterwards on the stored object.
	MEPObjectData& stored = data.objects.at (routeGuid);
	stored.nodes = nodes;
	stored.segments = segments;
	const size_t last = points.size () - 1;
	// Begin is added before End, and other code relies on it by reading the front port as the
	// route's start and the back port as its end. Each port faces outwards, from the inner
	// neighbour to the end point. With four points the pairs are (0, 1) and (3, 2), and the end
	// port takes section 2, the last one.
	const std::pair<size_t, size_t> ends[] = { { 0, 1 }, { last, last - 1 } };
	for (const auto& [at, inner] : ends) {
		const MEPSectionData& section = build.sections[at == 0 ? 0 : last - 1];
		MEPPortData port = NewPort (routeGuid, domain, at == 0 ? "Begin" : "End", points[at], Difference (points[at], points[inner]));
		port.shape = section.shape;
		port.width = section.width;
		port.height = section.height;
		AddMEPPort (data, std::move (port));
	}
	return routeGuid;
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
	// Rows are kept in ascending order of reference id, whatever order the caller gave. Duplicate
	// ids are not removed.
	std::sort (table.rows.begin (), table.rows.end (), [] (const MEPPreferenceRowData& a, const MEPPreferenceRowData& b) { return a.referenceId < b.referenceId; });
	MEPData& data = EditMEP (session.project);
	const API_Guid guid = table.guid;
	data.tableOrder.push_back (guid);
	// The table is stored as a shared const object, so it cannot be altered through this pointer.
	// Its guid was copied first because the table is moved from here.
	data.tables.emplace (guid, std::make_shared<const MEPPreferenceTableData> (std::move (table)));
	return guid;
}

API_Guid AddMEPRoute (const MEPRouteSpec& spec)
{
	if (spec.points.size () < 2)
		throw std::invalid_argument ("a route needs at least two points");
	// Four points need three sizes or none. The subtraction cannot wrap, because the check above
	// ensures at least two points.
	if (!spec.segmentSizes.empty () && (spec.segmentSizes.size () != spec.points.size () - 1 || spec.referenceId.has_value ()))
		throw std::invalid_argument ("a route's sizes are one per segment, without a reference id");
	// Only neighbours are compared, so a route may return to an earlier point. Two equal
	// neighbours would give a segment without a direction.
	for (size_t i = 1; i < spec.points.size (); ++i)
		if (Length (Difference (spec.points[i], spec.points[i - 1])) < 1e-6)
			throw std::invalid_argument ("a route's points must differ from their neighbours");
	Session& session = TheSession ();
	Lock lock (session.mutex);
	MEPSectionData section { static_cast<Int32> (spec.shape), spec.width, spec.height, spec.referenceId };
	if (spec.referenceId.has_value ()) {
		const std::optional<double> diameter = MEPTableDiameter (session.project, spec.preferenceTable, *spec.referenceId);
		if (!diameter.has_value ())
			throw std::invalid_argument ("the reference id is not a row of the route's table");
		// A row's diameter sets both width and height, replacing the sizes in the spec. The lookup
		// comes before anything is built, so a failed one leaves no partial route behind.
		section.width = section.height = *diameter;
	}
	MEPRouteBuild build;
	build.domain = static_cast<Int32> (spec.domain);
	build.points = spec.points;
	// Every segment starts with the common section; individual sizes then replace width and height
	// only, so the shape stays the same along the route.
	build.sections.assign (spec.points.size () - 1, section);
	for (size_t i = 0; i < spec.segmentSizes.size (); ++i)
		std::tie (build.sections[i].width, build.sections[i].height) = spec.segmentSizes[i];
	build.preferenceTable = spec.preferenceTable;
	build.mepSystem = spec.mepSystem;
	build.floorInd = spec.floorInd;
	build.layer = API_AttributeIndex (spec.layer);
	return BuildMEPRoute (session.project, build);
}

API_Guid AddMEPComponent (const std::string& kind, ACAPI::MEP::Domain domain, const API_Coord3D& position, const std::vector<MEPPortSpec>& ports,
						  Int32 mepSystem, const API_Guid& libraryPart, short floorInd)
{
	// The name is resolved first, so an unknown kind throws before the lock is taken or the
	// project is edited.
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
	AddMEPObject (project, data, std::move (component), floorInd, API_AttributeIndex (1));
	for (const MEPPortSpec& spec : ports) {
		// Offsets are added without any rotation: a component at (1, 2, 0) with an offset of (0.5,
		// 0, 0) has its port at (1.5, 2, 0).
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
	// An unknown guid and an element without ports both give an empty list. The list is returned
	// by value, so it stays usable once the lock is released.
	return object != nullptr ? object->ports : std::vector<API_Guid> ();
}

std::pair<API_Guid, API_Guid> GetMEPRouteEndPorts (const API_Guid& route)
{
	const std::vector<API_Guid> ports = GetMEPPortsOf (route);
	// Relies on BuildMEPRoute adding the begin port first and the end port last. Fewer than two
	// ports give two null guids.
	return ports.size () >= 2 ? std::make_pair (ports.front (), ports.back ()) : std::make_pair (APINULLGuid, APINULLGuid);
}

bool ConnectMEPPorts (const API_Guid& a, const API_Guid& b)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPortData* first = FindMEPPort (session.project, a);
	const MEPPortData* second = FindMEPPort (session.project, b);
	// Comparing the elements also refuses a port paired with itself. Both ports must be free, so
	// an existing connection is never overwritten here.
	if (first == nullptr || second == nullptr || first->element == second->element || !IsNullGuid (first->connectedPort) ||
		!IsNullGuid (second->connectedPort) || first->domain != second->domain || MEPPortsMismatch (*first, *second) != MEPPortMismatch::None)
		return false;
	MEPData& data = EditMEP (session.project);
	// A connection is stored on both ports, and the two entries must always be written together.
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
	// Editing starts only once the guid is known to exist. The value is then written as given,
	// without a range check, so tests can store numbers that no enumerator has.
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
		// A guid found among the ports is not tried as an object, so a field that only objects
		// have returns false here.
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
