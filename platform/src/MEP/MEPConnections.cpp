// ACAPI::MEP's connections: whether two ports fit, and the logical connection of a route to a
// route (merged at a shared end, or split with a branch where its end meets a segment) or to an
// element's port at the route's end.
#include "ACAPI/MEPPorts.hpp"

#include "Elements/Hierarchy.hpp"
#include "MEP/MEPRouteGeometry.hpp"
#include "ObjectAPI/ObjectAPIState.hpp"

#include "ACAPI/APIErrors.hpp"

#include <cmath>

namespace ACAPI::MEP {

using namespace acstub::model;
using acstub::objectapi::MakeError;
using acstub::objectapi::ObjectCall;

namespace {

// Tolerance for points that count as one place; AddMEPRoute uses the same figure as the least
// distance between neighbouring points.
constexpr double Near = 1e-6;

bool Same (const API_Coord3D& a, const API_Coord3D& b)
{
	return MEPLength (MEPDifference (a, b)) < Near;
}

// Why the route's end and the element's port do not join, in the words of the connection's refusal.
Error PortsRefused (MEPPortMismatch mismatch)
{
	switch (mismatch) {
		case MEPPortMismatch::Direction:
			return MakeError (APIERR_BADPARS, "The ports at the end of the routing element do not face each other.");
		case MEPPortMismatch::Shape:
			return MakeError (APIERR_BADPARS, "The ports at the end of the routing element differ in shape.");
		case MEPPortMismatch::Size:
			return MakeError (APIERR_BADPARS, "The ports at the end of the routing element differ in size.");
		// Also the answer when no pair of ports was compared at all, since the search starts from
		// Place.
		default:
			return MakeError (APIERR_BADPARS, "No free port of the element lies at a free end of the routing element.");
	}
}

// An id with an invalid token gives the same null as a port that is gone, so callers need one
// check for both.
const MEPPortData* PortOf (const ProjectState& project, const UniqueID& id)
{
	return acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPPort (project, id.GetAPIGuid ()) : nullptr;
}

// Section i lies between points i and i + 1, so there is always one point more than there are
// sections. The values are copies and outlive the erasing of the route they were read from.
struct RouteShape {
	std::vector<API_Coord3D>    points;
	std::vector<MEPSectionData> sections;
};

RouteShape ShapeOf (const MEPData& data, const MEPObjectData& route)
{
	RouteShape shape;
	for (const API_Guid& node : route.nodes)
		shape.points.push_back (data.objects.at (node).position);
	for (const API_Guid& guid : route.segments) {
		const MEPObjectData& segment = data.objects.at (guid);
		shape.sections.push_back ({ segment.shape, segment.width, segment.height, segment.referenceId });
	}
	return shape;
}

// Both lists must be turned together to keep each section between its own points: A, B, C with
// sections s0, s1 becomes C, B, A with s1, s0.
void Reverse (RouteShape& shape)
{
	std::reverse (shape.points.begin (), shape.points.end ());
	std::reverse (shape.sections.begin (), shape.sections.end ());
}

// The connection of a route's end port, to restore after the route is laid out anew.
API_Guid ConnectedAt (const MEPData& data, const MEPObjectData& route, bool first)
{
	if (route.ports.empty ())
		return APINULLGuid;
	return data.ports.at (first ? route.ports.front () : route.ports.back ()).connectedPort;
}

void Connect (MEPData& data, const API_Guid& a, const API_Guid& b)
{
	// A null guid stands for an end that stays free, so callers can pass on whatever ConnectedAt
	// returned without testing it. A partner that no longer exists is skipped as well.
	if (IsNullGuid (a) || IsNullGuid (b) || !data.ports.contains (a) || !data.ports.contains (b))
		return;
	data.ports.at (a).connectedPort = b;
	data.ports.at (b).connectedPort = a;
}

// What a route laid out anew keeps of the old one; read before the old one is erased.
struct RouteSettings {
	MEPObjectData route;
	short         floorInd = 0;
	API_AttributeIndex layer = API_AttributeIndex (1);
	API_Guid      preferenceTable;
	double        wallThickness = 0.0;
};

RouteSettings SettingsOf (const ProjectState& project, const MEPObjectData& route)
{
	RouteSettings settings { route };
	if (const ExternalElementData* external = FindExternalElement (project, route.guid)) {
		settings.floorInd = external->header.floorInd;
		settings.layer = external->header.layer;
	}
	// A build takes one preference table and one wall thickness for the whole route, so the first
	// segment speaks for all of them.
	if (!route.segments.empty ()) {
		const MEPObjectData& segment = MEPOf (project).objects.at (route.segments.front ());
		settings.preferenceTable = segment.preferenceTable;
		settings.wallThickness = segment.wallThickness;
	}
	return settings;
}

// Lays the route out anew under the guid (its parts get new guids), keeping its own settings and
// its header; the end ports connect to begin and end.
API_Guid Relay (Session& session, const RouteSettings& settings, const RouteShape& shape, const API_Guid& guid, const API_Guid& begin, const API_Guid& end)
{
	ProjectState& project = session.project;
	const MEPObjectData& route = settings.route;
	MEPRouteBuild build;
	build.domain = route.domain;
	build.points = shape.points;
	build.sections = shape.sections;
	build.mepSystem = route.mepSystem;
	build.floorInd = settings.floorInd;
	build.layer = settings.layer;
	build.preferenceTable = settings.preferenceTable;
	build.wallThickness = settings.wallThickness;
	// With a null guid BuildMEPRoute keeps the new one it made, which is how the second half of a
	// split route becomes a route of its own.
	build.guid = guid;
	const API_Guid built = BuildMEPRoute (project, build);
	MEPData& edited = EditMEP (project);
	MEPObjectData& stored = edited.objects.at (built);
	// The build has no place for these settings, so they are copied onto the stored route once it
	// exists.
	stored.branchPreferenceTable = route.branchPreferenceTable;
	stored.offsetFromHomeStory = route.offsetFromHomeStory;
	stored.cutPlanePosition = route.cutPlanePosition;
	stored.floorPlanDisplayOption = route.floorPlanDisplayOption;
	stored.showProjection = route.showProjection;
	stored.onStoryVisibility = route.onStoryVisibility;
	// The ports were made anew with new guids, so the partners' entries must be rewritten too;
	// Connect sets both sides. The front port is the route's begin because BuildMEPRoute adds it
	// first.
	Connect (edited, stored.ports.front (), begin);
	Connect (edited, stored.ports.back (), end);
	// A route rebuilt under a given guid is reported as changed, and one with a fresh guid as new.
	QueueEvent (session, IsNullGuid (guid) ? APINotifyElement_New : APINotifyElement_Change, FindExternalElement (project, built)->header);
	return built;
}

// Where on the route's segments the point lies strictly inside one: the segment's index.
std::optional<size_t> SegmentHolding (const RouteShape& shape, const API_Coord3D& p)
{
	for (size_t i = 0; i + 1 < shape.points.size (); ++i) {
		const API_Coord3D a = shape.points[i];
		const API_Coord3D ab = MEPDifference (shape.points[i + 1], a);
		const double length = MEPLength (ab);
		const API_Coord3D ap = MEPDifference (p, a);
		// t is the share of the segment at which the point's projection falls, and foot is that
		// projection. From (0,0,0) to (10,0,0), the point (4,0,0) gives 40 / 100 = 0.4 and a foot
		// equal to the point, so the segment holds it.
		const double t = (ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / (length * length);
		const API_Coord3D foot { a.x + ab.x * t, a.y + ab.y * t, a.z + ab.z * t };
		// Both distances along the segment must exceed the tolerance, so a point on a node is not
		// inside any segment. This also keeps a split from producing a piece of no length.
		if (t * length > Near && (1.0 - t) * length > Near && Same (foot, p))
			return i;
	}
	return std::nullopt;
}

}

Result<bool> PortBase::IsPhysicallyConnectable (const UniqueID& other) const
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::PortBase::IsPhysicallyConnectable", GuidText (other.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const MEPPortData* a = PortOf (session.project, id);
	const MEPPortData* b = PortOf (session.project, other);
	if (a == nullptr || b == nullptr)
		return MakeError (APIERR_BADID, "The port does not exist any more.");
	// Ports that do not fit give false, while a port that no longer exists is an error. A port
	// that already has a partner is not connectable.
	return a->element != b->element && a->domain == b->domain && MEPPortsMisfit (*a, *b) == MEPPortMismatch::None &&
		   IsNullGuid (a->connectedPort) && IsNullGuid (b->connectedPort);
}

// After the checks, three ways are tried in order: a free port of a plain element, a free end of
// another route, and a point inside one of its segments. The first match is carried out and
// returned, and the result names what was deleted, split or created. The project's MEP data is not
// edited before a match is found.
Result<ConnectionResult> RoutingElement::Modifier::ConnectLogically (const UniqueID& other)
{
	if (std::optional<Error> refused = ObjectCall ("ACAPI::MEP::RoutingElement::Modifier::ConnectLogically", GuidText (other.GetAPIGuid ())))
		return *refused;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	ProjectState& project = session.project;
	if (!acstub::objectapi::ModelChangesAllowed (session))
		return MakeError (APIERR_NEEDSUNDOSCOPE);
	const MEPObjectData* found = acstub::objectapi::IsValidToken (id.GetToken ()) ? FindMEPObject (project, id.GetAPIGuid ()) : nullptr;
	if (found == nullptr || found->kind != MEPKind::RoutingElement)
		return MakeError (APIERR_BADID, "The routing element does not exist any more.");
	const MEPObjectData* target = acstub::objectapi::IsValidToken (other.GetToken ()) ? FindMEPObject (project, other.GetAPIGuid ()) : nullptr;
	// Nodes, segments and fittings of a route have an owner and are refused here; only elements
	// that stand by themselves can be a target.
	if (target == nullptr || !IsNullGuid (target->owner))
		return MakeError (APIERR_BADID, "The element to connect to is no MEP element.");
	if (target->guid == found->guid)
		return MakeError (APIERR_BADPARS, "A routing element cannot be connected to itself.");
	if (target->domain != found->domain)
		return MakeError (APIERR_BADPARS, "The elements are of different domains.");
	// Both elements are checked because each way of connecting alters both of them.
	for (const API_Guid& guid : { found->guid, target->guid })
		if (const ExternalElementData* external = FindExternalElement (project, guid))
			if (CheckExternalChangeable (project, *external) != NoError)
				return MakeError (APIERR_LAYERLOCKED);

	const MEPData& data = MEPOf (project);
	// The two objects are copied because the pointers lead into the store, from which the routes
	// may be erased further down.
	const MEPObjectData route = *found;
	const MEPObjectData targetRoute = *target;
	// The route's free ends: begin first.
	std::vector<std::pair<bool, const MEPPortData*>> freeEnds;
	for (bool first : { true, false })
		if (route.ports.size () >= 2) {
			const MEPPortData& port = data.ports.at (first ? route.ports.front () : route.ports.back ());
			if (IsNullGuid (port.connectedPort))
				freeEnds.emplace_back (first, &port);
		}

	if (targetRoute.kind != MEPKind::RoutingElement) {
		// An element's free port that meets a free end of the route; else the nearest miss: a port
		// at the end's place tells what else keeps them apart.
		MEPPortMismatch nearest = MEPPortMismatch::Place;
		for (const auto& [first, end] : freeEnds)
			for (const API_Guid& guid : targetRoute.ports) {
				const MEPPortData& port = data.ports.at (guid);
				if (!IsNullGuid (port.connectedPort) || port.domain != end->domain)
					continue;
				const MEPPortMismatch mismatch = MEPPortsMismatch (port, *end);
				if (mismatch != MEPPortMismatch::None) {
					// The first mismatch other than Place is kept, so a port at the right spot
					// with the wrong size is reported as such even if later ports lie elsewhere.
					if (nearest == MEPPortMismatch::Place)
						nearest = mismatch;
					continue;
				}
				// end points into the data as read before editing, so its guid is taken out before
				// EditMEP is called.
				const API_Guid endGuid = end->guid;
				const API_Guid portGuid = guid;
				MEPData& edited = EditMEP (project);
				Connect (edited, endGuid, portGuid);
				MarkMEPElementChanged (session, route.guid);
				MarkMEPElementChanged (session, targetRoute.guid);
				// An empty result means success with no route deleted or split and no branch
				// created.
				return ConnectionResult {};
			}
		return PortsRefused (nearest);
	}

	RouteShape mine = ShapeOf (data, route);
	RouteShape theirs = ShapeOf (data, targetRoute);
	// Ends on ends: the other route is merged into this one and deleted.
	for (const auto& [first, end] : freeEnds)
		for (bool theirFirst : { true, false }) {
			const MEPPortData& theirEnd = data.ports.at (theirFirst ? targetRoute.ports.front () : targetRoute.ports.back ());
			// Only the place has to agree. Differences in direction or section need no refusal, as
			// BuildMEPRoute puts an elbow or a transition at the shared node.
			if (!IsNullGuid (theirEnd.connectedPort) || !Same (theirEnd.position, end->position))
				continue;
			// The outer ends of the two routes become the ends of the merged one, so their
			// partners must be read before both routes are erased.
			const API_Guid keptBegin = ConnectedAt (data, route, !first);
			const API_Guid keptEnd = ConnectedAt (data, targetRoute, !theirFirst);
			// After turning, this route ends at the shared point and the other one starts there.
			// If the routes P, A and B, P meet at P, they become A, P and P, B, which join as A,
			// P, B.
			if (first)
				Reverse (mine);
			if (!theirFirst)
				Reverse (theirs);
			RouteShape merged = mine;
			// The other route's first point is skipped because it is the shared one; kept twice,
			// it would give a segment of no length. Three points and two points merge into four,
			// with 2 + 1 = 3 sections.
			merged.points.insert (merged.points.end (), theirs.points.begin () + 1, theirs.points.end ());
			merged.sections.insert (merged.sections.end (), theirs.sections.begin (), theirs.sections.end ());
			const RouteSettings settings = SettingsOf (project, route);
			// The event needs the header of the other route, so it is queued before the erasing.
			// The settings above are read first for the same reason.
			QueueEvent (session, APINotifyElement_Delete, FindExternalElement (project, targetRoute.guid)->header);
			// This route is erased as well, so that Relay can build it again under the same guid.
			EraseExternalElements (project, { route.guid, targetRoute.guid });
			Relay (session, settings, merged, route.guid, keptBegin, keptEnd);
			ConnectionResult result;
			result.deletedRoutingElementId = UniqueID (targetRoute.guid, id.GetToken ());
			return result;
		}
	// An end inside a segment of the other route: that route is split there and a branch joins the three.
	for (const auto& [first, end] : freeEnds) {
		const std::optional<size_t> at = SegmentHolding (theirs, end->position);
		if (!at.has_value ())
			continue;
		// Everything needed from the old data is copied before the other route is erased. This
		// route is not rebuilt, so the guid of its end port stays valid for the join below.
		const API_Coord3D point = end->position;
		const API_Guid endGuid = end->guid;
		const API_Guid theirBegin = ConnectedAt (data, targetRoute, true);
		const API_Guid theirEndConnection = ConnectedAt (data, targetRoute, false);
		// Points from the meeting point back into this route, towards the neighbour of the end
		// that meets: the second point for the begin, the last but one for the end.
		const API_Coord3D branchDirection = MEPUnit (MEPDifference (first ? mine.points[1] : mine.points[mine.points.size () - 2], point));
		const API_Coord3D mainDirection = MEPUnit (MEPDifference (theirs.points[*at + 1], theirs.points[*at]));
		RouteShape head, tail;
		// The split segment's section goes to both halves. With points P0, P1, P2 and a meeting
		// point X in segment 1, the head is P0, P1, X with s0, s1 and the tail is X, P2 with s1.
		head.points.assign (theirs.points.begin (), theirs.points.begin () + *at + 1);
		head.points.push_back (point);
		head.sections.assign (theirs.sections.begin (), theirs.sections.begin () + *at + 1);
		tail.points.push_back (point);
		tail.points.insert (tail.points.end (), theirs.points.begin () + *at + 1, theirs.points.end ());
		tail.sections.assign (theirs.sections.begin () + *at, theirs.sections.end ());

		const RouteSettings settings = SettingsOf (project, targetRoute);
		EraseExternalElements (project, { targetRoute.guid });
		// The head keeps the other route's guid and the tail gets a new one. Their ends at the
		// meeting point are passed as null and stay free for the branch, while the outer ends get
		// their former partners back.
		const API_Guid kept = Relay (session, settings, head, targetRoute.guid, theirBegin, APINULLGuid);
		const API_Guid split = Relay (session, settings, tail, APINULLGuid, APINULLGuid, theirEndConnection);

		MEPData& edited = EditMEP (project);
		const ExternalElementData* external = FindExternalElement (project, kept);
		MEPObjectData branch;
		branch.guid = NewGuid ();
		branch.kind = MEPKind::Branch;
		branch.domain = route.domain;
		branch.mepSystem = targetRoute.mepSystem;
		branch.anchorPoint = point;
		branch.orientation.direction = mainDirection;
		branch.orientation.rotation = MEPPerpendicular (mainDirection);
		const double cosine = branchDirection.x * mainDirection.x + branchDirection.y * mainDirection.y + branchDirection.z * mainDirection.z;
		// Rounding can push the cosine slightly beyond 1, where acos has no value, hence the
		// clamp. The angle is in radians: a main along (1,0,0) and a branch along (0,1,0) give a
		// cosine of 0 and about 1.571.
		branch.branchAngle = std::acos (std::max (-1.0, std::min (1.0, cosine)));
		// The head's last section is that of the split segment; 0.3 by 0.2 gives a length of 0.6.
		branch.branchLength = 2.0 * std::max (head.sections.back ().width, head.sections.back ().height);
		const API_Guid branchGuid = branch.guid;
		AddMEPObject (project, edited, std::move (branch), external->header.floorInd, external->header.layer);
		// Both halves touch the meeting point: the head with its end port, at the back, and the
		// tail with its begin port, at the front.
		const std::pair<const char*, API_Guid> joins[] = {
			{ "Main In", edited.objects.at (kept).ports.back () },
			{ "Main Out", edited.objects.at (split).ports.front () },
			{ "Branch", endGuid },
		};
		for (const auto& [name, joined] : joins) {
			const MEPPortData joinedPort = edited.ports.at (joined);
			// Starting from a copy gives the branch's port the same place, domain, shape and size
			// as the port it joins. Only the identity, owner and name change, and the direction is
			// reversed so that the two face each other.
			MEPPortData port = joinedPort;
			port.guid = NewGuid ();
			port.element = branchGuid;
			port.name = name;
			port.orientation.direction = { -joinedPort.orientation.direction.x, -joinedPort.orientation.direction.y, -joinedPort.orientation.direction.z };
			// The copy must not carry a partner over; Connect sets the pair once the new port is
			// in the store.
			port.connectedPort = APINULLGuid;
			const API_Guid portGuid = port.guid;
			AddMEPPort (edited, std::move (port));
			Connect (edited, portGuid, joined);
		}
		QueueEvent (session, APINotifyElement_New, FindExternalElement (project, branchGuid)->header);
		// Relay has already queued the events for the two halves, so only the branch and this
		// route are reported here.
		MarkMEPElementChanged (session, route.guid);
		ConnectionResult result;
		result.splitRoutingElementId = UniqueID (split, id.GetToken ());
		result.createdBranchId = UniqueID (branchGuid, id.GetToken ());
		return result;
	}
	// Reached as well when both ends of this route are already connected, since the loops above
	// then have nothing to try.
	return MakeError (APIERR_BADPARS, "No free end of the routing element meets the other routing element.");
}

}
