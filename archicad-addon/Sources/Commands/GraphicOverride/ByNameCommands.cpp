// Graphic override rules and combinations found by their exact name, one per call: a rule is
// created or overwritten from criterion XML and a small style, rules are listed with their
// criterion XML, and a combination is made or refilled from rule names. Archicad is called
// directly, with no undoable step.
#include "Commands/GraphicOverride/GraphicOverrideCommands.hpp"
#include "Commands/Attribute/GraphicOverrides/RuleLookups.hpp"

#include "ACAPI/APIGraphicalOverrides.hpp"
#include "Converters/AttributeConverters.hpp"
#include "Converters/FieldRanges.hpp"

#include <limits>

// The first rule of Archicad's rule list with exactly this name; rules that do not read are passed over.
GS::Optional<API_Guid> FindOverrideRuleByName (const GS::UniString& name)
{
	GS::Array<API_Guid> rules;
	if (ACAPI_GraphicalOverride_GetOverrideRuleList (rules) != NoError)
		return GS::NoValue;
	for (const API_Guid& guid : rules) {
		API_OverrideRule rule {};
		rule.guid = guid;
		if (ACAPI_GraphicalOverride_GetOverrideRuleById (rule) == NoError && rule.name == name)
			return guid;
	}
	return GS::NoValue;
}

namespace OverridesByName {

const GS::UniString DefaultRuleGroupName = "Orvak";

struct RuleInput {
	GS::UniString             name;
	GS::UniString             ruleGroupName = DefaultRuleGroupName;
	GS::UniString             criterionXML;
	GS::Optional<short>       linePen;
	GS::Optional<API_RGBColor> surfaceColor;
	bool                      overrideContours = false;
};

// Lenient as callers expect of this command: what does not read is left out. A positive pen that
// a pen index cannot hold is the one refusal, so that no number is cut to its low bits.
GS::Optional<GS::ObjectState> ReadRuleInput (const GS::ObjectState& parameters, RuleInput& input)
{
	parameters.Get ("name", input.name);
	parameters.Get ("ruleGroupName", input.ruleGroupName);
	parameters.Get ("criterionXML", input.criterionXML);
	if (Int64 pen = 0; parameters.Get ("linePenIndex", pen) && pen > 0) {
		if (pen > std::numeric_limits<short>::max ())
			return CreateOutOfRangeError ("linePenIndex");
		input.linePen = static_cast<short> (pen);
	}
	if (GS::ObjectState rgb; parameters.Get ("surfaceRGB", rgb))
		input.surfaceColor = GetColorFromObjectState (rgb);
	parameters.Get ("overrideContours", input.overrideContours);
	return GS::NoValue;
}

API_OverrideRule BuildRule (const RuleInput& input)
{
	API_OverrideRule rule {};
	rule.guid = APINULLGuid;
	rule.name = input.name;
	rule.criterionXML = input.criterionXML;
	if (input.linePen.HasValue ())
		rule.style.lineMarkerTextPen = *input.linePen;
	if (input.surfaceColor.HasValue ()) {
		rule.style.surface = APIVariant<API_AttributeIndex, API_RGBColor> (*input.surfaceColor);
		rule.style.surfaceAppliesTo = { true, true };
	}
	rule.style.overrideContours = input.overrideContours;
	return rule;
}

// The first group of exactly this name that reads, created when none has it.
GSErrCode FindOrCreateGroupNamed (const GS::UniString& name, API_Guid& groupGuid, bool& created)
{
	created = false;
	GS::Array<API_Guid> groups;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups); err != NoError)
		return err;
	for (const API_Guid& guid : groups) {
		API_OverrideRuleGroup group { guid, {} };
		if (ACAPI_GraphicalOverride_GetOverrideRuleGroup (group) == NoError && group.name == name) {
			groupGuid = guid;
			return NoError;
		}
	}
	API_OverrideRuleGroup group { APINULLGuid, name };
	const GSErrCode err = ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group);
	groupGuid = group.guid;
	created = err == NoError;
	return err;
}

GS::ObjectState CreateOrChangeRule (const RuleInput& input)
{
	API_OverrideRule rule = BuildRule (input);
	GSErrCode err = NoError;
	if (const GS::Optional<API_Guid> existing = FindOverrideRuleByName (input.name); existing.HasValue ()) {
		rule.guid = *existing;
		err = ACAPI_GraphicalOverride_ChangeOverrideRule (rule);
	} else {
		API_Guid group = APINULLGuid;
		bool createdGroup = false;
		if (const GSErrCode groupErr = FindOrCreateGroupNamed (input.ruleGroupName, group, createdGroup); groupErr != NoError)
			return CreateErrorResponse (groupErr, "Failed to find or create the override rule group.");
		err = ACAPI_GraphicalOverride_CreateOverrideRule (rule, group);
		// A refused rule takes back the group made for it: a failed call leaves the project as it was.
		if (err != NoError && createdGroup)
			ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (group);
	}
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create or change the override rule.");
	GS::ObjectState answer;
	answer.Add ("ruleId", CreateGuidObjectState (rule.guid));
	return answer;
}

// The first combination of exactly this name that reads; none when the list does not read.
GS::Optional<API_Guid> FindCombinationByName (const GS::UniString& name)
{
	GS::Array<API_Guid> combinations;
	if (ACAPI_GraphicalOverride_GetOverrideCombinationList (combinations) != NoError)
		return GS::NoValue;
	for (const API_Guid& guid : combinations) {
		API_OverrideCombination combination { guid, {} };
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination) == NoError && combination.name == name)
			return guid;
	}
	return GS::NoValue;
}

}

GS::ObjectState CreateGraphicalOverrideRuleCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	OverridesByName::RuleInput input;
	if (GS::Optional<GS::ObjectState> refused = OverridesByName::ReadRuleInput (parameters, input); refused.HasValue ())
		return *refused;
	return OverridesByName::CreateOrChangeRule (input);
}

GS::ObjectState GetGraphicalOverrideRulesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::Array<API_Guid> rules;
	if (const GSErrCode err = ACAPI_GraphicalOverride_GetOverrideRuleList (rules); err != NoError)
		return CreateErrorResponse (err, "Failed to get the override rule list.");
	const GS::HashTable<API_Guid, GS::UniString> groupNames = GetRuleGroupNames ();
	GS::ObjectState response;
	const auto add = response.AddList<GS::ObjectState> ("rules");
	for (const API_Guid& guid : rules) {
		API_OverrideRule rule {};
		rule.guid = guid;
		if (ACAPI_GraphicalOverride_GetOverrideRuleById (rule) != NoError)
			continue;
		const GS::UniString* groupName = groupNames.GetPtr (guid);
		GS::ObjectState item;
		item.Add ("ruleId", CreateGuidObjectState (guid));
		item.Add ("name", rule.name);
		item.Add ("ruleGroupName", groupName != nullptr ? *groupName : GS::UniString ());
		item.Add ("criterionXML", rule.criterionXML);
		add (item);
	}
	return response;
}

GS::ObjectState CreateGraphicalOverrideCombinationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString name;
	parameters.Get ("name", name);
	GS::Array<GS::UniString> ruleNames;
	parameters.Get ("ruleNames", ruleNames);
	GS::Array<API_Guid> rules;
	rules.SetCapacity (ruleNames.GetSize ());
	for (const GS::UniString& ruleName : ruleNames) {
		const GS::Optional<API_Guid> rule = FindOverrideRuleByName (ruleName);
		if (!rule.HasValue ())
			return CreateErrorResponse (APIERR_BADPARS, "Override rule not found: " + ruleName);
		rules.Push (*rule);
	}
	API_OverrideCombination combination { APINULLGuid, name };
	GSErrCode err = NoError;
	if (const GS::Optional<API_Guid> existing = OverridesByName::FindCombinationByName (name); existing.HasValue ()) {
		combination.guid = *existing;
		err = ACAPI_GraphicalOverride_ChangeOverrideCombination (combination, &rules);
	} else {
		err = ACAPI_GraphicalOverride_CreateOverrideCombination (combination, rules);
	}
	if (err != NoError)
		return CreateErrorResponse (err, "Failed to create or change the override combination.");
	GS::ObjectState answer;
	answer.Add ("combinationId", CreateGuidObjectState (combination.guid));
	return answer;
}
