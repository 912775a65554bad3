// The planes of a multi-plane roof in plan: where each pivot edge's plane holds over the
// footprint. The roof's body and its analytical members are built on them. Internal to acplatform.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

#include <vector>

namespace acstub::model {

constexpr double RoofNodeTolerance = 1e-3;	// meters: corners closer than this are one

// The part of subject inside the convex counter-clockwise polygon clip.
std::vector<API_Coord> PlanClipToConvex (std::vector<API_Coord> subject, const std::vector<API_Coord>& clip);
std::vector<API_Coord> PlanCounterClockwise (std::vector<API_Coord> polygon);
// The polygon without repeated corners, corners on a straight run or spikes, counter-clockwise.
std::vector<API_Coord> PlanCleanLoop (std::vector<API_Coord> polygon);

// Where each pivot edge's plane holds over the footprint, the pivot counter-clockwise: over a convex
// pivot where the edge is the nearest; otherwise the edge's face of the pivot's straight skeleton,
// carried out past the edge between its corners' bisectors. Empty when it cannot be resolved.
struct RoofPlaneRegion {
	API_Coord              origin, inward, along;
	std::vector<API_Coord> region;
	std::vector<API_Coord> cell;		// the skeleton face carried out, before the footprint cuts it
};

std::vector<RoofPlaneRegion> RoofPlaneRegionsOf (const std::vector<API_Coord>& pivot, const std::vector<API_Coord>& footprint);

}
