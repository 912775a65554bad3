// Named commands without an undo entry (ACAPI_CallCommand).
#include "Core/ProjectState.hpp"

#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"

using namespace acstub::model;

GSErrCode ACAPI_CallCommand (const GS::UniString& commandName, const std::function<GSErrCode ()>& command)
{
	if (GSErrCode err = acstub::Call ("ACAPI_CallCommand", commandName.ToUTF8 ()))
		return err;
	if (!command)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	{
		Lock lock (session.mutex);
		++session.commandDepth;
		// The model is about to change outside the journal: a redo would bring back a project without it.
		session.redoHistory.clear ();
	}
	struct DepthGuard {
		Session& session;
		~DepthGuard ()
		{
			Lock lock (session.mutex);
			--session.commandDepth;
		}
	} guard { session };
	return command ();
}
