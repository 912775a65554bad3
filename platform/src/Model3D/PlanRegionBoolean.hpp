// The difference and intersection of plan regions, as the body cuts make them in the planes of
// faces. Internal to acplatform.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

#include <vector>

namespace acstub::model {

enum class RegionOperation { Difference, Intersection };

// region is one outline followed by its holes; other any loops, outlines counter-clockwise and holes
// clockwise. The regions of region less other, or of what both cover, each its outline
// (counter-clockwise) followed by its holes (clockwise).
std::vector<std::vector<std::vector<API_Coord>>> CombinePlanRegions (const std::vector<std::vector<API_Coord>>& region,
																	 const std::vector<std::vector<API_Coord>>& other, RegionOperation operation);

}
