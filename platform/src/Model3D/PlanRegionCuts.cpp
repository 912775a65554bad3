// Cutting plan regions by a convex polygon: the edges of both are split where they meet, each
// piece is kept or dropped by where it lies, and the pieces kept are linked into loops again.
// Pieces lying on one another count once, on the side the region's inside is.
#include "Model3D/PlanRegionCuts.hpp"

#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace planregion {

// Meters: points this close are one, a point this close to an edge lies on it.
constexpr double RegionTolerance = 1e-9;

API_Coord RegionSub (const API_Coord& a, const API_Coord& b) { return { a.x - b.x, a.y - b.y }; }
double RegionCross (const API_Coord& a, const API_Coord& b) { return a.x * b.y - a.y * b.x; }
double RegionDot (const API_Coord& a, const API_Coord& b) { return a.x * b.x + a.y * b.y; }
double RegionLength (const API_Coord& a) { return std::hypot (a.x, a.y); }

struct SplitEdge {
	API_Coord                               a, b;
	int                                     tag;
	std::vector<std::pair<double, API_Coord>> splits;	// along from a (0) to b (1)
};

// Where along the edge p lies, when it lies on it.
bool RegionOnEdge (const API_Coord& p, const SplitEdge& edge, double& along)
{
	const API_Coord d = RegionSub (edge.b, edge.a);
	const double length = RegionLength (d);
	if (length <= RegionTolerance)
		return false;
	const API_Coord w = RegionSub (p, edge.a);
	along = RegionDot (w, d) / (length * length);
	return std::abs (RegionCross (d, w)) / length <= RegionTolerance && along * length >= -RegionTolerance &&
		   along * length <= length + RegionTolerance;
}

// Splits both edges where they meet: at an end of one lying on the other (which covers edges
// overlapping along one line), else where they cross.
void SplitWhereMeeting (SplitEdge& e, SplitEdge& f)
{
	bool touched = false;
	double along = 0.0;
	for (const API_Coord& p : { f.a, f.b })
		if (RegionOnEdge (p, e, along)) {
			e.splits.push_back ({ along, p });
			touched = true;
		}
	for (const API_Coord& p : { e.a, e.b })
		if (RegionOnEdge (p, f, along)) {
			f.splits.push_back ({ along, p });
			touched = true;
		}
	if (touched)
		return;
	const API_Coord d = RegionSub (e.b, e.a);
	const API_Coord g = RegionSub (f.b, f.a);
	const double ld = RegionLength (d);
	const double lg = RegionLength (g);
	const double denominator = RegionCross (d, g);
	if (ld <= RegionTolerance || lg <= RegionTolerance || std::abs (denominator) <= 1e-12 * ld * lg)
		return;
	const API_Coord w = RegionSub (f.a, e.a);
	const double t = RegionCross (w, g) / denominator;
	const double u = RegionCross (w, d) / denominator;
	if (t * ld < -RegionTolerance || t * ld > ld + RegionTolerance || u * lg < -RegionTolerance || u * lg > lg + RegionTolerance)
		return;
	const API_Coord p { e.a.x + d.x * t, e.a.y + d.y * t };
	e.splits.push_back ({ t, p });
	f.splits.push_back ({ u, p });
}

struct Piece {
	API_Coord a, b;
	int       tag;
};

std::vector<Piece> PiecesOf (SplitEdge& edge)
{
	std::vector<Piece> pieces;
	std::sort (edge.splits.begin (), edge.splits.end (), [] (const auto& x, const auto& y) { return x.first < y.first; });
	API_Coord from = edge.a;
	for (const auto& [along, p] : edge.splits) {
		if (RegionLength (RegionSub (p, from)) <= RegionTolerance || RegionLength (RegionSub (p, edge.b)) <= RegionTolerance)
			continue;
		pieces.push_back ({ from, p, edge.tag });
		from = p;
	}
	if (RegionLength (RegionSub (edge.b, from)) > RegionTolerance)
		pieces.push_back ({ from, edge.b, edge.tag });
	return pieces;
}

std::vector<SplitEdge> EdgesOf (const std::vector<PlanLoop>& loops)
{
	std::vector<SplitEdge> edges;
	for (const PlanLoop& loop : loops)
		for (size_t i = 0; i < loop.corners.size (); ++i)
			edges.push_back ({ loop.corners[i], loop.corners[(i + 1) % loop.corners.size ()], i < loop.tags.size () ? loop.tags[i] : 0, {} });
	return edges;
}

double DistanceToPiece (const API_Coord& p, const API_Coord& a, const API_Coord& b)
{
	const API_Coord d = RegionSub (b, a);
	const double length2 = RegionDot (d, d);
	const double t = length2 > 0.0 ? std::clamp (RegionDot (RegionSub (p, a), d) / length2, 0.0, 1.0) : 0.0;
	return RegionLength ({ p.x - a.x - d.x * t, p.y - a.y - d.y * t });
}

enum class Lies { Inside, Outside, AlongSame, AlongOpposite };

// Where a piece of the region lies against the convex polygon: by its midpoint, and along one of
// the polygon's edges the way that edge runs or against it.
Lies AgainstConvex (const Piece& piece, const std::vector<API_Coord>& convex)
{
	const API_Coord m { (piece.a.x + piece.b.x) / 2.0, (piece.a.y + piece.b.y) / 2.0 };
	double nearest = std::numeric_limits<double>::infinity ();
	size_t along = 0;
	for (size_t k = 0; k < convex.size (); ++k) {
		const API_Coord d = RegionSub (convex[(k + 1) % convex.size ()], convex[k]);
		const double length = RegionLength (d);
		if (length <= RegionTolerance)
			continue;
		const double side = RegionCross (d, RegionSub (m, convex[k])) / length;
		if (side < nearest) {
			nearest = side;
			along = k;
		}
	}
	if (nearest > RegionTolerance)
		return Lies::Inside;
	if (nearest < -RegionTolerance)
		return Lies::Outside;
	const API_Coord d = RegionSub (convex[(along + 1) % convex.size ()], convex[along]);
	return RegionDot (RegionSub (piece.b, piece.a), d) > 0.0 ? Lies::AlongSame : Lies::AlongOpposite;
}

bool InsideRegion (const API_Coord& p, const std::vector<PlanLoop>& region)
{
	bool inside = false;
	for (const PlanLoop& loop : region)
		if (loop.corners.size () >= 3 && PlanPointInside (loop.corners, p))
			inside = !inside;
	return inside;
}

// Points of the pieces by number, those that are one point numbered once.
class PointPool {
public:
	size_t Of (const API_Coord& p)
	{
		for (size_t i = 0; i < points.size (); ++i)
			if (RegionLength (RegionSub (points[i], p)) <= 10.0 * RegionTolerance)
				return i;
		points.push_back (p);
		return points.size () - 1;
	}
	const API_Coord& At (size_t i) const { return points[i]; }

private:
	std::vector<API_Coord> points;
};

// The pieces linked end to start into loops; where several go on from one point, the one turning
// most to the left, so that regions touching at a corner stay apart.
std::vector<PlanLoop> LinkPieces (const std::vector<Piece>& pieces)
{
	PointPool pool;
	struct Link {
		size_t from, to;
		int    tag;
		bool   used;
	};
	std::vector<Link> links;
	std::unordered_multimap<size_t, size_t> leaving;
	for (const Piece& piece : pieces) {
		const size_t from = pool.Of (piece.a);
		const size_t to = pool.Of (piece.b);
		if (from == to)
			continue;
		leaving.emplace (from, links.size ());
		links.push_back ({ from, to, piece.tag, false });
	}
	std::vector<PlanLoop> loops;
	for (size_t first = 0; first < links.size (); ++first) {
		if (links[first].used)
			continue;
		PlanLoop loop;
		size_t current = first;
		bool closed = false;
		while (true) {
			Link& link = links[current];
			link.used = true;
			loop.corners.push_back (pool.At (link.from));
			loop.tags.push_back (link.tag);
			if (link.to == links[first].from) {
				closed = true;
				break;
			}
			const API_Coord in = RegionSub (pool.At (link.to), pool.At (link.from));
			double best = -std::numeric_limits<double>::infinity ();
			size_t next = links.size ();
			const auto [begin, end] = leaving.equal_range (link.to);
			for (auto it = begin; it != end; ++it) {
				if (links[it->second].used)
					continue;
				const API_Coord out = RegionSub (pool.At (links[it->second].to), pool.At (links[it->second].from));
				double turn = std::atan2 (RegionCross (in, out), RegionDot (in, out));
				if (std::abs (turn) > std::numbers::pi - 1e-9)
					turn = -std::numbers::pi;	// going back the same way only when nothing else goes on
				if (turn > best) {
					best = turn;
					next = it->second;
				}
			}
			if (next == links.size ())
				break;
			current = next;
		}
		if (closed && loop.corners.size () >= 3 && std::abs (PlanSignedArea (loop.corners)) > 1e-12)
			loops.push_back (std::move (loop));
	}
	return loops;
}

std::vector<PlanLoop> CutRegion (const std::vector<PlanLoop>& region, const std::vector<API_Coord>& convex, int cutTag, bool keepOutside)
{
	std::vector<SplitEdge> own = EdgesOf (region);
	std::vector<SplitEdge> cutter = EdgesOf ({ PlanLoop { convex, std::vector<int> (convex.size (), cutTag) } });
	for (SplitEdge& e : own)
		for (SplitEdge& f : cutter)
			SplitWhereMeeting (e, f);
	std::vector<Piece> kept;
	for (SplitEdge& edge : own)
		for (const Piece& piece : PiecesOf (edge)) {
			const Lies lies = AgainstConvex (piece, convex);
			if (keepOutside ? (lies == Lies::Outside || lies == Lies::AlongOpposite) : (lies == Lies::Inside || lies == Lies::AlongSame))
				kept.push_back (piece);
		}
	for (SplitEdge& edge : cutter)
		for (const Piece& piece : PiecesOf (edge)) {
			const API_Coord m { (piece.a.x + piece.b.x) / 2.0, (piece.a.y + piece.b.y) / 2.0 };
			const bool onRegion = std::any_of (own.begin (), own.end (), [&] (const SplitEdge& e) { return DistanceToPiece (m, e.a, e.b) <= RegionTolerance; });
			if (onRegion || !InsideRegion (m, region))
				continue;
			kept.push_back (keepOutside ? Piece { piece.b, piece.a, cutTag } : piece);
		}
	return LinkPieces (kept);
}

}

PlanLoop PlanLoopOf (std::vector<API_Coord> corners, std::vector<int> tags, int tag, bool outline)
{
	tags.resize (corners.size (), tag);
	if ((PlanSignedArea (corners) > 0.0) != outline) {
		std::reverse (corners.begin (), corners.end ());
		// Edge i (corner i to i + 1) becomes edge n - 2 - i; the closing edge stays the closing edge.
		std::vector<int> reversed (tags.size ());
		for (size_t i = 0; i < tags.size (); ++i)
			reversed[(2 * tags.size () - 2 - i) % tags.size ()] = tags[i];
		tags = std::move (reversed);
	}
	return { std::move (corners), std::move (tags) };
}

std::vector<PlanLoop> PlanRegionOutside (const std::vector<PlanLoop>& region, const std::vector<API_Coord>& convex, int cutTag)
{
	if (convex.size () < 3 || !(PlanSignedArea (convex) > 0.0))
		return region;
	return planregion::CutRegion (region, convex, cutTag, true);
}

std::vector<PlanLoop> PlanRegionInside (const std::vector<PlanLoop>& region, const std::vector<API_Coord>& convex, int cutTag)
{
	if (convex.size () < 3 || !(PlanSignedArea (convex) > 0.0))
		return {};
	return planregion::CutRegion (region, convex, cutTag, false);
}

std::vector<std::vector<PlanLoop>> PlanPolygonsOf (const std::vector<PlanLoop>& loops)
{
	std::vector<std::vector<PlanLoop>> polygons;
	std::vector<double> areas;
	for (const PlanLoop& loop : loops)
		if (const double area = PlanSignedArea (loop.corners); area > 0.0) {
			polygons.push_back ({ loop });
			areas.push_back (area);
		}
	for (const PlanLoop& hole : loops) {
		if (!(PlanSignedArea (hole.corners) < 0.0))
			continue;
		// A point just inside the hole, off its first edge (a hole runs clockwise: its inside is to the right).
		const API_Coord& a = hole.corners[0];
		const API_Coord& b = hole.corners[1];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		const double step = std::min (1e-6, length / 4.0);
		const API_Coord probe { (a.x + b.x) / 2.0 + (b.y - a.y) / length * step, (a.y + b.y) / 2.0 - (b.x - a.x) / length * step };
		size_t best = polygons.size ();
		for (size_t p = 0; p < polygons.size (); ++p)
			if (PlanPointInside (polygons[p].front ().corners, probe) && (best == polygons.size () || areas[p] < areas[best]))
				best = p;
		if (best < polygons.size ())
			polygons[best].push_back (hole);
	}
	return polygons;
}

double PlanRegionArea (const std::vector<PlanLoop>& loops)
{
	double area = 0.0;
	for (const PlanLoop& loop : loops)
		area += PlanSignedArea (loop.corners);
	return area;
}

}
