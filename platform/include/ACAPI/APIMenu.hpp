// Menus of the add-on: registration, handlers and item flags.
#pragma once

#include "GSRoot/Definitions.hpp"

namespace GS { class UniString; }

using APIMenuCodeID = Int32;

struct API_MenuItemRef {
	short menuResID = 0;
	Int32 itemIndex = 0;	// counts from 1
};

struct API_MenuParams {
	API_MenuItemRef menuItemRef;
};

using APIMenuCommandProc = GSErrCode (const API_MenuParams* menuParams);

constexpr GSFlags API_MenuItemChecked  = 0x0002;
constexpr GSFlags API_MenuItemDisabled = 0x0001;

GSErrCode ACAPI_MenuItem_RegisterMenu (short menuStrResID, short promptStrResID, APIMenuCodeID menuPosCode, GSFlags menuFlags);
GSErrCode ACAPI_MenuItem_InstallMenuHandler (short menuStrResID, APIMenuCommandProc* handler);
GSErrCode ACAPI_MenuItem_GetMenuItemFlags (const API_MenuItemRef* menuItemRef, GSFlags* itemFlags);
GSErrCode ACAPI_MenuItem_SetMenuItemFlags (const API_MenuItemRef* menuItemRef, GSFlags* itemFlags);
// Replaces the item's shown text; the item keeps its flags and handler.
GSErrCode ACAPI_MenuItem_SetMenuItemText (const API_MenuItemRef* menuItemRef, const GS::UniString& text);
