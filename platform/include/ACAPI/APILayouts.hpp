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
// A layout's sizes are its master layout's: a layout on a master keeps no sizes of its own. Its
// layoutName is its database's name, which ACAPI_Database_ModifyDatabase changes.

// The Book Settings of the Layout Book: its custom fields (Layout Info), custom field guid to
// name, in the book's order.
struct API_LayoutBook {
	GS::HashTable<API_Guid, GS::UniString> customScheme;
};

// A new layout of the record's name and settings on the master layout (null: none; a layout on a
// master has the master's paper, whatever sizes the record gives), with its Layout Book item as
// the first child of the parent (null: the Layout Book's root; else a subset or the root). The
// caller is given no id: the new database is the one that was not there before. APIERR_BADPARS
// for an empty name, a master that is no master layout, a parent that is neither the root nor a
// subset, or custom data of a field the book's scheme lacks.
GSErrCode ACAPI_Navigator_CreateLayout (const API_LayoutInfo* layoutInfo, const API_DatabaseUnId* masterLayoutUnId,
										const API_Guid* parentGuid = nullptr);
// The settings of a layout or master layout (null: the current database); APIERR_BADDATABASE for
// any other database. Attaches a new custom data table when the layout holds values.
GSErrCode ACAPI_Navigator_GetLayoutSets (API_LayoutInfo* layoutInfo, const API_DatabaseUnId* databaseUnId = nullptr,
										 void* reserved = nullptr);
// Writes margins, numbering and the custom layout number; sizes only to a master layout or a
// layout without one (its layouts follow); showMasterBelow only to a layout: a master layout keeps
// its own. A custom data table replaces the layout's values with exactly its entries (null keeps
// them); APIERR_BADPARS, changing nothing, when it names a field the book's scheme lacks. With
// custom numbering on, a layout's ID (its database's ref, its item's uId) is its custom number;
// the book's automatic numbering is not kept.
GSErrCode ACAPI_Navigator_ChangeLayoutSets (const API_LayoutInfo* layoutInfo, const API_DatabaseUnId* databaseUnId = nullptr);
GSErrCode ACAPI_Navigator_GetLayoutBook (API_LayoutBook* layoutBook);
// Draws the master layout of the current window in the context of the layout: its autotexts show
// that layout's values. APIERR_BADDATABASE when the current database is no master layout or the
// id names no layout.
GSErrCode ACAPI_Navigator_SetMasterLayoutOnLayout (const API_DatabaseUnId* layoutUnId);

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
