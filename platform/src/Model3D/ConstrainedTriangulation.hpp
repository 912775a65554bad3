// A constrained Delaunay triangulation of plan points: the region inside boundary edges, with
// further edges that must be edges of it where they fit. Internal to acplatform.
#pragma once

#include "ACAPI/APIElementMemo.hpp"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace acstub::model {

struct PlanCdtInput {
	std::vector<API_Coord>                 points;
	// The contours of the region (outline and holes, either orientation), edge by edge: a triangle
	// is inside when an odd number of them lies between it and the far outside.
	std::vector<std::pair<UInt32, UInt32>> boundary;
	// Edges the triangulation keeps where they cross no boundary or earlier edge.
	std::vector<std::pair<UInt32, UInt32>> lines;
};

struct PlanCdt {
	// The triangles inside the boundary, counter-clockwise, as point numbers.
	std::vector<std::array<UInt32, 3>> triangles;
	// For each boundary edge the points it runs through, from its start to its end: points that lie
	// on it split it.
	std::vector<std::vector<UInt32>> boundaryRuns;
	// For each point the one kept in its place: points closer than the grid the triangulation
	// rounds to (a 2^24th of the points' extent at the coarsest) are one, the first given.
	std::vector<UInt32> pointOf;
};

// Where the four corners of two neighbouring triangles lie on one circle either diagonal is
// Delaunay. The rule is handed the quad's diagonal (a, b) and its other corners c and d, and
// answers whether the diagonal (c, d) is to be taken instead.
using PlanCdtTieRule = std::function<bool (UInt32 a, UInt32 b, UInt32 c, UInt32 d)>;

// Expected time O(n log n) for n points; each line edge adds the triangles it crosses.
PlanCdt TriangulatePlanPoints (const PlanCdtInput& input, const PlanCdtTieRule& preferOther = {});

}
