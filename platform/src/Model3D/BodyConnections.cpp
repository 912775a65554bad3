// Where the bodies of two elements touch: faces in one plane, facing each other, and the overlap
// of their polygons there.
#include "Model3D/ModelBodies.hpp"
#include "Core/PlanGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace acstub::model {

namespace {

// Faces count as lying in one plane when their unit normals differ by less than this per
// component and their distances from the origin by less than the offset tolerance (meters).
constexpr double ConnNormalTolerance = 1e-6;
constexpr double ConnOffsetTolerance = 1e-5;
constexpr double ConnBucketGrid = 1e-3;
// Points closer than this (meters) are one point; pieces smaller than the area are no contact.
constexpr double ConnPointTolerance = 1e-7;
constexpr double ConnMinArea = 1e-9;

struct ConnVec {
	double x, y, z;
};

ConnVec ConnCross (const ConnVec& a, const ConnVec& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}
double ConnDot (const ConnVec& a, const ConnVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
ConnVec ConnUnit (const ConnVec& a)
{
	const double length = std::sqrt (ConnDot (a, a));
	return length > 0.0 ? ConnVec { a.x / length, a.y / length, a.z / length } : a;
}

using ConnPoint = API_Coord;
using ConnContour = std::vector<ConnPoint>;
using ConnRegion = std::vector<ConnContour>;		// outline first, then holes

struct ConnFace {
	UInt32          element;
	const ModelBody* body;
	const BodyFace*  face;
	ConnVec         planeNormal;	// the normal turned into one half-space, shared by both sides
	double          offset;			// planeNormal · point of the face
	bool            flipped;		// the face's own normal is -planeNormal
	double          minU, maxU, minV, maxV;
};

// A plane shared by faces of either side: the normal made unique by its sign.
ConnVec ConnPlaneNormal (const Vec3& normal, bool& flipped)
{
	const ConnVec n { normal.x, normal.y, normal.z };
	const double leading = std::abs (n.x) > 1e-3 ? n.x : std::abs (n.y) > 1e-3 ? n.y : n.z;
	flipped = leading < 0.0;
	return flipped ? ConnVec { -n.x, -n.y, -n.z } : n;
}

// Unit axes in the plane: x horizontal where the plane is not, so walls get y upward.
void ConnPlaneAxes (const ConnVec& n, ConnVec& xAxis, ConnVec& yAxis)
{
	if (std::abs (n.z) > 0.9)
		xAxis = ConnUnit ({ 1.0 - n.x * n.x, -n.x * n.y, -n.x * n.z });
	else
		xAxis = ConnUnit (ConnCross ({ 0.0, 0.0, 1.0 }, n));
	yAxis = ConnCross (n, xAxis);
}



bool ConnNear (const ConnPoint& a, const ConnPoint& b)
{
	return std::abs (a.x - b.x) <= ConnPointTolerance && std::abs (a.y - b.y) <= ConnPointTolerance;
}

// Drops repeated corners (the last repeating the first too); nothing when fewer than three stay.
ConnContour ConnClean (const ConnContour& contour)
{
	ConnContour result;
	for (const ConnPoint& p : contour)
		if (result.empty () || !ConnNear (result.back (), p))
			result.push_back (p);
	while (result.size () > 1 && ConnNear (result.front (), result.back ()))
		result.pop_back ();
	if (result.size () < 3 || std::abs (PlanSignedArea (result)) < ConnMinArea)
		return {};
	return result;
}

void ConnOrient (ConnContour& contour, bool counterClockwise)
{
	if ((PlanSignedArea (contour) > 0.0) != counterClockwise)
		std::reverse (contour.begin () + 1, contour.end ());
}

double ConnSegmentDistance (const ConnPoint& a, const ConnPoint& b, const ConnPoint& p)
{
	const double dx = b.x - a.x, dy = b.y - a.y;
	const double lengthSq = dx * dx + dy * dy;
	double t = lengthSq > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSq : 0.0;
	t = std::clamp (t, 0.0, 1.0);
	return std::hypot (p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// 1 inside, -1 outside, 0 on the contour.
int ConnContourSide (const ConnContour& contour, const ConnPoint& p)
{
	bool inside = false;
	for (size_t i = 0, j = contour.size () - 1; i < contour.size (); j = i++) {
		const ConnPoint& a = contour[i];
		const ConnPoint& b = contour[j];
		if (ConnSegmentDistance (a, b, p) <= ConnPointTolerance)
			return 0;
		if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
			inside = !inside;
	}
	return inside ? 1 : -1;
}

// 1 inside the region, -1 outside, 0 on one of its contours.
int ConnRegionSide (const ConnRegion& region, const ConnPoint& p)
{
	const int outline = ConnContourSide (region.front (), p);
	if (outline <= 0)
		return outline;
	for (size_t h = 1; h < region.size (); ++h) {
		const int hole = ConnContourSide (region[h], p);
		if (hole >= 0)
			return -hole;
	}
	return 1;
}

bool ConnProperlyCross (const ConnPoint& p1, const ConnPoint& p2, const ConnPoint& q1, const ConnPoint& q2)
{
	const double eps = 1e-12;
	const double d1 = PlanCross (q1, q2, p1), d2 = PlanCross (q1, q2, p2);
	const double d3 = PlanCross (p1, p2, q1), d4 = PlanCross (p1, p2, q2);
	return ((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps));
}

// Whether region a lies within region b (boundaries may touch).
bool ConnWithin (const ConnRegion& a, const ConnRegion& b)
{
	for (const ConnContour& contour : a)
		for (size_t i = 0; i < contour.size (); ++i) {
			const ConnPoint& p = contour[i];
			const ConnPoint& q = contour[(i + 1) % contour.size ()];
			if (ConnRegionSide (b, p) < 0 || ConnRegionSide (b, { (p.x + q.x) / 2.0, (p.y + q.y) / 2.0 }) < 0)
				return false;
			for (const ConnContour& other : b)
				for (size_t k = 0; k < other.size (); ++k)
					if (ConnProperlyCross (p, q, other[k], other[(k + 1) % other.size ()]))
						return false;
		}
	// A hole of b inside a would leave part of a uncovered.
	for (size_t h = 1; h < b.size (); ++h)
		for (const ConnPoint& p : b[h]) {
			const int side = ConnRegionSide (a, p);
			if (side > 0)
				return false;
			if (side < 0)
				break;
		}
	return true;
}

bool ConnIsConvex (const ConnRegion& region)
{
	if (region.size () != 1)
		return false;
	const ConnContour& c = region.front ();
	for (size_t i = 0; i < c.size (); ++i)
		if (PlanCross (c[i], c[(i + 1) % c.size ()], c[(i + 2) % c.size ()]) < -1e-12)
			return false;
	return true;
}

// The part of a contour inside a convex counter-clockwise polygon, as one ring: where the part
// falls apart, its pieces are joined by bridges running to and fro along the clipping edges.
ConnContour ConnClipContour (const ConnContour& subject, const ConnContour& convex)
{
	ConnContour result = subject;
	for (size_t e = 0; e < convex.size () && !result.empty (); ++e) {
		const ConnPoint& a = convex[e];
		const ConnPoint& b = convex[(e + 1) % convex.size ()];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length <= 0.0)
			continue;
		ConnContour input;
		input.swap (result);
		for (size_t i = 0; i < input.size (); ++i) {
			const ConnPoint& p = input[i];
			const ConnPoint& q = input[(i + 1) % input.size ()];
			const double dp = PlanCross (a, b, p) / length;
			const double dq = PlanCross (a, b, q) / length;
			const bool pIn = dp >= -ConnPointTolerance;
			const bool qIn = dq >= -ConnPointTolerance;
			if (pIn)
				result.push_back (p);
			if (pIn != qIn && std::abs (dp - dq) > 0.0) {
				const double t = dp / (dp - dq);
				result.push_back ({ p.x + t * (q.x - p.x), p.y + t * (q.y - p.y) });
			}
		}
	}
	return ConnClean (result);
}

ConnPoint ConnCentroid (const ConnContour& contour)
{
	double cx = 0.0, cy = 0.0, twice = 0.0;
	for (size_t i = 0; i < contour.size (); ++i) {
		const ConnPoint& a = contour[i];
		const ConnPoint& b = contour[(i + 1) % contour.size ()];
		const double cross = a.x * b.y - b.x * a.y;
		cx += (a.x + b.x) * cross;
		cy += (a.y + b.y) * cross;
		twice += cross;
	}
	return twice != 0.0 ? ConnPoint { cx / (3.0 * twice), cy / (3.0 * twice) } : contour.front ();
}

struct ConnDirectedEdge {
	size_t from;
	size_t to;
};

// Splits a clipped ring at its bridges: along each clipping edge the ring's edges are summed by
// direction, the stretches run both ways drop out, and what is left is chained into rings again.
std::vector<ConnContour> ConnSplitBridges (const ConnContour& ring, const ConnContour& convex)
{
	if (ring.empty ())
		return {};
	// One index per distinct point, so that pieces chain by exact indices.
	std::vector<ConnPoint> points;
	std::vector<size_t> at;
	for (const ConnPoint& p : ring) {
		size_t k = 0;
		while (k < points.size () && !ConnNear (points[k], p))
			++k;
		if (k == points.size ())
			points.push_back (p);
		at.push_back (k);
	}
	std::vector<ConnDirectedEdge> edges;
	std::vector<std::vector<ConnDirectedEdge>> onLine (convex.size ());
	for (size_t i = 0; i < at.size (); ++i) {
		const ConnDirectedEdge edge { at[i], at[(i + 1) % at.size ()] };
		if (edge.from == edge.to)
			continue;
		size_t line = convex.size ();
		for (size_t e = 0; e < convex.size () && line == convex.size (); ++e) {
			const ConnPoint& a = convex[e];
			const ConnPoint& b = convex[(e + 1) % convex.size ()];
			const double length = std::hypot (b.x - a.x, b.y - a.y);
			if (length > 0.0 && std::abs (PlanCross (a, b, points[edge.from])) / length <= ConnPointTolerance &&
				std::abs (PlanCross (a, b, points[edge.to])) / length <= ConnPointTolerance)
				line = e;
		}
		if (line == convex.size ())
			edges.push_back (edge);
		else
			onLine[line].push_back (edge);
	}
	for (size_t e = 0; e < convex.size (); ++e) {
		if (onLine[e].empty ())
			continue;
		const ConnPoint& a = convex[e];
		const ConnPoint& b = convex[(e + 1) % convex.size ()];
		auto along = [&] (size_t v) { return (points[v].x - a.x) * (b.x - a.x) + (points[v].y - a.y) * (b.y - a.y); };
		std::vector<size_t> stops;
		for (const ConnDirectedEdge& edge : onLine[e]) {
			stops.push_back (edge.from);
			stops.push_back (edge.to);
		}
		std::sort (stops.begin (), stops.end (), [&] (size_t l, size_t r) { return along (l) < along (r); });
		stops.erase (std::unique (stops.begin (), stops.end ()), stops.end ());
		for (size_t k = 0; k + 1 < stops.size (); ++k) {
			const double lo = along (stops[k]), hi = along (stops[k + 1]);
			int net = 0;
			for (const ConnDirectedEdge& edge : onLine[e]) {
				const double s = along (edge.from), t = along (edge.to);
				if (std::min (s, t) <= lo && hi <= std::max (s, t))
					net += s < t ? 1 : -1;
			}
			for (; net > 0; --net)
				edges.push_back ({ stops[k], stops[k + 1] });
			for (; net < 0; ++net)
				edges.push_back ({ stops[k + 1], stops[k] });
		}
	}
	std::vector<std::vector<size_t>> outgoing (points.size ());
	for (size_t i = 0; i < edges.size (); ++i)
		outgoing[edges[i].from].push_back (i);
	std::vector<bool> used (edges.size (), false);
	std::vector<ConnContour> rings;
	for (size_t first = 0; first < edges.size (); ++first) {
		if (used[first])
			continue;
		ConnContour piece;
		size_t edge = first;
		while (edge < edges.size () && !used[edge]) {
			used[edge] = true;
			piece.push_back (points[edges[edge].from]);
			size_t next = edges.size ();
			for (size_t candidate : outgoing[edges[edge].to])
				if (!used[candidate]) {
					next = candidate;
					break;
				}
			edge = next;
		}
		piece = ConnClean (piece);
		if (!piece.empty ())
			rings.push_back (std::move (piece));
	}
	return rings;
}

// A region clipped by a convex polygon: its outline and its holes each clipped, the pieces of the
// outline each a region, and each piece of a hole given to the piece of the outline it lies in.
std::vector<ConnRegion> ConnClipRegion (const ConnRegion& region, const ConnContour& convex)
{
	std::vector<ConnRegion> result;
	for (ConnContour& outline : ConnSplitBridges (ConnClipContour (region.front (), convex), convex))
		result.push_back ({ std::move (outline) });
	for (size_t h = 1; h < region.size () && !result.empty (); ++h)
		for (ConnContour& hole : ConnSplitBridges (ConnClipContour (region[h], convex), convex)) {
			ConnRegion* owner = result.size () == 1 ? &result.front () : nullptr;
			for (size_t p = 0; p < result.size () && owner == nullptr; ++p) {
				// A piece of a hole may run along its outline's edges; its centroid then tells.
				int side = 0;
				for (size_t k = 0; k < hole.size () && side == 0; ++k)
					side = ConnContourSide (result[p].front (), hole[k]);
				if (side == 0)
					side = ConnContourSide (result[p].front (), ConnCentroid (hole));
				if (side > 0)
					owner = &result[p];
			}
			if (owner != nullptr)
				owner->push_back (std::move (hole));
		}
	// A piece that lies wholly in a hole is no contact.
	std::erase_if (result, [] (const ConnRegion& piece) {
		double area = PlanSignedArea (piece.front ());
		for (size_t h = 1; h < piece.size (); ++h)
			area -= std::abs (PlanSignedArea (piece[h]));
		return area < ConnMinArea;
	});
	return result;
}

// Triangles of a simple counter-clockwise contour, by cutting off ears.
std::vector<ConnContour> ConnTriangulate (ConnContour contour)
{
	std::vector<ConnContour> triangles;
	size_t guard = contour.size () * contour.size () + 8;
	while (contour.size () > 3 && guard-- > 0) {
		bool cut = false;
		for (size_t i = 0; i < contour.size () && !cut; ++i) {
			const size_t n = contour.size ();
			const ConnPoint& a = contour[(i + n - 1) % n];
			const ConnPoint& b = contour[i];
			const ConnPoint& c = contour[(i + 1) % n];
			if (PlanCross (a, b, c) <= 1e-14)
				continue;
			bool empty = true;
			for (size_t k = 0; k < n && empty; ++k) {
				if (k == i || k == (i + n - 1) % n || k == (i + 1) % n)
					continue;
				const ConnPoint& p = contour[k];
				empty = !(PlanCross (a, b, p) > -1e-14 && PlanCross (b, c, p) > -1e-14 && PlanCross (c, a, p) > -1e-14);
			}
			if (!empty)
				continue;
			triangles.push_back ({ a, b, c });
			contour.erase (contour.begin () + i);
			cut = true;
		}
		if (!cut)
			break;
	}
	if (contour.size () == 3 && PlanSignedArea (contour) > 0.0)
		triangles.push_back (contour);
	return triangles;
}

// The overlap of two regions (outlines counter-clockwise, holes clockwise). Where one lies within
// the other that one is the answer; otherwise the other is clipped by a convex one, or by the
// triangles of one without holes. When both have holes and neither lies within the other, the
// holes of the first are not taken out.
std::vector<ConnRegion> ConnOverlap (const ConnRegion& a, const ConnRegion& b)
{
	if (ConnWithin (a, b))
		return { a };
	if (ConnWithin (b, a))
		return { b };
	if (ConnIsConvex (a))
		return ConnClipRegion (b, a.front ());
	if (ConnIsConvex (b))
		return ConnClipRegion (a, b.front ());
	const bool cutA = a.size () == 1 || b.size () != 1;
	const ConnRegion& pieces = cutA ? a : b;
	const ConnRegion& other = cutA ? b : a;
	std::vector<ConnRegion> result;
	for (const ConnContour& triangle : ConnTriangulate (pieces.front ()))
		for (ConnRegion& region : ConnClipRegion (other, triangle))
			result.push_back (std::move (region));
	return result;
}

struct ConnFrame {
	ConnVec origin;
	ConnVec xAxis;
	ConnVec yAxis;

	ConnPoint Project (const Vec3& p) const
	{
		const ConnVec r { p.x - origin.x, p.y - origin.y, p.z - origin.z };
		return { ConnDot (r, xAxis), ConnDot (r, yAxis) };
	}
};

ConnFrame ConnFrameOf (const ConnVec& planeNormal, double offset)
{
	ConnFrame frame {};
	frame.origin = { planeNormal.x * offset, planeNormal.y * offset, planeNormal.z * offset };
	ConnPlaneAxes (planeNormal, frame.xAxis, frame.yAxis);
	return frame;
}

ConnRegion ConnRegionOf (const ConnFace& face, const ConnFrame& frame)
{
	ConnRegion region;
	const BodyFace& f = *face.face;
	const size_t count = f.vertices.size ();
	size_t start = 0;
	for (size_t c = 0; c <= f.holeStarts.size (); ++c) {
		const size_t end = c < f.holeStarts.size () ? std::min<size_t> (f.holeStarts[c], count) : count;
		ConnContour contour;
		for (size_t i = start; i < end; ++i)
			if (f.vertices[i] < face.body->vertices.size ())
				contour.push_back (frame.Project (face.body->vertices[f.vertices[i]]));
		start = std::max (start, end);
		contour = ConnClean (contour);
		if (contour.empty ()) {
			if (region.empty ())
				return {};		// a face without an outline touches nothing
			continue;
		}
		ConnOrient (contour, region.empty ());
		region.push_back (std::move (contour));
	}
	return region;
}

struct ConnBucketKey {
	int64_t nx, ny, nz, offset;
	bool operator== (const ConnBucketKey&) const = default;
};

struct ConnBucketHash {
	size_t operator() (const ConnBucketKey& k) const
	{
		uint64_t h = 1469598103934665603ull;
		for (int64_t v : { k.nx, k.ny, k.nz, k.offset })
			h = (h ^ uint64_t (v)) * 1099511628211ull;
		return size_t (h);
	}
};

// The grid cells within tolerance of a value: its own, and a neighbour when it lies near the edge.
std::vector<int64_t> ConnCells (double value, double tolerance)
{
	const double scaled = value / ConnBucketGrid;
	const int64_t cell = int64_t (std::floor (scaled));
	std::vector<int64_t> cells { cell };
	if (value - double (cell) * ConnBucketGrid < tolerance)
		cells.push_back (cell - 1);
	if (double (cell + 1) * ConnBucketGrid - value < tolerance)
		cells.push_back (cell + 1);
	return cells;
}

struct ConnFound {
	size_t          firstFace;
	size_t          secondFace;
	TouchingSurface surface;
};

bool ConnSamePlane (const ConnFace& a, const ConnFace& b)
{
	return std::abs (a.planeNormal.x - b.planeNormal.x) <= ConnNormalTolerance &&
		   std::abs (a.planeNormal.y - b.planeNormal.y) <= ConnNormalTolerance &&
		   std::abs (a.planeNormal.z - b.planeNormal.z) <= ConnNormalTolerance && std::abs (a.offset - b.offset) <= ConnOffsetTolerance;
}

void ConnTouch (const std::vector<ConnFace>& faces, size_t i, size_t j, std::vector<ConnFound>& found)
{
	const size_t first = faces[i].element < faces[j].element ? i : j;
	const size_t second = first == i ? j : i;
	const ConnFace& a = faces[first];
	const ConnFrame frame = ConnFrameOf (a.planeNormal, a.offset);
	const ConnRegion regionA = ConnRegionOf (a, frame);
	const ConnRegion regionB = ConnRegionOf (faces[second], frame);
	if (regionA.empty () || regionB.empty ())
		return;
	for (const ConnRegion& region : ConnOverlap (regionA, regionB)) {
		TouchingSurface surface {};
		surface.plane.origin = { frame.origin.x, frame.origin.y, frame.origin.z };
		surface.plane.xAxis = { frame.xAxis.x, frame.xAxis.y, frame.xAxis.z };
		surface.plane.yAxis = { frame.yAxis.x, frame.yAxis.y, frame.yAxis.z };
		surface.contours = region;
		found.push_back ({ first, second, std::move (surface) });
	}
}

}

std::vector<ElementConnection> ConnectionsOf (const Model3DData& model, const GS::HashSet<API_Guid>& elements)
{
	std::vector<ConnFace> faces;
	for (UInt32 e = 0; e < model.elements.size (); ++e) {
		if (!elements.Contains (model.elements[e].guid))
			continue;
		for (const ModelBody& body : model.elements[e].bodies)
			for (const BodyFace& face : body.faces) {
				if (face.vertices.empty () || face.vertices.front () >= body.vertices.size ())
					continue;
				ConnFace entry { e, &body, &face, {}, 0.0, false, 0, 0, 0, 0 };
				entry.planeNormal = ConnPlaneNormal (face.normal, entry.flipped);
				const Vec3& p = body.vertices[face.vertices.front ()];
				entry.offset = ConnDot (entry.planeNormal, { p.x, p.y, p.z });
				const ConnFrame frame = ConnFrameOf (entry.planeNormal, entry.offset);
				entry.minU = entry.minV = HUGE_VAL;
				entry.maxU = entry.maxV = -HUGE_VAL;
				for (UInt32 v : face.vertices) {
					if (v >= body.vertices.size ())
						continue;
					const ConnPoint q = frame.Project (body.vertices[v]);
					entry.minU = std::min (entry.minU, q.x);
					entry.maxU = std::max (entry.maxU, q.x);
					entry.minV = std::min (entry.minV, q.y);
					entry.maxV = std::max (entry.maxV, q.y);
				}
				faces.push_back (entry);
			}
	}

	// Faces are bucketed by plane; a face near a cell edge goes into the neighbour cell as well.
	std::unordered_map<ConnBucketKey, std::vector<size_t>, ConnBucketHash> buckets;
	for (size_t f = 0; f < faces.size (); ++f) {
		const ConnFace& face = faces[f];
		for (int64_t nx : ConnCells (face.planeNormal.x, ConnNormalTolerance))
			for (int64_t ny : ConnCells (face.planeNormal.y, ConnNormalTolerance))
				for (int64_t nz : ConnCells (face.planeNormal.z, ConnNormalTolerance))
					for (int64_t offset : ConnCells (face.offset, ConnOffsetTolerance))
						buckets[{ nx, ny, nz, offset }].push_back (f);
	}

	std::vector<ConnFound> found;
	std::unordered_set<uint64_t> tried;
	for (auto& [key, members] : buckets) {
		if (members.size () < 2)
			continue;
		// A sweep along the plane's x axis finds the faces whose extents overlap.
		std::sort (members.begin (), members.end (), [&] (size_t l, size_t r) { return faces[l].minU < faces[r].minU; });
		for (size_t m = 0; m < members.size (); ++m) {
			const ConnFace& a = faces[members[m]];
			for (size_t k = m + 1; k < members.size (); ++k) {
				const ConnFace& b = faces[members[k]];
				if (b.minU > a.maxU + ConnPointTolerance)
					break;
				if (a.flipped == b.flipped || a.element == b.element || b.minV > a.maxV + ConnPointTolerance ||
					a.minV > b.maxV + ConnPointTolerance || !ConnSamePlane (a, b))
					continue;
				const size_t lo = std::min (members[m], members[k]);
				const size_t hi = std::max (members[m], members[k]);
				if (tried.insert ((uint64_t (lo) << 32) | hi).second)
					ConnTouch (faces, members[m], members[k], found);
			}
		}
	}

	std::stable_sort (found.begin (), found.end (), [&] (const ConnFound& l, const ConnFound& r) {
		const UInt32 le1 = faces[l.firstFace].element, le2 = faces[l.secondFace].element;
		const UInt32 re1 = faces[r.firstFace].element, re2 = faces[r.secondFace].element;
		if (le1 != re1)
			return le1 < re1;
		if (le2 != re2)
			return le2 < re2;
		if (l.firstFace != r.firstFace)
			return l.firstFace < r.firstFace;
		return l.secondFace < r.secondFace;
	});
	std::vector<ElementConnection> connections;
	for (ConnFound& item : found) {
		const API_Guid& first = model.elements[faces[item.firstFace].element].guid;
		const API_Guid& second = model.elements[faces[item.secondFace].element].guid;
		if (connections.empty () || !(connections.back ().first == first) || !(connections.back ().second == second))
			connections.push_back ({ first, second, {} });
		connections.back ().surfaces.push_back (std::move (item.surface));
	}
	return connections;
}

}
