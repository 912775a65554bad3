// The layout commands where an answer alone does not show it: where CreateLayout puts a layout in
// the Layout Book and on which paper, and what SetLayoutSettings leaves for GetLayoutSettings.
#include "AddOnFixture.hpp"

#include "ACAPI/APIDatabases.hpp"
#include "StandIn/Project.hpp"

#include <string>

namespace {

using nlohmann::json;

// This guid is also used after ResetProject, so the tests rely on the root having the same id in
// the default project as in the opened file.
const API_Guid LayoutBookRoot = APIGuidFromString ("7A0E3B52-1C64-4F8D-A2B9-5D60E1F47C04");
// This is the id of a navigator item, as parentNavigatorItemId takes it. The layout and master ids
// below are database ids, and the two kinds can't stand in for each other.
const API_Guid ArchitectureSubset = APIGuidFromString ("6A0E1000-0000-4000-8000-000000000018");
const std::string Sections = "6A0E0000-0000-4000-8000-000000000001";
const std::string Plans = "6A0E0000-0000-4000-8000-000000000002";
const std::string TitleSheet = "6A0E0000-0000-4000-8000-000000000003";
const std::string MasterA3 = "6A0E0000-0000-4000-8000-0000000000A3";
// Keys of custom data fields. When the settings are read back, the first of these comes before the
// second.
const std::string DrawnBy = "6A0E2000-0000-4000-8000-000000000001";
const std::string CheckedBy = "6A0E2000-0000-4000-8000-000000000002";

json DatabaseId (const std::string& guid)
{
	return { { "guid", guid } };
}

class LayoutCommandTest : public AddOnFixture {
protected:
	void SetUp () override
	{
		AddOnFixture::SetUp ();
		// The project is opened before the add-on starts. A failed ASSERT here keeps the test body
		// from running at all.
		ASSERT_EQ (acstub::OpenProjectFile (ORVAK_CASES_FOLDER "/Navigator/Projects/Layouts-Book.project"), "");
		StartAddOn ();
	}

	// The new layout's database guid; fails the test when the entry failed.
	std::string CreateLayout (const json& entry)
	{
		const json answer = Execute ("CreateLayout", { { "layoutsData", json::array ({ entry }) } });
		EXPECT_TRUE (answer["databases"][0].contains ("databaseId")) << answer.dump ();
		const json& item = answer["databases"][0];
		// A failed entry yields an empty string, so the test carries on and reports its later
		// checks too.
		return item.contains ("databaseId") ? item["databaseId"]["guid"].get<std::string> () : std::string ();
	}

	// Works for masters as well as layouts, since both are addressed by a database guid.
	json Settings (const std::string& database)
	{
		// The number of braces matters: this makes an array holding one object, and with one pair
		// fewer the JSON library would build a plain object instead.
		const json answer = Execute ("GetLayoutSettings", { { "layoutDatabaseIds", { { { "databaseId", DatabaseId (database) } } } } });
		return answer["layoutSettings"][0];
	}

	// Returns the result of the single entry, which is either a success or an object with an
	// error.
	json SetSettings (const json& entry)
	{
		return Execute ("SetLayoutSettings", { { "layoutsData", json::array ({ entry }) } })["executionResults"][0];
	}

	// The names of the Layout Book items under the parent, in their order.
	static std::vector<std::string> Children (const API_Guid& parent)
	{
		// Asks the navigator directly instead of going through an add-on command, so the order is
		// checked independently of the code under test.
		API_NavigatorItem item {};
		item.guid = parent;
		item.mapId = API_LayoutMap;
		GS::Array<API_NavigatorItem> children;
		EXPECT_EQ (ACAPI_Navigator_GetNavigatorChildrenItems (&item, &children), NoError);
		std::vector<std::string> names;
		for (const API_NavigatorItem& child : children)
			names.push_back (GS::UniString (child.uName).ToUTF8 ());
		return names;
	}

	// Counts the undo steps by their title. A move to a requested position is recorded as such a
	// step.
	size_t MoveSteps ()
	{
		size_t steps = 0;
		for (const acstub::UndoStepRecord& step : acstub::GetUndoSteps ())
			steps += step.title == "CreateLayoutCommand" ? 1 : 0;
		return steps;
	}
};

using Names = std::vector<std::string>;

TEST_F (LayoutCommandTest, ANewLayoutGoesFirstOrLastAndUndoingItsMoveLeavesItFirst)
{
	// Last means after the last layout, not at the end of the book: Cover lands behind Title Sheet
	// but before Masters.
	CreateLayout ({ { "masterLayoutName", "Master A3" }, { "layoutName", "Cover" }, { "position", "last" } });
	EXPECT_EQ (Children (LayoutBookRoot), (Names { "Architecture", "Title Sheet", "Cover", "Masters" }));

	const json subset = { { "guid", APIGuidToString (ArchitectureSubset).ToUTF8 () } };
	CreateLayout ({ { "masterLayoutName", "Master A3" }, { "layoutName", "Index" }, { "parentNavigatorItemId", subset }, { "position", "first" } });
	// The id is kept because the layout has to be found again after its move is undone.
	const std::string annex = CreateLayout (
		{ { "masterLayoutName", "Master A3" }, { "layoutName", "Annex" }, { "parentNavigatorItemId", subset }, { "position", "last" } });
	EXPECT_EQ (Children (ArchitectureSubset), (Names { "Index", "Sections", "Plans", "Annex" }));
	EXPECT_EQ (MoveSteps (), 3u);

	// Undo takes back the latest step, which is Annex's move to the end. The creation is not part
	// of that step, so the layout survives and shows up where it was first put, ahead of Index.
	ASSERT_TRUE (Request ({ { "command", "Host.Undo" }, { "parameters", json::object () } })["succeeded"]);
	EXPECT_EQ (Children (ArchitectureSubset), (Names { "Annex", "Index", "Sections", "Plans" }));
	EXPECT_EQ (Settings (annex)["layoutName"], "Annex");

	// Without a position the new layout stays at the front of the book.
	CreateLayout ({ { "masterLayoutName", "Master A3" }, { "layoutName", "Loose" } });
	EXPECT_EQ (Children (LayoutBookRoot).front (), "Loose");
	EXPECT_EQ (MoveSteps (), 3u);
}

TEST_F (LayoutCommandTest, LastUnderAParentOfNoOtherLayoutIsTheFirstPlace)
{
	// The default project has no layout in the book to go after, so last has to fall back to the
	// place before Masters.
	acstub::ResetProject ();
	CreateLayout ({ { "masterLayoutName", "Master" }, { "layoutName", "Only" }, { "position", "last" } });
	EXPECT_EQ (Children (LayoutBookRoot), (Names { "Only", "Masters" }));
}

TEST_F (LayoutCommandTest, APaperSizeReachesOnlyAMasterItMakesAndALayoutShowsItsMastersPaper)
{
	// No master of this name is found, so one is made with the requested 594 by 420, and the
	// layout shows the same size through it.
	const json sized = Settings (CreateLayout ({ { "masterLayoutName", "Master A2" }, { "layoutName", "Big" }, { "paperWidth", 594 }, { "paperHeight", 420 } }));
	const json newMaster = Settings (sized["masterLayoutDatabaseId"]["guid"].get<std::string> ());
	EXPECT_EQ ((std::pair { sized["horizontalSize"], sized["verticalSize"] }), (std::pair { json (594.0), json (420.0) }));
	EXPECT_EQ ((std::pair { newMaster["horizontalSize"], newMaster["verticalSize"] }), (std::pair { json (594.0), json (420.0) }));

	// Master A3 already exists, so the requested 841 by 594 is ignored. Resizing it would also
	// alter the other layouts that use it.
	const json onFound = Settings (CreateLayout ({ { "masterLayoutName", "Master A3" }, { "layoutName", "Found" }, { "paperWidth", 841 }, { "paperHeight", 594 } }));
	EXPECT_EQ (onFound["horizontalSize"], 420.0);
	EXPECT_EQ (Settings (MasterA3)["horizontalSize"], 420.0);

	// A width without a height is no paper size: the 500 is dropped, and the new master gets a
	// width of 420.
	const json halfGiven = Settings (CreateLayout ({ { "masterLayoutName", "Master Q" }, { "layoutName", "Half" }, { "paperWidth", 500 },
													 { "layoutParameters", { { "leftMargin", 4 }, { "customLayoutNumber", "H-1" },
																			 { "customLayoutNumbering", true }, { "doNotIncludeInNumbering", true },
																			 { "displayMasterLayoutBelow", true } } } }));
	EXPECT_EQ (halfGiven["horizontalSize"], 420.0);
	EXPECT_EQ (Settings (halfGiven["masterLayoutDatabaseId"]["guid"].get<std::string> ())["horizontalSize"], 420.0);
	EXPECT_EQ (halfGiven["leftMargin"], 4.0);
	// Only the listed parameters are replaced. The left margin becomes 4 while the top margin,
	// which was not given, reads 10.
	EXPECT_EQ (halfGiven["topMargin"], 10.0);
	EXPECT_EQ (halfGiven["customLayoutNumber"], "H-1");
	EXPECT_EQ (halfGiven["customLayoutNumbering"], true);
	EXPECT_EQ (halfGiven["doNotIncludeInNumbering"], true);
	EXPECT_EQ (halfGiven["displayMasterLayoutBelow"], true);
	EXPECT_FALSE (halfGiven.contains ("customData"));
}

TEST_F (LayoutCommandTest, ALongMasterNameIsCutAndTheWholeRequestedNameNeverMatchesIt)
{
	const std::string longName (300, 'M');
	// The name is stored cut to 255 characters but looked up at its full 300. The second call
	// therefore finds no match and makes another master, and two masters end up with the same name
	// and different ids.
	const json first = Settings (CreateLayout ({ { "masterLayoutName", longName }, { "layoutName", "One" } }));
	const json second = Settings (CreateLayout ({ { "masterLayoutName", longName }, { "layoutName", "Two" } }));
	EXPECT_EQ (first["masterLayoutName"], std::string (255, 'M'));
	EXPECT_EQ (second["masterLayoutName"], std::string (255, 'M'));
	EXPECT_NE (first["masterLayoutDatabaseId"], second["masterLayoutDatabaseId"]);
	// A request of exactly 255 characters does match, and of the two equal names the first master
	// is taken.
	EXPECT_EQ (Settings (CreateLayout ({ { "masterLayoutName", std::string (255, 'M') }, { "layoutName", "Three" } }))["masterLayoutDatabaseId"],
			   first["masterLayoutDatabaseId"]);
}

TEST_F (LayoutCommandTest, SetLayoutSettingsLeavesTheMasterTheNameTheSettingsAndExactlyTheListedValues)
{
	// The four custom entries try the possible forms: a field found by name, one found by key, a
	// malformed key that is dropped without failing the call, and a repeated key whose later value
	// wins, so Feri replaces Ede.
	ASSERT_EQ (SetSettings ({ { "layoutDatabaseId", DatabaseId (Plans) }, { "masterLayoutName", "Master A1" }, { "layoutName", "Plans 1:50" },
							  { "leftMargin", 30 }, { "customLayoutNumber", "P-1" }, { "customLayoutNumbering", true }, { "showMasterBelow", true },
							  { "customData", { { { "customSchemeName", "Drawn by" }, { "customSchemeValue", "Dora" } },
												{ { "customSchemeKey", CheckedBy }, { "customSchemeValue", "Ede" } },
												{ { "customSchemeKey", "not a guid" }, { "customSchemeValue", "lost" } },
												{ { "customSchemeKey", CheckedBy }, { "customSchemeValue", "Feri" } } } } }),
			   json ({ { "success", true } }));
	const json plans = Settings (Plans);
	EXPECT_EQ (plans["layoutName"], "Plans 1:50");
	EXPECT_EQ (plans["masterLayoutName"], "Master A1");
	// The width changes without being set, because a layout shows the paper of its new master.
	EXPECT_EQ (plans["horizontalSize"], 841.0);
	EXPECT_EQ (plans["leftMargin"], 30.0);
	EXPECT_EQ (plans["customLayoutNumber"], "P-1");
	EXPECT_EQ (plans["customLayoutNumbering"], true);
	// The option is written as showMasterBelow but read back under this name.
	EXPECT_EQ (plans["displayMasterLayoutBelow"], true);
	EXPECT_EQ (plans["customData"], json::parse (R"([
		{"customSchemeKey": ")" + DrawnBy + R"(", "customSchemeValue": "Dora", "customSchemeName": "Drawn by"},
		{"customSchemeKey": ")" + CheckedBy + R"(", "customSchemeValue": "Feri", "customSchemeName": "Checked by"}])"));

	// An empty list removes the custom values that were there, while the settings that were not
	// mentioned, such as the number S-1, stay as they are.
	ASSERT_EQ (SetSettings ({ { "layoutDatabaseId", DatabaseId (Sections) }, { "customData", json::array () } }), json ({ { "success", true } }));
	const json sections = Settings (Sections);
	EXPECT_FALSE (sections.contains ("customData"));
	EXPECT_EQ (sections["customLayoutNumber"], "S-1");
	EXPECT_EQ (sections["displayMasterLayoutBelow"], true);
}

TEST_F (LayoutCommandTest, AShowMasterBelowNotTakenOverFailsAfterTheOtherChangesWereWritten)
{
	// The target is a master, which doesn't take the flag over. The margin has already been
	// written by then, so an error here doesn't mean that nothing changed.
	const json failed = SetSettings ({ { "layoutDatabaseId", DatabaseId (MasterA3) }, { "leftMargin", 25 }, { "showMasterBelow", true } });
	// The literal is too large for a signed 32-bit integer. The cast turns it into the negative
	// number that the answer carries.
	EXPECT_EQ (failed["error"]["code"], static_cast<int32_t> (0x81060387));
	EXPECT_EQ (Settings (MasterA3)["leftMargin"], 25.0);
	EXPECT_EQ (Settings (MasterA3)["displayMasterLayoutBelow"], false);
	// Plans keeps no settings of its own: it shows its master's.
	EXPECT_EQ (Settings (Plans)["leftMargin"], 25.0);
}

TEST_F (LayoutCommandTest, ALongLayoutNameIsWrittenCutBeforeTheEntryFails)
{
	// The name is written first, cut from 300 to 255 characters, and then the entry fails. The
	// margin of 1 is never reached and still reads 10.
	const json failed = SetSettings ({ { "layoutDatabaseId", DatabaseId (TitleSheet) }, { "layoutName", std::string (300, 'n') }, { "leftMargin", 1 } });
	EXPECT_EQ (failed["error"]["code"], static_cast<int32_t> (0x81060001));
	const json read = Settings (TitleSheet);
	EXPECT_EQ (read["layoutName"], std::string (255, 'n'));
	EXPECT_EQ (read["leftMargin"], 10.0);
}


TEST_F (LayoutCommandTest, NamesAndNumbersAreCutOnCharacterBoundaries)
{
	// The two limits count different units. 200 faces take 400 UTF-16 units, and a name of 255
	// units has room for 127 whole pairs, or 508 UTF-8 bytes. 128 accented letters take 256 UTF-8
	// bytes, one too many for 255, so 127 letters remain. A cut in mid-character would leave
	// invalid text.
	std::string faces, accents;
	for (int i = 0; i < 200; ++i)
		faces += "\xF0\x9F\x98\x80";	// U+1F600: two UTF-16 units, four UTF-8 bytes
	for (int i = 0; i < 128; ++i)
		accents += "\xC3\xA9";	// U+00E9: two UTF-8 bytes
	const json read = Settings (CreateLayout ({ { "masterLayoutName", "Master A3" }, { "layoutName", faces },
												{ "layoutParameters", { { "customLayoutNumber", accents } } } }));
	EXPECT_EQ (read["layoutName"], faces.substr (0, 127 * 4));
	EXPECT_EQ (read["customLayoutNumber"], accents.substr (0, 127 * 2));
}

}
