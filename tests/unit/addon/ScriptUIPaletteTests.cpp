// The Script UI palette run in-process over the stand-in: the "ACAPI" functions as the page calls
// them, the open state under the palette messages and the close box, and where the scripts go.
// The page itself is never loaded here (the real page runs in the end-to-end suite), so the
// browser's LoadHTML is refused by an injected fault and starts no browser.
#include "UI/ScriptUIPalette.hpp"

#include "Commands/ScriptUI/ScriptUICommands.hpp"
#include "DirectExecution.hpp"

#include "DG/DGBrowser.hpp"
#include "JS/JSObject.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Has to equal the resource id the palette is registered with: PaletteRecord finds the palette by
// it and acstub::ClosePalette closes by it.
constexpr short ScriptUIResId = 32041;

class ScriptUIPaletteTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		const acstub::AddOnEntryPoints linked = acstub::LinkedAddOn ();
		acstub::RegisterResources (linked.resources, linked.resourceCount);
		ASSERT_EQ (ScriptUIPalette::RegisterPaletteControlCallBack (), NoError);
		// The fault is set to stay because several tests show more than one page, and each show
		// has to be refused.
		acstub::InjectFault ("DG::Browser::LoadHTML", APIERR_GENERAL, acstub::FaultMode::Always);
	}

	void TearDown () override
	{
		ScriptUIPalette::Release ();
		acstub::ResetStandIn ();
	}

	// The returned reference is good until Release (). Showing again reuses the same instance, so
	// a test may keep the reference across several pages.
	static ScriptUIPalette& Show (const ScriptUIOptions& options = {})
	{
		ScriptUIPalette::Instance ()->ShowWithHTML ("<html><body>page</body></html>", options);
		return *ScriptUIPalette::Instance ();
	}

	static ScriptUIOptions AutoHeight ()
	{
		ScriptUIOptions options;
		options.autoHeight = true;
		return options;
	}

	// Calls an "ACAPI" function as the page does and answers what its promise resolves with.
	static bool CallFromPage (const char* function, GS::Ref<JS::Base> argument = {})
	{
		const GS::Ref<JS::Object>& object = ScriptUIPalette::Instance ()->GetJavaScriptObject ();
		for (const GS::Ref<JS::Base>& item : object->GetItemArray ()) {
			// The cast gives null for an item that is not a function, and such an item is passed
			// over.
			const GS::Ref<JS::Function> candidate = GS::DynamicCast<JS::Function> (item);
			if (candidate != nullptr && candidate->GetName () == GS::UniString (function)) {
				const GS::Ref<JS::Value> answer = GS::DynamicCast<JS::Value> (candidate->Call (argument));
				// True needs an answer that exists, is a boolean and holds true. A missing answer
				// or one of another type counts as false.
				return answer != nullptr && answer->GetType () == JS::Value::BOOL && answer->GetBool ();
			}
		}
		// A missing function is recorded as a failure here, so the test fails even where the
		// caller ignores the returned value.
		ADD_FAILURE () << "no ACAPI." << function;
		return false;
	}

	static GS::Ref<JS::Base> Text (const char* text) { return GS::Ref<JS::Base> (new JS::Value (GS::UniString (text))); }
	static GS::Ref<JS::Base> Integer (Int32 value) { return GS::Ref<JS::Base> (new JS::Value (value)); }
	static GS::Ref<JS::Base> Number (double value) { return GS::Ref<JS::Base> (new JS::Value (value)); }

	static std::optional<std::string> Consume ()
	{
		// The preset text tells an empty result that was really written from one that was reported
		// but left unwritten; the latter would come back as "untouched".
		GS::UniString result ("untouched");
		if (!ScriptUIPalette::Instance ()->ConsumeResult (&result))
			return std::nullopt;
		return result.ToUTF8 ();
	}

	static void SendMessage (Int32 message)
	{
		EXPECT_EQ (acstub::SendPaletteMessage (ScriptUIPalette::paletteGuid, message, 0), std::optional<GSErrCode> (NoError));
	}

	static std::optional<acstub::PaletteRecord> PaletteRecord ()
	{
		for (const acstub::PaletteRecord& palette : acstub::GetPalettes ())
			if (palette.resId == ScriptUIResId)
				return palette;
		return std::nullopt;
	}
};

TEST_F (ScriptUIPaletteTest, TheObjectHoldsTheFourFunctionsInOrder)
{
	std::vector<std::string> names;
	for (const GS::Ref<JS::Base>& item : ScriptUIPalette::Instance ()->GetJavaScriptObject ()->GetItemArray ()) {
		const GS::Ref<JS::Function> function = GS::DynamicCast<JS::Function> (item);
		// An item that is no function appears as "?", so the list comparison below fails readably
		// instead of calling through null.
		names.push_back (function != nullptr ? function->GetName ().ToUTF8 () : "?");
	}
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetJavaScriptObject ()->GetName (), GS::UniString ("ACAPI"));
	EXPECT_EQ (names, (std::vector<std::string> { "SubmitResult", "ClosePalette", "ReportContentHeight", "NotifyPageLoaded" }));
}

TEST_F (ScriptUIPaletteTest, TheLatestSubmissionIsCollectedOnce)
{
	Show ();
	EXPECT_TRUE (CallFromPage ("SubmitResult", Text ("first")));
	EXPECT_TRUE (CallFromPage ("SubmitResult", Text ("second")));
	EXPECT_EQ (Consume (), std::optional<std::string> ("second"));
	// The first collection empties the slot, so the second finds nothing, not the older "first".
	EXPECT_EQ (Consume (), std::nullopt);
}

TEST_F (ScriptUIPaletteTest, ASubmissionThatIsNoTextIsAnEmptyResult)
{
	Show ();
	// A submission without text still counts: the answer is true and Consume gives "", which
	// differs from the nullopt of a page that submitted nothing. The last entry passes a null
	// reference.
	const std::vector<std::pair<const char*, GS::Ref<JS::Base>>> arguments {
		{ "number", Integer (42) }, { "real", Number (2.5) }, { "boolean", GS::Ref<JS::Base> (new JS::Value (true)) },
		{ "object", GS::Ref<JS::Base> (new JS::Object ("")) }, { "nothing", {} } };
	for (const auto& [kind, argument] : arguments) {
		EXPECT_TRUE (CallFromPage ("SubmitResult", argument)) << kind;
		EXPECT_EQ (Consume (), std::optional<std::string> ("")) << kind;
	}
}

TEST_F (ScriptUIPaletteTest, ANewPageDropsAnUncollectedResult)
{
	Show ();
	CallFromPage ("SubmitResult", Text ("old"));
	Show ();
	EXPECT_EQ (Consume (), std::nullopt);
}

TEST_F (ScriptUIPaletteTest, ContentHeightNeedsAutoHeight)
{
	ScriptUIOptions options;
	options.width = 400;
	options.height = 300;
	ScriptUIPalette& palette = Show (options);
	// The answer is true although the height is ignored, so the page cannot tell from it whether
	// the height was applied.
	EXPECT_TRUE (CallFromPage ("ReportContentHeight", Integer (500)));
	EXPECT_EQ (palette.GetClientHeight (), 300);
}

TEST_F (ScriptUIPaletteTest, ContentHeightBecomesTheClientHeightWithinItsRange)
{
	ScriptUIPalette& palette = Show (AutoHeight ());
	// Taken before the reports to show that they change the height alone.
	const short width = palette.GetClientWidth ();
	// The limits are 60 and 32767, the largest short. 280.9 becomes 280 and 40000 becomes 32767;
	// 1e12 does not fit in 32 bits either, where a plain cast from double is undefined, so it has
	// to be limited before it is narrowed.
	const struct { const char* what; GS::Ref<JS::Base> argument; short height; } cases[] = {
		{ "integer", Integer (500), 500 },
		{ "real cut toward zero", Number (280.9), 280 },
		{ "above 16 bits", Integer (40000), 32767 },
		{ "far above", Number (1e12), 32767 },
		{ "zero keeps the minimum", Integer (0), 60 },
		{ "negative keeps the minimum", Number (-5.0), 60 },
	};
	for (const auto& c : cases) {
		EXPECT_TRUE (CallFromPage ("ReportContentHeight", c.argument)) << c.what;
		EXPECT_EQ (palette.GetClientHeight (), c.height) << c.what;
		EXPECT_EQ (palette.GetClientWidth (), width) << c.what;
	}
	// Moves the height off the 60 left by the last case, so that a report without a usable number
	// would show if it fell back to the minimum.
	palette.SetClientSize (width, 200);
	EXPECT_TRUE (CallFromPage ("ReportContentHeight"));
	EXPECT_TRUE (CallFromPage ("ReportContentHeight", GS::Ref<JS::Base> (new JS::Object (""))));
	EXPECT_EQ (palette.GetClientHeight (), 200) << "a missing height changes nothing";
}

TEST_F (ScriptUIPaletteTest, TheHeightCutIsSentAsIs)
{
	Show (AutoHeight ());
	// Show may size the panel itself; clearing the log leaves only the call made by the report.
	acstub::ClearCallLog ();
	CallFromPage ("ReportContentHeight", Number (2.9));
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("DG::Panel::SetClientSize");
	ASSERT_EQ (calls.size (), 1u);
	// 2.9 is passed on as 2, although the client height never ends below 60 in the test above. The
	// minimum is therefore applied behind SetClientSize and not by the handler.
	EXPECT_TRUE (calls[0].key.ends_with (" x 2")) << calls[0].key;
}

TEST_F (ScriptUIPaletteTest, TheNavigationLockStartsWhenThePageHasLoaded)
{
	ScriptUIOptions options;
	options.navigationDisabled = true;
	Show (options);
	// Cleared after Show, so the one call counted below comes from NotifyPageLoaded.
	acstub::ClearCallLog ();
	CallFromPage ("NotifyPageLoaded");
	EXPECT_EQ (acstub::GetCalls ("DG::Browser::DisableNavigation").size (), 1u);

	// The lock belongs to the page shown, not to the palette: default options on the next show
	// must replace the earlier request.
	Show ();
	acstub::ClearCallLog ();
	CallFromPage ("NotifyPageLoaded");
	EXPECT_TRUE (acstub::GetCalls ("DG::Browser::DisableNavigation").empty ()) << "a page shown without the lock stays free";
}

TEST_F (ScriptUIPaletteTest, OpenStateFollowsTheUserThePageAndArchicad)
{
	ScriptUIPalette& palette = Show ();
	EXPECT_TRUE (palette.IsOpen ());

	// Message 2 hides the palette and 3 brings it back. IsVisible follows both, while IsOpen keeps
	// its value so that 3 knows whether there is anything to restore.
	SendMessage (2);
	EXPECT_FALSE (palette.IsVisible ());
	EXPECT_TRUE (palette.IsOpen ()) << "hidden only while Archicad hides all palettes";
	SendMessage (3);
	EXPECT_TRUE (palette.IsVisible ());

	// After the close box the same pair of messages has nothing to restore, so 3 must not make the
	// palette visible.
	ASSERT_TRUE (acstub::ClosePalette (ScriptUIResId));
	EXPECT_FALSE (palette.IsOpen ());
	SendMessage (2);
	SendMessage (3);
	EXPECT_FALSE (palette.IsVisible ()) << "a closed palette stays closed after Archicad's hiding";

	// Message 6 opens the closed palette again, which the next steps need. Message 1 then closes
	// it while it is hidden, and the following 3 leaves it hidden.
	SendMessage (6);
	EXPECT_TRUE (palette.IsOpen ());
	SendMessage (2);
	SendMessage (1);
	EXPECT_FALSE (palette.IsOpen ()) << "Archicad closed it while all were hidden";
	SendMessage (3);
	EXPECT_FALSE (palette.IsVisible ());

	// The palette is closed at this point, so it is shown again before the page's own ClosePalette
	// can be checked.
	Show ();
	EXPECT_TRUE (CallFromPage ("ClosePalette"));
	EXPECT_FALSE (palette.IsOpen ());
}

TEST_F (ScriptUIPaletteTest, AResultSubmittedBeforeClosingIsStillCollected)
{
	Show ();
	CallFromPage ("SubmitResult", Text ("answer"));
	// Closing leaves the pending result alone; it goes when it is collected or when a new page is
	// shown.
	ASSERT_TRUE (acstub::ClosePalette (ScriptUIResId));
	EXPECT_EQ (Consume (), std::optional<std::string> ("answer"));
}

TEST_F (ScriptUIPaletteTest, HandlersAfterReleaseDoNothing)
{
	Show ();
	// Holding the object by its own reference keeps the functions alive after the palette is gone,
	// as a browser still running its page could.
	const GS::Ref<JS::Object> object = ScriptUIPalette::Instance ()->GetJavaScriptObject ();
	ScriptUIPalette::Release ();
	for (const GS::Ref<JS::Base>& item : object->GetItemArray ()) {
		// All four functions get the same text, even those that expect a number or nothing, and
		// each must still answer true.
		const GS::Ref<JS::Value> answer = GS::DynamicCast<JS::Value> (GS::DynamicCast<JS::Function> (item)->Call (Text ("late")));
		EXPECT_TRUE (answer != nullptr && answer->GetBool ());
	}
	// A late call must not create the palette anew.
	EXPECT_FALSE (ScriptUIPalette::HasInstance ());
}

TEST_F (ScriptUIPaletteTest, ShowScriptUIAppliesSizeTitleAndDefaults)
{
	// The log is cleared only here, so the zoom check at the end covers all three commands.
	acstub::ClearCallLog ();
	EXPECT_EQ (ExecuteDirectly<ShowScriptUICommand> ({ { "htmlContent", "<p>x</p>" }, { "width", 500 }, { "height", 250 }, { "title", "Pick one" } }),
			   nlohmann::json ({ { "success", true } }));
	std::optional<acstub::PaletteRecord> record = PaletteRecord ();
	ASSERT_TRUE (record.has_value ());
	EXPECT_TRUE (record->visible);
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetTitle (), GS::UniString ("Pick one"));
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetClientWidth (), 500);
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetClientHeight (), 250);
	// No "resizable" was given, so this is the default.
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetGrowType (), DG::HVGrow);

	// Width and height count only as a pair: 300 alone is dropped and the client width stays 500.
	ExecuteDirectly<ShowScriptUICommand> ({ { "htmlContent", "<p>y</p>" }, { "width", 300 } });
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetClientWidth (), 500) << "a width without a height keeps the size";
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetTitle (), GS::UniString ("Pick one")) << "no title keeps the title";

	ExecuteDirectly<ShowScriptUICommand> ({ { "htmlContent", "<p>z</p>" }, { "resizable", false }, { "zoomLevel", "big" } });
	EXPECT_EQ (ScriptUIPalette::Instance ()->GetGrowType (), DG::NoGrow);
	EXPECT_TRUE (acstub::GetCalls ("DG::Browser::SetZoomLevel").empty ()) << "a zoom level that is no number is not applied";
}

TEST_F (ScriptUIPaletteTest, TheBrowserFollowsThePalettesSize)
{
	ScriptUIOptions options;
	options.width = 400;
	options.height = 300;
	ScriptUIPalette& palette = Show (options);
	// Drops any resize caused by showing the page at 400 x 300.
	acstub::ClearCallLog ();
	palette.SetClientSize (450, 320);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("DG::Item::Resize");
	ASSERT_EQ (calls.size (), 1u);
	// Resize takes differences, not the new size: 450 - 400 = 50 and 320 - 300 = 20.
	EXPECT_EQ (calls[0].key, "50, 20");
	EXPECT_EQ (acstub::GetCalls ("DG::Panel::BeginMoveResizeItems").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("DG::Panel::EndMoveResizeItems").size (), 1u);
}

TEST (ScriptInjection, TheScriptGoesBeforeTheFirstClosingBodyTag)
{
	// Without a complete closing tag the script goes at the end, which also covers empty input and
	// "</body" with no ">". The search ignores case but the page keeps its own spelling, and of
	// two closing tags the first is used.
	const struct { const char* html; const char* expected; } cases[] = {
		{ "<p>no body</p>", "<p>no body</p>[S]" },
		{ "", "[S]" },
		{ "<html><body>x</body></html>", "<html><body>x[S]</body></html>" },
		{ "<HTML><BODY>x</BODY></HTML>", "<HTML><BODY>x[S]</BODY></HTML>" },
		{ "<body>a</Body><body>b</body>", "<body>a[S]</Body><body>b</body>" },
		{ "<body>a</body", "<body>a</body[S]" },
	};
	for (const auto& c : cases)
		EXPECT_EQ (InjectScriptBeforeBodyEnd (c.html, "[S]").ToUTF8 (), c.expected) << c.html;
}

TEST (ScriptInjection, IndicesHoldPastCharactersThatChangeLengthWhenLowerCased)
{
	// U+0130 lower-cases to two units in full Unicode; the insertion point must not move.
	const GS::UniString html (u"<p>\u0130\u0130</p></BODY>");
	// The tag starts at index 9: 3 units for the opening tag, 2 letters and 4 for the closing one.
	// An index taken from a fully lower-cased copy would be 11 and would split the tag.
	EXPECT_EQ (InjectScriptBeforeBodyEnd (html, "[S]"), GS::UniString (u"<p>\u0130\u0130</p>[S]</BODY>"));
}

}
