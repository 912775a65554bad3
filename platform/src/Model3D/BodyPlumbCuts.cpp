// A closed body cut by a plumb prism over a convex plan polygon, as a skylight cuts its shell:
// each face is cut where the prism's sides meet it (a sloped face in plan, a vertical one in its
// own plane), and the prism's sides close the cut where they pass through the body.
#include "Model3D/BodyBuilders.hpp"

#include "Core/PlanGeometry.hpp"
#include "Geometry/Polygon2D.hpp"
#include "Model3D/PlanRegionCuts.hpp"
#include "Model3D/PointWelder.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace acstub::model {

// Named apart: the folder is built as one unit.
namespace plumbcut {

constexpr double PlumbTolerance = 1e-9;
constexpr int OwnEdge = 0;
constexpr int CutEdge = 1;

// The cut body's vertices: points this close are one, found through a grid of cells.
class VertexWelder {
public:
	explicit VertexWelder (ModelBody& body) : body (body) {}

	UInt32 Of (const Vec3& p) { return grid.Of (body.vertices, p); }

private:
	ModelBody&                body;
	PointWelder<Vec3, UInt32> grid { 10.0 * PlumbTolerance, 1e-6 };
};

std::vector<std::vector<UInt32>> FaceLoops (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> loops (1);
	size_t nextHole = 0;
	for (size_t i = 0; i < face.vertices.size (); ++i) {
		if (nextHole < face.holeStarts.size () && face.holeStarts[nextHole] == i) {
			loops.emplace_back ();
			++nextHole;
		}
		loops.back ().push_back (face.vertices[i]);
	}
	return loops;
}

// A frame in which a face or a prism's side is cut as a plan region: u and v of a point, and the
// point of u and v back in the face's plane.
struct FaceFrame {
	Vec3 origin, axisU, axisV, normal;
	bool plan = false;	// a face that is not vertical is cut in plan: u, v are x, y

	API_Coord Flat (const Vec3& p) const
	{
		if (plan)
			return { p.x, p.y };
		const Vec3 d { p.x - origin.x, p.y - origin.y, p.z - origin.z };
		return { d.x * axisU.x + d.y * axisU.y + d.z * axisU.z, d.x * axisV.x + d.y * axisV.y + d.z * axisV.z };
	}
	Vec3 Lifted (const API_Coord& q) const
	{
		if (plan)
			return { q.x, q.y, origin.z - (normal.x * (q.x - origin.x) + normal.y * (q.y - origin.y)) / normal.z };
		return { origin.x + q.x * axisU.x + q.y * axisV.x, origin.y + q.x * axisU.y + q.y * axisV.y, origin.z + q.x * axisU.z + q.y * axisV.z };
	}
};

// The part of the plan line through origin along dir that lies in the convex polygon, as a range
// of distances along it; empty when the line misses it or runs along one of its edges.
bool RangeInConvex (const API_Coord& origin, const API_Coord& dir, const std::vector<API_Coord>& convex, double& from, double& to)
{
	from = -1e30;
	to = 1e30;
	for (size_t k = 0; k < convex.size (); ++k) {
		const API_Coord& a = convex[k];
		const API_Coord& b = convex[(k + 1) % convex.size ()];
		const double ex = b.x - a.x, ey = b.y - a.y;
		const double length = std::hypot (ex, ey);
		if (length <= PlumbTolerance)
			continue;
		// side (t) = s0 + s1 t, inside where positive
		const double s0 = (ex * (origin.y - a.y) - ey * (origin.x - a.x)) / length;
		const double s1 = (ex * dir.y - ey * dir.x) / length;
		if (std::abs (s1) <= 1e-12) {
			if (s0 <= PlumbTolerance)
				return false;
			continue;
		}
		const double t = -s0 / s1;
		if (s1 > 0.0)
			from = std::max (from, t);
		else
			to = std::min (to, t);
	}
	return to - from > PlumbTolerance;
}

class PlumbCutter {
public:
	PlumbCutter (const ModelBody& body, const std::vector<API_Coord>& convex, bool inside, API_SurfaceTypeID holeType)
		: body (body), convex (convex), inside (inside), holeType (holeType), welder (out)
	{
		out.buildingMaterial = body.buildingMaterial;
		out.segment = body.segment;
		for (const Vec3& v : body.vertices) {
			low = std::min (low, v.z);
			high = std::max (high, v.z);
		}
	}

	ModelBody Cut ()
	{
		// The body's own corners come first, as they are: faces the prism misses keep them.
		std::vector<UInt32> map;
		for (const Vec3& v : body.vertices)
			map.push_back (welder.Of (v));
		for (const BodyFace& face : body.faces)
			CutFace (face, map);
		for (size_t k = 0; k < convex.size (); ++k)
			AddSide (convex[k], convex[(k + 1) % convex.size ()]);
		// Corners no face uses any more are left out.
		std::vector<UInt32> renumber (out.vertices.size (), UInt32 (-1));
		ModelBody result = out;
		result.vertices.clear ();
		for (BodyFace& face : result.faces)
			for (UInt32& v : face.vertices) {
				if (renumber[v] == UInt32 (-1)) {
					renumber[v] = static_cast<UInt32> (result.vertices.size ());
					result.vertices.push_back (out.vertices[v]);
				}
				v = renumber[v];
			}
		return result;
	}

private:
	bool Misses (const BodyFace& face) const
	{
		double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
		for (const UInt32 v : face.vertices) {
			minX = std::min (minX, body.vertices[v].x);
			maxX = std::max (maxX, body.vertices[v].x);
			minY = std::min (minY, body.vertices[v].y);
			maxY = std::max (maxY, body.vertices[v].y);
		}
		double cMinX = 1e30, cMinY = 1e30, cMaxX = -1e30, cMaxY = -1e30;
		for (const API_Coord& c : convex) {
			cMinX = std::min (cMinX, c.x);
			cMaxX = std::max (cMaxX, c.x);
			cMinY = std::min (cMinY, c.y);
			cMaxY = std::max (cMaxY, c.y);
		}
		return cMinX >= maxX - PlumbTolerance || cMaxX <= minX + PlumbTolerance || cMinY >= maxY - PlumbTolerance || cMaxY <= minY + PlumbTolerance;
	}

	void Keep (const BodyFace& face, const std::vector<UInt32>& map)
	{
		BodyFace kept = face;
		for (UInt32& v : kept.vertices)
			v = map[v];
		kept.edges.clear ();
		out.faces.push_back (std::move (kept));
	}

	void AddFace (const FaceFrame& frame, const std::vector<PlanLoop>& polygon, bool reversed, const BodyFace& like)
	{
		BodyFace face {};
		face.normal = like.normal;
		face.polygonId = like.polygonId;
		face.surfaceType = like.surfaceType;
		face.betweenSkins = like.betweenSkins;
		for (size_t l = 0; l < polygon.size (); ++l) {
			std::vector<API_Coord> corners = polygon[l].corners;
			if (reversed)
				std::reverse (corners.begin (), corners.end ());
			std::vector<UInt32> loop;
			for (const API_Coord& q : corners) {
				const UInt32 v = welder.Of (frame.Lifted (q));
				if (loop.empty () || loop.back () != v)
					loop.push_back (v);
			}
			while (loop.size () > 1 && loop.front () == loop.back ())
				loop.pop_back ();
			if (loop.size () < 3) {
				if (l == 0)
					return;
				continue;
			}
			if (l > 0)
				face.holeStarts.push_back (static_cast<UInt32> (face.vertices.size ()));
			face.vertices.insert (face.vertices.end (), loop.begin (), loop.end ());
		}
		out.faces.push_back (std::move (face));
	}

	void CutFace (const BodyFace& face, const std::vector<UInt32>& map)
	{
		if (Misses (face)) {
			if (!inside)
				Keep (face, map);
			return;
		}
		FaceFrame frame;
		const Vec3& o = body.vertices[face.vertices.front ()];
		frame.origin = o;
		frame.normal = face.normal;
		std::vector<API_Coord> cutter = convex;
		// A sloped face is cut in plan, its loops seen from above (turned when it faces down); a
		// vertical one in its plane, by the band the prism's sides leave of it.
		const bool reversed = face.normal.z < 0.0;
		if (std::abs (face.normal.z) > PlumbTolerance) {
			frame.plan = true;
		} else {
			const double length = std::hypot (face.normal.x, face.normal.y);
			frame.axisU = { -face.normal.y / length, face.normal.x / length, 0.0 };
			frame.axisV = { 0.0, 0.0, 1.0 };
			double from = 0.0, to = 0.0;
			if (!RangeInConvex ({ o.x, o.y }, { frame.axisU.x, frame.axisU.y }, convex, from, to)) {
				if (!inside)
					Keep (face, map);
				return;
			}
			const double below = low - o.z - 1.0, above = high - o.z + 1.0;
			cutter = { { from, below }, { to, below }, { to, above }, { from, above } };
		}
		const bool turn = frame.plan && reversed;
		std::vector<PlanLoop> region;
		for (const std::vector<UInt32>& loop : FaceLoops (face)) {
			std::vector<API_Coord> corners;
			for (const UInt32 v : loop)
				corners.push_back (frame.Flat (body.vertices[v]));
			if (turn)
				std::reverse (corners.begin (), corners.end ());
			region.push_back ({ corners, std::vector<int> (corners.size (), OwnEdge) });
		}
		const std::vector<PlanLoop> cut = inside ? PlanRegionInside (region, cutter, CutEdge) : PlanRegionOutside (region, cutter, CutEdge);
		for (const std::vector<PlanLoop>& polygon : PlanPolygonsOf (cut))
			AddFace (frame, polygon, turn, face);
	}

	// The prism's side along one edge of its polygon, where it passes through the body: the body's
	// section by the side's plane, within the edge's ends.
	void AddSide (const API_Coord& a, const API_Coord& b)
	{
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		if (length <= PlumbTolerance)
			return;
		const Vec3 along { (b.x - a.x) / length, (b.y - a.y) / length, 0.0 };
		// The plane's normal points out of the prism (to the right of its counter-clockwise edge).
		const API_Plane3D plane { { a.x, a.y, 0.0 }, { along.x, along.y, 0.0 }, { 0.0, 0.0, 1.0 }, { along.y, -along.x, 0.0 } };
		GS::Array<Geometry::CustomMultiPolygon2D> sections;
		double area = 0.0;
		CutBody (body, plane, sections, area);
		if (!(area > 0.0))
			return;
		std::vector<PlanLoop> region;
		for (const Geometry::CustomMultiPolygon2D& section : sections)
			for (UIndex p = 0; p < section.GetPolygonCount (); ++p) {
				const Geometry::CustomPolygon2D& polygon = section.GetPolygon (p);
				for (UIndex c = 0; c < polygon.GetContourCount (); ++c) {
					std::vector<API_Coord> corners;
					for (const Geometry::Point2D& q : polygon.GetContour (c).GetVertices ())
						corners.push_back ({ q.x, q.y });
					if (corners.size () >= 3)
						region.push_back (PlanLoopOf (std::move (corners), {}, OwnEdge, c == 0));
				}
			}
		const std::vector<API_Coord> band { { 0.0, low - 1.0 }, { length, low - 1.0 }, { length, high + 1.0 }, { 0.0, high + 1.0 } };
		FaceFrame frame;
		frame.origin = { a.x, a.y, 0.0 };
		frame.axisU = along;
		frame.axisV = { 0.0, 0.0, 1.0 };
		BodyFace like {};
		// Facing into the prism where the body loses it, out of it where the body is what it holds.
		like.normal = inside ? Vec3 { along.y, -along.x, 0.0 } : Vec3 { -along.y, along.x, 0.0 };
		like.surfaceType = holeType;
		for (const std::vector<PlanLoop>& polygon : PlanPolygonsOf (PlanRegionInside (region, band, OwnEdge)))
			AddFace (frame, polygon, !inside, like);
	}

	const ModelBody&              body;
	const std::vector<API_Coord>& convex;
	bool                          inside;
	API_SurfaceTypeID             holeType;
	ModelBody                     out {};
	VertexWelder                  welder;
	double                        low = 1e30, high = -1e30;
};

}

ModelBody CutByPlumbPrism (const ModelBody& body, const std::vector<API_Coord>& convex, bool inside, API_SurfaceTypeID holeType, Int32& nextPolygonId)
{
	if (!body.closed || convex.size () < 3 || body.vertices.empty ())
		return inside ? ModelBody {} : body;
	ModelBody cut = plumbcut::PlumbCutter (body, convex, inside, holeType).Cut ();
	for (BodyFace& face : cut.faces)
		face.polygonId = nextPolygonId++;
	return cut;
}

}
