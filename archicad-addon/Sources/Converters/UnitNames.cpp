/*
 * Translates unit and accuracy codes to JSON names and back, writes preference records as JSON
 * objects, and builds the JSON schema texts that describe those pages. Both directions of the
 * translation read the same tables, where a name's position is its code, so a name that is written
 * out can be parsed back to its code. The schemas are glued together from small text helpers that
 * return finished fragments without outer commas; the caller places the separators. The response
 * flag is handed down through the nested helpers, so a page and its inner objects agree on whether
 * fields are required.
 */
#include "Converters/UnitNames.hpp"

#include <string>

namespace {

// Index = code; a null row has no name.
const char* const UnLengthNames[] = { "Meter", "Decimeter", "Centimeter", "Millimeter", "FootFracInch",
									  "FootDecInch", "DecFoot", "FracInch", "DecInch" };
// The null rows hold places: without them SquareCentimeter would move from code 3 to code 1, and
// the names after it would shift too.
const char* const UnAreaNames[] = { "SquareMeter", nullptr, nullptr, "SquareCentimeter", "SquareMillimeter", "SquareFoot", "SquareInch" };
const char* const UnVolumeNames[] = { "CubicMeter", nullptr, "Liter", "CubicCentimeter", "CubicMillimeter",
									  "CubicFoot", "CubicInch", "CubicYard", "Gallon" };
const char* const UnAngleNames[] = { "DecimalDegree", "DegreeMinSec", "Grad", "Radian", "Surveyors" };
// Codes 5 to 9 have no name, which puts InchCaseFractions at code 10.
const char* const UnAccuracyNames[] = { "Off", "ShowSmall5", "ShowSmall25", "ShowSmall1", "ShowSmall01", nullptr,
										nullptr, nullptr, nullptr, nullptr, "InchCaseFractions" };

// N is deduced from the array, so the range check follows the table when rows are added. The code
// arrives as a plain integer, which lets one function serve the different enums.
template <size_t N>
GS::UniString UnNameOf (const char* const (&table)[N], Int32 code)
{
	// The negative test must come before the cast, since a negative code would turn into a huge
	// size_t. The null test comes last because it indexes the table: for areas, code 1 is null and
	// code 7 is past the end, and both give "Unknown".
	if (code < 0 || static_cast<size_t> (code) >= N || table[code] == nullptr)
		return "Unknown";
	return table[code];
}

// The first row with the name, in code order; never matches an unnamed row.
template <size_t N, typename Code>
bool UnParse (const char* const (&table)[N], const GS::UniString& name, Code& code)
{
	// Skipping null rows also keeps a null pointer from reaching the UniString constructor. For
	// areas, "SquareFoot" passes the null rows 1 and 2 and stops at i = 5, which becomes the code.
	for (size_t i = 0; i < N; ++i)
		if (table[i] != nullptr && name == GS::UniString (table[i])) {
			code = static_cast<Code> (i);
			return true;
		}
	// The code has not been written at this point, so callers may pass the live field of a record
	// and keep its old value on failure.
	return false;
}

// Shared by length, area and volume, whose accuracy is an enum with names. The angle block is
// built separately because its accuracy is written as a number.
GS::ObjectState UnCalcUnitBlock (const GS::UniString& unit, API_ExtraAccuracyID accuracy, short decimals)
{
	GS::ObjectState block;
	block.Add ("unit", unit);
	block.Add ("accuracy", ExtraAccuracyName (accuracy));
	block.Add ("decimals", static_cast<Int32> (decimals));
	return block;
}

// ---- schema text pieces ------------------------------------------------------------------------

std::string UnQuoted (const std::string& text)
{
	std::string quoted = "\"";
	// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b". Other characters are
	// copied as they are, so a text with a line break or another control character would not give
	// a valid JSON string.
	for (char c : text) {
		if (c == '"' || c == '\\')
			quoted += '\\';
		quoted += c;
	}
	return quoted + "\"";
}

// Yields the whole "required" member, not just the list, without a comma on either side. It wraps
// the public function for helpers that work in std::string.
std::string UnRequired (bool response, const std::string& fields)
{
	return GetProjectPreferencesRequiredFields (response, GS::UniString (fields)).ToUTF8 ();
}

// "LengthType" gives {"$ref": "#/LengthType"}. The definition name is not escaped, so it must be
// plain text, and the final schema document must hold a definition under that name.
std::string UnRef (const char* definition)
{
	return std::string ("{\"$ref\": \"#/") + definition + "\"}";
}

// Only the description is escaped; the type goes in as it is and must be a JSON schema type name
// such as "integer".
std::string UnTyped (const char* type, const std::string& description)
{
	return std::string ("{\"type\": \"") + type + "\", \"description\": " + UnQuoted (description) + "}";
}

// An object schema; properties is the text inside the braces of "properties".
std::string UnObject (const std::string& description, const std::string& properties, const std::string& required)
{
	// The pieces are joined blindly: properties must be complete name and schema pairs separated
	// by commas, and required must be a complete member as UnRequired returns it. An empty
	// required text would leave a dangling comma.
	std::string text = "{\"type\": \"object\", ";
	// An empty description leaves the member out instead of writing an empty one, which the inner
	// blocks rely on.
	if (!description.empty ())
		text += "\"description\": " + UnQuoted (description) + ", ";
	// With additionalProperties false, a validator refuses a key that is not listed, so a field
	// added to the matching JSON object must be added to the properties here as well.
	return text + "\"properties\": {" + properties + "}, \"additionalProperties\": false, " + required + "}";
}

// The result is one member without a trailing comma, for example "unit": {"$ref": "#/AreaType"};
// callers add the ", " between members.
std::string UnProperty (const char* name, const std::string& schema)
{
	return UnQuoted (name) + ": " + schema;
}

const char* const UnRoundInchDescription =
	"Rounding of the fractional inch units, as the denominator of the smallest fraction shown: 1, 2, 4, 8, 16, 32 or 64.";

// Extra is property text that follows unit and decimals, and may be empty. The required list is
// passed separately, so a caller that adds an extra property must name it there too, in quotes:
// roundInch for lengths appears in both arguments.
std::string UnUnitDecimalsBlock (bool response, const char* unitType, const char* what, const std::string& extra, const std::string& required)
{
	std::string properties = UnProperty ("unit", UnRef (unitType)) + ", " +
							 UnProperty ("decimals", UnTyped ("integer", std::string ("Number of decimals to display for ") + what + " values."));
	// The separator is added only together with the extra text; otherwise the area and volume
	// blocks would end in a stray comma.
	if (!extra.empty ())
		properties += ", " + extra;
	return UnObject ("", properties, UnRequired (response, required));
}

// Covers the dimension formats that have just three fields, angle and area. The length-based ones
// carry more fields and use GetLengthDimFormatSchema.
std::string UnDimensionBlock (bool response, const std::string& description, const char* unitType)
{
	return UnObject (description,
					 UnProperty ("unit", UnRef (unitType)) + ", " + UnProperty ("decimals", UnTyped ("integer", "Number of decimals to display.")) +
						 ", " + UnProperty ("hideZeroDecimals", UnTyped ("boolean", "Hide the zero decimals at the end of the values.")),
					 UnRequired (response, "\"unit\", \"decimals\", \"hideZeroDecimals\""));
}

// Describes what UnCalcUnitBlock writes: the same three fields, with accuracy as a named type. The
// two must change together.
std::string UnCalcBlock (bool response, const char* unitType, const char* what)
{
	return UnObject ("",
					 UnProperty ("unit", UnRef (unitType)) + ", " + UnProperty ("accuracy", UnRef ("AccuracyType")) + ", " +
						 UnProperty ("decimals", UnTyped ("integer", std::string ("Number of decimals to display for ") + what + " values.")),
					 UnRequired (response, "\"unit\", \"accuracy\", \"decimals\""));
}

}

GS::UniString LengthUnitName (API_LengthTypeID type)
{
	return UnNameOf (UnLengthNames, type);
}

GS::UniString AreaUnitName (API_AreaTypeID type)
{
	return UnNameOf (UnAreaNames, type);
}

GS::UniString VolumeUnitName (API_VolumeTypeID type)
{
	return UnNameOf (UnVolumeNames, type);
}

GS::UniString AngleUnitName (API_AngleTypeID type)
{
	return UnNameOf (UnAngleNames, type);
}

GS::UniString ExtraAccuracyName (API_ExtraAccuracyID accuracy)
{
	return UnNameOf (UnAccuracyNames, accuracy);
}

bool ParseAPILengthType (const GS::UniString& name, API_LengthTypeID& type)
{
	return UnParse (UnLengthNames, name, type);
}

bool ParseAPIAreaType (const GS::UniString& name, API_AreaTypeID& type)
{
	return UnParse (UnAreaNames, name, type);
}

bool ParseAPIVolumeType (const GS::UniString& name, API_VolumeTypeID& type)
{
	return UnParse (UnVolumeNames, name, type);
}

bool ParseAPIAngleType (const GS::UniString& name, API_AngleTypeID& type)
{
	return UnParse (UnAngleNames, name, type);
}

bool ParseAPIExtraAccuracy (const GS::UniString& name, API_ExtraAccuracyID& accuracy)
{
	return UnParse (UnAccuracyNames, name, accuracy);
}

// The template is defined in this source file, so other files can link only against the
// instantiations listed below it. A further unit type needs its own line there.
template <typename UnitType>
GS::Optional<GS::UniString> GetPreferenceUnitField (const GS::ObjectState& block, const char* displayName,
													bool (*parser) (const GS::UniString&, UnitType&), UnitType& unit, bool& changed)
{
	GS::UniString name;
	if (!block.Get ("unit", name))
		return {};
	// The parser writes straight into the caller's record. That works because it leaves the unit
	// untouched when it returns false, so a refused name changes nothing.
	if (!parser (name, unit))
		return GS::UniString ("Unknown ") + GS::UniString (displayName) + GS::UniString (" unit: ") + name;
	// The flag is only ever raised, never reset, so one flag can be passed through several field
	// readers in turn. It is raised even when the given unit equals the old one.
	changed = true;
	return {};
}

// Spelled-out instantiations for lengths, areas, volumes and angles; the signatures must match the
// template's exactly.
template GS::Optional<GS::UniString> GetPreferenceUnitField<API_LengthTypeID> (const GS::ObjectState&, const char*,
																				bool (*) (const GS::UniString&, API_LengthTypeID&),
																				API_LengthTypeID&, bool&);
template GS::Optional<GS::UniString> GetPreferenceUnitField<API_AreaTypeID> (const GS::ObjectState&, const char*,
																			  bool (*) (const GS::UniString&, API_AreaTypeID&),
																			  API_AreaTypeID&, bool&);
template GS::Optional<GS::UniString> GetPreferenceUnitField<API_VolumeTypeID> (const GS::ObjectState&, const char*,
																				bool (*) (const GS::UniString&, API_VolumeTypeID&),
																				API_VolumeTypeID&, bool&);
template GS::Optional<GS::UniString> GetPreferenceUnitField<API_AngleTypeID> (const GS::ObjectState&, const char*,
																			   bool (*) (const GS::UniString&, API_AngleTypeID&),
																			   API_AngleTypeID&, bool&);

// No template is needed here, since the accuracy has a single enum and so a single parser.
GS::Optional<GS::UniString> GetPreferenceAccuracyField (const GS::ObjectState& block, const char* displayName,
														API_ExtraAccuracyID& accuracy, bool& changed)
{
	GS::UniString name;
	if (!block.Get ("accuracy", name))
		return {};
	if (!ParseAPIExtraAccuracy (name, accuracy))
		return GS::UniString ("Unknown ") + GS::UniString (displayName) + GS::UniString (" accuracy: ") + name;
	changed = true;
	return {};
}

GS::ObjectState CreateLengthDimFormatObjectState (const API_LengthDimFormat& format)
{
	GS::ObjectState object;
	object.Add ("unit", LengthUnitName (format.lengthUnit));
	object.Add ("decimals", static_cast<Int32> (format.decimals));
	object.Add ("roundInch", static_cast<Int32> (format.roundInch));
	object.Add ("accuracy", ExtraAccuracyName (format.extraAccuracy));
	object.Add ("showZeroWhole", format.showZeroWhole);
	// The comparison turns the stored value into a real boolean, so the JSON field matches the
	// boolean type that GetLengthDimFormatSchema declares for it.
	object.Add ("showZeroInch", format.showZeroInch != 0);
	object.Add ("hideZeroDecimals", format.hideZeroDecimals);
	return object;
}

GS::ObjectState CreateCalculationUnitsObjectState (const API_CalcUnitPrefs& prefs)
{
	GS::ObjectState page;
	page.Add ("length", UnCalcUnitBlock (LengthUnitName (prefs.lengthUnit), prefs.lengthAccuracy, prefs.lengthDecimals));
	page.Add ("area", UnCalcUnitBlock (AreaUnitName (prefs.areaUnit), prefs.areaAccuracy, prefs.areaDecimals));
	page.Add ("volume", UnCalcUnitBlock (VolumeUnitName (prefs.volumeUnit), prefs.volumeAccuracy, prefs.volumeDecimals));
	GS::ObjectState angle;
	angle.Add ("unit", AngleUnitName (prefs.angleUnit));
	angle.Add ("decimals", static_cast<Int32> (prefs.angleDecimals));
	// The angle accuracy goes out as an integer, not through ExtraAccuracyName, in line with the
	// integer accuracy in the angle part of GetCalculationUnitsPageSchema.
	angle.Add ("accuracy", static_cast<Int32> (prefs.angleAccuracy));
	page.Add ("angle", angle);
	return page;
}

// Fields is the inside of the array, with each name already in quotes: "unit", "decimals" gives
// "required": ["unit", "decimals"]. The text is inserted unescaped.
GS::UniString GetProjectPreferencesRequiredFields (bool response, const GS::UniString& fields)
{
	if (!response)
		return "\"required\": []";
	return GS::UniString ("\"required\": [") + fields + GS::UniString ("]");
}

// The properties and the required list must name the same seven fields that
// CreateLengthDimFormatObjectState writes. A field missing from the properties would make a strict
// validator refuse the object.
GS::UniString GetLengthDimFormatSchema (bool response, const GS::UniString& description)
{
	const std::string properties =
		UnProperty ("unit", UnRef ("LengthType")) + ", " + UnProperty ("decimals", UnTyped ("integer", "Number of decimals to display.")) + ", " +
		UnProperty ("roundInch", UnTyped ("integer", UnRoundInchDescription)) + ", " + UnProperty ("accuracy", UnRef ("AccuracyType")) + ", " +
		UnProperty ("showZeroWhole", UnTyped ("boolean", "Show the zero before the decimal point of values below one.")) + ", " +
		UnProperty ("showZeroInch", UnTyped ("boolean", "Show zero inches in feet and inches values.")) + ", " +
		UnProperty ("hideZeroDecimals", UnTyped ("boolean", "Hide the zero decimals at the end of the values."));
	return GS::UniString (UnObject (description.ToUTF8 (), properties,
									UnRequired (response, "\"unit\", \"decimals\", \"roundInch\", \"accuracy\", \"showZeroWhole\", "
														  "\"showZeroInch\", \"hideZeroDecimals\"")));
}

// Length alone takes roundInch and angle alone takes accuracy as the extra property; area and
// volume have only unit and decimals. The accuracy here is a plain integer, not a reference to
// AccuracyType.
GS::UniString GetWorkingUnitsSchema (bool response)
{
	const std::string properties =
		UnProperty ("length", UnUnitDecimalsBlock (response, "LengthType", "length",
												   UnProperty ("roundInch", UnTyped ("integer", UnRoundInchDescription)),
												   "\"unit\", \"decimals\", \"roundInch\"")) +
		", " + UnProperty ("area", UnUnitDecimalsBlock (response, "AreaType", "area", "", "\"unit\", \"decimals\"")) + ", " +
		UnProperty ("volume", UnUnitDecimalsBlock (response, "VolumeType", "volume", "", "\"unit\", \"decimals\"")) + ", " +
		UnProperty ("angle", UnUnitDecimalsBlock (response, "AngleType", "angle",
												  UnProperty ("accuracy", UnTyped ("integer", "Accuracy for angle values.")),
												  "\"unit\", \"decimals\", \"accuracy\""));
	return GS::UniString (UnObject ("The Working Units page: the units and the number of decimals the model's lengths, areas, volumes and "
									"angles are shown with.",
									properties, UnRequired (response, "\"length\", \"area\", \"volume\", \"angle\"")));
}

GS::UniString GetDimensionsSchema (bool response)
{
	// Captures response by reference and is used only inside this function, so the six
	// length-based formats differ just in their description and follow the same form as the page.
	const auto lengthFormat = [&] (const char* description) { return GetLengthDimFormatSchema (response, description).ToUTF8 (); };
	const std::string properties =
		UnProperty ("dimensionStandardIndex", UnTyped ("integer", "The index of the dimension standard the page follows.")) + ", " +
		UnProperty ("linear", lengthFormat ("The format of the linear dimensions.")) + ", " +
		UnProperty ("angle", UnDimensionBlock (response, "The format of the angle dimensions.", "AngleType")) + ", " +
		UnProperty ("radial", lengthFormat ("The format of the radial dimensions.")) + ", " +
		UnProperty ("level", lengthFormat ("The format of the level dimensions.")) + ", " +
		UnProperty ("elevation", lengthFormat ("The format of the elevation dimensions.")) + ", " +
		UnProperty ("doorWindow", lengthFormat ("The format of the door, window and skylight dimensions.")) + ", " +
		UnProperty ("parapet", lengthFormat ("The format of the sill height (parapet) dimensions.")) + ", " +
		UnProperty ("area", UnDimensionBlock (response, "The format of the area values the dimensions show (area calculations).", "AreaType"));
	return GS::UniString (UnObject ("The Dimensions page: the dimension standard and the format (unit, decimals, extra accuracy and zero "
									"handling) of each dimension type.",
									properties,
									UnRequired (response, "\"dimensionStandardIndex\", \"linear\", \"angle\", \"radial\", \"level\", "
														  "\"elevation\", \"doorWindow\", \"parapet\", \"area\"")));
}

GS::UniString GetCalculationUnitsPageSchema (bool response)
{
	// Length, area and volume use the block with a named accuracy, while angle uses the one with
	// an integer accuracy, just as CreateCalculationUnitsObjectState fills the page.
	const std::string properties =
		UnProperty ("length", UnCalcBlock (response, "LengthType", "length")) + ", " +
		UnProperty ("area", UnCalcBlock (response, "AreaType", "area")) + ", " +
		UnProperty ("volume", UnCalcBlock (response, "VolumeType", "volume")) + ", " +
		UnProperty ("angle", UnUnitDecimalsBlock (response, "AngleType", "angle",
												  UnProperty ("accuracy", UnTyped ("integer", "Accuracy for angle values.")),
												  "\"unit\", \"decimals\", \"accuracy\""));
	return GS::UniString (UnObject ("The Calculation Units page: the units, the number of decimals and the extra accuracy of the values in "
									"element lists and schedules. GetCalculationUnits answers the same page.",
									properties, UnRequired (response, "\"length\", \"area\", \"volume\", \"angle\"")));
}

GS::UniString GetZonesSchema (bool response)
{
	// The schema of one array item, built first because the array text below embeds it under
	// "items".
	const std::string limit = UnObject ("",
										UnProperty ("height", UnTyped ("number", "The ceiling height limit in meters.")) + ", " +
											UnProperty ("reductionPercent", UnTyped ("number", "The reduction of the area under this limit, in percent.")),
										UnRequired (response, "\"height\", \"reductionPercent\""));
	// Written by hand, as the helpers cover only objects and simple types. A response must hold
	// exactly 3 items; the input form takes 1 to 3, so a caller can change the first limit alone.
	const std::string limits =
		std::string ("{\"type\": \"array\", \"description\": ") +
		UnQuoted ("The three height limits, each with the reduction of the area under it (and above the previous limit); the first "
				  "activeHeightLimits of them are in use. In SetProjectPreferences the given items change the limits of the same index.") +
		", \"items\": " + limit + (response ? ", \"minItems\": 3" : ", \"minItems\": 1") + ", \"maxItems\": 3}";
	// Nested one level deeper than the other pages: the limits array sits in this object, which
	// becomes the page's only property. Each level applies the response flag for itself.
	const std::string reduction = UnObject (
		"Up to three ceiling height limits split a zone into height ranges; the area of each range is reduced by its own percent in the "
		"calculated area of the zone.",
		UnProperty ("activeHeightLimits", UnTyped ("integer", "How many of the three height limits are in use: 0 (no reduction) to 3.")) + ", " +
			UnProperty ("heightLimits", limits) + ", " +
			UnProperty ("reductionPercentAboveHeightLimits",
						UnTyped ("number", "The reduction of the area above the highest height limit, in percent.")),
		UnRequired (response, "\"activeHeightLimits\", \"heightLimits\", \"reductionPercentAboveHeightLimits\""));
	return GS::UniString (UnObject ("The Zones page: the reduction of the calculated zone area under a low ceiling. The wall inset (niche) "
									"sizes of the page are not available through the API.",
									UnProperty ("lowCeilingAreaReduction", reduction), UnRequired (response, "\"lowCeilingAreaReduction\"")));
}
