// What the user at Archicad does when an add-on asks for input (clicks, a polygon, Escape) and
// what the current view window shows (its pixel size and zoom): set by tests and archicad-host,
// read back by them. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"

#include <optional>
#include <vector>

namespace acstub {

// One answer of the user to one input call, taken from the queue in order.
struct UserInputRecord {
	enum class Kind {
		Click,			// a point, on an element when element is not null
		Polygon,		// the nodes after the start point, with arcs
		Escape,
		CannotStart		// the input does not start at all (a modal dialog is open ...)
	};
	Kind                     kind = Kind::Escape;
	API_Coord3D              position {};
	API_Guid                 element = APINULLGuid;
	std::vector<API_Coord>   points;
	std::vector<API_PolyArc> arcs;				// indices into the 1-based coordinate handle
	// What Archicad puts into the record beside the handles, where a test wants it to differ from them.
	std::optional<Int32>     nCoords;
	std::optional<Int32>     nArcs;
	bool                     coordinateHandle = true;	// false: the record gets no coordinate handle
	bool                     emptyCoordinateHandle = false;	// true: the handle holds only its unused index 0
	GSErrCode                code = 0;				// CannotStart: the code of the refusal
};

// Appends to the queue; with nothing queued an input call answers Escape, so no script waits.
void QueueUserInputs (const std::vector<UserInputRecord>& inputs);
size_t QueuedUserInputCount ();

// The feedback lines the add-on drew during inputs since the project was opened, in order.
struct RubberLineRecord {
	API_Coord3D c1;
	API_Coord3D c2;
	Int32       drawType;
};
std::vector<RubberLineRecord> GetDrawnRubberLines ();

// The current window as the user sized and zoomed it: each database's window has its own.
struct ViewWindowRecord {
	Int32   width;		// pixels
	Int32   height;
	API_Box zoom;		// the model box the window shows, edge to edge
};
ViewWindowRecord GetCurrentViewWindow ();
// False, changing nothing, for a size below one pixel, above 32767, or a box without area.
bool SetCurrentViewWindow (const ViewWindowRecord& view);
// The rotation of the current window's view (radians), as the user turns its orientation; false,
// changing nothing, for a value that is not finite.
double GetCurrentViewRotation ();
bool   SetCurrentViewRotation (double angle);

}
