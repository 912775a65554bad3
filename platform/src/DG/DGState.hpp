// What the headless dialogs and palettes record. Internal to acplatform.
#pragma once

#include "DG/DGDialog.hpp"
#include "StandIn/State.hpp"

namespace DG {

struct PopUpEntry {
	std::string text;
	bool        separator = false;
	GS::Ref<GS::Object> data;
};

struct ItemState {
	short       index = 0;
	std::string type;
	std::string text;
	bool        enabled = true;
	bool        visible = true;
	short       iconId = 0;
	Item*       item = nullptr;
	std::vector<ItemObserver*> observers;
	// Popups: the entries, counted from 1 outside, and the selected one (0: none).
	std::vector<PopUpEntry> entries;
	short       selection = 0;
};

struct PanelState {
	std::string kind;
	short       resId = 0;
	std::string title;
	GS::Guid    guid;
	std::vector<ItemState> items;
	std::vector<PanelObserver*> observers;
	bool        closeRequested = false;
	short       response = 0;
	bool        visible = false;

	ItemState* FindItem (short index)
	{
		for (ItemState& item : items)
			if (item.index == index)
				return &item;
		return nullptr;
	}

	std::vector<acstub::DialogItemRecord> Snapshot () const
	{
		std::vector<acstub::DialogItemRecord> result;
		for (const ItemState& item : items) {
			acstub::DialogItemRecord record { item.index, item.type, item.text };
			record.enabled = item.enabled;
			for (const PopUpEntry& entry : item.entries)
				record.entries.push_back ({ entry.text, entry.separator });
			record.selection = item.selection;
			result.push_back (std::move (record));
		}
		return result;
	}
};

// Clicks an item: the button observers attached to it hear of it.
void ClickItem (PanelState& panel, short index);

// The user picks entry value (from 1) of a popup item: the selection moves and the popup's
// observers hear of it. Answers 0, or the error with its message; nothing fires on an error.
GSErrCode PickPopUpEntry (PanelState& panel, short index, short value, std::string& message);

// The user types a text into an item; a text edit's observers hear of it.
void TypeText (PanelState& panel, short index, const std::string& text);

}
