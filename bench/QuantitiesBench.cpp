// GetQuantitiesOfElements and CreateColumns in-process through the JSON interface, on generated
// projects; prints how the cost per item grows with the project (goals: at most 1.2).
// 1. The quantities of every wall of a project of N rooms of four walls (500, 2,000 and 5,000
//    walls), one call per wall and in one call, beside Get3DGeometryOfElements of the same walls
//    (goal: 5,000 walls within 3 times of it).
// 2. The quantities of 100 walls of one story in a model of 10k, 30k and 100k elements (walls,
//    windows, columns, slabs and zones on 10 stories): flat in the model's size.
// 3. CreateColumns of 1,500 columns in that model of 10k elements, and of 10,500 in that of 100k,
//    in one request each: cost per column flat.
#include "BenchRuns.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/SegmentElements.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr short StoryCount = 10;

// Room r of a row of 100 rooms, 5 m by 4 m, its four walls joined at the corners.
std::vector<API_Coord> RoomCorners (size_t r)
{
	const double x = double (r % 100) * 6.0;
	const double y = double (r / 100) * 5.0;
	return { { x, y }, { x + 5.0, y }, { x + 5.0, y + 4.0 }, { x, y + 4.0 } };
}

std::vector<API_Guid> AddRoomWalls (size_t r, short story)
{
	const std::vector<API_Coord> corners = RoomCorners (r);
	std::vector<API_Guid> walls;
	for (size_t c = 0; c < 4; ++c)
		walls.push_back (acstub::AddWall (corners[c], corners[(c + 1) % 4], 0.3, 3.0, story));
	return walls;
}

std::vector<API_Guid> MakeRoomsOfWalls (size_t wallCount)
{
	acstub::ResetProject ();
	std::vector<API_Guid> walls;
	for (size_t r = 0; r * 4 < wallCount; ++r)
		for (const API_Guid& wall : AddRoomWalls (r, 0))
			walls.push_back (wall);
	return walls;
}

// Ten elements a room: its four walls, a window in two of them, a column with its segment, a
// slab and a zone; the rooms spread over the stories, the first rooms of story 0 first.
std::vector<API_Guid> MakeMixedModel (size_t elementCount)
{
	acstub::ResetProject ();
	for (short s = 0; s < StoryCount; ++s)
		acstub::SetStory (s, 3.0 * s, GS::UniString (("Story " + std::to_string (s)).c_str ()));
	const size_t rooms = elementCount / 10;
	const size_t perStory = (rooms + StoryCount - 1) / StoryCount;
	std::vector<API_Guid> storyZeroWalls;
	for (size_t i = 0; i < rooms; ++i) {
		const short story = short (i / perStory);
		const size_t r = i % perStory;
		const std::vector<API_Guid> walls = AddRoomWalls (r, story);
		acstub::AddWallOpening (API_WindowID, walls[0], 2.5, 1.2, 1.5, 0.9);
		acstub::AddWallOpening (API_WindowID, walls[2], 2.5, 1.2, 1.5, 0.9);
		const std::vector<API_Coord> corners = RoomCorners (r);
		acstub::AddColumn ({ corners[0].x + 1.0, corners[0].y + 1.0 }, 0.3, 0.3, 3.0, story);
		acstub::AddSlab ({ corners }, 0.2, 0.0, story);
		acstub::AddZone (corners, "Room", GS::UniString (std::to_string (i).c_str ()), story);
		if (story == 0)
			storyZeroWalls.insert (storyZeroWalls.end (), walls.begin (), walls.end ());
	}
	acstub::AddMissingSegmentElements ();
	return storyZeroWalls;
}

nlohmann::json ElementIds (const std::vector<API_Guid>& guids, size_t count)
{
	nlohmann::json elements = nlohmann::json::array ();
	for (size_t i = 0; i < count && i < guids.size (); ++i)
		elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guids[i]).ToUTF8 () } } } });
	return elements;
}

// Fails the run loudly when an answer holds an error item: a fast error is no figure.
void CheckAnswered (const std::string& response, const char* list, size_t count)
{
	const nlohmann::json answer = nlohmann::json::parse (response);
	const nlohmann::json* items = answer.contains ("result") ? &answer["result"]["addOnCommandResponse"][list] : nullptr;
	if (items == nullptr || !items->is_array () || items->size () != count) {
		std::fprintf (stderr, "unexpected answer: %.300s\n", response.c_str ());
		std::abort ();
	}
	for (const nlohmann::json& item : *items)
		if (item.contains ("error")) {
			std::fprintf (stderr, "error item: %s\n", item.dump ().c_str ());
			std::abort ();
		}
}

double FirstSeconds (const std::function<void ()>& work)
{
	const auto start = std::chrono::steady_clock::now ();
	work ();
	return std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
}

// The stand-in's own part: its quantity calculation of each wall, without the command around it.
void CalculateEachDirectly (const std::vector<API_Guid>& walls)
{
	API_QuantityPar params {};
	API_QuantitiesMask mask;
	std::memset (static_cast<void*> (&mask), 0xFF, sizeof (mask));
	for (const API_Guid& wall : walls) {
		API_ElementQuantity quantity {};
		GS::Array<API_CompositeQuantity> composites;
		API_Quantities quantities { &quantity, &composites };
		if (ACAPI_Element_GetQuantities (wall, &params, &quantities, &mask) != NoError)
			std::abort ();
	}
}

void RunProjectOfWalls ()
{
	std::printf ("GetQuantitiesOfElements of every wall of a project of walls, beside Get3DGeometryOfElements of them\n");
	double firstPerWall = 0.0, firstPerWallInOne = 0.0, firstPerWallDirect = 0.0;
	for (size_t count : { size_t (500), size_t (2000), size_t (5000) }) {
		const std::vector<API_Guid> walls = MakeRoomsOfWalls (count);
		const nlohmann::json elements = ElementIds (walls, walls.size ());
		const std::string quantities = RequestText ("GetQuantitiesOfElements", { { "elements", elements } });
		const std::string inOne = RequestText ("GetQuantitiesOfElements", { { "elements", elements }, { "calculateInOneCall", true } });
		const std::string geometry = RequestText ("Get3DGeometryOfElements", { { "elements", elements } });
		// The first 3D request makes the project's model, as Archicad does once; it is timed apart.
		const double model = FirstSeconds ([&] { CheckAnswered (acstub::HandleJsonRequest (geometry), "geometries3D", walls.size ()); });
		CheckAnswered (acstub::HandleJsonRequest (quantities), "quantitiesOfElements", walls.size ());
		CheckAnswered (acstub::HandleJsonRequest (inOne), "quantitiesOfElements", walls.size ());
		const int runs = count > 2000 ? 3 : 5;
		const double geometrySeconds = MedianSeconds (runs, [&] { acstub::HandleJsonRequest (geometry); });
		const double quantitySeconds = MedianSeconds (runs, [&] { acstub::HandleJsonRequest (quantities); });
		const double inOneSeconds = MedianSeconds (runs, [&] { acstub::HandleJsonRequest (inOne); });
		const double directSeconds = MedianSeconds (runs, [&] { CalculateEachDirectly (walls); });
		const double ratio = quantitySeconds / geometrySeconds;
		std::printf ("  %zu walls: Get3DGeometryOfElements %.1f ms (first, with the model, %.1f ms), quantities %.1f ms, in one call %.1f ms,"
					 " the stand-in's calculation alone %.1f ms; quantities over geometry %.2f%s\n",
					 walls.size (), geometrySeconds * 1e3, model * 1e3, quantitySeconds * 1e3, inOneSeconds * 1e3, directSeconds * 1e3, ratio,
					 count == 5000 ? (ratio <= 3.0 ? " (goal <= 3)" : " (goal <= 3)  OVER") : "");
		if (firstPerWall == 0.0) {
			firstPerWall = quantitySeconds / double (walls.size ());
			firstPerWallInOne = inOneSeconds / double (walls.size ());
			firstPerWallDirect = directSeconds / double (walls.size ());
			continue;
		}
		const double growth = (quantitySeconds / double (walls.size ())) / firstPerWall;
		const double growthInOne = (inOneSeconds / double (walls.size ())) / firstPerWallInOne;
		std::printf ("    cost per wall over 500 walls: %.2f, in one call %.2f%s; the stand-in's calculation alone %.2f\n", growth, growthInOne,
					 count == 5000 ? (growth <= 1.2 && growthInOne <= 1.2 ? " (goal <= 1.2)" : " (goal <= 1.2)  OVER") : "",
					 (directSeconds / double (walls.size ())) / firstPerWallDirect);
	}
}

nlohmann::json ColumnsData (size_t count)
{
	nlohmann::json columns = nlohmann::json::array ();
	for (size_t i = 0; i < count; ++i)
		columns.push_back ({ { "coordinates", { { "x", double (i % 1000) * 2.0 }, { "y", -10.0 - double (i / 1000) * 2.0 }, { "z", 0.0 } } },
							 { "height", 3.0 },
							 { "width", 0.3 },
							 { "depth", 0.3 } });
	return { { "columnsData", columns } };
}

void UndoStep ()
{
	std::string title;
	if (acstub::UndoLastStep (title) != NoError)
		std::abort ();
}

void RedoStep ()
{
	std::string title;
	if (acstub::RedoLastStep (title) != NoError)
		std::abort ();
}

double Median (std::vector<double> seconds)
{
	std::sort (seconds.begin (), seconds.end ());
	return seconds[seconds.size () / 2];
}

void RunMixedModel ()
{
	std::printf ("In a model of walls, windows, columns, slabs and zones on %d stories\n", int (StoryCount));
	double firstQuantities = 0.0, firstPerColumn = 0.0;
	for (size_t size : { size_t (10000), size_t (30000), size_t (100000) }) {
		const double building = FirstSeconds ([&] { MakeMixedModel (size); });
		const std::vector<API_Guid> walls = MakeMixedModel (size);
		const std::string quantities = RequestText ("GetQuantitiesOfElements", { { "elements", ElementIds (walls, 100) } });
		CheckAnswered (acstub::HandleJsonRequest (quantities), "quantitiesOfElements", 100);
		const double quantitySeconds = MedianSeconds (5, [&] { acstub::HandleJsonRequest (quantities); });
		std::printf ("  %zu elements (built in %.1f s): quantities of 100 walls of one story %.1f ms", size, building, quantitySeconds * 1e3);
		if (firstQuantities == 0.0)
			firstQuantities = quantitySeconds;
		else
			std::printf (", over 10k %.2f%s", quantitySeconds / firstQuantities,
						 size == 100000 ? (quantitySeconds / firstQuantities <= 1.2 ? " (goal <= 1.2)" : " (goal <= 1.2)  OVER") : "");
		std::printf ("\n");
		if (size == 30000)
			continue;
		const size_t columns = size == 10000 ? 1500 : 10500;
		const std::string create = RequestText ("CreateColumns", ColumnsData (columns));
		const double createSeconds = MedianSecondsWithReset (
			3, [&] { CheckAnswered (acstub::HandleJsonRequest (create), "elements", columns); }, UndoStep);
		const double perColumn = createSeconds / double (columns);
		std::printf ("    CreateColumns of %zu columns in one request: %.1f ms, %.3f ms a column", columns, createSeconds * 1e3, perColumn * 1e3);
		if (firstPerColumn == 0.0)
			firstPerColumn = perColumn;
		else
			std::printf (", cost per column over 1,500 in 10k: %.2f%s", perColumn / firstPerColumn,
						 perColumn / firstPerColumn <= 1.2 ? " (goal <= 1.2)" : " (goal <= 1.2)  OVER");
		std::printf ("\n");
		// The step's undo and redo, one after the other.
		CheckAnswered (acstub::HandleJsonRequest (create), "elements", columns);
		std::vector<double> undos, redos;
		for (int run = 0; run < 3; ++run) {
			undos.push_back (FirstSeconds (UndoStep));
			redos.push_back (FirstSeconds (RedoStep));
		}
		UndoStep ();
		std::printf ("    its undo %.1f ms, its redo %.1f ms", Median (undos) * 1e3, Median (redos) * 1e3);
		// And of a step of one column, where the model is all but the whole of what the undo sees.
		CheckAnswered (acstub::HandleJsonRequest (RequestText ("CreateColumns", ColumnsData (1))), "elements", 1);
		undos.clear ();
		redos.clear ();
		for (int run = 0; run < 5; ++run) {
			undos.push_back (FirstSeconds (UndoStep));
			redos.push_back (FirstSeconds (RedoStep));
		}
		UndoStep ();
		std::printf ("; of one column: undo %.2f ms, redo %.2f ms\n", Median (undos) * 1e3, Median (redos) * 1e3);
	}
}

}

int main (int argc, char** argv)
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-quantities-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	const std::string only = argc > 1 ? argv[1] : "";
	if (only.empty () || only == "walls")
		RunProjectOfWalls ();
	if (only.empty () || only == "model")
		RunMixedModel ();

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
