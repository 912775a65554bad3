// Archicad's Action Center: the checks it runs and shows the findings of.
#pragma once

#include "GSRoot/Definitions.hpp"

enum API_ActionCenterItemID : Int32 {
	APIActionCenterItem_Hotlinks = 0	// the hotlink check
};

// Runs the check; Archicad shows the Action Center when the check finds an issue and tells the
// caller nothing of the outcome. APIERR_NOPLAN without an open project, APIERR_REFUSEDCMD while a
// modal dialog is open.
GSErrCode ACAPI_Window_Check (API_ActionCenterItemID item);
