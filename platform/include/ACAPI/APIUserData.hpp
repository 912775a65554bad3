// The user data block an add-on attaches to a group, an element set, an attribute or an element.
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
struct API_Elem_Head;

// The user data record of an attribute, found by the header's type and guid (else its index).
// Get: APIERR_NOUSERDATA when the attribute holds none; the handle handed out is the caller's.
// Set: stores a copy of the record; dataVersion 0 with no handle removes it. Attribute calls are
// made outside undoable steps. APIERR_BADID / APIERR_BADINDEX when no attribute is found.
GSErrCode ACAPI_UserData_GetUserData (const API_Attr_Head* attrHead, API_UserData* userData);
GSErrCode ACAPI_UserData_SetUserData (const API_Attr_Head* attrHead, const API_UserData* userData);

// The user data record of an element, found by elemHead->guid. Get: APIERR_NOUSERDATA when the
// element holds none (flags are not examined); the handle handed out is the caller's. Set: stores
// a copy of the record, inside an undoable step only (APIERR_NEEDSUNDOSCOPE), and only on an
// element that passes the editable filter (else the lock's code, APIERR_NOACCESSRIGHT for a hidden
// layer or a hotlinked element). APIERR_BADID when no element has the guid.
GSErrCode ACAPI_Element_GetUserData (API_Elem_Head* elemHead, API_UserData* userData, UInt32 flags = 0);
GSErrCode ACAPI_Element_SetUserData (API_Elem_Head* elemHead, const API_UserData* userData);
