#pragma once

#include "GSRoot/Definitions.hpp"

// Asks Archicad to release every captured element state on New, Open, Close and Quit.
GSErrCode InstallElementStateProjectEventHandler ();

// Deletes the file of every captured element state and forgets them all.
void ReleaseAllElementStates ();
