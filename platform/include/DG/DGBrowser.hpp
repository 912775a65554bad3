// A browser item of a dialog or palette: it shows an HTML page, and the page calls the
// add-on through JavaScript objects registered on it.
#pragma once

#include "DG/DGDialog.hpp"
#include "JS/JSObject.hpp"

#include <memory>

namespace DG { class BrowserCore; }

class JavascriptEngine {
public:
	JavascriptEngine ();
	virtual ~JavascriptEngine ();

	JavascriptEngine (const JavascriptEngine&) = delete;
	JavascriptEngine& operator= (const JavascriptEngine&) = delete;

	// Starts the browser on first use and loads the text as the page; false when it could not.
	bool LoadHTML (const GS::UniString& htmlText);
	// Every function of the object becomes window.<object>.<function> (argument) in the page,
	// answering a promise of the function's value. May come before the first page.
	bool RegisterAsynchJSObject (GS::Ref<JS::Object> object);

	// The stand-in's browser behind this engine; the host drives the page through it.
	const std::shared_ptr<DG::BrowserCore>& StandInCore () const { return core; }

protected:
	std::shared_ptr<DG::BrowserCore> core;
};

namespace DG {

class BrowserBase : public Item, public JavascriptEngine {
public:
	enum ContextMenuMode : short { ContextMenuDefault = 0, ContextMenuNone = 2 };

	BrowserBase (Panel& panel, short index);
	~BrowserBase () override;

	void SetScrollBarVisibility (bool visible);
	void SetContextMenuMode (short mode);
	// From now on the page cannot navigate away; false allows navigation again.
	void DisableNavigation (bool disabled = true);
	void SetAllowSelfSignedCertificates (bool allow);
	void DeleteAllCookies ();
	void EnableZoom (bool enabled);
	void SetZoomLevel (double level);
};

class Browser : public BrowserBase {
public:
	using BrowserBase::BrowserBase;
};

}
