// The links add-ons record between elements. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Drops every link that starts or ends at the element: a link never outlives either end.
void ForgetLinksOf (ProjectState& project, const API_Guid& guid);

}
