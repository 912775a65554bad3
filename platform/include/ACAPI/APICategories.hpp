// Element categories (Structural Function, Position, Renovation Status ...) and their values.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"

enum API_ElemCategoryID : Int32 {
	API_ElemCategory_Undefined          = 0,
	API_ElemCategory_StructuralFunction = 1,
	API_ElemCategory_Position           = 2,
	API_ElemCategory_RenovationStatus   = 3,
	API_ElemCategory_RenovationFilter   = 4,
	API_ElemCategory_BRI                = 5
};

struct API_ElemCategory {
	API_Guid           guid;
	API_ElemCategoryID categoryID;
	GS::uchar_t        name[API_UniLongNameLen];	// localized
};

struct API_ElemCategoryValue {
	API_Guid         guid;
	API_ElemCategory category;
	GS::uchar_t      name[API_UniLongNameLen];		// localized
	bool             isVisibleOnUI;
	bool             usableAsCriteria;
};

// The project's categories, in Archicad's order; the list is replaced.
GSErrCode ACAPI_Category_GetElementCategories (GS::Array<API_ElemCategory>* categoryList);
// The values of the category (found by its guid), in Archicad's order; the list is replaced.
GSErrCode ACAPI_Category_GetElementCategoryValues (const API_ElemCategory* elemCategory, GS::Array<API_ElemCategoryValue>* valueList);
// The element's value in the category; APIERR_BADPARS when its type does not carry the category.
GSErrCode ACAPI_Category_GetCategoryValue (const API_Guid& elemGuid, const API_ElemCategory& elemCategory, API_ElemCategoryValue* value);
// The value the tool default of the type holds; a null guid when it holds none.
GSErrCode ACAPI_Category_GetCategoryValueDefault (const API_ElemType& type, const API_ElemCategory& elemCategory, API_ElemCategoryValue* value);
// Needs an undoable step; refused with APIERR_BADPARS when the element's type does not carry the
// category or the value is not one of the category's.
GSErrCode ACAPI_Category_SetCategoryValue (const API_Guid& elemGuid, const API_ElemCategory& elemCategory, const API_ElemCategoryValue& value);
// Sets the value the tool default of the type holds (a null value guid: none); APIERR_BADPARS as
// for SetCategoryValue. Tool defaults are not model changes: no undoable step is needed.
GSErrCode ACAPI_Category_SetCategoryValueDefault (const API_ElemType& type, const API_ElemCategory& elemCategory, const API_ElemCategoryValue& value);
