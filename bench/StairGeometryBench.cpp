// Get3DGeometryOfElements of every stair of generated projects of 100 and 1,000 straight stairs,
// in-process through the JSON interface, against the stand-in generating the same stairs' bodies
// alone in a sight of its own; prints the ratios (goal: at most 3) and how the cost per stair
// grows (goal: linear).
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Stairs of 18 risers up a 3 m story, 3 m long and 1 m wide, 2 m apart in rows of 50.
std::vector<API_Guid> MakeStairProject (size_t count)
{
	acstub::ResetProject ();
	std::vector<API_Guid> guids;
	guids.reserve (count);
	for (size_t i = 0; i < count; ++i) {
		const double x = double (i % 50) * 4.0;
		const double y = double (i / 50) * 2.0;
		guids.push_back (acstub::AddStraightStair ({ x, y }, { x + 3.0, y }, 1.0, 3.0, 18));
	}
	return guids;
}

// The stairs' model made in a sight of its own, as the stand-in makes it for any 3D query.
void GenerateStairModel (const std::vector<API_Guid>& stairs)
{
	API_SightPtr sight = nullptr;
	API_SightPtr previous = nullptr;
	ACAPI_Sight_CreateSight (&sight);
	ACAPI_Sight_SelectSight (sight, &previous);
	GS::Array<API_Guid> elements;
	for (const API_Guid& guid : stairs)
		elements.Push (guid);
	if (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (elements) != NoError)
		std::abort ();
	API_SightPtr scratch = nullptr;
	ACAPI_Sight_SelectSight (previous, &scratch);
	ACAPI_Sight_DeleteSight (sight);
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-stair-geometry-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("Get3DGeometryOfElements of straight stairs (36 bodies each) vs the stand-in generating their bodies alone\n");
	double firstPerStair = 0.0;
	for (size_t count : { size_t (100), size_t (1000) }) {
		const std::vector<API_Guid> guids = MakeStairProject (count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const std::string request = RequestText ("Get3DGeometryOfElements", { { "elements", elements } });
		// The first request makes the project's 3D model, as Archicad does once; it is timed apart.
		const auto start = std::chrono::steady_clock::now ();
		const std::string text = acstub::HandleJsonRequest (request);
		const double first = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		const nlohmann::json answer = nlohmann::json::parse (text)["result"]["addOnCommandResponse"];
		const nlohmann::json& geometries = answer["geometries3D"];
		if (geometries.size () != count || geometries[0]["bodies"].size () != 36)
			std::abort ();
		const double bodies = MedianSeconds (5, [&] { GenerateStairModel (guids); });
		const double command = MedianSeconds (5, [&] { acstub::HandleJsonRequest (request); });
		std::printf ("  %zu stairs: the bodies alone %.1f ms, first request (with the model) %.1f ms, ratio %.2f; command again %.1f ms, "
					 "ratio %.2f (goal <= 3)%s\n",
					 count, bodies * 1e3, first * 1e3, first / bodies, command * 1e3, command / bodies, command / bodies <= 3.0 ? "" : "  OVER");
		if (firstPerStair == 0.0)
			firstPerStair = command / double (count);
		else
			std::printf ("    cost per stair of the command, 1k over 100: %.2f (1.0 is linear)\n", (command / double (count)) / firstPerStair);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
