// The bodies of MEP elements (uses the MEP domain). A route is laid out along its nodes: each
// segment's cross-section (a rectangle, a circle or an oval at its width and height, the reference
// line at its anchor) swept along the segment, an elbow the section swept along the arc that joins
// two segments where the route turns (the segments shortened by its tangent length), a transition
// a loft from one section to the next where they differ. The route holds the bodies of all its
// parts, as a column holds those of its segments; a part answers its own piece of the layout. A
// component (terminal, accessory, equipment, fitting, branch, take-off, electrical panel or device)
// is a box of its size in its own frame, centred on its anchor point; a flexible segment its
// section swept along its control points.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/Vec3Math.hpp"

#include "Elements/Hierarchy.hpp"
#include "Elements/SectionViews.hpp"
#include "MEP/MEPStore.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace mepbody {

constexpr double MEPBodyTolerance = 1e-9;
constexpr double Pi = 3.14159265358979323846;

Vec3 Of (const API_Coord3D& p) { return { p.x, p.y, p.z }; }
using vec3::Add;
using vec3::Cross;
using vec3::Dot;
using vec3::Length;
using vec3::Scale;
using vec3::Sub;
using vec3::Unit;

// v turned about the unit axis by the angle (Rodrigues).
Vec3 Turned (const Vec3& v, const Vec3& axis, double angle)
{
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	return Add (Add (Scale (v, c), Scale (Cross (axis, v), s)), Scale (axis, Dot (axis, v) * (1.0 - c)));
}

// A section's frame: along the route, across it horizontally (to the right, looking along), and
// the third axis, up for a route that does not rise steeply.
struct Frame {
	Vec3 along;
	Vec3 across;
	Vec3 up;
};

Frame FrameAlong (const Vec3& direction)
{
	const Vec3 along = Unit (direction);
	const Vec3 reference = std::abs (along.z) < 0.9 ? Vec3 { 0.0, 0.0, 1.0 } : Vec3 { 1.0, 0.0, 0.0 };
	const Vec3 across = Unit (Cross (along, reference));
	return { along, across, Cross (across, along) };
}

Frame Turned (const Frame& frame, const Vec3& axis, double angle)
{
	return { Turned (frame.along, axis, angle), Turned (frame.across, axis, angle), Turned (frame.up, axis, angle) };
}

struct Section {
	Int32  shape = 0;		// ACAPI::MEP::ConnectorShape
	double width = 0.0;
	double height = 0.0;
	Int32  anchor = 4;		// API_AnchorID, seen looking along the route
	// Where the reference line runs from the anchor point: across (to the right, looking along) and up.
	double offsetX = 0.0;
	double offsetY = 0.0;

	bool Round () const { return shape == 1 || shape == 2; }
	double Height () const { return shape == 1 ? width : height; }
	bool Sound () const { return std::isfinite (width) && std::isfinite (Height ()) && width > MEPBodyTolerance && Height () > MEPBodyTolerance; }
	bool operator== (const Section& other) const
	{
		return shape == other.shape && std::abs (width - other.width) < 1e-9 && std::abs (Height () - other.Height ()) < 1e-9;
	}
};

// The section's outline in its frame (x across, y up) around its centre, counter-clockwise; a
// round one of the chords ChordCorners divides a circle into. With count given, a ring of that
// many points at equal angles about the centre, so that two different shapes can be lofted.
std::vector<API_Coord> SectionRing (const Section& section, size_t count = 0)
{
	const double a = section.width / 2.0;
	const double b = section.Height () / 2.0;
	std::vector<API_Coord> ring;
	if (count == 0 && !section.Round ())
		return { { -a, -b }, { a, -b }, { a, b }, { -a, b } };
	const size_t n = count != 0 ? count : static_cast<size_t> (ChordStepsOf (2.0 * Pi));
	for (size_t i = 0; i < n; ++i) {
		const double t = 2.0 * Pi * static_cast<double> (i) / static_cast<double> (n);
		const double c = std::cos (t), s = std::sin (t);
		if (section.Round ()) {
			ring.push_back ({ a * c, b * s });
		} else {
			// Where the ray at t leaves the rectangle.
			const double reach = std::min (std::abs (c) > 1e-12 ? a / std::abs (c) : 1e300, std::abs (s) > 1e-12 ? b / std::abs (s) : 1e300);
			ring.push_back ({ reach * c, reach * s });
		}
	}
	return ring;
}

// Where the section's centre lies from the reference line, in its frame: the anchor names the
// point of the section that lies the offsets away from the reference line.
API_Coord CentreFromReference (const Section& section)
{
	const Int32 anchor = section.anchor >= 0 && section.anchor <= 8 ? section.anchor : 4;
	const double column = static_cast<double> (anchor % 3) - 1.0;	// -1 left, 1 right
	const double row = 1.0 - static_cast<double> (anchor / 3);		// 1 top, -1 bottom
	const double offsetX = std::isfinite (section.offsetX) ? section.offsetX : 0.0;
	const double offsetY = std::isfinite (section.offsetY) ? section.offsetY : 0.0;
	return { -column * section.width / 2.0 - offsetX, -row * section.Height () / 2.0 - offsetY };
}

std::vector<Vec3> PlacedRing (const std::vector<API_Coord>& ring, const Section& section, const Vec3& reference, const Frame& frame)
{
	const API_Coord centre = CentreFromReference (section);
	std::vector<Vec3> placed;
	for (const API_Coord& p : ring)
		placed.push_back (Add (reference, Add (Scale (frame.across, centre.x + p.x), Scale (frame.up, centre.y + p.y))));
	return placed;
}

Vec3 Centroid (const std::vector<Vec3>& points)
{
	Vec3 sum { 0.0, 0.0, 0.0 };
	for (const Vec3& p : points)
		sum = Add (sum, p);
	return Scale (sum, 1.0 / static_cast<double> (points.size ()));
}

// A face turned to point away from the given inside point.
void AddFace (ModelBody& body, std::vector<UInt32> outline, const Vec3& inside, API_SurfaceTypeID type, Int32& nextPolygonId)
{
	std::vector<Vec3> corners;
	for (UInt32 v : outline)
		corners.push_back (body.vertices[v]);
	BodyFace face {};
	face.normal = FaceUnitNormal (body, outline);
	if (Dot (face.normal, Sub (Centroid (corners), inside)) < 0.0) {
		std::reverse (outline.begin (), outline.end ());
		face.normal = Scale (face.normal, -1.0);
	}
	face.vertices = std::move (outline);
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

bool Planar (const ModelBody& body, const std::vector<UInt32>& quad)
{
	const Vec3 n = Unit (Cross (Sub (body.vertices[quad[1]], body.vertices[quad[0]]), Sub (body.vertices[quad[3]], body.vertices[quad[0]])));
	return Length (n) > 0.5 && std::abs (Dot (n, Sub (body.vertices[quad[2]], body.vertices[quad[0]]))) < 1e-9;
}

}

ModelBody LoftBody (const std::vector<std::vector<Vec3>>& rings, API_AttributeIndex material, Int32& nextPolygonId,
					const std::vector<API_SurfaceTypeID>& edgeTypes)
{
	ModelBody body {};
	body.buildingMaterial = material;
	if (rings.size () < 2 || rings.front ().size () < 3)
		return body;
	const size_t n = rings.front ().size ();
	std::vector<Vec3> centres;
	for (const std::vector<Vec3>& ring : rings) {
		centres.push_back (mepbody::Centroid (ring));
		body.vertices.insert (body.vertices.end (), ring.begin (), ring.end ());
	}
	const auto at = [n] (size_t ring, size_t i) { return static_cast<UInt32> (ring * n + i % n); };
	std::vector<UInt32> first, last;
	for (size_t i = 0; i < n; ++i) {
		first.push_back (at (0, i));
		last.push_back (at (rings.size () - 1, i));
	}
	mepbody::AddFace (body, std::move (first), centres[1], APISurfaceType_BeginEnd, nextPolygonId);
	mepbody::AddFace (body, std::move (last), centres[rings.size () - 2], APISurfaceType_EndEnd, nextPolygonId);
	for (size_t r = 0; r + 1 < rings.size (); ++r) {
		const Vec3 inside = mepbody::Scale (mepbody::Add (centres[r], centres[r + 1]), 0.5);
		for (size_t i = 0; i < n; ++i) {
			const API_SurfaceTypeID type = i < edgeTypes.size () ? edgeTypes[i] : APISurfaceType_Side;
			std::vector<UInt32> quad { at (r, i), at (r, i + 1), at (r + 1, i + 1), at (r + 1, i) };
			if (mepbody::Planar (body, quad)) {
				mepbody::AddFace (body, std::move (quad), inside, type, nextPolygonId);
			} else {
				mepbody::AddFace (body, { quad[0], quad[1], quad[2] }, inside, type, nextPolygonId);
				mepbody::AddFace (body, { quad[0], quad[2], quad[3] }, inside, type, nextPolygonId);
			}
		}
	}
	return body;
}

namespace mepbody {

ModelBody StraightBody (const Section& section, const Vec3& from, const Vec3& to, Int32& nextPolygonId)
{
	const Frame frame = FrameAlong (Sub (to, from));
	const std::vector<API_Coord> ring = SectionRing (section);
	return LoftBody ({ PlacedRing (ring, section, from, frame), PlacedRing (ring, section, to, frame) }, 0, nextPolygonId);
}

// ---- routes -------------------------------------------------------------------------------

struct RoutePiece {
	API_Guid  part;
	ModelBody body;
};

Section SectionOf (const MEPObjectData& segment)
{
	return { segment.shape, segment.width, segment.height, segment.anchor, segment.referenceLineOffsetX, segment.referenceLineOffsetY };
}

// How far the section reaches from the reference line across the bend, toward the bend's centre
// and away from it.
double ReachAcross (const Section& section, const Frame& frame, const Vec3& radial)
{
	const double across = std::abs (Dot (frame.across, radial));
	const double up = std::abs (Dot (frame.up, radial));
	const API_Coord centre = CentreFromReference (section);
	const double offset = std::abs (centre.x * Dot (frame.across, radial) + centre.y * Dot (frame.up, radial));
	return offset + (across * section.width + up * section.Height ()) / 2.0;
}

// The turn at an inner node: the arc's tangent length along both segments and its radius, none
// where the route goes straight on or the segments leave no room for an arc.
struct Bend {
	bool   turns = false;
	double tangent = 0.0;
	double radius = 0.0;
	double angle = 0.0;
	Vec3   axis {};
	Vec3   towardCentre {};	// square to the incoming direction
};

Bend BendAt (const Vec3& in, const Vec3& out, const Section& section, double factorRadius, double roomIn, double roomOut)
{
	Bend bend;
	const Vec3 a = Unit (in), b = Unit (out);
	const double angle = std::acos (std::clamp (Dot (a, b), -1.0, 1.0));
	if (!(angle > 1e-9) || !(angle < Pi - 1e-6))
		return bend;
	bend.axis = Unit (Cross (a, b));
	bend.towardCentre = Unit (Cross (bend.axis, a));
	const double reach = ReachAcross (section, FrameAlong (a), bend.towardCentre);
	// The centre line's radius is the factor times the section's size across the bend.
	double radius = std::max (factorRadius, 0.0) * 2.0 * reach;
	const double tanHalf = std::tan (angle / 2.0);
	radius = std::min (radius, std::min (roomIn, roomOut) / tanHalf);
	// The inner side keeps a radius of its own.
	if (!(radius > reach * 1.0001))
		return bend;
	bend.turns = true;
	bend.angle = angle;
	bend.radius = radius;
	bend.tangent = radius * tanHalf;
	return bend;
}

ModelBody ElbowBody (const Section& section, const Vec3& start, const Vec3& in, const Bend& bend, Int32& nextPolygonId)
{
	const Frame frame = FrameAlong (in);
	const Vec3 centre = Add (start, Scale (bend.towardCentre, bend.radius));
	const int steps = std::max (1, ChordStepsOf (bend.angle));
	const std::vector<API_Coord> ring = SectionRing (section);
	std::vector<std::vector<Vec3>> rings;
	for (int k = 0; k <= steps; ++k) {
		const double t = bend.angle * static_cast<double> (k) / static_cast<double> (steps);
		const Vec3 point = Add (centre, Turned (Sub (start, centre), bend.axis, t));
		rings.push_back (PlacedRing (ring, section, point, Turned (frame, bend.axis, t)));
	}
	return LoftBody (rings, 0, nextPolygonId);
}

// A transition widens or narrows at a 30 degree side angle, over at least a tenth of the larger size.
double TransitionLength (const Section& a, const Section& b)
{
	const double change = std::max (std::abs (a.width - b.width), std::abs (a.Height () - b.Height ())) / 2.0;
	return std::max (change / std::tan (Pi / 6.0), std::max ({ a.width, a.Height (), b.width, b.Height () }) / 10.0);
}

ModelBody TransitionBody (const Section& from, const Section& to, const Vec3& start, const Vec3& end, Int32& nextPolygonId)
{
	const Frame frame = FrameAlong (Sub (end, start));
	const bool rectangles = !from.Round () && !to.Round ();
	const size_t count = rectangles ? 0 : static_cast<size_t> (ChordStepsOf (2.0 * Pi));
	return LoftBody ({ PlacedRing (SectionRing (from, count), from, start, frame), PlacedRing (SectionRing (to, count), to, end, frame) }, 0,
					 nextPolygonId);
}

std::vector<RoutePiece> RouteLayout (const ProjectState& project, const MEPObjectData& route)
{
	std::vector<RoutePiece> pieces;
	const size_t count = route.nodes.size ();
	if (count < 2 || route.segments.size () + 1 != count)
		return pieces;
	std::vector<Vec3> points;
	std::vector<const MEPObjectData*> nodes, segments;
	for (const API_Guid& guid : route.nodes) {
		const MEPObjectData* node = FindMEPObject (project, guid);
		if (node == nullptr)
			return pieces;
		nodes.push_back (node);
		points.push_back (Of (node->position));
	}
	for (const API_Guid& guid : route.segments) {
		const MEPObjectData* segment = FindMEPObject (project, guid);
		if (segment == nullptr)
			return pieces;
		segments.push_back (segment);
	}
	// Each inner node's bend; a segment between two bends leaves each half its length.
	std::vector<Bend> bends (count);
	for (size_t i = 1; i + 1 < count; ++i) {
		if (nodes[i]->elbows.empty ())
			continue;
		const double lengthIn = Length (Sub (points[i], points[i - 1]));
		const double lengthOut = Length (Sub (points[i + 1], points[i]));
		const MEPObjectData* elbow = FindMEPObject (project, nodes[i]->elbows.front ());
		const double factor = elbow != nullptr ? elbow->factorRadius : 1.0;
		bends[i] = BendAt (Sub (points[i], points[i - 1]), Sub (points[i + 1], points[i]), SectionOf (*segments[i - 1]), factor,
						   i > 1 ? lengthIn / 2.0 : lengthIn, i + 2 < count ? lengthOut / 2.0 : lengthOut);
	}
	// Where each segment's straight run begins and ends, after the bends and transitions at its nodes.
	std::vector<double> startTrim (count - 1, 0.0), endTrim (count - 1, 0.0);
	std::vector<double> transitionLength (count, 0.0);
	for (size_t i = 1; i + 1 < count; ++i) {
		startTrim[i] = bends[i].tangent;
		endTrim[i - 1] = bends[i].tangent;
		const Section before = SectionOf (*segments[i - 1]), after = SectionOf (*segments[i]);
		if (!nodes[i]->transitions.empty () && !(before == after) && before.Sound () && after.Sound ()) {
			const double room = Length (Sub (points[i + 1], points[i])) - startTrim[i] - (i + 2 < count ? bends[i + 1].tangent : 0.0);
			transitionLength[i] = std::min (TransitionLength (before, after), std::max (room, 0.0) / 2.0);
			startTrim[i] += transitionLength[i];
		}
	}
	for (size_t s = 0; s + 1 < count; ++s) {
		const Section section = SectionOf (*segments[s]);
		const Vec3 direction = Unit (Sub (points[s + 1], points[s]));
		const double length = Length (Sub (points[s + 1], points[s]));
		const double from = startTrim[s], to = length - endTrim[s];
		if (section.Sound () && to - from > MEPBodyTolerance) {
			// Its rigid segments share the straight run, one after the other.
			const std::vector<API_Guid>& rigid = segments[s]->rigidSegments;
			const size_t parts = std::max<size_t> (rigid.size (), 1);
			for (size_t k = 0; k < parts; ++k) {
				Int32 ids = 1;
				const double a = from + (to - from) * static_cast<double> (k) / static_cast<double> (parts);
				const double b = from + (to - from) * static_cast<double> (k + 1) / static_cast<double> (parts);
				ModelBody body = StraightBody (section, Add (points[s], Scale (direction, a)), Add (points[s], Scale (direction, b)), ids);
				if (!body.faces.empty ())
					pieces.push_back ({ rigid.empty () ? segments[s]->guid : rigid[k], std::move (body) });
			}
		}
		const size_t node = s + 1;
		if (node + 1 >= count)
			continue;
		const Section after = SectionOf (*segments[node]);
		if (bends[node].turns && section.Sound ()) {
			Int32 ids = 1;
			const Vec3 start = Sub (points[node], Scale (direction, bends[node].tangent));
			ModelBody body = ElbowBody (section, start, direction, bends[node], ids);
			if (!body.faces.empty ())
				pieces.push_back ({ nodes[node]->elbows.front (), std::move (body) });
		}
		if (transitionLength[node] > MEPBodyTolerance) {
			Int32 ids = 1;
			const Vec3 out = Unit (Sub (points[node + 1], points[node]));
			const Vec3 start = Add (points[node], Scale (out, bends[node].tangent));
			ModelBody body = TransitionBody (section, after, start, Add (start, Scale (out, transitionLength[node])), ids);
			if (!body.faces.empty ())
				pieces.push_back ({ nodes[node]->transitions.front (), std::move (body) });
		}
	}
	return pieces;
}

// ---- components and flexible segments -------------------------------------------------------

// The component's frame: x along its direction, y along its rotation vector (made square to x).
Frame ComponentFrame (const ACAPI::MEP::Orientation& orientation)
{
	Vec3 x = Unit (Of (orientation.direction));
	if (Length (x) < 0.5)
		x = { 1.0, 0.0, 0.0 };
	Vec3 y = Unit (Sub (Of (orientation.rotation), Scale (x, Dot (Of (orientation.rotation), x))));
	if (Length (y) < 0.5)
		y = FrameAlong (x).across;
	return { x, y, Cross (x, y) };
}

// A component's size along its frame: its own plan size, else its library part's A, B and height;
// a side still unknown reaches as far as its ports and their sections do from its anchor point,
// and one still of no size takes the smallest size of the others.
std::optional<Vec3> ComponentSize (const ProjectState& project, const MEPObjectData& component, const Frame& frame)
{
	double size[3] = { 0.0, 0.0, 0.0 };
	if (const LibraryPartData* part = FindMEPComponentPart (project, component.libraryPart); part != nullptr) {
		size[0] = part->a;
		size[1] = part->b;
		for (const StoredAddPar& par : part->params)
			if (std::strncmp (par.name, "ZZYZX", sizeof (par.name)) == 0 && par.typeID == APIParT_Length)
				size[2] = par.value.real;
	}
	if (component.xSize > 0.0)
		size[0] = component.xSize;
	if (component.ySize > 0.0)
		size[1] = component.ySize;
	const Vec3 axes[3] = { frame.along, frame.across, frame.up };
	double reach[3] = { 0.0, 0.0, 0.0 };
	for (const API_Guid& guid : component.ports) {
		const MEPPortData* port = FindMEPPort (project, guid);
		if (port == nullptr)
			continue;
		const Frame portFrame = ComponentFrame (port->orientation);
		const double height = port->shape == 1 ? port->width : port->height;
		for (const double u : { -0.5, 0.5 })
			for (const double v : { -0.5, 0.5 }) {
				const Vec3 corner = Add (Sub (Of (port->position), Of (component.anchorPoint)),
										 Add (Scale (portFrame.across, u * port->width), Scale (portFrame.up, v * height)));
				for (size_t k = 0; k < 3; ++k)
					reach[k] = std::max (reach[k], std::abs (Dot (corner, axes[k])));
			}
	}
	for (size_t k = 0; k < 3; ++k)
		if (!(size[k] > MEPBodyTolerance) || !std::isfinite (size[k]))
			size[k] = 2.0 * reach[k];
	double smallest = 0.0;
	for (size_t k = 0; k < 3; ++k)
		if (size[k] > MEPBodyTolerance && (smallest == 0.0 || size[k] < smallest))
			smallest = size[k];
	if (!(smallest > MEPBodyTolerance))
		return std::nullopt;
	for (size_t k = 0; k < 3; ++k)
		if (!(size[k] > MEPBodyTolerance))
			size[k] = smallest;
	return Vec3 { size[0], size[1], size[2] };
}

ModelBody ComponentBody (const ProjectState& project, const MEPObjectData& component, Int32& nextPolygonId)
{
	const Frame frame = ComponentFrame (component.orientation);
	const std::optional<Vec3> size = ComponentSize (project, component, frame);
	if (!size.has_value ())
		return {};
	const Section box { 0, size->y, size->z, 4 };
	const Vec3 centre = Of (component.anchorPoint);
	const std::vector<API_Coord> ring = SectionRing (box);
	return LoftBody ({ PlacedRing (ring, box, Sub (centre, Scale (frame.along, size->x / 2.0)), frame),
					   PlacedRing (ring, box, Add (centre, Scale (frame.along, size->x / 2.0)), frame) },
					 0, nextPolygonId);
}

// A flexible segment: its own section, else its first port's, along its control points.
std::vector<ModelBody> FlexibleBodies (const ProjectState& project, const MEPObjectData& flexible, Int32& nextPolygonId)
{
	Section section { flexible.shape, flexible.width, flexible.height, 4 };
	if (!section.Sound () && !flexible.ports.empty ())
		if (const MEPPortData* port = FindMEPPort (project, flexible.ports.front ()); port != nullptr)
			section = { port->shape, port->width, port->height, 4 };
	std::vector<ModelBody> bodies;
	if (!section.Sound ())
		return bodies;
	for (size_t i = 0; i + 1 < flexible.controlPoints.size (); ++i) {
		const Vec3 a = Of (flexible.controlPoints[i]), b = Of (flexible.controlPoints[i + 1]);
		if (Length (Sub (b, a)) <= MEPBodyTolerance)
			continue;
		ModelBody body = StraightBody (section, a, b, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	return bodies;
}

bool IsComponent (MEPKind kind)
{
	switch (kind) {
		case MEPKind::Terminal: case MEPKind::Accessory: case MEPKind::Equipment: case MEPKind::Fitting: case MEPKind::Branch:
		case MEPKind::TakeOff: case MEPKind::ElectricalPanel: case MEPKind::ElectricalDevice:
			return true;
		default:
			return false;
	}
}

// The route a part belongs to: a segment's or node's owner, a rigid segment's segment's, an
// elbow's or transition's node's.
const MEPObjectData* RouteOf (const ProjectState& project, const MEPObjectData& object)
{
	const MEPObjectData* current = &object;
	for (int hop = 0; hop < 3 && current != nullptr; ++hop) {
		if (current->kind == MEPKind::RoutingElement)
			return current;
		current = FindMEPObject (project, current->owner);
	}
	return nullptr;
}

void Renumber (ModelBody& body, Int32& nextPolygonId)
{
	for (BodyFace& face : body.faces)
		face.polygonId = nextPolygonId++;
}

}

bool MEPHoldsBodies (const ProjectState& project, const API_Guid& guid)
{
	const MEPObjectData* object = FindMEPObject (project, guid);
	return object != nullptr &&
		   (object->kind == MEPKind::RoutingElement || object->kind == MEPKind::FlexibleSegment || mepbody::IsComponent (object->kind));
}

std::optional<MEPDisplay> MEPDisplayOf (const ProjectState& project, const API_Guid& guid)
{
	const MEPObjectData* object = FindMEPObject (project, guid);
	if (object == nullptr)
		return std::nullopt;
	MEPDisplay display;
	if (const MEPObjectData* route = mepbody::RouteOf (project, *object); route != nullptr) {
		display.symbolic = route->floorPlanDisplayOption == static_cast<Int32> (ACAPI::MEP::FloorPlanDisplayOption::Symbolic);
		display.atUpperDisplayLimit = route->cutPlanePosition == static_cast<Int32> (ACAPI::MEP::CutPlanePosition::AtUpperDisplayLimit);
		display.mepSystem = API_AttributeIndex (route->mepSystem);
	}
	return display;
}

std::vector<ModelBody> MEPBodies (const ProjectState& project, const API_Guid& guid, bool ownPiece, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const MEPObjectData* object = FindMEPObject (project, guid);
	if (object == nullptr)
		return bodies;
	if (mepbody::IsComponent (object->kind)) {
		ModelBody body = mepbody::ComponentBody (project, *object, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
		return bodies;
	}
	if (object->kind == MEPKind::FlexibleSegment)
		return mepbody::FlexibleBodies (project, *object, nextPolygonId);
	const bool route = object->kind == MEPKind::RoutingElement;
	if (!route && !ownPiece)
		return bodies;
	const MEPObjectData* owner = mepbody::RouteOf (project, *object);
	if (owner == nullptr)
		return bodies;
	// A segment's pieces are its rigid segments', a node's its elbows' and transitions'.
	std::vector<API_Guid> wanted { guid };
	wanted.insert (wanted.end (), object->rigidSegments.begin (), object->rigidSegments.end ());
	wanted.insert (wanted.end (), object->elbows.begin (), object->elbows.end ());
	wanted.insert (wanted.end (), object->transitions.begin (), object->transitions.end ());
	for (mepbody::RoutePiece& piece : mepbody::RouteLayout (project, *owner)) {
		if (!route && std::find (wanted.begin (), wanted.end (), piece.part) == wanted.end ())
			continue;
		mepbody::Renumber (piece.body, nextPolygonId);
		bodies.push_back (std::move (piece.body));
	}
	return bodies;
}

namespace {

// A section shows an MEP element whose bodies its band crosses: each face seen from above.
std::vector<ExternalPlanOutlines> MEPSectionOutlines (const ProjectState& project)
{
	std::vector<ExternalPlanOutlines> shown;
	for (const API_Guid& guid : MEPOf (project).order) {
		if (!MEPHoldsBodies (project, guid))
			continue;
		API_Elem_Head header {};
		header.guid = guid;
		if (!FindExternalElementHeader (project, header))
			continue;
		Int32 nextPolygonId = 1;
		ExternalPlanOutlines element { guid, header.layer, {} };
		for (const ModelBody& body : MEPBodies (project, guid, false, nextPolygonId))
			for (const BodyFace& face : body.faces) {
				std::vector<API_Coord>& outline = element.outlines.emplace_back ();
				for (UInt32 v : face.vertices)
					outline.push_back ({ body.vertices[v].x, body.vertices[v].y });
			}
		if (!element.outlines.empty ())
			shown.push_back (std::move (element));
	}
	return shown;
}

const bool mepSectionOutlinesInstalled = (SetExternalOutlineReader (&MEPSectionOutlines), true);

}

}
