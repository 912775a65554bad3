// Get3DGeometryOfElements of every element of generated projects of walls and slabs, in-process
// through the JSON interface, against writing the same vertices and faces with the JSON library
// alone; prints the ratios (goal: at most 3) and how the cost per element grows.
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
#include <vector>

namespace {

std::vector<API_Guid> MakeWallSlabProject (size_t count)
{
	acstub::ResetProject ();
	std::vector<API_Guid> guids;
	guids.reserve (count);
	for (size_t i = 0; i < count; ++i) {
		const double x = double (i % 1000) * 2.0;
		const double y = double (i / 1000) * 2.0;
		if (i % 2 == 0)
			guids.push_back (acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0));
		else
			guids.push_back (acstub::AddSlab ({ { { x, y }, { x + 1, y }, { x + 1, y + 1 }, { x, y + 1 } } }, 0.2, 0.0));
	}
	return guids;
}

// The same answer written from plain numbers: what any writer of these bodies has to pay.
std::string WriteWithJsonAlone (const nlohmann::json& geometries)
{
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

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-geometry-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("Get3DGeometryOfElements of walls and slabs vs writing the same bodies with the JSON library alone\n");
	double firstPerElement = 0.0;
	for (size_t count : { size_t (10000), size_t (100000) }) {
		const std::vector<API_Guid> guids = MakeWallSlabProject (count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const std::string request = RequestText ("Get3DGeometryOfElements", { { "elements", elements } });
		// The first request makes the project's 3D model, as Archicad does once; it is timed apart.
		const auto start = std::chrono::steady_clock::now ();
		const nlohmann::json answer = nlohmann::json::parse (acstub::HandleJsonRequest (request))["result"]["addOnCommandResponse"];
		const double first = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		const nlohmann::json& geometries = answer["geometries3D"];
		if (geometries.size () != count)
			std::abort ();
		const int runs = count > 10000 ? 3 : 5;
		const double baseline = MedianSeconds (runs, [&] { WriteWithJsonAlone (geometries); });
		const double command = MedianSeconds (runs, [&] { acstub::HandleJsonRequest (request); });
		const double ratio = command / baseline;
		std::printf ("  %zu elements: first request (with the model) %.1f ms, baseline %.1f ms, command %.1f ms, ratio %.2f (goal <= 3)%s\n", count,
					 first * 1e3, baseline * 1e3, command * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		if (firstPerElement == 0.0)
			firstPerElement = command / double (count);
		else
			std::printf ("    cost per element, 100k over 10k: %.2f (1.0 is linear)\n", (command / double (count)) / firstPerElement);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
