// The surface of a mesh from its memo: the polygon as the plan reads it, arcs divided into chords,
// and the level lines, triangulated together.
#include "Model3D/MeshSurface.hpp"
#include "Model3D/ConstrainedTriangulation.hpp"
#include "Core/PlanGeometry.hpp"
#include "Elements/MeshSurfaceHooks.hpp"

#include <algorithm>
#include <cmath>

namespace acstub::model {

namespace {

constexpr double MeshTolerance = 1e-9;

// A contour of a mesh's polygon with each corner's height above the mesh's level, arcs divided
// into chords whose corners take heights in proportion along the arc.
struct MeshContour {
	std::vector<API_Coord> corners;
	std::vector<double>    heights;
};

bool MeshSamePlace (const API_Coord& a, const API_Coord& b)
{
	return std::abs (a.x - b.x) <= MeshTolerance && std::abs (a.y - b.y) <= MeshTolerance;
}

// The polygon as the memo holds it (coordinates, heights and contour ends from index 1, each
// contour closed), read as far as the coordinates go, like the plan reads it.
std::vector<MeshContour> MeshContoursOf (const ElementMemoData& memo)
{
	std::vector<MeshContour> contours;
	if (!memo.coords.has_value () || memo.coords->size () < 2)
		return contours;
	const std::vector<API_Coord>& coords = *memo.coords;
	const auto heightAt = [&] (Int32 i) {
		return memo.meshPolyZ.has_value () && static_cast<size_t> (i) < memo.meshPolyZ->size () ? (*memo.meshPolyZ)[static_cast<size_t> (i)] : 0.0;
	};
	const Int32 last = static_cast<Int32> (coords.size ()) - 1;
	std::vector<Int32> ends;
	if (memo.pends.has_value () && memo.pends->size () > 1)
		ends.assign (memo.pends->begin () + 1, memo.pends->end ());
	else
		ends.push_back (last);
	Int32 start = 1;
	for (Int32 end : ends) {
		end = std::min (end, last);
		if (end <= start)
			break;
		const Int32 lastCorner = MeshSamePlace (coords[end], coords[start]) ? end - 1 : end;
		const Int32 n = lastCorner - start + 1;
		MeshContour contour;
		for (Int32 k = 0; k < n; ++k) {
			const Int32 i = start + k;
			const Int32 j = start + (k + 1) % n;
			double angle = 0.0;
			if (memo.parcs.has_value ())
				for (const API_PolyArc& arc : *memo.parcs)
					if (arc.begIndex == i && arc.endIndex == i + 1)
						angle = arc.arcAngle;
			std::vector<API_Coord> pieces = ChordCorners ({ coords[i], coords[j] }, { angle, 0.0 });
			pieces.pop_back ();		// the next edge's first corner
			const double from = heightAt (i);
			const double to = heightAt (j);
			for (size_t p = 0; p < pieces.size (); ++p) {
				if (!contour.corners.empty () && MeshSamePlace (contour.corners.back (), pieces[p]))
					continue;
				contour.corners.push_back (pieces[p]);
				contour.heights.push_back (from + (to - from) * static_cast<double> (p) / static_cast<double> (pieces.size ()));
			}
		}
		while (contour.corners.size () > 1 && MeshSamePlace (contour.corners.back (), contour.corners.front ())) {
			contour.corners.pop_back ();
			contour.heights.pop_back ();
		}
		if (contour.corners.size () >= 3 && std::abs (PlanSignedArea (contour.corners)) > MeshTolerance) {
			// The outline runs counter-clockwise seen from above, the holes clockwise.
			if ((PlanSignedArea (contour.corners) > 0.0) != contours.empty ()) {
				std::reverse (contour.corners.begin (), contour.corners.end ());
				std::reverse (contour.heights.begin (), contour.heights.end ());
			}
			contours.push_back (std::move (contour));
		} else if (contours.empty ()) {
			break;	// no outline, no surface
		}
		start = end + 1;
	}
	return contours;
}

// The level lines as the memo holds them: coordinates from index 0, each line ending at the
// running count its end entry gives; read only as far as the coordinates go.
std::vector<std::vector<API_Coord3D>> MeshLevelLinesOf (const ElementMemoData& memo)
{
	std::vector<std::vector<API_Coord3D>> lines;
	if (!memo.meshLevelCoords.has_value ())
		return lines;
	const std::vector<API_Coord3D>& coords = *memo.meshLevelCoords;
	const std::vector<Int32> ends = memo.meshLevelEnds.value_or (std::vector<Int32> {});
	size_t start = 0;
	for (Int32 end : ends) {
		const size_t to = std::min (static_cast<size_t> (std::max<Int32> (end, 0)), coords.size ());
		if (to <= start)
			continue;
		lines.emplace_back (coords.begin () + static_cast<std::ptrdiff_t> (start), coords.begin () + static_cast<std::ptrdiff_t> (to));
		start = to;
	}
	// Points no end entry reaches are points of their own.
	for (size_t i = start; i < coords.size (); ++i)
		lines.push_back ({ coords[i] });
	return lines;
}

// Level-line points on the polygon's edges, to a micrometre, become corners of their contour with
// the level line's height, so that the outline, and the skirt under it, runs through them; one on
// a corner is put on it (the corner keeps its own height). Left to the triangulation, a point a
// rounding off the edge would fall just outside the polygon, or just inside with no skirt below.
void MeshPinLevelPoints (std::vector<MeshContour>& contours, std::vector<std::vector<API_Coord3D>>& lines)
{
	constexpr double Reach = 1e-6;
	for (std::vector<API_Coord3D>& line : lines)
		for (API_Coord3D& point : line) {
			bool pinned = false;
			for (MeshContour& contour : contours) {
				const size_t n = contour.corners.size ();
				for (size_t k = 0; k < n && !pinned; ++k) {
					const API_Coord& a = contour.corners[k];
					if (std::hypot (point.x - a.x, point.y - a.y) <= Reach) {
						point.x = a.x;
						point.y = a.y;
						pinned = true;
					}
				}
				for (size_t k = 0; k < n && !pinned; ++k) {
					const API_Coord& a = contour.corners[k];
					const API_Coord& b = contour.corners[(k + 1) % n];
					const double dx = b.x - a.x, dy = b.y - a.y;
					const double length2 = dx * dx + dy * dy;
					if (length2 <= MeshTolerance * MeshTolerance)
						continue;
					const double t = ((point.x - a.x) * dx + (point.y - a.y) * dy) / length2;
					if (t <= 0.0 || t >= 1.0 || std::abs ((point.x - a.x) * dy - (point.y - a.y) * dx) > Reach * std::sqrt (length2))
						continue;
					const API_Coord on { a.x + t * dx, a.y + t * dy };
					contour.corners.insert (contour.corners.begin () + static_cast<std::ptrdiff_t> (k + 1), on);
					contour.heights.insert (contour.heights.begin () + static_cast<std::ptrdiff_t> (k + 1), point.z);
					point.x = on.x;
					point.y = on.y;
					pinned = true;
				}
				if (pinned)
					break;
			}
		}
}

Vec3 MeshNormal (const Vec3& a, const Vec3& b, const Vec3& c)
{
	const Vec3 u { b.x - a.x, b.y - a.y, b.z - a.z };
	const Vec3 v { c.x - a.x, c.y - a.y, c.z - a.z };
	const Vec3 n { u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x };
	const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
	return length > 0.0 ? Vec3 { n.x / length, n.y / length, n.z / length } : Vec3 { 0.0, 0.0, 1.0 };
}

double MeshDot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool MeshBefore (const Vec3& a, const Vec3& b)
{
	if (std::abs (a.x - b.x) > MeshTolerance)
		return a.x < b.x;
	return a.y < b.y - MeshTolerance;
}

// The tie rule of the ridges: the diagonal (a, b) of the cell whose other corners are c and d, or
// the diagonal (c, d).
PlanCdtTieRule MeshTieRule (const std::vector<Vec3>& points, UInt8 ridges)
{
	const auto alike = [&points] (UInt32 a, UInt32 b, UInt32 c, UInt32 d) {
		UInt32 first = a;
		for (UInt32 v : { b, c, d })
			if (MeshBefore (points[v], points[first]))
				first = v;
		return first == c || first == d;
	};
	if (ridges == 0)
		return alike;
	return [&points, alike] (UInt32 a, UInt32 b, UInt32 c, UInt32 d) {
		const Vec3 &pa = points[a], &pb = points[b], &pc = points[c], &pd = points[d];
		const double now = MeshDot (MeshNormal (pa, pb, pc), MeshNormal (pb, pa, pd));
		const double other = MeshDot (MeshNormal (pc, pa, pd), MeshNormal (pd, pb, pc));
		if (std::abs (other - now) > 1e-12)
			return other > now;
		return alike (a, b, c, d);
	};
}

}

MeshSurface MeshSurfaceOf (const API_MeshType& mesh, const ElementMemoData& memo)
{
	MeshSurface surface;
	std::vector<MeshContour> contours = MeshContoursOf (memo);
	if (contours.empty ())
		return surface;
	std::vector<std::vector<API_Coord3D>> levelLines = MeshLevelLinesOf (memo);
	MeshPinLevelPoints (contours, levelLines);

	PlanCdtInput input;
	std::vector<Vec3> given;
	for (const MeshContour& contour : contours) {
		const UInt32 first = static_cast<UInt32> (given.size ());
		const UInt32 n = static_cast<UInt32> (contour.corners.size ());
		for (UInt32 k = 0; k < n; ++k) {
			given.push_back ({ contour.corners[k].x, contour.corners[k].y, contour.heights[k] });
			input.boundary.push_back ({ first + k, first + (k + 1) % n });
		}
	}
	for (const std::vector<API_Coord3D>& line : levelLines) {
		for (size_t k = 0; k < line.size (); ++k) {
			if (k > 0)
				input.lines.push_back ({ static_cast<UInt32> (given.size () - 1), static_cast<UInt32> (given.size ()) });
			given.push_back ({ line[k].x, line[k].y, line[k].z });
		}
	}
	input.points.reserve (given.size ());
	for (const Vec3& p : given)
		input.points.push_back ({ p.x, p.y });
	const PlanCdt cdt = TriangulatePlanPoints (input, MeshTieRule (given, mesh.ridges));

	// The surface numbers only the points it uses, the contours' first.
	std::vector<Int64> number (given.size (), -1);
	const auto use = [&] (UInt32 i) {
		i = cdt.pointOf[i];
		if (number[i] < 0) {
			number[i] = static_cast<Int64> (surface.points.size ());
			surface.points.push_back (given[i]);
		}
		return static_cast<UInt32> (number[i]);
	};
	size_t edge = 0;
	for (const MeshContour& contour : contours) {
		std::vector<UInt32> loop;
		for (size_t k = 0; k < contour.corners.size (); ++k, ++edge) {
			const std::vector<UInt32>& run = cdt.boundaryRuns[edge];
			for (size_t r = 0; r + 1 < run.size (); ++r) {
				const UInt32 v = use (run[r]);
				if (loop.empty () || loop.back () != v)
					loop.push_back (v);
			}
		}
		while (loop.size () > 1 && loop.back () == loop.front ())
			loop.pop_back ();
		if (loop.size () >= 3)
			surface.contours.push_back (std::move (loop));
		else if (surface.contours.empty ())
			return {};
	}
	surface.triangles.reserve (cdt.triangles.size ());
	for (const std::array<UInt32, 3>& t : cdt.triangles)
		surface.triangles.push_back ({ use (t[0]), use (t[1]), use (t[2]) });
	return surface;
}

std::optional<double> MeshSurfaceHeightAt (const MeshSurface& surface, const API_Coord& point)
{
	// A point on an edge, to a micrometre, is on the surface.
	constexpr double Reach = 1e-6;
	for (const std::array<UInt32, 3>& t : surface.triangles) {
		const Vec3& a = surface.points[t[0]];
		const Vec3& b = surface.points[t[1]];
		const Vec3& c = surface.points[t[2]];
		const double twice = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
		if (twice <= 0.0)
			continue;
		const double wa = ((b.x - point.x) * (c.y - point.y) - (b.y - point.y) * (c.x - point.x)) / twice;
		const double wb = ((c.x - point.x) * (a.y - point.y) - (c.y - point.y) * (a.x - point.x)) / twice;
		const double wc = 1.0 - wa - wb;
		// Each weight times the triangle's height over the opposite edge is the point's distance
		// inside that edge.
		const double ab = std::hypot (b.x - a.x, b.y - a.y), bc = std::hypot (c.x - b.x, c.y - b.y), ca = std::hypot (a.x - c.x, a.y - c.y);
		if (wa * twice / bc < -Reach || wb * twice / ca < -Reach || wc * twice / ab < -Reach)
			continue;
		return wa * a.z + wb * b.z + wc * c.z;
	}
	return std::nullopt;
}

}

namespace acstub::model {

namespace {

std::optional<double> MeshHeightAt (const ElementData& mesh, const API_Coord& point)
{
	return MeshSurfaceHeightAt (MeshSurfaceOf (mesh.element.mesh, mesh.memo), point);
}

const bool MeshSurfaceInstalled = (SetMeshSurfaceHooks ({ MeshHeightAt }), true);

}

}
