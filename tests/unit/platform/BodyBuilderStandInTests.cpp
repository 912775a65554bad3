// The body builder: what a face must be to be taken, the faces on each side of an edge, the closed
// flag, edge status, the face material table, and failures injected into each call.
#include "ACAPI/APIBody.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Materials = APIOptional<API_AttributeIndex>;

// A builder for one test, disposed of at the end, with the finished body and table kept.
class BodyBuilderTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	// Runs after a fatal assertion in the test body too, so the current builder and the last table
	// are released on that path as well. Finished bodies belong to the unique_ptr in each test.
	void TearDown () override
	{
		ACAPI_Body_Dispose (&builder);
		// BMKillPtr takes the address of a GSPtr, so the table goes through a local of that type.
		// The member keeps its old value, which is why tests that finish twice set it to null
		// themselves.
		GSPtr raw = reinterpret_cast<GSPtr> (materials);
		BMKillPtr (&raw);
		acstub::ResetStandIn ();
	}

	void Start (const Materials* bodyMaterial = nullptr) { ASSERT_EQ (ACAPI_Body_Create (nullptr, bodyMaterial, &builder), NoError); }

	// Vertices count from 0 in the order they are added, and the tests pass those numbers to Edge
	// as literals. The starting 999 is above any vertex count used here, so an index left unset
	// does not pass for a real vertex.
	UInt32 Vertex (double x, double y, double z)
	{
		UInt32 index = 999;
		EXPECT_EQ (ACAPI_Body_AddVertex (builder, { x, y, z }, index), NoError);
		return index;
	}

	// The result counts from 1 and carries a direction: n walks the edge from a to b, -n from b to
	// a. Zero is no edge, because in a face's list it separates contours.
	Int32 Edge (UInt32 a, UInt32 b)
	{
		Int32 index = 0;
		EXPECT_EQ (ACAPI_Body_AddEdge (builder, a, b, index), NoError);
		return index;
	}

	// Hands the error code back instead of checking it, so that tests can ask for a refusal. An
	// empty material leaves the face to the body's material, and the new face's own index is
	// dropped.
	GSErrCode Face (std::vector<Int32> edges, Materials material = {})
	{
		GS::Array<Int32> list;
		for (Int32 e : edges)
			list.Push (e);
		UInt32 index = 0;
		return ACAPI_Body_AddPolygon (builder, list, 0, material, index);
	}

	// The tetrahedron 0 (origin), 1 (x), 2 (y), 3 (z), its six edges from the smaller vertex to
	// the larger one, and its four faces wound counter-clockwise seen from outside.
	void Tetrahedron ()
	{
		for (const API_Coord3D& v : { API_Coord3D { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } })
			Vertex (v.x, v.y, v.z);
		// The numbers come out as 1 to 6 in this order. GetConstEdge counts from 0, so e01 is edge
		// 0 of the finished body and e23 is edge 5.
		e01 = Edge (0, 1), e02 = Edge (0, 2), e03 = Edge (0, 3), e12 = Edge (1, 2), e13 = Edge (1, 3), e23 = Edge (2, 3);
		// Traced: e02 goes 0 to 2, -e12 goes 2 to 1, -e01 goes 1 back to 0. Over the four faces
		// each edge is used once with a plus and once with a minus, which is what closes the body.
		ASSERT_EQ (Face ({ e02, -e12, -e01 }), NoError);	// bottom 0 2 1
		ASSERT_EQ (Face ({ e01, e13, -e03 }), NoError);		// front 0 1 3
		ASSERT_EQ (Face ({ e03, -e23, -e02 }), NoError);	// left 0 3 2
		ASSERT_EQ (Face ({ e12, e23, -e13 }), NoError);		// slant 1 2 3
	}

	// The caller owns the body, the fixture owns the table. Finishing does not use the builder up,
	// so it can be called again, but it overwrites the table pointer: free the earlier table
	// first.
	std::unique_ptr<Modeler::MeshBody> Finish ()
	{
		Modeler::MeshBody* body = nullptr;
		EXPECT_EQ (ACAPI_Body_Finish (builder, &body, &materials), NoError);
		return std::unique_ptr<Modeler::MeshBody> (body);
	}

	std::vector<Materials> MaterialTable () const
	{
		// The table comes without a count, so it is worked out from the size of the memory block:
		// one entry for each face, in the order the faces were added. The vector is a copy and
		// does not depend on the block.
		const size_t count = static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (materials))) / sizeof (Materials);
		return std::vector<Materials> (materials, materials + count);
	}

	// The helpers above work on this builder. A test that needs a second one swaps it in here and
	// disposes of the first itself.
	void*      builder = nullptr;
	Materials* materials = nullptr;
	// Set by Tetrahedron. Until then they are 0, which a face would read as a separator and not as
	// an edge.
	Int32      e01 = 0, e02 = 0, e03 = 0, e12 = 0, e13 = 0, e23 = 0;
};

TEST_F (BodyBuilderTest, ClosedBodyKnowsTheFacesOnBothSidesOfEveryEdge)
{
	Start ();
	Tetrahedron ();
	const auto body = Finish ();
	ASSERT_TRUE (body);
	EXPECT_EQ (body->GetVertexCount (), 4u);
	ASSERT_EQ (body->GetEdgeCount (), 6u);
	EXPECT_EQ (body->GetPolygonCount (), 4u);
	EXPECT_EQ (body->GetStatus () & Modeler::MeshBodyClosed, Modeler::MeshBodyClosed);
	for (UInt32 i = 0; i < 6; ++i) {
		const Modeler::MeshBodyEdge& edge = body->GetConstEdge (i);
		EXPECT_LT (edge.vert1, edge.vert2) << i;
		EXPECT_GE (edge.pgon1, 0) << i;
		EXPECT_GE (edge.pgon2, 0) << i;
		EXPECT_NE (edge.pgon1, edge.pgon2) << i;
		// The morph tool shows its edges hard and visible by default.
		EXPECT_EQ (edge.status, Modeler::MeshBodyEdgeHard) << i;
	}
	// Edge 0→1 is walked forwards by the front face (1) and backwards by the bottom (0).
	EXPECT_EQ (body->GetConstEdge (0).pgon1, 1);
	EXPECT_EQ (body->GetConstEdge (0).pgon2, 0);
	GS::Array<Int32>  vertices;
	GS::Array<UInt32> holeStarts;
	// Polygon 3 is the slant, added last: e12 gives 1 to 2, e23 gives 2 to 3, -e13 returns to 1.
	// The starting corner is not repeated at the end.
	body->GetPolygonVertices (3, vertices, holeStarts);
	EXPECT_EQ (vertices, (GS::Array<Int32> { 1, 2, 3 }));
	EXPECT_TRUE (holeStarts.IsEmpty ());
}

TEST_F (BodyBuilderTest, BodyWithAnOpenSideOrAWireEdgeIsNotClosed)
{
	Start ();
	Tetrahedron ();
	// This becomes vertex 4, after the tetrahedron's 0 to 3, and the edge to it is the seventh,
	// read below as GetConstEdge (6).
	Vertex (5, 5, 5);
	Edge (3, 4);	// a wire edge: no face on either side
	const auto wired = Finish ();
	ASSERT_TRUE (wired);
	EXPECT_EQ (wired->GetStatus () & Modeler::MeshBodyClosed, 0u);
	EXPECT_EQ (wired->GetConstEdge (6).pgon1, -1);
	EXPECT_EQ (wired->GetConstEdge (6).pgon2, -1);

	void* open = nullptr;
	ASSERT_EQ (ACAPI_Body_Create (nullptr, nullptr, &open), NoError);
	// After the swap the helpers fill the new builder, while the old one sits in the local and is
	// disposed of below. TearDown then takes care of the new one.
	std::swap (open, builder);
	Vertex (0, 0, 0), Vertex (1, 0, 0), Vertex (0, 1, 0);
	const Int32 a = Edge (0, 1), b = Edge (1, 2), c = Edge (0, 2);
	ASSERT_EQ (Face ({ a, b, -c }), NoError);
	// The first body's table has to go before the next Finish writes over the only pointer to it.
	GSPtr raw = reinterpret_cast<GSPtr> (materials);
	BMKillPtr (&raw);
	materials = nullptr;
	const auto triangle = Finish ();
	ACAPI_Body_Dispose (&open);
	ASSERT_TRUE (triangle);
	EXPECT_EQ (triangle->GetStatus () & Modeler::MeshBodyClosed, 0u);
	// The one face walks edge 0 to 1 forwards and so fills pgon1. Nothing walks it backwards, so
	// pgon2 stays at -1.
	EXPECT_EQ (triangle->GetConstEdge (0).pgon1, 0);
	EXPECT_EQ (triangle->GetConstEdge (0).pgon2, -1);
}

TEST_F (BodyBuilderTest, TakesOnlyFacesWhoseContoursCloseHeadToTail)
{
	Start ();
	// A square 0 1 2 3 with a square hole 4 5 6 7 inside it.
	for (const API_Coord3D& v : { API_Coord3D { 0, 0, 0 }, { 4, 0, 0 }, { 4, 4, 0 }, { 0, 4, 0 },
								  { 1, 1, 0 }, { 3, 1, 0 }, { 3, 3, 0 }, { 1, 3, 0 } })
		Vertex (v.x, v.y, v.z);
	// The outline's edges are 1 to 4 and the hole's 5 to 8, so 9 and -9 are the first numbers out
	// of range. The last edge of each square starts at its first corner, hence the minus when it
	// closes the contour.
	const Int32 o1 = Edge (0, 1), o2 = Edge (1, 2), o3 = Edge (2, 3), o4 = Edge (0, 3);
	const Int32 h1 = Edge (4, 5), h2 = Edge (5, 6), h3 = Edge (6, 7), h4 = Edge (4, 7);
	// Two kinds of refusal: a number that names no edge is a bad index, while existing edges that
	// do not form closed contours, or a misplaced 0, make an irregular polygon.
	const struct {
		const char*        what;
		std::vector<Int32> edges;
		GSErrCode          expected;
	} cases[] = {
		{ "an edge index past the last edge", { o1, o2, 9, -o4 }, APIERR_BADINDEX },
		{ "a negative index past the last edge", { o1, o2, o3, -9 }, APIERR_BADINDEX },
		{ "an edge walked against its sign", { o1, o2, o3, o4 }, APIERR_IRREGULARPOLY },
		{ "a contour that stops short", { o1, o2, o3 }, APIERR_IRREGULARPOLY },
		{ "edges that do not join", { o1, o3, o2, -o4 }, APIERR_IRREGULARPOLY },
		{ "a leading separator", { 0, o1, o2, o3, -o4 }, APIERR_IRREGULARPOLY },
		{ "a trailing separator", { o1, o2, o3, -o4, 0 }, APIERR_IRREGULARPOLY },
		{ "two separators in a row", { o1, o2, o3, -o4, 0, 0, h1, h2, h3, -h4 }, APIERR_IRREGULARPOLY },
		{ "a hole that does not close", { o1, o2, o3, -o4, 0, h1, h2, h3 }, APIERR_IRREGULARPOLY },
		{ "no edges", {}, APIERR_IRREGULARPOLY },
	};
	// The cases share one builder, so anything a refused face left in it would show in the polygon
	// count further down.
	for (const auto& c : cases)
		EXPECT_EQ (Face (c.edges), c.expected) << c.what;

	// The hole runs against the outline: h4 goes 4 to 7, -h3 to 6, -h2 to 5, and -h1 back to 4.
	ASSERT_EQ (Face ({ o1, o2, o3, -o4, 0, h4, -h3, -h2, -h1 }), NoError);
	const auto body = Finish ();
	ASSERT_TRUE (body);
	ASSERT_EQ (body->GetPolygonCount (), 1u) << "refused faces leave nothing behind";
	GS::Array<Int32>  vertices;
	GS::Array<UInt32> holeStarts;
	body->GetPolygonVertices (0, vertices, holeStarts);
	EXPECT_EQ (vertices, (GS::Array<Int32> { 0, 1, 2, 3, 4, 7, 6, 5 }));
	// Corners of all contours lie in one list. The outline takes places 0 to 3, so the hole starts
	// at place 4.
	EXPECT_EQ (holeStarts, (GS::Array<UInt32> { 4 }));
	for (UInt32 i = 0; i < body->GetEdgeCount (); ++i)
		EXPECT_TRUE (body->GetConstEdge (i).pgon1 == 0 || body->GetConstEdge (i).pgon2 == 0) << i;
}

TEST_F (BodyBuilderTest, EdgesNeedTwoDistinctExistingVertices)
{
	Start ();
	Vertex (0, 0, 0), Vertex (1, 0, 0);
	Int32 index = 0;
	// Only vertices 0 and 1 exist, so 2 is the first missing one.
	EXPECT_EQ (ACAPI_Body_AddEdge (builder, 0, 2, index), APIERR_BADINDEX);
	EXPECT_EQ (ACAPI_Body_AddEdge (builder, 1, 1, index), APIERR_BADPARS);
	// Vertices may be given in descending order. The two refused calls before this one used up no
	// number, so the edge is still the first.
	EXPECT_EQ (ACAPI_Body_AddEdge (builder, 1, 0, index), NoError);
	EXPECT_EQ (index, 1) << "edges count from 1, so that a face can negate them";
}

TEST_F (BodyBuilderTest, FacesTakeTheirOwnMaterialOrTheBodyMaterial)
{
	const Materials bodyMaterial = API_AttributeIndex (7);
	Start (&bodyMaterial);
	Vertex (0, 0, 0), Vertex (1, 0, 0), Vertex (0, 1, 0);
	const Int32 a = Edge (0, 1), b = Edge (1, 2), c = Edge (0, 2);
	ASSERT_EQ (Face ({ a, b, -c }, API_AttributeIndex (3)), NoError);
	// The same triangle from the other side: c goes 0 to 2, -b to 1, -a to 0. It names no
	// material, so its table entry is the body's 7.
	ASSERT_EQ (Face ({ c, -b, -a }), NoError);
	const auto body = Finish ();
	ASSERT_TRUE (body);
	const std::vector<Materials> table = MaterialTable ();
	ASSERT_EQ (table.size (), 2u);
	EXPECT_EQ (table[0].Get (), API_AttributeIndex (3));
	EXPECT_EQ (table[1].Get (), API_AttributeIndex (7));

	// Without a body material to fall back on, a face that names none gets an entry with no value.
	void* plain = nullptr;
	ASSERT_EQ (ACAPI_Body_Create (nullptr, nullptr, &plain), NoError);
	std::swap (plain, builder);
	Vertex (0, 0, 0), Vertex (1, 0, 0), Vertex (0, 1, 0);
	const Int32 d = Edge (0, 1), e = Edge (1, 2), f = Edge (0, 2);
	ASSERT_EQ (Face ({ d, e, -f }), NoError);
	GSPtr raw = reinterpret_cast<GSPtr> (materials);
	BMKillPtr (&raw);
	materials = nullptr;
	const auto bare = Finish ();
	ACAPI_Body_Dispose (&plain);
	ASSERT_EQ (MaterialTable ().size (), 1u);
	EXPECT_FALSE (MaterialTable ()[0].HasValue ());
}

TEST_F (BodyBuilderTest, EdgeStatusFollowsTheMorphToolsDefaultEdgeType)
{
	const struct {
		Int32  edgeType;
		UInt32 status;
	} cases[] = {
		{ 2, Modeler::MeshBodyEdgeHard },
		{ 1, Modeler::MeshBodyEdgeHard | Modeler::MeshBodyEdgeHidden },
		{ 0, Modeler::MeshBodyEdgeHidden },
	};
	// The edges are added once, before the default changes, and the same builder is finished for
	// each case. So the status has to follow the default in force at Finish, not the one at
	// AddEdge.
	Start ();
	Tetrahedron ();
	for (const auto& c : cases) {
		API_Element defaults = acstub::GetToolDefault (API_ElemType (API_MorphID));
		defaults.morph.edgeType = c.edgeType;
		acstub::SetToolDefault (defaults, {});
		GSPtr raw = reinterpret_cast<GSPtr> (materials);
		BMKillPtr (&raw);
		materials = nullptr;
		const auto body = Finish ();
		ASSERT_TRUE (body);
		EXPECT_EQ (body->GetConstEdge (0).status, c.status) << c.edgeType;
	}
}

TEST_F (BodyBuilderTest, InjectedFailuresReachTheCallerAndLeaveTheBuilderUsable)
{
	Start ();
	Tetrahedron ();
	const GSErrCode code = APIERR_MEMFULL;
	UInt32 vertex = 0;
	// An injected fault is spent by one call to the named function: Finish fails once below and
	// then succeeds with nothing reset in between.
	acstub::InjectFault ("ACAPI_Body_AddVertex", code);
	EXPECT_EQ (ACAPI_Body_AddVertex (builder, { 9, 9, 9 }, vertex), code);
	Int32 edge = 0;
	acstub::InjectFault ("ACAPI_Body_AddEdge", code);
	EXPECT_EQ (ACAPI_Body_AddEdge (builder, 0, 1, edge), code);
	acstub::InjectFault ("ACAPI_Body_AddPolygon", code);
	EXPECT_EQ (Face ({ e02, -e12, -e01 }), code);
	Modeler::MeshBody* body = nullptr;
	acstub::InjectFault ("ACAPI_Body_Finish", code);
	EXPECT_EQ (ACAPI_Body_Finish (builder, &body, &materials), code);
	EXPECT_EQ (body, nullptr);
	EXPECT_EQ (materials, nullptr);

	const auto finished = Finish ();
	ASSERT_TRUE (finished);
	// The counts are the plain tetrahedron's, so the failed vertex, edge and face calls added
	// nothing.
	EXPECT_EQ (finished->GetVertexCount (), 4u);
	EXPECT_EQ (finished->GetEdgeCount (), 6u);
	EXPECT_EQ (finished->GetPolygonCount (), 4u);

	acstub::InjectFault ("ACAPI_Body_Create", code);
	void* none = nullptr;
	EXPECT_EQ (ACAPI_Body_Create (nullptr, nullptr, &none), code);
	EXPECT_EQ (none, nullptr);
	// Dispose frees the builder even when it is made to fail, and takes a null one.
	acstub::InjectFault ("ACAPI_Body_Dispose", code);
	EXPECT_EQ (ACAPI_Body_Dispose (&builder), code);
	// The pointer is cleared despite the error code, so the second Dispose here and the one in
	// TearDown both get null.
	EXPECT_EQ (builder, nullptr);
	EXPECT_EQ (ACAPI_Body_Dispose (&builder), NoError);
	EXPECT_EQ (ACAPI_Body_AddVertex (nullptr, { 0, 0, 0 }, vertex), APIERR_BADPARS);
}

TEST_F (BodyBuilderTest, StartsFromACopyOfASourceBody)
{
	// Start passes no source body, so this test creates the builder itself.
	const Modeler::MeshBody box = acstub::BoxMeshBody ({ 1, 2, 3 });
	ASSERT_EQ (ACAPI_Body_Create (&box, nullptr, &builder), NoError);
	const auto copy = Finish ();
	ASSERT_TRUE (copy);
	EXPECT_EQ (copy->GetVertexCount (), box.GetVertexCount ());
	EXPECT_EQ (copy->GetEdgeCount (), box.GetEdgeCount ());
	EXPECT_EQ (copy->GetPolygonCount (), box.GetPolygonCount ());
	EXPECT_EQ (copy->GetStatus () & Modeler::MeshBodyClosed, Modeler::MeshBodyClosed);
	// The box's six faces get table entries although none of them was added through AddPolygon.
	EXPECT_EQ (MaterialTable ().size (), 6u);
}

}
