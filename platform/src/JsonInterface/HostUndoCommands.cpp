// "Host." command for the user's Undo of the last undoable step.
#include "JsonInterface/JsonRequest.hpp"

#include "ACAPI/APIErrors.hpp"

#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

Json UndoAsUser (const Json&)
{
	std::string title;
	if (GSErrCode err = UndoLastStep (title); err != NoError)
		throw RequestError { err, err == APIERR_NOTDONE ? "There is nothing to undo." : "Undo is not possible while an undoable step runs." };
	return { { "undone", title } };
}

}

std::vector<CommandRow> HostUndoCommandRows ()
{
	return {
		{ "Host.Undo", UndoAsUser,
		  "Undoes the last undoable step as the user's Undo does: the model is put back as it was before the step. Answers the step's title.",
		  {} },
	};
}

}
