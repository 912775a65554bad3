// GS::UniString: UTF-16 text with the conversions and comparisons the add-on calls.
#include "GSRoot/UniString.hpp"
#include "GSRoot/Array.hpp"

#include "Utf.hpp"

#include <algorithm>
#include <ostream>

namespace GS {

namespace {

// Upper/lower case pairs: a run of upper-case letters at [upperFirst, upperLast] whose lower-case
// forms start at upperFirst + offset; stride 2 marks alternating upper/lower pairs.
struct CaseRange {
	// Both ends are inclusive.
	char16_t upperFirst, upperLast;
	// Signed, because a lower-case form can come first: 0x0178 maps down to 0x00FF, an offset of
	// -121.
	Int32    offset;
	UInt8    stride;
};

constexpr CaseRange CaseRanges[] = {
	{ u'A',    u'Z',    32, 1 },
	{ 0x00C0, 0x00D6, 32, 1 },	// Latin-1, skipping the multiplication sign
	{ 0x00D8, 0x00DE, 32, 1 },
	{ 0x0100, 0x012E, 1,  2 },	// Latin Extended-A
	{ 0x0132, 0x0136, 1,  2 },
	{ 0x0139, 0x0147, 1,  2 },
	{ 0x014A, 0x0176, 1,  2 },
	{ 0x0179, 0x017D, 1,  2 },
	{ 0x0178, 0x0178, 0x00FF - 0x0178, 1 },
	{ 0x0391, 0x03A1, 32, 1 },	// Greek
	{ 0x03A3, 0x03AB, 32, 1 },
	{ 0x0400, 0x040F, 80, 1 },	// Cyrillic
	{ 0x0410, 0x042F, 32, 1 },
};

// With stride 2 only every other unit counts as upper case: 0x0100 matches, while 0x0101 leaves a
// remainder of 1 and is rejected as already lower case.
bool InRange (const CaseRange& r, char16_t c)
{
	return c >= r.upperFirst && c <= r.upperLast && (c - r.upperFirst) % r.stride == 0;
}

char16_t ToLowerChar (char16_t c)
{
	// ASCII is settled without walking the table.
	if (c < 0x80)
		return (c >= u'A' && c <= u'Z') ? static_cast<char16_t> (c + 32) : c;
	for (const CaseRange& r : CaseRanges) {
		if (InRange (r, c))
			return static_cast<char16_t> (c + r.offset);
	}
	return c;
}

char16_t ToUpperChar (char16_t c)
{
	if (c < 0x80)
		return (c >= u'a' && c <= u'z') ? static_cast<char16_t> (c - 32) : c;
	for (const CaseRange& r : CaseRanges) {
		// Runs the table backwards: undo the offset, then ask whether the result is a listed
		// capital. For 0x00E9 that gives 0x00C9, a match; the division sign 0x00F7 gives 0x00D7,
		// which lies between the two Latin-1 ranges, so it stays as it is.
		const Int32 upper = c - r.offset;
		if (upper >= 0 && InRange (r, static_cast<char16_t> (upper)))
			return static_cast<char16_t> (upper);
	}
	return c;
}

bool IsSpace (char16_t c)
{
	return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200A);
}

std::u16string Latin1ToUtf16 (std::string_view text)
{
	std::u16string result (text.size (), u'\0');
	// The step through unsigned char matters where char is signed: byte 0xE9 would otherwise widen
	// to 0xFFE9 instead of 0x00E9.
	std::transform (text.begin (), text.end (), result.begin (), [] (char c) { return static_cast<char16_t> (static_cast<unsigned char> (c)); });
	return result;
}

std::string Utf16ToLatin1 (const std::u16string& text)
{
	std::string result;
	result.reserve (text.size ());
	for (size_t i = 0; i < text.size (); ++i) {
		const char16_t c = text[i];
		// A surrogate pair is one character, so its second half is skipped and the pair yields a
		// single '?'. A lone surrogate gives one '?' too.
		if (Utf::IsHighSurrogate (c) && i + 1 < text.size () && Utf::IsLowSurrogate (text[i + 1]))
			++i;
		result += c < 0x100 ? static_cast<char> (c) : '?';
	}
	return result;
}

}

UniString::UniString (const char* text, GSCharCode charCode)
{
	// A null pointer makes an empty string.
	if (text == nullptr)
		return;
	str = (charCode == CC_Legacy) ? Latin1ToUtf16 (text) : Utf::Utf8ToUtf16 (text);
}

UniString::UniString (const std::string& utf8) :
	str (Utf::Utf8ToUtf16 (utf8))
{
}

UniString::UniString (const String& utf8) :
	str (Utf::Utf8ToUtf16 (utf8.ToStd ()))
{
}

UniChar UniString::operator[] (UIndex index) const
{
	// An index at or past the end reads as a zero unit, so callers may look one past the last
	// character.
	return index < str.size () ? str[index] : u'\0';
}

bool UniString::IsEqual (const UniString& other, CaseComparison comparison) const
{
	if (comparison == CaseSensitive)
		return str == other.str;
	// Passing both end iterators makes texts of different length unequal. Units are folded one by
	// one, so no letter can match a sequence of two.
	return std::equal (str.begin (), str.end (), other.str.begin (), other.str.end (),
					   [] (char16_t a, char16_t b) { return ToLowerChar (a) == ToLowerChar (b); });
}

UIndex UniString::FindFirst (const UniString& part, UIndex from) const
{
	// A start equal to the length is still allowed; an empty part is found there.
	if (from > str.size ())
		return MaxUIndex;
	const size_t pos = str.find (part.str, from);
	return pos == std::u16string::npos ? MaxUIndex : static_cast<UIndex> (pos);
}

bool UniString::BeginsWith (const UniString& prefix) const
{
	return std::u16string_view (str).starts_with (prefix.str);
}

bool UniString::EndsWith (const UniString& suffix) const
{
	return std::u16string_view (str).ends_with (suffix.str);
}

// Appends to parts without clearing it and returns how many were added by this call. "a,,b" split
// at "," adds "a", "" and "b", or just "a" and "b" with SkipEmptyParts.
USize UniString::Split (const UniString& separator, Array<UniString>* parts, Int32 emptyPartProcessing) const
{
	if (parts == nullptr)
		return 0;
	const bool keepEmpty = emptyPartProcessing != SkipEmptyParts;
	USize count = 0;
	auto take = [&] (std::u16string&& part) {
		if (part.empty () && !keepEmpty)
			return;
		parts->Push (UniString (std::move (part)));
		++count;
	};
	// An empty separator would match at every position without moving forward, so the loop below
	// would never end; the whole text is taken as one part.
	if (separator.str.empty ()) {
		take (std::u16string (str));
		return count;
	}
	size_t from = 0;
	for (;;) {
		const size_t at = str.find (separator.str, from);
		if (at == std::u16string::npos) {
			take (str.substr (from));
			return count;
		}
		take (str.substr (from, at - from));
		from = at + separator.str.size ();
	}
}

UniString UniString::GetSubstring (UIndex from, USize length) const
{
	// substr throws for a start beyond the end, so that case returns early. A length running past
	// the end is merely clipped.
	if (from >= str.size ())
		return {};
	return UniString (str.substr (from, length));
}

UniString UniString::GetSuffix (USize length) const
{
	// Without the limit, the subtraction below would wrap for a length greater than the text.
	const size_t count = std::min<size_t> (length, str.size ());
	return UniString (str.substr (str.size () - count));
}

UniString& UniString::Trim ()
{
	const auto first = std::find_if_not (str.begin (), str.end (), IsSpace);
	// The backward search stops at first, so a text of spaces alone gives last == first and
	// becomes empty.
	const auto last = std::find_if_not (str.rbegin (), std::make_reverse_iterator (first), IsSpace).base ();
	str = std::u16string (first, last);
	return *this;
}

UniString& UniString::ToLowerCase ()
{
	std::transform (str.begin (), str.end (), str.begin (), ToLowerChar);
	return *this;
}

UniString& UniString::ToUpperCase ()
{
	std::transform (str.begin (), str.end (), str.begin (), ToUpperChar);
	return *this;
}

USize UniString::ReplaceAll (const UniString& what, const UniString& with)
{
	// An empty pattern would be found again and again, so it replaces nothing.
	if (what.str.empty ())
		return 0;
	std::u16string result;
	USize count = 0;
	size_t start = 0;
	// The search goes on in the original text behind each match, so inserted text is never
	// searched. Replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
	for (size_t pos = str.find (what.str); pos != std::u16string::npos; pos = str.find (what.str, start)) {
		result.append (str, start, pos - start);
		result += with.str;
		start = pos + what.str.size ();
		++count;
	}
	// Without a match, result is still empty and must not overwrite str.
	if (count > 0) {
		result.append (str, start);
		str = std::move (result);
	}
	return count;
}

UniString& UniString::TruncateToUtf16Units (USize maxUnits)
{
	if (str.size () <= maxUnits)
		return *this;
	size_t length = maxUnits;
	// Steps back by one rather than split a surrogate pair: a letter followed by a pair is 3
	// units, and a limit of 2 leaves just the letter. Reading str[length] is in bounds because the
	// text is longer than maxUnits here.
	if (length > 0 && Utf::IsHighSurrogate (str[length - 1]) && Utf::IsLowSurrogate (str[length]))
		--length;
	str.resize (length);
	return *this;
}

UInt32 UniString::GenerateHashValue () const
{
	// Unsigned arithmetic wraps at 32 bits by definition. "ab" gives 97 * 65599 + 98 = 6363201.
	// Case counts, so texts equal only without regard to case usually hash differently.
	UInt32 hash = 0;
	for (char16_t unit : str)
		hash = hash * 65599u + unit;
	return hash;
}

std::string UniString::ToUTF8 () const
{
	return Utf::Utf16ToUtf8 (str);
}

UniString::CStr UniString::ToCStr (GSCharCode charCode) const
{
	// The legacy form loses every character above 0xFF to '?'; UTF-8 is used for any other code.
	return CStr (charCode == CC_Legacy ? Utf16ToLatin1 (str) : Utf::Utf16ToUtf8 (str));
}

std::ostream& operator<< (std::ostream& stream, const UniString& s)
{
	return stream << s.ToUTF8 ();
}

std::ostream& operator<< (std::ostream& stream, const String& s)
{
	return stream << s.ToStd ();
}

String::String (const UniString& text) :
	str (text.ToUTF8 ())
{
}

}
