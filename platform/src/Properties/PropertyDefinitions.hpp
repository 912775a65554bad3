// The property definitions of the open project: the built-in ones every project has, then the
// project's own. Internal to acplatform; callers hold the session lock.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

// Every definition, built-in ones first, each in its order.
std::vector<PropertyDefinitionData> AllPropertyDefinitions (const ProjectState& project);

// Whether the definition applies to elements of the type (no types listed: to every type).
bool IsAvailableFor (const PropertyDefinitionData& definition, API_ElemTypeID type);

}
