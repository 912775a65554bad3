// Asking the running Archicad how it shows values to its user: numbers in the unit and rounding of
// a Project Preference, and the names of the renovation statuses.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "ACAPI/APIRenovation.hpp"
#include "ACAPI/APIUnitConversion.hpp"
#include "Framework/ObjectItems.hpp"

namespace {

// Pairs the name a caller sends with the code the API takes. ConvertUnitValue looks rows up by
// name and uses the code stored in the row.
struct UnitConversionPreference {
	const char*             name;
	API_UnitConversionPrefs code;
};

// In the host's order: a preference's code is its row.
constexpr UnitConversionPreference UnitConversionPreferences[] = {
	{ "WorkModel", API_UnitConversion_WorkModel },
	{ "WorkLayout", API_UnitConversion_WorkLayout },
	{ "WorkAngle", API_UnitConversion_WorkAngle },
	{ "DimLinear", API_UnitConversion_DimLinear },
	{ "DimAngle", API_UnitConversion_DimAngle },
	{ "DimRadial", API_UnitConversion_DimRadial },
	{ "DimLevel", API_UnitConversion_DimLevel },
	{ "DimElevation", API_UnitConversion_DimElevation },
	{ "DimDoorWindow", API_UnitConversion_DimDoorWindow },
	{ "DimParapet", API_UnitConversion_DimParapet },
	{ "DimArea", API_UnitConversion_DimArea },
	{ "CalcLength", API_UnitConversion_CalcLength },
	{ "CalcArea", API_UnitConversion_CalcArea },
	{ "CalcVolume", API_UnitConversion_CalcVolume },
	{ "CalcAngle", API_UnitConversion_CalcAngle },
};

// The name serves both as the fixed "status" value in the answer and in error messages, apart from
// the display name Archicad returns.
struct RenovationStatusRow {
	const char*              name;
	API_RenovationStatusType status;
};

constexpr RenovationStatusRow RenovationStatuses[] = {
	{ "Existing", API_ExistingStatus },
	{ "New", API_NewStatus },
	{ "Demolished", API_DemolishedStatus },
};

// Converts one item and returns either the result or an error object, so a bad item does not
// affect the others in the list.
GS::ObjectState ConvertUnitValue (const GS::ObjectState& item)
{
	API_UnitConversionData data {};
	if (!item.Get ("value", data.value))
		return CreateErrorResponse (APIERR_BADPARS, "value is missing");

	GS::UniString preference;
	item.Get ("preference", preference);
	// Stays null unless a name matches exactly, which is how a missing or misspelt preference is
	// noticed after the loop.
	const UnitConversionPreference* row = nullptr;
	for (const UnitConversionPreference& candidate : UnitConversionPreferences) {
		if (preference == candidate.name) {
			row = &candidate;
			break;
		}
	}
	if (row == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, GS::UniString::Printf ("Invalid preference '%T'.", preference.ToPrintf ()));

	// The value was already read into data; with the preference set the input is complete, and the
	// call fills the result fields of the same record.
	data.prefs = row->code;
	if (GSErrCode err = ACAPI_Conversion_GetConvertedUnitValue (&data))
		return CreateErrorResponse (err, "Failed to convert the value.");
	GS::ObjectState converted;
	converted.Add ("convertedValue", data.convertedValue);
	converted.Add ("extraAccuracy", data.extraAccuracy);
	converted.Add ("unit", data.unit);
	return converted;
}

}

GS::ObjectState ConvertUnitValuesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// A missing or unreadable list converts nothing; the schema is what asks for it.
	ObjectItems values;
	GetObjectItems (parameters, "values", values);

	GS::ObjectState response;
	const auto& convertedValues = response.AddList<GS::ObjectState> ("convertedValues");
	// One entry per input item in the same order, errors included, so a caller can match results
	// to values by position.
	for (const GS::ObjectState& item : values)
		convertedValues (ConvertUnitValue (item));
	return response;
}

// Answers with one entry per status in table order. A status whose name cannot be read gets an
// error object in its place, and the loop goes on with the next.
GS::ObjectState GetRenovationStatusNamesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	GS::ObjectState response;
	const auto& statuses = response.AddList<GS::ObjectState> ("renovationStatuses");
	for (const RenovationStatusRow& row : RenovationStatuses) {
		GS::UniString name;
		if (GSErrCode err = ACAPI_Renovation_GetRenovationStatusName (row.status, &name)) {
			statuses (CreateErrorResponse (err, GS::UniString ("Failed to get the name of the renovation status '") + row.name + "'."));
			continue;
		}
		GS::ObjectState entry;
		// The fixed name goes beside the one from Archicad, so callers can recognise a status
		// without relying on its display text.
		entry.Add ("status", row.name);
		entry.Add ("name", name);
		statuses (entry);
	}
	return response;
}
