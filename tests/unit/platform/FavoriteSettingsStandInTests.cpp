// The settings a Favorite holds through the object interface: its element default (a copy made the
// tool's with its stored lists), Favorites created and changed from such settings or the Opening
// tool's, seen by the C calls alike, saved with the project and undone with the model.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIFavorites.hpp"
#include "ACAPI/Favorite.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

using ACAPI::Element::OpeningDefault;
using ACAPI::Favorite::Favorite;
using ACAPI::Favorite::FavoriteElementDefault;
using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

// The classification item expected among the wall tool's defaults once the settings of Exterior
// Wall 300 have been applied.
const API_Guid WallClassItem = APIGuidFromString ("6C1D0E4A-2B7F-4A93-9D51-8E0C3F2A7B64");

// Settings of a kind no Favorite keeps.
class OtherDefault : public ACAPI::ElementDefault {
public:
	// Answers the wall type, which Favorites can hold, so a refusal must come from the class of
	// the settings and not from the element type.
	API_ElemType         GetElemType () const override { return API_ElemType (API_WallID); }
	ACAPI::Result<void>  SetAsArchicadDefault () override { return ACAPI::Ok (); }
};

class FavoriteSettingsStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }

	static Favorite Named (const char* name) { return manager.GetFavoriteByName (name).Unwrap (); }
	// Fetches the settings afresh on each call. Unwrap expects success, so the name must belong to
	// an existing Favorite.
	static FavoriteElementDefault SettingsOf (const char* name) { return Named (name).GetElementDefault ().Unwrap (); }

	// Runs the change in an undoable step and answers the change's code.
	static GSErrCode InStep (const std::function<GSErrCode ()>& change) { return ACAPI_CallUndoableCommand ("Test", change); }

	static GSErrCode Create (const char* name, const FavoriteFolder& folder, const ACAPI::ElementDefault& settings)
	{
		// Runs the creation in its own step, so one UndoLastStep takes back one created Favorite.
		return InStep ([&] { return Code (manager.CreateFavorite (name, folder, settings)); });
	}

	template <typename T>
	static GSErrCode Code (const ACAPI::Result<T>& result)
	{
		// Turns a Result into the code the C calls use, so both interfaces can be checked against
		// the same error constants, and a Result can end an undoable step.
		return result.IsOk () ? NoError : result.UnwrapErr ().code;
	}

	// The Favorite as the C call reads it, its memo freed.
	static API_Favorite Read (const char* name, Int32* paramCount = nullptr)
	{
		API_Favorite favorite {};
		favorite.name = name;
		// The memo, folder and marker are optional parts. Giving each an empty value asks the call
		// to fill it, and the callers' Get on folder and marker relies on that.
		favorite.memo = API_ElementMemo {};
		favorite.folder = GS::Array<GS::UniString> ();
		favorite.markerElem = API_Element {};
		EXPECT_EQ (ACAPI_Favorite_Get (&favorite), NoError) << name;
		// The count must be taken before the memo is freed. It is the handle's size in bytes
		// divided by the size of one parameter record; without a handle it is 0.
		if (paramCount != nullptr)
			*paramCount = favorite.memo.Get ().params != nullptr ? BMGetHandleSize (reinterpret_cast<GSHandle> (favorite.memo.Get ().params)) /
																	  static_cast<Int32> (sizeof (API_AddParType))
																: 0;
		// The returned Favorite still carries the memo member, but its handles are gone, so
		// callers may use the element, folder and marker and must leave the memo alone.
		ACAPI_DisposeElemMemoHdls (&favorite.memo.Get ());
		return favorite;
	}

	// Creates the Opening settings anew, so it shows the tool's present width. A missing width
	// becomes -1.0, which differs from each width the tests set.
	static double OpeningToolWidth () { return OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ().GetExtrusionParameters ().GetWidth ().value_or (-1.0); }

	static OpeningDefault OpeningSettings (double width)
	{
		// Starts from the tool's own settings and changes the width in this object alone; the tool
		// follows only after SetAsArchicadDefault.
		OpeningDefault settings = OpeningDefault::Create (ACAPI_GetToken ()).Unwrap ();
		OpeningDefault::Modifier modifier (settings);
		EXPECT_TRUE (modifier.GetExtrusionParameters ().SetWidth (width).IsOk ());
		// The changes must be finalized before the settings are returned, as the modifier ends
		// with this function.
		modifier.FinalizeModification ();
		return settings;
	}

	static inline const FavoriteManager manager { ACAPI_GetToken () };
};

TEST_F (FavoriteSettingsStandInTest, CreatedAndChangedFavoritesAreWhatTheCCallsRead)
{
	const FavoriteFolder root = manager.GetRootFolder ().Unwrap ();
	std::optional<FavoriteFolder> office;
	ASSERT_EQ (InStep ([&] {
		ACAPI::Result<FavoriteFolder> made = manager.CreateFolder (root, "Office");
		// Falls back to the root so that office always holds a folder; a failure still reaches the
		// ASSERT through the returned code.
		office = made.UnwrapOr (root);
		return Code (made);
	}), NoError);

	ASSERT_EQ (Create ("Copy", *office, SettingsOf ("Casement 120")), NoError);
	Int32 params = 0;
	Int32 sourceParams = 0;
	const API_Favorite copy = Read ("Copy", &params);
	const API_Favorite source = Read ("Casement 120", &sourceParams);
	EXPECT_EQ (copy.element.header.type.typeID, API_WindowID);
	EXPECT_EQ (copy.element.window.openingBase.libInd, source.element.window.openingBase.libInd);
	EXPECT_EQ (copy.element.window.openingBase.width, source.element.window.openingBase.width);
	EXPECT_EQ (params, sourceParams);
	// Without this check, two Favorites that both lost their parameters would pass as equal with 0
	// and 0.
	EXPECT_GT (params, 0);
	EXPECT_EQ (copy.markerElem.Get ().object.libInd, source.markerElem.Get ().object.libInd);
	ASSERT_EQ (copy.folder.Get ().GetSize (), 1u);
	EXPECT_EQ (copy.folder.Get ()[0], "Office");

	// A change takes the other settings, even of another type; name and folder stay.
	ASSERT_EQ (InStep ([&] { return Code (manager.ChangeFavorite (Named ("Copy"), SettingsOf ("Exterior Wall 300"))); }), NoError);
	const API_Favorite changed = Read ("Copy");
	EXPECT_EQ (changed.element.header.type.typeID, API_WallID);
	EXPECT_EQ (changed.element.wall.thickness, Read ("Exterior Wall 300").element.wall.thickness);
	EXPECT_EQ (changed.folder.Get ()[0], "Office");
	// The copy was the second window Favorite. Now that it holds a wall, only Casement 120 may be
	// listed, so the look-up by type must have followed the change.
	EXPECT_EQ (manager.GetFavoritesByElementType (API_ElemType (API_WindowID)).Unwrap ().size (), 1u);
	EXPECT_EQ (Broken (), std::vector<std::string> {});

	// Each step goes back with the model.
	std::string title;
	// The first undo takes back the change, so the copy is a window again; the second takes back
	// its creation. The step that made the folder stays.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (Read ("Copy").element.header.type.typeID, API_WindowID);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_TRUE (manager.GetFavoriteByName ("Copy").IsErr ());
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteSettingsStandInTest, RefusedCreationsAndChanges)
{
	const FavoriteFolder root = manager.GetRootFolder ().Unwrap ();
	const FavoriteElementDefault wall = SettingsOf ("Exterior Wall 300");
	const size_t count = manager.GetAllFavorites ().Unwrap ().size ();

	// Called on the manager directly, because Create and InStep would supply the missing step.
	EXPECT_EQ (Code (manager.CreateFavorite ("New", root, wall)), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (Code (manager.ChangeFavorite (Named ("Floor Slab 200"), wall)), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (Create ("", root, wall), APIERR_BADPARS);
	EXPECT_EQ (Create ("Floor Slab 200", root, wall), APIERR_NAMEALREADYUSED);
	EXPECT_EQ (Create ("New", root, OtherDefault ()), APIERR_BADPARS);
	EXPECT_EQ (InStep ([&] { return Code (manager.ChangeFavorite (Named ("Floor Slab 200"), OtherDefault ())); }), APIERR_BADPARS);
	// A manager built from an empty token is refused even for arguments that are otherwise valid.
	EXPECT_EQ (FavoriteManager (API_Token {}).CreateFavorite ("New", root, wall).UnwrapErr ().code, APIERR_BADPARS);
	acstub::InjectFault ("ACAPI::Favorite::FavoriteManager::CreateFavorite", APIERR_GENERAL, acstub::FaultMode::Next, 1, "New");
	EXPECT_EQ (Create ("New", root, wall), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI::Favorite::FavoriteManager::ChangeFavorite", APIERR_GENERAL);
	EXPECT_EQ (InStep ([&] { return Code (manager.ChangeFavorite (Named ("Floor Slab 200"), wall)); }), APIERR_GENERAL);
	// The same count as at the start shows that none of the refused creations left a Favorite
	// behind, the two stopped by a fault or a bad token included.
	EXPECT_EQ (manager.GetAllFavorites ().Unwrap ().size (), count);
	EXPECT_EQ (Read ("Floor Slab 200").element.header.type.typeID, API_SlabID);

	// Handles onto a deleted folder or Favorite answer errors; the settings read before stay usable.
	std::optional<FavoriteFolder> gone;
	ASSERT_EQ (ACAPI_CallCommand ("Test", [&] {
		// The handle outlives its folder on purpose: gone keeps referring to a folder deleted in
		// the same command.
		gone = manager.CreateFolder (root, "Gone").Unwrap ();
		return Code (manager.DeleteFavoriteFolder (*gone));
	}), NoError);
	EXPECT_EQ (Create ("New", *gone, wall), APIERR_BADID);
	const Favorite door = Named ("Entrance Door");
	// Taken while the door still exists. The settings hold their own data, so they can create a
	// new Favorite after the door is gone, while the door's handle only answers APIERR_BADID.
	const FavoriteElementDefault doorSettings = door.GetElementDefault ().Unwrap ();
	ASSERT_EQ (ACAPI_CallCommand ("Test", [&] {
		std::optional<FavoriteFolder> bin = manager.CreateFolder (root, "Bin").Unwrap ();
		EXPECT_EQ (Code (manager.MoveFavorite (door, *bin)), NoError);
		// Deleting the folder deletes the Favorites in it, which is how the door goes away here.
		return Code (manager.DeleteFavoriteFolder (*bin));
	}), NoError);
	EXPECT_EQ (door.GetElementDefault ().UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (InStep ([&] { return Code (manager.ChangeFavorite (door, wall)); }), APIERR_BADID);
	EXPECT_EQ (doorSettings.GetElemType ().typeID, API_DoorID);
	EXPECT_EQ (Create ("Door Again", root, doorSettings), NoError);
	EXPECT_EQ (Read ("Door Again").element.header.type.typeID, API_DoorID);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteSettingsStandInTest, ElementDefaultIsACopyThatBecomesTheToolsDefaults)
{
	FavoriteElementDefault wall = SettingsOf ("Exterior Wall 300");
	// Overwrites the Favorite with slab settings after its wall settings were read. The object in
	// hand must still be a wall, and the defaults checked below must come from it.
	ASSERT_EQ (InStep ([&] { return Code (manager.ChangeFavorite (Named ("Exterior Wall 300"), SettingsOf ("Floor Slab 200"))); }), NoError);
	EXPECT_EQ (wall.GetElemType ().typeID, API_WallID);

	// Outside any step, as the tool settings dialog changes them.
	ASSERT_TRUE (wall.SetAsArchicadDefault ().IsOk ());
	API_Element defaults {};
	defaults.header.type = API_ElemType (API_WallID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	EXPECT_EQ (defaults.header.layer, API_AttributeIndex (2));
	EXPECT_EQ (defaults.wall.buildingMaterial, API_AttributeIndex (2));
	// Exact comparison of doubles works here because the thickness is only copied, not calculated.
	EXPECT_EQ (defaults.wall.thickness, 0.3);
	GS::Array<GS::Pair<API_Guid, API_Guid>> items;
	ASSERT_EQ (ACAPI_Element_GetClassificationItemsDefault (API_ElemType (API_WallID), items), NoError);
	ASSERT_EQ (items.GetSize (), 1u);
	// The second half of the pair is the item; this shows that the stored lists are applied along
	// with the element itself.
	EXPECT_EQ (items[0].second, WallClassItem);

	acstub::InjectFault ("ACAPI::Favorite::FavoriteElementDefault::SetAsArchicadDefault", APIERR_GENERAL);
	EXPECT_EQ (SettingsOf ("Floor Slab 200").SetAsArchicadDefault ().UnwrapErr ().code, APIERR_GENERAL);
	// Makes sure no fault is left to hide the code expected from the next SetAsArchicadDefault.
	acstub::ClearFaults ();

	// A layer the project no longer has is refused, and the tool keeps what it had.
	acstub::FavoriteSpec lost;
	lost.name = "Lost Layer Slab";
	lost.element.header.type = API_ElemType (API_SlabID);
	lost.element.header.layer = API_AttributeIndex (99);
	lost.element.slab.thickness = 0.5;
	// Puts the Favorite straight into the project, with layer 99 that the project does not have.
	// The thickness of 0.5 serves as a mark: if the slab tool shows it afterwards, the refused
	// settings were applied in part.
	acstub::AddFavorite (lost);
	EXPECT_EQ (SettingsOf ("Lost Layer Slab").SetAsArchicadDefault ().UnwrapErr ().code, APIERR_BADINDEX);
	defaults = {};
	defaults.header.type = API_ElemType (API_SlabID);
	ASSERT_EQ (ACAPI_Element_GetDefaults (&defaults, nullptr), NoError);
	EXPECT_NE (defaults.slab.thickness, 0.5);
}

TEST_F (FavoriteSettingsStandInTest, OpeningFavoritesKeepTheOpeningToolsSettings)
{
	const FavoriteFolder root = manager.GetRootFolder ().Unwrap ();
	ASSERT_EQ (Create ("Shaft", root, OpeningSettings (1.75)), NoError);
	// Two Favorites with different widths, so that settings shared between them, or read from the
	// tool, would show up.
	ASSERT_EQ (Create ("Hole", root, OpeningSettings (0.4)), NoError);
	EXPECT_EQ (Read ("Shaft").element.header.type.typeID, API_OpeningID);
	// Creating a Favorite from changed Opening settings must not touch the tool itself.
	EXPECT_NE (OpeningToolWidth (), 1.75);

	// Saved and read back, each keeps its own.
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	FavoriteElementDefault shaft = SettingsOf ("Shaft");
	EXPECT_EQ (shaft.GetElemType ().typeID, API_OpeningID);
	// Applying Shaft and then Hole moves the tool's width to 1.75 and on to 0.4, which proves that
	// both widths came back from the file.
	ASSERT_TRUE (shaft.SetAsArchicadDefault ().IsOk ());
	EXPECT_EQ (OpeningToolWidth (), 1.75);
	ASSERT_TRUE (SettingsOf ("Hole").SetAsArchicadDefault ().IsOk ());
	EXPECT_EQ (OpeningToolWidth (), 0.4);
	EXPECT_EQ (Broken (), std::vector<std::string> {});

	// Only an Opening Favorite holds them in the file.
	const std::string wallWithOpening = R"("name": "Exterior Wall 300", "opening": {},)";
	std::string broken = saved;
	const size_t at = broken.find (R"("name": "Exterior Wall 300",)");
	// The search text must match the saved file's spacing exactly. Stopping here matters, as
	// replace throws when given npos as its position.
	ASSERT_NE (at, std::string::npos);
	broken.replace (at, std::string (R"("name": "Exterior Wall 300",)").size (), wallWithOpening);
	// The edited file is refused with a message naming the reason, so opening does not quietly
	// drop the misplaced settings.
	EXPECT_NE (acstub::OpenProjectText (broken).find ("only an Opening favorite"), std::string::npos);
}

}
