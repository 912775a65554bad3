// Archicad's process window: a modal progress window with phases, a value and a cancel button.
#pragma once

#include "GSRoot/UniString.hpp"

// Opens the window with its title and number of phases; processControlType 1 shows a cancel button.
GSErrCode ACAPI_ProcessWindow_InitProcessWindow (const GS::UniString* title, Int32* nPhase, Int32 processControlType);
// Starts the next phase: its text, the value that means done, and whether the percentage shows.
GSErrCode ACAPI_ProcessWindow_SetNextProcessPhase (const GS::UniString* text, Int32* maxval, bool* showPercent);
GSErrCode ACAPI_ProcessWindow_SetProcessValue (Int32* newval);
// APIERR_CANCEL (0x81060003) once the user has pressed the cancel button, else NoError. While a
// window is open it first lets the main loop run what is waiting (events keep flowing).
GSErrCode ACAPI_ProcessWindow_IsProcessCanceled ();
GSErrCode ACAPI_ProcessWindow_CloseProcessWindow ();
