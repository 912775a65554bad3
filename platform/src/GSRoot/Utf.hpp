// UTF-8 <-> UTF-16 conversions shared by the GSRoot implementation.
#pragma once

#include <string>
#include <string_view>

namespace GS::Utf {

constexpr char16_t ReplacementChar = 0xFFFD;

inline bool IsHighSurrogate (char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate (char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Each ill-formed sequence (maximal subpart) becomes one U+FFFD.
std::u16string Utf8ToUtf16 (std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8 (std::u16string_view utf16);
void AppendUtf8 (std::string& out, char32_t codePoint);
void AppendUtf16 (std::u16string& out, char32_t codePoint);

// Answers the text with every ill-formed sequence replaced by U+FFFD (no copy needed when valid).
bool IsValidUtf8 (std::string_view utf8);
std::string SanitizeUtf8 (std::string_view utf8);

// The longest prefix of at most maxBytes bytes that ends on a character boundary.
size_t Utf8PrefixLength (std::string_view utf8, size_t maxBytes);

}
