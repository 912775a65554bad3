// The user data block an add-on attaches to a group or an element set.
#pragma once

#include "GSRoot/Definitions.hpp"

// Archicad hands the data handle over to whoever receives the block: the receiver frees it with
// BMKillHandle; a block that is passed in stays the caller's.
struct API_UserData {
	Int16    dataVersion  = 0;	// the layout version chosen by the writer
	UInt16   platformSign = 0;	// the byte order mark of the writer's platform (0x6D6D)
	UInt32   flags        = 0;	// fill-with and pick-up flags
	Int32    filler[4]    = {};	// reserved, written as zeros
	GSHandle dataHdl      = nullptr;
};

// The platform sign of the machines Archicad runs on here.
constexpr UInt16 GS_ACTUAL_PLATFORM_SIGN = 0x6D6D;

struct API_Attr_Head;

// The user data record of an attribute, found by the header's type and guid (else its index).
// Get: APIERR_NOUSERDATA when the attribute holds none; the handle handed out is the caller's.
// Set: stores a copy of the record; dataVersion 0 with no handle removes it. Attribute calls are
// made outside undoable steps. APIERR_BADID / APIERR_BADINDEX when no attribute is found.
GSErrCode ACAPI_UserData_GetUserData (const API_Attr_Head* attrHead, API_UserData* userData);
GSErrCode ACAPI_UserData_SetUserData (const API_Attr_Head* attrHead, const API_UserData* userData);
