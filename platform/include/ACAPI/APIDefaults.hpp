// Tool defaults: the settings a new element of a tool starts from, with their memo, subelements
// (a window's or door's marker), classification items and property values; and creating an
// element together with its subelements.
#pragma once

#include "ACAPI/APIElementMemo.hpp"
#include "ACAPI/APIProperties.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/Pair.hpp"
#include "GSRoot/UniString.hpp"

// The kind of a subelement: which part of its element it is.
constexpr UInt64 APISubElement_MainMarker = 0x0000000000000001;
// Added to a kind when reading defaults: the marker comes without its parameter list, which the
// caller reads from the marker's library part itself.
constexpr UInt64 APISubElement_NoParams = 0x4000000000000000;

struct API_SubElement {
	UInt64          subType;	// APISubElement_...
	API_Element     subElem;	// the marker: an object record
	API_ElementMemo memo;
	API_Element     subElemMask;	// ACAPI_Element_ChangeExt: the marker's fields to change
};

// Reads the defaults of element->header.type (type and variation) into element and, when given,
// memo (every part the defaults hold). The header's home story is the active story.
GSErrCode ACAPI_Element_GetDefaults (API_Element* element, API_ElementMemo* memo);
// Writes the record fields that mask marks (every field when mask is null) into the defaults of
// element's type; a given memo replaces the defaults' memo as a whole.
GSErrCode ACAPI_Element_ChangeDefaults (API_Element* element, API_ElementMemo* memo, const API_Element* mask);
// The same with subelements: each subElems entry names its kind in subType; reading fills each
// entry's record and memo, changing takes them (subMasks, when given, one mask per entry).
GSErrCode ACAPI_Element_GetDefaultsExt (API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems);
GSErrCode ACAPI_Element_ChangeDefaultsExt (API_Element* element, API_ElementMemo* memo, const API_Element* mask,
										   UInt32 nSubElems, API_SubElement* subElems, const API_Element* subMasks = nullptr);
// Creates the element as ACAPI_Element_Create does, with its subelements (windows and doors
// take their marker); an entry of a kind the element cannot hold fails with APIERR_BADPARS.
GSErrCode ACAPI_Element_CreateExt (API_Element* element, API_ElementMemo* memo, UInt32 nSubElems, API_SubElement* subElems);
// Changes the element as ACAPI_Element_Change does and, with it, its subelements: each entry's
// record fields that its subElemMask marks and the memo parts of memoMask (a window's or door's
// marker with its parameter list). subIndex is the first entry to take.
GSErrCode ACAPI_Element_ChangeExt (API_Element* element, const API_Element* mask, API_ElementMemo* memo, UInt64 memoMask,
								   UInt32 nSubElems, API_SubElement* subElems, bool withDel, Int32 subIndex);

// The classification items of the tool's default element: (system guid, item guid); the system is
// null while the project keeps no classification systems.
GSErrCode ACAPI_Element_GetClassificationItemsDefault (const API_ElemType& type, GS::Array<GS::Pair<API_Guid, API_Guid>>& items);
GSErrCode ACAPI_Element_AddClassificationItemDefault (const API_ElemType& type, const API_Guid& itemGuid);
GSErrCode ACAPI_Element_RemoveClassificationItemDefault (const API_ElemType& type, const API_Guid& itemGuid);

// Property values of the tool's default element: setting replaces the values of the definitions
// given; reading answers the values held for the definitions asked (all of them when none).
GSErrCode ACAPI_Element_SetPropertiesOfDefaultElem (const API_ElemType& type, const GS::Array<API_Property>& properties);
GSErrCode ACAPI_Element_GetPropertyValuesOfDefaultElem (const API_ElemType& type, const GS::Array<API_PropertyDefinition>& definitions,
														GS::Array<API_Property>& properties);
