// Modeless palettes registered with Archicad.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <cstdint>

enum API_PaletteMessageID : Int32 {
	APIPalMsg_ClosePalette     = 1,
	APIPalMsg_HidePalette_Begin = 2,
	APIPalMsg_HidePalette_End  = 3,
	APIPalMsg_DisableItems_Begin = 4,
	APIPalMsg_DisableItems_End = 5,
	APIPalMsg_OpenPalette      = 6,
	// The callback answers this one through param, which carries the address of a bool, because
	// its return value is an error code.
	APIPalMsg_IsPaletteVisible = 7
};

using APIPaletteControlCallBackProc = GSErrCode (Int32 referenceID, API_PaletteMessageID messageID, std::intptr_t param);

// The callback gets referenceID back as its first argument, so one procedure can serve several
// palettes if their IDs differ.
GSErrCode ACAPI_RegisterModelessWindow (Int32 referenceID, APIPaletteControlCallBackProc* callBack, GSFlags controlFlags, const API_Guid& paletteGuid);
