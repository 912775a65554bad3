// The names under which unit and extra accuracy codes travel in JSON, the readers that apply a
// page object's "unit" / "accuracy" field to a preference record, and the pieces shared by the
// schema texts of the project preference pages.
#pragma once

#include "ACAPI/APIPreferences.hpp"
#include "GSRoot/ObjectState.hpp"
#include "GSRoot/Optional.hpp"
#include "GSRoot/UniString.hpp"

// A code without a name, also one past the end of the table, is "Unknown".
GS::UniString LengthUnitName (API_LengthTypeID type);
GS::UniString AreaUnitName (API_AreaTypeID type);
GS::UniString VolumeUnitName (API_VolumeTypeID type);
GS::UniString AngleUnitName (API_AngleTypeID type);
GS::UniString ExtraAccuracyName (API_ExtraAccuracyID accuracy);

// True, and the code, for a name of the table (exact, case-sensitive); false and the code
// untouched otherwise. "Unknown" is never accepted.
bool ParseAPILengthType (const GS::UniString& name, API_LengthTypeID& type);
bool ParseAPIAreaType (const GS::UniString& name, API_AreaTypeID& type);
bool ParseAPIVolumeType (const GS::UniString& name, API_VolumeTypeID& type);
bool ParseAPIAngleType (const GS::UniString& name, API_AngleTypeID& type);
bool ParseAPIExtraAccuracy (const GS::UniString& name, API_ExtraAccuracyID& accuracy);

// Applies the block's optional "unit" text: absent, nothing happens; a name of the parser's table
// sets the unit and `changed`; any other text answers "Unknown <displayName> unit: <text>" and
// changes nothing. Instantiated for the four unit types.
template <typename UnitType>
GS::Optional<GS::UniString> GetPreferenceUnitField (const GS::ObjectState& block, const char* displayName,
													bool (*parser) (const GS::UniString&, UnitType&), UnitType& unit, bool& changed);

// The same for the block's optional "accuracy" text ("Unknown <displayName> accuracy: <text>").
GS::Optional<GS::UniString> GetPreferenceAccuracyField (const GS::ObjectState& block, const char* displayName,
														API_ExtraAccuracyID& accuracy, bool& changed);

// {"unit", "decimals", "roundInch", "accuracy", "showZeroWhole", "showZeroInch", "hideZeroDecimals"}
GS::ObjectState CreateLengthDimFormatObjectState (const API_LengthDimFormat& format);
// The Calculation Units page: "length", "area", "volume", "angle".
GS::ObjectState CreateCalculationUnitsObjectState (const API_CalcUnitPrefs& prefs);

// Schema texts serve two forms: the response form (`response` true) requires every field, the
// input form requires none, so that a page can be changed partly.
// `"required": [` + fields + `]`, or `"required": []` in the input form.
GS::UniString GetProjectPreferencesRequiredFields (bool response, const GS::UniString& fields);
// The schema object of one length dimension format, to be spliced in as a property's value.
GS::UniString GetLengthDimFormatSchema (bool response, const GS::UniString& description);

// The page schemas (objects, spliced in as property values).
GS::UniString GetWorkingUnitsSchema (bool response);
GS::UniString GetDimensionsSchema (bool response);
GS::UniString GetCalculationUnitsPageSchema (bool response);
GS::UniString GetZonesSchema (bool response);
