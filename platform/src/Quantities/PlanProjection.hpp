// What a set of faces covers seen from above. Internal to acplatform.
#pragma once

#include "ACAPI/APIValueTypes.hpp"

#include <vector>

namespace acstub::model {

// A face in plan: its outline, then its holes (each loop's corners once, either way round).
using PlanFace = std::vector<std::vector<API_Coord>>;

struct PlanCover {
	double area = 0.0;
	double perimeter = 0.0;
};

// The area and the boundary length of the union of the faces' plan projections. Faces seen edge
// on cover nothing.
PlanCover PlanCoverOf (const std::vector<PlanFace>& faces);

}
