// The "typeSpecificDetails" writers of texts, labels and drawings: fields and their marks, the
// memo parts they prepare, content line ends, style-only rebuilds, and refused or failed input.
#include "Commands/Element/Common/TextLabelDetails.hpp"
#include "Commands/Element/DetailWriting/TypeSpecificDetails.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Converters/EnumerationNames.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "GSRoot/MemoryHandles.hpp"
#include "GSRoot/ObjectStateJSON.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Text and paragraphs are marked together, because the line ends and runs in the paragraphs are
// positions in that text.
constexpr UInt64 ContentParts = APIMemoMask_TextContent | APIMemoMask_Paragraph;

// Invalid JSON fails the test with the parser's message but does not stop it, since the function
// returns a value.
GS::ObjectState Parse (const std::string& text)
{
	GS::ObjectState state;
	std::string error;
	EXPECT_TRUE (GS::ObjectStateFromJSON (text, state, &error)) << error;
	return state;
}

// Gives 0, the value of NoError, when there is no error item, so comparing with an error code also
// catches a missing error.
GSErrCode CodeOf (const GS::Optional<GS::ObjectState>& errorItem)
{
	Int64 code = 0;
	if (errorItem.HasValue ())
		errorItem.Get ().GetObject ("error")->Get ("code", code);
	return static_cast<GSErrCode> (code);
}

std::string MessageOf (const GS::Optional<GS::ObjectState>& errorItem)
{
	std::string message;
	if (errorItem.HasValue ())
		errorItem.Get ().GetObject ("error")->Get ("message", message);
	return message;
}

// Null and empty content both give an empty string; tests that need the difference check the
// pointer itself.
std::u16string ContentOf (const API_ElementMemo& memo)
{
	return memo.textContent != nullptr ? memo.textContent->ToUtf16 () : std::u16string ();
}

// The array has no count of its own, so its length comes from the block size: 12 bytes are three
// line ends. Needs a memo with at least one paragraph.
std::vector<Int32> LineEndsOf (const API_ElementMemo& memo)
{
	const API_ParagraphType& paragraph = (*memo.paragraphs)[0];
	const Int32* ends = paragraph.eolPos;
	return std::vector<Int32> (ends, ends + BMGetPtrSize (reinterpret_cast<GSConstPtr> (ends)) / sizeof (Int32));
}

// Copies the runs of the first paragraph, counting them by block size as for the line ends.
std::vector<API_RunType> RunsOf (const API_ElementMemo& memo)
{
	const API_RunType* runs = (*memo.paragraphs)[0].run;
	return std::vector<API_RunType> (runs, runs + BMGetPtrSize (reinterpret_cast<GSConstPtr> (runs)) / sizeof (API_RunType));
}

// Compares the whole mask with a freshly cleared one, so a mark on an unexpected field shows too.
bool MaskIsClear (const API_Element& mask)
{
	API_Element clear;
	ACAPI_ELEMENT_MASK_CLEAR (clear);
	return std::memcmp (&mask, &clear, sizeof (API_Element)) == 0;
}

// A stored element read back, with a cleared mask and an empty change beside it; the change's memo
// is disposed at the end and every list the writers allocated or fetched must be gone by then.
class TextDrawingDetailSetterTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Counted after the reset and before any element is loaded, as the baseline for TearDown.
		handles = acstub::LiveHandleCount ();
		ptrs = acstub::LivePtrCount ();
	}
	void TearDown () override
	{
		// Must come before the counts, since the prepared memo parts are still alive until then. A
		// test that fills a memo of its own has to dispose it itself.
		ACAPI_DisposeElemMemoHdls (&change.memo);
		EXPECT_EQ (acstub::LiveHandleCount (), handles);
		EXPECT_EQ (acstub::LivePtrCount (), ptrs);
		acstub::ResetStandIn ();
	}

	// Replaces element and clears mask, so a second call starts over from the stored state. It
	// does not touch change.
	void Load (const API_Guid guid)
	{
		element = {};
		element.header.guid = guid;
		ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
		ACAPI_ELEMENT_MASK_CLEAR (mask);
	}

	// Stores a text of one line and one paragraph. The content must not be empty, as the single
	// line end is its length minus 1: "abcd" gets range 4 and line end 3. Each run lists from,
	// range, pen, face bits, font, effect bits and size.
	API_Guid AddText (const char* content, std::vector<API_RunType> runs)
	{
		API_Element text = acstub::MakeElement (API_TextID);
		text.text.size = 2.5;
		text.text.pen = 3;
		text.text.font = 1;
		text.text.nLine = 1;
		acstub::ElementMemoData memo;
		memo.textContent = GS::UniString (content);
		const Int32 length = static_cast<Int32> (GS::UniString (content).GetLength ());
		memo.paragraphs = std::vector<acstub::ParagraphData> { { 0, length, APIJust_Left, std::move (runs), { length - 1 } } };
		return acstub::AddElement (text, memo);
	}

	API_Element         element {};
	API_Element         mask {};
	// Holds the memo parts a writer prepared and their mask. The fixture owns that memory.
	TypeSpecificChange  change;
	Int64               handles = 0;
	Int64               ptrs = 0;
};

// ---- texts ------------------------------------------------------------------------------------

TEST_F (TextDrawingDetailSetterTest, ATextTakesItsFieldsAndItsContentWithTheLineBreaksMadeLF)
{
	Load (AddText ("old", { { 0, 3, 3, 0, 1, 0, 2.5 } }));
	const auto result = SetTextTypeSpecificDetails (
		Parse (R"({"position": {"x": 1.5, "y": -2}, "angle": 0.5, "height": 4, "justification": "Center", "text": "a\r\nb\rc"})"),
		element, mask, change);
	ASSERT_FALSE (result.HasValue ()) << MessageOf (result);

	EXPECT_EQ (element.text.loc.x, 1.5);
	EXPECT_EQ (element.text.loc.y, -2.0);
	EXPECT_EQ (element.text.angle, 0.5);
	EXPECT_EQ (element.text.size, 4.0);
	EXPECT_EQ (element.text.just, APIJust_Center);
	// The CR LF pair counts as one break and the lone CR as another, which makes three lines.
	EXPECT_EQ (element.text.nLine, 3);
	// The line breaks are those in eolPos, so both flags have to be set, and marked below, along
	// with the count.
	EXPECT_TRUE (element.text.nonBreaking);
	EXPECT_TRUE (element.text.useEolPos);
	EXPECT_EQ (element.text.width, 0.0);
	EXPECT_EQ (element.text.height, 0.0);
	// A change applies only the fields marked in the mask, so a value set without its mark would
	// be lost.
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, loc));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, angle));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, size));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, just));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, nLine));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, width));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, height));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, nonBreaking));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, useEolPos));
	// The pen was not in the input, so it stays unmarked although the new run uses it.
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, pen));

	EXPECT_EQ (change.memoMask, ContentParts);
	EXPECT_EQ (ContentOf (change.memo), u"a\nb\nc");
	ASSERT_NE (change.memo.paragraphs, nullptr);
	EXPECT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (change.memo.paragraphs)), static_cast<GSSize> (sizeof (API_ParagraphType)));
	// Five characters: three letters and two line feeds.
	EXPECT_EQ ((*change.memo.paragraphs)[0].range, 5);
	EXPECT_EQ ((*change.memo.paragraphs)[0].just, APIJust_Center);
	EXPECT_EQ (LineEndsOf (change.memo), (std::vector<Int32> { 0, 1, 1 }));
	const std::vector<API_RunType> runs = RunsOf (change.memo);
	ASSERT_EQ (runs.size (), 1u);
	EXPECT_EQ (runs[0].from, 0);
	EXPECT_EQ (runs[0].range, 5);
	EXPECT_EQ (runs[0].pen, 3);
	EXPECT_EQ (runs[0].size, 4.0);	// the new height, given in the same item
}

TEST_F (TextDrawingDetailSetterTest, PlainContentGetsOneLineEndPerLine)
{
	struct Case {
		const char16_t*    content;
		Int32              lines;
		std::vector<Int32> ends;
	};
	// The first line end is the line's length minus 1, but at least 0. Later lines count from the
	// line feed before them, so their end equals their length: "ab", "cd" and an empty last line
	// give 1, 2, 0. Empty content still has one line.
	const Case cases[] = {
		{ u"ab\ncd\n", 3, { 1, 2, 0 } },
		{ u"abc", 1, { 2 } },
		{ u"", 1, { 0 } },
		{ u"\nx", 2, { 0, 1 } },
		{ u"a\r\nb\rc", 3, { 0, 1, 1 } },
		{ u"\r\r\n", 3, { 0, 0, 0 } },
	};
	for (const Case& c : cases) {
		API_TextType text {};
		// Each case fills its own memo, outside the fixture's care, so it is disposed at the end
		// of the loop.
		API_ElementMemo memo {};
		ASSERT_EQ (SetTextContentAndParagraphs (memo, text, c.content), NoError);
		EXPECT_EQ (text.nLine, c.lines) << std::string (GS::UniString (c.content).ToCStr ());
		EXPECT_EQ (LineEndsOf (memo), c.ends) << std::string (GS::UniString (c.content).ToCStr ());
		EXPECT_EQ (RunsOf (memo).size (), 1u);
		ACAPI_DisposeElemMemoHdls (&memo);
	}
	// Only CR followed by LF is one break. The LF CR at the end is two, hence two line feeds.
	EXPECT_EQ (NormalizeLineBreaks (u"x\r\ny\rz\n\r"), GS::UniString (u"x\ny\nz\n\n"));
}

TEST_F (TextDrawingDetailSetterTest, AHeightAloneRebuildsTheRunsWithTheirTextsAndPensAtTheNewHeight)
{
	// The two runs differ in pen, face, effect and size, so a rebuild that merged them or took the
	// style from the text would show.
	Load (AddText ("abcd", { { 0, 2, 2, 1, 1, 0, 2.5 }, { 2, 2, 5, 0, 1, 0x20, 3.0 } }));
	const auto result = SetTextTypeSpecificDetails (Parse (R"({"height": 7})"), element, mask, change);
	ASSERT_FALSE (result.HasValue ()) << MessageOf (result);

	// Each run carries its own size, so a new height has to rewrite the content even though no
	// character changes.
	EXPECT_EQ (change.memoMask, ContentParts);
	EXPECT_EQ (ContentOf (change.memo), u"abcd");
	const std::vector<API_RunType> runs = RunsOf (change.memo);
	ASSERT_EQ (runs.size (), 2u);
	EXPECT_EQ (runs[0].from, 0);
	EXPECT_EQ (runs[0].range, 2);
	EXPECT_EQ (runs[0].pen, 2);
	EXPECT_EQ (runs[0].faceBits, 1);
	EXPECT_EQ (runs[1].from, 2);
	EXPECT_EQ (runs[1].range, 2);
	EXPECT_EQ (runs[1].pen, 5);
	EXPECT_EQ (runs[1].effectBits, 0x20);
	// The sizes 2.5 and 3.0 both become 7; the old ratio between the runs is not kept.
	EXPECT_EQ (runs[0].size, 7.0);
	EXPECT_EQ (runs[1].size, 7.0);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, size));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_TextType, nLine));
}

TEST_F (TextDrawingDetailSetterTest, AHeightAloneOverAnAutotextRunIsRefused)
{
	acstub::SetProjectName ("Harbour Hall");
	// "By " fills positions 0 to 2, and the second run covers exactly the 13 characters of the
	// token.
	Load (AddText ("By <PROJECTNAME>", { { 0, 3, 2, 0, 1, 0, 2.5 }, { 3, 13, 2, 0, 1, 0x200, 2.5 } }));
	const auto result = SetTextTypeSpecificDetails (Parse (R"({"height": 7})"), element, mask, change);
	EXPECT_EQ (CodeOf (result), APIERR_REFUSEDCMD);
	// The refusal must leave no part behind. What was fetched to find the autotext run has to be
	// freed as well, or the counts in TearDown differ.
	EXPECT_EQ (change.memoMask, 0u);
	EXPECT_EQ (change.memo.textContent, nullptr);
	EXPECT_EQ (change.memo.paragraphs, nullptr);
}

TEST_F (TextDrawingDetailSetterTest, AnUnreadableContentEndsTheItemWithArchicadsCode)
{
	Load (AddText ("abc", { { 0, 3, 2, 0, 1, 0, 2.5 } }));
	// The stored content is read because only a height is given. The host's code must come through
	// unchanged.
	acstub::InjectFault ("ACAPI_Element_GetMemo", APIERR_BADID);
	const auto result = SetTextTypeSpecificDetails (Parse (R"({"height": 7})"), element, mask, change);
	EXPECT_EQ (CodeOf (result), APIERR_BADID);
	EXPECT_EQ (MessageOf (result), "Failed to read the content of the element.");
	EXPECT_EQ (change.memoMask, 0u);
}

TEST_F (TextDrawingDetailSetterTest, AFailedContentAllocationFailsTheItemAndPreparesNothing)
{
	// The content needs both kinds of memory, so each allocator fails in turn.
	for (const char* function : { "BMAllocateHandle", "BMAllocatePtr" }) {
		Load (AddText ("abc", { { 0, 3, 2, 0, 1, 0, 2.5 } }));
		acstub::InjectFault (function, APIERR_MEMFULL);
		const auto result = SetTextTypeSpecificDetails (Parse (R"({"text": "new"})"), element, mask, change);
		EXPECT_EQ (CodeOf (result), APIERR_MEMFULL) << function;
		EXPECT_EQ (change.memoMask, 0u);
		// Parts made before the failure must be released and not left in the memo, and the line
		// count keeps its old value.
		EXPECT_EQ (change.memo.textContent, nullptr);
		EXPECT_EQ (element.text.nLine, 1);
		acstub::ClearFaults ();
	}
}

TEST_F (TextDrawingDetailSetterTest, FontsAreResolvedByNameBeforeIndexAndAnUnknownNameIsRefused)
{
	const short font = acstub::AddFont ("Harbour Sans");
	// Starts with a value so that the calls below must replace it: with the named font's index
	// first, then with nothing.
	GS::Optional<short> index = short (9);
	EXPECT_FALSE (TextLabelDetails::GetFontIndexFromDetails (Parse (R"({"fontName": "Harbour Sans", "fontIndex": 1})"), index).HasValue ());
	EXPECT_EQ (index.Get (), font);
	const auto unknown = TextLabelDetails::GetFontIndexFromDetails (Parse (R"({"fontName": "Nowhere", "fontIndex": 1})"), index);
	EXPECT_EQ (CodeOf (unknown), APIERR_BADNAME);
	EXPECT_NE (MessageOf (unknown).find ("'Nowhere'"), std::string::npos);
	// An unknown name does not fall back to the "fontIndex" given beside it; the result is
	// emptied.
	EXPECT_FALSE (index.HasValue ());

	// A run of unknown font writes nothing at all.
	API_TextType text {};
	text.nLine = 1;
	API_ElementMemo memo {};
	// The first run is valid, so this shows that a bad font in a later run stops the write before
	// anything is stored.
	const auto run = TextLabelDetails::ApplyTextContent (memo, text, Parse (R"({"runs": [{"text": "a"}, {"text": "b", "fontName": "Nowhere"}]})"));
	EXPECT_EQ (CodeOf (run), APIERR_BADNAME);
	EXPECT_EQ (memo.textContent, nullptr);
	EXPECT_EQ (memo.paragraphs, nullptr);
	EXPECT_EQ (text.nLine, 1);
}

TEST_F (TextDrawingDetailSetterTest, ContentFromRunsLaysTheRunsEndToEnd)
{
	// The text's own style is the base that each run changes only where it gives a value.
	API_TextType text {};
	text.pen = 4;
	text.size = 2.0;
	text.faceBits = 2;
	text.just = APIJust_Right;
	API_ElementMemo memo {};
	const auto result = TextLabelDetails::ApplyTextContent (
		memo, text, Parse (R"({"runs": [{"text": "ab", "bold": true}, {"text": ""}, {"text": "c\r\nd", "heightOverride": 5, "penIndex": 7}]})"));
	ASSERT_FALSE (result.HasValue ()) << MessageOf (result);
	// Line breaks are normalized before positions are counted: "c\r\nd" takes 3 places, not 4. The
	// runs start at 0, 2 and 2 with ranges 2, 0 and 3, and the empty run is kept.
	EXPECT_EQ (ContentOf (memo), u"abc\nd");
	EXPECT_EQ ((*memo.paragraphs)[0].just, APIJust_Right);
	const std::vector<API_RunType> runs = RunsOf (memo);
	ASSERT_EQ (runs.size (), 3u);
	EXPECT_EQ (runs[0].faceBits, 3);	// italic kept from the text
	EXPECT_EQ (runs[1].from, 2);
	EXPECT_EQ (runs[1].range, 0);
	EXPECT_EQ (runs[2].from, 2);
	EXPECT_EQ (runs[2].range, 3);
	EXPECT_EQ (runs[2].pen, 7);
	EXPECT_EQ (runs[2].size, 5.0);
	EXPECT_EQ (text.nLine, 2);
	// Disposed here because the memo is reused below by calls that fail and are expected to
	// allocate nothing.
	ACAPI_DisposeElemMemoHdls (&memo);

	// An empty run list counts as no content at all, so the error is the one for a missing text.
	EXPECT_EQ (MessageOf (TextLabelDetails::ApplyTextContent (memo, text, Parse (R"({"runs": []})"))), "Missing 'text' (or 'runs') parameter");
	EXPECT_EQ (MessageOf (TextLabelDetails::ApplyTextContent (memo, text, Parse (R"({"runs": [{"penIndex": 1}]})"))),
			   "Each entry in 'runs' requires a 'text' field.");
}

TEST_F (TextDrawingDetailSetterTest, JustificationNamesAreCaseSensitive)
{
	// A name that matches none of the known spellings gives left, so "center" in lower case does
	// too.
	const std::pair<const char16_t*, API_JustID> cases[] = {
		{ u"Center", APIJust_Center }, { u"Right", APIJust_Right }, { u"Full", APIJust_All }, { u"center", APIJust_Left }, { u"Left", APIJust_Left }
	};
	for (const auto& [name, just] : cases)
		EXPECT_EQ (ParseJustificationString (name), just);
}

// ---- labels -----------------------------------------------------------------------------------

TEST_F (TextDrawingDetailSetterTest, ATextLabelTakesItsTextAndASymbolLabelIgnoresIt)
{
	API_Element label = acstub::MakeElement (API_LabelID);
	label.label.labelClass = APILblClass_Text;
	Load (acstub::AddElement (label));
	ASSERT_FALSE (SetLabelTypeSpecificDetails (Parse (R"({"text": "one\ntwo"})"), element, mask, change).HasValue ());
	// A label keeps its text fields in the nested u, so count and marks are looked up there.
	EXPECT_EQ (element.label.u.nLine, 2);
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_LabelType, u.nLine));
	EXPECT_TRUE (ACAPI_ELEMENT_MASK_CHECK (mask, API_LabelType, u.useEolPos));
	EXPECT_EQ (change.memoMask, ContentParts);
	EXPECT_EQ (ContentOf (change.memo), u"one\ntwo");
	// Disposed before the reset, which would otherwise drop the only pointers to the first label's
	// content.
	ACAPI_DisposeElemMemoHdls (&change.memo);
	change = {};

	label.label.labelClass = APILblClass_Symbol;
	// With the guid cleared, the second label does not carry an identity over from the first.
	label.header.guid = APINULLGuid;
	Load (acstub::AddElement (label));
	// Text for a symbol label is no error: the call succeeds and leaves mask and memo untouched.
	ASSERT_FALSE (SetLabelTypeSpecificDetails (Parse (R"({"text": "one"})"), element, mask, change).HasValue ());
	EXPECT_EQ (change.memoMask, 0u);
	EXPECT_TRUE (MaskIsClear (mask));
}

// ---- drawings ---------------------------------------------------------------------------------

TEST_F (TextDrawingDetailSetterTest, ADrawingTakesItsFieldsAndAClosedClipPolygonOfThreeCorners)
{
	Load (acstub::AddElement (acstub::MakeElement (API_DrawingID)));
	const auto result = SetDrawingTypeSpecificDetails (Parse (R"({
		"clipPolygon": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 4, "y": 3}, {"x": 0, "y": 0}],
		"isCutWithFrame": false, "drawingScale": 50, "ratio": 2, "angle": 0.25, "pos": {"x": 1, "y": 2},
		"modelOffset": {"x": -1, "y": -2}, "nameType": "CustomName", "customName": "Plan A", "numberingType": "CustomNumber",
		"customNumber": "A-1", "isInNumbering": true, "isScaleIncludedInAutotextAndIndex": true, "hasBorderLine": true,
		"borderLineTypeIndex": 3, "borderPenIndex": 12, "borderSize": 0.5, "titleLibraryPartIndex": 8})"),
		element, mask, change);
	ASSERT_FALSE (result.HasValue ()) << MessageOf (result);

	const API_DrawingType& drawing = element.drawing;
	// Three corners plus the closing point, which the input already repeats, so no further one is
	// added.
	EXPECT_EQ (drawing.poly.nCoords, 4);
	EXPECT_EQ (drawing.poly.nSubPolys, 1);
	EXPECT_EQ (drawing.poly.nArcs, 0);
	// The input says false, but a clip polygon always cuts with the frame and wins over it.
	EXPECT_TRUE (drawing.isCutWithFrame);
	EXPECT_EQ (drawing.drawingScale, 50.0);
	// The scale is also handed on in change, beside the element field.
	EXPECT_EQ (change.requestedDrawingScale.Get (), 50.0);
	EXPECT_EQ (drawing.ratio, 2.0);
	EXPECT_EQ (drawing.angle, 0.25);
	EXPECT_EQ (drawing.pos.y, 2.0);
	EXPECT_EQ (drawing.modelOffset.x, -1.0);
	EXPECT_EQ (drawing.nameType, API_CustomName);
	EXPECT_STREQ (drawing.name, "Plan A");
	// The numbering names become numbers: "CustomNumber" is 2, and the next test shows "ByViewId"
	// as 1 and "ByLayout" as 0.
	EXPECT_EQ (drawing.numberingType, 2);
	EXPECT_STREQ (drawing.customNumber, "A-1");
	EXPECT_TRUE (drawing.isInNumbering);
	EXPECT_TRUE (drawing.isScaleIncludedInAutotextAndIndex);
	EXPECT_TRUE (drawing.hasBorderLine);
	EXPECT_EQ (drawing.borderLineType, API_AttributeIndex (3));
	EXPECT_EQ (drawing.borderPen, 12);
	EXPECT_EQ (drawing.borderSize, 0.5);
	EXPECT_EQ (drawing.titleLibInd, 8);
	for (bool marked : { ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, poly), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, isCutWithFrame),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, drawingScale), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, ratio),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, angle), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, pos),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, modelOffset), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, nameType),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, name), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, numberingType),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, customNumber), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, isInNumbering),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, isScaleIncludedInAutotextAndIndex),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, hasBorderLine), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, borderLineType),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, borderPen), ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, borderSize),
						 ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, titleLibInd) })
		EXPECT_TRUE (marked);

	EXPECT_EQ (change.memoMask, APIMemoMask_Polygon);
	const API_Coord* coords = *change.memo.coords;
	// Coordinates start at index 1 and entry 0 is only a filler, so four points need five entries.
	// The corner at x 4, y 3 is therefore coords[3].
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (change.memo.coords)), static_cast<GSSize> (5 * sizeof (API_Coord)));
	EXPECT_EQ (coords[0].x, 0.0);
	EXPECT_EQ (coords[2].x, 4.0);
	EXPECT_EQ (coords[3].y, 3.0);
	// The last point repeats the first one, at index 1.
	EXPECT_EQ (coords[4].x, coords[1].x);
	EXPECT_EQ (coords[4].y, coords[1].y);
	ASSERT_EQ (BMGetHandleSize (reinterpret_cast<GSConstHandle> (change.memo.pends)), static_cast<GSSize> (2 * sizeof (Int32)));
	// Entry 0 is 0, and entry 1 is the index of the last point of the single contour.
	EXPECT_EQ ((*change.memo.pends)[0], 0);
	EXPECT_EQ ((*change.memo.pends)[1], 4);
}

TEST_F (TextDrawingDetailSetterTest, DrawingNamesOutsideTheirListsAndSmallFieldsFallBack)
{
	// The stored values differ from the fallbacks, so a field that was merely left alone would be
	// noticed.
	API_Element stored = acstub::MakeElement (API_DrawingID);
	stored.drawing.borderLineType = 4;
	stored.drawing.nameType = API_CustomName;
	stored.drawing.numberingType = 2;
	Load (acstub::AddElement (stored));
	// Two coordinates are no clip polygon, so "isCutWithFrame" is read; a line type of 0 is not written.
	ASSERT_FALSE (SetDrawingTypeSpecificDetails (Parse (R"({"clipPolygon": [{"x": 0, "y": 0}, {"x": 1, "y": 0}], "isCutWithFrame": true,
		"nameType": "Whatever", "numberingType": "ByLayout", "borderLineTypeIndex": 0})"), element, mask, change).HasValue ());
	EXPECT_EQ (element.drawing.nameType, API_ViewOrSourceFileName);
	EXPECT_EQ (element.drawing.numberingType, 0);
	EXPECT_EQ (element.drawing.borderLineType, API_AttributeIndex (4));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, borderLineType));
	EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, poly));
	EXPECT_TRUE (element.drawing.isCutWithFrame);
	EXPECT_EQ (change.memoMask, 0u);

	// Reads the stored drawing again, which the writer never changed, so the names are tested from
	// the same start.
	Load (element.header.guid);
	ASSERT_FALSE (SetDrawingTypeSpecificDetails (Parse (R"({"numberingType": "ByViewId", "nameType": "ViewIdAndName"})"), element, mask, change).HasValue ());
	EXPECT_EQ (element.drawing.numberingType, 1);
	EXPECT_EQ (element.drawing.nameType, API_ViewIdAndName);
}

TEST_F (TextDrawingDetailSetterTest, AnIntegerFieldOutsideItsTypeFailsTheItemAndChangesNothing)
{
	struct Case {
		const char* field;
		double      value;
	};
	// The first value above the 32-bit range is 2147483648. Infinity and NaN have no integer form
	// at all, and all of them must be refused before a cast.
	const Case cases[] = {
		{ "borderLineTypeIndex", 3e9 },
		{ "borderLineTypeIndex", -3e9 },
		{ "titleLibraryPartIndex", 2147483648.0 },
		{ "titleLibraryPartIndex", std::numeric_limits<double>::infinity () },
		{ "titleLibraryPartIndex", std::nan ("") },
	};
	Load (acstub::AddElement (acstub::MakeElement (API_DrawingID)));
	// Refused input must leave element and mask as they were, so one load serves all cases and
	// each is compared with this copy.
	const API_Element before = element;
	for (const Case& c : cases) {
		// The polygon and the ratio are valid, so a writer that applied fields before checking the
		// integers would leave traces of them.
		GS::ObjectState details = Parse (R"({"clipPolygon": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 4, "y": 3}], "ratio": 3})");
		// Added as a double after parsing, because JSON cannot express infinity or NaN.
		details.Add (c.field, c.value);
		const auto result = SetDrawingTypeSpecificDetails (details, element, mask, change);
		EXPECT_EQ (CodeOf (result), APIERR_BADPARS) << c.field << " " << c.value;
		EXPECT_NE (MessageOf (result).find (c.field), std::string::npos);
		EXPECT_EQ (std::memcmp (&element, &before, sizeof (API_Element)), 0);
		EXPECT_TRUE (MaskIsClear (mask));
		EXPECT_EQ (change.memoMask, 0u);
		EXPECT_EQ (change.memo.coords, nullptr);
	}
}

TEST_F (TextDrawingDetailSetterTest, AFailedClipPolygonAllocationFailsTheItemBeforeTheCountsAreSet)
{
	// The polygon takes two handles. When the second allocation fails, the first has already
	// succeeded and must be freed again.
	for (int nth : { 1, 2 }) {
		Load (acstub::AddElement (acstub::MakeElement (API_DrawingID)));
		const API_Polygon before = element.drawing.poly;
		acstub::InjectFault ("BMAllocateHandle", APIERR_MEMFULL, acstub::FaultMode::Nth, nth);
		const auto result = SetDrawingTypeSpecificDetails (Parse (R"({"clipPolygon": [{"x": 0, "y": 0}, {"x": 4, "y": 0}, {"x": 4, "y": 3}]})"),
														   element, mask, change);
		EXPECT_EQ (CodeOf (result), APIERR_MEMFULL);
		// The count may change only once both handles exist, or the element would claim points
		// that the memo does not hold.
		EXPECT_EQ (element.drawing.poly.nCoords, before.nCoords);
		EXPECT_FALSE (ACAPI_ELEMENT_MASK_CHECK (mask, API_DrawingType, poly));
		EXPECT_EQ (change.memoMask, 0u);
		EXPECT_EQ (change.memo.coords, nullptr);
		EXPECT_EQ (change.memo.pends, nullptr);
		acstub::ClearFaults ();
	}
}

TEST_F (TextDrawingDetailSetterTest, CharPropertiesAreCutOnACharacterBoundary)
{
	struct Case {
		std::string text;
		size_t      kept;
	};
	const std::string e = "\xC3\xA9";			// two bytes
	const std::string euro = "\xE2\x82\xAC";	// three bytes
	const std::string clef = "\xF0\x9D\x84\x9E";	// four bytes, a surrogate pair in UTF-16
	// 255 bytes fit beside the terminator, and a character that would be split is dropped whole.
	// 254 letters plus a two-byte one make 256 bytes, so 254 are kept; 253 plus the same character
	// fit exactly.
	const Case cases[] = {
		{ std::string (300, 'a'), 255 },
		{ std::string (254, 'a') + e, 254 },
		{ std::string (253, 'a') + e, 255 },
		{ std::string (253, 'a') + euro, 253 },
		{ std::string (252, 'a') + euro, 255 },
		{ std::string (253, 'a') + clef, 253 },
		{ "Plan", 4 },
	};
	for (const Case& c : cases) {
		GS::ObjectState object;
		object.Add ("name", c.text);
		char buffer[256];
		// Filled with a letter, so a missing terminator makes the measured length wrong instead of
		// passing on leftover zeros.
		std::memset (buffer, 'x', sizeof (buffer));
		ASSERT_TRUE (SetCharProperty (object, "name", buffer));
		EXPECT_EQ (std::strlen (buffer), c.kept);
		EXPECT_EQ (std::string (buffer), c.text.substr (0, c.kept));
	}
	GS::ObjectState object;
	// A number in place of a string is treated like a missing field: the call returns false and
	// the buffer keeps its content.
	object.Add ("name", 5);
	char buffer[256] = "kept";
	EXPECT_FALSE (SetCharProperty (object, "name", buffer));
	EXPECT_FALSE (SetCharProperty (object, "other", buffer));
	EXPECT_STREQ (buffer, "kept");
}

}
