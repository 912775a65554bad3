// The About dialog.
#include "UI/AboutDialog.hpp"
#include "Framework/AddOnVersion.hpp"

#include "ACAPI/ACAPinc.hpp"

namespace {

// Fills the text pattern held in the dialog's resource with the add-on's version and Archicad's
// port once, at construction; after that the dialog only waits for its close button.
constexpr short AboutDialogResId = 32003;
constexpr short CloseButtonItem = 1;
constexpr short AboutTextItem = 4;

}

AboutDialog::AboutDialog () :
	DG::ModalDialog (ACAPI_GetOwnResModule (), AboutDialogResId, ACAPI_GetOwnResModule ()),
	closeButton (*this, CloseButtonItem),
	aboutText (*this, AboutTextItem)
{
	AttachToAllItems (*this);
	Attach (static_cast<DG::PanelObserver&> (*this));

	// Shown as 0 if the call leaves it unset.
	UInt16 port = 0;
	ACAPI_Command_GetHttpConnectionPort (&port);

	// The item's resource text is the pattern: it must take two texts, version first, then port.
	const GS::UniString format = aboutText.GetText ();
	char portBuffer[256];
	GS::UniString portText;
	if (GS::valuetostr (port, portBuffer, sizeof (portBuffer)))
		portText = GS::UniString (portBuffer);

	const GS::UniString version (AddOnVersion);
	aboutText.SetText (GS::UniString::CheckedPrintf (format, version.ToPrintf (), portText.ToPrintf ()));
}

AboutDialog::~AboutDialog ()
{
	// Undoes the constructor's attachments in reverse order.
	Detach (static_cast<DG::PanelObserver&> (*this));
	DetachFromAllItems (*this);
}

void AboutDialog::ButtonClicked (const DG::ButtonClickEvent& ev)
{
	if (ev.GetSource () == &closeButton)
		PostCloseRequest (DG::ModalDialog::Accept);
}
