// Readers and writers of the project file's plain values.
#include "Core/FileValues.hpp"

#include <stdexcept>
#include <utility>

namespace acstub::model {

// Turns JSON values into typed ones and back, checking the kind before converting. A reader that
// rejects its input throws a runtime_error opening with where, the caller's path to the value. The
// reference returned here points into object, so it lasts no longer than that.
const Json& Member (const Json& object, const char* name, const std::string& where)
{
	auto it = object.find (name);
	if (it == object.end ())
		throw std::runtime_error (where + ": \"" + name + "\" is missing");
	return *it;
}

std::string ReadText (const Json& json, const std::string& where)
{
	if (!json.is_string ())
		throw std::runtime_error (where + ": expected a string");
	return json.get<std::string> ();
}

API_Guid ReadGuid (const Json& json, const std::string& where)
{
	const std::string text = ReadText (json, where);
	API_Guid guid = APIGuidFromString (text.c_str ());
	// A null result counts as unreadable text unless the text spells out the null guid in exactly
	// this form.
	if (IsNullGuid (guid) && text != "00000000-0000-0000-0000-000000000000")
		throw std::runtime_error (where + ": expected a guid");
	return guid;
}

double ReadNumber (const Json& json, const std::string& where)
{
	if (!json.is_number ())
		throw std::runtime_error (where + ": expected a number");
	return json.get<double> ();
}

template <typename T>
T ReadIntegerValue (const Json& json, const std::string& where)
{
	// The range is tested before the cast: 300 read as UInt8 fails both tests and throws instead
	// of becoming 44.
	if (json.is_number_unsigned () && std::in_range<T> (json.get<UInt64> ()))
		return static_cast<T> (json.get<UInt64> ());
	// Negative numbers get here: -1 fits Int32 but throws for UInt16. A real such as 3.0 passes
	// neither test.
	if (json.is_number_integer () && std::in_range<T> (json.get<Int64> ()))
		return static_cast<T> (json.get<Int64> ());
	throw std::runtime_error (where + ": expected an integer in range");
}

std::string Units (const GS::uchar_t* units, size_t capacity)
{
	std::u16string text;
	// Stops at the first zero and leaves the last unit unread; i + 1 also keeps capacity 0 from
	// wrapping.
	for (size_t i = 0; i + 1 < capacity && units[i] != 0; ++i)
		text += units[i];
	return GS::UniString (text).ToUTF8 ();
}

Json OptionalGuid (const API_Guid& guid)
{
	return IsNullGuid (guid) ? Json () : Json (GuidText (guid));
}

API_Guid ReadOptionalGuid (const Json& object, const char* name, const std::string& where)
{
	auto it = object.find (name);
	return it == object.end () || it->is_null () ? APINULLGuid : ReadGuid (*it, where + "." + name);
}

// The template's body is visible only here, so another integer type needs its own line or fails to
// link.
template short ReadIntegerValue<short> (const Json&, const std::string&);
template UInt8 ReadIntegerValue<UInt8> (const Json&, const std::string&);
template UInt16 ReadIntegerValue<UInt16> (const Json&, const std::string&);
template Int32 ReadIntegerValue<Int32> (const Json&, const std::string&);
template UInt32 ReadIntegerValue<UInt32> (const Json&, const std::string&);
template UInt64 ReadIntegerValue<UInt64> (const Json&, const std::string&);

}
