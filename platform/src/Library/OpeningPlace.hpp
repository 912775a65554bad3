// Where a placed window or door sits in its wall, for what is placed with it (its marker, its
// hotspots). Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// The point at the opening's objLoc along its wall's reference line (along the arc of a curved
// wall) and the line's unit direction there. False for anything but a window or door in a
// straight or curved wall.
bool OpeningPlaceInWall (const ProjectState& project, const ElementData& opening, API_Coord& point, API_Coord& direction);

}
