// An element's values in the project's element categories, as the drawing reads them. Internal to
// acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include "ACAPI/APIDrawingPrimitives.hpp"

namespace acstub::model {

// The element's Renovation Status as the drawing primitives carry it; Undefined when the element
// has none.
API_RenovationStatusType RenovationStatusOf (const ProjectState& project, const ElementData& element);

}
