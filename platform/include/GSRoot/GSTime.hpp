// GSRoot's time values and their text form.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/UniString.hpp"

// Seconds since 1970-01-01 00:00:00 UTC.
using GSTime = UInt64;

// The time as "YYYY-MM-DD HH:MM:SS" (UTC); flags choose other forms, none of which is known here,
// so every flag value gives this one.
GS::UniString TIGetTimeString (GSTime time, Int32 flags = 0);
