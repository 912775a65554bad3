// The six run-script shortcuts: their slots and labels, their menu commands, the popup's marks
// and the dialog that assigns them.
#include "UI/OrvakPalette.hpp"
#include "UI/SelfUpdate.hpp"

#include <memory>

namespace {

constexpr short ShortcutsDialogResIdOfShortcuts = 32030;
constexpr short CloseButtonOfShortcuts = 21;

const GS::UniString SlotEmptyMarkerOfShortcuts ("(unassigned)");

bool IsSlotOfShortcuts (short slot)
{
	return slot >= 0 && slot < OrvakPalette::ShortcutSlotCount;
}

GS::UniString DefaultMenuTextOfShortcuts (short slot)
{
	return GS::UniString::Printf ("Run Script Shortcut %d", int (slot) + 1);
}

// A label is one menu text and one line of the preferences record: line breaks would split it.
GS::UniString WithoutLineBreaksOfShortcuts (const GS::UniString& text)
{
	GS::UniString result = text;
	result.ReplaceAll ("\r", "");
	result.ReplaceAll ("\n", "");
	return result;
}

}

// The modal dialog that assigns scripts and labels to the shortcut slots; every change takes
// effect at once.
class OrvakShortcutsDialog : public DG::ModalDialog,
							 public DG::ButtonItemObserver,
							 public DG::PopUpObserver,
							 public DG::TextEditBaseObserver {
public:
	explicit OrvakShortcutsDialog (OrvakPalette& palette);
	~OrvakShortcutsDialog () override;

	void ButtonClicked (const DG::ButtonClickEvent& ev) override;
	void PopUpChanged (const DG::PopUpChangeEvent& ev) override;
	void TextEditChanged (const DG::TextEditChangeEvent& ev) override;

	void RefreshAllRows ();

private:
	static short PopUpItemOfRow (short row) { return short (4 + 3 * row); }
	static short TextEditItemOfRow (short row) { return short (5 + 3 * row); }

	OrvakPalette& palette;
	DG::Button    closeButton;
	std::array<std::unique_ptr<DG::PopUp>, OrvakPalette::ShortcutSlotCount>   popUps;
	std::array<std::unique_ptr<DG::TextEdit>, OrvakPalette::ShortcutSlotCount> textEdits;
	GS::Array<std::pair<GS::UniString, IO::Location>> availableScripts;
	bool refreshing = false;
};

OrvakShortcutsDialog::OrvakShortcutsDialog (OrvakPalette& palette) :
	DG::ModalDialog (ACAPI_GetOwnResModule (), ShortcutsDialogResIdOfShortcuts, ACAPI_GetOwnResModule ()),
	palette (palette),
	closeButton (*this, CloseButtonOfShortcuts)
{
	closeButton.Attach (*this);
	for (short row = 0; row < OrvakPalette::ShortcutSlotCount; ++row) {
		popUps[size_t (row)] = std::make_unique<DG::PopUp> (*this, PopUpItemOfRow (row));
		textEdits[size_t (row)] = std::make_unique<DG::TextEdit> (*this, TextEditItemOfRow (row));
		popUps[size_t (row)]->Attach (*this);
		textEdits[size_t (row)]->Attach (*this);
	}

	palette.GetAvailableScripts (availableScripts);
	for (const std::unique_ptr<DG::PopUp>& popUp : popUps) {
		popUp->InsertItem (DG::PopUp::BottomItem);
		popUp->SetItemText (popUp->GetItemCount (), SlotEmptyMarkerOfShortcuts);
		for (const auto& script : availableScripts) {
			popUp->InsertItem (DG::PopUp::BottomItem);
			popUp->SetItemText (popUp->GetItemCount (), script.first);
		}
	}
}

OrvakShortcutsDialog::~OrvakShortcutsDialog ()
{
	for (short row = 0; row < OrvakPalette::ShortcutSlotCount; ++row) {
		popUps[size_t (row)]->Detach (*this);
		textEdits[size_t (row)]->Detach (*this);
	}
	closeButton.Detach (*this);
}

void OrvakShortcutsDialog::RefreshAllRows ()
{
	refreshing = true;
	for (short row = 0; row < OrvakPalette::ShortcutSlotCount; ++row) {
		const IO::Location& slot = palette.shortcutSlots[size_t (row)];
		short item = 1;
		if (!slot.IsEmpty ()) {
			for (UIndex i = 0; i < availableScripts.GetSize (); ++i) {
				if (availableScripts[i].second == slot) {
					item = short (i + 2);
					break;
				}
			}
		}
		popUps[size_t (row)]->SelectItem (item);
		const GS::UniString& label = palette.shortcutLabels[size_t (row)];
		textEdits[size_t (row)]->SetText (label.IsEmpty () ? DefaultMenuTextOfShortcuts (row) : label);
	}
	refreshing = false;
}

void OrvakShortcutsDialog::ButtonClicked (const DG::ButtonClickEvent& ev)
{
	if (ev.GetSource () == &closeButton)
		PostCloseRequest (DG::ModalDialog::Accept);
}

void OrvakShortcutsDialog::PopUpChanged (const DG::PopUpChangeEvent& ev)
{
	if (refreshing)
		return;
	for (short row = 0; row < OrvakPalette::ShortcutSlotCount; ++row) {
		if (ev.GetSource () != popUps[size_t (row)].get ())
			continue;
		short selected = popUps[size_t (row)]->GetSelectedItem ();
		IO::Location location;
		if (selected > 1 && UIndex (selected - 2) < availableScripts.GetSize ())
			location = availableScripts[UIndex (selected - 2)].second;
		palette.SetShortcutSlot (row, location);
		RefreshAllRows ();
		return;
	}
}

void OrvakShortcutsDialog::TextEditChanged (const DG::TextEditChangeEvent& ev)
{
	if (refreshing)
		return;
	for (short row = 0; row < OrvakPalette::ShortcutSlotCount; ++row) {
		if (ev.GetSource () != textEdits[size_t (row)].get ())
			continue;
		GS::UniString text = WithoutLineBreaksOfShortcuts (textEdits[size_t (row)]->GetText ());
		if (text != palette.shortcutLabels[size_t (row)]) {
			palette.shortcutLabels[size_t (row)] = text;
			palette.ApplyShortcutMenuItemText (row);
			palette.SaveScriptsToPreferences ();
		}
		return;
	}
}

IO::Location OrvakPalette::GetShortcutSlot (short slot) const
{
	return IsSlotOfShortcuts (slot) ? shortcutSlots[size_t (slot)] : IO::Location ();
}

GS::UniString OrvakPalette::GetShortcutLabel (short slot) const
{
	return IsSlotOfShortcuts (slot) ? shortcutLabels[size_t (slot)] : GS::UniString ();
}

void OrvakPalette::ApplyShortcutMenuItemText (short slot)
{
	static const short menuResIds[ShortcutSlotCount] = { 32020, 32021, 32022, 32023, 32024, 32025 };
	if (!IsSlotOfShortcuts (slot))
		return;
	const GS::UniString& label = shortcutLabels[size_t (slot)];
	API_MenuItemRef itemRef {};
	itemRef.menuResID = menuResIds[slot];
	itemRef.itemIndex = 1;
	ACAPI_MenuItem_SetMenuItemText (&itemRef, label.IsEmpty () ? DefaultMenuTextOfShortcuts (slot) : label);

	GSFlags flags = 0;
	ACAPI_MenuItem_GetMenuItemFlags (&itemRef, &flags);
	flags = shortcutSlots[size_t (slot)].IsEmpty () ? (flags | API_MenuItemDisabled) : (flags & ~API_MenuItemDisabled);
	ACAPI_MenuItem_SetMenuItemFlags (&itemRef, &flags);
}

void OrvakPalette::ApplyAllShortcutMenuItemTexts ()
{
	for (short slot = 0; slot < ShortcutSlotCount; ++slot)
		ApplyShortcutMenuItemText (slot);
}

void OrvakPalette::RefreshScriptListShortcutLabels ()
{
	short count = scriptPopUp.GetItemCount ();
	if (count < 2)
		return;
	for (short i = 1; i < count; ++i) {
		if (!IsSelectableScriptItem (i))
			continue;
		const PopUpItemData* data = ItemData (i);
		GS::UniString text = data->displayText;
		for (short slot = 0; slot < ShortcutSlotCount; ++slot) {
			if (!shortcutSlots[size_t (slot)].IsEmpty () && shortcutSlots[size_t (slot)] == data->location) {
				text += GS::UniString::Printf ("   [Shortcut %d]", int (slot) + 1);
				break;
			}
		}
		scriptPopUp.SetItemText (i, text);
	}
}

void OrvakPalette::SetShortcutSlot (short slot, const IO::Location& location)
{
	if (!IsSlotOfShortcuts (slot))
		return;
	if (!location.IsEmpty ()) {
		for (IO::Location& other : shortcutSlots) {
			if (other == location)
				other = IO::Location ();
		}
	}
	shortcutSlots[size_t (slot)] = location;
	SaveScriptsToPreferences ();
	RefreshScriptListShortcutLabels ();
	ApplyAllShortcutMenuItemTexts ();
}

void OrvakPalette::SetShortcutLabel (short slot, const GS::UniString& text)
{
	if (!IsSlotOfShortcuts (slot))
		return;
	GS::UniString label = WithoutLineBreaksOfShortcuts (text);
	if (shortcutLabels[size_t (slot)] == label)
		return;
	shortcutLabels[size_t (slot)] = label;
	ApplyShortcutMenuItemText (slot);
	SaveScriptsToPreferences ();
}

void OrvakPalette::RunShortcutSlot (short slot)
{
	if (!IsSlotOfShortcuts (slot) || shortcutSlots[size_t (slot)].IsEmpty ()) {
		WriteReport (DG_ERROR, "No script assigned to shortcut slot %d.", int (slot) + 1);
		return;
	}
	if (IsScriptRunning ()) {
		WriteReport (DG_ERROR, "A script is already running - wait for it to finish before using a shortcut slot.");
		return;
	}
	if (IsUpdatingAddOn ())
		return;
	if (Config::Instance ().askUpdatingAddOnBeforeEachExecution && UpdateAddOn ())
		return;

	short count = scriptPopUp.GetItemCount ();
	int listed = 0;
	for (short i = 1; i < count; ++i) {
		if (!IsSelectableScriptItem (i))
			continue;
		if (ItemData (i)->location == shortcutSlots[size_t (slot)]) {
			ExecuteScript (*ItemData (i));
			return;
		}
	}
	for (short i = 1; i <= count; ++i) {
		if (ItemData (i) != nullptr)
			++listed;
	}
	WriteReport (DG_ERROR, "Script assigned to shortcut slot %d could not be found (%d scripts currently listed).",
				 int (slot) + 1, listed);
}

void OrvakPalette::GetAvailableScripts (GS::Array<std::pair<GS::UniString, IO::Location>>& scripts) const
{
	scripts.Clear ();
	short count = scriptPopUp.GetItemCount ();
	if (count < 2)
		return;
	for (short i = 1; i < count; ++i) {
		if (IsSelectableScriptItem (i))
			scripts.Push ({ scriptPopUp.GetItemText (i), ItemData (i)->location });
	}
}

void OrvakPalette::OpenShortcutsDialog ()
{
	OrvakShortcutsDialog dialog (*Instance ());
	dialog.RefreshAllRows ();
	dialog.Invoke ();
}
