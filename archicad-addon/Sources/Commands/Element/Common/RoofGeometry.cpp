// The roof helpers of creation and modification: thickness, level and story, overhang, levels, and the footprint memo.
#include "RoofGeometry.hpp"

#include "ElementCreationHelpers.hpp"

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIElementRecords.hpp"
#include "ACAPI/APIErrors.hpp"
#include "Converters/FieldRanges.hpp"
#include "Converters/MemoHandles.hpp"
#include "Converters/PolygonConverters.hpp"
#include "Framework/ObjectItems.hpp"

#include <limits>

namespace {

// The limit keeps writes inside the roof record's level array. The refusal message spells out 16
// as text, so a change here has to be made there too.
constexpr USize  RoofGeometryLevelCapacity = 16;
// Start value of the order check, far below real heights, so that the first level has nothing to
// fail against.
constexpr double RoofGeometryLowestLevelHeight = -1e18;

// Checks and copies in one pass, returning at the first level that cannot stand. Heights 2, 2, 4
// pass, as equal neighbours are allowed; 2, 4, 3 are refused at the third level.
GS::Optional<GS::UniString> RoofGeometryApplyLevels (API_RoofType& roof, API_Element* mask, const ObjectItems& levels, bool& changed)
{
	// Checked before the count is narrowed to a short and before the loop indexes the level array
	// with it.
	if (levels.IsEmpty () || levels.GetSize () > RoofGeometryLevelCapacity)
		return GS::UniString ("'levels' must contain between 1 and 16 level definitions.");
	roof.levelNum = static_cast<short> (levels.GetSize ());
	double previousHeight = RoofGeometryLowestLevelHeight;
	for (USize i = 0; i < levels.GetSize (); ++i) {
		double height = 0.0;
		double angle = 0.0;
		if (!levels[i].Get ("levelHeight", height) || !levels[i].Get ("levelAngle", angle))
			return GS::UniString ("Each roof level must contain 'levelHeight' and 'levelAngle'.");
		// Written as a negated comparison so that a NaN angle is refused too; "angle <= 0.0" would
		// let it through.
		if (!(angle > 0.0))
			return GS::UniString ("'levelAngle' must be greater than zero.");
		if (height < previousHeight)
			return GS::UniString ("'levels' must be ordered by non-decreasing 'levelHeight'.");
		previousHeight = height;
		roof.levelData[i] = { height, angle };
	}
	// Marked only once every level has passed, the list being replaced as a whole: the count and
	// the array go together.
	if (mask != nullptr) {
		ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, levelNum);
		ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, levelData);
	}
	changed = true;
	return {};
}

}

// Thickness, level and overhang are read first and the level list last, since its result is also
// the result of the whole call. A field the item does not hold leaves the record and the mask as
// they are.
GS::Optional<GS::UniString> ApplyRoofDetails (API_Element& roof, API_Element* mask, const GS::ObjectState& item, const StoryMap& stories,
											  bool& changed)
{
	API_RoofType& record = roof.roof;
	if (item.Get ("thickness", record.thickness)) {
		if (mask != nullptr)
			ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, thickness);
		changed = true;
	}

	// A story index past the 16-bit field is refused, never cut to its low bits.
	if (!IsStoryIndexFieldValid (item, "floorIndex"))
		return OutOfRangeMessage ("floorIndex");
	// "floorIndex" is taken only together with "level"; given alone it is checked for range but
	// moves nothing.
	double level = 0.0;
	if (item.Get ("level", level)) {
		// The record gets the offset from the resolved story, not the level as given, so the story
		// in the header and the offset must be written and marked together.
		const auto [floorIndex, offset] = ResolveFloorIndexAndOffset (item, "floorIndex", level, stories);
		roof.header.floorInd = floorIndex;
		record.level = offset;
		if (mask != nullptr) {
			ACAPI_ELEMENT_MASK_SET (*mask, API_Elem_Head, floorInd);
			ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, level);
		}
		changed = true;
	}

	// The overhang value counts only under the matching overhang type, so giving it also switches
	// the type, and both are marked.
	if (item.Get ("eavesOverhang", record.eavesOverhang)) {
		record.overHangType = API_RoofOverhang_Eaves;
		if (mask != nullptr) {
			ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, overHangType);
			ACAPI_ELEMENT_MASK_SET (*mask, API_RoofType, eavesOverhang);
		}
		changed = true;
	}

	ObjectItems levels;
	if (GetObjectItems (item, "levels", levels))
		return RoofGeometryApplyLevels (record, mask, levels, changed);
	return {};
}

// Collects and counts all contours first, then allocates the tables, then fills them, so that
// nothing in the roof or memo is touched until the geometry and the memory are known to suffice.
GS::Optional<GS::UniString> BuildRoofFootprintMemo (API_Element& roof, API_ElementMemo& memo, ObjectItems& coordinates,
													const ObjectItems& arcs, const ObjectItems& holes,
													GSErrCode* allocationError)
{
	PolygonContours contours;
	if (auto message = CollectPolygonContours (coordinates, arcs, holes, "'polygonOutline' must contain at least 3 coordinates.", contours);
		message.HasValue ())
		return message;
	// The counts stay 64-bit until FitsMemo has accepted them; the casts to Int32 further down
	// depend on that check.
	const Int64 coordinateCount = contours.coordinateCount;
	const Int64 arcCount = contours.arcCount;
	const Int64 contourCount = contours.ContourCount ();
	auto outOfMemory = [&] () {
		if (allocationError != nullptr)
			*allocationError = APIERR_MEMFULL;
		return GS::UniString ("Not enough memory for the roof polygon.");
	};
	if (!contours.FitsMemo ())
		return outOfMemory ();

	// All tables are allocated before the first one moves into the memo, which is what leaves the
	// memo unchanged on failure. Coordinates and contour ends get one entry more than counted,
	// because their index 0 stays unused; the arc table starts at 0 and is allocated only when
	// there are arcs.
	MemoNewTable<API_Coord>   coords;
	MemoNewTable<Int32>       ends;
	MemoNewTable<API_PolyArc> polyArcs;
	if (!coords.Allocate (coordinateCount + 1) || !ends.Allocate (contourCount + 1) || (arcCount > 0 && !polyArcs.Allocate (arcCount)))
		return outOfMemory ();
	coords.MoveInto (memo.coords);
	ends.MoveInto (memo.pends);
	polyArcs.MoveInto (memo.parcs);

	roof.roof.poly.nCoords = static_cast<Int32> (coordinateCount);
	roof.roof.poly.nSubPolys = static_cast<Int32> (contourCount);
	roof.roof.poly.nArcs = static_cast<Int32> (arcCount);

	// Running positions shared by all contours. A lone four-corner outline fills five coordinates,
	// indices 1 to 5, with the first corner repeated at the end; a hole then continues at 6. The
	// outline has to go in before the holes.
	Int32 coordinateIndex = 1;
	Int32 arcIndex = 0;
	Int32 contourIndex = 1;
	AddAdditionalPolyToMemo (coordinates, arcs, coordinateIndex, arcIndex, contourIndex, memo);
	for (const PolygonContour& hole : contours.holes)
		AddAdditionalPolyToMemo (hole.coordinates, hole.arcs, coordinateIndex, arcIndex, contourIndex, memo);
	return {};
}

// The overhang type is set only after the footprint has succeeded, so a refused geometry leaves it
// alone.
GS::Optional<GS::UniString> BuildRoofMemoFromGeometry (API_Element& roof, API_ElementMemo& memo, ObjectItems& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes,
													   GSErrCode* allocationError)
{
	if (auto message = BuildRoofFootprintMemo (roof, memo, coordinates, arcs, holes, allocationError); message.HasValue ())
		return message;
	roof.roof.overHangType = API_RoofOverhang_Eaves;
	return {};
}

void AddAdditionalPolyToMemo (const ObjectItems& coordinates, const ObjectItems& arcs, Int32& coordinateIndex,
							  Int32& arcIndex, Int32& contourIndex, API_ElementMemo& memo)
{
	// The same contour as any plane element's, without per-vertex edge data.
	AddPolyToMemo (coordinates, arcs, coordinateIndex, arcIndex, contourIndex, memo, nullptr, nullptr, false);
}

// Passing the view selects the other overload, so this does not call itself. The array is cut to
// the view's length whether or not the build succeeded, which keeps the caller's array in step
// with what was examined.
GS::Optional<GS::UniString> BuildRoofMemoFromGeometry (API_Element& roof, API_ElementMemo& memo, GS::Array<GS::ObjectState>& coordinates,
													   const ObjectItems& arcs, const ObjectItems& holes, GSErrCode* allocationError)
{
	ObjectItems outline (coordinates);
	GS::Optional<GS::UniString> message = BuildRoofMemoFromGeometry (roof, memo, outline, arcs, holes, allocationError);
	coordinates.SetSize (outline.GetSize ());
	return message;
}
