// The parameter script of a part as text: the statements of it that the stand-in runs (value
// lists, locks and parameters derived as a product of two others) read into the rules the
// parameter scripts apply. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Replaces the part's value lists and derived parameters by those its parameter script text says:
//   VALUES "name" 0.5, 1, RANGE [0.2, 2.4], RANGE [0, ) STEP 0, 0.1, CUSTOM
//   VALUES "name" "text", "other text"
//   LOCK "name", "other"
//   target = factor1 * factor2
// Other statements and comments (from "!") are left to GDL; an empty or deleted script clears them.
void ApplyParameterScriptText (LibraryPartData& data);

}
