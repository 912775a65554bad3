// SetStories over the JSON interface, whose story changes are one "Story Settings" step of the
// user's: growing the sample's two stories to 50 in one request, and giving those 50 another story
// height (49 height commands, each moving the stories above), on the sample and on the sample with
// 10,000 walls on its two stories, beside the same height commands made inside one undoable step.
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIStories.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int StoryCount = 50;
constexpr size_t WallCount = 10000;

nlohmann::json Stories (double height)
{
	nlohmann::json stories = nlohmann::json::array ();
	for (int i = 0; i < StoryCount; ++i)
		stories.push_back ({ { "index", i }, { "level", height * i }, { "name", "Story " + std::to_string (i) } });
	return stories;
}

void SetStories (const nlohmann::json& stories)
{
	const std::string answer = ExecuteRequest ("SetStories", { { "stories", stories } });
	if (answer.find ("\"success\":true") == std::string::npos) {
		std::fprintf (stderr, "SetStories failed: %s\n", answer.c_str ());
		std::abort ();
	}
}

void OpenProject (size_t walls)
{
	if (!acstub::OpenSampleProject ().empty ())
		std::abort ();
	for (size_t i = 0; i < walls; ++i) {
		const double x = double (i % 250) * 2.0;
		const double y = 100.0 + double (i / 250) * 2.0;
		acstub::AddWall ({ x, y }, { x + 1.5, y }, 0.3, 3.0, static_cast<short> (i % 2));
	}
}

// Each story's height set from the ground floor up (what SetStories sends), inside one step.
void HeightsInOneStep (double height)
{
	ACAPI_CallUndoableCommand ("Heights", [&] {
		for (short i = 0; i + 1 < StoryCount; ++i) {
			API_StoryCmdType command {};
			command.action = APIStory_SetHeight;
			command.index = i;
			command.height = height;
			if (GSErrCode err = ACAPI_ProjectSetting_ChangeStorySettings (&command))
				return err;
		}
		return NoError;
	});
}

void Measure (const char* project, size_t walls)
{
	OpenProject (walls);
	const double grow = MedianSecondsWithReset (5, [] { SetStories (Stories (3.0)); }, [walls] { OpenProject (walls); });
	OpenProject (walls);
	SetStories (Stories (3.0));
	double height = 3.0;
	const double heights = MedianSeconds (5, [&] { height += 0.01; SetStories (Stories (height)); });
	const double idle = MedianSeconds (5, [&] { SetStories (Stories (height)); });
	const double oneStep = MedianSeconds (5, [&] { height += 0.01; HeightsInOneStep (height); });
	std::printf ("%s: grow 2 to %d stories %.1f ms; a new height for every story %.1f ms (the same height commands in one step %.1f ms); "
				 "a list that changes nothing %.1f ms\n",
				 project, StoryCount, grow * 1e3, heights * 1e3, oneStep * 1e3, idle * 1e3);
	std::fflush (stdout);
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-story-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);
	Measure ("sample", 0);
	Measure ("sample and 10k walls on two stories", WallCount);
	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
