// Writing a value with one format of the project preferences: the format is read from the page
// records at each call, so a change of the preferences changes the texts at once.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIUnitConversion.hpp"
#include "Project/PreferenceRecords.hpp"
#include "Project/UnitFormatting.hpp"
#include "StandIn/Calls.hpp"

namespace acstub::model {

namespace {

// Turns a choice of project preference into a UnitFormat and has a value written with it. The
// entry function at the end locks the session, UnitConvFormatOf picks the page record for the
// asked preference, and the two small builders fill the format from it. FormatUnitValue then makes
// the texts, which are copied back into the caller's structure. Nothing is kept between calls, and
// a failure leaves the caller's result fields as they were.
UnitFormat UnitConvLengthFormat (const API_LengthDimFormat& dimension)
{
	UnitFormat format;
	format.kind = UnitKind::Length;
	format.unit = dimension.lengthUnit;
	format.decimals = dimension.decimals;
	format.roundInch = dimension.roundInch;
	format.extraAccuracy = dimension.extraAccuracy;
	format.showZeroWhole = dimension.showZeroWhole;
	format.showZeroInch = dimension.showZeroInch != 0;
	format.hideZeroDecimals = dimension.hideZeroDecimals;
	return format;
}

// Sets just what a plain unit and decimals pair gives. The inch rounding and the zero rules keep
// the defaults of UnitFormat, so a caller whose record holds such a field must set it afterwards,
// as the working length and the angle and area dimensions do.
UnitFormat UnitConvFormat (UnitKind kind, Int32 unit, Int32 decimals, Int32 extraAccuracy = API_NoExtraAccuracy)
{
	UnitFormat format;
	format.kind = kind;
	format.unit = unit;
	format.decimals = decimals;
	format.extraAccuracy = extraAccuracy;
	return format;
}

// False for a preference outside the list.
bool UnitConvFormatOf (const ProjectPreferencesData& pages, API_UnitConversionPrefs prefs, UnitFormat& format)
{
	const API_WorkingUnitPrefs& work = pages.workingUnits;
	const API_DimensionPrefs& dims = pages.dimensions;
	const API_CalcUnitPrefs& calc = pages.calcUnits;
	switch (prefs) {
		// The Working Units page keeps one length format: layout lengths are shown as model lengths.
		case API_UnitConversion_WorkModel:
		case API_UnitConversion_WorkLayout:
			format = UnitConvFormat (UnitKind::Length, work.lengthUnit, work.lengthDecimals);
			// Matters for the units written in inch fractions, where it is the denominator;
			// without it the default of 16 would be used.
			format.roundInch = work.roundInch;
			return true;
		case API_UnitConversion_WorkAngle:     format = UnitConvFormat (UnitKind::Angle, work.angleUnit, work.angleDecimals); return true;
		case API_UnitConversion_DimLinear:     format = UnitConvLengthFormat (dims.linear); return true;
		case API_UnitConversion_DimRadial:     format = UnitConvLengthFormat (dims.radial); return true;
		case API_UnitConversion_DimLevel:      format = UnitConvLengthFormat (dims.level); return true;
		case API_UnitConversion_DimElevation:  format = UnitConvLengthFormat (dims.elevation); return true;
		case API_UnitConversion_DimDoorWindow: format = UnitConvLengthFormat (dims.doorWindow); return true;
		case API_UnitConversion_DimParapet:    format = UnitConvLengthFormat (dims.parapet); return true;
		case API_UnitConversion_DimAngle:
			format = UnitConvFormat (UnitKind::Angle, dims.angle.angleUnit, dims.angle.decimals);
			format.hideZeroDecimals = dims.angle.hideZeroDecimals;
			return true;
		case API_UnitConversion_DimArea:
			format = UnitConvFormat (UnitKind::Area, dims.area.areaUnit, dims.area.decimals);
			format.hideZeroDecimals = dims.area.hideZeroDecimals;
			return true;
		case API_UnitConversion_CalcLength: format = UnitConvFormat (UnitKind::Length, calc.lengthUnit, calc.lengthDecimals, calc.lengthAccuracy); return true;
		case API_UnitConversion_CalcArea:   format = UnitConvFormat (UnitKind::Area, calc.areaUnit, calc.areaDecimals, calc.areaAccuracy); return true;
		case API_UnitConversion_CalcVolume: format = UnitConvFormat (UnitKind::Volume, calc.volumeUnit, calc.volumeDecimals, calc.volumeAccuracy); return true;
		case API_UnitConversion_CalcAngle:  format = UnitConvFormat (UnitKind::Angle, calc.angleUnit, calc.angleDecimals); return true;
	}
	// The switch has no default, so a number cast to the enum that matches no case ends here and
	// format is left untouched.
	return false;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_Conversion_GetConvertedUnitValue (API_UnitConversionData* data)
{
	if (GSErrCode err = acstub::Call ("ACAPI_Conversion_GetConvertedUnitValue", data != nullptr ? std::to_string (static_cast<Int32> (data->prefs)) : ""))
		return err;
	if (data == nullptr)
		return APIERR_BADPARS;
	// The preference records belong to the session's project, so the lock is held from the
	// open-project test until the texts are written.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	UnitFormat format;
	FormattedValue formatted;
	// The order counts: the value is formatted only once the preference has filled format. An
	// unknown preference, an unknown unit code and a value that cannot be written all give the
	// same error.
	if (!UnitConvFormatOf (PreferenceRecordsOf (session.project), data->prefs, format) || !FormatUnitValue (data->value, format, formatted))
		return APIERR_BADPARS;
	data->convertedValue = GS::UniString (formatted.value);
	data->extraAccuracy = GS::UniString (formatted.extraAccuracy);
	data->unit = GS::UniString (formatted.unit);
	return NoError;
}
