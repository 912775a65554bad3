// The platform's JSON writer for GS::ObjectState trees.
#pragma once

#include "GSRoot/ObjectState.hpp"

namespace IO { class File; }

namespace JSON {

// Fields in insertion order; pretty false writes the text on one line without spaces.
GS::UniString CreateFromObjectState (const GS::ObjectState& state, bool pretty = false);

// Reads the rest of a file opened for reading; the root must be an object. Any read or parse
// failure is an error and leaves result unchanged.
GSErrCode ConvertToObjectState (IO::File& input, GS::ObjectState& result);
// The same for a text held in memory.
GSErrCode ConvertToObjectState (const GS::UniString& text, GS::ObjectState& result);
// Writes the state, indented, into a file opened for writing.
GSErrCode CreateFromObjectState (const GS::ObjectState& state, IO::File& output);

}
