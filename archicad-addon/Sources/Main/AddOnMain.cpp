// The add-on's entry points: the environment check, the interface registration, the
// initialization and the release, with the handler of the add-on's ten menus.
// They sit above every layer: they wire the framework, the services and the interface together.
#include "Framework/AddOnResources.hpp"
#include "UI/AboutDialog.hpp"
#include "Framework/AddOnVersion.hpp"
#include "Framework/CommandRegistration.hpp"
#include "Services/DialogAutoClose.hpp"
#include "Services/ElementNotificationHub.hpp"
#include "Services/ElementStates.hpp"
#include "Services/ProjectEvents.hpp"
#include "UI/OrvakPalette.hpp"
#include "UI/ScriptUIPalette.hpp"
#include "UI/SelfUpdate.hpp"
#include "Services/VersionChecker.hpp"

#include "ACAPI/ACAPinc.hpp"

#include <array>

namespace {

constexpr short AddOnStringsResId = 32000;
constexpr short UpdateStringsResId = 32011;

constexpr short AboutMenu = 32001;
constexpr short PaletteMenu = 32002;
constexpr short UpdateMenu = 32003;
constexpr short ShortcutsDialogMenu = 32026;
constexpr short FirstShortcutMenu = 32020;
constexpr short LastShortcutMenu = 32025;

// Every step still runs after a failure; the code answered is the first refusal's, since ORing
// codes together would make up one that nobody returned.
void KeepFirstError (GSErrCode& result, GSErrCode err)
{
	if (result == NoError)
		result = err;
}

struct MenuRow {
	short   menuResId;
	GSFlags flags;
};

// Registration order, which the initialization repeats when it installs the handler.
constexpr std::array<MenuRow, 10> AddOnMenus = { {
	{ PaletteMenu, 0 }, { UpdateMenu, 0 }, { AboutMenu, 0 }, { ShortcutsDialogMenu, 1 },
	{ 32020, 0 }, { 32021, 0 }, { 32022, 0 }, { 32023, 0 }, { 32024, 0 }, { 32025, 0 },
} };

void ShowUpdateInformation (const GS::UniString& title, const GS::UniString& message, const GS::UniString& detail, const GS::UniString& button)
{
	DGAlert (DG_INFORMATION, title, message, detail, button, "", "");
}

void RunUpdateFlow ()
{
	if (!VersionChecker::IsCheckCompleted ()) {
		ShowUpdateInformation ("Orvak Update", "Orvak is still checking GitHub for the latest release.", "Please try again in a moment.", "OK");
	} else if (VersionChecker::IsCheckFailed ()) {
		// Nothing was learned: saying "up to date" here would be a guess.
		const GS::UniString version (AddOnVersion);
		ShowUpdateInformation (LoadResourceString (UpdateStringsResId, 6), LoadResourceString (UpdateStringsResId, 9),
							   GS::UniString::Printf (LoadResourceString (UpdateStringsResId, 10), version.ToPrintf ()),
							   LoadResourceString (UpdateStringsResId, 8));
	} else if (!VersionChecker::IsUsingLatestVersion ()) {
		UpdateAddOn ();
	} else if (VersionChecker::IsNewerVersionWithoutAddOn ()) {
		ShowUpdateInformation ("Orvak Update",
							   GS::UniString::Printf ("Orvak %T is available, but not yet for Archicad %d.", VersionChecker::LatestVersion ().ToPrintf (), Int32 (VersionChecker::ArchicadMainVersion ())),
							   GS::UniString::Printf ("You are using Orvak %s.", AddOnVersion),
							   "OK");
	} else {
		const GS::UniString version (AddOnVersion);
		ShowUpdateInformation (LoadResourceString (UpdateStringsResId, 6),
							   GS::UniString::Printf (LoadResourceString (UpdateStringsResId, 7), version.ToPrintf ()),
							   "",
							   LoadResourceString (UpdateStringsResId, 8));
	}
}

void TogglePalette ()
{
	if (OrvakPalette::HasInstance () && OrvakPalette::Instance ()->IsVisible ())
		OrvakPalette::Instance ()->Hide ();
	else
		OrvakPalette::Instance ()->Show ();
}

GSErrCode HandleMenuCommand (const API_MenuParams* menuParams)
{
	const short menuResId = menuParams->menuItemRef.menuResID;
	const Int32 itemIndex = menuParams->menuItemRef.itemIndex;

	if (menuResId >= FirstShortcutMenu && menuResId <= LastShortcutMenu) {
		OrvakPalette::Instance ()->RunShortcutSlot (short (menuResId - FirstShortcutMenu));
		return NoError;
	}
	if (itemIndex != 1)
		return NoError;

	switch (menuResId) {
		case AboutMenu: {
			AboutDialog dialog;
			dialog.Invoke ();
			break;
		}
		case PaletteMenu:
			TogglePalette ();
			break;
		case UpdateMenu:
			RunUpdateFlow ();
			break;
		case ShortcutsDialogMenu:
			OrvakPalette::Instance ()->OpenShortcutsDialog ();
			break;
		default:
			break;
	}
	return NoError;
}

GSErrCode MenuCommandHandler (const API_MenuParams* menuParams)
{
	// Making the palette may fail (its list could not be built); that must not unwind into Archicad.
	try {
		return HandleMenuCommand (menuParams);
	} catch (...) {
		return APIERR_GENERAL;
	}
}

GSErrCode RegisterAllCommands ()
{
	GSErrCode result = NoError;
	size_t groupCount = 0;
	const CommandTableGroup* table = GetCommandTable (groupCount);
	for (size_t g = 0; g < groupCount; ++g) {
		CommandGroup group (GS::UniString (table[g].name, CC_Default));
		for (size_t r = 0; r < table[g].rowCount; ++r) {
			const CommandTableRow& row = table[g].rows[r];
			KeepFirstError (result, row.registrar (group, GS::UniString (row.version, CC_Default), GS::UniString (row.description, CC_Default)));
		}
		AddCommandGroup (std::move (group));
	}
	return result;
}

void RefreshRunButtonAfterReleaseCheck ()
{
	if (OrvakPalette::HasInstance ())
		OrvakPalette::Instance ()->SetRunButtonIcon ();
}

}

Int32 CheckEnvironment (API_EnvirParams* envir)
{
	RSGetIndString_ParamAdapter (&envir->addOnInfo.name, AddOnStringsResId, 1, ACAPI_GetOwnResModule ());
	RSGetIndString_ParamAdapter (&envir->addOnInfo.description, AddOnStringsResId, 2, ACAPI_GetOwnResModule ());
	envir->addOnInfo.description += GS::UniString (" ") + GS::UniString (AddOnVersion);
	VersionChecker::CreateInstance (envir->serverInfo.mainVersion);
	return APIAddon_Normal;
}

GSErrCode RegisterInterface ()
{
	GSErrCode result = NoError;
	for (const MenuRow& menu : AddOnMenus)
		KeepFirstError (result, ACAPI_MenuItem_RegisterMenu (menu.menuResId, 0, 0, menu.flags));
	return result;
}

GSErrCode Initialize ()
{
	GSErrCode result = NoError;
	for (const MenuRow& menu : AddOnMenus)
		KeepFirstError (result, ACAPI_MenuItem_InstallMenuHandler (menu.menuResId, &MenuCommandHandler));

	KeepFirstError (result, OrvakPalette::RegisterPaletteControlCallBack ());
	KeepFirstError (result, ScriptUIPalette::RegisterPaletteControlCallBack ());
	KeepFirstError (result, InstallElementStateProjectEventHandler ());
	ApplyDialogAutoCloseFromEnvironment ();
	KeepFirstError (result, RegisterAllCommands ());

	VersionChecker::StartCheck (&RefreshRunButtonAfterReleaseCheck);

	try {
		OrvakPalette::Instance ();
	} catch (...) {
		// The palette is made again on its first use.
	}
	return result;
}

GSErrCode FreeData ()
{
	OrvakPalette::StopRunningScriptOnQuit ();
	OrvakPalette::ReleaseInstance ();
	ScriptUIPalette::Release ();
	ReleaseAllElementStates ();
	ElementNotificationHub::Release ();
	// The release check's worker and its posted callback must not outlive the module.
	VersionChecker::Shutdown ();
	return NoError;
}
