// What the add-on registers with Archicad: menus and their handlers, add-on commands,
// modeless palettes and project-event handlers.
#include "StandIn/State.hpp"
#include "StandIn/Calls.hpp"

namespace acstub {

namespace {

// The caller must hold the application lock, both for the search and for as long as it uses the
// pointer, which leads into the menu list.
MenuState* FindMenu (short menuResId)
{
	for (MenuState& menu : TheApp ().menus)
		if (menu.menuResId == menuResId)
			return &menu;
	return nullptr;
}

}

// Joins each registered menu with its item texts from the resources, then lays the texts set at
// run time over them. A menu without a resource is still listed, with no items.
std::vector<MenuRecord> GetMenus ()
{
	std::lock_guard lock (TheApp ().mutex);
	std::vector<MenuRecord> result;
	for (const MenuState& menu : TheApp ().menus) {
		MenuRecord record { menu.menuResId, menu.promptResId, menu.menuCode, menu.flags, menu.handler != nullptr, {} };
		auto resource = TheApp ().resources.menus.find (menu.menuResId);
		if (resource != TheApp ().resources.menus.end ())
			record.items = resource->second.items;
		// Item indexes start at 1: with three items, a text for index 3 replaces items[2], while
		// one for index 0 or 4 is skipped.
		for (const auto& [index, text] : menu.itemTexts)
			if (index >= 1 && size_t (index) <= record.items.size ())
				record.items[size_t (index) - 1] = text;
		result.push_back (record);
	}
	return result;
}

// Plays the user's choice and returns whatever the handler returns. An unknown menu and one
// without a handler both give APIERR_BADID; the item index is passed on unchecked.
GSErrCode ChooseMenuItem (short menuResId, Int32 itemIndex)
{
	APIMenuCommandProc* handler = nullptr;
	{
		std::lock_guard lock (TheApp ().mutex);
		MenuState* menu = FindMenu (menuResId);
		if (menu == nullptr || menu->handler == nullptr)
			return APIERR_BADID;
		// Only the pointer is taken under the lock. The handler runs after it, since add-on code
		// may call API functions that lock again.
		handler = menu->handler;
	}
	API_MenuParams params;
	params.menuItemRef.menuResID = menuResId;
	params.menuItemRef.itemIndex = itemIndex;
	return handler (&params);
}

bool IsMenuItemChecked (short menuResId, Int32 itemIndex)
{
	std::lock_guard lock (TheApp ().mutex);
	MenuState* menu = FindMenu (menuResId);
	if (menu == nullptr)
		return false;
	// A lookup with find, so asking about an item does not add an entry for it.
	auto flags = menu->itemFlags.find (itemIndex);
	return flags != menu->itemFlags.end () && (flags->second & API_MenuItemChecked) != 0;
}

// Zero can mean an unknown menu, an item whose flags were never set, or flags set to zero.
GSFlags GetMenuItemFlags (short menuResId, Int32 itemIndex)
{
	std::lock_guard lock (TheApp ().mutex);
	MenuState* menu = FindMenu (menuResId);
	if (menu == nullptr)
		return 0;
	auto flags = menu->itemFlags.find (itemIndex);
	return flags != menu->itemFlags.end () ? flags->second : 0;
}

// The line break keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise both
// give "abc" and collide in the index.
std::string CommandIndexKey (const std::string& nameSpace, const std::string& name)
{
	std::string key;
	key.reserve (nameSpace.size () + name.size () + 1);
	return key.append (nameSpace).append (1, '\n').append (name);
}

// The result is a copy, but the command pointer in it is still owned by the application state and
// dies with ResetStandIn. The serial tells a later command from an earlier one even if both had
// the same address.
std::optional<RegisteredCommand> FindRegisteredCommand (const std::string& nameSpace, const std::string& name)
{
	std::lock_guard lock (TheApp ().mutex);
	auto found = TheApp ().commandIndex.find (CommandIndexKey (nameSpace, name));
	if (found == TheApp ().commandIndex.end ())
		return std::nullopt;
	return found->second;
}

API_AddOnCommand* FindAddOnCommand (const std::string& nameSpace, const std::string& name)
{
	std::optional<RegisteredCommand> found = FindRegisteredCommand (nameSpace, name);
	return found.has_value () ? found->command : nullptr;
}

// The pointers are borrowed and come in order of installation; ResetStandIn makes them invalid.
std::vector<API_AddOnCommand*> GetAddOnCommands ()
{
	std::lock_guard lock (TheApp ().mutex);
	std::vector<API_AddOnCommand*> result;
	for (auto& command : TheApp ().commands)
		result.push_back (command.get ());
	return result;
}

std::vector<ModelessWindowRecord> GetModelessWindows ()
{
	std::lock_guard lock (TheApp ().mutex);
	std::vector<ModelessWindowRecord> result;
	for (const ModelessWindow& window : TheApp ().modelessWindows)
		result.push_back ({ window.referenceId, window.flags, window.guid });
	return result;
}

// The handler is copied under the lock and called after it, so it may install another handler or
// remove itself. It is called only if the event's bit is in its mask: a mask of 5 lets events 1
// and 4 through, but not 2.
void FireProjectEvent (API_NotifyEventID event)
{
	std::optional<ProjectEventHandler> handler;
	{
		std::lock_guard lock (TheApp ().mutex);
		handler = TheApp ().projectEventHandler;
	}
	if (handler.has_value () && (handler->mask & GSFlags (event)) != 0)
		handler->handler (event, 0);
}

}

// A menu resource can be registered once; a second try returns APIERR_NAMEALREADYUSED and leaves
// the first as it was. Until a handler is installed, ChooseMenuItem refuses the menu.
GSErrCode ACAPI_MenuItem_RegisterMenu (short menuStrResID, short promptStrResID, APIMenuCodeID menuPosCode, GSFlags menuFlags)
{
	if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_RegisterMenu", std::to_string (menuStrResID)))
		return err;
	std::lock_guard lock (acstub::TheApp ().mutex);
	if (acstub::FindMenu (menuStrResID) != nullptr)
		return APIERR_NAMEALREADYUSED;
	acstub::MenuState menu;
	menu.menuResId = menuStrResID;
	menu.promptResId = promptStrResID;
	menu.menuCode = menuPosCode;
	menu.flags = menuFlags;
	acstub::TheApp ().menus.push_back (menu);
	return NoError;
}

// The menu must be registered first. A second handler replaces the first, and a null one is
// refused with the same code as an unknown menu.
GSErrCode ACAPI_MenuItem_InstallMenuHandler (short menuStrResID, APIMenuCommandProc* handler)
{
	if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_InstallMenuHandler", std::to_string (menuStrResID)))
		return err;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::MenuState* menu = acstub::FindMenu (menuStrResID);
	if (menu == nullptr || handler == nullptr)
		return APIERR_BADID;
	menu->handler = handler;
	return NoError;
}

// An item whose flags were never set reads as 0. The index is not checked against the menu's
// items.
GSErrCode ACAPI_MenuItem_GetMenuItemFlags (const API_MenuItemRef* menuItemRef, GSFlags* itemFlags)
{
	if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_GetMenuItemFlags"))
		return err;
	if (menuItemRef == nullptr || itemFlags == nullptr)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::MenuState* menu = acstub::FindMenu (menuItemRef->menuResID);
	if (menu == nullptr)
		return APIERR_BADID;
	*itemFlags = menu->itemFlags[menuItemRef->itemIndex];
	return NoError;
}

// Replaces the item's whole set of flags. To change one flag, read the set, change the bit and
// write it back.
GSErrCode ACAPI_MenuItem_SetMenuItemFlags (const API_MenuItemRef* menuItemRef, GSFlags* itemFlags)
{
	if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_SetMenuItemFlags", menuItemRef != nullptr ? std::to_string (menuItemRef->menuResID) : std::string ()))
		return err;
	if (menuItemRef == nullptr || itemFlags == nullptr)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::MenuState* menu = acstub::FindMenu (menuItemRef->menuResID);
	if (menu == nullptr)
		return APIERR_BADID;
	menu->itemFlags[menuItemRef->itemIndex] = *itemFlags;
	return NoError;
}

// The text is stored even if the menu has no item at that index; GetMenus then leaves it out.
GSErrCode ACAPI_MenuItem_SetMenuItemText (const API_MenuItemRef* menuItemRef, const GS::UniString& text)
{
	if (GSErrCode err = acstub::Call ("ACAPI_MenuItem_SetMenuItemText", menuItemRef != nullptr ? std::to_string (menuItemRef->menuResID) + ":" + text.ToUTF8 () : std::string ()))
		return err;
	if (menuItemRef == nullptr || menuItemRef->itemIndex < 1)
		return APIERR_BADPARS;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::MenuState* menu = acstub::FindMenu (menuItemRef->menuResID);
	if (menu == nullptr)
		return APIERR_BADID;
	menu->itemTexts[menuItemRef->itemIndex] = text.ToUTF8 ();
	return NoError;
}

API_AddOnCommand::~API_AddOnCommand () = default;

GSErrCode ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler (GS::Owner<API_AddOnCommand> command)
{
	// The name is the key of the logged call, so it is read before the null check below and needs
	// its own test for null.
	std::string name = command.IsNull () ? std::string () : command->GetName ().ToStd ();
	if (GSErrCode err = acstub::Call ("ACAPI_AddOnAddOnCommunication_InstallAddOnCommandHandler", name))
		return err;
	if (command.IsNull ())
		return APIERR_BADPARS;
	// Built before the lock is taken, because GetNamespace is the add-on's code.
	std::string key = acstub::CommandIndexKey (command->GetNamespace ().ToStd (), name);
	acstub::App& app = acstub::TheApp ();
	std::lock_guard lock (app.mutex);
	// Checked before Release, so a refused command still belongs to the Owner passed in.
	if (app.commandIndex.contains (key))
		return APIERR_NAMEALREADYUSED;
	// Ownership moves to the list first; the index then stores the raw pointer to the same object
	// and the next serial.
	app.commands.emplace_back (command.Release ());
	app.commandIndex.emplace (std::move (key), acstub::RegisteredCommand { app.commands.back ().get (), ++app.lastCommandSerial });
	return NoError;
}

// There is one handler at a time. Each call drops the previous one, so a null handler or an empty
// mask simply unsubscribes.
GSErrCode ACAPI_ProjectOperation_CatchProjectEvent (GSFlags eventMask, APIProjectEventHandlerProc* handler)
{
	if (GSErrCode err = acstub::Call ("ACAPI_ProjectOperation_CatchProjectEvent", std::to_string (eventMask)))
		return err;
	std::lock_guard lock (acstub::TheApp ().mutex);
	auto& installed = acstub::TheApp ().projectEventHandler;
	installed.reset ();
	if (handler != nullptr && eventMask != 0)
		installed = acstub::ProjectEventHandler { eventMask, handler };
	return NoError;
}

// Windows are appended without a check for duplicates: registering the same reference ID twice
// gives two records.
GSErrCode ACAPI_RegisterModelessWindow (Int32 referenceID, APIPaletteControlCallBackProc* callBack, GSFlags controlFlags, const API_Guid& paletteGuid)
{
	if (GSErrCode err = acstub::Call ("ACAPI_RegisterModelessWindow", APIGuidToString (paletteGuid).ToUTF8 ()))
		return err;
	std::lock_guard lock (acstub::TheApp ().mutex);
	acstub::TheApp ().modelessWindows.push_back ({ referenceID, callBack, controlFlags, APIGuid2GSGuid (paletteGuid) });
	return NoError;
}
