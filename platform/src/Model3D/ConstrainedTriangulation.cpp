// Points are rounded to an integer grid so that every orientation and circle test is exact; they
// go in along a Hilbert curve into a triangle that holds them all, each one by splitting the
// triangle (or edge) it falls on and flipping edges until the circles are empty again. Constraint
// edges are then flipped into place, and the triangles outside the boundary dropped.
#include "Model3D/ConstrainedTriangulation.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <unordered_map>

namespace acstub::model {

namespace {

__extension__ typedef __int128 CdtWide;

struct CdtPoint {
	Int64 x;
	Int64 y;
};

constexpr UInt8 CdtBoundary = 1;
constexpr UInt8 CdtLine = 2;
constexpr Int32 CdtNone = -1;
// The grid spans 2^24 steps at most, the enclosing triangle 2^26 on each side of it: differences
// stay below 2^28, so orientations fit 64 bits and circle tests 128.
constexpr double CdtGridSteps = 16777216.0;
constexpr Int64  CdtFar = Int64 (1) << 26;

Int64 CdtOrient (const CdtPoint& a, const CdtPoint& b, const CdtPoint& c)
{
	return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

int CdtSign (Int64 v) { return (v > 0) - (v < 0); }

// Positive when d lies inside the circle through a, b and c (counter-clockwise).
CdtWide CdtInCircle (const CdtPoint& a, const CdtPoint& b, const CdtPoint& c, const CdtPoint& d)
{
	const Int64 adx = a.x - d.x, ady = a.y - d.y;
	const Int64 bdx = b.x - d.x, bdy = b.y - d.y;
	const Int64 cdx = c.x - d.x, cdy = c.y - d.y;
	const Int64 alift = adx * adx + ady * ady;
	const Int64 blift = bdx * bdx + bdy * bdy;
	const Int64 clift = cdx * cdx + cdy * cdy;
	return CdtWide (alift) * (bdx * cdy - bdy * cdx) + CdtWide (blift) * (cdx * ady - cdy * adx) + CdtWide (clift) * (adx * bdy - ady * bdx);
}

// Position along a Hilbert curve over a 2^16 grid: points close on the curve are close in the plan.
UInt64 CdtHilbert (UInt32 x, UInt32 y)
{
	UInt64 d = 0;
	for (UInt32 s = 1u << 15; s > 0; s >>= 1) {
		const UInt32 rx = (x & s) != 0 ? 1 : 0;
		const UInt32 ry = (y & s) != 0 ? 1 : 0;
		d += UInt64 (s) * s * ((3 * rx) ^ ry);
		if (ry == 0) {
			if (rx == 1) {
				x = s - 1 - (x & (s - 1));
				y = s - 1 - (y & (s - 1));
			}
			std::swap (x, y);
		}
		x &= s - 1;
		y &= s - 1;
	}
	return d;
}

// Edge i of a triangle runs from v[i] to v[i + 1]; n[i] is the triangle across it, c[i] what
// constrains it (boundary, line).
struct CdtTriangle {
	std::array<UInt32, 3> v;
	std::array<Int32, 3>  n;
	std::array<UInt8, 3>  c;
};

int CdtNext (int i) { return i == 2 ? 0 : i + 1; }
int CdtPrev (int i) { return i == 0 ? 2 : i - 1; }

class CdtMesh {
public:
	explicit CdtMesh (std::vector<CdtPoint> points) : p (std::move (points))
	{
		const UInt32 n = static_cast<UInt32> (p.size ());
		p.push_back ({ -CdtFar, -CdtFar });
		p.push_back ({ 2 * CdtFar, -CdtFar });
		p.push_back ({ -CdtFar, 2 * CdtFar });
		firstFar = n;
		t.push_back ({ { n, n + 1, n + 2 }, { CdtNone, CdtNone, CdtNone }, { 0, 0, 0 } });
		at.assign (p.size (), 0);
	}

	bool IsFar (UInt32 v) const { return v >= firstFar; }
	const std::vector<CdtTriangle>& Triangles () const { return t; }
	const CdtPoint& Point (UInt32 v) const { return p[v]; }

	void Insert (UInt32 v)
	{
		const Int32 where = Locate (p[v]);
		const CdtTriangle& tri = t[static_cast<size_t> (where)];
		for (int i = 0; i < 3; ++i)
			if (CdtOrient (p[tri.v[i]], p[tri.v[CdtNext (i)]], p[v]) == 0) {
				SplitEdge (where, i, v);
				return;
			}
		SplitTriangle (where, v);
	}

	// The edge from a to b made a constraint of the kind, through the points that lie on it; false
	// when it crosses a constraint already there (it is then left out from that crossing on).
	bool Constrain (UInt32 a, UInt32 b, UInt8 kind, std::vector<UInt32>* run)
	{
		if (run != nullptr)
			run->assign (1, a);
		UInt32 from = a;
		while (from != b) {
			UInt32 to = b;
			if (!ConstrainPiece (from, b, kind, to))
				return false;
			if (run != nullptr)
				run->push_back (to);
			from = to;
		}
		return true;
	}

	// Which triangles lie inside the boundary: an odd number of boundary edges from the outside.
	std::vector<bool> Inside () const
	{
		std::vector<int> parity (t.size (), -1);
		Int32 start = 0;
		for (size_t i = 0; i < t.size (); ++i)
			if (IsFar (t[i].v[0]) || IsFar (t[i].v[1]) || IsFar (t[i].v[2])) {
				start = static_cast<Int32> (i);
				break;
			}
		std::vector<Int32> stack { start };
		parity[static_cast<size_t> (start)] = 0;
		while (!stack.empty ()) {
			const Int32 current = stack.back ();
			stack.pop_back ();
			const CdtTriangle& tri = t[static_cast<size_t> (current)];
			for (int i = 0; i < 3; ++i) {
				const Int32 next = tri.n[i];
				if (next == CdtNone || parity[static_cast<size_t> (next)] >= 0)
					continue;
				parity[static_cast<size_t> (next)] = parity[static_cast<size_t> (current)] ^ ((tri.c[i] & CdtBoundary) != 0 ? 1 : 0);
				stack.push_back (next);
			}
		}
		std::vector<bool> inside (t.size ());
		for (size_t i = 0; i < t.size (); ++i)
			inside[i] = parity[i] == 1 && !IsFar (t[i].v[0]) && !IsFar (t[i].v[1]) && !IsFar (t[i].v[2]);
		return inside;
	}

	// Edge i of triangle a and its twin become the quad's other diagonal.
	void Flip (Int32 a, int i)
	{
		CdtTriangle& ta = t[static_cast<size_t> (a)];
		const Int32 b = ta.n[i];
		CdtTriangle& tb = t[static_cast<size_t> (b)];
		const int j = EdgeTo (tb, a);
		const UInt32 va = ta.v[i], vb = ta.v[CdtNext (i)], vc = ta.v[CdtPrev (i)], vd = tb.v[CdtPrev (j)];
		const Int32 nBC = ta.n[CdtNext (i)], nCA = ta.n[CdtPrev (i)], nAD = tb.n[CdtNext (j)], nDB = tb.n[CdtPrev (j)];
		const UInt8 cBC = ta.c[CdtNext (i)], cCA = ta.c[CdtPrev (i)], cAD = tb.c[CdtNext (j)], cDB = tb.c[CdtPrev (j)];
		ta = { { vc, va, vd }, { nCA, nAD, b }, { cCA, cAD, 0 } };
		tb = { { vd, vb, vc }, { nDB, nBC, a }, { cDB, cBC, 0 } };
		Relink (nAD, b, a);
		Relink (nBC, a, b);
		at[va] = at[vc] = at[vd] = a;
		at[vb] = b;
	}

	// Whether the quad of edge i of triangle a and its twin is strictly convex: then either
	// diagonal makes two triangles.
	bool FlipFits (Int32 a, int i) const
	{
		const CdtTriangle& ta = t[static_cast<size_t> (a)];
		const CdtTriangle& tb = t[static_cast<size_t> (ta.n[i])];
		const UInt32 vd = tb.v[CdtPrev (EdgeTo (tb, a))];
		const CdtPoint& pa = p[ta.v[i]];
		const CdtPoint& pb = p[ta.v[CdtNext (i)]];
		const CdtPoint& pc = p[ta.v[CdtPrev (i)]];
		return CdtSign (CdtOrient (pc, p[vd], pa)) * CdtSign (CdtOrient (pc, p[vd], pb)) < 0;
	}

	UInt32 Across (Int32 a, int i) const
	{
		const CdtTriangle& tb = t[static_cast<size_t> (t[static_cast<size_t> (a)].n[i])];
		return tb.v[CdtPrev (EdgeTo (tb, a))];
	}

private:
	std::vector<CdtPoint>    p;
	std::vector<CdtTriangle> t;
	std::vector<Int32>       at;		// a triangle at each point
	UInt32                   firstFar = 0;
	Int32                    last = 0;
	UInt32                   turn = 0;

	static int EdgeTo (const CdtTriangle& tri, Int32 other)
	{
		return tri.n[0] == other ? 0 : tri.n[1] == other ? 1 : 2;
	}

	static int CornerOf (const CdtTriangle& tri, UInt32 v)
	{
		return tri.v[0] == v ? 0 : tri.v[1] == v ? 1 : 2;
	}

	void Relink (Int32 triangle, Int32 from, Int32 to)
	{
		if (triangle == CdtNone)
			return;
		CdtTriangle& tri = t[static_cast<size_t> (triangle)];
		tri.n[EdgeTo (tri, from)] = to;
	}

	// The triangle that holds q: a walk from the last one found, always across an edge that has q
	// on its far side (the edge to try first turning, so that the walk cannot circle).
	Int32 Locate (const CdtPoint& q)
	{
		Int32 current = last;
		for (size_t steps = 0; steps < 4 * t.size () + 16; ++steps) {
			const CdtTriangle& tri = t[static_cast<size_t> (current)];
			const int first = static_cast<int> (turn++ % 3);
			Int32 next = current;
			for (int k = 0; k < 3 && next == current; ++k) {
				const int i = (first + k) % 3;
				if (CdtOrient (p[tri.v[i]], p[tri.v[CdtNext (i)]], q) < 0)
					next = tri.n[i];
			}
			if (next == current)
				return last = current;
			current = next;
		}
		for (size_t i = 0; i < t.size (); ++i) {
			const CdtTriangle& tri = t[i];
			if (CdtOrient (p[tri.v[0]], p[tri.v[1]], q) >= 0 && CdtOrient (p[tri.v[1]], p[tri.v[2]], q) >= 0 &&
				CdtOrient (p[tri.v[2]], p[tri.v[0]], q) >= 0)
				return last = static_cast<Int32> (i);
		}
		return last;
	}

	void SplitTriangle (Int32 a, UInt32 v)
	{
		const CdtTriangle old = t[static_cast<size_t> (a)];
		const Int32 b = static_cast<Int32> (t.size ());
		const Int32 c = b + 1;
		t[static_cast<size_t> (a)] = { { old.v[0], old.v[1], v }, { old.n[0], b, c }, { old.c[0], 0, 0 } };
		t.push_back ({ { old.v[1], old.v[2], v }, { old.n[1], c, a }, { old.c[1], 0, 0 } });
		t.push_back ({ { old.v[2], old.v[0], v }, { old.n[2], a, b }, { old.c[2], 0, 0 } });
		Relink (old.n[1], a, b);
		Relink (old.n[2], a, c);
		at[v] = at[old.v[0]] = at[old.v[1]] = a;
		at[old.v[2]] = b;
		Legalize ({ { a, 0 }, { b, 0 }, { c, 0 } });
	}

	void SplitEdge (Int32 a, int i, UInt32 v)
	{
		const CdtTriangle ta = t[static_cast<size_t> (a)];
		const Int32 b = ta.n[i];
		const CdtTriangle tb = t[static_cast<size_t> (b)];
		const int j = EdgeTo (tb, a);
		const UInt32 va = ta.v[i], vb = ta.v[CdtNext (i)], vc = ta.v[CdtPrev (i)], vd = tb.v[CdtPrev (j)];
		const Int32 nBC = ta.n[CdtNext (i)], nCA = ta.n[CdtPrev (i)], nAD = tb.n[CdtNext (j)], nDB = tb.n[CdtPrev (j)];
		const UInt8 cAB = ta.c[i], cBC = ta.c[CdtNext (i)], cCA = ta.c[CdtPrev (i)], cAD = tb.c[CdtNext (j)], cDB = tb.c[CdtPrev (j)];
		const Int32 a2 = static_cast<Int32> (t.size ());
		const Int32 b2 = a2 + 1;
		t[static_cast<size_t> (a)] = { { va, v, vc }, { b2, a2, nCA }, { cAB, 0, cCA } };
		t.push_back ({ { v, vb, vc }, { b, nBC, a }, { cAB, cBC, 0 } });
		t[static_cast<size_t> (b)] = { { vb, v, vd }, { a2, b2, nDB }, { cAB, 0, cDB } };
		t.push_back ({ { v, va, vd }, { a, nAD, b }, { cAB, cAD, 0 } });
		Relink (nBC, a, a2);
		Relink (nAD, b, b2);
		at[va] = at[v] = at[vc] = a;
		at[vb] = at[vd] = b;
		Legalize ({ { a, 2 }, { a2, 1 }, { b, 2 }, { b2, 1 } });
	}

	// Flips the edges handed over (each opposite the new point) and those behind them while the
	// point lies inside the circle of the triangle across.
	void Legalize (std::vector<std::pair<Int32, int>> stack)
	{
		while (!stack.empty ()) {
			const auto [a, i] = stack.back ();
			stack.pop_back ();
			const CdtTriangle& ta = t[static_cast<size_t> (a)];
			if (ta.n[i] == CdtNone || ta.c[i] != 0)
				continue;
			const UInt32 vd = Across (a, i);
			if (CdtInCircle (p[ta.v[0]], p[ta.v[1]], p[ta.v[2]], p[vd]) <= 0)
				continue;
			const Int32 b = ta.n[i];
			Flip (a, i);
			// a is now (new point, a, d) and b (d, b, new point).
			stack.push_back ({ a, 1 });
			stack.push_back ({ b, 0 });
		}
	}

	// The triangle and edge running from a to b, when there is one: a look around a, both ways
	// where a lies on the outer edge (a corner of the enclosing triangle).
	bool FindEdge (UInt32 a, UInt32 b, Int32& triangle, int& edge) const
	{
		const Int32 start = at[a];
		for (bool clockwise : { true, false }) {
			Int32 current = start;
			for (size_t guard = 0; guard < t.size () + 1; ++guard) {
				const CdtTriangle& tri = t[static_cast<size_t> (current)];
				const int i = CornerOf (tri, a);
				if (tri.v[CdtNext (i)] == b) {
					triangle = current;
					edge = i;
					return true;
				}
				current = tri.n[clockwise ? CdtPrev (i) : i];
				if (current == start)
					return false;
				if (current == CdtNone)
					break;
			}
		}
		return false;
	}

	void Mark (Int32 triangle, int edge, UInt8 kind)
	{
		CdtTriangle& tri = t[static_cast<size_t> (triangle)];
		tri.c[edge] |= kind;
		if (tri.n[edge] != CdtNone) {
			CdtTriangle& other = t[static_cast<size_t> (tri.n[edge])];
			other.c[EdgeTo (other, triangle)] |= kind;
		}
	}

	bool CrossesProperly (UInt32 a, UInt32 b, UInt32 c, UInt32 d) const
	{
		return CdtSign (CdtOrient (p[a], p[b], p[c])) * CdtSign (CdtOrient (p[a], p[b], p[d])) < 0 &&
			   CdtSign (CdtOrient (p[c], p[d], p[a])) * CdtSign (CdtOrient (p[c], p[d], p[b])) < 0;
	}

	// The piece of the edge from a towards b up to the first point on it (b itself when none):
	// the edges it crosses are flipped away until it is an edge, then the circles are mended.
	bool ConstrainPiece (UInt32 a, UInt32 b, UInt8 kind, UInt32& to)
	{
		Int32 triangle = CdtNone;
		int edge = 0;
		if (FindEdge (a, b, triangle, edge)) {
			Mark (triangle, edge, kind);
			to = b;
			return true;
		}
		// Around a: a point on the way, or the triangle the edge leaves a through.
		const Int32 start = at[a];
		Int32 current = start;
		Int32 leaving = CdtNone;
		int crossing = 0;
		for (size_t guard = 0; guard < t.size () + 1 && leaving == CdtNone; ++guard) {
			const CdtTriangle& tri = t[static_cast<size_t> (current)];
			const int i = CornerOf (tri, a);
			const UInt32 right = tri.v[CdtNext (i)], left = tri.v[CdtPrev (i)];
			for (const auto& [corner, edgeTo] : { std::pair { right, i }, std::pair { left, CdtPrev (i) } }) {
				const bool ahead = (p[corner].x - p[a].x) * (p[b].x - p[a].x) + (p[corner].y - p[a].y) * (p[b].y - p[a].y) > 0;
				if (!IsFar (corner) && ahead && CdtOrient (p[a], p[b], p[corner]) == 0) {
					Mark (current, edgeTo, kind);
					to = corner;
					return true;
				}
			}
			if (CdtOrient (p[a], p[b], p[right]) < 0 && CdtOrient (p[a], p[b], p[left]) > 0) {
				leaving = current;
				crossing = CdtNext (i);
				break;
			}
			current = tri.n[CdtPrev (i)];
			if (current == CdtNone || current == start)
				break;
		}
		if (leaving == CdtNone)
			return false;
		// Walk to b, or to the first point on the way, listing the edges crossed.
		std::deque<std::pair<UInt32, UInt32>> crossed;
		current = leaving;
		for (size_t guard = 0;; ++guard) {
			if (guard > t.size ())
				return false;
			const CdtTriangle& tri = t[static_cast<size_t> (current)];
			if (tri.c[crossing] != 0)
				return false;
			const UInt32 right = tri.v[crossing], left = tri.v[CdtNext (crossing)];
			crossed.push_back ({ right, left });
			const Int32 next = tri.n[crossing];
			const CdtTriangle& across = t[static_cast<size_t> (next)];
			const int j = EdgeTo (across, current);
			// A corner of the enclosing triangle is never on the way: it lies outside all points.
			const UInt32 far = across.v[CdtPrev (j)];
			const Int64 side = CdtOrient (p[a], p[b], p[far]);
			if (far == b || side == 0) {
				to = far;
				break;
			}
			current = next;
			// across runs left, right, far: the edge leaves between far and the corner on its other side.
			crossing = side > 0 ? CdtNext (j) : CdtPrev (j);
		}
		// Flip the crossed edges away; one whose quad is not convex waits for its neighbours.
		std::vector<std::pair<UInt32, UInt32>> made;
		const size_t flips = 64 * (crossed.size () + 16);
		for (size_t guard = 0; !crossed.empty (); ++guard) {
			if (guard > flips)
				return false;
			const auto [u, w] = crossed.front ();
			crossed.pop_front ();
			if (!FindEdge (u, w, triangle, edge))
				return false;
			if (!FlipFits (triangle, edge)) {
				crossed.push_back ({ u, w });
				continue;
			}
			const UInt32 c = t[static_cast<size_t> (triangle)].v[CdtPrev (edge)];
			const UInt32 d = Across (triangle, edge);
			Flip (triangle, edge);
			if (CrossesProperly (a, to, c, d))
				crossed.push_back ({ c, d });
			else
				made.push_back ({ c, d });
		}
		if (!FindEdge (a, to, triangle, edge))
			return false;
		Mark (triangle, edge, kind);
		// The new edges other than the constraint flipped until their circles are empty.
		for (bool flipped = true; flipped;) {
			flipped = false;
			for (auto& [u, w] : made) {
				if ((u == a && w == to) || (u == to && w == a))
					continue;
				if (!FindEdge (u, w, triangle, edge))
					continue;
				const CdtTriangle& tri = t[static_cast<size_t> (triangle)];
				if (tri.c[edge] != 0)
					continue;
				const UInt32 d = Across (triangle, edge);
				if (CdtInCircle (p[tri.v[0]], p[tri.v[1]], p[tri.v[2]], p[d]) <= 0)
					continue;
				const UInt32 c = tri.v[CdtPrev (edge)];
				Flip (triangle, edge);
				u = c;
				w = d;
				flipped = true;
			}
		}
		return true;
	}
};

// Whether d lies on the circle through a, b and c, within a ten-millionth of its radius.
bool CdtOnOneCircle (const API_Coord& a, const API_Coord& b, const API_Coord& c, const API_Coord& d)
{
	const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
	const double twice = 2.0 * (bx * cy - by * cx);
	if (twice == 0.0)
		return false;
	const double b2 = bx * bx + by * by, c2 = cx * cx + cy * cy;
	const double ux = (cy * b2 - by * c2) / twice, uy = (bx * c2 - cx * b2) / twice;
	const double radius = std::hypot (ux, uy);
	return std::abs (std::hypot (d.x - a.x - ux, d.y - a.y - uy) - radius) <= 1e-7 * radius + 1e-9;
}

}

PlanCdt TriangulatePlanPoints (const PlanCdtInput& input, const PlanCdtTieRule& preferOther)
{
	PlanCdt result;
	const size_t count = input.points.size ();
	result.pointOf.resize (count);
	for (size_t i = 0; i < count; ++i)
		result.pointOf[i] = static_cast<UInt32> (i);
	result.boundaryRuns.reserve (input.boundary.size ());
	for (const auto& [a, b] : input.boundary)
		result.boundaryRuns.push_back ({ a, b });
	if (count < 3)
		return result;

	double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
	for (const API_Coord& c : input.points) {
		if (!std::isfinite (c.x) || !std::isfinite (c.y))
			return result;
		minX = std::min (minX, c.x);
		minY = std::min (minY, c.y);
		maxX = std::max (maxX, c.x);
		maxY = std::max (maxY, c.y);
	}
	// Points closer than a nanometre all round make no triangle.
	const double extent = std::max (maxX - minX, maxY - minY);
	if (!(extent > 1e-9) || !std::isfinite (extent))
		return result;
	// A power of two, so that points on a regular grid stay on one; counted from the lowest corner,
	// so that every grid number stays below 2^24 wherever the points lie.
	const double step = std::ldexp (1.0, static_cast<int> (std::ceil (std::log2 (extent / CdtGridSteps))));

	// One vertex per grid place, the first point given there.
	struct GridKeyHash {
		size_t operator() (const std::pair<Int64, Int64>& key) const { return std::hash<Int64> () (key.first * 0x9E3779B97F4A7C15ll ^ key.second); }
	};
	std::unordered_map<std::pair<Int64, Int64>, UInt32, GridKeyHash> vertexAt;
	std::vector<CdtPoint> grid;
	std::vector<UInt32> pointOfVertex;
	std::vector<UInt32> vertexOf (count);
	for (size_t i = 0; i < count; ++i) {
		const CdtPoint g { std::llround ((input.points[i].x - minX) / step), std::llround ((input.points[i].y - minY) / step) };
		const auto [found, added] = vertexAt.emplace (std::pair { g.x, g.y }, static_cast<UInt32> (grid.size ()));
		if (added) {
			grid.push_back (g);
			pointOfVertex.push_back (static_cast<UInt32> (i));
		}
		vertexOf[i] = found->second;
		result.pointOf[i] = pointOfVertex[found->second];
	}
	const UInt32 vertices = static_cast<UInt32> (grid.size ());
	if (vertices < 3)
		return result;

	std::vector<std::pair<UInt64, UInt32>> order;
	order.reserve (vertices);
	for (UInt32 v = 0; v < vertices; ++v)
		order.push_back ({ CdtHilbert (static_cast<UInt32> (grid[v].x >> 8), static_cast<UInt32> (grid[v].y >> 8)), v });
	std::sort (order.begin (), order.end ());
	CdtMesh mesh (std::move (grid));
	for (const auto& [key, v] : order)
		mesh.Insert (v);

	for (size_t e = 0; e < input.boundary.size (); ++e) {
		const UInt32 a = vertexOf[input.boundary[e].first], b = vertexOf[input.boundary[e].second];
		std::vector<UInt32> run;
		if (a == b || !mesh.Constrain (a, b, CdtBoundary, &run))
			continue;
		for (UInt32& v : run)
			v = pointOfVertex[v];
		result.boundaryRuns[e] = std::move (run);
	}
	for (const auto& [first, second] : input.lines) {
		const UInt32 a = vertexOf[first], b = vertexOf[second];
		if (a != b)
			mesh.Constrain (a, b, CdtLine, nullptr);
	}

	std::vector<bool> inside = mesh.Inside ();
	if (preferOther) {
		// Each pass looks at every free edge between two triangles inside once.
		for (int pass = 0; pass < 16; ++pass) {
			bool flipped = false;
			for (size_t i = 0; i < mesh.Triangles ().size (); ++i) {
				for (int k = 0; k < 3; ++k) {
					const CdtTriangle& tri = mesh.Triangles ()[i];
					const Int32 other = tri.n[k];
					if (!inside[i] || other == CdtNone || static_cast<size_t> (other) < i || !inside[static_cast<size_t> (other)] || tri.c[k] != 0)
						continue;
					const UInt32 a = pointOfVertex[tri.v[k]], b = pointOfVertex[tri.v[CdtNext (k)]], c = pointOfVertex[tri.v[CdtPrev (k)]];
					const UInt32 d = pointOfVertex[mesh.Across (static_cast<Int32> (i), k)];
					const std::vector<API_Coord>& pt = input.points;
					if (!mesh.FlipFits (static_cast<Int32> (i), k) || !CdtOnOneCircle (pt[a], pt[b], pt[c], pt[d]) || !preferOther (a, b, c, d))
						continue;
					mesh.Flip (static_cast<Int32> (i), k);
					flipped = true;
				}
			}
			if (!flipped)
				break;
		}
	}
	for (size_t i = 0; i < mesh.Triangles ().size (); ++i)
		if (inside[i]) {
			const CdtTriangle& tri = mesh.Triangles ()[i];
			result.triangles.push_back ({ pointOfVertex[tri.v[0]], pointOfVertex[tri.v[1]], pointOfVertex[tri.v[2]] });
		}
	return result;
}

}
