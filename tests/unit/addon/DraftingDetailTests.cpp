// The details of zones, hatches, lines, polylines, arcs, circles and splines: field order, the
// fields that come and go with the record, and what unreadable memos and attributes answer.
#include "Commands/Element/Details/ElementDetailWriters.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include "DetailWriterRun.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

// Ordered, so that the order in which the writers add fields can be checked.
using json = nlohmann::ordered_json;

// Detail checks compare attribute ids with this text in two ways: EXPECT_NE means the index was
// resolved to an attribute, EXPECT_EQ means it was not.
const std::string NullGuidText = "00000000-0000-0000-0000-000000000000";
// Holds only the four distinct corners. Outlines read back from it are expected to have five
// points, the last repeating the first.
const std::vector<API_Coord> Square { { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } };
// Lies inside Square, so that it can serve as a hole. It is also given without its closing point.
const std::vector<API_Coord> SquareHole { { 1, 1 }, { 2, 1 }, { 2, 2 }, { 1, 2 } };

class DraftingDetailTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	json Details (const API_Guid& guid, ElementDetailWriter writer) { return RunDetailWriter (guid, writer); }
};

// Objects of ordered_json compare in insertion order, so a writer that put y before x would fail
// against this value even with the right numbers.
json Point (double x, double y) { return { { "x", x }, { "y", y } }; }

// Adds a zone and then patches the stored record, because AddZone takes only the outline, name,
// number and story. The values set here are those the zone tests look for; the offset of 0.1, for
// instance, is what separates zCoordinate from the plain story level.
API_Guid AddZoneOnStory (short floorInd, bool manual)
{
	const API_Guid guid = acstub::AddZone (Square, "Office", "007", floorInd);
	API_Element zone {};
	acstub::ElementMemoData memo;
	// The memo is fetched along with the record because SetStoredElement takes both; storing the
	// zone with an empty memo would lose its outline.
	acstub::GetStoredElement (guid, zone, &memo);
	zone.zone.manual = manual;
	zone.zone.bottomOffset = 0.1;
	zone.zone.relativeTopStory = 1;
	zone.zone.useCoverFill = true;
	zone.zone.fillInd = 1;
	zone.zone.fillForegroundPen = 3;
	// A negative pen shows that the writer passes the number on as it stands, without clamping it
	// or leaving it out.
	zone.zone.fillBackgroundPen = -1;
	acstub::SetStoredElement (zone, memo);
	return guid;
}

TEST_F (DraftingDetailTest, ZonesAnswerTheirFieldsInOrderWithTheReferencePointOnlyWhenAutomatic)
{
	// The list is compared as a whole, so a field that is added, dropped or moved breaks the test.
	// referencePosition belongs here only because this zone is automatic.
	const std::vector<std::string> automaticKeys { "name", "numberStr", "categoryAttributeId", "stampPosition", "stampAngle",
		"fixedStampAngle", "isManual", "referencePosition", "zCoordinate", "contourLine", "coverFill", "height",
		"bottomOffset", "topOffset", "relativeTopStory", "floorThickness", "polygonOutline", "holes" };
	const json automatic = Details (AddZoneOnStory (1, false), AddZoneDetails);
	EXPECT_EQ (DetailKeysOf (automatic), automaticKeys);
	EXPECT_EQ (automatic["name"], "Office");
	EXPECT_EQ (automatic["numberStr"], "007");
	EXPECT_EQ (automatic["isManual"], false);
	// Story 1 stands at 3.0 and the zone's bottom offset is 0.1, which gives 3.1. The sum is
	// floating point, hence the tolerant comparison.
	EXPECT_DOUBLE_EQ (automatic["zCoordinate"].get<double> (), 3.1);
	EXPECT_EQ (automatic["relativeTopStory"], 1);
	EXPECT_NE (automatic["categoryAttributeId"]["guid"], NullGuidText);
	EXPECT_EQ (DetailKeysOf (automatic["contourLine"]), (std::vector<std::string> { "use", "pen", "lineTypeId" }));
	EXPECT_EQ (automatic["contourLine"]["use"], true);
	EXPECT_NE (automatic["contourLine"]["lineTypeId"]["guid"], NullGuidText);
	EXPECT_EQ (DetailKeysOf (automatic["coverFill"]), (std::vector<std::string> { "use", "fillId", "foregroundPen", "backgroundPen" }));
	EXPECT_EQ (automatic["coverFill"]["backgroundPen"], -1);
	// Four corners plus the repeated first one make five points.
	EXPECT_EQ (automatic["polygonOutline"].size (), 5u);
	EXPECT_EQ (automatic["polygonOutline"].back (), automatic["polygonOutline"].front ());

	// The manual zone is on story 0, at level 0, so its height is the bottom offset alone: 0 +
	// 0.1.
	const json manual = Details (AddZoneOnStory (0, true), AddZoneDetails);
	EXPECT_EQ (manual["isManual"], true);
	EXPECT_FALSE (manual.contains ("referencePosition"));
	EXPECT_DOUBLE_EQ (manual["zCoordinate"].get<double> (), 0.1);
}

TEST_F (DraftingDetailTest, AZoneNameThatFillsItsWholeFieldIsReadNoFurther)
{
	const API_Guid guid = acstub::AddZone (Square, "", "1");
	API_Element zone {};
	acstub::ElementMemoData memo;
	acstub::GetStoredElement (guid, zone, &memo);
	// Every element of the array is overwritten, the last one included, so no terminating zero is
	// left. A reader that looked for one would run on into the fields behind the name.
	for (GS::uchar_t& ch : zone.zone.roomName)
		ch = u'A';
	acstub::SetStoredElement (zone, memo);
	// The expected length is the full API_UniLongNameLen, so cutting off the last character to
	// make room for a terminator would fail too.
	EXPECT_EQ (Details (guid, AddZoneDetails)["name"].get<std::string> (), std::string (API_UniLongNameLen, 'A'));
}

// Both RGB values are filled in whatever the flags say. When a colour is missing from the answer,
// the flags must be the reason and not an empty record.
API_Guid AddHatch (UInt32 colorFlags, const acstub::ElementMemoData& memo)
{
	API_Element hatch = acstub::MakeElement (API_HatchID);
	hatch.hatch.contPen.penIndex = 1;
	hatch.hatch.fillPen.penIndex = 2;
	hatch.hatch.fillBGPen = 5;
	hatch.hatch.fillInd = 1;
	hatch.hatch.buildingMaterial = 1;
	hatch.hatch.hatchFlags = colorFlags;
	hatch.hatch.roomSpecial = -1;
	hatch.hatch.foregroundRGB = { 1.0, 0.5, 0.0 };
	hatch.hatch.backgroundRGB = { 0.0, 0.25, 1.0 };
	return acstub::AddElement (hatch, memo);
}

TEST_F (DraftingDetailTest, HatchColoursFollowTheirOwnFlagBits)
{
	const struct {
		UInt32 flags;
		bool   foreground;
		bool   background;
	} cases[] = { { 0, false, false }, { 1, false, true }, { 2, true, false }, { 3, true, true }, { 0x10000, false, false } };
	// Bit 1 stands for the background and bit 2 for the foreground, so 3 gives both. 0x10000 sets
	// neither of them and must not bring out a colour, which catches a writer that only tests the
	// flags for being non-zero.
	for (const auto& c : cases) {
		const json details = Details (AddHatch (c.flags, acstub::PolygonMemo ({ Square })), AddHatchDetails);
		EXPECT_EQ (details.contains ("foregroundColor"), c.foreground) << c.flags;
		EXPECT_EQ (details.contains ("backgroundColor"), c.background) << c.flags;
		if (c.foreground) {
			EXPECT_EQ (details["foregroundColor"], json ({ { "red", 1.0 }, { "green", 0.5 }, { "blue", 0.0 } }));
		}
		if (c.background) {
			EXPECT_EQ (details["backgroundColor"], json ({ { "red", 0.0 }, { "green", 0.25 }, { "blue", 1.0 } }));
		}
	}
}

TEST_F (DraftingDetailTest, AHatchAnswersItsOutlineUnderItsOwnNamesAndEachHoleUnderThePolygonNames)
{
	// Memo indices: the outline is 1..5, the hole 6..10; the arc is on the hole's second edge.
	const json details = Details (AddHatch (3, acstub::PolygonMemo ({ Square, SquareHole }, { { 7, 8, 0.5 } })), AddHatchDetails);
	// There is no "arcs" key in this list although the hatch has an arc: the arc lies on the hole,
	// so it is answered inside the hole's own object.
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "coordinates", "holes", "contourPenIndex", "fillPenIndex",
		"fillBackgroundPenIndex", "foregroundColor", "backgroundColor", "fillId", "buildingMaterialId", "roomSpecial",
		"showArea", "zCoordinate" }));
	EXPECT_EQ (details["coordinates"].size (), 5u);
	// Index 4 is the fifth point, the one that closes the outline on its first corner.
	EXPECT_EQ (details["coordinates"][4], Point (0, 0));
	ASSERT_EQ (details["holes"].size (), 1u);
	EXPECT_EQ (DetailKeysOf (details["holes"][0]), (std::vector<std::string> { "polygonOutline", "polygonArcs" }));
	// Answered arc indices count from 0 within their own contour. The hole starts at memo index 6,
	// so the arc from 7 to 8 becomes 7 - 6 = 1 and 8 - 6 = 2.
	EXPECT_EQ (details["holes"][0]["polygonArcs"][0], json ({ { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 0.5 } }));
	EXPECT_EQ (details["fillBackgroundPenIndex"], 5);
	EXPECT_EQ (details["roomSpecial"], -1);
	EXPECT_NE (details["buildingMaterialId"]["guid"], NullGuidText);

	// Here the arc is on the outline, which starts at memo index 1, so its begin index becomes 1 -
	// 1 = 0. A hatch without holes still answers "holes", as an empty array.
	const json arcOnOutline = Details (AddHatch (0, acstub::PolygonMemo ({ Square }, { { 1, 2, -0.5 } })), AddHatchDetails);
	EXPECT_EQ (arcOnOutline["holes"], json::array ());
	EXPECT_EQ (arcOnOutline["arcs"][0]["begIndex"], 0);
}

// Attributes that Archicad no longer knows answer the null guid; a polygon or an attribute that
// cannot be read is a failed read, never an empty outline or a null id.
TEST_F (DraftingDetailTest, GoneAttributesAnswerTheNullGuidAndUnreadableOnesOrPolygonsFail)
{
	const API_Guid hatch = AddHatch (0, acstub::PolygonMemo ({ Square }, { { 1, 2, 0.5 } }));
	const API_Guid zone = AddZoneOnStory (0, false);
	const struct {
		API_Guid            guid;
		ElementDetailWriter writer;
	} cases[] = { { hatch, AddHatchDetails }, { zone, AddZoneDetails } };
	for (const auto& [guid, writer] : cases) {
		// APIERR_BADINDEX is the code that means the attribute is gone, and the writer must carry
		// on after it. The fault stays on for every call because a writer looks up more than one
		// attribute.
		acstub::InjectFault ("ACAPI_Attribute_Get", APIERR_BADINDEX, acstub::FaultMode::Always);
		const json details = Details (guid, writer);
		// Cleared before the checks so that the failure cases below start without this fault.
		acstub::ClearFaults ();
		if (writer == AddHatchDetails) {
			EXPECT_EQ (details["fillId"]["guid"], NullGuidText);
			EXPECT_EQ (details["buildingMaterialId"]["guid"], NullGuidText);
		} else {
			EXPECT_EQ (details["categoryAttributeId"]["guid"], NullGuidText);
			EXPECT_EQ (details["contourLine"]["lineTypeId"]["guid"], NullGuidText);
			EXPECT_EQ (details["coverFill"]["fillId"]["guid"], NullGuidText);
		}
		// Any other failure has to come out as the writer's own error with its code unchanged:
		// APIERR_MEMFULL from the memo, APIERR_GENERAL from the attribute. Only the bad index is
		// turned into a null guid.
		for (const auto& [function, code] : { std::pair { "ACAPI_Element_GetMemo", APIERR_MEMFULL }, std::pair { "ACAPI_Attribute_Get", APIERR_GENERAL } }) {
			acstub::InjectFault (function, code, acstub::FaultMode::Always);
			EXPECT_EQ (DetailWriterFailure (guid, writer), code) << function;
			acstub::ClearFaults ();
		}
	}
}

TEST_F (DraftingDetailTest, LinesEndWithTheLineSettingsAndTheirStoryLevel)
{
	// The second argument puts the line on story 1, which is where the zCoordinate of 3.0 comes
	// from.
	API_Element line = acstub::MakeElement (API_LineID, 1);
	line.line.begC = { 1, 2 };
	line.line.endC = { 3, 4 };
	line.line.linePen.penIndex = 7;
	line.line.ltypeInd = 1;
	line.line.roomSeparator = true;
	const json details = Details (acstub::AddElement (line), AddLineDetails);
	// The last four keys, from roomSeparator on, close the polyline, arc, circle and spline
	// answers in the same order.
	EXPECT_EQ (DetailKeysOf (details), (std::vector<std::string> { "begCoordinate", "endCoordinate", "roomSeparator", "linePenIndex",
		"lineTypeId", "zCoordinate" }));
	EXPECT_EQ (details["begCoordinate"], Point (1, 2));
	EXPECT_EQ (details["endCoordinate"], Point (3, 4));
	EXPECT_EQ (details["roomSeparator"], true);
	EXPECT_EQ (details["linePenIndex"], 7);
	EXPECT_NE (details["lineTypeId"]["guid"], NullGuidText);
	EXPECT_EQ (details["zCoordinate"], 3.0);

	// Line type 0 names no line type; a story the map lacks stands at 0.
	line.line.ltypeInd = 0;
	line.line.roomSeparator = false;
	line.header.floorInd = 9;
	const json unknown = Details (acstub::AddElement (line), AddLineDetails);
	EXPECT_EQ (unknown["lineTypeId"]["guid"], NullGuidText);
	EXPECT_EQ (unknown["roomSeparator"], false);
	EXPECT_EQ (unknown["zCoordinate"], 0.0);
}

// Takes the points without the unused entry 0, which is added here, but takes arcs in memo
// numbering: { 2, 3 } is the edge between the second and third point of coords.
API_Guid AddPolyLine (const std::vector<API_Coord>& coords, const std::vector<API_PolyArc>& arcs = {})
{
	API_Element polyLine = acstub::MakeElement (API_PolyLineID);
	polyLine.polyLine.linePen.penIndex = 2;
	polyLine.polyLine.ltypeInd = 1;
	acstub::ElementMemoData memo;
	// The list is 1-based; an open polyline has one contour and no closing coordinate.
	memo.coords = std::vector<API_Coord> { { 0, 0 } };
	memo.coords->insert (memo.coords->end (), coords.begin (), coords.end ());
	// Entry 0 is the start marker and entry 1 the index of the last point, so three points give {
	// 0, 3 }.
	memo.pends = std::vector<Int32> { 0, static_cast<Int32> (coords.size ()) };
	// Without arcs the list stays unset rather than empty, so the writer also meets a memo that
	// has no arc list.
	if (!arcs.empty ())
		memo.parcs = arcs;
	return acstub::AddElement (polyLine, memo);
}

TEST_F (DraftingDetailTest, PolyLinesAnswerTheirOpenContourAndArcsOnlyWhenTheyHaveOne)
{
	const std::vector<API_Coord> path { { 1, 1 }, { 5, 1 }, { 5, 3 } };
	const json straight = Details (AddPolyLine (path), AddPolyLineDetails);
	EXPECT_EQ (DetailKeysOf (straight), (std::vector<std::string> { "coordinates", "roomSeparator", "linePenIndex", "lineTypeId", "zCoordinate" }));
	// Three points in and three out: unlike a zone or hatch outline, an open path gets no closing
	// point.
	EXPECT_EQ (straight["coordinates"], json ({ Point (1, 1), Point (5, 1), Point (5, 3) }));

	const json curved = Details (AddPolyLine (path, { { 2, 3, 1.0 } }), AddPolyLineDetails);
	// The contour starts at memo index 1, so the arc from 2 to 3 is answered as 1 to 2.
	EXPECT_EQ (curved["arcs"], json ({ { { "begIndex", 1 }, { "endIndex", 2 }, { "arcAngle", 1.0 } } }));

	const API_Guid unreadable = AddPolyLine (path, { { 2, 3, 1.0 } });
	// Injected only after the polyline has been stored, so that the fault meets the writer's read
	// and not the setup.
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL);
	EXPECT_EQ (DetailWriterFailure (unreadable, AddPolyLineDetails), APIERR_MEMFULL);
}

TEST_F (DraftingDetailTest, OnlyArcsAnswerTheirBeginAndEndAngles)
{
	const std::vector<std::string> circleKeys { "origin", "radius", "angle", "ratio", "reflected", "roomSeparator",
		"linePenIndex", "lineTypeId", "zCoordinate" };
	std::vector<std::string> arcKeys = circleKeys;
	// Position 4 is just behind origin, radius, angle and ratio, which puts the two angles before
	// "reflected".
	arcKeys.insert (arcKeys.begin () + 4, { "begAngle", "endAngle" });
	for (const API_ElemTypeID type : { API_ArcID, API_CircleID }) {
		API_Element element = acstub::MakeElement (type);
		// Arcs and circles use the same record type under two members of the element, so one
		// reference lets both kinds receive the same values. The circle gets begin and end angles
		// as well; their absence from its answer therefore depends on the type alone.
		API_ArcType& arc = type == API_ArcID ? element.arc : element.circle;
		arc.origC = { 2, 3 };
		arc.r = 1.5;
		arc.ratio = 0.5;
		arc.begAng = 0.25;
		arc.endAng = 1.25;
		arc.reflected = true;
		const json details = Details (acstub::AddElement (element), AddArcCircleDetails);
		EXPECT_EQ (DetailKeysOf (details), type == API_ArcID ? arcKeys : circleKeys);
		EXPECT_EQ (details["origin"], Point (2, 3));
		EXPECT_EQ (details["radius"], 1.5);
		EXPECT_EQ (details["ratio"], 0.5);
		EXPECT_EQ (details["reflected"], true);
		// Reading a missing key from a const json object is undefined, so the angle is looked up
		// only where it must exist.
		if (type == API_ArcID) {
			EXPECT_EQ (details["endAngle"], 1.25);
		}
	}
}

// The points go into the memo as given, with no unused entry in front, unlike in AddPolyLine.
// std::nullopt means the memo has no list at all, while an empty vector means a list with no
// points.
API_Guid AddSpline (bool closed, std::optional<std::vector<API_Coord>> points)
{
	API_Element spline = acstub::MakeElement (API_SplineID);
	spline.spline.closed = closed;
	spline.spline.linePen.penIndex = 4;
	acstub::ElementMemoData memo;
	memo.coords = std::move (points);
	return acstub::AddElement (spline, memo);
}

TEST_F (DraftingDetailTest, SplinesAnswerEveryMemoPointFromTheFirstOn)
{
	const json closed = Details (AddSpline (true, std::vector<API_Coord> { { 0, 0 }, { 2, 1 }, { 4, 0 } }), AddSplineDetails);
	EXPECT_EQ (DetailKeysOf (closed), (std::vector<std::string> { "coordinates", "closed", "roomSeparator", "linePenIndex", "lineTypeId", "zCoordinate" }));
	// The first point must not be skipped as a placeholder, and a closed spline does not repeat it
	// at the end: closing is told by the flag only.
	EXPECT_EQ (closed["coordinates"], json ({ Point (0, 0), Point (2, 1), Point (4, 0) }));
	EXPECT_EQ (closed["closed"], true);

	// An empty list still answers the key, with an empty array; only a missing list leaves it out.
	EXPECT_EQ (Details (AddSpline (false, std::vector<API_Coord> {}), AddSplineDetails)["coordinates"], json::array ());

	// Without a point list the points are left out; a memo that cannot be read is a failed read.
	const json withoutPoints = Details (AddSpline (false, std::nullopt), AddSplineDetails);
	EXPECT_FALSE (withoutPoints.contains ("coordinates"));
	EXPECT_EQ (withoutPoints["closed"], false);
	const API_Guid unreadable = AddSpline (false, std::vector<API_Coord> { { 1, 1 } });
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_MEMFULL);
	EXPECT_EQ (DetailWriterFailure (unreadable, AddSplineDetails), APIERR_MEMFULL);
}

}
