// The hotlink commands' shared readers: node names cut to the record's field, 16-bit fields,
// source paths and the top-level item list.
#include "Commands/Project/Hotlinks/HotlinkShared.hpp"

#include "ACAPI/APIErrors.hpp"
#include "GSRoot/ObjectStateJSON.hpp"

#include <gtest/gtest.h>

namespace {

// Each test hands small JSON texts or plain strings to the shared hotlink readers and checks both
// the answer and what becomes of the caller's variable when the input is refused. JSON input goes
// through one helper that parses it into an object state and fails the running test, printing the
// text, if it does not parse. So a slip in a literal is not mistaken for a reader's answer. The
// tests share no state and can run in any order.
GS::ObjectState ParseHotlinkJson (const char* text)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (text, object)) << text;
	return object;
}

TEST (HotlinkShared, NodeNamesAreCutTo255UnitsNeverInsideASurrogatePair)
{
	// The character lies beyond U+FFFF, so it takes two UTF-16 units. After 254 letters it would
	// fill units 255 and 256, so the cut drops it whole and 254 units stay. After 253 letters it
	// ends exactly at unit 255 and only the b is lost.
	const std::u16string pair = u"\U0001F600";
	struct Case {
		std::u16string name;
		std::u16string stored;
	};
	const Case cases[] = {
		{ u"Walls.mod", u"Walls.mod" },
		{ std::u16string (255, u'a'), std::u16string (255, u'a') },
		{ std::u16string (300, u'a'), std::u16string (255, u'a') },
		{ std::u16string (254, u'a') + pair + u"b", std::u16string (254, u'a') },
		{ std::u16string (253, u'a') + pair + u"b", std::u16string (253, u'a') + pair },
	};
	for (const Case& c : cases) {
		API_HotlinkNode node;
		// The field is filled with x first, since a zero that happened to be there would hide a
		// missing terminator.
		std::fill (std::begin (node.name), std::end (node.name), GS::uchar_t ('x'));
		PutHotlinkNodeName (node, GS::UniString (c.name));
		EXPECT_EQ (GetHotlinkNodeName (node).ToUtf16 (), c.stored);
		// For the nine-unit name this unit lies far behind the text, so the end of the field has
		// to be zeroed for short names too.
		EXPECT_EQ (node.name[API_HotlinkNameLen - 1], 0);
	}
}

TEST (HotlinkShared, ShortFieldsOutside16BitsFailNamingTheField)
{
	struct Case {
		const char* json;
		bool        fails;
		short       value;
	};
	// An absent field is no error and leaves the caller's 7. 65537 is there because a plain cast
	// to 16 bits would turn it into 1 and look valid.
	const Case cases[] = {
		{ R"({})", false, 7 },
		{ R"({"refFloorIndex": -32768})", false, -32768 },
		{ R"({"refFloorIndex": 32767})", false, 32767 },
		{ R"({"refFloorIndex": 32768})", true, 7 },
		{ R"({"refFloorIndex": 65537})", true, 7 },
		{ R"({"refFloorIndex": -32769})", true, 7 },
	};
	for (const Case& c : cases) {
		short value = 7;
		const std::optional<GS::ObjectState> error = GetHotlinkShortField (ParseHotlinkJson (c.json), "refFloorIndex", value);
		EXPECT_EQ (error.has_value (), c.fails) << c.json;
		EXPECT_EQ (value, c.value) << c.json;
		if (error.has_value ()) {
			const GS::ObjectState* details = error->GetObject ("error");
			// The assertion leaves the test here, since the lines below use the pointer.
			ASSERT_NE (details, nullptr);
			Int32 code = 0;
			GS::UniString message;
			details->Get ("code", code);
			details->Get ("message", message);
			EXPECT_EQ (code, Int32 (APIERR_BADPARS));
			EXPECT_TRUE (message.Contains ("refFloorIndex")) << message;
		}
	}
}

TEST (HotlinkShared, SourcePathsNeedALastComponentAndMatchIgnoringCase)
{
	for (const char* invalid : { "", "/", "//" }) {
		IO::Location location;
		EXPECT_TRUE (MakeHotlinkSourceLocation (invalid, location).has_value ()) << invalid;
	}
	IO::Location location;
	GS::UniString name;
	EXPECT_FALSE (MakeHotlinkSourceLocation ("/tmp/m/Walls.mod", location, &name).has_value ());
	EXPECT_EQ (name, GS::UniString ("Walls.mod"));
	// Case may differ in the folders as well as in the file name, but another extension is another
	// source.
	EXPECT_TRUE (IsSameHotlinkSource (location, IO::Location ("/TMP/M/walls.MOD")));
	EXPECT_FALSE (IsSameHotlinkSource (location, IO::Location ("/tmp/m/Walls.pln")));

	// Empty text and a number both count as no source given, while surrounding blanks are kept as
	// part of the path.
	EXPECT_FALSE (GetHotlinkSourceText (ParseHotlinkJson (R"({"sourceLocation": ""})")).has_value ());
	EXPECT_FALSE (GetHotlinkSourceText (ParseHotlinkJson (R"({"sourceLocation": 3})")).has_value ());
	EXPECT_EQ (*GetHotlinkSourceText (ParseHotlinkJson (R"({"sourceLocation": " /a "})")), GS::UniString (" /a "));
}

TEST (HotlinkShared, ItemListSkipsEntriesThatAreNoObjects)
{
	// A missing key and a key holding a number both give an empty list, not an error.
	EXPECT_EQ (GetHotlinkItems (ParseHotlinkJson (R"({})"), "hotlinkNodes").GetSize (), 0u);
	EXPECT_EQ (GetHotlinkItems (ParseHotlinkJson (R"({"hotlinkNodes": 5})"), "hotlinkNodes").GetSize (), 0u);
	const GS::Array<GS::ObjectState> items =
		GetHotlinkItems (ParseHotlinkJson (R"({"hotlinkNodes": [1, {"a": 1}, "x", null, {"b": 2}]})"), "hotlinkNodes");
	ASSERT_EQ (items.GetSize (), 2u);
	EXPECT_TRUE (items[0].Contains ("a"));
	EXPECT_TRUE (items[1].Contains ("b"));
}

}
