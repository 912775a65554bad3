// The stand-in's Favorites store under both interfaces: the folder tree and its changes, handles
// onto deleted folders and Favorites, the listing calls, the project file, undo, and previews.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Favorite.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using ACAPI::Favorite::Favorite;
using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;
using ACAPI::Result;

// Every test begins with the sample project opened afresh, so a folder made or a Favorite moved in
// one test cannot reach the next. The helpers make their changes through the C++ manager and read
// folder paths back through the C call, so that both interfaces are held to the same tree.
class FavoritesStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Answers the complaints of the domain checks on the session's project, an empty list when all
	// rules hold. Tests compare it with an empty vector instead of asking for a flag, so a failure
	// prints the complaints themselves.
	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }

	// Runs the changes as a named command, as the folder commands do.
	static GSErrCode InCommand (const std::function<GSErrCode ()>& change) { return ACAPI_CallCommand ("Test", change); }

	// Asks the manager anew on each call, so it also gives the right root after a test has opened
	// another project text.
	static FavoriteFolder Root () { return manager.GetRootFolder ().Unwrap (); }

	// Creates the folder inside a named command, since CreateFolder outside one is refused with
	// APIERR_NEEDSUNDOSCOPE.
	static FavoriteFolder NewFolder (const FavoriteFolder& parent, const char* name)
	{
		// The command's function can answer only an error code, so the new folder's handle leaves
		// through this captured optional.
		std::optional<FavoriteFolder> made;
		EXPECT_EQ (InCommand ([&] () -> GSErrCode {
			ACAPI::Result<FavoriteFolder> created = manager.CreateFolder (parent, name);
			if (created.IsErr ())
				return created.UnwrapErr ().code;
			made = created.Unwrap ();
			return NoError;
		}), NoError);
		return *made;
	}

	// Keeps the order of the list, so comparing two results checks the order as well as the names.
	static std::vector<std::string> Names (const std::vector<FavoriteFolder>& folders)
	{
		std::vector<std::string> names;
		for (const FavoriteFolder& folder : folders)
			names.push_back (folder.GetName ().Unwrap ().ToUTF8 ());
		return names;
	}

	static std::vector<std::string> Names (const std::vector<Favorite>& favorites)
	{
		std::vector<std::string> names;
		for (const Favorite& favorite : favorites)
			names.push_back (favorite.GetName ().Unwrap ().ToUTF8 ());
		return names;
	}

	// Gives the path from the outermost folder inwards, such as { "Office", "Walls" }, and an
	// empty path for a Favorite in the root. It reads through ACAPI_Favorite_Get, so a move made
	// with the manager is checked from the other interface.
	static std::vector<std::string> FolderOfFavorite (const char* name)
	{
		API_Favorite favorite {};
		favorite.name = name;
		// The folder part is optional and gets filled only if it holds a value before the call.
		// Without this line there would be no path to read below.
		favorite.folder = GS::Array<GS::UniString> ();
		EXPECT_EQ (ACAPI_Favorite_Get (&favorite), NoError);
		std::vector<std::string> path;
		for (const GS::UniString& folder : favorite.folder.Get ())
			path.push_back (folder.ToUTF8 ());
		return path;
	}

	// One manager serves all tests and is not tied to a project: it goes on working after each
	// reset and reopening. It needs the token of ACAPI_GetToken, as one built on an empty token
	// answers APIERR_BADPARS.
	static inline const FavoriteManager manager { ACAPI_GetToken () };
};

TEST_F (FavoritesStandInTest, SampleFavoritesLieInTheRootInListOrder)
{
	const FavoriteFolder root = Root ();
	EXPECT_TRUE (root.IsRoot ().Unwrap ());
	EXPECT_EQ (root.GetName ().Unwrap (), "");
	// The root answers an error for its parent, not itself or an empty handle, so code that walks
	// upwards must ask IsRoot or check the Result.
	EXPECT_TRUE (root.GetParentFolder ().IsErr ());
	EXPECT_TRUE (root.GetSubFolders ().empty ());
	// With no folders yet, the root's own list and the list of all Favorites must agree in content
	// and in order.
	EXPECT_EQ (Names (root.GetFavorites ()), Names (manager.GetAllFavorites ().Unwrap ()));
	EXPECT_EQ (Names (manager.GetAllFavorites ().Unwrap ()).size (), 6u);
	EXPECT_EQ (FolderOfFavorite ("Exterior Wall 300"), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, FoldersKeepOrderAndEqualSiblingNames)
{
	// The tree built here is Office with Walls inside it, next to a second, empty Office. Creating
	// a folder accepts a name that a sibling already has, while renaming one to a sibling's name
	// is refused with APIERR_NAMEALREADYUSED.
	const FavoriteFolder office = NewFolder (Root (), "Office");
	NewFolder (Root (), "Office");
	const FavoriteFolder walls = NewFolder (office, "Walls");
	EXPECT_EQ (Names (Root ().GetSubFolders ()), (std::vector<std::string> { "Office", "Office" }));
	// Folders are compared by id because two of them share the name Office, so a name could not
	// tell which one is the parent.
	EXPECT_EQ (walls.GetParentFolder ().Unwrap ().GetId (), office.GetId ());
	EXPECT_FALSE (walls.IsRoot ().Unwrap ());

	const Favorite wall = manager.GetFavoriteByName ("Exterior Wall 300").Unwrap ();
	// The move's Result is turned into an error code for the command. A refused move therefore
	// comes back as APIERR_GENERAL and stops the test here.
	ASSERT_EQ (InCommand ([&] () { return manager.MoveFavorite (wall, walls).IsOk () ? NoError : APIERR_GENERAL; }), NoError);
	EXPECT_EQ (FolderOfFavorite ("Exterior Wall 300"), (std::vector<std::string> { "Office", "Walls" }));
	EXPECT_EQ (wall.GetParentFolder ().Unwrap ().GetId (), walls.GetId ());
	// The same move is read in three ways: the path by name, the parent of the Favorite's handle
	// and the folder's own list. A change that updated only one side of the link would fail one of
	// them.
	EXPECT_EQ (Names (walls.GetFavorites ()), std::vector<std::string> { "Exterior Wall 300" });
	// The palette's list of all Favorites keeps its order whatever their folders.
	EXPECT_EQ (Names (manager.GetAllFavorites ().Unwrap ()).front (), "Exterior Wall 300");
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, ChangesNeedAStepOrANamedCommand)
{
	ACAPI::Result<FavoriteFolder> outside = manager.CreateFolder (Root (), "Office");
	ASSERT_TRUE (outside.IsErr ());
	// The error code matters here, since a caller can tell a missing scope from bad parameters
	// only by it.
	EXPECT_EQ (outside.UnwrapErr ().code, APIERR_NEEDSUNDOSCOPE);
	EXPECT_TRUE (Root ().GetSubFolders ().empty ());
	// The refused call must not open an undo step on its own to get its scope, so the log holds no
	// such call.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_CallUndoableCommand").empty ());
}

TEST_F (FavoritesStandInTest, RefusedFolderChanges)
{
	const FavoriteFolder office = NewFolder (Root (), "Office");
	const FavoriteFolder walls = NewFolder (office, "Walls");
	NewFolder (office, "Doors");
	// The tree is now Office with Walls and Doors, and Brick inside Walls. Brick lies two levels
	// below Office, so the subtree case needs a check of all ancestors, not just of the direct
	// parent.
	const FavoriteFolder deep = NewFolder (walls, "Brick");
	struct Refusal {
		const char*                    what;
		std::function<ACAPI::Result<void> ()> change;
		GSErrCode                      code;
	};
	// The changes are stored as functions and run one by one in the loop below. They capture the
	// handles by reference, so the folders above must outlive this table.
	const std::vector<Refusal> refusals = {
		{ "into itself", [&] { return manager.MoveFolder (office, office); }, APIERR_BADPARS },
		{ "into its own subtree", [&] { return manager.MoveFolder (office, deep); }, APIERR_BADPARS },
		{ "the root moved", [&] { return manager.MoveFolder (Root (), office); }, APIERR_BADPARS },
		{ "the root renamed", [&] { return manager.RenameFolder (Root (), "Top"); }, APIERR_BADPARS },
		{ "the root deleted", [&] { return manager.DeleteFavoriteFolder (Root ()); }, APIERR_BADPARS },
		{ "an empty name", [&] { return manager.RenameFolder (walls, ""); }, APIERR_BADPARS },
		{ "a sibling's name", [&] { return manager.RenameFolder (walls, "Doors"); }, APIERR_NAMEALREADYUSED },
	};
	for (const Refusal& refusal : refusals) {
		// Starts as Ok so that a change which never ran would fail the IsErr check instead of
		// passing unseen.
		ACAPI::Result<void> result = ACAPI::Ok ();
		// The command itself reports NoError whatever happens. The change's own Result is carried
		// out through the capture, so the code compared below is the one from the manager.
		InCommand ([&] () { result = refusal.change (); return NoError; });
		ASSERT_TRUE (result.IsErr ()) << refusal.what;
		EXPECT_EQ (result.UnwrapErr ().code, refusal.code) << refusal.what;
	}
	// After all the refusals the tree must be as it was built, with names and order kept and Brick
	// still below Walls.
	EXPECT_EQ (Names (office.GetSubFolders ()), (std::vector<std::string> { "Walls", "Doors" }));
	EXPECT_EQ (deep.GetParentFolder ().Unwrap ().GetId (), walls.GetId ());
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, DeletingAFolderTakesItsFavoritesAndStaleHandlesAnswerErrors)
{
	const FavoriteFolder office = NewFolder (Root (), "Office");
	const FavoriteFolder walls = NewFolder (office, "Walls");
	const Favorite slab = manager.GetFavoriteByName ("Floor Slab 200").Unwrap ();
	// The slab goes into the inner folder and the outer one is deleted, so its removal shows that
	// deletion reaches Favorites at any depth below, not only those directly in the deleted
	// folder.
	ASSERT_EQ (InCommand ([&] () { return manager.MoveFavorite (slab, walls).IsOk () ? NoError : APIERR_GENERAL; }), NoError);
	ASSERT_EQ (InCommand ([&] () { return manager.DeleteFavoriteFolder (office).IsOk () ? NoError : APIERR_GENERAL; }), NoError);

	EXPECT_TRUE (Root ().GetSubFolders ().empty ());
	// Walls was never deleted by name, only along with Office, yet its handle must be just as
	// stale.
	for (const FavoriteFolder& gone : { office, walls }) {
		EXPECT_EQ (gone.GetName ().UnwrapErr ().code, APIERR_BADID);
		EXPECT_EQ (gone.IsRoot ().UnwrapErr ().code, APIERR_BADID);
		EXPECT_TRUE (gone.GetParentFolder ().IsErr ());
		// These two calls return plain lists with no room for an error, so a stale handle gives an
		// empty list. An empty answer alone does not prove that the folder still exists.
		EXPECT_TRUE (gone.GetSubFolders ().empty ());
		EXPECT_TRUE (gone.GetFavorites ().empty ());
		EXPECT_TRUE (manager.CreateFolder (gone, "Again").IsErr ());
	}
	EXPECT_FALSE (slab.IsValid ());
	// A handle to a deleted Favorite answers APIERR_BADID, while looking up its name through the C
	// call below gives APIERR_BADNAME.
	EXPECT_EQ (slab.GetName ().UnwrapErr ().code, APIERR_BADID);
	EXPECT_TRUE (slab.GetElementType ().IsErr ());
	API_Favorite read {};
	read.name = "Floor Slab 200";
	EXPECT_EQ (ACAPI_Favorite_Get (&read), APIERR_BADNAME);
	// Six sample Favorites less the slab that went with its folder leave five.
	EXPECT_EQ (manager.GetAllFavorites ().Unwrap ().size (), 5u);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, GetNumListsNamesAndFoldersOfOneTypeOrAll)
{
	const FavoriteFolder office = NewFolder (Root (), "Office");
	const Favorite door = manager.GetFavoriteByName ("Entrance Door").Unwrap ();
	ASSERT_EQ (InCommand ([&] () { return manager.MoveFavorite (door, office).IsOk () ? NoError : APIERR_GENERAL; }), NoError);

	// Starts at a value no listing can give, so a count that was never written would show.
	short count = -1;
	GS::Array<API_FavoriteFolderHierarchy> folders;
	GS::Array<GS::UniString> names;
	ASSERT_EQ (ACAPI_Favorite_GetNum (API_ElemType (API_DoorID), &count, &folders, &names), NoError);
	EXPECT_EQ (count, 1);
	ASSERT_EQ (names.GetSize (), 1u);
	EXPECT_EQ (names[0], "Entrance Door");
	// The two arrays run side by side: folders[0] is the folder path of names[0], itself an array
	// with one entry for each level, here just "Office".
	ASSERT_EQ (folders.GetSize (), 1u);
	ASSERT_EQ (folders[0].GetSize (), 1u);
	EXPECT_EQ (folders[0][0], "Office");

	// API_ZombieElemID asks for all types, which gives the six sample Favorites. Both arrays may
	// be null when only the count is wanted.
	ASSERT_EQ (ACAPI_Favorite_GetNum (API_ElemType (API_ZombieElemID), &count, nullptr, nullptr), NoError);
	EXPECT_EQ (count, 6);
	// A type without Favorites is no error: the call succeeds and the count is 0.
	ASSERT_EQ (ACAPI_Favorite_GetNum (API_ElemType (API_BeamID), &count, nullptr, nullptr), NoError);
	EXPECT_EQ (count, 0);
	EXPECT_EQ (Names (manager.GetFavoritesByElementType (API_ElemType (API_WindowID)).Unwrap ()), std::vector<std::string> { "Casement 120" });
}

// A refused listing answers its error, which an empty list of Favorites would hide.
TEST_F (FavoritesStandInTest, RefusedListingsAnswerTheirErrorNotAnEmptyList)
{
	// Each entry pairs the full name under which a fault is injected with a call to that same
	// function. The two must match, or the fault would wait for a call that never comes.
	const struct {
		const char*                                                           function;
		std::function<Result<std::vector<Favorite>> (const FavoriteManager&)> list;
	} cases[] = {
		{ "ACAPI::Favorite::FavoriteManager::GetAllFavorites", [] (const FavoriteManager& m) { return m.GetAllFavorites (); } },
		{ "ACAPI::Favorite::FavoriteManager::GetFavoritesByElementType",
		  [] (const FavoriteManager& m) { return m.GetFavoritesByElementType (API_ElemType (API_WindowID)); } },
	};
	for (const auto& c : cases) {
		// The injected fault hits one call only. The first listing is refused with it and the
		// second, a few lines down, must succeed again.
		acstub::InjectFault (c.function, APIERR_MEMFULL);
		const Result<std::vector<Favorite>> refused = c.list (manager);
		ASSERT_TRUE (refused.IsErr ()) << c.function;
		EXPECT_EQ (refused.UnwrapErr ().code, APIERR_MEMFULL) << c.function;
		EXPECT_FALSE (c.list (manager).Unwrap ().empty ()) << c.function << ": the next call lists again";
		// A manager built on an empty token is refused by the listing calls too, with
		// APIERR_BADPARS and not with an empty list.
		EXPECT_EQ (c.list (FavoriteManager (API_Token {})).UnwrapErr ().code, APIERR_BADPARS) << c.function << " of another token";
	}
}

TEST_F (FavoritesStandInTest, TreeIsSavedWithTheProjectAndUndoneWithTheModel)
{
	const FavoriteFolder office = NewFolder (Root (), "Office");
	NewFolder (Root (), "Office");
	const FavoriteFolder walls = NewFolder (office, "Walls");
	const Favorite wall = manager.GetFavoriteByName ("Exterior Wall 300").Unwrap ();
	ASSERT_EQ (InCommand ([&] () { return manager.MoveFavorite (wall, walls).IsOk () ? NoError : APIERR_GENERAL; }), NoError);

	const std::string saved = acstub::SaveProjectText ();
	// From here on the handles taken earlier belong to the project that was replaced, so the
	// checks below fetch theirs anew from Root.
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (Names (Root ().GetSubFolders ()), (std::vector<std::string> { "Office", "Office" }));
	EXPECT_EQ (FolderOfFavorite ("Exterior Wall 300"), (std::vector<std::string> { "Office", "Walls" }));
	// The wall lies in Walls, so five of the six sample Favorites are left directly in the root.
	EXPECT_EQ (Names (Root ().GetFavorites ()).size (), 5u);
	// Saving what was just loaded must give the same text, so loading neither drops nor reorders
	// what a save writes, the two equal folder names included.
	EXPECT_EQ (acstub::SaveProjectText (), saved);

	// A move in a step goes back with the step, the folders made before it stay.
	const FavoriteFolder moved = Root ().GetSubFolders ()[0].GetSubFolders ()[0];
	// The move needs an undoable command, because UndoLastStep below takes back that step. The
	// folders came from named commands and a load, and they stay.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] () { return manager.MoveFolder (moved, Root ()).IsOk () ? NoError : APIERR_GENERAL; }), NoError);
	EXPECT_EQ (Names (Root ().GetSubFolders ()), (std::vector<std::string> { "Office", "Office", "Walls" }));
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	// Undo puts Walls back into the first Office, not merely out of the root, which the path of
	// the wall in the next line shows.
	EXPECT_EQ (Names (Root ().GetSubFolders ()), (std::vector<std::string> { "Office", "Office" }));
	EXPECT_EQ (FolderOfFavorite ("Exterior Wall 300"), (std::vector<std::string> { "Office", "Walls" }));
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, FileTreeNamingMissingOrTwiceListedFavoritesIsRefused)
{
	const std::string saved = acstub::SaveProjectText ();
	// The last closing brace ends the outermost JSON object. Cutting there and adding a comma, a
	// new member and a brace gives a valid text whose only trouble is the folder tree.
	const size_t end = saved.rfind ('}');
	// The three trees name an unknown Favorite, list Room Tag both in the root and in folder A,
	// and hold a subfolder without a name.
	for (const char* tree : { R"("favoriteFolders": { "favorites": ["Nope"] })",
							  R"("favoriteFolders": { "favorites": ["Room Tag"], "subFolders": [{ "name": "A", "favorites": ["Room Tag"] }] })",
							  R"("favoriteFolders": { "subFolders": [{ "favorites": [] }] })" }) {
		const std::string text = saved.substr (0, end) + ", " + tree + "}";
		// A refused project answers a text that tells the reason, so anything but an empty string
		// counts as refused.
		EXPECT_NE (acstub::OpenProjectText (text), "") << tree;
	}
	// Favorites a tree leaves out stay in the root.
	ASSERT_EQ (acstub::OpenProjectText (saved.substr (0, end) + R"(, "favoriteFolders": { "subFolders": [{ "name": "A", "favorites": ["Room Tag"] }] }})"), "");
	EXPECT_EQ (FolderOfFavorite ("Room Tag"), std::vector<std::string> { "A" });
	// Room Tag is the one Favorite the tree places, so the other five of six fall back to the
	// root.
	EXPECT_EQ (Names (Root ().GetFavorites ()).size (), 5u);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoritesStandInTest, FavoriteOfAPartTypeIsNotValid)
{
	acstub::FavoriteSpec panel;
	panel.name = "Panel";
	panel.element.header.type = API_ElemType (API_CurtainWallPanelID);
	acstub::AddFavorite (panel);
	const Favorite favorite = manager.GetFavoriteByName ("Panel").Unwrap ();
	// Being found is not the same as being valid: the name lookup succeeds and the type can be
	// read, yet IsValid is false for a curtain wall panel.
	EXPECT_FALSE (favorite.IsValid ());
	EXPECT_EQ (favorite.GetElementType ().Unwrap ().typeID, API_CurtainWallPanelID);
	EXPECT_TRUE (manager.GetFavoriteByName ("Entrance Door").Unwrap ().IsValid ());
	EXPECT_EQ (manager.GetFavoriteByName ("Nope").UnwrapErr ().code, APIERR_BADNAME);
	EXPECT_EQ (FavoriteManager (API_Token {}).GetRootFolder ().UnwrapErr ().code, APIERR_BADPARS);
}

TEST_F (FavoritesStandInTest, GetFillsTheMarkerAndFolderPartsOnlyWhenPresent)
{
	// Taken before the first read, so a handle that the calls below leave allocated shows up in
	// the comparison at the end of the test.
	const Int64 handles = acstub::LiveHandleCount ();
	API_Favorite window {};
	window.name = "Casement 120";
	// Giving these parts a value asks for them to be filled. The memo and subElements stay unset
	// and must come back unset.
	window.markerElem = API_Element {};
	window.markerMemo = API_ElementMemo {};
	window.folder = GS::Array<GS::UniString> ();
	ASSERT_EQ (ACAPI_Favorite_Get (&window), NoError);
	// The window's marker is an object with its own library part, hence a positive libInd and a
	// parameter list in the marker's memo.
	EXPECT_EQ (window.markerElem->header.type.typeID, API_ObjectID);
	EXPECT_GT (window.markerElem->object.libInd, 0);
	ASSERT_NE (window.markerMemo->params, nullptr);
	EXPECT_GT (BMGetHandleSize (reinterpret_cast<GSHandle> (window.markerMemo->params)), 0);
	EXPECT_TRUE (window.folder->IsEmpty ());
	EXPECT_FALSE (window.memo.HasValue ());
	EXPECT_FALSE (window.subElements.HasValue ());
	// The handles in the marker's memo belong to the caller after the read, so they must be
	// disposed of here.
	ACAPI_DisposeElemMemoHdls (&window.markerMemo.Get ());

	API_Favorite wall {};
	wall.name = "Exterior Wall 300";
	wall.markerElem = API_Element {};
	wall.markerMemo = API_ElementMemo {};
	ASSERT_EQ (ACAPI_Favorite_Get (&wall), NoError);
	// A wall has no marker. The parts asked for keep a value, but the element's type stays
	// API_ZombieElemID and its params are null, so callers must test the type and not just
	// HasValue.
	EXPECT_EQ (wall.markerElem->header.type.typeID, API_ZombieElemID);
	EXPECT_EQ (wall.markerMemo->params, nullptr);
	ACAPI_DisposeElemMemoHdls (&wall.markerMemo.Get ());
	EXPECT_EQ (acstub::LiveHandleCount (), handles);
}

// ---- previews ----------------------------------------------------------------------------------

struct DrawnPreview {
	GSErrCode err = NoError;
	size_t    inked = 0;		// pixels that are not white
	std::set<UInt32> colors;
};

// Draws into a fresh 32-bit image and counts the pixels that differ from opaque white. The error
// is handed back, not checked here, so the refusal cases can use the same helper; inked has
// meaning only when err is NoError.
DrawnPreview Preview (const char* name, API_ImageViewID view, UInt32 width = 128, UInt32 height = 128)
{
	NewDisplay::NativeImage image (width, height, 32, nullptr, 1.0);
	DrawnPreview drawn;
	drawn.err = ACAPI_Favorite_GetPreviewImage (name, view, &image);
	for (UInt32 y = 0; y < image.GetHeight (); ++y)
		for (UInt32 x = 0; x < image.GetWidth (); ++x)
			if (UInt32 pixel = image.GetPixel (x, y); pixel != 0xFFFFFFFFu) {
				++drawn.inked;
				drawn.colors.insert (pixel);
			}
	return drawn;
}

TEST_F (FavoritesStandInTest, PreviewsDrawTheFavoritesElementInEachView)
{
	const char* const drawnInEveryView[] = { "Exterior Wall 300", "Floor Slab 200", "Entrance Door", "Casement 120" };
	for (const char* name : drawnInEveryView)
		for (API_ImageViewID view : { APIImage_Model2D, APIImage_Model3D, APIImage_Section }) {
			// Asking only for some ink keeps the check free of exact shapes and colours, which may
			// change without breaking the preview.
			const DrawnPreview drawn = Preview (name, view);
			EXPECT_EQ (drawn.err, NoError) << name << " " << view;
			EXPECT_GT (drawn.inked, 0u) << name << " " << view;
		}
	// A label or dimension has no body: its 3D and section previews stay white.
	for (const char* name : { "Room Tag", "Dimension 1:50" })
		for (API_ImageViewID view : { APIImage_Model3D, APIImage_Section }) {
			const DrawnPreview drawn = Preview (name, view);
			EXPECT_EQ (drawn.err, NoError) << name;
			// A blank preview must come with NoError, so an empty picture is told apart from a
			// refused call.
			EXPECT_EQ (drawn.inked, 0u) << name << " " << view;
		}
}

TEST_F (FavoritesStandInTest, PreviewFollowsTheFavoritesSettingsAndChangesNothing)
{
	// The whole project text is kept as the measure of "nothing changed", since a placed element
	// or a used guid would alter it.
	const std::string before = acstub::SaveProjectText ();
	// A wide image, unlike the square default, also takes the fitting of the drawing through
	// unequal sides.
	EXPECT_GT (Preview ("Floor Slab 200", APIImage_Model2D, 200, 100).inked, 0u);
	EXPECT_GT (Preview ("Entrance Door", APIImage_Model3D).inked, 0u);
	// Drawing places nothing in the project and takes no guid from its stream.
	EXPECT_EQ (acstub::SaveProjectText (), before);
	// A wall's section is a rectangle as high as the wall: a higher wall inks more of a square
	// image once the section's width no longer fills it.
	const DrawnPreview lower = Preview ("Exterior Wall 300", APIImage_Section, 64, 64);
	acstub::FavoriteSpec tall;
	tall.name = "Tall Wall";
	// Starts from the wall tool's default settings and memo, so the element is complete and only
	// the floor index and the height are set by hand.
	tall.element = acstub::GetToolDefault (API_ElemType (API_WallID), &tall.memo);
	tall.element.header.floorInd = 0;
	tall.element.wall.height = 9.0;
	acstub::AddFavorite (tall);
	const DrawnPreview higher = Preview ("Tall Wall", APIImage_Section, 64, 64);
	// Both images are 64 by 64, so a differing pixel count can only come from the Favorite's own
	// settings.
	EXPECT_NE (lower.inked, higher.inked);

	EXPECT_EQ (Preview ("Nope", APIImage_Model3D).err, APIERR_BADNAME);
	NewDisplay::NativeImage empty;
	// A default-made image has no area to draw into and is refused, although the name and the view
	// are good.
	EXPECT_EQ (ACAPI_Favorite_GetPreviewImage ("Floor Slab 200", APIImage_Model3D, &empty), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Favorite_GetPreviewImage ("Floor Slab 200", static_cast<API_ImageViewID> (7), nullptr), APIERR_BADPARS);
}

}
