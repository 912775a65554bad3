// The stand-in's stair solver: step values settled against the height and the walking line,
// winder turns at inner corners, the memo it rewrites, its refusals, and new stairs laid out by it.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

class StairStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Nothing here checks that the values agree. They fit when stepNum * riserHeight equals the height
// and (stepNum - 1) * treadDepth equals the walking line, because the last riser ends the flight
// without a going after it.
API_Element StairRecord (double totalHeight, Int32 stepNum, double riserHeight, double treadDepth, double flightWidth = 1.0)
{
	API_Element element {};
	element.header.type = API_ElemType (API_StairID);
	element.stair.totalHeight = totalHeight;
	element.stair.stepNum = stepNum;
	element.stair.riserHeight = riserHeight;
	element.stair.treadDepth = treadDepth;
	element.stair.flightWidth = flightWidth;
	return element;
}

// A baseline memo as the add-on hands it to the solver: tables, counts and per-point data.
struct StairTestMemo {
	// Points go in from index 1 and slot 0 stays zeroed, so n points need n + 1 coordinates and
	// the contour end in pends[1] is n itself. With withData false the two per-point tables stay
	// null.
	explicit StairTestMemo (const std::vector<API_Coord>& points, bool withData = true)
	{
		const size_t n = points.size ();
		memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> ((n + 1) * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
		memo.pends = reinterpret_cast<Int32**> (BMAllocateHandle (2 * sizeof (Int32), ALLOCATE_CLEAR, 0));
		for (size_t i = 0; i < n; ++i)
			(*memo.coords)[i + 1] = points[i];
		(*memo.pends)[1] = static_cast<Int32> (n);
		memo.stairBaseLine = { static_cast<Int32> (n), 1, 0 };
		if (!withData)
			return;
		memo.stairBaseLineVertexData = reinterpret_cast<API_StairBaseLineVertexData*> (
			BMAllocatePtr (static_cast<GSSize> (n * sizeof (API_StairBaseLineVertexData)), ALLOCATE_CLEAR, 0));
		// The edge table has one entry more than there are points, the vertex table exactly one
		// per point: two points give three edge entries and two vertex entries. Both are indexed
		// from 0, unlike the coordinates.
		memo.stairBaseLineEdgeData = reinterpret_cast<API_StairBaseLineEdgeData*> (
			BMAllocatePtr (static_cast<GSSize> ((n + 1) * sizeof (API_StairBaseLineEdgeData)), ALLOCATE_CLEAR, 0));
		for (size_t i = 0; i < n; ++i)
			memo.stairBaseLineVertexData[i] = { 1, 1, 0 };
		for (size_t i = 0; i <= n; ++i)
			memo.stairBaseLineEdgeData[i] = { 1, 0 };
	}
	~StairTestMemo () { ACAPI_DisposeElemMemoHdls (&memo); }
	// The destructor disposes the handles, so a copy would dispose them a second time.
	StairTestMemo (const StairTestMemo&) = delete;
	StairTestMemo& operator= (const StairTestMemo&) = delete;

	std::vector<API_Coord> Points () const
	{
		// The count is read from the memo at the time of the call, so after a solve this gives the
		// rewritten baseline. The + 1 skips the unused slot 0.
		return std::vector<API_Coord> (*memo.coords + 1, *memo.coords + 1 + memo.stairBaseLine.nCoords);
	}

	API_ElementMemo memo {};
};

// A baseline that cannot be solved still returns NoError and is told apart by the solution value
// alone. The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a
// value.
API_StairSolutionID Solve (API_Element& stair, StairTestMemo& memo)
{
	API_StairSolutionID solution = APIStairSolution_NotSolved;
	EXPECT_EQ (ACAPI_HierarchicalEditing_SolveStair (&stair, &memo.memo, &solution), NoError);
	return solution;
}

TEST_F (StairStandInTest, StraightStairsSettleTheirStepValues)
{
	// The first case fits as given: 18 risers of 3.0 / 18 make 3 m and 17 goings of 0.2 make 3.4
	// m. In the second, 18 risers of 0.2 would climb 3.6 m, so it is settled at 17 risers and 16
	// goings of 3.2 / 16 = 0.2. The 1 m line ends at 7 risers, with goings of 1.0 / 6.
	struct Case {
		const char*         name;
		double              length;
		Int32               stepNum;
		double              riserHeight;
		double              treadDepth;
		API_StairSolutionID solution;
		Int32               solvedSteps;	// the riser count afterwards
	};
	// 3 m high; a comfortable riser gives 17 risers.
	const Case cases[] = {
		{ "values that fit stay", 3.4, 18, 3.0 / 18, 0.2, APIStairSolution_Correct, 18 },
		{ "a riser that does not fit", 3.2, 18, 0.2, 3.2 / 17, APIStairSolution_Solved, 17 },
		{ "a going that does not fit", 3.2, 17, 3.0 / 17, 0.3, APIStairSolution_Solved, 17 },
		{ "a walking line too short for 17 goings", 1.0, 17, 0.1, 0.3, APIStairSolution_Solved, 7 },
		{ "one riser cannot fit", 3.2, 1, 3.0, 3.2, APIStairSolution_Solved, 17 },
		{ "shorter than one going", 0.1, 17, 3.0 / 17, 0.1, APIStairSolution_NotSolved, 17 },
		{ "zero length", 0.0, 17, 3.0 / 17, 0.1, APIStairSolution_NotSolved, 17 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		API_Element stair = StairRecord (3.0, c.stepNum, c.riserHeight, c.treadDepth);
		// The line starts away from the origin, so its length has to come from the difference of
		// its points, not from the end point's coordinates.
		StairTestMemo memo ({ { 1, 1 }, { 1 + c.length, 1 } });
		ASSERT_EQ (Solve (stair, memo), c.solution);
		EXPECT_EQ (stair.stair.stepNum, c.solvedSteps);
		EXPECT_EQ (memo.memo.parcs, nullptr);
		EXPECT_EQ (memo.Points ().size (), 2u);
		if (c.solution == APIStairSolution_Solved) {
			EXPECT_DOUBLE_EQ (stair.stair.riserHeight, 3.0 / c.solvedSteps);
			EXPECT_DOUBLE_EQ (stair.stair.treadDepth, c.length / (c.solvedSteps - 1));
		} else {
			// This branch takes both Correct and NotSolved. In either case the record must come
			// back untouched, hence the exact comparison instead of one with a tolerance.
			EXPECT_EQ (stair.stair.riserHeight, c.riserHeight);
			EXPECT_EQ (stair.stair.treadDepth, c.treadDepth);
		}
	}
}

TEST_F (StairStandInTest, AWalkingLineLongerThanAnyNumberIsNotSolved)
{
	// All coordinates are finite. In the first line a single leg of 2e308 already exceeds the
	// range of a double; in the second each leg of 1e308 can be held and it is their sum that
	// overflows.
	for (const std::vector<API_Coord>& points : { std::vector<API_Coord> { { -1e308, 0 }, { 1e308, 0 } },
												  std::vector<API_Coord> { { 0, 0 }, { 1e308, 0 }, { 1e308, 1e308 } } }) {
		API_Element stair = StairRecord (3.0, 17, 0.2, 0.25);
		StairTestMemo memo (points);
		EXPECT_EQ (Solve (stair, memo), APIStairSolution_NotSolved);
		EXPECT_EQ (stair.stair.treadDepth, 0.25);
	}
}

TEST_F (StairStandInTest, InnerCornersBecomeWinderTurns)
{
	// A U: left turns at (4, 0) and (4, 3); the turns keep to half the 1 m flight width.
	API_Element stair = StairRecord (3.0, 17, 3.0 / 17, 0.25);
	StairTestMemo memo ({ { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } });
	// A fatal check, since the comparisons below rely on a rewritten baseline.
	ASSERT_EQ (Solve (stair, memo), APIStairSolution_Solved);
	const std::vector<API_Coord> points = memo.Points ();
	// Each corner gives way to two points 0.5 before and after it: (4, 0) becomes (3.5, 0) and (4,
	// 0.5). At a right angle that distance is also the radius of the arc between them.
	const std::vector<API_Coord> expected { { 0, 0 }, { 3.5, 0 }, { 4, 0.5 }, { 4, 2.5 }, { 3.5, 3 }, { 0, 3 } };
	ASSERT_EQ (points.size (), expected.size ());
	for (size_t i = 0; i < points.size (); ++i) {
		EXPECT_NEAR (points[i].x, expected[i].x, 1e-12) << i;
		EXPECT_NEAR (points[i].y, expected[i].y, 1e-12) << i;
	}
	const API_StairPolyCounts counts = memo.memo.stairBaseLine;
	EXPECT_EQ ((std::vector<Int32> { counts.nCoords, counts.nSubPolys, counts.nArcs }), (std::vector<Int32> { 6, 1, 2 }));
	EXPECT_EQ ((*memo.memo.pends)[1], 6);
	// The arc table has no unused first slot, so two arcs take exactly two records. The size must
	// hold before the loop reads them.
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.memo.parcs)), static_cast<GSSize> (2 * sizeof (API_PolyArc)));
	for (Int32 i = 0; i < 2; ++i) {
		const API_PolyArc& arc = (*memo.memo.parcs)[i];
		// Arc ends are point numbers counted from 1: the first arc joins points 2 and 3, the
		// second points 4 and 5.
		EXPECT_EQ (arc.begIndex, 2 + 2 * i);
		EXPECT_EQ (arc.endIndex, 3 + 2 * i);
		EXPECT_DOUBLE_EQ (arc.arcAngle, std::numbers::pi / 2);
	}
	// The per-point data follows the new point count.
	EXPECT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.memo.stairBaseLineVertexData)), static_cast<GSSize> (6 * sizeof (API_StairBaseLineVertexData)));
	EXPECT_EQ (BMGetPtrSize (reinterpret_cast<GSConstPtr> (memo.memo.stairBaseLineEdgeData)), static_cast<GSSize> (7 * sizeof (API_StairBaseLineEdgeData)));
	// The straight runs are what the turns leave of 4, 3 and 4 m, and each quarter arc adds 0.5 *
	// pi / 2, about 10.57 m in all. The goings must add up to this length, measured along the arcs
	// and not along their chords.
	const double walkingLine = 3.5 + 2.0 + 3.5 + 2 * 0.5 * std::numbers::pi / 2;
	EXPECT_NEAR (stair.stair.treadDepth * (stair.stair.stepNum - 1), walkingLine, 1e-12);

	// Solved once, the baseline is valid as it stands.
	EXPECT_EQ (Solve (stair, memo), APIStairSolution_Correct);
}

TEST_F (StairStandInTest, CornersThatCannotTurnStayAsTheyAre)
{
	struct Case {
		const char*            name;
		std::vector<API_Coord> points;
		Int32                  turnAllowed;
	};
	const Case cases[] = {
		{ "the vertex data forbids the turn", { { 0, 0 }, { 2, 0 }, { 2, 2 } }, 0 },
		{ "a straight run through the middle point", { { 0, 0 }, { 2, 0 }, { 4, 0 } }, 1 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// Both baselines are 4 m long, which 16 goings of 0.25 fill exactly, so Correct is
		// expected as long as no corner is turned. A turn at (2, 0) would shorten the walking line
		// to 3 + 0.5 * pi / 2, about 3.79 m, and the goings would no longer fit.
		API_Element stair = StairRecord (3.0, 17, 3.0 / 17, 4.0 / 16);
		StairTestMemo memo (c.points);
		// Index 1 is the middle point here, as the vertex data counts from 0.
		memo.memo.stairBaseLineVertexData[1].turnAllowed = c.turnAllowed;
		EXPECT_EQ (Solve (stair, memo), APIStairSolution_Correct);
		EXPECT_EQ (memo.Points ().size (), 3u);
		EXPECT_EQ (memo.memo.stairBaseLine.nArcs, 0);
	}
}

TEST_F (StairStandInTest, TheSolverRefusesWhatItCannotRead)
{
	struct Case {
		const char* name;
		// A plain function pointer is enough because the lambdas capture nothing. Each one spoils
		// a single thing in an otherwise readable stair and memo.
		void (*spoil) (API_Element&, API_ElementMemo&);
		GSErrCode   code;
	};
	const Case cases[] = {
		{ "no vertex data", [] (API_Element&, API_ElementMemo& memo) {
			  GSPtr ptr = reinterpret_cast<GSPtr> (memo.stairBaseLineVertexData);
			  BMKillPtr (&ptr);
			  // BMKillPtr was given a local copy of the pointer. The memo's own field has to be
			  // cleared as well, or the destructor would dispose freed memory.
			  memo.stairBaseLineVertexData = nullptr;
		  }, APIERR_BADPARS },
		{ "a point count past the coordinate table", [] (API_Element&, API_ElementMemo& memo) { memo.stairBaseLine.nCoords = 5; }, APIERR_BADPARS },
		{ "arcs the arc table does not hold", [] (API_Element&, API_ElementMemo& memo) { memo.stairBaseLine.nArcs = 1; }, APIERR_BADPARS },
		{ "two contours", [] (API_Element&, API_ElementMemo& memo) { memo.stairBaseLine.nSubPolys = 2; }, APIERR_BADPARS },
		{ "not a stair", [] (API_Element& element, API_ElementMemo&) { element.header.type = API_ElemType (API_RailingID); }, APIERR_BADELEMENTTYPE },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		API_Element stair = StairRecord (3.0, 10, 0.3, 0.3);
		StairTestMemo memo ({ { 0, 0 }, { 3, 0 } });
		c.spoil (stair, memo.memo);
		API_StairSolutionID solution = APIStairSolution_NotSolved;
		EXPECT_EQ (ACAPI_HierarchicalEditing_SolveStair (&stair, &memo.memo, &solution), c.code);
		// A refusal must leave the record alone. Its values are not settled to begin with, as 9
		// goings of 0.3 make 2.7 m on a 3 m line.
		EXPECT_EQ (stair.stair.stepNum, 10);
	}
}

TEST_F (StairStandInTest, AFailedAllocationLeavesTheMemoAsItWas)
{
	API_Element stair = StairRecord (3.0, 10, 0.2, 0.3);
	// The corner at (3, 0) matters: turning it changes the point count, and with it the per-point
	// tables that have to be allocated anew.
	StairTestMemo memo ({ { 0, 0 }, { 3, 0 }, { 3, 3 } });
	API_Coord** const coords = memo.memo.coords;
	// Counted once the memo exists, so its own tables are part of both counts and a difference
	// afterwards means something leaked or was freed.
	const Int64 handles = acstub::LiveHandleCount ();
	const Int64 ptrs = acstub::LivePtrCount ();
	// The fault goes in after the memo is built, because the memo's constructor allocates with
	// BMAllocatePtr too.
	acstub::InjectFault ("BMAllocatePtr", APIERR_MEMFULL);
	API_StairSolutionID solution = APIStairSolution_NotSolved;
	EXPECT_EQ (ACAPI_HierarchicalEditing_SolveStair (&stair, &memo.memo, &solution), APIERR_MEMFULL);
	// The same handle, not merely equal contents, shows that no new coordinate table was swapped
	// in before the failure.
	EXPECT_EQ (memo.memo.coords, coords);
	EXPECT_EQ (memo.memo.stairBaseLine.nCoords, 3);
	EXPECT_EQ (stair.stair.stepNum, 10);
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
	EXPECT_EQ (acstub::LivePtrCount (), ptrs);
}

// ---- new stairs ----------------------------------------------------------------------------

GSErrCode CreateStair (const std::vector<API_Coord>& points, API_Element& stair)
{
	// No per-point data is passed: creation accepts a memo without it, while the solver called
	// directly answers APIERR_BADPARS. The element is passed by reference because the callers read
	// the settled values and the new guid from it.
	StairTestMemo memo (points, false);
	return ACAPI_CallUndoableCommand ("Create Stair", [&] { return ACAPI_Element_Create (&stair, &memo.memo); });
}

TEST_F (StairStandInTest, NewStairsAreLaidOutByTheSolverOrRefused)
{
	API_Element tooShort = StairRecord (3.0, 17, 3.0 / 17, 0.25);
	// Solving such a line directly gives NoError with NotSolved; creation turns that into an
	// error.
	EXPECT_EQ (CreateStair ({ { 0, 0 }, { 0.1, 0 } }, tooShort), APIERR_BADPARS);

	API_Element fitting = StairRecord (3.0, 18, 3.0 / 18, 0.2);
	ASSERT_EQ (CreateStair ({ { 0, 0 }, { 3.4, 0 } }, fitting), NoError);
	EXPECT_EQ (fitting.stair.stepNum, 18);

	API_Element turning = StairRecord (3.0, 18, 3.0 / 18, 0.2);
	ASSERT_EQ (CreateStair ({ { 0, 0 }, { 3, 0 }, { 3, 3 } }, turning), NoError);
	// With the corner turned at radius 0.5 the walking line is 2.5 + 2.5 + 0.5 * pi / 2, about
	// 5.79 m, which 17 goings of 0.2 (3.4 m) do not fill, so the steps are settled anew.
	EXPECT_EQ (turning.stair.stepNum, 17);
	API_ElementMemo stored {};
	ASSERT_EQ (ACAPI_Element_GetMemo (turning.header.guid, &stored, APIMemoMask_Polygon), NoError);
	// Three points become four when the corner is split in two, and the unused slot 0 makes five.
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (stored.coords)), static_cast<GSSize> (5 * sizeof (API_Coord)));
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (stored.parcs)), static_cast<GSSize> (sizeof (API_PolyArc)));
	EXPECT_EQ ((*stored.parcs)[0].begIndex, 2);
	// The memo filled by GetMemo belongs to the caller and has no StairTestMemo around it to
	// dispose it.
	ACAPI_DisposeElemMemoHdls (&stored);
}

}
