// JSON::JDOM value classes.
#include "JSON/JDOM.hpp"

namespace JSON {

namespace {

const char* TypeName (Value::Type type)
{
	// Indexed by the numeric value of Value::Type, so the order must match the enumerators, and a
	// new type needs its name here.
	static constexpr const char* names[] = { "null", "a boolean", "a number", "a string", "an array", "an object" };
	return names[static_cast<int> (type)];
}

}

void ThrowWrongType (Value::Type expected, const Value* actual)
{
	// A null pointer stands for an absent value and reads "JSON value is missing, expected a
	// number."
	const char* found = actual != nullptr ? TypeName (actual->GetType ()) : "missing";
	throw JSONException (GS::UniString::Printf ("JSON value is %s, expected %s.", found, TypeName (expected)));
}

const ValueRef& ArrayValue::Get (UIndex index) const
{
	if (index >= items.GetSize ())
		throw JSONException (GS::UniString::Printf ("JSON array index %u is out of range (size %u).", index, items.GetSize ()));
	return items[index];
}

ValueRef ObjectValue::GetMember (const GS::UniString& name) const
{
	// Searched from the back, so the later of two equal names wins. The counter stays one above
	// the index because an unsigned index cannot drop below zero to end the loop.
	for (UIndex i = members.GetSize (); i > 0; --i) {
		if (members[i - 1].first == name)
			return members[i - 1].second;
	}
	return nullptr;
}

ValueRef ObjectValue::GetMandatoryMember (const GS::UniString& name) const
{
	ValueRef member = GetMember (name);
	// Only absence is refused; a member whose value is JSON null is a NullValue object and is
	// returned.
	if (member == nullptr)
		throw JSONException (GS::UniString::Printf ("JSON object has no member \"%T\".", name.ToPrintf ()));
	return member;
}

}
