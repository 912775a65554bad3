// Control of the stand-in's groups for tests and the host: what the user or another add-on does.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <optional>
#include <string>

namespace acstub {

// The user's Auto Group toggle (Host.SetAutoGroupMode).
void SetAutoGroupMode (bool on);
bool GetAutoGroupMode ();

// Attaches a user data block to the group as another add-on would; no data: a block without a
// data handle. False when the guid names no group.
bool SetGroupUserDataAsAddOn (const API_Guid& group, short dataVersion, unsigned short platformSign,
							  unsigned int flags, const std::optional<std::string>& data);

}
