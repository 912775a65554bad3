// Deleting a story deletes its elements as deleting them does: what goes with them goes with
// them, what names them on other stories lets go of them, the deletions are reported, and one
// Undo brings the story and all of it back.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementSets.hpp"
#include "ACAPI/APIGrouping.hpp"
#include "ACAPI/APIGroups.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "ACAPI/APIStories.hpp"
#include "Core/ModelChecks.hpp"
#include "Core/ProjectState.hpp"
#include "Elements/OpeningMarkers.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "SavedProjectText.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

API_Guid CreateInStep (API_Element& element, API_ElementMemo* memo = nullptr)
{
	GSErrCode err = NoError;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Create", [&] {
		err = ACAPI_Element_Create (&element, memo);
		return err;
	}), NoError);
	EXPECT_EQ (err, NoError);
	return element.header.guid;
}

API_Guid AddLabel (const API_Guid& parent, API_ElemTypeID parentType, short floorInd)
{
	API_Element label = acstub::GetToolDefault (API_ElemType (API_LabelID));
	label.header.floorInd = floorInd;
	label.label.parent = parent;
	label.label.parentType = parentType;
	label.label.createAtDefaultPosition = true;
	return CreateInStep (label);
}

// A linear dimension on the story through the points of the walls' begin corners.
API_Guid AddDimension (const std::vector<std::pair<API_Guid, API_ElemTypeID>>& bases, short floorInd)
{
	API_Element element {};
	element.header.type = API_ElemType (API_DimensionID);
	EXPECT_EQ (ACAPI_Element_GetDefaults (&element, nullptr), NoError);
	element.header.floorInd = floorInd;
	element.dimension.refC = { 0, -1 };
	element.dimension.direction = { 1, 0 };
	element.dimension.nDimElem = static_cast<Int32> (bases.size ());
	API_ElementMemo memo {};
	memo.dimElems = reinterpret_cast<API_DimElem**> (BMAllocateHandle (static_cast<GSSize> (bases.size () * sizeof (API_DimElem)), ALLOCATE_CLEAR, 0));
	for (size_t i = 0; i < bases.size (); ++i) {
		API_DimElem& point = (*memo.dimElems)[i];
		point.base.guid = bases[i].first;
		point.base.type = API_ElemType (bases[i].second);
		point.base.inIndex = 1;
	}
	const API_Guid guid = CreateInStep (element, &memo);
	ACAPI_DisposeElemMemoHdls (&memo);
	return guid;
}

API_StoryCmdType DeleteCommand (short index)
{
	API_StoryCmdType command {};
	command.action = APIStory_Delete;
	command.index = index;
	return command;
}

GSErrCode DeleteStory (short index)
{
	API_StoryCmdType command = DeleteCommand (index);
	return ACAPI_ProjectSetting_ChangeStorySettings (&command);
}

std::vector<std::string> BrokenInvariants ()
{
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	return acstub::model::CheckModel (session.project, session.project, acstub::model::ModelChange::UndoOrRedo);
}

bool IsMarker (const API_Guid& guid)
{
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	const acstub::model::ElementData* element = acstub::model::FindElement (session.project, guid);
	return element != nullptr && acstub::model::IsOpeningMarker (*element);
}

API_Element Stored (const API_Guid& guid)
{
	API_Element element {};
	acstub::GetStoredElement (guid, element);
	return element;
}

std::set<API_Guid> AllElements ()
{
	const std::vector<API_Guid> all = acstub::GetAllElementGuids ();
	return { all.begin (), all.end () };
}

std::vector<std::pair<API_ElementDBEventID, API_Guid>> events;

GSErrCode RecordEvent (const API_NotifyElementType* record)
{
	events.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

class StoryDeletionStandInTest : public ::testing::Test {
protected:
	// Stories 0, 1 and 2, story 2 active. On story 1 a wall with a window and a label, a locked
	// column, a curtain wall, a stair and a railing, and a section showing the wall; on story 2 a
	// wall and a column, a label of the column below, a dimension from the wall below to both,
	// and a group, an element set and a solid link of the column below with what is on story 2.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		events.clear ();
		acstub::SetStory (2, 6.0, "Second Floor");
		acstub::SetActiveStory (2);
		wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0, 1);
		window = acstub::AddWallOpening (API_WindowID, wall, 3.0, 1.2, 1.5, 0.9);
		label = AddLabel (wall, API_WallID, 1);
		column = acstub::AddColumn ({ 20, 0 }, 0.3, 0.3, 3.0, 1);
		acstub::CurtainWallSpec spec;
		spec.path = { { 0, 10 }, { 6, 10 } };
		spec.columns = 2;
		spec.floorInd = 1;
		curtainWall = acstub::AddCurtainWall (spec);
		stair = acstub::AddStraightStair ({ 0, 20 }, { 4, 20 }, 1.2, 3.0, 18, 1);
		railing = acstub::AddRailing ({ { 0, 25 }, { 5, 25 } }, 1.1, 1);
		section = acstub::AddSection ("S-1", "1", { 5, -5 }, { 5, 5 }, { wall });
		storyOne = AllElements ();
		storyOne.erase (section);

		above = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0, 2);
		aboveColumn = acstub::AddColumn ({ 20, 0 }, 0.3, 0.3, 3.0, 2);
		labelAbove = AddLabel (column, API_ColumnID, 2);
		dimensionAbove = AddDimension ({ { wall, API_WallID }, { above, API_WallID }, { aboveColumn, API_ColumnID } }, 2);
		ASSERT_EQ (ACAPI_CallUndoableCommand ("Tie", [&] {
			GS::Array<API_Guid> members { column, aboveColumn };
			API_UserData data {};
			GSErrCode err = ACAPI_Grouping_CreateGroup (members, &group);
			if (err == NoError)
				err = ACAPI_ElementSet_Create (&members, &data, &elementSet);
			if (err == NoError)
				err = ACAPI_Element_SolidLink_Create (above, column, APISolid_Substract, 0);
			if (err == NoError)
				err = ACAPI_Grouping_Tool (GS::Array<API_Guid> { column }, APITool_Lock);
			return err;
		}), NoError);
		ASSERT_TRUE (BrokenInvariants ().empty ());
	}
	void TearDown () override
	{
		ACAPI_Element_InstallElementObserver (nullptr);
		acstub::ClearFaults ();
	}

	API_Guid wall, window, label, column, stair, railing, section;
	acstub::CurtainWallParts curtainWall;
	std::set<API_Guid> storyOne;	// every element on story 1 and what goes with them there and in the section
	API_Guid above, aboveColumn, labelAbove, dimensionAbove;
	API_Guid group, elementSet;
};

TEST_F (StoryDeletionStandInTest, TheStorysElementsGoWithWhatGoesWithThemAndNothingNamesThem)
{
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&RecordEvent), NoError);
	std::set<API_Guid> went = storyOne;
	went.insert (labelAbove);
	std::set<API_Guid> markers;
	for (const API_Guid& guid : AllElements ()) {
		ASSERT_EQ (ACAPI_Element_AttachObserver (guid), NoError);
		if (IsMarker (guid))
			markers.insert (guid);
	}
	// Among them the curtain wall's parts and what the section shows of the wall.
	ASSERT_EQ (storyOne.count (curtainWall.panels.front ()), 1u);
	ASSERT_TRUE (std::any_of (storyOne.begin (), storyOne.end (), [] (const API_Guid& guid) { return Stored (guid).header.type.typeID == API_SectElemID; }));

	ASSERT_EQ (DeleteStory (1), NoError);
	EXPECT_EQ (BrokenInvariants (), std::vector<std::string> {});
	EXPECT_EQ (AllElements (), (std::set<API_Guid> { section, above, aboveColumn, dimensionAbove }));
	for (const API_Guid& guid : { above, aboveColumn, dimensionAbove })
		EXPECT_EQ (Stored (guid).header.floorInd, 1);	// story 2 took the deleted one's index

	// The dimension measures what remains; the group, the set and the link let go of the column.
	acstub::ElementMemoData memo;
	API_Element dimension {};
	ASSERT_TRUE (acstub::GetStoredElement (dimensionAbove, dimension, &memo));
	ASSERT_TRUE (memo.dimElems.has_value ());
	std::vector<API_Guid> bases;
	for (const API_DimElem& point : *memo.dimElems)
		bases.push_back (point.base.guid);
	EXPECT_EQ (bases, (std::vector<API_Guid> { above, aboveColumn }));
	GS::Array<API_Guid> members;
	ASSERT_EQ (ACAPI_Grouping_GetGroupedElems (group, &members), NoError);
	EXPECT_EQ (std::vector<API_Guid> (members.begin (), members.end ()), std::vector<API_Guid> { aboveColumn });
	GS::Array<API_Guid> setMembers;
	API_UserData data {};
	ASSERT_EQ (ACAPI_ElementSet_GetData (elementSet, &data, &setMembers), NoError);
	BMKillHandle (&data.dataHdl);
	EXPECT_EQ (std::vector<API_Guid> (setMembers.begin (), setMembers.end ()), std::vector<API_Guid> { aboveColumn });
	GS::Array<API_Guid> operators;
	EXPECT_EQ (ACAPI_Element_SolidLink_GetOperators (above, &operators), NoError);
	EXPECT_TRUE (operators.IsEmpty ());

	// Each element that went is reported once as deleted (a window's marker goes unreported with
	// its window), the dimension as changed; and the change is one step of the journal.
	std::multiset<API_Guid> deleted;
	std::vector<API_Guid> changed;
	for (const auto& [event, guid] : events) {
		if (event == APINotifyElement_Delete)
			deleted.insert (guid);
		else
			changed.push_back (guid);
	}
	for (const API_Guid& guid : went)
		EXPECT_EQ (deleted.count (guid), markers.count (guid) != 0 ? 0u : 1u);
	EXPECT_EQ (deleted.size (), went.size () - markers.size ());
	EXPECT_NE (std::find (changed.begin (), changed.end (), dimensionAbove), changed.end ());
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Story Settings");
}

TEST_F (StoryDeletionStandInTest, UndoBringsAllOfItBackAndRedoTakesItAgain)
{
	const std::string before = SavedProjectText ();
	ASSERT_EQ (DeleteStory (1), NoError);
	const std::string after = SavedProjectText ();
	EXPECT_EQ (acstub::GetActiveStory (), 1);	// the second floor, renumbered

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Story Settings");
	EXPECT_EQ (FirstDifference (SavedProjectText (), before), "");
	EXPECT_EQ (acstub::GetActiveStory (), 2);
	EXPECT_EQ (BrokenInvariants (), std::vector<std::string> {});
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (FirstDifference (SavedProjectText (), after), "");
	EXPECT_EQ (acstub::GetActiveStory (), 1);
}

// Called inside an add-on's undoable step, the deletion is a part of it: one Undo takes back both.
TEST_F (StoryDeletionStandInTest, InsideAStepTheDeletionIsPartOfIt)
{
	acstub::SetActiveStory (0);
	const std::string before = SavedProjectText ();
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Rebuild Stories", [] {
		GSErrCode err = DeleteStory (1);
		return err != NoError ? err : DeleteStory (1);
	}), NoError);
	EXPECT_EQ (AllElements (), std::set<API_Guid> { section });
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Rebuild Stories");
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Rebuild Stories");
	EXPECT_EQ (FirstDifference (SavedProjectText (), before), "");
}

}
