// The stand-in's libraries: folders on disk, the part file format, loading with stable indices,
// packages, and changing a part file through the object interface.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/Library.hpp"
#include "Library/PartFiles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using acstub::model::LibraryPartData;

// Opens the file in binary mode so that no line ending is translated and two reads can be compared
// byte for byte. A file that cannot be opened gives an empty string rather than an error.
std::string ReadFile (const fs::path& path)
{
	std::ifstream in (path, std::ios::binary);
	std::ostringstream text;
	text << in.rdbuf ();
	return text.str ();
}

// Builds the smallest part the tests need: an object with a name, an id, two sizes and one length
// parameter. Scripts, pictures and sections stay unset, so a test that looks for them later knows
// it put them there.
LibraryPartData MakePart (const char* name, const char* unID)
{
	LibraryPartData data;
	// The record is zeroed first because the two copies below write no terminator of their own:
	// the name ends at the first untouched zero, and strncpy leaves the last byte of the id alone.
	data.part = {};
	data.part.typeID = APILib_ObjectID;
	const std::u16string units = GS::UniString (name).ToUtf16 ();
	std::copy (units.begin (), units.end (), data.part.docu_UName);
	std::strncpy (data.part.ownUnID, unID, sizeof (data.part.ownUnID) - 1);
	// 0.5, 0.25 and 0.75 have exact binary forms, so the tests may compare them with EXPECT_EQ
	// after a trip through text.
	data.a = 0.5;
	data.b = 0.25;
	data.params.push_back (acstub::MakeAddPar ("ZZYZX", APIParT_Length, 0.75));
	return data;
}

struct ReadPart {
	GSErrCode     result;
	API_LibPart   part {};
	std::string   path;
};

// Asks for one part by its index, which counts from 1. A failing call is no test failure here: the
// caller checks result, since some tests expect the error.
ReadPart GetPart (Int32 index)
{
	ReadPart read;
	read.part.index = index;
	read.result = ACAPI_LibraryPart_Get (&read.part);
	// The caller owns the location that Get allocates, and this pointer deletes it on return.
	// Callers must therefore use path, which is copied out first, and not part.location, which no
	// longer points to a live object.
	const std::unique_ptr<IO::Location> location (read.part.location);
	if (location != nullptr)
		read.path = location->ToDisplayText ().ToUTF8 ();
	return read;
}

// Gives the highest index taken, which can be more than the number of parts that still answer:
// indices of a removed library stay counted. EXPECT is used because ASSERT cannot return from a
// function that gives a value.
Int32 PartCount ()
{
	Int32 count = 0;
	EXPECT_EQ (ACAPI_LibraryPart_GetNum (&count), NoError);
	return count;
}

GS::Array<API_LibraryInfo> Libraries ()
{
	GS::Array<API_LibraryInfo> list;
	EXPECT_EQ (ACAPI_LibraryManagement_GetLibraries (&list, nullptr), NoError);
	return list;
}

// Fills in only the location and the kind. The host works out the rest, such as availability and
// the name, when the list is read back.
API_LibraryInfo LocalLibrary (const fs::path& folder)
{
	API_LibraryInfo info;
	info.location = IO::Location (GS::UniString (folder.string ().c_str ()));
	info.libraryType = API_LocalLibrary;
	return info;
}

class LibrariesStandInTest : public ::testing::Test {
protected:
	// The host is reset before the sample project is opened, and the parts are counted only after
	// that, so sampleCount is the number of the sample's own parts. The new folder is not a
	// library until a test calls AddFolder.
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		static int serial = 0;
		// The process id keeps test programs that run side by side apart, and the serial number
		// does the same for the tests within one process.
		folder = fs::temp_directory_path () / ("orvak-library-test-" + std::to_string (::getpid ()) + "-" + std::to_string (++serial));
		fs::create_directories (folder / "Sub");
		sampleCount = PartCount ();
	}
	void TearDown () override
	{
		acstub::ClearFaults ();
		acstub::ResetStandIn ();
		std::error_code ignored;
		// The overload with an error code does not throw, so a folder that cannot be removed does
		// not disturb the teardown.
		fs::remove_all (folder, ignored);
	}

	// SetLibraries replaces the whole list, so the current one is read and extended; passing the
	// folder alone would drop the sample's libraries. Files must be in the folder before this call
	// to be loaded by it. A failing ASSERT leaves only this helper, not the test that called it.
	void AddFolder ()
	{
		GS::Array<API_LibraryInfo> list = Libraries ();
		list.Push (LocalLibrary (folder));
		ASSERT_EQ (ACAPI_LibraryManagement_SetLibraries (&list), NoError);
	}

	fs::path folder;
	// Parts a test adds are expected from sampleCount + 1 on, because indices start at 1 and the
	// sample takes the first ones.
	Int32 sampleCount = 0;
};

TEST (PartFileFormat, EveryPartOfAPartFileReadsBackAsWritten)
{
	LibraryPartData data = MakePart ("Bar Box", "{11111111-2222-4333-8444-555555555555}-{66666666-7777-4888-9999-AAAAAAAAAAAA}");
	// The script contains the characters that end a CDATA section in XML, so this checks that the
	// writer keeps them from cutting the script short.
	data.content.scripts[static_cast<size_t> (acstub::model::PartScript::ThreeD)] = "BLOCK A, B, ZZYZX ! ]]> stays";
	data.content.scripts[static_cast<size_t> (acstub::model::PartScript::TwoD)] = "PROJECT2 3, 270, 2";
	data.content.isSubtype = true;
	data.placeable = false;
	data.content.author = "Orvak";
	data.content.keywords = "box, bar";
	data.content.password = acstub::model::PasswordDigest ("secret words");
	// The length is given because the data has a zero byte in it. Without the 10, the string would
	// stop at that zero and hold 8 bytes.
	data.content.preview = std::string ("\x89PNG\r\n\x1a\n\0\x01", 10);
	data.content.gdlPictures = { "one", std::string () + '\0' };
	data.content.symbolLines = { { { 0, 0 }, { 0.5, 0.25 } } };
	// Covers the edges of a section: 65535 is the highest index the format takes, the data version
	// is negative, and the bytes include a zero and one that is not valid text. The next section
	// has no bytes at all and must still be kept.
	data.content.customSections[{ 1094861636u, 65535 }] = { -1, std::string ("\0\xff", 2) };
	data.content.customSections[{ 1, 0 }] = { 3, std::string () };

	const std::string text = acstub::model::PartFileText (data);
	EXPECT_EQ (text.find ("secret words"), std::string::npos) << "the password is kept as a digest only";
	LibraryPartData read;
	read.part = {};
	std::string problem;
	ASSERT_TRUE (acstub::model::ParsePartFile (text, read, problem)) << problem;
	EXPECT_EQ (read.part.typeID, APILib_ObjectID);
	EXPECT_EQ (std::u16string (read.part.docu_UName), u"Bar Box");
	EXPECT_STREQ (read.part.ownUnID, data.part.ownUnID);
	EXPECT_EQ (read.content.scripts, data.content.scripts);
	EXPECT_TRUE (read.content.isSubtype);
	EXPECT_FALSE (read.placeable);
	EXPECT_EQ (read.content.author, "Orvak");
	EXPECT_EQ (read.content.password, data.content.password);
	EXPECT_EQ (read.content.preview, data.content.preview);
	EXPECT_EQ (read.content.gdlPictures, data.content.gdlPictures);
	EXPECT_EQ (read.content.symbolLines, data.content.symbolLines);
	EXPECT_EQ (read.content.customSections, data.content.customSections);
	EXPECT_EQ (read.a, 0.5);
	ASSERT_EQ (read.params.size (), 1u);
	EXPECT_STREQ (read.params[0].name, "ZZYZX");
	EXPECT_EQ (read.params[0].value.real, 0.75);
}

TEST (PartFileFormat, TextsThatAreNoPartFileAreRefusedAndChangeNothing)
{
	const std::string good = acstub::model::PartFileText (MakePart ("Good", "{11111111-2222-4333-8444-555555555555}-{66666666-7777-4888-9999-AAAAAAAAAAAA}"));
	// Spoils a valid file in one place, so that a refusal can be put down to that change. If the
	// searched text is not in the file, replace throws and the test fails instead of passing on
	// unchanged text.
	const auto replaced = [&] (const std::string& from, const std::string& to) {
		std::string text = good;
		text.replace (text.find (from), from.size (), to);
		return text;
	};
	// This section is acceptable by itself; only its second appearance with the same id and index
	// makes the text wrong.
	const std::string section = "<CustomSection id=\"1\" index=\"0\" dataVersion=\"0\">QQ==</CustomSection>";
	// 65536 and 32768 are each one past the largest value of an unsigned and a signed 16-bit
	// number. The characters - and _ belong to the URL variant of base64, not to the standard
	// alphabet.
	const std::vector<std::pair<std::string, std::string>> cases = {
		{ "not XML", "<LibraryPart" },
		{ "another document", "<Favorites/>" },
		{ "an unknown format", replaced ("format=\"1\"", "format=\"2\"") },
		{ "a section index above 65535", replaced ("</LibraryPart>", "<CustomSection id=\"1\" index=\"65536\" dataVersion=\"0\"/></LibraryPart>") },
		{ "a data version out of range", replaced ("</LibraryPart>", "<CustomSection id=\"1\" index=\"0\" dataVersion=\"32768\"/></LibraryPart>") },
		{ "the same section twice", replaced ("</LibraryPart>", section + section + "</LibraryPart>") },
		{ "section bytes that are no base64", replaced ("</LibraryPart>", "<CustomSection id=\"1\" index=\"0\" dataVersion=\"0\">-_</CustomSection></LibraryPart>") },
		{ "an unknown script section", replaced ("<Scripts", "<Scripts><Script name=\"4D\">x</Script></Scripts><Unused") },
	};
	for (const auto& [what, text] : cases) {
		// The target holds a known name beforehand. A parser that filled it in while reading, and
		// only then met the error, would be caught by the name check below.
		LibraryPartData data = MakePart ("Kept", "{1}");
		std::string problem;
		EXPECT_FALSE (acstub::model::ParsePartFile (text, data, problem)) << what;
		EXPECT_FALSE (problem.empty ()) << what;
		EXPECT_EQ (std::u16string (data.part.docu_UName), u"Kept") << what;
	}
}

TEST_F (LibrariesStandInTest, TheSampleLibrariesAreFoldersTheHostLaysOut)
{
	const GS::Array<API_LibraryInfo> list = Libraries ();
	ASSERT_EQ (list.GetSize (), 4u);
	EXPECT_EQ (list[0].libraryType, API_EmbeddedLibrary);
	IO::Location embedded;
	API_SpecFolderID embeddedId = static_cast<API_SpecFolderID> (13);
	// The embedded library's place is asked for through a second call, so the list is compared
	// with the host's own answer and not with a fixed path.
	ASSERT_EQ (ACAPI_ProjectSettings_GetSpecFolder (&embeddedId, &embedded), NoError);
	EXPECT_EQ (list[0].location, embedded);
	for (size_t i : { 1u, 2u }) {
		EXPECT_EQ (list[i].libraryType, API_BuiltInLibrary);
		EXPECT_TRUE (list[i].available);
		EXPECT_TRUE (list[i].readOnly);
		EXPECT_TRUE (fs::is_directory (list[i].location.ToDisplayText ().ToUTF8 ()));
	}
	// The office's own library is a local one the host lays out, and it may be written.
	EXPECT_EQ (list[3].libraryType, API_LocalLibrary);
	EXPECT_TRUE (list[3].available);
	EXPECT_FALSE (list[3].readOnly);
	const fs::path office = list[3].location.ToDisplayText ().ToUTF8 ();
	EXPECT_TRUE (fs::is_directory (office));
	const fs::path builtIn = list[1].location.ToDisplayText ().ToUTF8 ();
	// Every part is a file of a library, and Get answers that file.
	for (Int32 index = 1; index <= sampleCount; ++index) {
		const ReadPart read = GetPart (index);
		ASSERT_EQ (read.result, NoError) << index;
		EXPECT_TRUE (fs::is_regular_file (read.path)) << read.path;
	}
	EXPECT_EQ (GetPart (1).path, (builtIn / "Window Casement 30.gsm").string ());
	EXPECT_EQ (std::u16string (GetPart (1).part.file_UName), u"Window Casement 30.gsm");
	EXPECT_TRUE (fs::is_regular_file (fs::path (list[2].location.ToDisplayText ().ToUTF8 ()) / "package.xml"));
	// Parts near the end are addressed backwards from sampleCount, so parts added to the sample
	// ahead of them do not shift these checks.
	EXPECT_EQ (GetPart (sampleCount - 5).path, (office / "Office Desk 30.gsm").string ());
	// The MEP tools' parts come next, in the built-in library, the electrical tools' after the
	// others; the skylight's part last.
	EXPECT_EQ (GetPart (sampleCount - 3).path, (builtIn / "MEP" / "Circulation Pump 30.gsm").string ());
	EXPECT_EQ (GetPart (sampleCount - 1).path, (builtIn / "MEP" / "Socket Outlet 30.gsm").string ());
	EXPECT_EQ (GetPart (sampleCount).path, (builtIn / "Skylight 30.gsm").string ());
}

TEST_F (LibrariesStandInTest, PartsKeepTheirIndicesWhenTheirLibraryGoesAndComesBack)
{
	ASSERT_EQ (acstub::model::WritePartFile ((folder / "Bar Box.gsm").string (), MakePart ("Bar Box", "{A}-{B}")), NoError);
	ASSERT_EQ (acstub::model::WritePartFile ((folder / "Sub" / "Crate.gsm").string (), MakePart ("Crate", "{C}-{D}")), NoError);
	// Kept so that the folder can be taken away again later by setting the list as it was.
	const GS::Array<API_LibraryInfo> before = Libraries ();
	AddFolder ();
	ASSERT_EQ (PartCount (), sampleCount + 2);
	EXPECT_EQ (GetPart (sampleCount + 1).path, (folder / "Bar Box.gsm").string ());
	// The part in the subfolder is loaded too, so a library is searched through all the way down
	// and not only at its top level.
	EXPECT_EQ (GetPart (sampleCount + 2).path, (folder / "Sub" / "Crate.gsm").string ());
	EXPECT_TRUE (GetPart (sampleCount + 1).part.isPlaceable);

	// Without the folder its indices stay taken, and nothing answers for them.
	ASSERT_EQ (ACAPI_LibraryManagement_SetLibraries (&before), NoError);
	EXPECT_EQ (PartCount (), sampleCount + 2);
	EXPECT_NE (GetPart (sampleCount + 1).result, NoError);
	// The freed indices do not pull other parts along: index 1 still names a file outside the
	// folder, and index 3 is still the same table.
	EXPECT_EQ (GetPart (1).path.find (folder.string ()), std::string::npos);
	EXPECT_EQ (std::u16string (GetPart (3).part.docu_UName), u"Table Rectangular 30");

	// Back again, the files take their own indices; a new file takes the next.
	ASSERT_EQ (acstub::model::WritePartFile ((folder / "Added.gsm").string (), MakePart ("Added", "{E}-{F}")), NoError);
	AddFolder ();
	EXPECT_EQ (PartCount (), sampleCount + 3);
	EXPECT_EQ (std::u16string (GetPart (sampleCount + 1).part.docu_UName), u"Bar Box");
	EXPECT_EQ (std::u16string (GetPart (sampleCount + 2).part.docu_UName), u"Crate");
	EXPECT_EQ (std::u16string (GetPart (sampleCount + 3).part.docu_UName), u"Added");

	// A reload reads the files again: a changed file is seen under its index.
	LibraryPartData renamed = MakePart ("Bar Box Renamed", "{A}-{B}");
	// The path and the ids stay the same and only the name inside the file changes, so the part
	// must be recognised as the one already loaded.
	ASSERT_EQ (acstub::model::WritePartFile ((folder / "Bar Box.gsm").string (), renamed), NoError);
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);
	EXPECT_EQ (std::u16string (GetPart (sampleCount + 1).part.docu_UName), u"Bar Box Renamed");
	API_LibPart wanted {};
	const std::u16string name = u"Bar Box Renamed";
	std::copy (name.begin (), name.end (), wanted.docu_UName);
	ASSERT_EQ (ACAPI_LibraryPart_Search (&wanted, false), NoError);
	// A successful search allocates a location for the caller, just as Get does.
	delete wanted.location;
	EXPECT_EQ (wanted.index, sampleCount + 1);
}

TEST_F (LibrariesStandInTest, AReloadKeepsWhatTheProjectHoldsOfItsPropertyObjects)
{
	// The whole project is compared as text, so any renumbered part or lost reference shows up
	// without a check of its own.
	const std::string before = acstub::SaveProjectText ();
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);
	EXPECT_EQ (acstub::SaveProjectText (), before) << "the same files, the same parts, the same criteria";
}

TEST_F (LibrariesStandInTest, SavedProjectsKeepTheirLibrariesAndIndices)
{
	ASSERT_EQ (acstub::model::WritePartFile ((folder / "Bar Box.gsm").string (), MakePart ("Bar Box", "{A}-{B}")), NoError);
	AddFolder ();
	const std::string saved = acstub::SaveProjectText ();
	// Opening the sample in between removes the folder and its index from the session. What is
	// found after the next open can then come only from the saved text and the file on disk.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	EXPECT_EQ (PartCount (), sampleCount);
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (Libraries ().GetSize (), 5u);
	EXPECT_EQ (GetPart (sampleCount + 1).path, (folder / "Bar Box.gsm").string ());
}

TEST_F (LibrariesStandInTest, ProjectsThatHoldTheirPartsOpenAsBefore)
{
	// A project file of before: no library list, parts without files.
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (acstub::SampleProjectText ());
	// Taking out the library list and each part's library and file gives a project whose parts are
	// described by its own data alone.
	file.erase ("libraries");
	for (auto& part : file["libraryParts"]) {
		part.erase ("library");
		part.erase ("file");
	}
	// The JSON array counts from 0 and part indices from 1, so entry 2 is the part asked for below
	// with index 3.
	file["libraryParts"][2]["a"] = 2.5;		// the project's own data holds
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	EXPECT_EQ (PartCount (), sampleCount);
	EXPECT_EQ (Libraries ().GetSize (), 4u) << "the libraries a new project has";
	double a = 0, b = 0;
	Int32 count = 0;
	API_AddParType** pars = nullptr;
	ASSERT_EQ (ACAPI_LibraryPart_GetParams (3, &a, &b, &count, &pars), NoError);
	ACAPI_DisposeAddParHdl (&pars);
	EXPECT_EQ (a, 2.5);
	EXPECT_TRUE (fs::is_regular_file (GetPart (3).path)) << "the built-in library's file";
}

TEST_F (LibrariesStandInTest, CheckingFailsForAMissingFolderOrAFileNameTwice)
{
	// Shows that the sample passes by itself, so the failure further down is caused by the copied
	// file.
	EXPECT_EQ (ACAPI_LibraryManagement_CheckLibraries (), NoError);
	fs::create_directories (folder / "Copy");
	// The copy lies in another folder, but the check goes by file name, and the built-in library
	// already has a part with this one.
	fs::copy_file (GetPart (1).path, folder / "Copy" / "Window Casement 30.gsm");
	AddFolder ();
	EXPECT_EQ (ACAPI_LibraryManagement_CheckLibraries (), APIERR_GENERAL) << "two loaded parts named Window Casement 30.gsm";

	// No reload follows the removal: the library stays in the list as the fifth entry and its
	// availability is answered from the disk as it is now.
	fs::remove_all (folder);
	const GS::Array<API_LibraryInfo> list = Libraries ();
	ASSERT_EQ (list.GetSize (), 5u);
	EXPECT_FALSE (list[4].available);
	EXPECT_EQ (list[4].name, folder.filename ().string ().c_str ());
	EXPECT_EQ (ACAPI_LibraryManagement_CheckLibraries (), APIERR_GENERAL);

	// The reset drops the missing folder from the list, which brings the check back to success.
	ASSERT_EQ (ACAPI_LibraryManagement_ResetLibraries (), NoError);
	EXPECT_EQ (Libraries ().GetSize (), 4u);
	EXPECT_EQ (ACAPI_LibraryManagement_CheckLibraries (), NoError);
}

TEST_F (LibrariesStandInTest, SetLibrariesRefusesARecordItCannotHold)
{
	GS::Array<API_LibraryInfo> list = Libraries ();
	API_LibraryInfo relative = LocalLibrary ("relative/folder");
	list.Push (relative);
	EXPECT_EQ (ACAPI_LibraryManagement_SetLibraries (&list), APIERR_BADPARS);
	// One bad record refuses the whole list, and the four libraries set before stay in force.
	EXPECT_EQ (Libraries ().GetSize (), 4u);
	// A server library is listed by its address; the embedded library always stays first.
	GS::Array<API_LibraryInfo> server;
	API_LibraryInfo info;
	info.libraryType = API_ServerLibrary;
	info.name = "Office";
	info.twServerUrl = "http://127.0.0.1:1/library";
	server.Push (info);
	ASSERT_EQ (ACAPI_LibraryManagement_SetLibraries (&server), NoError);
	const GS::Array<API_LibraryInfo> now = Libraries ();
	// One library was given and two are listed: the host puts the embedded one in front by itself,
	// while the built-in and local ones are gone because they were not in the new list.
	ASSERT_EQ (now.GetSize (), 2u);
	EXPECT_EQ (now[0].libraryType, API_EmbeddedLibrary);
	EXPECT_EQ (now[1].twServerUrl, "http://127.0.0.1:1/library");
}

TEST_F (LibrariesStandInTest, ThePackageGivesItsManifestAndItsPartsAreNotEditable)
{
	using namespace ACAPI::Library;
	using ACAPI::Result;
	Result<LibraryManager> manager = GetLibraryManager ();
	ASSERT_TRUE (manager.IsOk ());
	// The libraries come in the same order as from the list call: embedded, built-in, package,
	// local. The indices 1, 2 and 3 below depend on it.
	const std::vector<Library> libraries = manager.Unwrap ().FindLibraries (SelectAllLibraries);
	ASSERT_EQ (libraries.size (), 4u);
	EXPECT_FALSE (libraries[1].IsPackage ().Unwrap ());
	EXPECT_FALSE (libraries[3].IsPackage ().Unwrap ());
	// Asking a library that is no package for its package id is an error, not an empty answer.
	EXPECT_TRUE (libraries[1].GetPackageID ().IsErr ());
	const Library& package = libraries[2];
	ASSERT_TRUE (package.IsPackage ().Unwrap ());
	EXPECT_EQ (package.GetName ().Unwrap (), "Orvak Furniture Package");
	EXPECT_EQ (package.GetPackageID ().Unwrap ().ToUniString (), "7E2D3A4C-9F51-4C83-BDAE-2F3A4B5C6D7E");
	EXPECT_EQ (package.GetPackageMainVersion ().Unwrap (), 2u);
	EXPECT_EQ (package.GetPackageSubVersion ().Unwrap (), 1u);
	EXPECT_EQ (package.GetPackageMinACVersion ().Unwrap (), 29u);
	EXPECT_EQ (package.GetPackageMinACBuildNumber ().Unwrap (), 3000u);
	const std::vector<Library::Dependency> dependencies = package.GetPackageDependencies ().Unwrap ();
	ASSERT_EQ (dependencies.size (), 1u);
	EXPECT_EQ (dependencies[0].version, 30u);

	for (const char* name : { "Stool 30.gsm", "Table Rectangular 30.gsm" }) {
		Result<LibPart> part = manager.Unwrap ().GetLibPartByName (name);
		ASSERT_TRUE (part.IsOk ()) << name;
		EXPECT_EQ (part.Unwrap ().GetType ().Unwrap (), LibPartType::Object);
		Result<GSMObject> object = manager.Unwrap ().GetGSMObjectOfLibPart (part.Unwrap ());
		ASSERT_TRUE (object.IsOk ());
		EXPECT_FALSE (object.Unwrap ().IsEditable ().Unwrap ()) << name;
		const std::string before = ReadFile (object.Unwrap ().GetPath ().ToUTF8 ());
		// The callback answers 0 when its setter works, so the error has to come from the part not
		// being editable. The file is read before and after to show that nothing was written.
		EXPECT_TRUE (object.Unwrap ().Modify ([] (Modifier& modifier) { return modifier.Set3DScript ("BLOCK 1, 1, 1").IsOk () ? 0 : 1; }, "Change").IsErr ());
		EXPECT_EQ (ReadFile (object.Unwrap ().GetPath ().ToUTF8 ()), before);
	}
	EXPECT_TRUE (manager.Unwrap ().GetLibPartByName ("Table Rectangular 30").IsErr ()) << "the name is the file's, with its extension";
}

TEST_F (LibrariesStandInTest, ModifyRewritesThePartFileAndAFailingStepLeavesItAsItWas)
{
	using namespace ACAPI::Library;
	using ACAPI::Result;
	const fs::path file = folder / "Bar Box.gsm";
	ASSERT_EQ (acstub::model::WritePartFile (file.string (), MakePart ("Bar Box", "{A}-{B}")), NoError);
	AddFolder ();
	const Int32 index = sampleCount + 1;
	LibraryManager manager = GetLibraryManager ().Unwrap ();
	const GSMObject object = manager.GetGSMObjectOfLibPart (manager.GetLibPartByName ("Bar Box.gsm").Unwrap ()).Unwrap ();
	ASSERT_TRUE (object.IsEditable ().Unwrap ());

	// The callback answers 0 to keep the changes and any other number to give them up. Both
	// setters must succeed for a 0.
	const Result<void> changed = object.Modify ([] (Modifier& modifier) {
		return modifier.Set2DScript ("RECT2 0, 0, A, B").IsOk () && modifier.Set3DScript ("BLOCK A, B, 1").IsOk () ? 0 : 1;
	}, "Set Scripts");
	ASSERT_TRUE (changed.IsOk ()) << changed.UnwrapErr ().text.ToUTF8 ();
	const std::string written = ReadFile (file);
	EXPECT_NE (written.find ("RECT2 0, 0, A, B"), std::string::npos);
	// The part is the last one, so its index equals the count. Had the rewritten file been loaded
	// as a new part, the count would be one higher.
	EXPECT_EQ (PartCount (), index) << "the part stays at its index";
	EXPECT_EQ (manager.GetLibPartByGSMObject (object).IsOk (), true);

	// A modifier answering an error, or a setter that fails, writes nothing.
	EXPECT_TRUE (object.Modify ([] (Modifier& modifier) { modifier.Set3DScript ("LOST"); return 7; }, "Fail").IsErr ());
	// Both script setters count as calls of this one name, so the first passes and the second
	// fails. The callback ignores that and answers 0, which shows that Modify remembers a failed
	// setter by itself.
	acstub::InjectFault ("ACAPI::Library::Modifier::SetScript", APIERR_GENERAL, acstub::FaultMode::Nth, 2);
	const Result<void> second = object.Modify ([] (Modifier& modifier) {
		modifier.Set2DScript ("LOST TOO");
		modifier.Set3DScript ("LOST TOO");
		return 0;
	}, "Fail");
	EXPECT_TRUE (second.IsErr ());
	EXPECT_EQ (ReadFile (file), written);

	// An undo is a step like any other: the file gets back what it held before.
	std::string title;
	// The title is that of the one successful change, so the two failed ones left no undo step
	// behind.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Set Scripts");
	// The part was written without scripts, so after the undo the command must be gone from the
	// file altogether.
	EXPECT_EQ (ReadFile (file).find ("RECT2"), std::string::npos);
	ASSERT_EQ (acstub::RedoLastStep (title), NoError);
	EXPECT_NE (ReadFile (file).find ("RECT2 0, 0, A, B"), std::string::npos);

	// A file that is not loaded is no loaded part.
	fs::remove (file);
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);
	EXPECT_TRUE (manager.GetLibPartByGSMObject (object).IsErr ());
	// The callback would succeed, so the error comes from the part no longer being loaded, though
	// the object still exists.
	EXPECT_TRUE (object.Modify ([] (Modifier&) { return 0; }, "Gone").IsErr ());
}

}
