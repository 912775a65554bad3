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

// Collects every guid recorded as held or handed out while it lives, in the order they came: what
// a read of a file recorded is recorded again where its result is installed without reading, so
// that the guids handed out after it are those a read would leave. One at a time.
class HeldGuidsRecording {
public:
	HeldGuidsRecording ();
	~HeldGuidsRecording ();
	HeldGuidsRecording (const HeldGuidsRecording&) = delete;
	HeldGuidsRecording& operator= (const HeldGuidsRecording&) = delete;

	std::vector<API_Guid> Take ();

private:
	std::vector<API_Guid> guids;
};

// A domain that records every guid of its store as held when it enters the store (whatever way it
// came: handed out, read, given) has its guids known to NewGuid already, in the project and in
// every earlier state of it, so NewGuid need not ask it. Named by the domain's guid check.
using HoldsGuidCheck = bool (*) (const ProjectState& project, const API_Guid& guid);
bool RecordsGuidsAsHeld (HoldsGuidCheck domainCheck);

}
