// MoveNavigatorItem where the answer alone does not show it: the order the trees are left in after
// a detour, after a failed step and after the user's Undo, and what ends where a layout made by
// CreateLayout is reordered.
#include "AddOnFixture.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "StandIn/Project.hpp"

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

// The number fills the last group as twelve uppercase hex digits with leading zeros, so Guid
// (0x402) ends in 000000000402. The text has 36 characters, which with its terminator fits the 40
// bytes of the buffer.
std::string Guid (unsigned number)
{
	char text[40];
	std::snprintf (text, sizeof (text), "7E0E0000-0000-4000-8000-%012X", number);
	return text;
}

const std::string LayoutBook = "7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04";
const std::string Architecture = Guid (0x402);
const std::string Plans = Guid (0x403);
const std::string Sections = Guid (0x404);
const std::string Details = Guid (0x405);

class NavigatorMoveCommandTest : public AddOnFixture {
protected:
	// Each test starts from a freshly opened project, so an order changed by one test does not
	// carry over to the next. If the project does not open, the assertion ends SetUp before the
	// add-on starts, and the test body is not run.
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		ASSERT_EQ (acstub::OpenProjectFile (ORVAK_CASES_FOLDER "/Navigator/Projects/Tree-AllMaps.project"), "");
		StartAddOn ();
	}

	// An empty previous leaves the key out of the request altogether, so the command meets a
	// missing field and not an empty guid.
	json Move (const std::string& item, const std::string& parent, const std::string& previous = {})
	{
		json parameters = { { "navigatorItemIdToMove", { { "guid", item } } }, { "parentNavigatorItemId", { { "guid", parent } } } };
		if (!previous.empty ())
			parameters["previousNavigatorItemId"] = { { "guid", previous } };
		return Execute ("MoveNavigatorItem", parameters);
	}

	// Reads the tree straight from the Navigator calls and not through the add-on, so the order
	// seen here does not depend on what the command answered. The map has to be the one the parent
	// belongs to. A failed read is recorded as a failure, and the test goes on with the names it
	// got.
	static Names Children (const std::string& parent, API_NavigatorMapID map = API_LayoutMap)
	{
		API_NavigatorItem item {};
		item.guid = APIGuidFromString (parent.c_str ());
		item.mapId = map;
		GS::Array<API_NavigatorItem> children;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children), NoError);
		Names names;
		for (const API_NavigatorItem& child : children)
			names.push_back (GS::UniString (child.uName).ToUTF8 ());
		return names;
	}

	bool Undo () { return Request ({ { "command", "Host.Undo" }, { "parameters", json::object () } })["succeeded"].get<bool> (); }
};

const json Success = { { "success", true } };

TEST_F (NavigatorMoveCommandTest, TheDetourLeavesTheItemWhereAskedAndTheDetourFolderAsItWasInOneUndoStep)
{
	// The detour passes through another folder, so the top level is remembered here and has to be
	// the same afterwards.
	const Names book = Children (LayoutBook);
	// The folder starts as Plans, Sections, Details. Asking for Details behind Plans therefore has
	// to give Plans, Details, Sections.
	ASSERT_EQ (Move (Details, Architecture, Plans), Success);
	EXPECT_EQ (Children (Architecture), (Names { "Plans", "Details", "Sections" }));
	EXPECT_EQ (Children (LayoutBook), book);

	// Only steps with the command's own title are counted, so steps recorded under other titles do
	// not disturb the result.
	size_t steps = 0;
	for (const acstub::UndoStepRecord& step : acstub::GetUndoSteps ())
		steps += step.title == "MoveNavigatorItemCommand" ? 1 : 0;
	EXPECT_EQ (steps, 1u);
	// One Undo has to bring back the starting order, which shows that the moves of the detour all
	// sit in the one step.
	ASSERT_TRUE (Undo ());
	EXPECT_EQ (Children (Architecture), (Names { "Plans", "Sections", "Details" }));
}

TEST_F (NavigatorMoveCommandTest, WithoutAPreviousItemTheDetourBringsTheItemBackWhereArchicadPutsIt)
{
	// Plans already stands first, so the order has to come out as it went in, although the item
	// left the folder and returned on the way.
	ASSERT_EQ (Move (Plans, Architecture), Success);
	EXPECT_EQ (Children (Architecture), (Names { "Plans", "Sections", "Details" }));	// Archicad puts it first
	EXPECT_EQ (Children (LayoutBook), (Names { "Cover", "Architecture", "Masters" }));
}

TEST_F (NavigatorMoveCommandTest, AFailedStepLeavesEveryTreeAsItWas)
{
	const Names book = Children (LayoutBook);
	// The fault is aimed at the third position call, so earlier moves have already been made when
	// the command has to give up. Unchanged trees below therefore mean that those moves were taken
	// back.
	acstub::InjectFault ("ACAPI_Navigator_SetNavigatorItemPosition", NoError, acstub::FaultMode::Nth, 3, {}, true);
	const json answer = Move (Details, Architecture, Plans);
	EXPECT_EQ (answer["success"], false);
	EXPECT_EQ (Children (Architecture), (Names { "Plans", "Sections", "Details" }));
	EXPECT_EQ (Children (LayoutBook), book);

	// The fault has to be gone before the next move, or that refusal could come from the fault
	// instead of from the item's own place in the Project Map.
	acstub::ClearFaults ();
	EXPECT_EQ (Move (Guid (0x103), Guid (0x100), Guid (0x104))["success"], false);	// no folder to go through
	EXPECT_EQ (Children (Guid (0x100), API_ProjectMap),
			   (Names { "First Floor", "Ground Floor", "Basement", "Section A-A", "Eaves Detail" }));
}

TEST_F (NavigatorMoveCommandTest, ItemsMoveBetweenFoldersAndPublisherSets)
{
	ASSERT_EQ (Move (Guid (0x206), Guid (0x203), Guid (0x204)), Success);
	EXPECT_EQ (Children (Guid (0x203), API_PublicViewMap), (Names { "Section A-A", "First Floor", "3D View" }));
	EXPECT_EQ (Children ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01", API_PublicViewMap), Names { "Working" });

	// Two entries of a set may carry the same name, as "Sections" does here, so the names in the
	// target alone say little. The other set is read as well.
	ASSERT_EQ (Move (Guid (0x603), Guid (0x612), Guid (0x614)), Success);
	EXPECT_EQ (Children (Guid (0x601), API_PublisherSets), Names { "Plans" });
	EXPECT_EQ (Children (Guid (0x612), API_PublisherSets), (Names { "Plans", "Sections", "Sections" }));
}

TEST_F (NavigatorMoveCommandTest, ALayoutMadeSinceOpeningIsReorderedWithoutADetour)
{
	const json made = Execute ("CreateLayout", { { "layoutsData", { { { "masterLayoutName", "Master A3" }, { "layoutName", "Annex" },
																	   { "parentNavigatorItemId", { { "guid", Architecture } } } } } } });
	ASSERT_TRUE (made["databases"][0].contains ("databaseId")) << made.dump ();
	// The new layout starts at the front. Moving it behind Sections thus has to change the order,
	// and a move that did nothing could not pass.
	ASSERT_EQ (Children (Architecture).front (), "Annex");
	// CreateLayout answers with the layout's database, while the move needs the guid of its
	// navigator item. The search by database in the Layout Book finds that item, and exactly one
	// is expected.
	API_NavigatorItem pattern {};
	pattern.mapId = API_LayoutMap;
	pattern.db.databaseUnId.elemSetId = APIGuidFromString (made["databases"][0]["databaseId"]["guid"].get<std::string> ().c_str ());
	GS::Array<API_NavigatorItem> items;
	ASSERT_EQ (ACAPI_Navigator_SearchNavigatorItem (&pattern, &items), NoError);
	ASSERT_EQ (items.GetSize (), 1u);

	// Calls made while creating and searching are dropped from the log, so the count below belongs
	// to the move alone.
	acstub::ClearCallLog ();
	ASSERT_EQ (Move (APIGuidToString (items[0].guid).ToUTF8 (), Architecture, Sections), Success);
	EXPECT_EQ (Children (Architecture), (Names { "Plans", "Sections", "Annex", "Details" }));
	// One position call means the item went straight to its place; a detour needs further calls to
	// leave the folder and come back.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Navigator_SetNavigatorItemPosition").size (), 1u);
}

}
