// LinkElements, UnlinkElements and GetLinksOfElements: the persistent, directed links that
// scripts record between elements, each with flags of the script's own.
#include "Commands/Element/Structure/StructureCommands.hpp"

#include "Commands/Element/Common/ModifyBatch.hpp"
#include "Converters/FieldRanges.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIElementRelations.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// The header call serves as the existence test: it is given the guid alone, and the header it
// fills is thrown away.
bool LinkEndExists (const API_Guid& guid)
{
	API_Elem_Head header {};
	header.guid = guid;
	return ACAPI_Element_GetHeader (&header) == NoError;
}

}

// Reads both ends of a link item and checks that they name elements, the start first.
bool GetElementLinkEnds (const GS::ObjectState& item, API_Guid& from, API_Guid& to, GS::ObjectState& failure)
{
	const GS::ObjectState* fromId = item.GetObject ("fromElementId");
	const GS::ObjectState* toId = item.GetObject ("toElementId");
	// Both fields are tested before either guid is converted, because the conversions below
	// dereference the two pointers.
	if (fromId == nullptr || toId == nullptr) {
		failure = CreateFailedExecutionResult (APIERR_BADPARS, "fromElementId or toElementId is missing.");
		return false;
	}
	from = GetGuidFromObjectState (*fromId);
	to = GetGuidFromObjectState (*toId);
	// By now from and to have been written, even if a test below fails. Callers may use them once
	// the function has returned true; on false, failure holds the finished result for the item.
	if (!LinkEndExists (from)) {
		failure = CreateFailedExecutionResult (APIERR_BADID, "Failed to find the element given as fromElementId.");
		return false;
	}
	if (!LinkEndExists (to)) {
		failure = CreateFailedExecutionResult (APIERR_BADID, "Failed to find the element given as toElementId.");
		return false;
	}
	return true;
}

namespace {

GS::ObjectState LinkOneItem (const GS::ObjectState& item)
{
	// Left without a value on purpose of the next call: GetElementLinkEnds fills both, and they
	// are not read when it returns false.
	API_Guid from, to;
	GS::ObjectState failure;
	if (!GetElementLinkEnds (item, from, to, failure))
		return failure;
	// A number outside the signed 32-bit range is refused, never cut to its low bits.
	Int32 flags = 0;
	// An absent field keeps the 0 from above and links without flags. A field that is present but
	// cannot be read as a signed 32-bit number fails the item before anything is linked.
	if (item.Contains ("flags") && !item.Get ("flags", flags))
		return CreateFailedExecutionResult (CreateOutOfRangeError ("flags"));
	// The cast keeps the bits and changes only how they are read: -1 is passed on as 4294967295,
	// with all 32 bits set. LinksOfElementEntry casts back, so the script gets its -1 again.
	if (const GSErrCode err = ACAPI_ElementLink_Link (from, to, static_cast<UInt32> (flags)); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to link the elements.");
	return CreateSuccessfulExecutionResult ();
}

// Uses the same end check as linking, so both elements must still exist. As links are directed,
// the ends have to be given in the order in which they were linked.
GS::ObjectState UnlinkOneItem (const GS::ObjectState& item)
{
	API_Guid from, to;
	GS::ObjectState failure;
	if (!GetElementLinkEnds (item, from, to, failure))
		return failure;
	if (const GSErrCode err = ACAPI_ElementLink_Unlink (from, to); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to unlink the elements.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState LinksOfElementEntry (const GS::ObjectState& item)
{
	const API_Guid guid = GetGuidFromArrayItem ("elementId", item);
	API_Elem_Head header {};
	header.guid = guid;
	// Tested first, so that an unknown element answers with APIERR_BADID and is not mistaken for
	// an element without links.
	if (ACAPI_Element_GetHeader (&header) != NoError)
		return CreateErrorResponse (APIERR_BADID, "Failed to find the element.");
	GS::Array<API_Guid> linked;
	if (const GSErrCode err = ACAPI_ElementLink_GetLinks (guid, &linked); err != NoError)
		return CreateErrorResponse (err, "Failed to get the links of the element.");
	GS::Array<GS::ObjectState> links;
	for (const API_Guid& target : linked) {
		// The flags belong to the pair of source and target, so they take one call per link. One
		// failure returns at once and drops the links gathered so far: an entry holds the full
		// list or an error.
		UInt32 flags = 0;
		// Flags that cannot be read would pass for 0: the entry reports the failure instead.
		if (const GSErrCode err = ACAPI_ElementLink_GetLinkFlags (guid, target, &flags); err != NoError)
			return CreateErrorResponse (err, "Failed to get the links of the element.");
		GS::ObjectState link;
		link.Add ("elementId", CreateGuidObjectState (target));
		// Reverses the cast made in LinkOneItem. Flags with the top bit set come back negative,
		// for example 2147483648 as -2147483648.
		link.Add ("flags", static_cast<Int32> (flags));
		links.Push (link);
	}
	GS::ObjectState entry;
	entry.Add ("links", links);
	return entry;
}

}

GS::ObjectState LinkElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems links;
	GetObjectItems (parameters, "links", links);
	// Changes to the project must be made inside an undoable step, which is why the items are
	// handed over with a function and not looped over here, as the reading command below does.
	return RunItemsInUndoableStep ("LinkElements", links, LinkOneItem);
}

GS::ObjectState UnlinkElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems links;
	GetObjectItems (parameters, "links", links);
	return RunItemsInUndoableStep ("UnlinkElements", links, UnlinkOneItem);
}

GS::ObjectState GetLinksOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "elements", items);
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("linksOfElements");
	// A failed item adds its error as its entry, so the list keeps the order and the length of the
	// input.
	for (const GS::ObjectState& item : items)
		add (LinksOfElementEntry (item));
	return response;
}
