// The stand-in's one JSON reader must hand on exactly what the JSON library's event parser does:
// the same values of the same kinds in the same order, and for a text the library refuses the
// same refusal, whichever parser read it.
#include "GSRoot/JsonEvents.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes every event down, the library's error included.
class EventLog : public GS::JsonText::Events {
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
	bool key (string_t& name) override { return Note ("key " + name); }
	bool end_object () override { return Note ("}"); }
	bool start_array (std::size_t) override { return Note ("["); }
	bool end_array () override { return Note ("]"); }
	bool parse_error (std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
	{
		return !Note ("error at " + std::to_string (position) + " '" + token + "': " + error.what ());
	}

private:
	bool Note (const std::string& event)
	{
		log += event + "; ";
		return true;
	}
};

// Stops at the first value it is handed: the reader must stop where the handler does.
class StopAtFirstNumber : public EventLog {
public:
	bool number_unsigned (number_unsigned_t value) override
	{
		EventLog::number_unsigned (value);
		return false;
	}
};

// Texts at the edges of what either parser reads.
const char* const edgeTexts[] = {
	// numbers of every kind, and those at the edges of the integer types
	"[0, 7, -7, 0.0, -0.0, 1.5e-5, 1E5, 1e+5, 0e0, 5e-324, 1e-400, 1.7976931348623157e308, 3.141592653589793238462643383279]",
	"[9223372036854775807, 9223372036854775808, 18446744073709551615, -9223372036854775808]",
	// integers beyond 64 bits: reals to the library
	"[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]",
	// numbers out of range or malformed
	"[1e400]", "[-1e400]", "[01]", "[1.]", "[.5]", "[+1]", "[1e]", "[-]", "[NaN]", "[Infinity]",
	// strings and escapes
	R"(["", "a\"b\\c\/d\b\f\n\r\t", "\u00e9\u20ac", "\ud83d\ude00", "\u0000", "é€😀"])",
	R"(["\ud800"])", R"(["\udc00"])", R"(["\ud800\u0041"])", R"(["\x"])", "[\"a\x01\"]", "[\"\x7f\"]",
	"[\"\xED\xA0\x80\"]", "[\"\xC0\xAF\"]", "[\"\xF4\x90\x80\x80\"]", "[\"\xC3\"]",
	// objects, repeated keys, nesting, literals
	R"({"a": 1, "a": {"b": [true, false, null]}, "": {}, "c": []})", "[[[[[]]]]]", "{\"k\": tru}", "[nulll]",
	// structure
	"[1,]", R"({"a":1,})", "[1 2]", R"({"a" 1})", "{} x", "{}{}", "", "   ", "\t\n\r [ ]\r\n", "\f[]", "[", R"({"a":)",
	// a byte-order mark, which the library passes over
	"\xEF\xBB\xBF{\"a\": 1}",
	// a root that is no container
	"5", "\"text\"", "null",
};

TEST (JsonEventsTest, HandsOnWhatTheLibrarysParserHandsOn)
{
	for (const char* text : edgeTexts) {
		EventLog library;
		const bool libraryResult = nlohmann::json::sax_parse (std::string (text), &library);
		EventLog reader;
		const bool readerResult = GS::JsonText::ReadEvents (text, reader);
		EXPECT_EQ (readerResult, libraryResult) << text;
		EXPECT_EQ (reader.log, library.log) << text;
	}
}

TEST (JsonEventsTest, ANegativeZeroIntegerIsZero)
{
	// The library calls -0 a signed integer and the fast parser an unsigned one: both are zero.
	EventLog reader;
	ASSERT_TRUE (GS::JsonText::ReadEvents ("[-0]", reader));
	EXPECT_TRUE (reader.log == "[; int 0; ]; " || reader.log == "[; uint 0; ]; ") << reader.log;
}

TEST (JsonEventsTest, StopsWhereTheHandlerStops)
{
	StopAtFirstNumber reader;
	EXPECT_FALSE (GS::JsonText::ReadEvents (R"({"a": [1, 2], "b": 3})", reader));
	EXPECT_EQ (reader.log, "{; key a; [; uint 1; ");
}

TEST (JsonEventsTest, ReadsADeepAndALongText)
{
	// Deeper than the fast parser goes: the library reads it.
	const std::string deep = std::string (2000, '[') + std::string (2000, ']');
	EventLog library, reader;
	EXPECT_EQ (GS::JsonText::ReadEvents (deep, reader), nlohmann::json::sax_parse (deep, &library));
	EXPECT_EQ (reader.log, library.log);

	std::string items = "[";
	for (int i = 0; i < 100000; ++i)
		items += (i > 0 ? "," : "") + std::string (R"({"x":)") + std::to_string (i) + ".25}";
	items += "]";
	EventLog longLibrary, longReader;
	EXPECT_TRUE (GS::JsonText::ReadEvents (items, longReader));
	nlohmann::json::sax_parse (items, &longLibrary);
	EXPECT_EQ (longReader.log, longLibrary.log);
}

// Counts what a tree reader is told besides the values.
class CountingWatcher : public GS::JsonText::TreeWatcher {
public:
	std::vector<size_t> opened;
	int beyondInt64 = 0;

	void ContainerOpened (size_t openContainers) override { opened.push_back (openContainers); }
	void IntegerBeyondInt64 () override { ++beyondInt64; }
};

// The tree read without events must be the tree a handler of the events builds (the text form's
// reader is one), for every text the fast parser takes; the others are left to the events.
TEST (JsonEventsTest, ATreeReadWithoutEventsIsTheTreeOfTheEvents)
{
	for (const char* text : edgeTexts) {
		const std::string wrapped = std::string ("{\"v\": ") + text + "}";
		GS::ObjectState fromEvents;
		const bool eventsRead = GS::ObjectStateFromJSON (wrapped, fromEvents);
		GS::ObjectState::Value root (std::string ("untouched"));
		CountingWatcher watcher;
		if (!GS::JsonText::ReadValueTree (wrapped, root, watcher)) {
			EXPECT_EQ (root, GS::ObjectState::Value (std::string ("untouched"))) << text;
			continue;
		}
		ASSERT_TRUE (eventsRead) << text;
		ASSERT_NE (root.GetObject (), nullptr) << text;
		EXPECT_TRUE (*root.GetObject () == fromEvents) << text << " read as " << GS::ObjectStateToJSON (*root.GetObject ());
	}

	GS::ObjectState::Value root;
	CountingWatcher watcher;
	ASSERT_TRUE (GS::JsonText::ReadValueTree (R"([{"a": [1, {}]}, 9223372036854775808, [], 18446744073709551615])", root, watcher));
	EXPECT_EQ (watcher.opened, (std::vector<size_t> { 0, 1, 2, 3, 1 }));
	EXPECT_EQ (watcher.beyondInt64, 2);
	ASSERT_NE (root.GetList (), nullptr);
	EXPECT_EQ ((*root.GetList ())[1].GetType (), GS::ObjectState::Type::Real);
	EXPECT_EQ ((*root.GetList ())[0].GetObject ()->GetFieldName (0), "a");

	// A repeated key keeps its first place and takes the last value.
	ASSERT_TRUE (GS::JsonText::ReadValueTree (R"({"a": 1, "b": 2, "a": [3]})", root, watcher));
	EXPECT_EQ (GS::ObjectStateToJSON (*root.GetObject ()), R"({"a":[3],"b":2})");
}

// A tree read from text lives in one arena that its root takes along. What is copied or moved out of
// it must outlive it, and a tree changed after its reading must let go of all it holds (the sanitizer
// build sees a leak, a double free or a use after free here).
TEST (JsonEventsTest, WhatIsTakenOutOfAReadTreeOutlivesIt)
{
	const std::string longText = "a text longer than the small buffer of a string";
	const std::string text = R"({"kept": {"name": ")" + longText + R"(", "items": [1, {"deep": [2, 3]}]}, "list": [[4, ")" + longText +
							 R"("], 6], "a key longer than the small buffer": ")" + longText + R"(", "last": {"v": 7}})";
	const std::string keptText = R"({"name":")" + longText + R"(","items":[1,{"deep":[2,3]}]})";
	CountingWatcher watcher;
	GS::ObjectState copied, moved, assigned;
	GS::ObjectState::List movedList;
	GS::ObjectState::Value movedValue, movedText;
	{
		GS::ObjectState::Value root;
		ASSERT_TRUE (GS::JsonText::ReadValueTree (text, root, watcher));
		GS::ObjectState& tree = *root.GetObject ();
		copied = *tree.GetObject ("kept");
		moved = std::move (*const_cast<GS::ObjectState*> (tree.GetObject ("kept")));
		GS::ObjectState::List& list = *const_cast<GS::ObjectState::Value*> (tree.GetValue ("list"))->GetList ();
		movedValue = std::move (list[0]);
		movedList = std::move (list);
		movedText = std::move (*const_cast<GS::ObjectState::Value*> (tree.GetValue ("a key longer than the small buffer")));
		assigned.Add ("last", std::move (*const_cast<GS::ObjectState*> (tree.GetObject ("last"))));
	}
	EXPECT_EQ (GS::ObjectStateToJSON (copied), keptText);
	EXPECT_EQ (GS::ObjectStateToJSON (moved), keptText);
	ASSERT_NE (movedValue.GetList (), nullptr);
	EXPECT_EQ (*(*movedValue.GetList ())[1].GetString (), longText);
	ASSERT_EQ (movedList.size (), 2u);
	EXPECT_TRUE (movedList[0].IsNull ());
	EXPECT_EQ (*movedList[1].GetInteger (), 6);
	EXPECT_EQ (*movedText.GetString (), longText);
	EXPECT_EQ (GS::ObjectStateToJSON (assigned), R"({"last":{"v":7}})");

	// Changed after its reading, a tree holds parts of its own and of elsewhere; all of it goes.
	GS::ObjectState::Value root;
	std::string wide = R"({"first": [")" + longText + R"("])";
	for (int i = 0; i < 20; ++i)				// a name index
		wide += ",\"k" + std::to_string (i) + "\": \"" + longText + "\"";
	wide += R"(, "k3": {"replaced": ")" + longText + R"("}})";	// a repeated key: its first value goes while reading
	ASSERT_TRUE (GS::JsonText::ReadValueTree (wide, root, watcher));
	GS::ObjectState& tree = *root.GetObject ();
	EXPECT_EQ (tree.GetFieldCount (), 21u);
	EXPECT_EQ (*tree.GetObject ("k3")->GetValue ("replaced")->GetString (), longText);
	tree.Add ("added", GS::ObjectState (copied));
	tree.Add ("k5", longText + longText);
	const_cast<GS::ObjectState::Value*> (tree.GetValue ("first"))->GetList ()->push_back (GS::ObjectState::Value (longText));
	EXPECT_EQ (GS::ObjectStateToJSON (*tree.GetObject ("added")), keptText);

	// A reading that fails lets go of what it made; one that succeeds into the same root lets go
	// of the tree read before.
	EXPECT_FALSE (GS::JsonText::ReadValueTree (R"({"a": [")" + longText + R"(", {"b": 1}, ]})", root, watcher));
	ASSERT_TRUE (GS::JsonText::ReadValueTree (R"({"a": [")" + longText + R"("]})", root, watcher));
	EXPECT_EQ (*(*root.GetObject ()->GetValue ("a")->GetList ())[0].GetString (), longText);
}

// A watcher that stops the reading leaves the target as it was.
TEST (JsonEventsTest, ATreeReadStoppedByItsWatcherLeavesTheTargetAlone)
{
	struct Refusing : CountingWatcher {
		void ContainerOpened (size_t openContainers) override
		{
			if (openContainers >= 2)
				throw std::runtime_error ("too deep");
		}
	} watcher;
	GS::ObjectState::Value root (Int64 (7));
	EXPECT_THROW (GS::JsonText::ReadValueTree (R"({"a": {"b": {"c": 1}}})", root, watcher), std::runtime_error);
	EXPECT_EQ (root, GS::ObjectState::Value (Int64 (7)));
	EXPECT_TRUE (GS::JsonText::ReadValueTree (R"({"a": {"b": 1}})", root, watcher));
}

}
