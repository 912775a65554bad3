// Zone creation and modification: the record one item fills, the refused items, the story
// grouping of automatic zones (each found while its story is active, the user's story given back),
// the bounded UTF-16 copy of names, and ModifyZones.
#include "Commands/Element/Creation/CreationCommands.hpp"
#include "Commands/Element/Modification/ModificationCommands.hpp"
#include "Commands/Element/Details/ElementDetailWriters.hpp"
#include "Commands/Element/Common/ZoneSettings.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DirectExecution.hpp"
#include "TestJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using namespace TestJson;

json ZonePoint (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// The complete answer of a refused item. Tests compare it as a whole, so an extra field beside the
// error fails them too.
json ZoneError (GSErrCode code, const std::string& message)
{
	return { { "error", { { "code", code }, { "message", message } } } };
}

// A valid 4 by 3 m zone given by its outline. Since update replaces top-level keys whole, a case
// that passes its own geometry loses this polygon and has to bring everything it needs.
json ManualZone (json extra = json::object ())
{
	json item = { { "name", "Room" }, { "numberStr", "1" },
				  { "geometry", { { "polygonCoordinates", { ZonePoint (0, 0), ZonePoint (4, 0), ZonePoint (4, 3), ZonePoint (0, 3) } } } } };
	item.update (extra);
	return item;
}

// A zone given by a point instead of an outline; (2, 2) is the middle of the rooms that SetUp
// builds. The floorIndex is json, not a number type, so that values outside the range of a story
// index can be passed as well.
json AutomaticZone (json floorIndex, const std::string& number)
{
	json item = { { "name", "Room " + number }, { "numberStr", number }, { "geometry", { { "referencePosition", ZonePoint (2, 2) } } } };
	// Null leaves the key out altogether, which is not the same as sending a null.
	if (!floorIndex.is_null ())
		item["floorIndex"] = floorIndex;
	return item;
}

// Also used for objects that are no zone items, such as single fields handed straight to a helper.
GS::ObjectState ZoneObject (const json& value)
{
	GS::ObjectState object;
	EXPECT_TRUE (GS::ObjectStateFromJSON (value.dump (), object)) << value.dump ();
	return object;
}

// Reads up to the terminating zero, so the field must have one, also after a name was cut to fit.
std::u16string ZoneText (const GS::uchar_t* text)
{
	std::u16string result;
	while (*text != 0)
		result.push_back (*text++);
	return result;
}

// The keys of the logged calls in the order they were made, counted from the last ClearCallLog.
// For a story change the key is the story index, for an undoable command its title.
std::vector<std::string> ZoneCallKeys (const char* function)
{
	std::vector<std::string> keys;
	for (const acstub::CallRecord& call : acstub::GetCalls (function))
		keys.push_back (call.key);
	return keys;
}

// Follows the id in an answer to the stored element. If there is none the test fails with the
// answer in the message, and the zeroed element lets it run on.
API_Element StoredZone (const json& entry, acstub::ElementMemoData* memo = nullptr)
{
	API_Element element {};
	EXPECT_TRUE (entry.contains ("elementId")) << entry.dump ();
	// EXPECT does not return, so without this check the guid would be read from an entry that has
	// none.
	if (entry.contains ("elementId")) {
		EXPECT_TRUE (acstub::GetStoredElement (APIGuidFromString (entry["elementId"]["guid"].get<std::string> ().c_str ()), element, memo));
	}
	return element;
}

class ZoneCreationTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::SetStory (2, 6.0, "Second Floor");
		// A 4 × 4 m room of 0.2 m walls on each story; its inside runs from 0.2 to 3.8.
		for (short story : { 0, 1, 2 }) {
			// The thickness lies on the inner side of the lines, which leaves 4 - 2 * 0.2 = 3.6 m
			// of clear width. The area check further down relies on it.
			acstub::AddWall ({ 0, 0 }, { 4, 0 }, 0.2, 3.0, story);
			acstub::AddWall ({ 4, 0 }, { 4, 4 }, 0.2, 3.0, story);
			acstub::AddWall ({ 4, 4 }, { 0, 4 }, 0.2, 3.0, story);
			acstub::AddWall ({ 0, 4 }, { 0, 0 }, 0.2, 3.0, story);
		}
		// Cleared last, so that the log holds only what the test itself sets off.
		acstub::ClearCallLog ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// The full command, with stories and undo steps, where Fill below runs the single step that
	// fills one record.
	static json Create (const json& items) { return ExecuteDirectly<CreateZonesCommand> ({ { "zonesData", items } }); }

	// The zone one item makes of the Zone defaults, or the item's error.
	static GS::Optional<GS::ObjectState> Fill (const json& item, API_Element& zone, API_ElementMemo* memoOut = nullptr)
	{
		API_Element element {};
		element.header.type = API_ElemType (API_ZoneID);
		API_ElementMemo memo {};
		EXPECT_EQ (ACAPI_Element_GetDefaults (&element, &memo), NoError);
		const GS::Optional<GS::ObjectState> error = CreateZonesCommand ().SetTypeSpecificParameters (element, memo, GetStories (), ZoneObject (item));
		zone = element;
		// With memoOut the handles pass to the caller, who then has to dispose of them; otherwise
		// they are released here.
		if (memoOut != nullptr)
			*memoOut = memo;
		else
			ACAPI_DisposeElemMemoHdls (&memo);
		return error;
	}
};

TEST_F (ZoneCreationTest, AManualZoneTakesItsPolygonAndItsSettings)
{
	const API_Guid officeGuid = APIGuidFromString ("20ae0000-0000-4000-8000-0000000000c1");
	const API_AttributeIndex office = acstub::AddAttribute (API_ZoneCatID, "Zone Test Office", nullptr, 0, officeGuid);
	API_Element zone {};
	API_ElementMemo memo {};
	// Four coordinates whose last repeats the first make a triangle; a hole of its own.
	const json item = ManualZone ({ { "geometry", { { "polygonCoordinates", { ZonePoint (0, 0), ZonePoint (6, 0), ZonePoint (0, 6), ZonePoint (0, 0.0004) } },
													{ "holes", { { { "polygonOutline", { ZonePoint (1, 1), ZonePoint (2, 1), ZonePoint (1, 2) } } } } } } },
									{ "floorIndex", 2 }, { "categoryAttributeId", Id (Text (officeGuid)) }, { "stampAngle", 0.5 }, { "height", 2.4 }, { "relativeTopStory", 1 },
									{ "bottomOffset", 0.1 }, { "floorThickness", 0.05 }, { "coverFill", { { "use", true }, { "backgroundPen", -1 } } } });
	// The fourth point lies 0.0004 from the first, close enough to count as the same, so it is
	// taken as the closing point and not as a corner.
	ASSERT_FALSE (Fill (item, zone, &memo).HasValue ());
	EXPECT_TRUE (zone.zone.manual);
	EXPECT_EQ (zone.header.floorInd, 2);
	EXPECT_EQ (zone.zone.catInd, office);
	EXPECT_EQ (zone.zone.poly.nCoords, 8);		// 3 + 1 and 3 + 1
	EXPECT_EQ (zone.zone.poly.nSubPolys, 2);
	// Stops before the handle is read, as a zone without coordinates would leave it null.
	ASSERT_NE (memo.coords, nullptr);
	// Coordinates count from 1, with index 0 unused. The corners are 1 to 3, and index 4 repeats
	// the first.
	EXPECT_DOUBLE_EQ ((*memo.coords)[3].y, 6.0);
	EXPECT_DOUBLE_EQ ((*memo.coords)[4].x, 0.0);	// the outline closed on its first point
	// Each entry is the index of the last coordinate of its contour: the outline ends at 4, the
	// hole at 4 + 4 = 8.
	EXPECT_EQ ((*memo.pends)[1], 4);
	EXPECT_EQ ((*memo.pends)[2], 8);
	// The caller's part of the memoOut agreement; only plain fields of the record are read from
	// here on.
	ACAPI_DisposeElemMemoHdls (&memo);
	// The stamp goes to the first coordinate unless given.
	EXPECT_DOUBLE_EQ (zone.zone.pos.x, 0.0);
	EXPECT_DOUBLE_EQ (zone.zone.stampAngle, 0.5);
	// "relativeTopStory" comes after "height" and keeps its link.
	EXPECT_DOUBLE_EQ (zone.zone.roomHeight, 2.4);
	EXPECT_EQ (zone.zone.relativeTopStory, 1);
	EXPECT_DOUBLE_EQ (zone.zone.bottomOffset, 0.1);
	EXPECT_DOUBLE_EQ (zone.zone.roomFlThick, 0.05);
	EXPECT_TRUE (zone.zone.useCoverFill);
	// The background pen may be -1, so it has to pass through a signed value unchanged.
	EXPECT_EQ (zone.zone.fillBackgroundPen, -1);

	ASSERT_FALSE (Fill (ManualZone ({ { "stampPosition", ZonePoint (1.5, 1) } }), zone).HasValue ());
	EXPECT_DOUBLE_EQ (zone.zone.pos.x, 1.5);
}

TEST_F (ZoneCreationTest, TheStampAngleIsFixedOnlyWhenAsked)
{
	API_Element defaults = acstub::GetToolDefault (API_ElemType (API_ZoneID));
	acstub::ElementMemoData memo;
	acstub::GetToolDefault (API_ElemType (API_ZoneID), &memo);
	// The defaults are set against the expected result: an item without the field must give false,
	// not inherit this true.
	defaults.zone.fixedStampAngle = true;
	acstub::SetToolDefault (defaults, memo);

	API_Element zone {};
	ASSERT_FALSE (Fill (ManualZone (), zone).HasValue ());
	EXPECT_FALSE (zone.zone.fixedStampAngle);
	ASSERT_FALSE (Fill (ManualZone ({ { "fixedStampAngle", true } }), zone).HasValue ());
	EXPECT_TRUE (zone.zone.fixedStampAngle);
}

TEST_F (ZoneCreationTest, NamesAreCutToTheirFieldsOnACharacterBoundary)
{
	API_Element zone {};
	const std::string longName (300, 'n');
	ASSERT_FALSE (Fill (ManualZone ({ { "name", longName }, { "numberStr", std::string (40, '7') } }), zone).HasValue ());
	// One unit of each field is kept for the terminating zero: 300 letters become 255, and 40
	// digits become 31.
	EXPECT_EQ (ZoneText (zone.zone.roomName), std::u16string (255, u'n'));
	EXPECT_EQ (ZoneText (zone.zone.roomNoStr), std::u16string (31, u'7'));

	// A character outside the basic plane takes two units; one that would be cut in half is left out.
	GS::uchar_t field[4] = { u'x', u'x', u'x', u'x' };
	// Four units leave room for three and the zero. After a and b one is free, but the house needs
	// two, so it is dropped whole and the text ends at ab.
	EXPECT_TRUE (SetUCharProperty (ZoneObject ({ { "t", "ab\xF0\x9F\x8F\xA0" } }), "t", field, 4));
	EXPECT_EQ (ZoneText (field), u"ab");
	// One letter and one pair make 1 + 2 = 3 units, which just fits.
	EXPECT_TRUE (SetUCharProperty (ZoneObject ({ { "t", "a\xF0\x9F\x8F\xA0" } }), "t", field, 4));
	EXPECT_EQ (ZoneText (field), u"a\U0001F3E0");
	// No string: false, and the field as it was.
	for (const json& value : { json (5), json::object (), json (nullptr) }) {
		// A value of the wrong type is not turned into text; 5 does not become the string 5.
		EXPECT_FALSE (SetUCharProperty (ZoneObject ({ { "t", value } }), "t", field, 4)) << value.dump ();
		EXPECT_EQ (ZoneText (field), u"a\U0001F3E0");
	}
	EXPECT_FALSE (SetUCharProperty (ZoneObject (json::object ()), "t", field, 4));
}

TEST_F (ZoneCreationTest, ItemsThatCannotStandAreRefused)
{
	const std::string unknown = Id (Text (UnknownGuid)).dump ();
	const std::string outOfRange = "The value of 'floorIndex' is out of range.";
	// Pens are tried one step outside their limits: 256 and 0 for 1 to 255, and -2 for the
	// background pen, which may go down to -1. The item with neither a name nor a filled geometry
	// shows that the name is checked first.
	const struct {
		json        item;
		std::string message;
	} cases[] = {
		// 65536 would wrap onto story 0, and 1.5 onto story 1 when cut.
		{ ManualZone ({ { "floorIndex", 65536 } }), outOfRange },
		{ ManualZone ({ { "floorIndex", 1.5 } }), outOfRange },
		{ ManualZone ({ { "categoryAttributeId", json::parse (unknown) } }), "No Zone Category attribute was found for categoryAttributeId." },
		{ ManualZone ({ { "name", 5 } }), "Invalid or missing name parameter." },
		{ { { "numberStr", "1" }, { "geometry", json::object () } }, "Invalid or missing name parameter." },
		{ ManualZone ({ { "numberStr", false } }), "Invalid or missing numberStr parameter." },
		{ { { "name", "R" }, { "numberStr", "1" } }, "geometry parameter is missing." },
		{ ManualZone ({ { "geometry", json::object () } }), "polygonCoordinates parameter is missing in geometry." },
		{ ManualZone ({ { "geometry", { { "polygonCoordinates", { ZonePoint (0, 0), ZonePoint (1, 0) } } } } }),
		  "'polygonCoordinates' must contain at least 3 coordinates." },
		{ ManualZone ({ { "contourLine", { { "lineTypeId", json::parse (unknown) } } } }), "No Line type attribute was found for contourLine.lineTypeId." },
		{ ManualZone ({ { "coverFill", { { "fillId", json::parse (unknown) } } } }), "No Fill attribute was found for coverFill.fillId." },
		{ ManualZone ({ { "contourLine", { { "pen", 256 } } } }), "contourLine.pen must be between 1 and 255." },
		{ ManualZone ({ { "coverFill", { { "foregroundPen", 0 } } } }), "coverFill.foregroundPen must be between 1 and 255." },
		{ ManualZone ({ { "coverFill", { { "backgroundPen", -2 } } } }), "coverFill.backgroundPen must be between -1 and 255." },
		{ ManualZone ({ { "height", 0 } }), "height must be greater than 0." },
		{ ManualZone ({ { "floorThickness", -0.1 } }), "floorThickness must not be negative." },
		{ ManualZone ({ { "relativeTopStory", 40000 } }), "relativeTopStory must be between -32768 and 32767." },
	};
	// Each refusal must come back as an error of the single item, with the parameter code and the
	// exact text.
	for (const auto& c : cases) {
		API_Element zone {};
		const GS::Optional<GS::ObjectState> error = Fill (c.item, zone);
		ASSERT_TRUE (error.HasValue ()) << c.item.dump ();
		EXPECT_EQ (json::parse (GS::ObjectStateToJSON (*error)), ZoneError (APIERR_BADPARS, c.message)) << c.item.dump ();
	}
	// A refused hole is the validator's message.
	API_Element zone {};
	// The outline is valid and the hole has just two points, so the refusal can only come from the
	// hole.
	const GS::Optional<GS::ObjectState> hole =
		Fill (ManualZone ({ { "geometry", { { "polygonCoordinates", { ZonePoint (0, 0), ZonePoint (4, 0), ZonePoint (0, 4) } },
											{ "holes", { { { "polygonOutline", { ZonePoint (1, 1), ZonePoint (2, 1) } } } } } } } }), zone);
	ASSERT_TRUE (hole.HasValue ());
	// Only the code is compared, as the text is not this command's own.
	EXPECT_EQ (json::parse (GS::ObjectStateToJSON (*hole))["error"]["code"], APIERR_BADPARS);
}

TEST_F (ZoneCreationTest, ContourAndFillChangeNothingWhenAFieldIsRefused)
{
	API_Element element = acstub::GetToolDefault (API_ElemType (API_ZoneID));
	// A working copy; element keeps the untouched values to compare with.
	API_ZoneType zone = element.zone;
	API_Element mask {};
	const GS::Optional<GS::UniString> message =
		ApplyZoneContourAndCoverFill (ZoneObject ({ { "contourLine", { { "use", false }, { "pen", 9 } } }, { "coverFill", { { "foregroundPen", 0 } } } }), zone, &mask);
	// The contour part is valid and only the foreground pen is refused. Both parts therefore have
	// to be checked before the first field is written, or pen 9 would already be in the record.
	ASSERT_TRUE (message.HasValue ());
	EXPECT_EQ (zone.contourPen, element.zone.contourPen);
	EXPECT_EQ (zone.useContourLine, element.zone.useContourLine);
	// The mask must stay clear as well, or a later change would store fields that were refused.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, contourPen));

	// Runs on the same record and mask, which is sound because the refused call left both alone.
	ASSERT_FALSE (ApplyZoneContourAndCoverFill (ZoneObject ({ { "coverFill", { { "backgroundPen", -1 } } } }), zone, &mask).HasValue ());
	EXPECT_EQ (zone.fillBackgroundPen, -1);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, fillBackgroundPen));
	// Only the given field is marked, so changing the pen does not also write the use flag.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, useCoverFill));

	// Written back with the pen as signed, and an index that names no fill as the null guid.
	zone.fillInd = 999;
	GS::ObjectState details;
	// Gathers failed reads while the details are written. An index without a fill must not count
	// as one.
	ReadCheck reads;
	AddZoneContourAndCoverFill (zone, details, reads);
	EXPECT_FALSE (reads.Failed ()) << "a fill that is no more is no failed read";
	const json written = json::parse (GS::ObjectStateToJSON (details));
	EXPECT_EQ (written["coverFill"]["backgroundPen"], -1);
	EXPECT_EQ (written["coverFill"]["fillId"]["guid"], "00000000-0000-0000-0000-000000000000");
}

TEST_F (ZoneCreationTest, WithoutAReferencePositionThePipelineRunsOnceOnTheActiveStory)
{
	// Both stories differ from the active story 0, yet neither item needs it changed: an outline
	// does not have to be searched for in the floor plan.
	const json answer = Create ({ ManualZone ({ { "floorIndex", 2 } }), ManualZone ({ { "floorIndex", 1 } }) });
	ASSERT_EQ (answer["elements"].size (), 2u);
	EXPECT_EQ (StoredZone (answer["elements"][0]).header.floorInd, 2);
	EXPECT_EQ (StoredZone (answer["elements"][1]).header.floorInd, 1);
	EXPECT_TRUE (ZoneCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings").empty ());
	// A single undo step for both zones, so that one undo takes back the whole call.
	EXPECT_EQ (ZoneCallKeys ("ACAPI_CallUndoableCommand"), (std::vector<std::string> { "Create Zone" }));
}

TEST_F (ZoneCreationTest, AutomaticZonesAreFoundStoryByStoryAndAnsweredInInputOrder)
{
	// Items are grouped by story, so a story that appears twice is activated once. With story 0
	// active, its own group costs no extra activation and both input orders give 2, then 0. With
	// story 1 active, neither group is on it, and a third change is needed to return.
	const struct {
		short                    active;
		std::vector<short>       stories;
		std::vector<std::string> goTo;		// the activations, the last one the restore
	} cases[] = {
		{ 0, { 2, 0, 2 }, { "2", "0" } },
		{ 0, { 0, 2, 0 }, { "2", "0" } },
		{ 1, { 2, 0, 2 }, { "2", "0", "1" } },
	};
	for (const auto& c : cases) {
		// Names the case by its stories in a failure message: 2, 0, 2 gives 202, and 0, 2, 0 gives
		// 20.
		SCOPED_TRACE (c.stories[0] * 100 + c.stories[1] * 10 + c.stories[2]);
		acstub::SetActiveStory (c.active);
		// Comes after the active story is set, so the log holds only the activations of the
		// command.
		acstub::ClearCallLog ();
		json items = json::array ();
		for (size_t i = 0; i < c.stories.size (); ++i)
			items.push_back (AutomaticZone (c.stories[i], std::to_string (i)));
		const json answer = Create (items);
		ASSERT_EQ (answer["elements"].size (), 3u) << answer.dump ();
		for (size_t i = 0; i < c.stories.size (); ++i) {
			acstub::ElementMemoData memo;
			const API_Element zone = StoredZone (answer["elements"][i], &memo);
			EXPECT_EQ (zone.header.floorInd, c.stories[i]) << i;
			// The number is the item's position in the input, so this proves that answers are put
			// back in input order after the grouping.
			EXPECT_EQ (ZoneText (zone.zone.roomNoStr), GS::UniString (std::to_string (i).c_str ()).ToUtf16 ()) << i;
			// 3.6 * 3.6 = 12.96, the clear inside of the walls. A zone found on the wall lines
			// would have 16.
			EXPECT_NEAR (zone.zone.area, 3.6 * 3.6, 1e-9) << i;
		}
		EXPECT_EQ (ZoneCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings"), c.goTo);
		// Three items on two stories make two steps, as items of one story share theirs.
		EXPECT_EQ (ZoneCallKeys ("ACAPI_CallUndoableCommand").size (), 2u);
		EXPECT_EQ (acstub::GetActiveStory (), c.active);
	}
}

TEST_F (ZoneCreationTest, AStoryThatCannotBeUsedFailsOnlyItsItems)
{
	// Builds the expected text for a story, so that the cases differ only in its index and in the
	// error code.
	const auto activation = [] (int story) {
		return "Failed to activate story " + std::to_string (story) +
			   " in the floor plan, where an automatic zone is found around its referencePosition; see GetStories for the valid story indices,"
			   " or activate the story with ChangeWindow first.";
	};
	// Story 9 does not exist. Both of its items get the same error, while the item between them is
	// created, so a failed group does not end the run.
	const json unknown = Create ({ AutomaticZone (9, "a"), AutomaticZone (1, "b"), AutomaticZone (9, "c") });
	EXPECT_EQ (unknown["elements"][0], ZoneError (APIERR_BADINDEX, activation (9)));
	EXPECT_EQ (unknown["elements"][2], ZoneError (APIERR_BADINDEX, activation (9)));
	EXPECT_EQ (StoredZone (unknown["elements"][1]).header.floorInd, 1);
	EXPECT_EQ (acstub::GetActiveStory (), 0);

	// A "floorIndex" that is no story index picks no story: the item is refused where the user works.
	acstub::ClearCallLog ();
	// Cut to 16 bits, 65537 would become 1, a story that exists. The item must be refused without
	// going there.
	const json wrapped = Create ({ AutomaticZone (65537, "w"), AutomaticZone (0, "z") });
	EXPECT_EQ (wrapped["elements"][0], ZoneError (APIERR_BADPARS, "The value of 'floorIndex' is out of range."));
	EXPECT_EQ (StoredZone (wrapped["elements"][1]).header.floorInd, 0);
	EXPECT_TRUE (ZoneCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings").empty ());

	// Archicad refuses to go to story 2: its item carries that code, the others are created.
	acstub::ClearCallLog ();
	// The key limits the fault to the activation of story 2, so going to story 1 and returning to
	// 0 still work.
	acstub::InjectFault ("ACAPI_ProjectSetting_ChangeStorySettings", APIERR_REFUSEDCMD, acstub::FaultMode::Next, 1, "2");
	const json refused = Create ({ AutomaticZone (1, "a"), AutomaticZone (2, "b"), ManualZone () });
	EXPECT_TRUE (refused["elements"][0].contains ("elementId"));
	EXPECT_EQ (refused["elements"][1], ZoneError (APIERR_REFUSEDCMD, activation (2)));
	EXPECT_TRUE (refused["elements"][2].contains ("elementId"));
	// The refused change is logged too. The final 0 shows that the user's story is restored after
	// a failure.
	EXPECT_EQ (ZoneCallKeys ("ACAPI_ProjectSetting_ChangeStorySettings"), (std::vector<std::string> { "1", "2", "0" }));
	EXPECT_EQ (acstub::GetActiveStory (), 0);

	// The step of story 1 is not run: its items get Archicad's code, not a missing answer.
	acstub::ClearCallLog ();
	// The first undoable command creates the manual zone; the second is the step of story 1 and is
	// the one refused. Story 1 is already active by then, so the way back is tested as well.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD, acstub::FaultMode::Nth, 2);
	const json notRun = Create ({ ManualZone (), AutomaticZone (1, "b"), AutomaticZone (1, "c") });
	const json stepRefused = ZoneError (APIERR_REFUSEDCMD, "Failed to open an undoable command.");
	EXPECT_TRUE (notRun["elements"][0].contains ("elementId"));
	EXPECT_EQ (notRun["elements"][1], stepRefused);
	EXPECT_EQ (notRun["elements"][2], stepRefused);
	EXPECT_EQ (acstub::GetActiveStory (), 0);

	// No wall encloses the point: Archicad's refusal for that item alone.
	json open = AutomaticZone (1, "open");
	// Far outside the 4 by 4 m rooms, so no walls surround the point.
	open["geometry"]["referencePosition"] = ZonePoint (20, 20);
	const json outside = Create ({ open, AutomaticZone (1, "inside") });
	EXPECT_EQ (outside["elements"][0], ZoneError (APIERR_IRREGULARPOLY, "Failed to create new Zone"));
	// Both items share one step, so this shows that a failed zone does not take its neighbours
	// with it.
	EXPECT_TRUE (outside["elements"][1].contains ("elementId"));
}

TEST_F (ZoneCreationTest, ModifyZonesChangesOnlyZonesWhoseFieldsAllStand)
{
	const json created = Create ({ ManualZone (), ManualZone () });
	const json first = created["elements"][0]["elementId"];
	const json second = created["elements"][1]["elementId"];
	// A valid element of another type, for the item that names a wall instead of a zone.
	const json wallId = Id (Text (acstub::AddWall ({ 10, 0 }, { 12, 0 }, 0.2, 3.0, 0)));

	const json answer = ExecuteDirectly<ModifyZonesCommand> ({ { "zonesWithDetails", {
		{ { "elementId", first }, { "name", "Hall" }, { "numberStr", "H1" }, { "height", 2.2 }, { "relativeTopStory", 1 }, { "floorThickness", 0.1 } },
		{ { "elementId", wallId }, { "name", "Wall" } },
		{ { "elementId", second }, { "name", "Kept" }, { "height", 0 } },
		{ { "name", "No id" } },
		{ { "elementId", Id (Text (UnknownGuid)) } },
	} } });
	// One result for each item in input order, whatever went wrong with the others.
	ASSERT_EQ (answer["executionResults"].size (), 5u) << answer.dump ();
	EXPECT_EQ (answer["executionResults"][0], json ({ { "success", true } }));
	EXPECT_EQ (answer["executionResults"][1], FailedResult (APIERR_BADID, "Element is not a Zone."));
	// The name in this item is valid, but the height is not. The check on the stored name below
	// shows that nothing of a refused item is written.
	EXPECT_EQ (answer["executionResults"][2]["error"]["message"], "height must be greater than 0.");
	EXPECT_EQ (answer["executionResults"][3]["error"]["message"], "elementId is missing");
	EXPECT_EQ (answer["executionResults"][4]["error"]["message"], "Failed to find the element");

	const API_Element hall = StoredZone (created["elements"][0]);
	EXPECT_EQ (ZoneText (hall.zone.roomName), u"Hall");
	EXPECT_EQ (ZoneText (hall.zone.roomNoStr), u"H1");
	EXPECT_DOUBLE_EQ (hall.zone.roomHeight, 2.2);
	// Height and link were given together and both are stored: as at creation, the link is not
	// cleared by the height.
	EXPECT_EQ (hall.zone.relativeTopStory, 1);
	EXPECT_DOUBLE_EQ (hall.zone.roomFlThick, 0.1);
	// Still the name from its creation, although the item asked for Kept.
	EXPECT_EQ (ZoneText (StoredZone (created["elements"][1]).zone.roomName), u"Room");

	// A missing list and an empty one both answer with an empty result list and no error.
	EXPECT_EQ (ExecuteDirectly<ModifyZonesCommand> (json::object ()), json ({ { "executionResults", json::array () } }));
	EXPECT_EQ (ExecuteDirectly<ModifyZonesCommand> ({ { "zonesWithDetails", json::array () } }), json ({ { "executionResults", json::array () } }));

	// A step Archicad did not run is no empty success.
	acstub::InjectFault ("ACAPI_CallUndoableCommand", APIERR_REFUSEDCMD);
	// Here the whole answer is the error. An empty executionResults would look like a call that
	// had nothing to do.
	EXPECT_EQ (ExecuteDirectly<ModifyZonesCommand> ({ { "zonesWithDetails", { { { "elementId", first }, { "name", "X" } } } } }),
			   ZoneError (APIERR_REFUSEDCMD, "Failed to open an undoable command."));
	EXPECT_EQ (ZoneText (StoredZone (created["elements"][0]).zone.roomName), u"Hall");
}

}
