// What classification items mean elsewhere in the project: the elements, attributes, tool defaults
// and favorites classified with them, and the property definitions available for them. Internal to
// acplatform; callers hold the session lock.
#pragma once

#include "Core/ProjectState.hpp"

#include <unordered_map>

namespace acstub::model {

// Each item of moves hands what it meant to another (of the store as it is now), or with the null
// guid to none: targets classified with it are classified with the other (in the other's system)
// or unclassified there, and availability lists name the other or lose it.
void MoveClassifiedTargets (ProjectState& project, const std::unordered_map<API_Guid, API_Guid>& moves);

}
