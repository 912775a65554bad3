// Autotexts in the stand-in: how GetMemo shows a content while the flag is on, the flag's calls
// and resets, the user's Host.SetAutoTextFlag, and paragraphs in the project file.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <vector>

namespace {

// Bit that marks a run as an autotext in these tests. The same placeholder text in a run without
// it stays plain characters.
constexpr UInt16 ProtectedEffect = 0x200;

// Builds a run whose offset counts from the start of its paragraph, not of the whole text. The
// values fill API_RunType by position, so their order has to match its fields.
API_RunType TextRun (Int32 from, Int32 range, UInt16 effects = 0)
{
	return { from, range, 1, 0, 1, effects, 2.5 };
}

// The flag, the project and the call log are reached through free functions and shared by all
// tests, so the fixture resets them both before and after each one.
class AutoTextTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Set after the reset and used by every expected length: "Harbour Hall" has 12 characters,
		// "<PROJECTNAME>" has 13, so showing the value shortens the text by one.
		acstub::SetProjectName ("Harbour Hall");
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Two paragraphs: "A <PROJECTNAME>\n" with the placeholder protected on its first line, then
	// "<PROJECTNAME>" unprotected.
	API_Guid AddTwoParagraphText ()
	{
		acstub::ElementMemoData memo;
		memo.textContent = GS::UniString ("A <PROJECTNAME>\nB\n<PROJECTNAME>");
		// The first paragraph covers 0 to 17: "A " is 2, the placeholder 13, and "\nB\n" 3. The
		// second starts at 18. Change the text and all these numbers must change with it.
		memo.paragraphs = std::vector<acstub::ParagraphData> {
			{ 0, 18, APIJust_Left, { TextRun (0, 2), TextRun (2, 13, ProtectedEffect), TextRun (15, 3) }, { 14, 1 } },
			{ 18, 13, APIJust_Center, { TextRun (0, 13) }, { 12 } } };
		return acstub::AddElement (acstub::MakeElement (API_TextID), memo);
	}
};

// Plain copies of what a memo held, so that tests can compare them after the memo's handles are
// disposed.
struct ShownMemo {
	GS::UniString                     content;
	std::vector<acstub::ParagraphData> paragraphs;
};

// Reads a text's content and paragraphs under whatever the flag is at that moment; callers set the
// flag first.
ShownMemo ReadShown (const API_Guid& guid)
{
	// Zeroed so that the null checks below hold when the call fills nothing in; the result is then
	// empty.
	API_ElementMemo memo {};
	// EXPECT and not ASSERT, because ASSERT returns without a value and this function has one to
	// return.
	EXPECT_EQ (ACAPI_Element_GetMemo (guid, &memo, APIMemoMask_TextContent | APIMemoMask_Paragraph), NoError);
	ShownMemo shown { memo.textContent != nullptr ? *memo.textContent : GS::UniString () };
	// No count is stored beside the array, so it comes from the byte size of the handle. Runs and
	// line ends are counted the same way from their pointers.
	const size_t count = memo.paragraphs != nullptr ? BMGetHandleSize (reinterpret_cast<GSConstHandle> (memo.paragraphs)) / sizeof (API_ParagraphType) : 0;
	for (size_t i = 0; i < count; ++i) {
		const API_ParagraphType& p = (*memo.paragraphs)[i];
		const size_t runs = BMGetPtrSize (reinterpret_cast<GSConstPtr> (p.run)) / sizeof (API_RunType);
		const size_t ends = BMGetPtrSize (reinterpret_cast<GSConstPtr> (p.eolPos)) / sizeof (Int32);
		// The runs and line ends are copied element by element here, since the pointers are not
		// usable after the dispose below.
		shown.paragraphs.push_back ({ p.from, p.range, p.just, std::vector<API_RunType> (p.run, p.run + runs), std::vector<Int32> (p.eolPos, p.eolPos + ends) });
	}
	ACAPI_DisposeElemMemoHdls (&memo);
	return shown;
}

TEST_F (AutoTextTest, AProtectedPlaceholderShowsItsValueAndMovesWhatFollows)
{
	const ShownMemo shown = ReadShown (AddTwoParagraphText ());
	// Only the protected placeholder is an autotext: the second paragraph's stays as it is.
	EXPECT_EQ (shown.content.ToUTF8 (), "A Harbour Hall\nB\n<PROJECTNAME>");
	// Must stop the test on failure, because the lines below index into the vector.
	ASSERT_EQ (shown.paragraphs.size (), 2u);
	const acstub::ParagraphData& first = shown.paragraphs[0];
	// One character shorter than the stored 18. The run after the value moves from 15 to 14 and
	// the next paragraph from 18 to 17.
	EXPECT_EQ (first.range, 17);
	ASSERT_EQ (first.runs.size (), 3u);
	EXPECT_EQ (first.runs[1].from, 2);
	EXPECT_EQ (first.runs[1].range, 12);
	EXPECT_EQ (first.runs[2].from, 14);
	// Only the entry for the line with the placeholder shrinks, 14 to 13. The second line's 1
	// stays, as it does not count from the paragraph's start.
	EXPECT_EQ (first.lineEnds, (std::vector<Int32> { 13, 1 }));
	EXPECT_EQ (shown.paragraphs[1].from, 17);
	EXPECT_EQ (shown.paragraphs[1].range, 13);
	EXPECT_EQ (shown.paragraphs[1].lineEnds, (std::vector<Int32> { 12 }));
}

TEST_F (AutoTextTest, WithTheFlagOffTheContentReadsAsStored)
{
	const API_Guid text = AddTwoParagraphText ();
	bool off = false;
	ASSERT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&off), NoError);
	const ShownMemo shown = ReadShown (text);
	EXPECT_EQ (shown.content.ToUTF8 (), "A <PROJECTNAME>\nB\n<PROJECTNAME>");
	EXPECT_EQ (shown.paragraphs[0].runs[2].from, 15);
	EXPECT_EQ (shown.paragraphs[1].from, 18);
}

// A content handed back as read with the flag off keeps its placeholders as references: each
// becomes an autotext of its own; with the flag on it is taken as the characters it holds.
TEST_F (AutoTextTest, AContentWrittenWithTheFlagOffTurnsItsPlaceholdersIntoAutotexts)
{
	// Both passes read with the flag off, so the memo holds raw placeholders; flagOn only sets the
	// flag for the write. Each pass uses a text of its own.
	for (const bool flagOn : { false, true }) {
		SCOPED_TRACE (flagOn ? "flag on" : "flag off");
		const API_Guid text = AddTwoParagraphText ();
		bool off = false;
		ASSERT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&off), NoError);
		API_ElementMemo memo {};
		ASSERT_EQ (ACAPI_Element_GetMemo (text, &memo, APIMemoMask_TextContent | APIMemoMask_Paragraph), NoError);
		bool on = flagOn;
		ASSERT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&on), NoError);
		API_Element element {};
		element.header.guid = text;
		ASSERT_EQ (ACAPI_Element_Get (&element), NoError);
		// Left empty so that no field of the element itself is selected; the change is carried by
		// the memo and its mask.
		API_Element mask {};
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Content", [&] {
			return ACAPI_Element_Change (&element, &mask, &memo, APIMemoMask_TextContent | APIMemoMask_Paragraph, true);
		}), NoError);
		// The memo has to live until the command has returned, as the lambda passes it by address.
		ACAPI_DisposeElemMemoHdls (&memo);
		on = true;
		// Back on in both passes, so that ReadShown gives values and the next pass starts from the
		// same state.
		ASSERT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&on), NoError);
		const ShownMemo shown = ReadShown (text);
		if (flagOn) {
			// With the flag on the read gave values: the one autotext stays, the plain placeholder too.
			EXPECT_EQ (shown.content.ToUTF8 (), "A Harbour Hall\nB\n<PROJECTNAME>");
			continue;
		}
		EXPECT_EQ (shown.content.ToUTF8 (), "A Harbour Hall\nB\nHarbour Hall");
		ASSERT_EQ (shown.paragraphs.size (), 2u);
		ASSERT_EQ (shown.paragraphs[1].runs.size (), 1u);
		// Masked to the one bit, so other effects on the run would not matter. The stored text had
		// this run without it.
		EXPECT_EQ (shown.paragraphs[1].runs[0].effectBits & ProtectedEffect, ProtectedEffect);
		EXPECT_EQ (shown.paragraphs[1].runs[0].range, 12);
		// The placeholder that was already an autotext keeps its three runs and is not split
		// again.
		ASSERT_EQ (shown.paragraphs[0].runs.size (), 3u);
	}
}

TEST_F (AutoTextTest, TheFlagCallsAreLoggedCanFailAndEveryResetTurnsItOn)
{
	// Starts as the opposite of the expected value, so true can only come from the call.
	bool flag = false;
	ASSERT_EQ (ACAPI_AutoText_GetAutoTextFlag (&flag), NoError);
	EXPECT_TRUE (flag);
	// The fault hits one call only: the first change fails and leaves the flag on, the same call
	// repeated then succeeds.
	acstub::InjectFault ("ACAPI_AutoText_ChangeAutoTextFlag", APIERR_GENERAL);
	bool off = false;
	EXPECT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&off), APIERR_GENERAL);
	EXPECT_TRUE (acstub::GetAutoTextFlag ());
	EXPECT_EQ (ACAPI_AutoText_ChangeAutoTextFlag (&off), NoError);
	EXPECT_FALSE (acstub::GetAutoTextFlag ());
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_AutoText_ChangeAutoTextFlag");
	// The failed call is logged too, so the successful one is at index 1.
	ASSERT_EQ (calls.size (), 2u);
	EXPECT_EQ (calls[1].key, "off");
	EXPECT_EQ (ACAPI_AutoText_GetAutoTextFlag (nullptr), APIERR_BADPARS);

	// The flag is off at this point, so finding it on afterwards is the work of the reset. It is
	// switched off again before the second kind of reset.
	acstub::ResetProject ();
	EXPECT_TRUE (acstub::GetAutoTextFlag ());
	acstub::SetAutoTextFlag (false);
	acstub::ResetStandIn ();
	EXPECT_TRUE (acstub::GetAutoTextFlag ());
}

TEST_F (AutoTextTest, TheUserSwitchesTheFlagThroughTheHost)
{
	using nlohmann::json;
	const json hidden = json::parse (acstub::HandleJsonRequest (R"({"command":"Host.SetAutoTextFlag","parameters":{"on":false}})"));
	EXPECT_EQ (hidden, json::parse (R"({"succeeded":true,"result":{"on":false}})"));
	EXPECT_FALSE (acstub::GetAutoTextFlag ());
	// A string in place of a boolean, then no value at all. Both must be refused rather than
	// converted or given a default.
	for (const char* body : { R"({"command":"Host.SetAutoTextFlag","parameters":{"on":"true"}})",
							  R"({"command":"Host.SetAutoTextFlag","parameters":{}})" }) {
		const json refused = json::parse (acstub::HandleJsonRequest (body));
		EXPECT_EQ (refused["succeeded"], false) << body;
		EXPECT_NE (refused["error"]["message"].get<std::string> ().find ("on"), std::string::npos) << body;
	}
	// Still off from the first request; had "true" been taken as a boolean, it would be on.
	EXPECT_FALSE (acstub::GetAutoTextFlag ());
}

TEST_F (AutoTextTest, ParagraphsComeBackFromTheProjectFileAsSaved)
{
	const API_Guid text = AddTwoParagraphText ();
	// Off so that the stored placeholders and positions are compared, not the shown values.
	acstub::SetAutoTextFlag (false);
	const ShownMemo saved = ReadShown (text);
	ASSERT_EQ (acstub::OpenProjectText (acstub::SaveProjectText ()), "");
	// Set once more so that the second read does not depend on what opening a project does to the
	// flag.
	acstub::SetAutoTextFlag (false);
	// Reads by the guid from before the save, so the element must also keep its guid through the
	// file.
	const ShownMemo opened = ReadShown (text);
	EXPECT_EQ (opened.content, saved.content);
	ASSERT_EQ (opened.paragraphs.size (), 2u);
	for (size_t i = 0; i < 2; ++i) {
		EXPECT_EQ (opened.paragraphs[i].from, saved.paragraphs[i].from);
		EXPECT_EQ (opened.paragraphs[i].range, saved.paragraphs[i].range);
		EXPECT_EQ (opened.paragraphs[i].just, saved.paragraphs[i].just);
		EXPECT_EQ (opened.paragraphs[i].lineEnds, saved.paragraphs[i].lineEnds);
		// Guards the inner loop, which indexes the opened runs by the saved count.
		ASSERT_EQ (opened.paragraphs[i].runs.size (), saved.paragraphs[i].runs.size ());
		for (size_t r = 0; r < saved.paragraphs[i].runs.size (); ++r) {
			EXPECT_EQ (opened.paragraphs[i].runs[r].from, saved.paragraphs[i].runs[r].from);
			EXPECT_EQ (opened.paragraphs[i].runs[r].effectBits, saved.paragraphs[i].runs[r].effectBits);
			EXPECT_EQ (opened.paragraphs[i].runs[r].size, saved.paragraphs[i].runs[r].size);
		}
	}
}

}
