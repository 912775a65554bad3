// What a new element takes from its tool's settings that domains above the element store keep
// (the Classifications domain: the tool default's classification items). Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Runs once the new element is stored, before its event is queued.
using NewElementTaker = void (*) (ProjectState& project, const API_Elem_Head& header);

// Added once by a domain during static initialization.
void AddNewElementTaker (NewElementTaker taker);
void GiveNewElementItsToolSettings (ProjectState& project, const API_Elem_Head& header);

}
