// Number to text conversion.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <type_traits>

namespace GS {

// Writes the decimal form with its terminating NUL; false (and "" when there is room for it)
// when the buffer is too small.
bool valuetostr (Int64 value, char* buffer, USize bufferSize);
// The shortest decimal form that reads back as the same double ("0.25", "3", "1e+300"); "nan",
// "inf" or "-inf" for what is no finite number.
bool valuetostr (double value, char* buffer, USize bufferSize);
// Other integers as the 64-bit one, so that they pick neither overload by a conversion.
template <typename I> requires (std::is_integral_v<I> && !std::is_same_v<I, Int64> && !std::is_same_v<I, bool>)
bool valuetostr (I value, char* buffer, USize bufferSize)
{
	return valuetostr (static_cast<Int64> (value), buffer, bufferSize);
}

// The whole text must be a decimal number within Int16 with an optional leading '-';
// otherwise false and value unchanged.
bool strtovalue (const char* text, Int16& value);

}
