// The JSON text form of GS::ObjectState: a streaming reader and writer.
#include "GSRoot/ObjectStateJSON.hpp"
#include "GSRoot/JsonEvents.hpp"

#include "Utf.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#if defined (__linux__)
#include <sys/mman.h>
#endif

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

// Room enough for any real WriteJsonReal writes.
constexpr size_t WrittenRealRoom = 32;

// Writes the decimal digits of a value below 10^17 (at least one), answering the end.
char* WriteDigits (char* out, uint64_t value)
{
	return std::to_chars (out, out + 20, value).ptr;
}

// The shortest form of a real of at most six decimals below 10^7, as std::to_chars writes it, or
// nullptr for any other real. Such a real is the double nearest to n / 10^6 for an integer n, and
// below 10^7 two decimals of at most seven decimals lie further apart than the real's rounding
// interval is wide, so n without its trailing zeros is the one shortest form of the real. std::to_chars
// then writes it in fixed or exponent notation, whichever is shorter, fixed on a tie.
char* WriteShortDecimalReal (char* out, double value)
{
	constexpr double Scale = 1e6;
	const double magnitude = std::fabs (value);
	if (!(magnitude < 1e7) || magnitude == 0.0)
		return nullptr;
	const double scaled = std::nearbyint (magnitude * Scale);
	if (scaled / Scale != magnitude)
		return nullptr;
	uint64_t digits = static_cast<uint64_t> (scaled);
	int exponent = -6;		// the value is digits * 10^exponent
	while (digits % 10 == 0) {
		digits /= 10;
		++exponent;
	}
	char text[20];
	const int length = int (WriteDigits (text, digits) - text);
	const int scientificExponent = length - 1 + exponent;
	const int absoluteExponent = scientificExponent < 0 ? -scientificExponent : scientificExponent;
	const int fixedLength = exponent >= 0 ? length + exponent : (length > -exponent ? length + 1 : 2 - exponent);
	const int scientificLength = length + (length > 1 ? 1 : 0) + 2 + (absoluteExponent >= 100 ? 3 : 2);
	if (std::signbit (value))
		*out++ = '-';
	if (fixedLength <= scientificLength) {
		if (exponent >= 0) {
			std::memcpy (out, text, size_t (length));
			out += length;
			std::memset (out, '0', size_t (exponent));
			return out + exponent;
		}
		const int fraction = -exponent;
		if (length > fraction) {
			std::memcpy (out, text, size_t (length - fraction));
			out += length - fraction;
			*out++ = '.';
			std::memcpy (out, text + (length - fraction), size_t (fraction));
			return out + fraction;
		}
		*out++ = '0';
		*out++ = '.';
		std::memset (out, '0', size_t (fraction - length));
		out += fraction - length;
		std::memcpy (out, text, size_t (length));
		return out + length;
	}
	*out++ = text[0];
	if (length > 1) {
		*out++ = '.';
		std::memcpy (out, text + 1, size_t (length - 1));
		out += length - 1;
	}
	*out++ = 'e';
	*out++ = scientificExponent < 0 ? '-' : '+';
	if (absoluteExponent < 10)
		*out++ = '0';
	return std::to_chars (out, out + 4, absoluteExponent).ptr;
}

// The shortest form that reads back as the same double; a whole number keeps ".0" so that it
// reads back as a real. JSON has no NaN or infinity. Answers the end of what it wrote.
char* WriteJsonReal (char* out, double value)
{
	if (!std::isfinite (value)) {
		std::memcpy (out, "null", 4);
		return out + 4;
	}
	// A whole number of at most four digits is its shortest form (no exponent form is as short):
	// written as an integer, it skips the general conversion.
	if (value > -1e4 && value < 1e4) {
		const int whole = static_cast<int> (value);
		if (static_cast<double> (whole) == value) {
			if (whole == 0 && std::signbit (value))
				*out++ = '-';
			out = std::to_chars (out, out + WrittenRealRoom, whole).ptr;
			std::memcpy (out, ".0", 2);
			return out + 2;
		}
	}
	char* const start = out;
	if (char* written = WriteShortDecimalReal (out, value))
		out = written;
	else
		out = std::to_chars (out, out + WrittenRealRoom, value).ptr;
	const std::string_view digits (start, static_cast<size_t> (out - start));
	if (digits.find_first_of (".e") == std::string_view::npos) {
		std::memcpy (out, ".0", 2);
		out += 2;
	}
	return out;
}

// Whether a text is written as it is: ASCII with nothing to escape. Looks at eight bytes at a time.
bool IsPlainAscii (std::string_view s)
{
	constexpr uint64_t Ones = 0x0101010101010101ull;
	constexpr uint64_t Highs = 0x8080808080808080ull;
	const char* p = s.data ();
	size_t n = s.size ();
	for (; n >= 8; p += 8, n -= 8) {
		uint64_t word = 0;
		std::memcpy (&word, p, 8);
		const uint64_t control = (word - Ones * 0x20) & ~word;
		const uint64_t quote = (word ^ (Ones * '"'));
		const uint64_t backslash = (word ^ (Ones * '\\'));
		const uint64_t quoteFound = (quote - Ones) & ~quote;
		const uint64_t backslashFound = (backslash - Ones) & ~backslash;
		if ((word | control | quoteFound | backslashFound) & Highs)
			return false;
	}
	for (; n > 0; ++p, --n) {
		const unsigned char c = static_cast<unsigned char> (*p);
		if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
			return false;
	}
	return true;
}

// Writes straight into the text: no document in between, so a large answer is written in one
// linear pass without a second copy of the tree. The text is written through a cursor into room
// made ahead, so that each piece costs a copy, not a capacity check and a terminator.
class Writer {
public:
	explicit Writer (int indent) : indent (indent) {}

	std::string Take ()
	{
		text.resize (out != nullptr ? Used () : 0);
		return std::move (text);
	}

	void WriteObject (const ObjectState& state)
	{
		const UIndex count = state.GetFieldCount ();
		if (count == 0) {
			Put ("{}");
			return;
		}
		Put ('{');
		++depth;
		for (UIndex i = 0; i < count; ++i) {
			if (i > 0)
				Put (',');
			NewLine ();
			WriteString (state.GetFieldName (i));
			if (indent >= 0)
				Put (": ");
			else
				Put (':');
			WriteValue (state.GetFieldValue (i));
		}
		--depth;
		NewLine ();
		Put ('}');
	}

private:
	size_t Used () const { return size_t (out - text.data ()); }

	// Makes room for bytes more at the cursor.
	void Room (size_t bytes)
	{
		if (size_t (limit - out) < bytes)
			Grow (bytes);
	}

	void Grow (size_t bytes)
	{
		const size_t used = out != nullptr ? Used () : 0;
		const size_t size = std::max (text.size () * 2, used + bytes + 256);
		// The room is made before it is first touched, so that a large text's pages can be huge
		// ones: tens of megabytes of answer otherwise cost a page fault every 4 kB.
		text.reserve (size);
		AdviseHugePages (text.data (), text.capacity ());
		text.resize (size);
		out = text.data () + used;
		limit = text.data () + text.size ();
	}

	static void AdviseHugePages (char* data, size_t bytes)
	{
#if defined (__linux__) && defined (MADV_HUGEPAGE)
		constexpr uintptr_t HugePage = uintptr_t (2) << 20;
		const uintptr_t first = (reinterpret_cast<uintptr_t> (data) + HugePage - 1) & ~(HugePage - 1);
		const uintptr_t last = (reinterpret_cast<uintptr_t> (data) + bytes) & ~(HugePage - 1);
		if (last > first)
			madvise (reinterpret_cast<void*> (first), last - first, MADV_HUGEPAGE);	// only advice: nothing to do when refused
#else
		(void) data;
		(void) bytes;
#endif
	}

	void Put (char c)
	{
		Room (1);
		*out++ = c;
	}

	void Put (std::string_view piece)
	{
		Room (piece.size ());
		std::memcpy (out, piece.data (), piece.size ());
		out += piece.size ();
	}

	void WriteValue (const ObjectState::Value& value)
	{
		switch (value.GetType ()) {
			case ObjectState::Type::Bool:		Put (*value.GetBool () ? std::string_view ("true") : std::string_view ("false")); break;
			case ObjectState::Type::Integer:	WriteInteger (*value.GetInteger ()); break;
			case ObjectState::Type::Real:		WriteReal (*value.GetReal ()); break;
			case ObjectState::Type::String:		WriteString (*value.GetString ()); break;
			case ObjectState::Type::Object:		WriteObject (*value.GetObject ()); break;
			case ObjectState::Type::List:		WriteList (*value.GetList ()); break;
			default:							Put ("null"); break;
		}
	}

	void WriteList (const ObjectState::List& list)
	{
		if (list.empty ()) {
			Put ("[]");
			return;
		}
		Put ('[');
		++depth;
		for (size_t i = 0; i < list.size (); ++i) {
			if (i > 0)
				Put (',');
			NewLine ();
			WriteValue (list[i]);
		}
		--depth;
		NewLine ();
		Put (']');
	}

	void NewLine ()
	{
		if (indent < 0)
			return;
		const size_t spaces = static_cast<size_t> (indent) * depth;
		Room (spaces + 1);
		*out++ = '\n';
		std::memset (out, ' ', spaces);
		out += spaces;
	}

	void WriteInteger (Int64 value)
	{
		Room (24);
		out = std::to_chars (out, out + 24, value).ptr;
	}

	void WriteReal (double value)
	{
		Room (WrittenRealRoom);
		if (realTexts == nullptr && ++realsWritten < RealTextsAfter) {
			out = WriteJsonReal (out, value);
			return;
		}
		if (realTexts == nullptr)
			realTexts = std::make_unique<RealText[]> (RealTextSlots);
		uint64_t bits = 0;
		std::memcpy (&bits, &value, sizeof (bits));
		RealText& slot = realTexts[(bits * 0x9E3779B97F4A7C15ull) >> (64 - RealTextBits)];
		if (slot.length != 0 && slot.bits == bits) {
			std::memcpy (out, slot.text, sizeof (slot.text));
			out += slot.length;
			return;
		}
		char* const start = out;
		out = WriteJsonReal (out, value);
		const size_t length = size_t (out - start);
		if (length <= sizeof (slot.text)) {
			slot.bits = bits;
			slot.length = static_cast<uint8_t> (length);
			std::memcpy (slot.text, start, length);
		}
	}

	void WriteString (std::string_view value)
	{
		if (IsPlainAscii (value)) {
			Room (value.size () + 2);
			*out++ = '"';
			std::memcpy (out, value.data (), value.size ());
			out += value.size ();
			*out++ = '"';
			return;
		}
		WriteEscapedString (value);
	}

	void WriteEscapedString (std::string_view value)
	{
		std::string sanitized;
		std::string_view s = value;
		if (!Utf::IsValidUtf8 (s)) {
			sanitized = Utf::SanitizeUtf8 (s);
			s = sanitized;
		}
		Put ('"');
		size_t plainStart = 0;
		for (size_t i = 0; i < s.size (); ++i) {
			const unsigned char c = static_cast<unsigned char> (s[i]);
			if (c >= 0x20 && c != '"' && c != '\\')
				continue;
			Put (s.substr (plainStart, i - plainStart));
			Escape (c);
			plainStart = i + 1;
		}
		Put (s.substr (plainStart));
		Put ('"');
	}

	void Escape (unsigned char c)
	{
		static constexpr char Hex[] = "0123456789abcdef";
		switch (c) {
			case '"':	Put ("\\\""); break;
			case '\\':	Put ("\\\\"); break;
			case '\b':	Put ("\\b"); break;
			case '\f':	Put ("\\f"); break;
			case '\n':	Put ("\\n"); break;
			case '\r':	Put ("\\r"); break;
			case '\t':	Put ("\\t"); break;
			default: {
				const char escaped[] = { '\\', 'u', '0', '0', Hex[c >> 4], Hex[c & 0xF] };
				Put (std::string_view (escaped, sizeof (escaped)));
				break;
			}
		}
	}

	// The reals of a large answer repeat (the vertices its bodies share, the levels of a story):
	// the texts of those written last are kept by their bits, so that a repeated one is copied,
	// not converted again. A real's text depends on its bits alone. Small answers skip the table.
	struct RealText {
		uint64_t bits;
		uint8_t  length;	// 0: empty
		char     text[23];
	};
	static_assert (sizeof (RealText::text) < WrittenRealRoom);
	static constexpr size_t RealTextBits = 12;
	static constexpr size_t RealTextSlots = size_t (1) << RealTextBits;
	static constexpr size_t RealTextsAfter = 256;

	int    indent;
	size_t depth = 0;
	std::string text;
	char*  out = nullptr;
	char*  limit = nullptr;
	size_t realsWritten = 0;
	std::unique_ptr<RealText[]> realTexts;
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
	return writer.Take ();
}

}
