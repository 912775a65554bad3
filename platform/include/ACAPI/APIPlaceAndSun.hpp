// The project's place settings (date, time, time zone and location) and the sun that follows from
// them, and the sun and ambient light. The location is the project's geo location: reading the
// place settings reads it, so there is one location, not two.
#pragma once

#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Definitions.hpp"

// A value-initialised record is the "zeroed" one.
struct API_PlaceInfo {
	UInt16 year;
	UInt16 month;		// 1 to 12
	UInt16 day;			// 1 to the month's last day
	UInt16 hour;		// 0 to 23, local time
	UInt16 minute;
	UInt16 second;
	bool   daylightSaving;	// local time runs one hour ahead of the zone's standard time

	double longitude;	// degrees, east positive
	double latitude;	// degrees, north positive
	double altitude;	// meters above sea level
	double north;		// radians: geographic north, counter-clockwise from the project's y axis

	// What ACAPI_GeoLocation_CalcSunOnPlace works out, in radians: the azimuth clockwise from the
	// project's y axis (from north when north is 0), the altitude above the horizon.
	double sunAzimuth;
	double sunAltitude;

	short timeZoneInMinutes;	// the zone's standard time ahead of UTC
	short timeZoneOffset;		// minutes added on top of the zone (a local deviation), usually 0
};

struct API_SunInfo {
	API_RGBColor sunColor;			// components 0.0 to 1.0
	short        sunIntensity;		// percent
	API_RGBColor ambientColor;
	short        ambientIntensity;	// percent
};

// Answers the project's place settings with the sun angles of its own date, time and location.
// APIERR_BADPARS for a null record, APIERR_NOPLAN without a project.
GSErrCode ACAPI_GeoLocation_GetPlaceSets (API_PlaceInfo* placeInfo);

// Works out the sun angles of the record's date, time, time zone and location into the record;
// changes nothing else, in the record or in the project. APIERR_BADPARS for a date or time that
// does not exist, a latitude beyond the poles or a value that is not finite.
GSErrCode ACAPI_GeoLocation_CalcSunOnPlace (API_PlaceInfo* placeInfo);

GSErrCode ACAPI_GeoLocation_GetSunSets (API_SunInfo* sunInfo);

// Whether the place settings may be changed now: false in a Teamwork project unless the member
// holds the "GeoLocation" lockable object set. APIERR_BADPARS for a null flag.
GSErrCode ACAPI_GeoLocation_CanChangePlaceSets (bool* canChange);
// Stores the record's date, time, summer time and time zone as the place settings and its
// location (longitude, latitude, altitude, north) as the project's geo location; the sun angles
// it holds are ignored (they follow from the rest). Needs an undoable step (APIERR_NEEDSUNDOSCOPE);
// APIERR_NOACCESSRIGHT when CanChangePlaceSets says no; APIERR_BADPARS for what
// ACAPI_GeoLocation_CalcSunOnPlace refuses (a date that does not exist, a latitude beyond the poles).
GSErrCode ACAPI_GeoLocation_ChangePlaceSets (API_PlaceInfo* placeInfo);
