// The "details" of zones, hatches, lines, polylines, arcs, circles and splines.
#include "Commands/Element/ElementDetailWriters.hpp"

// Leaves details just as it came for the seven kinds of element named above, since the writers
// have empty bodies and read neither the element nor the stories.
void AddZoneDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddHatchDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddLineDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddPolyLineDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddArcCircleDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddSplineDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}
