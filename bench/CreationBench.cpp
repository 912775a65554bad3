// CreateWalls in-process through the JSON interface on a generated project of 100,000 elements,
// against as many ACAPI_Element_Create calls in one undoable step straight on the stand-in;
// prints the ratio (goal: at most 3) and how the cost per wall grows with the item count, for the
// command as a whole and for what it adds to the stand-in's own creation cost.
#include "BenchProjects.hpp"
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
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

constexpr size_t ProjectElementCount = 100000;

// The new walls stand in a row of their own, beside the grid, 1.5 m long and 2 m apart.
API_Coord CreationBenchBegin (size_t i)
{
	return { double (i % 1000) * 2.0, -10.0 - double (i / 1000) * 2.0 };
}

nlohmann::json CreationBenchWalls (size_t count)
{
	nlohmann::json walls = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i) {
		const API_Coord beg = CreationBenchBegin (i);
		walls.push_back ({ { "begCoordinate", { { "x", beg.x }, { "y", beg.y } } },
						   { "endCoordinate", { { "x", beg.x + 1.5 }, { "y", beg.y } } },
						   { "height", 3.0 },
						   { "thickness", 0.3 } });
	}
	return { { "wallsData", walls } };
}

// What the command cannot do with less: the defaults once, then one creation per wall.
void CreateWallsDirectly (size_t count)
{
	const GSErrCode err = ACAPI_CallUndoableCommand ("Create Wall", [count] () -> GSErrCode {
		API_Element defaults {};
		API_ElementMemo memo {};
		defaults.header.type = API_ElemType (API_WallID);
		ACAPI_Element_GetDefaults (&defaults, &memo);
		for (size_t i = 0; i < count; ++i) {
			API_Element wall = defaults;
			const API_Coord beg = CreationBenchBegin (i);
			wall.wall.begC = beg;
			wall.wall.endC = { beg.x + 1.5, beg.y };
			wall.wall.height = 3.0;
			wall.wall.thickness = wall.wall.thickness1 = 0.3;
			if (ACAPI_Element_Create (&wall, &memo) != NoError)
				std::abort ();
		}
		ACAPI_DisposeElemMemoHdls (&memo);
		return NoError;
	});
	if (err != NoError)
		std::abort ();
}

void UndoCreation ()
{
	std::string title;
	if (acstub::UndoLastStep (title) != NoError)
		std::abort ();
}

size_t CreatedCount (const std::string& response)
{
	const nlohmann::json answer = nlohmann::json::parse (response);
	const nlohmann::json* elements = answer.contains ("result") ? &answer["result"]["addOnCommandResponse"]["elements"] : nullptr;
	if (elements == nullptr || !elements->is_array ())
		return 0;
	size_t created = 0;
	for (const auto& entry : *elements)
		created += entry.contains ("elementId") ? 1 : 0;
	return created;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-creation-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	acstub::ResetProject ();
	MakeGridProject (ProjectElementCount, [] (double x, double y) { return acstub::AddColumn ({ x + 0.5, y + 1.5 }, 0.3, 0.3, 3.0); });

	std::printf ("CreateWalls on a project of %zu elements vs as many ACAPI_Element_Create calls in one step\n", ProjectElementCount);
	double firstPerWall = 0.0;
	double firstAddedPerWall = 0.0;
	for (size_t count : { size_t (1000), size_t (3000), size_t (10000) }) {
		const std::string request = RequestText ("CreateWalls", CreationBenchWalls (count));
		const size_t stepsBefore = acstub::GetUndoSteps ().size ();
		const size_t created = CreatedCount (acstub::HandleJsonRequest (request));
		if (acstub::GetUndoSteps ().size () > stepsBefore)
			UndoCreation ();
		if (created != count) {
			// CreateWalls is not (or not fully) there yet in this build: nothing to compare.
			std::printf ("  %zu walls: CreateWalls created %zu of them, not compared\n", count, created);
			std::fflush (stdout);
			continue;
		}
		// The large runs cost tens of seconds each: fewer of them.
		const int runs = count > 3000 ? 3 : 5;
		const double baseline = MedianSecondsWithReset (runs, [count] { CreateWallsDirectly (count); }, UndoCreation);
		const double command = MedianSecondsWithReset (runs, [&request] { acstub::HandleJsonRequest (request); }, UndoCreation);
		// The same request with the undoable step refused: what reading it, checking it against the
		// schema and answering costs, before any wall is made.
		acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Always);
		const double interface = MedianSeconds (runs, [&request] { acstub::HandleJsonRequest (request); });
		acstub::ClearFaults ();
		const double ratio = command / baseline;
		std::printf ("  %zu walls: baseline %.2f ms, command %.2f ms (%.2f ms of it the request without its step), ratio %.2f (goal <= 3)%s\n",
					 count, baseline * 1e3, command * 1e3, interface * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		const double addedPerWall = (command - baseline) / double (count);
		if (firstPerWall == 0.0) {
			firstPerWall = command / double (count);
			firstAddedPerWall = addedPerWall;
		} else {
			std::printf ("    cost per wall over that of 1k walls: %.2f; the command's own cost per wall: %.2f (1.0 is linear)\n",
						 (command / double (count)) / firstPerWall, addedPerWall / firstAddedPerWall);
		}
		std::fflush (stdout);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
