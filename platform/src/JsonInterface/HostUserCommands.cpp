// "Host." commands for what a person at Archicad does and sees: menus, the report window,
// alerts, modal dialogs and palettes.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIMenu.hpp"
#include "ACAPI/APIPalettes.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>

namespace acstub::JsonInterface {

namespace {

// Shared by GetDialogs and GetPalettes, so a change to an item's fields shows in both answers. The
// items keep the order of the records.
Json ItemsOf (const std::vector<DialogItemRecord>& items)
{
	Json result = Json::array ();
	for (const DialogItemRecord& item : items) {
		Json shown = { { "index", item.index }, { "type", item.type }, { "text", item.text }, { "enabled", item.enabled } };
		// Only a popup carries "entries" and "selection"; for other item types the two fields are
		// absent rather than empty, so a reader has to look at "type" first.
		if (item.type == "PopUp") {
			Json entries = Json::array ();
			for (const PopUpEntryRecord& entry : item.entries)
				entries.push_back ({ { "text", entry.text }, { "separator", entry.separator } });
			shown["entries"] = entries;
			shown["selection"] = item.selection;
		}
		result.push_back (shown);
	}
	return result;
}

// A file dialog is described by its filters and chosen paths where other dialogs have a resource
// id and items. GetDialogs picks this form when the record's kind is "file", and "kind" lets the
// caller tell the two forms apart.
Json FileDialogOf (const DialogRecord& dialog)
{
	Json filters = Json::array ();
	for (const FileFilterRecord& filter : dialog.filters)
		filters.push_back ({ { "name", filter.name }, { "extensions", filter.extensions } });
	return { { "kind", dialog.kind }, { "title", dialog.title }, { "okButtonText", dialog.okButtonText },
			 { "type", dialog.fileDialogType }, { "filters", filters }, { "paths", dialog.chosenPaths }, { "response", dialog.response } };
}

// Joins two sources: the texts come from the menu record, while the enabled and checked states are
// asked for item by item when the command runs.
Json MenuItemsOf (const MenuRecord& menu)
{
	Json result = Json::array ();
	for (size_t i = 0; i < menu.items.size (); ++i) {
		// Menu items are counted from 1 but the vector from 0, so items[0] is asked for and
		// answered as index 1. ChooseMenuItem takes the same counting.
		Int32 index = static_cast<Int32> (i + 1);
		const GSFlags flags = GetMenuItemFlags (menu.menuResId, index);
		// The enabled state is the reverse of the disabled bit: flags of 0 answer enabled true and
		// checked false, and both bits set answer enabled false and checked true.
		result.push_back ({ { "index", index }, { "text", menu.items[i] }, { "enabled", (flags & API_MenuItemDisabled) == 0 },
							{ "checked", (flags & API_MenuItemChecked) != 0 } });
	}
	return result;
}

Json GetMenus (const Json&)
{
	Json menus = Json::array ();
	// The acstub:: prefix is needed here and in the other handlers named like the function they
	// call: a plain GetMenus would find this handler first, which takes a Json parameter.
	for (const MenuRecord& menu : acstub::GetMenus ())
		menus.push_back ({ { "menuResId", menu.menuResId }, { "promptResId", menu.promptResId }, { "menuCode", menu.menuCode },
						   { "flags", menu.flags }, { "hasHandler", menu.hasHandler }, { "items", MenuItemsOf (menu) } });
	return { { "menus", menus } };
}

Json ChooseMenuItem (const Json& parameters)
{
	short menuResId = ReadInteger<short> (parameters, "menuResId");
	Int32 itemIndex = ReadInteger<Int32> (parameters, "itemIndex");
	std::vector<MenuRecord> menus = acstub::GetMenus ();
	// The menu has to be listed and to have a handler; a listed menu without one is refused just
	// like an unknown id. Only the menu is checked at this point, and itemIndex is passed on as
	// given.
	bool handled = std::any_of (menus.begin (), menus.end (), [&] (const MenuRecord& menu) { return menu.menuResId == menuResId && menu.hasHandler; });
	if (!handled)
		throw RequestError { APIERR_BADID, "No handler is installed for menu " + std::to_string (menuResId) + "." };
	// What the handler returns is part of the answer, so a handler that reports an error still
	// makes a successful command, with its code in "handlerResult".
	return { { "handlerResult", acstub::ChooseMenuItem (menuResId, itemIndex) } };
}

Json GetReportLines (const Json&)
{
	return { { "lines", acstub::GetReportLines () } };
}

Json ClearReport (const Json&)
{
	acstub::ClearReport ();
	return Json::object ();
}

Json GetAlerts (const Json&)
{
	Json alerts = Json::array ();
	// "buttons" has three entries for each alert, in the order button1, button2, button3, so the
	// position of a text gives the button's number: the second entry is button 2.
	for (const AlertRecord& alert : acstub::GetAlerts ())
		alerts.push_back ({ { "kind", alert.kind }, { "title", alert.title }, { "message", alert.message }, { "detail", alert.detail },
							{ "buttons", { alert.button1, alert.button2, alert.button3 } }, { "answer", alert.answer } });
	return { { "alerts", alerts } };
}

Json ClearAlerts (const Json&)
{
	acstub::ClearAlerts ();
	return Json::object ();
}

Json ScriptAlertAnswers (const Json& parameters)
{
	// The array is converted as a whole before the loop queues its first answer. The order is
	// kept: [2, 1] queues button 2 for the earlier alert and button 1 for the later one.
	for (short button : ReadIntegerArray<short> (parameters, "buttons"))
		ScriptAlertAnswer (button);
	return Json::object ();
}

Json GetDialogs (const Json&)
{
	Json dialogs = Json::array ();
	// The kind decides the shape of each entry, but file dialogs and the others stay in one list,
	// so the order in which they were recorded is kept across both kinds.
	for (const DialogRecord& dialog : acstub::GetDialogs ())
		if (dialog.kind == "file")
			dialogs.push_back (FileDialogOf (dialog));
		else
			dialogs.push_back ({ { "kind", dialog.kind }, { "resId", dialog.resId }, { "title", dialog.title },
								 { "items", ItemsOf (dialog.items) }, { "response", dialog.response } });
	return { { "dialogs", dialogs } };
}

Json ClearDialogs (const Json&)
{
	acstub::ClearDialogs ();
	return Json::object ();
}

// Hands back the very item it was given, so that the check can be wrapped around the first read of
// a list entry. The reference is good only as long as the caller's Json lives. The list's name
// goes into the message because the entry itself has none.
const Json& ReadObjectItem (const Json& item, const char* listName)
{
	if (!item.is_object ())
		ThrowInvalidParameter (listName, "an array of objects");
	return item;
}

// The whole turn is read before any of it is queued, so a bad entry queues nothing.
Json ScriptDialogClicks (const Json& parameters)
{
	short resId = ReadInteger<short> (parameters, "resId");
	// "items" has to be there even when it is empty, whereas "texts" and "selections" may be left
	// out and then stay empty vectors.
	std::vector<short> items = ReadIntegerArray<short> (parameters, "items");
	std::vector<std::pair<short, std::string>> texts;
	if (parameters.contains ("texts"))
		for (const Json& text : ReadArray (parameters, "texts")) {
			// The object check is part of this first read, so the entry is known to be an object
			// when its "text" is read on the next line. Swapping the two reads would lose that.
			const short itemIndex = ReadInteger<short> (ReadObjectItem (text, "texts"), "itemIndex");
			texts.emplace_back (itemIndex, ReadString (text, "text"));
		}
	std::vector<std::pair<short, short>> selections;
	if (parameters.contains ("selections"))
		for (const Json& selection : ReadArray (parameters, "selections")) {
			// Same order as for the texts: the first read checks the entry, the second relies on
			// it.
			const short itemIndex = ReadInteger<short> (ReadObjectItem (selection, "selections"), "itemIndex");
			selections.emplace_back (itemIndex, ReadInteger<short> (selection, "value"));
		}
	// The single call that changes anything; the lists are given up to it and must not be used
	// afterwards. Texts come before selections in the arguments, although the user's turn picks
	// the selections first.
	ScriptDialogTurn (resId, std::move (items), std::move (texts), std::move (selections));
	return Json::object ();
}

// Takes one of two forms: {"cancel": true} alone, or "paths" with at least one path. Each call
// scripts one answer, and nothing is scripted when a check fails.
Json ScriptFileDialog (const Json& parameters)
{
	if (parameters.contains ("cancel")) {
		const Json& cancel = ReadField (parameters, "cancel");
		// The order of the tests matters, since get<bool> may only run on a boolean. {"cancel":
		// false} is refused even on its own, because leaving the field out is the way not to
		// cancel, and {"cancel": true, "paths": [...]} is refused as contradictory.
		if (!cancel.is_boolean () || !cancel.get<bool> () || parameters.contains ("paths"))
			ThrowInvalidParameter ("cancel", "true, without \"paths\"");
		// No value at all stands for the cancel, which keeps it apart from a list of paths.
		acstub::ScriptFileDialog (std::nullopt);
		return Json::object ();
	}
	std::vector<std::string> paths;
	for (const Json& path : ReadArray (parameters, "paths")) {
		// The type is tested first because get<std::string> throws an error of the Json library on
		// anything that is not a string. An empty path is refused with the same message as a wrong
		// type.
		if (!path.is_string () || path.get<std::string> ().empty ())
			ThrowInvalidParameter ("paths", "a non-empty array of non-empty strings");
		paths.push_back (path.get<std::string> ());
	}
	// An empty array passes the loop without a single check, so it has to be caught here;
	// otherwise an answer with no chosen path would be scripted.
	if (paths.empty ())
		ThrowInvalidParameter ("paths", "a non-empty array of non-empty strings");
	acstub::ScriptFileDialog (std::move (paths));
	return Json::object ();
}

// One of Archicad's own modal dialogs (a settings dialog, say) that the user keeps open while
// scripts go on calling.
Json SetModalDialogOpen (const Json& parameters)
{
	// The type is tested before get<bool>, so a 1 or a "true" is answered as an invalid parameter
	// and leaves the dialog's state alone.
	const Json& open = ReadField (parameters, "open");
	if (!open.is_boolean ())
		ThrowInvalidParameter ("open", "a boolean");
	SetUserModalDialogOpen (open.get<bool> ());
	return Json::object ();
}

Json GetPalettes (const Json&)
{
	Json palettes = Json::array ();
	// Hidden palettes are listed too, with "visible" false, since the records are not filtered.
	// The items have the same form as those of a dialog.
	for (const PaletteRecord& palette : acstub::GetPalettes ())
		palettes.push_back ({ { "guid", palette.guid }, { "resId", palette.resId }, { "visible", palette.visible }, { "items", ItemsOf (palette.items) },
							  { "title", palette.title }, { "clientWidth", palette.clientWidth }, { "clientHeight", palette.clientHeight },
							  { "growType", palette.growType } });
	return { { "palettes", palettes } };
}

Json ClickPaletteItem (const Json& parameters)
{
	short resId = ReadInteger<short> (parameters, "resId");
	short itemIndex = ReadInteger<short> (parameters, "itemIndex");
	// One false covers both a palette that is not open and an item it does not have, which is why
	// the message names the two numbers together.
	if (!acstub::ClickPaletteItem (resId, itemIndex))
		throw RequestError { APIERR_BADID, "No open palette " + std::to_string (resId) + " with item " + std::to_string (itemIndex) + "." };
	return Json::object ();
}

Json SelectPopUpItem (const Json& parameters)
{
	const short resId = ReadInteger<short> (parameters, "resId");
	const short itemIndex = ReadInteger<short> (parameters, "itemIndex");
	const short value = ReadInteger<short> (parameters, "value");
	std::string message;
	// NoError is 0, so the condition holds for every error code. The callee also supplies the text
	// for its error, and both are passed on unchanged.
	if (GSErrCode err = SelectPalettePopUpItem (resId, itemIndex, value, message))
		throw RequestError { err, message };
	return Json::object ();
}

// Keeps the wording the same for ClosePalette and SendPaletteMessage; the latter adds a hint about
// the guid.
std::string NoPaletteMessage (short resId)
{
	return "No palette " + std::to_string (resId) + " has been made.";
}

Json ClosePalette (const Json& parameters)
{
	const short resId = ReadInteger<short> (parameters, "resId");
	// Only a missing palette is an error. A palette that stays open after its close box was
	// pressed is a normal outcome, told by "visible".
	if (!acstub::ClosePalette (resId))
		throw RequestError { APIERR_BADID, NoPaletteMessage (resId) };
	// The visibility is read anew after the close, because the press alone does not tell whether
	// the palette went away. A palette no longer in the list counts as not visible.
	bool visible = false;
	for (const PaletteRecord& palette : acstub::GetPalettes ())
		if (palette.resId == resId)
			visible = palette.visible;
	return { { "visible", visible } };
}

// The user drags the palette's corner to the given client size.
Json ResizePalette (const Json& parameters)
{
	const short resId = ReadInteger<short> (parameters, "resId");
	const short width = ReadInteger<short> (parameters, "clientWidth");
	const short height = ReadInteger<short> (parameters, "clientHeight");
	// Negative sizes are stopped here, each under its own parameter name; 0 passes and is left to
	// the resize itself. Both checks come before the palette is touched.
	if (width < 0)
		ThrowInvalidParameter ("clientWidth", "a size of at least 0");
	if (height < 0)
		ThrowInvalidParameter ("clientHeight", "a size of at least 0");
	std::string message;
	if (GSErrCode err = acstub::ResizePalette (resId, width, height, message))
		throw RequestError { err, message };
	// Answers the size the palette has now, which can differ from the one asked for, so a caller
	// should go by these numbers and not by its own.
	for (const PaletteRecord& palette : acstub::GetPalettes ())
		if (palette.resId == resId)
			return { { "clientWidth", palette.clientWidth }, { "clientHeight", palette.clientHeight } };
	// Reached only when the resize succeeded but no record has this resource id; the answer then
	// has no size instead of a made-up one.
	return Json::object ();
}

// A palette that has not been made yet has no resource id to find it by: its guid names it.
Json SendPaletteMessage (const Json& parameters)
{
	const short resId = ReadInteger<short> (parameters, "resId");
	const Int32 message = ReadInteger<Int32> (parameters, "message");
	// A live palette found by its resource id wins: a "guid" given along with it is not even read.
	// The field counts only when the lookup finds nothing.
	std::optional<GS::Guid> guid = FindLivePaletteGuid (resId);
	if (!guid.has_value () && parameters.contains ("guid")) {
		std::string text = ReadString (parameters, "guid");
		// Accepts the guid with or without braces. The length test keeps at least one character
		// after stripping: "{A}" becomes "A", while "{}" is left as it is and goes on to the null
		// check.
		if (text.size () > 2 && text.front () == '{' && text.back () == '}')
			text = text.substr (1, text.size () - 2);
		const GS::Guid given (text.c_str ());
		if (given.IsNull ())
			ThrowInvalidParameter ("guid", "a guid");
		guid = given;
	}
	// Neither a live palette nor a "guid" field: there is nothing to address the message to. Past
	// this point the guid has a value and may be dereferenced.
	if (!guid.has_value ())
		throw RequestError { APIERR_BADID, NoPaletteMessage (resId) + " Name it by its \"guid\"." };
	bool visible = false;
	// For the visibility message the parameter is the address of the local flag, through which the
	// callback answers; other messages get 0. The flag has to be declared before the call and stay
	// alive during it. It starts as false, so a callback that writes nothing reads as not visible.
	const std::intptr_t param = message == APIPalMsg_IsPaletteVisible ? reinterpret_cast<std::intptr_t> (&visible) : 0;
	// Two results are nested here: an empty optional means that no callback is registered and
	// fails the command, while a code from the callback is handed to the caller as "result", even
	// when it is an error.
	const std::optional<GSErrCode> result = acstub::SendPaletteMessage (*guid, message, param);
	if (!result.has_value ())
		throw RequestError { APIERR_BADID, "No palette control callback is registered for " + guid->ToUniString ().ToUTF8 () + "." };
	if (message == APIPalMsg_IsPaletteVisible)
		return { { "visible", visible } };
	return { { "result", *result } };
}

}

// The story the user works on, as the story tabs of the floor plan show and choose it.
Json GetActiveStoryAnswer (const Json&)
{
	return { { "index", GetActiveStory () } };
}

Json SetActiveStoryAsUser (const Json& parameters)
{
	const short index = ReadInteger<short> (parameters, "index");
	// The story is looked up before it is made active, so a wrong index leaves the active story as
	// it was. The index is signed, as stories below the ground one have negative indices.
	if (!HasStory (index))
		throw RequestError { APIERR_BADINDEX, "There is no story with this index." };
	SetActiveStory (index);
	return { { "index", index } };
}

Json GetProcessWindows (const Json&)
{
	Json windows = Json::array ();
	// "phaseCount" comes from the window's own record and is not the length of "phases", so the
	// two are answered separately and need not agree.
	for (const ProcessWindowRecord& window : acstub::GetProcessWindows ()) {
		Json phases = Json::array ();
		for (const ProcessPhaseRecord& phase : window.phases)
			phases.push_back ({ { "text", phase.text }, { "maxValue", phase.maxValue }, { "showPercent", phase.showPercent } });
		windows.push_back ({ { "title", window.title }, { "phaseCount", window.phaseCount }, { "controlType", window.controlType },
							 { "phases", phases }, { "values", window.values }, { "canceled", window.canceled }, { "closed", window.closed } });
	}
	return { { "windows", windows } };
}

Json CancelProcessWindow (const Json&)
{
	acstub::CancelProcessWindow ();
	return Json::object ();
}

// A row holds the command's name, its handler, its description and its parameters; the flag in a
// parameter tells whether it must be given. Rules between parameters do not fit that flag: "paths"
// and "cancel" are both marked optional although ScriptFileDialog needs one of them, and
// SendPaletteMessage needs "guid" only for a palette that is not live. Keep the names and flags in
// step with what the handlers read.
std::vector<CommandRow> HostUserCommandRows ()
{
	return {
		{ "Host.GetMenus", GetMenus, "The add-on's menus with their items (current text, enabled, checked) and whether a handler is installed.", {} },
		{ "Host.ChooseMenuItem", ChooseMenuItem, "Chooses a menu item; answers the menu handler's result.",
		  { { "menuResId", "integer", true, "The menu's resource id." }, { "itemIndex", "integer", true, "The item, counted from 1." } } },
		{ "Host.GetReportLines", GetReportLines, "The report window's lines, oldest first.", {} },
		{ "Host.ClearReport", ClearReport, "Empties the report window.", {} },
		{ "Host.GetAlerts", GetAlerts, "The alerts shown so far, with the button that answered each.", {} },
		{ "Host.ClearAlerts", ClearAlerts, "Forgets the alerts shown so far.", {} },
		{ "Host.ScriptAlertAnswers", ScriptAlertAnswers, "The buttons the user clicks on the next alerts; without them the first button is clicked.",
		  { { "buttons", "array", true, "Button numbers (1, 2 or 3), one per coming alert, in order." } } },
		{ "Host.GetDialogs", GetDialogs, "The modal dialogs shown so far, with their items and responses.", {} },
		{ "Host.ClearDialogs", ClearDialogs, "Forgets the dialogs shown so far.", {} },
		{ "Host.ScriptDialogClicks", ScriptDialogClicks,
		  "What the user does in the next modal dialog: popup entries picked, texts typed, then items clicked; without it item 1 is clicked.",
		  { { "resId", "integer", true, "The dialog's resource id, or 0 for the next dialog of any." },
			{ "items", "array", true, "The item indices clicked, in order (may be empty: the dialog is then cancelled unless an event closes it)." },
			{ "texts", "array", false, "[{\"itemIndex\", \"text\"}]: edit field texts typed before the clicks; a text edit hears of each." },
			{ "selections", "array", false, "[{\"itemIndex\", \"value\"}]: popup entries (from 1) picked before the texts; the popup hears of each." } } },
		{ "Host.ScriptFileDialog", ScriptFileDialog, "How the user answers the next file dialog (queued); without it a file dialog is cancelled.",
		  { { "paths", "array", false, "The paths chosen, in order; a single-file dialog takes the first." },
			{ "cancel", "boolean", false, "true: the user cancels (instead of \"paths\")." } } },
		{ "Host.SetModalDialogOpen", SetModalDialogOpen,
		  "Opens one of Archicad's own modal dialogs and keeps it open (or closes it), as the user does; Archicad refuses some calls meanwhile.",
		  { { "open", "boolean", true, "true: the dialog is open until a later call closes it." } } },
		{ "Host.GetPalettes", GetPalettes,
		  "The palettes with their visibility, items (enabled state; a popup's entries and selection), title, client size and grow type.", {} },
		{ "Host.ResizePalette", ResizePalette,
		  "Drags the corner of a shown palette to a client size, as the user does; refused where its grow type forbids it. "
		  "The size stays at least the palette's minimum; answers the size it got.",
		  { { "resId", "integer", true, "The palette's resource id." }, { "clientWidth", "integer", true, "The new client width." },
			{ "clientHeight", "integer", true, "The new client height." } } },
		{ "Host.ClickPaletteItem", ClickPaletteItem, "Clicks an item of an open palette.",
		  { { "resId", "integer", true, "The palette's resource id." }, { "itemIndex", "integer", true, "The item's index." } } },
		{ "Host.SelectPopUpItem", SelectPopUpItem, "Picks an entry of a popup of a palette, as the user does; the popup hears of it.",
		  { { "resId", "integer", true, "The palette's resource id." }, { "itemIndex", "integer", true, "The popup's item index." },
			{ "value", "integer", true, "The entry, counted from 1; not a separator." } } },
		{ "Host.ClosePalette", ClosePalette, "Presses the close box of a palette; answers whether it is still visible.",
		  { { "resId", "integer", true, "The palette's resource id." } } },
		{ "Host.SendPaletteMessage", SendPaletteMessage,
		  "Sends a palette message to the add-on's palette callback; message 7 answers {\"visible\"}, others {\"result\"}.",
		  { { "resId", "integer", true, "The palette's resource id." }, { "message", "integer", true, "The palette message (1 to 7)." },
			{ "guid", "string", false, "The palette's guid, naming it when it has not been made yet." } } },
		{ "Host.GetActiveStory", GetActiveStoryAnswer, "The index of the story the user works on in the floor plan.", {} },
		{ "Host.SetActiveStory", SetActiveStoryAsUser, "Makes a story the one the user works on, as a click on its tab does.",
		  { { "index", "integer", true, "The story's index." } } },
		{ "Host.GetProcessWindows", GetProcessWindows,
		  "The process windows opened so far, oldest first: title, phaseCount, controlType, phases (text, maxValue, showPercent), the values set, canceled and closed.", {} },
		{ "Host.CancelProcessWindow", CancelProcessWindow,
		  "Presses the cancel button of the process window: its next check for a cancel (or the next window's, when none is open) and every later one until it closes answer that the user cancelled.", {} },
	};
}

}
