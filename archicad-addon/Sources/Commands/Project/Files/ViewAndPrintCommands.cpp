// PrintView, RebuildView, GetAutoIntersect and SetAutoIntersect: the current view and the
// Auto-Intersection setting of the running Archicad. None of them opens an undoable step.
#include "Commands/Project/Files/FilesCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIApplicationInfo.hpp"
#include "ACAPI/APIProjectOperations.hpp"
#include "ACAPI/APIView.hpp"

#include <limits>

namespace {

// Handles requests about the current view: printing it, rebuilding it, and reading or switching
// Auto-Intersection. Optional parameters start from a default and are replaced only by a usable
// value; a bad print area or scale stops the request before Archicad is called. Switching
// Auto-Intersection is a toggle on Archicad's side, so that command reads the state before and
// after the change.
struct PrintAreaName {
	const char* name;
	Int8        code;
};

// The order matters: the first entry supplies the print area used when the request names none.
const PrintAreaName PrintAreaNames[] = {
	{ "currentView", 0 },
	{ "entireDrawing", 1 },
	{ "marquee", 2 },
};

constexpr Int16 DefaultPrintScale = 100;

// True only when the field is present, readable and true; a missing flag therefore counts as off.
bool ViewFlagOrFalse (const GS::ObjectState& parameters, const char* field)
{
	bool value = false;
	return parameters.Get (field, value) && value;
}

}

GS::ObjectState PrintViewCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	API_PrintPars printPars {};

	Int8 printArea = PrintAreaNames[0].code;
	GS::UniString areaName;
	if (parameters.Get ("printArea", areaName)) {
		const PrintAreaName* found = nullptr;
		for (const PrintAreaName& entry : PrintAreaNames)
			if (areaName == GS::UniString (entry.name))
				found = &entry;
		if (found == nullptr)
			return CreateFailedExecutionResult (APIERR_BADPARS, "printArea parameter is invalid");
		printArea = found->code;
	}

	// A scale beyond the record's 16 bits is refused rather than printed at 1:100.
	Int16 scale = DefaultPrintScale;
	// Read as 64 bits so that an oversized number is still visible to the range check. Cast
	// straight to 16 bits, 40000 would turn into -25536.
	Int64 givenScale = 0;
	if (parameters.Get ("scale", givenScale)) {
		// 32767 is the largest scale accepted; 32768 is refused.
		if (givenScale < std::numeric_limits<Int16>::min () || givenScale > std::numeric_limits<Int16>::max ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "scale parameter is invalid");
		scale = static_cast<Int16> (givenScale);
	}

	printPars.scale = scale;
	printPars.grid = ViewFlagOrFalse (parameters, "grid");
	printPars.fixText = ViewFlagOrFalse (parameters, "fixText");
	printPars.printArea = printArea;
	if (GSErrCode err = ACAPI_ProjectOperation_Print (&printPars))
		return CreateFailedExecutionResult (err, "Failed to print the current view.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState RebuildViewCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Held in a local because the call takes the flag by address.
	const bool regenerate = ViewFlagOrFalse (parameters, "regenerate");
	if (GSErrCode err = ACAPI_View_Rebuild (&regenerate))
		return CreateFailedExecutionResult (err, "Failed to rebuild the view.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetAutoIntersectCommand::Execute (const GS::ObjectState& /*parameters*/, GS::ProcessControl& /*processControl*/) const
{
	bool isOn = false;
	if (GSErrCode err = ACAPI_View_IsAutoIntersectOn (&isOn))
		return CreateErrorResponse (err, "Failed to get the Auto-Intersection state.");
	GS::ObjectState answer;
	answer.Add ("isOn", isOn);
	return answer;
}

GS::ObjectState SetAutoIntersectCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	bool isOn = false;
	// The wanted state has no default: guessing one could switch the setting against the caller's
	// wish.
	if (!parameters.Get ("isOn", isOn))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: isOn.");

	const char* const failed = "Failed to set the Auto-Intersection state.";
	bool current = false;
	if (GSErrCode err = ACAPI_View_IsAutoIntersectOn (&current))
		return CreateFailedExecutionResult (err, failed);
	// Must come before the change call, which flips the setting: calling it when the state is
	// already right would turn it the wrong way.
	if (current == isOn)
		return CreateSuccessfulExecutionResult ();

	if (GSErrCode err = ACAPI_View_ChangeAutoIntersect (&isOn))
		return CreateFailedExecutionResult (err, failed);
	// Read back because a call that returns no error does not by itself show that the setting
	// changed; success is answered only when the new state matches the request.
	bool after = false;
	if (GSErrCode err = ACAPI_View_IsAutoIntersectOn (&after))
		return CreateFailedExecutionResult (err, failed);
	if (after != isOn)
		return CreateFailedExecutionResult (APIERR_GENERAL, "The Auto-Intersection state did not change.");
	return CreateSuccessfulExecutionResult ();
}
