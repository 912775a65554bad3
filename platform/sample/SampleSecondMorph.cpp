// A second box morph that overlaps the first one, so that the two can be combined into one body.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleSecondMorph ()
{
	// The first morph is a 1 m cube at (12, -3, 0); this one is shifted by half a metre on each axis.
	AddMorph (BoxMeshBody ({ 1.0, 1.0, 1.0 }), { 12.5, -2.5, 0.5 }, 0);
}
