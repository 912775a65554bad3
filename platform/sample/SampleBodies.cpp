// The sample project's a stair with a railing, a morph and a shell.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleBodies ()
{
}
