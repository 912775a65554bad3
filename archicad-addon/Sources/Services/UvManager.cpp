// uv: the configured one, a search of the usual places, and its official installer.
#include "Services/UvManager.hpp"

#include "ACAPI/APIReport.hpp"
#include "DG/DGAlert.hpp"
#include "GSRoot/BinaryChannel.hpp"
#include "GSRoot/Process.hpp"
#include "InputOutput/Location.hpp"
#include "Services/Config.hpp"
#include "Services/ProcessControl.hpp"
#include "Services/ServiceSettings.hpp"
#include "Services/Sha256.hpp"
#include "Services/WebPages.hpp"

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <re2/re2.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* UvInstructionsPage = "https://docs.astral.sh/uv/getting-started/installation/";
constexpr const char* UvReportHeader = "----- Orvak Script Execution Report -----\n";

// No wait on the main thread is unlimited: a candidate that hangs counts as unusable, an
// installation that hangs as failed.
constexpr UInt32 UvVersionTimeoutMs = 10 * 1000;
constexpr UInt32 UvDownloadTimeoutMs = 120 * 1000;
constexpr UInt32 UvInstallerTimeoutMs = 300 * 1000;
// "--version" prints one short line; more than this is not a uv.
constexpr size_t UvMaxVersionOutput = 64 * 1024;

// Set once their alert was shown; only a new load of the add-on clears them.
bool uvPathAlertOnce = false;
bool uvPythonAlertOnce = false;

std::vector<UInt64> ParseVersionString (const GS::UniString& text)
{
	// RE2: the output is a program's, and a recursive matcher would overflow the stack on a long
	// run of numbers and dots.
	static const RE2 versionRegex (R"((\d+(?:\.\d+)*))");
	std::string matched;
	if (!RE2::PartialMatch (text.ToUTF8 (), versionRegex, &matched))
		return {};
	std::vector<UInt64> version;
	size_t start = 0;
	for (;;) {
		const size_t dot = matched.find ('.', start);
		const std::string part = matched.substr (start, dot == std::string::npos ? std::string::npos : dot - start);
		// A part too long for the type is huge, which is what it says.
		UInt64 value = 0;
		for (char digit : part)
			value = value > (UINT64_MAX - 9) / 10 ? UINT64_MAX : value * 10 + UInt64 (digit - '0');
		version.push_back (value);
		if (dot == std::string::npos)
			break;
		start = dot + 1;
	}
	return version;
}

bool UvIsRunnableFile (const std::string& path)
{
	struct stat info {};
	return ::stat (path.c_str (), &info) == 0 && S_ISREG (info.st_mode) && ::access (path.c_str (), X_OK) == 0;
}

// Processes are started without a shell, so nothing searches PATH for a bare name but this.
GS::UniString UvResolveOnPath (const GS::UniString& program)
{
	const std::string name = program.ToUTF8 ();
	if (name.empty () || name.find ('/') != std::string::npos)
		return program;
	const char* path = std::getenv ("PATH");
	std::string folders = path != nullptr ? path : "";
	size_t start = 0;
	while (start <= folders.size ()) {
		const size_t colon = folders.find (':', start);
		const std::string folder = folders.substr (start, colon == std::string::npos ? std::string::npos : colon - start);
		// An empty entry would mean the working folder, which is nobody's choice here.
		if (!folder.empty () && UvIsRunnableFile (folder + "/" + name))
			return GS::UniString (folder + "/" + name);
		if (colon == std::string::npos)
			break;
		start = colon + 1;
	}
	return program;
}

void UvDrain (GS::IBinaryChannel& channel, std::string* keep)
{
	char buffer[4096];
	for (USize available = channel.GetAvailable (); available > 0; available = channel.GetAvailable ()) {
		const USize count = channel.ReadBin (buffer, available < sizeof (buffer) ? available : USize (sizeof (buffer)));
		if (count == 0)
			return;
		if (keep != nullptr && keep->size () < UvMaxVersionOutput)
			keep->append (buffer, count);
	}
}

// The standard output of "<program> --version", or empty when it did not end with code 0 in time.
GS::UniString UvVersionOutput (const GS::UniString& program)
{
	try {
		GS::Process process = GS::Process::Create (program, GS::Array<GS::UniString> { "--version" }, true);
		if (process.IsEmpty ())
			return {};
		std::string output;
		const auto deadline = std::chrono::steady_clock::now () + std::chrono::milliseconds (UvVersionTimeoutMs);
		for (;;) {
			const bool ended = process.WaitFor (10);
			// Read while it runs, so that a full pipe never keeps it from ending.
			UvDrain (process.GetStandardOutputChannel (), &output);
			UvDrain (process.GetStandardErrorChannel (), nullptr);
			if (ended)
				break;
			if (std::chrono::steady_clock::now () >= deadline) {
				process.Kill ();
				process.WaitFor (1000);
				return {};
			}
		}
		if (process.GetExitCode () != 0)
			return {};
		GS::UniString text (output);
		text.ReplaceAll ("\n", "");
		return text;
	} catch (...) {
		return {};
	}
}

GS::UniString GetValidPathIfSufficient (const GS::UniString& candidate)
{
	const GS::UniString program = UvResolveOnPath (candidate);
	const GS::UniString output = UvVersionOutput (program);
	if (output.IsEmpty ())
		return {};
	if (!UvManager::IsSufficientVersion (output)) {
		ACAPI_WriteReport ("Orvak found an outdated 'uv' at: %T (Version: %T). Ignoring.", false, program.ToPrintf (), output.ToPrintf ());
		return {};
	}
	ACAPI_WriteReport ("Orvak found a valid 'uv' executable at: %T (Version: %T)", false, program.ToPrintf (), output.ToPrintf ());
	// The resolved path, so that the run starts the very program that was tested.
	return program;
}

GS::UniString FindValidUvExecutablePath ()
{
	std::vector<std::string> folders;
	const char* home = std::getenv ("HOME");
	if (home != nullptr && *home != '\0') {
		folders.push_back (std::string (home) + "/.local/bin");
		folders.push_back (std::string (home) + "/.cargo/bin");
	}
	const std::string root = UvSearchRoot ().ToUTF8 ();
	for (const char* folder : { "/opt/homebrew/bin", "/usr/local/bin", "/usr/bin" })
		folders.push_back (root + folder);

	GS::Array<GS::UniString> candidates;
	for (const std::string& folder : folders) {
		const GS::UniString path (folder + "/uv");
		if (IO::fileSystem.Exists (IO::Location (path)))
			candidates.Push (path);
	}
	candidates.Push ("uv");

	for (const GS::UniString& candidate : candidates) {
		GS::UniString valid = GetValidPathIfSufficient (candidate);
		if (!valid.IsEmpty ())
			return valid;
	}
	ACAPI_WriteReport ("Orvak could not find a 'uv' installation with version 0.7.0 or newer.", true);
	return {};
}

// Deletes the installer's private folder, with the script in it, on every way out.
class UvPrivateFolder {
public:
	UvPrivateFolder ()
	{
		IO::Location temporary;
		GS::UniString base;
		if (IO::fileSystem.GetSpecialLocation (IO::FileSystem::TemporaryFolder, &temporary) != NoError ||
			temporary.ToPath (&base) != NoError || IO::fileSystem.CreateFolderTree (temporary) != NoError)
			return;
		// mkdtemp makes a new folder that only this user can enter (0700): nobody can put or
		// swap a file in it between the download and the run.
		std::string pattern = base.ToUTF8 () + "/orvak-uv-installer-XXXXXX";
		if (::mkdtemp (pattern.data ()) != nullptr)
			path = pattern;
	}
	~UvPrivateFolder ()
	{
		if (!path.empty ())
			IO::fileSystem.Delete (IO::Location (GS::UniString (path)));
	}
	UvPrivateFolder (const UvPrivateFolder&) = delete;
	UvPrivateFolder& operator= (const UvPrivateFolder&) = delete;

	bool IsCreated () const { return !path.empty (); }
	GS::UniString Entry (const char* name) const { return GS::UniString (path + "/" + name); }

private:
	std::string path;
};

// Runs the installer script when its digest is the configured one. Answers curl's or the
// installer's exit code; a refusal before or instead of a run sets *refusal (and answers -1).
Int32 UvDownloadAndRunInstaller (GS::UniString* refusal)
{
	UvPrivateFolder folder;
	if (!folder.IsCreated ()) {
		*refusal = "Orvak could not create a private folder for the uv installer script.";
		return -1;
	}
	const GS::UniString script = folder.Entry ("uv-installer.sh");
	const GS::UniString address = UvInstallerAddress ();

	Int32 exitCode = -1;
	switch (RunWithTimeout ("/usr/bin/curl", GS::Array<GS::UniString> { "-LsSf", "-o", script, address }, UvDownloadTimeoutMs, exitCode)) {
		case TimedRunOutcome::NotStarted:
			*refusal = "curl (/usr/bin/curl) could not be started to download the uv installer script.";
			return -1;
		case TimedRunOutcome::TimedOut:
			*refusal = GS::UniString::Printf ("The download of the uv installer script did not finish within %u seconds.", UvDownloadTimeoutMs / 1000);
			return -1;
		case TimedRunOutcome::Ended:
			break;
	}
	if (exitCode != 0)
		return exitCode;

	const GS::UniString expected = UvInstallerSha256 ();
	const GS::UniString actual (Sha256HexOfFile (IO::Location (script)));
	if (actual.IsEmpty ()) {
		*refusal = "The downloaded uv installer script could not be read; it was not run.";
		return -1;
	}
	if (expected.IsEmpty ()) {
		*refusal = GS::UniString::Printf ("The uv installer script from %T has the SHA-256 digest %T, but no digest is configured "
										  "(setting ORVAK_UV_INSTALLER_SHA256); it was not run.", address.ToPrintf (), actual.ToPrintf ());
		return -1;
	}
	if (!(actual == expected)) {
		*refusal = GS::UniString::Printf ("The uv installer script from %T has the SHA-256 digest %T, not the configured %T; it was not run.",
										  address.ToPrintf (), actual.ToPrintf (), expected.ToPrintf ());
		return -1;
	}

	switch (RunWithTimeout ("/bin/sh", GS::Array<GS::UniString> { script }, UvInstallerTimeoutMs, exitCode)) {
		case TimedRunOutcome::NotStarted:
			*refusal = "The system shell (/bin/sh) could not be started to run the uv installer script.";
			return -1;
		case TimedRunOutcome::TimedOut:
			*refusal = GS::UniString::Printf ("The uv installer script did not finish within %u seconds and was stopped.", UvInstallerTimeoutMs / 1000);
			return -1;
		case TimedRunOutcome::Ended:
			break;
	}
	return exitCode;
}

}

bool UvManager::IsSufficientVersion (const GS::UniString& versionText)
{
	const std::vector<UInt64> version = ParseVersionString (versionText);
	if (version.empty ())
		return false;
	if (version[0] >= 1)
		return true;
	return version.size () >= 2 && version[1] >= 7;
}

void UvManager::ResetForTests ()
{
	uvPathAlertOnce = false;
	uvPythonAlertOnce = false;
}

GS::UniString UvManager::GetUvExecutablePath ()
{
	const GS::UniString configured = Config::Instance ().uvLocation;
	if (!configured.IsEmpty ()) {
		GS::UniString valid = GetValidPathIfSufficient (configured);
		if (!valid.IsEmpty ())
			return valid;
		if (!uvPathAlertOnce) {
			DGAlert (DG_WARNING, "Configured 'uv' Executable Invalid",
					 GS::UniString::Printf ("'uv' executable path configured in Orvak settings is invalid or points to an outdated version:\n\n%T\n\n"
											"Orvak will attempt to find a valid 'uv' installation automatically.", configured.ToPrintf ()),
					 "", "OK", "", "");
			uvPathAlertOnce = true;
		}
	}

	GS::UniString found = FindValidUvExecutablePath ();
	if (!found.IsEmpty ())
		return found;

	const short answer = DGAlert (DG_INFORMATION, "Dependency Missing: 'uv'",
								  "'uv' (version 0.7.0 or newer) is required to run Python scripts but it was not found on your system.",
								  "How would you like to proceed?", "Install for me", "Open Instructions", "Cancel");
	if (answer == 1)
		return AttemptAutomaticInstallation () ? FindValidUvExecutablePath () : GS::UniString ();
	if (answer == 2)
		OpenWebpage (UvInstructionsPage);
	return {};
}

bool UvManager::AttemptAutomaticInstallation ()
{
	ACAPI_WriteReport (GS::UniString (UvReportHeader) + "INFO: Attempting to run the official uv installer script...", false);

	GS::UniString refusal;
	const Int32 exitCode = UvDownloadAndRunInstaller (&refusal);
	if (!refusal.IsEmpty () || exitCode != 0) {
		if (!refusal.IsEmpty ())
			ACAPI_WriteReport (GS::UniString (UvReportHeader) + "ERROR: %T", false, refusal.ToPrintf ());
		else
			ACAPI_WriteReport (GS::UniString (UvReportHeader) + "ERROR: uv installer script failed with exit code: %d", false, exitCode);
		const short answer = DGAlert (DG_ERROR, "Installation Failed",
									  "The automatic installation failed. Please check the Report window for details.\n\n"
									  "You can try installing it manually from the official website.",
									  "", "Go to uv website", "OK", "");
		if (answer == 1)
			OpenWebpage (UvInstructionsPage);
		return false;
	}

	ACAPI_WriteReport (GS::UniString (UvReportHeader) + "INFO: uv installer script finished successfully.", false);
	if (!FindValidUvExecutablePath ().IsEmpty ()) {
		DGAlert (DG_INFORMATION, "Installation Successful", "'uv' has been installed and is ready to use.", "", "OK", "", "");
		return true;
	}
	DGAlert (DG_WARNING, "Installation May Require a Restart",
			 "'uv' was installed, but it's not yet available in the system's PATH.\n\n"
			 "Please restart Archicad for the changes to take effect.",
			 "", "OK", "", "");
	return false;
}

GS::Array<GS::UniString> UvManager::GetPythonSelectionArgs ()
{
	const GS::UniString configured = Config::Instance ().pythonLocation;
	if (configured.IsEmpty ())
		return {};
	// Without a separator it is a version or an interpreter name for uv to resolve (3.12, python3.12).
	const bool isPath = configured.Contains ("/") || configured.Contains ("\\");
	if (!isPath || IO::fileSystem.Exists (IO::Location (configured))) {
		ACAPI_WriteReport ("Orvak runs Python scripts with the configured interpreter: %T", false, configured.ToPrintf ());
		return GS::Array<GS::UniString> { "--python", configured };
	}
	if (!uvPythonAlertOnce) {
		DGAlert (DG_WARNING, "Configured Python Interpreter Not Found",
				 GS::UniString::Printf ("The Python interpreter path configured in Orvak settings does not exist:\n\n%T\n\n"
										"'uv' will select a Python interpreter automatically.", configured.ToPrintf ()),
				 "", "OK", "", "");
		uvPythonAlertOnce = true;
	}
	return {};
}
