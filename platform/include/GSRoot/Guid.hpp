// GS::Guid: 16 bytes, text form 8-4-4-4-12 hex digits; the null guid is all zeros.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <iosfwd>

namespace GS {

class UniString;

class Guid {
public:
	using Bytes = std::array<UInt8, 16>;

	Guid () = default;
	// Malformed text gives the null guid.
	explicit Guid (const char* text);
	explicit Guid (const UniString& text);

	static Guid FromBytes (const Bytes& bytes) { Guid guid; guid.bytes = bytes; return guid; }
	// Version-4 guids from one process-wide generator: random, as Archicad's are, unless the
	// environment asks for a repeatable run (ORVAK_GUID_SEED=N: the stream of StartSeed ^ N, and 0
	// the one older fixtures were made with). The sample's builders seed streams of their own.
	static constexpr UInt64 StartSeed = 0x5A3C96E1F00D2B47ull;
	static Guid Generate ();
	static void SeedGenerator (UInt64 seed);
	static void ResetGenerator ();		// a fresh stand-in: the asked stream anew, else a new random one

	UniString    ToUniString () const;
	bool         IsNull () const { return bytes == Bytes {}; }
	void         SetNull () { bytes = {}; }
	const Bytes& GetBytes () const { return bytes; }

	friend bool operator== (const Guid& a, const Guid& b) { return a.bytes == b.bytes; }
	friend bool operator< (const Guid& a, const Guid& b) { return a.bytes < b.bytes; }

private:
	Bytes bytes {};
};

std::ostream& operator<< (std::ostream& stream, const Guid& guid);

}

template <>
struct std::hash<GS::Guid> {
	size_t operator() (const GS::Guid& guid) const noexcept
	{
		UInt64 a, b;
		std::memcpy (&a, guid.GetBytes ().data (), 8);
		std::memcpy (&b, guid.GetBytes ().data () + 8, 8);
		return std::hash<UInt64> () (a ^ (b * 0x9E3779B97F4A7C15ull));
	}
};
