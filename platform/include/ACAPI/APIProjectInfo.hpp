// The groups of the Project Info dialog (from Archicad 30): an ordered list of named groups, each
// holding fields. A built-in field shows a Project Info autotext (its name and value); the fixed
// groups that hold built-in fields cannot be deleted. Changes need an undoable step; in Teamwork
// they need the right to modify the Project Info (APIERR_NOACCESSRIGHT without it).
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/UniString.hpp"

#include <optional>
#include <vector>

// The groups in their order. APIERR_NOPLAN without an open project.
GSErrCode ACAPI_ProjectInfo_GetGroups (std::vector<API_Guid>& groups);
// APIERR_BADID for a guid that names no group.
GSErrCode ACAPI_ProjectInfo_GetGroupName (const API_Guid& group, GS::UniString& name);
// The fields of the group in their order. APIERR_BADID for a guid that names no group.
GSErrCode ACAPI_ProjectInfo_GetFields (const API_Guid& group, std::vector<API_Guid>& fields);
// APIERR_BADID for a guid that names no field.
GSErrCode ACAPI_ProjectInfo_GetField (const API_Guid& field, GS::UniString& name, GS::UniString& value);

// Adds an empty group at the end of the list and answers its guid. APIERR_BADPARS for an empty
// name, APIERR_NAMEALREADYUSED when another group has the name.
GSErrCode ACAPI_ProjectInfo_CreateGroup (const GS::UniString& name, API_Guid& group);
// APIERR_BADID for an unknown group, APIERR_BADPARS for an empty name, APIERR_NAMEALREADYUSED when
// another group has the name.
GSErrCode ACAPI_ProjectInfo_RenameGroup (const API_Guid& group, const GS::UniString& name);
// APIERR_BADID for an unknown group, APIERR_NOTDONE for a group that holds built-in fields.
GSErrCode ACAPI_ProjectInfo_DeleteGroup (const API_Guid& group);
// Moves the group before the other group, or to the end of the list without one. APIERR_BADID
// when either guid names no group.
GSErrCode ACAPI_ProjectInfo_MoveGroup (const API_Guid& group, const std::optional<API_Guid>& before);
