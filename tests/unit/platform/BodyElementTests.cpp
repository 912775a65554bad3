// The stand-in's morphs, stairs and railings: their memos through GetMemo and the project file.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

class BodyElementTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

Modeler::MeshBody FaceWithHoles ()
{
	// A plain box would not show whether holes, hidden edges or a cleared status get lost. The
	// added edge is the 13th, runs to vertex 7, the last of the box's eight, and has -1 in place
	// of both polygons.
	Modeler::MeshBody body = acstub::BoxMeshBody ({ 2, 2, 2 });
	body.polygons[0].holeStarts = { 2, 3 };
	body.edges.push_back ({ 0, 7, -1, -1, Modeler::MeshBodyEdgeHidden });
	body.status = 0;
	return body;
}

bool SameBody (const Modeler::MeshBody& a, const Modeler::MeshBody& b)
{
	// The counts must match first, because the loops below index b by the sizes of a.
	if (a.status != b.status || a.vertices.size () != b.vertices.size () || a.edges.size () != b.edges.size () ||
		a.polygons.size () != b.polygons.size ())
		return false;
	for (size_t i = 0; i < a.vertices.size (); ++i)
		if (a.vertices[i].x != b.vertices[i].x || a.vertices[i].y != b.vertices[i].y || a.vertices[i].z != b.vertices[i].z)
			return false;
	for (size_t i = 0; i < a.edges.size (); ++i) {
		const auto& e = a.edges[i];
		const auto& f = b.edges[i];
		if (e.vert1 != f.vert1 || e.vert2 != f.vert2 || e.pgon1 != f.pgon1 || e.pgon2 != f.pgon2 || e.status != f.status)
			return false;
	}
	for (size_t i = 0; i < a.polygons.size (); ++i)
		if (a.polygons[i].vertices != b.polygons[i].vertices || a.polygons[i].holeStarts != b.polygons[i].holeStarts)
			return false;
	return true;
}

TEST_F (BodyElementTest, TheBoxBodyIsClosedWithEachEdgeBetweenTwoFaces)
{
	const Modeler::MeshBody box = acstub::BoxMeshBody ({ 1, 2, 3 });
	EXPECT_EQ (box.GetVertexCount (), 8u);
	EXPECT_EQ (box.GetPolygonCount (), 6u);
	ASSERT_EQ (box.GetEdgeCount (), 12u);
	for (UInt32 i = 0; i < box.GetEdgeCount (); ++i) {
		const Modeler::MeshBodyEdge& edge = box.GetConstEdge (i);
		EXPECT_GE (edge.pgon1, 0) << i;
		EXPECT_GE (edge.pgon2, 0) << i;
		EXPECT_NE (edge.pgon1, edge.pgon2) << i;
		EXPECT_EQ (edge.status, Modeler::MeshBodyEdgeHard) << i;
	}
	// Masked, so other status bits may be set without failing the test.
	EXPECT_EQ (box.GetStatus () & Modeler::MeshBodyClosed, Modeler::MeshBodyClosed);
}

TEST_F (BodyElementTest, AMorphBodyAndItsFaceSurfacesComeBackFromGetMemoAndTheFile)
{
	const std::vector<APIOptional<API_AttributeIndex>> surfaces { API_AttributeIndex (1), APIOptional<API_AttributeIndex> () };
	const API_Guid morph = acstub::AddMorph (FaceWithHoles (), { 1, 2, 3 }, 0, surfaces);
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");

	API_ElementMemo memo {};
	ASSERT_EQ (ACAPI_Element_GetMemo (morph, &memo, APIMemoMask_MorphBody | APIMemoMask_MorphMaterials), NoError);
	ASSERT_NE (memo.morphBody, nullptr);
	EXPECT_TRUE (SameBody (*memo.morphBody, FaceWithHoles ()));
	ASSERT_NE (memo.morphMaterialMapTable, nullptr);
	// The table is a bare pointer, so its length is read from the allocation: two entries, the
	// empty one included.
	ASSERT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.morphMaterialMapTable)), GSSize (2 * sizeof (APIOptional<API_AttributeIndex>)));
	EXPECT_TRUE (memo.morphMaterialMapTable[0].HasValue ());
	EXPECT_FALSE (memo.morphMaterialMapTable[1].HasValue ());
	ACAPI_DisposeElemMemoHdls (&memo);
}

TEST_F (BodyElementTest, StairAndRailingMemosAreStoredAsGiven)
{
	// A railing claiming more than its memo holds, and a stair base line without a closing point.
	const API_Guid railing = acstub::AddRailing ({ { 0, 0 }, { 2, 0 } }, 1.0);
	API_Element record {};
	acstub::ElementMemoData memo;
	ASSERT_TRUE (acstub::GetStoredElement (railing, record, &memo));
	record.railing.nSegments = 5;
	ASSERT_TRUE (acstub::SetStoredElement (record, memo));
	const API_Guid stair = acstub::AddStraightStair ({ 1, 1 }, { 4, 1 }, 1.0, 3.0, 18);
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");

	ASSERT_TRUE (acstub::GetStoredElement (railing, record, &memo));
	EXPECT_EQ (record.railing.nSegments, 5u);
	EXPECT_EQ (memo.railingSegments->size (), 1u);
	ASSERT_TRUE (acstub::GetStoredElement (stair, record, &memo));
	EXPECT_EQ (record.stair.offset.x, 1.0);
	ASSERT_EQ (memo.coords->size (), 3u);
	// Coordinates are kept relative to the stair's offset: the end at x = 4 less the offset of 1
	// gives 3.
	EXPECT_EQ ((*memo.coords)[2].x, 3.0);
	EXPECT_EQ (*memo.pends, (std::vector<Int32> { 0, 2 }));
}

TEST_F (BodyElementTest, AMalformedMorphBodyInTheFileIsRefusedByPlace)
{
	acstub::AddMorph (acstub::BoxMeshBody ({ 1, 1, 1 }), { 0, 0, 0 });
	const std::string saved = acstub::SaveProjectText ();
	// The file may be indented: find the first edge whatever its spacing.
	std::string text = saved;
	const size_t edges = text.find ("\"edges\"");
	ASSERT_NE (edges, std::string::npos);
	// The inner search finds the bracket opening the edge list, and the outer one, starting a
	// character later, finds the bracket of the first edge.
	const size_t open = text.find ('[', text.find ('[', edges) + 1);
	const size_t close = text.find (']', open);
	// Three numbers stand where an edge has five fields; the + 1 takes the closing bracket along.
	text.replace (open, close - open + 1, "[0, 2, 0]");
	const std::string problem = acstub::OpenProjectText (text);
	EXPECT_NE (problem.find ("morphBody.edges[0]"), std::string::npos) << problem;
	// A refused text must leave the open project as it was, so saving again gives the same text.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

}
