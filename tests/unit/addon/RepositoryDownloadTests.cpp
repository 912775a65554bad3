// The repository download against a loopback stand-in for the code hosting service: listings,
// downloads, filters, and what a hostile or broken answer must not do.
#include "UI/RepositoryDownload.hpp"
#include "UI/OrvakPalette.hpp"
#include "UI/ScriptFilters.hpp"

#include "GSRoot/ObjectStateJSON.hpp"
#include "HTTP/ClientExceptions.hpp"
#include "LocalHttpServer.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The listing address that follows from the defaults in RepoSettings (owner o, repository r,
// folder builtin-scripts). Changing a default there means changing this path too.
constexpr const char* ListingRoot = "/repos/o/r/contents/builtin-scripts";

std::string Utf8 (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// Holds the three fields of a listing entry that these tests supply. The address is passed
// separately from the path, so a test can make the two disagree.
json FileEntry (const std::string& path, const std::string& address)
{
	return { { "type", "file" }, { "path", path }, { "download_url", address } };
}

// A folder has a null download address, so the type has to be looked at before the address is
// used.
json DirEntry (const std::string& path)
{
	return { { "type", "dir" }, { "path", path }, { "download_url", nullptr } };
}

struct RepoSettings {
	std::string include, exclude, excludeFromDownload, token;
	std::string owner = "o", name = "r", relativeLoc = "builtin-scripts";
};

// Runs the download code against a server inside the test process. The environment variables lead
// the code there, the data folder keeps its files apart, and the palette is released between tests
// because it is shared by the whole process.
class RepositoryDownloadTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		const acstub::AddOnEntryPoints linked = acstub::LinkedAddOn ();
		acstub::RegisterResources (linked.resources, linked.resourceCount);
		Config::ResetForTests ();
		// The process id keeps test processes that run side by side out of each other's folder.
		// The removal after it clears what an interrupted run with the same id may have left.
		dataFolder = fs::temp_directory_path () / ("orvak-repo-test-" + std::to_string (::getpid ()));
		fs::remove_all (dataFolder);
		acstub::SetDataFolder (dataFolder.string ());
		// The base address contains the port of this test's server, so the variables have to be
		// set anew for each test.
		setenv ("ORVAK_GITHUB_API_URL", server.BaseUrl ().c_str (), 1);
		setenv ("ORVAK_GITHUB_DOWNLOAD_URL", server.BaseUrl ().c_str (), 1);
		// The web address leads to a local port that is not the test server's, so a request sent
		// there by mistake stays on this machine and does not appear among the recorded ones.
		setenv ("ORVAK_GITHUB_WEB_URL", "http://127.0.0.1:9", 1);
	}

	void TearDown () override
	{
		// The palette goes first, while the configuration, the addresses and the data folder it
		// was made with still exist. Left alive, it would bring its popup into the next test.
		OrvakPalette::ReleaseInstance ();
		Config::ResetForTests ();
		unsetenv ("ORVAK_GITHUB_API_URL");
		unsetenv ("ORVAK_GITHUB_DOWNLOAD_URL");
		unsetenv ("ORVAK_GITHUB_WEB_URL");
		acstub::ResetStandIn ();
		fs::remove_all (dataFolder);
	}

	// The part after the base address has to match the paths registered with server.Answer,
	// otherwise the download finds no prepared answer.
	std::string Raw (const std::string& path) const { return server.BaseUrl () + "/raw/o/r/" + path; }

	// The repository of the Part's examples: two scripts, a subfolder script and a text file.
	void ServeBuiltinScripts ()
	{
		// The names are chosen for the filters: B.PY tests letter case, readme.md is no script,
		// and c.py sits one folder down.
		Listing (ListingRoot, { FileEntry ("builtin-scripts/a.py", Raw ("builtin-scripts/a.py")),
								FileEntry ("builtin-scripts/B.PY", Raw ("builtin-scripts/B.PY")),
								FileEntry ("builtin-scripts/readme.md", Raw ("builtin-scripts/readme.md")),
								DirEntry ("builtin-scripts/tools") });
		Listing (std::string (ListingRoot) + "/tools", { FileEntry ("builtin-scripts/tools/c.py", Raw ("builtin-scripts/tools/c.py")) });
		for (const char* path : { "builtin-scripts/a.py", "builtin-scripts/B.PY", "builtin-scripts/readme.md", "builtin-scripts/tools/c.py" })
			server.Answer ("/raw/o/r/" + std::string (path), { 200, std::string ("# ") + path + "\n", "text/plain" });
	}

	// Registers a successful listing for one folder. A subfolder needs a call of its own, since
	// the code asks for each folder separately.
	void Listing (const std::string& path, const std::vector<json>& entries)
	{
		server.Answer (path, { 200, json (entries).dump () });
	}

	// Both routes into the code use this object, the direct one through Repository and the
	// palette's through config.json, so the two cannot drift apart in their keys.
	static json RepositoryObject (const RepoSettings& settings)
	{
		return { { "displayName", "Orvak" }, { "repoOwner", settings.owner }, { "repoName", settings.name },
				 { "relativeLoc", settings.relativeLoc }, { "token", settings.token },
				 { "excludeFromDownloadPattern", settings.excludeFromDownload }, { "includePattern", settings.include },
				 { "excludePattern", settings.exclude } };
	}

	// Goes through JSON and FromOS instead of setting the fields, so the key names and their
	// reading are exercised as well.
	Config::Repository Repository (const RepoSettings& settings = {}) const
	{
		GS::ObjectState os;
		GS::ObjectStateFromJSON (RepositoryObject (settings).dump (), os);
		return Config::Repository::FromOS (os);
	}

	// Has to run before the palette is made. The local folders are written as an empty list, so
	// the popup shows scripts from the repositories alone.
	void WriteConfig (const std::vector<RepoSettings>& repositories)
	{
		json list = json::array ();
		for (const RepoSettings& settings : repositories)
			list.push_back (RepositoryObject (settings));
		const fs::path file = OrvakFolder () / "config.json";
		fs::create_directories (file.parent_path ());
		// The stream is a temporary, so the file is flushed and closed at the end of this
		// statement, before the palette reads it.
		std::ofstream (file) << json { { "repositories", list }, { "localFolders", json::array () } }.dump ();
	}

	// Makes the palette, which lists and downloads the configured repositories; answers the popup.
	std::vector<std::string> LoadPalette (const std::vector<RepoSettings>& repositories)
	{
		WriteConfig (repositories);
		// Cleared right before the load, so the lines that a test looks up come from this load and
		// not from an earlier one.
		acstub::ClearReport ();
		// Instance hands back a palette that already exists, so a second load within one test
		// needs ReleaseInstance before it.
		DG::PopUp& popUp = OrvakPalette::Instance ()->ScriptPopUp ();
		std::vector<std::string> entries;
		// Popup items are numbered from 1 and the last index is valid, hence the <= in the
		// condition.
		for (short i = 1; i <= popUp.GetItemCount (); ++i)
			entries.push_back (popUp.IsSeparator (i) ? "----" : Utf8 (popUp.GetItemText (i)));
		return entries;
	}

	// Asks the same file system object for the folder as the add-on would, so the test looks in
	// the redirected place and not in the user's real one.
	static fs::path SpecialFolder (IO::FileSystem::SpecialFolderID id)
	{
		IO::Location location;
		IO::fileSystem.GetSpecialLocation (id, &location);
		GS::UniString path;
		location.ToPath (&path);
		return fs::path (Utf8 (path));
	}

	static fs::path OrvakFolder () { return SpecialFolder (IO::FileSystem::ApplicationSupportFolder) / "Orvak"; }
	static fs::path DownloadFolder () { return SpecialFolder (IO::FileSystem::TemporaryFolder) / "Orvak"; }

	static std::vector<std::string> Report () { return acstub::GetReportLines (); }

	// Needs the whole line to match. Messages whose end comes from the system or the HTTP library
	// are looked up with ReportedStarting instead.
	static bool Reported (const std::string& line)
	{
		const std::vector<std::string> lines = Report ();
		return std::find (lines.begin (), lines.end (), line) != lines.end ();
	}

	static bool ReportedStarting (const std::string& prefix)
	{
		// rfind with position 0 can match at the very start alone, which makes it a prefix test
		// that does not search the rest of the line.
		for (const std::string& line : Report ())
			if (line.rfind (prefix, 0) == 0)
				return true;
		return false;
	}

	// Matches by prefix, so the path of a folder also finds the requests for its subfolders.
	std::vector<RecordedRequest> RequestsTo (const std::string& prefix) const
	{
		std::vector<RecordedRequest> found;
		for (const RecordedRequest& request : server.Requests ())
			if (request.path.rfind (prefix, 0) == 0)
				found.push_back (request);
		return found;
	}

	// GoogleTest makes a new fixture object for each test, so the answers and the recorded
	// requests start out empty.
	LocalHttpServer server;
	fs::path dataFolder;
};

const std::string Downloading = "Orvak is downloading content from GitHub repository: o/r";
// The separator reads "----" because LoadPalette writes it so. These two entries remain even when
// no script could be loaded.
const std::vector<std::string> PopUpEnd { "----", "Reload scripts..." };

std::vector<std::string> WithEnd (std::vector<std::string> entries)
{
	entries.insert (entries.end (), PopUpEnd.begin (), PopUpEnd.end ());
	return entries;
}

}

TEST_F (RepositoryDownloadTest, ListingWalksSubfoldersWithTheServiceHeaders)
{
	ServeBuiltinScripts ();
	RepoSettings settings;
	settings.token = "secret";
	// With an empty location the walk starts at the repository's own relativeLoc, as the first
	// recorded request shows.
	const std::map<GS::UniString, GS::UniString> files = GetFilesFromGitHubInRelativeLocation (Repository (settings), GS::UniString ());

	std::vector<std::string> paths;
	for (const auto& [path, address] : files) {
		paths.push_back (Utf8 (path));
		EXPECT_EQ (Utf8 (address), Raw (Utf8 (path)));
	}
	// The map sorts by character code, which puts the capital B (66) before the small a (97).
	EXPECT_EQ (paths, (std::vector<std::string> { "builtin-scripts/B.PY", "builtin-scripts/a.py", "builtin-scripts/readme.md",
												  "builtin-scripts/tools/c.py" }));
	const std::vector<RecordedRequest> requests = server.Requests ();
	// One request for each of the two folders and none for a file: listing gathers addresses and
	// downloads nothing.
	ASSERT_EQ (requests.size (), 2u);
	EXPECT_EQ (requests[0].path, ListingRoot);
	EXPECT_EQ (requests[1].path, std::string (ListingRoot) + "/tools");
	// The subfolder's request is checked too, since the token and the other headers have to go
	// along at each level. at() throws for a missing header, which fails the test.
	for (const RecordedRequest& request : requests) {
		EXPECT_EQ (request.headers.at ("User-Agent"),
				   "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/135.0.0.0 Safari/537.36");
		EXPECT_EQ (request.headers.at ("Accept"), "application/vnd.github+json");
		EXPECT_EQ (request.headers.at ("Authorization"), "Bearer secret");
	}
	EXPECT_EQ (Report (), std::vector<std::string> ());
}

TEST_F (RepositoryDownloadTest, ListingFailures)
{
	// A 404 (wrong owner, repository or folder) gives nothing and no report.
	server.Answer (ListingRoot, { 404, R"({"message": "Not Found"})" });
	EXPECT_TRUE (GetFilesFromGitHubInRelativeLocation (Repository (), GS::UniString ()).empty ());
	EXPECT_TRUE (Report ().empty ());

	// A submodule's null address ends that folder's listing; what came before it stays.
	Listing (ListingRoot, { FileEntry ("builtin-scripts/a.py", Raw ("builtin-scripts/a.py")),
							json { { "type", "submodule" }, { "path", "builtin-scripts/sub" }, { "download_url", nullptr } },
							FileEntry ("builtin-scripts/z.py", Raw ("builtin-scripts/z.py")) });
	const std::map<GS::UniString, GS::UniString> files = GetFilesFromGitHubInRelativeLocation (Repository (), GS::UniString ());
	// z.py comes after the submodule and must be missing. ASSERT also guards the use of begin()
	// below.
	ASSERT_EQ (files.size (), 1u);
	EXPECT_EQ (Utf8 (files.begin ()->first), "builtin-scripts/a.py");
	ASSERT_EQ (Report ().size (), 1u);
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to list o/r on GitHub: ")) << Report ()[0];

	// A body that is not an array, and a service that cannot be reached.
	acstub::ClearReport ();
	// Replaces the answer for the same path with an object. It is valid JSON with status 200, so
	// the shape of the body has to be checked as well.
	server.Answer (ListingRoot, { 200, R"({"type": "file"})" });
	EXPECT_TRUE (GetFilesFromGitHubInRelativeLocation (Repository (), GS::UniString ()).empty ());
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to list o/r on GitHub: "));
	acstub::ClearReport ();
	setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
	EXPECT_TRUE (GetFilesFromGitHubInRelativeLocation (Repository (), GS::UniString ()).empty ());
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to list o/r on GitHub: "));
}

TEST_F (RepositoryDownloadTest, ListingVisitsEachFolderOnceAndStopsAtABoundedDepth)
{
	// A folder that lists itself and its parent again, and an unsafe folder name.
	Listing (ListingRoot, { DirEntry ("builtin-scripts"), DirEntry ("builtin-scripts/deep"), DirEntry ("../../../users/me"),
							FileEntry ("builtin-scripts/a.py", Raw ("builtin-scripts/a.py")) });
	std::string folder = "builtin-scripts/deep";
	// Builds a chain of 20 folders below "deep", more than the walk may enter, so that the bound
	// ends it and not the lack of folders.
	for (int level = 1; level <= 20; ++level) {
		const std::string inner = folder + "/d" + std::to_string (level);
		// Each level names the root folder again. A walk that did not remember its visited folders
		// would ask for the root over and over and break the count below.
		Listing ("/repos/o/r/contents/" + folder, { DirEntry (inner), DirEntry ("builtin-scripts") });
		folder = inner;
	}
	const std::map<GS::UniString, GS::UniString> files = GetFilesFromGitHubInRelativeLocation (Repository (), GS::UniString ());
	// The file next to the refused folder is still found; neither the unsafe name nor the depth
	// limit throws away the rest.
	EXPECT_EQ (files.size (), 1u);
	// The root, then "deep" and 15 levels below it; the 17th level is not asked for.
	EXPECT_EQ (RequestsTo ("/repos/").size (), 17u);
	// The same number as for all of /repos/, so no request went to a folder outside
	// builtin-scripts.
	EXPECT_EQ (RequestsTo ("/repos/o/r/contents/builtin-scripts").size (), 17u);
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to list o/r on GitHub: the folder ../../../users/me cannot be listed: "));
	// "deep" is level 1 and d15 is level 16, so d16 would be the 17th level. The report names the
	// first folder that was not entered.
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to list o/r on GitHub: the folder builtin-scripts/deep/d1/d2/d3/d4/d5/d6/d7/d8/d9/d10/d11/d12/d13/d14/d15/d16 lies more than 16 levels deep"));
}

TEST_F (RepositoryDownloadTest, EmptyRelativeLocationListsTheRootScripts)
{
	// With an empty location the address ends in a slash. The listing holds a script, a text file
	// and a folder, of which the script alone belongs in the popup.
	Listing ("/repos/o/r/contents/", { FileEntry ("top.py", server.BaseUrl () + "/raw/top.py"), FileEntry ("notes.txt", server.BaseUrl () + "/raw/notes.txt"),
									   DirEntry ("lib") });
	Listing ("/repos/o/r/contents/lib", { FileEntry ("lib/inner.py", server.BaseUrl () + "/raw/inner.py") });
	// Each file can be downloaded, so a name missing from the popup was left out by the filter and
	// not by a failed request.
	for (const char* name : { "/raw/top.py", "/raw/notes.txt", "/raw/inner.py" })
		server.Answer (name, { 200, "x", "text/plain" });
	RepoSettings settings;
	settings.relativeLoc = "";
	EXPECT_EQ (LoadPalette ({ settings }), WithEnd ({ "top.py (Orvak)" }));
}

struct FilterCase {
	const char* name;
	RepoSettings settings;
	std::vector<std::string> entries;
	// Lines that have to be in the report; further lines do not fail the case.
	std::vector<std::string> reported;
	// Paths below the repository's folder that must not have been saved. The test expects the
	// other served files on disk.
	std::vector<std::string> notOnDisk;
};

TEST_F (RepositoryDownloadTest, FiltersDecideWhatIsListed)
{
	ServeBuiltinScripts ();
	const std::string base = "o/r/builtin-scripts/";
	const FilterCase cases[] = {
		{ "no pattern: .py files directly in the folder, any case", {}, { "B.PY (Orvak)", "a.py (Orvak)" },
		  { Downloading, "Downloaded " + base + "B.PY", "Added to the popup: " + base + "B.PY", "Downloaded " + base + "readme.md",
			"Downloaded " + base + "tools/c.py" }, {} },
		{ "include pattern, case-sensitive, subfolders too", { ".*\\.py" }, { "a.py (Orvak)", "c.py (Orvak)" },
		  { "Skipping use of " + base + "B.PY due to include pattern", "Skipping use of " + base + "readme.md due to include pattern" }, {} },
		{ "exclude pattern wins over include", { "nothing", ".*readme.*" }, { "B.PY (Orvak)", "a.py (Orvak)", "c.py (Orvak)" },
		  { "Skipping use of " + base + "readme.md due to exclude pattern" }, {} },
		{ "exclude from download on the display path", { "", "", ".*/tools/.*" }, { "B.PY (Orvak)", "a.py (Orvak)" },
		  { "Skipping download of " + base + "tools/c.py due to exclude pattern" }, { "builtin-scripts/tools/c.py" } },
		{ "exclude from download does not see a path without the owner", { "", "", "tools/.*" }, { "B.PY (Orvak)", "a.py (Orvak)" },
		  { "Downloaded " + base + "tools/c.py" }, {} },
	};
	for (const FilterCase& filterCase : cases) {
		SCOPED_TRACE (filterCase.name);
		// Without this the palette of the previous case would be returned and the newly written
		// settings would not be loaded.
		OrvakPalette::ReleaseInstance ();
		EXPECT_EQ (LoadPalette ({ filterCase.settings }), WithEnd (filterCase.entries));
		EXPECT_EQ (Report ().front (), Downloading);
		for (const std::string& line : filterCase.reported)
			EXPECT_TRUE (Reported (line)) << line;
		// Include and exclude decide about use and not about saving: a file that they skip is
		// still on disk. Only the download pattern keeps a file from being saved.
		for (const char* path : { "builtin-scripts/a.py", "builtin-scripts/B.PY", "builtin-scripts/readme.md", "builtin-scripts/tools/c.py" }) {
			const bool skipped = std::find (filterCase.notOnDisk.begin (), filterCase.notOnDisk.end (), path) != filterCase.notOnDisk.end ();
			EXPECT_EQ (fs::exists (DownloadFolder () / "o" / "r" / path), !skipped) << path;
		}
	}
	// The saved file is the one downloaded, and the item carries it.
	std::ifstream saved (DownloadFolder () / "o/r/builtin-scripts/a.py");
	std::stringstream text;
	text << saved.rdbuf ();
	// The text is the one ServeBuiltinScripts registered for this path, a "# " and the path
	// itself.
	EXPECT_EQ (text.str (), "# builtin-scripts/a.py\n");
}

TEST_F (RepositoryDownloadTest, EachLoadStartsFromAnEmptyDownloadFolder)
{
	ServeBuiltinScripts ();
	// The old file is put in place before the palette exists, so its removal has to come from the
	// load.
	fs::create_directories (DownloadFolder () / "o" / "r");
	std::ofstream (DownloadFolder () / "o" / "r" / "stale.py") << "old";
	// The inner braces are one repository with default settings, not an empty list.
	LoadPalette ({ {} });
	EXPECT_FALSE (fs::exists (DownloadFolder () / "o" / "r" / "stale.py"));
	EXPECT_TRUE (fs::exists (DownloadFolder () / "o" / "r" / "builtin-scripts" / "a.py"));
}

TEST_F (RepositoryDownloadTest, TokenGoesOnlyToTheConfiguredHosts)
{
	// A second server on the same loopback address with another port. It counts as a foreign host,
	// so the port has to be part of the comparison.
	LocalHttpServer foreign;
	// The third address has the configured host and port in front of an '@'. That part is user
	// information; the request goes to the foreign port behind it. Comparing just the beginning of
	// the text would take it for the configured host.
	Listing (ListingRoot, { FileEntry ("builtin-scripts/a.py", Raw ("builtin-scripts/a.py")),
							FileEntry ("builtin-scripts/b.py", foreign.BaseUrl () + "/b.py"),
							FileEntry ("builtin-scripts/c.py", "http://127.0.0.1:" + std::to_string (server.Port ()) + "@127.0.0.1:" +
																  std::to_string (foreign.Port ()) + "/c.py") });
	server.Answer ("/raw/o/r/builtin-scripts/a.py", { 200, "a", "text/plain" });
	foreign.Answer ("/b.py", { 200, "b", "text/plain" });
	foreign.Answer ("/c.py", { 200, "c", "text/plain" });
	RepoSettings settings;
	settings.token = "secret";
	const std::vector<std::string> entries = LoadPalette ({ settings });
	EXPECT_EQ (entries[0], "a.py (Orvak)");
	EXPECT_EQ (entries[1], "b.py (Orvak)");

	// A missing header is turned into an empty text, so it fails as a plain comparison that names
	// the path instead of throwing.
	for (const RecordedRequest& request : server.Requests ())
		EXPECT_EQ (request.headers.count ("Authorization") ? request.headers.at ("Authorization") : "", "Bearer secret") << request.path;
	EXPECT_EQ (RequestsTo ("/raw/").size (), 1u);
	// The loop below would pass without checking anything if no request had reached the foreign
	// server.
	ASSERT_FALSE (foreign.Requests ().empty ());
	for (const RecordedRequest& request : foreign.Requests ())
		EXPECT_EQ (request.headers.count ("Authorization"), 0u) << request.path;

	// The download host configured over https: the same host over plain http gets no token.
	OrvakPalette::ReleaseInstance ();
	// The foreign server now has the configured host and port, and the scheme is the one
	// difference from the listed http addresses. The scheme therefore has to match as well before
	// a token is sent.
	setenv ("ORVAK_GITHUB_DOWNLOAD_URL", ("https://127.0.0.1:" + std::to_string (foreign.Port ())).c_str (), 1);
	LoadPalette ({ settings });
	// The recorded requests include those of the first load, so this checks both loads together.
	for (const RecordedRequest& request : foreign.Requests ())
		EXPECT_EQ (request.headers.count ("Authorization"), 0u) << request.path;
}

TEST_F (RepositoryDownloadTest, FailedDownloadsSaveAndListNothing)
{
	Listing (ListingRoot, { FileEntry ("builtin-scripts/missing.py", Raw ("builtin-scripts/missing.py")),
							FileEntry ("builtin-scripts/broken.py", Raw ("builtin-scripts/broken.py")),
							FileEntry ("builtin-scripts/good.py", Raw ("builtin-scripts/good.py")),
							FileEntry ("builtin-scripts/tools", Raw ("builtin-scripts/tools")),
							DirEntry ("builtin-scripts/more") });
	// This listing returns a path below "tools", which the listing above gave as a plain file. The
	// map sorts builtin-scripts/tools before builtin-scripts/tools/c.py, so the file is there
	// first and the folder of the same name cannot be made.
	Listing (std::string (ListingRoot) + "/more", { FileEntry ("builtin-scripts/tools/c.py", Raw ("builtin-scripts/tools/c.py")) });
	server.Answer ("/raw/o/r/builtin-scripts/missing.py", { 404, "404: Not Found", "text/plain" });
	// The status is 200 here, so the failure has to be noticed from the body that breaks off and
	// not from the status.
	CannedAnswer broken { 200, std::string (40000, '#'), "text/plain" };
	broken.breaksOff = true;
	server.Answer ("/raw/o/r/builtin-scripts/broken.py", broken);
	server.Answer ("/raw/o/r/builtin-scripts/good.py", { 200, "good", "text/plain" });
	server.Answer ("/raw/o/r/builtin-scripts/tools", { 200, "a file where a folder is needed", "text/plain" });
	server.Answer ("/raw/o/r/builtin-scripts/tools/c.py", { 200, "c", "text/plain" });

	EXPECT_EQ (LoadPalette ({ {} }), WithEnd ({ "good.py (Orvak)" }));
	const std::string base = "o/r/builtin-scripts/";
	EXPECT_TRUE (Reported ("Orvak: Failed to download " + base + "missing.py: the server answered with status 404"));
	// Just the start is compared, because the reason after the colon is the HTTP library's own
	// text.
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to download " + base + "broken.py: "));
	EXPECT_TRUE (ReportedStarting ("Orvak: Failed to download " + base + "tools/c.py: the file could not be written: "));
	for (const char* name : { "missing.py", "broken.py", "tools/c.py" }) {
		EXPECT_FALSE (Reported ("Downloaded " + base + name)) << name;
		// Also rules out a partly written file: the bytes that did arrive for broken.py must not
		// stay behind.
		EXPECT_FALSE (fs::exists (DownloadFolder () / "o/r/builtin-scripts" / name)) << name;
	}
	EXPECT_TRUE (Reported ("Downloaded " + base + "good.py"));
	EXPECT_TRUE (Reported ("Added to the popup: " + base + "good.py"));
}

TEST_F (RepositoryDownloadTest, PathsNeverLeaveTheDownloadFolder)
{
	// Covers parent steps at the start and after a valid folder, an absolute path, an empty and a
	// "." segment, backslashes and an empty path. The last one also contains "%d", which has to
	// come back unchanged in the report, so a listed path must not serve as a format string.
	const char* unsafe[] = { "../escape.py", "builtin-scripts/../../../escape.py", "/tmp/escape.py", "builtin-scripts//x.py",
							 "builtin-scripts/./x.py", "builtin-scripts\\..\\x.py", "", "../100%d.py" };
	std::vector<json> entries;
	for (const char* path : unsafe)
		entries.push_back (FileEntry (path, server.BaseUrl () + "/raw/escape.py"));
	Listing (ListingRoot, entries);
	server.Answer ("/raw/escape.py", { 200, "import os", "text/plain" });

	// Nothing is listed, but the popup still gets its fixed end.
	EXPECT_EQ (LoadPalette ({ {} }), PopUpEnd);
	for (const char* path : unsafe)
		EXPECT_TRUE (ReportedStarting ("Orvak: Failed to download o/r/" + std::string (path) + ": ")) << path;
	// The paths are refused before anything is fetched, although the server has an answer ready
	// for their address.
	EXPECT_TRUE (RequestsTo ("/raw/").empty ());
	EXPECT_FALSE (ReportedStarting ("Downloaded "));
	// Walks the whole data folder and not just the download folder, so a file that climbed a level
	// or two would be found as well.
	for (const fs::directory_entry& entry : fs::recursive_directory_iterator (dataFolder))
		EXPECT_NE (entry.path ().filename (), "escape.py") << entry.path ();
}

TEST_F (RepositoryDownloadTest, InvalidPatternSkipsOnlyItsRepository)
{
	ServeBuiltinScripts ();
	RepoSettings bad;
	// Its own name gives the faulty repository its own address on the server, so requests for it
	// can be told apart from those for o/r.
	bad.name = "bad";
	bad.include = "([";
	EXPECT_EQ (LoadPalette ({ bad, {} }), WithEnd ({ "B.PY (Orvak)", "a.py (Orvak)" }));
	EXPECT_TRUE (Reported ("Orvak: Invalid include pattern, skipping GitHub repository o/bad: (["));
	// Lookaround is valid ECMAScript that RE2 refuses: refused the same way, before any listing.
	OrvakPalette::ReleaseInstance ();
	bad.include = "";
	bad.exclude = "(?!x).*";
	// The faulty repository comes first in the list, which shows that the loop carries on to the
	// next one after a refusal.
	EXPECT_EQ (LoadPalette ({ bad, {} }), WithEnd ({ "B.PY (Orvak)", "a.py (Orvak)" }));
	EXPECT_TRUE (Reported ("Orvak: Invalid exclude pattern, skipping GitHub repository o/bad: (?!x).*"));
	EXPECT_FALSE (Reported ("Orvak is downloading content from GitHub repository: o/bad"));
	// The server keeps its requests across both loads, so this covers the include and the exclude
	// case.
	EXPECT_TRUE (RequestsTo ("/repos/o/bad/").empty ());
	EXPECT_TRUE (Reported (Downloading));
}

// Listings that once ended Archicad inside the pattern matcher: a path far longer than a file
// system allows fails on its own, before any pattern sees it, and the rest of the repository loads.
TEST_F (RepositoryDownloadTest, OverlongListedPathFailsBeforeAnyPatternIsMatched)
{
	for (const size_t length : { size_t (30000), size_t (300000) }) {
		const std::string longPath = "builtin-scripts/" + std::string (length, 'a') + ".py";
		Listing (ListingRoot, { FileEntry (longPath, Raw ("long.py")), FileEntry ("builtin-scripts/a.py", Raw ("builtin-scripts/a.py")) });
		server.Answer ("/raw/o/r/long.py", { 200, "long", "text/plain" });
		server.Answer ("/raw/o/r/builtin-scripts/a.py", { 200, "a", "text/plain" });
		// The 4 is the length of "o/r/", which is counted with the path. For 30000 characters the
		// listed path has 16 + 30000 + 3 = 30019 bytes, and the message says 30023.
		const std::string reason = ": the path is " + std::to_string (4 + longPath.size ()) + " bytes long, longer than a file system allows (4096)";
		// The report shows the first 120 characters of the display path followed by "...", so a
		// huge name cannot flood the report window.
		const std::string shown = ("o/r/" + longPath).substr (0, 120) + "...";
		// One setting for each kind of pattern, since include, exclude and the download pattern
		// are matched at different points. a.py passes all three.
		const RepoSettings patterned[] = { { ".*\\.py" }, { "", ".*readme.*" }, { "", "", ".*/tools/.*" } };
		for (const RepoSettings& settings : patterned) {
			SCOPED_TRACE (std::to_string (length) + " characters, patterns '" + settings.include + "' '" + settings.exclude + "' '" +
						  settings.excludeFromDownload + "'");
			OrvakPalette::ReleaseInstance ();
			EXPECT_EQ (LoadPalette ({ settings }), WithEnd ({ "a.py (Orvak)" }));
			EXPECT_TRUE (Reported ("Orvak: Failed to download " + shown + reason));
			EXPECT_TRUE (Reported ("Added to the popup: o/r/builtin-scripts/a.py"));
			// The address of the long entry has an answer ready, so the missing request shows that
			// its path was refused before the download.
			EXPECT_TRUE (RequestsTo ("/raw/o/r/long.py").empty ());
			for (const std::string& line : Report ())
				EXPECT_LT (line.size (), 400u);
		}
	}
}

// The matcher itself takes texts of any length: a local folder's paths are not bounded by a listing.
TEST (ScriptFilterPatterns, MatchWholeTextsOfAnyLengthWithoutRecursion)
{
	// Long enough that a matcher which recurses for each character would run out of stack.
	const std::string longName = std::string (300000, 'a');
	// "(a+)+b" against a text without a b takes exponential time in a backtracking matcher; RE2
	// stays linear in the length of the text. The cases "x/tools/..." and "xa.py" contain a match
	// but do not match as a whole, so they must come out false.
	struct Case {
		const char* pattern;
		std::string text;
		bool matches;
	} cases[] = {
		{ ".*\\.py", longName + ".py", true },
		{ ".*\\.py", longName + ".md", false },
		{ "(a|b)*\\.py", longName + ".py", true },
		{ "(a+)+b", longName, false },
		{ "tools/.*", "x/tools/" + longName, false },
		{ "a.py", "a.py", true },
		{ "a.py", "xa.py", false },
	};
	for (const Case& matchCase : cases) {
		SCOPED_TRACE (matchCase.pattern);
		ScriptPattern pattern;
		ASSERT_TRUE (CompileScriptPattern (GS::UniString (matchCase.pattern), pattern));
		// The exclude pattern is the first argument and the include pattern the second; a null
		// pattern means that none is set.
		EXPECT_EQ (DecideScriptUse (nullptr, pattern, GS::UniString (matchCase.text), false),
				   matchCase.matches ? ScriptUse::Listed : ScriptUse::SkippedByInclude);
		// With an exclude pattern alone, a text that it does not match is listed, whatever its
		// ending: the name ending in ".md" gives Listed here.
		EXPECT_EQ (DecideScriptUse (pattern, nullptr, GS::UniString (matchCase.text), false),
				   matchCase.matches ? ScriptUse::SkippedByExclude : ScriptUse::Listed);
	}
	// What RE2 does not take is refused when compiled, never while matching.
	for (const char* refused : { "(a)\\1", "(?=a).*", "(?!x).*", "(?<=a)b", "([" }) {
		ScriptPattern pattern;
		EXPECT_FALSE (CompileScriptPattern (GS::UniString (refused), pattern)) << refused;
		// The pattern stays null after a refusal, which DecideScriptUse would read as "no
		// pattern". Callers therefore have to go by the returned bool.
		EXPECT_EQ (pattern, nullptr) << refused;
	}
}

TEST_F (RepositoryDownloadTest, ExceptionTextIsTheMessageOrElseTheName)
{
	EXPECT_EQ (Utf8 (GetExceptionText (HTTP::Client::ConnectionException ("refused"))), "refused");
	// Without a message the text falls back to the exception's name, so a report line does not end
	// in nothing.
	const GS::UniString name = GetExceptionText (HTTP::Client::ConnectionException ());
	EXPECT_FALSE (name.IsEmpty ());
	EXPECT_EQ (Utf8 (name), HTTP::Client::ConnectionException ().GetName ());
}
