// Files, folders, settings files, the preferences store and child processes of the stand-in,
// over the real file system and real processes.
#include "TestTexts.hpp"
#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/Process.hpp"
#include "GSRoot/Ref.hpp"
#include "GSRoot/ValueToStr.hpp"
#include "HTTP/ClientExceptions.hpp"
#include "InputOutput/Location.hpp"
#include "JSON/JDOM.hpp"
#include "JSON/ObjectStateConversion.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

GS::UniString U (const fs::path& path) { return GS::UniString (path.string ()); }
IO::Location L (const fs::path& path) { return IO::Location (U (path)); }

// Binary mode writes the bytes just as given, and truncation rewrites the same file in place
// instead of replacing it. The stream closes on return, so the caller can read or stamp the file
// at once.
void WriteText (const fs::path& path, const std::string& text)
{
	std::ofstream stream (path, std::ios::binary | std::ios::trunc);
	stream << text;
}

class FileStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		const auto* info = ::testing::UnitTest::GetInstance ()->current_test_info ();
		// The process id keeps test programs that run at the same time apart, and the test name
		// does so for tests within one program.
		root = fs::temp_directory_path () / ("orvak-files-" + std::to_string (::getpid ()) + "-" + info->name ());
		// Process ids come round again, so a folder left by a run that broke off is cleared before
		// use.
		fs::remove_all (root);
		fs::create_directories (root);
		// Read before anything is changed, because TearDown must put back the value from before
		// this test.
		previousDataFolder = acstub::GetDataFolder ();
		acstub::ResetStandIn ();
		acstub::SetDataFolder ((root / "data").string ());
		// Empty means that no macOS tools exist, so a test that needs one has to set a folder of
		// its own.
		acstub::SetToolFolder ({});
	}

	void TearDown () override
	{
		acstub::SetToolFolder ({});
		acstub::SetDataFolder (previousDataFolder);
		acstub::ResetStandIn ();
		// The overload with an error code does not throw, so a folder that cannot be removed does
		// not fail the test during clean-up.
		std::error_code ignored;
		fs::remove_all (root, ignored);
	}

	// Makes a new IO::File for each question, so the stamp comes from the path as it is now and
	// not from an object that saw the file earlier.
	Int32 Stamp (const fs::path& path)
	{
		IO::File file (L (path));
		Int32 stamp = 0;
		EXPECT_EQ (file.GetModificationStamp (&stamp), NoError) << path;
		return stamp;
	}

	fs::path root;
	std::string previousDataFolder;
};

}

TEST (GSRootText, SplitKeepsOrDropsEmptyParts)
{
	// Mode 1 keeps empty parts and mode 2 drops them.
	struct Case { const char* text; const char* separator; Int32 mode; std::vector<std::string> parts; };
	// The separator is matched from the left: in "a--b---c" the first two of the three dashes are
	// used up, which leaves "-c". An empty text is one empty part in mode 1 and no part in mode 2,
	// and an empty separator leaves the text whole.
	const Case cases[] = {
		{ "a\nb\nc", "\n", 1, { "a", "b", "c" } },
		{ "a\n\nb\n", "\n", 1, { "a", "", "b", "" } },
		{ "a\n\nb\n", "\n", 2, { "a", "b" } },
		{ "\n", "\n", 1, { "", "" } },
		{ "", "\n", 1, { "" } },
		{ "", "\n", 2, {} },
		{ "one", "\n", 1, { "one" } },
		{ "a--b---c", "--", 1, { "a", "b", "-c" } },
		{ "abc", "", 1, { "abc" } },
	};
	for (const Case& c : cases) {
		GS::Array<GS::UniString> parts;
		parts.Push (GS::UniString ("kept"));	// Split appends to what the array holds
		const USize count = GS::UniString (c.text).Split (GS::UniString (c.separator), &parts, c.mode);
		std::vector<std::string> got;
		// Starts at 1 to pass over the entry pushed before the call. The returned count likewise
		// covers only the parts this call added.
		for (UIndex i = 1; i < parts.GetSize (); ++i)
			got.push_back (parts[i].ToUTF8 ());
		EXPECT_EQ (got, c.parts) << '"' << c.text << "\" mode " << c.mode;
		EXPECT_EQ (count, USize (c.parts.size ()));
		EXPECT_EQ (parts[0], GS::UniString ("kept"));
	}
}

TEST (GSRootText, StrToValueTakesOnlyAWholeInt16)
{
	struct Case { const char* text; bool ok; Int16 value; };
	// The limits are tried on both sides: 32767 fits and 32768 does not. 65537 would become 1 if
	// it were cut to 16 bits, so the range must be checked before narrowing. Spaces, a plus sign
	// and trailing characters are refused, but leading zeros are fine and stay decimal.
	const Case cases[] = {
		{ "0", true, 0 }, { "7", true, 7 }, { "-1", true, -1 }, { "007", true, 7 },
		{ "32767", true, 32767 }, { "-32768", true, -32768 },
		{ "32768", false, 0 }, { "-32769", false, 0 }, { "65537", false, 0 },
		{ "", false, 0 }, { "-", false, 0 }, { "+5", false, 0 }, { " 5", false, 0 }, { "5 ", false, 0 },
		{ "5x", false, 0 }, { "0x10", false, 0 }, { "1.0", false, 0 }, { "/tmp/a.py", false, 0 },
	};
	for (const Case& c : cases) {
		// A failed conversion must leave the target alone, so callers can put their default there
		// first. The 99 shows whether it did.
		Int16 value = 99;
		EXPECT_EQ (GS::strtovalue (c.text, value), c.ok) << '"' << c.text << '"';
		EXPECT_EQ (value, c.ok ? c.value : Int16 (99)) << '"' << c.text << '"';
	}
	Int16 value = 5;
	EXPECT_FALSE (GS::strtovalue (nullptr, value));
}

TEST (GSRootText, ExceptionsAnswerTheirClassNames)
{
	EXPECT_STREQ (GS::Exception ("x").GetName (), "GS::Exception");
	EXPECT_STREQ (GS::ProcessException ("x").GetName (), "GS::ProcessException");
	EXPECT_STREQ (JSON::JSONException ("x").GetName (), "JSON::JSONException");
	const HTTP::Client::ConnectionException connection ("x");
	// Asked through the base reference, the exception must still give its own class name, as code
	// that catches the base type sees it.
	const GS::GSException& asBase = connection;
	EXPECT_STREQ (asBase.GetName (), "HTTP::Client::ConnectionException");
}

namespace {

// A small class tree for the casts below: RefDerived is a RefBase, while RefOther shares only
// GS::Object with them.
struct RefBase : GS::Object { int value = 1; };
// The value belongs to the base class, so it is set in the body; a derived class cannot name it in
// its initializer list.
struct RefDerived : RefBase { explicit RefDerived (int v) { value = v; } };
struct RefOther : GS::Object {};

}

TEST (GSRootRef, CountedReferencesShareAndCast)
{
	GS::Ref<RefDerived> derived = GS::NewRef<RefDerived> (7);
	GS::Ref<GS::Object> object = derived;
	EXPECT_FALSE (object.IsNull ());
	// The reference is held as the root type, yet the cast finds the middle class and the 7 given
	// to the derived one, so it goes by the object's real type.
	EXPECT_EQ (GS::DynamicCast<RefBase> (object)->value, 7);
	// A cast to an unrelated class gives a null reference and does not throw, so callers must test
	// the result.
	EXPECT_TRUE (GS::DynamicCast<RefOther> (object) == nullptr);
	EXPECT_TRUE (GS::Ref<RefBase> () == nullptr);
	// Drops the first reference. The one held as GS::Object must keep the object alive for the
	// next line.
	derived = GS::Ref<RefDerived> ();
	EXPECT_EQ (GS::DynamicCast<RefDerived> (object)->value, 7);	// the object lives while one reference does
}

TEST_F (FileStandInTest, StampsGrowWithEveryRewriteAlsoWithinOneSecond)
{
	const fs::path path = root / "config.json";
	IO::File file (L (path), IO::File::Create);
	// Zero is below any stamp expected here, so the first write is checked like the later ones.
	Int32 last = 0;
	for (int round = 0; round < 3; ++round) {
		ASSERT_EQ (file.Open (IO::File::WriteMode), NoError);
		// Each round writes the same 8 bytes, so neither size nor content can tell the writes
		// apart and only the stamp can.
		ASSERT_EQ (file.WriteBin ("{\"a\": 1}", 8), NoError);
		ASSERT_EQ (file.Close (), NoError);
		Int32 stamp = 0;
		ASSERT_EQ (file.GetModificationStamp (&stamp), NoError);
		EXPECT_GT (stamp, last) << "write " << round << " through IO::File";
		last = stamp;
	}
	// Another program's rewrites of the same size, at once after each other.
	for (const char* text : { "{\"a\": 2}", "{\"a\": 3}" }) {
		WriteText (path, text);
		const Int32 stamp = Stamp (path);
		EXPECT_GT (stamp, last) << text;
		last = stamp;
	}
	EXPECT_EQ (Stamp (path), last) << "an unchanged file keeps its stamp";

	// Replaced by another file (a new inode), as editors save.
	WriteText (root / "new.json", "{}");
	// Renaming over the path puts a different file there. Its stamp must still be greater than the
	// last one seen under this path, or a reader that compares stamps would miss the change.
	fs::rename (root / "new.json", path);
	EXPECT_GT (Stamp (path), last);

	fs::remove (path);
	Int32 stamp = 5;
	// The same IO::File object answered before, so this shows that a removed file gives an error
	// and not an old stamp.
	EXPECT_NE (file.GetModificationStamp (&stamp), NoError);
	EXPECT_NE (IO::File (L (root)).GetModificationStamp (&stamp), NoError) << "a folder has no stamp";
}

TEST_F (FileStandInTest, DeleteRemovesTreesAndLinksButNeverFollowsALink)
{
	// This folder lies beside the tree to be deleted and is reached from it only through links.
	// Its files must outlive both deletions.
	const fs::path outside = root / "outside";
	fs::create_directories (outside / "deep");
	WriteText (outside / "keep.txt", "keep");
	WriteText (outside / "deep" / "keep2.txt", "keep");

	const fs::path tree = root / "tree";
	fs::create_directories (tree / "sub" / "subsub");
	WriteText (tree / "sub" / "subsub" / "a.py", "x");
	// One link to a folder lies deep in the tree and one link to a file at its top, so both kinds
	// are met while the deletion walks down.
	fs::create_directory_symlink (outside, tree / "sub" / "link-to-outside");
	fs::create_symlink (outside / "keep.txt", tree / "file-link");
	EXPECT_EQ (IO::fileSystem.Delete (L (tree)), NoError);
	// symlink_status looks at the entry itself. Plain exists follows links and would also call a
	// left-over dangling link gone.
	EXPECT_FALSE (fs::exists (fs::symlink_status (tree)));
	EXPECT_EQ (ReadText (outside / "keep.txt"), "keep");
	EXPECT_EQ (ReadText (outside / "deep" / "keep2.txt"), "keep");

	// A link given itself goes, not what it points to.
	fs::create_directory_symlink (outside, root / "top-link");
	EXPECT_EQ (IO::fileSystem.Delete (L (root / "top-link")), NoError);
	EXPECT_FALSE (fs::exists (fs::symlink_status (root / "top-link")));
	EXPECT_TRUE (fs::exists (outside / "deep" / "keep2.txt"));

	// Deleting something that is not there is an error, so callers that do not mind must ignore it
	// themselves.
	EXPECT_NE (IO::fileSystem.Delete (L (root / "missing")), NoError);
}

TEST_F (FileStandInTest, FolderListsByNameWithFoldersAndLinksToFolders)
{
	const fs::path folder = root / "scripts";
	fs::create_directories (folder / "sub");
	fs::create_directories (root / "elsewhere");
	// Two names that differ only in case are two files here, which needs a file system that tells
	// case apart.
	for (const char* name : { "b.py", "B.PY", ".hidden", "a.py" })
		WriteText (folder / name, "x");
	fs::create_directory_symlink (root / "elsewhere", folder / "linked");
	// The target does not exist, so this link can be listed but is neither file nor folder behind
	// it.
	fs::create_symlink (root / "gone", folder / "dangling");

	IO::Folder opened (L (folder));
	ASSERT_EQ (opened.GetStatus (), NoError);
	std::vector<std::pair<std::string, bool>> seen;
	ASSERT_EQ (opened.Enumerate ([&] (const IO::Name& name, bool isFolder) { seen.emplace_back (name.ToString ().ToUTF8 (), isFolder); }), NoError);
	// The order is by character code, with files and folders mixed: the dot comes before capitals
	// and capitals before small letters, so "B.PY" stands ahead of "a.py". A link to a folder
	// counts as a folder, a dangling one does not.
	const std::vector<std::pair<std::string, bool>> expected = {
		{ ".hidden", false }, { "B.PY", false }, { "a.py", false }, { "b.py", false },
		{ "dangling", false }, { "linked", true }, { "sub", true } };
	EXPECT_EQ (seen, expected);

	EXPECT_TRUE (opened.Contains (IO::Name (GS::UniString ("a.py"))));
	EXPECT_TRUE (opened.Contains (IO::Name (GS::UniString ("sub"))));
	EXPECT_FALSE (opened.Contains (IO::Name (GS::UniString ("c.py"))));

	EXPECT_NE (IO::Folder (L (root / "missing")).GetStatus (), NoError);
	EXPECT_NE (IO::Folder (L (folder / "a.py")).GetStatus (), NoError) << "a file is no folder";
	// The callback must not be called at all for a missing folder; the error comes back as the
	// return value.
	EXPECT_NE (IO::Folder (L (root / "missing")).Enumerate ([] (const IO::Name&, bool) { FAIL (); }), NoError);
	// Neither "made" nor "here" exists yet, so Create has to make the parent folders as well.
	IO::Folder created (L (root / "made" / "here"), IO::Folder::Create);
	EXPECT_EQ (created.GetStatus (), NoError);
	EXPECT_TRUE (fs::is_directory (root / "made" / "here"));
}

TEST_F (FileStandInTest, RelativeLocationsJoinTheirParts)
{
	struct Case { const char* relative; const char* expected; };
	// Empty pieces between slashes are dropped, so "a//b/" becomes a/b. A leading slash does not
	// make the part absolute: "/a" still lands below the location it is joined to.
	const Case cases[] = {
		{ "a", "a" }, { "Fernholt/repo/builtin-scripts/a.py", "Fernholt/repo/builtin-scripts/a.py" },
		{ "a//b/", "a/b" }, { "/a", "a" }, { "", "" },
	};
	for (const Case& c : cases) {
		IO::Location location = L (root);
		ASSERT_EQ (location.AppendToLocal (IO::RelativeLocation (GS::UniString (c.relative))), NoError) << c.relative;
		// Joining an empty path with std::filesystem would add a trailing slash, so the empty case
		// compares with root itself.
		const fs::path expected = *c.expected != '\0' ? root / c.expected : root;
		EXPECT_EQ (location, L (expected)) << c.relative;
	}
	IO::Location location = L (root);
	// The length of 5 is given so that the null character and the "c" behind it stay in the
	// string; without it the text would end at "a/b" and be a good path.
	EXPECT_NE (location.AppendToLocal (IO::RelativeLocation (GS::UniString (std::string ("a/b\0c", 5)))), NoError);
	EXPECT_EQ (location, L (root)) << "a failed join leaves the location as it was";
}

TEST_F (FileStandInTest, ContainsTellsWhatIsThere)
{
	WriteText (root / "a.py", "x");
	fs::create_symlink (root / "gone.py", root / "dangling.py");
	struct Case { fs::path path; bool contains; };
	// A dangling link counts as not there, and so does a path below a plain file. Both are answers
	// with NoError, not failures.
	const Case cases[] = { { root / "a.py", true }, { root, true }, { root / "b.py", false }, { root / "dangling.py", false },
						   { root / "a.py" / "below", false } };
	for (const Case& c : cases) {
		// Starts as the opposite of the expected answer, so a call that writes nothing cannot
		// pass.
		bool contains = !c.contains;
		EXPECT_EQ (IO::fileSystem.Contains (L (c.path), &contains), NoError) << c.path;
		EXPECT_EQ (contains, c.contains) << c.path;
	}
	EXPECT_NE (IO::fileSystem.Contains (L (root), nullptr), NoError);
}

TEST_F (FileStandInTest, ApplicationSupportFolderLiesInTheDataFolder)
{
	IO::Location location;
	ASSERT_EQ (IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationSupportFolder, &location), NoError);
	GS::UniString path;
	location.ToPath (&path);
	// The support folder must lie directly in this test's data folder, which keeps the tests off
	// the user's real one.
	EXPECT_EQ (fs::path (path.ToUTF8 ()).parent_path (), root / "data");
	// The folder exists as soon as its location has been asked for, so callers can write into it
	// without creating it.
	EXPECT_TRUE (fs::is_directory (path.ToUTF8 ()));
	EXPECT_NE (IO::fileSystem.GetSpecialLocation (IO::FileSystem::SpecialFolderID (14), &location), NoError);
}

TEST_F (FileStandInTest, JsonFilesRoundTripAndBadFilesChangeNothing)
{
	GS::ObjectState state;
	state.Add ("name", GS::UniString ("Orvak"));
	state.Add ("flag", true);
	const fs::path path = root / "settings.json";
	{
		IO::File file (L (path), IO::File::Create);
		ASSERT_EQ (file.Open (IO::File::WriteMode), NoError);
		ASSERT_EQ (JSON::CreateFromObjectState (state, file), NoError);
		// Closing ends the write before the next block opens the same path for reading.
		file.Close ();
	}
	{
		IO::File file (L (path));
		ASSERT_EQ (file.Open (IO::File::ReadMode), NoError);
		GS::ObjectState read;
		ASSERT_EQ (JSON::ConvertToObjectState (file, read), NoError);
		EXPECT_EQ (read, state);
	}
	// None of these is exactly one JSON object: an empty file, a cut-off one, an array, a bare
	// text and an object with something after it.
	for (const char* text : { "", "{", "[1, 2]", "\"text\"", "{\"a\": 1} trailing" }) {
		WriteText (path, text);
		IO::File file (L (path));
		ASSERT_EQ (file.Open (IO::File::ReadMode), NoError);
		// Filled beforehand, so a failed read that had cleared or half-filled the target would
		// show in the comparison.
		GS::ObjectState read = state;
		EXPECT_NE (JSON::ConvertToObjectState (file, read), NoError) << '"' << text << '"';
		EXPECT_EQ (read, state) << '"' << text << '"';
	}
	// This file object was never opened. Reading must fail for that alone and not open the file by
	// itself.
	IO::File unopened (L (path));
	GS::ObjectState read;
	EXPECT_NE (JSON::ConvertToObjectState (unopened, read), NoError);
}

TEST_F (FileStandInTest, PreferencesSurviveARestartOnTheSameDataFolder)
{
	Int32 version = -1;
	GSSize size = -1;
	// With a null buffer the call only reports version and size. A store that was never written
	// answers 0 for both, and no error.
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, nullptr), NoError);
	EXPECT_EQ (version, 0);
	EXPECT_EQ (size, 0);

	const char record[] = "a.py\n3";
	// sizeof counts the closing null, so 7 bytes are stored for the 6 characters and the record
	// reads back as a finished string.
	ASSERT_EQ (ACAPI_SetPreferences (12, sizeof (record), record), NoError);
	ASSERT_EQ (ACAPI_SetPreferences (12, sizeof (record), record), NoError);	// rewriting replaces

	acstub::ResetStandIn ();	// a fresh Archicad on the same data folder
	// The restart names the same data folder again, so the record can only have come back from
	// disk.
	acstub::SetDataFolder ((root / "data").string ());
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, nullptr), NoError);
	EXPECT_EQ (version, 12);
	ASSERT_EQ (size, GSSize (sizeof (record)));
	// One byte more than needed, filled with 'x', so the string comparison ends properly only if
	// the record's own null was stored.
	std::vector<char> buffer (size_t (size) + 1, 'x');
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, buffer.data ()), NoError);
	EXPECT_STREQ (buffer.data (), record);
	// On the way in, the size tells how large the buffer is. 2 is less than the 7 bytes stored, so
	// the call is refused and does not cut the record short.
	GSSize small = 2;
	EXPECT_EQ (ACAPI_GetPreferences (&version, &small, buffer.data ()), APIERR_BADPARS) << "a buffer that is too small";

	// A negative size and a size without data are both refused. The version of 12 read a few lines
	// down shows that neither touched the record.
	EXPECT_EQ (ACAPI_SetPreferences (1, -1, record), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_SetPreferences (1, 4, nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_GetPreferences (nullptr, &size, nullptr), APIERR_BADPARS);
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, nullptr), NoError);
	EXPECT_EQ (version, 12) << "refused writes keep the record";

	// No data is allowed when the size is 0. This stores version 3 with an empty record, which
	// differs from a cleared store.
	ASSERT_EQ (ACAPI_SetPreferences (3, 0, nullptr), NoError);
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, nullptr), NoError);
	EXPECT_EQ (version, 3);
	EXPECT_EQ (size, 0);

	acstub::ClearPreferences ();
	ASSERT_EQ (ACAPI_GetPreferences (&version, &size, nullptr), NoError);
	EXPECT_EQ (size, 0);
	EXPECT_EQ (acstub::GetCalls ("ACAPI_SetPreferences").size (), 3u);	// logged since the restart, refused ones too
}

TEST_F (FileStandInTest, MenuItemsShowTheTextsAndFlagsTheAddOnSets)
{
	static const char rc[] = R"({"menus": {"32020": {"title": "Orvak", "items": ["Shortcut", "Other"]}}})";
	// One is taken off the size so that the string's closing null is not part of the resource.
	const acstub::ResourceEntry entries[] = { { "Menus.rc.json", reinterpret_cast<const unsigned char*> (rc), sizeof (rc) - 1 } };
	// The resource must be registered before the menu, since the menu's title and items come from
	// it.
	acstub::RegisterResources (entries, 1);
	ASSERT_EQ (ACAPI_MenuItem_RegisterMenu (32020, 0, 0, 0), NoError);
	API_MenuItemRef item;
	item.menuResID = 32020;
	// Item numbers start at 1: item 1 is the first text, "Shortcut", which is entry 0 of the menu
	// record below.
	item.itemIndex = 1;
	EXPECT_EQ (ACAPI_MenuItem_SetMenuItemText (&item, GS::UniString ("Run Script Shortcut 1")), NoError);
	GSFlags flags = API_MenuItemDisabled;
	ASSERT_EQ (ACAPI_MenuItem_SetMenuItemFlags (&item, &flags), NoError);
	EXPECT_EQ (acstub::GetMenuItemFlags (32020, 1), API_MenuItemDisabled);
	// The second item was not touched, so the flag must not have spread to the whole menu.
	EXPECT_EQ (acstub::GetMenuItemFlags (32020, 2), 0u);
	const std::vector<acstub::MenuRecord> menus = acstub::GetMenus ();
	ASSERT_EQ (menus.size (), 1u);
	EXPECT_EQ (menus[0].items, (std::vector<std::string> { "Run Script Shortcut 1", "Other" }));
	// No menu was registered under this id, which gives APIERR_BADID, while a null reference is
	// APIERR_BADPARS.
	item.menuResID = 32021;
	EXPECT_EQ (ACAPI_MenuItem_SetMenuItemText (&item, GS::UniString ("x")), APIERR_BADID);
	EXPECT_EQ (ACAPI_MenuItem_SetMenuItemText (nullptr, GS::UniString ("x")), APIERR_BADPARS);
}

namespace {

// Each text becomes one argument of the child, so spaces and quotes inside it need no escaping.
GS::Array<GS::UniString> Args (std::initializer_list<const char*> texts)
{
	GS::Array<GS::UniString> result;
	for (const char* text : texts)
		result.Push (GS::UniString (text));
	return result;
}

}

TEST_F (FileStandInTest, ProcessesReportTheirExitCodes)
{
	struct Case { const char* script; bool nonZero; Int32 code; };
	// In the last case the shell kills itself with a signal and so has no exit code of its own.
	// The case asks only for something other than 0.
	const Case cases[] = { { "exit 0", false, 0 }, { "exit 3", false, 3 }, { "kill -9 $$", true, 0 } };
	for (const Case& c : cases) {
		GS::Process process = GS::Process::Create (GS::UniString ("/bin/sh"), Args ({ "-c", c.script }));
		ASSERT_FALSE (process.IsEmpty ());
		EXPECT_GT (process.GetId (), 0);
		process.WaitFor ();
		EXPECT_TRUE (process.IsFinished ());
		if (c.nonZero)
			EXPECT_NE (process.GetExitCode (), 0) << c.script;
		else
			EXPECT_EQ (process.GetExitCode (), c.code) << c.script;
	}

	GS::Process sleeper = GS::Process::Create (GS::UniString ("/bin/sleep"), Args ({ "30" }));
	const auto start = std::chrono::steady_clock::now ();
	// The child sleeps for 30 seconds, so this short wait has to give up and answer false while
	// the child goes on running.
	EXPECT_FALSE (sleeper.WaitFor (20));
	EXPECT_FALSE (sleeper.IsFinished ());
	GS::Process copy = sleeper;		// a copy is the same child
	copy.Kill ();
	EXPECT_TRUE (sleeper.WaitFor (5000));
	EXPECT_NE (sleeper.GetExitCode (), 0);
	// Staying below 10 seconds shows that the kill ended the child and that the wait did not sit
	// out its 30 seconds.
	EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::seconds (10));
	copy.Kill ();	// an ended child is not signalled again

	EXPECT_TRUE (GS::Process ().IsEmpty ());
	// Three shells and one sleeper make four. Neither the copy nor the empty process started a
	// child.
	EXPECT_EQ (acstub::GetCalls ("GS::Process::Create").size (), 4u);
}

// A script run's worker waits on the child while the main thread stops it.
TEST_F (FileStandInTest, AKillFromAnotherThreadEndsAWait)
{
	GS::Process process = GS::Process::Create (GS::UniString ("/bin/sleep"), Args ({ "30" }));
	// The thread holds its own copy, which stands for the same child, so a kill through the other
	// copy must end this wait. The lambda is mutable because a by-value capture is const
	// otherwise.
	std::thread waiter ([process] () mutable { process.WaitFor (); });
	// Gives the other thread time to enter its wait, so that the kill normally arrives while it is
	// blocked.
	std::this_thread::sleep_for (std::chrono::milliseconds (20));
	process.Kill ();
	waiter.join ();
	EXPECT_TRUE (process.IsFinished ());
	// A wait that ran its full time would end with the sleeper's own exit code of 0, so a code
	// other than 0 shows that the kill did it.
	EXPECT_NE (process.GetExitCode (), 0);
}

TEST_F (FileStandInTest, MissingProgramsThrow)
{
	WriteText (root / "not-executable", "#!/bin/sh\n");
	// The four are a missing file, a file without execute permission, a folder and an empty path.
	// A start that fails must throw in the parent and not come back as a child with an odd exit
	// code.
	for (const fs::path& program : { root / "missing", root / "not-executable", root, fs::path () })
		EXPECT_THROW (GS::Process::Create (U (program), Args ({})), GS::ProcessException) << program;
	// Without a tool folder the macOS tools do not exist; the system's own programs never run.
	for (const char* tool : { "/usr/bin/open", "/usr/bin/ditto" })
		EXPECT_THROW (GS::Process::Create (GS::UniString (tool), Args ({ "x" })), GS::ProcessException) << tool;
	// A tool folder is set this time but does not hold the tool. There must be no falling back to
	// the system's own program at the same path.
	acstub::SetToolFolder ((root / "empty-tools").string ());
	EXPECT_THROW (GS::Process::Create (GS::UniString ("/usr/bin/open"), Args ({ "x" })), GS::ProcessException);
}

TEST_F (FileStandInTest, MacToolsRunFromTheToolFolderWithTheirArgumentsUnchanged)
{
	const fs::path tools = root / "tools";
	fs::create_directories (tools);
	const fs::path log = root / "open.log";
	// The script writes each argument followed by a bar, which shows where one ends and the next
	// begins. Its exit code of 4 proves that this script ran.
	WriteText (tools / "open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s|' \"$a\" >> '" + log.string () + "'; done\nexit 4\n");
	// A newly written file has no execute permission, and without it the start would throw.
	fs::permissions (tools / "open", fs::perms::owner_all);
	acstub::SetToolFolder (tools.string ());

	// Holds a space, quotes, a semicolon and a variable name. A shell on the way would split, cut
	// or expand the text, so it arrives whole only if the arguments go straight to the program.
	const char* address = "https://example.test/a b?x=\"1\";rm -rf $HOME";
	GS::Process process = GS::Process::Create (GS::UniString ("/usr/bin/open"), Args ({ address, "" }));
	process.WaitFor ();
	EXPECT_EQ (process.GetExitCode (), 4);
	// The first bar ends the address and the second ends the empty argument, which therefore must
	// be passed on and not dropped.
	EXPECT_EQ (ReadText (log), std::string (address) + "||");
}
