// Texts in the fixed-size UTF-16 fields of Archicad's records. Internal to the stand-in's model.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/UniString.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace acstub::model {

// Copies the text into the field, cut to fit on a character boundary (never inside a surrogate
// pair) and zero-filled after it.
template <size_t N>
void CopyToFixedText (GS::uchar_t (&target)[N], const GS::UniString& source)
{
	GS::UniString text = source;
	text.TruncateToUtf16Units (N - 1);
	std::fill (std::begin (target), std::end (target), GS::uchar_t (0));
	std::copy (text.ToUtf16 ().begin (), text.ToUtf16 ().end (), target);
}

// The same from UTF-8 text; ASCII, as a file's names mostly are, without the UniString.
template <size_t N>
void CopyUtf8ToFixedText (GS::uchar_t (&target)[N], std::string_view utf8)
{
	if (!std::all_of (utf8.begin (), utf8.end (), [] (char c) { return static_cast<unsigned char> (c) < 0x80; })) {
		CopyToFixedText (target, GS::UniString (std::string (utf8)));
		return;
	}
	const size_t kept = std::min (utf8.size (), N - 1);
	std::copy (utf8.begin (), utf8.begin () + kept, target);
	std::fill (target + kept, std::end (target), GS::uchar_t (0));
}

// UTF-8 text as UTF-16; ASCII without the UniString.
inline std::u16string Utf8ToUtf16 (std::string_view utf8)
{
	if (!std::all_of (utf8.begin (), utf8.end (), [] (char c) { return static_cast<unsigned char> (c) < 0x80; }))
		return GS::UniString (std::string (utf8)).ToUtf16 ();
	return std::u16string (utf8.begin (), utf8.end ());
}

// The same for an 8-bit field: the UTF-8 text cut to fit on a character boundary.
template <size_t N>
void CopyToFixedChars (char (&target)[N], const GS::UniString& source)
{
	std::string text = source.ToUTF8 ();
	if (text.size () > N - 1) {
		size_t end = N - 1;
		while (end > 0 && (static_cast<unsigned char> (text[end]) & 0xC0) == 0x80)
			--end;
		text.resize (end);
	}
	std::fill (std::begin (target), std::end (target), '\0');
	std::copy (text.begin (), text.end (), target);
}

template <size_t N>
std::string FixedCharsText (const char (&source)[N])
{
	return std::string (source, std::find (std::begin (source), std::end (source), '\0'));
}

}
