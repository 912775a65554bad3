// CreateSolidElementLinks, RemoveSolidElementLinks and GetSolidElementLinks: the persistent links by
// which an operator element cuts, intersects or adds to a target element; CreateSolidOperations: a
// one-off operation on two morphs that replaces them by the resulting morph.
#include "Commands/SolidElementOperation/SolidElementOperationCommands.hpp"

#include "Commands/Element/Common/ElementCreationHelpers.hpp"
#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/ElementHelpers.hpp"
#include "Framework/Databases.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APISolidOperations.hpp"
#include "GSRoot/GSTime.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Turns items that name a target and an operator into Archicad solid link calls, and the links
// Archicad knows into answer items. The Execute methods collect the items and pass them to free
// functions that each handle one item and return its own result or error. Work that changes the
// project runs inside an undoable step, while the link listing only reads and opens none.
// Operation names and flags go through a pair of converters, one for each direction, which have to
// agree with each other. Wherever two ids travel together, the target comes first and the operator
// second.
constexpr UInt32 SolidLinkInheritOperatorAttributes = 1;
// Each flag is a single bit, so they combine with OR: both together give 1 | 4 = 5. The values go
// to Archicad as they are.
constexpr UInt32 SolidLinkSkipPolygonHoles = 4;

// Any text that names no other operation reads as a subtraction.
API_SolidOperationID SolidLinkOperationFromName (const GS::UniString& name)
{
	// The comparison is exact and case matters: "intersection" matches no line here and ends at
	// the subtraction below.
	if (name == "SubtractionUpwards")
		return APISolid_SubstractUp;
	if (name == "SubtractionDownwards")
		return APISolid_SubstractDown;
	if (name == "Intersection")
		return APISolid_Intersect;
	if (name == "Addition")
		return APISolid_Add;
	return APISolid_Substract;
}

// Any code that is no other operation is written as a subtraction.
GS::UniString SolidLinkOperationName (API_SolidOperationID operation)
{
	// Has to mirror SolidLinkOperationFromName: RunSolidOperationItem turns a name into a code and
	// back to find out whether it was known, so a spelling changed on one side only would make it
	// refuse a valid operation.
	switch (operation) {
		case APISolid_Add: return "Addition";
		case APISolid_Intersect: return "Intersection";
		case APISolid_SubstractDown: return "SubtractionDownwards";
		case APISolid_SubstractUp: return "SubtractionUpwards";
		default: return "Subtraction";
	}
}

// A missing object, a missing key and a key set to false all leave the bit clear, so no flag is
// set unless the caller asks for it.
UInt32 SolidLinkFlagsFromObjectState (const GS::ObjectState* linkFlags)
{
	UInt32 flags = 0;
	if (linkFlags == nullptr)
		return flags;
	bool value = false;
	if (linkFlags->Get ("inheritOperatorAttributes", value) && value)
		flags |= SolidLinkInheritOperatorAttributes;
	value = false;
	if (linkFlags->Get ("skipPolygonHoles", value) && value)
		flags |= SolidLinkSkipPolygonHoles;
	return flags;
}

// Answers both keys even when they are false. Each bit is tested alone: 5 gives true and true, 4
// gives only skipPolygonHoles as true, and other bits are not reported.
GS::ObjectState FlagsToObjectState (UInt32 flags)
{
	GS::ObjectState linkFlags;
	linkFlags.Add ("inheritOperatorAttributes", (flags & SolidLinkInheritOperatorAttributes) != 0);
	linkFlags.Add ("skipPolygonHoles", (flags & SolidLinkSkipPolygonHoles) != 0);
	return linkFlags;
}

// False means that one of the two objects is missing, and the outputs are then left unset, so
// callers must return before using them. True says only that both objects are there, not that
// their ids belong to existing elements.
bool SolidLinkEnds (const GS::ObjectState& item, API_Guid& target, API_Guid& operatorElem)
{
	const GS::ObjectState* targetId = item.GetObject ("targetId");
	const GS::ObjectState* operatorId = item.GetObject ("operatorId");
	if (targetId == nullptr || operatorId == nullptr)
		return false;
	target = GetGuidFromObjectState (*targetId);
	operatorElem = GetGuidFromObjectState (*operatorId);
	return true;
}

// Keeps two answers apart: the return value tells whether the operators could be read, and listed
// tells whether this one is among them. After false, listed is unchanged and says nothing.
bool SolidLinkOperatorListed (const API_Guid& target, const API_Guid& operatorElem, bool& listed)
{
	GS::Array<API_Guid> operators;
	if (ACAPI_Element_SolidLink_GetOperators (target, &operators) != NoError)
		return false;
	listed = operators.Contains (operatorElem);
	return true;
}

// The operation is optional here: without one the name stays empty and the link becomes a
// subtraction. RunSolidOperationItem is stricter and refuses such an item.
GS::ObjectState CreateSolidLinkItem (const GS::ObjectState& item)
{
	API_Guid target, operatorElem;
	if (!SolidLinkEnds (item, target, operatorElem))
		return CreateFailedExecutionResult (APIERR_BADPARS, "targetId or operatorId is missing.");
	GS::UniString operationName;
	item.Get ("operation", operationName);
	const API_SolidOperationID operation = SolidLinkOperationFromName (operationName);
	const UInt32 flags = SolidLinkFlagsFromObjectState (item.GetObject ("linkFlags"));
	if (const GSErrCode err = ACAPI_Element_SolidLink_Create (target, operatorElem, operation, flags); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to create solid element link.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState RemoveSolidLinkItem (const GS::ObjectState& item)
{
	API_Guid target, operatorElem;
	if (!SolidLinkEnds (item, target, operatorElem))
		return CreateFailedExecutionResult (APIERR_BADPARS, "targetId or operatorId is missing.");
	// Read before the removal, because afterwards an operator that is not listed could also be one
	// that was never linked. When the list cannot be read, the link counts as not known, and an
	// error from the removal is then reported as it is.
	bool wasLinked = false;
	if (!SolidLinkOperatorListed (target, operatorElem, wasLinked))
		wasLinked = false;
	const GSErrCode err = ACAPI_Element_SolidLink_Remove (target, operatorElem);
	if (err == NoError)
		return CreateSuccessfulExecutionResult ();
	// Archicad may remove a link and still answer an error: the removal counts only when the
	// operators can be read again and no longer list this one.
	bool stillListed = true;
	if (wasLinked && SolidLinkOperatorListed (target, operatorElem, stillListed) && !stillListed)
		return CreateSuccessfulExecutionResult ();
	return CreateFailedExecutionResult (err, "Failed to remove solid element link.");
}

// The time is an extra: when it cannot be read, the link is still reported, only without
// "linkTime". The sub-time is fetched with it but not answered.
void AddLinkTime (GS::ObjectState& link, const API_Guid& target, const API_Guid& operatorElem)
{
	GSTime time = 0;
	UInt32 subTime = 0;
	if (ACAPI_Element_SolidLink_GetTime (target, operatorElem, &time, &subTime) == NoError)
		link.Add ("linkTime", TIGetTimeString (time, 0));
}

// Describes one link from either side. The target and operator pair identifies the link to
// Archicad, while otherEnd and other name the end the caller did not ask about, which is the only
// id written to the item.
GS::ObjectState SolidLinkSeen (const API_Guid& target, const API_Guid& operatorElem, const char* otherEnd, const API_Guid& other)
{
	// Starts as a subtraction, the same fallback the name converters use; the flags likewise start
	// with no bit set.
	API_SolidOperationID operation = APISolid_Substract;
	ACAPI_Element_SolidLink_GetOperation (target, operatorElem, &operation);
	UInt32 flags = 0;
	ACAPI_Element_SolidLink_GetFlags (target, operatorElem, &flags);
	GS::ObjectState link;
	link.Add (otherEnd, CreateGuidObjectState (other));
	link.Add ("operation", SolidLinkOperationName (operation));
	link.Add ("linkFlags", FlagsToObjectState (flags));
	AddLinkTime (link, target, operatorElem);
	return link;
}

// An element can be cut by some elements and cut others, so its links are looked up twice, once in
// each role. The two lookups are independent: if one fails, the links found by the other are still
// answered.
GS::ObjectState SolidLinksOfElement (const GS::ObjectState& item)
{
	GS::ObjectState entry;
	const auto addAsTarget = entry.AddList<GS::ObjectState> ("solidLinksWithTheGivenTarget");
	const auto addAsOperator = entry.AddList<GS::ObjectState> ("solidLinksWithTheGivenOperator");
	// Both lists are opened before this check, so an item without a usable id gets an entry of the
	// same form and not an error.
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	if (guid == APINULLGuid)
		return entry;
	GS::Array<API_Guid> operators;
	if (ACAPI_Element_SolidLink_GetOperators (guid, &operators) == NoError)
		for (const API_Guid& operatorElem : operators)
			addAsTarget (SolidLinkSeen (guid, operatorElem, "operatorId", operatorElem));
	GS::Array<API_Guid> targets;
	// Here the given element is the operator, so it moves to the second place in the call and the
	// target found is the other end.
	if (ACAPI_Element_SolidLink_GetTargets (guid, &targets) == NoError)
		for (const API_Guid& target : targets)
			addAsOperator (SolidLinkSeen (target, guid, "targetId", target));
	return entry;
}

// False both for an element of another type and for an id whose header cannot be loaded, so one
// test covers existence and type.
bool SolidOperationIsMorph (const API_Guid& guid)
{
	API_Elem_Head header {};
	return LoadElementHeaderByGuid (guid, header) && header.type.typeID == API_MorphID;
}

// All checks come before the one call that changes the project, so a refused item leaves its
// elements as they were.
GS::ObjectState RunSolidOperationItem (const GS::ObjectState& item)
{
	API_Guid target, operatorElem;
	if (!SolidLinkEnds (item, target, operatorElem))
		return CreateErrorResponse (APIERR_BADPARS, "targetId or operatorId is missing.");
	if (target == operatorElem)
		return CreateErrorResponse (APIERR_BADPARS, "targetId and operatorId must be different morphs.");
	if (!SolidOperationIsMorph (target) || !SolidOperationIsMorph (operatorElem))
		return CreateErrorResponse (APIERR_BADPARS, "targetId and operatorId must both be existing morphs.");
	GS::UniString operationName;
	item.Get ("operation", operationName);
	const API_SolidOperationID operation = SolidLinkOperationFromName (operationName);
	// Unknown text reads as a subtraction, so the name is converted back and compared. "Cut"
	// becomes "Subtraction", which differs from "Cut", and the item is refused; a missing
	// operation fails in the same way, as the empty name is not "Subtraction".
	if (SolidLinkOperationName (operation) != operationName)
		return CreateErrorResponse (APIERR_BADPARS, "Unknown operation: " + operationName);
	GS::Array<API_Guid> resultElements;
	if (const GSErrCode err = ACAPI_Element_SolidOperation_Create (target, operatorElem, operation, &resultElements); err != NoError)
		return CreateErrorResponse (err, "Failed to run the solid operation.");
	GS::ObjectState result;
	const auto addElement = result.AddList<GS::ObjectState> ("elements");
	for (const API_Guid& guid : resultElements)
		addElement (CreateIdObjectState ("elementId", guid));
	return result;
}

}

GS::ObjectState CreateSolidElementLinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems links;
	GetObjectItems (parameters, "solidLinks", links);
	return RunItemsInUndoableStep ("CreateSolidElementLinks", links, CreateSolidLinkItem);
}

GS::ObjectState RemoveSolidElementLinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems links;
	GetObjectItems (parameters, "solidLinks", links);
	API_WindowInfo previous {};
	bool switched = false;
	SwitchCurrentDatabaseToFloorPlan (previous, switched);
	// Puts the database back on every way out, after the step.
	struct Restore {
		// Held by reference, so the destructor sees the values as they are when the method ends.
		API_WindowInfo& previous;
		bool&           switched;
		~Restore ()
		{
			if (switched)
				ACAPI_Database_ChangeCurrentDatabase (&previous);
		}
	} restore { previous, switched };
	// The return value is built before the local objects are destroyed, so the whole step runs on
	// the switched database and the switch back follows it.
	return RunItemsInUndoableStep ("RemoveSolidElementLinks", links, RemoveSolidLinkItem);
}

GS::ObjectState GetSolidElementLinksCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("solidLinks");
	// Entries follow the order of the items and do not repeat the id asked about, so callers match
	// them by position.
	for (const GS::ObjectState& item : items)
		add (SolidLinksOfElement (item));
	return response;
}

GS::ObjectState CreateSolidOperationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems operations;
	GetObjectItems (parameters, "operations", operations);
	// Lives outside the step because the answer is built after it. If the step itself fails, these
	// results are dropped and a single error is answered.
	GS::Array<GS::ObjectState> results;
	const GSErrCode err = CallUndoableStep ("CreateSolidOperations", [&] () -> GSErrCode {
		for (const GS::ObjectState& item : operations)
			results.Push (RunSolidOperationItem (item));
		// Returned even when some items failed: their errors are already in results, and an error
		// code here would report the whole step as failed.
		return NoError;
	});
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to run the solid operations.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("results");
	for (const GS::ObjectState& result : results)
		add (result);
	return response;
}
