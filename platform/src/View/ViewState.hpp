// The user's side of an interactive input and the view windows' sizes and zooms. Internal to
// acplatform; guarded by the session's lock.
#pragma once

#include "StandIn/UserInput.hpp"

#include "ACAPI/APIDatabases.hpp"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace acstub::model {

struct ViewState {
	std::deque<UserInputRecord>             inputs;
	std::vector<RubberLineRecord>           rubberLines;
	int                                     inputDepth = 0;	// above 0 while an input call waits for the user
	std::map<std::string, ViewWindowRecord> windows;		// by ViewWindowKey; absent: the default window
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

}
