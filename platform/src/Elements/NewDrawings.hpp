// What the element store asks of the Drawings domain about a new Drawing: whether it can be
// placed, and what Archicad derives of it (its name, its bounds, what it shows). Internal to
// acplatform.
#pragma once

#include "Core/ProjectState.hpp"

namespace acstub::model {

// Runs after the element's own checks, before it is stored: NoError, or why it cannot be placed.
using NewDrawingSettler = GSErrCode (*) (Session& session, ElementData& drawing);

// Set once by the Drawings domain during static initialization; until then a Drawing is stored as given.
void SetNewDrawingSettler (NewDrawingSettler settler);
GSErrCode SettleNewDrawing (Session& session, ElementData& drawing);

// The key of a Drawing's creation call: what the caller hands Archicad of its placement, name and
// clip polygon (with the coordinates its memo really holds), as JSON.
std::string DrawingCreationKey (const API_Element& element, const API_ElementMemo* memo);

}
