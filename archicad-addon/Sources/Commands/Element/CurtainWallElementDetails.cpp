// The "details" of curtain walls and of their segments, frames and panels.
#include "Commands/Element/ElementDetailWriters.hpp"

void AddCurtainWallDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddCurtainWallSegmentDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddCurtainWallFrameDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddCurtainWallPanelDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}
