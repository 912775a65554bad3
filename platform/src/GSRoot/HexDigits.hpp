// The value of a hexadecimal digit, as guid texts and escapes in JSON text write them. Internal to
// acplatform.
#pragma once

namespace GS {

// -1 for a character that is no hexadecimal digit.
constexpr int HexDigitValue (char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

}
