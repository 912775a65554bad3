// UniString::Printf: C-style conversions over arguments whose kinds are known.
#include "GSRoot/UniString.hpp"

#include "Utf.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

namespace GS {

namespace {

using Arg = Impl::PrintfArg;

// Keeps a hostile format ("%999999999d") from allocating without bound.
constexpr int MaxFieldSize = 4096;

struct Spec {
	std::string flags;		// any of "-+ #0"
	int  width = 0;
	// -1 means that no precision was given, which differs from an explicit 0: "%.0s" prints
	// nothing, "%s" the whole text.
	int  precision = -1;
	char conversion = '\0';
	bool leftAlign = false;
};

// Hands out the arguments in order to stars and conversions alike. It borrows the array, which
// must outlive it.
class ArgReader {
public:
	ArgReader (const Arg* args, USize count) : args (args), count (count) {}
	// Past the end it keeps returning the same default argument, so a format with too many
	// conversions never reads beyond the array.
	const Arg& Next () { return index < count ? args[index++] : missing; }
private:
	const Arg* args;
	USize count;
	USize index = 0;
	Arg missing;
};

bool IsInteger (const Arg& arg) { return arg.kind == Arg::Kind::Signed || arg.kind == Arg::Kind::Unsigned; }

// The argument read as C reads it for %d: types narrower than int keep their value.
Int64 AsSigned (const Arg& arg)
{
	if (arg.kind == Arg::Kind::Signed)
		return arg.sInt;
	// A 4-byte unsigned value is reinterpreted, so 4294967295 prints as -1 under %d, while a
	// 2-byte 65535 stays 65535.
	if (arg.size == 4)
		return static_cast<Int32> (static_cast<UInt32> (arg.uInt));
	return static_cast<Int64> (arg.uInt);
}

// The argument read as C reads it for %u %x %o: a negative value wraps at its own width.
UInt64 AsUnsigned (const Arg& arg)
{
	if (arg.kind == Arg::Kind::Unsigned)
		return arg.uInt;
	// Cutting to 32 bits first makes a 4-byte -1 print as ffffffff under %x, not as sixteen f's.
	if (arg.size <= 4)
		return static_cast<UInt32> (static_cast<Int32> (arg.sInt));
	return static_cast<UInt64> (arg.sInt);
}

int ReadNumber (const std::u16string& f, size_t& pos)
{
	int value = 0;
	while (pos < f.size () && f[pos] >= u'0' && f[pos] <= u'9') {
		// Clamping after each digit keeps the next step at 4096 * 10 + 9 at most, so int cannot
		// overflow however long the number is. All digits are still consumed.
		value = std::min (value * 10 + (f[pos] - u'0'), MaxFieldSize);
		++pos;
	}
	return value;
}

// A '*' takes its value from the next argument; a non-integer one counts as absent.
bool ReadStar (const std::u16string& f, size_t& pos, ArgReader& reader, Int64& value)
{
	if (pos >= f.size () || f[pos] != u'*')
		return false;
	++pos;
	const Arg& arg = reader.Next ();
	// The clamp also lets ParseWidth negate the value and narrow it to int without overflow.
	value = IsInteger (arg) ? std::clamp<Int64> (AsSigned (arg), -MaxFieldSize, MaxFieldSize) : 0;
	return true;
}

void ParseWidth (const std::u16string& f, size_t& pos, ArgReader& reader, Spec& spec)
{
	Int64 star = 0;
	if (!ReadStar (f, pos, reader, star)) {
		spec.width = ReadNumber (f, pos);
	} else if (star < 0) {
		// A negative star width means left alignment, as in C: -5 becomes width 5 with '-'. Both
		// records are needed, since AppendPadded reads leftAlign and CFormatPattern copies the
		// flags.
		spec.leftAlign = true;
		spec.flags += '-';
		spec.width = static_cast<int> (-star);
	} else {
		spec.width = static_cast<int> (star);
	}
}

void ParsePrecision (const std::u16string& f, size_t& pos, ArgReader& reader, Spec& spec)
{
	if (pos >= f.size () || f[pos] != u'.')
		return;
	++pos;
	Int64 star = 0;
	// A dot without digits gives precision 0, whereas a negative star counts as no precision at
	// all.
	if (!ReadStar (f, pos, reader, star))
		spec.precision = ReadNumber (f, pos);
	else
		spec.precision = star >= 0 ? static_cast<int> (star) : -1;
}

// Parses the conversion after '%' at pos; answers false when the format ends inside it.
bool ParseSpec (const std::u16string& f, size_t& pos, ArgReader& reader, Spec& spec)
{
	while (pos < f.size () && std::u16string_view (u"-+ #0").find (f[pos]) != std::u16string_view::npos) {
		if (f[pos] == u'-')
			spec.leftAlign = true;
		spec.flags += static_cast<char> (f[pos++]);
	}
	// Width comes before precision, so "%*.*f" takes its arguments in the order width, precision,
	// value.
	ParseWidth (f, pos, reader, spec);
	ParsePrecision (f, pos, reader, spec);
	// Length modifiers are skipped because each argument carries its own kind and size; "%hd" and
	// "%lld" act alike.
	while (pos < f.size () && std::u16string_view (u"hlLqjzt").find (f[pos]) != std::u16string_view::npos)
		++pos;
	// A conversion must fit in a char. On a non-ASCII unit pos stays put, so Format copies the
	// text before it and then treats the unit as ordinary text.
	if (pos >= f.size () || f[pos] > 0x7F)
		return false;
	spec.conversion = static_cast<char> (f[pos++]);
	return true;
}

std::string CFormatPattern (const Spec& spec, const char* lengthModifier)
{
	std::string pattern = "%";
	// C leaves '#' undefined for decimal conversions.
	const bool decimal = spec.conversion == 'd' || spec.conversion == 'i' || spec.conversion == 'u';
	// Rebuilds the specification for snprintf with a modifier that fits the value passed: "%-5hd"
	// becomes "%-5lld".
	std::copy_if (spec.flags.begin (), spec.flags.end (), std::back_inserter (pattern), [&] (char c) { return !decimal || c != '#'; });
	if (spec.width > 0)
		pattern += std::to_string (spec.width);
	if (spec.precision >= 0)
		pattern += "." + std::to_string (spec.precision);
	return pattern + lengthModifier + spec.conversion;
}

template <typename T>
void AppendCFormatted (std::u16string& out, const std::string& pattern, T value)
{
	// The first call only measures; the second writes into a buffer with one extra byte for the
	// terminator, which is dropped again afterwards.
	const int length = std::snprintf (nullptr, 0, pattern.c_str (), value);
	if (length <= 0)
		return;
	std::string buffer (static_cast<size_t> (length) + 1, '\0');
	std::snprintf (buffer.data (), buffer.size (), pattern.c_str (), value);
	buffer.resize (static_cast<size_t> (length));
	out.append (buffer.begin (), buffer.end ());
}

void AppendPadded (std::u16string& out, std::u16string text, const Spec& spec)
{
	// Precision limits text in UTF-16 units, not bytes, and does not split a surrogate pair. For
	// %c it is ignored.
	if (spec.precision >= 0 && spec.conversion != 'c')
		text = UniString (std::move (text)).TruncateToUtf16Units (static_cast<USize> (spec.precision)).ToUtf16 ();
	// Comparing before subtracting keeps the unsigned difference from wrapping when the text is
	// wider than the field; such text is not cut.
	const size_t padding = spec.width > 0 && static_cast<size_t> (spec.width) > text.size () ? spec.width - text.size () : 0;
	if (!spec.leftAlign)
		out.append (padding, u' ');
	out += text;
	if (spec.leftAlign)
		out.append (padding, u' ');
}

std::u16string CharText (const Arg& arg)
{
	char32_t codePoint = Utf::ReplacementChar;
	// A one-byte signed value is taken as its unsigned byte, so -23 becomes 0xE9. Other negative
	// values, and those above 0x10FFFF, become the replacement character.
	if (arg.kind == Arg::Kind::Signed && arg.size == 1)
		codePoint = static_cast<unsigned char> (arg.sInt);
	else if (arg.kind == Arg::Kind::Signed && arg.sInt >= 0 && arg.sInt <= 0x10FFFF)
		codePoint = static_cast<char32_t> (arg.sInt);
	else if (arg.kind == Arg::Kind::Unsigned && arg.uInt <= 0x10FFFF)
		codePoint = static_cast<char32_t> (arg.uInt);
	std::u16string text;
	Utf::AppendUtf16 (text, codePoint);
	return text;
}

// Appends one converted argument; answers false for a conversion it does not know.
bool AppendConversion (std::u16string& out, const Spec& spec, ArgReader& reader)
{
	// Every known conversion consumes its argument even when the kind does not fit. It then prints
	// nothing but still answers true, so later conversions stay lined up with their arguments.
	switch (spec.conversion) {
		case 'd': case 'i': {
			const Arg& arg = reader.Next ();
			if (IsInteger (arg))
				AppendCFormatted (out, CFormatPattern (spec, "ll"), static_cast<long long> (AsSigned (arg)));
			return true;
		}
		case 'u': case 'x': case 'X': case 'o': {
			const Arg& arg = reader.Next ();
			if (IsInteger (arg))
				AppendCFormatted (out, CFormatPattern (spec, "ll"), static_cast<unsigned long long> (AsUnsigned (arg)));
			return true;
		}
		case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
			const Arg& arg = reader.Next ();
			if (arg.kind == Arg::Kind::Real)
				AppendCFormatted (out, CFormatPattern (spec, ""), arg.real);
			return true;
		}
		case 'c': {
			const Arg& arg = reader.Next ();
			if (IsInteger (arg))
				AppendPadded (out, CharText (arg), spec);
			return true;
		}
		case 's': {
			const Arg& arg = reader.Next ();
			if (arg.kind == Arg::Kind::Utf8)
				AppendPadded (out, arg.utf8.ptr != nullptr ? Utf::Utf8ToUtf16 ({ arg.utf8.ptr, arg.utf8.length }) : u"", spec);
			return true;
		}
		case 'T': {
			const Arg& arg = reader.Next ();
			if (arg.kind == Arg::Kind::UniStr && arg.uniStr != nullptr)
				AppendPadded (out, arg.uniStr->ToUtf16 (), spec);
			return true;
		}
		default:
			// No value is consumed here, though stars in the specification have already taken
			// theirs.
			return false;
	}
}

}

UniString UniString::Format (const UniString& format, const Impl::PrintfArg* args, USize argCount)
{
	const std::u16string& f = format.ToUtf16 ();
	std::u16string out;
	out.reserve (f.size ());
	ArgReader reader (args, argCount);
	size_t pos = 0;
	while (pos < f.size ()) {
		// Remembers the '%' so that a specification that cannot be used is copied as written.
		const size_t specStart = pos;
		if (f[pos++] != u'%') {
			out += f[specStart];
			continue;
		}
		// "%%" is handled before parsing and takes no argument.
		if (pos < f.size () && f[pos] == u'%') {
			out += u'%';
			++pos;
			continue;
		}
		Spec spec;
		// When either step fails, the text read so far goes out unchanged: "100%" keeps its final
		// '%', and "%q" appears as "%q".
		if (!ParseSpec (f, pos, reader, spec) || !AppendConversion (out, spec, reader))
			out.append (f, specStart, pos - specStart);
	}
	return UniString (std::move (out));
}

}
