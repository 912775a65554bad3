// The guids the stand-in has held since it started, beyond what the open project holds: each one
// handed out, and each one of a project or module file read. NewGuid hands out none of them.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <vector>

namespace acstub::model {

void RecordHeldGuids (const std::vector<API_Guid>& guids);

}
