// Small readers of item fields that several attribute creation commands share.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

// One entry of a table from a JSON name to a stored value.
struct NamedValue {
	const char* name;
	Int32       value;
};

// When the field is present as text: the value of the name that equals it exactly (case
// included), otherwise fallback. Absent: target unchanged.
template <size_t N>
void ReadNamedValue (const GS::ObjectState& item, const char* field, const NamedValue (&names)[N], Int32 fallback, Int32& target)
{
	GS::UniString text;
	if (!item.Get (field, text))
		return;
	target = fallback;
	for (const NamedValue& entry : names)
		if (text == GS::UniString (entry.name)) {
			target = entry.value;
			return;
		}
}

// An attribute index given as a number (callers have checked that it fits 32 bits).
inline void ReadAttributeIndex (const GS::ObjectState& item, const char* field, API_AttributeIndex& target)
{
	if (Int32 index = 0; item.Get (field, index))
		target = API_AttributeIndex (index);
}
