// Deleting databases and View Map items as the stand-in's Archicad does: what goes with a layout, a
// master layout or an independent worksheet, what refuses, and the deletions Archicad answers with
// success yet does not carry out (a quirk, an item another Teamwork member holds).
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIViewOptions.hpp"
#include "Core/DomainHooks.hpp"
#include "Core/ProjectState.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Built from this source file's own path, so the project is found without regard to the working
// directory.
const std::string Fixture = (std::filesystem::path (__FILE__).parent_path () / "../cases/Navigator/Projects/Views-Deletion.project").string ();

API_Guid Guid (const char* text)
{
	return APIGuidFromString (text);
}

// Views-Deletion: an independent worksheet with a line, shown by its Project Map item, a View Map
// view and a Drawing on Sheet A; two layouts on Master A3.
const API_Guid Worksheet = Guid ("D1000000-0000-4000-8000-000000000001");
const API_Guid SheetA = Guid ("D1000000-0000-4000-8000-000000000002");
const API_Guid SheetB = Guid ("D1000000-0000-4000-8000-000000000003");
const API_Guid MasterA3 = Guid ("D1000000-0000-4000-8000-0000000000A3");
const API_Guid WorksheetItem = Guid ("D2000000-0000-4000-8000-000000000003");
const API_Guid WorkingViews = Guid ("D2000000-0000-4000-8000-000000000004");
const API_Guid SheetAItem = Guid ("D2000000-0000-4000-8000-000000000005");
const API_Guid WorksheetView = Guid ("D2000000-0000-4000-8000-000000000010");
const API_Guid StaysView = Guid ("D2000000-0000-4000-8000-000000000011");
const API_Guid RefusingView = Guid ("D2000000-0000-4000-8000-000000000012");
const API_Guid ReviewView = Guid ("D2000000-0000-4000-8000-000000000013");
const API_Guid LineInWorksheet = Guid ("D3000000-0000-4000-8000-000000000002");
const API_Guid DrawingOfWorksheet = Guid ("D3000000-0000-4000-8000-000000000003");
// The same root GUID is expected in both projects used here: the sample project, where deleting it
// is refused, and Views-Deletion, where a folder made without a parent lands under it.
const API_Guid ViewMapRoot = Guid ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C01");

// Any error from the lookup counts as absence, so a true result is the stronger statement of the
// two.
bool IsItem (const API_Guid& guid)
{
	API_NavigatorItem item {};
	return ACAPI_Navigator_GetNavigatorItem (&guid, &item) == NoError;
}

bool IsElement (const API_Guid& guid)
{
	API_Element element {};
	return acstub::GetStoredElement (guid, element);
}

// Looks the database up by its GUID alone; the window type stays zero, so the same helper serves
// worksheets, layouts, master layouts and sections.
bool IsDatabase (const API_Guid& guid)
{
	API_DatabaseInfo info {};
	info.databaseUnId.elemSetId = guid;
	return ACAPI_Window_GetDatabaseInfo (&info) == NoError;
}

GSErrCode DeleteDatabase (const API_Guid& guid)
{
	API_DatabaseInfo info {};
	info.databaseUnId.elemSetId = guid;
	return ACAPI_Database_DeleteDatabase (&info);
}

// The view's settings are asked to go with it, which the folder test checks by finding
// navigatorViews empty afterwards.
GSErrCode DeleteView (const API_Guid& guid)
{
	const bool deleteSettings = true;
	return ACAPI_Navigator_DeleteNavigatorView (&guid, &deleteSettings);
}

// Global because the observer is a plain function pointer and cannot carry state. It outlives a
// single test, so a test that reads it clears it first.
std::vector<API_Guid> deletedHeard;

// Keeps deletions only; other notifications are acknowledged with NoError and dropped.
GSErrCode HearDeletion (const API_NotifyElementType* record)
{
	if (record->notifID == APINotifyElement_Delete)
		deletedHeard.push_back (record->elemHead.guid);
	return NoError;
}

// Returns what the domain checks find wrong in the current project. An empty list after a deletion
// means they found no leftover, such as a reference to something that is gone.
std::vector<std::string> Broken ()
{
	return acstub::model::CheckDomains (acstub::model::TheSession ().project);
}

// Opens Views-Deletion anew for each test, so deletions never carry over. The open call returns an
// error text, and an empty one means success.
class NavigatorDeletionStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenProjectFile (Fixture), "");
	}
	void TearDown () override
	{
		// The reservation test adds members, so they are taken away here along with the rest of
		// the state.
		acstub::ClearTeamworkMembers ();
		acstub::ResetStandIn ();
	}
};

TEST_F (NavigatorDeletionStandInTest, AWorksheetGoesWithItsItemsItsElementsAndTheDrawingsOfIt)
{
	// The worksheet is made current first, so that its deletion also has to move the current
	// database elsewhere; the end of the test expects the floor plan.
	API_DatabaseInfo current {};
	current.typeID = APIWind_WorksheetID;
	current.databaseUnId.elemSetId = Worksheet;
	ASSERT_EQ (ACAPI_Database_ChangeCurrentDatabase (&current), NoError);
	deletedHeard.clear ();
	ASSERT_EQ (ACAPI_Element_InstallElementObserver (&HearDeletion), NoError);
	// Only the Drawing is observed. The line in the worksheet is deleted as well, but nothing is
	// attached to it, so the list heard must hold exactly one GUID.
	ASSERT_EQ (ACAPI_Element_AttachObserver (DrawingOfWorksheet), NoError);

	ASSERT_EQ (DeleteDatabase (Worksheet), NoError);
	// Passing nullptr removes the observer, so later deletions no longer reach the list.
	ACAPI_Element_InstallElementObserver (nullptr);
	EXPECT_EQ (deletedHeard, std::vector<API_Guid> { DrawingOfWorksheet }) << "the observer hears its Drawing go";
	EXPECT_FALSE (IsDatabase (Worksheet));
	EXPECT_FALSE (IsItem (WorksheetItem));
	EXPECT_FALSE (IsItem (WorksheetView)) << "the View Map view of the worksheet shows a database that is gone";
	EXPECT_FALSE (IsElement (LineInWorksheet));
	EXPECT_FALSE (IsElement (DrawingOfWorksheet)) << "the Drawing on Sheet A placed the worksheet";
	// The layout that held the Drawing, and its navigator item, must survive: only the Drawing
	// goes from it.
	EXPECT_TRUE (IsDatabase (SheetA));
	EXPECT_TRUE (IsItem (SheetAItem));
	ASSERT_EQ (ACAPI_Database_GetCurrentDatabase (&current), NoError);
	EXPECT_EQ (current.typeID, APIWind_FloorPlanID) << "the window of the deleted worksheet is no longer current";
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (NavigatorDeletionStandInTest, AMasterLayoutLeavesItsLayoutsOnNoMaster)
{
	ASSERT_EQ (DeleteDatabase (MasterA3), NoError);
	EXPECT_FALSE (IsDatabase (MasterA3));
	// The layouts are still found after their master is gone, and their master reference is the
	// null GUID rather than the deleted one.
	for (const API_Guid& layout : { SheetA, SheetB }) {
		API_DatabaseInfo info {};
		info.databaseUnId.elemSetId = layout;
		ASSERT_EQ (ACAPI_Window_GetDatabaseInfo (&info), NoError);
		EXPECT_EQ (info.masterLayoutUnId.elemSetId, APINULLGuid);
	}
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (NavigatorDeletionStandInTest, ALayoutTakesItsDrawingsAndItsPublisherSetItems)
{
	// Replaces the project opened in SetUp, because this case needs a layout that a publisher set
	// lists.
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid sections = Guid ("6ABB35B8-9E38-463B-B802-CE130BC66C49");
	ASSERT_EQ (DeleteDatabase (sections), NoError);
	EXPECT_FALSE (IsDatabase (sections));
	EXPECT_FALSE (IsItem (Guid ("6C730751-D871-4AB2-BA72-A809290804CE")));
	EXPECT_FALSE (IsItem (Guid ("BA54D4A9-DD00-4E65-AB62-2E159C111C58"))) << "the publisher set listed the layout";
	EXPECT_FALSE (IsElement (Guid ("A7CE72D8-AD7A-48B9-BB77-A0C36AD52867"))) << "the Drawing lay on the layout";
	// An item that must remain, so a deletion that swept away too much would fail here.
	EXPECT_TRUE (IsItem (Guid ("B0F2B20E-CB8C-4D22-B38B-270BB48BFEB6")));
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (NavigatorDeletionStandInTest, WhatCannotGoIsRefusedAndStays)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	const API_Guid markerWorksheet = Guid ("C0DA97D2-6CE6-4D90-B504-BD052AC19636");
	const API_Guid section = Guid ("EE0CABDE-3F5D-4006-8A9F-3D369DA9767B");
	// Three refusals, each with its own code: a worksheet whose marker is still placed, a database
	// of a kind that cannot be deleted this way, and a GUID that no database has.
	EXPECT_EQ (DeleteDatabase (markerWorksheet), APIERR_REFUSEDCMD) << "its marker is still placed";
	EXPECT_EQ (DeleteDatabase (section), APIERR_BADPARS);
	EXPECT_EQ (DeleteDatabase (Guid ("0BADF00D-0000-4000-8000-000000000001")), APIERR_BADDATABASE);
	EXPECT_TRUE (IsDatabase (markerWorksheet));
	EXPECT_TRUE (IsDatabase (section));
	// The root of the View Map and an item from another map are both bad parameters for a view
	// deletion.
	EXPECT_EQ (DeleteView (ViewMapRoot), APIERR_BADPARS);
	EXPECT_EQ (DeleteView (Guid ("9A45E67A-E7D1-4273-8EC0-357905D86105")), APIERR_BADPARS) << "a Project Map item";
	EXPECT_TRUE (IsItem (ViewMapRoot));
}

TEST_F (NavigatorDeletionStandInTest, AFolderGoesWithItsViewsAndTheirSettings)
{
	// Makes sure there are settings to lose; otherwise the check for an empty navigatorViews below
	// would prove nothing.
	ASSERT_EQ (acstub::model::TheSession ().project.navigatorViews.count (ReviewView), 1u);
	// With its quirks in place the refusing view would block the whole folder with
	// APIERR_NOTSUPPORTED, so they are removed before the deletion is tried.
	acstub::model::TheSession ().project.navigatorQuirks.clear ();
	ASSERT_EQ (DeleteView (WorkingViews), NoError);
	for (const API_Guid& gone : { WorkingViews, WorksheetView, StaysView, RefusingView, ReviewView })
		EXPECT_FALSE (IsItem (gone));
	EXPECT_TRUE (acstub::model::TheSession ().project.navigatorViews.empty ());
	EXPECT_TRUE (IsDatabase (Worksheet)) << "a view goes, not what it shows";
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

TEST_F (NavigatorDeletionStandInTest, QuirksAndOtherMembersReservationsKeepTheItem)
{
	// Success is answered although the item stays, so a caller learns the outcome only by looking
	// the item up again.
	EXPECT_EQ (DeleteView (StaysView), NoError);
	EXPECT_TRUE (IsItem (StaysView));
	EXPECT_EQ (DeleteView (RefusingView), APIERR_NOTSUPPORTED);
	EXPECT_TRUE (IsItem (RefusingView));
	EXPECT_EQ (DeleteView (WorkingViews), APIERR_NOTSUPPORTED) << "the folder holds the refusing view";
	// The refusal is not partial: a view in the same folder that could have gone is still there.
	EXPECT_TRUE (IsItem (ReviewView));

	acstub::SetTeamworkProject (true);
	acstub::SetTeamworkMember (1, "Ada");
	acstub::SetTeamworkMember (7, "Grace");
	// Member 1 acts from here on, while member 7 holds the reservations made next.
	acstub::SetCurrentTeamworkMember (1);
	ASSERT_EQ (acstub::SetObjectReservation (ReviewView, 7, true), NoError);
	// What is reserved is the layout's navigator item, not its database, yet this is enough to
	// keep the database from being deleted below.
	ASSERT_EQ (acstub::SetObjectReservation (SheetAItem, 7, true), NoError);
	EXPECT_EQ (DeleteView (ReviewView), NoError);
	EXPECT_TRUE (IsItem (ReviewView)) << "Grace holds it";
	EXPECT_EQ (DeleteDatabase (SheetA), NoError);
	EXPECT_TRUE (IsDatabase (SheetA)) << "Grace holds its item";

	// Once the reservation is released, the same call that had no effect above removes the view,
	// so the reservation alone was what kept it.
	ASSERT_EQ (acstub::SetObjectReservation (ReviewView, 0, false), NoError);
	EXPECT_EQ (DeleteView (ReviewView), NoError);
	EXPECT_FALSE (IsItem (ReviewView));
	EXPECT_EQ (acstub::SetObjectReservation (ReviewView, 7, true), APIERR_BADID) << "a deleted item takes no reservation";
}

TEST_F (NavigatorDeletionStandInTest, ClonesAndFoldersGoUnderViewMapFolders)
{
	const API_Guid groundFloor = Guid ("D2000000-0000-4000-8000-000000000002");
	API_Guid clone {};
	// The clone is a new item under the given folder. It points back to its Project Map item
	// through sourceGuid, takes over the name and is not independent.
	ASSERT_EQ (ACAPI_Navigator_CloneProjectMapItemToViewMap (&groundFloor, &WorkingViews, &clone), NoError);
	API_NavigatorItem item {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorItem (&clone, &item), NoError);
	EXPECT_EQ (item.mapId, API_PublicViewMap);
	EXPECT_EQ (item.sourceGuid, groundFloor);
	EXPECT_EQ (GS::UniString (item.uName), GS::UniString ("Ground Floor"));
	EXPECT_FALSE (item.isIndependent);
	API_NavigatorItem parent {};
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&clone, &parent), NoError);
	EXPECT_EQ (parent.guid, WorkingViews);

	API_Guid refused {};
	// First the source is wrong, then the parent: a View Map view cannot be cloned, and a view
	// cannot take children.
	EXPECT_EQ (ACAPI_Navigator_CloneProjectMapItemToViewMap (&ReviewView, &WorkingViews, &refused), APIERR_BADPARS) << "no Project Map item";
	EXPECT_EQ (ACAPI_Navigator_CloneProjectMapItemToViewMap (&groundFloor, &ReviewView, &refused), APIERR_BADPARS) << "a view holds no items";

	API_NavigatorItem folder {};
	folder.mapId = API_PublicViewMap;
	folder.itemType = API_FolderNavItem;
	// The rest of the name is zero from the initialiser, so this is a terminated one-letter name.
	folder.uName[0] = 'F';
	// With no parent given, the folder goes directly under the root of the View Map. The call
	// writes the new item's GUID into the structure, and the following lines rely on it.
	ASSERT_EQ (ACAPI_Navigator_NewNavigatorView (&folder, nullptr, nullptr, nullptr), NoError);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&folder.guid, &parent), NoError);
	EXPECT_EQ (parent.guid, ViewMapRoot);
	const GS::Guid under = APIGuid2GSGuid (folder.guid);
	// The copy still carries the first folder's GUID. The call must replace it with a new one, or
	// the two folders would share an identity.
	API_NavigatorItem inner = folder;
	ASSERT_EQ (ACAPI_Navigator_NewNavigatorView (&inner, nullptr, &under, nullptr), NoError);
	EXPECT_NE (inner.guid, folder.guid);
	ASSERT_EQ (ACAPI_Navigator_GetNavigatorParentItem (&inner.guid, &parent), NoError);
	EXPECT_EQ (parent.guid, folder.guid);
	EXPECT_EQ (Broken (), std::vector<std::string> {});
}

}
