// Dragging, rotating and mirroring elements, for the add-on's edit call and the user's own drag
// alike: one path, one gate. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include "ACAPI/APIElementEdit.hpp"

#include <vector>

namespace acstub::model {

// The edit of the elements (external elements included) inside the running undoable step: all
// of them or, on the first refusal, none.
GSErrCode EditElements (Session& session, const std::vector<API_Guid>& guids, const API_EditPars& pars);

}
