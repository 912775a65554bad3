// The add-on's one project-event handler, shared by every service that follows the project.
#pragma once

#include "ACAPI/APIProjectEvents.hpp"

// Archicad keeps one project-event handler per add-on, and a second installation replaces the
// first: so the element states and the notification hub are served by this one handler,
// installed once by the initialization. New, Open, Close and Quit release every element state;
// a new or opened project's elements are observed again for the notification clients.
GSErrCode InstallElementStateProjectEventHandler ();
GSErrCode ProjectEventHandler (API_NotifyEventID event, Int32 param);
