// Property objects of the old listing system: library parts (kind APILib_SpecID) that elements and
// tool defaults link by criteria or have assigned individually, and the listing descriptors those
// parts declare.
#pragma once

#include "ACAPI/APIElementTypes.hpp"

#include <vector>

// One property object of an element, by its library part index.
struct API_PropertyObjectRefType {
	Int32 libIndex;
	bool  assign;		// true: assigned individually; false: linked by criteria
};

// One descriptor that a property object declares.
struct API_DescriptorRefType {
	Int32 libIndex;		// the declaring property object
	Int32 setIndex;		// the listing database set; meaningful for status 0 only
	Int32 index;		// in the set (status 0) or in the library part (status 2)
	short status;		// 0 normal, 1 deleted, 2 local
};

// The element's property objects: the criteria matches (when it links by criteria) in library
// order, then the individual one. nProp records in a handle the caller frees (BMKillHandle); no
// handle when there are none. APIERR_BADID for an element that does not exist.
GSErrCode ACAPI_Element_GetPropertyObjects (const API_Elem_Head* elemHead, API_PropertyObjectRefType*** propRefs, Int32* nProp);
// The descriptors of the element's property objects, in the order of those objects; as above.
GSErrCode ACAPI_Element_GetDescriptors (const API_Elem_Head* elemHead, API_DescriptorRefType*** descRefs, Int32* nDesc);

// How property objects are linked to the element, or with the null guid to the defaults of the
// header's element type: whether criteria matches are linked, the individual part (0: none) and
// the indices of the linked parts whose criteria match. APIERR_BADID for a missing element,
// APIERR_BADPARS for a default of no element type.
GSErrCode ACAPI_ElementLink_GetLinkedPropertyObjects (const API_Elem_Head* head, bool* criteria, Int32* individualLibInd,
													  std::vector<Int32>* criteriaLibInds);
// The older form: the indices in a block the caller frees with BMKillPtr (none when the count is 0).
GSErrCode ACAPI_ElementLink_GetLinkedPropertyObjects (API_Elem_Head* head, bool* criteria, Int32* individualLibInd,
													  Int32** criteriaLibInds, Int32* nCriteriaLibInds);
// Sets both links. An element changes only inside an undoable step (APIERR_NEEDSUNDOSCOPE) and only
// when it is editable (its refusal code); an index that is negative (APIERR_BADPARS), names no part
// (APIERR_BADINDEX) or a part that is no property object (APIERR_BADPARS) changes nothing.
GSErrCode ACAPI_ElementLink_SetLinkedPropertyObjects (API_Elem_Head* head, bool criteria, Int32 individualLibInd);
