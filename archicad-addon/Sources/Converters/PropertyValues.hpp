// Property values as text: the few forms the add-on writes itself, and the conventions under
// which Archicad reads a text given for a value.
#pragma once

#include "ACAPI/APIProperties.hpp"

// The value of the record as text: "<Undefined>" for a user-undefined value; single integers,
// strings and booleans and the display text of a single-choice string option are written here,
// everything else by Archicad. 0, or the code of Archicad's conversion (the text is then unset).
GSErrCode GetPropertyValueString (const API_Property& property, GS::UniString& text);

// A point as the decimal mark, a space between thousands and the metric base units, whatever the
// project's working units are. One object serves every conversion of a command's run.
class PropertyConversionUtils : public API_PropertyConversionUtilsInterface {
public:
	PropertyConversionUtils ();

	const GS::UniString& GetDegreeSymbol1 () const override { return degreeSymbol; }
	const GS::UniString& GetDegreeSymbol2 () const override { return degreeSymbol; }
	const GS::UniString& GetMinuteSymbol () const override { return minuteSymbol; }
	const GS::UniString& GetSecondSymbol () const override { return secondSymbol; }
	const GS::UniString& GetGradientSymbol () const override { return gradientSymbol; }
	const GS::UniString& GetRadianSymbol () const override { return radianSymbol; }
	const GS::UniString& GetNorthSymbol () const override { return northSymbol; }
	const GS::UniString& GetSouthSymbol () const override { return southSymbol; }
	const GS::UniString& GetEastSymbol () const override { return eastSymbol; }
	const GS::UniString& GetWestSymbol () const override { return westSymbol; }
	GS::UniChar GetDecimalDelimiterChar () const override { return u'.'; }
	GS::Optional<GS::UniChar> GetThousandSeparatorChar () const override { return GS::UniChar (u' '); }
	API_LengthTypeID GetLengthType () const override { return API_Meter; }
	API_AreaTypeID GetAreaType () const override { return API_SqMeter; }
	API_VolumeTypeID GetVolumeType () const override { return API_CuMeter; }
	API_AngleTypeID GetAngleType () const override { return API_DecimalDegree; }

private:
	GS::UniString degreeSymbol;
	GS::UniString minuteSymbol;
	GS::UniString secondSymbol;
	GS::UniString gradientSymbol;
	GS::UniString radianSymbol;
	GS::UniString northSymbol;
	GS::UniString southSymbol;
	GS::UniString eastSymbol;
	GS::UniString westSymbol;
};
