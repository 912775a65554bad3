// The strokes of the elements' drawings, shared by element previews and window pictures.
// Internal to acplatform; callers hold the session's lock.
#pragma once

#include "Images/ImageRaster.hpp"

#include "Core/ProjectState.hpp"
#include "ACAPI/APIImages.hpp"

#include <vector>

namespace acstub::images {

// The strokes of the element's plan drawing in model coordinates, in its pens' colours.
std::vector<Segment2D> PlanStrokes (const model::ProjectState& project, const model::ElementData& element);

// The colour of the element's contour pen, which its 3D edges are drawn in (black without one).
UInt32 ContourColor (const model::ProjectState& project, const model::ElementData& element);

// The element's preview on white, scaled to fit the image: its plan strokes (2D), or the edges of
// its bodies seen from the south-west (3D) or from the south (section); a body-less element in 3D
// or section leaves the image white.
void DrawElementImage (const model::ProjectState& project, const model::ElementData& element, API_ImageViewID view, NewDisplay::NativeImage& image);

}
