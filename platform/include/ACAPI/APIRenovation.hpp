// The names Archicad shows for the renovation statuses.
#pragma once

#include "ACAPI/APIDrawingPrimitives.hpp"
#include "GSRoot/UniString.hpp"

// APIERR_BADPARS for a null name and for a status other than Existing, New and Demolished.
GSErrCode ACAPI_Renovation_GetRenovationStatusName (API_RenovationStatusType status, GS::UniString* name);
