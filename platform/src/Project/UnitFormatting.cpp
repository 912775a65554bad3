// Writing values the way Archicad shows them. Values are rounded once, in whole steps of the
// smallest shown digit (or inch fraction), and the texts are built from that whole number, so a
// carry (59.999 reading 60) never leaves a "60" in the seconds or a "12" in the inches.
#include "Project/UnitFormatting.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace acstub::model {

namespace {

// Writes a number in a chosen unit as up to three texts: the value, its extra small digits and the
// unit. FormatUnitValue picks a branch by kind, which finds the factor from the SI unit and the
// unit text, and most branches end in UfDecimal. The feet, inch and degree forms split the rounded
// step count themselves and put their marks into the value text. UfSteps does the rounding for all
// of them and refuses what is too large. There is no shared state beyond the constant tables.
constexpr double UfMetersPerInch = 0.0254;
// Beyond this many steps of the smallest digit a value no longer rounds in 64 bits.
constexpr double UfLargestSteps = 1e17;

// The value in SI units times factor gives the shown number: 2.5 m with factor 100 is 250 cm.
struct UfUnitRow {
	double      factor;		// display units per SI unit
	const char* unit;
};

// By unit code; a null unit text is a code without a unit.
constexpr UfUnitRow UfMetricLengths[] = { { 1.0, "m" }, { 10.0, "dm" }, { 100.0, "cm" }, { 1000.0, "mm" } };
// The position in the table is the unit code, so the null rows must stay to keep the later codes
// in place: code 3 has to find square centimetres.
constexpr UfUnitRow UfAreas[] = { { 1.0, "m\xC2\xB2" }, { 0.0, nullptr }, { 0.0, nullptr }, { 1e4, "cm\xC2\xB2" }, { 1e6, "mm\xC2\xB2" },
								  { 1.0 / 0.09290304, "sq ft" }, { 1.0 / 0.00064516, "sq in" } };
constexpr UfUnitRow UfVolumes[] = { { 1.0, "m\xC2\xB3" }, { 0.0, nullptr }, { 1e3, "l" }, { 1e6, "cm\xC2\xB3" }, { 1e9, "mm\xC2\xB3" },
									{ 1.0 / 0.028316846592, "cu ft" }, { 1.0 / 1.6387064e-5, "cu in" }, { 1.0 / 0.764554857984, "cu yd" },
									{ 1.0 / 0.003785411784, "gal" } };

constexpr const char* UfDegreeSign = "\xC2\xB0";

// The upper limit keeps the powers of ten small: 10^9 steps times 100 sub-steps, or times 3600 for
// seconds, still fits easily in 64 bits.
Int32 UfDecimals (Int32 decimals)
{
	return std::clamp<Int32> (decimals, 0, 9);
}

Int64 UfPowerOfTen (Int32 exponent)
{
	Int64 power = 1;
	for (Int32 i = 0; i < exponent; ++i)
		power *= 10;
	return power;
}

// The number of whole steps in a non-negative value; false when it does not fit.
bool UfSteps (double value, double stepsPerUnit, Int64& steps)
{
	// Callers pass the absolute value and add the sign later. The product can overflow to infinity
	// even for a finite value, hence the test on scaled and not on value.
	const double scaled = value * stepsPerUnit;
	if (!std::isfinite (scaled) || scaled >= UfLargestSteps)
		return false;
	// Halves round away from zero. The limit tested above lies well below the largest Int64, so
	// the result of llround is defined.
	steps = std::llround (scaled);
	return true;
}

// Pads on the left so that decimals keep their place: 5 with width 2 becomes "05", as needed for
// 1.05.
std::string UfDigits (Int64 number, Int32 width)
{
	std::string digits = std::to_string (number);
	if (static_cast<Int32> (digits.size ()) < width)
		digits.insert (0, width - digits.size (), '0');
	return digits;
}

// "12.50": whole part, point, decimals, under the zero rules.
std::string UfDecimalText (Int64 steps, Int32 decimals, bool showZeroWhole, bool hideZeroDecimals)
{
	const Int64 scale = UfPowerOfTen (decimals);
	const Int64 whole = steps / scale;
	std::string fraction = decimals > 0 ? UfDigits (steps % scale, decimals) : std::string ();
	// With nothing but zeros the search returns npos, and npos + 1 wraps to 0, so the whole
	// fraction goes; "50" becomes "5".
	if (hideZeroDecimals)
		fraction.erase (fraction.find_last_not_of ('0') + 1);
	// A zero whole part is dropped only while some fraction text is left, so the result is never
	// empty: 50 steps with 2 decimals may read ".50", but zero with hidden decimals still reads
	// "0".
	std::string text = (whole == 0 && !showZeroWhole && !fraction.empty ()) ? std::string () : std::to_string (whole);
	if (!fraction.empty ())
		text += "." + fraction;
	return text;
}

// How many sub-steps of the last decimal an extra accuracy shows, and their texts.
Int32 UfSubSteps (Int32 extraAccuracy)
{
	switch (extraAccuracy) {
		case 1:  return 2;		// a small 5 for a half
		case 2:  return 4;		// 25, 5 or 75 for quarters
		case 3:  return 10;		// one more digit
		case 4:  return 100;	// two more digits
		default: return 1;
	}
}

// rest is the remainder below subSteps. Halves and quarters show nothing for 0, while the digit
// forms keep their zeros: 3 of 100 is "03".
std::string UfExtraText (Int32 subSteps, Int64 rest)
{
	switch (subSteps) {
		case 2:  return rest != 0 ? "5" : "";
		case 4:  return rest == 0 ? "" : rest == 1 ? "25" : rest == 2 ? "5" : "75";
		case 10: return UfDigits (rest, 1);
		case 100: return UfDigits (rest, 2);
		default: return "";
	}
}

// Rounds to sub-steps first and splits afterwards, so the decimals and the extra digits come from
// one number. 1.234 m with 2 decimals and quarters is 493.6, rounded to 494 steps of 1/400: 494 /
// 4 gives "1.23" and the remainder 2 gives the extra "5".
bool UfDecimal (double value, double factor, const UnitFormat& format, bool withExtraAccuracy, FormattedValue& formatted)
{
	const Int32 decimals = UfDecimals (format.decimals);
	const Int32 subSteps = withExtraAccuracy ? UfSubSteps (format.extraAccuracy) : 1;
	Int64 steps = 0;
	if (!UfSteps (std::fabs (value) * factor, static_cast<double> (UfPowerOfTen (decimals) * subSteps), steps))
		return false;
	formatted.extraAccuracy = UfExtraText (subSteps, steps % subSteps);
	// The extra digits stand right after the last decimal, so zeros before them must stay: "1.20"
	// with a small 5 would otherwise read as 1.25.
	const bool hideZeros = format.hideZeroDecimals && formatted.extraAccuracy.empty ();
	// The sign depends on the rounded steps too, so -0.001 with 2 decimals reads "0.00" without a
	// minus.
	formatted.value = (value < 0 && steps != 0 ? "-" : "") + UfDecimalText (steps / subSteps, decimals, format.showZeroWhole, hideZeros);
	return true;
}

// The lower limit of 1 matters because the callers divide by this number.
Int32 UfInchDenominator (Int32 roundInch)
{
	return std::clamp<Int32> (roundInch, 1, 1024);
}

// "11 1/16", "11", "1/16" or "0".
std::string UfFractionText (Int64 whole, Int64 numerator, Int64 denominator)
{
	if (numerator == 0)
		return std::to_string (whole);
	// Reduces the fraction, 6/16 to 3/8. The numerator is above zero here, so the divisor is too.
	const Int64 divisor = std::gcd (numerator, denominator);
	const std::string fraction = std::to_string (numerator / divisor) + "/" + std::to_string (denominator / divisor);
	return whole != 0 ? std::to_string (whole) + " " + fraction : fraction;
}

bool UfImperialLength (double value, const UnitFormat& format, FormattedValue& formatted)
{
	const double inches = std::fabs (value) / UfMetersPerInch;
	const std::string sign = value < 0 ? "-" : "";
	const Int32 decimals = UfDecimals (format.decimals);
	Int64 steps = 0;
	switch (format.unit) {
		case 4: {	// feet and fractional inches
			const Int64 denominator = UfInchDenominator (format.roundInch);
			if (!UfSteps (inches, static_cast<double> (denominator), steps))
				return false;
			// Feet and inches are split from the same rounded count. 1 m is 39.37 inches, or 630
			// sixteenths: 630 / 192 gives 3 feet, and the rest of 54 is 3 inches and 6/16, written
			// 3'-3 3/8".
			const Int64 feet = steps / (12 * denominator);
			const Int64 rest = steps % (12 * denominator);
			formatted.value = (steps != 0 ? sign : "") + std::to_string (feet) + "'";
			// For whole feet the inch part depends on the preference: 3'-0" or just 3'.
			if (rest != 0 || format.showZeroInch)
				formatted.value += "-" + UfFractionText (rest / denominator, rest % denominator, denominator) + "\"";
			return true;
		}
		case 5: {	// feet and decimal inches
			const Int64 scale = UfPowerOfTen (decimals);
			if (!UfSteps (inches, static_cast<double> (scale), steps))
				return false;
			const Int64 feet = steps / (12 * scale);
			const Int64 rest = steps % (12 * scale);
			formatted.value = (steps != 0 ? sign : "") + std::to_string (feet) + "'";
			// The whole inches are shown even when zero, whatever showZeroWhole says, so half an
			// inch after the feet reads 0.50 with 2 decimals.
			if (rest != 0 || format.showZeroInch)
				formatted.value += "-" + UfDecimalText (rest, decimals, true, format.hideZeroDecimals) + "\"";
			return true;
		}
		case 6:		// decimal feet
			formatted.unit = "ft";
			return UfDecimal (value, 1.0 / (12.0 * UfMetersPerInch), format, true, formatted);
		case 7: {	// fractional inches
			const Int64 denominator = UfInchDenominator (format.roundInch);
			if (!UfSteps (inches, static_cast<double> (denominator), steps))
				return false;
			formatted.value = (steps != 0 ? sign : "") + UfFractionText (steps / denominator, steps % denominator, denominator) + "\"";
			return true;
		}
		case 8:		// decimal inches
			formatted.unit = "in";
			return UfDecimal (value, 1.0 / UfMetersPerInch, format, true, formatted);
		// UfLength takes the metric codes before calling here, so what is left are codes below
		// zero or above 8.
		default:
			return false;
	}
}

bool UfLength (double value, const UnitFormat& format, FormattedValue& formatted)
{
	if (format.unit >= 0 && format.unit < static_cast<Int32> (std::size (UfMetricLengths))) {
		formatted.unit = UfMetricLengths[format.unit].unit;
		return UfDecimal (value, UfMetricLengths[format.unit].factor, format, true, formatted);
	}
	return UfImperialLength (value, format, formatted);
}

// N comes from the table passed in, so the range test follows the number of rows by itself.
template <size_t N>
bool UfTableUnit (double value, const UfUnitRow (&table)[N], const UnitFormat& format, FormattedValue& formatted)
{
	if (format.unit < 0 || format.unit >= static_cast<Int32> (N) || table[format.unit].unit == nullptr)
		return false;
	formatted.unit = table[format.unit].unit;
	return UfDecimal (value, table[format.unit].factor, format, true, formatted);
}

// 12°30'15.5": degrees, minutes and seconds with the decimals on the seconds.
bool UfDegreesMinutesSeconds (double degrees, Int32 decimals, std::string& text)
{
	const Int64 scale = UfPowerOfTen (decimals);
	Int64 steps = 0;
	// Counts in the smallest shown part of a second. 12.999999 degrees without decimals is
	// 46799.9964 seconds, rounded to 46800, and reads 13°0'0" instead of ending in 60 seconds.
	if (!UfSteps (std::fabs (degrees), 3600.0 * static_cast<double> (scale), steps))
		return false;
	const Int64 perDegree = 3600 * scale;
	const Int64 rest = steps % perDegree;
	text = (degrees < 0 && steps != 0 ? "-" : "") + std::to_string (steps / perDegree) + UfDegreeSign +
		   std::to_string (rest / (60 * scale)) + "'" + UfDecimalText (rest % (60 * scale), decimals, true, false) + "\"";
	return true;
}

// The angle forms pass false for the extra accuracy, so that text stays empty. The degree forms
// work on the converted value, gon and radians on the given one.
bool UfAngle (double radians, const UnitFormat& format, FormattedValue& formatted)
{
	const double degrees = radians * 180.0 / std::numbers::pi;
	switch (format.unit) {
		case 0:
			formatted.unit = UfDegreeSign;
			return UfDecimal (degrees, 1.0, format, false, formatted);
		case 1:
			return UfDegreesMinutesSeconds (degrees, UfDecimals (format.decimals), formatted.value);
		case 2:
			formatted.unit = "gon";
			return UfDecimal (radians, 200.0 / std::numbers::pi, format, false, formatted);
		case 3:
			formatted.unit = "rad";
			return UfDecimal (radians, 1.0, format, false, formatted);
		case 4: {	// a bearing: the angle from north or south towards east or west
			// The conversion to degrees can overflow, and fmod of infinity would give a NaN that
			// passes through the comparisons below.
			if (!std::isfinite (degrees) || std::fabs (degrees) > UfLargestSteps)
				return false;
			// Turns an angle counted anticlockwise from east into one counted clockwise from
			// north. The inner fmod may be negative, so 360 is added before the second one brings
			// it into 0 to 360: 210 degrees gives -120, then 240, written S 60°0'0" W without
			// decimals.
			const double azimuth = std::fmod (std::fmod (90.0 - degrees, 360.0) + 360.0, 360.0);
			const char* from = (azimuth <= 90.0 || azimuth > 270.0) ? "N" : "S";
			const char* towards = azimuth <= 180.0 ? "E" : "W";
			const double bearing = azimuth <= 90.0 ? azimuth : azimuth <= 180.0 ? 180.0 - azimuth : azimuth <= 270.0 ? azimuth - 180.0 : 360.0 - azimuth;
			std::string angle;
			if (!UfDegreesMinutesSeconds (bearing, UfDecimals (format.decimals), angle))
				return false;
			formatted.value = std::string (from) + " " + angle + " " + towards;
			return true;
		}
		default:
			return false;
	}
}

}

bool FormatUnitValue (double value, const UnitFormat& format, FormattedValue& formatted)
{
	// Not every branch sets all three texts, so those of an earlier call are cleared first. After
	// a refusal the unit may already be filled in, so read the result only on true.
	formatted = FormattedValue ();
	if (!std::isfinite (value))
		return false;
	switch (format.kind) {
		case UnitKind::Length: return UfLength (value, format, formatted);
		case UnitKind::Area:   return UfTableUnit (value, UfAreas, format, formatted);
		case UnitKind::Volume: return UfTableUnit (value, UfVolumes, format, formatted);
		case UnitKind::Angle:  return UfAngle (value, format, formatted);
	}
	return false;
}

}
