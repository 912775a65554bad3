// The load groups, cases and combinations of the stand-in: calls take the add-on's token, changes
// need an undoable step and roll back with it, a case needs a live group and a factor a live case,
// deleting cascades to what depends on it, and the project file keeps every record as it was.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIAnalytical.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tests build their data from the static helpers, and each creation runs in a step of its own.
// The order of the helper calls is thus the order of the undo steps. The fixture keeps no guids
// itself; the helpers return them.
class AnalyticalLoadDataStandInTest : public ::testing::Test {
protected:
	AnalyticalLoadDataStandInTest ()
	{
		acstub::ResetStandIn ();
		// Switched on after the reset and before any data is made, so the checks cover everything
		// the test does.
		acstub::SetModelChecks (true);
	}
	~AnalyticalLoadDataStandInTest () override
	{
		EXPECT_TRUE (acstub::TakeModelCheckFailures ().empty ());
		acstub::ResetStandIn ();
	}

	// Hands back the body's error as the command's result, which is what lets a test expect a
	// particular refusal through it.
	static GSErrCode InStep (const std::function<GSErrCode ()>& body) { return ACAPI_CallUndoableCommand ("Load data", body); }

	static API_Guid Group (const char* name)
	{
		API_AnalyticalLoadGroup group;
		group.name = name;
		EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadGroup (ACAPI_GetToken (), group); }), NoError);
		// The guid is filled in by the create call, so the record has to be the same object that
		// was passed to it.
		return group.guid;
	}

	static API_Guid Case (const API_Guid& group, const char* name)
	{
		API_AnalyticalLoadCase loadCase;
		loadCase.name = name;
		loadCase.loadGroupGuid = group;
		EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCase (ACAPI_GetToken (), loadCase); }), NoError);
		return loadCase.guid;
	}

	// Leaves the optional factor field unset; only the multiplier is given. The file test sets the
	// other one itself.
	static API_AnalyticalLoadFactor Factor (const API_Guid& loadCase, double multiplier)
	{
		API_AnalyticalLoadFactor factor;
		factor.loadCaseGuid = loadCase;
		factor.multiplier = multiplier;
		return factor;
	}

	// An empty list is accepted and makes a combination without factors, to which cases can be
	// added later.
	static API_Guid Combination (const std::vector<API_AnalyticalLoadFactor>& factors)
	{
		API_AnalyticalLoadCombination combination;
		combination.name = "C";
		for (const API_AnalyticalLoadFactor& factor : factors)
			combination.loadFactors.Push (factor);
		EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCombination (ACAPI_GetToken (), combination); }), NoError);
		return combination.guid;
	}

	// Keeps the order in which the factors are stored, so comparing the result checks the order as
	// well as the contents.
	static std::vector<API_Guid> CasesOf (const API_Guid& combination)
	{
		API_AnalyticalLoadCombination record;
		EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadCombination (ACAPI_GetToken (), combination, record), NoError);
		std::vector<API_Guid> cases;
		for (const API_AnalyticalLoadFactor& factor : record.loadFactors)
			cases.push_back (factor.loadCaseGuid);
		return cases;
	}

	// The project file's load data: what an undo must put back exactly (the project stamp moves on).
	static std::string LoadDataText ()
	{
		const std::string text = acstub::SaveProjectText ();
		const size_t begin = text.find ("\"analyticalLoadData\"");
		// The section ends at the first closing brace that stands one tab in. Deeper braces have
		// more tabs before them and do not match. If the key is missing, the answer is an empty
		// string; if no such brace follows, the text runs to the end of the file.
		return begin == std::string::npos ? std::string () : text.substr (begin, text.find ("\n\t}", begin) - begin);
	}

	static std::vector<API_Guid> AllCases ()
	{
		GS::Array<API_Guid> guids;
		EXPECT_EQ (ACAPI_Analytical_GetAllAnalyticalLoadCases (ACAPI_GetToken (), guids), NoError);
		return std::vector<API_Guid> (guids.begin (), guids.end ());
	}
};

TEST_F (AnalyticalLoadDataStandInTest, CallsNeedTheTokenAndChangesAStep)
{
	GS::Array<API_Guid> guids;
	// Reading needs the token but no step. The checks that follow separate the two conditions:
	// first the right token without a step, then a step without the token.
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (API_Token {}, guids), APIERR_BADPARS);
	API_AnalyticalLoadGroup group;
	EXPECT_EQ (ACAPI_Analytical_CreateAnalyticalLoadGroup (ACAPI_GetToken (), group), APIERR_NEEDSUNDOSCOPE);
	EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadGroup (API_Token {}, group); }), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (ACAPI_GetToken (), guids), NoError);
	// Neither of the refused creations may have left a group behind.
	EXPECT_TRUE (guids.IsEmpty ());
}

TEST_F (AnalyticalLoadDataStandInTest, RecordsNeedWhatTheyReferTo)
{
	const API_Guid group = Group ("G");
	const API_Guid loadCase = Case (group, "A");
	API_AnalyticalLoadCase orphan;
	// The guid belongs to a live record of the wrong kind, a case where a group is wanted. This is
	// a stricter test than an unknown guid, as a lookup across all records would find it.
	orphan.loadGroupGuid = loadCase;
	EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCase (ACAPI_GetToken (), orphan); }), APIERR_BADID);
	API_AnalyticalLoadCombination combination;
	combination.loadFactors.Push (Factor (group, 1.0));
	EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCombination (ACAPI_GetToken (), combination); }), APIERR_BADID);
	const API_Guid made = Combination ({});
	EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_AddLoadCaseToLoadCombination (ACAPI_GetToken (), Factor (group, 1.0), made); }), APIERR_BADID);
	// The same mix-up in a deletion: a case's guid must not delete the case by way of the group
	// call, and the list below shows it is still there.
	EXPECT_EQ (InStep ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadGroup (ACAPI_GetToken (), loadCase); }), APIERR_BADID);
	EXPECT_EQ (AllCases (), std::vector<API_Guid> { loadCase });
}

TEST_F (AnalyticalLoadDataStandInTest, AddingACaseAgainReplacesItsFactor)
{
	const API_Guid group = Group ("G");
	const API_Guid a = Case (group, "A");
	const API_Guid b = Case (group, "B");
	const API_Guid combination = Combination ({ Factor (a, 1.0) });
	// Both additions share one step, and the second runs only if the first succeeded, so the first
	// error is the one reported.
	EXPECT_EQ (InStep ([&] {
				   GSErrCode err = ACAPI_Analytical_AddLoadCaseToLoadCombination (ACAPI_GetToken (), Factor (b, 2.0), combination);
				   return err != NoError ? err : ACAPI_Analytical_AddLoadCaseToLoadCombination (ACAPI_GetToken (), Factor (a, 3.0), combination);
			   }),
			   NoError);
	API_AnalyticalLoadCombination record;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLoadCombination (ACAPI_GetToken (), combination, record), NoError);
	// The combination starts with a at 1.0, gains b at 2.0 and is then given a again at 3.0. That
	// makes two factors and not three, and a keeps its first place with the new multiplier.
	ASSERT_EQ (record.loadFactors.GetSize (), 2u);
	EXPECT_EQ (record.loadFactors[0].loadCaseGuid, a);
	EXPECT_EQ (record.loadFactors[0].multiplier, 3.0);
	EXPECT_EQ (record.loadFactors[1].loadCaseGuid, b);
}

TEST_F (AnalyticalLoadDataStandInTest, DeletingCascadesAndUndoBringsEverythingBack)
{
	const API_Guid kept = Group ("Kept");
	const API_Guid gone = Group ("Gone");
	const API_Guid a = Case (gone, "A");
	const API_Guid b = Case (gone, "B");
	const API_Guid c = Case (kept, "C");
	// The case that stays sits between the two that go. The deletion has to take out the first and
	// the last factor, and the undo has to put them back in their old places and not at the end.
	const API_Guid combination = Combination ({ Factor (a, 1.0), Factor (c, 1.0), Factor (b, 1.0) });
	const std::string before = LoadDataText ();

	ASSERT_EQ (InStep ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadGroup (ACAPI_GetToken (), gone); }), NoError);
	EXPECT_EQ (AllCases (), std::vector<API_Guid> { c });
	// The combination itself survives; it only loses the factors of the deleted cases.
	EXPECT_EQ (CasesOf (combination), std::vector<API_Guid> { c });
	GS::Array<API_Guid> groups;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLoadGroups (ACAPI_GetToken (), groups), NoError);
	EXPECT_EQ (std::vector<API_Guid> (groups.begin (), groups.end ()), std::vector<API_Guid> { kept });

	std::string title;
	ASSERT_EQ (acstub::UndoLastStep (title), NoError);
	EXPECT_EQ (CasesOf (combination), (std::vector<API_Guid> { a, c, b }));
	// Comparing the file's text also covers names and multipliers, which the list of cases does
	// not show.
	EXPECT_EQ (LoadDataText (), before);

	// Deleting a single case leaves its group alone and drops just its own factor, so a and b
	// remain in their order.
	ASSERT_EQ (InStep ([&] { return ACAPI_Analytical_DeleteAnalyticalLoadCase (ACAPI_GetToken (), c); }), NoError);
	EXPECT_EQ (CasesOf (combination), (std::vector<API_Guid> { a, b }));
}

TEST_F (AnalyticalLoadDataStandInTest, TheProjectFileKeepsEveryRecord)
{
	const API_Guid group = Group ("G");
	API_AnalyticalLoadCase loadCase;
	loadCase.name = "Snow";
	loadCase.loadGroupGuid = group;
	loadCase.loadType = static_cast<API_AnalyticalLoadCaseLoadType> (40);	// no name: still stored
	// The duration is optional, and a set value must come back as set; HasValue is checked before
	// Get further down.
	loadCase.duration = API_AnalyticalLoadCase_ShortDuration;
	ASSERT_EQ (InStep ([&] { return ACAPI_Analytical_CreateAnalyticalLoadCase (ACAPI_GetToken (), loadCase); }), NoError);
	API_AnalyticalLoadFactor factor = Factor (loadCase.guid, 1.5);
	factor.factor = 0.7;
	const API_Guid combination = Combination ({ factor });

	const std::string saved = acstub::SaveProjectText ();
	acstub::ResetStandIn ();
	ASSERT_EQ (acstub::OpenProjectText (saved), "");
	// Saving what was just opened must give the same text, which catches a field that is written
	// but not read.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
	API_AnalyticalLoadCase read;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLoadCase (ACAPI_GetToken (), loadCase.guid, read), NoError);
	EXPECT_EQ (static_cast<int> (read.loadType), 40);
	ASSERT_TRUE (read.duration.HasValue ());
	EXPECT_EQ (read.duration.Get (), API_AnalyticalLoadCase_ShortDuration);
	API_AnalyticalLoadCombination record;
	ASSERT_EQ (ACAPI_Analytical_GetAnalyticalLoadCombination (ACAPI_GetToken (), combination, record), NoError);
	ASSERT_EQ (record.loadFactors.GetSize (), 1u);
	EXPECT_EQ (record.loadFactors[0].factor.Get (), 0.7);

	// A case whose group is not in the file does not read, and the open project stays.
	std::string broken = saved;
	const size_t at = broken.find ("\"group\": \"");
	ASSERT_NE (at, std::string::npos);
	// The searched text is 10 characters long, so at + 10 is the first character of the guid. The
	// 8 characters replaced are the guid's first block; its length stays the same and only the
	// reference breaks.
	broken.replace (at + 10, 8, "00000000");
	EXPECT_NE (acstub::OpenProjectText (broken), "");
	// The file must be checked before it takes the place of the open project. A partly read file
	// would show up here as a different text.
	EXPECT_EQ (acstub::SaveProjectText (), saved);
}

}
