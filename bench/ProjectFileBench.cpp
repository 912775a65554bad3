// SaveProject and OpenProject of a model of walls, windows, columns, slabs and zones on 10 stories
// (10k and 100k elements), through the JSON interface as a script saves and reopens its project.
// Goals at 100k: at most 2 s each, and the host's peak memory during either at most its steady
// memory (the open project) plus the file's size.
// Usage: orvak_project_file_bench [ELEMENTS...] (default 10000 100000); each size runs two rounds,
// each round saving a text of its own, so that each opening reads the file anew.
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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

nlohmann::json Point (const API_Coord& c)
{
	return { { "x", c.x }, { "y", c.y } };
}

nlohmann::json Outline (const std::vector<API_Coord>& corners)
{
	nlohmann::json outline = nlohmann::json::array ();
	for (const API_Coord& c : corners)
		outline.push_back (Point (c));
	outline.push_back (Point (corners.front ()));
	return outline;
}

// The new elements' ids of a creation answer; aborts on an error item, as a fast error is no figure.
nlohmann::json CreatedIds (const std::string& command, const char* list, const nlohmann::json& items)
{
	const nlohmann::json answer = nlohmann::json::parse (ExecuteRequest (command, { { list, items } }));
	const nlohmann::json elements = answer.value ("/result/addOnCommandResponse/elements"_json_pointer, nlohmann::json ());
	if (!elements.is_array () || elements.size () != items.size ()) {
		std::fprintf (stderr, "%s: unexpected answer %.300s\n", command.c_str (), answer.dump ().c_str ());
		std::abort ();
	}
	nlohmann::json ids = nlohmann::json::array ();
	for (const nlohmann::json& item : elements) {
		if (!item.contains ("elementId")) {
			std::fprintf (stderr, "%s: %s\n", command.c_str (), item.dump ().c_str ());
			std::abort ();
		}
		ids.push_back (item["elementId"]);
	}
	return ids;
}

// Ten elements a room, as a script builds the model, one request per type: its four walls, a
// window in two of them, a column (with its segment), a slab and a zone; the rooms spread over
// the stories of the sample project, whose library holds the window.
void MakeMixedModel (size_t elementCount)
{
	if (!acstub::OpenSampleProject ().empty ())
		std::abort ();
	for (short s = 0; s < StoryCount; ++s)
		acstub::SetStory (s, 3.0 * s, GS::UniString (("Story " + std::to_string (s)).c_str ()));
	const size_t rooms = elementCount / 10;
	const size_t perStory = (rooms + StoryCount - 1) / StoryCount;
	nlohmann::json walls = nlohmann::json::array (), columns = nlohmann::json::array ();
	nlohmann::json slabs = nlohmann::json::array (), zones = nlohmann::json::array ();
	for (size_t i = 0; i < rooms; ++i) {
		const int story = int (i / perStory);
		const std::vector<API_Coord> corners = RoomCorners (i % perStory);
		for (size_t c = 0; c < 4; ++c)
			walls.push_back ({ { "begCoordinate", Point (corners[c]) }, { "endCoordinate", Point (corners[(c + 1) % 4]) },
							   { "height", 3.0 }, { "thickness", 0.3 }, { "floorIndex", story } });
		columns.push_back ({ { "coordinates", { { "x", corners[0].x + 1.0 }, { "y", corners[0].y + 1.0 }, { "z", 0.0 } } },
							 { "height", 3.0 }, { "width", 0.3 }, { "depth", 0.3 }, { "floorIndex", story } });
		slabs.push_back ({ { "level", 3.0 * story }, { "polygonCoordinates", Outline (corners) }, { "floorIndex", story } });
		zones.push_back ({ { "name", "Room" }, { "numberStr", std::to_string (i) }, { "floorIndex", story },
						   { "geometry", { { "polygonCoordinates", Outline (corners) } } } });
	}
	const nlohmann::json wallIds = CreatedIds ("CreateWalls", "wallsData", walls);
	nlohmann::json windows = nlohmann::json::array ();
	for (size_t i = 0; i < rooms; ++i)
		for (size_t w : { size_t (0), size_t (2) })
			windows.push_back ({ { "ownerWallId", wallIds[4 * i + w] }, { "centerOffset", 2.5 } });
	CreatedIds ("CreateWindows", "windowsData", windows);
	CreatedIds ("CreateColumns", "columnsData", columns);
	CreatedIds ("CreateSlabs", "slabsData", slabs);
	CreatedIds ("CreateZones", "zonesData", zones);
}

// The process's resident memory now and at its peak since the last ResetPeak, in MB.
double StatusMB (const char* field)
{
	std::ifstream status ("/proc/self/status");
	std::string line;
	while (std::getline (status, line))
		if (line.rfind (field, 0) == 0)
			return std::strtod (line.c_str () + std::strlen (field), nullptr) / 1024.0;
	return 0.0;
}

void ResetPeak ()
{
	std::ofstream ("/proc/self/clear_refs") << "5";
}

void CheckSucceeded (const std::string& response, const char* what)
{
	const nlohmann::json answer = nlohmann::json::parse (response);
	if (!answer.value ("/result/addOnCommandResponse/success"_json_pointer, false)) {
		std::fprintf (stderr, "%s failed: %.300s\n", what, response.c_str ());
		std::abort ();
	}
}

struct Measured {
	double seconds;
	double peakMB;
};

Measured Measure (const std::function<void ()>& work)
{
	ResetPeak ();
	const auto start = std::chrono::steady_clock::now ();
	work ();
	const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
	return { seconds, StatusMB ("VmHWM:") };
}

void RunModel (size_t size, const std::filesystem::path& path)
{
	const auto building = std::chrono::steady_clock::now ();
	MakeMixedModel (size);
	const double buildSeconds = std::chrono::duration<double> (std::chrono::steady_clock::now () - building).count ();
	std::printf ("%zu elements (%zu in the project, built in %.1f s)\n", size, acstub::GetAllElementGuids ().size (), buildSeconds);
	const std::string save = RequestText ("SaveProject", { { "projectPath", path.string () } });
	const std::string open = RequestText ("OpenProject", { { "projectFilePath", path.string () } });
	for (int round = 1; round <= 2; ++round) {
		// A text of its own each round: the host keeps the project read from the last text it read.
		acstub::SetProjectName (GS::UniString (("Round " + std::to_string (round)).c_str ()));
		const double steadyMB = StatusMB ("VmRSS:");
		const Measured saved = Measure ([&] { CheckSucceeded (acstub::HandleJsonRequest (save), "SaveProject"); });
		const double fileMB = double (std::filesystem::file_size (path)) / (1024.0 * 1024.0);
		const double openSteadyMB = StatusMB ("VmRSS:");
		const Measured opened = Measure ([&] { CheckSucceeded (acstub::HandleJsonRequest (open), "OpenProject"); });
		const double afterMB = StatusMB ("VmRSS:");
		// Untimed: what was opened saves to the same bytes, so the figures are of a faithful read.
		std::ifstream file (path, std::ios::binary);
		const std::string text ((std::istreambuf_iterator<char> (file)), std::istreambuf_iterator<char> ());
		if (acstub::SaveProjectText () != text) {
			std::fprintf (stderr, "the opened project does not save as the file it was opened from\n");
			std::abort ();
		}
		const auto verdict = [&] (double seconds, double peakMB, double steady) {
			return size >= 100000 && (seconds > 2.0 || peakMB > steady + fileMB) ? "  OVER" : "";
		};
		std::printf ("  round %d: file %.1f MB; steady %.0f MB\n", round, fileMB, steadyMB);
		std::printf ("    SaveProject %.2f s, peak %.0f MB (+%.0f over steady; goal <= 2 s, +%.0f)%s\n", saved.seconds, saved.peakMB,
					 saved.peakMB - steadyMB, fileMB, verdict (saved.seconds, saved.peakMB, steadyMB));
		std::printf ("    OpenProject %.2f s, peak %.0f MB (+%.0f over steady; goal <= 2 s, +%.0f), %.0f MB after%s\n", opened.seconds,
					 opened.peakMB, opened.peakMB - openSteadyMB, fileMB, afterMB, verdict (opened.seconds, opened.peakMB, openSteadyMB));
		std::fflush (stdout);
	}
	std::filesystem::remove (path);
}

}

int main (int argc, char** argv)
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-project-file-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::vector<size_t> sizes;
	for (int i = 1; i < argc; ++i)
		sizes.push_back (std::strtoul (argv[i], nullptr, 10));
	if (sizes.empty ())
		sizes = { 10000, 100000 };
	const std::filesystem::path path = std::filesystem::temp_directory_path () / "orvak-project-file-bench.pln";
	for (size_t size : sizes)
		RunModel (size, path);

	acstub::StopAddOn ();
	return 0;
}
