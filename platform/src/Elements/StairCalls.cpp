// The stair solver: winder turns at the inner corners of a baseline, and step values that fit the
// stair's height and walking line.
#include "Elements/StairSolver.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

namespace acstub::model {

namespace {

// The riser height the solver aims at; the count is the total height divided by this, rounded.
constexpr double StairComfortableRiser = 0.175;	// meters
// The shortest going the solver gives a tread, and also the shortest walking line it accepts.
constexpr double StairMinGoing = 0.15;
constexpr double StairFitTolerance = 1e-6;
constexpr double StairMaxRisers = 10000.0;		// past this the input is no stair

double StairDistance (const API_Coord& a, const API_Coord& b)
{
	return std::hypot (b.x - a.x, b.y - a.y);
}

// The arc's length over its chord; a broken arc counts as its chord.
double StairArcLength (double chord, double angle)
{
	// A chord is 2r sin(angle / 2) and its arc r times the angle. A chord of 2 with an angle of pi
	// has half sine 1 and radius 1, so the length is pi.
	const double halfSine = std::sin (std::fabs (angle) / 2.0);
	// Catches a zero angle, which would divide by zero, an infinite or NaN one, and one past a
	// full turn whose half sine is negative.
	if (!std::isfinite (angle) || halfSine <= 0.0)
		return chord;
	return chord / (2.0 * halfSine) * std::fabs (angle);
}

double StairWalkingLength (const StairLayout& layout)
{
	// The arc angle of each segment, by the 1-based index of its first point; 0 for a straight one.
	std::vector<double> angles (layout.points.size () + 1, 0.0);
	// An arc counts only if it joins a point to the very next one; others are passed over. The
	// last point begins no segment, hence the strict upper bound.
	for (const API_PolyArc& arc : layout.arcs)
		if (arc.begIndex >= 1 && static_cast<size_t> (arc.begIndex) < layout.points.size () && arc.endIndex == arc.begIndex + 1)
			angles[static_cast<size_t> (arc.begIndex)] = arc.arcAngle;
	double length = 0.0;
	for (size_t i = 1; i < layout.points.size (); ++i) {
		const double chord = StairDistance (layout.points[i - 1], layout.points[i]);
		length += angles[i] == 0.0 ? chord : StairArcLength (chord, angles[i]);
	}
	return length;
}

// Each turning inner corner becomes two points joined by an arc tangent to both flights; the
// turn keeps to half the flight width and to half of either flight.
bool StairRoundCorners (StairLayout& layout)
{
	// A baseline that already has arcs is left alone, so solving a rounded stair again does not
	// round it twice.
	if (layout.points.size () < 3 || !layout.arcs.empty ())
		return false;
	std::vector<API_Coord>   points { layout.points.front () };
	std::vector<API_PolyArc> arcs;
	for (size_t i = 1; i + 1 < layout.points.size (); ++i) {
		const API_Coord& prev = layout.points[i - 1];
		const API_Coord& at = layout.points[i];
		const API_Coord& next = layout.points[i + 1];
		const double inLength = StairDistance (prev, at);
		const double outLength = StairDistance (at, next);
		// No table at all allows every turn, as for SettleNewStair, which fills none. A table that
		// is too short forbids the turns it does not reach.
		const bool allowed = layout.turnAllowed.empty () || (i < layout.turnAllowed.size () && layout.turnAllowed[i]);
		if (!allowed || inLength <= StairFitTolerance || outLength <= StairFitTolerance) {
			points.push_back (at);
			continue;
		}
		// Unit directions of the two flights; the length test above keeps these divisions from
		// zero.
		const API_Coord in { (at.x - prev.x) / inLength, (at.y - prev.y) / inLength };
		const API_Coord out { (next.x - at.x) / outLength, (next.y - at.y) / outLength };
		// The signed angle, positive for a left turn. For (0,0), (4,0), (4,3) the directions are
		// (1,0) and (0,1), which gives atan2 (1, 0), or pi/2.
		const double turn = std::atan2 (in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y);
		// No turn, or a flight that doubles back: the corner stays as it is.
		if (std::fabs (turn) < 1e-9 || std::fabs (turn) > std::numbers::pi - 1e-9) {
			points.push_back (at);
			continue;
		}
		// Half a flight at most, so the cuts of two neighbouring corners cannot overlap. With
		// width 1 and flights of 4 and 3 the reach is 0.5 and the corner (4,0) becomes (3.5,0) and
		// (4,0.5).
		const double reach = std::min ({ layout.flightWidth / 2.0, inLength / 2.0, outLength / 2.0 });
		points.push_back ({ at.x - in.x * reach, at.y - in.y * reach });
		points.push_back ({ at.x + out.x * reach, at.y + out.y * reach });
		const Int32 begin = static_cast<Int32> (points.size ()) - 1;	// 1-based index of the first of the two
		arcs.push_back ({ begin, begin + 1, turn });
	}
	points.push_back (layout.points.back ());
	if (arcs.empty ())
		return false;
	layout.points = std::move (points);
	layout.arcs = std::move (arcs);
	// The flags were indexed by the old points and no longer match the new ones.
	layout.turnAllowed.clear ();
	return true;
}

// The last riser arrives at the upper level, so there is one tread fewer than risers. That is also
// why fewer than two steps cannot fit: there would be no tread to divide the line by.
bool StairValuesFit (const StairLayout& layout, double walkingLength)
{
	return layout.stepNum >= 2 && std::fabs (layout.riserHeight * layout.stepNum - layout.totalHeight) <= StairFitTolerance &&
		   std::fabs (layout.treadDepth * (layout.stepNum - 1) - walkingLength) <= StairFitTolerance;
}

// ---- the memo as the solver call reads and writes it ----------------------------------------

template <typename T>
size_t StairHandleEntries (T** handle)
{
	// The memory manager reports bytes; whole entries are what the table checks need.
	return handle == nullptr ? 0 : static_cast<size_t> (BMGetHandleSize (reinterpret_cast<GSConstHandle> (handle))) / sizeof (T);
}

template <typename T>
size_t StairPtrEntries (const T* ptr)
{
	return ptr == nullptr ? 0 : static_cast<size_t> (BMGetPtrSize (reinterpret_cast<GSConstPtr> (ptr))) / sizeof (T);
}

// The baseline the memo describes; false when its counts and tables do not agree.
bool StairReadMemo (const API_ElementMemo& memo, StairLayout& layout)
{
	const API_StairPolyCounts& counts = memo.stairBaseLine;
	// Only a single contour is accepted, and the counts are checked before they are used as sizes.
	if (counts.nCoords < 1 || counts.nSubPolys != 1 || counts.nArcs < 0)
		return false;
	const size_t n = static_cast<size_t> (counts.nCoords);
	// Coordinates are 1-based with slot 0 unused, hence n + 1 entries, and pends[1] has to name
	// the last of them.
	if (StairHandleEntries (memo.coords) < n + 1 || StairHandleEntries (memo.pends) < 2 || (*memo.pends)[1] != counts.nCoords)
		return false;
	if (StairHandleEntries (memo.parcs) < static_cast<size_t> (counts.nArcs))
		return false;
	if (StairPtrEntries (memo.stairBaseLineVertexData) < n || StairPtrEntries (memo.stairBaseLineEdgeData) < n + 1)
		return false;
	layout.points.assign (*memo.coords + 1, *memo.coords + 1 + n);
	if (counts.nArcs > 0)
		layout.arcs.assign (*memo.parcs, *memo.parcs + counts.nArcs);
	// Appends, so the layout has to arrive without flags; StairLayoutOfRecord sets none.
	for (size_t i = 0; i < n; ++i)
		layout.turnAllowed.push_back (memo.stairBaseLineVertexData[i].turnAllowed != 0);
	return true;
}

// The memory comes cleared, which is what leaves the unused slot 0 of coords and pends at zero.
template <typename T>
T** StairNewHandle (size_t entries)
{
	return reinterpret_cast<T**> (BMAllocateHandle (static_cast<GSSize> (entries * sizeof (T)), ALLOCATE_CLEAR, 0));
}

template <typename T>
T* StairNewPtr (size_t entries)
{
	return reinterpret_cast<T*> (BMAllocatePtr (static_cast<GSSize> (entries * sizeof (T)), ALLOCATE_CLEAR, 0));
}

// Nulls the caller's variable as well, so a disposed table cannot be reached through the memo
// again.
template <typename T>
void StairKill (T**& handle)
{
	GSHandle h = reinterpret_cast<GSHandle> (handle);
	BMKillHandle (&h);
	handle = nullptr;
}

template <typename T>
void StairKill (T*& ptr)
{
	GSPtr p = reinterpret_cast<GSPtr> (ptr);
	BMKillPtr (&p);
	ptr = nullptr;
}

// Every new table is made before any old one goes, so a failed allocation leaves the memo whole.
GSErrCode StairWriteMemo (const StairLayout& layout, API_ElementMemo& memo)
{
	const size_t n = layout.points.size ();
	API_Coord**                  coords = StairNewHandle<API_Coord> (n + 1);
	Int32**                      pends = StairNewHandle<Int32> (2);
	API_PolyArc**                arcs = layout.arcs.empty () ? nullptr : StairNewHandle<API_PolyArc> (layout.arcs.size ());
	API_StairBaseLineVertexData* vertices = StairNewPtr<API_StairBaseLineVertexData> (n);
	API_StairBaseLineEdgeData*   edges = StairNewPtr<API_StairBaseLineEdgeData> (n + 1);
	// A null arc table is a failure only when there are arcs to store; a straight baseline rightly
	// has none.
	if (coords == nullptr || pends == nullptr || (arcs == nullptr && !layout.arcs.empty ()) || vertices == nullptr || edges == nullptr) {
		StairKill (coords), StairKill (pends), StairKill (arcs), StairKill (vertices), StairKill (edges);
		return APIERR_MEMFULL;
	}
	std::memcpy (*coords + 1, layout.points.data (), n * sizeof (API_Coord));
	(*pends)[1] = static_cast<Int32> (n);
	if (arcs != nullptr)
		std::memcpy (*arcs, layout.arcs.data (), layout.arcs.size () * sizeof (API_PolyArc));
	// Vertex and edge records start afresh with the same values throughout; the old ones are not
	// carried over, as rounding may have changed the number of points.
	for (size_t i = 0; i < n; ++i)
		vertices[i] = { 1, 1, 0 };
	for (size_t i = 0; i <= n; ++i)
		edges[i] = { 1, 0 };

	// Nothing from here on can fail, so the memo never ends up with a mix of old and new tables.
	StairKill (memo.coords), StairKill (memo.pends), StairKill (memo.parcs);
	StairKill (memo.stairBaseLineVertexData), StairKill (memo.stairBaseLineEdgeData);
	memo.coords = coords;
	memo.pends = pends;
	memo.parcs = arcs;
	memo.stairBaseLineVertexData = vertices;
	memo.stairBaseLineEdgeData = edges;
	// Has to agree with the tables just stored, or StairReadMemo would refuse the memo on the next
	// solve.
	memo.stairBaseLine = { static_cast<Int32> (n), 1, static_cast<Int32> (layout.arcs.size ()) };
	return NoError;
}

// Takes only the numbers; points, arcs and turn flags come from the memo and are filled in by the
// caller.
StairLayout StairLayoutOfRecord (const API_StairType& stair)
{
	StairLayout layout;
	layout.flightWidth = stair.flightWidth;
	layout.totalHeight = stair.totalHeight;
	layout.stepNum = stair.stepNum;
	layout.riserHeight = stair.riserHeight;
	layout.treadDepth = stair.treadDepth;
	return layout;
}

// Width and total height are inputs the solver does not change, so they are not written back.
void StairPutValues (const StairLayout& layout, API_StairType& stair)
{
	stair.stepNum = layout.stepNum;
	stair.riserHeight = layout.riserHeight;
	stair.treadDepth = layout.treadDepth;
}

}

// Works on a copy and changes the layout only when it answers Solved. Correct means the baseline
// needed no rounding and the values already fit.
API_StairSolutionID SolveStairLayout (StairLayout& layout)
{
	// The riser limit refuses heights above 1750 m, and so also keeps the rounded riser count well
	// within an Int32.
	if (!std::isfinite (layout.totalHeight) || layout.totalHeight <= 0.0 || !std::isfinite (layout.flightWidth) || layout.flightWidth <= 0.0 ||
		layout.totalHeight / StairComfortableRiser > StairMaxRisers)
		return APIStairSolution_NotSolved;
	for (const API_Coord& point : layout.points)
		if (!std::isfinite (point.x) || !std::isfinite (point.y))
			return APIStairSolution_NotSolved;
	StairLayout solved = layout;
	const bool turned = StairRoundCorners (solved);
	const double length = StairWalkingLength (solved);
	// Points far enough apart make the walking line longer than any number.
	if (!std::isfinite (length) || length < StairMinGoing)
		return APIStairSolution_NotSolved;
	// Values that fit the rounded line are kept, but the answer is still Solved, because the
	// points have changed and need storing.
	if (StairValuesFit (solved, length)) {
		if (!turned)
			return APIStairSolution_Correct;
	} else {
		// A height of 3 m gives 17.14, so 17 risers and 16 goings. Over a 1 m line those would be
		// 0.0625 m each, so the count becomes floor (6.67) + 1 = 7, with goings of 0.167 m and
		// risers of 0.429 m.
		Int32 risers = std::max<Int32> (2, static_cast<Int32> (std::lround (solved.totalHeight / StairComfortableRiser)));
		// A walking line too short for that many goings takes fewer, steeper risers.
		if (length / (risers - 1) < StairMinGoing)
			risers = std::max<Int32> (2, static_cast<Int32> (std::floor (length / StairMinGoing)) + 1);
		solved.stepNum = risers;
		solved.riserHeight = solved.totalHeight / risers;
		solved.treadDepth = length / (risers - 1);
	}
	layout = std::move (solved);
	return APIStairSolution_Solved;
}

// Fits a stair's stored data before it is kept; other element types pass through untouched. Unlike
// the solver call, a stair that cannot be solved is an error here.
GSErrCode SettleNewStair (ElementData& data)
{
	if (data.element.header.type.typeID != API_StairID)
		return NoError;
	ElementMemoData& memo = data.memo;
	// Three entries are the unused slot 0 and the two points a baseline needs at least.
	if (!memo.coords.has_value () || memo.coords->size () < 3)
		return APIERR_BADPARS;
	const size_t available = memo.coords->size () - 1;
	size_t n = available;
	// The end index may shorten the line but not run past the coordinates. A negative one becomes
	// 0 points and fails the size check below.
	if (memo.pends.has_value () && memo.pends->size () >= 2)
		n = (*memo.pends)[1] < 0 ? 0 : std::min (available, static_cast<size_t> ((*memo.pends)[1]));
	StairLayout layout = StairLayoutOfRecord (data.element.stair);
	layout.points.assign (memo.coords->begin () + 1, memo.coords->begin () + 1 + static_cast<std::ptrdiff_t> (n));
	if (memo.parcs.has_value ())
		layout.arcs = *memo.parcs;
	if (layout.points.size () < 2)
		return APIERR_BADPARS;
	switch (SolveStairLayout (layout)) {
		case APIStairSolution_NotSolved:
			return APIERR_BADPARS;
		case APIStairSolution_Solved:
			StairPutValues (layout, data.element.stair);
			// Puts back the unused slot 0, so the first point is again at index 1 and the end
			// index equals the point count.
			memo.coords = std::vector<API_Coord> { { 0.0, 0.0 } };
			memo.coords->insert (memo.coords->end (), layout.points.begin (), layout.points.end ());
			memo.pends = std::vector<Int32> { 0, static_cast<Int32> (layout.points.size ()) };
			memo.parcs = layout.arcs;
			if (layout.arcs.empty ())
				memo.parcs.reset ();
			// These ids belonged to the old points, whose number and order may have changed.
			memo.vertexIDs.reset ();
			return NoError;
		default:
			return NoError;
	}
}

}

using namespace acstub::model;

// Works on the caller's element and memo alone, so it needs neither the session nor an undo scope.
// A stair that cannot be solved is no error: the call returns NoError and the solution says so.
GSErrCode ACAPI_HierarchicalEditing_SolveStair (API_Element* stair, API_ElementMemo* memo, API_StairSolutionID* solution)
{
	if (GSErrCode err = acstub::Call ("ACAPI_HierarchicalEditing_SolveStair"))
		return err;
	if (stair == nullptr || memo == nullptr || solution == nullptr)
		return APIERR_BADPARS;
	if (stair->header.type.typeID != API_StairID)
		return APIERR_BADELEMENTTYPE;
	StairLayout layout = StairLayoutOfRecord (stair->stair);
	if (!StairReadMemo (*memo, layout))
		return APIERR_BADPARS;
	const API_StairSolutionID answer = SolveStairLayout (layout);
	if (answer == APIStairSolution_Solved) {
		// The memo goes first because it can run out of memory; the stair record and the solution
		// are then still as the caller passed them.
		if (GSErrCode err = StairWriteMemo (layout, *memo); err != NoError)
			return err;
		StairPutValues (layout, stair->stair);
	}
	*solution = answer;
	return NoError;
}
