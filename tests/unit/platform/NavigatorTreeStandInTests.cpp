// The navigator's trees as the ACAPI calls show them (sets, children, parents, moves), the
// databases made, renamed and listed by kind, the Layout Book's subsets, and publishing a
// publisher set into real files.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILayouts.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "InputOutput/Location.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The tests take this guid as the Layout Book's root after each reset, so it must equal what the
// navigator answers for API_LayoutMap; the first test checks that.
const API_Guid LayoutBookRoot = APIGuidFromString ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04");

// Zeroes the whole field before copying, so no older text survives behind a shorter one, and
// copies at most N - 1 units, so the last unit stays a terminator. With N = 4, u"abcd" is stored
// as a, b, c, 0. The cut counts UTF-16 units and does not look for surrogate pairs.
template <size_t N>
void PutText (GS::uchar_t (&field)[N], const std::u16string& text)
{
	std::fill (std::begin (field), std::end (field), GS::uchar_t (0));
	std::copy (text.begin (), text.begin () + std::min (text.size (), N - 1), field);
}

// Reads up to the first zero unit, so the field passed in must be terminated.
std::u16string TextOf (const GS::uchar_t* text)
{
	return std::u16string (text);
}

class NavigatorTreeStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
		// Asked for after the resets, because the guid has to belong to the project the test will
		// work on.
		root = RootOf (API_ProjectMap);
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The index counts within the given map, from zero. A refused call gives APINULLGuid, so a set
	// that is not there shows up as a failed guid comparison in the caller.
	static API_Guid RootOf (API_NavigatorMapID map, Int32 index = 0)
	{
		API_NavigatorSet set {};
		set.mapId = map;
		return ACAPI_Navigator_GetNavigatorSet (&set, &index) == NoError ? set.rootGuid : APINULLGuid;
	}

	// With a null parent the folder lands directly under the map's root, behind the items already
	// there. Tests rely on this: Folder ("A") and then Folder ("B") give the order A, B.
	static API_Guid Folder (const GS::UniString& name, API_NavigatorMapID map = API_PublicViewMap, const API_Guid& parent = APINULLGuid)
	{
		return acstub::AddNavigatorItem (acstub::MakeNavigatorItem (map, API_FolderNavItem, name), parent);
	}

	// The map has to be the one the parent lives in, otherwise the call refuses the record. The
	// check is an EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
	// value; after a failure the helper still returns a list.
	static std::vector<std::u16string> ChildNames (const API_Guid& parent, API_NavigatorMapID map)
	{
		API_NavigatorItem item {};
		item.guid = parent;
		item.mapId = map;
		GS::Array<API_NavigatorItem> children;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children), NoError);
		std::vector<std::u16string> names;
		for (const API_NavigatorItem& child : children)
			names.push_back (TextOf (child.uName));
		return names;
	}

	// A null previous places the item first under the parent; otherwise it goes directly behind
	// that sibling. The guids are copied into locals because the call takes pointers to GS::Guid,
	// and these must stay alive until it returns.
	static GSErrCode Move (const API_Guid& item, const API_Guid& parent, const API_Guid* previous)
	{
		const GS::Guid itemGuid = APIGuid2GSGuid (item);
		const GS::Guid parentGuid = APIGuid2GSGuid (parent);
		const GS::Guid previousGuid = previous != nullptr ? APIGuid2GSGuid (*previous) : GS::Guid ();
		return ACAPI_Navigator_SetNavigatorItemPosition (&itemGuid, &parentGuid, previous != nullptr ? &previousGuid : nullptr);
	}

	// Root of the Project Map, read anew for each test.
	API_Guid root;
};

TEST_F (NavigatorTreeStandInTest, SetsAreCountedPerMapAndAcrossMaps)
{
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorSetNum (&count), NoError);
	EXPECT_EQ (count, 3);	// the Project Map, the View Map, the Layout Book
	// One publisher set on top of the three fixed sets makes four in the count across all maps.
	const API_Guid set = acstub::AddPublisherSet (u"Set \u00e9\u00e9", {}, "/tmp");
	ASSERT_NE (set, APINULLGuid);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorSetNum (&count), NoError);
	EXPECT_EQ (count, 4);

	EXPECT_EQ (RootOf (API_PublisherSets), set);
	EXPECT_EQ (RootOf (API_LayoutMap), LayoutBookRoot);
	API_NavigatorSet record {};
	record.mapId = API_PublisherSets;
	// The index is held against the sets of the record's own map, not against the total of four:
	// with a single publisher set only 0 is valid, so both 1 and -1 are refused.
	Int32 index = 1;
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorSet (&record, &index), APIERR_BADINDEX);
	index = -1;
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorSet (&record, &index), APIERR_BADINDEX);
	index = 0;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorSet (&record, &index), NoError);
	// The set name is a char field holding UTF-8, so each U+00E9 comes back as the two bytes C3
	// A9.
	EXPECT_STREQ (record.name, "Set \xc3\xa9\xc3\xa9");
}

TEST_F (NavigatorTreeStandInTest, ALongSetNameIsCutOnACharacterBoundary)
{
	// 63 two-byte characters and one more: the 127 bytes a set name holds end inside the 64th.
	const API_Guid set = acstub::AddPublisherSet (GS::UniString (std::u16string (64, u'\u00e9')), {}, "/tmp");
	API_NavigatorSet record {};
	record.mapId = API_PublisherSets;
	Int32 index = 0;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorSet (&record, &index), NoError);
	EXPECT_EQ (record.rootGuid, set);
	// 63 characters of two bytes give 126. The 64th would need bytes 127 and 128, so the one byte
	// still free stays unused.
	EXPECT_EQ (std::string (record.name).size (), 126u);
	// Decoding the name again shows that no half character was left at its end.
	EXPECT_EQ (GS::UniString (record.name).ToUtf16 (), std::u16string (63, u'\u00e9'));
}

TEST_F (NavigatorTreeStandInTest, ChildrenAndParentsAnswerTheTreeAndRefuseWhatIsNoItem)
{
	const API_Guid working = Folder ("Working");
	Folder ("Sub", API_PublicViewMap, working);
	Folder ("Second");
	const API_Guid viewRoot = RootOf (API_PublicViewMap);
	// Only direct children are listed: "Sub" lies under "Working" and does not appear here.
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (std::vector<std::u16string> { u"Working", u"Second" }));

	API_NavigatorItem record {};
	record.guid = working;
	record.mapId = API_PublicViewMap;
	Int32 count = 0;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorChildNum (&record, &count), NoError);
	EXPECT_EQ (count, 1);
	record.mapId = API_ProjectMap;	// the item's map must be the record's
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildNum (&record, &count), APIERR_BADPARS);
	// A well-formed guid that no item has. It is answered with APIERR_BADID, while a known item
	// asked for under the wrong map gives APIERR_BADPARS.
	record.guid = APIGuidFromString ("00000000-0000-4000-8000-0000000000AB");
	GS::Array<API_NavigatorItem> children;
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&record, &children), APIERR_BADID);

	API_NavigatorItem parent {};
	// The parent is found from the guid alone; unlike the child calls, this one takes no map.
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&working, &parent), NoError);
	EXPECT_EQ (parent.guid, viewRoot);
	// A root has no parent: the record comes back cleared.
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&viewRoot, &parent), NoError);
	EXPECT_EQ (parent.guid, APINULLGuid);
	// The record still carries the unknown guid set above.
	EXPECT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&record.guid, &parent), APIERR_BADID);
}

TEST_F (NavigatorTreeStandInTest, MovesPlaceTheItemAndRefusalsChangeNothing)
{
	const API_Guid a = Folder ("A");
	const API_Guid b = Folder ("B");
	const API_Guid c = Folder ("C");
	const API_Guid inner = Folder ("Inner", API_PublicViewMap, a);
	const API_Guid viewRoot = RootOf (API_PublicViewMap);
	// The order that every refused move below must leave in place. The successful moves come first
	// and are chosen so that they end in this order again.
	const std::vector<std::u16string> start { u"A", u"B", u"C" };
	ASSERT_EQ (ChildNames (viewRoot, API_PublicViewMap), start);

	// No previous sibling means first place: A, B, C becomes C, A, B.
	ASSERT_EQ (Move (c, viewRoot, nullptr), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (std::vector<std::u16string> { u"C", u"A", u"B" }));
	// Behind B is the last place, so C, A, B turns back into A, B, C.
	ASSERT_EQ (Move (c, viewRoot, &b), NoError);
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), start);
	// A move can change the parent and the position at once: B leaves the root's list and follows
	// Inner under A.
	ASSERT_EQ (Move (b, a, &inner), NoError);
	EXPECT_EQ (ChildNames (a, API_PublicViewMap), (std::vector<std::u16string> { u"Inner", u"B" }));
	API_NavigatorItem parent {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&b, &parent), NoError);
	EXPECT_EQ (parent.guid, a);
	// Puts B back between A and C, so the refusals start from the known order.
	ASSERT_EQ (Move (b, viewRoot, &a), NoError);
	ASSERT_EQ (ChildNames (viewRoot, API_PublicViewMap), start);

	const API_Guid unknown = APIGuidFromString ("00000000-0000-4000-8000-0000000000AC");
	// These items live in other maps or below Inner, so they leave the two child lists checked in
	// the loop unchanged.
	const API_Guid layoutItem = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_SubSetNavItem, "Subset"));
	const API_Guid otherSet = acstub::AddPublisherSet ("One", {}, "/tmp");
	const API_Guid setFolder = Folder ("In One", API_PublisherSets, otherSet);
	const API_Guid view = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_PerspectiveNavItem, "3D"), inner);
	// One refused move and the code expected for it. The text names the case in a failure message,
	// since the loop would otherwise not tell which row failed.
	struct Refusal {
		const char* what;
		API_Guid    item, parent;
		const API_Guid* previous;
		GSErrCode   code;
	} refusals[] = {
		{ "a root", viewRoot, viewRoot, nullptr, APIERR_BADPARS },
		{ "under itself", a, a, nullptr, APIERR_BADPARS },
		{ "under its own child", a, inner, nullptr, APIERR_BADPARS },
		{ "after itself", a, viewRoot, &a, APIERR_BADPARS },
		{ "after an item of another parent", b, viewRoot, &inner, APIERR_BADPARS },
		{ "into another map", b, LayoutBookRoot, nullptr, APIERR_BADPARS },
		{ "under a view", b, view, nullptr, APIERR_BADPARS },
		{ "a subset out of the Layout Book", layoutItem, viewRoot, nullptr, APIERR_BADPARS },
		{ "an unknown item", unknown, viewRoot, nullptr, APIERR_BADID },
		{ "under an unknown parent", b, unknown, nullptr, APIERR_BADID },
	};
	// Both lists are compared after each refusal, so a move that took the item out of its old
	// place before noticing the error would be caught at the row that caused it.
	for (const Refusal& refusal : refusals) {
		EXPECT_EQ (Move (refusal.item, refusal.parent, refusal.previous), refusal.code) << refusal.what;
		EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), start) << refusal.what;
		EXPECT_EQ (ChildNames (a, API_PublicViewMap), std::vector<std::u16string> { u"Inner" }) << refusal.what;
	}
	EXPECT_EQ (ChildNames (otherSet, API_PublisherSets), std::vector<std::u16string> { u"In One" });
	// A publisher set's item may go to another set's tree.
	const API_Guid secondSet = acstub::AddPublisherSet ("Two", {}, "/tmp");
	// Publisher sets are separate trees of one map, so this passes the same-map rule that refuses
	// "into another map" above.
	ASSERT_EQ (Move (setFolder, secondSet, nullptr), NoError);
	EXPECT_TRUE (ChildNames (otherSet, API_PublisherSets).empty ());
	EXPECT_EQ (ChildNames (secondSet, API_PublisherSets), std::vector<std::u16string> { u"In One" });
}

TEST_F (NavigatorTreeStandInTest, AMoveInsideAStepIsUndoneWithIt)
{
	const API_Guid a = Folder ("A");
	const API_Guid b = Folder ("B");
	const API_Guid viewRoot = RootOf (API_PublicViewMap);
	// The move runs inside a named undoable command, which makes it part of that step; without the
	// step there would be nothing for the undo below to take back.
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Reorder", [&] () -> GSErrCode { return Move (b, a, nullptr); }), NoError);
	EXPECT_EQ (ChildNames (a, API_PublicViewMap), std::vector<std::u16string> { u"B" });

	std::string title;
	// The title is filled in by the call and tells which step was undone.
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (title, "Reorder");
	// Undo has to restore the old parent as well as the old place: B is behind A under the root
	// again, and A is empty.
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (std::vector<std::u16string> { u"A", u"B" }));
	EXPECT_TRUE (ChildNames (a, API_PublicViewMap).empty ());
}

TEST_F (NavigatorTreeStandInTest, SavingAndLoadingKeepsEveryTreesOrder)
{
	const API_Guid a = Folder ("A");
	const API_Guid b = Folder ("B");
	Folder ("A1", API_PublicViewMap, a);
	Folder ("A2", API_PublicViewMap, a);
	const API_Guid viewRoot = RootOf (API_PublicViewMap);
	// Makes the tree order B, A differ from the creation order A, B, so a load that merely listed
	// items as they were made would fail.
	ASSERT_EQ (Move (b, viewRoot, nullptr), NoError);
	const API_Guid a2 = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_PublicViewMap, API_FolderNavItem, "A0"), a);
	// The item named "A0" is made last and moved to the front, giving A0, A1, A2 in the second
	// level too.
	ASSERT_EQ (Move (a2, a, nullptr), NoError);
	const std::string saved = acstub::SaveProjectText ();

	// Empties the project first, so whatever is found after opening can come only from the saved
	// text.
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// The guids taken before the save are used again here, so the file must keep item guids, and
	// the View Map's root must have the same one.
	EXPECT_EQ (ChildNames (viewRoot, API_PublicViewMap), (std::vector<std::u16string> { u"B", u"A" }));
	EXPECT_EQ (ChildNames (a, API_PublicViewMap), (std::vector<std::u16string> { u"A0", u"A1", u"A2" }));
	// Saving what was just loaded must give the same text, which also covers data the child lists
	// do not show.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

// ---- databases of their own -----------------------------------------------------------------

class DatabaseStandInTest : public NavigatorTreeStandInTest {
protected:
	// The record is both input and output: cleared first, so ids from an earlier use are not
	// passed in, then filled with kind, name and reference. After success the caller reads the new
	// database's id from it.
	static GSErrCode New (API_WindowTypeID type, const std::u16string& name, const std::u16string& ref, API_DatabaseInfo& made)
	{
		made = {};
		made.typeID = type;
		PutText (made.name, name);
		PutText (made.ref, ref);
		return ACAPI_Database_NewDatabase (&made);
	}

	// Takes the listing call as a parameter, since the calls for the different kinds share one
	// signature. The order of the answer is kept, as the tests compare it.
	static std::vector<API_Guid> Listed (GSErrCode (*list) (void*, GS::Array<API_DatabaseUnId>*))
	{
		GS::Array<API_DatabaseUnId> ids;
		EXPECT_EQ (list (nullptr, &ids), NoError);
		std::vector<API_Guid> guids;
		for (const API_DatabaseUnId& id : ids)
			guids.push_back (id.elemSetId);
		return guids;
	}
};

TEST_F (DatabaseStandInTest, NewDatabasesGetTheirItemsAndAreListedByKindInCreationOrder)
{
	API_DatabaseInfo detail {}, worksheet {}, secondDetail {}, master {}, secondMaster {};
	ASSERT_EQ (New (APIWind_DetailID, u"Eaves", u"D-02", detail), NoError);
	ASSERT_EQ (New (APIWind_WorksheetID, u"Sketch", u"WS-02", worksheet), NoError);
	// Same kind, name and reference as the first detail: duplicates are accepted, and the two are
	// told apart by their ids alone.
	ASSERT_EQ (New (APIWind_DetailID, u"Eaves", u"D-02", secondDetail), NoError);
	ASSERT_EQ (New (APIWind_MasterLayoutID, u"Master A2", u"", master), NoError);
	ASSERT_EQ (New (APIWind_MasterLayoutID, u"Master A1", u"", secondMaster), NoError);
	EXPECT_NE (detail.databaseUnId.elemSetId, secondDetail.databaseUnId.elemSetId);

	// Details come back in creation order even though a worksheet was made between them.
	EXPECT_EQ (Listed (ACAPI_Database_GetDetailDatabases), (std::vector<API_Guid> { detail.databaseUnId.elemSetId, secondDetail.databaseUnId.elemSetId }));
	EXPECT_EQ (Listed (ACAPI_Database_GetWorksheetDatabases), std::vector<API_Guid> { worksheet.databaseUnId.elemSetId });
	EXPECT_EQ (Listed (ACAPI_Database_GetMasterLayoutDatabases),
			   (std::vector<API_Guid> { master.databaseUnId.elemSetId, secondMaster.databaseUnId.elemSetId }));
	// A section list that stays empty shows that the other kinds do not leak into it.
	EXPECT_TRUE (Listed (ACAPI_Database_GetSectionDatabases).empty ());

	// Details and worksheets last in the Project Map; master layouts in one masters folder, made once.
	EXPECT_EQ (ChildNames (root, API_ProjectMap).back (), u"Eaves");
	const std::vector<std::u16string> book = ChildNames (LayoutBookRoot, API_LayoutMap);
	// Two master layouts were made, yet there is one "Masters" folder: the second one reuses the
	// folder of the first.
	ASSERT_EQ (std::count (book.begin (), book.end (), u"Masters"), 1);
	// The pattern sets just the map and the item type, so the search finds the folder by kind and
	// not by its name.
	API_NavigatorItem pattern {};
	pattern.mapId = API_LayoutMap;
	pattern.itemType = API_MasterFolderNavItem;
	GS::Array<API_NavigatorItem> folders;
	ASSERT_EQ (ACAPI_Navigator_SearchNavigatorItem (&pattern, &folders), NoError);
	ASSERT_EQ (folders.GetSize (), 1u);
	// Creation order again: A2 was made before A1, so sorting by name would give the opposite
	// result.
	EXPECT_EQ (ChildNames (folders[0].guid, API_LayoutMap), (std::vector<std::u16string> { u"Master A2", u"Master A1" }));

	API_DatabaseInfo read {};
	// The id alone is enough to look a database up; the kind, name and reference are filled in by
	// the call.
	read.databaseUnId = worksheet.databaseUnId;
	ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&read), NoError);
	EXPECT_EQ (read.typeID, APIWind_WorksheetID);
	EXPECT_EQ (TextOf (read.ref), u"WS-02");
}

TEST_F (DatabaseStandInTest, NewDatabaseRefusesWhatIsNotAnIndependentDetailWorksheetOrMaster)
{
	API_DatabaseInfo made {};
	// Taken before the refused calls and compared afterwards, so a layout made in spite of the
	// error code would be noticed.
	const std::vector<API_Guid> before = Listed (ACAPI_Database_GetLayoutDatabases);
	for (API_WindowTypeID type : { APIWind_LayoutID, APIWind_SectionID, APIWind_FloorPlanID, APIWind_NoneID })
		EXPECT_EQ (New (type, u"X", u"X", made), APIERR_BADPARS) << type;
	made = {};
	made.typeID = APIWind_DetailID;
	// The marker is passed once in each of the two optional places, the other being null, so each
	// argument is shown to cause the refusal by itself. The kind is a detail, which is accepted
	// without a marker.
	const API_Guid marker = APIGuidFromString ("00000000-0000-4000-8000-0000000000AD");
	EXPECT_EQ (ACAPI_Database_NewDatabase (&made, &marker, nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Database_NewDatabase (&made, nullptr, &marker), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Database_NewDatabase (nullptr), APIERR_BADPARS);
	EXPECT_EQ (Listed (ACAPI_Database_GetLayoutDatabases), before);
	EXPECT_TRUE (Listed (ACAPI_Database_GetDetailDatabases).empty ());
}

TEST_F (DatabaseStandInTest, ModifyDatabaseRenamesItsItemsAndSetsOnlyAMasterLayoutAsMaster)
{
	const API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.01");
	// The item points at the database through its source guid. That link is how renaming the
	// database can reach the navigator item.
	const API_Guid item = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Sheet", layout.databaseUnId.elemSetId));
	API_DatabaseInfo master {}, detail {};
	ASSERT_EQ (New (APIWind_MasterLayoutID, u"Master", u"", master), NoError);
	ASSERT_EQ (New (APIWind_DetailID, u"Detail", u"D", detail), NoError);

	API_DatabaseInfo change = layout;
	PutText (change.name, u"Renamed \U0001F600");
	// The new name is valid but the master is a detail. The call must refuse both changes
	// together, which is why the item's name is read next and still has to be "Sheet".
	change.masterLayoutUnId = detail.databaseUnId;
	EXPECT_EQ (ACAPI_Database_ModifyDatabase (&change), APIERR_BADPARS);
	API_NavigatorItem read {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&item, &read), NoError);
	EXPECT_EQ (TextOf (read.uName), u"Sheet");

	change.masterLayoutUnId = master.databaseUnId;
	ASSERT_EQ (ACAPI_Database_ModifyDatabase (&change), NoError);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&item, &read), NoError);
	// The item was never modified directly; its name follows the database's. The emoji takes two
	// UTF-16 units and must arrive as a whole pair.
	EXPECT_EQ (TextOf (read.uName), u"Renamed \U0001F600");
	API_DatabaseInfo stored {};
	stored.databaseUnId = layout.databaseUnId;
	ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&stored), NoError);
	EXPECT_EQ (stored.masterLayoutUnId, master.databaseUnId);
	EXPECT_EQ (TextOf (stored.ref), u"A.01");	// only the name and the master change

	change = {};
	// An id that no database has gives APIERR_BADDATABASE, not the APIERR_BADID that the navigator
	// calls answer for unknown items.
	change.databaseUnId.elemSetId = APIGuidFromString ("00000000-0000-4000-8000-0000000000AE");
	EXPECT_EQ (ACAPI_Database_ModifyDatabase (&change), APIERR_BADDATABASE);
}

TEST_F (DatabaseStandInTest, AFullLengthNameStaysWholeAndTerminated)
{
	API_DatabaseInfo detail {};
	// API_UniLongNameLen - 1 units plus the terminator fill the field exactly, the longest name
	// that needs no cutting.
	ASSERT_EQ (New (APIWind_DetailID, std::u16string (API_UniLongNameLen - 1, u'n'), u"D", detail), NoError);
	API_DatabaseInfo change = detail;
	// With no zero in the field, the call has to stop at the field's length instead of searching
	// on for a terminator.
	std::fill (std::begin (change.name), std::end (change.name), GS::uchar_t (u'm'));	// no terminator at all
	ASSERT_EQ (ACAPI_Database_ModifyDatabase (&change), NoError);
	API_DatabaseInfo read {};
	read.databaseUnId = detail.databaseUnId;
	ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&read), NoError);
	// The last of the API_UniLongNameLen units gives way to the terminator, so one u'm' is lost.
	EXPECT_EQ (TextOf (read.name), std::u16string (API_UniLongNameLen - 1, u'm'));

	// A surrogate pair in the last two units does not fit with the terminator: it goes whole.
	change.name[API_UniLongNameLen - 2] = 0xD83D;
	// The second half of the pair sits where the terminator must go. Dropping just this unit would
	// leave a lone high surrogate at the end, so the expected length falls by two, to
	// API_UniLongNameLen - 2.
	change.name[API_UniLongNameLen - 1] = 0xDE00;
	ASSERT_EQ (ACAPI_Database_ModifyDatabase (&change), NoError);
	ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&read), NoError);
	EXPECT_EQ (TextOf (read.name), std::u16string (API_UniLongNameLen - 2, u'm'));
}

TEST_F (NavigatorTreeStandInTest, AFileWhoseItemHasAParentInAnotherMapDoesNotOpen)
{
	const API_Guid folder = Folder ("Views");
	Folder ("Inside", API_PublicViewMap, folder);
	const std::string saved = acstub::SaveProjectText ();
	nlohmann::ordered_json file = nlohmann::ordered_json::parse (saved);
	bool moved = false;
	for (nlohmann::ordered_json& item : file["navigator"])
		if (item["name"] == "Inside") {
			// Only the item's map is changed; its parent is still the folder in the View Map,
			// which is the contradiction the file must be refused for.
			item["map"] = API_LayoutMap;
			moved = true;
		}
	// If the saved format changed and the item were not found, the file would be unaltered and the
	// checks below would test nothing.
	ASSERT_TRUE (moved);
	// An empty answer means the file opened; a refusal gives a message.
	EXPECT_NE (acstub::OpenProjectText (file.dump ()), "");
	// A refused file leaves the open project as it was, down to the same saved text.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

// ---- subsets ----------------------------------------------------------------------------------

TEST_F (NavigatorTreeStandInTest, SubsetsAreMadeUnderTheBookSubsetsOrTheMastersFolderAndKeepTheirSettings)
{
	API_SubSet subSet {};
	// Starting from the defaults gives valid values to the fields the test does not set itself.
	ASSERT_EQ (ACAPI_Navigator_GetSubSetDefault (&subSet), NoError);
	EXPECT_EQ (subSet.numberingStyle, API_NS_1);
	PutText (subSet.name, u"Architecture");
	PutText (subSet.ownPrefix, u"A.");
	subSet.addOwnPrefix = true;
	// Differs from the default of 1 that a subset without settings shows at the end, so a lost
	// setting cannot pass unnoticed.
	subSet.startAt = 7;
	// Without a parent the subset goes directly under the Layout Book's root, in last place.
	ASSERT_EQ (ACAPI_Navigator_CreateSubSet (&subSet), NoError);
	const std::vector<std::u16string> book = ChildNames (LayoutBookRoot, API_LayoutMap);
	ASSERT_EQ (book.back (), u"Architecture");
	API_NavigatorItem query {};
	query.mapId = API_LayoutMap;
	query.itemType = API_SubSetNavItem;
	GS::Array<API_NavigatorItem> subsets;
	ASSERT_EQ (ACAPI_Navigator_SearchNavigatorItem (&query, &subsets), NoError);
	ASSERT_EQ (subsets.GetSize (), 1u);
	const API_Guid architecture = subsets[0].guid;

	// Only the name changes; the prefix and start number set above are used again for the inner
	// subset.
	PutText (subSet.name, u"Inner");
	ASSERT_EQ (ACAPI_Navigator_CreateSubSet (&subSet, &architecture), NoError);
	EXPECT_EQ (ChildNames (architecture, API_LayoutMap), std::vector<std::u16string> { u"Inner" });

	const API_DatabaseInfo layout = acstub::AddDatabase (APIWind_LayoutID, "Sheet", "A.01");
	const API_Guid sheet = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Sheet", layout.databaseUnId.elemSetId));
	const API_Guid viewFolder = Folder ("Views");
	const API_Guid unknown = APIGuidFromString ("00000000-0000-4000-8000-0000000000AF");
	// Three unfit parents: a layout and a folder of another map exist but cannot hold a subset, so
	// they give APIERR_BADPARS, while a guid that no item has gives APIERR_BADID.
	EXPECT_EQ (ACAPI_Navigator_CreateSubSet (&subSet, &sheet), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Navigator_CreateSubSet (&subSet, &viewFolder), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Navigator_CreateSubSet (&subSet, &unknown), APIERR_BADID);
	API_SubSet unnamed = subSet;
	PutText (unnamed.name, u"");
	EXPECT_EQ (ACAPI_Navigator_CreateSubSet (&unnamed), APIERR_BADNAME);

	API_SubSet read {};
	// Read after "Inner" was made from the same record, so this also shows that the first subset
	// kept its own name.
	ASSERT_EQ (ACAPI_Navigator_GetSubSet (&architecture, &read), NoError);
	EXPECT_EQ (TextOf (read.name), u"Architecture");
	EXPECT_EQ (TextOf (read.ownPrefix), u"A.");
	EXPECT_TRUE (read.addOwnPrefix);
	EXPECT_EQ (read.startAt, 7);
	// A prefix that fills its field without a terminator is cut on a character boundary.
	API_SubSet full = subSet;
	PutText (full.name, u"Full");
	std::fill (std::begin (full.ownPrefix), std::end (full.ownPrefix), GS::uchar_t (u'p'));
	// The pair takes units 126 and 127 of the field. One unit is needed for the terminator, so
	// only half the pair would fit, and the stored prefix ends after the 126 units before it.
	full.ownPrefix[126] = 0xD83D;
	full.ownPrefix[127] = 0xDE00;
	ASSERT_EQ (ACAPI_Navigator_CreateSubSet (&full), NoError);
	ASSERT_EQ (ACAPI_Navigator_SearchNavigatorItem (&query, &subsets), NoError);
	// Relies on the search listing the newest subset last.
	ASSERT_EQ (ACAPI_Navigator_GetSubSet (&subsets.GetLast ().guid, &read), NoError);
	EXPECT_EQ (TextOf (read.ownPrefix), std::u16string (126, u'p'));
	EXPECT_EQ (ACAPI_Navigator_GetSubSet (&sheet, &read), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Navigator_GetSubSet (&unknown, &read), APIERR_BADID);

	// The settings come back from the project file, and a subset built without any has the defaults.
	const API_Guid bare = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_SubSetNavItem, "Bare"));
	// Saved after the subset without settings was added, so that both sorts go through the file.
	const std::string saved = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	ASSERT_EQ (ACAPI_Navigator_GetSubSet (&architecture, &read), NoError);
	EXPECT_EQ (TextOf (read.ownPrefix), u"A.");
	EXPECT_EQ (read.startAt, 7);
	ASSERT_EQ (ACAPI_Navigator_GetSubSet (&bare, &read), NoError);
	EXPECT_EQ (TextOf (read.name), u"Bare");
	EXPECT_EQ (read.startAt, 1);
	EXPECT_FALSE (read.addOwnPrefix);
}

TEST_F (NavigatorTreeStandInTest, SubsetCallsTakeInjectedFaults)
{
	API_SubSet subSet {};
	// The faults are set by function name before any of the calls, and each call must then answer
	// the given code.
	for (const char* function : { "ACAPI_Navigator_GetSubSetDefault", "ACAPI_Navigator_CreateSubSet", "ACAPI_Navigator_GetSubSet" })
		acstub::InjectFault (function, APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Navigator_GetSubSetDefault (&subSet), APIERR_GENERAL);
	PutText (subSet.name, u"Faulty");
	EXPECT_EQ (ACAPI_Navigator_CreateSubSet (&subSet), APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Navigator_GetSubSet (&LayoutBookRoot, &subSet), APIERR_GENERAL);
	// The faulted creation must not have added a subset before failing.
	EXPECT_TRUE (ChildNames (LayoutBookRoot, API_LayoutMap).empty ());
}

// ---- publishing -------------------------------------------------------------------------------

class PublishStandInTest : public NavigatorTreeStandInTest {
protected:
	// The base set-up has to run first, because it resets the project that the layouts and the
	// publisher set are then added to.
	void SetUp () override
	{
		NavigatorTreeStandInTest::SetUp ();
		// The process id and the test's name keep tests that run at the same time out of each
		// other's files.
		folder = fs::temp_directory_path () / ("orvak-publish-" + std::to_string (::getpid ()) + "-" +
											   ::testing::UnitTest::GetInstance ()->current_test_info ()->name ());
		// Process ids are reused, so files from an earlier run could otherwise be counted as
		// published ones.
		fs::remove_all (folder);
		const API_DatabaseInfo plans = acstub::AddDatabase (APIWind_LayoutID, "Plans", "A.02");
		plansItem = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Plans", plans.databaseUnId.elemSetId, "A.02"));
		const API_DatabaseInfo sections = acstub::AddDatabase (APIWind_LayoutID, "Sections", "A.01");
		sectionsItem = acstub::AddNavigatorItem (
			acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Sections", sections.databaseUnId.elemSetId, "A.01"));
		// The set holds the sections before the plans, an order that a later test relies on. Its
		// folder is only named here, not created, so publishing has to make it.
		set = acstub::AddPublisherSet ("PDF Set", { sectionsItem, plansItem }, (folder / "set folder").string ());
	}
	void TearDown () override
	{
		fs::remove_all (folder);
		NavigatorTreeStandInTest::TearDown ();
	}

	// Binary mode keeps the bytes as written, which the offset check on the PDF needs. A file that
	// cannot be opened reads as an empty string, so the caller's comparison fails.
	static std::string Read (const fs::path& path)
	{
		std::ifstream in (path, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf ();
		return text.str ();
	}

	// A directory iterator gives entries in no fixed order; sorting makes the list comparable.
	static std::vector<std::string> FilesIn (const fs::path& at)
	{
		std::vector<std::string> names;
		for (const auto& entry : fs::directory_iterator (at))
			names.push_back (entry.path ().filename ().string ());
		std::sort (names.begin (), names.end ());
		return names;
	}

	// A null path leaves the choice to the set's own folder, and a null selection publishes the
	// whole set. The location is declared outside the condition so that the pointer in the
	// parameters is still valid during the call.
	GSErrCode Publish (const fs::path* path, const GS::Array<API_Guid>* selected = nullptr)
	{
		IO::Location location (path != nullptr ? GS::UniString (path->string ().c_str ()) : GS::UniString ());
		API_PublishPars pars {};
		pars.guid = set;
		pars.path = path != nullptr ? &location : nullptr;
		return ACAPI_ProjectOperation_Publish (&pars, selected);
	}

	fs::path folder;
	// Publish uses the member set, so a test can assign another guid to it to publish something
	// else.
	API_Guid sectionsItem, plansItem, set;
};

TEST_F (PublishStandInTest, EachItemBecomesAPdfNamedAfterItNamingItsView)
{
	ASSERT_EQ (Publish (nullptr), NoError);
	ASSERT_EQ (FilesIn (folder / "set folder"), (std::vector<std::string> { "Plans.pdf", "Sections.pdf" }));
	const std::string plans = Read (folder / "set folder" / "Plans.pdf");
	EXPECT_TRUE (plans.starts_with ("%PDF-1.4\n"));
	EXPECT_TRUE (plans.ends_with ("%%EOF\n"));
	EXPECT_NE (plans.find ("(Plans) Tj"), std::string::npos);
	// The view line is built from the kind, the layout's reference and its name.
	EXPECT_NE (plans.find ("(View: Layout A.02 Plans) Tj"), std::string::npos);
	EXPECT_NE (plans.find ("(Publisher set: PDF Set) Tj"), std::string::npos);
	// The cross-reference table points at each object.
	const size_t xref = std::stoul (plans.substr (plans.rfind ("startxref\n") + 10));
	// "startxref" and its line feed are 10 characters, so the number read above begins right
	// behind them. It is a byte offset from the start of the file, and the cross-reference table
	// has to begin exactly there.
	EXPECT_EQ (plans.compare (xref, 4, "xref"), 0);

	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_ProjectOperation_Publish");
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_EQ (calls[0].key, "set=" + APIGuidToString (set).ToUTF8 ());
}

TEST_F (PublishStandInTest, SelectedItemsAndAGivenPathPublishOnlyThoseThere)
{
	// Neither of the two levels exists yet, so publishing must create the whole path.
	const fs::path elsewhere = folder / "elsewhere" / "deeper";
	GS::Array<API_Guid> selected;
	API_NavigatorItem setRecord {};
	setRecord.guid = set;
	setRecord.mapId = API_PublisherSets;
	GS::Array<API_NavigatorItem> items;
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&setRecord, &items), NoError);
	ASSERT_EQ (items.GetSize (), 2u);
	// The set contains items of its own, each pointing back to the layout item through sourceGuid.
	// The plans come second, as the set was built.
	EXPECT_EQ (items[1].sourceGuid, plansItem);
	selected.Push (items[1].guid);
	ASSERT_EQ (Publish (&elsewhere, &selected), NoError);
	EXPECT_EQ (FilesIn (elsewhere), std::vector<std::string> { "Plans.pdf" });
	// A given path replaces the set's folder, so that folder must not appear.
	EXPECT_FALSE (fs::exists (folder / "set folder"));

	selected.Clear ();
	selected.Push (plansItem);	// the layout itself is no item of the set
	EXPECT_EQ (Publish (&elsewhere, &selected), APIERR_BADPARS);
}

TEST_F (PublishStandInTest, ItemsOfOneNameGetFilesOfTheirOwnAndNamesBecomeFileNames)
{
	const API_DatabaseInfo other = acstub::AddDatabase (APIWind_LayoutID, "Plans", "B.02");
	// Made without a reference, unlike the fixture's items, so its view line should lack one.
	const API_Guid otherPlans = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "Plans", other.databaseUnId.elemSetId));
	const API_DatabaseInfo slashed = acstub::AddDatabase (APIWind_LayoutID, "North/South", "C.01");
	const API_Guid slashedItem = acstub::AddNavigatorItem (acstub::MakeNavigatorItem (API_LayoutMap, API_LayoutNavItem, "North/South", slashed.databaseUnId.elemSetId));
	set = acstub::AddPublisherSet ("Second", { plansItem, otherPlans, slashedItem }, (folder / "second").string ());
	ASSERT_EQ (Publish (nullptr), NoError);
	// The slash becomes an underscore, and the second "Plans" gets a number. The list is sorted by
	// bytes, where a space comes before a dot, so "Plans (2).pdf" stands before "Plans.pdf".
	EXPECT_EQ (FilesIn (folder / "second"), (std::vector<std::string> { "North_South.pdf", "Plans (2).pdf", "Plans.pdf" }));
	// Tells which layout got the numbered file: the later one in the set, whose view line has no
	// reference.
	EXPECT_NE (Read (folder / "second" / "Plans (2).pdf").find ("(View: Layout Plans) Tj"), std::string::npos);
}

TEST_F (PublishStandInTest, WhatCannotBeWrittenOrIsNoSetFails)
{
	const fs::path blocker = folder / "a file";
	fs::create_directories (folder);
	// The temporary stream is destroyed at the end of the statement, which closes the file before
	// publishing tries to use its path.
	std::ofstream (blocker) << "not a folder";
	EXPECT_EQ (Publish (&blocker), APIERR_GENERAL);
	// Here the file stands in the middle of the path, so the folder below it cannot be created.
	const fs::path below = blocker / "below";
	EXPECT_EQ (Publish (&below), APIERR_GENERAL);

	// This guid belongs to an existing layout item, yet it is no publisher set and is answered
	// like an unknown id.
	set = sectionsItem;
	EXPECT_EQ (Publish (nullptr), APIERR_BADID);
	// A set may be made without a folder; the refusal comes when it is published and no path is
	// given either.
	set = acstub::AddPublisherSet ("No Folder", { plansItem }, "");
	EXPECT_EQ (Publish (nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_ProjectOperation_Publish (nullptr), APIERR_BADPARS);
	// One unknown item is enough for the whole set to be refused, shown by the null guid.
	EXPECT_EQ (acstub::AddPublisherSet ("Bad", { APIGuidFromString ("00000000-0000-4000-8000-0000000000B0") }, "/tmp"), APINULLGuid);

	acstub::InjectFault ("ACAPI_ProjectOperation_Publish", APIERR_REFUSEDCMD);
	EXPECT_EQ (Publish (&folder), APIERR_REFUSEDCMD);
}

TEST_F (PublishStandInTest, SetsAndTheirFoldersComeBackFromTheProjectFile)
{
	const std::string saved = acstub::SaveProjectText ();
	acstub::ResetProject ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// Uses the guid from before the reset and no path, so both the set's id and its folder must
	// have come from the file.
	ASSERT_EQ (Publish (nullptr), NoError);
	EXPECT_EQ (FilesIn (folder / "set folder").size (), 2u);
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	EXPECT_NE (saved.find ("\"publisherSets\""), std::string::npos);
}

}
