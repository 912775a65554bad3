// GS::Guid: text form, comparison and the process-wide generator.
#include "GSRoot/Guid.hpp"
#include "GSRoot/GuidStream.hpp"
#include "GSRoot/HexDigits.hpp"
#include "GSRoot/UniString.hpp"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

namespace GS {

namespace {

constexpr size_t TextLength = 36;

bool IsDashPosition (size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Takes only the 36-character dashed form, with digits in either case. A failure part way leaves
// the earlier bytes already written, so the constructors zero the whole guid when this answers
// false.
bool Parse (std::string_view text, Guid::Bytes& bytes)
{
	if (text.size () != TextLength)
		return false;
	size_t byteIndex = 0;
	for (size_t i = 0; i < TextLength; ++i) {
		if (IsDashPosition (i)) {
			if (text[i] != '-')
				return false;
			continue;
		}
		const int high = HexDigitValue (text[i]);
		// The second digit of a pair never lands on a dash, because each group between dashes has
		// an even number of digits: the pair at 6 and 7 is followed by the dash at 8.
		const int low = HexDigitValue (text[++i]);
		if (high < 0 || low < 0)
			return false;
		bytes[byteIndex++] = static_cast<UInt8> (high * 16 + low);
	}
	return true;
}

// Guids are random, as Archicad's are, unless ORVAK_GUID_SEED=N (decimal, or hex with 0x) asks for
// the repeatable sequence N; anything else set there asks for nothing.
std::optional<UInt64> AskedSeed ()
{
	const char* setting = std::getenv ("ORVAK_GUID_SEED");
	// strtoull would accept a minus sign and wrap the value round, so a leading one is refused
	// here.
	if (setting == nullptr || *setting == '\0' || *setting == '-')
		return std::nullopt;
	// A number beyond 64 bits shows only in errno, which strtoull does not clear on success.
	errno = 0;
	char* end = nullptr;
	const unsigned long long seed = std::strtoull (setting, &end, 0);
	if (errno != 0 || end == setting || *end != '\0')
		return std::nullopt;
	return static_cast<UInt64> (seed);
}

// The engine's whole state drawn from the system's random source, so that two processes (or two
// fresh stand-ins in one) do not share a stream.
void SeedRandomly (std::mt19937_64& engine)
{
	std::random_device source;
	// 312 state words of 64 bits need 624 draws of 32 bits.
	std::array<std::random_device::result_type, std::mt19937_64::state_size * 2> words;
	for (auto& word : words)
		word = source ();
	std::seed_seq sequence (words.begin (), words.end ());
	engine.seed (sequence);
}

// Whether the stream is a repeatable one.
bool SeedFresh (std::mt19937_64& engine)
{
	if (const std::optional<UInt64> sequence = AskedSeed ()) {
		// The exclusive or keeps different N on different seeds; N = 0 gives StartSeed itself.
		engine.seed (Guid::StartSeed ^ *sequence);
		return true;
	}
	SeedRandomly (engine);
	return false;
}

struct Generator {
	Generator () { seeded = SeedFresh (engine); }

	std::mutex mutex;
	std::mt19937_64 engine;
	bool seeded = false;
	UInt64 generated = 0;
};

Generator& TheGenerator ()
{
	// Made at first use, so the environment is first read then.
	static Generator generator;
	return generator;
}

}

Guid::Guid (const char* text)
{
	if (text == nullptr || !Parse (text, bytes))
		bytes = {};
}

Guid::Guid (const UniString& text)
{
	if (!Parse (text.ToUTF8 (), bytes))
		bytes = {};
}

Guid Guid::Generate ()
{
	UInt64 halves[2];
	{
		Generator& generator = TheGenerator ();
		// Both draws happen under one lock, so a guid always takes two neighbouring numbers of the
		// stream, which SkipGeneratedGuids relies on.
		std::lock_guard lock (generator.mutex);
		halves[0] = generator.engine ();
		halves[1] = generator.engine ();
		++generator.generated;
	}
	Guid guid;
	std::memcpy (guid.bytes.data (), halves, sizeof (halves));
	// Keeps the low four bits: 0xAB becomes 0x4B.
	guid.bytes[6] = static_cast<UInt8> ((guid.bytes[6] & 0x0F) | 0x40);	// version 4
	guid.bytes[8] = static_cast<UInt8> ((guid.bytes[8] & 0x3F) | 0x80);	// RFC 4122 variant
	return guid;
}

void Guid::ResetGenerator ()
{
	Generator& generator = TheGenerator ();
	std::lock_guard lock (generator.mutex);
	// Reads the environment again; the count of generated guids runs on.
	generator.seeded = SeedFresh (generator.engine);
}

void Guid::SeedGenerator (UInt64 seed)
{
	Generator& generator = TheGenerator ();
	std::lock_guard lock (generator.mutex);
	// The seed is used as given, without StartSeed, so N here starts another stream than
	// ORVAK_GUID_SEED=N unless StartSeed is zero.
	generator.engine.seed (seed);
	generator.seeded = true;
}

UInt64 GeneratedGuidCount ()
{
	Generator& generator = TheGenerator ();
	std::lock_guard lock (generator.mutex);
	return generator.generated;
}

std::string GuidGeneratorState ()
{
	Generator& generator = TheGenerator ();
	std::lock_guard lock (generator.mutex);
	if (!generator.seeded)
		return {};
	std::ostringstream state;
	state << generator.engine;
	return state.str ();
}

void SkipGeneratedGuids (UInt64 count)
{
	Generator& generator = TheGenerator ();
	std::lock_guard lock (generator.mutex);
	// Skipping 3 guids passes 6 numbers, leaving engine and count as three calls of Generate
	// would.
	generator.engine.discard (2 * count);	// two draws a guid
	generator.generated += count;
}

std::ostream& operator<< (std::ostream& stream, const Guid& guid)
{
	return stream << guid.ToUniString ();
}

UniString Guid::ToUniString () const
{
	static constexpr char Digits[] = "0123456789ABCDEF";
	std::u16string text;
	text.reserve (TextLength);
	for (size_t i = 0; i < bytes.size (); ++i) {
		// Dashes before these bytes fall at text positions 8, 13, 18 and 23, where Parse expects
		// them.
		if (i == 4 || i == 6 || i == 8 || i == 10)
			text += u'-';
		text += static_cast<char16_t> (Digits[bytes[i] >> 4]);
		text += static_cast<char16_t> (Digits[bytes[i] & 0x0F]);
	}
	return UniString (std::move (text));
}

}
