// Classifications of elements: an element's item in given systems, the elements of given items,
// and setting or clearing an element's item in a system.
#include "Commands/Classification/Elements/ElementsCommands.hpp"

#include "Commands/Classification/Elements/ClassificationForms.hpp"

#include "ACAPI/APIErrors.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// The element's item in each requested system; an unclassified element answers the null guid as
// Archicad reports it, never an omitted item.
GS::ObjectState ClassificationsOfElement (const API_Guid& elementGuid, const std::vector<RequestedClassificationSystem>& systems)
{
	GS::Array<GS::ObjectState> classificationIds;
	// Each pass of the loop pushes exactly one object, either a result or an error, so the list
	// has the length and order of the requested systems.
	classificationIds.SetCapacity (static_cast<USize> (systems.size ()));
	for (const RequestedClassificationSystem& system : systems) {
		// Tested before the lookup because the guid is merely null when the id is missing, and
		// asking Archicad about it would hide the real cause.
		if (!system.hasId) {
			classificationIds.Push (CreateErrorResponse (APIERR_BADPARS, "classificationSystemId is missing"));
			continue;
		}
		API_ClassificationItem item;
		if (const GSErrCode err = ACAPI_Element_GetClassificationInSystem (elementGuid, system.guid, item); err != NoError)
			classificationIds.Push (CreateErrorResponse (err, "Failed to get classification item"));
		else
			classificationIds.Push (CreateClassificationIdObjectState (system.guid, item.guid, NullItem::Written));
	}
	GS::ObjectState entry;
	entry.Add ("classificationIds", std::move (classificationIds));
	return entry;
}

// Answers one entry of the request. An error object takes the place of the "elements" list when
// the id is missing or the query fails; a query that succeeds with no elements gives an empty list
// instead.
GS::ObjectState ElementsOfClassificationItem (const GS::ObjectState& entry)
{
	const GS::ObjectState* id = entry.GetObject ("classificationItemId");
	if (id == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "classificationItemId is missing");
	GS::Array<API_Guid> elementGuids;
	if (const GSErrCode err = ACAPI_Element_GetElementsWithClassification (GetGuidFromObjectState (*id), elementGuids); err != NoError)
		return CreateErrorResponse (err, "Failed to get the elements of the classification item");
	GS::Array<GS::ObjectState> elements;
	elements.SetCapacity (elementGuids.GetSize ());
	for (const API_Guid& guid : elementGuids)
		elements.Push (CreateIdObjectState ("elementId", guid));
	GS::ObjectState answer;
	answer.Add ("elements", std::move (elements));
	return answer;
}

// Sets or clears one classification, depending on whether classificationId holds an item. For
// example, an elementId with a classificationId that has a system id alone removes the element's
// item in that system. Both outer objects are checked before any call to Archicad, so a malformed
// entry changes nothing.
GS::ObjectState SetClassificationOfElement (const GS::ObjectState& entry)
{
	const GS::ObjectState* elementId = entry.GetObject ("elementId");
	if (elementId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	const GS::ObjectState* classificationId = entry.GetObject ("classificationId");
	if (classificationId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationId is missing");
	const API_Guid elementGuid = GetGuidFromObjectState (*elementId);

	// With an item the system is not read: Archicad replaces the element's item in the item's system.
	if (const GS::ObjectState* itemId = classificationId->GetObject ("classificationItemId"); itemId != nullptr) {
		if (const GSErrCode err = ACAPI_Element_AddClassificationItem (elementGuid, GetGuidFromObjectState (*itemId)); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to set classification item for element");
		return CreateSuccessfulExecutionResult ();
	}

	// Reached only without an item, which means the classification is to be cleared. The system id
	// is required from here on, as nothing else tells which classification is meant.
	const GS::ObjectState* systemId = classificationId->GetObject ("classificationSystemId");
	if (systemId == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "classificationSystemId is missing");
	// Removal works by item guid, so the element's current item in the system is read first. If
	// this lookup fails, the entry fails before anything has been changed.
	API_ClassificationItem current;
	if (const GSErrCode err = ACAPI_Element_GetClassificationInSystem (elementGuid, GetGuidFromObjectState (*systemId), current); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get classification item for element");
	// Already unclassified there: nothing to remove, and Archicad is not handed the null item.
	if (current.guid == APINULLGuid)
		return CreateSuccessfulExecutionResult ();
	// The guid comes from the lookup just made and is known not to be null, so this removes the
	// very item the element has in the requested system.
	if (const GSErrCode err = ACAPI_Element_RemoveClassificationItem (elementGuid, current.guid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to remove classification item for element");
	return CreateSuccessfulExecutionResult ();
}

}

// Answers every requested system for every element: two elements and three systems give two
// entries with three classificationIds each. The system list is parsed before the loop, since it
// is the same for all elements.
GS::ObjectState GetClassificationsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems elements;
	GetObjectItems (parameters, "elements", elements);
	const std::vector<RequestedClassificationSystem> systems = ReadRequestedClassificationSystems (parameters, "classificationSystemIds");

	GS::Array<GS::ObjectState> elementClassifications;
	elementClassifications.SetCapacity (elements.GetSize ());
	for (const GS::ObjectState& element : elements) {
		const GS::ObjectState* id = element.GetObject ("elementId");
		// The error fills the element's own position, so the elements after it keep their index in
		// the answer and are still read.
		if (id == nullptr)
			elementClassifications.Push (CreateErrorResponse (APIERR_BADPARS, "elementId is missing"));
		else
			elementClassifications.Push (ClassificationsOfElement (GetGuidFromObjectState (*id), systems));
	}
	GS::ObjectState answer;
	answer.Add ("elementClassifications", std::move (elementClassifications));
	return answer;
}

// One entry per requested item, in order. An element is listed under each item whose query returns
// it, as the entries are built independently and not merged.
GS::ObjectState GetElementsByClassificationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	GetObjectItems (parameters, "classificationItemIds", items);
	GS::Array<GS::ObjectState> elementsOfItems;
	elementsOfItems.SetCapacity (items.GetSize ());
	for (const GS::ObjectState& item : items)
		elementsOfItems.Push (ElementsOfClassificationItem (item));
	GS::ObjectState answer;
	answer.Add ("elementsOfClassificationItems", std::move (elementsOfItems));
	return answer;
}

// The step title is handed over with the entries, and SetClassificationOfElement is called back
// for the single entry. An entry that fails there returns its own failed result rather than
// throwing.
GS::ObjectState SetClassificationsOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems entries;
	GetObjectItems (parameters, "elementClassifications", entries);
	return RunItemsInUndoableStep ("SetClassificationsOfElementsCommand", entries, SetClassificationOfElement);
}
