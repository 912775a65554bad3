// The strokes of the elements' drawings, shared by element previews and window pictures.
// Internal to acplatform; callers hold the session's lock.
#pragma once

#include "Images/ImageRaster.hpp"

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::images {

// The strokes of the element's plan drawing in model coordinates, in its pens' colours.
std::vector<Segment2D> PlanStrokes (const model::ProjectState& project, const model::ElementData& element);

// The colour of the element's contour pen, which its 3D edges are drawn in (black without one).
UInt32 ContourColor (const model::ProjectState& project, const model::ElementData& element);

}
