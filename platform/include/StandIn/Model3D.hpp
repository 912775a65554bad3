// What tests and the host see of the stand-in's sights: the 3D window's sight, the selected one,
// how many exist, and which generation of a model a sight holds.
#pragma once

#include "ACAPI/APIModel3D.hpp"

namespace acstub {

API_SightPtr WindowSight ();
API_SightPtr SelectedSight ();
// The 3D window's sight included.
USize SightCount ();
// A number that changes each time a model is generated in the sight; 0 while it holds none (also
// for an unknown sight).
UInt64 SightModelGeneration (API_SightPtr sight);

}
