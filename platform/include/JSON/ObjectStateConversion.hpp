// The platform's JSON writer for GS::ObjectState trees.
#pragma once

#include "GSRoot/ObjectState.hpp"

namespace JSON {

// Fields in insertion order; pretty false writes the text on one line without spaces.
GS::UniString CreateFromObjectState (const GS::ObjectState& state, bool pretty = false);

}
