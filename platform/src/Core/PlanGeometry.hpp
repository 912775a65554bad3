// Plan geometry that the domains reasoning about outlines share: any point type with x and y.
#pragma once

#include <cmath>
#include <vector>

namespace acstub::model {

// The centre of a width by depth section that stands at its anchor point: anchors 0 to 8 run
// left, middle, right along the top row, then the middle and the bottom rows (a column's core).
// The section is turned by angle about the anchor point.
template <typename Point>
Point PlanAnchoredCentre (const Point& anchorPoint, int anchor, double width, double depth, double angle)
{
	const double x = width / 2.0 * (1 - anchor % 3);
	const double y = depth / 2.0 * (anchor / 3 - 1);
	Point centre = anchorPoint;
	centre.x += x * std::cos (angle) - y * std::sin (angle);
	centre.y += x * std::sin (angle) + y * std::cos (angle);
	return centre;
}

// Positive for a counter-clockwise loop; the loop is taken as closed.
template <typename Point>
double PlanSignedArea (const std::vector<Point>& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i) {
		const Point& a = loop[i];
		const Point& b = loop[(i + 1) % loop.size ()];
		twice += a.x * b.y - b.x * a.y;
	}
	return twice / 2.0;
}

// Positive when p lies to the left of the line from a to b.
template <typename Point>
double PlanCross (const Point& a, const Point& b, const Point& p)
{
	return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Whether the loop never turns right: convex and counter-clockwise (straight runs allowed).
template <typename Point>
bool PlanConvexCounterClockwise (const std::vector<Point>& loop)
{
	for (size_t i = 0; i < loop.size (); ++i) {
		const Point& a = loop[i];
		const Point& b = loop[(i + 1) % loop.size ()];
		const Point& c = loop[(i + 2) % loop.size ()];
		if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) < -1e-12)
			return false;
	}
	return true;
}

}

namespace acstub::model {

// Even-odd test of p against a loop taken as closed; a point on the loop may fall either way.
template <typename Point>
bool PlanPointInside (const std::vector<Point>& loop, const Point& p)
{
	bool inside = false;
	for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
		const Point& a = loop[i];
		const Point& b = loop[j];
		if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
			inside = !inside;
	}
	return inside;
}

// The part of a convex polygon where side (p) >= 0, side affine in p: one step of clipping by a
// half-plane, each crossing of the line put on it.
template <typename Point, typename Side>
std::vector<Point> PlanKeepWhere (const std::vector<Point>& polygon, const Side& side)
{
	std::vector<Point> kept;
	for (size_t k = 0; k < polygon.size (); ++k) {
		const Point& p = polygon[k];
		const Point& q = polygon[(k + 1) % polygon.size ()];
		const double dp = side (p);
		const double dq = side (q);
		if (dp >= 0.0)
			kept.push_back (p);
		if ((dp >= 0.0) != (dq >= 0.0)) {
			const double t = dp / (dp - dq);
			kept.push_back ({ p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t });
		}
	}
	return kept;
}


}
