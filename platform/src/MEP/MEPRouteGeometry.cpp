// Keeps a changed route's derived parts in step with its nodes and sections.
#include "MEP/MEPRouteGeometry.hpp"

#include "Elements/Hierarchy.hpp"

#include <cmath>

namespace acstub::model {

// Recomputes what follows from a route's node positions and segment sections, and tells whether
// two ports still meet. The vector helpers feed OrientationAlong, which gives the route's parts
// and ports their directions. RefreshMEPRouteParts walks the route from its first node to its
// last, then hands the route's ports to DropConnectionsPulledApart and erases the parts no longer
// needed. Node and segment changes have to be in the MEP store before the refresh, which reads
// them from there. Stamping the element and queueing its event is a separate call.
API_Coord3D MEPDifference (const API_Coord3D& a, const API_Coord3D& b)
{
	return { a.x - b.x, a.y - b.y, a.z - b.z };
}

double MEPLength (const API_Coord3D& v)
{
	return std::sqrt (v.x * v.x + v.y * v.y + v.z * v.z);
}

// A zero vector has no direction and gives the x axis, so two nodes at one place cause no division
// by zero.
API_Coord3D MEPUnit (const API_Coord3D& v)
{
	const double length = MEPLength (v);
	return length > 0.0 ? API_Coord3D { v.x / length, v.y / length, v.z / length } : API_Coord3D { 1.0, 0.0, 0.0 };
}

API_Coord3D MEPPerpendicular (const API_Coord3D& direction)
{
	// The cross product with a parallel vector vanishes, so steep directions are crossed with the
	// x axis instead. (1, 0, 0) gives (0, -1, 0) and (0, 0, 1) gives (0, 1, 0). The 0.9 limit
	// presumes a unit vector.
	const API_Coord3D up = std::abs (direction.z) < 0.9 ? API_Coord3D { 0.0, 0.0, 1.0 } : API_Coord3D { 1.0, 0.0, 0.0 };
	return MEPUnit ({ direction.y * up.z - direction.z * up.y, direction.z * up.x - direction.x * up.z, direction.x * up.y - direction.y * up.x });
}

namespace {

bool Turns (const API_Coord3D& in, const API_Coord3D& out)
{
	const API_Coord3D a = MEPUnit (in);
	const API_Coord3D b = MEPUnit (out);
	// Straight on gives 1; the margin lets bends up to about 4.5e-5 radians pass as straight. A
	// route doubling back gives -1 and so turns.
	return a.x * b.x + a.y * b.y + a.z * b.z < 1.0 - 1e-9;
}

bool SameSection (const MEPObjectData& a, const MEPObjectData& b)
{
	return a.shape == b.shape && std::abs (a.width - b.width) < 1e-9 && std::abs (a.height - b.height) < 1e-9;
}

ACAPI::MEP::Orientation OrientationAlong (const API_Coord3D& direction)
{
	ACAPI::MEP::Orientation orientation;
	orientation.direction = MEPUnit (direction);
	orientation.rotation = MEPPerpendicular (orientation.direction);
	return orientation;
}

void SetPortSection (MEPPortData& port, const MEPObjectData& segment)
{
	port.shape = segment.shape;
	port.width = segment.width;
	port.height = segment.height;
}

// A part at the node, on the route's floor and layer.
MEPObjectData& AddNodePart (ProjectState& project, MEPData& data, MEPKind kind, const MEPObjectData& node, const API_Guid& routeGuid)
{
	// Without an element for the route, the part goes to floor 0 and layer 1.
	const ExternalElementData* route = FindExternalElement (project, routeGuid);
	MEPObjectData part;
	part.guid = NewGuid ();
	part.kind = kind;
	part.domain = node.domain;
	part.owner = node.guid;
	return AddMEPObject (project, data, std::move (part), route != nullptr ? route->header.floorInd : short (0),
						 route != nullptr ? route->header.layer : API_AttributeIndex (1));
}

}

void RefreshMEPRouteParts (ProjectState& project, const API_Guid& routeGuid)
{
	MEPData& data = EditMEP (project);
	// A copy, because parts are added to the store while the route's lists are still being read.
	const MEPObjectData route = data.objects.at (routeGuid);
	const size_t count = route.nodes.size ();
	// Three nodes need exactly two segments. A route out of that form is left untouched, its
	// connections included.
	if (count < 2 || route.segments.size () + 1 != count)
		return;
	std::vector<API_Coord3D> points;
	for (const API_Guid& node : route.nodes)
		points.push_back (data.objects.at (node).position);

	for (size_t i = 0; i + 1 < count; ++i)
		for (const API_Guid& rigid : data.objects.at (route.segments[i]).rigidSegments) {
			MEPObjectData& part = data.objects.at (rigid);
			// The middle of the segment: nodes at (0, 0, 0) and (4, 0, 2) give (2, 0, 1).
			part.anchorPoint = { (points[i].x + points[i + 1].x) / 2.0, (points[i].y + points[i + 1].y) / 2.0, (points[i].z + points[i + 1].z) / 2.0 };
			part.orientation = OrientationAlong (MEPDifference (points[i + 1], points[i]));
		}

	// Parts are only noted here and erased at the end, so the nodes' lists are not changed while
	// the loops run over them.
	std::vector<API_Guid> gone;
	for (size_t i = 1; i + 1 < count; ++i) {
		const API_Coord3D in = MEPDifference (points[i], points[i - 1]);
		const API_Coord3D out = MEPDifference (points[i + 1], points[i]);
		const API_Guid nodeGuid = route.nodes[i];
		const MEPObjectData before = data.objects.at (route.segments[i - 1]);
		const MEPObjectData after = data.objects.at (route.segments[i]);

		// An elbow already at the node is kept and merely placed anew below; a new one takes its
		// table from the segment before the node.
		if (Turns (in, out) && data.objects.at (nodeGuid).elbows.empty ()) {
			MEPObjectData& elbow = AddNodePart (project, data, MEPKind::Elbow, data.objects.at (nodeGuid), routeGuid);
			elbow.factorRadius = 1.0;
			elbow.preferenceTable = before.preferenceTable;
			data.objects.at (nodeGuid).elbows.push_back (elbow.guid);
		} else if (!Turns (in, out)) {
			for (const API_Guid& elbow : data.objects.at (nodeGuid).elbows)
				gone.push_back (elbow);
		}
		for (const API_Guid& elbow : data.objects.at (nodeGuid).elbows) {
			MEPObjectData& part = data.objects.at (elbow);
			part.anchorPoint = points[i];
			part.orientation = OrientationAlong (in);
		}

		// The same pattern as for elbows, but a new transition also needs its two ports, which
		// name it as their element.
		if (!SameSection (before, after) && data.objects.at (nodeGuid).transitions.empty ()) {
			MEPObjectData& transition = AddNodePart (project, data, MEPKind::Transition, data.objects.at (nodeGuid), routeGuid);
			transition.preferenceTable = before.preferenceTable;
			const API_Guid transitionGuid = transition.guid;
			data.objects.at (nodeGuid).transitions.push_back (transitionGuid);
			for (const char* name : { "In", "Out" }) {
				MEPPortData port;
				port.guid = NewGuid ();
				port.element = transitionGuid;
				port.domain = route.domain;
				port.name = name;
				AddMEPPort (data, std::move (port));
			}
		} else if (SameSection (before, after)) {
			for (const API_Guid& transition : data.objects.at (nodeGuid).transitions)
				gone.push_back (transition);
		}
		// The wider side's port first, then the narrower one's.
		const bool widerBefore = before.width * before.height >= after.width * after.height;
		for (const API_Guid& transition : data.objects.at (nodeGuid).transitions) {
			MEPObjectData& part = data.objects.at (transition);
			part.anchorPoint = points[i];
			part.orientation = OrientationAlong (out);
			const std::vector<API_Guid> ports = part.ports;
			for (size_t p = 0; p < ports.size () && p < 2; ++p) {
				// The first port belongs to the wider side. Sections 4 x 1 before and 3 x 1 after
				// make port 0 "In" and port 1 "Out"; swapped, port 0 becomes "Out". Equal areas
				// count as wider before.
				const bool isBefore = (p == 0) == widerBefore;
				MEPPortData& port = data.ports.at (ports[p]);
				port.name = isBefore ? "In" : "Out";
				port.position = points[i];
				// Both ports face away from the node: "In" back towards the previous node, "Out"
				// towards the next.
				port.orientation = OrientationAlong (isBefore ? MEPDifference (points[i - 1], points[i]) : out);
				SetPortSection (port, isBefore ? before : after);
			}
		}
	}

	if (route.ports.size () >= 2) {
		// The end ports face out of the route, so that a port joined to one has the opposite
		// direction.
		MEPPortData& begin = data.ports.at (route.ports.front ());
		begin.position = points.front ();
		begin.orientation = OrientationAlong (MEPDifference (points[0], points[1]));
		SetPortSection (begin, data.objects.at (route.segments.front ()));
		MEPPortData& end = data.ports.at (route.ports.back ());
		end.position = points.back ();
		end.orientation = OrientationAlong (MEPDifference (points[count - 1], points[count - 2]));
		SetPortSection (end, data.objects.at (route.segments.back ()));
	}
	// Has to follow the update of the end ports, since it compares their new place, direction and
	// section.
	DropConnectionsPulledApart (data, route.ports);
	if (!gone.empty ())
		EraseExternalElements (project, gone);
}

MEPPortMismatch MEPPortsMisfit (const MEPPortData& a, const MEPPortData& b)
{
	constexpr double SizeTolerance = 1e-4;
	if (a.shape != b.shape)
		return MEPPortMismatch::Shape;
	if (std::abs (a.width - b.width) >= SizeTolerance || std::abs (a.height - b.height) >= SizeTolerance)
		return MEPPortMismatch::Size;
	return MEPPortMismatch::None;
}

MEPPortMismatch MEPPortsMismatch (const MEPPortData& a, const MEPPortData& b)
{
	// One place to within a micrometre; facing each other to within a thousandth of a radian.
	constexpr double PlaceTolerance = 1e-6;
	const double facingCosine = -std::cos (1e-3);
	// Written as a negated "less than" so that a NaN distance counts as a mismatch.
	if (!(MEPLength (MEPDifference (a.position, b.position)) < PlaceTolerance))
		return MEPPortMismatch::Place;
	const API_Coord3D da = a.orientation.direction;
	const API_Coord3D db = b.orientation.direction;
	const double lengths = MEPLength (da) * MEPLength (db);
	// Exactly opposed directions give -1, below the limit of about -0.9999995. A zero direction is
	// a mismatch and is caught before the division.
	if (!(lengths > 0.0) || !((da.x * db.x + da.y * db.y + da.z * db.z) / lengths <= facingCosine))
		return MEPPortMismatch::Direction;
	return MEPPortsMisfit (a, b);
}

void DropConnectionsPulledApart (MEPData& data, const std::vector<API_Guid>& ports)
{
	for (const API_Guid& guid : ports) {
		auto port = data.ports.find (guid);
		if (port == data.ports.end () || IsNullGuid (port->second.connectedPort))
			continue;
		auto other = data.ports.find (port->second.connectedPort);
		if (other != data.ports.end () && MEPPortsMismatch (port->second, other->second) == MEPPortMismatch::None)
			continue;
		// The partner is cleared only if it points back here; it may be connected to another port
		// by now.
		if (other != data.ports.end () && other->second.connectedPort == guid)
			other->second.connectedPort = APINULLGuid;
		port->second.connectedPort = APINULLGuid;
	}
}

void MarkMEPElementChanged (Session& session, const API_Guid& guid)
{
	ExternalElementData* external = session.project.externalElements.Find (guid);
	if (external == nullptr)
		return;
	// Stamped before the event is queued, as the event is given this header.
	external->header.modiStamp = NextStamp (session.project);
	QueueEvent (session, APINotifyElement_Change, external->header);
}

}
