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

// Stations square to the reference line, x to its left and y up: two for a straight line, one per
// chord point round an arc (the arc divided as plan contours are).
std::vector<SweepStation> StationsAlong (const SweepLine& line)
{
	std::vector<SweepStation> stations;
	const Vec3 up { 0.0, 0.0, 1.0 };
	if (std::abs (line.arcAngle) < 1e-9) {
		const double length = std::hypot (line.end.x - line.beg.x, line.end.y - line.beg.y);
		if (!(length > 1e-9))
			return stations;
		const Vec3 left { -(line.end.y - line.beg.y) / length, (line.end.x - line.beg.x) / length, 0.0 };
		stations.push_back ({ { line.beg.x, line.beg.y, 0.0 }, left, up });
		stations.push_back ({ { line.end.x, line.end.y, 0.0 }, left, up });
		return stations;
	}
	const ArcGeometry arc = ArcThrough (line.beg, line.end, line.arcAngle);
	const double start = std::atan2 (line.beg.y - arc.center.y, line.beg.x - arc.center.x);
	const double sign = line.arcAngle > 0.0 ? 1.0 : -1.0;
	const int steps = ChordStepsOf (line.arcAngle);
	for (int k = 0; k <= steps; ++k) {
		const double angle = start + line.arcAngle * static_cast<double> (k) / static_cast<double> (steps);
		const Vec3 outward { std::cos (angle), std::sin (angle), 0.0 };
		// Toward the centre is the left of a counter-clockwise arc.
		stations.push_back ({ { arc.center.x + arc.radius * outward.x, arc.center.y + arc.radius * outward.y, 0.0 },
							  { -sign * outward.x, -sign * outward.y, 0.0 }, up });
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
