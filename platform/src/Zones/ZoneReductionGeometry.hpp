// The polygons that reduce a zone's area, as the zone update and the reductions call find them.
// Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include <vector>

namespace acstub::model {

struct ZoneReductionPolygon {
	short                  type = 0;		// 2 wall, 3 column
	short                  percent = 100;
	std::vector<API_Coord> coords;			// one contour, its last coordinate repeating its first
	std::vector<API_PolyArc> arcs;			// indices from 1 into coords
	double                 area = 0.0;
};

// The walls and columns of the zone's story, as far as they lie inside its outline.
std::vector<ZoneReductionPolygon> ZoneReductionsOf (const ProjectState& project, const ElementData& zone);
// The zone's polygon area less its reductions, each by its percentage.
double ZoneNetArea (const ProjectState& project, const ElementData& zone);

}
