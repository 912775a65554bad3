// The stand-in's windows: the current window apart from the current database while a command
// runs and with it afterwards, closing windows, drawing scales that need an undoable step, views
// opened from the navigator, and trace records.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Windows.hpp"

#include <gtest/gtest.h>

namespace {

class WindowStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

// Uses EXPECT because ASSERT returns without a value and can't stand in a function that returns
// one. After a failure the caller still gets a window, zeroed beforehand.
API_WindowInfo CurrentWindow ()
{
	API_WindowInfo window {};
	EXPECT_EQ (ACAPI_Window_GetCurrentWindow (&window), NoError);
	return window;
}

TEST_F (WindowStandInTest, MakingADatabaseCurrentLeavesTheWindowWhileChangingTheWindowMovesBoth)
{
	API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "S", "S-1");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_FloorPlanID);

	// The same database as above, now through the window call: front window and current database
	// both become the section.
	ASSERT_EQ (ACAPI_Window_ChangeWindow (&section), NoError);
	EXPECT_EQ (CurrentWindow ().databaseUnId, section.databaseUnId);
	EXPECT_EQ (acstub::CurrentDatabaseWindow ().databaseUnId, section.databaseUnId);

	ASSERT_EQ (ACAPI_Dialog_ActivateSessionReport (), NoError);
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_ReportID);
	API_DatabaseInfo database {};
	ASSERT_EQ (ACAPI_Database_GetCurrentDatabase (&database), NoError);
	// The section stays current behind the report, so database calls still have a target.
	EXPECT_EQ (database.databaseUnId, section.databaseUnId) << "the report shows no database";
}

// What a command leaves current is what the window shows once it returns; the Session Report in
// front shows no database and stays.
TEST_F (WindowStandInTest, AfterACommandTheWindowShowsTheDatabaseItLeftCurrent)
{
	// With nothing changed by a command, the call leaves the floor plan in front.
	acstub::ShowCurrentDatabaseInFrontWindow ();
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_FloorPlanID);

	API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "S", "S-1");
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	acstub::ShowCurrentDatabaseInFrontWindow ();
	EXPECT_EQ (CurrentWindow ().databaseUnId, section.databaseUnId);
	EXPECT_EQ (acstub::CurrentDatabaseWindow ().databaseUnId, section.databaseUnId);
	// It is an open window now, which closes as any other.
	ASSERT_EQ (ACAPI_Window_CloseWindow (&section), NoError);
	// Closing the window in front falls back to the floor plan.
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_FloorPlanID);

	ASSERT_EQ (ACAPI_Dialog_ActivateSessionReport (), NoError);
	// The database changes behind the report, which must not be pushed away when the command ends.
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&section), NoError);
	acstub::ShowCurrentDatabaseInFrontWindow ();
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_ReportID);
}

TEST_F (WindowStandInTest, OnlyAnOpenWindowClosesAndTheFloorPlanStays)
{
	API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "L", "A.01");
	// The layout exists as a database but has no open window yet. The same call succeeds once
	// ChangeWindow has opened it.
	EXPECT_EQ (ACAPI_Window_CloseWindow (&layout), APIERR_BADPARS);
	ASSERT_EQ (ACAPI_Window_ChangeWindow (&layout), NoError);
	ASSERT_EQ (ACAPI_Window_CloseWindow (&layout), NoError);
	EXPECT_EQ (CurrentWindow ().typeID, APIWind_FloorPlanID);
	API_DatabaseInfo floorPlan {};
	floorPlan.typeID = APIWind_FloorPlanID;
	// A code of its own tells this refusal, which holds though the window is open, from that of a
	// window that isn't open.
	EXPECT_EQ (ACAPI_Window_CloseWindow (&floorPlan), APIERR_REFUSEDCMD);
}

TEST_F (WindowStandInTest, TheDrawingScaleChangesOnlyInAStepAndWhereTheDatabaseHasOne)
{
	// The value is good here, so the refusal can only come from the missing undo scope. The next
	// call has the scope and a bad value.
	EXPECT_EQ (ACAPI_Drawing_ChangeDrawingScale (50, false), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Scale", [] { return ACAPI_Drawing_ChangeDrawingScale (30000.5, false); }), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Scale", [] { return ACAPI_Drawing_ChangeDrawingScale (50, false); }), NoError);
	double scale = 0;
	ASSERT_EQ (ACAPI_Drawing_GetDrawingScale (&scale), NoError);
	EXPECT_EQ (scale, 50);

	API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "L", "A.01");
	ASSERT_EQ (ACAPI_Window_ChangeWindow (&layout), NoError);
	// The scale and the step are those accepted on the floor plan, which leaves the layout as the
	// reason for the refusal.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Scale", [] { return ACAPI_Drawing_ChangeDrawingScale (50, false); }), APIERR_BADDATABASE);
}

TEST_F (WindowStandInTest, ATraceRecordHoldsItsDatabaseAndGoesOnce)
{
	const API_DatabaseInfo worksheet = acstub::AddDatabase (APIWind_WorksheetID, "W", "WS-1");
	API_GhostRecord record {};
	EXPECT_EQ (ACAPI_View_GetGhostRecord (&worksheet.databaseUnId, &record), APIERR_NOTRACE);
	// The null guid stands for the floor plan as the reference, as the record's ghostType shows
	// below.
	ASSERT_EQ (acstub::SetTraceReference (worksheet.databaseUnId.elemSetId, APINULLGuid), NoError);
	// A database can't be its own reference. The refused call leaves the earlier reference in
	// place, which the record read below confirms.
	EXPECT_EQ (acstub::SetTraceReference (worksheet.databaseUnId.elemSetId, worksheet.databaseUnId.elemSetId), APIERR_BADPARS);

	// The project file keeps it.
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	ASSERT_EQ (ACAPI_View_GetGhostRecord (&worksheet.databaseUnId, &record), NoError);
	// The guid taken before saving still finds the database, so identifiers survive the round trip
	// through the project text.
	EXPECT_EQ (record.parentDatabase, worksheet.databaseUnId);
	EXPECT_EQ (record.ghostType, APIWind_FloorPlanID);
	ASSERT_EQ (ACAPI_View_DeleteGhostRecord (&record), NoError);
	// The local record is still filled in, but what it refers to is gone, so the second deletion
	// finds no trace.
	EXPECT_EQ (ACAPI_View_DeleteGhostRecord (&record), APIERR_NOTRACE);
}

TEST_F (WindowStandInTest, RebuildAndRedrawNeedAnOpenProject)
{
	EXPECT_EQ (ACAPI_Database_RebuildCurrentDatabase (), NoError);
	acstub::MarkProjectClosed ();
	EXPECT_EQ (ACAPI_Database_RebuildCurrentDatabase (), APIERR_NOPLAN);
	EXPECT_EQ (ACAPI_Database_RedrawCurrentDatabase (), APIERR_NOPLAN);
	// Resetting gives an open project again, and the call refused above works.
	acstub::ResetProject ();
	EXPECT_EQ (ACAPI_Database_RedrawCurrentDatabase (), NoError);
}

}
