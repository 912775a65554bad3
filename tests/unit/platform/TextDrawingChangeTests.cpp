// What the stand-in derives when a text's content or a drawing's scale and clip polygon change.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

class TextDrawingChangeTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// Only the guid has to be set for the lookup. A failed read is reported but still returns the
	// record, so later checks may fail as a consequence.
	static API_Element Read (const API_Guid& guid)
	{
		API_Element element {};
		element.header.guid = guid;
		EXPECT_EQ (ACAPI_Element_Get (&element), NoError);
		return element;
	}

	// Each change runs in its own undo step. Only fields marked in the mask are requested, and
	// memo may be null when memoMask is 0.
	static GSErrCode Change (API_Element& element, const API_Element& mask, const API_ElementMemo* memo, UInt64 memoMask)
	{
		return ACAPI_CallUndoableCommand ("Change", [&] () -> GSErrCode { return ACAPI_Element_Change (&element, &mask, memo, memoMask, true); });
	}
};

// A memo polygon of one closed contour from slot 1.
API_ElementMemo ClosedPolygonMemo (const std::vector<API_Coord>& corners)
{
	// The caller owns the two handles and frees them with ACAPI_DisposeElemMemoHdls. At least one
	// corner is needed, as the first is repeated at the end.
	API_ElementMemo memo {};
	const size_t n = corners.size ();
	// Two slots more than corners: slot 0 stays unused and the last one repeats the first corner.
	// Three corners take five slots.
	memo.coords = reinterpret_cast<API_Coord**> (BMAllocateHandle (static_cast<GSSize> ((n + 2) * sizeof (API_Coord)), ALLOCATE_CLEAR, 0));
	// Entry 0 stays zero from the cleared allocation, and entry 1 is the index of the contour's
	// closing point, 4 for a triangle.
	memo.pends = reinterpret_cast<Int32**> (BMAllocateHandle (static_cast<GSSize> (2 * sizeof (Int32)), ALLOCATE_CLEAR, 0));
	for (size_t i = 0; i < n; ++i)
		(*memo.coords)[i + 1] = corners[i];
	(*memo.coords)[n + 1] = corners[0];
	(*memo.pends)[1] = static_cast<Int32> (n + 1);
	return memo;
}

TEST_F (TextDrawingChangeTest, ANewContentRecountsTheLinesOfTextsAndTextLabels)
{
	API_Element text = acstub::MakeElement (API_TextID);
	text.text.nLine = 1;
	API_Element label = acstub::MakeElement (API_LabelID);
	label.label.labelClass = APILblClass_Text;
	label.label.u.nLine = 1;
	for (const API_Guid& guid : { acstub::AddElement (text), acstub::AddElement (label) }) {
		API_Element element = Read (guid);
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		API_ElementMemo memo {};
		// The memo takes over this string, and it is freed when the memo is disposed of.
		memo.textContent = new GS::UniString ("a\nb\nc");
		ASSERT_EQ (Change (element, mask, &memo, APIMemoMask_TextContent | APIMemoMask_Paragraph), NoError);
		ACAPI_DisposeElemMemoHdls (&memo);

		API_Element stored {};
		acstub::ElementMemoData storedMemo;
		ASSERT_TRUE (acstub::GetStoredElement (guid, stored, &storedMemo));
		// Texts and labels keep the line count in different members of the element, so the type
		// chooses which one to read. Both started at 1, and two line feeds make 3.
		EXPECT_EQ (stored.header.type.typeID == API_TextID ? stored.text.nLine : stored.label.u.nLine, 3);
		EXPECT_EQ (storedMemo.textContent.value (), GS::UniString ("a\nb\nc"));
	}
}

TEST_F (TextDrawingChangeTest, ADrawingKeepsTheScaleGivenOrRefusesTheWholeChange)
{
	struct Case {
		double    requested;
		GSErrCode result;
	};
	// Custom scales are kept as given; a scale no Drawing can have refuses the change before any
	// field of it is written.
	const Case cases[] = { { 7.5, NoError }, { 150.4, NoError }, { 0.5, NoError }, { 0.0, APIERR_BADPARS }, { -50.0, APIERR_BADPARS },
						   { std::numeric_limits<double>::quiet_NaN (), APIERR_BADPARS }, { 1.0e7, APIERR_BADPARS } };
	API_Element placed = acstub::MakeElement (API_DrawingID);
	placed.drawing.ratio = 1.0;
	placed.drawing.drawingScale = 100.0;
	const API_Guid guid = acstub::AddElement (placed);
	for (const Case& c : cases) {
		// Read again for each case, because an accepted case changes the drawing the next one
		// starts from.
		const API_Element before = Read (guid);
		API_Element element = before;
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		element.drawing.drawingScale = c.requested;
		// The border flag is flipped along with the scale. If a refused change had written its
		// fields one by one, the flag would give it away.
		element.drawing.hasBorderLine = !before.drawing.hasBorderLine;
		ACAPI_ELEMENT_MASK_SET (mask, API_DrawingType, drawingScale);
		ACAPI_ELEMENT_MASK_SET (mask, API_DrawingType, hasBorderLine);
		// The scale is printed on failure, since the cases share one loop.
		EXPECT_EQ (Change (element, mask, nullptr, 0), c.result) << c.requested;
		const API_Element after = Read (guid);
		if (c.result == NoError) {
			// Compared exactly, so 150.4 must not be rounded to a whole or standard scale.
			EXPECT_EQ (after.drawing.drawingScale, c.requested);
			EXPECT_NE (after.drawing.hasBorderLine, before.drawing.hasBorderLine);
		} else {
			EXPECT_EQ (after.drawing.drawingScale, before.drawing.drawingScale) << c.requested;
			EXPECT_EQ (after.drawing.hasBorderLine, before.drawing.hasBorderLine) << c.requested;
		}
	}
}

TEST_F (TextDrawingChangeTest, AClipPolygonNeedsThreeDistinctCorners)
{
	const API_Guid guid = acstub::AddElement (acstub::MakeElement (API_DrawingID));
	struct Case {
		std::vector<API_Coord> corners;
		GSErrCode              result;
	};
	// The first case has three corners but only two distinct ones, so counting the points would
	// not be enough. The accepted case has to stay last: the drawing is shared, and a refused case
	// after it would still find the stored polygon.
	const Case cases[] = {
		{ { { 0, 0 }, { 4, 0 }, { 4, 0 } }, APIERR_IRREGULARPOLY },
		{ { { 0, 0 }, { 4, 0 } }, APIERR_IRREGULARPOLY },
		{ { { 0, 0 }, { 4, 0 }, { 4, 3 } }, NoError },
	};
	for (const Case& c : cases) {
		API_Element element = Read (guid);
		API_Element mask;
		ACAPI_ELEMENT_MASK_CLEAR (mask);
		API_ElementMemo memo = ClosedPolygonMemo (c.corners);
		// The point count includes the closing corner but not the unused slot 0, so three corners
		// give 4. Then come one contour and no arcs.
		element.drawing.poly = { static_cast<Int32> (c.corners.size () + 1), 1, 0 };
		ACAPI_ELEMENT_MASK_SET (mask, API_DrawingType, poly);
		EXPECT_EQ (Change (element, mask, &memo, APIMemoMask_Polygon), c.result) << c.corners.size ();
		ACAPI_DisposeElemMemoHdls (&memo);
		acstub::ElementMemoData stored;
		API_Element record {};
		ASSERT_TRUE (acstub::GetStoredElement (guid, record, &stored));
		// A refused polygon must not leave its coordinates behind in the store.
		EXPECT_EQ (stored.coords.has_value (), c.result == NoError);
	}
}

}
