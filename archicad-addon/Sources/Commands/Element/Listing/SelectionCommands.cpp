// GetSelectedElements and ChangeSelectionOfElements.
#include "Commands/Element/Listing/ListingCommands.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementIdItems.hpp"

#include <iterator>

// ---- GetSelectedElements ----------------------------------------------------------------

GS::ObjectState GetSelectedElementsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_SelectionInfo selectionInfo {};
	GS::Array<API_Neig> selNeigs;
	const GSErrCode err = ACAPI_Selection_Get (&selectionInfo, &selNeigs, false, true, API_InsidePartially);
	// Having nothing selected is reported as an error code by the API, but here it is a normal
	// answer with an empty list.
	if (err != NoError && err != APIERR_NOSEL)
		return CreateErrorResponse (err, "Failed to retrieve selected elements.");

	GS::Array<GS::ObjectState> elements;
	if (err == NoError && selectionInfo.typeID != API_SelEmpty) {
		// For an element of a section the id of its parent element is returned, in the order of
		// the selection.
		for (const API_Neig& neig : selNeigs)
			elements.Push (CreateIdObjectState ("elementId", GetParentElemOfSectElem (neig.guid)));
	}
	GS::ObjectState response;
	response.Add ("elements", std::move (elements));
	return response;
}

// ---- ChangeSelectionOfElements ------------------------------------------------------------

namespace {

// One row describes one direction of change: where its items are read, where the results go,
// whether it adds, and the message for a refusal.
struct SelectionChange {
	const char* itemsField;
	const char* resultsField;
	bool        add;
	const char* failure;
};

// Adding comes first, so an element given in both lists ends up not selected.
constexpr SelectionChange SelectionChanges[] = {
	{ "addElementsToSelection", "executionResultsOfAddToSelection", true, "Failed to add to selection" },
	{ "removeElementsFromSelection", "executionResultsOfRemoveFromSelection", false, "Failed to remove from selection" },
};

// One call per element, so that one refused element leaves the others to be selected.
GS::ObjectState ChangeSelectionOfElement (const GS::Optional<API_Guid>& guid, const SelectionChange& change)
{
	// An item without an id still gets a result, so the results stay aligned with the items.
	if (!guid.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "elementId is missing");
	GS::Array<API_Neig> selNeigs;
	selNeigs.Push (API_Neig (guid.Get ()));
	const GSErrCode err = ACAPI_Selection_Select (selNeigs, change.add);
	if (err != NoError)
		return CreateFailedExecutionResult (err, change.failure);
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState ChangeSelectionOfElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// Both lists are read before the selection is touched. The array takes its size from the
	// table, so a new row needs no change here.
	GS::Array<GS::Optional<API_Guid>> itemsOfChange[std::size (SelectionChanges)];
	for (size_t i = 0; i < std::size (SelectionChanges); ++i)
		itemsOfChange[i] = ReadElementIdItems (parameters, SelectionChanges[i].itemsField);

	GS::ObjectState response;
	// Follows the table's order, so every addition is done before the first removal. An element in
	// both lists gets a result in each.
	for (size_t i = 0; i < std::size (SelectionChanges); ++i) {
		GS::Array<GS::ObjectState> results;
		for (const GS::Optional<API_Guid>& guid : itemsOfChange[i])
			results.Push (ChangeSelectionOfElement (guid, SelectionChanges[i]));
		// Added even when the list was empty or absent, so a caller finds both result fields in
		// each answer.
		response.Add (SelectionChanges[i].resultsField, results);
	}
	return response;
}
