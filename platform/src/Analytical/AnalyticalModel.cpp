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

	API_AnalyticalNode Node (const API_Coord3D& at)
	{
		const NodeKey key { std::llround (at.x / NodeTolerance), std::llround (at.y / NodeTolerance), std::llround (at.z / NodeTolerance) };
		const auto found = nodes.find (key);
		if (found != nodes.end ())
			return { found->second, at };
		const Int32 id = model.nextNodeId++;
		nodes.emplace (key, id);
		return { id, at };
	}

	void Touch (Int32 nodeId, const API_Guid& member) { membersAtNode[nodeId].push_back (member); }

	void AddContourEdge (const API_Guid& member, const API_Coord3D& a, const API_Coord3D& b)
	{
		const size_t index = edges.size ();
		edges.push_back ({ member, a, b });
		const CellKey lo = Cell ({ std::min (a.x, b.x), std::min (a.y, b.y), std::min (a.z, b.z) });
		const CellKey hi = Cell ({ std::max (a.x, b.x), std::max (a.y, b.y), std::max (a.z, b.z) });
		if ((hi.x - lo.x + 1) * (hi.y - lo.y + 1) * (hi.z - lo.z + 1) > 4096) {
			longEdges.push_back (index);
			return;
		}
		for (Int64 x = lo.x; x <= hi.x; ++x)
			for (Int64 y = lo.y; y <= hi.y; ++y)
				for (Int64 z = lo.z; z <= hi.z; ++z)
					grid[{ x, y, z }].push_back (index);
	}

	// The members whose contour or axis passes through the point.
	void MembersThrough (const API_Coord3D& p, std::vector<API_Guid>& found) const
	{
		const auto test = [&] (size_t index) {
			const Edge& e = edges[index];
			const API_Coord3D d = Sub (e.b, e.a);
			const double len2 = Dot (d, d);
			double t = len2 > 0 ? Dot (Sub (p, e.a), d) / len2 : 0.0;
			t = std::clamp (t, 0.0, 1.0);
			const API_Coord3D closest { e.a.x + d.x * t, e.a.y + d.y * t, e.a.z + d.z * t };
			if (Length (Sub (p, closest)) <= NodeTolerance && std::find (found.begin (), found.end (), e.member) == found.end ())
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
	struct Edge {
		API_Guid    member;
		API_Coord3D a, b;
	};

	static CellKey Cell (const API_Coord3D& p)
	{
		return { static_cast<Int64> (std::floor (p.x / GridCell)), static_cast<Int64> (std::floor (p.y / GridCell)),
				 static_cast<Int64> (std::floor (p.z / GridCell)) };
	}

	GeneratedAnalyticalModel&                            model;
	std::unordered_map<NodeKey, Int32, NodeKeyHash>      nodes;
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

void AddCurveMember (GeneratedAnalyticalModel& model, Builder& builder, const ElementData& data, const API_Coord3D& beg, const API_Coord3D& end,
					 const API_AssemblySegmentData* segment, double curveAngle)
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
	}
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical1DFEM_Standard;
	builder.Touch (member.curve.begNode.nodeId, guid);
	builder.Touch (member.curve.endNode.nodeId, guid);
	if (member.curve.type == API_AnalyticalCurve_Line)
		builder.AddContourEdge (guid, beg, end);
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
		} else {
			builder.AddContourEdge (surface.member.elemGuid, a.coord, b.coord);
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
	AddContour (surface, builder,
				{ { wall.begC.x, wall.begC.y, bottom }, { wall.endC.x, wall.endC.y, bottom }, { wall.endC.x, wall.endC.y, top }, { wall.begC.x, wall.begC.y, top } },
				false);
	if (surface.arc.curved) {
		// The two horizontal edges follow the arc: their middle points.
		const double mid = surface.arc.begAngle + surface.arc.sweep / 2.0;
		const API_Coord3D m { surface.arc.center.x + surface.arc.radius * std::cos (mid), surface.arc.center.y + surface.arc.radius * std::sin (mid), 0.0 };
		member.contour[0].type = API_AnalyticalCurve_Arc;
		member.contour[0].midCoords.Push ({ m.x, m.y, bottom });
		member.contour[2].type = API_AnalyticalCurve_Arc;
		member.contour[2].midCoords.Push ({ m.x, m.y, top });
	}
	AddWallHoles (surface, builder, project, data, OpeningsOf (openings, member.elemGuid), bottom, top);
	if (!surface.arc.curved)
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
				AddCurveMember (*model, builder, *data, { column.origoPos.x, column.origoPos.y, bottom },
								{ column.origoPos.x, column.origoPos.y, bottom + column.height }, segment, 0.0);
				break;
			}
			case API_BeamID: {
				const API_BeamType& beam = record.beam;
				const double level = StoryLevel (project, record.header.floorInd) + beam.level;
				const auto& segments = data->memo.beamSegments;
				const API_AssemblySegmentData* segment = segments.has_value () && !segments->empty () ? &segments->front ().assemblySegmentData : nullptr;
				AddCurveMember (*model, builder, *data, { beam.begC.x, beam.begC.y, level }, { beam.endC.x, beam.endC.y, level }, segment, beam.curveAngle);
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
		// A hole stays with the segment that holds its middle.
		segment.holeContours.Clear ();
		for (const GS::Array<API_AnalyticalCurve>& hole : surface.member.holeContours) {
			if (hole.IsEmpty ())
				continue;
			const API_Coord3D& a = hole[0].begNode.coord;
			const API_Coord3D& b = hole[0].endNode.coord;
			const double mid = std::atan2 ((a.y + b.y) / 2.0 - arc.center.y, (a.x + b.x) / 2.0 - arc.center.x);
			double turn = mid - arc.begAngle;
			while (turn * arc.sweep < 0)
				turn += arc.sweep > 0 ? 2.0 * M_PI : -2.0 * M_PI;
			const double share = turn / arc.sweep;
			if (share >= static_cast<double> (i) / static_cast<double> (count) && (share < static_cast<double> (i + 1) / static_cast<double> (count) || i + 1 == count))
				segment.holeContours.Push (hole);
		}
		segments.push_back (std::move (segment));
	}
	return segments;
}

}
