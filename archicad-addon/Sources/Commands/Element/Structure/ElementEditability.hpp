// Whether an element may be edited right now, and the failed execution result that says why not.
#pragma once

#include "ACAPI/ACAPinc.hpp"

// The participle names the operation in the message ("moved", "rotated" ...). No value when the
// element may be edited.
GS::Optional<GS::ObjectState> GetFailedExecutionResultIfNotEditable (const API_Guid& guid, const GS::UniString& participle);
