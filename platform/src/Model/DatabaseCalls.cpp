// Databases, windows and the navigator.
#include "Model/ProjectState.hpp"

#include "StandIn/Calls.hpp"

#include <cstring>

using namespace acstub::model;

namespace {

// Joins the type number, a colon and the guid into the text handed to acstub::Call. The entry
// points build it before their own null check, so a null record has to be accepted here and gives
// an empty text.
std::string DatabaseKey (const API_DatabaseInfo* info)
{
	if (info == nullptr)
		return {};
	return std::to_string (info->typeID) + ":" + GuidText (info->databaseUnId.elemSetId);
}

// These two databases are stored with a null guid, so the type alone identifies them. With another
// type a null guid names nothing.
bool HasFixedId (API_WindowTypeID type)
{
	return type == APIWind_FloorPlanID || type == APIWind_3DModelID;
}

// The database a record names: by guid when it has one, else the floor plan or the 3D model by
// type. A record that names no database of the project (the zero record among them) is refused.
GSErrCode Resolve (const ProjectState& project, const API_DatabaseInfo& info, const API_DatabaseInfo*& found)
{
	const API_Guid& guid = info.databaseUnId.elemSetId;
	if (IsNullGuid (guid)) {
		if (!HasFixedId (info.typeID))
			return APIERR_BADDATABASE;
		// Relies on the caller passing found as null: the loop sets it on a match but does not
		// clear it, and the test below takes null to mean no match.
		for (const API_DatabaseInfo& database : project.databases)
			if (database.typeID == info.typeID && IsNullGuid (database.databaseUnId.elemSetId))
				found = &database;
		return found != nullptr ? NoError : APIERR_BADDATABASE;
	}
	found = FindDatabase (project, guid);
	// APIWind_NoneID leaves the type open; another type must agree with the database found by
	// guid. On a mismatch found is already set, so callers must go by the error code.
	if (found == nullptr || (info.typeID != APIWind_NoneID && info.typeID != found->typeID))
		return APIERR_BADDATABASE;
	return NoError;
}

// Field by field: a zero field of the pattern matches anything.
bool Matches (const API_NavigatorItem& pattern, const API_NavigatorItem& item)
{
	return (pattern.mapId == API_UndefinedMap || pattern.mapId == item.mapId) &&
		   (pattern.itemType == API_UndefinedNavItem || pattern.itemType == item.itemType) &&
		   (IsNullGuid (pattern.guid) || pattern.guid == item.guid) &&
		   (IsNullGuid (pattern.db.elemSetId) || pattern.db.elemSetId == item.db.elemSetId) &&
		   (IsNullGuid (pattern.sourceGuid) || pattern.sourceGuid == item.sourceGuid);
}

}

GSErrCode ACAPI_Database_GetCurrentDatabase (API_DatabaseInfo* databaseInfo)
{
	// Runs before the argument check, so an error from it wins over APIERR_BADPARS and the session
	// is left untouched. The other entry points keep the same order.
	if (GSErrCode err = acstub::Call ("ACAPI_Database_GetCurrentDatabase"))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	*databaseInfo = CurrentDatabase (session);
	return NoError;
}

GSErrCode ACAPI_Database_ChangeCurrentDatabase (API_DatabaseInfo* databaseInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_ChangeCurrentDatabase", DatabaseKey (databaseInfo)))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* target = nullptr;
	if (GSErrCode err = Resolve (session.project, *databaseInfo, target); err != NoError)
		return err;
	// Both fields are needed: the floor plan and the 3D model share the null guid, and
	// CurrentDatabase tells them apart by currentType. A refused record has returned above,
	// leaving the current database as it was.
	session.currentDatabase = target->databaseUnId.elemSetId;
	session.currentType = target->typeID;
	*databaseInfo = *target;
	return NoError;
}

GSErrCode ACAPI_Window_GetDatabaseInfo (API_DatabaseInfo* databaseInfo, void* /*reserved*/)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Window_GetDatabaseInfo", DatabaseKey (databaseInfo)))
		return err;
	if (databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_DatabaseInfo* found = nullptr;
	// On failure the caller's record keeps its contents. On success the stored record replaces it
	// whole, so asking by guid alone also brings back the type and name.
	if (GSErrCode err = Resolve (session.project, *databaseInfo, found); err != NoError)
		return err;
	*databaseInfo = *found;
	return NoError;
}

GSErrCode ACAPI_Database_GetDatabaseInfos (GS::Array<API_DatabaseInfo>* databases)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_GetDatabaseInfos"))
		return err;
	if (databases == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Appends in project order; entries the array already holds stay in it.
	for (const API_DatabaseInfo& database : session.project.databases)
		databases->Push (database);
	return NoError;
}

GSErrCode ACAPI_Navigator_SearchNavigatorItem (API_NavigatorItem* item, GS::Array<API_NavigatorItem>* items)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_SearchNavigatorItem", item != nullptr ? std::to_string (item->itemType) : ""))
		return err;
	// The map is required here, although Matches would accept an undefined one as a wildcard.
	if (item == nullptr || items == nullptr || item->mapId == API_UndefinedMap)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Finding no match is not an error: nothing is pushed and the result is still NoError.
	for (const API_NavigatorItem& candidate : session.project.navigator)
		if (Matches (*item, candidate))
			items->Push (candidate);
	return NoError;
}

GSErrCode ACAPI_Navigator_GetNavigatorItem (const API_Guid* guid, API_NavigatorItem* item)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Navigator_GetNavigatorItem", guid != nullptr ? GuidText (*guid) : ""))
		return err;
	if (guid == nullptr || item == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_NavigatorItem& candidate : session.project.navigator) {
		if (candidate.guid == *guid) {
			*item = candidate;
			return NoError;
		}
	}
	return APIERR_BADID;
}
