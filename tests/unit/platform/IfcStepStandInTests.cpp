// The ISO 10303-21 reader under the IFC files of other programs: the grammar as other writers use
// it (instances over several lines, comments, complex instances, string escapes), and the faults
// it must refuse without reading past the text or recursing without bound.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcStep.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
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
