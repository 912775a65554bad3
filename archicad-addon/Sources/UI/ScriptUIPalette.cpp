// The Script UI palette, which shows a running script's HTML page and keeps the one answer the
// page submitted until the script collects it.
#include "UI/ScriptUIPalette.hpp"

#include "Framework/AddOnResources.hpp"

#include "DG/DGBrowser.hpp"
#include "JS/JSObject.hpp"

#include <cmath>

namespace {

constexpr short ScriptUIPaletteResId = 32041;
constexpr short ScriptUIBrowserItem = 1;
constexpr short ScriptUIMinClientWidth = 160;
constexpr short ScriptUIMinClientHeight = 60;
constexpr GSFlags ScriptUIPaletteFlags = 0x3F7;

// Reports the body's height to the palette whenever it settles at a new value: a ResizeObserver
// (debounced, so a reflow storm makes one report), the load event and one late try cover pages
// that grow while loading, after it, or in browsers without ResizeObserver.
const char16_t* const ScriptUIAutoHeightScript = uR"script(<script>
(function () {
	var lastHeight = -1;
	var reportPending = false;
	var debounceTimer = null;

	function reportHeight () {
		if (reportPending || !window.ACAPI || !window.ACAPI.ReportContentHeight)
			return;
		var height = document.body.scrollHeight;
		if (height === lastHeight)
			return;
		lastHeight = height;
		reportPending = true;
		window.ACAPI.ReportContentHeight (height).then (function () {
			reportPending = false;
		});
	}

	function scheduleReport () {
		if (debounceTimer !== null)
			clearTimeout (debounceTimer);
		debounceTimer = setTimeout (reportHeight, 150);
	}

	if (window.ResizeObserver)
		new ResizeObserver (scheduleReport).observe (document.body);
	window.addEventListener ('load', reportHeight);
	setTimeout (reportHeight, 100);
}) ();
</script>)script";

// Tells the palette that the page has loaded, so the navigation lock starts only then. The bridge
// object may arrive after the page's own scripts ran: retry for about ten seconds.
const char16_t* const ScriptUIPageLoadedScript = uR"script(<script>
(function () {
	var tries = 0;

	function notifyPageLoaded () {
		if (window.ACAPI && window.ACAPI.NotifyPageLoaded) {
			window.ACAPI.NotifyPageLoaded ();
			return;
		}
		tries++;
		if (tries < 500)
			setTimeout (notifyPageLoaded, 20);
	}

	if (document.readyState === 'complete')
		notifyPageLoaded ();
	else
		window.addEventListener ('load', notifyPageLoaded);
}) ();
</script>)script";

const GS::UniString& InjectAutoHeightScript ()
{
	static const GS::UniString observerScript (ScriptUIAutoHeightScript);
	return observerScript;
}

const GS::UniString& InjectPageLoadedScript ()
{
	static const GS::UniString pageLoadedScript (ScriptUIPageLoadedScript);
	return pageLoadedScript;
}

GS::Ref<JS::Base> ScriptUIAnswerTrue ()
{
	return GS::Ref<JS::Base> (new JS::Value (true));
}

// An object, array or function argument arrives as something other than a JS::Value: missing.
GS::Ref<JS::Value> ScriptUIPlainValue (const GS::Ref<JS::Base>& argument)
{
	if (argument == nullptr)
		return {};
	return GS::DynamicCast<JS::Value> (argument);
}

// A height from the page becomes a client height: cut toward zero and kept within what the
// palette can take, so a huge or non-positive value never wraps in the 16-bit field.
short ScriptUIClientHeightFrom (const JS::Value& value)
{
	double height = 0.0;
	if (value.GetType () == JS::Value::DOUBLE)
		height = std::trunc (value.GetDouble ());
	else
		height = static_cast<double> (value.GetInteger ());
	if (!(height >= 1.0))
		return 1;
	if (height > 32767.0)
		return 32767;
	return static_cast<short> (height);
}

}

GS::UniString InjectScriptBeforeBodyEnd (const GS::UniString& html, const GS::UniString& script)
{
	// Lower-case ASCII letters only, unit by unit, so every index in the copy is one in the original.
	std::u16string lowered = html.ToUtf16 ();
	for (char16_t& unit : lowered) {
		if (unit >= u'A' && unit <= u'Z')
			unit = static_cast<char16_t> (unit - u'A' + u'a');
	}
	const size_t bodyEnd = lowered.find (u"</body>");
	if (bodyEnd == std::u16string::npos)
		return html + script;
	std::u16string injected = html.ToUtf16 ();
	injected.insert (bodyEnd, script.ToUtf16 ());
	return GS::UniString (std::move (injected));
}

const GS::Guid ScriptUIPalette::paletteGuid ("6E3B7F0A-6C7A-4B0E-9A0D-5B6E3F2C9A11");
GS::Ref<ScriptUIPalette, GS::Counter> ScriptUIPalette::instance;

ScriptUIPalette::ScriptUIPalette () :
	DG::Palette (ACAPI_GetOwnResModule (), ScriptUIPaletteResId, ACAPI_GetOwnResModule (), paletteGuid)
{
	Attach (static_cast<DG::PanelObserver&> (*this));
	browser = std::make_unique<DG::Browser> (*this, ScriptUIBrowserItem);
	BeginEventProcessing ();
	RegisterACAPIJavaScriptObject ();
}

ScriptUIPalette::~ScriptUIPalette ()
{
	EndEventProcessing ();
	Detach (static_cast<DG::PanelObserver&> (*this));
	// The browser is an item of this panel: it goes while the panel is still whole.
	browser.reset ();
}

bool ScriptUIPalette::HasInstance ()
{
	return instance != nullptr;
}

GS::Ref<ScriptUIPalette, GS::Counter> ScriptUIPalette::Instance ()
{
	if (instance == nullptr)
		instance = GS::Ref<ScriptUIPalette, GS::Counter> (new ScriptUIPalette ());
	return instance;
}

void ScriptUIPalette::Release ()
{
	instance = nullptr;
}

// Each function works on the palette of the moment, which may have gone while the page's call
// waited on the main loop; every call answers true, as the page gets no error path.
void ScriptUIPalette::RegisterACAPIJavaScriptObject ()
{
	javaScriptObject = GS::Ref<JS::Object> (new JS::Object ("ACAPI"));

	javaScriptObject->AddItem (GS::Ref<JS::Base> (new JS::Function ("SubmitResult", [] (GS::Ref<JS::Base> argument) {
		if (HasInstance ()) {
			const GS::Ref<JS::Value> value = ScriptUIPlainValue (argument);
			instance->result = value != nullptr && value->GetType () == JS::Value::STRING ? value->GetString () : GS::UniString ();
			instance->hasResult = true;
		}
		return ScriptUIAnswerTrue ();
	})));

	javaScriptObject->AddItem (GS::Ref<JS::Base> (new JS::Function ("ClosePalette", [] (GS::Ref<JS::Base>) {
		if (HasInstance ()) {
			instance->hiddenByArchicad = false;
			instance->Hide ();
		}
		return ScriptUIAnswerTrue ();
	})));

	javaScriptObject->AddItem (GS::Ref<JS::Base> (new JS::Function ("ReportContentHeight", [] (GS::Ref<JS::Base> argument) {
		if (HasInstance () && instance->autoHeight) {
			const GS::Ref<JS::Value> value = ScriptUIPlainValue (argument);
			if (value != nullptr && value->GetType () != JS::Value::UNDEFINED)
				instance->SetClientSize (instance->GetClientWidth (), ScriptUIClientHeightFrom (*value), DG::TopLeft, DG::NoAnimation);
		}
		return ScriptUIAnswerTrue ();
	})));

	javaScriptObject->AddItem (GS::Ref<JS::Base> (new JS::Function ("NotifyPageLoaded", [] (GS::Ref<JS::Base>) {
		if (HasInstance () && instance->navigationLocked)
			instance->browser->DisableNavigation ();
		return ScriptUIAnswerTrue ();
	})));

	browser->RegisterAsynchJSObject (javaScriptObject);
}

void ScriptUIPalette::ShowWithHTML (const GS::UniString& html, const ScriptUIOptions& options)
{
	SetGrowType (options.resizable ? DG::HVGrow : DG::NoGrow);
	SetMinClientSize (ScriptUIMinClientWidth, ScriptUIMinClientHeight);
	if (options.width > 0 && options.height > 0)
		SetClientSize (options.width, options.height, DG::TopLeft, DG::NoAnimation);
	if (!options.title.IsEmpty ())
		SetTitle (options.title);

	browser->EnableZoom (options.zoomEnabled);
	if (options.hasZoomLevel)
		browser->SetZoomLevel (options.zoomLevel);
	browser->SetScrollBarVisibility (options.scrollBarsVisible);
	browser->SetContextMenuMode (options.contextMenuEnabled ? DG::BrowserBase::ContextMenuDefault : DG::BrowserBase::ContextMenuNone);
	// The page must be able to load; the lock, when asked for, starts once it has (NotifyPageLoaded).
	browser->DisableNavigation (false);
	browser->SetAllowSelfSignedCertificates (options.allowSelfSignedCertificates);
	if (options.clearCookies)
		browser->DeleteAllCookies ();

	autoHeight = options.autoHeight;
	navigationLocked = options.navigationDisabled;
	hasResult = false;
	result.Clear ();

	GS::UniString page = html;
	if (options.autoHeight)
		page = InjectScriptBeforeBodyEnd (page, InjectAutoHeightScript ());
	if (options.navigationDisabled)
		page = InjectScriptBeforeBodyEnd (page, InjectPageLoadedScript ());

	browser->LoadHTML (page);
	Show ();
}

bool ScriptUIPalette::ConsumeResult (GS::UniString* out)
{
	if (!hasResult)
		return false;
	if (out != nullptr)
		*out = result;
	hasResult = false;
	result.Clear ();
	return true;
}

bool ScriptUIPalette::IsOpen () const
{
	return IsVisible () || hiddenByArchicad;
}

void ScriptUIPalette::PanelCloseRequested (bool* accepted)
{
	hiddenByArchicad = false;
	Hide ();
	if (accepted != nullptr)
		*accepted = true;
}

void ScriptUIPalette::PanelResized (const DG::PanelResizeEvent& ev)
{
	BeginMoveResizeItems ();
	browser->Resize (ev.GetHorizontalChange (), ev.GetVerticalChange ());
	EndMoveResizeItems ();
}

GSErrCode ScriptUIPalette::RegisterPaletteControlCallBack ()
{
	return ACAPI_RegisterModelessWindow (PaletteReferenceId (paletteGuid), &PaletteControlCallBack, ScriptUIPaletteFlags,
										 GSGuid2APIGuid (paletteGuid));
}

GSErrCode ScriptUIPalette::PaletteControlCallBack (Int32, API_PaletteMessageID messageId, std::intptr_t param)
{
	if (messageId == APIPalMsg_IsPaletteVisible) {
		if (param != 0)
			*reinterpret_cast<bool*> (param) = HasInstance () && instance->IsVisible ();
		return NoError;
	}
	if (!HasInstance ())
		return NoError;
	switch (messageId) {
		case APIPalMsg_ClosePalette:
			// A palette Archicad closed is closed, even while Archicad has all palettes hidden.
			instance->hiddenByArchicad = false;
			instance->Hide ();
			break;
		case APIPalMsg_HidePalette_Begin:
			instance->hiddenByArchicad = instance->IsVisible ();
			if (instance->hiddenByArchicad)
				instance->Hide ();
			break;
		case APIPalMsg_HidePalette_End:
			if (instance->hiddenByArchicad)
				instance->Show ();
			instance->hiddenByArchicad = false;
			break;
		case APIPalMsg_OpenPalette:
			instance->Show ();
			break;
		default:
			break;
	}
	return NoError;
}
