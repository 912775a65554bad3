// The fixed English names of Archicad's element types.
#pragma once

#include "GSRoot/Definitions.hpp"

enum API_ElemTypeID : Int32;
namespace GS { class UniString; }

// The fixed English names of Archicad's element types, whatever Archicad's language:
// "Unknown" for a type outside them.
GS::UniString  GetElementTypeNonLocalizedName (API_ElemTypeID typeID);
// Exact, case-sensitive; 0 for any other text, "Unknown" included.
API_ElemTypeID GetElementTypeFromNonLocalizedName (const GS::UniString& name);
