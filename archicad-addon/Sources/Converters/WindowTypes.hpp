// The names of Archicad's window types that every command reads and writes.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/UniString.hpp"

// "Unknown" for a type without a name (0 among them).
GS::UniString    ConvertWindowTypeToString (API_WindowTypeID type);
// The whole text compared case-sensitively; 0 (APIWind_NoneID) for any other text, "Unknown" included.
API_WindowTypeID ConvertStringToWindowType (const GS::UniString& name);
