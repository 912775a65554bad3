// Numbers of IFC and project files as the readers take them: the same under a locale that writes
// a decimal comma as under "C", a measure of a decimal unit read from the very digits the file
// wrote, and a file whose coordinates or sizes lie outside the model's range refused whole, the
// project left as it was.
#include "Files/IfcFilesInternal.hpp"
#include "Files/IfcStep.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "TestTexts.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Named, as the batches of test files share translation units.
namespace ifc_numbers_tests {

namespace fs = std::filesystem;

std::string Wrapped (const std::string& data)
{
	return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
		   "FILE_NAME('a.ifc','2026-01-01T00:00:00',(''),(''),'','','');\nFILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\n" + data +
		   "ENDSEC;\nEND-ISO-10303-21;\n";
}

void WriteText (const fs::path& path, const std::string& text)
{
	std::ofstream (path, std::ios::binary) << text;
}

// A folder of the test's own, gone with it.
struct Folder {
	fs::path path;
	Folder () : path (fs::temp_directory_path () / ("orvak-ifc-numbers-" + std::to_string (::getpid ()) + "-" + std::to_string (std::rand ())))
	{
		fs::create_directories (path);
	}
	~Folder ()
	{
		std::error_code error;
		fs::remove_all (path, error);
	}
};

// The text with each guid (8-4-4-4-12 hexadecimal digits) made one placeholder.
std::string WithoutGuids (std::string text)
{
	static constexpr size_t length = 36;
	const auto isGuid = [&] (size_t at) {
		for (size_t k = 0; k < length; ++k) {
			const char c = text[at + k];
			if (k == 8 || k == 13 || k == 18 || k == 23 ? c != '-' : !std::isxdigit (static_cast<unsigned char> (c)))
				return false;
		}
		return true;
	};
	std::string out;
	for (size_t at = 0; at < text.size ();) {
		if (at + length <= text.size () && isGuid (at)) {
			out += "<guid>";
			at += length;
		} else {
			out += text[at++];
		}
	}
	return out;
}

// A locale whose decimal separator is a comma, for the length of the scope: one the machine has,
// else one compiled into a folder of the test's own (LOCPATH). Empty when neither can be had.
class DecimalCommaLocale {
public:
	DecimalCommaLocale ()
	{
		for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8", "it_IT.UTF-8" })
			if (Take (name))
				return;
		const std::string command = "localedef -i de_DE -f UTF-8 '" + (folder.path / "de_DE.UTF-8").string () + "' >/dev/null 2>&1";
		if (std::system (command.c_str ()) == 0) {
			::setenv ("LOCPATH", folder.path.c_str (), 1);
			Take ("de_DE.UTF-8");
		}
	}
	~DecimalCommaLocale ()
	{
		std::setlocale (LC_ALL, "C");
		::unsetenv ("LOCPATH");
	}
	const std::string& Name () const { return name; }

private:
	Folder      folder;
	std::string name;

	bool Take (const char* candidate)
	{
		if (std::setlocale (LC_ALL, candidate) == nullptr)
			return false;
		if (std::string (std::localeconv ()->decimal_point) == ",") {
			name = candidate;
			return true;
		}
		std::setlocale (LC_ALL, "C");
		return false;
	}
};

// The nearest double to a decimal text times 10^shift, by the C library's own reader in the "C"
// locale: a reader independent of the one under test.
double CLibraryReads (const std::string& text, int shift)
{
	std::setlocale (LC_NUMERIC, "C");
	const size_t mark = text.find_first_of ("Ee");
	const int exponent = mark == std::string::npos ? 0 : std::atoi (text.c_str () + mark + 1);
	return std::strtod ((text.substr (0, mark) + "e" + std::to_string (exponent + shift)).c_str (), nullptr);
}

class IfcNumbersTest : public ::testing::Test {
protected:
	IfcNumbersTest ()
	{
		Fresh ();
		acstub::SetModelChecks (true);
	}
	~IfcNumbersTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::SetModelChecks (false);
		acstub::ResetStandIn ();
	}

	static void Fresh ()
	{
		acstub::ResetStandIn ();
		acstub::OpenSampleProject ();
	}

	// The sample project saved as an IFC file of the stand-in's own, in the unit given.
	fs::path SaveSample (const std::string& name, double metresPerUnit)
	{
		std::optional<acstub::model::IfcTranslatorData> translator = acstub::IfcTranslatorAt (0);
		EXPECT_TRUE (translator.has_value ());
		translator->metresPerUnit = metresPerUnit;
		const fs::path path = folder.path / name;
		EXPECT_EQ (acstub::IfcWrite (path.string (), false, 1, *translator, "test"), NoError);
		return path;
	}

	// What a fresh stand-in holds after it opens the file; the report's last line beside it.
	static std::string OpenedFresh (const fs::path& path, GSErrCode expected = NoError)
	{
		Fresh ();
		EXPECT_EQ (acstub::IfcOpenOrMerge (path.string (), false), expected) << path;
		return acstub::ProjectStateText ();
	}

	Folder folder;
};

// Under a decimal-comma locale the readers read every real as they do under "C": other programs'
// files and the stand-in's own (whose numbers std::stod would have cut at the point), in metres
// and in millimetres.
TEST_F (IfcNumbersTest, FilesReadTheSameUnderADecimalCommaLocale)
{
	struct Case {
		const char* text;
		double      number;
	};
	const Case reals[] = { { "1.5", 1.5 }, { "-0.15", -0.15 }, { "2.5E-3", 0.0025 }, { "1234567.891234567", 1234567.891234567 }, { "3.", 3.0 } };
	const fs::path metres = SaveSample ("Metres.ifc", 1.0), millimetres = SaveSample ("Millimetres.ifc", 0.001);
	// The attributes and other objects an open makes take new guids each time.
	const std::string inMetres = WithoutGuids (OpenedFresh (metres)), inMillimetres = WithoutGuids (OpenedFresh (millimetres));
	ASSERT_NE (ReadText (metres).find ("0.3"), std::string::npos);

	DecimalCommaLocale comma;
	if (comma.Name ().empty ())
		GTEST_SKIP () << "the machine has no locale with a decimal comma, nor localedef to make one";
	ASSERT_EQ (std::stod ("1.5"), 1.0) << "the locale " << comma.Name () << " reads a point as the end of a number";
	for (const Case& c : reals) {
		acstub::step::File file;
		std::string problem;
		ASSERT_TRUE (acstub::step::Parse (Wrapped ("#1=IFCLENGTHMEASURE(" + std::string (c.text) + ");\n"), file, problem)) << problem;
		EXPECT_EQ (file.At (1).args.at (0).Bare ().number, c.number) << c.text;
	}
	const auto openedUnderComma = [&] (const fs::path& path) {
		Fresh ();
		EXPECT_EQ (std::string (std::localeconv ()->decimal_point), ",");
		EXPECT_EQ (acstub::IfcOpenOrMerge (path.string (), false), NoError) << path;
		std::setlocale (LC_ALL, "C");
		std::string state = WithoutGuids (acstub::ProjectStateText ());
		std::setlocale (LC_ALL, comma.Name ().c_str ());
		return state;
	};
	EXPECT_EQ (openedUnderComma (metres), inMetres);
	EXPECT_EQ (openedUnderComma (millimetres), inMillimetres);
}

// A measure of 16 or 17 significant digits in millimetres or centimetres (or their squares and
// cubes) reads as the metres its digits spell, rounded once; scaling the double read from it
// rounds twice and is an ulp off for these. Metres and digits a double keeps read as they are.
TEST (IfcMeasureDigits, AMeasureOfADecimalUnitReadsAsTheMetresItsDigitsSpell)
{
	struct Case {
		const char* text;
		int         power;
		int         unitExponent;	// the unit is 10^unitExponent metres
		bool        twiceRoundedDiffers;	// found by search: the double's reading is off for it
	};
	const Case cases[] = {
		{ "9103.5240827299646", 1, -3, true },	 { "319.18233857365279", 1, -3, true }, { "9.6000371313139421", 1, -2, true },
		{ "273.40566570368249", 1, -2, true },	 { "-9934.0204918669677", 1, -2, true }, { "1234.5678901234567", 1, 0, false },
		{ "9103524082.7299646", 2, -3, false }, { "9103524082729.9646E3", 3, -3, false }, { "1.2345678901234567E-2", 1, -3, false },
		{ "3800.", 1, -3, false },				 { "0.12345678", 1, -3, false },		  { "12345678901234567890123", 1, -3, false },
	};
	for (const Case& c : cases) {
		acstub::step::File file;
		std::string problem;
		ASSERT_TRUE (acstub::step::Parse (Wrapped ("#1=IFCLENGTHMEASURE(" + std::string (c.text) + ");\n"), file, problem)) << problem;
		const acstub::step::Value& read = file.At (1).args.at (0).Bare ();
		const double metresPerUnit = c.unitExponent == -3 ? 0.001 : c.unitExponent == -2 ? 0.01 : 1.0;
		const double expected = CLibraryReads (c.text, c.unitExponent * c.power);
		EXPECT_EQ (acstub::IfcInMetres (read.number, read.text, c.power, metresPerUnit), expected) << c.text;
		if (c.twiceRoundedDiffers) {
			EXPECT_NE (acstub::IfcInMetres (read.number, c.power, metresPerUnit), expected) << c.text << ": no case of the fault";
		}
	}
}

// Whatever its digits, a length the writer puts down in millimetres or centimetres (and an area in
// square millimetres) reads back as the very double: all 17 digits, not only the 15 a double keeps
// for every decimal.
TEST (IfcMeasureDigits, EveryLengthOfADecimalUnitReadsBackBitForBit)
{
	std::uint64_t state = 0x2545F4914F6CDD1Dull;
	const auto next = [&state] {
		state ^= state << 13, state ^= state >> 7, state ^= state << 17;
		return state;
	};
	struct Unit {
		int    power, shift;
		double metresPerUnit;
	};
	const Unit units[] = { { 1, 3, 0.001 }, { 1, 2, 0.01 }, { 2, 6, 0.001 } };
	std::string data;
	std::vector<double> values;
	for (int i = 0; i < 20000; ++i) {
		const double mantissa = double (next () >> 11) / double (1ull << 53);
		values.push_back ((i % 2 == 0 ? 1.0 : -1.0) * mantissa * std::pow (10.0, int (next () % 16) - 8));
		data += "#" + std::to_string (i + 1) + "=IFCX(";
		for (const Unit& unit : units)
			data += acstub::IfcReal (values.back (), unit.shift) + (&unit == &units[2] ? ");\n" : ",");
	}
	acstub::step::File file;
	std::string problem;
	ASSERT_TRUE (acstub::step::Parse (Wrapped (data), file, problem)) << problem;
	int wrong = 0;
	for (size_t i = 0; i < values.size (); ++i)
		for (size_t u = 0; u < std::size (units); ++u) {
			const acstub::step::Value& read = file.At (std::int64_t (i + 1)).args[u];
			if (acstub::IfcInMetres (read.number, read.text, units[u].power, units[u].metresPerUnit) != values[i] && ++wrong <= 5)
				ADD_FAILURE () << acstub::IfcReal (values[i]) << " written as " << acstub::IfcReal (values[i], units[u].shift) << " reads back otherwise";
		}
	EXPECT_EQ (wrong, 0);
}

// A file of the stand-in's own whose wall, story or MEP equipment lies outside the model's range (a
// coordinate of its record or of its placement beyond 1e6 m, or no finite number) neither opens
// nor merges; the report names what and why, and the project stays as it was.
TEST_F (IfcNumbersTest, AnIfcFileWithAnElementOutsideTheModelDoesNotRead)
{
	const fs::path saved = SaveSample ("Saved.ifc", 1.0);
	const std::string text = ReadText (saved);
	struct Case {
		const char* name;
		const char* from;
		const char* to;
		const char* report;	// what the last line of the report holds
	};
	const Case cases[] = {
		{ "a record's coordinate of 1e300", "\"endC\":[10.0,0.0]", "\"endC\":[1e300,0.0]", "has a coordinate outside the model's range: endC 1e+300" },
		{ "a record's coordinate of 2e6", "\"endC\":[10.0,0.0]", "\"endC\":[2000000.0,0.0]", "has a coordinate outside the model's range: endC 2e+06" },
		{ "a placement of 1E300", "#39=IFCCARTESIANPOINT((0.,0.,0.));", "#39=IFCCARTESIANPOINT((1.E300,0.,0.));", "has a coordinate outside the model's range" },
		{ "a placement of nan", "#39=IFCCARTESIANPOINT((0.,0.,0.));", "#39=IFCCARTESIANPOINT((nan,0.,0.));", "#39 holds a value that does not read" },
		{ "a placement of inf", "#39=IFCCARTESIANPOINT((0.,0.,0.));", "#39=IFCCARTESIANPOINT((inf,0.,0.));", "#39 holds a value that does not read" },
		{ "a story's level of 1E300", "'1',#36,$,$,.ELEMENT.,3.);", "'1',#36,$,$,.ELEMENT.,1.E300);", "the story First Floor lies outside the model's range: its level 1e+300" },
		{ "an MEP equipment's anchor of 1e300", "\"anchorPoint\":[6.0,1.0,0.3]", "\"anchorPoint\":[1e300,1.0,0.3]",
		  "the MEP element 2mi9Z2Vq1E9fgg_PQ978Nb lies outside the model's range: its anchor point 1e+300" },
	};
	Fresh ();
	const std::string before = acstub::ProjectStateText ();
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		const size_t at = text.find (c.from);
		ASSERT_NE (at, std::string::npos);
		std::string edited = text;
		edited.replace (at, std::string (c.from).size (), c.to);
		const fs::path path = folder.path / "Edited.ifc";
		WriteText (path, edited);
		for (const bool merge : { false, true }) {
			EXPECT_EQ (acstub::IfcOpenOrMerge (path.string (), merge), APIERR_GENERAL) << (merge ? "merge" : "open");
			const std::vector<std::string> lines = acstub::GetReportLines ();
			ASSERT_FALSE (lines.empty ());
			EXPECT_EQ (lines.back ().rfind ("IFC: the file was not read: ", 0), 0u) << lines.back ();
			EXPECT_NE (lines.back ().find (c.report), std::string::npos) << lines.back ();
			EXPECT_EQ (acstub::ProjectStateText (), before);
		}
	}
}

// A project file written elsewhere whose element has a coordinate outside the model's range does
// not open: the problem names the element, its field and the number, and the project stays.
TEST_F (IfcNumbersTest, AProjectFileWithACoordinateOutsideTheModelDoesNotOpen)
{
	const std::string saved = acstub::SaveProjectText ();
	const std::string before = acstub::ProjectStateText ();
	struct Case {
		const char* type;
		const char* part;	// "record" or "memo"
		const char* field;
		double      value;
		const char* named;
	};
	const Case cases[] = {
		{ "Wall", "record", "endC", 1e300, "has a coordinate outside the model's range: endC 1e+300" },
		{ "Wall", "record", "endC", -2e6, "has a coordinate outside the model's range: endC -2e+06" },
		{ "Slab", "memo", "coords", 1000000.5, "has a coordinate outside the model's range: a polygon point 1000000.5" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (std::string (c.type) + " " + c.field);
		nlohmann::json file = nlohmann::json::parse (saved);
		size_t index = 0;
		while (index < file["elements"].size () && file["elements"][index]["type"] != c.type)
			++index;
		ASSERT_LT (index, file["elements"].size ());
		nlohmann::json& field = file["elements"][index][c.part][c.field];
		(std::string (c.part) == "memo" ? field[2] : field)[0] = c.value;
		const std::string problem = acstub::OpenProjectText (file.dump ());
		EXPECT_NE (problem.find ("elements[" + std::to_string (index) + "]: the " + c.type + " " + c.named), std::string::npos) << problem;
		EXPECT_EQ (acstub::ProjectStateText (), before);
	}
	EXPECT_EQ (acstub::OpenProjectText (saved), "");
}

}
