// Well-formed text through simdjson, everything else through the JSON library's own parser.
//
// simdjson accepts a subset of what the library accepts (it refuses a byte-order mark and integers
// beyond 64 bits, which the library reads) and reads every accepted text to the same values, so a
// text it refuses is handed to the library untouched, and only the library words a fault.
#include "GSRoot/JsonEvents.hpp"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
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

// Builds the tree from simdjson's document directly. The recursion is bounded as the walker's is.
class TreeBuilder {
public:
	explicit TreeBuilder (TreeWatcher& watcher) : watcher (watcher) {}

	ObjectState::Value Build (simdjson::dom::element element, size_t open)
	{
		using Type = simdjson::dom::element_type;
		switch (element.type ()) {
			case Type::ARRAY: {
				watcher.ContainerOpened (open);
				const simdjson::dom::array array = element.get_array ().value_unsafe ();
				ObjectState::Value made = ObjectState::Value::ListWithRoom (Room (array.size ()));
				ObjectState::List& list = *made.GetList ();
				for (const simdjson::dom::element item : array)
					list.push_back (Build (item, open + 1));
				return made;
			}
			case Type::OBJECT: {
				watcher.ContainerOpened (open);
				const simdjson::dom::object object = element.get_object ().value_unsafe ();
				ObjectState::Value made = ObjectState::Value::ObjectWithRoom (Room (object.size ()));
				ObjectState& fields = *made.GetObject ();
				for (const simdjson::dom::key_value_pair field : object)
					AddReadField (fields, std::string (field.key), Build (field.value, open + 1));
				return made;
			}
			case Type::INT64:
				return ObjectState::Value (Int64 (element.get_int64 ().value_unsafe ()));
			case Type::UINT64: {
				const uint64_t value = element.get_uint64 ().value_unsafe ();
				if (value > uint64_t (std::numeric_limits<Int64>::max ()))
					watcher.IntegerBeyondInt64 ();
				return ObjectState::Value (UInt64 (value));
			}
			case Type::DOUBLE:
				return ObjectState::Value (element.get_double ().value_unsafe ());
			case Type::STRING:
				return ObjectState::Value (element.get_string ().value_unsafe ());
			case Type::BOOL:
				return ObjectState::Value (element.get_bool ().value_unsafe ());
			case Type::NULL_VALUE:
				return ObjectState::Value ();
		}
		return ObjectState::Value ();
	}

private:
	static USize Room (size_t size)
	{
		return USize (std::min<size_t> (size, std::numeric_limits<USize>::max () - 1));
	}

	TreeWatcher& watcher;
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

bool ReadValueTree (std::string_view text, ObjectState::Value& root, TreeWatcher& watcher)
{
	return WithParser ([&] (simdjson::dom::parser& parser) {
		simdjson::dom::element document;
		if (parser.parse (text.data (), text.size ()).get (document) != simdjson::SUCCESS)
			return false;
		root = TreeBuilder (watcher).Build (document, 0);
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
