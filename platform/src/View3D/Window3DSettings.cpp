// The 3D window's settings: its pixel size, which is the 3D window's own view window (as the user
// sizes it), and the zoom scale and displacement of its projection. Like the window itself they
// belong to the running Archicad, not to the project file: changed without an undoable step, left
// alone by undo, and back at their defaults when a project opens.
#include "ACAPI/APIErrors.hpp"
#include "ACAPI/APIView3D.hpp"
#include "Core/DomainHooks.hpp"
#include "StandIn/Calls.hpp"
#include "View/ViewState.hpp"

#include <cmath>
#include <string>

namespace acstub::model {

namespace {

struct Window3DZoom {
	double scaleX = 1.0;
	double scaleY = 1.0;
	double dispX = 0.0;
	double dispY = 0.0;
};

// Guarded by the session's lock, as the window it belongs to.
Window3DZoom window3DZoom;

void ResetWindow3DZoom (Session& session, ResetDepth)
{
	Lock lock (session.mutex);
	window3DZoom = Window3DZoom ();
}

const DomainRegistration Window3DDomain ({ "window3D", 908, nullptr, ResetWindow3DZoom, nullptr, nullptr, nullptr, nullptr, nullptr });

std::string Window3DKey (const API_3DWindowInfo& record)
{
	std::string key;
	if (record.changeSize)
		key = "size";
	if (record.changeZoom)
		key += key.empty () ? "zoom" : "+zoom";
	return key;
}

}

}

using namespace acstub::model;

GSErrCode ACAPI_View_Get3DWindowSets (API_3DWindowInfo* windowSets)
{
	if (GSErrCode err = acstub::Call ("ACAPI_View_Get3DWindowSets"))
		return err;
	if (windowSets == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const acstub::ViewWindowRecord view = ViewWindowOf (APIWind_3DModelID, APINULLGuid);
	*windowSets = {};
	// A view window is at most 32767 pixels either way, so the sizes fit.
	windowSets->hSize = static_cast<short> (view.width);
	windowSets->vSize = static_cast<short> (view.height);
	windowSets->zoomScaleX = window3DZoom.scaleX;
	windowSets->zoomScaleY = window3DZoom.scaleY;
	windowSets->zoomDispX = window3DZoom.dispX;
	windowSets->zoomDispY = window3DZoom.dispY;
	return NoError;
}

GSErrCode ACAPI_View_Change3DWindowSets (const API_3DWindowInfo* windowSets)
{
	bool takesEffect = true;
	if (GSErrCode err = acstub::Call ("ACAPI_View_Change3DWindowSets", windowSets == nullptr ? std::string () : Window3DKey (*windowSets), takesEffect))
		return err;
	if (windowSets == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	const API_3DWindowInfo& record = *windowSets;
	if (record.changeSize && (record.hSize < 1 || record.vSize < 1))
		return APIERR_BADPARS;
	if (record.changeZoom && !(std::isfinite (record.zoomScaleX) && std::isfinite (record.zoomScaleY) && record.zoomScaleX > 0.0 &&
							   record.zoomScaleY > 0.0 && std::isfinite (record.zoomDispX) && std::isfinite (record.zoomDispY)))
		return APIERR_BADPARS;
	if (!takesEffect)
		return NoError;
	if (record.changeSize) {
		acstub::ViewWindowRecord view = ViewWindowOf (APIWind_3DModelID, APINULLGuid);
		view.width = record.hSize;
		view.height = record.vSize;
		SetViewWindowOf (APIWind_3DModelID, APINULLGuid, view);
	}
	if (record.changeZoom)
		window3DZoom = { record.zoomScaleX, record.zoomScaleY, record.zoomDispX, record.zoomDispY };
	return NoError;
}
