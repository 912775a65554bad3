// GetAnalyticalMemberDetails of every member of generated projects of 1k and 10k elements (columns,
// beams, walls and slabs in turn, laid out as frames whose beams rest on the columns), in-process
// through the JSON interface, against writing the same answer with the JSON library alone; prints
// the ratio (goal: at most 3) and how the cost per member grows (1.0 is linear). The first call,
// which generates the model with its connections, is shown apart.
#include "BenchRuns.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Four consecutive elements share one 6 m cell, with 100 cells to a row. Element 405 is in cell
// 101, so x = 6 and y = 6, and as 405 % 4 is 1 it is a beam from (6, 6) to (10, 6). The elements
// stay inside their cell, so a larger project adds more frames rather than more contacts per
// member.
std::vector<API_Guid> MakeFramesProject (size_t elementCount)
{
	// Clears the previous round's elements, so that the 10k project does not also hold the 1k one.
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	std::vector<API_Guid> guids;
	guids.reserve (elementCount);
	for (size_t i = 0; i < elementCount; ++i) {
		const size_t cell = i / 4;
		const double x = double (cell % 100) * 6.0;
		const double y = double (cell / 100) * 6.0;
		switch (i % 4) {
			case 0: guids.push_back (acstub::AddColumn ({ x, y }, 0.3, 0.3, 3.0)); break;
			case 1: guids.push_back (acstub::AddBeam ({ x, y }, { x + 4.0, y }, 0.3, 0.5, 3.0)); break;
			case 2: guids.push_back (acstub::AddWall ({ x, y + 1.0 }, { x + 4.0, y + 1.0 }, 0.2, 3.0)); break;
			default: guids.push_back (acstub::AddSlab ({ { { x, y + 1.5 }, { x + 4.0, y + 1.5 }, { x + 4.0, y + 4.5 }, { x, y + 4.5 } } }, 0.2, 3.0)); break;
		}
	}
	return guids;
}

// Times are in seconds for a whole request; main divides them by the member count.
struct Figures {
	double first = 0.0;
	double command = 0.0;
	double ratio = 0.0;
};

Figures Measure (const nlohmann::json& parameters, size_t expected)
{
	Figures figures;
	// The first request is timed once and on its own, because repeating it would no longer include
	// generating the model.
	const auto start = std::chrono::steady_clock::now ();
	const std::string firstAnswer = ExecuteRequest ("GetAnalyticalMemberDetails", parameters);
	figures.first = std::chrono::duration<double> (std::chrono::steady_clock::now () - start).count ();
	// The ordered type keeps the keys in the order of the answer, so the baseline writes them in
	// that same order.
	const nlohmann::ordered_json answer = nlohmann::ordered_json::parse (firstAnswer)["result"]["addOnCommandResponse"];
	if (!answer.contains ("analyticalMembers") || answer["analyticalMembers"].size () != expected)
		std::abort ();
	// A member answered with an error would make the timing stand for less work, so one such item
	// ends the run.
	for (const nlohmann::ordered_json& item : answer["analyticalMembers"])
		if (item.contains ("error"))
			std::abort ();
	// Copying the parsed answer stands for building it, and dump for writing it. Testing the text
	// also makes use of the result.
	const double baseline = MedianSeconds (5, [&] {
		const nlohmann::ordered_json built = answer;
		if (built.dump ().empty ())
			std::abort ();
	});
	figures.command = MedianSeconds (5, [&] { ExecuteRequest ("GetAnalyticalMemberDetails", parameters); });
	// With a command of 6 ms and a baseline of 2 ms the ratio is 3.00, which still meets the goal.
	// Going over only adds a mark to the printed line; the exit code stays 0.
	figures.ratio = figures.command / baseline;
	std::printf ("    GetAnalyticalMemberDetails: %zu members, first call (generating the model) %.3f ms, baseline %.3f ms, command %.3f ms, "
				 "ratio %.2f (goal <= 3.0)%s\n",
				 expected, figures.first * 1e3, baseline * 1e3, figures.command * 1e3, figures.ratio, figures.ratio <= 3.0 ? "" : "  OVER");
	return figures;
}

}

int main ()
{
	acstub::ResetStandIn ();
	acstub::SetCallRecording (false);
	acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-analytical-member-bench-data").string ());
	// Set before the module is loaded, so the add-on finds this value from its start.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	acstub::AddOnEntryPoints module = acstub::LoadAddOnModule (ORVAK_ADDON_MODULE);
	acstub::StartAddOn (module);

	std::printf ("GetAnalyticalMemberDetails of every member vs writing the same answer with the JSON library alone\n");
	// Zero means that no round has been measured yet, so the 1k round must come first to serve as
	// the reference.
	double firstPerMember = 0.0, commandPerMember = 0.0;
	for (size_t count : { size_t (1000), size_t (10000) }) {
		const std::vector<API_Guid> guids = MakeFramesProject (count);
		std::printf ("  %zu columns, beams, walls and slabs\n", count);
		nlohmann::json elements = nlohmann::json::array ();
		for (const API_Guid& guid : guids)
			elements.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
		const Figures figures = Measure ({ { "elements", elements } }, count);
		const double n = double (count);
		if (firstPerMember == 0.0) {
			firstPerMember = figures.first / n;
			commandPerMember = figures.command / n;
		} else {
			// If 1k members take 2 ms and 10k take 30 ms, the cost per member goes from 2 to 3
			// microseconds and the line shows 1.50.
			std::printf ("  cost per member, 10k over 1k: first call %.2f, command %.2f (1.0 is linear)\n", (figures.first / n) / firstPerMember,
						 (figures.command / n) / commandPerMember);
		}
	}

	// The add-on is stopped while its code is still loaded; unloading comes last.
	acstub::StopAddOn ();
	acstub::UnloadAddOnModule (module);
	return 0;
}
