// Railing creation as Archicad keeps it: the reference line and its heights in the memo, the
// defaults, and the story grouping that lands every railing on its own story and gives the
// user's story back. The refusals are command cases.
#include "Commands/Element/Creation/CreationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

json RailingPoint (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// The base item is an L-shaped line of three points and two segments, (0,0) to (2,0) to (2,3).
// Keys in extra are merged at the top level, so a test can add fields or replace the coordinates
// as a whole.
json RailingItem (json extra = json::object ())
{
	json item = { { "coordinates", { RailingPoint (0, 0), RailingPoint (2, 0), RailingPoint (2, 3) } } };
	item.update (extra);
	return item;
}

// Builds a failed entry in full, so that comparing it with EXPECT_EQ also fails when the answer
// carries an additional key beside the code and the message.
json RailingError (GSErrCode code, const std::string& message)
{
	return { { "error", { { "code", code }, { "message", message } } } };
}

// The call hands over a handle in info.data that the caller has to free. actStory is a plain
// member of the struct, so it can still be read after the handle is gone.
short RailingActiveStory ()
{
	API_StoryInfo info {};
	EXPECT_EQ (ACAPI_ProjectSetting_GetStorySettings (&info), NoError);
	// BMKillHandle takes the address of a GSHandle, so the typed story table is first cast into a
	// local variable.
	GSHandle handle = reinterpret_cast<GSHandle> (info.data);
	BMKillHandle (&handle);
	return info.actStory;
}

// A created railing as Archicad keeps it: its record, its points and their heights.
struct StoredRailing {
	short               floorInd = 0;
	API_RailingType     railing {};
	// Parallel lists with one entry for each point of the reference line; the memo's unused slot 0
	// is left out.
	std::vector<double> xs, ys, zs;
	UInt32              segments = 0;
};

// Follows the guid of an answer entry to the stored record and memo. The checks are EXPECT ones
// because ASSERT needs a function that returns void.
StoredRailing ReadRailing (const json& entry)
{
	StoredRailing stored;
	EXPECT_TRUE (entry.contains ("elementId")) << entry.dump ();
	// Indexing a const json by a missing key is undefined, so an error entry must return here. The
	// caller then gets the zeroed record.
	if (!entry.contains ("elementId"))
		return stored;
	API_Element element {};
	element.header.guid = APIGuidFromString (entry["elementId"]["guid"].get<std::string> ().c_str ());
	EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
	stored.floorInd = element.header.floorInd;
	stored.railing = element.railing;
	API_ElementMemo memo {};
	EXPECT_EQ (ACAPI_Element_GetMemo (element.header.guid, &memo), NoError);
	// The handle's size is in bytes and covers slot 0 too: three points give a count of 4, and the
	// loop from 1 copies three.
	const size_t count = memo.coords != nullptr ? BMGetHandleSize (reinterpret_cast<GSHandle> (memo.coords)) / sizeof (API_Coord) : 0;
	for (size_t i = 1; i < count; ++i) {
		stored.xs.push_back ((*memo.coords)[i].x);
		stored.ys.push_back ((*memo.coords)[i].y);
		// A missing height table shows up as -1.0, a value that no test here expects.
		stored.zs.push_back (memo.meshPolyZ != nullptr ? (*memo.meshPolyZ)[i] : -1.0);
	}
	// The whole block is counted with no slot taken off, so a line of three points has to give 2.
	stored.segments = memo.railingSegments != nullptr ? static_cast<UInt32> (BMGetPtrSize (reinterpret_cast<GSPtr> (memo.railingSegments)) / sizeof (API_RailingSegmentType)) : 0;
	// The handles are freed after the values have been copied out; the memo's pointers must not be
	// used past this point.
	ACAPI_DisposeElemMemoHdls (&memo);
	return stored;
}

// Gives the logged keys in call order. For a story change the key is the story index, for an
// undoable command its name.
std::vector<std::string> RailingCallKeys (const char* function)
{
	std::vector<std::string> keys;
	for (const acstub::CallRecord& call : acstub::GetCalls (function))
		keys.push_back (call.key);
	return keys;
}

class RailingCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Story 2 is added at 6.0. The tests also count on story 0 at 0.0 being active and on
		// story 1 at 3.0.
		acstub::SetStory (2, 6.0, "Second Floor");
		// Cleared last, so the calls that a test counts begin with its own.
		acstub::ClearCallLog ();
	}
	// A fault injected by one test must not be left for the next one.
	void TearDown () override { acstub::ClearFaults (); }

	// A list, also of one item: braces around a single json would read as the item itself.
	static json Create (const std::vector<json>& items) { return ExecuteDirectly<CreateRailingsCommand> ({ { "railingsData", items } }); }
};

TEST_F (RailingCreationTest, ReferenceLineAndHeightsGoIntoTheMemo)
{
	const json answer = Create ({ RailingItem ({ { "floorIndex", 1 }, { "bottomOffset", 0.4 }, { "height", 0.9 } }) });
	// ASSERT, because the next line indexes the first entry.
	ASSERT_EQ (answer["elements"].size (), 1u) << answer.dump ();
	const StoredRailing stored = ReadRailing (answer["elements"][0]);
	EXPECT_EQ (stored.floorInd, 1);
	EXPECT_EQ (stored.railing.nVertices, 3u);
	EXPECT_EQ (stored.railing.nSegments, 2u);
	EXPECT_EQ (stored.segments, 2u);
	EXPECT_DOUBLE_EQ (stored.railing.height, 0.9);
	EXPECT_DOUBLE_EQ (stored.railing.bottomOffset, 0.4);
	EXPECT_EQ (stored.xs, (std::vector<double> { 0, 2, 2 }));
	EXPECT_EQ (stored.ys, (std::vector<double> { 0, 0, 3 }));
	// Heights are absolute: story 1 lies at 3.0, and 3.0 + 0.4 gives 3.4 at each point. The
	// railing's own height of 0.9 plays no part in them.
	EXPECT_EQ (stored.zs, (std::vector<double> { 3.4, 3.4, 3.4 }));
	EXPECT_EQ (RailingActiveStory (), 0);
}

TEST_F (RailingCreationTest, LeftOutFieldsComeFromTheDefaults)
{
	API_Element defaults {};
	// The type has to be set before the call, as it tells Archicad which tool's defaults are
	// wanted.
	defaults.header.type = API_ElemType (API_RailingID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	defaults.railing.bottomOffset = 0.25;
	ASSERT_EQ (ACAPI_Element_ChangeDefaults (&defaults, nullptr, nullptr), NoError);

	const StoredRailing stored = ReadRailing (Create ({ RailingItem () })["elements"][0]);
	EXPECT_EQ (stored.floorInd, 0);
	EXPECT_DOUBLE_EQ (stored.railing.height, defaults.railing.height);
	// The changed offset has to reach the memo as well as the record: story 0 at 0.0 plus 0.25.
	EXPECT_EQ (stored.zs, (std::vector<double> { 0.25, 0.25, 0.25 }));
}

TEST_F (RailingCreationTest, EveryStoryGroupIsCreatedOnItsStoryInOneStep)
{
	// The first and third items share story 1 while the second goes to the active story 0. The
	// answer must keep the order of the items, not that of the groups.
	const json answer = Create ({ RailingItem ({ { "floorIndex", 1 }, { "id", "R-a" } }), RailingItem ({ { "id", "R-b" } }),
								  RailingItem ({ { "floorIndex", 1 }, { "id", "R-c" } }) });
	ASSERT_EQ (answer["elements"].size (), 3u);
	const std::vector<short> stories = { 1, 0, 1 };
	for (size_t i = 0; i < stories.size (); ++i) {
		const StoredRailing stored = ReadRailing (answer["elements"][i]);
		EXPECT_EQ (stored.floorInd, stories[i]) << i;
		// Stories are 3.0 apart here. Using at() makes an empty height list fail the test instead
		// of reading past its end.
		EXPECT_DOUBLE_EQ (stored.zs.at (0), stories[i] * 3.0) << i;
	}
	// Three items cause two switches, to story 1 and back to 0, and two undoable commands, one for
	// each group and not for each item.
	EXPECT_EQ (RailingCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings"), (std::vector<std::string> { "1", "0" }));
	EXPECT_EQ (RailingCallKeys ("ACAPI_CallUndoableCommand"), (std::vector<std::string> { "Create Railing", "Create Railing" }));
	EXPECT_EQ (RailingActiveStory (), 0);

	// On the active story alone, the pipeline runs once as it is.
	acstub::ClearCallLog ();
	// One item names story 0 and the other leaves the story out. Both mean the active story, so
	// they have to share a single command.
	Create ({ RailingItem ({ { "floorIndex", 0 } }), RailingItem () });
	EXPECT_TRUE (RailingCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings").empty ());
	EXPECT_EQ (RailingCallKeys ("ACAPI_CallUndoableCommand").size (), 1u);
}

TEST_F (RailingCreationTest, AGroupThatCannotBeCreatedFailsOnlyItsItems)
{
	const std::string activation =
		"Failed to activate story 99 in the floor plan, where the railing is created; see GetStories for the valid story indices.";
	// Story 99 does not exist, while story 2 was added in SetUp; the second item must still be
	// created.
	const json unknownStory = Create ({ RailingItem ({ { "floorIndex", 99 } }), RailingItem ({ { "floorIndex", 2 } }) });
	EXPECT_EQ (unknownStory["elements"][0], RailingError (APIERR_BADINDEX, activation));
	EXPECT_EQ (ReadRailing (unknownStory["elements"][1]).floorInd, 2);
	EXPECT_EQ (RailingActiveStory (), 0);

	// The step of story 1 is not run: its items carry Archicad's code.
	acstub::ClearCallLog ();
	// The fault hits the first undoable call, which belongs to story 1 because that group runs
	// first here. The call for story 0 goes through.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Nth, 1);
	const json notRun = Create ({ RailingItem ({ { "floorIndex", 1 } }), RailingItem (), RailingItem ({ { "floorIndex", 1 } }) });
	const json refused = RailingError (APIERR_REFUSEDCMD, "Failed to open an undoable command.");
	EXPECT_EQ (notRun["elements"][0], refused);
	EXPECT_EQ (notRun["elements"][2], refused);
	EXPECT_EQ (ReadRailing (notRun["elements"][1]).floorInd, 0);
	// The switch to story 1 was made before its command was refused, so going back to 0 is still
	// needed.
	EXPECT_EQ (RailingCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings"), (std::vector<std::string> { "1", "0" }));
	EXPECT_EQ (RailingActiveStory (), 0);
}

}
