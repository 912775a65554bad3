// What a new section shows: the floor-plan outlines of the model elements its band crosses.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

// The floor-plan outlines of a model element (closed contours by their corners; a single point for
// an element placed at one). The Drawing domain, which knows the elements' plan shapes, installs
// the reader; until it does, a section shows nothing.
using PlanOutlineReader = std::vector<std::vector<API_Coord>> (*) (const ProjectState& project, const ElementData& element);
void SetPlanOutlineReader (PlanOutlineReader reader);

}
