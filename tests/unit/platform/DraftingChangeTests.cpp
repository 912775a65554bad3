// The stand-in's ACAPI_Element_Change for hatches, polylines, walls and zones: polygon parts that
// replace the stored ones, the headers that follow from them, and polygons Archicad refuses.
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies a vector into a new memory handle, the pointer-to-pointer form that memo fields use.
// Nothing here frees it: the handle belongs to the memo it is put in, and goes when that memo is
// disposed of.
template <typename T>
T** MemoList (const std::vector<T>& items)
{
	// The size is in bytes, so the item count is multiplied by the item size.
	T** list = reinterpret_cast<T**> (BMAllocateHandle (GSSize (items.size () * sizeof (T)), ALLOCATE_CLEAR, 0));
	for (size_t i = 0; i < items.size (); i++)
		(*list)[i] = items[i];
	return list;
}

class DraftingChangeTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// Runs one change as its own undoable step. A memo brings the polygon mask with it; without
	// one the memo mask is 0 and only the fields marked in the element mask are asked for.
	GSErrCode Change (API_Element& element, const API_Element& mask, API_ElementMemo* memo = nullptr)
	{
		const GSErrCode err = ACAPI_CallUndoableCommand ("Change", [&] {
			return ACAPI_Element_Change (&element, &mask, memo, memo != nullptr ? APIMemoMask_Polygon : 0, true);
		});
		// The handles are freed whether the change succeeded or was refused, so a caller builds a
		// fresh memo for each call and must not read the old one afterwards.
		if (memo != nullptr)
			ACAPI_DisposeElemMemoHdls (memo);
		return err;
	}
};

API_Guid AddSquareHatch ()
{
	return acstub::AddElement (acstub::MakeElement (API_HatchID), acstub::PolygonMemo ({ { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } } }));
}

// Builds one closed contour in the memo layout: entry 0 is unused, the points start at index 1 and
// the first point is repeated at the end. Three points give five entries, 0 to 4, and contour ends
// of 0 and 4. The list must not be empty, because its first point is read for the closing entry.
API_ElementMemo ClosedContour (const std::vector<API_Coord>& points)
{
	API_ElementMemo memo {};
	std::vector<API_Coord> coords { { 0, 0 } };
	coords.insert (coords.end (), points.begin (), points.end ());
	coords.push_back (points.front ());
	memo.coords = MemoList (coords);
	memo.pends = MemoList (std::vector<Int32> { 0, static_cast<Int32> (points.size () + 1) });
	return memo;
}

TEST_F (DraftingChangeTest, AHatchPolygonReplacesTheStoredOneAndItsHeaderFollows)
{
	const API_Guid guid = AddSquareHatch ();
	API_Element hatch {};
	hatch.header.guid = guid;
	ASSERT_EQ (ACAPI_Element_Get (&hatch), NoError);
	API_Element mask;
	// No field is marked, so whatever changes in the header below comes from the memo.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	API_ElementMemo memo = ClosedContour ({ { 0, 0 }, { 6, 0 }, { 3, 5 } });
	ASSERT_EQ (Change (hatch, mask, &memo), NoError);

	API_Element stored {};
	acstub::ElementMemoData data;
	ASSERT_TRUE (acstub::GetStoredElement (guid, stored, &data));
	// Three corners and the closing point make 4; the square had 5. The unused entry 0 is not
	// counted.
	EXPECT_EQ (stored.hatch.poly.nCoords, 4);
	EXPECT_EQ (stored.hatch.poly.nSubPolys, 1);
	ASSERT_TRUE (data.coords.has_value ());
	// With entry 0 unused, index 3 is the third corner, (3, 5).
	EXPECT_DOUBLE_EQ ((*data.coords)[3].y, 5.0);
}

TEST_F (DraftingChangeTest, HatchPolygonsOfFewerThanThreeDistinctPointsAreRefused)
{
	const API_Guid guid = AddSquareHatch ();
	// Both outlines have three entries, so a plain count would let them through. The first has two
	// distinct points and the second has one.
	const std::vector<std::vector<API_Coord>> refused { { { 0, 0 }, { 6, 0 }, { 6, 0 } }, { { 1, 1 }, { 1, 1 }, { 1, 1 } } };
	for (const std::vector<API_Coord>& points : refused) {
		API_Element hatch {};
		hatch.header.guid = guid;
		ASSERT_EQ (ACAPI_Element_Get (&hatch), NoError);
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		API_ElementMemo memo = ClosedContour (points);
		EXPECT_EQ (Change (hatch, mask, &memo), APIERR_IRREGULARPOLY);
	}
	API_Element stored {};
	acstub::ElementMemoData data;
	ASSERT_TRUE (acstub::GetStoredElement (guid, stored, &data));
	// Still the square: four corners and the closing point, so neither refusal touched the stored
	// polygon.
	EXPECT_EQ (stored.hatch.poly.nCoords, 5);
}

TEST_F (DraftingChangeTest, TrapezoidWallsTakeBothThicknessesAndZonesTheirSettings)
{
	const API_Guid wallGuid = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	API_Element wall {};
	wall.header.guid = wallGuid;
	ASSERT_EQ (ACAPI_Element_Get (&wall), NoError);
	API_Element mask;
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	wall.wall.type = APIWtyp_Trapez;
	wall.wall.thickness = 0.4;
	wall.wall.thickness1 = 0.2;
	// The type is marked together with both thicknesses, so the wall becomes a trapezoid and takes
	// its second thickness in one change.
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, type);
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness);
	ACAPI_ELEMENT_MASK_SET (mask, API_WallType, thickness1);
	ASSERT_EQ (Change (wall, mask), NoError);
	API_Element stored {};
	ASSERT_TRUE (acstub::GetStoredElement (wallGuid, stored));
	EXPECT_EQ (stored.wall.type, APIWtyp_Trapez);
	EXPECT_DOUBLE_EQ (stored.wall.thickness, 0.4);
	EXPECT_DOUBLE_EQ (stored.wall.thickness1, 0.2);

	const API_Guid zoneGuid = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } }, "Office", "007");
	API_Element zone {};
	zone.header.guid = zoneGuid;
	ASSERT_EQ (ACAPI_Element_Get (&zone), NoError);
	// Kept before the field is overwritten with 99.0, to compare with the stored value at the end.
	const double area = zone.zone.area;
	// The mask still carries the wall's marks from above and has to be emptied before zone fields
	// are marked.
	ACAPI_ELEMENT_MASK_CLEAR (mask);
	zone.zone.roomName[0] = u'K';
	zone.zone.relativeTopStory = 2;
	zone.zone.area = 99.0;	// read only: a marked area is not taken
	ACAPI_ELEMENT_MASK_SET (mask, API_ZoneType, roomName);
	ACAPI_ELEMENT_MASK_SET (mask, API_ZoneType, relativeTopStory);
	ACAPI_ELEMENT_MASK_SET (mask, API_ZoneType, area);
	ASSERT_EQ (Change (zone, mask), NoError);
	ASSERT_TRUE (acstub::GetStoredElement (zoneGuid, stored));
	EXPECT_EQ (stored.zone.roomName[0], u'K');
	EXPECT_EQ (stored.zone.relativeTopStory, 2);
	EXPECT_DOUBLE_EQ (stored.zone.area, area);
}

}
