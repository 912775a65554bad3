// The stand-in's model view options and view settings: what a change of the plan window's options
// keeps, the library parts' block handed to the caller, the dimension standard a view takes over,
// and the project file.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "ViewOptions/ViewOptionsStore.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The sample project is opened anew for each test, and a failed open ends the test before its body
// runs. The combination numbers, guids and counts expected below come from that project.
class ViewOptionsStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The library parts' block is freed before the copy is returned, and freeing clears the
	// pointer, so gdlOptions in the result is null. A test that needs the block has to call the
	// API itself and free it.
	static API_ViewOptions Read (Int16& index)
	{
		API_ViewOptions options {};
		EXPECT_EQ (ACAPI_Navigator_GetViewOptions (&options, &index), NoError);
		EXPECT_EQ (ACAPI_FreeGDLModelViewOptionsPtr (&options.modelViewOpt.gdlOptions), NoError);
		return options;
	}

	// Map and guid are enough to name the view; the same item still finds it after the project is
	// reopened from its text.
	static API_NavigatorItem GroundFloorView ()
	{
		API_NavigatorItem item {};
		item.mapId = API_PublicViewMap;
		item.guid = APIGuidFromString ("0B11A3CC-F56E-443E-A31B-302DC13D4CB8");
		return item;
	}
};

TEST_F (ViewOptionsStandInTest, AChangedFieldHoldsOverTheCombinationAppliedWithIt)
{
	Int16 index = 0;
	API_ViewOptions options = Read (index);
	// Starting on combination 1 with door mode 1 is what lets the later 2 and 2 prove a switch.
	ASSERT_EQ (index, 1);
	ASSERT_EQ (options.modelViewOpt.doorMode, 1);
	options.modelViewOpt.zoneHideZoneStamp = true;	// Architectural shows the stamps, Construction too
	options.onScreenViewOpt.textMode = 3;
	const Int16 construction = 2;
	// The record still carries door mode 1 from combination 1. As that equals what was shown, it
	// does not count as a change and combination 2 supplies the value, while the two edited fields
	// win over it.
	ASSERT_EQ (ACAPI_Navigator_ChangeViewOptions (&options, &construction), NoError);

	const API_ViewOptions shown = Read (index);
	EXPECT_EQ (index, 2);
	EXPECT_EQ (shown.modelViewOpt.doorMode, 2);	// the field left alone is Construction's
	EXPECT_TRUE (shown.modelViewOpt.zoneHideZoneStamp);
	EXPECT_EQ (shown.onScreenViewOpt.textMode, 3);
}

TEST_F (ViewOptionsStandInTest, EachReadHandsOutABlockOfItsOwn)
{
	// Blocks are counted against this starting value, so the test does not depend on how many were
	// live already.
	const long before = acstub::model::LiveGDLModelViewOptionBlocks ();
	API_ViewOptions first {};
	API_ViewOptions second {};
	Int16 index = 0;
	ASSERT_EQ (ACAPI_Navigator_GetViewOptions (&first, &index), NoError);
	ASSERT_EQ (ACAPI_Navigator_GetViewOptions (&second, &index), NoError);
	ASSERT_NE (first.modelViewOpt.gdlOptions, nullptr);
	EXPECT_NE (first.modelViewOpt.gdlOptions, second.modelViewOpt.gdlOptions);
	EXPECT_EQ (first.modelViewOpt.gdlOptionCount, 1);
	EXPECT_EQ (first.modelViewOpt.gdlOptions[0].value, 1);
	// Both blocks are alive at once here: the second read neither reuses nor releases the first.
	EXPECT_EQ (acstub::model::LiveGDLModelViewOptionBlocks (), before + 2);
	ACAPI_FreeGDLModelViewOptionsPtr (&first.modelViewOpt.gdlOptions);
	ACAPI_FreeGDLModelViewOptionsPtr (&second.modelViewOpt.gdlOptions);
	EXPECT_EQ (first.modelViewOpt.gdlOptions, nullptr);
	EXPECT_EQ (acstub::model::LiveGDLModelViewOptionBlocks (), before);
}

TEST_F (ViewOptionsStandInTest, OnlyTheProjectsDimensionStandardsAreTakenOver)
{
	API_NavigatorItem item = GroundFloorView ();
	API_NavigatorView view {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &view), NoError);
	// The name is matched without regard to case, and the view keeps the project's own spelling.
	std::strcpy (view.dimName, "METRIC DETAIL");
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorView (&item, &view), NoError);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &view), NoError);
	EXPECT_STREQ (view.dimName, "Metric Detail");
	// An unknown standard does not fail the call: the old name stays, and the pen set sent along
	// is still taken over.
	std::strcpy (view.dimName, "Nordic");
	std::strcpy (view.penSetName, "Color");
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorView (&item, &view), NoError);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &view), NoError);
	EXPECT_STREQ (view.dimName, "Metric Detail");
	EXPECT_STREQ (view.penSetName, "Color");

	view.zoom = { 1.0, 1.0, 1.0, 2.0 };
	EXPECT_EQ (ACAPI_Navigator_ChangeNavigatorView (&item, &view), APIERR_BADPARS);	// a saved zoom without area
}

TEST_F (ViewOptionsStandInTest, TheProjectFileKeepsCombinationsOptionsAndViews)
{
	API_NavigatorItem item = GroundFloorView ();
	API_NavigatorView view {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &view), NoError);
	view.structureDisplay = 2;
	view.tranmat.tmx[3] = 4.5;
	ASSERT_EQ (ACAPI_Navigator_ChangeNavigatorView (&item, &view), NoError);
	Int16 index = 0;
	API_ViewOptions options = Read (index);
	options.modelViewOpt.stair.stairSchemeCutLinePenIndex = -200;
	// With no combination index, only the edited options are applied.
	ASSERT_EQ (ACAPI_Navigator_ChangeViewOptions (&options, nullptr), NoError);

	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// Saving again must give the identical text, so a field lost or altered on reading shows up
	// even if no check below names it.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	API_NavigatorView reopened {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &reopened), NoError);
	EXPECT_EQ (reopened.structureDisplay, 2);
	EXPECT_EQ (reopened.tranmat.tmx[3], 4.5);
	// The test never sets this flag; it comes with the sample's view and has to survive too.
	EXPECT_TRUE (reopened.saveZoom);
	EXPECT_EQ (Read (index).modelViewOpt.stair.stairSchemeCutLinePenIndex, -200);
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Navigator_ModelViewOptions_GetNum (&count), NoError);
	EXPECT_EQ (count, 3);
}

TEST_F (ViewOptionsStandInTest, OnlyViewsOfTheViewMapHaveSettings)
{
	API_NavigatorView view {};
	// Here a guid alone is given, and for both the call must answer APIERR_BADID.
	for (const char* guid : { "909C6A54-9174-4CAB-B004-26AA9E04DD61", "7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01" }) {
		API_NavigatorItem item {};
		item.guid = APIGuidFromString (guid);
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorView (&item, &view), APIERR_BADID) << guid;
	}
}

}
