// The guids the stand-in has held since it started, beyond what the open project holds: each one
// handed out, and each one of a project or module file read. NewGuid hands out none of them.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <vector>

namespace acstub::model {

struct ProjectState;

void RecordHeldGuids (const std::vector<API_Guid>& guids);
void RecordHeldGuid (const API_Guid& guid);
bool IsHeldGuid (const API_Guid& guid);

// A domain that records every guid of its store as held when it enters the store (whatever way it
// came: handed out, read, given) has its guids known to NewGuid already, in the project and in
// every earlier state of it, so NewGuid need not ask it. Named by the domain's guid check.
using HoldsGuidCheck = bool (*) (const ProjectState& project, const API_Guid& guid);
bool RecordsGuidsAsHeld (HoldsGuidCheck domainCheck);

}
