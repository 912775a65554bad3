// The polygon edit calls on a memo: a square with an arc on one edge and a square hole, edited
// and compared list by list, and refused edits that leave the memo as it was.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Copies a list into a new zeroed memory handle and returns it to the caller, who owns it. The
// tests hang the handles on a memo, and ACAPI_DisposeElemMemoHdls frees them with it. A braced
// list gives the compiler nothing to deduce T from, so such calls name the type.
template <typename T>
T** PolyEditTestHandle (const std::vector<T>& values)
{
	// The size is in bytes, so eleven coordinates ask for 11 * sizeof (API_Coord).
	T** handle = reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (values.size () * sizeof (T)), ALLOCATE_CLEAR, 0));
	for (size_t i = 0; i < values.size (); ++i)
		(*handle)[i] = values[i];
	return handle;
}

// Reads a handle back as a vector of its own. The length comes from the handle's size, not from
// the counts in the memo, so a list that an edit left too long or too short fails the comparison.
template <typename T>
std::vector<T> PolyEditTestList (T** handle)
{
	// A missing list reads as an empty one, so a case that expects no arcs holds whether the edit
	// drops the handle or shrinks it to nothing.
	if (handle == nullptr)
		return {};
	const size_t count = static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
	return std::vector<T> (*handle, *handle + count);
}

// What the tests compare of a memo: points as (x, y), arcs as (beg, end), the rest as numbers.
struct PolyEditState {
	// Entry 0 is the unused leading coordinate; it is compared like the others.
	std::vector<std::pair<double, double>> coords;
	// The index of each contour's closing coordinate after a leading 0: { 0, 5, 10 } puts the
	// outline at 1 to 5 and the hole at 6 to 10.
	std::vector<Int32>                     pends;
	// The arc angle is not part of the comparison.
	std::vector<std::pair<Int32, Int32>>   arcs;
	// Entry 0 holds the highest id given out so far, not the id of a vertex.
	std::vector<UInt32>                    ids;
	std::vector<double>                    trims;	// the side angles, which the fixture numbers
	std::vector<Int32>                     sides;

	// Compares all six lists in one go. Exact comparison of the doubles is enough, since the edits
	// move or copy them and compute none.
	bool operator== (const PolyEditState&) const = default;
};

// Only reads the handles and returns copies, so the state outlives the memo it was taken from.
PolyEditState ReadPolyEditState (const API_ElementMemo& memo)
{
	PolyEditState state;
	for (const API_Coord& c : PolyEditTestList (memo.coords))
		state.coords.push_back ({ c.x, c.y });
	state.pends = PolyEditTestList (memo.pends);
	for (const API_PolyArc& arc : PolyEditTestList (memo.parcs))
		state.arcs.push_back ({ arc.begIndex, arc.endIndex });
	state.ids = PolyEditTestList (memo.vertexIDs);
	for (const API_EdgeTrim& trim : PolyEditTestList (memo.edgeTrims))
		state.trims.push_back (trim.sideAngle);
	for (const API_AttributeIndex& side : PolyEditTestList (memo.sideMaterials))
		state.sides.push_back (side.ToInt32_Deprecated ());
	return state;
}

// A 4 m square (an arc on its edge from (4,0) to (4,4)) with a 1 m square hole; the edge data of
// coordinate i carries the number i. Edits leave the entries they do not move as they were; a
// closing coordinate takes its contour's new first vertex when the first one goes.
struct PolyEditFixture {
	API_ElementMemo memo {};

	PolyEditFixture ()
	{
		// Each contour repeats its first point at its end: (0, 0) stands at 1 and 5, (1, 1) at 6
		// and 10.
		memo.coords = PolyEditTestHandle<API_Coord> ({ {}, { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 }, { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } });
		memo.pends = PolyEditTestHandle<Int32> ({ 0, 5, 10 });
		memo.parcs = PolyEditTestHandle<API_PolyArc> ({ { 2, 3, 0.5 } });
		// Ids start again at 1 in the hole, and a closing coordinate carries the id of its
		// contour's first vertex. With 4 as the highest, the next new vertex gets 5.
		memo.vertexIDs = PolyEditTestHandle<UInt32> ({ 4, 1, 2, 3, 4, 1, 1, 2, 3, 4, 1 });
		std::vector<API_EdgeTrim> trims;
		std::vector<API_AttributeIndex> sides;
		// Runs to 10 inclusive: eleven entries, one for each coordinate and one for the unused
		// entry 0.
		for (Int32 i = 0; i <= 10; ++i) {
			trims.push_back ({ APIEdgeTrim_Vertical, static_cast<double> (i) });
			sides.push_back (API_AttributeIndex (i));
		}
		memo.edgeTrims = PolyEditTestHandle (trims);
		memo.sideMaterials = PolyEditTestHandle (sides);
	}
	// Frees the handles the constructor made, and whatever lists an edit left in the memo. A
	// fixture must therefore not be copied, or both copies would free the same handles.
	~PolyEditFixture () { ACAPI_DisposeElemMemoHdls (&memo); }
};

class PolygonEditStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

struct PolyEditCase {
	const char*                                  name;
	// Gets the case's own memo and may change it; its return value is compared with the code
	// below.
	std::function<GSErrCode (API_ElementMemo&)> edit;
	GSErrCode                                    code;
	PolyEditState                                expected;	// unused when the edit is refused
};

TEST_F (PolygonEditStandInTest, EditsKeepTheListsInStep)
{
	// The temporary fixture lives until the end of this statement, long enough to be read.
	const PolyEditState original = ReadPolyEditState (PolyEditFixture ().memo);
	// Expected lists follow from the shift of the indices. Removing vertex 1 moves (4, 0) down to
	// index 1 and into the closing coordinate, the contour ends go from 5 and 10 to 4 and 9, and
	// the arc from (2, 3) to (1, 2). Inserting at 2 does the reverse: the ends become 6 and 11,
	// the arc (3, 4), and the new point takes id 5 and a copy of edge 1's data, hence 0, 1, 1, 2.
	const std::vector<PolyEditCase> cases = {
		{ "the hole goes", [] (API_ElementMemo& m) { return ACAPI_Polygon_DeleteSubPoly (&m, 2); }, NoError,
		  { { { 0, 0 }, { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 }, { 0, 0 } }, { 0, 5 }, { { 2, 3 } }, { 4, 1, 2, 3, 4, 1 }, { 0, 1, 2, 3, 4, 5 }, { 0, 1, 2, 3, 4, 5 } } },
		{ "the first vertex goes: the closing one follows, the arc moves down", [] (API_ElementMemo& m) { Int32 node = 1; return ACAPI_Polygon_DeletePolyNode (&m, &node); }, NoError,
		  { { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 }, { 4, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } }, { 0, 4, 9 }, { { 1, 2 } },
			{ 4, 2, 3, 4, 2, 1, 2, 3, 4, 1 }, { 0, 2, 3, 4, 2, 6, 7, 8, 9, 10 }, { 0, 2, 3, 4, 2, 6, 7, 8, 9, 10 } } },
		{ "a vertex of the arc goes with the arc", [] (API_ElementMemo& m) { Int32 node = 3; return ACAPI_Polygon_DeletePolyNode (&m, &node); }, NoError,
		  { { { 0, 0 }, { 0, 0 }, { 4, 0 }, { 0, 4 }, { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } }, { 0, 4, 9 }, {},
			{ 4, 1, 2, 4, 1, 1, 2, 3, 4, 1 }, { 0, 1, 2, 4, 5, 6, 7, 8, 9, 10 }, { 0, 1, 2, 4, 5, 6, 7, 8, 9, 10 } } },
		{ "a new first edge point gets a fresh id and its edge's data", [] (API_ElementMemo& m) { Int32 node = 2; API_Coord c { 2, 0 }; return ACAPI_Polygon_InsertPolyNode (&m, &node, &c); }, NoError,
		  { { { 0, 0 }, { 0, 0 }, { 2, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 }, { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } }, { 0, 6, 11 }, { { 3, 4 } },
			{ 5, 1, 5, 2, 3, 4, 1, 1, 2, 3, 4, 1 }, { 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, { 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } } },
		{ "a point on the arc's edge straightens it", [] (API_ElementMemo& m) { Int32 node = 3; API_Coord c { 4, 2 }; return ACAPI_Polygon_InsertPolyNode (&m, &node, &c); }, NoError,
		  { { { 0, 0 }, { 0, 0 }, { 4, 0 }, { 4, 2 }, { 4, 4 }, { 0, 4 }, { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 } }, { 0, 6, 11 }, {},
			{ 5, 1, 2, 5, 3, 4, 1, 1, 2, 3, 4, 1 }, { 0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, { 0, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10 } } },
		{ "a triangle is appended as a hole", [] (API_ElementMemo& m) {
			  // The hole brings no ids and no edge data: its vertices get 5, 6 and 7, its closing
			  // point 5 again, and the edge entries are zero.
			  API_ElementMemo hole {};
			  hole.coords = PolyEditTestHandle<API_Coord> ({ {}, { 3, 3 }, { 3.5, 3 }, { 3.5, 3.5 }, { 3, 3 } });
			  hole.pends = PolyEditTestHandle<Int32> ({ 0, 4 });
			  // Counted within the hole's own memo. Appended after coordinate 10, the arc becomes
			  // (11, 12) and the contour end 4 becomes 14.
			  hole.parcs = PolyEditTestHandle<API_PolyArc> ({ { 1, 2, 0.3 } });
			  const GSErrCode err = ACAPI_Polygon_InsertSubPoly (&m, &hole);
			  // The edited memo is read only after this, so it must hold copies and not the hole's
			  // handles.
			  ACAPI_DisposeElemMemoHdls (&hole);
			  return err; }, NoError,
		  { { { 0, 0 }, { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 }, { 0, 0 }, { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 1, 1 }, { 3, 3 }, { 3.5, 3 }, { 3.5, 3.5 }, { 3, 3 } },
			{ 0, 5, 10, 14 }, { { 2, 3 }, { 11, 12 } }, { 7, 1, 2, 3, 4, 1, 1, 2, 3, 4, 1, 5, 6, 7, 5 },
			{ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0 }, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0, 0, 0 } } },
		{ "the outline cannot be removed", [] (API_ElementMemo& m) { return ACAPI_Polygon_DeleteSubPoly (&m, 1); }, APIERR_BADINDEX, {} },
		{ "no third contour", [] (API_ElementMemo& m) { return ACAPI_Polygon_DeleteSubPoly (&m, 3); }, APIERR_BADINDEX, {} },
		{ "a closing coordinate is no vertex to remove", [] (API_ElementMemo& m) { Int32 node = 5; return ACAPI_Polygon_DeletePolyNode (&m, &node); }, APIERR_BADINDEX, {} },
		{ "past the coordinates", [] (API_ElementMemo& m) { Int32 node = 11; return ACAPI_Polygon_DeletePolyNode (&m, &node); }, APIERR_BADINDEX, {} },
		{ "nothing goes in before a contour's first point", [] (API_ElementMemo& m) { Int32 node = 6; API_Coord c {}; return ACAPI_Polygon_InsertPolyNode (&m, &node, &c); }, APIERR_BADINDEX, {} },
		{ "a contour keeps 3 vertices", [] (API_ElementMemo& m) {
			  // The hole's second vertex, (2, 1). Its removal leaves three vertices and succeeds.
			  Int32 node = 7;
			  if (GSErrCode err = ACAPI_Polygon_DeletePolyNode (&m, &node); err != NoError)
				  return err;
			  // Index 7 now names (2, 2), which moved down. Taking it too would leave two
			  // vertices.
			  node = 7;
			  return ACAPI_Polygon_DeletePolyNode (&m, &node); }, APIERR_BADINDEX, {} },
		{ "a failed resize", [] (API_ElementMemo& m) {
			  // The third resize fails, not the first, so the edit is stopped partway and still
			  // has to leave every list as it was.
			  acstub::InjectFault ("BMReallocHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, 3);
			  return ACAPI_Polygon_DeleteSubPoly (&m, 2); }, APIERR_MEMFULL, {} },
		{ "an injected refusal", [] (API_ElementMemo& m) {
			  acstub::InjectFault ("ACAPI_Polygon_InsertSubPoly", APIERR_GENERAL);
			  return ACAPI_Polygon_InsertSubPoly (&m, &m); }, APIERR_GENERAL, {} },
	};
	for (const PolyEditCase& c : cases) {
		SCOPED_TRACE (c.name);
		// A fresh memo for each case, so no edit builds on the one before.
		PolyEditFixture fixture;
		EXPECT_EQ (c.edit (fixture.memo), c.code);
		const PolyEditState after = ReadPolyEditState (fixture.memo);
		if (c.code == NoError) {
			EXPECT_EQ (after, c.expected);
		} else if (std::string (c.name) != "a contour keeps 3 vertices") {
			// The case left out here removes one vertex with success before its refusal, so its
			// memo rightly differs from the original.
			EXPECT_EQ (after, original);
		}
		// Keeps an injected fault from reaching the next case's calls.
		acstub::ClearFaults ();
	}
}

TEST_F (PolygonEditStandInTest, EveryEditIsLoggedWithItsIndex)
{
	PolyEditFixture fixture;
	Int32 node = 2;
	API_Coord c { 2, 0 };
	ASSERT_EQ (ACAPI_Polygon_InsertPolyNode (&fixture.memo, &node, &c), NoError);
	// The new point sits at the index it was inserted at, so the same index takes it out again.
	ASSERT_EQ (ACAPI_Polygon_DeletePolyNode (&fixture.memo, &node), NoError);
	ASSERT_EQ (ACAPI_Polygon_DeleteSubPoly (&fixture.memo, 2), NoError);
	const std::vector<acstub::CallRecord> inserts = acstub::GetCalls ("ACAPI_Polygon_InsertPolyNode");
	const std::vector<acstub::CallRecord> deletes = acstub::GetCalls ("ACAPI_Polygon_DeletePolyNode");
	ASSERT_EQ (inserts.size (), 1u);
	ASSERT_EQ (deletes.size (), 1u);
	// The log keeps the index as text.
	EXPECT_EQ (inserts[0].key, "2");
	EXPECT_EQ (deletes[0].key, "2");
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Polygon_DeleteSubPoly").size (), 1u);
	// The inserted point and its removal leave the square as it was, with the id it used spent.
	const PolyEditState state = ReadPolyEditState (fixture.memo);
	EXPECT_EQ (state.pends, (std::vector<Int32> { 0, 5 }));
	EXPECT_EQ (state.ids, (std::vector<UInt32> { 5, 1, 2, 3, 4, 1 }));
}

}
