// Undoable steps: the body runs at once; its code is the step's answer, and a body that answers
// an error is rolled back so that the project is as it was before the step.
#pragma once

#include "GSRoot/Definitions.hpp"

#include <functional>

namespace GS {
class UniString;
}

GSErrCode ACAPI_CallUndoableCommand (const GS::UniString& undoString, const std::function<GSErrCode ()>& command);
