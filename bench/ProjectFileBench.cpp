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
#include "StandIn/SegmentElements.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// Ten elements a room: its four walls, a window in two of them, a column with its segment, a
// slab and a zone; the rooms spread over the stories (the model of the quantities benchmark).
void MakeMixedModel (size_t elementCount)
{
	acstub::ResetProject ();
	for (short s = 0; s < StoryCount; ++s)
		acstub::SetStory (s, 3.0 * s, GS::UniString (("Story " + std::to_string (s)).c_str ()));
	const size_t rooms = elementCount / 10;
	const size_t perStory = (rooms + StoryCount - 1) / StoryCount;
	for (size_t i = 0; i < rooms; ++i) {
		const short story = short (i / perStory);
		const std::vector<API_Coord> corners = RoomCorners (i % perStory);
		std::vector<API_Guid> walls;
		for (size_t c = 0; c < 4; ++c)
			walls.push_back (acstub::AddWall (corners[c], corners[(c + 1) % 4], 0.3, 3.0, story));
		acstub::AddWallOpening (API_WindowID, walls[0], 2.5, 1.2, 1.5, 0.9);
		acstub::AddWallOpening (API_WindowID, walls[2], 2.5, 1.2, 1.5, 0.9);
		acstub::AddColumn ({ corners[0].x + 1.0, corners[0].y + 1.0 }, 0.3, 0.3, 3.0, story);
		acstub::AddSlab ({ corners }, 0.2, 0.0, story);
		acstub::AddZone (corners, "Room", GS::UniString (std::to_string (i).c_str ()), story);
	}
	acstub::AddMissingSegmentElements ();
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
	if (!answer.value ("succeeded", false) || !answer["result"]["addOnCommandResponse"].value ("success", false)) {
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
