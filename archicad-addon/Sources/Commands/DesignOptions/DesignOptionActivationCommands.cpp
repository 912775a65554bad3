// Which design options are active in combinations: the whole active list, one option turned on, or
// some turned off. Every item on its own, all of them in one undoable step.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

using namespace DesignOptionsCommon;

namespace DesignOptionActivation {

// The combinations and options as the command found them, read before its step.
struct LookUpLists {
	// Both lists are a snapshot: the handlers find their objects here and do not list them again
	// for each item.
	DesignOptionCombinationLookup combinations;
	DesignOptionLookup            options;
};

using ItemHandler = std::function<GS::ObjectState (const DesignOptionManager&, const DesignOptionCombination&, const LookUpLists&, const GS::ObjectState&)>;

// The frame the three commands share: manager, list parameter, look-up lists, then one step whose
// items name a combination first.
GS::ObjectState RunActivation (const GS::ObjectState& parameters, const char* listField, const char* managerMessage, const char* title,
							   const ItemHandler& handle)
{
	// Empty until CreateManager fills it, so it may be dereferenced only after the error check
	// below.
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, managerMessage); error.HasValue ())
		return error.Get ();
	ObjectItems items;
	// The request's list is checked before the two look-up lists are read, so a malformed request
	// ends without listing anything.
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, listField, items); error.HasValue ())
		return error.Get ();
	LookUpLists lists;
	if (GS::Optional<GS::ObjectState> error = ReadDesignOptionCombinations (*manager, "Unable to list design option combinations.", lists.combinations); error.HasValue ())
		return error.Get ();
	// Read for every command, since all three handlers look up options by guid.
	if (GS::Optional<GS::ObjectState> error = ReadAllDesignOptions (*manager, "Unable to list design options.", lists.options); error.HasValue ())
		return error.Get ();

	// The lambda refers to manager, lists and handle of this call, so it must not be kept after
	// the function returns. An error it returns concerns one item, whereas the returns above end
	// the whole command without opening a step.
	return RunItemsInUndoableStep (title, items, [&] (const GS::ObjectState& item) {
		const GS::Guid guid = GetGuidOfField (item, DesignOptionCombinationIdField);
		// A missing id and one that cannot be read both arrive as the null guid, hence the shared
		// message.
		if (guid.IsNull ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptionCombinationId' parameter");
		// The combination is checked here once, so a handler can rely on getting an existing one
		// and only has to check its own fields.
		const std::optional<DesignOptionCombination> combination = lists.combinations.FindByGuid (guid);
		if (!combination.has_value ())
			return CreateFailedExecutionResult (APIERR_BADID, "Not found design option combination with the given 'designOptionCombinationId' parameter");
		return handle (*manager, *combination, lists, item);
	});
}

// The options of a list field in order, or the item's failed result for its first unusable entry.
GS::Optional<GS::ObjectState> ResolveOptionList (const DesignOptionLookup& options, const ObjectItems& entries, GSErrCode notFoundCode,
												 std::vector<DesignOption>& resolved)
{
	// Stops at the first bad entry, leaving the earlier options in resolved, so callers must drop
	// the vector when a result comes back. No entries gives no error and an empty vector. An
	// option named twice is added twice.
	for (const GS::ObjectState& entry : entries) {
		const GS::Guid guid = GetGuidOfField (entry, DesignOptionIdField);
		if (guid.IsNull ())
			return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter");
		const std::optional<DesignOption> option = options.FindByGuid (guid);
		// The caller picks the code: setting the active list reports an unknown option as
		// APIERR_BADPARS, turning options off reports it as APIERR_BADID.
		if (!option.has_value ())
			return CreateFailedExecutionResult (notFoundCode, "Not found design option with the given 'designOptionId' " + guid.ToUniString ());
		resolved.push_back (*option);
	}
	return GS::NoValue;
}

// Replaces the combination's active options with the given list. An unknown option fails the item
// before the manager is called, so the combination then keeps the list it had.
GS::ObjectState SetActiveOptions (const DesignOptionManager& manager, const DesignOptionCombination& combination, const LookUpLists& lists,
								  const GS::ObjectState& item)
{
	ObjectItems entries;
	if (!GetObjectItems (item, "activeDesignOptions", entries))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'activeDesignOptions' parameter");
	std::vector<DesignOption> active;
	if (GS::Optional<GS::ObjectState> failed = ResolveOptionList (lists.options, entries, APIERR_BADPARS, active); failed.HasValue ())
		return failed.Get ();
	// The whole list goes over in a single call, unlike DeactivateOptions, which makes one call
	// per option.
	ACAPI::Result<void> set = manager.SetActiveOptionsInCombination (combination, active);
	if (set.IsErr ())
		return CreateFailedExecutionResult (set.UnwrapErr ().code, "Failed to set the active design options of the combination.");
	return CreateSuccessfulExecutionResult ();
}

// Turns on the one option named directly in the item, so there is no list to resolve and the
// look-up is done here.
GS::ObjectState ActivateOption (const DesignOptionManager& manager, const DesignOptionCombination& combination, const LookUpLists& lists,
								const GS::ObjectState& item)
{
	const GS::Guid guid = GetGuidOfField (item, DesignOptionIdField);
	if (guid.IsNull ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter");
	const std::optional<DesignOption> option = lists.options.FindByGuid (guid);
	if (!option.has_value ())
		return CreateFailedExecutionResult (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter");
	// Only the named option is passed on; this handler makes no call of its own for the
	// combination's other options.
	ACAPI::Result<void> activated = manager.ActivateDesignOptionInCombination (combination, *option);
	if (activated.IsErr ())
		return CreateFailedExecutionResult (activated.UnwrapErr ().code, "Failed to activate design option in combination.");
	return CreateSuccessfulExecutionResult ();
}

// Every option is resolved before any is turned off; a refusal stops the list where it happened.
GS::ObjectState DeactivateOptions (const DesignOptionManager& manager, const DesignOptionCombination& combination, const LookUpLists& lists,
								   const GS::ObjectState& item)
{
	ObjectItems entries;
	if (!GetObjectItems (item, "designOptions", entries))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptions' parameter");
	std::vector<DesignOption> toTurnOff;
	// Resolving first means that a mistyped id late in the list fails the item while all its
	// options are still as they were.
	if (GS::Optional<GS::ObjectState> failed = ResolveOptionList (lists.options, entries, APIERR_BADID, toTurnOff); failed.HasValue ())
		return failed.Get ();
	// With options A, B and C and a refusal at B, A has already been turned off and is not turned
	// back on here, C is not tried, and the item's result names B.
	for (const DesignOption& option : toTurnOff) {
		ACAPI::Result<void> deactivated = manager.DeactivateDesignOptionInCombination (combination, option);
		if (deactivated.IsErr ())
			return CreateFailedExecutionResult (deactivated.UnwrapErr ().code,
												"Failed to deactivate design option " + option.GetGuid ().ToUniString () + " in the combination.");
	}
	// Also reached with an empty list, where there was nothing to turn off.
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState SetActiveDesignOptionsInCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The three commands differ in list field, manager message, step title and handler. The
	// message is used only when the manager cannot be created; failures to read the look-up lists
	// have their own texts in RunActivation.
	return DesignOptionActivation::RunActivation (parameters, "activeDesignOptionsInCombinations", "Unable to list design option combinations.",
						  "Set Active Design Options In Combinations", DesignOptionActivation::SetActiveOptions);
}

GS::ObjectState ActivateDesignOptionsInCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Each item names one combination and one option, so turning on two options in the same
	// combination takes two items.
	return DesignOptionActivation::RunActivation (parameters, "designOptionsToActivate", "Unable to activate design options.",
						  "Activate Design Options In Combinations", DesignOptionActivation::ActivateOption);
}

GS::ObjectState DeactivateDesignOptionsInCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// Here an item carries a list of options under designOptions, so one item can turn off several
	// in its combination.
	return DesignOptionActivation::RunActivation (parameters, "deactivatedDesignOptionsInCombinations", "Unable to modify design option combinations.",
						  "Deactivate Design Options In Combinations", DesignOptionActivation::DeactivateOptions);
}
