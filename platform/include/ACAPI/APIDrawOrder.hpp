// The two orders of the elements of the current database: the drawing order (back to front, the
// order that Bring to Front and Send to Back change) and the creation order.
#pragma once

#include "ACAPI/APIElements.hpp"

// Replaces *elemHead with the header of the element drawn after it that passes every filter
// bit; a header with the null guid starts from the back. APIERR_NOMORE after the frontmost,
// APIERR_BADID for a guid that is not drawn in the current database.
GSErrCode ACAPI_DrawOrder_DrawOrderGetNext (API_ElemFilterFlags filterBits, API_Elem_Head* elemHead);

// Takes a snapshot of the creation order of the current database, of the one type or (null, or
// API_ZombieElemID) of every type. Every successful call is paired with Dispose.
GSErrCode ACAPI_DrawOrder_InitCreationOrderTable (const API_ElemType* elemType = nullptr);
// The element created after *guid (the null guid: the first one); APIERR_NOMORE after the last.
GSErrCode ACAPI_DrawOrder_CreationOrderGetNext (const API_Guid* guid, API_Guid* nextGuid);
GSErrCode ACAPI_DrawOrder_DisposeCreationOrderTable ();
