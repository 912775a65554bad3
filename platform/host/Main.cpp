// archicad-host: loads an add-on module into the stand-in Archicad and serves Archicad's JSON
// interface on 127.0.0.1. It prints the port first, then a banner marked as its own, then the
// report window's lines as they come.
#include "HostOptions.hpp"
#include "HttpFrontEnd.hpp"
#include "ShutdownSignals.hpp"
#include "StartBanner.hpp"

#include "ACAPI/APIProjectEvents.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/HostLines.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/Project.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <unistd.h>

namespace {

void PrintLine (const std::string& line)
{
	static std::mutex mutex;
	std::lock_guard lock (mutex);
	std::fwrite (line.data (), 1, line.size (), stdout);
	std::fputc ('\n', stdout);
	std::fflush (stdout);
}

// The data folder of the run: the given one, or a fresh temporary one that goes when the host ends.
class DataFolder {
public:
	explicit DataFolder (const std::optional<std::string>& given)
	{
		if (given.has_value ()) {
			path = *given;
			std::filesystem::create_directories (path);
			return;
		}
		std::string pattern = (std::filesystem::temp_directory_path () / "archicad-host-XXXXXX").string ();
		if (mkdtemp (pattern.data ()) == nullptr)
			throw std::runtime_error ("cannot create a temporary data folder");
		path = pattern;
		owned = true;
	}
	~DataFolder ()
	{
		std::error_code ignored;
		if (owned)
			std::filesystem::remove_all (path, ignored);
	}
	const std::string& Path () const { return path; }
	bool Temporary () const { return owned; }

private:
	std::string path;
	bool        owned = false;
};

void ReportStart (const acstub::AddOnRunState& state)
{
	if (!state.running)
		std::fprintf (stderr, "%sthe add-on declined to be registered (add-on type %d)\n", acstub::HostLinePrefix, int (state.addOnType));
	else if (state.registerResult != 0 || state.initializeResult != 0)
		std::fprintf (stderr, "%sthe add-on started with errors (RegisterInterface %d, Initialize %d)\n", acstub::HostLinePrefix,
					  int (state.registerResult), int (state.initializeResult));
}

// The given project file, else the sample project built into the stand-in.
void OpenStartProject (const std::optional<std::string>& projectFile)
{
	const std::string problem = projectFile.has_value () ? acstub::OpenProjectFile (*projectFile) : acstub::OpenSampleProject ();
	if (!problem.empty ())
		throw std::runtime_error ("cannot open the project: " + problem);
}

void PrintBanner (const HostOptions& options, const acstub::AddOnEntryPoints& addOn, const DataFolder& dataFolder, UInt16 port)
{
	const StartFacts facts { options.addOnModule, addOn.apiVersion, acstub::GetMainVersion (), options.projectFile, port,
							 dataFolder.Path (), dataFolder.Temporary (), static_cast<long> (getpid ()) };
	for (const std::string& line : StartBannerLines (facts))
		PrintLine (acstub::HostLinePrefix + line);
}

int RunHost (const HostOptions& options, const ShutdownSignals& signals)
{
	if (options.checkModel)
		acstub::SetModelChecks (true);
	acstub::AddOnEntryPoints addOn = acstub::LoadAddOnModule (options.addOnModule);
	acstub::SetMainVersion (options.mainVersion.value_or (static_cast<UInt16> (addOn.apiVersion)));
	DataFolder dataFolder (options.dataFolder);
	acstub::SetDataFolder (dataFolder.Path ());
	acstub::SetReportSink (PrintLine);
	acstub::SetLanguageVersion (options.languageVersion.value_or ("INT"));
	acstub::SetToolFolder (options.toolFolder.value_or (std::string ()));
	OpenStartProject (options.projectFile);

	HttpFrontEnd frontEnd (options.maxRequestBytes);
	std::optional<UInt16> port = frontEnd.Bind (options.port);
	if (!port.has_value ())
		throw std::runtime_error (options.port.has_value () ? PortProblem (*options.port) : "no free port from 19723 to 19744");
	acstub::SetHttpPort (*port);
	// Scripts wait for this first line exactly; what a person reads comes after it.
	PrintLine ("Listening on port " + std::to_string (*port));
	PrintBanner (options, addOn, dataFolder, *port);
	frontEnd.Start ();

	// Requests that come in while the add-on starts wait on the main loop until it has.
	ReportStart (acstub::StartAddOn (addOn));
	// A quit asked for by a command waits until that command's answer is out.
	while (!signals.StopRequested () && !acstub::IsQuitRequested ())
		acstub::WaitAndRunPendingTasks (std::chrono::seconds (1));
	if (acstub::IsQuitRequested ()) {
		frontEnd.FinishRequestsInFlight (std::chrono::seconds (5));
		acstub::FireProjectEvent (APINotify_Quit);
	}

	frontEnd.Stop ();
	acstub::StopAddOn ();
	acstub::ShutdownMainLoop ();
	acstub::UnloadAddOnModule (addOn);
	PrintLine ("Stopped.");
	return EXIT_SUCCESS;
}

}

int main (int argc, char** argv)
{
	HostOptions options;
	try {
		options = ParseHostOptions (argc, argv);
	} catch (const std::exception& error) {
		std::fprintf (stderr, "archicad-host: %s\n%s", error.what (), HostUsage);
		return 2;
	}
	if (options.showHelp) {
		std::fputs (HostUsage, stdout);
		return EXIT_SUCCESS;
	}
	try {
		ShutdownSignals signals;
		return RunHost (options, signals);
	} catch (const std::exception& error) {
		std::fprintf (stderr, "archicad-host: %s\n", error.what ());
		return EXIT_FAILURE;
	}
}
