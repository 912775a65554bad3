// The place settings and the sun in the stand-in: the solar position against values worked out
// by hand, the dates it refuses, one location shared with the geo location, changing the place
// settings (in a step, with the Teamwork right) and the record's way through the project file.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIPlaceAndSun.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Calls.hpp"
#include "StandIn/Host.hpp"
#include "StandIn/Project.hpp"
#include "StandIn/Teamwork.hpp"
#include "StandIn/Windows.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>

namespace {

// Radians in one degree: dividing an angle from the API by it gives degrees, multiplying degrees
// by it gives radians. The sun's angles and north are in radians, latitude and longitude in
// degrees.
constexpr double Degree = std::numbers::pi / 180.0;

// Each test starts from a freshly opened sample project, so literal expectations such as month 6,
// latitude 46.948 or altitude 540 are that project's own values. Changing the sample's place or
// sun settings means changing these tests too.
class PlaceAndSunTest : public ::testing::Test {
protected:
	void SetUp () override
	{
		acstub::ResetStandIn ();
		// Opening returns an error text, empty on success. A failed ASSERT here keeps the test
		// body from running against a project that is not there.
		ASSERT_EQ (acstub::OpenSampleProject (), "");
	}
	// Runs even when a test body stops at a failed ASSERT, so the reset does not depend on the
	// test reaching its end.
	void TearDown () override { acstub::ResetStandIn (); }
};

// Builds a record from a clock time and a place, latitude before longitude, both in degrees, and
// the zone in minutes. Seconds, altitude, north and the sun's fields stay zero through the value
// initialisation; tests that need them set them afterwards.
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
	// The tolerance is in degrees and applies to the altitude only; the azimuth has its own fixed
	// bound on sine and cosine.
	struct Case {
		const char*   name;
		API_PlaceInfo place;
		double        altitude;	// degrees
		double        azimuth;	// degrees, clockwise from north
		double        tolerance;
	};
	// Bern in June: 90 - (46.948 - 23.44) gives 66.5°. Its longitude is worth 7.4474 x 4 = 29.8
	// minutes of the zone's 60, so the mean sun is highest at 12:30; summer time adds an hour and
	// the equation of time about two minutes, giving 13:32. Twelve hours away, at 01:32, the sun
	// is lowest, at -(90 - 46.948 - 23.44) = -19.6°.
	const Case cases[] = {
		{ "Bern, summer solstice, solar noon", Place (2026, 6, 21, 13, 32, 46.948, 7.4474, 60, true), 66.5, 180.0, 1.0 },
		{ "Bern, winter solstice, solar noon", Place (2026, 12, 21, 12, 28, 46.948, 7.4474, 60, false), 19.6, 180.0, 1.0 },
		{ "Cape Town, June, solar noon (sun in the north)", Place (2026, 6, 21, 12, 47, -33.92, 18.42, 120, false), 32.7, 360.0, 1.0 },
		{ "Equator on Greenwich, June, solar noon (sun in the north)", Place (2026, 6, 21, 12, 2, 0.0, 0.0, 0, false), 66.6, 0.0, 1.0 },
		{ "Bern, summer solstice, midnight", Place (2026, 6, 21, 1, 32, 46.948, 7.4474, 60, true), -19.6, 0.0, 1.5 },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// The calculation writes the sun into the record it is given, so it works on a copy; the
		// table entry stays as the reference for the check that the date and time come back
		// unchanged.
		API_PlaceInfo place = c.place;
		ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&place), NoError);
		EXPECT_NEAR (place.sunAltitude / Degree, c.altitude, c.tolerance);
		// Compared as directions, so that 0° and 360° agree.
		EXPECT_NEAR (std::cos (place.sunAzimuth), std::cos (c.azimuth * Degree), 0.02);
		// Both checks are needed. Around 180° the cosine is flat and 0.02 would let about 11°
		// pass, while the sine holds the direction to about 1.1°; the sine alone could not tell
		// north from south.
		EXPECT_NEAR (std::sin (place.sunAzimuth), std::sin (c.azimuth * Degree), 0.02);
		EXPECT_EQ (place.year, c.place.year);
		EXPECT_EQ (place.hour, c.place.hour);
	}
}

TEST_F (PlaceAndSunTest, MorningSunStandsInTheEastAndNorthTurnsTheAzimuth)
{
	// Near the equinox, 09:00 zone time in Bern is about 08:22 by the sun, so it has risen and
	// moved somewhat south of due east. The bounds of 100° and 150° are loose on purpose: they
	// settle the direction of rotation, not the exact value.
	API_PlaceInfo place = Place (2026, 3, 20, 9, 0, 46.948, 7.4474, 60, false);
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&place), NoError);
	EXPECT_GT (place.sunAzimuth / Degree, 100.0);
	EXPECT_LT (place.sunAzimuth / Degree, 150.0);
	EXPECT_GT (place.sunAltitude, 0.0);

	// North turned a quarter counter-clockwise: the same sun reads a quarter less, clockwise.
	API_PlaceInfo turned = place;
	turned.north = std::numbers::pi / 2.0;
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&turned), NoError);
	// The remainder folds the difference into -π to π, so a result that wrapped by a full turn
	// still matches: 30° less a quarter may be reported as -60° or as 300°.
	EXPECT_NEAR (std::remainder (turned.sunAzimuth - (place.sunAzimuth - std::numbers::pi / 2.0), 2.0 * std::numbers::pi), 0.0, 1e-9);
	// Turning north only changes the direction angles are counted from, so the height of the sun
	// must not move.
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
	// Place takes no seconds, so this case is set on the record itself.
	lateSecond.second = 60;
	API_PlaceInfo notANumber = Place (2026, 6, 21, 12, 0, 47.0, 7.0, 60, false);
	// NaN compares false with everything, so a check written as "below -180 or above 180" would
	// let it through. This case holds the calculation to refusing it.
	notANumber.longitude = std::nan ("");
	// Limits are tested from both sides: 90.0 and -180.0 are still places, 90.5 is not. The
	// longitude 1e308 is finite, so a test for finiteness alone would not refuse it.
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
		// A marker larger than a full turn (about 6.28), so it cannot be mistaken for an azimuth
		// within one turn. It must survive a refused call, which shows that nothing is written
		// before the record has been checked.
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
	// The sun that was read is compared exactly, without a tolerance: recalculating from the same
	// record must give the very same numbers, so the settings and the calculation cannot drift
	// apart.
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
	// The sun is not a stored value that stays behind: at another latitude the same date and time
	// must give another altitude.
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
		// Held as a std::string so that the comparisons below are by text; comparing the bare
		// character pointers would compare addresses.
		const std::string name = function;
		const GSErrCode err = name == "ACAPI_GeoLocation_GetSunSets"	 ? ACAPI_GeoLocation_GetSunSets (&sun)
							  : name == "ACAPI_GeoLocation_GetPlaceSets" ? ACAPI_GeoLocation_GetPlaceSets (&place)
																		 : ACAPI_GeoLocation_CalcSunOnPlace (&place);
		EXPECT_EQ (err, APIERR_GENERAL);
	}
	// With the project emptied and marked closed, both reads must report that there is no plan
	// rather than hand out leftover or default settings.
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

	// One value of the place and one of the sun are edited, to show that both come from the file.
	// The month is left alone and must still read 6.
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
		// Each case spoils a fresh copy of the good file. The month is set to 4 first, so day 31
		// becomes April 31; in the second case 70000 replaces that 4 and exceeds the 65535 a
		// UInt16 can hold.
		nlohmann::json bad = file;
		bad["placeAndSun"]["month"] = 4;
		bad["placeAndSun"][key] = value;
		EXPECT_NE (acstub::OpenProjectText (bad.dump ()), "") << key;
		ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&place), NoError);
		// Hour 7 comes from the edited file opened above, so reading it again shows that the
		// refused file replaced nothing.
		EXPECT_EQ (place.hour, 7);
	}
}

// Runs the change inside an undoable step, which it requires, and returns the step's result. The
// tests rely on the change's own error code coming through the wrapper unaltered.
GSErrCode ChangePlaceInStep (API_PlaceInfo& place)
{
	return ACAPI_CallUndoableCommand ("Place", [&] { return ACAPI_GeoLocation_ChangePlaceSets (&place); });
}

TEST_F (PlaceAndSunTest, ChangingThePlaceSettingsMovesTheProjectAndUndoPutsItBack)
{
	API_PlaceInfo before {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&before), NoError);
	API_PlaceInfo place = Place (2026, 12, 21, 12, 0, 47.5, 19.0, 60, false);
	place.altitude = 100.0;
	place.north = 0.25;
	place.sunAltitude = 9.0;	// what the sun is follows from the rest
	// Called directly, outside a step, the change is refused; the same record is accepted on the
	// next line, so the missing step is the only reason.
	EXPECT_EQ (ACAPI_GeoLocation_ChangePlaceSets (&place), APIERR_NEEDSUNDOSCOPE);
	ASSERT_EQ (ChangePlaceInStep (place), NoError);

	API_PlaceInfo read {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
	EXPECT_EQ (read.month, 12);
	EXPECT_FALSE (read.daylightSaving);
	EXPECT_EQ (read.latitude, 47.5);
	EXPECT_EQ (read.altitude, 100.0);
	// The copy still carries the made-up sun altitude of 9.0, which the calculation overwrites.
	// The settings read back must agree with that result, not with the 9.0 passed in.
	API_PlaceInfo calculated = place;
	ASSERT_EQ (ACAPI_GeoLocation_CalcSunOnPlace (&calculated), NoError);
	EXPECT_EQ (read.sunAltitude, calculated.sunAltitude);
	// Budapest's winter noon: 90° - 47.5° - 23.44°.
	EXPECT_NEAR (read.sunAltitude / Degree, 19.1, 1.0);
	API_GeoLocation geo {};
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&geo), NoError);
	EXPECT_EQ (geo.placeInfo.longitude, 19.0);
	EXPECT_EQ (geo.placeInfo.north, 0.25);
	// The place record holds no survey data, so the coordinate system's name must survive a change
	// made through it.
	EXPECT_EQ (geo.surveyPointData.geoReferenceData.crsName, "CH1903+ / LV95");

	std::string undone;
	ASSERT_EQ (acstub::UndoLastStep (undone), NoError);
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
	// One undo brings back the date as well as the location, so the change must be recorded as a
	// single step covering both.
	EXPECT_EQ (read.month, before.month);
	EXPECT_EQ (read.daylightSaving, before.daylightSaving);
	EXPECT_EQ (read.latitude, before.latitude);
	EXPECT_EQ (read.north, before.north);
}

TEST_F (PlaceAndSunTest, ChangeRefusesWhatTheSunCannotBeWorkedOutForAndChangesNothing)
{
	API_PlaceInfo april31 = Place (2026, 4, 31, 12, 0, 47.0, 7.0, 60, false);
	API_PlaceInfo beyondPole = Place (2026, 6, 21, 12, 0, 90.5, 0.0, 60, false);
	API_PlaceInfo endlessAltitude = Place (2026, 6, 21, 12, 0, 47.0, 7.0, 60, false);
	// Date, latitude and longitude are all valid here, so the infinite height alone must cause the
	// refusal.
	endlessAltitude.altitude = std::numeric_limits<double>::infinity ();
	// Pointers are listed because the helper takes a reference it may write through; the elements
	// of an initializer list of records would be const copies.
	for (API_PlaceInfo* place : { &april31, &beyondPole, &endlessAltitude }) {
		EXPECT_EQ (ChangePlaceInStep (*place), APIERR_BADPARS);
		API_PlaceInfo read {};
		ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
		EXPECT_EQ (read.month, 6);
		EXPECT_EQ (read.latitude, 46.948);
		EXPECT_EQ (read.altitude, 540.0);
	}
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Place", [] { return ACAPI_GeoLocation_ChangePlaceSets (nullptr); }), APIERR_BADPARS);
	// Starts as the opposite of the expected answer, so the final check passes only if the call
	// really writes it.
	bool canChange = false;
	EXPECT_EQ (ACAPI_GeoLocation_CanChangePlaceSets (nullptr), APIERR_BADPARS);
	ASSERT_EQ (ACAPI_GeoLocation_CanChangePlaceSets (&canChange), NoError);
	EXPECT_TRUE (canChange);
}

// The place settings belong to the project location's set; the preference pages' set is another.
TEST_F (PlaceAndSunTest, TeamworkNeedsTheGeoLocationSet)
{
	API_PlaceInfo place = Place (2026, 12, 21, 12, 0, 47.5, 19.0, 60, false);
	acstub::SetTeamworkProject (true);
	// Reserving the other set first shows that it does not count: both the query and the change
	// itself must still refuse until GeoLocation is reserved.
	acstub::SetLockableObjectSetReserved ("PreferencesDialog", true);
	bool canChange = true;
	ASSERT_EQ (ACAPI_GeoLocation_CanChangePlaceSets (&canChange), NoError);
	EXPECT_FALSE (canChange);
	EXPECT_EQ (ChangePlaceInStep (place), APIERR_NOACCESSRIGHT);
	API_PlaceInfo read {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
	EXPECT_EQ (read.month, 6);

	acstub::SetLockableObjectSetReserved ("GeoLocation", true);
	ASSERT_EQ (ACAPI_GeoLocation_CanChangePlaceSets (&canChange), NoError);
	EXPECT_TRUE (canChange);
	EXPECT_EQ (ChangePlaceInStep (place), NoError);
}

TEST_F (PlaceAndSunTest, ChangeLogsItsRecordAndTakesFaults)
{
	API_PlaceInfo place = Place (2026, 12, 21, 12, 0, 47.5, 19.0, 60, false);
	// Emptying the log just before the change makes the count of exactly one call meaningful.
	acstub::ClearCallLog ();
	ASSERT_EQ (ChangePlaceInStep (place), NoError);
	const std::vector<acstub::CallRecord> calls = acstub::GetCalls ("ACAPI_GeoLocation_ChangePlaceSets");
	ASSERT_EQ (calls.size (), 1u);
	// The key is compared as a whole text, so its layout is part of what is tested: two-digit date
	// and time parts, a signed zone, and numbers without trailing zeros, 19.0 being written as 19.
	EXPECT_EQ (calls[0].key, "2026-12-21 12:00:00 +60+0 47.5 19 0");

	// A change Archicad answers but does not take leaves the place as it was.
	API_PlaceInfo june = Place (2026, 6, 1, 9, 0, 40.0, 10.0, 0, false);
	acstub::InjectFault ("ACAPI_GeoLocation_ChangePlaceSets", NoError, acstub::FaultMode::Next, 1, {}, true);
	// The caller sees success, yet the December place from the first change must remain. Month 12
	// proves it, since neither the June record nor the sample project has that month.
	EXPECT_EQ (ChangePlaceInStep (june), NoError);
	API_PlaceInfo read {};
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
	EXPECT_EQ (read.month, 12);
	EXPECT_EQ (read.latitude, 47.5);

	for (const char* function : { "ACAPI_GeoLocation_ChangePlaceSets", "ACAPI_GeoLocation_CanChangePlaceSets" }) {
		acstub::InjectFault (function, APIERR_GENERAL);
		bool canChange = false;
		// The conditional evaluates just one branch, so each injected fault meets the function it
		// names.
		EXPECT_EQ (std::string (function) == "ACAPI_GeoLocation_ChangePlaceSets" ? ChangePlaceInStep (june)
																				 : ACAPI_GeoLocation_CanChangePlaceSets (&canChange),
				   APIERR_GENERAL)
			<< function;
	}
	ASSERT_EQ (ACAPI_GeoLocation_GetPlaceSets (&read), NoError);
	EXPECT_EQ (read.month, 12);
}

// The geo location takes only places on the earth, from the add-on and from a project file; the
// Project Notes take only texts their fields hold whole.
TEST_F (PlaceAndSunTest, GeoLocationAndNotesRefuseWhatTheyCannotHold)
{
	API_GeoLocation before {};
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&before), NoError);
	// These pairs are longitude first, the reverse of Place. Each has one coordinate out of range
	// and the other at zero, so each limit is tested by itself; -90.01 lies only just outside.
	for (const auto& [longitude, latitude] : { std::pair { 200.0, 0.0 }, { -180.5, 0.0 }, { 0.0, 95.0 }, { 0.0, -90.01 } }) {
		API_GeoLocation geo = before;
		geo.placeInfo.longitude = longitude;
		geo.placeInfo.latitude = latitude;
		EXPECT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_GeoLocation_SetGeoLocation (&geo); }), APIERR_BADPARS) << longitude << " " << latitude;
	}
	// The limits themselves belong to the range, so the corner at -180 and 90 must be stored and
	// read back exactly.
	API_GeoLocation edge = before;
	edge.placeInfo.longitude = -180.0;
	edge.placeInfo.latitude = 90.0;
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Move", [&] { return ACAPI_GeoLocation_SetGeoLocation (&edge); }), NoError);
	API_GeoLocation read {};
	ASSERT_EQ (ACAPI_GeoLocation_GetGeoLocation (&read), NoError);
	EXPECT_EQ (read.placeInfo.longitude, -180.0);
	EXPECT_EQ (read.placeInfo.latitude, 90.0);

	API_ProjectNoteInfo notes {};
	ASSERT_EQ (ACAPI_ProjectSetting_GetProjectNotes (&notes), NoError);
	// Fills the whole field and leaves no terminating zero, so the text has no end within it and
	// must be refused.
	std::memset (notes.city, 'a', sizeof (notes.city));
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Notes", [&] { return ACAPI_ProjectSetting_ChangeProjectNotes (&notes); }), APIERR_BADPARS);
	// Ending the text in the last byte makes it the longest that fits: 255 characters and the
	// zero.
	notes.city[sizeof (notes.city) - 1] = '\0';
	EXPECT_EQ (ACAPI_CallUndoableCommand ("Notes", [&] { return ACAPI_ProjectSetting_ChangeProjectNotes (&notes); }), NoError);
	ASSERT_EQ (ACAPI_ProjectSetting_GetProjectNotes (&notes), NoError);
	EXPECT_EQ (std::string (notes.city), std::string (255, 'a'));

	const nlohmann::json file = nlohmann::json::parse (acstub::SaveProjectText ());
	// Each case names one way of spoiling a good project file; the label appears when the file is
	// wrongly accepted.
	struct BadFile { const char* label; std::function<void (nlohmann::json&)> spoil; };
	// 1024 characters leave no room for the terminating zero in the notes field. The city is built
	// with an explicit length of 11 (4 + 1 + 6) so that the zero in its middle stays in; a field
	// that ends at the first zero would give back only "Bern".
	const BadFile badFiles[] = {
		{ "latitude", [] (nlohmann::json& f) { f["geoLocation"]["latitude"] = 95.0; } },
		{ "longitude", [] (nlohmann::json& f) { f["geoLocation"]["longitude"] = -200.0; } },
		{ "notes", [] (nlohmann::json& f) { f["projectNotes"]["notes"] = std::string (1024, 'n'); } },
		{ "zero", [] (nlohmann::json& f) { f["projectNotes"]["city"] = std::string ("Bern\0Zurich", 11); } },
	};
	for (const BadFile& bad : badFiles) {
		// A fresh copy for each case keeps one fault from hiding another.
		nlohmann::json spoilt = file;
		bad.spoil (spoilt);
		EXPECT_NE (acstub::OpenProjectText (spoilt.dump ()), "") << bad.label;
	}
	// The counterpart of the 1024-character case: one character fewer fits, so the file opens and
	// the text comes back whole.
	nlohmann::json full = file;
	full["projectNotes"]["notes"] = std::string (1023, 'n');
	ASSERT_EQ (acstub::OpenProjectText (full.dump ()), "");
	ASSERT_EQ (ACAPI_ProjectSetting_GetProjectNotes (&notes), NoError);
	EXPECT_EQ (std::string (notes.notes), std::string (1023, 'n'));
}

}
