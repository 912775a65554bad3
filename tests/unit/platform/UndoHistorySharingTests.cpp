// The undo history shares the element store with the project bucket by bucket: in a project large
// enough that every bucket holds many elements, a step's change, creation and deletion are undone
// and redone exactly, and the elements it left alone stay the very same in every version.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/DesignOptions.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UndoHistorySharingTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

double HeightOf (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element) ? element.wall.height : -1.0;
}

size_t WallCount ()
{
	GS::Array<API_Guid> walls;
	EXPECT_EQ (ACAPI_Element_GetElemList (API_ElemType (API_WallID), &walls), NoError);
	return walls.GetSize ();
}

TEST_F (UndoHistorySharingTest, AStepInALargeProjectIsUndoneAndRedoneExactly)
{
	constexpr size_t Count = 5000;	// several elements in every bucket of the store
	std::vector<API_Guid> walls;
	for (size_t i = 0; i < Count; ++i)
		walls.push_back (acstub::AddWall ({ double (i), 0.0 }, { double (i) + 0.5, 0.0 }, 0.2, 3.0));
	const API_Guid changed = walls[17];
	const API_Guid deleted = walls[4242];
	API_Guid created {};
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Edit", [&] () -> GSErrCode {
				   API_Element wall {};
				   wall.header.guid = changed;
				   if (GSErrCode err = ACAPI_Element_Get (&wall))
					   return err;
				   wall.wall.height = 4.5;
				   API_Element mask {};
				   ACAPI_ELEMENT_MASK_CLEAR (mask);
				   ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
				   if (GSErrCode err = ACAPI_Element_Change (&wall, &mask, nullptr, 0, true))
					   return err;
				   if (GSErrCode err = ACAPI_Element_Delete ({ deleted }))
					   return err;
				   created = acstub::AddWall ({ 0.0, 5.0 }, { 2.0, 5.0 }, 0.2, 3.0);
				   return NoError;
			   }),
			   NoError);
	EXPECT_EQ (HeightOf (changed), 4.5);
	EXPECT_EQ (WallCount (), Count);

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Edit");
	EXPECT_EQ (HeightOf (changed), 3.0);
	EXPECT_EQ (HeightOf (deleted), 3.0);
	EXPECT_EQ (HeightOf (created), -1.0);
	EXPECT_EQ (HeightOf (walls[18]), 3.0);
	EXPECT_EQ (WallCount (), Count);

	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (changed), 4.5);
	EXPECT_EQ (HeightOf (deleted), -1.0);
	EXPECT_EQ (HeightOf (created), 3.0);
	EXPECT_EQ (WallCount (), Count);

	// Undone again: the redo left the history as it was.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (changed), 3.0);
	EXPECT_EQ (HeightOf (deleted), 3.0);
}

// A step that changed nothing is no entry of the undo list: Undo undoes the step before it, and a
// step undone before it can still be redone. A step that changed a store beside the elements is one.
TEST_F (UndoHistorySharingTest, AStepThatChangedNothingLeavesNothingToUndo)
{
	const API_Guid wall = acstub::AddWall ({ 0.0, 0.0 }, { 4.0, 0.0 }, 0.2, 3.0);
	const auto setHeight = [&] (double height) {
		return ACAPI_CallUndoableCommand ("Raise", [&] () -> GSErrCode {
			API_Element element {};
			element.header.guid = wall;
			if (GSErrCode err = ACAPI_Element_Get (&element))
				return err;
			element.wall.height = height;
			API_Element mask {};
			ACAPI_ELEMENT_MASK_CLEAR (mask);
			ACAPI_ELEMENT_MASK_SET (mask, API_WallType, height);
			return ACAPI_Element_Change (&element, &mask, nullptr, 0, true);
		});
	};
	ASSERT_EQ (setHeight (4.0), NoError);
	ASSERT_EQ (setHeight (5.0), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (HeightOf (wall), 4.0);

	// A step whose items were all refused: it is still journaled, but there is nothing of it to undo.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move Elements", [] () -> GSErrCode { return NoError; }), NoError);
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Move Elements");
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (title, "Raise");
	EXPECT_EQ (HeightOf (wall), 5.0);
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Nothing", [] () -> GSErrCode { return NoError; }), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Raise");
	EXPECT_EQ (HeightOf (wall), 4.0);

	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create Set", [] () -> GSErrCode {
				   auto manager = ACAPI::DesignOptions::DesignOptionManager::Create (ACAPI_GetToken ());
				   return manager.IsOk () && manager.Unwrap ().CreateDesignOptionSet (std::nullopt, "Set").IsOk () ? NoError : APIERR_GENERAL;
			   }),
			   NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Create Set");
}

}
