// The graphic override store's shared operations: the rules and rule groups beside the
// combinations, their part of the project file and their invariants. Internal to acplatform.
#pragma once

#include "Core/FileValues.hpp"

namespace acstub::model {

// What a rule gets for an empty criterion: every model element.
extern const char* const DefaultOverrideCriterionXML;

// Takes the rule out of its group and every combination, then out of the store.
void EraseOverrideRule (GraphicOverrideStore& store, const API_Guid& rule);
// The combination the window of the database applies: its own, else the project's default; null
// for none.
API_Guid AppliedOverrideCombination (const ProjectState& project, const API_DatabaseInfo& database);
// Makes the combination of that name (exactly) the one the window of the database applies; false,
// and nothing changed, when the project has none of the name or the window shows no model.
bool ApplyOverrideCombinationNamed (ProjectState& project, const API_DatabaseInfo& database, const GS::UniString& name);
// Leaves out of each window and the default a combination the store no longer holds.
void DropAppliedMissingCombinations (GraphicOverrideStore& store);

void SaveOverrideRules (const GraphicOverrideStore& store, Json& overrides);
// Reads "ruleGroups" and "rules"; the rules' groups follow from the groups' lists.
void LoadOverrideRules (const Json& overrides, GraphicOverrideStore& store);
void CheckOverrideRules (const GraphicOverrideStore& store, std::vector<std::string>& broken);

}
