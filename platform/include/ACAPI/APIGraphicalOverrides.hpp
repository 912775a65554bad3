// Graphic override combinations: the project's combinations in the order of their list, and the
// one applied in each model window.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

struct API_OverrideCombination {
	API_Guid      guid;
	GS::UniString name;
};

// The combination applied in the current window; the null guid when it applies none.
// APIERR_BADDATABASE when the current window is no model window (a layout, a worksheet ...).
GSErrCode ACAPI_GraphicalOverride_GetActualOverrideCombination (API_Guid& combinationGuid);
// Applies the combination in the current window: APIERR_BADDATABASE outside model windows,
// APIERR_BADID for a guid that names no combination of the project.
GSErrCode ACAPI_GraphicalOverride_SetActualOverrideCombination (const API_Guid& combinationGuid);
GSErrCode ACAPI_GraphicalOverride_GetOverrideCombinationList (GS::Array<API_Guid>& combinationGuids);
// Fills the name of the combination whose guid is set, and its rules in order when a list is
// given; APIERR_BADID for a guid that names no combination.
GSErrCode ACAPI_GraphicalOverride_GetOverrideCombination (API_OverrideCombination& combination, GS::Array<API_Guid>* rules = nullptr);
