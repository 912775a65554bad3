// The stand-in's Favorites files: what each of the three formats brings back, the conflict
// policies of both interfaces, files that are not Favorites files, and the import as one step.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Favorite.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ElementCategories.hpp"
#include "Core/PropertyValueForms.hpp"
#include "Defaults/ToolDefaults.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace {

namespace fs = std::filesystem;
using ACAPI::Favorite::Favorite;
using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;
using Policy = FavoriteManager::ConflictPolicy;
using acstub::model::FavoriteData;
using acstub::model::Json;

const API_Guid InsulationThickness = APIGuidFromString ("5A4E0C11-7D2B-4F3A-8C61-3B9E2D4F1A03");

// Gives each test the sample project and an empty temporary folder, plus helpers that look
// straight into the project's data, so that results are not judged through the calls under test.
class FavoriteFilesStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
		// The process id and the test's name keep tests that run at the same time out of each
		// other's folders.
		folder = fs::temp_directory_path () / ("orvak-favorite-files-" + std::to_string (::getpid ()) + "-" +
											  ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		// A folder of the same name can be left from a run that was cut short, since process ids
		// are used again. Its files would spoil the tests that list or import whole folders.
		fs::remove_all (folder);
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		acstub::ResetStandIn ();
		std::error_code error;
		// The overload with an error code does not throw, so a file that cannot be removed does
		// not turn into a test failure.
		fs::remove_all (folder, error);
	}

	static acstub::model::ProjectState& Project () { return acstub::model::TheSession ().project; }
	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (Project ()); }

	// Gives a pointer to the project's own data, or null for an unknown name. Tests that want a
	// changed Favorite copy the data first and give the copy to ReplaceFavorite or
	// StoreNewFavorite.
	static const FavoriteData* Find (const char* name) { return acstub::model::FindFavorite (Project (), GS::UniString (name)); }

	// The project file's form of the favorite, less its name: what a file must bring back.
	static Json Settings (const char* name)
	{
		// An unknown name gives a JSON null, so a Favorite that was not imported shows up as a
		// failed comparison instead of a crash.
		const FavoriteData* data = Find (name);
		if (data == nullptr)
			return nullptr;
		Json json = acstub::model::FavoriteToJson (*data);
		// An import that renames stores "Room Tag" as "Room Tag (2)". With the name left in, the
		// two would never compare equal.
		json.erase ("name");
		return json;
	}

	// The folders come outermost first, such as Office, then Walls, and the list is empty for a
	// Favorite outside any folder. The name must exist, because the result of Find is used without
	// a check.
	static std::vector<std::string> FolderOf (const char* name)
	{
		std::vector<std::string> path;
		for (const GS::UniString& folder : acstub::model::FavoriteFolderPath (Project (), Find (name)->folder))
			path.push_back (folder.ToUTF8 ());
		return path;
	}

	// Keeps the order of the project's own list, so a comparison also shows in which order an
	// import added its Favorites.
	static std::vector<std::string> AllNames ()
	{
		std::vector<std::string> names;
		for (const acstub::model::FavoritePtr& favorite : Project ().favorites)
			names.push_back (favorite->name.ToUTF8 ());
		return names;
	}

	// The sample's wall Favorite with a property value and a category value too, in Office/Walls.
	void FillAndFileTheWall ()
	{
		acstub::model::ProjectState& project = Project ();
		FavoriteData wall = *Find ("Exterior Wall 300");
		API_Property property {};
		property.definition = *acstub::model::FindPropertyDefinition (project, InsulationThickness);
		// The status must say that there is a value, and the variant's type must fit the member
		// that is filled: a real number in doubleValue, here 0.12.
		property.status = API_Property_HasValue;
		property.value.variantStatus = API_VariantStatusNormal;
		property.value.singleVariant.variant.type = API_PropertyRealValueType;
		property.value.singleVariant.variant.doubleValue = 0.12;
		wall.properties.push_back (property);
		ASSERT_FALSE (project.categories.empty ());
		ASSERT_FALSE (project.categories[0].values.empty ());
		// The order is category first, then one of that category's own values.
		wall.categoryValues.push_back ({ project.categories[0].category.guid, project.categories[0].values[0].guid });
		acstub::model::ReplaceFavorite (project, wall);
		ASSERT_EQ (InCommand ([&] () -> GSErrCode {
			const FavoriteFolder office = manager.CreateFolder (manager.GetRootFolder ().Unwrap (), "Office").Unwrap ();
			// Office has to be made first, because its handle is the parent that Walls is created
			// in.
			const FavoriteFolder walls = manager.CreateFolder (office, "Walls").Unwrap ();
			return manager.MoveFavorite (manager.GetFavoriteByName ("Exterior Wall 300").Unwrap (), walls).IsOk () ? NoError : APIERR_GENERAL;
		}), NoError);
	}

	// For changes made as preparation, such as folders or erased Favorites. The imports under test
	// are called without it, as they open their own step.
	static GSErrCode InCommand (const std::function<GSErrCode ()>& change) { return ACAPI_CallCommand ("Test", change); }

	// Each name must exist, because the lookup is unwrapped without a check. The handles keep the
	// order of the names.
	static std::vector<Favorite> Handles (std::initializer_list<const char*> names)
	{
		std::vector<Favorite> favorites;
		for (const char* name : names)
			favorites.push_back (manager.GetFavoriteByName (name).Unwrap ());
		return favorites;
	}

	// Builds a path inside the test's folder and creates nothing there, so it serves for output
	// files, missing files and folders alike.
	IO::Location At (const std::string& name) const { return IO::Location (GS::UniString ((folder / name).string ())); }

	// The stream is a temporary that closes at the end of the statement, so the file is complete
	// before the next line imports it. Binary mode keeps the bytes as given.
	void Write (const std::string& name, const std::string& text) const { std::ofstream (folder / name, std::ios::binary) << text; }

	static std::string Read (const fs::path& path)
	{
		// A file that cannot be opened reads as empty text, which then fails the caller's search
		// for its content.
		std::ifstream in (path, std::ios::binary);
		return std::string (std::istreambuf_iterator<char> (in), std::istreambuf_iterator<char> ());
	}

	// The defaults import to no particular folder and ignore the stored ones. A caller that does
	// not ask for the conflicting name still has a string passed on for it.
	static GSErrCode ImportPrefs (const IO::Location& location, API_FavoriteNameConflictResolutionPolicy policy,
								  const API_FavoriteFolderHierarchy& target = {}, bool importFolders = false, GS::UniString* conflict = nullptr)
	{
		GS::UniString ignored;
		return ACAPI_Favorite_Import (location, target, importFolders, policy, conflict != nullptr ? conflict : &ignored);
	}

	// Shared by the tests and static, so that static helpers such as Handles can use it. What the
	// tests change is in the project, which SetUp opens anew.
	static inline const FavoriteManager manager { ACAPI_GetToken () };
	fs::path folder;
};

// ---- what the files bring back -------------------------------------------------------------------

enum class Format { PrefsFile, PrefsFolder, Xml, Legacy };

// Exports two Favorites in each format, imports them beside the originals under new names, and
// compares the settings. Between them the wall and the door cover properties, category values,
// classifications and a marker.
TEST_F (FavoriteFilesStandInTest, EachFormatBringsBackTheWholeFavorite)
{
	FillAndFileTheWall ();
	ASSERT_TRUE (Broken ().empty ());
	const std::vector<const char*> names { "Exterior Wall 300", "Entrance Door" };
	struct Case {
		Format format;
		// A single .prefs file and the older list bring the wall back outside any folder; the two
		// formats that write a folder of files bring back Office and Walls.
		bool   keepsFolders;
	};
	for (const Case& c : { Case { Format::PrefsFile, false }, Case { Format::PrefsFolder, true }, Case { Format::Xml, true }, Case { Format::Legacy, false } }) {
		SCOPED_TRACE (int (c.format));
		const Json wall = Settings ("Exterior Wall 300");
		const Json door = Settings ("Entrance Door");
		// If one of these parts were missing from the original, the comparison below would pass
		// without showing that the format carries it.
		ASSERT_FALSE (wall["properties"].empty ());
		ASSERT_FALSE (wall["categoryValues"].empty ());
		ASSERT_FALSE (wall["classifications"].empty ());
		ASSERT_TRUE (door.contains ("marker"));
		// Each format writes under its own name, out0 to out3, so no import can pick up the files
		// of the one before.
		const std::string where = "out" + std::to_string (int (c.format));
		switch (c.format) {
			case Format::PrefsFile:
			case Format::PrefsFolder: {
				GS::Array<GS::UniString> listed;
				for (const char* name : names)
					listed.Push (name);
				// The ending chooses the form: out0.prefs becomes one file, while out1 without an
				// ending becomes a folder of files.
				const IO::Location location = At (where + (c.format == Format::PrefsFile ? ".prefs" : ""));
				ASSERT_EQ (ACAPI_Favorite_Export (location, &listed), NoError);
				// The stored folders are asked for in both forms, so the difference in
				// keepsFolders comes from the form and not from the arguments.
				ASSERT_EQ (ImportPrefs (location, API_FavoriteAppend, {}, true), NoError);
				break;
			}
			case Format::Xml:
				ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Exterior Wall 300", "Entrance Door" }), At (where)).IsOk ());
				// Without a target folder, the manager puts each Favorite into the folders stored
				// in its file.
				ASSERT_TRUE (manager.ImportAllFavorites (At (where), Policy::RenameNew, std::nullopt).IsOk ());
				break;
			case Format::Legacy: {
				// A variable, because the export can change the location it is given, and the
				// import must read from the place that was written.
				IO::Location location = At (where + ".prf");
				ASSERT_TRUE (manager.ExportFavoritesToLegacyPRF (Handles ({ "Exterior Wall 300", "Entrance Door" }), location).IsOk ());
				ASSERT_TRUE (manager.ImportFavoritesFromLegacyPRF (location, Policy::RenameNew, std::nullopt).IsOk ());
				break;
			}
		}
		EXPECT_EQ (Settings ("Exterior Wall 300 (2)"), wall);
		EXPECT_EQ (Settings ("Entrance Door (2)"), door);
		EXPECT_EQ (FolderOf ("Exterior Wall 300 (2)"), c.keepsFolders ? std::vector<std::string> ({ "Office", "Walls" }) : std::vector<std::string> ());
		EXPECT_TRUE (Broken ().empty ());
		// Back to the project as it was, for the next format.
		std::string title;
		// The undo also frees the names: without it the second format would bring in "Exterior
		// Wall 300 (3)", and the checks for "(2)" would look at the first import.
		ASSERT_EQ (acstub::UndoLastStep (title), NoError);
		EXPECT_EQ (title, "Import Favorites");
		EXPECT_EQ (Find ("Exterior Wall 300 (2)"), nullptr);
	}
}

TEST_F (FavoriteFilesStandInTest, ExportWritesFilesNamedAfterTheFavorites)
{
	// A null list of names means every Favorite in the project.
	ASSERT_EQ (ACAPI_Favorite_Export (At ("Prefs"), nullptr), NoError);
	ASSERT_TRUE (manager.ExportFavorites (manager.GetAllFavorites ().Unwrap (), At ("Xml")).IsOk ());
	for (const char* folderName : { "Prefs", "Xml" }) {
		// One side has to be a std::string, since comparing two character pointers would compare
		// addresses and not text.
		const std::string extension = folderName == std::string ("Prefs") ? ".prefs" : ".xml";
		// A directory is listed in no fixed order, so both sides are sets.
		std::set<std::string> files;
		for (const fs::directory_entry& entry : fs::directory_iterator (folder / folderName))
			files.insert (entry.path ().filename ().string ());
		std::set<std::string> expected;
		for (const char* name : { "Exterior Wall 300", "Floor Slab 200", "Entrance Door", "Casement 120", "Room Tag", "Dimension 1_50" })
			expected.insert (name + extension);
		EXPECT_EQ (files, expected) << folderName;
	}
	const std::string document = Read (folder / "Xml" / "Room Tag.xml");
	EXPECT_NE (document.find ("<Favorite version=\"1\" name=\"Room Tag\">"), std::string::npos) << document;
	EXPECT_NE (document.find ("\"type\":\"Label\""), std::string::npos) << document;

	// One file with every Favorite; the older list gets its extension, and the caller its location.
	ASSERT_EQ (ACAPI_Favorite_Export (At ("All.prefs"), nullptr), NoError);
	EXPECT_TRUE (fs::is_regular_file (folder / "All.prefs"));
	// Given without an ending. The export adds .prf and writes the new path back into this
	// variable, which is why it cannot be a temporary.
	IO::Location legacy = At ("Old");
	ASSERT_TRUE (manager.ExportFavoritesToLegacyPRF (Handles ({ "Room Tag" }), legacy).IsOk ());
	GS::UniString written;
	legacy.ToPath (&written);
	EXPECT_EQ (written.ToUTF8 (), (folder / "Old.prf").string ());
	EXPECT_TRUE (fs::is_regular_file (folder / "Old.prf"));
}

TEST_F (FavoriteFilesStandInTest, NamesThatMeetAsFileNamesGetNumbers)
{
	// One copy is stored three times with just the name changed. The names differ in the project
	// but not all of them can be file names.
	FavoriteData copy = *Find ("Room Tag");
	copy.name = "Room/Tag";
	acstub::model::StoreNewFavorite (Project (), copy);
	copy.name = "Room:Tag";
	acstub::model::StoreNewFavorite (Project (), copy);
	copy.name = "..";
	acstub::model::StoreNewFavorite (Project (), copy);
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Room/Tag", "Room:Tag", ".." }), At ("Xml")).IsOk ());
	// The slash and the colon both become an underscore, so two names meet as Room_Tag; the first
	// exported keeps it and the second gets " (2)". The name made of two dots gets an underscore
	// in front, so that it cannot stand for the parent folder.
	EXPECT_TRUE (fs::is_regular_file (folder / "Xml" / "Room_Tag.xml"));
	EXPECT_TRUE (fs::is_regular_file (folder / "Xml" / "Room_Tag (2).xml"));
	EXPECT_TRUE (fs::is_regular_file (folder / "Xml" / "_...xml"));
	// The names come back from the files, not from the file names.
	ASSERT_TRUE (manager.ImportAllFavorites (At ("Xml"), Policy::RenameNew, std::nullopt).IsOk ());
	// The originals are still in the project, so the number is added to the full name with its
	// slash or colon, not to the name of the file.
	EXPECT_NE (Find ("Room/Tag (2)"), nullptr);
	EXPECT_NE (Find ("Room:Tag (2)"), nullptr);
	EXPECT_NE (Find (".. (2)"), nullptr);
}

TEST_F (FavoriteFilesStandInTest, RefusedExportsWriteNothing)
{
	GS::Array<GS::UniString> names;
	names.Push ("Room Tag");
	// The valid name comes first, so an export that wrote as it went would leave output behind
	// before it reached this one.
	names.Push ("No Such Favorite");
	EXPECT_EQ (ACAPI_Favorite_Export (At ("Some.prefs"), &names), APIERR_BADNAME);
	EXPECT_EQ (ACAPI_Favorite_Export (At ("SomeFolder"), &names), APIERR_BADNAME);
	// A path must be absolute, and as the next line shows, the folder that a file goes into must
	// exist; the export does not make it.
	EXPECT_EQ (ACAPI_Favorite_Export (IO::Location (GS::UniString ("relative.prefs")), nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Favorite_Export (At ("missing/All.prefs"), nullptr), APIERR_BADPARS);
	// A plain file stands where the export needs a folder.
	Write ("AFile", "x");
	EXPECT_EQ (manager.ExportFavorites (manager.GetAllFavorites ().Unwrap (), At ("AFile")).UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_FALSE (fs::exists (folder / "Some.prefs"));
	EXPECT_FALSE (fs::exists (folder / "SomeFolder"));
	EXPECT_FALSE (fs::exists (folder / "missing"));

	// A handle onto a Favorite that is gone.
	const std::vector<Favorite> handles = Handles ({ "Room Tag", "Casement 120" });
	ASSERT_EQ (InCommand ([] () -> GSErrCode {
		acstub::model::EraseFavorite (Project (), Find ("Casement 120")->id);
		return NoError;
	}), NoError);
	EXPECT_EQ (manager.ExportFavorites (handles, At ("Xml")).UnwrapErr ().code, APIERR_BADID);
	// Room Tag has a valid handle and comes first, so the missing file shows that the handles are
	// checked before anything is written.
	EXPECT_FALSE (fs::exists (folder / "Xml" / "Room Tag.xml"));
}

// ---- conflicts -----------------------------------------------------------------------------------

TEST_F (FavoriteFilesStandInTest, ConflictPoliciesOfBothInterfaces)
{
	// Room Tag is named before Casement 120, the reverse of their order by file name, so the two
	// interfaces give results that can be told apart.
	GS::Array<GS::UniString> names;
	names.Push ("Room Tag");
	names.Push ("Casement 120");
	ASSERT_EQ (ACAPI_Favorite_Export (At ("Two.prefs"), &names), NoError);
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Room Tag", "Casement 120" }), At ("Xml")).IsOk ());
	// Both are taken before any round runs: the names in project order, and Room Tag's settings as
	// the files hold them.
	const std::vector<std::string> sample = AllNames ();
	const Json roomTag = Settings ("Room Tag");

	// The project's Room Tag, changed since the export; overwriting gives back what the file has.
	const auto changeRoomTag = [] () {
		FavoriteData changed = *Find ("Room Tag");
		// The project's version now differs from the file's, so the settings show which of the two
		// an import has kept.
		changed.element.header.layer = 7;
		acstub::model::ReplaceFavorite (Project (), changed);
	};
	// Pairs the policies of the two interfaces that must act alike. The flags tell whether
	// numbered copies are added or the project's own settings replaced.
	struct Case {
		const char*                              name;
		API_FavoriteNameConflictResolutionPolicy cPolicy;
		Policy                                   objectPolicy;
		GSErrCode                                code;
		bool                                     added;
		bool                                     overwritten;
	};
	for (const Case& c : { Case { "Error", API_FavoriteError, Policy::Error, APIERR_NAMEALREADYUSED, false, false },
						   Case { "Skip", API_FavoriteSkip, Policy::Skip, NoError, false, false },
						   Case { "Overwrite", API_FavoriteOverwrite, Policy::OverwriteExisting, NoError, false, true },
						   Case { "Append", API_FavoriteAppend, Policy::RenameNew, NoError, true, false } })
		for (bool c_api : { true, false }) {
			SCOPED_TRACE (std::string (c.name) + (c_api ? " C" : " object"));
			// Repeated in each round, so that every import meets a version that differs from the
			// file, whatever the round before did.
			changeRoomTag ();
			const Json changed = Settings ("Room Tag");
			// Overwriting replaces the settings but leaves the Favorite in the project's folder.
			const UInt64 folderBefore = Find ("Room Tag")->folder;
			GS::UniString conflict;
			GSErrCode code = NoError;
			if (c_api) {
				code = ImportPrefs (At ("Two.prefs"), c.cPolicy, {}, false, &conflict);
				EXPECT_EQ (conflict.ToUTF8 (), "Room Tag");	// the first that collided, under every policy
			} else {
				ACAPI::Result<void> imported = manager.ImportAllFavorites (At ("Xml"), c.objectPolicy, std::nullopt);
				code = imported.IsOk () ? NoError : imported.UnwrapErr ().code;
			}
			EXPECT_EQ (code, c.code);
			// The .prefs file keeps the order it was given; the folder's files come in the order of their names.
			std::vector<std::string> expected = sample;
			if (c.added)
				for (const char* name : c_api ? std::vector<const char*> { "Room Tag (2)", "Casement 120 (2)" }
											  : std::vector<const char*> { "Casement 120 (2)", "Room Tag (2)" })
					expected.push_back (name);
			EXPECT_EQ (AllNames (), expected);
			EXPECT_EQ (Settings ("Room Tag"), c.overwritten ? roomTag : changed);
			EXPECT_EQ (Find ("Room Tag")->folder, folderBefore);
			EXPECT_TRUE (Broken ().empty ());
			std::string title;
			// Error and Skip bring nothing in and leave no step, so an undo after them would not
			// belong to this round. After the other two policies it restores the changed Room Tag
			// and the sample's names.
			if (code == NoError && c.cPolicy != API_FavoriteSkip) {
				ASSERT_EQ (acstub::UndoLastStep (title), NoError);
			}
		}
}

TEST_F (FavoriteFilesStandInTest, AppendCountsPastTakenNumbersAndNamesWithinTheImport)
{
	// Both exports write a file called Room Tag.xml, so they need separate folders.
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Room Tag" }), At ("A")).IsOk ());
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Room Tag" }), At ("B")).IsOk ());
	// The first file is listed twice. With Room Tag already in the project, the three imports must
	// count on to (2), (3) and (4), each seeing the names that those before it took.
	std::vector<IO::Location> files { At ("A/Room Tag.xml"), At ("B/Room Tag.xml"), At ("A/Room Tag.xml") };
	ASSERT_TRUE (manager.ImportFavorites (files, Policy::RenameNew, std::nullopt).IsOk ());
	EXPECT_NE (Find ("Room Tag (2)"), nullptr);
	EXPECT_NE (Find ("Room Tag (3)"), nullptr);
	EXPECT_NE (Find ("Room Tag (4)"), nullptr);
	// Under Error, a name the import itself brings twice collides too, and nothing comes in.
	FavoriteData fresh = *Find ("Room Tag");
	// Stored, exported and erased again, so that the file exists but the project has no such name.
	// The collision below can then come only from the file being listed twice.
	fresh.name = "Fresh Tag";
	acstub::model::StoreNewFavorite (Project (), fresh);
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Fresh Tag" }), At ("C")).IsOk ());
	ASSERT_EQ (InCommand ([] () -> GSErrCode {
		acstub::model::EraseFavorite (Project (), Find ("Fresh Tag")->id);
		return NoError;
	}), NoError);
	const size_t before = Project ().favorites.size ();
	ACAPI::Result<void> twice = manager.ImportFavorites ({ At ("C/Fresh Tag.xml"), At ("C/Fresh Tag.xml") }, Policy::Error, std::nullopt);
	ASSERT_TRUE (twice.IsErr ());
	EXPECT_EQ (twice.UnwrapErr ().code, APIERR_NAMEALREADYUSED);
	EXPECT_EQ (twice.UnwrapErr ().text.ToUTF8 (), "A Favorite named 'Fresh Tag' exists already.");
	// The first of the two had no conflict of its own, yet it is not kept either: the import takes
	// everything or nothing.
	EXPECT_EQ (Project ().favorites.size (), before);
}

// ---- where imports go ----------------------------------------------------------------------------

TEST_F (FavoriteFilesStandInTest, TargetFoldersOfBothInterfaces)
{
	// Puts the wall into Office and Walls, so that stored folders can be told from the target's.
	FillAndFileTheWall ();
	ASSERT_EQ (ACAPI_Favorite_Export (At ("Prefs"), nullptr), NoError);
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Exterior Wall 300" }), At ("Xml")).IsOk ());

	// The C import makes the folders it is given.
	API_FavoriteFolderHierarchy target;
	target.Push ("In");
	target.Push ("Here");
	// A single .prefs file goes to the target itself, even with the stored folders asked for.
	ASSERT_EQ (ImportPrefs (At ("Prefs/Exterior Wall 300.prefs"), API_FavoriteAppend, target, true), NoError);
	EXPECT_EQ (FolderOf ("Exterior Wall 300 (2)"), std::vector<std::string> ({ "In", "Here" }));
	// With a folder and importFolders, the stored folders go below the target.
	ASSERT_EQ (ImportPrefs (At ("Prefs"), API_FavoriteAppend, target, true), NoError);
	EXPECT_EQ (FolderOf ("Exterior Wall 300 (3)"), std::vector<std::string> ({ "In", "Here", "Office", "Walls" }));
	EXPECT_EQ (FolderOf ("Room Tag (2)"), std::vector<std::string> ({ "In", "Here" }));

	// The manager takes an existing folder, or none for the stored ones.
	const FavoriteFolder office = manager.GetRootFolder ().Unwrap ().GetSubFolders ()[0];
	ASSERT_TRUE (manager.ImportAllFavorites (At ("Xml"), Policy::RenameNew, office).IsOk ());
	// A given target replaces the stored folders here: the wall lands in Office and not in a Walls
	// below it.
	EXPECT_EQ (FolderOf ("Exterior Wall 300 (4)"), std::vector<std::string> ({ "Office" }));
	ASSERT_TRUE (manager.ImportAllFavorites (At ("Xml"), Policy::RenameNew, std::nullopt).IsOk ());
	EXPECT_EQ (FolderOf ("Exterior Wall 300 (5)"), std::vector<std::string> ({ "Office", "Walls" }));
	EXPECT_TRUE (Broken ().empty ());

	// A folder deleted since its handle was taken.
	std::optional<FavoriteFolder> deleted;
	ASSERT_EQ (InCommand ([&] () -> GSErrCode {
		// Created and deleted in one command, which leaves a handle whose folder no longer exists.
		deleted = manager.CreateFolder (manager.GetRootFolder ().Unwrap (), "Gone").Unwrap ();
		return manager.DeleteFavoriteFolder (*deleted).IsOk () ? NoError : APIERR_GENERAL;
	}), NoError);
	const size_t before = Project ().favorites.size ();
	EXPECT_EQ (manager.ImportAllFavorites (At ("Xml"), Policy::RenameNew, deleted).UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (Project ().favorites.size (), before);
}

TEST_F (FavoriteFilesStandInTest, ImportIsOneStepOrPartOfTheCallersStep)
{
	ASSERT_EQ (ACAPI_Favorite_Export (At ("All.prefs"), nullptr), NoError);
	// The steps are counted from here, so the test does not depend on how many the project starts
	// with.
	const size_t steps = acstub::GetUndoSteps ().size ();
	ASSERT_EQ (ImportPrefs (At ("All.prefs"), API_FavoriteAppend), NoError);
	ASSERT_EQ (acstub::GetUndoSteps ().size (), steps + 1);
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Import Favorites");
	// The sample's six Favorites and six numbered copies.
	EXPECT_EQ (Project ().favorites.size (), 12u);

	// Inside a step of the caller, the import opens none of its own: the list grows by one step,
	// under the caller's title, and six more copies make 18.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Outer", [&] () { return ImportPrefs (At ("All.prefs"), API_FavoriteAppend); }), NoError);
	EXPECT_EQ (acstub::GetUndoSteps ().back ().title, "Outer");
	EXPECT_EQ (acstub::GetUndoSteps ().size (), steps + 2);
	EXPECT_EQ (Project ().favorites.size (), 18u);
	std::string title;
	// The first undo takes back the outer step and the second the plain import, which leaves the
	// six originals.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (AllNames ().size (), 6u);

	// Nothing to import opens no step.
	ASSERT_EQ (ImportPrefs (At ("All.prefs"), API_FavoriteSkip), NoError);
	// The same count as before the two undos, so undone steps remain in this list, and the import
	// that skipped everything added none.
	EXPECT_EQ (acstub::GetUndoSteps ().size (), steps + 2);
}

// ---- files that are not Favorites files ------------------------------------------------------------

TEST_F (FavoriteFilesStandInTest, ForeignOrBrokenFilesImportNothing)
{
	ASSERT_TRUE (manager.ExportFavorites (Handles ({ "Room Tag" }), At ("Good")).IsOk ());
	const std::string good = Read (folder / "Good" / "Room Tag.xml");
	// Swaps the first match of a piece of the good file. If the piece is not there the test fails,
	// so a case cannot pass off the unchanged file as a broken one.
	const auto replaced = [&] (const std::string& from, const std::string& to) {
		std::string text = good;
		const size_t at = text.find (from);
		EXPECT_NE (at, std::string::npos) << from;
		return at == std::string::npos ? text : text.replace (at, from.size (), to);
	};
	struct Case {
		const char* name;
		std::string text;
	};
	// Most cases differ from the good file in one place, so the refusal can be put down to that
	// place. DeepSettings nests 300 arrays, which is valid JSON but deeper than the import
	// accepts.
	const std::vector<Case> cases {
		{ "NotXml", "{\"favorites\": []}" },
		{ "Empty", "" },
		{ "OtherRoot", replaced ("<Favorite version", "<FavoriteX version") },
		{ "OtherLayout", "<?xml version=\"1.0\"?><FavoritePreferences version=\"1\"></FavoritePreferences>" },
		{ "OtherVersion", replaced ("version=\"1\"", "version=\"2\"") },
		{ "NoName", replaced (" name=\"Room Tag\"", "") },
		{ "UnknownAttribute", replaced (" name=\"Room Tag\"", " name=\"Room Tag\" colour=\"red\"") },
		{ "UnknownElement", replaced ("<Settings>", "<Preview/><Settings>") },
		{ "SettingsNotJson", replaced ("<Settings>{", "<Settings>[{") },
		{ "UnknownType", replaced ("\"type\":\"Label\"", "\"type\":\"Spaceship\"") },
		{ "DeepSettings", replaced ("<Settings>{", "<Settings>{\"x\":" + std::string (300, '[') + std::string (300, ']') + ",") },
		{ "EmptyFolderName", replaced ("<Settings>", "<Folder><Name></Name></Folder><Settings>") },
		{ "EntityDeclared", "<?xml version=\"1.0\"?><!DOCTYPE Favorite [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>" + good.substr (good.find ("<Favorite")) },
	};
	const size_t before = Project ().favorites.size ();
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		fs::remove_all (folder / "Mixed");
		fs::create_directories (folder / "Mixed");
		// The good file sorts before the broken one, so an import that stored files as it read
		// them would leave a Favorite behind.
		fs::copy_file (folder / "Good" / "Room Tag.xml", folder / "Mixed" / "A.xml");
		std::ofstream (folder / "Mixed" / "B.xml", std::ios::binary) << c.text;
		ACAPI::Result<void> imported = manager.ImportAllFavorites (At ("Mixed"), Policy::RenameNew, std::nullopt);
		if (std::string (c.name) == "EntityDeclared") {
			// Read without its DTD: the entity is never looked up, and the Favorite reads as it is.
			ASSERT_TRUE (imported.IsOk ());
			std::string title;
			// This case does import, so it is undone to bring the count back to the one that later
			// cases compare with.
			ASSERT_EQ (acstub::UndoLastStep (title), NoError);
			continue;
		}
		ASSERT_TRUE (imported.IsErr ());
		EXPECT_EQ (imported.UnwrapErr ().code, APIERR_BADPARS);
		// With two files in the folder, the message has to say which of them was refused.
		EXPECT_NE (imported.UnwrapErr ().text.ToUTF8 ().find ("B.xml"), std::string::npos) << imported.UnwrapErr ().text.ToUTF8 ();
		EXPECT_EQ (Project ().favorites.size (), before);
	}
	// A .prefs file given to the older list's import, and a missing file.
	ASSERT_EQ (ACAPI_Favorite_Export (At ("All.prefs"), nullptr), NoError);
	// The file is a good one of another format, so the older list's import must judge by what it
	// finds and not merely by whether it can read the file.
	EXPECT_EQ (manager.ImportFavoritesFromLegacyPRF (At ("All.prefs"), Policy::RenameNew, std::nullopt).UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (ImportPrefs (At ("Missing.prefs"), API_FavoriteAppend), APIERR_BADPARS);
	EXPECT_EQ (manager.ImportFavorites ({ At ("Missing.xml") }, Policy::RenameNew, std::nullopt).UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (Project ().favorites.size (), before);
}

TEST_F (FavoriteFilesStandInTest, WhatTheProjectLacksIsLeftOut)
{
	const std::string unknown = "7E570000-0000-4000-8000-000000000099";
	// The expected result: the settings of a Favorite that the project can hold in full.
	const Json wall = Settings ("Exterior Wall 300");
	Json settings = wall;
	// Each list gets one more entry with guids that the project does not have, behind the entries
	// it knows.
	settings["classifications"].push_back ({ { "system", unknown }, { "item", unknown } });
	settings["categoryValues"].push_back ({ { "category", unknown }, { "value", unknown } });
	settings["properties"].push_back ({ { "definition", unknown }, { "name", "Foreign" }, { "isDefault", false }, { "value", "x" } });
	// The JSON goes into the element as it is, without escaping, so the wall's settings must not
	// contain a less-than sign or an ampersand.
	Write ("Foreign.xml", "<?xml version=\"1.0\"?>\n<Favorite version=\"1\" name=\"Foreign Wall\"><Settings>" + settings.dump () + "</Settings></Favorite>\n");
	ASSERT_TRUE (manager.ImportFavorites ({ At ("Foreign.xml") }, Policy::Error, std::nullopt).IsOk ());
	// Equal settings show both halves: the unknown entries are gone and the known ones are still
	// there. Policy::Error does not object, as it is about names that are taken.
	EXPECT_EQ (Settings ("Foreign Wall"), wall);
	EXPECT_TRUE (Broken ().empty ());
}

// ---- fault injection -----------------------------------------------------------------------------

TEST_F (FavoriteFilesStandInTest, EveryCallTakesAnInjectedFault)
{
	// The files to import are written before any fault is set, so that the import cases would
	// succeed if no fault were injected.
	ASSERT_EQ (ACAPI_Favorite_Export (At ("All.prefs"), nullptr), NoError);
	ASSERT_TRUE (manager.ExportFavorites (manager.GetAllFavorites ().Unwrap (), At ("Xml")).IsOk ());
	IO::Location legacy = At ("Old.prf");
	ASSERT_TRUE (manager.ExportFavoritesToLegacyPRF (manager.GetAllFavorites ().Unwrap (), legacy).IsOk ());
	const std::vector<Favorite> all = manager.GetAllFavorites ().Unwrap ();
	struct Case {
		const char*                       function;
		std::function<GSErrCode ()>       call;
	};
	// Brings the manager's results to the plain error code that the C calls return, so one
	// comparison serves both interfaces.
	const auto code = [] (const ACAPI::Result<void>& result) { return result.IsOk () ? NoError : result.UnwrapErr ().code; };
	const std::vector<Case> cases {
		{ "ACAPI_Favorite_Import", [&] { return ImportPrefs (At ("All.prefs"), API_FavoriteAppend); } },
		{ "ACAPI_Favorite_Export", [&] { return ACAPI_Favorite_Export (At ("Again.prefs"), nullptr); } },
		{ "ACAPI::Favorite::FavoriteManager::ImportFavorites", [&] { return code (manager.ImportFavorites ({ At ("Xml/Room Tag.xml") }, Policy::RenameNew, std::nullopt)); } },
		{ "ACAPI::Favorite::FavoriteManager::ImportAllFavorites", [&] { return code (manager.ImportAllFavorites (At ("Xml"), Policy::RenameNew, std::nullopt)); } },
		{ "ACAPI::Favorite::FavoriteManager::ImportFavoritesFromLegacyPRF", [&] { return code (manager.ImportFavoritesFromLegacyPRF (At ("Old.prf"), Policy::RenameNew, std::nullopt)); } },
		{ "ACAPI::Favorite::FavoriteManager::ExportFavorites", [&] { return code (manager.ExportFavorites (all, At ("Again"))); } },
		{ "ACAPI::Favorite::FavoriteManager::ExportFavoritesToLegacyPRF", [&] {
			// The export needs a variable it can write the final location into.
			IO::Location again = At ("Again.prf");
			return code (manager.ExportFavoritesToLegacyPRF (all, again));
		} },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.function);
		// The fault is set under the name of the function that the case calls, and its code must
		// come back from that call unchanged.
		acstub::InjectFault (c.function, APIERR_REFUSEDCMD);
		EXPECT_EQ (c.call (), APIERR_REFUSEDCMD);
		EXPECT_EQ (Project ().favorites.size (), 6u);
		// The export cases write to names beginning with Again, which nothing else in the test
		// uses, so any of them on disk would come from a call that should have failed.
		EXPECT_FALSE (fs::exists (folder / "Again.prefs") || fs::exists (folder / "Again") || fs::exists (folder / "Again.prf"));
		// Drops a fault that the call did not use up, so it cannot reach the next case.
		acstub::ClearFaults ();
	}
}

}
