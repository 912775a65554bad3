// Graphic override combinations by guid: listing them with their rules, creating them from rules,
// changing their names or rules, and deleting them (their rules stay).
#include "Commands/Attribute/GraphicOverrides/GraphicOverridesCommands.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"

namespace {

// Each command reads an array of item objects from the request and refuses the whole request when
// that array does not read. The three changing commands pass the items to a helper here, inside
// one undoable step, so a single undo covers the whole request. Each helper answers for its own
// item, with an id, a success result or an error, so one bad item does not stop the ones after it.
// Listing needs no undoable step, as it only reads.
const GS::UniString InvalidCombinations = "Invalid or missing 'graphicOverrideCombinations' parameter.";

// Answers with the id object of the new combination, or with an error object in its place. Both
// fields are required here, unlike in ModifyCombination, where either may be left out.
GS::ObjectState CreateCombination (const GS::ObjectState& item)
{
	GS::UniString name;
	ObjectItems ruleItems;
	if (!item.Get ("name", name) || !GetObjectItems (item, "graphicOverrideRuleIds", ruleItems))
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'name' or 'graphicOverrideRuleIds' parameter.");
	// The guid starts as null and is filled in by the create call, so it may be read only after
	// that call has returned NoError.
	API_OverrideCombination combination { APINULLGuid, name };
	if (const GSErrCode err = ACAPI_GraphicalOverride_CreateOverrideCombination (combination, GetRuleGuidsFromArray (ruleItems)); err != NoError)
		return CreateErrorResponse (err, "Failed to create the combination " + QuotedName (name) +
											 ". Its name must be unique and not empty, and its rules must exist.");
	return CreateIdObjectState ("graphicOverrideCombinationId", combination.guid);
}

GS::ObjectState ModifyCombination (const GS::ObjectState& item)
{
	// The current record is read first, which proves that the combination exists and loads its
	// present name. An item without 'name' then writes the same name back instead of an empty one.
	API_OverrideCombination combination { GetGuidFromArrayItem ("graphicOverrideCombinationId", item), {} };
	if (ACAPI_GraphicalOverride_GetOverrideCombination (combination) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "The graphic override combination does not exist.");
	item.Get ("name", combination.name);
	// A rule list that does not read would otherwise keep the old rules as if it had been taken.
	GS::Optional<GS::Array<API_Guid>> rules;
	// A missing key and an unreadable value are told apart here: without the key the rules stay as
	// they are, while a key that does not read as a list of objects fails the item before anything
	// is changed.
	if (item.GetValue ("graphicOverrideRuleIds") != nullptr) {
		ObjectItems ruleItems;
		if (!GetObjectItems (item, "graphicOverrideRuleIds", ruleItems))
			return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid 'graphicOverrideRuleIds': every item must be a rule id object.");
		rules = GetRuleGuidsFromArray (ruleItems);
	}
	// A null pointer means that the rules are not touched, while a pointer to an array replaces
	// the whole list. To add one rule to a combination of two, the caller therefore has to send
	// all three ids.
	if (const GSErrCode err = ACAPI_GraphicalOverride_ChangeOverrideCombination (combination, rules.HasValue () ? &*rules : nullptr); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify the combination " + QuotedName (combination.name) +
													 ". Its name must be unique and not empty, its rules must exist, and built-in combinations cannot be modified.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DeleteCombination (const GS::ObjectState& item)
{
	if (const GSErrCode err = ACAPI_GraphicalOverride_DeleteOverrideCombination (GetGuidFromArrayItem ("graphicOverrideCombinationId", item));
		err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete the graphic override combination.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetGraphicOverrideCombinationsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> guids;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideCombinationList (guids); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override combinations.");
	GS::ObjectState response;
	// The list is added before the loop, so a project without combinations answers with an empty
	// list rather than with no field.
	const auto add = response.AddList<GS::ObjectState> ("graphicOverrideCombinations");
	for (const API_Guid& guid : guids) {
		API_OverrideCombination combination { guid, {} };
		GS::Array<API_Guid> rules;
		// A combination that cannot be read is left out and the rest are still listed, so the
		// answer may be shorter than the guid list.
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination, &rules) != NoError)
			continue;
		GS::ObjectState item = CreateIdObjectState ("graphicOverrideCombinationId", guid);
		item.Add ("name", combination.name);
		item.Add ("graphicOverrideRuleIds", CreateRuleIdItems (rules));
		add (item);
	}
	return response;
}

GS::ObjectState CreateGraphicOverrideCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideCombinations", items))
		return CreateErrorResponse (APIERR_BADPARS, InvalidCombinations);
	GS::Array<GS::ObjectState> ids;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Graphic Override Combinations", [&] () -> GSErrCode {
		// One entry is pushed for each item, in order, so callers can match answers by position.
		// With three items of which the second lacks a name, the entries are an id, an error and
		// an id.
		for (const GS::ObjectState& item : items)
			ids.Push (CreateCombination (item));
		// Item errors are reported in the entries and not through this code, so the step counts as
		// successful and keeps the combinations that were created.
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState response;
	response.Add ("graphicOverrideCombinationIds", std::move (ids));
	return response;
}

GS::ObjectState ModifyGraphicOverrideCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideCombinations", items))
		return CreateErrorResponse (APIERR_BADPARS, InvalidCombinations);
	return RunItemsInUndoableStep ("Modify Graphic Override Combinations", items, ModifyCombination);
}

GS::ObjectState DeleteGraphicOverrideCombinationsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideCombinationIds", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'graphicOverrideCombinationIds' parameter.");
	return RunItemsInUndoableStep ("Delete Graphic Override Combinations", items, DeleteCombination);
}
