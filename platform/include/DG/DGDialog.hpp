// Headless dialogs: modal dialogs and palettes built from the add-on's dialog resources,
// with items bound by index. Every dialog is recorded, and a scripted user clicks its items.
#pragma once

#include "GSRoot/Guid.hpp"
#include "GSRoot/Ref.hpp"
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

class PopUp;
class TextEdit;

class PopUpChangeEvent {
public:
	explicit PopUpChangeEvent (PopUp* source) : source (source) {}
	PopUp* GetSource () const { return source; }
private:
	PopUp* source;
};

class PopUpObserver : public virtual ItemObserver {
public:
	virtual void PopUpChanged (const PopUpChangeEvent& ev);
};

class TextEditChangeEvent {
public:
	explicit TextEditChangeEvent (TextEdit* source) : source (source) {}
	TextEdit* GetSource () const { return source; }
private:
	TextEdit* source;
};

class TextEditBaseObserver : public virtual ItemObserver {
public:
	virtual void TextEditChanged (const TextEditChangeEvent& ev);
};

// Which directions the user may drag a panel's size in.
enum GrowType : short { NoGrow = 0, HGrow = 1, VGrow = 2, HVGrow = 3 };

// The point of the panel that stays in place when its size changes.
enum FixPoint : short { CenterFix = 0, TopLeft = 1, TopRight = 2, BottomLeft = 3, BottomRight = 4 };

enum ResizeAnimation : short { NoAnimation = 0, Animate = 1 };

class PanelResizeEvent {
public:
	PanelResizeEvent (Panel* source, short hChange, short vChange) : source (source), hChange (hChange), vChange (vChange) {}
	short GetHorizontalChange () const { return hChange; }
	short GetVerticalChange () const { return vChange; }
	Panel* GetSource () const { return source; }
private:
	Panel* source;
	short  hChange;
	short  vChange;
};

class PanelObserver {
public:
	virtual ~PanelObserver ();
	virtual void PanelOpened () {}
	virtual void PanelClosed () {}
	// The user pressed the close box; leaving *accepted true lets the panel close.
	virtual void PanelCloseRequested (bool* accepted) { (void) accepted; }
	// The client size changed, by the program or by the user's drag.
	virtual void PanelResized (const PanelResizeEvent& ev) { (void) ev; }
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

	void SetGrowType (short growType);
	short GetGrowType () const;
	void SetMinClientSize (short width, short height);
	// Never below the minimum client size; PanelResized fires when the size really changed.
	void SetClientSize (short width, short height, short fixPoint = TopLeft, short animation = NoAnimation);
	short GetClientWidth () const;
	short GetClientHeight () const;
	// Brackets a batch of item moves and resizes, so the panel redraws once.
	void BeginMoveResizeItems ();
	void EndMoveResizeItems ();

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

	void Resize (short hGrow, short vGrow);
	void Move (short dx, short dy);
	short GetWidth () const;
	short GetHeight () const;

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

// A popup menu item. Entries are counted from 1; an empty popup has no selection (0).
class PopUp : public Item {
public:
	static constexpr short BottomItem = -1;
	static constexpr short AllItems = 0;

	using Item::Item;

	void InsertItem (short position);		// BottomItem appends
	void InsertSeparator (short position);
	void DeleteItem (short position);		// AllItems empties the popup
	short GetItemCount () const;

	void SetItemText (short item, const GS::UniString& text);
	GS::UniString GetItemText (short item) const;
	bool IsSeparator (short item) const;
	void SetItemObjectData (short item, GS::Ref<GS::Object> data);
	GS::Ref<GS::Object> GetItemObjectData (short item) const;

	void SelectItem (short item);			// out of range: ignored; fires nothing
	short GetSelectedItem () const;

	void Attach (PopUpObserver& observer) { Item::Attach (observer); }
	void Detach (PopUpObserver& observer) { Item::Detach (observer); }
};

class TextEdit : public Item {
public:
	using Item::Item;
	void Attach (TextEditBaseObserver& observer) { Item::Attach (observer); }
	void Detach (TextEditBaseObserver& observer) { Item::Detach (observer); }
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
	void Show (short refPaletteId = -32768);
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
