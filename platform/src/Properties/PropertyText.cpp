// Property values to and from text. Both calls work on the record alone: the definition it carries
// decides the form, and the project is never looked at.
//
// Reals are written in their shortest decimal form that reads back to the same double, lengths,
// areas and volumes in the metric base units they are stored in, angles (stored in radians) in
// decimal degrees. Reading honours whatever symbols, separators and units the conversion object
// answers, asked afresh on every call.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr long double PiL = 3.141592653589793238462643383279502884L;
constexpr char16_t    DegreeSign = u'\u00B0';
// ReadValue splits lists at the bare semicolon and trims the items, so the blank after it is there
// for readers of the text and is dropped again on the way in.
const std::u16string  ListSeparator = u"; ";

// The no-break space counts as blank too, so text such as "2.5 m" may have one between number and
// unit.
bool IsBlank (char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\u00A0'; }
bool IsDigit (char16_t c) { return c >= u'0' && c <= u'9'; }

// A text made only of blanks comes out empty, because first runs up to last and the second loop
// then has nothing to do.
std::u16string Trimmed (const std::u16string& text)
{
	size_t first = 0, last = text.size ();
	while (first < last && IsBlank (text[first]))
		++first;
	while (last > first && IsBlank (text[last - 1]))
		--last;
	return text.substr (first, last - first);
}

// Widens char by char, which is right for ASCII only. The callers hand in digits, signs, points
// and exponents from the number formatting below.
std::u16string Ascii16 (const std::string& text) { return std::u16string (text.begin (), text.end ()); }

// Empty parts are kept, so n separators give n + 1 parts: "1;;2" gives "1", "" and "2". The caller
// decides whether an empty item is valid; a number list refuses it, a text list takes it as an
// empty text.
std::vector<std::u16string> SplitAt (const std::u16string& text, char16_t separator)
{
	std::vector<std::u16string> parts;
	size_t from = 0;
	for (size_t at = text.find (separator); at != std::u16string::npos; at = text.find (separator, from)) {
		parts.push_back (text.substr (from, at - from));
		from = at + 1;
	}
	parts.push_back (text.substr (from));
	return parts;
}

// A wide intermediate as the double it rounds to; none beyond the double's range.
std::optional<double> ToDouble (long double value)
{
	// The range is tested before the cast, since converting a wide value that a double cannot
	// represent is undefined behaviour. NaN and infinity stop here too.
	if (!std::isfinite (value) || std::fabs (value) > static_cast<long double> (std::numeric_limits<double>::max ()))
		return std::nullopt;
	return static_cast<double> (value);
}

// The one conversion between degrees and the radians a value is stored in: the formatter checks
// its texts against it, so what it writes always reads back to the bit.
std::optional<double> RadiansFromDegrees (long double degrees) { return ToDouble (degrees * PiL / 180.0L); }

// ---- writing ------------------------------------------------------------------------------------

// "d.ddde±XX" (as to_chars writes it in scientific form) in plain notation where that stays
// readable, trailing zeros of the mantissa dropped.
std::string PlainNotation (const std::string& scientific)
{
	// The input has to be in scientific form: the exponent letter marks where the mantissa ends,
	// and the digits before it are gathered without sign or point.
	const size_t e = scientific.find ('e');
	const bool negative = scientific[0] == '-';
	std::string digits;
	for (size_t i = negative ? 1 : 0; i < e; ++i)
		if (scientific[i] != '.')
			digits += scientific[i];
	// The last digit is kept even if it is zero, so zero itself stays "0". DegreesOf asks for a
	// fixed number of digits and can produce such trailing zeros.
	while (digits.size () > 1 && digits.back () == '0')
		digits.pop_back ();
	const int exponent = std::stoi (scientific.substr (e + 1));
	const std::string sign = negative ? "-" : "";
	// Outside this range the exponent stays: 1e-07 is left as it is instead of growing a row of
	// zeros. TextReader takes exponents as well, so both notations can be read back.
	if (exponent < -6 || exponent > 15) {
		std::string mantissa = digits.substr (0, 1);
		if (digits.size () > 1)
			mantissa += "." + digits.substr (1);
		return sign + mantissa + scientific.substr (e);
	}
	// For 1.5e-03 the digits are "15" and the exponent is -3, so two zeros go after the point and
	// the result is "0.0015".
	if (exponent < 0)
		return sign + "0." + std::string (static_cast<size_t> (-exponent - 1), '0') + digits;
	// The point belongs after exponent + 1 digits. 1.2345e+02 becomes "123.45", while 1.2e+03 has
	// only two digits for four places and is filled up with zeros to "1200".
	const size_t integerDigits = static_cast<size_t> (exponent) + 1;
	if (digits.size () <= integerDigits)
		return sign + digits + std::string (integerDigits - digits.size (), '0');
	return sign + digits.substr (0, integerDigits) + "." + digits.substr (integerDigits);
}

// Without a precision argument to_chars picks the fewest digits that read back to the same double,
// so no search is needed here as it is in DegreesOf.
std::string ShortestDecimal (double value)
{
	char buffer[64];
	const auto result = std::to_chars (buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
	return PlainNotation (std::string (buffer, result.ptr));
}

// The shortest decimal degrees text whose reading gives the same radians.
std::string DegreesOf (double radians)
{
	// Shortest output of the degrees would not do: it would be shortest for the wide degrees
	// value, with a tail of digits that the stored radians do not need. The loop instead adds one
	// digit at a time until the text converts back to the stored value.
	const long double degrees = static_cast<long double> (radians) * 180.0L / PiL;
	std::string text;
	for (int digits = 1; digits <= 21; ++digits) {
		char buffer[80];
		const auto result = std::to_chars (buffer, buffer + sizeof buffer, degrees, std::chars_format::scientific, digits - 1);
		text = PlainNotation (std::string (buffer, result.ptr));
		// The check runs on the finished text, not on the unrounded degrees, and through the same
		// conversion that reading uses. For the double nearest to a right angle, one digit already
		// gives "90", which reads back equal, and the loop ends.
		long double readBack = 0.0L;
		std::from_chars (text.data (), text.data () + text.size (), readBack);
		if (RadiansFromDegrees (readBack) == radians)
			break;
	}
	// If no length up to 21 digits matched, the longest text tried is returned.
	return text;
}

// Units are fixed and the decimal sign is a full stop, whatever a conversion object would answer,
// because the writing side is given none.
std::optional<std::u16string> FormatReal (double value, API_PropertyMeasureType measure)
{
	// NaN and infinities have no text form, so the conversion fails instead of writing a word that
	// the reader would refuse.
	if (!std::isfinite (value))
		return std::nullopt;
	// A negative zero is written as the zero it equals, never as "-0".
	if (value == 0.0)
		value = 0.0;
	// There is no default case: a measure type outside the list falls through to the empty result
	// below.
	switch (measure) {
		case API_PropertyUndefinedMeasureType:
		case API_PropertyDefaultMeasureType:	return Ascii16 (ShortestDecimal (value));
		case API_PropertyLengthMeasureType:		return Ascii16 (ShortestDecimal (value)) + u" m";
		case API_PropertyAreaMeasureType:		return Ascii16 (ShortestDecimal (value)) + u" m\u00B2";
		case API_PropertyVolumeMeasureType:		return Ascii16 (ShortestDecimal (value)) + u" m\u00B3";
		case API_PropertyAngleMeasureType:		return Ascii16 (DegreesOf (value)) + DegreeSign;
	}
	return std::nullopt;
}

// The definition's value type picks the member to read; the type stored in the variant itself is
// not consulted. A caller must therefore keep the two in step.
std::optional<std::u16string> FormatVariant (const API_Variant& variant, const API_PropertyDefinition& definition)
{
	switch (definition.valueType) {
		case API_PropertyIntegerValueType:	return Ascii16 (std::to_string (variant.intValue));
		case API_PropertyRealValueType:		return FormatReal (variant.doubleValue, definition.measureType);
		case API_PropertyStringValueType:	return variant.uniStringValue.ToUtf16 ();
		case API_PropertyBooleanValueType:	return std::u16string (variant.boolValue ? u"True" : u"False");
		case API_PropertyGuidValueType:		return APIGuidToString (variant.guidValue).ToUtf16 ();
		case API_PropertyUndefinedValueType: break;
	}
	return std::nullopt;
}

// The stored value of a choice is the option's key, and the text is the display value of the
// option with that key. It is formatted with the same definition, so a length option shows its
// unit.
std::optional<std::u16string> FormatOption (const API_Guid& key, const API_PropertyDefinition& definition)
{
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (option.keyVariant.guidValue == key)
			return FormatVariant (option.displayVariant, definition);
	// A key that no option carries still gives a text, its guid, and not a failure. ReadOption
	// accepts a guid only if an option has it, so such a text is not read back.
	return APIGuidToString (key).ToUtf16 ();
}

// One item that cannot be formatted fails the whole list, so a shortened list is never returned.
// An empty list gives an empty text, which ReadValue turns back into an empty list.
template <typename FormatItem>
std::optional<std::u16string> FormatJoined (const GS::Array<API_Variant>& items, FormatItem&& formatItem)
{
	std::u16string text;
	for (UIndex i = 0; i < items.GetSize (); ++i) {
		std::optional<std::u16string> item = formatItem (items[i]);
		if (!item.has_value ())
			return std::nullopt;
		if (i > 0)
			text += ListSeparator;
		text += *item;
	}
	return text;
}

std::optional<std::u16string> FormatValue (const API_Property& property)
{
	const API_PropertyDefinition& definition = property.definition;
	// Tested up front because not every path below would notice: an empty list, or a key without
	// an option, gets a text without the value type being looked at.
	if (definition.valueType == API_PropertyUndefinedValueType)
		return std::nullopt;
	const API_PropertyValue& value = property.value;
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType:
			return FormatVariant (value.singleVariant.variant, definition);
		case API_PropertyListCollectionType:
			return FormatJoined (value.listVariant.variants, [&] (const API_Variant& item) { return FormatVariant (item, definition); });
		case API_PropertySingleChoiceEnumerationCollectionType:
			return FormatOption (value.singleVariant.variant.guidValue, definition);
		case API_PropertyMultipleChoiceEnumerationCollectionType:
			return FormatJoined (value.listVariant.variants, [&] (const API_Variant& key) { return FormatOption (key.guidValue, definition); });
		case API_PropertyUndefinedCollectionType:
			break;
	}
	return std::nullopt;
}

// ---- reading ------------------------------------------------------------------------------------

struct Unit {
	const char16_t* text;
	long double     factor;	// to the base unit the value is stored in
};

// ReadMeasured compares the whole rest of the text with these names, case included, so the order
// of entries does not matter and "m" cannot be mistaken for the start of "mm".
const std::vector<Unit>& LengthUnits ()
{
	static const std::vector<Unit> units { { u"mm", 0.001L }, { u"cm", 0.01L }, { u"dm", 0.1L }, { u"m", 1.0L } };
	return units;
}

// Each unit is listed with the superscript sign and with a plain digit, so "m²" and "m2" read
// alike. The factors are the squares of the length factors.
const std::vector<Unit>& AreaUnits ()
{
	static const std::vector<Unit> units {
		{ u"mm\u00B2", 1e-6L }, { u"mm2", 1e-6L }, { u"cm\u00B2", 1e-4L }, { u"cm2", 1e-4L },
		{ u"dm\u00B2", 1e-2L }, { u"dm2", 1e-2L }, { u"m\u00B2", 1.0L }, { u"m2", 1.0L } };
	return units;
}

const std::vector<Unit>& VolumeUnits ()
{
	static const std::vector<Unit> units {
		{ u"mm\u00B3", 1e-9L }, { u"mm3", 1e-9L }, { u"cm\u00B3", 1e-6L }, { u"cm3", 1e-6L },
		{ u"dm\u00B3", 1e-3L }, { u"dm3", 1e-3L }, { u"m\u00B3", 1.0L }, { u"m3", 1.0L } };
	return units;
}

// The base-unit factor of a number written without a unit; none for a code that names no unit.
std::optional<long double> LengthFactor (API_LengthTypeID type)
{
	switch (type) {
		case API_Meter:			return 1.0L;
		case API_Decimeter:		return 0.1L;
		case API_Centimeter:	return 0.01L;
		case API_Millimeter:	return 0.001L;
		// The foot and inch codes differ in how lengths are displayed, but a bare number is read
		// as plain decimal feet or inches in all of them: "5.5" under a foot code gives 5.5 ×
		// 0.3048 = 1.6764 m.
		case API_FootFracInch:
		case API_FootDecInch:
		case API_DecFoot:		return 0.3048L;
		case API_FracInch:
		case API_DecInch:		return 0.0254L;
	}
	return std::nullopt;
}

std::optional<long double> AreaFactor (API_AreaTypeID type)
{
	// The foot and inch factors are exact squares: 0.3048 × 0.3048 = 0.09290304 and 0.0254 ×
	// 0.0254 = 0.00064516.
	switch (type) {
		case API_SqMeter:		return 1.0L;
		case API_SqCentimeter:	return 1e-4L;
		case API_SqMillimeter:	return 1e-6L;
		case API_SqFoot:		return 0.09290304L;
		case API_SqInch:		return 0.00064516L;
	}
	return std::nullopt;
}

std::optional<long double> VolumeFactor (API_VolumeTypeID type)
{
	// The cubic factors follow from the exact foot and inch. A cubic yard is 27 cubic feet, and
	// the gallon is the US one of 231 cubic inches.
	switch (type) {
		case API_CuMeter:		return 1.0L;
		case API_Liter:			return 1e-3L;
		case API_CuCentimeter:	return 1e-6L;
		case API_CuMillimeter:	return 1e-9L;
		case API_CuFoot:		return 0.028316846592L;
		case API_CuInch:		return 0.000016387064L;
		case API_CuYard:		return 0.764554857984L;
		case API_Gallon:		return 0.003785411784L;
	}
	return std::nullopt;
}

// A cursor over the text being read, with the conventions the conversion object answers.
class TextReader {
public:
	TextReader (const std::u16string& text, const API_PropertyConversionUtilsInterface& utils) :
		text (text),
		decimal (utils.GetDecimalDelimiterChar ())
	{
		// A thousands separator equal to the decimal sign is ignored, since "1,234" could
		// otherwise be read two ways. The decimal sign wins.
		const GS::Optional<GS::UniChar> separator = utils.GetThousandSeparatorChar ();
		if (separator.HasValue () && separator.Get () != decimal)
			thousands = separator.Get ();
	}

	bool AtEnd () const { return pos >= text.size (); }
	void SkipBlanks ()
	{
		while (!AtEnd () && IsBlank (text[pos]))
			++pos;
	}
	bool Take (const std::u16string& symbol)
	{
		// An empty symbol is refused because it would match at every position without moving the
		// cursor, and a conversion object may answer an empty text for a symbol it does not use.
		if (symbol.empty () || text.compare (pos, symbol.size (), symbol) != 0)
			return false;
		pos += symbol.size ();
		return true;
	}
	std::u16string Rest () const { return text.substr (std::min (pos, text.size ())); }

	// A number in the object's notation, as plain ASCII ("-1234.5e3"); none, and the cursor
	// where it was, when the text there is not one.
	std::optional<std::string> TakeNumber (bool allowSign, bool allowFraction)
	{
		const size_t start = pos;
		std::string ascii;
		// A leading plus is consumed but not copied, because from_chars, which later parses the
		// result, accepts a minus only.
		if (allowSign && !AtEnd () && (text[pos] == u'+' || text[pos] == u'-')) {
			if (text[pos] == u'-')
				ascii += '-';
			++pos;
		}
		const size_t leadingDigits = TakeDigits (ascii);
		bool grouped = false;
		// Groups are joined without their separator: "1,234,567" starts with the run "1" and adds
		// "234" and "567". Without leading digits no group is tried, so a number cannot begin with
		// a separator.
		while (leadingDigits > 0 && thousands.has_value () && IsGroupAt (pos)) {
			for (size_t i = 1; i <= 3; ++i)
				ascii += static_cast<char> (text[pos + i]);
			pos += 4;
			grouped = true;
		}
		size_t fractionDigits = 0;
		// The decimal sign is taken only when a digit follows. In "5." the point stays in the
		// text, and the caller then refuses it as a leftover, whereas ".5" is a number.
		if (allowFraction && !AtEnd () && text[pos] == decimal && pos + 1 < text.size () && IsDigit (text[pos + 1])) {
			++pos;
			ascii += '.';
			fractionDigits = TakeDigits (ascii);
		}
		// Once groups were found the first run may have at most three digits, so "1234,567" is
		// refused as a whole with a comma as separator. The cursor goes back to where it began,
		// which keeps the promise made to the caller.
		if ((leadingDigits == 0 && fractionDigits == 0) || (grouped && leadingDigits > 3)) {
			pos = start;
			return std::nullopt;
		}
		// Integers take no exponent, so in "1e3" the number ends after "1" and the rest makes
		// WholeNumber fail.
		if (allowFraction)
			TakeExponent (ascii);
		return ascii;
	}

private:
	size_t TakeDigits (std::string& ascii)
	{
		size_t count = 0;
		for (; !AtEnd () && IsDigit (text[pos]); ++pos, ++count)
			ascii += static_cast<char> (text[pos]);
		return count;
	}
	// A thousands separator followed by exactly three digits.
	bool IsGroupAt (size_t at) const
	{
		// The caller checks that a separator exists before calling, because it is dereferenced
		// here without a test. The bound makes sure that all three digit positions lie inside the
		// text.
		if (at + 3 >= text.size () || text[at] != *thousands)
			return false;
		for (size_t i = 1; i <= 3; ++i)
			if (!IsDigit (text[at + i]))
				return false;
		// A fourth digit means this is no group: "1,2345" stops after "1" and leaves the rest
		// unread.
		return at + 4 >= text.size () || !IsDigit (text[at + 4]);
	}
	void TakeExponent (std::string& ascii)
	{
		// The cursor moves only at the very end, once a digit has been seen after the letter and
		// its optional sign. A lone "e" thus remains for whatever symbol the caller looks for
		// next.
		if (AtEnd () || (text[pos] != u'e' && text[pos] != u'E'))
			return;
		size_t at = pos + 1;
		std::string exponent = "e";
		if (at < text.size () && (text[at] == u'+' || text[at] == u'-'))
			exponent += static_cast<char> (text[at++]);
		if (at >= text.size () || !IsDigit (text[at]))
			return;
		for (; at < text.size () && IsDigit (text[at]); ++at)
			exponent += static_cast<char> (text[at]);
		ascii += exponent;
		pos = at;
	}

	// Held by reference, so the text has to outlive the reader. Copying a reader is cheap in turn,
	// which TakeMark uses to try out symbols.
	const std::u16string&   text;
	size_t                  pos = 0;
	char16_t                decimal;
	std::optional<char16_t> thousands;
};

// Parsing does not depend on the locale, as the ASCII form always has a full stop. The whole
// string must be used up, and a number too large for T gives none instead of a clipped value.
template <typename T>
std::optional<T> NumberFrom (const std::string& ascii)
{
	T value {};
	const auto result = std::from_chars (ascii.data (), ascii.data () + ascii.size (), value);
	if (result.ec != std::errc () || result.ptr != ascii.data () + ascii.size ())
		return std::nullopt;
	if constexpr (std::is_floating_point_v<T>)
		if (!std::isfinite (value))
			return std::nullopt;
	return value;
}

// The whole text as one number and nothing else.
std::optional<std::string> WholeNumber (const std::u16string& text, const API_PropertyConversionUtilsInterface& utils, bool allowFraction)
{
	// Blanks are not skipped here, so the caller must trim first. A unit after the number is a
	// failure as well: "5 m" is no value for a property without a measure.
	TextReader reader (text, utils);
	std::optional<std::string> number = reader.TakeNumber (true, allowFraction);
	if (!number.has_value () || !reader.AtEnd ())
		return std::nullopt;
	return number;
}

std::optional<Int32> ReadInteger (const std::u16string& text, const API_PropertyConversionUtilsInterface& utils)
{
	const std::optional<std::string> number = WholeNumber (text, utils, false);
	if (!number.has_value ())
		return std::nullopt;
	// Parsing into 64 bits lets 2147483648 be read and then refused by the range test, while
	// -2147483648 still passes. Digits beyond 64 bits already fail in NumberFrom.
	const std::optional<Int64> value = NumberFrom<Int64> (*number);
	if (!value.has_value () || *value < std::numeric_limits<Int32>::min () || *value > std::numeric_limits<Int32>::max ())
		return std::nullopt;
	return static_cast<Int32> (*value);
}

std::optional<double> Scaled (const std::string& number, long double factor)
{
	// Base units read exactly as written; only a conversion goes through the wider type.
	if (factor == 1.0L)
		return NumberFrom<double> (number);
	const std::optional<long double> value = NumberFrom<long double> (number);
	if (!value.has_value ())
		return std::nullopt;
	// The product is rounded to double once, after the multiplication. Results beyond the double's
	// range give none.
	return ToDouble (*value * factor);
}

// A number with one of the units after it, or with none (then in the object's unit).
std::optional<double> ReadMeasured (const std::u16string& text, const API_PropertyConversionUtilsInterface& utils,
									const std::vector<Unit>& units, std::optional<long double> bareFactor)
{
	TextReader reader (text, utils);
	const std::optional<std::string> number = reader.TakeNumber (true, true);
	if (!number.has_value ())
		return std::nullopt;
	// The blank between number and unit is optional: "1.5 cm" and "1.5cm" both give 0.015.
	// Anything after the unit makes the comparison below fail.
	reader.SkipBlanks ();
	const std::u16string unit = reader.Rest ();
	if (unit.empty ())
		return bareFactor.has_value () ? Scaled (*number, *bareFactor) : std::nullopt;
	for (const Unit& candidate : units)
		if (unit == candidate.text)
			return Scaled (*number, candidate.factor);
	return std::nullopt;
}

// ---- angles ----

class AngleReader {
public:
	explicit AngleReader (const API_PropertyConversionUtilsInterface& utils) : utils (utils) {}

	std::optional<double> Read (const std::u16string& text) const
	{
		// A bearing needs a compass symbol at both ends, so a plain angle normally falls through
		// to ReadPlain. Text that looks like a bearing but is malformed is tried there too and
		// fails if it does not begin with a number.
		if (std::optional<double> bearing = ReadBearing (text))
			return bearing;
		return ReadPlain (text, utils.GetAngleType ());
	}

private:
	enum class Mark { None, Degree, Minute, Second, Gradient, Radian };

	struct Part {
		std::string number;
		Mark        mark;
	};

	// The mark after a number: the longest symbol that the text goes on with.
	Mark TakeMark (TextReader& reader) const
	{
		// The symbols are asked for again at each number. Empty ones never match, since Take
		// refuses them.
		const std::pair<std::u16string, Mark> symbols[] = {
			{ utils.GetDegreeSymbol1 ().ToUtf16 (), Mark::Degree }, { utils.GetDegreeSymbol2 ().ToUtf16 (), Mark::Degree },
			{ utils.GetMinuteSymbol ().ToUtf16 (), Mark::Minute }, { utils.GetSecondSymbol ().ToUtf16 (), Mark::Second },
			{ utils.GetGradientSymbol ().ToUtf16 (), Mark::Gradient }, { utils.GetRadianSymbol ().ToUtf16 (), Mark::Radian } };
		const std::pair<std::u16string, Mark>* best = nullptr;
		// The longest match wins because one symbol may begin another: with "'" for minutes and
		// "''" for seconds, taking the first match would read seconds as minutes. Of equally long
		// matches the earlier entry is kept. Each try works on a copy, so the real cursor moves
		// once, after the choice.
		for (const auto& symbol : symbols) {
			TextReader probe = reader;
			if (probe.Take (symbol.first) && (best == nullptr || symbol.first.size () > best->first.size ()))
				best = &symbol;
		}
		if (best == nullptr)
			return Mark::None;
		reader.Take (best->first);
		return best->second;
	}

	// Numbers each with its mark ("30°15'10\"", "100G", "45"); none when the text is not so made.
	std::optional<std::vector<Part>> Parts (const std::u16string& text) const
	{
		TextReader reader (text, utils);
		std::vector<Part> parts;
		while (!reader.AtEnd ()) {
			// Only the first number may have a sign; it then counts for the whole angle. Each
			// round uses up at least one digit, so the loop ends.
			std::optional<std::string> number = reader.TakeNumber (parts.empty (), true);
			if (!number.has_value ())
				return std::nullopt;
			reader.SkipBlanks ();
			parts.push_back ({ *number, TakeMark (reader) });
			reader.SkipBlanks ();
		}
		if (parts.empty ())
			return std::nullopt;
		return parts;
	}

	// Degrees, minutes and seconds, each at most once and in that order; minutes and seconds
	// below 60.
	static std::optional<long double> SexagesimalDegrees (const std::vector<Part>& parts)
	{
		long double total = 0.0L;
		bool negative = false;
		int last = -1;
		for (size_t i = 0; i < parts.size (); ++i) {
			// Marks other than these three get -1, which is never above last and so fails the next
			// test. The same test refuses repeats and wrong order, but gaps are allowed: "30°10\""
			// has no minutes and is valid.
			const int rank = parts[i].mark == Mark::Degree ? 0 : parts[i].mark == Mark::Minute ? 1 : parts[i].mark == Mark::Second ? 2 : -1;
			if (rank <= last)
				return std::nullopt;
			last = rank;
			std::optional<long double> value = NumberFrom<long double> (parts[i].number);
			if (!value.has_value ())
				return std::nullopt;
			// The sign bit is tested, not "less than zero", so that "-0°30'" keeps its minus and
			// gives -0.5. The sign is set aside and applied to the sum: "-30°15'" is -30.25, not
			// -29.75.
			if (i == 0 && std::signbit (*value)) {
				negative = true;
				*value = -*value;
			}
			if (rank > 0 && *value >= 60.0L)
				return std::nullopt;
			// Minutes count as sixtieths and seconds as 3600ths of a degree: 30°15'36" is 30 +
			// 0.25 + 0.01 = 30.26.
			total += *value / (rank == 0 ? 1.0L : rank == 1 ? 60.0L : 3600.0L);
		}
		return negative ? -total : total;
	}

	// A number and its mark: degrees (sexagesimal or decimal), gradients or radians; a bare number
	// in the unit of the angle type.
	std::optional<double> ReadPlain (const std::u16string& text, API_AngleTypeID bareType) const
	{
		const std::optional<std::vector<Part>> parts = Parts (text);
		if (!parts.has_value ())
			return std::nullopt;
		const Part& first = parts->front ();
		Mark mark = first.mark;
		// The angle type matters only here, for a single number without a mark. A marked number
		// keeps its own unit whatever the type is, and several numbers must start with a marked
		// one.
		if (mark == Mark::None) {
			if (parts->size () > 1)
				return std::nullopt;
			switch (bareType) {
				case API_DecimalDegree:
				case API_DegreeMinSec:
				case API_Surveyors:	mark = Mark::Degree; break;
				case API_Grad:		mark = Mark::Gradient; break;
				case API_Radian:	mark = Mark::Radian; break;
				default:			return std::nullopt;
			}
		}
		if (mark == Mark::Gradient || mark == Mark::Radian) {
			if (parts->size () > 1)
				return std::nullopt;
			// Radians are the stored unit, so the number is parsed straight into a double without
			// passing through a conversion.
			if (mark == Mark::Radian)
				return NumberFrom<double> (first.number);
			// 200 gradients make a half turn, so "100G" comes out as a right angle, if "G" is the
			// gradient symbol.
			const std::optional<long double> gradients = NumberFrom<long double> (first.number);
			return gradients.has_value () ? ToDouble (*gradients * PiL / 200.0L) : std::nullopt;
		}
		// A bare number that stands for degrees still has the mark None, which SexagesimalDegrees
		// would refuse, so it is marked in a copy.
		std::vector<Part> sexagesimal = *parts;
		if (sexagesimal.size () == 1 && first.mark == Mark::None)
			sexagesimal.front ().mark = Mark::Degree;
		const std::optional<long double> degrees = SexagesimalDegrees (sexagesimal);
		return degrees.has_value () ? RadiansFromDegrees (*degrees) : std::nullopt;
	}

	// "N 30° E": the angle from north or south towards east or west, at most a right angle; the
	// value is the direction measured counter-clockwise from east.
	std::optional<double> ReadBearing (const std::u16string& text) const
	{
		const std::u16string north = utils.GetNorthSymbol ().ToUtf16 (), south = utils.GetSouthSymbol ().ToUtf16 ();
		const std::u16string east = utils.GetEastSymbol ().ToUtf16 (), west = utils.GetWestSymbol ().ToUtf16 ();
		// Both tests want the text to be longer than the symbol, and an empty symbol never
		// matches. The comparison respects case.
		auto startsWith = [&] (const std::u16string& s) { return !s.empty () && text.size () > s.size () && text.compare (0, s.size (), s) == 0; };
		auto endsWith = [&] (const std::u16string& s) { return !s.empty () && text.size () > s.size () && text.compare (text.size () - s.size (), s.size (), s) == 0; };
		const bool fromNorth = startsWith (north), fromSouth = !fromNorth && startsWith (south);
		const bool towardsEast = endsWith (east), towardsWest = !towardsEast && endsWith (west);
		if (!(fromNorth || fromSouth) || !(towardsEast || towardsWest))
			return std::nullopt;
		// The two symbols may not overlap or fill the whole text; something has to be left between
		// them for the angle.
		const size_t head = (fromNorth ? north : south).size (), tail = (towardsEast ? east : west).size ();
		if (head + tail >= text.size ())
			return std::nullopt;
		const std::u16string middle = Trimmed (text.substr (head, text.size () - head - tail));
		// A bearing's direction comes from its symbols, so a signed angle between them is refused,
		// even with a plus.
		if (middle.empty () || middle[0] == u'+' || middle[0] == u'-')
			return std::nullopt;
		const std::optional<std::vector<Part>> parts = Parts (middle);
		if (!parts.has_value ())
			return std::nullopt;
		// A bare number between the symbols means degrees, whatever the angle type. Gradient and
		// radian marks are refused by SexagesimalDegrees.
		std::vector<Part> sexagesimal = *parts;
		if (sexagesimal.size () == 1 && sexagesimal.front ().mark == Mark::None)
			sexagesimal.front ().mark = Mark::Degree;
		const std::optional<long double> bearing = SexagesimalDegrees (sexagesimal);
		if (!bearing.has_value () || *bearing > 90.0L)
			return std::nullopt;
		// North lies at 90° and south at 270°, counted counter-clockwise from east. With 30° the
		// four cases give N-E 60, N-W 120, S-E 300 and S-W 240.
		long double direction = 0.0L;
		if (fromNorth)
			direction = towardsEast ? 90.0L - *bearing : 90.0L + *bearing;
		else
			direction = towardsEast ? 270.0L + *bearing : 270.0L - *bearing;
		// Due east written from the south, "S 90° E", adds up to 360 and is brought back to 0.
		if (direction >= 360.0L)
			direction -= 360.0L;
		return RadiansFromDegrees (direction);
	}

	const API_PropertyConversionUtilsInterface& utils;
};

std::optional<double> ReadReal (const std::u16string& text, API_PropertyMeasureType measure, const API_PropertyConversionUtilsInterface& utils)
{
	// The conversion object is asked only for the unit type of the measure at hand. That type
	// applies to numbers written without a unit.
	switch (measure) {
		case API_PropertyUndefinedMeasureType:
		case API_PropertyDefaultMeasureType: {
			const std::optional<std::string> number = WholeNumber (text, utils, true);
			return number.has_value () ? NumberFrom<double> (*number) : std::nullopt;
		}
		case API_PropertyLengthMeasureType:	return ReadMeasured (text, utils, LengthUnits (), LengthFactor (utils.GetLengthType ()));
		case API_PropertyAreaMeasureType:	return ReadMeasured (text, utils, AreaUnits (), AreaFactor (utils.GetAreaType ()));
		case API_PropertyVolumeMeasureType:	return ReadMeasured (text, utils, VolumeUnits (), VolumeFactor (utils.GetVolumeType ()));
		case API_PropertyAngleMeasureType:	return AngleReader (utils).Read (text);
	}
	return std::nullopt;
}

bool IsHexDigit (char16_t c) { return IsDigit (c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// The guid text form only: 8-4-4-4-12 hexadecimal digits.
std::optional<API_Guid> ReadGuid (const std::u16string& text)
{
	// The length is fixed first, so the dash positions below are valid indexes and a guid in
	// braces is refused. GS::Guid gets the text only after each character has passed.
	if (text.size () != 36)
		return std::nullopt;
	for (size_t i = 0; i < text.size (); ++i) {
		const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
		if (dash ? text[i] != u'-' : !IsHexDigit (text[i]))
			return std::nullopt;
	}
	return GSGuid2APIGuid (GS::Guid (GS::UniString (text)));
}

std::optional<bool> ReadBoolean (const std::u16string& text)
{
	// Besides the digits 1 and 0 only the English words count, in upper or lower case.
	// FormatVariant writes "True" and "False", which read back here.
	if (text == u"1")
		return true;
	if (text == u"0")
		return false;
	GS::UniString word (text);
	if (word.IsEqual ("true", GS::CaseInsensitive))
		return true;
	if (word.IsEqual ("false", GS::CaseInsensitive))
		return false;
	return std::nullopt;
}

// One value of the definition's value type; the text is already trimmed where it is to be.
std::optional<API_Variant> ReadVariant (const std::u16string& text, const API_PropertyDefinition& definition,
										const API_PropertyConversionUtilsInterface& utils)
{
	// The variant takes its type from the definition, so FormatVariant later reads the same member
	// that is filled here. A value that fails to parse leaves the switch and ends in the shared
	// empty result.
	API_Variant variant;
	variant.type = definition.valueType;
	switch (definition.valueType) {
		case API_PropertyIntegerValueType:
			if (std::optional<Int32> value = ReadInteger (text, utils)) {
				variant.intValue = *value;
				return variant;
			}
			break;
		case API_PropertyRealValueType:
			if (std::optional<double> value = ReadReal (text, definition.measureType, utils)) {
				variant.doubleValue = *value;
				return variant;
			}
			break;
		case API_PropertyStringValueType:
			variant.uniStringValue = GS::UniString (text);
			return variant;
		case API_PropertyBooleanValueType:
			if (std::optional<bool> value = ReadBoolean (text)) {
				variant.boolValue = *value;
				return variant;
			}
			break;
		case API_PropertyGuidValueType:
			if (std::optional<API_Guid> value = ReadGuid (text)) {
				variant.guidValue = *value;
				return variant;
			}
			break;
		case API_PropertyUndefinedValueType:
			break;
	}
	return std::nullopt;
}

// Choices store the option's key, so the variant is marked as a guid even when the definition's
// value type is, say, a text or a length.
API_Variant GuidVariant (const API_Guid& guid)
{
	API_Variant variant;
	variant.type = API_PropertyGuidValueType;
	variant.guidValue = guid;
	return variant;
}

// The option a text names: by display text (as written, then trimmed), by non-localized text, by
// the key's guid text.
std::optional<API_Guid> ReadOption (const std::u16string& text, const API_PropertyDefinition& definition)
{
	const std::u16string trimmed = Trimmed (text);
	// The text as written is tried against all options before the trimmed one, so options that
	// differ only in outer blanks can be told apart. Options are compared as texts, not as values:
	// one shown as "2.5 m" is not found by "250 cm". The first match in the definition's order
	// wins.
	for (const std::u16string* candidate : { &text, &trimmed })
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
			if (FormatVariant (option.displayVariant, definition) == *candidate)
				return option.keyVariant.guidValue;
	for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
		if (option.nonLocalizedValue.HasValue () && option.nonLocalizedValue.Get ().ToUtf16 () == trimmed)
			return option.keyVariant.guidValue;
	// A well-formed guid is not enough; it must be the key of one of the definition's options.
	if (const std::optional<API_Guid> key = ReadGuid (trimmed))
		for (const API_SingleEnumerationVariant& option : definition.possibleEnumValues)
			if (option.keyVariant.guidValue == *key)
				return *key;
	return std::nullopt;
}

std::optional<API_PropertyValue> ReadValue (const std::u16string& text, const API_PropertyDefinition& definition,
											const API_PropertyConversionUtilsInterface& utils)
{
	if (definition.valueType == API_PropertyUndefinedValueType)
		return std::nullopt;
	API_PropertyValue value;
	value.variantStatus = API_VariantStatusNormal;
	const bool isString = definition.valueType == API_PropertyStringValueType;
	const std::u16string trimmed = Trimmed (text);
	switch (definition.collectionType) {
		case API_PropertySingleCollectionType: {
			// Outer blanks are part of a single text value and are kept, while numbers, truth
			// values and guids are read without them.
			std::optional<API_Variant> variant = ReadVariant (isString ? text : trimmed, definition, utils);
			if (!variant.has_value ())
				return std::nullopt;
			value.singleVariant.variant = std::move (*variant);
			return value;
		}
		case API_PropertyListCollectionType:
			// Tested before splitting, because SplitAt would return one empty part, which is one
			// empty text or an unreadable number instead of an empty list.
			if (trimmed.empty ())
				return value;
			// Items are trimmed here even when they are texts, unlike a single text value. One
			// unreadable item refuses the whole list, and the values gathered so far are dropped.
			for (const std::u16string& item : SplitAt (trimmed, u';')) {
				std::optional<API_Variant> variant = ReadVariant (Trimmed (item), definition, utils);
				if (!variant.has_value ())
					return std::nullopt;
				value.listVariant.variants.Push (std::move (*variant));
			}
			return value;
		case API_PropertySingleChoiceEnumerationCollectionType:
			// The untrimmed text goes in, as ReadOption tries it as written first. An empty text
			// is no special case: unlike a multiple choice, a single one must match an option.
			if (std::optional<API_Guid> key = ReadOption (text, definition)) {
				value.singleVariant.variant = GuidVariant (*key);
				return value;
			}
			return std::nullopt;
		case API_PropertyMultipleChoiceEnumerationCollectionType:
			if (trimmed.empty ())
				return value;
			for (const std::u16string& item : SplitAt (trimmed, u';')) {
				const std::optional<API_Guid> key = ReadOption (Trimmed (item), definition);
				if (!key.has_value ())
					return std::nullopt;
				// Choosing an option twice chooses it once.
				bool chosen = false;
				// Different texts can name the same option, for instance its display text and its
				// guid, so keys are compared and not texts. The order of first mention is kept.
				for (const API_Variant& earlier : value.listVariant.variants)
					chosen = chosen || earlier.guidValue == *key;
				if (!chosen)
					value.listVariant.variants.Push (GuidVariant (*key));
			}
			return value;
		case API_PropertyUndefinedCollectionType:
			break;
	}
	return std::nullopt;
}

// Both calls identify themselves by the guid of the property's definition, not by its value or
// text.
std::string ConversionCallKey (const API_Property& property) { return APIGuidToString (property.definition.guid).ToUTF8 (); }

}

GSErrCode ACAPI_Property_GetPropertyValueString (const API_Property& property, GS::UniString* text)
{
	// This comes before the argument checks, so an error it reports takes precedence over bad
	// parameters and is passed on unchanged.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_GetPropertyValueString", [&] { return ConversionCallKey (property); }))
		return err;
	if (text == nullptr || property.value.variantStatus == API_VariantStatusNull)
		return APIERR_BADPARS;
	// Neither the definition nor the stored value is looked at in this case, so the text is the
	// same for all value types.
	if (property.value.variantStatus == API_VariantStatusUserUndefined) {
		*text = "<Undefined>";
		return NoError;
	}
	// The text is formatted apart from the caller's string, which stays as it was when the value
	// has no text form.
	std::optional<std::u16string> formatted = FormatValue (property);
	if (!formatted.has_value ())
		return APIERR_BADPARS;
	*text = GS::UniString (std::move (*formatted));
	return NoError;
}

GSErrCode ACAPI_Property_SetPropertyValueFromString (const GS::UniString& text, const API_PropertyConversionUtilsInterface& conversionUtils,
													 API_Property& property)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Property_SetPropertyValueFromString", [&] { return ConversionCallKey (property); }))
		return err;
	// The new value is built completely before the property is touched, so a text that cannot be
	// read leaves the record as it was.
	std::optional<API_PropertyValue> value = ReadValue (text.ToUtf16 (), property.definition, conversionUtils);
	if (!value.has_value ())
		return APIERR_BADPARS;
	// The value is replaced as a whole, with the normal variant status that ReadValue sets. The
	// two fields after it then mark the property as having a value of its own instead of the
	// default; the definition stays unchanged.
	property.value = std::move (*value);
	property.status = API_Property_HasValue;
	property.isDefault = false;
	return NoError;
}
