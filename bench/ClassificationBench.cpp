// GetClassificationsOfElements of walls in two classification systems (every wall classified in
// the first, every other one in the second, so half the second system's answers are the null
// item), in-process through the JSON interface, against writing the same answer with the JSON
// library alone; prints the ratio (goal: at most 3) and how the cost per element grows from
// 1,000 to 10,000 asked elements (goal: linear).
#include "BenchRuns.hpp"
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

struct ClassifiedProject {
	std::vector<API_Guid> elements;
	std::vector<API_Guid> systems;
};

ClassifiedProject MakeClassifiedProject (size_t elementCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	ClassifiedProject project;
	std::vector<std::vector<API_Guid>> items;
	for (const char* name : { "Bench Elements", "Bench Fire Rating" }) {
		acstub::ClassificationSystemSpec system;
		system.name = name;
		const API_Guid systemGuid = acstub::AddClassificationSystem (system);
		project.systems.push_back (systemGuid);
		const API_Guid root = acstub::AddClassificationItem (systemGuid, API_Guid {}, "1", "Root");
		items.push_back ({ acstub::AddClassificationItem (systemGuid, root, "1.1", "First"),
						   acstub::AddClassificationItem (systemGuid, root, "1.2", "Second"),
						   acstub::AddClassificationItem (systemGuid, root, "1.3", "Third") });
	}
	project.elements.reserve (elementCount);
	for (size_t i = 0; i < elementCount; ++i) {
		const double x = double (i % 1000) * 2.0;
		const double y = double (i / 1000) * 2.0;
		const API_Guid wall = acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0);
		acstub::ClassifyElement (wall, items[0][i % 3]);
		if (i % 2 == 0)
			acstub::ClassifyElement (wall, items[1][(i / 2) % 3]);
		project.elements.push_back (wall);
	}
	return project;
}

nlohmann::json GuidItems (const char* field, const std::vector<API_Guid>& guids)
{
	nlohmann::json items = nlohmann::json::array ();
	for (const API_Guid& guid : guids)
		items.push_back ({ { field, { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
	return items;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-classification-bench-data").string ());
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	// Both sizes are asked of one project of 10,000 walls: a project built after another was
	// cleared starts on a fragmented heap, which moved both the command and the baseline by more
	// than the size does (a 1k run first on a fresh heap reads three times cheaper per element).
	const size_t projectSize = 10000;
	const ClassifiedProject project = MakeClassifiedProject (projectSize);
	std::printf ("GetClassificationsOfElements in 2 systems on %zu walls vs writing the same answer with the JSON library alone\n", projectSize);
	double perElementFirst = 0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		const std::vector<API_Guid> asked (project.elements.begin (), project.elements.begin () + count);
		const nlohmann::json parameters = { { "elements", GuidItems ("elementId", asked) },
											{ "classificationSystemIds", GuidItems ("classificationSystemId", project.systems) } };
		const nlohmann::ordered_json answer =
			nlohmann::ordered_json::parse (ExecuteRequest ("GetClassificationsOfElements", parameters))["result"]["addOnCommandResponse"];
		size_t classified = 0;
		size_t unclassified = 0;
		for (const auto& element : answer["elementClassifications"])
			for (const auto& entry : element["classificationIds"]) {
				if (!entry.contains ("classificationItemId"))
					continue;
				if (entry["classificationItemId"]["guid"] == "00000000-0000-0000-0000-000000000000")
					++unclassified;
				else
					++classified;
			}
		if (classified + unclassified != count * 2 || unclassified != count / 2) {
			std::printf ("  %zu classified and %zu unclassified answers of %zu: the project is not what the benchmark measures\n",
						 classified, unclassified, count * 2);
			return 1;
		}
		const double baseline = MedianSeconds (7, [&] {
			const nlohmann::ordered_json built = answer;
			if (built.dump ().empty ())
				std::abort ();
		});
		const double command = MedianSeconds (7, [&] { ExecuteRequest ("GetClassificationsOfElements", parameters); });
		const double ratio = command / baseline;
		std::printf ("  %zu elements, %zu answers: baseline %.3f ms, command %.3f ms, ratio %.2f (goal <= 3.0)%s\n", count,
					 classified + unclassified, baseline * 1e3, command * 1e3, ratio, ratio <= 3.0 ? "" : "  OVER");
		if (perElementFirst == 0)
			perElementFirst = command / double (count);
		else
			std::printf ("  cost per element, 10k over 1k: %.2f (1.0 is linear)\n", (command / double (count)) / perElementFirst);
	}

	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
