// The stand-in's floor-plan drawing of every other element type, and the story levels of sections.
// Kinds and order of the primitives, their header fields and the data handed beside them.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawingScale.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A copy of one primitive with the data handed beside it, so tests can look at it after the
// drawing call has returned. Fields that do not apply to the primitive's type keep their defaults;
// the fill record is to be read only where hasFillRecord is true.
struct Drawn {
	API_PrimElement        element;
	bool                   hasFillRecord = false;
	API_PrimHatchBorder    fill {};
	std::vector<API_Coord> coords;		// vertices 1 .. nCoords
	std::vector<Int32>     ends;		// contour ends 0 .. nSubPolys
	std::string            text;		// the buffer without its terminating zero
	bool                   textZeroAtEnd = false;
};

// The primitives of the latest drawing call, in the order they came. Draw and DrawStories fill it
// through Record and empty it first, so references into it, and anything to be compared across two
// drawings, must not outlive the next call.
std::vector<Drawn> drawn;

// The callback for both drawing calls. What the two untyped pointers point at depends on the
// primitive's type, so each case casts them for its own type.
GSErrCode Record (const API_PrimElement* primitive, const void* par1, const void* par2, const void*)
{
	Drawn& d = drawn.emplace_back ();
	d.element = *primitive;
	switch (primitive->header.typeID) {
		case API_PrimCtrl_HatchBorderBegID:
		case API_PrimCtrl_HatchLinesBegID:
			// A missing fill record is noted, not dereferenced, so that a test can report it.
			d.hasFillRecord = par1 != nullptr;
			if (par1 != nullptr)
				d.fill = *static_cast<const API_PrimHatchBorder*> (par1);
			break;
		case API_PrimPolyID: {
			const auto* coords = static_cast<const API_Coord*> (par1);
			const auto* ends = static_cast<const Int32*> (par2);
			// Index 0 of the coordinates is no vertex and is skipped. The contour ends do start at
			// 0, so there is one more of them than contours: a single closed square gives { 0, 5
			// }.
			d.coords.assign (coords + 1, coords + 1 + primitive->poly.nCoords);
			d.ends.assign (ends, ends + 1 + primitive->poly.nSubPolys);
			break;
		}
		case API_PrimPLineID: {
			const auto* coords = static_cast<const API_Coord*> (par1);
			// For a polyline the number of vertices comes from the primitive, and the second
			// pointer is not looked at.
			d.coords.assign (coords + 1, coords + 1 + primitive->pline.nCoords);
			break;
		}
		case API_PrimTextID: {
			const auto* bytes = static_cast<const char*> (par1);
			const UInt32 size = primitive->text.contentSize;
			// The size includes the terminating zero: "B" comes with size 2 and one byte is kept.
			// The test for 0 is needed because the size is unsigned and 0 - 1 would wrap to a huge
			// length.
			if (bytes != nullptr && size > 0) {
				d.text.assign (bytes, size - 1);
				d.textZeroAtEnd = bytes[size - 1] == '\0';
			}
			break;
		}
		default:
			break;
	}
	return NoError;
}

// The types alone, in drawing order. Tests compare this list first, with ASSERT, because they then
// index into the drawn primitives.
std::vector<API_PrimTypeID> Kinds ()
{
	std::vector<API_PrimTypeID> kinds;
	for (const Drawn& d : drawn)
		kinds.push_back (d.element.header.typeID);
	return kinds;
}

// The contents of the text primitives in drawing order, without the controls round them.
std::vector<std::string> Texts ()
{
	std::vector<std::string> texts;
	for (const Drawn& d : drawn)
		if (d.element.header.typeID == API_PrimTextID)
			texts.push_back (d.text);
	return texts;
}

// Counts one type over the whole drawing, whichever part of the element the primitives belong to.
size_t Count (API_PrimTypeID kind)
{
	const std::vector<API_PrimTypeID> kinds = Kinds ();
	return static_cast<size_t> (std::count (kinds.begin (), kinds.end (), kind));
}

// Compares within 1e-9, since the coordinates are computed. Both axes are checked even if the
// first one is off.
void ExpectNear (const API_Coord& actual, const API_Coord& expected, const char* what)
{
	EXPECT_NEAR (actual.x, expected.x, 1e-9) << what;
	EXPECT_NEAR (actual.y, expected.y, 1e-9) << what;
}

// Draws one element, named by its guid alone. All stories are asked for and clipping is off, so an
// element on another story is drawn too and whole. The result is the call's own code; after a
// failure the list holds what had been handed over by then.
GSErrCode Draw (const API_Guid& guid)
{
	drawn.clear ();
	API_Elem_Head header {};
	header.guid = guid;
	API_ShapePrimsParams params {};
	params.allStories = true;
	params.dontClip = true;
	return ACAPI_DrawingPrimitive_ShapePrimsExt (header, Record, &params);
}

// The same for the story levels of a database, which is named by its ID.
GSErrCode DrawStories (const API_Guid& database)
{
	drawn.clear ();
	const API_DatabaseUnId id { database };
	return ACAPI_DrawingPrimitive_DrawStoryControl (&id, Record);
}

class ElementDrawingTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		drawn.clear ();
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

using enum API_PrimTypeID;

// The primitives of a text of one line: the content stands between a begin and an end control.
const std::vector<API_PrimTypeID> TextOfOneLine = { API_PrimCtrl_TextBegID, API_PrimTextID, API_PrimCtrl_TextEndID };

}

TEST_F (ElementDrawingTest, DraftingElementsDrawAsTheirOwnPrimitives)
{
	API_Element line = acstub::MakeElement (API_LineID);
	// The values after the two points are the pen, 5, and the line type, 2, which are looked for
	// in the primitive below.
	line.line = { { 1, 2 }, { 3, 4 }, { 5, 0 }, 2, false };
	API_Element circle = acstub::MakeElement (API_CircleID);
	circle.circle.origC = { 13, 4 };
	circle.circle.r = 1.5;
	circle.circle.ratio = 1.0;
	circle.circle.linePen.penIndex = 3;
	API_Element spot = acstub::MakeElement (API_HotspotID);
	spot.hotspot.pos = { 7, 8 };
	spot.hotspot.pen = 4;
	API_Element spline = acstub::MakeElement (API_SplineID);
	spline.spline.closed = true;
	acstub::ElementMemoData splinePoints;
	// A spline's points count from index 0: these three, and the first one again for closing, make
	// the 4 vertices expected. The polyline below skips its entry 0.
	splinePoints.coords = std::vector<API_Coord> { { 0, 0 }, { 1, 1 }, { 2, 0 } };
	API_Element path = acstub::MakeElement (API_PolyLineID);
	path.polyLine.linePen.penIndex = 6;
	acstub::ElementMemoData pathPoints;
	// The contour ends { 0, 3 } make entries 1 to 3 the vertices. Entry 0 is a filler and { 99, 99
	// } lies past the end, so a drawing that took either would show it.
	pathPoints.coords = std::vector<API_Coord> { { 0, 0 }, { 4.5, -4 }, { 4.5, -2 }, { 5, -0.3 }, { 99, 99 } };
	pathPoints.pends = std::vector<Int32> { 0, 3 };

	ASSERT_EQ (Draw (acstub::AddElement (line)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> { API_PrimLineID });
	ExpectNear (drawn[0].element.line.c1, { 1, 2 }, "line start");
	ExpectNear (drawn[0].element.line.c2, { 3, 4 }, "line end");
	EXPECT_EQ (drawn[0].element.header.pen, 5);
	EXPECT_EQ (drawn[0].element.line.lineType, 2);

	ASSERT_EQ (Draw (acstub::AddElement (circle)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> { API_PrimArcID });
	EXPECT_TRUE (drawn[0].element.arc.whole);
	EXPECT_DOUBLE_EQ (drawn[0].element.arc.r, 1.5);
	// A full turn between the angles, besides the flag for a whole circle.
	EXPECT_NEAR (drawn[0].element.arc.endAng - drawn[0].element.arc.begAng, 2 * 3.141592653589793, 1e-12);
	EXPECT_EQ (drawn[0].element.header.pen, 3);

	ASSERT_EQ (Draw (acstub::AddElement (spot)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> { API_PrimPointID });
	ExpectNear (drawn[0].element.point.loc, { 7, 8 }, "hotspot");
	EXPECT_EQ (drawn[0].element.header.pen, 4);

	// Vertices are handed from index 1; a closed spline returns to its first point; a polyline
	// ends at its last contour end even when the memo holds more.
	ASSERT_EQ (Draw (acstub::AddElement (spline, splinePoints)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> { API_PrimPLineID });
	ASSERT_EQ (drawn[0].coords.size (), 4u);
	ExpectNear (drawn[0].coords.front (), { 0, 0 }, "spline start");
	ExpectNear (drawn[0].coords.back (), { 0, 0 }, "closed spline end");
	ASSERT_EQ (Draw (acstub::AddElement (path, pathPoints)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> { API_PrimPLineID });
	EXPECT_EQ (drawn[0].element.pline.nCoords, 3);
	ASSERT_EQ (drawn[0].coords.size (), 3u);
	ExpectNear (drawn[0].coords[0], { 4.5, -4 }, "polyline vertex 1");
	ExpectNear (drawn[0].coords[2], { 5, -0.3 }, "polyline vertex 3");
	EXPECT_EQ (drawn[0].element.header.pen, 6);
}

TEST_F (ElementDrawingTest, HatchDrawsItsCoverFillThenItsFillLinesThenItsContour)
{
	API_Attribute vector {};
	vector.filltype.subType = APIFill_Vector;
	vector.filltype.hYSpac = 5.0;		// mm on paper: 0.5 m in the plan
	const API_AttributeIndex fill = acstub::AddAttribute (API_FilltypeID, "Stripes", &vector);
	API_Element hatch = acstub::MakeElement (API_HatchID);
	hatch.hatch.fillInd = fill;
	hatch.hatch.fillPen.penIndex = 2;
	hatch.hatch.fillBGPen = 9;
	hatch.hatch.contPen.penIndex = 1;
	hatch.hatch.ltypeInd = 1;
	// The contour is set off from the origin by 0.1, so that fill lines counted from the origin
	// and lines counted from the lower edge would lie at different heights.
	const API_Guid guid = acstub::AddElement (hatch, acstub::PolygonMemo ({ { { 0.1, 0.1 }, { 2.1, 0.1 }, { 2.1, 1.9 }, { 0.1, 1.9 } } }));
	ASSERT_EQ (Draw (guid), NoError);

	// Lines at y = 0.5, 1.0 and 1.5 across the square.
	const std::vector<API_PrimTypeID> expected = { API_PrimCtrl_HatchBorderBegID, API_PrimPolyID, API_PrimCtrl_HatchBorderEndID,
												   API_PrimCtrl_HatchLinesBegID, API_PrimLineID, API_PrimLineID, API_PrimLineID,
												   API_PrimCtrl_HatchLinesEndID, API_PrimLineID, API_PrimLineID, API_PrimLineID, API_PrimLineID };
	ASSERT_EQ (Kinds (), expected);
	// Entries 0 and 3 are the controls that begin the cover fill and the fill lines. Both carry
	// the fill's record.
	for (size_t i : { 0u, 3u }) {
		ASSERT_TRUE (drawn[i].hasFillRecord) << i;
		EXPECT_EQ (drawn[i].fill.kind, APIHatch_CoverFill) << i;
		EXPECT_EQ (drawn[i].fill.fillInd, fill) << i;
		EXPECT_EQ (drawn[i].fill.fillPen, 2) << i;
		EXPECT_EQ (drawn[i].fill.fillbkgPen, 9) << i;
	}
	EXPECT_EQ (drawn[1].ends, (std::vector<Int32> { 0, 5 }));
	ExpectNear (drawn[1].coords.back (), drawn[1].coords.front (), "the contour closes on its first vertex");
	// Entries 4 to 6 are the fill lines: 0.5 * (4 - 3) gives y = 0.5 for the first, 0.5 * (6 - 3)
	// gives 1.5 for the last. The smaller and larger x are taken because a line may run either
	// way.
	for (size_t i = 4; i < 7; ++i) {
		EXPECT_NEAR (drawn[i].element.line.c1.y, 0.5 * static_cast<double> (i - 3), 1e-9) << i;
		EXPECT_NEAR (std::min (drawn[i].element.line.c1.x, drawn[i].element.line.c2.x), 0.1, 1e-9) << i;
		EXPECT_NEAR (std::max (drawn[i].element.line.c1.x, drawn[i].element.line.c2.x), 2.1, 1e-9) << i;
	}

	// A solid fill has no lines of its own.
	API_Attribute solid {};
	solid.filltype.subType = APIFill_Solid;
	API_Element plain {};
	acstub::ElementMemoData memo;
	// The element is read back with its memo and stored again with both, so the contour stays and
	// the fill is the one difference.
	ASSERT_TRUE (acstub::GetStoredElement (guid, plain, &memo));
	plain.hatch.fillInd = acstub::AddAttribute (API_FilltypeID, "Solid Grey", &solid);
	ASSERT_TRUE (acstub::SetStoredElement (plain, memo));
	ASSERT_EQ (Draw (guid), NoError);
	// Down from 7: the contour's four lines are left. The controls for the fill lines are still
	// there, with nothing between them.
	EXPECT_EQ (Count (API_PrimLineID), 4u);
	EXPECT_EQ (Count (API_PrimCtrl_HatchLinesBegID), 1u);
}

TEST_F (ElementDrawingTest, TextsDrawALineEachWithItsZeroTerminatedUtf8Content)
{
	API_Element text = acstub::MakeElement (API_TextID);
	text.text.loc = { 2, 3 };
	text.text.size = 2.0;
	text.text.spacing = 1.5;
	text.text.pen = 7;
	text.text.font = 2;
	text.text.anchor = APIAnc_LT;
	text.text.just = APIJust_Left;
	text.text.widthFactor = 1.0;
	text.text.charSpaceFactor = 1.0;
	acstub::ElementMemoData memo;
	// A carriage return and a line feed together are one line break: two text primitives are
	// expected, with no empty one between them.
	memo.textContent = GS::UniString (u"Größe\r\nB");
	ASSERT_EQ (Draw (acstub::AddElement (text, memo)), NoError);

	ASSERT_EQ (Kinds (), (std::vector<API_PrimTypeID> { API_PrimCtrl_TextBegID, API_PrimTextID, API_PrimTextID, API_PrimCtrl_TextEndID }));
	// The literal is split before the "e" because a hex escape takes in every hex digit that
	// follows, and "e" is one. Both umlaut and sharp s take two bytes, which makes seven for the
	// word.
	EXPECT_EQ (Texts (), (std::vector<std::string> { "Gr\xC3\xB6\xC3\x9F" "e", "B" }));
	const API_PrimText& first = drawn[1].element.text;
	EXPECT_EQ (first.contentSize, 8u) << "seven bytes and the zero";
	EXPECT_TRUE (drawn[1].textZeroAtEnd);
	EXPECT_TRUE (drawn[2].textZeroAtEnd);
	EXPECT_EQ (first.font, 2);
	EXPECT_DOUBLE_EQ (first.heightMM, 2.0);
	EXPECT_EQ (drawn[1].element.header.pen, 7);
	// From the top left anchor the first baseline lies one height (0.2 m at 1:100) down, the next
	// one and a half heights further.
	ExpectNear (first.loc, { 2, 2.8 }, "first line");
	ExpectNear (drawn[2].element.text.loc, { 2, 2.5 }, "second line");
}

// Paper sizes are drawn at the floor plan's scale: at 1:50 a 2 mm text is 0.1 m high in the model,
// its width in millimetres the same as at 1:100.
TEST_F (ElementDrawingTest, TextsAreDrawnAtTheFloorPlansScale)
{
	API_Element text = acstub::MakeElement (API_TextID);
	text.text.loc = { 2, 3 };
	text.text.size = 2.0;
	text.text.spacing = 1.5;
	text.text.anchor = APIAnc_LT;
	acstub::ElementMemoData memo;
	memo.textContent = GS::UniString ("AB\nC");
	const API_Guid guid = acstub::AddElement (text, memo);
	ASSERT_EQ (Draw (guid), NoError);
	// Kept as a number, because the next drawing empties the list it is read from.
	const double widthAt100 = drawn[1].element.text.widthMM;

	ASSERT_TRUE (acstub::SetDrawingScale (50));
	ASSERT_EQ (Draw (guid), NoError);
	// 2 mm at 1:50 are 0.1 m, so the first baseline is at 3 - 0.1 = 2.9, and the second one and a
	// half heights lower, at 2.9 - 0.15 = 2.75.
	ExpectNear (drawn[1].element.text.loc, { 2, 2.9 }, "first line");
	ExpectNear (drawn[2].element.text.loc, { 2, 2.75 }, "second line");
	EXPECT_DOUBLE_EQ (drawn[1].element.text.heightMM, 2.0);
	EXPECT_NEAR (drawn[1].element.text.widthMM, widthAt100, 1e-9);
}

TEST_F (ElementDrawingTest, TextsShowAutotextsAsGetMemoShowsThem)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	API_Guid title {};
	// Looks for a text among all the sample's elements. The loop runs to the end, so with several
	// texts the last one is taken.
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		if (acstub::GetStoredElement (guid, element) && element.header.type.typeID == API_TextID)
			title = guid;
	}
	ASSERT_EQ (Draw (title), NoError);
	ASSERT_EQ (Kinds (), TextOfOneLine);
	EXPECT_EQ (Texts ().front (), acstub::GetProjectName ().ToUTF8 () + " - Ground Floor");

	// With the switch off the stored token is drawn as it is. The story's name does not change, so
	// it is plain text in this element.
	acstub::SetAutoTextFlag (false);
	ASSERT_EQ (Draw (title), NoError);
	EXPECT_EQ (Texts ().front (), "<PROJECTNAME> - Ground Floor");
}

TEST_F (ElementDrawingTest, LabelsAndLevelDimensionsDrawLinesArrowsAndTexts)
{
	API_Element label = acstub::MakeElement (API_LabelID);
	API_LabelType& l = label.label;
	l.labelClass = APILblClass_Text;
	l.begC = { 5, 0 };
	l.midC = { 5.5, -1.5 };
	l.endC = { 7, -1.5 };
	l.hasLeaderLine = true;
	l.pen = 3;
	// The arrow has a pen of its own, 4, set apart from the label's 3 so that the check below can
	// tell which one was used.
	l.arrowData = { 6, 4, 2.0, true };
	l.u.size = 2.0;
	acstub::ElementMemoData memo;
	memo.textContent = GS::UniString ("South Wall");
	ASSERT_EQ (Draw (acstub::AddElement (label, memo)), NoError);
	// The leader has two lines, from the begin point to the middle and on to the end. The arrow
	// adds two more between its controls, and the text comes last.
	const std::vector<API_PrimTypeID> labelKinds = { API_PrimLineID, API_PrimLineID, API_PrimCtrl_ArrowBegID, API_PrimLineID, API_PrimLineID,
													 API_PrimCtrl_ArrowEndID, API_PrimCtrl_TextBegID, API_PrimTextID, API_PrimCtrl_TextEndID };
	ASSERT_EQ (Kinds (), labelKinds);
	ExpectNear (drawn[0].element.line.c1, { 5, 0 }, "leader start");
	ExpectNear (drawn[1].element.line.c2, { 7, -1.5 }, "leader end");
	ExpectNear (drawn[3].element.line.c1, { 5, 0 }, "the arrow's tip on the leader's start");
	EXPECT_EQ (drawn[3].element.header.pen, 4);
	EXPECT_EQ (Texts (), std::vector<std::string> { "South Wall" });

	API_Element level = acstub::MakeElement (API_LevelDimensionID);
	level.levelDimension.loc = { 1, 1 };
	level.levelDimension.level = 3.0;
	// Asks for the sign in front of a positive level: 3.0 is written as "+3.00".
	level.levelDimension.needPlus = true;
	level.levelDimension.markerSize = 3.0;
	level.levelDimension.textHeight = 2.0;
	ASSERT_EQ (Draw (acstub::AddElement (level)), NoError);
	const std::vector<API_PrimTypeID> levelKinds = { API_PrimCtrl_ArrowBegID, API_PrimLineID, API_PrimLineID, API_PrimLineID,
													 API_PrimCtrl_ArrowEndID, API_PrimCtrl_TextBegID, API_PrimTextID, API_PrimCtrl_TextEndID };
	ASSERT_EQ (Kinds (), levelKinds);
	ExpectNear (drawn[1].element.line.c1, { 1, 1 }, "the marker stands on its point");
	EXPECT_EQ (Texts (), std::vector<std::string> { "+3.00" });
}

// Whatever the label's text settings hold as their location, the text stands at the leader's end
// with its anchor (at the begin point without a leader): 2.5 mm is 0.25 m at 1:100, a character
// 0.6 of that wide.
TEST_F (ElementDrawingTest, ATextLabelsTextStandsAtItsLeadersEndWithItsAnchor)
{
	// A row gives the anchor, whether there is a leader, and where the first baseline has to
	// start.
	struct Case {
		const char*  what;
		bool         leader;
		API_AnchorID anchor;
		API_Coord    firstBaseline;
	};
	// "AB" is 2 * 0.6 * 0.25 = 0.3 m wide and 0.25 m high. The top anchor puts the baseline at
	// -0.5 - 0.25 = -0.75. The middle one moves the start left by half the width, 0.15, and the
	// baseline to -0.5 + 0.125 - 0.25 = -0.625. The bottom right one moves it left by the full 0.3
	// and leaves it at -0.5. Without a leader the same is counted from { 5, 0 }.
	const Case cases[] = {
		{ "leader, top left", true, APIAnc_LT, { 6.5, -0.75 } },
		{ "leader, middle", true, APIAnc_MM, { 6.5 - 0.15, -0.5 + 0.125 - 0.25 } },
		{ "leader, bottom right", true, APIAnc_RB, { 6.5 - 0.3, -0.5 } },
		{ "no leader, top left", false, APIAnc_LT, { 5, -0.25 } },
	};
	for (const Case& c : cases) {
		API_Element label = acstub::MakeElement (API_LabelID);
		API_LabelType& l = label.label;
		l.labelClass = APILblClass_Text;
		l.begC = { 5, 0 };
		l.midC = { 5.5, -0.5 };
		l.endC = { 6.5, -0.5 };
		l.hasLeaderLine = c.leader;
		// Set far from the label on purpose: text placed by this location would miss all the
		// expected points.
		l.u.loc = { 0, 0 };
		l.u.size = 2.5;
		l.u.anchor = c.anchor;
		acstub::ElementMemoData memo;
		memo.textContent = GS::UniString ("AB");
		ASSERT_EQ (Draw (acstub::AddElement (label, memo)), NoError) << c.what;
		// Searched for and not indexed, because the lines in front of the text depend on the
		// leader.
		const auto text = std::find_if (drawn.begin (), drawn.end (), [] (const Drawn& d) { return d.element.header.typeID == API_PrimTextID; });
		ASSERT_NE (text, drawn.end ()) << c.what;
		ExpectNear (text->element.text.loc, c.firstBaseline, c.what);
		EXPECT_EQ (text->element.text.anchor, c.anchor) << c.what;
		EXPECT_EQ (Count (API_PrimLineID), c.leader ? 2u : 0u) << c.what;
	}
}

// The drawing and GetMemo read one content: autotexts resolve for the element's own story.
TEST_F (ElementDrawingTest, TextsAndLabelsDrawTheirAutotextsAsGetMemoReadsThem)
{
	// Both elements are placed on this story, so its name and not the ground floor's has to
	// appear.
	acstub::SetStory (1, 3.0, "Attic");
	acstub::SetProjectName ("Harbour Hall");
	const GS::UniString stored ("<PROJECTNAME>, <STORYNAME>");
	acstub::ElementMemoData memo;
	memo.textContent = stored;
	// The ranges cover the stored text: 13 characters for the first token, 2 between and 11 for
	// the second make 26, with 25 as the last index. The text shown has 19, so ranges and resolved
	// text differ in length.
	memo.paragraphs = std::vector<acstub::ParagraphData> { { 0, 26, APIJust_Left, { { 0, 26, 1, 0, 1, 0x200, 2.5 } }, { 25 } } };
	API_Element text = acstub::MakeElement (API_TextID, 1);
	API_Element label = acstub::MakeElement (API_LabelID, 1);
	label.label.labelClass = APILblClass_Text;
	label.label.hasLeaderLine = true;
	for (const API_Element& element : { text, label }) {
		const API_Guid guid = acstub::AddElement (element, memo);
		API_ElementMemo read {};
		ASSERT_EQ (ACAPI_Element_GetMemo (guid, &read, APIMemoMask_TextContent), NoError);
		// Copied into a string of its own before the memo is released, because the comparison with
		// the drawing comes later.
		const std::string shown = read.textContent != nullptr ? read.textContent->ToUTF8 () : std::string ();
		ACAPI_DisposeElemMemoHdls (&read);
		EXPECT_EQ (shown, "Harbour Hall, Attic");
		ASSERT_EQ (Draw (guid), NoError);
		EXPECT_EQ (Texts (), std::vector<std::string> { shown });
	}
}

TEST_F (ElementDrawingTest, ZonesDrawTheirCoverFillAndStamp)
{
	const API_Guid zone = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 3 }, { 0, 3 } }, "Kitchen", "1.01");
	ASSERT_EQ (Draw (zone), NoError);
	const std::vector<API_PrimTypeID> kinds = Kinds ();
	// Five primitives for the fill, then at least a begin, two texts and an end for the stamp. The
	// stamp may draw more, so the count is a minimum; it also makes the slice of the first five
	// below possible.
	ASSERT_GE (kinds.size (), 9u);
	EXPECT_EQ (std::vector<API_PrimTypeID> (kinds.begin (), kinds.begin () + 5),
			   (std::vector<API_PrimTypeID> { API_PrimCtrl_HatchBorderBegID, API_PrimPolyID, API_PrimCtrl_HatchBorderEndID,
											  API_PrimCtrl_HatchLinesBegID, API_PrimCtrl_HatchLinesEndID }));
	ASSERT_TRUE (drawn[0].hasFillRecord);
	EXPECT_EQ (drawn[0].fill.kind, APIHatch_CoverFill) << "only cut fills are of kind 1";
	// Four corners, and the first one again to close the contour.
	EXPECT_EQ (drawn[1].coords.size (), 5u);
	EXPECT_EQ (Texts (), (std::vector<std::string> { "Kitchen", "1.01" }));
}

TEST_F (ElementDrawingTest, PlacedElementsDrawTheOutlineOfTheirSize)
{
	const API_Guid wall = acstub::AddWall ({ 0, 0 }, { 10, 0 }, 0.3, 3.0);
	// The position on the wall is the window's middle: 4.0 with a width of 1.2 reaches from 3.4 to
	// 4.6. The outline goes 0.3 across, the wall's thickness.
	const API_Guid window = acstub::AddWallOpening (API_WindowID, wall, 4.0, 1.2, 1.4, 0.9);
	ASSERT_EQ (Draw (window), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> (4, API_PrimLineID));
	ExpectNear (drawn[0].element.line.c1, { 3.4, 0 }, "the window's start on the wall");
	ExpectNear (drawn[1].element.line.c1, { 4.6, 0 }, "its end");
	ExpectNear (drawn[2].element.line.c1, { 4.6, 0.3 }, "across the wall");

	const Int32 table = acstub::AddLibraryPart (APILib_ObjectID, "Table", 1.6, 0.9, {});
	API_Element object = acstub::MakeElement (API_ObjectID);
	object.object.libInd = table;
	object.object.pos = { 2, 1 };
	// The ratios multiply the part's own size: 1.6 * 1.0 along and 0.9 * 2.0 = 1.8 across. Turned
	// by a quarter, the length runs up from y = 1 to 2.6 and the width to the left from x = 2 to
	// 0.2.
	object.object.xRatio = 1.0;
	object.object.yRatio = 2.0;
	object.object.angle = 3.141592653589793 / 2.0;
	object.object.pen = 5;
	ASSERT_EQ (Draw (acstub::AddElement (object)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> (4, API_PrimLineID));
	ExpectNear (drawn[1].element.line.c1, { 2, 2.6 }, "the part's A along the turned x axis");
	ExpectNear (drawn[2].element.line.c1, { 0.2, 2.6 }, "twice its B across");
	EXPECT_EQ (drawn[0].element.header.pen, 5);
}

TEST_F (ElementDrawingTest, CurtainWallDrawsEachPanelBetweenItsControlItems)
{
	acstub::CurtainWallSpec spec;
	// Two segments of 6 m and 4 m with three columns on each. The two rows stand above each other
	// and add no lines to the plan, so six panels are expected, not twelve.
	spec.path = { { 0, 0 }, { 6, 0 }, { 6, 4 } };
	spec.columns = 3;
	spec.rows = 2;
	const acstub::CurtainWallParts parts = acstub::AddCurtainWall (spec);
	ASSERT_EQ (Draw (parts.curtainWall), NoError);
	// Three panels along each segment: a line between a begin and an end each.
	const std::vector<API_PrimTypeID> panel = { API_PrimCtrl_CWallPanelBegID, API_PrimLineID, API_PrimCtrl_CWallPanelEndID };
	std::vector<API_PrimTypeID> expected;
	for (int i = 0; i < 6; ++i)
		expected.insert (expected.end (), panel.begin (), panel.end ());
	ASSERT_EQ (Kinds (), expected);
	ExpectNear (drawn[1].element.line.c1, { 0, 0 }, "first panel");
	// 6 m in three columns makes 2 m a panel. With three primitives a panel, the line of the sixth
	// one is entry 5 * 3 + 1 = 16.
	ExpectNear (drawn[1].element.line.c2, { 2, 0 }, "first panel's end");
	ExpectNear (drawn[16].element.line.c2, { 6, 4 }, "last panel's end");
}

TEST_F (ElementDrawingTest, EverySamplePrimitiveCarriesItsElementsHeaderAndBalancedControls)
{
	ASSERT_EQ (acstub::OpenSampleProject (), "");
	std::vector<API_ElemTypeID> drawnTypes;
	for (const API_Guid& guid : acstub::GetAllElementGuids ()) {
		API_Element element {};
		ASSERT_TRUE (acstub::GetStoredElement (guid, element));
		ASSERT_EQ (Draw (guid), NoError);
		// An element that draws nothing is no failure here. Its type is left out of the list, and
		// the check at the end finds the types that must have drawn something.
		if (!drawn.empty ())
			drawnTypes.push_back (element.header.type.typeID);
		// A stack of the end controls still owed. It is made anew for each element, so a control
		// cannot be closed by the next element's.
		std::vector<API_PrimTypeID> open;
		for (const Drawn& d : drawn) {
			const API_Prim_Head& head = d.element.header;
			EXPECT_EQ (head.layer, element.header.layer) << element.header.type.typeID;
			EXPECT_EQ (head.drwIndex, element.header.drwIndex) << element.header.type.typeID;
			// Compared with the element's first primitive: the status has to be the same
			// throughout one element, whatever it is.
			EXPECT_EQ (head.renovationStatus, drawn.front ().element.header.renovationStatus);
			switch (head.typeID) {
				case API_PrimCtrl_HatchBorderBegID:
				case API_PrimCtrl_HatchLinesBegID:
				case API_PrimCtrl_TextBegID:
				case API_PrimCtrl_ArrowBegID:
				case API_PrimCtrl_CWallPanelBegID:
					// Relies on the enumeration giving each end control the number right after its
					// begin control.
					open.push_back (static_cast<API_PrimTypeID> (head.typeID + 1));
					break;
				case API_PrimCtrl_HatchBorderEndID:
				case API_PrimCtrl_HatchLinesEndID:
				case API_PrimCtrl_TextEndID:
				case API_PrimCtrl_ArrowEndID:
				case API_PrimCtrl_CWallPanelEndID:
					// Has to hold before back is called, since an end without a begin would find
					// the stack empty.
					ASSERT_FALSE (open.empty ());
					EXPECT_EQ (open.back (), head.typeID);
					open.pop_back ();
					break;
				default:
					break;
			}
		}
		EXPECT_TRUE (open.empty ()) << element.header.type.typeID;
	}
	// Without this list a type that draws nothing would pass the loop above unnoticed.
	for (API_ElemTypeID type : { API_WindowID, API_DoorID, API_ObjectID, API_LampID, API_ZoneID, API_HatchID, API_TextID, API_LabelID,
								 API_LevelDimensionID, API_LineID, API_PolyLineID, API_ArcID, API_CircleID, API_SplineID, API_HotspotID,
								 API_CutPlaneID, API_DetailID, API_WorksheetID, API_DrawingID, API_CurtainWallID, API_RoofID, API_MeshID,
								 API_MorphID, API_StairID, API_RailingID })
		EXPECT_NE (std::find (drawnTypes.begin (), drawnTypes.end (), type), drawnTypes.end ()) << "nothing drawn for type " << type;
}

TEST_F (ElementDrawingTest, SectionsDrawAStoryLineAndMarkerPerStoryAcrossTheirExtent)
{
	API_Guid section {};
	// The section line is 12 m long and runs from y = -2 to y = 10. The story lines take up that
	// range as their x, from -2 to 10.
	acstub::AddSection ("Section A-A", "S-01", { 5, -2 }, { 5, 10 }, {}, &section);
	ASSERT_EQ (DrawStories (section), NoError);
	const std::vector<API_PrimTypeID> story = { API_PrimLineID, API_PrimCtrl_TextBegID, API_PrimTextID, API_PrimTextID, API_PrimCtrl_TextEndID };
	// Five primitives a story: its line, then the name and the level as two texts inside one pair
	// of controls. The second story therefore begins at entry 5.
	std::vector<API_PrimTypeID> expected = story;
	expected.insert (expected.end (), story.begin (), story.end ());
	ASSERT_EQ (Kinds (), expected) << "the two stories of a fresh project";
	ExpectNear (drawn[0].element.line.c1, { -2, 0 }, "ground floor line start");
	ExpectNear (drawn[0].element.line.c2, { 10, 0 }, "ground floor line end");
	ExpectNear (drawn[5].element.line.c1, { -2, 3 }, "first floor at its level");
	// The level of the ground floor has no sign, while the one above it gets a plus.
	EXPECT_EQ (Texts (), (std::vector<std::string> { "Ground Floor", "0.00", "First Floor", "+3.00" }));
	EXPECT_TRUE (drawn[2].textZeroAtEnd);

	// Only sections, elevations and interior elevations draw story levels.
	EXPECT_EQ (DrawStories (acstub::FloorPlanDatabase ().databaseUnId.elemSetId), APIERR_BADDATABASE);
	EXPECT_EQ (DrawStories (acstub::AddDatabase (APIWind_DetailID, "Detail", "D-01").databaseUnId.elemSetId), APIERR_BADDATABASE);
	EXPECT_EQ (DrawStories (APIGuidFromString ("0badf00d-0000-4000-8000-000000000001")), APIERR_BADDATABASE);
	// DrawStories empties the list before it calls, so this shows that the last refused call
	// handed over nothing.
	EXPECT_TRUE (drawn.empty ());
	// Called directly, because DrawStories passes both a database and a callback every time.
	EXPECT_EQ (ACAPI_DrawingPrimitive_DrawStoryControl (nullptr, Record), APIERR_BADPARS);
	const API_DatabaseUnId id { section };
	EXPECT_EQ (ACAPI_DrawingPrimitive_DrawStoryControl (&id, nullptr), APIERR_BADPARS);
}

TEST_F (ElementDrawingTest, AnInjectedFaultFailsEachDrawingCallAndIsLogged)
{
	API_Guid section {};
	acstub::AddSection ("Section A-A", "S-01", { 5, -2 }, { 5, 10 }, {}, &section);
	acstub::InjectFault ("ACAPI_DrawingPrimitive_DrawStoryControl", APIERR_GENERAL);
	EXPECT_EQ (DrawStories (section), APIERR_GENERAL);
	EXPECT_TRUE (drawn.empty ());
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_DrawingPrimitive_DrawStoryControl");
	ASSERT_FALSE (calls.empty ());
	// A call that was made to fail is logged like the others, under the guid of the section it was
	// for.
	EXPECT_EQ (calls.back ().key, APIGuidToString (section).ToUTF8 ());
	EXPECT_EQ (DrawStories (section), NoError) << "the fault was for the next call only";

	const API_Guid zone = acstub::AddZone ({ { 0, 0 }, { 4, 0 }, { 4, 3 } }, "Hall", "1");
	// A different error code from the one above, so the result is seen to be the code that was
	// injected.
	acstub::InjectFault ("ACAPI_DrawingPrimitive_ShapePrimsExt", APIERR_MEMFULL);
	EXPECT_EQ (Draw (zone), APIERR_MEMFULL);
	EXPECT_TRUE (drawn.empty ());
}

TEST_F (ElementDrawingTest, BuiltElementsDrawTheirOutlines)
{
	// A flight round its base line with a line across at each of its inner steps.
	ASSERT_EQ (Draw (acstub::AddStraightStair ({ 1, 1 }, { 5, 1 }, 1.2, 3.0, 10)), NoError);
	// The plan's cut plane goes through the flight's structure and one riser: a fill each, first.
	const std::vector<API_PrimTypeID> fill { API_PrimCtrl_HatchBorderBegID, API_PrimPolyID, API_PrimCtrl_HatchBorderEndID };
	std::vector<API_PrimTypeID> expected;
	for (int i = 0; i < 2; ++i)
		expected.insert (expected.end (), fill.begin (), fill.end ());
	// Four lines for the outline, and 9 across for a flight of 10 steps, since its first and last
	// edges belong to the outline.
	expected.insert (expected.end (), 4 + 9, API_PrimLineID);
	ASSERT_EQ (Kinds (), expected);
	// The two fills, three primitives each, are dropped so that the outline starts at index 0.
	drawn.erase (drawn.begin (), drawn.begin () + 6);
	// The base line is the middle of the flight: at y = 1 with a width of 1.2 it reaches from 0.4
	// to 1.6. Over 4 m, ten steps are 0.4 m deep, which puts the first line across at x = 1.4,
	// right after the four of the outline.
	ExpectNear (drawn[0].element.line.c1, { 1, 0.4 }, "flight corner");
	ExpectNear (drawn[2].element.line.c1, { 5, 1.6 }, "opposite corner");
	ExpectNear (drawn[4].element.line.c1, { 1.4, 0.4 }, "first step");

	// Three points make two segments, and each is drawn as a single line.
	ASSERT_EQ (Draw (acstub::AddRailing ({ { 0, 0 }, { 3, 0 }, { 3, 2 } }, 1.1)), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> (2, API_PrimLineID));
	ExpectNear (drawn[1].element.line.c2, { 3, 2 }, "railing end");

	// The box is 2 by 1 in the plan and placed at { 4, 5 }, so the corner opposite is { 6, 6 }.
	// Its top and bottom coincide there and are drawn as one outline of four lines.
	ASSERT_EQ (Draw (acstub::AddMorph (acstub::BoxMeshBody ({ 2, 1, 1 }), { 4, 5, 0 })), NoError);
	ASSERT_EQ (Kinds (), std::vector<API_PrimTypeID> (4, API_PrimLineID));
	ExpectNear (drawn[0].element.line.c1, { 4, 5 }, "morph box corner");
	ExpectNear (drawn[2].element.line.c1, { 6, 6 }, "opposite corner");
}
