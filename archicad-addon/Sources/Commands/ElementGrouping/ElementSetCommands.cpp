// CreateElementSets, DeleteElementSets, GetElementSetsOfElements and GetElementSetData: the
// hidden element sets scripts make to tie elements together. Ownership is Archicad's record of
// the add-on that made a set; the sets made here carry an empty user data block.
#include "Commands/ElementGrouping/ElementGroupingCommands.hpp"

#include "Commands/ElementGrouping/UserDataBlocks.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementSets.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// The list parameter: present and an array, else the whole answer is the error.
bool GetElementSetList (const GS::ObjectState& parameters, const char* field, ObjectItems& items)
{
	// The presence test comes first and short-circuits, so GetObjectItems runs only for a field
	// that exists; with an absent field, items stays as the caller made it.
	return parameters.Contains (field) && GetObjectItems (parameters, field, items);
}

// Puts the caller's own field name into the text, so the creating and deleting commands and
// ElementSetEntries can share it: "elements" gives "Invalid or missing 'elements' parameter."
GS::ObjectState MissingElementSetList (const char* field)
{
	return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid or missing '%s' parameter.", field));
}

// Gives a set just created and a set found on an element the same form, under the field name that
// DeleteOneElementSet and ElementSetDataEntry read.
GS::ObjectState ElementSetIdEntry (const API_Guid& set)
{
	return CreateIdObjectState ("elementSetId", set);
}

// Runs inside the undoable step of CreateElementSetsCommand. A failure is returned as this item's
// entry, so the loop there goes on with the next item.
GS::ObjectState CreateOneElementSet (const GS::ObjectState& item)
{
	ObjectItems elements;
	// An empty list is refused here as well as an absent one, before a handle is allocated or
	// Archicad is called.
	if (!GetElementSetList (item, "elements", elements) || elements.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Elements array is missing or empty.");
	GS::Array<API_Guid> guids;
	// The identifiers go on in input order. Whether they can form a set is left to
	// ACAPI_ElementSet_Create, whose error then stands for the whole item.
	for (const GS::ObjectState& element : elements)
		guids.Push (GetGuidFromArrayItem ("elementId", element));
	API_UserData block {};
	// A handle that cannot be made would hand Archicad a block without data: the item fails instead.
	block.dataHdl = BMAllocateHandle (0, ALLOCATE_CLEAR, 0);
	if (block.dataHdl == nullptr)
		return CreateErrorResponse (APIERR_MEMFULL, "Failed to create the element set.");
	// Declared after the null test and before the create call, so both returns below leave through
	// the guard's destructor.
	const UserDataHandleGuard freeBlock (block);
	API_Guid set = APINULLGuid;
	if (const GSErrCode err = ACAPI_ElementSet_Create (&guids, &block, &set); err != NoError)
		return CreateErrorResponse (err, "Failed to create the element set.");
	return ElementSetIdEntry (set);
}

// Turns one item into an execution result: first a missing identifier, then a null one, then
// whatever Archicad answers to the deletion.
GS::ObjectState DeleteOneElementSet (const GS::ObjectState& item)
{
	const GS::ObjectState* id = item.GetObject ("elementSetId");
	if (id == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementSetId is missing");
	const API_Guid set = GetGuidFromObjectState (*id);
	// A null identifier is stopped before the Archicad call. It shares APIERR_BADID with the
	// unknown set below, so only the message tells the two apart.
	if (set == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADID, "Invalid element set identifier.");
	// The codes that tell a script why the set can't go have their own texts; the rest share the
	// general one. The code itself is passed on unchanged in each failing branch.
	switch (const GSErrCode err = ACAPI_ElementSet_Delete (set)) {
		case NoError:		 return CreateSuccessfulExecutionResult ();
		case APIERR_BADID:	 return CreateFailedExecutionResult (err, "The element set does not exist.");
		case APIERR_DELETED: return CreateFailedExecutionResult (err, "The element set is already deleted.");
		case APIERR_NOTMINE: return CreateFailedExecutionResult (err, "The element set was not created by the Orvak Add-On, so it cannot be deleted.");
		default:			 return CreateFailedExecutionResult (err, "Failed to delete the element set.");
	}
}

// Handed to ElementSetEntries as a plain function pointer, so its signature has to stay as it is.
// An element in two sets gives {"elementSets": [{...}, {...}]}.
GS::ObjectState ElementSetsOfElementEntry (const GS::ObjectState& item)
{
	const GS::ObjectState* id = item.GetObject ("elementId");
	if (id == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	const API_Guid element = GetGuidFromObjectState (*id);
	if (element == APINULLGuid)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid element identifier.");
	GS::Array<API_Guid> sets;
	if (const GSErrCode err = ACAPI_ElementSet_Identify (element, &sets); err != NoError)
		return CreateErrorResponse (err, "Failed to get the element sets of the element.");
	GS::ObjectState entry;
	// The list is added before the loop, so an element in no set is answered with an empty
	// "elementSets" and not with the field left out.
	const auto add = entry.AddList<GS::ObjectState> ("elementSets");
	for (const API_Guid& set : sets)
		add (ElementSetIdEntry (set));
	return entry;
}

// Answers the members of a set together with its user data block; like ElementSetsOfElementEntry
// it has the form ElementSetEntries calls for.
GS::ObjectState ElementSetDataEntry (const GS::ObjectState& item)
{
	const GS::ObjectState* id = item.GetObject ("elementSetId");
	if (id == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementSetId is missing");
	// The block starts without a handle, and Archicad fills it in the call below. The guard stands
	// before that call, so a block that comes back filled is covered on the error return too.
	API_UserData block {};
	const UserDataHandleGuard freeBlock (block);
	GS::Array<API_Guid> members;
	if (const GSErrCode err = ACAPI_ElementSet_GetData (GetGuidFromObjectState (*id), &block, &members); err != NoError)
		return CreateErrorResponse (err, "Failed to get the data of the element set.");
	GS::ObjectState entry;
	const auto add = entry.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& member : members)
		add (CreateIdObjectState ("elementId", member));
	// Must run while the guard still holds the block, because the handle's bytes are read here.
	// The entry keeps the Base64 text, not the handle. For element sets the flags are left out;
	// GroupCommands.cpp reports them for groups.
	entry.Add ("userData", CreateUserDataObjectState (block, UserDataFlags::Left));
	return entry;
}

// Answers {field: [...]}, one entry per item in input order.
GS::ObjectState ElementSetEntries (const GS::ObjectState& parameters, const char* inputField, const char* answerField,
								   GS::ObjectState (*entryOf) (const GS::ObjectState&))
{
	ObjectItems items;
	// Only an unusable list ends the whole call. A bad item puts its error at its own place: of
	// three items with the second lacking its identifier, entries one and three still hold data.
	if (!GetElementSetList (parameters, inputField, items))
		return MissingElementSetList (inputField);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> (answerField);
	for (const GS::ObjectState& item : items)
		add (entryOf (item));
	return response;
}

}

GS::ObjectState CreateElementSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetElementSetList (parameters, "elementSets", items))
		return MissingElementSetList ("elementSets");
	GS::Array<GS::ObjectState> entries;
	// The lambda fills entries by reference, and the whole list shares one undoable step.
	const GSErrCode err = CallUndoableStep ("Create Element Sets", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			entries.Push (CreateOneElementSet (item));
		// Returned whatever the entries hold, so err below speaks of the step itself; failures of
		// single sets are found only in their entries.
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create the element sets.");
	GS::ObjectState response;
	response.Add ("elementSets", std::move (entries));
	return response;
}

// Works like the creating command: a single undoable step for the list, and a result for each
// item. An identifier listed twice is tried twice, and the second result is what Archicad says of
// a set deleted a moment before.
GS::ObjectState DeleteElementSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetElementSetList (parameters, "elementSets", items))
		return MissingElementSetList ("elementSets");
	GS::Array<GS::ObjectState> results;
	const GSErrCode err = CallUndoableStep ("Delete Element Sets", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : items)
			results.Push (DeleteOneElementSet (item));
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to delete the element sets.");
	GS::ObjectState response;
	response.Add ("executionResults", std::move (results));
	return response;
}

GS::ObjectState GetElementSetsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return ElementSetEntries (parameters, "elements", "elementSetsOfElements", ElementSetsOfElementEntry);
}

GS::ObjectState GetElementSetDataCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The input and the answer share the field name but not the content: identifiers come in, and
	// members with user data go out.
	return ElementSetEntries (parameters, "elementSets", "elementSets", ElementSetDataEntry);
}
