// SetStories against the stand-in's story arithmetic, the story snapshot's bounds, and the
// restorers and undoable steps of the project commands, run directly.
#include "Commands/Project/Stories/StoriesCommands.hpp"
#include "Commands/Project/Stories/StoryCommands.hpp"
#include "Commands/Project/ProjectInfo/ProjectInfoSteps.hpp"
#include "Services/ProjectSteps.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using nlohmann::json;

// Reads the stories through the command itself, so the tests see the same answer a caller of the
// command gets.
json StoriesNow ()
{
	return ExecuteDirectly<GetStoriesCommand> (json::object ());
}

// Reduces each story to index, level and name, the same triple the expected levels of the rebuild
// cases are written in. Heights and ids are left out.
json StoryLevels ()
{
	json levels = json::array ();
	// The answer is kept in a local variable because a loop over a member of a temporary would run
	// on a destroyed object.
	const json answer = StoriesNow ();
	for (const json& story : answer["stories"])
		levels.push_back ({ story["index"], story["level"], story["name"] });
	return levels;
}

// Lists the keys of the logged story changes in call order. The keys used in these tests look like
// "height:0" or "insertAbove:1" for structure steps and "1" for activating a story.
std::vector<std::string> StoryCommandKeys ()
{
	std::vector<std::string> keys;
	for (const acstub::CallRecord& call : acstub::GetCalls ("ACAPI_ProjectSetting_ChangeStorySettings"))
		keys.push_back (call.key);
	return keys;
}

// The stories made active, in order (their keys are the bare index).
std::vector<std::string> ActivatedStories ()
{
	std::vector<std::string> keys;
	// A key without a colon is a bare index, which leaves just the activations.
	for (const std::string& key : StoryCommandKeys ())
		if (key.find (':') == std::string::npos)
			keys.push_back (key);
	return keys;
}

class StoryCommandTest : public ::testing::Test {
protected:
	// Also called by hand from a loop of cases, so it has to bring back the full starting state
	// each time and not rely on a new fixture.
	void SetUp () override
	{
		acstub::ResetStandIn ();	// stories 0 "Ground Floor" (0.0) and 1 "First Floor" (3.0)
		acstub::ClearCallLog ();
	}
	// A fault that was injected but not used up would otherwise hit the next test.
	void TearDown () override { acstub::ClearFaults (); }
};

TEST_F (StoryCommandTest, GetStoriesGivesHeightsBelowTheTopAndIfcIds)
{
	const json answer = StoriesNow ();
	ASSERT_EQ (answer["stories"].size (), 2u);
	// A height is the distance to the story above: 3.0 - 0.0 = 3.0. The top story has none above
	// it, so its key is absent rather than zero.
	EXPECT_EQ (answer["stories"][0]["height"], 3.0);
	EXPECT_FALSE (answer["stories"][1].contains ("height"));
	// 22 characters is the length of a GUID in the compressed form IFC uses.
	EXPECT_EQ (answer["stories"][0]["ifcId"].get<std::string> ().size (), 22u);
	EXPECT_NE (answer["stories"][0]["ifcId"], answer["stories"][1]["ifcId"]);

	// Failing to get an id costs only that key, and the story is still listed. Failing to get the
	// story settings, as below, replaces the whole answer with an error.
	acstub::InjectFault ("IFCAPI::ObjectAccessor::GetGlobalId", APIERR_GENERAL);
	EXPECT_FALSE (StoriesNow ()["stories"][0].contains ("ifcId"));
	acstub::InjectFault ("ACAPI_ProjectSetting_GetStorySettings", APIERR_MEMFULL);
	EXPECT_EQ (StoriesNow (), (json { { "error", { { "code", static_cast<int32_t> (APIERR_MEMFULL) }, { "message", "Failed to retrive stories info." } } } }));
}

TEST_F (StoryCommandTest, SetStoriesRebuildsTheStructure)
{
	struct Case {
		const char* what;
		json        stories;
		json        levels;	// [index, level, name] per story afterwards
	};
	// Items without an index count on from the one before: -2 is followed by -1, 0 and 1. When the
	// first has none either, numbering starts at the current bottom story. The number of items
	// sets the number of stories, so a single item removes the upper one.
	const std::vector<Case> cases = {
		{ "adds a roof", json::parse (R"([{"index": 0, "level": 0, "name": "Ground Floor"}, {"index": 1, "level": 3, "name": "First Floor"},
										  {"index": 2, "level": 6.0, "name": "Roof"}])"),
		  json::parse (R"([[0, 0.0, "Ground Floor"], [1, 3.0, "First Floor"], [2, 6.0, "Roof"]])") },
		{ "without indices keeps the bottom story and removes at the top", json::parse (R"([{"level": 0, "name": "Only"}])"),
		  json::parse (R"([[0, 0.0, "Only"]])") },
		{ "adds basements and moves levels", json::parse (R"([{"index": -2, "level": -5.5, "name": "B2"}, {"level": -2.5, "name": "B1"},
															   {"level": 0, "name": "G"}, {"level": 4, "name": "F1"}])"),
		  json::parse (R"([[-2, -5.5, "B2"], [-1, -2.5, "B1"], [0, 0.0, "G"], [1, 4.0, "F1"]])") },
		{ "a missing name empties it, a missing level keeps it", json::parse (R"([{"level": 0}, {}])"),
		  json::parse (R"([[0, 0.0, ""], [1, 3.0, ""]])") },
		{ "a level within the tolerance counts as reached", json::parse (R"([{"level": 0.00005, "name": "Ground Floor"}, {"level": 3.00009, "name": "First Floor"}])"),
		  json::parse (R"([[0, 0.0, "Ground Floor"], [1, 3.0, "First Floor"]])") },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		// The framework runs SetUp once per test, not per case. Without this call each case would
		// start from the stories the previous one left.
		SetUp ();
		EXPECT_EQ (ExecuteDirectly<SetStoriesCommand> ({ { "stories", c.stories } }), (json { { "success", true } }));
		const json levels = StoryLevels ();
		// Fatal, because the loop below indexes both lists with the same counter.
		ASSERT_EQ (levels.size (), c.levels.size ());
		for (size_t i = 0; i < levels.size (); ++i) {
			EXPECT_EQ (levels[i][0], c.levels[i][0]);
			// Levels within the tolerance are not moved, so they are compared to 1e-4, while index
			// and name must match exactly.
			EXPECT_NEAR (levels[i][1].get<double> (), c.levels[i][1].get<double> (), 1e-4);
			EXPECT_EQ (levels[i][2], c.levels[i][2]);
		}
		// The active story is still 0 in each case, even where basements are added below it.
		EXPECT_EQ (StoriesNow ()["actStory"], 0);
	}
}

TEST_F (StoryCommandTest, InputErrorsChangeNothing)
{
	// The whole answer is kept, so a change in any listed property would show up at the end.
	const json before = StoriesNow ();
	struct Case {
		json        parameters;
		std::string message;
	};
	// 32767 and 32768 are consecutive, so that pair passes the check for gaps and fails on range:
	// the index is a short, which ends at 32767.
	const std::vector<Case> cases = {
		{ json::object (), "stories is missing or empty." },
		{ { { "stories", json::array () } }, "stories is missing or empty." },
		{ { { "stories", json::parse (R"([{"index": 0}, {"index": 2}])") } }, "The given story indices are not consecutive." },
		{ { { "stories", json::parse (R"([{"index": 32767}, {"index": 32768}])") } }, "The given story indices are out of the range of story indices." },
	};
	for (const Case& c : cases) {
		const json answer = ExecuteDirectly<SetStoriesCommand> (c.parameters);
		EXPECT_EQ (answer["success"], false);
		EXPECT_EQ (answer["error"]["code"], static_cast<int32_t> (APIERR_BADPARS));
		EXPECT_EQ (answer["error"]["message"], c.message);
	}
	EXPECT_EQ (StoriesNow (), before);
	// Equal stories alone would also result from a change that was taken back. The empty list
	// shows that no change command was sent at all.
	EXPECT_TRUE (StoryCommandKeys ().empty ());
}

TEST_F (StoryCommandTest, LongNamesAreCutOnACharacterBoundary)
{
	// 254 letters and then a character outside the basic plane: its two units do not fit.
	std::string name (254, 'n');
	// The limit is 255 units, as the plain name below shows, and 254 + 2 = 256 is one too many.
	// Keeping just the first unit would fit but leave half a character, so the name has to end at
	// 254.
	name += "\xF0\x9F\x8F\xA0";
	// These letters would fit in the place left free. The expected name has none of them, so the
	// cut ends the name and does not merely skip the character that is too wide.
	name += std::string (45, 'm');
	ASSERT_EQ (ExecuteDirectly<SetStoriesCommand> ({ { "stories", { { { "level", 0 }, { "name", name } } } } })["success"], true);
	EXPECT_EQ (StoriesNow ()["stories"][0]["name"], std::string (254, 'n'));

	const std::string plain (300, 'p');
	API_StoryCmdType command {};
	// Calls the helper directly with a list of one item and index 0. Each plain letter takes one
	// unit, so 300 letters are cut to 255.
	FillNewStoryCmd (GS::Array<GS::ObjectState> { [&] { GS::ObjectState item; item.Add ("name", GS::UniString (plain)); return item; } () }, 0, command);
	EXPECT_EQ (GS::UniString (command.uName).GetLength (), 255u);
}

TEST_F (StoryCommandTest, TheActiveStoryComesBackAfterLevelSteps)
{
	// Makes story 1 active, so that a command that activates story 0 and forgets to go back would
	// be noticed.
	acstub::SetActiveStory (1);
	// Moving the ground floor makes it active for the level steps.
	EXPECT_EQ (ExecuteDirectly<SetStoriesCommand> ({ { "stories", json::parse (R"([{"level": -1}, {"level": 3}])") } })["success"], true);
	EXPECT_EQ (StoriesNow ()["actStory"], 1);
	// Story 0 is activated for its move from 0 to -1, then story 1 is brought back. The first
	// floor is already at 3, so it needs no activation of its own.
	EXPECT_EQ (ActivatedStories (), (std::vector<std::string> { "0", "1" }));

	// A failed height step also ends with the user's story.
	acstub::ClearCallLog ();
	// The key narrows the fault to the height step of story 0, so the activation before it and the
	// restoring call after it still succeed.
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "height:0");
	const json failed = ExecuteDirectly<SetStoriesCommand> ({ { "stories", json::parse (R"([{"level": -2}, {"level": 3}])") } });
	EXPECT_EQ (failed["error"]["message"], "Failed to change story height.");
	EXPECT_EQ (StoriesNow ()["actStory"], 1);

	// Nothing to move: the active story is never touched.
	acstub::ClearCallLog ();
	EXPECT_EQ (ExecuteDirectly<SetStoriesCommand> ({ { "stories", json::parse (R"([{"level": -2}, {"level": 5}])") } })["success"], true);
	EXPECT_TRUE (ActivatedStories ().empty ());
}

TEST_F (StoryCommandTest, AFailedStructureStepReportsArchicadsCode)
{
	// Three empty items against two stories ask for one more above story 1, and this key hits
	// exactly that insertion. The error must carry the injected code, unlike bad input, which is
	// answered with APIERR_BADPARS.
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "insertAbove:1");
	const json answer = ExecuteDirectly<SetStoriesCommand> ({ { "stories", json::parse (R"([{}, {}, {}])") } });
	EXPECT_EQ (answer["error"]["code"], static_cast<int32_t> (APIERR_REFUSEDCMD));
	EXPECT_EQ (answer["error"]["message"], "Failed to create new story.");
}

TEST_F (StoryCommandTest, SnapshotReadsOnlyWhatTheHandleHolds)
{
	API_StoryInfo info {};
	info.firstStory = 0;
	// The range 0 to 5 promises 5 - 0 + 1 = 6 stories. Trusting it would read five entries past
	// the end of the handle, so the size of the handle has to limit the loop.
	info.lastStory = 5;	// names six stories, holds one
	info.data = reinterpret_cast<API_StoryType**> (BMAllocateHandle (sizeof (API_StoryType), ALLOCATE_CLEAR, 0));
	(*info.data)[0].level = 2.5;
	GS::Array<StorySnapshot> snapshots;
	// An old entry with values of its own shows that the array is emptied first: the result has
	// one entry with level 2.5, not two.
	snapshots.Push (StorySnapshot { 9, 9.0, true, "stale" });
	TakeStorySnapshot (info, snapshots);
	ASSERT_EQ (snapshots.GetSize (), 1u);
	EXPECT_EQ (snapshots[0].level, 2.5);
	// Killing the handle also sets it to null. The range still promises six stories, and the
	// answer has to be an empty array.
	BMKillHandle (reinterpret_cast<GSHandle*> (&info.data));
	TakeStorySnapshot (info, snapshots);
	EXPECT_TRUE (snapshots.IsEmpty ());
}

// ---- restorers and steps ------------------------------------------------------------------------

class ProjectStepTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ClearFaults (); }

	// Runs a step inside an undo scope. A failure of the call itself comes first, because the step
	// may then not have run and its result would still say NoError.
	static GSErrCode RunStep (const char* title, const std::function<GSErrCode ()>& step)
	{
		GSErrCode result = NoError;
		const GSErrCode called = ACAPI_CallUndoableCommand (title, [&] { return result = step (); });
		return called != NoError ? called : result;
	}
};

// Both restorers look at their flag when the guard runs, not when it is made. They can therefore
// be set up before the action whose success sets the flag.
TEST_F (ProjectStepTest, RestorersActOnlyWhenTheirFlagIsSet)
{
	bool moved = false;
	short story = 1;
	{
		ScopeExitGuard guard (ActiveStoryRestorer (moved, story));
	}
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_ProjectSetting_ChangeStorySettings").empty ());
	{
		ScopeExitGuard guard (ActiveStoryRestorer (moved, story));
		moved = true;	// read when the guard runs
	}
	// Exactly one activation is logged, from the second guard, since the first left with its flag
	// unset.
	EXPECT_EQ (StoryCommandKeys (), (std::vector<std::string> { "1" }));

	bool switched = false;
	API_WindowInfo previous {};
	previous.typeID = APIWind_3DModelID;
	{
		ScopeExitGuard guard (WindowRestorer (switched, previous));
	}
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Window_ChangeWindow").empty ());
	{
		ScopeExitGuard guard (WindowRestorer (switched, previous));
		switched = true;
	}
	// Asks for the current window instead of reading the call log, so this also shows that the
	// right window was passed on.
	API_WindowInfo current {};
	ASSERT_EQ (ACAPI_Window_GetCurrentWindow (&current), NoError);
	EXPECT_EQ (current.typeID, APIWind_3DModelID);
}

TEST_F (ProjectStepTest, GeoLocationStepUnlocksFirstAndLocksLast)
{
	bool locked = true;
	ASSERT_EQ (RunStep ("Lock", [&] { return ACAPI_SurveyPoint_SetSurveyPointLocked (&locked); }), NoError);
	// The change keeps whether something was given apart from its value: with lockGiven unset, the
	// value of locked plays no part.
	GeoLocationChange change;
	// Starts from the stored location, so the position is the one thing this change alters.
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&change.location), NoError);
	change.location.surveyPointData.position = { 1.0, 2.0, 3.0 };
	change.locationChanged = true;
	GS::UniString message;
	// Without the unlock the locked point refuses the move.
	EXPECT_EQ (RunStep ("Change GeoLocation", GeoLocationStep (change, message)), APIERR_REFUSEDCMD);
	EXPECT_EQ (message, GS::UniString ("Failed to set geolocation."));

	change.lockGiven = true;
	change.locked = true;	// locking comes after the move: still refused
	message.Clear ();
	EXPECT_EQ (RunStep ("Change GeoLocation", GeoLocationStep (change, message)), APIERR_REFUSEDCMD);

	// Now the step has to unlock before it moves the point, the one order in which the move is
	// accepted.
	change.locked = false;
	change.visibilityGiven = true;
	change.visible = true;
	// Drops the calls of the refused attempts, so the order below comes from the successful step
	// alone.
	acstub::ClearCallLog ();
	message.Clear ();
	EXPECT_EQ (RunStep ("Change GeoLocation", GeoLocationStep (change, message)), NoError);
	EXPECT_TRUE (message.IsEmpty ());
	std::vector<std::string> order;
	for (const acstub::CallRecord& call : acstub::GetCallLog ())
		if (call.function.starts_with ("ACAPI_SurveyPoint_Set") || call.function == "ACAPI_GeoLocation_SetGeoLocation")
			order.push_back (call.function + " " + call.key);
	// The location call has no key, so its entry ends with the joining space. With locked false
	// there is no further lock call after the visibility.
	EXPECT_EQ (order, (std::vector<std::string> { "ACAPI_SurveyPoint_SetSurveyPointLocked false", "ACAPI_GeoLocation_SetGeoLocation ",
												  "ACAPI_SurveyPoint_SetSurveyPointVisibility true" }));
	API_GeoLocation stored;
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&stored), NoError);
	EXPECT_EQ (stored.surveyPointData.position.y, 2.0);

	// The visibility is set last, so its failure comes after the other calls have succeeded. The
	// step still returns that code, with a message of its own.
	acstub::InjectFault ("ACAPI_SurveyPoint_SetSurveyPointVisibility", APIERR_NOACCESSRIGHT);
	EXPECT_EQ (RunStep ("Change GeoLocation", GeoLocationStep (change, message)), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (message, GS::UniString ("Failed to set the survey point visibility."));
}

TEST_F (ProjectStepTest, NotesAndLevelStepsPassArchicadsAnswer)
{
	API_ProjectNoteInfo notes {};
	// Reads the stored notes first, because the step takes the whole record and fields left blank
	// here would be written as blank.
	ASSERT_EQ (ACAPI_ProjectSetting_GetProjectNotes (&notes), NoError);
	std::strcpy (notes.city, "Budapest");
	EXPECT_EQ (ProjectNotesStep (notes) (), APIERR_NEEDSUNDOSCOPE);	// outside a step Archicad refuses it
	EXPECT_EQ (RunStep ("Change Project Notes", ProjectNotesStep (notes)), NoError);
	API_ProjectNoteInfo stored {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetProjectNotes (&stored), NoError);
	EXPECT_STREQ (stored.city, "Budapest");

	// Wall appears twice with different levels to see what happens to duplicates.
	const GS::Array<API_ElemTypeID> types { API_WallID, API_SlabID, API_WallID };
	const GS::Array<double> levels { 1.5, -0.5, 2.0 };
	EXPECT_EQ (RunStep ("Set Last 3D Default Levels", Last3DDefaultLevelsStep (types, levels)), NoError);
	// The pairs reach the call in the given order with the duplicate still in place; the step does
	// not merge them.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_ProjectSetting_SetLast3DDefLevels").back ().key,
			   std::to_string (API_WallID) + "/0 " + std::to_string (API_SlabID) + "/0 " + std::to_string (API_WallID) + "/0 = 1.500000 -0.500000 2.000000");
	GS::Array<double> read;
	ASSERT_EQ (ACAPI_ProjectSetting_GetLast3DDefLevels (GS::Array<API_ElemType> { API_ElemType (API_WallID), API_ElemType (API_SlabID) }, read), NoError);
	// Of the two levels for Wall, 1.5 and then 2.0, the later one is what is stored.
	EXPECT_EQ (read, (GS::Array<double> { 2.0, -0.5 }));

	// Empty lists are no error and are not skipped: the call is still made, with nothing on either
	// side of the equals sign.
	EXPECT_EQ (RunStep ("Set Last 3D Default Levels", Last3DDefaultLevelsStep ({}, {})), NoError);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_ProjectSetting_SetLast3DDefLevels").back ().key, " =");
	acstub::InjectFault ("ACAPI_ProjectSetting_SetLast3DDefLevels", APIERR_NOTSUPPORTED);
	// Called without a step around it, the function hands back the injected code unchanged.
	EXPECT_EQ (ORVAK_ProjectSetting_SetLast3DDefLevels (types, levels), APIERR_NOTSUPPORTED);
}

// The field listing and the group fields' keys take the built-in keys and the ids of custom
// fields; layout, drawing and date keys, and "autotext-" with anything but a guid, stay out.
TEST (ProjectInfoKeyRuleTest, BuiltInKeysAndCustomFieldIdsAreProjectInfo)
{
	// Built-in names are case sensitive, while the hex digits of a guid may be in either case.
	// After the prefix a built-in name such as CLIENTNAME is accepted too, but LAYOUTNAME is not.
	// The null guid fails, as does a guid one character too long or too short, and the prefix has
	// to stand at the very start.
	const std::pair<const char*, bool> cases[] = {
		{ "PROJECTNAME", true },
		{ "CAD_TECHNICIAN", true },
		{ "autotext-CLIENTNAME", true },
		{ "autotext-5E750000-0000-4000-8000-00000000C001", true },
		{ "autotext-5e750000-0000-4000-8000-00000000c001", true },
		{ "projectname", false },
		{ "LAYOUTNAME", false },
		{ "DATE", false },
		{ "autotext-", false },
		{ "autotext-LAYOUTNAME", false },
		{ "autotext-00000000-0000-0000-0000-000000000000", false },
		{ "autotext-5E750000-0000-4000-8000-00000000C001x", false },
		{ "autotext-5E750000-0000-4000-8000-00000000C00", false },
		{ "xautotext-5E750000-0000-4000-8000-00000000C001", false },
	};
	for (const auto& [id, expected] : cases)
		EXPECT_EQ (IsProjectInfoAutoTextId (GS::UniString (id)), expected) << id;
}

}
