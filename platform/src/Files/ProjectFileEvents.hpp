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

// The text as it comes: the reader asks for more at the end of what it has (more answers the
// length there is now, had where the text ends), and tells now and then how far it has come (it
// reads nothing before that again).
struct TextFeed {
	std::function<size_t (size_t had)>  more;
	std::function<void (size_t passed)> tell;
	size_t                              step = 0;
};

template <typename Handler>
class Reader {
public:
	Reader (std::string_view text, Handler& handler, const TextFeed* feed) :
		p (text.data ()), begin (text.data ()), end (text.data () + text.size ()), handler (handler), feed (feed),
		nextMark (feed != nullptr && feed->tell && feed->step > 0 ? feed->step : SIZE_MAX)
	{
	}

	bool Read ()
	{
		SkipSpace ();
		if (AtEnd () || static_cast<unsigned char> (*p) == 0xEF)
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
					return AtEnd ();
				if (AtEnd ())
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
		feed->tell (at);
		nextMark = at + feed->step;
	}

	// Whether the text ends at p: at the end of what the reader has, it asks for more first.
	bool AtEnd () { return p == end && !More (); }
	bool More ()
	{
		if (feed == nullptr || !feed->more)
			return false;
		const size_t had = static_cast<size_t> (end - begin);
		const size_t now = feed->more (had);
		end = begin + now;
		return now > had;
	}
	// Makes the n bytes from p there, as far as the text has them.
	void Ahead (size_t n)
	{
		while (static_cast<size_t> (end - p) < n && More ()) {
		}
	}

	void SkipSpace ()
	{
		while (!AtEnd () && IsSpace (*p))
			++p;
	}

	// The key of a member and its colon, the value's white space skipped.
	bool Key ()
	{
		if (AtEnd () || *p != '"' || !String ())
			return false;
		if (!handler.key (text))
			return false;
		SkipSpace ();
		if (AtEnd () || *p != ':')
			return false;
		++p;
		SkipSpace ();
		return true;
	}

	// One value. A container that is not empty is left open (opened), its first key read.
	bool Value ()
	{
		if (AtEnd ())
			return false;
		switch (*p) {
			case '{':
				++p;
				if (!handler.start_object (std::size_t (-1)))
					return false;
				SkipSpace ();
				if (!AtEnd () && *p == '}') {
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
				if (!AtEnd () && *p == ']') {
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
		Ahead (word.size ());
		if (static_cast<size_t> (end - p) < word.size () || std::memcmp (p, word.data (), word.size ()) != 0)
			return false;
		p += word.size ();
		return true;
	}

	bool Number ()
	{
		const char* start = p;
		bool real = false;
		if (!AtEnd () && *p == '-')
			++p;
		if (AtEnd ())
			return false;
		if (*p == '0') {
			++p;
		} else if (*p >= '1' && *p <= '9') {
			while (!AtEnd () && *p >= '0' && *p <= '9')
				++p;
		} else {
			return false;
		}
		if (!AtEnd () && *p == '.') {
			real = true;
			++p;
			if (AtEnd () || *p < '0' || *p > '9')
				return false;
			while (!AtEnd () && *p >= '0' && *p <= '9')
				++p;
		}
		if (!AtEnd () && (*p == 'e' || *p == 'E')) {
			real = true;
			++p;
			if (!AtEnd () && (*p == '+' || *p == '-'))
				++p;
			if (AtEnd () || *p < '0' || *p > '9')
				return false;
			while (!AtEnd () && *p >= '0' && *p <= '9')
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
			if (p == end) {
				if (!More ())
					return false;
				continue;
			}
			const unsigned char c = static_cast<unsigned char> (*p);
			if (c == '"') {
				++p;
				return true;
			}
			if (c < 0x20)
				return false;
			if (c >= 0x80) {
				Ahead (4);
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
		Ahead (4);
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
		if (AtEnd ())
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
					Ahead (2);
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
	const TextFeed*   feed;
	size_t            nextMark;	// the offset at which passed is told next
	std::vector<bool> open;	// true: an object
	bool              opened = false;
	std::string       text;
	const std::string noText;
};

}

// Answers false where the library's parser is to read the text instead (see above); the handler
// has then seen some of the text's events and is to be started afresh.
// With a feed, text is what there is of the text so far, in memory that the rest comes into after
// it; the feed's tell is called each time the reader has come another step through the text.
template <typename Handler>
bool ReadFileEvents (std::string_view text, Handler& handler, const fileevents::TextFeed* feed = nullptr)
{
	return fileevents::Reader<Handler> (text, handler, feed).Read ();
}

}
