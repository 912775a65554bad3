// The cut of a body by a plane: the closed section polygons in the plane's 2D coordinates, holes
// told from outlines by containment, and the section's area; and an element's cut by a horizontal
// plane in plan coordinates, as the floor plan fills it.
#include "Model3D/ModelBodies.hpp"
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/SolidGeometry.hpp"

#include "Geometry/Polygon2D.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace acstub::model {

namespace {

// Vertices this close to the plane (in meters) count as lying on it, and so as below it.
constexpr double CutPlaneTolerance = 1e-9;

struct CutVec {
	double x, y, z;
};

CutVec CutSub (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
CutVec CutSub (const Vec3& a, const API_Coord3D& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double CutDot (const CutVec& a, const CutVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double CutDot (const CutVec& a, const API_Coord3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
CutVec CutCross (const CutVec& a, const CutVec& b)
{
	return { a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x };
}

// A crossing is keyed by its edge, the lower vertex index first, so that both faces of the edge
// name (and compute) the same point; one at a vertex on the plane by that vertex, so that every
// face around it meets there, however many of its edges reach up from it.
uint64_t CutEdgeKey (UInt32 a, UInt32 b)
{
	const UInt32 lo = std::min (a, b);
	const UInt32 hi = std::max (a, b);
	return (uint64_t (lo) << 32) | hi;
}

uint64_t CutVertexKey (UInt32 v) { return (uint64_t (v) << 32) | v; }

// Crossings this close (in meters) are one point of the section where keys by corners leave a
// chain open.
constexpr double CutWeld = 1e-7;

struct CutCrossing {
	uint64_t key;
	Vec3     point;
	double   along;		// position on the face's cut line, for pairing
};

struct CutSegment {
	uint64_t from;
	uint64_t to;
};

// A closed section loop with its area and bounding box in an orthonormal frame of the plane,
// used for containment; the output coordinates use the caller's axes as given.
struct CutLoop {
	std::vector<Vec3>    points;
	std::vector<double>  frameU;
	std::vector<double>  frameV;
	double               signedArea = 0.0;
	double               minU = 0.0, maxU = 0.0, minV = 0.0, maxV = 0.0;
	int                  depth = 0;
	int                  parent = -1;
};

class CutSection {
public:
	CutSection (const ModelBody& body, const API_Plane3D& plane) : body (body), plane (plane)
	{
		const CutVec normal { plane.axisZ.x, plane.axisZ.y, plane.axisZ.z };
		const double length = std::sqrt (CutDot (normal, normal));
		unitNormal = length > 0.0 ? CutVec { normal.x / length, normal.y / length, normal.z / length } : CutVec { 0, 0, 0 };
		distances.reserve (body.vertices.size ());
		for (const Vec3& p : body.vertices) {
			const double d = length > 0.0 ? CutDot (CutSub (p, plane.basePoint), unitNormal) : 0.0;
			distances.push_back (std::abs (d) <= CutPlaneTolerance ? 0.0 : d);
		}
		if (length <= 0.0)
			return;
		const CutVec helper = std::abs (unitNormal.x) < 0.9 ? CutVec { 1, 0, 0 } : CutVec { 0, 1, 0 };
		frameX = CutCross (unitNormal, helper);
		const double fx = std::sqrt (CutDot (frameX, frameX));
		frameX = { frameX.x / fx, frameX.y / fx, frameX.z / fx };
		frameY = CutCross (unitNormal, frameX);
	}

	bool Valid () const { return CutDot (unitNormal, unitNormal) > 0.0; }

	void CollectSegments ()
	{
		std::vector<CutCrossing> crossings;
		for (const BodyFace& face : body.faces) {
			crossings.clear ();
			const CutVec faceNormal { face.normal.x, face.normal.y, face.normal.z };
			CutVec lineDir = CutCross (unitNormal, faceNormal);
			const size_t count = face.vertices.size ();
			size_t start = 0;
			for (size_t c = 0; c <= face.holeStarts.size (); ++c) {
				const size_t end = c < face.holeStarts.size () ? std::min<size_t> (face.holeStarts[c], count) : count;
				for (size_t i = start; i < end; ++i) {
					const UInt32 a = face.vertices[i];
					const UInt32 b = face.vertices[i + 1 < end ? i + 1 : start];
					if (a >= distances.size () || b >= distances.size ())
						continue;
					if ((distances[a] > 0.0) != (distances[b] > 0.0)) {
						const uint64_t key = distances[a] == 0.0 ? CutVertexKey (a) : distances[b] == 0.0 ? CutVertexKey (b) : CutEdgeKey (a, b);
						crossings.push_back ({ key, CrossingPoint (a, b), 0.0 });
					}
				}
				start = std::max (start, end);
			}
			if (crossings.size () < 2)
				continue;
			if (CutDot (lineDir, lineDir) < 1e-24)
				lineDir = CutSub (crossings.back ().point, crossings.front ().point);
			for (CutCrossing& crossing : crossings)
				crossing.along = CutDot (CutVec { crossing.point.x, crossing.point.y, crossing.point.z }, lineDir);
			// Along the line the face's inside and outside alternate at its crossings.
			std::sort (crossings.begin (), crossings.end (), [] (const CutCrossing& l, const CutCrossing& r) {
				return l.along != r.along ? l.along < r.along : l.key < r.key;
			});
			for (size_t i = 0; i + 1 < crossings.size (); i += 2) {
				// A face touching the plane at a vertex only adds nothing.
				if (crossings[i].key == crossings[i + 1].key)
					continue;
				segments.push_back ({ crossings[i].key, crossings[i + 1].key });
				points.emplace (crossings[i].key, crossings[i].point);
				points.emplace (crossings[i + 1].key, crossings[i + 1].point);
			}
		}
	}

	// Each face's segments run along the plane's normal cross the face's, so every loop keeps the
	// solid on its left: a chain follows them from start to end. Where strips of the section meet
	// at a vertex on the plane, more than one segment leaves it; the sharpest left turn keeps to the
	// strip the chain came along, so that touching strips come out as loops of their own. False
	// when a chain stays open.
	bool ChainLoops ()
	{
		loops.clear ();
		bool allClosed = true;
		std::unordered_map<uint64_t, std::vector<size_t>> atKey;
		atKey.reserve (segments.size () * 2);
		for (size_t s = 0; s < segments.size (); ++s) {
			atKey[segments[s].from].push_back (s);
			atKey[segments[s].to].push_back (s);
		}
		std::vector<bool> used (segments.size (), false);
		for (size_t first = 0; first < segments.size (); ++first) {
			if (used[first])
				continue;
			used[first] = true;
			const uint64_t startKey = segments[first].from;
			std::vector<Vec3> loop { points.at (startKey) };
			uint64_t previous = startKey;
			uint64_t current = segments[first].to;
			bool closed = true;
			while (current != startKey) {
				loop.push_back (points.at (current));
				size_t next = NextSegment (atKey[current], used, previous, current);
				if (next == segments.size ()) {
					closed = false;		// the body is not closed here; the open chain is no section
					break;
				}
				used[next] = true;
				previous = current;
				current = segments[next].from == current ? segments[next].to : segments[next].from;
			}
			if (closed)
				AddLoop (std::move (loop));
			allClosed = allClosed && closed;
		}
		return allClosed;
	}

	// A face whose edge runs past a corner of its neighbour (a T-junction) names its crossing by
	// that edge, the neighbour by its own shorter edge or the corner: the keys differ where the
	// point is one. Keys are then made one by where they lie; false when none changed.
	bool JoinCrossingsByPlace ()
	{
		ifcread::Welder welder (CutWeld);
		std::unordered_map<uint64_t, uint64_t> joined;
		std::unordered_map<uint64_t, Vec3> placed;
		bool changed = false;
		for (const auto& [key, point] : points) {
			const uint64_t at = welder.Index ({ point.x, point.y, point.z });
			joined.emplace (key, at);
			changed = !placed.emplace (at, point).second || changed;
		}
		if (!changed)
			return false;
		std::vector<CutSegment> kept;
		for (const CutSegment& segment : segments)
			if (const uint64_t from = joined.at (segment.from), to = joined.at (segment.to); from != to)
				kept.push_back ({ from, to });
		segments = std::move (kept);
		points = std::move (placed);
		return true;
	}

	void Nest ()
	{
		for (size_t i = 0; i < loops.size (); ++i) {
			double smallest = 0.0;
			for (size_t j = 0; j < loops.size (); ++j) {
				if (i == j || !Contains (loops[j], loops[i]))
					continue;
				++loops[i].depth;
				const double area = std::abs (loops[j].signedArea);
				if (loops[i].parent < 0 || area < smallest) {
					loops[i].parent = static_cast<int> (j);
					smallest = area;
				}
			}
		}
	}

	double Area () const
	{
		double area = 0.0;
		for (const CutLoop& loop : loops)
			area += (loop.depth % 2 == 0 ? 1.0 : -1.0) * std::abs (loop.signedArea);
		return std::max (area, 0.0);
	}

	// Outlines counter-clockwise about the plane's normal, holes clockwise, each with its holes.
	Geometry::CustomMultiPolygon2D Polygons () const
	{
		Geometry::CustomMultiPolygon2D result;
		for (size_t i = 0; i < loops.size (); ++i) {
			if (loops[i].depth % 2 != 0)
				continue;
			Geometry::CustomPolygon2D polygon;
			polygon.AddContour (Contour (loops[i], true));
			for (const CutLoop& hole : loops)
				if (hole.depth % 2 != 0 && hole.parent == static_cast<int> (i))
					polygon.AddContour (Contour (hole, false));
			result.AddPolygon (std::move (polygon));
		}
		return result;
	}

	bool Empty () const { return loops.empty (); }

private:
	// The unused segment leaving the current point, the leftmost turn from the way the chain came
	// when there are several; failing any, one merely touching it, as a face turned against the
	// others would leave.
	size_t NextSegment (const std::vector<size_t>& here, const std::vector<bool>& used, uint64_t previous, uint64_t current) const
	{
		size_t best = segments.size ();
		double bestTurn = 0.0;
		bool several = false;
		for (size_t s : here) {
			if (used[s] || segments[s].from != current)
				continue;
			if (best == segments.size ()) {
				best = s;
				continue;
			}
			if (!several) {
				bestTurn = Turn (previous, current, segments[best].to);
				several = true;
			}
			const double turn = Turn (previous, current, segments[s].to);
			if (turn > bestTurn) {
				best = s;
				bestTurn = turn;
			}
		}
		if (best != segments.size ())
			return best;
		for (size_t s : here)
			if (!used[s])
				return s;
		return segments.size ();
	}

	// The turn from a to b on to c about the plane's normal, in [-pi, pi): going straight back is
	// the last choice.
	double Turn (uint64_t a, uint64_t b, uint64_t c) const
	{
		const Vec3& pa = points.at (a);
		const Vec3& pb = points.at (b);
		const Vec3& pc = points.at (c);
		const CutVec in = CutSub (pb, pa);
		const CutVec out = CutSub (pc, pb);
		const double inU = CutDot (in, frameX), inV = CutDot (in, frameY);
		const double outU = CutDot (out, frameX), outV = CutDot (out, frameY);
		const double turn = std::atan2 (inU * outV - inV * outU, inU * outU + inV * outV);
		return turn >= 3.141592653589793 ? -turn : turn;
	}

	Vec3 CrossingPoint (UInt32 a, UInt32 b) const
	{
		const UInt32 lo = std::min (a, b);
		const UInt32 hi = std::max (a, b);
		const Vec3& p = body.vertices[lo];
		const Vec3& q = body.vertices[hi];
		// A vertex on the plane is its own crossing, exactly, whichever edge reaches it.
		if (distances[lo] == 0.0)
			return p;
		if (distances[hi] == 0.0)
			return q;
		const double t = distances[lo] / (distances[lo] - distances[hi]);
		return { p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z) };
	}

	void AddLoop (std::vector<Vec3> loop)
	{
		CutLoop result;
		for (const Vec3& p : loop) {
			const Vec3* last = result.points.empty () ? nullptr : &result.points.back ();
			if (last != nullptr && last->x == p.x && last->y == p.y && last->z == p.z)
				continue;
			result.points.push_back (p);
		}
		while (result.points.size () > 1) {
			const Vec3& a = result.points.front ();
			const Vec3& b = result.points.back ();
			if (a.x != b.x || a.y != b.y || a.z != b.z)
				break;
			result.points.pop_back ();
		}
		if (result.points.size () < 3)
			return;
		for (const Vec3& p : result.points) {
			const CutVec r = CutSub (p, plane.basePoint);
			result.frameU.push_back (CutDot (r, frameX));
			result.frameV.push_back (CutDot (r, frameY));
		}
		const size_t n = result.points.size ();
		double twice = 0.0;
		for (size_t i = 0; i < n; ++i) {
			const size_t j = (i + 1) % n;
			twice += result.frameU[i] * result.frameV[j] - result.frameU[j] * result.frameV[i];
		}
		result.signedArea = twice / 2.0;
		if (result.signedArea == 0.0)
			return;
		result.minU = *std::min_element (result.frameU.begin (), result.frameU.end ());
		result.maxU = *std::max_element (result.frameU.begin (), result.frameU.end ());
		result.minV = *std::min_element (result.frameV.begin (), result.frameV.end ());
		result.maxV = *std::max_element (result.frameV.begin (), result.frameV.end ());
		loops.push_back (std::move (result));
	}

	// Section loops do not cross, so one vertex of the inner loop tells; a vertex on the outer
	// loop's boundary (loops touching at a point) is passed over for the next one.
	static bool Contains (const CutLoop& outer, const CutLoop& inner)
	{
		if (inner.minU < outer.minU || inner.maxU > outer.maxU || inner.minV < outer.minV || inner.maxV > outer.maxV)
			return false;
		if (std::abs (inner.signedArea) >= std::abs (outer.signedArea))
			return false;
		for (size_t k = 0; k < inner.frameU.size (); ++k) {
			const int side = PointSide (outer, inner.frameU[k], inner.frameV[k]);
			if (side != 0)
				return side > 0;
		}
		return false;
	}

	// 1 inside, -1 outside, 0 on the boundary.
	static int PointSide (const CutLoop& loop, double u, double v)
	{
		bool inside = false;
		const size_t n = loop.frameU.size ();
		for (size_t i = 0, j = n - 1; i < n; j = i++) {
			const double ui = loop.frameU[i], vi = loop.frameV[i];
			const double uj = loop.frameU[j], vj = loop.frameV[j];
			const double cross = (uj - ui) * (v - vi) - (vj - vi) * (u - ui);
			if (std::abs (cross) <= 1e-12 && std::min (ui, uj) <= u && u <= std::max (ui, uj) && std::min (vi, vj) <= v &&
				v <= std::max (vi, vj))
				return 0;
			if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui)
				inside = !inside;
		}
		return inside ? 1 : -1;
	}

	Geometry::CustomContour2D Contour (const CutLoop& loop, bool counterClockwise) const
	{
		std::vector<Geometry::Point2D> vertices;
		vertices.reserve (loop.points.size ());
		for (const Vec3& p : loop.points) {
			const CutVec r = CutSub (p, plane.basePoint);
			vertices.push_back ({ CutDot (r, plane.axisX), CutDot (r, plane.axisY) });
		}
		if ((loop.signedArea > 0.0) != counterClockwise)
			std::reverse (vertices.begin () + 1, vertices.end ());
		return Geometry::CustomContour2D (std::move (vertices));
	}

	const ModelBody&                   body;
	const API_Plane3D&                 plane;
	CutVec                             unitNormal {};
	CutVec                             frameX {};
	CutVec                             frameY {};
	std::vector<double>                distances;
	std::vector<CutSegment>            segments;
	std::unordered_map<uint64_t, Vec3> points;
	std::vector<CutLoop>               loops;
};

}

void CutBody (const ModelBody& body, const API_Plane3D& plane, GS::Array<Geometry::CustomMultiPolygon2D>& polygons, double& area)
{
	area = 0.0;
	CutSection section (body, plane);
	if (!section.Valid ())
		return;
	section.CollectSegments ();
	if (!section.ChainLoops () && section.JoinCrossingsByPlace ())
		section.ChainLoops ();
	if (section.Empty ())
		return;
	section.Nest ();
	area = section.Area ();
	polygons.Push (section.Polygons ());
}

namespace {

// The horizontal cut of closed bodies, body by body, in plan coordinates.
void AppendPlanCut (const std::vector<ModelBody>& bodies, double elevation, std::vector<PlanCutPolygon>& cut)
{
	const API_Plane3D plane { { 0.0, 0.0, elevation }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 }, { 0.0, 0.0, 1.0 } };
	for (const ModelBody& body : bodies) {
		// A surface has no inside to fill.
		if (!body.closed)
			continue;
		GS::Array<Geometry::CustomMultiPolygon2D> sections;
		double area = 0.0;
		CutBody (body, plane, sections, area);
		for (const Geometry::CustomMultiPolygon2D& section : sections)
			for (UIndex p = 0; p < section.GetPolygonCount (); ++p) {
				const Geometry::CustomPolygon2D& polygon = section.GetPolygon (p);
				PlanCutPolygon& result = cut.emplace_back ();
				result.buildingMaterial = body.buildingMaterial;
				for (UIndex c = 0; c < polygon.GetContourCount (); ++c) {
					std::vector<API_Coord>& contour = result.contours.emplace_back ();
					for (const Geometry::Point2D& vertex : polygon.GetContour (c).GetVertices ())
						contour.push_back ({ vertex.x, vertex.y });
				}
			}
	}
}

// An MEP element shows the cut of the bodies its box is made of: a route all of its parts, a part
// its own piece of the route.
std::optional<ExternalPlanCut> MEPPlanCutOf (const ProjectState& project, const API_Guid& guid, const PlanCutPlanes& planes)
{
	const std::optional<MEPDisplay> display = MEPDisplayOf (project, guid);
	if (!display.has_value ())
		return std::nullopt;
	ExternalPlanCut cut { {}, display->mepSystem };
	if (display->symbolic)
		return cut;
	const double elevation = display->atUpperDisplayLimit && planes.upperDisplayLimit.has_value () ? *planes.upperDisplayLimit : planes.cutPlane;
	Int32 nextPolygonId = 1;
	AppendPlanCut (MEPBodies (project, guid, true, nextPolygonId), elevation, cut.polygons);
	return cut;
}

}

std::vector<PlanCutPolygon> PlanCutOf (const ProjectState& project, const ElementData& element, double elevation)
{
	std::vector<PlanCutPolygon> cut;
	GS::Array<API_Guid> asked;
	asked.Push (element.element.header.guid);
	const std::shared_ptr<const Model3DData> model = GenerateModel (project, asked);
	for (const ModelElement& modelElement : model->elements)
		AppendPlanCut (modelElement.bodies, elevation, cut);
	return cut;
}

namespace {

const bool planCutRegistered = (RegisterBodyPlanCut (&PlanCutOf), RegisterExternalPlanCut (&MEPPlanCutOf), true);

}

}
