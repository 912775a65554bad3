// What tests do to element sets beside the add-on: make sets as another add-on would.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Definitions.hpp"

#include <string>
#include <vector>

namespace acstub {

// Makes a set owned by the named add-on (not the one that runs), with the given members and a
// user data block of that version and bytes. APIERR_BADPARS for no owner or no members,
// APIERR_BADID when a member names no element.
GSErrCode CreateElementSetOfOtherAddOn (const std::string& owner, const std::vector<API_Guid>& members,
										Int16 dataVersion, const std::string& data, API_Guid& setGuid);

}
