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
