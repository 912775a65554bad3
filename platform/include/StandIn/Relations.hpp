// The stand-in's accounting of the relation lists it hands out as arrays (the beam and beam
// segment relations); the handle-based lists count as memory handles.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace acstub {

// Arrays handed out by ACAPI_Element_GetRelations and not yet disposed of.
Int64 LiveRelationArrayCount ();

}
