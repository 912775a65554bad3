// How Archicad writes a value for its user: in the unit, with the decimals and the extra accuracy
// of one format of the project preferences, as its dialogs and lists show it.
#pragma once

#include "GSRoot/UniString.hpp"

// Which format of the project preferences a value is written with.
enum API_UnitConversionPrefs : Int32 {
	API_UnitConversion_WorkModel     = 0,	// Working Units: model lengths
	API_UnitConversion_WorkLayout    = 1,	// Working Units: layout lengths
	API_UnitConversion_WorkAngle     = 2,	// Working Units: angles
	API_UnitConversion_DimLinear     = 3,
	API_UnitConversion_DimAngle      = 4,
	API_UnitConversion_DimRadial     = 5,
	API_UnitConversion_DimLevel      = 6,
	API_UnitConversion_DimElevation  = 7,
	API_UnitConversion_DimDoorWindow = 8,
	API_UnitConversion_DimParapet    = 9,
	API_UnitConversion_DimArea       = 10,
	API_UnitConversion_CalcLength    = 11,
	API_UnitConversion_CalcArea      = 12,
	API_UnitConversion_CalcVolume    = 13,
	API_UnitConversion_CalcAngle     = 14
};

// A value-initialised record is the "cleared" one.
struct API_UnitConversionData {
	double                  value = 0.0;	// meters, square meters, cubic meters or radians, by the format's kind
	API_UnitConversionPrefs prefs = API_UnitConversion_WorkModel;
	// Filled by the call.
	GS::UniString           convertedValue;	// without the extra accuracy; feet and inches carry their marks
	GS::UniString           extraAccuracy;	// the small decimals shown after the value, at most two; often empty
	GS::UniString           unit;			// may be empty
};

// APIERR_BADPARS for a null record, a preference outside the list, a value that is not finite or
// too large to write, and a format whose unit code names no unit; APIERR_NOPLAN without a project.
GSErrCode ACAPI_Conversion_GetConvertedUnitValue (API_UnitConversionData* data);
