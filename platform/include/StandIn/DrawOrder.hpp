// The drawing order as the user at Archicad changes it, and what tests read back of the two
// element orders. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"

#include <vector>

namespace acstub {

// Bring to Front: the frontmost draw order group (14) and, within it, in front of every element
// there. Send to Back: the backmost group (1), behind every element there. Like the other
// builders they need no undoable step; false when there is no such element.
bool BringToFront (const API_Guid& guid);
bool SendToBack (const API_Guid& guid);

// The elements that the current database draws, from back to front, unfiltered.
std::vector<API_Guid> GetDrawOrder ();

// Whether a creation order table is set up and not yet disposed of.
bool IsCreationOrderTableOpen ();

}
