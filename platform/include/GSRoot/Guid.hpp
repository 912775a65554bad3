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
	// Version-4 shaped guids from one process-wide generator, seeded with StartSeed at start, so
	// that runs are reproducible. The embedded sample project was made from seed 1: no other
	// code seeds that stream, so the guids a host hands out never repeat the sample's.
	static constexpr UInt64 StartSeed = 0x5A3C96E1F00D2B47ull;
	static Guid Generate ();
	static void SeedGenerator (UInt64 seed);
	static void ResetGenerator ();		// back to StartSeed: a fresh stand-in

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
