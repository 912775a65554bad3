// The union is swept in slabs between the x of every corner and every crossing of two edges: in a
// slab no two edges cross, so the covered length changes linearly across it and its value in the
// slab's middle gives the slab's area exactly; the union's boundary there is the lower and upper
// edge of each covered run, and at each slab border the part covered on one side only.
#include "Quantities/PlanProjection.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double SweepTolerance = 1e-9;

struct SweepEdge {
	double x0, y0, x1, y1;	// x0 < x1
	size_t face;
	double At (double x) const { return y0 + (y1 - y0) * (x - x0) / (x1 - x0); }
	double Slope () const { return (y1 - y0) / (x1 - x0); }
};

struct Run {
	const SweepEdge* low;
	const SweepEdge* high;
};

double LoopArea (const std::vector<API_Coord>& loop)
{
	double area = 0.0;
	for (size_t i = 0; i < loop.size (); ++i) {
		const API_Coord& a = loop[i];
		const API_Coord& b = loop[(i + 1) % loop.size ()];
		area += a.x * b.y - b.x * a.y;
	}
	return area / 2.0;
}

// The covered runs across x, merged over every face (each face even-odd over its loops).
std::vector<Run> RunsAt (const std::vector<SweepEdge>& edges, double x)
{
	std::vector<const SweepEdge*> crossing;
	for (const SweepEdge& edge : edges)
		if (edge.x0 < x && x < edge.x1)
			crossing.push_back (&edge);
	std::sort (crossing.begin (), crossing.end (), [x] (const SweepEdge* a, const SweepEdge* b) {
		return a->face != b->face ? a->face < b->face : a->At (x) < b->At (x);
	});
	std::vector<Run> runs;
	for (size_t i = 0; i + 1 < crossing.size (); ) {
		if (crossing[i]->face != crossing[i + 1]->face) {
			++i;
			continue;
		}
		runs.push_back ({ crossing[i], crossing[i + 1] });
		i += 2;
	}
	std::sort (runs.begin (), runs.end (), [x] (const Run& a, const Run& b) { return a.low->At (x) < b.low->At (x); });
	std::vector<Run> merged;
	for (const Run& run : runs) {
		if (!merged.empty () && run.low->At (x) <= merged.back ().high->At (x) + SweepTolerance) {
			if (run.high->At (x) > merged.back ().high->At (x))
				merged.back ().high = run.high;
		} else {
			merged.push_back (run);
		}
	}
	return merged;
}

using Spans = std::vector<std::pair<double, double>>;

Spans SpansAt (const std::vector<Run>& runs, double x)
{
	Spans spans;
	for (const Run& run : runs)
		spans.push_back ({ run.low->At (x), run.high->At (x) });
	return spans;
}

double Measure (const Spans& spans)
{
	double total = 0.0;
	for (const auto& [low, high] : spans)
		total += std::max (0.0, high - low);
	return total;
}

double Overlap (const Spans& a, const Spans& b)
{
	double total = 0.0;
	for (size_t i = 0, j = 0; i < a.size () && j < b.size (); ) {
		total += std::max (0.0, std::min (a[i].second, b[j].second) - std::max (a[i].first, b[j].first));
		(a[i].second < b[j].second ? i : j)++;
	}
	return total;
}

}

PlanCover PlanCoverOf (const std::vector<PlanFace>& faces)
{
	std::vector<SweepEdge> edges;
	std::vector<double> xs;
	for (size_t f = 0; f < faces.size (); ++f) {
		double area = 0.0;
		for (const std::vector<API_Coord>& loop : faces[f])
			area += std::abs (LoopArea (loop));
		if (area <= SweepTolerance * SweepTolerance)
			continue;
		for (const std::vector<API_Coord>& loop : faces[f])
			for (size_t i = 0; i < loop.size (); ++i) {
				const API_Coord& a = loop[i];
				const API_Coord& b = loop[(i + 1) % loop.size ()];
				xs.push_back (a.x);
				if (std::abs (b.x - a.x) > SweepTolerance)
					edges.push_back (a.x < b.x ? SweepEdge { a.x, a.y, b.x, b.y, f } : SweepEdge { b.x, b.y, a.x, a.y, f });
			}
	}
	for (size_t i = 0; i < edges.size (); ++i)
		for (size_t j = i + 1; j < edges.size (); ++j) {
			const SweepEdge& a = edges[i];
			const SweepEdge& b = edges[j];
			const double from = std::max (a.x0, b.x0), to = std::min (a.x1, b.x1);
			if (!(to - from > SweepTolerance))
				continue;
			const double d0 = a.At (from) - b.At (from), d1 = a.At (to) - b.At (to);
			if ((d0 > 0.0) != (d1 > 0.0) && std::abs (d0 - d1) > 0.0)
				xs.push_back (from + (to - from) * d0 / (d0 - d1));
		}
	std::sort (xs.begin (), xs.end ());
	xs.erase (std::unique (xs.begin (), xs.end (), [] (double a, double b) { return b - a <= SweepTolerance; }), xs.end ());

	PlanCover cover;
	Spans before;	// covered just left of the current border
	for (size_t k = 0; k + 1 < xs.size (); ++k) {
		const double from = xs[k], to = xs[k + 1], width = to - from;
		const std::vector<Run> runs = RunsAt (edges, (from + to) / 2.0);
		const Spans entering = SpansAt (runs, from);
		cover.perimeter += Measure (before) + Measure (entering) - 2.0 * Overlap (before, entering);
		for (const Run& run : runs) {
			cover.area += width * (run.high->At ((from + to) / 2.0) - run.low->At ((from + to) / 2.0));
			cover.perimeter += width * (std::hypot (1.0, run.low->Slope ()) + std::hypot (1.0, run.high->Slope ()));
		}
		before = SpansAt (runs, to);
	}
	cover.perimeter += Measure (before);
	return cover;
}

}
