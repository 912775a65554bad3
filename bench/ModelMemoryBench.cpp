// The host's memory for a model of walls, windows, columns, slabs and zones on 10 stories, built
// in-process through the JSON interface in one request per type, as a script builds it: what each
// request leaves allocated, per element of its type (its undo step included), and the resident
// size at the end. Goals: at most 600 MB for 100k elements of the mix, no type above 5 kB an
// element.
//   orvak_model_memory_bench [ELEMENTS]   (default 100000; ten elements a room)
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr short StoryCount = 10;

size_t AllocatedBytes ()
{
	const struct mallinfo2 info = mallinfo2 ();
	return info.uordblks + info.hblkhd;
}

size_t ResidentBytes ()
{
	std::ifstream statm ("/proc/self/statm");
	size_t pages = 0, resident = 0;
	statm >> pages >> resident;
	return resident * size_t (sysconf (_SC_PAGESIZE));
}

nlohmann::json Point (double x, double y) { return { { "x", x }, { "y", y } }; }

// Room r of a story: 5 m by 4 m in rows of 100.
std::vector<nlohmann::json> Corners (size_t r)
{
	const double x = double (r % 100) * 6.0;
	const double y = double (r / 100) * 5.0;
	return { Point (x, y), Point (x + 5.0, y), Point (x + 5.0, y + 4.0), Point (x, y + 4.0) };
}

struct Room {
	size_t r;
	short  story;
};

struct TypeFigure {
	const char* type;
	size_t      count = 0;
	size_t      bytes = 0;
	double      seconds = 0.0;
};

// Runs one creation request and keeps its answer's element ids in guids (reserved before, so the
// figure is what the host keeps: the answer's text and tree are gone when it is taken); a failed
// item stops the run.
void Create (const char* command, const char* list, const nlohmann::json& items, TypeFigure& figure, std::vector<API_Guid>& guids)
{
	guids.clear ();
	guids.reserve (items.size ());
	const size_t before = AllocatedBytes ();
	const auto start = std::chrono::steady_clock::now ();
	{
		const std::string response = ExecuteRequest (command, { { list, items } });
		figure.seconds = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		const nlohmann::json answer = nlohmann::json::parse (response);
		const nlohmann::json* elements = answer.contains ("result") ? &answer["result"]["addOnCommandResponse"]["elements"] : nullptr;
		if (elements == nullptr || !elements->is_array () || elements->size () != items.size ()) {
			std::fprintf (stderr, "%s: unexpected answer: %.400s\n", command, response.c_str ());
			std::exit (1);
		}
		for (const nlohmann::json& element : *elements) {
			if (!element.contains ("elementId")) {
				std::fprintf (stderr, "%s: an item failed: %s\n", command, element.dump ().c_str ());
				std::exit (1);
			}
			guids.push_back (APIGuidFromString (element["elementId"]["guid"].get<std::string> ().c_str ()));
		}
	}
	figure.count = guids.size ();
	figure.bytes = AllocatedBytes () - std::min (AllocatedBytes (), before);
}

std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

struct Model {
	TypeFigure walls { "Wall" }, windows { "Window" }, columns { "Column" }, slabs { "Slab" }, zones { "Zone" };
	std::vector<API_Guid> wallIds, windowIds, columnIds, slabIds, zoneIds;
};

// The mix on a new project, one request per type.
void BuildModel (const std::vector<Room>& rooms, Model& model)
{
	acstub::NewProject ();	// with the built-in library, whose window the windows place
	for (short s = 0; s < StoryCount; ++s)
		acstub::SetStory (s, 3.0 * s, GS::UniString (("Story " + std::to_string (s)).c_str ()));
	malloc_trim (0);
	nlohmann::json data = nlohmann::json::array ();
	for (const Room& room : rooms) {
		const std::vector<nlohmann::json> c = Corners (room.r);
		for (size_t k = 0; k < 4; ++k)
			data.push_back ({ { "begCoordinate", c[k] }, { "endCoordinate", c[(k + 1) % 4] }, { "thickness", 0.3 }, { "height", 3.0 },
							  { "zCoordinate", 0.0 }, { "floorIndex", room.story }, { "structureType", "Basic" } });
	}
	Create ("CreateWalls", "wallsData", data, model.walls, model.wallIds);

	data = nlohmann::json::array ();
	for (size_t i = 0; i < rooms.size (); ++i)
		for (size_t k : { size_t (0), size_t (2) })
			data.push_back ({ { "ownerWallId", { { "guid", GuidText (model.wallIds[i * 4 + k]) } } }, { "centerOffset", 2.5 }, { "width", 1.2 },
							  { "height", 1.5 }, { "sillHeight", 0.9 } });
	Create ("CreateWindows", "windowsData", data, model.windows, model.windowIds);

	data = nlohmann::json::array ();
	for (const Room& room : rooms) {
		const std::vector<nlohmann::json> c = Corners (room.r);
		data.push_back ({ { "coordinates", { { "x", c[0]["x"].get<double> () + 1.0 }, { "y", c[0]["y"].get<double> () + 1.0 }, { "z", 0.0 } } },
						  { "floorIndex", room.story }, { "width", 0.3 }, { "depth", 0.3 }, { "height", 3.0 } });
	}
	Create ("CreateColumns", "columnsData", data, model.columns, model.columnIds);

	data = nlohmann::json::array ();
	for (const Room& room : rooms)
		data.push_back ({ { "level", 0.0 }, { "floorIndex", room.story }, { "thickness", 0.2 }, { "structureType", "Basic" },
						  { "polygonCoordinates", Corners (room.r) } });
	Create ("CreateSlabs", "slabsData", data, model.slabs, model.slabIds);

	data = nlohmann::json::array ();
	for (size_t i = 0; i < rooms.size (); ++i)
		data.push_back ({ { "name", "Room" }, { "numberStr", std::to_string (i) }, { "floorIndex", rooms[i].story }, { "height", 3.0 },
						  { "geometry", { { "polygonCoordinates", Corners (rooms[i].r) } } } });
	Create ("CreateZones", "zonesData", data, model.zones, model.zoneIds);
}

}

int main (int argc, char** argv)
{
	const size_t elementCount = argc > 1 ? size_t (std::atol (argv[1])) : 100000;
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-model-memory-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);
	const size_t roomCount = elementCount / 10;
	const size_t perStory = (roomCount + StoryCount - 1) / StoryCount;
	std::vector<Room> rooms;
	for (size_t i = 0; i < roomCount; ++i)
		rooms.push_back ({ i % perStory, short (i / perStory) });

	// The first build fills what the host keeps for reuse from request to request (the request and
	// answer trees' blocks, the allocator's free lists); the second is measured on a new project.
	const size_t emptyResident = ResidentBytes ();
	Model model;
	BuildModel (rooms, model);
	const size_t firstResident = ResidentBytes ();
	acstub::NewProject ();
	malloc_trim (0);
	const size_t startAllocated = AllocatedBytes ();
	const size_t startResident = ResidentBytes ();
	model = {};
	BuildModel (rooms, model);
	TypeFigure &walls = model.walls, &windows = model.windows, &columns = model.columns, &slabs = model.slabs, &zones = model.zones;

	// What one window holds of its own: its record and its GDL parameter list.
	API_Element window {};
	acstub::ElementMemoData windowMemo;
	acstub::GetStoredElement (model.windowIds.front (), window, &windowMemo);
	const size_t windowPars = windowMemo.params.has_value () ? std::as_const (windowMemo.params)->size () : 0;
	windowMemo = {};

	const size_t elements = acstub::GetAllElementGuids ().size ();
	malloc_trim (0);
	std::printf ("A model of %zu rooms on %d stories: %zu elements in the creation order\n", roomCount, int (StoryCount), elements);
	std::printf ("  %-8s %8s %12s %14s %10s\n", "type", "created", "MB", "bytes each", "seconds");
	for (const TypeFigure* figure : { &walls, &windows, &columns, &slabs, &zones })
		std::printf ("  %-8s %8zu %12.1f %14.0f %10.2f%s\n", figure->type, figure->count, double (figure->bytes) / 1e6,
					 double (figure->bytes) / double (figure->count), figure->seconds,
					 double (figure->bytes) / double (figure->count) > 5000.0 ? "  OVER 5 kB" : "");
	std::printf ("  a window's parameter list: %zu records of %zu bytes (%.1f kB), shared by the windows whose lists are equal\n", windowPars,
				 sizeof (acstub::StoredAddPar), double (windowPars * sizeof (acstub::StoredAddPar)) / 1e3);
	const double allocatedMB = double (AllocatedBytes () - std::min (AllocatedBytes (), startAllocated)) / 1e6;
	const double residentMB = double (ResidentBytes ()) / 1e6;
	std::printf ("  allocated by the model and its undo steps: %.1f MB; resident %.1f MB (%.1f MB on the new project before it; %.1f MB "
				 "empty at the start, %.1f MB after the first build)%s\n", allocatedMB, residentMB, double (startResident) / 1e6,
				 double (emptyResident) / 1e6, double (firstResident) / 1e6, residentMB > 600.0 ? "  OVER 600 MB" : "");

	// What goes with a deleted element is found through the owner indexes, not a walk over the
	// project: one element costs what it costs in a small model, and a thousand cost a thousand
	// times that. One column (with its segment), one wall (with its window and the window's
	// marker), every hundredth column, and 1% of the model's elements as walls (every fortieth).
	const auto timeDeletion = [&] (const char* what, const std::vector<API_Guid>& guids) {
		nlohmann::json doomed = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			doomed.push_back ({ { "elementId", { { "guid", GuidText (guid) } } } });
		const size_t before = acstub::GetAllElementGuids ().size ();
		const auto start = std::chrono::steady_clock::now ();
		const std::string deleted = ExecuteRequest ("DeleteElements", { { "elements", doomed } });
		const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		if (deleted.find ("\"succeeded\":true") == std::string::npos || deleted.find ("\"error\"") != std::string::npos) {
			std::fprintf (stderr, "DeleteElements: %.400s\n", deleted.c_str ());
			std::exit (1);
		}
		const size_t gone = before - acstub::GetAllElementGuids ().size ();
		std::printf ("  DeleteElements of %-26s %8zu listed, %7zu gone: %9.2f ms, %8.1f us a listed element\n", what, guids.size (), gone,
					 seconds * 1e3, seconds * 1e6 / double (guids.size ()));
	};
	timeDeletion ("one column", { model.columnIds[1] });
	timeDeletion ("one wall with a window", { model.wallIds[0] });
	std::vector<API_Guid> doomed;
	for (size_t i = 0; i < model.columnIds.size (); i += 100)
		if (i != 1)
			doomed.push_back (model.columnIds[i]);
	timeDeletion ("every hundredth column", doomed);
	doomed.clear ();
	for (size_t i = 40; i < model.wallIds.size (); i += 40)
		doomed.push_back (model.wallIds[i]);
	timeDeletion ("1% of the model as walls", doomed);

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
