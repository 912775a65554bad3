// JSON numbers that must fit the integer field they go to.
#pragma once

#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"

#include <initializer_list>

// 0x81060068 "The value of '<field>' is out of range.": a number that does not fit its field.
GS::ObjectState CreateOutOfRangeError (const char* field);
// Its text alone, for answers that carry the message in another shape (a per-item prefix, a
// reader's refusal passed up to its command).
GS::UniString OutOfRangeMessage (const char* field);

// The out-of-range error of the first present field whose number does not fit T (a 16-bit pen or
// story, say), so that no value is cut to its low bits.
template <typename T>
GS::Optional<GS::ObjectState> CheckFieldRanges (const GS::ObjectState& item, std::initializer_list<const char*> fields)
{
	for (const char* field : fields) {
		T value {};
		if (item.Contains (field) && !item.Get (field, value))
			return CreateOutOfRangeError (field);
	}
	return GS::NoValue;
}
