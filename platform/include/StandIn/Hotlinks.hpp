// The hotlink side of the stand-in that tests set up. The add-on never includes this.
#pragma once

#include "GSRoot/UniString.hpp"

#include <optional>

namespace acstub {

// The name of the Teamwork lockable object set that breaking and deleting hotlink nodes need.
inline constexpr const char* HotlinkManagementSet = "HotlinkManagement";

// Makes ACAPI_Hotlink_GetHotlinkSourceStatus answer the status for the path (any 32-bit value,
// also one outside the named statuses) instead of looking at the file; none: look again. Every
// override goes with a reset of the whole stand-in.
void SetHotlinkSourceStatusOverride (const GS::UniString& path, std::optional<Int32> status);

}
