// The bodies of free-form elements: a morph's body from its memo, placed by its transformation, and
// a mesh's body from its surface (the triangles through its polygon's and level lines' points)
// down to its skirt.
#include "Model3D/BodyBuilders.hpp"
#include "Model3D/MeshSurface.hpp"
#include "Model3D/PolygonTriangulation.hpp"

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

// The mesh's structure: 3 gives its surface only; the others (1 solid body, 2 with skirt) a solid
// down to its skirt, which reaches the skirt level below the lowest of the mesh's level and its
// surface.
std::vector<ModelBody> MeshBodies (const ProjectState& project, const ElementData& data, Int32& nextPolygonId)
{
	std::vector<ModelBody> bodies;
	const API_MeshType& mesh = data.element.mesh;
	const MeshSurface surface = MeshSurfaceOf (mesh, data.memo);
	if (surface.contours.empty ())
		return bodies;
	const API_StoryType* story = FindStory (project, data.element.header.floorInd);
	const double base = (story != nullptr ? story->level : 0.0) + mesh.level;
	const bool solid = mesh.skirt != 3;

	double topLowest = HUGE_VAL;
	double topHighest = -HUGE_VAL;
	for (const Vec3& p : surface.points) {
		topLowest = std::min (topLowest, base + p.z);
		topHighest = std::max (topHighest, base + p.z);
	}
	const bool flat = topHighest - topLowest <= FreeFormTolerance;
	const double bottom = std::min (base, topLowest) - std::abs (mesh.skirtLevel);

	ModelBody body {};
	body.buildingMaterial = mesh.buildingMaterial;
	// A flat mesh whose skirt reaches nowhere below it is its surface alone, whatever its structure.
	body.closed = solid && !(flat && topLowest - bottom <= FreeFormTolerance);
	body.vertices.reserve (surface.points.size ());
	for (const Vec3& p : surface.points)
		body.vertices.push_back ({ p.x, p.y, base + p.z });
	// Each contour corner's bottom vertex (its top one where the two meet).
	std::vector<std::vector<UInt32>> bottoms;
	if (solid)
		for (const std::vector<UInt32>& contour : surface.contours) {
			std::vector<UInt32>& low = bottoms.emplace_back ();
			for (UInt32 top : contour) {
				const Vec3& p = body.vertices[top];
				if (p.z - bottom <= FreeFormTolerance) {
					low.push_back (top);
				} else {
					low.push_back (static_cast<UInt32> (body.vertices.size ()));
					body.vertices.push_back ({ p.x, p.y, bottom });
				}
			}
		}

	if (flat)
		FreeFormAddFace (body, surface.contours, APISurfaceType_Top, nextPolygonId);
	else
		for (const std::array<UInt32, 3>& t : surface.triangles)
			FreeFormAddFace (body, { { t[0], t[1], t[2] } }, APISurfaceType_Top, nextPolygonId);
	if (body.closed) {
		std::vector<std::vector<UInt32>> below;
		for (const std::vector<UInt32>& low : bottoms)
			below.emplace_back (low.rbegin (), low.rend ());
		FreeFormAddFace (body, below, APISurfaceType_Bottom, nextPolygonId);
	}
	if (solid)
		for (size_t c = 0; c < surface.contours.size (); ++c) {
			const std::vector<UInt32>& tops = surface.contours[c];
			const size_t n = tops.size ();
			for (size_t k = 0; k < n; ++k) {
				const size_t next = (k + 1) % n;
				const std::vector<UInt32> side = FreeFormWithoutRepeats ({ bottoms[c][k], bottoms[c][next], tops[next], tops[k] });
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
