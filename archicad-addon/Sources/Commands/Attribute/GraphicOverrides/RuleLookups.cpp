// Rules and rule groups as the commands find them: through Archicad's lists, in Archicad's order.
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"

#include "Framework/CommandBase.hpp"

// Answers which rules and rule groups exist by reading Archicad's lists anew on each call; no
// state is kept between calls. A group is found by walking the group list and reading the groups
// in turn, and FindOrCreateRuleGroup builds on that search. The small converters at the end turn
// id items into guids and back.
bool IsGraphicOverrideRule (const API_Guid& guid)
{
	// An item without an id arrives as the null guid, so it is refused before any list is read.
	if (guid == APINULLGuid)
		return false;
	GS::Array<API_Guid> rules;
	if (ACAPI_GraphicalOverride_GetOverrideRuleList (rules) == NoError && rules.Contains (guid))
		return true;
	GS::Array<API_Guid> groups;
	if (ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups) != NoError)
		return false;
	// A group that does not read is passed over, so it cannot hide a rule that a later group
	// lists.
	for (const API_Guid& groupGuid : groups) {
		API_OverrideRuleGroup group { groupGuid, {} };
		GS::Array<API_Guid> groupRules;
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group, &groupRules) == NoError && groupRules.Contains (guid))
			return true;
	}
	return false;
}

bool FindRuleGroupByName (const GS::UniString& name, API_Guid& groupGuid, GS::Array<API_Guid>* ruleGuids)
{
	GS::Array<API_Guid> groups;
	if (ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups) != NoError)
		return false;
	for (const API_Guid& guid : groups) {
		// Only the guid is given; the call below fills in the name that is then compared.
		API_OverrideRuleGroup group { guid, {} };
		GS::Array<API_Guid> rules;
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group, &rules) != NoError || group.name != name)
			continue;
		// The outputs are written only on a match: after a miss the caller's guid and rule array
		// are as they were.
		groupGuid = guid;
		if (ruleGuids != nullptr)
			*ruleGuids = std::move (rules);
		return true;
	}
	return false;
}

GSErrCode FindOrCreateRuleGroup (const GS::UniString& name, API_Guid& groupGuid)
{
	if (FindRuleGroupByName (name, groupGuid))
		return NoError;
	API_OverrideRuleGroup group { APINULLGuid, name };
	const GSErrCode err = ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group);
	// Copied whether or not the creation succeeded, so the guid counts only when the result is
	// NoError.
	groupGuid = group.guid;
	return err;
}

GS::Array<API_Guid> GetRuleGuidsFromArray (const ObjectItems& items)
{
	GS::Array<API_Guid> guids;
	guids.SetCapacity (items.GetSize ());
	// Nulls and duplicates are kept; checking them is left to the caller.
	for (const GS::ObjectState& item : items)
		guids.Push (GetGuidFromArrayItem ("graphicOverrideRuleId", item));
	return guids;
}

GS::Array<GS::ObjectState> CreateRuleIdItems (const GS::Array<API_Guid>& ruleGuids)
{
	GS::Array<GS::ObjectState> items;
	items.SetCapacity (ruleGuids.GetSize ());
	for (const API_Guid& guid : ruleGuids)
		items.Push (CreateIdObjectState ("graphicOverrideRuleId", guid));
	return items;
}

GS::UniString QuotedName (const GS::UniString& name)
{
	return "'" + name + "'";
}

// Every rule a readable group lists, with the name of the group; a rule that several groups list
// keeps the last one's name.
GS::HashTable<API_Guid, GS::UniString> GetRuleGroupNames ()
{
	GS::HashTable<API_Guid, GS::UniString> names;
	GS::Array<API_Guid> groups;
	if (ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups) != NoError)
		return names;
	for (const API_Guid& guid : groups) {
		API_OverrideRuleGroup group { guid, {} };
		GS::Array<API_Guid> rules;
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group, &rules) != NoError)
			continue;
		for (const API_Guid& rule : rules)
			names.Put (rule, group.name);
	}
	return names;
}
