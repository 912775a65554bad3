// The stand-in's embedded library on disk: registering a copied file, writing a part section by
// section, and deleting, copying and creating its items.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIApplicationInfo.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a data folder of its own under the temporary directory and a new project with an
// embedded library on disk. Tests write through the ACAPI library calls and then look at both
// sides: the files under folder and the parts that are loaded.
class EmbeddedLibraryStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Taken before the folder is replaced, so that TearDown can put the former one back.
		formerDataFolder = acstub::GetDataFolder ();
		data = fs::temp_directory_path () / ("embedded-library-" + std::to_string (::testing::UnitTest::GetInstance ()->random_seed ()) + "-" +
											 ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		// Clears what an earlier run that did not reach TearDown may have left under the same
		// name.
		fs::remove_all (data);
		// Comes before NewProject and before the library folder is asked for. The tests take
		// folder from the answer and don't assume where it lies within data.
		acstub::SetDataFolder (data.string ());
		acstub::NewProject ();
		API_SpecFolderID id = API_EmbeddedProjectLibraryFolderID;
		ASSERT_EQ (ACAPI_ProjectSettings_GetSpecFolder (&id, &library), NoError);
		folder = library.ToDisplayText ().ToUTF8 ();
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		acstub::SetDataFolder (formerDataFolder);
		std::error_code ignored;
		// The overload with an error code does not throw, so a file that can't be removed does not
		// fail the test.
		fs::remove_all (data, ignored);
	}

	IO::Location At (const std::string& relative) const { return IO::Location (GS::UniString ((fs::path (folder) / relative).string ().c_str ())); }

	static void WriteFile (const fs::path& path, const std::string& bytes)
	{
		// A file stream does not create missing folders, so they are made first. The binary mode
		// then keeps line end bytes, such as those in a PNG signature, as they are.
		fs::create_directories (path.parent_path ());
		std::ofstream (path, std::ios::binary) << bytes;
	}

	// Creates, writes and saves a part at the relative path; the saved record.
	API_LibPart MakePart (const std::string& relative, const char16_t* name, const GS::UniString& script3D)
	{
		fs::create_directories ((fs::path (folder) / relative).parent_path ());
		// The part record holds a bare pointer to the location, which therefore has to live until
		// the part is saved.
		const std::unique_ptr<IO::Location> location = std::make_unique<IO::Location> (At (relative));
		API_LibPart part {};
		part.typeID = APILib_ObjectID;
		part.isPlaceable = true;
		std::u16string text (name);
		// The record was cleared by its initializer, so the copied name is still followed by a
		// zero.
		std::copy (text.begin (), text.end (), part.docu_UName);
		part.location = location.get ();
		// A part is opened with Create, filled section by section and written out by Save;
		// AddSection has no part argument and works on the one that is open.
		EXPECT_EQ (ACAPI_LibraryPart_Create (&part), NoError);
		const API_LibPartSection threeD { API_Sect3DScript, 0 };
		EXPECT_EQ (ACAPI_LibraryPart_AddSection (&threeD, nullptr, &script3D), NoError);
		API_AddParType** pars = reinterpret_cast<API_AddParType**> (BMAllocateHandle (sizeof (API_AddParType), 2, 0));
		(*pars)[0].typeID = APIParT_Length;
		std::strcpy ((*pars)[0].name, "length");
		(*pars)[0].value.real = 0.75;
		double a = 0.6;
		double b = 0.4;
		GSHandle section = nullptr;
		// Turns the parameter list and the sizes A and B into a section in a new handle.
		// AddSection is then given that handle, where the script was given as a string; both
		// handles are freed here.
		EXPECT_EQ (ACAPI_LibraryPart_GetSect_ParamDef (&part, pars, &a, &b, nullptr, &section), NoError);
		const API_LibPartSection parameters { API_SectParamDef, 0 };
		EXPECT_EQ (ACAPI_LibraryPart_AddSection (&parameters, section, nullptr), NoError);
		BMKillHandle (&section);
		ACAPI_DisposeAddParHdl (&pars);
		EXPECT_EQ (ACAPI_LibraryPart_Save (&part), NoError);
		// The location dies with this function, so the returned record must not keep pointing to
		// it.
		part.location = nullptr;
		return part;
	}

	std::string formerDataFolder;
	fs::path data;
	IO::Location library;
	std::string folder;
};

TEST_F (EmbeddedLibraryStandInTest, ASavedPartIsAFileAndLoadedWithItsParameters)
{
	const API_LibPart saved = MakePart ("Office/Bar Box.gsm", u"Bar Box", "BLOCK A, B, length");
	ASSERT_GT (saved.index, 0);
	EXPECT_TRUE (fs::is_regular_file (fs::path (folder) / "Office" / "Bar Box.gsm"));

	API_LibPart found {};
	std::u16string name (u"Bar Box");
	std::copy (name.begin (), name.end (), found.docu_UName);
	ASSERT_EQ (ACAPI_LibraryPart_Search (&found, false), NoError);
	// The search hands over a location that the caller has to delete, as does
	// ACAPI_LibraryPart_Get further down.
	delete found.location;
	EXPECT_EQ (found.index, saved.index);
	EXPECT_STREQ (found.ownUnID, saved.ownUnID);

	double a = 0.0, b = 0.0;
	Int32 count = 0;
	API_AddParType** pars = nullptr;
	ASSERT_EQ (ACAPI_LibraryPart_GetParams (saved.index, &a, &b, &count, &pars), NoError);
	EXPECT_EQ (a, 0.6);
	EXPECT_EQ (b, 0.4);
	ASSERT_EQ (count, 3);		// A, B and length
	// A and B come first, so the part's own parameter is at index 2.
	EXPECT_STREQ ((*pars)[2].name, "length");
	EXPECT_EQ ((*pars)[2].value.real, 0.75);
	ACAPI_DisposeAddParHdl (&pars);

	// Reloading the libraries finds the file again, at the same index.
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);
	API_LibPart again {};
	again.index = saved.index;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&again), NoError);
	delete again.location;
	EXPECT_EQ (std::u16string (again.docu_UName), u"Bar Box");
}

TEST_F (EmbeddedLibraryStandInTest, WritingNeedsAnOpenPartAndAFailedSaveClosesIt)
{
	const API_LibPartSection threeD { API_Sect3DScript, 0 };
	const GS::UniString script ("BLOCK 1, 1, 1");
	// No Create has been called, so there is no open part to take the section.
	EXPECT_EQ (ACAPI_LibraryPart_AddSection (&threeD, nullptr, &script), APIERR_GENERAL);

	IO::Location location = At ("Failing.gsm");
	API_LibPart part {};
	part.typeID = APILib_ObjectID;
	part.docu_UName[0] = u'F';
	part.location = &location;
	ASSERT_EQ (ACAPI_LibraryPart_Create (&part), NoError);
	EXPECT_EQ (ACAPI_LibraryPart_Create (&part), APIERR_REFUSEDCMD) << "one part at a time";
	// The fault hits one save only: the save after the second Create goes through and leaves the
	// file.
	acstub::InjectFault ("ACAPI_LibraryPart_Save", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_LibraryPart_Save (&part), APIERR_GENERAL);
	// A failed save must leave no file behind, not even a partial one.
	EXPECT_FALSE (fs::exists (fs::path (folder) / "Failing.gsm"));
	EXPECT_EQ (ACAPI_LibraryPart_Create (&part), NoError) << "the failed save closed the part";
	EXPECT_EQ (ACAPI_LibraryPart_Save (&part), NoError);
	EXPECT_TRUE (fs::exists (fs::path (folder) / "Failing.gsm"));
}

TEST_F (EmbeddedLibraryStandInTest, ARegisteredPngIsAPicturePartAndOutsideFilesAreRefused)
{
	WriteFile (fs::path (folder) / "Pictures" / "Sign.png", std::string ("\x89PNG\r\n\x1a\n", 8) + std::string (16, '\0'));
	IO::Location location = At ("Pictures/Sign.png");
	API_LibPart part {};
	part.typeID = APILib_PictID;
	part.location = &location;
	ASSERT_EQ (ACAPI_LibraryPart_Register (&part), NoError);
	// Registering works on a file that is already there and, unlike a search, leaves the location
	// pointer as the caller set it.
	EXPECT_EQ (part.location, &location) << "the caller's location stays";
	EXPECT_EQ (part.typeID, APILib_PictID);
	EXPECT_GT (part.index, 0);
	// The picture's name is its file name without the extension.
	EXPECT_EQ (std::u16string (part.docu_UName), u"Sign");

	// Also a PNG file, but beside the library and not in it, so the refusal is about the place.
	WriteFile (data / "Elsewhere" / "Other.png", std::string ("\x89PNG\r\n\x1a\n", 8));
	IO::Location outside (GS::UniString ((data / "Elsewhere" / "Other.png").string ().c_str ()));
	part.location = &outside;
	EXPECT_EQ (ACAPI_LibraryPart_Register (&part), APIERR_REFUSEDCMD);
	WriteFile (fs::path (folder) / "notes.txt", "no part");
	IO::Location text = At ("notes.txt");
	part.location = &text;
	// This file lies inside the library but is of no kind that can be a part, hence a different
	// code from the one for a file outside.
	EXPECT_EQ (ACAPI_LibraryPart_Register (&part), APIERR_BADPARS);
}

TEST_F (EmbeddedLibraryStandInTest, DeletingUnloadsThePartsAndStaysInsideTheLibrary)
{
	const API_LibPart saved = MakePart ("Office/Box.gsm", u"Box", "BLOCK 1, 1, 1");
	const API_LibPart other = MakePart ("Other.gsm", u"Other", "BLOCK 1, 1, 1");
	GS::Array<IO::Location> items;
	items.Push (At ("Office"));
	// The first item exists and the second does not, so a call that deleted as it went would
	// already have lost Office.
	items.Push (At ("Missing.gsm"));
	EXPECT_EQ (ACAPI_LibraryManagement_DeleteEmbeddedLibItems (&items, false, true), APIERR_BADNAME);
	EXPECT_TRUE (fs::exists (fs::path (folder) / "Office" / "Box.gsm")) << "a refused batch deletes nothing";

	const IO::Location office = At ("Office");
	ASSERT_EQ (ACAPI_LibraryManagement_DeleteEmbeddedLibItem (&office, false, true), NoError);
	EXPECT_FALSE (fs::exists (fs::path (folder) / "Office"));
	API_LibPart gone {};
	gone.index = saved.index;
	// Deleting the folder also unloads the part that was in it: its index no longer leads
	// anywhere, while the index of the other part still works.
	EXPECT_EQ (ACAPI_LibraryPart_Get (&gone), APIERR_BADINDEX);
	API_LibPart kept {};
	kept.index = other.index;
	ASSERT_EQ (ACAPI_LibraryPart_Get (&kept), NoError);
	delete kept.location;

	// The library folder itself, a path that climbs out of it, and one that climbs out by way of a
	// file within it. The last two start with the library's path, so comparing the beginnings of
	// the paths would not be enough to refuse them.
	for (const std::string& path : { folder, folder + "/../outside", folder + "/Other.gsm/../.." }) {
		const IO::Location location (GS::UniString (path.c_str ()));
		EXPECT_EQ (ACAPI_LibraryManagement_DeleteEmbeddedLibItem (&location, false, true), APIERR_BADPARS) << path;
		EXPECT_EQ (ACAPI_LibraryManagement_CreateFolderInLibrary (&location), APIERR_BADPARS) << path;
	}
	EXPECT_TRUE (fs::exists (fs::path (folder) / "Other.gsm"));
}

TEST_F (EmbeddedLibraryStandInTest, CopiedFilesAreLoadedWithTheirOriginAndABadBatchCopiesNothing)
{
	const fs::path source = data / "Sources" / "Stool.gsm";
	// The quickest way to a valid part file is to save one in the library, then move it out. Its
	// name differs from the file name, so the search at the end has to go by what is in the file.
	MakePart ("Stool.gsm", u"Stool Copy", "BLOCK 1, 1, 1");
	fs::create_directories (source.parent_path ());
	fs::rename (fs::path (folder) / "Stool.gsm", source);
	// After the move the library is read again, so that the part is not still loaded from its
	// former place.
	ASSERT_EQ (ACAPI_ProjectOperation_ReloadLibraries (), NoError);

	const IO::Location target = At ("Furniture");
	const bool overwrite = false;
	GS::Array<IO::Location> files;
	files.Push (IO::Location (GS::UniString (source.string ().c_str ())));
	// A good file followed by a missing one: the check after the call shows that the good one was
	// not copied either.
	files.Push (IO::Location (GS::UniString ((data / "Sources" / "Missing.gsm").string ().c_str ())));
	ASSERT_EQ (ACAPI_LibraryManagement_CreateFolderInLibrary (&target), NoError);
	EXPECT_EQ (ACAPI_LibraryManagement_CopyFilesIntoLibrary (&target, &files, &overwrite), APIERR_BADPARS);
	EXPECT_FALSE (fs::exists (fs::path (folder) / "Furniture" / "Stool.gsm"));

	// Drops the missing file, which leaves a batch that can be copied.
	files.Pop ();
	ASSERT_EQ (ACAPI_LibraryManagement_CopyFilesIntoLibrary (&target, &files, &overwrite), NoError);
	EXPECT_TRUE (fs::exists (fs::path (folder) / "Furniture" / "Stool.gsm"));
	// The file is there from the copy just made and overwriting is off; the same call with
	// overwriting on succeeds.
	EXPECT_EQ (ACAPI_LibraryManagement_CopyFilesIntoLibrary (&target, &files, &overwrite), APIERR_NAMEALREADYUSED);
	const bool replace = true;
	EXPECT_EQ (ACAPI_LibraryManagement_CopyFilesIntoLibrary (&target, &files, &replace), NoError);

	API_LibPart found {};
	std::u16string name (u"Stool Copy");
	std::copy (name.begin (), name.end (), found.docu_UName);
	ASSERT_EQ (ACAPI_LibraryPart_Search (&found, false), NoError);
	// Takes over the location handed out by the search, so that it is freed when the test ends.
	const std::unique_ptr<IO::Location> location (found.location);
	// The loaded part has to point to the copy in the library and not to the file it was copied
	// from.
	EXPECT_EQ (fs::path (location->ToDisplayText ().ToUTF8 ()), fs::path (folder) / "Furniture" / "Stool.gsm");
}

}
