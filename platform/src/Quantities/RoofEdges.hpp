// The edge lengths of a roof from the planes its body is built of. Internal to acplatform.
#pragma once

#include "ACAPI/APIQuantities.hpp"
#include "Model3D/ModelBodies.hpp"

#include <vector>

namespace acstub::model {

// Where two planes meet: ridges (level, the roof falling away on both sides), hips (sloping, the
// same), valleys (the roof rising on both sides). Where a plane ends at the footprint: eaves
// (level, the plane rising away from it), peaks (level, the plane rising toward it) and gables
// (sloping). Lengths are measured along the roof, in 3D.
void MeasureRoofEdges (const std::vector<RoofPlanePiece>& pieces, API_RoofQuantity& quantity);

}
