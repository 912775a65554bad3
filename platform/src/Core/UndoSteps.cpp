// Undoable steps: the project is copied before the body runs and put back when the body fails.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

using namespace acstub::model;

namespace {

// Ends the step on every way out of the body, exceptions included.
class StepScope {
public:
	explicit StepScope (Session& session) : session (session)
	{
		Lock lock (session.mutex);
		before = session.project;
		++session.undoDepth;
	}

	void Finish (const GS::UniString& title, GSErrCode result)
	{
		Lock lock (session.mutex);
		--session.undoDepth;
		finished = true;
		if (result != NoError)
			RollBack ();
		session.undoSteps.push_back ({ title.ToUTF8 (), result });
	}

	~StepScope ()
	{
		if (finished)
			return;
		Lock lock (session.mutex);
		--session.undoDepth;
		RollBack ();
	}

private:
	void RollBack ()
	{
		session.project = std::move (before);
		session.pendingEvents.clear ();
		if (!IsNullGuid (session.currentDatabase) && FindDatabase (session.project, session.currentDatabase) == nullptr) {
			session.currentDatabase = APINULLGuid;
			session.currentType = APIWind_FloorPlanID;
		}
	}

	Session&     session;
	ProjectState before;
	bool         finished = false;
};

}

GSErrCode ACAPI_CallUndoableCommand (const GS::UniString& undoString, const std::function<GSErrCode ()>& command)
{
	if (GSErrCode err = acstub::Call ("ACAPI_CallUndoableCommand", undoString.ToUTF8 ()))
		return err;
	if (!command)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	bool nested = false;
	{
		Lock lock (session.mutex);
		nested = InUndoScope (session);
	}
	if (nested)
		return command ();		// a step inside a step is part of the outer one
	GSErrCode result = NoError;
	{
		StepScope step (session);
		result = command ();
		step.Finish (undoString, result);
	}
	DeliverPendingEvents ();
	return result;
}
