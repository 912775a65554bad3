// Project-wide settings outside the preference pages: where the project lies on the earth and its
// survey point, the Project Notes, and the last 3D default level of each element type.
#pragma once

#include "ACAPI/APIElementTypes.hpp"
#include "ACAPI/APIValueTypes.hpp"
#include "GSRoot/Array.hpp"
#include "GSRoot/UniString.hpp"

// The project location on the earth: degrees, meters, and the north direction (radians).
struct API_GeoPlace {
	double longitude = 0.0;
	double latitude = 0.0;
	double altitude = 0.0;
	double north = 0.0;
};

// The survey point's geo-referencing: its position in the coordinate reference system and how
// that system is named. The texts are free text, so the record holds strings, not fixed fields;
// a value-initialised record is the "zeroed" one.
struct API_GeoReferenceData {
	double        eastings = 0.0;
	double        northings = 0.0;
	double        elevation = 0.0;
	GS::UniString crsName;
	GS::UniString description;
	GS::UniString geodeticDatum;
	GS::UniString verticalDatum;
	GS::UniString mapProjection;
	GS::UniString mapZone;
	double        xAxisAbscissa = 0.0;
	double        xAxisOrdinate = 0.0;
	double        scale = 1.0;
};

struct API_SurveyPointData {
	API_Coord3D          position {};	// in the project's coordinates
	API_GeoReferenceData geoReferenceData;
};

struct API_GeoLocation {
	API_GeoPlace        placeInfo;
	API_SurveyPointData surveyPointData;
};

// Zero-terminated UTF-8 texts; the sizes include the terminating zero.
struct API_ProjectNoteInfo {
	char client[256];
	char projectName[256];
	char company[256];
	char street[256];
	char city[256];
	char country[256];
	char postalCode[256];
	char architect[256];
	char draftsmen[256];
	char projectStatus[256];
	char dateOfIssue[256];
	char keywords[256];
	char notes[1024];
};

// Reading answers APIERR_BADPARS for a null record; changing needs an undoable step
// (APIERR_NEEDSUNDOSCOPE otherwise). A locked survey point refuses a new position or
// geo-referencing (APIERR_REFUSEDCMD): unlock it first. A longitude outside -180..180 or a
// latitude outside -90..90 degrees is refused (APIERR_BADPARS).
GSErrCode ACAPI_GeoLocation_GetGeoLocation (API_GeoLocation* geoLocation);
GSErrCode ACAPI_GeoLocation_SetGeoLocation (API_GeoLocation* geoLocation);
GSErrCode ACAPI_SurveyPoint_IsSurveyPointVisible (bool* visible);
GSErrCode ACAPI_SurveyPoint_IsSurveyPointLocked (bool* locked);
GSErrCode ACAPI_SurveyPoint_SetSurveyPointVisibility (bool* visible);
GSErrCode ACAPI_SurveyPoint_SetSurveyPointLocked (bool* locked);
// The survey point's transformation from the project's coordinates into the survey point's
// (rows of a 3x4 matrix), as the geo record gives it: the grid's X axis direction and scale,
// and positionInProject mapping onto the eastings, northings and elevation.
GSErrCode ACAPI_SurveyPoint_GetSurveyPointTransformation (API_Tranmat* transformation);

GSErrCode ACAPI_ProjectSetting_GetProjectNotes (API_ProjectNoteInfo* notes);
// APIERR_BADPARS for a field without its terminating zero.
GSErrCode ACAPI_ProjectSetting_ChangeProjectNotes (API_ProjectNoteInfo* notes);

// One level (meters) per given type, in the given order; a type no element tool has
// (API_ZombieElemID or beyond the last type) is APIERR_BADPARS, as are arrays of different sizes
// when setting. Setting needs an undoable step.
GSErrCode ACAPI_ProjectSetting_GetLast3DDefLevels (const GS::Array<API_ElemType>& types, GS::Array<double>& levels);
GSErrCode ACAPI_ProjectSetting_SetLast3DDefLevels (const GS::Array<API_ElemType>& types, const GS::Array<double>& levels);
