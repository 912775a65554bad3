// The project's dimension standards (Options > Project Preferences > Dimensions) and the export
// tolerance of curves.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIPreferences.hpp"
#include "GSRoot/UniString.hpp"

struct API_DimensionStandardsType {
	Int32               index;	// 1-based position in the project's list
	GS::UniString*      name;	// filled when not null
	API_LengthDimFormat linear;
	API_AngleDimFormat  angle;
	short               angleAccuracy;	// the angle's accuracy, which the Dimensions page does not show
	API_LengthDimFormat radial;
	API_LengthDimFormat level;
	API_LengthDimFormat elevation;
	API_LengthDimFormat doorWindow;	// door, window and skylight dimensions
	API_LengthDimFormat parapet;	// sill height dimensions
	API_AreaDimFormat   area;
};

// What a search by name fills in: the standard's 1-based index, guid and name.
struct API_DimensionStandards_Head {
	Int32          index;
	API_Guid       guid;
	GS::UniString* uniName;	// the name searched for when not null and not empty; gets the found name
	char           name[256];	// zero-terminated UTF-8; searched when uniName gives none, gets the found name
};

// APIERR_BADPARS for a null argument, APIERR_NOPLAN without a project.
GSErrCode ACAPI_Navigator_DimStand_GetNum (Int32* count);
// Fills the standard of standard->index; APIERR_BADINDEX for an index outside 1 .. the count.
GSErrCode ACAPI_Navigator_DimStand_Get (API_DimensionStandardsType* standard);
// Finds the first standard whose name equals the head's, ignoring case: the Unicode name when the
// head has one, else the fixed field. APIERR_BADNAME when none matches (the head is then left as it
// was), APIERR_BADPARS for a null head or no name at all.
GSErrCode ACAPI_Navigator_DimStand_Search (API_DimensionStandards_Head* head);

// The largest distance (meters) between an arc and the segments that replace it in exports.
GSErrCode ACAPI_ProjectSetting_GetExportTolerance (double& arcTolerance);
