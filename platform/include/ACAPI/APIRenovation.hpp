// The names Archicad shows for the renovation statuses, and the project's renovation filters.
#pragma once

#include "ACAPI/APIDrawingPrimitives.hpp"
#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// APIERR_BADPARS for a null name and for a status other than Existing, New and Demolished.
GSErrCode ACAPI_Renovation_GetRenovationStatusName (API_RenovationStatusType status, GS::UniString* name);

// ---- renovation filters ----------------------------------------------------------------------
// The project's renovation filters in the order of their list, and the one each model window uses.

GSErrCode ACAPI_Renovation_GetRenovationFilters (GS::Array<API_Guid>* renovationFilters);
// APIERR_BADID for a guid that names no filter.
GSErrCode ACAPI_Renovation_GetRenovationFilterName (const API_Guid& renovationFilterGuid, GS::UniString* name);
// The filter of the current window (the null guid in a project without filters); both answer
// APIERR_BADDATABASE outside model windows, and setting a guid that names no filter APIERR_BADID.
GSErrCode ACAPI_Renovation_GetActualRenovationFilter (API_Guid* renovationFilterGuid);
GSErrCode ACAPI_Renovation_SetActualRenovationFilter (const API_Guid& renovationFilterGuid);
