// config.json: the defaults written once, reloads when the file changes, and broken files.
#include "Services/Config.hpp"

#include "GSRoot/ObjectState.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Utf8 (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// Gives each test a data folder of its own, named after the process id so that test processes
// running side by side don't share a config.json. Tests start with the config folder present and
// the file absent.
class ConfigTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		dataFolder = fs::temp_directory_path () / ("orvak-config-test-" + std::to_string (::getpid ()));
		fs::remove_all (dataFolder);
		acstub::SetDataFolder (dataFolder.string ());
		// The location is asked for after the data folder is set, so the path is the one Config
		// will use in this test.
		GS::UniString path;
		Config::GetConfigFileLocation ().ToPath (&path);
		configFile = fs::path (Utf8 (path));
		fs::create_directories (configFile.parent_path ());
		// Config is a singleton that outlives a test, so its values and its memory of the file are
		// dropped here. The report is cleared last, which keeps lines from the set-up out of the
		// tests' exact comparisons.
		Config::ResetForTests ();
		acstub::ClearReport ();
	}

	void TearDown () override
	{
		Config::ResetForTests ();
		fs::remove_all (dataFolder);
		acstub::ResetStandIn ();
	}

	void WriteConfig (const std::string& text) const
	{
		// The temporary stream is closed at the end of the statement, so the text is on disk
		// before the next Config::Instance call looks at the file.
		std::ofstream (configFile, std::ios::binary | std::ios::trunc) << text;
	}

	// The one line expected for a failed load. It is built from the current location because the
	// folder name changes with the process id.
	std::string LoadReport () const
	{
		return "Orvak::Config: Failed to load config file: " + Utf8 (Config::GetConfigFileLocation ().ToDisplayText ());
	}

	fs::path dataFolder;
	fs::path configFile;
};

// Valid content whose top-level values all differ from the defaults, so a default left in place
// shows up. The extra pair of braces around each entry matters: nlohmann reads a list of key and
// value pairs as an object, and the outer list around it as an array with one object.
const nlohmann::json GoodConfig = {
	{ "repositories", { { { "displayName", "Mine" }, { "repoOwner", "o" }, { "repoName", "r" }, { "relativeLoc", "s" },
						  { "token", "secret" }, { "excludeFromDownloadPattern", "x" }, { "includePattern", "i" },
						  { "excludePattern", "e" } } } },
	{ "localFolders", { { { "displayName", "Local" }, { "path", "/tmp/scripts" }, { "includePattern", ".*" }, { "excludePattern", "" } } } },
	{ "askUpdatingAddOnBeforeEachExecution", true },
	{ "uvLocation", "/opt/uv" },
	{ "pythonLocation", "python3.12" },
};

TEST_F (ConfigTest, MissingFileGetsTheDefaultsWrittenForItsUserOnly)
{
	// The first Instance call finds no file, takes the defaults and writes them out.
	Config& config = Config::Instance ();
	ASSERT_EQ (config.repositories.GetSize (), 1u);
	const Config::Repository& repository = config.repositories[0];
	EXPECT_EQ (Utf8 (repository.displayName), "Orvak");
	EXPECT_EQ (Utf8 (repository.repoOwner), "Fernholt");
	EXPECT_EQ (Utf8 (repository.repoName), "orvak-archicad-automation");
	EXPECT_EQ (Utf8 (repository.relativeLoc), "builtin-scripts");
	EXPECT_TRUE (config.localFolders.IsEmpty ());
	EXPECT_FALSE (config.askUpdatingAddOnBeforeEachExecution);
	EXPECT_TRUE (acstub::GetReportLines ().empty ());

	ASSERT_TRUE (fs::exists (configFile));
	// The file has a token field, so group and others must get no access. The mask leaves just the
	// nine permission bits to compare.
	EXPECT_EQ (fs::status (configFile).permissions () & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
	std::ifstream input (configFile);
	const nlohmann::json written = nlohmann::json::parse (input);
	// Both sides are parsed, so indentation and key order in the written file are free, but a
	// missing or additional key fails.
	EXPECT_EQ (written, nlohmann::json::parse (R"({
		"repositories": [{ "displayName": "Orvak", "repoOwner": "Fernholt", "repoName": "orvak-archicad-automation",
		                   "relativeLoc": "builtin-scripts", "token": "", "excludeFromDownloadPattern": "",
		                   "includePattern": "", "excludePattern": "" }],
		"localFolders": [], "askUpdatingAddOnBeforeEachExecution": false, "uvLocation": "", "pythonLocation": "" })"));

	// What was written is not read back: a value changed in memory stays.
	config.uvLocation = GS::UniString ("changed in memory");
	EXPECT_EQ (Utf8 (Config::Instance ().uvLocation), "changed in memory");
}

TEST_F (ConfigTest, WithoutItsFolderTheDefaultsStayInMemoryAndTheSaveIsReported)
{
	// Takes away the folder made in SetUp, so the defaults can't be saved. They must still be
	// usable in memory, and the failed save must be the single report line.
	fs::remove_all (configFile.parent_path ());
	EXPECT_EQ (Config::Instance ().repositories.GetSize (), 1u);
	EXPECT_FALSE (fs::exists (configFile));
	const std::vector<std::string> expected { "Orvak::Config: Failed to save config file: " + Utf8 (Config::GetConfigFileLocation ().ToDisplayText ()) };
	EXPECT_EQ (acstub::GetReportLines (), expected);
}

TEST_F (ConfigTest, ExistingFileIsLoadedWhole)
{
	WriteConfig (GoodConfig.dump ());
	const Config& config = Config::Instance ();
	ASSERT_EQ (config.repositories.GetSize (), 1u);
	const Config::Repository& repository = config.repositories[0];
	// The fields are joined in a fixed order, so one comparison finds a value that is lost or
	// lands in the wrong field: Mine, o, r, s, secret, x, i, e.
	EXPECT_EQ (Utf8 (repository.displayName + repository.repoOwner + repository.repoName + repository.relativeLoc + repository.token +
					 repository.excludeFromDownloadPattern + repository.includePattern + repository.excludePattern),
			   "Mineorssecretxie");
	ASSERT_EQ (config.localFolders.GetSize (), 1u);
	EXPECT_EQ (Utf8 (config.localFolders[0].path), "/tmp/scripts");
	EXPECT_EQ (Utf8 (config.localFolders[0].includePattern), ".*");
	EXPECT_TRUE (config.askUpdatingAddOnBeforeEachExecution);
	EXPECT_EQ (Utf8 (config.uvLocation), "/opt/uv");
	EXPECT_EQ (Utf8 (config.pythonLocation), "python3.12");
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
	// An existing file is never rewritten.
	std::ifstream input (configFile);
	EXPECT_EQ (nlohmann::json::parse (input), GoodConfig);
}

TEST_F (ConfigTest, EmptyObjectIsReportedAndListsNoRepositoryAtStart)
{
	// An object without a single known key counts as a failed load, whereas one with some of the
	// keys is accepted. Since the file exists, the default repository isn't put in its place, and
	// both lists stay empty.
	WriteConfig ("{}");
	const Config& config = Config::Instance ();
	EXPECT_TRUE (config.repositories.IsEmpty ());
	EXPECT_TRUE (config.localFolders.IsEmpty ());
	EXPECT_EQ (acstub::GetReportLines (), std::vector<std::string> { LoadReport () });
	// A failed file is not read again until it changes.
	Config::Instance ();
	EXPECT_EQ (acstub::GetReportLines ().size (), 1u);
}

TEST_F (ConfigTest, MissingKeysEmptyTheListsAndKeepTheValues)
{
	WriteConfig (GoodConfig.dump ());
	Config::Instance ();
	// The second text names neither the local folders nor the plain values. A list that is absent
	// is emptied, while an absent plain value keeps what was loaded before. A repository entry is
	// built afresh, so the token "secret" of the earlier entry must not carry over.
	WriteConfig (R"({ "repositories": [{ "repoOwner": "other" }] })");
	const Config& config = Config::Instance ();
	ASSERT_EQ (config.repositories.GetSize (), 1u);
	EXPECT_EQ (Utf8 (config.repositories[0].repoOwner), "other");
	EXPECT_TRUE (config.repositories[0].token.IsEmpty ());
	EXPECT_TRUE (config.repositories[0].displayName.IsEmpty ());
	EXPECT_TRUE (config.localFolders.IsEmpty ());
	EXPECT_TRUE (config.askUpdatingAddOnBeforeEachExecution);
	EXPECT_EQ (Utf8 (config.uvLocation), "/opt/uv");
	EXPECT_EQ (Utf8 (config.pythonLocation), "python3.12");
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
}

TEST_F (ConfigTest, BrokenEditKeepsTheOldValuesUntilTheNextGoodOne)
{
	// Known good values are loaded first, so the loop can tell values that were kept from
	// defaults.
	WriteConfig (GoodConfig.dump ());
	Config::Instance ();

	// Not JSON, an array root, and keys of the wrong kind: each is one report and changes nothing.
	for (const char* broken : { R"({ "uvLocation": "/new/uv", )", "[]", R"({ "repositories": {}, "uvLocation": "/new/uv" })",
								R"({ "localFolders": [1] })", R"({ "uvLocation": 5 })", R"({ "askUpdatingAddOnBeforeEachExecution": "no" })" }) {
		SCOPED_TRACE (broken);
		acstub::ClearReport ();
		WriteConfig (broken);
		// A rejected file must not be applied in part. The third text holds a usable uvLocation
		// beside a repositories value of the wrong kind, and "/opt/uv" must still stand
		// afterwards.
		const Config& config = Config::Instance ();
		EXPECT_EQ (acstub::GetReportLines (), std::vector<std::string> { LoadReport () });
		ASSERT_EQ (config.repositories.GetSize (), 1u);
		EXPECT_EQ (Utf8 (config.repositories[0].repoOwner), "o");
		EXPECT_EQ (config.localFolders.GetSize (), 1u);
		EXPECT_EQ (Utf8 (config.uvLocation), "/opt/uv");
		EXPECT_TRUE (config.askUpdatingAddOnBeforeEachExecution);
	}

	acstub::ClearReport ();
	// An empty array is a valid list and removes the repositories, unlike the empty object tried
	// above. The load also shows that earlier failures don't block a later good file.
	WriteConfig (R"({ "repositories": [], "uvLocation": "/new/uv" })");
	const Config& config = Config::Instance ();
	EXPECT_TRUE (config.repositories.IsEmpty ());
	EXPECT_EQ (Utf8 (config.uvLocation), "/new/uv");
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
}

TEST_F (ConfigTest, EveryRewriteIsSeenAlsoWithinOneSecond)
{
	WriteConfig (R"({ "uvLocation": "first" })");
	EXPECT_EQ (Utf8 (Config::Instance ().uvLocation), "first");
	// The rewrites follow each other at once, so a modification time in whole seconds would not
	// tell them apart. The texts are 25, 23, 22 and 23 bytes long, so the size changes with each
	// write too.
	for (const char* value : { "second", "third", "fourth" }) {
		WriteConfig (nlohmann::json { { "uvLocation", value } }.dump ());
		EXPECT_EQ (Utf8 (Config::Instance ().uvLocation), value);
	}
}

TEST_F (ConfigTest, DeletedFileKeepsTheValuesAndIsNotWrittenAgain)
{
	WriteConfig (GoodConfig.dump ());
	Config::Instance ();
	// A file that disappears after a load is treated differently from one missing at the start:
	// the loaded values stay, and no defaults are written.
	fs::remove (configFile);
	EXPECT_EQ (Utf8 (Config::Instance ().uvLocation), "/opt/uv");
	EXPECT_FALSE (fs::exists (configFile));
	EXPECT_TRUE (acstub::GetReportLines ().empty ());
}

TEST_F (ConfigTest, EntriesRoundTripThroughTheirObjects)
{
	// A different letter for each argument makes a swap between constructor, ToOS and FromOS
	// visible in the joined text.
	const Config::Repository repository ("d", "o", "n", "l", "t", "x", "i", "e");
	const Config::Repository back = Config::Repository::FromOS (repository.ToOS ());
	EXPECT_EQ (Utf8 (back.displayName + back.repoOwner + back.repoName + back.relativeLoc + back.token + back.excludeFromDownloadPattern +
					 back.includePattern + back.excludePattern),
			   "donltxie");
	// The field count catches a field that ToOS writes but FromOS ignores, which the round trip
	// alone would miss.
	EXPECT_EQ (repository.ToOS ().GetFieldCount (), 8u);

	Config::LocalFolder folder;
	folder.displayName = GS::UniString ("d");
	folder.path = GS::UniString ("p");
	folder.includePattern = GS::UniString ("i");
	folder.excludePattern = GS::UniString ("e");
	const Config::LocalFolder folderBack = Config::LocalFolder::FromOS (folder.ToOS ());
	EXPECT_EQ (Utf8 (folderBack.displayName + folderBack.path + folderBack.includePattern + folderBack.excludePattern), "dpie");
	EXPECT_EQ (folder.ToOS ().GetFieldCount (), 4u);
}

}
