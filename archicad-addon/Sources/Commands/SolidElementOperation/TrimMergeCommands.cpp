// TrimElements, RemoveElementTrims and GetElementTrims: construction elements cut by roofs and
// shells; MergeElements, UnmergeElements and GetMergedElements: construction elements joined so
// that they clean up with each other.
#include "Commands/SolidElementOperation/SolidElementOperationCommands.hpp"

#include "Converters/ElementIdItems.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APITrims.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Trims and merges construction elements, undoes both pair by pair, and lists what is trimmed by
// or merged with an element. Trimming and merging hand the whole list to Archicad in one call
// inside an undoable step and give one result for it. The two removal commands share one loop,
// driven by a constant record that holds their field names, messages and Archicad call, and give
// one result per pair. The listing commands open no step and answer one entry per element, which
// may be an error entry. Trim types are translated in both directions through a single table.
struct TrimMergeTypeName {
	API_TrimTypeID type;
	const char*    name;
};

// KeepInside first: the name read for any text that is no other name, and written for any code
// that has none.
constexpr TrimMergeTypeName TrimMergeTypeNames[] = {
	{ APITrim_KeepInside, "KeepInside" },
	{ APITrim_KeepOutside, "KeepOutside" },
	{ APITrim_KeepAll, "KeepAll" },
	{ APITrim_No, "No" }
};

// The comparison is exact: "keepall" matches no entry and so reads as KeepInside. This fallback is
// written out here, while TrimTypeToName takes the first table entry, so changing the default
// means changing both.
API_TrimTypeID TrimTypeFromName (const GS::UniString& name)
{
	for (const TrimMergeTypeName& entry : TrimMergeTypeNames)
		if (name == entry.name)
			return entry.type;
	return APITrim_KeepInside;
}

const char* TrimTypeToName (API_TrimTypeID type)
{
	for (const TrimMergeTypeName& entry : TrimMergeTypeNames)
		if (entry.type == type)
			return entry.name;
	return TrimMergeTypeNames[0].name;
}

// Keeps the order of the list and any repeated ids, and gives an empty array for an empty list.
// Callers that need a minimum number of elements check the size themselves.
GS::Array<API_Guid> GuidsFromElements (const GS::ObjectState& parameters)
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::Array<API_Guid> guids;
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromElementsArrayItem (item));
	return guids;
}

// Wraps the ids in an object with a single list called field, even when there are no ids to put in
// it.
GS::ObjectState TrimMergeIdItems (const GS::Array<API_Guid>& guids, const GS::String& field)
{
	GS::ObjectState holder;
	const auto add = holder.AddList<GS::ObjectState> (field);
	for (const API_Guid& guid : guids)
		add (CreateIdObjectState ("elementId", guid));
	return holder;
}

// One undoable step around a whole-list change: the change's own code when it refused, else the
// step's (never 0 for a step that did not run).
GSErrCode RunTrimMergeStep (const GS::UniString& title, const std::function<GSErrCode ()>& change)
{
	// Kept outside the step so that the reason Archicad gave for refusing survives whatever code
	// the step answers. If the change was never called, this is still NoError and the step's code
	// is returned.
	GSErrCode changeCode = NoError;
	const GSErrCode stepCode = CallUndoableStep (title, [&] () -> GSErrCode {
		changeCode = change ();
		// The step gets the code too, so a refused change does not end as a successful step.
		return changeCode;
	});
	return changeCode != NoError ? changeCode : stepCode;
}

// Everything in which the two removal commands differ. The records are filled by position, and
// five of the neighbouring fields are texts of the same type, so swapping two of them would still
// compile.
struct TrimMergePairShape {
	const char* title;
	const char* firstField;
	const char* secondField;
	const char* missingMessage;
	const char* failedMessage;
	const char* notRunMessage;
	// Called with the id from firstField first and the one from secondField second, so the field
	// order in a record must match the argument order of the call.
	GSErrCode (*remove) (const API_Guid&, const API_Guid&);
};

// The trimmed element comes first and the one that trims it second, the same order in which the
// trim type is asked for below.
const TrimMergePairShape TrimMergeTrimPairs = {
	"RemoveElementTrims", "elementId", "trimmingElementId",
	"elementId or trimmingElementId is missing.", "Failed to remove the trim.",
	"Failed to open an undoable command; no trim was removed.", ACAPI_Element_Trim_Remove
};

const TrimMergePairShape TrimMergeMergePairs = {
	"UnmergeElements", "elementId1", "elementId2",
	"elementId1 or elementId2 is missing.", "Failed to remove the merge between the elements.",
	"Failed to open an undoable command; no merge was removed.", ACAPI_Element_Merge_Remove
};

// Each pair gets its own result: one with a missing id is refused before Archicad is called, and
// the caller's loop goes on with the next.
GS::ObjectState TrimMergeRemovePair (const TrimMergePairShape& shape, const GS::ObjectState& pair)
{
	const GS::ObjectState* first = pair.GetObject (shape.firstField);
	const GS::ObjectState* second = pair.GetObject (shape.secondField);
	if (first == nullptr || second == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, shape.missingMessage);
	if (const GSErrCode err = shape.remove (GetGuidFromObjectState (*first), GetGuidFromObjectState (*second)); err != NoError)
		return CreateFailedExecutionResult (err, shape.failedMessage);
	return CreateSuccessfulExecutionResult ();
}

// Pairs done stay done when later pairs fail; a step that did not run answers one failure per
// pair and nothing of what its body may have begun.
GS::ObjectState TrimMergeRemovePairs (const TrimMergePairShape& shape, const GS::ObjectState& parameters)
{
	ObjectItems pairs;
	GetObjectItems (parameters, "elementPairs", pairs);
	GS::Array<GS::ObjectState> results;
	// Nothing to remove opens no step, so no empty step stands in the undo list.
	if (pairs.IsEmpty ()) {
		GS::ObjectState answer;
		answer.Add ("executionResults", std::move (results));
		return answer;
	}
	// Shows whether the body was entered at all. A step code of 0 alone would not prove that any
	// pair was tried.
	bool ran = false;
	const GSErrCode stepCode = CallUndoableStep (shape.title, [&] () -> GSErrCode {
		ran = true;
		for (const GS::ObjectState& pair : pairs)
			results.Push (TrimMergeRemovePair (shape, pair));
		// Failed pairs are recorded in results and not returned here, so they do not turn the step
		// into a failed one and the other removals stand.
		return NoError;
	});
	if (stepCode != NoError || !ran) {
		const GSErrCode code = stepCode != NoError ? stepCode : APIERR_GENERAL;
		// The body may have added some results before the step failed. With 3 pairs and 2 results
		// already stored, clearing first keeps the answer at 3 entries, one per pair; without it
		// there would be 5.
		results.Clear ();
		for (UIndex i = 0; i < pairs.GetSize (); ++i)
			results.Push (CreateFailedExecutionResult (code, shape.notRunMessage));
	}
	GS::ObjectState answer;
	answer.Add ("executionResults", std::move (results));
	return answer;
}

// All or nothing for one element: if any of the reads fails, the entry is an error and the parts
// already read are dropped. The item is therefore put together only after the last read.
GS::ObjectState TrimMergeTrimsEntry (const API_Guid& element)
{
	GS::Array<API_Guid> trimming;
	if (const GSErrCode err = ACAPI_Element_Trim_GetTrimmingElements (element, &trimming); err != NoError)
		return CreateErrorResponse (err, "Failed to read the trimming elements of the element.");
	GS::Array<GS::ObjectState> trimmedBy;
	for (const API_Guid& trimmer : trimming) {
		// The type belongs to the pair and not to the trimming element, so it is asked for once
		// per trimmer, with the trimmed element first.
		API_TrimTypeID type = APITrim_No;
		if (const GSErrCode err = ACAPI_Element_Trim_GetTrimType (element, trimmer, &type); err != NoError)
			return CreateErrorResponse (err, "Failed to read the trim type of the element.");
		GS::ObjectState entry = CreateIdObjectState ("elementId", trimmer);
		entry.Add ("trimType", GS::UniString (TrimTypeToName (type)));
		trimmedBy.Push (entry);
	}
	GS::Array<API_Guid> trimmed;
	if (const GSErrCode err = ACAPI_Element_Trim_GetTrimmedElements (element, &trimmed); err != NoError)
		return CreateErrorResponse (err, "Failed to read the elements this element trims.");
	GS::ObjectState item;
	item.Add ("trimmedBy", trimmedBy);
	GS::Array<GS::ObjectState> trims;
	// This direction carries ids only; the trim type is given just under "trimmedBy".
	for (const API_Guid& guid : trimmed)
		trims.Push (CreateIdObjectState ("elementId", guid));
	item.Add ("trims", trims);
	return item;
}

GS::ObjectState TrimMergeMergedEntry (const API_Guid& element)
{
	GS::Array<API_Guid> merged;
	if (const GSErrCode err = ACAPI_Element_Merge_GetMergedElements (element, &merged); err != NoError)
		return CreateErrorResponse (err, "Failed to read the elements merged with the element.");
	return TrimMergeIdItems (merged, "mergedElements");
}

}

// The parameters are checked before the step is opened, so a refused call changes nothing.
// Archicad gets all elements at once, which is why there is one result and not one per element.
GS::ObjectState TrimElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<API_Guid> guids = GuidsFromElements (parameters);
	if (guids.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "elements is empty.");
	const GS::ObjectState* trimmingElement = parameters.GetObject ("trimmingElement");
	// Holds when the caller gives a trimming element but no trimType.
	GS::UniString trimTypeName = "KeepInside";
	const bool hasTrimType = parameters.Get ("trimType", trimTypeName);
	// Refused instead of ignored, because the call without a trimming element takes no trim type
	// and the caller's wish would be lost without notice.
	if (hasTrimType && trimmingElement == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "trimType applies only with trimmingElement; without one the roofs and shells in the list trim with their own settings.");
	const API_TrimTypeID trimType = TrimTypeFromName (trimTypeName);

	const GSErrCode code = RunTrimMergeStep ("TrimElements", [&] () -> GSErrCode {
		if (trimmingElement != nullptr)
			return ACAPI_Element_Trim_ElementsWith (guids, GetGuidFromObjectState (*trimmingElement), trimType);
		return ACAPI_Element_Trim_Elements (guids);
	});
	if (code != NoError)
		return CreateFailedExecutionResult (code, "Failed to trim the elements: every element must be a construction element and at least one roof or shell must take part.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState RemoveElementTrimsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TrimMergeRemovePairs (TrimMergeTrimPairs, parameters);
}

GS::ObjectState GetElementTrimsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("elementTrims");
	// The array returned by GuidsFromElements lives until the loop ends, so the references into it
	// stay valid. An element that cannot be read adds an error entry and the loop continues.
	for (const API_Guid& guid : GuidsFromElements (parameters))
		add (TrimMergeTrimsEntry (guid));
	return response;
}

GS::ObjectState MergeElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::Array<API_Guid> guids = GuidsFromElements (parameters);
	// Stops an empty or single-element list before a step is opened.
	if (guids.GetSize () < 2)
		return CreateFailedExecutionResult (APIERR_BADPARS, "At least two elements are needed to merge.");
	const GSErrCode code = RunTrimMergeStep ("MergeElements", [&] () { return ACAPI_Element_Merge_Elements (guids); });
	if (code != NoError)
		return CreateFailedExecutionResult (code, "Failed to merge the elements: every element must be an existing construction element of the current database.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState UnmergeElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return TrimMergeRemovePairs (TrimMergeMergePairs, parameters);
}

GS::ObjectState GetMergedElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("elementMerges");
	// One entry per given element, in the order given; an element merged with nothing gets an
	// empty list, and one that cannot be read gets an error entry.
	for (const API_Guid& guid : GuidsFromElements (parameters))
		add (TrimMergeMergedEntry (guid));
	return response;
}
