// Saving a project of 1k, 3k and 10k walls as IFC through IFCFileOperation, against IFC++ (an IFC
// library of its own) reading the same file alone; prints the ratio (goal: at most 2) and how the
// cost per wall grows with the wall count.
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The library keeps its model in reference cycles; what a benchmark leaves behind at its exit is
// no leak of ours.
extern "C" const char* __asan_default_options () { return "detect_leaks=0"; }

namespace {

void AddWalls (size_t count)
{
	for (size_t i = 0; i < count; ++i) {
		const double x = double (i % 100) * 6.0, y = double (i / 100) * 2.0;
		acstub::AddWall ({ x, y }, { x + 5.0, y }, 0.3, 3.0);
	}
}

void Save (const std::string& path)
{
	const std::string answer = ExecuteRequest ("IFCFileOperation", { { "method", "save" }, { "ifcFilePath", path } });
	if (answer.find ("\"success\":true") == std::string::npos) {
		std::fprintf (stderr, "the save failed: %s\n", answer.c_str ());
		std::abort ();
	}
}

size_t ReadWithIfcpp (const std::string& path)
{
	// The file is read into memory here too, as the save writes it from memory.
	std::ifstream file (path, std::ios::binary);
	std::stringstream text;
	text << file.rdbuf ();
	std::string content = text.str ();
	shared_ptr<BuildingModel> model (new BuildingModel ());
	shared_ptr<ReaderSTEP> reader (new ReaderSTEP ());
	reader->loadModelFromString (content, model);
	return model->getMapIfcEntities ().size ();
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	const std::filesystem::path folder = std::filesystem::temp_directory_path () / "orvak-ifc-save-bench";
	std::filesystem::create_directories (folder);
	acstub::SetDataFolder ((folder / "data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("IFCFileOperation save of a project of walls vs IFC++ reading the file alone\n");
	double firstPerWall = 0.0;
	for (size_t count : { size_t (1000), size_t (3000), size_t (10000) }) {
		acstub::ResetProject ();
		AddWalls (count);
		const std::string path = (folder / ("walls-" + std::to_string (count) + ".ifc")).string ();
		const int runs = count > 3000 ? 3 : 5;
		const double save = MedianSeconds (runs, [&path] { Save (path); });
		size_t entities = 0;
		const double read = MedianSeconds (runs, [&] { entities = ReadWithIfcpp (path); });
		const double ratio = save / read;
		std::printf ("  %zu walls (%.1f MB, %zu entities): save %.1f ms, IFC++ reading %.1f ms, ratio %.2f (goal <= 2)%s\n", count,
					 double (std::filesystem::file_size (path)) / 1e6, entities, save * 1e3, read * 1e3, ratio, ratio <= 2.0 ? "" : "  OVER");
		if (firstPerWall == 0.0)
			firstPerWall = save / double (count);
		else
			std::printf ("    save cost per wall over that of 1k walls: %.2f (1.0 is linear)\n", (save / double (count)) / firstPerWall);
		std::fflush (stdout);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	std::error_code ignored;
	std::filesystem::remove_all (folder, ignored);
	return 0;
}
