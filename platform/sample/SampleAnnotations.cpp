// The sample project's texts, labels and a level dimension.
#include "SampleParts.hpp"

#include "StandIn/Project.hpp"

using namespace acstub;

void AddSampleAnnotations ()
{
}
