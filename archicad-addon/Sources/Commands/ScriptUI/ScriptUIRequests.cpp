// ShowScriptUI and GetScriptUIResult: a script shows its HTML page in the Script UI palette and
// polls for the page's answer until the user has answered or closed the palette.
#include "Commands/ScriptUI/ScriptUICommands.hpp"

#include "Converters/FieldRanges.hpp"
#include "UI/ScriptUIPalette.hpp"

#include <limits>

namespace {

// A present size outside the palette's 16-bit field is refused rather than wrapped into another
// size; a missing or unreadable one keeps the default (the current size).
bool ReadScriptUISize (const GS::ObjectState& parameters, const char* field, Int16& size)
{
	Int64 value = 0;
	if (!parameters.Get (field, value))
		return true;
	if (value < std::numeric_limits<Int16>::min () || value > std::numeric_limits<Int16>::max ())
		return false;
	size = static_cast<Int16> (value);
	return true;
}

GS::ObjectState ScriptUISizeOutOfRange (const char* field)
{
	return CreateFailedExecutionResult (CreateOutOfRangeError (field));
}

void ReadScriptUIFlag (const GS::ObjectState& parameters, const char* field, bool& flag)
{
	parameters.Get (field, flag);
}

}

GS::ObjectState ShowScriptUICommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString htmlContent;
	if (!parameters.Get ("htmlContent", htmlContent))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing parameter: htmlContent.");

	ScriptUIOptions options;
	if (!ReadScriptUISize (parameters, "width", options.width))
		return ScriptUISizeOutOfRange ("width");
	if (!ReadScriptUISize (parameters, "height", options.height))
		return ScriptUISizeOutOfRange ("height");
	parameters.Get ("title", options.title);
	ReadScriptUIFlag (parameters, "resizable", options.resizable);
	ReadScriptUIFlag (parameters, "zoomEnabled", options.zoomEnabled);
	options.hasZoomLevel = parameters.Get ("zoomLevel", options.zoomLevel);
	ReadScriptUIFlag (parameters, "scrollBarsVisible", options.scrollBarsVisible);
	ReadScriptUIFlag (parameters, "contextMenuEnabled", options.contextMenuEnabled);
	ReadScriptUIFlag (parameters, "navigationDisabled", options.navigationDisabled);
	ReadScriptUIFlag (parameters, "allowSelfSignedCertificates", options.allowSelfSignedCertificates);
	ReadScriptUIFlag (parameters, "clearCookies", options.clearCookies);
	ReadScriptUIFlag (parameters, "autoHeight", options.autoHeight);

	ScriptUIPalette::Instance ()->ShowWithHTML (htmlContent, options);
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetScriptUIResultCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	GS::UniString result;
	bool hasResult = false;
	bool isOpen = false;
	// Asking must not make the palette: a script may poll before it has shown anything.
	if (ScriptUIPalette::HasInstance ()) {
		hasResult = ScriptUIPalette::Instance ()->ConsumeResult (&result);
		isOpen = ScriptUIPalette::Instance ()->IsOpen ();
	}

	GS::ObjectState answer;
	answer.Add ("hasResult", hasResult);
	if (hasResult)
		answer.Add ("result", result);
	answer.Add ("isOpen", isOpen);
	return answer;
}
