// Plan geometry that the domains reasoning about outlines share: any point type with x and y.
#pragma once

#include <vector>

namespace acstub::model {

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

}
