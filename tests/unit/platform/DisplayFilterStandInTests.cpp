// The stand-in's display filters of the windows (graphic override combinations, renovation
// filters and what they show, the Partial Structure Display) and the writing of trace records with
// the floor plan's ghost story they give.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

class DisplayFilterStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Runs the body as one undoable step and hands back the body's error code, which lets the tests
// compare refusals directly.
GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Ghost", body);
}

// The floor plan's ghost story: the floor plan traced on itself.
API_GhostRecord FloorPlanGhost (API_GhostStoryModeID mode, short story)
{
	// Both database ids stay null in this record, which is how the tests address the floor plan as
	// the window and as its own reference.
	API_GhostRecord record {};
	record.ghostType = APIWind_FloorPlanID;
	record.ghostStoryMode = mode;
	// The story matters when the mode asks for one given story; the tests pass 0 with the modes
	// above and below.
	record.ghostFloor = story;
	record.visible = record.visibleInWindow = true;
	record.ghostColor = { 0.1, 0.2, 0.3 };
	// Shows every element type, so a test can switch off a single one and tell it from the rest.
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

// The refused records are tried before any is written, so the check in the middle can prove that
// none left a trace. The sound record then shows the order the calls need: create once, and change
// only what exists.
TEST_F (DisplayFilterStandInTest, TraceRecordsAreWrittenInAStepAndOnlyWhenSound)
{
	const API_GhostRecord below = FloorPlanGhost (API_GhostStoryBelow, 0);
	// The record is sound, as its later success shows; what is refused is writing outside an
	// undoable step.
	EXPECT_EQ (ACAPI_View_CreateGhostRecord (&below), APIERR_NEEDSUNDOSCOPE);
	// There is no record yet that could be changed.
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&below); }), APIERR_NOTRACE);

	// The project has no story 9.
	API_GhostRecord noStory = FloorPlanGhost (API_OneGhostStory, 9);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&noStory); }), APIERR_BADPARS);
	// The cast brings in a value outside the named modes.
	API_GhostRecord noMode = FloorPlanGhost (static_cast<API_GhostStoryModeID> (4), 0);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&noMode); }), APIERR_BADPARS);
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "S", "S-1");
	API_GhostRecord onItself = FloorPlanGhost (API_NoGhostStory, 0);
	// Tracing a window on itself is accepted for the floor plan only; a section as its own
	// reference is refused.
	onItself.parentDatabase = onItself.ghostDatabase = section.databaseUnId;
	onItself.ghostType = APIWind_SectionID;
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&onItself); }), APIERR_BADPARS);
	API_GhostRecord ofNoDatabase = below;
	// No database has this guid. That gives a different code from the unsound values above.
	ofNoDatabase.parentDatabase.elemSetId = APIGuidFromString ("0BADBEEF-0000-4000-8000-000000000001");
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&ofNoDatabase); }), APIERR_BADDATABASE);
	EXPECT_FALSE (GhostStory ().on) << "nothing refused was written";

	ASSERT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&below); }), NoError);
	// A second creation for the same window is refused; the existing record has to be changed
	// instead.
	EXPECT_EQ (InStep ([&] { return ACAPI_View_CreateGhostRecord (&below); }), APIERR_REFUSEDCMD);
	EXPECT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&below); }), NoError);
}

// The active story is 1, the top one. Without a record the settings are off but already name the
// story below, 0. With a record for the story above, the index would be 2, which does not exist,
// so it stays at 1.
TEST_F (DisplayFilterStandInTest, TheGhostStoryFollowsTheFloorPlansRecordThroughTheFileAndUndo)
{
	acstub::SetActiveStory (1);
	API_GhostStoryType ghost = GhostStory ();
	EXPECT_FALSE (ghost.on);
	EXPECT_TRUE (ghost.showBelow);
	EXPECT_EQ (ghost.ghostStoryIndex, 0);

	API_GhostRecord above = FloorPlanGhost (API_GhostStoryAbove, 0);
	// One type is switched off before saving, so the checks show the filter kept type by type and
	// not as a whole.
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

	// Hiding the record turns the ghost story off but does not delete it. The change is a step of
	// its own, so one undo brings the visible record back.
	API_GhostRecord off = above;
	off.visible = off.visibleInWindow = false;
	ASSERT_EQ (InStep ([&] { return ACAPI_View_ChangeGhostRecord (&off); }), NoError);
	EXPECT_FALSE (GhostStory ().on);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (GhostStory ().on);
}

// The floor plan gets choices that differ from the project's defaults. A section that shows the
// defaults therefore proves that it did not take over the floor plan's choices.
TEST_F (DisplayFilterStandInTest, EachModelWindowAppliesItsOwnFiltersAndTheFileKeepsThem)
{
	const API_Guid existing = acstub::AddRenovationFilter ("Existing Plan", false);
	const API_Guid planned = acstub::AddRenovationFilter ("Planned Status", true);
	const API_Guid none = acstub::AddGraphicOverrideCombination ("No Overrides", true);
	const API_Guid colors = acstub::AddGraphicOverrideCombination ("Renovation Colors", false);
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (existing), NoError);
	ASSERT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (colors), NoError);
	// Filters and combinations are separate sets: the guid of one is no valid choice in the other.
	EXPECT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (existing), APIERR_BADID);
	EXPECT_EQ (ACAPI_Renovation_SetActualRenovationFilter (colors), APIERR_BADID);
	API_UIStructureDisplay display { API_CoreOnly, false };
	ASSERT_EQ (ACAPI_Navigator_ChangeStructureDisplay (&display), NoError);
	// This overwrites the test's own variable too, so API_CoreOnly further down can only have come
	// from the project.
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
	// Planned Status was added as the default, while the floor plan uses Existing Plan.
	EXPECT_EQ (guid, planned);
	ASSERT_EQ (ACAPI_GraphicalOverride_GetActualOverrideCombination (guid), NoError);
	EXPECT_EQ (guid, none);
	ASSERT_EQ (ACAPI_Navigator_GetStructureDisplay (&display), NoError);
	EXPECT_EQ (display.structureDisplay, API_EntireStructure);

	// A layout has none of them.
	API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "L", "A.01");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&layout), NoError);
	// Reading and setting are refused alike while a layout is current.
	EXPECT_EQ (ACAPI_Renovation_GetActualRenovationFilter (&guid), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_GraphicalOverride_SetActualOverrideCombination (colors), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_Navigator_GetStructureDisplay (&display), APIERR_BADDATABASE);
}

// Archicad's four filters, and a wall of each renovation status (the values stand in the order
// Existing, To Be Demolished, New).
struct RenovationFixture {
	API_Guid existingPlan, demolitionPlan, newConstruction, plannedStatus;
	API_Guid existing, demolished, added;

	// The order of the filters matters: the category value that keeps an element to one filter
	// counts through them. The filters are added without options, so their differing results
	// follow from their names.
	RenovationFixture ()
	{
		existingPlan = acstub::AddRenovationFilter ("Existing Plan", false);
		demolitionPlan = acstub::AddRenovationFilter ("Demolition Plan", false);
		newConstruction = acstub::AddRenovationFilter ("New Construction", false);
		plannedStatus = acstub::AddRenovationFilter ("Planned Status", true);
		existing = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
		demolished = acstub::AddWall ({ 0, 2 }, { 5, 2 }, 0.3, 3.0);
		added = acstub::AddWall ({ 0, 4 }, { 5, 4 }, 0.3, 3.0);
		// The last argument is the position among the status values: 0 Existing, 1 To Be
		// Demolished, 2 New.
		EXPECT_TRUE (acstub::ChooseElementCategoryValue (existing, API_ElemCategory_RenovationStatus, 0));
		EXPECT_TRUE (acstub::ChooseElementCategoryValue (demolished, API_ElemCategory_RenovationStatus, 1));
		EXPECT_TRUE (acstub::ChooseElementCategoryValue (added, API_ElemCategory_RenovationStatus, 2));
	}
	// The order matches the letters in FilterCase::shows, so one index serves both.
	std::vector<API_Guid> Walls () const { return { existing, demolished, added }; }
};

// Per wall (Existing, To Be Demolished, New): 'S' shown, 'O' shown overridden, 'H' hidden.
struct FilterCase {
	const char*                 name;
	// A member pointer lets the table stay constant although the guids are made anew in each test;
	// applying it to a fixture gives that fixture's guid.
	API_Guid RenovationFixture::* filter;
	const char*                 shows;
};
const FilterCase FilterCases[] = {
	{ "Existing Plan", &RenovationFixture::existingPlan, "SSH" },
	{ "Demolition Plan", &RenovationFixture::demolitionPlan, "SOH" },
	{ "New Construction", &RenovationFixture::newConstruction, "SHS" },
	{ "Planned Status", &RenovationFixture::plannedStatus, "SSS" },
};

// Counts what the current window draws for one element; zero means that it is hidden.
size_t DrawnPrimitives (const API_Guid& guid)
{
	// The callback must be a plain function, so its lambda cannot capture and counts in a static
	// instead. That value outlives the call and has to be set back to 0 each time.
	static size_t count;
	count = 0;
	API_Elem_Head header {};
	header.guid = guid;
	API_ShapePrimsParams params {};
	params.allStories = true;
	EXPECT_EQ (ACAPI_DrawingPrimitive_ShapePrimsExt (header, [] (const API_PrimElement*, const void*, const void*, const void*) -> GSErrCode {
		++count;
		return NoError;
	}, &params), NoError);
	return count;
}

// The model gives a first and a last body index. An element without bodies has an empty range,
// where the first is greater than the last.
bool HasBodies (const API_Guid& guid)
{
	API_Elem_Head header {};
	header.guid = guid;
	API_ElemInfo3D info {};
	EXPECT_EQ (ACAPI_ModelAccess_Get3DInfo (header, &info), NoError);
	return info.fbody <= info.lbody;
}

// The floor plan and the 3D window are checked in turn for each filter. Both halves read the same
// letters, so a filter has to mean the same in either window, while setting it in one must not
// affect the other.
TEST_F (DisplayFilterStandInTest, TheWindowsRenovationFilterDecidesWhatIsShownOverriddenOrHidden)
{
	const RenovationFixture fixture;
	for (const FilterCase& filterCase : FilterCases) {
		SCOPED_TRACE (filterCase.name);
		const API_Guid filter = fixture.*filterCase.filter;
		// The previous round ended in the 3D window, and a filter is set for whichever window is
		// current.
		ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_FloorPlanID, APINULLGuid));
		ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (filter), NoError);
		GS::Array<API_Guid> visible;
		ASSERT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_WallID), &visible, APIFilt_IsVisibleByRenovation), NoError);
		const std::vector<API_Guid> walls = fixture.Walls ();
		for (size_t i = 0; i < walls.size (); ++i) {
			SCOPED_TRACE (i);
			const char shows = filterCase.shows[i];
			EXPECT_EQ (ACAPI_Element_Filter (walls[i], APIFilt_IsVisibleByRenovation), shows != 'H');
			// An overridden wall is still visible, so 'O' passes both this check and the one
			// before it.
			EXPECT_EQ (ACAPI_Element_Filter (walls[i], APIFilt_IsOverriddenByRenovation), shows == 'O');
			EXPECT_EQ (visible.Contains (walls[i]), shows != 'H');
			EXPECT_EQ (DrawnPrimitives (walls[i]) > 0, shows != 'H') << "the floor plan draws what its filter shows";
			// Asked for by guid, a filter judges whatever the window uses.
			EXPECT_EQ (ACAPI_Element_Filter (walls[i], APIFilt_IsVisibleByRenovation, 0, fixture.plannedStatus), true);
			// The 3D window has its own filter, still the default one.
			EXPECT_TRUE (HasBodies (walls[i]));
		}

		ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_3DModelID, APINULLGuid));
		ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (filter), NoError);
		for (size_t i = 0; i < walls.size (); ++i) {
			SCOPED_TRACE (i);
			EXPECT_EQ (HasBodies (walls[i]), filterCase.shows[i] != 'H') << "the 3D model shows what the 3D window's filter shows";
			// The element filter for 3D has to agree with the bodies in the model.
			EXPECT_EQ (ACAPI_Element_Filter (walls[i], APIFilt_In3D), filterCase.shows[i] != 'H');
		}
		// Puts the 3D window back to the filter that shows all three walls. Otherwise Existing
		// Plan would still hide the new wall there, and the check for bodies in the next round's
		// floor plan half would fail.
		ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (fixture.plannedStatus), NoError);
	}
}

// The 3D model is kept between reads; every way the 3D window's filter can change shows in the
// next read: its own choice, a new default while it has none, a project file, and undo and redo,
// which keep the windows' choices.
TEST_F (DisplayFilterStandInTest, The3DModelFollowsEveryChangeOfThe3DWindowsFilter)
{
	const RenovationFixture fixture;
	// Reads the bodies of the fixture's three walls as one string. The wall added further down is
	// not among them, so its undo and redo cannot change the text.
	const auto shown = [&] {
		std::string text;
		for (const API_Guid& wall : fixture.Walls ())
			text += HasBodies (wall) ? 'S' : 'H';
		return text;
	};
	// This first read fills the kept model, so the later reads would reveal a stale one.
	EXPECT_EQ (shown (), "SSS");
	// A new default filter counts for the 3D window while it has none of its own.
	const API_Guid existingOnly = acstub::AddRenovationFilter ("Existing Plan", true);
	EXPECT_EQ (shown (), "SSH");

	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_3DModelID, APINULLGuid));
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (fixture.newConstruction), NoError);
	EXPECT_EQ (shown (), "SHS");
	// The file is saved with New Construction chosen, and the choice is changed afterwards.
	// Opening the file must therefore turn "SSH" back into "SHS".
	const std::string file = acstub::SaveProjectText ();
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (existingOnly), NoError);
	EXPECT_EQ (shown (), "SSH");
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	EXPECT_EQ (shown (), "SHS");
	// The filter calls below act on the current window, so the 3D window is made current again
	// after the file is opened.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_3DModelID, APINULLGuid));

	// Undo and redo put elements back, not the windows' filters.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Wall", [] { return acstub::AddWall ({ 0, 6 }, { 5, 6 }, 0.3, 3.0), NoError; }), NoError);
	// The filter changes after the step was made. Had undo restored the filter of that time, New
	// Construction, the next read would give "SHS".
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (fixture.plannedStatus), NoError);
	EXPECT_EQ (shown (), "SSS");
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (shown (), "SSS");
	// Another choice between undo and redo: a redo that put back the filter would give "SSS". The
	// demolished wall is overridden by this filter but keeps its bodies, so it counts as 'S'.
	ASSERT_EQ (ACAPI_Renovation_SetActualRenovationFilter (fixture.demolitionPlan), NoError);
	EXPECT_EQ (shown (), "SSH");
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (shown (), "SSH");
}

// An element is shown only if both its own filter choice and its status allow it.
TEST_F (DisplayFilterStandInTest, AnElementKeptToOneFilterIsHiddenInTheOthers)
{
	const RenovationFixture fixture;
	// The values past "All Relevant Filters" name the project's filters in their order.
	ASSERT_TRUE (acstub::ChooseElementCategoryValue (fixture.added, API_ElemCategory_RenovationFilter, 3));
	// Planned Status shows walls of each status, so only the element's own choice can hide this
	// one.
	EXPECT_FALSE (ACAPI_Element_Filter (fixture.added, APIFilt_IsVisibleByRenovation, 0, fixture.plannedStatus));
	EXPECT_TRUE (ACAPI_Element_Filter (fixture.added, APIFilt_IsVisibleByRenovation, 0, fixture.newConstruction));
	// The existing wall has no such choice and stays visible.
	EXPECT_TRUE (ACAPI_Element_Filter (fixture.existing, APIFilt_IsVisibleByRenovation, 0, fixture.plannedStatus));
	// Within its filter the status still counts.
	ASSERT_TRUE (acstub::ChooseElementCategoryValue (fixture.added, API_ElemCategory_RenovationFilter, 1));
	// Value 1 keeps the new wall to Existing Plan, but that filter hides new elements, so the wall
	// is not shown there either.
	EXPECT_FALSE (ACAPI_Element_Filter (fixture.added, APIFilt_IsVisibleByRenovation, 0, fixture.existingPlan));
}

TEST_F (DisplayFilterStandInTest, TheFileKeepsEachFiltersOptionsAndReadsFiltersSavedWithoutThem)
{
	const RenovationFixture fixture;
	// The options stand in the order existing, demolished, new. The result, "HOS", matches no row
	// of FilterCases, so it cannot come from one of Archicad's own filters.
	const acstub::RenovationFilterOptions own { acstub::RenovationDisplay::Hide, acstub::RenovationDisplay::Override, acstub::RenovationDisplay::Show };
	const API_Guid ownFilter = acstub::AddRenovationFilter ("Phase 2", false, own);
	// Asks by guid, so the current window's filter plays no part. Hidden is tested first, and only
	// a visible wall can count as overridden.
	const auto judged = [&] (const API_Guid& filter) {
		std::string shows;
		for (const API_Guid& wall : fixture.Walls ())
			shows += !ACAPI_Element_Filter (wall, APIFilt_IsVisibleByRenovation, 0, filter) ? 'H'
					 : ACAPI_Element_Filter (wall, APIFilt_IsOverriddenByRenovation, 0, filter) ? 'O' : 'S';
		return shows;
	};
	EXPECT_EQ (judged (ownFilter), "HOS");

	nlohmann::ordered_json file = nlohmann::ordered_json::parse (acstub::SaveProjectText ());
	const nlohmann::ordered_json& saved = file["renovationFilters"]["filters"];
	// The fixture's four filters come first, so the added one stands at index 4.
	ASSERT_EQ (saved.size (), 5u);
	EXPECT_EQ (saved[4]["existing"], "Hide");
	EXPECT_EQ (saved[4]["demolished"], "Override");
	EXPECT_EQ (saved[4]["new"], "Show");
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	EXPECT_EQ (judged (ownFilter), "HOS");

	// Filters saved as names only: Archicad's filters get Archicad's options, any other shows all.
	for (nlohmann::ordered_json& filter : file["renovationFilters"]["filters"])
		for (const char* key : { "existing", "demolished", "new" })
			filter.erase (key);
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	for (const FilterCase& filterCase : FilterCases)
		EXPECT_EQ (judged (fixture.*filterCase.filter), filterCase.shows) << filterCase.name;
	// With its options gone from the file and a name that is not one of Archicad's, the filter
	// falls back to showing each status.
	EXPECT_EQ (judged (ownFilter), "SSS");

	// The word the file uses is "Hide"; an unknown word makes the whole file fail instead of being
	// replaced by a default.
	file["renovationFilters"]["filters"][0]["new"] = "Hidden";
	EXPECT_NE (acstub::OpenProjectText (file.dump ()), "") << "a status shown no way Archicad knows is no filter";
	// A file that fails to read leaves the open project in place, so the filter can still be asked
	// for by its guid.
	EXPECT_EQ (judged (ownFilter), "SSS") << "the project stays as it was";
}

}
