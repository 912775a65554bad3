// What the document commands (details and worksheets, drawings, layouts and their settings,
// subsets) share: the reading of their top-level list and the answer of created databases.
#pragma once

#include "Framework/ObjectItems.hpp"

#include "GSRoot/ObjectState.hpp"

// The named field as a list of objects, read in place. False, with errorOut the whole-command
// error "Missing required array field '<field>'.", when it is missing, not a list, or holds an
// entry that is not an object.
bool GetItems (const GS::ObjectState& parameters, const char* field, ObjectItems& itemsOut, GS::ObjectState& errorOut);

// {"databases": items}, in their order.
GS::ObjectState CreateDatabasesResponse (const GS::Array<GS::ObjectState>& items);
