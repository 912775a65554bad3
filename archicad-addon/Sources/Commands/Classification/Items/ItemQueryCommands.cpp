// Where items sit (their system and parent) and whether they are offered for elements, tool
// defaults and attributes. Both read only: no undoable step.
#include "Commands/Classification/Items/ItemsCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementTypes.hpp"

#include "ACAPI/APIErrors.hpp"

#include <functional>
#include <vector>

namespace {

// Searches the system's top-level items for the guid. A list call that fails also gives false, so
// CreateParentEntry then reports an error instead of answering that the item has no parent.
bool IsRootItemOfSystem (const API_Guid& itemGuid, const API_Guid& systemGuid)
{
	GS::Array<API_ClassificationItem> roots;
	if (ACAPI_Classification_GetClassificationSystemRootItems (systemGuid, roots) != NoError)
		return false;
	for (const API_ClassificationItem& root : roots)
		if (root.guid == itemGuid)
			return true;
	return false;
}

// Answers one requested item with its system and, below the top level, its parent. A top-level
// item gets the system alone, so a caller tells the two cases apart by whether
// parentClassificationItemId is there.
GS::ObjectState CreateParentEntry (const GS::ObjectState& entry)
{
	const GS::ObjectState* itemId = entry.GetObject ("classificationItemId");
	if (itemId == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "classificationItemId is missing");
	API_ClassificationItem item;
	// The record is looked up by its guid, so the guid has to be set before the call that fills in
	// the rest.
	item.guid = GetGuidFromObjectState (*itemId);
	if (ACAPI_Classification_GetClassificationItem (item) != NoError)
		return CreateErrorResponse (APIERR_BADID, "classification item not found");
	API_ClassificationSystem system;
	// The system is fetched before the parent because the top-level check further down needs its
	// guid as well.
	if (const GSErrCode err = ACAPI_Classification_GetClassificationItemSystem (item.guid, system); err != NoError)
		return CreateErrorResponse (err, "Failed to get the classification system of the item");

	GS::ObjectState answer;
	answer.Add ("classificationSystemId", CreateGuidObjectState (system.guid));
	API_ClassificationItem parent;
	const GSErrCode parentErr = ACAPI_Classification_GetClassificationItemParent (item.guid, parent);
	// Having no parent can show up as an error code or as success with a null guid. Both fall
	// through to the top-level check, which decides whether that is an answer or a failure.
	if (parentErr == NoError && !IsNullGuid (parent.guid)) {
		answer.Add ("parentClassificationItemId", CreateGuidObjectState (parent.guid));
		return answer;
	}
	// No parent is only an answer for an item at the system's top level.
	if (IsRootItemOfSystem (item.guid, system.guid))
		return answer;
	// Reached when there is neither a parent nor proof that the item is at the top level. If the
	// parent call itself succeeded with a null guid, its code would be NoError, so APIERR_GENERAL
	// takes its place and the error never carries a success code.
	return CreateErrorResponse (parentErr != NoError ? parentErr : APIERR_GENERAL, "Failed to get the parent of the classification item");
}

// A requested item with the outcome of its look-up. Unknown items are kept rather than dropped, so
// that each target's list has one entry per requested item, in the request's order.
struct NotedItem {
	API_Guid guid;
	bool     known;
};

// Each item is looked up once, however many targets ask for it.
std::vector<NotedItem> NoteItems (const ObjectItems& entries)
{
	std::vector<NotedItem> noted;
	noted.reserve (entries.GetSize ());
	for (const GS::ObjectState& entry : entries) {
		const GS::ObjectState* itemId = entry.GetObject ("classificationItemId");
		API_ClassificationItem item;
		// An entry without an id gets the null guid and ends up as not known.
		item.guid = itemId != nullptr ? GetGuidFromObjectState (*itemId) : APINULLGuid;
		// The null test comes first in the condition, so no look-up is made for an entry without
		// an id. The guid is copied into the first member before the look-up runs, because a
		// braced list is evaluated from left to right.
		noted.push_back ({ item.guid, itemId != nullptr && ACAPI_Classification_GetClassificationItem (item) == NoError });
	}
	return noted;
}

using VisibilityQuery = std::function<GSErrCode (const API_Guid& itemGuid, bool& visible)>;

// The query of the target's kind, or the error item of the target.
GS::ObjectState ResolveTarget (const GS::ObjectState& target, VisibilityQuery& query)
{
	// The kinds are tried in a fixed order: a target that has both elementId and elementType is
	// treated as an element, and its type is ignored.
	if (target.Contains ("elementId")) {
		const API_Guid elemGuid = GetGuidFromArrayItem ("elementId", target);
		API_Elem_Head header;
		if (!LoadElementHeaderByGuid (elemGuid, header))
			return CreateErrorResponse (APIERR_BADID, "element not found");
		// The guid is captured by value because the query is called after this function has
		// returned; a reference to the local would dangle. The other two kinds copy their type and
		// head for the same reason.
		query = [elemGuid] (const API_Guid& itemGuid, bool& visible) { return ACAPI_Element_IsClassificationItemVisible (elemGuid, itemGuid, visible); };
		// The empty object is only a placeholder. The caller recognises success by the query
		// having been set.
		return {};
	}
	if (target.Contains ("elementType")) {
		GS::UniString typeName;
		target.Get ("elementType", typeName);
		const API_ElemTypeID typeID = GetElementTypeFromNonLocalizedName (typeName);
		// The zombie type stands for a name that matches no element type, so it is refused here
		// and never reaches the query.
		if (typeID == API_ZombieElemID)
			return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid elementType '%T'.", typeName.ToPrintf ()));
		const API_ElemType type (typeID);
		query = [type] (const API_Guid& itemGuid, bool& visible) { return ACAPI_Element_IsClassificationItemVisibleDefault (type, itemGuid, visible); };
		return {};
	}
	if (target.Contains ("attributeId")) {
		const API_Attr_Head head = GetAttributeHeadFromGuid (GetGuidFromArrayItem ("attributeId", target));
		if (head.typeID == API_ZombieAttrID)
			return CreateErrorResponse (APIERR_BADID, "attribute not found");
		query = [head] (const API_Guid& itemGuid, bool& visible) { return ACAPI_Attribute_IsClassificationItemVisible (head, itemGuid, visible); };
		return {};
	}
	// As on the other error paths, query is left unset, which is how the caller knows to use the
	// returned error.
	return CreateErrorResponse (APIERR_BADPARS, "elementId, elementType or attributeId is missing");
}

// Asks one target about the noted items. A failure takes the place of that item's entry and the
// loop goes on, so one bad item does not cost the target its other answers.
GS::ObjectState CreateVisibilities (const VisibilityQuery& query, const std::vector<NotedItem>& items)
{
	GS::ObjectState answer;
	const auto addVisibility = answer.AddList<GS::ObjectState> ("visibilities");
	for (const NotedItem& item : items) {
		if (!item.known) {
			addVisibility (CreateErrorResponse (APIERR_BADID, "classification item not found"));
			continue;
		}
		bool visible = false;
		if (const GSErrCode err = query (item.guid, visible); err != NoError) {
			// A refused query is no answer: never report it as "not visible".
			addVisibility (CreateErrorResponse (err, "Failed to get the visibility of the classification item"));
			continue;
		}
		GS::ObjectState visibility;
		visibility.Add ("classificationItemId", CreateGuidObjectState (item.guid));
		visibility.Add ("isVisible", visible);
		addVisibility (std::move (visibility));
	}
	return answer;
}

}

GS::ObjectState GetClassificationItemParentsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	GS::ObjectState answer;
	const auto addParent = answer.AddList<GS::ObjectState> ("classificationItemParents");
	for (const GS::ObjectState& entry : GetLeadingObjectItems (parameters, "classificationItemIds"))
		addParent (CreateParentEntry (entry));
	return answer;
}

GS::ObjectState GetClassificationItemVisibilityCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The items are noted before the loop over the targets: 3 items and 4 targets take 3 look-ups
	// instead of 12, followed by up to 12 visibility queries.
	const std::vector<NotedItem> items = NoteItems (GetLeadingObjectItems (parameters, "classificationItemIds"));
	GS::ObjectState answer;
	const auto addTarget = answer.AddList<GS::ObjectState> ("classificationItemVisibilities");
	for (const GS::ObjectState& target : GetLeadingObjectItems (parameters, "targets")) {
		VisibilityQuery query;
		GS::ObjectState targetError = ResolveTarget (target, query);
		// An unset std::function converts to false, so a target that could not be resolved adds
		// its single error item instead of a list of visibilities.
		addTarget (query ? CreateVisibilities (query, items) : std::move (targetError));
	}
	return answer;
}
