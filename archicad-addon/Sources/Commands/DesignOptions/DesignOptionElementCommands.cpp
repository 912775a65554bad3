// The elements of design options, the design option of elements, whether elements can move
// between design options, and moving them (one undoable step).
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

#include "Converters/ElementHelpers.hpp"
#include "Converters/ElementIdItems.hpp"

#include <type_traits>

using namespace DesignOptionsCommon;

namespace {

// The reading commands and the check for movability share this text; the one below belongs to the
// moving command. Both are used when the manager or the options cannot be had, not for single
// items.
const GS::UniString RetrieveMessage = "Unable to retrieve design options.";
const GS::UniString ModifyMessage = "Unable to modify design options.";

// The "elements" list as guids, one per item in input order (the null guid for an item without a
// usable id), or the whole-command error.
GS::Optional<GS::ObjectState> GetElementGuids (const GS::ObjectState& parameters, GS::Array<API_Guid>& guids)
{
	// An error here ends the whole command. An unusable single item does not: it still takes its
	// place in the array, so the answer entries line up with the input.
	ObjectItems elements;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "elements", elements); error.HasValue ())
		return error;
	guids.SetCapacity (elements.GetSize ());
	for (const GS::ObjectState& element : elements)
		guids.Push (GetGuidFromElementsArrayItem (element));
	return GS::NoValue;
}

// Only the return value matters; the loaded header is dropped. Callers use it to answer for
// unknown elements themselves before asking the design option manager.
bool ElementExists (const API_Guid& guid)
{
	API_Elem_Head header {};
	return LoadElementHeaderByGuid (guid, header);
}

// The answer repeats the element's guid so that a caller can match entries by id as well as by
// position. For an input without a usable id, this is the null guid.
GS::ObjectState CreateElementItem (const API_Guid& guid)
{
	GS::ObjectState item;
	item.Add (ElementIdField, CreateGuidObjectState (guid));
	return item;
}

// Every path adds exactly one "type" to the item, and "designOption" comes with it only for a
// linked element. A reader of the answer should therefore look at the type first.
void AddLinkOfElement (const DesignOptionManager& manager, const API_Guid& guid, GS::ObjectState& item)
{
	using namespace ACAPI::DesignOptions;
	if (!ElementExists (guid)) {
		item.Add ("type", GS::UniString ("NotExistingElement"));
		return;
	}
	const ACAPI::Result<DesignOptionStatus> status = manager.GetDesignOptionStatusOf (APIGuid2GSGuid (guid));
	if (status.IsErr ()) {
		item.Add ("type", GS::UniString ("NotExistingElement"));
		return;
	}
	// The status is a variant, and the lambda is compiled once for each of its alternatives. The
	// branches must be chosen with if constexpr, since the details call has to compile only where
	// the alternative is a DesignOption. The last branch takes whatever the first two do not name,
	// so a further alternative needs its own branch above it.
	std::visit ([&] (const auto& alternative) {
		using Alternative = std::decay_t<decltype (alternative)>;
		if constexpr (std::is_same_v<Alternative, DesignOption>) {
			item.Add ("type", GS::UniString ("LinkedToDesignOption"));
			GS::ObjectState details;
			AddDesignOptionDetails (alternative, false, details);
			item.Add ("designOption", std::move (details));
		} else if constexpr (std::is_same_v<Alternative, MissingDesignOption>) {
			item.Add ("type", GS::UniString ("MissingDesignOption"));
		} else {
			item.Add ("type", GS::UniString ("NotLinkedToAnyDesignOption"));
		}
	}, status.Unwrap ());
}

}

// All options are read once and the requested ids are looked up among them. Failures of the
// manager, the list or the parameter end the command, while a bad id costs only its own entry.
GS::ObjectState GetElementsOfDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, RetrieveMessage); error.HasValue ())
		return error.Get ();
	DesignOptionLookup options;
	if (GS::Optional<GS::ObjectState> error = ReadAllDesignOptions (*manager, RetrieveMessage, options); error.HasValue ())
		return error.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "designOptions", items); error.HasValue ())
		return error.Get ();

	GS::ObjectState answer;
	const auto addEntry = answer.AddList<GS::ObjectState> ("elementsOfDesignOptions");
	for (const GS::ObjectState& item : items) {
		const GS::Guid guid = GetGuidOfField (item, DesignOptionIdField);
		// The error is added as an entry before going on, because skipping the item would shift
		// the later ones. A valid, an unreadable and an unknown id give three entries: the
		// elements, a BADPARS error and a BADID error.
		if (guid.IsNull ()) {
			addEntry (CreateErrorResponse (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter"));
			continue;
		}
		const std::optional<DesignOption> option = options.FindByGuid (guid);
		if (!option.has_value ()) {
			addEntry (CreateErrorResponse (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter"));
			continue;
		}
		GS::ObjectState entry = CreateIdItem (DesignOptionIdField, option->GetGuid ());
		// This adder writes into 'entry', so all elements must be added before the entry is moved
		// into the answer below.
		const auto addElement = entry.AddList<GS::ObjectState> ("elements");
		if (const ACAPI::Result<std::vector<GS::Guid>> elements = manager->GetElementsOfDesignOption (*option); elements.IsOk ()) {
			for (const GS::Guid& element : elements.Unwrap ())
				addElement (CreateIdItem (ElementIdField, element));
		}
		addEntry (std::move (entry));
	}
	return answer;
}

// The project's options are not read here: the status that the manager gives for an element
// already carries the option it is linked to.
GS::ObjectState GetDesignOptionForElementsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, RetrieveMessage); error.HasValue ())
		return error.Get ();
	GS::Array<API_Guid> guids;
	if (GS::Optional<GS::ObjectState> error = GetElementGuids (parameters, guids); error.HasValue ())
		return error.Get ();

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> ("designOptionForElements");
	for (const API_Guid& guid : guids) {
		GS::ObjectState item = CreateElementItem (guid);
		AddLinkOfElement (*manager, guid, item);
		addItem (std::move (item));
	}
	return answer;
}

// This only asks and changes nothing, so it runs without an undoable step. Each entry has
// "canMove", and whenever that is false also an "error" with the reason.
GS::ObjectState CanMoveElementsToDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, RetrieveMessage); error.HasValue ())
		return error.Get ();
	GS::Array<API_Guid> guids;
	if (GS::Optional<GS::ObjectState> error = GetElementGuids (parameters, guids); error.HasValue ())
		return error.Get ();

	GS::ObjectState answer;
	const auto addItem = answer.AddList<GS::ObjectState> ("canMoveElements");
	for (const API_Guid& guid : guids) {
		GS::ObjectState item = CreateElementItem (guid);
		// Existence is tested first so that an unknown element gets its own BADID message instead
		// of whatever the manager would answer.
		if (!ElementExists (guid)) {
			item.Add ("canMove", false);
			item.Add ("error", CreateErrorObject (APIERR_BADID, "Not found element with the given 'elementId'."));
		} else if (const ACAPI::Result<void> movable = manager->CanBeMovedToOtherDesignOption (APIGuid2GSGuid (guid)); movable.IsOk ()) {
			item.Add ("canMove", true);
		} else {
			// The result declared in the condition above is still in scope in this branch, which
			// lets the error object carry Archicad's own reason.
			item.Add ("canMove", false);
			item.Add ("error", CreateErrorObjectState (movable, "The element cannot be moved to another design option."));
		}
		addItem (std::move (item));
	}
	return answer;
}

// The manager, the pairs and the options are all obtained before the step starts, so a failure in
// any of them returns without opening one.
GS::ObjectState MoveElementsToDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, ModifyMessage); error.HasValue ())
		return error.Get ();
	ObjectItems pairs;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "elementDesignOptionPairs", pairs); error.HasValue ())
		return error.Get ();
	DesignOptionLookup options;
	if (GS::Optional<GS::ObjectState> error = ReadAllDesignOptions (*manager, ModifyMessage, options); error.HasValue ())
		return error.Get ();

	// Archicad's answer to the move decides about elements that do not exist.
	return RunItemsInStep ("Move Elements to Design Options", "executionResults", pairs, [&] (const GS::ObjectState& pair) {
		const GS::Guid element = GetGuidOfField (pair, ElementIdField);
		if (element.IsNull ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'elementId' parameter");
		// The target stays empty when the pair gives no option guid, and the empty value is passed
		// on to the relinking call. A guid that is not null must match an option of the project,
		// otherwise the pair fails without a move.
		std::optional<DesignOption> target;
		if (const GS::Guid optionGuid = GetGuidOfField (pair, DesignOptionIdField); !optionGuid.IsNull ()) {
			target = options.FindByGuid (optionGuid);
			if (!target.has_value ())
				return CreateFailedExecutionResult (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter");
		}
		// A refused move becomes the result of its own pair, with Archicad's code. Pairs are
		// handled one by one, so an element listed twice is relinked twice, the later pair acting
		// on what the earlier one left.
		if (const ACAPI::Result<void> moved = manager->RelinkElementToDesignOption (element, target); moved.IsErr ())
			return CreateFailedExecutionResult (moved.UnwrapErr ().code, "Failed to move element to design option.");
		return CreateSuccessfulExecutionResult ();
	});
}
