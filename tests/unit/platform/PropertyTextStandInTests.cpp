// The stand-in's conversion of property values to and from text: the texts each form reads, the
// texts it writes, the round trip between the two, the refusals that leave the record alone, and
// the conversion object's symbols and units honoured.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProperties.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The product and the quotient are each rounded to double, so the result can miss the nearest
// double by a last bit. Read cases built on it allow 1e-15 for that reason, while write cases that
// need the nearest double use NearestRadians.
double Degrees (double degrees) { return degrees * Pi / 180.0; }
// The double nearest to the angle, which a text of the angle in degrees reads as.
double NearestRadians (long double degrees) { return static_cast<double> (degrees * 3.141592653589793238462643383279502884L / 180.0L); }

// Answers what the add-on's conversion object answers unless a test sets otherwise.
class Conversion : public API_PropertyConversionUtilsInterface {
public:
	// The symbol getters hand out references to the members below, so the object must outlive
	// every use of what they return. The fields are public and read afresh by each getter, which
	// lets a test change the notation by plain assignment.
	const GS::UniString& GetDegreeSymbol1 () const override { return degree1; }
	const GS::UniString& GetDegreeSymbol2 () const override { return degree2; }
	const GS::UniString& GetMinuteSymbol () const override { return minute; }
	const GS::UniString& GetSecondSymbol () const override { return second; }
	const GS::UniString& GetGradientSymbol () const override { return gradient; }
	const GS::UniString& GetRadianSymbol () const override { return radian; }
	const GS::UniString& GetNorthSymbol () const override { return north; }
	const GS::UniString& GetSouthSymbol () const override { return south; }
	const GS::UniString& GetEastSymbol () const override { return east; }
	const GS::UniString& GetWestSymbol () const override { return west; }
	GS::UniChar GetDecimalDelimiterChar () const override { return decimal; }
	GS::Optional<GS::UniChar> GetThousandSeparatorChar () const override { return thousands; }
	API_LengthTypeID GetLengthType () const override { return length; }
	API_AreaTypeID GetAreaType () const override { return area; }
	API_VolumeTypeID GetVolumeType () const override { return volume; }
	API_AngleTypeID GetAngleType () const override { return angle; }

	// Both degree symbols start out the same, and a test that changes only degree1 still leaves
	// the usual sign readable through degree2. West is a lower-case w beside upper-case N, S and
	// E, and the cases rely on it: "N 30° w" reads while "N 30° W" is refused.
	GS::UniString degree1 { u"\u00B0" }, degree2 { u"\u00B0" }, minute { "'" }, second { "\"" };
	GS::UniString gradient { "G" }, radian { "R" }, north { "N" }, south { "S" }, east { "E" }, west { "w" };
	GS::UniChar decimal = u'.';
	// A space by default, so "1 234.5" reads as 1234.5. An empty optional means that no grouping
	// is accepted at all.
	GS::Optional<GS::UniChar> thousands = GS::UniChar (u' ');
	API_LengthTypeID length = API_Meter;
	API_AreaTypeID area = API_SqMeter;
	API_VolumeTypeID volume = API_CuMeter;
	API_AngleTypeID angle = API_DecimalDegree;
};

const API_Guid Red = APIGuidFromString ("6A0D3C11-0000-4000-8000-000000000001");
const API_Guid Green = APIGuidFromString ("6A0D3C11-0000-4000-8000-000000000002");
const API_Guid Blue = APIGuidFromString ("6A0D3C11-0000-4000-8000-000000000003");
// Is deliberately no option of the definition: as text it is refused for a choice, but held as a
// value it is written out as its guid.
const API_Guid Stranger = APIGuidFromString ("6A0D3C11-0000-4000-8000-0000000000FF");

enum class Form { Int, Real, Length, Area, Volume, Angle, String, Bool, Guid, IntList, StringList, LengthList, Choice, Choices };

// Builds a fresh definition for the form. The guid is the same for every form, so calls on any of
// these records are logged under one key. Forms that set no measure type keep the default one
// assigned before the switch.
API_PropertyDefinition Definition (Form form)
{
	API_PropertyDefinition definition;
	definition.guid = APIGuidFromString ("0F1E2D3C-4B5A-4978-8695-A4B3C2D1E0F0");
	definition.collectionType = API_PropertySingleCollectionType;
	definition.measureType = API_PropertyDefaultMeasureType;
	switch (form) {
		case Form::Int: definition.valueType = API_PropertyIntegerValueType; break;
		case Form::Real: definition.valueType = API_PropertyRealValueType; break;
		case Form::Length: definition.valueType = API_PropertyRealValueType; definition.measureType = API_PropertyLengthMeasureType; break;
		case Form::Area: definition.valueType = API_PropertyRealValueType; definition.measureType = API_PropertyAreaMeasureType; break;
		case Form::Volume: definition.valueType = API_PropertyRealValueType; definition.measureType = API_PropertyVolumeMeasureType; break;
		case Form::Angle: definition.valueType = API_PropertyRealValueType; definition.measureType = API_PropertyAngleMeasureType; break;
		case Form::String: definition.valueType = API_PropertyStringValueType; break;
		case Form::Bool: definition.valueType = API_PropertyBooleanValueType; break;
		case Form::Guid: definition.valueType = API_PropertyGuidValueType; break;
		case Form::IntList: definition.collectionType = API_PropertyListCollectionType; definition.valueType = API_PropertyIntegerValueType; break;
		case Form::StringList: definition.collectionType = API_PropertyListCollectionType; definition.valueType = API_PropertyStringValueType; break;
		case Form::LengthList:
			definition.collectionType = API_PropertyListCollectionType;
			definition.valueType = API_PropertyRealValueType;
			definition.measureType = API_PropertyLengthMeasureType;
			break;
		case Form::Choice:
		case Form::Choices:
			// Single and multiple choice share the same options and differ only in the collection
			// type, so any difference in how they read comes from that alone.
			definition.collectionType = form == Form::Choice ? API_PropertySingleChoiceEnumerationCollectionType
															 : API_PropertyMultipleChoiceEnumerationCollectionType;
			// The value type describes the option's displayed string. The value a record holds is
			// the guid key, which is why choice cases expect Key (Green) and not Str ("Green").
			definition.valueType = API_PropertyStringValueType;
			for (auto [key, display, nonLocalized] : { std::tuple (Red, "Red", "red-nl"), std::tuple (Green, "Green", "green-nl"), std::tuple (Blue, "Blue", "") }) {
				API_SingleEnumerationVariant option;
				option.keyVariant.type = API_PropertyGuidValueType;
				option.keyVariant.guidValue = key;
				option.displayVariant.type = API_PropertyStringValueType;
				option.displayVariant.uniStringValue = display;
				// An option with no third text keeps nonLocalizedValue as constructed instead of
				// being given an empty string.
				if (*nonLocalized != '\0')
					option.nonLocalizedValue = GS::UniString (nonLocalized);
				definition.possibleEnumValues.Push (option);
			}
			break;
	}
	return definition;
}

// Choice is absent on purpose: a single choice lives in singleVariant, whereas Choices fills
// listVariant. Holding and ExpectValue both use this to pick the side of the value to work on, so
// a new list form must be added here too.
bool IsListForm (Form form) { return form == Form::IntList || form == Form::StringList || form == Form::LengthList || form == Form::Choices; }

// These builders set the type and the one matching field and leave the others as constructed.
// Describe compares the other fields as well, so a read that leaves stale content in them does not
// pass.
API_Variant Int (Int32 v) { API_Variant x; x.type = API_PropertyIntegerValueType; x.intValue = v; return x; }
API_Variant Real (double v) { API_Variant x; x.type = API_PropertyRealValueType; x.doubleValue = v; return x; }
API_Variant Str (const GS::UniString& v) { API_Variant x; x.type = API_PropertyStringValueType; x.uniStringValue = v; return x; }
API_Variant Bool (bool v) { API_Variant x; x.type = API_PropertyBooleanValueType; x.boolValue = v; return x; }
API_Variant Key (const API_Guid& v) { API_Variant x; x.type = API_PropertyGuidValueType; x.guidValue = v; return x; }

// Builds a record with a normal value. List forms accept an empty vector; single forms need at
// least one item, as at (0) throws otherwise, and ignore further items. The item types are not
// checked against the form, which one test uses to pass a guid to an integer property.
API_Property Holding (Form form, const std::vector<API_Variant>& items)
{
	API_Property property;
	property.definition = Definition (form);
	property.status = API_Property_HasValue;
	property.value.variantStatus = API_VariantStatusNormal;
	if (IsListForm (form))
		for (const API_Variant& item : items)
			property.value.listVariant.variants.Push (item);
	else
		property.value.singleVariant.variant = items.at (0);
	return property;
}

// A record that no successful read leaves as it is.
API_Property Untouched (Form form)
{
	// Every field set here differs from what a successful read must leave: the status, the default
	// flag, the variant status and both variants. A read that forgets one of them therefore fails
	// ExpectValue, and a refusal that changes one fails ExpectUntouched.
	API_Property property;
	property.definition = Definition (form);
	property.status = API_Property_NotEvaluated;
	property.isDefault = true;
	property.value.variantStatus = API_VariantStatusUserUndefined;
	property.value.singleVariant.variant = Str ("before");
	// The list starts with one item, so a read that appends instead of replacing gives a wrong
	// count: "1; 2;3" would end with four items, not three.
	property.value.listVariant.variants.Push (Str ("before"));
	return property;
}

// Joins the type and all compared fields except doubleValue into one text, so a single comparison
// covers them and a failure shows them together. The real is left to ExpectSameVariant, which can
// apply a tolerance.
std::string Describe (const API_Variant& v)
{
	return std::to_string (v.type) + ":" + std::to_string (v.intValue) + ":" + std::to_string (v.boolValue) + ":" + v.uniStringValue.ToUTF8 () + ":" +
		   APIGuidToString (v.guidValue).ToUTF8 ();
}

// Reals compared to a tolerance only where the expected value is worked out by another route.
void ExpectSameVariant (const API_Variant& actual, const API_Variant& expected, double tolerance)
{
	EXPECT_EQ (Describe (actual), Describe (expected));
	// Zero tolerance means equality by ==, under which 0.0 and -0.0 are equal. That is what lets a
	// negative zero, written as "0", pass the round trip.
	if (tolerance == 0.0)
		EXPECT_EQ (actual.doubleValue, expected.doubleValue);
	else
		EXPECT_NEAR (actual.doubleValue, expected.doubleValue, tolerance);
}

// Checks the whole result of a successful read, but only the variant side that the form uses: for
// a list form singleVariant is not looked at, and the other way round. Without a tolerance, reals
// must match exactly.
void ExpectValue (const API_Property& property, Form form, const std::vector<API_Variant>& expected, double tolerance = 0.0)
{
	EXPECT_EQ (property.status, API_Property_HasValue);
	EXPECT_EQ (property.value.variantStatus, API_VariantStatusNormal);
	EXPECT_FALSE (property.isDefault);
	if (IsListForm (form)) {
		// A wrong count leaves this helper before the loop could index past the end of the list.
		// ASSERT returns from the helper only, so the calling test goes on.
		ASSERT_EQ (property.value.listVariant.variants.GetSize (), expected.size ());
		for (size_t i = 0; i < expected.size (); ++i)
			ExpectSameVariant (property.value.listVariant.variants[static_cast<UIndex> (i)], expected[i], tolerance);
	} else {
		ExpectSameVariant (property.value.singleVariant.variant, expected.at (0), tolerance);
	}
}

// Compares the record with a newly built Untouched one, so the two cannot drift apart. The
// definition is not compared, which allows a test to spoil it before the read.
void ExpectUntouched (const API_Property& property, Form form)
{
	const API_Property before = Untouched (form);
	EXPECT_EQ (property.status, before.status);
	EXPECT_EQ (property.isDefault, before.isDefault);
	EXPECT_EQ (property.value.variantStatus, before.value.variantStatus);
	EXPECT_EQ (Describe (property.value.singleVariant.variant), Describe (before.value.singleVariant.variant));
	// The size must be settled first, since the next line indexes item 0.
	ASSERT_EQ (property.value.listVariant.variants.GetSize (), 1u);
	EXPECT_EQ (property.value.listVariant.variants[0].uniStringValue, GS::UniString ("before"));
}

// Puts the record first and supplies the default notation. The temporary Conversion lives until
// the end of the calling expression, so it is valid for the whole read but must not be kept beyond
// it.
GSErrCode ReadInto (API_Property& property, const GS::UniString& text, const Conversion& conversion = Conversion ())
{
	return ACAPI_Property_SetPropertyValueFromString (text, conversion, property);
}

class PropertyTextStandInTest : public ::testing::Test {
protected:
	// Resetting on both sides keeps logged calls and injected faults from leaking between tests.
	// The last test counts exact numbers of calls and depends on this.
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }
};

struct ReadCase {
	Form                     form;
	GS::UniString            text;
	std::vector<API_Variant> expected;
	// Zero asks for exact equality. Cases that scale by a unit or convert an angle set 1e-15,
	// because their expected value is computed by a different route and may round differently.
	double                   tolerance = 0.0;
};

TEST_F (PropertyTextStandInTest, EachFormReadsItsTexts)
{
	// 30°15'10" as decimal degrees, about 30.2528, shared by the spellings with and without
	// spaces.
	const double dms = Degrees (30.0 + 15.0 / 60.0 + 10.0 / 3600.0);
	// Bearings read as angles counter-clockwise from east: north is 90 and south 270. So "N 30° E"
	// is 90 - 30 = 60, "N 30° w" is 90 + 30 = 120, "S 45° E" is 270 + 45 = 315 and "S45°30'w" is
	// 270 - 45.5 = 224.5. The lowest Int32 is spelled -2147483647 - 1 because 2147483648 does not
	// fit an int. A choice repeated in the text, as in " Red ; Red ", is kept once.
	const std::vector<ReadCase> cases {
		{ Form::Int, "42", { Int (42) } },
		{ Form::Int, "  -7 ", { Int (-7) } },
		{ Form::Int, "+3", { Int (3) } },
		{ Form::Int, "1 234 567", { Int (1234567) } },
		{ Form::Int, "2147483647", { Int (2147483647) } },
		{ Form::Int, "-2147483648", { Int (-2147483647 - 1) } },
		{ Form::Real, "1.5", { Real (1.5) } },
		{ Form::Real, "-2.5e3", { Real (-2500.0) } },
		{ Form::Real, "1 234.5", { Real (1234.5) } },
		{ Form::Real, ".5", { Real (0.5) } },
		{ Form::Real, "1E-3", { Real (0.001) } },
		{ Form::Length, "2.5", { Real (2.5) } },
		{ Form::Length, "2.5 m", { Real (2.5) } },
		{ Form::Length, "25dm", { Real (2.5) }, 1e-15 },
		{ Form::Length, "250 cm", { Real (2.5) }, 1e-15 },
		{ Form::Length, "-2 500 mm", { Real (-2.5) }, 1e-15 },
		{ Form::Area, "3 m\u00B2", { Real (3.0) } },
		{ Form::Area, "3m2", { Real (3.0) } },
		{ Form::Area, "30 000 cm2", { Real (3.0) }, 1e-15 },
		{ Form::Volume, "2 m\u00B3", { Real (2.0) } },
		{ Form::Volume, "2000 dm3", { Real (2.0) }, 1e-15 },
		{ Form::Volume, "2e9 mm\u00B3", { Real (2.0) }, 1e-15 },
		{ Form::Angle, "30", { Real (Degrees (30)) }, 1e-15 },
		{ Form::Angle, "30\u00B0", { Real (Degrees (30)) }, 1e-15 },
		{ Form::Angle, "-45 \u00B0", { Real (Degrees (-45)) }, 1e-15 },
		{ Form::Angle, "30\u00B015'10\"", { Real (dms) }, 1e-15 },
		{ Form::Angle, "30\u00B0 15' 10\"", { Real (dms) }, 1e-15 },
		{ Form::Angle, "100G", { Real (Pi / 2) }, 1e-15 },
		{ Form::Angle, "1.5 R", { Real (1.5) } },
		{ Form::Angle, "N 30\u00B0 E", { Real (Degrees (60)) }, 1e-15 },
		{ Form::Angle, "N 30\u00B0 w", { Real (Degrees (120)) }, 1e-15 },
		{ Form::Angle, "S 45\u00B0 E", { Real (Degrees (315)) }, 1e-15 },
		{ Form::Angle, "S45\u00B030'w", { Real (Degrees (224.5)) }, 1e-15 },
		{ Form::Angle, "N 0 E", { Real (Pi / 2) }, 1e-15 },
		{ Form::String, "  spaced  ", { Str ("  spaced  ") } },
		{ Form::String, "", { Str ("") } },
		{ Form::Bool, "True", { Bool (true) } },
		{ Form::Bool, " fALSE ", { Bool (false) } },
		{ Form::Bool, "1", { Bool (true) } },
		{ Form::Bool, "0", { Bool (false) } },
		{ Form::Guid, "6a0d3c11-0000-4000-8000-000000000002", { Key (Green) } },
		{ Form::Guid, "00000000-0000-0000-0000-000000000000", { Key (APINULLGuid) } },
		{ Form::Choice, "Green", { Key (Green) } },
		{ Form::Choice, " Blue ", { Key (Blue) } },
		{ Form::Choice, "red-nl", { Key (Red) } },
		{ Form::Choice, APIGuidToString (Blue), { Key (Blue) } },
		{ Form::Choices, "Red; Blue", { Key (Red), Key (Blue) } },
		{ Form::Choices, "Blue;green-nl", { Key (Blue), Key (Green) } },
		{ Form::Choices, " Red ; Red ", { Key (Red) } },
		{ Form::Choices, "", {} },
		{ Form::IntList, "1; 2;3", { Int (1), Int (2), Int (3) } },
		{ Form::IntList, " ", {} },
		{ Form::StringList, "a; b c", { Str ("a"), Str ("b c") } },
		{ Form::LengthList, "1 m; 50 cm", { Real (1.0), Real (0.5) }, 1e-15 },
	};
	for (const ReadCase& c : cases) {
		SCOPED_TRACE (c.text.ToUTF8 ());
		API_Property property = Untouched (c.form);
		// A refused read ends the whole test here, as there would be no value to compare; later
		// cases are then not run.
		ASSERT_EQ (ReadInto (property, c.text), NoError);
		ExpectValue (property, c.form, c.expected, c.tolerance);
	}
}

TEST_F (PropertyTextStandInTest, ATextThatDoesNotReadIsRefusedAndTheRecordKept)
{
	// Each text breaks one rule. Grouping needs one to three leading digits and then groups of
	// exactly three, so "1 23" and "1234 567" fail. Units, compass letters and choice names are
	// case-sensitive, a bearing must lie within its quadrant, and 70 minutes are too many. 1e4000
	// is beyond double but fits an 80-bit long double, so the refusal has to hold even if the
	// number passes through a wider type. One bad list item refuses the whole list.
	const std::vector<std::pair<Form, GS::UniString>> cases {
		{ Form::Int, "1.5" }, { Form::Int, "2147483648" }, { Form::Int, "-2147483649" }, { Form::Int, "12a" }, { Form::Int, "" },
		{ Form::Int, "1 23" }, { Form::Int, "1234 567" }, { Form::Int, "1e3" }, { Form::Int, "- 3" },
		{ Form::Real, "1,5" }, { Form::Real, "abc" }, { Form::Real, "1e400" }, { Form::Length, "1e4000 mm" }, { Form::Angle, "1e4000" }, { Form::Angle, "1e4000G" }, { Form::Real, "1." }, { Form::Real, "1.5 m" }, { Form::Real, "nan" },
		{ Form::Length, "2 km" }, { Form::Length, "2 M" }, { Form::Length, "2 m m" }, { Form::Length, "m" },
		{ Form::Area, "3 m\u00B3" }, { Form::Volume, "3 m" },
		{ Form::Angle, "N 30\u00B0 W" }, { Form::Angle, "n 30\u00B0 E" }, { Form::Angle, "N 95\u00B0 E" }, { Form::Angle, "N -30\u00B0 E" },
		{ Form::Angle, "30\u00B070'" }, { Form::Angle, "15'30\u00B0" }, { Form::Angle, "30 15" }, { Form::Angle, "30\u00B0 G" },
		{ Form::Angle, "30x" }, { Form::Angle, "" },
		{ Form::Bool, "yes" }, { Form::Bool, "2" }, { Form::Bool, "" },
		{ Form::Guid, "not-a-guid" }, { Form::Guid, "{6A0D3C11-0000-4000-8000-000000000002}" }, { Form::Guid, "6A0D3C11-0000-4000-8000-00000000000G" },
		{ Form::Choice, "green" }, { Form::Choice, "Purple" }, { Form::Choice, "" }, { Form::Choice, APIGuidToString (Stranger) },
		{ Form::Choices, "Red;;Blue" }, { Form::Choices, "Red; Purple" },
		{ Form::IntList, "1;;2" }, { Form::IntList, "1; x" }, { Form::LengthList, "1 m; 2 km" },
	};
	for (const auto& [form, text] : cases) {
		SCOPED_TRACE (text.ToUTF8 ());
		API_Property property = Untouched (form);
		// EXPECT rather than ASSERT, so one text wrongly accepted does not hide the results of the
		// rest.
		EXPECT_EQ (ReadInto (property, text), APIERR_BADPARS);
		ExpectUntouched (property, form);
	}
}

TEST_F (PropertyTextStandInTest, AnUndefinedCollectionOrValueTypeReadsNothing)
{
	// The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
	// two distinct types, and without it they could not share one initializer list.
	for (auto spoil : { +[] (API_PropertyDefinition& d) { d.collectionType = API_PropertyUndefinedCollectionType; },
						+[] (API_PropertyDefinition& d) { d.valueType = API_PropertyUndefinedValueType; } }) {
		API_Property property = Untouched (Form::String);
		// Spoiling comes after the record is built, because Untouched and Holding fill in a
		// complete definition. Only one of the two types is undefined at a time, so each must be
		// enough for a refusal.
		spoil (property.definition);
		EXPECT_EQ (ReadInto (property, "text"), APIERR_BADPARS);
		ExpectUntouched (property, Form::String);

		API_Property shown = Holding (Form::String, { Str ("text") });
		spoil (shown.definition);
		// The marker text shows that a refused write leaves the caller's string alone, just as a
		// refused read leaves the record alone.
		GS::UniString text ("kept");
		EXPECT_EQ (ACAPI_Property_GetPropertyValueString (shown, &text), APIERR_BADPARS);
		EXPECT_EQ (text, GS::UniString ("kept"));
	}
}

struct FormatCase {
	Form                     form;
	std::vector<API_Variant> value;
	GS::UniString            expected;
};

TEST_F (PropertyTextStandInTest, EachFormWritesItsText)
{
	// Reals are written with the few digits that identify them, so 0.1 gives "0.1", and without
	// thousand separators. Very large and very small ones use an exponent of at least two digits:
	// 1.5e-9 becomes "1.5e-09", while 0.000125 stays plain. A negative zero loses its sign.
	// Measures come out in metres, square or cubic metres and degrees. Choices keep the order in
	// which they are held, not that of the options.
	const std::vector<FormatCase> cases {
		{ Form::Int, { Int (-1234567) }, "-1234567" },
		{ Form::Real, { Real (0.1) }, "0.1" },
		{ Form::Real, { Real (2.0) }, "2" },
		{ Form::Real, { Real (-1234567.25) }, "-1234567.25" },
		{ Form::Real, { Real (0.000125) }, "0.000125" },
		{ Form::Real, { Real (1e20) }, "1e+20" },
		{ Form::Real, { Real (1.5e-9) }, "1.5e-09" },
		{ Form::Real, { Real (-0.0) }, "0" },
		{ Form::Angle, { Real (-0.0) }, "0\u00B0" },
		{ Form::Length, { Real (2.5) }, "2.5 m" },
		{ Form::Area, { Real (12.0) }, "12 m\u00B2" },
		{ Form::Volume, { Real (0.75) }, "0.75 m\u00B3" },
		{ Form::Angle, { Real (NearestRadians (30)) }, "30\u00B0" },
		{ Form::Angle, { Real (NearestRadians (-0.1)) }, "-0.1\u00B0" },
		{ Form::Angle, { Real (Pi / 4) }, "45\u00B0" },
		{ Form::Angle, { Real (-Pi) }, "-180\u00B0" },
		{ Form::Angle, { Real (Degrees (12.5)) }, "12.5\u00B0" },
		{ Form::String, { Str (" a; b ") }, " a; b " },
		{ Form::Bool, { Bool (true) }, "True" },
		{ Form::Bool, { Bool (false) }, "False" },
		{ Form::Guid, { Key (Green) }, "6A0D3C11-0000-4000-8000-000000000002" },
		{ Form::IntList, { Int (1), Int (-2), Int (3) }, "1; -2; 3" },
		{ Form::IntList, {}, "" },
		{ Form::StringList, { Str ("a"), Str ("b c") }, "a; b c" },
		{ Form::LengthList, { Real (1.0), Real (0.5) }, "1 m; 0.5 m" },
		{ Form::Choice, { Key (Green) }, "Green" },
		{ Form::Choice, { Key (Stranger) }, "6A0D3C11-0000-4000-8000-0000000000FF" },
		{ Form::Choices, { Key (Blue), Key (Red) }, "Blue; Red" },
		{ Form::Choices, {}, "" },
	};
	for (const FormatCase& c : cases) {
		SCOPED_TRACE (c.expected.ToUTF8 ());
		// A marker that equals no expected text, so a call that returns NoError without writing is
		// noticed.
		GS::UniString text ("unset");
		ASSERT_EQ (ACAPI_Property_GetPropertyValueString (Holding (c.form, c.value), &text), NoError);
		EXPECT_EQ (text, c.expected);
	}
}

TEST_F (PropertyTextStandInTest, TheRecordsStatusIsNotLookedAtButTheVariantsIs)
{
	API_Property property = Holding (Form::Int, { Int (5) });
	// Only the record's own status is changed; the variant status stays normal, and that is enough
	// for the value to be written.
	property.status = API_Property_NotEvaluated;
	GS::UniString text;
	ASSERT_EQ (ACAPI_Property_GetPropertyValueString (property, &text), NoError);
	EXPECT_EQ (text, GS::UniString ("5"));

	for (Form form : { Form::Int, Form::Angle, Form::Choice, Form::IntList }) {
		// The guid item fits neither the integer nor the angle form. The expected text is the same
		// for all four, so it has to come from the variant status and not from the value held.
		API_Property undefined = Holding (form, { Key (Red) });
		undefined.value.variantStatus = API_VariantStatusUserUndefined;
		ASSERT_EQ (ACAPI_Property_GetPropertyValueString (undefined, &text), NoError);
		EXPECT_EQ (text, GS::UniString ("<Undefined>"));
	}

	API_Property null = Holding (Form::Int, { Int (5) });
	// Null is treated differently from user-undefined: it is refused, with no placeholder text
	// written.
	null.value.variantStatus = API_VariantStatusNull;
	text = "kept";
	EXPECT_EQ (ACAPI_Property_GetPropertyValueString (null, &text), APIERR_BADPARS);
	EXPECT_EQ (text, GS::UniString ("kept"));
	EXPECT_EQ (ACAPI_Property_GetPropertyValueString (Holding (Form::Int, { Int (5) }), nullptr), APIERR_BADPARS);
	// A real that is no number has no text that would read back.
	EXPECT_EQ (ACAPI_Property_GetPropertyValueString (Holding (Form::Real, { Real (std::nan ("")) }), &text), APIERR_BADPARS);
	// The text was last set before the null case, so this also covers the refusal of the number
	// that is not one.
	EXPECT_EQ (text, GS::UniString ("kept"));
}

// What is written reads back to the same value, to the bit for reals (but for the sign of a zero).
TEST_F (PropertyTextStandInTest, WhatIsWrittenReadsBackToTheSameValue)
{
	// The string with a semicolon and outer spaces belongs to a single-value form, where the text
	// is taken whole and neither split nor trimmed.
	std::vector<std::pair<Form, std::vector<API_Variant>>> values {
		{ Form::Int, { Int (0) } }, { Form::Int, { Int (-2147483647 - 1) } }, { Form::Int, { Int (2147483647) } },
		{ Form::String, { Str (" spaced ; text ") } }, { Form::String, { Str ("") } },
		{ Form::Bool, { Bool (true) } }, { Form::Bool, { Bool (false) } }, { Form::Guid, { Key (Blue) } },
		{ Form::Choice, { Key (Green) } }, { Form::Choices, { Key (Blue), Key (Red) } }, { Form::Choices, {} },
		{ Form::IntList, { Int (7), Int (-8) } }, { Form::IntList, {} }, { Form::StringList, { Str ("x"), Str ("y z") } },
		{ Form::LengthList, { Real (0.1), Real (1e-9), Real (123456.789) } },
	};
	// The fixed seed makes the engine give the same sequence on every run, so a failure can be
	// repeated. The standard leaves the distributions' algorithms open, so the actual reals may
	// differ between standard libraries.
	std::mt19937_64 random (17);
	std::uniform_real_distribution<double> mantissa (-10.0, 10.0);
	// With mantissas up to 10 in size, the values reach about 1e23 and go down to 1e-12 and below,
	// which covers both plain and exponent notation.
	std::uniform_int_distribution<int> exponent (-12, 22);
	for (Form form : { Form::Real, Form::Length, Form::Area, Form::Volume, Form::Angle }) {
		// The specials sit at the edges: both zeros, the smallest subnormal 5e-324, a value near
		// the top of the range that still fits after conversion to degrees, and an integer beyond
		// 2^53 that double can only hold rounded. With the 400 random values, each of the five
		// forms adds 410 entries.
		for (double special : { 0.0, -0.0, 1.0, 0.1, Pi, 2 * Pi, -Pi / 3, 1e300, 5e-324, 123456789012345678.0 })
			values.push_back ({ form, { Real (special) } });
		for (int i = 0; i < 400; ++i)
			values.push_back ({ form, { Real (mantissa (random) * std::pow (10.0, exponent (random))) } });
	}
	for (const auto& [form, value] : values) {
		GS::UniString text;
		ASSERT_EQ (ACAPI_Property_GetPropertyValueString (Holding (form, value), &text), NoError);
		SCOPED_TRACE (text.ToUTF8 ());
		API_Property readBack = Untouched (form);
		ASSERT_EQ (ReadInto (readBack, text), NoError);
		// No tolerance is passed, so a single differing bit in a real fails, angles included,
		// although these go through degrees and back.
		ExpectValue (readBack, form, value);
	}
}

TEST_F (PropertyTextStandInTest, TheConversionObjectsNotationIsReadEveryCall)
{
	struct Case {
		// A plain function pointer is enough because the lambdas capture nothing; each changes
		// only the notation its case is about.
		void (*set) (Conversion&);
		Form          form;
		GS::UniString text;
		double        expected;	// the real read, or NAN for a refusal
	};
	// A bare number takes the unit of the conversion object, while a written unit wins: under
	// centimetres "250" is 2.5 but "2.5 m" stays 2.5. Under API_FootDecInch "10" counts as feet,
	// 10 * 0.3048 = 3.048. With a point as separator "1.5" is refused, since a group needs three
	// digits. Replacing degree1 alone keeps "30°" readable through degree2; replacing both does
	// not. "Sud 10° Ouest" is 270 - 10 = 260 degrees.
	const std::vector<Case> cases {
		{ [] (Conversion& c) { c.decimal = u','; c.thousands = GS::UniChar (u'.'); }, Form::Real, "-1.234,5", -1234.5 },
		{ [] (Conversion& c) { c.decimal = u','; c.thousands = GS::UniChar (u'.'); }, Form::Real, "1.5", NAN },
		{ [] (Conversion& c) { c.decimal = u','; c.thousands = GS::UniChar (u'.'); }, Form::Length, "0,25 m", 0.25 },
		{ [] (Conversion& c) { c.thousands = GS::Optional<GS::UniChar> (); }, Form::Real, "1 234", NAN },
		{ [] (Conversion& c) { c.thousands = GS::UniChar (u'\''); }, Form::Real, "1'234", 1234.0 },
		{ [] (Conversion& c) { c.length = API_Centimeter; }, Form::Length, "250", 2.5 },
		{ [] (Conversion& c) { c.length = API_Centimeter; }, Form::Length, "2.5 m", 2.5 },
		{ [] (Conversion& c) { c.length = API_FootDecInch; }, Form::Length, "10", 3.048 },
		{ [] (Conversion& c) { c.area = API_SqCentimeter; }, Form::Area, "20000", 2.0 },
		{ [] (Conversion& c) { c.volume = API_Liter; }, Form::Volume, "1500", 1.5 },
		{ [] (Conversion& c) { c.angle = API_Radian; }, Form::Angle, "1.25", 1.25 },
		{ [] (Conversion& c) { c.angle = API_Grad; }, Form::Angle, "50", Pi / 4 },
		{ [] (Conversion& c) { c.angle = API_Grad; }, Form::Angle, "45\u00B0", Pi / 4 },
		{ [] (Conversion& c) { c.degree1 = "d"; c.minute = "m"; c.second = "s"; }, Form::Angle, "30d30m", Degrees (30.5) },
		{ [] (Conversion& c) { c.degree1 = "d"; }, Form::Angle, "30\u00B0", Degrees (30) },
		{ [] (Conversion& c) { c.degree1 = "d"; c.degree2 = "d"; }, Form::Angle, "30\u00B0", NAN },
		{ [] (Conversion& c) { c.gradient = "gon"; c.radian = "rad"; }, Form::Angle, "100 gon", Pi / 2 },
		{ [] (Conversion& c) { c.gradient = "gon"; c.radian = "rad"; }, Form::Angle, "2rad", 2.0 },
		{ [] (Conversion& c) { c.gradient = "gon"; }, Form::Angle, "100G", NAN },
		{ [] (Conversion& c) { c.west = "W"; }, Form::Angle, "N 30\u00B0 W", Degrees (120) },
		{ [] (Conversion& c) { c.west = "W"; }, Form::Angle, "N 30\u00B0 w", NAN },
		{ [] (Conversion& c) { c.north = "Nord"; c.south = "Sud"; c.east = "Est"; c.west = "Ouest"; }, Form::Angle, "Sud 10\u00B0 Ouest", Degrees (260) },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.text.ToUTF8 ());
		// A new object per case, so no setting carries over. Since notations change from one call
		// to the next, a reader that kept an earlier one would fail here.
		Conversion conversion;
		c.set (conversion);
		API_Property property = Untouched (c.form);
		// NAN marks a refusal and is unequal even to itself, so it has to be recognised with isnan
		// and not with ==.
		if (std::isnan (c.expected)) {
			EXPECT_EQ (ReadInto (property, c.text, conversion), APIERR_BADPARS);
			ExpectUntouched (property, c.form);
		} else {
			ASSERT_EQ (ReadInto (property, c.text, conversion), NoError);
			EXPECT_NEAR (property.value.singleVariant.variant.doubleValue, c.expected, 1e-12);
		}
	}
}

TEST_F (PropertyTextStandInTest, BothCallsAreLoggedByTheDefinitionAndTakeInjectedFaults)
{
	// Calls are logged and faults matched by the definition's guid as text, which Definition keeps
	// the same for every record.
	const std::string key = APIGuidToString (Definition (Form::Int).guid).ToUTF8 ();
	// Each fault is limited to one call with this key, so the first call of each function fails
	// and the second goes through.
	acstub::InjectFault ("ACAPI_Property_SetPropertyValueFromString", APIERR_GENERAL, acstub::FaultMode::Next, 1, key);
	acstub::InjectFault ("ACAPI_Property_GetPropertyValueString", APIERR_GENERAL, acstub::FaultMode::Next, 1, key);

	API_Property property = Untouched (Form::Int);
	EXPECT_EQ (ReadInto (property, "5"), APIERR_GENERAL);
	// An injected fault must behave like a refusal: neither the record nor, below, the text may
	// change.
	ExpectUntouched (property, Form::Int);
	GS::UniString text ("kept");
	EXPECT_EQ (ACAPI_Property_GetPropertyValueString (Holding (Form::Int, { Int (5) }), &text), APIERR_GENERAL);
	EXPECT_EQ (text, GS::UniString ("kept"));

	// This second read fills the record, and the write on the next line depends on it: property
	// was still the untouched one until now.
	EXPECT_EQ (ReadInto (property, "5"), NoError);
	EXPECT_EQ (ACAPI_Property_GetPropertyValueString (property, &text), NoError);
	EXPECT_EQ (text, GS::UniString ("5"));
	for (const char* function : { "ACAPI_Property_SetPropertyValueFromString", "ACAPI_Property_GetPropertyValueString" }) {
		const std::vector<acstub::CallRecord> calls = acstub::GetCalls (function);
		// Both the faulted and the successful call must be logged, in order. The count is asserted
		// before the entries are indexed.
		ASSERT_EQ (calls.size (), 2u) << function;
		EXPECT_EQ (calls[0].key, key);
		EXPECT_EQ (calls[0].result, APIERR_GENERAL);
		EXPECT_EQ (calls[1].result, NoError);
	}
}

}
