// The look-ups the graphic override rule, group, order and combination commands share: whether a
// guid is a rule, rule groups by name, and rule ids read from a list of id items.
#pragma once

#include "Framework/ObjectItems.hpp"

#include "ACAPI/APIGraphicalOverrides.hpp"
#include "GSRoot/HashTable.hpp"

// Whether the guid is a rule's: listed by the rule list, or (when the list misses it or fails) by a group.
bool IsGraphicOverrideRule (const API_Guid& guid);
// The first readable group of that exact name, in the groups' order: its guid and, when asked,
// its rules in their order.
bool FindRuleGroupByName (const GS::UniString& name, API_Guid& groupGuid, GS::Array<API_Guid>* ruleGuids = nullptr);
// The group of that name, created when none has it: 0, or Archicad's code of the failed creation.
GSErrCode FindOrCreateRuleGroup (const GS::UniString& name, API_Guid& groupGuid);
// The guid under "graphicOverrideRuleId" of each item, in order; the null guid for an item without one.
GS::Array<API_Guid> GetRuleGuidsFromArray (const ObjectItems& items);
// A rule or group name as messages quote it: 'name'.
GS::UniString QuotedName (const GS::UniString& name);
// Every rule a readable group lists, with the name of the group; a rule that several groups list
// keeps the last one's name. Empty when the group list does not read.
GS::HashTable<API_Guid, GS::UniString> GetRuleGroupNames ();
// {"graphicOverrideRuleId": {"guid"}} of each rule, in order.
GS::Array<GS::ObjectState> CreateRuleIdItems (const GS::Array<API_Guid>& ruleGuids);
