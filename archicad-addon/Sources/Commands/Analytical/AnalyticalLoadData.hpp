// The load data helpers that the load group, case and combination commands share.
#pragma once

#include "ACAPI/APIAnalytical.hpp"
#include "Framework/CommandBase.hpp"

// Reads one load factor object into a freshly emptied record; empty when read, else the error item.
GS::Optional<GS::ObjectState> GetAnalyticalLoadFactorFromObjectState (const GS::ObjectState& object, API_AnalyticalLoadFactor& factor);

// Deletes each object in one undoable step and answers {"executionResults": [...]}, one per id.
GS::ObjectState DeleteAnalyticalLoadObjects (const GS::Array<API_Guid>& ids, const char* undoTitle, const char* idField, const char* failMessage,
											 int (*deleteFn) (const API_Guid&));

// Archicad's delete calls with the add-on's token bound, in the one signature the deletion takes.
int ORVAK_DeleteAnalyticalLoadGroup (const API_Guid& guid);
int ORVAK_DeleteAnalyticalLoadCase (const API_Guid& guid);
int ORVAK_DeleteAnalyticalLoadCombination (const API_Guid& guid);
