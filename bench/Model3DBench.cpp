// GetCutPolygonsOfElements and GetBodyMaterialsOfElements on generated projects of walls (every
// other one composite) in-process through the JSON interface, against generating the same bodies
// and reading their materials and cuts through the stand-in's calls alone; prints the ratios
// (goal: at most 2) and how the cost per wall grows; then what solid links add to the generation.
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "Geometry/Polygon2D.hpp"
#include "ModelerAPI/Model.hpp"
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

// Walls in rows of 100, 2 m apart, every other one with the three-skin composite.
std::vector<API_Guid> MakeWallProject (size_t wallCount)
{
	acstub::ResetProject ();
	std::vector<API_Guid> guids;
	guids.reserve (wallCount);
	for (size_t i = 0; i < wallCount; ++i) {
		const double x = double (i % 100) * 2.0;
		const double y = double (i / 100) * 2.0;
		const API_Guid wall = acstub::AddWall ({ x, y }, { x + 1.5, y }, 0.3, 3.0);
		if (i % 2 == 1) {
			API_Element element;
			acstub::ElementMemoData memo;
			acstub::GetStoredElement (wall, element, &memo);
			element.wall.modelElemStructureType = API_CompositeStructure;
			element.wall.composite = 1;
			acstub::SetStoredElement (element, memo);
		}
		guids.push_back (wall);
	}
	return guids;
}

// The stand-in's own work for the commands: a temporary sight, the model of the walls, and per
// body its material (with the attribute's name) and, when asked, its cut.
void GenerateAndRead (const GS::Array<API_Guid>& walls, const API_Plane3D* plane)
{
	API_SightPtr sight = nullptr;
	API_SightPtr previous = nullptr;
	ACAPI_Sight_CreateSight (&sight);
	ACAPI_Sight_SelectSight (sight, &previous);
	ACAPI_ModelAccess_GenerateModelWithSeparateComponents (walls);
	ModelerAPI::Model model;
	ACAPI_Sight_GetSelectedSightModel (&model);
	size_t read = 0;
	for (Int32 e = 1; e <= model.GetElementCount (); ++e) {
		ModelerAPI::Element element;
		model.GetElement (e, &element);
		for (Int32 b = 0; b < element.GetTessellatedBodyCount (); ++b) {
			API_AttributeIndex index;
			ACAPI_ModelAccess_GetBuildingMaterial (e - 1, b, &index);
			GS::UniString name;
			API_Attribute attribute {};
			attribute.header.typeID = API_BuildingMaterialID;
			attribute.header.index = index;
			attribute.header.uniStringNamePtr = &name;
			ACAPI_Attribute_Get (&attribute);
			if (plane != nullptr) {
				GS::Array<Geometry::CustomMultiPolygon2D> polygons;
				double area = 0.0;
				ACAPI_CuttingPlane_GetCutPolygonInfo_New (e - 1, b, *plane, polygons, &area);
				read += polygons.GetSize ();
			}
			++read;
		}
	}
	API_SightPtr scratch = nullptr;
	ACAPI_Sight_SelectSight (previous, &scratch);
	ACAPI_Sight_DeleteSight (sight);
	if (read == 0)
		std::abort ();
}

size_t CountBodies (const nlohmann::json& items)
{
	size_t bodies = 0;
	for (const auto& item : items)
		bodies += item["bodies"].size ();
	return bodies;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-model3d-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	// Horizontal, through every wall at half its height.
	const API_Plane3D plane { { 0.0, 0.0, 1.5 }, { 1.0, 0.0, 0.0 }, { 0.0, 1.0, 0.0 }, { 0.0, 0.0, 1.0 } };
	const nlohmann::json cutPlane = { { "basePoint", { { "x", 0.0 }, { "y", 0.0 }, { "z", 1.5 } } },
									  { "axisX", { { "x", 1.0 }, { "y", 0.0 }, { "z", 0.0 } } },
									  { "axisY", { { "x", 0.0 }, { "y", 1.0 }, { "z", 0.0 } } },
									  { "axisZ", { { "x", 0.0 }, { "y", 0.0 }, { "z", 1.0 } } } };

	std::printf ("3D queries of walls (half composite) vs the stand-in's generation, materials and cuts alone\n");
	double firstPerWall[2] = { 0.0, 0.0 };
	for (size_t count : { size_t (1000), size_t (10000) }) {
		const std::vector<API_Guid> guids = MakeWallProject (count);
		GS::Array<API_Guid> walls;
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids) {
			walls.Push (guid);
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		}
		struct Case {
			const char*     command;
			const char*     answerKey;
			nlohmann::json  parameters;
			const API_Plane3D* plane;
		};
		const Case cases[] = {
			{ "GetCutPolygonsOfElements", "cutPolygons", { { "elements", elements }, { "cutPlane", cutPlane } }, &plane },
			{ "GetBodyMaterialsOfElements", "bodyMaterials", { { "elements", elements } }, nullptr },
		};
		for (size_t c = 0; c < 2; ++c) {
			const Case& run = cases[c];
			// The command is timed from the request's text to the answer's, as a client sees it.
			const std::string request = RequestText (run.command, run.parameters);
			const nlohmann::json answer = nlohmann::json::parse (acstub::HandleJsonRequest (request))["result"]["addOnCommandResponse"];
			const size_t bodies = CountBodies (answer[run.answerKey]);
			const double baseline = MedianSeconds (5, [&] { GenerateAndRead (walls, run.plane); });
			const double command = MedianSeconds (5, [&] { acstub::HandleJsonRequest (request); });
			const double ratio = command / baseline;
			std::printf ("  %s, %zu walls, %zu bodies: baseline %.2f ms, command %.2f ms, ratio %.2f (goal <= 2)%s\n", run.command, count,
						 bodies, baseline * 1e3, command * 1e3, ratio, ratio <= 2.0 ? "" : "  OVER");
			if (firstPerWall[c] == 0.0)
				firstPerWall[c] = command / double (count);
			else
				std::printf ("    cost per wall, 10k over 1k: %.2f (1.0 is linear)\n", (command / double (count)) / firstPerWall[c]);
		}
	}

	// The same 1000 walls, each cut through at the plane by a box of its own through a solid link:
	// what the exact boolean of closed bodies adds to the stand-in's own work.
	{
		const std::vector<API_Guid> guids = MakeWallProject (1000);
		GS::Array<API_Guid> walls;
		for (const API_Guid& guid : guids)
			walls.Push (guid);
		const double plain = MedianSeconds (5, [&] { GenerateAndRead (walls, &plane); });
		std::vector<API_Guid> boxes;
		for (size_t i = 0; i < guids.size (); ++i)
			boxes.push_back (acstub::AddMorph (acstub::BoxMeshBody ({ 0.5, 1.0, 1.0 }), { double (i % 100) * 2.0 + 0.5, double (i / 100) * 2.0 - 0.5, 1.0 }));
		ACAPI_CallUndoableCommand ("Link", [&] {
			for (size_t i = 0; i < guids.size (); ++i)
				ACAPI_Element_SolidLink_Create (guids[i], boxes[i], APISolid_Substract, 0);
			return NoError;
		});
		const double linked = MedianSeconds (5, [&] { GenerateAndRead (walls, &plane); });
		std::printf ("  1000 walls each cut by a linked box, generation, materials and cuts: %.2f ms, unlinked %.2f ms (%.1f times)\n", linked * 1e3,
					 plain * 1e3, linked / plain);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
