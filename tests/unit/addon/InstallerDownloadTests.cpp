// The installer download against a loopback server: redirects, bodies, failures and cancels,
// and the download folders with their purge.
#include "UI/InstallerDownload.hpp"
#include "LocalHttpServer.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadInstallerTestFile (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::stringstream text;
	text << in.rdbuf ();
	return text.str ();
}

struct ProgressCall {
	unsigned long long received, total;
};

class InstallerDownloadTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The counter keeps the tests of one process in separate folders, and the process id keeps
		// processes running side by side apart.
		static std::atomic<int> counter { 0 };
		acstub::ResetStandIn ();
		temp = fs::temp_directory_path () / ("orvak-installer-dl-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
		fs::create_directories (temp);
		acstub::SetDataFolder ((temp / "data").string ());
	}

	void TearDown () override
	{
		acstub::ResetStandIn ();
		// With an error code the removal does not throw, so a folder that cannot be deleted does
		// not fail the test.
		std::error_code ec;
		fs::remove_all (temp, ec);
	}

	fs::path Target () const { return temp / "OrvakInstaller_Mac.zip"; }

	// A null answer lets the download run to its end; otherwise returning false from it cancels.
	// Being a plain function pointer, it takes only lambdas without captures. Each call starts
	// with an empty list and the text "unchanged", which shows later whether the download wrote an
	// error.
	DownloadOutcome Download (const std::string& url, bool (*answer) (unsigned long long, unsigned long long) = nullptr)
	{
		calls.clear ();
		error = "unchanged";
		return DownloadBinaryFile (GS::UniString (url), IO::Location (GS::UniString (Target ().string ())),
			[&] (unsigned long long received, unsigned long long total) {
				calls.push_back ({ received, total });
				return answer == nullptr || answer (received, total);
			}, error);
	}

	std::string Error () const { return error.ToUTF8 (); }

	// /r0 -> /r1 -> ... -> /r<count-1> -> /file
	void AnswerRedirectChain (int count, const std::string& body)
	{
		// The count is the number of redirects, so a complete run sends one request more: 10 gives
		// /r0 to /r9 and then /file, 11 requests in all.
		for (int i = 0; i < count; ++i) {
			const std::string next = i + 1 < count ? "/r" + std::to_string (i + 1) : "/file";
			server.Answer ("/r" + std::to_string (i), CannedAnswer { 302, "", "text/plain", false, false, { { "Location", next } } });
		}
		server.Answer ("/file", CannedAnswer { 200, body, "application/zip" });
	}

	// GoogleTest builds a new fixture for each test, so canned answers and recorded requests do
	// not carry over.
	LocalHttpServer server;
	fs::path temp;
	GS::UniString error;
	std::vector<ProgressCall> calls;
};

TEST_F (InstallerDownloadTest, FollowsUpToTenRedirects)
{
	AnswerRedirectChain (10, "PK-archive");
	ASSERT_EQ (Download (server.BaseUrl () + "/r0"), DownloadOutcome::Done) << Error ();
	EXPECT_EQ (ReadInstallerTestFile (Target ()), "PK-archive");
	EXPECT_EQ (server.Requests ().size (), 11u);
	// Success leaves the caller's error text alone.
	EXPECT_EQ (Error (), "unchanged");
	const RecordedRequest first = server.Requests ().front ();
	EXPECT_EQ (first.method, "GET");
	EXPECT_EQ (first.headers.at ("User-Agent"), "Orvak-Archicad-AddOn/1.8.0");

	// One hop more: /r9 now has to lead to /r10 instead of /file, so these answers must take the
	// place of the ones above. The eleventh redirect is the one refused.
	AnswerRedirectChain (11, "PK-archive");
	EXPECT_EQ (Download (server.BaseUrl () + "/r0"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "Too many redirects.");
}

TEST_F (InstallerDownloadTest, RelativeRedirectIsResolvedAgainstTheAskedPath)
{
	// The query is dropped and the last path segment replaced, so /a/b/c?x=1 with file.zip becomes
	// /a/b/file.zip.
	server.Answer ("/a/b/c", CannedAnswer { 301, "", "text/plain", false, false, { { "Location", "file.zip" } } });
	server.Answer ("/a/b/file.zip", CannedAnswer { 200, "zip", "application/zip" });
	ASSERT_EQ (Download (server.BaseUrl () + "/a/b/c?x=1"), DownloadOutcome::Done) << Error ();
	EXPECT_EQ (server.Requests ().back ().path, "/a/b/file.zip");
}

TEST (InstallerRedirects, LocationsResolveAsTheBrowserDoes)
{
	// A slash inside the query must not count as part of the path: /a?x=/b/c with f gives /f. A
	// location starting with two slashes takes the scheme of the asking server. Going from http to
	// https is allowed and the reverse refused, with the schemes compared in any case but the
	// location passed on as written.
	struct Case {
		std::string serverPart, path, location, expected;	// expected empty: refused, error given
		std::string error;
	} cases[] = {
		{ "http://h:8", "/a/b/c?x=1", "file.zip", "http://h:8/a/b/file.zip", "" },
		{ "http://h:8", "/a?x=/b/c", "f", "http://h:8/f", "" },
		{ "http://h:8", "/a/b", "/root/f", "http://h:8/root/f", "" },
		{ "https://h", "/a", "//cdn.test/f", "https://cdn.test/f", "" },
		{ "http://h", "/a", "//cdn.test/f", "http://cdn.test/f", "" },
		{ "http://h", "/a", "https://cdn.test/f", "https://cdn.test/f", "" },
		{ "http://h", "/a", "HTTP://cdn.test/f", "HTTP://cdn.test/f", "" },
		{ "https://h", "/a", "https://cdn.test/f", "https://cdn.test/f", "" },
		{ "http://h:8", "/a", "", "", "Redirect without a location from http://h:8" },
		{ "https://h", "/a", "http://cdn.test/f", "", "Refused a redirect from https to http: http://cdn.test/f" },
		{ "HTTPS://h", "/a", "Http://cdn.test/f", "", "Refused a redirect from https to http: Http://cdn.test/f" },
	};
	for (const Case& c : cases) {
		GS::UniString next ("untouched"), error;
		const bool resolved = ResolveRedirectLocation (GS::UniString (c.serverPart), GS::UniString (c.path), GS::UniString (c.location), next, error);
		// The error column decides what is expected: a row without an error text must resolve.
		EXPECT_EQ (resolved, c.error.empty ()) << c.serverPart << " " << c.path << " " << c.location;
		if (resolved)
			EXPECT_EQ (next.ToUTF8 (), c.expected) << c.location;
		else
			EXPECT_EQ (error.ToUTF8 (), c.error) << c.location;
	}
}

TEST_F (InstallerDownloadTest, FailuresGiveTheirReason)
{
	server.Answer ("/empty", CannedAnswer { 200, "", "application/zip" });
	// The fourth value breaks the body off before its end, and the fifth sends it chunked, so that
	// no length is announced.
	server.Answer ("/cut", CannedAnswer { 200, std::string (70000, 'z'), "application/zip", true });
	server.Answer ("/cut-chunked", CannedAnswer { 200, std::string (70000, 'z'), "application/zip", true, true });
	server.Answer ("/no-location", CannedAnswer { 302, "", "text/plain" });

	EXPECT_EQ (Download (server.BaseUrl () + "/empty"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "The downloaded file is empty.");

	// No answer is registered for this path, so the server replies 404. The message names the
	// server without the path.
	EXPECT_EQ (Download (server.BaseUrl () + "/missing"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "HTTP status 404 from " + server.BaseUrl ());

	EXPECT_EQ (Download (server.BaseUrl () + "/no-location"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "Redirect without a location from " + server.BaseUrl ());

	// Without a scheme the URL is refused before the first progress call, hence the empty list
	// below.
	EXPECT_EQ (Download ("127.0.0.1/file"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "Invalid download URL: 127.0.0.1/file");
	EXPECT_TRUE (calls.empty ());

	// A body of known length that breaks off: the sentence, then the platform's reason.
	EXPECT_EQ (Download (server.BaseUrl () + "/cut"), DownloadOutcome::Failed);
	// Searching backwards from position 0 can only match at the very start, so this tests for a
	// prefix. The size check after it makes sure that a reason follows the sentence.
	EXPECT_EQ (Error ().rfind ("The download is incomplete. ", 0), 0u) << Error ();
	EXPECT_GT (Error ().size (), std::string ("The download is incomplete. ").size ());

	// Without a length only the platform's reason is left to tell.
	EXPECT_EQ (Download (server.BaseUrl () + "/cut-chunked"), DownloadOutcome::Failed);
	EXPECT_FALSE (Error ().empty ());
	EXPECT_EQ (Error ().find ("incomplete"), std::string::npos) << Error ();
	// The preset text would pass the two checks above as well, so this one proves that an error
	// was written.
	EXPECT_NE (Error (), "unchanged");
}

TEST_F (InstallerDownloadTest, ProgressReportsTheTotalWhenKnown)
{
	const std::string body (200000, 'b');
	server.Answer ("/sized", CannedAnswer { 200, body, "application/zip" });
	server.Answer ("/chunked", CannedAnswer { 200, body, "application/zip", false, true });

	ASSERT_EQ (Download (server.BaseUrl () + "/sized"), DownloadOutcome::Done) << Error ();
	// At least two calls are needed to tell the opening report from the closing one.
	ASSERT_GE (calls.size (), 2u);
	// The first call comes before the request is sent, when neither number is known yet.
	EXPECT_EQ (calls.front ().received, 0u);
	EXPECT_EQ (calls.front ().total, 0u);
	EXPECT_EQ (calls.back ().received, body.size ());
	EXPECT_EQ (calls.back ().total, body.size ());
	EXPECT_EQ (fs::file_size (Target ()), body.size ());

	ASSERT_EQ (Download (server.BaseUrl () + "/chunked"), DownloadOutcome::Done) << Error ();
	EXPECT_EQ (calls.back ().received, body.size ());
	// A chunked answer announces no length, so the total stays 0 to the end while the received
	// bytes are still counted.
	EXPECT_EQ (calls.back ().total, 0u);
	// This download went to the same path as the one before. Equal contents show that the old file
	// was replaced and not appended to.
	EXPECT_EQ (ReadInstallerTestFile (Target ()), body);
}

TEST_F (InstallerDownloadTest, CancelStopsTheDownload)
{
	server.Answer ("/file", CannedAnswer { 200, std::string (200000, 'c'), "application/zip" });

	// Before the first request: nothing is sent and no file is made.
	EXPECT_EQ (Download (server.BaseUrl () + "/file", [] (unsigned long long, unsigned long long) { return false; }),
			   DownloadOutcome::Cancelled);
	// A cancel is no failure, so no error text is written.
	EXPECT_EQ (Error (), "unchanged");
	EXPECT_TRUE (server.Requests ().empty ());
	EXPECT_FALSE (fs::exists (Target ()));

	// During the body.
	EXPECT_EQ (Download (server.BaseUrl () + "/file", [] (unsigned long long received, unsigned long long) { return received == 0; }),
			   DownloadOutcome::Cancelled);
	// The callback agreed at zero bytes and refused at the first call with data, so here the
	// request did go out. The error text still stays as it was.
	EXPECT_EQ (Error (), "unchanged");
}

TEST_F (InstallerDownloadTest, FileFailuresAreReported)
{
	server.Answer ("/file", CannedAnswer { 200, "zip", "application/zip" });

	acstub::InjectFault ("IO::File::WriteBin", APIERR_GENERAL);
	EXPECT_EQ (Download (server.BaseUrl () + "/file"), DownloadOutcome::Failed);
	EXPECT_EQ (Error (), "Failed to write the downloaded file.");

	error = "";
	// The parent folder does not exist and the download does not make it, so the target cannot be
	// opened. The helper always writes to the fixture's own target, so the function is called
	// directly here.
	const fs::path nowhere = temp / "missing" / "OrvakInstaller_Mac.zip";
	EXPECT_EQ (DownloadBinaryFile (GS::UniString (server.BaseUrl () + "/file"), IO::Location (GS::UniString (nowhere.string ())),
								   [] (unsigned long long, unsigned long long) { return true; }, error),
			   DownloadOutcome::Failed);
	EXPECT_EQ (error.ToUTF8 (), "Cannot write " + nowhere.string ());
}

TEST_F (InstallerDownloadTest, ConnectionFailureGivesThePlatformText)
{
	// The inner block ends the server's life while its address is kept, which leaves a URL on a
	// port where nobody listens any more.
	std::string closedUrl;
	{
		LocalHttpServer gone;
		closedUrl = gone.BaseUrl ();
	}
	EXPECT_EQ (Download (closedUrl + "/file"), DownloadOutcome::Failed);
	EXPECT_FALSE (Error ().empty ());
	EXPECT_NE (Error (), "unchanged");
	// A general fallback sentence would pass the two checks above, so it is ruled out by name.
	EXPECT_NE (Error (), "Unexpected error while downloading.");
}

TEST_F (InstallerDownloadTest, OldInstallerFoldersArePurged)
{
	const fs::path base = fs::path (acstub::GetSpecialFolder ("Temporary")) / "OrvakInstaller";
	const long long now = static_cast<long long> (std::time (nullptr));
	// Only a folder named with seconds, an underscore and a tail may be purged, and only when it
	// is older than a day. 90000 seconds are 25 hours, past the 86400 of a day, while 3600 are one
	// hour. Names of another form and plain files stay.
	struct Entry {
		std::string name;
		bool folder;
		bool stays;
	} entries[] = {
		{ "1700000000_99", true, false },
		{ std::to_string (now - 90000) + "_7", true, false },
		{ std::to_string (now - 3600) + "_7", true, true },			// younger than a day
		{ std::to_string (now + 100000) + "_7", true, true },		// stamped in the future
		{ "99999999999999999999999_7", true, true },				// beyond 64 bits: read as the largest value
		{ "1700000000-99", true, true },
		{ "1700000000", true, true },
		{ "old", true, true },
		{ "1700000001_99", false, true },							// a file
	};
	// The order of the rows matters: the folder rows create the base folder, which must exist
	// before the last row can write its file. The inner folder makes the purge deal with folders
	// that are not empty.
	for (const Entry& entry : entries) {
		if (entry.folder)
			fs::create_directories (base / entry.name / "OrvakInstaller.app");
		else
			std::ofstream (base / entry.name) << "x";
	}

	IO::Location folder;
	GS::UniString error;
	// Creating the new folder is also what runs the purge, so the entries are checked only after
	// this call.
	ASSERT_TRUE (CreateInstallerFolder ("4242", folder, error)) << error.ToUTF8 ();
	GS::UniString path;
	folder.ToPath (&path);
	const fs::path made (path.ToUTF8 ());
	EXPECT_TRUE (fs::is_directory (made));
	EXPECT_EQ (made.parent_path (), base);
	const std::string name = made.filename ().string ();
	// The number before the first underscore is the time of creation in seconds. A few seconds of
	// difference are accepted because the clock may move on between the two readings.
	const long long stamp = std::stoll (name.substr (0, name.find ('_')));
	EXPECT_LE (std::llabs (stamp - now), 5);
	EXPECT_EQ (name.substr (name.find ('_')), "_4242");

	for (const Entry& entry : entries)
		EXPECT_EQ (fs::exists (base / entry.name), entry.stays) << entry.name;
}

// Two updates within one second: the second must not unpack over the first one's files.
TEST_F (InstallerDownloadTest, EachDownloadGetsAFolderOfItsOwn)
{
	const fs::path base = fs::path (acstub::GetSpecialFolder ("Temporary")) / "OrvakInstaller";
	const long long now = static_cast<long long> (std::time (nullptr));
	// An earlier attempt's folders for every second the call may run in, with and without a counter.
	std::vector<fs::path> earlier;
	// The range reaches from one second before to three after, so the names stay taken even if the
	// clock ticks during the test. With the plain name and the first counter in use, the call has
	// to look further.
	for (long long stamp = now - 1; stamp <= now + 3; ++stamp)
		for (const char* suffix : { "", "_1" }) {
			earlier.push_back (base / (std::to_string (stamp) + "_4242" + suffix));
			fs::create_directories (earlier.back () / "OrvakInstaller.app");
			// This file would vanish or turn up in the new folder if an earlier one were emptied
			// or used again.
			std::ofstream (earlier.back () / "OrvakInstaller.app" / "left-over") << "x";
		}
	// A file that holds a name is no folder to use either.
	std::ofstream (base / (std::to_string (now) + "_4242_2")) << "x";

	std::vector<fs::path> made;
	// All three calls pass the same id and may fall into the same second, so they must avoid each
	// other's folders as well as the earlier ones.
	for (int i = 0; i < 3; ++i) {
		IO::Location folder;
		GS::UniString error;
		ASSERT_TRUE (CreateInstallerFolder ("4242", folder, error)) << error.ToUTF8 ();
		GS::UniString path;
		folder.ToPath (&path);
		made.emplace_back (path.ToUTF8 ());
		EXPECT_TRUE (fs::is_directory (made.back ())) << made.back ();
		EXPECT_TRUE (fs::is_empty (made.back ())) << made.back ();
		EXPECT_EQ (made.back ().parent_path (), base);
		const std::string name = made.back ().filename ().string ();
		// The id has to follow the first underscore directly, so anything that makes the name
		// unique can only come behind it.
		EXPECT_EQ (name.find ("_4242"), name.find ('_')) << name;
	}
	for (const fs::path& path : made) {
		// A count of one for each path means that the three folders differ from each other.
		EXPECT_EQ (std::count (made.begin (), made.end (), path), 1) << path;
		EXPECT_EQ (std::find (earlier.begin (), earlier.end (), path), earlier.end ()) << path;
	}
	// These stamps are only seconds away from the present, so the purge must leave the folders
	// alone too.
	for (const fs::path& path : earlier)
		EXPECT_TRUE (fs::exists (path / "OrvakInstaller.app" / "left-over")) << path;
}

TEST_F (InstallerDownloadTest, FolderThatCannotBeMadeIsReported)
{
	acstub::InjectFault ("IO::FileSystem::CreateFolderTree", APIERR_GENERAL);
	IO::Location folder;
	GS::UniString error;
	EXPECT_FALSE (CreateInstallerFolder ("1", folder, error));
	// The stamp between the folder and the id is not known here, so only the start and the end of
	// the message are compared.
	const std::string expected = "Cannot create " + (fs::path (acstub::GetSpecialFolder ("Temporary")) / "OrvakInstaller").string () + "/";
	EXPECT_EQ (error.ToUTF8 ().rfind (expected, 0), 0u) << error.ToUTF8 ();
	EXPECT_EQ (error.ToUTF8 ().substr (error.ToUTF8 ().size () - 2), "_1");
}

}
