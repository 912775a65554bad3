// The stand-in's navigator where Archicad's own behaviour shows: a reorder within the item's
// parent accepted and not carried out (except for items made since the project was opened), and
// the story items following the stories they show.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIStories.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Returns the children's names in the order the navigator lists them, which is what the reorder
// tests compare. Uses EXPECT because ASSERT cannot be used in a function that returns a value.
Names ChildNames (const API_Guid& parent, API_NavigatorMapID map)
{
	API_NavigatorItem item {};
	item.guid = parent;
	item.mapId = map;
	GS::Array<API_NavigatorItem> children;
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children), NoError);
	Names names;
	for (const API_NavigatorItem& child : children)
		names.push_back (GS::UniString (child.uName).ToUTF8 ());
	return names;
}

// Takes the first set of the map, index 0, and gives the null GUID if there is none.
API_Guid RootOf (API_NavigatorMapID map)
{
	API_NavigatorSet set {};
	set.mapId = map;
	Int32 index = 0;
	return ACAPI_Navigator_GetNavigatorSet (&set, &index) == NoError ? set.rootGuid : APINULLGuid;
}

// A null previous means the first place under the parent. It is passed on as a null pointer, not
// as a null GUID, so the two stay distinct for the call.
GSErrCode Move (const API_Guid& item, const API_Guid& parent, const API_Guid* previous)
{
	const GS::Guid itemGuid = APIGuid2GSGuid (item);
	const GS::Guid parentGuid = APIGuid2GSGuid (parent);
	const GS::Guid previousGuid = previous != nullptr ? APIGuid2GSGuid (*previous) : GS::Guid ();
	return ACAPI_Navigator_SetNavigatorItemPosition (&itemGuid, &parentGuid, previous != nullptr ? &previousGuid : nullptr);
}

API_Guid Folder (const char* name, const API_Guid& parent = APINULLGuid)
{
	return acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_FolderNavItem, name), parent);
}

// Opens the project as saved: what this session made becomes what the opened project holds.
void Reopen ()
{
	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
}

// Starts from A, B and C under the View Map's root, with Inner inside A.
class NavigatorReorderStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		a = Folder ("A");
		b = Folder ("B");
		c = Folder ("C");
		inner = Folder ("Inner", a);
		viewRoot = RootOf (API_PublicViewMap);
		// Must come after the folders are made: items made since opening can be reordered, so
		// without this step the folders would not show the ignored reorder. The GUIDs kept above
		// stay valid, because they are saved with the project.
		Reopen ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	API_Guid a, b, c, inner, viewRoot;
};

TEST_F (NavigatorReorderStandInTest, AReorderWithinTheParentIsAcceptedAndNotCarriedOut)
{
	const Names start { "A", "B", "C" };
	// Carried out, this would give B, C, A, and the next move would put C first; both answer
	// success and leave A, B, C.
	EXPECT_EQ (Move (a, viewRoot, &c), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), start);
	EXPECT_EQ (Move (c, viewRoot, nullptr), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), start);
	// What could not be done at all is still refused.
	EXPECT_EQ (Move (a, viewRoot, &inner), APIERR_BADPARS);
	// An item cannot be placed after itself, just as it cannot follow an item that has another
	// parent.
	EXPECT_EQ (Move (a, viewRoot, &a), APIERR_BADPARS);

	// A move to another parent is carried out, and so is the way back.
	ASSERT_EQ (Move (b, a, &inner), NoError);
	EXPECT_EQ (ChildNames (a, API_PublicViewMap), (Names { "Inner", "B" }));
	// B started between A and C and now comes back behind C, so a detour through another parent
	// does change the order that a direct move leaves alone.
	ASSERT_EQ (Move (b, viewRoot, &c), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (Names { "A", "C", "B" }));
}

TEST_F (NavigatorReorderStandInTest, ItemsMadeSinceOpeningAreReorderedUntilTheProjectIsOpenedAgain)
{
	// Made after the reopening in SetUp, so D counts as new and its move behind A takes effect.
	const API_Guid d = Folder ("D");
	ASSERT_EQ (Move (d, viewRoot, &a), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (Names { "A", "D", "B", "C" }));
	Reopen ();
	// The same folder is now part of the opened project. Carried out, the move would give A, B, C,
	// D, but D stays second.
	EXPECT_EQ (Move (d, viewRoot, &c), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (Names { "A", "D", "B", "C" }));
	// The saved text must not contain this word, in line with D being treated like the other
	// folders after reopening.
	EXPECT_EQ (acstub::SaveProjectText ().find ("MadeHere"), std::string::npos);
}

TEST_F (NavigatorReorderStandInTest, AnItemWhoseQuirkIsOffIsReorderedAndAMoveWithoutEffectChangesNothing)
{
	std::string text = acstub::SaveProjectText ();
	// Finds C's entry by the exact spelling of the saved text, including the space after the
	// colon; the check below stops the test if that spelling does not match.
	const std::string key = "\"guid\": \"" + APIGuidToString (c).ToUTF8 () + "\"";
	const size_t at = text.find (key);
	ASSERT_NE (at, std::string::npos);
	// Goes in just before the guid key, inside the same object, and its trailing comma keeps the
	// JSON well formed.
	text.insert (at, "\"quirks\": {\"ignoresReorderInParent\": false}, ");
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	// With the quirk off, a null previous really puts C first, although C came with the opened
	// project.
	ASSERT_EQ (Move (c, viewRoot, nullptr), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (Names { "C", "A", "B" }));

	// The injected answer is success without the move being made, so B must not appear under A.
	acstub::InjectFault ("ACAPI_Navigator_SetNavigatorItemPosition", NoError, acstub::FaultMode::Next, 1, {}, true);
	EXPECT_EQ (Move (b, a, nullptr), NoError);
	EXPECT_EQ (ChildNames (a, API_PublicViewMap), Names { "Inner" });
	// The same injection before a move that is not valid, since A is no child of Inner: the
	// refusal comes through instead of the injected success.
	acstub::InjectFault ("ACAPI_Navigator_SetNavigatorItemPosition", NoError, acstub::FaultMode::Next, 1, {}, true);
	EXPECT_EQ (Move (b, inner, &a), APIERR_BADPARS);
}

// ---- story items ---------------------------------------------------------------------------

API_StoryCmdType StoryCmd (API_StoryCmdID action, short index, const char16_t* name = u"")
{
	API_StoryCmdType command {};
	command.action = action;
	command.index = index;
	command.height = 3.0;
	// Halfway up a story 3.0 high when stories are stacked from zero: index 0 gives 1.5 and index
	// 2 gives 7.5.
	command.elevation = index * 3.0 + 1.5;
	const std::u16string text (name);
	// The target was zeroed above, so the copied text ends with a terminator although none is
	// copied.
	std::copy (text.begin (), text.end (), command.uName);
	return command;
}

// One story item as the tests compare it. The defaulted equality lets whole vectors be compared,
// and the stream operator makes a mismatch readable in the test output.
struct StoryItemRow {
	std::string name;
	short       floorNum;
	bool operator== (const StoryItemRow&) const = default;
};

std::ostream& operator<< (std::ostream& out, const StoryItemRow& row)
{
	return out << "{" << row.name << ", " << row.floorNum << "}";
}

std::vector<StoryItemRow> StoryItems (API_NavigatorMapID map)
{
	// Only the map and the item type are set, so the search returns the story items of that map.
	API_NavigatorItem pattern {};
	pattern.mapId = map;
	pattern.itemType = API_StoryNavItem;
	GS::Array<API_NavigatorItem> items;
	EXPECT_EQ (ACAPI_Navigator_SearchNavigatorItem (&pattern, &items), NoError);
	std::vector<StoryItemRow> rows;
	// In the Project Map's order, which is what the tree shows.
	const Names order = ChildNames (RootOf (API_ProjectMap), API_ProjectMap);
	for (const API_NavigatorItem& item : items)
		rows.push_back ({ GS::UniString (item.uName).ToUTF8 (), item.floorNum });
	// Sorts by each name's position among the root's children, so story names must differ. Rows of
	// the View Map keep the order of the search.
	if (map == API_ProjectMap)
		std::sort (rows.begin (), rows.end (), [&] (const StoryItemRow& x, const StoryItemRow& y) {
			return std::find (order.begin (), order.end (), x.name) < std::find (order.begin (), order.end (), y.name);
		});
	return rows;
}

TEST (StoryItemStandInTest, StoryItemsAreRenumberedWithTheStoriesAndADeletedStorysItemGoes)
{
	// One story command and the story items expected afterwards in each map.
	struct Case {
		const char*               what;
		API_StoryCmdType          command;
		std::vector<StoryItemRow> projectMap;
		std::vector<StoryItemRow> viewMap;
	};
	// The default project: Ground Floor (0) and First Floor (1), both with items, and a View Map
	// view of the First Floor.
	const std::vector<Case> cases = {
		{ "insert above the ground floor", StoryCmd (APIStory_InsAbove, 0, u"Mezzanine"),
		  { { "Ground Floor", 0 }, { "Mezzanine", 1 }, { "First Floor", 2 } }, { { "Upstairs", 2 } } },
		{ "insert below the ground floor", StoryCmd (APIStory_InsBelow, 0, u"Cellar"),
		  { { "Cellar", -1 }, { "Ground Floor", 0 }, { "First Floor", 1 } }, { { "Upstairs", 1 } } },
		{ "delete the ground floor", StoryCmd (APIStory_Delete, 0), { { "First Floor", 0 } }, { { "Upstairs", 0 } } },
		{ "delete the first floor", StoryCmd (APIStory_Delete, 1), { { "Ground Floor", 0 } }, {} },
		{ "rename", StoryCmd (APIStory_Rename, 1, u"Attic"), { { "Ground Floor", 0 }, { "Attic", 1 } }, { { "Upstairs", 1 } } },
	};
	// Each case changes the stories, so each one starts from a new default project.
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		API_NavigatorItem view = acstub::MakeNavigatorItem (API_PublicViewMap, API_StoryNavItem, "Upstairs");
		// Ties the view to the First Floor. Its own name stays Upstairs while its number follows
		// the story: inserting above the ground floor turns 1 into 2, deleting the ground floor
		// turns it into 0, and deleting the First Floor removes the view.
		view.floorNum = 1;
		acstub::AddNavigatorItem (view);
		// The call takes a pointer to a command it may write to, and the cases are constant, so it
		// gets a copy.
		API_StoryCmdType command = c.command;
		ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&command), NoError);
		EXPECT_EQ (StoryItems (API_ProjectMap), c.projectMap);
		EXPECT_EQ (StoryItems (API_PublicViewMap), c.viewMap);
	}
	acstub::ResetStandIn ();
}

TEST (StoryItemStandInTest, ANewStorysItemStandsAmongTheOthersTopStoryFirstWhereTheMapListsThemSo)
{
	acstub::ResetStandIn ();
	acstub::ResetProject ();
	// The project as a file that lists the First Floor before the Ground Floor.
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	auto& navigator = file["navigator"];
	const auto isStory = [] (const nlohmann::json& item) { return item["itemType"] == API_StoryNavItem; };
	const auto ground = std::find_if (navigator.begin (), navigator.end (), isStory);
	ASSERT_NE (ground, navigator.end ());
	const auto first = std::find_if (ground + 1, navigator.end (), isStory);
	ASSERT_NE (first, navigator.end ());
	// Swaps the two story entries in the saved array. The order there decides the order among
	// siblings, which the check after reopening confirms before any story is added.
	std::iter_swap (ground, first);
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	const API_Guid root = RootOf (API_ProjectMap);
	ASSERT_EQ (ChildNames (root, API_ProjectMap), (Names { "First Floor", "Ground Floor" }));
	API_StoryCmdType insert = StoryCmd (APIStory_InsAbove, 0, u"Mezzanine");
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&insert), NoError);
	// The Mezzanine took index 1 and pushed the First Floor to 2, so inserting above 2 puts the
	// Roof on top.
	insert = StoryCmd (APIStory_InsAbove, 2, u"Roof");
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&insert), NoError);
	// Each new item stands above the story it was inserted over, because this map lists the top
	// story first; in the default order the Mezzanine comes after the Ground Floor instead.
	EXPECT_EQ (ChildNames (root, API_ProjectMap), (Names { "Roof", "First Floor", "Mezzanine", "Ground Floor" }));
	acstub::ResetStandIn ();
}

TEST (StoryItemStandInTest, ADeletedStorysViewsGoWithTheSettingsTheyRecall)
{
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// Remembered so that the switch can be put back at the end and later tests run with the
	// setting they had.
	const bool checks = acstub::ModelChecksOn ();
	acstub::SetModelChecks (true);
	// The sample's View Map keeps settings for its view of the Ground Floor.
	API_StoryCmdType remove = StoryCmd (APIStory_Delete, 0);
	ASSERT_EQ (ACAPI_ProjectSetting_ChangeStorySettings (&remove), NoError);
	EXPECT_EQ (StoryItems (API_ProjectMap), (std::vector<StoryItemRow> { { "First Floor", 0 } }));
	// The Ground Floor's view is gone, and the remaining view has been renumbered from 1 to 0 like
	// its story.
	EXPECT_EQ (StoryItems (API_PublicViewMap), (std::vector<StoryItemRow> { { "First Floor", 0 } }));
	// The command itself changes nothing. It runs with the checks switched on, after the deletion,
	// and the list of failures taken next must be empty.
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Check", [] () -> GSErrCode { return NoError; }), NoError);
	EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
	acstub::SetModelChecks (checks);
	acstub::ResetStandIn ();
}

}
