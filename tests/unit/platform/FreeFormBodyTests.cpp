// The generator's bodies of morphs (their memo body, placed), meshes (their surface over the plan
// down to the skirt) and shells (their profiles thickened and swept).
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <string>

namespace {

using acstub::model::BodyFace;
using acstub::model::ModelBody;
using acstub::model::ModelElement;
using acstub::model::Model3DData;
using acstub::model::Vec3;

using Contours = std::vector<std::vector<API_Coord>>;

// The project that elements are added to belongs to one shared session, so it is reset both before
// and after each test; otherwise an element added by one test would still be there in the next.
// The static helpers add an element, generate a model of that element alone and hand its bodies
// back by value.
class FreeFormBodyTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// The bodies the generator gives the element alone; none when it is not in the model.
	static std::vector<ModelBody> BodiesOf (const API_Guid& guid)
	{
		// The lock is held from reading the session's project until the bodies have been copied
		// into the return value.
		acstub::model::Lock lock (acstub::model::TheSession ().mutex);
		GS::Array<API_Guid> elements;
		elements.Push (guid);
		const std::shared_ptr<const Model3DData> model = acstub::model::GenerateModel (acstub::model::TheSession ().project, elements);
		// An element missing from indexOf gives an empty vector, not an error. Tests therefore
		// tell "no body" from "one body" by the size alone.
		const auto found = model->indexOf.find (guid);
		return found != model->indexOf.end () ? model->elements[found->second].bodies : std::vector<ModelBody> {};
	}

public:
	// Public, unlike BodiesOf, because the free function FfSquareWithLevelLines calls it from
	// outside the fixture.
	static std::vector<ModelBody> BodiesOfElement (const API_Element& element, const acstub::ElementMemoData& memo)
	{
		return BodiesOf (acstub::AddElement (element, memo));
	}
};

Vec3 FfMinus (const Vec3& a, const Vec3& b) { return { a.x - b.x, a.y - b.y, a.z - b.z }; }
double FfDot (const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Newell's sum over the contour's edges gives a vector along the normal, by the right-hand rule,
// whose length is twice the enclosed area. For the unit square (0,0), (1,0), (1,1), (0,1) at z = 0
// only the third edge adds to z: (1 - 0) * (1 + 1) = 2, so n = (0, 0, 2).
Vec3 FfNewell (const ModelBody& body, const std::vector<UInt32>& contour)
{
	Vec3 n { 0, 0, 0 };
	for (size_t i = 0; i < contour.size (); ++i) {
		const Vec3& a = body.vertices[contour[i]];
		// The modulo closes the contour from its last corner to its first, so contours must not
		// repeat the first corner at the end.
		const Vec3& b = body.vertices[contour[(i + 1) % contour.size ()]];
		n.x += (a.y - b.y) * (a.z + b.z);
		n.y += (a.z - b.z) * (a.x + b.x);
		n.z += (a.x - b.x) * (a.y + b.y);
	}
	return n;
}

// Splits a face's single vertex list into its contours. With 8 vertices and holeStarts { 4 } the
// outer contour is [0, 4) and the hole [4, 8).
std::vector<std::vector<UInt32>> FfContours (const BodyFace& face)
{
	std::vector<std::vector<UInt32>> contours;
	// The leading 0 makes the outer contour come first, also for a face without holes; callers
	// rely on this when they take front ().
	std::vector<UInt32> starts { 0 };
	starts.insert (starts.end (), face.holeStarts.begin (), face.holeStarts.end ());
	for (size_t i = 0; i < starts.size (); ++i) {
		const UInt32 end = i + 1 < starts.size () ? starts[i + 1] : static_cast<UInt32> (face.vertices.size ());
		contours.emplace_back (face.vertices.begin () + starts[i], face.vertices.begin () + end);
	}
	return contours;
}

// What is wrong with the faces: a face not planar or its normal not along its winding; for a
// closed body also an edge not shared by exactly two faces in opposite directions.
std::string FfFaceProblem (const ModelBody& body, bool closed)
{
	// Counts directed edges, keyed from corner to corner, so that the two uses of a shared edge
	// are two separate keys.
	std::map<std::pair<UInt32, UInt32>, int> edges;
	for (size_t f = 0; f < body.faces.size (); ++f) {
		const BodyFace& face = body.faces[f];
		// Must precede the planarity check: only with a unit normal is the dot product there a
		// distance from the plane, to be held against 1e-7.
		if (std::abs (FfDot (face.normal, face.normal) - 1.0) > 1e-9)
			return "face " + std::to_string (f) + ": normal not unit";
		for (const std::vector<UInt32>& contour : FfContours (face))
			for (size_t i = 0; i < contour.size (); ++i) {
				// Hole contours count too, since the sides of a hole share those edges with the
				// faces around it.
				++edges[{ contour[i], contour[(i + 1) % contour.size ()] }];
				if (std::abs (FfDot (face.normal, FfMinus (body.vertices[contour[i]], body.vertices[face.vertices[0]]))) > 1e-7)
					return "face " + std::to_string (f) + ": not planar";
			}
		// Only the outer contour is compared with the normal, because a hole runs the other way
		// round. A face without area gives 0 and is reported here as well.
		if (FfDot (FfNewell (body, FfContours (face).front ()), face.normal) <= 0.0)
			return "face " + std::to_string (f) + ": normal against its winding";
	}
	// Can only be decided once all faces are counted. Each directed edge must occur once and its
	// reverse once; an open surface has border edges with no reverse, so the check is skipped for
	// it.
	if (closed)
		for (const auto& [edge, count] : edges)
			if (count != 1 || !edges.contains ({ edge.second, edge.first }) || edges.at ({ edge.second, edge.first }) != 1)
				return "edge " + std::to_string (edge.first) + "-" + std::to_string (edge.second) + " not shared by two faces";
	// An empty text means no problem. Tests compare with "" so that a failure prints which face or
	// edge was at fault.
	return {};
}

// The enclosed volume by the divergence theorem: positive when the normals point out.
double FfVolume (const ModelBody& body)
{
	double volume = 0.0;
	for (const BodyFace& face : body.faces) {
		// Summed over all contours of the face: a hole is wound the other way, so its part
		// subtracts itself.
		Vec3 area { 0, 0, 0 };
		for (const std::vector<UInt32>& contour : FfContours (face)) {
			const Vec3 part = FfNewell (body, contour);
			area = { area.x + part.x, area.y + part.y, area.z + part.z };
		}
		// The divergence theorem gives a third of area times distance along the normal, and the
		// Newell vector is twice the area, hence the 6. For a unit cube at the origin the top
		// gives 2 * 1 / 6 = 1/3, as do the two other faces away from the origin, and the sum is 1.
		volume += FfDot (area, body.vertices[face.vertices[0]]) / 6.0;
	}
	return volume;
}

// Counts faces, not surfaces: a top divided into two triangles counts as 2.
size_t FfFacesOfType (const ModelBody& body, API_SurfaceTypeID type)
{
	return static_cast<size_t> (std::count_if (body.faces.begin (), body.faces.end (), [&] (const BodyFace& f) { return f.surfaceType == type; }));
}

// ---- morphs ------------------------------------------------------------------------------------

API_Guid FfMorph (const Modeler::MeshBody& body, const API_Tranmat& tranmat)
{
	API_Element element = acstub::MakeElement (API_MorphID, 0);
	element.morph.tranmat = tranmat;
	// The test reads this index back from the generated body.
	element.morph.buildingMaterial = 2;
	element.morph.bodyType = 1;
	acstub::ElementMemoData memo;
	memo.morphBody = body;
	return acstub::AddElement (element, memo);
}

// All four cases must give the same outward-facing cube. The mirrored placement and the reversed
// memo each turn the winding round, and a body turned inside out as a whole would still pass
// FfFaceProblem; only the volume of +1 instead of -1 tells them apart.
TEST_F (FreeFormBodyTest, ABoxMorphIsAClosedUnitBodyWhereverItsPlacementPutsItAndHoweverItsMemoWindsTheFaces)
{
	Modeler::MeshBody inward = acstub::BoxMeshBody ({ 1, 1, 1 });
	for (Modeler::MeshBodyPolygon& polygon : inward.polygons)
		std::reverse (polygon.vertices.begin (), polygon.vertices.end ());
	// The matrix is three rows of four, with the shift last in each row, as "moved" shows with 12,
	// -3 and 0.5. The quarter turn maps (x, y) to (-y, x), so y from 0 to 1 becomes x from -1 to 0
	// and the lowest corner is (-1, 0, 0).
	const struct {
		const char*       name;
		Modeler::MeshBody body;
		API_Tranmat       tranmat;
		Vec3              expectedLow;
	} cases[] = {
		{ "moved", acstub::BoxMeshBody ({ 1, 1, 1 }), { { 1, 0, 0, 12, 0, 1, 0, -3, 0, 0, 1, 0.5 } }, { 12, -3, 0.5 } },
		{ "turned a quarter", acstub::BoxMeshBody ({ 1, 1, 1 }), { { 0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0 } }, { -1, 0, 0 } },
		{ "mirrored", acstub::BoxMeshBody ({ 1, 1, 1 }), { { -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } }, { -1, 0, 0 } },
		{ "faces wound inward", inward, { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } }, { 0, 0, 0 } },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		const std::vector<ModelBody> bodies = BodiesOf (FfMorph (c.body, c.tranmat));
		ASSERT_EQ (bodies.size (), 1u);
		const ModelBody& body = bodies.front ();
		EXPECT_TRUE (body.closed);
		EXPECT_EQ (body.faces.size (), 6u);
		EXPECT_EQ (FfFaceProblem (body, true), "");
		EXPECT_NEAR (FfVolume (body), 1.0, 1e-12);
		EXPECT_EQ (body.buildingMaterial, API_AttributeIndex (2));
		// Takes the smallest coordinate on each axis over all vertices, so the test does not
		// depend on the order in which the generator lists them.
		Vec3 low = body.vertices.front ();
		for (const Vec3& v : body.vertices)
			low = { std::min (low.x, v.x), std::min (low.y, v.y), std::min (low.z, v.z) };
		EXPECT_NEAR (low.x, c.expectedLow.x, 1e-12);
		EXPECT_NEAR (low.y, c.expectedLow.y, 1e-12);
		EXPECT_NEAR (low.z, c.expectedLow.z, 1e-12);
	}
}

TEST_F (FreeFormBodyTest, ASurfaceMorphGivesItsFacesWithABentOneInTrianglesAndAFaceWithAHole)
{
	Modeler::MeshBody surface;
	// A bent quad (one corner raised), and beside it a flat square with a square hole.
	surface.vertices = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0.5 }, { 0, 1, 0 },
						 { 2, 0, 0 }, { 5, 0, 0 }, { 5, 3, 0 }, { 2, 3, 0 }, { 3, 1, 0 }, { 3, 2, 0 }, { 4, 2, 0 }, { 4, 1, 0 } };
	// Each polygon is its vertex indices followed by its hole starts. The 4 in the second one is a
	// position in that polygon's own list, where vertex 8 begins the hole, and not vertex number
	// 4.
	surface.polygons = { { { 0, 1, 2, 3 }, {} }, { { 4, 5, 6, 7, 8, 9, 10, 11 }, { 4 } } };
	surface.status = 0;
	const std::vector<ModelBody> bodies = BodiesOf (FfMorph (surface, { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } }));
	ASSERT_EQ (bodies.size (), 1u);
	const ModelBody& body = bodies.front ();
	// An open surface: its border edges belong to one face each, so the faces are checked with
	// closed set to false.
	EXPECT_FALSE (body.closed);
	EXPECT_EQ (FfFaceProblem (body, false), "");
	ASSERT_EQ (body.faces.size (), 3u);		// two triangles and the holed square
	double bentArea = 0.0;
	// The raised corner (1, 1, 0.5) lies off the plane of the other three, so the quad cannot stay
	// one planar face. The z part of a Newell vector is twice the area in plan: whichever diagonal
	// is used, each triangle adds 0.5.
	for (size_t f = 0; f < 2; ++f) {
		EXPECT_EQ (body.faces[f].vertices.size (), 3u);
		EXPECT_GT (body.faces[f].normal.z, 0.0);
		const Vec3 n = FfNewell (body, body.faces[f].vertices);
		bentArea += std::abs (n.z) / 2.0;
	}
	EXPECT_NEAR (bentArea, 1.0, 1e-12);		// the plan of the bent quad, covered once
	// Faces come in the order of the memo's polygons, so the holed square follows the two
	// triangles of the bent quad, and its hole start is unchanged.
	EXPECT_EQ (body.faces[2].holeStarts, std::vector<UInt32> { 4 });
	EXPECT_NEAR (body.faces[2].normal.z, 1.0, 1e-12);
}

// ---- meshes ------------------------------------------------------------------------------------

// A mesh at its level on story 0 (level 0) over contours whose corners take the given heights.
API_Guid FfMesh (const Contours& contours, const std::vector<std::vector<double>>& heights, short skirt, double skirtLevel,
				 double level = 0.0, const std::vector<API_Coord3D>& levelPoints = {})
{
	API_Element element = acstub::MakeElement (API_MeshID, 0);
	element.mesh.level = level;
	element.mesh.skirt = skirt;
	element.mesh.skirtLevel = skirtLevel;
	element.mesh.buildingMaterial = 3;
	acstub::ElementMemoData memo = acstub::PolygonMemo (contours);
	// The heights are laid out like the polygon memo's corners: one unused entry at the front,
	// then each contour with its first corner repeated at the end. Heights { 0, 0, 1, 0 } become {
	// 0, 0, 0, 1, 0, 0 }, six entries for a square.
	std::vector<double> z { 0.0 };
	for (const std::vector<double>& contour : heights) {
		z.insert (z.end (), contour.begin (), contour.end ());
		z.push_back (contour.front ());
	}
	memo.meshPolyZ = z;
	// All the given points form one level line, so the single end is the number of points. The
	// counts in the element are set to match the memo's arrays.
	if (!levelPoints.empty ()) {
		memo.meshLevelCoords = levelPoints;
		memo.meshLevelEnds = std::vector<Int32> { static_cast<Int32> (levelPoints.size ()) };
		element.mesh.levelLines = 1;
		element.mesh.levelCoords = static_cast<Int32> (levelPoints.size ());
	}
	return acstub::AddElement (element, memo);
}

// The height of the top at a plan point: the top face over it, its plane there.
std::optional<double> FfTopAt (const ModelBody& body, double x, double y)
{
	for (const BodyFace& face : body.faces) {
		if (face.surfaceType != APISurfaceType_Top)
			continue;
		// Even-odd test over all contours of the face together: a point in a hole crosses the
		// outer contour and the hole's, which flips the flag twice and leaves it false.
		bool inside = false;
		for (const std::vector<UInt32>& contour : FfContours (face))
			for (size_t i = 0, j = contour.size () - 1; i < contour.size (); j = i++) {
				const Vec3& a = body.vertices[contour[i]];
				const Vec3& b = body.vertices[contour[j]];
				// The first condition holds only when the edge's ends lie on different sides of y,
				// so the division never meets a horizontal edge. A point exactly on a horizontal
				// edge belongs to the face on the side of greater y.
				if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
					inside = !inside;
			}
		if (inside) {
			const Vec3& p = body.vertices[face.vertices[0]];
			// Solves the face's plane equation for z, which needs a normal that is not horizontal.
			return p.z - (face.normal.x * (x - p.x) + face.normal.y * (y - p.y)) / face.normal.z;
		}
	}
	// No top over the point, as in a hole or outside the outline. Tests that dereference the
	// result without asking must sample where a top is expected.
	return std::nullopt;
}

TEST_F (FreeFormBodyTest, AMeshWithOneRaisedCornerIsAClosedBodyWhoseTopFollowsTheHeights)
{
	// With the level at 0.25 the raised corner lies at 1.25 and the others at 0.25; the skirt of
	// 0.5 puts the bottom at -0.25.
	const API_Guid mesh = FfMesh ({ { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } } }, { { 0, 0, 1, 0 } }, 1, 0.5, 0.25);
	const std::vector<ModelBody> bodies = BodiesOf (mesh);
	ASSERT_EQ (bodies.size (), 1u);
	const ModelBody& body = bodies.front ();
	EXPECT_TRUE (body.closed);
	EXPECT_EQ (FfFaceProblem (body, true), "");
	EXPECT_EQ (body.buildingMaterial, API_AttributeIndex (3));
	// The corners at the mesh's level plus their heights; the top over the plan in triangles.
	EXPECT_NEAR (*FfTopAt (body, 1.999, 1.999), 1.25, 1e-2);
	// Sampled a millimetre inside the outline, since a point on the corner itself may count as
	// outside. The tolerance of 1e-2 covers the slope over that millimetre.
	EXPECT_NEAR (*FfTopAt (body, 0.001, 0.001), 0.25, 1e-2);
	EXPECT_NEAR (*FfTopAt (body, 1.999, 0.001), 0.25, 1e-2);
	// At least two, because the four corners no longer lie in one plane.
	EXPECT_GE (FfFacesOfType (body, APISurfaceType_Top), 2u);
	EXPECT_EQ (FfFacesOfType (body, APISurfaceType_Bottom), 1u);
	EXPECT_EQ (FfFacesOfType (body, APISurfaceType_Side), 4u);
	// Bottom half a metre below the level: a 2 x 2 x 0.5 block, and under the raised corner either
	// diagonal's pyramid (2/3 or 4/3).
	const double volume = FfVolume (body);
	// The diagonal through the raised corner puts it in both triangles, each of 2 m2 with a mean
	// height of 1/3: 4/3 in all. The other diagonal puts it in one triangle: 2/3. The mesh sets no
	// ridges here, so both are accepted.
	EXPECT_TRUE (std::abs (volume - (2.0 + 2.0 / 3.0)) < 1e-9 || std::abs (volume - (2.0 + 4.0 / 3.0)) < 1e-9) << volume;
	double lowest = 1e9;
	for (const Vec3& v : body.vertices)
		lowest = std::min (lowest, v.z);
	EXPECT_NEAR (lowest, -0.25, 1e-12);
}

TEST_F (FreeFormBodyTest, ALevelLinePointBecomesACornerOfTheTopAndTheBodyStaysClosed)
{
	// Inside the square, and on the diagonal that the triangles may share.
	for (const API_Coord3D& point : { API_Coord3D { 0.5, 1.0, 2.0 }, API_Coord3D { 1.0, 1.0, 2.0 } }) {
		SCOPED_TRACE (point.x);
		const API_Guid mesh = FfMesh ({ { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } } }, { { 0, 0, 0, 0 } }, 1, 1.0, 0.0, { point });
		const std::vector<ModelBody> bodies = BodiesOf (mesh);
		ASSERT_EQ (bodies.size (), 1u);
		const ModelBody& body = bodies.front ();
		EXPECT_EQ (FfFaceProblem (body, true), "");
		// Compared exactly, without a tolerance: the level point's coordinates must reach the body
		// as given.
		EXPECT_TRUE (std::any_of (body.vertices.begin (), body.vertices.end (),
								  [&] (const Vec3& v) { return v.x == point.x && v.y == point.y && v.z == point.z; }));
		// The square's 4 m3 under the skirt's metre, and a 2 m high pyramid over the whole square:
		// the point's circle-free triangles run to all four corners.
		EXPECT_NEAR (FfVolume (body), 4.0 + 8.0 / 3.0, 1e-9);
		// One triangle per side of the square, also for the point on the diagonal, which has to
		// divide the triangles on both sides of it.
		EXPECT_EQ (FfFacesOfType (body, APISurfaceType_Top), 4u);
	}
}

// Heights of a 4 x 4 square's corners, all 0, with the given level lines.
std::vector<ModelBody> FfSquareWithLevelLines (const std::vector<std::vector<API_Coord3D>>& lines)
{
	API_Element element = acstub::MakeElement (API_MeshID, 0);
	element.mesh.skirt = 1;
	element.mesh.skirtLevel = 1.0;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } });
	// Six entries for four corners: the unused first one and the repeated closing corner.
	memo.meshPolyZ = std::vector<double> (6, 0.0);
	std::vector<API_Coord3D> coords;
	std::vector<Int32> ends;
	for (const std::vector<API_Coord3D>& line : lines) {
		coords.insert (coords.end (), line.begin (), line.end ());
		// Ends are running totals: lines of 2, 1 and 1 points give { 2, 3, 4 }.
		ends.push_back (static_cast<Int32> (coords.size ()));
	}
	memo.meshLevelCoords = coords;
	memo.meshLevelEnds = ends;
	element.mesh.levelLines = static_cast<Int32> (ends.size ());
	element.mesh.levelCoords = static_cast<Int32> (coords.size ());
	return FreeFormBodyTest::BodiesOfElement (element, memo);
}

// The low points are 0.6 m apart while the crest is 3 m long. If they were joined across it, the
// top at (2, 2) would be 0 instead of 1.
TEST_F (FreeFormBodyTest, ALevelLineIsAnEdgeOfTheTopWhereTheNearestPointsWouldCrossIt)
{
	// A crest a metre high across the square, and two low points just off it that the plain
	// Delaunay triangles would join across it.
	const std::vector<ModelBody> bodies = FfSquareWithLevelLines ({ { { 0.5, 2.0, 1.0 }, { 3.5, 2.0, 1.0 } }, { { 2.0, 1.7, 0.0 } }, { { 2.0, 2.3, 0.0 } } });
	ASSERT_EQ (bodies.size (), 1u);
	EXPECT_EQ (FfFaceProblem (bodies.front (), true), "");
	for (double x : { 1.0, 2.0, 3.0 })
		EXPECT_NEAR (*FfTopAt (bodies.front (), x, 2.0), 1.0, 1e-9) << x;
	// Halfway from the low point at y = 1.7 (height 0) to the crest at y = 2 (height 1).
	EXPECT_NEAR (*FfTopAt (bodies.front (), 2.0, 1.85), 0.5, 1e-9);
}

TEST_F (FreeFormBodyTest, LevelPointsOnTheOutlineAreCornersOfItsSidesAndThoseOffTheSurfaceAreLeftOut)
{
	// One on the south edge at 1 m, one outside, one in the hole.
	API_Element element = acstub::MakeElement (API_MeshID, 0);
	element.mesh.skirt = 1;
	element.mesh.skirtLevel = 1.0;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, { { 3, 3 }, { 3, 3.5 }, { 3.5, 3.5 }, { 3.5, 3 } } });
	// Two contours of four corners: 1 + 5 + 5 entries.
	memo.meshPolyZ = std::vector<double> (11, 0.0);
	memo.meshLevelCoords = std::vector<API_Coord3D> { { 2, 0, 1 }, { 9, 9, 5 }, { 3.25, 3.25, 5 } };
	// Three lines of one point each, so each point is taken or left out by itself.
	memo.meshLevelEnds = std::vector<Int32> { 1, 2, 3 };
	element.mesh.levelLines = 3;
	element.mesh.levelCoords = 3;
	const std::vector<ModelBody> bodies = BodiesOfElement (element, memo);
	ASSERT_EQ (bodies.size (), 1u);
	const ModelBody& body = bodies.front ();
	EXPECT_EQ (FfFaceProblem (body, true), "");
	// The point on the south edge divides that side in two, which makes 3 + 2.
	EXPECT_EQ (FfFacesOfType (body, APISurfaceType_Side), 5u);
	// The two points to be left out have height 5, so any vertex above 1 would come from one of
	// them.
	for (const Vec3& v : body.vertices)
		EXPECT_LE (v.z, 1.0) << v.x << " " << v.y;
	// The south edge's point holds up the top and the side below it at its own height.
	EXPECT_NEAR (*FfTopAt (body, 2.0, 0.001), 1.0, 1e-3);
}

// A raised corner leaves a square cell's diagonal to the ridges: sharp ridges take the one from
// the corner lowest in x and y (through the raised corner here), smooth and user-defined ones the
// one that bends the top less (a flat half beside a sloping one).
TEST_F (FreeFormBodyTest, TheRidgesSplitACellWhoseCornersLieOnOneCircle)
{
	// The skirt gives 1 m3 under the unit square. Split through the raised corner, both triangles
	// of 0.5 m2 rise to a mean of 1/3 and add 2/6; split the other way only one does and adds 1/6.
	const struct {
		UInt8  ridges;
		double volume;
	} cases[] = { { 0, 1.0 + 2.0 / 6.0 }, { 1, 1.0 + 1.0 / 6.0 }, { 2, 1.0 + 1.0 / 6.0 } };
	for (const auto& c : cases) {
		SCOPED_TRACE (int (c.ridges));
		API_Element element = acstub::MakeElement (API_MeshID, 0);
		element.mesh.skirt = 1;
		element.mesh.skirtLevel = 1.0;
		element.mesh.ridges = c.ridges;
		acstub::ElementMemoData memo = acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } } });
		memo.meshPolyZ = std::vector<double> { 0, 0, 0, 1, 0, 0 };
		const std::vector<ModelBody> bodies = BodiesOfElement (element, memo);
		ASSERT_EQ (bodies.size (), 1u);
		EXPECT_EQ (FfFaceProblem (bodies.front (), true), "");
		EXPECT_NEAR (FfVolume (bodies.front ()), c.volume, 1e-9);
	}
}

TEST_F (FreeFormBodyTest, AMeshHoleCutsThroughTopBottomAndSkirt)
{
	// A plane rising a quarter metre per metre along y, a 2 x 2 hole in its middle.
	const Contours contours { { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, { { 1, 1 }, { 1, 3 }, { 3, 3 }, { 3, 1 } } };
	// Heights are y / 4 at each corner, the hole's included, so that the top stays one plane: a
	// hole corner at y = 3 gets 0.75.
	const std::vector<std::vector<double>> tilted { { 0, 0, 1, 1 }, { 0.25, 0.75, 0.75, 0.25 } };
	const std::vector<std::vector<double>> flat { { 0.3, 0.3, 0.3, 0.3 }, { 0.3, 0.3, 0.3, 0.3 } };
	const struct {
		const char*                      name;
		std::vector<std::vector<double>> heights;
		double                           volume;
		double                           topAtWest;		// over (0.5, 2)
	} cases[] = {
		{ "tilted", tilted, 12.0 * 1.0 + 6.0, 0.5 },	// 12 m2 a metre deep, and the wedge above: 8 - 2
		{ "flat", flat, 12.0 * 1.3, 0.3 },				// the skirt's metre below the level, under the top 0.3 above it
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		const std::vector<ModelBody> bodies = BodiesOf (FfMesh (contours, c.heights, 1, 1.0));
		ASSERT_EQ (bodies.size (), 1u);
		const ModelBody& body = bodies.front ();
		EXPECT_EQ (FfFaceProblem (body, true), "");
		EXPECT_NEAR (FfVolume (body), c.volume, 1e-9);
		EXPECT_EQ (FfFacesOfType (body, APISurfaceType_HoleSide), 4u);
		// Nothing of the top may be left over the hole; a triangle spanning it would answer a
		// height here.
		EXPECT_FALSE (FfTopAt (body, 2.0, 2.0).has_value ());
		ASSERT_TRUE (FfTopAt (body, 0.5, 2.0).has_value ());
		EXPECT_NEAR (*FfTopAt (body, 0.5, 2.0), c.topAtWest, 1e-9);
	}
}

TEST_F (FreeFormBodyTest, ASurfaceOnlyMeshHasNeitherSkirtNorBottom)
{
	// Skirt values 1 and 2 are expected to give the same closed body, and 3 the bare top, whose
	// border edges are not checked for a second face.
	const struct {
		short  skirt;
		bool   closed;
		size_t sides;
		size_t bottoms;
	} cases[] = { { 1, true, 4, 1 }, { 2, true, 4, 1 }, { 3, false, 0, 0 } };
	for (const auto& c : cases) {
		SCOPED_TRACE (c.skirt);
		const std::vector<ModelBody> bodies = BodiesOf (FfMesh ({ { { 0, 0 }, { 2, 0 }, { 2, 2 }, { 0, 2 } } }, { { 0, 0, 1, 0 } }, c.skirt, 0.5));
		ASSERT_EQ (bodies.size (), 1u);
		EXPECT_EQ (bodies.front ().closed, c.closed);
		EXPECT_EQ (FfFaceProblem (bodies.front (), c.closed), "");
		EXPECT_EQ (FfFacesOfType (bodies.front (), APISurfaceType_Side), c.sides);
		EXPECT_EQ (FfFacesOfType (bodies.front (), APISurfaceType_Bottom), c.bottoms);
		EXPECT_GE (FfFacesOfType (bodies.front (), APISurfaceType_Top), 2u);
	}
}

TEST_F (FreeFormBodyTest, TheSampleMorphAndMeshHaveBodies)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	size_t found = 0;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		acstub::GetStoredElement (guid, element);
		const API_ElemTypeID type = element.header.type.typeID;
		if (type != API_MorphID && type != API_MeshID)
			continue;
		++found;
		const std::vector<ModelBody> bodies = BodiesOf (guid);
		ASSERT_EQ (bodies.size (), 1u) << type;
		// The body's own flag decides whether its edges must pair up.
		EXPECT_EQ (FfFaceProblem (bodies.front (), bodies.front ().closed), "") << type;
		if (type == API_MorphID) {
			EXPECT_NEAR (FfVolume (bodies.front ()), 1.0, 1e-12);
		}
	}
	// Keeps the loop from passing when it has met no morph or mesh at all.
	EXPECT_EQ (found, 3u);	// two box morphs and a mesh
}

// ---- shells ------------------------------------------------------------------------------------

double FfSurfaceOf (const ModelBody& body, API_SurfaceTypeID type)
{
	// Adds up half the Newell length of each matching face. Only outer contours are measured; a
	// hole would not be subtracted.
	double area = 0.0;
	for (const BodyFace& face : body.faces)
		if (face.surfaceType == type) {
			const Vec3 n = FfNewell (body, FfContours (face).front ());
			area += std::sqrt (FfDot (n, n)) / 2.0;
		}
	return area;
}

// The area of a regular polygon of the sweep's steps (as arcs are divided), radius r, over angle.
double FfTurnedArea (double r, double angle)
{
	// Taken from the generator's own function, so the expected area follows its chords and not the
	// true circle. Each step is a triangle of r * r * sin (angle / steps) / 2; with radius 2 and
	// four steps to the full turn that would be 4 * 2 = 8.
	const int steps = acstub::model::ChordStepsOf (angle);
	return steps * 0.5 * r * r * std::sin (std::abs (angle) / steps);
}

TEST_F (FreeFormBodyTest, AShellIsItsProfileThickenedToItsLeftAndSweptAClosedBodyOfTheExpectedSize)
{
	const API_Tranmat identity { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
	// The frame turned so that its y axis stands up and moved: sizes do not change.
	const API_Tranmat standing { { 1, 0, 0, 5, 0, 0, -1, 2, 0, 1, 0, 1 } };
	// The profile runs upwards at x = 2, so its left is towards the axis and the 0.2 thickness
	// reaches in to radius 1.8.
	const double ring = FfTurnedArea (2.0, 2 * std::numbers::pi) - FfTurnedArea (1.8, 2 * std::numbers::pi);
	const double quarter = FfTurnedArea (2.0, std::numbers::pi / 2) - FfTurnedArea (1.8, std::numbers::pi / 2);
	// In the L the legs of 4 and 3 overlap in a 0.2 x 0.2 square at the inner corner, hence the -
	// 0.04. The slanted and sheared cases keep the straight one's volume, since sliding layers
	// sideways does not change it; the height of 3 counts, not the slanted length.
	const struct {
		const char*                      name;
		Int32                            shellClass;
		API_Tranmat                      frame;
		std::vector<acstub::ShellProfile> profiles;
		API_Coord3D                      extrusion;
		double                           revolution;
		double                           volume;		// < 0: not checked
		double                           reference;	// the profile's own side
	} cases[] = {
		{ "straight extruded", 0, identity, { { { { 0, 0 }, { 4, 0 } }, {} } }, { 0, 0, 3 }, 0, 4 * 0.2 * 3, 12 },
		{ "straight extruded downwards", 0, identity, { { { { 0, 0 }, { 4, 0 } }, {} } }, { 0, 0, -3 }, 0, 4 * 0.2 * 3, 12 },
		{ "L extruded, standing frame", 0, standing, { { { { 0, 0 }, { 4, 0 }, { 4, 3 } }, {} } }, { 0, 0, 2 }, 0, (4 * 0.2 + 3 * 0.2 - 0.04) * 2, 14 },
		{ "slanted extrusion", 0, identity, { { { { 0, 0 }, { 4, 0 } }, {} } }, { 1, 0, 3 }, 0, 4 * 0.2 * 3, -1 },
		{ "cylinder, a full turn", 1, identity, { { { { 2, 0 }, { 2, 3 } }, {} } }, { 0, 0, 0 }, 2 * std::numbers::pi, ring * 3, -1 },
		{ "quarter turn", 1, identity, { { { { 2, 0 }, { 2, 3 } }, {} } }, { 0, 0, 0 }, std::numbers::pi / 2, quarter * 3, -1 },
		{ "ruled, sheared", 2, identity, { { { { 0, 0 }, { 4, 0 } }, {} }, { { { 1, 0 }, { 5, 0 } }, {} } }, { 0, 0, 3 }, 0, 4 * 0.2 * 3, -1 },
		{ "ruled, twisted", 2, identity, { { { { 0, 0 }, { 4, 0 } }, {} }, { { { 0, 0 }, { 3, 2 } }, {} } }, { 0, 0, 3 }, 0, -1, -1 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		acstub::ShellShape shape;
		shape.basePlane = c.frame;
		shape.profiles = c.profiles;
		shape.extrusion = c.extrusion;
		shape.revolutionAngle = c.revolution;
		const std::vector<ModelBody> bodies = BodiesOf (acstub::AddShell (c.shellClass, 0.2, shape));
		ASSERT_EQ (bodies.size (), 1u);
		EXPECT_EQ (FfFaceProblem (bodies.front (), true), "");
		// Checked in every case, also the twisted one that has no expected volume: it shows that
		// the normals point out, even when the sweep runs downwards.
		EXPECT_GT (FfVolume (bodies.front ()), 0.0);
		if (c.volume >= 0) {
			EXPECT_NEAR (FfVolume (bodies.front ()), c.volume, 1e-9);
		}
		if (c.reference >= 0) {
			// The top is the profile's own side, such as 4 x 3 = 12 for the straight case, and the
			// bottom the side offset by the thickness.
			EXPECT_NEAR (FfSurfaceOf (bodies.front (), APISurfaceType_Top), c.reference, 1e-9);
			EXPECT_GT (FfSurfaceOf (bodies.front (), APISurfaceType_Bottom), 0.0);
		}
	}
}

TEST_F (FreeFormBodyTest, AShellWhoseShapeEnclosesNothingHasNoBodyAndItsQuantitiesAnswerAnError)
{
	const API_Tranmat identity { { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0 } };
	const acstub::ShellProfile line { { { 0, 0 }, { 4, 0 } }, {} };
	// Each case leaves out one thing a solid needs: a line to thicken, a sweep out of the
	// profile's plane, an angle, a profile on one side of the y axis it turns about, or a second
	// profile with as many points as the first.
	const struct {
		const char*                      name;
		Int32                            shellClass;
		std::vector<acstub::ShellProfile> profiles;
		API_Coord3D                      extrusion;
		double                           revolution;
	} cases[] = {
		{ "no profile", 0, {}, { 0, 0, 3 }, 0 },
		{ "a one-point profile", 0, { { { { 1, 1 } }, {} } }, { 0, 0, 3 }, 0 },
		{ "swept within its own plane", 0, { line }, { 3, 0, 0 }, 0 },
		{ "turned by nothing", 1, { { { { 2, 0 }, { 2, 3 } }, {} } }, { 0, 0, 0 }, 0 },
		{ "turned across its axis", 1, { { { { -1, 0 }, { 3, 0 } }, {} } }, { 0, 0, 0 }, std::numbers::pi },
		{ "ruled without a second profile", 2, { line }, { 0, 0, 3 }, 0 },
		{ "ruled to a profile of other points", 2, { line, { { { 0, 0 }, { 2, 0 }, { 4, 0 } }, {} } }, { 0, 0, 3 }, 0 },
	};
	for (const auto& c : cases) {
		SCOPED_TRACE (c.name);
		acstub::ResetStandIn ();
		acstub::ShellShape shape;
		shape.basePlane = identity;
		shape.profiles = c.profiles;
		shape.extrusion = c.extrusion;
		shape.revolutionAngle = c.revolution;
		const API_Guid shell = acstub::AddShell (c.shellClass, 0.2, shape);
		// The shell is in the project all the same; it is only the model that has nothing for it.
		EXPECT_TRUE (BodiesOf (shell).empty ());
		API_ElementQuantity quantity {};
		API_Quantities quantities { &quantity, nullptr };
		const API_QuantityPar params { 0.0 };
		// A shell without a body must answer an error, not quantities of zero.
		EXPECT_NE (ACAPI_Element_GetQuantities (shell, &params, &quantities, nullptr), NoError);
	}
}

TEST_F (FreeFormBodyTest, TheSampleVaultsQuantitiesAndBoxFollowItsBody)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid vault = APIGuidFromString ("915795B9-B04C-4B61-B726-E975D7885EA1");
	const std::vector<ModelBody> bodies = BodiesOf (vault);
	ASSERT_EQ (bodies.size (), 1u);
	EXPECT_EQ (FfFaceProblem (bodies.front (), true), "");
	// A half ring of radii 2 and 2.2, 3 m long, its arcs in chords: within 0.1 % of its volume.
	const double volume = std::numbers::pi / 2 * (2.2 * 2.2 - 2.0 * 2.0) * 3.0;
	EXPECT_NEAR (FfVolume (bodies.front ()), volume, volume * 0.001);

	API_ElementQuantity quantity {};
	GS::Array<API_CompositeQuantity> composites;
	API_Quantities quantities { &quantity, &composites };
	const API_QuantityPar params { 0.0 };
	ASSERT_EQ (ACAPI_Element_GetQuantities (vault, &params, &quantities, nullptr), NoError);
	// The quantity has to be that of the chorded body itself, hence 1e-9 here against the 0.1 %
	// allowed for the true half ring.
	EXPECT_NEAR (quantity.shell.volume, FfVolume (bodies.front ()), 1e-9);
	// The inner face: the chords of the radius-2 half circle, each 3 m long.
	const int chords = acstub::model::ChordStepsOf (std::numbers::pi);
	// A chord over pi / chords at radius 2 is 2 * 2 * sin (pi / chords / 2) long.
	EXPECT_NEAR (quantity.shell.referenceSurface, chords * 2 * 2.0 * std::sin (std::numbers::pi / chords / 2) * 3.0, 1e-9);
	EXPECT_GT (quantity.shell.oppositeSurface, quantity.shell.referenceSurface);

	API_Elem_Head head {};
	head.guid = vault;
	API_Box3D box {};
	ASSERT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
	// The half ring is centred on x = 16 and reaches 2.2 to each side and up. Extents that depend
	// on the arc get 0.01, the straight ones 1e-9.
	EXPECT_NEAR (box.xMin, 13.8, 0.01);
	EXPECT_NEAR (box.xMax, 18.2, 0.01);
	EXPECT_NEAR (box.yMin, -6.0, 1e-9);
	EXPECT_NEAR (box.yMax, -3.0, 1e-9);
	EXPECT_NEAR (box.zMin, 0.0, 1e-9);
	EXPECT_NEAR (box.zMax, 2.2, 0.01);
}

}
