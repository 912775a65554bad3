// The uv manager over real child processes: stand-in uv scripts in a temporary home, search
// root and PATH, and uv's installer fetched by the system's curl from a loopback server.
#include "Services/Config.hpp"
#include "Services/Sha256.hpp"
#include "Services/UvManager.hpp"

#include "LocalHttpServer.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const InstructionsPage = "https://docs.astral.sh/uv/getting-started/installation/";

// A file that doesn't exist reads as an empty text, which lets a test expect "" when the browser
// script never ran.
std::string ReadUvText (const fs::path& path)
{
	std::ifstream in (path);
	std::stringstream text;
	text << in.rdbuf ();
	return text.str ();
}

void WriteUvScript (const fs::path& path, const std::string& body)
{
	fs::create_directories (path.parent_path ());
	// The temporary stream is closed at the end of this statement, so the script is complete and
	// no longer open for writing when it is made executable or run.
	std::ofstream (path) << "#!/bin/sh\n" << body;
	fs::permissions (path, fs::perms::owner_all, fs::perm_options::replace);
}

// A stand-in uv that answers "--version" like uv does.
void WriteUv (const fs::path& path, const std::string& version, int exitCode = 0)
{
	// The version line is printed whatever the exit code is, so a test can have a run that names a
	// good version and still fails.
	WriteUvScript (path, "echo \"uv " + version + "\"\nexit " + std::to_string (exitCode) + "\n");
}

std::vector<std::string> Titles (const std::vector<acstub::AlertRecord>& alerts)
{
	std::vector<std::string> titles;
	for (const acstub::AlertRecord& alert : alerts)
		titles.push_back (alert.title);
	return titles;
}

std::vector<std::string> Strings (const GS::Array<GS::UniString>& texts)
{
	std::vector<std::string> result;
	for (const GS::UniString& text : texts)
		result.push_back (text.ToUTF8 ());
	return result;
}

class UvManagerTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The process id separates test processes running side by side, and the counter separates
		// the tests within one process.
		static std::atomic<int> counter { 0 };
		acstub::ResetStandIn ();
		Config::ResetForTests ();
		UvManager::ResetForTests ();
		temp = fs::temp_directory_path () / ("orvak-uv-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
		fs::create_directories (temp / "pathbin");
		acstub::SetDataFolder ((temp / "data").string ());
		acstub::SetToolFolder ((temp / "tools").string ());
		// The browser: "open" notes the address it was given.
		WriteUvScript (temp / "tools" / "open", "printf '%s\\n' \"$@\" >> \"" + (temp / "open.log").string () + "\"\n");

		// Only the test's own folders are searched: no uv of this machine takes part.
		Keep ("HOME");
		// The old values have to be saved before the setenv calls below, or TearDown would restore
		// the test's own values.
		Keep ("PATH");
		setenv ("HOME", (temp / "home").c_str (), 1);
		setenv ("PATH", (temp / "pathbin").c_str (), 1);
		// Absolute candidate folders are looked up below this root: /usr/local/bin becomes
		// root/usr/local/bin in the temporary folder.
		setenv ("ORVAK_UV_SEARCH_ROOT", Root ().c_str (), 1);
		// curl honours proxy variables, and a proxy set on the machine would otherwise receive the
		// requests meant for the loopback server.
		setenv ("no_proxy", "127.0.0.1", 1);
		// Installer settings from the surrounding environment must not reach a test, which sets
		// its own where it needs them.
		unsetenv ("ORVAK_UV_INSTALLER_URL");
		unsetenv ("ORVAK_UV_INSTALLER_SHA256");
		// With both locations empty, uv has to be found by the search and no interpreter is
		// selected.
		WriteConfig ("", "");
	}

	void TearDown () override
	{
		// An empty optional means the variable wasn't set before. It is removed again rather than
		// set to an empty text, which programs may treat differently.
		for (const auto& [name, value] : kept)
			value ? setenv (name.c_str (), value->c_str (), 1) : unsetenv (name.c_str ());
		unsetenv ("ORVAK_UV_SEARCH_ROOT");
		unsetenv ("ORVAK_UV_INSTALLER_URL");
		unsetenv ("ORVAK_UV_INSTALLER_SHA256");
		Config::ResetForTests ();
		acstub::ResetStandIn ();
		// With an error code, remove_all reports a file system failure there instead of throwing
		// out of the teardown.
		std::error_code ec;
		fs::remove_all (temp, ec);
	}

	// The text is copied at once, because the pointer from getenv may no longer be valid after a
	// later setenv.
	void Keep (const std::string& name)
	{
		const char* value = std::getenv (name.c_str ());
		kept.emplace_back (name, value != nullptr ? std::optional<std::string> (value) : std::nullopt);
	}

	// An empty location stands for "not configured". The file path is asked from Config itself, so
	// the tests write where the code under test reads.
	void WriteConfig (const std::string& uvLocation, const std::string& pythonLocation)
	{
		GS::UniString path;
		Config::GetConfigFileLocation ().ToPath (&path);
		const fs::path file (path.ToUTF8 ());
		fs::create_directories (file.parent_path ());
		const nlohmann::json config = { { "repositories", nlohmann::json::array () }, { "localFolders", nlohmann::json::array () },
										{ "askUpdatingAddOnBeforeEachExecution", false },
										{ "uvLocation", uvLocation }, { "pythonLocation", pythonLocation } };
		std::ofstream (file, std::ios::trunc) << config.dump ();
		// Config is reset after the file is written, so that values read earlier don't hide the
		// new ones when a test writes several configurations.
		Config::ResetForTests ();
	}

	fs::path Root () const { return temp / "root"; }
	fs::path Home () const { return temp / "home"; }

	// The version is passed without the "uv " prefix, which is added here just as WriteUv adds it
	// to the script's output.
	static std::string Valid (const fs::path& path, const std::string& version)
	{
		return "Orvak found a valid 'uv' executable at: " + path.string () + " (Version: uv " + version + ")";
	}

	// What is left of the installer's private folders under the temporary folder.
	std::vector<std::string> InstallerLeftovers () const
	{
		// If the temporary folder doesn't exist, the iterator with an error code is simply at its
		// end and the list stays empty.
		std::vector<std::string> left;
		std::error_code ec;
		for (const auto& entry : fs::directory_iterator (acstub::GetSpecialFolder ("Temporary"), ec))
			left.push_back (entry.path ().filename ().string ());
		return left;
	}

	// Serves an installer script that puts a stand-in uv 0.8.3 into the search root's /usr/local/bin,
	// after noting the permissions of the folder it was downloaded to.
	std::string ServeInstaller (LocalHttpServer& server, const std::string& extra = "")
	{
		// The return value is the digest of the bytes served, which the test can configure or
		// leave out. The script is also written to a file only because the digest function takes a
		// file.
		const fs::path target = Root () / "usr/local/bin/uv";
		const std::string script =
			"#!/bin/sh\n"
			"/usr/bin/stat -c %a \"${0%/*}\" > \"" + (temp / "installer-folder-mode").string () + "\"\n"
			"/bin/mkdir -p \"" + target.parent_path ().string () + "\"\n"
			"printf '#!/bin/sh\\necho \"uv 0.8.3\"\\n' > \"" + target.string () + "\"\n"
			"/bin/chmod 755 \"" + target.string () + "\"\n" + extra;
		server.Answer ("/uv/install.sh", CannedAnswer { 200, script, "text/x-shellscript" });
		setenv ("ORVAK_UV_INSTALLER_URL", (server.BaseUrl () + "/uv/install.sh").c_str (), 1);
		const fs::path copy = temp / "served-installer.sh";
		std::ofstream (copy, std::ios::binary) << script;
		return Sha256HexOfFile (IO::Location (GS::UniString (copy.string ())));
	}

	fs::path temp;
	// The values are kept as optionals to tell an unset variable from an empty one.
	std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

TEST (UvVersionRule, FirstNumberThenMinorAsNumbers)
{
	// The first number in the text is the major version. Parts compare as numbers: 10 in "0.10.2"
	// is above 7, though as text it would sort before it. "uv 1" needs no minor part, while a lone
	// "0" lacks the one that could make it sufficient.
	const std::vector<std::pair<std::string, bool>> cases = {
		{ "uv 0.7.0", true }, { "uv 0.7.9", true }, { "uv 0.10.2 (Homebrew 2025-01-01)", true }, { "2.0", true },
		{ "uv 1", true }, { "uv 0.6.17", false }, { "0", false }, { "uv version unknown", false }, { "", false },
	};
	for (const auto& [text, sufficient] : cases)
		EXPECT_EQ (UvManager::IsSufficientVersion (GS::UniString (text)), sufficient) << text;
	// 64 KiB of parts, as much output as a version run keeps: read whole, not by a recursion per part.
	std::string longVersion = "uv 0.7";
	while (longVersion.size () < 64 * 1024)
		longVersion += ".0";
	EXPECT_TRUE (UvManager::IsSufficientVersion (GS::UniString (longVersion)));
	// Dropping the first six characters, "uv 0.7", leaves the long tail. With 0.6 in front, the
	// same length must now be refused, so the answer comes from the minor part and not from the
	// size.
	EXPECT_FALSE (UvManager::IsSufficientVersion (GS::UniString ("uv 0.6" + longVersion.substr (6))));
}

TEST (UvSha256, DigestOfAFileAndOfNone)
{
	const fs::path file = fs::temp_directory_path () / ("orvak-sha-" + std::to_string (::getpid ()));
	// The three letters are written without a line end, as a further byte would change the digest.
	std::ofstream (file, std::ios::binary) << "abc";
	EXPECT_EQ (Sha256HexOfFile (IO::Location (GS::UniString (file.string ()))),
			   "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
	fs::remove (file);
	// The file is gone by now. A missing file and a folder both give an empty digest instead of an
	// error.
	EXPECT_EQ (Sha256HexOfFile (IO::Location (GS::UniString (file.string ()))), "");
	EXPECT_EQ (Sha256HexOfFile (IO::Location (GS::UniString (fs::temp_directory_path ().string ()))), "");
}

TEST_F (UvManagerTest, ConfiguredWorkingUvIsUsedWithoutSearch)
{
	const fs::path configured = temp / "tools-of-mine" / "uv";
	WriteUv (configured, "0.8.3");
	// Running this one would leave a mark: the search must not test it.
	WriteUvScript (Home () / ".local/bin/uv", "touch \"" + (temp / "searched").string () + "\"\necho 'uv 0.9.0'\n");
	WriteConfig (configured.string (), "");

	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), configured.string ());
	// The whole report is compared, so any further line, such as one about another candidate,
	// fails the test as well.
	EXPECT_EQ (acstub::GetReportLines (), std::vector<std::string> { Valid (configured, "0.8.3") });
	EXPECT_TRUE (acstub::GetAlerts ().empty ());
	EXPECT_FALSE (fs::exists (temp / "searched"));
}

TEST_F (UvManagerTest, ConfiguredMissingUvAlertsAtTheFirstUseOnlyAndTheSearchFollows)
{
	const fs::path missing = temp / "nowhere" / "uv";
	WriteConfig (missing.string (), "");
	WriteUv (Root () / "usr/local/bin/uv", "0.7.2");

	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (Root () / "usr/local/bin/uv").string ());
	// The second call has to find the same uv again without a second alert, which the count of one
	// below confirms.
	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (Root () / "usr/local/bin/uv").string ());
	const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
	ASSERT_EQ (alerts.size (), 1u);
	EXPECT_EQ (alerts[0].kind, -2);
	EXPECT_EQ (alerts[0].title, "Configured 'uv' Executable Invalid");
	EXPECT_NE (alerts[0].message.find ("\n\n" + missing.string () + "\n\n"), std::string::npos);
	EXPECT_EQ (alerts[0].button1, "OK");
	// A missing file gives no report of its own.
	EXPECT_EQ (acstub::GetReportLines ().size (), 2u);
}

TEST_F (UvManagerTest, OutdatedCandidateIsReportedAndTheNextOneIsUsed)
{
	// This candidate comes first in the search. Its minor version 6 is below 7, so it is reported
	// and passed over for the 0.7.2 in usr/local/bin.
	WriteUv (Root () / "opt/homebrew/bin/uv", "0.6.17");
	WriteUv (Root () / "usr/local/bin/uv", "0.7.2");

	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (Root () / "usr/local/bin/uv").string ());
	EXPECT_EQ (acstub::GetReportLines (), (std::vector<std::string> {
		"Orvak found an outdated 'uv' at: " + (Root () / "opt/homebrew/bin/uv").string () + " (Version: uv 0.6.17). Ignoring.",
		Valid (Root () / "usr/local/bin/uv", "0.7.2") }));
}

TEST_F (UvManagerTest, FailingVersionRunIsSkippedSilently)
{
	// The script prints a sufficient version but ends with exit code 3. The exit code decides, and
	// the search goes on to .cargo/bin without a report line for this one.
	WriteUv (Home () / ".local/bin/uv", "0.9.0", 3);
	WriteUv (Home () / ".cargo/bin/uv", "0.9.1");

	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (Home () / ".cargo/bin/uv").string ());
	EXPECT_EQ (acstub::GetReportLines (), std::vector<std::string> { Valid (Home () / ".cargo/bin/uv", "0.9.1") });
	EXPECT_TRUE (acstub::GetAlerts ().empty ());
}

TEST_F (UvManagerTest, HangingVersionRunIsKilledAndCountsAsUnusable)
{
	// The candidate writes its process id before it hangs, so the test can look for that very
	// process afterwards.
	const fs::path pidFile = temp / "hanging.pid";
	// exec: the pid noted is the one that hangs.
	WriteUvScript (Root () / "usr/bin/uv", "echo $$ > \"" + pidFile.string () + "\"\nexec /bin/sleep 60\n");
	// The folder on PATH is searched after usr/bin, so this uv can be found only once the hanging
	// run has been given up.
	WriteUv (temp / "pathbin" / "uv", "0.8.3");

	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (temp / "pathbin" / "uv").string ());
	const pid_t pid = std::stoi (ReadUvText (pidFile));
	// Signal 0 delivers nothing and only tests whether the process exists. It would still succeed
	// for an ended child nobody has waited for, so a failure shows that the process was ended and
	// collected too.
	EXPECT_NE (::kill (pid, 0), 0);
}

TEST_F (UvManagerTest, BareNameIsFoundThroughPathAndAnsweredAsAPath)
{
	WriteUv (temp / "pathbin" / "uv", "0.10.0");
	// The answer is the full path and not the bare "uv", so it doesn't depend on PATH any more
	// when it is used.
	EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), (temp / "pathbin" / "uv").string ());
}

TEST_F (UvManagerTest, MissingUvAlertOffersInstallInstructionsOrCancel)
{
	LocalHttpServer server;
	// Nothing is served: the download fails.
	setenv ("ORVAK_UV_INSTALLER_URL", (server.BaseUrl () + "/uv/install.sh").c_str (), 1);
	struct Case {
		// The answer is the number of the button: 1 installs, 2 opens the instructions and 3
		// cancels.
		short answer;
		std::vector<std::string> titles;
		std::string opened;
	};
	const std::vector<Case> cases = {
		{ 3, { "Dependency Missing: 'uv'" }, "" },
		{ 2, { "Dependency Missing: 'uv'" }, InstructionsPage },
		{ 1, { "Dependency Missing: 'uv'", "Installation Failed" }, "" },
	};
	for (const Case& c : cases) {
		acstub::ClearAlerts ();
		acstub::ClearReport ();
		fs::remove (temp / "open.log");
		acstub::ScriptAlertAnswer (c.answer);
		// Installing leads to a second alert when the download fails, so a second answer is queued
		// for it.
		if (c.answer == 1)
			acstub::ScriptAlertAnswer (2);		// "OK" in "Installation Failed"

		// No case yields a path, not even the one that opens the instructions: the caller gets an
		// empty text.
		EXPECT_EQ (UvManager::GetUvExecutablePath ().ToUTF8 (), "") << c.answer;
		const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
		EXPECT_EQ (Titles (alerts), c.titles) << c.answer;
		ASSERT_FALSE (alerts.empty ());
		EXPECT_EQ (alerts[0].kind, -3);
		EXPECT_EQ (alerts[0].message, "'uv' (version 0.7.0 or newer) is required to run Python scripts but it was not found on your system.");
		EXPECT_EQ (alerts[0].detail, "How would you like to proceed?");
		EXPECT_EQ (std::vector<std::string> ({ alerts[0].button1, alerts[0].button2, alerts[0].button3 }),
				   (std::vector<std::string> { "Install for me", "Open Instructions", "Cancel" }));
		// The "open" script ends each argument with a line break, hence the added "\n" when an
		// address is expected.
		EXPECT_EQ (ReadUvText (temp / "open.log"), c.opened.empty () ? "" : c.opened + "\n") << c.answer;
		const std::vector<std::string> report = acstub::GetReportLines ();
		ASSERT_FALSE (report.empty ());
		EXPECT_EQ (report[0], "Orvak could not find a 'uv' installation with version 0.7.0 or newer.");
	}
}

TEST_F (UvManagerTest, InstallerWithTheConfiguredDigestRunsFromAPrivateFolder)
{
	LocalHttpServer server;
	const std::string digest = ServeInstaller (server);
	ASSERT_EQ (digest.size (), 64u);
	// The digest is compared however it is written.
	std::string upper = digest;
	for (char& c : upper)
		c = char (std::toupper (static_cast<unsigned char> (c)));
	// Upper case, a leading space and a trailing line break must all be ignored in the comparison.
	setenv ("ORVAK_UV_INSTALLER_SHA256", (" " + upper + "\n").c_str (), 1);

	EXPECT_TRUE (UvManager::AttemptAutomaticInstallation ());
	EXPECT_EQ (Titles (acstub::GetAlerts ()), std::vector<std::string> { "Installation Successful" });
	EXPECT_EQ (acstub::GetReportLines (), (std::vector<std::string> {
		"----- Orvak Script Execution Report -----\nINFO: Attempting to run the official uv installer script...",
		"----- Orvak Script Execution Report -----\nINFO: uv installer script finished successfully.",
		Valid (Root () / "usr/local/bin/uv", "0.8.3") }));
	// Mode 700 shuts other users out of the folder, so they can't exchange the script between the
	// check of its digest and its run.
	EXPECT_EQ (ReadUvText (temp / "installer-folder-mode"), "700\n");
	EXPECT_TRUE (InstallerLeftovers ().empty ());
	// There is just one request: the script isn't fetched a second time after its digest was
	// compared.
	ASSERT_EQ (server.Requests ().size (), 1u);
	EXPECT_EQ (server.Requests ()[0].path, "/uv/install.sh");
}

TEST_F (UvManagerTest, InstallerWithAnotherOrNoDigestIsNotRun)
{
	for (const std::string& configured : { std::string (64, '0'), std::string () }) {
		acstub::ClearAlerts ();
		acstub::ClearReport ();
		// Each turn has its own server, and the address in the expected report is taken from it.
		LocalHttpServer server;
		const std::string digest = ServeInstaller (server);
		setenv ("ORVAK_UV_INSTALLER_SHA256", configured.c_str (), 1);

		EXPECT_FALSE (UvManager::AttemptAutomaticInstallation ());
		EXPECT_FALSE (fs::exists (Root () / "usr/local/bin/uv"));
		// Noting the folder's mode is the first thing the served script does, so even a run that
		// broke off early would leave this file.
		EXPECT_FALSE (fs::exists (temp / "installer-folder-mode"));
		EXPECT_EQ (Titles (acstub::GetAlerts ()), std::vector<std::string> { "Installation Failed" });
		const std::vector<std::string> report = acstub::GetReportLines ();
		ASSERT_EQ (report.size (), 2u);
		EXPECT_NE (report[1].find ("ERROR: The uv installer script from " + server.BaseUrl () + "/uv/install.sh has the SHA-256 digest " + digest),
				   std::string::npos) << report[1];
		// The message quotes the configured digest when there is one, and otherwise names the
		// variable in which it is to be given.
		EXPECT_NE (report[1].find (configured.empty () ? "ORVAK_UV_INSTALLER_SHA256" : "not the configured " + configured), std::string::npos);
		EXPECT_NE (report[1].find ("it was not run."), std::string::npos);
		EXPECT_TRUE (InstallerLeftovers ().empty ());
	}
}

TEST_F (UvManagerTest, FailedDownloadOrInstallerReportsTheExitCode)
{
	LocalHttpServer server;
	// The digest is that of the script ending in "exit 5", so this script passes the check and
	// runs. It puts uv in place, and its exit code still makes the installation a failure.
	const std::string failing = ServeInstaller (server, "exit 5\n");
	struct Case {
		std::string path;
		int exitCode;
	};
	// 22 is curl's code for an HTTP error status under -f.
	for (const Case& c : { Case { "/missing.sh", 22 }, Case { "/uv/install.sh", 5 } }) {
		acstub::ClearAlerts ();
		acstub::ClearReport ();
		// For "/missing.sh" the download itself fails with 22, so the configured digest plays no
		// part in that case.
		setenv ("ORVAK_UV_INSTALLER_URL", (server.BaseUrl () + c.path).c_str (), 1);
		setenv ("ORVAK_UV_INSTALLER_SHA256", failing.c_str (), 1);
		acstub::ScriptAlertAnswer (1);		// "Go to uv website"
		fs::remove (temp / "open.log");

		EXPECT_FALSE (UvManager::AttemptAutomaticInstallation ());
		const std::vector<std::string> report = acstub::GetReportLines ();
		ASSERT_EQ (report.size (), 2u);
		// A failed download and a failed script give the same text, and only the number tells them
		// apart.
		EXPECT_EQ (report[1], "----- Orvak Script Execution Report -----\nERROR: uv installer script failed with exit code: " + std::to_string (c.exitCode));
		const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
		ASSERT_EQ (alerts.size (), 1u);
		EXPECT_EQ (alerts[0].kind, -1);
		EXPECT_EQ (alerts[0].title, "Installation Failed");
		EXPECT_EQ (std::vector<std::string> ({ alerts[0].button1, alerts[0].button2 }), (std::vector<std::string> { "Go to uv website", "OK" }));
		EXPECT_EQ (ReadUvText (temp / "open.log"), std::string (InstructionsPage) + "\n");
		EXPECT_TRUE (InstallerLeftovers ().empty ());
	}
}

TEST_F (UvManagerTest, PythonSelection)
{
	// This file really exists, unlike the path configured at the end of the test, and that decides
	// between using it and raising the alert.
	const fs::path interpreter = temp / "python" / "python3";
	WriteUvScript (interpreter, "exit 0\n");
	struct Case {
		std::string configured;
		std::vector<std::string> arguments;
	};
	// A version and a plain command name are passed on as they stand, without a file having to
	// exist under that name here. An empty setting gives no arguments and no report line.
	const std::vector<Case> cases = {
		{ "", {} },
		{ "3.12", { "--python", "3.12" } },
		{ "python3.12", { "--python", "python3.12" } },
		{ interpreter.string (), { "--python", interpreter.string () } },
	};
	for (const Case& c : cases) {
		acstub::ClearReport ();
		WriteConfig ("", c.configured);
		EXPECT_EQ (Strings (UvManager::GetPythonSelectionArgs ()), c.arguments) << c.configured;
		EXPECT_EQ (acstub::GetReportLines ().size (), c.arguments.empty () ? 0u : 1u);
	}
	// The report is cleared at the start of each turn, so what is left here comes from the last
	// case, the interpreter given by its path.
	EXPECT_EQ (acstub::GetReportLines (), std::vector<std::string> {
		"Orvak runs Python scripts with the configured interpreter: " + interpreter.string () });
	EXPECT_TRUE (acstub::GetAlerts ().empty ());

	// A configured path that doesn't exist is dropped: no arguments are returned. Of the two calls
	// only the first raises the alert, as with a configured uv that is missing.
	WriteConfig ("", "/opt/missing/python");
	EXPECT_TRUE (UvManager::GetPythonSelectionArgs ().IsEmpty ());
	EXPECT_TRUE (UvManager::GetPythonSelectionArgs ().IsEmpty ());
	const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
	ASSERT_EQ (alerts.size (), 1u);
	EXPECT_EQ (alerts[0].title, "Configured Python Interpreter Not Found");
	EXPECT_NE (alerts[0].message.find ("\n\n/opt/missing/python\n\n"), std::string::npos);
}

}
