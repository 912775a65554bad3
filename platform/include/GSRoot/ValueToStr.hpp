// Number to text conversion.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace GS {

// Writes the decimal form with its terminating NUL; false (and "" when there is room for it)
// when the buffer is too small.
bool valuetostr (Int64 value, char* buffer, USize bufferSize);

// The whole text must be a decimal number within Int16 with an optional leading '-';
// otherwise false and value unchanged.
bool strtovalue (const char* text, Int16& value);

}
