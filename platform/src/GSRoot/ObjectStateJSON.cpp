// The JSON text form of GS::ObjectState: a streaming reader and writer.
#include "GSRoot/ObjectStateJSON.hpp"
#include "GSRoot/JsonEvents.hpp"

#include "Utf.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <string_view>
#include <vector>

namespace GS {

namespace {

// Bounds the nesting of outside input, so that neither building nor destroying the tree can
// exhaust the stack.
constexpr size_t MaxDepth = 512;

// Builds the tree straight from the parser's events: no intermediate document, no quadratic
// member look-ups.
class Builder : public JsonText::Events {
public:
	ObjectState root;
	std::string error;
	bool started = false;

	bool null () override { return Put (ObjectState::Value ()); }
	bool boolean (bool value) override { return Put (ObjectState::Value (value)); }
	bool number_integer (number_integer_t value) override { return Put (ObjectState::Value (static_cast<Int64> (value))); }
	bool number_unsigned (number_unsigned_t value) override { return Put (ObjectState::Value (static_cast<UInt64> (value))); }
	bool number_float (number_float_t value, const string_t&) override { return Put (ObjectState::Value (static_cast<double> (value))); }
	bool string (string_t& value) override { return Put (ObjectState::Value (std::move (value))); }
	bool binary (binary_t&) override { return Fail ("binary values are not JSON"); }

	bool start_object (std::size_t size) override
	{
		if (stack.empty ()) {
			if (started)
				return Fail ("more than one root value");
			started = true;
			stack.push_back ({ &root, nullptr, {} });
			return true;
		}
		ObjectState::Value* slot = NewSlot (ObjectState::Value::ObjectWithRoom (RoomFor (size, 4)));
		return slot != nullptr && Push ({ slot->GetObject (), nullptr, {} });
	}

	bool start_array (std::size_t size) override
	{
		if (stack.empty ())
			return Fail ("the root is not an object");
		ObjectState::Value* slot = NewSlot (ObjectState::Value::ListWithRoom (RoomFor (size, 0)));
		return slot != nullptr && Push ({ nullptr, slot->GetList (), {} });
	}

	bool key (string_t& name) override
	{
		stack.back ().key = std::move (name);
		return true;
	}

	bool end_object () override { stack.pop_back (); return true; }
	bool end_array () override { stack.pop_back (); return true; }

	bool parse_error (std::size_t, const std::string&, const nlohmann::detail::exception& ex) override
	{
		return Fail (ex.what ());
	}

private:
	struct Frame {
		ObjectState*       object;
		ObjectState::List* list;
		std::string        key;
	};

	// The size the reader tells (none from the library's own parser), or a start.
	static USize RoomFor (std::size_t size, USize unknown)
	{
		if (size == std::size_t (-1))
			return unknown;
		return USize (std::min<std::size_t> (size, std::numeric_limits<USize>::max () - 1));
	}

	bool Fail (const std::string& message)
	{
		if (error.empty ())
			error = message;
		return false;
	}

	bool Push (Frame&& frame)
	{
		if (stack.size () >= MaxDepth)
			return Fail ("nesting deeper than " + std::to_string (MaxDepth) + " levels");
		stack.push_back (std::move (frame));
		return true;
	}

	// Stores a value in the current container and answers where it lives.
	ObjectState::Value* NewSlot (ObjectState::Value&& value)
	{
		if (stack.empty ()) {
			Fail ("the root is not an object");
			return nullptr;
		}
		Frame& top = stack.back ();
		if (top.object != nullptr)
			return &AddReadField (*top.object, std::move (top.key), std::move (value));
		top.list->push_back (std::move (value));
		return &top.list->back ();
	}

	bool Put (ObjectState::Value&& value) { return NewSlot (std::move (value)) != nullptr; }

	std::vector<Frame> stack;
};

// Writes straight into the text: no document in between, so a large answer is written in one
// linear pass without a second copy of the tree.
class Writer {
public:
	explicit Writer (int indent) : indent (indent) {}

	std::string text;

	void WriteObject (const ObjectState& state)
	{
		const UIndex count = state.GetFieldCount ();
		if (count == 0) {
			text += "{}";
			return;
		}
		text += '{';
		++depth;
		for (UIndex i = 0; i < count; ++i) {
			if (i > 0)
				text += ',';
			NewLine ();
			WriteString (state.GetFieldName (i));
			text += indent >= 0 ? ": " : ":";
			WriteValue (state.GetFieldValue (i));
		}
		--depth;
		NewLine ();
		text += '}';
	}

private:
	void WriteValue (const ObjectState::Value& value)
	{
		switch (value.GetType ()) {
			case ObjectState::Type::Bool:		text += *value.GetBool () ? "true" : "false"; break;
			case ObjectState::Type::Integer:	WriteInteger (*value.GetInteger ()); break;
			case ObjectState::Type::Real:		WriteReal (*value.GetReal ()); break;
			case ObjectState::Type::String:		WriteString (*value.GetString ()); break;
			case ObjectState::Type::Object:		WriteObject (*value.GetObject ()); break;
			case ObjectState::Type::List:		WriteList (*value.GetList ()); break;
			default:							text += "null"; break;
		}
	}

	void WriteList (const ObjectState::List& list)
	{
		if (list.empty ()) {
			text += "[]";
			return;
		}
		text += '[';
		++depth;
		for (size_t i = 0; i < list.size (); ++i) {
			if (i > 0)
				text += ',';
			NewLine ();
			WriteValue (list[i]);
		}
		--depth;
		NewLine ();
		text += ']';
	}

	void NewLine ()
	{
		if (indent < 0)
			return;
		text += '\n';
		text.append (static_cast<size_t> (indent) * depth, ' ');
	}

	void WriteInteger (Int64 value)
	{
		char buffer[24];
		const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
		text.append (buffer, result.ptr);
	}

	// The shortest form that reads back as the same double; a whole number keeps ".0" so that
	// it reads back as a real. JSON has no NaN or infinity.
	void WriteReal (double value)
	{
		if (!std::isfinite (value)) {
			text += "null";
			return;
		}
		char buffer[32];
		const auto result = std::to_chars (buffer, buffer + sizeof (buffer), value);
		const std::string_view digits (buffer, static_cast<size_t> (result.ptr - buffer));
		text += digits;
		if (digits.find_first_of (".e") == std::string_view::npos)
			text += ".0";
	}

	void WriteString (const std::string& value)
	{
		std::string sanitized;
		std::string_view s = value;
		if (!Utf::IsValidUtf8 (s)) {
			sanitized = Utf::SanitizeUtf8 (s);
			s = sanitized;
		}
		text += '"';
		size_t plainStart = 0;
		for (size_t i = 0; i < s.size (); ++i) {
			const unsigned char c = static_cast<unsigned char> (s[i]);
			if (c >= 0x20 && c != '"' && c != '\\')
				continue;
			text.append (s, plainStart, i - plainStart);
			Escape (c);
			plainStart = i + 1;
		}
		text.append (s, plainStart);
		text += '"';
	}

	void Escape (unsigned char c)
	{
		static constexpr char Hex[] = "0123456789abcdef";
		switch (c) {
			case '"':	text += "\\\""; break;
			case '\\':	text += "\\\\"; break;
			case '\b':	text += "\\b"; break;
			case '\f':	text += "\\f"; break;
			case '\n':	text += "\\n"; break;
			case '\r':	text += "\\r"; break;
			case '\t':	text += "\\t"; break;
			default:
				text += "\\u00";
				text += Hex[c >> 4];
				text += Hex[c & 0xF];
				break;
		}
	}

	int indent;
	size_t depth = 0;
};

}

bool ObjectStateFromJSON (std::string_view text, ObjectState& out, std::string* error)
{
	Builder builder;
	const bool parsed = JsonText::ReadEvents (text, builder);
	if (parsed && !builder.started)
		builder.error = "the root is not an object";
	if (!parsed || !builder.started) {
		if (error != nullptr)
			*error = builder.error.empty () ? "malformed JSON" : builder.error;
		return false;
	}
	out = std::move (builder.root);
	return true;
}

std::string ObjectStateToJSON (const ObjectState& state, int indent)
{
	Writer writer (indent);
	writer.WriteObject (state);
	return std::move (writer.text);
}

}
