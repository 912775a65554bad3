// The add-on's preferences record, kept by Archicad between its runs.
#pragma once

#include "GSRoot/Definitions.hpp"

// With data null only *version and *nByte are set; without a stored record both are 0.
// Otherwise *nByte is the room in data: less than the stored size is APIERR_BADPARS; else the
// record is copied and *nByte set to its size.
GSErrCode ACAPI_GetPreferences (Int32* version, GSSize* nByte, void* data);
// Replaces the record; nByte < 0, or data null with nByte > 0, is APIERR_BADPARS.
GSErrCode ACAPI_SetPreferences (Int32 version, GSSize nByte, const void* data);

// ---- Project preference pages (Options > Project Preferences) ---------------------------------
// The unit enumerations have a fixed underlying type: a record may hold any code, also one past
// the last named one, and readers must cope with that.

enum API_LengthTypeID : Int32 {
	API_Meter        = 0,
	API_Decimeter    = 1,
	API_Centimeter   = 2,
	API_Millimeter   = 3,
	API_FootFracInch = 4,
	API_FootDecInch  = 5,
	API_DecFoot      = 6,
	API_FracInch     = 7,
	API_DecInch      = 8
};

// Codes 1 and 2 are kept for old projects and have no unit of their own.
enum API_AreaTypeID : Int32 {
	API_SqMeter      = 0,
	API_SqCentimeter = 3,
	API_SqMillimeter = 4,
	API_SqFoot       = 5,
	API_SqInch       = 6
};

// Code 1 has no unit of its own.
enum API_VolumeTypeID : Int32 {
	API_CuMeter      = 0,
	API_Liter        = 2,
	API_CuCentimeter = 3,
	API_CuMillimeter = 4,
	API_CuFoot       = 5,
	API_CuInch       = 6,
	API_CuYard       = 7,
	API_Gallon       = 8
};

enum API_AngleTypeID : Int32 {
	API_DecimalDegree = 0,
	API_DegreeMinSec  = 1,
	API_Grad          = 2,
	API_Radian        = 3,
	API_Surveyors     = 4
};

// How small a remainder below the last shown decimal is marked; 5 to 9 have no meaning.
enum API_ExtraAccuracyID : Int32 {
	API_NoExtraAccuracy        = 0,
	API_ExtraAccuracy5         = 1,
	API_ExtraAccuracy25        = 2,
	API_ExtraAccuracy1         = 3,
	API_ExtraAccuracy01        = 4,
	API_ExtraAccuracyInchFract = 10
};

// The format of one kind of length dimension.
struct API_LengthDimFormat {
	API_LengthTypeID    lengthUnit = API_Meter;
	short               decimals = 0;
	short               roundInch = 1;	// denominator of the smallest fraction shown: 1 .. 64
	API_ExtraAccuracyID extraAccuracy = API_NoExtraAccuracy;
	bool                showZeroWhole = false;
	short               showZeroInch = 0;	// any non-zero value shows them
	bool                hideZeroDecimals = false;
};

struct API_AngleDimFormat {
	API_AngleTypeID angleUnit = API_DecimalDegree;
	short           decimals = 0;
	bool            hideZeroDecimals = false;
};

struct API_AreaDimFormat {
	API_AreaTypeID areaUnit = API_SqMeter;
	short          decimals = 0;
	bool           hideZeroDecimals = false;
};

// Working Units: how the model's values are shown while working.
struct API_WorkingUnitPrefs {
	API_LengthTypeID lengthUnit = API_Meter;
	short            lengthDecimals = 0;
	short            roundInch = 1;
	API_AreaTypeID   areaUnit = API_SqMeter;
	short            areaDecimals = 0;
	API_VolumeTypeID volumeUnit = API_CuMeter;
	short            volumeDecimals = 0;
	API_AngleTypeID  angleUnit = API_DecimalDegree;
	short            angleDecimals = 0;
	short            angleAccuracy = 0;
};

// Dimensions: the dimension standard followed and the format of each dimension kind.
struct API_DimensionPrefs {
	short               dimensionStandardIndex = 0;
	API_LengthDimFormat linear;
	API_AngleDimFormat  angle;
	API_LengthDimFormat radial;
	API_LengthDimFormat level;
	API_LengthDimFormat elevation;
	API_LengthDimFormat doorWindow;	// door, window and skylight dimensions
	API_LengthDimFormat parapet;	// sill height dimensions
	API_AreaDimFormat   area;
};

// Calculation Units: the values of element lists and schedules.
struct API_CalcUnitPrefs {
	API_LengthTypeID    lengthUnit = API_Meter;
	API_ExtraAccuracyID lengthAccuracy = API_NoExtraAccuracy;
	short               lengthDecimals = 0;
	API_AreaTypeID      areaUnit = API_SqMeter;
	API_ExtraAccuracyID areaAccuracy = API_NoExtraAccuracy;
	short               areaDecimals = 0;
	API_VolumeTypeID    volumeUnit = API_CuMeter;
	API_ExtraAccuracyID volumeAccuracy = API_NoExtraAccuracy;
	short               volumeDecimals = 0;
	API_AngleTypeID     angleUnit = API_DecimalDegree;
	short               angleDecimals = 0;
	short               angleAccuracy = 0;
};

// Zones: the reduction of a zone's calculated area under a low ceiling. Up to three height limits
// (meters) split the zone into ranges, each range reduced by its own percent.
struct API_ZonePrefs {
	UInt8  activeHeightLimits = 0;	// 0 .. 3
	double heightLimits[3] = {};
	UInt8  reductionPercents[3] = {};
	UInt8  reductionPercentAboveHeightLimits = 0;
};

// The page a preferences call addresses; the record passed must be the page's.
enum API_PrefsTypeID : Int32 {
	APIPrefs_WorkingUnitsID = 0,
	APIPrefs_DimensionsID   = 2,
	APIPrefs_CalcUnitsID    = 3,
	APIPrefs_ZonesID        = 6
};

// Copies the page into *data (the page's record). A null record or another page type is
// APIERR_BADPARS; without an open project APIERR_NOPLAN.
GSErrCode ACAPI_ProjectSetting_GetPreferences (void* data, API_PrefsTypeID type);
// Replaces the page from *data. Needs an undoable step (APIERR_NEEDSUNDOSCOPE); in a Teamwork
// project the "PreferencesDialog" lockable object set has to be reserved
// (APIERR_NOACCESSRIGHT otherwise).
GSErrCode ACAPI_ProjectSetting_SetPreferences (void* data, API_PrefsTypeID type);
