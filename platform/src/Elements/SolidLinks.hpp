// The solid element links between elements. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Drops every solid link the element takes part in, as target or as operator.
void ForgetSolidLinksOf (ProjectState& project, const API_Guid& guid);

}
