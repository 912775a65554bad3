// The sample project's a curtain wall.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleCurtainWall ()
{
}
