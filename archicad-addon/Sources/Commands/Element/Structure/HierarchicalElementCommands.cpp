// GetSubelementsOfHierarchicalElements, GetHierarchicalElementOwners, EditHierarchicalElement and
// FinishHierarchicalEditing: the parts of curtain walls, stairs, railings, beams, columns and other
// add-ons' hierarchical elements, the owners of parts, and Archicad's hierarchical editing mode.
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "Converters/MemoHandles.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "Framework/ObjectItems.hpp"

#include <vector>

namespace {

// Used for both ways of reading subelements, the plain memo and the external one. An array that
// the mask does not request is not loaded and so would be absent from the answer.
constexpr UInt64 HierarchySubelementMemoMask = 0x3FFFFFFFBFFFFFFF;

// Lists the records of one memo array under the key, by the guids of their headers; nothing
// when the array holds no whole record.
template <typename Record>
void AddSubelementsToObjectState (GS::ObjectState& entry, const Record* records, const char* key)
{
	// The count comes from the memo array itself, so no separate number from the element's record
	// has to agree with it.
	const USize count = MemoPtrCount (records);
	// Returns before AddList, so the key is left out altogether instead of appearing with an empty
	// list. A stair's entry thus has no curtain wall or railing keys.
	if (count == 0)
		return;
	const auto addId = entry.AddList<GS::ObjectState> (key);
	for (USize i = 0; i < count; ++i)
		addId (CreateIdObjectState ("elementId", records[i].head.guid));
}

// Tries each array without asking for the element's type: the arrays Archicad filled decide which
// keys appear. When none holds a record the entry is an empty object, not an error. The keys
// repeat the memo's field names, and a new kind of part needs its own line here.
GS::ObjectState HierarchySubelementsFromMemo (const API_ElementMemo& memo)
{
	GS::ObjectState entry;
	AddSubelementsToObjectState (entry, memo.cWallSegments, "cWallSegments");
	AddSubelementsToObjectState (entry, memo.cWallFrames, "cWallFrames");
	AddSubelementsToObjectState (entry, memo.cWallPanels, "cWallPanels");
	AddSubelementsToObjectState (entry, memo.cWallJunctions, "cWallJunctions");
	AddSubelementsToObjectState (entry, memo.cWallAccessories, "cWallAccessories");
	AddSubelementsToObjectState (entry, memo.stairRisers, "stairRisers");
	AddSubelementsToObjectState (entry, memo.stairTreads, "stairTreads");
	AddSubelementsToObjectState (entry, memo.stairStructures, "stairStructures");
	AddSubelementsToObjectState (entry, memo.railingNodes, "railingNodes");
	AddSubelementsToObjectState (entry, memo.railingSegments, "railingSegments");
	AddSubelementsToObjectState (entry, memo.railingPosts, "railingPosts");
	AddSubelementsToObjectState (entry, memo.railingRailEnds, "railingRailEnds");
	AddSubelementsToObjectState (entry, memo.railingRailConnections, "railingRailConnections");
	AddSubelementsToObjectState (entry, memo.railingHandrailEnds, "railingHandrailEnds");
	AddSubelementsToObjectState (entry, memo.railingHandrailConnections, "railingHandrailConnections");
	AddSubelementsToObjectState (entry, memo.railingToprailEnds, "railingToprailEnds");
	AddSubelementsToObjectState (entry, memo.railingToprailConnections, "railingToprailConnections");
	AddSubelementsToObjectState (entry, memo.railingRails, "railingRails");
	AddSubelementsToObjectState (entry, memo.railingToprails, "railingToprails");
	AddSubelementsToObjectState (entry, memo.railingHandrails, "railingHandrails");
	AddSubelementsToObjectState (entry, memo.railingPatterns, "railingPatterns");
	AddSubelementsToObjectState (entry, memo.railingInnerPosts, "railingInnerPosts");
	AddSubelementsToObjectState (entry, memo.railingPanels, "railingPanels");
	AddSubelementsToObjectState (entry, memo.railingBalusterSets, "railingBalusterSets");
	AddSubelementsToObjectState (entry, memo.railingBalusters, "railingBalusters");
	AddSubelementsToObjectState (entry, memo.beamSegments, "beamSegments");
	AddSubelementsToObjectState (entry, memo.columnSegments, "columnSegments");
	return entry;
}

// The memos Archicad hands out with the subelements of an external element are the caller's,
// also when the call fails part way.
class HierarchyExternalSubelements {
public:
	// Has to be spelled out, because declaring the copy constructor below suppresses the implicit
	// default one.
	HierarchyExternalSubelements () = default;
	~HierarchyExternalSubelements ()
	{
		// Runs on each way out of HierarchySubelementsOfExternal. After a call that fails part way
		// it frees the memos that were already added to the list; with an empty list it does
		// nothing.
		for (API_SubElement& sub : list)
			ACAPI_DisposeElemMemoHdls (&sub.memo);
	}
	// A copy would hold the same memo handles, and the two destructors would free them twice.
	HierarchyExternalSubelements (const HierarchyExternalSubelements&) = delete;
	HierarchyExternalSubelements& operator= (const HierarchyExternalSubelements&) = delete;

	// Handed to Archicad by address and filled there; the memo of each entry belongs to this
	// object from then on.
	std::vector<API_SubElement> list;
};

GS::ObjectState HierarchySubelementsOfExternal (const API_Guid& guid)
{
	// Declared before the call, so that the error return below also passes through the destructor.
	HierarchyExternalSubelements subelements;
	if (GSErrCode err = ACAPI_Element_GetMemo_ExternalHierarchical (guid, &subelements.list, HierarchySubelementMemoMask); err != NoError)
		return CreateErrorResponse (err, "Failed to get the subelements");
	GS::ObjectState entry;
	// The key is omitted when there are no parts, in line with AddSubelementsToObjectState.
	if (!subelements.list.empty ()) {
		const auto addId = entry.AddList<GS::ObjectState> ("externalSubelements");
		// Taken by reference, as the memos stay with the list. Only guids go into the entry, so it
		// remains valid after the memos are freed.
		for (const API_SubElement& sub : subelements.list)
			addId (CreateIdObjectState ("elementId", sub.subElem.header.guid));
	}
	return entry;
}

// Chooses between the two sources of subelements. The answer is either an entry with keyed lists
// or an error object, and it fills the item's place in the response in both cases.
GS::ObjectState HierarchySubelementsEntry (const GS::ObjectState& item)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId of hierarchicalElement is missing");
	const API_Guid guid = GetGuidFromObjectState (*elementId);
	API_Elem_Head header {};
	header.guid = guid;
	// Elements of other add-ons keep their parts outside the normal memo arrays and need a call of
	// their own. A header that cannot be read is not reported here: the item goes on to the memo
	// read, whose error then becomes the answer.
	if (ACAPI_Element_GetHeader (&header) == NoError && header.type.typeID == API_ExternalElemID)
		return HierarchySubelementsOfExternal (guid);
	const FetchedElementMemo memo (guid, HierarchySubelementMemoMask);
	if (!memo.IsRead ())
		return CreateErrorResponse (memo.GetError (), "Failed to get the subelements");
	return HierarchySubelementsFromMemo (memo.Get ());
}

// Gives null for a value outside the three known ones, which HierarchyOwnerEntry takes as a sign
// that no classification was delivered.
const char* HierarchicalElemTypeName (API_HierarchicalElemType type)
{
	switch (type) {
		case API_MainElemInMultipleElem: return "MainElement";
		case API_ChildElemInMultipleElem: return "ChildElement";
		case API_SingleElem: return "SingleElement";
	}
	return nullptr;
}

// ownerType is a copy for this item. Archicad receives its address, so even a value written back
// there could not change the mode used for the next item.
GS::ObjectState HierarchyOwnerEntry (const GS::ObjectState& item, API_HierarchicalOwnerType ownerType)
{
	const GS::ObjectState* elementId = item.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromObjectState (*elementId);
	// Preset outside the known classifications, so that an answer Archicad did not fill shows.
	API_HierarchicalElemType elemType = static_cast<API_HierarchicalElemType> (3);
	// Preset to the null guid for the same reason as elemType: an untouched value can be
	// recognised after the call.
	API_Guid owner = APINULLGuid;
	if (GSErrCode err = ACAPI_HierarchicalEditing_GetHierarchicalElementOwner (&guid, &ownerType, &elemType, &owner); err != NoError)
		return CreateErrorResponse (err, "Failed to get the owner of the element");
	const char* typeName = HierarchicalElemTypeName (elemType);
	// NoError alone is not enough. If elemType still holds 3 there is no name for it, and if owner
	// is still null there is nothing to return; either one makes the item an error instead of an
	// entry with an empty owner.
	if (typeName == nullptr || owner == APINULLGuid)
		return CreateErrorResponse (APIERR_BADID, "Failed to get the owner of the element");
	GS::ObjectState entry;
	entry.Add ("ownerElementId", CreateGuidObjectState (owner));
	entry.Add ("hierarchicalElementType", GS::UniString (typeName));
	return entry;
}

}

GS::ObjectState GetSubelementsOfHierarchicalElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> ("subelements");
	// One entry per item in request order, errors included, so the caller can pair them by
	// position.
	for (const GS::ObjectState& item : items)
		addEntry (HierarchySubelementsEntry (item));
	return response;
}

GS::ObjectState GetHierarchicalElementOwnersCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	// The root owner is the default, for a request without ownerMode and also for one whose
	// ownerMode is not a string.
	API_HierarchicalOwnerType ownerType = API_RootHierarchicalOwner;
	GS::UniString mode;
	if (parameters.GetType ("ownerMode") == GS::ObjectState::Type::String && parameters.Get ("ownerMode", mode)) {
		// The comparison is exact, so "Parent" is refused. An unknown mode ends the command before
		// any element is looked up, because the mode applies to the whole list.
		if (mode == "parent")
			ownerType = API_ParentHierarchicalOwner;
		else if (mode != "root")
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid ownerMode '%T'.", mode.ToPrintf ()));
	}
	GS::ObjectState response;
	const auto addEntry = response.AddList<GS::ObjectState> ("owners");
	for (const GS::ObjectState& item : items)
		addEntry (HierarchyOwnerEntry (item, ownerType));
	return response;
}

GS::ObjectState EditHierarchicalElementCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* elementId = parameters.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	const API_Guid guid = GetGuidFromObjectState (*elementId);
	// A null guid cannot name an element, so it is answered as bad input without asking Archicad
	// to switch modes.
	if (guid == APINULLGuid)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is corrupt or missing");
	// Changes the state of the program and not just the element: the editing mode stays open after
	// this command returns, until FinishHierarchicalEditing or the user closes it.
	const GSErrCode err = ACAPI_HierarchicalEditing_EditHierarchicalElem (&guid);
	if (err == NoError)
		return CreateSuccessfulExecutionResult ();
	// Kept apart from the other errors because the caller can resolve it, by finishing the mode
	// that is already open and trying again.
	if (err == APIERR_REFUSEDCMD)
		return CreateFailedExecutionResult (err, "Archicad refused to enter the hierarchical editing mode; it may already be in an editing mode. "
												 "Finish it first with FinishHierarchicalEditing.");
	return CreateFailedExecutionResult (err, "Failed to open the element in hierarchical editing mode; it must be a Curtain Wall, Stair, Railing, Beam or Column.");
}

GS::ObjectState FinishHierarchicalEditingCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	bool accept = false;
	// There is no default, since the choice decides whether the edits are kept or discarded. Only
	// a real boolean counts: the string "true" or the number 1 is answered as missing.
	if (parameters.GetType ("accept") != GS::ObjectState::Type::Bool || !parameters.Get ("accept", accept))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing parameter: accept.");
	// True closes the mode and keeps the changes, false closes it and drops them.
	const GSErrCode err = accept ? ACAPI_HierarchicalEditing_OkHierarchicalElem () : ACAPI_HierarchicalEditing_CancelHierarchicalElem ();
	if (err == NoError)
		return CreateSuccessfulExecutionResult ();
	// Here the refusal means the opposite of the one in EditHierarchicalElement: no mode is open
	// that could be closed.
	if (err == APIERR_REFUSEDCMD)
		return CreateFailedExecutionResult (err, "Archicad is not in a hierarchical editing mode that can be finished.");
	return CreateFailedExecutionResult (err, accept ? "Failed to accept the hierarchical editing." : "Failed to cancel the hierarchical editing.");
}
