// The object interfaces' shared machinery in the stand-in: results, ids, the modifier's finalize
// and the undoable and not undoable scopes that run modifiers, with their refusals.
#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/ModifierBase.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"

#include <gtest/gtest.h>

namespace {

// Counts its applications and answers what the test asks of it.
class CountingModifier : public ACAPI::ModifierBase {
public:
	// Counts calls of Apply, including those that answer an error.
	int          applied = 0;
	ACAPI::Result<void> answer = ACAPI::Ok ();

protected:
	// Reached through FinalizeModification, so the count tells whether a finalize got as far as
	// the model.
	ACAPI::Result<void> Apply () override
	{
		++applied;
		return answer;
	}
};

// An object whose liveness the test decides.
class ProbeObject : public ACAPI::ObjectBase {
public:
	// NoError means the object is alive; any other code is what the liveness check answers.
	GSErrCode gone = NoError;
	GSErrCode CheckAlive () const override { return gone; }
};

class ObjectAPIStandInTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		acstub::ResetProject ();
	}
	void TearDown () override { acstub::ResetStandIn (); }

	// Marks the steps whose result is an error, so one comparison covers the title, the order and
	// the outcome.
	static std::vector<std::string> StepTitles ()
	{
		std::vector<std::string> titles;
		for (const acstub::UndoStepRecord& step : acstub::GetUndoSteps ())
			titles.push_back (step.title + (step.result != NoError ? " (rolled back)" : ""));
		return titles;
	}
};

TEST_F (ObjectAPIStandInTest, ResultHoldsAValueOrAnErrorAndRefusesTheWrongUnwrap)
{
	ACAPI::Result<int> value (7);
	EXPECT_TRUE (value.IsOk ());
	EXPECT_EQ (value.Unwrap (), 7);
	// Unwrapping the side that is not held throws instead of returning a made-up value.
	EXPECT_THROW (value.UnwrapErr (), std::logic_error);

	ACAPI::Result<int> error (ACAPI::Error { APIERR_BADID, "The object does not exist." });
	EXPECT_TRUE (error.IsErr ());
	EXPECT_EQ (error.UnwrapErr ().code, APIERR_BADID);
	EXPECT_EQ (error.UnwrapErr ().text, GS::UniString ("The object does not exist."));
	EXPECT_THROW (error.Unwrap (), std::logic_error);

	ACAPI::Result<void> done = ACAPI::Ok ();
	EXPECT_TRUE (done.IsOk ());
	EXPECT_TRUE (ACAPI::Result<void> (ACAPI::Error { APIERR_GENERAL, "x" }).IsErr ());
}

TEST_F (ObjectAPIStandInTest, UniqueIdKeepsGuidAndTokenAndTheTokenIsTheAddOnsOwn)
{
	const API_Guid guid = APIGuidFromString ("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
	const ACAPI::UniqueID id (guid, ACAPI_GetToken ());
	EXPECT_EQ (id.GetAPIGuid (), guid);
	// The id also gives its guid as a GS::Guid; converting it back must lose nothing.
	EXPECT_EQ (GSGuid2APIGuid (id.GetGuid ()), guid);
	EXPECT_EQ (id.GetToken (), ACAPI_GetToken ());
	EXPECT_NE (ACAPI_GetToken (), API_Token {});
}

TEST_F (ObjectAPIStandInTest, FinalizeAppliesOnceInATitledStep)
{
	CountingModifier modifier;
	ProbeObject object;
	// The body is empty, so the one application counted below comes from the scope finalizing the
	// modifier itself.
	const ACAPI::Result<void> result = ACAPI::ExecuteUndoableScope ([] (CountingModifier&) {}, modifier, object, "Change Things");
	EXPECT_TRUE (result.IsOk ());
	EXPECT_EQ (modifier.applied, 1);
	// A second finalize does nothing: no further application, no further step and, as the last
	// check shows, no further recorded call.
	modifier.FinalizeModification ();
	EXPECT_EQ (modifier.applied, 1);
	EXPECT_EQ (StepTitles (), std::vector<std::string> { "Change Things" });
	EXPECT_EQ (acstub::GetCalls ("ACAPI::CallUndoableModifier").size (), 1u);
	EXPECT_EQ (acstub::GetCalls ("ACAPI::ModifierBase::FinalizeModification").size (), 1u);
}

TEST_F (ObjectAPIStandInTest, RefusedScopesDoNotRunTheirBody)
{
	struct Case {
		const char* name;
		const char* function;	// the call refused; null: the object is gone
		GSErrCode   code;
	};
	// The refusal comes from the modifier call, from the undoable command that it uses, or from
	// the object's own liveness check.
	for (const Case& c : { Case { "refused modifier call", "ACAPI::CallUndoableModifier", APIERR_REFUSEDCMD },
						   Case { "refused undoable command", "ACAPI_CallUndoableCommand", APIERR_NEEDSUNDOSCOPE },
						   Case { "stale object", nullptr, APIERR_BADID } }) {
		SCOPED_TRACE (c.name);
		// A fault left from the previous case would otherwise refuse this one too and hide its own
		// cause.
		acstub::ClearFaults ();
		ProbeObject object;
		if (c.function != nullptr)
			acstub::InjectFault (c.function, c.code);
		else
			object.gone = c.code;
		bool ran = false;
		const ACAPI::Result<void> result = ACAPI::CallUndoableModifier ([&] { ran = true; return NoError; }, object, "Never");
		ASSERT_TRUE (result.IsErr ());
		EXPECT_EQ (result.UnwrapErr ().code, c.code);
		EXPECT_FALSE (result.UnwrapErr ().text.IsEmpty ());
		// The body must not start at all, since changes made before a refusal would have no step
		// to undo them.
		EXPECT_FALSE (ran);
	}
	EXPECT_TRUE (StepTitles ().empty ());
}

TEST_F (ObjectAPIStandInTest, ARefusedFinalizeFailsAndRollsBackTheStep)
{
	for (bool injected : { true, false }) {
		SCOPED_TRACE (injected ? "injected refusal" : "the model refuses");
		acstub::ClearFaults ();
		CountingModifier modifier;
		if (injected)
			acstub::InjectFault ("ACAPI::ModifierBase::FinalizeModification", APIERR_NOACCESSRIGHT);
		else
			modifier.answer = ACAPI::Error { APIERR_NOACCESSRIGHT, "Not yours." };
		ProbeObject object;
		const ACAPI::Result<void> result = ACAPI::ExecuteUndoableScope ([] (CountingModifier&) {}, modifier, object, "Refused");
		ASSERT_TRUE (result.IsErr ());
		EXPECT_EQ (result.UnwrapErr ().code, APIERR_NOACCESSRIGHT);
		// The injected fault stops the finalize before Apply, giving 0; in the other case Apply
		// runs once and its own answer is the refusal, giving 1.
		EXPECT_EQ (modifier.applied, injected ? 0 : 1);
		ASSERT_FALSE (acstub::GetUndoSteps ().empty ());
		// The step stays in the list with the error as its result, which is what StepTitles shows
		// as rolled back.
		EXPECT_EQ (acstub::GetUndoSteps ().back ().result, APIERR_NOACCESSRIGHT);
	}
}

TEST_F (ObjectAPIStandInTest, ABodyErrorIsAnsweredWithItsCode)
{
	ProbeObject object;
	// The body answers a plain error code, which has to come back wrapped in a Result with the
	// code unchanged.
	const ACAPI::Result<void> result = ACAPI::CallUndoableModifier ([] { return APIERR_BADPARS; }, object, "Failing");
	ASSERT_TRUE (result.IsErr ());
	EXPECT_EQ (result.UnwrapErr ().code, APIERR_BADPARS);
	EXPECT_EQ (StepTitles (), std::vector<std::string> { "Failing (rolled back)" });
}

TEST_F (ObjectAPIStandInTest, NotUndoableScopeRunsWithoutAStep)
{
	CountingModifier modifier;
	const ACAPI::Result<void> result = ACAPI::CallNotUndoableModifier ([&] {
		// The body finalizes the modifier itself, because this call is given no modifier that it
		// could finalize.
		modifier.FinalizeModification ();
		return NoError;
	});
	EXPECT_TRUE (result.IsOk ());
	EXPECT_EQ (modifier.applied, 1);
	EXPECT_TRUE (StepTitles ().empty ());

	// The undo list is already checked, so the fault affects only the second call, whose body must
	// not run.
	acstub::InjectFault ("ACAPI::CallNotUndoableModifier", APIERR_GENERAL);
	bool ran = false;
	EXPECT_TRUE (ACAPI::CallNotUndoableModifier ([&] { ran = true; return NoError; }).IsErr ());
	EXPECT_FALSE (ran);
}

}
