// The ISO 10303-21 reader under the IFC files of other programs: the grammar as other writers use
// it (instances over several lines, comments, complex instances, string escapes), and the faults
// it must refuse without reading past the text or recursing without bound.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcStep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>
#include <string>

namespace {

using acstub::step::File;
using acstub::step::Parse;
using acstub::step::Value;

std::string Wrapped (const std::string& data, const std::string& schema = "'IFC2X3'")
{
	return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
		   "FILE_NAME('a.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA((" + schema + "));\nENDSEC;\nDATA;\n" + data +
		   "ENDSEC;\nEND-ISO-10303-21;\n";
}

TEST (IfcStepReader, ReadsWhatOtherWritersWrite)
{
	const std::string text = Wrapped (
		"/* a comment */ #1 = IFCCARTESIANPOINT\n((0.,-1.5E-3,\n 2.));\n"
		"#2=IFCPROPERTYSINGLEVALUE('Caf\\X2\\00E9\\X0\\ ''A''',$,IFCLABEL('\\S\\i\\X\\E9\\\\'),*);\n"
		"#3=(IFCNAMEDUNIT(*,.LENGTHUNIT.)IFCSIUNIT());\n"
		"#4=IFCMEASUREWITHUNIT(IFCRATIOMEASURE(0.3048),#3);\n"
		"#5=IFCLABELLED('\\X2\\D83DDE00\\X0\\',\"0FF\",(#1,(#4,$)));\n");
	File file;
	std::string problem;
	ASSERT_TRUE (Parse (text, file, problem)) << problem;
	EXPECT_EQ (file.schemas, std::vector<std::string> { "IFC2X3" });
	std::vector<std::int64_t> order;
	for (const acstub::step::Instance& instance : file.instances)
		order.push_back (instance.id);
	EXPECT_EQ (order, (std::vector<std::int64_t> { 1, 2, 4, 5 }));
	EXPECT_EQ (file.ComplexCount (), 1u);
	EXPECT_TRUE (file.Defines (3));
	EXPECT_EQ (file.Find (3), nullptr);	// a complex instance is known by its id alone

	const Value& point = file.At (1).args.at (0);
	ASSERT_EQ (point.items.size (), 3u);
	EXPECT_EQ (point.items[0].kind, Value::Real);
	EXPECT_DOUBLE_EQ (point.items[1].number, -0.0015);

	const auto& property = file.At (2).args;
	EXPECT_EQ (property[0].text, "Caf\xC3\xA9 'A'");
	EXPECT_EQ (property[1].kind, Value::Null);
	EXPECT_EQ (property[2].kind, Value::Typed);
	EXPECT_EQ (property[2].text, "IFCLABEL");
	EXPECT_EQ (property[2].Bare ().text, "\xC3\xA9\xC3\xA9\\");	// \S\i and \X\E9 are both é
	EXPECT_EQ (property[3].kind, Value::Derived);

	EXPECT_DOUBLE_EQ (file.At (4).args[0].Bare ().number, 0.3048);
	EXPECT_EQ (file.At (4).args[1].ref, 3);	// a complex instance is something to refer to
	const auto& labelled = file.At (5).args;
	EXPECT_EQ (labelled[0].text, "\xF0\x9F\x98\x80");	// a surrogate pair is one character
	EXPECT_EQ (labelled[1].kind, Value::Binary);
	EXPECT_EQ (labelled[2].items[1].items[0].ref, 4);
}

// Writers need not number their instances from 1 up: ids far beyond the file's count, and ids
// given out of order, are found as the others are.
TEST (IfcStepReader, FindsInstancesHoweverTheyAreNumbered)
{
	const std::string text = Wrapped ("#90000000000=IFCA(#7,#3);\n#7=(IFCB()IFCC());\n#3=IFCD(#90000000000,#5000);\n#5000=IFCE();\n");
	File file;
	std::string problem;
	ASSERT_TRUE (Parse (text, file, problem)) << problem;
	ASSERT_NE (file.Find (90000000000), nullptr);
	EXPECT_EQ (file.Find (90000000000)->type, "IFCA");
	EXPECT_EQ (file.At (3).args[0].ref, 90000000000);
	EXPECT_EQ (file.At (5000).type, "IFCE");
	EXPECT_TRUE (file.Defines (7));
	EXPECT_EQ (file.Find (7), nullptr);
	for (const std::int64_t absent : { std::int64_t (0), std::int64_t (4), std::int64_t (4999), std::int64_t (90000000001) }) {
		EXPECT_FALSE (file.Defines (absent)) << absent;
		EXPECT_EQ (file.Find (absent), nullptr) << absent;
	}
	EXPECT_THROW (file.At (7), std::out_of_range);
	ASSERT_EQ (file.instances.size (), 3u);
	EXPECT_EQ (file.instances[0].id, 90000000000);
	EXPECT_EQ (file.instances[2].id, 5000);
}

TEST (IfcStepReader, RefusesBrokenFiles)
{
	const std::string deep = "#1=IFCLIST(" + std::string (100000, '(') + std::string (100000, ')') + ");\n";
	struct Case {
		const char* name;
		std::string text;
		const char* problem;
	};
	const Case cases[] = {
		{ "not STEP", "<?xml version=\"1.0\"?><ifc/>", "not an ISO 10303-21 file" },
		{ "no end", Wrapped ("#1=IFCWALL('x');\n").substr (0, Wrapped ("#1=IFCWALL('x');\n").size () - 19), "the file ends early" },
		{ "an instance cut off", Wrapped ("").substr (0, Wrapped ("").find ("DATA;") + 6) + "#1=IFCWALL('x',", "the file ends early: expected a value" },
		{ "an open string", Wrapped ("#1=IFCWALL('x);\n"), "a string is not closed" },
		{ "a broken escape", Wrapped ("#1=IFCWALL('\\X2\\00E\\X0\\');\n"), "a string holds a broken escape" },
		{ "a reference to nothing", Wrapped ("#1=IFCWALL(#7,(#1,#8));\n#7=IFCX();\n"), "#1 refers to #8, which the file lacks" },
		{ "an id used twice", Wrapped ("#1=IFCX();\n#1=IFCY();\n"), "#1 is defined twice" },
		{ "a far id used twice", Wrapped ("#1=IFCX();\n#90000000000=IFCY();\n#90000000000=(IFCZ());\n"), "#90000000000 is defined twice" },
		{ "a reference to a far id the file lacks", Wrapped ("#90000000000=IFCY(#90000000001);\n"), "#90000000000 refers to #90000000001, which the file lacks" },
		{ "an open comment", Wrapped ("#1=IFCX();\n/* no end\n"), "a comment is not closed" },
		{ "nesting without bound", Wrapped (deep), "values nest too deep" },
	};
	for (const Case& c : cases) {
		File file;
		std::string problem;
		EXPECT_FALSE (Parse (c.text, file, problem)) << c.name;
		EXPECT_NE (problem.find (c.problem), std::string::npos) << c.name << ": " << problem;
	}
}

}

namespace {

// A file's measures in metres come out as the decimals the file wrote, read once: a prefix of
// 10^k moves the decimal point (multiplying by 0.001 rounds 3800 mm to 3.8000000000000003, and
// dividing 123.45678 by 1000 rounds twice); a unit of another factor multiplies by it.
TEST (IfcStepReader, MeasuresOfAFileUnitReadAsTheDecimalsWritten)
{
	struct Case {
		double value;
		int    power;
		double metresPerUnit;
		double metres;
	};
	const Case cases[] = {
		{ 3800.0, 1, 0.001, 3.8 },		   { -150.0, 1, 0.001, -0.15 },		   { 123.45678, 1, 0.001, 0.12345678 },
		{ 3.8e6, 2, 0.001, 3.8 },		   { 1234567.8, 2, 0.001, 1.2345678 }, { 3.8e9, 3, 0.001, 3.8 },
		{ 380.0, 1, 0.01, 3.8 },		   { 2.5, 1, 1000.0, 2500.0 },		   { 1.2345, 1, 1000.0, 1234.5 },
		{ 10.0, 1, 0.3048, 3.048 },		   { 2.0, 2, 0.3048, 2.0 * 0.3048 * 0.3048 },
		{ 0.001, 1, 0.001, 1e-6 },		   { 3.8, 0, 0.001, 3.8 },			   { 3.8, 1, 1.0, 3.8 },
	};
	for (const Case& c : cases)
		EXPECT_EQ (acstub::IfcInMetres (c.value, c.power, c.metresPerUnit), c.metres) << c.value << " to the power " << c.power << " of " << c.metresPerUnit;
	EXPECT_NE (123.45678 / 1000.0, 0.12345678);
	EXPECT_NE (3800.0 * 0.001, 3.8);
	EXPECT_TRUE (std::isinf (acstub::IfcInMetres (HUGE_VAL, 1, 0.001)));
}

}

namespace {

using acstub::IfcReal;
using acstub::IfcRealText;

// What the writer puts down for a real: the shortest digits that read back as the value, a point
// in every mantissa, an upper-case exponent with its sign, whichever of fixed and scientific is
// shorter; a unit of 10^-k metres moves the point on those digits.
TEST (IfcStepReals, TheWriterPutsDownTheShortestStepReal)
{
	struct Case {
		double      value;
		int         shift;
		const char* text;
	};
	const Case cases[] = {
		{ 0.0, 0, "0." },
		{ -0.0, 0, "0." },
		{ 1.0, 0, "1." },
		{ -2.5, 0, "-2.5" },
		{ 1200.0, 0, "1200." },
		{ 0.1 + 0.2, 0, "0.30000000000000004" },
		{ 1234567.891234567, 0, "1234567.891234567" },
		{ 0.0001, 0, "0.0001" },
		{ 1e-05, 0, "1.E-05" },
		{ -1.25e-07, 0, "-1.25E-07" },
		{ 1e15, 0, "1.E+15" },
		{ 1e20, 0, "1.E+20" },
		{ -3e20, 0, "-3.E+20" },
		{ 123456789012345678.0, 0, "123456789012345680." },	// fixed is shorter here
		{ 1e-300, 0, "1.E-300" },
		{ 1.7976931348623157e308, 0, "1.7976931348623157E+308" },
		{ 5e-324, 0, "0." },	// below full precision: readers built on strtod refuse it
		{ 0.12345678, 3, "123.45678" },	// not 123.45678000000001, as 0.12345678 * 1000 is
		{ 3.8, 3, "3800." },
		{ -0.15, 3, "-150." },
		{ 1e-05, 3, "0.01" },
		{ 1e15, 3, "1.E+18" },
		{ 2.5, 6, "2.5E+06" },
		{ 1.2345678901234567, 9, "1234567890.1234567" },
		{ 0.3, 2, "30." },
	};
	for (const Case& c : cases) {
		EXPECT_EQ (IfcRealText (c.value, c.shift), std::optional<std::string> (c.text)) << c.value << " moved by " << c.shift;
		EXPECT_EQ (IfcReal (c.value, c.shift), c.text);
	}
	// STEP has no real for these, nor for what the unit carries past the doubles.
	for (const auto& [value, shift] : { std::pair { NAN, 0 }, { HUGE_VAL, 0 }, { -HUGE_VAL, 3 }, { 1.7e308, 3 }, { -1e306, 9 } }) {
		EXPECT_EQ (IfcRealText (value, shift), std::nullopt) << value << " moved by " << shift;
		EXPECT_THROW (IfcReal (value, shift), acstub::IfcNotAReal) << value;
	}
}

// Every form of real a file may hold reads as the number it spells: the writer's own, other
// programs' (lower-case exponents, IFC++'s fixed fifteen decimals, no digit before the point after
// a sign), and a real too small for a double as zero; one too large for a double is refused.
TEST (IfcStepReals, TheReaderReadsEveryFormOfReal)
{
	struct Case {
		const char* text;
		double      number;
	};
	const Case cases[] = {
		{ "1.", 1.0 },	  { "-2.5", -2.5 },		 { "1.E-05", 1e-05 },	 { "1.E+20", 1e20 },   { "1.5e3", 1500.0 },
		{ "2.5E2", 250.0 }, { "1E5", 100000.0 },  { "-.5", -0.5 },		 { "+3.", 3.0 },	   { "0.000000000000000", 0.0 },
		{ "-0.000000000000000", -0.0 },		  { "1234567.891234567", 1234567.891234567 },	  { "4.9406564584124654E-324", 5e-324 },
		{ "1.E-400", 0.0 },	{ "-1.5E-999999999999", -0.0 }, { "0.0000001E-330", 0.0 },
	};
	for (const Case& c : cases) {
		File file;
		std::string problem;
		ASSERT_TRUE (Parse (Wrapped ("#1=IFCREAL(" + std::string (c.text) + ");\n"), file, problem)) << c.text << ": " << problem;
		const Value& value = file.At (1).args.at (0);
		EXPECT_EQ (value.kind, Value::Real) << c.text;
		EXPECT_EQ (value.number, c.number) << c.text;
		EXPECT_EQ (std::signbit (value.number), std::signbit (c.number)) << c.text;
	}
	const std::string tooLarge = "1" + std::string (320, '0') + ".E-5";
	for (const std::string& text : { std::string ("1.E400"), std::string ("-1.7976931348623159E+308"), tooLarge, std::string ("1.5E"), std::string ("1.2.3"), std::string ("--1.") }) {
		File file;
		std::string problem;
		EXPECT_FALSE (Parse (Wrapped ("#1=IFCREAL(" + text + ");\n"), file, problem)) << text;
		EXPECT_NE (problem.find ("is no number"), std::string::npos) << text << ": " << problem;
	}
}

// Whatever its digits, a real goes out and reads back as the very double. Moved into centimetres
// or millimetres (and their squares) and back by the unit's decimal point, a length of up to 15
// significant digits, as any typed length is, comes back as the very double too.
TEST (IfcStepReals, EveryRealReadsBackBitForBit)
{
	std::uint64_t state = 0x9E3779B97F4A7C15ull;
	const auto next = [&state] {
		state ^= state << 13, state ^= state >> 7, state ^= state << 17;
		return state;
	};
	std::string data;
	std::vector<std::pair<double, double>> values;	// all digits, 15 of them
	for (int i = 0; i < 20000; ++i) {
		// Lengths of every scale a model holds, with all 17 digits of their doubles.
		const double mantissa = double (next () >> 11) / double (1ull << 53);
		const double value = (i % 2 == 0 ? 1.0 : -1.0) * mantissa * std::pow (10.0, int (next () % 24) - 12);
		char typed[32];
		std::snprintf (typed, sizeof (typed), "%.14e", value);
		const double fifteen = std::strtod (typed, nullptr);
		values.emplace_back (value, fifteen);
		data += "#" + std::to_string (i + 1) + "=IFCX(" + IfcReal (value) + "," + IfcReal (fifteen, 3) + "," + IfcReal (fifteen, 6) + "," + IfcReal (fifteen, 2) + ");\n";
	}
	File file;
	std::string problem;
	ASSERT_TRUE (Parse (Wrapped (data), file, problem)) << problem;
	int wrong = 0;
	for (size_t i = 0; i < values.size (); ++i) {
		const auto& read = file.At (std::int64_t (i + 1)).args;
		const auto [v, fifteen] = values[i];
		const bool same = read[0].number == v && acstub::IfcInMetres (read[1].number, 1, 0.001) == fifteen &&
						  acstub::IfcInMetres (read[2].number, 2, 0.001) == fifteen && acstub::IfcInMetres (read[3].number, 1, 0.01) == fifteen;
		if (!same && ++wrong <= 5)
			ADD_FAILURE () << IfcReal (v) << " reads back as " << read[0].number << "; " << IfcReal (fifteen) << " as " << read[1].number << " mm, "
						   << read[2].number << " mm2, " << read[3].number << " cm";
	}
	EXPECT_EQ (wrong, 0);
}

}
