// Story visibility, pen and surface overrides, attribute look-ups, cover fills, hatch
// orientations, colors and fonts, against a small project of known attributes and fonts.
#include "Converters/AttributeConverters.hpp"
#include "Converters/ReadCheck.hpp"
#include "Framework/CommandBase.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs the attribute converters in both directions, from API values to JSON and back, and compares
// the results with known ones. SetUp resets the shared acstub state and adds one surface and one
// fill, which the look-ups then find by index or by guid; the font fixture builds on it and adds
// five fonts. Faults injected into named API calls show how the converters treat a failed read,
// and the call log shows when they make no call at all. Many readers are run over tables of cases,
// with the JSON text as trace.
const API_Guid SurfaceGuid = APIGuidFromString ("5A0F0001-0000-4000-8000-000000000001");
const API_Guid FillGuid    = APIGuidFromString ("F111F111-0000-4000-8000-000000000002");
// Never added to the project, so a look-up by this guid has nothing to find.
const API_Guid UnknownGuid = APIGuidFromString ("DEADBEEF-0000-4000-8000-000000000003");

constexpr Int32 SurfaceIndex = 4;
constexpr Int32 FillIndex    = 4;	// the same index in another type: a type mix-up shows

GS::ObjectState Parse (const std::string& json)
{
	GS::ObjectState object;
	// EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
	// compile in a function that returns one. A bad text marks the test as failed, and the test
	// goes on with the object as it is.
	EXPECT_TRUE (GS::ObjectStateFromJSON (json, object)) << json;
	return object;
}

// The writers are compared as text, so the order of the fields and the form of numbers, such as
// 1.0, are part of what is checked.
std::string Json (const GS::ObjectState& object)
{
	return GS::ObjectStateToJSON (object);
}

std::string GuidText (const API_Guid& guid)
{
	return APIGuidToString (guid).ToUTF8 ();
}

// The surface and the fill share index 4 but have different guids and types, so a look-up is right
// only if it respects the type.
class AttributeConverterTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ClearProject ();
		acstub::AddAttribute (API_MaterialID, "Plaster", nullptr, SurfaceIndex, SurfaceGuid);
		acstub::AddAttribute (API_FilltypeID, "Brick", nullptr, FillIndex, FillGuid);
	}
	// FailedAttributeReads ends with its fault still in place and leaves the clean-up to the
	// resets here and in SetUp.
	void TearDown () override { acstub::ResetStandIn (); }
};

}

TEST_F (AttributeConverterTest, StoryVisibility)
{
	// The two relative values differ in size and sign, so swapping above and below would show in
	// the text.
	const API_StoryVisibility visibility { true, false, true, 2, -1 };
	EXPECT_EQ (Json (CreateStoryVisibilityObjectState (visibility)),
			   R"({"showOnHome":true,"showAllAbove":false,"showAllBelow":true,"showRelAbove":2,"showRelBelow":-1})");

	// Absent flags read as false and an absent or unusable number as 0. Cut to 16 bits, 70000
	// would have become 4464.
	const API_StoryVisibility read = GetStoryVisibilityFromObjectState (Parse (R"({"showAllAbove":true,"showRelBelow":3,"showRelAbove":70000})"));
	EXPECT_FALSE (read.showOnHome);
	EXPECT_TRUE (read.showAllAbove);
	EXPECT_FALSE (read.showAllBelow);
	EXPECT_EQ (read.showRelAbove, 0);	// outside 16 bits: not read, not wrapped
	EXPECT_EQ (read.showRelBelow, 3);
}

TEST_F (AttributeConverterTest, OverriddenPenWrites)
{
	EXPECT_EQ (Json (CreateOverriddenPenObjectState (APIOptional<short> (7))), R"({"overridden":true,"penIndex":7})");
	// Without a pen the penIndex field is left out, not written as null or 0.
	EXPECT_EQ (Json (CreateOverriddenPenObjectState (APIOptional<short> ())), R"({"overridden":false})");
}

TEST_F (AttributeConverterTest, OverriddenPenReads)
{
	// valid is what ReadOverriddenPen must return, and pen is what both readers must yield. An
	// accepted input may still have no pen, so the two are separate.
	struct Case {
		const char*          json;
		bool                 valid;
		std::optional<short> pen;
	};
	// The pen index matters only when overridden is true: 70000 passes beside false. A missing or
	// null index is accepted as no pen, while one that is present but unusable is refused.
	// 4294967303 is 2 to the 32nd plus 7, so it too would shrink to pen 7.
	const Case cases[] = {
		{ R"({"overridden":true,"penIndex":7})", true, 7 },
		{ R"({"overridden":true,"penIndex":32767})", true, 32767 },
		{ R"({"overridden":true,"penIndex":-32768})", true, -32768 },
		{ R"({"overridden":true})", true, std::nullopt },
		{ R"({"overridden":true,"penIndex":null})", true, std::nullopt },
		{ R"({"overridden":false,"penIndex":5})", true, std::nullopt },
		{ R"({"penIndex":5})", true, std::nullopt },
		{ R"({"overridden":false,"penIndex":70000})", true, std::nullopt },
		// Outside 16 bits a pen index must not turn into another pen (65543 has the low bits of 7).
		{ R"({"overridden":true,"penIndex":65543})", false, std::nullopt },
		{ R"({"overridden":true,"penIndex":32768})", false, std::nullopt },
		{ R"({"overridden":true,"penIndex":-32769})", false, std::nullopt },
		{ R"({"overridden":true,"penIndex":4294967303})", false, std::nullopt },
		{ R"({"overridden":true,"penIndex":7.5})", false, std::nullopt },
		{ R"({"overridden":true,"penIndex":"7"})", false, std::nullopt },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		const GS::ObjectState object = Parse (c.json);
		// Starts with a pen that no case expects, so a reader that returned without touching its
		// output would be caught.
		APIOptional<short> checked (99);
		EXPECT_EQ (ReadOverriddenPen (object, checked), c.valid);
		const APIOptional<short> plain = GetOverriddenPenFromObjectState (object);
		// The plain reader cannot report a refusal, but it must yield the same pen, or the same
		// lack of one, as the checked reader.
		for (const APIOptional<short>& pen : { checked, plain }) {
			// A mismatch ends the test here, so Get below is reached only when there is a value.
			ASSERT_EQ (pen.HasValue (), c.pen.has_value ());
			if (c.pen.has_value ()) {
				EXPECT_EQ (pen.Get (), *c.pen);
			}
		}
	}
}

TEST_F (AttributeConverterTest, OverriddenMaterialWrites)
{
	// The guid is put through GuidText rather than typed out, so the expected text follows the
	// spelling that APIGuidToString gives.
	EXPECT_EQ (Json (CreateOverriddenMaterialObjectState (APIOptional<API_AttributeIndex> (SurfaceIndex))),
			   R"({"overridden":true,"attributeId":{"guid":")" + GuidText (SurfaceGuid) + R"("}})");
	// No surface has index 99. The override is still written as such, with the null guid as its
	// id.
	EXPECT_EQ (Json (CreateOverriddenMaterialObjectState (APIOptional<API_AttributeIndex> (99))),
			   R"({"overridden":true,"attributeId":{"guid":"00000000-0000-0000-0000-000000000000"}})");
	EXPECT_EQ (Json (CreateOverriddenMaterialObjectState (APIOptional<API_AttributeIndex> ())), R"({"overridden":false})");
}

TEST_F (AttributeConverterTest, OverriddenMaterialReads)
{
	struct Case {
		// A std::string, because withId builds its texts on the fly; a const char* into such a
		// temporary would dangle.
		std::string          json;
		bool                 valid;
		std::optional<Int32> index;
	};
	const auto withId = [] (const API_Guid& guid) {
		return R"({"overridden":true,"attributeId":{"guid":")" + GuidText (guid) + R"("}})";
	};
	// An override without an attributeId is accepted and yields index 0, whereas an attributeId
	// that is present must name a surface. With overridden false the id is not judged, so even the
	// unknown guid passes. FillGuid is refused although its index, 4, is also that of the surface.
	const Case cases[] = {
		{ withId (SurfaceGuid), true, SurfaceIndex },
		{ R"({"overridden":true})", true, 0 },
		{ R"({"overridden":false})", true, std::nullopt },
		{ R"({})", true, std::nullopt },
		{ R"({"overridden":false,"attributeId":{"guid":")" + GuidText (UnknownGuid) + R"("}})", true, std::nullopt },
		// An id that names no surface is refused, never stored as index -1.
		{ withId (UnknownGuid), false, std::nullopt },
		{ withId (FillGuid), false, std::nullopt },
		{ withId (APINULLGuid), false, std::nullopt },
		{ R"({"overridden":true,"attributeId":{}})", false, std::nullopt },
		{ R"({"overridden":true,"attributeId":"Plaster"})", false, std::nullopt },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		const GS::ObjectState object = Parse (c.json);
		// Index 99 appears in none of the cases, so it must have been replaced or cleared by the
		// time the reader returns.
		APIOptional<API_AttributeIndex> checked (API_AttributeIndex (99));
		EXPECT_EQ (ReadOverriddenMaterial (object, checked), c.valid);
		// For the refused cases this reader yields no value, the same as for an input without an
		// override.
		const APIOptional<API_AttributeIndex> plain = GetOverriddenMaterialFromObjectState (object);
		for (const APIOptional<API_AttributeIndex>& material : { checked, plain }) {
			ASSERT_EQ (material.HasValue (), c.index.has_value ());
			if (c.index.has_value ()) {
				EXPECT_EQ (material.Get ().ToInt32_Deprecated (), *c.index);
			}
		}
	}
}

TEST_F (AttributeConverterTest, AttributeGuidAndIndexLookups)
{
	EXPECT_EQ (GetAttributeGuidFromIndex (API_MaterialID, SurfaceIndex), SurfaceGuid);
	EXPECT_EQ (GetAttributeGuidFromIndex (API_FilltypeID, FillIndex), FillGuid);
	// A free index and a type that has no attributes both give the null guid.
	EXPECT_EQ (GetAttributeGuidFromIndex (API_MaterialID, 5), APINULLGuid);
	EXPECT_EQ (GetAttributeGuidFromIndex (API_LayerID, SurfaceIndex), APINULLGuid);

	EXPECT_EQ (GetAttributeIndexFromGuid (API_MaterialID, SurfaceGuid).ToInt32_Deprecated (), SurfaceIndex);
	// The fill's guid exists, but not as a surface, so it counts as not found.
	EXPECT_EQ (GetAttributeIndexFromGuid (API_MaterialID, FillGuid).ToInt32_Deprecated (), -1);
	EXPECT_EQ (GetAttributeIndexFromGuid (API_MaterialID, UnknownGuid).ToInt32_Deprecated (), -1);
	// FindAttributeIndex reports with an empty optional what GetAttributeIndexFromGuid reports as
	// -1.
	EXPECT_FALSE (FindAttributeIndex (API_MaterialID, UnknownGuid).HasValue ());

	// A null guid would make Archicad look the attribute up by index: it is never asked.
	acstub::ClearCallLog ();
	EXPECT_EQ (GetAttributeIndexFromGuid (API_MaterialID, APINULLGuid).ToInt32_Deprecated (), -1);
	// The earlier look-ups in this test have made calls of their own, so the log had to be cleared
	// first for an empty one to prove anything.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Attribute_Get").empty ());
}

TEST_F (AttributeConverterTest, FailedAttributeReads)
{
	// Always keeps the fault in force for all the reads below. Index and guid are those of the
	// existing surface, so what comes back is due to the fault alone.
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_GENERAL, acstub::FaultMode::Always);
	EXPECT_EQ (GetAttributeGuidFromIndex (API_MaterialID, SurfaceIndex), APINULLGuid);
	EXPECT_EQ (GetAttributeIndexFromGuid (API_MaterialID, SurfaceGuid).ToInt32_Deprecated (), -1);
	APIOptional<API_AttributeIndex> material;
	// The id is a good one, yet the override is refused: a surface that cannot be read is treated
	// like one that does not exist.
	EXPECT_FALSE (ReadOverriddenMaterial (Parse (R"({"overridden":true,"attributeId":{"guid":")" + GuidText (SurfaceGuid) + R"("}})"), material));
	EXPECT_FALSE (material.HasValue ());
}

TEST_F (AttributeConverterTest, CoverFillWrites)
{
	// The origin and the axes hold different numbers, so a swap of points or of x and y would
	// show.
	const API_CoverFillTransformation transformation { { 1.0, 2.0 }, { 0.0, 1.0 }, { -1.0, 0.5 } };
	const std::string transformationJson =
		R"({"origin":{"x":1.0,"y":2.0},"xAxis":{"x":0.0,"y":1.0},"yAxis":{"x":-1.0,"y":0.5}})";
	EXPECT_EQ (Json (CreateCoverFillTransformationObjectState (transformation)), transformationJson);

	// One ReadCheck goes through all three conversions. It must still be free of failures after
	// the first two and hold the code after the third.
	ReadCheck reads;
	EXPECT_EQ (Json (CreateCoverFillObjectState (true, false, true, FillIndex, 3, -1, API_CoverFillTransfType_Distorted, transformation, reads)),
			   R"({"use":true,"useFromSurface":false,"orientationComesFrom3D":true,"fillId":{"guid":")" + GuidText (FillGuid) +
			   R"("},"foregroundPen":3,"backgroundPen":-1,"transformationType":"Distorted","transformation":)" + transformationJson + "}");

	// A fill that is no more reads as the null guid, and is no failed read.
	const GS::ObjectState unknownFill = CreateCoverFillObjectState (false, true, false, 99, 1, 2,
																	static_cast<API_CoverFillTransformationTypeID> (7), transformation, reads);
	// The type 7 passed above has no name of its own and is written as "Global".
	GS::String type;
	ASSERT_TRUE (unknownFill.Get ("transformationType", type));
	EXPECT_EQ (type.ToStd (), "Global");
	EXPECT_EQ (GetGuidFromObjectState (*unknownFill.GetObject ("fillId")), APINULLGuid);
	EXPECT_FALSE (reads.Failed ());

	// A fill that Archicad fails to read is noted with its code.
	acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_MEMFULL);
	// The returned object is of no interest here, only what the conversion left in reads.
	CreateCoverFillObjectState (true, false, false, FillIndex, 1, 2, API_CoverFillTransfType_Distorted, transformation, reads);
	acstub::ClearFaults ();
	EXPECT_EQ (reads.Failure (), APIERR_MEMFULL);
}

TEST_F (AttributeConverterTest, CoverFillTransformationReadsWhatIsPresent)
{
	// Each coordinate is read by itself. A missing one, a text such as "3" or an axis that is no
	// object leaves 0, and the whole number 2 is read as 2.0.
	const API_CoverFillTransformation read = GetCoverFillTransformationFromObjectState (
		Parse (R"({"origin":{"x":1.5},"xAxis":5,"yAxis":{"y":2,"x":"3"}})"));
	EXPECT_DOUBLE_EQ (read.origo.x, 1.5);
	EXPECT_DOUBLE_EQ (read.origo.y, 0.0);
	EXPECT_DOUBLE_EQ (read.xAxis.x, 0.0);
	EXPECT_DOUBLE_EQ (read.xAxis.y, 0.0);
	EXPECT_DOUBLE_EQ (read.yAxis.x, 0.0);
	EXPECT_DOUBLE_EQ (read.yAxis.y, 2.0);
}

TEST_F (AttributeConverterTest, HatchOrientationWrites)
{
	// matrix10 and matrix01 differ in sign, which would reveal a matrix written with rows and
	// columns swapped.
	const API_HatchOrientation orientation { API_HatchCentered, { 1.0, -2.0 }, 0.5, 0.25, -0.25, 0.5, 3.0 };
	EXPECT_EQ (Json (CreateHatchOrientationObjectState (orientation)),
			   R"({"type":"Centered","origin":{"x":1.0,"y":-2.0},"matrix00":0.5,"matrix10":0.25,"matrix01":-0.25,"matrix11":0.5,"innerRadius":3.0})");
	API_HatchOrientation outside = orientation;
	// A value outside the named types is written as "Global" instead of failing.
	outside.type = static_cast<API_HatchOrientationTypeID> (4);
	GS::String type;
	ASSERT_TRUE (CreateHatchOrientationObjectState (outside).Get ("type", type));
	EXPECT_EQ (type.ToStd (), "Global");
}

TEST_F (AttributeConverterTest, HatchOrientationReadsOverDefaults)
{
	// The numbers are all different, so a field filled from the wrong default would show.
	const API_HatchOrientation defaults { API_HatchRotated, { 1.0, 2.0 }, 11.0, 12.0, 13.0, 14.0, 15.0 };
	struct Case {
		const char*          json;
		API_HatchOrientation expected;
	};
	// A field replaces its default only when it is usable. Type names are matched with case, so
	// "centered" changes nothing. An origin with y alone gives (1, 9), keeping the default x, and
	// an innerRadius of 0 counts as given.
	const Case cases[] = {
		{ R"({})", defaults },
		{ R"({"type":"Radial"})", defaults },
		{ R"({"type":"centered"})", defaults },
		{ R"({"type":3,"origin":"here","matrix00":"1"})", defaults },
		{ R"({"type":"Global"})", { API_HatchGlobal, { 1.0, 2.0 }, 11.0, 12.0, 13.0, 14.0, 15.0 } },
		{ R"({"type":"Centered","origin":{"y":9},"matrix10":0.5,"innerRadius":0})",
		  { API_HatchCentered, { 1.0, 9.0 }, 11.0, 0.5, 13.0, 14.0, 0.0 } },
		{ R"({"type":"Distorted","origin":{"x":-1,"y":-2},"matrix00":1,"matrix10":2,"matrix01":3,"matrix11":4,"innerRadius":5})",
		  { API_HatchDistorted, { -1.0, -2.0 }, 1.0, 2.0, 3.0, 4.0, 5.0 } },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.json);
		const API_HatchOrientation read = GetHatchOrientationFromObjectState (Parse (c.json), defaults);
		EXPECT_EQ (read.type, c.expected.type);
		EXPECT_DOUBLE_EQ (read.origo.x, c.expected.origo.x);
		EXPECT_DOUBLE_EQ (read.origo.y, c.expected.origo.y);
		EXPECT_DOUBLE_EQ (read.matrix00, c.expected.matrix00);
		EXPECT_DOUBLE_EQ (read.matrix10, c.expected.matrix10);
		EXPECT_DOUBLE_EQ (read.matrix01, c.expected.matrix01);
		EXPECT_DOUBLE_EQ (read.matrix11, c.expected.matrix11);
		EXPECT_DOUBLE_EQ (read.innerRadius, c.expected.innerRadius);
	}
}

TEST_F (AttributeConverterTest, Colors)
{
	// Components are neither clamped to the range 0 to 1 nor required; a missing one is 0.
	const API_RGBColor red = GetColorFromObjectState (Parse (R"({"red":2})"));
	EXPECT_DOUBLE_EQ (red.f_red, 2.0);
	EXPECT_DOUBLE_EQ (red.f_green, 0.0);
	EXPECT_DOUBLE_EQ (red.f_blue, 0.0);

	const API_RGBColor unclamped = GetColorFromObjectState (Parse (R"({"red":-0.5,"green":1.5,"blue":0.25})"));
	EXPECT_DOUBLE_EQ (unclamped.f_red, -0.5);
	EXPECT_DOUBLE_EQ (unclamped.f_green, 1.5);
	EXPECT_DOUBLE_EQ (unclamped.f_blue, 0.25);

	const API_RGBColor given { 0.1, 0.2, 0.3 };
	// With the field missing, null, an array or under another name, GetColor returns false and
	// leaves the caller's color as it was.
	for (const char* json : { R"({})", R"({"color":null})", R"({"color":[1,0,0]})", R"({"colour":{"red":1}})" }) {
		SCOPED_TRACE (json);
		API_RGBColor color = given;
		EXPECT_FALSE (GetColor (Parse (json), "color", color));
		EXPECT_DOUBLE_EQ (color.f_red, 0.1);
		EXPECT_DOUBLE_EQ (color.f_green, 0.2);
		EXPECT_DOUBLE_EQ (color.f_blue, 0.3);
	}
	API_RGBColor color = given;
	// Once there is a color object, the whole color is replaced: red and blue become 0 rather than
	// keeping 0.1 and 0.3.
	EXPECT_TRUE (GetColor (Parse (R"({"color":{"green":1}})"), "color", color));
	EXPECT_DOUBLE_EQ (color.f_red, 0.0);
	EXPECT_DOUBLE_EQ (color.f_green, 1.0);
	EXPECT_DOUBLE_EQ (color.f_blue, 0.0);
}

namespace {

// Fonts 1 to 5; 3 and 5 differ only in case.
class AttributeConverterFontTest : public AttributeConverterTest {
protected:
	void SetUp () override
	{
		// This override replaces the base one, so it must call it to get the reset and the
		// attributes.
		AttributeConverterTest::SetUp ();
		acstub::ClearFonts ();
		// The order matters, since the tests refer to the fonts by their position, starting at 1.
		for (const char* name : { "Arial", "Helvetica", "Orvak Sans", "Times", "ORVAK SANS" })
			acstub::AddFont (name);
	}
};

GS::Optional<short> Index (short index)
{
	return GS::Optional<short> (index);
}

}

TEST_F (AttributeConverterFontTest, NamesByIndex)
{
	EXPECT_EQ (GetFontNameFromIndex (3), GS::Optional<GS::UniString> ("Orvak Sans"));
	EXPECT_EQ (GetFontNameFromIndex (5), GS::Optional<GS::UniString> ("ORVAK SANS"));
	// Indices start at 1, so both 0 and 6 lie outside the five fonts.
	EXPECT_FALSE (GetFontNameFromIndex (6).HasValue ());
	EXPECT_FALSE (GetFontNameFromIndex (0).HasValue ());
	// Font 1 exists, so the missing name comes from the failed call.
	acstub::InjectFault ("ACAPI_Font_GetFont", APIERR_GENERAL);
	EXPECT_FALSE (GetFontNameFromIndex (1).HasValue ());
}

TEST_F (AttributeConverterFontTest, ExactMatchWinsOverTheFirstCaseInsensitiveOne)
{
	EXPECT_EQ (GetFontIndexFromName ("ORVAK SANS"), Index (5));
	EXPECT_EQ (GetFontIndexFromName ("Orvak Sans"), Index (3));
	// No font is spelled this way, so the first one that differs only in case wins, 3 before 5. A
	// mere beginning such as "Orvak" does not match, nor does an empty name.
	EXPECT_EQ (GetFontIndexFromName ("orvak sans"), Index (3));
	EXPECT_EQ (GetFontIndexFromName ("times"), Index (4));
	EXPECT_FALSE (GetFontIndexFromName ("Orvak").HasValue ());
	EXPECT_FALSE (GetFontIndexFromName ("").HasValue ());
}

TEST_F (AttributeConverterFontTest, UnreadableFontsAreSkipped)
{
	struct Case {
		const char*         name;
		// The one font, by index, whose reading fails during the case.
		short               unreadableFont;
		GS::Optional<short> expected;
	};
	// When the exact match cannot be read, the other spelling is taken: 3 gives way to 5 and 5 to
	// 3. Times has no second spelling and is not found. With font 1 unreadable the search goes on,
	// and Times keeps its index 4.
	const Case cases[] = {
		{ "orvak sans", 3, Index (5) },
		{ "Orvak Sans", 3, Index (5) },
		{ "ORVAK SANS", 5, Index (3) },
		{ "Times", 4, GS::NoValue },
		{ "Times", 1, Index (4) },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (std::string (c.name) + " with font " + std::to_string (c.unreadableFont) + " unreadable");
		// Removes the fault of the previous case, so that one font at a time is unreadable.
		acstub::ClearFaults ();
		// The last argument limits the fault to calls for that font; the other fonts stay
		// readable.
		acstub::InjectFault ("ACAPI_Font_GetFont", APIERR_GENERAL, acstub::FaultMode::Always, 1, std::to_string (c.unreadableFont));
		EXPECT_EQ (GetFontIndexFromName (c.name), c.expected);
	}
	acstub::ClearFaults ();
	acstub::InjectFault ("ACAPI_Font_GetFont", APIERR_GENERAL, acstub::FaultMode::Always);
	EXPECT_FALSE (GetFontIndexFromName ("Arial").HasValue ());
}

TEST_F (AttributeConverterFontTest, NoFontsFindNothing)
{
	// If the number of fonts cannot be read, the search finds nothing, although Arial is there.
	acstub::InjectFault ("ACAPI_Font_GetFontNum", APIERR_GENERAL);
	EXPECT_FALSE (GetFontIndexFromName ("Arial").HasValue ());
	acstub::ClearFonts ();
	acstub::ClearCallLog ();
	EXPECT_FALSE (GetFontIndexFromName ("Arial").HasValue ());
	// With no fonts the search must end without asking for a single one.
	EXPECT_TRUE (acstub::GetCalls ("ACAPI_Font_GetFont").empty ());
}
