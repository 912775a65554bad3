// Zooming the current database's window: to a box, to everything, to elements or the selection,
// and back through its history; the extent of the current database's elements.
#include "Core/ProjectState.hpp"
#include "Elements/ElementStore.hpp"
#include "Selection/SelectionState.hpp"
#include "View/ViewState.hpp"

#include "ACAPI/APIViewZoom.hpp"
#include "StandIn/Calls.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace acstub::model {

// Computes the zoom to show and stores it for the current database's window, and measures elements
// for that purpose. Zooms to a box, a pixel rectangle, elements, the selection or everything meet
// in ZoomCurrentTo, which fits the wanted box to the window's proportions and hands it to
// ChangeZoomOf, where the old zoom becomes history. ACAPI_View_ResetZoom takes zooms back out of
// that history, and a saved view's zoom goes to ChangeZoomOf unfitted. Extents are unions of what
// ElementBoundsOf gives for the elements seen from the current database.
std::optional<API_Box3D> ElementBoundsOf (const ProjectState& project, const ElementData& data);

API_Tranmat RotationMatrix (double angle)
{
	const double c = std::cos (angle);
	const double s = std::sin (angle);
	// Three rows of four, the last column being the zero offset. A quarter turn has c = 0 and s =
	// 1 and so takes the point (1, 0) to (0, 1).
	return { { c, -s, 0.0, 0.0, s, c, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 } };
}

double RotationOf (const API_Tranmat& transformation)
{
	// Reads sine and cosine from the first column, the places RotationMatrix writes them to. The
	// result lies between -pi and pi, so three quarters of a turn comes back as minus a quarter.
	// NaN in the matrix passes through, hence the callers' isfinite checks.
	return std::atan2 (transformation.tmx[4], transformation.tmx[0]);
}

void ShowSavedZoomOfView (Session& session, const API_Guid& view)
{
	const auto saved = session.project.navigatorViews.find (view);
	if (saved == session.project.navigatorViews.end () || !saved->second.saveZoom || saved->second.ignoreSavedZoom)
		return;
	const API_Box& box = saved->second.zoom;
	const double rotation = RotationOf (saved->second.tranmat);
	// Negating the whole comparison makes a box with NaN in it count as one without area.
	if (!(box.xMin < box.xMax && box.yMin < box.yMax) || !std::isfinite (rotation))
		return;
	ChangeZoomOf (session.currentType, session.currentDatabase, { box, rotation });
}

}

using namespace acstub::model;

namespace {

// A window too small to tell apart from a point is shown at least this wide (meters).
constexpr double ZoomMinimumSize = 1.0;

// Asks for an open project, a front window with a model and a current database with a type, since
// the zoom is stored under the current type and database and not under the front window.
bool ZoomShowsModel (const Session& session)
{
	return session.projectOpen && session.currentWindow.type != APIWind_NoneID && session.currentWindow.type != APIWind_ReportID &&
		   session.currentType != APIWind_NoneID;
}

bool IsZoomBox (const API_Box& box)
{
	return std::isfinite (box.xMin) && std::isfinite (box.yMin) && std::isfinite (box.xMax) && std::isfinite (box.yMax) &&
		   box.xMin < box.xMax && box.yMin < box.yMax;
}

std::string ZoomBoxKey (const API_Box* box)
{
	if (box == nullptr)
		return {};
	return std::to_string (box->xMin) + "," + std::to_string (box->yMin) + "," + std::to_string (box->xMax) + "," + std::to_string (box->yMax);
}

// The box the window shows for the wanted one: as large, centred, widened to the window's pixel
// aspect ratio, and no smaller than the minimum either way.
API_Box ShownBox (const API_Box& wanted, const acstub::ViewWindowRecord& window)
{
	// The casts matter: 1000 / 700 in integers would be 1 and not about 1.43.
	const double aspect = static_cast<double> (window.width) / static_cast<double> (window.height);
	// The minimum is applied before the ratio is taken, so the height is at least 1 when it
	// divides.
	double width = std::max (wanted.xMax - wanted.xMin, ZoomMinimumSize);
	double height = std::max (wanted.yMax - wanted.yMin, ZoomMinimumSize);
	// Only the side that is too short grows, so the wanted box stays fully visible. In a 1000 by
	// 700 window a box of 10 by 10 becomes about 14.29 by 10, and one of 20 by 7 becomes 20 by 14.
	if (width / height < aspect)
		width = height * aspect;
	else
		height = width / aspect;
	const double cx = (wanted.xMin + wanted.xMax) / 2.0;
	const double cy = (wanted.yMin + wanted.yMax) / 2.0;
	return { cx - width / 2.0, cy - height / 2.0, cx + width / 2.0, cy + height / 2.0 };
}

void ZoomCurrentTo (Session& session, const API_Box& wanted, std::optional<double> rotation)
{
	const acstub::ViewWindowRecord window = ViewWindowOf (session.currentType, session.currentDatabase);
	// Without a rotation from the caller the window keeps the one it has.
	const double angle = rotation.has_value () ? *rotation : ZoomStateOf (session.currentType, session.currentDatabase).rotation;
	ChangeZoomOf (session.currentType, session.currentDatabase, { ShownBox (wanted, window), angle });
}

// Merges boxes into their common plan rectangle; heights are ignored. Adding the same box twice
// changes nothing.
class ExtentBuilder {
public:
	void Add (const API_Box3D& box)
	{
		extent.xMin = std::min (extent.xMin, box.xMin);
		extent.yMin = std::min (extent.yMin, box.yMin);
		extent.xMax = std::max (extent.xMax, box.xMax);
		extent.yMax = std::max (extent.yMax, box.yMax);
		any = true;
	}
	// Without the flag, an empty builder would hand out its inverted starting box as if it were an
	// extent.
	std::optional<API_Box> Finish () const { return any ? std::optional<API_Box> (extent) : std::nullopt; }

private:
	// Starts inside out, with the minima at the largest double and the maxima at the lowest, so
	// the first box added sets all four sides. It has to be lowest (), as min () is a tiny
	// positive number for a double.
	API_Box extent { std::numeric_limits<double>::max (), std::numeric_limits<double>::max (), std::numeric_limits<double>::lowest (),
					 std::numeric_limits<double>::lowest () };
	bool    any = false;
};

// The box of the elements' plan extents, of those seen from the current database only.
template <typename Guids>
std::optional<API_Box> ExtentOf (const Session& session, const Guids& guids)
{
	ExtentBuilder builder;
	for (const API_Guid& guid : guids) {
		const ElementData* element = FindElement (session.project, guid);
		// Unknown guids and elements not seen from here are passed over without an error; callers
		// notice only when nothing at all remains.
		if (element == nullptr || !IsSeenFromCurrentDatabase (session, *element))
			continue;
		if (const std::optional<API_Box3D> box = ElementBoundsOf (session.project, *element))
			builder.Add (*box);
	}
	return builder.Finish ();
}

std::optional<API_Box> CurrentDatabaseExtent (const Session& session)
{
	// Walks the whole element store and applies the same visibility test as ExtentOf.
	ExtentBuilder builder;
	for (const auto& [guid, element] : session.project.elements) {
		if (!IsSeenFromCurrentDatabase (session, *element))
			continue;
		if (const std::optional<API_Box3D> box = ElementBoundsOf (session.project, *element))
			builder.Add (*box);
	}
	return builder.Finish ();
}

std::string ZoomDatabaseKey ()
{
	// Locks for itself, so the key must be built before the calling function takes its own lock.
	Session& session = TheSession ();
	Lock lock (session.mutex);
	return std::to_string (session.currentType) + ":" + GuidText (session.currentDatabase);
}

}

GSErrCode ACAPI_View_SetZoom (const API_Box* zoomBox, const API_Tranmat* tranmat)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_SetZoom", [&] { return ZoomDatabaseKey () + " " + ZoomBoxKey (zoomBox); }))
		return err;
	if (zoomBox == nullptr || !IsZoomBox (*zoomBox))
		return APIERR_BADPARS;
	std::optional<double> rotation;
	if (tranmat != nullptr) {
		// Only the rotation is taken from the matrix; any offset in it has no effect on the zoom.
		rotation = RotationOf (*tranmat);
		if (!std::isfinite (*rotation))
			return APIERR_BADPARS;
	}
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ZoomShowsModel (session))
		return APIERR_BADDATABASE;
	ZoomCurrentTo (session, *zoomBox, rotation);
	return NoError;
}

GSErrCode ACAPI_View_Zoom (const API_Box* zoomBox, const API_Rect* zoomRect, const API_Tranmat* tranmat)
{
	// A rectangle adds no coordinates to the key: with no box the text after the database is
	// empty, and " fit" appears only when both pointers are null.
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_Zoom", [&] { return ZoomDatabaseKey () + (zoomBox == nullptr && zoomRect == nullptr ? " fit" : " " + ZoomBoxKey (zoomBox)); }))
		return err;
	if (zoomBox != nullptr && zoomRect != nullptr)
		return APIERR_BADPARS;
	// A box is passed on before this function takes the lock, and ACAPI_View_SetZoom makes its own
	// Call under its own name. A matrix without a box is refused, even next to a rectangle.
	if (zoomBox != nullptr || tranmat != nullptr)
		return zoomBox != nullptr ? ACAPI_View_SetZoom (zoomBox, tranmat) : APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Tells a closed project from a window without a model, where the other zoom calls answer
	// APIERR_BADDATABASE for both.
	if (!ZoomShowsModel (session))
		return session.projectOpen ? APIERR_BADDATABASE : APIERR_NOPLAN;
	if (zoomRect != nullptr) {
		const acstub::ViewWindowRecord window = ViewWindowOf (session.currentType, session.currentDatabase);
		// Pixel rows count downwards, so the top must be the smaller number.
		if (zoomRect->left >= zoomRect->right || zoomRect->top >= zoomRect->bottom)
			return APIERR_BADPARS;
		const double perPixelX = (window.zoom.xMax - window.zoom.xMin) / window.width;
		const double perPixelY = (window.zoom.yMax - window.zoom.yMin) / window.height;
		// Bottom gives yMin and top gives yMax, as y falls while rows grow. In the default window,
		// at 0.05 m a pixel, left 200, top 100, right 400 and bottom 240 give x from 0 to 10 and y
		// from 13 to 20.
		const API_Box box { window.zoom.xMin + zoomRect->left * perPixelX, window.zoom.yMax - zoomRect->bottom * perPixelY,
							window.zoom.xMin + zoomRect->right * perPixelX, window.zoom.yMax - zoomRect->top * perPixelY };
		ZoomCurrentTo (session, box, std::nullopt);
		return NoError;
	}
	// Fit in window: an empty database has nothing to fit, so its zoom stays.
	if (const std::optional<API_Box> extent = CurrentDatabaseExtent (session))
		ZoomCurrentTo (session, *extent, std::nullopt);
	return NoError;
}

GSErrCode ACAPI_View_ZoomToElements (const GS::Array<API_Guid>& elements)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_ZoomToElements", [&] {
			std::string key = ZoomDatabaseKey ();
			for (const API_Guid& guid : elements)
				key += " " + GuidText (guid);
			return key;
		}))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ZoomShowsModel (session))
		return APIERR_BADDATABASE;
	// It is enough that one of the elements has bounds and is seen from here; the rest are left
	// out silently.
	const std::optional<API_Box> extent = ExtentOf (session, elements);
	if (!extent.has_value ())
		return APIERR_BADPARS;
	ZoomCurrentTo (session, *extent, std::nullopt);
	return NoError;
}

GSErrCode ACAPI_View_ZoomToSelected ()
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_ZoomToSelected", [] { return ZoomDatabaseKey (); }))
		return err;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ZoomShowsModel (session))
		return APIERR_BADDATABASE;
	// A selection of which nothing is seen from the current database answers the same as an empty
	// one.
	const std::optional<API_Box> extent = ExtentOf (session, TheSelectionState ().selection);
	if (!extent.has_value ())
		return APIERR_NOSEL;
	ZoomCurrentTo (session, *extent, std::nullopt);
	return NoError;
}

GSErrCode ACAPI_View_ResetZoom (short nSteps)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_View_ResetZoom", [&] { return ZoomDatabaseKey () + " " + std::to_string (nSteps); }))
		return err;
	// Must come before the cast to size_t below, which would turn a negative count into a huge
	// one.
	if (nSteps < 1)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	if (!ZoomShowsModel (session))
		return APIERR_BADDATABASE;
	WindowZoomState& state = ZoomStateOf (session.currentType, session.currentDatabase);
	// Asking for more steps than are stored changes nothing; it does not go back as far as it can.
	if (state.history.size () < static_cast<size_t> (nSteps))
		return APIERR_GENERAL;
	// Stepping back is no zoom change of its own: the zooms stepped over leave the history.
	const ZoomRecord target = state.history[state.history.size () - nSteps];
	// The target was copied first because this resize destroys it. With A, B, C stored, two steps
	// back show B and leave only A.
	state.history.resize (state.history.size () - nSteps);
	acstub::ViewWindowRecord window = ViewWindowOf (session.currentType, session.currentDatabase);
	window.zoom = target.box;
	state.rotation = target.rotation;
	// Stored directly, since ChangeZoomOf would push the zoom being left onto the history.
	SetViewWindowOf (session.currentType, session.currentDatabase, window);
	return NoError;
}

GSErrCode ACAPI_Element_GetExtent (API_Box* extent)
{
	if (GSErrCode err = acstub::CallWithKey ("ACAPI_Element_GetExtent", [] { return ZoomDatabaseKey (); }))
		return err;
	if (extent == nullptr)
		return APIERR_BADPARS;
	Session& session = TheSession ();
	Lock lock (session.mutex);
	// Needs only an open project, whatever window is in front. A database without measurable
	// elements gives a box of zeros and NoError, so callers cannot tell it by the error code.
	if (!session.projectOpen)
		return APIERR_NOPLAN;
	*extent = CurrentDatabaseExtent (session).value_or (API_Box { 0.0, 0.0, 0.0, 0.0 });
	return NoError;
}
