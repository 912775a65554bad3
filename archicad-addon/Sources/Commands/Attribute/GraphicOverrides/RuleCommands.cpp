// Graphic override rules by guid: listing them all with their group, finding them by name,
// creating them in a group (created when missing), changing their name, criterion or style, and
// deleting them (Archicad takes them out of the combinations).
#include "Commands/Attribute/GraphicOverrides/GraphicOverridesCommands.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleJson.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"


namespace {

// The commands check the request array first, then handle its items one by one with the helpers
// here, and an item that fails gets its own error while the others go on. Changes run inside one
// undoable step for each request. JSON conversion of criteria and styles is left to the functions
// of RuleJson.hpp, so these helpers mostly fix the order of work: read and check the input, look
// up the rule or group, then call Archicad. Modifying works on the rule's current record, so
// fields that the item leaves out keep their values.
const GS::UniString InvalidRuleItemsMessage = "Invalid or missing 'graphicOverrideRules' parameter.";
const GS::UniString RuleNotFoundMessage = "The graphic override rule does not exist.";

// A rule group's guid with its name, read once for a request so that finding many rules by name
// does not read every group again for each item.
struct NamedRuleGroup {
	API_Guid      guid;
	GS::UniString name;
};

// Searches the groups in the given order and answers with the first rule of that name, together
// with its group's name. Without 'ruleGroupName' every group is searched; with it, only groups of
// exactly that name.
GS::ObjectState FindRuleByName (const GS::ObjectState& item, const GS::Array<NamedRuleGroup>& groups)
{
	GS::UniString name;
	if (!item.Get ("name", name))
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'name' parameter.");
	GS::Optional<GS::UniString> groupName;
	if (GS::UniString given; item.Get ("ruleGroupName", given))
		groupName = given;
	bool groupFound = false;
	for (const NamedRuleGroup& group : groups) {
		if (groupName.HasValue () && group.name != *groupName)
			continue;
		// Set after the name filter, so that a missing group and a group without the rule get
		// different messages below.
		groupFound = true;
		// A fresh record for each group, so nothing that an earlier lookup wrote is carried into
		// the next one.
		API_OverrideRule rule {};
		rule.name = name;
		// The guid is tested as well as the error code: a call that returns NoError but leaves the
		// guid null does not count as a match.
		if (ACAPI_GraphicalOverride_GetOverrideRuleByName (rule, group.guid) == NoError && rule.guid != APINULLGuid)
			return CreateRuleObjectState (rule, group.name);
	}
	// This test comes first because the two messages below read the group name, which has no value
	// when the item gave none.
	if (!groupName.HasValue ())
		return CreateErrorResponse (APIERR_BADNAME, "No graphic override rule is named " + QuotedName (name) + ".");
	if (!groupFound)
		return CreateErrorResponse (APIERR_BADNAME, "No rule group is named " + QuotedName (*groupName) + ".");
	return CreateErrorResponse (APIERR_BADNAME, "No graphic override rule is named " + QuotedName (name) + " in the rule group " +
													QuotedName (*groupName) + ".");
}

// Reads the criterion and the style before touching any group, so an item with bad input does not
// leave a newly created, empty group behind.
GS::ObjectState CreateRuleFromItem (const GS::ObjectState& item)
{
	GS::UniString name;
	GS::UniString groupName;
	if (!item.Get ("name", name) || !item.Get ("ruleGroupName", groupName))
		return CreateErrorResponse (APIERR_BADPARS, "Missing 'name' or 'ruleGroupName' parameter.");
	API_OverrideRule rule {};
	rule.name = name;
	GS::UniString message;
	if (const GSErrCode err = GetCriterionXMLFromObjectState (item, rule.criterionXML, message); err != NoError)
		return CreateErrorResponse (err, message);
	// The style is optional: without a 'style' object the rule keeps the value-initialised style
	// of the new record.
	if (const GS::ObjectState* style = item.GetObject ("style"))
		if (const GSErrCode err = GetStyleFromObjectState (*style, rule.style, message); err != NoError)
			return CreateErrorResponse (err, message);
	API_Guid group = APINULLGuid;
	if (const GSErrCode err = FindOrCreateRuleGroup (groupName, group); err != NoError)
		return CreateErrorResponse (err, "Failed to find or create the rule group " + QuotedName (groupName) + ".");
	// An empty criterion goes to Archicad too: it then gives the rule its default for new rules.
	if (const GSErrCode err = ACAPI_GraphicalOverride_CreateOverrideRule (rule, group); err != NoError)
		return CreateErrorResponse (err, "Failed to create the rule " + QuotedName (name) + ". Its name must be unique and not empty.");
	return CreateIdObjectState ("graphicOverrideRuleId", rule.guid);
}

// Loads the rule's record, changes only what the item gives and writes the whole record back.
// Nothing reaches Archicad until all fields have been read without error.
GS::ObjectState ModifyRuleFromItem (const GS::ObjectState& item)
{
	const GS::ObjectState* idObject = item.GetObject ("graphicOverrideRuleId");
	if (idObject == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Missing 'graphicOverrideRuleId' parameter.");
	API_OverrideRule rule {};
	rule.guid = GetGuidFromObjectState (*idObject);
	if (!IsGraphicOverrideRule (rule.guid))
		return CreateFailedExecutionResult (APIERR_BADID, RuleNotFoundMessage);
	// Must come before the fields are read from the item, as it fills the record with the values
	// that stay when a field is missing.
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleById (rule); err != NoError)
		return CreateFailedExecutionResult (err, RuleNotFoundMessage);
	item.Get ("name", rule.name);
	GS::UniString message;
	// The record already holds the current criterion, and the reader leaves it alone when the item
	// has neither 'criterion' nor 'criterionXML'.
	if (const GSErrCode err = GetCriterionXMLFromObjectState (item, rule.criterionXML, message); err != NoError)
		return CreateFailedExecutionResult (err, message);
	// A given style replaces the whole style, so what it leaves out is no longer overridden.
	if (const GS::ObjectState* style = item.GetObject ("style")) {
		API_OverrideRuleStyle replaced {};
		if (const GSErrCode err = GetStyleFromObjectState (*style, replaced, message); err != NoError)
			return CreateFailedExecutionResult (err, message);
		rule.style = replaced;
	}
	if (const GSErrCode err = ACAPI_GraphicalOverride_ChangeOverrideRule (rule); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to modify the rule " + QuotedName (rule.name) + ". Its name must be unique and not empty.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState DeleteRuleByGuid (const API_Guid& guid)
{
	// The guid is checked first so that an unknown rule gets the same error and message as in
	// ModifyRuleFromItem.
	if (!IsGraphicOverrideRule (guid))
		return CreateFailedExecutionResult (APIERR_BADID, RuleNotFoundMessage);
	if (const GSErrCode err = ACAPI_GraphicalOverride_DeleteOverrideRule (guid); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to delete the graphic override rule.");
	return CreateSuccessfulExecutionResult ();
}

}

GS::ObjectState GetGraphicOverrideRulesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> guids;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleList (guids); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override rules.");
	// Keyed by the rule's guid, not the group's, and fetched once before the loop, so finding each
	// rule's group is a plain table lookup.
	const GS::HashTable<API_Guid, GS::UniString> groupNames = GetRuleGroupNames ();
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("graphicOverrideRules");
	for (const API_Guid& guid : guids) {
		API_OverrideRule rule {};
		rule.guid = guid;
		if (ACAPI_GraphicalOverride_GetOverrideRuleById (rule) != NoError)
			continue;
		const GS::UniString* groupName = groupNames.GetPtr (guid);
		// A rule that is not in the table is still listed, but without the 'ruleGroupName' field.
		add (CreateRuleObjectState (rule, groupName != nullptr ? GS::Optional<GS::UniString> (*groupName) : GS::NoValue));
	}
	return response;
}

GS::ObjectState GetGraphicOverrideRulesByNameCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRules", items))
		return CreateErrorResponse (APIERR_BADPARS, InvalidRuleItemsMessage);
	GS::Array<API_Guid> groupGuids;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groupGuids); err != NoError)
		return CreateErrorResponse (err, "Failed to get the graphic override rule groups.");
	GS::Array<NamedRuleGroup> groups;
	// Only groups that can be read take part in the search, since without a name they could be
	// neither matched nor reported.
	for (const API_Guid& guid : groupGuids) {
		API_OverrideRuleGroup group { guid, {} };
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group) == NoError)
			groups.Push ({ guid, group.name });
	}
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("graphicOverrideRules");
	// Gives one entry for each item in request order: either the rule object or an error object.
	for (const GS::ObjectState& item : items)
		add (FindRuleByName (item, groups));
	return response;
}

GS::ObjectState CreateGraphicOverrideRulesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRules", items))
		return CreateErrorResponse (APIERR_BADPARS, InvalidRuleItemsMessage);
	GS::Array<GS::ObjectState> ids;
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Create Graphic Override Rules", [&] () -> GSErrCode {
		// The code returned to the step is NoError whatever the items did, so the rules created
		// before or after a failing item are kept. The failure shows only in that item's entry.
		for (const GS::ObjectState& item : items)
			ids.Push (CreateRuleFromItem (item));
		return NoError;
	});
	if (notRun.HasValue ())
		return *notRun;
	GS::ObjectState response;
	response.Add ("graphicOverrideRuleIds", std::move (ids));
	return response;
}

GS::ObjectState ModifyGraphicOverrideRulesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRules", items))
		return CreateErrorResponse (APIERR_BADPARS, InvalidRuleItemsMessage);
	return RunItemsInUndoableStep ("Modify Graphic Override Rules", items, ModifyRuleFromItem);
}

GS::ObjectState DeleteGraphicOverrideRulesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	ObjectItems items;
	if (!GetObjectItems (parameters, "graphicOverrideRuleIds", items))
		return CreateErrorResponse (APIERR_BADPARS, "Invalid or missing 'graphicOverrideRuleIds' parameter.");
	// The ids are turned into plain guids before the step starts, and the results then follow the
	// order of this array.
	const GS::Array<API_Guid> guids = GetRuleGuidsFromArray (items);
	GS::Array<GS::ObjectState> results;
	return AnswerResultsOfUndoableStep ("Delete Graphic Override Rules", results, [&] {
		for (const API_Guid& guid : guids)
			results.Push (DeleteRuleByGuid (guid));
	});
}
