// Building a project's display filters in code (the sample, tests): graphic override combinations
// and renovation filters, added last to their lists. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

namespace acstub {

// applied: the combination every model window applies unless it was given another.
API_Guid AddGraphicOverrideCombination (const GS::UniString& name, bool applied);
// active: the filter every model window uses unless it was given another; the project's first
// filter is the default until another one is made active.
API_Guid AddRenovationFilter (const GS::UniString& name, bool active);

}
