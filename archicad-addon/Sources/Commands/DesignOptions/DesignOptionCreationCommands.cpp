// Creating design option sets, options and combinations, and duplicating combinations: every item
// of a request on its own, all of them in one undoable step, one answer entry per item.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

using namespace DesignOptionsCommon;

namespace DesignOptionCreation {

// NoValue stands for a field that Get could not deliver as text, which the callers answer as a
// missing parameter. A text that is there but empty still counts as a value and goes on to
// Archicad.
GS::Optional<GS::UniString> GetText (const GS::ObjectState& item, const char* field)
{
	GS::UniString text;
	if (item.Get (field, text))
		return text;
	return GS::NoValue;
}

// The fields are checked in the order name, id, ownerSetName, and the first failure is returned,
// so an item lacking both 'id' and 'ownerSetName' reports only 'id'. Nothing is created until the
// owner set is found, so these early returns leave nothing to undo.
GS::ObjectState CreateOption (const DesignOptionManager& manager, const DesignOptionSetLookup& sets, const GS::ObjectState& item)
{
	const GS::Optional<GS::UniString> name = GetText (item, "name");
	if (!name.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'name' parameter");
	const GS::Optional<GS::UniString> id = GetText (item, "id");
	if (!id.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'id' parameter");
	const GS::Optional<GS::UniString> ownerSetName = GetText (item, "ownerSetName");
	if (!ownerSetName.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'ownerSetName' parameter");
	// The owner is looked up by name in the list the command read before its step, so no item
	// costs a new read of the sets.
	const std::optional<DesignOptionSet> owner = sets.FindByName (ownerSetName.Get ());
	if (!owner.has_value ())
		return CreateErrorResponse (APIERR_BADPARS, "Not found design option set with the given 'ownerSetName'");
	// The owner may be dereferenced only because the empty case returned above. Archicad's own
	// code goes into the item's answer if it refuses.
	ACAPI::Result<DesignOption> created = manager.CreateDesignOption (*owner, std::nullopt, name.Get (), id.Get ());
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, "Failed to create design option.");
	return CreateIdItem (DesignOptionIdField, created.Unwrap ().GetGuid ());
}

// The active list in its order, or the item's error for its first unusable entry.
GS::Optional<GS::ObjectState> ResolveActiveOptions (const DesignOptionLookup& options, const ObjectItems& entries, std::vector<DesignOption>& active)
{
	// The order of the entries is kept and repeats are not filtered: ids A, B, A give three active
	// options. An empty list gives an empty result and no error. For A, unknown, B the function
	// returns at the second entry with A already in the output list, so a caller must not use that
	// list after an error.
	for (const GS::ObjectState& entry : entries) {
		const GS::Guid guid = GetGuidOfField (entry, DesignOptionIdField);
		// A null guid covers both an absent and an unreadable id. It is caught before the lookup
		// so that its message differs from that for a readable id which matches no option.
		if (guid.IsNull ())
			return CreateErrorResponse (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter");
		const std::optional<DesignOption> option = options.FindByGuid (guid);
		if (!option.has_value ())
			return CreateErrorResponse (APIERR_BADPARS, "Not found design option with the given 'designOptionId' " + guid.ToUniString ());
		active.push_back (*option);
	}
	return GS::NoValue;
}

// A combination whose active options Archicad refused is taken out again, so that the item either
// makes the combination it describes or none.
GS::ObjectState CreateCombination (const DesignOptionManager& manager, const DesignOptionLookup& options, const GS::ObjectState& item)
{
	const GS::Optional<GS::UniString> name = GetText (item, "name");
	if (!name.HasValue ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'name' parameter");
	ObjectItems entries;
	if (!GetObjectItems (item, "activeDesignOptions", entries))
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'activeDesignOptions' parameter");
	std::vector<DesignOption> active;
	// The active options are resolved before the combination is created, so a wrong id in the list
	// ends the item without a combination to take out again.
	if (GS::Optional<GS::ObjectState> error = ResolveActiveOptions (options, entries, active); error.HasValue ())
		return error.Get ();
	// Creation takes just the name. The active options need the second call below, which is why
	// the item can fail halfway and has a cleanup path.
	ACAPI::Result<DesignOptionCombination> created = manager.CreateDesignOptionCombination (name.Get ());
	if (created.IsErr ())
		return CreateErrorResponse (created.UnwrapErr ().code, "Unable to create design option combination.");
	// This refers to the result held in 'created', which has to stay in scope until the last use
	// of the combination below.
	const DesignOptionCombination& combination = created.Unwrap ();
	ACAPI::Result<void> activated = manager.SetActiveOptionsInCombination (combination, active);
	if (activated.IsErr ()) {
		// The code is taken from the refused activation and used in both answers, so the caller
		// learns why the options were not set and not how the deletion went.
		const GSErrCode code = activated.UnwrapErr ().code;
		// Only a successful deletion allows the answer that nothing was created. If the deletion
		// fails too, the combination stays in the project, and the other message gives its guid so
		// that the caller can still find it.
		if (manager.DeleteDesignOptionCombination (combination).IsOk ())
			return CreateErrorResponse (code, "Failed to set the active design options of the new combination, so it was not created.");
		return CreateErrorResponse (code, "The design option combination " + combination.GetGuid ().ToUniString () +
												" was created, but its active design options could not be set.");
	}
	return CreateIdItem (DesignOptionCombinationIdField, combination.GetGuid ());
}

// Each call makes one copy of an existing combination and answers with the guid of the copy, not
// that of the source. An id given twice in a request finds the same source again and asks Archicad
// for a second copy.
GS::ObjectState DuplicateCombination (const DesignOptionManager& manager, const DesignOptionCombinationLookup& combinations, const GS::ObjectState& item)
{
	const GS::Guid guid = GetGuidOfField (item, DesignOptionCombinationIdField);
	if (guid.IsNull ())
		return CreateErrorResponse (APIERR_BADPARS, "Missing or invalid 'designOptionCombinationId' parameter");
	const std::optional<DesignOptionCombination> combination = combinations.FindByGuid (guid);
	if (!combination.has_value ())
		return CreateErrorResponse (APIERR_BADID, "Not found design option combination with the given 'designOptionCombinationId' parameter");
	ACAPI::Result<DesignOptionCombination> duplicated = manager.DuplicateDesignOptionCombination (*combination);
	if (duplicated.IsErr ())
		return CreateErrorResponse (duplicated.UnwrapErr ().code, "Failed to duplicate design option combination.");
	return CreateIdItem (DesignOptionCombinationIdField, duplicated.Unwrap ().GetGuid ());
}

}

// Unlike the other creating commands, this one takes plain texts instead of objects and answers
// success or failure per name, without the guids of the new sets.
GS::ObjectState CreateDesignOptionSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, "Unable to create design option sets."); error.HasValue ())
		return error.Get ();
	// The rights are checked before the parameters are read, so a refused user gets that refusal
	// even when the list is missing as well.
	if (GS::Optional<GS::ObjectState> refused = CheckDesignOptionCreationRights (); refused.HasValue ())
		return refused.Get ();
	GS::Array<GS::UniString> names;
	if (GS::Optional<GS::ObjectState> error = GetTextListParameter (parameters, "designOptionSets", names); error.HasValue ())
		return error.Get ();

	GS::Array<GS::ObjectState> results;
	results.SetCapacity (names.GetSize ());
	// The lambda fills the same array that is handed to the helper, so the array must outlive the
	// call. One entry is pushed per name in input order: for A, B, C with B refused, the entries
	// are success, failure, success.
	return AnswerResultsOfUndoableStep ("Create Design Option Sets", results, [&] {
		for (const GS::UniString& name : names) {
			// Names are not compared with existing sets or with each other; whether a repeated
			// name is acceptable is left to this call, and a refusal does not end the loop.
			ACAPI::Result<DesignOptionSet> created = manager->CreateDesignOptionSet (std::nullopt, name);
			results.Push (created.IsOk () ? CreateSuccessfulExecutionResult ()
										  : CreateFailedExecutionResult (created.UnwrapErr ().code, "Failed to create design option set."));
		}
	});
}

GS::ObjectState CreateDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	static const char* const Message = "Unable to create design options.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, Message); error.HasValue ())
		return error.Get ();
	if (GS::Optional<GS::ObjectState> refused = CheckDesignOptionCreationRights (); refused.HasValue ())
		return refused.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "designOptions", items); error.HasValue ())
		return error.Get ();
	// One read of the sets serves all items. It comes after the parameter check, so a request
	// without a usable list fails before the project's sets are read.
	DesignOptionSetLookup sets;
	if (GS::Optional<GS::ObjectState> error = ReadDesignOptionSets (*manager, Message, sets); error.HasValue ())
		return error.Get ();

	// The manager and the sets are captured by reference, so both must be declared outside the
	// step and live until it returns.
	return RunItemsInStep ("Create Design Options", "designOptionIdsOrErrors", items,
						   [&] (const GS::ObjectState& item) { return DesignOptionCreation::CreateOption (*manager, sets, item); });
}

GS::ObjectState CreateDesignOptionCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	static const char* const Message = "Unable to create design option combinations.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, Message); error.HasValue ())
		return error.Get ();
	if (GS::Optional<GS::ObjectState> refused = CheckDesignOptionCreationRights (); refused.HasValue ())
		return refused.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "designOptionCombinations", items); error.HasValue ())
		return error.Get ();
	// The options of the whole project are read, not those of one set, because the active options
	// of a combination are given by guid alone.
	DesignOptionLookup options;
	if (GS::Optional<GS::ObjectState> error = ReadAllDesignOptions (*manager, Message, options); error.HasValue ())
		return error.Get ();

	return RunItemsInStep ("Create Design Option Combinations", "designOptionCombinationIdsOrErrors", items,
						   [&] (const GS::ObjectState& item) { return DesignOptionCreation::CreateCombination (*manager, options, item); });
}

GS::ObjectState DuplicateDesignOptionCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	static const char* const Message = "Unable to duplicate design option combinations.";
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, Message); error.HasValue ())
		return error.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, "designOptionCombinations", items); error.HasValue ())
		return error.Get ();
	// The list is read before the step and not refreshed, so copies made by earlier items are not
	// in it.
	DesignOptionCombinationLookup combinations;
	if (GS::Optional<GS::ObjectState> error = ReadDesignOptionCombinations (*manager, Message, combinations); error.HasValue ())
		return error.Get ();

	return RunItemsInStep ("Duplicate Design Option Combinations", "designOptionCombinationIdsOrErrors", items,
						   [&] (const GS::ObjectState& item) { return DesignOptionCreation::DuplicateCombination (*manager, combinations, item); });
}
