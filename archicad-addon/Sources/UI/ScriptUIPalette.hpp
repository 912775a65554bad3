// The Script UI palette, which shows a running script's HTML page and keeps the one answer the
// page submitted until the script collects it.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"
#include "GSRoot/Ref.hpp"

#include <memory>

namespace DG { class Browser; }
namespace JS { class Object; }

// The display settings of one ShowWithHTML call. A size or title left at its default keeps the
// palette's current one; every other setting is applied on each call.
struct ScriptUIOptions {
	Int16         width = 0;
	Int16         height = 0;
	GS::UniString title;
	bool          resizable = true;
	bool          zoomEnabled = true;
	bool          hasZoomLevel = false;
	double        zoomLevel = 1.0;
	bool          scrollBarsVisible = true;
	bool          contextMenuEnabled = true;
	bool          navigationDisabled = false;
	bool          allowSelfSignedCertificates = false;
	bool          clearCookies = false;
	bool          autoHeight = false;
};

// Inserts the script directly before the first closing body tag (in any case), or appends it
// when the document has none.
GS::UniString InjectScriptBeforeBodyEnd (const GS::UniString& html, const GS::UniString& script);

class ScriptUIPalette : public DG::Palette,
						public DG::PanelObserver {
public:
	static const GS::Guid paletteGuid;

	~ScriptUIPalette () override;

	static bool HasInstance ();
	static GS::Ref<ScriptUIPalette, GS::Counter> Instance ();
	static void Release ();

	static GSErrCode RegisterPaletteControlCallBack ();
	static GSErrCode PaletteControlCallBack (Int32 referenceId, API_PaletteMessageID messageId, std::intptr_t param);

	void ShowWithHTML (const GS::UniString& html, const ScriptUIOptions& options);
	bool ConsumeResult (GS::UniString* result);
	bool IsOpen () const;

	void PanelCloseRequested (bool* accepted) override;
	void PanelResized (const DG::PanelResizeEvent& ev) override;

	// The "ACAPI" object as handed to the browser: the page's way in, and the tests'.
	const GS::Ref<JS::Object>& GetJavaScriptObject () const { return javaScriptObject; }

private:
	ScriptUIPalette ();

	void RegisterACAPIJavaScriptObject ();

	std::unique_ptr<DG::Browser> browser;
	GS::Ref<JS::Object> javaScriptObject;
	GS::UniString result;
	bool hasResult = false;
	bool autoHeight = false;
	bool navigationLocked = false;
	bool hiddenByArchicad = false;

	static GS::Ref<ScriptUIPalette, GS::Counter> instance;
};
