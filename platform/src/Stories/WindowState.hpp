// The windows over the project's databases, shared by the database and window calls and the
// host's own window commands. Internal to acplatform; callers hold the session's lock.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// The database a record names: by guid when it has one, else the floor plan or the 3D model by
// type. A record that names no database of the project (the zero record among them) is refused.
GSErrCode ResolveDatabase (const ProjectState& project, const API_DatabaseInfo& info, const API_DatabaseInfo*& found);

// Opens the database's window (when it is not open yet) and makes it and its database current.
void OpenWindowOf (Session& session, const API_DatabaseInfo& database);

// Opens what a navigator item shows, as a double click in the navigator does; a View Map view
// that saved its zoom shows that zoom. APIERR_BADDATABASE, APIERR_BADINDEX or APIERR_GENERAL for
// an item that opens nothing.
GSErrCode OpenNavigatorItemWindow (Session& session, const API_NavigatorItem& item);

// Brings the window of the current database to the front when a command left another database
// current than the front window shows, so that the window the user sees is the database Archicad
// works in. The Session Report, which shows no database, stays in front.
void ShowCurrentDatabaseInFront (Session& session);

// The current window as a record: its database's record, or the Session Report's, which has none.
API_WindowInfo CurrentWindowInfo (const Session& session);

}

namespace acstub::model {

// Trace records are kept by the guid text of the database that shows the trace ("" the floor plan).
std::string TraceKey (const API_Guid& database);
// The database of a trace record; a null guid names the floor plan.
const API_DatabaseInfo* FindTraceDatabase (const ProjectState& project, const API_Guid& guid);
// A record as Archicad makes it: shown, at the traced view's own scale, in the default trace
// color at full strength, fills, lines and texts and every element type shown.
API_GhostRecord NewGhostRecord ();

}
