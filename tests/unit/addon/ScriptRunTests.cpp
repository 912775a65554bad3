// Script runs from the palette, in-process over the stand-in: real child processes, the output
// worker posting to the main loop, the stop of a whole process tree and the stop at quit.
#include "TestTexts.hpp"
#include "UI/OrvakPalette.hpp"
#include "UI/ScriptRuns.hpp"
#include "Services/Config.hpp"
#include "Services/ProcessControl.hpp"
#include "Services/UvManager.hpp"

#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <signal.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// In this palette item 2 is the script popup and item 3 the run button, which stops the script
// while one is running.
constexpr short PaletteResIdOfRuns = 32004;
const std::string ReportHeaderOfRuns = "----- Orvak Script Execution Report -----\n";
constexpr UInt16 PortOfRuns = 19723;

// Every file made here is an executable shell script, whatever its extension. The stream is a
// temporary and is closed before the function returns; Linux refuses to execute a file that is
// still open for writing.
void WriteScriptOfRuns (const fs::path& path, const std::string& body)
{
	fs::create_directories (path.parent_path ());
	std::ofstream (path) << "#!/bin/sh\n" << body;
	fs::permissions (path, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// Gone, or a zombie nobody reaped yet: either way it runs no more.
bool IsProcessGoneOfRuns (Int32 pid)
{
	std::ifstream in ("/proc/" + std::to_string (pid) + "/stat");
	std::string line;
	if (!in || !std::getline (in, line))
		return true;
	// The state letter follows the process name, which stands in parentheses and may itself
	// contain spaces or parentheses, so the last ')' is what counts. In "4711 (sleep) Z 1" the
	// letter two places after it is Z.
	size_t close = line.rfind (')');
	return close != std::string::npos && close + 2 < line.size () && (line[close + 2] == 'Z' || line[close + 2] == 'X');
}

// Output reaches the report through tasks posted to the main loop, so each pass runs the pending
// tasks before testing the condition; merely sleeping would wait in vain. The test after the
// deadline catches a condition that came true during the last sleep.
bool WaitForOfRuns (const std::function<bool ()>& condition, std::chrono::milliseconds limit = std::chrono::seconds (10))
{
	const auto deadline = std::chrono::steady_clock::now () + limit;
	while (std::chrono::steady_clock::now () < deadline) {
		acstub::RunPendingTasks ();
		if (condition ())
			return true;
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
	}
	return condition ();
}

// Reads ids separated by white space and stops at the first thing that is no number. Callers poll
// the count until the script has written as many ids as they need.
std::vector<Int32> PidsInFileOfRuns (const fs::path& path)
{
	std::vector<Int32> pids;
	std::istringstream in (ReadText (path));
	for (Int32 pid = 0; in >> pid;)
		pids.push_back (pid);
	return pids;
}

class ScriptRunTest : public ::testing::Test {
protected:
	// UvManager is reset along with Config because every test has a uv of its own under a new
	// path.
	void SetUp () override
	{
		static std::atomic<int> counter { 0 };
		acstub::ResetStandIn ();
		Config::ResetForTests ();
		UvManager::ResetForTests ();
		temp = fs::temp_directory_path () / ("orvak-runs-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
		fs::create_directories (temp / "scripts");
		acstub::SetDataFolder ((temp / "data").string ());
		acstub::SetHttpPort (PortOfRuns);
		setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
		setenv ("ORVAK_GITHUB_DOWNLOAD_URL", "http://127.0.0.1:9", 1);
		setenv ("ORVAK_GITHUB_WEB_URL", "https://web.test", 1);
		// The stand-in uv answers its version test and otherwise logs its arguments, one a line.
		uv = temp / "bin" / "uv";
		// This uv does not run the script it is given, so a Python case proves the command line
		// and nothing about the script. The redirection replaces uv-args at each run, leaving the
		// arguments of the latest one.
		WriteScriptOfRuns (uv, "if [ \"$1\" = --version ]; then echo 'uv 0.8.3'; exit 0; fi\n"
							   "for a in \"$@\"; do echo \"$a\"; done > " + (temp / "uv-args").string () + "\necho ran through uv\n");
	}

	void TearDown () override
	{
		// The add-on is stopped first, while the config and the scripts still exist. The loop
		// below then picks up the sleeps that a failed test left running.
		if (started)
			acstub::StopAddOn ();
		started = false;
		// Only the test's own sleeps: an id that went meanwhile may belong to another process now.
		for (Int32 pid : leftOver)
			if (!IsProcessGoneOfRuns (pid) && ReadText ("/proc/" + std::to_string (pid) + "/comm") == "sleep\n")
				::kill (pid, SIGKILL);
		Config::ResetForTests ();
		acstub::ResetStandIn ();
		std::error_code ec;
		fs::remove_all (temp, ec);
	}

	void Start (const std::string& pythonLocation = "")
	{
		// Scripts are listed by the pattern .*\.sh; the doubled backslash is JSON's escape. Python
		// files are therefore not in the popup and are started through RunItem. The whole text is
		// one statement, so the file is closed before the add-on starts and reads it.
		std::ofstream (OrvakFolder () / "config.json")
			<< R"({"repositories": [], "localFolders": [{"displayName": "Mine", "path": )" << JsonText ((temp / "scripts").string ())
			<< R"(, "includePattern": ".*\\.sh", "excludePattern": ""}], "askUpdatingAddOnBeforeEachExecution": false, "uvLocation": )"
			<< JsonText (uv.string ()) << R"(, "pythonLocation": )" << JsonText (pythonLocation) << "}";
		acstub::StartAddOn (acstub::LinkedAddOn ());
		started = true;
	}

	// Unlike its namesake in the palette tests, it creates the folder, because Start writes
	// config.json there with a bare stream.
	fs::path OrvakFolder () const
	{
		IO::Location location;
		IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationSupportFolder, &location);
		GS::UniString path;
		location.ToPath (&path);
		fs::path folder = fs::path (path.ToUTF8 ()) / "Orvak";
		fs::create_directories (folder);
		return folder;
	}

	OrvakPalette& Palette () { return *OrvakPalette::Instance (); }

	// Picks the script in the popup and presses the run button, as the user does.
	void RunFromPalette (const std::string& fileName)
	{
		// Builds the list again so that scripts written after Start are found as well.
		Palette ().LoadScriptsToPopUp ();
		// The run's own lines only.
		acstub::ClearReport ();
		DG::PopUp& popUp = Palette ().ScriptPopUp ();
		for (short i = 1; i <= popUp.GetItemCount (); ++i) {
			const std::string text = popUp.GetItemText (i).ToUTF8 ();
			// A row reads "hello.sh (Mine)", perhaps with a shortcut mark behind it. Requiring the
			// blank and the parenthesis after the name keeps a longer file name with the same
			// beginning from matching.
			if (!popUp.IsSeparator (i) && (text == fileName || text.rfind (fileName + " (", 0) == 0)) {
				std::string message;
				ASSERT_EQ (acstub::SelectPalettePopUpItem (PaletteResIdOfRuns, 2, i, message), NoError) << message;
				ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResIdOfRuns, 3));
				return;
			}
		}
		FAIL () << fileName << " is not listed";
	}

	// Hands the script to the palette without the popup, for files the list does not hold. The
	// repository is passed as a pointer, so the caller keeps the object alive until the run has
	// ended.
	void RunItem (const fs::path& script, const Config::Repository* repository)
	{
		OrvakPalette::PopUpItemData item (IO::Location (GS::UniString (script.string ())), repository != nullptr ? "s.py" : "", repository);
		Palette ().ExecuteScript (item);
	}

	// The texts of the report blocks, without their header line.
	static std::vector<std::string> Reports ()
	{
		// Texts that do not begin with the header are passed on unchanged.
		std::vector<std::string> texts;
		for (const std::string& line : acstub::GetReportLines ())
			texts.push_back (line.rfind (ReportHeaderOfRuns, 0) == 0 ? line.substr (ReportHeaderOfRuns.size ()) : line);
		return texts;
	}

	static bool HasExitLine ()
	{
		for (const std::string& text : Reports ())
			if (text.rfind ("ExitCode: ", 0) == 0)
				return true;
		return false;
	}

	// Waits twice, because the exit code line may be in the report before the palette has returned
	// to idle, and a test that starts the next run needs both. A failed assertion here leaves just
	// this helper.
	void WaitForEnd ()
	{
		ASSERT_TRUE (WaitForOfRuns (HasExitLine)) << "no exit code line";
		ASSERT_TRUE (WaitForOfRuns ([this] { return !Palette ().IsScriptRunning (); }));
	}

	std::string Script (const std::string& name) const { return (temp / "scripts" / name).string (); }

	fs::path temp;
	fs::path uv;
	bool started = false;
	// Ids of background sleeps that a test has started. They are noted before the checks, so
	// TearDown can end them even if the test breaks off.
	std::vector<Int32> leftOver;
};

}

// ---- decoding and classifying what a script writes -----------------------------------------

TEST (ScriptOutputDecoding, KeepsWellFormedUtf8AndMarksEveryOtherByte)
{
	struct Case {
		std::string bytes;
		std::string text;
	};
	// A byte that belongs to no well-formed sequence becomes one question mark, so "\xC3\x28"
	// gives "?(": 28 is no continuation byte and stays. After E0 the second byte must be at least
	// A0, after ED at most 9F, after F0 at least 90, after F4 at most 8F. "\x80" "a" is written in
	// two parts because the a would otherwise be read as a hex digit.
	const std::vector<Case> cases = {
		{ "plain 100% %T", "plain 100% %T" },
		{ "\xC3\x28", "?(" },
		{ "\xFF", "?" },
		{ "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9" },
		{ "\xE2\x82\xAC", "\xE2\x82\xAC" },
		{ "\xE2\x82", "??" },							// split between two reads
		{ "\xE0\x80\x80", "???" },						// overlong
		{ "\xE0\xA0\x80", "\xE0\xA0\x80" },
		{ "\xED\xA0\x80", "???" },						// a surrogate
		{ "\xED\x9F\xBF", "\xED\x9F\xBF" },
		{ "\xF0\x8F\xBF\xBF", "????" },
		{ "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!" },
		{ "\xF4\x90\x80\x80", "????" },					// above U+10FFFF
		{ "\xC0\xAF\xC1\xBF\xF5\x80", "??????" },
		{ "\x80" "a", "?a" },
		{ std::string ("a\0b", 3), std::string ("a\0b", 3) },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.text);
		// The length is passed separately, so the zero byte in the last case is kept as text and
		// does not end it.
		EXPECT_EQ (DecodeScriptOutput (c.bytes.data (), c.bytes.size ()).ToUTF8 (), c.text);
	}
}

TEST (ScriptOutputDecoding, StandardErrorClasses)
{
	struct Case {
		const char* text;
		short kind;
	};
	// Letter case does not matter, and an error outranks a warning in the same chunk. A keyword
	// alone may not be enough: "warning" needs its colon, and "Traceback" needs the words that
	// normally follow it.
	const std::vector<Case> cases = {
		{ "Warning: deprecated", DG_WARNING },
		{ "WARNING: loud", DG_WARNING },
		{ "warning without colon", DG_INFORMATION },
		{ "Error: broken", DG_ERROR },
		{ "the job FAILED", DG_ERROR },
		{ "Traceback (most recent call last):\n  File x", DG_ERROR },
		{ "TRACEBACK (MOST RECENT CALL LAST)", DG_ERROR },
		{ "Traceback", DG_INFORMATION },
		{ "warning: first\nerror: then", DG_ERROR },
		{ "progress 50%", DG_INFORMATION },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.text);
		EXPECT_EQ (StandardErrorReportKind (c.text), c.kind);
	}
}

// ---- the process table -------------------------------------------------------------------------

TEST (ProcessTable, ListsThisProcessAndCollectsATreeDepthFirst)
{
	const GS::Array<ProcessInfo> all = ListProcesses ();
	bool found = false;
	for (const ProcessInfo& entry : all) {
		if (entry.pid == Int32 (::getpid ())) {
			found = true;
			EXPECT_EQ (entry.parentPid, Int32 (::getppid ()));
			// The bound is 10^15. Read as microseconds that is about 31.7 years, more than a
			// machine's uptime but less than the time since 1970, so a start time counted from
			// boot would fail here.
			EXPECT_GT (entry.startTime, UInt64 (1000000000) * 1000000);
			// The expected name comes from the link to the running program, so it holds whatever
			// the test binary is called.
			EXPECT_EQ (entry.name.ToUTF8 (), fs::read_symlink ("/proc/self/exe").filename ().string ());
		}
	}
	EXPECT_TRUE (found);

	// 1 has 2 (with 4 below it) and 3; 5 names 1 as parent but started before it; 6 is 1 itself.
	GS::Array<ProcessInfo> table;
	auto add = [&] (Int32 pid, Int32 parent, UInt64 start) { table.Push (ProcessInfo { pid, parent, start, "p" }); };
	add (1, 0, 100);
	add (2, 1, 200);
	add (3, 1, 150);
	add (4, 2, 300);
	add (5, 1, 50);
	add (1, 1, 100);
	add (7, 4, 400);
	GS::Array<Int32> ids;
	// Process 3 is in the list beforehand and must not be added twice. The walk then takes 2, goes
	// down to 4 and 7 below it, and skips 5, whose start at 50 lies before its supposed parent's
	// at 100. The second row for 1 must not send the walk in a circle.
	ids.Push (3);
	CollectDescendants (table, table[0], ids);
	EXPECT_EQ (ids, (GS::Array<Int32> { 3, 2, 4, 7 }));
}

TEST (ProcessTable, AReusedIdIsNotSignalled)
{
	GS::Process child = GS::Process::Create ("/bin/sleep", GS::Array<GS::UniString> { "30" });
	UInt64 start = 0;
	ASSERT_TRUE (ReadProcessStartTime (child.GetId (), start));
	// One unit off counts as a different process that got the same id. The call must refuse, and
	// the 50 ms wait running out shows that the child is still alive.
	EXPECT_FALSE (KillProcessIfStartedAt (child.GetId (), start + 1));
	EXPECT_FALSE (child.WaitFor (50));
	EXPECT_TRUE (KillProcessIfStartedAt (child.GetId (), start));
	// Returns true long before the 30 seconds of the sleep are over, so it was the kill that ended
	// the child.
	EXPECT_TRUE (child.WaitFor (5000));
}

TEST (ProcessTable, RunAndWaitTimesOutAndKills)
{
	EXPECT_TRUE (RunAndWait ("/bin/true", {}, 5000));
	// The result is true for an exit code of 0 alone: a program that ends with another code and
	// one that does not exist both give false.
	EXPECT_FALSE (RunAndWait ("/bin/false", {}, 5000));
	EXPECT_FALSE (RunAndWait ("/no/such/program", {}, 5000));
	const auto begin = std::chrono::steady_clock::now ();
	EXPECT_FALSE (RunAndWait ("/bin/sleep", GS::Array<GS::UniString> { "30" }, 100));
	// Five seconds leave room for a slow machine and are still far below the 30 the child would
	// take, so the time limit must have ended the wait.
	EXPECT_LT (std::chrono::steady_clock::now () - begin, std::chrono::seconds (5));
}

// ---- runs ------------------------------------------------------------------------------------

TEST_F (ScriptRunTest, ShellScriptFromTheRunButtonGetsThePortOnlyAndItsOutput)
{
	// The first line prints the number of arguments and then the arguments, so "2 --port 19723"
	// proves that nothing else was passed. The second prints "100% %T", which would come out
	// changed if the output were used as a format string.
	WriteScriptOfRuns (Script ("hello.sh"), "echo \"$# $@\"\nprintf '100%% %%T\\n'\n");
	Start ();
	RunFromPalette ("hello.sh");
	WaitForEnd ();

	const std::vector<std::string> reports = Reports ();
	ASSERT_FALSE (reports.empty ());
	EXPECT_EQ (reports.front (), "Executing " + Script ("hello.sh") + " with uv");
	std::string output;
	// The output may arrive in one block or in several, depending on when the pipe is read, so the
	// blocks between the first line and the exit code are joined. Writing i + 1 < size avoids
	// subtracting from an unsigned size.
	for (size_t i = 1; i + 1 < reports.size (); ++i)
		output += reports[i];
	EXPECT_EQ (output, "2 --port " + std::to_string (PortOfRuns) + "\n100% %T\n");
	EXPECT_EQ (reports.back (), "ExitCode: 0");
	EXPECT_TRUE (acstub::GetAlerts ().empty ());
}

TEST_F (ScriptRunTest, StandardErrorIsClassifiedPerChunkAndTheExitCodeIsReported)
{
	// The script writes its next chunk only once the test has seen the last one, so each is
	// read in a pass of its own.
	const std::string go = (temp / "go").string ();
	// Yields shell code that waits for a file, go1, go2 or go3, which the test creates as its
	// signal to continue.
	auto waitFor = [&] (int n) { return "while [ ! -e " + go + std::to_string (n) + " ]; do sleep 0.01; done\n"; };
	WriteScriptOfRuns (Script ("noisy.sh"), "echo 'Warning: careful' >&2\n" + waitFor (1) + "echo 'error: only words'\n" + waitFor (2) +
											 "printf 'Traceback (most recent call last):\\nboom\\n' >&2\n" + waitFor (3) + "exit 3\n");
	Start ();
	RunFromPalette ("noisy.sh");
	for (int n = 1; n <= 3; ++n) {
		// The report holds the "Executing" line and n chunks at this point, so n = 1 waits for two
		// entries. The signal file created afterwards lets the script write its next chunk.
		ASSERT_TRUE (WaitForOfRuns ([&] { return Reports ().size () == size_t (n) + 1; }));
		std::ofstream (go + std::to_string (n));
	}
	WaitForEnd ();

	const std::vector<std::string> reports = Reports ();
	// Standard output is not classified: "error: only words" appears without a prefix. Chunks from
	// standard error get one according to their class.
	const std::vector<std::string> expected = { "Executing " + Script ("noisy.sh") + " with uv", "WARNING: Warning: careful\n",
												"error: only words\n", "ERROR: Traceback (most recent call last):\nboom\n", "ExitCode: 3" };
	EXPECT_EQ (reports, expected);
	// The traceback raises the single alert. Neither the warning nor the exit code 3 adds another.
	ASSERT_EQ (acstub::GetAlerts ().size (), 1u);
	EXPECT_EQ (acstub::GetAlerts ()[0].detail, "Traceback (most recent call last):\nboom\n");
}

TEST_F (ScriptRunTest, CommandLinesOfPythonAndOtherScripts)
{
	const fs::path py = temp / "repo" / "tool.py";
	const fs::path upper = temp / "repo" / "tool.PY";
	WriteScriptOfRuns (py, "");
	WriteScriptOfRuns (upper, "for a in \"$@\"; do echo \"$a\"; done > " + (temp / "direct-args").string () + "\n");
	const std::string token = "tok-s3cr3t-value";
	// The token is the fifth of the eight strings; the second repository differs in that one
	// alone, where it is empty.
	Config::Repository withToken ("R", "owner", "repo", "", token, "", "", "");
	Config::Repository withoutToken ("R", "owner", "repo", "", "", "", "", "");
	const std::string port = std::to_string (PortOfRuns);
	// The folder name contains a space, so a path that was split would take two lines in the
	// argument log.
	const std::string interpreter = (temp / "py 3" / "python3").string ();

	struct Case {
		const char* name;
		std::string python;
		fs::path script;
		const Config::Repository* repository;
		fs::path argsFile;
		std::string args;
	};
	// The interpreter goes between run and --script, the port after the script, and the token
	// last. The extension is compared with its letter case: tool.PY is no Python script here, so
	// it is started directly and gets the port but not the token, even with a repository that has
	// one.
	const std::vector<Case> cases = {
		{ "a repository's Python script with its token", "", py, &withToken, temp / "uv-args",
		  "run\n--script\n" + py.string () + "\n--port\n" + port + "\n--token\n" + token + "\n" },
		{ "an empty token", "", py, &withoutToken, temp / "uv-args", "run\n--script\n" + py.string () + "\n--port\n" + port + "\n" },
		{ "no repository", "", py, nullptr, temp / "uv-args", "run\n--script\n" + py.string () + "\n--port\n" + port + "\n" },
		{ "a configured interpreter", interpreter, py, nullptr, temp / "uv-args",
		  "run\n--python\n" + interpreter + "\n--script\n" + py.string () + "\n--port\n" + port + "\n" },
		{ "tool.PY runs itself, never with the token", "", upper, &withToken, temp / "direct-args", "--port\n" + port + "\n" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		if (c.python.empty ()) {
			Start ();
		} else {
			WriteScriptOfRuns (c.python, "");
			Start (c.python);
		}
		// Several cases write the same uv-args file. With the old one removed, a run that writes
		// nothing cannot pass on the arguments of the case before.
		fs::remove (c.argsFile);
		RunItem (c.script, c.repository);
		WaitForEnd ();
		EXPECT_EQ (ReadText (c.argsFile), c.args);
		EXPECT_EQ (Reports ().back (), "ExitCode: 0");
		// The token may appear on the command line of the script and nowhere the user reads, so
		// report lines and alerts are both searched for it.
		for (const std::string& line : acstub::GetReportLines ())
			EXPECT_EQ (line.find (token), std::string::npos) << line;
		for (const acstub::AlertRecord& alert : acstub::GetAlerts ())
			EXPECT_EQ ((alert.message + alert.detail).find (token), std::string::npos) << alert.detail;
		// The next case needs a fresh start with its own interpreter setting. The flag is cleared
		// as well, so that TearDown does not stop the add-on a second time.
		acstub::StopAddOn ();
		started = false;
		acstub::ClearReport ();
		Config::ResetForTests ();
		UvManager::ResetForTests ();
	}
}

TEST_F (ScriptRunTest, AStartThatFailsNamesThePathOnlyAndLeavesThePaletteIdle)
{
	WriteScriptOfRuns (Script ("a.sh"), "exit 0\n");
	Start ();
	struct Case {
		GSErrCode code;
		std::string report;
	};
	const std::vector<Case> cases = {
		{ GSErrCode (1), "ERROR: Failed to start uv process. Ensure it is installed and executable." },
		{ GSErrCode (0x81060001), "ERROR: Failed to execute " + Script ("a.sh") },
	};
	for (const Case& c : cases) {
		acstub::ClearReport ();
		acstub::ClearAlerts ();
		acstub::InjectFault ("GS::Process::Create", c.code, acstub::FaultMode::Next, 1, Script ("a.sh"));
		RunFromPalette ("a.sh");
		// Checked without waiting, because a start that fails must leave the palette idle by the
		// time the click returns.
		EXPECT_FALSE (Palette ().IsScriptRunning ());
		EXPECT_EQ (Reports ().back (), c.report);
		EXPECT_EQ (acstub::GetAlerts ().size (), 1u);
	}
	// A script that is not executable fails to start the same way.
	WriteScriptOfRuns (Script ("b.sh"), "");
	// Takes away the execute permission that WriteScriptOfRuns has set. The file can still be read
	// and is listed as before, so the failure comes from starting it.
	fs::permissions (Script ("b.sh"), fs::perms::owner_read);
	acstub::ClearReport ();
	RunFromPalette ("b.sh");
	EXPECT_EQ (Reports ().back (), "ERROR: Failed to execute " + Script ("b.sh"));

	// The palette takes the next run at once.
	acstub::ClearReport ();
	RunFromPalette ("a.sh");
	WaitForEnd ();
	EXPECT_EQ (Reports ().back (), "ExitCode: 0");
}

TEST_F (ScriptRunTest, TheRunButtonStopsTheWholeTree)
{
	const fs::path pids = temp / "pids";
	// The script starts a sleep and a subshell that has a sleep of its own. The "; true" keeps the
	// subshell from being replaced by its sleep, so there is a third level to stop. The file
	// receives the ids of the two direct children, and wait keeps the script itself running.
	WriteScriptOfRuns (Script ("tree.sh"), "sleep 60 &\necho $! >> " + pids.string () + "\n(sleep 60; true) &\necho $! >> " +
											   pids.string () + "\nwait\n");
	Start ();
	RunFromPalette ("tree.sh");
	ASSERT_TRUE (WaitForOfRuns ([&] { return PidsInFileOfRuns (pids).size () == 2; }));
	const std::vector<Int32> children = PidsInFileOfRuns (pids);
	leftOver = children;
	// Read before the stop, while the palette still has the running process to ask.
	const Int32 own = Palette ().GetRunningProcess ().GetId ();

	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResIdOfRuns, 3));
	WaitForEnd ();
	// The children may vanish slightly later than the exit code line appears, so their end is
	// polled for. A zombie counts as gone.
	EXPECT_TRUE (WaitForOfRuns ([&] {
		bool gone = IsProcessGoneOfRuns (own);
		for (Int32 pid : children)
			gone = gone && IsProcessGoneOfRuns (pid);
		return gone;
	}));
	for (const std::string& text : Reports ())
		EXPECT_EQ (text.find ("Could not find"), std::string::npos) << text;
	// The number is left open, since a script that was killed has no exit code of its own to
	// compare with.
	EXPECT_EQ (Reports ().back ().rfind ("ExitCode: ", 0), 0u);
}

TEST_F (ScriptRunTest, ShortcutSlotRunsItsScriptAndRefusesASecondRun)
{
	WriteScriptOfRuns (Script ("slow.sh"), "sleep 0.5\necho done\n");
	Start ();
	Palette ().SetShortcutSlot (0, IO::Location (GS::UniString (Script ("slow.sh"))));
	acstub::ClearReport ();
	ASSERT_EQ (acstub::ChooseMenuItem (32020, 1), NoError);
	EXPECT_TRUE (Palette ().IsScriptRunning ());
	// Chosen while the script is still in its half-second sleep. The menu call itself succeeds;
	// the refusal is an entry in the report, between the start and the output of the first run,
	// which goes on undisturbed.
	ASSERT_EQ (acstub::ChooseMenuItem (32020, 1), NoError);
	WaitForEnd ();
	const std::vector<std::string> expected = { "Executing " + Script ("slow.sh") + " with uv",
												"ERROR: A script is already running - wait for it to finish before using a shortcut slot.",
												"done\n", "ExitCode: 0" };
	EXPECT_EQ (Reports (), expected);
}

TEST_F (ScriptRunTest, QuitDuringARunEndsTheWorkerAndReleasesQueuedTasks)
{
	const fs::path pids = temp / "pids";
	// Prints a line about every 50 ms without end, so there is output on its way at the moment of
	// quitting. The sleep in the background gives the script a child that has to go as well.
	WriteScriptOfRuns (Script ("busy.sh"), "sleep 60 &\necho $! > " + pids.string () + "\nwhile true; do echo tick; sleep 0.05; done\n");
	Start ();
	RunFromPalette ("busy.sh");
	ASSERT_TRUE (WaitForOfRuns ([&] { return PidsInFileOfRuns (pids).size () == 1; }));
	leftOver = PidsInFileOfRuns (pids);
	const Int32 own = Palette ().GetRunningProcess ().GetId ();

	// Output waits in the main loop, not yet run.
	std::weak_ptr<GS::Runnable> queued;
	const auto deadline = std::chrono::steady_clock::now () + std::chrono::seconds (10);
	// WaitForOfRuns would not do here: it runs the pending tasks and would empty the queue this
	// test needs filled. The pause lies outside the lock, so the worker can post in the meantime.
	while (queued.expired () && std::chrono::steady_clock::now () < deadline) {
		std::this_thread::sleep_for (std::chrono::milliseconds (5));
		std::lock_guard lock (ScriptRun::postedTasksMutex);
		if (!ScriptRun::postedTasks.empty ())
			queued = ScriptRun::postedTasks.back ();
	}
	ASSERT_FALSE (queued.expired ());
	const size_t reportsBefore = acstub::GetReportLines ().size ();

	const auto begin = std::chrono::steady_clock::now ();
	// The run is stopped while the palette still exists, and the palette is released afterwards.
	// Two seconds are far below the 60 of the child, and the script itself would go on without
	// end, so the quit must not be waiting for either.
	OrvakPalette::StopRunningScriptOnQuit ();
	OrvakPalette::ReleaseInstance ();
	EXPECT_LT (std::chrono::steady_clock::now () - begin, std::chrono::seconds (2));
	{
		std::lock_guard lock (ScriptRun::postedTasksMutex);
		// Both lists are shared with the worker and are read under their mutex. Empty lists mean
		// that the run holds no task any more, though the main loop still may.
		EXPECT_TRUE (ScriptRun::postedTasks.empty ());
		EXPECT_TRUE (ScriptRun::finishedTasks.empty ());
	}
	// The queued tasks run against no palette and report nothing; then nothing holds them.
	acstub::RunPendingTasks ();
	EXPECT_EQ (acstub::GetReportLines ().size (), reportsBefore);
	EXPECT_FALSE (OrvakPalette::HasInstance ());
	EXPECT_TRUE (queued.expired ());

	// The whole tree goes at quit, as with the stop button: the script and its child.
	EXPECT_TRUE (WaitForOfRuns ([&] { return IsProcessGoneOfRuns (own) && IsProcessGoneOfRuns (leftOver[0]); }));
	for (const std::string& text : acstub::GetReportLines ())
		EXPECT_EQ (text.find ("Could not find"), std::string::npos) << text;
}
