// The stand-in's views: section markers with their main and depth lines, windows the user opens,
// and what the element calls answer for an element of another database.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ViewStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// A failed ASSERT leaves only this helper, so the calling test goes on. The sizes are compared
// first because the loop indexes both lists by the expected length.
void ExpectPoints (const std::optional<std::vector<API_Coord>>& points, const std::vector<API_Coord>& expected)
{
	ASSERT_TRUE (points.has_value ());
	ASSERT_EQ (points->size (), expected.size ());
	for (size_t i = 0; i < expected.size (); ++i) {
		EXPECT_NEAR ((*points)[i].x, expected[i].x, 1e-12) << i;
		EXPECT_NEAR ((*points)[i].y, expected[i].y, 1e-12) << i;
	}
}

TEST_F (ViewStandInTest, ASectionKeepsItsLinesOnTheSideItLooksAtThroughTheProjectFile)
{
	const API_Guid left = acstub::AddSection ("L", "L-1", { 0, 0 }, { 0, 6 }, {});
	// The closing true turns the section to the other side of the same line.
	const API_Guid right = acstub::AddSection ("R", "R-1", { 0, 0 }, { 0, 6 }, {}, nullptr, true);
	// Everything below is read after a save and reopen, so the points come from the project text,
	// found by the guids given out before it.
	const std::string problem = acstub::OpenProjectText (acstub::SaveProjectText ());
	ASSERT_EQ (problem, "");

	// The line runs from (0, 0) up to (0, 6), so its left is negative x: the depth line lies at x
	// = -10 for the left marker and at x = 10 for the right one.
	for (const auto& [guid, side] : { std::pair { left, -10.0 }, std::pair { right, 10.0 } }) {
		API_Element marker {};
		acstub::ElementMemoData memo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, marker, &memo));
		EXPECT_EQ (marker.cutPlane.nMainCoord, 2);
		EXPECT_EQ (marker.cutPlane.nDepthCoord, 2);
		ExpectPoints (memo.sectionSegmentMainCoords, { { 0, 0 }, { 0, 6 } });
		ExpectPoints (memo.sectionSegmentDepthCoords, { { side, 0 }, { side, 6 } });
	}
}

TEST_F (ViewStandInTest, OpeningALayoutMakesItsDrawingReadableAndTheFloorPlanOnesOtherDatabase)
{
	const API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.01");
	// The drawing goes into the layout's database, while the wall, placed without one, belongs to
	// the floor plan.
	const API_Guid drawing = acstub::AddElement (acstub::MakeElement (API_DrawingID), {}, layout.databaseUnId.elemSetId);
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.2, 3);
	// This read sees the current database only, so its answer changes with the open window; the
	// next helper finds the element in either case.
	auto readable = [] (const API_Guid& guid) {
		API_Element element {};
		element.header.guid = guid;
		return ACAPI_Element_Get (&element);
	};
	auto anywhere = [] (const API_Guid& guid) {
		API_Element element {};
		return ACAPI_Element_GetElementFromAnywhere (&guid, &element);
	};

	EXPECT_EQ (readable (drawing), APIERR_BADID);
	EXPECT_EQ (anywhere (drawing), NoError);
	// No window type is given: the database's guid alone finds it, and the check below shows the
	// type filled in as a layout.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_NoneID, layout.databaseUnId.elemSetId));
	EXPECT_EQ (acstub::CurrentDatabaseWindow ().typeID, APIWind_LayoutID);
	EXPECT_EQ (readable (drawing), NoError);
	EXPECT_EQ (readable (wall), APIERR_BADID);
	EXPECT_EQ (anywhere (wall), NoError);

	// A database that is not there changes nothing.
	EXPECT_FALSE (acstub::OpenDatabaseWindow (APIWind_NoneID, APIGuidFromString ("0BADF00D-0000-4000-8000-000000000001")));
	EXPECT_FALSE (acstub::OpenDatabaseWindow (APIWind_LayoutID, APINULLGuid));
	EXPECT_EQ (acstub::CurrentDatabaseWindow ().databaseUnId.elemSetId, layout.databaseUnId.elemSetId);

	// The floor plan opens with a null guid, which was refused for a layout above.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_FloorPlanID, APINULLGuid));
	EXPECT_EQ (readable (wall), NoError);
}

TEST_F (ViewStandInTest, WhatAHotlinkBroughtInIsReadOnly)
{
	const API_Guid instance = acstub::AddElement (acstub::MakeElement (API_HotlinkID));
	API_Element placed = acstub::MakeElement (API_ObjectID);
	// This link in the header is what makes the object read-only; the same object without it is
	// editable, and so is the hotlink instance itself.
	placed.header.hotlinkGuid = instance;
	EXPECT_FALSE (ACAPI_Element_Filter (acstub::AddElement (placed), APIFilt_IsEditable));
	EXPECT_TRUE (ACAPI_Element_Filter (acstub::AddElement (acstub::MakeElement (API_ObjectID)), APIFilt_IsEditable));
	EXPECT_TRUE (ACAPI_Element_Filter (instance, APIFilt_IsEditable));
}

TEST_F (ViewStandInTest, AMarkerOpensTheDatabaseItIsLinkedTo)
{
	API_Guid sectionDatabase;
	// The section's database guid comes back through the pointer, to compare with what the marker
	// opens.
	const API_Guid marker = acstub::AddSection ("A", "S-1", { 0, 0 }, { 5, 0 }, {}, &sectionDatabase);
	EXPECT_EQ (acstub::DatabaseOpenedByMarker (marker), sectionDatabase);
	// An element that is no marker, or a null guid, gives the null guid.
	EXPECT_EQ (acstub::DatabaseOpenedByMarker (acstub::AddWall ({ 0, 0 }, { 1, 0 }, 0.2, 3)), APINULLGuid);
	EXPECT_EQ (acstub::DatabaseOpenedByMarker (APINULLGuid), APINULLGuid);
}

}
