// Polygons from outlines of points: duplicates dropped, a self-crossing outline split at its
// crossings into simple loops, loops without area left out, each loop counter-clockwise.
#include "Geometry/Polygon2D.hpp"

#include <algorithm>
#include <cmath>

namespace Geometry {

namespace {

constexpr double PolygonPointTolerance = 1e-9;
constexpr double PolygonAreaTolerance = 1e-12;
// The crossing search tests pairs of edges; beyond this many tests the loops left are taken as
// they are, so that a huge scribble costs a bounded time.
constexpr size_t PolygonCrossingBudget = 20'000'000;

bool PolygonSamePoint (const Point2D& a, const Point2D& b)
{
	return std::fabs (a.x - b.x) <= PolygonPointTolerance && std::fabs (a.y - b.y) <= PolygonPointTolerance;
}

std::vector<Point2D> PolygonWithoutRepeats (const std::vector<Point2D>& points)
{
	std::vector<Point2D> result;
	result.reserve (points.size ());
	for (const Point2D& p : points)
		if (result.empty () || !PolygonSamePoint (result.back (), p))
			result.push_back (p);
	while (result.size () > 1 && PolygonSamePoint (result.front (), result.back ()))
		result.pop_back ();
	return result;
}

double PolygonSignedArea (const std::vector<Point2D>& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i) {
		const Point2D& a = loop[i];
		const Point2D& b = loop[(i + 1) % loop.size ()];
		twice += a.x * b.y - b.x * a.y;
	}
	return twice / 2.0;
}

double PolygonCross (double ax, double ay, double bx, double by)
{
	return ax * by - ay * bx;
}

// Where edge ab crosses edge cd inside both (touching counts); parallel edges never cross here.
bool PolygonEdgesCross (const Point2D& a, const Point2D& b, const Point2D& c, const Point2D& d, Point2D& at)
{
	if (std::max (a.x, b.x) < std::min (c.x, d.x) || std::max (c.x, d.x) < std::min (a.x, b.x) || std::max (a.y, b.y) < std::min (c.y, d.y) ||
		std::max (c.y, d.y) < std::min (a.y, b.y))
		return false;
	const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
	const double denominator = PolygonCross (rx, ry, sx, sy);
	if (std::fabs (denominator) < PolygonAreaTolerance)
		return false;
	const double t = PolygonCross (c.x - a.x, c.y - a.y, sx, sy) / denominator;
	const double u = PolygonCross (c.x - a.x, c.y - a.y, rx, ry) / denominator;
	const double eps = 1e-12;
	if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps)
		return false;
	at = { a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) };
	return true;
}

// Splits the loop at its first crossing into two loops; false when it has none (or the budget is spent).
bool PolygonSplitAtCrossing (const std::vector<Point2D>& loop, size_t& budget, std::vector<Point2D>& first, std::vector<Point2D>& second)
{
	const size_t n = loop.size ();
	for (size_t i = 0; i + 2 < n; ++i) {
		for (size_t j = i + 2; j < n; ++j) {
			if (i == 0 && j == n - 1)
				continue;	// the edges meet at the first point
			if (budget == 0)
				return false;
			--budget;
			Point2D at {};
			if (!PolygonEdgesCross (loop[i], loop[i + 1], loop[j], loop[(j + 1) % n], at))
				continue;
			first.assign (loop.begin (), loop.begin () + static_cast<std::ptrdiff_t> (i) + 1);
			first.push_back (at);
			first.insert (first.end (), loop.begin () + static_cast<std::ptrdiff_t> (j) + 1, loop.end ());
			second.assign (1, at);
			second.insert (second.end (), loop.begin () + static_cast<std::ptrdiff_t> (i) + 1, loop.begin () + static_cast<std::ptrdiff_t> (j) + 1);
			return true;
		}
	}
	return false;
}

}

CustomMultiPolygon2D CustomPolygon2D::Create (const std::vector<Point2D>& points, UInt32 /*flags*/)
{
	CustomMultiPolygon2D result;
	for (const Point2D& p : points)
		if (!std::isfinite (p.x) || !std::isfinite (p.y))
			return result;
	std::vector<std::vector<Point2D>> work { PolygonWithoutRepeats (points) };
	size_t budget = PolygonCrossingBudget;
	while (!work.empty ()) {
		std::vector<Point2D> loop = PolygonWithoutRepeats (work.back ());
		work.pop_back ();
		if (loop.size () < 3)
			continue;
		std::vector<Point2D> first, second;
		if (PolygonSplitAtCrossing (loop, budget, first, second)) {
			work.push_back (std::move (second));
			work.push_back (std::move (first));
			continue;
		}
		const double area = PolygonSignedArea (loop);
		if (std::fabs (area) <= PolygonAreaTolerance)
			continue;
		if (area < 0.0)
			std::reverse (loop.begin (), loop.end ());
		CustomPolygon2D polygon;
		polygon.AddContour (CustomContour2D (std::move (loop)));
		result.AddPolygon (std::move (polygon));
	}
	return result;
}

double CustomPolygon2D::GetArea () const
{
	double area = 0.0;
	for (size_t i = 0; i < contours.size (); ++i) {
		const double contourArea = std::fabs (PolygonSignedArea (contours[i].GetVertices ()));
		area += i == 0 ? contourArea : -contourArea;
	}
	return area;
}

CustomPolygon2D CustomMultiPolygon2D::PopLargest ()
{
	if (polygons.empty ())
		return {};
	size_t largest = 0;
	for (size_t i = 1; i < polygons.size (); ++i)
		if (polygons[i].GetArea () > polygons[largest].GetArea ())
			largest = i;
	CustomPolygon2D result = std::move (polygons[largest]);
	polygons.erase (polygons.begin () + static_cast<std::ptrdiff_t> (largest));
	return result;
}

}
