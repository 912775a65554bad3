// Morph bodies from JSON: shared edges with signed indices, holes, wire edges, unfilled faces, the
// refusals in their order, builder failures that leave the memo as it was, and a body read back
// from a morph's details building the same body again.
#include "Commands/Element/Details/MorphBodyDetails.hpp"
#include "Commands/Element/Common/MorphGeometry.hpp"
#include "Converters/ReadCheck.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Converters/MemoHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "Modeler/MeshBody.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

const API_Guid MorphGeometrySurface = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000c1");
// Registered as a fill type in SetUp, so a face that names it as its surface refers to an
// attribute that exists but is of the wrong kind.
const API_Guid MorphGeometryFill = APIGuidFromString ("3e5a0000-0000-4000-8000-0000000000c2");

json V (double x, double y, double z)
{
	return { { "x", x }, { "y", y }, { "z", z } };
}

// Faces, holes and wire edges all carry their indices under 'vertexIds', so this builds all three.
// The keys of extra are merged last and would replace an equal key.
json Face (std::vector<int> ids, json extra = json::object ())
{
	json face = { { "vertexIds", ids } };
	face.update (extra);
	return face;
}

// Vertices 0 (origin), 1 (x), 2 (y), 3 (z), the faces wound counter-clockwise seen from outside.
json Tetrahedron ()
{
	// Every edge is walked once in each direction: the first face goes 1→0 and the second 0→1.
	// Reversing a single face would break the opposite signs that the shared-edge test expects.
	return { { "vertices", { V (0, 0, 0), V (1, 0, 0), V (0, 1, 0), V (0, 0, 1) } },
			 { "polygons", { Face ({ 0, 2, 1 }), Face ({ 0, 1, 3 }), Face ({ 0, 3, 2 }), Face ({ 1, 2, 3 }) } } };
}

// Goes through JSON text, so the body takes the same parser as real input. A parse failure is
// recorded without stopping the caller, which then works on whatever the object holds.
GS::ObjectState MorphGeometryObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// Turns the logged key of each AddPolygon call back into numbers, one inner list per face in call
// order. The key "1,2,-3" gives { 1, 2, -3 }; a 0 inside a list separates the outline from a hole.
std::vector<std::vector<int>> LoggedFaceEdges ()
{
	std::vector<std::vector<int>> faces;
	for (const acstub::CallRecord& call : acstub::GetCalls ("ACAPI_Body_AddPolygon")) {
		std::vector<int> edges;
		size_t from = 0;
		while (from < call.key.size ()) {
			// After the last number find returns npos, which the minimum turns into the key's
			// length. The last piece is then cut correctly, and from ends up past the end, which
			// stops the loop.
			const size_t comma = std::min (call.key.find (',', from), call.key.size ());
			edges.push_back (std::stoi (call.key.substr (from, comma - from)));
			from = comma + 1;
		}
		faces.push_back (edges);
	}
	return faces;
}

// Each test gets a fresh host with one surface and one fill, and an empty memo. Build writes into
// that memo, and the tests then compare the memo with the calls that acstub logged on the way.
class MorphGeometryTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		surface = acstub::AddAttribute (API_MaterialID, "Morph Test Glass", nullptr, 0, MorphGeometrySurface);
		acstub::AddAttribute (API_FilltypeID, "Morph Test Hatch", nullptr, 0, MorphGeometryFill);
		// The tests count builder calls, so whatever the set-up logged is dropped before they
		// start.
		acstub::ClearCallLog ();
	}
	void TearDown () override
	{
		// Runs even when an ASSERT has left the test early, so a body still held by the memo is
		// released in that case too.
		ACAPI_DisposeElemMemoHdls (&memo);
		acstub::ResetStandIn ();
	}

	// Only the message is reset here. The memo keeps what it held, which the failure test relies
	// on; a test that needs an empty memo has to dispose it first.
	bool Build (const json& body)
	{
		message.Clear ();
		return BuildMorphBodyFromGeometry (MorphGeometryObject (body), memo, message);
	}

	// Every call that started a builder also released it.
	void ExpectBuildersReleased () const
	{
		// Counts from the last ClearCallLog, so loops that clear the log check each case
		// separately. Two zeros also pass, as for a body refused before any builder was started.
		EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_Create").size (), acstub::GetCalls ("ACAPI_Body_Dispose").size ());
	}

	// Owned by the fixture and filled by Build. Anything read from its body or material table is
	// valid only until the memo is disposed or built again.
	API_ElementMemo    memo {};
	GS::UniString      message;
	API_AttributeIndex surface {};
};

TEST_F (MorphGeometryTest, TetrahedronSharesEachEdgeBetweenTwoFacesWithOppositeSigns)
{
	ASSERT_TRUE (Build (Tetrahedron ())) << message.ToCStr ().Get ();
	// Four faces of three sides make 12 walks, and each edge serves two of them, which leaves 6
	// edges.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddEdge").size (), 6u);
	for (const acstub::CallRecord& call : acstub::GetCalls ("ACAPI_Body_AddEdge")) {
		// The key joins the two vertex numbers with a dash, so the first dash is the split point:
		// "0-2" gives 0 and 2.
		const size_t dash = call.key.find ('-');
		EXPECT_LT (std::stoi (call.key.substr (0, dash)), std::stoi (call.key.substr (dash + 1))) << "edges run from the smaller vertex";
	}
	// Gathers the signed uses under the edge number without its sign. Edge numbers start at 1, as
	// 0 could carry no sign and serves as the hole separator.
	std::map<int, std::vector<int>> uses;
	for (const std::vector<int>& face : LoggedFaceEdges ()) {
		EXPECT_EQ (face.size (), 3u);
		for (int edge : face)
			uses[std::abs (edge)].push_back (edge);
	}
	ASSERT_EQ (uses.size (), 6u);
	// A positive sign means the face walks the edge from its smaller to its larger vertex.
	// Numbered by first use, the first face 0→2→1 gives 1, -2, -3, and the second face 0→1→3 opens
	// with 3: edge 0-1 is used once each way.
	for (const auto& [edge, signs] : uses)
		EXPECT_EQ (signs.size () == 2 && signs[0] == -signs[1], true) << "edge " << edge;

	ASSERT_NE (memo.morphBody, nullptr);
	EXPECT_EQ (memo.morphBody->GetPolygonCount (), 4u);
	// The mask picks out the closed bit, so other status bits may change without failing this
	// check.
	EXPECT_EQ (memo.morphBody->GetStatus () & Modeler::MeshBodyClosed, Modeler::MeshBodyClosed);
	// The table has one entry per face although no face here names a surface.
	EXPECT_EQ (MemoPtrCount (memo.morphMaterialMapTable), 4u);
	ExpectBuildersReleased ();
}

// Each body breaks one rule, or breaks two to show which check comes first. The expected text
// therefore fixes the order of the checks as well as their wording.
TEST_F (MorphGeometryTest, RefusesBodiesInTheOrderOfItsChecks)
{
	const json fillId = Id (Text (MorphGeometryFill));
	// A body without 'bodyType' is held to the rules for solids, as the first case shows. The
	// other cases add this to get past the minimum of 4 vertices and 4 faces.
	const json surfaceOnly = { { "bodyType", "Surface" } };
	// Takes the base by value, so surfaceOnly stays unchanged for the next case. The merge is
	// shallow: a key present in both is replaced as a whole.
	const auto with = [] (json base, const json& extra) {
		base.update (extra);
		return base;
	};
	// Four vertices make 3 the last valid index, so the wire edge { 0, 4 } is refused for being
	// just one too high.
	const json quad = { V (0, 0, 0), V (1, 0, 0), V (1, 1, 0), V (0, 1, 0) };
	// The index 4294967298 is 2^32 + 2. Cut to 32 bits it would become 2, a valid vertex, so its
	// refusal shows that the range is checked on the full number. The unfilled face builds despite
	// its bad surface and its one-vertex hole, because neither is checked once 'filled' is false.
	// The face { 0, 0, 1 } passes the count and range checks and fails only when its edges are
	// built.
	const struct {
		const char* what;
		json        body;
		const char* message;	// null: it builds
	} cases[] = {
		{ "a solid of three faces", { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 2 }), Face ({ 0, 2, 3 }), Face ({ 1, 2, 3 }) } } },
		  "A Solid Morph body needs at least 4 vertices and 4 faces to form a closed volume." },
		{ "the same as a surface", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 2 }), Face ({ 0, 2, 3 }), Face ({ 1, 2, 3 }) } } }),
		  nullptr },
		{ "a solid of wire edges only", { { "vertices", quad }, { "wireEdges", { Face ({ 0, 1 }), Face ({ 1, 2 }), Face ({ 2, 3 }), Face ({ 3, 0 }) } } },
		  "A Solid Morph body needs at least 4 vertices and 4 faces to form a closed volume." },
		{ "a surface of one wire edge", with (surfaceOnly, { { "vertices", { V (0, 0, 0), V (1, 0, 0) } }, { "wireEdges", { Face ({ 0, 1 }) } } }),
		  nullptr },
		{ "a surface of one vertex", with (surfaceOnly, { { "vertices", { V (0, 0, 0) } }, { "wireEdges", { Face ({ 0, 0 }) } } }),
		  "A Morph body needs at least 2 vertices and 1 face or wire edge." },
		{ "a surface of nothing but vertices", with (surfaceOnly, { { "vertices", quad } }),
		  "A Morph body needs at least 2 vertices and 1 face or wire edge." },
		{ "vertices that are not all objects", with (surfaceOnly, { { "vertices", { V (0, 0, 0), 5, V (1, 0, 0) } }, { "wireEdges", { Face ({ 0, 1 }) } } }),
		  "A Morph body needs at least 2 vertices and 1 face or wire edge." },
		{ "a face of two vertices", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1 }) } } }),
		  "Every face needs at least 3 vertices." },
		{ "a face past the last vertex", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 5 }) } } }),
		  "A face or hole references a vertex index that is out of range." },
		{ "a face with a negative index", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, -1, 2 }) } } }),
		  "A face or hole references a vertex index that is out of range." },
		{ "a face with an index past 32 bits", with (surfaceOnly, { { "vertices", quad }, { "polygons", { { { "vertexIds", { 0, 1, 4294967298.0 } } } } } }),
		  "A face or hole references a vertex index that is out of range." },
		{ "a hole of two vertices", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 2, 3 }, { { "holes", { Face ({ 0, 1 }) } } }) } } }),
		  "Every hole needs at least 3 vertices." },
		{ "a hole past the last vertex", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 2, 3 }, { { "holes", { Face ({ 0, 1, 7 }) } } }) } } }),
		  "A face or hole references a vertex index that is out of range." },
		{ "a face surface that is a fill", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 1, 2, 3 }, { { "surfaceId", fillId } }) } } }),
		  "Invalid per-face surface." },
		{ "an unfilled face with a bad surface and a bad hole", with (surfaceOnly, { { "vertices", quad },
		  { "polygons", { Face ({ 0, 1, 2, 3 }, { { "filled", false }, { "surfaceId", fillId }, { "holes", { Face ({ 0 }) } } }) } } }),
		  nullptr },
		{ "a face that repeats a vertex in a row", with (surfaceOnly, { { "vertices", quad }, { "polygons", { Face ({ 0, 0, 1 }) } } }),
		  "Failed to build one of the morph's faces - check winding order and vertex indices." },
		{ "a wire edge of three indices", with (surfaceOnly, { { "vertices", quad }, { "wireEdges", { Face ({ 0, 1, 2 }) } } }),
		  "Every wire edge needs exactly 2 vertex indices." },
		{ "a wire edge past the last vertex", with (surfaceOnly, { { "vertices", quad }, { "wireEdges", { Face ({ 0, 4 }) } } }),
		  "A wire edge references a vertex index that is out of range." },
		{ "faces are checked before wire edges", with (surfaceOnly, { { "vertices", quad }, { "wireEdges", { Face ({ 0, 9 }) } },
		  { "polygons", { Face ({ 0, 1 }) } } }),
		  "Every face needs at least 3 vertices." },
	};
	for (const auto& c : cases) {
		// A refused build leaves the memo alone, so a body from the case before would still be
		// there and upset the null checks below.
		ACAPI_DisposeElemMemoHdls (&memo);
		acstub::ClearCallLog ();
		const bool built = Build (c.body);
		if (c.message == nullptr) {
			EXPECT_TRUE (built) << c.what << ": " << message.ToCStr ().Get ();
			EXPECT_NE (memo.morphBody, nullptr) << c.what;
		} else {
			EXPECT_FALSE (built) << c.what;
			EXPECT_EQ (message, GS::UniString (c.message)) << c.what << ": " << message.ToCStr ().Get ();
			EXPECT_EQ (memo.morphBody, nullptr) << c.what;
			EXPECT_EQ (memo.morphMaterialMapTable, nullptr) << c.what;
		}
		// Covers both kinds of refusal: those raised before a builder exists and those raised
		// halfway, such as the repeated vertex.
		ExpectBuildersReleased ();
	}
}

TEST_F (MorphGeometryTest, HoleEdgesFollowTheOutlineAfterASeparatorAndFacesKeepTheirSurface)
{
	// The hole runs 4→6→5, clockwise seen from above, against the counter-clockwise outline.
	const json body = { { "bodyType", "Surface" },
						{ "vertices", { V (0, 0, 0), V (4, 0, 0), V (4, 4, 0), V (0, 4, 0), V (1, 1, 0), V (3, 1, 0), V (3, 3, 0) } },
						{ "polygons", { Face ({ 0, 1, 2, 3 }, { { "holes", { Face ({ 4, 6, 5 }) } }, { "surfaceId", Id (Text (MorphGeometrySurface)) } }) } } };
	ASSERT_TRUE (Build (body)) << message.ToCStr ().Get ();
	const auto faces = LoggedFaceEdges ();
	// Fatal on purpose, since the next check reads the first face.
	ASSERT_EQ (faces.size (), 1u);
	// Outline 0→1, 1→2, 2→3, 3→0 (edge 0-3 walked backwards), then the hole 4→6, 6→5, 5→4.
	EXPECT_EQ (faces[0], (std::vector<int> { 1, 2, 3, -4, 0, 5, -6, -7 }));
	ASSERT_NE (memo.morphBody, nullptr);
	GS::Array<Int32>  vertices;
	GS::Array<UInt32> holeStarts;
	// Holds, for each hole, the position in the vertex list where it begins. The outline takes
	// positions 0 to 3, so the only hole starts at 4; unlike the edge list, this list has no
	// separator.
	memo.morphBody->GetPolygonVertices (0, vertices, holeStarts);
	EXPECT_EQ (vertices, (GS::Array<Int32> { 0, 1, 2, 3, 4, 6, 5 }));
	EXPECT_EQ (holeStarts, (GS::Array<UInt32> { 4 }));
	// A hole adds no entry of its own: one face, one surface.
	ASSERT_EQ (MemoPtrCount (memo.morphMaterialMapTable), 1u);
	ASSERT_TRUE (memo.morphMaterialMapTable[0].HasValue ());
	EXPECT_EQ (memo.morphMaterialMapTable[0].Get (), surface);
}

TEST_F (MorphGeometryTest, WireEdgesAndUnfilledFacesAddOnlyEdgesNotYetThere)
{
	json body = Tetrahedron ();
	// Appended after the four corners, so it gets index 4, which the wire edges and the unfilled
	// face below refer to.
	body["vertices"].push_back (V (2, 2, 2));
	// 1-0 is an edge of the faces already; 3-4 is new. The unfilled face adds 2-4 and 1-4.
	body["wireEdges"] = { Face ({ 1, 0 }), Face ({ 3, 4 }) };
	body["polygons"].push_back (Face ({ 1, 2, 4 }, { { "filled", false } }));
	ASSERT_TRUE (Build (body)) << message.ToCStr ().Get ();
	// 6 edges from the tetrahedron, 1 from the wire edge 3-4 and 2 from the unfilled face, whose
	// third side 1-2 exists already: 9 in all.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddEdge").size (), 9u);
	// The unfilled face contributes its edges but no polygon, so the count stays at the four
	// filled faces.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Body_AddPolygon").size (), 4u);
	ASSERT_NE (memo.morphBody, nullptr);
	EXPECT_EQ (memo.morphBody->GetEdgeCount (), 9u);
	EXPECT_EQ (memo.morphBody->GetStatus () & Modeler::MeshBodyClosed, 0u) << "wire edges have no faces";
}

TEST_F (MorphGeometryTest, BuilderFailuresAreReportedAndLeaveTheMemoAsItWas)
{
	// A body the memo held before: a refused rebuild must keep it.
	memo.morphBody = new Modeler::MeshBody (acstub::BoxMeshBody ({ 1, 1, 1 }));
	json wired = Tetrahedron ();
	// Both edges belong to faces already, so they cause no AddEdge call. Only 2-4, added below, is
	// new, which makes it the seventh call after the six of the faces.
	wired["wireEdges"] = { Face ({ 0, 3 }), Face ({ 1, 3 }) };
	wired["vertices"].push_back (V (3, 3, 3));
	wired["wireEdges"].push_back (Face ({ 2, 4 }));
	// The number picks which call of the function fails. For AddEdge, the 4th call falls among the
	// faces and the 7th on the wire edge, hence the two different messages; this holds only while
	// faces are built before wire edges.
	const struct {
		const char* function;
		int         nth;
		const char* message;
	} cases[] = {
		{ "ACAPI_Body_Create", 1, "Failed to start building the morph body." },
		{ "ACAPI_Body_AddVertex", 3, "Failed to add a vertex to the morph body." },
		{ "ACAPI_Body_AddEdge", 4, "Failed to build one of the morph's faces - check winding order and vertex indices." },
		{ "ACAPI_Body_AddEdge", 7, "Failed to add a wire edge to the morph body." },
		{ "ACAPI_Body_AddPolygon", 2, "Failed to build one of the morph's faces - check winding order and vertex indices." },
		{ "ACAPI_Body_Finish", 1, "Failed to finalize the morph body." },
		{ "BMAllocatePtr", 1, "Failed to finalize the morph body." },
	};
	for (const auto& c : cases) {
		acstub::ClearCallLog ();
		acstub::InjectFault (c.function, APIERR_MEMFULL, acstub::FaultMode::Nth, c.nth);
		EXPECT_FALSE (Build (wired)) << c.function << " " << c.nth;
		// Removed before the checks, so that no fault reaches the next case or the successful
		// build at the end.
		acstub::ClearFaults ();
		EXPECT_EQ (message, GS::UniString (c.message)) << c.function << " " << c.nth << ": " << message.ToCStr ().Get ();
		ASSERT_NE (memo.morphBody, nullptr);
		// The old box has 8 vertices and the new body 5, so the count tells which of the two the
		// memo holds.
		EXPECT_EQ (memo.morphBody->GetVertexCount (), 8u) << c.function;
		ExpectBuildersReleased ();
	}
	ASSERT_TRUE (Build (wired)) << message.ToCStr ().Get ();
	EXPECT_EQ (memo.morphBody->GetVertexCount (), 5u) << "a body built whole replaces the old one";
}

// The body that a morph's details give back builds the same body again.
TEST_F (MorphGeometryTest, BodyReadBackFromTheDetailsBuildsTheSameBody)
{
	json body = Tetrahedron ();
	body["vertices"].push_back (V (2, 0, 0));
	// Vertices 5 to 7 form a small triangle inside the bottom face, used both for its hole and for
	// the face that fills it.
	body["vertices"].push_back (V (0.2, 0.2, 0));
	body["vertices"].push_back (V (0.6, 0.2, 0));
	body["vertices"].push_back (V (0.2, 0.6, 0));
	body["polygons"][0] = Face ({ 0, 2, 1 }, { { "holes", { Face ({ 5, 7, 6 }) } }, { "surfaceId", Id (Text (MorphGeometrySurface)) } });
	// Fills the hole with a face of its own. It walks 5→6→7 while the hole walks 5→7→6, so the
	// three edges they share are used once in each direction.
	body["polygons"].push_back (Face ({ 5, 6, 7 }));
	body["wireEdges"] = { Face ({ 1, 4 }) };
	body["bodyType"] = "Solid";
	ASSERT_TRUE (Build (body)) << message.ToCStr ().Get ();
	// Copied by value, because the memo's body is released before the second build and is needed
	// afterwards for the comparison.
	const Modeler::MeshBody built = *memo.morphBody;

	API_Element morph = acstub::GetToolDefault (API_ElemType (API_MorphID));
	// Starts as an error, so the check below also fails if the command never ran the lambda. The
	// lambda itself returns NoError in any case, which leaves this variable as the only sign of a
	// failed creation.
	GSErrCode created = APIERR_GENERAL;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Morph", [&] {
		created = ACAPI_Element_Create (&morph, &memo);
		return NoError;
	}), NoError);
	ASSERT_EQ (created, NoError);
	GS::ObjectState details;
	ReadCheck reads;
	AddMorphBodyFromMemo (morph, details, reads);
	EXPECT_FALSE (reads.Failed ());
	// Passes through text again, so the second build sees the body just as a client would send it
	// back.
	const json readBack = json::parse (GS::ObjectStateToJSON (*details.GetObject ("body")));
	ASSERT_TRUE (readBack.contains ("polygons")) << readBack.dump ();
	EXPECT_EQ (readBack["polygons"][0]["holes"], json ({ Face ({ 5, 7, 6 }) }));
	EXPECT_EQ (readBack["polygons"][0]["surfaceId"], Id (Text (MorphGeometrySurface)));
	EXPECT_EQ (readBack["wireEdges"], json ({ Face ({ 1, 4 }) }));

	// Emptied first, so that everything compared below can only come from the second build.
	ACAPI_DisposeElemMemoHdls (&memo);
	ASSERT_TRUE (Build (readBack)) << message.ToCStr ().Get ();
	const Modeler::MeshBody& again = *memo.morphBody;
	// The counts must agree before the loops run, since these index both bodies with the limits of
	// the first.
	ASSERT_EQ (again.GetVertexCount (), built.GetVertexCount ());
	ASSERT_EQ (again.GetEdgeCount (), built.GetEdgeCount ());
	ASSERT_EQ (again.GetPolygonCount (), built.GetPolygonCount ());
	// Compared position by position: the same edges created in another order would fail, because
	// the read-back has to keep the numbering too.
	for (UInt32 i = 0; i < built.GetEdgeCount (); ++i) {
		EXPECT_EQ (again.edges[i].vert1, built.edges[i].vert1) << i;
		EXPECT_EQ (again.edges[i].vert2, built.edges[i].vert2) << i;
		EXPECT_EQ (again.edges[i].pgon1, built.edges[i].pgon1) << i;
		EXPECT_EQ (again.edges[i].pgon2, built.edges[i].pgon2) << i;
	}
	for (UInt32 f = 0; f < built.GetPolygonCount (); ++f) {
		EXPECT_EQ (again.polygons[f].vertices, built.polygons[f].vertices) << f;
		EXPECT_EQ (again.polygons[f].holeStarts, built.polygons[f].holeStarts) << f;
	}
	// Four faces of the tetrahedron and the one that fills the hole. Only face 0 was given a
	// surface, and face 1 must still have none after the round trip.
	ASSERT_EQ (MemoPtrCount (memo.morphMaterialMapTable), 5u);
	EXPECT_EQ (memo.morphMaterialMapTable[0].Get (), surface);
	EXPECT_FALSE (memo.morphMaterialMapTable[1].HasValue ());
}

}
