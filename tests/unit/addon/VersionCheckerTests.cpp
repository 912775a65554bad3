// The release check against a loopback stand-in for the code hosting service's REST endpoint.
#include "Services/VersionChecker.hpp"
#include "TestRun.hpp"

#include "GSRoot/Thread.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Serve compares the full request path with this constant and answers 404 for anything else, so a
// check that asks for another path ends up as a failed one.
constexpr const char* ReleasePath = "/repos/Fernholt/orvak-archicad-automation/releases/latest";
constexpr const char* BrowserUserAgent = "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/135.0.0.0 Safari/537.36";
constexpr const char* Installer = "OrvakInstaller_Mac.zip";

// Gives the platform part of an asset name, for example "AC29_Mac" for 29. The match on it is
// case-sensitive, as one of the release cases shows.
std::string Marker (int archicadVersion)
{
	return "AC" + std::to_string (archicadVersion) + "_Mac";
}

// Build names the asset for the API level under test. OtherBuild has to name a different level
// whatever that level is, so it takes 30 except when the tests run for 30, where it takes 29.
const std::string Build = "Orvak_" + Marker (TestApiLevel ()) + ".zip";
const std::string OtherBuild = "Orvak_" + Marker (TestApiLevel () == 30 ? 29 : 30) + ".zip";

std::string DownloadUrl (const std::string& name)
{
	return "http://downloads.test/" + name;
}

// Both inner lists are pairs that begin with a string, which is what makes nlohmann::json build an
// object from them and not an array.
nlohmann::json Asset (const std::string& name)
{
	return { { "name", name }, { "browser_download_url", DownloadUrl (name) } };
}

// The tag is taken as JSON and not as a string so that a case can pass a number, such as 190, and
// see how a malformed tag is handled. An empty asset vector becomes an empty array, which differs
// from a missing "assets" field.
std::string Release (const nlohmann::json& tag, const std::vector<nlohmann::json>& assets)
{
	return nlohmann::json { { "tag_name", tag }, { "assets", assets } }.dump ();
}

std::string Text (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// A copy of what Serve received, because the httplib request does not outlive the handler call.
struct SeenRequest {
	std::string path;
	httplib::Headers headers;
};

// The REST endpoint: answers every request with the canned answer of the test; can hold
// the answers back so that a test sees the check while it runs.
class ReleaseServer {
public:
	// The port is bound before the thread starts, so Url is valid as soon as the constructor
	// returns. Waiting for is_running then makes sure that a later stop meets a running server,
	// even if the object is destroyed at once.
	ReleaseServer ()
	{
		// The pattern matches all GET paths, so that a request to a wrong path is recorded by
		// Serve too and not turned away by httplib unseen.
		server.Get (".*", [this] (const httplib::Request& request, httplib::Response& response) { Serve (request, response); });
		port = server.bind_to_any_port ("127.0.0.1");
		thread = std::thread ([this] { server.listen_after_bind (); });
		while (!server.is_running ())
			std::this_thread::yield ();
	}

	~ReleaseServer ()
	{
		// A handler still waiting in Serve would keep the listening thread from ending, and join
		// would then hang. The answers therefore have to be let go before stop and join.
		ReleaseAnswers ();
		server.stop ();
		thread.join ();
	}

	std::string Url () const { return "http://127.0.0.1:" + std::to_string (port); }

	// Serve reads status and body after its wait, so an answer set while requests are held back
	// still applies to them.
	void Answer (int newStatus, std::string newBody)
	{
		std::lock_guard lock (mutex);
		status = newStatus;
		body = std::move (newBody);
	}

	void HoldAnswers ()
	{
		std::lock_guard lock (mutex);
		holding = true;
	}

	void ReleaseAnswers ()
	{
		std::lock_guard lock (mutex);
		holding = false;
		changed.notify_all ();
	}

	// Gives up after 10 seconds and returns false, so a check that sends nothing fails the test
	// instead of hanging it. Serve records a request before it waits, which lets this return while
	// the answer is still held.
	bool WaitForRequest ()
	{
		std::unique_lock lock (mutex);
		return changed.wait_for (lock, 10s, [this] { return !requests.empty (); });
	}

	// Returns a copy made under the lock, since a server thread may append to the list while the
	// test reads it.
	std::vector<SeenRequest> Requests ()
	{
		std::lock_guard lock (mutex);
		return requests;
	}

private:
	// Runs on a thread of the server. The wait gives up the mutex, so the test can still call
	// Requests, Answer and ReleaseAnswers while a request is held. One condition variable serves
	// two conditions, a request seen and the hold lifted, which is why both sides use notify_all.
	void Serve (const httplib::Request& request, httplib::Response& response)
	{
		std::unique_lock lock (mutex);
		requests.push_back ({ request.path, request.headers });
		changed.notify_all ();
		changed.wait (lock, [this] { return !holding; });
		if (request.path != ReleasePath) {
			response.status = 404;
			return;
		}
		response.status = status;
		response.set_content (body, "application/json");
	}

	httplib::Server server;
	int port = 0;
	std::thread thread;
	std::mutex mutex;
	std::condition_variable changed;
	int status = 200;
	// Without a call to Answer the service offers 1.8.0 with no assets, which the checker takes as
	// nothing newer and not as a failure.
	std::string body = Release ("1.8.0", {});
	bool holding = false;
	// Only grows, so its size counts the requests of the whole test and WaitForRequest is
	// satisfied by an earlier one as well.
	std::vector<SeenRequest> requests;
};

// The URL is built before the local server is destroyed on return, so it names a port on which
// this server has stopped listening.
std::string ClosedServerUrl ()
{
	ReleaseServer gone;
	return gone.Url ();
}

// Polls the checker without running main loop tasks, so a completion callback is still pending
// when this returns. After 20 seconds it gives up with false.
bool WaitForCompletion ()
{
	const auto deadline = std::chrono::steady_clock::now () + 20s;
	while (!VersionChecker::IsCheckCompleted ()) {
		if (std::chrono::steady_clock::now () > deadline)
			return false;
		std::this_thread::sleep_for (1ms);
	}
	return true;
}

// Counts the completion callback and remembers the thread it ran on.
struct Callback {
	std::atomic<int> calls { 0 };
	std::thread::id thread;
	GS::UniString threadName;

	// The returned function holds a pointer to this object, so the Callback must outlive every run
	// of it.
	std::function<void ()> Get ()
	{
		return [this] {
			thread = std::this_thread::get_id ();
			threadName = GS::Thread::GetCurrentName ();
			// Counted last, after the thread and its name are stored. A reader that sees a count
			// above zero through the atomic therefore also sees both of those fields complete.
			++calls;
		};
	}

	// Runs the main loop's tasks as the host does between requests, until the callback has run.
	bool WaitForCall ()
	{
		// The loop waits in slices of 50 ms, so it notices the call soon after it happens and
		// otherwise ends at the deadline with false.
		const auto deadline = std::chrono::steady_clock::now () + 20s;
		while (calls == 0 && std::chrono::steady_clock::now () < deadline)
			acstub::WaitAndRunPendingTasks (50ms);
		return calls > 0;
	}
};

// Points the checker at a loopback server of its own for each test. Tests set the answer first,
// then create and start a checker, wait for completion and read the static queries. The checker is
// global state, so each test has to leave none behind.
class VersionCheckerTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ClearFaults ();
		// Tests count the recorded thread starts, so calls logged by an earlier test must be gone.
		acstub::ClearCallLog ();
		acstub::ResetMainLoop ();
		// The server member is constructed before SetUp and gets a new port for each test, so the
		// variable has to be set anew every time.
		setenv ("ORVAK_GITHUB_API_URL", server.Url ().c_str (), 1);
	}

	void TearDown () override
	{
		// A failed assertion can end a test while answers are held. Letting them go first means
		// that no check is left waiting for its answer when the checker is shut down.
		server.ReleaseAnswers ();
		VersionChecker::Shutdown ();
		acstub::ClearFaults ();
		acstub::ResetMainLoop ();
		unsetenv ("ORVAK_GITHUB_API_URL");
	}

	// Makes a new checker on each call, which is what allows repeated checks within one test, as a
	// second StartCheck on the same checker does nothing. The assertion leaves only this helper,
	// so the caller goes on after a timeout.
	void RunCheck (const std::function<void ()>& onCompleted = {})
	{
		VersionChecker::CreateInstance (TestApiLevel ());
		VersionChecker::StartCheck (onCompleted);
		ASSERT_TRUE (WaitForCompletion ());
	}

	// Describes a check that completed without an answer. It still reports the latest version as
	// being in use, so IsCheckFailed is needed to tell this from a real "up to date".
	static void ExpectNothingFound ()
	{
		EXPECT_TRUE (VersionChecker::IsCheckCompleted ());
		EXPECT_EQ (Text (VersionChecker::LatestVersion ()), "");
		EXPECT_EQ (Text (VersionChecker::LatestVersionName ()), "");
		EXPECT_EQ (Text (VersionChecker::LatestInstallerDownloadUrl ()), "");
		EXPECT_TRUE (VersionChecker::IsUsingLatestVersion ());
		EXPECT_FALSE (VersionChecker::IsNewerVersionWithoutAddOn ());
		EXPECT_TRUE (VersionChecker::IsCheckFailed ());
	}

	ReleaseServer server;
};

// One answer of the service and what the queries must say about it. usingLatest also holds when a
// newer release has no build for this Archicad; newerWithoutAddOn marks that case. Against 1.8.0,
// a 1.9.0 with Build gives false and false, with only OtherBuild true and true, and 1.7.9 gives
// true and false.
struct ReleaseCase {
	const char* name;
	int status;
	std::string body;
	std::string latestVersion;
	std::string addOnAsset;		// its URL follows from the name
	std::string installerUrl;
	bool usingLatest;
	bool newerWithoutAddOn;
	bool failed = false;	// the check could not tell whether a build for this Archicad is newer
};

std::vector<ReleaseCase> ReleaseCases ()
{
	const std::string installerUrl = DownloadUrl (Installer);
	// Reading stops at the 42, so the build before it is kept while the installer after it is not
	// found.
	const std::vector<nlohmann::json> brokenInTheMiddle = { Asset (Build), 42, Asset (Installer) };
	// The build is named but cannot be downloaded. The installer is still taken, yet the check
	// counts as failed, because a newer tag with such an entry does not settle whether a build
	// exists.
	const std::vector<nlohmann::json> buildWithoutUrl = { Asset (Installer), nlohmann::json::object ({ { "name", Build } }) };
	const std::string assetsNotAnArray = nlohmann::json { { "tag_name", "1.9.0" }, { "assets", nlohmann::json::object () } }.dump ();
	return {
		{ "same version", 200, Release ("1.8.0", { Asset (Build), Asset (Installer) }), "1.8.0", Build, installerUrl, true, false },
		{ "same version, shorter tag", 200, Release ("v1.8", { Asset (Build) }), "v1.8", Build, "", true, false },
		{ "same version, pre-release suffix", 200, Release ("1.8.0-rc1", { Asset (Build) }), "1.8.0-rc1", Build, "", true, false },
		{ "newer with a build; the first build for this Archicad wins", 200,
		  Release ("1.9.0", { Asset (OtherBuild), Asset (Build), Asset (Installer), Asset ("Debug_" + Marker (TestApiLevel ()) + ".zip") }),
		  "1.9.0", Build, installerUrl, false, false },
		{ "newer with a build, tag with v", 200, Release ("v1.9.0", { Asset (Build), Asset (Installer) }), "v1.9.0", Build, installerUrl, false, false },
		{ "newer, built for other Archicad versions only", 200, Release ("1.9.0", { Asset (OtherBuild), Asset (Installer) }),
		  "1.9.0", "", installerUrl, true, true },
		{ "asset names match case-sensitively", 200, Release ("1.9.0", { Asset ("orvak_ac" + std::to_string (TestApiLevel ()) + "_mac.zip") }),
		  "1.9.0", "", "", true, true },
		{ "older without a build", 200, Release ("1.7.9", { Asset (OtherBuild) }), "1.7.9", "", "", true, false },
		{ "installer missing; only its exact name counts", 200, Release ("1.9.0", { Asset (Build), Asset (std::string (Installer) + ".sha256") }),
		  "1.9.0", Build, "", false, false },
		{ "status other than 200", 404, Release ("1.9.0", { Asset (Build) }), "", "", "", true, false, true },
		{ "body not JSON", 200, "<html>rate limited</html>", "", "", "", true, false, true },
		{ "root not an object", 200, "[]", "", "", "", true, false, true },
		{ "tag not a string", 200, Release (190, { Asset (Build) }), "", "", "", true, false, true },
		// A newer tag whose asset list cannot be read tells nothing about a build for this Archicad.
		{ "assets missing", 200, nlohmann::json { { "tag_name", "1.9.0" } }.dump (), "1.9.0", "", "", true, false, true },
		{ "assets not an array", 200, assetsNotAnArray, "1.9.0", "", "", true, false, true },
		{ "assets missing, tag not newer", 200, nlohmann::json { { "tag_name", "1.8.0" } }.dump (), "1.8.0", "", "", true, false },
		{ "asset that is not an object keeps the finds before it", 200, Release ("1.9.0", brokenInTheMiddle), "1.9.0", Build, "", false, false },
		{ "build without a download URL is not taken", 200, Release ("1.9.0", buildWithoutUrl), "1.9.0", "", installerUrl, true, false, true },
	};
}

TEST_F (VersionCheckerTest, ReleaseAnswersDecideTheQueries)
{
	for (const ReleaseCase& c : ReleaseCases ()) {
		SCOPED_TRACE (c.name);
		// Set before RunCheck, because the request may go out as soon as the check starts.
		server.Answer (c.status, c.body);
		RunCheck ();

		const VersionChecker::Result* result = VersionChecker::GetCompletedResult ();
		// Stops the test here, since the result is dereferenced below.
		ASSERT_NE (result, nullptr);
		EXPECT_EQ (Text (VersionChecker::LatestVersion ()), c.latestVersion);
		EXPECT_EQ (Text (VersionChecker::LatestVersionName ()), c.addOnAsset);
		EXPECT_EQ (Text (result->addOnAssetUrl), c.addOnAsset.empty () ? "" : DownloadUrl (c.addOnAsset));
		EXPECT_EQ (Text (VersionChecker::LatestInstallerDownloadUrl ()), c.installerUrl);
		EXPECT_EQ (VersionChecker::IsUsingLatestVersion (), c.usingLatest);
		EXPECT_EQ (VersionChecker::IsNewerVersionWithoutAddOn (), c.newerWithoutAddOn);
		EXPECT_EQ (VersionChecker::IsCheckFailed (), c.failed);
	}
}

TEST_F (VersionCheckerTest, AsksForTheLatestReleaseWithTheBrowserUserAgentOnly)
{
	RunCheck ();

	const std::vector<SeenRequest> requests = server.Requests ();
	ASSERT_EQ (requests.size (), 1u);
	EXPECT_EQ (requests[0].path, ReleasePath);
	// httplib keeps headers in a multimap that ignores case, so the count would also reveal a
	// second User-Agent sent beside the expected one.
	ASSERT_EQ (requests[0].headers.count ("User-Agent"), 1u);
	EXPECT_EQ (requests[0].headers.find ("User-Agent")->second, BrowserUserAgent);
	EXPECT_EQ (requests[0].headers.count ("Authorization"), 0u);
}

TEST_F (VersionCheckerTest, UnreachableServiceCompletesWithNothingFound)
{
	// The default endpoint is https, which the stand-in cannot speak: it stands for no network.
	const std::string endpoints[] = { ClosedServerUrl (), "" };
	// The variable is changed before RunCheck creates the next checker. A check that finds nothing
	// still delivers its callback, unlike one whose thread did not start.
	for (const std::string& endpoint : endpoints) {
		SCOPED_TRACE (endpoint);
		if (endpoint.empty ())
			unsetenv ("ORVAK_GITHUB_API_URL");
		else
			setenv ("ORVAK_GITHUB_API_URL", endpoint.c_str (), 1);
		Callback callback;
		RunCheck (callback.Get ());
		ExpectNothingFound ();
		EXPECT_TRUE (callback.WaitForCall ());
	}
}

// The check completes inside StartCheck itself, so the expectations follow without waiting. The
// server offers a newer build, so a request sent in spite of the failure would show up in the
// queries as well.
TEST_F (VersionCheckerTest, ThreadThatCannotStartCompletesTheCheckWithoutCallback)
{
	server.Answer (200, Release ("1.9.0", { Asset (Build) }));
	acstub::InjectFault ("GS::Thread::Start", -1);
	Callback callback;
	VersionChecker::CreateInstance (TestApiLevel ());
	VersionChecker::StartCheck (callback.Get ());

	ExpectNothingFound ();
	// Running the loop proves that no callback was queued, where a bare count of zero might only
	// mean that it had not run yet.
	acstub::RunPendingTasks ();
	EXPECT_EQ (callback.calls, 0);
	EXPECT_TRUE (server.Requests ().empty ());
	const std::vector<acstub::CallRecord> starts = acstub::GetCalls ("GS::Thread::Start");
	// The failed start is logged too, with the name of the thread as its key.
	ASSERT_EQ (starts.size (), 1u);
	EXPECT_EQ (starts[0].key, "OrvakVersionCheck");
}

TEST_F (VersionCheckerTest, CallbackRunsOnceOnTheMainLoop)
{
	Callback callback;
	RunCheck (callback.Get ());
	// Only the main loop runs it, and this thread has not run the loop yet.
	EXPECT_EQ (callback.calls, 0);

	ASSERT_TRUE (callback.WaitForCall ());
	// A second callback queued by mistake would run here and raise the count to two.
	acstub::RunPendingTasks ();
	EXPECT_EQ (callback.calls, 1);
	EXPECT_EQ (callback.thread, std::this_thread::get_id ());
	EXPECT_NE (Text (callback.threadName), "OrvakVersionCheck");
}

// The second call must neither start a thread nor send a request, and its callback is dropped
// rather than run for the result that is already there.
TEST_F (VersionCheckerTest, SecondStartDoesNothing)
{
	Callback first, second;
	RunCheck (first.Get ());
	VersionChecker::StartCheck (second.Get ());

	ASSERT_TRUE (first.WaitForCall ());
	acstub::RunPendingTasks ();
	EXPECT_EQ (second.calls, 0);
	EXPECT_EQ (server.Requests ().size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("GS::Thread::Start").size (), 1u);
}

TEST_F (VersionCheckerTest, StartWithoutCheckerDoesNothing)
{
	// No checker exists at this point, so this also requires that Shutdown can be called without
	// one, as TearDown does after each test.
	VersionChecker::Shutdown ();
	Callback callback;
	VersionChecker::StartCheck (callback.Get ());

	EXPECT_FALSE (VersionChecker::IsCheckCompleted ());
	EXPECT_EQ (VersionChecker::ArchicadMainVersion (), 0);
	EXPECT_TRUE (VersionChecker::IsUsingLatestVersion ());
	EXPECT_FALSE (VersionChecker::IsNewerVersionWithoutAddOn ());
	EXPECT_EQ (VersionChecker::GetCompletedResult (), nullptr);
	EXPECT_TRUE (acstub::GetCalls ("GS::Thread::Start").empty ());

	// The checker made afterwards still starts.
	RunCheck ();
	EXPECT_EQ (server.Requests ().size (), 1u);
}

TEST_F (VersionCheckerTest, QueriesGiveEmptyAnswersWhileTheCheckRuns)
{
	server.Answer (200, Release ("1.9.0", { Asset (Build), Asset (Installer) }));
	server.HoldAnswers ();
	VersionChecker::CreateInstance (TestApiLevel ());
	VersionChecker::StartCheck ({});
	// Ensures that the check is really inside its request, so the queries below are not merely
	// asked before the thread got going.
	ASSERT_TRUE (server.WaitForRequest ());

	EXPECT_FALSE (VersionChecker::IsCheckCompleted ());
	// A running check is neither completed nor failed; only the answer decides that. The main
	// version is known all the same, as it comes from CreateInstance.
	EXPECT_FALSE (VersionChecker::IsCheckFailed ());
	EXPECT_EQ (VersionChecker::GetCompletedResult (), nullptr);
	EXPECT_TRUE (VersionChecker::IsUsingLatestVersion ());
	EXPECT_FALSE (VersionChecker::IsNewerVersionWithoutAddOn ());
	EXPECT_EQ (Text (VersionChecker::LatestVersion ()), "");
	EXPECT_EQ (Text (VersionChecker::LatestInstallerDownloadUrl ()), "");
	EXPECT_EQ (VersionChecker::ArchicadMainVersion (), TestApiLevel ());

	server.ReleaseAnswers ();
	ASSERT_TRUE (WaitForCompletion ());
	EXPECT_EQ (Text (VersionChecker::LatestVersion ()), "1.9.0");
	EXPECT_FALSE (VersionChecker::IsUsingLatestVersion ());
}

// Covers four cases: the checker is shut down or replaced, either around its request or after
// completion with the callback already pending. In none of them may the callback run.
TEST_F (VersionCheckerTest, CheckerThatGoesAwaySilencesItsCallback)
{
	enum class Ending { Shutdown, Replaced };
	for (bool whileRequesting : { true, false }) {
		for (Ending ending : { Ending::Shutdown, Ending::Replaced }) {
			SCOPED_TRACE (std::string (whileRequesting ? "while requesting, " : "after completion, ") +
						  (ending == Ending::Shutdown ? "shut down" : "replaced"));
			// Drops tasks left by the previous turn, whose Callback object no longer exists.
			acstub::ResetMainLoop ();
			Callback callback;
			VersionChecker::CreateInstance (TestApiLevel ());
			if (whileRequesting) {
				server.HoldAnswers ();
				VersionChecker::StartCheck (callback.Get ());
				ASSERT_TRUE (server.WaitForRequest ());
				// The answer is let go just before the checker ends, so the check may complete
				// before, during or after that point. The callback must stay silent in each order.
				server.ReleaseAnswers ();
			} else {
				VersionChecker::StartCheck (callback.Get ());
				ASSERT_TRUE (WaitForCompletion ());
			}

			if (ending == Ending::Shutdown) {
				VersionChecker::Shutdown ();
				EXPECT_EQ (VersionChecker::ArchicadMainVersion (), 0);
			} else {
				VersionChecker::CreateInstance (27);
				EXPECT_EQ (VersionChecker::ArchicadMainVersion (), 27);
			}
			// Holds for both endings: after Shutdown there is no checker, and the replacement has
			// not been started.
			EXPECT_FALSE (VersionChecker::IsCheckCompleted ());
			acstub::RunPendingTasks ();
			EXPECT_EQ (callback.calls, 0);
		}
	}
}

// A leading "v" is skipped and reading stops at the first thing that does not continue the number
// list. "1..2" gives only 1, because the part after the first dot is empty. In the overlong case
// 4294967297 is 2^32 + 1, which leaves 1 in a UInt32.
TEST (VersionCompare, ParseVersionReadsTheLeadingNumbers)
{
	struct Case {
		const char* text;
		std::vector<UInt32> parts;
	};
	const Case cases[] = {
		{ "v1.8.0", { 1, 8, 0 } },
		{ "1.8.0-beta", { 1, 8, 0 } },
		{ "1.8.", { 1, 8 } },
		{ "1..2", { 1 } },
		{ "1.x", { 1 } },
		{ "release", {} },
		{ "", {} },
		{ "10.2.3", { 10, 2, 3 } },
		{ "4294967297.1", { 1, 1 } },		// an overlong run wraps
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.text);
		EXPECT_EQ (VersionCompare::ParseVersion (c.text).Std (), c.parts);
	}
}

TEST (VersionCompare, IsVersionNotNewerThanComparesPartByPart)
{
	struct Case {
		const char* a;
		const char* b;
		bool notNewer;
	};
	const Case cases[] = {
		{ "1.8.0", "1.8.0", true },
		{ "1.8", "1.8.0", true },
		{ "1.8.0.0", "1.8.0", true },
		{ "v1.8.0", "1.8.0", true },
		{ "1.7.9", "1.8.0", true },
		{ "1.8.1", "1.8.0", false },
		{ "1.10.0", "1.8.0", false },
		{ "2", "1.8.0", false },
		{ "v1.9.0", "1.8.0", false },
		{ "nightly", "1.8.0", true },
		{ "1.8.0", "", false },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (std::string (c.a) + " vs " + c.b);
		EXPECT_EQ (VersionCompare::IsVersionNotNewerThan (c.a, c.b), c.notNewer);
	}
}

}
