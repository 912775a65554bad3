// The surface members of roofs: a single-plane roof in its sloped plane, a multi-plane roof one
// member per plane.
#include "Analytical/AnalyticalGeneration.hpp"
#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model::generation {

namespace {

// The plane z = z0 + slopeX x + slopeY y.
struct RoofPlane {
	double z0 = 0.0, slopeX = 0.0, slopeY = 0.0;
	double At (double x, double y) const { return z0 + slopeX * x + slopeY * y; }
	API_Coord3D Normal () const
	{
		const double n = std::sqrt (slopeX * slopeX + slopeY * slopeY + 1.0);
		return { -slopeX / n, -slopeY / n, 1.0 / n };
	}
};

API_AnalyticalSurfaceMember RoofMemberBase (const ElementData& data)
{
	const API_RoofType& roof = data.element.roof;
	API_AnalyticalSurfaceMember member;
	member.memberType = API_AnalyticalMemberType_Roof;
	member.elemGuid = data.element.header.guid;
	member.surfaceType = API_AnalyticalSurface_Plane;
	member.thickness = roof.thickness;
	member.materialAttrIndex = roof.buildingMaterial.ToInt32_Deprecated ();
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical2DFEM_Shell;
	member.cylinderSurface.axisDirection = { 0.0, 0.0, 1.0 };
	return member;
}

void PutOnPlane (GeneratedSurfaceMember& surface, const RoofPlane& plane, const API_Coord& base, const API_Coord& along)
{
	API_AnalyticalSurfaceMember& member = surface.member;
	member.planeSurface.basePoint = { base.x, base.y, plane.At (base.x, base.y) };
	member.planeSurface.normalVector = plane.Normal ();
	// Horizontal along the given direction, which lies in the plane when it runs square to the slope.
	const double alongZ = plane.slopeX * along.x + plane.slopeY * along.y;
	const double n = std::sqrt (along.x * along.x + along.y * along.y + alongZ * alongZ);
	member.lcsXVector = n > 0 ? API_Coord3D { along.x / n, along.y / n, alongZ / n } : API_Coord3D { 1.0, 0.0, 0.0 };
	// Arc edges lifted onto the plane.
	const auto lift = [&] (GS::Array<API_AnalyticalCurve>& contour) {
		for (API_AnalyticalCurve& edge : contour)
			for (API_Coord3D& mid : edge.midCoords)
				mid.z = plane.At (mid.x, mid.y);
	};
	lift (member.contour);
	for (GS::Array<API_AnalyticalCurve>& hole : member.holeContours)
		lift (hole);
}

std::vector<API_Coord3D> OnPlane (const std::vector<API_Coord>& corners, const RoofPlane& plane)
{
	std::vector<API_Coord3D> points;
	for (const API_Coord& c : corners)
		points.push_back ({ c.x, c.y, plane.At (c.x, c.y) });
	return points;
}

bool ConvexCounterClockwise (const std::vector<API_Coord>& polygon)
{
	for (size_t i = 0; i < polygon.size (); ++i) {
		const API_Coord& a = polygon[i];
		const API_Coord& b = polygon[(i + 1) % polygon.size ()];
		const API_Coord& c = polygon[(i + 2) % polygon.size ()];
		if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-12)
			return false;
	}
	return true;
}

// A multi-plane roof over a convex pivot polygon: each pivot edge's plane rises inward at the
// levels' slopes and holds where that edge is the nearest, split into a band per level; one
// member per band, through the middle of the thickness.
bool AddMultiPlaneRoof (GeneratedSurfaceMember& surface, Builder& builder, const ElementData& data, const std::vector<ShapeContour>& contours,
						double pivotLevel)
{
	const API_RoofType& roof = data.element.roof;
	if (roof.roofClass != API_PolyRoofID || contours.size () != 1 || !data.memo.pivotPolyCoords.has_value () || roof.levelNum < 1 || roof.levelNum > 16 ||
		!(std::abs (std::cos (roof.levelData[0].levelAngle)) > 1e-3))
		return false;
	ElementMemoData pivotMemo;
	pivotMemo.coords = data.memo.pivotPolyCoords;
	pivotMemo.pends = data.memo.pivotPolyEnds;
	const std::vector<ShapeContour> pivots = ContoursOfMemo (pivotMemo);
	std::vector<API_Coord> pivot = pivots.size () == 1 ? pivots.front ().corners : std::vector<API_Coord> {};
	std::vector<API_Coord> footprint = contours.front ().corners;
	if (PlanSignedArea (footprint) < 0.0)
		std::reverse (footprint.begin (), footprint.end ());
	if (PlanSignedArea (pivot) < 0.0)
		std::reverse (pivot.begin (), pivot.end ());
	if (pivot.size () < 3 || footprint.size () < 3 || !ConvexCounterClockwise (pivot) || !ConvexCounterClockwise (footprint))
		return false;
	const size_t levels = static_cast<size_t> (roof.levelNum);
	std::vector<double> starts { 0.0 };
	for (size_t k = 1; k < levels; ++k) {
		const double slope = std::tan (roof.levelData[k - 1].levelAngle);
		if (!(slope > 0.0))
			return false;
		starts.push_back (starts.back () + (roof.levelData[k].levelHeight - roof.levelData[k - 1].levelHeight) / slope);
	}
	struct Edge { API_Coord origin, inward, along; };
	std::vector<Edge> edges;
	for (size_t i = 0; i < pivot.size (); ++i) {
		const API_Coord& a = pivot[i];
		const API_Coord& b = pivot[(i + 1) % pivot.size ()];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length > NodeTolerance)
			edges.push_back ({ a, { -(b.y - a.y) / length, (b.x - a.x) / length }, { (b.x - a.x) / length, (b.y - a.y) / length } });
	}
	const double halfThickness = roof.thickness / std::cos (roof.levelData[0].levelAngle) / 2.0;
	std::vector<API_AnalyticalSurfaceMember> planes;
	for (size_t i = 0; i < edges.size (); ++i) {
		const Edge& own = edges[i];
		const double ownC = -(own.inward.x * own.origin.x + own.inward.y * own.origin.y);
		std::vector<API_Coord> region = footprint;
		for (size_t j = 0; j < edges.size () && region.size () >= 3; ++j) {
			if (j == i)
				continue;
			const Edge& other = edges[j];
			const double otherC = -(other.inward.x * other.origin.x + other.inward.y * other.origin.y);
			region = PlanKeepWhere (region, [&] (const API_Coord& p) {
				return (other.inward.x * p.x + other.inward.y * p.y + otherC) - (own.inward.x * p.x + own.inward.y * p.y + ownC);
			});
		}
		for (size_t k = 0; k < levels && region.size () >= 3; ++k) {
			std::vector<API_Coord> band = region;
			const auto distance = [&] (const API_Coord& p) { return own.inward.x * p.x + own.inward.y * p.y + ownC; };
			if (k > 0)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return distance (p) - starts[k]; });
			if (k + 1 < levels)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return starts[k + 1] - distance (p); });
			if (band.size () < 3 || !(std::abs (PlanSignedArea (band)) > 1e-9))
				continue;
			// height = pivotLevel + (h_k - h_0) + (d - start_k) tan(angle_k) + half the thickness
			const double slope = std::tan (roof.levelData[k].levelAngle);
			RoofPlane plane;
			plane.slopeX = slope * own.inward.x;
			plane.slopeY = slope * own.inward.y;
			plane.z0 = pivotLevel + (roof.levelData[k].levelHeight - roof.levelData[0].levelHeight) + (ownC - starts[k]) * slope + halfThickness;
			GeneratedSurfaceMember piece;
			piece.member = surface.member;
			AddContour (piece, builder, OnPlane (band, plane), false);
			PutOnPlane (piece, plane, own.origin, own.along);
			if (planes.empty ())
				surface.idMapping = piece.idMapping;
			planes.push_back (std::move (piece.member));
		}
	}
	if (planes.empty ())
		return false;
	surface.member = planes.front ();
	surface.planes = std::move (planes);
	return true;
}

}

// A single-plane roof rises from its pivot line (on its underside) toward the line's left when
// posSign is set; its member lies in the middle of the thickness. Other roofs that cannot be
// resolved into planes lie flat at their level.
void AddRoof (GeneratedAnalyticalModel& model, Builder& builder, const ProjectState& project, const ElementData& data, const OpeningsByHost& openings)
{
	const API_RoofType& roof = data.element.roof;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (contours.empty ())
		return;
	const double pivotLevel = StoryLevel (project, data.element.header.floorInd) + roof.level;
	GeneratedSurfaceMember surface;
	surface.member = RoofMemberBase (data);
	if (!AddMultiPlaneRoof (surface, builder, data, contours, pivotLevel)) {
		RoofPlane plane;
		plane.z0 = pivotLevel + roof.thickness / 2.0;
		API_Coord along { 1.0, 0.0 };
		API_Coord base = contours.front ().corners.empty () ? API_Coord {} : contours.front ().corners.front ();
		const double dx = roof.baseLineEnd.x - roof.baseLineBeg.x, dy = roof.baseLineEnd.y - roof.baseLineBeg.y;
		const double length = std::hypot (dx, dy);
		const double cosine = std::cos (roof.angle);
		if (roof.roofClass == API_PlaneRoofID && length > NodeTolerance && std::abs (cosine) > 1e-3) {
			const double rise = std::tan (roof.angle) * (roof.posSign ? 1.0 : -1.0);
			plane.slopeX = rise * -dy / length;
			plane.slopeY = rise * dx / length;
			plane.z0 = pivotLevel - plane.slopeX * roof.baseLineBeg.x - plane.slopeY * roof.baseLineBeg.y + roof.thickness / std::abs (cosine) / 2.0;
			along = { dx / length, dy / length };
			base = roof.baseLineBeg;
		}
		for (size_t c = 0; c < contours.size (); ++c)
			if (contours[c].corners.size () >= 3 || (contours[c].corners.size () == 2 && contours[c].arcAngles.size () == 2))
				AddContour (surface, builder, OnPlane (contours[c].corners, plane), c > 0, contours[c].arcAngles);
		PutOnPlane (surface, plane, base, along);
		AddOpeningHoles (surface, builder, OpeningsOf (openings, surface.member.elemGuid), surface.member.planeSurface.basePoint,
						 surface.member.planeSurface.normalVector);
	}
	model.surfaceElements.push_back (surface.member.elemGuid);
	model.surfaces.emplace (surface.member.elemGuid, std::move (surface));
}
}
