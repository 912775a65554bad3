// Google Benchmark figures for reading requests and for the commands that take a million ids,
// each beside the JSON library's plain parse of the same text (the yardstick: reading stays within 3x).
// The 2.4 MB CreateMorphs request is read by each parser alone, into the request tree, and as the
// whole request (goals: the tree at 250 MB/s or more, within 3x of the parser the reader uses).
// Figures: request-figures.md.
#include "BenchRuns.hpp"
#include "GSRoot/JsonEvents.hpp"
#include "JsonInterface/RequestTree.hpp"
#include "MorphBenchRequest.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Selection.hpp"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// An array of small objects: the shape of every id list a script sends.
std::string ObjectArrayRequest (size_t objectCount)
{
	std::string body = R"({"command":"API.IsAlive","parameters":{"items":[)";
	body.reserve (body.size () + objectCount * 8 + 4);
	for (size_t i = 0; i < objectCount; ++i)
		body += i == 0 ? R"({"a":1})" : R"(,{"a":1})";
	return body + "]}}";
}

void BM_PlainParseOfObjectArray (benchmark::State& state)
{
	const std::string body = ObjectArrayRequest (size_t (state.range (0)));
	for (auto _ : state)
		benchmark::DoNotOptimize (nlohmann::ordered_json::parse (body));
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

// The whole request: parse, nesting and stop checks, dispatch, answer.
void BM_ReadRequestOfObjectArray (benchmark::State& state)
{
	const std::string body = ObjectArrayRequest (size_t (state.range (0)));
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

// One object of many keys. The yardstick here is the library's map-based tree: its ordered
// tree, which requests are read into, finds keys by a linear scan.
std::string WideObjectRequest (size_t keyCount)
{
	std::string body = R"({"command":"API.IsAlive","parameters":{"items":{)";
	for (size_t i = 0; i < keyCount; ++i)
		body += (i == 0 ? "\"k" : ",\"k") + std::to_string (i) + "\":1";
	return body + "}}}";
}

void BM_PlainParseOfWideObject (benchmark::State& state)
{
	const std::string body = WideObjectRequest (size_t (state.range (0)));
	for (auto _ : state)
		benchmark::DoNotOptimize (nlohmann::json::parse (body));
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

void BM_ReadRequestOfWideObject (benchmark::State& state)
{
	const std::string body = WideObjectRequest (size_t (state.range (0)));
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

BENCHMARK (BM_PlainParseOfWideObject)->Arg (10000)->Arg (100000)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ReadRequestOfWideObject)->Arg (10000)->Arg (100000)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_PlainParseOfObjectArray)->Arg (10000)->Arg (100000)->Arg (400000)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_ReadRequestOfObjectArray)->Arg (10000)->Arg (100000)->Arg (400000)->Unit (benchmark::kMillisecond);

// ---- the CreateMorphs request of one 40,000-triangle body (2.4 MB) -----------------------------

const std::string& MorphRequestText (const std::string& command)
{
	static std::map<std::string, std::string> texts;
	auto known = texts.find (command);
	if (known == texts.end ())
		known = texts.emplace (command, RequestText (command, MorphBenchRequest (MorphBenchTorus { 100, 200 }))).first;
	return known->second;
}

void BM_MorphRequestPlainParseDocument (benchmark::State& state)
{
	const std::string& body = MorphRequestText ("CreateMorphs");
	for (auto _ : state)
		benchmark::DoNotOptimize (nlohmann::ordered_json::parse (body));
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
	state.counters["textBytes"] = double (body.size ());
}

// The library's event parser with no handler work: what any reader built on its events costs at least.
void BM_MorphRequestPlainParseEvents (benchmark::State& state)
{
	const std::string& body = MorphRequestText ("CreateMorphs");
	for (auto _ : state) {
		nlohmann::detail::json_sax_acceptor<nlohmann::json> acceptor;
		benchmark::DoNotOptimize (nlohmann::json::sax_parse (body, &acceptor));
	}
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

void BM_MorphRequestPlainParseSimdjson (benchmark::State& state)
{
	const std::string& body = MorphRequestText ("CreateMorphs");
	simdjson::dom::parser parser;
	for (auto _ : state) {
		simdjson::dom::element root;
		benchmark::DoNotOptimize (parser.parse (body).get (root));
	}
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

// The stand-in's reader handing every value to a handler that keeps none: the reading without the tree.
class IgnoredEvents : public GS::JsonText::Events {
public:
	bool null () override { return true; }
	bool boolean (bool) override { return true; }
	bool number_integer (number_integer_t) override { return true; }
	bool number_unsigned (number_unsigned_t) override { return true; }
	bool number_float (number_float_t, const string_t&) override { return true; }
	bool string (string_t&) override { return true; }
	bool binary (binary_t&) override { return true; }
	bool start_object (std::size_t) override { return true; }
	bool key (string_t&) override { return true; }
	bool end_object () override { return true; }
	bool start_array (std::size_t) override { return true; }
	bool end_array () override { return true; }
	bool parse_error (std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void BM_MorphRequestReaderEvents (benchmark::State& state)
{
	const std::string& body = MorphRequestText ("CreateMorphs");
	for (auto _ : state) {
		IgnoredEvents events;
		benchmark::DoNotOptimize (GS::JsonText::ReadEvents (body, events));
	}
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

// The text into the request tree the command is handed, as the interface reads it.
void BM_MorphRequestIntoTree (benchmark::State& state)
{
	const std::string& body = MorphRequestText ("CreateMorphs");
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::JsonInterface::ReadRequestTree (body));
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

void EnsureAddOnStarted ();

// The whole request to a command the add-on does not have: reading and answering, nothing else.
void BM_MorphRequestOfUnknownCommand (benchmark::State& state)
{
	EnsureAddOnStarted ();
	const std::string& body = MorphRequestText ("NoSuchMorphCommand");
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

// The whole request with its undoable step refused: reading, the schema check and the answer.
void BM_MorphRequestWithStepRefused (benchmark::State& state)
{
	EnsureAddOnStarted ();
	acstub::ResetProject ();
	const std::string& body = MorphRequestText ("CreateMorphs");
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Always);
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	acstub::ClearFaults ();
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

// The whole request, the morph created; each creation is undone, untimed.
void BM_MorphRequestWhole (benchmark::State& state)
{
	EnsureAddOnStarted ();
	acstub::ResetProject ();
	const std::string& body = MorphRequestText ("CreateMorphs");
	for (auto _ : state) {
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
		state.PauseTiming ();
		std::string title;
		if (acstub::UndoLastStep (title) != NoError)
			state.SkipWithError ("CreateMorphs made no undoable step");
		state.ResumeTiming ();
	}
	state.SetBytesProcessed (int64_t (state.iterations ()) * int64_t (body.size ()));
}

BENCHMARK (BM_MorphRequestPlainParseDocument)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestPlainParseEvents)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestPlainParseSimdjson)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestReaderEvents)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestIntoTree)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestOfUnknownCommand)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestWithStepRefused)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MorphRequestWhole)->Unit (benchmark::kMillisecond);

// ---- commands over many ids, on a project of that many walls ------------------------------------

std::vector<API_Guid> WallProject (size_t wallCount)
{
	acstub::ClearProject ();
	acstub::SetStory (0, 0.0, "Ground Floor");
	std::vector<API_Guid> guids;
	guids.reserve (wallCount);
	for (size_t i = 0; i < wallCount; ++i) {
		const double x = double (i % 1000);
		const double y = double (i / 1000);
		guids.push_back (acstub::AddWall ({ x, y }, { x + 0.9, y }, 0.3, 3.0));
	}
	return guids;
}

void EnsureAddOnStarted ()
{
	static const bool started = [] {
		acstub::ResetStandIn ();
		acstub::SetCallRecording (false);
		acstub::SetDataFolder ((std::filesystem::temp_directory_path () / "orvak-request-bench-data").string ());
		setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
		acstub::StartAddOn (acstub::LoadAddOnModule (ORVAK_ADDON_MODULE));
		return true;
	} ();
	benchmark::DoNotOptimize (started);
}

std::string CommandRequest (const std::string& name, const nlohmann::json& parameters)
{
	nlohmann::json request = { { "command", "API.ExecuteAddOnCommand" },
							   { "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", name } } },
												 { "addOnCommandParameters", parameters } } } };
	return request.dump ();
}

nlohmann::json ElementIdItems (const std::vector<API_Guid>& guids)
{
	nlohmann::json items = nlohmann::json::array ();
	for (const API_Guid& guid : guids)
		items.push_back ({ { "elementId", { { "guid", APIGuidToString (guid).ToUTF8 () } } } });
	return items;
}

// Selects every wall, then deselects half of them again.
void BM_ChangeSelectionOfEveryWall (benchmark::State& state)
{
	EnsureAddOnStarted ();
	const std::vector<API_Guid> guids = WallProject (size_t (state.range (0)));
	const nlohmann::json items = ElementIdItems (guids);
	const nlohmann::json half (items.begin (), items.begin () + items.size () / 2);
	const std::string body = CommandRequest ("ChangeSelectionOfElements", { { "addElementsToSelection", items }, { "removeElementsFromSelection", half } });
	for (auto _ : state) {
		acstub::SetSelection ({});
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	}
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

void BM_HighlightEveryWall (benchmark::State& state)
{
	EnsureAddOnStarted ();
	const std::vector<API_Guid> guids = WallProject (size_t (state.range (0)));
	const nlohmann::json colors (guids.size (), nlohmann::json::array ({ 10, 20, 30, 255 }));
	const std::string body = CommandRequest ("HighlightElements", { { "elements", ElementIdItems (guids) }, { "highlightedColors", colors } });
	for (auto _ : state)
		benchmark::DoNotOptimize (acstub::HandleJsonRequest (body));
	state.SetItemsProcessed (state.iterations () * state.range (0));
}

BENCHMARK (BM_ChangeSelectionOfEveryWall)->Arg (10000)->Arg (100000)->Arg (1000000)->Unit (benchmark::kMillisecond)->Iterations (1);
BENCHMARK (BM_HighlightEveryWall)->Arg (10000)->Arg (100000)->Arg (1000000)->Unit (benchmark::kMillisecond)->Iterations (1);

}

BENCHMARK_MAIN ();
