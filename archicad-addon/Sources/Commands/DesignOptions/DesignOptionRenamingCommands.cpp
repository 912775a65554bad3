// Renaming design options (and changing their string ids), sets and combinations: every item on
// its own, all of them in one undoable step. The texts go to Archicad as given: it alone judges them.
#include "Commands/DesignOptions/DesignOptionsCommands.hpp"
#include "Commands/DesignOptions/DesignOptionsCommon.hpp"

using namespace DesignOptionsCommon;

namespace DesignOptionRenaming {

// Gives design options, sets and combinations new texts. Each Execute passes its list field,
// messages, reader and handler to RunRenaming, which creates the manager, checks the list, reads
// the look-up once and then runs the handler on the items inside one step. An error before the
// step answers for the whole command, while a handler's failed result concerns its own item. Sets
// and combinations share RenameByName; options have a handler of their own, since they take a
// string id too.
GS::Optional<GS::UniString> GetGivenText (const GS::ObjectState& item, const char* field)
{
	GS::UniString text;
	// The result of Get decides, not the text: a given empty text counts as given and goes on to
	// the setter.
	if (item.Get (field, text))
		return text;
	return GS::NoValue;
}

// The frame the three commands share: manager, list parameter, the one look-up list, one step.
template <typename Lists, typename Reader, typename Handler>
GS::ObjectState RunRenaming (const GS::ObjectState& parameters, const char* listField, const char* message, const char* title,
							 Reader readList, Handler handle)
{
	// Starts empty because a manager exists only once CreateManager has succeeded; the dereference
	// further down relies on the early return after this call.
	std::optional<DesignOptionManager> manager;
	if (GS::Optional<GS::ObjectState> error = CreateManager (manager, message); error.HasValue ())
		return error.Get ();
	ObjectItems items;
	if (GS::Optional<GS::ObjectState> error = GetListParameter (parameters, listField, items); error.HasValue ())
		return error.Get ();
	Lists list;
	if (GS::Optional<GS::ObjectState> error = readList (*manager, message, list); error.HasValue ())
		return error.Get ();
	// The look-up goes to the handler by reference, so it is not copied for each item.
	return RunItemsInUndoableStep (title, items, [&] (const GS::ObjectState& item) { return handle (list, item); });
}

// The one field sets and combinations take; the object is found first, then the name read.
template <typename Lists>
GS::ObjectState RenameByName (const Lists& list, const GS::ObjectState& item, const char* idField, const char* notFoundMessage,
							  const char* refusedMessage)
{
	const GS::Guid guid = GetGuidOfField (item, idField);
	// Missing and unusable ids both arrive here as the null guid and give APIERR_BADPARS; a usable
	// guid that matches nothing gives APIERR_BADID below.
	if (guid.IsNull ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid '" + GS::UniString (idField) + "' parameter");
	// The type is left to auto because the template serves sets and combinations; an object type
	// used here needs a SetName that returns ACAPI::Result<void>.
	const auto object = list.FindByGuid (guid);
	if (!object.has_value ())
		return CreateFailedExecutionResult (APIERR_BADID, notFoundMessage);
	const GS::Optional<GS::UniString> name = GetGivenText (item, "name");
	if (!name.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'name' parameter");
	ACAPI::Result<void> renamed = object->SetName (name.Get ());
	if (renamed.IsErr ())
		return CreateFailedExecutionResult (renamed.UnwrapErr ().code, refusedMessage);
	return CreateSuccessfulExecutionResult ();
}

// A refused name leaves the string id alone; a refused string id keeps the new name.
GS::ObjectState RenameOption (const DesignOptionLookup& options, const GS::ObjectState& item)
{
	const GS::Guid guid = GetGuidOfField (item, DesignOptionIdField);
	if (guid.IsNull ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing or invalid 'designOptionId' parameter");
	const std::optional<DesignOption> option = options.FindByGuid (guid);
	if (!option.has_value ())
		return CreateFailedExecutionResult (APIERR_BADID, "Not found design option with the given 'designOptionId' parameter");
	// Both texts are read before either is applied, so an item with neither is refused with
	// nothing changed.
	const GS::Optional<GS::UniString> name = GetGivenText (item, "name");
	const GS::Optional<GS::UniString> id = GetGivenText (item, "id");
	if (!name.HasValue () && !id.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'name' and 'id' parameters, at least one of them is required");
	if (name.HasValue ()) {
		ACAPI::Result<void> renamed = option->SetName (name.Get ());
		if (renamed.IsErr ())
			return CreateFailedExecutionResult (renamed.UnwrapErr ().code, "Failed to rename design option.");
	}
	// Reached with the name already set when both were given, so a failed result from here can
	// belong to an option whose name did change.
	if (id.HasValue ()) {
		ACAPI::Result<void> changed = option->SetId (id.Get ());
		if (changed.IsErr ())
			return CreateFailedExecutionResult (changed.UnwrapErr ().code, "Failed to change the id of design option.");
	}
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState RenameDesignOptionsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// The look-up type has to be spelled out, as no argument of RunRenaming lets the compiler
	// deduce it; the reader and handler types are deduced.
	return DesignOptionRenaming::RunRenaming<DesignOptionLookup> (parameters, "designOptions", "Unable to modify design options.", "Rename Design Options",
									   ReadAllDesignOptions, DesignOptionRenaming::RenameOption);
}

GS::ObjectState RenameDesignOptionSetsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	// RunRenaming calls its handler with the look-up and the item only, so the lambda adds the id
	// field and the two messages that RenameByName needs.
	return DesignOptionRenaming::RunRenaming<DesignOptionSetLookup> (parameters, "designOptionSets", "Unable to modify design option sets.", "Rename Design Option Sets",
										  ReadDesignOptionSets, [] (const DesignOptionSetLookup& sets, const GS::ObjectState& item) {
											  return DesignOptionRenaming::RenameByName (sets, item, "designOptionSetId",
																   "Not found design option set with the given 'designOptionSetId' parameter",
																   "Failed to rename design option set.");
										  });
}

GS::ObjectState RenameDesignOptionCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl& /*processControl*/) const
{
	return DesignOptionRenaming::RunRenaming<DesignOptionCombinationLookup> (
		parameters, "designOptionCombinations", "Unable to modify design option combinations.", "Rename Design Option Combinations",
		ReadDesignOptionCombinations, [] (const DesignOptionCombinationLookup& combinations, const GS::ObjectState& item) {
			return DesignOptionRenaming::RenameByName (combinations, item, "designOptionCombinationId",
								 "Not found design option combination with the given 'designOptionCombinationId' parameter",
								 "Failed to rename design option combination.");
		});
}
