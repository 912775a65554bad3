// The read-only unit commands of the project: the Calculation Units page, the dimension standards
// with their formats, and the export tolerance of curves.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/UnitNames.hpp"

#include "ACAPI/APIDimensionStandards.hpp"

namespace {

// Unlike the Dimensions page, a standard carries the extra accuracy as its code and "showZeroInch"
// as Archicad stores it.
GS::ObjectState ConvertAPILengthDimFormat (const API_LengthDimFormat& format)
{
	// The keys added here have to stay in step with DimensionStandardLengthFormatSchema, which
	// forbids additional properties and requires all seven, so a key added, renamed or dropped on
	// one side needs the same change on the other.
	GS::ObjectState object;
	object.Add ("unit", LengthUnitName (format.lengthUnit));
	object.Add ("decimals", static_cast<Int32> (format.decimals));
	// The key differs from the member it is filled from. The value is the accuracy code as a
	// number, not a yes or no, so a reader has to compare it with 0 to learn whether it is off.
	object.Add ("showSmall5", static_cast<Int32> (format.extraAccuracy));
	object.Add ("roundInch", static_cast<Int32> (format.roundInch));
	object.Add ("showZeroWhole", format.showZeroWhole);
	object.Add ("showZeroInch", static_cast<Int32> (format.showZeroInch));
	object.Add ("hideZeroDecimals", format.hideZeroDecimals);
	return object;
}

// Turns one filled standard into the eight keys the response schema requires. The six length
// formats share one record type and go through ConvertAPILengthDimFormat, while angle and area
// have fields of their own and are built here by hand.
GS::ObjectState DimensionStandardSettings (const API_DimensionStandardsType& standard)
{
	GS::ObjectState angle;
	angle.Add ("unit", AngleUnitName (standard.angle.angleUnit));
	angle.Add ("decimals", static_cast<Int32> (standard.angle.decimals));
	// The accuracy is a member of the standard itself, beside the angle format and not inside it,
	// unlike the unit, decimals and zero hiding around it.
	angle.Add ("accuracy", static_cast<Int32> (standard.angleAccuracy));
	angle.Add ("hideZeroDecimals", standard.angle.hideZeroDecimals);
	GS::ObjectState area;
	area.Add ("unit", AreaUnitName (standard.area.areaUnit));
	area.Add ("decimals", static_cast<Int32> (standard.area.decimals));
	area.Add ("hideZeroDecimals", standard.area.hideZeroDecimals);

	// Each length format is stored under its own key even when several are equal, so a reader
	// never has to fall back from one kind of dimension to another.
	GS::ObjectState settings;
	settings.Add ("linear", ConvertAPILengthDimFormat (standard.linear));
	settings.Add ("angle", angle);
	settings.Add ("radial", ConvertAPILengthDimFormat (standard.radial));
	settings.Add ("level", ConvertAPILengthDimFormat (standard.level));
	settings.Add ("elevation", ConvertAPILengthDimFormat (standard.elevation));
	settings.Add ("doorWindow", ConvertAPILengthDimFormat (standard.doorWindow));
	settings.Add ("parapet", ConvertAPILengthDimFormat (standard.parapet));
	settings.Add ("area", area);
	return settings;
}

// The schema of one length format, kept as a fragment because GetRawResponseSchema inserts it six
// times. It has to remain one complete JSON object with no trailing comma, as it is placed
// directly after a property name. The LengthType reference is resolved outside this text.
constexpr const char* DimensionStandardLengthFormatSchema = R"schema({
    "type": "object",
    "properties": {
        "unit": { "$ref": "#/LengthType" },
        "decimals": { "type": "integer", "description": "Number of decimals displayed." },
        "showSmall5": { "type": "integer", "description": "The extra accuracy (small 5) setting of the displayed values, 0 when off, as Archicad stores it." },
        "roundInch": { "type": "integer", "description": "Rounding of fractional inches." },
        "showZeroWhole": { "type": "boolean", "description": "Whether a zero whole part is displayed." },
        "showZeroInch": { "type": "integer", "description": "Whether zero inches are displayed, as Archicad stores it." },
        "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
    },
    "additionalProperties": false,
    "required": ["unit", "decimals", "showSmall5", "roundInch", "showZeroWhole", "showZeroInch", "hideZeroDecimals"]
})schema";

}

// Takes no input. The whole preferences page is read in one call, and its conversion to JSON is
// left to CreateCalculationUnitsObjectState.
GS::ObjectState GetCalculationUnitsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_CalcUnitPrefs prefs {};
	// A page that could not be read is no page of the project: answer the error, never a zeroed page.
	if (GSErrCode err = ACAPI_ProjectSetting_GetPreferences (&prefs, APIPrefs_CalcUnitsID))
		return CreateErrorResponse (err, "Failed to read the calculation units preferences.");
	return CreateCalculationUnitsObjectState (prefs);
}

// Lists the project's dimension standards by walking their indices, narrowed to one name when the
// caller gives it. The first refusal other than a bad index ends the command, and the items
// collected up to then are dropped with the response.
GS::ObjectState GetDimensionStandardsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString wantedName;
	// The flag records whether a name was found, not whether it has text. Without it, wantedName
	// stays empty and must not be compared, or the unfiltered list would lose every named
	// standard.
	const bool filtered = parameters.Get ("name", wantedName);

	Int32 count = 0;
	if (GSErrCode err = ACAPI_Navigator_DimStand_GetNum (&count))
		return CreateErrorResponse (err, "Failed to get the number of dimension standards.");

	GS::ObjectState response;
	// The list is created before the loop, so a project with no standard, or a filter that matches
	// none, answers an empty array and still has the key the schema requires.
	const auto& standards = response.AddList<GS::ObjectState> ("dimensionStandards");
	// Indices start at 1 and the count itself is included: with a count of 3 the passes ask for 1,
	// 2 and 3.
	for (Int32 index = 1; index <= count; ++index) {
		// The record only points at this string, so it has to live until the item is built.
		// Declaring it inside the loop also gives each pass an empty name, with nothing carried
		// over from the standard before.
		GS::UniString name;
		API_DimensionStandardsType standard {};
		standard.index = index;
		standard.name = &name;
		// An index that holds no standard is left out; any other refusal is the command's error, as a
		// standard left out would pass for one the project does not have.
		if (const GSErrCode err = ACAPI_Navigator_DimStand_Get (&standard); err == APIERR_BADINDEX)
			continue;
		else if (err != NoError)
			return CreateErrorResponse (err, GS::UniString::Printf ("Failed to get the dimension standard %d.", int (index)));
		// The name is known only after the read, so the filter can't spare the call, and a failure
		// on a standard that would not match still ends the command. The comparison is exact, and
		// the loop goes on after a match, so several standards of the same name would all be
		// listed.
		if (filtered && name != wantedName)
			continue;
		GS::ObjectState item;
		// This is the index Archicad knows the standard by, not the position in the answer. If
		// index 2 of 3 holds no standard, the list has two items, with the indices 1 and 3.
		item.Add ("index", index);
		item.Add ("name", name);
		item.Add ("settings", DimensionStandardSettings (standard));
		standards (item);
	}
	return response;
}

// Builds the schema by joining literal pieces with the shared length fragment between them. The
// result is valid JSON only when the pieces are joined in this order, because braces opened in the
// first piece are closed in the last.
GS::Optional<GS::UniString> GetDimensionStandardsCommand::GetRawResponseSchema () const
{
	const GS::UniString length (DimensionStandardLengthFormatSchema);
	// This piece stops right after the property name "linear", so the fragment appended next
	// becomes that property's value. The pieces for the other length formats end the same way.
	GS::UniString schema (R"schema({
    "oneOf": [
        {
            "type": "object",
            "properties": {
                "dimensionStandards": {
                    "type": "array",
                    "items": {
                        "type": "object",
                        "description": "A dimension standard of the project, as listed in Options > Project Preferences > Dimensions.",
                        "properties": {
                            "index": { "type": "integer", "description": "The 1-based index of the dimension standard." },
                            "name": { "type": "string", "description": "The name of the dimension standard, as the dimensionStyle of GetViewSettings and SetViewSettings." },
                            "settings": {
                                "type": "object",
                                "properties": {
                                    "linear": )schema");
	schema += length;
	// Each later piece starts with the comma that separates it from the fragment before, as the
	// fragment brings none of its own.
	schema += R"schema(,
                                    "angle": {
                                        "type": "object",
                                        "properties": {
                                            "unit": { "$ref": "#/AngleType" },
                                            "decimals": { "type": "integer", "description": "Number of decimals displayed." },
                                            "accuracy": { "type": "integer", "description": "Accuracy of the angle values." },
                                            "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
                                        },
                                        "additionalProperties": false,
                                        "required": ["unit", "decimals", "accuracy", "hideZeroDecimals"]
                                    },
                                    "radial": )schema";
	schema += length;
	schema += R"schema(,
                                    "level": )schema";
	schema += length;
	schema += R"schema(,
                                    "elevation": )schema";
	schema += length;
	schema += R"schema(,
                                    "doorWindow": )schema";
	schema += length;
	schema += R"schema(,
                                    "parapet": )schema";
	schema += length;
	// The last piece closes all that the first one opened. Its required list names the eight keys
	// of DimensionStandardSettings, and the ErrorItem alternative covers the early error returns
	// of Execute.
	schema += R"schema(,
                                    "area": {
                                        "type": "object",
                                        "properties": {
                                            "unit": { "$ref": "#/AreaType" },
                                            "decimals": { "type": "integer", "description": "Number of decimals displayed." },
                                            "hideZeroDecimals": { "type": "boolean", "description": "Whether trailing zero decimals are hidden." }
                                        },
                                        "additionalProperties": false,
                                        "required": ["unit", "decimals", "hideZeroDecimals"]
                                    }
                                },
                                "additionalProperties": false,
                                "required": ["linear", "angle", "radial", "level", "elevation", "doorWindow", "parapet", "area"]
                            }
                        },
                        "additionalProperties": false,
                        "required": ["index", "name", "settings"]
                    }
                }
            },
            "additionalProperties": false,
            "required": ["dimensionStandards"]
        },
        { "$ref": "#/ErrorItem" }
    ]
})schema";
	return schema;
}

// Answers a single number. The tolerance is filled through a reference and reported only when the
// call succeeds, so the 0.0 it starts with is never passed off as the project's value.
GS::ObjectState GetExportToleranceCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	double arcTolerance = 0.0;
	if (GSErrCode err = ACAPI_ProjectSetting_GetExportTolerance (arcTolerance))
		return CreateErrorResponse (err, "Failed to get the export tolerance.");
	GS::ObjectState response;
	response.Add ("arcTolerance", arcTolerance);
	return response;
}
