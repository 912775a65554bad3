// A fast reader of the project file's text: it hands a handler the events the JSON library's event
// parser would hand it, in the same order and kinds. It reads only what it is sure of: at anything
// else (a syntax error, a byte-order mark, a number beyond 64 bits or out of range, an escape that
// does not pair) it stops and answers false, and the caller reads the text again with the
// library's parser, which alone decides what is malformed and how that is said. The library's
// lexer reads a character at a time; at a file of 160 MB that was a second and more. Internal to
// acplatform.
#pragma once

#include "GSRoot/HexDigits.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace acstub::model {

namespace fileevents {

inline bool IsSpace (char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The length of the well-formed UTF-8 sequence at p (RFC 3629, as the library checks it), or 0.
inline size_t Utf8Length (const unsigned char* p, const unsigned char* end)
{
	const auto in = [&] (size_t i, unsigned char low, unsigned char high) { return p + i < end && p[i] >= low && p[i] <= high; };
	const unsigned char c = p[0];
	if (c >= 0xC2 && c <= 0xDF)
		return in (1, 0x80, 0xBF) ? 2 : 0;
	if (c == 0xE0)
		return in (1, 0xA0, 0xBF) && in (2, 0x80, 0xBF) ? 3 : 0;
	if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
		return in (1, 0x80, 0xBF) && in (2, 0x80, 0xBF) ? 3 : 0;
	if (c == 0xED)
		return in (1, 0x80, 0x9F) && in (2, 0x80, 0xBF) ? 3 : 0;
	if (c == 0xF0)
		return in (1, 0x90, 0xBF) && in (2, 0x80, 0xBF) && in (3, 0x80, 0xBF) ? 4 : 0;
	if (c >= 0xF1 && c <= 0xF3)
		return in (1, 0x80, 0xBF) && in (2, 0x80, 0xBF) && in (3, 0x80, 0xBF) ? 4 : 0;
	if (c == 0xF4)
		return in (1, 0x80, 0x8F) && in (2, 0x80, 0xBF) && in (3, 0x80, 0xBF) ? 4 : 0;
	return 0;
}

inline void AppendUtf8 (std::string& out, std::uint32_t code)
{
	if (code < 0x80) {
		out += static_cast<char> (code);
	} else if (code < 0x800) {
		out += static_cast<char> (0xC0 | (code >> 6));
		out += static_cast<char> (0x80 | (code & 0x3F));
	} else if (code < 0x10000) {
		out += static_cast<char> (0xE0 | (code >> 12));
		out += static_cast<char> (0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (code & 0x3F));
	} else {
		out += static_cast<char> (0xF0 | (code >> 18));
		out += static_cast<char> (0x80 | ((code >> 12) & 0x3F));
		out += static_cast<char> (0x80 | ((code >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (code & 0x3F));
	}
}

// Told now and then how far the reader has come: it reads nothing before that again.
struct PassedText {
	std::function<void (size_t passed)> tell;
	size_t                              step = 0;
};

template <typename Handler>
class Reader {
public:
	Reader (std::string_view text, Handler& handler, const PassedText* passed) :
		p (text.data ()), begin (text.data ()), end (text.data () + text.size ()), handler (handler), passed (passed),
		nextMark (passed != nullptr && passed->step > 0 ? passed->step : SIZE_MAX)
	{
	}

	bool Read ()
	{
		SkipSpace ();
		if (p == end || static_cast<unsigned char> (*p) == 0xEF)
			return false;
		// Iterative, so that no nesting of the text can exhaust the stack.
		while (true) {
			if (static_cast<size_t> (p - begin) >= nextMark)
				Passed ();
			if (!Value ())
				return false;
			if (opened) {
				opened = false;
				SkipSpace ();
				continue;
			}
			while (true) {
				SkipSpace ();
				if (open.empty ())
					return p == end;
				if (p == end)
					return false;
				const bool inObject = open.back ();
				if (*p == ',') {
					++p;
					SkipSpace ();
					if (inObject && !Key ())
						return false;
					break;
				}
				if (*p != (inObject ? '}' : ']'))
					return false;
				++p;
				open.pop_back ();
				if (!(inObject ? handler.end_object () : handler.end_array ()))
					return false;
			}
		}
	}

private:
	void Passed ()
	{
		const size_t at = static_cast<size_t> (p - begin);
		passed->tell (at);
		nextMark = at + passed->step;
	}

	void SkipSpace ()
	{
		while (p != end && IsSpace (*p))
			++p;
	}

	// The key of a member and its colon, the value's white space skipped.
	bool Key ()
	{
		if (p == end || *p != '"' || !String ())
			return false;
		if (!handler.key (text))
			return false;
		SkipSpace ();
		if (p == end || *p != ':')
			return false;
		++p;
		SkipSpace ();
		return true;
	}

	// One value. A container that is not empty is left open (opened), its first key read.
	bool Value ()
	{
		if (p == end)
			return false;
		switch (*p) {
			case '{':
				++p;
				if (!handler.start_object (std::size_t (-1)))
					return false;
				SkipSpace ();
				if (p != end && *p == '}') {
					++p;
					return handler.end_object ();
				}
				open.push_back (true);
				opened = true;
				return Key ();
			case '[':
				++p;
				if (!handler.start_array (std::size_t (-1)))
					return false;
				SkipSpace ();
				if (p != end && *p == ']') {
					++p;
					return handler.end_array ();
				}
				open.push_back (false);
				opened = true;
				return true;
			case '"':
				return String () && handler.string (text);
			case 't':
				return Literal ("true") && handler.boolean (true);
			case 'f':
				return Literal ("false") && handler.boolean (false);
			case 'n':
				return Literal ("null") && handler.null ();
			default:
				return Number ();
		}
	}

	bool Literal (std::string_view word)
	{
		if (static_cast<size_t> (end - p) < word.size () || std::memcmp (p, word.data (), word.size ()) != 0)
			return false;
		p += word.size ();
		return true;
	}

	bool Number ()
	{
		const char* start = p;
		bool real = false;
		if (p != end && *p == '-')
			++p;
		if (p == end)
			return false;
		if (*p == '0') {
			++p;
		} else if (*p >= '1' && *p <= '9') {
			while (p != end && *p >= '0' && *p <= '9')
				++p;
		} else {
			return false;
		}
		if (p != end && *p == '.') {
			real = true;
			++p;
			if (p == end || *p < '0' || *p > '9')
				return false;
			while (p != end && *p >= '0' && *p <= '9')
				++p;
		}
		if (p != end && (*p == 'e' || *p == 'E')) {
			real = true;
			++p;
			if (p != end && (*p == '+' || *p == '-'))
				++p;
			if (p == end || *p < '0' || *p > '9')
				return false;
			while (p != end && *p >= '0' && *p <= '9')
				++p;
		}
		if (real) {
			double value = 0.0;
			const auto [last, error] = std::from_chars (start, p, value);
			if (error != std::errc () || last != p)
				return false;
			return handler.number_float (value, noText);
		}
		if (*start == '-') {
			std::int64_t value = 0;
			const auto [last, error] = std::from_chars (start, p, value);
			if (error != std::errc () || last != p)
				return false;
			return handler.number_integer (value);
		}
		std::uint64_t value = 0;
		const auto [last, error] = std::from_chars (start, p, value);
		if (error != std::errc () || last != p)
			return false;
		return handler.number_unsigned (value);
	}

	// A string at p into text, its quotes and escapes undone.
	bool String ()
	{
		++p;
		text.clear ();
		while (true) {
			const char* run = p;
			while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char> (*p) >= 0x20 && static_cast<unsigned char> (*p) < 0x80)
				++p;
			text.append (run, static_cast<size_t> (p - run));
			if (p == end)
				return false;
			const unsigned char c = static_cast<unsigned char> (*p);
			if (c == '"') {
				++p;
				return true;
			}
			if (c < 0x20)
				return false;
			if (c >= 0x80) {
				const size_t length = Utf8Length (reinterpret_cast<const unsigned char*> (p), reinterpret_cast<const unsigned char*> (end));
				if (length == 0)
					return false;
				text.append (p, length);
				p += length;
				continue;
			}
			if (!Escape ())
				return false;
		}
	}

	bool Hex4 (std::uint32_t& code)
	{
		if (end - p < 4)
			return false;
		code = 0;
		for (int i = 0; i < 4; ++i) {
			const int digit = GS::HexDigitValue (p[i]);
			if (digit < 0)
				return false;
			code = code * 16 + static_cast<std::uint32_t> (digit);
		}
		p += 4;
		return true;
	}

	bool Escape ()
	{
		++p;
		if (p == end)
			return false;
		const char c = *p++;
		switch (c) {
			case '"': text += '"'; return true;
			case '\\': text += '\\'; return true;
			case '/': text += '/'; return true;
			case 'b': text += '\b'; return true;
			case 'f': text += '\f'; return true;
			case 'n': text += '\n'; return true;
			case 'r': text += '\r'; return true;
			case 't': text += '\t'; return true;
			case 'u': {
				std::uint32_t code = 0;
				if (!Hex4 (code))
					return false;
				if (code >= 0xDC00 && code <= 0xDFFF)
					return false;
				if (code >= 0xD800 && code <= 0xDBFF) {
					std::uint32_t low = 0;
					if (end - p < 2 || p[0] != '\\' || p[1] != 'u')
						return false;
					p += 2;
					if (!Hex4 (low) || low < 0xDC00 || low > 0xDFFF)
						return false;
					code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
				}
				AppendUtf8 (text, code);
				return true;
			}
			default:
				return false;
		}
	}

	const char*       p;
	const char*       begin;
	const char*       end;
	Handler&          handler;
	const PassedText* passed;
	size_t            nextMark;	// the offset at which passed is told next
	std::vector<bool> open;	// true: an object
	bool              opened = false;
	std::string       text;
	const std::string noText;
};

}

// Answers false where the library's parser is to read the text instead (see above); the handler
// has then seen some of the text's events and is to be started afresh.
// With passed, its tell is called each time the reader has come another step through the text.
template <typename Handler>
bool ReadFileEvents (std::string_view text, Handler& handler, const fileevents::PassedText* passed = nullptr)
{
	return fileevents::Reader<Handler> (text, handler, passed).Read ();
}

}
