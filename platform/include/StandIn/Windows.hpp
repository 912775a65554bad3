// The user's side of the windows: what archicad-host offers beside opening a window (Project.hpp)
// and setting the drawing scale (DrawingScale.hpp). The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Definitions.hpp"

namespace acstub {

// Marks the project as closed, as closing it without opening another leaves Archicad; opening or
// starting a project (every reset) opens one again.
void MarkProjectClosed ();

// What Archicad does when a command returns: a database the command left current is shown in the
// front window (its window opens when it is not open), so the window and the current database agree
// between commands.
void ShowCurrentDatabaseInFrontWindow ();

// Makes the traced database show behind the showing one, as the user's Trace & Reference does; a
// null guid names the floor plan. APIERR_BADDATABASE for a database that is not there,
// APIERR_BADPARS for a database traced behind itself.
GSErrCode SetTraceReference (const API_Guid& showingDatabase, const API_Guid& tracedDatabase);

}
