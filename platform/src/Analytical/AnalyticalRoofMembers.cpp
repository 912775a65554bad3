// The surface members of roofs: a single-plane roof in its sloped plane, a multi-plane roof one
// member per plane.
#include "Analytical/AnalyticalGeneration.hpp"
#include "Core/PlanGeometry.hpp"
#include "Drawing/ElementShapes.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {
// ElementBounds.cpp
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);
}

namespace acstub::model::generation {

namespace {

// The plane z = z0 + slopeX x + slopeY y.
struct RoofPlane {
	double z0 = 0.0, slopeX = 0.0, slopeY = 0.0;
	double At (double x, double y) const { return z0 + slopeX * x + slopeY * y; }
	API_Coord3D Normal () const
	{
		const double n = std::sqrt (slopeX * slopeX + slopeY * slopeY + 1.0);
		return { -slopeX / n, -slopeY / n, 1.0 / n };
	}
};

API_AnalyticalSurfaceMember RoofMemberBase (const ElementData& data)
{
	const API_RoofType& roof = data.element.roof;
	API_AnalyticalSurfaceMember member;
	member.memberType = API_AnalyticalMemberType_Roof;
	member.elemGuid = data.element.header.guid;
	member.surfaceType = API_AnalyticalSurface_Plane;
	member.thickness = roof.thickness;
	member.materialAttrIndex = roof.buildingMaterial.ToInt32_Deprecated ();
	member.layerAttrIndex = data.element.header.layer.ToInt32_Deprecated ();
	member.FEMType = API_Analytical2DFEM_Shell;
	member.cylinderSurface.axisDirection = { 0.0, 0.0, 1.0 };
	return member;
}

void PutOnPlane (GeneratedSurfaceMember& surface, const RoofPlane& plane, const API_Coord& base, const API_Coord& along)
{
	API_AnalyticalSurfaceMember& member = surface.member;
	member.planeSurface.basePoint = { base.x, base.y, plane.At (base.x, base.y) };
	member.planeSurface.normalVector = plane.Normal ();
	// Horizontal along the given direction, which lies in the plane when it runs square to the slope.
	const double alongZ = plane.slopeX * along.x + plane.slopeY * along.y;
	const double n = std::sqrt (along.x * along.x + along.y * along.y + alongZ * alongZ);
	member.lcsXVector = n > 0 ? API_Coord3D { along.x / n, along.y / n, alongZ / n } : API_Coord3D { 1.0, 0.0, 0.0 };
	// Arc edges lifted onto the plane.
	const auto lift = [&] (GS::Array<API_AnalyticalCurve>& contour) {
		for (API_AnalyticalCurve& edge : contour)
			for (API_Coord3D& mid : edge.midCoords)
				mid.z = plane.At (mid.x, mid.y);
	};
	lift (member.contour);
	for (GS::Array<API_AnalyticalCurve>& hole : member.holeContours)
		lift (hole);
}

std::vector<API_Coord3D> OnPlane (const std::vector<API_Coord>& corners, const RoofPlane& plane)
{
	std::vector<API_Coord3D> points;
	for (const API_Coord& c : corners)
		points.push_back ({ c.x, c.y, plane.At (c.x, c.y) });
	return points;
}

// An outline with its arcs turned into chords, for clipping.
std::vector<API_Coord> PlanChords (const HoleOutline& outline)
{
	std::vector<API_Coord> points;
	const size_t n = outline.points.size ();
	for (size_t i = 0; i < n; ++i) {
		const API_Coord3D& a = outline.points[i];
		const API_Coord3D& b = outline.points[(i + 1) % n];
		points.push_back ({ a.x, a.y });
		const double angle = i < outline.arcAngles.size () ? outline.arcAngles[i] : 0.0;
		if (!(std::abs (angle) > 1e-9))
			continue;
		// Chords of at most 15 degrees along the arc.
		const double chordX = b.x - a.x, chordY = b.y - a.y;
		const double chord = std::hypot (chordX, chordY);
		if (!(chord > 0.0))
			continue;
		const double radius = chord / (2.0 * std::sin (std::abs (angle) / 2.0));
		const double toCenter = radius * std::cos (angle / 2.0) * (angle > 0 ? 1.0 : -1.0);
		const API_Coord center { (a.x + b.x) / 2.0 - chordY / chord * toCenter, (a.y + b.y) / 2.0 + chordX / chord * toCenter };
		const double start = std::atan2 (a.y - center.y, a.x - center.x);
		const size_t steps = static_cast<size_t> (std::ceil (std::min (std::abs (angle), 2.0 * M_PI) / (M_PI / 12.0)));
		for (size_t k = 1; k < steps; ++k) {
			const double t = start + angle * static_cast<double> (k) / static_cast<double> (steps);
			points.push_back ({ center.x + radius * std::cos (t), center.y + radius * std::sin (t) });
		}
	}
	return points;
}

// The part of subject inside the convex counter-clockwise polygon clip.
std::vector<API_Coord> ClipToConvex (std::vector<API_Coord> subject, const std::vector<API_Coord>& clip)
{
	for (size_t i = 0; i < clip.size () && subject.size () >= 3; ++i) {
		const API_Coord& a = clip[i];
		const API_Coord& b = clip[(i + 1) % clip.size ()];
		subject = PlanKeepWhere (subject, [&] (const API_Coord& p) { return PlanCross (a, b, p); });
	}
	return subject;
}

std::vector<API_Coord> CounterClockwise (std::vector<API_Coord> polygon)
{
	if (PlanSignedArea (polygon) < 0.0)
		std::reverse (polygon.begin (), polygon.end ());
	return polygon;
}

// The polygon without repeated corners, corners on a straight run or spikes, counter-clockwise.
std::vector<API_Coord> CleanLoop (std::vector<API_Coord> polygon)
{
	polygon = CounterClockwise (std::move (polygon));
	for (bool changed = true; changed && polygon.size () >= 3;) {
		changed = false;
		for (size_t i = 0; i < polygon.size () && polygon.size () >= 3; ++i) {
			const API_Coord& a = polygon[(i + polygon.size () - 1) % polygon.size ()];
			const API_Coord& b = polygon[i];
			const API_Coord& c = polygon[(i + 1) % polygon.size ()];
			const double ab = std::hypot (b.x - a.x, b.y - a.y), bc = std::hypot (c.x - b.x, c.y - b.y);
			// On a straight run, or the tip of a spike that clipping leaves along a clip line.
			const bool straight = ab > NodeTolerance && bc > NodeTolerance && std::abs (PlanCross (a, b, c)) < 1e-9 * ab * bc;
			if (ab <= NodeTolerance || straight) {
				polygon.erase (polygon.begin () + static_cast<std::ptrdiff_t> (i));
				changed = true;
			}
		}
	}
	return polygon;
}

// The skylight's rectangle, width by height from the corner its placement names on its roof's box,
// as the skylight's hole polygon gives it, lifted onto the plane.
std::vector<HoleOutline> SkylightOutlinesOnPlane (const ProjectState& project, const ElementData& roof, const std::vector<const ElementData*>& openings,
												  const RoofPlane& plane)
{
	std::vector<HoleOutline> outlines;
	std::optional<API_Box3D> box;
	for (const ElementData* opening : openings) {
		if (opening->element.header.type.typeID != API_SkylightID)
			continue;
		const API_SkylightType& skylight = opening->element.skylight;
		const double width = skylight.openingBase.width, height = skylight.openingBase.height;
		if (!(width > 0.0) || !(height > 0.0))
			continue;
		if (!box.has_value ())
			box = ElementBoundsOf (project, roof);
		if (!box.has_value ())
			break;
		const double x = box->xMin + skylight.objLoc, y = box->yMin + skylight.lower;
		outlines.push_back ({ OnPlane ({ { x, y }, { x + width, y }, { x + width, y + height }, { x, y + height } }, plane), {} });
	}
	return outlines;
}

// The roof's own holes, Openings and skylights cut the plane where they meet it, clipped to the
// plane's face (in plan); a hole wholly inside the face keeps its arcs.
void AddRoofPlaneHoles (GeneratedSurfaceMember& piece, Builder& builder, const ProjectState& project, const ElementData& roof,
						const std::vector<const ElementData*>& openings, const RoofPlane& plane, const std::vector<API_Coord>& face,
						const std::vector<ShapeContour>& ownHoles = {})
{
	if ((openings.empty () && ownHoles.empty ()) || face.size () < 3)
		return;
	std::vector<HoleOutline> outlines;
	for (const ShapeContour& hole : ownHoles)
		outlines.push_back ({ OnPlane (hole.corners, plane), hole.arcAngles });
	const API_Coord3D base { face.front ().x, face.front ().y, plane.At (face.front ().x, face.front ().y) };
	for (HoleOutline& outline : OpeningOutlinesOnPlane (openings, base, plane.Normal ()))
		outlines.push_back (std::move (outline));
	for (HoleOutline& outline : SkylightOutlinesOnPlane (project, roof, openings, plane))
		outlines.push_back (std::move (outline));
	const std::vector<API_Coord> ownFace = CounterClockwise (face);
	const bool faceConvex = PlanConvexCounterClockwise (ownFace);
	for (const HoleOutline& outline : outlines) {
		const std::vector<API_Coord> hole = CounterClockwise (PlanChords (outline));
		if (hole.size () < 3)
			continue;
		std::vector<API_Coord> cut;
		if (faceConvex)
			cut = ClipToConvex (hole, ownFace);
		else if (PlanConvexCounterClockwise (hole))
			cut = ClipToConvex (ownFace, hole);
		else {
			// Neither is convex: the hole stays whole where its corners lie in the face.
			bool inside = true;
			for (const API_Coord& p : hole)
				inside = inside && PlanPointInside (ownFace, p);
			if (inside)
				cut = hole;
		}
		cut = CleanLoop (std::move (cut));
		const double area = std::abs (PlanSignedArea (cut));
		if (cut.size () < 3 || !(area > 1e-9))
			continue;
		if (std::abs (area - std::abs (PlanSignedArea (hole))) <= 1e-9 * std::max (1.0, area))
			AddContour (piece, builder, outline.points, true, outline.arcAngles);
		else
			AddContour (piece, builder, OnPlane (cut, plane), true);
	}
}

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


// Where each pivot edge's plane holds over the footprint, the pivot counter-clockwise: over a convex
// pivot where the edge is the nearest; otherwise the edge's face of the pivot's straight skeleton,
// carried out past the edge between its corners' bisectors. Empty when it cannot be resolved.
struct PlaneRegion {
	API_Coord              origin, inward, along;
	std::vector<API_Coord> region;
	std::vector<API_Coord> cell;		// the skeleton face carried out, before the footprint cuts it
};

std::vector<PlaneRegion> PlaneRegionsOf (const std::vector<API_Coord>& pivot, const std::vector<API_Coord>& footprint)
{
	std::vector<PlaneRegion> regions;
	const bool convex = PlanConvexCounterClockwise (pivot) && PlanConvexCounterClockwise (footprint);
	for (size_t i = 0; i < pivot.size (); ++i) {
		const API_Coord& a = pivot[i];
		const API_Coord& b = pivot[(i + 1) % pivot.size ()];
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length > NodeTolerance || !convex)
			regions.push_back ({ a, { -(b.y - a.y) / length, (b.x - a.x) / length }, { (b.x - a.x) / length, (b.y - a.y) / length }, {}, {} });
	}
	const auto distance = [] (const PlaneRegion& edge, const API_Coord& p) {
		return edge.inward.x * (p.x - edge.origin.x) + edge.inward.y * (p.y - edge.origin.y);
	};
	if (convex) {
		for (PlaneRegion& own : regions) {
			std::vector<API_Coord> region = footprint;
			for (const PlaneRegion& other : regions)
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
	for (const PlaneRegion& edge : regions)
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
				regions[i].region = CleanLoop (ClipToConvex (footprint, cell));
			else if (footprintConvex)
				regions[i].region = CleanLoop (ClipToConvex (cell, footprint));
			else
				return {};
		} else {
			// The face inside the pivot polygon joined along its edge with the outline's part of
			// the wedge outside it.
			std::vector<API_Coord> region = faces[i];
			if (reach > NodeTolerance) {
				const std::vector<API_Coord> outer = CleanLoop (ClipToConvex (footprint, wedge));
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
			regions[i].region = CleanLoop (std::move (region));
		}
		regions[i].cell = std::move (cell);
	}
	return regions;
}

// A multi-plane roof: each pivot edge's plane rises inward at the levels' slopes over its region,
// split into a band per level; one member per band, through the middle of the thickness. An arc
// edge of the outline stays an arc where it lies in one plane; arcs of the pivot polygon count
// as their chords.
bool AddMultiPlaneRoof (GeneratedSurfaceMember& surface, Builder& builder, const ProjectState& project, const ElementData& data,
						const std::vector<ShapeContour>& contours, double pivotLevel, const std::vector<const ElementData*>& openings)
{
	const API_RoofType& roof = data.element.roof;
	if (roof.roofClass != API_PolyRoofID || contours.empty () || !data.memo.pivotPolyCoords.has_value () || roof.levelNum < 1 || roof.levelNum > 16 ||
		!(std::abs (std::cos (roof.levelData[0].levelAngle)) > 1e-3))
		return false;
	ElementMemoData pivotMemo;
	pivotMemo.coords = data.memo.pivotPolyCoords;
	pivotMemo.pends = data.memo.pivotPolyEnds;
	const std::vector<ShapeContour> pivots = ContoursOfMemo (pivotMemo);
	std::vector<API_Coord> pivot = pivots.size () == 1 ? pivots.front ().corners : std::vector<API_Coord> {};
	std::vector<API_Coord> footprint = contours.front ().corners;
	if (PlanSignedArea (footprint) < 0.0)
		std::reverse (footprint.begin (), footprint.end ());
	if (PlanSignedArea (pivot) < 0.0)
		std::reverse (pivot.begin (), pivot.end ());
	if (!PlanConvexCounterClockwise (pivot) || !PlanConvexCounterClockwise (footprint))
		pivot = CleanLoop (std::move (pivot));
	if (pivot.size () < 3 || footprint.size () < 3)
		return false;
	const size_t levels = static_cast<size_t> (roof.levelNum);
	std::vector<double> starts { 0.0 };
	for (size_t k = 1; k < levels; ++k) {
		const double slope = std::tan (roof.levelData[k - 1].levelAngle);
		if (!(slope > 0.0))
			return false;
		starts.push_back (starts.back () + (roof.levelData[k].levelHeight - roof.levelData[k - 1].levelHeight) / slope);
	}
	const std::vector<PlaneRegion> regions = PlaneRegionsOf (pivot, footprint);
	if (regions.empty ())
		return false;
	// The outline's holes go through the planes they lie in.
	const std::vector<ShapeContour> ownHoles (contours.begin () + 1, contours.end ());
	// The outline's arcs, by their ends.
	struct OutlineArc { API_Coord from, to; double angle; };
	std::vector<OutlineArc> arcs;
	const ShapeContour& outline = contours.front ();
	for (size_t e = 0; e < outline.corners.size () && e < outline.arcAngles.size (); ++e)
		if (std::abs (outline.arcAngles[e]) > 1e-9)
			arcs.push_back ({ outline.corners[e], outline.corners[(e + 1) % outline.corners.size ()], outline.arcAngles[e] });
	const auto near = [] (const API_Coord& a, const API_Coord& b) { return std::hypot (a.x - b.x, a.y - b.y) < 1e-7; };
	const auto distance = [] (const PlaneRegion& edge, const API_Coord& p) {
		return edge.inward.x * (p.x - edge.origin.x) + edge.inward.y * (p.y - edge.origin.y);
	};
	const double halfThickness = roof.thickness / std::cos (roof.levelData[0].levelAngle) / 2.0;
	std::vector<API_AnalyticalSurfaceMember> planes;
	for (const PlaneRegion& own : regions) {
		for (size_t k = 0; k < levels && own.region.size () >= 3; ++k) {
			std::vector<API_Coord> band = own.region;
			if (k > 0)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return distance (own, p) - starts[k]; });
			if (k + 1 < levels)
				band = PlanKeepWhere (band, [&] (const API_Coord& p) { return starts[k + 1] - distance (own, p); });
			if (!own.cell.empty () && levels > 1)
				band = CleanLoop (std::move (band));
			if (band.size () < 3 || !(std::abs (PlanSignedArea (band)) > 1e-9))
				continue;
			// An outline arc whose two ends are a band edge's stays an arc when its middle lies in
			// the same plane and band: nearer to this edge's plane than to any other's.
			std::vector<double> angles (band.size (), 0.0);
			for (size_t e = 0; e < band.size (); ++e) {
				const API_Coord& p = band[e];
				const API_Coord& q = band[(e + 1) % band.size ()];
				for (const OutlineArc& arc : arcs) {
					const double angle = near (arc.from, p) && near (arc.to, q) ? arc.angle : near (arc.from, q) && near (arc.to, p) ? -arc.angle : 0.0;
					if (angle == 0.0)
						continue;
					const API_Coord3D mid3 = ArcMiddle ({ p.x, p.y, 0.0 }, { q.x, q.y, 0.0 }, angle);
					const API_Coord mid { mid3.x, mid3.y };
					const double ownDistance = distance (own, mid);
					bool alone = (k == 0 || ownDistance >= starts[k] - 1e-9) && (k + 1 == levels || ownDistance <= starts[k + 1] + 1e-9);
					if (!own.cell.empty ())
						alone = alone && PlanPointInside (own.cell, mid);
					for (const PlaneRegion& other : regions)
						alone = alone && (!own.cell.empty () || &other == &own || distance (other, mid) >= ownDistance - 1e-9);
					if (alone)
						angles[e] = angle;
				}
			}
			// height = pivotLevel + (h_k - h_0) + (d - start_k) tan(angle_k) + half the thickness
			const double slope = std::tan (roof.levelData[k].levelAngle);
			RoofPlane plane;
			plane.slopeX = slope * own.inward.x;
			plane.slopeY = slope * own.inward.y;
			const double ownC = -(own.inward.x * own.origin.x + own.inward.y * own.origin.y);
			plane.z0 = pivotLevel + (roof.levelData[k].levelHeight - roof.levelData[0].levelHeight) + (ownC - starts[k]) * slope + halfThickness;
			GeneratedSurfaceMember piece;
			piece.member = surface.member;
			AddContour (piece, builder, OnPlane (band, plane), false, angles);
			AddRoofPlaneHoles (piece, builder, project, data, openings, plane, band, ownHoles);
			PutOnPlane (piece, plane, own.origin, own.along);
			if (planes.empty ())
				surface.idMapping = piece.idMapping;
			planes.push_back (std::move (piece.member));
		}
	}
	if (planes.empty ())
		return false;
	surface.member = planes.front ();
	surface.planes = std::move (planes);
	return true;
}

}

// A single-plane roof rises from its pivot line (on its underside) toward the line's left when
// posSign is set; its member lies in the middle of the thickness. Other roofs that cannot be
// resolved into planes lie flat at their level.
void AddRoof (GeneratedAnalyticalModel& model, Builder& builder, const ProjectState& project, const ElementData& data, const OpeningsByHost& openings)
{
	const API_RoofType& roof = data.element.roof;
	const std::vector<ShapeContour> contours = ContoursOfMemo (data.memo);
	if (contours.empty ())
		return;
	const double pivotLevel = StoryLevel (project, data.element.header.floorInd) + roof.level;
	GeneratedSurfaceMember surface;
	surface.member = RoofMemberBase (data);
	const std::vector<const ElementData*>& cutting = OpeningsOf (openings, surface.member.elemGuid);
	if (!AddMultiPlaneRoof (surface, builder, project, data, contours, pivotLevel, cutting)) {
		RoofPlane plane;
		plane.z0 = pivotLevel + roof.thickness / 2.0;
		API_Coord along { 1.0, 0.0 };
		API_Coord base = contours.front ().corners.empty () ? API_Coord {} : contours.front ().corners.front ();
		const double dx = roof.baseLineEnd.x - roof.baseLineBeg.x, dy = roof.baseLineEnd.y - roof.baseLineBeg.y;
		const double length = std::hypot (dx, dy);
		const double cosine = std::cos (roof.angle);
		if (roof.roofClass == API_PlaneRoofID && length > NodeTolerance && std::abs (cosine) > 1e-3) {
			const double rise = std::tan (roof.angle) * (roof.posSign ? 1.0 : -1.0);
			plane.slopeX = rise * -dy / length;
			plane.slopeY = rise * dx / length;
			plane.z0 = pivotLevel - plane.slopeX * roof.baseLineBeg.x - plane.slopeY * roof.baseLineBeg.y + roof.thickness / std::abs (cosine) / 2.0;
			along = { dx / length, dy / length };
			base = roof.baseLineBeg;
		}
		for (size_t c = 0; c < contours.size (); ++c)
			if (contours[c].corners.size () >= 3 || (contours[c].corners.size () == 2 && contours[c].arcAngles.size () == 2))
				AddContour (surface, builder, OnPlane (contours[c].corners, plane), c > 0, contours[c].arcAngles);
		AddRoofPlaneHoles (surface, builder, project, data, cutting, plane, PlanChords ({ OnPlane (contours.front ().corners, plane), contours.front ().arcAngles }));
		PutOnPlane (surface, plane, base, along);
	}
	model.surfaceElements.push_back (surface.member.elemGuid);
	model.surfaces.emplace (surface.member.elemGuid, std::move (surface));
}
}
