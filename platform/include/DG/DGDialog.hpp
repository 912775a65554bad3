// Headless dialogs: modal dialogs and palettes built from the add-on's dialog resources,
// with items bound by index. Every dialog is recorded, and a scripted user clicks its items.
#pragma once

#include "GSRoot/Guid.hpp"
#include "GSRoot/UniString.hpp"

#include <memory>
#include <vector>

namespace DG {

class Item;
class Panel;
class ButtonItemObserver;

class ButtonClickEvent {
public:
	explicit ButtonClickEvent (Item* source) : source (source) {}
	Item* GetSource () const { return source; }
private:
	Item* source;
};

class ItemObserver {
public:
	virtual ~ItemObserver ();
};

class ButtonItemObserver : public virtual ItemObserver {
public:
	virtual void ButtonClicked (const ButtonClickEvent& ev);
};

class CompoundItemObserver : public virtual ItemObserver {
public:
	// Attaches this observer to every item of the panel.
	void AttachToAllItems (Panel& panel);
	void DetachFromAllItems (Panel& panel);
};

class PanelObserver {
public:
	virtual ~PanelObserver ();
	virtual void PanelOpened () {}
	virtual void PanelClosed () {}
};

class Icon {
public:
	Icon () = default;
	Icon (GSResModule resModule, short iconId) : resModule (resModule), iconId (iconId) {}
	short GetId () const { return iconId; }
private:
	GSResModule resModule = 0;
	short       iconId    = 0;
};

struct PanelState;

class Panel {
public:
	Panel (GSResModule resModule, short resId, GSResModule dialogIconResModule, const char* kind);
	virtual ~Panel ();

	Panel (const Panel&) = delete;
	Panel& operator= (const Panel&) = delete;

	short GetResourceId () const;
	GS::UniString GetTitle () const;
	void SetTitle (const GS::UniString& title);
	void Attach (PanelObserver& observer);
	void Detach (PanelObserver& observer);

	PanelState& State () const { return *state; }

protected:
	std::shared_ptr<PanelState> state;
};

class Item {
public:
	Item (Panel& panel, short index);
	virtual ~Item ();

	Item (const Item&) = delete;
	Item& operator= (const Item&) = delete;

	short GetIndex () const { return index; }
	Panel& GetPanel () const { return *panel; }

	GS::UniString GetText () const;
	void SetText (const GS::UniString& text);
	void Enable ();
	void Disable ();
	bool IsEnabled () const;
	void Show ();
	void Hide ();

	void Attach (ItemObserver& observer);
	void Detach (ItemObserver& observer);

protected:
	Panel* panel;
	short  index;
};

class Button : public Item {
public:
	using Item::Item;
	void Attach (ButtonItemObserver& observer) { Item::Attach (observer); }
};

class IconButton : public Button {
public:
	using Button::Button;
	void SetIcon (const Icon& icon);
	Icon GetIcon () const;
};

class StaticText : public Item {
public:
	using Item::Item;
};

class CenterText : public StaticText {
public:
	using StaticText::StaticText;
};

class LeftText : public StaticText {
public:
	using StaticText::StaticText;
};

class ModalDialog : public Panel {
public:
	enum ModalResponse : short { Accept = 1, Cancel = 2 };

	ModalDialog (GSResModule resModule, short resId, GSResModule dialogIconResModule);
	~ModalDialog () override;

	// Runs the dialog until it is closed; the scripted user acts on it. True when accepted.
	bool Invoke ();
	void PostCloseRequest (short response);
	short GetResponse () const;
};

class ModelessBase : public Panel {
public:
	using Panel::Panel;
	void Show ();
	void Hide ();
	bool IsVisible () const;
	void BeginEventProcessing ();
	void EndEventProcessing ();
};

class Palette : public ModelessBase {
public:
	Palette (GSResModule resModule, short resId, GSResModule dialogIconResModule, const GS::Guid& guid);
	~Palette () override;
	GS::Guid GetGuid () const;
};

}
