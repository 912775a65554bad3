// Creating 1k and 10k objects of each kind the stand-in finds by guid or name, in one request
// through the JSON interface: sections (a database, a navigator item and a marker each), groups,
// element sets, hotlink nodes and project data (add-on objects). Every run starts from the same
// project: the step a run made is undone, untimed. "per_item" is the cost of one object; 10k over
// 1k of it shows whether creation stays linear (goal: at most 1.2).
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include "BenchRuns.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr size_t LargestCount = 10000;

nlohmann::json IdOf (const char* field, const API_Guid& guid)
{
	return { { field, { { "guid", APIGuidToString (guid).ToUTF8 () } } } };
}

std::filesystem::path ModuleFolder ()
{
	return std::filesystem::temp_directory_path () / "orvak-indexed-stores-bench-modules";
}

// A node is found again by its source file: each node gets a file of its own, copies of one module.
std::string ModulePath (size_t i)
{
	return (ModuleFolder () / ("Module " + std::to_string (i) + ".mod")).string ();
}

void SaveModules ()
{
	std::filesystem::create_directories (ModuleFolder ());
	std::error_code error;	// a copy not there yet is made
	nlohmann::json elements = nlohmann::json::array ();
	for (double y : { 0.0, 3.0, 6.0 })
		elements.push_back (IdOf ("elementId", acstub::AddWall ({ 0.0, y }, { 5.0, y }, 0.3, 3.0)));
	const std::string saved = ExecuteRequest ("SaveAsModuleFile", { { "moduleFilePath", ModulePath (0) }, { "elements", elements } });
	if (saved.find ("\"success\":true") == std::string::npos) {
		std::fprintf (stderr, "SaveAsModuleFile: %s\n", saved.c_str ());
		std::abort ();
	}
	for (size_t i = 1; i < LargestCount; ++i)
		if (std::filesystem::file_size (ModulePath (i), error) != std::filesystem::file_size (ModulePath (0)))
			std::filesystem::copy_file (ModulePath (0), ModulePath (i), std::filesystem::copy_options::overwrite_existing);
}

// The walls that groups (two each) and element sets (one each) are made of.
std::vector<API_Guid>& MemberWalls ()
{
	static std::vector<API_Guid> walls;
	return walls;
}

// Sections are made on a project of a few walls, to show the cost of the section itself, and again
// on the project of 20,000 walls, where each one has to find the few elements its band crosses
// among all of them. Groups and element sets are made of the walls of a project that has enough of
// them.
enum class BenchProject {
	None,
	FewWalls,
	MemberWalls
};

BenchProject& OpenedProject ()
{
	static BenchProject opened = BenchProject::None;
	return opened;
}

void OpenBenchProject (BenchProject kind)
{
	if (OpenedProject () == kind)
		return;
	OpenedProject () = kind;
	acstub::ResetProject ();
	std::vector<API_Guid>& walls = MemberWalls ();
	walls.clear ();
	const size_t wallCount = kind == BenchProject::MemberWalls ? 2 * LargestCount : 3;
	for (size_t i = 0; i < wallCount; ++i) {
		const double x = double (i % 100) * 2.0;
		const double y = -20.0 - double (i / 100) * 2.0;
		walls.push_back (acstub::AddWall ({ x, y }, { x + 1.5, y }, 0.2, 3.0));
	}
}

nlohmann::json Sections (size_t count)
{
	nlohmann::json items = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i) {
		const double x = double (i) * 0.01;
		items.push_back ({ { "startCoordinate", { { "x", x }, { "y", -5.0 } } },
						   { "endCoordinate", { { "x", x }, { "y", 5.0 } } },
						   { "name", "S " + std::to_string (i) } });
	}
	return { { "sectionsData", items } };
}

nlohmann::json Groups (size_t count)
{
	nlohmann::json items = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i)
		items.push_back ({ { "elements", { IdOf ("elementId", MemberWalls ()[2 * i]), IdOf ("elementId", MemberWalls ()[2 * i + 1]) } } });
	return { { "elementGroups", items } };
}

nlohmann::json ElementSets (size_t count)
{
	nlohmann::json items = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i)
		items.push_back ({ { "elements", { IdOf ("elementId", MemberWalls ()[i]) } } });
	return { { "elementSets", items } };
}

nlohmann::json HotlinkNodes (size_t count)
{
	nlohmann::json items = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i)
		items.push_back ({ { "sourceLocation", ModulePath (i) } });
	return { { "hotlinkNodes", items } };
}

nlohmann::json ProjectData (size_t count)
{
	nlohmann::json items = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i)
		items.push_back ({ { "name", "key " + std::to_string (i) }, { "content", "value " + std::to_string (i) } });
	return { { "values", items } };
}

// Counts the items of the answer's list that hold no error: a run that made fewer is no figure.
size_t MadeCount (const std::string& response, const char* list)
{
	const nlohmann::json answer = nlohmann::json::parse (response);
	if (!answer.value ("succeeded", false))
		return 0;
	const nlohmann::json& result = answer["result"]["addOnCommandResponse"];
	if (!result.contains (list) || !result[list].is_array ())
		return result.contains ("success") && result["success"] == true ? SIZE_MAX : 0;
	size_t made = 0;
	for (const nlohmann::json& item : result[list])
		made += item.contains ("error") || (item.contains ("success") && item["success"] == false) ? 0 : 1;
	return made;
}

void UndoCreation ()
{
	std::string title;
	if (acstub::UndoLastStep (title) != NoError)
		std::abort ();
}

void RunCreation (benchmark::State& state, BenchProject project, const char* command, nlohmann::json (*parameters) (size_t),
				  const char* answerList)
{
	OpenBenchProject (project);
	const size_t count = size_t (state.range (0));
	const std::string request = RequestText (command, parameters (count));
	// Once for each size, untimed: a run that made fewer objects than asked is no figure.
	static std::set<std::string> checked;
	if (checked.insert (request.substr (0, 200) + std::to_string (count)).second) {
		const std::string first = acstub::HandleJsonRequest (request);
		const size_t made = MadeCount (first, answerList);
		UndoCreation ();
		if (made != count && made != SIZE_MAX) {
			state.SkipWithError ((std::string (command) + " made " + std::to_string (made) + " of the items: " + first.substr (0, 300)).c_str ());
			return;
		}
	}
	for (auto _ : state) {
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (request));
		state.PauseTiming ();
		UndoCreation ();
		state.ResumeTiming ();
	}
	state.counters["per_item"] = benchmark::Counter (double (count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CreateSections (benchmark::State& state) { RunCreation (state, BenchProject::FewWalls, "CreateSections", Sections, "elements"); }
void BM_CreateSectionsOnWalls (benchmark::State& state) { RunCreation (state, BenchProject::MemberWalls, "CreateSections", Sections, "elements"); }
void BM_CreateGroups (benchmark::State& state) { RunCreation (state, BenchProject::MemberWalls, "CreateGroups", Groups, "groupGuids"); }
void BM_CreateElementSets (benchmark::State& state) { RunCreation (state, BenchProject::MemberWalls, "CreateElementSets", ElementSets, "elementSets"); }
void BM_CreateHotlinkNodes (benchmark::State& state) { RunCreation (state, BenchProject::FewWalls, "CreateHotlinkNodes", HotlinkNodes, "hotlinkNodes"); }
void BM_SetProjectData (benchmark::State& state) { RunCreation (state, BenchProject::FewWalls, "SetProjectData", ProjectData, "executionResults"); }

#define CREATION_BENCHMARK(name)                                                                                 \
	BENCHMARK (name)->Arg (1000)->Arg (LargestCount)->Unit (benchmark::kMillisecond)->UseRealTime ()->MinTime (0.2)->Repetitions (3)
// In the order that opens each project once.
CREATION_BENCHMARK (BM_CreateSections);
CREATION_BENCHMARK (BM_CreateHotlinkNodes);
CREATION_BENCHMARK (BM_SetProjectData);
CREATION_BENCHMARK (BM_CreateSectionsOnWalls);
CREATION_BENCHMARK (BM_CreateGroups);
CREATION_BENCHMARK (BM_CreateElementSets);

}

int main (int argc, char** argv)
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-indexed-stores-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	// The hotlink nodes' sources: three walls, saved as a module.
	acstub::ResetProject ();
	SaveModules ();

	benchmark::Initialize (&argc, argv);
	benchmark::RunSpecifiedBenchmarks ();
	benchmark::Shutdown ();

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
