// The unit and extra accuracy names of the preference pages, their field readers, the length
// dimension format writer and the two forms of the page schemas.
#include "Converters/UnitNames.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The code is a plain Int32 rather than an enum value, so a row can also list numbers the
// enumeration has no name for, such as gaps and the first number past the end.
struct UnitNameRow {
	Int32       code;
	const char* name;	// nullptr: the code has no name
};

// Every named code reads back to itself, an unnamed one is written "Unknown" and no name leads to it.
template <typename Code>
void ExpectTable (const std::vector<UnitNameRow>& rows, GS::UniString (*write) (Code), bool (*parse) (const GS::UniString&, Code&))
{
	// The trace names the code in each failure message, as the assertion lines are shared by all
	// the tables.
	for (const UnitNameRow& row : rows) {
		const GS::UniString written = write (static_cast<Code> (row.code));
		SCOPED_TRACE (row.code);
		// A row without a name checks only the writing direction. It has to leave here, as the
		// null pointer could neither be compared with a text nor be parsed.
		if (row.name == nullptr) {
			EXPECT_EQ (written.ToUTF8 (), "Unknown");
			continue;
		}
		EXPECT_EQ (written.ToUTF8 (), row.name);
		// No row uses -7, so a reader that answers true without storing a code fails the
		// comparison below.
		Code parsed = static_cast<Code> (-7);
		ASSERT_TRUE (parse (GS::UniString (row.name), parsed));
		EXPECT_EQ (static_cast<Int32> (parsed), row.code);
	}
	// The writer's own fallback text "Unknown" must not read back as a code, and a refused text
	// must leave the output as it was, here still -7.
	Code untouched = static_cast<Code> (-7);
	EXPECT_FALSE (parse ("Unknown", untouched));
	EXPECT_FALSE (parse ("", untouched));
	EXPECT_EQ (static_cast<Int32> (untouched), -7);
	EXPECT_EQ (write (static_cast<Code> (-1)).ToUTF8 (), "Unknown");
}

TEST (UnitNames, TablesBothWaysAndUnknownForUnnamedCodes)
{
	// Length codes have no gap, so 9, the first one after DecInch, is enough to test the end.
	ExpectTable<API_LengthTypeID> ({ { 0, "Meter" }, { 1, "Decimeter" }, { 2, "Centimeter" }, { 3, "Millimeter" }, { 4, "FootFracInch" },
									 { 5, "FootDecInch" }, { 6, "DecFoot" }, { 7, "FracInch" }, { 8, "DecInch" }, { 9, nullptr } },
								   LengthUnitName, ParseAPILengthType);
	// Area codes 1 and 2 lie unnamed between named ones: SquareCentimeter has to stay at 3 and not
	// move up to the next free place.
	ExpectTable<API_AreaTypeID> ({ { 0, "SquareMeter" }, { 1, nullptr }, { 2, nullptr }, { 3, "SquareCentimeter" }, { 4, "SquareMillimeter" },
								   { 5, "SquareFoot" }, { 6, "SquareInch" }, { 7, nullptr } },
								 AreaUnitName, ParseAPIAreaType);
	ExpectTable<API_VolumeTypeID> ({ { 0, "CubicMeter" }, { 1, nullptr }, { 2, "Liter" }, { 3, "CubicCentimeter" }, { 4, "CubicMillimeter" },
									 { 5, "CubicFoot" }, { 6, "CubicInch" }, { 7, "CubicYard" }, { 8, "Gallon" }, { 9, nullptr } },
								   VolumeUnitName, ParseAPIVolumeType);
	ExpectTable<API_AngleTypeID> ({ { 0, "DecimalDegree" }, { 1, "DegreeMinSec" }, { 2, "Grad" }, { 3, "Radian" }, { 4, "Surveyors" }, { 5, nullptr } },
								  AngleUnitName, ParseAPIAngleType);
	// The named accuracies jump from 4 to 10. Codes 5 and 9 test both edges of that gap, and 11
	// the end of the table.
	ExpectTable<API_ExtraAccuracyID> ({ { 0, "Off" }, { 1, "ShowSmall5" }, { 2, "ShowSmall25" }, { 3, "ShowSmall1" }, { 4, "ShowSmall01" },
										{ 5, nullptr }, { 9, nullptr }, { 10, "InchCaseFractions" }, { 11, nullptr } },
									  ExtraAccuracyName, ParseAPIExtraAccuracy);
}

// A function that returns a value can't use ASSERT_TRUE, so a text that fails to parse is noted as
// a failure and the test goes on with whatever the block holds.
GS::ObjectState Block (const char* json)
{
	GS::ObjectState block;
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, block));
	return block;
}

TEST (UnitNames, FieldReadersChangeOnlyOnANameOfTheTable)
{
	struct Case {
		const char*      block;
		bool             changed;
		API_LengthTypeID unit;
		const char*      error;	// nullptr: none
	};
	// The unit starts as API_DecInch, which no accepted row asks for, so an unchanged unit is told
	// apart from a stored one. Names are case-sensitive: "meter" is refused. A missing unit or one
	// that isn't a text is neither an error nor a change.
	const Case cases[] = {
		{ R"({"unit": "Meter"})", true, API_Meter, nullptr },
		{ R"({"unit": "Millimeter"})", true, API_Millimeter, nullptr },
		{ R"({"unit": "meter"})", false, API_DecInch, "Unknown linear dimension unit: meter" },
		{ R"({"unit": "Unknown"})", false, API_DecInch, "Unknown linear dimension unit: Unknown" },
		{ R"({"decimals": 3})", false, API_DecInch, nullptr },
		{ R"({"unit": 3})", false, API_DecInch, nullptr },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.block);
		API_LengthTypeID unit = API_DecInch;
		bool changed = false;
		const GS::Optional<GS::UniString> error = GetPreferenceUnitField (Block (c.block), "linear dimension", ParseAPILengthType, unit, changed);
		EXPECT_EQ (changed, c.changed);
		EXPECT_EQ (unit, c.unit);
		// This has to be an ASSERT, since the text of the error is read below only on the word of
		// the expected case.
		ASSERT_EQ (error.HasValue (), c.error != nullptr);
		if (c.error != nullptr) {
			EXPECT_EQ (error.Get ().ToUTF8 (), c.error);
		}
	}

	API_ExtraAccuracyID accuracy = API_NoExtraAccuracy;
	bool changed = false;
	EXPECT_FALSE (GetPreferenceAccuracyField (Block (R"({"accuracy": "InchCaseFractions"})"), "area", accuracy, changed).HasValue ());
	EXPECT_TRUE (changed);
	EXPECT_EQ (accuracy, API_ExtraAccuracyInchFract);
	// The accepted call above left the flag true. It is cleared so that the check below shows what
	// the refused call does to it.
	changed = false;
	const GS::Optional<GS::UniString> error = GetPreferenceAccuracyField (Block (R"({"accuracy": "Tiny"})"), "door/window dimension", accuracy, changed);
	ASSERT_TRUE (error.HasValue ());
	EXPECT_EQ (error.Get ().ToUTF8 (), "Unknown door/window dimension accuracy: Tiny");
	EXPECT_FALSE (changed);
	EXPECT_EQ (accuracy, API_ExtraAccuracyInchFract);
}

TEST (UnitNames, LengthDimFormatWritesSevenFieldsInOrder)
{
	API_LengthDimFormat format;
	// Neither 9 as a length unit nor 7 as an accuracy has a name, so both come out as "Unknown"
	// instead of stopping the writer.
	format.lengthUnit = static_cast<API_LengthTypeID> (9);
	format.decimals = -2;
	format.roundInch = 64;
	format.extraAccuracy = static_cast<API_ExtraAccuracyID> (7);
	format.showZeroWhole = true;
	// The 5 must come out as the JSON value true, not as a number.
	format.showZeroInch = 5;
	format.hideZeroDecimals = false;
	// The comparison is made on the text, so it also fixes the order of the fields, which a
	// comparison of parsed objects would miss.
	EXPECT_EQ (GS::ObjectStateToJSON (CreateLengthDimFormatObjectState (format)),
			   R"({"unit":"Unknown","decimals":-2,"roundInch":64,"accuracy":"Unknown","showZeroWhole":true,"showZeroInch":true,"hideZeroDecimals":false})");
}

// Every "required" list of a schema text, in the order the text gives them.
void CollectRequired (const nlohmann::json& schema, std::vector<nlohmann::json>& lists)
{
	// The search goes depth first through objects and arrays. nlohmann::json walks an object by
	// its sorted keys, so two schemas with the same structure give their lists in the same order
	// and can be compared index by index.
	if (schema.is_object ()) {
		for (const auto& [key, value] : schema.items ()) {
			if (key == "required")
				lists.push_back (value);
			else
				CollectRequired (value, lists);
		}
	} else if (schema.is_array ()) {
		for (const nlohmann::json& item : schema)
			CollectRequired (item, lists);
	}
}

TEST (UnitNames, ResponseFormRequiresEveryFieldAndInputFormNone)
{
	// The result is a bare "required" member without braces, meant to be placed inside a schema
	// text. The input form keeps the member and empties its list.
	EXPECT_EQ (GetProjectPreferencesRequiredFields (true, "\"unit\", \"decimals\"").ToUTF8 (), R"("required": ["unit", "decimals"])");
	EXPECT_EQ (GetProjectPreferencesRequiredFields (false, "\"unit\", \"decimals\"").ToUTF8 (), R"("required": [])");

	using Builder = GS::UniString (*) (bool);
	const Builder builders[] = { GetWorkingUnitsSchema, GetDimensionsSchema, GetCalculationUnitsPageSchema, GetZonesSchema };
	for (Builder builder : builders) {
		const nlohmann::json response = nlohmann::json::parse (builder (true).ToUTF8 ());
		const nlohmann::json input = nlohmann::json::parse (builder (false).ToUTF8 ());
		std::vector<nlohmann::json> responseLists, inputLists;
		CollectRequired (response, responseLists);
		CollectRequired (input, inputLists);
		// The loop below indexes both vectors by the input form's size, so unequal sizes must end
		// the test here.
		ASSERT_EQ (responseLists.size (), inputLists.size ());
		for (size_t i = 0; i < inputLists.size (); ++i) {
			EXPECT_FALSE (responseLists[i].empty ());
			EXPECT_EQ (inputLists[i], nlohmann::json::array ());
		}
	}
	const nlohmann::json working = nlohmann::json::parse (GetWorkingUnitsSchema (true).ToUTF8 ());
	// Arrays are compared with their order, so this fixes the sequence of the names as well as the
	// set.
	EXPECT_EQ (working["required"], nlohmann::json ({ "length", "area", "volume", "angle" }));
	EXPECT_EQ (working["properties"]["length"]["required"], nlohmann::json ({ "unit", "decimals", "roundInch" }));
	const nlohmann::json dimensions = nlohmann::json::parse (GetDimensionsSchema (true).ToUTF8 ());
	EXPECT_EQ (dimensions["properties"]["doorWindow"]["required"],
			   nlohmann::json ({ "unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals" }));
	EXPECT_EQ (dimensions["properties"]["doorWindow"]["properties"]["accuracy"]["$ref"], "#/AccuracyType");

	// The lambda returns by value, so the heightLimits node is copied out before the parsed
	// document it belongs to is destroyed.
	const auto limits = [] (bool response) {
		return nlohmann::json::parse (GetZonesSchema (response).ToUTF8 ())["properties"]["lowCeilingAreaReduction"]["properties"]["heightLimits"];
	};
	// A response lists exactly three limits or more, while an input may give as few as one and at
	// most three.
	EXPECT_EQ (limits (true)["minItems"], 3);
	EXPECT_EQ (limits (false)["minItems"], 1);
	EXPECT_EQ (limits (false)["maxItems"], 3);
}

}
