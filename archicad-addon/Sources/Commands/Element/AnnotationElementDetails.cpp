// The "details" of level dimensions, texts and labels.
#include "Commands/Element/ElementDetailWriters.hpp"

void AddLevelDimensionDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddTextDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddLabelDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}
