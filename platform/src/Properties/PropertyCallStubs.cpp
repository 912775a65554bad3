// Placeholders of the property calls that the Properties domain does not answer yet.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"

GSErrCode ACAPI_Property_GetPropertyValueString (const API_Property&, GS::UniString*) { return APIERR_GENERAL; }
GSErrCode ACAPI_Property_SetPropertyValueFromString (const GS::UniString&, const API_PropertyConversionUtilsInterface&, API_Property&) { return APIERR_GENERAL; }
