// GetMEPElements and GetMEPRoutingElements on generated projects of 1k and 10k routes (three
// points each, so every route has two segments, three nodes and an elbow) in-process through the
// JSON interface, against writing the same answers with the JSON library alone; prints the ratios
// (goal: at most 3) and how the cost per route grows (1.0 is linear). Building the projects is
// timed too: a new guid's check must not walk the external elements.
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MEP.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Routes stand on a 5 m grid, 100 to a row. Each is an L of 3 m by 3 m, which leaves 2 m to its
// neighbours, so no two touch. Route 250, for instance, starts at (250, 10), turns at (253, 10)
// and ends at (253, 13). The guids are returned in the order of creation.
std::vector<API_Guid> MakeRoutesProject (size_t routeCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	// The table belongs to the project just cleared, so each project gets a new one, shared by all
	// its routes.
	const API_Guid table = acstub::AddMEPPreferenceTable (ACAPI::MEP::Domain::Ventilation, "Round Duct", { { 100, 0.1 }, { 160, 0.16 } });
	std::vector<API_Guid> routes;
	routes.reserve (routeCount);
	for (size_t i = 0; i < routeCount; ++i) {
		const double x = double (i % 100) * 5.0;
		const double y = double (i / 100) * 5.0;
		acstub::MEPRouteSpec spec;
		spec.points = { { x, y, 2.7 }, { x + 3.0, y, 2.7 }, { x + 3.0, y + 3.0, 2.7 } };
		spec.preferenceTable = table;
		// Matches the id of the table's second row, the one with 0.16.
		spec.referenceId = 160;
		routes.push_back (acstub::AddMEPRoute (spec));
	}
	return routes;
}

// Command is the median time in seconds, which main divides by the route count; ratio is that time
// over the baseline's.
struct Figures {
	double command = 0.0;
	double ratio = 0.0;
};

// Runs the command once untimed to get its answer, then times rewriting that answer and the
// command itself. The ordered JSON type keeps the answer's keys in their order, so the baseline
// writes them in the same sequence.
Figures Measure (const char* name, const nlohmann::json& parameters, const char* field)
{
	const nlohmann::ordered_json answer = nlohmann::ordered_json::parse (ExecuteRequest (name, parameters))["result"]["addOnCommandResponse"];
	// An answer without the list, such as an error, would give a meaningless baseline, so the
	// benchmark stops here.
	if (!answer.contains (field))
		std::abort ();
	const double baseline = MedianSeconds (5, [&] {
		// The copy is deliberate: it allocates every object, array and string of the answer again,
		// so the baseline pays for building the tree and not only for dumping it.
		const nlohmann::ordered_json built = answer;
		if (built.dump ().empty ())
			std::abort ();
	});
	Figures figures;
	figures.command = MedianSeconds (5, [&] { ExecuteRequest (name, parameters); });
	figures.ratio = figures.command / baseline;
	std::printf ("    %s: %zu items, baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 3.0)%s\n", name, answer[field].size (),
				 baseline * 1e3, figures.command * 1e3, figures.ratio, figures.ratio <= 3.0 ? "" : "  OVER");
	return figures;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-mep-listing-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetMEPElements and GetMEPRoutingElements vs writing the same answers with the JSON library alone\n");
	double buildFirst = 0.0, elementsFirst = 0.0, routesFirst = 0.0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		// Building is timed once, not as a median, and includes clearing the previous project: the
		// second figure contains the removal of the first 1,000 routes.
		const auto start = std::chrono::steady_clock::now ();
		const std::vector<API_Guid> routes = MakeRoutesProject (count);
		const double build = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
		std::printf ("  %zu routes, built in %.1f ms\n", count, build * 1e3);

		// The second command needs its routes named one by one. This list is made outside both
		// timings.
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : routes)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const Figures listing = Measure ("GetMEPElements", nlohmann::json::object (), "elements");
		const Figures details = Measure ("GetMEPRoutingElements", { { "elements", elements } }, "routingElements");
		const double n = double (count);
		// Zero marks the first size, whose costs per route become the reference. For example, 4 ms
		// for 1,000 routes and 44 ms for 10,000 are 4.0 and 4.4 microseconds each, printed as
		// 1.10.
		if (buildFirst == 0.0) {
			buildFirst = build / n;
			elementsFirst = listing.command / n;
			routesFirst = details.command / n;
		} else {
			std::printf ("  cost per route, 10k over 1k: building %.2f, GetMEPElements %.2f, GetMEPRoutingElements %.2f (1.0 is linear)\n",
						 (build / n) / buildFirst, (listing.command / n) / elementsFirst, (details.command / n) / routesFirst);
		}
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
