// The model an analytical command works on: the one its "analyticalModelId" names, or the model
// of the current view.
#pragma once

#include "Commands/Analytical/AnalyticalJson.hpp"

// An "analyticalModelId" object names the model (its nil guid is refused); without one the model of
// the current view is taken.
AnalyticalReadError GetAnalyticalModelGuidFromParameters (const GS::ObjectState& parameters, API_Guid& model);
