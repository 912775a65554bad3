// What the headless dialogs and palettes record. Internal to acplatform.
#pragma once

#include "DG/DGDialog.hpp"
#include "StandIn/State.hpp"

#include <functional>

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
	// Rectangle in the panel's client area; the browser re-applies its viewport through resized.
	short       x = 0, y = 0, width = 0, height = 0;
	std::function<void (ItemState&)> resized;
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
	short       growType = NoGrow;
	short       minClientWidth = 0, minClientHeight = 0;
	short       clientWidth = 0, clientHeight = 0;	// 0 x 0 when the resource gives no size
	int         moveResizeDepth = 0;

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

// Sets the client size (kept at least the minimum) and tells the observers of a real change.
void ResizePanel (Panel& panel, short width, short height);

// Clicks an item: the button observers attached to it hear of it.
void ClickItem (PanelState& panel, short index);

// The user picks entry value (from 1) of a popup item: the selection moves and the popup's
// observers hear of it. Answers 0, or the error with its message; nothing fires on an error.
GSErrCode PickPopUpEntry (PanelState& panel, short index, short value, std::string& message);

// The user types a text into an item; a text edit's observers hear of it.
void TypeText (PanelState& panel, short index, const std::string& text);

}
