// The grid of each database and the 3D window's filter and cut in the stand-in: changed only inside
// undoable steps, adjusted where Archicad adjusts, undone with their step and kept in the project file.
#include "ACAPI/API3DFilterAndCut.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIGridSettings.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Changes the grid and the 3D filter record through the API and reads them back after each step,
// undo and reopening. Every test starts from a freshly opened sample project. CurrentGrid and
// CurrentFilter fetch the stored state anew, so a check never looks at the record the test has
// just edited. ChangeGrid wraps the change in an undoable step, and MakeCurrent selects the
// database whose grid the next calls mean. The file tests save to JSON, reopen it, and then damage
// single entries to see the reader refuse them.
class View3DSettingsTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// A fatal failure in SetUp keeps the test body from running, so no test works on a project
		// that did not open.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

API_GridType CurrentGrid ()
{
	API_GridType grid {};
	// EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
	// compile in a function that returns one.
	EXPECT_EQ (ACAPI_Window_GetGridSettings (&grid), NoError);
	return grid;
}

// The grid is taken by reference because the call writes its adjusted values back into it, and the
// caller checks them there.
GSErrCode ChangeGrid (API_GridType& grid)
{
	return ACAPI_CallUndoableCommand ("Grid", [&] { return ACAPI_Window_ChangeGridSettings (&grid); });
}

void MakeCurrent (API_WindowTypeID type)
{
	API_DatabaseInfo database {};
	database.typeID = type;
	// A failure here leaves only this helper; the calling test goes on and reports the failure at
	// its end.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&database), NoError);
}

TEST_F (View3DSettingsTest, GridsChangeInStepsPerDatabaseAdjustedAndUndone)
{
	API_GridType grid = CurrentGrid ();
	const API_GridType original = grid;
	grid.spaceMainX = 2.5;
	// Called outside a step, a valid change is refused and the stored spacing stays as it was.
	EXPECT_EQ (ACAPI_Window_ChangeGridSettings (&grid), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (CurrentGrid ().spaceMainX, original.spaceMainX);

	// Archicad's adjustments come back in the record handed to it and in every later read.
	grid.snapStepX = 0.0;
	grid.spaceAuxY = -1.0;
	grid.gridMode = 7;
	ASSERT_EQ (ChangeGrid (grid), NoError);
	// The step of 0 and the spacing of -1 both come back as 0.001, the smallest value taken, and
	// the unknown mode 7 falls back to 0. The call still succeeds, so a caller learns of the
	// adjustment only from the record.
	EXPECT_EQ (grid.snapStepX, 0.001);
	EXPECT_EQ (grid.spaceAuxY, 0.001);
	EXPECT_EQ (grid.gridMode, 0);
	const API_GridType changed = CurrentGrid ();
	EXPECT_EQ (changed.spaceMainX, 2.5);
	EXPECT_EQ (changed.snapStepX, 0.001);

	// The 3D window keeps its own grid.
	MakeCurrent (APIWind_3DModelID);
	EXPECT_EQ (CurrentGrid ().spaceMainX, original.spaceMainX);
	MakeCurrent (APIWind_FloorPlanID);
	EXPECT_EQ (CurrentGrid ().spaceMainX, 2.5);

	std::string undone;
	// The undo gives back the name of the step, and the whole record returns at once: the spacing
	// asked for and the snap step that was adjusted.
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	EXPECT_EQ (undone, "Grid");
	EXPECT_EQ (CurrentGrid ().spaceMainX, original.spaceMainX);
	EXPECT_EQ (CurrentGrid ().snapStepX, original.snapStepX);
	EXPECT_EQ (ACAPI_Window_GetGridSettings (nullptr), APIERR_BADPARS);
}

TEST_F (View3DSettingsTest, GridsGoThroughTheProjectFileAndABadOneIsRefused)
{
	// The values are picked to survive the text form exactly, 1.25 and 0.25 being exact in binary,
	// so plain equality is enough. The negative line count shows that the sign is kept.
	API_GridType grid = CurrentGrid ();
	grid.gridSwitch = true;
	grid.nLineAuxX = -3;
	grid.gridOffsZ = 1.25;
	grid.backColor = { 0.5, 0.25, 0.0, 1.0 };
	ASSERT_EQ (ChangeGrid (grid), NoError);

	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	ASSERT_TRUE (file.contains ("gridSettings"));
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	const API_GridType read = CurrentGrid ();
	EXPECT_TRUE (read.gridSwitch);
	EXPECT_EQ (read.nLineAuxX, -3);
	EXPECT_EQ (read.gridOffsZ, 1.25);
	EXPECT_EQ (read.backColor.f_green, 0.25);

	const struct {
		const char*    key;
		nlohmann::json value;
	} bad[] = { { "spaceMainX", 0 }, { "gridMode", 3 }, { "backColor", { { "red", 2 }, { "green", 0 }, { "blue", 0 }, { "alpha", 1 } } },
				{ "database", "2:F6A45617-C97C-44C8-9B98-25DBF98C35F3" } };
	for (const auto& b : bad) {
		// Each round damages a new copy of the intact file, so a refusal is due to that one key.
		// The reader does not adjust as the call does: a gridMode of 7 was turned into 0 above,
		// while a 3 in the file is refused.
		nlohmann::json broken = file;
		broken["gridSettings"][0][b.key] = b.value;
		EXPECT_NE (acstub::OpenProjectText (broken.dump ()), "") << b.key;
	}
}

API_3DFilterAndCutSettings CurrentFilter ()
{
	API_3DFilterAndCutSettings settings {};
	EXPECT_EQ (ACAPI_View_Get3DImageSets (&settings), NoError);
	return settings;
}

TEST_F (View3DSettingsTest, FilterAndCutChangesInStepsKeepsModelTypesOnlyAndIsUndone)
{
	API_3DFilterAndCutSettings settings = CurrentFilter ();
	EXPECT_TRUE (settings.allStories);
	// Counting looks for the key and not its value: a wall entry exists, a text entry does not.
	// This also makes the later at (API_WallID) valid, which throws for a missing key.
	EXPECT_EQ (settings.elemTypeFilter.count (API_WallID), 1u);
	EXPECT_EQ (settings.elemTypeFilter.count (API_TextID), 0u);

	settings.elemTypeFilter[API_WallID] = false;
	settings.elemTypeFilter[API_TextID] = false;
	bool rebuild = true;
	EXPECT_EQ (ACAPI_View_Change3DImageSets (&settings, &rebuild), APIERR_NEEDSUNDOSCOPE);
	EXPECT_TRUE (CurrentFilter ().elemTypeFilter.at (API_WallID));

	// An invalid mode is refused even inside a step, so this error cannot be mistaken for the
	// missing step above.
	API_3DFilterAndCutSettings badMode = settings;
	badMode.filterMode = static_cast<API_3DFilterModeID> (5);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Filter", [&] { return ACAPI_View_Change3DImageSets (&badMode, nullptr); }), APIERR_BADPARS);

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Filter", [&] { return ACAPI_View_Change3DImageSets (&settings, &rebuild); }), NoError);
	const API_3DFilterAndCutSettings changed = CurrentFilter ();
	EXPECT_FALSE (changed.elemTypeFilter.at (API_WallID));
	// The text entry was in the record handed over, yet it is dropped without an error, as the
	// filter keeps model element types only.
	EXPECT_EQ (changed.elemTypeFilter.count (API_TextID), 0u);

	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	EXPECT_FALSE (CurrentFilter ().elemTypeFilter.at (API_WallID));
	nlohmann::json bad = file;
	// In the file the same type is an error and not dropped: turning the first entry into Text
	// makes the whole project unreadable.
	bad["filterAndCut3D"]["elemTypeFilter"][0]["type"] = "Text";
	EXPECT_NE (acstub::OpenProjectText (bad.dump ()), "");

	// Opening the good file gives a known start with walls hidden. The step shows them, and its
	// undo must return to the file's state, false, and not to the true of the sample project.
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Show walls", [&] {
		API_3DFilterAndCutSettings shown = CurrentFilter ();
		shown.elemTypeFilter[API_WallID] = true;
		return ACAPI_View_Change3DImageSets (&shown, nullptr);
	}), NoError);
	std::string undone;
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	EXPECT_FALSE (CurrentFilter ().elemTypeFilter.at (API_WallID));
}

}
