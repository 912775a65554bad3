// The window the user opens, which makes its database current, as a click in the navigator does.
#include "Stories/WindowState.hpp"

namespace acstub {

using namespace model;

// A guid that isn't null decides alone and the type is ignored. With a null guid, the first
// database of the given type that has no guid is opened. Returns false, with no window opened,
// when neither search finds one.
bool OpenDatabaseWindow (API_WindowTypeID type, const API_Guid& guid)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!IsNullGuid (guid)) {
		const API_DatabaseInfo* database = FindDatabase (session.project, guid);
		if (database != nullptr)
			OpenWindowOf (session, *database);
		return database != nullptr;
	}
	for (const API_DatabaseInfo& database : session.project.databases) {
		if (IsNullGuid (database.databaseUnId.elemSetId) && database.typeID == type) {
			OpenWindowOf (session, database);
			return true;
		}
	}
	return false;
}

bool OpenNavigatorItemWindow (const API_Guid& item)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const API_NavigatorItem* found = session.project.navigator.Find (item);
	// An item that doesn't exist and one whose window can't be opened both give false. The model
	// function of the same name does the opening.
	return found != nullptr && model::OpenNavigatorItemWindow (session, *found) == NoError;
}

API_DatabaseInfo CurrentDatabaseWindow ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return CurrentWindowInfo (session);
}

// Gives the first database linked to the marker. An interior elevation links one database per
// segment, so only the first in project order is returned.
API_Guid DatabaseOpenedByMarker (const API_Guid& marker)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The null test keeps a null marker from matching the databases that no marker opens, whose
	// linkedElement is null too.
	for (const API_DatabaseInfo& database : session.project.databases)
		if (!IsNullGuid (marker) && database.linkedElement == marker)
			return database.databaseUnId.elemSetId;
	return APINULLGuid;
}

}
