// The project's floor-plan cut plane, as tests and archicad-host set and read it.
// It decides whether an element draws its cut fill or its outline only. The add-on never includes this.
#pragma once

namespace acstub {

constexpr double DefaultFloorPlanCutPlaneHeight = 1.10;

// Above the level of each element's home story, in meters.
double GetFloorPlanCutPlaneHeight ();
void   SetFloorPlanCutPlaneHeight (double height);

}
