// Well-formed text through simdjson, everything else through the JSON library's own parser.
//
// simdjson accepts a subset of what the library accepts (it refuses a byte-order mark and integers
// beyond 64 bits, which the library reads) and reads every accepted text to the same values, so a
// text it refuses is handed to the library untouched, and only the library words a fault.
#include "GSRoot/JsonEvents.hpp"

#include <simdjson.h>

#include <atomic>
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

}

bool ReadEvents (std::string_view text, Events& handler)
{
	bool read = false;
	bool result = false;
	if (bool expected = false; sharedParserTaken.compare_exchange_strong (expected, true, std::memory_order_acquire)) {
		struct Release {
			~Release ()
			{
				if (sharedParser.capacity () > RetainedCapacity)
					sharedParser = simdjson::dom::parser ();
				sharedParserTaken.store (false, std::memory_order_release);
			}
		} release;
		result = ReadWith (sharedParser, text, handler, read);
	} else {
		simdjson::dom::parser parser;
		result = ReadWith (parser, text, handler, read);
	}
	if (read)
		return result;
	return nlohmann::json::sax_parse (text.begin (), text.end (), &handler);
}

}
