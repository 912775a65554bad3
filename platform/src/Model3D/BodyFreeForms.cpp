// The bodies of free-form elements: a morph's body from its memo, placed by its transformation, and
// a mesh's body from its surface: the polygon's points at their heights over the plan, with its
// level lines' points, down to its skirt.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/PolygonTriangulation.hpp"
#include "Core/PlanGeometry.hpp"

#include "Modeler/MeshBody.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace acstub::model {

namespace {

constexpr double FreeFormTolerance = 1e-9;

Vec3 FreeFormNewell (const std::vector<Vec3>& points, const std::vector<UInt32>& loop)
{
	Vec3 n { 0.0, 0.0, 0.0 };
	for (size_t i = 0; i < loop.size (); ++i) {
		const Vec3& a = points[loop[i]];
		const Vec3& b = points[loop[(i + 1) % loop.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	return n;
}

Vec3 FreeFormUnit (const Vec3& n)
{
	const double length = std::sqrt (n.x * n.x + n.y * n.y + n.z * n.z);
	return length > 0.0 ? Vec3 { n.x / length, n.y / length, n.z / length } : n;
}

// Contours whose corners repeat the one before lose the repeat; contours left with fewer than
// three corners are not faces.
std::vector<UInt32> FreeFormWithoutRepeats (const std::vector<UInt32>& loop)
{
	std::vector<UInt32> result;
	for (UInt32 v : loop)
		if (result.empty () || result.back () != v)
			result.push_back (v);
	while (result.size () > 1 && result.back () == result.front ())
		result.pop_back ();
	return result;
}

void FreeFormAddFace (ModelBody& body, const std::vector<std::vector<UInt32>>& contours, API_SurfaceTypeID type, Int32& nextPolygonId)
{
	BodyFace face {};
	for (const std::vector<UInt32>& contour : contours) {
		if (!face.vertices.empty ())
			face.holeStarts.push_back (static_cast<UInt32> (face.vertices.size ()));
		face.vertices.insert (face.vertices.end (), contour.begin (), contour.end ());
	}
	face.normal = FreeFormUnit (FreeFormNewell (body.vertices, contours.front ()));
	face.polygonId = nextPolygonId++;
	face.surfaceType = type;
	body.faces.push_back (std::move (face));
}

// Plan points are found again by their exact coordinates: the triangulation hands back the
// corners it was given.
struct FreeFormPointKey {
	UInt64 x;
	UInt64 y;
	bool operator== (const FreeFormPointKey& other) const { return x == other.x && y == other.y; }
};

struct FreeFormPointHash {
	size_t operator() (const FreeFormPointKey& key) const { return std::hash<UInt64> () (key.x * 0x9E3779B97F4A7C15ull ^ key.y); }
};

FreeFormPointKey FreeFormKeyOf (double x, double y)
{
	FreeFormPointKey key {};
	x += 0.0;	// -0 and 0 are one point
	y += 0.0;
	std::memcpy (&key.x, &x, sizeof (x));
	std::memcpy (&key.y, &y, sizeof (y));
	return key;
}

using FreeFormPointIndex = std::unordered_map<FreeFormPointKey, UInt32, FreeFormPointHash>;

// The triangles of a face that is not flat: its contours seen along its normal, triangulated,
// each triangle as vertex indices running counter-clockwise seen from the normal's side.
std::vector<std::array<UInt32, 3>> FreeFormTriangles (const std::vector<Vec3>& points, const std::vector<std::vector<UInt32>>& contours,
													  const Vec3& normal)
{
	// u and v span the face's plane so that (u, v, normal) is right-handed.
	const Vec3 helper = std::abs (normal.x) < 0.9 ? Vec3 { 1.0, 0.0, 0.0 } : Vec3 { 0.0, 1.0, 0.0 };
	Vec3 u { helper.y * normal.z - helper.z * normal.y, helper.z * normal.x - helper.x * normal.z, helper.x * normal.y - helper.y * normal.x };
	u = FreeFormUnit (u);
	const Vec3 v { normal.y * u.z - normal.z * u.y, normal.z * u.x - normal.x * u.z, normal.x * u.y - normal.y * u.x };
	FreeFormPointIndex indexOf;
	std::vector<std::vector<API_Coord>> plan;
	for (const std::vector<UInt32>& contour : contours) {
		std::vector<API_Coord> corners;
		for (UInt32 i : contour) {
			const Vec3& p = points[i];
			const API_Coord c { p.x * u.x + p.y * u.y + p.z * u.z, p.x * v.x + p.y * v.y + p.z * v.z };
			indexOf.emplace (FreeFormKeyOf (c.x, c.y), i);
			corners.push_back (c);
		}
		plan.push_back (std::move (corners));
	}
	std::vector<std::array<UInt32, 3>> triangles;
	for (const PlanTriangle& t : TriangulateContours (plan)) {
		std::array<UInt32, 3> triangle {};
		bool known = true;
		for (size_t k = 0; k < 3; ++k) {
			const auto found = indexOf.find (FreeFormKeyOf (t[k].x, t[k].y));
			known = known && found != indexOf.end ();
			if (known)
				triangle[k] = found->second;
		}
		if (known)
			triangles.push_back (triangle);
	}
	return triangles;
}

// Six times the volume the faces enclose, positive when they face outward.
double FreeFormSignedVolume (const std::vector<Vec3>& points, const std::vector<std::vector<std::vector<UInt32>>>& faces)
{
	double volume = 0.0;
	for (const auto& face : faces)
		for (const std::vector<UInt32>& loop : face)
			for (size_t i = 1; i + 1 < loop.size (); ++i) {
				const Vec3& a = points[loop[0]];
				const Vec3& b = points[loop[i]];
				const Vec3& c = points[loop[i + 1]];
				volume += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
			}
	return volume;
}

// ---- morphs ----------------------------------------------------------------------------------

// A closed morph's faces are turned outward whichever way its memo runs them; an open one keeps
// the side its memo gives, turned over only by a mirroring placement. Faces that are not flat are
// given as triangles. Free-form faces are all sides.
std::vector<ModelBody> MorphBodies (const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	if (!data.memo.morphBody.has_value ())
		return bodies;
	const Modeler::MeshBody& source = *data.memo.morphBody;
	const double* m = data.element.morph.tranmat.tmx;
	ModelBody body {};
	body.buildingMaterial = data.element.morph.buildingMaterial;
	body.closed = (source.status & Modeler::MeshBodyClosed) != 0;
	body.vertices.reserve (source.vertices.size ());
	for (const Modeler::MeshBodyVertex& p : source.vertices)
		body.vertices.push_back ({ m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
								   m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11] });

	const Int32 vertexCount = static_cast<Int32> (body.vertices.size ());
	std::vector<std::vector<std::vector<UInt32>>> faces;
	for (const Modeler::MeshBodyPolygon& polygon : source.polygons) {
		std::vector<std::vector<UInt32>> contours (1);
		for (size_t i = 0; i < polygon.vertices.size (); ++i) {
			const bool holeStart = std::find (polygon.holeStarts.begin (), polygon.holeStarts.end (), static_cast<Int32> (i)) != polygon.holeStarts.end ();
			if (holeStart && !contours.back ().empty ())
				contours.emplace_back ();
			const Int32 v = polygon.vertices[i];
			if (v >= 0 && v < vertexCount)
				contours.back ().push_back (static_cast<UInt32> (v));
		}
		std::vector<std::vector<UInt32>> kept;
		for (const std::vector<UInt32>& contour : contours) {
			std::vector<UInt32> loop = FreeFormWithoutRepeats (contour);
			if (loop.size () >= 3)
				kept.push_back (std::move (loop));
			else if (kept.empty ())
				break;	// a face without an outline
		}
		if (!kept.empty ())
			faces.push_back (std::move (kept));
	}
	if (faces.empty ())
		return bodies;

	const double determinant = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[1] * (m[4] * m[10] - m[6] * m[8]) + m[2] * (m[4] * m[9] - m[5] * m[8]);
	const bool turn = body.closed ? FreeFormSignedVolume (body.vertices, faces) < 0.0 : determinant < 0.0;
	if (turn)
		for (auto& face : faces)
			for (std::vector<UInt32>& loop : face)
				std::reverse (loop.begin (), loop.end ());

	for (const auto& face : faces) {
		const Vec3 normal = FreeFormUnit (FreeFormNewell (body.vertices, face.front ()));
		const Vec3& origin = body.vertices[face.front ().front ()];
		double span = 0.0;
		double off = 0.0;
		for (const std::vector<UInt32>& loop : face)
			for (UInt32 i : loop) {
				const Vec3& p = body.vertices[i];
				const Vec3 d { p.x - origin.x, p.y - origin.y, p.z - origin.z };
				span = std::max (span, std::abs (d.x) + std::abs (d.y) + std::abs (d.z));
				off = std::max (off, std::abs (d.x * normal.x + d.y * normal.y + d.z * normal.z));
			}
		if (off <= 1e-7 * std::max (1.0, span)) {
			FreeFormAddFace (body, face, APISurfaceType_Side, nextPolygonId);
			continue;
		}
		for (const std::array<UInt32, 3>& triangle : FreeFormTriangles (body.vertices, face, normal))
			FreeFormAddFace (body, { { triangle[0], triangle[1], triangle[2] } }, APISurfaceType_Side, nextPolygonId);
	}
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

// ---- meshes ----------------------------------------------------------------------------------

// A contour of a mesh's polygon with each corner's height above the mesh's level, arcs divided
// into chords whose corners take heights in proportion along the arc.
struct FreeFormMeshContour {
	std::vector<API_Coord> corners;
	std::vector<double>    heights;
};

// The polygon as the memo holds it (coordinates, heights and contour ends from index 1, each
// contour closed), read as far as the coordinates go, like the plan reads it.
std::vector<FreeFormMeshContour> MeshContoursOf (const ElementMemoData& memo)
{
	std::vector<FreeFormMeshContour> contours;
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
		const bool closed = std::abs (coords[end].x - coords[start].x) < FreeFormTolerance && std::abs (coords[end].y - coords[start].y) < FreeFormTolerance;
		const Int32 lastCorner = closed ? end - 1 : end;
		const Int32 n = lastCorner - start + 1;
		FreeFormMeshContour contour;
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
				const API_Coord& corner = pieces[p];
				if (!contour.corners.empty () && std::abs (contour.corners.back ().x - corner.x) <= FreeFormTolerance &&
					std::abs (contour.corners.back ().y - corner.y) <= FreeFormTolerance)
					continue;
				contour.corners.push_back (corner);
				contour.heights.push_back (from + (to - from) * static_cast<double> (p) / static_cast<double> (pieces.size ()));
			}
		}
		while (contour.corners.size () > 1 && std::abs (contour.corners.back ().x - contour.corners.front ().x) <= FreeFormTolerance &&
			   std::abs (contour.corners.back ().y - contour.corners.front ().y) <= FreeFormTolerance) {
			contour.corners.pop_back ();
			contour.heights.pop_back ();
		}
		if (contour.corners.size () >= 3 && std::abs (PlanSignedArea (contour.corners)) > FreeFormTolerance) {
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

using FreeFormTriangle = std::array<UInt32, 3>;

// Where the point lies on the triangle: 0 outside, 1 inside, 2 + k on edge k (corner k to the
// next), 5 on a corner.
int FreeFormWhereOn (const std::vector<Vec3>& points, const FreeFormTriangle& t, const API_Coord& p)
{
	int onEdge = -1;
	for (int k = 0; k < 3; ++k) {
		const Vec3& a = points[t[k]];
		const Vec3& b = points[t[(k + 1) % 3]];
		if (std::abs (a.x - p.x) <= FreeFormTolerance && std::abs (a.y - p.y) <= FreeFormTolerance)
			return 5;
		const double length = std::hypot (b.x - a.x, b.y - a.y);
		const double side = PlanCross (API_Coord { a.x, a.y }, API_Coord { b.x, b.y }, p) / (length > 0.0 ? length : 1.0);
		if (side < -FreeFormTolerance)
			return 0;
		if (side <= FreeFormTolerance)
			onEdge = k;
	}
	return onEdge >= 0 ? 2 + onEdge : 1;
}

// The level lines' points become corners of the surface: each splits the triangle it falls in
// (in three), or both triangles of the edge it lies on (in two). Points off the surface, in a hole
// or on a corner add nothing.
void FreeFormInsertPoints (std::vector<Vec3>& points, std::vector<FreeFormTriangle>& triangles, const std::vector<Vec3>& levelPoints)
{
	for (const Vec3& level : levelPoints) {
		const API_Coord p { level.x, level.y };
		std::vector<std::pair<size_t, int>> hits;
		bool onCorner = false;
		for (size_t t = 0; t < triangles.size () && !onCorner; ++t) {
			const int where = FreeFormWhereOn (points, triangles[t], p);
			onCorner = where == 5;
			if (where != 0)
				hits.push_back ({ t, where });
		}
		// A point on the outline or a hole's edge would leave the side below it a corner short.
		if (onCorner || hits.empty () || (hits.size () == 1 && hits.front ().second != 1))
			continue;
		const UInt32 added = static_cast<UInt32> (points.size ());
		points.push_back (level);
		if (hits.front ().second == 1) {
			const FreeFormTriangle t = triangles[hits.front ().first];
			triangles[hits.front ().first] = { t[0], t[1], added };
			triangles.push_back ({ t[1], t[2], added });
			triangles.push_back ({ t[2], t[0], added });
			continue;
		}
		for (const auto& [index, where] : hits) {
			if (where < 2 || where > 4)
				continue;
			const int k = where - 2;
			const FreeFormTriangle t = triangles[index];
			triangles[index] = { t[k], added, t[(k + 2) % 3] };
			triangles.push_back ({ added, t[(k + 1) % 3], t[(k + 2) % 3] });
		}
	}
}

// The mesh's structure: 3 gives its surface only; the others (1 solid body, 2 with skirt) a solid
// down to its skirt, which reaches the skirt level below the lowest of the mesh's level and its
// points.
std::vector<ModelBody> MeshBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_MeshType& mesh = data.element.mesh;
	const std::vector<FreeFormMeshContour> contours = MeshContoursOf (data.memo);
	if (contours.empty ())
		return bodies;
	const API_StoryType* story = FindStory (project, data.element.header.floorInd);
	const double base = (story != nullptr ? story->level : 0.0) + mesh.level;
	const bool solid = mesh.skirt != 3;

	double topLowest = HUGE_VAL;
	double topHighest = -HUGE_VAL;
	for (const FreeFormMeshContour& contour : contours)
		for (double h : contour.heights) {
			topLowest = std::min (topLowest, base + h);
			topHighest = std::max (topHighest, base + h);
		}
	std::vector<Vec3> levelPoints;
	if (data.memo.meshLevelCoords.has_value ())
		for (const API_Coord3D& c : *data.memo.meshLevelCoords)
			levelPoints.push_back ({ c.x, c.y, base + c.z });
	// Level points off the surface are dropped later; here they only tell whether it is flat.
	bool flat = topHighest - topLowest <= FreeFormTolerance;
	for (const Vec3& p : levelPoints)
		flat = flat && std::abs (p.z - topLowest) <= FreeFormTolerance;
	const double bottom = std::min (base, topLowest) - std::abs (mesh.skirtLevel);

	ModelBody body {};
	body.buildingMaterial = mesh.buildingMaterial;
	// A flat mesh whose skirt reaches nowhere below it is its surface alone, whatever its structure.
	body.closed = solid && !(flat && topLowest - bottom <= FreeFormTolerance);
	// Each corner's top vertex, and its bottom vertex (one vertex where the two meet).
	std::vector<std::vector<UInt32>> tops;
	std::vector<std::vector<UInt32>> bottoms;
	FreeFormPointIndex topOf;
	for (const FreeFormMeshContour& contour : contours) {
		std::vector<UInt32>& top = tops.emplace_back ();
		std::vector<UInt32>& low = bottoms.emplace_back ();
		for (size_t k = 0; k < contour.corners.size (); ++k) {
			const API_Coord& c = contour.corners[k];
			const double z = base + contour.heights[k];
			top.push_back (static_cast<UInt32> (body.vertices.size ()));
			body.vertices.push_back ({ c.x, c.y, z });
			topOf.emplace (FreeFormKeyOf (c.x, c.y), top.back ());
			if (!solid)
				continue;
			if (z - bottom <= FreeFormTolerance) {
				low.push_back (top.back ());
			} else {
				low.push_back (static_cast<UInt32> (body.vertices.size ()));
				body.vertices.push_back ({ c.x, c.y, bottom });
			}
		}
	}

	if (flat) {
		FreeFormAddFace (body, tops, APISurfaceType_Top, nextPolygonId);
	} else {
		std::vector<std::vector<API_Coord>> plan;
		for (const FreeFormMeshContour& contour : contours)
			plan.push_back (contour.corners);
		std::vector<FreeFormTriangle> triangles;
		for (const PlanTriangle& t : TriangulateContours (plan)) {
			FreeFormTriangle triangle {};
			bool known = true;
			for (size_t k = 0; k < 3 && known; ++k) {
				const auto found = topOf.find (FreeFormKeyOf (t[k].x, t[k].y));
				known = found != topOf.end ();
				if (known)
					triangle[k] = found->second;
			}
			if (known)
				triangles.push_back (triangle);
		}
		FreeFormInsertPoints (body.vertices, triangles, levelPoints);
		for (const FreeFormTriangle& t : triangles)
			FreeFormAddFace (body, { { t[0], t[1], t[2] } }, APISurfaceType_Top, nextPolygonId);
	}
	if (body.closed) {
		std::vector<std::vector<UInt32>> below;
		for (const std::vector<UInt32>& low : bottoms)
			below.emplace_back (low.rbegin (), low.rend ());
		FreeFormAddFace (body, below, APISurfaceType_Bottom, nextPolygonId);
	}
	if (solid)
		for (size_t c = 0; c < contours.size (); ++c) {
			const size_t n = tops[c].size ();
			for (size_t k = 0; k < n; ++k) {
				const size_t next = (k + 1) % n;
				const std::vector<UInt32> side =
					FreeFormWithoutRepeats ({ bottoms[c][k], bottoms[c][next], tops[c][next], tops[c][k] });
				if (side.size () >= 3)
					FreeFormAddFace (body, { side }, c == 0 ? APISurfaceType_Side : APISurfaceType_HoleSide, nextPolygonId);
			}
		}
	if (!body.faces.empty ())
		bodies.push_back (std::move (body));
	return bodies;
}

}

std::vector<ModelBody> FreeFormBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	switch (data.element.header.type.typeID) {
		case API_MorphID:	return MorphBodies (data, nextPolygonId);
		case API_MeshID:	return MeshBodies (project, data, nextPolygonId);
		default:			return {};
	}
}

}
