// Runs the command case files under tests/unit/cases/<Group>[/<Capability>]/*.json, one gtest per
// case (Cases.<Group>[.<Capability>].<file name>.<case name>), against the module of the run; the
// files are read at start-up, so adding a case compiles nothing.
//
// A case file:
//   { "command": "GetSelectedElements",           the OrvakCommand to call
//     "cases": [ {
//       "name": "NoSelectionIsAnEmptyList",       letters, digits and _; unique in the file
//       "apiLevel": 29,                           optional: run only against this API level
//       "project": "sample",                      optional: "sample" (the embedded sample project, the
//                                                 default), "empty" (stories and attributes, no
//                                                 elements) or a project file relative to the cases folder
//       "setup": [ { "command": "Host.SelectElements", "parameters": {...} } ],
//                                                 optional: JSON interface requests run after the add-on
//                                                 started, in order; each must succeed
//       "faults": [ { "function": "ACAPI_Selection_Get", "code": "0x81060001",
//                     "mode": "Next" | "Nth" | "Always", "nth": 1, "key": "..." } ],
//                                                 optional: injected after the setup, as Host.InjectFault does
//       "schemaCheck": false,                     optional: skip the input schema check, as a caller
//                                                 that bypasses it would
//       "guidStream": 0,                          optional: the stand-in starts on the repeatable guid
//                                                 stream N (as ORVAK_GUID_SEED=N asks), for a case
//                                                 that names a guid the stand-in draws; without it
//                                                 guids are random
//       "parameters": {...},                      the command's parameters ({} when absent)
//       "answer": {...},                          the whole answer, exactly, or
//       "matches": {...},                         only the fields that matter: an object matches when each
//                                                 listed key matches, an array by length and element by element
//       "calls": [ { "function": "ACAPI_Element_GetElemList", "key": "...", "count": 0 } ]
//                                                 optional: calls the request made (with that key, when given):
//                                                 exactly count of them, or at least one without count;
//                                                 "keyMatches": {...} in place of "key" takes the calls whose
//                                                 key is JSON holding those fields, as "matches" compares
//       "then": [ { "command": "Host.GetElementRecord", "parameters": {...}, "matches": {...} } ]
//                                                 optional: JSON interface requests run after the command,
//                                                 in order, each envelope matched as "matches" compares:
//                                                 what the command left in the project
//     } ] }
// The answer is the command's own response, or the JSON interface's whole envelope
// ({"succeeded": false, "error": ...}) when the request was refused before Execute.
// A "code" given as a text "0x8106..." stands for that 32-bit code; "${tempFolder}" in any text
// is a fresh folder of the case, "${dataFolder}" the host's data folder (which holds the embedded
// library's folder, "EmbeddedProjectLibrary").
#include "AddOnFixture.hpp"

#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const fs::path CaseFolder = ORVAK_CASES_FOLDER;
constexpr const char* GuidSeedVariable = "ORVAK_GUID_SEED";

// "0x81060068" → the signed code the answers carry.
void ReadCodeTexts (json& value)
{
	if (value.is_object ()) {
		for (auto& [key, item] : value.items ()) {
			if (key == "code" && item.is_string () && item.get<std::string> ().starts_with ("0x"))
				item = static_cast<std::int32_t> (std::stoul (item.get<std::string> (), nullptr, 16));
			else
				ReadCodeTexts (item);
		}
	} else if (value.is_array ()) {
		for (json& item : value)
			ReadCodeTexts (item);
	}
}

void ReplacePlaceholder (json& value, const std::string& placeholder, const std::string& folder)
{
	if (value.is_string ()) {
		std::string text = value.get<std::string> ();
		for (size_t at = text.find (placeholder); at != std::string::npos; at = text.find (placeholder, at + folder.size ()))
			text.replace (at, placeholder.size (), folder);
		value = text;
	} else if (value.is_structured ()) {
		for (json& item : value)
			ReplacePlaceholder (item, placeholder, folder);
	}
}

// Empty when actual has what expected lists, else where it differs.
std::string FindPartialMismatch (const json& expected, const json& actual, const std::string& path)
{
	if (expected.is_object ()) {
		if (!actual.is_object ())
			return path + ": expected an object, got " + actual.dump ();
		for (const auto& [key, item] : expected.items ()) {
			if (!actual.contains (key))
				return path + "/" + key + ": missing";
			if (std::string mismatch = FindPartialMismatch (item, actual[key], path + "/" + key); !mismatch.empty ())
				return mismatch;
		}
		return {};
	}
	if (expected.is_array ()) {
		if (!actual.is_array () || actual.size () != expected.size ())
			return path + ": expected " + std::to_string (expected.size ()) + " items, got " + actual.dump ();
		for (size_t i = 0; i < expected.size (); ++i)
			if (std::string mismatch = FindPartialMismatch (expected[i], actual[i], path + "/" + std::to_string (i)); !mismatch.empty ())
				return mismatch;
		return {};
	}
	return expected == actual ? std::string () : path + ": expected " + expected.dump () + ", got " + actual.dump ();
}

class CommandCaseTest : public AddOnFixture {
public:
	CommandCaseTest (std::string command, json testCase) : command (std::move (command)), testCase (std::move (testCase))
	{
		keepModuleLoaded = true;
	}

	void SetUp () override
	{
		const json stream = testCase.value ("guidStream", json ());
		if (!stream.is_number_unsigned ()) {
			ASSERT_TRUE (stream.is_null ()) << "guidStream must be a stream number, not " << stream.dump ();
			AddOnFixture::SetUp ();
			return;
		}
		// Asked for only while the stand-in starts afresh: its generator keeps the stream after.
		const char* previous = std::getenv (GuidSeedVariable);
		const std::optional<std::string> kept = previous != nullptr ? std::optional<std::string> (previous) : std::nullopt;
		::setenv (GuidSeedVariable, std::to_string (stream.get<std::uint64_t> ()).c_str (), 1);
		AddOnFixture::SetUp ();
		if (kept.has_value ())
			::setenv (GuidSeedVariable, kept->c_str (), 1);
		else
			::unsetenv (GuidSeedVariable);
	}

	void TestBody () override
	{
		if (testCase.contains ("apiLevel") && testCase["apiLevel"] != apiVersion)
			GTEST_SKIP () << "for API level " << testCase["apiLevel"];
		ReplacePlaceholder (testCase, "${tempFolder}", (TempFolder () / "case").string ());
		ReplacePlaceholder (testCase, "${dataFolder}", acstub::GetDataFolder ());
		fs::create_directories (TempFolder () / "case");
		ReadCodeTexts (testCase);

		ASSERT_NO_FATAL_FAILURE (OpenProject (testCase.value ("project", "sample")));
		StartAddOn ();
		for (const json& request : testCase.value ("setup", json::array ())) {
			const json envelope = Request (request);
			ASSERT_TRUE (envelope.value ("succeeded", false)) << "setup " << request.dump () << ": " << envelope.dump ();
		}
		for (const json& fault : testCase.value ("faults", json::array ())) {
			const json envelope = Request ({ { "command", "Host.InjectFault" }, { "parameters", fault } });
			ASSERT_TRUE (envelope.value ("succeeded", false)) << "fault " << fault.dump () << ": " << envelope.dump ();
		}
		acstub::ClearCallLog ();

		const bool schemaCheck = testCase.value ("schemaCheck", true);
		acstub::SetInputSchemaValidation (schemaCheck);
		const json answer = Execute (command, testCase.value ("parameters", json::object ()));
		acstub::SetInputSchemaValidation (true);

		if (testCase.contains ("answer")) {
			EXPECT_EQ (answer, testCase["answer"]);
		}
		if (testCase.contains ("matches")) {
			const std::string mismatch = FindPartialMismatch (testCase["matches"], answer, "");
			EXPECT_TRUE (mismatch.empty ()) << mismatch << "\nanswer: " << answer.dump ();
		}
		for (const json& call : testCase.value ("calls", json::array ()))
			ExpectCalls (call);
		for (const json& request : testCase.value ("then", json::array ())) {
			const json envelope = Request ({ { "command", request.at ("command") }, { "parameters", request.value ("parameters", json::object ()) } });
			const std::string mismatch = FindPartialMismatch (request.value ("matches", json::object ()), envelope, "");
			EXPECT_TRUE (mismatch.empty ()) << "then " << request.dump () << ": " << mismatch << "\nanswer: " << envelope.dump ();
		}
	}

private:
	void OpenProject (const std::string& project)
	{
		if (project == "empty")
			return;
		const std::string problem = project == "sample" ? acstub::OpenSampleProject () : acstub::OpenProjectFile ((CaseFolder / project).string ());
		ASSERT_EQ (problem, "") << "project " << project;
	}

	static void ExpectCalls (const json& expected)
	{
		const std::string function = expected.at ("function");
		std::vector<acstub::CallRecord> calls = acstub::GetCalls (function);
		if (expected.contains ("key"))
			std::erase_if (calls, [&] (const acstub::CallRecord& call) { return call.key != expected["key"].get<std::string> (); });
		if (expected.contains ("keyMatches"))
			std::erase_if (calls, [&] (const acstub::CallRecord& call) {
				const json key = json::parse (call.key, nullptr, false);
				return key.is_discarded () || !FindPartialMismatch (expected["keyMatches"], key, "").empty ();
			});
		if (expected.contains ("count"))
			EXPECT_EQ (calls.size (), expected["count"].get<size_t> ()) << "calls of " << expected.dump ();
		else
			EXPECT_FALSE (calls.empty ()) << "no call of " << expected.dump ();
	}

	std::string command;
	json        testCase;
};

// Stands for a case file or case that cannot run, so that a broken file fails instead of vanishing.
class BrokenCaseTest : public ::testing::Test {
public:
	explicit BrokenCaseTest (std::string problem) : problem (std::move (problem)) {}
	void TestBody () override { FAIL () << problem; }

private:
	std::string problem;
};

json ReadCaseFile (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::stringstream content;
	content << in.rdbuf ();
	return json::parse (content.str ());
}

std::string CaseProblem (const json& testCase, const std::vector<std::string>& namesSoFar)
{
	static const std::regex namePattern ("[A-Za-z0-9_]+");
	if (!testCase.is_object () || !testCase.contains ("name") || !testCase["name"].is_string ())
		return "a case without a name";
	const std::string name = testCase["name"];
	if (!std::regex_match (name, namePattern))
		return "the case name '" + name + "' has other characters than letters, digits and _";
	if (std::find (namesSoFar.begin (), namesSoFar.end (), name) != namesSoFar.end ())
		return "the case name '" + name + "' is used twice";
	if (!testCase.contains ("answer") && !testCase.contains ("matches"))
		return "the case '" + name + "' expects neither an answer nor matches";
	return {};
}

void RegisterBroken (const std::string& suite, const std::string& name, const std::string& problem, const fs::path& file)
{
	testing::RegisterTest (suite.c_str (), name.c_str (), nullptr, nullptr, file.c_str (), 0,
						   [problem] () -> testing::Test* { return new BrokenCaseTest (problem); });
}

void RegisterCaseFile (const std::string& group, const fs::path& file)
{
	const std::string fileSuite = "Cases." + group + "." + file.stem ().string ();
	json content;
	try {
		content = ReadCaseFile (file);
	} catch (const std::exception& error) {
		RegisterBroken (fileSuite, "Unreadable", file.string () + ": " + error.what (), file);
		return;
	}
	if (!content.is_object () || !content.contains ("command") || !content["command"].is_string () || !content.value ("cases", json ()).is_array ()) {
		RegisterBroken (fileSuite, "Malformed", file.string () + ": a case file holds \"command\" and a list of \"cases\"", file);
		return;
	}
	const std::string command = content["command"];
	const std::string& suite = fileSuite;
	std::vector<std::string> names;
	for (const json& testCase : content["cases"]) {
		if (std::string problem = CaseProblem (testCase, names); !problem.empty ()) {
			RegisterBroken (suite, "Malformed" + std::to_string (names.size ()), file.string () + ": " + problem, file);
			names.push_back ("");
			continue;
		}
		names.push_back (testCase["name"]);
		testing::RegisterTest (suite.c_str (), names.back ().c_str (), nullptr, nullptr, file.c_str (), 0,
							   [command, testCase] () -> AddOnFixture* { return new CommandCaseTest (command, testCase); });
	}
	// ctest runs several files in one process, so a file of no cases would go unseen there.
	if (names.empty ())
		RegisterBroken (suite, "NoCases", file.string () + ": the file holds no case", file);
}

// Folders and files in name order, so the list of tests does not depend on the file system.
std::vector<fs::path> SortedCaseEntries (const fs::path& folder)
{
	std::vector<fs::path> entries;
	std::error_code ec;
	for (const auto& entry : fs::directory_iterator (folder, ec))
		entries.push_back (entry.path ());
	std::sort (entries.begin (), entries.end ());
	return entries;
}

// The file's group and capability as the test names carry them: "Element.Openings" for
// Element/Openings/PlaceOpenings.json.
std::string CaseGroupOf (const fs::path& file)
{
	std::string group = file.parent_path ().lexically_relative (CaseFolder).generic_string ();
	std::replace (group.begin (), group.end (), '/', '.');
	return group;
}

void RegisterCaseFolder (const fs::path& folder)
{
	for (const fs::path& entry : SortedCaseEntries (folder)) {
		if (fs::is_directory (entry))
			RegisterCaseFolder (entry);
		else if (entry.extension () == ".json" && folder != CaseFolder)
			RegisterCaseFile (CaseGroupOf (entry), entry);
	}
}

// ctest runs a few case files per process and names them in ORVAK_CASE_FILE, "|" between them:
// reading only those keeps the start of each process from parsing all the others.
const bool CommandCasesRegistered = [] {
	if (const char* only = std::getenv ("ORVAK_CASE_FILE"); only != nullptr && *only != '\0') {
		const std::string list (only);
		for (size_t start = 0; start <= list.size ();) {
			const size_t end = std::min (list.find ('|', start), list.size ());
			if (end > start) {
				const fs::path file (list.substr (start, end - start));
				RegisterCaseFile (CaseGroupOf (file), file);
			}
			start = end + 1;
		}
		return true;
	}
	RegisterCaseFolder (CaseFolder);
	return true;
} ();

}
