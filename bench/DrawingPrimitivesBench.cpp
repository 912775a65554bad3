// GetDrawingPrimitivesOfElements of every element of generated projects (walls, slabs and lines in
// turn) in-process through the JSON interface, against writing the same primitive objects with
// the JSON library alone; prints the ratio (goal: at most 3) and how the cost per element grows.
#include "BenchRuns.hpp"
#include "BenchProjects.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Clears the project for each size, so the 100,000 elements do not come on top of the earlier
// 10,000. The guids come back in grid order; 10,000 elements are 3,334 walls, 3,333 slabs and
// 3,333 lines.
std::vector<API_Guid> MakePrimitivesProject (size_t elementCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	return MakeGridProject (elementCount, [] (double x, double y) {
		API_Element line = acstub::MakeElement (API_LineID);
		line.line.begC = { x, y };
		// The line stays inside its 2 m grid place: the one for i = 2 runs from (4, 0) to (5.5,
		// 0.5).
		line.line.endC = { x + 1.5, y + 0.5 };
		return acstub::AddElement (line);
	});
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-primitives-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetDrawingPrimitivesOfElements vs writing the same primitives with the JSON library alone\n");
	double perElementFirst = 0;
	for (size_t count : { size_t (10000), size_t (100000) }) {
		const std::vector<API_Guid> guids = MakePrimitivesProject (count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const nlohmann::json parameters = { { "elements", elements } };
		// This untimed request supplies the baseline's data. ordered_json keeps the keys in the
		// order the command wrote them, so the baseline's dump writes them in that order too.
		const nlohmann::ordered_json answer =
			nlohmann::ordered_json::parse (ExecuteRequest ("GetDrawingPrimitivesOfElements", parameters))["result"]["addOnCommandResponse"];
		size_t primitives = 0;
		for (const auto& item : answer["drawingPrimitivesOfElements"])
			primitives += item["primitives"].size ();
		const double baseline = MedianSeconds (5, [&] {
			// The copy makes the answer's objects anew and the dump turns them into text; both are
			// timed, while parsing the answer is not.
			const nlohmann::ordered_json built = answer;
			if (built.dump ().empty ())
				std::abort ();
		});
		// ExecuteRequest makes the request text anew in each run, so writing out the guids of all
		// elements is part of the command's time.
		const double command = MedianSeconds (5, [&] { ExecuteRequest ("GetDrawingPrimitivesOfElements", parameters); });
		const double ratio = command / baseline;
		std::printf ("  %zu elements, %zu primitives: baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 3.0)%s\n", count, primitives,
					 baseline * 1e3, command * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		// The first size only sets the reference: 10,000 elements in 40 ms are 4 us each, and
		// 100,000 in 440 ms are 4.4 us, printed as 1.10.
		if (perElementFirst == 0)
			perElementFirst = command / double (count);
		else
			std::printf ("  cost per element, 100k over 10k: %.2f (1.0 is linear)\n", (command / double (count)) / perElementFirst);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
