// The "details" of hotspots, shells, morphs, stairs and railings.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "Commands/Element/Details/MorphBodyDetails.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/CommandBase.hpp"

#include <algorithm>
#include <string_view>

// Writes the details of hotspots, shells, morphs, stairs and railings into the caller's object.
// Values held in the element record are added directly, while stair base lines and railing
// reference lines need a memo fetched by guid. Failed fetches are noted in the shared ReadCheck,
// and the fields already added stay in place. In the memo polygons the first point is at index 1,
// so loops over coordinates start there and are capped by the size of the buffer.
void AddStairBaseLineFromMemo (const API_Guid& guid, const API_Coord& offset, GS::ObjectState& details, ReadCheck& reads);
void AddRailingReferenceLineAndSegments (const API_Element& railing, GS::ObjectState& details, ReadCheck& reads);

namespace {

const char* ShellClassName (Int32 shellClass)
{
	switch (shellClass) {
		case 1:  return "Revolved";
		case 2:  return "Ruled";
		// A class number other than 1 or 2 is reported as extruded, so a new class needs its own
		// case here.
		default: return "Extruded";
	}
}

const char* ShellStructureName (API_ModelElemStructureType structure)
{
	switch (structure) {
		case API_CompositeStructure: return "Composite";
		case API_ProfileStructure:   return "Profile";
		default:                     return "Basic";
	}
}

}

void AddHotspotDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck&)
{
	const API_HotspotType& hotspot = element.hotspot;
	details.Add ("position", Create2DCoordinateObjectState (hotspot.pos));
	details.Add ("height", hotspot.height);
	details.Add ("penIndex", static_cast<Int32> (hotspot.pen));
}

void AddShellDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	const API_ShellType& shell = element.shell;
	// Held as a string_view so that the test below compares characters; == on two const char
	// pointers would compare addresses. Passing data () on is fine because the names are string
	// literals, which end in a null character.
	const std::string_view structure = ShellStructureName (shell.modelElemStructureType);
	details.Add ("shellClass", ShellClassName (shell.shellClass));
	details.Add ("structureType", structure.data ());
	details.Add ("thickness", shell.thickness);
	// A profiled shell names its building material, like a basic one.
	if (structure == "Composite")
		details.Add ("compositeId", CreateAttributeIdObjectState (API_CompWallID, shell.composite, reads));
	else
		details.Add ("buildingMaterialId", CreateAttributeIdObjectState (API_BuildingMaterialID, shell.buildingMaterial, reads));
}

void AddMorphDetails (const API_Element& element, const StoryMap&, GS::ObjectState& details, ReadCheck& reads)
{
	AddMorphBodyFromMemo (element, details, reads);
}

void AddStairDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_StairType& stair = element.stair;
	details.Add ("stepNum", stair.stepNum);
	details.Add ("riserHeight", stair.riserHeight);
	details.Add ("treadDepth", stair.treadDepth);
	details.Add ("flightWidth", stair.flightWidth);
	details.Add ("totalHeight", stair.totalHeight);
	// The record holds the absolute height, so the story's height is taken off to get the level.
	// With the stair at 3.5 and its story at 3.0, "level" is 0.5 while "zCoordinate" stays 3.5.
	details.Add ("level", stair.zCoordinate - GetZPos (element.header.floorInd, 0.0, stories));
	details.Add ("zCoordinate", stair.zCoordinate);
	details.Add ("finishVisible", stair.finishVisible);
	AddStairBaseLineFromMemo (element.header.guid, stair.offset, details, reads);
}

void AddRailingDetails (const API_Element& element, const StoryMap& stories, GS::ObjectState& details, ReadCheck& reads)
{
	const API_RailingType& railing = element.railing;
	details.Add ("bottomOffset", railing.bottomOffset);
	// Here the record holds the offset from the story, the reverse of the stair, so the absolute
	// height is worked out from it.
	details.Add ("zCoordinate", GetZPos (element.header.floorInd, railing.bottomOffset, stories));
	details.Add ("height", railing.height);
	AddRailingReferenceLineAndSegments (element, details, reads);
}

// The base line's points sit in the coordinate buffer from index 1, relative to the stair's offset.
// The point count comes from the first contour end, but never reaches past the buffer.
void AddStairBaseLineFromMemo (const API_Guid& guid, const API_Coord& offset, GS::ObjectState& details, ReadCheck& reads)
{
	// The list is added before the memo is fetched, so "baseLinePoints" is present, though empty,
	// when the fetch fails or there are no coordinates.
	const auto points = details.AddList<GS::ObjectState> ("baseLinePoints");
	FetchedElementMemo memo (guid, APIMemoMask_All);
	if (reads.Note (memo.GetError ()) || memo.Get ().coords == nullptr)
		return;
	const API_Coord* coords = *memo.Get ().coords;
	const USize n = MemoHandleCount (memo.Get ().coords);
	const USize ends = MemoHandleCount (memo.Get ().pends);
	// Without a usable contour end, the last index of the buffer is taken. The signed 64-bit type
	// matters for an empty buffer: 0 - 1 has to give -1, which the next test rejects, and not a
	// huge unsigned number.
	const Int64 k = ends >= 2 ? (*memo.Get ().pends)[1] : static_cast<Int64> (n) - 1;
	if (k >= 1 && n >= 2) {
		// With 5 coordinates and a contour end of 4, points 1 to 4 are written. A contour end of 9
		// would be cut back to 4 as well.
		const USize last = static_cast<USize> (std::min<Int64> (k, static_cast<Int64> (n) - 1));
		for (USize i = 1; i <= last; ++i)
			points (Create2DCoordinateObjectState (API_Coord { coords[i].x + offset.x, coords[i].y + offset.y }));
	}
	// Unlike the points, the arc list is added only if there are arcs, so a straight base line has
	// no "baseLineArcs" field.
	const USize arcCount = MemoHandleCount (memo.Get ().parcs);
	if (arcCount > 0) {
		const auto arcs = details.AddList<GS::ObjectState> ("baseLineArcs");
		for (USize i = 0; i < arcCount; ++i)
			arcs (CreatePolyArcObjectState ((*memo.Get ().parcs)[i]));
	}
}

// Counts in the record are trusted only as far as the memo's lists really go.
void AddRailingReferenceLineAndSegments (const API_Element& railing, GS::ObjectState& details, ReadCheck& reads)
{
	// Both lists are added ahead of the fetch, so they are present and empty if it fails.
	const auto points = details.AddList<GS::ObjectState> ("referenceLine");
	const auto heights = details.AddList<double> ("segmentHeights");
	FetchedElementMemo memo (railing.header.guid, APIMemoMask_Polygon | APIMemoMask_RailingSegments);
	if (reads.Note (memo.GetError ()))
		return;
	const USize coordCount = MemoHandleCount (memo.Get ().coords);
	// The check keeps the unsigned coordCount - 1 below from wrapping around at 0. With 4
	// coordinates, at most 3 points are written, even if the record claims more vertices.
	if (coordCount > 0) {
		const USize count = std::min<USize> (railing.railing.nVertices, coordCount - 1);
		for (USize i = 1; i <= count; ++i)
			points (Create2DCoordinateObjectState ((*memo.Get ().coords)[i]));
	}
	const API_RailingSegmentType* segments = memo.Get ().railingSegments;
	// Segment records are counted from index 0, unlike the coordinates above, so the first one is
	// a real segment.
	const USize segmentCount = std::min<USize> (railing.railing.nSegments, MemoPtrCount (segments));
	for (USize i = 0; i < segmentCount; ++i)
		heights (segments[i].height);
}
