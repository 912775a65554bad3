// The script palette's popup: where its scripts come from, adding and removing the user's own.
#include "UI/OrvakPalette.hpp"

#include "DG/DGFileDialog.hpp"
#include "Framework/AddOnResources.hpp"
#include "UI/RepositoryDownload.hpp"
#include "UI/ScriptFilters.hpp"

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

constexpr short AddScriptStringsResIdOfList = 32010;
constexpr UInt32 FourBlanksOfList = 0x20202020;

using FileMapOfList = std::map<GS::UniString, IO::Location>;

// Each real folder is entered once, so a link back up the tree cannot make the walk endless.
void CollectFilesOfList (const IO::Location& folder, const GS::UniString& prefix, FileMapOfList& files, std::set<std::string>& walked)
{
	GS::UniString folderPath;
	if (folder.ToPath (&folderPath) != NoError)
		return;
	std::error_code error;
	std::filesystem::path real = std::filesystem::canonical (std::filesystem::path (folderPath.ToUTF8 ()), error);
	if (error || !walked.insert (real.string ()).second)
		return;

	IO::Folder entries (folder);
	if (entries.GetStatus () != NoError)
		return;
	entries.Enumerate ([&] (const IO::Name& name, bool isFolder) {
		GS::UniString relativePath = prefix.IsEmpty () ? name.ToString () : prefix + "/" + name.ToString ();
		IO::Location entry = folder;
		entry.AppendToLocal (name);
		if (isFolder)
			CollectFilesOfList (entry, relativePath, files, walked);
		else
			files[relativePath] = entry;
	});
}

}

void CollectFilesInFolder (const IO::Location& folder, const GS::UniString& prefix, std::map<GS::UniString, IO::Location>& files)
{
	std::set<std::string> walked;
	CollectFilesOfList (folder, prefix, files, walked);
}

bool OrvakPalette::IsValidLocation (const IO::Location& location)
{
	bool exists = false;
	return !location.IsEmpty () && IO::fileSystem.Contains (location, &exists) == NoError && exists;
}

OrvakPalette::PopUpItemData* OrvakPalette::ItemData (short item) const
{
	GS::Ref<PopUpItemData> data = GS::DynamicCast<PopUpItemData> (scriptPopUp.GetItemObjectData (item));
	return data.Get ();
}

GS::Ref<OrvakPalette::PopUpItemData> OrvakPalette::SelectedItemData () const
{
	short selected = scriptPopUp.GetSelectedItem ();
	if (selected < 1 || selected > scriptPopUp.GetItemCount () || scriptPopUp.IsSeparator (selected))
		return GS::Ref<PopUpItemData> ();
	return GS::DynamicCast<PopUpItemData> (scriptPopUp.GetItemObjectData (selected));
}

bool OrvakPalette::IsSelectableScriptItem (short item) const
{
	return !scriptPopUp.IsSeparator (item) && ItemData (item) != nullptr;
}

void OrvakPalette::LoadScriptsToPopUp ()
{
	scriptPopUp.DeleteItem (DG::PopUp::AllItems);
	hasCustomScriptsSection = false;
	hasUserSection = false;

	AddScriptsFromCustomScriptsFolder ();
	short stored = AddScriptsFromPreferences ();
	AddScriptsFromLocalFolders ();
	AddScriptsFromRepositories ();

	scriptPopUp.InsertSeparator (DG::PopUp::BottomItem);
	scriptPopUp.InsertItem (DG::PopUp::BottomItem);
	scriptPopUp.SetItemText (scriptPopUp.GetItemCount (), "Reload scripts...");

	short count = scriptPopUp.GetItemCount ();
	if (stored >= 1 && stored < count - 1 && !scriptPopUp.IsSeparator (stored))
		scriptPopUp.SelectItem (stored);
	else
		scriptPopUp.SelectItem (1);
	shownSelection = scriptPopUp.GetSelectedItem ();

	RefreshScriptListShortcutLabels ();
	SetDeleteScriptButtonStatus ();
}

bool OrvakPalette::AddScriptToPopUp (GS::Ref<PopUpItemData> item, short position)
{
	if (item == nullptr || !IsValidLocation (item->location))
		return false;
	IO::Name name;
	if (item->location.GetLastLocalName (&name) != NoError || name.ToString ().BeginsWith ("."))
		return false;

	scriptPopUp.InsertItem (position);
	short inserted = position == DG::PopUp::BottomItem ? scriptPopUp.GetItemCount () : position;

	GS::UniString display = name.ToString ();
	if (item->repository != nullptr) {
		const Config::Repository& repository = *item->repository;
		display += " (" + (repository.displayName.IsEmpty () ? repository.repoOwner + "/" + repository.repoName : repository.displayName) + ")";
	} else if (!item->sourceLabel.IsEmpty ()) {
		display += " (" + item->sourceLabel + ")";
	}
	item->displayText = display;
	scriptPopUp.SetItemText (inserted, display);
	scriptPopUp.SetItemObjectData (inserted, item);
	return true;
}

void OrvakPalette::AddScriptsFromRepositories ()
{
	DownloadRepositoryScripts ([this] (const IO::Location& file, const GS::UniString& path, const Config::Repository& repository) {
		return AddScriptToPopUp (GS::NewRef<PopUpItemData> (file, path, &repository), DG::PopUp::BottomItem);
	});
}

void OrvakPalette::AddScriptsFromCustomScriptsFolder ()
{
	IO::Location folder;
	if (IO::fileSystem.GetSpecialLocation (IO::FileSystem::ApplicationSupportFolder, &folder) != NoError)
		return;
	folder.AppendToLocal (IO::Name ("Orvak"));
	folder.AppendToLocal (IO::Name ("custom-scripts"));
	IO::fileSystem.CreateFolderTree (folder);

	IO::Folder entries (folder);
	if (entries.GetStatus () != NoError)
		return;
	entries.Enumerate ([&] (const IO::Name& name, bool isFolder) {
		if (isFolder)
			return;
		if (!hasCustomScriptsSection) {
			scriptPopUp.InsertSeparator (1);
			hasCustomScriptsSection = true;
		}
		IO::Location file = folder;
		file.AppendToLocal (name);
		AddScriptToPopUp (GS::NewRef<PopUpItemData> (file, GS::UniString (), nullptr), 1);
	});
}

void OrvakPalette::AddScriptsFromLocalFolders ()
{
	// A copy: the configuration may be reloaded while the list is built.
	const GS::Array<Config::LocalFolder> localFolders = Config::Instance ().localFolders;
	for (const Config::LocalFolder& localFolder : localFolders) {
		if (localFolder.path.IsEmpty ())
			continue;
		IO::Location folder (localFolder.path);
		if (!IsValidLocation (folder)) {
			ACAPI_WriteReport ("Orvak: Local script folder not found, skipping it: %T", false, localFolder.path.ToPrintf ());
			continue;
		}

		ScriptPattern exclude;
		ScriptPattern include;
		if (!CompileScriptPattern (localFolder.excludePattern, exclude)) {
			ACAPI_WriteReport ("Orvak: Invalid exclude pattern, skipping local script folder %T: %T", false,
							   localFolder.path.ToPrintf (), localFolder.excludePattern.ToPrintf ());
			continue;
		}
		if (!CompileScriptPattern (localFolder.includePattern, include)) {
			ACAPI_WriteReport ("Orvak: Invalid include pattern, skipping local script folder %T: %T", false,
							   localFolder.path.ToPrintf (), localFolder.includePattern.ToPrintf ());
			continue;
		}

		GS::UniString label = localFolder.displayName;
		if (label.IsEmpty ()) {
			IO::Name lastName;
			if (folder.GetLastLocalName (&lastName) == NoError)
				label = lastName.ToString ();
		}
		if (label.IsEmpty ())
			label = localFolder.path;

		ACAPI_WriteReport ("Orvak is loading scripts from local folder: %T", false, localFolder.path.ToPrintf ());

		FileMapOfList files;
		CollectFilesInFolder (folder, GS::UniString (), files);
		for (const auto& [relativePath, file] : files) {
			const ScriptUse use = DecideScriptUse (exclude, include, relativePath,
												   !relativePath.Contains ("/") && HasPythonExtension (relativePath));
			if (use == ScriptUse::SkippedByExclude)
				ACAPI_WriteReport ("Skipping use of %T due to exclude pattern", false, relativePath.ToPrintf ());
			else if (use == ScriptUse::SkippedByInclude)
				ACAPI_WriteReport ("Skipping use of %T due to include pattern", false, relativePath.ToPrintf ());
			if (use != ScriptUse::Listed)
				continue;

			GS::Ref<PopUpItemData> item = GS::NewRef<PopUpItemData> (file, GS::UniString (), nullptr);
			item->sourceLabel = label;
			// Reported only once the popup really shows it (dot names are refused there).
			if (AddScriptToPopUp (item, DG::PopUp::BottomItem)) {
				GS::UniString added = relativePath + " (" + label + ")";
				ACAPI_WriteReport ("Added to the popup: %T", false, added.ToPrintf ());
			}
		}
	}
}

void OrvakPalette::AddNewScript ()
{
	FTM::FileType pythonType;
	pythonType.name = "Python Script";
	pythonType.extension = "py";
	pythonType.macType = FourBlanksOfList;
	pythonType.macCreator = FourBlanksOfList;
	FTM::FileTypeGroup pythonGroup;
	pythonGroup.name = "Python Script";
	pythonGroup.types.Push (pythonType);

	DG::FileDialog dialog (DG::FileDialog::OpenMultiFile);
	dialog.SetTitle (LoadResourceString (AddScriptStringsResIdOfList, 1));
	dialog.SetOKButtonText (LoadResourceString (AddScriptStringsResIdOfList, 2));
	dialog.AddFilter (pythonGroup);
	if (!dialog.Invoke ())
		return;

	bool added = false;
	for (UIndex i = 0; i < dialog.GetSelectionCount (); ++i) {
		IO::Location file = dialog.GetSelectedFile (i);
		if (IsPopUpContainsFile (file))
			continue;
		if (!hasUserSection) {
			scriptPopUp.InsertSeparator (1);
			hasUserSection = true;
		}
		if (AddScriptToPopUp (GS::NewRef<PopUpItemData> (file, GS::UniString (), nullptr), 1))
			added = true;
	}
	if (!added)
		return;
	scriptPopUp.SelectItem (1);
	shownSelection = 1;
	SaveScriptsToPreferences ();
	SetDeleteScriptButtonStatus ();
}

void OrvakPalette::DeleteScriptFromPopUp ()
{
	// Only the user section's scripts can go, whatever calls this.
	if (!removeScriptButton.IsEnabled ())
		return;
	short selected = scriptPopUp.GetSelectedItem ();
	scriptPopUp.DeleteItem (selected);
	if (hasUserSection && scriptPopUp.GetItemCount () >= 1 && scriptPopUp.IsSeparator (1)) {
		scriptPopUp.DeleteItem (1);
		hasUserSection = false;
	}
	short now = scriptPopUp.GetSelectedItem ();
	if (now > 1 && scriptPopUp.IsSeparator (now))
		scriptPopUp.SelectItem (short (now - 1));
	shownSelection = scriptPopUp.GetSelectedItem ();
	SaveScriptsToPreferences ();
	SetDeleteScriptButtonStatus ();
}

bool OrvakPalette::IsPopUpContainsFile (const IO::Location& location) const
{
	short count = scriptPopUp.GetItemCount ();
	for (short i = 1; i < count; ++i) {
		if (IsSelectableScriptItem (i) && ItemData (i)->location == location)
			return true;
	}
	return false;
}

void OrvakPalette::SetDeleteScriptButtonStatus ()
{
	short selected = scriptPopUp.GetSelectedItem ();
	bool enable = hasUserSection && selected >= 1 && selected <= scriptPopUp.GetItemCount ();
	for (short i = 1; enable && i <= selected; ++i) {
		if (scriptPopUp.IsSeparator (i))
			enable = false;
	}
	if (enable)
		removeScriptButton.Enable ();
	else
		removeScriptButton.Disable ();
}

void OrvakPalette::PopUpChanged (const DG::PopUpChangeEvent& ev)
{
	if (ev.GetSource () != &scriptPopUp)
		return;
	if (scriptPopUp.GetSelectedItem () == scriptPopUp.GetItemCount ()) {
		short previous = shownSelection;
		LoadScriptsToPopUp ();
		if (previous >= 1 && previous < scriptPopUp.GetItemCount () && !scriptPopUp.IsSeparator (previous))
			scriptPopUp.SelectItem (previous);
		else
			scriptPopUp.SelectItem (1);
	}
	shownSelection = scriptPopUp.GetSelectedItem ();
	SaveScriptsToPreferences ();
	SetDeleteScriptButtonStatus ();
}
