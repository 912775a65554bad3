// The Layout Book: the settings of layouts and master layouts, layouts made on a master, the
// book's custom fields, and its subsets.
#pragma once

#include "ACAPI/APIDatabases.hpp"
#include "GSRoot/HashTable.hpp"

// The settings of one layout or master layout. Sizes are the paper's, in millimetres. When
// ACAPI_Navigator_GetLayoutSets fills a record it attaches a new custom data table (custom field
// guid to value) when the layout has values; the caller owns it and deletes it.
struct API_LayoutInfo {
	GS::uchar_t layoutName[API_UniLongNameLen];
	double      sizeHor;
	double      sizeVer;
	double      leftMargin;
	double      topMargin;
	double      rightMargin;
	double      bottomMargin;
	char        customLayoutNumber[API_UniLongNameLen];
	bool        customLayoutNumbering;
	bool        doNotIncludeInNumbering;
	bool        showMasterBelow;
	GS::HashTable<API_Guid, GS::UniString>* customData;
};

// ---- layouts and master layouts ---------------------------------------------------------

// ---- subsets ----------------------------------------------------------------------------
// A subset is a Layout Book folder (API_SubSetNavItem) that carries an ID prefix and numbers the
// layouts in it. Its name is its navigator item's name.

enum API_NumberingStyle : Int32 {
	API_NS_Undefined = 0,
	API_NS_abc = 1,
	API_NS_ABC = 2,
	API_NS_1 = 3,
	API_NS_01 = 4,
	API_NS_001 = 5,
	API_NS_0001 = 6,
	API_NS_UndefinedStyle = 7,
	API_NS_noID = 8
};

struct API_SubSet {
	GS::uchar_t        name[128];
	bool               doNotInclInIDSequence;
	bool               customNumbering;
	bool               continueNumbering;
	bool               useUpperPrefix;
	bool               addOwnPrefix;
	GS::uchar_t        customNumber[128];
	API_NumberingStyle numberingStyle;
	Int32              startAt;
	GS::uchar_t        ownPrefix[128];
};

// What a new subset starts with: numbered 1, 2, 3 ... from 1 after the layouts above it, under its
// parent's prefix, with no prefix or custom number of its own.
GSErrCode ACAPI_Navigator_GetSubSetDefault (API_SubSet* subSet);
// A new subset of the settings, last among the children of the parent: the Layout Book's root, a
// subset or the masters folder (null: the root). An empty name, a parent of no such kind or one
// that names no Layout Book item are refused.
GSErrCode ACAPI_Navigator_CreateSubSet (const API_SubSet* subSet, const API_Guid* parentGuid = nullptr);
// The settings of the subset of the navigator item; APIERR_BADPARS for an item that is no subset.
GSErrCode ACAPI_Navigator_GetSubSet (const API_Guid* itemGuid, API_SubSet* subSet);
