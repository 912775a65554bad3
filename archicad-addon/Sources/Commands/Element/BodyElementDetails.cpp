// The "details" of hotspots, shells, morphs, stairs and railings.
#include "Commands/Element/ElementDetailWriters.hpp"

// Leaves the details object as it came for all five element types: each function has the shared
// writer signature, ignores its arguments and adds nothing.
void AddHotspotDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddShellDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddMorphDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddStairDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddRailingDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}
