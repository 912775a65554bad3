// The survey point's transformation, derived from the project's geo record each time it is asked
// for, so it always follows the geo location.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIProjectSettings.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>

namespace {

// Project point p goes to R * s * (p - positionInProject) + (eastings, northings, elevation): the
// grid's X axis direction rotates the plan, the scale applies to distances in the plan only.
API_Tranmat SptTransformationOf (const API_SurveyPointData& point)
{
	const API_GeoReferenceData& ref = point.geoReferenceData;
	double c = 1.0;
	double s = 0.0;
	const double axisLength = std::hypot (ref.xAxisAbscissa, ref.xAxisOrdinate);
	// A zero axis names no direction: read it as the unrotated grid.
	if (axisLength > 0.0 && std::isfinite (axisLength)) {
		c = ref.xAxisAbscissa / axisLength;
		s = ref.xAxisOrdinate / axisLength;
	}
	const double k = ref.scale;
	const API_Coord3D& p = point.position;
	API_Tranmat m {};
	m.tmx[0] = k * c;
	m.tmx[1] = -k * s;
	m.tmx[2] = 0.0;
	m.tmx[3] = ref.eastings - (m.tmx[0] * p.x + m.tmx[1] * p.y);
	m.tmx[4] = k * s;
	m.tmx[5] = k * c;
	m.tmx[6] = 0.0;
	m.tmx[7] = ref.northings - (m.tmx[4] * p.x + m.tmx[5] * p.y);
	m.tmx[8] = 0.0;
	m.tmx[9] = 0.0;
	m.tmx[10] = 1.0;
	m.tmx[11] = ref.elevation - p.z;
	return m;
}

}

using namespace acstub::model;

GSErrCode ACAPI_SurveyPoint_GetSurveyPointTransformation (API_Tranmat* transformation)
{
	if (GSErrCode err = acstub::Call ("ACAPI_SurveyPoint_GetSurveyPointTransformation"))
		return err;
	if (transformation == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const API_GeoLocation geo = session.project.settings != nullptr ? session.project.settings->geoLocation : API_GeoLocation {};
	*transformation = SptTransformationOf (geo.surveyPointData);
	return NoError;
}
