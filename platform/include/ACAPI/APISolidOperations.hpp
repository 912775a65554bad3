// Solid element operations: persistent links by which an operator element cuts, intersects or adds
// to a target element, and one-off operations on two morphs that replace them by their result.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/GSTime.hpp"

// The operations, by four-character code.
enum API_SolidOperationID : Int32 {
	APISolid_Substract     = 0x53535542,	// 'SSUB'
	APISolid_SubstractUp   = 0x53535555,	// 'SSUU'
	APISolid_SubstractDown = 0x53535544,	// 'SSUD'
	APISolid_Intersect     = 0x53494E54,	// 'SINT'
	APISolid_Add           = 0x53414444		// 'SADD'
};

// Links the operator to the target (a link that exists takes the new operation and flags). Needs an
// undoable step. APIERR_BADID when either is not in the project, APIERR_BADELEMENTTYPE when either
// is no construction element, APIERR_BADPARS for the same element twice or an unknown operation.
GSErrCode ACAPI_Element_SolidLink_Create (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID operation, UInt32 flags);
// Removes the link. Needs an undoable step. APIERR_BADID when either is not in the project,
// APIERR_BADPARS when there is no such link. A target that cannot be edited (locked, or on a locked
// layer) loses the link all the same, but the call answers its lock error.
GSErrCode ACAPI_Element_SolidLink_Remove (const API_Guid& target, const API_Guid& operatorElem);
// The operators of the target and the targets of the operator, in the order the links were made.
// APIERR_BADID for an element not in the project.
GSErrCode ACAPI_Element_SolidLink_GetOperators (const API_Guid& target, GS::Array<API_Guid>* operators);
GSErrCode ACAPI_Element_SolidLink_GetTargets (const API_Guid& operatorElem, GS::Array<API_Guid>* targets);
// What one link holds; APIERR_BADPARS when there is no such link.
GSErrCode ACAPI_Element_SolidLink_GetOperation (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID* operation);
GSErrCode ACAPI_Element_SolidLink_GetFlags (const API_Guid& target, const API_Guid& operatorElem, UInt32* flags);
GSErrCode ACAPI_Element_SolidLink_GetTime (const API_Guid& target, const API_Guid& operatorElem, GSTime* linkTime, UInt32* linkSubTime);

// Runs the operation on two morphs of the current database and replaces both by the resulting
// morph (a new guid, the target's settings), whose guid resultElements receives. Needs an undoable
// step. APIERR_BADID for a morph not in the current database, APIERR_BADELEMENTTYPE for an element
// that is no morph, APIERR_BADPARS for the same morph twice, an unknown operation or an empty
// result (nothing is changed then).
GSErrCode ACAPI_Element_SolidOperation_Create (const API_Guid& target, const API_Guid& operatorElem, API_SolidOperationID operation,
												GS::Array<API_Guid>* resultElements);
