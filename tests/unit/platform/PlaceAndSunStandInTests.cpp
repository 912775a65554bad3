// The place settings and the sun in the stand-in: the solar position against values worked out
// by hand, the dates it refuses, one location shared with the geo location, and the record's way
// through the project file.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Windows.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;

class PlaceAndSunTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	void TearDown () override { acstub::ResetStandIn (); }
};

API_PlaceInfo Place (UInt16 year, UInt16 month, UInt16 day, UInt16 hour, UInt16 minute, double latitude, double longitude,
					 short timeZone, bool daylightSaving)
{
	API_PlaceInfo place {};
	place.year = year;
	place.month = month;
	place.day = day;
	place.hour = hour;
	place.minute = minute;
	place.latitude = latitude;
	place.longitude = longitude;
	place.timeZoneInMinutes = timeZone;
	place.daylightSaving = daylightSaving;
	return place;
}

// Noon altitudes are 90° - |latitude - declination| (solstice declination ±23.44°); the clock
// time of solar noon follows from the longitude, the zone and the equation of time.
TEST_F (PlaceAndSunTest, SolarPositionMatchesHandWorkedValues)
{
	struct Case {
		const char*   name;
		API_PlaceInfo place;
		double        altitude;	// degrees
		double        azimuth;	// degrees, clockwise from north
		double        tolerance;
	};
	const Case cases[] = {
		{ "Bern, summer solstice, solar noon", Place (2026, 6, 21, 13, 32, 46.948, 7.4474, 60, true), 66.5, 180.0, 1.0 },
		{ "Bern, winter solstice, solar noon", Place (2026, 12, 21, 12, 28, 46.948, 7.4474, 60, false), 19.6, 180.0, 1.0 },
		{ "Cape Town, June, solar noon (sun in the north)", Place (2026, 6, 21, 12, 47, -33.92, 18.42, 120, false), 32.7, 360.0, 1.0 },
		{ "Equator on Greenwich, June, solar noon (sun in the north)", Place (2026, 6, 21, 12, 2, 0.0, 0.0, 0, false), 66.6, 0.0, 1.0 },
		{ "Bern, summer solstice, midnight", Place (2026, 6, 21, 1, 32, 46.948, 7.4474, 60, true), -19.6, 0.0, 1.5 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		API_PlaceInfo place = c.place;
		ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&place), NoError);
		EXPECT_NEAR (place.sunAltitude / Degree, c.altitude, c.tolerance);
		// Compared as directions, so that 0° and 360° agree.
		EXPECT_NEAR (std::cos (place.sunAzimuth), std::cos (c.azimuth * Degree), 0.02);
		EXPECT_NEAR (std::sin (place.sunAzimuth), std::sin (c.azimuth * Degree), 0.02);
		EXPECT_EQ (place.year, c.place.year);
		EXPECT_EQ (place.hour, c.place.hour);
	}
}

TEST_F (PlaceAndSunTest, MorningSunStandsInTheEastAndNorthTurnsTheAzimuth)
{
	API_PlaceInfo place = Place (2026, 3, 20, 9, 0, 46.948, 7.4474, 60, false);
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&place), NoError);
	EXPECT_GT (place.sunAzimuth / Degree, 100.0);
	EXPECT_LT (place.sunAzimuth / Degree, 150.0);
	EXPECT_GT (place.sunAltitude, 0.0);

	// North turned a quarter counter-clockwise: the same sun reads a quarter less, clockwise.
	API_PlaceInfo turned = place;
	turned.north = std::numbers::pi / 2.0;
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&turned), NoError);
	EXPECT_NEAR (std::remainder (turned.sunAzimuth - (place.sunAzimuth - std::numbers::pi / 2.0), 2.0 * std::numbers::pi), 0.0, 1e-9);
	EXPECT_DOUBLE_EQ (turned.sunAltitude, place.sunAltitude);
}

TEST_F (PlaceAndSunTest, RefusesDatesTimesAndPlacesThatAreNone)
{
	struct Case {
		const char*   name;
		API_PlaceInfo place;
		GSErrCode     expected;
	};
	API_PlaceInfo pole = Place (2026, 6, 21, 12, 0, 90.0, 0.0, 0, false);
	API_PlaceInfo beyondPole = Place (2026, 6, 21, 12, 0, 90.5, 0.0, 0, false);
	API_PlaceInfo lateSecond = Place (2026, 6, 21, 12, 0, 47.0, 7.0, 60, false);
	lateSecond.second = 60;
	API_PlaceInfo notANumber = Place (2026, 6, 21, 12, 0, 47.0, 7.0, 60, false);
	notANumber.longitude = std::nan ("");
	const Case cases[] = {
		{ "Leap day of a leap year", Place (2024, 2, 29, 12, 0, 47.0, 7.0, 60, false), NoError },
		{ "Leap day of another year", Place (2025, 2, 29, 12, 0, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "Month 0", Place (2026, 0, 1, 12, 0, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "Month 13", Place (2026, 13, 1, 12, 0, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "April 31", Place (2026, 4, 31, 12, 0, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "Hour 24", Place (2026, 6, 21, 24, 0, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "Minute 60", Place (2026, 6, 21, 12, 60, 47.0, 7.0, 60, false), APIERR_BADPARS },
		{ "Second 60", lateSecond, APIERR_BADPARS },
		{ "The pole", pole, NoError },
		{ "Beyond the pole", beyondPole, APIERR_BADPARS },
		{ "A longitude that is no number", notANumber, APIERR_BADPARS },
		{ "The date line", Place (2026, 6, 21, 12, 0, 47.0, -180.0, 60, false), NoError },
		{ "A longitude beyond the date line", Place (2026, 6, 21, 12, 0, 47.0, 1e308, 60, false), APIERR_BADPARS },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		API_PlaceInfo place = c.place;
		place.sunAzimuth = 7.0;
		EXPECT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&place), c.expected);
		if (c.expected != NoError) {
			EXPECT_EQ (place.sunAzimuth, 7.0);
		}
	}
	EXPECT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (nullptr), APIERR_BADPARS);
}

TEST_F (PlaceAndSunTest, PlaceSettingsReadTheGeoLocationAndTheirOwnSun)
{
	API_PlaceInfo place {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&place), NoError);
	EXPECT_EQ (place.year, 2026);
	EXPECT_EQ (place.month, 6);
	EXPECT_EQ (place.timeZoneInMinutes, 60);
	EXPECT_TRUE (place.daylightSaving);
	API_GeoLocation geo {};
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&geo), NoError);
	EXPECT_EQ (place.latitude, geo.placeInfo.latitude);
	EXPECT_EQ (place.longitude, geo.placeInfo.longitude);
	API_PlaceInfo calculated = place;
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&calculated), NoError);
	EXPECT_EQ (place.sunAzimuth, calculated.sunAzimuth);
	EXPECT_EQ (place.sunAltitude, calculated.sunAltitude);

	// One location: moving the project moves its place settings, and undo moves both back.
	geo.placeInfo.latitude = -33.92;
	ASSERT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_GeoLocation_SetGeoLocation (&geo); }), NoError);
	API_PlaceInfo moved {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&moved), NoError);
	EXPECT_EQ (moved.latitude, -33.92);
	EXPECT_NE (moved.sunAltitude, place.sunAltitude);
	std::string undone;
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&moved), NoError);
	EXPECT_EQ (moved.latitude, place.latitude);

	API_SunInfo sun {};
	ASSERT_EQ (ACAPI_GeoLocation_GetSunSets (&sun), NoError);
	EXPECT_EQ (sun.sunIntensity, 100);
	EXPECT_EQ (sun.ambientIntensity, 35);
	EXPECT_DOUBLE_EQ (sun.sunColor.f_green, 0.95);
	EXPECT_EQ (ACAPI_GeoLocation_GetPlaceSets (nullptr), APIERR_BADPARS);
	EXPECT_EQ (ACAPI_GeoLocation_GetSunSets (nullptr), APIERR_BADPARS);
}

TEST_F (PlaceAndSunTest, ReadsFailAsInjectedAndWithoutAProject)
{
	for (const char* function : { "ACAPI_GeoLocation_GetPlaceSets", "ACAPI_GeoLocation_GetSunSets", "ACAPI_GeoLocation_CalcSunOnPlace" }) {
		SCOPED_TRACE (function);
		acstub::InjectFault (function, APIERR_GENERAL);
		API_PlaceInfo place = Place (2026, 6, 21, 12, 0, 47.0, 7.0, 60, false);
		API_SunInfo sun {};
		const std::string name = function;
		const GSErrCode err = name == "ACAPI_GeoLocation_GetSunSets"	 ? ACAPI_GeoLocation_GetSunSets (&sun)
							  : name == "ACAPI_GeoLocation_GetPlaceSets" ? ACAPI_GeoLocation_GetPlaceSets (&place)
																		 : ACAPI_GeoLocation_CalcSunOnPlace (&place);
		EXPECT_EQ (err, APIERR_GENERAL);
	}
	acstub::ClearProject ();
	acstub::MarkProjectClosed ();
	API_PlaceInfo place {};
	API_SunInfo sun {};
	EXPECT_EQ (ACAPI_GeoLocation_GetPlaceSets (&place), APIERR_NOPLAN);
	EXPECT_EQ (ACAPI_GeoLocation_GetSunSets (&sun), APIERR_NOPLAN);
}

TEST_F (PlaceAndSunTest, TravelsWithTheProjectFile)
{
	nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	ASSERT_TRUE (file.contains ("placeAndSun"));
	EXPECT_EQ (file["placeAndSun"]["timeZoneInMinutes"], 60);
	EXPECT_EQ (file["placeAndSun"]["sunColor"]["blue"], 0.85);

	file["placeAndSun"]["hour"] = 7;
	file["placeAndSun"]["ambientIntensity"] = 12;
	ASSERT_EQ (acstub::OpenProjectText (file.dump ()), "");
	API_PlaceInfo place {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&place), NoError);
	EXPECT_EQ (place.hour, 7);
	EXPECT_EQ (place.month, 6);
	API_SunInfo sun {};
	ASSERT_EQ (ACAPI_GeoLocation_GetSunSets (&sun), NoError);
	EXPECT_EQ (sun.ambientIntensity, 12);

	// A date that does not exist, or a value out of its field, keeps the open project.
	for (const auto& [key, value] : { std::pair { "day", 31 }, { "month", 70000 } }) {
		nlohmann::json bad = file;
		bad["placeAndSun"]["month"] = 4;
		bad["placeAndSun"][key] = value;
		EXPECT_NE (acstub::OpenProjectText (bad.dump ()), "") << key;
		ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&place), NoError);
		EXPECT_EQ (place.hour, 7);
	}
}

}
