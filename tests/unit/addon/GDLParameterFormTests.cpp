// The JSON form of GDL parameter records: values by type, arrays, descriptions read no further
// than their blocks, flags, library part identity and display names, unique-ID texts, and which
// library part an element record names; GetGDLParametersOfElements frees and closes what it opens.
#include "Commands/Element/LibraryParts/LibraryPartsCommands.hpp"
#include "Converters/GDLParameters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APILibraryParts.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/StoredAddPar.hpp"

#include "DirectExecution.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Builds parameter records and their memory blocks by hand, without a project. The blocks belong
// to the fixture, so the converters under test must read them and leave them allocated.
class GDLParameterFormTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		handles = acstub::LiveHandleCount ();
	}
	void TearDown () override
	{
		for (GSHandle& handle : owned)
			BMKillHandle (&handle);
		EXPECT_EQ (acstub::LiveHandleCount (), handles);
		acstub::ResetStandIn ();
	}

	// Raw UTF-16 units, zeros and all, as a block; the test frees it.
	GSHandle Units (const std::u16string& units)
	{
		// The block is exactly as long as the text, with no terminator added: five units make ten
		// bytes. The tests rely on this to place the end of a block in the middle of a text.
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (units.size () * sizeof (char16_t)), ALLOCATE_CLEAR, 0);
		if (!units.empty ())
			std::memcpy (*handle, units.data (), units.size () * sizeof (char16_t));
		owned.push_back (handle);
		return handle;
	}
	// Array values are stored as doubles whatever the parameter type, so six values make 48 bytes,
	// for lengths, switches and integers alike.
	GSHandle Doubles (const std::vector<double>& values)
	{
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (values.size () * sizeof (double)), ALLOCATE_CLEAR, 0);
		if (!values.empty ())
			std::memcpy (*handle, values.data (), values.size () * sizeof (double));
		owned.push_back (handle);
		return handle;
	}
	// The number of records is carried only by the size of the block. The records are copied
	// bytewise: later changes to the originals do not reach the list, and handles inside them are
	// shared, not duplicated.
	API_AddParType** List (const std::vector<API_AddParType>& records)
	{
		GSHandle handle = BMAllocateHandle (static_cast<GSSize> (records.size () * sizeof (API_AddParType)), ALLOCATE_CLEAR, 0);
		if (!records.empty ())
			std::memcpy (*handle, records.data (), records.size () * sizeof (API_AddParType));
		owned.push_back (handle);
		return reinterpret_cast<API_AddParType**> (handle);
	}

	Int64                 handles = 0;
	std::vector<GSHandle> owned;
};

// Builds a single-value record. Everything not set here is zero, which also ends the description,
// as std::copy writes no terminator; the text has to be shorter than its field. An array needs the
// marker set by ArrayRecord.
API_AddParType Record (const char* name, API_AddParID type, double value = 0.0, const char16_t* description = u"")
{
	API_AddParType record {};
	record.typeID = type;
	std::strncpy (record.name, name, sizeof (record.name));
	std::u16string text (description);
	std::copy (text.begin (), text.end (), record.uDescname);
	record.value.real = value;
	return record;
}

// Writes the text over the zero that Record left in value; the zeros behind it end the text.
API_AddParType TextRecord (const char* name, const std::u16string& text)
{
	API_AddParType record = Record (name, APIParT_CString);
	std::copy (text.begin (), text.end (), record.value.uStr);
	return record;
}

// typeMod is what makes the record an array; the dimensions alone do not. The block is only
// referenced and may be null, and it must come from the fixture's helpers to be freed.
API_AddParType ArrayRecord (const char* name, API_AddParID type, Int32 dim1, Int32 dim2, GSHandle block)
{
	API_AddParType record = Record (name, type);
	record.typeMod = API_ParArray;
	record.dim1 = dim1;
	record.dim2 = dim2;
	record.value.array = block;
	return record;
}

// Going through JSON text lets the tests compare with plain literals and see what a client would
// receive.
json ToJson (const GS::ObjectState& state)
{
	return json::parse (GS::ObjectStateToJSON (state));
}

// Value and flags go into one object, as they do for a listed parameter. The flags key is present
// even when no flag is set, which is why the expected objects carry an empty array.
json Form (const API_AddParType& record)
{
	GS::ObjectState target;
	AddValueAndDescriptions (target, record);
	AddParameterFlags (target, record);
	return ToJson (target);
}

TEST_F (GDLParameterFormTest, TypeNamesFollowTheCodes)
{
	// The position in this table is the type code, so an entry added or moved shifts all that
	// follow. Codes 0, 19 and -1 lie outside the named types and share UNKNOWN.
	const char* const names[] = { "UNKNOWN", "Integer", "Length", "Angle", "RealNumber", "LightSwitch", "RGBColor", "Intensity",
								  "LineType", "Material", "FillPattern", "PenColor", "String", "Boolean", "Separator", "Title",
								  "BuildingMaterial", "Profile", "Dictionary", "UNKNOWN" };
	for (Int32 code = 0; code <= 19; ++code)
		EXPECT_STREQ (GDLParameterTypeName (code), names[code]) << code;
	EXPECT_STREQ (GDLParameterTypeName (-1), "UNKNOWN");
}

TEST_F (GDLParameterFormTest, SingleValuesByType)
{
	// 1e12 lies far beyond 2147483647, the largest 32-bit integer, so a plain cast could not
	// represent it.
	const double huge = 1e12;
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	struct Case {
		API_AddParType record;
		json           expected;
	};
	// Integers drop the fraction toward zero: 3.9 gives 3 and -3.9 gives -3. Booleans follow the
	// same integer, so 0.7 becomes 0 and false, while -1e12 is not zero and so true. A dictionary
	// and the unknown code 99 get no value key at all, rather than a null.
	const Case cases[] = {
		{ Record ("i", APIParT_Integer, 3.9), { { "value", 3 }, { "flags", json::array () } } },
		{ Record ("i", APIParT_Integer, -3.9), { { "value", -3 }, { "flags", json::array () } } },
		// Stored reals beyond the 32-bit range saturate; NaN reads 0.
		{ Record ("i", APIParT_Integer, huge), { { "value", 2147483647 }, { "flags", json::array () } } },
		{ Record ("i", APIParT_Integer, -huge), { { "value", -2147483648LL }, { "flags", json::array () } } },
		{ Record ("i", APIParT_PenCol, nan), { { "value", 0 }, { "flags", json::array () } } },
		{ Record ("m", APIParT_BuildingMaterial, 12.0), { { "value", 12 }, { "flags", json::array () } } },
		{ Record ("l", APIParT_Length, 1.25), { { "value", 1.25 }, { "flags", json::array () } } },
		{ Record ("a", APIParT_Angle, 90.0), { { "value", 90.0 }, { "flags", json::array () } } },
		{ Record ("s", APIParT_LightSw, 0.0), { { "value", "Off" }, { "flags", json::array () } } },
		{ Record ("s", APIParT_LightSw, 2.0), { { "value", "On" }, { "flags", json::array () } } },
		{ Record ("b", APIParT_Boolean, 0.7), { { "value", false }, { "flags", json::array () } } },
		{ Record ("b", APIParT_Boolean, 1.0), { { "value", true }, { "flags", json::array () } } },
		{ Record ("b", APIParT_Boolean, -huge), { { "value", true }, { "flags", json::array () } } },
		{ TextRecord ("t", u"Oak \u00e9"), { { "value", "Oak \u00e9" }, { "flags", json::array () } } },
		{ Record ("d", APIParT_Dictionary, 5.0), { { "flags", json::array () } } },
		{ Record ("x", API_AddParID (99), 5.0), { { "flags", json::array () } } },
	};
	for (const Case& c : cases) {
		const json form = Form (c.record);
		EXPECT_EQ (form, c.expected) << form.dump ();
		// nlohmann's comparison treats 3 and 3.0 as equal, so the check above would accept a real
		// number. Whether the value was written as an integer has to be asked separately.
		if (c.expected.contains ("value") && c.expected["value"].is_number_integer ()) {
			EXPECT_TRUE (form["value"].is_number_integer ()) << form.dump ();
		}
	}
}

TEST_F (GDLParameterFormTest, TextFieldsAreReadNoFurtherThanTheirFields)
{
	API_AddParType record = Record ("t", APIParT_Title);
	// Both fields are filled to the last unit, leaving no zero inside them. A reader that looked
	// for a terminator would run on into the memory behind; the expected length is the capacity of
	// the field.
	std::fill (std::begin (record.value.uStr), std::end (record.value.uStr), u'x');
	std::fill (std::begin (record.valueDescription), std::end (record.valueDescription), u'v');
	const json form = Form (record);
	EXPECT_EQ (form["value"], std::string (API_UniLongNameLen, 'x'));
	EXPECT_EQ (form["valueDescription"], std::string (API_UniLongNameLen, 'v'));
}

TEST_F (GDLParameterFormTest, ValueDescriptionOnlyWhenNotEmpty)
{
	API_AddParType record = Record ("l", APIParT_Length, 2.0);
	// An empty description leaves the key out instead of giving an empty string, so clients can
	// test for its presence.
	EXPECT_FALSE (Form (record).contains ("valueDescription"));
	const std::u16string text = u"two meters";
	std::copy (text.begin (), text.end (), record.valueDescription);
	EXPECT_EQ (Form (record)["valueDescription"], "two meters");
}

TEST_F (GDLParameterFormTest, ArraysAreFlatRowByRow)
{
	// The record holds a handle owned by the fixture, so copying a Case copies only the reference
	// and frees nothing.
	struct Case {
		const char*    title;
		API_AddParType record;
		json           expected;
	};
	// Values come as one flat list and the two dimensions tell how to fold it: 3 x 2 gives six
	// numbers, the second row starting at the third. Each element is converted by the rules for
	// single values. A missing block or a zero dimension still gives the dimensions and an empty
	// value list, whereas a dictionary array has no value key.
	const Case cases[] = {
		{ "3 x 2 lengths", ArrayRecord ("l", APIParT_Length, 3, 2, Doubles ({ 1, 2, 3, 4, 5, 6 })),
		  { { "dimension1", 3 }, { "dimension2", 2 }, { "value", { 1.0, 2.0, 3.0, 4.0, 5.0, 6.0 } }, { "flags", json::array () } } },
		{ "switches", ArrayRecord ("s", APIParT_LightSw, 1, 3, Doubles ({ 0, 1, 2 })),
		  { { "dimension1", 1 }, { "dimension2", 3 }, { "value", { "Off", "On", "On" } }, { "flags", json::array () } } },
		{ "integers saturate", ArrayRecord ("i", APIParT_Integer, 1, 3, Doubles ({ 1e20, -1e20, 7.9 })),
		  { { "dimension1", 1 }, { "dimension2", 3 }, { "value", { 2147483647, -2147483648LL, 7 } }, { "flags", json::array () } } },
		{ "texts", ArrayRecord ("t", APIParT_CString, 2, 1, Units (std::u16string (u"a\0bc\0", 5))),
		  { { "dimension1", 2 }, { "dimension2", 1 }, { "value", { "a", "bc" } }, { "flags", json::array () } } },
		// A block that holds less than the dimensions say is read as far as it goes.
		{ "short number block", ArrayRecord ("l", APIParT_Length, 3, 2, Doubles ({ 1, 2, 3, 4 })),
		  { { "dimension1", 3 }, { "dimension2", 2 }, { "value", { 1.0, 2.0, 3.0, 4.0 } }, { "flags", json::array () } } },
		{ "unterminated text block", ArrayRecord ("t", APIParT_Title, 1, 3, Units (std::u16string (u"ab\0cd", 5))),
		  { { "dimension1", 1 }, { "dimension2", 3 }, { "value", { "ab", "cd" } }, { "flags", json::array () } } },
		{ "no block", ArrayRecord ("l", APIParT_Length, 2, 2, nullptr),
		  { { "dimension1", 2 }, { "dimension2", 2 }, { "value", json::array () }, { "flags", json::array () } } },
		{ "non-positive dimension", ArrayRecord ("l", APIParT_Length, 0, 2, Doubles ({ 1, 2 })),
		  { { "dimension1", 0 }, { "dimension2", 2 }, { "value", json::array () }, { "flags", json::array () } } },
		{ "dictionary array", ArrayRecord ("d", APIParT_Dictionary, 1, 1, Doubles ({ 1 })),
		  { { "dimension1", 1 }, { "dimension2", 1 }, { "flags", json::array () } } },
	};
	for (const Case& c : cases)
		EXPECT_EQ (Form (c.record), c.expected) << c.title << ": " << Form (c.record).dump ();
}

// A single value may carry leftover dimensions. If these decided, the bits of the number 2.5 would
// be taken for a handle and followed.
TEST_F (GDLParameterFormTest, ArrayMarkerDecidesNotTheDimensions)
{
	API_AddParType record = Record ("l", APIParT_Length, 2.5);
	record.dim1 = 3;
	record.dim2 = 2;
	// Comparing the whole object also proves that no dimension keys were written.
	EXPECT_EQ (Form (record), json ({ { "value", 2.5 }, { "flags", json::array () } }));
}

TEST_F (GDLParameterFormTest, ItemDescriptionsAreReadLikeTextArrays)
{
	API_AddParType record = ArrayRecord ("l", APIParT_Length, 2, 1, Doubles ({ 1, 2 }));
	// Twelve units: five letters, a zero and six letters. The second text has no terminator and is
	// ended by the block.
	record.paramDescriptions = Units (std::u16string (u"first\0second", 12));
	EXPECT_EQ (Form (record)["itemDescriptions"], json ({ "first", "second" }));
	// The block replaced here is still on the fixture's list, so overwriting the handle loses
	// nothing. A lone zero reads as one empty text, although the array has two items: missing
	// descriptions are not padded.
	record.paramDescriptions = Units (std::u16string (u"\0", 1));
	EXPECT_EQ (Form (record)["itemDescriptions"], json ({ "" }));
	// No block means no key, which differs from the block with an empty text above.
	record.paramDescriptions = nullptr;
	EXPECT_FALSE (Form (record).contains ("itemDescriptions"));
}

TEST_F (GDLParameterFormTest, FlagsInTheirOwnOrder)
{
	API_AddParType record = Record ("f", APIParT_Integer);
	// All eight low bits are set, so every named flag must appear, and the expected list fixes the
	// order of the names.
	record.flags = 0xFF;
	EXPECT_EQ (Form (record)["flags"], json ({ "Hidden", "HiddenFromScript", "Disabled", "Child", "Unique", "Fixed", "BoldName", "Open" }));
	// Open is written first here yet comes last in the answer: the order is that of the full list
	// above.
	record.flags = API_ParFlg_Open | API_ParFlg_Child;
	EXPECT_EQ (Form (record)["flags"], json ({ "Child", "Open" }));
	// A bit above the low eight has no name and is passed over without an entry.
	record.flags = 0x0100;
	EXPECT_EQ (Form (record)["flags"], json::array ());
}

// The reader takes a block and the greatest number of texts wanted. It stops at whichever comes
// first, that number or the end of the block.
TEST_F (GDLParameterFormTest, TextBlockReader)
{
	EXPECT_TRUE (ReadGDLTextBlock (nullptr, 3).empty ());
	// A block of zero length differs from a null handle but must give the same empty result.
	GSHandle empty = Units (u"");
	EXPECT_TRUE (ReadGDLTextBlock (empty, 3).empty ());
	// The units are a, zero, zero, c, zero. The two adjacent zeros enclose an empty text, so the
	// result is "a", "" and "c": empty texts keep their place and the later ones their position.
	GSHandle three = Units (std::u16string (u"a\0\0c\0", 5));
	const std::vector<GS::UniString> texts = ReadGDLTextBlock (three, 10);
	ASSERT_EQ (texts.size (), 3u);
	EXPECT_EQ (texts[1].ToUTF8 (), "");
	EXPECT_EQ (texts[2].ToUTF8 (), "c");
	EXPECT_EQ (ReadGDLTextBlock (three, 1).size (), 1u);
	// A negative count, as a bad dimension might give, reads nothing.
	EXPECT_TRUE (ReadGDLTextBlock (three, -1).empty ());
}

TEST_F (GDLParameterFormTest, LibPartAndParameters)
{
	// The two identifiers share their second half and differ in the first, so the expected guids
	// show that only the first half is reported, and that own and parent are not swapped.
	const char* own = "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
	const char* parent = "{11111111-2222-4333-8444-555555555555}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}";
	// The part lists width twice; the expected display name "Width" shows that the first entry
	// counts.
	const Int32 libInd = acstub::AddLibraryPart (APILib_ObjectID, "Desk 30", 1.2, 0.6,
		{ Record ("width", APIParT_Length, 1.0, u"Width"), Record ("gap", APIParT_Separator, 0.0, u"Gap"),
		  Record ("width", APIParT_Length, 1.0, u"Second width") }, own, parent);
	API_AddParType separator = Record ("sep", APIParT_Separator);
	// The indexes 3, 4, 7 and 8 leave gaps, so a reader that numbered parameters by their position
	// in the list would be caught.
	separator.index = 3;
	API_AddParType width = Record ("width", APIParT_Length, 0.8, u"placed width");
	width.index = 4;
	// The part does not know this parameter, so its display name falls back to the description in
	// the placed record.
	API_AddParType extra = Record ("extra", APIParT_Integer, 2.0, u"Extra");
	extra.index = 7;
	// A separator in the part's own list has no say in the display names.
	API_AddParType gap = Record ("gap", APIParT_Integer, 1.0, u"placed gap");
	gap.index = 8;
	// The list takes copies, so the indexes have to be set before this line.
	API_AddParType** params = List ({ separator, width, extra, gap });

	GS::ObjectState target;
	AddLibPartAndGDLParameters (target, libInd, params);
	const json answer = ToJson (target);
	EXPECT_EQ (answer["libPart"], json ({ { "name", "Desk 30" },
										   { "parentUnID", { { "guid", "11111111-2222-4333-8444-555555555555" } } },
										   { "ownUnID", { { "guid", "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8" } } } }));
	// Four records go in and three come out, in the order of the placed list: the separator is
	// left out. The width takes its name from the part but its value, 0.8, from the placed record.
	const json expected = json::array ({
		{ { "name", "width" }, { "displayName", "Width" }, { "index", 4 }, { "type", "Length" }, { "value", 0.8 }, { "flags", json::array () } },
		{ { "name", "extra" }, { "displayName", "Extra" }, { "index", 7 }, { "type", "Integer" }, { "value", 2 }, { "flags", json::array () } },
		{ { "name", "gap" }, { "displayName", "placed gap" }, { "index", 8 }, { "type", "Integer" }, { "value", 1 }, { "flags", json::array () } },
	});
	EXPECT_EQ (answer["parameters"], expected);
}

TEST_F (GDLParameterFormTest, WithoutPartOrList)
{
	API_AddParType width = Record ("width", APIParT_Length, 0.8, u"placed width");
	API_AddParType** params = List ({ width });
	const Int32 libInd = acstub::AddLibraryPart (APILib_ObjectID, "Desk 30", 1.2, 0.6, { Record ("width", APIParT_Length, 1.0, u"Width") });
	// libPart tells whether the answer should identify a library part. The parameters key is
	// expected in every case, as an empty array when there is no list.
	struct Case {
		Int32            libInd;
		API_AddParType** params;
		bool             libPart;
		json             parameters;
	};
	// Without a part to ask, the display name is the placed description. The index is 0 because
	// Record leaves it zeroed.
	const json placed = json::array ({ { { "name", "width" }, { "displayName", "placed width" }, { "index", 0 }, { "type", "Length" },
										 { "value", 0.8 }, { "flags", json::array () } } });
	// The indexes 0, -1 and 99 name no part, yet the parameters are still listed. With a valid
	// index and no list it is the other way round.
	const Case cases[] = {
		{ 0, params, false, placed },
		{ -1, params, false, placed },
		{ 99, params, false, placed },
		{ libInd, nullptr, true, json::array () },
		{ 0, nullptr, false, json::array () },
	};
	for (const Case& c : cases) {
		GS::ObjectState target;
		AddLibPartAndGDLParameters (target, c.libInd, c.params);
		const json answer = ToJson (target);
		EXPECT_EQ (answer.contains ("libPart"), c.libPart) << c.libInd;
		EXPECT_EQ (answer["parameters"], c.parameters) << c.libInd;
	}
}

TEST_F (GDLParameterFormTest, UniqueIdTexts)
{
	// main is the guid expected from the text, the null guid where the text is not accepted.
	struct Case {
		const char* text;
		const char* main;
	};
	const char* const Null = "00000000-0000-0000-0000-000000000000";
	// A text is accepted only with both guids, each in braces and joined by a hyphen, and the
	// first one is returned. Blanks and tabs in front are skipped. The second half must be valid
	// too: cut short or junk, it voids the whole text even though the first guid is readable. A
	// first guid with extra digits is refused, not truncated.
	const Case cases[] = {
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8" },
		{ "  \t {8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8" },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}", Null },
		{ "8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{0A1B2C3D", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8}-{junk}", Null },
		{ "{8F1C2A3B-4D5E-4F60-8172-93A4B5C6D7E8-0000000000000000000000000000}-{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}", Null },
		{ "", Null },
	};
	for (const Case& c : cases)
		EXPECT_EQ (APIGuidToString (ParseLibPartUnIDMainGuid (c.text)).ToUTF8 (), c.main) << c.text;
	EXPECT_EQ (ParseLibPartUnIDMainGuid (nullptr), APINULLGuid);
	// A fixed field read with its capacity stops at its end even without a zero.
	char field[8];
	// The eight characters fill the array and the literal's zero is left behind, so only the
	// capacity passed below can stop the reader.
	std::memcpy (field, "{8F1C2A3", sizeof (field));
	EXPECT_EQ (ParseLibPartUnIDMainGuid (field, sizeof (field)), APINULLGuid);
}

TEST_F (GDLParameterFormTest, LibraryPartIndexOfElements)
{
	struct Case {
		API_ElemTypeID type;
		Int32          expected;
	};
	// Each type has its own number, so reading the index from another type's member gives a wrong
	// result and not an accidental match. Types without a library part are expected to give -1.
	const Case cases[] = {
		{ API_WindowID, 11 }, { API_DoorID, 12 }, { API_SkylightID, 13 }, { API_ObjectID, 14 }, { API_LampID, 15 },
		{ API_LabelID, 16 }, { API_ZoneID, 17 }, { API_DrawingID, 18 }, { API_CurtainWallFrameID, 19 },
		{ API_CurtainWallPanelID, 20 }, { API_CurtainWallJunctionID, 21 }, { API_CurtainWallAccessoryID, 22 },
		{ API_WallID, -1 }, { API_SlabID, -1 }, { API_CurtainWallID, -1 },
	};
	for (const Case& c : cases) {
		API_Element element {};
		element.header.type.typeID = c.type;
		// Each type keeps its index in a different member. The openings hold it in their shared
		// base, and a drawing gives the index of its title.
		switch (c.type) {
			case API_WindowID:					element.window.openingBase.libInd = 11; break;
			case API_DoorID:					element.door.openingBase.libInd = 12; break;
			case API_SkylightID:				element.skylight.openingBase.libInd = 13; break;
			case API_ObjectID:					element.object.libInd = 14; break;
			case API_LampID:					element.lamp.libInd = 15; break;
			case API_LabelID:					element.label.libInd = 16; break;
			case API_ZoneID:					element.zone.libInd = 17; break;
			case API_DrawingID:					element.drawing.titleLibInd = 18; break;
			case API_CurtainWallFrameID:		element.cwFrame.libInd = 19; break;
			case API_CurtainWallPanelID:		element.cwPanel.libInd = 20; break;
			case API_CurtainWallJunctionID:		element.cwJunction.libInd = 21; break;
			case API_CurtainWallAccessoryID:	element.cwAccessory.libInd = 22; break;
			// Types without a library part get a 5 where an object or a window would keep its
			// index. The expected -1 can then only come from looking at the type, not from finding
			// a zero.
			default:							element.object.libInd = 5; element.window.openingBase.libInd = 5; break;
		}
		EXPECT_EQ (GetLibPartIndexOfElement (element), c.expected) << c.type;
	}
}

TEST_F (GDLParameterFormTest, ReadingElementsFreesAndClosesEverything)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	// Opening the project may allocate handles, so the baseline from SetUp is replaced. TearDown
	// compares against this one as well.
	handles = acstub::LiveHandleCount ();
	// This is a two-item array of key and value, not yet an object. json::object below turns the
	// pair into the command's input.
	const json elements = { "elements", json::array ({
		{ { "elementId", { { "guid", "C7F3E321-A1D2-4FDD-9E0C-3CE2044FB344" } } } },
		{ { "elementId", { { "guid", "4845DF18-C471-48C3-BC8C-F668B236A5FC" } } } },
		{ { "elementId", { { "guid", "0BADF00D-0000-4000-8000-000000000001" } } } },
		{ { "elementId", { { "guid", "79BE8328-13FC-4349-8C16-F36C94A20569" } } } } }) };
	struct Fault {
		const char* function;
		int         nth;
	};
	// The first row, with nth 0, runs without a refusal. The later ones refuse a call at different
	// depths, the last only on the third value read, when some reading has already been done.
	const Fault faults[] = { { "", 0 }, { "ACAPI_LibraryPart_GetActParameters", 1 }, { "ACAPI_LibraryPart_GetParams", 1 },
							 { "ACAPI_LibraryPart_GetParamValues", 3 } };
	for (const Fault& fault : faults) {
		if (fault.nth > 0)
			acstub::InjectFault (fault.function, APIERR_GENERAL, acstub::FaultMode::Nth, fault.nth);
		const json answer = ExecuteDirectly<GetGDLParametersOfElementsCommand> (json::object ({ elements }));
		// Cleared before the checks, so that a refusal not yet used up cannot reach the next
		// round.
		acstub::ClearFaults ();
		// One entry per requested element is expected even when a read is refused, so clients can
		// match answers to elements by position.
		EXPECT_EQ (answer["gdlParametersOfElements"].size (), 4u) << fault.function;
		EXPECT_EQ (acstub::LiveHandleCount (), handles) << fault.function;
		// An open parameter list need not show up in the handle count, so it is checked on its
		// own.
		EXPECT_FALSE (acstub::IsParameterListOpen ()) << fault.function;
	}
}

}
