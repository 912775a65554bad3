// Child processes with captured output, the threaded executor, the process window, the bundle
// signature check and the other operating-system calls of a script run and a self-update.
#include "ACAPI/ACAPinc.hpp"
#include "Darwin/sysctl.hpp"
#include "GSRoot/Process.hpp"
#include "GSRoot/ThreadedExecutor.hpp"
#include "InputOutput/Location.hpp"
#include "Security/CodeSigning.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

GS::Array<GS::UniString> PipeArgs (std::initializer_list<std::string> texts)
{
	GS::Array<GS::UniString> result;
	for (const std::string& text : texts)
		result.Push (GS::UniString (text));
	return result;
}

// The last argument asks for pipes. Without it the channels stay empty, as the test with the plain
// process shows.
GS::Process PipeShell (const std::string& script)
{
	return GS::Process::Create (GS::UniString ("/bin/sh"), PipeArgs ({ "-c", script }), true);
}

// Takes what is there at the moment of the call, which may be nothing. Output that arrives later
// is left for the next call, so a caller who wants all of it has to keep asking.
std::string PipeReadAvailable (GS::IBinaryChannel& channel)
{
	std::string text (channel.GetAvailable (), '\0');
	text.resize (channel.ReadBin (text.data (), static_cast<USize> (text.size ())));
	return text;
}

// Waits until the channel holds at least count bytes (or a few seconds went by).
bool PipeWaitForBytes (GS::IBinaryChannel& channel, USize count)
{
	const auto deadline = std::chrono::steady_clock::now () + 5s;
	while (channel.GetAvailable () < count && std::chrono::steady_clock::now () < deadline)
		std::this_thread::sleep_for (1ms);
	// Asks once more instead of reporting a timeout, since the bytes may have come in during the
	// last sleep.
	return channel.GetAvailable () >= count;
}

// The stream is flushed and closed on return, so the whole text is in the file by then. With an
// empty text it serves to create a marker file.
void PipeWriteText (const fs::path& path, const std::string& text)
{
	std::ofstream stream (path, std::ios::binary | std::ios::trunc);
	stream << text;
}

// The process state letter in /proc ('Z' for a zombie), or 0 when the process is gone.
char PipeProcState (Int32 pid)
{
	std::ifstream stat ("/proc/" + std::to_string (pid) + "/stat");
	std::string text ((std::istreambuf_iterator<char> (stat)), std::istreambuf_iterator<char> ());
	// The process name stands in parentheses and may itself contain one, so the search runs from
	// the end. In "42 (sh) S 1" the last one is at index 6 and the state letter at 8.
	const size_t close = text.rfind (')');
	// A process that is gone has no stat file. The text is then empty, nothing is found and the
	// result is 0.
	return close == std::string::npos || close + 2 >= text.size () ? 0 : text[close + 2];
}

class ProcessPipeTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		const auto* info = ::testing::UnitTest::GetInstance ()->current_test_info ();
		// Process id and test name together keep tests that run at the same time out of each
		// other's folders. A leftover folder of the same name is removed first.
		root = fs::temp_directory_path () / ("orvak-pipes-" + std::to_string (::getpid ()) + "-" + info->name ());
		fs::remove_all (root);
		fs::create_directories (root);
		acstub::ResetStandIn ();
	}

	void TearDown () override
	{
		acstub::ResetStandIn ();
		// With an error code remove_all reports a failure instead of throwing, so a file that
		// cannot be deleted does not fail the test.
		std::error_code ignored;
		fs::remove_all (root, ignored);
	}

	fs::path root;
};

}

TEST_F (ProcessPipeTest, OutputAndErrorArriveOnTheirOwnChannelsAsTheChildWritesThem)
{
	// The child loops until this file exists. That keeps it surely alive while the first part of
	// its output is checked.
	const fs::path go = root / "go";
	GS::Process process = PipeShell ("printf 'hello'; printf 'oops' >&2; while [ ! -e '" + go.string () +
									 "' ]; do sleep 0.01; done; printf 'bye' >&2; exit 7");
	GS::IBinaryChannel& output = process.GetStandardOutputChannel ();
	GS::IBinaryChannel& error = process.GetStandardErrorChannel ();

	ASSERT_TRUE (PipeWaitForBytes (output, 5));
	ASSERT_TRUE (PipeWaitForBytes (error, 4));
	EXPECT_FALSE (process.WaitFor (10));
	char buffer[8] = {};
	EXPECT_EQ (output.ReadBin (buffer, 2), 2u);		// exact reads, in pieces
	EXPECT_EQ (std::string (buffer, 2), "he");
	// Two of the five bytes of "hello" were taken, so three remain for the next read.
	EXPECT_EQ (output.GetAvailable (), 3u);
	EXPECT_EQ (PipeReadAvailable (output), "llo");
	EXPECT_EQ (PipeReadAvailable (error), "oops");
	EXPECT_EQ (output.ReadBin (buffer, 4), 0u);		// nothing there: answers at once

	// Creating the file lets the child leave its loop, write "bye" to the error channel and exit
	// with 7.
	PipeWriteText (go, "");
	process.WaitFor ();
	EXPECT_EQ (process.GetExitCode (), 7);
	EXPECT_EQ (PipeReadAvailable (error), "bye");	// what was written just before the end stays readable
	EXPECT_EQ (PipeReadAvailable (output), "");
}

TEST_F (ProcessPipeTest, AChildThatWritesMoreThanAPipeHoldsEndsWhileItIsRead)
{
	// 1 << 20 is 1,048,576 bytes, and the error stream gets 70,000. Both exceed the 65,536 bytes a
	// Linux pipe holds by default, so a child whose output nobody takes would block and not end.
	constexpr size_t size = 1 << 20;
	GS::Process process = PipeShell ("head -c " + std::to_string (size) + " /dev/zero; head -c 70000 /dev/zero >&2");
	size_t outputBytes = 0, errorBytes = 0;
	const auto deadline = std::chrono::steady_clock::now () + 20s;
	bool ended = false;
	while (!ended && std::chrono::steady_clock::now () < deadline) {
		// The wait comes before the reads. In the round where it reports the end, both channels
		// are still emptied once more, and the last bytes are counted.
		ended = process.WaitFor (10);
		errorBytes += PipeReadAvailable (process.GetStandardErrorChannel ()).size ();
		outputBytes += PipeReadAvailable (process.GetStandardOutputChannel ()).size ();
	}
	ASSERT_TRUE (ended);
	EXPECT_EQ (process.GetExitCode (), 0);
	EXPECT_EQ (outputBytes, size);
	EXPECT_EQ (errorBytes, 70000u);
}

TEST_F (ProcessPipeTest, ATenMillisecondWaitReturnsAndAKillFromAnotherThreadEndsTheWatch)
{
	// exec puts sleep in the shell's place under the same pid, so the kill hits the sleeping
	// process itself and no grandchild stays behind with the pipe open.
	GS::Process process = PipeShell ("echo started; exec sleep 60");
	const auto start = std::chrono::steady_clock::now ();
	EXPECT_FALSE (process.WaitFor (10));
	// The lower bound shows that the call really waited. The upper one shows that it did not sit
	// out the 60-second sleep.
	EXPECT_GE (std::chrono::steady_clock::now () - start, 10ms);
	EXPECT_LT (std::chrono::steady_clock::now () - start, 2s);

	// The watcher polls and reads as a script run's worker does; the main thread kills.
	std::atomic<bool> sawOutput { false };
	// Starts at 0, the value the check below rejects, so the watcher must have stored a real exit
	// code.
	std::atomic<int> exitCode { 0 };
	std::thread watcher ([&process, &sawOutput, &exitCode] {
		while (!process.WaitFor (10))
			if (!PipeReadAvailable (process.GetStandardOutputChannel ()).empty ())
				sawOutput = true;
		exitCode = process.GetExitCode ();
	});
	const auto deadline = std::chrono::steady_clock::now () + 5s;
	// The kill waits for the first output, so the child has started and the watcher is already at
	// work.
	while (!sawOutput && std::chrono::steady_clock::now () < deadline)
		std::this_thread::sleep_for (1ms);
	// A failure here must not leave the test: the kill and the join below still have to run,
	// because destroying a thread that was not joined ends the whole program.
	EXPECT_TRUE (sawOutput);
	// Noted before the kill, for the look into /proc at the end.
	const Int32 pid = process.GetId ();
	process.Kill ();
	watcher.join ();
	EXPECT_NE (exitCode.load (), 0);
	EXPECT_TRUE (process.IsFinished ());
	process.Kill ();	// reaped: the pid is not signalled again
	// A zombie would give 'Z', so 0 means that the child was also reaped.
	EXPECT_EQ (PipeProcState (pid), 0);
}

TEST_F (ProcessPipeTest, ProcessesWithoutPipesAndEmptyProcessesHaveChannelsThatHoldNothing)
{
	GS::Process plain = GS::Process::Create (GS::UniString ("/bin/sh"), PipeArgs ({ "-c", "echo to-stderr" }));
	plain.WaitFor ();
	EXPECT_EQ (plain.GetStandardOutputChannel ().GetAvailable (), 0u);
	EXPECT_EQ (PipeReadAvailable (plain.GetStandardErrorChannel ()), "");

	// The injected value chooses the kind of failure: 1 gives an empty process, while
	// APIERR_GENERAL below makes Create throw.
	acstub::InjectFault ("GS::Process::Create", 1);
	GS::Process empty = PipeShell ("exit 0");
	EXPECT_TRUE (empty.IsEmpty ());
	EXPECT_EQ (empty.GetStandardOutputChannel ().GetAvailable (), 0u);
	// An empty process counts as ended, so a loop that polls WaitFor stops at once.
	EXPECT_TRUE (empty.WaitFor (10));

	acstub::InjectFault ("GS::Process::Create", APIERR_GENERAL);
	EXPECT_THROW (PipeShell ("exit 0"), GS::ProcessException);
	EXPECT_FALSE (PipeShell ("exit 0").IsEmpty ());		// each fault was for one call
}

TEST_F (ProcessPipeTest, AChildLeftRunningByItsLastHandleIsReapedOnceItEnds)
{
	Int32 pid = 0;
	{
		// The only handle goes away at the end of this block while the child still sleeps, so
		// nobody is left to wait for it.
		GS::Process process = PipeShell ("sleep 0.2");
		pid = process.GetId ();
	}
	const auto deadline = std::chrono::steady_clock::now () + 5s;
	// A zombie still has a state letter, so the loop goes on until the child is reaped and not
	// merely ended.
	while (PipeProcState (pid) != 0 && std::chrono::steady_clock::now () < deadline) {
		std::this_thread::sleep_for (20ms);
		PipeShell ("exit 0").WaitFor ();		// a later start reaps the ended orphans
	}
	EXPECT_EQ (PipeProcState (pid), 0) << "still there, or a zombie";
}

namespace {

// Keeps its thread busy until the flag is set, so a test decides when the task ends. The flag is
// held by reference and must outlive the task.
class PipeGateTask : public GS::Runnable {
public:
	explicit PipeGateTask (std::atomic<bool>& open, bool fail = false) : open (open), fail (fail) {}
	void Run () override
	{
		while (!open)
			std::this_thread::sleep_for (1ms);
		// An exception that left a thread's function would end the program, so the executor has to
		// catch what a task lets through.
		if (fail)
			throw std::runtime_error ("escapes the task");
	}
private:
	std::atomic<bool>& open;
	bool fail;
};

}

TEST_F (ProcessPipeTest, TheExecutorRunsTasksOnTheirOwnThreadsAndWaitsWithATimeOut)
{
	// Declared outside the executor's block, because the executor's destructor still waits for
	// tasks that read this flag.
	std::atomic<bool> open { false };
	{
		GS::ThreadedExecutor executor;
		// With no task to wait for, even a timeout of 0 succeeds.
		EXPECT_TRUE (executor.Wait (0));
		executor.Execute (std::make_shared<PipeGateTask> (open));
		executor.Execute (std::make_shared<PipeGateTask> (open, true));
		const auto start = std::chrono::steady_clock::now ();
		// Both tasks are still held at the gate, so this wait can only time out.
		EXPECT_FALSE (executor.Wait (20));
		EXPECT_GE (std::chrono::steady_clock::now () - start, 20ms);
		open = true;
		// One of the two tasks ends by throwing, and the wait still counts it as done.
		EXPECT_TRUE (executor.Wait (5000));
		executor.Execute (std::make_shared<PipeGateTask> (open));	// the executor takes tasks again
		acstub::InjectFault ("GS::ThreadedExecutor::Execute", APIERR_GENERAL);
		EXPECT_THROW (executor.Execute (std::make_shared<PipeGateTask> (open)), GS::Exception);
	}	// joins what still runs

	std::atomic<bool> closed { false };
	std::atomic<bool> ran { false };
	// Declared outside the block because it is joined only after the executor has been destroyed.
	std::thread opener;
	{
		GS::ThreadedExecutor executor;
		// Sets the second flag after the gate task has returned, so that flag proves that Run
		// reached its end.
		class Flagging : public GS::Runnable {
		public:
			Flagging (std::atomic<bool>& gate, std::atomic<bool>& ran) : gate (gate), ran (ran) {}
			void Run () override { PipeGateTask (gate).Run (); ran = true; }
		private:
			std::atomic<bool>& gate;
			std::atomic<bool>& ran;
		};
		executor.Execute (std::make_shared<Flagging> (closed, ran));
		// Despite its name, setting "closed" to true opens the gate. The delay lets the block end,
		// and the executor's destructor start, while the task is most likely still held.
		opener = std::thread ([&closed] { std::this_thread::sleep_for (30ms); closed = true; });
	}
	opener.join ();
	EXPECT_TRUE (ran);		// the destructor waited for the task
}

TEST_F (ProcessPipeTest, TheProcessWindowIsRecordedAndTheUserMayCancelIt)
{
	const GS::UniString title ("Orvak Update");
	Int32 phases = 1;
	ASSERT_EQ (ACAPI_ProcessWindow_InitProcessWindow (&title, &phases, 1), NoError);
	const GS::UniString phase ("Downloading");
	Int32 max = 100;
	bool percent = true;
	EXPECT_EQ (ACAPI_ProcessWindow_SetNextProcessPhase (&phase, &max, &percent), NoError);
	// Each value is added to the window's record, which the comparison with 10 and 55 checks
	// further down.
	for (Int32 value : { 10, 55 })
		EXPECT_EQ (ACAPI_ProcessWindow_SetProcessValue (&value), NoError);
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), NoError);
	// The window keeps the main loop going: what waits there (here the user's click) runs first.
	acstub::PostToMainLoop ([] { acstub::CancelProcessWindow (); });
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), APIERR_CANCEL);
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), APIERR_CANCEL);	// pressed stays pressed
	EXPECT_EQ (ACAPI_ProcessWindow_CloseProcessWindow (), NoError);

	// Without an open window there is nothing to set or close, and nothing cancelled.
	Int32 value = 1;
	EXPECT_EQ (ACAPI_ProcessWindow_SetProcessValue (&value), APIERR_GENERAL);
	EXPECT_EQ (ACAPI_ProcessWindow_CloseProcessWindow (), APIERR_GENERAL);
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), NoError);

	// A cancel pressed before the window opens reaches that window; a window that does not open is not recorded.
	acstub::CancelProcessWindow ();
	// The failed opening does not use up the waiting cancel: the next window, which does open,
	// still gets it.
	acstub::InjectFault ("ACAPI_ProcessWindow_InitProcessWindow", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_ProcessWindow_InitProcessWindow (&title, &phases, 1), APIERR_GENERAL);
	ASSERT_EQ (ACAPI_ProcessWindow_InitProcessWindow (&title, &phases, 0), NoError);
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), APIERR_CANCEL);

	const std::vector<acstub::ProcessWindowRecord> windows = acstub::GetProcessWindows ();
	// Three openings were tried, but the one that failed left no record.
	ASSERT_EQ (windows.size (), 2u);
	EXPECT_EQ (windows[0].title, "Orvak Update");
	EXPECT_EQ (windows[0].phaseCount, 1);
	EXPECT_EQ (windows[0].controlType, 1);
	ASSERT_EQ (windows[0].phases.size (), 1u);
	EXPECT_EQ (windows[0].phases[0].text, "Downloading");
	EXPECT_EQ (windows[0].phases[0].maxValue, 100);
	EXPECT_TRUE (windows[0].phases[0].showPercent);
	EXPECT_EQ (windows[0].values, (std::vector<Int32> { 10, 55 }));
	EXPECT_TRUE (windows[0].canceled);
	EXPECT_TRUE (windows[0].closed);
	EXPECT_TRUE (windows[1].canceled);
	// The second window is still open at this point. It is closed further down.
	EXPECT_FALSE (windows[1].closed);

	// The host's view of the same record.
	const nlohmann::json answer = nlohmann::json::parse (acstub::HandleJsonRequest (R"({"command": "Host.GetProcessWindows"})"));
	ASSERT_TRUE (answer["succeeded"].get<bool> ()) << answer.dump ();
	const nlohmann::json& first = answer["result"]["windows"][0];
	// This JSON type compares objects without regard to key order, so only names and values have
	// to match.
	EXPECT_EQ (first, nlohmann::json::parse (R"({"title": "Orvak Update", "phaseCount": 1, "controlType": 1,
		"phases": [{"text": "Downloading", "maxValue": 100, "showPercent": true}], "values": [10, 55], "canceled": true, "closed": true})"));
	// Closed first, so that the cancel sent by command finds no open window and has to reach the
	// one opened next.
	ASSERT_EQ (ACAPI_ProcessWindow_CloseProcessWindow (), NoError);
	EXPECT_EQ (acstub::HandleJsonRequest (R"({"command": "Host.CancelProcessWindow"})"), R"({"succeeded":true,"result":{}})");
	ASSERT_EQ (ACAPI_ProcessWindow_InitProcessWindow (&title, &phases, 1), NoError);
	EXPECT_EQ (ACAPI_ProcessWindow_IsProcessCanceled (), APIERR_CANCEL);
}

TEST_F (ProcessPipeTest, ABundleIsValidOnlyWhenItsRecordNamesTheTeamAndEveryFileUnchanged)
{
	// The SHA-256 of "abc" and of no bytes.
	const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
	const std::string none = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
	// The digests belong to the file contents written in the loop below: "abc" for Tool and
	// nothing for Info.plist. The record does not list itself, and its own file is not reported as
	// added.
	const std::string signedRecord = R"({"team": "TEAM1", "files": {"Contents/MacOS/Tool": ")" + abc +
									 R"(", "Contents/Info.plist": ")" + none + R"("}})";
	// One way to alter a good bundle, the team to ask for, and a part of the expected reason. An
	// empty reasonPart means that the check must succeed.
	struct Case {
		const char* name;
		std::function<void (const fs::path&)> change;
		std::string team;
		std::string reasonPart;
	};
	const std::vector<Case> cases = {
		{ "valid", [] (const fs::path&) {}, "TEAM1", "" },
		{ "digest in capitals", [&] (const fs::path& app) {
			  // Digests are compared without regard to case, so this record stays valid.
			  std::string upper = signedRecord;
			  upper.replace (upper.find (abc), abc.size (), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
			  PipeWriteText (app / "Contents/_CodeSignature/CodeResources", upper);
		  }, "TEAM1", "" },
		{ "no record", [] (const fs::path& app) { fs::remove (app / "Contents/_CodeSignature/CodeResources"); }, "TEAM1", "not signed" },
		{ "damaged record", [] (const fs::path& app) { PipeWriteText (app / "Contents/_CodeSignature/CodeResources", "{\"team\": 1}"); },
		  "TEAM1", "damaged" },
		{ "added file", [] (const fs::path& app) { PipeWriteText (app / "Contents/MacOS/extra", ""); }, "TEAM1", "Contents/MacOS/extra was added" },
		{ "missing file", [] (const fs::path& app) { fs::remove (app / "Contents/Info.plist"); }, "TEAM1", "Contents/Info.plist is missing" },
		{ "changed file", [] (const fs::path& app) { PipeWriteText (app / "Contents/MacOS/Tool", "abd"); }, "TEAM1", "Contents/MacOS/Tool was changed" },
		{ "link in place of a file", [] (const fs::path& app) {
			  // The file has to go first, because a link cannot be created under a name that is
			  // taken.
			  fs::remove (app / "Contents/MacOS/Tool");
			  fs::create_symlink ("/bin/sh", app / "Contents/MacOS/Tool");
		  }, "TEAM1", "Contents/MacOS/Tool was changed" },
		{ "other team", [] (const fs::path&) {}, "TEAM2", "\"TEAM1\", not by \"TEAM2\"" },
		{ "no team set", [] (const fs::path&) {}, "", "No signing team" },
	};
	for (const Case& c : cases) {
		// Each case builds its bundle in a folder of its own, so no change carries over. The
		// folder named "valid" is used again after the loop.
		const fs::path app = root / c.name / "OrvakInstaller.app";
		fs::create_directories (app / "Contents/MacOS");
		fs::create_directories (app / "Contents/_CodeSignature");
		fs::create_directories (app / "Contents/Resources");	// empty folders are not files
		PipeWriteText (app / "Contents/MacOS/Tool", "abc");
		PipeWriteText (app / "Contents/Info.plist", "");
		PipeWriteText (app / "Contents/_CodeSignature/CodeResources", signedRecord);
		// Runs once the good bundle is complete, so the change is the only difference from the
		// valid case.
		c.change (app);
		// Filled beforehand, so the valid cases also prove that success clears an old reason.
		GS::UniString reason ("stale");
		const GSErrCode result = OS::VerifyBundleSignature (IO::Location (GS::UniString (app.string ())), GS::UniString (c.team), &reason);
		if (c.reasonPart.empty ()) {
			EXPECT_EQ (result, NoError) << c.name << ": " << reason.ToUTF8 ();
			EXPECT_TRUE (reason.IsEmpty ()) << c.name;
		} else {
			EXPECT_NE (result, NoError) << c.name;
			EXPECT_NE (reason.ToUTF8 ().find (c.reasonPart), std::string::npos) << c.name << ": " << reason.ToUTF8 ();
		}
	}

	GS::UniString reason;
	EXPECT_NE (OS::VerifyBundleSignature (IO::Location (GS::UniString ((root / "absent.app").string ())), GS::UniString ("TEAM1"), &reason), NoError);
	// The bundle is valid, so the error below comes from the injected fault alone, and its reason
	// must say so instead of blaming the bundle.
	acstub::InjectFault ("OS::VerifyBundleSignature", APIERR_GENERAL);
	const fs::path valid = root / "valid" / "OrvakInstaller.app";
	EXPECT_EQ (OS::VerifyBundleSignature (IO::Location (GS::UniString (valid.string ())), GS::UniString ("TEAM1"), &reason), APIERR_GENERAL);
	EXPECT_NE (reason.ToUTF8 ().find ("not available"), std::string::npos) << reason.ToUTF8 ();
}

TEST_F (ProcessPipeTest, TheKernelHasNoNamedValuesHereAndTheAddOnKnowsItsOwnFile)
{
	// A recognisable value, to show that the failed call leaves the caller's variable alone.
	Int32 translated = 7;
	size_t size = sizeof (translated);
	// Cleared first, so the ENOENT below must come from this call.
	errno = 0;
	EXPECT_EQ (sysctlbyname ("sysctl.proc_translated", &translated, &size, nullptr, 0), -1);
	EXPECT_EQ (errno, ENOENT);
	EXPECT_EQ (translated, 7);
	// The call is recorded under its value name although it failed.
	ASSERT_EQ (acstub::GetCalls ("sysctlbyname").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("sysctlbyname")[0].key, "sysctl.proc_translated");

	IO::Location location;
	EXPECT_EQ (ACAPI_GetOwnLocation (&location), APIERR_GENERAL);	// no add-on runs
	// With no add-on running either, the null pointer still gets its own error, so it is checked
	// first.
	EXPECT_EQ (ACAPI_GetOwnLocation (nullptr), APIERR_BADPARS);

	acstub::AddOnEntryPoints addOn;
	// The add-on asks not to be registered, and its location is known all the same once it was
	// started.
	addOn.checkEnvironment = [] (API_EnvirParams*) -> Int32 { return APIAddon_DontRegister; };
	addOn.freeData = [] () -> GSErrCode { return NoError; };
	addOn.modulePath = "/opt/addons/OrvakAddOn-AC30.so";
	acstub::StartAddOn (addOn);
	ASSERT_EQ (ACAPI_GetOwnLocation (&location), NoError);
	EXPECT_EQ (location.ToDisplayText ().ToUTF8 (), "/opt/addons/OrvakAddOn-AC30.so");

	// With an empty path the location falls back to the running program, which /proc/self/exe
	// links to.
	addOn.modulePath.clear ();		// linked into this program
	acstub::StartAddOn (addOn);
	ASSERT_EQ (ACAPI_GetOwnLocation (&location), NoError);
	EXPECT_EQ (location.ToDisplayText ().ToUTF8 (), fs::read_symlink ("/proc/self/exe").string ());
}

TEST_F (ProcessPipeTest, InjectedFileFaultsFailTheStepThatADownloadChecks)
{
	const fs::path folder = root / "a" / "b";
	acstub::InjectFault ("IO::FileSystem::CreateFolderTree", APIERR_GENERAL);
	// Neither folder exists yet. The fault makes the call fail before it creates the wanted one,
	// and the same call then succeeds because the fault is used up.
	EXPECT_EQ (IO::fileSystem.CreateFolderTree (IO::Location (GS::UniString (folder.string ()))), APIERR_GENERAL);
	EXPECT_FALSE (fs::exists (folder));
	ASSERT_EQ (IO::fileSystem.CreateFolderTree (IO::Location (GS::UniString (folder.string ()))), NoError);

	IO::File file (IO::Location (GS::UniString ((folder / "f.zip").string ())), IO::File::Create);
	ASSERT_EQ (file.Open (IO::File::WriteMode), NoError);
	acstub::InjectFault ("IO::File::WriteBin", APIERR_GENERAL);
	EXPECT_EQ (file.WriteBin ("abc", 3), APIERR_GENERAL);
	EXPECT_EQ (file.WriteBin ("abc", 3), NoError);
	acstub::InjectFault ("IO::File::Close", APIERR_GENERAL);
	EXPECT_EQ (file.Close (), APIERR_GENERAL);
	EXPECT_EQ (file.Close (), NoError);		// it was closed all the same
	// Three bytes, not six: the failed write stored nothing, and the failed close lost nothing of
	// the second write.
	EXPECT_EQ (fs::file_size (folder / "f.zip"), 3u);
}
