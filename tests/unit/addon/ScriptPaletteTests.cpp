// The script palette run in-process over the stand-in: its list, its preferences record, the
// shortcuts and the palette messages.
#include "TestTexts.hpp"
#include "UI/OrvakPalette.hpp"
#include "Services/Config.hpp"

#include "ACAPI/APIPreferences.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Item numbers of this palette, as the tests use them: 1 opens the project page, 2 is the script
// popup, 4 opens the folder of the selected script, 5 adds scripts, 6 removes one, 7 opens the
// shortcuts dialog.
constexpr short PaletteResId = 32004;
constexpr short ShortcutsDialogResId = 32030;

// One popup row in comparable form. Entries maps separator rows to the Separator constant, so
// whatever text a separator carries plays no part in a comparison.
struct Entry {
	std::string text;
	bool separator = false;
	bool operator== (const Entry& other) const { return text == other.text && separator == other.separator; }
};

// GoogleTest finds this operator by argument lookup and prints rows with it when a comparison
// fails. A separator prints as ---- and so differs from an item with empty text, which prints as
// "".
std::ostream& operator<< (std::ostream& stream, const Entry& entry)
{
	return stream << (entry.separator ? std::string ("----") : "\"" + entry.text + "\"");
}

const Entry Separator { "", true };
// Last row of the lists expected below. It is a command rather than a script: choosing it builds
// the list again, as ReloadKeepsTheSelection does.
const Entry Reload { "Reload scripts...", false };

std::string Narrow (const GS::UniString& text)
{
	return text.ToUTF8 ();
}

// Creates the missing parent folders first, because an ofstream does not. The stream is a
// temporary and closes at the end of its statement, so the text is on disk when the function
// returns; an existing file is replaced.
void WriteText (const fs::path& path, const std::string& text)
{
	fs::create_directories (path.parent_path ());
	std::ofstream (path) << text;
}

// Filled by position, path first, although WriteConfig puts displayName first in the JSON. An
// empty displayName makes the palette label the rows with the folder's own name, and empty
// patterns select the default rule.
struct FolderConfig {
	std::string path;
	std::string displayName;
	std::string include;
	std::string exclude;
};

class ScriptPaletteTest : public ::testing::Test {
protected:
	// Clears the state left by the previous test, then gives this one its own folder. The add-on
	// is not started here, so a test can still put scripts, a config or a custom-scripts folder in
	// place before calling Start.
	void SetUp () override
	{
		// The process id separates test processes running side by side and the counter separates
		// tests within one process: process 4711 gets orvak-palette-4711-0, then
		// orvak-palette-4711-1.
		static std::atomic<int> counter { 0 };
		acstub::ResetStandIn ();
		Config::ResetForTests ();
		temp = fs::temp_directory_path () / ("orvak-palette-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++));
		fs::create_directories (temp);
		acstub::SetDataFolder ((temp / "data").string ());
		acstub::SetHttpPort (UInt16 (19723));
		// Nothing is served there: the repository listing and the release check fail at once.
		setenv ("ORVAK_GITHUB_API_URL", "http://127.0.0.1:9", 1);
		setenv ("ORVAK_GITHUB_DOWNLOAD_URL", "http://127.0.0.1:9", 1);
		setenv ("ORVAK_GITHUB_WEB_URL", "https://web.test", 1);
		WriteConfig ({});
	}

	// The add-on is stopped while its settings and files still exist; the resets and the removal
	// of the folder follow.
	void TearDown () override
	{
		Stop ();
		Config::ResetForTests ();
		acstub::ResetStandIn ();
		// With an error code, remove_all reports a failure instead of throwing, so leftovers on
		// disk do not fail the test.
		std::error_code ec;
		fs::remove_all (temp, ec);
	}

	// Computes the path without creating the folder; WriteText does that for whoever writes below
	// it.
	fs::path OrvakFolder () const
	{
		IO::Location location;
		IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationSupportFolder, &location);
		GS::UniString path;
		location.ToPath (&path);
		return fs::path (Narrow (path)) / "Orvak";
	}

	fs::path CustomScripts () const { return OrvakFolder () / "custom-scripts"; }

	// Replaces the whole config.json. The strings go through JsonText because a pattern such as
	// a\.py holds a backslash, which raw JSON text would not accept.
	void WriteConfig (const std::vector<FolderConfig>& folders)
	{
		std::string text = R"({"repositories": [], "localFolders": [)";
		for (size_t i = 0; i < folders.size (); ++i) {
			const FolderConfig& f = folders[i];
			// The std::string in the middle matters: both arms of the conditional are plain
			// character pointers, and adding a literal to them would not compile as a
			// concatenation.
			text += (i > 0 ? ", " : "") + std::string ("{\"displayName\": ") + JsonText (f.displayName) + ", \"path\": " + JsonText (f.path) +
					", \"includePattern\": " + JsonText (f.include) + ", \"excludePattern\": " + JsonText (f.exclude) + "}";
		}
		text += R"(], "askUpdatingAddOnBeforeEachExecution": false, "uvLocation": "", "pythonLocation": ""})";
		WriteText (OrvakFolder () / "config.json", text);
	}

	// Returns the path it was given, so that a file can be made and named in one expression.
	fs::path MakeFile (const fs::path& path)
	{
		WriteText (path, "print ('hello')\n");
		return path;
	}

	// The size counts the terminating zero, so the record is stored as a complete C string. A
	// failed assertion leaves just this helper, not the test that called it.
	void WriteRecord (Int32 version, const std::string& text)
	{
		ASSERT_EQ (ACAPI_SetPreferences (version, GSSize (text.size () + 1), text.c_str ()), NoError);
	}

	// Asks for the size first, with a null buffer, and then for the bytes. The buffer is one byte
	// longer than the record and zeroed, so the result is terminated even if the record is not; an
	// empty store gives an empty string.
	std::string StoredRecord (Int32* version = nullptr)
	{
		Int32 v = 0;
		GSSize size = 0;
		ACAPI_GetPreferences (&v, &size, nullptr);
		if (version != nullptr)
			*version = v;
		std::vector<char> bytes (size_t (size) + 1, '\0');
		if (size > 0)
			ACAPI_GetPreferences (&v, &size, bytes.data ());
		return std::string (bytes.data ());
	}

	// The store keeps the record per add-on, so it is written once the add-on runs; the list
	// is then built again from it.
	void StartWithRecord (Int32 version, const std::string& text)
	{
		Start ();
		WriteRecord (version, text);
		Palette ().LoadScriptsToPopUp ();
	}

	void Start ()
	{
		runState = acstub::StartAddOn (acstub::LinkedAddOn ());
		started = true;
	}

	// The flag allows repeated calls: a test may stop the add-on itself, for a restart or between
	// cases, and TearDown then finds nothing left to stop.
	void Stop ()
	{
		if (started)
			acstub::StopAddOn ();
		started = false;
	}

	// Asks for the instance on each call instead of keeping a reference, since ReleaseInstance can
	// drop the palette in the middle of a test.
	OrvakPalette& Palette () { return *OrvakPalette::Instance (); }

	// Popup rows count from 1, hence the loop from 1 up to and including the item count. The rows
	// are read from the live popup, so a call after a change shows the new list.
	std::vector<Entry> Entries ()
	{
		DG::PopUp& popUp = Palette ().ScriptPopUp ();
		std::vector<Entry> entries;
		for (short i = 1; i <= popUp.GetItemCount (); ++i)
			entries.push_back (popUp.IsSeparator (i) ? Separator : Entry { Narrow (popUp.GetItemText (i)), false });
		return entries;
	}

	// Row number counted from 1, with separators included in the count.
	short Selection () { return Palette ().ScriptPopUp ().GetSelectedItem (); }

	bool DeleteEnabled ()
	{
		for (const acstub::PaletteRecord& palette : acstub::GetPalettes ()) {
			if (palette.resId == PaletteResId) {
				for (const acstub::DialogItemRecord& item : palette.items)
					if (item.index == 6)
						return item.enabled;
			}
		}
		ADD_FAILURE () << "no palette";
		return false;
	}

	void Choose (short value)
	{
		std::string message;
		ASSERT_EQ (acstub::SelectPalettePopUpItem (PaletteResId, 2, value, message), NoError) << message;
	}

	static bool HasLine (const std::string& line)
	{
		for (const std::string& reported : acstub::GetReportLines ())
			if (reported == line)
				return true;
		return false;
	}

	static bool HasLineStarting (const std::string& prefix)
	{
		for (const std::string& reported : acstub::GetReportLines ())
			if (reported.rfind (prefix, 0) == 0)
				return true;
		return false;
	}

	// Gives the text of the first item. A menu that is absent or has no items yields an empty
	// string, which matches none of the texts the tests expect.
	static std::string MenuText (short menuResId)
	{
		for (const acstub::MenuRecord& menu : acstub::GetMenus ())
			if (menu.menuResId == menuResId && !menu.items.empty ())
				return menu.items[0];
		return "";
	}

	// The flag bit means "disabled", so a cleared bit is the enabled state. Item 1 here is the
	// same item as items[0] in MenuText: the call counts from 1, the vector from 0.
	static bool MenuEnabled (short menuResId) { return (acstub::GetMenuItemFlags (menuResId, 1) & API_MenuItemDisabled) == 0; }

	fs::path temp;
	acstub::AddOnRunState runState;
	bool started = false;
};

// Puts the line break before each entry and none at the end, so the result can be appended
// straight to the selection line: "1" + NoSlots starts with "1", a break and "(unassigned)".
std::string Slots (const std::vector<std::string>& slots)
{
	std::string text;
	for (const std::string& slot : slots)
		text += "\n" + slot;
	return text;
}

// Slot and label blocks of a record in which nothing is set, six lines each. The markers in
// parentheses stand for an empty slot and for a label the user has not changed.
const std::string NoSlots = Slots ({ "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)" });
const std::string DefaultLabels = Slots ({ "(default)", "(default)", "(default)", "(default)", "(default)", "(default)" });

}

// ---- the preferences record ---------------------------------------------------------------

TEST_F (ScriptPaletteTest, Version12RecordComesBackInReverseAndIsWrittenAsShown)
{
	const std::string a = MakeFile (temp / "user" / "a.py").string ();
	const std::string b = MakeFile (temp / "user" / "b.py").string ();
	const std::string c = MakeFile (temp / "user" / "c.py").string ();
	// Layout of a version 12 record: one script path a line, the selected row, six slot lines, six
	// label lines. Here the paths are a, b, c, row 2 is selected, and the first and sixth slots
	// hold a and c.
	StartWithRecord (12, a + "\n" + b + "\n" + c + "\n2" +
					 Slots ({ a, "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)", c }) +
					 Slots ({ "Mine", "(default)", "(default)", "(default)", "(default)", "(default)" }));

	// Loading turns the stored order round, so c.py comes first. Slot indexes 0 and 5 show as
	// Shortcut 1 and Shortcut 6. The first separator closes the user section, the second stands
	// before the reload row.
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "c.py   [Shortcut 6]" }, { "b.py" }, { "a.py   [Shortcut 1]" }, Separator, Separator, Reload }));
	EXPECT_EQ (Selection (), 2);
	// One slot has three numbers: slot index i belongs to menu 32020 + i and is shown as Shortcut
	// i + 1. Index 2 is therefore menu 32022 with the text "Run Script Shortcut 3", disabled while
	// its slot is empty.
	EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (0)), "Mine");
	EXPECT_EQ (MenuText (32020), "Mine");
	EXPECT_TRUE (MenuEnabled (32020));
	EXPECT_EQ (MenuText (32022), "Run Script Shortcut 3");
	EXPECT_FALSE (MenuEnabled (32022));
	EXPECT_TRUE (DeleteEnabled ());

	// Saving writes the rows from top to bottom, c, b, a. As loading reverses them again, the
	// restart further down shows a, b, c, while row 2 is b.py both times.
	Palette ().SaveScriptsToPreferences ();
	Int32 version = 0;
	EXPECT_EQ (StoredRecord (&version), c + "\n" + b + "\n" + a + "\n2" + Slots ({ a, "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)", c }) +
										   Slots ({ "Mine", "(default)", "(default)", "(default)", "(default)", "(default)" }));
	EXPECT_EQ (version, 12);

	// A restart on the same data folder reads the record back.
	Stop ();
	Config::ResetForTests ();
	Start ();
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "a.py   [Shortcut 1]" }, { "b.py" }, { "c.py   [Shortcut 6]" }, Separator, Separator, Reload }));
	EXPECT_EQ (Selection (), 2);
	EXPECT_EQ (MenuText (32020), "Mine");
}

TEST_F (ScriptPaletteTest, OlderRecordsAndDamagedOnes)
{
	const std::string a = MakeFile (temp / "user" / "a.py").string ();
	const std::string b = MakeFile (temp / "user" / "b.py").string ();
	// One record and what must come of it. The slot1 field is the path expected in slot index 1,
	// the second shortcut, and is empty where that slot must stay unassigned.
	struct Case {
		const char* name;
		Int32 version;
		std::string text;
		std::vector<Entry> entries;
		short selection;
		std::string slot1;
	};
	// Version 10 ends after the selection and version 11 after the slots. In the fourth case 65538
	// is 65536 + 2: cut to 16 bits it would select row 2, but the expected row is 1. A missing
	// file costs one row, an unknown version the whole record.
	const std::vector<Case> cases = {
		{ "version 10: scripts and selection, no slots", 10, a + "\n" + b + "\n2", { { "b.py" }, { "a.py" }, Separator, Separator, Reload }, 2, "" },
		{ "version 11: slots, default labels", 11, a + "\n1" + Slots ({ "(unassigned)", b, "(unassigned)", "(unassigned)", "(unassigned)", "(unassigned)" }),
		  { { "a.py" }, Separator, Separator, Reload }, 1, b },
		{ "empty user section: the index line first", 12, "1" + NoSlots + DefaultLabels, { Separator, Reload }, 1, "" },
		{ "a selection beyond 16 bits is no number", 12, a + "\n" + b + "\n65538" + NoSlots + DefaultLabels,
		  { { "b.py" }, { "a.py" }, Separator, Separator, Reload }, 1, "" },
		{ "a missing file is dropped", 12, (temp / "gone.py").string () + "\n" + a + "\n1" + NoSlots + DefaultLabels,
		  { { "a.py" }, Separator, Separator, Reload }, 1, "" },
		{ "unknown version", 9, a + "\n1", { Separator, Reload }, 1, "" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// Without this, Start would still find the record of the case before, and a case that
		// expects an empty list could show old rows.
		acstub::ClearPreferences ();
			StartWithRecord (c.version, c.text);
		EXPECT_EQ (Entries (), c.entries);
		EXPECT_EQ (Selection (), c.selection);
		GS::UniString slot1;
		Palette ().GetShortcutSlot (1).ToPath (&slot1);
		EXPECT_EQ (Narrow (slot1), c.slot1);
		// Empty in every case: versions 10 and 11 carry no labels that are read, and the version
		// 12 records hold "(default)", which reads as no label.
		EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (1)), "");
		if (c.version == 10) {
			// The subtraction gives the shortcut number: menu 32020 is 1 and menu 32025 is 6.
			for (short menu = 32020; menu <= 32025; ++menu) {
				EXPECT_EQ (MenuText (menu), "Run Script Shortcut " + std::to_string (menu - 32019));
				EXPECT_FALSE (MenuEnabled (menu));
			}
		}
		Stop ();
		Config::ResetForTests ();
	}
}

TEST_F (ScriptPaletteTest, OversizedRecordIsNoRecord)
{
	const std::string a = MakeFile (temp / "user" / "a.py").string ();
	std::string huge = a + "\n1" + NoSlots + DefaultLabels;
	// Five MiB of line breaks go in front of a record that would be valid by itself. If the text
	// were parsed in spite of its size, a.py could turn up in the list.
	huge = std::string (5 * 1024 * 1024, '\n') + huge;
	StartWithRecord (12, huge);
	EXPECT_EQ (Entries (), (std::vector<Entry> { Separator, Reload }));
	EXPECT_EQ (Palette ().AddScriptsFromPreferences (), 1);
}

TEST_F (ScriptPaletteTest, LabelsLoseLineBreaksAndTheDefaultMarkerReadsBackAsDefault)
{
	Start ();
	// "(default)" is also the marker for a label that was not changed, so this label is stored as
	// the marker and comes back empty after the next read.
	Palette ().SetShortcutLabel (0, "(default)");
	// The record holds one label a line, so a break inside a label would push the labels after it
	// out of place. Both kinds of break are dropped, not replaced by a space.
	Palette ().SetShortcutLabel (1, "Two\nLines\r");
	EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (1)), "TwoLines");
	EXPECT_EQ (MenuText (32021), "TwoLines");

	Int32 version = 0;
	// Nothing here calls SaveScriptsToPreferences: setting a label stores the record by itself.
	// With no user scripts, the record begins directly with the selection line.
	EXPECT_EQ (StoredRecord (&version), "1" + NoSlots + Slots ({ "(default)", "TwoLines", "(default)", "(default)", "(default)", "(default)" }));
	EXPECT_EQ (version, 12);
	Palette ().AddScriptsFromPreferences ();
	EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (0)), "");
	EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (1)), "TwoLines");
}

// ---- the list ---------------------------------------------------------------------------------

TEST_F (ScriptPaletteTest, LocalFolderRules)
{
	// Files to create, the two patterns, the rows expected, and the report lines that must and
	// must not appear.
	struct Case {
		const char* name;
		std::vector<std::string> files;
		std::string include, exclude;
		std::vector<Entry> entries;
		std::vector<std::string> reported;
		std::vector<std::string> notReported;
	};
	// Without patterns, .py in either letter case is taken from the folder itself and the rest is
	// passed over silently. With an exclude pattern, the include text "nothing" has no effect.
	// Patterns match the path below the folder, such as sub/c.py, while rows show the file name.
	// B.PY stands before a.py because 'B' is 66 and 'a' is 97.
	const std::vector<Case> cases = {
		{ "default rule: .py directly in the folder", { "a.py", "B.PY", "sub/c.py", "notes.txt" }, "", "",
		  { { "B.PY (L)" }, { "a.py (L)" } }, { "Added to the popup: a.py (L)", "Added to the popup: B.PY (L)" },
		  { "Skipping use of sub/c.py due to include pattern", "Skipping use of notes.txt due to include pattern" } },
		{ "only the exclude pattern counts", { "a.py", "b.py", "sub/c.py" }, "nothing", "a\\.py",
		  { { "b.py (L)" }, { "c.py (L)" } }, { "Skipping use of a.py due to exclude pattern" }, {} },
		{ "include reaches into subfolders", { "a.py", "sub/c.py", "sub/d.txt" }, "sub/.*\\.py", "",
		  { { "c.py (L)" } }, { "Skipping use of a.py due to include pattern", "Skipping use of sub/d.txt due to include pattern" }, {} },
		{ "dot names are neither listed nor reported as added", { ".hidden.py", "a.py" }, "", "",
		  { { "a.py (L)" } }, { "Added to the popup: a.py (L)" }, { "Added to the popup: .hidden.py (L)" } },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// Subtracting the start of the vector gives the index of the case, so the folders are
		// local-0, local-1 and so on, and no case lists the files of another. This works because c
		// refers to the element itself, not to a copy.
		const fs::path folder = temp / ("local-" + std::to_string (&c - cases.data ()));
		for (const std::string& file : c.files)
			MakeFile (folder / file);
		WriteConfig ({ { folder.string (), "L", c.include, c.exclude } });
		// The first and the last case expect the same line for a.py. With the old lines gone, a
		// case cannot pass on what an earlier one reported.
		acstub::ClearReport ();
		Start ();
		std::vector<Entry> expected = c.entries;
		expected.push_back (Separator);
		expected.push_back (Reload);
		EXPECT_EQ (Entries (), expected);
		EXPECT_TRUE (HasLine ("Orvak is loading scripts from local folder: " + folder.string ()));
		for (const std::string& line : c.reported)
			EXPECT_TRUE (HasLine (line)) << line;
		for (const std::string& line : c.notReported)
			EXPECT_FALSE (HasLine (line)) << line;
		Stop ();
		Config::ResetForTests ();
	}
}

TEST_F (ScriptPaletteTest, LocalFolderFailuresSkipOnlyThatFolder)
{
	const fs::path looped = temp / "looped";
	MakeFile (looped / "a.py");
	MakeFile (looped / "sub" / "c.py");
	// The link makes the tree endless: followed, it would give sub/back/a.py,
	// sub/back/sub/back/a.py and so on. The include pattern set for this folder is what makes the
	// walk enter subfolders at all.
	fs::create_directory_symlink (looped, looped / "sub" / "back");
	const fs::path broken = temp / "broken";
	MakeFile (broken / "x.py");
	const fs::path missing = temp / "missing";
	// The good folder comes last, so its rows prove that loading went on past the missing folder
	// and past the one whose include pattern "(" does not compile.
	WriteConfig ({ { missing.string (), "M", "", "" }, { broken.string (), "B", "(", "" }, { looped.string (), "", ".*\\.py", "" } });
	Start ();

	// The folder's own name labels it; the link back up is not walked again.
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "a.py (looped)" }, { "c.py (looped)" }, Separator, Reload }));
	EXPECT_TRUE (HasLine ("Orvak: Local script folder not found, skipping it: " + missing.string ()));
	EXPECT_TRUE (HasLine ("Orvak: Invalid include pattern, skipping local script folder " + broken.string () + ": ("));
	EXPECT_FALSE (HasLine ("Orvak is loading scripts from local folder: " + broken.string ()));
}

TEST_F (ScriptPaletteTest, CustomScriptsFolder)
{
	MakeFile (CustomScripts () / "a.py");
	MakeFile (CustomScripts () / "b.sh");
	fs::create_directories (CustomScripts () / "sub");
	MakeFile (CustomScripts () / "sub" / "c.py");
	Start ();
	// This folder takes other types than .py, but does not look into subfolders. The rows run in
	// reverse name order, and the section brings a separator of its own.
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "b.sh" }, { "a.py" }, Separator, Separator, Reload }));
	EXPECT_FALSE (DeleteEnabled ());
	Stop ();

	fs::remove_all (CustomScripts ());
	// A file with a dot name leaves the section without rows, yet its separator remains: two
	// separators, against one in the tests where this folder does not exist.
	MakeFile (CustomScripts () / ".DS_Store");
	Config::ResetForTests ();
	Start ();
	EXPECT_EQ (Entries (), (std::vector<Entry> { Separator, Separator, Reload }));
}

TEST_F (ScriptPaletteTest, AddingAndRemovingUserScripts)
{
	const fs::path a = MakeFile (temp / "user" / "a.py");
	const fs::path b = MakeFile (temp / "user" / "b.py");
	MakeFile (CustomScripts () / "custom.py");
	Start ();

	// The answer is prepared before the click, because the click opens the dialog and needs its
	// answer at once.
	acstub::ScriptFileDialog (std::vector<std::string> { a.string (), b.string (), (CustomScripts () / "custom.py").string () });
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 5));
	// The last chosen ends on top; a file the list already shows is not added again.
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "b.py" }, { "a.py" }, Separator, { "custom.py" }, Separator, Separator, Reload }));
	EXPECT_EQ (Selection (), 1);
	EXPECT_TRUE (DeleteEnabled ());
	// The record lists the user's own scripts and leaves custom.py out, since that one is found in
	// its folder at each load.
	EXPECT_EQ (StoredRecord (), b.string () + "\n" + a.string () + "\n1" + NoSlots + DefaultLabels);
	EXPECT_EQ (acstub::GetDialogs ().back ().okButtonText, "Add");

	// Row 3 is the separator below b.py and a.py, so row 4 is custom.py. Clicking remove there
	// must leave the seven rows as they are.
	Choose (4);
	EXPECT_FALSE (DeleteEnabled ());
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 6));
	EXPECT_EQ (Entries ().size (), 7u) << "a custom script is not removed";

	// The lower row goes first, so b.py is still row 1 for the second removal. With the last user
	// script the section's separator goes too, which takes the list from seven rows to four.
	Choose (2);
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 6));
	Choose (1);
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 6));
	EXPECT_EQ (Entries (), (std::vector<Entry> { { "custom.py" }, Separator, Separator, Reload }));
	EXPECT_FALSE (DeleteEnabled ());
	EXPECT_TRUE (fs::exists (a)) << "the file stays on disk";
	// With no user scripts left, the record starts with the selection. Four rows keep that number
	// to one digit, so a single character is enough to compare.
	EXPECT_EQ (StoredRecord ().substr (0, 1), std::string (1, char ('0' + Selection ())));

	// No value stands for a cancelled dialog, which must leave the list alone.
	acstub::ScriptFileDialog (std::nullopt);
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 5));
	EXPECT_EQ (Entries ().size (), 4u);
}

TEST_F (ScriptPaletteTest, ReloadKeepsTheSelection)
{
	const fs::path folder = temp / "local";
	for (const char* name : { "a.py", "b.py", "c.py", "d.py" })
		MakeFile (folder / name);
	WriteConfig ({ { folder.string (), "L", "", "" } });
	Start ();
	Choose (4);
	MakeFile (folder / "0.py");
	// The size is also the number of the last row, the reload command. The new 0.py sorts to the
	// top, and what is kept is the row number: row 4 was d.py and is c.py after the reload.
	Choose (short (Entries ().size ()));
	EXPECT_EQ (Entries ().front (), (Entry { "0.py (L)" }));
	EXPECT_EQ (Selection (), 4);

	fs::remove_all (folder);
	// Two rows remain, so the remembered row 4 no longer exists and the selection falls back to 1.
	Choose (short (Entries ().size ()));
	EXPECT_EQ (Entries (), (std::vector<Entry> { Separator, Reload }));
	EXPECT_EQ (Selection (), 1);
	EXPECT_TRUE (HasLine ("Orvak: Local script folder not found, skipping it: " + folder.string ()));
}

// ---- the shortcuts ------------------------------------------------------------------------

TEST_F (ScriptPaletteTest, ShortcutSlotsMarksAndMenus)
{
	const fs::path folder = temp / "local";
	const IO::Location a (GS::UniString (MakeFile (folder / "a.py").string ()));
	const IO::Location b (GS::UniString (MakeFile (folder / "b.py").string ()));
	WriteConfig ({ { folder.string (), "L", "", "" } });
	Start ();

	Palette ().SetShortcutSlot (1, a);
	EXPECT_EQ (Entries ()[0], (Entry { "a.py (L)   [Shortcut 2]" }));
	EXPECT_EQ (MenuText (32021), "Run Script Shortcut 2");
	EXPECT_TRUE (MenuEnabled (32021));
	EXPECT_FALSE (MenuEnabled (32024));

	// A script sits in one slot at a time. Giving a.py to index 4 empties index 1, and the row's
	// mark and both menus follow.
	Palette ().SetShortcutSlot (4, a);
	EXPECT_TRUE (Palette ().GetShortcutSlot (1).IsEmpty ());
	EXPECT_FALSE (MenuEnabled (32021));
	EXPECT_TRUE (MenuEnabled (32024));
	EXPECT_EQ (Entries ()[0], (Entry { "a.py (L)   [Shortcut 5]" }));

	// An empty location clears the slot, which also removes the mark from the row and disables the
	// menu.
	Palette ().SetShortcutSlot (4, IO::Location ());
	EXPECT_EQ (Entries ()[0], (Entry { "a.py (L)" }));
	EXPECT_FALSE (MenuEnabled (32024));
	(void) b;
}

TEST_F (ScriptPaletteTest, ShortcutsDialogAssignsAndLabels)
{
	const fs::path folder = temp / "local";
	const IO::Location a (GS::UniString (MakeFile (folder / "a.py").string ()));
	MakeFile (folder / "b.py");
	WriteConfig ({ { folder.string (), "L", "", "" } });
	Start ();
	Palette ().SetShortcutSlot (1, a);

	// Row 4 (popup 16) takes a.py off row 1; row 0 (popup 4) gets b.py and a label.
	acstub::ScriptDialogTurn (ShortcutsDialogResId, { 21 }, { { 5, "Quick\nrun" } }, { { 16, 2 }, { 4, 3 } });
	// The dialog's items step by three a row: the popup of row r is 4 + 3r and its label 5 + 3r,
	// so popup 7 belongs to row 1. In each popup choice 1 means no script, which makes a.py choice
	// 2 and b.py choice 3.
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 7));

	EXPECT_TRUE (Palette ().GetShortcutSlot (1).IsEmpty ());
	EXPECT_EQ (Palette ().GetShortcutSlot (4), a);
	EXPECT_EQ (Narrow (Palette ().GetShortcutLabel (0)), "Quickrun");
	EXPECT_EQ (MenuText (32020), "Quickrun");
	EXPECT_TRUE (MenuEnabled (32020));
	EXPECT_FALSE (MenuEnabled (32021));
	EXPECT_EQ (Entries ()[1], (Entry { "b.py (L)   [Shortcut 1]" }));

	const acstub::DialogRecord dialog = acstub::GetDialogs ().back ();
	EXPECT_EQ (dialog.resId, ShortcutsDialogResId);
	for (const acstub::DialogItemRecord& item : dialog.items) {
		if (item.index == 7) {
			EXPECT_EQ (item.selection, 1) << "row 1 shows its slot emptied at once";
		}
	}
}

TEST_F (ScriptPaletteTest, RunShortcutSlotErrors)
{
	const fs::path folder = temp / "local";
	const IO::Location a (GS::UniString (MakeFile (folder / "a.py").string ()));
	MakeFile (folder / "b.py");
	const IO::Location gone (GS::UniString ((temp / "gone.py").string ()));
	WriteConfig ({ { folder.string (), "L", "", "" } });
	Start ();
	// This file is never created. The slot accepts the path all the same, and the problem shows
	// when the slot is run.
	Palette ().SetShortcutSlot (0, gone);
	acstub::ClearReport ();
	acstub::ClearAlerts ();

	ASSERT_EQ (acstub::ChooseMenuItem (32022, 1), NoError);
	ASSERT_EQ (acstub::ChooseMenuItem (32020, 1), NoError);
	// Slots run from 0 to 5, so index 7 lies outside. It must be answered like an empty slot, with
	// the number 8 in the message.
	Palette ().RunShortcutSlot (7);

	// The count of two covers a.py and b.py; separators and the reload row are not scripts. An
	// error goes both to an alert and to the report, so the two lists are compared entry by entry.
	const std::vector<std::string> expected = {
		"No script assigned to shortcut slot 3.",
		"Script assigned to shortcut slot 1 could not be found (2 scripts currently listed).",
		"No script assigned to shortcut slot 8.",
	};
	const std::vector<acstub::AlertRecord> alerts = acstub::GetAlerts ();
	const std::vector<std::string> lines = acstub::GetReportLines ();
	ASSERT_EQ (alerts.size (), expected.size ());
	ASSERT_EQ (lines.size (), expected.size ());
	for (size_t i = 0; i < expected.size (); ++i) {
		EXPECT_EQ (alerts[i].title, "Orvak Script Execution");
		EXPECT_EQ (alerts[i].detail, expected[i]);
		EXPECT_EQ (lines[i], "----- Orvak Script Execution Report -----\nERROR: " + expected[i]);
	}

	// A found script starts; without uv the user cancels the offer to install it.
	Palette ().SetShortcutSlot (0, a);
	acstub::ClearReport ();
	acstub::ClearAlerts ();
	acstub::ScriptAlertAnswer (3);
	Palette ().RunShortcutSlot (0);
	GS::UniString path;
	a.ToPath (&path);
	ASSERT_FALSE (acstub::GetReportLines ().empty ());
	// The "Executing" line is written before uv is looked for, so it is the first line even though
	// the run is then cancelled.
	EXPECT_EQ (acstub::GetReportLines ().front (), "----- Orvak Script Execution Report -----\nExecuting " + Narrow (path) + " with uv");
	EXPECT_FALSE (Palette ().IsScriptRunning ());
}

// ---- the window ---------------------------------------------------------------------------

TEST_F (ScriptPaletteTest, PaletteMessagesAndTheCloseBox)
{
	Start ();
	const GS::Guid guid = OrvakPalette::paletteGuid;
	// With the instance gone, message 7 must answer "not visible" without creating a palette. The
	// variable starts as true, so a false result proves that the handler wrote through the
	// pointer.
	OrvakPalette::ReleaseInstance ();
	bool visible = true;
	ASSERT_EQ (acstub::SendPaletteMessage (guid, 7, reinterpret_cast<std::intptr_t> (&visible)), std::optional<GSErrCode> (NoError));
	EXPECT_FALSE (visible);
	EXPECT_FALSE (OrvakPalette::HasInstance ());

	acstub::SendPaletteMessage (guid, 6, 0);
	EXPECT_TRUE (Palette ().IsVisible ());
	EXPECT_TRUE (acstub::IsMenuItemChecked (32002, 1));

	ASSERT_TRUE (acstub::ClosePalette (PaletteResId));
	EXPECT_FALSE (Palette ().IsVisible ());
	EXPECT_FALSE (acstub::IsMenuItemChecked (32002, 1));

	acstub::SendPaletteMessage (guid, 3, 0);
	EXPECT_TRUE (Palette ().IsVisible ());
	acstub::SendPaletteMessage (guid, 7, reinterpret_cast<std::intptr_t> (&visible));
	EXPECT_TRUE (visible);

	// The menu command works as a switch: the palette is visible at this point, so choosing the
	// command hides it and takes the check mark off.
	ASSERT_EQ (acstub::ChooseMenuItem (32002, 1), NoError);
	EXPECT_FALSE (Palette ().IsVisible ());
	EXPECT_FALSE (acstub::IsMenuItemChecked (32002, 1));
}

TEST_F (ScriptPaletteTest, PanelOpenedRebuildsTheUserSection)
{
	const fs::path a = MakeFile (temp / "user" / "a.py");
	StartWithRecord (12, a.string () + "\n1" + NoSlots + DefaultLabels);
	ASSERT_EQ (Entries ().size (), 4u);
	fs::remove (a);
	// Showing the palette reads the record again. The record still names a.py, but the file was
	// deleted just before, so its row must go.
	Palette ().Hide ();
	Palette ().Show ();
	// The stored script is gone: the section's separator stays as item 1.
	EXPECT_EQ (Entries (), (std::vector<Entry> { Separator, Separator, Reload }));
}

TEST_F (ScriptPaletteTest, SourceAndProjectPageButtonsStartOpenWithOneArgument)
{
	const fs::path tools = temp / "tools";
	const fs::path log = temp / "open.log";
	WriteText (tools / "open", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '" + log.string () + "'; done\n");
	// A file made by a stream has no execute permission, and without it the script could not be
	// started.
	fs::permissions (tools / "open", fs::perms::owner_all);
	acstub::SetToolFolder (tools.string ());

	// A space, quotes and a semicolon would take a command line apart if it went through a shell.
	// The log must show this folder as one argument.
	const fs::path odd = temp / "my \"odd\"; folder";
	const fs::path script = MakeFile (odd / "s.py");
	StartWithRecord (12, script.string () + "\n1" + NoSlots + DefaultLabels);
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 1));
	ASSERT_TRUE (acstub::ClickPaletteItem (PaletteResId, 4));
	EXPECT_EQ (ReadText (log), "[https://web.test/Fernholt/orvak-archicad-automation]\n[" + odd.string () + "]\n");
}
