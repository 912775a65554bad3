// Undoable steps: the body runs at once; its code is the step's answer, and a body that answers
// an error is rolled back so that the project is as it was before the step.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <functional>

namespace GS {
class UniString;
}

GSErrCode ACAPI_CallUndoableCommand (const GS::UniString& undoString, const std::function<GSErrCode ()>& command);

// Runs the command as a named command that leaves no undo entry: the changes that need no undoable
// step (the folders of the Favorites palette) are allowed in it and stay, also when it answers an
// error; element changes still need an undoable step. What could be redone before is gone.
GSErrCode ACAPI_CallCommand (const GS::UniString& commandName, const std::function<GSErrCode ()>& command);
