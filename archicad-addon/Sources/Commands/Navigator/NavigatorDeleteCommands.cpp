// DeleteNavigatorItems (each kind of item through the Archicad call that can delete it, every
// deletion proved by reading the item again) and SetMasterLayoutContext.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Framework/Databases.hpp"
#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APILayouts.hpp"
#include "InputOutput/Location.hpp"

namespace {

const char* const SubsetsMessage = "Deleting layout subsets is not supported by the ArchiCAD API.";

// Archicad hands the record's locations and texts to the caller.
bool IsTeamworkProject ()
{
	// Zeroed so that the deletes below meet null pointers if the call fills nothing in; deleting
	// null does nothing.
	API_ProjectInfo info {};
	const GSErrCode err = ACAPI_ProjectOperation_Project (&info);
	delete info.location;
	delete info.location_team;
	delete info.projectPath;
	delete info.projectName;
	// A failed query counts as not Teamwork. The answer only selects the message in DeleteOneItem,
	// never whether a deletion is tried.
	return err == NoError && info.teamwork;
}

// Whether the item is the Project Map item of its own database (an independent or marker-linked
// detail or worksheet), not a View Map view of it. A failed search finds nothing.
bool IsProjectMapItemOfItsDatabase (const API_NavigatorItem& item)
{
	// The search is narrowed to the item's type and database within the Project Map. A View Map
	// view of the same worksheet shares both but has its own guid, so the comparison below does
	// not find it.
	API_NavigatorItem pattern {};
	pattern.mapId = API_ProjectMap;
	pattern.itemType = item.itemType;
	pattern.db.databaseUnId = item.db.databaseUnId;
	GS::Array<API_NavigatorItem> found;
	if (ACAPI_Navigator_SearchNavigatorItem (&pattern, &found) != NoError)
		return false;
	for (const API_NavigatorItem& candidate : found)
		if (candidate.guid == item.guid)
			return true;
	return false;
}

// The message is filled in even when the code is NoError; DeleteOneItem uses it only for a
// failure.
struct Deletion {
	GSErrCode     code;
	GS::UniString message;
};

// The deletion that fits the item, first match wins; its code and the message for its failure.
Deletion DeleteItem (API_NavigatorItem& item)
{
	// A layout or master layout is deleted as a database, not as a navigator item.
	if (item.itemType == API_LayoutNavItem || item.itemType == API_MasterLayoutNavItem)
		return { ACAPI_Database_DeleteDatabase (&item.db), "Failed to delete navigator item." };
	// Has to stand before the Project Map test, which would otherwise send these items to the
	// viewpoint call. The type is compared first, so the search runs only for worksheets and
	// details.
	if ((item.db.typeID == APIWind_WorksheetID || item.db.typeID == APIWind_DetailID) && IsProjectMapItemOfItsDatabase (item))
		return { ACAPI_Database_DeleteDatabase (&item.db),
				 "Failed to delete the worksheet or detail. Only independent worksheets and details can be deleted; delete a marker-linked one by deleting its marker." };
	// Refused without calling Archicad, and before the last return, which would treat the subset
	// as a view.
	if (item.itemType == API_SubSetNavItem)
		return { APIERR_NOTSUPPORTED, SubsetsMessage };
	if (item.mapId == API_ProjectMap)
		return { ACAPI_Navigator_DeleteNavigatorVPItem (&item.guid),
				 "Failed to delete the Project Map viewpoint. Only the viewpoints the Orvak Add-On created (CreateAddOnViewpoints) can be deleted; Archicad's own Project Map items, such as schedules, cannot be deleted through the API." };
	// A named variable because the call takes the address of the flag.
	const bool deleteSettings = true;
	return { ACAPI_Navigator_DeleteNavigatorView (&item.guid, &deleteSettings), "Failed to delete navigator item." };
}

// A NoError from the deleting call is not taken as proof: success is answered only once the guid
// can no longer be read.
GS::ObjectState DeleteOneItem (const GS::ObjectState& entry, bool isTeamwork)
{
	const API_Guid guid = GetGuidFromArrayItem ("navigatorItemId", entry);
	if (guid == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, "navigatorItemId is corrupt or missing.");
	API_NavigatorItem item {};
	if (const GSErrCode err = ACAPI_Navigator_GetNavigatorItem (&guid, &item); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get navigator item.");
	// A subset's refusal has its own message; any other step's failure keeps the step's message.
	if (const Deletion deletion = DeleteItem (item); deletion.code != NoError)
		return CreateFailedExecutionResult (deletion.code, deletion.message);
	// The test is the reverse of the usual one: failing to read the item means that it is gone.
	API_NavigatorItem after {};
	if (ACAPI_Navigator_GetNavigatorItem (&guid, &after) != NoError)
		return CreateSuccessfulExecutionResult ();
	// The item is still there although the call reported no error, so the likely reason is worded
	// by the kind of project.
	if (isTeamwork)
		return CreateFailedExecutionResult (
			APIERR_NOACCESSRIGHT, "The navigator item was not deleted. In a Teamwork project it must be reserved and the user needs the right to delete it.");
	return CreateFailedExecutionResult (APIERR_GENERAL, "The navigator item was not deleted, because Archicad refused to delete it.");
}

}

GS::ObjectState DeleteNavigatorItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ACAPI_Database_RedrawCurrentDatabase ();
	ObjectItems entries;
	// A missing list is not an error and gives an empty executionResults; only a list that is
	// present but cannot be read refuses the whole command.
	if (parameters.Contains ("navigatorItemIds") && !GetObjectItems (parameters, "navigatorItemIds", entries))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'navigatorItemIds' parameter.");
	// Asked once for all the entries, since it does not depend on the item.
	const bool isTeamwork = IsTeamworkProject ();
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("executionResults");
	// One result per entry, in the order given. A guid listed twice is deleted the first time, and
	// its second entry fails because the item can no longer be read.
	for (const GS::ObjectState& entry : entries)
		add (DeleteOneItem (entry, isTeamwork));
	return answer;
}

GS::ObjectState SetMasterLayoutContextCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const API_Guid guid = GetGuidFromArrayItem ("layoutDatabaseId", parameters);
	if (guid == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, "layoutDatabaseId is corrupt or missing.");
	// The call that sets the context is given only the layout, so the master layout is the one
	// that is current; that is why its type is checked first.
	API_DatabaseInfo current {};
	if (const GSErrCode err = ACAPI_Database_GetCurrentDatabase (&current); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current database.");
	if (current.typeID != APIWind_MasterLayoutID)
		return CreateFailedExecutionResult (APIERR_BADDATABASE, "The current window must be a master layout.");
	// The resolver turns the guid into a database record, and the next call fills in the type
	// tested after it.
	API_WindowInfo layout = DatabaseIdResolver::Instance ().GetDatabaseWithId (guid);
	if (const GSErrCode err = ACAPI_Window_GetDatabaseInfo (&layout, nullptr); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the database of layoutDatabaseId.");
	// Master layouts have a type of their own, so the id of one is refused here too.
	if (layout.typeID != APIWind_LayoutID)
		return CreateFailedExecutionResult (APIERR_BADPARS, "layoutDatabaseId is not the database of a layout.");
	if (const GSErrCode err = ACAPI_Navigator_SetMasterLayoutOnLayout (&layout.databaseUnId); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the layout context of the master layout.");
	return CreateSuccessfulExecutionResult ();
}
