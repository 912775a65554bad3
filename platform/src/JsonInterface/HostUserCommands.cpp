// "Host." commands for what a person at Archicad does and sees: menus, the report window,
// alerts, modal dialogs and palettes.
#include "JsonInterface/Parameters.hpp"

#include "ACAPI/APIErrors.hpp"
#include "StandIn/Host.hpp"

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

std::vector<CommandRow> HostUserCommandRows ()
{
	return {
		{ "Host.GetMenus", GetMenus },
		{ "Host.ChooseMenuItem", ChooseMenuItem },
		{ "Host.GetReportLines", GetReportLines },
		{ "Host.ClearReport", ClearReport },
		{ "Host.GetAlerts", GetAlerts },
		{ "Host.ClearAlerts", ClearAlerts },
		{ "Host.ScriptAlertAnswers", ScriptAlertAnswers },
		{ "Host.GetDialogs", GetDialogs },
		{ "Host.ClearDialogs", ClearDialogs },
		{ "Host.ScriptDialogClicks", ScriptDialogClicks },
		{ "Host.GetPalettes", GetPalettes },
		{ "Host.ClickPaletteItem", ClickPaletteItem },
	};
}

}
