// The Layout Book in the stand-in: layouts made on a master, what the settings calls keep and what
// they refuse, the custom data tables they hand out, the context of a master layout window, and
// the records' way through the project file.
#include "ACAPI/APIDatabases.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APILayouts.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace {

// The parent whose children the tests read to see the book's order; a layout made without a parent
// appears under it.
const API_Guid LayoutBookRoot = APIGuidFromString ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04");

// Gives each test an empty project with one master layout, on which it builds its own layouts.
class LayoutStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		master = NewMaster (u"Master A3");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Makes a master layout and answers it with the databaseUnId the call filled in. The name must
	// be shorter than the name field: copy writes no terminator and checks no room, so the end of
	// the text comes from the zeroed struct.
	static API_DatabaseInfo NewMaster (const std::u16string& name)
	{
		API_DatabaseInfo database {};
		database.typeID = APIWind_MasterLayoutID;
		name.copy (database.name, name.size ());
		EXPECT_EQ (ACAPI_Database_NewDatabase (&database), NoError);
		return database;
	}

	// Settings with just a name; everything else is zero, including a null customData. The name
	// has to leave room for the terminator, as in NewMaster.
	static API_LayoutInfo Named (const std::u16string& name)
	{
		API_LayoutInfo info {};
		name.copy (info.layoutName, name.size ());
		return info;
	}

	// Makes the layout and answers its database: the one layout that was not there before.
	static API_DatabaseInfo NewLayout (const API_LayoutInfo& info, const API_DatabaseUnId* onMaster, const API_Guid* parent = nullptr)
	{
		// CreateLayout does not hand back the new database, so the list is read before and after
		// the call.
		GS::Array<API_DatabaseUnId> before, after;
		EXPECT_EQ (ACAPI_Database_GetLayoutDatabases (nullptr, &before), NoError);
		EXPECT_EQ (ACAPI_Navigator_CreateLayout (&info, onMaster, parent), NoError);
		EXPECT_EQ (ACAPI_Database_GetLayoutDatabases (nullptr, &after), NoError);
		EXPECT_EQ (after.GetSize (), before.GetSize () + 1);
		API_DatabaseInfo layout {};
		// Relies on the database list putting a new layout last. The navigator does the opposite
		// and shows it first among its siblings.
		layout.databaseUnId = after.GetLast ();
		// Only the id is set so far; this call fills in the rest, such as the reference and the
		// master the tests compare.
		EXPECT_EQ (ACAPI_Window_GetDatabaseInfo (&layout), NoError);
		return layout;
	}

	// Answers the settings without the custom values, for tests that look at the plain fields.
	static API_LayoutInfo Read (const API_DatabaseInfo& database)
	{
		API_LayoutInfo info {};
		EXPECT_EQ (ACAPI_Navigator_GetLayoutSets (&info, &database.databaseUnId), NoError);
		// The table handed out belongs to the caller, so it is freed here. The pointer must then
		// be null: callers pass the struct on to ChangeLayoutSets, where a null table keeps the
		// stored values and a dangling one would be read.
		delete info.customData;
		info.customData = nullptr;
		return info;
	}

	static GS::Array<API_NavigatorItem> ChildrenOf (const API_Guid& parent)
	{
		API_NavigatorItem item {};
		item.guid = parent;
		item.mapId = API_LayoutMap;
		GS::Array<API_NavigatorItem> children;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children), NoError);
		return children;
	}

	API_DatabaseInfo master;
};

TEST_F (LayoutStandInTest, ANewLayoutIsTheFirstChildOfItsParentOnItsMastersPaper)
{
	// A change passes the whole settings struct, so the tests read the current one first and alter
	// single fields; a zeroed struct would overwrite the others.
	API_LayoutInfo paper = Read (master);
	paper.sizeHor = 594.0;
	paper.sizeVer = 420.0;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&paper, &master.databaseUnId), NoError);

	API_LayoutInfo first = Named (u"First");
	const API_DatabaseInfo firstLayout = NewLayout (first, &master.databaseUnId);
	API_LayoutInfo second = Named (u"Second");
	// A size that must not win: the layout is made on a master, so the master's 594 by 420 is
	// expected back instead of 100 by 100, while the margin of 7 is kept.
	second.sizeHor = second.sizeVer = 100.0;
	second.leftMargin = 7.0;
	second.showMasterBelow = true;
	std::strcpy (second.customLayoutNumber, "X-2");
	second.customLayoutNumbering = true;
	const API_DatabaseInfo secondLayout = NewLayout (second, &master.databaseUnId);

	EXPECT_EQ (secondLayout.masterLayoutUnId, master.databaseUnId);
	EXPECT_EQ (GS::UniString (secondLayout.ref), "X-2");
	// Each new layout goes in front of its siblings, so the order is Second, First and then the
	// folder of the masters, three children in all.
	const GS::Array<API_NavigatorItem> book = ChildrenOf (LayoutBookRoot);
	ASSERT_EQ (book.GetSize (), 3u);
	EXPECT_EQ (book[0].db.databaseUnId, secondLayout.databaseUnId);
	EXPECT_EQ (book[1].db.databaseUnId, firstLayout.databaseUnId);
	EXPECT_EQ (book[2].itemType, API_MasterFolderNavItem);

	const API_LayoutInfo read = Read (secondLayout);
	EXPECT_EQ (GS::UniString (read.layoutName), "Second");
	EXPECT_EQ ((std::pair { read.sizeHor, read.sizeVer }), (std::pair { 594.0, 420.0 }));
	EXPECT_EQ (read.leftMargin, 7.0);
	EXPECT_TRUE (read.showMasterBelow);
	EXPECT_STREQ (read.customLayoutNumber, "X-2");

	// With custom numbering the number is the layout's ID.
	API_LayoutInfo numbered = Read (firstLayout);
	std::strcpy (numbered.customLayoutNumber, "F-1");
	numbered.customLayoutNumbering = true;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&numbered, &firstLayout.databaseUnId), NoError);
	// The earlier struct still holds the old reference, so a copy is filled again from the same
	// id. The number then has to show in two places, the database's ref and the navigator item's
	// uiId.
	API_DatabaseInfo renumbered = firstLayout;
	ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&renumbered), NoError);
	EXPECT_EQ (GS::UniString (renumbered.ref), "F-1");
	EXPECT_STREQ (ChildrenOf (LayoutBookRoot)[1].uiId, "F-1");

	// The paper follows the master afterwards too.
	paper.sizeHor = 841.0;
	// The layout itself is not touched here, yet its width has to read 841 afterwards. Setting 100
	// on the layout then answers NoError but has no effect on the size.
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&paper, &master.databaseUnId), NoError);
	EXPECT_EQ (Read (firstLayout).sizeHor, 841.0);
	API_LayoutInfo resized = Read (firstLayout);
	resized.sizeHor = 100.0;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&resized, &firstLayout.databaseUnId), NoError);
	EXPECT_EQ (Read (firstLayout).sizeHor, 841.0);
}

TEST_F (LayoutStandInTest, CreateLayoutRefusesWhatIsNoLayoutOfAMasterUnderTheBook)
{
	// Serves three ends: it is the wrong kind of master, its navigator item is the wrong kind of
	// parent, and it is the one layout still counted after the refusals.
	const API_DatabaseInfo layout = NewLayout (Named (u"Sheet"), &master.databaseUnId);
	const API_Guid field = acstub::AddLayoutCustomField ("Drawn by");
	const API_Guid layoutItem = ChildrenOf (LayoutBookRoot)[0].guid;
	// A value under a guid that no custom field has, next to the real field added above.
	GS::HashTable<API_Guid, GS::UniString> stray;
	stray.Add (APIGuidFromString ("6A0E2000-0000-4000-8000-0000000000FF"), "x");

	// The rows hold pointers to the master id, the parent and, inside info, the custom table, so
	// all of these must live until the loop is done.
	struct Case {
		const char*            what;
		API_LayoutInfo         info;
		const API_DatabaseUnId* master;
		const API_Guid*        parent;
	};
	API_LayoutInfo strayValue = Named (u"Stray");
	strayValue.customData = &stray;
	const Case cases[] = {
		{ "no name", Named (u""), &master.databaseUnId, nullptr },
		{ "a layout as master", Named (u"On a layout"), &layout.databaseUnId, nullptr },
		{ "a layout as parent", Named (u"Under a layout"), &master.databaseUnId, &layoutItem },
		{ "a custom field the book lacks", strayValue, &master.databaseUnId, nullptr },
	};
	for (const Case& c : cases)
		EXPECT_EQ (ACAPI_Navigator_CreateLayout (&c.info, c.master, c.parent), APIERR_BADPARS) << c.what;
	GS::Array<API_DatabaseUnId> layouts;
	ASSERT_EQ (ACAPI_Database_GetLayoutDatabases (nullptr, &layouts), NoError);
	// Still one layout, so none of the refused calls made something before it answered its error.
	EXPECT_EQ (layouts.GetSize (), 1u);

	// Without a master the layout keeps a paper of its own.
	API_LayoutInfo loose = Named (u"Loose");
	loose.sizeHor = 297.0;
	loose.sizeVer = 210.0;
	// The accepted counterpart to the stray value above: the same kind of table, but with a field
	// the book has.
	GS::HashTable<API_Guid, GS::UniString> values;
	values.Add (field, "Anna");
	loose.customData = &values;
	const API_DatabaseInfo looseLayout = NewLayout (loose, nullptr);
	EXPECT_TRUE (IsNullGuid (looseLayout.masterLayoutUnId.elemSetId));
	EXPECT_EQ (Read (looseLayout).sizeVer, 210.0);
}

TEST_F (LayoutStandInTest, TheSettingsCallsHandOutATableOnlyForValuesAndTakeExactlyTheTablesEntries)
{
	const API_Guid drawn = acstub::AddLayoutCustomField ("Drawn by");
	const API_Guid checked = acstub::AddLayoutCustomField ("Checked by");
	const API_DatabaseInfo layout = NewLayout (Named (u"Sheet"), &master.databaseUnId);
	// Values are set in the reverse order of the fields. The table's first entry is expected to be
	// "Checked by", so its order follows the setting of the values and not the scheme.
	ASSERT_TRUE (acstub::SetLayoutCustomValue (layout.databaseUnId.elemSetId, checked, "Bela"));
	ASSERT_TRUE (acstub::SetLayoutCustomValue (layout.databaseUnId.elemSetId, drawn, "Anna"));

	API_LayoutInfo info {};
	ASSERT_EQ (ACAPI_Navigator_GetLayoutSets (&info, &layout.databaseUnId), NoError);
	// Takes over the table the call allocated, so it is freed even when an ASSERT leaves the test
	// early.
	std::unique_ptr<GS::HashTable<API_Guid, GS::UniString>> table (info.customData);
	ASSERT_NE (table, nullptr);
	ASSERT_EQ (table->GetSize (), 2u);
	EXPECT_EQ (table->begin ()->first, checked);
	EXPECT_EQ (table->Get (drawn), "Anna");

	// A null table keeps the values, a table replaces them with its entries, an unknown field
	// refuses the whole change.
	info.customData = nullptr;
	info.leftMargin = 3.0;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&info, &layout.databaseUnId), NoError);
	GS::HashTable<API_Guid, GS::UniString> replacement;
	// One good entry beside an unknown one: the good one must not get the change through.
	replacement.Add (drawn, "Csaba");
	replacement.Add (APIGuidFromString ("6A0E2000-0000-4000-8000-0000000000FF"), "stray");
	// The table stays the test's own. It lives on the stack, so it must never be deleted through
	// info.customData.
	info.customData = &replacement;
	info.leftMargin = 4.0;
	EXPECT_EQ (ACAPI_Navigator_ChangeLayoutSets (&info, &layout.databaseUnId), APIERR_BADPARS);
	// Without the stray entry the same struct is accepted. The table replaces the old values as a
	// whole: "Checked by" was not in it, so two entries become one and "Drawn by" reads "Csaba".
	replacement.Delete (APIGuidFromString ("6A0E2000-0000-4000-8000-0000000000FF"));
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&info, &layout.databaseUnId), NoError);
	API_LayoutInfo after {};
	ASSERT_EQ (ACAPI_Navigator_GetLayoutSets (&after, &layout.databaseUnId), NoError);
	std::unique_ptr<GS::HashTable<API_Guid, GS::UniString>> afterTable (after.customData);
	ASSERT_NE (afterTable, nullptr);
	EXPECT_EQ (afterTable->GetSize (), 1u);
	EXPECT_EQ (afterTable->Get (drawn), "Csaba");
	EXPECT_EQ (after.leftMargin, 4.0);

	// An empty table is not the same as a null one: it removes the values, after which the
	// settings call hands out no table at all.
	GS::HashTable<API_Guid, GS::UniString> none;
	after.customData = &none;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&after, &layout.databaseUnId), NoError);
	API_LayoutInfo cleared {};
	ASSERT_EQ (ACAPI_Navigator_GetLayoutSets (&cleared, &layout.databaseUnId), NoError);
	EXPECT_EQ (cleared.customData, nullptr);
	// The field points at the local table by now, so it is only cleared; the allocated table is
	// freed through afterTable, which still owns it.
	after.customData = nullptr;
	afterTable.reset ();

	// A master layout's own flag stays; a layout's is taken over.
	API_LayoutInfo masterInfo = Read (master);
	masterInfo.showMasterBelow = true;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&masterInfo, &master.databaseUnId), NoError);
	EXPECT_FALSE (Read (master).showMasterBelow);
	API_LayoutInfo layoutInfo = Read (layout);
	layoutInfo.showMasterBelow = true;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&layoutInfo, &layout.databaseUnId), NoError);
	EXPECT_TRUE (Read (layout).showMasterBelow);

	// A change Archicad does not take over answers success and changes nothing.
	acstub::InjectFault ("ACAPI_Navigator_ChangeLayoutSets", NoError, acstub::FaultMode::Next, 1, {}, true);
	layoutInfo.rightMargin = 33.0;
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&layoutInfo, &layout.databaseUnId), NoError);
	// The call answered NoError, so only reading the settings back reveals that the margin of 33
	// was not taken over.
	EXPECT_NE (Read (layout).rightMargin, 33.0);
}

TEST_F (LayoutStandInTest, OnlyLayoutsAndMasterLayoutsHaveSettings)
{
	const API_DatabaseInfo layout = NewLayout (Named (u"Sheet"), &master.databaseUnId);
	API_LayoutInfo info {};
	const API_DatabaseInfo floorPlan = acstub::FloorPlanDatabase ();
	// An id that no database has. It gets the same error as the floor plan, which exists but has
	// no layout settings.
	const API_DatabaseUnId unknown { APIGuidFromString ("6A0E0000-0000-4000-8000-0000000000FF") };
	EXPECT_EQ (ACAPI_Navigator_GetLayoutSets (&info, &floorPlan.databaseUnId), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_Navigator_GetLayoutSets (&info, &unknown), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_Navigator_ChangeLayoutSets (&info, &unknown), APIERR_BADDATABASE);
	EXPECT_EQ (ACAPI_Navigator_GetLayoutSets (&info), APIERR_BADDATABASE);	// the floor plan is current

	// Without an id the call works on the current database. Opening the layout's window makes it
	// the current one, so the call refused just above now answers "Sheet".
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_LayoutID, layout.databaseUnId.elemSetId));
	ASSERT_EQ (ACAPI_Navigator_GetLayoutSets (&info), NoError);
	EXPECT_EQ (GS::UniString (info.layoutName), "Sheet");
	// The helper answers false for a guid that is no custom field, although the layout itself
	// exists.
	EXPECT_FALSE (acstub::SetLayoutCustomValue (layout.databaseUnId.elemSetId, unknown.elemSetId, "x"));
}

TEST_F (LayoutStandInTest, AMasterLayoutWindowIsDrawnInTheContextOfALayout)
{
	const API_DatabaseInfo layout = NewLayout (Named (u"Sheet"), &master.databaseUnId);
	EXPECT_EQ (ACAPI_Navigator_SetMasterLayoutOnLayout (&layout.databaseUnId), APIERR_BADDATABASE);	// the floor plan is current
	// With the master's window in front the next refusal can only be due to the argument, a master
	// where a layout is expected.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_MasterLayoutID, master.databaseUnId.elemSetId));
	EXPECT_EQ (ACAPI_Navigator_SetMasterLayoutOnLayout (&master.databaseUnId), APIERR_BADDATABASE);
	// Neither refused call may have set a context.
	EXPECT_TRUE (IsNullGuid (acstub::MasterLayoutContext (master.databaseUnId.elemSetId)));
	ASSERT_EQ (ACAPI_Navigator_SetMasterLayoutOnLayout (&layout.databaseUnId), NoError);
	EXPECT_EQ (acstub::MasterLayoutContext (master.databaseUnId.elemSetId), layout.databaseUnId.elemSetId);
	// The call log keeps the guid of the layout passed in as its key, not that of the master whose
	// window is open.
	EXPECT_EQ (acstub::GetCalls ("ACAPI_Navigator_SetMasterLayoutOnLayout").back ().key, APIGuidToString (layout.databaseUnId.elemSetId).ToUTF8 ());
}

TEST_F (LayoutStandInTest, TheSchemeTheValuesAndTheSettingsGoThroughTheProjectFile)
{
	const API_Guid drawn = acstub::AddLayoutCustomField ("Drawn by");
	const API_DatabaseInfo layout = NewLayout (Named (u"Sheet"), &master.databaseUnId);
	API_LayoutInfo info = Read (layout);
	info.topMargin = 12.5;
	info.doNotIncludeInNumbering = true;
	// A number with a letter outside ASCII. It is compared later with what was read before saving,
	// not with this literal, so the check is about the file alone.
	std::strcpy (info.customLayoutNumber, "Ä-1");
	ASSERT_EQ (ACAPI_Navigator_ChangeLayoutSets (&info, &layout.databaseUnId), NoError);
	ASSERT_TRUE (acstub::SetLayoutCustomValue (layout.databaseUnId.elemSetId, drawn, "Anna"));
	const API_LayoutInfo before = Read (layout);

	const std::string text = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (text), "");
	// Saving the reopened project must give the same text again, so nothing is lost, added or
	// reordered on the way.
	EXPECT_EQ (acstub::SaveProjectText (), text);
	// The id taken before saving still works, because the file keeps the guids of the databases.
	const API_LayoutInfo after = Read (layout);
	EXPECT_EQ (after.topMargin, 12.5);
	EXPECT_TRUE (after.doNotIncludeInNumbering);
	EXPECT_STREQ (after.customLayoutNumber, before.customLayoutNumber);
	API_LayoutBook book {};
	ASSERT_EQ (ACAPI_Navigator_GetLayoutBook (&book), NoError);
	ASSERT_EQ (book.customScheme.GetSize (), 1u);
	EXPECT_EQ (book.customScheme.Get (drawn), "Drawn by");

	// One way to damage the file: change edits the parsed text, and problem is a piece of the
	// message expected when it is opened.
	struct Broken {
		const char* what;
		std::function<void (nlohmann::ordered_json&)> change;
		const char* problem;
	};
	// Each row breaks one link. Emptying the scheme, for instance, leaves "Anna" stored under a
	// field that no longer exists.
	const Broken broken[] = {
		{ "a value of a field the book lacks", [] (auto& file) { file["layoutCustomScheme"] = nlohmann::ordered_json::array (); },
		  "names no custom field" },
		{ "settings of the floor plan's place", [&] (auto& file) { file["layoutSettings"][0]["database"] = "6A0E0000-0000-4000-8000-0000000000FF"; },
		  "names no layout or master layout" },
		{ "a field twice", [] (auto& file) { file["layoutCustomScheme"].push_back (file["layoutCustomScheme"][0]); }, "a guid of its own" },
	};
	for (const Broken& b : broken) {
		// Parsed anew for each row, so that the damage does not add up.
		auto file = nlohmann::ordered_json::parse (text);
		b.change (file);
		const std::string problem = acstub::OpenProjectText (file.dump ());
		EXPECT_NE (problem.find (b.problem), std::string::npos) << b.what << ": " << problem;
		// A refused file must leave the open project as it was, so it still saves to the same
		// text; the next row also starts from that state.
		EXPECT_EQ (acstub::SaveProjectText (), text) << b.what;
	}
}

}
