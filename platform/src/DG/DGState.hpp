// What the headless dialogs and palettes record. Internal to acplatform.
#pragma once

#include "DG/DGDialog.hpp"
#include "StandIn/State.hpp"

namespace DG {

struct ItemState {
	short       index = 0;
	std::string type;
	std::string text;
	bool        enabled = true;
	bool        visible = true;
	short       iconId = 0;
	Item*       item = nullptr;
	std::vector<ItemObserver*> observers;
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
		for (const ItemState& item : items)
			result.push_back ({ item.index, item.type, item.text });
		return result;
	}
};

// Clicks an item: the button observers attached to it hear of it.
void ClickItem (PanelState& panel, short index);

}
