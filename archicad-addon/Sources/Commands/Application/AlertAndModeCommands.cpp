// ShowAlert, the dialog auto close switch, the Action Center checks, the hierarchical editing
// modes and the 3D Cutaway: the parts of Archicad's user interface state a script reads or sets.
#include "Commands/Application/ApplicationCommands.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIActionCenter.hpp"
#include "ACAPI/APIHierarchy.hpp"
#include "ACAPI/Cutaway.hpp"
#include "DG/DGAlert.hpp"

namespace {

// Any text but the two other names shows an information alert.
short AlertTypeFromName (const GS::UniString& name)
{
	// The comparison is exact, so "Warning" with a capital letter is not matched and gives an
	// information alert.
	if (name == "warning")
		return DG_WARNING;
	if (name == "error")
		return DG_ERROR;
	return DG_INFORMATION;
}

// A field that is absent or not a text gives an empty text and no error, which makes all the
// fields of the alert optional. A missing alertType therefore ends as an information alert.
GS::UniString ReadAlertText (const GS::ObjectState& parameters, const char* field)
{
	GS::UniString text;
	parameters.Get (field, text);
	return text;
}

// Runs one check and turns its outcome into an execution result, so a failure stays with the check
// it belongs to.
GS::ObjectState RunActionCenterCheck (const GS::UniString& name)
{
	if (name == "Hotlinks") {
		// Each case returns, the default included, so control never runs on from here to the name
		// tests below.
		switch (const GSErrCode err = ACAPI_Window_Check (APIActionCenterItem_Hotlinks)) {
			case NoError:			return CreateSuccessfulExecutionResult ();
			case APIERR_NOPLAN:		return CreateFailedExecutionResult (err, "There is no open project.");
			case APIERR_REFUSEDCMD: return CreateFailedExecutionResult (err, "Refused to run the check because a modal dialog is open.");
			default:				return CreateFailedExecutionResult (err, "Failed to run the check: " + name);
		}
	}
	// These names are recognized but not run. They get a code of their own, so a script can tell a
	// check that is not supported from a misspelled name, which gets APIERR_BADPARS.
	if (name == "All" || name == "Libraries" || name == "Drawings")
		return CreateFailedExecutionResult (APIERR_NOTSUPPORTED, "Not available on this Archicad version: " + name);
	return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid check: " + name);
}

GS::ObjectState CreateEditModeStateItem (bool inMode, const API_Guid& guid)
{
	GS::ObjectState item;
	item.Add ("inEditMode", inMode);
	// elementId is written only while the mode is active and an element was reported. Readers of
	// the answer must expect it to be absent, even when inEditMode is true.
	if (inMode && guid != APINULLGuid)
		item.Add ("elementId", CreateGuidObjectState (guid));
	return item;
}

using EditModeQuery = GSErrCode (*) (bool*, API_Guid*);

// Pairs the answer's field with the query that fills it and the message for its failure. A query
// has to match EditModeQuery: it reports the mode and the edited element through two pointers.
struct EditModeRow {
	const char*   field;
	EditModeQuery query;
	const char*   failure;
};

// The array takes its size from the rows and the command loops over all of them, so a further mode
// with the same query signature needs only a new row.
const EditModeRow EditModeRows[] = {
	{ "curtainWall", ACAPI_HierarchicalEditing_IsInCurtainWallEditMode, "Failed to query the curtain wall editing mode." },
	{ "stair", ACAPI_HierarchicalEditing_IsInStairEditMode, "Failed to query the stair editing mode." },
	{ "beam", ACAPI_HierarchicalEditing_IsInBeamEditMode, "Failed to query the beam editing mode." },
	{ "column", ACAPI_HierarchicalEditing_IsInColumnEditMode, "Failed to query the column editing mode." },
};

}

GS::ObjectState ShowAlertCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const short alertType = AlertTypeFromName (ReadAlertText (parameters, "alertType"));
	// The alert is modal: the call returns only when it is closed, so the script waits for the
	// user. The returned button number is passed on unchanged.
	const short clicked = DGAlert (alertType, ReadAlertText (parameters, "title"), ReadAlertText (parameters, "message"),
								   ReadAlertText (parameters, "subMessage"), ReadAlertText (parameters, "button1"),
								   ReadAlertText (parameters, "button2"), ReadAlertText (parameters, "button3"));
	GS::ObjectState answer;
	answer.Add ("clickedButton", clicked);
	return answer;
}

GS::ObjectState GetDialogAutoCloseCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState answer;
	answer.Add ("enabled", DGIsAutoCloseEnabled ());
	return answer;
}

GS::ObjectState SetDialogAutoCloseCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Without a readable "enabled" the value stays false, so the call turns auto close off.
	bool enabled = false;
	parameters.Get ("enabled", enabled);
	if (enabled)
		DGEnableAutoClose ();
	else
		DGDisableAutoClose ();
	// Success is judged by reading the switch again, not by the calls above: the answer says
	// whether the state now equals the requested one.
	if (DGIsAutoCloseEnabled () == enabled)
		return CreateSuccessfulExecutionResult ();
	return CreateFailedExecutionResult (APIERR_GENERAL, enabled ? "Failed to turn the dialog auto close on." : "Failed to turn the dialog auto close off.");
}

GS::ObjectState RunActionCenterChecksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> checks;
	// Hotlinks is the default for a missing list and also for one that cannot be read as texts. A
	// list that is read but empty is kept, and gives an empty result list.
	if (!parameters.Contains ("checks") || !parameters.Get ("checks", checks))
		checks = { "Hotlinks" };
	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("executionResults");
	// One result per name in the given order; a name given twice is run twice.
	for (const GS::UniString& check : checks)
		add (RunActionCenterCheck (check));
	return answer;
}

// Asks for the general state first, then for each mode in the table. Any failing query replaces
// the whole answer with an error, so an answer that arrives has all its mode fields.
GS::ObjectState GetEditModeStateCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	bool inEditMode = false;
	if (const GSErrCode err = ACAPI_HierarchicalEditing_IsInEditMode (&inEditMode); err != NoError)
		return CreateErrorResponse (err, "Failed to query the hierarchical editing mode.");
	GS::ObjectState answer;
	answer.Add ("inEditMode", inEditMode);
	for (const EditModeRow& row : EditModeRows) {
		// Both variables are set anew for each row, so an element reported for one mode cannot
		// appear under the next.
		bool inMode = false;
		API_Guid element = APINULLGuid;
		if (const GSErrCode err = row.query (&inMode, &element); err != NoError)
			return CreateErrorResponse (err, row.failure);
		answer.Add (row.field, CreateEditModeStateItem (inMode, element));
	}
	return answer;
}

GS::ObjectState Get3DCutawayStatusCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	const ACAPI::Cutaway::CuttingPlane cuttingPlane (ACAPI_GetToken ());
	// The result holds either a value or an error. Unwrap may be called only once IsErr has ruled
	// out the error, which is why both results are checked before the answer is built.
	const ACAPI::Result<bool> enabled = cuttingPlane.Is3DCutawayEnabled ();
	if (enabled.IsErr ())
		return CreateErrorResponse (enabled.UnwrapErr ().code, "Failed to get whether 3D Cutaway is on.");
	const ACAPI::Result<bool> planesVisible = cuttingPlane.AreCuttingPlanesVisible ();
	if (planesVisible.IsErr ())
		return CreateErrorResponse (planesVisible.UnwrapErr ().code, "Failed to get whether the cutting planes are shown.");
	GS::ObjectState answer;
	answer.Add ("cutawayEnabled", enabled.Unwrap ());
	answer.Add ("cuttingPlanesVisible", planesVisible.Unwrap ());
	return answer;
}

GS::ObjectState Set3DCutawayStatusCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ACAPI::Cutaway::CuttingPlane cuttingPlane (ACAPI_GetToken ());
	bool enable = false, show = false;
	// The return values of Get tell a field that is absent from one that is false. An absent
	// setting is left alone, and with neither given the command changes nothing and reports
	// success.
	const bool enableGiven = parameters.Get ("cutawayEnabled", enable);
	const bool showGiven = parameters.Get ("cuttingPlanesVisible", show);
	// A failure answers with the 3D window as it was: where both are set, the first one's setting
	// of before is read first, to put it back when the second fails.
	bool enabledBefore = enable;
	// With only one setting given there is no earlier change to take back, so the old state is not
	// read and a failure to read it cannot block the command.
	if (enableGiven && showGiven) {
		const ACAPI::Result<bool> enabled = cuttingPlane.Is3DCutawayEnabled ();
		if (enabled.IsErr ())
			return CreateFailedExecutionResult (enabled.UnwrapErr ().code, "Failed to get whether 3D Cutaway is on.");
		enabledBefore = enabled.Unwrap ();
	}
	if (enableGiven) {
		if (const ACAPI::Result<void> set = cuttingPlane.Set3DCutawayStatus (enable); set.IsErr ())
			return CreateFailedExecutionResult (set.UnwrapErr ().code, "Failed to turn 3D Cutaway on or off.");
	}
	if (showGiven) {
		if (const ACAPI::Result<void> set = cuttingPlane.SetCuttingPlanesVisibility (show); set.IsErr ()) {
			// Puts the cutaway back only if this call changed it. With cutaway off before and
			// enable true, it is set to false again; had it been on already, there is nothing to
			// restore. The result of putting it back is discarded, so the caller gets the error of
			// the cutting planes, the step that failed first.
			if (enableGiven && enabledBefore != enable)
				(void) cuttingPlane.Set3DCutawayStatus (enabledBefore);
			return CreateFailedExecutionResult (set.UnwrapErr ().code, "Failed to show or hide the cutting planes.");
		}
	}
	return CreateSuccessfulExecutionResult ();
}
