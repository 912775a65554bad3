// Popups and text edits of the headless dialogs: their entries live in the item's state, so the
// host can show and pick them whether or not the add-on holds an item object for them.
#include "DG/DGState.hpp"
#include "ACAPI/APIErrors.hpp"

namespace DG {

// Keeps popup entries, selection and text in the ItemState that the panel finds by item index, so
// item objects hold no copy of their own. The PopUp methods look that state up on each call and do
// nothing, or answer an empty value, when the item or entry is missing. PickPopUpEntry and
// TypeText are the host's side: they change the same state and then tell the observers, which the
// PopUp methods here don't do. Positions are 1-based, and a selection of 0 means that nothing is
// selected.
void PopUpObserver::PopUpChanged (const PopUpChangeEvent&) {}
void TextEditBaseObserver::TextEditChanged (const TextEditChangeEvent&) {}

namespace {

ItemState* DgPopUpState (Panel& panel, short index)
{
	return panel.State ().FindItem (index);
}

// An entry position as the dialog manager takes it: BottomItem is the last entry.
// Answers the 0-based position, or -1 when the popup has no such entry.
int DgEntryOffset (const ItemState& state, short item)
{
	// With three entries, 1 to 3 give offsets 0 to 2, BottomItem gives 2, and 0 or 4 gives -1. In
	// an empty popup BottomItem becomes 0, which also gives -1.
	const int count = static_cast<int> (state.entries.size ());
	const int position = item == PopUp::BottomItem ? count : item;
	return position >= 1 && position <= count ? position - 1 : -1;
}

void DgInsertEntry (ItemState* state, short position, bool separator)
{
	if (state == nullptr)
		return;
	const int count = static_cast<int> (state->entries.size ());
	// Positions and counts are handed out as short, so the list stops growing at the largest short
	// value.
	if (count >= 32767)
		return;
	// Here BottomItem means the place after the last entry, not the last entry itself. With three
	// entries it becomes 4, and 1 to 4 are the accepted positions.
	const int at = position == PopUp::BottomItem ? count + 1 : position;
	if (at < 1 || at > count + 1)
		return;
	// With entry 2 selected, inserting at 2 moves the selection to 3, while inserting at 3 leaves
	// it at 2.
	state->entries.insert (state->entries.begin () + (at - 1), PopUpEntry { {}, separator, {} });
	// The selection stays on the entry it was on; the first entry of an empty popup is selected.
	if (state->selection == 0)
		state->selection = 1;
	else if (at <= state->selection)
		++state->selection;
}

}

void PopUp::InsertItem (short position) { DgInsertEntry (DgPopUpState (*panel, index), position, false); }
void PopUp::InsertSeparator (short position) { DgInsertEntry (DgPopUpState (*panel, index), position, true); }

void PopUp::DeleteItem (short position)
{
	ItemState* state = DgPopUpState (*panel, index);
	if (state == nullptr)
		return;
	// Tested before the position is resolved, because AllItems is a request and not an entry. An
	// emptied popup must also drop its selection to 0.
	if (position == AllItems) {
		state->entries.clear ();
		state->selection = 0;
		return;
	}
	const int offset = DgEntryOffset (*state, position);
	if (offset < 0)
		return;
	state->entries.erase (state->entries.begin () + offset);
	// Back to a 1-based position, so that it compares with the selection even when BottomItem was
	// passed. With three entries and the third selected, deleting the third leaves a count of 2
	// and selects 2; deleting the first also gives 2, still the same entry. Deleting a sole entry
	// gives 0.
	const short removed = static_cast<short> (offset + 1);
	const short count = static_cast<short> (state->entries.size ());
	// Deleting the selected entry selects the one that takes its place, or the new last one.
	if (removed < state->selection)
		--state->selection;
	else if (state->selection > count)
		state->selection = count;
}

short PopUp::GetItemCount () const
{
	ItemState* state = DgPopUpState (*panel, index);
	return state != nullptr ? static_cast<short> (state->entries.size ()) : 0;
}

void PopUp::SetItemText (short item, const GS::UniString& text)
{
	ItemState* state = DgPopUpState (*panel, index);
	if (state != nullptr && DgEntryOffset (*state, item) >= 0)
		state->entries[size_t (DgEntryOffset (*state, item))].text = text.ToUTF8 ();
}

GS::UniString PopUp::GetItemText (short item) const
{
	ItemState* state = DgPopUpState (*panel, index);
	if (state == nullptr || DgEntryOffset (*state, item) < 0)
		return GS::UniString ();
	return GS::UniString (state->entries[size_t (DgEntryOffset (*state, item))].text.c_str ());
}

bool PopUp::IsSeparator (short item) const
{
	ItemState* state = DgPopUpState (*panel, index);
	return state != nullptr && DgEntryOffset (*state, item) >= 0 && state->entries[size_t (DgEntryOffset (*state, item))].separator;
}

void PopUp::SetItemObjectData (short item, GS::Ref<GS::Object> data)
{
	ItemState* state = DgPopUpState (*panel, index);
	if (state != nullptr && DgEntryOffset (*state, item) >= 0)
		state->entries[size_t (DgEntryOffset (*state, item))].data = std::move (data);
}

GS::Ref<GS::Object> PopUp::GetItemObjectData (short item) const
{
	ItemState* state = DgPopUpState (*panel, index);
	if (state == nullptr || DgEntryOffset (*state, item) < 0)
		return GS::Ref<GS::Object> ();
	return state->entries[size_t (DgEntryOffset (*state, item))].data;
}

void PopUp::SelectItem (short item)
{
	ItemState* state = DgPopUpState (*panel, index);
	// BottomItem is refused although DgEntryOffset would resolve it: the item is stored as passed,
	// and the selection must be a real position.
	if (state != nullptr && item != BottomItem && DgEntryOffset (*state, item) >= 0)
		state->selection = item;
}

short PopUp::GetSelectedItem () const
{
	ItemState* state = DgPopUpState (*panel, index);
	return state != nullptr ? state->selection : 0;
}

// Picks an entry as the user would. A missing, wrong or disabled item gives APIERR_BADID, an
// unusable entry APIERR_BADINDEX. The message is written only on failure, and the selection
// changes only after every check has passed.
GSErrCode PickPopUpEntry (PanelState& panel, short index, short value, std::string& message)
{
	ItemState* state = panel.FindItem (index);
	const std::string name = "Item " + std::to_string (index) + " of dialog " + std::to_string (panel.resId);
	if (state == nullptr) {
		message = "Dialog " + std::to_string (panel.resId) + " has no item " + std::to_string (index) + ".";
		return APIERR_BADID;
	}
	if (state->type != "PopUp") {
		message = name + " is not a popup.";
		return APIERR_BADID;
	}
	if (!state->enabled) {
		message = name + " is disabled.";
		return APIERR_BADID;
	}
	if (value < 1 || size_t (value) > state->entries.size ()) {
		message = name + " has no entry " + std::to_string (value) + " (it has " + std::to_string (state->entries.size ()) + ").";
		return APIERR_BADINDEX;
	}
	// SelectItem lets the add-on select a separator; a pick by the host may not.
	if (state->entries[size_t (value - 1)].separator) {
		message = "Entry " + std::to_string (value) + " of " + name + " is a separator.";
		return APIERR_BADINDEX;
	}
	// Set before the observers run, so that GetSelectedItem already answers the new entry inside
	// PopUpChanged.
	state->selection = value;
	auto* popUp = dynamic_cast<PopUp*> (state->item);
	// The pick counts even when no PopUp object stands for the item; there is just no event source
	// to report.
	if (popUp == nullptr)
		return NoError;
	PopUpChangeEvent event (popUp);
	// Observers may detach (or close the dialog) while they hear of it.
	const std::vector<ItemObserver*> observers = state->observers;
	for (ItemObserver* observer : observers)
		if (auto* popUpObserver = dynamic_cast<PopUpObserver*> (observer))
			popUpObserver->PopUpChanged (event);
	return NoError;
}

// Stores the text whatever the item's type, but reports a change only for a TextEdit that has an
// item object. An unknown index is ignored without an error.
void TypeText (PanelState& panel, short index, const std::string& text)
{
	ItemState* state = panel.FindItem (index);
	if (state == nullptr)
		return;
	state->text = text;
	auto* edit = state->type == "TextEdit" ? dynamic_cast<TextEdit*> (state->item) : nullptr;
	if (edit == nullptr)
		return;
	TextEditChangeEvent event (edit);
	// A copy, so that an observer detaching during the loop doesn't disturb the iteration.
	const std::vector<ItemObserver*> observers = state->observers;
	for (ItemObserver* observer : observers)
		if (auto* editObserver = dynamic_cast<TextEditBaseObserver*> (observer))
			editObserver->TextEditChanged (event);
}

}
