// Where the sample house stands: Bern, its survey point on the Swiss national grid, and the place
// settings' midsummer noon under central European summer time with a warm sun.
#include "SampleParts.hpp"

#include "ACAPI/ACAPinc.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "ACAPI/APIUndo.hpp"
#include "StandIn/Project.hpp"

void AddSampleSettings ()
{
	API_GeoLocation location;
	location.placeInfo = { 7.4474, 46.948, 540.0, 0.0 };
	API_GeoReferenceData& reference = location.surveyPointData.geoReferenceData;
	reference.eastings = 2600000.0;
	reference.northings = 1200000.0;
	reference.elevation = 540.0;
	reference.crsName = "CH1903+ / LV95";
	reference.description = "Swiss national coordinates";
	reference.geodeticDatum = "CH1903+";
	reference.verticalDatum = "LN02";
	reference.mapProjection = "Swiss Oblique Mercator";
	reference.xAxisAbscissa = 1.0;
	reference.xAxisOrdinate = 0.0;
	reference.scale = 1.0;
	ACAPI_CallUndoableCommand ("Geo Location", [&] { return ACAPI_GeoLocation_SetGeoLocation (&location); });

	API_PlaceInfo place {};
	place.year = 2026;
	place.month = 6;
	place.day = 21;
	place.hour = 12;
	place.daylightSaving = true;
	place.timeZoneInMinutes = 60;
	acstub::SetPlaceAndSun (place, { { 1.0, 0.95, 0.85 }, 100, { 0.6, 0.65, 0.75 }, 35 });
}
