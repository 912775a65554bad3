// The bodies of skylights and the holes they cut into their roofs. A skylight's hole is the plan
// rectangle its placement names on its roof's box (width along x, height along y from the box's
// south-west corner), as its hole polygon gives it; its body is the part of the roof's plate over
// that rectangle, between the underside and the top of the roof plane it sits in: what the hole
// takes out, as a window's body is what it takes out of its wall.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"
#include "Elements/ElementAccess.hpp"
#include "Model3D/RoofPlaneRegions.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);

// Named apart: the folder is built as one unit.
namespace skylightbody {

constexpr double SkylightTolerance = 1e-9;

// The skylight's rectangle in plan, counter-clockwise; none for one of no size or not in a roof.
std::optional<std::vector<API_Coord>> SkylightRectangle (const ProjectState& project, const ElementData& skylight, const ElementData& roof)
{
	const API_SkylightType& record = skylight.element.skylight;
	const double width = record.openingBase.width, height = record.openingBase.height;
	if (roof.element.header.type.typeID != API_RoofID || !(width > SkylightTolerance) || !(height > SkylightTolerance))
		return std::nullopt;
	const std::optional<API_Box3D> box = ElementBoundsOf (project, roof);
	if (!box.has_value ())
		return std::nullopt;
	const double x = box->xMin + record.objLoc, y = box->yMin + record.lower;
	return std::vector<API_Coord> { { x, y }, { x + width, y }, { x + width, y + height }, { x, y + height } };
}

double DistanceToSegment (const API_Coord& p, const API_Coord& a, const API_Coord& b)
{
	const double dx = b.x - a.x, dy = b.y - a.y;
	const double length2 = dx * dx + dy * dy;
	const double t = length2 > 0.0 ? std::clamp (((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
	return std::hypot (p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Whether the convex rectangle lies inside the outline with room to spare: no corner on or past
// its edges and no edge of the outline reaching into it.
bool StrictlyInside (const std::vector<API_Coord>& rectangle, const std::vector<API_Coord>& outline)
{
	constexpr double Margin = 1e-6;
	for (const API_Coord& corner : rectangle) {
		if (!PlanPointInside (outline, corner))
			return false;
		for (size_t i = 0; i < outline.size (); ++i)
			if (DistanceToSegment (corner, outline[i], outline[(i + 1) % outline.size ()]) < Margin)
				return false;
	}
	for (const API_Coord& corner : outline)
		if (PlanPointInside (rectangle, corner))
			return false;
	return true;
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

std::vector<std::vector<API_Coord>> SkylightHolesOf (const ProjectState& project, const ElementData& roof, const std::vector<API_Coord>& outline)
{
	std::vector<std::vector<API_Coord>> holes;
	if (roof.element.header.type.typeID != API_RoofID || outline.size () < 3)
		return holes;
	for (const ElementData* skylight : PartsOf (project, roof.element.header.guid, { API_SkylightID }))
		if (const std::optional<std::vector<API_Coord>> rectangle = skylightbody::SkylightRectangle (project, *skylight, roof);
			rectangle.has_value () && skylightbody::StrictlyInside (*rectangle, outline))
			holes.push_back (*rectangle);
	return holes;
}

std::vector<ModelBody> SkylightBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const ElementData* roof = FindElement (project, data.element.skylight.owner);
	if (roof == nullptr)
		return bodies;
	const std::optional<std::vector<API_Coord>> rectangle = skylightbody::SkylightRectangle (project, data, *roof);
	if (!rectangle.has_value () || !(roof->element.roof.thickness > 0.0))
		return bodies;
	// One body per roof plane the rectangle reaches into, as thick as the roof square to that plane.
	for (const RoofPlanePiece& piece : RoofPlanePiecesOf (project, *roof)) {
		const std::optional<HeightPlane> bottom = skylightbody::PlaneOfPiece (piece);
		if (!bottom.has_value ())
			continue;
		std::vector<API_Coord> face;
		for (const Vec3& corner : piece.corners)
			face.push_back ({ corner.x, corner.y });
		const std::vector<API_Coord> inside = PlanClipToConvex (PlanCounterClockwise (face), *rectangle);
		if (inside.size () < 3 || std::abs (PlanSignedArea (inside)) <= 1e-12)
			continue;
		PrismSpec spec;
		spec.contours.push_back (inside);
		spec.bottom = *bottom;
		spec.top = *bottom;
		spec.top.z0 += roof->element.roof.thickness / piece.normal.z;
		ModelBody body = MakePrismBody (spec, 0, nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	return bodies;
}

}
