// The JSON text form of GS::ObjectState (UTF-8), for the host and the tests.
#pragma once

#include "GSRoot/ObjectState.hpp"

#include <string>
#include <string_view>

namespace GS {

// The root must be an object. Integers within Int64 stay integers; other numbers become reals.
// On failure answers false, leaves out unchanged and describes the fault in error.
bool ObjectStateFromJSON (std::string_view text, ObjectState& out, std::string* error = nullptr);

// Fields in insertion order; indent < 0 writes one line. Reals round-trip and a whole real keeps
// its ".0"; ill-formed UTF-8 in strings is written as U+FFFD.
std::string ObjectStateToJSON (const ObjectState& state, int indent = -1);

}
