// IFCFileOperation "open" of another program's IFC file of 1,000 and 10,000 walls (written by
// IFC++'s own writer, tests/ifc/IfcForeignFiles.cpp) in-process through the JSON interface, against
// IFC++ reading the same file into its model alone; prints the ratio (goal: at most 2) and how the
// cost per wall grows from 1k to 10k (goal: linear, at most 1.2).
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string WriteWalls (const std::filesystem::path& folder, int walls)
{
	const std::string path = (folder / ("Walls-" + std::to_string (walls) + ".ifc")).string ();
	const std::string command = std::string (ORVAK_IFC_FOREIGN_FILES) + " '" + path + "' IFC4 mm " + std::to_string (walls);
	if (std::system (command.c_str ()) != 0)
		std::abort ();
	return path;
}

// The file read from disk and parsed into IFC++'s model, as the open reads and parses it.
void ReadWithIfcpp (const std::string& path)
{
	std::ifstream file (path, std::ios::binary);
	std::stringstream buffer;
	buffer << file.rdbuf ();
	std::string content = buffer.str ();
	auto model = std::make_shared<BuildingModel> ();
	ReaderSTEP reader;
	reader.loadModelFromString (content, model);
	if (model->getMapIfcEntities ().empty ())
		std::abort ();
}

size_t WallCount ()
{
	const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest ("GetElementsByType", { { "elementType", "Wall" } }));
	return answer["result"]["addOnCommandResponse"]["elements"].size ();
}

}

int main ()
{
	const std::filesystem::path folder = std::filesystem::temp_directory_path () / "orvak-ifc-foreign-bench";
	std::filesystem::create_directories (folder);
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((folder / "data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("IFCFileOperation open of an IFC4 file of N walls (millimetres) vs IFC++ reading it alone\n");
	// ORVAK_BENCH_WALLS="10000" times one size alone (for a profile of it); the growth needs 1000 first.
	std::vector<int> sizes { 1000, 10000 };
	if (const char* only = std::getenv ("ORVAK_BENCH_WALLS"))
		sizes = { std::atoi (only) };
	double firstPerWall = 0.0;
	for (int walls : sizes) {
		const std::string path = WriteWalls (folder, walls);
		const std::string request = RequestText ("IFCFileOperation", { { "method", "open" }, { "ifcFilePath", path } });
		acstub::HandleJsonRequest (request);
		if (WallCount () != static_cast<size_t> (walls)) {
			std::printf ("  %d walls: the open made %zu walls, not compared\n", walls, WallCount ());
			continue;
		}
		// ORVAK_BENCH_PROFILE_OPENS=N opens the file N times more and nothing else, for perf record.
		if (const char* opens = std::getenv ("ORVAK_BENCH_PROFILE_OPENS")) {
			const double each = MedianSeconds (std::atoi (opens), [&request] { acstub::HandleJsonRequest (request); });
			std::printf ("  %6d walls: open %8.1f ms (median of %s)\n", walls, each * 1e3, opens);
			continue;
		}
		const int runs = walls > 1000 ? 3 : 5;
		const double ifcpp = MedianSeconds (runs, [&path] { ReadWithIfcpp (path); });
		const double open = MedianSeconds (runs, [&request] { acstub::HandleJsonRequest (request); });
		const double perWall = open / walls;
		if (firstPerWall == 0.0)
			firstPerWall = perWall;
		std::printf ("  %6d walls (%5.1f MB): open %8.1f ms, IFC++ %8.1f ms, ratio %.2f (goal <= 2), per wall %.1f us, growth %.2f (goal <= 1.2)\n",
					 walls, std::filesystem::file_size (path) / 1e6, open * 1e3, ifcpp * 1e3, open / ifcpp, perWall * 1e6, perWall / firstPerWall);
		std::fflush (stdout);
	}
	acstub::StopAddOn ();
	return 0;
}
