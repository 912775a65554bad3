// A hole going square through a beam takes, at each height of its profile, the stretch of its
// profile there (within the segment) times the section's breadth at that height: a rectangular
// hole the section's area between its top and bottom, a round one the integral over its height.
#include "Quantities/BeamHoleVolumes.hpp"

#include "Drawing/ElementShapes.hpp"
#include "Model3D/ModelBodies.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace {

using BhContours = std::vector<std::vector<API_Coord>>;	// the outline first, then its holes

// The breadth of contours along the level line at y: the lengths of its stretches inside them.
double BhBreadthAt (const BhContours& contours, double y)
{
	std::vector<double> crossings;
	for (const std::vector<API_Coord>& contour : contours)
		for (size_t i = 0; i < contour.size (); ++i) {
			const API_Coord& a = contour[i];
			const API_Coord& b = contour[(i + 1) % contour.size ()];
			if ((a.y <= y) != (b.y <= y))
				crossings.push_back (a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
		}
	std::sort (crossings.begin (), crossings.end ());
	double breadth = 0.0;
	for (size_t i = 0; i + 1 < crossings.size (); i += 2)
		breadth += crossings[i + 1] - crossings[i];
	return breadth;
}

// The part of a contour on one side of the level line at y (above it where keepAbove).
std::vector<API_Coord> BhClipLevel (const std::vector<API_Coord>& contour, double y, bool keepAbove)
{
	std::vector<API_Coord> kept;
	const auto inside = [&] (const API_Coord& p) { return keepAbove ? p.y >= y : p.y <= y; };
	for (size_t i = 0; i < contour.size (); ++i) {
		const API_Coord& a = contour[i];
		const API_Coord& b = contour[(i + 1) % contour.size ()];
		if (inside (a))
			kept.push_back (a);
		if (inside (a) != inside (b))
			kept.push_back ({ a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y), y });
	}
	return kept;
}

double BhLoopArea (const std::vector<API_Coord>& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i)
		twice += loop[i].x * loop[(i + 1) % loop.size ()].y - loop[(i + 1) % loop.size ()].x * loop[i].y;
	return std::abs (twice) / 2.0;
}

// The area of contours between two heights: the outline's less its holes'.
double BhAreaBetween (const BhContours& contours, double low, double high)
{
	double area = 0.0;
	for (size_t c = 0; c < contours.size (); ++c)
		area += (c == 0 ? 1.0 : -1.0) * BhLoopArea (BhClipLevel (BhClipLevel (contours[c], low, true), high, false));
	return std::max (0.0, area);
}

// A round section of radius r about the height 0.
double BhCircleBreadthAt (double r, double y) { return 2.0 * std::sqrt (std::max (0.0, r * r - y * y)); }
double BhCircleAreaBetween (double r, double low, double high)
{
	const auto below = [r] (double y) {
		y = std::clamp (y, -r, r);
		return y * std::sqrt (std::max (0.0, r * r - y * y)) + r * r * std::asin (y / r);
	};
	return std::max (0.0, below (high) - below (low));
}

// Heights are where the section's breadth bends (its corners' heights, a circle's top and bottom):
// a round hole's integral is taken piece by piece between them, where it is smooth.
template <typename Breadth, typename Area>
double BhHoleVolume (const API_Beam_Hole& hole, double centreHeight, double from, double to, const std::vector<double>& heights, Breadth breadthAt,
				   Area areaBetween)
{
	const double w = std::max (hole.width, 0.0);
	// The stretch of the hole's profile at a half width from its centre that lies between from and to.
	const auto along = [&] (double half) { return std::max (0.0, std::min (to, hole.centerx + half) - std::max (from, hole.centerx - half)); };
	if (hole.holeType != API_CircularHole) {
		const double h = std::max (hole.height, 0.0);
		return along (w / 2.0) * areaBetween (centreHeight - h / 2.0, centreHeight + h / 2.0);
	}
	// Over the circle's height by its angle, y = r sin(t), half width r cos(t).
	const double r = w / 2.0;
	std::vector<double> breaks { -std::numbers::pi / 2.0, std::numbers::pi / 2.0 };
	for (const double y : heights)
		if (std::abs (y - centreHeight) < r)
			breaks.push_back (std::asin ((y - centreHeight) / r));
	// Where the stretch meets from or to.
	for (const double d : { hole.centerx - from, to - hole.centerx })
		if (d > 0.0 && d < r)
			for (const double sign : { -1.0, 1.0 })
				breaks.push_back (sign * std::acos (d / r));
	std::sort (breaks.begin (), breaks.end ());
	constexpr int Steps = 64;	// Simpson's rule on each smooth piece
	double volume = 0.0;
	for (size_t b = 0; b + 1 < breaks.size (); ++b) {
		const double step = (breaks[b + 1] - breaks[b]) / Steps;
		if (!(step > 0.0))
			continue;
		double sum = 0.0;
		for (int k = 0; k <= Steps; ++k) {
			// Its ends just inside the piece, so that the breadth is the piece's own where it jumps.
			const double nudge = (k == 0 ? 1.0 : k == Steps ? -1.0 : 0.0) * 1e-9 * step * Steps;
			const double t = breaks[b] + k * step + nudge;
			const double half = r * std::cos (t);
			const double value = along (half) * breadthAt (centreHeight + r * std::sin (t)) * half;
			sum += value * (k == 0 || k == Steps ? 1.0 : k % 2 == 1 ? 4.0 : 2.0);
		}
		volume += sum * step / 3.0;
	}
	return volume;
}

}

std::optional<std::vector<double>> HoleVolumesThroughSection (const ProjectState& project, const API_AssemblySegmentData& segment,
															  double profileAngle, const API_Beam_Hole& hole, double from, double to)
{
	if (!(hole.width > 0.0) || !std::isfinite (hole.centerx) || !std::isfinite (hole.centerz))
		return std::nullopt;
	std::optional<ProfiledSection> profile = ProfiledSectionOf (project, segment);
	// A turned rectangle is as broad at each height as its turned outline is.
	if (!profile.has_value () && !segment.circleBased && BeamProfileTurns (profileAngle)) {
		const double w = std::max (segment.nominalWidth, 0.0), h = std::max (segment.nominalHeight, 0.0);
		profile = ProfiledSection { w, h, { SectionSkin { { ShapeContour { { { 0.0, 0.0 }, { w, 0.0 }, { w, h }, { 0.0, h } }, std::vector<double> (4, 0.0) } },
														  segment.buildingMaterial } } };
	}
	if (profile.has_value ()) {
		TurnBeamProfile (*profile, { 0.0, 0.0 }, profileAngle);
		std::vector<BhContours> skins;
		std::vector<std::vector<double>> heights;
		double top = -HUGE_VAL;
		for (const SectionSkin& skin : profile->skins) {
			BhContours& contours = skins.emplace_back ();
			std::vector<double>& corners = heights.emplace_back ();
			for (const ShapeContour& contour : skin.contours) {
				contours.push_back (ChordCorners (contour.corners, contour.arcAngles));
				for (const API_Coord& p : contours.back ()) {
					top = std::max (top, p.y);
					corners.push_back (p.y);
				}
			}
		}
		std::vector<double> volumes;
		for (size_t k = 0; k < skins.size (); ++k)
			volumes.push_back (BhHoleVolume (
				hole, top + hole.centerz, from, to, heights[k], [&] (double y) { return BhBreadthAt (skins[k], y); },
				[&] (double low, double high) { return BhAreaBetween (skins[k], low, high); }));
		return volumes;
	}
	if (!segment.circleBased)
		return std::nullopt;
	// Its centre at height 0, its top at r.
	const double r = std::max (segment.nominalWidth, 0.0) / 2.0;
	return std::vector<double> { BhHoleVolume (
		hole, r + hole.centerz, from, to, { -r, r }, [&] (double y) { return BhCircleBreadthAt (r, y); },
		[&] (double low, double high) { return BhCircleAreaBetween (r, low, high); }) };
}

}
