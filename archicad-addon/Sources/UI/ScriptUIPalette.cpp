// The Script UI palette, which shows a running script's HTML page.
#include "Framework/AddOnResources.hpp"
#include "UI/ScriptUIPalette.hpp"

namespace {

constexpr short ScriptUIPaletteResId = 32041;

}

const GS::Guid ScriptUIPalette::paletteGuid ("6E3B7F0A-6C7A-4B0E-9A0D-5B6E3F2C9A11");
std::shared_ptr<ScriptUIPalette> ScriptUIPalette::instance;

ScriptUIPalette::ScriptUIPalette () :
	DG::Palette (ACAPI_GetOwnResModule (), ScriptUIPaletteResId, ACAPI_GetOwnResModule (), paletteGuid)
{
	Attach (static_cast<DG::PanelObserver&> (*this));
	BeginEventProcessing ();
}

ScriptUIPalette::~ScriptUIPalette ()
{
	EndEventProcessing ();
	Detach (static_cast<DG::PanelObserver&> (*this));
}

bool ScriptUIPalette::HasInstance ()
{
	return instance != nullptr;
}

std::shared_ptr<ScriptUIPalette> ScriptUIPalette::Instance ()
{
	if (instance == nullptr)
		instance.reset (new ScriptUIPalette ());
	return instance;
}

void ScriptUIPalette::Release ()
{
	instance.reset ();
}

GSErrCode ScriptUIPalette::RegisterPaletteControlCallBack ()
{
	return ACAPI_RegisterModelessWindow (PaletteReferenceId (paletteGuid), &PaletteControlCallBack, 0x3F7, GSGuid2APIGuid (paletteGuid));
}

GSErrCode ScriptUIPalette::PaletteControlCallBack (Int32, API_PaletteMessageID messageId, std::intptr_t param)
{
	switch (messageId) {
		case APIPalMsg_ClosePalette:
		case APIPalMsg_HidePalette_Begin:
			if (HasInstance () && instance->IsVisible ())
				instance->Hide ();
			break;
		case APIPalMsg_IsPaletteVisible:
			if (param != 0)
				*reinterpret_cast<bool*> (param) = HasInstance () && instance->IsVisible ();
			break;
		default:
			break;
	}
	return NoError;
}
