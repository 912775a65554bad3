// How the 3D window projects the model: the projection (a perspective with camera and target, or
// an axonometry by its matrix), set inside an undoable step, and the window settings (pixel size,
// zoom scale and displacement), changed directly and read back.
#include "Commands/Navigator/NavigatorCommands.hpp"

#include "Converters/PolygonConverters.hpp"

#include "ACAPI/APIView3D.hpp"

#include <cstring>

namespace {

// ---- projection -----------------------------------------------------------------------------

GS::ObjectState CreatePerspectiveObjectState (const API_PerspPars& persp)
{
	GS::ObjectState perspective;
	// The record keeps camera and target as 2D points with their heights in separate members; each
	// pair goes out as one 3D coordinate. ReadGivenPerspective asks for the same field names, so a
	// field renamed here must be renamed there too if an answer is to serve as input again.
	perspective.Add ("cameraPosition", Create3DCoordinateObjectState ({ persp.pos.x, persp.pos.y, persp.cameraZ }));
	perspective.Add ("targetPosition", Create3DCoordinateObjectState ({ persp.target.x, persp.target.y, persp.targetZ }));
	perspective.Add ("distance", persp.distance);
	perspective.Add ("azimuth", persp.azimuth);
	perspective.Add ("viewCone", persp.viewCone);
	perspective.Add ("rollAngle", persp.rollAngle);
	perspective.Add ("isTwoPointPersp", persp.isTwoPointPersp);
	return perspective;
}

// The perspective as the parameters give it, every field present and of its kind.
struct GivenPerspective {
	// The struct gives camera and target no initial values of its own, unlike the numbers, so it
	// is fit for use only after ReadGivenPerspective has returned true.
	API_Coord3D camera;
	API_Coord3D target;
	double      distance = 0.0;
	double      azimuth = 0.0;
	double      viewCone = 0.0;
	double      rollAngle = 0.0;
	bool        isTwoPointPersp = false;
};

// Fills given from the "perspective" object and tells whether it was complete. On false, given may
// be filled in part, because the reads stop at the first field that fails; the caller has to drop
// it.
bool ReadGivenPerspective (const GS::ObjectState& perspective, GivenPerspective& given)
{
	const GS::ObjectState* camera = perspective.GetObject ("cameraPosition");
	if (camera == nullptr)
		return false;
	const GS::ObjectState* target = perspective.GetObject ("targetPosition");
	if (target == nullptr)
		return false;
	// Converted only after both lookups have succeeded, since a missing object is a null pointer
	// and both pointers are dereferenced here.
	given.camera = Get3DCoordinateFromObjectState (*camera);
	given.target = Get3DCoordinateFromObjectState (*target);
	return perspective.Get ("distance", given.distance) && perspective.Get ("azimuth", given.azimuth) &&
		   perspective.Get ("viewCone", given.viewCone) && perspective.Get ("rollAngle", given.rollAngle) &&
		   perspective.Get ("isTwoPointPersp", given.isTwoPointPersp);
}

// The record to apply: the current one made a perspective of the given parameters, no longer from a
// camera. The sun members between the azimuth and the view cone keep their values.
API_3DProjectionInfo PerspectiveRecord (const API_3DProjectionInfo& current, const GivenPerspective& given)
{
	// Starting from a copy keeps the members outside persp that the request does not cover, such
	// as actCamSet.
	API_3DProjectionInfo record = current;
	record.isPersp = true;
	record.camGuid = APINULLGuid;
	// Clears the perspective members, so that one not set below goes out as zero and not with a
	// leftover value. The sun angles must therefore come from current: in record they are already
	// wiped.
	std::memset (&record.persp, 0, sizeof (record.persp));
	record.persp.sunAzimuth = current.persp.sunAzimuth;
	record.persp.sunAltitude = current.persp.sunAltitude;
	// Splits each 3D point into the plan point and the height the record wants: a camera at (1, 2,
	// 3) becomes pos {1, 2} and cameraZ 3.
	record.persp.pos = { given.camera.x, given.camera.y };
	record.persp.cameraZ = given.camera.z;
	record.persp.target = { given.target.x, given.target.y };
	record.persp.targetZ = given.target.z;
	record.persp.distance = given.distance;
	record.persp.azimuth = given.azimuth;
	record.persp.viewCone = given.viewCone;
	record.persp.rollAngle = given.rollAngle;
	record.persp.isTwoPointPersp = given.isTwoPointPersp;
	return record;
}

// ---- window settings ------------------------------------------------------------------------

GS::ObjectState Create3DWindowSettingsObjectState (const API_3DWindowInfo& window)
{
	GS::ObjectState settings;
	settings.Add ("hSize", static_cast<Int32> (window.hSize));
	settings.Add ("vSize", static_cast<Int32> (window.vSize));
	settings.Add ("zoomScaleX", window.zoomScaleX);
	settings.Add ("zoomScaleY", window.zoomScaleY);
	settings.Add ("zoomDispX", window.zoomDispX);
	settings.Add ("zoomDispY", window.zoomDispY);
	return settings;
}

// One field Set3DWindowSettings takes, in the order it checks them.
struct WindowSizeField {
	const char*              name;
	// A pointer to member lets the loop in Take3DWindowFields write either size without naming it.
	short API_3DWindowInfo::* member;
	const char*              invalid;
};

// Kept apart from the size fields because these members are doubles and are announced by
// changeZoom, not by changeSize.
struct WindowZoomField {
	const char*               name;
	double API_3DWindowInfo::* member;
	bool                      scale;	// must be greater than 0
	const char*               invalid;
};

// The table order decides which error is returned when several fields are invalid: hSize before
// vSize, and both before the zoom fields.
constexpr WindowSizeField WindowSizeFields[] = {
	{ "hSize", &API_3DWindowInfo::hSize, "Invalid parameter: hSize must be an integer from 1 to 32767." },
	{ "vSize", &API_3DWindowInfo::vSize, "Invalid parameter: vSize must be an integer from 1 to 32767." },
};

constexpr WindowZoomField WindowZoomFields[] = {
	{ "zoomScaleX", &API_3DWindowInfo::zoomScaleX, true, "Invalid parameter: zoomScaleX must be greater than 0." },
	{ "zoomScaleY", &API_3DWindowInfo::zoomScaleY, true, "Invalid parameter: zoomScaleY must be greater than 0." },
	{ "zoomDispX", &API_3DWindowInfo::zoomDispX, false, "Invalid parameter: zoomDispX must be a number." },
	{ "zoomDispY", &API_3DWindowInfo::zoomDispY, false, "Invalid parameter: zoomDispY must be a number." },
};

// Takes the given fields into the record and sets their change flags; the error of the first
// invalid field, before anything is applied.
GS::Optional<GS::ObjectState> Take3DWindowFields (const GS::ObjectState& parameters, API_3DWindowInfo& window)
{
	for (const WindowSizeField& field : WindowSizeFields) {
		// An absent field is no error: the record keeps the value the caller read from the window.
		if (!parameters.Contains (field.name))
			continue;
		short size = 0;
		if (!parameters.Get (field.name, size) || size < 1)
			return CreateErrorResponse (APIERR_BADPARS, field.invalid);
		window.*field.member = size;
		// One flag covers both sizes. With only hSize given, vSize goes along as it stands in the
		// record, which is why the record must hold the current settings beforehand.
		window.changeSize = true;
	}
	for (const WindowZoomField& field : WindowZoomFields) {
		if (!parameters.Contains (field.name))
			continue;
		// The lower bound applies to the scales alone: a zoomScaleX of 0 is refused, while a
		// zoomDispX of 0 or below is taken.
		double value = 0.0;
		// Written so that a NaN is no scale either.
		if (!parameters.Get (field.name, value) || (field.scale && !(value > 0.0)))
			return CreateErrorResponse (APIERR_BADPARS, field.invalid);
		window.*field.member = value;
		window.changeZoom = true;
	}
	return GS::NoValue;
}

}

GS::ObjectState Get3DProjectionSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_3DProjectionInfo projection {};
	if (const GSErrCode err = ACAPI_View_Get3DProjectionSets (&projection); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D projection settings.");

	GS::ObjectState answer;
	answer.Add ("isPersp", projection.isPersp);
	// A null id means there is no such element to name, so the field is left out of the answer;
	// the same holds for the camera set below.
	if (!IsNullGuid (projection.camGuid))
		answer.Add ("cameraElementId", CreateIdObjectState ("elementId", projection.camGuid));
	if (!IsNullGuid (projection.actCamSet))
		answer.Add ("activeCameraSetElementId", CreateIdObjectState ("elementId", projection.actCamSet));
	// The answer carries either "perspective" or "axonometric", as isPersp says, and not both.
	if (projection.isPersp) {
		answer.Add ("perspective", CreatePerspectiveObjectState (projection.persp));
	} else {
		GS::ObjectState axonometric;
		const auto addNumber = axonometric.AddList<double> ("transformationMatrix");
		for (double value : projection.axono.tranmat.tmx)
			addNumber (value);
		answer.Add ("axonometric", axonometric);
	}
	return answer;
}

GS::ObjectState Set3DProjectionSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	// The input is checked in full before Archicad is called, so a bad request opens no undoable
	// step.
	const GS::ObjectState* perspective = parameters.GetObject ("perspective");
	if (perspective == nullptr)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: perspective.");
	GivenPerspective given;
	if (!ReadGivenPerspective (*perspective, given))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid parameter: every field of perspective is required.");

	// The current record is needed as the base for PerspectiveRecord; if it cannot be read, the
	// command ends before the step is opened.
	API_3DProjectionInfo current {};
	if (const GSErrCode err = ACAPI_View_Get3DProjectionSets (&current); err != NoError)
		return CreateFailedExecutionResult (err, "Failed to get the current 3D projection settings.");
	const API_3DProjectionInfo record = PerspectiveRecord (current, given);

	const GSErrCode err = CallUndoableStep ("Set3DProjectionSettingsCommand", [&] { return ACAPI_View_Change3DProjectionSets (&record, false); });
	if (err != NoError)
		return CreateFailedExecutionResult (err, "Failed to set the 3D projection settings.");
	return CreateSuccessfulExecutionResult ();
}

GS::ObjectState Get3DWindowSettingsCommand::Execute (const GS::ObjectState&, GS::ProcessControl&) const
{
	API_3DWindowInfo window {};
	if (const GSErrCode err = ACAPI_View_Get3DWindowSets (&window); err != NoError)
		return CreateErrorResponse (err, "Failed to get the 3D window settings.");
	return Create3DWindowSettingsObjectState (window);
}

GS::ObjectState Set3DWindowSettingsCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	API_3DWindowInfo window {};
	if (const GSErrCode err = ACAPI_View_Get3DWindowSets (&window); err != NoError)
		return CreateErrorResponse (err, "Failed to get the current 3D window settings.");
	// Cleared after the read, so that from here on a set flag means a field given in the
	// parameters. The check for an empty request and the change itself both rely on that.
	window.changeSize = false;
	window.changeZoom = false;

	// The record may already hold earlier valid fields at this point, but the window is untouched:
	// with hSize 800 and zoomScaleX 0, the 800 is dropped together with the record.
	if (GS::Optional<GS::ObjectState> invalid = Take3DWindowFields (parameters, window); invalid.HasValue ())
		return *invalid;
	if (!window.changeSize && !window.changeZoom)
		return CreateErrorResponse (APIERR_BADPARS, "Invalid parameters: give at least one of hSize, vSize, zoomScaleX, zoomScaleY, zoomDispX and zoomDispY.");

	if (const GSErrCode err = ACAPI_View_Change3DWindowSets (&window); err != NoError)
		return CreateErrorResponse (err, "Failed to set the 3D window settings.");

	// The answer comes from a fresh read, so it shows the settings in force after the change and
	// not the requested ones. If this read fails, the change still stands, and the message says
	// so.
	API_3DWindowInfo readBack {};
	if (const GSErrCode err = ACAPI_View_Get3DWindowSets (&readBack); err != NoError)
		return CreateErrorResponse (err, "The 3D window settings were changed, but reading them back failed.");
	return Create3DWindowSettingsObjectState (readBack);
}
