// Where the project lies on the earth: the project location, the survey point with its
// geo-referencing, and the transformation between the project's and the survey point's coordinates.
#include "Commands/Project/Preferences/PreferencesCommands.hpp"

#include "Converters/PolygonConverters.hpp"
#include "Services/ProjectSteps.hpp"

#include "ACAPI/APIProjectSettings.hpp"

#include <cmath>
#include <limits>

namespace {

// Shared by the get and the set command, which both begin by reading the current record but wrap
// the failure in different answer shapes.
constexpr const char* GeoReadFailed = "Failed to get the geolocation.";

// Each survey point text and number field, by its JSON name, so reading and writing use one list.
struct GeoTextField {
	// The name is the JSON key and the member is a pointer to member, applied to a record as
	// ref.*field.member. A key added as a table row is therefore read and written without further
	// code.
	const char*                         name;
	GS::UniString API_GeoReferenceData::* member;
};

// The counterpart for numbers. It is a type of its own because a pointer to member fixes the
// member's type, so text and number fields can't share a table.
struct GeoNumberField {
	const char*                  name;
	double API_GeoReferenceData::* member;
};

constexpr GeoNumberField GeoPositionFields[] = {
	{ "eastings", &API_GeoReferenceData::eastings },
	{ "northings", &API_GeoReferenceData::northings },
	{ "elevation", &API_GeoReferenceData::elevation },
};

constexpr GeoTextField GeoReferencingTexts[] = {
	{ "crsName", &API_GeoReferenceData::crsName },
	{ "description", &API_GeoReferenceData::description },
	{ "geodeticDatum", &API_GeoReferenceData::geodeticDatum },
	{ "verticalDatum", &API_GeoReferenceData::verticalDatum },
	{ "mapProjection", &API_GeoReferenceData::mapProjection },
	{ "mapZone", &API_GeoReferenceData::mapZone },
};

constexpr GeoNumberField GeoReferencingNumbers[] = {
	{ "xAxisAbscissa", &API_GeoReferenceData::xAxisAbscissa },
	{ "xAxisOrdinate", &API_GeoReferenceData::xAxisOrdinate },
	{ "scale", &API_GeoReferenceData::scale },
};

// Longitude and latitude are degrees on the earth; a value outside their range is no place.
struct GeoPlaceField {
	// The bounds are inclusive and checked only when writing. Reading reports what the project
	// holds.
	const char*          name;
	double API_GeoPlace::* member;
	double               min;
	double               max;
};

// Lets fields without a range go through the same check as the others: every number lies between
// the two infinities, while a NaN still fails.
constexpr double GeoUnbounded = std::numeric_limits<double>::infinity ();

constexpr GeoPlaceField GeoPlaceFields[] = {
	{ "longitude", &API_GeoPlace::longitude, -180.0, 180.0 },
	{ "latitude", &API_GeoPlace::latitude, -90.0, 90.0 },
	{ "altitude", &API_GeoPlace::altitude, -GeoUnbounded, GeoUnbounded },
	{ "north", &API_GeoPlace::north, -GeoUnbounded, GeoUnbounded },
};

// Builds the "surveyPoint" answer from the record the caller has already read. Visibility and lock
// are not in that record, so they are asked for separately here.
GS::ObjectState GeoCreateSurveyPoint (const API_GeoLocation& location)
{
	const API_GeoReferenceData& ref = location.surveyPointData.geoReferenceData;
	GS::ObjectState surveyPoint;
	GS::ObjectState position;
	for (const GeoNumberField& field : GeoPositionFields)
		position.Add (field.name, ref.*field.member);
	surveyPoint.Add ("position", position);
	// Two different positions are reported: "position" holds the eastings, northings and elevation
	// of the geo-reference data, and this one is the point's own coordinate in the survey point
	// data.
	surveyPoint.Add ("positionInProject", Create3DCoordinateObjectState (location.surveyPointData.position));
	GS::ObjectState parameters;
	for (const GeoTextField& field : GeoReferencingTexts)
		parameters.Add (field.name, ref.*field.member);
	for (const GeoNumberField& field : GeoReferencingNumbers)
		parameters.Add (field.name, ref.*field.member);
	surveyPoint.Add ("geoReferencingParameters", parameters);

	// Left out when Archicad cannot tell.
	bool visible = false;
	if (ACAPI_SurveyPoint_IsSurveyPointVisible (&visible) == NoError)
		surveyPoint.Add ("isVisible", visible);
	bool locked = false;
	if (ACAPI_SurveyPoint_IsSurveyPointLocked (&locked) == NoError)
		surveyPoint.Add ("isLocked", locked);
	return surveyPoint;
}

// Copies the numbers that are present in the object and leaves the other members as they were.
// Fields is taken by reference so that the table keeps its array type and length for the loop. The
// flag is only ever raised, so several calls can share one.
template <typename Record, typename Field>
void GeoApplyNumbers (const GS::ObjectState& object, Record& record, const Field& fields, bool& changed)
{
	for (const auto& field : fields) {
		double value = 0.0;
		if (object.Get (field.name, value)) {
			record.*field.member = value;
			changed = true;
		}
	}
}

// Applies the given fields of "projectLocation"; the message of the first one out of its range, if any.
GS::Optional<GS::UniString> GeoApplyProjectLocation (const GS::ObjectState& projectLocation, GeoLocationChange& change)
{
	for (const GeoPlaceField& field : GeoPlaceFields) {
		double value = 0.0;
		if (!projectLocation.Get (field.name, value))
			continue;
		// Written as a negation so that a NaN, for which both comparisons are false, is refused
		// too. A longitude of 180 passes, and 180.5 is refused. Fields earlier in the table may
		// already be in the change by then, so the caller has to drop it on a message.
		if (!(value >= field.min && value <= field.max))
			return GS::UniString::Printf ("projectLocation.%s has to be a number between %g and %g.", field.name, field.min, field.max);
		change.location.placeInfo.*field.member = value;
		change.locationChanged = true;
	}
	return {};
}

// Merges the given survey point keys into the change, which already holds the project's current
// record. Nothing reaches the project here.
void GeoApplySurveyPoint (const GS::ObjectState& surveyPoint, GeoLocationChange& change)
{
	API_SurveyPointData& data = change.location.surveyPointData;
	if (const GS::ObjectState* position = surveyPoint.GetObject ("position"))
		GeoApplyNumbers (*position, data.geoReferenceData, GeoPositionFields, change.locationChanged);
	if (const GS::ObjectState* inProject = surveyPoint.GetObject ("positionInProject")) {
		// Replaces the coordinate as a whole, whereas "position" above is merged number by number.
		data.position = Get3DCoordinateFromObjectState (*inProject);
		change.locationChanged = true;
	}
	if (const GS::ObjectState* parameters = surveyPoint.GetObject ("geoReferencingParameters")) {
		for (const GeoTextField& field : GeoReferencingTexts) {
			GS::UniString text;
			if (parameters->Get (field.name, text)) {
				data.geoReferenceData.*field.member = text;
				change.locationChanged = true;
			}
		}
		GeoApplyNumbers (*parameters, data.geoReferenceData, GeoReferencingNumbers, change.locationChanged);
	}
	// Being given is kept apart from the value, so that "isVisible": false counts as a request to
	// hide and not as a missing key. Neither flag raises locationChanged, as the geolocation
	// record is not touched by them.
	change.visibilityGiven = surveyPoint.Get ("isVisible", change.visible);
	change.lockGiven = surveyPoint.Get ("isLocked", change.locked);
}

// Writes the matrix as a flat list of 12 numbers, row after row. The parameter is a reference to
// an array of exactly 12, so a matrix of another size does not compile.
void GeoAddMatrix (GS::ObjectState& answer, const char* name, const double (&m)[12])
{
	GS::Array<double> values;
	for (double value : m)
		values.Push (value);
	answer.Add (name, values);
}

}

GS::ObjectState GetGeoLocationCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	// A record Archicad could not fill is no location of this project.
	API_GeoLocation location {};
	if (const GSErrCode err = ACAPI_GeoLocation_GetGeoLocation (&location); err != NoError)
		return CreateErrorResponse (err, GeoReadFailed);

	GS::ObjectState projectLocation;
	for (const GeoPlaceField& field : GeoPlaceFields)
		projectLocation.Add (field.name, location.placeInfo.*field.member);
	GS::ObjectState answer;
	answer.Add ("projectLocation", projectLocation);
	answer.Add ("surveyPoint", GeoCreateSurveyPoint (location));
	return answer;
}

// Answers the matrix and, where one exists, its inverse. The 12 numbers are three rows of four:
// row r starts at m[r * 4], its first three numbers are the linear part and the fourth is the
// translation, so the translation sits at 3, 7 and 11.
GS::ObjectState GetSurveyPointTransformationCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_Tranmat transformation {};
	if (const GSErrCode err = ACAPI_SurveyPoint_GetSurveyPointTransformation (&transformation); err != NoError)
		return CreateErrorResponse (err, "Failed to get the survey point transformation.");

	const double (&m)[12] = transformation.tmx;
	GS::ObjectState answer;
	GeoAddMatrix (answer, "projectToSurvey", m);

	// The determinant of the linear 3 by 3 part, expanded along its first row. The translation has
	// no share in it.
	const double d = m[0] * (m[5] * m[10] - m[6] * m[9]) + m[1] * (m[6] * m[8] - m[4] * m[10]) + m[2] * (m[4] * m[9] - m[5] * m[8]);
	// A matrix this close to singular has no usable inverse, and the division below would blow up.
	// The negated test also catches a NaN. The answer then holds "projectToSurvey" alone, so
	// callers can't count on the second key.
	if (!(std::fabs (d) >= 1e-12))
		return answer;
	// The inverse of the linear part: the transposed cofactors divided by the determinant.
	const double a[3][3] = {
		{ (m[5] * m[10] - m[6] * m[9]) / d, (m[2] * m[9] - m[1] * m[10]) / d, (m[1] * m[6] - m[2] * m[5]) / d },
		{ (m[6] * m[8] - m[4] * m[10]) / d, (m[0] * m[10] - m[2] * m[8]) / d, (m[2] * m[4] - m[0] * m[6]) / d },
		{ (m[4] * m[9] - m[5] * m[8]) / d, (m[1] * m[8] - m[0] * m[9]) / d, (m[0] * m[5] - m[1] * m[4]) / d },
	};
	double inverse[12];
	for (int r = 0; r < 3; ++r) {
		inverse[r * 4 + 0] = a[r][0];
		inverse[r * 4 + 1] = a[r][1];
		inverse[r * 4 + 2] = a[r][2];
		// The translation back is the inverse linear part applied to the original translation,
		// negated. With no rotation and a shift of (10, 20, 0) this gives (-10, -20, 0), so (1, 2,
		// 0) goes to (11, 22, 0) and returns.
		inverse[r * 4 + 3] = -(a[r][0] * m[3] + a[r][1] * m[7] + a[r][2] * m[11]);
	}
	GeoAddMatrix (answer, "surveyToProject", inverse);
	return answer;
}

// Reads the current record, lays the given fields over it and writes the result in one undoable
// step. Every check comes before that step, so a refused request leaves the project as it was.
GS::ObjectState SetGeoLocationCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The fields not given keep the project's values, so a record Archicad could not fill would
	// write zeros over them: refuse instead.
	GeoLocationChange change;
	if (const GSErrCode err = ACAPI_GeoLocation_GetGeoLocation (&change.location); err != NoError)
		return CreateFailedExecutionResult (err, GeoReadFailed);

	if (const GS::ObjectState* projectLocation = parameters.GetObject ("projectLocation")) {
		if (const GS::Optional<GS::UniString> problem = GeoApplyProjectLocation (*projectLocation, change); problem.HasValue ())
			return CreateFailedExecutionResult (APIERR_BADPARS, *problem);
	}
	if (const GS::ObjectState* surveyPoint = parameters.GetObject ("surveyPoint"))
		GeoApplySurveyPoint (*surveyPoint, change);
	// Objects without a recognised key count as nothing given: an empty "surveyPoint" ends here
	// and adds no undo step.
	if (!change.locationChanged && !change.visibilityGiven && !change.lockGiven)
		return CreateFailedExecutionResult (APIERR_BADPARS, "No valid input parameters provided to update geolocation.");

	// Has to outlive the step, since it is read afterwards: a text found in it takes precedence
	// over the general failure message.
	GS::UniString message;
	const GSErrCode err = CallUndoableStep ("Change GeoLocation", GeoLocationStep (change, message));
	if (err != NoError)
		return CreateFailedExecutionResult (err, message.IsEmpty () ? GS::UniString ("Failed to set geolocation.") : message);
	return CreateSuccessfulExecutionResult ();
}
