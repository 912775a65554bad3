// Readers of a request's parameters that answer the exact error for a bad one.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"

namespace acstub::JsonInterface {

// A call with name "guid" and expectation "a string" gives "Invalid or missing 'guid' parameter:
// expected a string." It never returns, so after a failed type check the readers can use the value
// as the kind they asked for.
void ThrowInvalidParameter (const std::string& name, const char* expectation)
{
	throw RequestError { APIERR_BADPARS, "Invalid or missing '" + name + "' parameter: expected " + expectation + "." };
}

// The answer refers into parameters and must not outlive it. A field holding JSON null counts as
// present here; the typed readers then refuse it as the wrong kind.
const Json& ReadField (const Json& parameters, const std::string& name)
{
	auto field = parameters.find (name);
	if (field == parameters.end ())
		throw RequestError { APIERR_BADPARS, "Missing '" + name + "' parameter." };
	return *field;
}

std::string ReadString (const Json& parameters, const std::string& name)
{
	const Json& value = ReadField (parameters, name);
	if (!value.is_string ())
		ThrowInvalidParameter (name, "a string");
	return value.get<std::string> ();
}

// Only an absent field gives nullopt. One that is present but null, or of another kind, still
// throws through ReadString.
std::optional<std::string> ReadOptionalString (const Json& parameters, const std::string& name)
{
	if (!parameters.contains (name))
		return std::nullopt;
	return ReadString (parameters, name);
}

const Json& ReadObject (const Json& parameters, const std::string& name)
{
	const Json& value = ReadField (parameters, name);
	if (!value.is_object ())
		ThrowInvalidParameter (name, "an object");
	return value;
}

const Json& ReadArray (const Json& parameters, const std::string& name)
{
	const Json& value = ReadField (parameters, name);
	if (!value.is_array ())
		ThrowInvalidParameter (name, "an array");
	return value;
}

// As with the JSON overload, the reference points into the tree it was read from.
const GS::ObjectState::Value& ReadField (const GS::ObjectState& parameters, const std::string& name)
{
	const GS::ObjectState::Value* field = parameters.GetValue (name);
	if (field == nullptr)
		throw RequestError { APIERR_BADPARS, "Missing '" + name + "' parameter." };
	return *field;
}

// GetString gives a null pointer for a value of another kind. The text is copied out of the view,
// so the answer does not depend on the tree.
std::string ReadString (const GS::ObjectState& parameters, const std::string& name)
{
	const std::string_view* value = ReadField (parameters, name).GetString ();
	if (value == nullptr)
		ThrowInvalidParameter (name, "a string");
	return std::string (*value);
}

const GS::ObjectState& ReadObject (const GS::ObjectState& parameters, const std::string& name)
{
	const GS::ObjectState* value = ReadField (parameters, name).GetObject ();
	if (value == nullptr)
		ThrowInvalidParameter (name, "an object");
	return *value;
}

}
