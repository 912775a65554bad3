// Headless dialogs: panels are built from the dialog resources, recorded in the journal, and
// driven by the scripted user instead of a person.
#include "DG/DGState.hpp"
#include "DG/DGAlert.hpp"
#include "ACAPI/APIErrors.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>

namespace DG {

ItemObserver::~ItemObserver () = default;
void ButtonItemObserver::ButtonClicked (const ButtonClickEvent&) {}
PanelObserver::~PanelObserver () = default;

// Skips items that already hold this observer, so attaching twice does not deliver a click twice.
// Item::Attach makes no such check.
void CompoundItemObserver::AttachToAllItems (Panel& panel)
{
	for (ItemState& item : panel.State ().items)
		if (std::find (item.observers.begin (), item.observers.end (), this) == item.observers.end ())
			item.observers.push_back (this);
}

// The cast gives the base pointer type that the list stores, so that the comparison finds the same
// address that was attached.
void CompoundItemObserver::DetachFromAllItems (Panel& panel)
{
	for (ItemState& item : panel.State ().items)
		std::erase (item.observers, static_cast<ItemObserver*> (this));
}

// An unknown or disabled item ignores the click; visibility is not looked at. The observers are
// copied first because a handler may attach or detach while the loop runs, so a change made by one
// takes effect from the next click. Observers that are not button observers are passed over.
void ClickItem (PanelState& panel, short index)
{
	ItemState* item = panel.FindItem (index);
	if (item == nullptr || !item->enabled)
		return;
	ButtonClickEvent event (item->item);
	std::vector<ItemObserver*> observers = item->observers;
	for (ItemObserver* observer : observers)
		if (auto* buttonObserver = dynamic_cast<ButtonItemObserver*> (observer))
			buttonObserver->ButtonClicked (event);
}

// Copies title, size and items from the dialog resource under the app mutex. Throws when the id is
// unknown or the module is not the add-on's own, so a constructed panel has a resource behind it.
Panel::Panel (GSResModule resModule, short resId, GSResModule, const char* kind) :
	state (std::make_shared<PanelState> ())
{
	acstub::Call ("DG::Panel", std::to_string (resId));
	state->kind = kind;
	state->resId = resId;
	std::lock_guard lock (acstub::TheApp ().mutex);
	const auto& dialogs = acstub::TheApp ().resources.dialogs;
	auto dialog = dialogs.find (resId);
	if (dialog == dialogs.end () || resModule != ACAPI_GetOwnResModule ())
		throw GS::Exception ("Dialog resource not found");
	state->title = dialog->second.title;
	state->clientWidth = dialog->second.width;
	state->clientHeight = dialog->second.height;
	for (const acstub::DialogItemRecord& item : dialog->second.items) {
		ItemState itemState { item.index, item.type, item.text };
		// An item without a rectangle in the resource keeps 0 for its position and size.
		auto rect = dialog->second.itemRects.find (item.index);
		if (rect != dialog->second.itemRects.end ()) {
			itemState.x = rect->second.x;
			itemState.y = rect->second.y;
			itemState.width = rect->second.width;
			itemState.height = rect->second.height;
		}
		state->items.push_back (std::move (itemState));
	}
}

Panel::~Panel () = default;

short Panel::GetResourceId () const { return state->resId; }
GS::UniString Panel::GetTitle () const { return GS::UniString (state->title.c_str ()); }
void Panel::SetTitle (const GS::UniString& title) { state->title = title.ToUTF8 (); }
// An observer attached twice hears each event twice; Detach removes both entries.
void Panel::Attach (PanelObserver& observer) { state->observers.push_back (&observer); }
void Panel::Detach (PanelObserver& observer) { std::erase (state->observers, &observer); }

namespace {

std::string DgSizeText (short width, short height)
{
	return std::to_string (width) + " x " + std::to_string (height);
}

// The sum arrives as an int, so it cannot wrap before it is limited: 32000 + 1000 gives 32767, and
// 20 - 50 gives 0.
short DgClampToShort (int value)
{
	return static_cast<short> (std::clamp (value, 0, 32767));
}

}

// With a minimum of 300 x 200 and a current size of 400 x 300, asking for 250 x 350 gives 300 x
// 350 and an event with the changes -100 and 50. The new size is stored before the observers run,
// so they read it from the panel, and a nested request for the same size ends at the early return.
void ResizePanel (Panel& panel, short width, short height)
{
	PanelState& state = panel.State ();
	const short newWidth = std::max<short> ({ width, state.minClientWidth, 0 });
	const short newHeight = std::max<short> ({ height, state.minClientHeight, 0 });
	if (newWidth == state.clientWidth && newHeight == state.clientHeight)
		return;
	const PanelResizeEvent event (&panel, static_cast<short> (newWidth - state.clientWidth),
								  static_cast<short> (newHeight - state.clientHeight));
	state.clientWidth = newWidth;
	state.clientHeight = newHeight;
	for (PanelObserver* observer : std::vector<PanelObserver*> (state.observers))
		observer->PanelResized (event);
}

// A fault injected through the journal call leaves the old value in place; the other setters that
// test the result of Call do the same.
void Panel::SetGrowType (short growType)
{
	if (acstub::Call ("DG::Panel::SetGrowType", std::to_string (growType)) == NoError)
		state->growType = growType;
}

short Panel::GetGrowType () const { return state->growType; }

void Panel::SetMinClientSize (short width, short height)
{
	if (acstub::Call ("DG::Panel::SetMinClientSize", DgSizeText (width, height)) != NoError)
		return;
	// The current size is left alone. The minimum takes effect at the next ResizePanel, where even
	// a request for the present size can then enlarge the panel.
	state->minClientWidth = std::max<short> (width, 0);
	state->minClientHeight = std::max<short> (height, 0);
}

// Headless panels have no screen position, so the fix point and the animation only go to the log.
void Panel::SetClientSize (short width, short height, short fixPoint, short animation)
{
	if (acstub::Call ("DG::Panel::SetClientSize", DgSizeText (width, height)) != NoError)
		return;
	(void) fixPoint;
	(void) animation;
	// The grow type is not consulted here: it limits the user's resize in ResizePalette, not the
	// program's own.
	ResizePanel (*this, width, height);
}

short Panel::GetClientWidth () const { return state->clientWidth; }
short Panel::GetClientHeight () const { return state->clientHeight; }

void Panel::BeginMoveResizeItems ()
{
	acstub::Call ("DG::Panel::BeginMoveResizeItems", std::to_string (state->resId));
	++state->moveResizeDepth;
}

// An End without its Begin leaves the depth at 0. Item::Move and Item::Resize do not look at the
// depth; they apply at once.
void Panel::EndMoveResizeItems ()
{
	acstub::Call ("DG::Panel::EndMoveResizeItems", std::to_string (state->resId));
	if (state->moveResizeDepth > 0)
		--state->moveResizeDepth;
}

// Enters itself in the panel's record so that ClickItem can name it in the event. With two Items
// on one index the later one is named. For an index the panel lacks, setters do nothing and
// getters answer empty, false or 0.
Item::Item (Panel& panel, short index) : panel (&panel), index (index)
{
	if (ItemState* item = panel.State ().FindItem (index))
		item->item = this;
}

// Clears the entry only if it is still this object, as a later Item on the same index may have
// replaced it. The panel must outlive its items, since its state is used here.
Item::~Item ()
{
	if (ItemState* item = panel->State ().FindItem (index))
		if (item->item == this)
			item->item = nullptr;
}

GS::UniString Item::GetText () const
{
	ItemState* item = panel->State ().FindItem (index);
	return item != nullptr ? GS::UniString (item->text.c_str ()) : GS::UniString ();
}

// Changes the record without telling the item's observers.
void Item::SetText (const GS::UniString& text)
{
	if (ItemState* item = panel->State ().FindItem (index))
		item->text = text.ToUTF8 ();
}

void Item::Enable () { if (ItemState* item = panel->State ().FindItem (index)) item->enabled = true; }
void Item::Disable () { if (ItemState* item = panel->State ().FindItem (index)) item->enabled = false; }
bool Item::IsEnabled () const { ItemState* item = panel->State ().FindItem (index); return item != nullptr && item->enabled; }
void Item::Show () { if (ItemState* item = panel->State ().FindItem (index)) item->visible = true; }
void Item::Hide () { if (ItemState* item = panel->State ().FindItem (index)) item->visible = false; }

// A size that stays the same after clamping does not reach the resized callback: an item of width
// 0 shrunk by 10 stays at 0 and nothing is called.
void Item::Resize (short hGrow, short vGrow)
{
	if (acstub::Call ("DG::Item::Resize", std::to_string (hGrow) + ", " + std::to_string (vGrow)) != NoError)
		return;
	ItemState* item = panel->State ().FindItem (index);
	if (item == nullptr)
		return;
	const short newWidth = DgClampToShort (item->width + hGrow);
	const short newHeight = DgClampToShort (item->height + vGrow);
	if (newWidth == item->width && newHeight == item->height)
		return;
	item->width = newWidth;
	item->height = newHeight;
	if (item->resized)
		item->resized (*item);
}

void Item::Move (short dx, short dy)
{
	if (acstub::Call ("DG::Item::Move", std::to_string (dx) + ", " + std::to_string (dy)) != NoError)
		return;
	if (ItemState* item = panel->State ().FindItem (index)) {
		// Unlike a size, a position may be negative, so the whole range of short is allowed. The
		// sum is made in int and clamped before it is narrowed. The resized callback is not called
		// for a move.
		item->x = static_cast<short> (std::clamp (item->x + dx, -32768, 32767));
		item->y = static_cast<short> (std::clamp (item->y + dy, -32768, 32767));
	}
}

short Item::GetWidth () const { ItemState* item = panel->State ().FindItem (index); return item != nullptr ? item->width : 0; }
short Item::GetHeight () const { ItemState* item = panel->State ().FindItem (index); return item != nullptr ? item->height : 0; }

void Item::Attach (ItemObserver& observer)
{
	if (ItemState* item = panel->State ().FindItem (index))
		item->observers.push_back (&observer);
}

void Item::Detach (ItemObserver& observer)
{
	if (ItemState* item = panel->State ().FindItem (index))
		std::erase (item->observers, &observer);
}

void IconButton::SetIcon (const Icon& icon)
{
	if (ItemState* item = panel->State ().FindItem (index)) {
		item->iconId = icon.GetId ();
		// The id is also written as the item's text, which puts it into Snapshot and so into the
		// dialog records; GetText returns it too.
		item->text = "icon:" + std::to_string (icon.GetId ());
	}
}

Icon IconButton::GetIcon () const
{
	ItemState* item = panel->State ().FindItem (index);
	return Icon (ACAPI_GetOwnResModule (), item != nullptr ? item->iconId : 0);
}

ModalDialog::ModalDialog (GSResModule resModule, short resId, GSResModule dialogIconResModule) :
	Panel (resModule, resId, dialogIconResModule, "modal")
{
}

ModalDialog::~ModalDialog () = default;

// Runs the dialog to its end in one call: takes a script, tells the observers it opened, plays the
// user's turn, tells them it closed, then records the outcome. The answer is true just for Accept.
// If an observer throws, no record is written.
bool ModalDialog::Invoke ()
{
	acstub::Call ("DG::ModalDialog::Invoke", std::to_string (state->resId));
	// With nothing scripted, the user clicks item 1 and does nothing else.
	acstub::ScriptedDialog script { state->resId, { 1 }, {}, {} };
	{
		std::lock_guard lock (acstub::TheApp ().mutex);
		auto& scripts = acstub::TheApp ().scriptedDialogs;
		// The first queued script for this dialog wins, and one with resId 0 fits whichever dialog
		// comes next. It is removed once taken, so each script serves one Invoke.
		auto found = std::find_if (scripts.begin (), scripts.end (), [&] (const acstub::ScriptedDialog& s) {
			return s.resId == state->resId || s.resId == 0;
		});
		if (found != scripts.end ()) {
			script = *found;
			scripts.erase (found);
		}
	}
	// Reset before PanelOpened, so an observer may close the dialog right at its opening; the
	// picks, texts and clicks are then skipped.
	state->closeRequested = false;
	// Counted as on screen from its opening to its closing, also when an observer throws.
	struct OpenModalCount {
		OpenModalCount () { std::lock_guard lock (acstub::TheApp ().mutex); ++acstub::TheApp ().modalDialogsOpen; }
		~OpenModalCount () { std::lock_guard lock (acstub::TheApp ().mutex); --acstub::TheApp ().modalDialogsOpen; }
	} openModalCount;
	// The app mutex is not held while observers run, since they may open another dialog or an
	// alert, and those lock it themselves.
	for (PanelObserver* observer : std::vector<PanelObserver*> (state->observers))
		observer->PanelOpened ();
	// The user's turn: popup picks, then typing, then clicks; a pick that the dialog refuses
	// (no such entry, a separator) is left out, as a person could not make it.
	std::string refusal;
	for (auto& [index, value] : script.selections)
		if (!state->closeRequested)
			PickPopUpEntry (*state, index, value, refusal);
	for (auto& [index, text] : script.texts)
		if (!state->closeRequested)
			TypeText (*state, index, text);
	// Checked before each click: with clicks 5, 1, 2 where item 1 posts a close request, item 2 is
	// not clicked.
	for (short click : script.clicks) {
		if (state->closeRequested)
			break;
		ClickItem (*state, click);
	}
	if (!state->closeRequested) {
		// The scripted user gave up: the dialog is cancelled rather than left hanging.
		state->closeRequested = true;
		state->response = Cancel;
	}
	// The observers hear of the closing before the snapshot is taken, so what they change in
	// PanelClosed is part of the record.
	for (PanelObserver* observer : std::vector<PanelObserver*> (state->observers))
		observer->PanelClosed ();
	// Declared after openModalCount and so released first on return; that object's destructor then
	// locks the same mutex.
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().dialogs.push_back ({ "modal", state->resId, state->title, state->Snapshot (), state->response });
	return state->response == Accept;
}

// Just marks the dialog; Invoke stops before its next step, and observers still due for the
// current click are called first. When it is called more than once, the last response stands.
void ModalDialog::PostCloseRequest (short response)
{
	state->closeRequested = true;
	state->response = response;
}

short ModalDialog::GetResponse () const { return state->response; }

// PanelOpened is sent on the change from hidden to shown, so a repeated Show is silent while Hide
// followed by Show sends it again. Hide itself tells no observer.
void ModelessBase::Show (short)
{
	acstub::Call ("DG::ModelessBase::Show", std::to_string (state->resId));
	if (state->visible)
		return;
	state->visible = true;
	for (PanelObserver* observer : std::vector<PanelObserver*> (state->observers))
		observer->PanelOpened ();
}

void ModelessBase::Hide () { acstub::Call ("DG::ModelessBase::Hide", std::to_string (state->resId)); state->visible = false; }
bool ModelessBase::IsVisible () const { return state->visible; }
void ModelessBase::BeginEventProcessing () {}
void ModelessBase::EndEventProcessing () {}

Palette::Palette (GSResModule resModule, short resId, GSResModule dialogIconResModule, const GS::Guid& guid) :
	ModelessBase (resModule, resId, dialogIconResModule, "palette")
{
	state->guid = guid;
	// Listed after the base class has read the resource, so a palette whose resource is missing
	// throws before it gets into the live list.
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().livePalettes.push_back (this);
}

Palette::~Palette ()
{
	std::lock_guard lock (acstub::TheApp ().mutex);
	std::erase (acstub::TheApp ().livePalettes, static_cast<Panel*> (this));
}

GS::Guid Palette::GetGuid () const { return state->guid; }

}

namespace acstub {

std::vector<DialogRecord> GetDialogs ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().dialogs;
}

void ClearDialogs ()
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().dialogs.clear ();
}

// Completes the first queued script for this dialog that has no clicks yet, otherwise queues a new
// one. A text for dialog 200 followed by clicks {1} makes one turn that types and then clicks;
// further clicks {2} make a second turn.
void ScriptDialogClicks (short resId, std::vector<short> itemIndices)
{
	std::lock_guard lock (TheApp ().mutex);
	for (ScriptedDialog& script : TheApp ().scriptedDialogs)
		if (script.resId == resId && script.clicks.empty ()) {
			script.clicks = std::move (itemIndices);
			return;
		}
	TheApp ().scriptedDialogs.push_back ({ resId, std::move (itemIndices), {}, {} });
}

// Joins the first queued script for the dialog even when that one already has clicks, so with two
// turns waiting the text goes to the earlier. A script made here has no clicks until
// ScriptDialogClicks adds some.
void ScriptDialogText (short resId, short itemIndex, const std::string& text)
{
	std::lock_guard lock (TheApp ().mutex);
	for (ScriptedDialog& script : TheApp ().scriptedDialogs)
		if (script.resId == resId) {
			script.texts.push_back ({ itemIndex, text });
			return;
		}
	TheApp ().scriptedDialogs.push_back ({ resId, {}, { { itemIndex, text } }, {} });
}

// Queues a turn of its own without merging, which keeps several turns for one dialog apart.
void ScriptDialogTurn (short resId, std::vector<short> clicks, std::vector<std::pair<short, std::string>> texts,
					   std::vector<std::pair<short, short>> selections)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().scriptedDialogs.push_back ({ resId, std::move (clicks), std::move (texts), std::move (selections) });
}

void SetUserModalDialogOpen (bool open)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().userModalDialogOpen = open;
}

// Combines the flag set from outside with the count that Invoke keeps. A count rather than a flag
// lets an inner dialog close while the outer one stays open.
bool IsModalDialogOpen ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().userModalDialogOpen || TheApp ().modalDialogsOpen > 0;
}

void ScriptFileDialog (std::optional<std::vector<std::string>> paths)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().fileDialogAnswers.push_back (std::move (paths));
}

// Hidden palettes are listed too, with their visible flag false.
std::vector<PaletteRecord> GetPalettes ()
{
	std::lock_guard lock (TheApp ().mutex);
	std::vector<PaletteRecord> result;
	for (DG::Panel* palette : TheApp ().livePalettes) {
		DG::PanelState& state = palette->State ();
		result.push_back ({ state.guid.ToUniString ().ToUTF8 (), state.resId, state.visible, state.Snapshot (),
							state.title, state.clientWidth, state.clientHeight, state.growType });
	}
	return result;
}

namespace {

DG::Panel* DgLivePalettePanel (short resId)
{
	DG::Panel* target = nullptr;
	std::lock_guard lock (TheApp ().mutex);
	// The loop runs on after a match, so among palettes with the same id the last one made is
	// taken. The mutex is released on return, which lets callers run observers without holding it.
	for (DG::Panel* palette : TheApp ().livePalettes)
		if (palette->State ().resId == resId)
			target = palette;
	return target;
}

DG::PanelState* DgLivePalette (short resId)
{
	DG::Panel* target = DgLivePalettePanel (resId);
	return target != nullptr ? &target->State () : nullptr;
}

}

// True means that the item exists, not that the click had an effect: ClickItem ignores a disabled
// item and this still answers true.
bool ClickPaletteItem (short resId, short itemIndex)
{
	DG::PanelState* target = DgLivePalette (resId);
	if (target == nullptr || target->FindItem (itemIndex) == nullptr)
		return false;
	DG::ClickItem (*target, itemIndex);
	return true;
}

GSErrCode SelectPalettePopUpItem (short resId, short itemIndex, short value, std::string& message)
{
	DG::PanelState* target = DgLivePalette (resId);
	if (target == nullptr) {
		message = "No palette " + std::to_string (resId) + " has been made.";
		return APIERR_BADID;
	}
	return DG::PickPopUpEntry (*target, itemIndex, value, message);
}

// False means that no such palette lives. A close that the observers refuse still answers true,
// and the palette simply stays visible.
bool ClosePalette (short resId)
{
	DG::PanelState* target = DgLivePalette (resId);
	if (target == nullptr)
		return false;
	if (!target->visible)
		return true;		// a hidden palette shows no close box
	bool accepted = true;
	// The observers share one flag, starting at true, so the last one to write it decides.
	for (DG::PanelObserver* observer : std::vector<DG::PanelObserver*> (target->observers))
		observer->PanelCloseRequested (&accepted);
	// The observer may have hidden the palette itself already.
	if (accepted && target->visible)
		target->visible = false;
	return true;
}

// Plays the user's resize, which the grow type limits by axis, and hands an allowed one to
// ResizePanel. The panel's minimum may still make the result larger than asked, and the answer is
// NoError then too.
GSErrCode ResizePalette (short resId, short clientWidth, short clientHeight, std::string& message)
{
	DG::Panel* target = DgLivePalettePanel (resId);
	if (target == nullptr) {
		message = "No palette " + std::to_string (resId) + " has been made.";
		return APIERR_BADID;
	}
	DG::PanelState& state = target->State ();
	if (!state.visible) {
		message = "Palette " + std::to_string (resId) + " is hidden; only a shown palette can be resized.";
		return APIERR_GENERAL;
	}
	// An axis that keeps its size needs no permission. A palette of 400 x 300 with HGrow alone
	// accepts 500 x 300 but refuses 500 x 350, naming the vertical direction.
	const bool widthChanges = clientWidth != state.clientWidth;
	const bool heightChanges = clientHeight != state.clientHeight;
	if ((widthChanges && (state.growType & DG::HGrow) == 0) || (heightChanges && (state.growType & DG::VGrow) == 0)) {
		message = "Palette " + std::to_string (resId) + " cannot be resized " +
				  (state.growType == DG::NoGrow ? std::string ("at all") : widthChanges && (state.growType & DG::HGrow) == 0 ? "horizontally" : "vertically") +
				  " (grow type " + std::to_string (state.growType) + ").";
		return APIERR_REFUSEDCMD;
	}
	// The same road as the program's own resize, so the palette hears PanelResized.
	DG::ResizePanel (*target, clientWidth, clientHeight);
	return NoError;
}

std::optional<GS::Guid> FindLivePaletteGuid (short resId)
{
	DG::PanelState* target = DgLivePalette (resId);
	if (target == nullptr)
		return std::nullopt;
	return target->guid;
}

// An empty result means that there was nobody to call, which keeps it apart from an error code
// returned by the callback itself.
std::optional<GSErrCode> SendPaletteMessage (const GS::Guid& guid, Int32 message, std::intptr_t param)
{
	std::optional<ModelessWindow> window;
	{
		// The window is copied under the lock and called after it is released, so the callback can
		// use functions here that lock the same mutex. If a guid is listed twice, the later entry
		// is taken.
		std::lock_guard lock (TheApp ().mutex);
		for (const ModelessWindow& candidate : TheApp ().modelessWindows)
			if (candidate.guid == guid)
				window = candidate;
	}
	if (!window.has_value () || window->callBack == nullptr)
		return std::nullopt;
	return window->callBack (window->referenceId, static_cast<API_PaletteMessageID> (message), param);
}

std::vector<AlertRecord> GetAlerts ()
{
	std::lock_guard lock (TheApp ().mutex);
	return TheApp ().alerts;
}

void ClearAlerts ()
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().alerts.clear ();
}

// Each alert uses up one answer, in the order they were queued.
void ScriptAlertAnswer (short button)
{
	std::lock_guard lock (TheApp ().mutex);
	TheApp ().alertAnswers.push_back (button);
}

}

// Does not wait for anyone: it takes the next scripted answer, or 1 when none is queued, and
// records it with the texts. The answer is not compared with the buttons offered.
short DGAlert (short alertType, const GS::UniString& title, const GS::UniString& message, const GS::UniString& detail,
			   const GS::UniString& button1, const GS::UniString& button2, const GS::UniString& button3)
{
	acstub::Call ("DGAlert", title.ToUTF8 ());
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::App& app = acstub::TheApp ();
	short answer = 1;
	if (!app.alertAnswers.empty ()) {
		answer = app.alertAnswers.front ();
		app.alertAnswers.pop_front ();
	}
	app.alerts.push_back ({ alertType, title.ToUTF8 (), message.ToUTF8 (), detail.ToUTF8 (),
							button1.ToUTF8 (), button2.ToUTF8 (), button3.ToUTF8 (), answer });
	return answer;
}

void DGEnableAutoClose ()
{
	// An injected fault stands for Archicad keeping its state: the switch has no error to report.
	if (acstub::Call ("DGEnableAutoClose") != NoError)
		return;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().autoClose = true;
}

// As with enabling, an injected fault leaves the switch as it was.
void DGDisableAutoClose ()
{
	if (acstub::Call ("DGDisableAutoClose") != NoError)
		return;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().autoClose = false;
}

// Makes no journal call, so asking leaves no trace and cannot be made to fail by an injected
// fault.
bool DGIsAutoCloseEnabled ()
{
	std::lock_guard lock (acstub::TheApp ().mutex);
	return acstub::TheApp ().autoClose;
}
