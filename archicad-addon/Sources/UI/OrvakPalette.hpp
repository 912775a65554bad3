// The script palette.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"

#include <array>
#include <memory>

// The script palette: one per process, made on first use, shown and hidden through the menu
// and Archicad's palette messages.
class OrvakPalette : public DG::Palette,
					 public DG::PanelObserver,
					 public DG::ButtonItemObserver,
					 public DG::CompoundItemObserver {
public:
	static const GS::Guid paletteGuid;

	~OrvakPalette () override;

	static bool HasInstance ();
	static std::shared_ptr<OrvakPalette> Instance ();

	void Show ();
	void Hide ();
	void SetMenuItemCheckedState (bool checked);
	void SetRunButtonIcon ();

	static bool UpdateAddOn ();
	void RunShortcutSlot (int slot);
	void OpenShortcutsDialog ();

	static GSErrCode RegisterPaletteControlCallBack ();
	static GSErrCode PaletteControlCallBack (Int32 referenceId, API_PaletteMessageID messageId, std::intptr_t param);
	static void StopRunningScriptOnQuit ();

	bool IsScriptRunning () const { return scriptRunning; }

	// A script execution report: an alert first for errors, then a block in the report window.
	template <typename... Args>
	void WriteReport (short kind, const GS::UniString& format, Args&&... args)
	{
		if (kind == DG_ERROR)
			ShowErrorAlert (GS::UniString::Printf (format, args...));
		ACAPI_WriteReport (ReportHeader (kind) + format, false, std::forward<Args> (args)...);
	}

	void PanelOpened () override;
	void ButtonClicked (const DG::ButtonClickEvent& ev) override;

private:
	OrvakPalette ();

	static GS::UniString ReportHeader (short kind);
	static void ShowErrorAlert (const GS::UniString& text);

	DG::IconButton projectPageButton;
	DG::Item       scriptPopUp;
	DG::IconButton runButton;
	DG::IconButton openSourceButton;
	DG::IconButton addScriptsButton;
	DG::IconButton removeScriptButton;
	DG::IconButton shortcutsButton;

	bool scriptRunning = false;
	std::array<GS::UniString, 6> shortcutSlots;

	static std::shared_ptr<OrvakPalette> instance;
};
