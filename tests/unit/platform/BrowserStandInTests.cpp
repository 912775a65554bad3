// The stand-in's browser: a headless Chromium runs the page, its calls of registered objects reach
// the handlers on the main loop, the navigation lock holds, and the viewport follows the item.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIErrors.hpp"
#include "DG/DGBrowser.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"
#include "StandIn/MainLoop.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Must match the "310" key in BrowserResources. The palette is built from it, and Evaluate sends
// it as resId to find the browser.
constexpr short BrowserPaletteId = 310;

// The fixture opens the browser as item 1, the only item in the list. Its 400 by 300 rect is also
// the starting viewport that the size test expects.
constexpr const char* BrowserResources = R"({
	"dialogs": {
		"310": { "title": "Page", "width": 400, "height": 300, "items": [ { "type": "Browser", "text": "", "rect": [0, 0, 400, 300] } ] }
	}
})";

constexpr const char* BrowserPage = R"HTML(<!DOCTYPE html><html><body>
<button id="b" onclick="window.X.F('clicked').then((v) => { window.answer = v; })">F</button>
<a id="l" href="https://example.invalid/elsewhere">away</a>
<script>window.pageTag = 'first';</script>
</body></html>)HTML";

// Goes through text both ways, as an outside client of the host would. Json::parse throws on an
// answer that is not JSON, so such an answer fails the test.
Json BrowserHostRequest (const std::string& command, const Json& parameters)
{
	return Json::parse (acstub::HandleJsonRequest (Json { { "command", command }, { "parameters", parameters } }.dump ()));
}

// Gives kind and value in one string, so a single comparison checks both. std::to_string prints
// six decimals, which makes 2.5 read "double:2.500000". A null reference gives "none", the result
// expected for both F () and F (null).
std::string BrowserKindOf (const GS::Ref<JS::Base>& argument)
{
	if (argument == nullptr)
		return "none";
	if (GS::DynamicCast<JS::Array> (argument) != nullptr)
		return "array";
	if (GS::DynamicCast<JS::Object> (argument) != nullptr)
		return "object";
	const GS::Ref<JS::Value> value = GS::DynamicCast<JS::Value> (argument);
	if (value == nullptr)
		return "other";
	switch (value->GetType ()) {
		case JS::Value::STRING:		return "string:" + value->GetString ().ToUTF8 ();
		case JS::Value::INTEGER:	return "integer:" + std::to_string (value->GetInteger ());
		case JS::Value::DOUBLE:		return "double:" + std::to_string (value->GetDouble ());
		case JS::Value::BOOL:		return value->GetBool () ? "bool:true" : "bool:false";
		default:					return "undefined";
	}
}

class BrowserStandInTest : public ::testing::Test {
protected:
	// The constructor runs before SetUp, so the resources are registered by the time the palette
	// is built from them.
	BrowserStandInTest ()
	{
		acstub::ResetStandIn ();
		const std::string rc = BrowserResources;
		const acstub::ResourceEntry entries[] = { { "Browser.rc.json", reinterpret_cast<const unsigned char*> (rc.data ()), rc.size () } };
		acstub::RegisterResources (entries, 1);
	}
	~BrowserStandInTest () override { acstub::ResetStandIn (); }

	void SetUp () override
	{
		// A skip in SetUp returns at once and the test body does not run. TearDown still does, and
		// resetting the two empty pointers there does nothing.
		if (acstub::FindBrowserProgram ().empty ())
			GTEST_SKIP () << "No Chromium found (install chromium-headless-shell or set ORVAK_CHROMIUM): the browser is not tested.";
		palette = std::make_unique<DG::Palette> (ACAPI_GetOwnResModule (), BrowserPaletteId, ACAPI_GetOwnResModule (),
												 GS::Guid ("1a2b3c4d-0000-4000-8000-00000000bb01"));
		browser = std::make_unique<DG::Browser> (*palette, 1);
		GS::Ref<JS::Object> object (new JS::Object ("X"));
		// The handler writes into the fixture through this, so the fixture's vectors must outlive
		// the browser. The true it returns is what the page's promise resolves to.
		object->AddItem (GS::Ref<JS::Base> (new JS::Function ("F", [this] (GS::Ref<JS::Base> argument) {
			kinds.push_back (BrowserKindOf (argument));
			handlerThreads.push_back (std::this_thread::get_id ());
			return GS::Ref<JS::Base> (new JS::Value (true));
		})));
		// Registered before the browser starts, as a palette's constructor does.
		ASSERT_TRUE (browser->RegisterAsynchJSObject (object));
	}

	void TearDown () override
	{
		// The browser was built on *palette, so it goes first. Resetting it here also ends it
		// before kinds and handlerThreads, which are declared after it and would otherwise be
		// destroyed earlier.
		browser.reset ();
		palette.reset ();
	}

	Json Evaluate (const std::string& expression)
	{
		return BrowserHostRequest ("Host.EvaluateInBrowser", { { "resId", BrowserPaletteId }, { "expression", expression } });
	}

	// A failed evaluation is recorded as a test failure but does not stop the test. The caller
	// then gets a null Json, as it does when the result carries no value.
	Json ValueOf (const std::string& expression)
	{
		const Json answer = Evaluate (expression);
		EXPECT_TRUE (answer.value ("succeeded", false)) << expression << ": " << answer.dump ();
		return answer.contains ("result") ? answer["result"].value ("value", Json ()) : Json ();
	}

	// Polls the page until the expression is true (navigation finishes on its own time).
	bool Eventually (const std::string& expression)
	{
		// 100 rounds with a pause of 50 ms give the page at least 5 seconds before the answer is
		// false.
		for (int i = 0; i < 100; ++i) {
			const Json answer = Evaluate (expression);
			// The success test must come first: answer is const, and operator[] on a const Json
			// needs the key to exist. Only a real true counts, so a truthy 1 keeps polling.
			if (answer.value ("succeeded", false) && answer["result"].value ("value", Json ()) == Json (true))
				return true;
			std::this_thread::sleep_for (std::chrono::milliseconds (50));
		}
		return false;
	}

	std::unique_ptr<DG::Palette> palette;
	std::unique_ptr<DG::Browser> browser;
	std::vector<std::string> kinds;
	std::vector<std::thread::id> handlerThreads;
};

}

TEST_F (BrowserStandInTest, PageCallsReachTheHandlerWithTheArgumentsKindAndResolveWithItsValue)
{
	ASSERT_TRUE (browser->LoadHTML (BrowserPage));
	struct Case { const char* call; const char* kind; };
	// The two large numbers sit on either side of the 32-bit limits: -2147483648 still fits and
	// arrives as an integer, while 2147483648 is one past the highest and arrives as a double.
	const std::vector<Case> cases = {
		{ "window.X.F ('text')", "string:text" },
		{ "window.X.F (7)", "integer:7" },
		{ "window.X.F (-2147483648)", "integer:-2147483648" },
		{ "window.X.F (2147483648)", "double:2147483648.000000" },
		{ "window.X.F (2.5)", "double:2.500000" },
		{ "window.X.F (true)", "bool:true" },
		{ "window.X.F ({ a: 1 })", "object" },
		{ "window.X.F ([1, 2])", "array" },
		{ "window.X.F (() => 1)", "object" },
		{ "window.X.F ()", "none" },
		{ "window.X.F (null)", "none" },
		{ "window.X.F ('first', 2)", "string:first" },		// only the first argument travels
	};
	for (const Case& c : cases) {
		// Clearing before each call lets the comparison below prove that the handler ran exactly
		// once, not merely that the kind turned up.
		kinds.clear ();
		EXPECT_EQ (ValueOf (c.call), Json (true)) << c.call;
		EXPECT_EQ (kinds, std::vector<std::string> { c.kind }) << c.call;
	}
	// handlerThreads is not cleared between cases, so this covers every call the table made.
	for (const std::thread::id& thread : handlerThreads)
		EXPECT_EQ (thread, std::this_thread::get_id ());		// on the main loop, never the reader

	// A click on the page's button: the handler has run when the host answers, and the page gets true.
	kinds.clear ();
	ValueOf ("document.getElementById ('b').click ()");
	EXPECT_EQ (kinds, std::vector<std::string> { "string:clicked" });
	// The page sets window.answer in a then callback, which may run after the click has been
	// answered, hence the polling.
	EXPECT_TRUE (Eventually ("window.answer === true"));
	EXPECT_EQ (acstub::GetCalls ("DG::Browser::LoadHTML").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("DG::Browser::RegisterAsynchJSObject").front ().key, "X");
}

TEST_F (BrowserStandInTest, LockedNavigationKeepsThePageWhileTheLoadItselfGoesThrough)
{
	// Locked before the first load, so the load itself is tried under the lock.
	browser->DisableNavigation ();
	ASSERT_TRUE (browser->LoadHTML (BrowserPage));
	EXPECT_EQ (ValueOf ("window.pageTag"), Json ("first"));

	ValueOf ("document.getElementById ('l').click ()");
	// A navigation would take a moment to replace the page. Without the pause the tag could still
	// read 'first' although the link had been followed.
	std::this_thread::sleep_for (std::chrono::milliseconds (300));
	EXPECT_EQ (ValueOf ("window.pageTag"), Json ("first"));
	EXPECT_EQ (ValueOf ("location.href.startsWith ('https://script-ui.invalid/')"), Json (true));

	// A later load replaces the page in spite of the lock: it is the program's, not the page's.
	ASSERT_TRUE (browser->LoadHTML ("<html><body><script>window.pageTag = 'second';</script><a id=\"l\" href=\"https://example.invalid/\">x</a></body></html>"));
	EXPECT_EQ (ValueOf ("window.pageTag"), Json ("second"));

	browser->DisableNavigation (false);
	ValueOf ("document.getElementById ('l').click ()");
	// The tag belongs to the document that set it, so undefined means another document has taken
	// its place.
	EXPECT_TRUE (Eventually ("window.pageTag === undefined"));
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("DG::Browser::DisableNavigation");
	ASSERT_EQ (calls.size (), 2u);
	// The first call passed no argument and is recorded as "true", the second passed false.
	EXPECT_EQ (calls[0].key, "true");
	EXPECT_EQ (calls[1].key, "false");
}

TEST_F (BrowserStandInTest, ViewportFollowsTheItemsSize)
{
	ASSERT_TRUE (browser->LoadHTML (BrowserPage));
	EXPECT_EQ (ValueOf ("[innerWidth, innerHeight]"), Json::array ({ 400, 300 }));
	palette->BeginMoveResizeItems ();
	// Resize takes differences, not a new size: 400 + 100 gives 500 and 300 - 50 gives 250.
	browser->Resize (100, -50);
	palette->EndMoveResizeItems ();
	EXPECT_EQ (ValueOf ("[innerWidth, innerHeight]"), Json::array ({ 500, 250 }));
}

TEST_F (BrowserStandInTest, EvaluateInBrowserAnswersClearErrors)
{
	const Json noPalette = BrowserHostRequest ("Host.EvaluateInBrowser", { { "resId", 999 }, { "expression", "1" } });
	// The default of true makes an answer without the field fail the check instead of passing as a
	// refusal.
	EXPECT_FALSE (noPalette.value ("succeeded", true));
	EXPECT_EQ (noPalette["error"].value ("code", 0), APIERR_BADID);

	// The palette is open here but nothing has been loaded, so the error must differ from that of
	// an unknown palette.
	const Json noPage = Evaluate ("1");
	EXPECT_FALSE (noPage.value ("succeeded", true));
	EXPECT_NE (noPage["error"].value ("message", std::string ()).find ("no page"), std::string::npos) << noPage.dump ();

	ASSERT_TRUE (browser->LoadHTML (BrowserPage));
	const Json thrown = Evaluate ("(() => { throw new Error ('broken'); }) ()");
	EXPECT_FALSE (thrown.value ("succeeded", true));
	EXPECT_NE (thrown["error"].value ("message", std::string ()).find ("broken"), std::string::npos) << thrown.dump ();
	// The host waits for a promise, so a rejection has to count as a failure just as a throw does.
	const Json rejected = Evaluate ("Promise.reject (new Error ('refused'))");
	EXPECT_FALSE (rejected.value ("succeeded", true));
	// Runs after two failed evaluations, so it also shows that the page can still be used after
	// them.
	EXPECT_EQ (ValueOf ("({ a: [1, 'two'] })"), Json::parse (R"({"a":[1,"two"]})"));
}

TEST_F (BrowserStandInTest, AFaultedLoadLoadsNothing)
{
	acstub::InjectFault ("DG::Browser::LoadHTML", APIERR_GENERAL);
	EXPECT_FALSE (browser->LoadHTML (BrowserPage));
	// The return value alone would not show that the page stayed out; an evaluation that finds no
	// page does.
	EXPECT_FALSE (Evaluate ("1").value ("succeeded", true));
}
