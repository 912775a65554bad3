// Plan regions cut by a convex polygon: what is left of a region outside it, and what of the region
// lies inside it. Holes in roofs and shells are cut this way, wherever they lie on the outline.
// Internal to acplatform.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

#include <vector>

namespace acstub::model {

// One closed loop of a region: outlines counter-clockwise, holes clockwise, each corner once; tags[i]
// names where the edge from corner i to the next came from (the caller's numbers).
struct PlanLoop {
	std::vector<API_Coord> corners;
	std::vector<int>       tags;
};

// The corners as a loop of a region: counter-clockwise as an outline, clockwise as a hole, each
// edge keeping its tag (tags[i] for the edge from corner i; tag past their end).
PlanLoop PlanLoopOf (std::vector<API_Coord> corners, std::vector<int> tags, int tag, bool outline);

// The region (loops that neither cross nor overlap) less the convex counter-clockwise polygon, the
// edges the polygon adds tagged cutTag. Edges of the region on the polygon's edges go where the
// region's inside goes; loops of no area are left out.
std::vector<PlanLoop> PlanRegionOutside (const std::vector<PlanLoop>& region, const std::vector<API_Coord>& convex, int cutTag);
// The part of the region inside the convex counter-clockwise polygon, likewise.
std::vector<PlanLoop> PlanRegionInside (const std::vector<PlanLoop>& region, const std::vector<API_Coord>& convex, int cutTag);

// The loops grouped into polygons: each outline first, then the holes that lie in it (a hole in
// the smallest outline around it). Holes in no outline are dropped.
std::vector<std::vector<PlanLoop>> PlanPolygonsOf (const std::vector<PlanLoop>& loops);

// The area of the loops: outlines count up, holes down.
double PlanRegionArea (const std::vector<PlanLoop>& loops);

}
