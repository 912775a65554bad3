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
