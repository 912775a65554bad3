// Element groups kept in the project. Internal to acplatform.
#pragma once

#include "Core/ProjectState.hpp"

#include "GSRoot/Array.hpp"

namespace acstub::model {

// The element leaves its group; a group left empty goes too, out of its own parent.
void ForgetGroupMembership (ProjectState& project, const API_Guid& member);

// Edit > Grouping > Ungroup on the elements or groups: the 'UGRP' tool.
GSErrCode UngroupOneLevel (const GS::Array<API_Guid>& elemsOrGroups);

}
