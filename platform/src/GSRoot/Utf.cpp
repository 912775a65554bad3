// UTF-8 and UTF-16 conversions shared by the GSRoot types.
#include "Utf.hpp"

namespace GS::Utf {

namespace {

// DecodeNext's answer for ill-formed input. It lies above 0x10FFFF, so no decoded character can be
// equal to it.
constexpr char32_t Invalid = 0xFFFFFFFF;

struct LeadRule {
	unsigned char first, last;		// lead byte range
	unsigned char length;
	unsigned char secondLow, secondHigh;	// allowed range of the byte after the lead
};

// Well-formed UTF-8 byte sequences; anything else is ill-formed.
constexpr LeadRule LeadRules[] = {
	{ 0xC2, 0xDF, 2, 0x80, 0xBF },
	{ 0xE0, 0xE0, 3, 0xA0, 0xBF },
	{ 0xE1, 0xEC, 3, 0x80, 0xBF },
	{ 0xED, 0xED, 3, 0x80, 0x9F },
	{ 0xEE, 0xEF, 3, 0x80, 0xBF },
	{ 0xF0, 0xF0, 4, 0x90, 0xBF },
	{ 0xF1, 0xF3, 4, 0x80, 0xBF },
	{ 0xF4, 0xF4, 4, 0x80, 0x8F },
};

// Answers null for bytes that cannot start a multi-byte sequence: 80 to C1 and F5 to FF. ASCII has
// no rule either, so DecodeNext handles it before asking.
const LeadRule* FindLeadRule (unsigned char lead)
{
	for (const LeadRule& rule : LeadRules) {
		if (lead >= rule.first && lead <= rule.last)
			return &rule;
	}
	return nullptr;
}

// Decodes the character at pos and moves past it; an ill-formed maximal subpart answers Invalid.
char32_t DecodeNext (std::string_view s, size_t& pos)
{
	// The caller must make sure that pos is inside s. One byte is consumed before any check, so
	// even an ill-formed character moves pos on and the callers' loops end.
	const unsigned char lead = static_cast<unsigned char> (s[pos++]);
	if (lead < 0x80)
		return lead;
	const LeadRule* rule = FindLeadRule (lead);
	if (rule == nullptr)
		return Invalid;
	// The mask keeps the lead's payload bits, 0x0F for length 3. E2 82 AC starts as 2, becomes
	// 0x82 and ends as 0x20AC.
	char32_t codePoint = lead & (0xFF >> (rule->length + 1));
	for (unsigned i = 1; i < rule->length; ++i) {
		if (pos >= s.size ())
			return Invalid;
		const unsigned char next = static_cast<unsigned char> (s[pos]);
		// Only the second byte has a narrowed range. It rules out overlong forms (E0 80),
		// surrogates (ED A0) and values above 0x10FFFF (F4 90).
		const unsigned char low = (i == 1) ? rule->secondLow : 0x80;
		const unsigned char high = (i == 1) ? rule->secondHigh : 0xBF;
		// The offending byte is not consumed, so it is decoded again as a start: E2 41 answers
		// Invalid, then 'A'.
		if (next < low || next > high)
			return Invalid;
		codePoint = (codePoint << 6) | (next & 0x3F);
		++pos;
	}
	return codePoint;
}

}

void AppendUtf8 (std::string& out, char32_t cp)
{
	if (cp > 0x10FFFF || IsHighSurrogate (cp) || IsLowSurrogate (cp))
		cp = ReplacementChar;
	if (cp < 0x80) {
		out += static_cast<char> (cp);
	} else if (cp < 0x800) {
		out += static_cast<char> (0xC0 | (cp >> 6));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	} else if (cp < 0x10000) {
		out += static_cast<char> (0xE0 | (cp >> 12));
		out += static_cast<char> (0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	} else {
		out += static_cast<char> (0xF0 | (cp >> 18));
		out += static_cast<char> (0x80 | ((cp >> 12) & 0x3F));
		out += static_cast<char> (0x80 | ((cp >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (cp & 0x3F));
	}
}

void AppendUtf16 (std::u16string& out, char32_t cp)
{
	// Unlike in AppendUtf8, a surrogate value passes through here as a single unit; DecodeNext
	// never produces one.
	if (cp > 0x10FFFF)
		cp = ReplacementChar;
	if (cp < 0x10000) {
		out += static_cast<char16_t> (cp);
	} else {
		// 0x1F600 leaves 0xF600, whose upper and lower ten bits give D83D and DE00.
		cp -= 0x10000;
		out += static_cast<char16_t> (0xD800 + (cp >> 10));
		out += static_cast<char16_t> (0xDC00 + (cp & 0x3FF));
	}
}

std::u16string Utf8ToUtf16 (std::string_view utf8)
{
	std::u16string result;
	// No input byte yields more than one unit (four bytes give at most two), so this is enough for
	// the whole result.
	result.reserve (utf8.size ());
	size_t pos = 0;
	while (pos < utf8.size ()) {
		// Most text is ASCII: a run of it is widened in one go.
		size_t end = pos;
		while (end < utf8.size () && static_cast<unsigned char> (utf8[end]) < 0x80)
			++end;
		if (end > pos) {
			const size_t at = result.size ();
			result.resize (at + (end - pos));
			char16_t* out = result.data () + at;
			for (size_t i = pos; i < end; ++i)
				*out++ = static_cast<char16_t> (utf8[i]);
			pos = end;
			continue;
		}
		const char32_t cp = DecodeNext (utf8, pos);
		AppendUtf16 (result, cp == Invalid ? ReplacementChar : cp);
	}
	return result;
}

std::string Utf16ToUtf8 (std::u16string_view utf16)
{
	std::string result;
	// Only a starting size: a unit from 0x800 up can take three bytes, and the string then grows.
	result.reserve (utf16.size ());
	for (size_t i = 0; i < utf16.size (); ++i) {
		char32_t cp = utf16[i];
		if (cp < 0x80) {
			size_t end = i;
			while (end < utf16.size () && utf16[end] < 0x80)
				++end;
			const size_t at = result.size ();
			result.resize (at + (end - i));
			char* out = result.data () + at;
			for (size_t k = i; k < end; ++k)
				*out++ = static_cast<char> (utf16[k]);
			// The loop's own ++i then lands on end, the first unit after the run.
			i = end - 1;
			continue;
		}
		if (IsHighSurrogate (cp) && i + 1 < utf16.size () && IsLowSurrogate (utf16[i + 1])) {
			cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
			++i;
		}
		// An unpaired surrogate arrives here unchanged and relies on AppendUtf8 to replace it.
		AppendUtf8 (result, cp);
	}
	return result;
}

bool IsValidUtf8 (std::string_view utf8)
{
	size_t pos = 0;
	while (pos < utf8.size ()) {
		if (static_cast<unsigned char> (utf8[pos]) < 0x80)
			++pos;
		else if (DecodeNext (utf8, pos) == Invalid)
			return false;
	}
	return true;
}

std::string SanitizeUtf8 (std::string_view utf8)
{
	std::string result;
	result.reserve (utf8.size ());
	size_t pos = 0;
	while (pos < utf8.size ()) {
		// A well-formed character is copied from its own bytes, not encoded again.
		const size_t start = pos;
		if (DecodeNext (utf8, pos) == Invalid)
			AppendUtf8 (result, ReplacementChar);
		else
			result.append (utf8.substr (start, pos - start));
	}
	return result;
}

size_t Utf8PrefixLength (std::string_view utf8, size_t maxBytes)
{
	size_t pos = 0;
	while (pos < utf8.size ()) {
		size_t next = pos;
		// The answer is ignored because only the length counts; an ill-formed subpart is kept or
		// cut as one unit. With maxBytes 2, 'a' followed by a two-byte character gives 1.
		DecodeNext (utf8, next);
		if (next > maxBytes)
			break;
		pos = next;
	}
	return pos;
}

}
