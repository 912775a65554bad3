// SetDetailsOfElements' writers of walls, zones, hatches and line elements: what each field
// writes and marks, the memo parts prepared, and the refusals that leave an item untouched.
#include "Commands/Element/DetailWriting/TypeSpecificDetails.hpp"
#include "Commands/Element/Common/ZoneSettings.hpp"
#include "Converters/AttributeConverters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Left open on purpose: the corners are listed once, without repeating the first at the end.
const std::vector<API_Coord> Square { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } };

// A typing mistake in a test's json fails here with the parser's message and the text, and not
// later as a missing field.
GS::ObjectState Json (const std::string& text)
{
	GS::ObjectState state;
	std::string error;
	EXPECT_TRUE (GS::ObjectStateFromJSON (text, state, &error)) << error << " in " << text;
	return state;
}

// Turns an index into the guid reference that the details expect. The tests can then send
// attribute 1 of a type without knowing its guid, and still compare the written index with 1.
std::string GuidJson (API_AttrTypeID type, API_AttributeIndex index)
{
	return "{\"guid\": \"" + APIGuidToString (GetAttributeGuidFromIndex (type, index)).ToUTF8 () + "\"}";
}

// Well formed, so it gets past the parsing and fails at the attribute lookup, which is the refusal
// under test.
const std::string UnknownGuid = "{\"guid\": \"12345678-1234-1234-1234-123456789abc\"}";

// Compares the whole record, so a stray write shows up even in a field that no test names.
bool SameBytes (const API_Element& a, const API_Element& b)
{
	return std::memcmp (&a, &b, sizeof (API_Element)) == 0;
}

// Compares with a mask cleared by the same macro that Run uses, so the test needs no knowledge of
// what an empty mask looks like in memory.
bool IsCleared (const API_Element& mask)
{
	API_Element cleared;
	ACAPI_ELEMENT_MASK_CLEAR (cleared);
	return SameBytes (mask, cleared);
}

// One writer run on a stored element with a cleared mask; the memo is released afterwards,
// and no handle may outlive it.
class DraftingDetailSetterTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Counted after the reset, so handles from earlier tests are not part of the baseline.
		liveHandles = acstub::LiveHandleCount ();
	}
	void TearDown () override
	{
		ACAPI_DisposeElemMemoHdls (&change.memo);
		EXPECT_EQ (acstub::LiveHandleCount (), liveHandles);
		acstub::ResetStandIn ();
	}

	// Reads the stored element afresh and lets the writer change that copy. Nothing is written
	// back to the project, so a test can run many rows on one guid and each starts from the same
	// stored state.
	GS::Optional<GS::ObjectState> Run (TypeSpecificDetailsWriter writer, const API_Guid& guid, const std::string& details)
	{
		// Releases what the previous run prepared. Assigning a new change over it would lose those
		// handles, and the count in TearDown would fail.
		ACAPI_DisposeElemMemoHdls (&change.memo);
		change = TypeSpecificChange ();
		element = {};
		// The record was just emptied, so the guid is all that the read has to find the element
		// by.
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		// Taken after the read and before the writer, so before is exactly what the writer was
		// given. ExpectRefused compares against it.
		before = element;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		return writer (Json (details), element, mask, change);
	}

	// A refusal: the error item's code and message, and nothing written, marked or prepared.
	void ExpectRefused (const GS::Optional<GS::ObjectState>& result, GSErrCode code, const std::string& message)
	{
		// ASSERT leaves this helper alone, not the test calling it, so later rows are still
		// checked. Here it prevents dereferencing an empty result.
		ASSERT_TRUE (result.HasValue ()) << message;
		const GS::ObjectState* error = result->GetObject ("error");
		ASSERT_NE (error, nullptr);
		Int64 actualCode = 0;
		GS::UniString actualMessage;
		error->Get ("code", actualCode);
		error->Get ("message", actualMessage);
		EXPECT_EQ (static_cast<GSErrCode> (actualCode), code) << message;
		EXPECT_EQ (actualMessage, GS::UniString (message));
		// These checks look at the fixture's members, which belong to the latest Run. The result
		// passed in must come from that run.
		EXPECT_TRUE (SameBytes (element, before)) << message;
		EXPECT_TRUE (IsCleared (mask)) << message;
		// A refusal may come after part of the polygon was built, so the change must carry neither
		// a memo mask nor coordinates.
		EXPECT_EQ (change.memoMask, 0u) << message;
		EXPECT_EQ (change.memo.coords, nullptr) << message;
	}

	Int64              liveHandles = 0;
	API_Element        element {};
	API_Element        before {};
	API_Element        mask {};
	// Owns the memo handles that a writer prepares. They are released by the next Run or by
	// TearDown.
	TypeSpecificChange change;
};

API_Guid AddTrapezoidWall ()
{
	const API_Guid guid = acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0);
	API_Element wall {};
	acstub::ElementMemoData memo;
	acstub::GetStoredElement (guid, wall, &memo);
	wall.wall.type = APIWtyp_Trapez;
	wall.wall.thickness1 = 0.2;
	acstub::SetStoredElement (wall, memo);
	return guid;
}

TEST_F (DraftingDetailSetterTest, WallsTakeGeometryAndOnlyTrapezoidWallsTakeThicknesses)
{
	// The same details go to both walls, so any difference in the results comes from the wall
	// type.
	const std::string details = R"({"begCoordinate": {"x": 1, "y": 2}, "endCoordinate": {"x": 6, "y": 2}, "height": 2.5,
		"offset": 0.1, "begThickness": 0.5, "endThickness": 0.4})";
	EXPECT_FALSE (Run (SetWallTypeSpecificDetails, acstub::AddWall ({ 0, 0 }, { 5, 0 }, 0.3, 3.0), details).HasValue ());
	EXPECT_DOUBLE_EQ (element.wall.begC.y, 2.0);
	EXPECT_DOUBLE_EQ (element.wall.endC.x, 6.0);
	EXPECT_DOUBLE_EQ (element.wall.height, 2.5);
	EXPECT_DOUBLE_EQ (element.wall.offset, 0.1);
	// begThickness 0.5 was given but the wall is not a trapezoid. It keeps 0.3 without an error,
	// and the mask stays unmarked so that the field is not taken for a change.
	EXPECT_DOUBLE_EQ (element.wall.thickness, 0.3);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, begC));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, endC));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, height));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, offset));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, thickness));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, thickness1));
	// Wall geometry lives in the record, so no memo part has to be sent with the change.
	EXPECT_EQ (change.memoMask, 0u);

	// On a trapezoid wall begThickness goes to thickness and endThickness to thickness1.
	EXPECT_FALSE (Run (SetWallTypeSpecificDetails, AddTrapezoidWall (), details).HasValue ());
	EXPECT_DOUBLE_EQ (element.wall.thickness, 0.5);
	EXPECT_DOUBLE_EQ (element.wall.thickness1, 0.4);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, thickness));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_WallType, thickness1));
}

TEST_F (DraftingDetailSetterTest, ZonesTakeTheirSettingsLevelsContourAndFill)
{
	// The attribute references use index 1 of each type, so the expected catInd can be written as
	// a plain 1.
	const std::string details = R"({"name": "Kitchen", "numberStr": "12", "categoryAttributeId": )" + GuidJson (API_ZoneCatID, 1) +
		R"(, "stampPosition": {"x": 1, "y": 1}, "stampAngle": 0.5, "fixedStampAngle": true, "height": 2.8, "relativeTopStory": 2,
		"bottomOffset": 0.1, "floorThickness": 0.05, "referencePosition": {"x": 2, "y": 3},
		"contourLine": {"use": false, "pen": 4, "lineTypeId": )" + GuidJson (API_LinetypeID, 1) +
		R"(}, "coverFill": {"use": true, "fillId": )" + GuidJson (API_FilltypeID, 1) + R"(, "foregroundPen": 5, "backgroundPen": -1}})";
	const API_Guid zone = acstub::AddZone (Square, "Office", "007");
	EXPECT_FALSE (Run (SetZoneTypeSpecificDetails, zone, details).HasValue ());
	const API_ZoneType& z = element.zone;
	EXPECT_EQ (std::u16string (z.roomName), u"Kitchen");
	EXPECT_EQ (std::u16string (z.roomNoStr), u"12");
	EXPECT_EQ (z.catInd, 1);
	EXPECT_DOUBLE_EQ (z.stampAngle, 0.5);
	EXPECT_TRUE (z.fixedStampAngle);
	EXPECT_DOUBLE_EQ (z.roomHeight, 2.8);
	EXPECT_EQ (z.relativeTopStory, 2);	// given after "height", so its top link stays
	EXPECT_DOUBLE_EQ (z.roomFlThick, 0.05);
	EXPECT_FALSE (z.useContourLine);
	EXPECT_EQ (z.contourPen, 4);
	EXPECT_EQ (z.fillForegroundPen, 5);
	// -1 is a valid background pen and is stored as it is, though the foreground pen must be at
	// least 1.
	EXPECT_EQ (z.fillBackgroundPen, -1);
	// A written field without its mark would not be seen as a change, so the marks are checked
	// apart from the values. The loop does not say which one is missing; the position in the list
	// has to be found by hand.
	for (bool marked : { ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, roomName), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, roomNoStr),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, catInd), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, pos),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, stampAngle), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, fixedStampAngle),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, roomHeight), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, relativeTopStory),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, bottomOffset), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, roomFlThick),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, useContourLine), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, contourPen),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, contourLineType), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, useCoverFill),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, fillInd), ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, fillForegroundPen),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, fillBackgroundPen) })
		EXPECT_TRUE (marked);
	// The item gives no top offset. Its mark must stay clear, or the stored value would count as
	// changed.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, topOffset));
	// The sample zone is manual: its reference point is not its own to set.
	EXPECT_EQ (z.manual, before.zone.manual);
	EXPECT_EQ (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, refPos), !z.manual);
}

TEST_F (DraftingDetailSetterTest, AutomaticZonesTakeTheirReferencePosition)
{
	const API_Guid guid = acstub::AddZone (Square, "Office", "007");
	API_Element zone {};
	acstub::ElementMemoData memo;
	acstub::GetStoredElement (guid, zone, &memo);
	// Added zones are manual, which the test above relies on. Here the flag is turned off in the
	// stored record before Run reads it, so the reference position is accepted.
	zone.zone.manual = false;
	acstub::SetStoredElement (zone, memo);
	EXPECT_FALSE (Run (SetZoneTypeSpecificDetails, guid, R"({"referencePosition": {"x": 2, "y": 3}})").HasValue ());
	EXPECT_DOUBLE_EQ (element.zone.refPos.x, 2.0);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ZoneType, refPos));
}

TEST_F (DraftingDetailSetterTest, RefusedZoneFieldsLeaveTheWholeItemUnwritten)
{
	// Each row starts with valid fields, so a refusal later on must undo nothing visible.
	const struct {
		// The value 1e300 is beyond any integer type, and converting such a double to an integer
		// is undefined in C++. It therefore checks that the range is tested on the number itself,
		// before any cast.
		std::string fields;
		std::string message;
	} rows[] = {
		{ R"("relativeTopStory": 40000)", "relativeTopStory must be between -32768 and 32767." },
		{ R"("relativeTopStory": -32769)", "relativeTopStory must be between -32768 and 32767." },
		{ R"("relativeTopStory": 1e300)", "relativeTopStory must be between -32768 and 32767." },
		{ R"("name": 5)", "Invalid name parameter." },
		{ R"("numberStr": false)", "Invalid numberStr parameter." },
		{ R"("categoryAttributeId": )" + UnknownGuid, "No Zone Category attribute was found for categoryAttributeId." },
		{ R"("height": 0)", "height must be greater than 0." },
		{ R"("floorThickness": -0.1)", "floorThickness must not be negative." },
		{ R"("contourLine": {"lineTypeId": )" + UnknownGuid + "}", "No Line type attribute was found for contourLine.lineTypeId." },
		{ R"("coverFill": {"fillId": )" + UnknownGuid + "}", "No Fill attribute was found for coverFill.fillId." },
		{ R"("contourLine": {"pen": 256})", "contourLine.pen must be between 1 and 255." },
		{ R"("coverFill": {"use": true, "foregroundPen": 0})", "coverFill.foregroundPen must be between 1 and 255." },
		{ R"("coverFill": {"backgroundPen": -2})", "coverFill.backgroundPen must be between -1 and 255." },
	};
	const API_Guid zone = acstub::AddZone (Square, "Office", "007");
	for (const auto& row : rows) {
		// The stamp angle, offset and contour fields come before the faulty one. A writer that
		// wrote as it read would already have changed the record when the refusal came, and
		// ExpectRefused would see it.
		const std::string details = R"({"stampAngle": 1.0, "bottomOffset": 0.5, "contourLine": {"use": false}, )" + row.fields + "}";
		ExpectRefused (Run (SetZoneTypeSpecificDetails, zone, details), APIERR_BADPARS, row.message);
	}
	// The edges that must pass: -32768.7 loses its fraction and becomes -32768, still in range,
	// and -1 is the lowest background pen.
	EXPECT_FALSE (Run (SetZoneTypeSpecificDetails, zone, R"({"relativeTopStory": -32768.7, "coverFill": {"backgroundPen": -1}})").HasValue ());
	EXPECT_EQ (element.zone.relativeTopStory, -32768);
	EXPECT_EQ (element.zone.fillBackgroundPen, -1);
}

TEST_F (DraftingDetailSetterTest, UCharPropertiesAreCutOnACharacterBoundary)
{
	GS::uchar_t field[32];
	// Filled with a letter, so that an untouched buffer can be told from one that was emptied.
	std::fill (std::begin (field), std::end (field), u'x');
	// A value of the wrong type and a missing field both return false and leave the buffer alone.
	EXPECT_FALSE (SetUCharProperty (Json (R"({"n": 3})"), "n", field, 32));
	EXPECT_FALSE (SetUCharProperty (Json ("{}"), "n", field, 32));
	EXPECT_EQ (field[0], u'x');

	// 30 letters and a character of two code units that would straddle the last unit kept.
	EXPECT_TRUE (SetUCharProperty (Json (R"({"n": ")" + std::string (30, 'a') + "\xF0\x9F\x98\x80\"}"), "n", field, 32));
	// The letters take entries 0 to 29. The pair would need 30 and 31, but 31 is kept for the
	// terminator, so the whole character is dropped and not just its second half.
	EXPECT_EQ (std::u16string (field), std::u16string (30, u'a'));
	// This entry held an x before the call, so the zero was put there by the function.
	EXPECT_EQ (field[31], u'\0');

	GS::uchar_t name[API_UniLongNameLen];
	EXPECT_TRUE (SetUCharProperty (Json (R"({"n": ")" + std::string (300, 'b') + "\"}"), "n", name, API_UniLongNameLen));
	// 300 letters are cut to 255, which leaves one entry of the buffer for the terminator.
	EXPECT_EQ (std::u16string (name).size (), 255u);
}

// Every value the tests change starts out different from its default: both pens have colour
// override 7, both colour flags are set, and the fill kind is 1, taken from the building material.
API_Guid AddHatch ()
{
	API_Element hatch = acstub::MakeElement (API_HatchID);
	hatch.hatch.contPen = { 1, 7 };
	hatch.hatch.fillPen = { 2, 7 };
	hatch.hatch.fillBGPen = 5;
	hatch.hatch.fillInd = 1;
	hatch.hatch.buildingMaterial = 1;
	hatch.hatch.fillKind = 1;
	hatch.hatch.hatchFlags = 3;
	return acstub::AddElement (hatch, acstub::PolygonMemo ({ Square }));
}

TEST_F (DraftingDetailSetterTest, HatchPensSwitchColoursOffAndColoursSwitchThemOn)
{
	const API_Guid hatch = AddHatch ();
	EXPECT_FALSE (Run (SetHatchTypeSpecificDetails, hatch,
					   R"({"contourPenIndex": 9, "fillPenIndex": 3, "foregroundColor": {"red": 1, "green": 0, "blue": 0},
						   "fillBackgroundPenIndex": 4, "roomSpecial": -3, "showArea": true})").HasValue ());
	const API_HatchType& h = element.hatch;
	EXPECT_EQ (h.contPen.penIndex, 9);
	EXPECT_EQ (h.contPen.colorOverridePenIndex, 0);
	EXPECT_EQ (h.fillPen.penIndex, 3);
	EXPECT_EQ (h.fillPen.colorOverridePenIndex, 0);
	EXPECT_EQ (h.fillBGPen, 4);
	// The flags start at 3. The background pen takes away 1, and the fill pen would take away 2
	// had the item not given the foreground colour as well.
	EXPECT_EQ (h.hatchFlags, 2u);	// foreground colour on (given with its pen), background off
	EXPECT_DOUBLE_EQ (h.foregroundRGB.f_red, 1.0);
	EXPECT_EQ (h.roomSpecial, -3);
	EXPECT_TRUE (h.showArea);
	for (bool marked : { ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, contPen), ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, fillPen),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, fillBGPen), ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, foregroundRGB),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, hatchFlags), ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, roomSpecial),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, showArea) })
		EXPECT_TRUE (marked);
	// Switching the background colour off changes the flag alone. The stored colour is neither
	// rewritten nor marked.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, backgroundRGB));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, poly));
	// Pens and colours are part of the record, so the outline is not touched and no memo is
	// prepared.
	EXPECT_EQ (change.memoMask, 0u);
}

TEST_F (DraftingDetailSetterTest, HatchFillKindFollowsTheAttributeGivenAlone)
{
	const std::string fill = R"("fillId": )" + GuidJson (API_FilltypeID, 1);
	const std::string material = R"("buildingMaterialId": )" + GuidJson (API_BuildingMaterialID, 1);
	// The material row marks the kind although it was 1 already. With both attributes given,
	// neither decides: the kind keeps its value and is not marked.
	const struct {
		std::string fields;
		Int32       kind;
		bool        kindMarked;
	} rows[] = { { fill, 0, true }, { material, 1, true }, { fill + ", " + material, 1, false } };
	const API_Guid hatch = AddHatch ();
	for (const auto& row : rows) {
		// Run reads the stored hatch again, so the kind 0 of the first row does not carry over
		// into the next one.
		EXPECT_FALSE (Run (SetHatchTypeSpecificDetails, hatch, "{" + row.fields + "}").HasValue ());
		EXPECT_EQ (element.hatch.fillKind, row.kind) << row.fields;
		EXPECT_EQ (ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, fillKind), row.kindMarked) << row.fields;
		EXPECT_EQ (ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, fillInd), row.fields.find ("fillId") != std::string::npos);
	}
}

TEST_F (DraftingDetailSetterTest, HatchOutlinesDropTheirClosingCoordinateAndTakeHoles)
{
	// The outline's fifth coordinate repeats the first. It is dropped and a closing point is added
	// by the writer, so the outline does not end in two equal points. The hole comes without one
	// and is closed in the same way.
	const std::string details = R"({"coordinates": [{"x": 0, "y": 0}, {"x": 6, "y": 0}, {"x": 6, "y": 6}, {"x": 0, "y": 6}, {"x": 0, "y": 0}],
		"holes": [{"polygonOutline": [{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 2, "y": 2}]}]})";
	EXPECT_FALSE (Run (SetHatchTypeSpecificDetails, AddHatch (), details).HasValue ());
	EXPECT_EQ (element.hatch.poly.nCoords, 9);	// 4 + 1 closing, 3 + 1 closing
	EXPECT_EQ (element.hatch.poly.nSubPolys, 2);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HatchType, poly));
	EXPECT_EQ (change.memoMask, APIMemoMask_Polygon);
	ASSERT_NE (change.memo.coords, nullptr);
	// With entry 0 not being a point, entry 4 is the fourth corner (0, 6) and entry 5 the closing
	// point (0, 0). The outline therefore ends at 5.
	EXPECT_DOUBLE_EQ ((*change.memo.coords)[4].y, 6.0);
	EXPECT_DOUBLE_EQ ((*change.memo.coords)[5].y, 0.0);
	EXPECT_EQ ((*change.memo.pends)[1], 5);

	// Too few coordinates leave the polygon alone without a word.
	EXPECT_FALSE (Run (SetHatchTypeSpecificDetails, AddHatch (), R"({"coordinates": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 0, "y": 0}]})").HasValue ());
	// Three coordinates were given, but the last closes the outline and leaves two, too few for a
	// polygon. The item still succeeds, with nothing marked.
	EXPECT_TRUE (IsCleared (mask));
}

TEST_F (DraftingDetailSetterTest, RefusedHatchItemsLeaveTheHatchAsItWas)
{
	// A valid outline and pen go into every row, so the refusal has both a memo and record fields
	// that must not show.
	const std::string outline = R"("coordinates": [{"x": 0, "y": 0}, {"x": 6, "y": 0}, {"x": 6, "y": 6}], "fillPenIndex": 4)";
	// The hole's third coordinate repeats its first, leaving two. Unlike a short outline, which is
	// ignored, a short hole refuses the item. For roomSpecial, -129.5 cut to -129 is still below
	// -128.
	const struct {
		std::string fields;
		GSErrCode   code;
		std::string message;
	} rows[] = {
		{ R"("holes": [{"polygonOutline": [{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 1, "y": 1}]}])", APIERR_BADPARS,
		  "Invalid hole at index 0: the hole outline must contain at least 3 coordinates." },
		{ R"("fillId": )" + UnknownGuid, APIERR_BADPARS, "Invalid attribute reference in 'fillId'." },
		{ R"("buildingMaterialId": {"guid": "00000000-0000-0000-0000-000000000000"})", APIERR_BADPARS,
		  "Invalid attribute reference in 'buildingMaterialId'." },
		{ R"("roomSpecial": 128)", APIERR_BADPARS, "roomSpecial must be between -128 and 127." },
		{ R"("roomSpecial": -129.5)", APIERR_BADPARS, "roomSpecial must be between -128 and 127." },
	};
	const API_Guid hatch = AddHatch ();
	for (const auto& row : rows)
		ExpectRefused (Run (SetHatchTypeSpecificDetails, hatch, "{" + outline + ", " + row.fields + "}"), row.code, row.message);

	// The second allocation fails after the first has succeeded. The table already obtained must
	// be released, which the null check on the coordinates and the handle count in TearDown both
	// watch.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, 2);
	ExpectRefused (Run (SetHatchTypeSpecificDetails, hatch, "{" + outline + "}"), APIERR_MEMFULL,
				   "Failed to allocate memory for the polygon of the hatch.");
}

// Adds an element of the given type with just enough content for its writer: a polyline gets a
// two-point contour, an arc or circle a radius, a ratio and an end angle. Other types keep what
// MakeElement gives.
API_Guid AddLineElement (API_ElemTypeID type)
{
	API_Element line = acstub::MakeElement (type);
	acstub::ElementMemoData memo;
	if (type == API_PolyLineID) {
		// Entry 0 is a filler. The points are entries 1 and 2, so the contour ends at 2.
		memo.coords = std::vector<API_Coord> { { -1, 0 }, { 0, 0 }, { 1, 0 } };
		memo.pends = std::vector<Int32> { 0, 2 };
	}
	if (type == API_ArcID || type == API_CircleID) {
		// Arc and circle share one struct type but are separate members of the record, so the
		// reference has to pick the member that fits the type.
		API_ArcType& arc = type == API_ArcID ? line.arc : line.circle;
		arc.r = 1.0;
		arc.ratio = 1.0;
		arc.endAng = 1.0;
	}
	return acstub::AddElement (line, memo);
}

TEST_F (DraftingDetailSetterTest, LineFamilyFieldsAreWrittenAndMarkedForEveryLineType)
{
	// The part of the item that the line types have in common, kept apart from the coordinates,
	// which belong to the line.
	const std::string family = R"("linePenIndex": 6, "lineTypeId": )" + GuidJson (API_LinetypeID, 1) + R"(, "roomSeparator": true)";
	EXPECT_FALSE (Run (SetLineTypeSpecificDetails, AddLineElement (API_LineID),
					   R"({"begCoordinate": {"x": 1, "y": 1}, "endCoordinate": {"x": 3, "y": 1}, )" + family + "}").HasValue ());
	EXPECT_DOUBLE_EQ (element.line.endC.x, 3.0);
	EXPECT_EQ (element.line.linePen.penIndex, 6);
	EXPECT_EQ (element.line.ltypeInd, 1);
	EXPECT_TRUE (element.line.roomSeparator);
	for (bool marked : { ACAPI_ELEMENT_MASK_CHECK (mask, API_LineType, begC), ACAPI_ELEMENT_MASK_CHECK (mask, API_LineType, endC),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_LineType, linePen), ACAPI_ELEMENT_MASK_CHECK (mask, API_LineType, ltypeInd),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_LineType, roomSeparator) })
		EXPECT_TRUE (marked);

	EXPECT_FALSE (Run (SetSplineTypeSpecificDetails, AddLineElement (API_SplineID), R"({"linePenIndex": 8})").HasValue ());
	EXPECT_EQ (element.spline.linePen.penIndex, 8);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_SplineType, linePen));
	// The spline was given a pen and nothing else, so the other two shared fields must stay
	// unmarked.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_SplineType, ltypeInd));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_SplineType, roomSeparator));

	// A line type that names nothing refuses the item rather than writing index -1.
	const std::string refused = R"("lineTypeId": )" + UnknownGuid;
	// Each row puts a field that its writer accepts before the bad line type, and the record must
	// still come back unchanged. The polyline row also gives coordinates, so its polygon must not
	// be left in the change.
	const struct {
		TypeSpecificDetailsWriter writer;
		API_ElemTypeID            type;
		std::string               fields;
	} rows[] = {
		{ SetLineTypeSpecificDetails, API_LineID, R"("begCoordinate": {"x": 1, "y": 1})" },
		{ SetPolyLineTypeSpecificDetails, API_PolyLineID, R"("coordinates": [{"x": 0, "y": 0}, {"x": 2, "y": 2}])" },
		{ SetArcCircleTypeSpecificDetails, API_ArcID, R"("radius": 3)" },
		{ SetSplineTypeSpecificDetails, API_SplineID, R"("linePenIndex": 2)" },
	};
	for (const auto& row : rows)
		ExpectRefused (Run (row.writer, AddLineElement (row.type), "{" + row.fields + ", " + refused + "}"), APIERR_BADPARS,
					   "Invalid attribute reference in 'lineTypeId'.");
}

TEST_F (DraftingDetailSetterTest, ArcsAndCirclesWriteTheirOwnRecord)
{
	// One item for both types. It includes begAngle and endAngle, which an arc takes and a circle
	// ignores.
	const std::string details = R"({"origin": {"x": 1, "y": 2}, "radius": 3, "angle": 0.2, "ratio": 0.5, "begAngle": 0.1, "endAngle": 2,
		"reflected": true, "roomSeparator": true})";
	EXPECT_FALSE (Run (SetArcCircleTypeSpecificDetails, AddLineElement (API_ArcID), details).HasValue ());
	EXPECT_DOUBLE_EQ (element.arc.r, 3.0);
	EXPECT_DOUBLE_EQ (element.arc.begAng, 0.1);
	EXPECT_DOUBLE_EQ (element.arc.endAng, 2.0);
	EXPECT_TRUE (element.arc.reflected);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ArcType, begAng));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ArcType, roomSeparator));

	EXPECT_FALSE (Run (SetArcCircleTypeSpecificDetails, AddLineElement (API_CircleID), details).HasValue ());
	EXPECT_DOUBLE_EQ (element.circle.origC.y, 2.0);
	EXPECT_DOUBLE_EQ (element.circle.r, 3.0);
	EXPECT_DOUBLE_EQ (element.circle.ratio, 0.5);
	// Compared with the record as read and not with a number: the given 0.1 must have had no
	// effect.
	EXPECT_DOUBLE_EQ (element.circle.begAng, before.circle.begAng);
	// A circle is described by the same struct as an arc, so the mask is checked through
	// API_ArcType here too.
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ArcType, r));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ArcType, begAng));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_ArcType, endAng));
}

TEST_F (DraftingDetailSetterTest, PolyLinesBuildOneOpenContour)
{
	// The second arc has no endIndex. It is left out without refusing the item, which is why nArcs
	// is 1 below.
	EXPECT_FALSE (Run (SetPolyLineTypeSpecificDetails, AddLineElement (API_PolyLineID),
					   R"({"coordinates": [{"x": 0, "y": 0}, {"x": 2, "y": 0}, {"x": 2, "y": 2}],
						   "arcs": [{"begIndex": 1, "endIndex": 2, "arcAngle": 0.5}, {"begIndex": 0}], "linePenIndex": 3})").HasValue ());
	EXPECT_EQ (element.polyLine.poly.nCoords, 3);
	EXPECT_EQ (element.polyLine.poly.nSubPolys, 1);
	EXPECT_EQ (element.polyLine.poly.nArcs, 1);
	EXPECT_EQ (element.polyLine.linePen.penIndex, 3);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_PolyLineType, poly));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_PolyLineType, linePen));
	EXPECT_EQ (change.memoMask, APIMemoMask_Polygon);
	ASSERT_NE (change.memo.coords, nullptr);
	// The filler in entry 0 has x -1. The points follow from entry 1, so the last of the three,
	// (2, 2), is entry 3 and no closing point comes after it.
	EXPECT_DOUBLE_EQ ((*change.memo.coords)[0].x, -1.0);
	EXPECT_DOUBLE_EQ ((*change.memo.coords)[3].y, 2.0);
	EXPECT_EQ ((*change.memo.pends)[0], 0);
	EXPECT_EQ ((*change.memo.pends)[1], 3);
	// Shifted by one because of the filler entry: input points 1 and 2 are entries 2 and 3.
	EXPECT_EQ ((*change.memo.parcs)[0].begIndex, 2);
	EXPECT_EQ ((*change.memo.parcs)[0].endIndex, 3);
	// Entry 0 holds the highest vertex id in use, 3 here, and the entries after it hold the id of
	// their own point, so entry 2 is 2.
	EXPECT_EQ ((*change.memo.vertexIDs)[0], 3u);
	EXPECT_EQ ((*change.memo.vertexIDs)[2], 2u);
}

TEST_F (DraftingDetailSetterTest, PolyLinesWithoutAShapeKeepItButTakeTheirLineFields)
{
	// One coordinate makes no polyline, so the shape stays as stored. That is no error, and the
	// remaining fields of the item still count.
	EXPECT_FALSE (Run (SetPolyLineTypeSpecificDetails, AddLineElement (API_PolyLineID),
					   R"({"coordinates": [{"x": 0, "y": 0}], "roomSeparator": true})").HasValue ());
	EXPECT_TRUE (element.polyLine.roomSeparator);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_PolyLineType, roomSeparator));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_PolyLineType, poly));
	EXPECT_EQ (change.memoMask, 0u);

	// Here the third allocation fails, with two tables already built. Both have to be released,
	// and the pen in the item must not be written either.
	acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, 3);
	ExpectRefused (Run (SetPolyLineTypeSpecificDetails, AddLineElement (API_PolyLineID),
						R"({"coordinates": [{"x": 0, "y": 0}, {"x": 2, "y": 0}], "linePenIndex": 3})"),
				   APIERR_MEMFULL, "Failed to allocate memory for the polygon of the polyline.");
}

TEST_F (DraftingDetailSetterTest, HotspotsTakeTheirPenWithoutTouchingAnythingElse)
{
	EXPECT_FALSE (Run (SetHotspotTypeSpecificDetails, AddLineElement (API_HotspotID),
					   R"({"position": {"x": 4, "y": 5}, "height": 1.5, "penIndex": 11})").HasValue ());
	EXPECT_DOUBLE_EQ (element.hotspot.pos.y, 5.0);
	EXPECT_DOUBLE_EQ (element.hotspot.height, 1.5);
	// A hotspot's pen is a plain number, with no colour override to clear as in the line types.
	EXPECT_EQ (element.hotspot.pen, 11);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HotspotType, pos));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HotspotType, height));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_HotspotType, pen));
}

}
