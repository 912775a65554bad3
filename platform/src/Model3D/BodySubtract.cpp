// Bodies less a convex solid (a hole's or an Opening's prism): each face of the body keeps what
// lies outside the solid, and the solid's faces close the cut where they lie in the body. Faces
// are cut in their own planes with a polygon boolean of edges split at each other's crossings and
// kept by the side they run on; the cut's vertices are welded by position, so that the faces
// around each new edge share it and the body stays closed.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/PlanRegionBoolean.hpp"
#include "Model3D/PointWelder.hpp"

#include "Geometry/Polygon2D.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace acstub::model {

namespace {

constexpr double SbTolerance = 1e-9;	// in the plane of a face, meters
constexpr double SbWeld = 1e-7;			// vertices this close are one

struct SbPoint {
	double x, y;
};

using SbLoop = std::vector<SbPoint>;

Vec3 SbMinus (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
Vec3 SbPlus (const Vec3& a, const Vec3& b) { return { a.x + b.x, a.y + b.y, a.z + b.z }; }
Vec3 SbScale (const Vec3& a, double s) { return { a.x * s, a.y * s, a.z * s }; }
double SbDot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 SbCross (const Vec3& a, const Vec3& b) { return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x }; }
Vec3 SbUnit (const Vec3& a)
{
	const double length = std::sqrt (SbDot (a, a));
	return length > 0.0 ? SbScale (a, 1.0 / length) : Vec3 { 0.0, 0.0, 0.0 };
}

double SbArea (const SbLoop& loop)
{
	double twice = 0.0;
	for (size_t i = 0; i < loop.size (); ++i) {
		const SbPoint& a = loop[i];
		const SbPoint& b = loop[(i + 1) % loop.size ()];
		twice += a.x * b.y - b.x * a.y;
	}
	return twice / 2.0;
}

// A loop narrower than the tolerance everywhere (its area within the tolerance of its perimeter)
// holds nothing: planes that meet along a line of a face clip it to such a sliver.
bool SbHollow (const SbLoop& loop)
{
	double perimeter = 0.0;
	for (size_t i = 0; i < loop.size (); ++i)
		perimeter += std::hypot (loop[(i + 1) % loop.size ()].x - loop[i].x, loop[(i + 1) % loop.size ()].y - loop[i].y);
	return loop.size () < 3 || !(std::abs (SbArea (loop)) > SbTolerance * perimeter);
}

// A plane's frame: its origin and two unit axes in it, x cross y along the normal.
struct SbFrame {
	Vec3 origin;
	Vec3 u;
	Vec3 v;
	Vec3 n;

	static SbFrame Of (const Vec3& origin, const Vec3& normal)
	{
		const Vec3 n = SbUnit (normal);
		const Vec3 helper = std::abs (n.x) < 0.9 ? Vec3 { 1.0, 0.0, 0.0 } : Vec3 { 0.0, 1.0, 0.0 };
		const Vec3 u = SbUnit (SbCross (helper, n));
		return { origin, u, SbCross (n, u), n };
	}
	SbPoint To (const Vec3& p) const
	{
		const Vec3 r = SbMinus (p, origin);
		return { SbDot (r, u), SbDot (r, v) };
	}
	Vec3 From (const SbPoint& p) const { return SbPlus (origin, SbPlus (SbScale (u, p.x), SbScale (v, p.y))); }
};

// ---- the polygon boolean in a plane ---------------------------------------------------------------

// Where a point lies against a region of loops (outlines counter-clockwise, holes clockwise):
// 1 inside, -1 outside, 0 on an edge; with the edge's direction when on one.
int SbSide (const std::vector<SbLoop>& region, const SbPoint& p, SbPoint* along = nullptr)
{
	bool inside = false;
	for (const SbLoop& loop : region)
		for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
			const SbPoint& a = loop[j];
			const SbPoint& b = loop[i];
			const double dx = b.x - a.x, dy = b.y - a.y;
			const double length = std::hypot (dx, dy);
			if (length > 0.0) {
				const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
				const double off = std::abs ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
				if (off <= SbTolerance && t >= -SbTolerance / length && t <= 1.0 + SbTolerance / length) {
					if (along != nullptr)
						*along = { dx / length, dy / length };
					return 0;
				}
			}
			if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
				inside = !inside;
		}
	return inside ? 1 : -1;
}

struct SbEdge {
	SbPoint from;
	SbPoint to;
};

// The edges of a region's loops, each split where an edge of the other region crosses or touches it.
std::vector<SbEdge> SbSplitEdges (const std::vector<SbLoop>& region, const std::vector<SbLoop>& other)
{
	std::vector<SbEdge> pieces;
	for (const SbLoop& loop : region)
		for (size_t i = 0; i < loop.size (); ++i) {
			const SbPoint& a = loop[i];
			const SbPoint& b = loop[(i + 1) % loop.size ()];
			const double dx = b.x - a.x, dy = b.y - a.y;
			const double length2 = dx * dx + dy * dy;
			if (!(length2 > SbTolerance * SbTolerance))
				continue;
			const double length = std::sqrt (length2);
			std::vector<double> cuts { 0.0, 1.0 };
			const auto onThis = [&] (const SbPoint& p) {
				const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
				const double off = std::abs ((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
				if (off <= SbTolerance && t > 0.0 && t < 1.0)
					cuts.push_back (t);
			};
			const double reach = SbTolerance * 2;
			const double minX = std::min (a.x, b.x) - reach, maxX = std::max (a.x, b.x) + reach;
			const double minY = std::min (a.y, b.y) - reach, maxY = std::max (a.y, b.y) + reach;
			for (const SbLoop& otherLoop : other)
				for (size_t j = 0; j < otherLoop.size (); ++j) {
					const SbPoint& c = otherLoop[j];
					const SbPoint& d = otherLoop[(j + 1) % otherLoop.size ()];
					// An edge whose box is apart from this one's neither touches nor crosses it.
					if ((c.x < minX && d.x < minX) || (c.x > maxX && d.x > maxX) || (c.y < minY && d.y < minY) || (c.y > maxY && d.y > maxY))
						continue;
					onThis (c);
					// A crossing only where the other edge's ends lie clearly on either side of this
					// one's line: an end on it is a corner met above, and an edge along the line
					// (whose crossing is only rounding) crosses nowhere.
					const double fromC = ((c.x - a.x) * dy - (c.y - a.y) * dx) / length;
					const double fromD = ((d.x - a.x) * dy - (d.y - a.y) * dx) / length;
					if (!((fromC > SbTolerance && fromD < -SbTolerance) || (fromC < -SbTolerance && fromD > SbTolerance)))
						continue;
					const double s = fromC / (fromC - fromD);
					const SbPoint at { c.x + (d.x - c.x) * s, c.y + (d.y - c.y) * s };
					const double t = ((at.x - a.x) * dx + (at.y - a.y) * dy) / length2;
					if (t > 0.0 && t < 1.0)
						cuts.push_back (t);
				}
			std::sort (cuts.begin (), cuts.end ());
			SbPoint last = a;
			for (size_t k = 1; k < cuts.size (); ++k) {
				const SbPoint next = k + 1 == cuts.size () ? b : SbPoint { a.x + dx * cuts[k], a.y + dy * cuts[k] };
				if (std::hypot (next.x - last.x, next.y - last.y) > SbTolerance) {
					pieces.push_back ({ last, next });
					last = next;
				}
			}
		}
	return pieces;
}

// Directed edges chained into loops, turning furthest left where several go on from one point
// (so regions touching at a corner stay apart), then grouped into outlines with their holes.
std::vector<std::vector<SbLoop>> SbChain (const std::vector<SbEdge>& edges)
{
	std::vector<SbPoint> points;
	const auto indexOf = [&] (const SbPoint& p) {
		for (size_t i = 0; i < points.size (); ++i)
			if (std::abs (points[i].x - p.x) <= SbTolerance * 10 && std::abs (points[i].y - p.y) <= SbTolerance * 10)
				return i;
		points.push_back (p);
		return points.size () - 1;
	};
	std::vector<std::pair<size_t, size_t>> directed;
	std::unordered_map<size_t, std::vector<size_t>> outgoing;
	for (const SbEdge& edge : edges) {
		const size_t a = indexOf (edge.from), b = indexOf (edge.to);
		if (a == b)
			continue;
		outgoing[a].push_back (directed.size ());
		directed.push_back ({ a, b });
	}
	std::vector<bool> used (directed.size (), false);
	std::vector<SbLoop> loops;
	for (size_t first = 0; first < directed.size (); ++first) {
		if (used[first])
			continue;
		std::vector<size_t> walk { first };
		used[first] = true;
		bool closed = false;
		while (true) {
			const auto [from, at] = directed[walk.back ()];
			if (at == directed[first].first) {
				closed = true;
				break;
			}
			const SbPoint in { points[at].x - points[from].x, points[at].y - points[from].y };
			size_t pick = directed.size ();
			double best = -10.0;
			for (const size_t candidate : outgoing[at]) {
				if (used[candidate])
					continue;
				const SbPoint& to = points[directed[candidate].second];
				const SbPoint out { to.x - points[at].x, to.y - points[at].y };
				const double turn = std::atan2 (in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
				if (turn > best) {
					best = turn;
					pick = candidate;
				}
			}
			if (pick == directed.size ())
				break;
			used[pick] = true;
			walk.push_back (pick);
		}
		if (!closed)
			continue;
		SbLoop loop;
		for (const size_t e : walk)
			loop.push_back (points[directed[e].first]);
		if (!SbHollow (loop))
			loops.push_back (std::move (loop));
	}
	std::vector<std::vector<SbLoop>> regions;
	std::vector<size_t> outlineOf;
	for (size_t i = 0; i < loops.size (); ++i)
		if (SbArea (loops[i]) > 0.0) {
			outlineOf.push_back (i);
			regions.push_back ({ loops[i] });
		}
	for (size_t i = 0; i < loops.size (); ++i) {
		if (SbArea (loops[i]) > 0.0)
			continue;
		// The smallest outline holding the hole.
		size_t holder = regions.size ();
		double smallest = 0.0;
		for (size_t r = 0; r < regions.size (); ++r) {
			int side = 0;
			for (const SbPoint& p : loops[i])
				if ((side = SbSide ({ regions[r].front () }, p)) != 0)
					break;
			const double area = SbArea (regions[r].front ());
			if (side > 0 && (holder == regions.size () || area < smallest)) {
				holder = r;
				smallest = area;
			}
		}
		if (holder < regions.size ())
			regions[holder].push_back (loops[i]);
	}
	return regions;
}

enum class SbOperation { Difference, Intersection };

// a less b, or a and b, as outlines each with its holes; unchanged is set when a comes out whole.
std::vector<std::vector<SbLoop>> SbCombine (const std::vector<SbLoop>& a, const std::vector<SbLoop>& b, SbOperation operation, bool& unchanged)
{
	std::vector<SbEdge> kept;
	unchanged = true;
	for (const SbEdge& edge : SbSplitEdges (a, b)) {
		const SbPoint middle { (edge.from.x + edge.to.x) / 2.0, (edge.from.y + edge.to.y) / 2.0 };
		SbPoint along {};
		const int side = SbSide (b, middle, &along);
		const double dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y;
		const bool sameWay = along.x * dx + along.y * dy > 0.0;
		// On b's edge: the regions lie on one side of it when the edges run alike.
		const bool keep = operation == SbOperation::Difference ? (side < 0 || (side == 0 && !sameWay)) : (side > 0 || (side == 0 && sameWay));
		if (keep)
			kept.push_back (edge);
		else
			unchanged = false;
	}
	for (const SbEdge& edge : SbSplitEdges (b, a)) {
		const SbPoint middle { (edge.from.x + edge.to.x) / 2.0, (edge.from.y + edge.to.y) / 2.0 };
		if (SbSide (a, middle) <= 0)
			continue;
		unchanged = false;
		kept.push_back (operation == SbOperation::Difference ? SbEdge { edge.to, edge.from } : edge);
	}
	if (unchanged && operation == SbOperation::Difference)
		return { a };
	return SbChain (kept);
}

// Outlines counter-clockwise, holes clockwise.
std::vector<SbLoop> SbOriented (std::vector<SbLoop> loops)
{
	for (size_t i = 0; i < loops.size (); ++i)
		if ((SbArea (loops[i]) > 0.0) != (i == 0))
			std::reverse (loops[i].begin (), loops[i].end ());
	return loops;
}

// The convex polygon clipped to where a s + b t + c <= 0.
SbLoop SbClip (const SbLoop& polygon, double a, double b, double c)
{
	SbLoop result;
	for (size_t i = 0; i < polygon.size (); ++i) {
		const SbPoint& p = polygon[i];
		const SbPoint& q = polygon[(i + 1) % polygon.size ()];
		const double fp = a * p.x + b * p.y + c, fq = a * q.x + b * q.y + c;
		if (fp <= 0.0)
			result.push_back (p);
		if ((fp < 0.0 && fq > 0.0) || (fp > 0.0 && fq < 0.0)) {
			const double t = fp / (fp - fq);
			result.push_back ({ p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t });
		}
	}
	return result;
}

// ---- the body --------------------------------------------------------------------------------------

// Vertices by position, those within the weld distance one.
class SbWelder {
public:
	explicit SbWelder (ModelBody& body) : body (body) {}

	UInt32 Index (const Vec3& p) { return grid.Of (body.vertices, p); }

private:
	ModelBody&                body;
	PointWelder<Vec3, UInt32> grid { SbWeld, 1e-6 };
};

struct SbFace {
	std::vector<std::vector<Vec3>> loops;	// outline, then holes
	const BodyFace*                from;	// the face it is cut from; null for a face of the solid
};


// The part of the plane of a body face that the solid takes, seen from just inside the face: a
// plane of the solid lying in the face's plane takes all of it when the solid lies on the body's
// side of the face, none otherwise.
SbLoop SbSolidInPlane (const CuttingSolid& solid, const SbFrame& frame, const SbLoop& bounds)
{
	SbLoop polygon = bounds;
	for (size_t i = 0; i < solid.normals.size () && !polygon.empty (); ++i) {
		const Vec3& n = solid.normals[i];
		const double a = SbDot (n, frame.u), b = SbDot (n, frame.v), c = SbDot (n, frame.origin) - solid.offsets[i];
		if (std::hypot (a, b) <= 1e-12) {
			const bool taken = c < -SbTolerance || (c <= SbTolerance && SbDot (n, frame.n) > 0.0);
			if (!taken)
				polygon.clear ();
			continue;
		}
		polygon = SbClip (polygon, a, b, c);
	}
	if (SbHollow (polygon))
		return {};
	return polygon;
}

// Whether the loops touch: a point met twice (where one runs on through it), or a corner of one on
// an edge of another.
bool SbTouching (const std::vector<SbLoop>& loops)
{
	std::vector<SbPoint> points;
	for (const SbLoop& loop : loops)
		points.insert (points.end (), loop.begin (), loop.end ());
	std::sort (points.begin (), points.end (), [] (const SbPoint& a, const SbPoint& b) { return a.x < b.x; });
	const double reach = SbTolerance * 10;
	for (size_t i = 0; i < points.size (); ++i)
		for (size_t j = i + 1; j < points.size () && points[j].x - points[i].x <= reach; ++j)
			if (std::abs (points[j].y - points[i].y) <= reach)
				return true;
	for (size_t i = 0; i < loops.size (); ++i)
		for (size_t k = 0; k < loops[i].size (); ++k) {
			const SbPoint& a = loops[i][k];
			const SbPoint& b = loops[i][(k + 1) % loops[i].size ()];
			const double length = std::hypot (b.x - a.x, b.y - a.y);
			if (!(length > 0.0))
				continue;
			for (size_t j = 0; j < loops.size (); ++j)
				for (const SbPoint& p : loops[j]) {
					if (j == i || p.x < std::min (a.x, b.x) - reach || p.x > std::max (a.x, b.x) + reach || p.y < std::min (a.y, b.y) - reach ||
						p.y > std::max (a.y, b.y) + reach)
						continue;
					if (std::abs ((p.x - a.x) * (b.y - a.y) - (p.y - a.y) * (b.x - a.x)) / length <= reach)
						return true;
				}
		}
	return false;
}

// A section's loops as a region: outlines counter-clockwise, holes clockwise. They are chained
// without regard to which side the body's faces lie on, so where loops touch, one may run on
// through the point with another's stretch, holding a hole the wrong way round or overlapping
// another loop. Their edges are right whichever way they were chained: each keeps the side its
// loops hold an odd number of times on its left, one with the same on both sides (a stretch two
// loops run along) is dropped, and what is left is chained anew. Loops that touch nowhere are
// only turned by how many of the others hold them.
std::vector<SbLoop> SbSectionRegion (const std::vector<SbLoop>& chained)
{
	// A loop that runs on through a point may hold no area as a whole (two parts turning either
	// way): only loops that touch nothing are judged by their area.
	std::vector<SbLoop> loops;
	for (const SbLoop& loop : chained)
		if (loop.size () >= 3)
			loops.push_back (loop);
	if (!SbTouching (loops)) {
		loops.erase (std::remove_if (loops.begin (), loops.end (), SbHollow), loops.end ());
		std::vector<SbLoop> nested;
		for (size_t i = 0; i < loops.size (); ++i) {
			int depth = 0;
			for (size_t j = 0; j < loops.size (); ++j) {
				if (j == i)
					continue;
				// A corner, else the middle of an edge, off the other loop (which it may touch).
				int side = 0;
				for (size_t k = 0; k < loops[i].size () && side == 0; ++k) {
					const SbPoint& a = loops[i][k];
					const SbPoint& b = loops[i][(k + 1) % loops[i].size ()];
					if ((side = SbSide ({ loops[j] }, a)) == 0)
						side = SbSide ({ loops[j] }, { (a.x + b.x) / 2.0, (a.y + b.y) / 2.0 });
				}
				depth += side > 0 ? 1 : 0;
			}
			SbLoop& loop = nested.emplace_back (loops[i]);
			if ((SbArea (loop) > 0.0) != (depth % 2 == 0))
				std::reverse (loop.begin (), loop.end ());
		}
		return nested;
	}
	const auto held = [&] (const SbPoint& p) {
		bool inside = false;
		for (const SbLoop& loop : loops)
			for (size_t i = 0, j = loop.size () - 1; i < loop.size (); j = i++) {
				const SbPoint& a = loop[j];
				const SbPoint& b = loop[i];
				if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
					inside = !inside;
			}
		return inside;
	};
	std::vector<SbEdge> edges;
	for (const SbEdge& edge : SbSplitEdges (loops, loops)) {
		const double dx = edge.to.x - edge.from.x, dy = edge.to.y - edge.from.y, length = std::hypot (dx, dy);
		// Probes square off its middle, far beyond the tolerance and far within any feature.
		const double off = 1e-6 / length;
		const SbPoint middle { (edge.from.x + edge.to.x) / 2.0, (edge.from.y + edge.to.y) / 2.0 };
		const bool left = held ({ middle.x - dy * off, middle.y + dx * off }), right = held ({ middle.x + dy * off, middle.y - dx * off });
		if (left != right)
			edges.push_back (left ? edge : SbEdge { edge.to, edge.from });
	}
	std::vector<SbLoop> region;
	for (std::vector<SbLoop>& part : SbChain (edges))
		for (SbLoop& loop : part)
			region.push_back (std::move (loop));
	return region;
}

// The body's section by a plane of the solid, as seen just on one side of it (CutBody counts the
// points on the plane as below it), outlines counter-clockwise in the frame.
std::vector<SbLoop> SbSection (const ModelBody& body, const SbFrame& frame, const Vec3& towards)
{
	const API_Plane3D plane { { frame.origin.x, frame.origin.y, frame.origin.z }, { frame.u.x, frame.u.y, frame.u.z }, { frame.v.x, frame.v.y, frame.v.z },
							  { towards.x, towards.y, towards.z } };
	GS::Array<Geometry::CustomMultiPolygon2D> sections;
	double area = 0.0;
	CutBody (body, plane, sections, area);
	std::vector<SbLoop> loops;
	for (const Geometry::CustomMultiPolygon2D& section : sections)
		for (UIndex p = 0; p < section.GetPolygonCount (); ++p)
			for (UIndex c = 0; c < section.GetPolygon (p).GetContourCount (); ++c) {
				SbLoop& loop = loops.emplace_back ();
				for (const Geometry::Point2D& vertex : section.GetPolygon (p).GetContour (c).GetVertices ())
					loop.push_back ({ vertex.x, vertex.y });
			}
	return SbSectionRegion (loops);
}

// Every edge walked one way only gets the vertices lying on it, so that it meets the edges of the
// faces beside it, which a cut may have divided there.
void SbMendJunctions (ModelBody& body)
{
	std::unordered_map<uint64_t, int> walked;
	const auto key = [] (UInt32 a, UInt32 b) { return (uint64_t (a) << 32) | b; };
	for (const BodyFace& face : body.faces) {
		size_t start = 0;
		for (size_t c = 0; c <= face.holeStarts.size (); ++c) {
			const size_t end = c < face.holeStarts.size () ? face.holeStarts[c] : face.vertices.size ();
			for (size_t i = start; i < end; ++i)
				++walked[key (face.vertices[i], face.vertices[i + 1 < end ? i + 1 : start])];
			start = end;
		}
	}
	for (BodyFace& face : body.faces) {
		std::vector<UInt32> vertices;
		std::vector<UInt32> holeStarts;
		size_t start = 0;
		for (size_t c = 0; c <= face.holeStarts.size (); ++c) {
			const size_t end = c < face.holeStarts.size () ? face.holeStarts[c] : face.vertices.size ();
			if (c > 0)
				holeStarts.push_back (static_cast<UInt32> (vertices.size ()));
			for (size_t i = start; i < end; ++i) {
				const UInt32 a = face.vertices[i], b = face.vertices[i + 1 < end ? i + 1 : start];
				vertices.push_back (a);
				if (walked.count (key (b, a)) > 0)
					continue;
				const Vec3 d = SbMinus (body.vertices[b], body.vertices[a]);
				const double length2 = SbDot (d, d);
				std::vector<std::pair<double, UInt32>> between;
				for (UInt32 v = 0; v < body.vertices.size (); ++v) {
					if (v == a || v == b)
						continue;
					const Vec3 r = SbMinus (body.vertices[v], body.vertices[a]);
					const double t = SbDot (r, d) / length2;
					if (t <= 0.0 || t >= 1.0)
						continue;
					const Vec3 off = SbMinus (r, SbScale (d, t));
					if (SbDot (off, off) <= SbWeld * SbWeld)
						between.push_back ({ t, v });
				}
				std::sort (between.begin (), between.end ());
				for (const auto& [t, v] : between)
					vertices.push_back (v);
			}
			start = end;
		}
		face.vertices = std::move (vertices);
		face.holeStarts = std::move (holeStarts);
	}
}

}

std::vector<std::vector<std::vector<API_Coord>>> CombinePlanRegions (const std::vector<std::vector<API_Coord>>& region,
																	 const std::vector<std::vector<API_Coord>>& other, RegionOperation operation)
{
	const auto loops = [] (const std::vector<std::vector<API_Coord>>& contours) {
		std::vector<SbLoop> out;
		for (const std::vector<API_Coord>& contour : contours) {
			SbLoop& loop = out.emplace_back ();
			for (const API_Coord& p : contour)
				loop.push_back ({ p.x, p.y });
		}
		return out;
	};
	std::vector<std::vector<std::vector<API_Coord>>> result;
	if (region.empty ())
		return result;
	bool unchanged = true;
	const std::vector<std::vector<SbLoop>> combined = SbCombine (SbOriented (loops (region)), loops (other),
																   operation == RegionOperation::Difference ? SbOperation::Difference : SbOperation::Intersection, unchanged);
	for (const std::vector<SbLoop>& part : combined) {
		std::vector<std::vector<API_Coord>>& out = result.emplace_back ();
		for (const SbLoop& loop : SbOriented (part)) {
			std::vector<API_Coord>& contour = out.emplace_back ();
			for (const SbPoint& p : loop)
				contour.push_back ({ p.x, p.y });
		}
	}
	return result;
}

CuttingSolid CuttingPrismOf (const std::vector<API_Coord>& profile, const Vec3& origin, const Vec3& xAxis, const Vec3& yAxis, const Vec3& direction,
							 double from, double to)
{
	CuttingSolid solid;
	if (profile.size () < 3 || !(to > from))
		return solid;
	const auto at = [&] (const API_Coord& p, double s) {
		return SbPlus (origin, SbPlus (SbScale (xAxis, p.x), SbPlus (SbScale (yAxis, p.y), SbScale (direction, s))));
	};
	std::vector<Vec3> near, far;
	for (const API_Coord& p : profile) {
		near.push_back (at (p, from));
		far.push_back (at (p, to));
	}
	std::vector<std::vector<Vec3>> faces { near, far };
	for (size_t i = 0; i < profile.size (); ++i) {
		const size_t j = (i + 1) % profile.size ();
		faces.push_back ({ near[i], near[j], far[j], far[i] });
	}
	Vec3 centre { 0.0, 0.0, 0.0 };
	for (const Vec3& p : near)
		centre = SbPlus (centre, SbPlus (p, far[&p - near.data ()]));
	centre = SbScale (centre, 0.5 / static_cast<double> (near.size ()));
	for (std::vector<Vec3>& face : faces) {
		Vec3 n { 0.0, 0.0, 0.0 }, middle { 0.0, 0.0, 0.0 };
		for (size_t i = 0; i < face.size (); ++i) {
			const Vec3& a = face[i];
			const Vec3& b = face[(i + 1) % face.size ()];
			n = SbPlus (n, { (a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y) });
			middle = SbPlus (middle, a);
		}
		middle = SbScale (middle, 1.0 / static_cast<double> (face.size ()));
		if (!(SbDot (n, n) > 1e-24))
			continue;
		if (SbDot (n, SbMinus (middle, centre)) < 0.0) {
			std::reverse (face.begin (), face.end ());
			n = SbScale (n, -1.0);
		}
		n = SbUnit (n);
		solid.normals.push_back (n);
		solid.offsets.push_back (SbDot (n, face.front ()));
		solid.faces.push_back (std::move (face));
	}
	return solid;
}

std::optional<ModelBody> SubtractSolid (const ModelBody& body, const CuttingSolid& solid, API_SurfaceTypeID cutType, Int32& nextPolygonId)
{
	if (solid.faces.empty () || !body.closed || body.faces.empty ())
		return std::nullopt;
	// A plane of the solid with the whole body outside it: nothing to take.
	for (size_t i = 0; i < solid.normals.size (); ++i)
		if (std::all_of (body.vertices.begin (), body.vertices.end (),
						 [&] (const Vec3& p) { return SbDot (solid.normals[i], p) - solid.offsets[i] >= -SbTolerance; }))
			return std::nullopt;

	std::vector<SbFace> faces;
	bool changed = false;
	for (const BodyFace& face : body.faces) {
		const std::vector<std::vector<Vec3>> loops3 = FaceLoopPoints (body, face);
		if (loops3.front ().size () < 3)
			continue;
		const SbFrame frame = SbFrame::Of (loops3.front ().front (), face.normal);
		std::vector<SbLoop> loops;
		double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
		for (const std::vector<Vec3>& loop3 : loops3) {
			SbLoop& loop = loops.emplace_back ();
			for (const Vec3& p : loop3) {
				loop.push_back (frame.To (p));
				minX = std::min (minX, loop.back ().x), maxX = std::max (maxX, loop.back ().x);
				minY = std::min (minY, loop.back ().y), maxY = std::max (maxY, loop.back ().y);
			}
		}
		const SbLoop taken = SbSolidInPlane (solid, frame, { { minX - 1.0, minY - 1.0 }, { maxX + 1.0, minY - 1.0 }, { maxX + 1.0, maxY + 1.0 }, { minX - 1.0, maxY + 1.0 } });
		bool unchanged = true;
		const std::vector<std::vector<SbLoop>> kept =
			taken.empty () ? std::vector<std::vector<SbLoop>> {} : SbCombine (SbOriented (loops), { taken }, SbOperation::Difference, unchanged);
		if (unchanged) {
			faces.push_back ({ loops3, &face });
			continue;
		}
		changed = true;
		for (const std::vector<SbLoop>& region : kept) {
			SbFace& result = faces.emplace_back ();
			result.from = &face;
			for (const SbLoop& loop : region) {
				std::vector<Vec3>& loop3 = result.loops.emplace_back ();
				for (const SbPoint& p : loop)
					loop3.push_back (frame.From (p));
			}
		}
	}
	// The solid's faces inside the body, turned to face out of what is left.
	std::vector<SbFace> cutFaces;
	for (size_t i = 0; i < solid.faces.size (); ++i) {
		const Vec3& n = solid.normals[i];
		const SbFrame frame = SbFrame::Of (solid.faces[i].front (), n);
		SbLoop own;
		for (const Vec3& p : solid.faces[i])
			own.push_back (frame.To (p));
		std::vector<SbLoop> section = SbSection (body, frame, n);
		if (section.empty ())
			continue;
		bool unchanged = true;
		std::vector<std::vector<SbLoop>> inside = SbCombine ({ own }, section, SbOperation::Intersection, unchanged);
		// Where a face of the body lies in this plane, the body must be on both sides of it.
		const bool facing = std::any_of (body.faces.begin (), body.faces.end (), [&] (const BodyFace& face) {
			return SbDot (face.normal, n) < -1.0 + 1e-9 && std::all_of (face.vertices.begin (), face.vertices.end (), [&] (UInt32 v) {
					   return std::abs (SbDot (n, body.vertices[v]) - solid.offsets[i]) <= SbTolerance;
				   });
		});
		if (facing) {
			const std::vector<SbLoop> behind = SbSection (body, frame, SbScale (n, -1.0));
			std::vector<std::vector<SbLoop>> both;
			for (const std::vector<SbLoop>& region : inside) {
				const std::vector<std::vector<SbLoop>> part = SbCombine (region, behind, SbOperation::Intersection, unchanged);
				both.insert (both.end (), part.begin (), part.end ());
			}
			inside = std::move (both);
		}
		for (const std::vector<SbLoop>& region : inside) {
			SbFace& result = cutFaces.emplace_back ();
			result.from = nullptr;
			for (const SbLoop& loop : region) {
				std::vector<Vec3>& loop3 = result.loops.emplace_back ();
				for (auto p = loop.rbegin (); p != loop.rend (); ++p)
					loop3.push_back (frame.From (*p));
			}
			changed = true;
		}
	}
	if (!changed)
		return std::nullopt;

	ModelBody result {};
	result.buildingMaterial = body.buildingMaterial;
	result.segment = body.segment;
	result.closed = true;
	SbWelder welder (result);
	for (const Vec3& v : body.vertices)
		welder.Index (v);
	const auto add = [&] (const SbFace& face, const Vec3& normal, API_SurfaceTypeID type, bool betweenSkins, Int32 polygonId) {
		BodyFace out {};
		for (size_t l = 0; l < face.loops.size (); ++l) {
			std::vector<UInt32> loop;
			for (const Vec3& p : face.loops[l]) {
				const UInt32 index = welder.Index (p);
				if (loop.empty () || loop.back () != index)
					loop.push_back (index);
			}
			while (loop.size () > 1 && loop.front () == loop.back ())
				loop.pop_back ();
			if (loop.size () < 3) {
				if (l == 0)
					return;
				continue;
			}
			if (l > 0)
				out.holeStarts.push_back (static_cast<UInt32> (out.vertices.size ()));
			out.vertices.insert (out.vertices.end (), loop.begin (), loop.end ());
		}
		out.normal = normal;
		out.surfaceType = type;
		out.betweenSkins = betweenSkins;
		out.polygonId = polygonId;
		result.faces.push_back (std::move (out));
	};
	const BodyFace* previous = nullptr;
	for (const SbFace& face : faces) {
		// A face cut in pieces keeps its id for the first piece.
		add (face, face.from->normal, face.from->surfaceType, face.from->betweenSkins, face.from != previous ? face.from->polygonId : nextPolygonId++);
		previous = face.from;
	}
	for (const SbFace& face : cutFaces) {
		Vec3 n { 0.0, 0.0, 0.0 };
		const std::vector<Vec3>& outline = face.loops.front ();
		for (size_t i = 0; i < outline.size (); ++i) {
			const Vec3& a = outline[i];
			const Vec3& b = outline[(i + 1) % outline.size ()];
			n = SbPlus (n, { (a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y) });
		}
		add (face, SbUnit (n), cutType, false, nextPolygonId++);
	}
	SbMendJunctions (result);
	// Vertices no face kept are left out.
	std::vector<UInt32> renumber (result.vertices.size (), UINT32_MAX);
	std::vector<Vec3> vertices;
	for (BodyFace& face : result.faces)
		for (UInt32& v : face.vertices) {
			if (renumber[v] == UINT32_MAX) {
				renumber[v] = static_cast<UInt32> (vertices.size ());
				vertices.push_back (result.vertices[v]);
			}
			v = renumber[v];
		}
	result.vertices = std::move (vertices);
	return result;
}


namespace {

// Whether a solid reaches above and below an elevation.
bool SbSolidCrosses (const CuttingSolid& solid, double elevation)
{
	double low = HUGE_VAL, high = -HUGE_VAL;
	for (const std::vector<Vec3>& face : solid.faces)
		for (const Vec3& p : face) {
			low = std::min (low, p.z);
			high = std::max (high, p.z);
		}
	return low < elevation && elevation < high;
}

// A wall's plan at an elevation (its footprint less the stretches of its windows and doors, as the
// plan draws it, joins not resolved) less where the Opening elements that cut it pass through that
// elevation.
std::optional<std::vector<std::vector<ShapeContour>>> SbWallPlanCut (const ProjectState& project, const ElementData& wall, double elevation)
{
	const std::vector<const ElementData*> openings = OpeningElementsCutting (project, wall);
	const std::optional<ElementShape> shape = openings.empty () ? std::nullopt : PlanShapeOf (project, wall);
	if (!shape.has_value () || shape->contours.empty ())
		return std::nullopt;
	GS::Array<API_Guid> one;
	one.Push (wall.element.header.guid);
	const std::shared_ptr<const Model3DData> gross = GenerateModel (project, one, false);
	const std::vector<ModelBody> bodies = gross->elements.empty () ? std::vector<ModelBody> {} : gross->elements.front ().bodies;
	std::vector<ShapeContour> planned = WallPlanAt (project, wall, *shape, elevation);
	std::vector<std::vector<SbLoop>> pieces;
	const auto loopOf = [] (const ShapeContour& contour) {
		SbLoop loop;
		for (const API_Coord& p : ChordCorners (contour.corners, contour.arcAngles))
			loop.push_back ({ p.x, p.y });
		return loop;
	};
	if (planned.empty ()) {
		std::vector<SbLoop> loops;
		for (const ShapeContour& contour : shape->contours)
			loops.push_back (loopOf (contour));
		pieces.push_back (SbOriented (loops));
	} else {
		for (const ShapeContour& contour : planned)
			pieces.push_back (SbOriented ({ loopOf (contour) }));
	}
	const SbFrame plan { { 0.0, 0.0, elevation }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 }, { 0.0, 0.0, 1.0 } };
	bool cut = false;
	for (const ElementData* opening : openings)
		for (const CuttingSolid& solid : OpeningElementSolids (*opening, bodies)) {
			if (!SbSolidCrosses (solid, elevation))
				continue;
			std::vector<std::vector<SbLoop>> next;
			for (const std::vector<SbLoop>& piece : pieces) {
				double minX = HUGE_VAL, minY = HUGE_VAL, maxX = -HUGE_VAL, maxY = -HUGE_VAL;
				for (const SbPoint& p : piece.front ()) {
					minX = std::min (minX, p.x), maxX = std::max (maxX, p.x);
					minY = std::min (minY, p.y), maxY = std::max (maxY, p.y);
				}
				const SbLoop taken = SbSolidInPlane (solid, plan, { { minX - 1.0, minY - 1.0 }, { maxX + 1.0, minY - 1.0 }, { maxX + 1.0, maxY + 1.0 }, { minX - 1.0, maxY + 1.0 } });
				bool unchanged = true;
				const std::vector<std::vector<SbLoop>> left = taken.empty () ? std::vector<std::vector<SbLoop>> { piece } : SbCombine (piece, { taken }, SbOperation::Difference, unchanged);
				cut = cut || !unchanged;
				next.insert (next.end (), left.begin (), left.end ());
			}
			pieces = std::move (next);
		}
	if (!cut)
		return std::nullopt;
	std::vector<std::vector<ShapeContour>> result;
	for (const std::vector<SbLoop>& region : pieces) {
		std::vector<ShapeContour>& piece = result.emplace_back ();
		for (const SbLoop& loop : region) {
			ShapeContour& contour = piece.emplace_back ();
			for (const SbPoint& p : loop)
				contour.corners.push_back ({ p.x, p.y });
			contour.arcAngles.assign (contour.corners.size (), 0.0);
		}
	}
	return result;
}

const bool wallPlanCutRegistered = (RegisterWallPlanCut (&SbWallPlanCut), true);

}

}
