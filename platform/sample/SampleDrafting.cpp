// The sample project's 2D drafting elements.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleDrafting ()
{
}
