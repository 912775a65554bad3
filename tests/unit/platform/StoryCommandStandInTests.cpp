// The stand-in's story commands: insert, delete, height, elevation, rename and the section flag,
// the ground floor keeping index 0, elements going with their story, and the active story
// following its story.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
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

}
