// JSON::JDOMParser over the one JSON library.
#include "JSON/JDOM.hpp"

#include "GSRoot/JsonEvents.hpp"
#include "HTTP/Client.hpp"

#include <nlohmann/json.hpp>

#include <vector>

namespace JSON {

namespace {

// Builds the value tree straight from the parser's events; no intermediate document is made.
class TreeBuilder : public GS::JsonText::Events {
public:
	ValueRef TakeRoot () { return std::move (root); }
	const std::string& GetError () const { return error; }

	bool null () override { return Add (std::make_shared<NullValue> ()); }
	bool boolean (bool value) override { return Add (std::make_shared<BoolValue> (value)); }
	// Each number is held as a double, so an integer beyond 2^53 can lose its last digits:
	// 9007199254740993 is stored as 9007199254740992.
	bool number_integer (number_integer_t value) override { return AddNumber (static_cast<double> (value)); }
	bool number_unsigned (number_unsigned_t value) override { return AddNumber (static_cast<double> (value)); }
	bool number_float (number_float_t value, const string_t&) override { return AddNumber (value); }
	bool string (string_t& value) override { return Add (std::make_shared<StringValue> (GS::UniString (value))); }
	bool binary (binary_t&) override { return Fail ("binary values are not JSON"); }

	bool start_object (std::size_t) override { return Open (std::make_shared<ObjectValue> ()); }
	bool key (string_t& name) override
	{
		// One pending name is enough for any depth: Add uses it as soon as the member's value
		// begins, before a nested object can report keys of its own.
		pendingKey = GS::UniString (name);
		return true;
	}
	bool end_object () override { return Close (); }

	bool start_array (std::size_t) override { return Open (std::make_shared<ArrayValue> ()); }
	bool end_array () override { return Close (); }

	bool parse_error (std::size_t, const std::string&, const nlohmann::detail::exception& ex) override
	{
		return Fail (ex.what ());
	}

private:
	bool AddNumber (double value) { return Add (std::make_shared<NumberValue> (value)); }

	// Puts a finished scalar or a newly opened container into the innermost open container, or
	// makes it the root when none is open. For {"a":[1,2]} the object becomes the root, the array
	// joins it under "a", and 1 and 2 then go to the array.
	bool Add (ValueRef value)
	{
		if (open.empty ()) {
			root = std::move (value);
		} else if (open.back ()->GetType () == Value::Type::Array) {
			static_cast<ArrayValue&> (*open.back ()).Add (std::move (value));
		} else {
			static_cast<ObjectValue&> (*open.back ()).AddMember (pendingKey, std::move (value));
		}
		return true;
	}

	bool Open (const ValueRef& container)
	{
		// Only containers count towards the depth. With MaxDepth of them already open the next is
		// refused, while a scalar at that level still passes.
		if (open.size () >= JDOMParser::MaxDepth)
			return Fail ("JSON nesting is too deep");
		// Attach first, push second: Add looks at the back of the stack, so a container pushed
		// earlier would be added to itself. The parent and the stack share the container, which is
		// filled afterwards.
		Add (container);
		open.push_back (container);
		return true;
	}

	bool Close ()
	{
		open.pop_back ();
		return true;
	}

	bool Fail (const std::string& reason)
	{
		// Returning false stops the parse; the reason is kept here for Parse to put in its
		// exception.
		error = reason;
		return false;
	}

	ValueRef root;
	// Containers begun but not yet ended, outermost first.
	std::vector<ValueRef> open;
	GS::UniString pendingKey;
	std::string error;
};

std::string ReadBody (HTTP::Client::BodyChannel& body)
{
	std::string text;
	char buffer[16384];
	while (USize count = body.Read (buffer, sizeof (buffer))) {
		// Tested before appending, so the text never grows past the limit; a body of exactly
		// MaxBodySize bytes is accepted.
		if (text.size () + count > JDOMParser::MaxBodySize)
			throw JSONException ("JSON body is too large.");
		text.append (buffer, count);
	}
	return text;
}

}

ValueRef JDOMParser::Parse (std::string_view text) const
{
	TreeBuilder builder;
	bool parsed = false;
	try {
		parsed = GS::JsonText::ReadEvents (text, builder);
	} catch (const nlohmann::json::exception& ex) {
		throw JSONException (GS::UniString (std::string ("Invalid JSON: ") + ex.what ()));
	}
	if (!parsed)
		throw JSONException (GS::UniString ("Invalid JSON: " + builder.GetError ()));
	return builder.TakeRoot ();
}

ValueRef JDOMParser::Parse (const GS::UniString& text) const
{
	// The UTF-8 temporary lives until the full expression ends, so the view stays valid for the
	// whole parse.
	return Parse (std::string_view (text.ToUTF8 ()));
}

ValueRef JDOMParser::Parse (HTTP::Client::BodyChannel& body) const
{
	return Parse (std::string_view (ReadBody (body)));
}

}
