// The Partial Structure Display of the current window, as the user picks it in Document >
// Partial Structure Display.
#pragma once

#include "ACAPI/APIGeometryQueries.hpp"

struct API_UIStructureDisplay {
	API_StructureDisplayModeID structureDisplay;
	bool                       isStructureDisplayIn3D;	// the setting read is the 3D window's
};

// Both answer APIERR_BADDATABASE in windows that have no Partial Structure Display (layouts,
// master layouts, reports, documents from 3D ...). Changing takes the mode only; a mode outside
// the four is APIERR_BADPARS.
GSErrCode ACAPI_Navigator_GetStructureDisplay (API_UIStructureDisplay* structureDisplay);
GSErrCode ACAPI_Navigator_ChangeStructureDisplay (API_UIStructureDisplay* structureDisplay);
