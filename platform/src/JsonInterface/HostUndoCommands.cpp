// "Host." commands for the user's Undo and Redo of undoable steps.
#include "JsonInterface/JsonRequest.hpp"

#include "ACAPI/APIErrors.hpp"

#include "StandIn/Project.hpp"

namespace acstub::JsonInterface {

namespace {

// Every path throws, so a caller's line after this call runs only when the step succeeded.
// `nothing` is a complete message, while `verb` starts a sentence: "Undo" with APIERR_REFUSEDCMD
// reads "Undo is not possible while an undoable step runs." Codes other than the two tested count
// as a step that would break the model.
void ThrowRefusal (GSErrCode err, const char* nothing, const char* verb)
{
	if (err == APIERR_NOTDONE)
		throw RequestError { err, nothing };
	if (err == APIERR_REFUSEDCMD)
		throw RequestError { err, std::string (verb) + " is not possible while an undoable step runs." };
	throw RequestError { err, std::string (verb) + " would break the model; the project stays as it was." };
}

Json UndoAsUser (const Json&)
{
	std::string title;
	// The title is filled in by the call and goes into the answer only after NoError.
	if (GSErrCode err = UndoLastStep (title); err != NoError)
		ThrowRefusal (err, "There is nothing to undo.", "Undo");
	return { { "undone", title } };
}

Json RedoAsUser (const Json&)
{
	std::string title;
	if (GSErrCode err = RedoLastStep (title); err != NoError)
		ThrowRefusal (err, "There is nothing to redo.", "Redo");
	return { { "redone", title } };
}

}

std::vector<CommandRow> HostUndoCommandRows ()
{
	return {
		{ "Host.Undo", UndoAsUser,
		  "Undoes the last undoable step as the user's Undo does: the model is put back as it was before the step. Answers the step's title.",
		  {} },
		{ "Host.Redo", RedoAsUser,
		  "Redoes the last undone step as the user's Redo does: the model is taken on to what the step made of it. A step made after the undo leaves nothing to redo. Answers the step's title.",
		  {} },
	};
}

}
