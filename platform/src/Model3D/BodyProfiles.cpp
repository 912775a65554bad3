// The bodies of profiled columns and beams: each skin of the profile swept up the column or along
// the beam's reference line, round an arc station by station.
#include "Model3D/BodyBuilders.hpp"

#include <cmath>

namespace acstub::model {

namespace {

std::vector<std::vector<API_Coord>> ChordedContours (const SectionSkin& skin)
{
	std::vector<std::vector<API_Coord>> contours;
	for (const ShapeContour& contour : skin.contours)
		contours.push_back (ChordCorners (contour.corners, contour.arcAngles));
	return contours;
}

// A station at a plan point of the line, x to the left of its plan direction there: y up, or on a
// slanted line square to its axis, so that the section's y (an elevation at the reference level)
// rises with the line.
SweepStation StationAt (const SweepLine& line, const API_Coord& point, const Vec3& left, double planDistance)
{
	if (line.rise == 0.0)
		return { { point.x, point.y, 0.0 }, left, { 0.0, 0.0, 1.0 } };
	const double sine = line.rise * line.cosine;
	// Along the line is left turned a quarter clockwise on the plan.
	const Vec3 up { -left.y * sine, left.x * sine, line.cosine };
	const double axis = line.referenceLevel + line.startRise + line.rise * planDistance;
	return { { point.x - up.x * line.referenceLevel, point.y - up.y * line.referenceLevel, axis - up.z * line.referenceLevel }, left, up };
}

// Stations square to the reference line, x to its left and y up: two for a straight line, one per
// chord point round an arc (the arc divided as plan contours are).
std::vector<SweepStation> StationsAlong (const SweepLine& line)
{
	std::vector<SweepStation> stations;
	// Bowed in elevation: square to the arc at each of its points.
	for (const BeamAxisPoint& axis : line.bow) {
		const Vec3 up { axis.up.x, axis.up.y, axis.up.z };
		stations.push_back ({ { axis.point.x - up.x * line.referenceLevel, axis.point.y - up.y * line.referenceLevel, axis.point.z - up.z * line.referenceLevel },
							  { axis.left.x, axis.left.y, axis.left.z }, up });
	}
	if (!line.bow.empty ())
		return stations;
	if (std::abs (line.arcAngle) < 1e-9) {
		const double length = std::hypot (line.end.x - line.beg.x, line.end.y - line.beg.y);
		if (!(length > 1e-9))
			return stations;
		const Vec3 left { -(line.end.y - line.beg.y) / length, (line.end.x - line.beg.x) / length, 0.0 };
		stations.push_back (StationAt (line, line.beg, left, 0.0));
		stations.push_back (StationAt (line, line.end, left, length));
		return stations;
	}
	const ArcGeometry arc = ArcThrough (line.beg, line.end, line.arcAngle);
	const double start = std::atan2 (line.beg.y - arc.center.y, line.beg.x - arc.center.x);
	const double sign = line.arcAngle > 0.0 ? 1.0 : -1.0;
	const int steps = ChordStepsOf (line.arcAngle);
	for (int k = 0; k <= steps; ++k) {
		const double share = static_cast<double> (k) / static_cast<double> (steps);
		const double angle = start + line.arcAngle * share;
		const Vec3 outward { std::cos (angle), std::sin (angle), 0.0 };
		// Toward the centre is the left of a counter-clockwise arc.
		stations.push_back (StationAt (line, { arc.center.x + arc.radius * outward.x, arc.center.y + arc.radius * outward.y },
									   { -sign * outward.x, -sign * outward.y, 0.0 }, arc.radius * std::abs (line.arcAngle) * share));
	}
	return stations;
}

}

std::vector<ModelBody> ProfiledSegmentBodies (const ElementShape& shape, bool beam, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	std::vector<SweepStation> stations;
	if (beam) {
		stations = StationsAlong (shape.sweep);
	} else if (shape.top > shape.bottom) {
		stations = { { { 0.0, 0.0, shape.bottom }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 } },
					 { { 0.0, 0.0, shape.top }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 } } };
	}
	if (stations.empty ())
		return bodies;
	for (const SectionSkin& skin : shape.skins) {
		ModelBody body = beam ? MakeSweptBody (ChordedContours (skin), stations, APISurfaceType_BeginEnd, APISurfaceType_EndEnd, skin.buildingMaterial,
											   nextPolygonId)
							  : MakeSweptBody (ChordedContours (skin), stations, APISurfaceType_Bottom, APISurfaceType_Top, skin.buildingMaterial,
											   nextPolygonId);
		if (!body.faces.empty ())
			bodies.push_back (std::move (body));
	}
	return bodies;
}

}
