// "Host." commands for what a person at Archicad does and sees: menus, the report window,
// alerts, modal dialogs and palettes.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <algorithm>

namespace acstub::JsonInterface {

namespace {

Json ItemsOf (const std::vector<DialogItemRecord>& items)
{
	Json result = Json::array ();
	for (const DialogItemRecord& item : items)
		result.push_back ({ { "index", item.index }, { "type", item.type }, { "text", item.text } });
	return result;
}

Json MenuItemsOf (const MenuRecord& menu)
{
	Json result = Json::array ();
	for (size_t i = 0; i < menu.items.size (); ++i) {
		Int32 index = static_cast<Int32> (i + 1);
		result.push_back ({ { "index", index }, { "text", menu.items[i] }, { "checked", IsMenuItemChecked (menu.menuResId, index) } });
	}
	return result;
}

Json GetMenus (const Json&)
{
	Json menus = Json::array ();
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
	bool handled = std::any_of (menus.begin (), menus.end (), [&] (const MenuRecord& menu) { return menu.menuResId == menuResId && menu.hasHandler; });
	if (!handled)
		throw RequestError { APIERR_BADID, "No handler is installed for menu " + std::to_string (menuResId) + "." };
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
	for (short button : ReadIntegerArray<short> (parameters, "buttons"))
		ScriptAlertAnswer (button);
	return Json::object ();
}

Json GetDialogs (const Json&)
{
	Json dialogs = Json::array ();
	for (const DialogRecord& dialog : acstub::GetDialogs ())
		dialogs.push_back ({ { "kind", dialog.kind }, { "resId", dialog.resId }, { "title", dialog.title },
							 { "items", ItemsOf (dialog.items) }, { "response", dialog.response } });
	return { { "dialogs", dialogs } };
}

Json ClearDialogs (const Json&)
{
	acstub::ClearDialogs ();
	return Json::object ();
}

// "texts" ([{"itemIndex", "text"}]) fills edit fields before the clicks run.
Json ScriptDialogClicks (const Json& parameters)
{
	short resId = ReadInteger<short> (parameters, "resId");
	std::vector<short> items = ReadIntegerArray<short> (parameters, "items");
	if (parameters.contains ("texts"))
		for (const Json& text : ReadArray (parameters, "texts")) {
			if (!text.is_object ())
				ThrowInvalidParameter ("texts", "an array of objects");
			ScriptDialogText (resId, ReadInteger<short> (text, "itemIndex"), ReadString (text, "text"));
		}
	acstub::ScriptDialogClicks (resId, std::move (items));
	return Json::object ();
}

Json GetPalettes (const Json&)
{
	Json palettes = Json::array ();
	for (const PaletteRecord& palette : acstub::GetPalettes ())
		palettes.push_back ({ { "guid", palette.guid }, { "resId", palette.resId }, { "visible", palette.visible }, { "items", ItemsOf (palette.items) } });
	return { { "palettes", palettes } };
}

Json ClickPaletteItem (const Json& parameters)
{
	short resId = ReadInteger<short> (parameters, "resId");
	short itemIndex = ReadInteger<short> (parameters, "itemIndex");
	if (!acstub::ClickPaletteItem (resId, itemIndex))
		throw RequestError { APIERR_BADID, "No open palette " + std::to_string (resId) + " with item " + std::to_string (itemIndex) + "." };
	return Json::object ();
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
	if (!HasStory (index))
		throw RequestError { APIERR_BADINDEX, "There is no story with this index." };
	SetActiveStory (index);
	return { { "index", index } };
}

std::vector<CommandRow> HostUserCommandRows ()
{
	return {
		{ "Host.GetMenus", GetMenus, "The add-on's menus with their items, check marks and whether a handler is installed.", {} },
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
		{ "Host.ScriptDialogClicks", ScriptDialogClicks, "What the user does in the next modal dialog: texts typed, then items clicked; without it item 1 is clicked.",
		  { { "resId", "integer", true, "The dialog's resource id, or 0 for the next dialog of any." },
			{ "items", "array", true, "The item indices clicked, in order." },
			{ "texts", "array", false, "[{\"itemIndex\", \"text\"}]: edit field texts typed before the clicks." } } },
		{ "Host.GetPalettes", GetPalettes, "The palettes with their visibility and items.", {} },
		{ "Host.ClickPaletteItem", ClickPaletteItem, "Clicks an item of an open palette.",
		  { { "resId", "integer", true, "The palette's resource id." }, { "itemIndex", "integer", true, "The item's index." } } },
		{ "Host.GetActiveStory", GetActiveStoryAnswer, "The index of the story the user works on in the floor plan.", {} },
		{ "Host.SetActiveStory", SetActiveStoryAsUser, "Makes a story the one the user works on, as a click on its tab does.",
		  { { "index", "integer", true, "The story's index." } } },
	};
}

}
