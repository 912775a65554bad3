// The model an analytical command works on: the one its "analyticalModelId" names, or the model
// of the current view; and the frame of the commands that read elements in it.
#pragma once

#include "Commands/Analytical/AnalyticalJson.hpp"

#include <functional>

// An "analyticalModelId" object names the model (its nil guid is refused); without one the model of
// the current view is taken.
AnalyticalReadError GetAnalyticalModelGuidFromParameters (const GS::ObjectState& parameters, API_Guid& model);

// The model, then the top-level list under field (GetAnalyticalItems); the first that cannot be read
// is the error to answer.
AnalyticalReadError GetAnalyticalModelAndItems (const GS::ObjectState& parameters, const char* field, API_Guid& model, ObjectItems& items);

// The frame of the commands that read analytical elements (releases, supports, links, loads): the model, then
// the "elements" list, then per item in order the entry of its element, answered as
// {listName: [...]}. An item without an element id answers "elementId is missing" in its place; a
// model or list that cannot be read is the whole answer.
GS::ObjectState GetAnalyticalElementEntries (const GS::ObjectState& parameters, const char* listName,
											 const std::function<GS::ObjectState (const API_Guid& model, const API_Guid& element)>& entry);
