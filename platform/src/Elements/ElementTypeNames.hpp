// The names that this Archicad shows for the element types. Internal to acplatform.
#pragma once

#include "ACAPI/APIElementTypes.hpp"

namespace acstub::model {

// The stand-in runs in English, so the shown names are English words ("Curtain Wall"), unlike
// the fixed type names of files and scripts ("CurtainWall"). nullptr for an id outside 1..72.
const char* LocalizedElemTypeName (API_ElemTypeID id);

}
