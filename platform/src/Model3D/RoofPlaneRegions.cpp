// The planes of multi-plane roofs: over a convex pivot polygon and footprint each edge holds where
// it is the nearest; otherwise the pivot polygon's straight skeleton gives each edge its face.
#include "Model3D/RoofPlaneRegions.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace acstub::model {

std::vector<API_Coord> PlanClipToConvex (std::vector<API_Coord> subject, const std::vector<API_Coord>& clip)
{
	for (size_t i = 0; i < clip.size () && subject.size () >= 3; ++i) {
		const API_Coord& a = clip[i];
		const API_Coord& b = clip[(i + 1) % clip.size ()];
		subject = PlanKeepWhere (subject, [&] (const API_Coord& p) { return PlanCross (a, b, p); });
	}
	return subject;
}

std::vector<API_Coord> PlanCounterClockwise (std::vector<API_Coord> polygon)
{
	if (PlanSignedArea (polygon) < 0.0)
		std::reverse (polygon.begin (), polygon.end ());
	return polygon;
}

std::vector<API_Coord> PlanCleanLoop (std::vector<API_Coord> polygon)
{
	polygon = PlanCounterClockwise (std::move (polygon));
	for (bool changed = true; changed && polygon.size () >= 3;) {
		changed = false;
		for (size_t i = 0; i < polygon.size () && polygon.size () >= 3; ++i) {
			const API_Coord& a = polygon[(i + polygon.size () - 1) % polygon.size ()];
			const API_Coord& b = polygon[i];
			const API_Coord& c = polygon[(i + 1) % polygon.size ()];
			const double ab = std::hypot (b.x - a.x, b.y - a.y), bc = std::hypot (c.x - b.x, c.y - b.y);
			// On a straight run, or the tip of a spike that clipping leaves along a clip line.
			const bool straight = ab > RoofNodeTolerance && bc > RoofNodeTolerance && std::abs (PlanCross (a, b, c)) < 1e-9 * ab * bc;
			if (ab <= RoofNodeTolerance || straight) {
				polygon.erase (polygon.begin () + static_cast<std::ptrdiff_t> (i));
				changed = true;
			}
		}
	}
	return polygon;
}

namespace {

// The straight skeleton of a simple counter-clockwise polygon, all edges moving inward at the same
// speed: the face of each edge, the region the edge's wavefront sweeps. Simulated event by event
// (edges shrinking away, reflex corners splitting the front); small roof outlines only, so each
// step looks at every candidate.
constexpr size_t MaxSkeletonCorners = 256;

// Whether two edges that are not neighbours touch or cross.
bool CrossesItself (const std::vector<API_Coord>& polygon)
{
	const size_t n = polygon.size ();
	const auto side = [] (const API_Coord& a, const API_Coord& b, const API_Coord& p) {
		const double cross = PlanCross (a, b, p);
		return cross > 1e-12 ? 1 : cross < -1e-12 ? -1 : 0;
	};
	for (size_t i = 0; i < n; ++i)
		for (size_t j = i + 2; j < n; ++j) {
			if (i == 0 && j + 1 == n)
				continue;
			const API_Coord& a = polygon[i];
			const API_Coord& b = polygon[(i + 1) % n];
			const API_Coord& c = polygon[j];
			const API_Coord& d = polygon[(j + 1) % n];
			const int s1 = side (a, b, c), s2 = side (a, b, d), s3 = side (c, d, a), s4 = side (c, d, b);
			if (s1 * s2 <= 0 && s3 * s4 <= 0) {
				// Collinear edges count only where they overlap.
				if (s1 == 0 && s2 == 0 &&
					(std::max (a.x, b.x) < std::min (c.x, d.x) || std::max (c.x, d.x) < std::min (a.x, b.x) ||
					 std::max (a.y, b.y) < std::min (c.y, d.y) || std::max (c.y, d.y) < std::min (a.y, b.y)))
					continue;
				return true;
			}
		}
	return false;
}

struct SkeletonVertex {
	API_Coord start;		// where it set out, at time born
	double    born = 0.0;
	size_t    left = 0, right = 0;		// the edges before and after it
	API_Coord velocity {};
	bool      moving = false;			// false where its edges run parallel
};

struct SkeletonArc {
	API_Coord from, to;
	size_t    left, right;
};

struct SkeletonLine {
	API_Coord normal;		// inward
	double    c;			// normal . p = c + t at time t
};

bool VelocityOf (const SkeletonLine& a, const SkeletonLine& b, API_Coord& velocity)
{
	// normal_a . v = 1 and normal_b . v = 1
	const double det = a.normal.x * b.normal.y - a.normal.y * b.normal.x;
	if (std::abs (det) < 1e-9)
		return false;
	velocity = { (b.normal.y - a.normal.y) / det, (a.normal.x - b.normal.x) / det };
	return true;
}

// The time and place where three moving lines meet, if they do.
bool MeetOf (const SkeletonLine& a, const SkeletonLine& b, const SkeletonLine& c, API_Coord& at, double& time)
{
	// [nx ny -1] [x y t]^T = c for each line
	const double m[3][4] = { { a.normal.x, a.normal.y, -1.0, a.c }, { b.normal.x, b.normal.y, -1.0, b.c }, { c.normal.x, c.normal.y, -1.0, c.c } };
	const auto det3 = [] (double a0, double a1, double a2, double b0, double b1, double b2, double c0, double c1, double c2) {
		return a0 * (b1 * c2 - b2 * c1) - a1 * (b0 * c2 - b2 * c0) + a2 * (b0 * c1 - b1 * c0);
	};
	const double d = det3 (m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]);
	if (std::abs (d) < 1e-12)
		return false;
	at.x = det3 (m[0][3], m[0][1], m[0][2], m[1][3], m[1][1], m[1][2], m[2][3], m[2][1], m[2][2]) / d;
	at.y = det3 (m[0][0], m[0][3], m[0][2], m[1][0], m[1][3], m[1][2], m[2][0], m[2][3], m[2][2]) / d;
	time = det3 (m[0][0], m[0][1], m[0][3], m[1][0], m[1][1], m[1][3], m[2][0], m[2][1], m[2][3]) / d;
	return true;
}

API_Coord PositionAt (const SkeletonVertex& v, double time)
{
	return { v.start.x + v.velocity.x * (time - v.born), v.start.y + v.velocity.y * (time - v.born) };
}

// Each edge's face, counter-clockwise from the edge's start; empty when the polygon cannot be
// resolved (a degenerate front).
std::vector<std::vector<API_Coord>> SkeletonFaces (const std::vector<API_Coord>& polygon, const std::vector<SkeletonLine>& lines)
{
	const size_t n = polygon.size ();
	std::vector<std::vector<SkeletonVertex>> loops (1);
	for (size_t i = 0; i < n; ++i) {
		SkeletonVertex v;
		v.start = polygon[i];
		v.left = (i + n - 1) % n;
		v.right = i;
		v.moving = VelocityOf (lines[v.left], lines[v.right], v.velocity);
		if (!v.moving)
			return {};
		loops[0].push_back (v);
	}
	std::vector<SkeletonArc> arcs;
	const auto finish = [&] (const SkeletonVertex& v, const API_Coord& at) {
		if (std::hypot (at.x - v.start.x, at.y - v.start.y) > 1e-9)
			arcs.push_back ({ v.start, at, v.left, v.right });
	};
	const auto make = [&] (const API_Coord& at, double time, size_t left, size_t right) {
		SkeletonVertex v;
		v.start = at;
		v.born = time;
		v.left = left;
		v.right = right;
		v.moving = VelocityOf (lines[left], lines[right], v.velocity);
		return v;
	};
	double now = 0.0;
	for (size_t guard = 0; guard < 8 * n + 16; ++guard) {
		// Loops of two close at once: their vertices meet along the last ridge.
		for (size_t l = 0; l < loops.size ();) {
			std::vector<SkeletonVertex>& loop = loops[l];
			if (loop.size () > 2) {
				++l;
				continue;
			}
			if (loop.size () == 2)
				finish (loop[1], loop[0].start);
			loops.erase (loops.begin () + static_cast<std::ptrdiff_t> (l));
		}
		if (loops.empty ())
			break;
		// The earliest event: an edge shrinking away between two neighbours, or a reflex vertex
		// reaching an edge of its front.
		double best = std::numeric_limits<double>::infinity ();
		API_Coord bestAt {};
		size_t bestLoop = 0, bestVertex = 0, bestEdgeVertex = 0;
		bool split = false;
		for (size_t l = 0; l < loops.size (); ++l) {
			const std::vector<SkeletonVertex>& loop = loops[l];
			const size_t m = loop.size ();
			for (size_t k = 0; k < m; ++k) {
				const SkeletonVertex& u = loop[k];
				const SkeletonVertex& w = loop[(k + 1) % m];
				API_Coord at {};
				double time = 0.0;
				if (MeetOf (lines[u.left], lines[u.right], lines[w.right], at, time) && time >= now - 1e-9 && time < best - 1e-12) {
					best = time;
					bestAt = at;
					bestLoop = l;
					bestVertex = k;
					split = false;
				}
			}
			for (size_t k = 0; k < m; ++k) {
				const SkeletonVertex& v = loop[k];
				const SkeletonLine& a = lines[v.left];
				const SkeletonLine& b = lines[v.right];
				// Reflex: the front turns right at v.
				if (!v.moving || a.normal.x * b.normal.y - a.normal.y * b.normal.x > -1e-12)
					continue;
				for (size_t j = 0; j < m; ++j) {
					const SkeletonVertex& s = loop[j];
					const SkeletonVertex& e = loop[(j + 1) % m];
					const size_t f = s.right;
					if (j == k || (j + 1) % m == k || f == v.left || f == v.right || !s.moving || !e.moving)
						continue;
					const SkeletonLine& line = lines[f];
					const double rate = line.normal.x * v.velocity.x + line.normal.y * v.velocity.y - 1.0;
					if (std::abs (rate) < 1e-12)
						continue;
					// normal . (start + velocity (t - born)) = c + t
					const double t = (line.c + v.born * (line.normal.x * v.velocity.x + line.normal.y * v.velocity.y) - line.normal.x * v.start.x -
									  line.normal.y * v.start.y) / rate;
					if (!(t > now - 1e-9) || !(t < best - 1e-12))
						continue;
					const API_Coord at = PositionAt (v, t);
					// Within the edge's stretch of front: between where its two ends are then.
					const API_Coord p = PositionAt (s, t), q = PositionAt (e, t);
					const double along = (q.x - p.x) * (at.x - p.x) + (q.y - p.y) * (at.y - p.y);
					const double length2 = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
					if (along < -1e-9 || along > length2 + 1e-9)
						continue;
					best = t;
					bestAt = at;
					bestLoop = l;
					bestVertex = k;
					bestEdgeVertex = j;
					split = true;
				}
			}
		}
		if (!std::isfinite (best))
			return {};
		now = best;
		std::vector<SkeletonVertex> loop = loops[bestLoop];
		const size_t m = loop.size ();
		if (!split) {
			const SkeletonVertex& u = loop[bestVertex];
			const SkeletonVertex& w = loop[(bestVertex + 1) % m];
			finish (u, bestAt);
			finish (w, bestAt);
			SkeletonVertex merged = make (bestAt, best, u.left, w.right);
			std::vector<SkeletonVertex> next;
			for (size_t k = 0; k < m; ++k) {
				if (k == bestVertex)
					next.push_back (merged);
				else if (k != (bestVertex + 1) % m)
					next.push_back (loop[k]);
			}
			loops[bestLoop] = std::move (next);
		} else {
			const SkeletonVertex& v = loop[bestVertex];
			const size_t f = loop[bestEdgeVertex].right;
			finish (v, bestAt);
			// One loop from the hit edge's end round to v's predecessor, the other from v's
			// successor round to the hit edge's start.
			std::vector<SkeletonVertex> first { make (bestAt, best, v.left, f) };
			for (size_t k = (bestEdgeVertex + 1) % m; k != bestVertex; k = (k + 1) % m)
				first.push_back (loop[k]);
			std::vector<SkeletonVertex> second { make (bestAt, best, f, v.right) };
			for (size_t k = (bestVertex + 1) % m; k != (bestEdgeVertex + 1) % m; k = (k + 1) % m)
				second.push_back (loop[k]);
			loops[bestLoop] = std::move (first);
			loops.push_back (std::move (second));
		}
	}
	if (!loops.empty ())
		return {};
	// Each face: the edge, then the arcs beside it from the edge's end back to its start.
	std::vector<std::vector<API_Coord>> faces (n);
	const auto same = [] (const API_Coord& a, const API_Coord& b) { return std::hypot (a.x - b.x, a.y - b.y) < 1e-7; };
	for (size_t i = 0; i < n; ++i) {
		const API_Coord a = polygon[i], b = polygon[(i + 1) % n];
		std::vector<std::pair<API_Coord, API_Coord>> sides;
		for (const SkeletonArc& arc : arcs)
			if (arc.left == i || arc.right == i)
				sides.push_back ({ arc.from, arc.to });
		std::vector<API_Coord> face { a, b };
		API_Coord at = b;
		std::vector<bool> used (sides.size (), false);
		while (!same (at, a)) {
			bool moved = false;
			for (size_t k = 0; k < sides.size () && !moved; ++k) {
				if (used[k])
					continue;
				if (same (sides[k].first, at)) {
					at = sides[k].second;
				} else if (same (sides[k].second, at)) {
					at = sides[k].first;
				} else {
					continue;
				}
				used[k] = true;
				moved = true;
				if (!same (at, a))
					face.push_back (at);
			}
			if (!moved)
				return {};
		}
		faces[i] = std::move (face);
	}
	return faces;
}

}

std::vector<RoofPlaneRegion> RoofPlaneRegionsOf (const std::vector<API_Coord>& pivot, const std::vector<API_Coord>& footprint)
{
	std::vector<RoofPlaneRegion> regions;
	const bool convex = PlanConvexCounterClockwise (pivot) && PlanConvexCounterClockwise (footprint);
	for (size_t i = 0; i < pivot.size (); ++i) {
		const API_Coord& a = pivot[i];
		const API_Coord& b = pivot[(i + 1) % pivot.size ()];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length > RoofNodeTolerance || !convex)
			regions.push_back ({ a, { -(b.y - a.y) / length, (b.x - a.x) / length }, { (b.x - a.x) / length, (b.y - a.y) / length }, {}, {} });
	}
	const auto distance = [] (const RoofPlaneRegion& edge, const API_Coord& p) {
		return edge.inward.x * (p.x - edge.origin.x) + edge.inward.y * (p.y - edge.origin.y);
	};
	if (convex) {
		for (RoofPlaneRegion& own : regions) {
			std::vector<API_Coord> region = footprint;
			for (const RoofPlaneRegion& other : regions)
				if (&other != &own && region.size () >= 3)
					region = PlanKeepWhere (region, [&] (const API_Coord& p) { return distance (other, p) - distance (own, p); });
			own.region = std::move (region);
		}
		return regions;
	}
	// The skeleton looks at every pair of corners per event: large outlines are left flat, and so
	// are pivot polygons that cross themselves, which have no inside to move into.
	if (pivot.size () > MaxSkeletonCorners || footprint.size () > MaxSkeletonCorners || CrossesItself (pivot))
		return {};
	std::vector<SkeletonLine> lines;
	for (const RoofPlaneRegion& edge : regions)
		lines.push_back ({ edge.inward, edge.inward.x * edge.origin.x + edge.inward.y * edge.origin.y });
	const std::vector<std::vector<API_Coord>> faces = SkeletonFaces (pivot, lines);
	if (faces.size () != pivot.size ())
		return {};
	const auto toBoundary = [] (const std::vector<API_Coord>& loop, const API_Coord& p) {
		double nearest = std::numeric_limits<double>::infinity ();
		for (size_t k = 0; k < loop.size (); ++k) {
			const API_Coord& a = loop[k];
			const API_Coord& b = loop[(k + 1) % loop.size ()];
			const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
			const double t = length2 > 0.0 ? std::clamp (((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
			nearest = std::min (nearest, std::hypot (p.x - a.x - dx * t, p.y - a.y - dy * t));
		}
		return nearest;
	};
	// How far the outline reaches out past the pivot polygon (its eaves' overhang), and whether
	// it holds the whole pivot polygon, as outlines do.
	double overhang = 0.0, span = 0.0;
	for (const API_Coord& p : footprint) {
		if (!PlanPointInside (pivot, p))
			overhang = std::max (overhang, toBoundary (pivot, p));
		for (const API_Coord& q : pivot)
			span = std::max (span, std::hypot (p.x - q.x, p.y - q.y));
	}
	bool holdsPivot = true;
	for (const API_Coord& q : pivot)
		holdsPivot = holdsPivot && (PlanPointInside (footprint, q) || toBoundary (footprint, q) < 1e-6);
	const bool footprintConvex = PlanConvexCounterClockwise (footprint);
	const auto same = [] (const API_Coord& a, const API_Coord& b) { return std::hypot (a.x - b.x, a.y - b.y) < 1e-6; };
	const size_t n = pivot.size ();
	for (size_t i = 0; i < n; ++i) {
		const size_t next = (i + 1) % n;
		API_Coord va {}, vb {};
		if (!VelocityOf (lines[(i + n - 1) % n], lines[i], va) || !VelocityOf (lines[i], lines[next], vb))
			return {};
		const API_Coord& a = pivot[i];
		const API_Coord& b = pivot[next];
		// The edge moved outward by out, or to where its corners' bisectors cross on the way.
		const double out = holdsPivot ? overhang : span;
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		const double growth = (vb.x - va.x) * regions[i].along.x + (vb.y - va.y) * regions[i].along.y;
		const double reach = growth > 1e-12 ? std::min (out, length / growth) : out;
		std::vector<API_Coord> wedge { a, { a.x - va.x * reach, a.y - va.y * reach } };
		if (!(growth > 1e-12 && length / growth <= out))
			wedge.push_back ({ b.x - vb.x * reach, b.y - vb.y * reach });
		wedge.push_back (b);
		// The face carried out past its edge: the wedge's far side, then the face's own arcs.
		std::vector<API_Coord> cell (wedge.begin () + 1, wedge.end () - 1);
		cell.insert (cell.end (), faces[i].begin () + 2, faces[i].end ());
		if (!holdsPivot) {
			if (PlanConvexCounterClockwise (cell))
				regions[i].region = PlanCleanLoop (PlanClipToConvex (footprint, cell));
			else if (footprintConvex)
				regions[i].region = PlanCleanLoop (PlanClipToConvex (cell, footprint));
			else
				return {};
		} else {
			// The face inside the pivot polygon joined along its edge with the outline's part of
			// the wedge outside it.
			std::vector<API_Coord> region = faces[i];
			if (reach > RoofNodeTolerance) {
				const std::vector<API_Coord> outer = PlanCleanLoop (PlanClipToConvex (footprint, wedge));
				const auto at = [&] (const API_Coord& p) {
					return std::find_if (outer.begin (), outer.end (), [&] (const API_Coord& q) { return same (p, q); });
				};
				const auto from = at (a), to = at (b);
				if (from != outer.end () && to != outer.end ()) {
					region.clear ();
					for (auto k = from; ; ) {
						region.push_back (*k);
						if (k == to)
							break;
						if (++k == outer.end ())
							k = outer.begin ();
					}
					region.insert (region.end (), faces[i].begin () + 2, faces[i].end ());
				}
			}
			regions[i].region = PlanCleanLoop (std::move (region));
		}
		regions[i].cell = std::move (cell);
	}
	return regions;
}

}
