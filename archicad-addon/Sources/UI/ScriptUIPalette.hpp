// The Script UI palette, which shows a running script's HTML page.
#pragma once

#include "ACAPI/ACAPinc.hpp"
#include "DG/DGDialog.hpp"

#include <memory>

// The palette in which a running script shows an HTML page.
class ScriptUIPalette : public DG::Palette,
						public DG::PanelObserver {
public:
	static const GS::Guid paletteGuid;

	~ScriptUIPalette () override;

	static bool HasInstance ();
	static std::shared_ptr<ScriptUIPalette> Instance ();
	static void Release ();

	static GSErrCode RegisterPaletteControlCallBack ();
	static GSErrCode PaletteControlCallBack (Int32 referenceId, API_PaletteMessageID messageId, std::intptr_t param);

private:
	ScriptUIPalette ();

	static std::shared_ptr<ScriptUIPalette> instance;
};
