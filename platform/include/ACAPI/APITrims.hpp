// Trimming construction elements by roofs and shells, and merging construction elements so that
// they clean up with each other.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "GSRoot/Array.hpp"

// What a trim keeps of the trimmed element.
enum API_TrimTypeID : Int32 {
	APITrim_KeepInside  = 0x5452494E,	// 'TRIN'
	APITrim_KeepOutside = 0x54524F55,	// 'TROU'
	APITrim_KeepAll     = 0x5452414C,	// 'TRAL'
	APITrim_No          = 0x54524E4F	// 'TRNO'
};

// The roofs and shells of the list trim the other construction elements of the list (keeping the
// inside). Needs an undoable step. APIERR_BADID for an element not in the project,
// APIERR_BADDATABASE for one not in the current database, APIERR_BADELEMENTTYPE for one that is no
// construction element, APIERR_BADPARS when no roof or shell or nothing to trim takes part.
GSErrCode ACAPI_Element_Trim_Elements (const GS::Array<API_Guid>& guids);
// The roof or shell trims every other element of the list with the trim type (a trim that exists
// takes the new type). The same refusals; APIERR_BADPARS also for an unknown trim type.
GSErrCode ACAPI_Element_Trim_ElementsWith (const GS::Array<API_Guid>& guids, const API_Guid& trimmingElement, API_TrimTypeID trimType);
// Removes the trim of the element by the roof or shell. Needs an undoable step. APIERR_BADID when
// either is not in the project, APIERR_BADPARS when there is no such trim.
GSErrCode ACAPI_Element_Trim_Remove (const API_Guid& element, const API_Guid& trimmingElement);
// The roofs and shells that trim the element, in the order the trims were made.
GSErrCode ACAPI_Element_Trim_GetTrimmingElements (const API_Guid& element, GS::Array<API_Guid>* trimmingElements);
// APIERR_BADPARS when the roof or shell does not trim the element.
GSErrCode ACAPI_Element_Trim_GetTrimType (const API_Guid& element, const API_Guid& trimmingElement, API_TrimTypeID* trimType);
// The elements the roof or shell trims, in the order the trims were made.
GSErrCode ACAPI_Element_Trim_GetTrimmedElements (const API_Guid& trimmingElement, GS::Array<API_Guid>* trimmedElements);

// Merges every two of the listed construction elements of the current database (at least two
// distinct ones). Needs an undoable step. The refusals of Trim_Elements; APIERR_BADPARS for fewer
// than two elements.
GSErrCode ACAPI_Element_Merge_Elements (const GS::Array<API_Guid>& guids);
// Removes the merge of the two elements, in either order. Needs an undoable step. APIERR_BADID when
// either is not in the project, APIERR_BADPARS when they are not merged.
GSErrCode ACAPI_Element_Merge_Remove (const API_Guid& element1, const API_Guid& element2);
// The elements merged with the element, in the order the merges were made.
GSErrCode ACAPI_Element_Merge_GetMergedElements (const API_Guid& element, GS::Array<API_Guid>* mergedElements);
