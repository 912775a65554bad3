// The sample project's straight stair with a railing, a box morph and a shell.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleBodies ()
{
	// Along the living room's north wall, up to the first floor.
	AddStraightStair ({ 1.0, 7.1 }, { 4.0, 7.1 }, 1.0, 3.0, 18, 0);
	AddRailing ({ { 1.0, 6.6 }, { 2.5, 6.6 }, { 4.0, 6.6 } }, 1.1, 0);
	AddMorph (BoxMeshBody ({ 1.0, 1.0, 1.0 }), { 12.0, -3.0, 0.0 }, 0);
	// A barrel vault east of the house: a half circle of radius 2 standing up, swept 3 m south.
	ShellShape vault;
	vault.basePlane = { { 1.0, 0.0, 0.0, 16.0, 0.0, 0.0, -1.0, -3.0, 0.0, 1.0, 0.0, 0.0 } };
	vault.profiles = { { { { -2.0, 0.0 }, { 2.0, 0.0 } }, { -3.141592653589793 } } };
	vault.extrusion = { 0.0, 0.0, 3.0 };
	AddShell (0, 0.2, vault, 0);
}
