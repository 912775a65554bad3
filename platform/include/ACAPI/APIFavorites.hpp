// Favorites: named element settings of a tool (the element, its memo and subelements, its
// classification items, category values and property values) the user saved.
#pragma once

#include "ACAPI/APICategories.hpp"
#include "ACAPI/APIDefaults.hpp"
#include "ACAPI/APIImages.hpp"
#include "GSRoot/Optional.hpp"

struct API_Favorite {
	GS::UniString                                         name;
	API_Element                                           element;
	GS::Optional<API_ElementMemo>                         memo;
	GS::Optional<API_Element>                             markerElem;	// a window's or door's marker
	GS::Optional<API_ElementMemo>                         markerMemo;
	GS::Optional<GS::Array<API_Property>>                 properties;
	GS::Optional<GS::Array<GS::Pair<API_Guid, API_Guid>>> classifications;	// (system, item)
	GS::Optional<GS::Array<API_ElemCategoryValue>>        elemCategoryValues;
	GS::Optional<GS::Array<GS::UniString>>                folder;	// names from below the palette's root down; empty: the root
	GS::Optional<GS::Array<API_SubElement>>               subElements;
};

// The folder names of one favorite, from below the palette's root down.
using API_FavoriteFolderHierarchy = GS::Array<GS::UniString>;

// Reads the favorite named favorite->name (compared exactly): the element always, and each of the
// other parts only when it has a value on entry; APIERR_BADNAME when there is no such favorite.
// The memos handed out are the caller's to free with ACAPI_DisposeElemMemoHdls.
GSErrCode ACAPI_Favorite_Get (API_Favorite* favorite);

// The favorites of the type in the palette's order (the type id decides, and a variation given must
// match too; API_ZombieElemID counts every favorite): their count, folders and names, each given
// only where its pointer is not null.
GSErrCode ACAPI_Favorite_GetNum (const API_ElemType& type, short* count, GS::Array<API_FavoriteFolderHierarchy>* folders,
								 GS::Array<GS::UniString>* names);

// Draws the favorite's element into the image at its size, in its pen colour on white, as a placed
// element of its settings: the plan symbol (2D), a projection of its body (3D), or its cross section.
// A type without a body gives the blank white image. APIERR_BADNAME when no favorite has the name.
GSErrCode ACAPI_Favorite_GetPreviewImage (const GS::UniString& name, API_ImageViewID view, NewDisplay::NativeImage* image);

// ---- making favorites from records and changing them ----------------------------------------
// Both keep copies of the record's parts (the caller's memo handles stay the caller's) and need an
// undoable step or a named command (APIERR_NEEDSUNDOSCOPE). The parts present are taken: the
// element record, the memo, the marker (markerElem with markerMemo, a cleared markerElem for none,
// or the one main-marker entry of subElements; windows and doors only), the property values, the
// classifications and the category values, which must name items and values the project has
// (APIERR_BADID; two items of one system APIERR_BADPARS).

// Adds a favorite of the record's name at the end of the folder the record's folder names (the
// root when absent). APIERR_NAMEALREADYUSED for a name a favorite has, APIERR_BADPARS for an empty
// name or an unknown type, APIERR_BADID for a folder path that reaches no folder.
GSErrCode ACAPI_Favorite_Create (const API_Favorite& favorite);

// Gives the favorite named favorite.name (compared exactly) the record's settings; its name and
// folder stay. A null mask takes the whole element record, else the marked fields; memoMask 0
// takes the record's memo whole, else only those parts. APIERR_BADNAME when there is no such
// favorite.
GSErrCode ACAPI_Favorite_Change (const API_Favorite& favorite, const API_Element* mask, UInt64 memoMask);
