// Databases and windows.
#include "Stories/WindowState.hpp"
#include "Navigator/NavigatorTree.hpp"
#include "Core/FileValues.hpp"
#include "Core/FixedText.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace acstub::model;

namespace {

// Gives Call its argument text, the type number, a colon and the guid. A null pointer gives an
// empty text, because callers build the key before they check their argument.
std::string DatabaseKey (const API_DatabaseInfo* info)
{
	if (info == nullptr)
		return {};
	return std::to_string (info->typeID) + ":" + GuidText (info->databaseUnId.elemSetId);
}

}

GSErrCode ACAPI_Database_GetCurrentDatabase (API_DatabaseInfo* databaseInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_GetCurrentDatabase"))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	// The lock covers both finding the current database and copying it, so the caller gets a
	// record from one moment.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*databaseInfo = CurrentDatabase (session);
	return NoError;
}

// Reads the wanted database from the caller's record and fills that same record with the full
// stored one. The lookup comes before any write, so a database that can't be resolved leaves the
// session and the caller's record unchanged.
GSErrCode ACAPI_Database_ChangeCurrentDatabase (API_DatabaseInfo* databaseInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_ChangeCurrentDatabase", DatabaseKey (databaseInfo)))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* target = nullptr;
	if (GSErrCode err = ResolveDatabase (session.project, *databaseInfo, target); err != NoError)
		return err;
	// Guid and type are set as a pair: windows without a guid of their own are told apart by type
	// alone.
	session.currentDatabase = target->databaseUnId.elemSetId;
	session.currentType = target->typeID;
	*databaseInfo = *target;
	return NoError;
}

// Does the same lookup as ACAPI_Database_ChangeCurrentDatabase, with the record as both question
// and answer, but leaves the current database alone.
GSErrCode ACAPI_Window_GetDatabaseInfo (API_DatabaseInfo* databaseInfo, void* /*reserved*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_GetDatabaseInfo", DatabaseKey (databaseInfo)))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* found = nullptr;
	if (GSErrCode err = ResolveDatabase (session.project, *databaseInfo, found); err != NoError)
		return err;
	*databaseInfo = *found;
	return NoError;
}

// Appends to the caller's array without clearing it, so entries already there stay. Databases with
// a null guid, such as the floor plan, are included here, while ListDatabases leaves them out.
GSErrCode ACAPI_Database_GetDatabaseInfos (GS::Array<API_DatabaseInfo>* databases)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_GetDatabaseInfos"))
		return err;
	if (databases == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_DatabaseInfo& database : session.project.databases)
		databases->Push (database);
	return NoError;
}



// ---- databases of their own -------------------------------------------------------------

namespace {

// The Layout Book's folder of master layouts, made last under the book's root when missing.
API_Guid MastersFolder (ProjectState& project)
{
	const API_NavigatorItem* root = NavigatorRoot (project, API_LayoutMap);
	// Without a Layout Book root there is nothing to hang the folder on, and the null guid tells
	// the caller so.
	if (root == nullptr)
		return APINULLGuid;
	// The folder is recognised by its item type, not by its name, and only among the root's direct
	// children. A renamed folder is therefore still found and no second one is made.
	for (const API_Guid& child : NavigatorChildrenOf (project, root->guid))
		if (const API_NavigatorItem* item = project.navigator.Find (child); item != nullptr && item->itemType == API_MasterFolderNavItem)
			return item->guid;
	return InsertNavigatorItem (project, acstub::MakeNavigatorItem (API_LayoutMap, API_MasterFolderNavItem, "Masters"), root->guid);
}

// Shared body of the calls below that list one type of database. The function name is passed in so
// that Call sees the API function the add-on used. Matching guids are appended in the project's
// order, and a type with no databases leaves the array unchanged and still returns NoError.
GSErrCode ListDatabases (const char* function, API_WindowTypeID type, GS::Array<API_DatabaseUnId>* databases)
{
	if (GSErrCode err = acstub::Call (function))
		return err;
	if (databases == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_DatabaseInfo& database : session.project.databases)
		if (database.typeID == type && !IsNullGuid (database.databaseUnId.elemSetId))
			databases->Push (database.databaseUnId);
	return NoError;
}

}

// Takes type, name and reference id from the caller's record, makes the database and its navigator
// item, then overwrites the record with what was made. Only independent databases can be made
// here: a parent or a marker is refused.
GSErrCode ACAPI_Database_NewDatabase (API_DatabaseInfo* databaseInfo, const API_Guid* parentGuid, const API_Guid* markerGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_NewDatabase", databaseInfo != nullptr ? std::to_string (databaseInfo->typeID) : ""))
		return err;
	if (databaseInfo == nullptr || parentGuid != nullptr || markerGuid != nullptr)
		return APIERR_BADPARS;
	struct Kind {
		API_WindowTypeID        type;
		API_NavigatorMapID      map;
		API_NavigatorItemTypeID item;
	};
	// Each row ties a window type to the navigator map and item type that show it. A type without
	// a row, a section for instance, is refused below before anything is made.
	static constexpr Kind kinds[] = { { APIWind_DetailID, API_ProjectMap, API_DetailDrawingNavItem },
									  { APIWind_WorksheetID, API_ProjectMap, API_WorksheetDrawingNavItem },
									  { APIWind_MasterLayoutID, API_LayoutMap, API_MasterLayoutNavItem } };
	const Kind* kind = std::find_if (std::begin (kinds), std::end (kinds), [&] (const Kind& k) { return k.type == databaseInfo->typeID; });
	if (kind == std::end (kinds))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Both texts are copied out now, since the caller's record is overwritten at the end.
	const GS::UniString name (Units (databaseInfo->name, API_UniLongNameLen).c_str ());
	const GS::UniString ref (Units (databaseInfo->ref, API_UniLongNameLen).c_str ());
	// A master layout goes into the Masters folder, which is made on first need; a detail or
	// worksheet goes directly under the Project Map's root.
	const API_Guid parent = kind->map == API_LayoutMap ? MastersFolder (session.project) : NavigatorRoot (session.project, API_ProjectMap)->guid;
	// The database comes first because the navigator item has to carry its new guid.
	const API_DatabaseInfo made = acstub::AddDatabase (kind->type, name, ref);
	InsertNavigatorItem (session.project, acstub::MakeNavigatorItem (kind->map, kind->item, name, made.databaseUnId.elemSetId, ref), parent);
	*databaseInfo = made;
	return NoError;
}

// Changes the name and, for a layout, its master; the caller's other fields are ignored. On
// success the record is refilled from the stored database, so ignored fields come back with their
// stored values.
GSErrCode ACAPI_Database_ModifyDatabase (API_DatabaseInfo* databaseInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_ModifyDatabase", DatabaseKey (databaseInfo)))
		return err;
	if (databaseInfo == nullptr || IsNullGuid (databaseInfo->databaseUnId.elemSetId))
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	API_DatabaseInfo* database = session.project.databases.Find (databaseInfo->databaseUnId.elemSetId);
	if (database == nullptr)
		return APIERR_BADDATABASE;
	const API_Guid master = databaseInfo->masterLayoutUnId.elemSetId;
	// A null master passes unchecked and later takes the layout off its master. For other types
	// the master field is not looked at.
	if (database->typeID == APIWind_LayoutID && !IsNullGuid (master)) {
		const API_DatabaseInfo* masterDatabase = FindDatabase (session.project, master);
		// Checked before the first write, so a refused master leaves the old name in place as
		// well.
		if (masterDatabase == nullptr || masterDatabase->typeID != APIWind_MasterLayoutID)
			return APIERR_BADPARS;
	}
	// The caller's name need not be terminated; it is cut on a character boundary, never inside a
	// surrogate pair.
	const GS::uchar_t* nameStart = std::begin (databaseInfo->name);
	// Without a terminator the search stops at API_UniLongNameLen units, and the whole field is
	// the name.
	const GS::uchar_t* nameEnd = std::find (nameStart, nameStart + API_UniLongNameLen, GS::uchar_t (0));
	CopyToFixedText (database->name, GS::UniString (std::u16string (nameStart, nameEnd)));
	if (database->typeID == APIWind_LayoutID)
		database->masterLayoutUnId.elemSetId = master;
	// The navigator items that show the database are renamed with it, so tree and database agree.
	// The name pointers lead into the caller's record, which is why that record is overwritten
	// only after this loop.
	for (API_NavigatorItem* item : NavigatorItemsOfDatabase (session.project, database->databaseUnId.elemSetId))
		CopyToFixedText (item->uName, GS::UniString (std::u16string (nameStart, nameEnd)));
	*databaseInfo = *database;
	return NoError;
}

// The unnamed first parameter is ignored, here and in the list calls that follow; the databases
// listed always come from the whole project.
GSErrCode ACAPI_Database_GetSectionDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetSectionDatabases", APIWind_SectionID, databases);
}

GSErrCode ACAPI_Database_GetElevationDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetElevationDatabases", APIWind_ElevationID, databases);
}

// One interior elevation marker can account for several entries, since each of its segments opens
// a database of its own.
GSErrCode ACAPI_Database_GetInteriorElevationDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetInteriorElevationDatabases", APIWind_InteriorElevationID, databases);
}

GSErrCode ACAPI_Database_GetDetailDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetDetailDatabases", APIWind_DetailID, databases);
}

GSErrCode ACAPI_Database_GetWorksheetDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetWorksheetDatabases", APIWind_WorksheetID, databases);
}

GSErrCode ACAPI_Database_GetDocumentFrom3DDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetDocumentFrom3DDatabases", APIWind_DocumentFrom3DID, databases);
}

// Lists layouts only; master layouts have a type and a call of their own.
GSErrCode ACAPI_Database_GetLayoutDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetLayoutDatabases", APIWind_LayoutID, databases);
}

GSErrCode ACAPI_Database_GetMasterLayoutDatabases (void*, GS::Array<API_DatabaseUnId>* databases)
{
	return ListDatabases ("ACAPI_Database_GetMasterLayoutDatabases", APIWind_MasterLayoutID, databases);
}
