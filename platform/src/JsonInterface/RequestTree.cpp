// Request text to GS::ObjectState in one pass, and the library's tree to GS::ObjectState.
#include "JsonInterface/RequestTree.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/JsonEvents.hpp"
#include "StandIn/MainLoop.hpp"

#include <algorithm>
#include <limits>
#include <vector>

namespace acstub::JsonInterface {

namespace {

// How often, in containers read, the reader looks whether the host is stopping.
constexpr size_t StopCheckInterval = 1 << 16;
// A number far longer than this is quoted only by its start.
constexpr size_t QuotedTokenLength = 40;

std::string QuotedToken (const std::string& token)
{
	if (token.size () <= QuotedTokenLength)
		return "'" + token + "'";
	return "'" + token.substr (0, QuotedTokenLength) + "...'";
}

GS::ObjectState::Value RequestValueOf (const Json& json);

GS::ObjectState::List RequestListOf (const Json& array)
{
	GS::ObjectState::List list;
	list.reserve (array.size ());
	for (const Json& item : array)
		list.push_back (RequestValueOf (item));
	return list;
}

// The request was parsed with a nesting limit, so this recursion is bounded.
GS::ObjectState::Value RequestValueOf (const Json& json)
{
	switch (json.type ()) {
		case Json::value_t::boolean:			return GS::ObjectState::Value (json.get<bool> ());
		case Json::value_t::number_integer:		return GS::ObjectState::Value (json.get<Int64> ());
		case Json::value_t::number_unsigned:	return GS::ObjectState::Value (json.get<UInt64> ());
		case Json::value_t::number_float:		return GS::ObjectState::Value (json.get<double> ());
		case Json::value_t::string:				return GS::ObjectState::Value (json.get_ref<const std::string&> ());
		case Json::value_t::object:				return GS::ObjectState::Value (ObjectStateOf (json));
		case Json::value_t::array:				return GS::ObjectState::Value (RequestListOf (json));
		default:								return GS::ObjectState::Value ();
	}
}

// Builds the tree from the reading events. A repeated key keeps its first place and takes the
// last value, as the reader into the library's tree keeps it.
class TreeReader : public GS::JsonText::Events {
public:
	explicit TreeReader (size_t bodySize) : bodySize (bodySize) {}

	RequestTree tree;

	bool null () override { Place (GS::ObjectState::Value ()); return true; }
	bool boolean (bool value) override { Place (value); return true; }
	bool number_integer (number_integer_t value) override { Place (Int64 (value)); return true; }
	bool number_unsigned (number_unsigned_t value) override
	{
		if (value > UInt64 (std::numeric_limits<Int64>::max ()))
			tree.exact = false;
		Place (UInt64 (value));
		return true;
	}
	bool number_float (number_float_t value, const string_t&) override { Place (double (value)); return true; }
	bool string (string_t& value) override { Place (std::move (value)); return true; }
	bool binary (binary_t&) override { return false; }	// only binary formats have these

	bool start_object (std::size_t size) override
	{
		count.Enter (open.size ());
		const USize room = size != std::size_t (-1) ? USize (std::min<std::size_t> (size, MaxRoom)) : SmallRoom;
		GS::ObjectState* object = Place (GS::ObjectState::Value::ObjectWithRoom (room)).GetObject ();
		open.push_back ({ object, nullptr, {} });
		return true;
	}
	bool key (string_t& name) override
	{
		open.back ().key = std::move (name);
		return true;
	}
	bool end_object () override
	{
		open.pop_back ();
		return true;
	}
	bool start_array (std::size_t size) override
	{
		count.Enter (open.size ());
		const USize room = size != std::size_t (-1) ? USize (std::min<std::size_t> (size, MaxRoom)) : 0;
		GS::ObjectState::List* list = Place (GS::ObjectState::Value::ListWithRoom (room)).GetList ();
		open.push_back ({ nullptr, list, {} });
		return true;
	}
	bool end_array () override
	{
		open.pop_back ();
		return true;
	}

	bool parse_error (std::size_t position, const std::string& token, const nlohmann::detail::exception& error) override
	{
		ThrowNotJson (position, token, dynamic_cast<const nlohmann::detail::out_of_range*> (&error) != nullptr, bodySize);
	}

private:
	// Objects and lists whose size the reader tells are made with room for all their members; the
	// rest start small. Either way a container stays where it is while the one holding it grows.
	static constexpr USize SmallRoom = 4;
	static constexpr std::size_t MaxRoom = std::numeric_limits<USize>::max () - 1;

	// A container being read.
	struct Open {
		GS::ObjectState*       object;
		GS::ObjectState::List* list;
		std::string            key;		// an object's name for the value that comes next
	};

	GS::ObjectState::Value& Place (GS::ObjectState::Value&& value)
	{
		if (open.empty ()) {
			tree.root = std::move (value);
			return tree.root;
		}
		Open& parent = open.back ();
		if (parent.list != nullptr) {
			parent.list->push_back (std::move (value));
			return parent.list->back ();
		}
		return AddReadField (*parent.object, std::move (parent.key), std::move (value));
	}

	size_t            bodySize;
	std::vector<Open> open;
	ContainerCount    count;
};

// The nesting limit, the stop check and the exactness of a tree read without events.
class RequestTreeWatcher : public GS::JsonText::TreeWatcher {
public:
	explicit RequestTreeWatcher (bool& exact) : exact (exact) {}

	void ContainerOpened (std::size_t openContainers) override { count.Enter (openContainers); }
	void IntegerBeyondInt64 () override { exact = false; }

private:
	bool&          exact;
	ContainerCount count;
};

}

void ContainerCount::Enter (size_t openContainers)
{
	if (openContainers > size_t (MaxNestingDepth))
		throw RequestError { APIERR_BADPARS, "The request is nested deeper than " + std::to_string (MaxNestingDepth) + " levels." };
	if (++containers % StopCheckInterval == 0 && IsHostStopRequested ())
		throw RequestError { APIERR_REFUSEDCMD, "Archicad is shutting down." };
}

// Syntax errors and numbers out of range alike: the request is not valid JSON.
void ThrowNotJson (size_t position, const std::string& token, bool numberOutOfRange, size_t bodySize)
{
	if (numberOutOfRange)
		throw RequestError { APIERR_BADPARS, "The request is not valid JSON: the number " + QuotedToken (token) + " is out of range." };
	if (position >= bodySize)
		throw RequestError { APIERR_BADPARS, "The request is not valid JSON: it ends before its JSON value does." };
	throw RequestError { APIERR_BADPARS, "The request is not valid JSON: unexpected input at byte " + std::to_string (position) + "." };
}

GS::ObjectState ObjectStateOf (const Json& object)
{
	GS::ObjectState state;
	for (const auto& [name, value] : object.items ())
		state.AddValue (GS::String (name), RequestValueOf (value));
	return state;
}

// A well-formed body is read straight from the fast parser's document; the reader with events
// serves the rest, and words what is wrong with it.
RequestTree ReadRequestTree (const std::string& body)
{
	RequestTree tree;
	RequestTreeWatcher watcher (tree.exact);
	if (GS::JsonText::ReadValueTree (body, tree.root, watcher, body.capacity () - body.size ()))
		return tree;
	TreeReader reader (body.size ());
	GS::JsonText::ReadEvents (body, reader);
	return std::move (reader.tree);
}

}
