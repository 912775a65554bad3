// Get3DGeometryOfElements of 100 and 1,000 curtain walls (each 6 m × 3 m, three panels along and
// two up: 17 frames and 6 panels), in-process through the JSON interface, against the stand-in
// building the same bodies alone (goal: at most 3) and, for scale, against writing the same answer
// with the JSON library alone; prints the ratios and how the cost per curtain wall grows (goal:
// linear).
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "Model3D/ModelBodies.hpp"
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

// The command is asked for walls, while the baseline builds parts. Both lists come from the same
// AddCurtainWall calls, so the two timings cover the same bodies: 100 curtain walls give 2,300
// parts.
struct CurtainWallProject {
	std::vector<API_Guid> walls;
	GS::Array<API_Guid>   parts;
};

CurtainWallProject MakeCurtainWallProject (size_t count)
{
	// Without the reset, the walls of the smaller size would still stand in the project when the
	// larger one is measured.
	acstub::ResetProject ();
	CurtainWallProject project;
	for (size_t i = 0; i < count; ++i) {
		// A hundred walls to a row, begun every 8 m and 6 m long, so 2 m stay free between
		// neighbours. Wall 250 begins at x = 400, y = 4.
		const double x = double (i % 100) * 8.0;
		const double y = double (i / 100) * 2.0;
		acstub::CurtainWallSpec spec;
		spec.path = { { x, y }, { x + 6.0, y } };
		spec.height = 3.0;
		spec.columns = 3;
		spec.rows = 2;
		const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
		project.walls.push_back (parts.curtainWall);
		for (const API_Guid& frame : parts.frames)
			project.parts.Push (frame);
		for (const API_Guid& panel : parts.panels)
			project.parts.Push (panel);
	}
	return project;
}

// The same answer written from plain numbers: what any writer of these bodies has to pay.
std::string WriteWithJsonAlone (const nlohmann::json& geometries)
{
	// Values are read out as plain numbers, int vectors and strings and put into a new tree, so
	// the time holds building the objects as well as the dump, but no geometry work.
	nlohmann::json out = nlohmann::json::array ();
	for (const nlohmann::json& item : geometries) {
		nlohmann::json bodies = nlohmann::json::array ();
		for (const nlohmann::json& body : item["bodies"]) {
			nlohmann::json vertices = nlohmann::json::array ();
			for (const nlohmann::json& v : body["vertices"])
				vertices.push_back ({ { "x", v["x"].get<double> () }, { "y", v["y"].get<double> () }, { "z", v["z"].get<double> () } });
			nlohmann::json polygons = nlohmann::json::array ();
			for (const nlohmann::json& p : body["polygons"]) {
				nlohmann::json polygon = { { "vertexIds", p["vertexIds"].get<std::vector<int>> () } };
				// operator[] on a const json must not be given a missing key, so a polygon without
				// a surface is tested for first.
				if (p.contains ("surfaceId"))
					polygon["surfaceId"] = { { "guid", p["surfaceId"]["guid"].get<std::string> () } };
				polygons.push_back (std::move (polygon));
			}
			bodies.push_back ({ { "vertices", std::move (vertices) }, { "polygons", std::move (polygons) } });
		}
		out.push_back ({ { "bodies", std::move (bodies) } });
	}
	return nlohmann::json ({ { "geometries3D", std::move (out) } }).dump ();
}

// Answers the number of model elements, which the caller compares with the number of parts it
// passed in. The lock is held until that size has been read, as locals are destroyed only after
// the return value is made.
size_t BuildBodiesAlone (const GS::Array<API_Guid>& parts)
{
	acstub::model::Lock lock (acstub::model::TheSession ().mutex);
	return acstub::model::GenerateModel (acstub::model::TheSession ().project, parts)->elements.size ();
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-curtain-wall-bench-data").string ());
	// Set before the module is loaded, so add-on code reading it at load or start already finds
	// it; the 1 replaces a value inherited from the shell.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("Get3DGeometryOfElements of curtain walls vs the stand-in building the same bodies alone\n");
	double firstPerWall = 0.0;
	// The smaller size has to come first: the larger one's cost per wall is divided by its cost.
	for (size_t count : { size_t (100), size_t (1000) }) {
		const CurtainWallProject project = MakeCurtainWallProject (count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : project.walls)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const std::string request = RequestText ("Get3DGeometryOfElements", { { "elements", elements } });
		// The first request makes the project's 3D model, as Archicad does once; it is timed apart.
		const auto start = std::chrono::steady_clock::now ();
		const nlohmann::json answer = nlohmann::json::parse (acstub::HandleJsonRequest (request))["result"]["addOnCommandResponse"];
		// This time also holds parsing and copying the answer, which the command's median below
		// leaves out.
		const double first = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		const nlohmann::json& geometries = answer["geometries3D"];
		// Three columns and two rows give 9 horizontal and 8 vertical frames, 17 in all, and 6
		// panels make it 23 bodies. Only the first wall's bodies are counted.
		if (geometries.size () != count || geometries[0]["bodies"].size () != 23)
			std::abort ();
		const double baseline = MedianSeconds (5, [&] {
			if (BuildBodiesAlone (project.parts) != project.parts.GetSize ())
				std::abort ();
		});
		const double writing = MedianSeconds (5, [&] { WriteWithJsonAlone (geometries); });
		const double command = MedianSeconds (5, [&] { acstub::HandleJsonRequest (request); });
		const double ratio = command / baseline;
		std::printf ("  %zu curtain walls: first request (with the model) %.1f ms, the bodies alone %.1f ms, command %.1f ms, ratio %.2f (goal <= 3)%s\n",
					 count, first * 1e3, baseline * 1e3, command * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		std::printf ("    the JSON library writing the same answer %.1f ms: the command is %.2f of it\n", writing * 1e3, command / writing);
		// Zero means no size has been timed yet. If 100 walls took 50 ms and 1,000 took 600 ms,
		// that is 0.5 and 0.6 ms each, printed as 1.20.
		if (firstPerWall == 0.0)
			firstPerWall = command / double (count);
		else
			std::printf ("    cost per curtain wall, 1k over 100: %.2f (1.0 is linear)\n", (command / double (count)) / firstPerWall);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
