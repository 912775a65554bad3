// The add-on's preferences record, kept by Archicad between its runs.
#pragma once

#include "GSRoot/Definitions.hpp"

// With data null only *version and *nByte are set; without a stored record both are 0.
// Otherwise *nByte is the room in data: less than the stored size is APIERR_BADPARS; else the
// record is copied and *nByte set to its size.
GSErrCode ACAPI_GetPreferences (Int32* version, GSSize* nByte, void* data);
// Replaces the record; nByte < 0, or data null with nByte > 0, is APIERR_BADPARS.
GSErrCode ACAPI_SetPreferences (Int32 version, GSSize nByte, const void* data);
