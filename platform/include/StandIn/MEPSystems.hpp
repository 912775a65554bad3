// The MEP system groups that the sample's builders and tests make directly, outside the undo
// history, as a project file that holds them would.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

#include <vector>

namespace acstub {

struct MEPPhysicalSystemSpec {
	GS::UniString name;
	API_Guid      root {};		// an MEP element, or null
	Int32         category = 0;	// attribute index of type 10, or 0
};

// A new group at the end, with its systems in order; the guids of the group and then its systems.
std::vector<API_Guid> AddMEPSystemGroup (const GS::UniString& name, const std::vector<MEPPhysicalSystemSpec>& systems);
// Makes a group or physical system editable or not; false for a guid of neither.
bool SetMEPSystemGroupEditable (const API_Guid& guid, bool editable);

}
