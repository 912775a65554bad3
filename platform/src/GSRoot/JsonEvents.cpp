// Well-formed text through simdjson, everything else through the JSON library's own parser.
//
// simdjson accepts a subset of what the library accepts (it refuses a byte-order mark and integers
// beyond 64 bits, which the library reads) and reads every accepted text to the same values, so a
// text it refuses is handed to the library untouched, and only the library words a fault.
#include "GSRoot/JsonEvents.hpp"
#include "TreeArena.hpp"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <string>

namespace GS::JsonText {

namespace {

// A parser keeps its buffers for the next text (about 15 bytes for each byte of text it can read);
// after a text larger than this they are let go.
constexpr size_t RetainedCapacity = size_t (8) << 20;

class Walker {
public:
	explicit Walker (Events& handler) : handler (handler) {}

	// simdjson bounds the nesting (1024 levels by default), so the recursion is bounded.
	bool Walk (simdjson::dom::element element)
	{
		using Type = simdjson::dom::element_type;
		switch (element.type ()) {
			case Type::ARRAY: {
				const simdjson::dom::array array = element.get_array ().value_unsafe ();
				if (!handler.start_array (array.size ()))
					return false;
				for (const simdjson::dom::element item : array)
					if (!Walk (item))
						return false;
				return handler.end_array ();
			}
			case Type::OBJECT: {
				const simdjson::dom::object object = element.get_object ().value_unsafe ();
				if (!handler.start_object (object.size ()))
					return false;
				for (const simdjson::dom::key_value_pair field : object) {
					name.assign (field.key);
					if (!handler.key (name) || !Walk (field.value))
						return false;
				}
				return handler.end_object ();
			}
			case Type::INT64: {
				const int64_t value = element.get_int64 ().value_unsafe ();
				return value >= 0 ? handler.number_unsigned (uint64_t (value)) : handler.number_integer (value);
			}
			case Type::UINT64:
				return handler.number_unsigned (element.get_uint64 ().value_unsafe ());
			case Type::DOUBLE:
				return handler.number_float (element.get_double ().value_unsafe (), noText);
			case Type::STRING: {
				std::string value (element.get_string ().value_unsafe ());
				return handler.string (value);
			}
			case Type::BOOL:
				return handler.boolean (element.get_bool ().value_unsafe ());
			case Type::NULL_VALUE:
				return handler.null ();
		}
		return false;
	}

private:
	Events&           handler;
	std::string       name;
	const std::string noText;
};

// Builds the tree from simdjson's document by walking its tape, the document's own layout (a word per
// value, a second for a number, containers with their member count and their end): no call per
// value into the library. The recursion is bounded by the parser's nesting limit.
class TreeBuilder {
public:
	TreeBuilder (const simdjson::dom::document& document, TreeWatcher& watcher) :
		tape (document.tape.get ()), strings (document.string_buf.get ()), watcher (watcher)
	{
	}

	// The value whose first word is at the index; moves the index past it.
	ObjectState::Value Build (size_t& at, size_t open)
	{
		const uint64_t word = tape[at];
		const uint64_t payload = word & simdjson::internal::JSON_VALUE_MASK;
		switch (char (word >> 56)) {
			case '[': {
				watcher.ContainerOpened (open);
				const size_t end = size_t (uint32_t (payload)) - 1;		// the closing word
				ObjectState::Value made = ObjectState::Value::ListWithRoom (Room (payload));
				ObjectState::List& list = *made.GetList ();
				for (++at; at < end;)
					list.push_back (Build (at, open + 1));
				at = end + 1;
				return made;
			}
			case '{': {
				watcher.ContainerOpened (open);
				const size_t end = size_t (uint32_t (payload)) - 1;
				ObjectState::Value made = ObjectState::Value::ObjectWithRoom (Room (payload));
				ObjectState& fields = *made.GetObject ();
				for (++at; at < end;) {
					std::string key (Text (tape[at]));
					++at;
					AddReadField (fields, std::move (key), Build (at, open + 1));
				}
				at = end + 1;
				return made;
			}
			case 'l':
				at += 2;
				return ObjectState::Value (Int64 (tape[at - 1]));
			case 'u': {
				at += 2;
				const uint64_t value = tape[at - 1];
				if (value > uint64_t (std::numeric_limits<Int64>::max ()))
					watcher.IntegerBeyondInt64 ();
				return ObjectState::Value (UInt64 (value));
			}
			case 'd': {
				at += 2;
				double value = 0.0;
				std::memcpy (&value, &tape[at - 1], sizeof (value));
				return ObjectState::Value (value);
			}
			case '"':
				++at;
				return ObjectState::Value (Text (word));
			case 't':
				++at;
				return ObjectState::Value (true);
			case 'f':
				++at;
				return ObjectState::Value (false);
			default:
				++at;
				return ObjectState::Value ();
		}
	}

private:
	// A container's member count, saturated at the tape's limit: room for that many to begin with.
	static USize Room (uint64_t payload)
	{
		return USize ((payload >> 32) & simdjson::internal::JSON_COUNT_MASK);
	}

	// A text's bytes follow its length in the document's string buffer.
	std::string_view Text (uint64_t word) const
	{
		const uint8_t* at = strings + (word & simdjson::internal::JSON_VALUE_MASK);
		uint32_t length = 0;
		std::memcpy (&length, at, sizeof (length));
		return std::string_view (reinterpret_cast<const char*> (at + sizeof (length)), length);
	}

	const uint64_t* tape;
	const uint8_t*  strings;
	TreeWatcher&    watcher;
};

// One parser whose buffers outlive a text; a reader that finds it taken (on another thread, or a
// handler reading a text of its own) takes a parser of its own.
std::atomic<bool>     sharedParserTaken { false };
simdjson::dom::parser sharedParser;

bool ReadWith (simdjson::dom::parser& parser, std::string_view text, Events& handler, bool& read)
{
	simdjson::dom::element root;
	read = parser.parse (text.data (), text.size ()).get (root) == simdjson::SUCCESS;
	return read && Walker (handler).Walk (root);
}

// Runs a read with the shared parser when it is free, else with one of its own.
template <typename Read>
auto WithParser (Read&& read)
{
	if (bool expected = false; sharedParserTaken.compare_exchange_strong (expected, true, std::memory_order_acquire)) {
		struct Release {
			~Release ()
			{
				if (sharedParser.capacity () > RetainedCapacity)
					sharedParser = simdjson::dom::parser ();
				sharedParserTaken.store (false, std::memory_order_release);
			}
		} release;
		return read (sharedParser);
	}
	simdjson::dom::parser parser;
	return read (parser);
}

}

bool ReadValueTree (std::string_view text, ObjectState::Value& root, TreeWatcher& watcher, size_t storageBeyond)
{
	return WithParser ([&] (simdjson::dom::parser& parser) {
		simdjson::dom::element document;
		const bool copy = storageBeyond < simdjson::SIMDJSON_PADDING;
		if (parser.parse (text.data (), text.size (), copy).get (document) != simdjson::SUCCESS)
			return false;
		size_t at = 1;		// the root value follows the tape's first word
		const char rootKind = char (parser.doc.tape[at] >> 56);
		if (rootKind != '{' && rootKind != '[') {
			root = TreeBuilder (parser.doc, watcher).Build (at, 0);
			return true;
		}
		// A tree is made in an arena of its own, which its root takes along once it is complete.
		Impl::TreeArenaScope arena;
		ObjectState::Value read = TreeBuilder (parser.doc, watcher).Build (at, 0);
		arena.HandTo (read);
		root = std::move (read);
		return true;
	});
}

bool ReadEvents (std::string_view text, Events& handler)
{
	bool read = false;
	const bool result = WithParser ([&] (simdjson::dom::parser& parser) { return ReadWith (parser, text, handler, read); });
	if (read)
		return result;
	return nlohmann::json::sax_parse (text.begin (), text.end (), &handler);
}

}
