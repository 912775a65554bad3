// Get3DGeometryOfElements of every element of generated projects of walls and slabs, in-process
// through the JSON interface, against writing the same vertices and faces with the JSON library
// alone; prints the ratios (goal: at most 3) and how the cost per element grows. Then the body of
// one terrain mesh of 1k and 10k survey points: how the cost per point of generating it grows
// (goal: at most 1.3 from 1k to 10k points), beside the command's time.
#include "BenchProjects.hpp"
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// A terrain of n x n survey points 1 m apart: its outline through the boundary points, each inner
// row a level line.
API_Guid MakeSurveyMesh (size_t n)
{
	acstub::ResetProject ();
	const auto height = [] (double x, double y) { return 3.0 + 1.5 * std::sin (x / 5.0) + 0.05 * y + 0.5 * std::cos (y / 3.0); };
	const double last = double (n - 1);
	std::vector<API_Coord> ring;
	for (size_t i = 0; i + 1 < n; ++i)
		ring.push_back ({ double (i), 0.0 });
	for (size_t i = 0; i + 1 < n; ++i)
		ring.push_back ({ last, double (i) });
	for (size_t i = n - 1; i > 0; --i)
		ring.push_back ({ double (i), last });
	for (size_t i = n - 1; i > 0; --i)
		ring.push_back ({ 0.0, double (i) });
	API_Element element = acstub::MakeElement (API_MeshID, 0);
	element.mesh.skirt = 1;
	element.mesh.skirtLevel = 1.0;
	element.mesh.ridges = 1;
	acstub::ElementMemoData memo = acstub::PolygonMemo ({ ring });
	std::vector<double> z { 0.0 };
	for (const API_Coord& c : ring)
		z.push_back (height (c.x, c.y));
	z.push_back (z[1]);
	memo.meshPolyZ = z;
	std::vector<API_Coord3D> levels;
	std::vector<Int32> ends;
	for (size_t j = 1; j + 1 < n; ++j) {
		for (size_t i = 1; i + 1 < n; ++i)
			levels.push_back ({ double (i), double (j), height (double (i), double (j)) });
		ends.push_back (Int32 (levels.size ()));
	}
	element.mesh.levelLines = Int32 (ends.size ());
	element.mesh.levelCoords = Int32 (levels.size ());
	memo.meshLevelCoords = levels;
	memo.meshLevelEnds = ends;
	return acstub::AddElement (element, memo);
}

// The mesh's model made in a sight of its own, as the stand-in makes it for any 3D query.
void GenerateMeshModel (const API_Guid& mesh)
{
	API_SightPtr sight = nullptr;
	API_SightPtr previous = nullptr;
	ACAPI_Sight_CreateSight (&sight);
	ACAPI_Sight_SelectSight (sight, &previous);
	GS::Array<API_Guid> elements;
	elements.Push (mesh);
	if (ACAPI_ModelAccess_GenerateModelWithSeparateComponents (elements) != NoError)
		std::abort ();
	API_SightPtr scratch = nullptr;
	ACAPI_Sight_SelectSight (previous, &scratch);
	ACAPI_Sight_DeleteSight (sight);
}

void RunSurveyMeshes ()
{
	std::printf ("The body of one survey mesh: generating its model, and Get3DGeometryOfElements of it\n");
	double firstPerPoint = 0.0;
	for (size_t n : { size_t (32), size_t (100) }) {
		const API_Guid mesh = MakeSurveyMesh (n);
		const std::string request =
			RequestText ("Get3DGeometryOfElements", { { "elements", { { { "elementId", { { "guid", APIGuidToString (mesh).ToUTF8 () } } } } } } });
		const double model = MedianSeconds (5, [&] { GenerateMeshModel (mesh); });
		const double command = MedianSeconds (5, [&] { acstub::HandleJsonRequest (request); });
		std::printf ("  %zu points: the model %.1f ms, the command %.1f ms\n", n * n, model * 1e3, command * 1e3);
		if (firstPerPoint == 0.0)
			firstPerPoint = model / double (n * n);
		else
			std::printf ("    cost per point of the model, 10k over 1k: %.2f (goal <= 1.3)\n", (model / double (n * n)) / firstPerPoint);
	}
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

	RunSurveyMeshes ();

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
