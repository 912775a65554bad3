// The script palette: the window, Archicad's palette messages, the buttons and the report writer.
#include "UI/OrvakPalette.hpp"
#include "UI/SelfUpdate.hpp"

#include "Framework/AddOnResources.hpp"
#include "Framework/AddOnVersion.hpp"
#include "Services/ProcessControl.hpp"
#include "Services/ServiceSettings.hpp"
#include "Services/VersionChecker.hpp"
#include "Services/WebPages.hpp"

namespace {

constexpr short PaletteResIdOfPalette = 32004;
// Resource ID of the menu whose first item opens the palette and carries its check mark.
constexpr short PaletteMenuResIdOfPalette = 32002;

constexpr short RunIconOfPalette = 32504;
constexpr short StopIconOfPalette = 32505;
constexpr short UpdateAvailableIconOfPalette = 32509;

// "open" hands the path or address to another application and returns at once.
constexpr UInt32 OpenToolTimeoutMsOfPalette = 30000;

}

// The constructor, the window registration and the registration's reference number take the
// palette's identity from this one constant, so they cannot drift apart.
const GS::Guid OrvakPalette::paletteGuid ("2D42DF37-222F-40CD-BA86-B3279CCA1FEE");
GS::Ref<OrvakPalette> OrvakPalette::instance;

// A null repository stays null and marks a script that came from none: ExecuteScript then passes
// an empty token and OpenSelectedScriptSource opens a local folder.
OrvakPalette::PopUpItemData::PopUpItemData (const IO::Location& location, const GS::UniString& repositoryPath, const Config::Repository* repository) :
	location (location),
	repositoryPath (repositoryPath),
	repository (repository != nullptr ? std::make_unique<Config::Repository> (*repository) : nullptr)
{
}

OrvakPalette::OrvakPalette () :
	DG::Palette (ACAPI_GetOwnResModule (), PaletteResIdOfPalette, ACAPI_GetOwnResModule (), paletteGuid),
	projectPageButton (*this, 1),
	scriptPopUp (*this, 2),
	runButton (*this, 3),
	openSourceButton (*this, 4),
	addScriptsButton (*this, 5),
	removeScriptButton (*this, 6),
	shortcutsButton (*this, 7),
	scriptRun (*this)
{
	// The class inherits several observer bases, so the cast names the one to attach here. The
	// destructor needs the same cast to detach it.
	Attach (static_cast<DG::PanelObserver&> (*this));
	AttachToAllItems (*this);
}

OrvakPalette::~OrvakPalette ()
{
	// Events end first, so no handler is called while the observers are being detached.
	EndEventProcessing ();
	DetachFromAllItems (*this);
	Detach (static_cast<DG::PanelObserver&> (*this));
}

void OrvakPalette::ExecuteScript (const PopUpItemData& item)
{
	scriptRun.Start (item.location, item.repository != nullptr ? item.repository->token : GS::UniString ());
}

void OrvakPalette::KillRunningProcess ()
{
	scriptRun.Stop ();
}

bool OrvakPalette::IsScriptRunning () const
{
	return scriptRun.IsRunning ();
}

GS::Process OrvakPalette::GetRunningProcess () const
{
	return scriptRun.GetProcess ();
}

// Asks for an existing palette and never goes through Instance (), which would build a whole
// palette and its script list just to quit.
void OrvakPalette::StopRunningScriptOnQuit ()
{
	if (HasInstance ())
		instance->scriptRun.StopOnQuit ();
}

void OrvakPalette::ScriptRunStateChanged ()
{
	// SetRunButtonIcon asks scriptRun for its state again, so scriptRun has to change that state
	// before it calls this.
	SetRunButtonIcon ();
}

void OrvakPalette::ScriptRunReport (short kind, const GS::UniString& text)
{
	// The script's text is an argument, never the format: its percent signs print as they are.
	WriteReport (kind, "%T", text.ToPrintf ());
}

bool OrvakPalette::HasInstance ()
{
	return instance != nullptr;
}

GS::Ref<OrvakPalette> OrvakPalette::Instance ()
{
	if (instance == nullptr) {
		// Kept only once the list is built: a throw on the way leaves no palette, and the
		// next call starts again.
		GS::Ref<OrvakPalette> made (new OrvakPalette ());
		// Until the assignment below, HasInstance () is still false. Code reached from here must
		// work on this object: a call to Instance () would start building a second palette.
		made->LoadScriptsToPopUp ();
		made->SetRunButtonIcon ();
		made->BeginEventProcessing ();
		instance = made;
	}
	return instance;
}

// Gives up only the class's own reference. A caller that still holds a Ref from Instance () keeps
// the old palette alive until it lets go.
void OrvakPalette::ReleaseInstance ()
{
	instance = GS::Ref<OrvakPalette> ();
}

void OrvakPalette::SetMenuItemCheckedState (bool checked)
{
	API_MenuItemRef itemRef {};
	itemRef.menuResID = PaletteMenuResIdOfPalette;
	itemRef.itemIndex = 1;
	GSFlags flags = 0;
	// The current flags are read first and only the checked bit is changed, so the item's other
	// flags survive.
	ACAPI_MenuItem_GetMenuItemFlags (&itemRef, &flags);
	flags = checked ? (flags | API_MenuItemChecked) : (flags & ~API_MenuItemChecked);
	ACAPI_MenuItem_SetMenuItemFlags (&itemRef, &flags);
}

// Window and menu check mark change together here and in Hide, so the palette is shown and hidden
// through these two and not through the base class.
void OrvakPalette::Show ()
{
	DG::ModelessBase::Show (-32768);
	SetMenuItemCheckedState (true);
}

void OrvakPalette::Hide ()
{
	// The qualified name is needed: a plain Hide () would call this method again without end.
	DG::ModelessBase::Hide ();
	SetMenuItemCheckedState (false);
}

// A running script takes precedence over a known update, because a click on the button then stops
// the script, as ButtonClicked decides by the same test.
void OrvakPalette::SetRunButtonIcon ()
{
	// The update icon only for a newer build the release check found: a check that is still
	// running or that failed leaves the ordinary icon, which claims nothing.
	short icon = IsScriptRunning () ? StopIconOfPalette
									: VersionChecker::IsUsingLatestVersion () ? RunIconOfPalette : UpdateAvailableIconOfPalette;
	runButton.SetIcon (DG::Icon (ACAPI_GetOwnResModule (), icon));
}

// Closing only hides the window. The palette object stays, with its script list, and a running
// script goes on.
void OrvakPalette::PanelCloseRequested (bool* accepted)
{
	Hide ();
	if (accepted != nullptr)
		*accepted = true;
}

void OrvakPalette::PanelOpened ()
{
	// Rebuilds the user's scripts, so the item count must be taken after it. The result is a
	// 1-based item number, or -1 when the record holds none.
	short stored = AddScriptsFromPreferences ();
	short count = scriptPopUp.GetItemCount ();
	// The last two items are never restored as a selection: with 10 items, 8 is accepted and 9 is
	// not. Separators are refused as well, since the list may have changed since the number was
	// stored.
	if (stored > 0 && stored < count - 1 && !scriptPopUp.IsSeparator (stored)) {
		scriptPopUp.SelectItem (stored);
	} else {
		// Without a usable stored number the current selection stays if it passes the same test;
		// otherwise the first item is taken.
		short current = scriptPopUp.GetSelectedItem ();
		if (current < 1 || current >= count - 1 || scriptPopUp.IsSeparator (current))
			scriptPopUp.SelectItem (1);
	}
	shownSelection = scriptPopUp.GetSelectedItem ();
	RefreshScriptListShortcutLabels ();
}

void OrvakPalette::ButtonClicked (const DG::ButtonClickEvent& ev)
{
	const DG::Item* source = ev.GetSource ();
	if (source == &runButton) {
		// This test comes before the update check, so a running script can be stopped even during
		// an update.
		if (IsScriptRunning ()) {
			KillRunningProcess ();
			return;
		}
		if (IsUpdatingAddOn ())
			return;
		// UpdateAddOn is called only when the setting asks for it. If it returns true, the click
		// ends here and the script is not started.
		if (Config::Instance ().askUpdatingAddOnBeforeEachExecution && UpdateAddOn ())
			return;
		// The Ref keeps the item's data alive during the call, even if the popup drops the item
		// meanwhile.
		if (GS::Ref<PopUpItemData> data = SelectedItemData (); data != nullptr)
			ExecuteScript (*data);
	} else if (source == &projectPageButton) {
		OpenWebpage (GitHubWebSite () + GS::UniString ("/Fernholt/orvak-archicad-automation"));
	} else if (source == &openSourceButton) {
		OpenSelectedScriptSource ();
	} else if (source == &addScriptsButton) {
		AddNewScript ();
	} else if (source == &removeScriptButton) {
		DeleteScriptFromPopUp ();
	} else if (source == &shortcutsButton) {
		OpenShortcutsDialog ();
	}
}

void OrvakPalette::OpenSelectedScriptSource ()
{
	GS::Ref<PopUpItemData> data = SelectedItemData ();
	if (data == nullptr)
		return;
	// A repository script is shown on the web, on its main branch: owner "a", name "b" and path
	// "c/d.py" give "/a/b/blob/main/c/d.py" after the site. Other scripts have their folder
	// opened.
	if (!data->repositoryPath.IsEmpty () && data->repository != nullptr) {
		OpenWebpage (GitHubWebSite () + "/" + data->repository->repoOwner + "/" + data->repository->repoName +
					 "/blob/main/" + data->repositoryPath);
		return;
	}
	// A copy, because DeleteLastLocalName cuts the file name off in place and the item must keep
	// its full location.
	IO::Location folder = data->location;
	GS::UniString folderPath;
	if (folder.DeleteLastLocalName () != NoError || folder.ToPath (&folderPath) != NoError)
		return;
	// The Finder gets the folder as one argument: no shell sees the path.
	RunAndWait ("/usr/bin/open", GS::Array<GS::UniString> { folderPath }, OpenToolTimeoutMsOfPalette);
}

// WriteReport puts this text in front of its format string, so it becomes part of the format and
// must hold no percent signs.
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

GSErrCode OrvakPalette::RegisterPaletteControlCallBack ()
{
	return ACAPI_RegisterModelessWindow (PaletteReferenceId (paletteGuid), &PaletteControlCallBack, 0x3F7, GSGuid2APIGuid (paletteGuid));
}

// Only the open message may create the palette. The others check HasInstance () first, so a
// message about a palette that was never opened builds nothing.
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
			// A palette that cannot be made stays unmade; nothing may unwind into Archicad.
			try {
				Instance ()->Show ();
			} catch (...) {
			}
			break;
		case APIPalMsg_IsPaletteVisible:
			// For this message param carries the address of the bool that takes the answer.
			// Without a palette the answer is false.
			if (param != 0)
				*reinterpret_cast<bool*> (param) = HasInstance () && instance->IsVisible ();
			break;
		default:
			break;
	}
	return NoError;
}
