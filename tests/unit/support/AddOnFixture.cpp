// Loads the add-on module into a fresh stand-in, as Archicad does.
#include "AddOnFixture.hpp"

#include <atomic>
#include <cstdlib>

namespace {

std::filesystem::path MakeTempFolder ()
{
	static std::atomic<int> counter { 0 };
	std::filesystem::path folder = std::filesystem::temp_directory_path () /
		("orvak-unit-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
	std::filesystem::create_directories (folder);
	return folder;
}

}

void AddOnFixture::SetUp ()
{
	acstub::ResetStandIn ();
	tempFolder = MakeTempFolder ();
	acstub::SetDataFolder ((tempFolder / "data").string ());
	acstub::SetMainVersion (UInt16 (apiVersion));
	acstub::SetHttpPort (UInt16 (19723));
	// No test reaches outside this machine: the release check goes to a port nobody serves.
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 0);
}

void AddOnFixture::TearDown ()
{
	StopAddOn ();
	acstub::ResetStandIn ();
	std::error_code ec;
	std::filesystem::remove_all (tempFolder, ec);
}

void AddOnFixture::StartAddOn ()
{
	if (!keepModuleLoaded)
		module = acstub::LoadAddOnModule (TestAddOnModule ());
	else {
		// Loading a module of this size takes longer than most tests that run in it, the more so
		// under the sanitizers: the tests that ask for it share one load of the process.
		static const acstub::AddOnEntryPoints shared = acstub::LoadAddOnModule (TestAddOnModule ());
		module = shared;
	}
	runState = acstub::StartAddOn (module);
	started = true;
}

void AddOnFixture::StopAddOn ()
{
	if (!started)
		return;
	acstub::StopAddOn ();
	if (!keepModuleLoaded)
		acstub::UnloadAddOnModule (module);
	started = false;
}

nlohmann::json AddOnFixture::Request (const nlohmann::json& request)
{
	return nlohmann::json::parse (acstub::HandleJsonRequest (request.dump ()));
}

nlohmann::json AddOnFixture::Execute (const std::string& commandName, const nlohmann::json& parameters)
{
	nlohmann::json envelope = Request ({
		{ "command", "API.ExecuteAddOnCommand" },
		{ "parameters", { { "addOnCommandId", { { "commandNamespace", "OrvakCommand" }, { "commandName", commandName } } },
						  { "addOnCommandParameters", parameters } } } });
	if (!envelope.value ("succeeded", false))
		return envelope;
	return envelope["result"]["addOnCommandResponse"];
}
