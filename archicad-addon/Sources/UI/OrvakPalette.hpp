// The script palette.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Process.hpp"
#include "GSRoot/Ref.hpp"
#include "GSRoot/ThreadedExecutor.hpp"
#include "InputOutput/Location.hpp"
#include "Services/Config.hpp"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class OrvakShortcutsDialog;

// The script palette: one per process, made on first use, shown and hidden through the menu
// and Archicad's palette messages. It owns the script list, the shortcut slots and the report writer.
class OrvakPalette : public DG::Palette,
					 public DG::PanelObserver,
					 public DG::ButtonItemObserver,
					 public DG::PopUpObserver,
					 public DG::CompoundItemObserver {
public:
	// The payload of one script item of the popup.
	struct PopUpItemData : public GS::Object {
		// Copies the repository: the configuration replaces its entries on every reload.
		PopUpItemData (const IO::Location& location, const GS::UniString& repositoryPath, const Config::Repository* repository);

		IO::Location                        location;
		GS::UniString                       repositoryPath;
		std::unique_ptr<Config::Repository> repository;
		GS::UniString                       sourceLabel;
		GS::UniString                       displayText;
	};

	static constexpr short ShortcutSlotCount = 6;

	static const GS::Guid paletteGuid;

	~OrvakPalette () override;

	static bool HasInstance ();
	static GS::Ref<OrvakPalette> Instance ();
	// Drops the palette; the next Instance () makes a new one (the add-on's unload, tests).
	static void ReleaseInstance ();

	void Show ();
	void Hide ();
	void SetMenuItemCheckedState (bool checked);
	void SetRunButtonIcon ();

	static bool UpdateAddOn ();

	static GSErrCode RegisterPaletteControlCallBack ();
	static GSErrCode PaletteControlCallBack (Int32 referenceId, API_PaletteMessageID messageId, std::intptr_t param);
	static void StopRunningScriptOnQuit ();

	// Script runs: the start, the stop by the user and the running state.
	void ExecuteScript (const PopUpItemData& item);
	void KillRunningProcess ();
	bool IsScriptRunning () const;
	GS::Process GetRunningProcess () const;
	void SetRunningProcess (const GS::Process& process);

	// The tasks a run's output worker hands to the main loop, kept alive until they have run.
	static void KeepPostedTask (const GS::RunnableTask& task);
	static void ForgetPostedTask (const GS::Runnable* runnable);

	// Set once when the add-on is unloaded: the output workers post nothing more.
	static std::atomic<bool> quitting;
	static std::vector<GS::RunnableTask> postedTasks;
	static std::vector<GS::RunnableTask> finishedTasks;
	static std::mutex postedTasksMutex;

	// The script list.
	void LoadScriptsToPopUp ();
	bool AddScriptToPopUp (GS::Ref<PopUpItemData> item, short position);
	void AddScriptsFromCustomScriptsFolder ();
	void AddScriptsFromLocalFolders ();
	void AddScriptsFromRepositories ();
	void AddNewScript ();
	void DeleteScriptFromPopUp ();
	bool IsPopUpContainsFile (const IO::Location& location) const;
	void SetDeleteScriptButtonStatus ();
	static bool IsValidLocation (const IO::Location& location);

	// The preferences record.
	void SaveScriptsToPreferences ();
	short AddScriptsFromPreferences ();

	// The run-script shortcuts.
	IO::Location GetShortcutSlot (short slot) const;
	void SetShortcutSlot (short slot, const IO::Location& location);
	GS::UniString GetShortcutLabel (short slot) const;
	void SetShortcutLabel (short slot, const GS::UniString& text);
	void ApplyShortcutMenuItemText (short slot);
	void ApplyAllShortcutMenuItemTexts ();
	void RefreshScriptListShortcutLabels ();
	void RunShortcutSlot (short slot);
	void GetAvailableScripts (GS::Array<std::pair<GS::UniString, IO::Location>>& scripts) const;
	void OpenShortcutsDialog ();

	// A script execution report: an alert first for errors, then a block in the report window.
	template <typename... Args>
	void WriteReport (short kind, const GS::UniString& format, Args&&... args)
	{
		if (kind == DG_ERROR)
			ShowErrorAlert (GS::UniString::Printf (format, args...));
		ACAPI_WriteReport (ReportHeader (kind) + format, false, std::forward<Args> (args)...);
	}

	void PanelCloseRequested (bool* accepted) override;
	void PanelOpened () override;
	void ButtonClicked (const DG::ButtonClickEvent& ev) override;
	void PopUpChanged (const DG::PopUpChangeEvent& ev) override;

	DG::PopUp& ScriptPopUp () { return scriptPopUp; }

private:
	friend class OrvakShortcutsDialog;

	OrvakPalette ();

	static bool IsUpdatingAddOn ();
	static GS::UniString ReportHeader (short kind);
	static void ShowErrorAlert (const GS::UniString& text);

	bool IsSelectableScriptItem (short item) const;
	PopUpItemData* ItemData (short item) const;
	GS::Ref<PopUpItemData> SelectedItemData () const;
	void OpenSelectedScriptSource ();
	// Kills the running script's process and every process below the one it started; false when
	// the run's processes could not be found, so that only its own process was killed.
	bool KillRunningProcessTree ();

	DG::IconButton projectPageButton;
	DG::PopUp      scriptPopUp;
	DG::IconButton runButton;
	DG::IconButton openSourceButton;
	DG::IconButton addScriptsButton;
	DG::IconButton removeScriptButton;
	DG::IconButton shortcutsButton;

	// Set while a script runs. The output worker clears it, so every read and assignment of
	// the handle itself takes the lock; waiting on the process does not.
	mutable std::mutex runningProcessMutex;
	GS::Process runningProcess;
	GS::UniString executablePath;
	// Archicad's children just before the last start: a stop leaves them alone.
	GS::Array<UInt64> earlierChildProcesses;
	// Declared after the running process: its destructor joins the worker that points at it.
	GS::ThreadedExecutor outputExecutor;

	bool hasCustomScriptsSection = false;
	bool hasUserSection = false;
	// The selection as the user last left it, restored after "Reload scripts...".
	short shownSelection = 1;
	std::array<IO::Location, ShortcutSlotCount>  shortcutSlots;
	std::array<GS::UniString, ShortcutSlotCount> shortcutLabels;

	static GS::Ref<OrvakPalette> instance;
};
