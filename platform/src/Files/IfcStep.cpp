// The exchange file's grammar (ISO 10303-21): header and data sections, instances that may span
// lines, comments, strings with their escapes, and the check that every reference names an
// instance. The reader never recurses deeper than a bound, so a hostile file cannot exhaust the
// stack.
#include "Files/IfcStep.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace acstub::step {

namespace {

constexpr int MaxNesting = 64;

// The exchange file's character classes are ASCII's, whatever the process's locale.
bool IsSpace (char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsLetter (char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsLetterOrDigit (char c) { return IsLetter (c) || (c >= '0' && c <= '9'); }
char Upper (char c) { return c >= 'a' && c <= 'z' ? static_cast<char> (c - 'a' + 'A') : c; }

void AppendUtf8 (std::string& out, std::uint32_t point)
{
	if (point >= 0xD800 && point < 0xE000)
		point = 0xFFFD;
	if (point < 0x80) {
		out += static_cast<char> (point);
	} else if (point < 0x800) {
		out += static_cast<char> (0xC0 | (point >> 6));
		out += static_cast<char> (0x80 | (point & 0x3F));
	} else if (point < 0x10000) {
		out += static_cast<char> (0xE0 | (point >> 12));
		out += static_cast<char> (0x80 | ((point >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (point & 0x3F));
	} else if (point <= 0x10FFFF) {
		out += static_cast<char> (0xF0 | (point >> 18));
		out += static_cast<char> (0x80 | ((point >> 12) & 0x3F));
		out += static_cast<char> (0x80 | ((point >> 6) & 0x3F));
		out += static_cast<char> (0x80 | (point & 0x3F));
	} else {
		AppendUtf8 (out, 0xFFFD);
	}
}

bool HexDigits (std::string_view text, size_t at, size_t count, std::uint32_t& value)
{
	if (at + count > text.size ())
		return false;
	value = 0;
	for (size_t i = 0; i < count; ++i) {
		const char c = text[at + i];
		const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
		if (digit < 0)
			return false;
		value = value * 16 + static_cast<std::uint32_t> (digit);
	}
	return true;
}

// The string's contents between its quotes, '' already single, into UTF-8.
bool DecodeText (std::string_view raw, std::string& out)
{
	for (size_t i = 0; i < raw.size ();) {
		if (raw[i] != '\\') {
			out += raw[i++];
			continue;
		}
		const std::string_view rest = raw.substr (i);
		std::uint32_t value = 0;
		if (rest.starts_with ("\\\\")) {
			out += '\\';
			i += 2;
		} else if (rest.starts_with ("\\S\\") && rest.size () >= 4) {
			AppendUtf8 (out, static_cast<unsigned char> (rest[3]) + 128u);
			i += 4;
		} else if (rest.starts_with ("\\P") && rest.size () >= 4 && rest[3] == '\\') {
			i += 4;	// a code page switch: the text is read as ISO 8859-1 throughout
		} else if (rest.starts_with ("\\X\\") && HexDigits (rest, 3, 2, value)) {
			AppendUtf8 (out, value);
			i += 5;
		} else if (rest.starts_with ("\\X2\\") || rest.starts_with ("\\X4\\")) {
			const size_t digits = rest[2] == '2' ? 4 : 8;
			size_t at = 4;
			std::uint32_t pending = 0;	// a high surrogate waiting for its low one
			while (!rest.substr (at).starts_with ("\\X0\\")) {
				if (!HexDigits (rest, at, digits, value))
					return false;
				at += digits;
				if (digits == 4 && value >= 0xD800 && value < 0xDC00) {
					pending = value;
					continue;
				}
				if (digits == 4 && value >= 0xDC00 && value < 0xE000 && pending != 0)
					value = 0x10000 + ((pending - 0xD800) << 10) + (value - 0xDC00);
				pending = 0;
				AppendUtf8 (out, value);
			}
			i += at + 4;
		} else {
			return false;
		}
	}
	return true;
}

// Whether a number's text (sign, digits with a point, exponent) is below one in magnitude.
bool BelowOne (std::string_view number)
{
	const size_t mark = number.find_first_of ("Ee");
	const std::string_view mantissa = number.substr (0, mark);
	long long exponent = 0;
	if (mark != std::string_view::npos) {
		std::string_view power = number.substr (mark + 1);
		const bool negative = power.starts_with ('-');
		if (power.starts_with ('-') || power.starts_with ('+'))
			power.remove_prefix (1);
		// An exponent past any double's says which way on its own.
		if (std::from_chars (power.data (), power.data () + power.size (), exponent).ec != std::errc ())
			return negative;
		exponent = negative ? -exponent : exponent;
	}
	// The place of the first digit that is not zero, counted from the point: 1 for units.
	const size_t point = std::min (mantissa.find ('.'), mantissa.size ());
	const size_t first = mantissa.find_first_of ("123456789");
	if (first == std::string_view::npos)
		return true;
	const long long place = first < point ? static_cast<long long> (point - first) : -static_cast<long long> (first - point - 1);
	return place + exponent <= 0;
}

bool IsDigit (char c) { return c >= '0' && c <= '9'; }

}

NumberRead ReadNumber (std::string_view s, size_t& at, double& number, bool& real, std::string_view& spelled)
{
	const size_t start = at;
	if (at < s.size () && (s[at] == '+' || s[at] == '-'))
		++at;
	real = false;
	while (at < s.size () && (IsDigit (s[at]) || s[at] == '.' || s[at] == 'E' || s[at] == 'e' ||
							  ((s[at] == '+' || s[at] == '-') && (s[at - 1] == 'E' || s[at - 1] == 'e')))) {
		real = real || !IsDigit (s[at]);
		++at;
	}
	spelled = s.substr (start, at - start);
	if (spelled.starts_with ('+'))
		spelled.remove_prefix (1);
	if (spelled.empty () || !(IsDigit (spelled.front ()) || spelled.front () == '-'))
		return NumberRead::None;
	// from_chars reads the "C" locale's form whatever the process's locale, rounds once to the
	// nearest double, and takes neither "inf", "nan" nor hexadecimal.
	const auto [end, error] = std::from_chars (spelled.data (), spelled.data () + spelled.size (), number);
	if (end != spelled.data () + spelled.size () || (error != std::errc () && !(error == std::errc::result_out_of_range && BelowOne (spelled))))
		return NumberRead::Malformed;
	// A real too small for a double is zero; one too large for it is refused above.
	if (error != std::errc ())
		number = spelled.front () == '-' ? -0.0 : 0.0;
	return NumberRead::Read;
}

bool HasMoreDigitsThanADouble (std::string_view spelled)
{
	const std::string_view mantissa = spelled.substr (0, spelled.find_first_of ("Ee"));
	const size_t first = mantissa.find_first_of ("123456789");
	if (first == std::string_view::npos)
		return false;
	const size_t last = mantissa.find_last_of ("123456789");
	size_t digits = 0;
	for (size_t i = first; i <= last; ++i)
		digits += IsDigit (mantissa[i]) ? 1 : 0;
	return digits > 15;
}

std::optional<double> ShiftedDecimal (std::string_view spelled, int shift)
{
	const size_t mark = spelled.find_first_of ("Ee");
	long long exponent = 0;
	if (mark != std::string_view::npos) {
		std::string_view power = spelled.substr (mark + 1);
		if (power.starts_with ('+'))
			power.remove_prefix (1);
		if (std::from_chars (power.data (), power.data () + power.size (), exponent).ec != std::errc ())
			return std::nullopt;
	}
	// An exponent this far out gives zero or no double whatever the shift: it stays as it is.
	if (std::llabs (exponent) < 100000)
		exponent += shift;
	std::string moved (spelled.substr (0, mark));
	moved += 'e';
	moved += std::to_string (exponent);
	double value = 0.0;
	const auto [end, error] = std::from_chars (moved.data (), moved.data () + moved.size (), value);
	if (end != moved.data () + moved.size ())
		return std::nullopt;
	if (error != std::errc ())
		return BelowOne (moved) ? std::optional<double> (moved.front () == '-' ? -0.0 : 0.0) : std::nullopt;
	return value;
}

namespace {

class Reader {
public:
	explicit Reader (std::string_view text) : s (text) {}

	bool Run (File& file, std::string& problem)
	{
		target = &file;
		const bool ok = Exchange (file);
		if (!ok)
			problem = fault + " (line " + std::to_string (LineAt (faultAt)) + ")";
		return ok;
	}

	// Every reference of the instances, with the instance that makes it, in the file's order.
	const std::vector<std::pair<std::int64_t, std::int64_t>>& References () const { return references; }

private:
	std::string_view s;
	size_t           at = 0;
	std::string      fault;
	size_t           faultAt = 0;
	File*            target = nullptr;	// what holds the values read
	std::string      type;	// the instance's, before the file holds it
	std::string      typedName;	// a typed value's, before the file holds it
	std::string      decoded;	// a string's text with its escapes, before the file holds it
	std::int64_t     instanceId = -1;	// the instance being read, whose references are kept
	std::vector<std::pair<std::int64_t, std::int64_t>> references;
	// By depth (which ParameterValue bounds), the values of the list being read there.
	std::vector<std::vector<Value>> pending = std::vector<std::vector<Value>> (MaxNesting + 2);

	bool Fail (const std::string& what)
	{
		if (fault.empty ()) {
			fault = at >= s.size () ? "the file ends early: " + what : what;
			faultAt = at;
		}
		return false;
	}

	size_t LineAt (size_t offset) const
	{
		size_t line = 1;
		for (size_t i = 0; i < offset && i < s.size (); ++i)
			line += s[i] == '\n' ? 1 : 0;
		return line;
	}

	bool Skip ()
	{
		while (at < s.size ()) {
			if (IsSpace (s[at])) {
				++at;
			} else if (s.substr (at).starts_with ("/*")) {
				const size_t end = s.find ("*/", at + 2);
				if (end == std::string_view::npos) {
					at = s.size ();
					return Fail ("a comment is not closed");
				}
				at = end + 2;
			} else {
				break;
			}
		}
		return true;
	}

	bool Accept (std::string_view token)
	{
		if (!Skip () || !s.substr (at).starts_with (token))
			return false;
		at += token.size ();
		return true;
	}

	bool Expect (std::string_view token)
	{
		return Accept (token) || Fail ("expected \"" + std::string (token) + "\"");
	}

	bool Keyword (std::string& name)
	{
		Skip ();
		const size_t start = at;
		if (at < s.size () && s[at] == '!')
			++at;
		if (at >= s.size () || !IsLetter (s[at]))
			return Fail ("expected a keyword");
		while (at < s.size () && (IsLetterOrDigit (s[at]) || s[at] == '_' || s[at] == '-'))
			++at;
		name.resize (at - start);
		for (size_t i = 0; i < name.size (); ++i)
			name[i] = Upper (s[start + i]);
		return true;
	}

	// A list's values are read into the scratch list of its depth, then copied into the file's
	// blocks at their number: no list of the file grows by doubling.
	bool Parameters (Values& values, int depth)
	{
		if (!Expect ("("))
			return false;
		if (Accept (")"))
			return true;
		std::vector<Value>& read = pending.at (static_cast<size_t> (depth));
		read.clear ();
		while (true) {
			read.emplace_back ();
			if (!ParameterValue (read.back (), depth))
				return false;
			if (Accept (","))
				continue;
			if (!Expect (")"))
				return false;
			if (read.size () > UINT32_MAX)
				return Fail ("a list holds too many values");
			values = target->Keep (read);
			read.clear ();
			return true;
		}
	}

	bool Number (Value& value)
	{
		bool real = false;
		std::string_view spelled;
		switch (ReadNumber (s, at, value.number, real, spelled)) {
			case NumberRead::None:
				return Fail ("expected a value");
			case NumberRead::Malformed:
				return Fail ("\"" + std::string (spelled) + "\" is no number");
			case NumberRead::Read:
				break;
		}
		value.kind = real ? Value::Real : Value::Integer;
		// Only digits beyond what a double keeps say more than the double: a unit's scale is then
		// applied to them, not to the double they were rounded to.
		if (HasMoreDigitsThanADouble (spelled))
			value.text = target->Keep (spelled);
		return true;
	}

	bool Reference (std::int64_t& id)
	{
		const size_t start = ++at;
		while (at < s.size () && std::isdigit (static_cast<unsigned char> (s[at])))
			++at;
		const auto [end, error] = std::from_chars (s.data () + start, s.data () + at, id);
		return (error == std::errc () && at > start) || Fail ("a reference has no number");
	}

	bool ParameterValue (Value& value, int depth)
	{
		if (depth > MaxNesting)
			return Fail ("values nest too deep");
		Skip ();
		if (at >= s.size ())
			return Fail ("expected a value");
		const char c = s[at];
		if (c == '$') {
			++at;
			return true;
		}
		if (c == '*') {
			++at;
			value.kind = Value::Derived;
			return true;
		}
		if (c == '(') {
			value.kind = Value::List;
			return Parameters (value.items, depth + 1);
		}
		if (c == '\'') {
			// Most strings hold neither a quote nor an escape: their text is the span itself.
			const size_t end = s.find ('\'', at + 1);
			if (end != std::string_view::npos && (end + 1 >= s.size () || s[end + 1] != '\'') &&
				s.substr (at + 1, end - at - 1).find ('\\') == std::string_view::npos) {
				value.kind = Value::Text;
				value.text = target->Keep (s.substr (at + 1, end - at - 1));
				at = end + 1;
				return true;
			}
			std::string raw;
			for (++at; at < s.size (); ++at) {
				if (s[at] != '\'') {
					raw += s[at];
					continue;
				}
				if (at + 1 < s.size () && s[at + 1] == '\'') {
					raw += '\'';
					++at;
					continue;
				}
				++at;
				value.kind = Value::Text;
				decoded.clear ();
				if (!DecodeText (raw, decoded))
					return Fail ("a string holds a broken escape");
				value.text = target->Keep (decoded);
				return true;
			}
			return Fail ("a string is not closed");
		}
		if (c == '"') {
			const size_t end = s.find ('"', at + 1);
			if (end == std::string_view::npos)
				return Fail ("a binary value is not closed");
			value.kind = Value::Binary;
			value.text = target->Keep (s.substr (at + 1, end - at - 1));
			at = end + 1;
			return true;
		}
		if (c == '#') {
			value.kind = Value::Ref;
			if (!Reference (value.ref))
				return false;
			if (instanceId >= 0)
				references.emplace_back (instanceId, value.ref);
			return true;
		}
		if (c == '.') {
			const size_t end = s.find ('.', at + 1);
			if (end == std::string_view::npos || end == at + 1)
				return Fail ("an enumeration is not closed");
			value.kind = Value::Enum;
			value.text = target->Keep (s.substr (at + 1, end - at - 1));
			at = end + 1;
			return true;
		}
		if (IsLetter (c)) {
			value.kind = Value::Typed;
			if (!Keyword (typedName))
				return false;
			value.text = target->Keep (typedName);
			Values argument;
			if (!Parameters (argument, depth + 1))
				return false;
			if (argument.size () != 1)
				return Fail ("a typed value " + std::string (value.text) + " holds " + std::to_string (argument.size ()) + " values");
			value.items = argument;
			return true;
		}
		return Number (value);
	}

	bool Header (File& file)
	{
		if (!Expect ("HEADER;"))
			return false;
		while (!Accept ("ENDSEC;")) {
			std::string name;
			Values args;
			if (!Keyword (name) || !Parameters (args, 0) || !Expect (";"))
				return false;
			if (name != "FILE_SCHEMA")
				continue;
			if (args.size () != 1 || args[0].kind != Value::List)
				return Fail ("FILE_SCHEMA names no schemas");
			for (const Value& schema : args[0].items) {
				std::string upper (schema.text);
				for (char& ch : upper)
					ch = static_cast<char> (std::toupper (static_cast<unsigned char> (ch)));
				file.schemas.push_back (upper);
			}
		}
		return true;
	}

	bool DataInstance (File& file)
	{
		std::int64_t id = 0;
		if (!Skip () || at >= s.size () || s[at] != '#')
			return Fail ("expected an instance");
		if (!Reference (id) || !Expect ("="))
			return false;
		if (file.Defines (id))
			return Fail ("#" + std::to_string (id) + " is defined twice");
		if (Accept ("(")) {
			// A complex instance: its partial types in one, which no IFC product needs.
			while (!Accept (")")) {
				std::string part;
				Values args;
				if (!Keyword (part) || !Parameters (args, 0))
					return false;
			}
			return (file.AddComplex (id) || Fail ("the file holds too many instances")) && Expect (";");
		}
		Values args;
		instanceId = id;
		const bool read = Keyword (type) && Parameters (args, 0) && Expect (";");
		instanceId = -1;
		if (!read)
			return false;
		return file.Add (id, type, args) || Fail ("the file holds too many instances");
	}

	bool Exchange (File& file)
	{
		if (!Accept ("ISO-10303-21;"))
			return Fail ("not an ISO 10303-21 file");
		if (!Header (file))
			return false;
		bool sawData = false;
		while (!Accept ("END-ISO-10303-21;")) {
			if (!Accept ("DATA"))
				return Fail ("expected a DATA section");
			Values sectionArgs;
			if (Skip () && at < s.size () && s[at] == '(' && !Parameters (sectionArgs, 0))
				return false;
			if (!Expect (";"))
				return false;
			sawData = true;
			while (!Accept ("ENDSEC;"))
				if (!DataInstance (file))
					return false;
		}
		return sawData || Fail ("the file has no DATA section");
	}
};

}

void File::Reserve (size_t count)
{
	instances.reserve (count);
	// Ids up to a few times the count stay in the flat table, however a writer numbers them.
	flatLimit = std::max<size_t> (1024, 4 * count);
}

const Instance& File::At (std::int64_t id) const
{
	const Instance* instance = Find (id);
	if (instance == nullptr)
		throw std::out_of_range ("#" + std::to_string (id) + " is no instance of the file");
	return *instance;
}

bool File::Place (std::int64_t id, std::uint32_t slot)
{
	if (id >= 0 && static_cast<std::uint64_t> (id) < flatLimit) {
		const size_t at = static_cast<size_t> (id);
		if (at >= slots.size ())
			slots.resize (std::min (flatLimit, std::max (at + 1, 2 * slots.size ())), None);
		if (slots[at] != None)
			return false;
		slots[at] = slot;
		return true;
	}
	return farSlots.emplace (id, slot).second;
}

bool File::Add (std::int64_t id, const std::string& type, Values args)
{
	if (instances.size () >= Complex - 1 || !Place (id, static_cast<std::uint32_t> (instances.size () + 1)))
		return false;
	instances.push_back (Instance { id, *types.insert (type).first, args });
	return true;
}

// Blocks below the size that the allocator maps on its own, so that one open reuses the memory
// the last one freed.
constexpr size_t ValueBlock = 2048, TextBlock = 64 * 1024;

namespace {

// Copies the items into the last block when they fit, else into a new one; answers where they are.
template <typename Item, typename Items>
const Item* CopyIntoBlocks (const Items& items, std::vector<std::unique_ptr<Item[]>>& blocks, Item*& next, size_t& left, size_t blockSize)
{
	if (blocks.empty () || left < items.size ()) {
		const size_t size = std::max (blockSize, static_cast<size_t> (items.size ()));
		blocks.push_back (std::make_unique_for_overwrite<Item[]> (size));
		next = blocks.back ().get ();
		left = size;
	}
	Item* first = next;
	std::copy (items.begin (), items.end (), first);
	next += items.size ();
	left -= items.size ();
	return first;
}

}

Values File::Keep (const std::vector<Value>& values)
{
	if (values.empty ())
		return {};
	return Values (CopyIntoBlocks (values, valueBlocks, nextValue, valuesLeft, ValueBlock), static_cast<std::uint32_t> (values.size ()));
}

std::string_view File::Keep (std::string_view text)
{
	if (text.empty ())
		return {};
	return std::string_view (CopyIntoBlocks (text, textBlocks, nextText, textLeft, TextBlock), text.size ());
}

bool File::AddComplex (std::int64_t id)
{
	if (!Place (id, Complex))
		return false;
	++complexCount;
	return true;
}

bool Parse (std::string_view text, File& file, std::string& problem)
{
	file = File {};
	// About one instance a line (an instance takes at least eight characters): the table grows
	// once or twice, not at every doubling.
	const size_t lines = static_cast<size_t> (std::count (text.begin (), text.end (), '\n'));
	file.Reserve (std::min (lines, text.size () / 8 + 1));
	Reader reader (text);
	if (!reader.Run (file, problem))
		return false;
	for (const auto& [id, reference] : reader.References ()) {
		if (!file.Defines (reference)) {
			problem = "#" + std::to_string (id) + " refers to #" + std::to_string (reference) + ", which the file lacks";
			return false;
		}
	}
	return true;
}

}
