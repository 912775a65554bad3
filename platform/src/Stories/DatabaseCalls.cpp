// Databases and windows.
#include "Stories/WindowState.hpp"

#include "StandIn/Calls.hpp"

#include <cstring>

using namespace acstub::model;

namespace {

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
	if (GSErrCode err = ResolveDatabase (session.project, *databaseInfo, target); err != NoError)
		return err;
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
	if (GSErrCode err = ResolveDatabase (session.project, *databaseInfo, found); err != NoError)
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
	for (const API_DatabaseInfo& database : session.project.databases)
		databases->Push (database);
	return NoError;
}


