// Classifications of attributes: all items of attributes, their item in one system, and setting
// or clearing an attribute's item in a system. An attribute may hold several items of one system;
// setting an item leaves it the only one there.
#include "Commands/Classification/Attributes/AttributesCommands.hpp"

#include "Commands/Classification/Attributes/AttributeClassificationErrors.hpp"
#include "Commands/Classification/Elements/ClassificationForms.hpp"
#include "Converters/ElementHelpers.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

using ClassificationPairs = GS::Array<GS::Pair<API_Guid, API_Guid>>;	// (system, item)

// The attribute of an entry's "attributeId", or the error item for an entry without one or an
// unknown attribute.
GS::Optional<GS::ObjectState> FindAttributeOfEntry (const GS::ObjectState& entry, API_Attr_Head& head)
{
	// The result is reversed from the usual lookup: a value means failure and holds the finished
	// error item, while an empty optional means the head is filled and may be used.
	const GS::ObjectState* id = entry.GetObject ("attributeId");
	if (id == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "attributeId is missing");
	head = GetAttributeHeadFromGuid (GetGuidFromObjectState (*id));
	if (head.typeID == API_ZombieAttrID)
		return CreateErrorResponse (APIERR_BADID, "Attribute not found");
	return {};
}

// Builds one entry with all (system, item) pairs the attribute holds, in the order Archicad
// returns them. Several pairs may name the same system.
GS::ObjectState ClassificationsOfAttribute (const GS::ObjectState& entry)
{
	API_Attr_Head head {};
	if (GS::Optional<GS::ObjectState> error = FindAttributeOfEntry (entry, head); error.HasValue ())
		return std::move (*error);
	ClassificationPairs pairs;
	if (const GSErrCode err = ACAPI_Attribute_GetClassificationItems (head, pairs); err != NoError)
		return CreateErrorResponse (err, "Failed to get the classifications of the attribute");
	GS::Array<GS::ObjectState> classificationIds;
	classificationIds.SetCapacity (pairs.GetSize ());
	for (const auto& [system, item] : pairs)
		classificationIds.Push (CreateClassificationIdObjectState (system, item, NullItem::Written));
	GS::ObjectState answer;
	answer.Add ("classificationIds", std::move (classificationIds));
	return answer;
}

GS::ObjectState ClassificationOfAttributeInSystem (const GS::ObjectState& entry, const API_Guid& systemGuid)
{
	API_Attr_Head head {};
	if (GS::Optional<GS::ObjectState> error = FindAttributeOfEntry (entry, head); error.HasValue ())
		return std::move (*error);
	API_ClassificationItem item;
	if (const GSErrCode err = ACAPI_Attribute_GetClassificationInSystem (head, systemGuid, item); err != NoError)
		return CreateErrorResponse (err, "Failed to get classification item");
	GS::ObjectState answer;
	// The system guid is the one from the request; only the item guid comes from Archicad.
	answer.Add ("classificationId", CreateClassificationIdObjectState (systemGuid, item.guid, NullItem::LeftOut));
	return answer;
}

// Keeps the error code as it is but lets DescribeAttributeClassificationError choose the text,
// with the given message as its input. Used for refused additions and removals, not for failed
// reads.
GS::ObjectState FailedChange (GSErrCode code, const char* message)
{
	return CreateFailedExecutionResult (code, DescribeAttributeClassificationError (code, message));
}

// Removes every item the attribute holds in the system but the kept one, in Archicad's order,
// stopping at the first refusal (the removals before it stay).
GS::ObjectState RemoveItemsOfSystem (const API_Attr_Head& head, const ClassificationPairs& pairs, const API_Guid& systemGuid,
									 const API_Guid& keptItem, const char* refusal)
{
	for (const auto& [system, item] : pairs) {
		// With pairs (S1, A), (S1, B), (S2, C), system S1 and kept item B, only A is removed.
		// Pairs of other systems are never touched.
		if (system != systemGuid || item == keptItem)
			continue;
		if (const GSErrCode err = ACAPI_Attribute_RemoveClassificationItem (head, item); err != NoError)
			return FailedChange (err, refusal);
	}
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SetItemOfAttribute (const API_Attr_Head& head, const ClassificationPairs& pairs, const API_Guid& systemGuid,
									const API_Guid& newItem)
{
	for (const auto& [system, item] : pairs) {
		if (system == systemGuid) {
			if (item == newItem)
				return CreateSuccessfulExecutionResult ();
			break;
		}
	}
	// The new item is added before any old one is removed, so a refused addition leaves the
	// attribute's earlier classification in place.
	if (const GSErrCode err = ACAPI_Attribute_AddClassificationItem (head, newItem); err != NoError)
		return FailedChange (err, "Failed to set the classification item of the attribute");

	// The list is read again because the passed pairs predate the addition and cannot tell which
	// system the new item landed in.
	ClassificationPairs after;
	if (ACAPI_Attribute_GetClassificationItems (head, after) != NoError || after.IsEmpty ())
		return CreateSuccessfulExecutionResult ();
	// The item's own system is cleaned, whichever system the entry named.
	API_Guid systemToClean = systemGuid;
	// If the entry named system S1 but the new item belongs to S2, the pair (S2, newItem) is found
	// here, S2 is cleaned and the items in S1 stay. If the item is not listed, the named system is
	// used.
	for (const auto& [system, item] : after) {
		if (item == newItem) {
			systemToClean = system;
			break;
		}
	}
	return RemoveItemsOfSystem (head, after, systemToClean, newItem, "Failed to remove the previous classification item of the attribute");
}

GS::ObjectState SetClassificationOfAttribute (const GS::ObjectState& entry)
{
	// The required fields are checked before the attribute is looked up, so an incomplete entry
	// reports its missing field even when its attribute is unknown too.
	if (entry.GetObject ("attributeId") == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "attributeId is missing");
	const GS::ObjectState* classificationId = entry.GetObject ("classificationId");
	if (classificationId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationId is missing");
	const GS::ObjectState* systemId = classificationId->GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	API_Attr_Head head {};
	// The lookup's error item has the form of the read commands, so it is converted to a failed
	// execution result, the form of every other failure here.
	if (GS::Optional<GS::ObjectState> error = FindAttributeOfEntry (entry, head); error.HasValue ())
		return CreateFailedExecutionResult (*error);

	// Read once for both branches: setting looks for the item already held in the system, clearing
	// walks the pairs to find what to remove.
	ClassificationPairs pairs;
	if (const GSErrCode err = ACAPI_Attribute_GetClassificationItems (head, pairs); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the classifications of the attribute");
	const API_Guid systemGuid = GetGuidFromObjectState (*systemId);
	// The item id is optional, and its absence is a request to clear the system. Clearing passes
	// APINULLGuid as the kept item, which matches no real item, so each one in that system is
	// removed.
	if (const GS::ObjectState* itemId = classificationId->GetObject ("classificationItemId"); itemId != nullptr)
		return SetItemOfAttribute (head, pairs, systemGuid, GetGuidFromObjectState (*itemId));
	// Unclassified in the system means none of its items stays, however many the attribute holds.
	return RemoveItemsOfSystem (head, pairs, systemGuid, APINULLGuid, "Failed to remove the classification item of the attribute");
}

}

// An entry that fails puts its error item at its own position, so the answer list has as many
// elements as the input and the same order.
GS::ObjectState GetClassificationsOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "attributeIds", entries);
	GS::Array<GS::ObjectState> classifications;
	classifications.SetCapacity (entries.GetSize ());
	for (const GS::ObjectState& entry : entries)
		classifications.Push (ClassificationsOfAttribute (entry));
	GS::ObjectState answer;
	answer.Add ("attributeClassifications", std::move (classifications));
	return answer;
}

GS::ObjectState GetClassificationOfAttributesInSystemCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "attributeIds", entries);
	// The system applies to all entries, so a missing one fails the whole command with a single
	// error, unlike a bad attribute, which affects only its own entry.
	const GS::ObjectState* systemId = parameters.GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "classificationSystemId is missing");
	const API_Guid systemGuid = GetGuidFromObjectState (*systemId);

	GS::Array<GS::ObjectState> classifications;
	classifications.SetCapacity (entries.GetSize ());
	for (const GS::ObjectState& entry : entries)
		classifications.Push (ClassificationOfAttributeInSystem (entry, systemGuid));
	GS::ObjectState answer;
	answer.Add ("attributeClassifications", std::move (classifications));
	return answer;
}

GS::ObjectState SetClassificationsOfAttributesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "attributeClassifications", entries);
	// The changes run through RunItemsInUndoableStep because they modify the project; the two read
	// commands above loop over their entries directly.
	return RunItemsInUndoableStep ("SetClassificationsOfAttributesCommand", entries, SetClassificationOfAttribute);
}
