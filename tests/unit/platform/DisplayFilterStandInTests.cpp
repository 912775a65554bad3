// The stand-in's display filters of the windows (graphic override combinations, renovation
// filters, the Partial Structure Display) and the writing of trace records with the floor plan's
// ghost story they give.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

class DisplayFilterStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Ghost", body);
}

// The floor plan's ghost story: the floor plan traced on itself.
API_GhostRecord FloorPlanGhost (API_GhostStoryModeID mode, short story)
{
	API_GhostRecord record {};
	record.ghostType = APIWind_FloorPlanID;
	record.ghostStoryMode = mode;
	record.ghostFloor = story;
	record.visible = record.visibleInWindow = true;
	record.ghostColor = { 0.1, 0.2, 0.3 };
	for (bool& shown : record.filter)
		shown = true;
	return record;
}

API_GhostStoryType GhostStory ()
{
	API_GhostStoryType ghost {};
	EXPECT_EQ (ACAPI_View_GetGhostStorySettings (&ghost), NoError);
	return ghost;
}

TEST_F (DisplayFilterStandInTest, TraceRecordsAreWrittenInAStepAndOnlyWhenSound)
{
	const API_GhostRecord below = FloorPlanGhost (API_GhostStoryBelow, 0);
	EXPECT_EQ (ACAPI_View_CreateGhostRecord (&below), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&below); }), APIERR_NOTRACE);

	API_GhostRecord noStory = FloorPlanGhost (API_OneGhostStory, 9);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&noStory); }), APIERR_BADPARS);
	API_GhostRecord noMode = FloorPlanGhost (static_cast<API_GhostStoryModeID> (4), 0);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&noMode); }), APIERR_BADPARS);
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "S", "S-1");
	API_GhostRecord onItself = FloorPlanGhost (API_NoGhostStory, 0);
	onItself.parentDatabase = onItself.ghostDatabase = section.databaseUnId;
	onItself.ghostType = APIWind_SectionID;
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&onItself); }), APIERR_BADPARS);
	API_GhostRecord ofNoDatabase = below;
	ofNoDatabase.parentDatabase.elemSetId = APIGuidFromString ("0BADBEEF-0000-4000-8000-000000000001");
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&ofNoDatabase); }), APIERR_BADDATABASE);
	EXPECT_FALSE (GhostStory ().on) << "nothing refused was written";

	ASSERT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&below); }), NoError);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&below); }), APIERR_REFUSEDCMD);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&below); }), NoError);
}

TEST_F (DisplayFilterStandInTest, TheGhostStoryFollowsTheFloorPlansRecordThroughTheFileAndUndo)
{
	acstub::SetActiveStory (1);
	API_GhostStoryType ghost = GhostStory ();
	EXPECT_FALSE (ghost.on);
	EXPECT_TRUE (ghost.showBelow);
	EXPECT_EQ (ghost.ghostStoryIndex, 0);

	API_GhostRecord above = FloorPlanGhost (API_GhostStoryAbove, 0);
	above.filter[API_WallID] = false;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&above); }), NoError);
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	ghost = GhostStory ();
	EXPECT_TRUE (ghost.on);
	EXPECT_TRUE (ghost.showAbove);
	EXPECT_FALSE (ghost.showBelow);
	EXPECT_EQ (ghost.ghostStoryIndex, 1) << "above the top story: the top story itself";
	EXPECT_EQ (ghost.ghostColor.f_blue, 0.3);
	EXPECT_FALSE (ghost.filter[API_WallID]);
	EXPECT_TRUE (ghost.filter[API_SlabID]);

	API_GhostRecord off = above;
	off.visible = off.visibleInWindow = false;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&off); }), NoError);
	EXPECT_FALSE (GhostStory ().on);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (GhostStory ().on);
}

TEST_F (DisplayFilterStandInTest, EachModelWindowAppliesItsOwnFiltersAndTheFileKeepsThem)
{
	const API_Guid existing = acstub::AddRenovationFilter ("Existing Plan", false);
	const API_Guid planned = acstub::AddRenovationFilter ("Planned Status", true);
	const API_Guid none = acstub::AddGraphicOverrideCombination ("No Overrides", true);
	const API_Guid colors = acstub::AddGraphicOverrideCombination ("Renovation Colors", false);
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (existing), NoError);
	ASSERT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (colors), NoError);
	EXPECT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (existing), APIERR_BADID);
	EXPECT_EQ (ACAPI_Renovation_SetActualRenovationFilter (colors), APIERR_BADID);
	API_UIStructureDisplay display { API_CoreOnly, false };
	ASSERT_EQ (ACAPI_Navigator_ChangeStructureDisplay (&display), NoError);
	display.structureDisplay = static_cast<API_StructureDisplayModeID> (4);
	EXPECT_EQ (ACAPI_Navigator_ChangeStructureDisplay (&display), APIERR_BADPARS);

	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	API_Guid guid {};
	ASSERT_EQ (ACAPI_Renovation_GetActualRenovationFilter (&guid), NoError);
	EXPECT_EQ (guid, existing);
	ASSERT_EQ (ACAPI_GraphicalOverride_GetActualOverrideCombination (guid), NoError);
	EXPECT_EQ (guid, colors);
	ASSERT_EQ (ACAPI_Navigator_GetStructureDisplay (&display), NoError);
	EXPECT_EQ (display.structureDisplay, API_CoreOnly);

	// A section has its own, which starts from the project's defaults.
	API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "S", "S-1");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	ASSERT_EQ (ACAPI_Renovation_GetActualRenovationFilter (&guid), NoError);
	EXPECT_EQ (guid, planned);
	ASSERT_EQ (ACAPI_GraphicalOverride_GetActualOverrideCombination (guid), NoError);
	EXPECT_EQ (guid, none);
	ASSERT_EQ (ACAPI_Navigator_GetStructureDisplay (&display), NoError);
	EXPECT_EQ (display.structureDisplay, API_EntireStructure);

	// A layout has none of them.
	API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "L", "A.01");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&layout), NoError);
	EXPECT_EQ (ACAPI_Renovation_GetActualRenovationFilter (&guid), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (colors), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_Navigator_GetStructureDisplay (&display), APIERR_BADDATABASE);
}

}
