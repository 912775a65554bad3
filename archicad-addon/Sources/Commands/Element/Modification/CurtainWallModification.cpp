// ModifyCurtainWalls: height, bottom elevation, home story, reference line and segment patterns of
// existing curtain walls, each change read back to catch what Archicad overrode.
#include "Commands/Element/Modification/ModificationCommands.hpp"

#include "Commands/Element/Common/CreateElementsCommandBase.hpp"
#include "Commands/Element/Common/CurtainWallPatterns.hpp"
#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// This is an absolute bound in the unit of the compared value: a height of 3.0 that reads back as
// 3.0000005 counts as applied, one that reads back as 3.00001 does not.
constexpr double CurtainWallReadBackTolerance = 1e-6;

GS::ObjectState CurtainWallFailed (GSErrCode code, const GS::UniString& message)
{
	return CreateFailedExecutionResult (code, message);
}

// A NaN on either side makes the comparison false, so it counts as a mismatch and is reported as a
// change Archicad did not apply.
bool CurtainWallNear (double a, double b)
{
	return std::abs (a - b) <= CurtainWallReadBackTolerance;
}

// What the item gives for the patterns of every segment.
struct CurtainWallPatternInput {
	// A null pattern means the item did not give it, and that pattern of the segment is then
	// neither changed nor checked.
	const GS::ObjectState*            primary = nullptr;
	const GS::ObjectState*            secondary = nullptr;
	// Held by reference, so the list must outlive this struct; ModifyCurtainWall keeps both as
	// locals until its segment loop ends.
	const ObjectItems&            cells;
};

// The flexible indices are left out: Archicad may renumber them.
bool IsSameCurtainWallPattern (const API_CWSegmentPatternData& applied, const API_CWSegmentPatternData& readBack)
{
	// These are compared exactly. Equal counts also let the loop below use one index for both size
	// lists.
	if (applied.logic != readBack.logic || applied.origin != readBack.origin || applied.nSizes != readBack.nSizes)
		return false;
	// With no sizes there is nothing more to compare, and the size pointers may be null here
	// without being taken for a mismatch by the next check.
	if (applied.nSizes == 0)
		return true;
	// A size list shorter than its count is read no further than it goes.
	if (applied.sizes == nullptr || readBack.sizes == nullptr || MemoPtrCount (applied.sizes) < applied.nSizes ||
		MemoPtrCount (readBack.sizes) < readBack.nSizes)
		return false;
	// The comparison goes position by position, so the same sizes in another order count as a
	// different pattern.
	for (UInt32 i = 0; i < applied.nSizes; ++i)
		if (!CurtainWallNear (applied.sizes[i], readBack.sizes[i]))
			return false;
	return true;
}

// One segment's patterns and cells, written and (for a pattern) read back.
GS::Optional<GS::ObjectState> ModifyCurtainWallSegmentPattern (const API_Element& curtainWall, const API_Guid& segmentGuid, UInt32 index,
															   const CurtainWallPatternInput& input)
{
	API_Element segment {};
	segment.header.guid = segmentGuid;
	if (const GSErrCode err = ACAPI_Element_Get (&segment, 0); err != NoError)
		return CurtainWallFailed (err, GS::UniString::Printf ("Failed to load segment %u of the curtain wall.", index));
	// The memo is loaded before it is edited, so that the parts the item does not give are written
	// back as they were. It frees its handles on every return below.
	OwnedElementMemo memo;
	if (const GSErrCode err = ACAPI_Element_GetMemo (segmentGuid, &memo.memo, APIMemoMask_CWallPatterns); err != NoError)
		return CurtainWallFailed (err, GS::UniString::Printf ("Failed to load the pattern of segment %u of the curtain wall.", index));

	// Each record is a reference into the memo, so what ApplyCurtainWallPattern writes lands
	// directly in the data handed to ACAPI_Element_Change.
	const struct {
		const GS::ObjectState*    object;
		const char*               name;
		API_CWSegmentPatternData& record;
	} patterns[] = { { input.primary, "primaryPattern", memo.memo.cWallSegPrimaryPattern },
					 { input.secondary, "secondaryPattern", memo.memo.cWallSegSecondaryPattern } };
	for (const auto& pattern : patterns) {
		if (pattern.object == nullptr)
			continue;
		// This separates the two kinds of failure: if it is still NoError when a message comes
		// back, the input was at fault and APIERR_BADPARS is reported.
		GSErrCode allocationError = NoError;
		if (GS::Optional<GS::UniString> message = ApplyCurtainWallPattern (*pattern.object, pattern.name, pattern.record, &allocationError);
			message.HasValue ())
			return CurtainWallFailed (allocationError != NoError ? allocationError : APIERR_BADPARS, *message);
	}
	// This tells the cell step whether a new pattern was written into the memo, and later decides
	// whether a read-back is needed.
	const bool patternGiven = input.primary != nullptr || input.secondary != nullptr;
	GSErrCode  allocationError = NoError;
	// The cells come after the patterns because they are applied to the memo as the loop above
	// left it, with any new pattern already in place.
	if (GS::Optional<GS::UniString> message = ApplyCurtainWallPatternCells (input.cells, curtainWall, memo.memo, patternGiven, &allocationError);
		message.HasValue ())
		return CurtainWallFailed (allocationError != NoError ? allocationError : APIERR_BADPARS,
								  GS::UniString::Printf ("Segment %u: ", index) + *message);

	// The mask stays empty: no field of the segment's own record changes, and everything new
	// travels in the memo.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	if (const GSErrCode err = ACAPI_Element_Change (&segment, &mask, &memo.memo, APIMemoMask_CWallPatterns, true); err != NoError)
		return CurtainWallFailed (err, GS::UniString::Printf ("Failed to modify the pattern of segment %u of the curtain wall.", index));
	// When the item gives cells alone, the success of the change call is the whole answer, since
	// the comparison below covers patterns.
	if (!patternGiven)
		return {};

	// Fetched anew from Archicad, since the memo above still holds what was asked for. If the
	// fetch fails, IsRead stops the expression before Get is used, and the failure is reported
	// like a pattern that was not applied.
	const FetchedElementMemo readBack (segmentGuid, APIMemoMask_CWallSegPatterns);
	const bool applied = readBack.IsRead () &&
						 (input.primary == nullptr || IsSameCurtainWallPattern (memo.memo.cWallSegPrimaryPattern, readBack.Get ().cWallSegPrimaryPattern)) &&
						 (input.secondary == nullptr ||
						  IsSameCurtainWallPattern (memo.memo.cWallSegSecondaryPattern, readBack.Get ().cWallSegSecondaryPattern));
	if (!applied)
		return CurtainWallFailed (APIERR_GENERAL, GS::UniString::Printf ("Archicad did not apply the pattern to segment %u of the curtain wall.", index));
	return {};
}

// What the item asked of the curtain wall's record and reference line, to be found in the read-back.
struct CurtainWallAsked {
	// The three flags say which of the values below count: heightValue goes with height, offset
	// with z, and story with either z or floorIndex.
	bool   height = false;
	bool   z = false;
	bool   floorIndex = false;
	double heightValue = 0.0;
	short  story = 0;
	double offset = 0.0;
	// Not owned. Null means that no new reference line was asked for; otherwise the array must
	// live until the read-back check is done.
	const GS::Array<API_Coord>* points = nullptr;
};

// Reads the changed curtain wall back into readBack; the failure for what Archicad did not take.
GS::Optional<GS::ObjectState> CheckCurtainWallReadBack (const CurtainWallAsked& asked, API_Element& readBack)
{
	// The guid is saved first because clearing the record wipes it, and ACAPI_Element_Get needs it
	// to find the element. On success the caller's element holds the state Archicad really stored.
	const API_Guid guid = readBack.header.guid;
	readBack = {};
	readBack.header.guid = guid;
	if (ACAPI_Element_Get (&readBack, 0) != NoError)
		return CurtainWallFailed (APIERR_GENERAL, "Failed to read back the modified curtain wall.");
	const API_CurtainWallType& record = readBack.curtainWall;
	if (asked.height && !CurtainWallNear (record.height, asked.heightValue))
		return CurtainWallFailed (APIERR_GENERAL, "Archicad did not apply the height to the curtain wall.");
	// Both ways of placing the wall set the home story, so either flag calls for this check.
	if ((asked.z || asked.floorIndex) && readBack.header.floorInd != asked.story)
		return CurtainWallFailed (APIERR_GENERAL, "Archicad did not apply the home story to the curtain wall.");
	// The same offset was written to both level fields, and one of them holding it is enough. The
	// check fails when neither does.
	if (asked.z && !CurtainWallNear (record.storyRelLevel, asked.offset) && !CurtainWallNear (record.segmentStoryRelLevel, asked.offset))
		return CurtainWallFailed (APIERR_GENERAL, "Archicad did not apply the bottom elevation to the curtain wall.");
	if (asked.points == nullptr)
		return {};
	const GS::Array<API_Coord>* points = asked.points;

	// The coordinates are not part of the element record, so they need a memo fetch of their own.
	const FetchedElementMemo line (guid, APIMemoMask_Polygon);
	if (!line.IsRead () || line.Get ().coords == nullptr)
		return CurtainWallFailed (APIERR_GENERAL, "Failed to read back the reference line of the modified curtain wall.");
	const USize count = points->GetSize ();
	// The memo's coordinates start at index 1. A wall of 3 segments has 4 points and needs a
	// handle of at least 5 entries. The sum is made in 64 bits so that it cannot wrap.
	bool        same = UInt64 (record.nSegments) + 1 == count && MemoHandleCount (line.Get ().coords) >= count + 1;
	// Because same is part of the loop condition, nothing is read when the sizes do not fit, and
	// the loop ends at the first point that differs.
	for (USize i = 0; same && i < count; ++i)
		same = IsSame2DCoordinate ((*line.Get ().coords)[i + 1], (*points)[i]);
	if (!same)
		return CurtainWallFailed (APIERR_GENERAL, "Archicad did not apply the coordinates to the reference line of the curtain wall.");
	return {};
}

// Works in two stages. The record fields and the reference line are gathered, sent in one change
// and read back; then the patterns and cells go to each segment in its own change. Bad input for
// the first stage returns before anything is sent. A failure in a segment ends the item there,
// after the record and the earlier segments have already been changed.
GS::ObjectState ModifyCurtainWall (const GS::ObjectState& item, const StoryMap& stories)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CurtainWallFailed (APIERR_BADPARS, "Missing required 'elementId' field.");
	API_Element element {};
	element.header.guid = GetGuidFromObjectState (*elementId);
	if (const GSErrCode err = ACAPI_Element_Get (&element, 0); err != NoError)
		return CurtainWallFailed (err, "Failed to load curtain wall.");
	// This must come before curtainWall is used below, because the element record is a union and
	// that member is meaningful for this type alone.
	if (element.header.type.typeID != API_CurtainWallID)
		return CurtainWallFailed (APIERR_BADID, "Element is not a Curtain Wall.");

	// Archicad takes over the fields marked in this mask, so each assignment to the element below
	// needs its own MarkElementField.
	API_Element mask {};
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_CurtainWallType& curtainWall = element.curtainWall;
	bool recordChanged = false;
	CurtainWallAsked asked;

	double height = 0.0;
	if (item.Get ("height", height)) {
		// Written as a negated comparison so that NaN is refused along with zero and negative
		// heights.
		if (!(height > 0.0))
			return CurtainWallFailed (APIERR_BADPARS, "height must be positive.");
		asked.height = true;
		asked.heightValue = height;
		curtainWall.height = height;
		MarkElementField (element, mask, curtainWall.height);
		recordChanged = true;
	}

	// The header's story field is 16 bits: a larger number is refused, never cut.
	if (GS::Optional<GS::ObjectState> error = CheckFieldRanges<short> (item, { "floorIndex" }); error.HasValue ())
		return CreateFailedExecutionResult (*error);
	// zCoordinate takes precedence. When it is given, floorIndex is handed to the resolver
	// together with it and is not applied on its own.
	double z = 0.0;
	short  floorIndex = 0;
	if (item.Get ("zCoordinate", z)) {
		asked.z = true;
		std::tie (asked.story, asked.offset) = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
		element.header.floorInd = asked.story;
		// Both level fields get the same offset from the resolved home story, which is what the
		// read-back compares with.
		curtainWall.storyRelLevel = curtainWall.segmentStoryRelLevel = asked.offset;
		MarkElementField (element, mask, element.header.floorInd);
		MarkElementField (element, mask, curtainWall.storyRelLevel);
		MarkElementField (element, mask, curtainWall.segmentStoryRelLevel);
		// With floorIndex alone, just the home story is marked; the two level fields are not
		// touched.
		recordChanged = true;
	} else if (item.Get ("floorIndex", floorIndex)) {
		asked.floorIndex = true;
		asked.story = element.header.floorInd = floorIndex;
		MarkElementField (element, mask, element.header.floorInd);
		recordChanged = true;
	}

	// The memo and the points are declared out here because the change call and the read-back use
	// them after the block below has ended.
	OwnedElementMemo           line;
	GS::Array<API_Coord>       points;
	ObjectItems coordinates;
	const bool hasCoordinates = GetObjectItems (item, "coordinates", coordinates);
	if (hasCoordinates) {
		const UInt32 segments = curtainWall.nSegments;
		// A wall of 3 segments takes exactly 4 points. The comparison is in 64 bits so that adding
		// one cannot wrap.
		if (UInt64 (coordinates.GetSize ()) != UInt64 (segments) + 1)
			return CurtainWallFailed (APIERR_BADPARS, GS::UniString::Printf ("coordinates must have %u points, one more than the %u segments of the curtain wall: "
																			 "segments cannot be added or removed, delete and recreate the curtain wall to change their number.",
																			 segments + 1, segments));
		for (const GS::ObjectState& coordinate : coordinates)
			points.Push (Get2DCoordinateFromObjectState (coordinate));
		// Writing the bound as i + 1 < size avoids subtracting from an unsigned size, which would
		// wrap for an empty list.
		for (UInt32 i = 0; i + 1 < points.GetSize (); ++i)
			if (IsSame2DCoordinate (points[i], points[i + 1]))
				return CurtainWallFailed (APIERR_BADPARS,
										  GS::UniString::Printf ("Zero-length segment: coordinates[%u] and coordinates[%u] are identical.", i, i + 1));
		// The polygon data is loaded first and then has its coordinates and arcs replaced, so the
		// rest of it is kept. This fits because the number of points has not changed.
		if (const GSErrCode err = ACAPI_Element_GetMemo (element.header.guid, &line.memo, APIMemoMask_Polygon); err != NoError)
			return CurtainWallFailed (err, "Failed to load the reference line of the curtain wall.");
		// No arcs kept: every segment becomes straight.
		KillMemoArray (line.memo.coords);
		KillMemoArray (line.memo.parcs);
		// One entry more than there are points, since the memo's coordinates start at index 1: 4
		// points take 5 entries, and points[0] goes to entry 1.
		line.memo.coords = AllocateMemoArray<API_Coord> (Int64 (points.GetSize ()) + 1);
		if (line.memo.coords == nullptr)
			return CurtainWallFailed (APIERR_MEMFULL, "Failed to allocate memory for the reference line.");
		for (USize i = 0; i < points.GetSize (); ++i)
			(*line.memo.coords)[i + 1] = points[i];
		// The value itself stays the same, as the count check above ensures; it is marked along
		// with the new line.
		MarkElementField (element, mask, curtainWall.nSegments);
		recordChanged = true;
	}

	const GS::ObjectState* primary = item.GetObject ("primaryPattern");
	const GS::ObjectState* secondary = item.GetObject ("secondaryPattern");
	ObjectItems cells;
	// An empty cells list counts as not given, so an item holding nothing else ends in the "No
	// curtain wall fields to modify." failure.
	const bool hasCells = GetObjectItems (item, "cells", cells) && !cells.IsEmpty ();
	if (!hasCells)
		cells.Clear ();
	if (!recordChanged && primary == nullptr && secondary == nullptr && !hasCells)
		return CurtainWallFailed (APIERR_BADPARS, "No curtain wall fields to modify.");

	if (recordChanged) {
		// Without coordinates the memo is left out and its mask is 0, so the reference line stays
		// as it is.
		if (const GSErrCode err = ACAPI_Element_Change (&element, &mask, hasCoordinates ? &line.memo : nullptr,
														hasCoordinates ? APIMemoMask_Polygon : 0, true);
			err != NoError)
			return CurtainWallFailed (err, "Failed to modify curtain wall.");
		asked.points = hasCoordinates ? &points : nullptr;
		// This also refreshes element, so the segment stage below works with the wall as it is
		// after the change.
		if (GS::Optional<GS::ObjectState> failed = CheckCurtainWallReadBack (asked, element);
			failed.HasValue ())
			return *failed;
	}
	if (primary == nullptr && secondary == nullptr && !hasCells)
		return CreateSuccessfulExecutionResult ();

	// Loaded after the record change, so the guids are those of the wall's present segments. The
	// list must stay alive through the loop, which reads them from it.
	const FetchedElementMemo segmentList (element.header.guid, APIMemoMask_CWallSegments);
	if (!segmentList.IsRead () || segmentList.Get ().cWallSegments == nullptr)
		return CurtainWallFailed (segmentList.IsRead () ? APIERR_GENERAL : segmentList.GetError (), "Failed to load the segments of the curtain wall.");
	// The smaller of the two counts keeps the loop inside the list: with 4 entries and nSegments
	// at 3, the loop visits 3.
	const UInt32 n = std::min<UInt32> (MemoPtrCount (segmentList.Get ().cWallSegments), element.curtainWall.nSegments);
	if (n == 0)
		return CurtainWallFailed (APIERR_GENERAL, "The curtain wall has no segments.");
	// One input serves the whole loop, so every visited segment gets the same patterns and cells.
	const CurtainWallPatternInput input { primary, secondary, cells };
	for (UInt32 i = 0; i < n; ++i)
		if (GS::Optional<GS::ObjectState> failed = ModifyCurtainWallSegmentPattern (element, segmentList.Get ().cWallSegments[i].guid, i, input);
			failed.HasValue ())
			return *failed;
	return CreateSuccessfulExecutionResult ();
}

}

// A bad curtainWallsWithDetails array fails the whole command before any wall is touched. After
// that, each item gets its own result in input order, and a failed item does not stop the ones
// after it.
GS::ObjectState ModifyCurtainWallsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (GS::Optional<GS::UniString> message = GetElementArray (parameters, "curtainWallsWithDetails", items); message.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, *message);
	// The stories are read once and shared by all items, since no item changes them.
	const StoryMap stories = GetStories ();
	return ExecuteModifyWithResults ("Modify Curtain Walls", [&] (GS::Array<GS::ObjectState>& results) {
		for (const GS::ObjectState& item : items)
			results.Push (ModifyCurtainWall (item, stories));
	});
}
