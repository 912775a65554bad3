// Placing new MEP elements: their orientation as the requests give it, and the frame of the
// commands that place them.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "GSRoot/ObjectState.hpp"

namespace MEPPlacement {

// {"direction", "rotation"}; a missing vector, or one that is no object, reads (1, 0, 0) and
// (0, 1, 0) respectively.
ACAPI::MEP::Orientation GetMEPOrientationFromObjectState (const GS::ObjectState& orientation);

// The creation commands' frame: the list under field (message, with 0x81060068, when it is no list
// of objects), then its items in order inside one step (title), one entry each; a step Archicad did
// not run answers its error rather than an empty list.
GS::ObjectState CreateInOneStep (const GS::ObjectState& parameters, const char* field, const char* message, const char* title,
								 GS::ObjectState (*createOne) (const GS::ObjectState&));

}
