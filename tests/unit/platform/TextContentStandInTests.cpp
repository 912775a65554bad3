// The stand-in's in-place text edits (ACAPI_Element_ChangeContent) and its text metrics: line
// lengths on paper and at the drawing scale of the current window, and fonts' size factors.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APITextEditing.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DrawingScale.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// The same bit is used for a run's faces and for the faces of a measured line.
constexpr UInt16 BoldFace = 0x01;

// The initializer goes by the field order of API_RunType. Only start, length and faces vary, so
// two runs in these tests differ in style by the bold bit alone.
API_RunType ContentRun (Int32 from, Int32 range, UInt16 faces)
{
	return { from, range, 1, faces, 1, 0, 2.5 };
}

// Holds copies of the text and paragraphs, so the memo can be disposed of before the checks run.
struct ContentRead {
	std::string                        text;
	std::vector<acstub::ParagraphData> paragraphs;
};

ContentRead ReadContent (const API_Guid& guid)
{
	API_ElementMemo memo {};
	EXPECT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_TextContent | APIMemoMask_Paragraph), NoError);
	ContentRead read { memo.textContent != nullptr ? memo.textContent->ToUTF8 () : std::string () };
	// The memo has no paragraph count; it follows from the size of the handle. No handle means no
	// paragraphs.
	const size_t count = memo.paragraphs != nullptr ? BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.paragraphs)) / sizeof (API_ParagraphType) : 0;
	for (size_t i = 0; i < count; ++i) {
		const API_ParagraphType& p = (*memo.paragraphs)[i];
		// Runs and line ends are plain pointer blocks inside each paragraph, so their counts come
		// from the block sizes in the same way.
		const size_t runs = BMGetPtrSize (reinterpret_cast<GSConstPtr> (p.run)) / sizeof (API_RunType);
		const size_t ends = BMGetPtrSize (reinterpret_cast<GSConstPtr> (p.eolPos)) / sizeof (Int32);
		// Copied element by element, because the blocks are freed with the memo below.
		read.paragraphs.push_back ({ p.from, p.range, p.just, std::vector<API_RunType> (p.run, p.run + runs), std::vector<Int32> (p.eolPos, p.eolPos + ends) });
	}
	ACAPI_DisposeElemMemoHdls (&memo);
	return read;
}

class TextContentStandInTest : public ::testing::Test {
protected:
	void SetUp () override { acstub::ResetStandIn (); }
	void TearDown () override { acstub::ResetStandIn (); }

	// "Bold plain\nend" in one paragraph ("Bold " bold), then "Next" in a second paragraph.
	static API_Guid AddStyledText (API_ElemTypeID type = API_TextID, Int32 labelClass = APILblClass_Text)
	{
		// The text has 18 characters, and its line feed is at 10. Paragraph starts count from the
		// text's start, run starts from their paragraph's. A line end is the offset of the line's
		// last character: 9 for "Bold plain", then 3 counted from the line feed, since 10 + 3 = 13
		// is the last character of the 14.
		acstub::ElementMemoData memo;
		memo.textContent = GS::UniString ("Bold plain\nendNext");
		memo.paragraphs = std::vector<acstub::ParagraphData> {
			{ 0, 14, APIJust_Left, { ContentRun (0, 5, BoldFace), ContentRun (5, 9, 0) }, { 9, 3 } },
			{ 14, 4, APIJust_Left, { ContentRun (0, 4, 0) }, { 3 } } };
		API_Element element = acstub::MakeElement (type);
		// Only labels have a class; for a text the parameter is ignored.
		if (type == API_LabelID)
			element.label.labelClass = labelClass;
		return acstub::AddElement (element, memo);
	}

	// Runs one edit in its own undo step. A null content is passed on as null, which differs from
	// an empty string: that one deletes the range.
	static GSErrCode Change (const API_Guid& guid, Int32 from, Int32 range, const char* content)
	{
		API_ContentPars pars {};
		pars.head.guid = guid;
		pars.from = &from;
		pars.range = &range;
		pars.content = content;
		GSErrCode err = NoError;
		// The edit's own error is kept in err, so the caller gets it whatever the command makes of
		// it. The lambda returns it too, so the undo step learns of a failure.
		ACAPI_CallUndoableCommand ("Change", [&] { return err = ACAPI_Element_ChangeContent (&pars); });
		return err;
	}

	// Measures a line at size 2.5, by default upright, as the slant of 1.5707963 is a right angle
	// in radians. With model set the length is in model units at the drawing scale, otherwise on
	// paper.
	static GSErrCode Measure (const char* line, double& length, short font = 1, UInt16 faces = 0, bool model = false, double slant = 1.5707963267948966)
	{
		// The parameters only point to the text, so it must live until the call returns.
		const GS::UniString text (line);
		API_TextLinePars pars {};
		pars.index = -1;
		pars.drvScaleCorr = model;
		pars.font = font;
		pars.faceBits = faces;
		pars.slant = slant;
		pars.size = 2.5;
		pars.lineUniStr = &text;
		return ACAPI_Element_GetTextLineLength (&pars, &length);
	}
};

// One edit of the sample text and the state expected after it. The runs are flattened into pairs:
// { 0, 5, 5, 9 } means a run of 5 from 0 and one of 9 from 5.
struct ContentChangeCase {
	const char*          name;
	Int32                from;
	Int32                range;
	const char*          content;
	std::string          text;			// the content afterwards
	std::vector<Int32>   runs;			// from, range of each run of the first paragraph
	std::vector<Int32>   lineEnds;		// of the first paragraph
};

TEST_F (TextContentStandInTest, AReplacementKeepsTheOtherRunsAndShiftsWhatFollows)
{
	// Deleting 4 characters from 3 takes 2 from each run: bold shrinks from 5 to 3, and plain from
	// 9 to 7 and starts at 3. Inserting 5 inside the bold run makes it 10 and moves the plain run
	// to 10. Deleting the whole first line leaves the bold run in place with length 0, and that
	// line's end stays at 0 instead of going to -1.
	const ContentChangeCase cases[] = {
		{ "a word of the plain run", 5, 5, "words", "Bold words\nendNext", { 0, 5, 5, 9 }, { 9, 3 } },
		{ "an insert at a run's start takes that run's style", 5, 0, "very ", "Bold very plain\nendNext", { 0, 5, 5, 14 }, { 14, 3 } },
		{ "an insert inside the bold run", 2, 0, "ld-bo", "Bold-bold plain\nendNext", { 0, 10, 10, 9 }, { 14, 3 } },
		{ "a deletion across both runs", 3, 4, "", "Bolain\nendNext", { 0, 3, 3, 7 }, { 5, 3 } },
		{ "a deletion of the whole first line", 0, 10, "", "\nendNext", { 0, 0, 0, 4 }, { 0, 3 } },
		{ "an insert before the line feed", 10, 0, "!", "Bold plain!\nendNext", { 0, 5, 5, 10 }, { 10, 3 } },
	};
	for (const ContentChangeCase& c : cases) {
		SCOPED_TRACE (c.name);
		// Each case starts from a fresh project, so the expected numbers need not account for
		// earlier edits.
		acstub::ResetStandIn ();
		const API_Guid text = AddStyledText ();
		ASSERT_EQ (Change (text, c.from, c.range, c.content), NoError);
		const ContentRead read = ReadContent (text);
		EXPECT_EQ (read.text, c.text);
		ASSERT_EQ (read.paragraphs.size (), 2u);
		const acstub::ParagraphData& first = read.paragraphs[0];
		// Two runs in each case, even where the edit has emptied one; the checks below index both.
		ASSERT_EQ (first.runs.size (), 2u);
		EXPECT_EQ ((std::vector<Int32> { first.runs[0].from, first.runs[0].range, first.runs[1].from, first.runs[1].range }), c.runs);
		EXPECT_EQ (first.runs[0].faceBits, BoldFace);
		EXPECT_EQ (first.runs[1].faceBits, 0);
		EXPECT_EQ (first.lineEnds, c.lineEnds);
		const Int32 firstEnd = first.from + first.range;
		// The runs must still cover the paragraph up to its end, and the next paragraph must begin
		// right there with its own length unchanged.
		EXPECT_EQ (first.runs[1].from + first.runs[1].range, first.range);
		EXPECT_EQ (read.paragraphs[1].from, firstEnd);
		EXPECT_EQ (read.paragraphs[1].range, 4);
	}

	// At a paragraph's start the character there is the next paragraph's; at the very end the last run grows.
	acstub::ResetStandIn ();
	const API_Guid text = AddStyledText ();
	// Position 14 is both the end of the first paragraph and the start of the second. The four
	// characters go to the second, which grows from 4 to 8.
	ASSERT_EQ (Change (text, 14, 0, "The "), NoError);
	// The text now has 22 characters, so 22 is the position after the last one. It is a valid
	// place to insert, though no character stands there.
	ASSERT_EQ (Change (text, 22, 0, "!"), NoError);
	const ContentRead read = ReadContent (text);
	EXPECT_EQ (read.text, "Bold plain\nendThe Next!");
	EXPECT_EQ (read.paragraphs[0].range, 14);
	EXPECT_EQ (read.paragraphs[1].range, 9);
	EXPECT_EQ (read.paragraphs[1].runs[0].range, 9);
	EXPECT_EQ (read.paragraphs[1].lineEnds, (std::vector<Int32> { 8 }));
}

TEST_F (TextContentStandInTest, ARangeOffItsParagraphOrLineIsRefusedAndChangesNothing)
{
	struct Refused {
		const char* name;
		Int32       from;
		Int32       range;
		const char* content;
	};
	// Inserting at 18, the end, would be allowed; 19 is the first position that is not. The
	// largest Int32 is used because adding it to the other number overflows, so a plain check of
	// the sum would not do. Characters 9 to 11 include the line feed, and 12 to 14 reach the
	// second paragraph.
	const Refused cases[] = {
		{ "a from past the end", 19, 0, "x" },
		{ "a from far past the end", 2147483647, 1, "x" },
		{ "a range past the end", 15, 2147483647, "" },
		{ "a negative from", -1, 0, "x" },
		{ "a negative range", 0, -3, "x" },
		{ "a range over the line feed", 9, 3, "x" },
		{ "a range into the next paragraph", 12, 3, "x" },
		{ "a line feed in the new text", 0, 0, "a\nb" },
		{ "a carriage return in the new text", 0, 0, "a\rb" },
	};
	// One text serves all cases, which works only because each refused edit leaves it as it was.
	const API_Guid text = AddStyledText ();
	for (const Refused& c : cases) {
		SCOPED_TRACE (c.name);
		EXPECT_EQ (Change (text, c.from, c.range, c.content), APIERR_BADPARS);
		EXPECT_EQ (ReadContent (text).text, "Bold plain\nendNext");
	}
}

TEST_F (TextContentStandInTest, OnlyTextsAndTextLabelsChangeAndOnlyInAnUndoStep)
{
	EXPECT_EQ (Change (AddStyledText (API_LabelID), 0, 4, "Thin"), NoError);
	// The class decides, not the element type: a symbol label has no text to edit.
	EXPECT_EQ (Change (AddStyledText (API_LabelID, APILblClass_Symbol), 0, 4, "Thin"), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (Change (acstub::AddElement (acstub::MakeElement (API_HotspotID)), 0, 0, "x"), APIERR_BADELEMENTTYPE);
	EXPECT_EQ (Change (APINULLGuid, 0, 0, "x"), APIERR_BADID);

	const API_Guid text = AddStyledText ();
	Int32 from = 0;
	Int32 range = 4;
	API_ContentPars pars {};
	pars.head.guid = text;
	pars.from = &from;
	pars.range = &range;
	pars.content = "Thin";
	// Called directly and not through Change, so there is no undo step around it.
	EXPECT_EQ (ACAPI_Element_ChangeContent (&pars), APIERR_NEEDSUNDOSCOPE);
	pars.range = nullptr;
	// A missing content is an error, unlike the empty string used for deletions.
	EXPECT_EQ (Change (text, 0, 4, nullptr), APIERR_BADPARS);

	// An injected failure must come back to the caller unchanged and leave the text alone.
	acstub::InjectFault ("ACAPI_Element_ChangeContent", APIERR_REFUSEDCMD);
	EXPECT_EQ (Change (text, 0, 4, "Thin"), APIERR_REFUSEDCMD);
	EXPECT_EQ (ReadContent (text).text, "Bold plain\nendNext");
}

TEST_F (TextContentStandInTest, LineLengthsFollowTheCharactersFontFacesAndSlant)
{
	double ab = 0.0, ba = 0.0, bold = 0.0, wider = 0.0, courierThin = 0.0, courierWide = 0.0, slanted = 0.0;
	ASSERT_EQ (Measure ("ab", ab), NoError);
	ASSERT_EQ (Measure ("ba", ba), NoError);
	ASSERT_EQ (Measure ("ab", bold, 1, BoldFace), NoError);
	ASSERT_EQ (Measure ("abm", wider), NoError);
	ASSERT_EQ (Measure ("ii", courierThin, 4), NoError);
	ASSERT_EQ (Measure ("mm", courierWide, 4), NoError);
	ASSERT_EQ (Measure ("ab", slanted, 1, 0, false, 1.2), NoError);
	EXPECT_GT (ab, 0.0);
	// Compared exactly: the order of the characters has no influence on the length.
	EXPECT_EQ (ab, ba);
	EXPECT_GT (bold, ab);
	EXPECT_GT (wider, ab);
	// In font 4 the narrow and the wide letter take the same width, so these two lines are equally
	// long.
	EXPECT_EQ (courierThin, courierWide);
	// A slant of 1.2 is less than a right angle, so the text leans, and that makes the line
	// longer.
	EXPECT_GT (slanted, ab);

	double length = 0.0;
	EXPECT_EQ (Measure ("ab", length, 9), APIERR_BADINDEX);
	EXPECT_EQ (Measure ("ab", length, 0), APIERR_BADINDEX);
	EXPECT_EQ (Measure ("ab", length, 1, 0, false, 0.0), APIERR_BADPARS);
	acstub::InjectFault ("ACAPI_Element_GetTextLineLength", APIERR_GENERAL);
	EXPECT_EQ (Measure ("ab", length), APIERR_GENERAL);
}

TEST_F (TextContentStandInTest, ModelLengthsAreTakenAtTheCurrentWindowsDrawingScale)
{
	double paper = 0.0, model = 0.0;
	ASSERT_EQ (Measure ("Scale", paper), NoError);
	ASSERT_EQ (Measure ("Scale", model, 1, 0, true), NoError);
	// Paper lengths are in millimetres and model lengths in metres, hence the division by 1000. At
	// 1:100 a line of 10 mm covers 1 m.
	EXPECT_DOUBLE_EQ (model, paper * 100.0 / 1000.0);

	const nlohmann::json answer = nlohmann::json::parse (acstub::HandleJsonRequest (R"({"command": "Host.SetDrawingScale", "parameters": {"scale": 50}})"));
	ASSERT_TRUE (answer["succeeded"].get<bool> ()) << answer.dump ();
	ASSERT_EQ (Measure ("Scale", model, 1, 0, true), NoError);
	// Half the scale number gives half the model length; the paper length measured before still
	// applies.
	EXPECT_DOUBLE_EQ (model, paper * 50.0 / 1000.0);
	const nlohmann::json refused = nlohmann::json::parse (acstub::HandleJsonRequest (R"({"command": "Host.SetDrawingScale", "parameters": {"scale": 0.5}})"));
	EXPECT_FALSE (refused["succeeded"].get<bool> ());

	// Another window keeps its own scale; the project file keeps them.
	const API_DatabaseInfo section = acstub::AddDatabase (APIWind_SectionID, "Section B-B");
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_SectionID, section.databaseUnId.elemSetId));
	// The section starts at the default of 100, although the floor plan was just set to 50.
	EXPECT_EQ (acstub::GetDrawingScale (), 100.0);
	ASSERT_TRUE (acstub::SetDrawingScale (20.0));
	const std::string file = acstub::SaveProjectText ();
	acstub::ResetProject ();
	// Shows that the reset dropped the scales, so the values read below can only come from the
	// saved text.
	EXPECT_EQ (acstub::GetDrawingScale (), 100.0);
	ASSERT_EQ (acstub::OpenProjectText (file), "");
	// The section is found by the guid it had before saving, so database ids must survive the
	// round trip.
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_SectionID, section.databaseUnId.elemSetId));
	EXPECT_EQ (acstub::GetDrawingScale (), 20.0);
	ASSERT_TRUE (acstub::OpenDatabaseWindow (APIWind_FloorPlanID, APINULLGuid));
	// It is 50 as set, which also shows that the refused 0.5 left no trace.
	EXPECT_EQ (acstub::GetDrawingScale (), 50.0);
}

TEST_F (TextContentStandInTest, TheSizeFactorIsTheFontsCapitalFactorWhenItHasOne)
{
	const short narrow = acstub::AddFont ("Narrow Sans", 0.65);
	// A factor of 0 stands for a font that has none; asking for it is an error, not an answer of
	// 0.
	const short none = acstub::AddFont ("Symbol Dingbats", 0.0);
	double factor = 0.0;
	ASSERT_EQ (ACAPI_Element_GetTextSizeFactor (narrow, &factor), NoError);
	EXPECT_EQ (factor, 0.65);
	EXPECT_EQ (ACAPI_Element_GetTextSizeFactor (none, &factor), APIERR_GENERAL);
	// This font was added last, so the next index is past the end. The cast is needed because the
	// sum is an int.
	EXPECT_EQ (ACAPI_Element_GetTextSizeFactor (static_cast<short> (none + 1), &factor), APIERR_BADINDEX);
	acstub::InjectFault ("ACAPI_Element_GetTextSizeFactor", APIERR_GENERAL);
	EXPECT_EQ (ACAPI_Element_GetTextSizeFactor (narrow, &factor), APIERR_GENERAL);
}

}
