// The loop splitter behind polygon creation and regularization: a loop is split at the first
// crossing of two of its edges until every piece is simple.
#include "Geometry/LoopSplitting.hpp"

#include <algorithm>
#include <cmath>

namespace Geometry::loops {

namespace {

constexpr double LoopPointTolerance = 1e-9;
constexpr double LoopAreaTolerance = 1e-12;
// The crossing search tests pairs of edges; beyond this many tests the loops left are taken as
// they are, so that a huge scribble costs a bounded time.
constexpr size_t LoopCrossingBudget = 20'000'000;

// A repeated point is dropped; the edge that leaves the last of the repeats is the one kept.
TaggedLoop LoopWithoutRepeats (const TaggedLoop& points)
{
	TaggedLoop result;
	result.reserve (points.size ());
	for (const TaggedPoint& p : points) {
		if (!result.empty () && SamePoint (result.back ().at, p.at))
			result.back ().edgeTag = p.edgeTag;
		else
			result.push_back (p);
	}
	while (result.size () > 1 && SamePoint (result.front ().at, result.back ().at))
		result.pop_back ();
	return result;
}

double LoopCross (double ax, double ay, double bx, double by)
{
	return ax * by - ay * bx;
}

// Where edge ab crosses edge cd inside both (touching counts); parallel edges never cross here.
bool LoopEdgesCross (const Point2D& a, const Point2D& b, const Point2D& c, const Point2D& d, Point2D& at)
{
	if (std::max (a.x, b.x) < std::min (c.x, d.x) || std::max (c.x, d.x) < std::min (a.x, b.x) || std::max (a.y, b.y) < std::min (c.y, d.y) ||
		std::max (c.y, d.y) < std::min (a.y, b.y))
		return false;
	const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
	const double denominator = LoopCross (rx, ry, sx, sy);
	if (std::fabs (denominator) < LoopAreaTolerance)
		return false;
	const double t = LoopCross (c.x - a.x, c.y - a.y, sx, sy) / denominator;
	const double u = LoopCross (c.x - a.x, c.y - a.y, rx, ry) / denominator;
	const double eps = 1e-12;
	if (t < -eps || t > 1.0 + eps || u < -eps || u > 1.0 + eps)
		return false;
	at = { a.x + t * (b.x - a.x), a.y + t * (b.y - a.y) };
	return true;
}

// Splits the loop at its first crossing into two loops; false when it has none (or the budget is
// spent). The crossing point starts a piece of edge j in the first loop and of edge i in the second.
bool LoopSplitAtCrossing (const TaggedLoop& loop, size_t& budget, TaggedLoop& first, TaggedLoop& second)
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
			if (!LoopEdgesCross (loop[i].at, loop[i + 1].at, loop[j].at, loop[(j + 1) % n].at, at))
				continue;
			first.assign (loop.begin (), loop.begin () + static_cast<std::ptrdiff_t> (i) + 1);
			first.push_back ({ at, 0, loop[j].edgeTag });
			first.insert (first.end (), loop.begin () + static_cast<std::ptrdiff_t> (j) + 1, loop.end ());
			second.assign (1, { at, 0, loop[i].edgeTag });
			second.insert (second.end (), loop.begin () + static_cast<std::ptrdiff_t> (i) + 1, loop.begin () + static_cast<std::ptrdiff_t> (j) + 1);
			return true;
		}
	}
	return false;
}

}

bool SamePoint (const Point2D& a, const Point2D& b)
{
	return std::fabs (a.x - b.x) <= LoopPointTolerance && std::fabs (a.y - b.y) <= LoopPointTolerance;
}

double SignedArea (const TaggedLoop& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i) {
		const Point2D& a = loop[i].at;
		const Point2D& b = loop[(i + 1) % loop.size ()].at;
		twice += a.x * b.y - b.x * a.y;
	}
	return twice / 2.0;
}

TaggedLoop Reversed (const TaggedLoop& loop)
{
	const size_t n = loop.size ();
	TaggedLoop result (loop.rbegin (), loop.rend ());
	// Edge k of the reversed loop is the old edge that started at its end point.
	for (size_t k = 0; k < n; ++k)
		result[k].edgeTag = loop[(2 * n - k - 2) % n].edgeTag;
	return result;
}

std::vector<TaggedLoop> SimpleLoops (const TaggedLoop& points)
{
	std::vector<TaggedLoop> result;
	for (const TaggedPoint& p : points)
		if (!std::isfinite (p.at.x) || !std::isfinite (p.at.y))
			return result;
	std::vector<TaggedLoop> work { LoopWithoutRepeats (points) };
	size_t budget = LoopCrossingBudget;
	while (!work.empty ()) {
		TaggedLoop loop = LoopWithoutRepeats (work.back ());
		work.pop_back ();
		if (loop.size () < 3)
			continue;
		TaggedLoop first, second;
		if (LoopSplitAtCrossing (loop, budget, first, second)) {
			work.push_back (std::move (second));
			work.push_back (std::move (first));
			continue;
		}
		if (std::fabs (SignedArea (loop)) <= LoopAreaTolerance)
			continue;
		result.push_back (std::move (loop));
	}
	return result;
}

}
