// Ear clipping: each hole is joined to the outline by a bridge from its rightmost corner to a
// corner that sees it, so the polygon becomes one contour that touches itself along the bridges;
// then convex corners whose triangle holds no other corner are cut off one by one.
#include "Model3D/PolygonTriangulation.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace acstub::model {

namespace {

constexpr double TriangulationEps = 1e-12;

double TriCross (const API_Coord& a, const API_Coord& b, const API_Coord& c)
{
	return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool TriSame (const API_Coord& a, const API_Coord& b)
{
	return std::abs (a.x - b.x) <= TriangulationEps && std::abs (a.y - b.y) <= TriangulationEps;
}


// Without repeated corners (the closing repeat too), turned counter-clockwise or clockwise.
std::vector<API_Coord> TriOriented (const std::vector<API_Coord>& corners, bool counterClockwise)
{
	std::vector<API_Coord> contour;
	for (const API_Coord& corner : corners)
		if (contour.empty () || !TriSame (contour.back (), corner))
			contour.push_back (corner);
	while (contour.size () > 1 && TriSame (contour.front (), contour.back ()))
		contour.pop_back ();
	if ((PlanSignedArea (contour) > 0.0) != counterClockwise)
		std::reverse (contour.begin (), contour.end ());
	return contour;
}

bool TriOnSegment (const API_Coord& a, const API_Coord& b, const API_Coord& p)
{
	return std::min (a.x, b.x) - TriangulationEps <= p.x && p.x <= std::max (a.x, b.x) + TriangulationEps &&
		   std::min (a.y, b.y) - TriangulationEps <= p.y && p.y <= std::max (a.y, b.y) + TriangulationEps;
}

// Whether the segments share a point, touching included.
bool TriSegmentsMeet (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const double d1 = TriCross (c, d, a);
	const double d2 = TriCross (c, d, b);
	const double d3 = TriCross (a, b, c);
	const double d4 = TriCross (a, b, d);
	if (((d1 > TriangulationEps && d2 < -TriangulationEps) || (d1 < -TriangulationEps && d2 > TriangulationEps)) &&
		((d3 > TriangulationEps && d4 < -TriangulationEps) || (d3 < -TriangulationEps && d4 > TriangulationEps)))
		return true;
	return (std::abs (d1) <= TriangulationEps && TriOnSegment (c, d, a)) || (std::abs (d2) <= TriangulationEps && TriOnSegment (c, d, b)) ||
		   (std::abs (d3) <= TriangulationEps && TriOnSegment (a, b, c)) || (std::abs (d4) <= TriangulationEps && TriOnSegment (a, b, d));
}

// Whether the segment from the contour's corner at to p leaves the corner into the inside of a
// counter-clockwise contour.
bool TriInCone (const std::vector<API_Coord>& contour, size_t at, const API_Coord& p)
{
	const API_Coord& prev = contour[(at + contour.size () - 1) % contour.size ()];
	const API_Coord& corner = contour[at];
	const API_Coord& next = contour[(at + 1) % contour.size ()];
	if (TriCross (corner, next, prev) >= 0.0)
		return TriCross (corner, p, prev) > 0.0 && TriCross (p, corner, next) > 0.0;
	return !(TriCross (corner, p, next) >= 0.0 && TriCross (p, corner, prev) >= 0.0);
}

// Whether the segment a-b crosses none of the contour's edges away from its own ends.
bool TriClearOf (const API_Coord& a, const API_Coord& b, const std::vector<API_Coord>& contour)
{
	for (size_t i = 0; i < contour.size (); ++i) {
		const API_Coord& c = contour[i];
		const API_Coord& d = contour[(i + 1) % contour.size ()];
		if (TriSame (c, a) || TriSame (c, b) || TriSame (d, a) || TriSame (d, b))
			continue;
		if (TriSegmentsMeet (a, b, c, d))
			return false;
	}
	return true;
}

// Joins the hole into the outline through the nearest outline corner that sees its rightmost
// corner; false when no corner does (a hole outside the outline or crossing it).
bool TriBridgeHole (std::vector<API_Coord>& outline, const std::vector<API_Coord>& hole, const std::vector<std::vector<API_Coord>>& others)
{
	const size_t m = static_cast<size_t> (std::max_element (hole.begin (), hole.end (), [] (const API_Coord& a, const API_Coord& b) {
											  return a.x < b.x;
										  }) - hole.begin ());
	const API_Coord& from = hole[m];
	size_t best = outline.size ();
	double bestDistance = std::numeric_limits<double>::infinity ();
	for (size_t j = 0; j < outline.size (); ++j) {
		const double distance = std::hypot (outline[j].x - from.x, outline[j].y - from.y);
		if (distance >= bestDistance || !TriInCone (outline, j, from) || !TriClearOf (from, outline[j], outline) ||
			!TriClearOf (from, outline[j], hole))
			continue;
		if (std::all_of (others.begin (), others.end (), [&] (const std::vector<API_Coord>& other) { return TriClearOf (from, outline[j], other); })) {
			best = j;
			bestDistance = distance;
		}
	}
	if (best == outline.size ())
		return false;
	std::vector<API_Coord> joined (outline.begin (), outline.begin () + static_cast<std::ptrdiff_t> (best) + 1);
	for (size_t k = 0; k <= hole.size (); ++k)
		joined.push_back (hole[(m + k) % hole.size ()]);
	joined.push_back (outline[best]);
	joined.insert (joined.end (), outline.begin () + static_cast<std::ptrdiff_t> (best) + 1, outline.end ());
	outline = std::move (joined);
	return true;
}

bool TriInsideOrOn (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& p)
{
	return TriCross (a, b, p) >= -TriangulationEps && TriCross (b, c, p) >= -TriangulationEps && TriCross (c, a, p) >= -TriangulationEps;
}

std::vector<PlanTriangle> TriClipEars (const std::vector<API_Coord>& polygon)
{
	std::vector<PlanTriangle> triangles;
	std::vector<size_t> left (polygon.size ());
	for (size_t i = 0; i < left.size (); ++i)
		left[i] = i;
	while (left.size () > 3) {
		const size_t n = left.size ();
		size_t ear = n;
		for (size_t i = 0; i < n && ear == n; ++i) {
			const API_Coord& a = polygon[left[(i + n - 1) % n]];
			const API_Coord& b = polygon[left[i]];
			const API_Coord& c = polygon[left[(i + 1) % n]];
			if (TriCross (a, b, c) <= TriangulationEps)
				continue;
			bool empty = true;
			for (size_t k = 0; k < n && empty; ++k) {
				const API_Coord& p = polygon[left[k]];
				if (!TriSame (p, a) && !TriSame (p, b) && !TriSame (p, c) && TriInsideOrOn (a, b, c, p))
					empty = false;
			}
			if (empty)
				ear = i;
		}
		if (ear == n) {
			// Only flat or folded corners are left to cut: drop one without area, or, for a polygon
			// that crosses itself, cut the first convex corner so that the clipping ends.
			size_t flat = n;
			for (size_t i = 0; i < n && flat == n; ++i)
				if (std::abs (TriCross (polygon[left[(i + n - 1) % n]], polygon[left[i]], polygon[left[(i + 1) % n]])) <= TriangulationEps)
					flat = i;
			if (flat != n) {
				left.erase (left.begin () + static_cast<std::ptrdiff_t> (flat));
				continue;
			}
			ear = 0;
			for (size_t i = 0; i < n; ++i)
				if (TriCross (polygon[left[(i + n - 1) % n]], polygon[left[i]], polygon[left[(i + 1) % n]]) > 0.0) {
					ear = i;
					break;
				}
		}
		const API_Coord& a = polygon[left[(ear + n - 1) % n]];
		const API_Coord& b = polygon[left[ear]];
		const API_Coord& c = polygon[left[(ear + 1) % n]];
		if (TriCross (a, b, c) > TriangulationEps)
			triangles.push_back ({ a, b, c });
		left.erase (left.begin () + static_cast<std::ptrdiff_t> (ear));
	}
	if (left.size () == 3 && TriCross (polygon[left[0]], polygon[left[1]], polygon[left[2]]) > TriangulationEps)
		triangles.push_back ({ polygon[left[0]], polygon[left[1]], polygon[left[2]] });
	return triangles;
}

}

std::vector<PlanTriangle> TriangulateContours (const std::vector<std::vector<API_Coord>>& contours)
{
	if (contours.empty ())
		return {};
	std::vector<API_Coord> outline = TriOriented (contours.front (), true);
	if (outline.size () < 3 || PlanSignedArea (outline) <= TriangulationEps)
		return {};
	std::vector<std::vector<API_Coord>> holes;
	for (size_t i = 1; i < contours.size (); ++i) {
		std::vector<API_Coord> hole = TriOriented (contours[i], false);
		if (hole.size () >= 3 && std::abs (PlanSignedArea (hole)) > TriangulationEps)
			holes.push_back (std::move (hole));
	}
	// The rightmost holes first, so that a bridge never has to pass a hole still to come.
	std::sort (holes.begin (), holes.end (), [] (const std::vector<API_Coord>& a, const std::vector<API_Coord>& b) {
		const auto maxX = [] (const std::vector<API_Coord>& contour) {
			return std::max_element (contour.begin (), contour.end (), [] (const API_Coord& p, const API_Coord& q) { return p.x < q.x; })->x;
		};
		return maxX (a) > maxX (b);
	});
	for (size_t i = 0; i < holes.size (); ++i) {
		const std::vector<std::vector<API_Coord>> others (holes.begin () + static_cast<std::ptrdiff_t> (i) + 1, holes.end ());
		TriBridgeHole (outline, holes[i], others);
	}
	return TriClipEars (outline);
}

}
