// The guids the stand-in has held since it started, beyond what the open project holds: each one
// handed out, each one of a project or module file read and each one a caller asked to take (see
// IsGuidInUse). NewGuid hands out none of them.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <vector>

namespace acstub::model {

void RecordHeldGuids (const std::vector<API_Guid>& guids);
void RecordHeldGuid (const API_Guid& guid);
bool IsHeldGuid (const API_Guid& guid);
// Only where the whole stand-in starts afresh, before the fresh project takes its first guid.
void ForgetHeldGuids ();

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

}
