// Element groups: Archicad's own objects, identified by guids, whose members are elements or
// other groups; and the Auto Group and Suspend Groups modes.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIUserData.hpp"
#include "GSRoot/Array.hpp"

// Makes a group of the members (elements or top level groups), nested in the parent when one is
// given. APIERR_BADPARS for fewer than two members, a member given twice or a member that is
// already grouped; APIERR_BADID for a member or parent that does not exist. Needs an undoable step.
GSErrCode ACAPI_Grouping_CreateGroup (const GS::Array<API_Guid>& members, API_Guid* newGroup, const API_Guid* parentGroup = nullptr);
// The group that directly holds the element or group; the null guid when none does.
GSErrCode ACAPI_Grouping_GetGroup (const API_Guid& elemOrGroup, API_Guid* group);
// The direct members of the group in group order; an empty list for a guid that names no group.
GSErrCode ACAPI_Grouping_GetGroupedElems (const API_Guid& group, GS::Array<API_Guid>* members);
// The elements of the group and of every group nested in it, depth first; an empty list for a
// guid that names no group.
GSErrCode ACAPI_Grouping_GetAllGroupedElems (const API_Guid& group, GS::Array<API_Guid>* elements);
// The top level group above the element or group; the null guid when it is not grouped.
GSErrCode ACAPI_Grouping_GetRootGroup (const API_Guid& elemOrGroup, API_Guid* rootGroup);
// The top level group above the group, or the group itself when it is not nested.
GSErrCode ACAPI_Grouping_GetMainGroupGuid (const API_Guid& group, API_Guid* mainGroup);
// Turns the Suspend Groups mode on or off (the user's mode, not part of the project).
GSErrCode ACAPI_Grouping_ChangeSuspendGroup (bool suspend);

// The group's user data block; the receiver frees its data handle. APIERR_NOUSERDATA when none
// is attached, APIERR_BADID for an unknown group.
GSErrCode ACAPI_Grouping_GetUserData (const API_Guid& group, API_UserData* userData);
// Attaches a copy of the block (its handle stays the caller's). Needs an undoable step.
GSErrCode ACAPI_Grouping_SetUserData (const API_Guid& group, const API_UserData* userData);

GSErrCode ACAPI_View_IsAutoGroupOn (bool* isOn);
GSErrCode ACAPI_View_IsSuspendGroupOn (bool* isOn);
