// Archicad's guid record and its conversions to and from GS::Guid.
#pragma once

#include "GSRoot/Guid.hpp"
#include "GSRoot/UniString.hpp"

#include <array>
#include <cstring>
#include <functional>

// Holds a guid as 16 raw bytes that can be compared, ordered and hashed as a key. Conversions to
// and from GS::Guid copy the bytes in unchanged order, and the text conversions go through
// GS::Guid. A default-constructed value is all zeros, which is what IsNullGuid tests for.
struct API_Guid {
	std::array<UInt8, 16> bytes {};

	// Compared as two words: guids are the keys of every element look-up.
	bool operator== (const API_Guid& other) const
	{
		// Copied out rather than cast, since a byte array need not be aligned for UInt64.
		UInt64 a[2], b[2];
		std::memcpy (a, bytes.data (), 16);
		std::memcpy (b, other.bytes.data (), 16);
		return a[0] == b[0] && a[1] == b[1];
	}
	bool operator!= (const API_Guid& other) const { return !(*this == other); }
	// Lexicographic from byte 0, so the order does not depend on the machine's byte order.
	bool operator<  (const API_Guid& other) const { return bytes < other.bytes; }
};

inline const API_Guid APINULLGuid {};

inline API_Guid GSGuid2APIGuid (const GS::Guid& guid)
{
	API_Guid result;
	std::memcpy (result.bytes.data (), guid.GetBytes ().data (), 16);
	return result;
}

inline GS::Guid APIGuid2GSGuid (const API_Guid& guid)
{
	GS::Guid result;
	std::array<UInt8, 16> bytes;
	std::memcpy (bytes.data (), guid.bytes.data (), 16);
	result = GS::Guid::FromBytes (bytes);
	return result;
}

inline GS::UniString APIGuidToString (const API_Guid& guid) { return APIGuid2GSGuid (guid).ToUniString (); }
inline API_Guid APIGuidFromString (const char* text) { return GSGuid2APIGuid (GS::Guid (text)); }
inline bool IsNullGuid (const API_Guid& guid) { return guid == APINULLGuid; }

template <>
struct std::hash<API_Guid> {
	size_t operator() (const API_Guid& guid) const noexcept
	{
		UInt64 a, b;
		std::memcpy (&a, guid.bytes.data (), 8);
		std::memcpy (&b, guid.bytes.data () + 8, 8);
		// Multiplying one half keeps the two distinct: with a plain a ^ b, every guid with equal
		// halves would give 0.
		return std::hash<UInt64> () (a ^ (b * 0x9E3779B97F4A7C15ull));
	}
};
