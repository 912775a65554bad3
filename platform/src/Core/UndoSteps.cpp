// Undoable steps: the project is copied before the body runs and put back when the body fails; the
// copy of a step that succeeded is kept for the user's Undo.
#include "Core/ProjectState.hpp"

#include "StandIn/Calls.hpp"

#include <algorithm>

using namespace acstub::model;

namespace {

// The undo depth: steps older than this can no longer be undone, so the kept copies stay bounded.
constexpr size_t MaxUndoSteps = 20;

// Puts a copy of the project back; a current database or window that the copy lacks gives way to the floor plan.
void RestoreProject (Session& session, ProjectState&& project)
{
	session.project = std::move (project);
	if (!IsNullGuid (session.currentDatabase) && FindDatabase (session.project, session.currentDatabase) == nullptr) {
		session.currentDatabase = APINULLGuid;
		session.currentType = APIWind_FloorPlanID;
	}
	DropWindowsOfMissingDatabases (session);
}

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
		session.undoSteps.push_back ({ title.ToUTF8 (), result });
		if (result != NoError) {
			RollBack ();
			return;
		}
		session.undoHistory.push_back ({ title.ToUTF8 (), std::move (before) });
		if (session.undoHistory.size () > MaxUndoSteps)
			session.undoHistory.erase (session.undoHistory.begin ());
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
		RestoreProject (session, std::move (before));
		session.pendingEvents.clear ();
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

namespace acstub {

GSErrCode UndoLastStep (std::string& title)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (InUndoScope (session))
		return APIERR_REFUSEDCMD;
	if (session.undoHistory.empty ())
		return APIERR_NOTDONE;
	UndoableStep step = std::move (session.undoHistory.back ());
	session.undoHistory.pop_back ();
	// The user's undo hands out no stamp twice, so what was made at a stamp (the 3D model) stays
	// told apart from what a change after the undo makes.
	const UInt64 handedOut = session.project.stamp;
	RestoreProject (session, std::move (step.before));
	session.project.stamp = std::max (session.project.stamp, handedOut);
	title = step.title;
	return NoError;
}

}
