// Reading where a new MEP element goes: its orientation as the requests give it.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "GSRoot/ObjectState.hpp"

namespace MEPPlacement {

// {"direction", "rotation"}; a missing vector, or one that is no object, reads (1, 0, 0) and
// (0, 1, 0) respectively.
ACAPI::MEP::Orientation GetMEPOrientationFromObjectState (const GS::ObjectState& orientation);

}
