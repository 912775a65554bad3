// Readers of a request's parameters: each either answers the value or throws the
// invalid-parameter error naming the field.
#pragma once

#include "JsonInterface/JsonRequest.hpp"

#include "GSRoot/ObjectState.hpp"

#include <optional>
#include <utility>

namespace acstub::JsonInterface {

[[noreturn]] void ThrowInvalidParameter (const std::string& name, const char* expectation);

const Json& ReadField (const Json& parameters, const std::string& name);
std::string ReadString (const Json& parameters, const std::string& name);
std::optional<std::string> ReadOptionalString (const Json& parameters, const std::string& name);
const Json& ReadObject (const Json& parameters, const std::string& name);
const Json& ReadArray (const Json& parameters, const std::string& name);

// The same readers over a request tree, with the same answers.
const GS::ObjectState::Value& ReadField (const GS::ObjectState& parameters, const std::string& name);
std::string ReadString (const GS::ObjectState& parameters, const std::string& name);
const GS::ObjectState& ReadObject (const GS::ObjectState& parameters, const std::string& name);

// An integer within the target type's range; fractions and out-of-range values are refused.
template <typename T>
T ToInteger (const Json& value, const std::string& name)
{
	if (value.is_number_unsigned ()) {
		auto number = value.get<std::uint64_t> ();
		if (std::in_range<T> (number))
			return static_cast<T> (number);
	} else if (value.is_number_integer ()) {
		auto number = value.get<std::int64_t> ();
		if (std::in_range<T> (number))
			return static_cast<T> (number);
	}
	ThrowInvalidParameter (name, "an integer in range");
}

template <typename T>
T ReadInteger (const Json& parameters, const std::string& name)
{
	return ToInteger<T> (ReadField (parameters, name), name);
}

template <typename T>
T ReadOptionalInteger (const Json& parameters, const std::string& name, T fallback)
{
	return parameters.contains (name) ? ReadInteger<T> (parameters, name) : fallback;
}

template <typename T>
std::vector<T> ReadIntegerArray (const Json& parameters, const std::string& name)
{
	std::vector<T> result;
	for (const Json& item : ReadArray (parameters, name))
		result.push_back (ToInteger<T> (item, name));
	return result;
}

}
