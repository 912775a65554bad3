// Palette sizing in the headless DG: client size, minimum, grow type, the PanelResized event,
// item rectangles and the user's drag of a palette's corner through the Host commands.
#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"
#include "DG/DGState.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Resource id 300 carries a client size, id 301 has none. The tests use the pair to compare a
// palette with stated sizes against one left at the defaults.
constexpr short SizedId = 300;
constexpr short UnsizedId = 301;
// The reply holds the code as a signed 32-bit number, so the hex value 2164654984 less 4294967296
// gives -2130312312.
constexpr int RefusedCommand = -2130312312;		// 0x81060388

// Two omissions matter here: item 2 of dialog 300 has no rect and dialog 301 has no width or
// height. The first test expects 0 for each of them, so filling them in would break it.
constexpr const char* SizeResources = R"({
	"dialogs": {
		"300": { "title": "Sized", "width": 400, "height": 300, "items": [
			{ "type": "Browser", "text": "", "rect": [0, 0, 400, 300] }, { "type": "Button", "text": "OK" } ] },
		"301": { "title": "Unsized", "items": [ { "type": "Button", "text": "OK" } ] }
	}
})";

Json SizeHostRequest (const std::string& command, const Json& parameters)
{
	return Json::parse (acstub::HandleJsonRequest (Json { { "command", command }, { "parameters", parameters } }.dump ()));
}

// Keeps the change of each event, not the resulting size, in order of arrival. Clearing changes
// leaves source alone, so source still names the sender of the last event afterwards.
class SizeRecorder : public DG::PanelObserver {
public:
	std::vector<std::pair<short, short>> changes;
	DG::Panel* source = nullptr;
	void PanelResized (const DG::PanelResizeEvent& ev) override
	{
		changes.push_back ({ ev.GetHorizontalChange (), ev.GetVerticalChange () });
		source = ev.GetSource ();
	}
};

class PaletteSizeTest : public ::testing::Test {
protected:
	// The resources are registered in the constructor and not in SetUp because a derived fixture
	// builds its palette member right after this body, before SetUp runs. Registering later would
	// leave that palette to be built without them.
	PaletteSizeTest ()
	{
		acstub::ResetStandIn ();
		const std::string rc = SizeResources;
		const acstub::ResourceEntry entries[] = { { "Size.rc.json", reinterpret_cast<const unsigned char*> (rc.data ()), rc.size () } };
		acstub::RegisterResources (entries, 1);
	}
	// Members of a derived fixture are destroyed before this base destructor runs, so the reset
	// comes after the palette is gone.
	~PaletteSizeTest () override { acstub::ResetStandIn (); }
};

class SizedPaletteTest : public PaletteSizeTest {
protected:
	DG::Palette palette { ACAPI_GetOwnResModule (), SizedId, ACAPI_GetOwnResModule (), GS::Guid ("1a2b3c4d-0000-4000-8000-00000000aa01") };
	// Built from palette, so it has to stay declared after it. Item numbers start at 1, which
	// makes this the Browser item of dialog 300.
	DG::Item browser { palette, 1 };
	SizeRecorder recorder;

	// Attaching after construction keeps anything that building the palette might send out of the
	// recorded changes.
	void SetUp () override { palette.Attach (recorder); }
};

}

TEST_F (SizedPaletteTest, ResourceGivesClientSizeAndItemRectangles)
{
	EXPECT_EQ (palette.GetClientWidth (), 400);
	EXPECT_EQ (palette.GetClientHeight (), 300);
	EXPECT_EQ (browser.GetWidth (), 400);
	EXPECT_EQ (browser.GetHeight (), 300);
	DG::Item button (palette, 2);
	EXPECT_EQ (button.GetWidth (), 0);

	DG::Palette unsized (ACAPI_GetOwnResModule (), UnsizedId, ACAPI_GetOwnResModule (), GS::Guid ("1a2b3c4d-0000-4000-8000-00000000aa02"));
	EXPECT_EQ (unsized.GetClientWidth (), 0);
	EXPECT_EQ (unsized.GetClientHeight (), 0);
	EXPECT_EQ (unsized.GetGrowType (), DG::NoGrow);
}

TEST_F (SizedPaletteTest, SetClientSizeKeepsTheMinimumAndFiresOnlyOnAChange)
{
	palette.SetMinClientSize (160, 60);
	// The cases form a chain on one palette, each starting from the size the last one left. The
	// third goes from 500 x 250 to 160 x 60, hence -340 and -190; the last goes from 60 to 32767
	// in height, hence 32707. Reordering them changes the expected events.
	struct Case { short width, height, expectedWidth, expectedHeight; std::vector<std::pair<short, short>> changes; };
	const std::vector<Case> cases = {
		{ 400, 300, 400, 300, {} },						// the same size: nothing fires
		{ 500, 250, 500, 250, { { 100, -50 } } },
		{ 100, 20, 160, 60, { { -340, -190 } } },		// below the minimum: kept at it
		{ 160, 60, 160, 60, {} },
		{ -5, 32767, 160, 32767, { { 0, 32707 } } },
	};
	for (const Case& c : cases) {
		recorder.changes.clear ();
		palette.SetClientSize (c.width, c.height, DG::TopLeft, DG::NoAnimation);
		EXPECT_EQ (palette.GetClientWidth (), c.expectedWidth) << c.width << " x " << c.height;
		EXPECT_EQ (palette.GetClientHeight (), c.expectedHeight) << c.width << " x " << c.height;
		EXPECT_EQ (recorder.changes, c.changes) << c.width << " x " << c.height;
	}
	EXPECT_EQ (recorder.source, &palette);
	// The log holds calls, not changes: the first one is there although it asked for the size the
	// palette already had and fired no event.
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("DG::Panel::SetClientSize");
	ASSERT_FALSE (calls.empty ());
	EXPECT_EQ (calls.front ().key, "400 x 300");
}

TEST_F (SizedPaletteTest, AFailedSetClientSizeChangesNothing)
{
	// The test reads no result from SetClientSize, so the failure shows only in the unchanged
	// width and the missing event.
	acstub::InjectFault ("DG::Panel::SetClientSize", APIERR_GENERAL);
	palette.SetClientSize (500, 500);
	EXPECT_EQ (palette.GetClientWidth (), 400);
	EXPECT_TRUE (recorder.changes.empty ());
}

TEST_F (SizedPaletteTest, ItemResizeCallsTheHookInsideTheBracket)
{
	std::vector<std::string> seen;
	// The hook sits on the state of item 1 and sees the size after the change: 400 - 100 and 300 +
	// 20 give "300 x 320".
	palette.State ().FindItem (1)->resized = [&] (DG::ItemState& item) {
		seen.push_back (std::to_string (item.width) + " x " + std::to_string (item.height));
	};
	palette.BeginMoveResizeItems ();
	// Resize and Move take differences, not target values. Move shifts the item from 0, 0 to 5, 7
	// and leaves seen with its single entry, so a move does not count as a resize.
	browser.Resize (-100, 20);
	browser.Resize (0, 0);		// no change: no hook
	browser.Move (5, 7);
	palette.EndMoveResizeItems ();
	EXPECT_EQ (seen, (std::vector<std::string> { "300 x 320" }));
	EXPECT_EQ (palette.State ().FindItem (1)->x, 5);
	EXPECT_EQ (palette.State ().FindItem (1)->y, 7);
	EXPECT_EQ (acstub::GetCalls ("DG::Panel::BeginMoveResizeItems").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("DG::Panel::EndMoveResizeItems").size (), 1u);

	browser.Resize (-1000, -1000);		// an item never gets a negative size
	EXPECT_EQ (browser.GetWidth (), 0);
	EXPECT_EQ (browser.GetHeight (), 0);
}

TEST_F (SizedPaletteTest, UserResizeFollowsTheGrowTypeAndFiresPanelResized)
{
	palette.SetMinClientSize (160, 60);
	// Plays the user's drag through the JSON command, which takes the wanted client size in full,
	// unlike the item calls that take differences.
	const auto resize = [] (short width, short height) {
		return SizeHostRequest ("Host.ResizePalette", { { "resId", SizedId }, { "clientWidth", width }, { "clientHeight", height } });
	};
	Json answer = resize (500, 400);
	EXPECT_FALSE (answer["succeeded"].get<bool> ()) << "a hidden palette shows no corner to drag: " << answer.dump ();

	palette.Show ();
	// Each case starts from the size left before it. Asking for 500 x 350 fails under HGrow
	// because the height would go from 300 to 350, yet passes under VGrow because the width is
	// already 500. A request below the minimum is accepted and held at 160 x 60.
	struct Case { short growType, width, height; bool accepted; short expectedWidth, expectedHeight; };
	const std::vector<Case> cases = {
		{ DG::NoGrow, 500, 300, false, 400, 300 },
		{ DG::NoGrow, 400, 300, true, 400, 300 },		// no change asks nothing of the grow type
		{ DG::HGrow, 500, 300, true, 500, 300 },
		{ DG::HGrow, 500, 350, false, 500, 300 },
		{ DG::VGrow, 500, 350, true, 500, 350 },
		{ DG::HVGrow, 10, 10, true, 160, 60 },
	};
	for (const Case& c : cases) {
		palette.SetGrowType (c.growType);
		recorder.changes.clear ();
		answer = resize (c.width, c.height);
		EXPECT_EQ (answer["succeeded"].get<bool> (), c.accepted) << answer.dump ();
		if (!c.accepted) {
			EXPECT_EQ (answer["error"]["code"], RefusedCommand) << answer.dump ();
			EXPECT_TRUE (recorder.changes.empty ());
		}
		EXPECT_EQ (palette.GetClientWidth (), c.expectedWidth) << answer.dump ();
		EXPECT_EQ (palette.GetClientHeight (), c.expectedHeight) << answer.dump ();
	}
	// The list was cleared before each case, so it holds just the last resize: 160 - 500 and 60 -
	// 350.
	EXPECT_EQ (recorder.changes, (std::vector<std::pair<short, short>> { { -340, -290 } }));

	const Json palettes = SizeHostRequest ("Host.GetPalettes", Json::object ())["result"]["palettes"];
	ASSERT_EQ (palettes.size (), 1u);
	EXPECT_EQ (palettes[0]["title"], "Sized");
	EXPECT_EQ (palettes[0]["clientWidth"], 160);
	EXPECT_EQ (palettes[0]["clientHeight"], 60);
	EXPECT_EQ (palettes[0]["growType"], DG::HVGrow);
}

TEST (GSRefCounter, CountedRefIsTheSameSharedReference)
{
	// A reference with GS::Counter and one without convert both ways and share one object: a write
	// through plain is read through counted, and a cast back from the base type yields the same
	// address.
	struct Thing : GS::Object { int value = 7; };
	GS::Ref<Thing, GS::Counter> counted = GS::NewRef<Thing> ();
	GS::Ref<Thing> plain = counted;
	GS::Ref<GS::Object, GS::Counter> base = counted;
	EXPECT_TRUE (plain == counted);
	EXPECT_TRUE (base == counted);
	plain->value = 9;
	EXPECT_EQ (counted->value, 9);
	GS::Ref<Thing, GS::Counter> back = GS::DynamicCast<Thing> (base);
	EXPECT_EQ (back.Get (), counted.Get ());
	counted = nullptr;
	EXPECT_EQ (plain->value, 9);		// the others still hold it
}
