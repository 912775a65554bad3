// The About dialog.
#pragma once

#include "DG/DGDialog.hpp"

// The About dialog: the add-on's version and the port of Archicad's JSON interface.
class AboutDialog : public DG::ModalDialog,
					public DG::PanelObserver,
					public DG::ButtonItemObserver,
					public DG::CompoundItemObserver {
public:
	AboutDialog ();
	~AboutDialog () override;

	void ButtonClicked (const DG::ButtonClickEvent& ev) override;

private:
	DG::Button     closeButton;
	DG::CenterText aboutText;
};
