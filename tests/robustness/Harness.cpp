// Feeds every registered command valid, broken and extreme inputs, and failing platform calls,
// through the JSON interface in-process, and reports each answer that crashes, hangs, breaks the
// command's published schema, lets refused input reach Execute, hides a failed undoable step or
// leaves the model changed after a whole-command error.
//
//   robustness_harness [--seed N] [--valid N] [--faults N] [--corpus DIR] [--module FILE]
//                      [--call-seconds N] [--many-items N] [--http PORT] [--shard K/N] [--skip COMMAND]...
//                      [--verbose]
//
// With --shard K/N only every N-th command from the K-th on (counting from 0) is exercised, so
// that N runs side by side cover the command table.
// With --http the requests go to an archicad-host already listening on the port.
// --many-items sets the length of the overlong arrays (10000 unless given).
// --skip leaves a command out of the run (once per command), so that the commands after one whose
// case hangs are still reached.
// First, before the libraries that use it.
// Under the sanitizers GCC warns inside <regex> of a std::function that its regex compiler copies
// before setting: the header is not ours, and the copy is never called.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include "SchemaInstances.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/ProjectStateDigest.hpp"

#define VALIJSON_USE_EXCEPTIONS 1
#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validator.hpp>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>
#include <utility>
#include <unistd.h>

using robustness::Json;

namespace {

namespace fs = std::filesystem;

struct HarnessOptions {
	std::uint64_t seed = 20261226;
	int           validPerCommand = 3;
	int           faultsPerCommand = 40;
	std::string   corpus;
	std::string   module;
	int           level = 30;
	int           callSeconds = 150;
	int           manyItems = 10000;
	int           httpPort = 0;	// 0: in-process
	bool          verbose = false;
	int           shard = 0;
	int           shards = 1;
	std::set<std::string> skipped;
};

struct CommandUnderTest {
	std::string         name;
	std::string         group;
	std::optional<Json> inputSchema;
	std::optional<Json> responseSchema;
};

struct InjectedFault {
	std::string function;
	int         nth;
	GSErrCode   code;
};

constexpr const char* QuitCall = "ACAPI_ProjectOperation_Quit";

// ---- what the harness is doing, for the reports of a crash or a hang ---------------------

std::mutex currentCaseMutex;

// Never destroyed: the sanitizers' reports at exit still print it.
std::string& CurrentCase ()
{
	static std::string* text = new std::string;
	return *text;
}

void SetCurrentCase (std::string text)
{
	std::lock_guard lock (currentCaseMutex);
	CurrentCase () = std::move (text);
}

void PrintCurrentCase ()
{
	const std::string text = "\nrobustness: the case in progress:\n" + CurrentCase ().substr (0, 4000) + "\n";
	[[maybe_unused]] ssize_t written = ::write (2, text.data (), text.size ());
}

extern "C" void OnFatalSignal (int signalNumber)
{
	PrintCurrentCase ();
	std::signal (signalNumber, SIG_DFL);
	std::raise (signalNumber);
}

// A call that runs past its limit is a finding: the process stops with the case that hung.
class CallWatchdog {
public:
	explicit CallWatchdog (int seconds) : limit (seconds), thread ([this] { Watch (); }) {}
	~CallWatchdog ()
	{
		{
			std::lock_guard lock (mutex);
			stopping = true;
		}
		changed.notify_all ();
		thread.join ();
	}

	void Arm ()
	{
		std::lock_guard lock (mutex);
		deadline = std::chrono::steady_clock::now () + limit;
		armed = true;
		changed.notify_all ();
	}

	void Disarm ()
	{
		std::lock_guard lock (mutex);
		armed = false;
		changed.notify_all ();
	}

private:
	void Watch ()
	{
		std::unique_lock lock (mutex);
		while (!stopping) {
			if (!armed) {
				changed.wait (lock);
				continue;
			}
			if (changed.wait_until (lock, deadline) == std::cv_status::timeout && armed && std::chrono::steady_clock::now () >= deadline) {
				std::fprintf (stderr, "\nrobustness: a call ran longer than %d s\n", int (limit.count ()));
				PrintCurrentCase ();
				// The main thread waits in the call: what it printed so far is not lost with the exit.
				std::cout.flush ();
				std::_Exit (3);
			}
		}
	}

	std::chrono::seconds limit;
	std::mutex mutex;
	std::condition_variable changed;
	std::chrono::steady_clock::time_point deadline;
	bool armed = false;
	bool stopping = false;
	std::thread thread;
};

// ---- schemas ------------------------------------------------------------------------------

// The shared definitions become members of the schema's root, as the host resolves "#/Name".
class SchemaChecker {
public:
	SchemaChecker (const Json& schema, const Json& definitions)
	{
		root = schema;
		if (root.is_object ())
			for (const auto& [name, definition] : definitions.items ())
				if (!root.contains (name))
					root[name] = definition;
		plain = nlohmann::json::parse (root.dump ());
		valijson::SchemaParser parser;
		valijson::adapters::NlohmannJsonAdapter adapter (plain);
		parser.populateSchema (adapter, compiled);
	}

	std::optional<std::string> Mismatch (const nlohmann::json& value) const
	{
		valijson::Validator validator;
		valijson::ValidationResults results;
		valijson::adapters::NlohmannJsonAdapter adapter (value);
		if (validator.validate (compiled, adapter, &results))
			return std::nullopt;
		valijson::ValidationResults::Error error;
		std::string text = "does not match";
		if (results.popError (error)) {
			text.clear ();
			for (const std::string& part : error.context)
				text += part;
			text += ": " + error.description;
		}
		return text;
	}

private:
	Json            root;
	nlohmann::json  plain;
	valijson::Schema compiled;
};

std::string ReadFile (const fs::path& path)
{
	std::ifstream stream (path, std::ios::binary);
	std::stringstream text;
	text << stream.rdbuf ();
	return text.str ();
}

// The documentation files are JavaScript assignments around JSON.
Json ParseAssignedJson (const std::string& text)
{
	const size_t start = text.find ('=');
	const size_t end = text.rfind (';');
	return Json::parse (text.substr (start + 1, end - start - 1));
}

// ---- requests ------------------------------------------------------------------------------

Json AddOnRequest (const std::string& command, const Json& parameters)
{
	return { { "command", "API.ExecuteAddOnCommand" },
			 { "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", command } } },
							   { "addOnCommandParameters", parameters } } } };
}

std::string RequestText (const std::string& command, const Json& parameters)
{
	std::string text = AddOnRequest (command, parameters).dump (-1, ' ', false, Json::error_handler_t::replace);
	for (size_t at = text.find (robustness::UnpairedSurrogateMarker); at != std::string::npos;
		 at = text.find (robustness::UnpairedSurrogateMarker, at))
		text.replace (at, robustness::UnpairedSurrogateMarker.size (), "\\ud800");
	return text;
}

// Where a whole-command error may leave part of the project changed: the short, named list of
// outcomes that no add-on can avoid.
struct StateChangeException {
	const char* command;		// the command it applies to; nullptr: any command
	const char* faultFunction;	// the call that was made to fail; nullptr: any call
	const char* sessionPart;	// the part of the project state it may leave changed; nullptr: all of it
	const char* why;
};

constexpr StateChangeException StateChangeExceptions[] = {
	{ nullptr, "ACAPI_Database_ChangeCurrentDatabase", "currentWindow",
	  "when the switch back to the starting database is the refused call, nothing is left to switch back with" },
	{ "SetStories", nullptr, nullptr,
	  "it rebuilds the live story structure one story command at a time, with no undoable step of its own: the "
	  "commands that succeeded before a refused one stay, one Undo of the user's takes them back" },
	{ "SetGridSettings", "ACAPI_Window_GetGridSettings", nullptr,
	  "the settings are read back after the step: when that read is refused, the change stays and the answer says so" },
	{ "SetGridSettings", "ACAPI_Database_GetCurrentDatabase", nullptr,
	  "the answer names the current database, read after the step: when that read is refused, the change stays" },
	{ "Set3DFilterAndCutSettings", "ACAPI_View_Get3DImageSets", nullptr,
	  "the settings are read back after the step: when that read is refused, the change stays and the answer says so" },
	{ "SetPlaceSettings", "ACAPI_GeoLocation_GetPlaceSets", nullptr,
	  "the place settings are read back after the step: when that read is refused, the change stays and the answer says so" },
	// The Favorites folder commands write their answer from the folder after Archicad changed it and
	// do not reverse the change when a read for the answer is refused (the move answers that it was made).
	{ "CreateFavoriteFolder", "ACAPI::Favorite::FavoriteFolder::GetName", nullptr,
	  "the new folder is read for the answer after Archicad made it: when that read is refused, the folder stays" },
	{ "RenameFavoriteFolder", "ACAPI::Favorite::FavoriteManager::GetRootFolder", nullptr,
	  "the renamed folder is looked up for the answer after Archicad renamed it: when that fails, the new name stays" },
	{ "RenameFavoriteFolder", "ACAPI::Favorite::FavoriteFolder::GetName", nullptr,
	  "the renamed folder is looked up for the answer after Archicad renamed it: when that fails, the new name stays" },
	{ "RenameFavoriteFolder", "ACAPI::Favorite::Favorite::GetName", nullptr,
	  "the renamed folder's Favorites are read for the answer after the rename: when that fails, the new name stays" },
	{ "MoveFavoriteFolder", "ACAPI::Favorite::FavoriteFolder::IsRoot", nullptr,
	  "the new path is read after the move's step: when that read is refused, the move stays and the answer says so" },
	{ "MoveFavoriteFolder", "ACAPI::Favorite::FavoriteFolder::GetName", nullptr,
	  "the new path is read after the move's step: when that read is refused, the move stays and the answer says so" },
	{ "MoveFavoriteFolder", "ACAPI::Favorite::FavoriteFolder::GetParentFolder", nullptr,
	  "the new path is read after the move's step: when that read is refused, the move stays and the answer says so" },
	{ "RenameNavigatorItem", "ACAPI_Navigator_GetNavigatorItem", nullptr,
	  "a navigator item's new name or ID is read back after Archicad changed it, with no undoable step: when that read "
	  "is refused, the change stays and the answer says so" },
	{ "ModifyMEPPreferenceTables", nullptr, nullptr,
	  "every table added, changed or deleted is an undoable step of its own, and so are the reference id and the angle "
	  "deletions: a table change stops at its first refused setter with the changes before it kept, and the ids or "
	  "angles deleted before a refused deletion stay deleted; each answer item says so" },
};

// With exceptions false the list is set aside, as for a case planted to prove that the harness
// finds a change.
bool IsSameProjectState (const std::string& command, const std::string& before, const std::string& after,
						 const std::optional<InjectedFault>& fault, bool exceptions)
{
	if (before == after)
		return true;
	if (!exceptions)
		return false;
	Json beforeState = Json::parse (before);
	Json afterState = Json::parse (after);
	for (const StateChangeException& exception : StateChangeExceptions) {
		if (exception.command != nullptr && command != exception.command)
			continue;
		// A command's own disclosed partial commit holds whatever refused the change, Archicad's
		// model as much as an injected fault; the other exceptions are about a refused call.
		if (!fault.has_value () && (exception.command == nullptr || exception.faultFunction != nullptr))
			continue;
		if (exception.faultFunction != nullptr && fault->function != exception.faultFunction)
			continue;
		if (exception.sessionPart == nullptr)
			return true;
		beforeState["session"].erase (exception.sessionPart);
		afterState["session"].erase (exception.sessionPart);
	}
	return beforeState == afterState;
}

bool HoldsError (const Json& value)
{
	if (value.is_object ()) {
		if (value.contains ("error"))
			return true;
		for (const auto& [key, child] : value.items ())
			if (HoldsError (child))
				return true;
	} else if (value.is_array ()) {
		for (const Json& child : value)
			if (HoldsError (child))
				return true;
	}
	return false;
}

// An error item, or a failed execution result, as the whole answer.
bool IsWholeCommandError (const Json& response)
{
	if (!response.is_object () || !response.contains ("error"))
		return false;
	for (const auto& [key, value] : response.items ())
		if (key != "error" && key != "success")
			return false;
	return true;
}

// ---- the two ways in ------------------------------------------------------------------------

// What the harness needs of Archicad: send a request, read and reset the project, inject faults.
class Route {
public:
	virtual ~Route () = default;
	virtual std::string Send (const std::string& body) = 0;
	virtual std::string ProjectText () = 0;
	// Equal digests, equal texts; the text is read only where the digests differ.
	virtual std::string ProjectDigest () { return std::to_string (std::hash<std::string> () (ProjectText ())); }
	virtual void        ResetProject () = 0;
	virtual void        InjectFault (const InjectedFault& fault) = 0;
	virtual void        ClearFaults () = 0;
	virtual void        ClearCallLog () = 0;
	virtual std::vector<std::string> CalledFunctions () = 0;
	// A guid that existed in the project and no longer does.
	virtual std::string DeletedGuid () = 0;
	// Stops and starts the add-on again, as a new Archicad session does (in-process only).
	virtual void        RestartAddOn () {}
};

// The dispatch archicad-host uses, called directly: fast, and seen by the sanitizers.
class InProcessRoute : public Route {
public:
	InProcessRoute (const std::string& modulePath, int level, const fs::path& dataFolder)
	{
		acstub::ResetStandIn ();
		// Every case runs with the model's checks of itself; a broken invariant fails its request.
		acstub::SetModelChecks (true);
		acstub::SetDataFolder (dataFolder.string ());
		acstub::SetMainVersion (UInt16 (level));
		acstub::SetHttpPort (UInt16 (19723));
		module = acstub::LoadAddOnModule (modulePath);
		acstub::StartAddOn (module);
		acstub::OpenSampleProject ();
	}

	~InProcessRoute () override
	{
		acstub::StopAddOn ();
		acstub::UnloadAddOnModule (module);
	}

	std::string Send (const std::string& body) override { return acstub::HandleJsonRequest (body); }
	void RestartAddOn () override
	{
		acstub::StopAddOn ();
		acstub::StartAddOn (module);
	}
	std::string ProjectText () override { return acstub::ProjectStateText (); }
	std::string ProjectDigest () override { return acstub::ProjectStateDigest (); }
	void ResetProject () override { acstub::OpenSampleProject (); }
	void InjectFault (const InjectedFault& fault) override
	{
		acstub::InjectFault (fault.function, fault.code, acstub::FaultMode::Nth, fault.nth);
	}
	void ClearFaults () override { acstub::ClearFaults (); }
	void ClearCallLog () override { acstub::ClearCallLog (); }
	std::vector<std::string> CalledFunctions () override
	{
		std::vector<std::string> functions;
		for (const acstub::CallRecord& call : acstub::GetCallLog ())
			functions.push_back (call.function);
		return functions;
	}
	std::string DeletedGuid () override
	{
		const API_Guid gone = acstub::AddWall ({ 0.0, 0.0 }, { 1.0, 0.0 }, 0.2, 3.0);
		acstub::RemoveElement (gone);
		acstub::OpenSampleProject ();
		return APIGuidToString (gone).ToUTF8 ();
	}

private:
	acstub::AddOnEntryPoints module;
};

// A running archicad-host over HTTP, the way a user's script reaches it.
class HttpRoute : public Route {
public:
	HttpRoute (int port, const fs::path& workFolder) :
		client ("127.0.0.1", port),
		sample ((workFolder / "sample.json").string ())
	{
		client.set_read_timeout (600, 0);
		Host ("Host.SaveProject", { { "path", sample } });
	}

	std::string Send (const std::string& body) override
	{
		httplib::Result result = client.Post ("/", body, "application/json");
		if (!result)
			throw std::runtime_error ("the host did not answer: " + httplib::to_string (result.error ()));
		return result->body;
	}
	std::string ProjectText () override { return Host ("Host.GetProjectState", Json::object ())["state"]; }
	void ResetProject () override { Host ("Host.OpenProject", { { "path", sample } }); }
	void InjectFault (const InjectedFault& fault) override
	{
		Host ("Host.InjectFault", { { "function", fault.function }, { "code", fault.code }, { "mode", "Nth" }, { "nth", fault.nth } });
	}
	void ClearFaults () override { Host ("Host.ClearFaults", Json::object ()); }
	void ClearCallLog () override { Host ("Host.ClearCallLog", Json::object ()); }
	std::vector<std::string> CalledFunctions () override
	{
		std::vector<std::string> functions;
		// The answer is kept in a variable: a range over a member of the temporary would outlive it.
		const Json log = Host ("Host.GetCallLog", Json::object ());
		for (const Json& call : log["calls"])
			functions.push_back (call["function"]);
		return functions;
	}
	// Over HTTP a guid that no object of the project has serves as well as a deleted one.
	std::string DeletedGuid () override { return "0BADF00D-0000-4000-8000-00000000D1ED"; }

private:
	Json Host (const std::string& command, const Json& parameters)
	{
		const Json answer = Json::parse (Send (Json { { "command", command }, { "parameters", parameters } }.dump ()));
		if (!answer.value ("succeeded", false))
			throw std::runtime_error (command + " failed: " + answer.dump ());
		return answer.value ("result", Json::object ());
	}

	httplib::Client client;
	std::string     sample;
};

class Harness {
public:
	Harness (HarnessOptions options) : options (std::move (options)), watchdog (this->options.callSeconds) {}

	int Run ();

private:
	void Start ();
	void LoadCommands ();
	void CollectIds ();
	bool IsUnchanged (const std::string& command, const std::optional<InjectedFault>& fault);
	void ReplayCorpus ();
	void ReplayFlow (const std::string& label, const Json& flow);
	void Exercise (const CommandUnderTest& command, robustness::InstanceMaker& maker);
	void ExerciseFaults (const CommandUnderTest& command, const Json& parameters);
	// Answers the add-on command's response, or nothing when the envelope failed.
	std::optional<Json> RunCase (const CommandUnderTest& command, const Json& parameters, const std::string& label,
								 const std::optional<InjectedFault>& fault = std::nullopt);
	void Report (const CommandUnderTest& command, const std::string& label, const std::string& request, const std::string& problem);

	HarnessOptions options;
	CallWatchdog   watchdog;
	std::unique_ptr<Route> route;
	fs::path       workFolder;
	Json           definitions;
	std::vector<CommandUnderTest> commands;
	std::map<std::string, std::unique_ptr<SchemaChecker>> inputCheckers;
	std::map<std::string, std::unique_ptr<SchemaChecker>> responseCheckers;
	robustness::IdPools ids;
	std::vector<std::string> calledFunctions;	// by the last case's request
	bool                     projectTouched = true;	// since the last reset
	std::optional<Json>      cleanResponse;		// of the input that faults are injected into
	std::string              resetState;		// the project as each case finds it
	std::string              resetDigest;		// and its digest
	// The finding that a planted case must give, while it runs.
	struct PlantedFinding {
		std::string finding;
		bool        found = false;
	};
	std::optional<PlantedFinding> planted;
	int cases = 0;
	int findings = 0;

	// Per command group, in the order of the table: what the test budget reads.
	struct GroupFigures {
		int    commands = 0;
		int    cases = 0;
		double seconds = 0.0;
	};
	std::vector<std::pair<std::string, GroupFigures>> groupFigures;
	GroupFigures& FiguresOf (const std::string& group);
	void PrintGroupFigures () const;
};

Harness::GroupFigures& Harness::FiguresOf (const std::string& group)
{
	for (auto& [name, figures] : groupFigures)
		if (name == group)
			return figures;
	return groupFigures.emplace_back (group, GroupFigures {}).second;
}

void Harness::PrintGroupFigures () const
{
	for (const auto& [name, figures] : groupFigures) {
		char line[256];
		std::snprintf (line, sizeof (line), "robustness: group \"%s\": %d commands, %d cases, %.2f s\n", name.c_str (),
					   figures.commands, figures.cases, figures.seconds);
		std::cout << line;
	}
}

void Harness::Start ()
{
	workFolder = fs::temp_directory_path () / ("orvak-robustness-" + std::to_string (::getpid ()));
	fs::create_directories (workFolder / "scratch");
	// Read from the folder it was given in, before the scratch folder becomes the current one.
	if (!options.corpus.empty ())
		options.corpus = fs::absolute (options.corpus).string ();
	// Whatever a relative path in an input names lands in the scratch folder, not in the checkout.
	fs::current_path (workFolder / "scratch");
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 0);
	if (options.httpPort != 0)
		route = std::make_unique<HttpRoute> (options.httpPort, workFolder);
	else
		route = std::make_unique<InProcessRoute> (options.module, options.level, workFolder / "data");
}

void Harness::LoadCommands ()
{
	const fs::path docs = workFolder / "docs";
	fs::create_directories (docs);
	const Json answer = Json::parse (route->Send (
		AddOnRequest ("GenerateDocumentation", { { "destinationFolder", docs.string () } }).dump ()));
	if (!answer.value ("succeeded", false))
		throw std::runtime_error ("GenerateDocumentation failed: " + answer.dump ());
	definitions = ParseAssignedJson (ReadFile (docs / "common_schema_definitions.js"));
	int commandIndex = 0;
	for (const Json& group : ParseAssignedJson (ReadFile (docs / "command_definitions.js"))) {
		for (const Json& record : group["commands"]) {
			CommandUnderTest command;
			command.name = record["name"];
			command.group = group.value ("name", std::string ());
			if (!record["inputScheme"].is_null ())
				command.inputSchema = record["inputScheme"];
			if (!record["outputScheme"].is_null ())
				command.responseSchema = record["outputScheme"];
			if (commandIndex++ % options.shards != options.shard || options.skipped.contains (command.name))
				continue;
			if (command.inputSchema)
				inputCheckers[command.name] = std::make_unique<SchemaChecker> (*command.inputSchema, definitions);
			if (command.responseSchema)
				responseCheckers[command.name] = std::make_unique<SchemaChecker> (*command.responseSchema, definitions);
			commands.push_back (std::move (command));
		}
	}
}

void CollectGuids (const Json& value, std::vector<std::string>& into)
{
	if (value.is_string ()) {
		const std::string& text = value.get_ref<const std::string&> ();
		if (text.size () == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-')
			into.push_back (text);
	} else if (value.is_structured ()) {
		for (const Json& child : value)
			CollectGuids (child, into);
	}
}

// The ids of the sample project: each listed object's own "guid", by the part of the file that
// lists it; guids it merely refers to count as others.
void Harness::CollectIds ()
{
	const Json project = Json::parse (route->ProjectText ())["project"];
	for (const auto& [key, value] : project.items ()) {
		std::vector<std::string>& pool = key == "elements" ? ids.elements
									   : key == "databases" ? ids.databases
									   : key == "attributes" ? ids.attributes
									   : ids.others;
		if (!value.is_array ())
			continue;
		for (const Json& item : value) {
			if (item.is_object () && item.contains ("guid") && item["guid"].is_string ())
				pool.push_back (item["guid"]);
			else
				CollectGuids (item, ids.others);
		}
	}
	if (std::string gone = route->DeletedGuid (); !gone.empty ())
		ids.deleted.push_back (gone);
}

// Compares the project with the state every case starts from, by digest first. That state is read
// once; should the project differ from it, the project is read again after a fresh reset, so that
// whatever a reset leaves as it was (and an earlier case changed) is not taken for this case's change.
bool Harness::IsUnchanged (const std::string& command, const std::optional<InjectedFault>& fault)
{
	if (route->ProjectDigest () == resetDigest)
		return true;
	const std::string after = route->ProjectText ();
	if (after == resetState)
		return true;
	route->ResetProject ();
	return IsSameProjectState (command, route->ProjectText (), after, fault, !planted.has_value ());
}

void Harness::Report (const CommandUnderTest& command, const std::string& label, const std::string& request, const std::string& problem)
{
	if (planted.has_value () && problem.find (planted->finding) != std::string::npos) {
		planted->found = true;
		std::cout << "PLANTED " << command.name << " [" << label << "]: found as planted: " << problem << "\n";
		return;
	}
	++findings;
	std::cout << "FINDING " << command.name << " [" << label << "]: " << problem << "\n  request: "
			  << request.substr (0, 2000) << (request.size () > 2000 ? "..." : "") << "\n";
}

std::optional<Json> Harness::RunCase (const CommandUnderTest& command, const Json& parameters, const std::string& label,
									  const std::optional<InjectedFault>& fault)
{
	++cases;
	route->ClearFaults ();
	// A case that made no platform call left the project as the reset made it.
	if (projectTouched)
		route->ResetProject ();
	projectTouched = true;
	const std::string request = RequestText (command.name, parameters);
	SetCurrentCase (command.name + " [" + label + "] " + request);
	if (fault.has_value ())
		route->InjectFault (*fault);
	// A quit that went through would end the host under the harness: Archicad refuses it here.
	if (command.name == "QuitArchicad" && !(fault.has_value () && fault->function == QuitCall))
		route->InjectFault ({ QuitCall, 1, APIERR_REFUSEDCMD });
	// The log then holds the command's own calls only.
	route->ClearCallLog ();

	watchdog.Arm ();
	const std::string answerText = route->Send (request);
	watchdog.Disarm ();
	calledFunctions = route->CalledFunctions ();
	projectTouched = !calledFunctions.empty ();
	route->ClearFaults ();
	// Whether the project is as the reset left it; read only where an answer says it must be. Every
	// platform call goes into the call log: a request that made none (refused by the schema check,
	// or by the command before it reached Archicad) cannot have changed the project.
	const bool madeCalls = !calledFunctions.empty ();
	const auto unchanged = [&] { return !madeCalls || IsUnchanged (command.name, fault); };

	if (options.verbose)
		std::cout << "case " << command.name << " [" << label << "] -> " << answerText.substr (0, 160) << "\n";
	Json envelope;
	try {
		envelope = Json::parse (answerText);
	} catch (const Json::exception&) {
		Report (command, label, request, "the answer is not JSON: " + answerText.substr (0, 200));
		return std::nullopt;
	}
	if (!envelope.is_object () || !envelope.contains ("succeeded") || !envelope["succeeded"].is_boolean ()) {
		Report (command, label, request, "the answer is no envelope: " + answerText.substr (0, 200));
		return std::nullopt;
	}

	std::optional<std::string> refused;
	if (auto checker = inputCheckers.find (command.name); checker != inputCheckers.end ())
		refused = checker->second->Mismatch (nlohmann::json::parse (parameters.dump (-1, ' ', false, Json::error_handler_t::replace)));

	if (!envelope["succeeded"].get<bool> ()) {
		const Json& error = envelope["error"];
		if (!error.is_object () || !error["code"].is_number_integer () || !error["message"].is_string ())
			Report (command, label, request, "the error envelope lacks its code or message: " + envelope.dump ());
		else if (error["message"].get<std::string> ().find ("[json.exception") != std::string::npos)
			Report (command, label, request, "a library's exception text reached the answer: " + error["message"].get<std::string> ());
		else if (error["message"].get<std::string> ().rfind ("The model check failed", 0) == 0)
			Report (command, label, request, error["message"].get<std::string> ());
		if (!unchanged ())
			Report (command, label, request, "the request failed but the project changed");
		return std::nullopt;
	}

	if (refused.has_value ())
		Report (command, label, request, "input that the schema refuses (" + *refused + ") reached Execute");
	const Json response = envelope["result"]["addOnCommandResponse"];
	if (auto checker = responseCheckers.find (command.name); checker != responseCheckers.end ()) {
		if (std::optional<std::string> mismatch = checker->second->Mismatch (nlohmann::json::parse (response.dump ())))
			Report (command, label, request, "the answer breaks the response schema (" + *mismatch + "): " + response.dump ().substr (0, 600));
	}
	if (IsWholeCommandError (response) && !unchanged ())
		Report (command, label, request, "the command answered an error but changed the project: " + response.dump ().substr (0, 300));
	if (fault.has_value () && fault->function == "ACAPI_CallUndoableCommand" && !HoldsError (response))
		Report (command, label, request, "a failed undoable step was answered as success: " + response.dump ().substr (0, 300));
	// A refused call that changes the answer without an error in it may be a failure passed off as
	// success, or a documented skip: listed for a reader to judge, not counted.
	if (fault.has_value () && cleanResponse.has_value () && response != *cleanResponse && !HoldsError (response))
		std::cout << "NOTICE " << command.name << " [" << label << "]: the answer changed without an error\n  request: "
				  << request.substr (0, 2000) << "\n  clean: " << cleanResponse->dump ().substr (0, 600)
				  << "\n  answer: " << response.dump ().substr (0, 600) << "\n";
	return response;
}

void Harness::Exercise (const CommandUnderTest& command, robustness::InstanceMaker& maker)
{
	const Json schema = command.inputSchema.value_or (Json::object ());
	std::vector<Json> valids;
	for (int i = 0; i < options.validPerCommand; ++i)
		valids.push_back (command.inputSchema ? maker.Valid (schema) : Json::object ());
	for (size_t i = 0; i < valids.size (); ++i)
		RunCase (command, valids[i], "valid " + std::to_string (i));
	for (const robustness::NamedInput& mutation : maker.Mutations (valids.front ()))
		RunCase (command, mutation.value, mutation.name);
	ExerciseFaults (command, valids.front ());
}

// One run per platform call the valid input makes, with that call failing.
void Harness::ExerciseFaults (const CommandUnderTest& command, const Json& parameters)
{
	cleanResponse = RunCase (command, parameters, "calls of a valid input");
	std::map<std::string, int> seen;
	std::vector<InjectedFault> faults;
	for (const std::string& function : calledFunctions) {
		if (function.rfind ("Host.", 0) == 0)
			continue;
		const int nth = ++seen[function];
		const GSErrCode code = function.rfind ("BM", 0) == 0 ? APIERR_MEMFULL : APIERR_GENERAL;
		faults.push_back ({ function, nth, code });
	}
	if (int (faults.size ()) > options.faultsPerCommand) {
		// Keep every function's first call, then the others in their order, up to the budget.
		std::stable_partition (faults.begin (), faults.end (), [] (const InjectedFault& fault) { return fault.nth == 1; });
		faults.resize (size_t (options.faultsPerCommand));
	}
	for (const InjectedFault& fault : faults)
		RunCase (command, parameters, "fault in " + fault.function + " #" + std::to_string (fault.nth), fault);
	cleanResponse.reset ();
}

// Inputs that once showed a fault run first, every time.
void Harness::ReplayCorpus ()
{
	if (options.corpus.empty () || !fs::is_directory (options.corpus))
		return;
	std::vector<fs::path> files;
	for (const fs::directory_entry& entry : fs::directory_iterator (options.corpus))
		if (entry.path ().extension () == ".json")
			files.push_back (entry.path ());
	std::sort (files.begin (), files.end ());
	for (const fs::path& file : files) {
		const Json entry = Json::parse (ReadFile (file));
		if (entry.contains ("flow")) {
			// A flow serves the code hosting service and drives the palette or a menu: once, in-process.
			if (options.httpPort == 0 && options.shard == 0)
				ReplayFlow ("corpus " + file.filename ().string (), entry["flow"]);
			continue;
		}
		auto command = std::find_if (commands.begin (), commands.end (), [&] (const CommandUnderTest& c) { return c.name == entry["command"]; });
		if (command == commands.end ())
			continue;
		std::optional<InjectedFault> fault;
		if (entry.contains ("fault"))
			fault = InjectedFault { entry["fault"]["function"], entry["fault"].value ("nth", 1),
									GSErrCode (entry["fault"].value ("code", std::int64_t (APIERR_GENERAL))) };
		const std::string label = "corpus " + file.filename ().string ();
		// A planted case proves that the harness still finds what it is there to find: it runs
		// without the list of exceptions and must give the finding it names.
		if (entry.contains ("finding"))
			planted = PlantedFinding { entry["finding"].get<std::string> () };
		const std::optional<Json> response = RunCase (*command, entry["parameters"], label, fault);
		if (planted.has_value ()) {
			const PlantedFinding was = *std::exchange (planted, std::nullopt);
			if (!was.found)
				Report (*command, label, entry["parameters"].dump (), "the planted case gave no finding \"" + was.finding + "\"");
			continue;
		}
		// An entry may say that its answer must report an error, where success once hid a failure.
		if (entry.value ("answersError", false) && response.has_value () && !HoldsError (*response))
			Report (*command, label, entry["parameters"].dump (), "the answer hides the failure: " + response->dump ().substr (0, 300));
	}
}

// ---- flows of the corpus --------------------------------------------------------------------

// "{server}" becomes the loopback service's address, "{level}" the Archicad version, and
// "{repeat:C:N}" N times the character C, in every string of a flow.
Json ExpandFlowText (const Json& value, const std::string& server, int level)
{
	if (value.is_object () || value.is_array ()) {
		Json expanded = value;
		for (auto& item : expanded)
			item = ExpandFlowText (item, server, level);
		return expanded;
	}
	if (!value.is_string ())
		return value;
	std::string text = value.get<std::string> ();
	for (size_t at = text.find ("{server}"); at != std::string::npos; at = text.find ("{server}", at + server.size ()))
		text.replace (at, 8, server);
	for (size_t at = text.find ("{level}"); at != std::string::npos; at = text.find ("{level}", at))
		text.replace (at, 7, std::to_string (level));
	for (size_t at = text.find ("{repeat:"); at != std::string::npos; at = text.find ("{repeat:", at)) {
		const size_t end = text.find ('}', at);
		if (end == std::string::npos || end < at + 11 || text[at + 9] != ':')
			break;
		const std::string repeated (std::stoul (text.substr (at + 10, end - at - 10)), text[at + 8]);
		text.replace (at, end - at + 1, repeated);
		at += repeated.size ();
	}
	return text;
}

std::string DecodeBase64 (const std::string& text)
{
	std::string bytes;
	int bits = 0;
	unsigned value = 0;
	for (const char c : text) {
		const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		const char* found = c != '\0' ? std::strchr (alphabet, c) : nullptr;
		if (found == nullptr)
			continue;
		value = (value << 6) | unsigned (found - alphabet);
		bits += 6;
		if (bits >= 8) {
			bits -= 8;
			bytes.push_back (char ((value >> bits) & 0xFF));
		}
	}
	return bytes;
}

// A flow: the service answers "serve" (path -> {"status", and "json", "text" or "base64"}), the
// add-on's code hosting addresses name it, "restartAddOn" starts the add-on anew, "config" (when given) replaces the palette's config.json,
// then "steps" run in order ({"command", "parameters"}; {"lastPopUpEntry": {"resId", "itemIndex"}} to
// pick a palette popup's last entry; or {"until": step, "alertOtherThan": text, "seconds": N} to
// repeat a step until an alert other than that text shows). The flow must not crash
// or hang, and every text of "expect" must be in the report lines or in an alert.
void Harness::ReplayFlow (const std::string& label, const Json& given)
{
	++cases;
	const CommandUnderTest flowCommand { "(flow)", "", std::nullopt, std::nullopt };
	httplib::Server service;
	const int port = service.bind_to_any_port ("127.0.0.1");
	const std::string server = "http://127.0.0.1:" + std::to_string (port);
	const Json flow = ExpandFlowText (given, server, options.level);
	const Json served = flow.value ("serve", Json::object ());
	service.Get (".*", [&] (const httplib::Request& request, httplib::Response& response) {
		const auto found = served.find (request.path);
		if (found == served.end ()) {
			response.status = 404;
			response.set_content (R"({"message": "Not Found"})", "application/json");
			return;
		}
		response.status = found->value ("status", 200);
		if (found->contains ("json"))
			response.set_content ((*found)["json"].dump (), "application/json");
		else if (found->contains ("base64"))
			response.set_content (DecodeBase64 ((*found)["base64"].get<std::string> ()), "application/zip");
		else
			response.set_content (found->value ("text", std::string ()), "text/plain");
	});
	std::thread listening ([&] { service.listen_after_bind (); });
	while (!service.is_running ())
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	for (const char* name : { "ORVAK_GITHUB_API_URL", "ORVAK_GITHUB_DOWNLOAD_URL", "ORVAK_GITHUB_WEB_URL" })
		setenv (name, server.c_str (), 1);

	const auto host = [&] (const Json& step) {
		const std::string request = Json { { "command", step.value ("command", std::string ()) },
										   { "parameters", step.value ("parameters", Json::object ()) } }.dump ();
		SetCurrentCase (label + ": " + request.substr (0, 2000));
		watchdog.Arm ();
		const std::string answer = route->Send (request);
		watchdog.Disarm ();
		return Json::parse (answer, nullptr, false);
	};
	std::string problem;
	// What the add-on asks the service once per start (the release check) needs a start that sees it.
	if (flow.value ("restartAddOn", false))
		route->RestartAddOn ();
	if (flow.contains ("config")) {
		std::optional<fs::path> config;
		for (const fs::directory_entry& entry : fs::recursive_directory_iterator (workFolder / "data"))
			if (entry.path ().filename () == "config.json")
				config = entry.path ();
		if (config.has_value ())
			std::ofstream (*config) << flow["config"].dump ();
		else
			problem = "the palette wrote no config.json to replace";
	}
	for (const Json& step : flow.value ("steps", Json::array ())) {
		if (!problem.empty ())
			break;
		if (step.contains ("lastPopUpEntry")) {
			// The popup's last entry, as the user picks "Reload scripts..." at the end of the list.
			const Json& popup = step["lastPopUpEntry"];
			size_t count = 0;
			for (const Json& palette : host (Json { { "command", "Host.GetPalettes" } })["result"].value ("palettes", Json::array ()))
				if (palette.value ("resId", 0) == popup.value ("resId", 0))
					for (const Json& item : palette.value ("items", Json::array ()))
						if (item.value ("index", 0) == popup.value ("itemIndex", 0))
							count = item.value ("entries", Json::array ()).size ();
			host (Json { { "command", "Host.SelectPopUpItem" },
						 { "parameters", { { "resId", popup["resId"] }, { "itemIndex", popup["itemIndex"] }, { "value", count } } } });
			continue;
		}
		if (!step.contains ("until")) {
			host (step);
			continue;
		}
		const std::string waiting = step.value ("alertOtherThan", std::string ());
		const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (step.value ("seconds", 30));
		for (;;) {
			host (Json { { "command", "Host.ClearAlerts" } });
			host (step["until"]);
			const Json alerts = host (Json { { "command", "Host.GetAlerts" } }).value ("result", Json::object ()).value ("alerts", Json::array ());
			if (!alerts.empty () && alerts[0].value ("message", std::string ()) != waiting)
				break;
			if (std::chrono::steady_clock::now () > deadline) {
				problem = "no alert but \"" + waiting + "\" came";
				break;
			}
			std::this_thread::sleep_for (std::chrono::milliseconds (100));
		}
	}
	std::string seen = host (Json { { "command", "Host.GetReportLines" } }).value ("result", Json::object ()).dump ();
	seen += host (Json { { "command", "Host.GetAlerts" } }).value ("result", Json::object ()).dump ();
	for (const Json& expected : flow.value ("expect", Json::array ()))
		if (problem.empty () && seen.find (Json (expected).dump ().substr (1, Json (expected).dump ().size () - 2)) == std::string::npos)
			problem = "expected " + expected.dump () + " in the report or an alert; saw " + seen.substr (0, 1500);
	service.stop ();
	listening.join ();
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	for (const char* name : { "ORVAK_GITHUB_DOWNLOAD_URL", "ORVAK_GITHUB_WEB_URL" })
		unsetenv (name);
	route->ResetProject ();
	if (!problem.empty ())
		Report (flowCommand, label, given.dump ().substr (0, 2000), problem);
}

int Harness::Run ()
{
	Start ();
	LoadCommands ();
	CollectIds ();
	route->ResetProject ();
	resetState = route->ProjectText ();
	resetDigest = route->ProjectDigest ();
	ids.scratchFolder = (workFolder / "scratch").string ();
	ReplayCorpus ();
	robustness::InstanceMaker maker (definitions, ids, options.seed, size_t (options.manyItems));
	for (const CommandUnderTest& command : commands) {
		const auto started = std::chrono::steady_clock::now ();
		const int casesBefore = cases;
		Exercise (command, maker);
		GroupFigures& figures = FiguresOf (command.group);
		++figures.commands;
		figures.cases += cases - casesBefore;
		figures.seconds += std::chrono::duration<double> (std::chrono::steady_clock::now () - started).count ();
	}
	route.reset ();
	fs::current_path (fs::temp_directory_path ());
	std::error_code ignored;
	fs::remove_all (workFolder, ignored);
	PrintGroupFigures ();
	std::cout << "robustness: " << commands.size () << " commands, " << cases << " cases, " << findings << " findings (seed "
			  << options.seed << ")\n";
	return findings == 0 ? 0 : 1;
}

HarnessOptions ReadOptions (int argc, char** argv)
{
	HarnessOptions options;
	if (const char* level = std::getenv ("ORVAK_AC_VERSION"))
		options.level = std::atoi (level);
	if (const char* module = std::getenv ("ORVAK_ADDON"))
		options.module = module;
	for (int i = 1; i < argc; i += 2) {
		const std::string flag = argv[i];
		if (flag == "--verbose") {
			options.verbose = true;
			--i;
			continue;
		}
		if (i + 1 >= argc)
			throw std::runtime_error (flag + " needs a value");
		const std::string value = argv[i + 1];
		if (flag == "--seed")
			options.seed = std::stoull (value);
		else if (flag == "--valid")
			options.validPerCommand = std::max (1, std::stoi (value));
		else if (flag == "--faults")
			options.faultsPerCommand = std::stoi (value);
		else if (flag == "--corpus")
			options.corpus = value;
		else if (flag == "--module")
			options.module = value;
		else if (flag == "--http")
			options.httpPort = std::stoi (value);
		else if (flag == "--call-seconds")
			options.callSeconds = std::stoi (value);
		else if (flag == "--skip")
			options.skipped.insert (value);
		else if (flag == "--many-items")
			options.manyItems = std::max (1, std::stoi (value));
		else if (flag == "--shard") {
			const size_t slash = value.find ('/');
			if (slash == std::string::npos)
				throw std::runtime_error ("--shard needs K/N");
			options.shard = std::stoi (value.substr (0, slash));
			options.shards = std::stoi (value.substr (slash + 1));
			if (options.shards < 1 || options.shard < 0 || options.shard >= options.shards)
				throw std::runtime_error ("--shard needs 0 <= K < N");
		}
		else
			throw std::runtime_error ("unknown option " + flag);
	}
	if (options.module.empty () && options.httpPort == 0)
		throw std::runtime_error ("no add-on module: give --module or ORVAK_ADDON");
	return options;
}

}

// Present when a sanitizer runs the harness: its reports then end with the case as well.
extern "C" __attribute__ ((weak)) void __sanitizer_set_death_callback (void (*callback) ());

int main (int argc, char** argv)
{
	if (__sanitizer_set_death_callback != nullptr)
		__sanitizer_set_death_callback (&PrintCurrentCase);
	for (int signalNumber : { SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL })
		std::signal (signalNumber, OnFatalSignal);
	try {
		Harness harness (ReadOptions (argc, argv));
		return harness.Run ();
	} catch (const std::exception& error) {
		std::cerr << "robustness: " << error.what () << "\n";
		return 2;
	}
}
