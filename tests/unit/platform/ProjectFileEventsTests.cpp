// The project file's fast reader may only ever hand on what the JSON library's event parser hands
// on: wherever it reads a text through, the events must be the library's; wherever it is not
// sure, it must give up so that the library reads the text (and words its faults).
#include "Files/ProjectFileEvents.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

class EventLog : public nlohmann::json_sax<nlohmann::json> {
public:
	std::string log;

	bool null () override { return Note ("null"); }
	bool boolean (bool value) override { return Note (value ? "true" : "false"); }
	bool number_integer (number_integer_t value) override { return Note ("int " + std::to_string (value)); }
	bool number_unsigned (number_unsigned_t value) override { return Note ("uint " + std::to_string (value)); }
	bool number_float (number_float_t value, const string_t&) override
	{
		char text[40];
		std::snprintf (text, sizeof (text), "real %.17g", value);
		return Note (text);
	}
	bool string (string_t& value) override { return Note ("string " + nlohmann::json (value).dump ()); }
	bool binary (binary_t&) override { return Note ("binary"); }
	bool start_object (std::size_t) override { return Note ("{"); }
	bool key (string_t& name) override { return Note ("key " + nlohmann::json (name).dump ()); }
	bool end_object () override { return Note ("}"); }
	bool start_array (std::size_t) override { return Note ("["); }
	bool end_array () override { return Note ("]"); }
	bool parse_error (std::size_t, const std::string&, const nlohmann::detail::exception&) override { return !Note ("error"); }

private:
	bool Note (const std::string& event)
	{
		log += event + "; ";
		return true;
	}
};

TEST (ProjectFileEventsTest, ReadsThroughOnlyWhatTheLibraryReadsAlike)
{
	const struct {
		std::string text;
		bool        readThrough;	// what a file written now holds: the fast reader must take it
	} cases[] = {
		{ "[0, 7, -7, 0.0, -0.0, 1.5e-5, 1E5, 1e+5, 0e0, 1.7976931348623157e308, 3.141592653589793238462643383279, -0]", true },
		{ "[9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808]", true },
		{ "[18446744073709551616, -9223372036854775809, 5e-324, 1e-400]", false },
		{ "[1e400]", false }, { "[-1e400]", false }, { "[01]", false }, { "[1.]", false }, { "[.5]", false }, { "[+1]", false },
		{ "[1e]", false }, { "[-]", false }, { "[NaN]", false },
		{ R"(["", "a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20AC", "\ud83d\ude00", "\u0000", "é€😀", "\u007f"])", true },
		{ R"(["\ud800"])", false }, { R"(["\udc00"])", false }, { R"(["\ud800\u0041"])", false }, { R"(["\x"])", false },
		{ "[\"a\x01\"]", false }, { "[\"\x7f\"]", true }, { "[\"\xED\xA0\x80\"]", false }, { "[\"\xC0\xAF\"]", false },
		{ "[\"\xF4\x90\x80\x80\"]", false }, { "[\"\xC3\"]", false }, { "[\"\xE0\xA0\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"]", true },
		{ R"({"a": 1, "a": {"b": [true, false, null]}, "": {}, "c": [], "d": [[], {}]})", true },
		{ std::string (3000, '[') + std::string (3000, ']'), true },
		{ "{\"k\": tru}", false }, { "[nulll]", false }, { "[1,]", false }, { R"({"a":1,})", false }, { "[1 2]", false },
		{ R"({"a" 1})", false }, { "{} x", false }, { "{}{}", false }, { "", false }, { "   ", false }, { "\t\n\r [ ]\r\n", true },
		{ "\f[]", false }, { "[", false }, { R"({"a":)", false }, { "\xEF\xBB\xBF{\"a\": 1}", false },
		{ "5", true }, { "\"text\"", true }, { "null", true }, { "[1, {\"a\": [2, 3]}, 4]", true },
	};
	for (const auto& c : cases) {
		EventLog library;
		const bool libraryResult = nlohmann::json::sax_parse (c.text, &library);
		EventLog reader;
		const bool readerResult = acstub::model::ReadFileEvents (c.text, reader);
		EXPECT_EQ (readerResult, c.readThrough) << c.text;
		if (readerResult) {
			EXPECT_TRUE (libraryResult) << c.text;
			EXPECT_EQ (reader.log, library.log) << c.text;
		}
		// Fed a byte at a time, as a file comes in steps: every value, escape and UTF-8 sequence
		// comes to the end of what the reader has somewhere, and reads as from the whole text.
		EventLog fedReader;
		acstub::model::fileevents::TextFeed feed;
		feed.more = [&] (size_t had) { return std::min (had + 1, c.text.size ()); };
		const bool fedResult = acstub::model::ReadFileEvents (std::string_view (c.text.data (), 0), fedReader, &feed);
		EXPECT_EQ (fedResult, readerResult) << "fed: " << c.text;
		if (fedResult) {
			EXPECT_EQ (fedReader.log, reader.log) << "fed: " << c.text;
		}
	}
}

}
