// Element sets: hidden, persistent collections of elements that an add-on makes to tie elements
// together. Archicad records the add-on that made each set; only that add-on may delete it, and
// only its own sets are found from their elements.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIUserData.hpp"
#include "GSRoot/Array.hpp"

// Makes a set of the elements, with a copy of the user data block (its handle stays the caller's),
// inside an undoable step. APIERR_BADPARS without elements or a block, APIERR_BADID when a guid
// names no element of the project.
GSErrCode ACAPI_ElementSet_Create (GS::Array<API_Guid>* guids, const API_UserData* data, API_Guid* setGuid);

// Deletes one of the caller's sets, inside an undoable step; its elements stay as they are.
// APIERR_BADID for no set, APIERR_DELETED for a set already deleted, APIERR_NOTMINE for a set
// another add-on made.
GSErrCode ACAPI_ElementSet_Delete (API_Guid setGuid);

// The caller's sets that hold the element, in the order they were made. APIERR_BADID when the
// guid names no element.
GSErrCode ACAPI_ElementSet_Identify (API_Guid elemGuid, GS::Array<API_Guid>* setGuids);

// The set's user data block (a new handle, the receiver's to free) and its elements in order.
// APIERR_BADID for no set, APIERR_DELETED for a deleted one.
GSErrCode ACAPI_ElementSet_GetData (API_Guid setGuid, API_UserData* data, GS::Array<API_Guid>* elemGuids);
