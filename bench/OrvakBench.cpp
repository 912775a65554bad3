// Side-by-side figures for the paths scripts hit hardest, each against a baseline that does the
// least the same job needs; the ratios are what a review compares.
//   1. a trivial command through archicad-host vs a bare loopback echo on the same HTTP library
//   2. GetAllElements on 10k and 100k elements vs serializing the same id list with the JSON library
//   3. CaptureElementState + GetElementChangesSince on 100k elements with 1% changed
//   4. GetDetailsOfElements of every element of 10k and 100k walls, slabs and objects vs writing
//      the same answer with the JSON library alone
#include "BenchRuns.hpp"
#include "BenchProjects.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/Project.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;


// ORVAK_BENCH_SECTIONS names the sections to run ("3", or "24" for two); all of them when unset.
bool RunsSection (int section)
{
	// The section number is looked up as one character, so "24" matches '2' and '4', and this
	// works for sections 0 to 9 only. A variable that is set but holds none of the digits runs no
	// section.
	const char* sections = std::getenv ("ORVAK_BENCH_SECTIONS");
	return sections == nullptr || std::strchr (sections, char ('0' + section)) != nullptr;
}


// Times come in seconds and the baseline must not be zero. With 0.003 s against 0.002 s and a goal
// of 1.3 the row shows 3.000 ms, ratio 1.50 and OVER. The mark is only text: the program's exit
// code does not depend on it.
void PrintRow (const char* what, double seconds, double baseline, double goal)
{
	const double ratio = seconds / baseline;
	std::printf ("  %-58s %10.3f ms   ratio %5.2f (goal <= %.1f)%s\n", what, seconds * 1e3, ratio, goal, ratio <= goal ? "" : "  OVER");
}


// ---- 1. round trip ------------------------------------------------------------------------------

int FreePort ()
{
	int probe = socket (AF_INET, SOCK_STREAM, 0);
	// The port stays zero from the initialization, which makes bind pick an unused one;
	// getsockname then reads back which, in network byte order. The probe is closed so that the
	// host can bind the port itself.
	sockaddr_in address {};
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl (INADDR_LOOPBACK);
	bind (probe, reinterpret_cast<sockaddr*> (&address), sizeof (address));
	socklen_t length = sizeof (address);
	getsockname (probe, reinterpret_cast<sockaddr*> (&address), &length);
	close (probe);
	return ntohs (address.sin_port);
}

void BenchRoundTrip ()
{
	const int requests = 2000;
	const std::string body = R"({"command": "API.IsAlive", "parameters": {}})";

	httplib::Server echo;
	// Without this, Nagle's algorithm could hold back small packets and the figure would show that
	// wait instead of the library's work. The client below sets it too.
	echo.set_tcp_nodelay (true);
	echo.set_keep_alive_max_count (1000);
	echo.Post ("/", [] (const httplib::Request& request, httplib::Response& response) { response.set_content (request.body, "application/json"); });
	// The port is bound here but served only by listen_after_bind, which blocks and therefore has
	// a thread of its own. The loop after it waits until the server runs, so that no request or
	// stop comes too early.
	int echoPort = echo.bind_to_any_port ("127.0.0.1");
	std::thread echoThread ([&] { echo.listen_after_bind (); });
	while (!echo.is_running ())
		std::this_thread::yield ();

	const std::string hostPort = std::to_string (FreePort ());
	const std::string dataDir = (std::filesystem::temp_directory_path () / ("orvak-bench-" + hostPort)).string ();
	std::vector<std::string> args = { ORVAK_HOST_PROGRAM, "--addon", ORVAK_ADDON_MODULE, "--port", hostPort, "--data-dir", dataDir };
	// The pointers lead into the strings of args, so args must stay unchanged and alive until
	// posix_spawn has returned. The list has to end with a null pointer.
	std::vector<char*> argv;
	for (std::string& arg : args)
		argv.push_back (arg.data ());
	argv.push_back (nullptr);
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init (&actions);
	// Sends the child's standard output to /dev/null, so that it does not mix with the printed
	// figures; its standard error is still inherited.
	posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
	pid_t host = 0;
	// The child gets this process's environment, including what main set before this call.
	posix_spawn (&host, argv[0], &actions, nullptr, argv.data (), environ);
	posix_spawn_file_actions_destroy (&actions);

	// The same client and the same body serve both servers, so the two times differ by what the
	// server does. The client is made outside the timed work and keeps its connection between
	// runs.
	auto timeRequests = [&] (int port) {
		httplib::Client client ("127.0.0.1", port);
		client.set_keep_alive (true);
		client.set_tcp_nodelay (true);
		return MedianSeconds (5, [&] {
			for (int i = 0; i < requests; ++i)
				client.Post ("/", body, "application/json");
		});
	};
	{
		// A failed connection gives a false result, so this polls every 20 ms until the host
		// answers over HTTP, for up to 20 s. That keeps the host's start out of the timed
		// requests.
		httplib::Client wait ("127.0.0.1", std::stoi (hostPort));
		auto deadline = Clock::now () + std::chrono::seconds (20);
		while (Clock::now () < deadline && !wait.Post ("/", body, "application/json"))
			std::this_thread::sleep_for (std::chrono::milliseconds (20));
	}
	const double echoTime = timeRequests (echoPort);
	const double hostTime = timeRequests (std::stoi (hostPort));
	// waitpid reaps the child after the signal, so no zombie is left. Stopping the echo lets
	// listen_after_bind return; its thread must be joined before it is destroyed, or the program
	// would terminate.
	kill (host, SIGTERM);
	waitpid (host, nullptr, 0);
	echo.stop ();
	echoThread.join ();

	std::printf ("1. Round trip of %d requests on one keep-alive connection\n", requests);
	std::printf ("  %-58s %10.3f ms\n", "bare loopback echo (cpp-httplib)", echoTime * 1e3);
	PrintRow ("API.IsAlive through archicad-host", hostTime, echoTime, 1.3);
}

// ---- 2. and 3. in-process through the JSON interface ----------------------------------------------

std::vector<API_Guid> MakeProject (size_t elementCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	std::vector<API_Guid> guids;
	guids.reserve (elementCount);
	// Rows of 1000 walls, one unit apart: wall 2345 runs from (345, 2) to (345.9, 2), which leaves
	// a gap of 0.1 to the next. The row number relies on the integer division.
	for (size_t i = 0; i < elementCount; ++i) {
		double x = double (i % 1000);
		double y = double (i / 1000);
		guids.push_back (acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0));
	}
	return guids;
}

double SerializeIdsBaseline (const std::vector<API_Guid>& guids)
{
	// Turning each GUID into text is part of the timed work, as an answer needs that too. Testing
	// the text gives the result a use, so the work cannot be dropped as unused.
	return MedianSeconds (9, [&] {
		nlohmann::json answer = { { "elements", nlohmann::json::array () } };
		auto& list = answer["elements"];
		for (const API_Guid& guid : guids)
			list.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		std::string text = answer.dump ();
		if (text.empty ())
			std::abort ();
	});
}

// Walls, slabs and objects in turn, spread over a grid; the objects show one library part.
std::vector<API_Guid> MakeDetailsProject (size_t elementCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	// The part is added before the grid, because every object stores its index and takes its
	// parameters from the part's defaults.
	const Int32 part = acstub::AddLibraryPart (APILib_ObjectID, "Bench Chair", 0.5, 0.5, { acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.9) });
	return MakeGridProject (elementCount, [part] (double x, double y) {
		API_Element object = acstub::MakeElement (API_ObjectID);
		object.object.libInd = part;
		object.object.pos = { x, y };
		object.object.xRatio = 1.0;
		object.object.yRatio = 1.0;
		acstub::ElementMemoData memo;
		memo.params = acstub::LibraryPartDefaults (part);
		return acstub::AddElement (object, memo);
	});
}

void BenchDetails ()
{
	std::printf ("4. GetDetailsOfElements vs writing the same answer with the JSON library alone\n");
	const nlohmann::json withoutPolygons = { "type", "floorIndex", "layerIndex", "drawIndex", "hotlinkId", "id", "details" };
	double perElement10k = 0;
	double perElementPolygons10k = 0;
	for (size_t count : { size_t (10000), size_t (100000) }) {
		const std::vector<API_Guid> guids = MakeDetailsProject (count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const nlohmann::json parameters = { { "elements", elements }, { "fields", withoutPolygons } };
		// This untimed request supplies the tree for the baseline. The ordered type keeps the keys
		// in the order the command wrote them, and the tree is copied out before the parsed
		// temporary is gone.
		const nlohmann::ordered_json answer = nlohmann::ordered_json::parse (ExecuteRequest ("GetDetailsOfElements", parameters))["result"]["addOnCommandResponse"];
		const double baseline = MedianSeconds (5, [&] {
			// Copying allocates the whole tree again, which stands for building the answer; dump
			// then writes it.
			nlohmann::ordered_json built = answer;
			if (built.dump ().empty ())
				std::abort ();
		});
		const double details = MedianSeconds (5, [&] { ExecuteRequest ("GetDetailsOfElements", parameters); });
		const double withPolygons = MedianSeconds (3, [&] { ExecuteRequest ("GetDetailsOfElements", { { "elements", elements } }); });
		char label[96];
		std::snprintf (label, sizeof (label), "details, %zu elements (baseline %.3f ms)", count, baseline * 1e3);
		PrintRow (label, details, baseline, 3.0);
		std::snprintf (label, sizeof (label), "details with floorPlanPolygons, %zu elements", count);
		std::printf ("  %-58s %10.3f ms\n", label, withPolygons * 1e3);
		// If 10,000 elements take 50 ms, that is 5 us each; 100,000 in 600 ms are 6 us each, and
		// the growth prints as 1.20. A cost that is quadratic in the count would print about 10.
		if (count == 10000) {
			perElement10k = details / double (count);
			perElementPolygons10k = withPolygons / double (count);
		} else {
			std::printf ("  %-58s %10.2f (1.0 is linear)\n", "cost per element, 100k over 10k", (details / double (count)) / perElement10k);
			std::printf ("  %-58s %10.2f (1.0 is linear)\n", "with polygons, 100k over 10k", (withPolygons / double (count)) / perElementPolygons10k);
		}
	}
}

void BenchListing ()
{
	std::printf ("2. GetAllElements vs serializing the same ids with the JSON library alone\n");
	double perElement10k = 0;
	for (size_t count : { size_t (10000), size_t (100000) }) {
		std::vector<API_Guid> guids = MakeProject (count);
		const double baseline = SerializeIdsBaseline (guids);
		// The answer is not parsed here, so the time ends with the response text, as the
		// baseline's ends with its dump.
		const double listing = MedianSeconds (9, [] { ExecuteRequest ("GetAllElements", nlohmann::json::object ()); });
		char label[96];
		std::snprintf (label, sizeof (label), "GetAllElements, %zu elements (baseline %.3f ms)", count, baseline * 1e3);
		PrintRow (label, listing, baseline, 2.0);
		if (count == 10000)
			perElement10k = listing / double (count);
		else
			std::printf ("  %-58s %10.2f (1.0 is linear)\n", "cost per element, 100k over 10k", (listing / double (count)) / perElement10k);
	}
}

// The fastest time of each step of the cycles so far, in seconds: capture, change, compare, release.
std::array<double, 4> fastestSteps;

void NoteStep (size_t step, std::chrono::steady_clock::time_point& since)
{
	// One clock reading both ends this step and starts the next, so the steps join without a gap
	// and nothing between them goes uncounted.
	const auto now = std::chrono::steady_clock::now ();
	fastestSteps[step] = std::min (fastestSteps[step], std::chrono::duration<double> (now - since).count ());
	since = now;
}

// One state cycle: capture, change every hundredth element, ask for the changes, release.
void CaptureChangeAndCompare (const std::vector<API_Guid>& guids)
{
	auto since = std::chrono::steady_clock::now ();
	nlohmann::json captured = nlohmann::json::parse (ExecuteRequest ("CaptureElementState", nlohmann::json::object ()));
	// Kept as the JSON value it came as and passed back unchanged, so its type does not matter
	// here.
	nlohmann::json stateId = captured["result"]["addOnCommandResponse"]["stateId"];
	NoteStep (0, since);
	// Of 10,000 elements this changes 100, beginning with the first. The heights keep growing from
	// cycle to cycle, but each cycle captures its state anew, so only its own changes lie after
	// the capture.
	for (size_t i = 0; i < guids.size (); i += 100) {
		API_Element element;
		acstub::ElementMemoData memo;
		acstub::GetStoredElement (guids[i], element, &memo);
		// Valid only because MakeProject adds nothing but walls; for another element type this
		// would write to the wrong member of the union.
		element.wall.height += 0.01;
		element.header.modiStamp += 1;
		acstub::SetStoredElement (element, memo);
	}
	NoteStep (1, since);
	ExecuteRequest ("GetElementChangesSince", { { "stateId", stateId } });
	NoteStep (2, since);
	// Releasing the state keeps captured states from piling up over the repeated cycles.
	ExecuteRequest ("ReleaseElementState", { { "stateId", stateId } });
	NoteStep (3, since);
}

void BenchStates ()
{
	// ORVAK_BENCH_PROFILE_STATES=N runs the state cycle on N elements for about a million element
	// visits and stops (for a profiler).
	if (const char* count = std::getenv ("ORVAK_BENCH_PROFILE_STATES")) {
		// Text that is not a number gives 0, which the lower bound turns into 1; a step of 0 would
		// never end the loop. With N = 30000 the loop runs 34 cycles.
		const size_t elements = std::max (1, std::atoi (count));
		const std::vector<API_Guid> guids = MakeProject (elements);
		for (size_t visited = 0; visited < 1000000; visited += elements)
			CaptureChangeAndCompare (guids);
		return;
	}

	std::printf ("3. CaptureElementState + GetElementChangesSince, 1%% of the elements changed\n");
	double perElementStates10k = 0;
	for (size_t count : { size_t (10000), size_t (100000) }) {
		std::vector<API_Guid> guids = MakeProject (count);
		const double baseline = SerializeIdsBaseline (guids);
		// NoteStep keeps the smaller time, so each size must start from a value above any real
		// one; zeros would stay for good.
		fastestSteps.fill (1e9);
		const double states = MedianSeconds (9, [&] { CaptureChangeAndCompare (guids); });
		// All four steps are divided by the full element count, also the change step that touches
		// one in a hundred: 0.002 s at 10,000 elements shows as 200 ns.
		std::printf ("  fastest steps, ns per element: capture %.1f, change 1%% %.1f, changes since %.1f, release %.1f\n",
					 fastestSteps[0] * 1e9 / double (count), fastestSteps[1] * 1e9 / double (count), fastestSteps[2] * 1e9 / double (count),
					 fastestSteps[3] * 1e9 / double (count));
		char label[96];
		std::snprintf (label, sizeof (label), "capture + changes, %zu elements (baseline %.3f ms)", count, baseline * 1e3);
		PrintRow (label, states, baseline, 3.0);
		if (count == 10000)
			perElementStates10k = states / double (count);
		else
			std::printf ("  %-58s %10.2f (1.0 is linear)\n", "cost per element, 100k over 10k", (states / double (count)) / perElementStates10k);
	}
}

void BenchInProcess ()
{
	// The module must be loaded and started before the first request, and stopped before it is
	// unloaded. If both profiling variables are set, the listing one wins; neither looks at the
	// chosen sections.
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	// ORVAK_BENCH_PROFILE_LISTING=N repeats GetAllElements on 100k elements N times and stops (for a profiler).
	if (const char* repeats = std::getenv ("ORVAK_BENCH_PROFILE_LISTING")) {
		MakeProject (100000);
		for (int i = 0; i < std::atoi (repeats); ++i)
			ExecuteRequest ("GetAllElements", nlohmann::json::object ());
	} else if (std::getenv ("ORVAK_BENCH_PROFILE_STATES") != nullptr) {
		BenchStates ();
	} else {
		if (RunsSection (2))
			BenchListing ();
		if (RunsSection (3))
			BenchStates ();
		if (RunsSection (4))
			BenchDetails ();
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-bench-data").string ());
	// Set before the host is spawned and the module is loaded, so that both see it; the last
	// argument replaces a value already set. The address is on loopback, so requests to it stay on
	// this machine.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	// ORVAK_BENCH_SKIP_ROUND_TRIP=1 runs only the in-process figures (for profiling them).
	if (std::getenv ("ORVAK_BENCH_SKIP_ROUND_TRIP") == nullptr && RunsSection (1))
		BenchRoundTrip ();
	// Runs even if only section 1 was chosen; the module is then started and stopped without a
	// figure.
	BenchInProcess ();
	return 0;
}
