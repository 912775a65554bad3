// The bodies of skylights and the holes they cut into their roofs. A skylight's hole is the plan
// rectangle its placement names on its roof's box (width along x, height along y from the box's
// south-west corner), as its hole polygon gives it; its body is the part of the roof's plate over
// that rectangle, between the underside and the top of the roof plane it sits in: what the hole
// takes out, as a window's body is what it takes out of its wall. A rectangle reaching past the
// roof's outline takes out what lies within it. In a shell the rectangle is placed on the box of
// the shell's bodies and goes plumb through them.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"
#include "Elements/ElementAccess.hpp"
#include "Model3D/PlanRegionCuts.hpp"
#include "Model3D/RoofPlaneRegions.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace skylightbody {

constexpr double SkylightTolerance = 1e-9;

// The plan box of a shell's bodies: a shell has no plan polygon to be placed on.
std::optional<API_Box3D> ShellPlanBox (const ProjectState& project, const ElementData& shell)
{
	Int32 ids = 1;
	API_Box3D box { 1e30, 1e30, 0.0, -1e30, -1e30, 0.0 };
	for (const ModelBody& body : ShellBodies (project, shell, ids))
		for (const Vec3& v : body.vertices) {
			box.xMin = std::min (box.xMin, v.x);
			box.yMin = std::min (box.yMin, v.y);
			box.xMax = std::max (box.xMax, v.x);
			box.yMax = std::max (box.yMax, v.y);
		}
	return box.xMin <= box.xMax ? std::optional<API_Box3D> (box) : std::nullopt;
}

// The skylight's rectangle in plan, counter-clockwise, from its host's box; none for one of no
// size or not in a roof or shell.
std::optional<std::vector<API_Coord>> SkylightRectangle (const ProjectState& project, const ElementData& skylight, const ElementData& host)
{
	const API_SkylightType& record = skylight.element.skylight;
	const double width = record.openingBase.width, height = record.openingBase.height;
	const API_ElemTypeID type = host.element.header.type.typeID;
	if ((type != API_RoofID && type != API_ShellID) || !(width > SkylightTolerance) || !(height > SkylightTolerance))
		return std::nullopt;
	const std::optional<API_Box3D> box = type == API_RoofID ? ElementPlanBoundsOf (project, host) : ShellPlanBox (project, host);
	if (!box.has_value ())
		return std::nullopt;
	const double x = box->xMin + record.objLoc, y = box->yMin + record.lower;
	return std::vector<API_Coord> { { x, y }, { x + width, y }, { x + width, y + height }, { x, y + height } };
}

// The plane of a roof piece's underside as a height plane.
std::optional<HeightPlane> PlaneOfPiece (const RoofPlanePiece& piece)
{
	if (piece.corners.empty () || !(piece.normal.z > 1e-6))
		return std::nullopt;
	HeightPlane plane;
	plane.slopeX = -piece.normal.x / piece.normal.z;
	plane.slopeY = -piece.normal.y / piece.normal.z;
	const Vec3& c = piece.corners.front ();
	plane.z0 = c.z - plane.slopeX * c.x - plane.slopeY * c.y;
	return plane;
}

}

std::optional<std::vector<API_Coord>> SkylightHoleRectangle (const ProjectState& project, const ElementData& skylight)
{
	const ElementData* host = FindElement (project, skylight.element.skylight.owner);
	if (host == nullptr || skylight.element.header.type.typeID != API_SkylightID)
		return std::nullopt;
	return skylightbody::SkylightRectangle (project, skylight, *host);
}

std::vector<std::vector<API_Coord>> SkylightHoleContours (const ProjectState& project, const ElementData& skylight)
{
	const ElementData* host = FindElement (project, skylight.element.skylight.owner);
	const std::optional<std::vector<API_Coord>> rectangle = SkylightHoleRectangle (project, skylight);
	if (host == nullptr || !rectangle.has_value ())
		return {};
	std::vector<PlanLoop> region;
	if (host->element.header.type.typeID == API_ShellID) {
		const std::optional<API_Box3D> box = skylightbody::ShellPlanBox (project, *host);
		if (!box.has_value ())
			return {};
		region.push_back (PlanLoopOf ({ { box->xMin, box->yMin }, { box->xMax, box->yMin }, { box->xMax, box->yMax }, { box->xMin, box->yMax } }, {}, 0, true));
	} else {
		const std::vector<ShapeContour> contours = ContoursOfMemo (host->memo);
		for (size_t c = 0; c < contours.size (); ++c)
			region.push_back (PlanLoopOf (ChordCorners (contours[c].corners, contours[c].arcAngles), {}, 0, c == 0));
	}
	// Where the rectangle falls into pieces, the largest is the hole.
	std::vector<std::vector<API_Coord>> contours;
	double largest = 0.0;
	for (const std::vector<PlanLoop>& polygon : PlanPolygonsOf (PlanRegionInside (region, *rectangle, 0)))
		if (const double area = PlanRegionArea (polygon); area > largest) {
			largest = area;
			contours.clear ();
			for (const PlanLoop& loop : polygon)
				contours.push_back (loop.corners);
		}
	return contours;
}

std::optional<API_Coord3D> TopOfRoofOrShellNear (const ProjectState& project, const ElementData& host, const API_Coord& point)
{
	Int32 ids = 1;
	switch (host.element.header.type.typeID) {
		case API_ShellID:	return TopOfBodiesNear (ShellBodies (project, host, ids), point);
		case API_RoofID:	return TopOfBodiesNear (RoofBodiesOf (project, host, false, ids), point);
		default:			return std::nullopt;
	}
}

std::vector<std::vector<API_Coord>> SkylightRectanglesOf (const ProjectState& project, const ElementData& host)
{
	std::vector<std::vector<API_Coord>> rectangles;
	const API_ElemTypeID type = host.element.header.type.typeID;
	if (type != API_RoofID && type != API_ShellID)
		return rectangles;
	for (const ElementData* skylight : PartsOf (project, host.element.header.guid, { API_SkylightID }))
		if (std::optional<std::vector<API_Coord>> rectangle = skylightbody::SkylightRectangle (project, *skylight, host))
			rectangles.push_back (std::move (*rectangle));
	return rectangles;
}

std::vector<ModelBody> CutShellBodies (const ProjectState& project, const ElementData& shell, std::unordered_set<API_Guid>* cutExactly,
									   Int32& nextPolygonId)
{
	const Int32 first = nextPolygonId;
	std::vector<ModelBody> bodies = ShellBodies (project, shell, nextPolygonId);
	std::vector<std::vector<API_Coord>> holes = SkylightRectanglesOf (project, shell);
	if (cutExactly != nullptr) {
		// A plumb cut of pieces would leave a seam between them: the others go along their extrusion.
		std::vector<PlumbOpeningHole> convex = PlumbOpeningHolesOf (project, shell);
		std::erase_if (convex, [] (const PlumbOpeningHole& hole) { return hole.pieces.size () != 1; });
		for (std::vector<API_Coord>& hole : HolesThrough (convex, bodies, cutExactly))
			holes.push_back (std::move (hole));
	}
	if (holes.empty ())
		return bodies;
	Int32 scratch = 1;
	for (ModelBody& body : bodies)
		for (const std::vector<API_Coord>& hole : holes)
			body = CutByPlumbPrism (body, hole, false, APISurfaceType_HoleSide, scratch);
	nextPolygonId = first;
	for (ModelBody& body : bodies)
		for (BodyFace& face : body.faces)
			face.polygonId = nextPolygonId++;
	std::erase_if (bodies, [] (const ModelBody& body) { return body.faces.empty (); });
	return bodies;
}

std::vector<ModelBody> SkylightBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const ElementData* roof = FindElement (project, data.element.skylight.owner);
	if (roof == nullptr)
		return bodies;
	const std::optional<std::vector<API_Coord>> rectangle = skylightbody::SkylightRectangle (project, data, *roof);
	if (!rectangle.has_value ())
		return bodies;
	// In a shell: the part of each of its skins within the hole, through its thickness.
	if (roof->element.header.type.typeID == API_ShellID) {
		Int32 ids = 1;
		for (const ModelBody& skin : ShellBodies (project, *roof, ids))
			if (ModelBody body = CutByPlumbPrism (skin, *rectangle, true, APISurfaceType_Side, nextPolygonId); !body.faces.empty ())
				bodies.push_back (std::move (body));
		return bodies;
	}
	if (!(roof->element.roof.thickness > 0.0))
		return bodies;
	// One body per roof plane the rectangle reaches into, as thick as the roof square to that plane,
	// over the part of the rectangle the plane holds (less the roof's own holes).
	const std::vector<ShapeContour> holes = ContoursOfMemo (roof->memo);
	for (const RoofPlanePiece& piece : RoofPlanePiecesOf (project, *roof)) {
		const std::optional<HeightPlane> bottom = skylightbody::PlaneOfPiece (piece);
		if (!bottom.has_value ())
			continue;
		std::vector<API_Coord> outline;
		for (const Vec3& corner : piece.corners)
			outline.push_back ({ corner.x, corner.y });
		std::vector<PlanLoop> region { PlanLoopOf (std::move (outline), {}, APISurfaceType_Side, true) };
		for (size_t h = 1; h < holes.size (); ++h)
			region.push_back (PlanLoopOf (ChordCorners (holes[h].corners, holes[h].arcAngles), {}, APISurfaceType_HoleSide, false));
		for (const std::vector<PlanLoop>& polygon : PlanPolygonsOf (PlanRegionInside (region, *rectangle, APISurfaceType_HoleSide))) {
			PrismSpec spec;
			for (const PlanLoop& loop : polygon)
				spec.contours.push_back (loop.corners);
			spec.bottom = *bottom;
			spec.top = *bottom;
			spec.top.z0 += roof->element.roof.thickness / piece.normal.z;
			ModelBody body = MakePrismBody (spec, 0, nextPolygonId);
			if (!body.faces.empty ())
				bodies.push_back (std::move (body));
		}
	}
	return bodies;
}

}
