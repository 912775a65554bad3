// The stand-in's story commands: insert, delete, height, elevation, rename and the section flag,
// the ground floor keeping index 0, elements going with their story, the active story following
// its story, and each change one step that Undo takes back whole.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "SavedProjectText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace {

struct StoryRow {
	short       index;
	double      level;
	std::string name;

	bool operator== (const StoryRow&) const = default;
};

std::ostream& operator<< (std::ostream& out, const StoryRow& row)
{
	return out << "{" << row.index << ", " << row.level << ", " << row.name << "}";
}

std::vector<StoryRow> StoryRows (short* active = nullptr)
{
	API_StoryInfo info {};
	EXPECT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	std::vector<StoryRow> rows;
	for (short i = 0; i <= info.lastStory - info.firstStory; ++i) {
		const API_StoryType& story = (*info.data)[i];
		rows.push_back ({ story.index, story.level, GS::UniString (story.uName).ToUTF8 () });
	}
	if (active != nullptr)
		*active = info.actStory;
	BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));
	return rows;
}

API_StoryCmdType StoryCmd (API_StoryCmdID action, short index, double elevation = 0.0, double height = 0.0, const char16_t* name = u"")
{
	API_StoryCmdType command {};
	command.action = action;
	command.index = index;
	command.elevation = elevation;
	command.height = height;
	std::u16string text (name);
	std::copy (text.begin (), text.end (), command.uName);
	return command;
}

class StoryCommandStandInTest : public ::testing::Test {
protected:
	// Stories -1 (-3.0), 0 (0.0), 1 (3.0), 2 (6.0); story 1 active.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetStory (-1, -3.0, "Basement");
		acstub::SetStory (2, 6.0, "Second Floor");
		acstub::SetActiveStory (1);
	}
	void TearDown () override { acstub::ClearFaults (); }
};

TEST_F (StoryCommandStandInTest, StructureStepsRenumberAroundTheGroundFloor)
{
	struct Case {
		const char*           what;
		API_StoryCmdType      command;
		std::vector<StoryRow> after;
		short                 active;
	};
	const std::vector<Case> cases = {
		{ "insert above the top", StoryCmd (APIStory_InsAbove, 2, 9.0, 3.0, u"Roof"),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" }, { 3, 9.0, "Roof" } }, 1 },
		{ "insert above the ground floor pushes the stories above up by the new height", StoryCmd (APIStory_InsAbove, 0, 3.0, 2.0, u"Mezzanine"),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 3.0, "Mezzanine" }, { 2, 5.0, "First Floor" }, { 3, 8.0, "Second Floor" } }, 2 },
		{ "insert below the ground floor makes room downwards", StoryCmd (APIStory_InsBelow, 0, -1.5, 1.5, u"Crawl"),
		  { { -2, -3.0, "Basement" }, { -1, -1.5, "Crawl" }, { 0, 0.0, "Ground Floor" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" } }, 1 },
		{ "insert below the first story", StoryCmd (APIStory_InsBelow, -1, -6.0, 3.0, u"Deep"),
		  { { -2, -6.0, "Deep" }, { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" } }, 1 },
		{ "delete above the ground floor closes the gap from above", StoryCmd (APIStory_Delete, 1),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 6.0, "Second Floor" } }, 1 },
		{ "delete below the ground floor closes the gap from below", StoryCmd (APIStory_Delete, -1),
		  { { 0, 0.0, "Ground Floor" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" } }, 1 },
		{ "height moves the stories above", StoryCmd (APIStory_SetHeight, 0, 0.0, 4.0),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 4.0, "First Floor" }, { 2, 7.0, "Second Floor" } }, 1 },
		{ "height of the top story moves nothing", StoryCmd (APIStory_SetHeight, 2, 0.0, 10.0),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" } }, 1 },
		{ "elevation moves the story and those above", StoryCmd (APIStory_SetElevation, 1, 0.0 + 3.5),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Ground Floor" }, { 1, 3.5, "First Floor" }, { 2, 6.5, "Second Floor" } }, 1 },
		{ "rename", StoryCmd (APIStory_Rename, 0, 0.0, 0.0, u"Street Level"),
		  { { -1, -3.0, "Basement" }, { 0, 0.0, "Street Level" }, { 1, 3.0, "First Floor" }, { 2, 6.0, "Second Floor" } }, 1 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		SetUp ();
		API_StoryCmdType command = c.command;
		ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
		short active = 0;
		EXPECT_EQ (StoryRows (&active), c.after);
		EXPECT_EQ (active, c.active);
	}
}

TEST_F (StoryCommandStandInTest, ElementsGoWithTheirStory)
{
	const API_Guid onFirst = acstub::AddColumn ({ 0.0, 0.0 }, 0.3, 0.3, 3.0, 1);
	const API_Guid onSecond = acstub::AddColumn ({ 1.0, 0.0 }, 0.3, 0.3, 3.0, 2);
	API_StoryCmdType insert = StoryCmd (APIStory_InsAbove, 0, 3.0, 3.0, u"New");
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&insert), NoError);
	API_Element element {};
	ASSERT_TRUE (acstub::GetStoredElement (onFirst, element));
	EXPECT_EQ (element.header.floorInd, 2);

	API_StoryCmdType remove = StoryCmd (APIStory_Delete, 2);
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&remove), NoError);
	EXPECT_FALSE (acstub::GetStoredElement (onFirst, element));
	ASSERT_TRUE (acstub::GetStoredElement (onSecond, element));
	EXPECT_EQ (element.header.floorInd, 2);
}

TEST_F (StoryCommandStandInTest, RefusalsChangeNothing)
{
	const std::vector<StoryRow> before = StoryRows ();
	API_StoryCmdType unknown = StoryCmd (APIStory_SetHeight, 7, 0.0, 3.0);
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&unknown), APIERR_BADINDEX);
	API_StoryCmdType notANumber = StoryCmd (APIStory_SetElevation, 0, std::nan (""));
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&notANumber), APIERR_BADPARS);
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "delete:1");
	API_StoryCmdType remove = StoryCmd (APIStory_Delete, 1);
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&remove), APIERR_REFUSEDCMD);
	EXPECT_EQ (StoryRows (), before);

	for (short index : { 2, 1, 0 }) {
		API_StoryCmdType command = StoryCmd (APIStory_Delete, index);
		ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
	}
	API_StoryCmdType last = StoryCmd (APIStory_Delete, 0);
	EXPECT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&last), APIERR_REFUSEDCMD);	// the last story stays
	EXPECT_EQ (StoryRows ().size (), 1u);
}

TEST_F (StoryCommandStandInTest, InsertedNameEndsAtItsField)
{
	API_StoryCmdType command = StoryCmd (APIStory_InsAbove, 2, 9.0);
	std::fill (std::begin (command.uName), std::end (command.uName), u'x');	// no terminating zero
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
	EXPECT_EQ (StoryRows ().back ().name, std::string (API_UniLongNameLen - 1, 'x'));
}

std::vector<std::pair<API_ElementDBEventID, API_Guid>> storyEvents;

GSErrCode RecordStoryEvent (const API_NotifyElementType* record)
{
	storyEvents.push_back ({ record->notifID, record->elemHead.guid });
	return NoError;
}

// The same stories, and on the ground floor a wall from (0, 0) to (10, 0) whose top is linked to
// the story above it (so 3.0 high) with a window from 1.5 to 2.7 above its base; a column on the
// second floor and one in the basement. The model checks run after every step, undo and redo.
class StoryStepTest : public StoryCommandStandInTest {
protected:
	void SetUp () override
	{
		StoryCommandStandInTest::SetUp ();
		checksWereOn = acstub::ModelChecksOn ();
		acstub::SetModelChecks (true);
		storyEvents.clear ();
		API_Element linked = acstub::WallRecord ({ 0, 0 }, { 10, 0 }, 0.3, 3.0, 0);
		linked.wall.relativeTopStory = 1;
		wall = acstub::AddElement (linked);
		window = acstub::AddWallOpening (API_WindowID, wall, 5.0, 1.2, 1.2, 1.5);
		column = acstub::AddColumn ({ 20, 0 }, 0.3, 0.3, 3.0, 2);
		acstub::AddColumn ({ 20, 0 }, 0.3, 0.3, 3.0, -1);
	}
	void TearDown () override
	{
		EXPECT_EQ (acstub::TakeModelCheckFailures (), std::vector<std::string> {});
		acstub::SetModelChecks (checksWereOn);
		ACAPI_Element_InstallElementObserver (nullptr);
		StoryCommandStandInTest::TearDown ();
	}

	static double WallHeight (const API_Guid& guid)
	{
		API_Element element {};
		return acstub::GetStoredElement (guid, element) ? element.wall.height : -1.0;
	}
	static bool Exists (const API_Guid& guid)
	{
		API_Element element {};
		return acstub::GetStoredElement (guid, element);
	}

	bool     checksWereOn = false;
	API_Guid wall {};
	API_Guid window {};
	API_Guid column {};	// on the second floor
};

// Each change outside an add-on's step is one step of its own: Undo gives the saved project back
// as it was (stories, active story, the elements moved, changed or deleted with them), Redo as
// the change left it.
TEST_F (StoryStepTest, EachChangeIsOneStepThatUndoAndRedoTakeWhole)
{
	struct Case {
		const char*      what;
		short            active;		// the story active when the change is made
		API_StoryCmdType command;
		double           wallHeight;	// the linked wall after the change
		bool             windowKept;
		short            activeAfter;
	};
	API_StoryCmdType flag = StoryCmd (APIStory_SetDispOnSections, 2);
	flag.dispOnSections = true;
	const std::vector<Case> cases = {
		{ "insert above the top", 1, StoryCmd (APIStory_InsAbove, 2, 9.0, 3.0, u"Roof"), 3.0, true, 1 },
		// The wall's top follows the story now above it: the new one, at 3.0.
		{ "insert above the ground floor", 1, StoryCmd (APIStory_InsAbove, 0, 3.0, 2.0, u"Mezzanine"), 3.0, true, 2 },
		{ "insert below the ground floor", 1, StoryCmd (APIStory_InsBelow, 0, -1.5, 1.5, u"Crawl"), 3.0, true, 1 },
		{ "delete a story with its column", 1, StoryCmd (APIStory_Delete, 2), 3.0, true, 1 },
		// The second floor (6.0) takes index 1: the wall's top goes up to it.
		{ "delete the story the wall's top is linked to", 1, StoryCmd (APIStory_Delete, 1), 6.0, true, 1 },
		{ "delete the active story", 2, StoryCmd (APIStory_Delete, 2), 3.0, true, 1 },
		{ "rename", 1, StoryCmd (APIStory_Rename, 0, 0.0, 0.0, u"Street Level"), 3.0, true, 1 },
		// The first floor comes down to 2.0: the wall with it, below the window's top at 2.7.
		{ "height drops the window the wall no longer holds", 1, StoryCmd (APIStory_SetHeight, 0, 0.0, 2.0), 2.0, false, 1 },
		{ "elevation", 1, StoryCmd (APIStory_SetElevation, 1, 4.0), 4.0, true, 1 },
		{ "section flag", 1, flag, 3.0, true, 1 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		TearDown ();
		SetUp ();
		acstub::SetActiveStory (c.active);
		const std::string before = SavedProjectText ();
		const size_t steps = acstub::GetUndoSteps ().size ();
		API_StoryCmdType command = c.command;
		ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
		EXPECT_EQ (acstub::GetUndoSteps ().size (), steps + 1);
		EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Story Settings");
		EXPECT_DOUBLE_EQ (WallHeight (wall), c.wallHeight);
		EXPECT_EQ (Exists (window), c.windowKept);
		EXPECT_EQ (acstub::GetActiveStory (), c.activeAfter);
		const std::string after = SavedProjectText ();
		ASSERT_NE (after, before);

		std::string title;
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		EXPECT_EQ (title, "Story Settings");
		EXPECT_EQ (FirstDifference (SavedProjectText (), before), "");
		EXPECT_EQ (acstub::GetActiveStory (), c.active);
		EXPECT_TRUE (Exists (window));
		ASSERT_EQ (acstub::RedoLastStep (title), NoError);
		EXPECT_EQ (FirstDifference (SavedProjectText (), after), "");
		EXPECT_EQ (acstub::GetActiveStory (), c.activeAfter);
	}
}

// The wall that follows its story and the window it loses are reported when the step ends, the
// window through the deletion as deleting it would.
TEST_F (StoryStepTest, ElementsFollowingTheLevelsAreReportedWithTheStep)
{
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&RecordStoryEvent), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (wall), NoError);
	ASSERT_EQ (ACAPI_Element_AttachObserver (window), NoError);
	API_StoryCmdType lower = StoryCmd (APIStory_SetElevation, 1, 2.0);
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&lower), NoError);
	const std::vector<std::pair<API_ElementDBEventID, API_Guid>> expected { { APINotifyElement_Change, wall }, { APINotifyElement_Delete, window } };
	EXPECT_EQ (storyEvents, expected);
	EXPECT_DOUBLE_EQ (WallHeight (wall), 2.0);
}

// A column stays as it is recorded when its story moves, but what the 3D model makes of it follows
// the story: its bounds from the story's level up, after the change, its Undo and its Redo.
TEST_F (StoryStepTest, TheModelMadeOfAMovedStoryIsMadeAgain)
{
	const auto bottomAndTop = [this] {
		API_Elem_Head head {};
		head.guid = column;
		API_Box3D box {};
		EXPECT_EQ (ACAPI_Element_CalcBounds (&head, &box), NoError);
		return std::pair { box.zMin, box.zMax };
	};
	EXPECT_EQ (bottomAndTop (), (std::pair { 6.0, 9.0 }));
	API_StoryCmdType raise = StoryCmd (APIStory_SetElevation, 2, 7.5);
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&raise), NoError);
	EXPECT_EQ (bottomAndTop (), (std::pair { 7.5, 10.5 }));
	API_StoryCmdType lower = StoryCmd (APIStory_SetHeight, 0, 0.0, 2.0);	// the first floor to 2.0, the second to 6.5
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&lower), NoError);
	EXPECT_EQ (bottomAndTop (), (std::pair { 6.5, 9.5 }));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (bottomAndTop (), (std::pair { 7.5, 10.5 }));
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_EQ (bottomAndTop (), (std::pair { 6.5, 9.5 }));
}

// Going to a story, and a command that is refused or would change nothing (SetStories sends every
// height again), make no step: Undo still undoes the step before them.
TEST_F (StoryStepTest, CommandsThatChangeNothingAreNoSteps)
{
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Create", [] {
		API_Element column = acstub::GetToolDefault (API_ElemType (API_ColumnID));
		return ACAPI_Element_Create (&column, nullptr);
	}), NoError);
	const std::string before = SavedProjectText ();
	const size_t steps = acstub::GetUndoSteps ().size ();
	const std::vector<API_StoryCmdType> idle = {
		StoryCmd (APIStory_GoTo, 0), StoryCmd (APIStory_SetHeight, 0, 0.0, 3.0), StoryCmd (APIStory_SetHeight, 2, 0.0, 9.0),
		StoryCmd (APIStory_SetElevation, 1, 3.0), StoryCmd (APIStory_Rename, 1, 0.0, 0.0, u"First Floor"),
		StoryCmd (APIStory_SetDispOnSections, 1), StoryCmd (APIStory_Rename, 7, 0.0, 0.0, u"Nowhere"),
	};
	for (API_StoryCmdType command : idle)
		ACAPI_ProjectSetting_ChangeStorySettings (&command);
	EXPECT_EQ (acstub::GetUndoSteps ().size (), steps);
	EXPECT_EQ (acstub::GetActiveStory (), 0);
	acstub::SetActiveStory (1);
	EXPECT_EQ (FirstDifference (SavedProjectText (), before), "");
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Create");
}

// Called inside an add-on's step, every story change is a part of it: one Undo takes back all.
TEST_F (StoryStepTest, InsideAStepTheChangesArePartOfIt)
{
	const std::string before = SavedProjectText ();
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Rebuild Stories", [] {
		for (API_StoryCmdType command : { StoryCmd (APIStory_Rename, 0, 0.0, 0.0, u"Street"), StoryCmd (APIStory_InsAbove, 2, 9.0, 3.0, u"Roof"),
										  StoryCmd (APIStory_SetHeight, 0, 0.0, 2.0) })
			if (GSErrCode err = ACAPI_ProjectSetting_ChangeStorySettings (&command); err != NoError)
				return err;
		return NoError;
	}), NoError);
	EXPECT_FALSE (Exists (window));
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Rebuild Stories");
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Rebuild Stories");
	EXPECT_EQ (FirstDifference (SavedProjectText (), before), "");
}

}
