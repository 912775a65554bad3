// The detail writers of section markers, drawings, detail and worksheet markers and hotlink
// instances: presence rules, catch-all names, and section memos that disagree with their records.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using json = nlohmann::ordered_json;	// the field order is part of the answer

// The code handed to the injected failure. The tests expect exactly this value back, which shows
// that the writers pass the error of the host call on unchanged.
constexpr GSErrCode MemoFailure = static_cast<GSErrCode> (0x81060002);
constexpr double    HalfPi = 1.5707963267948966;

// Resets the host's state before and after each test, so that neither elements nor injected
// failures leak into the next one. Tests add an element, run a detail writer on its guid and
// compare the JSON that comes back.
class ViewElementDetailTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	static json Details (const API_Guid& guid, ElementDetailWriter writer) { return RunDetailWriter (guid, writer); }
};

// An ordered_json object compares its fields in sequence, so x has to come before y here for the
// comparisons with whole points to hold.
json Point (double x, double y)
{
	return { { "x", x }, { "y", y } };
}

// Stores a section marker whose record counts and memo buffers are set independently, so they can
// contradict each other. A nullopt leaves the buffer out of the memo, which differs from an empty
// vector.
API_Guid AddSectionMarker (Int32 mainCount, std::optional<std::vector<API_Coord>> mainPoints, Int32 depthCount,
						   std::optional<std::vector<API_Coord>> depthPoints)
{
	API_Element marker = acstub::MakeElement (API_CutPlaneID);
	const std::u16string name = u"Section B-B";
	// Copies the characters without a terminator, so the name ends properly only because the rest
	// of the array is already zero.
	std::memcpy (marker.cutPlane.cutPlName, name.data (), name.size () * sizeof (char16_t));
	marker.cutPlane.nMainCoord = mainCount;
	marker.cutPlane.nDepthCoord = depthCount;
	acstub::ElementMemoData memo;
	memo.sectionSegmentMainCoords = std::move (mainPoints);
	memo.sectionSegmentDepthCoords = std::move (depthPoints);
	return acstub::AddElement (marker, memo);
}

// The number of points answered is the smaller of the record's count and the buffer's length, with
// a negative count taken as zero. A count of 40 with a buffer of 2 gives 2 points, and a count of
// 2 with a buffer of 4 gives 2 as well.
TEST_F (ViewElementDetailTest, SectionPointsAreReadOnlyAsFarAsBothTheRecordAndTheBuffersGo)
{
	using Points = std::vector<API_Coord>;
	const Points line { { 0, 0 }, { 10, 0 } };
	const Points depth { { 0, 5 }, { 10, 5 } };
	struct Case {
		const char*           name;
		Int32                 mainCount;
		std::optional<Points> main;
		Int32                 depthCount;
		std::optional<Points> depth;
		size_t                mainAnswered;
		size_t                depthAnswered;
		std::vector<std::string> keys;
	};
	// The three key lists are the stages of a complete answer. The ends need at least two main
	// points; depth and viewDirection also need a depth point and a first segment that has a
	// direction.
	const std::vector<std::string> all { "name", "idStr", "mainCoordinates", "depthCoordinates", "startCoordinate",
										 "endCoordinate", "depth", "viewDirection" };
	// Applies when the main line is usable but no depth can be measured, either for want of depth
	// points or because the first segment has zero length. In the latter case the depth points
	// themselves are still listed.
	const std::vector<std::string> noDepth { "name", "idStr", "mainCoordinates", "depthCoordinates", "startCoordinate",
											 "endCoordinate" };
	// With fewer than two main points both lists are still present, but the depth list stays empty
	// even if the record and buffer hold depth points. That is why these rows expect 0 for a depth
	// of two points.
	const std::vector<std::string> listsOnly { "name", "idStr", "mainCoordinates", "depthCoordinates" };
	const Case cases[] = {
		{ "record claims more main points than the buffer holds", 40, line, 2, depth, 2, 2, all },
		{ "buffer holds more main points than the record claims", 2, Points { { 0, 0 }, { 10, 0 }, { 20, 5 }, { 30, 5 } }, 2, depth, 2, 2, all },
		{ "record claims more depth points than the buffer holds", 2, line, 9, Points { { 0, 5 } }, 2, 1, all },
		{ "buffer holds more depth points than the record claims", 2, line, 1, depth, 2, 1, all },
		{ "one main point", 1, line, 2, depth, 1, 0, listsOnly },
		{ "no main buffer", 2, std::nullopt, 2, depth, 0, 0, listsOnly },
		{ "an empty main buffer", 2, Points {}, 2, depth, 0, 0, listsOnly },
		{ "a negative main count", -3, line, 2, depth, 0, 0, listsOnly },
		{ "no depth buffer", 2, line, 2, std::nullopt, 2, 0, noDepth },
		{ "a zero depth count", 2, line, 0, depth, 2, 0, noDepth },
		{ "a zero-length first segment", 2, Points { { 1, 1 }, { 1, 1 } }, 2, depth, 2, 2, noDepth },
	};
	for (const Case& c : cases) {
		const json details = Details (AddSectionMarker (c.mainCount, c.main, c.depthCount, c.depth), AddCutPlaneDetails);
		// Compares the keys in order, so a field written in the wrong place fails as well as a
		// missing one.
		EXPECT_EQ (DetailKeysOf (details), c.keys) << c.name;
		EXPECT_EQ (details["mainCoordinates"].size (), c.mainAnswered) << c.name;
		EXPECT_EQ (details["depthCoordinates"].size (), c.depthAnswered) << c.name;
	}
}

// The depth is the distance of the first depth point from the line through the first main segment,
// and the view direction is the unit normal towards that point. For a segment along +x, a point at
// y = 4 gives depth 4 and direction (0, 1), while y = -4 gives depth 4 and (0, -1).
TEST_F (ViewElementDetailTest, DepthAndViewDirectionFollowTheFirstSegmentAndTheSideOfTheFirstDepthPoint)
{
	struct Case {
		const char*            name;
		std::vector<API_Coord> main;
		std::vector<API_Coord> depth;
		double                 depthAnswer;
		json                   viewDirection;
		json                   endCoordinate;
	};
	// In the on-line row the segment runs along +y, so its left normal is (-1, 0) and the depth is
	// 0. In the broken line the point (-2, 0) lies 2 to the left of the first segment, while the
	// end is taken from the last point, (3, 9).
	const Case cases[] = {
		{ "depth on the left", { { 0, 0 }, { 10, 0 } }, { { 0, 4 }, { 10, 4 } }, 4.0, Point (-0.0, 1.0), Point (10, 0) },
		{ "depth on the right", { { 0, 0 }, { 10, 0 } }, { { 0, -4 } }, 4.0, Point (0.0, -1.0), Point (10, 0) },
		{ "a depth point on the line looks left", { { 0, 0 }, { 0, 6 } }, { { 0, 3 } }, 0.0, Point (-1.0, 0.0), Point (0, 6) },
		// A line with a break: its ends are the start and end, its first segment gives the direction.
		{ "a broken line", { { 0, 0 }, { 0, 5 }, { 3, 5 }, { 3, 9 } }, { { -2, 0 } }, 2.0, Point (-1.0, 0.0), Point (3, 9) },
	};
	for (const Case& c : cases) {
		// The counts match the vectors here, so only the geometry varies between the rows.
		const API_Guid guid = AddSectionMarker (static_cast<Int32> (c.main.size ()), c.main, static_cast<Int32> (c.depth.size ()), c.depth);
		const json details = Details (guid, AddCutPlaneDetails);
		EXPECT_EQ (details["startCoordinate"], Point (c.main.front ().x, c.main.front ().y)) << c.name;
		EXPECT_EQ (details["endCoordinate"], c.endCoordinate) << c.name;
		// Depth and direction are calculated, so they are compared with a tolerance, which also
		// makes -0.0 and 0.0 equal. The start and end are plain copies of main points and must
		// match exactly.
		EXPECT_NEAR (details["depth"].get<double> (), c.depthAnswer, 1e-12) << c.name;
		EXPECT_NEAR (details["viewDirection"]["x"].get<double> (), c.viewDirection["x"].get<double> (), 1e-12) << c.name;
		EXPECT_NEAR (details["viewDirection"]["y"].get<double> (), c.viewDirection["y"].get<double> (), 1e-12) << c.name;
	}
}

// The marker has valid points, so the injected error is the only reason to fail. The writer has to
// report it rather than answer with empty lists, which would look like a section without points.
TEST_F (ViewElementDetailTest, ASectionWhoseMemoCannotBeReadIsAFailedRead)
{
	const API_Guid guid = AddSectionMarker (2, std::vector<API_Coord> { { 0, 0 }, { 10, 0 } }, 1, std::vector<API_Coord> { { 0, 4 } });
	acstub::InjectFault ("ACAPI_Element_GetMemo", MemoFailure);
	EXPECT_EQ (DetailWriterFailure (guid, AddCutPlaneDetails), MemoFailure);
}

// Both arrays are filled to the last element, which leaves no terminator. Reading must therefore
// stop at the array's length; the expected strings are exactly API_UniLongNameLen characters long.
TEST_F (ViewElementDetailTest, ANameThatFillsItsWholeArrayIsReadNoFurther)
{
	API_Element marker = acstub::MakeElement (API_CutPlaneID);
	std::fill (std::begin (marker.cutPlane.cutPlName), std::end (marker.cutPlane.cutPlName), u'N');
	std::fill (std::begin (marker.cutPlane.cutPlIdStr), std::end (marker.cutPlane.cutPlIdStr), u'I');
	const json details = Details (acstub::AddElement (marker), AddCutPlaneDetails);
	EXPECT_EQ (details["name"], std::string (API_UniLongNameLen, 'N'));
	EXPECT_EQ (details["idStr"], std::string (API_UniLongNameLen, 'I'));
}

// Gives a drawing with the custom name and number already filled in, while the types that decide
// whether they are answered are left to the caller. The numeric fields differ from each other, so
// a mix-up of two of them would show.
API_Element MakeDrawing ()
{
	API_Element drawing = acstub::MakeElement (API_DrawingID);
	drawing.drawing.pos = { 0.1, 0.2 };
	drawing.drawing.angle = 0.5;
	drawing.drawing.ratio = 0.02;
	drawing.drawing.drawingScale = 50.0;
	drawing.drawing.modelOffset = { 1, 2 };
	drawing.drawing.drawingGuid = APIGuidFromString ("0A000000-0000-4000-8000-00000000000A");
	drawing.drawing.bounds = { 0, 0, 0.3, 0.2 };
	drawing.drawing.borderLineType = 4;
	drawing.drawing.borderPen = 7;
	drawing.drawing.borderSize = 0.001;
	drawing.drawing.titleLibInd = 12;
	// The name is held as UTF-8 bytes in a char array, and the answer is expected to carry the
	// same bytes, including the two that form the accented letter.
	std::strcpy (drawing.drawing.name, "Caf\xC3\xA9 plan");
	std::strcpy (drawing.drawing.customNumber, "7b");
	return drawing;
}

// Runs in two parts: the table checks which fields appear and in what order, and the drawing after
// it checks the values.
TEST_F (ViewElementDetailTest, DrawingFieldsAppearByTheirConditionsInTheirOrder)
{
	// Every drawing gets this polygon, so a missing clipPolygon in a row comes from the
	// isCutWithFrame flag and not from a lack of data.
	const acstub::ElementMemoData frame = acstub::PolygonMemo ({ { { 0, 0 }, { 0.3, 0 }, { 0.3, 0.2 } } });
	struct Case {
		const char*        name;
		bool               cutWithFrame;
		API_NameTypeValues nameType;
		Int32              numberingType;
		bool               withTitle;
		std::vector<std::string> keys;
		const char*        nameTypeAnswer;
		const char*        numberingAnswer;
	};
	const std::vector<std::string> head { "pos", "angle", "ratio", "drawingScale", "modelOffset", "isCutWithFrame",
										  "navigatorItemId", "bounds" };
	const std::vector<std::string> tail { "isInNumbering", "isScaleIncludedInAutotextAndIndex", "hasBorderLine",
										  "borderLineTypeIndex", "borderPenIndex", "borderSize", "titleLibraryPartIndex" };
	// Builds the expected order of a row: the fixed head, the fields that depend on the row, the
	// fixed tail and, for a titled drawing, the title's id at the very end.
	auto keys = [&] (std::vector<std::string> middle, bool withTitle) {
		std::vector<std::string> all = head;
		all.insert (all.end (), middle.begin (), middle.end ());
		all.insert (all.end (), tail.begin (), tail.end ());
		if (withTitle)
			all.push_back ("titleElementId");
		return all;
	};
	// customName and customNumber are filled in for all rows but expected only where the matching
	// type asks for them. The last row uses values beyond the known ones, 9 and -4, which must
	// fall back to the catch-all names without adding any field.
	const Case cases[] = {
		{ "plain", false, API_ViewIdAndName, 1, false, keys ({ "nameType", "numberingType" }, false), "ViewIdAndName", "ByViewId" },
		{ "clipped, custom name and number, titled", true, API_CustomName, 2, true,
		  keys ({ "clipPolygon", "nameType", "customName", "numberingType", "customNumber" }, true), "CustomName", "CustomNumber" },
		{ "values outside the tables", false, static_cast<API_NameTypeValues> (9), -4, false,
		  keys ({ "nameType", "numberingType" }, false), "ViewOrSourceFileName", "ByLayout" },
	};
	for (const Case& c : cases) {
		API_Element drawing = MakeDrawing ();
		drawing.drawing.isCutWithFrame = c.cutWithFrame;
		drawing.drawing.nameType = c.nameType;
		drawing.drawing.numberingType = c.numberingType;
		// Without this the title's guid stays unset, and the writer must leave titleElementId out.
		if (c.withTitle)
			drawing.drawing.titleGuid = APIGuidFromString ("0B000000-0000-4000-8000-00000000000B");
		const json details = Details (acstub::AddElement (drawing, frame), AddDrawingDetails);
		EXPECT_EQ (DetailKeysOf (details), c.keys) << c.name;
		EXPECT_EQ (details["nameType"], c.nameTypeAnswer) << c.name;
		EXPECT_EQ (details["numberingType"], c.numberingAnswer) << c.name;
	}

	API_Element custom = MakeDrawing ();
	custom.drawing.isCutWithFrame = true;
	custom.drawing.nameType = API_CustomName;
	custom.drawing.numberingType = 2;
	const json details = Details (acstub::AddElement (custom, frame), AddDrawingDetails);
	// The three corners come back as four points, because the answer closes the outline by
	// repeating the first one.
	EXPECT_EQ (details["clipPolygon"], json ({ Point (0, 0), Point (0.3, 0), Point (0.3, 0.2), Point (0, 0) }));
	EXPECT_EQ (details["customName"], "Caf\xC3\xA9 plan");
	EXPECT_EQ (details["customNumber"], "7b");
	// The drawing's own drawingGuid is answered under this name, wrapped in an object with a guid
	// field as other ids are.
	EXPECT_EQ (details["navigatorItemId"], json ({ { "guid", "0A000000-0000-4000-8000-00000000000A" } }));
	EXPECT_EQ (details["bounds"], json ({ { "xMin", 0.0 }, { "yMin", 0.0 }, { "xMax", 0.3 }, { "yMax", 0.2 } }));
	EXPECT_EQ (details["borderLineTypeIndex"], 4);
	EXPECT_EQ (details["borderPenIndex"], 7);
	EXPECT_EQ (details["titleLibraryPartIndex"], 12);
}

TEST_F (ViewElementDetailTest, AClippedDrawingWhosePolygonCannotBeReadIsAFailedRead)
{
	API_Element drawing = MakeDrawing ();
	// The flag makes the polygon part of the answer, so a memo that cannot be read must fail the
	// whole read and not just drop clipPolygon.
	drawing.drawing.isCutWithFrame = true;
	const API_Guid guid = acstub::AddElement (drawing, acstub::PolygonMemo ({ { { 0, 0 }, { 1, 0 }, { 1, 1 } } }));
	acstub::InjectFault ("ACAPI_Element_GetMemo", MemoFailure);
	EXPECT_EQ (DetailWriterFailure (guid, AddDrawingDetails), MemoFailure);
}

// The link type picks the one key under which the guid is answered. For 0 and 4 linkData is still
// present but empty, although the guid is set, so the type alone decides.
TEST_F (ViewElementDetailTest, MarkerLinksAnswerTheirKindOrNothing)
{
	const API_Guid link = APIGuidFromString ("0C000000-0000-4000-8000-00000000000C");
	const json linkId = { { "guid", "0C000000-0000-4000-8000-00000000000C" } };
	const struct {
		Int32 linkType;
		json  answer;
	} cases[] = {
		{ 1, { { "referredPMViewPoint", linkId } } },
		{ 2, { { "referredView", linkId } } },
		{ 3, { { "referredDrawing", linkId } } },
		{ 0, json::object () },
		{ 4, json::object () },
	};
	for (const auto& c : cases) {
		API_Element marker = acstub::MakeElement (API_DetailID);
		marker.detail.linkType = c.linkType;
		marker.detail.linkGuid = link;
		EXPECT_EQ (Details (acstub::AddElement (marker), AddDetailWorksheetDetails)["linkData"], c.answer) << c.linkType;
	}
}

TEST_F (ViewElementDetailTest, AWorksheetAnswersTheFieldsOfADetailFromItsOwnRecord)
{
	// The fields are set in the worksheet part of the element, so a writer that read the detail
	// part for both kinds would have to find the same values there to pass.
	API_Element worksheet = acstub::MakeElement (API_WorksheetID);
	worksheet.worksheet.pos = { 3, 4 };
	worksheet.worksheet.angle = HalfPi;
	worksheet.worksheet.markId = APIGuidFromString ("0D000000-0000-4000-8000-00000000000D");
	const std::u16string name = u"Stair worksheet";
	std::memcpy (worksheet.worksheet.detailName, name.data (), name.size () * sizeof (char16_t));
	worksheet.worksheet.horizontalMarker = true;
	const json details = Details (acstub::AddElement (worksheet, acstub::PolygonMemo ({ { { 0, 0 }, { 2, 0 }, { 2, 2 } } })),
								  AddDetailWorksheetDetails);
	// Compares the whole object, so an extra, missing or misplaced field fails the test. Fields
	// that were not set, such as detailIdStr and isWindowOpened, are expected with their empty
	// values, and the three corners again come back closed.
	EXPECT_EQ (details, json ({ { "basePoint", Point (3, 4) },
								{ "angle", HalfPi },
								{ "markerId", { { "guid", "0D000000-0000-4000-8000-00000000000D" } } },
								{ "detailName", "Stair worksheet" },
								{ "detailIdStr", "" },
								{ "isHorizontalMarker", true },
								{ "isWindowOpened", false },
								{ "clipPolygon", { Point (0, 0), Point (2, 0), Point (2, 2), Point (0, 0) } },
								{ "linkData", json::object () } }));
}

// Unlike a drawing, a marker needs no flag for its polygon, so an untouched detail element is
// enough to make a failed memo read fail the answer.
TEST_F (ViewElementDetailTest, AMarkerWhosePolygonCannotBeReadIsAFailedRead)
{
	const API_Guid guid = acstub::AddElement (acstub::MakeElement (API_DetailID), acstub::PolygonMemo ({ { { 0, 0 }, { 2, 0 }, { 2, 2 } } }));
	acstub::InjectFault ("ACAPI_Element_GetMemo", MemoFailure);
	EXPECT_EQ (DetailWriterFailure (guid, AddDetailWorksheetDetails), MemoFailure);
}

// The matrix holds three rows of four values, with the offset in the last column, which is why the
// origin comes from tmx[3], tmx[7] and tmx[11]. The first row of the table thus has its origin at
// (12, 2, 0.5).
TEST_F (ViewElementDetailTest, HotlinkPlacementsAreDecomposedAndTheirKindNamed)
{
	struct Case {
		const char* name;
		Int32       type;
		API_Tranmat matrix;
		const char* typeAnswer;
		double      angle;
		bool        mirrored;
	};
	// The quarter turn sends the x axis to (0, 1), hence +pi/2, and the last row sends it to (0,
	// -1), hence -pi/2. The mirrored row flips only x; it is answered as a mirror with angle 0,
	// not as a half turn. Kind 7 is unknown and falls back to "Module".
	const Case cases[] = {
		{ "a module turned by a quarter", 1, { { 0, -1, 0, 12, 1, 0, 0, 2, 0, 0, 1, 0.5 } }, "Module", HalfPi, false },
		{ "a mirrored XRef", 2, { { -1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3 } }, "XRef", 0.0, true },
		{ "an unknown kind, turned back by a quarter", 7, { { 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0 } }, "Module", -HalfPi, false },
	};
	for (const Case& c : cases) {
		API_Element instance = acstub::MakeElement (API_HotlinkID);
		instance.hotlink.type = c.type;
		instance.hotlink.transformation = c.matrix;
		instance.hotlink.floorDifference = -2;
		instance.hotlink.adjustLevelDiffs = true;
		const json details = Details (acstub::AddElement (instance), AddHotlinkDetails);
		// Flags that are left unset still appear in the answer, so the list of keys is the same
		// for all placements, mirrored or not.
		EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "hotlinkType", "hotlinkNodeId", "origin", "rotationAngle",
																 "mirrored", "floorDifference", "skipNested", "suspendFixAngle",
																 "ignoreTopFloorLinks", "relinkWallOpenings", "adjustLevelDiffs" }))
			<< c.name;
		EXPECT_EQ (details["hotlinkType"], c.typeAnswer) << c.name;
		EXPECT_EQ (details["origin"], json ({ { "x", c.matrix.tmx[3] }, { "y", c.matrix.tmx[7] }, { "z", c.matrix.tmx[11] } })) << c.name;
		EXPECT_NEAR (details["rotationAngle"].get<double> (), c.angle, 1e-12) << c.name;
		EXPECT_EQ (details["mirrored"], c.mirrored) << c.name;
		EXPECT_EQ (details["floorDifference"], -2) << c.name;
		EXPECT_EQ (details["adjustLevelDiffs"], true) << c.name;
	}
}

}
