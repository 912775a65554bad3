// The project's place settings and its sun: the date, time and time zone the sun is shown for (the
// location is the geo location's), the sun position worked out from them, and the sun and ambient
// light. Saved in the project file under "placeAndSun"; changed inside undoable steps, and in a
// Teamwork project only while the member holds the "GeoLocation" lockable object set.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace acstub::model {

namespace {

bool PlaceSunIsLeapYear (int year)
{
	return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int PlaceSunDaysInMonth (int year, int month)
{
	static constexpr int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	return month == 2 && PlaceSunIsLeapYear (year) ? 29 : days[month - 1];
}

bool PlaceSunIsValidDateAndTime (int year, int month, int day, int hour, int minute, int second)
{
	return year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= PlaceSunDaysInMonth (year, month) && hour <= 23 &&
		   minute <= 59 && second <= 59;
}

int PlaceSunDayOfYear (int year, int month, int day)
{
	int days = day;
	for (int m = 1; m < month; ++m)
		days += PlaceSunDaysInMonth (year, m);
	return days;
}

double PlaceSunNormalizedAngle (double angle)
{
	const double turn = 2.0 * std::numbers::pi;
	angle = std::fmod (angle, turn);
	return angle < 0.0 ? angle + turn : angle;
}

// The sun seen from the place at its local date and time: NOAA's low-accuracy solar position
// (fractional-year series for the equation of time and the declination), good to about a tenth of
// a degree between the polar circles; no refraction. False for a date, time or place that is none.
bool PlaceSunCalculateSun (const API_PlaceInfo& place, double& azimuth, double& altitude)
{
	if (!PlaceSunIsValidDateAndTime (place.year, place.month, place.day, place.hour, place.minute, place.second))
		return false;
	if (!std::isfinite (place.longitude) || !std::isfinite (place.latitude) || !std::isfinite (place.north) ||
		place.latitude < -90.0 || place.latitude > 90.0 || place.longitude < -180.0 || place.longitude > 180.0)
		return false;

	const double pi = std::numbers::pi;
	const double degree = pi / 180.0;
	const double utcOffset = place.timeZoneInMinutes + place.timeZoneOffset + (place.daylightSaving ? 60.0 : 0.0);
	const double localMinutes = place.hour * 60.0 + place.minute + place.second / 60.0;
	const double utcHours = (localMinutes - utcOffset) / 60.0;
	const double daysInYear = PlaceSunIsLeapYear (place.year) ? 366.0 : 365.0;
	const double gamma = 2.0 * pi / daysInYear * (PlaceSunDayOfYear (place.year, place.month, place.day) - 1 + (utcHours - 12.0) / 24.0);

	const double equationOfTime = 229.18 * (0.000075 + 0.001868 * std::cos (gamma) - 0.032077 * std::sin (gamma) -
											0.014615 * std::cos (2 * gamma) - 0.040849 * std::sin (2 * gamma));
	const double declination = 0.006918 - 0.399912 * std::cos (gamma) + 0.070257 * std::sin (gamma) -
							   0.006758 * std::cos (2 * gamma) + 0.000907 * std::sin (2 * gamma) -
							   0.002697 * std::cos (3 * gamma) + 0.00148 * std::sin (3 * gamma);

	const double trueSolarMinutes = localMinutes + equationOfTime + 4.0 * place.longitude - utcOffset;
	const double hourAngle = (trueSolarMinutes / 4.0 - 180.0) * degree;
	const double latitude = place.latitude * degree;

	const double cosZenith = std::sin (latitude) * std::sin (declination) + std::cos (latitude) * std::cos (declination) * std::cos (hourAngle);
	altitude = pi / 2.0 - std::acos (std::clamp (cosZenith, -1.0, 1.0));
	// Clockwise from geographic north, then turned into the project's frame.
	const double compassAzimuth =
		std::atan2 (std::sin (hourAngle), std::cos (hourAngle) * std::sin (latitude) - std::tan (declination) * std::cos (latitude)) + pi;
	azimuth = PlaceSunNormalizedAngle (compassAzimuth - place.north);
	return true;
}

API_PlaceInfo PlaceSunPlaceOf (const ProjectState& project)
{
	const PlaceAndSunData& data = project.placeAndSun;
	API_PlaceInfo place {};
	place.year = data.year;
	place.month = data.month;
	place.day = data.day;
	place.hour = data.hour;
	place.minute = data.minute;
	place.second = data.second;
	place.daylightSaving = data.daylightSaving;
	place.timeZoneInMinutes = data.timeZoneInMinutes;
	place.timeZoneOffset = data.timeZoneOffset;
	if (project.settings != nullptr) {
		const API_GeoPlace& location = project.settings->geoLocation.placeInfo;
		place.longitude = location.longitude;
		place.latitude = location.latitude;
		place.altitude = location.altitude;
		place.north = location.north;
	}
	return place;
}

// ---- the project file -----------------------------------------------------------------------

Json PlaceSunColorToJson (const API_RGBColor& color)
{
	return { { "red", color.f_red }, { "green", color.f_green }, { "blue", color.f_blue } };
}

API_RGBColor PlaceSunReadColor (const Json& object, const std::string& where)
{
	return { ReadNumber (Member (object, "red", where), where + ".red"), ReadNumber (Member (object, "green", where), where + ".green"),
			 ReadNumber (Member (object, "blue", where), where + ".blue") };
}

void SavePlaceAndSun (const ProjectState& project, short, Json& file)
{
	const PlaceAndSunData& data = project.placeAndSun;
	file["placeAndSun"] = {
		{ "year", data.year }, { "month", data.month }, { "day", data.day },
		{ "hour", data.hour }, { "minute", data.minute }, { "second", data.second },
		{ "daylightSaving", data.daylightSaving },
		{ "timeZoneInMinutes", data.timeZoneInMinutes }, { "timeZoneOffset", data.timeZoneOffset },
		{ "sunColor", PlaceSunColorToJson (data.sun.sunColor) }, { "sunIntensity", data.sun.sunIntensity },
		{ "ambientColor", PlaceSunColorToJson (data.sun.ambientColor) }, { "ambientIntensity", data.sun.ambientIntensity }
	};
}

// Every key may be left out (it keeps a new project's value), but what is there must read.
void LoadPlaceAndSun (const Json& file, ProjectState& project, short&)
{
	PlaceAndSunData data;
	if (file.contains ("placeAndSun")) {
		const Json& json = file["placeAndSun"];
		const std::string where = "placeAndSun";
		const auto integer = [&] (const char* key, auto& target) {
			if (json.contains (key))
				target = ReadIntegerValue<std::remove_reference_t<decltype (target)>> (json[key], where + "." + key);
		};
		integer ("year", data.year);
		integer ("month", data.month);
		integer ("day", data.day);
		integer ("hour", data.hour);
		integer ("minute", data.minute);
		integer ("second", data.second);
		integer ("timeZoneInMinutes", data.timeZoneInMinutes);
		integer ("timeZoneOffset", data.timeZoneOffset);
		integer ("sunIntensity", data.sun.sunIntensity);
		integer ("ambientIntensity", data.sun.ambientIntensity);
		if (json.contains ("daylightSaving")) {
			if (!json["daylightSaving"].is_boolean ())
				throw std::runtime_error (where + ".daylightSaving: expected true or false");
			data.daylightSaving = json["daylightSaving"].get<bool> ();
		}
		if (json.contains ("sunColor"))
			data.sun.sunColor = PlaceSunReadColor (json["sunColor"], where + ".sunColor");
		if (json.contains ("ambientColor"))
			data.sun.ambientColor = PlaceSunReadColor (json["ambientColor"], where + ".ambientColor");
		if (!PlaceSunIsValidDateAndTime (data.year, data.month, data.day, data.hour, data.minute, data.second))
			throw std::runtime_error (where + ": not a date and time that exists");
	}
	project.placeAndSun = data;
}

// The place settings' date and time exist: a change that would break this is refused.
void CheckPlaceAndSun (const ProjectState& project, std::vector<std::string>& broken)
{
	const PlaceAndSunData& data = project.placeAndSun;
	if (!PlaceSunIsValidDateAndTime (data.year, data.month, data.day, data.hour, data.minute, data.second))
		broken.push_back ("the place settings hold a date or time that does not exist");
}

const DomainRegistration PlaceAndSunDomain ({ "placeAndSun", 861, nullptr, nullptr, SavePlaceAndSun, LoadPlaceAndSun, nullptr, nullptr,
											  CheckPlaceAndSun });

// The set of the project location, which the place settings write.
const GS::UniString PlaceSunLockableSet = "GeoLocation";

bool PlaceSunMayChange ()
{
	return !acstub::IsTeamworkProject () || acstub::IsLockableObjectSetReserved (PlaceSunLockableSet);
}

// The call log's key of a place record: the date, time and place it gives.
std::string PlaceSunCallKey (const API_PlaceInfo* placeInfo)
{
	if (placeInfo == nullptr)
		return std::string ();
	char key[160];
	std::snprintf (key, sizeof (key), "%04u-%02u-%02u %02u:%02u:%02u%s %+d%+d %.6g %.6g %.6g", placeInfo->year, placeInfo->month,
				   placeInfo->day, placeInfo->hour, placeInfo->minute, placeInfo->second, placeInfo->daylightSaving ? " dst" : "",
				   placeInfo->timeZoneInMinutes, placeInfo->timeZoneOffset, placeInfo->latitude, placeInfo->longitude, placeInfo->north);
	return std::string (key);
}

}

}

using namespace acstub::model;

void acstub::SetPlaceAndSun (const API_PlaceInfo& place, const API_SunInfo& sun)
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	PlaceAndSunData& data = session.project.placeAndSun;
	data.year = place.year;
	data.month = place.month;
	data.day = place.day;
	data.hour = place.hour;
	data.minute = place.minute;
	data.second = place.second;
	data.daylightSaving = place.daylightSaving;
	data.timeZoneInMinutes = place.timeZoneInMinutes;
	data.timeZoneOffset = place.timeZoneOffset;
	data.sun = sun;
}

GSErrCode ACAPI_GeoLocation_GetPlaceSets (API_PlaceInfo* placeInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GeoLocation_GetPlaceSets"))
		return err;
	if (placeInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	API_PlaceInfo place = PlaceSunPlaceOf (session.project);
	PlaceSunCalculateSun (place, place.sunAzimuth, place.sunAltitude);
	*placeInfo = place;
	return NoError;
}

GSErrCode ACAPI_GeoLocation_CalcSunOnPlace (API_PlaceInfo* placeInfo)
{
	// The key: the date, time and place the sun was asked for.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_GeoLocation_CalcSunOnPlace", [&] { return PlaceSunCallKey (placeInfo); }))
		return err;
	if (placeInfo == nullptr)
		return APIERR_BADPARS;
	double azimuth = 0.0;
	double altitude = 0.0;
	if (!PlaceSunCalculateSun (*placeInfo, azimuth, altitude) || !std::isfinite (azimuth) || !std::isfinite (altitude))
		return APIERR_BADPARS;
	placeInfo->sunAzimuth = azimuth;
	placeInfo->sunAltitude = altitude;
	return NoError;
}

GSErrCode ACAPI_GeoLocation_GetSunSets (API_SunInfo* sunInfo)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GeoLocation_GetSunSets"))
		return err;
	if (sunInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*sunInfo = session.project.placeAndSun.sun;
	return NoError;
}

GSErrCode ACAPI_GeoLocation_CanChangePlaceSets (bool* canChange)
{
	if (GSErrCode err = acstub::Call ("ACAPI_GeoLocation_CanChangePlaceSets"))
		return err;
	if (canChange == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*canChange = PlaceSunMayChange ();
	return NoError;
}

GSErrCode ACAPI_GeoLocation_ChangePlaceSets (API_PlaceInfo* placeInfo)
{
	// The key: the date, time and place Archicad was handed.
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_GeoLocation_ChangePlaceSets", PlaceSunCallKey (placeInfo), takesEffect))
		return err;
	if (placeInfo == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	if (!PlaceSunMayChange ())
		return APIERR_NOACCESSRIGHT;
	// What the sun cannot be worked out for is no place setting.
	double azimuth = 0.0;
	double altitude = 0.0;
	if (!PlaceSunCalculateSun (*placeInfo, azimuth, altitude) || !std::isfinite (placeInfo->altitude))
		return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;

	PlaceAndSunData& data = session.project.placeAndSun;
	data.year = placeInfo->year;
	data.month = placeInfo->month;
	data.day = placeInfo->day;
	data.hour = placeInfo->hour;
	data.minute = placeInfo->minute;
	data.second = placeInfo->second;
	data.daylightSaving = placeInfo->daylightSaving;
	data.timeZoneInMinutes = placeInfo->timeZoneInMinutes;
	data.timeZoneOffset = placeInfo->timeZoneOffset;
	// The location is the geo location's; its record is replaced, never changed in place.
	auto settings = session.project.settings != nullptr ? std::make_shared<ProjectSettingsData> (*session.project.settings)
														: std::make_shared<ProjectSettingsData> ();
	settings->geoLocation.placeInfo = { placeInfo->longitude, placeInfo->latitude, placeInfo->altitude, placeInfo->north };
	session.project.settings = std::move (settings);
	return NoError;
}
