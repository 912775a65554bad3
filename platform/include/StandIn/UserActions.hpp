// What a person at Archicad does to the model: draw, move and delete elements. Each action is
// the user's own undo step, with a title ("Draw Wall", "Drag", "Delete"): it changes the project
// at once, stamps what it changed, and Archicad reports its element events to the add-on's
// catchers and observers, as it reports a user's work. An element Archicad does not let be
// changed (locked, on a locked layer, not reserved in Teamwork, placed by a hotlink) is
// refused with Archicad's code. The add-on never includes this.
#pragma once

#include "ACAPI/APIGuid.hpp"
#include "ACAPI/APIValueTypes.hpp"

#include <string>
#include <vector>

namespace acstub {

// Each answers an empty text when done, else why Archicad would not do it (nothing changed
// then) with Archicad's code in *code; a drawn element's guid goes to *guid.
std::string UserDrawWall (API_Coord begC, API_Coord endC, double thickness, double height, short floorInd, API_Guid* guid, GSErrCode* code = nullptr);
std::string UserDrawColumn (API_Coord pos, double width, double depth, double height, short floorInd, API_Guid* guid, GSErrCode* code = nullptr);
// The outline is open: its first point is not repeated at its end.
std::string UserDrawSlab (const std::vector<API_Coord>& outline, double thickness, double level, short floorInd, API_Guid* guid, GSErrCode* code = nullptr);
std::string UserDrawLine (API_Coord begC, API_Coord endC, short floorInd, API_Guid* guid, GSErrCode* code = nullptr);

// Whether the project holds an element of any type with the guid, external elements (MEP and
// analytical elements) included: what the user's actions take.
bool HoldsElement (const API_Guid& guid);

// Drags the element (of any type the model holds, MEP elements included) by the offset in plan,
// with what lives in it, as Archicad's own edit does.
std::string UserMoveElement (const API_Guid& guid, API_Coord offset, GSErrCode* code = nullptr);
// Deletes the element with what lives in it (the openings of a wall, section elements of it).
std::string UserDeleteElement (const API_Guid& guid, GSErrCode* code = nullptr);

}
