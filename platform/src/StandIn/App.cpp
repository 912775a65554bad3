// The application state: versions, folders, the report window, and the whole stand-in reset.
#include "StandIn/State.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MainLoop.hpp"
#include "StandIn/Project.hpp"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace acstub {

// Built on the first call, so code that runs before main can use it too. Callers take the mutex
// themselves before they touch a field, as this function locks nothing.
App& TheApp ()
{
	static App app;
	return app;
}

std::string ToStd (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// Brings back the starting state, with recording on. The data folder and lastCommandSerial are not
// reset, so commands installed afterwards get serials not used before.
void ResetStandIn ()
{
	App& app = TheApp ();
	std::vector<std::unique_ptr<API_AddOnCommand>> commands;
	{
		std::lock_guard lock (app.mutex);
		commands.swap (app.commands);
		// The index holds raw pointers into the commands, so both must be emptied under one lock.
		app.commandIndex.clear ();
		app.mainVersion = 30;
		app.httpPort.reset ();
		app.autoClose = false;
		app.resources = Resources ();
		app.addOn = AddOnRunState ();
		app.entryPoints = AddOnEntryPoints ();
		app.report.clear ();
		app.reportSink = nullptr;
		app.alerts.clear ();
		app.alertAnswers.clear ();
		app.dialogs.clear ();
		app.scriptedDialogs.clear ();
		app.fileDialogAnswers.clear ();
		app.modalDialogsOpen = 0;
		app.userModalDialogOpen = false;
		app.menus.clear ();
		app.projectEventHandler.reset ();
		app.modelessWindows.clear ();
		app.processWindows.clear ();
		app.processWindowOpen = false;
		app.processCancelPending = false;
	}
	// Comes before the log is cleared, so calls made by the destructors leave no records behind.
	commands.clear ();
	ClearFaults ();
	ClearCallLog ();
	SetCallRecording (true);
	ResetMainLoop ();
	GS::Guid::ResetGenerator ();
	ResetProjectStandIn ();
}

void SetMainVersion (UInt16 mainVersion)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().mainVersion = mainVersion;
}

UInt16 GetMainVersion ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().mainVersion;
}

void SetHttpPort (std::optional<UInt16> port)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().httpPort = port;
}

void SetDataFolder (const std::string& path)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().dataFolder = path;
}

std::string GetDataFolder ()
{
	std::lock_guard lock (TheApp ().mutex);
	App& app = TheApp ();
	if (app.dataFolder.empty ()) {
		// A folder of this process's own when none was given: it goes when the process ends.
		struct OwnFolder {
			std::filesystem::path path;
			~OwnFolder ()
			{
				std::error_code ignored;
				std::filesystem::remove_all (path, ignored);
			}
		};
		// Static, so the folder is removed at normal process exit and not when this call returns.
		// The process id keeps parallel runs apart: process 4242 gets "archicad-standin-4242".
		static OwnFolder own { std::filesystem::temp_directory_path () / ("archicad-standin-" + std::to_string (::getpid ())) };
		app.dataFolder = own.path.string ();
	}
	return app.dataFolder;
}

// A failure to create the folder is not reported: the path comes back anyway, and the caller finds
// out when it opens a file there.
std::string GetSpecialFolder (const std::string& name)
{
	std::filesystem::path folder = std::filesystem::path (GetDataFolder ()) / name;
	std::error_code ec;
	std::filesystem::create_directories (folder, ec);
	return folder.string ();
}

// ---- the report window --------------------------------------------------------------------

void WriteReportLine (const GS::UniString& line, bool /*withDialog*/)
{
	Call ("ACAPI_WriteReport", line.ToUTF8 ());
	// Copied under the lock and called after it, so the sink may itself read the report or replace
	// the sink.
	std::function<void (const std::string&)> sink;
	std::string text = line.ToUTF8 ();
	{
		std::lock_guard lock (TheApp ().mutex);
		TheApp ().report.push_back (text);
		sink = TheApp ().reportSink;
	}
	if (sink)
		sink (text);
}

std::vector<std::string> GetReportLines ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().report;
}

void ClearReport ()
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().report.clear ();
}

void SetReportSink (std::function<void (const std::string&)> sink)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().reportSink = std::move (sink);
}

}

// ---- application calls of the API --------------------------------------------------------

GSErrCode ACAPI_Command_GetHttpConnectionPort (UInt16* port)
{
	// An injected fault answers before the arguments are checked, so it is returned even for a
	// null port.
	if (GSErrCode err = acstub::Call ("ACAPI_Command_GetHttpConnectionPort"))
		return err;
	if (port == nullptr)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	if (!acstub::TheApp ().httpPort.has_value ())
		return APIERR_GENERAL;
	*port = *acstub::TheApp ().httpPort;
	return NoError;
}
