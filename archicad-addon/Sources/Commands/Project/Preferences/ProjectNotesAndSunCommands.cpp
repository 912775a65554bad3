// The Project Notes (read and change) and the sun: the project's date, time and time zone with the
// sun position Archicad works out for them, its light, and the sun position for another date,
// time or place, worked out without changing the project.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/CharFields.hpp"
#include "Services/ProjectSteps.hpp"

#include "ACAPI/APIPlaceAndSun.hpp"
#include "ACAPI/APIProjectSettings.hpp"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The Project Notes fields with their JSON keys, in the order the answers list them.
template <typename Visit>
void ForEachProjectNotesField (API_ProjectNoteInfo& notes, Visit&& visit)
{
	visit ("client", notes.client);
	visit ("projectName", notes.projectName);
	visit ("company", notes.company);
	visit ("street", notes.street);
	visit ("city", notes.city);
	visit ("country", notes.country);
	visit ("postalCode", notes.postalCode);
	visit ("architect", notes.architect);
	visit ("draftsmen", notes.draftsmen);
	visit ("projectStatus", notes.projectStatus);
	visit ("dateOfIssue", notes.dateOfIssue);
	visit ("keywords", notes.keywords);
	visit ("notes", notes.notes);
}

// The first given field that its Project Notes field cannot hold as it is: longer than the field
// with its terminator, or with a zero that would end it early. A cut text would be stored in
// place of the one asked for.
GS::Optional<GS::UniString> FindUnfitNotesField (const GS::ObjectState& parameters)
{
	API_ProjectNoteInfo sizes {};
	GS::Optional<GS::UniString> problem;
	ForEachProjectNotesField (sizes, [&] (const char* key, auto& field) {
		GS::UniString text;
		if (problem.HasValue () || !parameters.Get (key, text))
			return;
		const USize limit = sizeof (field) - 1;
		if (text.ToCStr ().GetLength () > limit)
			problem = GS::UniString::Printf ("The value of '%s' is longer than %u bytes, the most its field holds.", key, limit);
		else if (text.Contains (GS::UniString (std::u16string (1, u'\0'))))
			problem = GS::UniString::Printf ("The value of '%s' must not contain the character U+0000.", key);
	});
	return problem;
}

double SunDegrees (double radians)
{
	return radians * 180.0 / std::acos (-1.0);
}

GS::ObjectState SunDateTimeObject (const API_PlaceInfo& place)
{
	GS::ObjectState dateTime;
	dateTime.Add ("year", place.year);
	dateTime.Add ("month", place.month);
	dateTime.Add ("day", place.day);
	dateTime.Add ("hour", place.hour);
	dateTime.Add ("minute", place.minute);
	dateTime.Add ("second", place.second);
	dateTime.Add ("daylightSaving", place.daylightSaving);
	return dateTime;
}

GS::ObjectState SunPositionObject (const API_PlaceInfo& place)
{
	GS::ObjectState position;
	position.Add ("azimuth", SunDegrees (place.sunAzimuth));
	position.Add ("altitude", SunDegrees (place.sunAltitude));
	return position;
}

GS::ObjectState SunColorObject (const API_RGBColor& color)
{
	GS::ObjectState object;
	object.Add ("red", color.f_red);
	object.Add ("green", color.f_green);
	object.Add ("blue", color.f_blue);
	return object;
}

struct SunDateTimeField {
	const char*     key;
	UInt16 API_PlaceInfo::* member;
	Int64           min;
	Int64           max;
};

// The record keeps 16-bit values: a value outside its field's range is refused, never cut to its
// low bits. The day is checked against its month by Archicad.
constexpr SunDateTimeField SunDateTimeFields[] = {
	{ "year", &API_PlaceInfo::year, 1, 9999 },
	{ "month", &API_PlaceInfo::month, 1, 12 },
	{ "day", &API_PlaceInfo::day, 1, 31 },
	{ "hour", &API_PlaceInfo::hour, 0, 23 },
	{ "minute", &API_PlaceInfo::minute, 0, 59 },
	{ "second", &API_PlaceInfo::second, 0, 59 },
};

// Applies the given fields of "dateTime"; the message of the first field out of range, if any.
GS::Optional<GS::UniString> ApplySunDateTime (const GS::ObjectState& dateTime, API_PlaceInfo& place)
{
	for (const SunDateTimeField& field : SunDateTimeFields) {
		const GS::ObjectState::Type type = dateTime.GetType (field.key);
		if (type != GS::ObjectState::Type::Integer && type != GS::ObjectState::Type::Real)
			continue;
		Int64 value = 0;
		if (!dateTime.Get (field.key, value) || value < field.min || value > field.max)
			return GS::UniString::Printf ("dateTime.%s has to be an integer between %d and %d.", field.key, static_cast<int> (field.min),
										  static_cast<int> (field.max));
		place.*field.member = static_cast<UInt16> (value);
	}
	dateTime.Get ("daylightSaving", place.daylightSaving);
	return {};
}

void ApplySunLocation (const GS::ObjectState& location, API_PlaceInfo& place)
{
	location.Get ("longitude", place.longitude);
	location.Get ("latitude", place.latitude);
	location.Get ("altitude", place.altitude);
	location.Get ("north", place.north);
}

}

GS::ObjectState GetProjectNotesCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_ProjectNoteInfo notes {};
	if (GSErrCode err = ACAPI_ProjectSetting_GetProjectNotes (&notes))
		return CreateErrorResponse (err, "Failed to get the project notes.");

	GS::ObjectState response;
	ForEachProjectNotesField (notes, [&] (const char* key, auto& field) {
		// A field is read only as far as it goes, terminator or not.
		response.Add (key, GS::UniString (std::string (field, strnlen (field, sizeof (field)))));
	});
	return response;
}

GS::ObjectState SetProjectNotesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_ProjectNoteInfo notes {};
	if (GSErrCode err = ACAPI_ProjectSetting_GetProjectNotes (&notes))
		return CreateFailedExecutionResult (err, "Failed to get the project notes.");

	if (const GS::Optional<GS::UniString> problem = FindUnfitNotesField (parameters); problem.HasValue ())
		return CreateFailedExecutionResult (APIERR_BADPARS, *problem);

	bool anyGiven = false;
	ForEachProjectNotesField (notes, [&] (const char* key, auto& field) {
		if (SetCharProperty (parameters, key, field))
			anyGiven = true;
	});
	if (!anyGiven)
		return CreateFailedExecutionResult (APIERR_BADPARS, "No project notes field was given to change.");

	GSErrCode stepResult = NoError;
	const auto step = ProjectNotesStep (notes);
	const GS::Optional<GS::ObjectState> notRun = RunUndoableStep ("Change Project Notes", [&] () { return stepResult = step (); });
	if (notRun.HasValue ())
		return CreateFailedExecutionResult (*notRun);
	if (stepResult != NoError)
		return CreateFailedExecutionResult (stepResult, "Failed to change the project notes.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState GetSunSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_PlaceInfo place {};
	if (GSErrCode err = ACAPI_GeoLocation_GetPlaceSets (&place))
		return CreateErrorResponse (err, "Failed to get the project's date, time and location.");

	// Without a fresh calculation the angles the place settings hold still serve.
	API_PlaceInfo calculated = place;
	if (ACAPI_GeoLocation_CalcSunOnPlace (&calculated) == NoError) {
		place.sunAzimuth = calculated.sunAzimuth;
		place.sunAltitude = calculated.sunAltitude;
	}

	GS::ObjectState response;
	response.Add ("dateTime", SunDateTimeObject (place));
	response.Add ("timeZoneInMinutes", static_cast<Int32> (place.timeZoneInMinutes));
	response.Add ("timeZoneOffset", static_cast<Int32> (place.timeZoneOffset));
	response.Add ("sunPosition", SunPositionObject (place));

	API_SunInfo sun {};
	if (ACAPI_GeoLocation_GetSunSets (&sun) == NoError) {
		GS::ObjectState light;
		light.Add ("sunColor", SunColorObject (sun.sunColor));
		light.Add ("sunIntensity", static_cast<Int32> (sun.sunIntensity));
		light.Add ("ambientColor", SunColorObject (sun.ambientColor));
		light.Add ("ambientIntensity", static_cast<Int32> (sun.ambientIntensity));
		response.Add ("sunLight", light);
	}
	return response;
}

GS::ObjectState CalculateSunPositionCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_PlaceInfo place {};
	if (GSErrCode err = ACAPI_GeoLocation_GetPlaceSets (&place))
		return CreateErrorResponse (err, "Failed to get the project's date, time and location.");

	if (const GS::ObjectState* dateTime = parameters.GetObject ("dateTime")) {
		const GS::Optional<GS::UniString> problem = ApplySunDateTime (*dateTime, place);
		if (problem.HasValue ())
			return CreateErrorResponse (APIERR_BADPARS, *problem);
	}
	if (const GS::ObjectState* location = parameters.GetObject ("location"))
		ApplySunLocation (*location, place);

	// A copy of the project's settings: they are never written back.
	if (GSErrCode err = ACAPI_GeoLocation_CalcSunOnPlace (&place))
		return CreateErrorResponse (err, "Failed to calculate the sun position.");
	return SunPositionObject (place);
}
