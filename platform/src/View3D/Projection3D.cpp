// The 3D window's projection: a perspective with camera and target, or an axonometry given by its
// matrix; both parameter sets are kept and isPersp says which one shows. It belongs to the
// project: saved under "projection3D", changed only inside an undoable step and undone with it.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIView3D.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <numbers>

namespace acstub::model {

// A new project looks at the origin's neighbourhood from the south-west, from above eye level;
// its axonometry is the isometric view from the same side.
Projection3DData::Projection3DData () : record {}
{
	// The initialiser record {} has already cleared the whole record, so camGuid, actCamSet and
	// whatever is not set below start out empty.
	API_PerspPars& persp = record.persp;
	persp.pos = { -12.0, -18.0 };
	persp.target = { 6.0, 4.0 };
	persp.cameraZ = 9.0;
	persp.targetZ = 1.5;
	const double dx = persp.target.x - persp.pos.x;
	const double dy = persp.target.y - persp.pos.y;
	// Azimuth and distance are derived from the two points so that they agree with them. Here dx
	// is 18 and dy is 22, which gives an azimuth of about 50.7 degrees. With the height difference
	// of 7.5, the distance is sqrt (324 + 484 + 56.25), about 29.4. Changing a point or a height
	// above changes both.
	persp.azimuth = std::atan2 (dy, dx) * 180.0 / std::numbers::pi;
	persp.distance = std::sqrt (dx * dx + dy * dy + (persp.targetZ - persp.cameraZ) * (persp.targetZ - persp.cameraZ));
	persp.sunAzimuth = 225.0;
	persp.sunAltitude = 45.0;
	persp.viewCone = 60.0;
	persp.rollAngle = 0.0;
	persp.isTwoPointPersp = false;
	record.isPersp = true;
	const double r2 = std::sqrt (0.5);
	const double r6 = std::sqrt (1.0 / 6.0);
	const double r3 = std::sqrt (1.0 / 3.0);
	// Three rows of four numbers. The first three of each row form a vector of length 1 at right
	// angles to the other two rows' vectors, so the view turns the model without stretching it;
	// the fourth of each row is zero.
	record.axono.tranmat = { { r2, r2, 0.0, 0.0, -r6, r6, 2.0 * r6, 0.0, r3, -r3, r3, 0.0 } };
}

namespace {

// Each number of the perspective, by its file key, so saving, loading and checking use one list.
struct PerspectiveNumber {
	// Also names the number in error texts, so it is both file format and message.
	const char*           key;
	double API_PerspPars::* member;
};

// An entry added here is saved, read and checked for being finite with no further code. The camera
// and target positions and isTwoPointPersp are not plain doubles, so each of the functions below
// that needs them handles them on its own.
constexpr PerspectiveNumber PerspectiveNumbers[] = {
	{ "azimuth", &API_PerspPars::azimuth },
	{ "sunAzimuth", &API_PerspPars::sunAzimuth },
	{ "sunAltitude", &API_PerspPars::sunAltitude },
	{ "viewCone", &API_PerspPars::viewCone },
	{ "rollAngle", &API_PerspPars::rollAngle },
	{ "distance", &API_PerspPars::distance },
	{ "cameraZ", &API_PerspPars::cameraZ },
	{ "targetZ", &API_PerspPars::targetZ },
};

// The reason a record cannot be the 3D window's projection; empty when it can.
std::string ProjectionFault (const API_3DProjectionInfo& record)
{
	// Both parameter sets are checked whatever isPersp says: an axonometry with a view cone of 0
	// is refused too, because the hidden perspective is kept and may be shown later.
	const API_PerspPars& persp = record.persp;
	for (const PerspectiveNumber& number : PerspectiveNumbers)
		if (!std::isfinite (persp.*number.member))
			return std::string ("the perspective's ") + number.key + " is no finite number";
	if (!std::isfinite (persp.pos.x) || !std::isfinite (persp.pos.y) || !std::isfinite (persp.target.x) || !std::isfinite (persp.target.y))
		return "the perspective's camera or target is no finite position";
	// Both ends are excluded: 179.9 passes, 0 and 180 do not.
	if (!(persp.viewCone > 0.0 && persp.viewCone < 180.0))
		return "the perspective's view cone is not between 0 and 180 degrees";
	for (double value : record.axono.tranmat.tmx)
		if (!std::isfinite (value))
			return "the axonometry's matrix holds a number that is no finite number";
	return {};
}

bool NamesElementOfType (const ProjectState& project, const API_Guid& guid, API_ElemTypeID type)
{
	// An element that is not found and one of another type give the same answer, so callers need
	// no separate test for a deleted element.
	const ElementData* element = FindElement (project, guid);
	return element != nullptr && element->element.header.type.typeID == type;
}

// ---- the project file -----------------------------------------------------------------------

Json Coord2DToJson (const API_Coord& coord)
{
	return { { "x", coord.x }, { "y", coord.y } };
}

API_Coord ReadProjectionCoord (const Json& object, const char* key, const std::string& where)
{
	const Json& json = Member (object, key, where);
	// Builds the full path for error texts, such as "projection3D.perspective.pos.x".
	const std::string at = where + "." + key;
	return { ReadNumber (Member (json, "x", at), at + ".x"), ReadNumber (Member (json, "y", at), at + ".y") };
}

void SaveProjection3D (const ProjectState& project, short, Json& file)
{
	const API_3DProjectionInfo& record = project.projection3D.record;
	Json perspective = Json::object ();
	for (const PerspectiveNumber& number : PerspectiveNumbers)
		perspective[number.key] = record.persp.*number.member;
	perspective["isTwoPointPersp"] = record.persp.isTwoPointPersp;
	perspective["pos"] = Coord2DToJson (record.persp.pos);
	perspective["target"] = Coord2DToJson (record.persp.target);
	// Written in index order; loading puts entry i back into tmx[i], so the order is part of the
	// file format.
	Json matrix = Json::array ();
	for (double value : record.axono.tranmat.tmx)
		matrix.push_back (value);
	file["projection3D"] = { { "isPersp", record.isPersp }, { "camGuid", OptionalGuid (record.camGuid) },
							 { "actCamSet", OptionalGuid (record.actCamSet) }, { "perspective", perspective },
							 { "axonometric", { { "tranmat", matrix } } } };
}

// Left out, the projection is a new project's; given, it is given whole.
void LoadProjection3D (const Json& file, ProjectState& project, short&)
{
	// Everything is read into this local, which starts as a new project's projection. It reaches
	// the project only in the last line, so a file that fails halfway leaves the project's
	// projection as it was.
	Projection3DData data;
	if (file.contains ("projection3D")) {
		const Json& json = file["projection3D"];
		const std::string where = "projection3D";
		API_3DProjectionInfo& record = data.record;
		const Json& isPersp = Member (json, "isPersp", where);
		// Tested before the conversion so that the error names the place in the file.
		if (!isPersp.is_boolean ())
			throw std::runtime_error (where + ".isPersp: expected true or false");
		record.isPersp = isPersp.get<bool> ();
		record.camGuid = ReadOptionalGuid (json, "camGuid", where);
		record.actCamSet = ReadOptionalGuid (json, "actCamSet", where);
		const Json& perspective = Member (json, "perspective", where);
		const std::string at = where + ".perspective";
		for (const PerspectiveNumber& number : PerspectiveNumbers)
			record.persp.*number.member = ReadNumber (Member (perspective, number.key, at), at + "." + number.key);
		const Json& twoPoint = Member (perspective, "isTwoPointPersp", at);
		if (!twoPoint.is_boolean ())
			throw std::runtime_error (at + ".isTwoPointPersp: expected true or false");
		record.persp.isTwoPointPersp = twoPoint.get<bool> ();
		record.persp.pos = ReadProjectionCoord (perspective, "pos", at);
		record.persp.target = ReadProjectionCoord (perspective, "target", at);
		const std::string matrixAt = where + ".axonometric.tranmat";
		const Json& matrix = Member (Member (json, "axonometric", where), "tranmat", where + ".axonometric");
		// The count must be exact, since the loop below reads indexes 0 to 11 without looking at
		// the size again.
		if (!matrix.is_array () || matrix.size () != 12)
			throw std::runtime_error (matrixAt + ": expected a list of 12 numbers");
		for (size_t i = 0; i < 12; ++i)
			record.axono.tranmat.tmx[i] = ReadNumber (matrix[i], matrixAt + "[" + std::to_string (i) + "]");
		// The same test as the changing call uses, so a file cannot bring in a projection that the
		// call would refuse.
		if (const std::string fault = ProjectionFault (record); !fault.empty ())
			throw std::runtime_error (where + ": " + fault);
	}
	project.projection3D = data;
}

void CheckProjection3D (const ProjectState& project, std::vector<std::string>& broken)
{
	// Only the numbers are checked. A camGuid whose camera has been deleted is no fault here,
	// since the getter blanks it when it answers.
	if (const std::string fault = ProjectionFault (project.projection3D.record); !fault.empty ())
		broken.push_back ("3D projection: " + fault);
}

// Unlike the styles' registration, this one names no function for defaults: the constructor of
// Projection3DData supplies them.
const DomainRegistration Projection3DDomain ({ "projection3D", 907, nullptr, nullptr, SaveProjection3D, LoadProjection3D, nullptr, nullptr, CheckProjection3D });

}

}

using namespace acstub::model;

GSErrCode ACAPI_View_Get3DProjectionSets (API_3DProjectionInfo* projSets)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Get3DProjectionSets"))
		return err;
	if (projSets == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	// Works on a copy, so the blanking below changes only the answer. The stored record keeps its
	// guids, and if the camera is found again, a later call returns it again.
	API_3DProjectionInfo record = session.project.projection3D.record;
	// A camera deleted since the projection was set from it is no longer where the view comes from.
	if (!NamesElementOfType (session.project, record.camGuid, API_CameraID))
		record.camGuid = APINULLGuid;
	if (!NamesElementOfType (session.project, record.actCamSet, API_CamSetID))
		record.actCamSet = APINULLGuid;
	*projSets = record;
	return NoError;
}

GSErrCode ACAPI_View_Change3DProjectionSets (const API_3DProjectionInfo* projSets, bool regenerate)
{
	(void) regenerate;	// the stand-in's 3D window is made when it is read
	bool takesEffect = true;
	// The key is made before the null test further down, so it has to cope with a null pointer
	// itself.
	const std::string key = projSets == nullptr ? std::string () : projSets->isPersp ? "perspective" : "axonometric";
	if (GSErrCode err = acstub::Call ("ACAPI_View_Change3DProjectionSets", key, takesEffect))
		return err;
	if (projSets == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	if (!InUndoScope (session))
		return APIERR_NEEDSUNDOSCOPE;
	// The caller gets only the error code; the fault's text is dropped.
	if (!ProjectionFault (*projSets).empty ())
		return APIERR_BADPARS;
	// A null guid means "none" and passes. Any other must name an existing element of the right
	// kind: a camera's guid given as actCamSet ends in APIERR_BADID.
	if ((!IsNullGuid (projSets->camGuid) && !NamesElementOfType (session.project, projSets->camGuid, API_CameraID)) ||
		(!IsNullGuid (projSets->actCamSet) && !NamesElementOfType (session.project, projSets->actCamSet, API_CamSetID)))
		return APIERR_BADID;
	// Replaces the whole record, both parameter sets included, so a caller changing one value
	// should start from what the getter returned. If takesEffect is false, every check has still
	// run and the call reports success without storing anything.
	if (takesEffect)
		session.project.projection3D.record = *projSets;
	return NoError;
}
