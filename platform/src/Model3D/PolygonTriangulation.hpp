// Triangles of a plan polygon with holes: the holes bridged into the outline, then ears clipped.
// Internal to acplatform.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

#include <array>
#include <vector>

namespace acstub::model {

using PlanTriangle = std::array<API_Coord, 3>;

// contours: the outline first, then the holes, as plain corners (arcs already divided into chords),
// in either orientation. The triangles, each counter-clockwise, cover the outline less the holes;
// none for an outline of no area.
std::vector<PlanTriangle> TriangulateContours (const std::vector<std::vector<API_Coord>>& contours);

}
