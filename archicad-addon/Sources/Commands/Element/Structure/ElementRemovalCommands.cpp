// DeleteElements, DeleteSelectedElements, LockElements, UnlockElements and RefreshElements.
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Looks up the layer attribute by the index in the element's header and tests its lock flag. A
// layer that cannot be read counts as not locked, so RemovalDeletionResult then goes on to its
// editability test.
bool RemovalIsOnLockedLayer (const API_Elem_Head& header)
{
	API_Attribute layer {};
	layer.header.typeID = API_LayerID;
	layer.header.index = header.layer;
	return ACAPI_Attribute_Get (&layer) == NoError && (layer.header.flags & APILay_Locked) != 0;
}

// Each listed element is judged by whether it is still there after the deletion step.
GS::ObjectState RemovalDeletionResult (bool existed, const API_Guid& guid, GSErrCode deletionError)
{
	// The flag dates from before the step. Afterwards a header that does not load could mean
	// either a deleted element or one that never existed.
	if (!existed)
		return CreateFailedExecutionResult (APIERR_BADID, "The element was not deleted, because it does not exist.");
	API_Elem_Head header {};
	// Absence after the step is the proof of success, whatever deletionError says. If the zones'
	// call fails but a wall of the same list is gone, the wall still answers success.
	if (!LoadElementHeaderByGuid (guid, header))
		return CreateSuccessfulExecutionResult ();
	// Tested before the general filter, so that a locked layer is named as the cause instead of
	// ending in the vaguer "not editable" answer.
	if (RemovalIsOnLockedLayer (header))
		return CreateFailedExecutionResult (APIERR_LAYERLOCKED, "The element was not deleted, because its layer is locked.");
	// The element could have been edited and is still there, so the step's own code is the best
	// explanation. APIERR_GENERAL stands in when the step reported NoError, because a failure must
	// not carry the success code.
	if (ACAPI_Element_Filter (guid, APIFilt_IsEditable, 0, APINULLGuid))
		return CreateFailedExecutionResult (deletionError != NoError ? deletionError : APIERR_GENERAL, "Failed to delete the element.");
	return CreateFailedExecutionResult (APIERR_GENERAL, "The element was not deleted, because it is not editable.");
}

// Zones go in a call of their own before everything else, so that an automatic zone is gone
// before its boundary is; the first failure, zones first, is the step's code.
GSErrCode RemovalDeleteZonesFirst (const GS::Array<API_Guid>& zones, const GS::Array<API_Guid>& others)
{
	GSErrCode result = NoError;
	// An empty list is not passed to Archicad, and a failure here does not keep the second call
	// from running: the remaining elements are still tried.
	if (!zones.IsEmpty ())
		result = ACAPI_Element_Delete (zones);
	if (others.IsEmpty ())
		return result;
	const GSErrCode othersResult = ACAPI_Element_Delete (others);
	return result != NoError ? result : othersResult;
}

// The one answer of the whole list: Archicad's code of the lock tool, or of the step that did
// not run.
GS::ObjectState RemovalRunLockTool (const GS::ObjectState& parameters, API_ToolCmdID tool, const GS::UniString& title, const GS::UniString& message)
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	const GSErrCode result = CallUndoableStep (title, [&] () -> GSErrCode {
		GS::Array<API_Guid> guids;
		for (const GS::ObjectState& item : elements)
			guids.Push (GetGuidFromArrayItem ("elementId", item));
		// The whole list goes to Archicad in a single call with a single code, which is why the
		// lock commands cannot answer per element as DeleteElements does.
		return ACAPI_Grouping_Tool (guids, tool);
	});
	return result == NoError ? CreateSuccessfulExecutionResult () : CreateFailedExecutionResult (result, message);
}

// The refresh takes a header and not a guid, so the header is loaded first; an element that cannot
// be loaded is answered as not found and never reaches the refresh.
GS::ObjectState RemovalRefreshElement (const API_Guid& guid, bool force)
{
	API_Elem_Head header {};
	if (!LoadElementHeaderByGuid (guid, header))
		return CreateFailedExecutionResult (APIERR_BADID, "The element was not found in the current database (the floor plan, section or detail window that is open).");
	if (const GSErrCode err = ACAPI_Element_RefreshElement (&header, force); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to refresh the element.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState DeleteElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);

	// guids and existed run in parallel, one entry per listed item, while zones and others hold
	// just the elements that were found. For wall A, unknown B and zone C: existed is true, false,
	// true, others holds A and zones holds C.
	GS::Array<API_Guid> guids;
	GS::Array<bool>     existed;
	GS::Array<API_Guid> zones;
	GS::Array<API_Guid> others;
	for (const GS::ObjectState& item : elements) {
		const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
		API_Elem_Head header {};
		const bool exists = LoadElementHeaderByGuid (guid, header);
		guids.Push (guid);
		existed.Push (exists);
		if (exists)
			(header.type.typeID == API_ZoneID ? zones : others).Push (guid);
	}

	// When the step never ran, every element is still there and answers Archicad's refusal.
	GSErrCode deletionError = NoError;
	// With nothing found no undoable step is opened, and each result comes from its existed flag
	// alone.
	if (!zones.IsEmpty () || !others.IsEmpty ())
		deletionError = CallUndoableStep ("DeleteElementsCommand", [&] { return RemovalDeleteZonesFirst (zones, others); });

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("executionResults");
	// Judging starts after the step has ended and follows the order of the request, so a result
	// can be matched to its item by position.
	for (UIndex i = 0; i < guids.GetSize (); ++i)
		add (RemovalDeletionResult (existed[i], guids[i], deletionError));
	return answer;
}

GS::ObjectState DeleteSelectedElementsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// The parameters are not read: Archicad's current selection decides what goes, and the answer
	// is one result for all of it.
	const GSErrCode result = CallUndoableStep ("DeleteSelectedElementsCommand", [] { return ACAPI_Element_DeleteSelected (); });
	if (result != NoError)
		return CreateFailedExecutionResult (result, "Failed to delete the selected elements.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState LockElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RemovalRunLockTool (parameters, APITool_Lock, "LockElementsCommand", "Failed to lock elements.");
}

GS::ObjectState UnlockElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RemovalRunLockTool (parameters, APITool_Unlock, "UnlockElementsCommand", "Failed to unlock elements.");
}

GS::ObjectState RefreshElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	// Stays false when the caller leaves the field out.
	bool force = false;
	parameters.Get ("force", force);

	GS::ObjectState answer;
	const auto add = answer.AddList<GS::ObjectState> ("executionResults");
	// Runs outside an undoable step, and a failed element does not stop the ones after it.
	for (const GS::ObjectState& item : elements)
		add (RemovalRefreshElement (GetGuidFromArrayItem ("elementId", item), force));
	return answer;
}
