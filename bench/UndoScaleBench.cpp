// One wall added by CreateWalls over the JSON interface to a project of 50,000 walls, beside the
// same call on the sample project (goal: at most 2x), with the 20-step undo history full as it is
// for a script that adds walls one by one; and the resident memory of the large project (goal: at
// most 300 MB), of its history, and what is left of it once a new project is started. Then the
// same on the 50,000 walls grouped in pairs, each pair in an element set and each wall merged from
// an IFC entity: the stores of groups, sets and IFC merges, which a step shares with the history.
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementSets.hpp"
#include "ACAPI/APIGroups.hpp"
#include "Core/ProjectState.hpp"
#include "ObjectAPI/IfcIdentity.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr size_t LargeWallCount = 50000;
constexpr int    HistoryFill = 25;	// more calls than the undo history keeps steps

double ResidentMegabytes ()
{
	std::ifstream status ("/proc/self/status");
	std::string line;
	while (std::getline (status, line))
		if (line.rfind ("VmRSS:", 0) == 0)
			return std::strtod (line.c_str () + 6, nullptr) / 1024.0;
	return 0.0;
}

// Each call puts its wall a little further along a row of its own, away from the project's walls.
std::string OneWallRequest (size_t i)
{
	const double x = double (i % 1000) * 2.0;
	const double y = -10.0 - double (i / 1000) * 2.0;
	return RequestText ("CreateWalls", { { "wallsData", nlohmann::json::array ({ { { "begCoordinate", { { "x", x }, { "y", y } } },
																					{ "endCoordinate", { { "x", x + 1.5 }, { "y", y } } },
																					{ "height", 3.0 },
																					{ "thickness", 0.3 } } }) } });
}

size_t callCount = 0;

void CreateOneWall ()
{
	const std::string answer = acstub::HandleJsonRequest (OneWallRequest (callCount++));
	if (answer.find ("\"elementId\"") == std::string::npos) {
		std::fprintf (stderr, "CreateWalls failed: %s\n", answer.c_str ());
		std::abort ();
	}
}

std::vector<API_Guid> MakeLargeProject ()
{
	acstub::ResetProject ();
	std::vector<API_Guid> walls;
	for (size_t i = 0; i < LargeWallCount; ++i) {
		const double x = double (i % 250) * 2.0;
		const double y = double (i / 250) * 2.0;
		walls.push_back (acstub::AddWall ({ x, y }, { x + 1.5, y }, 0.3, 3.0));
	}
	return walls;
}

void GroupLargeProject (const std::vector<API_Guid>& walls)
{
	const GSErrCode grouped = ACAPI_CallUndoableCommand ("Group", [&] () -> GSErrCode {
		for (size_t i = 0; i + 1 < walls.size (); i += 2) {
			GS::Array<API_Guid> pair;
			pair.Push (walls[i]);
			pair.Push (walls[i + 1]);
			API_Guid group {};
			if (GSErrCode err = ACAPI_Grouping_CreateGroup (pair, &group))
				return err;
			API_UserData data {};
			API_Guid set {};
			if (GSErrCode err = ACAPI_ElementSet_Create (&pair, &data, &set))
				return err;
		}
		return NoError;
	});
	if (grouped != NoError) {
		std::fprintf (stderr, "grouping failed: %d\n", int (grouped));
		std::abort ();
	}
	// No call of the platform merges from IFC but an IFC file's merge: the store is filled directly.
	acstub::model::Session& session = acstub::model::TheSession ();
	acstub::model::Lock lock (session.mutex);
	for (size_t i = 0; i < walls.size (); ++i) {
		acstub::model::ElementIfcData data;
		data.mergedFrom = acstub::model::IfcGlobalIdOf (walls[(i + 1) % walls.size ()]);
		acstub::model::SetElementIfcData (session.project, walls[i], std::move (data));
	}
}

void BM_CreateOneWall (benchmark::State& state)
{
	for (int i = 0; i < HistoryFill; ++i)
		CreateOneWall ();
	for (auto _ : state)
		CreateOneWall ();
}

double SecondsPerCall (const char* name, const std::function<void ()>& open)
{
	open ();
	double seconds = 0.0;
	class Reporter : public benchmark::ConsoleReporter {
	public:
		explicit Reporter (double& seconds) : seconds (seconds) {}
		void ReportRuns (const std::vector<Run>& runs) override
		{
			benchmark::ConsoleReporter::ReportRuns (runs);
			for (const Run& run : runs)
				if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
					seconds = run.GetAdjustedRealTime () / 1e3;
		}
		double& seconds;
	} reporter (seconds);
	benchmark::ClearRegisteredBenchmarks ();
	benchmark::RegisterBenchmark (name, BM_CreateOneWall)->Iterations (20)->Repetitions (5)->ReportAggregatesOnly (true)->Unit (benchmark::kMillisecond);
	benchmark::RunSpecifiedBenchmarks (&reporter);
	return seconds;
}

}

int main (int argc, char** argv)
{
	benchmark::Initialize (&argc, argv);
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-undo-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	const double sample = SecondsPerCall ("CreateWalls/1 wall/sample", [] {
		if (!acstub::OpenSampleProject ().empty ())
			std::abort ();
	});
	acstub::ResetProject ();
	const double empty = ResidentMegabytes ();
	MakeLargeProject ();
	const double built = ResidentMegabytes ();
	const double large = SecondsPerCall ("CreateWalls/1 wall/50k walls", [] {});
	const double withHistory = ResidentMegabytes ();
	acstub::HandleJsonRequest (R"({"command":"Host.NewProject","parameters":{}})");
	const double afterNew = ResidentMegabytes ();
	GroupLargeProject (MakeLargeProject ());
	const double groupedBuilt = ResidentMegabytes ();
	const double grouped = SecondsPerCall ("CreateWalls/1 wall/50k walls grouped, in sets, merged from IFC", [] {});
	const double groupedWithHistory = ResidentMegabytes ();
	acstub::HandleJsonRequest (R"({"command":"Host.NewProject","parameters":{}})");

	const double ratio = large / sample;
	std::printf ("one wall: sample %.2f ms, 50k walls %.2f ms, ratio %.2f (goal <= 2)%s\n", sample * 1e3, large * 1e3, ratio,
				 ratio <= 2.0 ? "" : "  OVER");
	std::printf ("resident: empty project %.0f MB, 50k walls %.0f MB (%.1f KB a wall; goal <= 300 MB)%s, after its one-wall steps %.0f MB, after Host.NewProject %.0f MB\n",
				 empty, built, (built - empty) * 1024.0 / double (LargeWallCount), built <= 300.0 ? "" : "  OVER",
				 withHistory, afterNew);
	const double groupedRatio = grouped / sample;
	std::printf ("one wall on 50k walls grouped in pairs, in sets, merged from IFC: %.2f ms, ratio %.2f to the sample (goal <= 2)%s; "
				 "resident %.0f MB, after its one-wall steps %.0f MB\n",
				 grouped * 1e3, groupedRatio, groupedRatio <= 2.0 ? "" : "  OVER", groupedBuilt, groupedWithHistory);
	std::fflush (stdout);

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
