// One-off solid operations on two morphs: both are replaced by a new morph with the resulting body.
// Two convex bodies are worked on as such: their intersection is exact (clipping one by the face
// planes of the other); a subtraction is the target cut into the convex pieces that lie outside the
// operator, an addition the target plus the operator's pieces outside the target. A body that is
// not convex goes through the exact boolean of closed bodies instead; bodies that do not close
// make no result. The pieces are then made one closed body: faces where two pieces touch go,
// faces of one plane side by side become one. Upward and downward subtractions cut like a plain
// subtraction.
#include "ACAPI/APISolidOperations.hpp"
#include "Elements/ElementAccess.hpp"
#include "Elements/ElementDeletion.hpp"
#include "Elements/ElementStore.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "Model3D/SolidGeometry.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace {

using namespace acstub::model;

struct SolidOpPoint {
	double x, y, z;
};
using SolidOpFace = std::vector<SolidOpPoint>;
using SolidOpSolid = std::vector<SolidOpFace>;	// faces counter-clockwise seen from outside

struct SolidOpPlane {
	SolidOpPoint n;	// outward
	double       d;	// inside: n.p <= d
};

constexpr double SolidOpEps = 1e-9;

double SolidOpDot (const SolidOpPoint& a, const SolidOpPoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
SolidOpPoint SolidOpSub (const SolidOpPoint& a, const SolidOpPoint& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
SolidOpPoint SolidOpCross (const SolidOpPoint& a, const SolidOpPoint& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

SolidOpPoint SolidOpApply (const API_Tranmat& m, const SolidOpPoint& p)
{
	const double* t = m.tmx;
	return { t[0] * p.x + t[1] * p.y + t[2] * p.z + t[3], t[4] * p.x + t[5] * p.y + t[6] * p.z + t[7],
			 t[8] * p.x + t[9] * p.y + t[10] * p.z + t[11] };
}

bool SolidOpInverse (const API_Tranmat& m, API_Tranmat& inverse)
{
	const double* t = m.tmx;
	const double a = t[0], b = t[1], c = t[2], d = t[4], e = t[5], f = t[6], g = t[8], h = t[9], i = t[10];
	const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
	if (std::fabs (det) < 1e-12)
		return false;
	const double r[9] = { (e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det,
						  (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det,
						  (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det };
	double* o = inverse.tmx;
	for (int row = 0; row < 3; ++row) {
		o[row * 4 + 0] = r[row * 3 + 0];
		o[row * 4 + 1] = r[row * 3 + 1];
		o[row * 4 + 2] = r[row * 3 + 2];
		o[row * 4 + 3] = -(r[row * 3 + 0] * t[3] + r[row * 3 + 1] * t[7] + r[row * 3 + 2] * t[11]);
	}
	return true;
}

// The body's faces in world coordinates, outline then holes, outward (a memo may run its faces
// inward, and a mirroring placement turns them over); each hole runs against its outline.
std::vector<acstub::ifcread::Face> SolidOpWorldFaces (const Modeler::MeshBody& body, const API_Tranmat& m)
{
	using acstub::ifcread::Face;
	using acstub::ifcread::Loop;
	using acstub::ifcread::Vec;
	const auto area = [] (const Loop& loop) {
		Vec sum;
		for (size_t k = 0; k < loop.size (); ++k)
			sum = sum + acstub::ifcread::Cross (loop[k], loop[(k + 1) % loop.size ()]);
		return sum;
	};
	std::vector<Face> faces;
	for (const Modeler::MeshBodyPolygon& polygon : body.polygons) {
		Face face;
		for (size_t c = 0; c <= polygon.holeStarts.size (); ++c) {
			const size_t from = c == 0 ? 0 : static_cast<size_t> (std::max<Int32> (polygon.holeStarts[c - 1], 0));
			const size_t to = std::min (polygon.vertices.size (), c < polygon.holeStarts.size () ? static_cast<size_t> (std::max<Int32> (polygon.holeStarts[c], 0)) : polygon.vertices.size ());
			Loop loop;
			for (size_t k = from; k < to; ++k) {
				const Int32 index = polygon.vertices[k];
				if (index < 0 || static_cast<size_t> (index) >= body.vertices.size ())
					continue;
				const Modeler::MeshBodyVertex& v = body.vertices[static_cast<size_t> (index)];
				const SolidOpPoint p = SolidOpApply (m, { v.x, v.y, v.z });
				loop.push_back ({ p.x, p.y, p.z });
			}
			if (loop.size () < 3)
				continue;
			if (c == 0)
				face.outer = std::move (loop);
			else if (!face.outer.empty ()) {
				if (acstub::ifcread::Dot (area (loop), area (face.outer)) > 0.0)
					std::reverse (loop.begin (), loop.end ());
				face.holes.push_back (std::move (loop));
			}
		}
		if (!face.outer.empty ())
			faces.push_back (std::move (face));
	}
	if (acstub::ifcread::SignedVolume (faces) < 0.0)
		acstub::ifcread::Reverse (faces);
	return faces;
}

// The outlines of faces without holes as a solid for the convex work; false when a face has one
// (no convex body has such a face).
bool SolidOpOutlines (const std::vector<acstub::ifcread::Face>& faces, SolidOpSolid& solid)
{
	solid.clear ();
	for (const acstub::ifcread::Face& face : faces) {
		if (!face.holes.empty ())
			return false;
		SolidOpFace outline;
		for (const acstub::ifcread::Vec& p : face.outer)
			outline.push_back ({ p.x, p.y, p.z });
		solid.push_back (std::move (outline));
	}
	return true;
}

bool SolidOpFacePlane (const SolidOpFace& face, SolidOpPlane& plane)
{
	SolidOpPoint n { 0, 0, 0 };
	for (size_t k = 0; k < face.size (); ++k) {
		const SolidOpPoint& a = face[k];
		const SolidOpPoint& b = face[(k + 1) % face.size ()];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	const double length = std::sqrt (SolidOpDot (n, n));
	if (length < SolidOpEps)
		return false;
	plane.n = { n.x / length, n.y / length, n.z / length };
	plane.d = SolidOpDot (plane.n, face.front ());
	return true;
}

// The face planes of a closed convex solid; false when the solid is not one.
bool SolidOpConvexPlanes (const SolidOpSolid& solid, std::vector<SolidOpPlane>& planes)
{
	planes.clear ();
	if (solid.size () < 4)
		return false;
	for (const SolidOpFace& face : solid) {
		SolidOpPlane plane;
		if (!SolidOpFacePlane (face, plane))
			return false;
		planes.push_back (plane);
	}
	for (const SolidOpPlane& plane : planes)
		for (const SolidOpFace& face : solid)
			for (const SolidOpPoint& p : face)
				if (SolidOpDot (plane.n, p) > plane.d + 1e-7)
					return false;
	return true;
}

// Keeps the part of the convex solid with n.p <= d, closing the cut with a cap face.
SolidOpSolid SolidOpClip (const SolidOpSolid& solid, const SolidOpPlane& plane)
{
	SolidOpSolid result;
	std::vector<SolidOpPoint> cut;
	for (const SolidOpFace& face : solid) {
		SolidOpFace kept;
		for (size_t k = 0; k < face.size (); ++k) {
			const SolidOpPoint& a = face[k];
			const SolidOpPoint& b = face[(k + 1) % face.size ()];
			const double da = SolidOpDot (plane.n, a) - plane.d;
			const double db = SolidOpDot (plane.n, b) - plane.d;
			if (da <= SolidOpEps) {
				kept.push_back (a);
				if (std::fabs (da) <= SolidOpEps)
					cut.push_back (a);
			}
			if ((da < -SolidOpEps && db > SolidOpEps) || (da > SolidOpEps && db < -SolidOpEps)) {
				const double s = da / (da - db);
				const SolidOpPoint p { a.x + s * (b.x - a.x), a.y + s * (b.y - a.y), a.z + s * (b.z - a.z) };
				kept.push_back (p);
				cut.push_back (p);
			}
		}
		// A face that lies in the plane itself is left to the cap; one that is only parallel stays.
		SolidOpPlane own;
		if (kept.size () >= 3 && SolidOpFacePlane (kept, own) &&
			(SolidOpDot (own.n, plane.n) < 1.0 - 1e-9 || std::fabs (own.d - plane.d) > 1e-7))
			result.push_back (kept);
	}
	// The cap: the distinct cut points, ordered counter-clockwise around the plane's normal.
	std::vector<SolidOpPoint> cap;
	for (const SolidOpPoint& p : cut) {
		const bool known = std::any_of (cap.begin (), cap.end (), [&] (const SolidOpPoint& q) {
			const SolidOpPoint d = SolidOpSub (p, q);
			return SolidOpDot (d, d) < 1e-14;
		});
		if (!known)
			cap.push_back (p);
	}
	if (cap.size () >= 3 && result.size () >= 3) {
		SolidOpPoint centre { 0, 0, 0 };
		for (const SolidOpPoint& p : cap)
			centre = { centre.x + p.x / cap.size (), centre.y + p.y / cap.size (), centre.z + p.z / cap.size () };
		const SolidOpPoint u0 = SolidOpSub (cap.front (), centre);
		const double ul = std::sqrt (SolidOpDot (u0, u0));
		const SolidOpPoint u { u0.x / ul, u0.y / ul, u0.z / ul };
		const SolidOpPoint v = SolidOpCross (plane.n, u);
		std::sort (cap.begin (), cap.end (), [&] (const SolidOpPoint& a, const SolidOpPoint& b) {
			const SolidOpPoint da = SolidOpSub (a, centre), db = SolidOpSub (b, centre);
			return std::atan2 (SolidOpDot (da, v), SolidOpDot (da, u)) < std::atan2 (SolidOpDot (db, v), SolidOpDot (db, u));
		});
		result.push_back (cap);
	}
	if (result.size () < 4)
		result.clear ();
	return result;
}

SolidOpSolid SolidOpClipAll (SolidOpSolid solid, const std::vector<SolidOpPlane>& planes)
{
	for (const SolidOpPlane& plane : planes) {
		if (solid.empty ())
			break;
		solid = SolidOpClip (solid, plane);
	}
	return solid;
}

// The convex pieces of a that lie outside the convex solid with the planes.
std::vector<SolidOpSolid> SolidOpOutsidePieces (const SolidOpSolid& a, const std::vector<SolidOpPlane>& planes)
{
	std::vector<SolidOpSolid> pieces;
	std::vector<SolidOpPlane> inside;
	for (const SolidOpPlane& plane : planes) {
		std::vector<SolidOpPlane> bounds = inside;
		bounds.push_back ({ { -plane.n.x, -plane.n.y, -plane.n.z }, -plane.d });
		SolidOpSolid piece = SolidOpClipAll (a, bounds);
		if (!piece.empty ())
			pieces.push_back (std::move (piece));
		inside.push_back (plane);
	}
	return pieces;
}

// ---- one body out of the pieces --------------------------------------------------------------
// The pieces touch along inner faces. Faces are grouped by their plane; in each plane the faces'
// contours add up to a winding number per place (+1 where a face looks along the plane's normal,
// -1 where one looks against it), and what remains a face is where that sum is not zero: touching
// faces of opposite sides cancel, neighbouring faces of one side become one. Corners that lie on
// another face's edge are then put into that edge, so that every edge has one face on each side.

constexpr double SolidOpSnap = 1e-7;	// points this close (in meters) are one

class SolidOpPool {
public:
	Int32 Add (const SolidOpPoint& p) { return grid.Of (points, p); }

	const SolidOpPoint& operator[] (Int32 index) const { return points[static_cast<size_t> (index)]; }

private:
	std::vector<SolidOpPoint>                points;
	acstub::PointWelder<SolidOpPoint, Int32> grid { SolidOpSnap, 10.0 * SolidOpSnap };
};

using SolidOpLoop = std::vector<Int32>;

// A face of the merged body: its outline counter-clockwise seen from outside, then its holes.
struct SolidOpMergedFace {
	std::vector<SolidOpLoop> loops;
};

// The faces of one plane, each contour in the plane's own frame (u, v, normal).
struct SolidOpPlaneGroup {
	SolidOpPlane              plane;
	SolidOpPoint              u, v;
	std::vector<SolidOpLoop>  contours;
};

struct SolidOp2D {
	double u, v;
};

class SolidOpPlaneMerge {
public:
	SolidOpPlaneMerge (SolidOpPool& pool, const SolidOpPlaneGroup& group) : pool (pool), group (group) {}

	void Run (std::vector<SolidOpMergedFace>& faces)
	{
		Split ();
		std::vector<std::pair<Int32, Int32>> positive, negative;
		for (const auto& [a, b] : segments) {
			const SolidOp2D pa = At (a), pb = At (b);
			const double du = pb.u - pa.u, dv = pb.v - pa.v;
			const double length = std::hypot (du, dv);
			if (length <= SolidOpSnap)
				continue;
			const double offset = std::min (1e-6, 0.25 * length);
			const SolidOp2D middle { 0.5 * (pa.u + pb.u), 0.5 * (pa.v + pb.v) };
			const SolidOp2D side { -dv / length * offset, du / length * offset };
			const int left = Winding ({ middle.u + side.u, middle.v + side.v });
			const int right = Winding ({ middle.u - side.u, middle.v - side.v });
			// Each region is traced with itself on the left of its edges.
			if ((left > 0) != (right > 0))
				positive.push_back (left > 0 ? std::pair { a, b } : std::pair { b, a });
			if ((left < 0) != (right < 0))
				negative.push_back (left < 0 ? std::pair { a, b } : std::pair { b, a });
		}
		Faces (positive, false, faces);
		Faces (negative, true, faces);
	}

private:
	SolidOpPool&                          pool;
	const SolidOpPlaneGroup&              group;
	std::vector<std::pair<Int32, Int32>>  segments;	// the contours' edges cut at every point on them, once each

	SolidOp2D At (Int32 index) const
	{
		const SolidOpPoint& p = pool[index];
		return { SolidOpDot (p, group.u), SolidOpDot (p, group.v) };
	}

	static double Cross (const SolidOp2D& o, const SolidOp2D& a, const SolidOp2D& b)
	{
		return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
	}

	void Split ()
	{
		std::vector<std::pair<Int32, Int32>> edges;
		std::vector<Int32> corners;
		for (const SolidOpLoop& contour : group.contours)
			for (size_t k = 0; k < contour.size (); ++k) {
				edges.push_back ({ contour[k], contour[(k + 1) % contour.size ()] });
				corners.push_back (contour[k]);
			}
		std::vector<std::vector<std::pair<double, Int32>>> cuts (edges.size ());
		// Where two edges cross inside both, the crossing is a point of each.
		for (size_t i = 0; i < edges.size (); ++i)
			for (size_t j = i + 1; j < edges.size (); ++j) {
				const SolidOp2D a = At (edges[i].first), b = At (edges[i].second);
				const SolidOp2D c = At (edges[j].first), d = At (edges[j].second);
				const double denominator = (b.u - a.u) * (d.v - c.v) - (b.v - a.v) * (d.u - c.u);
				if (std::fabs (denominator) < 1e-18)
					continue;
				const double s = ((c.u - a.u) * (d.v - c.v) - (c.v - a.v) * (d.u - c.u)) / denominator;
				const double t = ((c.u - a.u) * (b.v - a.v) - (c.v - a.v) * (b.u - a.u)) / denominator;
				if (s <= 1e-9 || s >= 1 - 1e-9 || t <= 1e-9 || t >= 1 - 1e-9)
					continue;
				const SolidOpPoint& p = pool[edges[i].first];
				const SolidOpPoint& q = pool[edges[i].second];
				const Int32 crossing = pool.Add ({ p.x + s * (q.x - p.x), p.y + s * (q.y - p.y), p.z + s * (q.z - p.z) });
				corners.push_back (crossing);
			}
		std::sort (corners.begin (), corners.end ());
		corners.erase (std::unique (corners.begin (), corners.end ()), corners.end ());
		std::vector<std::pair<double, Int32>> byU;
		for (Int32 corner : corners)
			byU.push_back ({ At (corner).u, corner });
		std::sort (byU.begin (), byU.end ());
		std::map<std::pair<Int32, Int32>, bool> known;
		for (size_t i = 0; i < edges.size (); ++i) {
			const auto [from, to] = edges[i];
			std::vector<std::pair<double, Int32>>& on = cuts[i];
			on.push_back ({ 0.0, from });
			on.push_back ({ 1.0, to });
			const SolidOp2D a = At (from), b = At (to);
			const double length2 = (b.u - a.u) * (b.u - a.u) + (b.v - a.v) * (b.v - a.v);
			if (length2 <= SolidOpSnap * SolidOpSnap)
				continue;
			const double fromU = std::min (a.u, b.u) - SolidOpSnap, toU = std::max (a.u, b.u) + SolidOpSnap;
			for (auto near = std::lower_bound (byU.begin (), byU.end (), std::pair { fromU, std::numeric_limits<Int32>::min () });
				 near != byU.end () && near->first <= toU; ++near) {
				const Int32 corner = near->second;
				if (corner == from || corner == to)
					continue;
				const SolidOp2D c = At (corner);
				const double t = ((c.u - a.u) * (b.u - a.u) + (c.v - a.v) * (b.v - a.v)) / length2;
				if (t <= 0.0 || t >= 1.0 || std::fabs (Cross (a, b, c)) > SolidOpSnap * std::sqrt (length2))
					continue;
				on.push_back ({ t, corner });
			}
			std::sort (on.begin (), on.end ());
			for (size_t k = 0; k + 1 < on.size (); ++k) {
				const Int32 p = on[k].second, q = on[k + 1].second;
				if (p != q && known.emplace (std::minmax (p, q), true).second)
					segments.push_back ({ p, q });
			}
		}
	}

	int Winding (const SolidOp2D& p) const
	{
		int winding = 0;
		for (const SolidOpLoop& contour : group.contours)
			for (size_t k = 0; k < contour.size (); ++k) {
				const SolidOp2D a = At (contour[k]), b = At (contour[(k + 1) % contour.size ()]);
				if (a.v <= p.v) {
					if (b.v > p.v && Cross (a, b, p) > 0)
						++winding;
				} else if (b.v <= p.v && Cross (a, b, p) < 0) {
					--winding;
				}
			}
		return winding;
	}

	double Area (const SolidOpLoop& loop) const
	{
		double twice = 0.0;
		for (size_t k = 0; k < loop.size (); ++k) {
			const SolidOp2D a = At (loop[k]), b = At (loop[(k + 1) % loop.size ()]);
			twice += a.u * b.v - b.u * a.v;
		}
		return 0.5 * twice;
	}

	bool Contains (const SolidOpLoop& loop, const SolidOp2D& p) const
	{
		bool inside = false;
		for (size_t k = 0; k < loop.size (); ++k) {
			const SolidOp2D a = At (loop[k]), b = At (loop[(k + 1) % loop.size ()]);
			if ((a.v > p.v) != (b.v > p.v) && p.u < a.u + (p.v - a.v) / (b.v - a.v) * (b.u - a.u))
				inside = !inside;
		}
		return inside;
	}

	// Corners where the loop runs straight on are no corners.
	SolidOpLoop Straightened (SolidOpLoop loop) const
	{
		for (bool changed = true; changed && loop.size () > 3;) {
			changed = false;
			for (size_t k = 0; k < loop.size () && loop.size () > 3; ++k) {
				const SolidOp2D a = At (loop[(k + loop.size () - 1) % loop.size ()]), b = At (loop[k]), c = At (loop[(k + 1) % loop.size ()]);
				const double length = std::hypot (c.u - a.u, c.v - a.v);
				if (std::fabs (Cross (a, b, c)) <= SolidOpSnap * std::max (length, 1e-12) &&
					(b.u - a.u) * (c.u - b.u) + (b.v - a.v) * (c.v - b.v) > 0.0) {
					loop.erase (loop.begin () + static_cast<std::ptrdiff_t> (k));
					changed = true;
				}
			}
		}
		return loop;
	}

	// The region's edges (each with the region on its left) chained into loops; at a corner the
	// region touches itself the chain takes the sharpest left turn, so loops stay simple. Outlines
	// run counter-clockwise, holes clockwise; the faces of the side against the normal are turned.
	void Faces (const std::vector<std::pair<Int32, Int32>>& edges, bool against, std::vector<SolidOpMergedFace>& faces) const
	{
		std::map<Int32, std::vector<size_t>> leaving;
		for (size_t e = 0; e < edges.size (); ++e)
			leaving[edges[e].first].push_back (e);
		std::vector<bool> used (edges.size (), false);
		std::vector<SolidOpLoop> outlines, holes;
		for (size_t first = 0; first < edges.size (); ++first) {
			if (used[first])
				continue;
			SolidOpLoop loop;
			size_t current = first;
			bool closed = false;
			for (size_t guard = 0; guard <= edges.size (); ++guard) {
				used[current] = true;
				loop.push_back (edges[current].first);
				const Int32 at = edges[current].second;
				if (at == edges[first].first) {
					closed = true;
					break;
				}
				const SolidOp2D p = At (edges[current].first), q = At (at);
				const double back = std::atan2 (p.v - q.v, p.u - q.u);
				size_t next = edges.size ();
				double best = -1.0;
				for (size_t candidate : leaving[at]) {
					if (used[candidate])
						continue;
					const SolidOp2D r = At (edges[candidate].second);
					double turn = std::atan2 (r.v - q.v, r.u - q.u) - back;
					while (turn <= 0.0)
						turn += 2.0 * M_PI;
					while (turn > 2.0 * M_PI)
						turn -= 2.0 * M_PI;
					if (turn > best) {
						best = turn;
						next = candidate;
					}
				}
				if (next == edges.size ())
					break;
				current = next;
			}
			if (!closed)
				continue;
			loop = Straightened (loop);
			const double area = Area (loop);
			if (loop.size () < 3 || std::fabs (area) <= SolidOpSnap * SolidOpSnap)
				continue;
			(area > 0.0 ? outlines : holes).push_back (std::move (loop));
		}
		std::vector<SolidOpMergedFace> made (outlines.size ());
		for (size_t o = 0; o < outlines.size (); ++o)
			made[o].loops.push_back (outlines[o]);
		for (SolidOpLoop& hole : holes) {
			// A place just inside the region beside the hole's first edge tells the outline around it.
			const SolidOp2D a = At (hole[0]), b = At (hole[1]);
			const double length = std::hypot (b.u - a.u, b.v - a.v);
			const double offset = std::min (1e-6, 0.25 * length);
			const SolidOp2D probe { 0.5 * (a.u + b.u) - (b.v - a.v) / length * offset, 0.5 * (a.v + b.v) + (b.u - a.u) / length * offset };
			size_t owner = outlines.size ();
			for (size_t o = 0; o < outlines.size (); ++o)
				if (Contains (outlines[o], probe) && (owner == outlines.size () || Area (outlines[o]) < Area (outlines[owner])))
					owner = o;
			if (owner < outlines.size ())
				made[owner].loops.push_back (std::move (hole));
		}
		for (SolidOpMergedFace& face : made) {
			if (against)
				for (SolidOpLoop& loop : face.loops)
					std::reverse (loop.begin (), loop.end ());
			faces.push_back (std::move (face));
		}
	}
};

// The faces of all pieces, their planes found once within the snapping distance.
std::vector<SolidOpPlaneGroup> SolidOpGroups (const std::vector<SolidOpSolid>& solids, SolidOpPool& pool)
{
	std::vector<SolidOpPlaneGroup> groups;
	for (const SolidOpSolid& solid : solids)
		for (const SolidOpFace& face : solid) {
			SolidOpPlane plane;
			if (!SolidOpFacePlane (face, plane))
				continue;
			SolidOpLoop contour;
			for (const SolidOpPoint& p : face) {
				const Int32 index = pool.Add (p);
				if (contour.empty () || (contour.back () != index && contour.front () != index))
					contour.push_back (index);
			}
			if (contour.size () < 3)
				continue;
			auto group = std::find_if (groups.begin (), groups.end (), [&] (const SolidOpPlaneGroup& g) {
				const double along = SolidOpDot (g.plane.n, plane.n);
				return std::fabs (std::fabs (along) - 1.0) <= 1e-9 && std::fabs ((along > 0 ? plane.d : -plane.d) - g.plane.d) <= SolidOpSnap;
			});
			if (group == groups.end ()) {
				SolidOpPlaneGroup made;
				made.plane = plane;
				const SolidOpPoint helper = std::fabs (plane.n.x) < 0.9 ? SolidOpPoint { 1, 0, 0 } : SolidOpPoint { 0, 1, 0 };
				SolidOpPoint u = SolidOpCross (helper, plane.n);
				const double length = std::sqrt (SolidOpDot (u, u));
				made.u = { u.x / length, u.y / length, u.z / length };
				made.v = SolidOpCross (plane.n, made.u);
				groups.push_back (std::move (made));
				group = groups.end () - 1;
			}
			group->contours.push_back (std::move (contour));
		}
	return groups;
}

// Every corner of the body that lies on a loop's edge becomes a corner of that loop too.
void SolidOpJoinCorners (std::vector<SolidOpMergedFace>& faces, const SolidOpPool& pool)
{
	std::vector<Int32> corners;
	for (const SolidOpMergedFace& face : faces)
		for (const SolidOpLoop& loop : face.loops)
			corners.insert (corners.end (), loop.begin (), loop.end ());
	std::sort (corners.begin (), corners.end ());
	corners.erase (std::unique (corners.begin (), corners.end ()), corners.end ());
	// By x, so that an edge looks only at the corners within its own reach in x.
	std::vector<std::pair<double, Int32>> byX;
	for (Int32 corner : corners)
		byX.push_back ({ pool[corner].x, corner });
	std::sort (byX.begin (), byX.end ());
	for (SolidOpMergedFace& face : faces)
		for (SolidOpLoop& loop : face.loops) {
			SolidOpLoop joined;
			for (size_t k = 0; k < loop.size (); ++k) {
				const SolidOpPoint& a = pool[loop[k]];
				const SolidOpPoint& b = pool[loop[(k + 1) % loop.size ()]];
				const SolidOpPoint ab = SolidOpSub (b, a);
				const double length2 = SolidOpDot (ab, ab);
				std::vector<std::pair<double, Int32>> on;
				const double fromX = std::min (a.x, b.x) - SolidOpSnap, toX = std::max (a.x, b.x) + SolidOpSnap;
				for (auto near = std::lower_bound (byX.begin (), byX.end (), std::pair { fromX, std::numeric_limits<Int32>::min () });
					 near != byX.end () && near->first <= toX; ++near) {
					const Int32 corner = near->second;
					if (corner == loop[k] || corner == loop[(k + 1) % loop.size ()])
						continue;
					const SolidOpPoint ac = SolidOpSub (pool[corner], a);
					const double t = SolidOpDot (ac, ab) / length2;
					if (t <= 0.0 || t >= 1.0)
						continue;
					const SolidOpPoint off = SolidOpCross (ac, ab);
					if (SolidOpDot (off, off) <= SolidOpSnap * SolidOpSnap * length2)
						on.push_back ({ t, corner });
				}
				std::sort (on.begin (), on.end ());
				joined.push_back (loop[k]);
				for (const auto& [t, corner] : on)
					joined.push_back (corner);
			}
			loop = std::move (joined);
		}
}

// The pieces as one mesh body in the coordinates of toLocal, vertices shared and every edge once.
Modeler::MeshBody SolidOpMeshBody (const std::vector<SolidOpSolid>& solids, const API_Tranmat& toLocal)
{
	SolidOpPool pool;
	std::vector<SolidOpMergedFace> faces;
	for (const SolidOpPlaneGroup& group : SolidOpGroups (solids, pool))
		SolidOpPlaneMerge (pool, group).Run (faces);
	SolidOpJoinCorners (faces, pool);

	Modeler::MeshBody body;
	std::map<Int32, Int32> numberOf;
	const auto vertexIndex = [&] (Int32 pooled) {
		const auto [found, added] = numberOf.emplace (pooled, static_cast<Int32> (body.vertices.size ()));
		if (added) {
			const SolidOpPoint p = SolidOpApply (toLocal, pool[pooled]);
			body.vertices.push_back ({ p.x, p.y, p.z });
		}
		return found->second;
	};
	for (const SolidOpMergedFace& face : faces) {
		Modeler::MeshBodyPolygon polygon;
		for (const SolidOpLoop& loop : face.loops) {
			if (!polygon.vertices.empty ())
				polygon.holeStarts.push_back (static_cast<Int32> (polygon.vertices.size ()));
			for (Int32 pooled : loop)
				polygon.vertices.push_back (vertexIndex (pooled));
		}
		body.polygons.push_back (std::move (polygon));
	}
	// Each edge once, with the faces on its two sides: the second face runs it the other way. Where
	// two pieces meet only along an edge, four faces run it, two each way.
	std::map<std::pair<Int32, Int32>, std::vector<size_t>> open;
	for (Int32 f = 0; f < static_cast<Int32> (body.polygons.size ()); ++f) {
		const Modeler::MeshBodyPolygon& polygon = body.polygons[static_cast<size_t> (f)];
		for (size_t c = 0; c <= polygon.holeStarts.size (); ++c) {
			const size_t from = c == 0 ? 0 : static_cast<size_t> (polygon.holeStarts[c - 1]);
			const size_t to = c < polygon.holeStarts.size () ? static_cast<size_t> (polygon.holeStarts[c]) : polygon.vertices.size ();
			for (size_t k = from; k < to; ++k) {
				const Int32 a = polygon.vertices[k];
				const Int32 b = polygon.vertices[k + 1 < to ? k + 1 : from];
				const auto twin = open.find ({ b, a });
				if (twin != open.end ()) {
					body.edges[twin->second.back ()].pgon2 = f;
					twin->second.pop_back ();
					if (twin->second.empty ())
						open.erase (twin);
				} else {
					open[{ a, b }].push_back (body.edges.size ());
					body.edges.push_back ({ a, b, f, -1, Modeler::MeshBodyEdgeHard });
				}
			}
		}
	}
	body.status = open.empty () && !body.polygons.empty () ? Modeler::MeshBodyClosed : 0;
	return body;
}

// The resulting solids in world coordinates; empty when nothing is left, none when the bodies
// make no closed result. A hole of a face of the result stands as a contour of its own, running
// against its outline, so that the merge takes it out of the face.
std::optional<std::vector<SolidOpSolid>> SolidOpResult (const std::vector<acstub::ifcread::Face>& targetFaces,
														const std::vector<acstub::ifcread::Face>& operatorFaces, Int32 operation)
{
	SolidOpSolid target, operatorSolid;
	std::vector<SolidOpPlane> targetPlanes, operatorPlanes;
	const bool convex = SolidOpOutlines (targetFaces, target) && SolidOpOutlines (operatorFaces, operatorSolid) &&
						SolidOpConvexPlanes (target, targetPlanes) && SolidOpConvexPlanes (operatorSolid, operatorPlanes);
	if (!convex) {
		const acstub::ifcread::BodyOperation how = operation == APISolid_Add		   ? acstub::ifcread::BodyOperation::Union
												 : operation == APISolid_Intersect ? acstub::ifcread::BodyOperation::Intersection
																				   : acstub::ifcread::BodyOperation::Difference;
		const std::optional<std::vector<acstub::ifcread::Face>> combined = acstub::ifcread::CombineBodies (targetFaces, operatorFaces, how);
		if (!combined.has_value ())
			return std::nullopt;
		if (combined->empty ())
			return std::vector<SolidOpSolid> {};
		SolidOpSolid contours;
		for (const acstub::ifcread::Face& face : *combined) {
			const auto add = [&] (const acstub::ifcread::Loop& loop) {
				SolidOpFace contour;
				for (const acstub::ifcread::Vec& p : loop)
					contour.push_back ({ p.x, p.y, p.z });
				contours.push_back (std::move (contour));
			};
			add (face.outer);
			for (const acstub::ifcread::Loop& hole : face.holes)
				add (hole);
		}
		return std::vector<SolidOpSolid> { std::move (contours) };
	}
	if (operation == APISolid_Add) {
		std::vector<SolidOpSolid> result { target };
		for (SolidOpSolid& piece : SolidOpOutsidePieces (operatorSolid, targetPlanes))
			result.push_back (std::move (piece));
		return result;
	}
	if (operation == APISolid_Intersect) {
		SolidOpSolid common = SolidOpClipAll (target, operatorPlanes);
		if (common.empty ())
			return std::vector<SolidOpSolid> {};
		return std::vector<SolidOpSolid> { common };
	}
	return SolidOpOutsidePieces (target, operatorPlanes);
}

GSErrCode SolidOpCheckMorph (const Session& session, const API_Guid& guid)
{
	const ElementData* element = FindElement (session.project, guid);
	if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
		return APIERR_BADID;
	if (element->element.header.type.typeID != API_MorphID)
		return APIERR_BADELEMENTTYPE;
	return CheckElementEditable (session.project, *element);
}

}

GSErrCode ACAPI_Element_SolidOperation_Create (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID operation,
												GS::Array<API_Guid>* resultElements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_SolidOperation_Create", [&] {
			return ElementKey (target) + " " + ElementKey (operatorElem) + " " + std::to_string (static_cast<Int32> (operation));
		}))
		return err;
	if (resultElements == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (GSErrCode err = SolidOpCheckMorph (session, target))
		return err;
	if (GSErrCode err = SolidOpCheckMorph (session, operatorElem))
		return err;
	switch (operation) {
		case APISolid_Substract: case APISolid_SubstractUp: case APISolid_SubstractDown: case APISolid_Intersect: case APISolid_Add:
			break;
		default:
			return APIERR_BADPARS;
	}
	if (target == operatorElem)
		return APIERR_BADPARS;
	const ElementData& targetData = *FindElement (session.project, target);
	const ElementData& operatorData = *FindElement (session.project, operatorElem);
	const Modeler::MeshBody empty;
	const Modeler::MeshBody& targetBody = targetData.memo.morphBody.has_value () ? *targetData.memo.morphBody : empty;
	const Modeler::MeshBody& operatorBody = operatorData.memo.morphBody.has_value () ? *operatorData.memo.morphBody : empty;
	const API_Tranmat& placement = targetData.element.morph.tranmat;
	API_Tranmat toLocal {};
	if (!SolidOpInverse (placement, toLocal))
		return APIERR_BADPARS;
	// Nothing left, or bodies that do not close, make no morph: both stay as they are.
	const std::optional<std::vector<SolidOpSolid>> solids =
		SolidOpResult (SolidOpWorldFaces (targetBody, placement), SolidOpWorldFaces (operatorBody, operatorData.element.morph.tranmat), operation);
	if (!solids.has_value () || solids->empty ())
		return APIERR_BADPARS;

	ElementData result = targetData;
	result.element.header.guid = NewGuid ();
	result.element.header.creaStamp = result.element.header.modiStamp = NextStamp (session.project);
	result.memo.morphBody = SolidOpMeshBody (*solids, toLocal);
	result.memo.morphMaterialMapTable.reset ();
	const API_Guid resultGuid = result.element.header.guid;
	EraseWithDependents (session, { target, operatorElem });
	PutElement (session.project, std::move (result));
	if (session.newElementEcho)
		QueueEvent (session, APINotifyElement_New, FindElement (session.project, resultGuid)->element.header);
	resultElements->Clear ();
	resultElements->Push (resultGuid);
	return NoError;
}
