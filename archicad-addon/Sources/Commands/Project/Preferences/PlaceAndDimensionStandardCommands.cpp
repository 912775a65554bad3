// Two settings of the project found or changed by key: a dimension standard looked up by its name,
// and the place settings (location, north, date, time, summer time and time zone) changed from the
// keys given, answered with the sun position Archicad works out for them.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/SettingsInput.hpp"

#include "ACAPI/APIDimensionStandards.hpp"
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "GSRoot/CH.hpp"

#include <cstring>
#include <string>

namespace {

// The record keeps Archicad's member names; the keys are the ones scripts know ("sumTime",
// "sunAngXY", "sunAngZ" stand for daylightSaving, sunAzimuth and sunAltitude).
constexpr DoubleSetting<API_PlaceInfo> PlaceDoubleSettings[] = {
	{ "longitude", &API_PlaceInfo::longitude },
	{ "latitude", &API_PlaceInfo::latitude },
	{ "altitude", &API_PlaceInfo::altitude },
	{ "north", &API_PlaceInfo::north },
};

constexpr UnsignedShortSetting<API_PlaceInfo> PlaceUnsignedShortSettings[] = {
	{ "year", &API_PlaceInfo::year, 0, 65535 },
	{ "month", &API_PlaceInfo::month, 1, 12 },
	{ "day", &API_PlaceInfo::day, 1, 31 },
	{ "hour", &API_PlaceInfo::hour, 0, 23 },
	{ "minute", &API_PlaceInfo::minute, 0, 59 },
	{ "second", &API_PlaceInfo::second, 0, 59 },
};

constexpr BoolSetting<API_PlaceInfo> PlaceBoolSettings[] = {
	{ "sumTime", &API_PlaceInfo::daylightSaving },
};

// The short members read as integers of their whole range, one after the other.
constexpr ShortSetting<API_PlaceInfo> PlaceTimeZoneSettings[] = {
	{ "timeZoneInMinutes", &API_PlaceInfo::timeZoneInMinutes },
	{ "timeZoneOffset", &API_PlaceInfo::timeZoneOffset },
};

GS::ObjectState CreatePlaceInfoObjectState (const API_PlaceInfo& place)
{
	GS::ObjectState object;
	for (const DoubleSetting<API_PlaceInfo>& row : PlaceDoubleSettings)
		object.Add (row.name, place.*row.member);
	for (const UnsignedShortSetting<API_PlaceInfo>& row : PlaceUnsignedShortSettings)
		object.Add (row.name, static_cast<Int32> (place.*row.member));
	object.Add ("sumTime", place.daylightSaving);
	for (const ShortSetting<API_PlaceInfo>& row : PlaceTimeZoneSettings)
		object.Add (row.name, static_cast<Int32> (place.*row.member));
	object.Add ("sunAngXY", place.sunAzimuth);
	object.Add ("sunAngZ", place.sunAltitude);
	return object;
}

}

GS::ObjectState FindDimensionStandardCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString name;
	if (!parameters.Get ("name", name) || name.IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: name.");

	// Both name forms: Archicad decides which it matches.
	GS::UniString uniName = name;
	API_DimensionStandards_Head head {};
	head.uniName = &uniName;
	CHTruncate (name.ToCStr ().Get (), head.name, sizeof (head.name));
	if (const GSErrCode err = ACAPI_Navigator_DimStand_Search (&head); err != NoError)
		return CreateErrorResponse (err, "No dimension standard was found with this name.");

	GS::ObjectState answer;
	answer.Add ("index", head.index);
	answer.Add ("name", !uniName.IsEmpty () ? uniName : GS::UniString (std::string (head.name, strnlen (head.name, sizeof (head.name)))));
	answer.Add ("dimensionStandardId", CreateGuidObjectState (head.guid));
	return answer;
}

GS::ObjectState SetPlaceSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	const GS::ObjectState* placeInfo = parameters.GetObject ("placeInfo");
	if (placeInfo == nullptr)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameter: placeInfo.");

	API_PlaceInfo place {};
	if (const GSErrCode err = ACAPI_GeoLocation_GetPlaceSets (&place); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current place settings.");

	SettingsInput input (*placeInfo);
	input.Read (place, PlaceDoubleSettings);
	input.Read (place, PlaceUnsignedShortSettings);
	input.Read (place, PlaceBoolSettings);
	input.Read (place, PlaceTimeZoneSettings);
	if (!input.GetError ().IsEmpty ())
		return CreateErrorResponse (APIERR_BADPARS, input.GetError ());

	if (!placeInfo->IsEmpty ()) {
		// Archicad answering "no" without an error code is a refusal all the same.
		bool canChange = false;
		const GSErrCode canErr = ACAPI_GeoLocation_CanChangePlaceSets (&canChange);
		if (canErr != NoError || !canChange)
			return CreateErrorResponse (canErr != NoError ? canErr : APIERR_NOACCESSRIGHT,
										"The place settings cannot be changed now (in a Teamwork project, reserve them first).");
		if (const GSErrCode err = CallUndoableStep ("SetPlaceSettingsCommand", [&] () { return ACAPI_GeoLocation_ChangePlaceSets (&place); });
			err != NoError)
			return CreateErrorResponse (err, "Failed to change the place settings.");
	}

	API_PlaceInfo readBack {};
	if (const GSErrCode err = ACAPI_GeoLocation_GetPlaceSets (&readBack); err != NoError)
		return CreateErrorResponse (err, "The place settings were changed, but reading them back failed.");

	GS::ObjectState answer;
	answer.Add ("placeInfo", CreatePlaceInfoObjectState (readBack));
	return answer;
}
