// The script palette.
#include "Framework/AddOnResources.hpp"
#include "UI/OrvakPalette.hpp"
#include "Framework/AddOnVersion.hpp"
#include "Services/ServiceSettings.hpp"
#include "Services/VersionChecker.hpp"

namespace {

constexpr short ScriptPaletteResId = 32004;
constexpr short ShortcutsDialogResId = 32030;
constexpr short PaletteMenuResId = 32002;
constexpr short UpdateStringsResId = 32011;

constexpr short RunIcon = 32504;
constexpr short StopIcon = 32505;
constexpr short UpdateAvailableIcon = 32509;

bool isUpdatingAddOn = false;

GS::UniString ReleasePageAddress ()
{
	return GitHubWebSite () + GS::UniString ("/Fernholt/orvak-archicad-automation/releases/latest");
}

struct UpdatingFlagGuard {
	UpdatingFlagGuard () { isUpdatingAddOn = true; }
	~UpdatingFlagGuard () { isUpdatingAddOn = false; }
};

}

const GS::Guid OrvakPalette::paletteGuid ("2D42DF37-222F-40CD-BA86-B3279CCA1FEE");
std::shared_ptr<OrvakPalette> OrvakPalette::instance;

OrvakPalette::OrvakPalette () :
	DG::Palette (ACAPI_GetOwnResModule (), ScriptPaletteResId, ACAPI_GetOwnResModule (), paletteGuid),
	projectPageButton (*this, 1),
	scriptPopUp (*this, 2),
	runButton (*this, 3),
	openSourceButton (*this, 4),
	addScriptsButton (*this, 5),
	removeScriptButton (*this, 6),
	shortcutsButton (*this, 7)
{
	Attach (static_cast<DG::PanelObserver&> (*this));
	AttachToAllItems (*this);
	SetRunButtonIcon ();
	BeginEventProcessing ();
}

OrvakPalette::~OrvakPalette ()
{
	EndEventProcessing ();
	DetachFromAllItems (*this);
	Detach (static_cast<DG::PanelObserver&> (*this));
}

bool OrvakPalette::HasInstance ()
{
	return instance != nullptr;
}

std::shared_ptr<OrvakPalette> OrvakPalette::Instance ()
{
	if (instance == nullptr)
		instance.reset (new OrvakPalette ());
	return instance;
}

void OrvakPalette::SetMenuItemCheckedState (bool checked)
{
	API_MenuItemRef itemRef;
	itemRef.menuResID = PaletteMenuResId;
	itemRef.itemIndex = 1;
	GSFlags flags = 0;
	ACAPI_MenuItem_GetMenuItemFlags (&itemRef, &flags);
	flags = checked ? (flags | API_MenuItemChecked) : (flags & ~API_MenuItemChecked);
	ACAPI_MenuItem_SetMenuItemFlags (&itemRef, &flags);
}

void OrvakPalette::Show ()
{
	DG::Palette::Show ();
	SetMenuItemCheckedState (true);
}

void OrvakPalette::Hide ()
{
	DG::Palette::Hide ();
	SetMenuItemCheckedState (false);
}

void OrvakPalette::SetRunButtonIcon ()
{
	short icon = scriptRunning ? StopIcon : VersionChecker::IsUsingLatestVersion () ? RunIcon : UpdateAvailableIcon;
	runButton.SetIcon (DG::Icon (ACAPI_GetOwnResModule (), icon));
}

void OrvakPalette::PanelOpened ()
{
}

void OrvakPalette::ButtonClicked (const DG::ButtonClickEvent& ev)
{
	if (ev.GetSource () == &shortcutsButton)
		OpenShortcutsDialog ();
}

GS::UniString OrvakPalette::ReportHeader (short kind)
{
	GS::UniString header ("----- Orvak Script Execution Report -----\n");
	if (kind == DG_ERROR)
		header += GS::UniString ("ERROR: ");
	else if (kind == DG_WARNING)
		header += GS::UniString ("WARNING: ");
	return header;
}

void OrvakPalette::ShowErrorAlert (const GS::UniString& text)
{
	DGAlert (DG_ERROR, "Orvak Script Execution", "Error", text, "OK", "", "");
}

void OrvakPalette::RunShortcutSlot (int slot)
{
	if (slot < 0 || slot >= int (shortcutSlots.size ()))
		return;
	if (shortcutSlots[size_t (slot)].IsEmpty ()) {
		WriteReport (DG_ERROR, "No script assigned to shortcut slot %d.", slot + 1);
		return;
	}
	if (scriptRunning) {
		WriteReport (DG_ERROR, "A script is already running - wait for it to finish before using a shortcut slot.");
		return;
	}
	// The script list comes with the palette's script list; until then no assigned script is listed.
	WriteReport (DG_ERROR, "Script assigned to shortcut slot %d could not be found (%d scripts currently listed).", slot + 1, 0);
}

void OrvakPalette::OpenShortcutsDialog ()
{
	DG::ModalDialog dialog (ACAPI_GetOwnResModule (), ShortcutsDialogResId, ACAPI_GetOwnResModule ());
	struct CloseOnButton : DG::ButtonItemObserver {
		DG::ModalDialog& dialog;
		explicit CloseOnButton (DG::ModalDialog& dialog) : dialog (dialog) {}
		void ButtonClicked (const DG::ButtonClickEvent& ev) override
		{
			dialog.PostCloseRequest (ev.GetSource ()->GetIndex () == 1 ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
		}
	};
	DG::Button ok (dialog, 1);
	DG::Button cancel (dialog, 2);
	CloseOnButton observer (dialog);
	ok.Attach (observer);
	cancel.Attach (observer);
	dialog.Invoke ();
}

bool OrvakPalette::UpdateAddOn ()
{
	if (isUpdatingAddOn)
		return true;
	UpdatingFlagGuard updating;

	if (VersionChecker::IsUsingLatestVersion ())
		return false;

	GS::UniString prompt = GS::UniString::Printf (LoadResourceString (UpdateStringsResId, 2), AddOnVersion, VersionChecker::LatestVersion ().ToPrintf ());
	short answer = DGAlert (DG_WARNING, LoadResourceString (UpdateStringsResId, 1), prompt, LoadResourceString (UpdateStringsResId, 3),
							LoadResourceString (UpdateStringsResId, 4), LoadResourceString (UpdateStringsResId, 5), "");
	if (answer != 1)
		return false;

	if (VersionChecker::LatestInstallerDownloadUrl ().IsEmpty ()) {
		DGAlert (DG_ERROR, "Orvak Update", "The Orvak Installer is missing from the latest release.",
				 GS::UniString ("Download the update from ") + ReleasePageAddress (), "OK", "", "");
		return false;
	}

	DGAlert (DG_ERROR, "Orvak Update", "Failed to download the Orvak Installer.",
			 GS::UniString ("This build cannot download the installer. Download the update from ") + ReleasePageAddress (), "OK", "", "");
	return false;
}

GSErrCode OrvakPalette::RegisterPaletteControlCallBack ()
{
	return ACAPI_RegisterModelessWindow (PaletteReferenceId (paletteGuid), &PaletteControlCallBack, 0x3F7, GSGuid2APIGuid (paletteGuid));
}

GSErrCode OrvakPalette::PaletteControlCallBack (Int32, API_PaletteMessageID messageId, std::intptr_t param)
{
	switch (messageId) {
		case APIPalMsg_ClosePalette:
			if (HasInstance ())
				instance->Hide ();
			break;
		case APIPalMsg_HidePalette_Begin:
			if (HasInstance () && instance->IsVisible ())
				instance->Hide ();
			break;
		case APIPalMsg_HidePalette_End:
			if (HasInstance () && !instance->IsVisible ())
				instance->Show ();
			break;
		case APIPalMsg_OpenPalette:
			Instance ()->Show ();
			break;
		case APIPalMsg_IsPaletteVisible:
			if (param != 0)
				*reinterpret_cast<bool*> (param) = HasInstance () && instance->IsVisible ();
			break;
		default:
			break;
	}
	return NoError;
}

void OrvakPalette::StopRunningScriptOnQuit ()
{
	if (!HasInstance ())
		return;
	instance->scriptRunning = false;
}
