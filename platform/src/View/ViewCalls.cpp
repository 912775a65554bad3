// The current view window's zoom and the linear map between its model box and its pixels
// (h from the left edge, v from the top edge, so v grows as y falls).
#include "Core/ProjectState.hpp"
#include "View/ViewState.hpp"

#include "ACAPI/APIUserInput.hpp"
#include "StandIn/Calls.hpp"

#include <cmath>
#include <cstring>
#include <limits>

using namespace acstub::model;
using acstub::ViewWindowRecord;

namespace {

// Stores and looks up the size, box and rotation of view windows, and converts between model
// coordinates and pixels. Two maps in TheViewState hold the data, both under the key built here
// from window type and database. The conversions read the front window's record, while
// ACAPI_View_GetZoom reads the current database's. ChangeZoomOf records the old zoom as history
// before storing a new one. The helpers ending in Of take no lock, so their callers must hold the
// session's lock.
std::string ViewWindowKeyOf (API_WindowTypeID type, const API_Guid& database)
{
	return std::to_string (type) + ":" + GuidText (database);
}

// The Session Report shows no model to map.
bool ViewWindowShowsModel (const Session& session)
{
	return session.currentWindow.type != APIWind_NoneID && session.currentWindow.type != APIWind_ReportID;
}

ViewWindowRecord CurrentViewWindowOf (const Session& session)
{
	return ViewWindowOf (session.currentWindow.type, session.currentWindow.database);
}

// The database a zoom call works on, as the database calls name it in the log ("1:<guid>").
std::string CurrentZoomKey ()
{
	// Takes the lock itself and releases it on return, which is why the calls build their key
	// before taking their own lock.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return std::to_string (session.currentType) + ":" + GuidText (session.currentDatabase);
}

// std::to_string writes six decimals, so 1.5 and 2 give "1.500000,2.000000"; smaller differences
// do not show in the key.
std::string ViewCoordKey (double x, double y)
{
	return std::to_string (x) + "," + std::to_string (y);
}

}

// Reads the current database's window, which is the front window's unless a command switched
// the database alone (ACAPI_Database_ChangeCurrentDatabase), as Archicad answers it.
GSErrCode ACAPI_View_GetZoom (API_Box* zoomBox, API_Tranmat* transformation)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_GetZoom", [] { return CurrentZoomKey (); }))
		return err;
	if (zoomBox == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// The front window is tested here, although the zoom is then read for the current database,
	// which may differ.
	if (!ViewWindowShowsModel (session))
		return APIERR_BADDATABASE;
	*zoomBox = ViewWindowOf (session.currentType, session.currentDatabase).zoom;
	// The transformation is optional; a null pointer just leaves the rotation unreported.
	if (transformation != nullptr)
		*transformation = RotationMatrix (ZoomStateOf (session.currentType, session.currentDatabase).rotation);
	return NoError;
}

GSErrCode ACAPI_View_ModelToScreen (const API_Coord3D* modelPoint, API_Coord* screenCoord)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_ModelToScreen", [&] {
			return modelPoint == nullptr ? std::string () : ViewCoordKey (modelPoint->x, modelPoint->y);
		}))
		return err;
	if (modelPoint == nullptr || screenCoord == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ViewWindowShowsModel (session))
		return APIERR_BADDATABASE;
	// Every window here is seen from above, the 3D window too: the plane of the window is x, y.
	*screenCoord = { modelPoint->x, modelPoint->y };
	return NoError;
}

GSErrCode ACAPI_View_CoordToPoint (const API_Coord* coord, API_Point* point)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_CoordToPoint", [&] {
			return coord == nullptr ? std::string () : ViewCoordKey (coord->x, coord->y);
		}))
		return err;
	if (coord == nullptr || point == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ViewWindowShowsModel (session))
		return APIERR_BADDATABASE;
	const ViewWindowRecord view = CurrentViewWindowOf (session);
	// In the default window (1000 by 700 pixels, x from -10 to 40, y from -10 to 25) the model
	// origin gives h = 10 / 50 * 1000 = 200 and v = 25 / 35 * 700 = 500. The divisions rely on the
	// stored box having an area.
	const double h = std::round ((coord->x - view.zoom.xMin) / (view.zoom.xMax - view.zoom.xMin) * view.width);
	const double v = std::round ((view.zoom.yMax - coord->y) / (view.zoom.yMax - view.zoom.yMin) * view.height);
	constexpr double lowest = std::numeric_limits<short>::min ();
	constexpr double highest = std::numeric_limits<short>::max ();
	// The range is tested on the doubles, because converting a value that does not fit a short is
	// undefined. The negated form also refuses NaN, for which every comparison is false. A point
	// outside the window is fine as long as it fits: x = -20 gives h = -200 in the default window.
	if (!(h >= lowest && h <= highest && v >= lowest && v <= highest))
		return APIERR_BADPARS;
	point->h = static_cast<short> (h);
	point->v = static_cast<short> (v);
	return NoError;
}

GSErrCode ACAPI_View_PointToCoord (const API_Point* point, API_Coord* coord)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_PointToCoord", [&] {
			return point == nullptr ? std::string () : std::to_string (point->h) + "," + std::to_string (point->v);
		}))
		return err;
	if (point == nullptr || coord == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ViewWindowShowsModel (session))
		return APIERR_BADDATABASE;
	const ViewWindowRecord view = CurrentViewWindowOf (session);
	// Inverse of ACAPI_View_CoordToPoint apart from its rounding: in the default window x = 0.02
	// becomes h = 200, and 200 comes back as -10 + 200 * 50 / 1000 = 0. The error is at most half
	// a pixel. The box sides are doubles, so no integer division occurs.
	coord->x = view.zoom.xMin + point->h * (view.zoom.xMax - view.zoom.xMin) / view.width;
	coord->y = view.zoom.yMax - point->v * (view.zoom.yMax - view.zoom.yMin) / view.height;
	return NoError;
}

WindowZoomState& acstub::model::ZoomStateOf (API_WindowTypeID type, const API_Guid& database)
{
	// operator[] adds an unrotated entry without history when the window has none, so even a read
	// may grow the map. References to std::map entries survive later insertions, which lets
	// ChangeZoomOf keep one while it works.
	return TheViewState ().zooms[ViewWindowKeyOf (type, database)];
}

void acstub::model::ChangeZoomOf (API_WindowTypeID type, const API_Guid& database, const ZoomRecord& zoom)
{
	ViewWindowRecord view = ViewWindowOf (type, database);
	WindowZoomState& state = ZoomStateOf (type, database);
	// The old box and old rotation go in together, before either is overwritten below.
	state.history.push_back ({ view.zoom, state.rotation });
	// With 64 zooms stored the push makes 65, and the oldest one goes.
	if (state.history.size () > ZoomHistoryDepth)
		state.history.erase (state.history.begin ());
	view.zoom = zoom.box;
	state.rotation = zoom.rotation;
	SetViewWindowOf (type, database, view);
}

ViewWindowRecord acstub::model::ViewWindowOf (API_WindowTypeID type, const API_Guid& database)
{
	const auto& windows = TheViewState ().windows;
	// Uses find and not operator[], so looking at an untouched window adds no entry and yields the
	// default size and zoom.
	const auto found = windows.find (ViewWindowKeyOf (type, database));
	return found != windows.end () ? found->second : DefaultViewWindow ();
}

void acstub::model::SetViewWindowOf (API_WindowTypeID type, const API_Guid& database, const ViewWindowRecord& view)
{
	TheViewState ().windows[ViewWindowKeyOf (type, database)] = view;
}

namespace acstub {

ViewWindowRecord GetCurrentViewWindow ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return CurrentViewWindowOf (session);
}

bool SetCurrentViewWindow (const ViewWindowRecord& view)
{
	// The upper limit is the largest short, the type in which API_Point carries pixels; the lower
	// one keeps the divisions by width and height valid.
	const bool sized = view.width >= 1 && view.width <= 32767 && view.height >= 1 && view.height <= 32767;
	const bool boxed = std::isfinite (view.zoom.xMin) && std::isfinite (view.zoom.yMin) && std::isfinite (view.zoom.xMax) &&
					   std::isfinite (view.zoom.yMax) && view.zoom.xMax > view.zoom.xMin && view.zoom.yMax > view.zoom.yMin;
	if (!sized || !boxed)
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	const ViewWindowRecord before = CurrentViewWindowOf (session);
	const WindowData& front = session.currentWindow;
	// The new size is stored with the old box first, because ChangeZoomOf reads the stored record
	// again: it takes the size from there and pushes the old box onto the history. If only the
	// size changed, the history gets no step.
	SetViewWindowOf (front.type, front.database, { view.width, view.height, before.zoom });
	// A zoom by the user is a step of the window's zoom history as any other.
	if (std::memcmp (&before.zoom, &view.zoom, sizeof (API_Box)) != 0)
		ChangeZoomOf (front.type, front.database, { view.zoom, ZoomStateOf (front.type, front.database).rotation });
	return true;
}

double GetCurrentViewRotation ()
{
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return ZoomStateOf (session.currentWindow.type, session.currentWindow.database).rotation;
}

bool SetCurrentViewRotation (double angle)
{
	// CheckViewState reports a rotation that is not finite, so none is let in.
	if (!std::isfinite (angle))
		return false;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Sets the rotation in place: unlike ChangeZoomOf this adds no history step, so Zoom Back does
	// not undo it.
	ZoomStateOf (session.currentWindow.type, session.currentWindow.database).rotation = angle;
	return true;
}

}
