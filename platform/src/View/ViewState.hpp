// The user's side of an interactive input and the view windows' sizes and zooms. Internal to
// acplatform; guarded by the session's lock.
#pragma once

#include "Core/ProjectState.hpp"
#include "StandIn/UserInput.hpp"

#include "ACAPI/APIDatabases.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace acstub::model {

// A zoom a window showed: its box and the rotation of its view transformation (radians).
struct ZoomRecord {
	API_Box box;
	double  rotation = 0.0;
};

// What a window keeps beside its size and box: its rotation and the zooms it replaced, the latest
// last, as far back as Zoom Back reaches.
struct WindowZoomState {
	double                  rotation = 0.0;
	std::vector<ZoomRecord> history;
};

constexpr size_t ZoomHistoryDepth = 64;

struct ViewState {
	std::deque<UserInputRecord>             inputs;
	std::vector<RubberLineRecord>           rubberLines;
	int                                     inputDepth = 0;	// above 0 while an input call waits for the user
	std::map<std::string, ViewWindowRecord> windows;		// by ViewWindowKey; absent: the default window
	std::map<std::string, WindowZoomState>  zooms;			// by ViewWindowKey; absent: no rotation, no history
};

ViewState& TheViewState ();

// What the window of a database shows before the user sizes or zooms it: 1000 by 700 pixels over
// 50 by 35 metres, 5 cm a pixel.
ViewWindowRecord DefaultViewWindow ();

// The size and zoom of the window of that type over that database (null: the floor plan or the
// 3D model), open or not; the caller holds the session's lock.
ViewWindowRecord ViewWindowOf (API_WindowTypeID type, const API_Guid& database);
// Sizes or zooms that window as the user would; the caller holds the session's lock and has checked the record.
void SetViewWindowOf (API_WindowTypeID type, const API_Guid& database, const ViewWindowRecord& view);

// The view transformation of a rotation by the angle (radians) about the origin, and back.
API_Tranmat RotationMatrix (double angle);
double      RotationOf (const API_Tranmat& transformation);

WindowZoomState& ZoomStateOf (API_WindowTypeID type, const API_Guid& database);
// Zooms that window to the record, pushing the zoom it replaces onto its history; the caller holds
// the session's lock and has checked the box.
void ChangeZoomOf (API_WindowTypeID type, const API_Guid& database, const ZoomRecord& zoom);
// The zoom and rotation a View Map view saved, shown in the current database's window, which the
// view has just opened; nothing for a view that saved none or ignores it. The caller holds the
// session's lock.
void ShowSavedZoomOfView (Session& session, const API_Guid& view);

}
