// Graphic override rule groups: creating them empty, listing them with their rules, renaming them
// and deleting them, found by name; the rules of a deleted group move to another group, go with
// it, or keep the group.
#include "Commands/Attribute/GraphicOverrides/GraphicOverridesCommands.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"

namespace {

// Groups are addressed by name in these commands, so each change first turns a name into a guid by
// comparing it exactly with the names of the existing groups. Creating, renaming and deleting run
// in one undoable step for each request and give one result for each name or item, in request
// order. Deleting is the involved part: DeleteNamedGroup decides what happens to the rules,
// MoveRulesThenDelete moves them and undoes the moves when one fails, and DeleteGroup removes the
// group itself. That removal comes last, after any moves have succeeded.
GS::ObjectState NoGroupNamed (const GS::UniString& name)
{
	return CreateFailedExecutionResult (APIERR_BADNAME, "No rule group is named " + QuotedName (name) + ".");
}

// The first group of that exact name that reads, without its rules.
bool FindGroupByNameOnly (const GS::UniString& name, API_OverrideRuleGroup& found)
{
	GS::Array<API_Guid> groups;
	if (ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups) != NoError)
		return false;
	for (const API_Guid& guid : groups) {
		API_OverrideRuleGroup group { guid, {} };
		// The out parameter is written only on a match, so the caller's record stays as it was
		// when the result is false.
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group) == NoError && group.name == name) {
			found = group;
			return true;
		}
	}
	return false;
}

// Names a rule for an error message. The guid is the fallback, so a rule that cannot be read can
// still be identified by the caller.
GS::UniString RuleNameOrGuid (const API_Guid& guid)
{
	API_OverrideRule rule {};
	rule.guid = guid;
	if (ACAPI_GraphicalOverride_GetOverrideRuleById (rule) == NoError)
		return QuotedName (rule.name);
	return APIGuidToString (guid);
}

// The last step of every way to delete a group: an empty one, one whose rules have been moved out,
// and one whose rules go with it. The name is used only for the message.
GS::ObjectState DeleteGroup (const GS::UniString& name, const API_Guid& group)
{
	if (const GSErrCode err = ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (group); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete the rule group " + QuotedName (name) + ".");
	return CreateSuccessfulExecutionResult ();
}

// Moves the rules in their order to the end of the target. When one move fails, the rules moved
// so far go back in front of it, so the group keeps its rules in their order; a move back that
// fails too leaves rules in the target, and the message names them.
GS::ObjectState MoveRulesThenDelete (const GS::UniString& name, const API_Guid& group, const GS::Array<API_Guid>& rules,
									 const GS::UniString& targetName, const API_Guid& target)
{
	// The first failing move ends the function from inside the loop, so the deletion after the
	// loop is reached only when every rule is in the target.
	for (UIndex k = 0; k < rules.GetSize (); ++k) {
		const GSErrCode err = ACAPI_GraphicalOverride_MoveOverrideRule (rules[k], target);
		if (err == NoError)
			continue;
		GS::Array<API_Guid> leftInTarget;
		// Going upwards and always inserting in front of the rule that failed restores the order.
		// With rules A, B, C, D and a failure at C, k is 2: A goes in front of C, giving A, C, D,
		// then B does, giving A, B, C, D.
		for (UIndex i = 0; i < k; ++i)
			if (ACAPI_GraphicalOverride_MoveOverrideRule (rules[i], group, &rules[k]) != NoError)
				leftInTarget.Push (rules[i]);
		GS::UniString message = "Failed to move the rules of " + QuotedName (name) + ".";
		if (leftInTarget.IsEmpty ()) {
			message.Append (" The group and its rules are kept.");
		} else {
			GS::UniString names;
			// The separator depends on whether the text is still empty, so two rules read as "A",
			// "B" without a comma at the start.
			for (const API_Guid& rule : leftInTarget)
				names.Append ((names.IsEmpty () ? "" : ", ") + RuleNameOrGuid (rule));
			message.Append (" The group is kept; these rules could not be moved back and are left in the group " + QuotedName (targetName) + ": " + names + ".");
		}
		// The code reported is that of the move that failed first, even when moving rules back
		// failed as well.
		return CreateFailedExecutionResult (err, message);
	}
	return DeleteGroup (name, group);
}

// What to do with the rules of a group that is not empty, shared by all names of one request. With
// neither option set such a group is refused; the command does not let both through.
struct DeleteOptions {
	GS::Optional<GS::UniString> moveRulesToGroup;
	bool                        deleteRules = false;
};

// Checks in a fixed order: the group must exist, an empty group is deleted at once, then a move
// target is used, then 'deleteRules'. Without either option the group stays and the message tells
// how many rules it holds.
GS::ObjectState DeleteNamedGroup (const GS::UniString& name, const DeleteOptions& options)
{
	API_Guid group = APINULLGuid;
	GS::Array<API_Guid> rules;
	if (!FindRuleGroupByName (name, group, &rules))
		return NoGroupNamed (name);
	// Comes before the options are looked at, so deleting an empty group never creates a move
	// target that nothing would be moved into.
	if (rules.IsEmpty ())
		return DeleteGroup (name, group);
	if (options.moveRulesToGroup.HasValue ()) {
		const GS::UniString& targetName = *options.moveRulesToGroup;
		// Tested before the target is looked up. Otherwise the group would be found as its own
		// target, its rules moved within it, and then the group deleted.
		if (targetName == name)
			return CreateFailedExecutionResult (APIERR_BADPARS, "The rules of " + QuotedName (name) + " cannot be moved into the group itself.");
		API_Guid target = APINULLGuid;
		if (const GSErrCode err = FindOrCreateRuleGroup (targetName, target); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to find or create the rule group " + QuotedName (targetName) + ".");
		return MoveRulesThenDelete (name, group, rules, targetName, target);
	}
	if (!options.deleteRules)
		return CreateFailedExecutionResult (APIERR_BADPARS, "The rule group " + QuotedName (name) + " still contains " +
																GS::UniString::Printf ("%u", rules.GetSize ()) +
																" rule(s). Set 'moveRulesToGroup' to keep them or 'deleteRules' to delete them.");
	// The group is deleted while it still holds its rules, which is what 'deleteRules' asks for.
	return DeleteGroup (name, group);
}

// Renames one group after checking both names. The record found by the old name carries the guid,
// and only its name is changed before it is written back.
GS::ObjectState RenameGroup (const GS::ObjectState& item)
{
	GS::UniString name;
	GS::UniString newName;
	if (!item.Get ("name", name) || !item.Get ("newName", newName))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid or missing 'name' or 'newName'.");
	if (newName.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "The new name of the rule group " + QuotedName (name) + " is empty.");
	API_OverrideRuleGroup group {};
	if (!FindGroupByNameOnly (name, group))
		return NoGroupNamed (name);
	// Has to stand between the two lookups: an unknown group is still reported when both names are
	// equal, and an existing one is not taken for another group that already uses the name.
	if (newName == name)
		return CreateSuccessfulExecutionResult ();
	API_OverrideRuleGroup other {};
	if (FindGroupByNameOnly (newName, other))
		return CreateFailedExecutionResult (APIERR_NAMEALREADYUSED, "Another rule group is already named " + QuotedName (newName) + ".");
	group.name = newName;
	if (const GSErrCode err = ACAPI_GraphicalOverride_ChangeOverrideRuleGroup (group); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to rename the rule group " + QuotedName (name) + ".");
	return CreateSuccessfulExecutionResult ();
}

const GS::UniString InvalidGroupNames = "Invalid or missing 'ruleGroupNames' parameter.";

}

GS::ObjectState CreateGraphicOverrideRuleGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!parameters.Get ("ruleGroupNames", names))
		return CreateErrorResponse (APIERR_BADPARS, InvalidGroupNames);
	GS::Array<GS::ObjectState> results;
	return AnswerResultsOfUndoableStep ("Create Graphic Override Rule Groups", results, [&] {
		// Each name is tried on its own, so a name that Archicad refuses gets a failed result and
		// the following names are still created.
		for (const GS::UniString& name : names) {
			API_OverrideRuleGroup group { APINULLGuid, name };
			const GSErrCode err = ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group);
			results.Push (err == NoError ? CreateSuccessfulExecutionResult ()
										 : CreateFailedExecutionResult (err, "Failed to create the rule group " + QuotedName (name) +
																				 ". Its name must be unique and not empty."));
		}
	});
}

GS::ObjectState GetGraphicOverrideRuleGroupsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> groups;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override rule groups.");
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("graphicOverrideRuleGroups");
	for (const API_Guid& guid : groups) {
		API_OverrideRuleGroup group { guid, {} };
		GS::Array<API_Guid> rules;
		// A group that cannot be read is left out of the list, while a group without rules is
		// listed with an empty rule list.
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group, &rules) != NoError)
			continue;
		GS::ObjectState item;
		item.Add ("name", group.name);
		item.Add ("graphicOverrideRuleIds", CreateRuleIdItems (rules));
		add (item);
	}
	return response;
}

GS::ObjectState RenameGraphicOverrideRuleGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "ruleGroups", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'ruleGroups' parameter.");
	return RunItemsInUndoableStep ("Rename Graphic Override Rule Groups", items, RenameGroup);
}

GS::ObjectState DeleteGraphicOverrideRuleGroupsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::Array<GS::UniString> names;
	if (!parameters.Get ("ruleGroupNames", names))
		return CreateErrorResponse (APIERR_BADPARS, InvalidGroupNames);
	DeleteOptions options;
	if (GS::UniString target; parameters.Get ("moveRulesToGroup", target))
		options.moveRulesToGroup = target;
	parameters.Get ("deleteRules", options.deleteRules);
	// Contradicting options are refused before the step starts, so no group has been changed when
	// this error is returned.
	if (options.moveRulesToGroup.HasValue () && options.deleteRules)
		return CreateErrorResponse (APIERR_BADPARS, "Give either 'moveRulesToGroup' or 'deleteRules', not both.");
	GS::Array<GS::ObjectState> results;
	return AnswerResultsOfUndoableStep ("Delete Graphic Override Rule Groups", results, [&] {
		// Names are handled in order, and each deletion sees the effect of the ones before. With
		// the names A and B, both holding rules, and B as the move target, A's rules go to B and A
		// is deleted; B is then refused because it is its own target.
		for (const GS::UniString& name : names)
			results.Push (DeleteNamedGroup (name, options));
	});
}
