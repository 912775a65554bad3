// The headless popups, text edits, file dialogs and palette events, and the Host commands that
// act on them as the user does.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIPalettes.hpp"
#include "DG/DGDialog.hpp"
#include "DG/DGFileDialog.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/JsonInterface.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// The codes have their top bit set, so as a signed 32-bit int they are negative: 0x81060065 less
// 2^32 is -2130313115.
constexpr int BadId = -2130313115;			// 0x81060065
constexpr int BadIndex = -2130313114;		// 0x81060066
constexpr int BadParameters = -2130313112;	// 0x81060068

// Has to match the key "100" in the resources below, as DialogId has to match "200".
constexpr short PaletteId = 100;
constexpr short DialogId = 200;
constexpr const char* PaletteGuidText = "0b5e1c2d-3a4f-4b6c-8d7e-9f0a1b2c3d4e";

// Items are numbered from 1 in the order they stand here: the palette's popup is item 2 and its
// text edit item 3, while the dialog's popup is item 1.
constexpr const char* TestResources = R"({
	"dialogs": {
		"100": { "title": "Scripts", "items": [
			{ "type": "IconButton", "text": "Run" }, { "type": "PopUp", "text": "" }, { "type": "TextEdit", "text": "" } ] },
		"200": { "title": "Rows", "items": [
			{ "type": "PopUp", "text": "" }, { "type": "TextEdit", "text": "" }, { "type": "Button", "text": "Close" },
			{ "type": "LeftText", "text": "Label" } ] }
	}
})";

// Sends the command as JSON text and parses the text that comes back, so the tests take the same
// way in as an outside caller.
Json HostRequest (const std::string& command, const Json& parameters)
{
	return Json::parse (acstub::HandleJsonRequest (Json { { "command", command }, { "parameters", parameters } }.dump ()));
}

// The assertion on the first line ends only this helper, not the calling test. It also keeps the
// lines after it from reading an error out of an answer that has none.
void ExpectHostError (const Json& answer, int code, const std::string& messagePart)
{
	ASSERT_FALSE (answer["succeeded"].get<bool> ()) << answer.dump ();
	EXPECT_EQ (answer["error"]["code"], code) << answer.dump ();
	EXPECT_NE (answer["error"]["message"].get<std::string> ().find (messagePart), std::string::npos) << answer.dump ();
}

// A type of the test's own, so that the cast back from GS::Object has something to recognise.
struct Payload : GS::Object {
	explicit Payload (int value) : value (value) {}
	int value;
};

// Hears every event and writes it down, as "popup 2:3" (item: selection) and so on.
class Recorder : public DG::PanelObserver, public DG::PopUpObserver, public DG::TextEditBaseObserver, public DG::ButtonItemObserver {
public:
	// In the order the events arrive; the tests compare the whole list, so an extra event fails
	// them too.
	std::vector<std::string> events;
	// The answer PanelCloseRequested gives; false keeps the panel open.
	bool acceptClose = true;
	// Not owned. When null, a click is only written down.
	DG::ModalDialog* closeOnClick = nullptr;

	void PanelOpened () override { events.push_back ("opened"); }
	void PanelCloseRequested (bool* accepted) override
	{
		events.push_back ("close requested");
		*accepted = acceptClose;
	}
	void PopUpChanged (const DG::PopUpChangeEvent& ev) override
	{
		events.push_back ("popup " + std::to_string (ev.GetSource ()->GetIndex ()) + ":" + std::to_string (ev.GetSource ()->GetSelectedItem ()));
	}
	void TextEditChanged (const DG::TextEditChangeEvent& ev) override
	{
		events.push_back ("text " + std::to_string (ev.GetSource ()->GetIndex ()) + ":" + ev.GetSource ()->GetText ().ToUTF8 ());
	}
	void ButtonClicked (const DG::ButtonClickEvent& ev) override
	{
		events.push_back ("click " + std::to_string (ev.GetSource ()->GetIndex ()));
		// Accept is what makes the dialog's Invoke return true.
		if (closeOnClick != nullptr)
			closeOnClick->PostCloseRequest (DG::ModalDialog::Accept);
	}
};

// Appends the texts in order, "-" standing for a separator. BottomItem means a new last place when
// inserting and the last entry when setting a text, so the text lands on the entry just made.
void Fill (DG::PopUp& popUp, const std::vector<const char*>& texts)
{
	for (const char* text : texts) {
		if (std::string (text) == "-") {
			popUp.InsertSeparator (DG::PopUp::BottomItem);
		} else {
			popUp.InsertItem (DG::PopUp::BottomItem);
			popUp.SetItemText (DG::PopUp::BottomItem, GS::UniString (text));
		}
	}
}

// Joins the entries with commas and shows a separator as "-". An entry without text leaves nothing
// between its commas, so ",-,a" starts with an empty entry.
std::string Entries (const DG::PopUp& popUp)
{
	std::string result;
	for (short i = 1; i <= popUp.GetItemCount (); ++i)
		result += (i > 1 ? "," : "") + (popUp.IsSeparator (i) ? std::string ("-") : popUp.GetItemText (i).ToUTF8 ());
	return result;
}

// The resources are in place before a fixture's own dialogs are made, and the stand-in is reset
// only after they are gone.
class PopUpDialogStandInTest : public ::testing::Test {
protected:
	// Done in the constructor and not in SetUp, because a derived fixture's members are built
	// right after this body runs and before SetUp is called.
	PopUpDialogStandInTest ()
	{
		acstub::ResetStandIn ();
		const std::string rc = TestResources;
		const acstub::ResourceEntry entries[] = { { "Test.rc.json", reinterpret_cast<const unsigned char*> (rc.data ()), rc.size () } };
		acstub::RegisterResources (entries, 1);
	}
	// A base class destructor runs after the derived fixture's members are destroyed, which
	// TearDown would not wait for.
	~PopUpDialogStandInTest () override { acstub::ResetStandIn (); }
};

class PopUpPaletteStandInTest : public PopUpDialogStandInTest {
protected:
	// Declared before its items, as they are built on it and must be destroyed before it.
	DG::Palette palette { ACAPI_GetOwnResModule (), PaletteId, ACAPI_GetOwnResModule (), GS::Guid (PaletteGuidText) };
	DG::PopUp popUp { palette, 2 };
	DG::TextEdit edit { palette, 3 };
	Recorder recorder;

	void SetUp () override
	{
		palette.Attach (recorder);
		// Recorder is four observers in one; the cast names the base that is meant.
		popUp.Attach (static_cast<DG::PopUpObserver&> (recorder));
		edit.Attach (static_cast<DG::TextEditBaseObserver&> (recorder));
	}
};

}

TEST_F (PopUpPaletteStandInTest, EntriesInsertAtTopOrBottomAndKeepTheirData)
{
	EXPECT_EQ (popUp.GetItemCount (), 0);
	// Positions start at 1, so 0 means that nothing is selected.
	EXPECT_EQ (popUp.GetSelectedItem (), 0);
	Fill (popUp, { "b", "-", "c" });
	popUp.InsertItem (1);
	popUp.SetItemText (1, "a");
	EXPECT_EQ (Entries (popUp), "a,b,-,c");

	auto data = GS::NewRef<Payload> (7);
	// Position 2 is "b" at this point.
	popUp.SetItemObjectData (2, data);
	popUp.InsertSeparator (1);
	popUp.InsertItem (1);
	EXPECT_EQ (Entries (popUp), ",-,a,b,-,c");
	// Two insertions at the top have moved "b" from 2 to 4, and its data must have come along.
	auto moved = GS::DynamicCast<Payload> (popUp.GetItemObjectData (4));
	ASSERT_FALSE (moved.IsNull ());
	// The very same object, not an equal copy.
	EXPECT_EQ (moved.Get (), data.Get ());
	// Position 3 is "a", which was never given data.
	EXPECT_TRUE (popUp.GetItemObjectData (3).IsNull ());

	// Positions beyond the list are refused; reads of them answer nothing.
	popUp.InsertItem (9);
	popUp.DeleteItem (9);
	// The four entries and the two added at the top; the calls at position 9 changed nothing.
	EXPECT_EQ (popUp.GetItemCount (), 6);
	EXPECT_EQ (popUp.GetItemText (9), GS::UniString ());
	EXPECT_FALSE (popUp.IsSeparator (0));

	popUp.DeleteItem (DG::PopUp::AllItems);
	EXPECT_EQ (popUp.GetItemCount (), 0);
	EXPECT_EQ (popUp.GetSelectedItem (), 0);
	EXPECT_EQ (moved->value, 7);	// the data lives as long as someone holds it
}

TEST_F (PopUpPaletteStandInTest, SelectionFollowsItsEntryAndMovesOffADeletedOne)
{
	Fill (popUp, { "a", "b", "c", "d" });
	EXPECT_EQ (popUp.GetSelectedItem (), 1);	// the first entry of an empty popup is selected

	struct Step {
		const char* what;
		short       position;
		short       selectionBefore;
		short       selectionAfter;
	};
	// The steps share one popup and must stay in this order. The count goes from 4 to 5, 6, 5, 4
	// and 3, so the selection of entry 4 before the last deletion is the last entry only at that
	// point. A position of -1 deletes the last entry.
	const Step steps[] = {
		{ "insert", 1, 2, 3 },		// above the selection: it moves down with its entry
		{ "insert", 4, 3, 3 },		// below: unchanged
		{ "delete", 1, 3, 2 },		// above: moves up with its entry
		{ "delete", 2, 2, 2 },		// the selected one: the next entry takes its place
		{ "delete", -1, 4, 3 },		// the selected last one: the new last entry
		{ "select", 0, 2, 2 },		// out of range: ignored
		{ "select", 9, 2, 2 },
		{ "select", 3, 2, 3 },
	};
	for (const Step& step : steps) {
		// Sets the starting selection for each step, so a step depends on the earlier ones only
		// through the number of entries.
		popUp.SelectItem (step.selectionBefore);
		if (std::string (step.what) == "insert")
			popUp.InsertItem (step.position);
		else if (std::string (step.what) == "delete")
			popUp.DeleteItem (step.position);
		else
			popUp.SelectItem (step.position);
		EXPECT_EQ (popUp.GetSelectedItem (), step.selectionAfter) << step.what << " " << step.position;
	}
	EXPECT_TRUE (recorder.events.empty ()) << "changes made by code fire nothing";
	edit.SetText ("typed by code");
	EXPECT_TRUE (recorder.events.empty ());
}

TEST_F (PopUpPaletteStandInTest, HostPicksAnEntryOnceAndRefusesBadEntries)
{
	Fill (popUp, { "a", "-", "b" });
	Json answer = HostRequest ("Host.SelectPopUpItem", { { "resId", PaletteId }, { "itemIndex", 2 }, { "value", 3 } });
	ASSERT_TRUE (answer["succeeded"].get<bool> ()) << answer.dump ();
	// One event for one pick, with item 2 and entry 3; the same selection made by SelectItem in
	// code would fire none.
	EXPECT_EQ (recorder.events, std::vector<std::string> { "popup 2:3" });

	struct Case {
		short itemIndex, value;
		int code;
		const char* messagePart;
	};
	// Item 2 is the popup, whose entry 2 is the separator; item 3 is there but is a text edit. A
	// wrong entry gives BadIndex, a wrong item BadId.
	const Case cases[] = {
		{ 2, 2, BadIndex, "separator" },
		{ 2, 4, BadIndex, "no entry 4" },
		{ 2, 0, BadIndex, "no entry 0" },
		{ 3, 1, BadId, "not a popup" },
		{ 9, 1, BadId, "no item 9" },
	};
	for (const Case& c : cases)
		ExpectHostError (HostRequest ("Host.SelectPopUpItem", { { "resId", PaletteId }, { "itemIndex", c.itemIndex }, { "value", c.value } }),
						 c.code, c.messagePart);
	// Entry 1 was a good pick until now, so only the disabled state can be the reason for the
	// refusal.
	popUp.Disable ();
	ExpectHostError (HostRequest ("Host.SelectPopUpItem", { { "resId", PaletteId }, { "itemIndex", 2 }, { "value", 1 } }), BadId, "disabled");
	// No palette has the id 101.
	ExpectHostError (HostRequest ("Host.SelectPopUpItem", { { "resId", 101 }, { "itemIndex", 2 }, { "value", 1 } }), BadId, "101");
	// 70000 does not fit a short. It has to be refused as a parameter, since cut down to 16 bits
	// it would turn into 4464.
	ExpectHostError (HostRequest ("Host.SelectPopUpItem", { { "resId", PaletteId }, { "itemIndex", 2 }, { "value", 70000 } }), BadParameters, "value");
	EXPECT_EQ (recorder.events.size (), 1u) << "refused picks fire nothing";
	// Still the entry of the one accepted pick.
	EXPECT_EQ (popUp.GetSelectedItem (), 3);
}

TEST_F (PopUpPaletteStandInTest, GetPalettesShowsEntriesSelectionAndEnabledState)
{
	Fill (popUp, { "a", "-", "Reload scripts..." });
	popUp.SelectItem (3);
	edit.Disable ();
	Json palettes = HostRequest ("Host.GetPalettes", Json::object ())["result"]["palettes"];
	ASSERT_EQ (palettes.size (), 1u);
	// The JSON array counts from 0, so items[1] is item 2, the popup, and items[2] the text edit.
	const Json& items = palettes[0]["items"];
	// A separator is listed with an empty text, so the flag is what tells it from an entry without
	// text.
	EXPECT_EQ (items[1]["entries"], Json::parse (R"([{"text":"a","separator":false},{"text":"","separator":true},
		{"text":"Reload scripts...","separator":false}])"));
	EXPECT_EQ (items[1]["selection"], 3);
	EXPECT_TRUE (items[0]["enabled"].get<bool> ());
	EXPECT_FALSE (items[2]["enabled"].get<bool> ());
	// Only a popup has entries; for other items the key is left out, not given as an empty list.
	EXPECT_FALSE (items[2].contains ("entries"));
}

TEST_F (PopUpPaletteStandInTest, ShowingAHiddenPaletteOpensItAndTheCloseBoxAsksFirst)
{
	palette.Show ();
	palette.Show ();
	EXPECT_EQ (recorder.events, std::vector<std::string> { "opened" }) << "only a hidden palette opens";

	// The observer turns the close down. The command still succeeds, and its answer says the
	// palette is visible.
	recorder.acceptClose = false;
	Json answer = HostRequest ("Host.ClosePalette", { { "resId", PaletteId } });
	EXPECT_EQ (answer["result"]["visible"], true) << answer.dump ();
	EXPECT_TRUE (palette.IsVisible ());

	recorder.acceptClose = true;
	answer = HostRequest ("Host.ClosePalette", { { "resId", PaletteId } });
	EXPECT_EQ (answer["result"]["visible"], false) << answer.dump ();
	EXPECT_FALSE (palette.IsVisible ());

	// A hidden palette has no close box to press.
	HostRequest ("Host.ClosePalette", { { "resId", PaletteId } });
	// Three close commands but two requests: the one sent while the palette was hidden never
	// reached the observer.
	EXPECT_EQ (recorder.events, (std::vector<std::string> { "opened", "close requested", "close requested" }));
	// Shown again after being closed, it counts as opened again.
	palette.Show ();
	EXPECT_EQ (recorder.events.back (), "opened");
	ExpectHostError (HostRequest ("Host.ClosePalette", { { "resId", 101 } }), BadId, "101");
}

namespace {

// The callback is a plain function and cannot capture, so it shares these two with the test
// through the namespace. The test sets both before it registers the callback.
bool paletteShownByCallback = false;
std::vector<Int32> paletteMessages;

// Writes down each message and returns 17 for message 4, a value the test can recognise in the
// Host's answer.
GSErrCode TestPaletteCallback (Int32, API_PaletteMessageID message, std::intptr_t param)
{
	paletteMessages.push_back (message);
	// For this message the parameter carries the address of a bool, which the callback fills with
	// its answer.
	if (message == APIPalMsg_IsPaletteVisible)
		*reinterpret_cast<bool*> (param) = paletteShownByCallback;
	return message == 4 ? 17 : NoError;
}

}

TEST_F (PopUpDialogStandInTest, PaletteMessagesReachTheRegisteredCallback)
{
	// The list outlives a test, so what an earlier run left must go first.
	paletteMessages.clear ();
	paletteShownByCallback = true;
	ASSERT_EQ (ACAPI_RegisterModelessWindow (1, TestPaletteCallback, 0x3F7, APIGuidFromString (PaletteGuidText)), NoError);

	// Before the palette is made only its guid names it.
	ExpectHostError (HostRequest ("Host.SendPaletteMessage", { { "resId", PaletteId }, { "message", 7 } }), BadId, "guid");
	Json answer = HostRequest ("Host.SendPaletteMessage",
							   { { "resId", PaletteId }, { "message", 7 }, { "guid", "{" + std::string (PaletteGuidText) + "}" } });
	// Message 7 asks for visibility, so the answer is the bool the callback wrote and not its
	// return value. The guid is taken with braces here and was registered without them.
	EXPECT_EQ (answer["result"], Json ({ { "visible", true } })) << answer.dump ();
	ExpectHostError (HostRequest ("Host.SendPaletteMessage", { { "resId", PaletteId }, { "message", 7 }, { "guid", "nope" } }),
					 BadParameters, "guid");
	// Well formed, but no callback is registered under it, hence BadId and not BadParameters.
	ExpectHostError (HostRequest ("Host.SendPaletteMessage",
								  { { "resId", PaletteId }, { "message", 7 }, { "guid", "11111111-2222-4333-8444-555555555555" } }),
					 BadId, "callback");

	DG::Palette palette (ACAPI_GetOwnResModule (), PaletteId, ACAPI_GetOwnResModule (), GS::Guid (PaletteGuidText));
	// Now that the palette exists, its id alone is enough to find the callback.
	answer = HostRequest ("Host.SendPaletteMessage", { { "resId", PaletteId }, { "message", 4 } });
	EXPECT_EQ (answer["result"], Json ({ { "result", 17 } })) << answer.dump ();
	// Just the two accepted messages; the refused requests did not get as far as the callback.
	EXPECT_EQ (paletteMessages, (std::vector<Int32> { 7, 4 }));
}

TEST_F (PopUpDialogStandInTest, ScriptedTurnPicksThenTypesThenClicks)
{
	// Declared before its items, which are built on it.
	DG::ModalDialog dialog (ACAPI_GetOwnResModule (), DialogId, ACAPI_GetOwnResModule ());
	DG::PopUp popUp (dialog, 1);
	DG::TextEdit edit (dialog, 2);
	DG::Button close (dialog, 3);
	Recorder recorder;
	// Without this the scripted click on Close would be recorded but would not end the dialog with
	// Accept.
	recorder.closeOnClick = &dialog;
	dialog.Attach (recorder);
	popUp.Attach (static_cast<DG::PopUpObserver&> (recorder));
	edit.Attach (static_cast<DG::TextEditBaseObserver&> (recorder));
	close.Attach (recorder);
	// Gives "(unassigned)" position 1, "a" 2, the separator 3 and "b" 4.
	Fill (popUp, { "(unassigned)", "a", "-", "b" });

	// A pick the dialog refuses (a separator, a missing entry) is left out; the rest go on.
	Json answer = HostRequest ("Host.ScriptDialogClicks", Json::parse (R"({"resId": 200, "items": [3],
		"texts": [{"itemIndex": 2, "text": "Mine"}],
		"selections": [{"itemIndex": 1, "value": 3}, {"itemIndex": 1, "value": 4}, {"itemIndex": 1, "value": 9}]})"));
	ASSERT_TRUE (answer["succeeded"].get<bool> ()) << answer.dump ();
	// The script was stored by the request above and plays only now, while the dialog runs.
	EXPECT_TRUE (dialog.Invoke ());
	// Picks come first, then texts, then clicks, whatever their order in the request, which names
	// the clicks first. Of the picks 3, 4 and 9 only 4 is a real entry.
	EXPECT_EQ (recorder.events, (std::vector<std::string> { "opened", "popup 1:4", "text 2:Mine", "click 3" }));

	const Json dialogs = HostRequest ("Host.GetDialogs", Json::object ())["result"]["dialogs"];
	ASSERT_EQ (dialogs.size (), 1u);
	// The record shows the state the user's turn left: entry 4 selected, and the typed text in the
	// next item.
	EXPECT_EQ (dialogs[0]["items"][0]["selection"], 4);
	EXPECT_EQ (dialogs[0]["items"][0]["entries"].size (), 4u);
	EXPECT_EQ (dialogs[0]["items"][1]["text"], "Mine");

	// No clicks: nothing closes the dialog, so the user is taken to have cancelled it.
	recorder.events.clear ();
	// The dialog object is used a second time, so its popup still has the four entries and pick 2
	// is "a".
	HostRequest ("Host.ScriptDialogClicks", Json::parse (R"({"resId": 200, "items": [], "selections": [{"itemIndex": 1, "value": 2}]})"));
	EXPECT_FALSE (dialog.Invoke ());
	// The pick was made all the same, although the dialog ended as cancelled.
	EXPECT_EQ (recorder.events, (std::vector<std::string> { "opened", "popup 1:2" }));

	// Bad scripts are turned down when they are sent, not when a dialog runs: here a selection
	// that is a number, below one that has no value.
	ExpectHostError (HostRequest ("Host.ScriptDialogClicks", Json::parse (R"({"resId": 200, "items": [3], "selections": [1]})")),
					 BadParameters, "selections");
	ExpectHostError (HostRequest ("Host.ScriptDialogClicks", Json::parse (R"({"resId": 200, "items": [3], "selections": [{"itemIndex": 1}]})")),
					 BadParameters, "value");
}

TEST_F (PopUpDialogStandInTest, FileDialogsTakeTheScriptedAnswerAndAreRecorded)
{
	// Builds and runs the same dialog each time; only the type and the scripted answer differ. The
	// paths are collected whether or not a file was chosen, so a cancelled dialog must report
	// none.
	auto invoke = [] (DG::FileDialog::Type type, std::vector<std::string>* paths) {
		DG::FileDialog dialog (type);
		dialog.SetTitle ("Add scripts");
		dialog.SetOKButtonText ("Add");
		FTM::FileTypeGroup group { "Python Script", {} };
		group.types.Push (FTM::FileType { "Python Script", "py", 0x20202020, 0x20202020 });
		dialog.AddFilter (group);
		const bool chosen = dialog.Invoke ();
		for (UIndex i = 0; i < dialog.GetSelectionCount (); ++i)
			paths->push_back (dialog.GetSelectedFile (i).ToDisplayText ().ToUTF8 ());
		return chosen;
	};

	const Json twoPaths = Json::parse (R"({"paths": ["/tmp/a.py", "/tmp/b.py"]})");
	// Each call queues one answer, and each file dialog takes the next: two with paths, then a
	// cancel.
	HostRequest ("Host.ScriptFileDialog", twoPaths);
	HostRequest ("Host.ScriptFileDialog", twoPaths);
	HostRequest ("Host.ScriptFileDialog", Json::parse (R"({"cancel": true})"));
	struct Case {
		DG::FileDialog::Type type;
		bool chosen;
		std::vector<std::string> paths;
	};
	const Case cases[] = {
		{ DG::FileDialog::OpenMultiFile, true, { "/tmp/a.py", "/tmp/b.py" } },
		{ DG::FileDialog::OpenFile, true, { "/tmp/a.py" } },	// a single-file dialog takes the first
		{ DG::FileDialog::OpenMultiFile, false, {} },			// cancelled
		{ DG::FileDialog::OpenMultiFile, false, {} },			// unscripted
	};
	// The order has to match the queue. The fourth dialog finds it empty and behaves as if
	// cancelled.
	for (const Case& c : cases) {
		std::vector<std::string> paths;
		EXPECT_EQ (invoke (c.type, &paths), c.chosen);
		EXPECT_EQ (paths, c.paths);
	}

	const Json dialogs = HostRequest ("Host.GetDialogs", Json::object ())["result"]["dialogs"];
	ASSERT_EQ (dialogs.size (), 4u);
	// Json keeps the order of its keys and compares by it, so they must stand in the order the
	// Host writes them.
	EXPECT_EQ (dialogs[0], Json::parse (R"({"kind":"file","title":"Add scripts","okButtonText":"Add","type":1,
		"filters":[{"name":"Python Script","extensions":["py"]}],"paths":["/tmp/a.py","/tmp/b.py"],"response":1})"));
	// The response is 1 for a chosen file and 2 when the dialog ends without one.
	EXPECT_EQ (dialogs[3]["response"], 2);
	EXPECT_EQ (dialogs[3]["paths"], Json::array ());

	// An answer is either at least one non-empty path or a true cancel: an empty list, an empty or
	// non-text path, a false cancel, both at once and neither are all refused.
	for (const char* bad : { R"({"paths": []})", R"({"paths": [""]})", R"({"paths": [3]})", R"({"cancel": false})",
							 R"({"cancel": true, "paths": ["/tmp/a.py"]})", "{}" })
		EXPECT_EQ (HostRequest ("Host.ScriptFileDialog", Json::parse (bad))["error"]["code"], BadParameters) << bad;
}
