// The stand-in's graphic override rules, rule groups and combinations: Archicad's refusals, what
// a deletion takes with it, the project file and the undo step.
#include "ACAPI/ACAPinc.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/DisplayFilters.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

class GraphicOverrideRulesStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// An empty text means the project opened. A fatal failure in SetUp makes GoogleTest skip
		// the test body, so no test runs without the sample rules.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

// Everything the body creates belongs to one step, so a single UndoLastStep takes it all back.
GSErrCode InStep (const std::function<GSErrCode ()>& body)
{
	return ACAPI_CallUndoableCommand ("Overrides", body);
}

// The record needs only the guid as its key; the rules come back in the group's order, which the
// tests compare element by element.
GS::Array<API_Guid> Rules (const API_Guid& group)
{
	API_OverrideRuleGroup record { group, {} };
	GS::Array<API_Guid> rules;
	EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleGroup (record, &rules), NoError);
	return rules;
}

// Depends on the group order: it finds the renovation group in the fresh sample project, but
// another one once the groups are reordered.
API_Guid FirstGroup ()
{
	GS::Array<API_Guid> groups;
	EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleGroupList (groups), NoError);
	return groups.IsEmpty () ? APINULLGuid : groups[0];
}

// Reads each combination by guid, because the list holds no names. A null guid means that no
// combination has the name, which the tests also use to show that nothing was created.
API_Guid CombinationNamed (const GS::UniString& name)
{
	GS::Array<API_Guid> combinations;
	ACAPI_GraphicalOverride_GetOverrideCombinationList (combinations);
	for (const API_Guid& guid : combinations) {
		API_OverrideCombination combination { guid, {} };
		if (ACAPI_GraphicalOverride_GetOverrideCombination (combination) == NoError && combination.name == name)
			return guid;
	}
	return APINULLGuid;
}

// The create call writes the new guid into the record it is given, and that guid is the group's
// only handle from then on.
API_Guid NewGroup (const char* name)
{
	API_OverrideRuleGroup group { APINULLGuid, name };
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group), NoError);
	return group.guid;
}

// Only the name is set, so the rule is stored from an empty criterion and an empty style.
API_Guid NewRule (const API_Guid& group, const char* name)
{
	API_OverrideRule rule {};
	rule.name = name;
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRule (rule, group), NoError);
	return rule.guid;
}

TEST_F (GraphicOverrideRulesStandInTest, TheBuiltInRenovationRulesAndCombinationCannotBeChanged)
{
	const API_Guid renovation = FirstGroup ();
	const GS::Array<API_Guid> builtIn = Rules (renovation);
	ASSERT_EQ (builtIn.GetSize (), 3u);
	const API_Guid colors = CombinationNamed ("Renovation Colors");
	GS::Array<API_Guid> combined;
	API_OverrideCombination combination { colors, {} };
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideCombination (combination, &combined), NoError);
	// The comparison covers the order too: the combination lists the three rules just as their
	// group does.
	EXPECT_EQ (combined, builtIn);

	API_OverrideRule rule {};
	rule.guid = builtIn[0];
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleById (rule), NoError);
	EXPECT_EQ (rule.name, "Renovation - Existing");
	EXPECT_TRUE (rule.style.surface.HasValue () && rule.style.surface.Get ().Is<API_RGBColor> ());
	// A group that can take rules, so the refused move below is due to the built-in rule and not
	// to its target.
	const API_Guid mine = NewGroup ("Mine");
	// The record was filled by the getter and differs only in its name, so the refusal cannot come
	// from a bad guid or a missing field.
	rule.name = "Renamed";
	EXPECT_EQ (ACAPI_GraphicalOverride_ChangeOverrideRule (rule), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ACAPI_GraphicalOverride_DeleteOverrideRule (builtIn[0]), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ACAPI_GraphicalOverride_MoveOverrideRule (builtIn[0], mine), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (renovation), APIERR_NOACCESSRIGHT);
	combination.name = "Mine";
	EXPECT_EQ (ACAPI_GraphicalOverride_ChangeOverrideCombination (combination), APIERR_NOACCESSRIGHT);
	EXPECT_EQ (ACAPI_GraphicalOverride_DeleteOverrideCombination (colors), APIERR_NOACCESSRIGHT);
	// Reads the group again after the refused calls: a call that returned an error and still moved
	// or deleted a rule would show here.
	EXPECT_EQ (Rules (renovation), builtIn);
	// Reordering the group's rules is no change of the rules.
	EXPECT_EQ (ACAPI_GraphicalOverride_SetOverrideRuleOrder (renovation, { builtIn[2], builtIn[0], builtIn[1] }), NoError);
}

TEST_F (GraphicOverrideRulesStandInTest, NamesAreRefusedWhenEmptyOrTakenAndRulesWhenUnknown)
{
	const API_Guid group = NewGroup ("Fire");
	API_OverrideRuleGroup taken { APINULLGuid, "Fire" };
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (taken), APIERR_NAMEALREADYUSED);
	API_OverrideRuleGroup empty { APINULLGuid, "" };
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (empty), APIERR_BADNAME);

	const API_Guid wall = NewRule (group, "Walls");
	API_OverrideRule again {};
	again.name = "Renovation - New";	// a built-in rule's name, in another group
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRule (again, group), APIERR_NAMEALREADYUSED);
	again.name = "";
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRule (again, group), APIERR_BADNAME);
	API_OverrideRule stored {};
	stored.guid = wall;
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleById (stored), NoError);
	EXPECT_TRUE (stored.criterionXML.Contains ("ModelElementCriterion")) << "an empty criterion applies to every model element";

	API_OverrideCombination combination { APINULLGuid, "Fire Plan" };
	// The second guid exists but belongs to a group, not a rule. One bad entry refuses the whole
	// list although the first is valid, and the next check shows that no combination was left
	// behind.
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideCombination (combination, { wall, group }), APIERR_BADID);
	EXPECT_EQ (CombinationNamed ("Fire Plan"), APINULLGuid);
	API_OverrideCombination existing { APINULLGuid, "No Overrides" };
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideCombination (existing, { wall }), APIERR_NAMEALREADYUSED);
	// The same name now works, because the refused attempt did not reserve it.
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideCombination (combination, { wall }), NoError);
	EXPECT_EQ (ACAPI_GraphicalOverride_SetOverrideRuleOrder (group, {}), APIERR_BADPARS) << "an order must list every rule";
}

TEST_F (GraphicOverrideRulesStandInTest, DeletionsTakeRulesOutOfCombinationsAndCombinationsOutOfWindows)
{
	const API_Guid group = NewGroup ("Fire");
	const API_Guid first = NewRule (group, "First");
	const API_Guid second = NewRule (group, "Second");
	API_OverrideCombination combination { APINULLGuid, "Fire Plan" };
	// The rules go in against their order of creation, and the combination is applied to the
	// window so that its deletion further down has something to take away.
	ASSERT_EQ (ACAPI_GraphicalOverride_CreateOverrideCombination (combination, { second, first }), NoError);
	ASSERT_EQ (acstub::ApplyOverrideCombinationAsUser (combination.guid), NoError);

	ASSERT_EQ (ACAPI_GraphicalOverride_DeleteOverrideRule (second), NoError);
	GS::Array<API_Guid> rules;
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideCombination (combination, &rules), NoError);
	EXPECT_EQ (rules, GS::Array<API_Guid> ({ first }));
	ASSERT_EQ (ACAPI_GraphicalOverride_DeleteOverrideRuleGroup (group), NoError);
	// The array still holds the first rule from the read above, so finding it empty also shows
	// that the call replaces the contents instead of adding to them.
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideCombination (combination, &rules), NoError);
	EXPECT_TRUE (rules.IsEmpty ());
	// The rule was deleted only through its group, so its guid must be unknown now.
	API_OverrideRule gone {};
	gone.guid = first;
	EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleById (gone), APIERR_BADID);

	ASSERT_EQ (ACAPI_GraphicalOverride_DeleteOverrideCombination (combination.guid), NoError);
	// The window goes back to what new windows apply.
	API_Guid applied;
	ASSERT_EQ (ACAPI_GraphicalOverride_GetActualOverrideCombination (applied), NoError);
	EXPECT_EQ (applied, CombinationNamed ("No Overrides"));
}

TEST_F (GraphicOverrideRulesStandInTest, MovesKeepTheOrderAndTheProjectFileKeepsItAll)
{
	const API_Guid from = NewGroup ("From");
	const API_Guid to = NewGroup ("To");
	const API_Guid a = NewRule (from, "A");
	const API_Guid b = NewRule (from, "B");
	const API_Guid c = NewRule (to, "C");
	EXPECT_EQ (ACAPI_GraphicalOverride_MoveOverrideRule (a, to, &b), APIERR_BADID) << "the front rule must be in the target";
	// The rule lands before the one pointed to: the target held C, and after the move it holds B,
	// C. The refused move above left A where it was.
	ASSERT_EQ (ACAPI_GraphicalOverride_MoveOverrideRule (b, to, &c), NoError);
	EXPECT_EQ (Rules (to), GS::Array<API_Guid> ({ b, c }));
	EXPECT_EQ (Rules (from), GS::Array<API_Guid> ({ a }));
	const API_Guid renovation = FirstGroup ();
	// Puts a group of the test's own in front of the built-in one, so the order after reopening
	// cannot be mistaken for the default order.
	ASSERT_EQ (ACAPI_GraphicalOverride_SetOverrideRuleGroupOrder ({ to, renovation, from }), NoError);

	const std::string saved = acstub::SaveProjectText ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	EXPECT_EQ (FirstGroup (), to);
	EXPECT_EQ (Rules (to), GS::Array<API_Guid> ({ b, c }));
	// Saving the reopened project must give the same text again, which also covers what the checks
	// above do not read.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

TEST_F (GraphicOverrideRulesStandInTest, AnUndoTakesBackTheStepsRulesAndGroups)
{
	API_Guid group = APINULLGuid;
	ASSERT_EQ (InStep ([&] {
		group = NewGroup ("Fire");
		NewRule (group, "Walls");
		return NoError;
	}), NoError);
	ASSERT_EQ (Rules (group).GetSize (), 1u);
	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	API_OverrideRuleGroup record { group, {} };
	EXPECT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleGroup (record), APIERR_BADID);
	GS::Array<API_Guid> rules;
	ASSERT_EQ (ACAPI_GraphicalOverride_GetOverrideRuleList (rules), NoError);
	// The three built-in rules remain; a fourth would be the rule made in the undone step.
	EXPECT_EQ (rules.GetSize (), 3u);
}

TEST_F (GraphicOverrideRulesStandInTest, EveryCallTakesInjectedFaultsAndIsLogged)
{
	acstub::InjectFault ("ACAPI_GraphicalOverride_CreateOverrideRuleGroup", APIERR_GENERAL);
	API_OverrideRuleGroup group { APINULLGuid, "Fire" };
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group), APIERR_GENERAL);
	// A failed create leaves the guid null, so the same record can be used for the next attempt.
	EXPECT_EQ (group.guid, APINULLGuid);
	// Clearing the log here makes the count of one below cover the second call alone. That call
	// succeeds, so the injected fault was used up by the first.
	acstub::ClearCallLog ();
	EXPECT_EQ (ACAPI_GraphicalOverride_CreateOverrideRuleGroup (group), NoError);
	const auto calls = acstub::GetCalls ("ACAPI_GraphicalOverride_CreateOverrideRuleGroup");
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_EQ (calls[0].key, "Fire");
}

}
