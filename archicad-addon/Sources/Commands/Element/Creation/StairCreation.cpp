// CreateStairs and SolveStairBaseline: one stair item read onto a record and its baseline memo,
// created on the pipeline or handed to Archicad's stair solver.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Turns one stair item into an element record and a baseline in its memo, for placing or for
// solving. The solving command runs the creation command's item reader on fresh tool defaults,
// adds per-vertex and per-edge tables, calls Archicad's solver and reads the results back from the
// same record and memo. The memo owns every table, so the helpers free what a member holds before
// they put a new block there. The order matters: defaults, item, solver tables, solving.
template <typename T>
void StairKillHandle (T**& handle)
{
	GSHandle h = reinterpret_cast<GSHandle> (handle);
	BMKillHandle (&h);
	handle = nullptr;
}

// The counterpart for blocks from BMAllocatePtr, which must not go through BMKillHandle. Setting
// the member to null keeps a later release of the memo from freeing the block twice.
template <typename T>
void StairKillPtr (T*& ptr)
{
	GSPtr p = reinterpret_cast<GSPtr> (ptr);
	BMKillPtr (&p);
	ptr = nullptr;
}

// Drops the tables and the counts together, so the counts never describe tables that are gone.
void StairFreeBaseLine (API_ElementMemo& memo)
{
	StairKillHandle (memo.coords);
	StairKillHandle (memo.pends);
	StairKillHandle (memo.parcs);
	StairKillPtr (memo.stairBaseLineVertexData);
	StairKillPtr (memo.stairBaseLineEdgeData);
	memo.stairBaseLine = {};
}

// The baseline polygon: the points from entry 1, one contour, no arcs. False when a table could
// not be allocated; the memo then holds no baseline at all.
bool StairWriteBaseLine (const ObjectItems& points, API_ElementMemo& memo)
{
	// The memo can arrive with the baseline of the tool defaults. Freeing it first avoids a leak
	// and removes default arcs, which would contradict the arc count of 0 set below.
	StairFreeBaseLine (memo);
	const USize n = points.GetSize ();
	// Archicad counts polygon points from 1 and leaves entry 0 unused, so 3 points need 4 entries,
	// of which 1 to 3 are filled.
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> ((n + 1) * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
	memo.pends = reinterpret_cast<Int32**> (BMAllocateHandle (2 * sizeof (Int32), ALLOCATE_CLEAR, 0));
	// One of the two allocations may have succeeded, so both go before the failure is reported.
	if (memo.coords == nullptr || memo.pends == nullptr) {
		StairFreeBaseLine (memo);
		return false;
	}
	for (USize i = 0; i < n; ++i)
		(*memo.coords)[i + 1] = Get2DCoordinateFromObjectState (points[i]);
	(*memo.pends)[0] = 0;
	(*memo.pends)[1] = static_cast<Int32> (n);
	// Points, contours, arcs: 3 points give { 3, 1, 0 }. The baseline is an open line, so the
	// first point is not repeated at the end.
	memo.stairBaseLine = { static_cast<Int32> (n), 1, 0 };
	return true;
}

// The per-point data the solver expects beside the baseline.
bool StairWriteSolverData (USize n, API_ElementMemo& memo)
{
	// Must run after StairWriteBaseLine, which frees both of these tables.
	StairKillPtr (memo.stairBaseLineVertexData);
	StairKillPtr (memo.stairBaseLineEdgeData);
	memo.stairBaseLineVertexData =
		reinterpret_cast<API_StairBaseLineVertexData*> (BMAllocatePtr (static_cast<GSSize> (n * sizeof (API_StairBaseLineVertexData)), ALLOCATE_CLEAR, 0));
	// One entry more than the vertex table: 3 points get 3 vertex records and 4 edge records,
	// filled from index 0.
	memo.stairBaseLineEdgeData =
		reinterpret_cast<API_StairBaseLineEdgeData*> (BMAllocatePtr (static_cast<GSSize> ((n + 1) * sizeof (API_StairBaseLineEdgeData)), ALLOCATE_CLEAR, 0));
	// A table that was allocated stays in the memo, which still owns it.
	if (memo.stairBaseLineVertexData == nullptr || memo.stairBaseLineEdgeData == nullptr)
		return false;
	// Every point may turn and lies on the walking line, and none is fixed. Fields not set here
	// stay zero from ALLOCATE_CLEAR.
	for (USize i = 0; i < n; ++i) {
		memo.stairBaseLineVertexData[i].turnAllowed = 1;
		memo.stairBaseLineVertexData[i].onWalkingLine = 1;
		memo.stairBaseLineVertexData[i].fixedPosition = 0;
	}
	// The bound is inclusive because of the extra entry. Every edge is marked as flight, none as
	// landing.
	for (USize i = 0; i <= n; ++i) {
		memo.stairBaseLineEdgeData[i].flightEdge = 1;
		memo.stairBaseLineEdgeData[i].landing = 0;
	}
	return true;
}

// Shared by creating and solving, so both report a failed allocation with the same code and
// message.
GS::ObjectState StairOutOfMemory ()
{
	return CreateErrorResponse (APIERR_MEMFULL, "Failed to allocate memory for the baseline of the stair.");
}

const char* StairSolutionName (API_StairSolutionID solution)
{
	switch (solution) {
		case APIStairSolution_Correct: return "Correct";
		case APIStairSolution_Solved:  return "Solved";
		// Any value other than the two above is reported as not solved.
		default:                       return "NotSolved";
	}
}

// The baseline after solving, as far as its count and its tables really go.
void StairAddSolvedBaseLine (const API_ElementMemo& memo, GS::ObjectState& solution)
{
	// Added before the check, so the answer has this list even when it stays empty; baseLineArcs
	// appears only when there are arcs.
	const auto points = solution.AddList<GS::ObjectState> ("baseLinePoints");
	const Int32 n = memo.stairBaseLine.nCoords;
	// Testing n first keeps a negative count out of the unsigned cast. The extra entry is the
	// unused entry 0: 4 points need a table of at least 5.
	if (n >= 1 && MemoHandleCount (memo.coords) >= static_cast<USize> (n) + 1) {
		for (Int32 i = 1; i <= n; ++i)
			points (Create2DCoordinateObjectState ((*memo.coords)[i]));
	}
	const Int32 arcCount = memo.stairBaseLine.nArcs;
	// Arcs are stored from index 0, so the table needs no extra entry.
	if (arcCount > 0 && MemoHandleCount (memo.parcs) >= static_cast<USize> (arcCount)) {
		const auto arcs = solution.AddList<GS::ObjectState> ("baseLineArcs");
		for (Int32 i = 0; i < arcCount; ++i)
			arcs (CreatePolyArcObjectState ((*memo.parcs)[i]));
	}
}

}

// ---- CreateStairs --------------------------------------------------------------------------

GS::Optional<GS::ObjectState> CreateStairsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																			   const StoryMap& stories, const GS::ObjectState& item) const
{
	ObjectItems points;
	if (!GetObjectItems (item, "baseLinePoints", points) || points.GetSize () < 2)
		return CreateErrorResponse (APIERR_BADPARS, "baseLinePoints must have at least 2 points.");
	// A story index that does not fit the 16-bit header field is refused, not wrapped.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");

	API_StairType& stair = element.stair;
	double z = 0.0;
	item.Get ("zCoordinate", z);
	const auto [floorIndex, level] = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
	element.header.floorInd = floorIndex;
	// The record keeps the base as an absolute elevation; the baseline points are absolute too.
	stair.zCoordinate = GetZPos (floorIndex, level, stories);
	// An offset from the defaults does not carry over to the new stair.
	stair.offset = {};

	bool finishVisible = false;
	// One input flag drives all five visibility fields; without it each keeps its default.
	if (item.Get ("finishVisible", finishVisible)) {
		stair.finishVisible = stair.treadNosingFinishVisible = stair.treadSideFinishVisible = finishVisible;
		stair.riserFrontFinishVisible = stair.riserSideFinishVisible = finishVisible;
	}
	item.Get ("totalHeight", stair.totalHeight);
	item.Get ("flightWidth", stair.flightWidth);
	// A stepNum that is present but cannot be read fails the item instead of silently leaving the
	// default count.
	if (item.Contains ("stepNum") && !item.Get ("stepNum", stair.stepNum))
		return CreateOutOfRangeError ("stepNum");
	item.Get ("riserHeight", stair.riserHeight);
	item.Get ("treadDepth", stair.treadDepth);

	// The memo is touched last, so an item refused above leaves it as it came.
	if (!StairWriteBaseLine (points, memo))
		return StairOutOfMemory ();
	return {};
}

// ---- SolveStairBaseline --------------------------------------------------------------------

GS::ObjectState SolveStairBaselineCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "stairsData", items);
	const StoryMap stories = GetStories ();
	const CreateStairsCommand reader;

	GS::ObjectState answer;
	const auto solutions = answer.AddList<GS::ObjectState> ("solutions");
	// Each pass adds exactly one entry, a solution or an error, so one bad item does not stop the
	// others.
	for (const GS::ObjectState& item : items) {
		API_Element stair {};
		API_ElementMemo memo {};
		// Scoped to one pass, so every continue below also ends the guard before the next item
		// starts.
		const ElementMemoGuard memoGuard (memo);
		stair.header.type = API_ElemType (API_StairID);
		// Must come before the reader, which overwrites only what the item gives.
		if (const GSErrCode err = ACAPI_Element_GetDefaults (&stair, &memo); err != NoError) {
			solutions (CreateErrorResponse (err, "Failed to read the Stair defaults."));
			continue;
		}
		if (GS::Optional<GS::ObjectState> refused = reader.SetTypeSpecificParameters (stair, memo, stories, item); refused.HasValue ()) {
			solutions (*refused);
			continue;
		}
		if (!StairWriteSolverData (static_cast<USize> (memo.stairBaseLine.nCoords), memo)) {
			solutions (StairOutOfMemory ());
			continue;
		}
		API_StairSolutionID solution = APIStairSolution_NotSolved;
		if (const GSErrCode err = ACAPI_HierarchicalEditing_SolveStair (&stair, &memo, &solution); err != NoError) {
			solutions (CreateErrorResponse (err, "Failed to solve the stair baseline."));
			continue;
		}
		GS::ObjectState entry;
		entry.Add ("solution", StairSolutionName (solution));
		StairAddSolvedBaseLine (memo, entry);
		// Read from the record after the solver had it, so these can differ from the values in the
		// item.
		entry.Add ("totalHeight", stair.stair.totalHeight);
		entry.Add ("flightWidth", stair.stair.flightWidth);
		entry.Add ("stepNum", stair.stair.stepNum);
		entry.Add ("riserHeight", stair.stair.riserHeight);
		entry.Add ("treadDepth", stair.stair.treadDepth);
		solutions (entry);
	}
	return answer;
}
