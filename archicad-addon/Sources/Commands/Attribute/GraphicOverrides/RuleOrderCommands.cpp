// The order of graphic override rules within their groups, the order of the groups, and moving
// rules between groups. Every list is partial: what it names comes first in its order, the rest
// keeps its relative order after it.
#include "Commands/Attribute/GraphicOverrides/GraphicOverridesCommands.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"

#include "GSRoot/HashTable.hpp"

#include <unordered_set>

namespace RuleOrdering {

// The listed members first, in their order, then the others in their current order.
GS::Array<API_Guid> ListedFirst (const GS::Array<API_Guid>& current, const GS::Array<API_Guid>& listed)
{
	// The listed guids are taken as they stand, so the caller must have checked that they are
	// members and appear once. With current A, B, C, D and listed C, A the result is C, A, B, D.
	GS::Array<API_Guid> order = listed;
	const std::unordered_set<API_Guid> taken (listed.begin (), listed.end ());
	for (const API_Guid& guid : current)
		if (!taken.contains (guid))
			order.Push (guid);
	return order;
}

GS::ObjectState NoGroupNamed (const GS::UniString& name)
{
	return CreateFailedExecutionResult (APIERR_BADNAME, "No rule group is named " + QuotedName (name) + ".");
}

GS::ObjectState SetOrderOfGroup (const GS::ObjectState& item)
{
	GS::UniString name;
	if (!item.Get ("name", name))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'name' parameter.");
	ObjectItems ruleItems;
	if (!GetObjectItems (item, "graphicOverrideRuleIds", ruleItems))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'graphicOverrideRuleIds' parameter.");
	API_Guid group = APINULLGuid;
	GS::Array<API_Guid> current;
	if (!FindRuleGroupByName (name, group, &current))
		return NoGroupNamed (name);
	const GS::Array<API_Guid> listed = GetRuleGuidsFromArray (ruleItems);
	const std::unordered_set<API_Guid> members (current.begin (), current.end ());
	std::unordered_set<API_Guid> seen;
	for (const API_Guid& guid : listed) {
		// The whole list is checked before anything is set, so one wrong id leaves the group's
		// order as it was. An item without an id is tested here as the null guid.
		if (!members.contains (guid))
			return CreateFailedExecutionResult (APIERR_BADPARS, "The rule " + APIGuidToString (guid) + " is not in the rule group " + QuotedName (name) + ".");
		// The second member of insert's result is false for a guid already in the set. A repeated
		// guid would otherwise stand twice in the order, since ListedFirst copies the list
		// unchanged.
		if (!seen.insert (guid).second)
			return CreateFailedExecutionResult (APIERR_BADPARS, "The rule " + APIGuidToString (guid) + " is listed more than once.");
	}
	if (const GSErrCode err = ACAPI_GraphicalOverride_SetOverrideRuleOrder (group, ListedFirst (current, listed)); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the rule order of the rule group " + QuotedName (name) + ".");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState SetOrderOfGroups (const GS::ObjectState& parameters)
{
	GS::Array<GS::UniString> names;
	if (!parameters.Get ("ruleGroupNames", names) || names.IsEmpty ())
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid or missing 'ruleGroupNames' parameter.");
	GS::Array<API_Guid> current;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleGroupList (current); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the graphic override rule groups.");
	GS::Array<GS::UniString> groupNames;
	groupNames.SetCapacity (current.GetSize ());
	for (const API_Guid& guid : current) {
		API_OverrideRuleGroup group { guid, {} };
		// One unreadable group ends the request, where FindRuleGroupByName would skip it:
		// groupNames must get one entry for each guid so that both arrays share their indices.
		if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleGroup (group); err != NoError)
			return CreateFailedExecutionResult (err, "Failed to get a graphic override rule group.");
		groupNames.Push (group.name);
	}
	// A name finds the first group of that name in the current order: Add keeps the first.
	GS::HashTable<GS::UniString, API_Guid> firstOfName;
	for (UIndex i = 0; i < current.GetSize (); ++i)
		firstOfName.Add (groupNames[i], current[i]);
	GS::Array<API_Guid> listed;
	std::unordered_set<API_Guid> taken;
	// With groups named A, B, A the name A stands for the first one. The third cannot be named and
	// stays among the rest, in its current relative order.
	for (const GS::UniString& name : names) {
		const API_Guid* group = firstOfName.GetPtr (name);
		if (group == nullptr)
			return NoGroupNamed (name);
		if (!taken.insert (*group).second)
			return CreateFailedExecutionResult (APIERR_BADPARS, "The rule group " + QuotedName (name) + " is listed more than once.");
		listed.Push (*group);
	}
	const GS::Array<API_Guid> order = ListedFirst (current, listed);
	// The undo step is opened here because the command calls this function directly. All checks
	// come before it, so a refused request opens no step.
	const GSErrCode err = CallUndoableStep ("Set Graphic Override Rule Group Order",
											[&] { return ACAPI_GraphicalOverride_SetOverrideRuleGroupOrder (order); });
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the order of the graphic override rule groups.");
	return CreateSuccessfulExecutionResult ();
}

GS::UniString MoveFailureMessage (const GS::UniString& ruleName, GSErrCode err)
{
	GS::UniString message = "Failed to move the rule " + QuotedName (ruleName) + ".";
	if (err == APIERR_NAMEALREADYUSED)
		message.Append (" The target group already holds a rule with this name.");
	else if (err == APIERR_NOACCESSRIGHT)
		message.Append (" Built-in rules, like the renovation rules, cannot be moved.");
	return message;
}

// Within its own group the rule is put back in front of the front rule (or last) by a new order;
// into another group it is moved by Archicad.
GSErrCode PlaceRule (const API_Guid& rule, const API_Guid& target, const GS::Array<API_Guid>& targetRules,
					 const GS::Optional<API_Guid>& before)
{
	// The target's rule list decides the way: a group just created has an empty list, so its first
	// rule takes this branch. A null pointer stands for no front rule.
	if (!targetRules.Contains (rule))
		return ACAPI_GraphicalOverride_MoveOverrideRule (rule, target, before.HasValue () ? &*before : nullptr);
	GS::Array<API_Guid> order;
	order.SetCapacity (targetRules.GetSize ());
	// With rules A, B, C, D, moving D before B gives A, D, B, C; moving A without a front rule
	// gives B, C, D, A. The front rule must be in the list and differ from the moved one, or the
	// moved rule would be missing from the new order. MoveRule checks both before it calls.
	for (const API_Guid& guid : targetRules) {
		if (guid == rule)
			continue;
		if (before.HasValue () && guid == *before)
			order.Push (rule);
		order.Push (guid);
	}
	if (!before.HasValue ())
		order.Push (rule);
	return ACAPI_GraphicalOverride_SetOverrideRuleOrder (target, order);
}

GS::ObjectState MoveRule (const GS::ObjectState& item)
{
	GS::ObjectState ruleId;
	GS::UniString groupName;
	if (!item.Get ("graphicOverrideRuleId", ruleId) || !item.Get ("ruleGroupName", groupName))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'graphicOverrideRuleId' or 'ruleGroupName' parameter.");
	API_OverrideRule rule {};
	rule.guid = GetGuidFromObjectState (ruleId);
	// Reading the rule also fills in its name, which the failure message quotes.
	if (!IsGraphicOverrideRule (rule.guid) || ACAPI_GraphicalOverride_GetOverrideRuleById (rule) != NoError)
		return CreateFailedExecutionResult (APIERR_BADID, "The graphic override rule does not exist.");
	API_Guid target = APINULLGuid;
	GS::Array<API_Guid> targetRules;
	// Kept for the failure path below, which must know whether the group was there before this
	// call.
	const bool targetExisted = FindRuleGroupByName (groupName, target, &targetRules);
	GS::Optional<API_Guid> before;
	if (GS::ObjectState beforeId; item.Get ("beforeGraphicOverrideRuleId", beforeId)) {
		before = GetGuidFromObjectState (beforeId);
		// For a group that does not exist yet targetRules is empty, so a front rule is refused
		// here, before any group is created.
		if (!targetRules.Contains (*before))
			return CreateFailedExecutionResult (APIERR_BADPARS, "'beforeGraphicOverrideRuleId' is not a rule of the group " + QuotedName (groupName) + ".");
		// A rule placed before itself is already where it should be. PlaceRule must not get this
		// case, as it would drop the rule from the order.
		if (*before == rule.guid)
			return CreateSuccessfulExecutionResult ();
	}
	// Creation waits until the checks above have passed, so a refused item leaves no empty group
	// behind. The rules read earlier still fit: an existing group is found again, a new one has
	// none.
	if (const GSErrCode err = FindOrCreateRuleGroup (groupName, target); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to find or create the rule group " + QuotedName (groupName) + ".");
	if (const GSErrCode err = PlaceRule (rule.guid, target, targetRules, before); err != NoError) {
		// Only a group this call created is removed again; one that existed may hold other rules.
		// The answer carries the error of the move, not the outcome of this clean-up.
		if (!targetExisted)
			ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (target);
		return CreateFailedExecutionResult (err, MoveFailureMessage (rule.name, err));
	}
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState SetGraphicOverrideRuleOrderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRuleGroups", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'graphicOverrideRuleGroups' parameter.");
	// A missing list fails the whole command, while a fault within one group's entry comes back
	// from SetOrderOfGroup as a result for that entry.
	return RunItemsInUndoableStep ("Set Graphic Override Rule Order", items, RuleOrdering::SetOrderOfGroup);
}

GS::ObjectState SetGraphicOverrideRuleGroupOrderCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	return RuleOrdering::SetOrderOfGroups (parameters);
}

GS::ObjectState MoveGraphicOverrideRulesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRules", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'graphicOverrideRules' parameter.");
	// MoveRule reads the groups afresh for each item, so the order of the items matters: a later
	// move works on the lists as the earlier ones left them.
	return RunItemsInUndoableStep ("Move Graphic Override Rules", items, RuleOrdering::MoveRule);
}
