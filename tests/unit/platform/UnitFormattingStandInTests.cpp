// How the stand-in writes values for the user: metric and imperial lengths with their rounding and
// carries, extra accuracy, zero handling, areas, volumes and the angle forms.
#include "Project/UnitFormatting.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using acstub::model::FormattedValue;
using acstub::model::FormatUnitValue;
using acstub::model::UnitFormat;
using acstub::model::UnitKind;

// Runs tables of values through FormatUnitValue and compares the texts that come back. Each row
// holds a value in the base unit (meters, square or cubic meters, radians), a UnitFormat built by
// Format and adjusted by With, and the expected number, extra accuracy digits and unit, which are
// checked separately. Feet, inches, minutes and bearings carry their marks inside the number, so
// their unit text is empty. A second table lists input for which the call has to return false, and
// the last test feeds it decimals and an inch rounding outside the usable range.
struct FormatCase {
	const char* name;
	double      value;
	UnitFormat  format;
	const char* text;
	const char* extraAccuracy;
	const char* unit;
};

UnitFormat Format (UnitKind kind, Int32 unit, Int32 decimals)
{
	UnitFormat format;
	format.kind = kind;
	format.unit = unit;
	format.decimals = decimals;
	return format;
}

// The format comes in by value, so the change edits a private copy and the result can stand
// directly in a table row. A row thus names just the field in which it differs from what Format
// gives.
UnitFormat With (UnitFormat format, auto change)
{
	change (format);
	return format;
}

// Meters per inch, so that a row can state its length in inches: 2.5 * Inch is 0.0635 m.
constexpr double Inch = 0.0254;
constexpr double Degree = std::numbers::pi / 180.0;

TEST (UnitFormattingStandIn, WritesEachUnitAsArchicadShowsIt)
{
	// Some rows traced: 1.5 m is 59.055 inches, which is 4 feet and 11.055 inches, and the rest
	// rounds to 1/16. 0.3047 m is 11.996 inches; it rounds to 12 and must carry to 1'-0", not stay
	// at 0'-12". With extra accuracy, 12.345 cm keeps 12.3 and hands the rest over as a small 5,
	// while 12.32 cm is nearest to 12.325 and gives 25. Angles count counterclockwise from east,
	// so 200 degrees lies 20 past west, which is 70 from south towards west.
	const FormatCase cases[] = {
		{ "meters", 1.5, Format (UnitKind::Length, 0, 2), "1.50", "", "m" },
		{ "millimeters", 1.5, Format (UnitKind::Length, 3, 0), "1500", "", "mm" },
		{ "negative", -0.004, Format (UnitKind::Length, 3, 0), "-4", "", "mm" },
		{ "negative rounding to zero has no sign", -0.0004, Format (UnitKind::Length, 3, 0), "0", "", "mm" },
		{ "small 5", 0.12345, With (Format (UnitKind::Length, 2, 1), [] (UnitFormat& f) { f.extraAccuracy = 1; }), "12.3", "5", "cm" },
		{ "small 25", 0.12320, With (Format (UnitKind::Length, 2, 1), [] (UnitFormat& f) { f.extraAccuracy = 2; }), "12.3", "25", "cm" },
		{ "one more digit", 0.12346, With (Format (UnitKind::Length, 2, 1), [] (UnitFormat& f) { f.extraAccuracy = 3; }), "12.3", "5", "cm" },
		{ "hidden zero decimals", 1.5, With (Format (UnitKind::Length, 0, 3), [] (UnitFormat& f) { f.hideZeroDecimals = true; }), "1.5", "", "m" },
		{ "no zero whole", 0.5, With (Format (UnitKind::Length, 0, 2), [] (UnitFormat& f) { f.showZeroWhole = false; }), ".50", "", "m" },
		{ "feet and fractional inches", 1.5, Format (UnitKind::Length, 4, 0), "4'-11 1/16\"", "", "" },
		{ "inches carry into a foot", 0.3047, Format (UnitKind::Length, 4, 0), "1'-0\"", "", "" },
		{ "zero inches hidden", 0.3048, With (Format (UnitKind::Length, 4, 0), [] (UnitFormat& f) { f.showZeroInch = false; }), "1'", "", "" },
		{ "feet and decimal inches", 0.4572, Format (UnitKind::Length, 5, 2), "1'-6.00\"", "", "" },
		{ "decimal feet", 0.3048, Format (UnitKind::Length, 6, 2), "1.00", "", "ft" },
		{ "fractional inches reduced", 2.5 * Inch, With (Format (UnitKind::Length, 7, 0), [] (UnitFormat& f) { f.roundInch = 8; }), "2 1/2\"", "", "" },
		{ "decimal inches", Inch, Format (UnitKind::Length, 8, 1), "1.0", "", "in" },
		{ "square meters", 12.3456, Format (UnitKind::Area, 0, 2), "12.35", "", "m\xC2\xB2" },
		{ "square feet", 0.09290304, Format (UnitKind::Area, 5, 1), "1.0", "", "sq ft" },
		{ "liters", 0.0015, Format (UnitKind::Volume, 2, 1), "1.5", "", "l" },
		{ "decimal degrees", 45 * Degree, Format (UnitKind::Angle, 0, 2), "45.00", "", "\xC2\xB0" },
		{ "degrees minutes seconds", (12 + 30 / 60.0 + 15 / 3600.0) * Degree, Format (UnitKind::Angle, 1, 0), "12\xC2\xB0" "30'15\"", "", "" },
		{ "seconds carry into a minute", (59.9999 / 3600.0) * Degree, Format (UnitKind::Angle, 1, 0), "0\xC2\xB0" "1'0\"", "", "" },
		{ "grads", 90 * Degree, Format (UnitKind::Angle, 2, 0), "100", "", "gon" },
		{ "radians", 1.0, Format (UnitKind::Angle, 3, 3), "1.000", "", "rad" },
		{ "bearing north east", 45 * Degree, Format (UnitKind::Angle, 4, 0), "N 45\xC2\xB0" "0'0\" E", "", "" },
		{ "bearing south west", 200 * Degree, Format (UnitKind::Angle, 4, 0), "S 70\xC2\xB0" "0'0\" W", "", "" },
	};
	for (const FormatCase& testCase : cases) {
		FormattedValue formatted;
		// A refused row ends the test here, since comparing the texts of a failed call would say
		// nothing. The comparisons below do not stop the loop, so one run shows each differing row
		// by its name.
		ASSERT_TRUE (FormatUnitValue (testCase.value, testCase.format, formatted)) << testCase.name;
		EXPECT_EQ (formatted.value, testCase.text) << testCase.name;
		EXPECT_EQ (formatted.extraAccuracy, testCase.extraAccuracy) << testCase.name;
		EXPECT_EQ (formatted.unit, testCase.unit) << testCase.name;
	}
}

TEST (UnitFormattingStandIn, RefusesWhatItCannotWrite)
{
	// The first four rows use a unit code that has no unit within its kind; the same number can be
	// valid for another kind, as 1 is for angles. The last three have a valid code and fail on the
	// value alone: 1e20 m is 1e23 mm, far beyond what a 64-bit integer holds.
	const struct {
		const char* name;
		double      value;
		UnitFormat  format;
	} cases[] = {
		{ "length code without a unit", 1.0, Format (UnitKind::Length, 9, 2) },
		{ "area code without a unit", 1.0, Format (UnitKind::Area, 1, 2) },
		{ "volume code without a unit", 1.0, Format (UnitKind::Volume, 1, 2) },
		{ "angle code without a unit", 1.0, Format (UnitKind::Angle, 5, 2) },
		{ "not a number", std::numeric_limits<double>::quiet_NaN (), Format (UnitKind::Length, 0, 2) },
		{ "infinite", std::numeric_limits<double>::infinity (), Format (UnitKind::Angle, 4, 0) },
		{ "too large to round", 1e20, Format (UnitKind::Length, 3, 2) },
	};
	for (const auto& testCase : cases) {
		FormattedValue formatted;
		EXPECT_FALSE (FormatUnitValue (testCase.value, testCase.format, formatted)) << testCase.name;
	}
}

TEST (UnitFormattingStandIn, OutOfRangeDecimalsAndRoundingAreClamped)
{
	FormattedValue formatted;
	// Negative decimals count as none, so 1.25 is written as 1.
	ASSERT_TRUE (FormatUnitValue (1.25, Format (UnitKind::Length, 0, -3), formatted));
	EXPECT_EQ (formatted.value, "1");
	// The upper bound is nine decimals, however many are asked for.
	ASSERT_TRUE (FormatUnitValue (1.0, Format (UnitKind::Length, 0, 32767), formatted));
	EXPECT_EQ (formatted.value, "1.000000000");
	// A roundInch of 0 acts like 1, rounding to whole inches: 2.6 becomes 3, with no fraction and
	// no division by zero.
	ASSERT_TRUE (FormatUnitValue (2.6 * Inch, With (Format (UnitKind::Length, 7, 0), [] (UnitFormat& f) { f.roundInch = 0; }), formatted));
	EXPECT_EQ (formatted.value, "3\"");
}

}
