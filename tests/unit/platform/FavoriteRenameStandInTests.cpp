// Renaming and deleting Favorites by name in the stand-in: the look-up tables, the folders and the
// label Favorite of new zones follow; refusals change nothing; undo, the project file and faults.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/Favorite.hpp"
#include "ACAPI/ZoneLabelingSettings.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>

namespace {

using ACAPI::Favorite::Favorite;
using ACAPI::Favorite::FavoriteFolder;
using ACAPI::Favorite::FavoriteManager;

// The helpers are static, so even lambdas that capture nothing, like those in the table of
// refusals, can call them. Each test opens its own sample project, so it may rename and delete
// freely.
class FavoriteRenameStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The reset comes before opening, so nothing set by an earlier test reaches this one.
		// OpenSampleProject answers an error text, empty on success; a failed ASSERT here makes
		// gtest skip the test body.
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The project file less its stamp, which an undo moves on: equal texts, equal content.
	static std::string ProjectFile ()
	{
		// regex_replace takes out each match, so `"stamp": 12,` leaves just the comma. The outcome
		// serves for comparing only; text meant to be opened again must come from SaveProjectText
		// itself.
		return std::regex_replace (acstub::SaveProjectText (), std::regex ("\"stamp\": [0-9]+"), "");
	}

	// Lists what the domain checks find wrong in the session's project. The tests compare it with
	// an empty list after changes, so a look-up table that no longer fits its favorites shows up
	// here.
	static std::vector<std::string> Broken () { return acstub::model::CheckDomains (acstub::model::TheSession ().project); }

	// The code of the change comes back through the undoable command, so callers can expect
	// refusals such as APIERR_BADNAME directly. Each call makes one step for UndoLastStep.
	static GSErrCode InStep (const std::function<GSErrCode ()>& change) { return ACAPI_CallUndoableCommand ("Test", change); }
	static GSErrCode Rename (const char* oldName, const char* newName)
	{
		return InStep ([&] { return ACAPI_Favorite_Rename (oldName, newName); });
	}
	static GSErrCode Delete (const char* name)
	{
		return InStep ([&] { return ACAPI_Favorite_Delete (name); });
	}

	static GSErrCode Get (const char* name)
	{
		// Only the code counts here. The memo is not asked for, so there are no handles to free
		// afterwards.
		API_Favorite favorite {};
		favorite.name = name;
		return ACAPI_Favorite_Get (&favorite);
	}

	// Every favorite's name in the palette's order, and the root folder's.
	static std::vector<std::string> AllNames ()
	{
		std::vector<std::string> names;
		for (const Favorite& favorite : manager.GetAllFavorites ().Unwrap ())
			names.push_back (favorite.GetName ().Unwrap ().ToUTF8 ());
		return names;
	}
	static std::vector<std::string> NamesIn (const FavoriteFolder& folder)
	{
		std::vector<std::string> names;
		for (const Favorite& favorite : folder.GetFavorites ())
			names.push_back (favorite.GetName ().Unwrap ().ToUTF8 ());
		return names;
	}
	static FavoriteFolder Root () { return manager.GetRootFolder ().Unwrap (); }

	static void SelectZoneLabel (const char* name)
	{
		ACAPI::ZoneLabelingSettings settings (ACAPI_GetToken ());
		ACAPI::ZoneLabelingSettings::Modifier modifier (settings);
		// ASSERT_TRUE needs a function returning void, and on failure it leaves this helper only,
		// not the test that called it.
		ASSERT_TRUE (modifier.SetSelectedFavorite (name).IsOk ());
		modifier.FinalizeModification ();
	}
	static std::optional<std::string> ZoneLabel ()
	{
		// The settings are read anew on each call, so a rename, delete or undo made in between is
		// seen. An error from the name query is taken as no favorite selected and becomes nullopt.
		const ACAPI::ZoneLabelingSettings settings (ACAPI_GetToken ());
		const ACAPI::Result<GS::UniString> name = settings.GetSelectedFavoriteName ();
		return name.IsOk () ? std::optional<std::string> (name.Unwrap ().ToUTF8 ()) : std::nullopt;
	}

	// One manager serves all tests of the fixture. It is built before any project is opened and
	// goes on working after resets and reopened projects.
	static inline const FavoriteManager manager { ACAPI_GetToken () };
};

TEST_F (FavoriteRenameStandInTest, RenameKeepsTheFavoriteItsPlaceAndItsHandle)
{
	const std::vector<std::string> before = AllNames ();
	// The handle is taken before the rename, so the checks below show that it stays with the
	// favorite and does not look it up by its old name.
	const Favorite door = manager.GetFavoriteByName ("Entrance Door").Unwrap ();
	ASSERT_EQ (Rename ("Entrance Door", "Front Door"), NoError);

	EXPECT_EQ (door.GetName ().Unwrap (), "Front Door");
	EXPECT_EQ (Get ("Front Door"), NoError);
	EXPECT_EQ (Get ("Entrance Door"), APIERR_BADNAME);
	EXPECT_EQ (manager.GetFavoriteByName ("Front Door").Unwrap ().GetName ().Unwrap (), "Front Door");
	// The expected list is the old one with a single entry replaced at the same index, so a rename
	// that removed the favorite and appended it again would fail.
	std::vector<std::string> expected = before;
	std::replace (expected.begin (), expected.end (), std::string ("Entrance Door"), std::string ("Front Door"));
	EXPECT_EQ (AllNames (), expected);
	// The sample's favorites all lie in the root folder, so its list must equal the palette's.
	EXPECT_EQ (NamesIn (Root ()), expected);
	// The old name is free again.
	EXPECT_EQ (Rename ("Casement 120", "Entrance Door"), NoError);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteRenameStandInTest, RefusedRenamesAndDeletesChangeNothing)
{
	const std::string before = ProjectFile ();
	struct Case { const char* what; std::function<GSErrCode ()> call; GSErrCode code; };
	// The first two cases call the C functions directly, since Rename and Delete would open a step
	// themselves. An empty name is a bad parameter as a new name, but merely an unknown name for a
	// delete. Renaming to the own name succeeds and still leaves the file as it was.
	const Case cases[] = {
		{ "rename outside a step", [] { return ACAPI_Favorite_Rename ("Entrance Door", "Front Door"); }, APIERR_NEEDSUNDOSCOPE },
		{ "delete outside a step", [] { return ACAPI_Favorite_Delete ("Entrance Door"); }, APIERR_NEEDSUNDOSCOPE },
		{ "empty new name", [] { return Rename ("Entrance Door", ""); }, APIERR_BADPARS },
		{ "unknown old name", [] { return Rename ("No Such", "Front Door"); }, APIERR_BADNAME },
		{ "names compare exactly", [] { return Rename ("entrance door", "Front Door"); }, APIERR_BADNAME },
		{ "name of another favorite", [] { return Rename ("Entrance Door", "Casement 120"); }, APIERR_NAMEALREADYUSED },
		{ "own name", [] { return Rename ("Entrance Door", "Entrance Door"); }, NoError },
		{ "delete of an unknown name", [] { return Delete ("No Such"); }, APIERR_BADNAME },
		{ "delete of the empty name", [] { return Delete (""); }, APIERR_BADNAME },
	};
	for (const Case& c : cases) {
		EXPECT_EQ (c.call (), c.code) << c.what;
		// One text taken before the loop serves all cases, because each must leave the project
		// unchanged. Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole project
		// files.
		EXPECT_TRUE (ProjectFile () == before) << c.what;
	}
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteRenameStandInTest, DeleteTakesTheFavoriteOutOfItsFolderAndUndoBringsItBack)
{
	// Optional, because the folder only comes into being inside the command and is needed after
	// it.
	std::optional<FavoriteFolder> office;
	ASSERT_EQ (ACAPI_CallCommand ("Folder", [&] () -> GSErrCode {
		office = manager.CreateFolder (Root (), "Office").Unwrap ();
		const Favorite slab = manager.GetFavoriteByName ("Floor Slab 200").Unwrap ();
		const Favorite door = manager.GetFavoriteByName ("Entrance Door").Unwrap ();
		// The && fixes the order: the slab moves first, then the door, and the door only if the
		// slab's move succeeded. The list checked after the undo relies on this order.
		return manager.MoveFavorite (slab, *office).IsOk () && manager.MoveFavorite (door, *office).IsOk () ? NoError : APIERR_GENERAL;
	}), NoError);
	// The full text with its stamp, because it is opened again further down.
	const std::string before = acstub::SaveProjectText ();
	const std::vector<std::string> allBefore = AllNames ();
	const Favorite slab = manager.GetFavoriteByName ("Floor Slab 200").Unwrap ();

	ASSERT_EQ (Delete ("Floor Slab 200"), NoError);
	EXPECT_EQ (NamesIn (*office), std::vector<std::string> { "Entrance Door" });
	EXPECT_EQ (Get ("Floor Slab 200"), APIERR_BADNAME);
	// A handle taken before the delete does not dangle: it reports itself invalid, and its queries
	// answer errors.
	EXPECT_FALSE (slab.IsValid ());
	EXPECT_TRUE (slab.GetName ().IsErr ());
	EXPECT_EQ (AllNames ().size (), allBefore.size () - 1);
	EXPECT_EQ (Delete ("Floor Slab 200"), APIERR_BADNAME);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
	// The project file no longer knows it, and reads back.
	const std::string saved = acstub::SaveProjectText ();
	EXPECT_EQ (saved.find ("Floor Slab 200"), std::string::npos);
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_TRUE (acstub::SaveProjectText () == saved);

	// Starts again from the project before the delete, so that the undo is tried on a favorite
	// deleted from a reopened project.
	ASSERT_EQ (acstub::OpenProjectText (before), "");
	ASSERT_EQ (Delete ("Floor Slab 200"), NoError);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (AllNames (), allBefore);
	// The folder is fetched anew, since the project was reopened after office was taken. The slab
	// must return to first place, ahead of the door, not to the end.
	EXPECT_EQ (NamesIn (Root ().GetSubFolders ()[0]), (std::vector<std::string> { "Floor Slab 200", "Entrance Door" }));
	EXPECT_EQ (Get ("Floor Slab 200"), NoError);
	EXPECT_TRUE (ProjectFile () == std::regex_replace (before, std::regex ("\"stamp\": [0-9]+"), ""));
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteRenameStandInTest, TheZoneLabelFavoriteFollowsRenamesAndIsLetGoWhenDeleted)
{
	// The label is chosen outside any step, so the undos below only have the two renames and the
	// delete to take back.
	SelectZoneLabel ("Room Tag");
	ASSERT_EQ (Rename ("Room Tag", "Zone Stamp"), NoError);
	EXPECT_EQ (ZoneLabel (), "Zone Stamp");
	EXPECT_EQ (Broken (), std::vector<std::string> {});
	// A rename of another favorite leaves it.
	ASSERT_EQ (Rename ("Entrance Door", "Front Door"), NoError);
	EXPECT_EQ (ZoneLabel (), "Zone Stamp");

	ASSERT_EQ (Delete ("Zone Stamp"), NoError);
	EXPECT_EQ (ZoneLabel (), std::nullopt);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
	std::string title;
	// Three undos run backwards: the first restores the deleted Zone Stamp and its selection, the
	// second takes back the rename of the door, and the third gives Room Tag its name again.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ZoneLabel (), "Zone Stamp");
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (ZoneLabel (), "Room Tag");

	// Deleting the folder the label favorite lies in lets go of it too.
	ASSERT_EQ (ACAPI_CallCommand ("Folder", [&] () -> GSErrCode {
		const FavoriteFolder labels = manager.CreateFolder (Root (), "Labels").Unwrap ();
		if (manager.MoveFavorite (manager.GetFavoriteByName ("Room Tag").Unwrap (), labels).IsErr ())
			return APIERR_GENERAL;
		return manager.DeleteFavoriteFolder (labels).IsOk () ? NoError : APIERR_GENERAL;
	}), NoError);
	EXPECT_EQ (ZoneLabel (), std::nullopt);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (FavoriteRenameStandInTest, FaultsAndTheCallLog)
{
	const std::string before = ProjectFile ();
	// Empties the log, so the counts below cover this test's own calls alone.
	acstub::ClearCallLog ();
	acstub::InjectFault ("ACAPI_Favorite_Rename", APIERR_GENERAL);
	EXPECT_EQ (Rename ("Entrance Door", "Front Door"), APIERR_GENERAL);
	acstub::InjectFault ("ACAPI_Favorite_Delete", APIERR_NOACCESSRIGHT, acstub::FaultMode::Next, 1, "Entrance Door");
	EXPECT_EQ (Delete ("Entrance Door"), APIERR_NOACCESSRIGHT);
	EXPECT_TRUE (ProjectFile () == before);

	const std::vector<acstub::CallRecord> renames = acstub::GetCalls ("ACAPI_Favorite_Rename");
	// A call that ends in an injected fault is still logged, with its arguments as JSON in the key
	// and the fault's code as its result.
	ASSERT_EQ (renames.size (), 1u);
	EXPECT_EQ (renames[0].key, R"({"oldName":"Entrance Door","newName":"Front Door"})");
	EXPECT_EQ (renames[0].result, APIERR_GENERAL);
	ASSERT_EQ (acstub::GetCalls ("ACAPI_Favorite_Delete").size (), 1u);
	// The faults were used up.
	EXPECT_EQ (Rename ("Entrance Door", "Front Door"), NoError);
	// Deleting by the new name also proves that the rename before it took effect.
	EXPECT_EQ (Delete ("Front Door"), NoError);
}

TEST_F (FavoriteRenameStandInTest, MovingIntoItsOwnFolderKeepsItsPlace)
{
	const std::vector<std::string> before = NamesIn (Root ());
	// Moves the first favorite to where it already lies. Were it taken out and appended, a list A,
	// B, C would become B, C, A; choosing the first entry makes such a shift visible.
	ASSERT_EQ (InStep ([&] { return manager.MoveFavorite (manager.GetFavoriteByName (before[0].c_str ()).Unwrap (), Root ()).IsOk () ? NoError : APIERR_GENERAL; }),
			   NoError);
	EXPECT_EQ (NamesIn (Root ()), before);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

}
