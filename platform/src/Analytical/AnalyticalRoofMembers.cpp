// The surface members of roofs: a single-plane roof in its sloped plane, a multi-plane roof one
// member per plane.
#include "Analytical/AnalyticalGeneration.hpp"
#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"
#include "Model3D/RoofPlaneRegions.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>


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

// An outline with its arcs turned into chords, for clipping.
std::vector<API_Coord> PlanChords (const HoleOutline& outline)
{
	std::vector<API_Coord> points;
	const size_t n = outline.points.size ();
	for (size_t i = 0; i < n; ++i) {
		const API_Coord3D& a = outline.points[i];
		const API_Coord3D& b = outline.points[(i + 1) % n];
		points.push_back ({ a.x, a.y });
		const double angle = i < outline.arcAngles.size () ? outline.arcAngles[i] : 0.0;
		if (!(std::abs (angle) > 1e-9))
			continue;
		// Chords of at most 15 degrees along the arc.
		const double chordX = b.x - a.x, chordY = b.y - a.y;
		const double chord = std::hypot (chordX, chordY);
		if (!(chord > 0.0))
			continue;
		const double radius = chord / (2.0 * std::sin (std::abs (angle) / 2.0));
		const double toCenter = radius * std::cos (angle / 2.0) * (angle > 0 ? 1.0 : -1.0);
		const API_Coord center { (a.x + b.x) / 2.0 - chordY / chord * toCenter, (a.y + b.y) / 2.0 + chordX / chord * toCenter };
		const double start = std::atan2 (a.y - center.y, a.x - center.x);
		const size_t steps = static_cast<size_t> (std::ceil (std::min (std::abs (angle), 2.0 * M_PI) / (M_PI / 12.0)));
		for (size_t k = 1; k < steps; ++k) {
			const double t = start + angle * static_cast<double> (k) / static_cast<double> (steps);
			points.push_back ({ center.x + radius * std::cos (t), center.y + radius * std::sin (t) });
		}
	}
	return points;
}

// The skylight's rectangle, width by height from the corner its placement names on its roof's box,
// as the skylight's hole polygon gives it, lifted onto the plane.
std::vector<HoleOutline> SkylightOutlinesOnPlane (const ProjectState& project, const ElementData& roof, const std::vector<const ElementData*>& openings,
												  const RoofPlane& plane)
{
	std::vector<HoleOutline> outlines;
	std::optional<API_Box3D> box;
	for (const ElementData* opening : openings) {
		if (opening->element.header.type.typeID != API_SkylightID)
			continue;
		const API_SkylightType& skylight = opening->element.skylight;
		const double width = skylight.openingBase.width, height = skylight.openingBase.height;
		if (!(width > 0.0) || !(height > 0.0))
			continue;
		if (!box.has_value ())
			box = ElementPlanBoundsOf (project, roof);
		if (!box.has_value ())
			break;
		const double x = box->xMin + skylight.objLoc, y = box->yMin + skylight.lower;
		outlines.push_back ({ OnPlane ({ { x, y }, { x + width, y }, { x + width, y + height }, { x, y + height } }, plane), {} });
	}
	return outlines;
}

// The roof's own holes, Openings and skylights cut the plane where they meet it, clipped to the
// plane's face (in plan); a hole wholly inside the face keeps its arcs.
void AddRoofPlaneHoles (GeneratedSurfaceMember& piece, Builder& builder, const ProjectState& project, const ElementData& roof,
						const std::vector<const ElementData*>& openings, const RoofPlane& plane, const std::vector<API_Coord>& face,
						const std::vector<ShapeContour>& ownHoles = {})
{
	if ((openings.empty () && ownHoles.empty ()) || face.size () < 3)
		return;
	std::vector<HoleOutline> outlines;
	for (const ShapeContour& hole : ownHoles)
		outlines.push_back ({ OnPlane (hole.corners, plane), hole.arcAngles });
	const API_Coord3D base { face.front ().x, face.front ().y, plane.At (face.front ().x, face.front ().y) };
	for (HoleOutline& outline : OpeningOutlinesOnPlane (openings, base, plane.Normal ()))
		outlines.push_back (std::move (outline));
	for (HoleOutline& outline : SkylightOutlinesOnPlane (project, roof, openings, plane))
		outlines.push_back (std::move (outline));
	const std::vector<API_Coord> ownFace = PlanCounterClockwise (face);
	const bool faceConvex = PlanConvexCounterClockwise (ownFace);
	for (const HoleOutline& outline : outlines) {
		const std::vector<API_Coord> hole = PlanCounterClockwise (PlanChords (outline));
		if (hole.size () < 3)
			continue;
		std::vector<API_Coord> cut;
		if (faceConvex)
			cut = PlanClipToConvex (hole, ownFace);
		else if (PlanConvexCounterClockwise (hole))
			cut = PlanClipToConvex (ownFace, hole);
		else {
			// Neither is convex: the hole stays whole where its corners lie in the face.
			bool inside = true;
			for (const API_Coord& p : hole)
				inside = inside && PlanPointInside (ownFace, p);
			if (inside)
				cut = hole;
		}
		cut = PlanCleanLoop (std::move (cut));
		const double area = std::abs (PlanSignedArea (cut));
		if (cut.size () < 3 || !(area > 1e-9))
			continue;
		if (std::abs (area - std::abs (PlanSignedArea (hole))) <= 1e-9 * std::max (1.0, area))
			AddContour (piece, builder, outline.points, true, outline.arcAngles);
		else
			AddContour (piece, builder, OnPlane (cut, plane), true);
	}
}

// A multi-plane roof: each pivot edge's plane rises inward at the levels' slopes over its region,
// split into a band per level; one member per band, through the middle of the thickness. An arc
// edge of the outline stays an arc where it lies in one plane; arcs of the pivot polygon count
// as their chords.
bool AddMultiPlaneRoof (GeneratedSurfaceMember& surface, Builder& builder, const ProjectState& project, const ElementData& data,
						const std::vector<ShapeContour>& contours, double pivotLevel, const std::vector<const ElementData*>& openings)
{
	const API_RoofType& roof = data.element.roof;
	if (roof.roofClass != API_PolyRoofID || contours.empty () || !data.memo.pivotPolyCoords.has_value () || roof.levelNum < 1 || roof.levelNum > 16 ||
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
	if (!PlanConvexCounterClockwise (pivot) || !PlanConvexCounterClockwise (footprint))
		pivot = PlanCleanLoop (std::move (pivot));
	if (pivot.size () < 3 || footprint.size () < 3)
		return false;
	const size_t levels = static_cast<size_t> (roof.levelNum);
	std::vector<double> starts { 0.0 };
	for (size_t k = 1; k < levels; ++k) {
		const double slope = std::tan (roof.levelData[k - 1].levelAngle);
		if (!(slope > 0.0))
			return false;
		starts.push_back (starts.back () + (roof.levelData[k].levelHeight - roof.levelData[k - 1].levelHeight) / slope);
	}
	const std::vector<RoofPlaneRegion> regions = RoofPlaneRegionsOf (pivot, footprint);
	if (regions.empty ())
		return false;
	// The outline's holes go through the planes they lie in.
	const std::vector<ShapeContour> ownHoles (contours.begin () + 1, contours.end ());
	// The outline's arcs, by their ends.
	struct OutlineArc { API_Coord from, to; double angle; };
	std::vector<OutlineArc> arcs;
	const ShapeContour& outline = contours.front ();
	for (size_t e = 0; e < outline.corners.size () && e < outline.arcAngles.size (); ++e)
		if (std::abs (outline.arcAngles[e]) > 1e-9)
			arcs.push_back ({ outline.corners[e], outline.corners[(e + 1) % outline.corners.size ()], outline.arcAngles[e] });
	const auto near = [] (const API_Coord& a, const API_Coord& b) { return std::hypot (a.x - b.x, a.y - b.y) < 1e-7; };
	const auto distance = [] (const RoofPlaneRegion& edge, const API_Coord& p) {
		return edge.inward.x * (p.x - edge.origin.x) + edge.inward.y * (p.y - edge.origin.y);
	};
	const double halfThickness = roof.thickness / std::cos (roof.levelData[0].levelAngle) / 2.0;
	std::vector<API_AnalyticalSurfaceMember> planes;
	for (const RoofPlaneRegion& own : regions) {
		for (size_t k = 0; k < levels && own.region.size () >= 3; ++k) {
			std::vector<API_Coord> band = own.region;
			if (k > 0)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return distance (own, p) - starts[k]; });
			if (k + 1 < levels)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return starts[k + 1] - distance (own, p); });
			if (!own.cell.empty () && levels > 1)
				band = PlanCleanLoop (std::move (band));
			if (band.size () < 3 || !(std::abs (PlanSignedArea (band)) > 1e-9))
				continue;
			// An outline arc whose two ends are a band edge's stays an arc when its middle lies in
			// the same plane and band: nearer to this edge's plane than to any other's.
			std::vector<double> angles (band.size (), 0.0);
			for (size_t e = 0; e < band.size (); ++e) {
				const API_Coord& p = band[e];
				const API_Coord& q = band[(e + 1) % band.size ()];
				for (const OutlineArc& arc : arcs) {
					const double angle = near (arc.from, p) && near (arc.to, q) ? arc.angle : near (arc.from, q) && near (arc.to, p) ? -arc.angle : 0.0;
					if (angle == 0.0)
						continue;
					const API_Coord3D mid3 = ArcMiddle ({ p.x, p.y, 0.0 }, { q.x, q.y, 0.0 }, angle);
					const API_Coord mid { mid3.x, mid3.y };
					const double ownDistance = distance (own, mid);
					bool alone = (k == 0 || ownDistance >= starts[k] - 1e-9) && (k + 1 == levels || ownDistance <= starts[k + 1] + 1e-9);
					if (!own.cell.empty ())
						alone = alone && PlanPointInside (own.cell, mid);
					for (const RoofPlaneRegion& other : regions)
						alone = alone && (!own.cell.empty () || &other == &own || distance (other, mid) >= ownDistance - 1e-9);
					if (alone)
						angles[e] = angle;
				}
			}
			// height = pivotLevel + (h_k - h_0) + (d - start_k) tan(angle_k) + half the thickness
			const double slope = std::tan (roof.levelData[k].levelAngle);
			RoofPlane plane;
			plane.slopeX = slope * own.inward.x;
			plane.slopeY = slope * own.inward.y;
			const double ownC = -(own.inward.x * own.origin.x + own.inward.y * own.origin.y);
			plane.z0 = pivotLevel + (roof.levelData[k].levelHeight - roof.levelData[0].levelHeight) + (ownC - starts[k]) * slope + halfThickness;
			GeneratedSurfaceMember piece;
			piece.member = surface.member;
			AddContour (piece, builder, OnPlane (band, plane), false, angles);
			AddRoofPlaneHoles (piece, builder, project, data, openings, plane, band, ownHoles);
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
	const std::vector<const ElementData*>& cutting = OpeningsOf (openings, surface.member.elemGuid);
	if (!AddMultiPlaneRoof (surface, builder, project, data, contours, pivotLevel, cutting)) {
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
		AddRoofPlaneHoles (surface, builder, project, data, cutting, plane, PlanChords ({ OnPlane (contours.front ().corners, plane), contours.front ().arcAngles }));
		PutOnPlane (surface, plane, base, along);
	}
	model.surfaceElements.push_back (surface.member.elemGuid);
	model.surfaces.emplace (surface.member.elemGuid, std::move (surface));
}
}
