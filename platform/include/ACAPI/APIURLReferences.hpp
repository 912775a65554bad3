// The web link of an element (Element Information > Link): a URL with a description.
#pragma once

#include "ACAPI/APIElements.hpp"

struct API_ElementURLRef {
	char  urlLink[512];		// UTF-8, at most 511 bytes and a terminating 0
	char  description[256];	// UTF-8, at most 255 bytes and a terminating 0
	Int32 filler[8];
};

// The element's link. APIERR_BADID when the element is not found or its kind cannot hold a link,
// APIERR_NOUSERDATA when it holds none.
GSErrCode ACAPI_Element_GetElementURLRef (API_Elem_Head* head, API_ElementURLRef* urlRef);

// Gives the element a link, inside an undoable step; a link that is there stays. APIERR_BADID as
// above, APIERR_LINKEXIST when the element already holds one.
GSErrCode ACAPI_Element_SetElementURLRef (API_Elem_Head* head, API_ElementURLRef* urlRef);
