// CreateCurtainWalls: curtain walls along a reference polyline, with their pattern unit.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "Commands/Element/Common/CurtainWallPatterns.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Converters/Stories.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// The reference line into the memo: entries 1..n, entry 0 left empty, no arcs.
bool CurtainWallWriteReferenceLine (API_ElementMemo& memo, const GS::Array<API_Coord>& points)
{
	// The memo may already hold arrays, so they are released before the pointer is replaced. Old
	// arcs would refer to points of the former line.
	KillMemoArray (memo.coords);
	KillMemoArray (memo.parcs);
	// One entry more than there are points, because entry 0 stays empty: 3 points need 4 entries,
	// and points[0] goes to entry 1.
	memo.coords = AllocateMemoArray<API_Coord> (static_cast<Int64> (points.GetSize ()) + 1);
	if (memo.coords == nullptr)
		return false;
	for (USize i = 0; i < points.GetSize (); ++i)
		(*memo.coords)[i + 1] = points[i];
	return true;
}

GS::ObjectState CurtainWallItemError (const GS::UniString& message, GSErrCode allocationError)
{
	// An allocation failure keeps its own code; any other refusal is reported as a bad parameter.
	return CreateErrorResponse (allocationError != NoError ? allocationError : APIERR_BADPARS, message);
}

}

GS::Optional<GS::ObjectState> CreateCurtainWallsCommand::SetTypeSpecificParameters (API_Element& element, API_ElementMemo& memo,
																					 const StoryMap& stories, const GS::ObjectState& item) const
{
	ObjectItems coordinates;
	GetObjectItems (item, "coordinates", coordinates);
	if (coordinates.GetSize () < 2)
		return CreateErrorResponse (APIERR_BADPARS, "coordinates must have at least 2 points.");
	GS::Array<API_Coord> points;
	for (const GS::ObjectState& coordinate : coordinates)
		points.Push (Get2DCoordinateFromObjectState (coordinate));
	// Compares neighbours only, so a line that ends where it began is accepted. With i + 1 on the
	// left the unsigned count is never reduced below zero.
	for (UInt32 i = 0; i + 1 < points.GetSize (); ++i)
		if (IsSame2DCoordinate (points[i], points[i + 1]))
			return CreateErrorResponse (APIERR_BADPARS,
										GS::UniString::Printf ("Zero-length segment: coordinates[%u] and coordinates[%u] are identical.", i, i + 1));
	// A story index that does not fit the 16-bit header field is refused, not wrapped.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return CreateOutOfRangeError ("floorIndex");

	API_CurtainWallType& curtainWall = element.curtainWall;
	double               z = 0.0;
	// The height decides the story and the level together. Without it only the story can change,
	// and the levels stay as they are in the element.
	if (item.Get ("zCoordinate", z)) {
		const auto [floorIndex, level] = ResolveFloorIndexAndOffset (item, "floorIndex", z, stories);
		element.header.floorInd = floorIndex;
		curtainWall.storyRelLevel = curtainWall.segmentStoryRelLevel = level;
	} else {
		// The range check above covers this direct read into the 16-bit field.
		item.Get ("floorIndex", element.header.floorInd);
	}
	item.Get ("height", curtainWall.height);

	if (!CurtainWallWriteReferenceLine (memo, points))
		return CreateErrorResponse (APIERR_MEMFULL, "The curtain wall's reference line could not be stored: out of memory.");
	// One segment lies between two neighbouring points, so 3 points give 2. At least 2 points are
	// guaranteed here, so the count is 1 or more.
	curtainWall.nSegments = points.GetSize () - 1;

	GSErrCode allocationError = NoError;
	bool      patternChanged = false;
	// The records are references into the memo, so applying a pattern changes the memo itself and
	// not a copy.
	const struct {
		const char*               field;
		API_CWSegmentPatternData& record;
	} patterns[] = { { "primaryPattern", memo.cWallSegPrimaryPattern }, { "secondaryPattern", memo.cWallSegSecondaryPattern } };
	for (const auto& pattern : patterns) {
		const GS::ObjectState* object = item.GetObject (pattern.field);
		// A pattern that is not given leaves its record untouched and does not count as a change.
		if (object == nullptr)
			continue;
		if (auto message = ApplyCurtainWallPattern (*object, pattern.field, pattern.record, &allocationError); message.HasValue ())
			return CurtainWallItemError (*message, allocationError);
		patternChanged = true;
	}

	ObjectItems cells;
	GetObjectItems (item, "cells", cells);
	// Runs even when no cells are given, and after both patterns, because it needs to know whether
	// either of them was changed.
	if (auto message = ApplyCurtainWallPatternCells (cells, element, memo, patternChanged, &allocationError); message.HasValue ())
		return CurtainWallItemError (*message, allocationError);
	return {};
}
