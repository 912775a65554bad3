// The "details" of section markers, drawings, detail and worksheet markers and hotlink instances.
#include "Commands/Element/ElementDetailWriters.hpp"

void AddCutPlaneDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddDrawingDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddDetailWorksheetDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}

void AddHotlinkDetails (const API_Element&, const StoryMap&, GS::ObjectState&)
{
}
