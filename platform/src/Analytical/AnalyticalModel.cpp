// Generating the analytical members from the elements' geometry, with their nodes and connections.
#include "Analytical/AnalyticalModel.hpp"
#include "Analytical/AnalyticalGeneration.hpp"
#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Elements/WallHosting.hpp"
#include "Library/OpeningPlace.hpp"
#include "ACAPI/Opening.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace acstub::model {

namespace generation {

constexpr double GridCell = 2.0;		// meters: the cell of the spatial index of contour edges

struct CacheKey {
	const void* elements = nullptr;
	UInt64      stamp = 0;
	size_t      count = 0;
	UInt64      epoch = 0;
	bool operator== (const CacheKey&) const = default;
};

struct Cache {
	std::mutex                                 mutex;
	UInt64                                     epoch = 1;
	CacheKey                                   key;
	std::shared_ptr<GeneratedAnalyticalModel> model;
};

Cache& TheCache ()
{
	static Cache cache;
	return cache;
}

double StoryLevel (const ProjectState& project, short floorInd)
{
	const API_StoryType* story = FindStory (project, floorInd);
	return story != nullptr ? story->level : 0.0;
}

struct NodeKey {
	Int64 x, y, z;
	bool operator== (const NodeKey&) const = default;
};
struct NodeKeyHash {
	size_t operator() (const NodeKey& k) const noexcept
	{
		return std::hash<Int64> () (k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
	}
};

struct CellKey {
	Int64 x, y, z;
	bool operator== (const CellKey&) const = default;
};
struct CellKeyHash {
	size_t operator() (const CellKey& k) const noexcept
	{
		return std::hash<Int64> () (k.x * 73856093LL ^ k.y * 19349663LL ^ k.z * 83492791LL);
	}
};

API_Coord3D Sub (const API_Coord3D& a, const API_Coord3D& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double Dot (const API_Coord3D& a, const API_Coord3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length (const API_Coord3D& a) { return std::sqrt (Dot (a, a)); }

class Builder {
public:
	explicit Builder (GeneratedAnalyticalModel& model) : model (model) {}

	// Points on the same millimetre grid point share a node; so does a point closer than the
	// tolerance to a node of a neighbouring grid point, which rounding put on the other side.
	API_AnalyticalNode Node (const API_Coord3D& at)
	{
		const NodeKey key { std::llround (at.x / NodeTolerance), std::llround (at.y / NodeTolerance), std::llround (at.z / NodeTolerance) };
		if (const auto found = nodes.find (key); found != nodes.end ())
			return { found->second.id, at };
		for (Int64 dx = -1; dx <= 1; ++dx)
			for (Int64 dy = -1; dy <= 1; ++dy)
				for (Int64 dz = -1; dz <= 1; ++dz) {
					const auto near = nodes.find ({ key.x + dx, key.y + dy, key.z + dz });
					if (near != nodes.end () && Length (Sub (near->second.at, at)) < NodeTolerance)
						return { near->second.id, at };
				}
		const Int32 id = model.nextNodeId++;
		nodes.emplace (key, PlacedNode { id, at });
		return { id, at };
	}

	void Touch (Int32 nodeId, const API_Guid& member) { membersAtNode[nodeId].push_back (member); }

	void AddContourEdge (const API_Guid& member, const API_Coord3D& a, const API_Coord3D& b)
	{
		// Widened by the tolerance, so that a point just across a cell border from the edge finds it.
		Edge edge { member, a, b };
		const double t = NodeTolerance;
		Index (edges.size (), { std::min (a.x, b.x) - t, std::min (a.y, b.y) - t, std::min (a.z, b.z) - t },
			   { std::max (a.x, b.x) + t, std::max (a.y, b.y) + t, std::max (a.z, b.z) + t });
		edges.push_back (edge);
	}

	// An arc from a through mid to b; three points in a row are a straight edge.
	void AddContourArc (const API_Guid& member, const API_Coord3D& a, const API_Coord3D& mid, const API_Coord3D& b)
	{
		Edge edge { member, a, b };
		if (!ArcThrough (a, mid, b, edge)) {
			AddContourEdge (member, a, b);
			return;
		}
		// The arc's box: its points at steps short enough that the arc bulges past a chord by
		// less than the tolerance it is widened with.
		API_Coord3D lo = a, hi = a;
		const int steps = 16;
		for (int k = 1; k <= steps; ++k) {
			const API_Coord3D p = ArcPoint (edge, edge.sweep * k / steps);
			lo = { std::min (lo.x, p.x), std::min (lo.y, p.y), std::min (lo.z, p.z) };
			hi = { std::max (hi.x, p.x), std::max (hi.y, p.y), std::max (hi.z, p.z) };
		}
		const double bulge = edge.radius * (1.0 - std::cos (edge.sweep / steps / 2.0)) + NodeTolerance;
		Index (edges.size (), { lo.x - bulge, lo.y - bulge, lo.z - bulge }, { hi.x + bulge, hi.y + bulge, hi.z + bulge });
		edges.push_back (edge);
	}

	// A finished surface member's outline and holes, each plane's for a multi-plane roof: only
	// then are arc edges where they end up (a roof lifts their middles onto its plane).
	void IndexSurface (const GeneratedSurfaceMember& surface)
	{
		const auto index = [&] (const API_Guid& member, const GS::Array<API_AnalyticalCurve>& contour) {
			for (const API_AnalyticalCurve& edge : contour)
				if (edge.type == API_AnalyticalCurve_Arc && !edge.midCoords.IsEmpty ())
					AddContourArc (member, edge.begNode.coord, edge.midCoords[0], edge.endNode.coord);
				else
					AddContourEdge (member, edge.begNode.coord, edge.endNode.coord);
		};
		const auto indexMember = [&] (const API_AnalyticalSurfaceMember& member) {
			index (member.elemGuid, member.contour);
			for (const GS::Array<API_AnalyticalCurve>& hole : member.holeContours)
				index (member.elemGuid, hole);
		};
		if (surface.planes.empty ())
			indexMember (surface.member);
		for (const API_AnalyticalSurfaceMember& plane : surface.planes)
			indexMember (plane);
	}

	// The members whose contour or axis passes through the point.
	void MembersThrough (const API_Coord3D& p, std::vector<API_Guid>& found) const
	{
		const auto test = [&] (size_t index) {
			const Edge& e = edges[index];
			if (Distance (e, p) <= NodeTolerance && std::find (found.begin (), found.end (), e.member) == found.end ())
				found.push_back (e.member);
		};
		if (const auto cell = grid.find (Cell (p)); cell != grid.end ())
			for (size_t index : cell->second)
				test (index);
		for (size_t index : longEdges)
			test (index);
	}

	void Connect (const API_Guid& a, const API_Guid& b)
	{
		if (a == b)
			return;
		std::vector<API_Guid>& listA = model.connections[a];
		if (std::find (listA.begin (), listA.end (), b) == listA.end ())
			listA.push_back (b);
		std::vector<API_Guid>& listB = model.connections[b];
		if (std::find (listB.begin (), listB.end (), a) == listB.end ())
			listB.push_back (a);
	}

	void ConnectSharedNodes ()
	{
		for (const auto& [node, members] : membersAtNode)
			for (size_t i = 0; i < members.size (); ++i)
				for (size_t j = i + 1; j < members.size (); ++j)
					Connect (members[i], members[j]);
	}

private:
	// A straight edge from a to b, or an arc of radius around center, turning by sweep (> 0)
	// from a about normal; u and v span its plane, u toward a.
	struct Edge {
		API_Guid    member;
		API_Coord3D a, b;
		bool        arc = false;
		API_Coord3D center {}, normal {}, u {}, v {};
		double      radius = 0.0, sweep = 0.0;
	};

	static API_Coord3D Cross (const API_Coord3D& p, const API_Coord3D& q)
	{
		return { p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x };
	}

	static bool ArcThrough (const API_Coord3D& a, const API_Coord3D& mid, const API_Coord3D& b, Edge& edge)
	{
		// The circle through three points: its center in their plane, equally far from all three.
		const API_Coord3D ab = Sub (mid, a), ac = Sub (b, a);
		const API_Coord3D n = Cross (ab, ac);
		const double n2 = Dot (n, n);
		if (!(n2 > 1e-18 * Dot (ab, ab) * Dot (ac, ac)) || !(n2 > 0.0))
			return false;
		const API_Coord3D t1 = Cross (n, ab), t2 = Cross (ac, n);
		const double f1 = Dot (ac, ac) / (2.0 * n2), f2 = Dot (ab, ab) / (2.0 * n2);
		const API_Coord3D toCenter { t1.x * f1 + t2.x * f2, t1.y * f1 + t2.y * f2, t1.z * f1 + t2.z * f2 };
		edge.arc = true;
		edge.center = { a.x + toCenter.x, a.y + toCenter.y, a.z + toCenter.z };
		edge.radius = Length (toCenter);
		const double nl = std::sqrt (n2);
		edge.normal = { n.x / nl, n.y / nl, n.z / nl };
		edge.u = { -toCenter.x / edge.radius, -toCenter.y / edge.radius, -toCenter.z / edge.radius };
		edge.v = Cross (edge.normal, edge.u);
		edge.sweep = AngleOnArc (edge, b);
		return edge.radius > 0.0 && edge.sweep > 0.0;
	}

	// The angle of p about the arc's normal, from its start, in [0, 2 pi).
	static double AngleOnArc (const Edge& e, const API_Coord3D& p)
	{
		const API_Coord3D d = Sub (p, e.center);
		double angle = std::atan2 (Dot (d, e.v), Dot (d, e.u));
		if (angle < 0.0)
			angle += 2.0 * M_PI;
		return angle;
	}

	static API_Coord3D ArcPoint (const Edge& e, double angle)
	{
		const double c = std::cos (angle) * e.radius, s = std::sin (angle) * e.radius;
		return { e.center.x + e.u.x * c + e.v.x * s, e.center.y + e.u.y * c + e.v.y * s, e.center.z + e.u.z * c + e.v.z * s };
	}

	static double Distance (const Edge& e, const API_Coord3D& p)
	{
		if (!e.arc) {
			const API_Coord3D d = Sub (e.b, e.a);
			const double len2 = Dot (d, d);
			const double t = std::clamp (len2 > 0 ? Dot (Sub (p, e.a), d) / len2 : 0.0, 0.0, 1.0);
			return Length (Sub (p, { e.a.x + d.x * t, e.a.y + d.y * t, e.a.z + d.z * t }));
		}
		// The nearest point of the whole circle, when it lies on the arc; else the nearer end.
		const API_Coord3D d = Sub (p, e.center);
		const double off = Dot (d, e.normal);
		const API_Coord3D inPlane { d.x - e.normal.x * off, d.y - e.normal.y * off, d.z - e.normal.z * off };
		if (Length (inPlane) > 1e-12 && AngleOnArc (e, p) <= e.sweep)
			return std::hypot (Length (inPlane) - e.radius, off);
		return std::min (Length (Sub (p, e.a)), Length (Sub (p, e.b)));
	}

	void Index (size_t index, const API_Coord3D& lo, const API_Coord3D& hi)
	{
		const CellKey from = Cell (lo), to = Cell (hi);
		if ((to.x - from.x + 1) * (to.y - from.y + 1) * (to.z - from.z + 1) > 4096) {
			longEdges.push_back (index);
			return;
		}
		for (Int64 x = from.x; x <= to.x; ++x)
			for (Int64 y = from.y; y <= to.y; ++y)
				for (Int64 z = from.z; z <= to.z; ++z)
					grid[{ x, y, z }].push_back (index);
	}

	static CellKey Cell (const API_Coord3D& p)
	{
		return { static_cast<Int64> (std::floor (p.x / GridCell)), static_cast<Int64> (std::floor (p.y / GridCell)),
				 static_cast<Int64> (std::floor (p.z / GridCell)) };
	}

	GeneratedAnalyticalModel&                            model;
	struct PlacedNode {
		Int32       id;
		API_Coord3D at;
	};
	std::unordered_map<NodeKey, PlacedNode, NodeKeyHash> nodes;
	std::unordered_map<Int32, std::vector<API_Guid>>     membersAtNode;
	std::vector<Edge>                                    edges;
	std::unordered_map<CellKey, std::vector<size_t>, CellKeyHash> grid;
	std::vector<size_t>                                  longEdges;
};

API_AnalyticalCrossSection SectionOf (const API_AssemblySegmentData& segment)
{
	API_AnalyticalCrossSection section;
	section.width = segment.nominalWidth;
	section.height = segment.nominalHeight;
	if (segment.modelElemStructureType == API_ProfileStructure) {
		section.type = API_AnalyticalCrossSection_Attribute;
		section.profileAttrIndex = segment.profileAttr.ToInt32_Deprecated ();
	} else {
		section.type = segment.circleBased ? API_AnalyticalCrossSection_Circle : API_AnalyticalCrossSection_Rectangle;
	}
	section.materialAttrIndices.Push (segment.buildingMaterial.ToInt32_Deprecated ());
	section.alignment = API_AnalyticalAlignment_Center;
	return section;
}

API_AnalyticalCurve Line (const API_AnalyticalNode& a, const API_AnalyticalNode& b)
{
	API_AnalyticalCurve curve;
	curve.type = API_AnalyticalCurve_Line;
	curve.begNode = a;
	curve.endNode = b;
	return curve;
}

// middle, when given, makes the member an arc from beg through it to end (a beam bowed in elevation).
void AddCurveMember (GeneratedAnalyticalModel& model, Builder& builder, const ElementData& data, const API_Coord3D& beg, const API_Coord3D& end,
					 const API_AssemblySegmentData* segment, double curveAngle, const std::optional<API_Coord3D>& middle = std::nullopt)
{
	const API_Guid guid = data.element.header.guid;
	API_AnalyticalCurveMember member;
	member.memberType = AnalyticalMemberTypeOf (data.element.header.type.typeID);
	member.elemGuid = guid;
	if (segment != nullptr)
		member.crossSection = SectionOf (*segment);
	member.curve = Line (builder.Node (beg), builder.Node (end));
	if (std::abs (curveAngle) > 1e-9) {
		// A horizontally curved beam: its arc's point halfway between the ends.
		member.curve.type = API_AnalyticalCurve_Arc;
		const double chordX = end.x - beg.x, chordY = end.y - beg.y;
		const double chord = std::hypot (chordX, chordY);
		const double sagitta = chord / 2.0 * std::tan (curveAngle / 4.0);
		member.curve.midCoords.Push ({ (beg.x + end.x) / 2.0 + chordY / chord * sagitta, (beg.y + end.y) / 2.0 - chordX / chord * sagitta, (beg.z + end.z) / 2.0 });
	} else if (middle.has_value ()) {
		member.curve.type = API_AnalyticalCurve_Arc;
		member.curve.midCoords.Push (*middle);
	}
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical1DFEM_Standard;
	builder.Touch (member.curve.begNode.nodeId, guid);
	builder.Touch (member.curve.endNode.nodeId, guid);
	if (member.curve.type == API_AnalyticalCurve_Line)
		builder.AddContourEdge (guid, beg, end);
	else
		builder.AddContourArc (guid, beg, member.curve.midCoords[0], end);
	model.curveElements.push_back (guid);
	model.curves.emplace (guid, std::move (member));
}

// An arc from a to b turning by angle (counter-clockwise positive): its point halfway along.
API_Coord3D ArcMiddle (const API_Coord3D& a, const API_Coord3D& b, double angle)
{
	const double chordX = b.x - a.x, chordY = b.y - a.y;
	const double chord = std::hypot (chordX, chordY);
	const double sagitta = chord / 2.0 * std::tan (angle / 4.0);
	return { (a.x + b.x) / 2.0 + chordY / chord * sagitta, (a.y + b.y) / 2.0 - chordX / chord * sagitta, (a.z + b.z) / 2.0 };
}

// arcAngles, when given, turns edge i (from point i to the next) into an arc of that angle.
void AddContour (GeneratedSurfaceMember& surface, Builder& builder, const std::vector<API_Coord3D>& points, bool hole,
				 const std::vector<double>& arcAngles)
{
	GS::Array<API_AnalyticalCurve> contour;
	std::vector<API_AnalyticalNode> nodes;
	for (const API_Coord3D& p : points)
		nodes.push_back (builder.Node (p));
	const Int32 contourIndex = hole ? static_cast<Int32> (surface.member.holeContours.GetSize ()) + 1 : 0;
	for (size_t i = 0; i < nodes.size (); ++i) {
		const API_AnalyticalNode& a = nodes[i];
		const API_AnalyticalNode& b = nodes[(i + 1) % nodes.size ()];
		API_AnalyticalCurve edge = Line (a, b);
		const double angle = i < arcAngles.size () ? arcAngles[i] : 0.0;
		if (std::abs (angle) > 1e-9 && Length (Sub (b.coord, a.coord)) > NodeTolerance) {
			edge.type = API_AnalyticalCurve_Arc;
			edge.midCoords.Push (ArcMiddle (a.coord, b.coord, angle));
		}
		contour.Push (edge);
		builder.Touch (a.nodeId, surface.member.elemGuid);
		const API_AnalyticalElemPartId elemPart { surface.member.elemGuid, contourIndex, static_cast<Int32> (i) };
		surface.idMapping.edges.Add ({ contourIndex, static_cast<Int32> (i), 0 }, GS::Array<API_AnalyticalElemPartId> { elemPart });
		surface.idMapping.vertices.Add ({ contourIndex, static_cast<Int32> (i), 0 }, GS::Array<API_AnalyticalElemPartId> { elemPart });
	}
	if (hole)
		surface.member.holeContours.Push (std::move (contour));
	else
		surface.member.contour = std::move (contour);
}

// Windows and doors cut their rectangle, width by height from the sill, into the wall's surface,
// placed where the opening transformation puts them; the part outside the wall is left off.
void AddWallHoles (GeneratedSurfaceMember& surface, Builder& builder, const ProjectState& project, const ElementData& wallData,
				   const std::vector<const ElementData*>& openings, double bottom, double top)
{
	const API_WallType& wall = wallData.element.wall;
	const AnalyticalArc& arc = surface.arc;
	const double length = std::hypot (wall.endC.x - wall.begC.x, wall.endC.y - wall.begC.y);
	const double runLength = arc.curved ? std::abs (arc.sweep) * arc.radius : length;
	for (const ElementData* opening : openings) {
		const API_WindowType& record = WallOpeningRecord (opening->element);
		API_Coord point {}, direction {};
		if (!(record.openingBase.width > 0.0) || !(record.openingBase.height > 0.0) || !OpeningPlaceInWall (project, *opening, point, direction))
			continue;
		const double sill = bottom + record.lower;
		const double low = std::max (bottom, sill), high = std::min (top, sill + record.openingBase.height);
		// Where the opening's middle lies along the wall, from its start.
		double at = (point.x - wall.begC.x) * direction.x + (point.y - wall.begC.y) * direction.y;
		if (arc.curved) {
			double turn = std::atan2 (point.y - arc.center.y, point.x - arc.center.x) - arc.begAngle;
			while (turn * arc.sweep < -1e-9)
				turn += arc.sweep > 0 ? 2.0 * M_PI : -2.0 * M_PI;
			at = std::abs (turn) * arc.radius;
		}
		const double from = std::max (0.0, at - record.openingBase.width / 2.0), to = std::min (runLength, at + record.openingBase.width / 2.0);
		if (!(high - low > NodeTolerance) || !(to - from > NodeTolerance))
			continue;
		const auto place = [&] (double s) -> API_Coord {
			if (!arc.curved)
				return { wall.begC.x + (wall.endC.x - wall.begC.x) * s / length, wall.begC.y + (wall.endC.y - wall.begC.y) * s / length };
			const double angle = arc.begAngle + (arc.sweep > 0 ? 1.0 : -1.0) * s / arc.radius;
			return { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle) };
		};
		const API_Coord a = place (from), b = place (to);
		const double turn = arc.curved ? (arc.sweep > 0 ? 1.0 : -1.0) * (to - from) / arc.radius : 0.0;
		AddContour (surface, builder, { { a.x, a.y, low }, { b.x, b.y, low }, { b.x, b.y, high }, { a.x, a.y, high } }, true,
					{ turn, 0.0, -turn, 0.0 });
	}
}

// An Opening cuts the wall, slab or roof it names when it runs across the member's plane: its
// outline where its extrusion meets the plane.
std::vector<HoleOutline> OpeningOutlinesOnPlane (const std::vector<const ElementData*>& openings, const API_Coord3D& base, const API_Coord3D& normal)
{
	std::vector<HoleOutline> outlines;
	for (const ElementData* opening : openings) {
		if (opening->opening == nullptr)
			continue;
		const ACAPI::Element::OpeningState& state = *opening->opening;
		const ACAPI::Element::OpeningGeometryValues& frame = state.geometry;
		const ACAPI::Element::OpeningExtrusionValues& extrusion = state.extrusion;
		const double across = Dot (frame.extrusion, normal);
		if (std::abs (across) < 1e-6)
			continue;
		const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
		const double width = extrusion.width, height = circle ? extrusion.width : extrusion.height;
		if (!frame.polygon.has_value () && (!(width > 0.0) || !(height > 0.0)))
			continue;
		// The anchor names which point of the rectangle the frame's origin is.
		const int column = static_cast<int> (extrusion.anchor) % 3, row = static_cast<int> (extrusion.anchor) / 3;
		const double cx = circle ? 0.0 : (1 - column) * width / 2.0;
		const double cy = circle ? 0.0 : (row - 1) * height / 2.0;
		const auto onPlane = [&] (double u, double v) -> API_Coord3D {
			const API_Coord3D p { frame.anchor.x + frame.xAxis.x * u + frame.yAxis.x * v, frame.anchor.y + frame.xAxis.y * u + frame.yAxis.y * v,
								  frame.anchor.z + frame.xAxis.z * u + frame.yAxis.z * v };
			const double t = Dot (Sub (base, p), normal) / across;
			return { p.x + frame.extrusion.x * t, p.y + frame.extrusion.y * t, p.z + frame.extrusion.z * t };
		};
		if (frame.polygon.has_value () && frame.polygon->GetContourCount () > 0 && frame.polygon->GetContour (0).GetVertexCount () >= 3) {
			// The opening's own outline, in the frame from its anchor point.
			std::vector<API_Coord3D> points;
			for (const Geometry::Point2D& v : frame.polygon->GetContour (0).GetVertices ())
				points.push_back (onPlane (v.x, v.y));
			outlines.push_back ({ std::move (points), {} });
		} else if (circle) {
			std::vector<API_Coord3D> points { onPlane (width / 2.0, 0.0), onPlane (-width / 2.0, 0.0) };
			const double turn = frame.xAxis.x * frame.yAxis.y - frame.xAxis.y * frame.yAxis.x > 0 ? M_PI : -M_PI;
			outlines.push_back ({ std::move (points), { turn, turn } });
		} else {
			outlines.push_back ({ { onPlane (cx - width / 2.0, cy - height / 2.0), onPlane (cx + width / 2.0, cy - height / 2.0),
									onPlane (cx + width / 2.0, cy + height / 2.0), onPlane (cx - width / 2.0, cy + height / 2.0) },
								  {} });
		}
	}
	return outlines;
}

void AddOpeningHoles (GeneratedSurfaceMember& surface, Builder& builder, const std::vector<const ElementData*>& openings, const API_Coord3D& base,
					  const API_Coord3D& normal)
{
	for (const HoleOutline& outline : OpeningOutlinesOnPlane (openings, base, normal))
		AddContour (surface, builder, outline.points, true, outline.arcAngles);
}

// A point of a curved wall's face unrolled: x runs along the arc from the wall's start (meters),
// y is the height.
struct RunPoint {
	double x = 0.0, y = 0.0;
};

double ArcSign (const AnalyticalArc& arc) { return arc.sweep > 0 ? 1.0 : -1.0; }
double RunLength (const AnalyticalArc& arc) { return std::abs (arc.sweep) * arc.radius; }

// Measured from the arc's middle, so points a little before the start or past the end stay near.
double RunOf (const AnalyticalArc& arc, double x, double y)
{
	const double turn = std::remainder (std::atan2 (y - arc.center.y, x - arc.center.x) - (arc.begAngle + arc.sweep / 2.0), 2.0 * M_PI);
	return arc.radius * ArcSign (arc) * turn + RunLength (arc) / 2.0;
}

double AngleAtRun (const AnalyticalArc& arc, double run) { return arc.begAngle + ArcSign (arc) * run / arc.radius; }

// The unrolled loop cut to a stretch of the wall's face, the corners inside straight runs dropped,
// so a level edge stays one arc and an upright one one line; nothing when too little is left.
std::vector<RunPoint> ClipToFace (std::vector<RunPoint> loop, double fromRun, double toRun, double bottom, double top)
{
	loop = PlanKeepWhere (loop, [&] (const RunPoint& p) { return p.x - fromRun; });
	loop = PlanKeepWhere (loop, [&] (const RunPoint& p) { return toRun - p.x; });
	loop = PlanKeepWhere (loop, [&] (const RunPoint& p) { return p.y - bottom; });
	loop = PlanKeepWhere (loop, [&] (const RunPoint& p) { return top - p.y; });
	std::vector<RunPoint> kept;
	for (size_t i = 0; i < loop.size (); ++i) {
		const RunPoint& prev = kept.empty () ? loop[(i + loop.size () - 1) % loop.size ()] : kept.back ();
		const RunPoint& p = loop[i];
		const RunPoint& next = loop[(i + 1) % loop.size ()];
		const double ax = p.x - prev.x, ay = p.y - prev.y, bx = next.x - p.x, by = next.y - p.y;
		const double la = std::hypot (ax, ay), lb = std::hypot (bx, by);
		if (la <= NodeTolerance / 10.0 || (lb > 0.0 && std::abs (ax * by - ay * bx) <= 1e-9 * la * lb && ax * bx + ay * by > 0.0))
			continue;
		kept.push_back (p);
	}
	if (kept.size () < 3 || !(std::abs (PlanSignedArea (kept)) > NodeTolerance * NodeTolerance))
		return {};
	return kept;
}

// An Opening through a curved wall: each point of its outline carried along the extrusion to
// where it meets the wall's cylinder, on the side the opening's anchor meets it; edges that stay
// level follow the arc, others run as short lines between points on the cylinder.
void AddCurvedWallOpeningHoles (GeneratedSurfaceMember& surface, Builder& builder, const std::vector<const ElementData*>& openings)
{
	const AnalyticalArc& arc = surface.arc;
	if (!(arc.radius > 0.0) || !std::isfinite (arc.radius) || !std::isfinite (arc.sweep))
		return;
	for (const ElementData* opening : openings) {
		const ACAPI::Element::OpeningState& state = *opening->opening;
		const ACAPI::Element::OpeningGeometryValues& frame = state.geometry;
		const ACAPI::Element::OpeningExtrusionValues& extrusion = state.extrusion;
		const double across = frame.extrusion.x * frame.extrusion.x + frame.extrusion.y * frame.extrusion.y;
		if (!(across > 1e-12))
			continue;	// an upright extrusion runs along the wall, never through it
		const bool circle = extrusion.shapeType == ACAPI::Element::ShapeType::Circular;
		const double width = extrusion.width, height = circle ? extrusion.width : extrusion.height;
		// The outline in the opening's frame, from its anchor point.
		std::vector<Geometry::Point2D> corners;
		if (frame.polygon.has_value () && frame.polygon->GetContourCount () > 0 && frame.polygon->GetContour (0).GetVertexCount () >= 3) {
			corners = frame.polygon->GetContour (0).GetVertices ();
		} else if (width > 0.0 && height > 0.0 && !circle) {
			const int column = static_cast<int> (extrusion.anchor) % 3, row = static_cast<int> (extrusion.anchor) / 3;
			const double cx = (1 - column) * width / 2.0, cy = (row - 1) * height / 2.0;
			corners = { { cx - width / 2.0, cy - height / 2.0 }, { cx + width / 2.0, cy - height / 2.0 },
						{ cx + width / 2.0, cy + height / 2.0 }, { cx - width / 2.0, cy + height / 2.0 } };
		}
		if (corners.empty () && circle && width > 0.0) {
			constexpr int CircleSteps = 48;
			for (int k = 0; k < CircleSteps; ++k)
				corners.push_back ({ width / 2.0 * std::cos (2.0 * M_PI * k / CircleSteps), width / 2.0 * std::sin (2.0 * M_PI * k / CircleSteps) });
		}
		if (corners.size () < 3)
			continue;
		// The two crossings of a line with the cylinder, as distances along the extrusion.
		const auto crossings = [&] (const API_Coord3D& p, double& nearer, double& farther) {
			const double dx = p.x - arc.center.x, dy = p.y - arc.center.y;
			const double b = dx * frame.extrusion.x + dy * frame.extrusion.y;
			const double disc = b * b - across * (dx * dx + dy * dy - arc.radius * arc.radius);
			if (disc < 0.0)
				return false;
			nearer = (-b - std::sqrt (disc)) / across;
			farther = (-b + std::sqrt (disc)) / across;
			return true;
		};
		const auto onWall = [&] (const API_Coord3D& p, double t) -> bool {
			const double run = RunOf (arc, p.x + frame.extrusion.x * t, p.y + frame.extrusion.y * t);
			return run >= -NodeTolerance && run <= RunLength (arc) + NodeTolerance;
		};
		double nearer = 0.0, farther = 0.0;
		if (!crossings (frame.anchor, nearer, farther))
			continue;
		// The crossing on the wall's arc, the one closer to the anchor when both are.
		bool useFarther = std::abs (farther) < std::abs (nearer);
		if (onWall (frame.anchor, useFarther ? nearer : farther) && !onWall (frame.anchor, useFarther ? farther : nearer))
			useFarther = !useFarther;
		bool missed = false;
		const auto project = [&] (double u, double v) -> RunPoint {
			const API_Coord3D p { frame.anchor.x + frame.xAxis.x * u + frame.yAxis.x * v, frame.anchor.y + frame.xAxis.y * u + frame.yAxis.y * v,
								  frame.anchor.z + frame.xAxis.z * u + frame.yAxis.z * v };
			if (!crossings (p, nearer, farther)) {
				missed = true;
				return {};
			}
			const double t = useFarther ? farther : nearer;
			return { RunOf (arc, p.x + frame.extrusion.x * t, p.y + frame.extrusion.y * t), p.z + frame.extrusion.z * t };
		};
		// Runs taken on past the seam behind the wall, so the loop stays whole.
		const double around = 2.0 * M_PI * arc.radius;
		const auto unwrapped = [&] (RunPoint p, double run) {
			p.x += std::round ((run - p.x) / around) * around;
			return p;
		};
		std::vector<RunPoint> loop;
		for (size_t i = 0; i < corners.size () && !missed; ++i) {
			const Geometry::Point2D& a = corners[i];
			const Geometry::Point2D& b = corners[(i + 1) % corners.size ()];
			const RunPoint pa = unwrapped (project (a.x, a.y), loop.empty () ? RunLength (arc) / 2.0 : loop.back ().x);
			const RunPoint pb = unwrapped (project (b.x, b.y), pa.x);
			const RunPoint pm = unwrapped (project ((a.x + b.x) / 2.0, (a.y + b.y) / 2.0), pa.x);
			// An edge that bends on the cylinder goes in steps short enough to stay within a tenth
			// of the tolerance of its image.
			const double dx = pb.x - pa.x, dy = pb.y - pa.y, chord = std::hypot (dx, dy);
			const double bend = chord > 0.0 ? std::abs (dx * (pm.y - pa.y) - dy * (pm.x - pa.x)) / chord : 0.0;
			const int steps = bend < NodeTolerance / 10.0 ? 1 : std::min (16, static_cast<int> (std::ceil (std::sqrt (bend / (NodeTolerance / 10.0)))));
			loop.push_back (pa);
			for (int k = 1; k < steps; ++k)
				loop.push_back (unwrapped (project (a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps), loop.back ().x));
		}
		if (missed)
			continue;	// the outline reaches past the cylinder's side
		const std::vector<RunPoint> face = ClipToFace (loop, 0.0, RunLength (arc), arc.bottom, arc.top);
		if (face.empty ())
			continue;
		std::vector<API_Coord3D> points;
		std::vector<double> turns;
		for (size_t i = 0; i < face.size (); ++i) {
			const RunPoint& p = face[i];
			const RunPoint& next = face[(i + 1) % face.size ()];
			const double angle = AngleAtRun (arc, p.x);
			points.push_back ({ arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle), p.y });
			turns.push_back (std::abs (next.y - p.y) < 1e-9 ? ArcSign (arc) * (next.x - p.x) / arc.radius : 0.0);
		}
		AddContour (surface, builder, points, true, turns);
	}
}

const std::vector<const ElementData*>& OpeningsOf (const OpeningsByHost& openings, const API_Guid& host)
{
	static const std::vector<const ElementData*> none;
	const auto found = openings.find (host);
	return found != openings.end () ? found->second : none;
}

void AddWall (GeneratedAnalyticalModel& model, Builder& builder, const ProjectState& project, const ElementData& data, const OpeningsByHost& openings,
			  const OpeningsByHost& cutOpenings)
{
	const API_WallType& wall = data.element.wall;
	const double bottom = StoryLevel (project, data.element.header.floorInd) + wall.bottomOffset;
	const double top = bottom + wall.height;
	GeneratedSurfaceMember surface;
	API_AnalyticalSurfaceMember& member = surface.member;
	member.memberType = API_AnalyticalMemberType_Wall;
	member.elemGuid = data.element.header.guid;
	member.thickness = wall.thickness;
	member.materialAttrIndex = wall.buildingMaterial.ToInt32_Deprecated ();
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical2DFEM_Wall;
	const double dx = wall.endC.x - wall.begC.x, dy = wall.endC.y - wall.begC.y;
	const double length = std::hypot (dx, dy);
	const API_Coord3D along = length > 0 ? API_Coord3D { dx / length, dy / length, 0.0 } : API_Coord3D { 1.0, 0.0, 0.0 };
	member.lcsXVector = along;
	member.planeSurface.basePoint = { wall.begC.x, wall.begC.y, bottom };
	member.planeSurface.normalVector = { -along.y, along.x, 0.0 };
	member.cylinderSurface.axisDirection = { 0.0, 0.0, 1.0 };
	if (std::abs (wall.angle) > 1e-9 && length > 0) {
		// A curved wall: the center lies to the left of the chord for a positive angle.
		const double radius = length / (2.0 * std::sin (std::abs (wall.angle) / 2.0));
		const double toCenter = radius * std::cos (wall.angle / 2.0) * (wall.angle > 0 ? 1.0 : -1.0);
		const API_Coord3D center { (wall.begC.x + wall.endC.x) / 2.0 - along.y * toCenter, (wall.begC.y + wall.endC.y) / 2.0 + along.x * toCenter, bottom };
		member.surfaceType = API_AnalyticalSurface_Cylinder;
		member.cylinderSurface.basePoint = center;
		member.cylinderSurface.referenceRay = { (wall.begC.x - center.x) / radius, (wall.begC.y - center.y) / radius, 0.0 };
		surface.arc = { true, center, radius, std::atan2 (wall.begC.y - center.y, wall.begC.x - center.x), wall.angle, bottom, top };
	} else {
		member.surfaceType = API_AnalyticalSurface_Plane;
	}
	// A curved wall's two horizontal edges follow its arc, there and back.
	const double sweep = surface.arc.curved ? surface.arc.sweep : 0.0;
	AddContour (surface, builder,
				{ { wall.begC.x, wall.begC.y, bottom }, { wall.endC.x, wall.endC.y, bottom }, { wall.endC.x, wall.endC.y, top }, { wall.begC.x, wall.begC.y, top } },
				false, { sweep, 0.0, -sweep, 0.0 });
	AddWallHoles (surface, builder, project, data, OpeningsOf (openings, member.elemGuid), bottom, top);
	if (surface.arc.curved)
		AddCurvedWallOpeningHoles (surface, builder, OpeningsOf (cutOpenings, member.elemGuid));
	else
		AddOpeningHoles (surface, builder, OpeningsOf (cutOpenings, member.elemGuid), member.planeSurface.basePoint, member.planeSurface.normalVector);
	model.surfaceElements.push_back (member.elemGuid);
	model.surfaces.emplace (member.elemGuid, std::move (surface));
}

void AddSlab (GeneratedAnalyticalModel& model, Builder& builder, const ProjectState& project, const ElementData& data, const OpeningsByHost& cutOpenings)
{
	const API_SlabType& slab = data.element.slab;
	const double top = StoryLevel (project, data.element.header.floorInd) + slab.level;
	const double plane = top - slab.thickness / 2.0;
	GeneratedSurfaceMember surface;
	API_AnalyticalSurfaceMember& member = surface.member;
	member.memberType = API_AnalyticalMemberType_Slab;
	member.elemGuid = data.element.header.guid;
	member.surfaceType = API_AnalyticalSurface_Plane;
	member.thickness = slab.thickness;
	member.materialAttrIndex = slab.buildingMaterial.ToInt32_Deprecated ();
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical2DFEM_Plate;
	member.lcsXVector = { 1.0, 0.0, 0.0 };
	member.planeSurface.normalVector = { 0.0, 0.0, 1.0 };
	member.cylinderSurface.axisDirection = { 0.0, 0.0, 1.0 };
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (!contours.empty () && !contours.front ().corners.empty ())
		member.planeSurface.basePoint = { contours.front ().corners.front ().x, contours.front ().corners.front ().y, plane };
	// The outline first, then the holes; arc edges stay arcs.
	for (size_t c = 0; c < contours.size (); ++c) {
		std::vector<API_Coord3D> points;
		for (const API_Coord& corner : contours[c].corners)
			points.push_back ({ corner.x, corner.y, plane });
		if (points.size () >= 3 || (points.size () == 2 && contours[c].arcAngles.size () == 2))
			AddContour (surface, builder, points, c > 0, contours[c].arcAngles);
	}
	AddOpeningHoles (surface, builder, OpeningsOf (cutOpenings, member.elemGuid), member.planeSurface.basePoint, member.planeSurface.normalVector);
	model.surfaceElements.push_back (member.elemGuid);
	model.surfaces.emplace (member.elemGuid, std::move (surface));
}

std::shared_ptr<GeneratedAnalyticalModel> Generate (const ProjectState& project)
{
	auto model = std::make_shared<GeneratedAnalyticalModel> ();
	Builder builder (*model);
	const OpeningsByHost wallOpenings = WallOpeningsOf (project);
	OpeningsByHost cutOpenings;
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data != nullptr && data->element.header.type.typeID == API_SkylightID)
			cutOpenings[data->element.skylight.owner].push_back (data);
		if (data == nullptr || data->element.header.type.typeID != API_OpeningID || data->opening == nullptr)
			continue;
		std::vector<API_Guid> hosts = data->opening->cutElements;
		if (data->opening->parent.has_value () && std::find (hosts.begin (), hosts.end (), *data->opening->parent) == hosts.end ())
			hosts.push_back (*data->opening->parent);
		for (const API_Guid& host : hosts)
			cutOpenings[host].push_back (data);
	}
	for (const API_Guid& guid : project.elementOrder) {
		const ElementData* data = FindElement (project, guid);
		if (data == nullptr || !IsNullGuid (data->database))
			continue;
		const StoredRecord& record = data->element;
		switch (record.header.type.typeID) {
			case API_ColumnID: {
				const API_ColumnType& column = record.column;
				const double bottom = StoryLevel (project, record.header.floorInd) + column.bottomOffset;
				const auto& segments = data->memo.columnSegments;
				const API_AssemblySegmentData* segment = segments.has_value () && !segments->empty () ? &segments->front ().assemblySegmentData : nullptr;
				// A slanted column's axis leans as its bodies do.
				const API_Coord top = ColumnFrameOf (project, *data).At ({ 0.0, 0.0 }, bottom + column.height);
				AddCurveMember (*model, builder, *data, { column.origoPos.x, column.origoPos.y, bottom }, { top.x, top.y, bottom + column.height },
								segment, 0.0);
				break;
			}
			case API_BeamID: {
				const API_BeamType& beam = record.beam;
				const double level = StoryLevel (project, record.header.floorInd) + beam.level;
				const auto& segments = data->memo.beamSegments;
				const API_AssemblySegmentData* segment = segments.has_value () && !segments->empty () ? &segments->front ().assemblySegmentData : nullptr;
				// A slanted beam's end rises over its length on the plan as its bodies do.
				const double chord = std::hypot (beam.endC.x - beam.begC.x, beam.endC.y - beam.begC.y);
				const double arc = beam.beamShape == API_HorizontallyCurvedBeam ? std::abs (beam.curveAngle) : 0.0;
				const double planLength = arc > 1e-9 ? chord / (2.0 * std::sin (arc / 2.0)) * arc : chord;
				// Bowed in elevation, its axis is the arc through its ends that its bodies follow: its crown halfway.
				const std::optional<API_Coord3D> crown =
					BeamVerticalArcOf (beam).has_value () ? std::optional<API_Coord3D> (BeamAxisAt (beam, level, 0.5).point) : std::nullopt;
				AddCurveMember (*model, builder, *data, { beam.begC.x, beam.begC.y, level },
								{ beam.endC.x, beam.endC.y, level + BeamSlopeOf (beam).rise * planLength }, segment,
								beam.beamShape == API_HorizontallyCurvedBeam ? beam.curveAngle : 0.0, crown);
				break;
			}
			case API_WallID:
				AddWall (*model, builder, project, *data, wallOpenings, cutOpenings);
				break;
			case API_SlabID:
				AddSlab (*model, builder, project, *data, cutOpenings);
				break;
			case API_RoofID:
				AddRoof (*model, builder, project, *data, cutOpenings);
				break;
			default:
				break;
		}
		if (const auto surface = model->surfaces.find (guid); surface != model->surfaces.end ())
			builder.IndexSurface (surface->second);
	}
	builder.ConnectSharedNodes ();
	// A curve member whose end lies on a surface member's contour or on another curve member's axis
	// is connected to it.
	std::vector<API_Guid> found;
	for (const API_Guid& guid : model->curveElements) {
		const API_AnalyticalCurveMember& member = model->curves.at (guid);
		for (const API_AnalyticalNode* node : { &member.curve.begNode, &member.curve.endNode }) {
			found.clear ();
			builder.MembersThrough (node->coord, found);
			for (const API_Guid& surface : found)
				builder.Connect (guid, surface);
		}
	}
	return model;
}

}

using namespace generation;

API_AnalyticalMemberType AnalyticalMemberTypeOf (API_ElemTypeID type)
{
	switch (type) {
		case API_BeamID: return API_AnalyticalMemberType_Beam;
		case API_ColumnID: return API_AnalyticalMemberType_Column;
		case API_RoofID: return API_AnalyticalMemberType_Roof;
		case API_SlabID: return API_AnalyticalMemberType_Slab;
		case API_WallID: return API_AnalyticalMemberType_Wall;
		default: return API_AnalyticalMemberType_Unknown;
	}
}

const GeneratedAnalyticalModel& GeneratedAnalyticalModelOf (const ProjectState& project)
{
	Cache& cache = TheCache ();
	std::lock_guard<std::mutex> guard (cache.mutex);
	const CacheKey key { &project, project.stamp, project.elementOrder.size (), cache.epoch };
	if (cache.model == nullptr || !(cache.key == key)) {
		cache.model = Generate (project);
		cache.key = key;
	}
	return *cache.model;
}

void ForgetGeneratedAnalyticalModel ()
{
	Cache& cache = TheCache ();
	std::lock_guard<std::mutex> guard (cache.mutex);
	++cache.epoch;
	cache.model = nullptr;
}

std::vector<API_AnalyticalSurfaceMember> SegmentSurfaceMember (const GeneratedSurfaceMember& surface, double centralAngle, Int32 firstFreeNodeId)
{
	if (!surface.planes.empty ())
		return surface.planes;
	if (!surface.arc.curved || surface.member.contour.GetSize () < 4)
		return { surface.member };
	const AnalyticalArc& arc = surface.arc;
	const size_t count = std::max<size_t> (1, static_cast<size_t> (std::ceil (std::abs (arc.sweep) / centralAngle - 1e-9)));
	std::vector<API_AnalyticalSurfaceMember> segments;
	const auto at = [&] (double angle, double z) {
		return API_Coord3D { arc.center.x + arc.radius * std::cos (angle), arc.center.y + arc.radius * std::sin (angle), z };
	};
	// The wall's own corners keep the generated model's nodes; the segments' common ends are
	// numbered once, from the first id the model has not used, so neighbours share them.
	const GS::Array<API_AnalyticalCurve>& outline = surface.member.contour;
	const auto bottomNode = [&] (size_t i) -> Int32 {
		if (i == 0) return outline[0].begNode.nodeId;
		if (i == count) return outline[0].endNode.nodeId;
		return firstFreeNodeId + static_cast<Int32> (2 * (i - 1));
	};
	const auto topNode = [&] (size_t i) -> Int32 {
		if (i == 0) return outline[2].endNode.nodeId;
		if (i == count) return outline[1].endNode.nodeId;
		return firstFreeNodeId + static_cast<Int32> (2 * (i - 1) + 1);
	};
	// A hole's corners in the segments are their own nodes, after the segments' common ends; a
	// corner on a border between two segments is one node of both.
	const Int32 firstHoleNodeId = firstFreeNodeId + static_cast<Int32> (2 * (count - 1));
	std::unordered_map<NodeKey, Int32, NodeKeyHash> holeNodes;
	for (size_t i = 0; i < count; ++i) {
		const double a0 = arc.begAngle + arc.sweep * static_cast<double> (i) / static_cast<double> (count);
		const double a1 = arc.begAngle + arc.sweep * static_cast<double> (i + 1) / static_cast<double> (count);
		API_AnalyticalSurfaceMember segment = surface.member;
		segment.surfaceType = API_AnalyticalSurface_Plane;
		const API_Coord3D p0 = at (a0, arc.bottom), p1 = at (a1, arc.bottom);
		const double len = std::hypot (p1.x - p0.x, p1.y - p0.y);
		const API_Coord3D along { (p1.x - p0.x) / len, (p1.y - p0.y) / len, 0.0 };
		segment.lcsXVector = along;
		segment.planeSurface.basePoint = p0;
		segment.planeSurface.normalVector = { -along.y, along.x, 0.0 };
		const API_Coord3D corners[4] = { p0, p1, at (a1, arc.top), at (a0, arc.top) };
		const Int32 ids[4] = { bottomNode (i), bottomNode (i + 1), topNode (i + 1), topNode (i) };
		segment.contour.Clear ();
		for (size_t k = 0; k < 4; ++k) {
			API_AnalyticalCurve edge;
			edge.type = API_AnalyticalCurve_Line;
			edge.begNode = { ids[k], corners[k] };
			edge.endNode = { ids[(k + 1) % 4], corners[(k + 1) % 4] };
			segment.contour.Push (edge);
		}
		// Each hole cut to the segment's share of the arc and laid square onto the segment's plane:
		// the segment's holes stay inside its face, and together they are the wall's.
		segment.holeContours.Clear ();
		const double fromRun = RunLength (arc) * static_cast<double> (i) / static_cast<double> (count);
		const double toRun = RunLength (arc) * static_cast<double> (i + 1) / static_cast<double> (count);
		for (const GS::Array<API_AnalyticalCurve>& hole : surface.member.holeContours) {
			if (!std::isfinite (arc.radius) || !(arc.radius > 0.0))
				break;
			std::vector<RunPoint> loop;
			for (const API_AnalyticalCurve& edge : hole) {
				RunPoint point { RunOf (arc, edge.begNode.coord.x, edge.begNode.coord.y), edge.begNode.coord.z };
				if (!loop.empty ())
					point.x += std::round ((loop.back ().x - point.x) / (2.0 * M_PI * arc.radius)) * 2.0 * M_PI * arc.radius;
				loop.push_back (point);
			}
			const std::vector<RunPoint> face = ClipToFace (loop, fromRun, toRun, arc.bottom, arc.top);
			if (face.empty ())
				continue;
			std::vector<API_AnalyticalNode> nodes;
			for (const RunPoint& p : face) {
				const double angle = AngleAtRun (arc, p.x);
				const double s = (arc.center.x + arc.radius * std::cos (angle) - p0.x) * along.x + (arc.center.y + arc.radius * std::sin (angle) - p0.y) * along.y;
				const API_Coord3D at { p0.x + along.x * s, p0.y + along.y * s, p.y };
				const NodeKey key { std::llround (at.x / NodeTolerance), std::llround (at.y / NodeTolerance), std::llround (at.z / NodeTolerance) };
				const Int32 id = holeNodes.try_emplace (key, firstHoleNodeId + static_cast<Int32> (holeNodes.size ())).first->second;
				nodes.push_back ({ id, at });
			}
			GS::Array<API_AnalyticalCurve> piece;
			for (size_t k = 0; k < nodes.size (); ++k)
				piece.Push (Line (nodes[k], nodes[(k + 1) % nodes.size ()]));
			segment.holeContours.Push (std::move (piece));
		}
		segments.push_back (std::move (segment));
	}
	return segments;
}

}
