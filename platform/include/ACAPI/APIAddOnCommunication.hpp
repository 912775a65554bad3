// Calls from one add-on into another that Archicad has loaded, by the callee's module id and a
// four-character command id.
#pragma once

#include "GSRoot/Definitions.hpp"

struct API_ModulID {
	UInt32 developerID;
	UInt32 localID;
};

// The parameter handle and the result record are the callee's own formats; an add-on that is not
// loaded, or does not know the command, answers APIERR_MODULNOTINSTALLED / APIERR_MODULCMDNOTSUPPORTED.
GSErrCode ACAPI_AddOnAddOnCommunication_Call (const API_ModulID* mdid, GSType cmdID, Int32 cmdVersion, GSHandle params, GSPtr resultData, bool silentMode);
