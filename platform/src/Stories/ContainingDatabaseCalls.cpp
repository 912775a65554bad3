// The database an element lives in.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_Database_GetContainingDatabase (const API_Guid* elemGuid, API_DatabaseInfo* databaseInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Database_GetContainingDatabase", elemGuid != nullptr ? GuidText (*elemGuid) : std::string ()))
		return err;
	if (elemGuid == nullptr || databaseInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The pointer leads into the session's project, so the lock is held until the result has been
	// copied out.
	const ElementData* element = FindElement (session.project, *elemGuid);
	if (element == nullptr)
		return APIERR_BADID;
	// Model and floor plan elements have no database guid: the floor plan holds them.
	const API_DatabaseInfo* found = FindDatabase (session.project, element->database);
	// A null guid on the element overrides whatever the lookup above gave.
	if (IsNullGuid (element->database)) {
		for (const API_DatabaseInfo& database : session.project.databases) {
			// Type and null guid must both match, so another window's entry without a guid is
			// never taken for the floor plan.
			if (database.typeID == APIWind_FloorPlanID && IsNullGuid (database.databaseUnId.elemSetId)) {
				found = &database;
				break;
			}
		}
	}
	// Reached when the element names a database the project no longer lists, or when no floor plan
	// entry exists. The caller's record is then left as it was.
	if (found == nullptr)
		return APIERR_BADDATABASE;
	*databaseInfo = *found;
	return NoError;
}
