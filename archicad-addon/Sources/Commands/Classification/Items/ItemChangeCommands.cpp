// Creating, deleting and changing classification items: every item of a call in one undoable
// step, one execution result per item.
#include "Commands/Classification/Items/ItemsCommands.hpp"

#include "Commands/Classification/Items/ItemTrees.hpp"

#include "ACAPI/APIErrors.hpp"

namespace {

// Creates the item of one entry first and the tree below it second, since the children need the
// guid of their parent. Details and system id are both required and are checked before anything is
// created.
GS::ObjectState CreateOneItemWithChildren (const GS::ObjectState& entry)
{
	const GS::ObjectState* details = entry.GetObject ("classificationItemDetails");
	if (details == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Failed to get classification item details");
	const GS::ObjectState* systemId = entry.GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	const API_Guid systemGuid = GetGuidFromObjectState (*systemId);
	// Parent and next item are optional, unlike the system, so their absence is not turned into an
	// error here; the guids go to Archicad as read.
	const API_Guid parentGuid = GetGuidFromArrayItem ("parentClassificationItemId", entry);
	const API_Guid nextGuid = GetGuidFromArrayItem ("nextClassificationItemId", entry);

	API_ClassificationItem item = ItemRecordOfNode (*details);
	// The item is passed as a variable because the call fills in the guid of the new item, which
	// is used below as the parent of its children.
	if (const GSErrCode err = ACAPI_Classification_CreateClassificationItem (item, systemGuid, parentGuid, nextGuid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to create classification item");
	const ObjectItems children = ChildNodesOf (*details);
	if (!children.IsEmpty ()) {
		// A failure anywhere below makes the result of the whole entry a failure, even though its
		// top item was created by the call above.
		if (const GSErrCode err = CreateClassificationItemsRecursively (children, systemGuid, item.guid); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to create items into classification system");
	}
	return CreateSuccessfulExecutionResult ();
}

// The result speaks for this one item; a refusal by Archicad is passed on with its own code.
GS::ObjectState DeleteOneItem (const GS::ObjectState& entry)
{
	const GS::ObjectState* itemId = entry.GetObject ("classificationItemId");
	if (itemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationItemId is missing");
	if (const GSErrCode err = ACAPI_Classification_DeleteClassificationItem (GetGuidFromObjectState (*itemId)); err != NoError)
		return CreateFailedExecutionResult (err, "failed to delete classification item");
	return CreateSuccessfulExecutionResult ();
}

// Changes an item by reading its full record, overwriting the fields the entry has, and writing
// the record back.
GS::ObjectState UpdateOneItem (const GS::ObjectState& entry)
{
	const GS::ObjectState* itemId = entry.GetObject ("classificationItemId");
	if (itemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationItemId is missing");
	API_ClassificationItem item;
	// The guid is the key of the lookup and has to be set before it; the call then fills the rest
	// of the record.
	item.guid = GetGuidFromObjectState (*itemId);
	// Whatever code the lookup fails with, the caller gets APIERR_BADID.
	if (ACAPI_Classification_GetClassificationItem (item) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "classification item not found");
	// A field absent from the entry leaves the value just read in place. An entry with only "name"
	// thus changes the name and writes id and description back as they were, which is why the
	// lookup must come first.
	entry.Get ("id", item.id);
	entry.Get ("name", item.name);
	entry.Get ("description", item.description);
	if (const GSErrCode err = ACAPI_Classification_ChangeClassificationItem (item); err != NoError)
		return CreateFailedExecutionResult (err, DescribeDefinitionChangeError (err));
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState CreateClassificationItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Unlike its siblings this command fails as a whole without items: a list with an entry that
	// is not an object counts as invalid too.
	ObjectItems entries;
	if (!GetObjectItems (parameters, "newClassificationItems", entries) || entries.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "newClassificationItems is missing or invalid");
	return RunItemsInUndoableStep ("CreateClassificationItemsCommand", entries, CreateOneItemWithChildren);
}

// No check for an empty list is made here, in contrast to creation: the entries go straight to the
// undoable step.
GS::ObjectState DeleteClassificationItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return RunItemsInUndoableStep ("DeleteClassificationItemsCommand", GetLeadingObjectItems (parameters, "classificationItemIds"), DeleteOneItem);
}

GS::ObjectState UpdateClassificationItemsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// UpdateOneItem reads both the item id and the new field values from the same entry, so each
	// object of the list is complete in itself.
	return RunItemsInUndoableStep ("UpdateClassificationItems", GetLeadingObjectItems (parameters, "classificationItems"), UpdateOneItem);
}
