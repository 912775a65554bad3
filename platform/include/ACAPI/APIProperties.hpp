// Property definitions: the named properties that elements carry, built-in or the project's own.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

struct API_PropertyDefinition {
	API_Guid      guid;			// set by the caller of GetPropertyDefinition
	GS::UniString name;
	API_Guid      groupGuid;
	GS::UniString description;
};

// Fills the definition whose guid the record carries. APIERR_BADID when no definition has it.
GSErrCode ACAPI_Property_GetPropertyDefinition (API_PropertyDefinition& definition);
