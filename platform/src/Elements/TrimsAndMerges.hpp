// The trims and merges between construction elements. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Drops every trim and merge the element takes part in: neither outlives its elements.
void ForgetTrimsAndMergesOf (ProjectState& project, const API_Guid& guid);

}
