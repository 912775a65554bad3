// Base64 text of binary data.
#pragma once

#include "GSRoot/Definitions.hpp"
#include "GSRoot/String.hpp"

class Base64Converter {
public:
	// Standard base64 (A-Z a-z 0-9 + /, padded with =), broken by a line feed after every 76
	// characters, as mail bodies are; no line feed after the last line.
	static GS::String Encode (const void* data, UInt64 size);
};
