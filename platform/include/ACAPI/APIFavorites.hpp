// Favorites: named element settings of a tool (the element, its memo and subelements, its
// classification items, category values and property values) the user saved.
#pragma once

#include "ACAPI/APICategories.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "GSRoot/Optional.hpp"

struct API_Favorite {
	GS::UniString                                         name;
	API_Element                                           element;
	GS::Optional<API_ElementMemo>                         memo;
	GS::Optional<GS::Array<API_Property>>                 properties;
	GS::Optional<GS::Array<GS::Pair<API_Guid, API_Guid>>> classifications;	// (system, item)
	GS::Optional<GS::Array<API_ElemCategoryValue>>        elemCategoryValues;
	GS::Optional<GS::Array<API_SubElement>>               subElements;
};

// Reads the favorite named favorite->name (compared exactly): the element always, and each of the
// other parts only when it has a value on entry; APIERR_BADNAME when there is no such favorite.
// The memos handed out are the caller's to free with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Favorite_Get (API_Favorite* favorite);
