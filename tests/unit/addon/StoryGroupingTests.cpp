// Story grouping of creation commands: the groups and their order, the story made active for each
// group, the answers put back in input order, and the user's story restored on every way out.
#include "Commands/Element/Creation/StoryGrouping.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Reads the active story from the host itself, so a test sees what the host holds. EXPECT_EQ is
// used because ASSERT_EQ needs a function returning void; info starts zeroed for the case where
// the read fails.
short GroupingActiveStory ()
{
	API_StoryInfo info {};
	EXPECT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	// The story list comes back in a handle the caller owns, and this helper runs once in every
	// group, so it is freed on each call.
	GSHandle handle = reinterpret_cast<GSHandle> (info.data);
	BMKillHandle (&handle);
	return info.actStory;
}

// A failed assertion ends this helper but not the test that called it. The change also lands in
// the call log, so clear the log before checking GoToCalls.
void GroupingGoTo (short story)
{
	API_StoryCmdType command {};
	command.action = APIStory_GoTo;
	command.index = story;
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
}

// Items tagged by position; null in a story list leaves "floorIndex" out.
json GroupingItems (const std::vector<json>& stories)
{
	json items = json::array ();
	for (size_t i = 0; i < stories.size (); ++i) {
		json item = { { "tag", static_cast<int> (i) } };
		if (!stories[i].is_null ())
			item["floorIndex"] = stories[i];
		items.push_back (item);
	}
	// The key must match rules.arrayField, or the grouping finds no items to split.
	return { { "things", items } };
}

// What one callback run saw. Entries are added as the groups run, so runs[g] is the g-th group.
struct GroupRun {
	short active;
	json  parameters;
};

// Run sends JSON through ExecuteGroupedByStory with a callback that notes what it saw and answers
// its items. A test then compares the merged answer, the runs and the logged story changes.
class StoryGroupingTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetStory (2, 6.0, "Second Floor");
		// Cleared last, so the log starts empty whatever the set-up did.
		acstub::ClearCallLog ();
		rules.arrayField = "things";
		// story starts as the active story, so an item without "floorIndex" joins the active
		// story's group.
		rules.storyOf = [] (const GS::ObjectState& item, short activeStory) {
			short story = activeStory;
			item.Get ("floorIndex", story);
			return story;
		};
		rules.activationFailure = [] (short story) { return GS::UniString ("cannot go to " + std::to_string (story)); };
		rules.missingAnswer = "nothing came back";
	}
	void TearDown () override { acstub::ClearFaults (); }

	// Each group answers one element per item, telling its tag and the story active while it ran;
	// dropLast leaves out the last answer of every group.
	json Run (const json& parameters, bool dropLast = false)
	{
		GS::ObjectState input;
		EXPECT_TRUE (GS::ObjectStateFromJSON (parameters.dump (), input));
		const GS::ObjectState answer = ExecuteGroupedByStory (input, rules, [&] (const GS::ObjectState& group) {
			const json groupJson = json::parse (GS::ObjectStateToJSON (group));
			runs.push_back ({ GroupingActiveStory (), groupJson });
			json elements = json::array ();
			// The default covers a group without the array, as in the "no array" case, which then
			// answers an empty list.
			for (const json& item : groupJson.value ("things", json::array ()))
				elements.push_back ({ { "tag", item["tag"] }, { "story", runs.back ().active } });
			if (dropLast && !elements.empty ())
				elements.erase (elements.end () - 1);
			GS::ObjectState result;
			EXPECT_TRUE (GS::ObjectStateFromJSON (json { { "elements", elements } }.dump (), result));
			return result;
		});
		return json::parse (GS::ObjectStateToJSON (answer));
	}

	// Keys are story indexes as text. Refused attempts are listed too, as the test with story 99
	// shows.
	static std::vector<std::string> GoToCalls ()
	{
		std::vector<std::string> keys;
		for (const acstub::CallRecord& call : acstub::GetCalls ("ACAPI_ProjectSetting_ChangeStorySettings"))
			keys.push_back (call.key);
		return keys;
	}

	static json Made (int tag, int story) { return { { "tag", tag }, { "story", story } }; }

	StoryGroupingRules    rules;
	// Run only appends here, so a test that calls it repeatedly clears the list first.
	std::vector<GroupRun> runs;
};

TEST_F (StoryGroupingTest, EachStoryIsActiveWhileItsGroupIsCreated)
{
	struct Case {
		std::vector<json>        stories;
		std::vector<std::string> goTo;		// every story change, the restore included
		std::vector<short>       groups;	// the story active in each group run
	};
	// Groups run in order of first appearance, and a story that is already active is not set
	// again. With story 0 active, { 0, 2, 0 } runs group 0 without a change, goes to 2, then back
	// to 0. In { 1, 0, 1 } the last group is already on the user's story, so the restore adds no
	// third change.
	const std::vector<Case> cases = {
		{ { 1, 0, 1 }, { "1", "0" }, { 1, 0 } },
		{ { 2, 0, 2 }, { "2", "0" }, { 2, 0 } },
		{ { 0, 2, 0 }, { "2", "0" }, { 0, 2 } },
		{ { nullptr, 1 }, { "1", "0" }, { 0, 1 } },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (json (c.stories).dump ());
		runs.clear ();
		acstub::ClearCallLog ();
		const json answer = Run (GroupingItems (c.stories));

		// Answers follow the input, not the groups: for { 1, 0, 1 } tags 0 and 2 are made first,
		// yet tag 1 stays between them.
		json expected = json::array ();
		for (size_t i = 0; i < c.stories.size (); ++i)
			expected.push_back (Made (static_cast<int> (i), c.stories[i].is_null () ? 0 : c.stories[i].get<int> ()));
		EXPECT_EQ (answer, json ({ { "elements", expected } }));
		EXPECT_EQ (GoToCalls (), c.goTo);
		ASSERT_EQ (runs.size (), c.groups.size ());
		for (size_t g = 0; g < runs.size (); ++g) {
			EXPECT_EQ (runs[g].active, c.groups[g]);
			// A group's parameters hold only its own items.
			EXPECT_EQ (runs[g].parameters.size (), 1u);
			// An item without an index counts as 0, the story active before the run.
			for (const json& item : runs[g].parameters["things"])
				EXPECT_EQ (item.value ("floorIndex", 0), c.groups[g]);
		}
		EXPECT_EQ (GroupingActiveStory (), 0);
	}
}

TEST_F (StoryGroupingTest, OneRunWithTheParametersAsReceivedWhenNoStoryChanges)
{
	// Story 1 is active here, so both the null item and the items naming 1 belong to it. Being
	// other than 0, it also shows any stray move.
	GroupingGoTo (1);
	const json onActive = GroupingItems ({ 1, nullptr, 1 });
	// The extra field would reveal a run that passed on only the item array.
	const json extra = { { "things", onActive["things"] }, { "other", true } };
	struct Case {
		const char* name;
		json        parameters;
		bool        settingsFail;
	};
	// In the last case stories 0 and 2 would need changes, but without the settings the items go
	// through unsplit in one run.
	const std::vector<Case> cases = {
		{ "every item on the active story", extra, false },
		{ "no items", { { "things", json::array () } }, false },
		{ "no array", json::object (), false },
		{ "story settings unreadable", GroupingItems ({ 0, 2 }), true },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		runs.clear ();
		acstub::ClearCallLog ();
		// The grouping's own read has to use up this fault, because the callback reads the same
		// settings and expects NoError.
		if (c.settingsFail)
			acstub::InjectFault ("ACAPI_ProjectSetting_GetStorySettings", APIERR_GENERAL);
		Run (c.parameters);
		ASSERT_EQ (runs.size (), 1u);
		EXPECT_EQ (runs[0].parameters, c.parameters);
		EXPECT_TRUE (GoToCalls ().empty ());
	}
	EXPECT_EQ (GroupingActiveStory (), 1);
}

TEST_F (StoryGroupingTest, AStoryThatCannotBeMadeActiveFailsOnlyItsItems)
{
	// 99 is no story of the project; story 2 is refused by an injected fault.
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "2");
	// Items 0 and 3 share story 99, which is tried once and fails both. Only the group on story 1
	// runs.
	const json answer = Run (GroupingItems ({ 99, 1, 2, 99 }));
	const auto failed = [] (GSErrCode code, int story) {
		return json { { "error", { { "code", code }, { "message", "cannot go to " + std::to_string (story) } } } };
	};
	EXPECT_EQ (answer["elements"], json::array ({ failed (APIERR_BADINDEX, 99), Made (1, 1), failed (APIERR_REFUSEDCMD, 2), failed (APIERR_BADINDEX, 99) }));
	ASSERT_EQ (runs.size (), 1u);
	// The refused attempts appear as well; the closing "0" is the restore from story 1.
	EXPECT_EQ (GoToCalls (), (std::vector<std::string> { "99", "1", "2", "0" }));
	EXPECT_EQ (GroupingActiveStory (), 0);
}

TEST_F (StoryGroupingTest, GroupsThatAnswerTooLittleFailTheirMissingItems)
{
	const json missing = { { "error", { { "code", APIERR_GENERAL }, { "message", "nothing came back" } } } };
	// Group 1 holds items 0 and 2 and answers only the first; group 0 holds item 1 and answers
	// nothing. So items 1 and 2 get the missing answer.
	const json answer = Run (GroupingItems ({ 1, 0, 1 }), true);
	EXPECT_EQ (answer["elements"], json::array ({ Made (0, 1), missing, missing }));
	EXPECT_EQ (GroupingActiveStory (), 0);
}

TEST_F (StoryGroupingTest, AGroupWhoseStepDidNotRunCarriesArchicadsCode)
{
	GS::ObjectState input;
	ASSERT_TRUE (GS::ObjectStateFromJSON (GroupingItems ({ 1, 0 }).dump (), input));
	const GS::ObjectState answer = ExecuteGroupedByStory (input, rules, [] (const GS::ObjectState& group) {
		const json groupJson = json::parse (GS::ObjectStateToJSON (group));
		// This group returns one error for the whole step instead of "elements". The error must
		// reach its item with code and message intact, not as rules.missingAnswer, while the other
		// group still runs.
		if (GroupingActiveStory () == 1)
			return CreateErrorResponse (APIERR_REFUSEDCMD, "Failed to open an undoable command.");
		GS::ObjectState made;
		EXPECT_TRUE (GS::ObjectStateFromJSON (json { { "elements", { { { "tag", groupJson["things"][0]["tag"] } } } } }.dump (), made));
		return made;
	});
	const json notRun = { { "error", { { "code", APIERR_REFUSEDCMD }, { "message", "Failed to open an undoable command." } } } };
	EXPECT_EQ (json::parse (GS::ObjectStateToJSON (answer))["elements"], json::array ({ notRun, { { "tag", 1 } } }));
}

TEST_F (StoryGroupingTest, TheStoryComesBackWhenAGroupThrows)
{
	GS::ObjectState input;
	ASSERT_TRUE (GS::ObjectStateFromJSON (GroupingItems ({ 2, 0 }).dump (), input));
	// The return type is spelled out because a body that only throws would be deduced as void.
	EXPECT_THROW (ExecuteGroupedByStory (input, rules, [] (const GS::ObjectState&) -> GS::ObjectState { throw std::runtime_error ("group failed"); }),
				  std::runtime_error);
	// The throw in the first group skips the second, so "0" is the restore made while the
	// exception passes through.
	EXPECT_EQ (GoToCalls (), (std::vector<std::string> { "2", "0" }));
	EXPECT_EQ (GroupingActiveStory (), 0);
}

}
