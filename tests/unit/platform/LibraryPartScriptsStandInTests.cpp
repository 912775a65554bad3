// The stand-in's part files as GSMObject::Modify changes them: scripts, metadata and flags are
// written to the file on disk and loaded again; a failed step, a part that is not editable and an
// undo leave the file as it was before.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Library.hpp"
#include "Core/FixedText.hpp"
#include "Library/PartFiles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace ACAPI::Library;

// Reads the raw bytes, in binary mode so that no line end is translated, and two texts are equal
// only if the files match byte for byte. A path that cannot be opened gives an empty string, not a
// failure.
std::string FileText (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf ();
	return text.str ();
}

// Gives each test three libraries on disk with one part each: an editable folder, a read-only one
// and a package. The usual path of a test is ObjectOf to get the part, ModifyInStep to change it,
// then FileText or ReadBack to look at the file itself.
class PartScriptsTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// The test's name keeps the folders of the fixture's tests apart.
		root = fs::temp_directory_path () / ("orvak-part-scripts-" + std::to_string (::testing::UnitTest::GetInstance ()->random_seed ()) + "-" +
											 ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		// A run that was broken off never reached TearDown and may have left its folder behind;
		// removing a folder that does not exist is no error.
		fs::remove_all (root);
		fs::create_directories (root / "office");
		fs::create_directories (root / "locked");
		fs::create_directories (root / "package");
		// The data folder lies under root, so TearDown removes it together with the libraries.
		acstub::SetDataFolder ((root / "data").string ());
		acstub::ResetProject ();
		desk = WritePart (root / "office" / "Desk.gsm", "Desk");
		WritePart (root / "locked" / "Shelf.gsm", "Shelf");
		WritePart (root / "package" / "Chair.gsm", "Chair");
		// This manifest is what sets the package folder apart from the office folder: both are
		// handed over below as local libraries that are not read-only.
		acstub::PackageManifest manifest;
		manifest.id = APIGuidFromString ("1A2B3C4D-5E6F-4071-8293-A4B5C6D7E8F9");
		ASSERT_EQ (acstub::model::WritePackageManifest ((root / "package").string (), manifest), NoError);
		GS::Array<API_LibraryInfo> list;
		list.Push (Local (root / "office", false));
		list.Push (Local (root / "locked", true));
		list.Push (Local (root / "package", false));
		// The parts and the manifest are on disk before this call names their folders. A fatal
		// failure here keeps the test body from running without its libraries, while TearDown
		// still runs.
		ASSERT_EQ (ACAPI_LibraryManagement_SetLibraries (&list), NoError);
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		// With an error code to fill, remove_all reports a failure there instead of throwing out
		// of TearDown.
		std::error_code ignored;
		fs::remove_all (root, ignored);
	}

	// The type is the same for all three folders, the package included; only the read-only flag
	// varies.
	static API_LibraryInfo Local (const fs::path& folder, bool readOnly)
	{
		API_LibraryInfo info;
		info.location = IO::Location (GS::UniString (folder.string ().c_str ()));
		info.libraryType = API_LocalLibrary;
		info.readOnly = readOnly;
		return info;
	}

	// Writes an object part with A = 1.0, B = 0.5, one length parameter of 0.75 and a master
	// script as its only script. The tests rely on these values: the undo test expects the master
	// script back, the parameter test expects B to stay 0.5.
	static fs::path WritePart (const fs::path& path, const char* name)
	{
		acstub::model::LibraryPartData data;
		data.part = {};
		data.part.typeID = APILib_ObjectID;
		acstub::model::CopyToFixedText (data.part.docu_UName, GS::UniString (name));
		std::strcpy (data.part.ownUnID, "{11111111-2222-4333-8444-555555555555}-{66666666-7777-4888-9999-AAAAAAAAAAAA}");
		data.a = 1.0;
		data.b = 0.5;
		data.params.push_back (acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.75));
		data.content.scripts[static_cast<size_t> (acstub::model::PartScript::Master)] = "unit = 1";
		// EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
		// return a path.
		EXPECT_EQ (acstub::model::WritePartFile (path.string (), data), NoError);
		return path;
	}

	// Takes the file name with its extension, while IndexOf takes the part's name without it. The
	// tests look the object up again for each modification instead of keeping one across a reload.
	static GSMObject ObjectOf (const char* fileName)
	{
		const auto manager = GetLibraryManager ();
		const auto libPart = manager.Unwrap ().GetLibPartByName (fileName);
		EXPECT_TRUE (libPart.IsOk ()) << fileName;
		return manager.Unwrap ().GetGSMObjectOfLibPart (libPart.Unwrap ()).Unwrap ();
	}

	// Parses the file on disk, so the answer does not depend on what the loaded library holds in
	// memory.
	static acstub::model::LibraryPartData ReadBack (const fs::path& path)
	{
		acstub::model::LibraryPartData data;
		data.part = {};
		EXPECT_EQ (acstub::model::ReadPartFile (path.string (), data), NoError);
		return data;
	}

	static Int32 IndexOf (const char* name)
	{
		return acstub::FindLibraryPartIndex (GS::UniString (name));
	}

	// Runs Modify inside an undoable command and carries its result out through the captured
	// variable. The modifier function answers 0 for success or an error code.
	static ACAPI::Result<void> ModifyInStep (const GSMObject& object, const std::function<int (Modifier&)>& modify)
	{
		// Stays empty if the command never runs its function; the caller then gets the "not run"
		// error instead of a false success.
		std::optional<ACAPI::Result<void>> result;
		ACAPI_CallUndoableCommand ("Edit Part", [&] () -> GSErrCode {
			result = object.Modify (modify, {});
			// The command succeeds whatever Modify answered, so a file that is unchanged after a
			// failure was not put back by a failing command.
			return NoError;
		});
		return result.value_or (ACAPI::Result<void> (ACAPI::Error { APIERR_GENERAL, "not run" }));
	}

	fs::path root;
	// The path of the one editable part, the file that most checks read.
	fs::path desk;
};

TEST_F (PartScriptsTest, ScriptsAndMetadataAreWrittenToTheFileAndLoadedAgain)
{
	// Taken before the change, to be compared with the index after the part is loaded again.
	const Int32 index = IndexOf ("Desk");
	ASSERT_GT (index, 0);
	const auto result = ModifyInStep (ObjectOf ("Desk.gsm"), [] (Modifier& modifier) {
		EXPECT_TRUE (modifier.Set2DScript ("PROJECT2 3, 270, 2").IsOk ());
		// Setting an empty text and deleting a section are different requests: the first must keep
		// an empty 3D section, the second must remove the master section that WritePart filled.
		EXPECT_TRUE (modifier.Set3DScript ("").IsOk ());
		EXPECT_TRUE (modifier.DeleteMasterScript ().IsOk ());
		EXPECT_TRUE (modifier.SetAuthor ("Ada").IsOk ());
		EXPECT_TRUE (modifier.SetKeywords ("desk").IsOk ());
		EXPECT_TRUE (modifier.SetLicense ("CC BY 4.0").IsOk ());
		EXPECT_TRUE (modifier.SetLicenseVersion ("4.0").IsOk ());
		EXPECT_TRUE (modifier.SetPassword ("s3cret-Pa55").IsOk ());
		EXPECT_TRUE (modifier.SetPlaceable (false).IsOk ());
		EXPECT_TRUE (modifier.SetUIDefault (true).IsOk ());
		EXPECT_TRUE (modifier.SetIsSubtype (true).IsOk ());
		EXPECT_TRUE (modifier.SetHierarchicalPagesUsed (true).IsOk ());
		return 0;
	});
	ASSERT_TRUE (result.IsOk ()) << result.UnwrapErr ().text.ToUTF8 ();

	const acstub::model::LibraryPartData read = ReadBack (desk);
	const auto& scripts = read.content.scripts;
	using acstub::model::PartScript;
	EXPECT_EQ (scripts[static_cast<size_t> (PartScript::TwoD)], "PROJECT2 3, 270, 2");
	// Both sections read back as empty text, so only this flag tells an emptied section from a
	// deleted one.
	EXPECT_TRUE (read.content.emptyScripts[static_cast<size_t> (PartScript::ThreeD)]) << "an emptied section stays in the file";
	EXPECT_TRUE (scripts[static_cast<size_t> (PartScript::Master)].empty ());
	EXPECT_FALSE (read.content.emptyScripts[static_cast<size_t> (PartScript::Master)]) << "a deleted section is gone";
	EXPECT_EQ (read.content.author, "Ada");
	EXPECT_EQ (read.content.keywords, "desk");
	EXPECT_EQ (read.content.license, "CC BY 4.0");
	EXPECT_EQ (read.content.licenseVersion, "4.0");
	EXPECT_TRUE (read.content.uiDefault);
	EXPECT_TRUE (read.content.isSubtype);
	EXPECT_TRUE (read.content.hierarchicalPagesUsed);
	EXPECT_FALSE (read.placeable);
	// The password is kept as a digest: the file never holds its text.
	EXPECT_EQ (read.content.password, acstub::model::PasswordDigest ("s3cret-Pa55"));
	// Searches the whole file, since a check of the parsed password field would not notice the
	// text stored somewhere else.
	EXPECT_EQ (FileText (desk).find ("s3cret-Pa55"), std::string::npos);

	// The part was loaded again at its index, with what the file now says.
	EXPECT_EQ (IndexOf ("Desk"), index);
	API_LibPart part {};
	part.index = index;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&part), NoError);
	// The call allocates the location and leaves it to the caller to free.
	delete part.location;
	EXPECT_FALSE (part.isPlaceable);
}

TEST_F (PartScriptsTest, AFailingStepLeavesTheFileAsItWas)
{
	// Read once for all cases, so a change that slipped through in one case would also show in
	// those after it.
	const std::string before = FileText (desk);
	struct Case {
		const char* function;
		std::string key;
		// Where two setters are called, the password and page rows let the first one through
		// before the named one fails. The unchanged file then shows that the earlier change is not
		// written on its own either.
		std::function<void (Modifier&)> steps;
	};
	const std::vector<Case> cases = {
		{ "ACAPI::Library::Modifier::SetScript", "3", [] (Modifier& m) { m.Set2DScript ("LINE2 0, 0, 1, 1"); m.Set3DScript ("BLOCK 1, 1, 1"); } },
		{ "ACAPI::Library::Modifier::DeleteScript", "0", [] (Modifier& m) { m.DeleteMasterScript (); } },
		{ "ACAPI::Library::Modifier::SetPassword", "", [] (Modifier& m) { m.SetAuthor ("Ada"); m.SetPassword ("pw"); } },
		{ "ACAPI::Library::Modifier::SetHierarchicalPagesUsed", "", [] (Modifier& m) { m.SetPlaceable (false); m.SetHierarchicalPagesUsed (true); } },
	};
	for (const Case& c : cases) {
		// The fault is set anew for each case before the modification starts, and cleared at the
		// end of the round so that an unused one cannot reach the next case.
		acstub::InjectFault (c.function, APIERR_GENERAL, acstub::FaultMode::Next, 1, c.key);
		const auto result = ModifyInStep (ObjectOf ("Desk.gsm"), [&] (Modifier& modifier) {
			c.steps (modifier);
			return 0;		// the failed setter alone makes the modification fail
		});
		EXPECT_TRUE (result.IsErr ()) << c.function;
		EXPECT_EQ (FileText (desk), before) << c.function;
		acstub::ClearFaults ();
	}
	// A modifier that answers an error writes nothing either.
	const auto refused = ModifyInStep (ObjectOf ("Desk.gsm"), [] (Modifier& modifier) {
		// No fault is set any more and this setter's result is ignored, so the refusal comes from
		// the returned code, which must reach the caller unchanged.
		modifier.SetAuthor ("Ada");
		return static_cast<int> (APIERR_BADPARS);
	});
	ASSERT_TRUE (refused.IsErr ());
	EXPECT_EQ (refused.UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (FileText (desk), before);
}

TEST_F (PartScriptsTest, PartsOfReadOnlyLibrariesAndPackagesAreNotEditable)
{
	// Two different reasons to refuse: Shelf lies in a library marked read-only, Chair in a folder
	// with a package manifest.
	for (const char* fileName : { "Shelf.gsm", "Chair.gsm" }) {
		const GSMObject object = ObjectOf (fileName);
		const fs::path path = object.GetPath ().ToUTF8 ();
		const std::string before = FileText (path);
		EXPECT_FALSE (object.IsEditable ().Unwrap ()) << fileName;
		// Modify has to refuse by itself, even when the caller goes on after IsEditable said no.
		// The modifier answers 0, so the error is not its own.
		const auto result = ModifyInStep (object, [] (Modifier& modifier) {
			modifier.Set2DScript ("x");
			return 0;
		});
		EXPECT_TRUE (result.IsErr ()) << fileName;
		EXPECT_EQ (FileText (path), before) << fileName;
	}
	// The counterpart: without it, an IsEditable that is false for every part would pass.
	EXPECT_TRUE (ObjectOf ("Desk.gsm").IsEditable ().Unwrap ());
}

TEST_F (PartScriptsTest, AnUndoGivesTheFileBackItsScripts)
{
	const std::string before = FileText (desk);
	ASSERT_TRUE (ModifyInStep (ObjectOf ("Desk.gsm"), [] (Modifier& modifier) { return modifier.Set2DScript ("RECT2 0, 0, A, B").IsOk () ? 0 : 1; }).IsOk ());
	// Makes sure there is a change to undo; otherwise the checks below would hold even if the undo
	// did nothing.
	ASSERT_NE (FileText (desk), before);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// The title that ModifyInStep gives its command, which shows that the undone step is the
	// modification.
	EXPECT_EQ (title, "Edit Part");
	EXPECT_EQ (ReadBack (desk).content.scripts[static_cast<size_t> (acstub::model::PartScript::TwoD)], "");
	EXPECT_EQ (ReadBack (desk).content.scripts[static_cast<size_t> (acstub::model::PartScript::Master)], "unit = 1");
}

// The parameter script set on a part is the one its parameter lists run.
TEST_F (PartScriptsTest, TheParameterScriptSetIsTheOneTheParameterListsRun)
{
	const Int32 index = IndexOf ("Desk");
	ASSERT_TRUE (ModifyInStep (ObjectOf ("Desk.gsm"), [] (Modifier& modifier) {
		// The part starts with 0.75 for the ranged parameter, inside 0.6 to 0.9, and with 0.5 for
		// B. The changes to 2.0 below therefore meet the range in one case and the lock in the
		// other.
		return modifier.SetParameterScript ("! the desk's height\nVALUES \"ZZYZX\" RANGE [0.6, 0.9]\nLOCK \"B\"\n").IsOk () ? 0 : 1;
	}).IsOk ());

	// Opens the part's parameters, tries one change, reads the list back and closes it again. It
	// returns the code of the change alone, and now is written only if the list has a parameter of
	// that name.
	const auto changed = [&] (const char* name, double value, double& now) {
		API_ParamOwnerType owner {};
		owner.libInd = index;
		owner.type = API_ElemType (API_ObjectID);
		EXPECT_EQ (ACAPI_LibraryPart_OpenParameters (&owner), NoError);
		API_ChangeParamType change {};
		std::strcpy (change.name, name);
		change.realValue = value;
		// Kept instead of returned at once: a refused change still has to be followed by reading
		// the value that stayed and by closing the parameters.
		const GSErrCode err = ACAPI_LibraryPart_ChangeAParameter (&change);
		API_GetParamsType params {};
		EXPECT_EQ (ACAPI_LibraryPart_GetActParameters (&params), NoError);
		for (Int32 i = 0; i < BMGetHandleSize (reinterpret_cast<GSHandle> (params.params)) / static_cast<Int32> (sizeof (API_AddParType)); ++i)
			if (std::strcmp ((*params.params)[i].name, name) == 0)
				now = (*params.params)[i].value.real;
		// The caller owns the list it got and frees it before closing, also after a refused
		// change.
		ACAPI_DisposeAddParHdl (&params.params);
		ACAPI_LibraryPart_CloseParameters ();
		return err;
	};
	// Starts at a value no check expects, so a parameter missing from the list fails the
	// comparison.
	double height = 0.0;
	// An out-of-range value is no error: 2.0 is accepted and becomes 0.9, while the locked
	// parameter below answers an error and keeps its value.
	EXPECT_EQ (changed ("ZZYZX", 2.0, height), NoError);
	EXPECT_DOUBLE_EQ (height, 0.9) << "clamped into the script's range";
	double depth = 0.0;
	EXPECT_EQ (changed ("B", 2.0, depth), APIERR_BADVALUE) << "locked by the script";
	EXPECT_DOUBLE_EQ (depth, 0.5);

	// Deleting the script drops what it set.
	ASSERT_TRUE (ModifyInStep (ObjectOf ("Desk.gsm"), [] (Modifier& modifier) { return modifier.DeleteParameterScript ().IsOk () ? 0 : 1; }).IsOk ());
	// height still holds 0.9 from the first call, so 2.0 here shows that the range is gone and the
	// list was read again.
	EXPECT_EQ (changed ("ZZYZX", 2.0, height), NoError);
	EXPECT_DOUBLE_EQ (height, 2.0);
	EXPECT_TRUE (ReadBack (desk).valueLists.empty ());
}

}
