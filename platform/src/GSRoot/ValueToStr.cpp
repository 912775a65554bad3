// GS::valuetostr: integers and doubles as decimal text in a caller's buffer.
#include "GSRoot/ValueToStr.hpp"
#include "StandIn/Calls.hpp"

#include <charconv>
#include <cstring>

namespace GS {

bool valuetostr (Int64 value, char* buffer, USize bufferSize)
{
	if (buffer == nullptr || bufferSize == 0)
		return false;
	// From here on a refusal leaves an empty string instead of the buffer's old text.
	buffer[0] = '\0';
	if (acstub::Call ("GS::valuetostr") != NoError)
		return false;
	// The longest Int64 text, -9223372036854775808, has 20 characters, so the conversion always
	// fits and its error code needs no test.
	char digits[24];
	const auto result = std::to_chars (digits, digits + sizeof (digits), value);
	const size_t length = static_cast<size_t> (result.ptr - digits);
	// The terminator needs room too: "-42" takes a buffer of 4.
	if (length + 1 > bufferSize)
		return false;
	std::memcpy (buffer, digits, length);
	buffer[length] = '\0';
	return true;
}

bool valuetostr (double value, char* buffer, USize bufferSize)
{
	if (buffer == nullptr || bufferSize == 0)
		return false;
	buffer[0] = '\0';
	if (acstub::Call ("GS::valuetostr") != NoError)
		return false;
	char digits[40];
	// Without a format or precision, to_chars writes the shortest text that reads back as the same
	// double, so 0.1 gives "0.1". It writes no terminator.
	const auto result = std::to_chars (digits, digits + sizeof (digits), value);
	if (result.ec != std::errc ())
		return false;
	const size_t length = static_cast<size_t> (result.ptr - digits);
	if (length + 1 > bufferSize)
		return false;
	std::memcpy (buffer, digits, length);
	buffer[length] = '\0';
	return true;
}

bool strtovalue (const char* text, Int16& value)
{
	if (text == nullptr)
		return false;
	const char* end = text + std::strlen (text);
	// from_chars takes a leading '-' but no '+', blanks or base prefix, which is the form wanted.
	Int16 parsed = 0;
	const auto result = std::from_chars (text, end, parsed, 10);
	// The whole text has to be used: "12a" stops early, "40000" is out of range and an empty text
	// has no digits. In each case value stays untouched.
	if (result.ec != std::errc () || result.ptr != end)
		return false;
	value = parsed;
	return true;
}

}
