// GDL parameter sets of the object interfaces (GDL::Parameters) as a JSON list of parameter
// objects, and the change list that is applied back to such a set. Values pass as the set holds
// them: angles are neither converted when read nor when set.
#pragma once

#include "Framework/ObjectItems.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Definitions.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/UniString.hpp"

namespace GDL {
class Parameters;
}

// One {"name", "type", ["dimension1", "dimension2"], "value"} per parameter in position order;
// separators, titles, dictionaries and parameters without a name are left out.
GS::Array<GS::ObjectState> GDLParametersToObjectStates (const GDL::Parameters& parameters);

// Applies the changes in order. 0 when all were applied; else the first failure's code with its
// message in error. The changes before the failing one stay in parameters, so a caller drops the
// set on failure.
GSErrCode SetGDLParametersFromObjectStates (GDL::Parameters& parameters, const ObjectItems& changes, GS::UniString& error);

// The JSON-schema texts (one object each) of the list GDLParametersToObjectStates writes and of
// the change list SetGDLParametersFromObjectStates reads, for the commands to splice in.
extern const char* const GDLParameterListSchema;
extern const char* const GDLParameterChangesSchema;
