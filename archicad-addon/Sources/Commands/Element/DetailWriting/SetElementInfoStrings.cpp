// SetElementInfoStrings: the Element IDs of elements, through Archicad's info string call.
#include "Commands/Element/DetailWriting/DetailWritingCommands.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Gives elements new info strings, one item at a time. The command gathers the objects under
// "elements" and passes them, with the function below, to the shared runner under the step name
// "SetElementInfoStrings". For an item, both fields are read before Archicad is called, so an
// incomplete item fails with APIERR_BADPARS and changes nothing.
GS::ObjectState SetElementInfoString (const GS::ObjectState& item)
{
	GS::ObjectState elementId;
	if (!item.Get ("elementId", elementId))
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	GS::UniString infoString;
	if (!item.Get ("infoString", infoString))
		return CreateFailedExecutionResult (APIERR_BADPARS, "infoString is missing");
	const API_Guid guid = GetGuidFromObjectState (elementId);
	if (const GSErrCode err = ACAPI_Element_ChangeElementInfoString (&guid, &infoString); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to change the info string of the element");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState SetElementInfoStringsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);

	return RunItemsInUndoableStep ("SetElementInfoStrings", items, SetElementInfoString);
}
