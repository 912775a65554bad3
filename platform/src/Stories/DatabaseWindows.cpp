// The window the user opens: which database is current, changed as by a click in the navigator.
#include "Core/ProjectState.hpp"

namespace acstub {

using namespace model;

bool OpenDatabaseWindow (API_WindowTypeID type, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_DatabaseInfo& database : session.project.databases) {
		const bool matches = IsNullGuid (guid)
			? IsNullGuid (database.databaseUnId.elemSetId) && database.typeID == type
			: database.databaseUnId.elemSetId == guid;
		if (matches) {
			session.currentDatabase = database.databaseUnId.elemSetId;
			session.currentType = database.typeID;
			return true;
		}
	}
	return false;
}

API_DatabaseInfo CurrentDatabaseWindow ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return CurrentDatabase (session);
}

API_Guid DatabaseOpenedByMarker (const API_Guid& marker)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	for (const API_DatabaseInfo& database : session.project.databases)
		if (!IsNullGuid (marker) && database.linkedElement == marker)
			return database.databaseUnId.elemSetId;
	return APINULLGuid;
}

}
