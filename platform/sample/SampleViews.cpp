// The sample project's hotlink instance and layout with a drawing of the section.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleViews ()
{
}
